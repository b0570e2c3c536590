// A sheet of the base look of popup windows, planner views, grids, Gantt charts, item bars and the ribbon, drawn
// in the system's colours into one picture. With UIX_SCREENSHOT_DIR set the picture is written there as
// "vm_views_sheet.bmp" for a person to look at; without it the test is skipped.
#include "UIXButton.h"
#include "UIXGanttChartHeaderCellInfo.h"
#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewDay.h"
#include "UIXPopupWindow.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCategoryScroll.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonSlider.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_views_sheet_test {


namespace {

// The sections are placed by hand, so the picture has to be tall enough for the last one.
// RibbonElements starts at 480, and its second row reaches 480 + 18 + 32 + 22 = 552, which leaves
// 8 pixels of the 560.
const int kWidth = 760;
const int kHeight = 560;

// Draws one section of the picture per public method, straight through the visual manager's
// drawing calls. A section takes its top y, writes a grey label there, moves 18 pixels down and
// paints at fixed x positions. The objects handed to the manager are locals whose rectangles and
// flags are set by hand, because no layout runs here. Sections share the canvas and the manager
// but don't depend on one another's order; the caller must keep their y ranges apart.
class Sheet
{
public:
    Sheet() : canvas(kWidth, kHeight, g_uixGlobalData.colorWindow), vm(CUIXVisualManager::GetInstance())
    {
        canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
        // Captions and labels are written over painted surfaces. In opaque mode the text calls
        // would first fill a box of background colour behind the letters and hide the look being
        // shown.
        canvas.dc.SetBkMode(TRANSPARENT);
    }

    void Label(int x, int y, LPCTSTR lpszText)
    {
        // The colour is set on each call because Text leaves its own colour in the device context.
        canvas.dc.SetTextColor(RGB(90, 90, 90));
        canvas.dc.TextOut(x, y, lpszText);
    }

    void PopupWindows(int y)
    {
        Label(10, y, _T("Popup window: border, round border, small and regular caption, caption buttons"));
        y += 18;
        CDC* pDC = &canvas.dc;
        // The fill comes before the border on the same rectangle; the other way round it would
        // cover the border.
        vm->OnFillPopupWindowClient(pDC, CRect(10, y, 150, y + 70));
        vm->OnDrawPopupWindowBorder(pDC, CRect(10, y, 150, y + 70));
        CUIXPopupWindow wnd;
        // One window object serves both captions and is switched between them. The caption
        // rectangles follow the flag: 12 pixels high for the small one (y + 2 to y + 14), 18 for
        // the regular one (y + 3 to y + 21).
        wnd.smallCaption = TRUE;
        // The manager returns the text colour that goes with the caption it has just painted, so
        // the text has to be written after this call and in that colour.
        COLORREF clr = vm->OnDrawPopupWindowCaption(pDC, CRect(12, y + 2, 148, y + 14), &wnd);
        Text(_T("Small caption"), CRect(14, y + 2, 148, y + 14), clr);
        vm->OnFillPopupWindowClient(pDC, CRect(170, y, 310, y + 70));
        vm->OnDrawPopupWindowRoundBorder(pDC, CRect(170, y, 310, y + 70), &wnd, 8);
        wnd.smallCaption = FALSE;
        clr = vm->OnDrawPopupWindowCaption(pDC, CRect(173, y + 3, 307, y + 21), &wnd);
        Text(_T("Regular caption"), CRect(176, y + 3, 307, y + 21), clr);
        CUIXButton button;
        vm->OnDrawPopupWindowButtonBorder(pDC, CRect(330, y, 350, y + 20), &button);
        // The same button is drawn a second time with both flags set, which puts the resting and
        // the pressed border side by side.
        button.pushed = button.hot = TRUE;
        vm->OnDrawPopupWindowButtonBorder(pDC, CRect(360, y, 380, y + 20), &button);
    }

