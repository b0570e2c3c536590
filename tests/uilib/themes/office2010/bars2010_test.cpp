// The 2010 look of bars, drawn into 32-bit DIB sections with the 2010 test style: menu separators tiled over the
// Separator2 colour (a cut last tile, no tiles from an empty strip), separators by kind of bar, the coloured
// caption (message) bar and its rounded buttons, the Outlook pane's page buttons and frame, and menu labels.
#include "UIXCaptionBar.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXOutlookBarToolBar.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager2010.h"

#include "themes_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

namespace {

typedef CUIXVisualManager2010 VM10;

const COLORREF kFill2 = RGB(70, 80, 90);          // Separator2
const COLORREF kBottomLight = RGB(10, 20, 30);    // the toolbar's light bottom line
const COLORREF kSeparatorLight = RGB(250, 251, 252);
const COLORREF kSeparator1 = RGB(40, 50, 60);

// A popup-menu bar that follows the visual manager wherever it is placed.
class CManagedMenuBar : public CUIXPopupMenuBar
{
public:
    CManagedMenuBar() { visualManagerMode = TRUE; }
};

} // namespace

class Bars2010 : public FullColorTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VM10::SetStyle(VM10::VS2010_Silver));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2010)));
        vm = DYNAMIC_DOWNCAST(CUIXVisualManager2010, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL);
        ASSERT_TRUE(vm->m_bLoaded);
        ResetPen(vm->m_penSeparator2, kFill2);
        ResetPen(vm->m_penSeparator, kSeparator1);
        ResetPen(vm->m_penBottomLineLight, kBottomLight);
        ResetPen(vm->m_penSeparatorLight, kSeparatorLight);
        // Tiles 4 wide and 1 high: the test face's top row, three corner pixels then one of the top side.
        vm->m_RibbonBsSeparatorHorz.Clear();
        ASSERT_TRUE(vm->m_RibbonBsSeparatorHorz.SetImageSize(CSize(4, 1)));
        ASSERT_TRUE(vm->m_RibbonBsSeparatorHorz.LoadFromResourceId(IDB_TEST_STACKED24));
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Bars"), WS_POPUP, CRect(100, 100, 420, 300), NULL,
                                  0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        CUIXVisualManager::SetManagerClass(NULL);
        VM10::FreeStyleResources();
        g_uixGlobalData.UpdateSysColors();
    }

    // Every pixel of a tiled separator drawn in rect: the band row holds the tiles from the rectangle's left
    // (none when bTiles is FALSE), the rest of the rectangle the fill, the canvas outside it.
    void ExpectTiledSeparator(const Canvas& canvas, const CRect& rect, BOOL bTiles, const char* what)
    {
        const int yBand = rect.top + rect.Height() / 2 - 1;
        for (int y = 0; y < canvas.Height(); y++) {
            for (int x = 0; x < canvas.Width(); x++) {
                COLORREF expected = kCanvas;
                if (rect.PtInRect(CPoint(x, y))) {
                    expected = kFill2;
                    if (bTiles && y == yBand)
                        expected = (x - rect.left) % 4 < 3 ? FaceColor(partTopLeft) : FaceColor(partTop);
                }
                ASSERT_EQ(expected, canvas.At(x, y)) << what << " at " << x << ", " << y;
            }
        }
    }

    VM10* vm = NULL;
    CWnd host;
};

// Whole tiles side by side from the left, then one cut at the right edge; an empty strip lays no tiles.
TEST_F(Bars2010, SeparatorTilesWithACutLastTile)
{
    const struct {
        const char* what;
        CRect rect;
        BOOL emptyStrip;
    } cases[] = {
        {"two whole tiles and a cut one", CRect(3, 2, 13, 8), FALSE},
        {"exactly three tiles", CRect(0, 1, 12, 6), FALSE},
        {"narrower than a tile", CRect(5, 0, 7, 4), FALSE},
        {"empty strip: the fill alone", CRect(2, 2, 14, 8), TRUE},
    };
    for (const auto& c : cases) {
        if (c.emptyStrip)
            vm->m_RibbonBsSeparatorHorz.Clear();
        Canvas canvas(20, 10, kCanvas);
        vm->DrawBarSeparator(&canvas.dc, c.rect, TRUE);
        ExpectTiledSeparator(canvas, c.rect, !c.emptyStrip, c.what);
    }

    // A vertical line is the 2007 pair: Separator1 in the middle less one, Separator2 beside it.
    Canvas canvas(20, 10, kCanvas);
    vm->DrawBarSeparator(&canvas.dc, CRect(0, 0, 10, 10), FALSE);
    EXPECT_EQ(kSeparator1, canvas.At(4, 5));
    EXPECT_EQ(kFill2, canvas.At(5, 5));
    EXPECT_EQ(kCanvas, canvas.At(3, 5));
    EXPECT_EQ(kCanvas, canvas.At(6, 5));
}

