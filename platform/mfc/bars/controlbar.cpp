// CControlBar: the base of the bars along a frame's sides: its share of the frame (WM_SIZEPARENT), edges in
// the non-client area, a gripper, delayed showing, idle command-UI updates and the forwarding of its
// controls' commands and notifications to its owner.
#include "afxwinimpl_.h"
#include "afxext.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_MESSAGE(WM_SIZEPARENT, &CControlBar::OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

// The gripper: a raised line of this width, with this much space on either side.
const int kGripperWidth = 3;
const int kGripperGap = 2;

UINT EdgeSides(DWORD dwBarStyle)
{
    UINT nSides = 0;
    if (dwBarStyle & CBRS_BORDER_LEFT)
        nSides |= BF_LEFT;
    if (dwBarStyle & CBRS_BORDER_TOP)
        nSides |= BF_TOP;
    if (dwBarStyle & CBRS_BORDER_RIGHT)
        nSides |= BF_RIGHT;
    if (dwBarStyle & CBRS_BORDER_BOTTOM)
        nSides |= BF_BOTTOM;
    return nSides;
}

} // namespace

CControlBar::CControlBar()
    : m_bAutoDelete(FALSE), m_cxLeftBorder(6), m_cxRightBorder(6), m_cyTopBorder(1), m_cyBottomBorder(1),
      m_cxDefaultGap(2), m_nMRUWidth(32767), m_nCount(0), m_pData(NULL), m_nStateFlags(0), m_dwStyle(0),
      m_dwDockStyle(0), m_pDockSite(NULL), m_pDockBar(NULL), m_pDockContext(NULL)
{
}

CControlBar::~CControlBar()
{
    // The window may still exist when the object goes first: it must not delete the object again.
    m_bAutoDelete = FALSE;
    DestroyWindow();
    if (m_pDockSite != NULL)
        m_pDockSite->RemoveControlBar(this);
    free(m_pData);
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL) {
        VERIFY(AfxDeferRegisterClass(AFX_WNDCONTROLBAR_REG));
        cs.lpszClass = _afxWndControlBar;
    }
    // Bars overlap the frame's other children while the layout changes.
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

int CControlBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (m_dwStyle & CBRS_TOOLTIPS)
        EnableToolTips();
    // A bar made on a frame is laid out by it.
    CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    if (pFrameWnd != NULL) {
        m_pDockSite = pFrameWnd;
        m_pDockSite->AddControlBar(this);
    }
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_pDockBar != NULL) {
        // The dock bar forgets it; an emptied floating frame stays until it is closed or docked.
        int nPos = m_pDockBar->FindBar(this);
        if (nPos >= 0)
            m_pDockBar->m_arrBars.RemoveAt(nPos);
        m_pDockBar = NULL;
    }
    if (m_pDockSite != NULL) {
        m_pDockSite->RemoveControlBar(this);
        m_pDockSite = NULL;
    }
    CWnd::OnDestroy();
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    if (m_dwStyle == dwStyle)
        return;
    DWORD dwOldStyle = m_dwStyle;
    m_dwStyle = dwStyle;
    // The edges may have changed: the non-client area is computed again.
    if (m_hWnd != NULL)
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    OnBarStyleChange(dwOldStyle, dwStyle);
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    ASSERT(cxLeft >= 0 && cyTop >= 0 && cxRight >= 0 && cyBottom >= 0);
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    // A floating bar's frame is its mini frame.
    CFrameWnd* pFrameWnd = GetParentFrame();
    return pFrameWnd != NULL ? pFrameWnd : m_pDockSite;
}

