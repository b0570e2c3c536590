// A docking pane whose client area a real list control fills, sized by the pane as the README's guide shows: the
// pane made shorter and taller by the slider of a pane below it (the list's vertical scroll bar comes and goes)
// and narrower by its own slider, each dragged with the mouse. After each step the list shows what a repaint of it shows, its header included.
#include "mouse_testing.h"
#include "pane_testing.h"

#include "canvas_testing.h"

#include <afxcmn.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace hosted_content_test {

namespace {

// A pane filled by a list in report view: two columns and more rows than a short pane shows.
class CListPane : public CUIXDockingControlBar
{
public:
    BOOL CreateIn(CWnd* pParent, UINT nID, CSize size)
    {
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | CBRS_LEFT;
        if (!CUIXDockingControlBar::Create(_T("List"), pParent, CRect(CPoint(0, 0), size), TRUE, nID, dwStyle))
            return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 0, 0), this, 1))
            return FALSE;
        list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 90);
        list.InsertColumn(1, _T("Rows"), LVCFMT_RIGHT, 60);
        for (int i = 0; i < 12; i++) {
            CString str;
            str.Format(_T("Table %d"), i + 1);
            list.InsertItem(i, str);
            str.Format(_T("%d"), (i + 1) * 1000);
            list.SetItemText(i, 1, str);
        }
        CRect rect;
        GetClientRect(rect);
        list.SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    void PostNcDestroy() override {}
    CListCtrl list;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CUIXDockingControlBar::OnSize(nType, cx, cy);
        if (list.GetSafeHwnd() != NULL)
            list.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListPane, CUIXDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class HostedListTest : public PaneFixture
{
protected:
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            LeftButton(FALSE);
        if (pane.GetSafeHwnd() != NULL)
            pane.DestroyWindow();
        PaneFixture::TearDown();
    }
    BOOL HasScrollBar() { return (pane.list.GetStyle() & WS_VSCROLL) != 0; }
    void ExpectPainted(const char* step)
    {
        SCOPED_TRACE(step);
        Pump();
        EXPECT_EQ(0, PixelsARepaintChanges(pane.list, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN))
            << "the list shows a stale picture";
    }

    CListPane pane;
};

} // namespace

TEST_F(HostedListTest, AListWhoseScrollBarComesOrGoesOrWhoseWidthChangesShowsItsHeaderWhole)
{
    // A pane along the bottom first, then the list's pane at the left above it.
    CTestPane& bottom = DockedPane(302, CSize(600, 80), CBRS_ALIGN_BOTTOM);
    ASSERT_TRUE(pane.CreateIn(&frame, 301, CSize(220, 300)));
    ASSERT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT, NULL, 0, NULL, -1, FALSE));
    frame.RecalcLayout();
    Pump();
    ASSERT_FALSE(HasScrollBar()) << "the list shows every row at first";
    ExpectPainted("first shown");

    // Each slider dragged by the mouse: the bottom pane's up and back (the list shorter, then taller), the list's
    // own to the left (the list narrower).
    const struct
    {
        const char* step;
        CUIXDockingControlBar* dragged;
        CPoint offset;
        BOOL scrollBar;
    } steps[] = {
        {"the list shorter: its scroll bar came", &bottom, CPoint(0, -150), TRUE},
        {"the list taller: its scroll bar went", &bottom, CPoint(0, 150), FALSE},
        {"the list narrower", &pane, CPoint(-40, 0), FALSE},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        CUIXSlider* pSlider = step.dragged->GetDefaultSlider();
        ASSERT_TRUE(pSlider != NULL);
        const CSize sizeBefore = InFrame(&pane.list).Size();
        CRect rectSlider;
        pSlider->GetWindowRect(rectSlider);
        const CPoint ptSlider = rectSlider.CenterPoint();
        MoveTo(ptSlider);
        LeftButton(TRUE);
        MoveTo(ptSlider + CPoint(step.offset.x / 2, step.offset.y / 2));
        MoveTo(ptSlider + step.offset);
        LeftButton(FALSE);
        ASSERT_TRUE(PumpUntil([&] { return InFrame(&pane.list).Size() != sizeBefore; }, 2000))
            << "the slider's drag left the list's size";
        EXPECT_EQ(step.scrollBar, HasScrollBar());
        ExpectPainted(step.step);
    }
}

} // namespace hosted_content_test