// A menu separator fills its whole line rectangle before the tiles; on a dialog it is the two-pen pair; between
// a toolbar's buttons the light pair over the middle three fifths.
TEST_F(Bars2010, SeparatorsByKindOfBar)
{
    CManagedMenuBar menu;
    ASSERT_TRUE(CreateTestBar(menu, WS_CHILD, CRect(0, 0, 200, 50), &host, 101, CBRS_TOP));
    const int nStart = CUIXToolBar::GetMenuImageSize().cx + 1 + vm->GetMenuImageMargin();
    {
        Canvas canvas(200, 20, kCanvas);
        const CRect rectItem(0, 4, 170, 12);
        vm->OnDrawSeparator(&canvas.dc, &menu, rectItem, FALSE);
        ExpectTiledSeparator(canvas, CRect(nStart, 4, 200, 12), TRUE, "menu line");
    }
    menu.DestroyWindow();

    CDialog dialog;
    ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0), _T("Dialog"), WS_POPUP, CRect(0, 0, 220, 80), NULL, 0));
    ASSERT_TRUE(CreateTestBar(menu, WS_CHILD, CRect(0, 0, 200, 50), &dialog, 101, CBRS_TOP));
    {
        Canvas canvas(200, 20, kCanvas);
        vm->OnDrawSeparator(&canvas.dc, &menu, CRect(0, 4, 170, 12), FALSE);
        EXPECT_EQ(kBottomLight, canvas.At(nStart, 7));
        EXPECT_EQ(kBottomLight, canvas.At(199, 7));
        EXPECT_EQ(kFill2, canvas.At(nStart, 8));
        EXPECT_EQ(kCanvas, canvas.At(nStart, 6));
        EXPECT_EQ(kCanvas, canvas.At(nStart, 9));
        EXPECT_EQ(kCanvas, canvas.At(nStart - 1, 7));
    }
    menu.DestroyWindow();
    dialog.DestroyWindow();

    // A horizontal toolbar's separator 20 high: lines from 4 to 15.
    CUIXToolBar toolBar;
    Canvas canvas(30, 20, kCanvas);
    vm->OnDrawSeparator(&canvas.dc, &toolBar, CRect(10, 0, 14, 20), TRUE);
    EXPECT_EQ(kCanvas, canvas.At(11, 3));
    EXPECT_EQ(kBottomLight, canvas.At(11, 4));
    EXPECT_EQ(kBottomLight, canvas.At(11, 15));
    EXPECT_EQ(kCanvas, canvas.At(11, 16));
    EXPECT_EQ(kSeparatorLight, canvas.At(12, 10));
}

// A caption bar with a colour of its own: a gradient from it to half again as bright, framed at 80 per cent;
// without one its background and text are the 2007 look's. The message band of the older looks is not drawn.
TEST_F(Bars2010, CaptionBarInItsOwnColour)
{
    CUIXCaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, &host, 102, 30, TRUE));
    const CRect rect(0, 0, 60, 30);
    {
        Canvas drawn(60, 30, kCanvas), expected(60, 30, kCanvas);
        vm->OnFillBarBackground(&drawn.dc, &bar, rect, rect);
        vm->CUIXVisualManager2007::OnFillBarBackground(&expected.dc, &bar, rect, rect);
        for (int y = 0; y < 30; y += 3)
            for (int x = 0; x < 60; x += 7)
                ASSERT_EQ(expected.At(x, y), drawn.At(x, y)) << x << ", " << y;
        EXPECT_EQ(vm->CUIXVisualManager2007::GetCaptionBarTextColor(&bar), vm->GetCaptionBarTextColor(&bar));
    }

    const COLORREF clr = RGB(100, 120, 60);
    bar.SetBackgroundColor(clr);
    Canvas canvas(60, 30, kCanvas);
    vm->OnFillBarBackground(&canvas.dc, &bar, rect, rect);
    const COLORREF clrFrame = CUIXDrawManager::ScaleColor(clr, 80);
    for (const CPoint& pt : {CPoint(0, 0), CPoint(59, 0), CPoint(0, 29), CPoint(59, 29), CPoint(30, 0),
                             CPoint(30, 29), CPoint(0, 15), CPoint(59, 15)})
        EXPECT_EQ(clrFrame, canvas.At(pt.x, pt.y)) << pt.x << ", " << pt.y;
    const COLORREF top = canvas.At(30, 1), bottom = canvas.At(30, 28);
    const COLORREF light = CUIXDrawManager::ScaleColor(clr, 150);
    EXPECT_TRUE((NearColor(clr, top) && NearColor(light, bottom)) || (NearColor(light, top) && NearColor(clr, bottom)))
        << std::hex << top << " " << bottom;
    EXPECT_EQ(g_uixGlobalData.colorBarText, vm->GetCaptionBarTextColor(&bar));
    Canvas band(60, 30, kCanvas);
    vm->OnFillCaptionBarBackground(&band.dc, &bar, rect);
    EXPECT_EQ(kCanvas, band.At(30, 15));
    bar.DestroyWindow();
}

