// The bar root's style, floating state, dialog placement, window placement, painting and archive part.
#include "UIXBaseControlBar.h"

#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMemDC.h"
#include "UIXMiniFrameWnd.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

IMPLEMENT_DYNAMIC(CUIXBaseControlBar, CUIXWnd)

BEGIN_MESSAGE_MAP(CUIXBaseControlBar, CUIXWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXBaseControlBar::OnPrintClient)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CUIXBaseControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CUIXBaseControlBar::CUIXBaseControlBar()
    : barStyle(0), controlBarStyle(0), dialogControl(FALSE), dockingAlignment(0), recentVisible(TRUE), dockSite(NULL),
      dockManager(NULL), parentDockBar(NULL)
{
}

CUIXBaseControlBar::~CUIXBaseControlBar() = default;

BOOL CUIXBaseControlBar::CreateBar(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwBarStyle,
                                   DWORD dwControlBarStyle, LPCTSTR lpszClassPrefix)
{
    // Both styles are stored before the window is made, because OnCreate and other handlers
    // already run inside CWnd::Create and may read them.
    barStyle = dwBarStyle;
    controlBarStyle = dwControlBarStyle;
    CString strClass = g_uixGlobalData.RegisterWindowClass(lpszClassPrefix);
    return CWnd::Create(strClass, NULL, dwStyle, rect, pParentWnd, nID);
}

int CUIXBaseControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWnd* pParent = GetParent();
    // Decided once, from the parent at creation; a later SetParent, as in FloatBar, does not
    // change it.
    dialogControl = pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDialog));
    return 0;
}

void CUIXBaseControlBar::OnDestroy()
{
    // The dock manager must not lay out a bar whose window is gone.
    if (dockManager != NULL)
        dockManager->RemoveControlBar(this, FALSE, FALSE, FALSE, NULL);
    CUIXWnd::OnDestroy();
}

// With a deferral handle the move is only queued, and the caller must go on with the returned
// handle, which may differ from the one passed in; NULL then means failure. Without one the window
// moves at once and NULL is the normal answer. The rectangle is in the parent's client
// coordinates: (10, 20, 110, 50) puts the bar at 10, 20 with size 100 x 30.
HDWP CUIXBaseControlBar::MoveBar(CRect rect, BOOL bRepaint, HDWP hdwp)
{
    if (hdwp != NULL)
        return ::DeferWindowPos(hdwp, m_hWnd, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
    MoveWindow(rect, bRepaint);
    return NULL;
}

// Follows the same handle rule as MoveBar, but passes nFlags on untouched. A NULL pWndInsertAfter
// therefore means the top of the z-order unless the caller sets SWP_NOZORDER.
HDWP CUIXBaseControlBar::SetBarWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags,
                                         HDWP hdwp)
{
    if (hdwp != NULL)
        return ::DeferWindowPos(hdwp, m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
    SetWindowPos(pWndInsertAfter, x, y, cx, cy, nFlags);
    return NULL;
}

// The caller must select the returned font back before the DC goes away. The object wrapped around
// the bar's own handle is temporary and must not be kept.
CFont* CUIXBaseControlBar::SelectDefaultFont(CDC* pDC)
{
    if (font != NULL)
        return pDC->SelectObject(CFont::FromHandle(font));
    return pDC->SelectObject(&g_uixGlobalData.fontRegular);
}

void CUIXBaseControlBar::DoPaint(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClient);
}

void CUIXBaseControlBar::OnPaint()
{
    // Painting goes through memDC, which is declared after dc and so is destroyed before it, while
    // the paint DC is still valid.
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this);
    DoPaint(&memDC.GetDC());
}

// TRUE tells Windows the background is done, which avoids flicker. It also obliges DoPaint and its
// overrides to cover the whole client area.
BOOL CUIXBaseControlBar::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Draws straight into the caller's DC, without memDC, and only when the client area is asked for.
LRESULT CUIXBaseControlBar::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (lParam & PRF_CLIENT)
        DoPaint(CDC::FromHandle((HDC)wParam));
    return 0;
}

LRESULT CUIXBaseControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    // The idle pass reaches every descendant of the main window; hidden bars keep their state until shown.
    if ((GetStyle() & WS_VISIBLE) == 0)
        return 0;
    // The owner is preferred as the command target, and the parent frame stands in when the owner
    // is no frame. wParam says whether commands without a handler are to be disabled.
    CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, GetOwner());
    if (pTarget == NULL)
        pTarget = GetParentFrame();
    if (pTarget != NULL)
        OnUpdateCmdUI(pTarget, (BOOL)wParam);
    return 0;
}

BOOL CUIXBaseControlBar::CanFloat() const
{
    return (controlBarStyle & barCanFloat) != 0;
}

BOOL CUIXBaseControlBar::IsFloating() const
{
    return GetParentMiniFrame() != NULL;
}

// The exact opposite of IsFloating here: a bar with no mini frame above it counts as docked, even
// if it has no dock manager.
BOOL CUIXBaseControlBar::IsDocked() const
{
    return GetParentMiniFrame() == NULL;
}

