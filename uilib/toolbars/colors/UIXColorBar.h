// The colour palette bar: a grid of colour cells with an optional automatic button above it, an optional block of
// the document's colours and an optional other-colours button that opens a colour dialog. It fills a colour
// popup opened by a colour menu button or a grid colour cell, or stands alone as a child control fitted to a
// rectangle; it hands the chosen colour to whoever opened it and keeps the highlight on the current colour.
//   CUIXColorBar
//   CUIXColorCCmdUI
//
// Sources: cells, layout, choice and archive (UIXColorBar.cpp), window, palette, mouse and keys
// (UIXColorBarWnd.cpp).
#pragma once
#include "UIXPopupMenuBar.h"
#include "UIXToolBarColorButton.h"

#include <afxtempl.h>

class CUIXColorButton;
class CUIXColorMenuButton;
class CUIXGridCtrl;
class CUIXPropList;
class CUIXRibbonColorButton;

// Carries the enable state of a stand-alone bar's command through the update pass.
class CUIXColorCCmdUI : public CCmdUI
{
public:
    CUIXColorCCmdUI() : Enabled(TRUE), Changed(FALSE) {}
    virtual void Enable(BOOL bOn = TRUE) override
    {
        Enabled = bOn;
        Changed = TRUE;
        m_bEnableChanged = TRUE;
    }

    BOOL Enabled;
    BOOL Changed;
};

class CUIXColorBar : public CUIXPopupMenuBar
{
    DECLARE_SERIAL(CUIXColorBar)
public:
    // A bar of its own (a child control or a toolbar).
    CUIXColorBar();
    // The bar of a colour popup.
    CUIXColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutomatic, LPCTSTR lpszOther,
                 LPCTSTR lpszDocument, const CList<COLORREF, COLORREF>& documentColors, int nColumns,
                 int nHorzDockRows, int nVertDockColumns, COLORREF colorAutomatic, UINT uiCommandId,
                 CUIXColorButton* pParentColorButton);
    virtual ~CUIXColorBar();

    // Fills the colours from the palette (when there are none yet) and creates the bar as a toolbar.
    virtual BOOL CreatePaletteBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette = NULL,
                                  int nColumns = 0, int nHorzDockRows = 0, int nVertDockColumns = 0);
    // The bar as a child control filling the rectangle; columns below 1 are found from the rectangle.
    virtual BOOL CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns = -1,
                               CPalette* pPalette = NULL);
    // TRUE with the colour when the dialog ends with OK.
    virtual BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes);
    // Recreates every cell from the colours, labels and current colour.
    virtual void Rebuild();

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return CurrentColor; }
    void EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg = TRUE, BOOL bEnable = TRUE);
    void EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable = TRUE);
    void SetVertMargin(int nVertMargin);
    void SetHorzMargin(int nHorzMargin);
    void FitCellsToClient(BOOL bSquare, BOOL bCenter);
    // The palette's entries (the 20 of the default palette without one) as colours.
    static int LoadPaletteColors(CPalette* pPalette, CArray<COLORREF, COLORREF>& colors);
    // 8 bits per pixel only: a palette of the first 100 colours at most.
    static void BuildPalette(const CArray<COLORREF, COLORREF>& colors, CPalette& palette);
    // Selects and realizes the bar's palette on an 8-bit display; the previous palette, or NULL.
    CPalette* SelectBarPalette(CDC* pDC);
    // The system colour dialog or the library's, run modally from the initial colour; TRUE with the colour on OK.
    static BOOL RunColorDialog(BOOL bSystemDialog, COLORREF colorInitial, COLORREF& colorRes);
    // The colour as a palette-relative COLORREF: an 8-bit display takes it from the selected palette.
    static COLORREF PaletteRelative(COLORREF color)
    {
        return PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color));
    }
    // (columns, rows) of the colour grid for the size asked.
    void GetColumnsAndRows(int& nColumns, int& nRows, BOOL bVertDock) const;

    virtual void Serialize(CArchive& ar) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual void DoPaint(CDC* pDC) override;
    virtual CSize CalcSize(BOOL bVertDock) override;
    virtual BOOL AllowShowTextLabels() const override { return FALSE; }
    virtual void AdjustLocations() override;
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;
    virtual BOOL ShowsInToolbarsList() const override { return TRUE; }
    virtual BOOL OnKey(UINT nChar) override;
    virtual void ShowCommandMessageString(UINT uiCmdId) override;
    virtual BOOL HasImageGutter() const override { return FALSE; }
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    int Columns;
    int HorzDockRows;
    int VertDockColumns;
    CArray<COLORREF, COLORREF> Colors;
    CPalette Palette;
    int BoxWidth;
    int BoxHeight;
    int TextButtonHeight;
    COLORREF CurrentColor;
    COLORREF AutomaticColor;
    CString AutomaticLabel;
    CString OtherLabel;
    CString DocumentColorsLabel;
    CList<COLORREF, COLORREF> DocumentColors;
    UINT CommandId;
    BOOL UseSystemColorDialog;
    BOOL IsEnabled;
    BOOL IsTearOff;
    BOOL InPopupMenu;
    CUIXColorButton* ParentColorButton;
    CUIXPropList* ParentPropList;
    CUIXGridCtrl* ParentGrid;
    CUIXRibbonColorButton* ParentRibbonButton;
    int HorzOffset;
    int VertOffset;
    BOOL EnabledInCustomizeMode;
    int VertMargin;
    int HorzMargin;
    BOOL DrawControlBorder;
    // The font the owner gives the bar (not owned; NULL none): its size raises the cells' size when the window is
    // created, so an opener sets it before creating the bar.
    HFONT Font;

protected:
    // The square-root rule for a column count below 1.
    int ColumnsFor(int nColumns) const;
    // The height added to the colour grid by the text rows and the document block.
    int ExtraHeight(int nColumns) const;
    BOOL ShowsDocumentColors() const;
    // The colour menu button that opened the popup, NULL for none.
    CUIXColorMenuButton* GetParentMenuButton() const;
    // Asks the dialog for a colour when the other-colours cell was clicked; FALSE when the click ended there.
    BOOL ChooseOtherColor(CUIXToolbarButton* pOther, COLORREF& color, CUIXColorMenuButton* pMenuButton);
    void ClosePopup();
    void InitBoxSizes();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
