/*
 * Holds a picker's colour as RGB and as hue, luminance and saturation, and works out where its
 * bar, marker and cells lie. The setters that take an RGB colour derive the other three values
 * from it, and SetHLS derives the RGB colour, so both forms move together. None of the setters
 * here notifies the parent; that is left to NotifyParent. The control owns its cells, which
 * BuildCells lays out once from the client area, and a spectrum bitmap that SetPalette discards so
 * that it is rendered again.
 */
#include "UIXColorPickerCtrl.h"

#include "UIXDrawManager.h"

#include <cmath>
#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXColorPickerCtrl, CButton)

BEGIN_MESSAGE_MAP(CUIXColorPickerCtrl, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SIZE()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_ERASEBKGND()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CUIXColorPickerCtrl::CUIXColorPickerCtrl()
    : type(PICKER), luminance(0.5), saturation(0), hue(0), color(0), oldColor(0), luminanceBarWidth(20),
      palette(NULL)
{
    CUIXDrawManager::ColorToHSL(color, &hue, &saturation, &luminance);
    // Black converts to luminance 0, at which every hue looks black. Starting at 0.5 puts the
    // bar's marker in the middle, while color stays black until a setter runs.
    luminance = 0.5;
}

CUIXColorPickerCtrl::~CUIXColorPickerCtrl()
{
    DeleteCells();
}

void CUIXColorPickerCtrl::DeleteCells()
{
    for (int i = 0; i < cells.GetSize(); i++)
        delete cells[i];
    cells.RemoveAll();
}

BOOL CUIXColorPickerCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~BS_DEFPUSHBUTTON;
    cs.style |= BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CUIXColorPickerCtrl::PreSubclassWindow()
{
    // Covers a button made from a dialog template and attached later, which does not pass through
    // PreCreateWindow. DrawItem is called only for owner-drawn buttons.
    ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CUIXColorPickerCtrl::SetPalette(CPalette* pPalette)
{
    palette = pPalette;
    spectrum.DeleteObject();
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

void CUIXColorPickerCtrl::SetColor(COLORREF clr)
{
    // Unlike SelectColor, this only marks the window for repainting and does not paint at once.
    CUIXDrawManager::ColorToHSL(clr, &hue, &saturation, &luminance);
    color = clr;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXColorPickerCtrl::SelectColor(COLORREF clr)
{
    color = clr;
    CUIXDrawManager::ColorToHSL(clr, &hue, &saturation, &luminance);
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CUIXColorPickerCtrl::SetHLS(double dblHue, double dblLuminance, double dblSaturation, BOOL bRedraw)
{
    // Real values lie in 0..1, so -1 cannot be mistaken for one.
    if (dblHue != -1)
        hue = dblHue;
    if (dblLuminance != -1)
        luminance = dblLuminance;
    if (dblSaturation != -1)
        saturation = dblSaturation;
    UpdateColorFromHLS();
    if (bRedraw && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

void CUIXColorPickerCtrl::GetHLS(double* pHue, double* pLuminance, double* pSaturation) const
{
    *pHue = hue;
    *pLuminance = luminance;
    *pSaturation = saturation;
}

void CUIXColorPickerCtrl::SetLuminanceBarWidth(int nWidth)
{
    CRect rectClient;
    if (GetSafeHwnd() != NULL)
        GetClientRect(rectClient);
    // Leaves at least a quarter of the width for the marker: in a client area 16 wide, a request
    // for 14 becomes 12. Without a window the width is taken as given.
    luminanceBarWidth = GetSafeHwnd() != NULL ? std::min(nWidth, rectClient.Width() * 3 / 4) : nWidth;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXColorPickerCtrl::UpdateColorFromHLS()
{
    color = CUIXDrawManager::ColorFromHLS(hue, luminance, saturation);
}

int CUIXColorPickerCtrl::FindCell(COLORREF clr) const
{
    for (int i = 0; i < cells.GetSize(); i++)
        if (cells[i]->color == clr)
            return i;
    return -1;
}

CRect CUIXColorPickerCtrl::GetLuminanceRect() const
{
    CRect rect;
    GetClientRect(rect);
    rect.DeflateRect(0, 5);
    return rect;
}

double CUIXColorPickerCtrl::LuminanceAt(int y) const
{
    CRect rect = GetLuminanceRect();
    if (rect.bottom == rect.top)
        return 0;
    // A point above or below the bar counts as its end, which keeps the result in 0..1. With the
    // bar from 5 to 105, y = 30 gives 75 / 100 = 0.75.
    y = std::max((int)rect.top, std::min(y, (int)rect.bottom));
    return (double)(rect.bottom - y) / (rect.bottom - rect.top);
}

CPoint CUIXColorPickerCtrl::GetCursorPoint() const
{
    CRect rectClient;
    GetClientRect(rectClient);
    switch (type) {
    case LUMINANCE: {
        CRect rect = GetLuminanceRect();
        // Undoes LuminanceAt: 0.75 on a bar from 5 to 105 gives 5 + 25 = 30. The 6 pixels leave a
        // small gap between the bar and the marker, which reaches 4 pixels to the left of this
        // point.
        return CPoint(rect.left + luminanceBarWidth + 6, rect.top + (int)((1 - luminance) * (rect.bottom - rect.top)));
    }
    case PICKER:
        return CPoint((int)(rectClient.Width() * hue), (int)(rectClient.Height() * (1 - saturation)));
    case HUE_BAR:
        return CPoint((int)(rectClient.Width() * hue), rectClient.CenterPoint().y);
    default:
        return CPoint(0, 0);
    }
}

CRect CUIXColorPickerCtrl::GetCursorRect() const
{
    CPoint pt = GetCursorPoint();
    switch (type) {
    case LUMINANCE:
        // Right and bottom edges are exclusive, so the extra pixel gives an odd size, here 9, with
        // the point exactly in the middle.
        return CRect(pt.x - 4, pt.y - 4, pt.x + 5, pt.y + 5);
    case PICKER:
        return CRect(pt.x - 9, pt.y - 9, pt.x + 10, pt.y + 10);
    case HUE_BAR: {
        CRect rectClient;
        GetClientRect(rectClient);
        return CRect(pt.x - 4, rectClient.top, pt.x + 5, rectClient.bottom);
    }
    default:
        return CRect(0, 0, 0, 0);
    }
}

void CUIXColorPickerCtrl::BuildCells()
{
    // Existing cells are kept, so a new size or type takes effect only after DeleteCells.
    if (cells.GetSize() != 0 || GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    if (type == HEX)
        BuildHexagon(rectClient);
    else if (type == HEX_GREYSCALE)
        BuildGreyStrip(rectClient);
}

void CUIXColorPickerCtrl::BuildHexagon(const CRect& rectClient)
{
    CRect rect = rectClient;
    if (rect.Width() > rect.Height())
        rect.DeflateRect((rect.Width() - rect.Height()) / 2, 0);
    else
        rect.DeflateRect(0, (rect.Height() - rect.Width()) / 2);
    // The middle row holds 13 cells, the centre and six on either side. A square of 200 gives 200
    // / 13 + 1 = 16.
    const int s = rect.Height() / 13 + 1;
    const int cx = rect.CenterPoint().x, cy = rect.CenterPoint().y;
    cells.Add(new CUIXCellObj(palette, RGB(255, 255, 255), cx, cy, s, 0));

    // The six sides of a ring, walked counter-clockwise from its rightmost cell.
    static const double steps[6][2] = {{-0.5, 0.8660254}, {-1, 0}, {-0.5, -0.8660254},
                                       {0.5, -0.8660254}, {1, 0}, {0.5, 0.8660254}};
    // Ring q has six sides of q cells, which makes 1 + 6 * (1 + 2 + ... + 6) = 127 with the
    // centre.
    for (int q = 1; q <= 6; q++) {
        int x = cx + s * q, y = cy;
        for (int j = 0; j < 6; j++) {
            // Truncation works alike in both directions, so opposite sides cancel out and each
            // ring closes; size 16 gives steps of 8 and 13. It also brings y back to exactly cy at
            // the left corner, which the test below relies on.
            const int dx = (int)(s * steps[j][0]), dy = (int)(s * steps[j][1]);
            for (int k = 0; k < q; k++) {
                int angle;
                if (y == cy)
                    angle = x < cx ? -180 : 0;
                else
                    angle = (int)(atan2((double)(y - cy), (double)(x - cx)) * 180.0 / 3.14159265358979);
                // Rings darken outwards: luminance is 6 / 7 + 0.1, about 0.96, in the first and 1
                // / 7 + 0.1, about 0.24, in the sixth.
                COLORREF clr = CUIXDrawManager::ColorFromHLSDegrees(angle, (7 - q) / 7.0 + 0.1, 1);
                cells.Add(new CUIXCellObj(palette, clr, x, y, s, 16));
                x += dx;
                y += dy;
            }
        }
    }
}

int CUIXColorPickerCtrl::LayoutGreyStrip(const CRect& rectClient, int x0, BOOL bAdd)
{
    // The whole strip is 13 * p wide, hence the division by 13. p is then made even so that the
    // half steps below are exact.
    int p = std::min(rectClient.Height() / 2 - 2, rectClient.Width() / 13);
    if (p % 2 != 0)
        p++;
    const int c = (rectClient.top + rectClient.bottom) / 2;
    // The distance between the two rows of greys, which interlock like a honeycomb. For p = 20 it
    // is 17, placing the rows at c - 8 and c + 9.
    const int d = (int)(p * 0.57735026 * 1.5);
    const int y1 = c - d / 2, y2 = c + d - d / 2;
    if (bAdd)
        cells.Add(new CUIXCellObj(palette, RGB(255, 255, 255), x0 + p, c, 2 * p, 0));
    int r = x0 + 3 * p;
    for (int k = 0; k < 15; k++) {
        // Runs from 240 down to 30; white and black are the larger cells at the ends.
        const int level = 240 - 15 * k;
        if (bAdd)
            cells.Add(new CUIXCellObj(palette, RGB(level, level, level), r, k % 2 == 0 ? y1 : y2, p, 7));
        r += p / 2;
    }
    if (bAdd)
        cells.Add(new CUIXCellObj(palette, RGB(0, 0, 0), r + p + p / 2 - 1, c, 2 * p, 0));
    return r + p / 2 + 2 * p;
}

void CUIXColorPickerCtrl::BuildGreyStrip(const CRect& rectClient)
{
    // The first pass only measures. In a client area 270 wide with p = 20 the strip ends at 260,
    // so the second pass starts at 5.
    const int end = LayoutGreyStrip(rectClient, rectClient.left, FALSE);
    LayoutGreyStrip(rectClient, (rectClient.right - end) / 2, TRUE);
}

void CUIXColorPickerCtrl::NotifyParent(WORD wCode)
{
    CWnd* pParent = GetParent();
    // Sent, not posted: the parent's handler has finished when this returns. The message has the
    // form of a button's own, so ON_BN_CLICKED entries receive it.
    if (pParent != NULL)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), wCode), (LPARAM)m_hWnd);
}
