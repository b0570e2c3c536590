// A picture of the base look for a person to look at: status bar panes, the caption bar, tabs of every style at
// the top and at the bottom, a header, a tasks pane and the small controls (check and radio boxes, spin buttons,
// pins, expand boxes, the date-time button), drawn in the system's colours into one bitmap file. Written only when
// UIX_SCREENSHOT_DIR names a folder.
#include "placed_tab_wnd_testing.h"
#include "UIXCaptionBar.h"
#include "UIXGlobalData.h"
#include "UIXHeaderCtrl.h"
#include "UIXStatusPaneInfo.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

namespace {

// Paints a sample sheet through the visual manager's drawing calls and saves it as one bitmap; no
// pixel is compared with an expected value. The test body lays out the page by fixed positions and
// calls one drawing method of the fixture per section. Such a method builds its section on a
// canvas of its own, starting at (0, 0), calls the drawing slots directly with hand-made objects
// or NULL in place of live controls, and then copies the result onto the shared sheet. Since
// positions and sizes are constants, a section that grows must be matched by moving those below
// it.
const COLORREF kPaper = RGB(255, 255, 255);

// One part of the sheet: drawn on a canvas of its own, so that each slot sees rectangles from (0, 0) and its clip
// regions in device units, then copied onto the sheet.
class Piece
{
public:
    // Font and transparent mode are set once for the life of the piece, so text drawn by the
    // sections leaves the fill behind it visible.
    Piece(int cx, int cy, COLORREF fill = kPaper) : canvas(cx, cy, fill), m_size(cx, cy)
    {
        m_pOldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
        canvas.dc.SetBkMode(TRANSPARENT);
    }
    // The destructor body runs before the canvas member is destroyed, so the shared global font is
    // out of the DC by the time the DC goes.
    ~Piece() { canvas.dc.SelectObject(m_pOldFont); }
    // Copies the whole piece, background included, so whatever the sheet had under that rectangle
    // is replaced.
    void PasteInto(Canvas& sheet, int x, int y)
    {
        sheet.dc.BitBlt(x, y, m_size.cx, m_size.cy, &canvas.dc, 0, 0, SRCCOPY);
    }
    CDC* DC() { return &canvas.dc; }

    Canvas canvas;

private:
    CSize m_size;
    CFont* m_pOldFont;
};

// Only the font is put back afterwards. Text colour and background mode stay changed on the
// sheet's DC, which is why each call sets them again.
void Label(Canvas& sheet, int x, int y, LPCTSTR lpszText)
{
    CFont* pOld = sheet.dc.SelectObject(&g_uixGlobalData.fontRegular);
    sheet.dc.SetBkMode(TRANSPARENT);
    sheet.dc.SetTextColor(RGB(0, 0, 0));
    sheet.dc.TextOut(x, y, lpszText);
    sheet.dc.SelectObject(pOld);
}

class Sheet : public testing::Test
{
protected:
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();

