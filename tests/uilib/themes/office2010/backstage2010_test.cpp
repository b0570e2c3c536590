// The 2010 look's controls in the backstage view, drawn into 32-bit DIB sections with plain test images: push
// button images and texts, the separators (vertical stretched, horizontal tiled, none from an empty strip), the
// page list's arrow, and the calendar, grid and tree colours.
#include "UIXButton.h"
#include "UIXCalendarColors.h"
#include "UIXGlobalData.h"
#include "UIXGridColorData.h"
#include "UIXGridCtrl.h"
#include "UIXListBox.h"
#include "UIXPlannerViewDay.h"
#include "UIXPlannerViewMonth.h"
#include "UIXPlannerViewMulti.h"
#include "UIXStatic.h"
#include "UIXVisualManager2010.h"

#include "themes_testing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Text colours the cases tell apart: kSentinel is handed in before a draw, so finding it
// afterwards means the call left the text colour alone. The three values differ, so an answer
// taken from the wrong member shows up.
const COLORREF kTextDisabled = RGB(9, 9, 9), kTextHot = RGB(8, 8, 8), kSentinel = RGB(7, 7, 7);

// One image of the size in a plain colour.
void MakePlainStrip(CUIXToolBarImages& images, CSize size, COLORREF color)
{
    // The strip comes back through the reference because gtest's ASSERT_ macros need a function
    // returning void.
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size, &pBits);
    ASSERT_TRUE(hBitmap != NULL);
    // A 32-bit DIB pixel keeps blue in its low byte where a COLORREF keeps red, hence the
    // conversion. The top byte is set to 255, so the image is opaque if it is blended by alpha. A
    // 6 x 8 strip writes 48 pixels.
    for (int i = 0; i < size.cx * size.cy; i++)
        ((DWORD*)pBits)[i] = 0xFF000000 | CUIXDrawManager::ToPixel(color);
    // The image size is set to the whole bitmap's before the bitmap is added, so that it counts as
    // one image and not as several.
    images.Clear();
    images.SetImageSize(size);
    images.AddBitmap(hBitmap, TRUE);
    ::DeleteObject(hBitmap);
}

// Holds a manager of its own as a plain member and doesn't install it as the current one; the
// tests write its colours and images directly and call its drawing methods. gtest builds a new
// fixture for each test, so nothing set on vm carries over to the next.
class Backstage2010 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No style is loaded from resources here; the flag is raised by hand so that the methods
        // take their loaded path with the values given below.
        vm.m_bLoaded = TRUE;
        // Seven images, because the push button cases expect indices up to 6.
        ASSERT_TRUE(CreateSolidStates(vm.m_ctrlRibbonBsBtnPush, 7));
        vm.m_clrToolBarTextDisabled = kTextDisabled;
        vm.m_clrToolBarBtnTextHighlighted = kTextHot;
    }

    CUIXVisualManager2010 vm;
    // The depth is process-wide state, so it is tied to a member that lives as long as one test.
    // Being declared after vm, it is set once vm has been constructed and destroyed before vm is.
    ScopedValue<int> depth{g_uixGlobalData.bitsPerPixel, 32};
};

} // namespace

