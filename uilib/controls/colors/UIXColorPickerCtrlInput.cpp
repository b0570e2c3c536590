/*
 * Turns mouse and keyboard input into colour changes for a control whose type makes it a luminance
 * scale, a hue and saturation field, a hue bar or a set of colour cells. The first three change
 * hue, saturation or luminance, kept from 0 to 1, and derive the colour with UpdateColorFromHLS;
 * the cells start from a ready colour instead. A press takes the capture and then counts as a
 * first mouse move, so clicks and drags share one path. Arrow keys go through MoveHLS or
 * MoveInCells, which notify the parent only after a real move.
 */
#include "UIXColorPickerCtrl.h"

#include "UIXDrawManager.h"

#include <algorithm>

void CUIXColorPickerCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The capture must be set before OnMouseMove is called, as that method ignores moves without
    // it.
    SetCapture();
    SetFocus();
    OnMouseMove(nFlags, point);
}

void CUIXColorPickerCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (GetCapture() != this)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // While the capture is held, points outside the client area arrive too. Clamping to the right
    // and bottom edges themselves lets the quotients below reach exactly 0 and 1.
    point.x = std::max((LONG)rectClient.left, std::min(point.x, rectClient.right));
    point.y = std::max((LONG)rectClient.top, std::min(point.y, rectClient.bottom));

    // The marker's old place must be read before the values change; it is invalidated at the end
    // together with the new one.
    CRect rectOld = GetCursorRect();
    switch (type) {
    case LUMINANCE:
        rectOld.InflateRect(1, 1);
        luminance = LuminanceAt(point.y);
        break;
    case PICKER: {
        rectOld.InflateRect(1, 1);
        // Ctrl keeps the hue, Shift the saturation.
        CPoint ptMarker = GetCursorPoint();
        if ((nFlags & MK_CONTROL))
            point.x = ptMarker.x;
        if ((nFlags & MK_SHIFT))
            point.y = ptMarker.y;
        hue = rectClient.Width() > 0 ? (double)point.x / rectClient.Width() : 0;
        // Saturation grows upwards: in a field 200 high, y = 50 gives 1 - 50 / 200 = 0.75. An
        // empty client area gives 0 instead of a division by zero.
        saturation = rectClient.Height() > 0 ? 1 - (double)point.y / rectClient.Height() : 0;
        break;
    }
    case HUE_BAR:
        rectOld.InflateRect(rectOld.Width(), rectOld.Height());
        if ((nFlags & MK_CONTROL))
            point.x = GetCursorPoint().x;
        hue = rectClient.Width() > 0 ? (double)point.x / rectClient.Width() : 0;
        break;
    case HEX:
    case HEX_GREYSCALE:
        for (int i = 0; i < cells.GetSize(); i++) {
            if (cells[i]->HitTest(point)) {
                color = cells[i]->color;
                // Here the colour is the source and the HSL values follow from it, so these types
                // return before UpdateColorFromHLS. A point that hits no cell changes nothing and
                // sends no notice.
                CUIXDrawManager::ColorToHSL(color, &hue, &saturation, &luminance);
                Invalidate();
                NotifyParent();
                UpdateWindow();
                break;
            }
        }
        return;
    default:
        NotifyParent();
        UpdateWindow();
        return;
    }
    UpdateColorFromHLS();
    InvalidateRect(rectOld);
    InvalidateRect(GetCursorRect());
    NotifyParent();
    UpdateWindow();
}

void CUIXColorPickerCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetCapture() == this)
        ::ReleaseCapture();
    CButton::OnLButtonUp(nFlags, point);
}

void CUIXColorPickerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The test relies on the numeric order of the type constants: a type placed between PICKER and
    // HUE_BAR would report double clicks as well.
    if (type >= PICKER && type <= HUE_BAR) {
        NotifyParent(BN_DOUBLECLICKED);
        return;
    }
    CButton::OnLButtonDblClk(nFlags, point);
}

void CUIXColorPickerCtrl::OnCancelMode()
{
    CButton::OnCancelMode();
}

UINT CUIXColorPickerCtrl::OnGetDlgCode()
{
    // Without this a dialog would use the arrow keys to move the focus, and OnKeyDown would not
    // see them.
    return DLGC_WANTARROWS;
}

static void StepClamped(double& dblValue, double dblStep)
{
    // A step past the end stops on it: 0.98 + 0.05 gives 1.0. A further step leaves exactly 1.0,
    // which the comparison in MoveHLS depends on.
    dblValue = std::max(0.0, std::min(1.0, dblValue + dblStep));
}

