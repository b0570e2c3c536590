// A switch of look paints a frame with docking panes once, as it then stands: the frames' and the panes' frame
// changes and regions made during the switch paint nothing of their own, and what the switch leaves on the screen
// is what a full repaint in the new look draws.
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"

#include "canvas_testing.h"
#include "minimal/minimal_content.h"
#include "minimal/minimal_looks.h"
#include "pump_testing.h"

#include <afxcmn.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace look_switch_paint_test {

// A frame as the guide's programs make it: a pane at the left and one at the bottom around a document.
class CPanesFrame : public CUIXFrameWnd
{
public:
    CContentPane left, bottom;
    CColourWnd document;

protected:
    void PostNcDestroy() override {}
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!left.Create(this, _T("Left"), 301, CBRS_LEFT, RGB(250, 230, 160)) ||
            !bottom.Create(this, _T("Bottom"), 302, CBRS_BOTTOM, RGB(180, 220, 250), CSize(300, 150)))
            return -1;
        for (CContentPane* pPane : {&left, &bottom}) {
            pPane->EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(pPane);
        }
        return document.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)) ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPanesFrame, CUIXFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A pane holding a planner, which lays itself out again at each size its pane gives it, above a tree and a report
// list of the system's controls side by side, which paint their frames and scroll bars when sized. The pane sets
// them in a margin in the Office 2007 and 2010 looks, none in the others: a new look sizes them all.
class CPlannerPane : public CUIXDockingControlBar
{
public:
    CUIXPlannerManagerCtrl planner;
    CTreeCtrl tree;
    CListCtrl list;

    BOOL Create(CWnd* pParent, UINT nID)
    {
        const DWORD dwStyle =
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | CBRS_FLOAT_MULTI | CBRS_RIGHT;
        if (!CUIXDockingControlBar::Create(_T("Planner"), pParent, CRect(0, 0, 300, 300), TRUE, nID, dwStyle) ||
            !planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, 1) ||
            !tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                         CRect(0, 0, 10, 10), this, 2) ||
            !list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 10, 10), this, 3))
            return FALSE;
        list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 80);
        for (int i = 0; i < 60; i++) {
            CString strItem;
            strItem.Format(_T("Item %d"), i);
            tree.InsertItem(strItem);
            list.InsertItem(i, strItem);
        }
        PlaceControls();
        return TRUE;
    }

protected:
    void PlaceControls()
    {
        CRect rect;
        GetClientRect(rect);
        if (CUIXVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CUIXVisualManager2007)))
            rect.DeflateRect(4, 4);
        const int nMiddle = rect.top + rect.Height() / 2, nCentre = rect.left + rect.Width() / 2;
        const UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (planner.GetSafeHwnd() != NULL)
            planner.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), nMiddle - rect.top, nFlags);
        if (tree.GetSafeHwnd() != NULL)
            tree.SetWindowPos(NULL, rect.left, nMiddle, nCentre - rect.left, rect.bottom - nMiddle, nFlags);
        if (list.GetSafeHwnd() != NULL)
            list.SetWindowPos(NULL, nCentre, nMiddle, rect.right - nCentre, rect.bottom - nMiddle, nFlags);
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CUIXDockingControlBar::OnSize(nType, cx, cy);
        PlaceControls();
    }
    afx_msg LRESULT OnLookChanged(WPARAM wParam, LPARAM lParam)
    {
        const LRESULT lResult = CUIXDockingControlBar::OnChangeVisualManager(wParam, lParam);
        PlaceControls();
        return lResult;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlannerPane, CUIXDockingControlBar)
    ON_WM_SIZE()
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CPlannerPane::OnLookChanged)
END_MESSAGE_MAP()

// The frame above with a planner's pane at the right.
class CPlannerFrame : public CPanesFrame
{
public:
    CPlannerPane right;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CPanesFrame::OnCreate(lpCreateStruct) == -1 || !right.Create(this, 303))
            return -1;
        right.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&right);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlannerFrame, CPanesFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The WM_PAINT, WM_NCPAINT and WM_ERASEBKGND messages each window of the thread is sent while the counter lives.
