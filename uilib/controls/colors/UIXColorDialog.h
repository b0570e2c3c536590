// The library's modal colour chooser: a sheet of two pages ("Standard": hexagon and greys; "Custom": spectrum,
// luminance and number fields), a preview of the new colour over the current one, and "S&elect..." that lets
// the user pick any pixel of the screen. Ctrl+C or Ctrl+Insert copies the new colour as "RGB (r, g, b)". Below
// 8 bits per pixel the system's standard colour dialog runs instead. After IDOK the caller reads newColor.
//   CUIXColorDialog
#pragma once
#include "UIXButton.h"
#include "UIXColorPickerCtrl.h"
#include "UIXDialog.h"

class CUIXColorPage1;
class CUIXColorPage2;
class CUIXPropertySheetCtrl;

class CUIXColorDialog : public CUIXDialog
{
    DECLARE_DYNAMIC(CUIXColorDialog)
public:
    // The flags are not used. A given palette stays the caller's.
    explicit CUIXColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL,
                             HPALETTE hPalette = NULL);
    virtual ~CUIXColorDialog();

    void SetNewColor(COLORREF clr);
    void SetPageOne(BYTE red, BYTE green, BYTE blue);
    void SetPageTwo(BYTE red, BYTE green, BYTE blue);
    COLORREF GetColor() const { return newColor; }

    // The screen picker's loop: Enter keeps the colour under the cursor, Esc restores the one before, a mouse
    // press or the application's deactivation stops it.
    void PickScreenColor();

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CUIXButton selectButton;
    CStatic placeholder;
    CUIXColorPickerCtrl preview;
    CUIXPropertySheetCtrl* sheet;
    CUIXColorPage1* page1;
    CUIXColorPage2* page2;
    COLORREF currentColor;
    COLORREF newColor;
    CPalette* palette;
    BOOL ownPalette;
    BOOL picking;
    HCURSOR pickerCursor;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    // A palette of the system palette's 256 entries into the palette object.
    void BuildSystemPalette();
    // Runs the standard colour dialog from the current colour and ends this one with its result.
    void RunStandardDialog();
    void CopyColorToClipboard();

    afx_msg void OnDestroy();
    afx_msg void OnSysColorChange();
    afx_msg void OnSelect();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    DECLARE_MESSAGE_MAP()
};
