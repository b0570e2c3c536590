// The drop-down toolbar button on real bars: a short click runs the current command, the open-delay timer opens
// the group beside the button, a release over the group chooses and runs a command, a release elsewhere or the
// application's deactivation closes it; the size, the arrow, the archive form, and a button taken away while it
// waits or while its group is open.
#include "UIXDropDownFrame.h"
#include "UIXDropDownToolBar.h"
#include "UIXDropDownToolbarButton.h"

#include "bars_testing.h"
#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"
#include "uilib_testing.h"

#include <algorithm>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace dropdown_test {

namespace {

const UINT kFirstCmd = 4800;
const UINT kTemplateId = 4890;

// A frame that handles the commands of its range: their buttons stay enabled wherever they show.
class CHandlingFrame : public CCommandsFrame
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (nID >= first && nID <= last) {
            if (nCode == (int)CN_UPDATE_COMMAND_UI)
                static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            return nCode == (int)CN_UPDATE_COMMAND_UI || nCode == CN_COMMAND;
        }
        return CCommandsFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

class DropDownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame.first = kFirstCmd;
        frame.last = kFirstCmd + 9;
        ASSERT_TRUE(frame.Create(NULL, _T("Drop-down"), WS_OVERLAPPEDWINDOW, CRect(100, 100, 700, 400)));
        ASSERT_TRUE(host.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
        ASSERT_TRUE(group.Create(&frame, WS_CHILD | CBRS_TOP, kTemplateId));
        group.OriginalResourceId = kTemplateId;
        // What loading its toolbar resource would give the template.
        group.SetLockedSizes(CSize(23, 22), CSize(16, 15));
        // The template's buttons show images, as a template loaded from its resource does.
        FillBar(group, "AB|C", kFirstCmd, 0);
        auto* pButton = new CUIXDropDownToolbarButton;
        pButton->DropDownBar = &group;
        pButton->Name = _T("Group");
        host.InsertButton(pButton);
        LayOut();
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.SetForegroundWindow();
        Pump();
    }
    void TearDown() override
    {
        CUIXToolBar::LargeIcons = FALSE;
        host.DestroyWindow();
        group.DestroyWindow();
        frame.DestroyWindow();
        Pump();
    }
    CUIXDropDownToolbarButton* Button() const
    {
        return DYNAMIC_DOWNCAST(CUIXDropDownToolbarButton, host.GetButton(0));
    }
    // Sizing the bar lays its buttons out.
    void LayOut()
    {
        const int cx = host.IsHorizontal() ? 400 : 40;
        const int cy = host.IsHorizontal() ? 40 : 300;
        host.SetWindowPos(NULL, 0, 0, cx + 1, cy, SWP_NOZORDER);
        host.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER);
        Pump();
    }
    CPoint Centre() const { return CRect(Button()->Rect).CenterPoint(); }
    void Press() { DispatchAsLoop(host.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Centre().x, Centre().y)); }
    // The delay runs out: the timer procedure as the system calls it.
    void RunOutDelay() { CUIXDropDownToolbarButton::TimerProc(host.m_hWnd, WM_TIMER, 1, 0); }
    // A mouse message to the open frame's bar at a point of its client area.
    void ToFrameBar(UINT message, WPARAM wParam, CPoint point)
    {
        DispatchAsLoop(Button()->Frame->ToolBar.m_hWnd, message, wParam, MAKELPARAM(point.x, point.y));
    }

    CommandImagesScope commandImages;
    CHandlingFrame frame;
    CUIXToolBar host;
    CUIXDropDownToolBar group;
};

} // namespace

TEST_F(DropDownTest, ShortClickRunsTheCurrentCommand)
{
    ASSERT_NE(nullptr, Button());
    // Measured once, a new button shows the group's first command.
    EXPECT_EQ(kFirstCmd, Button()->CommandId);
    Press();
    EXPECT_NE(0u, Button()->TimerId);
    EXPECT_EQ(Button(), CUIXDropDownToolbarButton::CurrentButton);
    DispatchAsLoop(host.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(Centre().x, Centre().y));
    Pump();
    EXPECT_EQ(std::vector<WPARAM>{kFirstCmd}, frame.commands);
    EXPECT_EQ(0u, Button()->TimerId);
    EXPECT_EQ(nullptr, CUIXDropDownToolbarButton::CurrentButton);
    EXPECT_EQ(nullptr, Button()->Frame);
}

