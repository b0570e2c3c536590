// An owner-drawn push button that shows one colour surface and lets the user choose a colour on it with the mouse
// or the arrow keys: a swatch of the new and the old colour, a luminance bar, a hue/saturation spectrum, a
// hexagonal palette of 127 cells, a strip of grey cells, or a hue bar. It keeps the colour as RGB and as hue,
// luminance and saturation (0..1) and tells its parent of each change the user makes with BN_CLICKED; a double
// click on the spectrum, the cells or the hue bar sends BN_DOUBLECLICKED. Nothing is drawn without a palette.
//   CUIXColorPickerCtrl
#pragma once
#include "UIXCellObj.h"

#include <afxtempl.h>
#include <afxwin.h>

class CUIXColorPickerCtrl : public CButton
{
    DECLARE_DYNAMIC(CUIXColorPickerCtrl)
public:
    enum COLORTYPE
    {
        CURRENT = 0,       // upper half the colour, lower half the old colour
        LUMINANCE = 1,     // luminance 1 at the top to 0 at the bottom, marker to the right
        PICKER = 2,        // hue left to right, saturation bottom to top
        HEX = 3,           // 127 cells in a large hexagon
        HEX_GREYSCALE = 4, // white, 15 greys and black
        HUE_BAR = 5        // the spectrum, only the hue is chosen
    };

    CUIXColorPickerCtrl();
    virtual ~CUIXColorPickerCtrl();

    void SetType(int nType) { type = nType; }
    int GetType() const { return type; }
    void SetPalette(CPalette* pPalette);
    void SetColor(COLORREF clr);
    void SelectColor(COLORREF clr);
    void SetRGB(BYTE r, BYTE g, BYTE b) { SelectColor(RGB(r, g, b)); }
    void SetOldColor(COLORREF clr) { oldColor = clr; }
    // -1 keeps a value.
    void SetHLS(double dblHue, double dblLuminance, double dblSaturation, BOOL bRedraw = TRUE);
    void GetHLS(double* pHue, double* pLuminance, double* pSaturation) const;
    void SetLuminanceBarWidth(int nWidth);

    // The cells of the hexagon and grey kinds, built on the first paint.
    int GetCellCount() const { return (int)cells.GetSize(); }
    const CUIXCellObj* GetCell(int i) const { return cells[i]; }
    // The first cell of the colour, -1 when none.
    int FindCell(COLORREF clr) const;
    BOOL HasSpectrum() const { return spectrum.GetSafeHandle() != NULL; }
    // The marker's rectangle of the luminance, spectrum and hue-bar kinds (else empty).
    CRect GetCursorRect() const;
    // Builds the cells of the hexagon or grey kind when there are none yet.
    void BuildCells();

    virtual void DrawCursor(CDC* pDC, const CRect& rect);

    int type;
    double luminance;
    double saturation;
    double hue;
    COLORREF color;
    COLORREF oldColor;
    int luminanceBarWidth;
    CPalette* palette;
    CBitmap spectrum;
    CArray<CUIXCellObj*, CUIXCellObj*> cells;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void PreSubclassWindow() override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    void DrawSurface(CDC* pDC, const CRect& rect);
    void DrawSpectrum(CDC* pDC);
    void DrawLuminanceBar(CDC* pDC);
    void DrawCells(CDC* pDC);
    void BuildHexagon(const CRect& rectClient);
    void BuildGreyStrip(const CRect& rectClient);
    // Lays the grey strip out from x0; the x where it ends. Cells are added only when asked.
    int LayoutGreyStrip(const CRect& rectClient, int x0, BOOL bAdd);
    void RenderSpectrum(CDC* pDC, const CSize& size);
    void DeleteCells();

    // The luminance bar: the client rectangle less 5 pixels at the top and the bottom.
    CRect GetLuminanceRect() const;
    double LuminanceAt(int y) const;
    CPoint GetCursorPoint() const;
    // Recomputes the colour from hue, luminance and saturation.
    void UpdateColorFromHLS();
    void NotifyParent(WORD wCode = BN_CLICKED);
    // The picker of the other kind on the colour dialog's first page, with its cells; NULL elsewhere.
    CUIXColorPickerCtrl* FindPageSibling(int nKind) const;
    // Keys on the hexagon and grey kinds: the target cell's colour, or FALSE when the key leads nowhere.
    BOOL MoveInCells(UINT nChar);
    BOOL MoveHLS(UINT nChar);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