TEST_F(Backstage2010, PushButtonImagesAndTexts)
{
    CWnd host;
    // The button is a child window and needs a parent. The host is created without WS_VISIBLE, so
    // it doesn't appear on screen.
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("host"), WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    CUIXButton button;
    ASSERT_TRUE(button.Create(_T("Save"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 90, 40), &host, 1));
    button.backstageMode = TRUE;
    // As the rows show, the flags are hot, pressed, checked, default and disabled, then the image
    // index and the text colour expected. They also fix which state wins: hot beats default (1,
    // not 5), pressed and checked beat hot (2 and 4), and disabled beats default (6). The normal
    // and the default, not hot faces leave the sentinel in place.
    ExpectPushButtonFaces(vm, button, {
        {"normal", FALSE, FALSE, FALSE, FALSE, FALSE, 0, kSentinel},
        {"default, not hot", FALSE, FALSE, FALSE, TRUE, FALSE, 5, kSentinel},
        {"default, hot", TRUE, FALSE, FALSE, TRUE, FALSE, 1, kTextHot},
        {"pressed", TRUE, TRUE, FALSE, FALSE, FALSE, 2, kTextHot},
        {"checked and hot", TRUE, FALSE, TRUE, FALSE, FALSE, 4, kTextHot},
        {"disabled", FALSE, FALSE, FALSE, TRUE, TRUE, 6, kTextDisabled},
    }, kSentinel);
    // Outside the backstage view the 2007 push face draws (none loaded here).
    button.backstageMode = FALSE;
    // The last row above was the disabled one, so the button is enabled again before this draw.
    button.EnableWindow(TRUE);
    Canvas canvas(80, 30, kCanvas);
    COLORREF text = kSentinel;
    vm.OnDrawPushButton(&canvas.dc, CRect(0, 0, 80, 30), &button, text);
    // An idle, enabled button gets image 0 in backstage mode, so that colour at the centre would
    // mean the cleared flag was ignored.
    EXPECT_NE(SolidStateColor(0), canvas.At(40, 15));
    // Destroying the host also destroys its child, the button's window, before the two C++ objects
    // go out of scope.
    host.DestroyWindow();
}

TEST_F(Backstage2010, SeparatorsInTheBackstageView)
{
    const COLORREF kHorz = RGB(200, 20, 20), kVert = RGB(20, 200, 20);
    // The strips are one pixel thick and their lengths don't divide the separators': 40 = 6 * 6 +
    // 4, so the seventh tile has room for four pixels.
    MakePlainStrip(vm.m_RibbonBsSeparatorHorz, CSize(6, 1), kHorz);
    MakePlainStrip(vm.m_RibbonBsSeparatorVert, CSize(1, 4), kVert);
    CUIXStatic separator;
    separator.backstageMode = TRUE;
    {
        // Horizontal: tiled along the middle row, the last tile cut short at the right edge.
        Canvas canvas(40, 9, kCanvas);
        vm.OnDrawControlFrame(&canvas.dc, &separator, CRect(0, 0, 40, 9), TRUE);
        EXPECT_EQ(kHorz, canvas.At(0, 4));
        EXPECT_EQ(kHorz, canvas.At(39, 4));
        // Exactly 40 pixels in a 40 wide canvas, together with both ends of row 4, means one full
        // row and nothing above or below it.
        EXPECT_EQ(40, canvas.Count(kHorz));
    }
    {
        // Vertical: the middle column, the image stretched down it.
        Canvas canvas(9, 30, kCanvas);
        vm.OnDrawControlFrame(&canvas.dc, &separator, CRect(0, 0, 9, 30), FALSE);
        EXPECT_EQ(kVert, canvas.At(4, 0));
        EXPECT_EQ(kVert, canvas.At(4, 29));
        EXPECT_EQ(30, canvas.Count(kVert));
    }
    {
        // An empty strip lays no tiles.
        vm.m_RibbonBsSeparatorHorz.Clear();
        Canvas canvas(40, 9, kCanvas);
        vm.OnDrawControlFrame(&canvas.dc, &separator, CRect(0, 0, 40, 9), TRUE);
        EXPECT_EQ(40 * 9, canvas.Count(kCanvas));
    }
    {
        // A separator outside the backstage view keeps the 2007 look: two etched lines.
        separator.backstageMode = FALSE;
        // The horizontal strip is still empty here, so a line found on this canvas can't have come
        // from the backstage image.
        Canvas canvas(40, 9, kCanvas);
        vm.OnDrawControlFrame(&canvas.dc, &separator, CRect(0, 0, 40, 9), TRUE);
        EXPECT_EQ(g_uixGlobalData.colorBarShadow, canvas.At(20, 3));
    }
}