// Message-bar buttons: a rounded frame at 80 per cent, filled with a gradient only while hot or pressed; the
// text colour stays the bar's default unless disabled.
TEST_F(Bars2010, MessageBarButtons)
{
    CUIXCaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD, &host, 102, 30, TRUE));
    const COLORREF clr = RGB(100, 120, 60), clrText = RGB(1, 2, 3);
    bar.SetBackgroundColor(clr);
    bar.SetTextColor(clrText);
    const COLORREF clrFrame = CUIXDrawManager::ScaleColor(clr, 80);
    const CRect rect(2, 2, 42, 22);
    const struct {
        const char* what;
        BOOL pressed, hot, disabled;
        COLORREF result;
        BOOL filled;
    } cases[] = {
        {"idle", FALSE, FALSE, FALSE, (COLORREF)-1, FALSE},
        {"hot", FALSE, TRUE, FALSE, (COLORREF)-1, TRUE},
        {"pressed and hot", TRUE, TRUE, FALSE, (COLORREF)-1, TRUE},
        {"disabled", FALSE, FALSE, TRUE, clrText, FALSE},
    };
    for (const auto& c : cases) {
        Canvas canvas(50, 30, kCanvas);
        EXPECT_EQ(c.result, vm->OnFillCaptionBarButton(&canvas.dc, &bar, rect, c.pressed, c.hot, c.disabled))
            << c.what;
        vm->OnDrawCaptionBarButtonFrame(&canvas.dc, &bar, rect, c.pressed, c.hot);
        EXPECT_EQ(clrFrame, canvas.At(20, 2)) << c.what;
        EXPECT_EQ(clrFrame, canvas.At(2, 12)) << c.what;
        EXPECT_EQ(clrFrame, canvas.At(41, 12)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(2, 2)) << c.what << ": the corner is rounded off";
        EXPECT_EQ(kCanvas, canvas.At(1, 12)) << c.what;
        EXPECT_EQ(c.filled, canvas.At(20, 12) != kCanvas) << c.what;
    }
    bar.DestroyWindow();
}

// A coloured message bar's close button: idle, nothing is drawn and its glyph takes the frame colour; hot, the
// rounded face and frame are drawn and the glyph is black.
TEST_F(Bars2010, MessageBarCloseButton)
{
    CUIXCaptionBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, &host, 103, 30, TRUE));
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    bar.SetText(_T("Message"), CUIXCaptionBar::ALIGN_LEFT);
    const COLORREF clr = RGB(100, 120, 60);
    bar.SetBackgroundColor(clr);
    bar.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
    const CRect rectClose = bar.GetCloseButtonRect();
    ASSERT_FALSE(rectClose.IsRectEmpty());
    const COLORREF clrFrame = CUIXDrawManager::ScaleColor(clr, 80);
    const CPoint ptMiddle = rectClose.CenterPoint(), ptEdge(rectClose.CenterPoint().x, rectClose.top);
    const struct {
        const char* what;
        BOOL pressed, hot;
        COLORREF result;
        BOOL drawn;
    } cases[] = {
        {"idle", FALSE, FALSE, clrFrame, FALSE},
        {"pressed, the pointer gone", TRUE, FALSE, clrFrame, FALSE},
        {"hot", FALSE, TRUE, 0, TRUE},
        {"hot and pressed", TRUE, TRUE, 0, TRUE},
    };
    for (const auto& c : cases) {
        Canvas canvas(300, 30, kCanvas);
        EXPECT_EQ(c.result, vm->OnFillCaptionBarButton(&canvas.dc, &bar, rectClose, c.pressed, c.hot, FALSE))
            << c.what;
        EXPECT_EQ(c.drawn, canvas.At(ptMiddle.x, ptMiddle.y) != kCanvas) << c.what;
        EXPECT_EQ(c.drawn ? clrFrame : kCanvas, canvas.At(ptEdge.x, ptEdge.y)) << c.what;
    }
    bar.DestroyWindow();
}

