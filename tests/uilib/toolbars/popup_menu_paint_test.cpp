// Menu rows and popup painting in 32-bit DIB sections: the parts a menu row draws through a look that paints
// each part in its own colour; the opening animation on an injected clock (unfold steps, the fade and its
// blend); scroll buttons and the wheel; the drop shadow drawn into the popup and the one a shadow window hands
// to UpdateLayeredWindow; the menu-sound thread through a replaceable player.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXShadowWnd.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "menus_testing.h"
#include "toolbars_test_res.h"
#include "toolbars_testing.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace {

const COLORREF kRowHighlight = RGB(0, 0, 255);
const COLORREF kCheckMark = RGB(255, 0, 0);
const COLORREF kCheckFrame = RGB(0, 160, 0);
const COLORREF kLabelFill = RGB(255, 255, 0);
const COLORREF kPaper = RGB(255, 255, 255);

// A look that paints each part of a menu row in its own colour.
class CRowLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRowLook)
public:
    void OnHighlightMenuItem(CDC* pDC, CUIXToolbarMenuButton*, CRect rect, COLORREF& clrText) override
    {
        pDC->FillSolidRect(rect, kRowHighlight);
        clrText = RGB(255, 255, 255);
    }
    void OnDrawMenuCheck(CDC* pDC, CUIXToolbarMenuButton*, CRect rect, BOOL, BOOL) override
    {
        rect.DeflateRect(2, 2);
        pDC->FillSolidRect(rect, kCheckMark);
    }
    void OnDrawMenuButtonItemBorder(CDC* pDC, CUIXToolbarButton*, CRect rect, int) override
    {
        pDC->Draw3dRect(rect, kCheckFrame, kCheckFrame);
    }
    void OnFillMenuButtonInterior(CDC*, CUIXToolbarButton*, CRect, int) override {}
    void OnFillButtonInterior(CDC*, CUIXToolbarButton*, CRect, int) override {}
    COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override
    {
        pDC->FillSolidRect(rect, kLabelFill);
        return RGB(0, 0, 0);
    }
    COLORREF GetMenuItemTextColor(CUIXToolbarMenuButton*, BOOL, BOOL) override { return RGB(0, 0, 0); }
};
IMPLEMENT_DYNCREATE(CRowLook, CUIXVisualManager)

class LookScope
{
public:
    explicit LookScope(CRuntimeClass* pClass) { CUIXVisualManager::SetManagerClass(pClass); }
    ~LookScope() { CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager)); }
};

// Pixels of a colour in a column range of a row band.
int CountIn(const Canvas& canvas, COLORREF color, int xFrom, int xTo, int yFrom, int yTo)
{
    int n = 0;
    for (int y = yFrom; y < yTo; y++)
        for (int x = xFrom; x < xTo; x++)
            n += canvas.At(x, y) == color;
    return n;
}

int Darkness(COLORREF color)
{
    return 3 * 255 - GetRValue(color) - GetGValue(color) - GetBValue(color);
}

} // namespace