TEST_F(DropDownTest, DelayOpensTheGroupBesideTheButton)
{
    struct Case
    {
        const char* name;
        DWORD alignment;
    };
    const Case cases[] = {{"below, on a horizontal bar", CBRS_ALIGN_TOP}, {"to the right, on a vertical bar", CBRS_ALIGN_LEFT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.SetBarStyle((host.GetBarStyle() & ~CBRS_ALIGN_ANY) | c.alignment);
        LayOut();
        Press();
        RunOutDelay();
        CUIXDropDownFrame* pFrame = Button()->Frame;
        ASSERT_NE(nullptr, pFrame);
        EXPECT_TRUE(pFrame->IsWindowVisible());
        EXPECT_EQ(0u, Button()->TimerId);
        // The template's own buttons, the separator included.
        EXPECT_EQ(4, pFrame->ToolBar.GetCount());
        EXPECT_EQ(group.GetButton(0), pFrame->ToolBar.GetButton(0));
        CRect rectButton = Button()->Rect;
        host.ClientToScreen(rectButton);
        CRect rectFrame;
        pFrame->GetWindowRect(rectFrame);
        if (c.alignment == CBRS_ALIGN_TOP)
            EXPECT_EQ(CPoint(rectButton.left - 1, rectButton.bottom), rectFrame.TopLeft());
        else
            EXPECT_EQ(CPoint(rectButton.right + 1, rectButton.top), rectFrame.TopLeft());
        // A release outside the group closes it without a command.
        ToFrameBar(WM_LBUTTONUP, 0, CPoint(-20, -20));
        Pump();
        EXPECT_EQ(nullptr, Button()->Frame);
        EXPECT_TRUE(frame.commands.empty());
    }
}

TEST_F(DropDownTest, ReleaseOverTheGroupChoosesItsCommand)
{
    Press();
    RunOutDelay();
    CUIXDropDownFrame* pFrame = Button()->Frame;
    ASSERT_NE(nullptr, pFrame);
    const HWND hFrame = pFrame->m_hWnd;
    const CPoint ptSecond = CRect(pFrame->ToolBar.GetButton(1)->Rect).CenterPoint();
    ToFrameBar(WM_MOUSEMOVE, MK_LBUTTON, ptSecond);
    EXPECT_TRUE(pFrame->ToolBar.GetButton(1)->Style & TBBS_PRESSED);
    ToFrameBar(WM_LBUTTONUP, 0, ptSecond);
    EXPECT_FALSE(::IsWindow(hFrame));
    Pump();
    EXPECT_EQ(std::vector<WPARAM>{kFirstCmd + 1}, frame.commands);
    EXPECT_EQ(kFirstCmd + 1, Button()->CommandId);
    EXPECT_EQ(1, Button()->SelectedImage);
    EXPECT_EQ(nullptr, Button()->Frame);
    EXPECT_FALSE(Button()->Style & TBBS_PRESSED);
    // The template keeps its buttons.
    EXPECT_EQ(4, group.GetCount());
}

TEST_F(DropDownTest, DeactivatingTheApplicationClosesTheGroup)
{
    Press();
    RunOutDelay();
    ASSERT_NE(nullptr, Button()->Frame);
    const HWND hFrame = Button()->Frame->m_hWnd;
    ::SendMessage(hFrame, WM_ACTIVATEAPP, FALSE, 0);
    Pump();
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_EQ(nullptr, Button()->Frame);
    EXPECT_TRUE(frame.commands.empty());
}

TEST_F(DropDownTest, ButtonTakenAwayLeavesNoTimerAndNoFrame)
{
    // Waiting for the delay.
    const CPoint ptButton = Centre();
    Press();
    ASSERT_EQ(Button(), CUIXDropDownToolbarButton::CurrentButton);
    host.RemoveButton(0);
    EXPECT_EQ(nullptr, CUIXDropDownToolbarButton::CurrentButton);
    EXPECT_FALSE(::KillTimer(host.m_hWnd, 1));
    RunOutDelay();
    DispatchAsLoop(host.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptButton.x, ptButton.y));
    Pump();
    EXPECT_TRUE(frame.commands.empty());

    // With the group open.
    auto* pButton = new CUIXDropDownToolbarButton;
    pButton->DropDownBar = &group;
    host.InsertButton(pButton);
    LayOut();
    Press();
    RunOutDelay();
    ASSERT_NE(nullptr, Button()->Frame);
    const HWND hFrame = Button()->Frame->m_hWnd;
    host.RemoveButton(0);
    EXPECT_FALSE(::IsWindow(hFrame));
    Pump();
    EXPECT_EQ(4, group.GetCount());
}