class PaintCounter
{
public:
    PaintCounter()
    {
        current = this;
        hook = ::SetWindowsHookEx(WH_CALLWNDPROC, &PaintCounter::Hook, NULL, ::GetCurrentThreadId());
    }
    ~PaintCounter()
    {
        ::UnhookWindowsHookEx(hook);
        current = NULL;
    }
    std::map<HWND, int> paints, ncPaints, erases;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && current != NULL) {
            if (pMessage->message == WM_PAINT)
                current->paints[pMessage->hwnd]++;
            else if (pMessage->message == WM_NCPAINT)
                current->ncPaints[pMessage->hwnd]++;
            else if (pMessage->message == WM_ERASEBKGND)
                current->erases[pMessage->hwnd]++;
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static PaintCounter* current;
    HHOOK hook;
};
PaintCounter* PaintCounter::current = NULL;

} // namespace look_switch_paint_test

TEST(LookSwitchPaint, TheSwitchLeavesTheFrameAsAFullRepaintDrawsIt)
{
    using namespace look_switch_paint_test;
    CPanesFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Looks"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(20, 20, 820, 620)));
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    frame.RecalcLayout();
    frame.UpdateWindow();
    Pump();
    // Each switch leaves another look: a class of its own, a style of the same class, and back to the base
    // (2003, 2007 Blue, 2007 Black, 2010 Black, 2010 Blue, Windows).
    for (const int nLook : {2, 3, 4, 9, 7, 0}) {
        const Look& look = kLooks[nLook];
        SetLookStyle(look);
        CUIXVisualManager::SetManagerClass(look.managerClass);
        Pump();
        const std::unique_ptr<Canvas> switched = WindowScreenPixels(frame);
        frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        Pump();
        EXPECT_EQ(0, DifferentPixels(*switched, *WindowScreenPixels(frame))) << look.name;
    }
    CUIXVisualManager::SetManagerClass(NULL);
    frame.DestroyWindow();
    Pump();
}

// A switch of look in which a pane sizes what it holds (a planner, which lays itself out at each size, and a tree
// and a list, which paint their frames and backgrounds when sized while shown) paints nothing then: every window is
// painted once, whole, after the layout, its frame and background with it.
TEST(LookSwitchPaint, TheSwitchPaintsEachWindowOnceThoughThePanesChangeSize)
{
    using namespace look_switch_paint_test;
    CPlannerFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Looks"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(20, 20, 820, 620)));
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    frame.RecalcLayout();
    frame.UpdateWindow();
    Pump();
    // 2007 Blue, Windows, 2010 Black, 2003.
    for (const int nLook : {3, 0, 9, 2}) {
        const Look& look = kLooks[nLook];
        SetLookStyle(look);
        CRect rectsBefore[3];
        CWnd* const sized[3] = {&frame.right.planner, &frame.right.tree, &frame.right.list};
        for (int i = 0; i < 3; i++)
            sized[i]->GetWindowRect(rectsBefore[i]);
        PaintCounter counter;
        CUIXVisualManager::SetManagerClass(look.managerClass);
        for (int i = 0; i < 3; i++) {
            CRect rectAfter;
            sized[i]->GetWindowRect(rectAfter);
            // The pane gives its controls another margin in the new look: they were sized.
            EXPECT_NE(rectsBefore[i].Size(), rectAfter.Size()) << look.name << ": control " << i;
            EXPECT_EQ(1, counter.paints[sized[i]->GetSafeHwnd()]) << look.name << ": control " << i;
        }
        const struct
        {
            const char* what;
            const std::map<HWND, int>& counts;
        } kinds[] = {{"WM_PAINT", counter.paints}, {"WM_NCPAINT", counter.ncPaints}, {"WM_ERASEBKGND", counter.erases}};
        for (const auto& kind : kinds) {
            for (const auto& painted : kind.counts) {
                TCHAR szClass[64] = {};
                ::GetClassName(painted.first, szClass, _countof(szClass));
                EXPECT_LE(painted.second, 1)
                    << look.name << ": " << kind.what << " to " << CStringA(szClass).GetString();
            }
        }
        Pump();
    }
    CUIXVisualManager::SetManagerClass(NULL);
    frame.DestroyWindow();
    Pump();
}