TEST(MenuItemDrawing, RowsDrawTheirPartsWhereTheyBelong)
{
    CommandImagesScope images;
    LookScope look(RUNTIME_CLASS(CRowLook));
    const int nMargin = CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    const int nImage = CUIXToolBar::GetMenuImageSize().cx;
    // The image column as the row lays it out: the frame's right edge, and the text's start.
    const int xFrameRight = nMargin + nImage + nMargin + 1;
    const int xTextLeft = xFrameRight + 2 + nMargin;
    const CRect row(0, 0, 240, 22);

    struct Case
    {
        const char* name;
        UINT command;
        UINT style;
        BOOL highlight;
        // Expected: highlight from this x (-1: none), a check mark, the label fill, an arrow at the right.
        int highlightFrom;
        BOOL check;
        BOOL label;
        BOOL arrow;
    };
    const Case cases[] = {
        {"command", 34000, 0, FALSE, -1, FALSE, FALSE, FALSE},
        {"highlighted command", 34000, 0, TRUE, nMargin - 1, FALSE, FALSE, FALSE},
        {"checked", 34000, TBBS_CHECKED, FALSE, -1, TRUE, FALSE, FALSE},
        {"highlighted checked", 34000, TBBS_CHECKED, TRUE, xTextLeft - 1, TRUE, FALSE, FALSE},
        {"label", (UINT)-2, 0, FALSE, -1, FALSE, TRUE, FALSE},
        {"submenu", (UINT)-1, 0, FALSE, -1, FALSE, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(row.Width(), row.Height(), kPaper);
        CUIXToolbarMenuButton item(c.command, NULL, -1, _T("Item"));
        item.Style = c.style;
        item.MenuMode = TRUE;
        item.Rect = row;
        CFont* pOldFont = canvas.dc.SelectObject(&g_uixGlobalData.fontRegular);
        item.DrawMenuItem(&canvas.dc, row, NULL, FALSE, c.highlight, TRUE);
        canvas.dc.SelectObject(pOldFont);
        const int yMid = row.Height() / 2;
        if (c.highlightFrom >= 0) {
            EXPECT_EQ(kRowHighlight, canvas.At(c.highlightFrom + 1, 2));
            if (c.highlightFrom > 0) {
                EXPECT_NE(kRowHighlight, canvas.At(c.highlightFrom - 1, yMid));
            }
            EXPECT_EQ(kRowHighlight, canvas.At(row.right - 2, 2));
        } else {
            EXPECT_EQ(0, canvas.Count(kRowHighlight));
        }
        EXPECT_EQ(c.check, canvas.Count(kCheckMark) > 0);
        if (c.check) {
            // The mark lies in the image column, left of the text.
            EXPECT_EQ(kCheckMark, canvas.At((nMargin + xFrameRight) / 2, yMid));
            EXPECT_EQ(0, CountIn(canvas, kCheckMark, xTextLeft, row.right, 0, row.Height()));
            EXPECT_GT(canvas.Count(kCheckFrame), 0);
        }
        EXPECT_EQ(c.label, canvas.At(row.right - 2, 1) == kLabelFill);
        // The arrow: black pixels in the glyph-wide strip at the right end, away from the text.
        int nArrow = 0;
        for (int y = 0; y < row.Height(); y++)
            for (int x = row.right - 14; x < row.right; x++)
                nArrow += Darkness(canvas.At(x, y)) > 600;
        EXPECT_EQ(c.arrow, nArrow > 0);
    }
}

namespace {

const COLORREF kFrameFace = RGB(255, 0, 255);
const COLORREF kImageColor = RGB(0, 128, 128);

// The row look with the image frame's face in its own colour.
class CFramedRowLook : public CRowLook
{
    DECLARE_DYNCREATE(CFramedRowLook)
public:
    void OnFillMenuButtonInterior(CDC* pDC, CUIXToolbarButton*, CRect rect, int) override
    {
        pDC->FillSolidRect(rect, kFrameFace);
    }
};
IMPLEMENT_DYNCREATE(CFramedRowLook, CRowLook)

// A strip of one image of the size in one colour.
void FillSolidStrip(CUIXToolBarImages& strip, CSize size, COLORREF color)
{
    Canvas solid(size.cx, size.cy, color);
    HBITMAP hStrip = (HBITMAP)::CopyImage(solid.bitmap.GetSafeHandle(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_TRUE(strip.SetImageSize(size));
    ASSERT_GE(strip.AddBitmap(hStrip), 0);
    ::DeleteObject(hStrip);
}

// Draws a menu row showing image 0 of the strip, prepared for it, into the canvas.
void DrawImageRow(Canvas& canvas, CUIXToolBarImages& strip, const CRect& row, UINT nStyle, BOOL bHighlight)
{
    CUIXToolbarMenuButton item(34000, NULL, 0, _T("Item"));
    item.Style = nStyle;
    item.MenuMode = TRUE;
    item.Rect = row;
    UIX_IMAGE_DRAW_STATE state;
    ASSERT_TRUE(strip.BeginDraw(state));
    item.DrawMenuItem(&canvas.dc, row, &strip, FALSE, bHighlight, TRUE);
    strip.EndDraw(state);
}

} // namespace

TEST(MenuItemDrawing, ACheckedRowsImageLiesOnTheFramesFace)
{
    CommandImagesScope images;
    LookScope look(RUNTIME_CLASS(CFramedRowLook));
    const CSize sizeImage = CUIXToolBar::GetMenuImageSize();
    CUIXToolBarImages strip;
    FillSolidStrip(strip, sizeImage, kImageColor);
    const int nMargin = CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    const CRect row(0, 0, 240, 22);
    const int yImage = (row.Height() - sizeImage.cy) / 2;
    // Centred in the image column, which runs from the margin over the image's width and one more margin.
    const int xImage = nMargin + nMargin / 2;
    for (BOOL bHighlight : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighlight ? "highlighted" : "plain");
        Canvas canvas(row.Width(), row.Height(), kPaper);
        DrawImageRow(canvas, strip, row, TBBS_CHECKED, bHighlight);
        // The face shows between the frame's edge and the image; the image lies on it.
        EXPECT_EQ(kFrameFace, canvas.At(xImage + 1, yImage - 1));
        EXPECT_EQ(kFrameFace, canvas.At(xImage + 1, yImage + sizeImage.cy));
        EXPECT_EQ(kImageColor, canvas.At(xImage + 1, yImage + 1));
        EXPECT_EQ(0, canvas.Count(kCheckMark));
        EXPECT_GT(canvas.Count(kCheckFrame), 0);
    }
}

TEST(MenuItemDrawing, UnscaledImagesAreCentredOnceInTheirColumn)
{
    CommandImagesScope images;
    LookScope look(RUNTIME_CLASS(CRowLook));
    const double dSavedScale = g_uixGlobalData.dpiScale;
    const BOOL bSavedDontScale = CUIXToolBar::DontScaleImages;
    const CSize sizeSavedMenu = CUIXToolBar::MenuImageSize;
    // At 150% with scaling off, the strip keeps its 16 x 15 images whatever menu image size the column has.
    g_uixGlobalData.dpiScale = 1.5;
    CUIXToolBar::DontScaleImages = TRUE;
    CUIXToolBarImages strip;
    FillSolidStrip(strip, CSize(16, 15), kImageColor);
    const int nMargin = CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    const CRect row(0, 0, 240, 30);
    const CSize menuSizes[] = {CSize(16, 15), CSize(24, 24)};
    for (CSize sizeMenu : menuSizes) {
        SCOPED_TRACE(testing::Message() << "menu image size " << sizeMenu.cx << " x " << sizeMenu.cy);
        CUIXToolBar::MenuImageSize = sizeMenu;
        ASSERT_EQ(sizeMenu, CUIXToolBar::GetMenuImageSize());
        Canvas canvas(row.Width(), row.Height(), kPaper);
        DrawImageRow(canvas, strip, row, 0, FALSE);
        CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = 0; y < row.Height(); y++)
            for (int x = 0; x < row.Width(); x++)
                if (canvas.At(x, y) == kImageColor)
                    box = CRect(std::min((int)box.left, x), std::min((int)box.top, y), std::max((int)box.right, x + 1),
                                std::max((int)box.bottom, y + 1));
        ASSERT_EQ(CSize(16, 15), box.Size());
        // The column runs from the margin over the menu image width and one more margin; the image sits in its
        // middle and in the middle of the row, as far off as a pixel of rounding.
        const int nColumnLeft = nMargin, nColumnRight = nMargin + sizeMenu.cx + nMargin;
        EXPECT_LE(abs((box.left - nColumnLeft) - (nColumnRight - box.right)), 1);
        EXPECT_LE(abs((box.top - row.top) - (row.bottom - box.bottom)), 1);
    }
    CUIXToolBar::MenuImageSize = sizeSavedMenu;
    CUIXToolBar::DontScaleImages = bSavedDontScale;
    g_uixGlobalData.dpiScale = dSavedScale;
}

TEST(MenuItemDrawing, ALockedBarsChevronItemsDrawFromThatBarsImages)
{
    CommandImagesScope images;
    LookScope look(RUNTIME_CLASS(CRowLook));
    const CSize sizeImage = CUIXToolBar::GetMenuImageSize();
    // The locked bar's own strip, and another one the popup's paint would have prepared.
    CUIXToolBar locked;
    locked.Locked = TRUE;
    CUIXToolBarImages shared;
    FillSolidStrip(locked.LockedImages, sizeImage, kImageColor);
    FillSolidStrip(shared, sizeImage, kLabelFill);
    CUIXPopupMenuBar chevronItems;
    const CRect row(0, 0, 240, 22);
    for (BOOL bRelated : {FALSE, TRUE}) {
        SCOPED_TRACE(bRelated ? "items of the locked bar" : "items of no bar");
        chevronItems.RelatedToolBar = bRelated ? &locked : NULL;
        Canvas canvas(row.Width(), row.Height(), kPaper);
        CUIXToolbarMenuButton item(34000, NULL, 0, _T("Item"));
        item.MenuMode = TRUE;
        item.Rect = row;
        item.ParentWnd = &chevronItems;
        UIX_IMAGE_DRAW_STATE state;
        ASSERT_TRUE(shared.BeginDraw(state));
        item.DrawMenuItem(&canvas.dc, row, &shared, FALSE, FALSE, TRUE);
        shared.EndDraw(state);
        const CPoint ptImage(CUIXVisualManager::GetInstance()->GetMenuImageMargin() * 3 / 2 + 2, row.Height() / 2);
        EXPECT_EQ(bRelated ? kImageColor : kLabelFill, canvas.At(ptImage.x, ptImage.y));
    }
    chevronItems.RelatedToolBar = NULL;
}

namespace {

const COLORREF kTabIconColor = RGB(200, 100, 0);
// What the tab-list entry of the first tab drew while the tab list was open.
int g_tabIconPixels = -1;

void CALLBACK DrawTabListEntryThenClose(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    ::KillTimer(NULL, idEvent);
    Canvas canvas(240, 22, kPaper);
    CUIXToolbarMenuButton item((UINT)-100, NULL, -1, _T("Page"));
    item.MenuMode = TRUE;
    item.Rect = CRect(0, 0, 240, 22);
    item.DrawMenuItem(&canvas.dc, item.Rect, NULL, FALSE, FALSE, TRUE);
    g_tabIconPixels = canvas.Count(kTabIconColor);
    ::EndMenu();
}

} // namespace

TEST(MenuItemDrawing, ATabListEntryShowsItsTabsIcon)
{
    LookScope look(RUNTIME_CLASS(CRowLook));
    Canvas iconColor(16, 16, kTabIconColor);
    CBitmap mask;
    mask.CreateBitmap(16, 16, 1, 1, NULL);
    {
        CDC dcMask;
        dcMask.CreateCompatibleDC(NULL);
        CBitmap* pOld = dcMask.SelectObject(&mask);
        dcMask.PatBlt(0, 0, 16, 16, BLACKNESS); // opaque everywhere
        dcMask.SelectObject(pOld);
    }
    ICONINFO info = {TRUE, 0, 0, (HBITMAP)mask.GetSafeHandle(), (HBITMAP)iconColor.bitmap.GetSafeHandle()};
    HICON hIcon = ::CreateIconIndirect(&info);
    ASSERT_NE((HICON)NULL, hIcon);

    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Tabs"), WS_POPUP, CRect(0, 0, 300, 200), NULL, 0));
    CUIXTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CUIXTabWnd::style3D, CRect(0, 0, 300, 200), &host, 1));
    CWnd page;
    ASSERT_TRUE(page.Create(AfxRegisterWndClass(0), _T("Page"), WS_CHILD, CRect(0, 0, 10, 10), &tabs, 2));
    page.SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
    tabs.AddTab(&page, _T("Page"), (UINT)-1, FALSE);

    // Outside the open tab list the entry has no icon.
    g_tabIconPixels = -1;
    DrawTabListEntryThenClose(NULL, 0, 0, 0);
    EXPECT_EQ(0, g_tabIconPixels);
    g_tabIconPixels = -1;
    ::SetTimer(NULL, 0, 10, DrawTabListEntryThenClose);
    tabs.ShowTabListMenu(20, 20);
    EXPECT_GT(g_tabIconPixels, 100);

    tabs.RemoveAllTabs();
    page.DestroyWindow();
    tabs.DestroyWindow();
    host.DestroyWindow();
    ::DestroyIcon(hIcon);
}