TEST_F(DropDownTest, WidthAndArrow)
{
    struct Case
    {
        const char* name;
        BOOL largeIcons;
        int extraWidth;
        int arrowWidth;
    };
    const Case cases[] = {{"small icons", FALSE, 4, 7}, {"large icons", TRUE, 9, 14}};
    TestColors colors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXToolBar::LargeIcons = c.largeIcons;
        CUIXDropDownToolbarButton button;
        button.DropDownBar = &group;
        CUIXToolbarButton plain;
        plain.ImageIndex = 0;
        plain.ShowImage = TRUE;
        CClientDC dc(&host);
        const CSize sizeDefault(23, 22);
        EXPECT_EQ(plain.OnCalculateSize(&dc, sizeDefault, TRUE).cx + c.extraWidth,
                  button.OnCalculateSize(&dc, sizeDefault, TRUE).cx);

        // The arrow alone (no template): a triangle in the bottom-right corner, as wide as the arrow base.
        CUIXDropDownToolbarButton bare;
        for (BOOL bDisabled : {FALSE, TRUE}) {
            bare.Style = bDisabled ? TBBS_DISABLED : 0;
            const COLORREF color = bDisabled ? TestColors::kBarShadow : TestColors::kBarText;
            Canvas canvas(40, 40);
            bare.OnDraw(&canvas.dc, CRect(0, 0, 40, 40), NULL, TRUE, FALSE, FALSE, FALSE, TRUE);
            int nLeft = 40;
            int nCount = 0;
            for (int y = 0; y < 40; y++)
                for (int x = 0; x < 40; x++)
                    if (canvas.At(x, y) == color) {
                        nLeft = std::min(nLeft, x);
                        nCount++;
                    }
            // The triangle's left point is at the arrow's width (plus one) from the right edge; its fill may leave
            // the very tip out.
            EXPECT_GT(nCount, c.arrowWidth);
            EXPECT_GE(nLeft, 40 - c.arrowWidth - 1);
            EXPECT_LE(nLeft, 40 - c.arrowWidth + 1);
        }
    }
}

TEST_F(DropDownTest, ArchiveFindsTheTemplateBarByResourceId)
{
    Button()->SetDefaultCommand(kFirstCmd + 2);
    EXPECT_EQ(2, Button()->SelectedImage);
    const std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { Button()->Serialize(ar); });

    CUIXDropDownToolbarButton loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(&group, loaded.DropDownBar);
    EXPECT_EQ(CString(_T("Group")), loaded.Name);
    EXPECT_EQ(kFirstCmd + 2, loaded.CommandId);
    EXPECT_EQ(2, loaded.SelectedImage);

    // No bar of that id: the button keeps no template and opens nothing.
    group.OriginalResourceId = kTemplateId + 1;
    CUIXDropDownToolbarButton orphan;
    LoadFromBytes(bytes, [&](CArchive& ar) { orphan.Serialize(ar); });
    EXPECT_EQ(nullptr, orphan.DropDownBar);
    EXPECT_FALSE(orphan.DropDownToolbar(&host));
}

} // namespace dropdown_test
