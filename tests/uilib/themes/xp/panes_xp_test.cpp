// The XP look of the tasks pane, the desktop popup window, the planner's today caption and time-bar line, the
// calendar's selection colour and the caption (message) bar, drawn into 32-bit DIB sections.
#include "UIXButton.h"
#include "UIXCalendarColors.h"
#include "UIXCaptionBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManagerXP.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace panes_xp_test {

namespace {

const COLORREF kHot = RGB(180, 200, 230);
const COLORREF kPressed = RGB(120, 140, 170);
const COLORREF kItemBorder = RGB(10, 40, 120);
const COLORREF kMenuLight = RGB(250, 248, 240);
const COLORREF kMenuBorder = RGB(90, 90, 90);
const COLORREF kHotText = RGB(0, 0, 200);
const COLORREF kSeparator = RGB(150, 151, 152);

void ResetSolidBrush(CBrush& brush, COLORREF clr)
{
    brush.DeleteObject();
    brush.CreateSolidBrush(clr);
}

// The rows of the rectangle that hold a pixel other than the background.
std::vector<int> InkRows(const Canvas& canvas, const CRect& rect, COLORREF clrBack)
{
    std::vector<int> rows;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvas.At(x, y) != clrBack) {
                rows.push_back(y);
                break;
            }
    return rows;
}

} // namespace

class PanesXP : public FullColorTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManagerXP)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManagerXP, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        vm->m_clrHighlight = kHot;
        ResetSolidBrush(vm->m_brHighlight, kHot);
        vm->m_clrHighlightDn = kPressed;
        vm->m_clrMenuItemBorder = kItemBorder;
        vm->m_clrMenuLight = kMenuLight;
        ResetSolidBrush(vm->m_brMenuLight, kMenuLight);
        vm->m_clrMenuBorder = kMenuBorder;
        vm->m_clrTaskPaneHotText = kHotText;
        vm->m_clrPressedButtonBorder = (COLORREF)-1;
        ResetPen(vm->m_penSeparator, kSeparator);
    }
    void TearDown() override { CUIXVisualManager::SetManagerClass(NULL); }

    CUIXVisualManagerXP* vm = NULL;
};

// The collapse button sits in the caption's bottom-right corner, framed in the highlight pen on the hot fill when
// the group is hot; a group without a name has none.
TEST_F(PanesXP, GroupCaptionCollapseButton)
{
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    const struct {
        const char* what;
        LPCTSTR name;
        BOOL hot;
        bool button, framed;
    } cases[] = {
        {"hot", _T("Group"), TRUE, true, true},
        {"idle", _T("Group"), FALSE, true, false},
        {"no name", _T(""), TRUE, false, false},
    };
    for (const auto& c : cases) {
        CUIXTasksPaneGroup group(NULL, c.name);
        group.captionRect = CRect(0, 0, 120, 24);
        Canvas canvas(120, 24, kCanvas);
        vm->OnDrawTasksGroupCaption(&canvas.dc, &group, c.hot, FALSE, TRUE);
        const CRect rectButton(120 - sizeGlyph.cx, 24 - sizeGlyph.cy, 120, 24);
        EXPECT_EQ(c.framed, canvas.At(rectButton.left, rectButton.top) == g_uixGlobalData.colorHighlight) << c.what;
        EXPECT_EQ(c.framed, AnyPixel(canvas, rectButton, kHot)) << c.what;
        EXPECT_EQ(c.button, InkRows(canvas, rectButton, kCanvas).size() > 0) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(119 - sizeGlyph.cx, 2)) << c.what << ": the caption itself is not filled";
    }
}

// A tool-box group: the band in the bar shadow one pixel in at the sides and above the bottom row, its expand box
// 6 pixels in (filled with the bar face), and no collapse button at the right.
TEST_F(PanesXP, ToolBoxGroupCaption)
{
    CUIXToolBoxEx toolBox;
    CUIXTasksPanePage page(_T("Page"), &toolBox);
    CUIXTasksPaneGroup group(&page, _T(""));
    group.captionRect = CRect(0, 0, 100, 20);
    Canvas canvas(100, 20, kCanvas);
    vm->OnDrawTasksGroupCaption(&canvas.dc, &group, TRUE, FALSE, TRUE);
    const COLORREF clrBand = g_uixGlobalData.colorBarShadow;
    EXPECT_EQ(kCanvas, canvas.At(0, 10));
    EXPECT_EQ(kCanvas, canvas.At(99, 10));
    EXPECT_EQ(kCanvas, canvas.At(50, 19));
    EXPECT_EQ(clrBand, canvas.At(90, 10)) << "no collapse button at the right";
    EXPECT_EQ(clrBand, canvas.At(6, 10));
    EXPECT_NE(clrBand, canvas.At(7, 9)) << "the box starts 6 pixels into the band";
    EXPECT_TRUE(AnyPixel(canvas, CRect(8, 6, 15, 13), g_uixGlobalData.colorBarFace));
}

