// CBasePane: what every bar of an extended frame shares: its CBRS_* style, joining the frame's layout,
// flicker-free painting through the visual manager and the idle update of its commands.
#include "afxbasepane.h"
#include "afxframewndex.h"
#include "afxvisualmanager.h"
#include "afxpriv.h"
#include "visualdraw_.h"

// Ties a bar's window to the extended frame that is its parent. Creation keeps the bar's own style
// bits in m_dwStyle and passes the rest to the window; WM_CREATE then enters the pane in the
// frame's docking manager and WM_DESTROY takes it out, so the manager lists the pane while its
// window lives. Painting and printing meet in DoPaint. Idle updates end in OnUpdateCmdUI, which
// does nothing here.
IMPLEMENT_DYNAMIC(CBasePane, CWnd)

BEGIN_MESSAGE_MAP(CBasePane, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_PRINTCLIENT()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CBasePane::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CBasePane::CBasePane()
    : m_dwStyle(0), m_dwControlBarStyle(0), m_dwEnabledAlignment(0)
{
}

CBasePane::~CBasePane()
{
}

// Both styles are stored before the window is made, because OnCreate runs inside CWnd::CreateEx
// and hands the pane to the frame there.
BOOL CBasePane::CreateEx(DWORD dwStyleEx, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                         const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle,
                         CCreateContext* pContext)
{
    ASSERT(pParentWnd != NULL && ::IsWindow(pParentWnd->GetSafeHwnd()));
    // The CBRS_* bits overlap window style bits (CBRS_GRIPPER is WS_DLGFRAME): the window never gets them.
    m_dwStyle = dwStyle & CBRS_ALL;
    m_dwControlBarStyle = dwControlBarStyle;
    dwStyle = (dwStyle & ~CBRS_ALL) | WS_CLIPSIBLINGS;
    return CWnd::CreateEx(dwStyleEx, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CBasePane::PreCreateWindow(CREATESTRUCT& cs)
{
    // Only a caller that names no class gets this one. CS_DBLCLKS is needed for the pane to
    // receive double-click messages.
    if (cs.lpszClass == NULL) {
        // Registered once: the name AfxRegisterWndClass answers is only kept until its next call.
        static const CString strClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
        cs.lpszClass = strClass;
    }
    return CWnd::PreCreateWindow(cs);
}

int CBasePane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Under any other kind of parent the downcast gives NULL and the pane simply stays outside a
    // docking manager.
    if (CFrameWndEx* pFrame = DYNAMIC_DOWNCAST(CFrameWndEx, GetParent()))
        pFrame->AddPane(this);
    return 0;
}

void CBasePane::OnDestroy()
{
    // The manager holds plain pointers, so the pane has to leave its list before the object can go
    // away.
    if (CFrameWndEx* pFrame = DYNAMIC_DOWNCAST(CFrameWndEx, GetParent()))
        pFrame->RemovePaneFromDockManager(this);
    CWnd::OnDestroy();
}

// Replaces the whole style, alignment included, but only repaints: a changed side moves the pane
// at the next layout.
void CBasePane::SetPaneStyle(DWORD dwNewStyle)
{
    m_dwStyle = dwNewStyle;
    if (m_hWnd != NULL)
        Invalidate();
}

void CBasePane::SetPaneAlignment(DWORD dwAlignment)
{
    // Only the side changes: CBRS_ALIGN_TOP | CBRS_TOOLTIPS given CBRS_ALIGN_LEFT becomes
    // CBRS_ALIGN_LEFT | CBRS_TOOLTIPS.
    m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_ANY) | (dwAlignment & CBRS_ALIGN_ANY);
}

BOOL CBasePane::IsDocked() const
{
    CFrameWndEx* pFrame = DYNAMIC_DOWNCAST(CFrameWndEx, GetParent());
    return pFrame != NULL && pFrame->GetDockingManager()->IsPaneDocked(this);
}

CSize CBasePane::CalcFixedLayout(BOOL, BOOL)
{
    CRect rect;
    GetWindowRect(rect);
    return rect.Size();
}

void CBasePane::ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    // Must come before the layout, which skips panes that are not visible and would otherwise work
    // from the old state.
    ShowWindow(bShow ? (bActivate ? SW_SHOW : SW_SHOWNOACTIVATE) : SW_HIDE);
    CFrameWnd* pFrame = GetDockSiteFrameWnd();
    if (pFrame == NULL)
        return;
    if (bDelay)
        pFrame->DelayRecalcLayout();
    else
        pFrame->RecalcLayout();
}

CFrameWnd* CBasePane::GetDockSiteFrameWnd() const
{
    return GetParentFrame();
}

void CBasePane::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
}

void CBasePane::DoPaint(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CMFCVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClient);
}

void CBasePane::OnPaint()
{
    AfxPaintBuffered(this, [this](CDC* pDC) { DoPaint(pDC); });
}

BOOL CBasePane::OnEraseBkgnd(CDC*)
{
    return TRUE;   // DoPaint fills everything
}

LRESULT CBasePane::OnPrintClient(CDC* pDC, UINT)
{
    DoPaint(pDC);
    return 0;
}

LRESULT CBasePane::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!IsVisible())
        return 0;
    // The owner gets the commands if it is a frame; otherwise the nearest parent frame does.
    // wParam says whether items without a handler are disabled.
    CFrameWnd* pTarget = (CFrameWnd*)GetOwner();
    if (pTarget == NULL || !pTarget->IsFrameWnd())
        pTarget = GetParentFrame();
    if (pTarget != NULL)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

void CBasePane::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CFrameWndEx* pFrame = DYNAMIC_DOWNCAST(CFrameWndEx, GetDockSiteFrameWnd());
    if (point.x == -1 && point.y == -1) {
        // From the keyboard: the pane's corner.
        point = CPoint(0, 0);
        ClientToScreen(&point);
    }
    // The manager answers FALSE when pane menus are off, and only then does the default handling
    // follow.
    if (pFrame == NULL || !pFrame->GetDockingManager()->OnPaneContextMenu(point))
        CWnd::OnContextMenu(pWnd, point);
}