//////////////////////////////////////////////////////////////////////////////
// Animation, scrolling and the shadow on real popups

namespace {

clock_t s_clock = 1000;
clock_t __cdecl FakeClock()
{
    return s_clock;
}

class AnimationScope
{
public:
    explicit AnimationScope(int nType)
        : m_nType(CUIXPopupMenu::AnimationType), m_pfnClock(CUIXPopupMenu::AnimationClock)
    {
        CUIXPopupMenu::AnimationType = nType;
        CUIXPopupMenu::AnimationClock = FakeClock;
        s_clock = 1000;
    }
    ~AnimationScope()
    {
        CUIXPopupMenu::AnimationType = m_nType;
        CUIXPopupMenu::AnimationClock = m_pfnClock;
    }

private:
    int m_nType;
    clock_t(__cdecl* m_pfnClock)();
};

class PopupPaintTest : public MenuWindowTest
{
protected:
    CUIXPopupMenu* OpenItems(int nItems, int nMaxHeight = -1, CUIXPopupMenu* pPopup = NULL)
    {
        HMENU hMenu = ::CreatePopupMenu();
        for (int i = 0; i < nItems; i++) {
            CString strText;
            strText.Format(_T("Menu item number %d"), i);
            ::AppendMenu(hMenu, MF_STRING, 35000 + i, strText);
        }
        if (pPopup == NULL)
            pPopup = new CUIXPopupMenu;
        pPopup->MaxHeight = nMaxHeight;
        if (!pPopup->Create(frame.get(), 150, 150, hMenu))
            return NULL;
        return pPopup;
    }
    void Tick(CUIXPopupMenu* pPopup, int nMilliseconds)
    {
        s_clock += nMilliseconds;
        pPopup->SendMessage(WM_TIMER, 1);
    }
};

} // namespace

