// A menu button that picks a colour: its image carries a stripe of the current colour, and a click opens a colour
// popup built from its palette, labels and grid settings. Buttons and stand-alone colour bars of one command keep
// the same colour.
//   CUIXColorMenuButton
#pragma once
#include "UIXToolbarMenuButton.h"

#include <afxtempl.h>

class CUIXColorMenuButton : public CUIXToolbarMenuButton
{
    DECLARE_SERIAL(CUIXColorMenuButton)
public:
    CUIXColorMenuButton();
    virtual ~CUIXColorMenuButton();

    // The menu button's form, then the colours, grid settings, switches, labels, automatic colour and dialog
    // choice; the current colour is not stored and comes from a sibling of the same command after loading.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    virtual CUIXPopupMenu* CreatePopupMenu() override;
    virtual BOOL OpensWithoutItems() const override { return TRUE; }

    // Makes the colour current; with bNotify the other buttons and the colour bars of the command follow.
    virtual void SetColor(COLORREF color, BOOL bNotify = TRUE);
    // TRUE with the chosen colour when the dialog ends with OK.
    virtual BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes);

    // Settings of a live button (the archive and CopyFrom set the same fields).
    void SetColors(const CArray<COLORREF, COLORREF>& colors) { Colors.Copy(colors); }
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void EnableDocumentColors(LPCTSTR lpszLabel, BOOL bEnable = TRUE);
    // The stripe under the image as drawn into the last rectangle the strip drew an image in.
    CRect GetStripeRect(const CRect& rectImage) const;

    COLORREF Color;
    COLORREF AutomaticColor;
    CArray<COLORREF, COLORREF> Colors;
    CPalette Palette;
    int Columns;
    int VertDockColumns;
    int HorzDockRows;
    BOOL ShowAutomatic;
    BOOL ShowOther;
    BOOL ShowDocumentColors;
    CString AutomaticLabel;
    CString OtherLabel;
    CString DocumentColorsLabel;
    BOOL UseSystemColorDialog;

    // The last colour set for each command.
    static CMap<UINT, UINT, COLORREF, COLORREF> ColorByCommand;

private:
    // The colour the stripe is painted in.
    COLORREF StripeColor() const;
    void DrawStripe(CDC* pDC, CRect rectStripe, BOOL bHighlight, BOOL bCustomizeMode);
};
