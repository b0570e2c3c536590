// A switch of look paints a frame with docking panes once, as it then stands: the frames' and the panes' frame
// changes and regions made during the switch paint nothing of their own, and what the switch leaves on the screen
// is what a full repaint in the new look draws.
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXVisualManager.h"
#include "UIXVisualManager2003.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"

#include "canvas_testing.h"
#include "minimal/minimal_content.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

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
    // Each switch leaves another look: a class of its own, a style of the same class, and back to the base.
    const struct {
        const char* name;
        CRuntimeClass* look;
        int style2007, style2010;
    } looks[] = {
        {"2003", RUNTIME_CLASS(CUIXVisualManager2003), -1, -1},
        {"2007 Blue", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Blue, -1},
        {"2007 Black", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Black, -1},
        {"2010 Black", RUNTIME_CLASS(CUIXVisualManager2010), -1, CUIXVisualManager2010::VS2010_Black},
        {"2010 Blue", RUNTIME_CLASS(CUIXVisualManager2010), -1, CUIXVisualManager2010::VS2010_Blue},
        {"Windows", RUNTIME_CLASS(CUIXVisualManager), -1, -1},
    };
    for (const auto& look : looks) {
        if (look.style2007 >= 0)
            CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)look.style2007);
        if (look.style2010 >= 0)
            CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)look.style2010);
        CUIXVisualManager::SetManagerClass(look.look);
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