TEST_F(Backstage2010, PageListArrowOnTheSelectedPageOnly)
{
    const COLORREF kArrow = RGB(250, 120, 0);
    MakePlainStrip(vm.m_RibbonBsListIcon, CSize(6, 8), kArrow);
    // Each of the last three rows clears one of the three flags, which shows that the arrow needs
    // all of them together.
    const struct {
        const char* name;
        BOOL backstage, pageList, selected, arrow;
    } cases[] = {
        {"selected page", TRUE, TRUE, TRUE, TRUE},
        {"another page", TRUE, TRUE, FALSE, FALSE},
        {"list box outside the backstage view", FALSE, TRUE, TRUE, FALSE},
        {"ordinary list box in the backstage view", TRUE, FALSE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        CUIXListBox list;
        list.backstageMode = c.backstage;
        list.navigationMode = c.pageList;
        Canvas canvas(60, 20, kCanvas);
        vm.OnFillListBoxItem(&canvas.dc, &list, 0, CRect(0, 0, 60, 20), FALSE, c.selected);
        // The comparison yields 0 or 1, so the arrow column has to hold exactly TRUE or FALSE.
        EXPECT_EQ(c.arrow, canvas.At(57, 10) == kArrow) << c.name;
        // 48 is 6 * 8, the whole arrow image: it is drawn once and no part is cut off at the
        // item's edge.
        EXPECT_EQ(c.arrow ? 48 : 0, canvas.Count(kArrow)) << c.name;
    }
}

TEST_F(Backstage2010, CalendarGridAndTreeColours)
{
    vm.m_clrMenuBarBtnTextHighlighted = RGB(1, 2, 3);
    UIX_CALENDAR_COLORS colors;
    vm.GetCalendarColors(NULL, colors);
    EXPECT_EQ(RGB(1, 2, 3), colors.clrSelectedText);

    // Also without a loaded style the selected set takes the group-selected colours, keeping its angle.
    vm.m_bLoaded = FALSE;
    UIX_GRID_COLOR_DATA grid;
    EXPECT_TRUE(vm.GetGridColors(grid));
    UIX_GRID_COLOR_DATA older;
    // The qualified call bypasses the 2010 override, so both answers come from the same object in
    // the same state and can be compared field by field.
    vm.CUIXVisualManager2007::GetGridColors(older);
    EXPECT_EQ(older.groupSelectedColors.colorFill, grid.selectedColors.colorFill);
    EXPECT_EQ(older.groupSelectedColors.colorText, grid.selectedColors.colorText);
    EXPECT_EQ(older.groupSelectedColors.colorGradient, grid.selectedColors.colorGradient);
    EXPECT_EQ(older.groupSelectedColors.colorBorder, grid.selectedColors.colorBorder);
    // The angle is compared with the older selected set, the four colours above with the older
    // group-selected set.
    EXPECT_EQ(older.selectedColors.gradientAngle, grid.selectedColors.gradientAngle);
    // The tree colours below are read with the style marked as loaded again.
    vm.m_bLoaded = TRUE;

    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // Made-up values that differ from each other, so each fill can be traced to its member: the
    // light toolbar gradient when not selected, entry 1 of the combo button colours when selected
    // with the focus. The hot text colour was set in SetUp.
    vm.m_clrToolBarGradientLight = RGB(4, 4, 4);
    vm.m_clrRibbonComboBtnStart[1] = RGB(5, 5, 5);
    const struct {
        BOOL selected, focused;
        COLORREF fill, text;
    } cases[] = {
        {FALSE, FALSE, RGB(4, 4, 4), g.colorBarText},
        {FALSE, TRUE, RGB(4, 4, 4), g.colorBarText},
        {TRUE, TRUE, RGB(5, 5, 5), kTextHot},
        {TRUE, FALSE, g.colorBarFace, g.colorBarText},
    };
    for (const auto& c : cases) {
        // The label prints the two flags side by side: 10 is selected without the focus.
        EXPECT_EQ(c.fill, vm.GetTreeControlFillColor(NULL, c.selected, c.focused, FALSE)) << c.selected << c.focused;
        EXPECT_EQ(c.text, vm.GetTreeControlTextColor(NULL, c.selected, c.focused, FALSE)) << c.selected << c.focused;
    }
}

TEST_F(Backstage2010, PlannerDayCaptionsAndHeaderCells)
{
    const COLORREF kTodayBorder = RGB(200, 0, 100);
    vm.plannerColor = RGB(120, 160, 210);
    vm.m_clrPlannerNcText = RGB(70, 80, 90);
    vm.m_clrPlannerNcArea = RGB(10, 20, 30);
    vm.m_clrPlannerTodayBorder = kTodayBorder;
    // Four different shades, with green falling 200, 160, 120, 80.
    for (int i = 0; i < 4; i++)
        vm.m_clrPlannerTodayCaption[i] = RGB(250, 200 - 40 * i, 50);
    // CreateObject returns a new object that the caller owns, hence the unique_ptr. The
    // static_cast isn't checked at run time, so make must be given planner view classes only.
    auto make = [](CRuntimeClass* pClass) {
        return std::unique_ptr<CUIXPlannerView>(static_cast<CUIXPlannerView*>(pClass->CreateObject()));
    };
    const std::unique_ptr<CUIXPlannerView> month = make(RUNTIME_CLASS(CUIXPlannerViewMonth));
    const std::unique_ptr<CUIXPlannerView> day = make(RUNTIME_CLASS(CUIXPlannerViewDay));
    const std::unique_ptr<CUIXPlannerView> multi = make(RUNTIME_CLASS(CUIXPlannerViewMulti));

    // A day other than today: flat in the hour-line colour, no border; a day view's caption starts a pixel
    // further right, a multi-resource view's also a pixel lower, a month view's ends a pixel higher.
    const struct {
        const char* name;
        CUIXPlannerView* view;
        CPoint inside, outside;
    } days[] = {
        {"day view", day.get(), CPoint(11, 5), CPoint(10, 5)},
        {"multi-resource view", multi.get(), CPoint(11, 1), CPoint(11, 0)},
        {"month view", month.get(), CPoint(10, 18), CPoint(10, 19)},
    };
    for (const auto& c : days) {
        Canvas canvas(70, 20, kCanvas);
        // In the normal drawing mode the call returns 0; compare the drawing mode below, where it
        // returns the text colour.
        EXPECT_EQ(0u, vm.OnDrawPlannerDayCaption(&canvas.dc, c.view, CRect(10, 0, 60, 20), FALSE, FALSE, FALSE,
                                                 TRUE)) << c.name;
        const COLORREF flat = vm.GetPlannerHourLineColor(c.view, FALSE, TRUE);
        EXPECT_EQ(flat, canvas.At(c.inside.x, c.inside.y)) << c.name;
        EXPECT_EQ(flat, canvas.At(59, 10)) << c.name;
        EXPECT_EQ(kCanvas, canvas.At(c.outside.x, c.outside.y)) << c.name;
    }
    // Today: framed in the today border, widened a pixel to each side outside day views.
    for (CUIXPlannerView* pView : {day.get(), month.get()}) {
        const BOOL bDay = pView == day.get();
        Canvas canvas(70, 20, kCanvas);
        vm.OnDrawPlannerDayCaption(&canvas.dc, pView, CRect(10, 0, 60, 20), TRUE, FALSE, FALSE, TRUE);
        // The rectangle spans columns 10 to 59, its right edge being exclusive. A day view is
        // framed within it, so column 60 stays canvas; the month view's frame is widened to
        // columns 9 and 60.
        EXPECT_EQ(kTodayBorder, canvas.At(bDay ? 10 : 9, 10)) << bDay;
        EXPECT_EQ(bDay ? kCanvas : kTodayBorder, canvas.At(60, 10)) << bDay;
    }
    // A month view in a drawing mode only answers the text colour.
    vm.SetPlannerDrawMode(1);
    Canvas drawing(70, 20, kCanvas);
    EXPECT_EQ(RGB(70, 80, 90), vm.OnDrawPlannerDayCaption(&drawing.dc, month.get(), CRect(10, 0, 60, 20), FALSE,
                                                          FALSE, FALSE, TRUE));
    // 1400 canvas pixels, the full 70 x 20, so nothing was painted.
    EXPECT_EQ(70 * 20, drawing.Count(kCanvas));
    // The mode stays set on vm, so it is put back before the header cells are filled.
    vm.SetPlannerDrawMode(0);

    // Header cells: the separator colour, the non-client area colour in a month view.
    Canvas cells(40, 20, kCanvas);
    // Two cells side by side on one canvas, columns 0 to 19 and 20 to 39, each read at its centre.
    vm.OnFillPlannerHeaderCell(&cells.dc, month.get(), CRect(0, 0, 20, 20));
    vm.OnFillPlannerHeaderCell(&cells.dc, day.get(), CRect(20, 0, 40, 20));
    EXPECT_EQ(RGB(10, 20, 30), cells.At(10, 10));
    EXPECT_EQ(vm.GetPlannerSeparatorColor(day.get()), cells.At(30, 10));
}

TEST_F(Backstage2010, SelectionTextWhileTheGridLacksTheFocus)
{
    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    vm.m_clrMenuBarBtnText = RGB(3, 3, 3);
    CUIXGridCtrl grid;
    const struct {
        const char* name;
        BOOL selected, focusedCell, gridFocus, notInDialog;
        // The marker can't collide with a real colour: (COLORREF)-2 is 0xFFFFFFFE, while RGB
        // leaves the top byte zero.
        COLORREF text;   // -2: the base look's answer
    } cases[] = {
        {"selected cell, grid without focus", TRUE, FALSE, FALSE, TRUE, RGB(3, 3, 3)},
        {"the same on a dialog", TRUE, FALSE, FALSE, FALSE, g.colorButtonText},
        {"grid with the focus", TRUE, FALSE, TRUE, TRUE, (COLORREF)-2},
        {"the focused cell", TRUE, TRUE, FALSE, TRUE, (COLORREF)-2},
        {"not selected", FALSE, FALSE, FALSE, TRUE, (COLORREF)-2},
    };
    for (const auto& c : cases) {
        // The grid has no window; its focus and dialog state are set as plain fields.
        grid.hasFocus = c.gridFocus;
        grid.notInDialog = c.notInDialog;
        // Both looks fill a canvas of their own from the same start, so the pixels can be compared
        // as well as the returned text colours.
        Canvas canvas(20, 20, kCanvas), base(20, 20, kCanvas);
        const COLORREF text = vm.OnFillGridItem(&grid, &canvas.dc, CRect(0, 0, 20, 20), c.selected, c.focusedCell,
                                                FALSE);
        // Calls the root manager's version directly, past the overrides of the looks in between.
        const COLORREF textBase = vm.CUIXVisualManager::OnFillGridItem(&grid, &base.dc, CRect(0, 0, 20, 20),
                                                                       c.selected, c.focusedCell, FALSE);
        EXPECT_EQ(c.text == (COLORREF)-2 ? textBase : c.text, text) << c.name;
        EXPECT_EQ(0, DifferentPixels(canvas, base)) << c.name << ": the base look fills";
        // The preview call has no argument for the focused cell. With these flags it would be the
        // same call as in the first row, which expects RGB(3, 3, 3) and not the base answer.
        if (c.focusedCell)
            continue;
        const COLORREF preview = vm.GetReportRowPreviewTextColor(&grid, &canvas.dc, CRect(0, 0, 20, 20), c.selected,
                                                                 TRUE);
        const COLORREF previewBase = vm.CUIXVisualManager::GetReportRowPreviewTextColor(
            &grid, &base.dc, CRect(0, 0, 20, 20), c.selected, TRUE);
        EXPECT_EQ(c.text == (COLORREF)-2 ? previewBase : c.text, preview) << c.name << ", preview";
    }
}