    void Planner(int y)
    {
        Label(10, y, _T("Planner: day captions (today, selected, plain), caption text, fills, header, time bar"));
        y += 18;
        CDC* pDC = &canvas.dc;
        CUIXPlannerManagerCtrl planner;
        CUIXPlannerViewDay view;
        // The drawing calls below receive the view and not the planner, so this link is how the
        // planner's later fill style and background colour reach them. The planner is declared
        // first and therefore outlives the view.
        view.OnActivate(&planner, NULL);
        const CString days[3] = {_T("Today"), _T("Selected"), _T("Plain")};
        for (int i = 0; i < 3; i++) {
            // Captions are 85 wide at a step of 90, which leaves 5-pixel gaps: 10 to 95, 100 to
            // 185 and 190 to 275. The first gets the today flag and the second the selected flag.
            CRect rect(10 + i * 90, y, 95 + i * 90, y + 20);
            COLORREF clr = vm->OnDrawPlannerDayCaption(pDC, &view, rect, i == 0, i == 1, FALSE, FALSE);
            vm->OnDrawPlannerCaptionText(pDC, &view, rect, &days[i], clr, 1, FALSE);
        }
        const CString strText = _T("Highlighted");
        vm->OnDrawPlannerCaptionText(pDC, &view, CRect(290, y, 400, y + 20), &strText, RGB(0, 0, 0), 0, TRUE);
        vm->OnFillPlanner(pDC, &view, CRect(10, y + 26, 95, y + 70), TRUE);
        vm->OnFillPlanner(pDC, &view, CRect(100, y + 26, 185, y + 70), FALSE);
        // Planner settings stay in force for what follows. The third patch shows style 3 alone,
        // and the fourth shows style 3 together with the background colour, so moving these calls
        // changes the later patches too.
        planner.SetFillStyle(3);
        vm->OnFillPlanner(pDC, &view, CRect(190, y + 26, 275, y + 70), TRUE);
        planner.SetBackgroundColor(RGB(200, 230, 255));
        vm->OnFillPlanner(pDC, &view, CRect(280, y + 26, 365, y + 70), TRUE);
        vm->OnFillPlannerHeaderCell(pDC, &view, CRect(380, y + 26, 470, y + 46));
        // A strip 2 pixels wide in the middle of the header cell: the cell runs from 380 to 470,
        // so its centre is 425 and the strip covers 424 to 426.
        vm->OnDrawPlannerHeaderCellBorder(pDC, &view, CRect(424, y + 26, 426, y + 46));
        COLORREF clrLine = 0;
        vm->OnFillPlannerTimeBar(pDC, &view, CRect(480, y, 530, y + 70), &clrLine);
        vm->OnDrawPlannerTimeBarLine(pDC, &view, CRect(480, y + 40, 530, y + 43));
    }