    // No status bar exists here: the slots get NULL for it, and a pane is drawn as border first,
    // then text in the colour the visual manager names for its style.
    void DrawStatusBar(Canvas& sheet, int y)
    {
        Piece bar(600, 24, g_uixGlobalData.colorBarFace);
        CDC* pDC = bar.DC();
        const struct
        {
            CRect rect;
            UINT style;
            LPCTSTR text;
        } panes[] = {{CRect(2, 2, 200, 22), SBPS_STRETCH, _T("Ready")},
                     {CRect(204, 2, 260, 22), SBPS_POPOUT, _T("NUM")},
                     {CRect(264, 2, 320, 22), SBPS_DISABLED, _T("SCRL")},
                     {CRect(324, 2, 380, 22), SBPS_NOBORDERS, _T("plain")}};
        for (const auto& p : panes) {
            UIX_STATUS_PANE_INFO info;
            // The style is the one field filled in by hand; the text colour is asked for with this
            // record alone, so disabled and normal panes can differ.
            info.nStyle = p.style;
            vm->OnDrawStatusBarPaneBorder(pDC, NULL, p.rect, 1, p.style);
            pDC->SetTextColor(vm->GetStatusBarPaneTextColor(NULL, &info));
            CRect rectText = p.rect;
            rectText.DeflateRect(3, 0);
            pDC->DrawText(p.text, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        // The border is drawn on the full rectangle, then the progress area shrinks by one pixel
        // on each side, to 385..579 by 3..21, so that the bar does not paint over the border.
        CRect rectProgress(384, 2, 580, 22);
        vm->OnDrawStatusBarPaneBorder(pDC, NULL, rectProgress, 2, SBPS_NORMAL);
        rectProgress.DeflateRect(1, 1);
        vm->OnDrawStatusBarProgress(pDC, NULL, rectProgress, 8, 3, g_uixGlobalData.colorHighlight, (COLORREF)-1,
                                    (COLORREF)-1, TRUE);
        // The size box is the 18 x 18 square in the bottom right corner of the 600 x 24 bar, two
        // pixels clear of the progress pane that ends at 580.
        vm->OnDrawStatusBarSizeBox(pDC, NULL, CRect(582, 6, 600, 24));
        bar.PasteInto(sheet, 10, y);
    }

    // The caption bar as it paints itself: the bar's background, then in message-bar mode the message area inside
    // its margin; the text, the button and in message-bar mode the close button.
    void DrawCaptionBar(Canvas& sheet, int y, BOOL bMessageBar)
    {
        CWnd host;
        // The bar is a WS_CHILD window and needs a parent. The popup is created without
        // WS_VISIBLE, so nothing appears on the screen while the test runs.
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 600, 28), NULL, 0));
        CUIXCaptionBar captionBar;
        captionBar.SetMessageBarMode(bMessageBar);
        ASSERT_TRUE(CreateTestBar(captionBar, WS_CHILD, CRect(0, 0, 600, 28), &host, 1, CBRS_TOP));
        Piece piece(600, 28);
        CDC* pDC = piece.DC();
        const CRect rectBar(0, 0, 600, 28);
        vm->OnFillBarBackground(pDC, &captionBar, rectBar, rectBar, FALSE);
        if (bMessageBar) {
            CRect rectMessage = rectBar;
            rectMessage.DeflateRect(vm->GetCaptionBarMargin(), vm->GetCaptionBarMargin());
            // The message area gives up 20 more pixels on the right, ending at 580 less the
            // margin, to leave the bar's end to the close button drawn further down.
            rectMessage.right -= 20;
            vm->OnFillCaptionBarBackground(pDC, &captionBar, rectMessage);
        }
        const COLORREF clrText = vm->GetCaptionBarTextColor(&captionBar);
        pDC->SetTextColor(clrText);
        pDC->DrawText(bMessageBar ? _T("The file was opened read-only.") : _T("Recovered objects"),
                      CRect(12, 0, 400, 28), DT_SINGLELINE | DT_VCENTER);
        const CRect rectButton(420, 5, 540, 23);
        // The fill comes first because it covers the button's whole area and also answers with the
        // text colour to use. An answer of -1 means the button has no colour of its own, and the
        // caption's text colour is used instead.
        const COLORREF clrButton = vm->OnFillCaptionBarButton(pDC, &captionBar, rectButton, FALSE, TRUE, FALSE);
        pDC->SetTextColor(clrButton == (COLORREF)-1 ? clrText : clrButton);
        pDC->DrawText(_T("Options..."), CRect(rectButton), DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        vm->OnDrawCaptionBarButtonFrame(pDC, &captionBar, rectButton, FALSE, TRUE);
        if (bMessageBar) {
            // A 16 x 16 box centred in the bar's height of 28: six pixels are left above and
            // below. It follows the same order as the text button: fill, content, frame.
            const CRect rectClose(578, 6, 594, 22);
            const COLORREF clrClose = vm->OnFillCaptionBarButton(pDC, &captionBar, rectClose, FALSE, FALSE, FALSE);
            vm->OnDrawCaptionBarCloseButton(pDC, &captionBar, rectClose, FALSE, FALSE,
                                            clrClose == (COLORREF)-1 ? clrText : clrClose);
            vm->OnDrawCaptionBarButtonFrame(pDC, &captionBar, rectClose, FALSE, FALSE);
        }
        piece.PasteInto(sheet, 10, y);
        // The child window goes before its parent; destroying the host first would take the bar's
        // window down with it.
        captionBar.DestroyWindow();
        host.DestroyWindow();
    }