TEST_F(PopupPaintTest, UnfoldGrowsByTheTimerPeriodsThatElapsed)
{
    AnimationScope animation(1);
    CUIXPopupMenu* pPopup = OpenItems(12);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_FALSE(pPopup->AnimationDone);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    EXPECT_FALSE(pBar->IsWindowVisible());
    const CSize sizeStart = pPopup->AnimSize;
    EXPECT_EQ(pBar->GetColumnWidth(), sizeStart.cx);
    EXPECT_EQ(pBar->GetRowHeight(), sizeStart.cy);
    Tick(pPopup, 45);
    EXPECT_EQ(sizeStart.cx + 3 * pBar->GetColumnWidth(), pPopup->AnimSize.cx);
    EXPECT_EQ(sizeStart.cy + 3 * pBar->GetRowHeight(), pPopup->AnimSize.cy);
    // A tick that comes at once grows nothing.
    Tick(pPopup, 0);
    EXPECT_EQ(sizeStart.cy + 3 * pBar->GetRowHeight(), pPopup->AnimSize.cy);
    for (int i = 0; i < 200 && !pPopup->AnimationDone; i++)
        Tick(pPopup, 15);
    EXPECT_TRUE(pPopup->AnimationDone);
    EXPECT_EQ(pPopup->FinalSize + CSize(pPopup->ShadowDepth, pPopup->ShadowDepth), pPopup->AnimSize);
    EXPECT_TRUE(pBar->IsWindowVisible());
}