// Tasks: a separator is one line in the bar shadow; a hot task's text takes the look's hot colour; line breaks are
// dropped unless the pane wraps that kind of task.
TEST_F(PanesXP, Tasks)
{
    CUIXTasksPaneGroup group(NULL, _T("G"));
    {
        CUIXTasksPaneTask task(&group, _T(""), -1, 0);
        task.isSeparator = TRUE;
        task.rect = CRect(0, 0, 60, 10);
        Canvas canvas(60, 10, kCanvas);
        vm->OnDrawTask(&canvas.dc, &task, NULL, FALSE, FALSE);
        EXPECT_EQ(g_uixGlobalData.colorBarShadow, canvas.At(0, 5));
        EXPECT_EQ(g_uixGlobalData.colorBarShadow, canvas.At(59, 5));
        EXPECT_EQ(kCanvas, canvas.At(30, 4));
        EXPECT_EQ(kCanvas, canvas.At(30, 6));
    }
    {
        CUIXTasksPaneTask task(&group, _T("Open the file"), -1, 100);
        task.rect = CRect(0, 0, 150, 20);
        Canvas canvas(150, 20, kCanvas);
        vm->OnDrawTask(&canvas.dc, &task, NULL, TRUE, FALSE);
        EXPECT_TRUE(AnyPixel(canvas, task.rect, kHotText));
    }
    const struct {
        const char* what;
        BOOL wrapTasks;
        bool twoLines;
    } cases[] = {{"flattened", FALSE, false}, {"wrapped", TRUE, true}};
    for (const auto& c : cases) {
        CUIXTasksPane pane;
        pane.wrapTasks = c.wrapTasks;
        CUIXTasksPanePage page(_T("Page"), &pane);
        CUIXTasksPaneGroup paneGroup(&page, _T("G"));
        CUIXTasksPaneTask task(&paneGroup, _T("Wg\r\nWg"), -1, 100);
        task.rect = CRect(0, 0, 150, 80);
        Canvas canvas(150, 80, kCanvas);
        vm->OnDrawTask(&canvas.dc, &task, NULL, FALSE, FALSE);
        const std::vector<int> rows = InkRows(canvas, task.rect, kCanvas);
        ASSERT_FALSE(rows.empty()) << c.what;
        TEXTMETRIC tm = {};
        {
            CFont* pOld = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
            canvas.dc.GetTextMetrics(&tm);
            canvas.dc.SelectObject(pOld);
        }
        const int nSpan = rows.back() - rows.front() + 1;
        EXPECT_EQ(c.twoLines, nSpan > tm.tmHeight) << c.what << ": ink over " << nSpan << " rows";
        if (!c.twoLines) {
            EXPECT_GT(rows.front(), 20) << c.what << ": one line, centred";
        }
    }
}

// Scroll buttons: the window colour over the button and its extension; a hot button is filled and framed.
TEST_F(PanesXP, ScrollButton)
{
    for (BOOL bHot : {FALSE, TRUE}) {
        Canvas canvas(40, 30, kCanvas);
        const CRect rect(0, 10, 40, 30);
        vm->OnDrawTasksPaneScrollButton(&canvas.dc, rect, 4, 7, bHot);
        EXPECT_EQ(kCanvas, canvas.At(5, 5)) << bHot;
        EXPECT_EQ(g_uixGlobalData.colorWindow, canvas.At(5, 6)) << bHot;
        EXPECT_EQ(bHot ? kItemBorder : g_uixGlobalData.colorWindow, canvas.At(0, 20)) << bHot;
        EXPECT_EQ(bHot ? kHot : g_uixGlobalData.colorWindow, canvas.At(3, 12)) << bHot;
    }
}