    void Grid(int y)
    {
        Label(10, y, _T("Grid: select-all, headers, group row, cells, caption row, data bar, Gantt, item bar"));
        y += 18;
        CDC* pDC = &canvas.dc;
        CUIXGridCtrl grid;
        grid.notInDialog = TRUE;
        // Comes after the flag above, so that the flag is already in place when the colours are
        // worked out.
        grid.UpdateColors();
        vm->OnFillGridSelectAllAreaBackground(&grid, pDC, CRect(10, y, 30, y + 20), FALSE);
        vm->OnDrawGridSelectAllAreaTriangle(&grid, pDC, CRect(13, y + 3, 27, y + 17), FALSE, FALSE);
        // The border goes last, over the fill and the triangle that share this corner.
        vm->OnDrawGridSelectAllAreaBorder(&grid, pDC, CRect(10, y, 30, y + 20), FALSE);
        for (int i = 0; i < 3; i++) {
            // Three headers of 70 that touch: 30 to 100, 100 to 170 and 170 to 240. They end at
            // 240, the right edge of the rows below.
            CRect rect(30 + i * 70, y, 100 + i * 70, y + 20);
            vm->OnFillGridHeaderItem(&grid, pDC, rect);
        }
        // Lies inside the first header (30 to 100) and must follow the loop, whose fill would
        // paint over it.
        vm->OnDrawGridSortArrow(&grid, pDC, CRect(80, y + 4, 96, y + 16), TRUE);
        // From here the rows are 18 pixels high and stacked without gaps: the group row at y + 20,
        // the cells at y + 38 and the caption row from y + 56 to y + 74.
        vm->OnFillGridGroupRowBackground(&grid, pDC, CRect(10, y + 20, 240, y + 38), TRUE);
        vm->OnDrawGridExpandingBox(pDC, CRect(14, y + 24, 23, y + 33), TRUE, g_uixGlobalData.colorBarShadow);
        vm->OnFillGridItem(&grid, pDC, CRect(10, y + 38, 100, y + 56), FALSE, TRUE, FALSE);
        vm->OnFillGridItem(&grid, pDC, CRect(100, y + 38, 170, y + 56), FALSE, FALSE, TRUE);
        // Switched on between cells on purpose: the two cells above are drawn while the grid has
        // no focus, the third cell and everything after it while it has.
        grid.hasFocus = TRUE;
        vm->OnFillGridItem(&grid, pDC, CRect(170, y + 38, 240, y + 56), TRUE, FALSE, FALSE);
        vm->OnDrawGridSelectionBorder(&grid, pDC, CRect(170, y + 38, 240, y + 56));
        vm->OnFillGridCaptionRow(&grid, pDC, CRect(10, y + 56, 240, y + 74));
        vm->OnDrawGridDataBar(&grid, pDC, CRect(250, y + 4, 320, y + 16));
        vm->OnFillGridLeftOffset(&grid, pDC, CRect(250, y + 20, 262, y + 74));

        const RECT cellRect = {340, y, 440, y + 20};
        vm->OnDrawGanttHeaderCell(NULL, pDC, &cellRect, 0);
        // Initialised by position, so these values depend on the member order of the structure:
        // the cell rectangle is given twice, then the text format.
        UIX_GANTT_CHART_HEADER_CELL_INFO cell = {cellRect, cellRect, DT_CENTER | DT_SINGLELINE};
        const CString strWeek = _T("Week 12");
        vm->OnDrawGanttHeaderText(NULL, pDC, &cell, &strWeek, FALSE);
        // The strip is painted first and its parts then follow from left to right, each starting
        // where the last ended: item 342 to 400, arrow to 414, item to 470, arrow to 484. The
        // chevron stands apart at the right end.
        vm->OnFillItemBarBackground(pDC, NULL, CRect(340, y + 30, 560, y + 50));
        vm->OnFillItemBarItem(pDC, NULL, 0, CRect(342, y + 31, 400, y + 50), 64, g_uixGlobalData.colorHighlight);
        vm->OnDrawItemBarItemText(pDC, NULL, _T("Item"), CRect(342, y + 31, 400, y + 49), 64,
                                  g_uixGlobalData.colorHighlightText);
        vm->OnDrawItemBarArrow(pDC, NULL, 0, CRect(400, y + 30, 414, y + 50), 0, g_uixGlobalData.colorWindowText);
        vm->OnDrawItemBarItemText(pDC, NULL, _T("Next"), CRect(414, y + 31, 470, y + 49), 2,
                                  g_uixGlobalData.colorWindowText);
        vm->OnDrawItemBarArrow(pDC, NULL, 0, CRect(470, y + 30, 484, y + 50), 1, g_uixGlobalData.colorWindowText);
        vm->OnDrawItemBarChevron(pDC, NULL, CRect(530, y + 30, 556, y + 50), 0, g_uixGlobalData.colorWindowText);
    }