TEST_F(PopupPaintTest, FadeEndsAfterElevenTicksAndBlendsTheScreenWithTheMenu)
{
    if (g_uixGlobalData.bitsPerPixel <= 8)
        GTEST_SKIP() << "no fade on a palette display";
    AnimationScope animation(3);
    CUIXPopupMenu* pPopup = OpenItems(6);
    ASSERT_NE(nullptr, pPopup);
    ASSERT_FALSE(pPopup->AnimationDone);
    const CSize size = pPopup->FinalSize + CSize(pPopup->ShadowDepth, pPopup->ShadowDepth);
    for (int i = 0; i < 5; i++)
        Tick(pPopup, 15);
    EXPECT_EQ(50, pPopup->FadePercent);
    Canvas canvas(size.cx, size.cy, RGB(0, 0, 0));
    pPopup->RenderForAnimation(&canvas.dc);
    ASSERT_NE(nullptr, pPopup->BlendBits);
    // The DIB sections are bottom-up; the canvas is top-down.
    int nChecked = 0;
    for (int y = 2; y < size.cy - 2; y += 5) {
        for (int x = 2; x < size.cx - 2; x += 7) {
            size_t i = (size_t)(size.cy - 1 - y) * size.cx + x;
            COLORREF screen = pPopup->ScreenBits[i] & 0xFFFFFF, menu = pPopup->MenuBits[i] & 0xFFFFFF;
            COLORREF blend = pPopup->BlendBits[i] & 0xFFFFFF;
            EXPECT_EQ(CUIXDrawManager::BlendColors(screen, menu, 50), blend);
            DWORD raw = blend;
            EXPECT_EQ(RGB((raw >> 16) & 0xFF, (raw >> 8) & 0xFF, raw & 0xFF), canvas.At(x, y));
            nChecked += screen != menu;
        }
    }
    EXPECT_GT(nChecked, 0);
    for (int i = 5; i < 10; i++)
        Tick(pPopup, 15);
    EXPECT_FALSE(pPopup->AnimationDone);
    Tick(pPopup, 15);
    EXPECT_TRUE(pPopup->AnimationDone);
}

TEST_F(PopupPaintTest, ScrollButtonsStepOnTimerTwoAndTheWheelScrollsRows)
{
    CUIXPopupMenu* pPopup = OpenItems(40, 200);
    ASSERT_NE(nullptr, pPopup);
    Pump();
    ASSERT_TRUE(pPopup->Scrollable);
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    EXPECT_TRUE(pPopup->ScrollUpRect.IsRectEmpty());
    ASSERT_FALSE(pPopup->ScrollDownRect.IsRectEmpty());

    // The pointer rests on the down button: each timer 2 scrolls one row.
    SetCursorTo(pPopup, pPopup->ScrollDownRect.CenterPoint());
    CPoint point = pPopup->ScrollDownRect.CenterPoint();
    pPopup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(1, pPopup->ScrollState);
    pPopup->SendMessage(WM_TIMER, 2);
    EXPECT_EQ(1, pBar->ScrollOffset);
    pPopup->SendMessage(WM_TIMER, 2);
    EXPECT_EQ(2, pBar->ScrollOffset);
    EXPECT_FALSE(pPopup->ScrollUpRect.IsRectEmpty());
    // Away from the button the repeat stops.
    ::SetCursorPos(1, 1);
    pPopup->SendMessage(WM_TIMER, 2);
    EXPECT_EQ(2, pBar->ScrollOffset);
    EXPECT_EQ(0, pPopup->ScrollState);

    struct Case
    {
        short delta;
        int offset;
    };
    const Case cases[] = {{-240, 4}, {60, 4}, {120, 3}, {-60, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        pPopup->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)c.delta), MAKELPARAM(200, 200));
        EXPECT_EQ(c.offset, pBar->ScrollOffset);
    }
}

