/*
 * Supplies the real windows the docking tests work on and the checks for what closed bars leave
 * behind. A frame sized by its client area hosts bars that report a fixed wanted size and count
 * their moves, while a recording visual manager notes the clip of each background fill in a static
 * list. Mouse helpers either dispatch a message directly or go through the system's input. The
 * checks walk the windows of the current thread and compare container trees, floating frames and
 * the dock manager's lists with the bars still alive.
 */
#include "docking_testing.h"
#include "queued_input_testing.h"

#include "UIXBarContainer.h"
#include "UIXBarContainerManager.h"
#include "UIXGlobalData.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXRecentDockInfo.h"
#include "UIXSlider.h"

#include <map>

IMPLEMENT_DYNAMIC(CTestBar, CUIXControlBar)
IMPLEMENT_DYNAMIC(CDerivedTestBar, CTestBar)
IMPLEMENT_DYNCREATE(CRecordingLook, CUIXVisualManager)

BOOL CRecordingLook::lightImages = FALSE;
std::vector<CRect> CRecordingLook::fillClips;

BOOL CDockTestFrame::CreateWithClient(CSize sizeClient, BOOL bShow)
{
    if (!Create(NULL, _T("Docking"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)))
        return FALSE;
    CRect rectWindow, rectClient;
    GetWindowRect(rectWindow);
    GetClientRect(rectClient);
    // The first size only serves to measure the borders and caption: outer minus client is added
    // to the wanted client size. An outer width of 400 with a client of 384 and a wanted 700 gives
    // 716. Without SWP_NOMOVE the call also puts the frame at 0,0.
    SetWindowPos(NULL, 0, 0, rectWindow.Width() - rectClient.Width() + sizeClient.cx,
                 rectWindow.Height() - rectClient.Height() + sizeClient.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    if (bShow)
        ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

BOOL CDockTestFrame::CreateDockSite(CSize sizeClient, CPoint ptOrigin)
{
    if (!CreateWithClient(sizeClient))
        return FALSE;
    // Only moves the frame; the zero sizes are ignored because of SWP_NOSIZE, so the client size
    // set before stays.
    SetWindowPos(NULL, ptOrigin.x, ptOrigin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return EnableDocking(CBRS_ALIGN_ANY);
}

BEGIN_MESSAGE_MAP(CTestBar, CUIXControlBar)
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

BOOL CTestBar::CreateIn(CWnd* pParent, UINT nID, CSize size, int nMinLength, DWORD dwStyle)
{
    // Stored before the window exists, so that CalcFixedLayout already has the right size if it is
    // called during creation.
    wantedSize = size;
    minLength = nMinLength;
    SetBarStyle(CBRS_ALIGN_TOP);
    if (!CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar")), NULL, dwStyle,
                  CRect(CPoint(0, 0), size), pParent, nID, UIX_BARSTYLE_FLOAT))
        return FALSE;
    SetBarStyle(CBRS_ALIGN_TOP);
    EnableDocking(CBRS_ALIGN_ANY);
    return TRUE;
}

CSize CTestBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    // A vertical bar is the horizontal one turned: 200x24 becomes 24x200.
    return bHorz ? wantedSize : CSize(wantedSize.cy, wantedSize.cx);
}

void CTestBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    const UINT nID = (UINT)GetDlgCtrlID();
    // The colour comes from the control id, so bars can be told apart in window shots. Id 201
    // gives RGB(210, 230, 170). The remainders keep each channel between 51 and 249, so no id
    // overflows a byte.
    pDC->FillSolidRect(rect, RGB(80 + (nID * 70) % 170, 120 + (nID * 40) % 130, 200 - (nID * 30) % 150));
    pDC->Draw3dRect(rect, RGB(20, 20, 20), RGB(20, 20, 20));
}

void CTestBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    // Counts a change of position, of size or of both. Only when both flags are set did the window
    // stay as it was, for example when just its visibility or z-order changed.
    if ((lpwndpos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        moves++;
    CUIXControlBar::OnWindowPosChanged(lpwndpos);
}

void CRecordingLook::OnFillBarBackground(CDC* pDC, CUIXBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                         BOOL bNCArea)
{
    // Records the clip and then lets the base class paint, so the look on the screen is the
    // ordinary one.
    fillClips.push_back(rectClip);
    CUIXVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

// The recorder's state is static and outlives each scope, so it is reset here; fills left by an
// earlier test would otherwise satisfy a later one.
ScopedRecordingLook::ScopedRecordingLook()
{
    CRecordingLook::lightImages = FALSE;
    CRecordingLook::fillClips.clear();
    EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CRecordingLook)));
    CUIXVisualManager::GetInstance();
}

ScopedRecordingLook::~ScopedRecordingLook()
{
    CUIXVisualManager::SetManagerClass(NULL);
}

// Gives the control ids in list order. The cast is unchecked, so the list must hold windows only.
std::vector<UINT> BarOrder(const CObList& lstBars)
{
    std::vector<UINT> ids;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
        ids.push_back((UINT)((CWnd*)lstBars.GetNext(pos))->GetDlgCtrlID());
    return ids;
}

void MouseAt(HWND hWnd, UINT message, CPoint ptScreen, WPARAM wParam)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    // The window with the capture gets the message whatever hWnd says, as the system does during a
    // drag. The point is then converted for that window and may be negative; MAKELPARAM keeps the
    // low 16 bits, from which a handler reads the signed value back.
    HWND hTarget = ::GetCapture() != NULL ? ::GetCapture() : hWnd;
    CPoint pt = ptScreen;
    ::ScreenToClient(hTarget, &pt);
    DispatchAsLoop(hTarget, message, wParam, MAKELPARAM(pt.x, pt.y));
}

void RealMouse(DWORD dwFlags)
{
    SendMouseInput(dwFlags);
}

// The system queues a move or a button for the window under the cursor before SendInput returns, and the warp of
// the cursor brings no late move of its own: handling what the queue holds then is handling the input. No pause
// follows (a pause of 30 ms after each of them made a third of the longest docking entries' time).
void MoveTo(CPoint ptScreen)
{
    MoveMouseTo(ptScreen, 0);
}

void LeftButton(BOOL bDown)
{
    PressMouseButton(bDown, FALSE, 0);
}

namespace {

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam)
{
    ((std::vector<HWND>*)lParam)->push_back(hWnd);
    return TRUE;
}

// A top-level window and every window under it.
BOOL CALLBACK CollectWindowAndChildren(HWND hWnd, LPARAM lParam)
{
    // EnumThreadWindows gives only top-level windows, but EnumChildWindows goes down through all
    // levels by itself, so no recursion is needed here.
    CollectWindow(hWnd, lParam);
    ::EnumChildWindows(hWnd, CollectWindow, lParam);
    return TRUE;
}

} // namespace

// Hidden windows count too, since the enumeration does not look at visibility.
int ThreadWindowCount()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectWindowAndChildren, (LPARAM)&windows);
    return (int)windows.size();
}