// The popup window: light client, the menu border with a light ring inside; at 8 bits per pixel the base look,
// except the rounded border, which keeps the XP colours.
TEST_F(PanesXP, PopupWindowParts)
{
    for (int nBits : {32, 8}) {
        ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, nBits);
        Canvas drawn(40, 40, kCanvas), based(40, 40, kCanvas);
        vm->OnFillPopupWindowClient(&drawn.dc, CRect(0, 0, 40, 20));
        vm->OnDrawPopupWindowBorder(&drawn.dc, CRect(0, 20, 40, 40));
        vm->CUIXVisualManager::OnFillPopupWindowClient(&based.dc, CRect(0, 0, 40, 20));
        vm->CUIXVisualManager::OnDrawPopupWindowBorder(&based.dc, CRect(0, 20, 40, 40));
        if (nBits == 32) {
            EXPECT_EQ(kMenuLight, drawn.At(20, 10));
            EXPECT_EQ(kMenuBorder, drawn.At(0, 30));
            EXPECT_EQ(kMenuLight, drawn.At(1, 30));
            EXPECT_EQ(kMenuLight, drawn.At(20, 38));
            EXPECT_EQ(kMenuBorder, drawn.At(20, 39));
        } else {
            for (const CPoint& pt : {CPoint(20, 10), CPoint(0, 30), CPoint(1, 30), CPoint(20, 39)})
                EXPECT_EQ(based.At(pt.x, pt.y), drawn.At(pt.x, pt.y)) << pt.x << ", " << pt.y;
        }
        Canvas round(40, 40, kCanvas);
        vm->OnDrawPopupWindowRoundBorder(&round.dc, CRect(0, 0, 40, 40), NULL, 6);
        EXPECT_EQ(kMenuBorder, round.At(20, 0)) << nBits;
        EXPECT_EQ(kMenuLight, round.At(20, 1)) << nBits;
        EXPECT_EQ(kCanvas, round.At(0, 0)) << nBits << ": rounded corner";
        EXPECT_EQ(kCanvas, round.At(20, 20)) << nBits << ": hollow";
    }
}

// Popup caption buttons by state: pressed and hot in the pressed colour, either alone in the hot colour, both framed
// in the item border; an idle button gets no frame.
TEST_F(PanesXP, PopupWindowButtons)
{
    const struct {
        BOOL pushed, hot;
        COLORREF fill;
        bool framed;
    } cases[] = {{TRUE, TRUE, kPressed, true}, {TRUE, FALSE, kHot, true}, {FALSE, TRUE, kHot, true}};
    for (const auto& c : cases) {
        CUIXButton button;
        button.pushed = c.pushed;
        button.hot = c.hot;
        Canvas canvas(30, 20, kCanvas);
        vm->OnErasePopupWindowButton(&canvas.dc, CRect(0, 0, 30, 20), &button);
        vm->OnDrawPopupWindowButtonBorder(&canvas.dc, CRect(0, 0, 30, 20), &button);
        EXPECT_EQ(c.fill, canvas.At(15, 10)) << c.pushed << c.hot;
        EXPECT_EQ(kItemBorder, canvas.At(0, 0)) << c.pushed << c.hot;
        EXPECT_EQ(kItemBorder, canvas.At(29, 19)) << c.pushed << c.hot;
    }
    CUIXButton idle;
    Canvas canvas(30, 20, kCanvas);
    vm->OnDrawPopupWindowButtonBorder(&canvas.dc, CRect(0, 0, 30, 20), &idle);
    EXPECT_EQ(kCanvas, canvas.At(0, 0));
}

