/*
 * Paints a picker according to its type. DrawItem sets up the palette and an off-screen bitmap,
 * DrawSurface chooses the drawing for the type, and the finished picture is copied to the screen.
 * The spectrum is rendered on first use and kept in a bitmap, and the cells are likewise built on
 * the first paint, so later paints only redraw the marker or the selection over them. Markers
 * change colour with the keyboard focus.
 */
#include "UIXColorPickerCtrl.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"

void CUIXColorPickerCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (palette == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CPalette* pOldPalette = pDC->SelectPalette(palette, FALSE);
    pDC->RealizePalette();
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rect = lpDrawItemStruct->rcItem;

    // Everything is drawn into one bitmap and copied by the clip box, so a moving marker does not flicker.
    CDC memDC;
    CBitmap bitmap;
    CDC* pDrawDC = pDC;
    CBitmap* pOldBitmap = NULL;
    CPalette* pOldMemPalette = NULL;
    // If either object cannot be created, pDrawDC remains the button's own DC and the surface is
    // drawn there directly.
    if (memDC.CreateCompatibleDC(pDC) && bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) {
        pOldBitmap = memDC.SelectObject(&bitmap);
        pOldMemPalette = memDC.SelectPalette(palette, FALSE);
        memDC.RealizePalette();
        // A new bitmap has undefined contents, and the cells and the luminance bar do not cover
        // the whole area.
        g_uixGlobalData.PaintParentBackground(this, &memDC);
        pDrawDC = &memDC;
    }

    DrawSurface(pDrawDC, rect);

    if (pDrawDC == &memDC) {
        pDC->BitBlt(rectClip.left, rectClip.top, rectClip.Width(), rectClip.Height(), &memDC, rectClip.left,
                    rectClip.top, SRCCOPY);
        memDC.SelectPalette(pOldMemPalette, FALSE);
        // The bitmap must be out of the DC before the locals are destroyed: it is declared after
        // memDC, so it goes first, and GDI does not delete a bitmap that is still selected.
        memDC.SelectObject(pOldBitmap);
    }
    pDC->SelectPalette(pOldPalette, FALSE);
}

void CUIXColorPickerCtrl::DrawSurface(CDC* pDC, const CRect& rect)
{
    switch (type) {
    case CURRENT: {
        CRect rectUpper = rect;
        rectUpper.bottom = rect.top + rect.Height() / 2;
        pDC->FillSolidRect(rectUpper, color);
        // Starts where the upper half ends and takes the rest, so an odd height leaves no gap: 21
        // splits into 10 and 11.
        pDC->FillSolidRect(rect.left, rectUpper.bottom, rect.Width(), rect.bottom - rectUpper.bottom, oldColor);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorDarkShadow, g_uixGlobalData.colorDarkShadow);
        break;
    }
    case LUMINANCE:
        DrawLuminanceBar(pDC);
        DrawCursor(pDC, GetCursorRect());
        break;
    case HEX:
    case HEX_GREYSCALE:
        BuildCells();
        DrawCells(pDC);
        break;
    case PICKER:
    case HUE_BAR:
        DrawSpectrum(pDC);
        DrawCursor(pDC, GetCursorRect());
        // Drawn last, so that a marker near the edge does not cover the frame.
        pDC->Draw3dRect(rect, g_uixGlobalData.colorDarkShadow, g_uixGlobalData.colorButtonHighlight);
        break;
    default:
        break;
    }
}

void CUIXColorPickerCtrl::RenderSpectrum(CDC* pDC, const CSize& size)
{
    if (g_uixGlobalData.bitsPerPixel >= 9) {
        // One pixel per colour: written straight into a 32-bit image rather than pixel by pixel through GDI.
        LPBYTE pBits = NULL;
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size, &pBits);
        // The handle stays empty on failure, so the next paint tries again.
        if (hBitmap == NULL)
            return;
        // Attach hands the bitmap to the member, which must be empty at this point; DrawSpectrum
        // calls this method only then.
        spectrum.Attach(hBitmap);
        DWORD* pPixels = (DWORD*)pBits;
        for (int y = 0; y < size.cy; y++) {
            // Saturation grows upwards, as the rows of the bottom-up image do.
            DWORD* pRow = pPixels + (size_t)y * size.cx;
            for (int x = 0; x < size.cx; x++) {
                COLORREF clr = CUIXDrawManager::ColorFromHLS((double)x / size.cx, 0.5, (double)y / size.cy);
                // A 32-bit image keeps red in the third byte and blue in the lowest, the reverse
                // of COLORREF: pure red is 0x000000FF there and 0x00FF0000 here.
                pRow[x] = ((DWORD)GetRValue(clr) << 16) | ((DWORD)GetGValue(clr) << 8) | GetBValue(clr);
            }
        }
        return;
    }
    // Up to 8 bits per pixel the colours go through the palette in 4 x 4 blocks.
    const int b = 4;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC) || !spectrum.CreateCompatibleBitmap(pDC, size.cx, size.cy))
        return;
    CBitmap* pOldBitmap = memDC.SelectObject(&spectrum);
    CPalette* pOldPalette = palette != NULL ? memDC.SelectPalette(palette, FALSE) : NULL;
    memDC.RealizePalette();
    for (int y = 0; y < size.cy; y += b)
        for (int x = 0; x < size.cx; x += b)
            memDC.FillSolidRect(x, size.cy - y - b, b, b,
                                CUIXDrawManager::ColorFromHLS((double)x / size.cx, 0.5, (double)y / size.cy));
    if (palette != NULL)
        memDC.SelectPalette(pOldPalette, FALSE);
    // Besides restoring the DC, this frees the spectrum bitmap for drawing, since it may not be
    // selected into a DC when DrawState uses it.
    memDC.SelectObject(pOldBitmap);
}