    void RibbonBar(int y)
    {
        Label(10, y, _T("Ribbon: tabs, category, panels, launch and collapsed buttons, application, caption buttons"));
        y += 18;
        CDC* pDC = &canvas.dc;
        CUIXRibbonBar bar;
        // Both categories are built on the bar, which is declared before them and so is destroyed
        // after them.
        CUIXRibbonCategory category(&bar), context(&bar);
        category.GetTab().rect = CRect(60, y, 120, y + 24);
        category.GetTab().text = _T("Home");
        context.GetTab().rect = CRect(180, y, 250, y + 24);
        // The tab and the caption strip below get the same context colour and the same x range,
        // 180 to 250, so that they read as one group.
        context.GetTab().contextColor = 3;
        context.GetTab().text = _T("Table");
        CUIXRibbonContextCaption caption;
        caption.rect = CRect(180, y - 2, 250, y + 2);
        caption.color = 3;
        vm->OnDrawRibbonContextCaption(pDC, &caption);
        vm->OnDrawRibbonCategory(pDC, &category, CRect(10, y + 24, 460, y + 120));
        DrawTab(category.GetTab(), TRUE);
        CUIXRibbonTab hot;
        // This tab doesn't come from a category's GetTab, so its link to one is made by hand. Its
        // place, 120 to 180, fills the gap between the other two tabs.
        hot.parentCategory = &category;
        hot.rect = CRect(120, y, 180, y + 24);
        hot.highlighted = TRUE;
        hot.text = _T("Insert");
        DrawTab(hot, FALSE);
        DrawTab(context.GetTab(), FALSE);

        CUIXRibbonMainButton app;
        // Starts 8 pixels above the tabs and reaches 4 pixels into the category, which begins at y
        // + 24. It has to be drawn after the category to stay whole.
        app.rect = CRect(14, y - 8, 50, y + 28);
        app.ribbonBar = &bar;
        vm->OnDrawRibbonApplicationButton(pDC, &app);

        CUIXRibbonPanel panel(_T("Clipboard"));
        panel.SetParentCategory(&category);
        CRect rectPanel(14, y + 28, 150, y + 114);
        panel.GetLaunchButton().rect = CRect(134, y + 99, 148, y + 112);
        // The colour returned here is kept for the Paste text further down, which lies on this
        // panel.
        COLORREF clr = vm->OnDrawRibbonPanel(pDC, &panel, rectPanel, CRect(14, y + 98, 150, y + 114));
        vm->OnDrawRibbonPanelCaption(pDC, &panel, CRect(14, y + 98, 150, y + 114));
        vm->OnDrawRibbonLaunchButton(pDC, &panel.GetLaunchButton(), &panel);
        CUIXRibbonButton paste(1, _T("Paste"));
        paste.rect = CRect(20, y + 32, 60, y + 94);
        paste.highlighted = TRUE;
        // The lower 24 pixels of the button are its menu part, and its text is drawn in exactly
        // that rectangle. The flags and rectangles must be set before the fill reads them.
        paste.menuRect = CRect(20, y + 70, 60, y + 94);
        paste.splitHorizontal = TRUE;
        vm->OnFillRibbonButton(pDC, &paste);
        paste.DoDrawText(pDC, paste.GetText(), CRect(20, y + 70, 60, y + 94), DT_CENTER | DT_SINGLELINE, clr);
        vm->OnDrawRibbonButtonBorder(pDC, &paste);

        CUIXRibbonPanel collapsed(_T("Styles"));
        collapsed.SetParentCategory(&category);
        CUIXRibbonButton& button = collapsed.GetDefaultButton();
        button.rect = CRect(156, y + 28, 216, y + 114);
        // A stock system icon. LoadIcon returns it shared, so nobody has to destroy it.
        button.SetIcons(NULL, ::LoadIcon(NULL, IDI_INFORMATION));
        button.highlighted = TRUE;
        // The button takes up the whole collapsed panel, so its rectangle is passed as the
        // panel's, and the caption rectangle is empty.
        vm->OnDrawRibbonPanel(pDC, &collapsed, button.rect, CRect());
        vm->OnDrawRibbonDefaultPanelButton(pDC, &button);
        vm->OnDrawRibbonDefaultPanelButtonImage(pDC, &button, CRect(170, y + 90, 200, y + 104), FALSE, FALSE);

        CUIXRibbonCategoryScroll left, right;
        left.isLeft = TRUE;
        left.rect = CRect(440, y + 28, 456, y + 114);
        right.rect = CRect(420, y + 28, 436, y + 114);
        right.highlighted = TRUE;
        vm->OnDrawRibbonCategoryScroll(pDC, &left);
        vm->OnDrawRibbonCategoryScroll(pDC, &right);

        const UINT commands[3] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
        for (int i = 0; i < 3; i++) {
            // Hides the context caption of the same name declared above. The buttons are 20 wide
            // at a step of 22, and only the last, close, is highlighted.
            CUIXRibbonCaptionButton caption(commands[i], NULL);
            caption.rect = CRect(480 + i * 22, y, 500 + i * 22, y + 20);
            caption.highlighted = i == 2;
            vm->OnDrawRibbonCaptionButton(pDC, &caption);
        }
        vm->OnDrawRibbonKeyTip(pDC, &paste, CRect(480, y + 40, 500, y + 56), _T("v"));
        CUIXRibbonMainButton app2010;
        CUIXRibbonBar bar2010;
        // The look is a setting of the bar, so a second bar carries it and the first one stays as
        // it was.
        bar2010.SetOwn2010Look(TRUE);
        app2010.ribbonBar = &bar2010;
        app2010.rect = CRect(520, y + 40, 580, y + 62);
        vm->SetRibbonStyleValue((int)RGB(40, 100, 200));
        vm->OnDrawRibbonApplicationButton(pDC, &app2010);
        // The style value belongs to the shared manager and would otherwise tint whatever is drawn
        // later. No RGB value can be mistaken for -1, because the top byte of a COLORREF made by
        // RGB is zero.
        vm->SetRibbonStyleValue(-1);
    }