BOOL CControlBar::IsFloating() const
{
    if (IsDockBar())
        return ((const CDockBar*)this)->m_bFloating;
    return m_pDockBar != NULL && m_pDockBar->m_bFloating;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    ASSERT((dwDockStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI)) == 0);
    m_dwDockStyle = dwDockStyle;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return CSize(bStretch && bHorz ? 32767 : 0, bStretch && !bHorz ? 32767 : 0);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD nMode)
{
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    BOOL bGripper = (m_dwStyle & CBRS_GRIPPER) && !(m_dwStyle & CBRS_FLOATING);
    if (bHorz) {
        rect.DeflateRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
        if (bGripper)
            rect.left += kGripperGap + kGripperWidth + kGripperGap;
    } else {
        rect.DeflateRect(m_cyTopBorder, m_cxLeftBorder, m_cyBottomBorder, m_cxRightBorder);
        if (bGripper)
            rect.top += kGripperGap + kGripperWidth + kGripperGap;
    }
}

void CControlBar::DelayShow(BOOL bShow)
{
    m_nStateFlags &= ~(delayHide | delayShow);
    BOOL bVisible = (GetStyle() & WS_VISIBLE) != 0;
    if (bShow && !bVisible)
        m_nStateFlags |= delayShow;
    else if (!bShow && bVisible)
        m_nStateFlags |= delayHide;
}

BOOL CControlBar::IsVisible() const
{
    if (m_nStateFlags & delayHide)
        return FALSE;
    return (m_nStateFlags & delayShow) || (GetStyle() & WS_VISIBLE);
}

DWORD CControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout)
{
    DWORD dwStyle = (m_dwStyle & CBRS_ALIGN_ANY) | (GetStyle() & WS_VISIBLE);
    if ((m_nStateFlags & (delayHide | delayShow)) == 0)
        return dwStyle;
    UINT nShowFlag;
    if (m_nStateFlags & delayHide) {
        dwStyle &= ~WS_VISIBLE;
        nShowFlag = SWP_HIDEWINDOW;
    } else {
        dwStyle |= WS_VISIBLE;
        nShowFlag = SWP_SHOWWINDOW;
    }
    // A query only asks what the layout would be: the pending change waits for the real one.
    if (lpLayout->hDWP != NULL) {
        m_nStateFlags &= ~(delayHide | delayShow);
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, m_hWnd, NULL, 0, 0, 0, 0,
                                          nShowFlag | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return dwStyle;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* lpLayout = (AFX_SIZEPARENTPARAMS*)lParam;
    DWORD dwStyle = RecalcDelayShow(lpLayout);
    if (!(dwStyle & WS_VISIBLE) || !(dwStyle & CBRS_ALIGN_ANY))
        return 0;

    CRect rect(lpLayout->rect);
    CSize sizeAvail = rect.Size();
    DWORD dwMode = lpLayout->bStretch ? LM_STRETCH : 0;
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
        dwMode |= LM_HORZ | LM_MRUWIDTH;
    else if (dwStyle & CBRS_ORIENT_HORZ)
        dwMode |= LM_HORZ | LM_HORZDOCK;
    else
        dwMode |= LM_VERTDOCK;
    CSize size = CalcDynamicLayout(-1, dwMode);
    size.cx = std::min(size.cx, sizeAvail.cx);
    size.cy = std::min(size.cy, sizeAvail.cy);

    if (dwStyle & CBRS_ORIENT_HORZ) {
        lpLayout->sizeTotal.cy += size.cy;
        lpLayout->sizeTotal.cx = std::max(lpLayout->sizeTotal.cx, size.cx);
        if (dwStyle & CBRS_ALIGN_TOP) {
            lpLayout->rect.top += size.cy;
        } else {
            rect.top = rect.bottom - size.cy;
            lpLayout->rect.bottom -= size.cy;
        }
    } else {
        lpLayout->sizeTotal.cx += size.cx;
        lpLayout->sizeTotal.cy = std::max(lpLayout->sizeTotal.cy, size.cy);
        if (dwStyle & CBRS_ALIGN_LEFT) {
            lpLayout->rect.left += size.cx;
        } else {
            rect.left = rect.right - size.cx;
            lpLayout->rect.right -= size.cx;
        }
    }
    rect.right = rect.left + size.cx;
    rect.bottom = rect.top + size.cy;
    if (lpLayout->hDWP != NULL)
        AfxRepositionWindow(lpLayout, m_hWnd, &rect);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
    // The edges of the bordered sides lie outside the client area.
    RECT& rect = lpncsp->rgrc[0];
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += afxData.cxBorder2;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += afxData.cyBorder2;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= afxData.cxBorder2;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= afxData.cyBorder2;
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
}

void CControlBar::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    dc.ExcludeClipRect(&rectClient);
    DrawBorders(&dc, rectWindow);
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    UINT nSides = EdgeSides(m_dwStyle);
    if (nSides != 0)
        pDC->DrawEdge(&rect, EDGE_ETCHED, nSides | BF_ADJUST);
}