    // Three tabs, the middle one active, above or below their page.
    void DrawTabs(Canvas& sheet, int x, int y, int nStyle, int nLocation)
    {
        const int cx = 290, cy = 44, cyTabs = 22;
        // Nothing here creates a window for the tabs. The strip, the page area and the tab
        // rectangles, which a layout would work out, are set by hand below.
        CPlacedTabWnd tabs;
        tabs.SetStyle(nStyle);
        tabs.location = nLocation;
        tabs.SetStripHeight(cyTabs);
        const BOOL bTop = nLocation == CUIXBaseTabWnd::locationTop;
        // Strip and page share the 44 rows evenly: at the top the strip has rows 0 to 21 and the
        // page 22 to 43, at the bottom the other way round.
        const CRect rectStrip = bTop ? CRect(0, 0, cx, cyTabs) : CRect(0, cy - cyTabs, cx, cy);
        const CRect rectPages = bTop ? CRect(0, cyTabs, cx, cy) : CRect(0, 0, cx, cy - cyTabs);
        tabs.SetStrip(rectStrip);
        tabs.SetWindowArea(rectPages);
        LPCTSTR labels[] = {_T("Tables"), _T("Views"), _T("Procedures")};
        const COLORREF colors[] = {RGB(255, 200, 120), RGB(160, 210, 255), RGB(190, 240, 170)};
        // Tabs overlap by their slant, as a tab window lays them out.
        int nOverlap = 0;
        // With a strip 22 high the overlap is 11 or 22 pixels, so the tabs, 92 wide, start 81 or
        // 70 pixels apart instead of 92.
        if (tabs.IsStyle1or2())
            nOverlap = cyTabs / 2;
        else if (tabs.IsStyle4() || tabs.IsStyle5())
            nOverlap = cyTabs;
        for (int i = 0; i < 3; i++) {
            tabs.AddTab(labels[i]);
            // Without overlap the tabs start at 6, 98 and 190 and the last ends at 282, inside the
            // width of 290. This x hides the parameter of the same name within the loop; the paste
            // at the end uses the parameter, the position on the sheet.
            const int x = 6 + (92 - nOverlap) * i;
            // A pixel of the strip is left free away from the pages (a rounded tab's outline closes there).
            tabs.SetTabRect(i, bTop ? CRect(x, rectStrip.top + 1, x + 92, rectStrip.bottom)
                                    : CRect(x, rectStrip.top, x + 92, rectStrip.bottom - 1));
            // The other styles get no tab colours, so the picture shows their default fills.
            if (nStyle == CUIXTabWnd::styleSlantedColored || nStyle == CUIXTabWnd::styleColorStrip)
                tabs.SetTabBkColor(i, colors[i]);
        }
        tabs.SetActiveTab(1);

        Piece piece(cx, cy);
        CDC* pDC = piece.DC();
        vm->OnEraseTabsArea(pDC, rectStrip, &tabs);
        // The page below: a dialog's face under 3D tabs, a window under the others (the active tab's fill).
        const BOOL b3D = nStyle == CUIXTabWnd::style3D || nStyle == CUIXTabWnd::style3DScroll;
        pDC->FillSolidRect(rectPages, b3D ? g_uixGlobalData.colorBarFace : g_uixGlobalData.colorWindow);
        CPen pen(PS_SOLID, 1, g_uixGlobalData.colorBarShadow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // Some tab shapes are filled with the brush that the caller has selected, so the window
        // brush must be in the DC before the tabs are drawn. The old pen goes back before the
        // local one is destroyed.
        CBrush* pOldBrush = pDC->SelectObject(&g_uixGlobalData.brushWindow);
        // The active tab, index 1, is drawn last so that it lies over both neighbours where
        // slanted tabs overlap.
        for (int iTab : {0, 2, 1}) {
            CRect rect;
            tabs.GetTabRect(iTab, rect);
            vm->OnDrawTab(pDC, rect, iTab, iTab == tabs.GetActiveTab(), &tabs);
        }
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        piece.PasteInto(sheet, x, y);
    }

    void DrawHeader(Canvas& sheet, int y)
    {
        Piece piece(300, 22);
        CDC* pDC = piece.DC();
        vm->OnFillHeaderCtrlBackground(NULL, pDC, CRect(0, 0, 300, 22));
        LPCTSTR items[] = {_T("Name"), _T("Rows"), _T("Pages")};
        for (int i = 0; i < 3; i++) {
            CRect rect(100 * i, 0, 100 * i + 100, 22);
            // The middle item is drawn with the first flag set, to show both states side by side.
            vm->OnDrawHeaderCtrlBorder(NULL, pDC, rect, i == 1, FALSE);
            pDC->SetTextColor(g_uixGlobalData.colorBarText);
            // The text stops 20 pixels before the item's right edge. In the first item that leaves
            // room for the arrow's box, x 82 to 94 and y 6 to 16.
            CRect rectText(rect.left + 6, rect.top, rect.right - 20, rect.bottom);
            pDC->DrawText(items[i], rectText, DT_SINGLELINE | DT_VCENTER);
            if (i == 0) {
                CRect rectArrow(rect.right - 18, rect.top + 6, rect.right - 6, rect.bottom - 6);
                vm->OnDrawHeaderCtrlSortArrow(NULL, pDC, rectArrow, TRUE);
            }
        }
        piece.PasteInto(sheet, 10, y);
    }

    void DrawTasksPane(Canvas& sheet, int x, int y)
    {
        const int cx = 220, cy = 200;
        CUIXTasksPane pane;
        // Page, groups and tasks are each handed a pointer to an object declared earlier, so
        // destruction in reverse order removes the dependent object before the one it points to.
        // Keep that order when adding more.
        CUIXTasksPanePage page(_T("Tasks"), &pane);
        Piece piece(cx, cy);
        CDC* pDC = piece.DC();
        vm->OnFillTasksPaneBackground(pDC, CRect(0, 0, cx, cy));

        CUIXTasksPaneGroup special(&page, _T("Recovery"), TRUE);
        special.captionRect = CRect(8, 8, cx - 8, 32);
        vm->OnDrawTasksGroupCaption(pDC, &special, FALSE, FALSE, TRUE);
        // The area begins at 32, where the caption ends. Its two tasks take rows 40 to 60 and 62
        // to 82, which fits above the bottom at 90.
        vm->OnDrawTasksGroupAreaBorder(pDC, CRect(8, 32, cx - 8, 90), TRUE, FALSE);
        LPCTSTR tasks[] = {_T("Open a data file"), _T("Save as scripts")};
        for (int i = 0; i < 2; i++) {
            CUIXTasksPaneTask task(&special, tasks[i], -1, 100 + i);
            task.rect = CRect(16, 40 + 22 * i, cx - 16, 60 + 22 * i);
            vm->OnDrawTask(pDC, &task, NULL, i == 1, FALSE);
        }

        CUIXTasksPaneGroup plain(&page, _T("Details"));
        plain.captionRect = CRect(8, 100, cx - 8, 124);
        vm->OnDrawTasksGroupCaption(pDC, &plain, TRUE, FALSE, TRUE);
        vm->OnDrawTasksGroupAreaBorder(pDC, CRect(8, 124, cx - 8, 150), FALSE, FALSE);
        CUIXTasksPaneTask label(&plain, _T("12 tables, 3 views"));
        label.rect = CRect(16, 128, cx - 16, 146);
        vm->OnDrawTask(pDC, &label, NULL, FALSE, FALSE);

        CUIXToolBoxEx toolBox;
        // This page belongs to a tool box instead of a tasks pane, so the picture also shows the
        // caption of a group with that kind of owner.
        CUIXTasksPanePage toolPage(_T("Tools"), &toolBox);
        CUIXTasksPaneGroup tools(&toolPage, _T("Tool box"));
        tools.captionRect = CRect(8, 160, cx - 8, 184);
        vm->OnDrawTasksGroupCaption(pDC, &tools, FALSE, FALSE, TRUE);
        piece.PasteInto(sheet, x, y);
    }

    void DrawSmallControls(Canvas& sheet, int x, int y)
    {
        Piece piece(300, 200, g_uixGlobalData.colorBarFace);
        CDC* pDC = piece.DC();
        // Check boxes unchecked, checked, indeterminate, then disabled; radio off and on.
        for (int nState = 0; nState < 3; nState++)
            vm->OnDrawCheckBoxEx(pDC, CRect(10 + 24 * nState, 10, 23 + 24 * nState, 23), nState, FALSE, FALSE, TRUE);
        vm->OnDrawCheckBoxEx(pDC, CRect(82, 10, 95, 23), 1, FALSE, FALSE, FALSE);
        vm->OnDrawRadioButton(pDC, CRect(110, 10, 123, 23), FALSE, FALSE, FALSE, TRUE);
        vm->OnDrawRadioButton(pDC, CRect(134, 10, 147, 23), TRUE, FALSE, FALSE, TRUE);
        vm->OnDrawRadioButton(pDC, CRect(158, 10, 171, 23), TRUE, FALSE, FALSE, FALSE);

        // Spin buttons: vertical at rest and with the upper one pressed, horizontal.
        vm->OnDrawSpinButtons(pDC, CRect(10, 40, 26, 60), 0, FALSE, NULL);
        vm->OnDrawSpinButtons(pDC, CRect(34, 40, 50, 60), 0x12, FALSE, NULL);
        vm->OnDrawSpinButtons(pDC, CRect(58, 44, 88, 60), 0, TRUE, NULL);

        // Pins: unpinned and pinned, light and dark.
        const CSize sizePin = vm->GetPinSize(FALSE);
        // The size comes from the visual manager, so the four pins are placed by a running
        // position, each one its width plus 8 pixels after the last.
        int xPin = 110;
        for (BOOL bDark : {FALSE, TRUE}) {
            for (BOOL bPinned : {FALSE, TRUE}) {
                CRect rect(CPoint(xPin, 44), sizePin);
                vm->OnDrawPin(pDC, rect, bPinned, bDark, FALSE, FALSE, FALSE);
                xPin += sizePin.cx + 8;
            }
        }

        // Expand boxes, the date-time button (at rest and pressed), a list item selected.
        vm->OnDrawExpandCollapseBox(pDC, CRect(10, 80, 21, 91), TRUE, g_uixGlobalData.colorBarShadow);
        vm->OnDrawExpandCollapseBox(pDC, CRect(30, 80, 41, 91), FALSE, g_uixGlobalData.colorBarShadow);
        vm->OnDrawDateTimeDropButton(pDC, CRect(60, 76, 77, 96), FALSE, FALSE, FALSE, NULL);
        vm->OnDrawDateTimeDropButton(pDC, CRect(84, 76, 101, 96), FALSE, TRUE, FALSE, NULL);
        // The fill returns the text colour for the item, so it has to run before the text is
        // drawn, both for the colour and because it would cover the text.
        pDC->SetTextColor(vm->OnFillListBoxItem(pDC, NULL, 0, CRect(120, 76, 280, 96), TRUE, TRUE));
        pDC->DrawText(_T("Selected item"), CRect(124, 76, 280, 96), DT_SINGLELINE | DT_VCENTER);

        // Tab window buttons: close and pin, at rest and highlighted.
        CPlacedTabWnd tabs;
        vm->OnDrawTabCloseButton(pDC, CRect(10, 110, 28, 128), &tabs, FALSE, FALSE, FALSE);
        vm->OnDrawTabCloseButton(pDC, CRect(34, 110, 52, 128), &tabs, TRUE, FALSE, FALSE);
        vm->OnDrawTabPinButton(pDC, CRect(58, 110, 76, 128), &tabs, FALSE, TRUE, FALSE, FALSE);
        vm->OnDrawTabPinButton(pDC, CRect(82, 110, 100, 128), &tabs, TRUE, TRUE, TRUE, FALSE);
        piece.PasteInto(sheet, x, y);
    }
};

TEST_F(Sheet, BaseLook)
{
    TCHAR szFolder[MAX_PATH] = {};
    // The call returns 0 when the variable is not set or is empty, and the test is then skipped
    // before anything is drawn.
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        GTEST_SKIP() << "set UIX_SCREENSHOT_DIR to write the picture";
    // The lowest section, the tasks pane, ends at 646 + 200 = 846, and the right column at 330 +
    // 300 = 630, so both fit the sheet.
    Canvas sheet(640, 860, RGB(236, 236, 236));
    Label(sheet, 10, 4, _T("Status bar"));
    DrawStatusBar(sheet, 22);
    Label(sheet, 10, 50, _T("Caption bar, plain and as a message bar"));
    DrawCaptionBar(sheet, 66, FALSE);
    DrawCaptionBar(sheet, 96, TRUE);
    Label(sheet, 10, 128, _T("Tabs: styles 0-8, at the top (left) and at the bottom (right)"));
    for (int nStyle = 0; nStyle <= 8; nStyle++) {
        // Rows are 48 apart for pieces 44 high. Style 8 starts at 530 and ends at 574, just above
        // the header's label at 582; a further row would run into it.
        const int y = 146 + 48 * nStyle;
        DrawTabs(sheet, 10, y, nStyle, CUIXBaseTabWnd::locationTop);
        DrawTabs(sheet, 330, y, nStyle, CUIXBaseTabWnd::locationBottom);
    }
    Label(sheet, 10, 582, _T("Header"));
    DrawHeader(sheet, 600);
    Label(sheet, 330, 582, _T("Small controls"));
    DrawSmallControls(sheet, 330, 600);
    Label(sheet, 10, 628, _T("Tasks pane"));
    DrawTasksPane(sheet, 10, 646);
    sheet.Save(CString(szFolder) + _T("\\vm_base_look.bmp"));
}

} // namespace