    void RibbonElements(int y)
    {
        Label(10, y, _T("Ribbon elements: buttons, edit, dots, zoom, slider, progress, swatches, glyphs, separator"));
        y += 18;
        CDC* pDC = &canvas.dc;
        const LPCTSTR names[4] = {_T("Plain"), _T("Hot"), _T("Pressed"), _T("Checked")};
        for (int i = 0; i < 4; i++) {
            CUIXRibbonButton button(1, names[i]);
            button.rect = CRect(10 + i * 62, y, 70 + i * 62, y + 22);
            // The pressed button counts as hot too, as it would under a real mouse. Button 0 has
            // no flag, 1 is hot, 2 is hot and pressed, 3 is checked.
            button.highlighted = i == 1 || i == 2;
            button.pressed = i == 2;
            button.checked = i == 3;
            COLORREF clr = vm->OnFillRibbonButton(pDC, &button);
            button.DoDrawText(pDC, button.GetText(), button.rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, clr);
            vm->OnDrawRibbonButtonBorder(pDC, &button);
        }
        // A menu item: the button sits in a popup whose panel is in menu mode.
        CUIXRibbonPanelMenuBar menuBar;
        menuBar.panel->menuMode = TRUE;
        CUIXRibbonButton menuItem(1, _T("Menu item"));
        menuItem.rect = CRect(260, y, 360, y + 22);
        menuItem.highlighted = TRUE;
        menuItem.SetParentMenu(&menuBar);
        COLORREF clr = vm->OnFillRibbonButton(pDC, &menuItem);
        menuItem.DoDrawText(pDC, menuItem.GetText(), CRect(290, y, 360, y + 22), DT_VCENTER | DT_SINGLELINE, clr);
        vm->OnDrawRibbonMenuCheckBox(pDC, &menuItem, CRect(262, y + 2, 280, y + 20), TRUE, FALSE);

        CUIXRibbonEdit edit;
        edit.rect = CRect(380, y, 520, y + 22);
        edit.editRect = CRect(430, y + 2, 518, y + 20);
        edit.DoDrawText(pDC, _T("Find:"), CRect(382, y, 430, y + 22), DT_VCENTER | DT_SINGLELINE);
        vm->OnFillRibbonButton(pDC, &edit);

        vm->OnDrawRibbonIndicatorDot(pDC, CRect(530, y, 552, y + 22), FALSE, 0, 0);
        vm->OnDrawRibbonIndicatorDot(pDC, CRect(556, y, 578, y + 22), TRUE, 0, 0);

        y += 32;
        CUIXRibbonSlider slider;
        vm->OnDrawRibbonSliderZoomButton(pDC, &slider, CRect(10, y, 30, y + 20), TRUE, FALSE, FALSE, FALSE);
        vm->OnDrawRibbonSliderChannel(pDC, &slider, CRect(34, y + 8, 134, y + 12));
        // Follows the channel because it sits on top of it, near the middle: the thumb is centred
        // on 83, the channel on 84.
        vm->OnDrawRibbonSliderThumb(pDC, &slider, CRect(78, y + 2, 88, y + 18), TRUE, FALSE, FALSE);
        vm->OnDrawRibbonSliderZoomButton(pDC, &slider, CRect(138, y, 158, y + 20), FALSE, TRUE, FALSE, FALSE);
        // The first rectangle is the whole bar, 120 wide, and the second the finished part, 60
        // wide, so the bar shows half done.
        vm->OnDrawRibbonProgressBar(pDC, NULL, CRect(170, y + 4, 290, y + 16), CRect(170, y + 4, 230, y + 16), FALSE);
        const COLORREF swatches[4] = {RGB(192, 0, 0), RGB(255, 192, 0), RGB(0, 176, 80), RGB(0, 112, 192)};
        for (int i = 0; i < 4; i++)
            vm->OnDrawRibbonColorSwatch(pDC, NULL, i, swatches[i], CRect(300 + i * 16, y, 314 + i * 16, y + 14),
                                        TRUE, TRUE, i == 1, FALSE, FALSE);
        // Three swatches 6 pixels high that touch in a column. The first flag is set for the top
        // one only and the second for the bottom one only; the middle one gets neither. The
        // separate swatches above get both.
        for (int i = 0; i < 3; i++)
            vm->OnDrawRibbonColorSwatch(pDC, NULL, i, swatches[i], CRect(380, y + i * 6, 394, y + 6 + i * 6),
                                        i == 0, i == 2, FALSE, FALSE, FALSE);
        RECT glyphRect = {410, y, 426, y + 16};
        vm->OnDrawRibbonGalleryNavigationGlyph(pDC, &menuItem, 7, CRect(glyphRect));
        glyphRect.left += 20;
        glyphRect.right += 20;
        vm->OnDrawRibbonEmbossedGlyph(pDC, &menuItem, 0, &glyphRect);
        vm->OnDrawRibbonMenuRadioButton(pDC, &menuItem, CRect(450, y, 466, y + 16), FALSE, FALSE);
        vm->OnDrawRibbonSeparator(pDC, NULL, CRect(476, y, 478, y + 22));
        vm->OnDrawRibbonMenuImageFrame(pDC, &menuItem, FALSE);
    }