void CControlBar::DrawGripper(CDC* pDC, const CRect& rect)
{
    if (!(m_dwStyle & CBRS_GRIPPER) || (m_dwStyle & CBRS_FLOATING))
        return;
    CRect rectGripper;
    if (m_dwStyle & CBRS_ORIENT_HORZ) {
        // A line across the bar at its start.
        rectGripper.SetRect(rect.left + m_cxLeftBorder + kGripperGap, rect.top + m_cyTopBorder, 0,
                            rect.bottom - m_cyBottomBorder);
        rectGripper.right = rectGripper.left + kGripperWidth;
    } else {
        rectGripper.SetRect(rect.left + m_cyTopBorder, rect.top + m_cxLeftBorder + kGripperGap,
                            rect.right - m_cyBottomBorder, 0);
        rectGripper.bottom = rectGripper.top + kGripperWidth;
    }
    pDC->Draw3dRect(&rectGripper, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

void CControlBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    DrawGripper(pDC, rect);
}

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

//////////////////////////////////////////////////////////////////////////////
// Command-UI updates, messages and the status text

CFrameWnd* CControlBar::GetUpdateTarget() const
{
    CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(GetOwner()->GetSafeHwnd()));
    return pTarget != NULL ? pTarget : GetParentFrame();
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // Hidden bars and the bars of hidden frames need no update.
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    CFrameWnd* pTarget = GetUpdateTarget();
    if (pTarget != NULL)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

BOOL CControlBar::SetStatusText(INT_PTR nHit)
{
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == NULL)
        return FALSE;
    if (nHit == -1) {
        if (m_nStateFlags & statusSet) {
            pFrame->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
            m_nStateFlags &= ~statusSet;
        }
        return TRUE;
    }
    pFrame->SendMessage(WM_SETMESSAGESTRING, (WPARAM)nHit);
    m_nStateFlags |= statusSet;
    return TRUE;
}

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Fly-by: the message bar shows the prompt of the control under the mouse.
    if (pMsg->message == WM_MOUSEMOVE && (m_dwStyle & CBRS_FLYBY)) {
        CPoint point(pMsg->lParam);
        ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
        CRect rect;
        GetClientRect(&rect);
        SetStatusText(rect.PtInRect(point) ? OnToolHitTest(point, NULL) : -1);
    }
    // In context-help mode the frame takes the keys and clicks.
    CFrameWnd* pFrameWnd = GetTopLevelFrame();
    if (pFrameWnd != NULL && pFrameWnd->m_bHelpMode)
        return FALSE;
    // The frames' accelerators first (IsDialogMessage would eat their keys), then the dialog keys.
    for (CWnd* pOwner = GetOwner(); pOwner != NULL; pOwner = pOwner->GetParentFrame()) {
        if (pOwner->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return PreTranslateInput(pMsg);
}

LRESULT CControlBar::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    switch (nMsg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: {
        // What the bar's controls tell the bar goes on to its owner, unless the bar handles it.
        LRESULT lResult = 0;
        if (OnWndMsg(nMsg, wParam, lParam, &lResult))
            return lResult;
        CWnd* pOwner = GetOwner();
        return pOwner != NULL ? pOwner->SendMessage(nMsg, wParam, lParam) : 0;
    }
    }
    return CWnd::WindowProc(nMsg, wParam, lParam);
}
