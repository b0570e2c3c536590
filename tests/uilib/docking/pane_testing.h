// Helpers of the pane, slider and container tests:
//   CTestPane     - a docking pane with a caption, a minimum size of its own and optional scrolling
//   PaneFixture   - a shown dock site 600 x 400 at (40, 40) and panes made in it
//   TabbedPair    - two panes docked as the tabs of one tabbed bar
//   InFrame       - a window's rectangle in the frame's client coordinates
//   RegistryPaneFixture - PaneFixture with a registry profile emptied before and after each test
#pragma once
#include "docking_testing.h"

#include "UIXBarContainer.h"
#include "UIXBarContainerManager.h"
#include "UIXDockingControlBar.h"
#include "UIXSlider.h"

#include <memory>

class CTestPane : public CUIXDockingControlBar
{
public:
    BOOL CreateIn(CWnd* pParent, UINT nID, CSize size, DWORD dwBarStyle = UIX_DEFAULT_PANE_STYLE,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT)
    {
        if (!CreateEx(0, _T("Pane"), pParent, CRect(CPoint(0, 0), size), FALSE, nID, dwStyle,
                      UIX_CBRS_REGULAR_TABS, dwBarStyle))
            return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        return TRUE;
    }
    void GetMinSize(CSize& size) const override { size = minimum; }
    BOOL CanScrollVert(BOOL bUp) const override { return bUp ? scrollUp : scrollDown; }
    BOOL CanScrollHorz(BOOL bLeft) const override { return bLeft ? scrollLeft : scrollRight; }
    void PostNcDestroy() override {}

    CSize minimum = CSize(20, 20);
    BOOL scrollUp = FALSE;
    BOOL scrollDown = FALSE;
    BOOL scrollLeft = FALSE;
    BOOL scrollRight = FALSE;
};

class PaneFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateDockSite(CSize(600, 400), CPoint(40, 40)));
        Pump();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        Pump();
        panes.clear();
    }
    CTestPane& NewPane(UINT nID, CSize size, DWORD dwBarStyle = UIX_DEFAULT_PANE_STYLE)
    {
        panes.emplace_back(new CTestPane);
        CTestPane& pane = *panes.back();
        EXPECT_TRUE(pane.CreateIn(&frame, nID, size, dwBarStyle));
        return pane;
    }
    // A pane docked at the frame's side in a new default slider.
    CTestPane& DockedPane(UINT nID, CSize size, DWORD dwAlignment = CBRS_ALIGN_LEFT)
    {
        CTestPane& pane = NewPane(nID, size);
        EXPECT_TRUE(pane.DockToFrameWindow(dwAlignment, NULL, 0, NULL, -1, FALSE));
        return pane;
    }
    // Two panes in one tabbed bar docked at the frame's side; the tabbed bar, NULL when it was not made.
    CUIXDockingControlBar* TabbedPair(UINT nFirstID, UINT nSecondID, CSize size, DWORD dwAlignment = CBRS_ALIGN_LEFT)
    {
        CTestPane& first = DockedPane(nFirstID, size, dwAlignment);
        CTestPane& second = NewPane(nSecondID, size);
        CUIXDockingControlBar* pTabbed = NULL;
        EXPECT_EQ(&second, second.AttachToTabWnd(&first, UIX_DOCKMETHOD_MOUSE, TRUE, pTabbed));
        return pTabbed;
    }
    CRect InFrame(CWnd* pWnd)
    {
        CRect rect;
        pWnd->GetWindowRect(rect);
        frame.ScreenToClient(rect);
        return rect;
    }
    CRect FrameToScreen(CRect rect)
    {
        frame.ClientToScreen(rect);
        return rect;
    }

    CDockTestFrame frame;
    std::vector<std::unique_ptr<CTestPane>> panes;
};

class RegistryPaneFixture : public PaneFixture
{
protected:
    explicit RegistryPaneFixture(LPCTSTR lpszProfile) : profile(lpszProfile) {}
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, profile);
        PaneFixture::SetUp();
    }
    void TearDown() override
    {
        PaneFixture::TearDown();
        ::RegDeleteTree(HKEY_CURRENT_USER, profile);
    }

    const LPCTSTR profile;
};