// Outlook page buttons show OUTLOOK/PAGEBUTTON/BACK only when hot or checked, 2 pixels in from top and bottom.
TEST_F(Bars2010, OutlookPageButtonsAndFrame)
{
    ASSERT_TRUE(vm->m_ctrlOutlookWndPageBtn.Create(FaceParams(IDB_TEST_STACKED24)));
    CUIXOutlookBarToolBar outlookBar(NULL);
    CUIXToolbarButton button;
    button.ParentWnd = &outlookBar;
    const struct {
        const char* what;
        UINT style;
        int state;
        int image;   // -1: nothing drawn
    } cases[] = {
        {"pressed only", 0, 1, -1},
        {"idle", 0, 0, -1},
        {"hot", 0, 2, 1},
        {"checked", TBBS_CHECKED, 0, 3},
        {"checked and pressed", TBBS_CHECKED | TBBS_PRESSED, 2, 3},
    };
    const CRect rect(0, 0, 30, 20);
    for (const auto& c : cases) {
        button.Style = c.style;
        Canvas canvas(30, 20, kCanvas);
        vm->OnFillButtonInterior(&canvas.dc, &button, rect, c.state);
        EXPECT_EQ(kCanvas, canvas.At(15, 1)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(15, 18)) << c.what;
        if (c.image < 0) {
            EXPECT_EQ(kCanvas, canvas.At(15, 10)) << c.what;
        } else {
            EXPECT_EQ(FaceColor(partTop, c.image), canvas.At(15, 2)) << c.what;
            EXPECT_EQ(FaceColor(partInterior, c.image), canvas.At(15, 10)) << c.what;
        }
    }
    button.ParentWnd = NULL;

    // The pane's frame: one pixel of the bar face; scroll buttons have no border of their own.
    Canvas canvas(30, 20, kCanvas);
    vm->OnDrawOutlookBarBorder(&canvas.dc, rect);
    CRect rectButton(5, 5, 20, 15);
    vm->OnDrawOutlookScrollButtonBorder(&canvas.dc, rectButton, TRUE, TRUE);
    EXPECT_EQ(g_uixGlobalData.colorBarFace, canvas.At(0, 0));
    EXPECT_EQ(g_uixGlobalData.colorBarFace, canvas.At(29, 19));
    EXPECT_EQ(kCanvas, canvas.At(1, 1));
    EXPECT_EQ(kCanvas, canvas.At(5, 5));
}

// Menu labels lie on the group background (else the bar background) in MENU/GroupText, else MENU/TextNormal.
TEST_F(Bars2010, MenuLabels)
{
    const COLORREF group = RGB(20, 40, 60), normal = RGB(90, 80, 70), back = RGB(200, 190, 180);
    const struct {
        const char* what;
        BOOL groupBrush;
        COLORREF groupText, expectedText, expectedFill;
    } cases[] = {
        {"group colours", TRUE, group, group, back},
        {"no group text", TRUE, (COLORREF)-1, normal, back},
        {"no group brush", FALSE, group, group, BrushColor(vm->m_brBarBkgnd)},
    };
    for (const auto& c : cases) {
        vm->m_brGroupBackground.DeleteObject();
        if (c.groupBrush)
            vm->m_brGroupBackground.CreateSolidBrush(back);
        vm->m_clrMenuGroupText = c.groupText;
        vm->m_clrMenuText = normal;
        Canvas canvas(30, 20, kCanvas);
        EXPECT_EQ(c.expectedText, vm->OnDrawMenuLabel(&canvas.dc, CRect(2, 2, 28, 18))) << c.what;
        EXPECT_EQ(c.expectedFill, canvas.At(15, 10)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(1, 1)) << c.what;
    }
}