    Canvas canvas;

private:
    // The rectangle is taken by value because DrawText wants one it may write to.
    void Text(LPCTSTR lpszText, CRect rect, COLORREF clr)
    {
        canvas.dc.SetTextColor(clr);
        canvas.dc.DrawText(lpszText, -1, rect, DT_VCENTER | DT_SINGLELINE);
    }

    void DrawTab(CUIXRibbonTab& tab, BOOL bActive)
    {
        COLORREF clr = vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, bActive);
        // A copy, so that lowering the text by 3 pixels leaves the tab's own rectangle alone. The
        // tab is painted before its text.
        CRect rect = tab.rect;
        rect.top += 3;
        vm->OnDrawRibbonTabText(&canvas.dc, &tab, &tab.text, rect, FALSE, bActive);
        (void)clr;
    }

    CUIXVisualManager* vm;
};

TEST(VisualManagerSheet, ViewsGridFramesAndRibbon)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "set UIX_SCREENSHOT_DIR to write the sheet";
    Sheet sheet;
    // The y values leave room for each section's label and content: 10 to 98, 110 to 198, 220 to
    // 312, 330 to 468 and 480 to 552. A section that grows must push down those after it.
    sheet.PopupWindows(10);
    sheet.Planner(110);
    sheet.Grid(220);
    sheet.RibbonBar(330);
    sheet.RibbonElements(480);
    sheet.canvas.Save(CString(szFolder) + _T("\\vm_views_sheet.bmp"));
}

} // namespace

} // namespace vm_views_sheet_test
