// The status bar of a frame in the 2007 and 2010 looks (their shipped styles) as the frame loses and gains the
// activation by clicks: its band, which reaches into the frame's border, is drawn in the frame's state, active or
// inactive, and what the screen shows is what a full repaint draws.
#include "UIXFrameWnd.h"
#include "UIXStatusBar.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"

#include "canvas_testing.h"
// The look-switch test of this program defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal/minimal_content.h"
#include "pump_testing.h"
#include "queued_input_testing.h"

#include <gtest/gtest.h>

#include <afxpriv.h>

#include <memory>

namespace status_band2007_test {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
const COLORREF kCanvasColour = RGB(60, 60, 60);

// A frame with a pane docked above its status bar around a document: the pane paints just before the status bar
// does, into the buffer the bars share.
class CStatusFrame : public CUIXFrameWnd
{
public:
    CContentPane bottom;
    CUIXStatusBar status;
    CColourWnd document;

protected:
    void PostNcDestroy() override {}
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!status.Create(this) || !status.SetIndicators(kIndicators, _countof(kIndicators)) ||
            !bottom.Create(this, _T("Bottom"), 302, CBRS_BOTTOM, RGB(180, 220, 250), CSize(300, 100)))
            return -1;
        bottom.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&bottom);
        return document.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)) ? 0 : -1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CStatusFrame, CUIXFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The status bar's own painting into a canvas: where it leaves the canvas showing, it drew nothing.
std::unique_ptr<Canvas> PrintedBar(CUIXStatusBar& bar)
{
    CRect rect;
    bar.GetClientRect(rect);
    auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height(), kCanvasColour);
    bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas->dc.GetSafeHdc(), PRF_CLIENT);
    return canvas;
}

// A click of the left button at a screen point, waited on until the given window is the active one.
bool ClickToActivate(CPoint pt, CWnd& wnd)
{
    MoveMouseTo(pt);
    PressMouseButton(TRUE);
    PressMouseButton(FALSE);
    const bool bActive = PumpUntil([&] { return ::GetActiveWindow() == wnd.GetSafeHwnd(); }, 3000);
    Pump(50);
    return bActive;
}

} // namespace status_band2007_test

#undef MINIMAL_CONTENT_MAP_ELSEWHERE

TEST(StatusBand2007, AFrameLeftAndEnteredByClicksShowsItsStatusBarInItsStateAsARepaintDrawsIt)
{
    using namespace status_band2007_test;
    CStatusFrame frame;
    ASSERT_TRUE(frame.Create(NULL, _T("Status"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(20, 20, 420, 320)));
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    frame.UpdateWindow();
    // Another program's window beside the frame, which a click activates.
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)::GetStockObject(WHITE_BRUSH)), _T("Other"),
                               WS_POPUP | WS_VISIBLE, CRect(460, 20, 660, 220), NULL, 0));
    Pump();
    CRect rectDocument;
    frame.document.GetWindowRect(rectDocument);
    const CPoint ptFrame = rectDocument.CenterPoint(), ptOther(560, 120);

    const struct {
        const char* name;
        CRuntimeClass* look;
        int style2007, style2010;
    } looks[] = {
        {"2007 Blue", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Blue, -1},
        {"2007 Black", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Black, -1},
        {"2007 Aqua", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Aqua, -1},
        {"2007 Silver", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Silver, -1},
        {"2010 Blue", RUNTIME_CLASS(CUIXVisualManager2010), -1, CUIXVisualManager2010::VS2010_Blue},
        {"2010 Black", RUNTIME_CLASS(CUIXVisualManager2010), -1, CUIXVisualManager2010::VS2010_Black},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        if (look.style2007 >= 0)
            CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)look.style2007);
        if (look.style2010 >= 0)
            CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)look.style2010);
        CUIXVisualManager::SetManagerClass(look.look);
        Pump();
        ASSERT_TRUE(ClickToActivate(ptFrame, frame));
        const std::unique_ptr<Canvas> active = PrintedBar(frame.status);
        // Left for the other window, then entered again.
        for (const bool bActive : {false, true}) {
            SCOPED_TRACE(bActive ? "entered again" : "left");
            ASSERT_TRUE(bActive ? ClickToActivate(ptFrame, frame) : ClickToActivate(ptOther, other));
            const std::unique_ptr<Canvas> shown = WindowScreenPixels(frame);
            frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
            Pump();
            EXPECT_EQ(0, DifferentPixels(*shown, *WindowScreenPixels(frame)));
            // The band covers the bar, and shows the frame's state.
            const std::unique_ptr<Canvas> printed = PrintedBar(frame.status);
            EXPECT_EQ(0, printed->Count(kCanvasColour));
            EXPECT_EQ(bActive, DifferentPixels(*active, *printed) == 0);
        }
    }
    CUIXVisualManager::SetManagerClass(NULL);
    other.DestroyWindow();
    frame.DestroyWindow();
    Pump();
}