CSize CUIXBaseControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
        GetWindowRect(rect);
    return rect.Size();
}

// A floating bar concerns only its mini frame, so the dock manager is asked only when there is
// none; with neither, nothing happens.
void CUIXBaseControlBar::AdjustLayout()
{
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->RecalcLayout();
    else if (dockManager != NULL)
        dockManager->AdjustDockingLayout();
}

void CUIXBaseControlBar::ShowBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (GetSafeHwnd() == NULL)
        return;
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    ShowWindow(bShow ? (bActivate ? SW_SHOW : SW_SHOWNOACTIVATE) : SW_HIDE);
    // A floating bar takes its mini frame along and stops here, as the docked layout does not
    // contain it. For a docked bar with bDelay set, the caller has to bring the layout up to date
    // later.
    if (pMiniFrame != NULL) {
        pMiniFrame->ShowWindow(bShow ? (bActivate ? SW_SHOW : SW_SHOWNOACTIVATE) : SW_HIDE);
        return;
    }
    if (!bDelay && dockManager != NULL)
        dockManager->AdjustDockingLayout();
}

// Makes the popup without WS_VISIBLE, so it stays hidden until FloatBar has put the bar in and
// sized it. NULL comes back when no parent frame is found or creation fails.
CUIXMiniFrameWnd* CUIXBaseControlBar::CreateMiniFrame(CRect rectFloat)
{
    CWnd* pParentFrame = FindParentFrameAcrossMiniFrames(this);
    if (pParentFrame == NULL)
        return NULL;
    CUIXMiniFrameWnd* pMiniFrame = new CUIXMiniFrameWnd;
    pMiniFrame->SetDockManager(dockManager);
    if (!pMiniFrame->CreateEx(0, NULL, WS_POPUP, rectFloat, pParentFrame)) {
        // A window that was made deletes its object with it; one that was not is deleted here.
        if (pMiniFrame->GetSafeHwnd() != NULL)
            pMiniFrame->DestroyWindow();
        else
            delete pMiniFrame;
        return NULL;
    }
    return pMiniFrame;
}

BOOL CUIXBaseControlBar::FloatBar(CRect rectFloat, int /*nDockMethod*/, BOOL bShow)
{
    if (!IsDocked() || !CanFloat() || (GetStyle() & WS_CHILD) == 0)
        return TRUE;
    CRect rectOld;
    GetWindowRect(rectOld);
    CWnd* pOldParent = GetParent();
    // Taken relative to the old parent before the bar moves away, because this is the area to
    // repaint once the bar has left.
    pOldParent->ScreenToClient(rectOld);

    CRect rectMargins(16, 16, 16, 16);
    g_uixGlobalUtils.AdjustRectToWorkArea(rectFloat, &rectMargins);
    CUIXMiniFrameWnd* pMiniFrame = CreateMiniFrame(rectFloat);
    // Up to this point the bar itself is unchanged, so a failure leaves it docked as it was.
    if (pMiniFrame == NULL)
        return FALSE;
    // The bar leaves the frame's layout and lies in the mini frame from now on.
    if (dockManager != NULL)
        dockManager->RemoveControlBar(this, FALSE, FALSE, FALSE, NULL);
    SetParent(pMiniFrame);
    pMiniFrame->AddControlBar(this);
    // After SetParent the position counts from the mini frame's client area, so 0, 0 is its top
    // left corner; the size is kept.
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    SetCurrentAlignment(CBRS_ALIGN_TOP);
    barStyle |= CBRS_FLOATING;
    // GetParentMiniFrame now finds the new parent, so this lays out the mini frame and not the
    // dock site.
    AdjustLayout();
    // Still a success: the bar lies in a mini frame that stays hidden and is not yet sized to it.
    if (!bShow)
        return TRUE;
    pMiniFrame->SizeToBarLayout();
    pMiniFrame->ShowWindow(SW_SHOWNA);
    pOldParent->RedrawWindow(rectOld, NULL,
                             RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW |
                                 RDW_FRAME);
    return TRUE;
}

// Climbs from the direct parent upwards and stops at the first mini frame, so a bar nested in
// other windows inside one is found to be floating too.
CUIXMiniFrameWnd* CUIXBaseControlBar::GetParentMiniFrame() const
{
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd))
            return pMiniFrame;
    }
    return NULL;
}

// Writes two 32-bit values, alignment first and then visibility, and reads them in the same order;
// changing either side alone breaks saved layouts.
void CUIXBaseControlBar::Serialize(CArchive& ar)
{
    CUIXWnd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)(barStyle & CBRS_ALIGN_ANY);
        // IsWindowVisible also looks at the ancestors, so a bar inside a hidden parent is stored
        // as 0, as is a bar without a window.
        ar << (int)(GetSafeHwnd() != NULL && IsWindowVisible());
        return;
    }
    DWORD dwAlignment = 0;
    int nVisible = 0;
    ar >> dwAlignment >> nVisible;
    barStyle |= dwAlignment & CBRS_ALIGN_ANY;
    // Only remembered; loading neither shows nor hides the window.
    recentVisible = nVisible != 0;
}