// Today's planner caption: one pixel in, the hot fill with a bottom line in the item border, the button text
// colour; other days keep the base caption. The time-bar line: the hot fill over the separator line.
TEST_F(PanesXP, PlannerCaptionAndTimeBarLine)
{
    {
        Canvas canvas(60, 20, kCanvas);
        EXPECT_EQ(g_uixGlobalData.colorButtonText,
                  vm->OnDrawPlannerDayCaption(&canvas.dc, NULL, CRect(0, 0, 60, 20), TRUE, FALSE, FALSE, TRUE));
        EXPECT_EQ(kCanvas, canvas.At(0, 10));
        EXPECT_EQ(kCanvas, canvas.At(30, 0));
        EXPECT_EQ(kHot, canvas.At(30, 10));
        EXPECT_EQ(kItemBorder, canvas.At(30, 18));
        EXPECT_EQ(kCanvas, canvas.At(30, 19));
    }
    {
        Canvas drawn(60, 20, kCanvas), based(60, 20, kCanvas);
        const COLORREF clr = vm->OnDrawPlannerDayCaption(&drawn.dc, NULL, CRect(0, 0, 60, 20), FALSE, TRUE, FALSE, TRUE);
        EXPECT_EQ(vm->CUIXVisualManager::OnDrawPlannerDayCaption(&based.dc, NULL, CRect(0, 0, 60, 20), FALSE, TRUE,
                                                                 FALSE, TRUE),
                  clr);
        for (int y = 0; y < 20; y += 3)
            EXPECT_EQ(based.At(30, y), drawn.At(30, y)) << y;
    }
    Canvas canvas(60, 10, kCanvas);
    vm->OnDrawPlannerTimeBarLine(&canvas.dc, NULL, CRect(0, 0, 60, 10));
    EXPECT_EQ(kHot, canvas.At(30, 5));
    EXPECT_EQ(kSeparator, canvas.At(30, 9));
}

// The calendar's selection takes the hot colour, except at 8 bits per pixel.
TEST_F(PanesXP, CalendarSelection)
{
    UIX_CALENDAR_COLORS colors = {};
    vm->GetCalendarColors(NULL, colors);
    EXPECT_EQ(kHot, colors.clrSelected);
    ScopedValue<int> depth(g_uixGlobalData.bitsPerPixel, 8);
    UIX_CALENDAR_COLORS based = {};
    vm->CUIXVisualManager::GetCalendarColors(NULL, based);
    vm->GetCalendarColors(NULL, colors);
    EXPECT_EQ(based.clrSelected, colors.clrSelected);
}

class PanesXPCaptionBar : public PanesXP
{
protected:
    void SetUp() override
    {
        PanesXP::SetUp();
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Bars"), WS_POPUP, CRect(100, 100, 420, 300), NULL, 0));
        ASSERT_TRUE(bar.Create(WS_CHILD, &host, 102, 30, TRUE));
        bar.MoveWindow(0, 0, 300, 30);
        bar.RecalcLayout();
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        host.DestroyWindow();
        PanesXP::TearDown();
    }

    CWnd host;
    CUIXCaptionBar bar;
};

// The message band: the info colour framed in the bar shadow, or the bar's own colour framed at 80 per cent.
TEST_F(PanesXPCaptionBar, Background)
{
    const CRect rect(0, 0, 50, 20);
    {
        Canvas canvas(50, 20, kCanvas);
        vm->OnFillCaptionBarBackground(&canvas.dc, &bar, rect);
        EXPECT_EQ(::GetSysColor(COLOR_INFOBK), canvas.At(25, 10));
        EXPECT_EQ(g_uixGlobalData.colorBarShadow, canvas.At(0, 10));
        EXPECT_EQ(g_uixGlobalData.colorBarShadow, canvas.At(49, 19));
    }
    bar.SetBackgroundColor(RGB(100, 100, 100));
    Canvas canvas(50, 20, kCanvas);
    vm->OnFillCaptionBarBackground(&canvas.dc, &bar, rect);
    EXPECT_EQ(RGB(100, 100, 100), canvas.At(25, 10));
    EXPECT_EQ(RGB(80, 80, 80), canvas.At(0, 0));
    EXPECT_EQ(RGB(80, 80, 80), canvas.At(49, 19));
}

