// The dragged header's picture.
#include "UIXHeaderItemDragWnd.h"

#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"

BEGIN_MESSAGE_MAP(CUIXHeaderItemDragWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CUIXHeaderItemDragWnd::CUIXHeaderItemDragWnd() : valid(FALSE) {}

BOOL CUIXHeaderItemDragWnd::Create(CUIXGridCtrl* pGrid, int nColumn)
{
    CRect rect;
    if (pGrid == NULL || !pGrid->GetColumnsInfo().GetColumnRect(nColumn, rect))
        return FALSE;
    pGrid->ClientToScreen(rect);
    caption = pGrid->GetColumnName(nColumn);
    const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, strClass, caption, WS_POPUP, rect,
                    pGrid, 0);
}

void CUIXHeaderItemDragWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    dc.FillSolidRect(rect, valid ? g_uixGlobalData.colorButtonFace : g_uixGlobalData.colorButtonShadow);
    dc.Draw3dRect(rect, g_uixGlobalData.colorButtonHighlight, g_uixGlobalData.colorDarkShadow);
    rect.DeflateRect(4, 0);
    CFont* pOld = dc.SelectObject(&g_uixGlobalData.fontRegular);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(g_uixGlobalData.colorButtonText);
    dc.DrawText(caption, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    dc.SelectObject(pOld);
}

int CUIXHeaderItemDragWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_NOACTIVATE;
}

void CUIXHeaderItemDragWnd::PostNcDestroy()
{
    delete this;
}