void CUIXColorPickerCtrl::DrawSpectrum(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.IsRectEmpty())
        return;
    // The bitmap is reused as long as it exists, whatever the client size, so it has to be deleted
    // for a new size to show.
    if (spectrum.GetSafeHandle() == NULL)
        RenderSpectrum(pDC, rectClient.Size());
    if (spectrum.GetSafeHandle() != NULL)
        pDC->DrawState(CPoint(0, 0), rectClient.Size(), &spectrum, DST_BITMAP);
}

void CUIXColorPickerCtrl::DrawLuminanceBar(CDC* pDC)
{
    CRect rect = GetLuminanceRect();
    // The bottom row is included so that the bar runs from luminance 1 right down to 0.
    for (int y = rect.top; y <= rect.bottom; y++)
        pDC->FillSolidRect(0, y, luminanceBarWidth, 1,
                           CUIXDrawManager::ColorFromHLS(hue, LuminanceAt(y), saturation));
}

void CUIXColorPickerCtrl::DrawCursor(CDC* pDC, const CRect& rect)
{
    const BOOL bFocused = GetSafeHwnd() != NULL && GetFocus() == this;
    switch (type) {
    case PICKER: {
        // Four bars round an open centre.
        const COLORREF clr = bFocused ? RGB(0, 0, 0) : RGB(255, 255, 255);
        // For the 19-pixel marker half is 9, so each bar is 3 pixels wide around the middle one.
        // Two bars of 5 leave 9 pixels open between them.
        const int half = rect.Width() / 2;
        pDC->FillSolidRect(rect.left + half - 1, rect.top, 3, 5, clr);
        pDC->FillSolidRect(rect.left + half - 1, rect.bottom - 5, 3, 5, clr);
        pDC->FillSolidRect(rect.left, rect.top + half - 1, 5, 3, clr);
        pDC->FillSolidRect(rect.right - 5, rect.top + half - 1, 5, 3, clr);
        break;
    }
    case HUE_BAR: {
        CRect rectMarker = rect;
        // The middle third of the height holds a triangle pointing down. A rectangle 30 high
        // leaves h = 10, so the top edge reaches 11 pixels to either side of the centre.
        rectMarker.DeflateRect(0, rect.Height() / 3);
        const int m = rectMarker.CenterPoint().x;
        const int h = rectMarker.Height();
        const POINT points[3] = {{m - h - 1, rectMarker.top}, {m + h + 1, rectMarker.top}, {m, rectMarker.bottom + 1}};
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush brush(bFocused ? RGB(0, 0, 0) : RGB(255, 255, 255));
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        int nOldMode = pDC->SetPolyFillMode(WINDING);
        pDC->Polygon(points, 3);
        pDC->SetPolyFillMode(nOldMode);
        // The old pen and brush go back before the local ones are destroyed, as GDI objects must
        // not be deleted while selected.
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        break;
    }
    case LUMINANCE: {
        const int half = rect.Width() / 2;
        // The tip is on the left, pointing at the bar.
        const POINT points[3] = {{rect.left, rect.top + half}, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom - 1}};
        CPen pen(PS_SOLID, 1, g_uixGlobalData.colorButtonText);
        CBrush brush(bFocused ? g_uixGlobalData.colorButtonText : g_uixGlobalData.colorButtonShadow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->Polygon(points, 3);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        break;
    }
    default:
        break;
    }
}

void CUIXColorPickerCtrl::DrawCells(CDC* pDC)
{
    // The mark is drawn after the loop, so that neighbouring cells do not paint over it. If
    // several cells have the colour, the last is marked; if none has, there is no mark.
    int nSelected = -1;
    for (int i = 0; i < cells.GetSize(); i++) {
        cells[i]->Draw(pDC);
        if (cells[i]->color == color)
            nSelected = i;
    }
    if (nSelected < 0)
        return;
    const CUIXCellObj* pCell = cells[nSelected];
    const BOOL bFocused = GetFocus() == this;
    POINT points[6];
    CRgn rgn;
    CUIXCellObj::CalcHexagon(pCell->centerX, pCell->centerY - 1, pCell->size + 2, points);
    rgn.CreatePolygonRgn(points, 6, ALTERNATE);
    CBrush brushWhite(RGB(255, 255, 255));
    // A band 2 pixels thick, white with the focus and grey without it.
    pDC->FrameRgn(&rgn, bFocused ? &brushWhite : CBrush::FromHandle((HBRUSH)::GetStockObject(GRAY_BRUSH)), 2, 2);

    CBrush brushBlack(RGB(0, 0, 0));
    // Black lines outside and inside the band set it off from light and dark cells alike; a cell
    // of size 16 gets outlines of 18 and 15.
    const int sizes[2] = {pCell->size + 2, pCell->size - 1};
    for (int nSize : sizes) {
        CRgn rgnFrame;
        CUIXCellObj::CalcHexagon(pCell->centerX, pCell->centerY, nSize, points);
        rgnFrame.CreatePolygonRgn(points, 6, ALTERNATE);
        pDC->FrameRgn(&rgnFrame, &brushBlack, 1, 1);
    }
}