// Works in three passes: collect the root of each container tree, count for each tree the
// remembered containers of live bars that lie in it, and compare. A tree whose total reference
// count is 3 while live bars account for 2 fails, as one reference belongs to no bar.
void ExpectNoReferenceOfAGoneBar(const char* step)
{
    SCOPED_TRACE(step);
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectWindowAndChildren, (LPARAM)&windows);
    std::vector<CUIXBarContainer*> roots;
    for (HWND hWnd : windows) {
        // Looks only at objects already attached to the handle. Windows without one give NULL,
        // which DYNAMIC_DOWNCAST passes on as NULL.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        CUIXBarContainerManager* pManager = NULL;
        if (CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pWnd))
            pManager = pSlider->IsDefault() ? pSlider->GetContainerManager() : NULL;
        else if (CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pWnd))
            pManager = &pMulti->GetContainerManager();
        if (pManager != NULL && pManager->GetRoot() != NULL)
            roots.push_back(pManager->GetRoot());
    }
    std::map<CUIXBarContainer*, int> held;
    for (HWND hWnd : windows) {
        CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, CWnd::FromHandlePermanent(hWnd));
        if (pBar == NULL)
            continue;
        CUIXRecentDockInfo& info = pBar->GetRecentDockInfo();
        // A bar can remember up to four containers, a plain and a tab one for each of the docked
        // and floating states, and each found in a tree counts as one reference.
        for (CUIXBarContainer* pNode : {info.dockedInfo.recentContainer, info.dockedInfo.recentTabContainer,
                                        info.floatingInfo.recentContainer, info.floatingInfo.recentTabContainer}) {
            for (CUIXBarContainer* pRoot : roots) {
                if (pNode != NULL && pRoot->FindSubContainer(pNode, CUIXBarContainer::BC_FIND_BY_CONTAINER) != NULL)
                    held[pRoot]++;
            }
        }
    }
    // A tree no bar refers to has no entry yet; held[pRoot] then makes one with 0, so any
    // reference left in it fails.
    for (CUIXBarContainer* pRoot : roots)
        EXPECT_LE(pRoot->GetTotalRefCount(), held[pRoot]) << "a tree keeps references no bar alive holds";
}

// Counts floating frames that list no pane and whose tree is missing or has no references. An
// empty frame whose tree is still referenced is left out.
int FloatingFramesKeptForNothing()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectWindowAndChildren, (LPARAM)&windows);
    int nKept = 0;
    for (HWND hWnd : windows) {
        CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, CWnd::FromHandlePermanent(hWnd));
        if (pMulti == NULL || !pMulti->GetContainerManager().GetBarList().IsEmpty())
            continue;
        CUIXBarContainer* pRoot = pMulti->GetContainerManager().GetRoot();
        nKept += pRoot == NULL || pRoot->GetTotalRefCount() == 0;
    }
    return nKept;
}

void ExpectNoGoneBarListed(CUIXDockManager& manager, const char* step)
{
    SCOPED_TRACE(step);
    // A listed object whose window went is no longer the window's object (the map forgets it as it goes).
    const auto alive = [](CObject* pObject) {
        CWnd* pWnd = (CWnd*)pObject;
        return pWnd != NULL && pWnd->m_hWnd != NULL && CWnd::FromHandlePermanent(pWnd->m_hWnd) == pWnd;
    };
    const CObList& lstBars = manager.GetBarList();
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;)
        EXPECT_TRUE(alive(lstBars.GetNext(pos))) << "the dock manager lists a bar that is gone";
    const CObList& lstFrames = manager.GetMiniFrameList();
    for (POSITION pos = lstFrames.GetHeadPosition(); pos != NULL;) {
        CObject* pFrame = lstFrames.GetNext(pos);
        // ASSERT rather than EXPECT, because the pane list of a frame that is gone must not be
        // read below.
        ASSERT_TRUE(alive(pFrame)) << "the dock manager lists a floating frame that is gone";
        CUIXMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CUIXMultiMiniFrameWnd, pFrame);
        if (pMulti == NULL)
            continue;
        const CObList& lstPanes = pMulti->GetContainerManager().GetBarList();
        for (POSITION posPane = lstPanes.GetHeadPosition(); posPane != NULL;)
            EXPECT_TRUE(alive(lstPanes.GetNext(posPane))) << "a floating frame lists a pane that is gone";
    }
}

void ExpectNothingLeftOfGoneBars(CUIXDockManager& manager, const char* step)
{
    ExpectNoGoneBarListed(manager, step);
    // The lists above must be right at once, but a frame may need further messages before it
    // closes, so this check pumps for up to two seconds until none is left.
    EXPECT_TRUE(PumpUntil([] { return FloatingFramesKeptForNothing() == 0; }, 2000))
        << step << ": " << FloatingFramesKeptForNothing() << " hidden floating frame(s) kept for no pane or group";
}
