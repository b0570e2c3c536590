// The colour gallery button: a split button whose image carries a bar in the current colour and whose drop-down
// shows colour swatches in rows, optionally with an automatic entry, an other-colours entry that opens the colour
// dialog, and a second group of document colours the application supplies on every opening. A pick sets the
// colour of every colour button of the ribbon with the same command id and sends the command; the handler reads
// the colour from the button. The two extra entries are menu items made afresh on every opening.
//   CUIXRibbonColorButton, CUIXRibbonColorMenuButton
#pragma once
#include "UIXRibbonGallery.h"

class CUIXRibbonColorButton;

// The automatic or other-colours entry of a colour button's drop-down.
class CUIXRibbonColorMenuButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonColorMenuButton)

public:
    enum Kind { kindNone = 0, kindAutomatic = 1, kindOther = 2 };

    CUIXRibbonColorMenuButton();
    CUIXRibbonColorMenuButton(CUIXRibbonColorButton* pOwner, LPCTSTR lpszLabel, int nKind, BOOL bChecked);

    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;

    CUIXRibbonColorButton* owner; // not owned
    int kind;
};

class CUIXRibbonColorButton : public CUIXRibbonPaletteButton
{
    DECLARE_DYNCREATE(CUIXRibbonColorButton)

public:
    // The default swatch side and the height of the colour bar under the image, before scaling.
    static constexpr int kSwatchSize = 22;
    static constexpr int kBarHeight = 5;
    static constexpr int kColumns = 5;
    static constexpr COLORREF kAutomaticFrameColor = RGB(197, 197, 197);

    CUIXRibbonColorButton();
    CUIXRibbonColorButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                          COLORREF color = (COLORREF)-1);
    virtual ~CUIXRibbonColorButton();

    // ---- Overrides, in slot order -------------------------------------------------------------------------
    virtual void DrawImage(CDC* pDC, int nKind, CRect rectImage) override;
    virtual BOOL HasMenu() const override { return TRUE; }
    virtual void OnShowPopupMenu() override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual LRESULT NotifyHighlightListItem(int nIndex) override;
    virtual void OnClickPaletteIcon(CUIXRibbonPaletteIcon* pIcon) override;
    virtual CString GetIconToolTip(const CUIXRibbonPaletteIcon* pIcon) const override;
    virtual BOOL OnClickPaletteSubItem(CUIXRibbonButton* pButton, CUIXRibbonPanelMenuBar* pMenuBar) override;
    virtual int GetIconPadding() const override { return 2; }
    virtual void OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CUIXRibbonPaletteIcon* pIcon,
                                   COLORREF clrText) override;

    // Sets the colour here and in every colour button of the ribbon with this command id; a pick in a drop-down
    // closes it (not in a mini toolbar). Also called by a colour bar bound to this button.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return color; }
    // The palette's entries become the main colours (NULL: the default palette) with 16 x 16 swatches.
    void SetPalette(CPalette* pPalette);
    // The colour of an item: a main colour, then a document colour; -1 for none.
    COLORREF GetColorByIndex(int nIndex) const;
    void SetColorBoxSize(int cx, int cy);

    COLORREF color;                // -1: automatic
    COLORREF highlightedColor;     // the swatch under the mouse in the open drop-down; -1
    COLORREF automaticColor;
    CArray<COLORREF, COLORREF> mainColors;
    CArray<COLORREF, COLORREF> documentColors;
    BOOL queryDocumentColors;
    BOOL showAutomatic;
    BOOL automaticOnTop;
    BOOL frameAutomatic;
    BOOL showOther;
    CString automaticLabel;
    CString automaticToolTip;
    CString otherLabel;
    CString otherToolTip;
    CString documentColorsLabel;
    CUIXRibbonColorMenuButton* otherEntry;     // owned through the sub-items
    CUIXRibbonColorMenuButton* automaticEntry; // owned through the sub-items
    BOOL customGroups;
    BOOL simpleImage;
    CSize colorBoxSize;
    // Each: first item index in the low word, last in the high word; drawn as one seamless column.
    CArray<int, int> columnRanges;

private:
    void CommonInit(COLORREF colorInitial);
    // The gallery's icon size for the swatch size.
    void ApplyIconSize();
    // The main or document swatch falls inside a column range.
    BOOL IsInColumnRange(int nIndex, int& nFirst, int& nLast) const;
};