namespace {

// The popup as its window shows it now (its window surface, read through a window DC).
std::vector<COLORREF> ShownPixels(CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(rect);
    Canvas canvas(rect.Width(), rect.Height(), RGB(1, 2, 3));
    CWindowDC dc(pWnd);
    canvas.dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

// The window as a full repaint of it and its children draws it.
std::vector<COLORREF> RepaintedPixels(CWnd* pWnd)
{
    pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return ShownPixels(pWnd);
}

// The popup's menu inside its window: the client area less the shadow, less the border too with bNoBorder.
CRect MenuRectOf(CUIXPopupMenu* pPopup, BOOL bNoBorder)
{
    CRect rect;
    pPopup->GetClientRect(rect);
    if (bNoBorder)
        rect.DeflateRect(pPopup->GetBorderSize(), pPopup->GetBorderSize());
    rect.right -= pPopup->ShadowDepth;
    rect.bottom -= pPopup->ShadowDepth;
    return rect;
}

// How many pixels inside the rectangle differ between two images of a window nWidth wide; the first in *pFirst.
size_t CountDifferences(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, int nWidth,
                        const CRect& rectInside, CPoint* pFirst = NULL)
{
    size_t nDiffer = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        const CPoint pt((int)(i % nWidth), (int)(i / nWidth));
        if (rectInside.PtInRect(pt) && a[i] != b[i] && nDiffer++ == 0 && pFirst != NULL)
            *pFirst = pt;
    }
    return nDiffer;
}

} // namespace

// A scroll step moves the rows already shown and paints only the rows it uncovers (and the scroll bar only when
// its thumb moves): the popup must look as a full repaint draws it, in list mode and with scroll buttons, down
// and back up.
TEST_F(PopupPaintTest, AScrolledPopupLooksAsAFullRepaintDrawsIt)
{
    for (BOOL bList : {TRUE, FALSE}) {
        SCOPED_TRACE(bList ? "list mode" : "scroll buttons");
        auto* pPopup = new CUIXPopupMenu;
        pPopup->ShowScrollBar = bList;
        ASSERT_NE(nullptr, OpenItems(300, 200, pPopup));
        Pump();
        ASSERT_TRUE(pPopup->Scrollable);
        CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
        pBar->SetHighlightedButton(2);
        // The first paint draws the shadow's corner from the screen, later ones from the saved strips; the
        // comparison starts from a repaint.
        pPopup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const struct
        {
            UINT code;
            int steps;
        } moves[] = {{SB_LINEDOWN, 7}, {SB_PAGEDOWN, 1}, {SB_LINEUP, 3}, {SB_LINEDOWN, 40}};
        for (const auto& move : moves) {
            for (int i = 0; i < move.steps; i++) {
                if (bList)
                    pPopup->SendMessage(WM_VSCROLL, MAKEWPARAM(move.code, 0), (LPARAM)pPopup->ScrollBar.GetSafeHwnd());
                else
                    pPopup->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, move.code == SB_LINEUP ? 120 : -120), 0);
                pPopup->UpdateWindow();
                pBar->UpdateWindow();
                if (bList)
                    pPopup->ScrollBar.UpdateWindow();
            }
            SCOPED_TRACE(pBar->ScrollOffset);
            ASSERT_GT(pBar->ScrollOffset, 0);
            const std::vector<COLORREF> scrolled = ShownPixels(pPopup);
            const std::vector<COLORREF> full = RepaintedPixels(pPopup);
            ASSERT_EQ(full.size(), scrolled.size());
            // Inside the border: the rows, the scroll buttons and the scroll bar. (Wine's themed scroll bar leaves
            // two stray pixels at the popup's top-left corner when it repaints, whatever the menu does.)
            CRect rectWindow;
            pPopup->GetWindowRect(rectWindow);
            CPoint ptFirst(-1, -1);
            EXPECT_EQ(0u, CountDifferences(full, scrolled, rectWindow.Width(), MenuRectOf(pPopup, TRUE), &ptFirst))
                << "first at " << ptFirst.x << "," << ptFirst.y;
        }
        pPopup->DestroyWindow();
        Pump();
    }
}