BOOL CUIXColorPickerCtrl::MoveHLS(UINT nChar)
{
    const double dblHue = hue, dblLuminance = luminance, dblSaturation = saturation;
    const CRect rectOld = GetCursorRect();
    if (type == LUMINANCE) {
        if (nChar == VK_UP)
            StepClamped(luminance, 0.05);
        else if (nChar == VK_DOWN)
            StepClamped(luminance, -0.05);
    } else {
        if (nChar == VK_LEFT)
            StepClamped(hue, -0.05);
        else if (nChar == VK_RIGHT)
            StepClamped(hue, 0.05);
        else if (type == PICKER && nChar == VK_UP)
            StepClamped(saturation, 0.05);
        else if (type == PICKER && nChar == VK_DOWN)
            StepClamped(saturation, -0.05);
    }
    // A key that does nothing for this type, or a value already at its end, causes no repaint and
    // no notice.
    if (dblHue == hue && dblLuminance == luminance && dblSaturation == saturation)
        return FALSE;
    UpdateColorFromHLS();
    CRect rectInvalid = rectOld;
    rectInvalid.InflateRect(1, 1);
    InvalidateRect(rectInvalid);
    InvalidateRect(GetCursorRect());
    NotifyParent();
    return TRUE;
}

CUIXColorPickerCtrl* CUIXColorPickerCtrl::FindPageSibling(int nKind) const
{
    // The colour dialog's first page holds the hexagon (16974) and the grey strip (16972); the page is found by
    // its run-time class name, as the dialog is built above this control.
    CWnd* pParent = GetParent();
    if (pParent == NULL || lstrcmpA(pParent->GetRuntimeClass()->m_lpszClassName, "CUIXColorPage1") != 0)
        return NULL;
    CWnd* pWnd = CWnd::FromHandlePermanent(::GetDlgItem(pParent->m_hWnd, nKind == HEX ? 16974 : 16972));
    CUIXColorPickerCtrl* pSibling = DYNAMIC_DOWNCAST(CUIXColorPickerCtrl, pWnd);
    // A sibling without cells counts as not found, so callers may read cells[0] unchecked.
    return pSibling != NULL && pSibling->GetCellCount() > 0 ? pSibling : NULL;
}

BOOL CUIXColorPickerCtrl::MoveInCells(UINT nChar)
{
    // The current cell is found by its colour; if no cell has the selected colour, the arrows do
    // nothing.
    const int nCurrent = FindCell(color);
    if (nCurrent < 0)
        return FALSE;
    const CUIXCellObj* pCurrent = cells[nCurrent];
    const CUIXCellObj* pTarget = NULL;
    CUIXColorPickerCtrl* pFocusTo = NULL;
    if (type == HEX) {
        // The neighbour is whichever cell lies under a point offset from the current centre. With
        // size 12 and centre (100, 100), Up probes (94, 88) and Down (106, 112), so the two undo
        // each other.
        const int s = pCurrent->size;
        CPoint pt(pCurrent->centerX, pCurrent->centerY);
        switch (nChar) {
        case VK_LEFT: pt.x -= s; break;
        case VK_UP: pt.Offset(-s / 2, -s); break;
        case VK_RIGHT: pt.x += s; break;
        case VK_DOWN: pt.Offset(s / 2, s); break;
        default: return FALSE;
        }
        for (int i = 0; i < cells.GetSize() && pTarget == NULL; i++)
            if (cells[i]->HitTest(pt))
                pTarget = cells[i];
        // Down past the hexagon's lower edge enters the grey strip at its first cell.
        if (pTarget == NULL && nChar == VK_DOWN && (pFocusTo = FindPageSibling(HEX_GREYSCALE)) != NULL)
            pTarget = pFocusTo->cells[0];
    } else {
        // In the strip the cells are a plain sequence, so Up acts as Left and Down as Right; going
        // back from the first cell leads to the hexagon.
        if (nChar == VK_LEFT || nChar == VK_UP) {
            if (nCurrent > 0)
                pTarget = cells[nCurrent - 1];
            else if ((pFocusTo = FindPageSibling(HEX)) != NULL && pFocusTo->cells.GetSize() > 1)
                pTarget = pFocusTo->cells[1];
        } else if (nChar == VK_RIGHT || nChar == VK_DOWN) {
            if (nCurrent < cells.GetSize() - 1)
                pTarget = cells[nCurrent + 1];
        }
    }
    if (pTarget == NULL)
        return FALSE;
    if (pFocusTo != NULL)
        pFocusTo->SetFocus();
    SelectColor(pTarget->color);
    NotifyParent();
    return TRUE;
}

void CUIXColorPickerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (type) {
    case LUMINANCE:
    case PICKER:
    case HUE_BAR:
        MoveHLS(nChar);
        break;
    case HEX:
    case HEX_GREYSCALE:
        MoveInCells(nChar);
        break;
    default:
        break;
    }
    // The key is passed on whether or not it moved anything.
    CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CUIXColorPickerCtrl::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    // The old object does not fit the new size, so it is dropped before the repaint.
    spectrum.DeleteObject();
    Invalidate();
    UpdateWindow();
}

void CUIXColorPickerCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
    Invalidate();
}

void CUIXColorPickerCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    Invalidate();
}

BOOL CUIXColorPickerCtrl::OnQueryNewPalette()
{
    Invalidate();
    return CButton::OnQueryNewPalette();
}

void CUIXColorPickerCtrl::OnPaletteChanged(CWnd* pFocusWnd)
{
    CButton::OnPaletteChanged(pFocusWnd);
    // A palette change made by this window itself is skipped, so that it does not answer its own
    // change with another repaint.
    if (pFocusWnd != this)
        Invalidate();
}

BOOL CUIXColorPickerCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