// Message-bar buttons by state, the close button (the bar's system button) told apart by its rectangle.
TEST_F(PanesXPCaptionBar, MessageBarButtons)
{
    const CRect rectClose = bar.GetCloseButtonRect();
    ASSERT_FALSE(rectClose.IsRectEmpty());
    const CRect rectButton(2, 2, 42, 22);
    const COLORREF kUnset = (COLORREF)-1;
    const COLORREF kPressedBorder = RGB(200, 0, 0);
    const COLORREF kNone = kCanvas;
    const struct {
        const char* what;
        BOOL system, pressed, hot, disabled;
        COLORREF highlight, pressedBorder;
        COLORREF text, fill, frame;
    } cases[] = {
        {"disabled", FALSE, FALSE, FALSE, TRUE, kHot, kUnset, kUnset, kNone, g_uixGlobalData.colorBarDarkShadow},
        {"idle", FALSE, FALSE, FALSE, FALSE, kHot, kUnset, g_uixGlobalData.colorBarText, kMenuLight,
         g_uixGlobalData.colorBarDarkShadow},
        {"hot on a light colour", FALSE, FALSE, TRUE, FALSE, kHot, kUnset, RGB(0, 0, 0), kHot, kItemBorder},
        {"hot on a dark colour", FALSE, FALSE, TRUE, FALSE, RGB(180, 100, 230), kUnset, RGB(255, 255, 255),
         RGB(180, 100, 230), kItemBorder},
        {"idle close button", TRUE, FALSE, FALSE, FALSE, kHot, kUnset, g_uixGlobalData.colorBarText, kNone, kNone},
        {"pressed close button", TRUE, TRUE, TRUE, FALSE, kHot, kPressedBorder, RGB(0, 0, 0), kHot, kPressedBorder},
        {"pressed close button, no pressed border", TRUE, TRUE, TRUE, FALSE, kHot, kUnset, RGB(0, 0, 0), kHot,
         kItemBorder},
        {"pressed other button", FALSE, TRUE, TRUE, FALSE, kHot, kPressedBorder, RGB(0, 0, 0), kHot, kItemBorder},
    };
    for (const auto& c : cases) {
        vm->m_clrHighlight = c.highlight;
        ResetSolidBrush(vm->m_brHighlight, c.highlight);
        vm->m_clrPressedButtonBorder = c.pressedBorder;
        const CRect rect = c.system ? rectClose : rectButton;
        Canvas canvas(rect.right + 2, rect.bottom + 2, kCanvas);
        EXPECT_EQ(c.text, vm->OnFillCaptionBarButton(&canvas.dc, &bar, rect, c.pressed, c.hot, c.disabled)) << c.what;
        vm->OnDrawCaptionBarButtonFrame(&canvas.dc, &bar, rect, c.pressed, c.hot);
        EXPECT_EQ(c.fill, canvas.At(rect.CenterPoint().x, rect.CenterPoint().y)) << c.what;
        EXPECT_EQ(c.frame, canvas.At(rect.left, rect.top)) << c.what;
        EXPECT_EQ(c.frame, canvas.At(rect.right - 1, rect.bottom - 1)) << c.what;
    }
}

// A real message bar painted by itself: its button idle, then hot after the mouse moves over it (a real mouse
// message), then disabled; the close button keeps the band's colour around its glyph.
TEST_F(PanesXPCaptionBar, RealMessageBarButton)
{
    bar.SetButton(_T("Install"), 1234);
    bar.RecalcLayout();
    host.ShowWindow(SW_SHOWNOACTIVATE);
    bar.ShowWindow(SW_SHOWNOACTIVATE);
    const CRect rectButton = bar.GetButtonRect();
    ASSERT_FALSE(rectButton.IsRectEmpty());
    CRect rectClient;
    bar.GetClientRect(rectClient);
    auto print = [&](Canvas& canvas) {
        bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND);
    };
    const CPoint ptInside(rectButton.left + 2, rectButton.CenterPoint().y);
    {
        Canvas canvas(rectClient.Width(), rectClient.Height(), kCanvas);
        print(canvas);
        EXPECT_EQ(kMenuLight, canvas.At(ptInside.x, ptInside.y));
        EXPECT_EQ(g_uixGlobalData.colorBarDarkShadow, canvas.At(rectButton.left, ptInside.y));
    }
    const CPoint ptCentre = rectButton.CenterPoint();
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptCentre.x, ptCentre.y));
    {
        Canvas canvas(rectClient.Width(), rectClient.Height(), kCanvas);
        print(canvas);
        EXPECT_EQ(kHot, canvas.At(ptInside.x, ptInside.y));
        EXPECT_EQ(kItemBorder, canvas.At(rectButton.left, ptInside.y));
    }
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
    bar.EnableButton(FALSE);
    Canvas canvas(rectClient.Width(), rectClient.Height(), kCanvas);
    print(canvas);
    EXPECT_NE(kMenuLight, canvas.At(ptInside.x, ptInside.y)) << "a disabled button is not filled";
    const CRect rectClose = bar.GetCloseButtonRect();
    EXPECT_NE(kMenuLight, canvas.At(rectClose.left + 1, rectClose.top + 1));
    EXPECT_NE(kHot, canvas.At(rectClose.left + 1, rectClose.top + 1));
}

} // namespace panes_xp_test