// A submenu lays itself out while it is still hidden and skips the paints of that time: what it shows once open
// must be what a full repaint draws.
TEST_F(PopupPaintTest, ASubmenuShowsAtOnceWhatAFullRepaintDraws)
{
    HMENU hMenu = ::CreatePopupMenu();
    HMENU hSub = ::CreatePopupMenu();
    for (int i = 0; i < 12; i++) {
        CString strText;
        strText.Format(_T("Submenu entry %d"), i);
        ::AppendMenu(hSub, MF_STRING, 36000 + i, strText);
    }
    ::AppendMenu(hMenu, MF_STRING, 35000, _T("First"));
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hSub, _T("More"));
    auto* pPopup = new CUIXPopupMenu;
    ASSERT_TRUE(pPopup->Create(frame.get(), 150, 150, hMenu));
    Pump();
    CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
    auto* pItem = (CUIXToolbarMenuButton*)pBar->GetButton(1);
    pBar->SetHighlightedButton(1);
    ASSERT_TRUE(pItem->OpenPopupMenu(pBar));
    CUIXPopupMenu* pSub = pItem->PopupMenu;
    ASSERT_NE(nullptr, pSub);
    pSub->UpdateWindow();
    pSub->GetMenuBar()->UpdateWindow();
    const std::vector<COLORREF> first = ShownPixels(pSub);
    const std::vector<COLORREF> full = RepaintedPixels(pSub);
    ASSERT_EQ(full.size(), first.size());
    CRect rectWindow;
    pSub->GetWindowRect(rectWindow);
    const CRect rectMenu = MenuRectOf(pSub, FALSE);
    EXPECT_EQ(0u, CountDifferences(full, first, rectWindow.Width(), rectMenu));
    // Painted, not the black of a window surface nothing has drawn on yet.
    const std::vector<COLORREF> unpainted(first.size(), RGB(0, 0, 0));
    EXPECT_GT(CountDifferences(first, unpainted, rectWindow.Width(), rectMenu),
              (size_t)rectMenu.Width() * rectMenu.Height() / 2);
    pItem->OnCancelMode();
    pPopup->DestroyWindow();
    Pump();
}

TEST_F(PopupPaintTest, TheShadowIsDarkerThanTheBackgroundItFallsOn)
{
    CUIXPopupMenu* pPopup = OpenItems(5);
    ASSERT_NE(nullptr, pPopup);
    Pump();
    const int nDepth = pPopup->ShadowDepth;
    ASSERT_GT(nDepth, 0);
    CRect rect;
    pPopup->GetClientRect(rect);
    // Drawn afresh, not from the pixels saved by the window's own paint.
    pPopup->ShadowBitmap1.DeleteObject();
    pPopup->ShadowBitmap2.DeleteObject();
    const BOOL bVista = g_uixGlobalData.isVistaOrLater;
    g_uixGlobalData.isVistaOrLater = FALSE; // the canvas is the background, not the screen
    Canvas canvas(rect.Width(), rect.Height(), kPaper);
    pPopup->DrawMenuFrame(&canvas.dc);
    g_uixGlobalData.isVistaOrLater = bVista;
    // Along the right strip (below its rounded start) and the bottom strip (right of its start).
    const int yMid = rect.Height() / 2;
    const int xMid = rect.Width() / 2;
    EXPECT_GT(Darkness(canvas.At(rect.right - nDepth, yMid)), Darkness(kPaper));
    EXPECT_GT(Darkness(canvas.At(xMid, rect.bottom - nDepth)), Darkness(kPaper));
    // Darker near the menu than at the outer edge.
    EXPECT_GE(Darkness(canvas.At(rect.right - nDepth, yMid)), Darkness(canvas.At(rect.right - 1, yMid)));
    // The shadow is saved for later paints.
    EXPECT_NE(nullptr, pPopup->ShadowBitmap1.GetSafeHandle());
    EXPECT_NE(nullptr, pPopup->ShadowBitmap2.GetSafeHandle());
}

namespace {

// What the shadow window hands to UpdateLayeredWindow.
struct LayeredCapture
{
    int calls = 0;
    CSize size;
    BYTE constantAlpha = 0;
    DWORD flags = 0;
    std::vector<DWORD> pixels;
};
LayeredCapture s_layered;

BOOL WINAPI CaptureUpdateLayeredWindow(HWND, HDC, POINT*, SIZE* psize, HDC hdcSrc, POINT*, COLORREF,
                                       BLENDFUNCTION* pBlend, DWORD dwFlags)
{
    s_layered.calls++;
    s_layered.size = *psize;
    s_layered.constantAlpha = pBlend->SourceConstantAlpha;
    s_layered.flags = dwFlags;
    HBITMAP hBitmap = (HBITMAP)::GetCurrentObject(hdcSrc, OBJ_BITMAP);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = psize->cx;
    info.bmiHeader.biHeight = -psize->cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    s_layered.pixels.assign((size_t)psize->cx * psize->cy, 0);
    ::GetDIBits(hdcSrc, hBitmap, 0, psize->cy, s_layered.pixels.data(), &info, DIB_RGB_COLORS);
    return TRUE;
}

class CShadowedPopup : public CUIXPopupMenu
{
public:
    BOOL UsesShadowWindow() const override { return TRUE; }
};

} // namespace

TEST_F(PopupPaintTest, AShadowWindowShowsItsImageThroughTheLayeredWindowBinding)
{
    if (g_uixGlobalData.bitsPerPixel <= 8)
        GTEST_SKIP() << "no shadow window on a palette display";
    UIX_UPDATELAYEREDWINDOW pfnSaved = g_uixGlobalData.pfnUpdateLayeredWindow;
    g_uixGlobalData.pfnUpdateLayeredWindow = CaptureUpdateLayeredWindow;
    s_layered = LayeredCapture();
    auto* pPopup = new CShadowedPopup;
    CUIXPopupMenu* pOpened = OpenItems(5, -1, pPopup);
    Pump();
    g_uixGlobalData.pfnUpdateLayeredWindow = pfnSaved;
    ASSERT_NE(nullptr, pOpened);
    ASSERT_NE(nullptr, pPopup->ShadowWnd);
    EXPECT_EQ(0, pPopup->ShadowDepth);
    ASSERT_GT(s_layered.calls, 0);
    EXPECT_EQ((DWORD)ULW_ALPHA, s_layered.flags);
    EXPECT_EQ(255, s_layered.constantAlpha);
    // The shadow window lies one depth right and below the popup, the popup's size.
    CRect rectPopup, rectShadow;
    pPopup->GetWindowRect(rectPopup);
    pPopup->ShadowWnd->GetWindowRect(rectShadow);
    const int nDepth = pPopup->ShadowWnd->Depth;
    EXPECT_EQ(rectPopup.TopLeft() + CSize(nDepth, nDepth), rectShadow.TopLeft());
    EXPECT_EQ(rectPopup.Size(), s_layered.size);
    // It shows straight under the popup, above ordinary windows like the popup.
    EXPECT_TRUE(pPopup->ShadowWnd->IsWindowVisible());
    EXPECT_EQ(pPopup->ShadowWnd->GetSafeHwnd(), ::GetWindow(pPopup->GetSafeHwnd(), GW_HWNDNEXT));
    EXPECT_NE(0u, pPopup->ShadowWnd->GetExStyle() & WS_EX_TOPMOST);
    // Its image is translucent along the right and bottom edges.
    const int w = s_layered.size.cx, h = s_layered.size.cy;
    BYTE alphaRight = (BYTE)(s_layered.pixels[(size_t)(h / 2) * w + (w - nDepth / 2 - 1)] >> 24);
    BYTE alphaBottom = (BYTE)(s_layered.pixels[(size_t)(h - nDepth / 2 - 1) * w + w / 2] >> 24);
    EXPECT_GT(alphaRight, 0);
    EXPECT_GT(alphaBottom, 0);
}

namespace {

std::atomic<int> s_sounds(0);
std::atomic<int> s_popupSounds(0);

BOOL WINAPI CountSound(LPCTSTR lpszSound, HMODULE, DWORD dwFlags)
{
    if (lpszSound == NULL)
        return TRUE;
    s_sounds++;
    if (_tcscmp(lpszSound, _T("MenuPopup")) == 0 && (dwFlags & SND_ALIAS))
        s_popupSounds++;
    return TRUE;
}

} // namespace

TEST(MenuSounds, OneThreadPlaysEachRequestOnce)
{
    auto pfnSaved = g_pfnPlayMenuSoundAlias;
    g_pfnPlayMenuSoundAlias = CountSound;
    // A sound an earlier test asked for may still be playing on the thread, and a request made meanwhile is
    // dropped: the requests go on until the counting stand-in answers one.
    s_sounds = 0;
    PumpUntil([] {
        PlayMenuSound(1);
        return PumpUntil([] { return s_sounds.load() >= 1; }, 200);
    });
    ASSERT_GE(s_sounds.load(), 1);
    s_sounds = 0;
    s_popupSounds = 0;
    PlayMenuSound(2);
    HANDLE hThread = GetMenuSoundThread();
    ASSERT_NE(nullptr, hThread);
    EXPECT_TRUE(PumpUntil([] { return s_sounds.load() >= 1; }));
    EXPECT_EQ(1, s_popupSounds.load());
    PlayMenuSound(1);
    EXPECT_TRUE(PumpUntil([] { return s_sounds.load() >= 2; }));
    EXPECT_EQ(hThread, GetMenuSoundThread());
    EXPECT_EQ(1, s_popupSounds.load());
    g_pfnPlayMenuSoundAlias = pfnSaved;
}
