// The key-tip window: placed where its element says and kept inside the work area, made again only when asked,
// half transparent for a disabled element in the native look, hidden for an element scrolled out of sight, painted
// by its element; and the tips an element adds for its keys and its menu keys.
#include "UIXRibbonButton.h"
#include "UIXRibbonKeyTip.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// An element whose key tip goes where the test says.
class CPlacedTipButton : public CUIXRibbonButton
{
public:
    CRect tipRect;
    // Both arguments are ignored, so the tip for the keys and the tip for the menu keys of one
    // button get the same rectangle, given in the ribbon's client coordinates.
    CRect GetKeyTipRect(CDC*, BOOL) override { return tipRect; }
    BOOL HasMenu() const override { return hasMenu; }
    BOOL hasMenu = FALSE;
};

// Records what a key tip asks the look to paint, and draws nothing. The records and the native
// switch are static because the fixture hands over only the runtime class, so the tests hold no
// pointer to a look object.
class CRecordingKeyTipLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingKeyTipLook)
public:
    void OnDrawRibbonKeyTip(CDC*, CUIXBaseRibbonElement*, CRect rect, CString str) override
    {
        painted.push_back(str);
        paintedRects.push_back(rect);
    }
    BOOL IsNativeWindowsLook() override { return native; }
    static std::vector<CString> painted;
    static std::vector<CRect> paintedRects;
    static BOOL native;
};
IMPLEMENT_DYNCREATE(CRecordingKeyTipLook, CUIXVisualManager)
std::vector<CString> CRecordingKeyTipLook::painted;
std::vector<CRect> CRecordingKeyTipLook::paintedRects;
BOOL CRecordingKeyTipLook::native = FALSE;

std::vector<BYTE> g_alphas;
// Stands in for the system call, so its signature and calling convention must match the pointer it
// replaces. It keeps only the alpha and reports success; the window's real transparency is not
// touched.
BOOL WINAPI RecordLayeredAttributes(HWND, COLORREF, BYTE nAlpha, DWORD)
{
    g_alphas.push_back(nAlpha);
    return TRUE;
}

class KeyTips : public MeasuringHost
{
protected:
    KeyTips() : MeasuringHost(RUNTIME_CLASS(CRecordingKeyTipLook)) {}
    void SetUp() override
    {
        // The statics and g_alphas outlive a test, so without this reset one test's paints, alphas
        // or native look would show up in the next.
        CRecordingKeyTipLook::painted.clear();
        CRecordingKeyTipLook::paintedRects.clear();
        CRecordingKeyTipLook::native = FALSE;
        g_alphas.clear();
        MeasuringHost::SetUp();
        button.SetKeys(_T("N"), _T("M"));
        Place(button, CRect(10, 10, 60, 40));
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    }
    // Windows report screen coordinates while the element gives its tip's place in the ribbon's
    // client area. The tests use this both to compare the two and to turn a wanted screen place
    // into a tipRect.
    CRect TipRectInRibbon(const CRect& rectScreen)
    {
        CRect rect = rectScreen;
        ribbon.ScreenToClient(rect);
        return rect;
    }
    CRect WindowRect(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect;
    }

    CPlacedTipButton button;
    CRect work;
};

TEST_F(KeyTips, APlacedTipShowsWhereItsElementSaysAndIsPaintedByIt)
{
    button.tipRect = CRect(20, 30, 44, 48);
    CUIXRibbonKeyTip tip(&button, FALSE);
    ASSERT_TRUE(tip.ShowTip(TRUE));
    ASSERT_TRUE(::IsWindow(tip.GetSafeHwnd()));
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(button.tipRect, TipRectInRibbon(WindowRect(tip)));
    EXPECT_EQ(WindowRect(tip), tip.rect);
    EXPECT_TRUE(tip.GetExStyle() & WS_EX_TOPMOST);
    EXPECT_TRUE(tip.GetExStyle() & WS_EX_TOOLWINDOW);
    // The button is enabled and the look is not native, so the tip needs no layered window.
    EXPECT_FALSE(tip.GetExStyle() & WS_EX_LAYERED);

    // RDW_UPDATENOW makes the window paint before the call returns, so the records can be checked
    // without running a message loop.
    tip.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(CRecordingKeyTipLook::painted.empty());
    EXPECT_EQ(CString(_T("N")), CRecordingKeyTipLook::painted.back());
    // The look gets the tip's own client rectangle, not its place in the ribbon: 44 - 20 = 24 wide
    // and 48 - 30 = 18 high, starting at 0, 0.
    EXPECT_EQ(CRect(0, 0, 24, 18), CRecordingKeyTipLook::paintedRects.back());

    // Shown again without a new place it stays where it was; asked to, it follows the element.
    tip.HideTip();
    EXPECT_FALSE(tip.IsWindowVisible());
    button.tipRect.OffsetRect(30, 0);
    ASSERT_TRUE(tip.ShowTip(FALSE));
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(CRect(20, 30, 44, 48), TipRectInRibbon(WindowRect(tip)));
    ASSERT_TRUE(tip.ShowTip(TRUE));
    EXPECT_EQ(button.tipRect, TipRectInRibbon(WindowRect(tip)));

    // The menu keys' tip paints the menu keys.
    CUIXRibbonKeyTip menuTip(&button, TRUE);
    ASSERT_TRUE(menuTip.ShowTip(TRUE));
    menuTip.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(CString(_T("M")), CRecordingKeyTipLook::painted.back());
    // The windows go while the tip objects are still whole; left to the CWnd destructor, they
    // would be destroyed after the derived part is gone.
    tip.DestroyWindow();
    menuTip.DestroyWindow();
}

TEST_F(KeyTips, TipsStayInsideTheWorkArea)
{
    struct Case
    {
        const char* name;
        CPoint offset;   // of the tip's screen rectangle from the work area's corner
        // A coordinate of -1 is a marker, not an offset: it means flush with the right or bottom
        // edge, whose distance depends on the screen.
        CPoint expected; // the window's top-left from the work area's corner
    } cases[] = {
        {"past the right edge", CPoint(10000, 50), CPoint(-1, 50)},
        {"above the top", CPoint(50, -30), CPoint(50, 0)},
        {"left of the left edge", CPoint(-40, 50), CPoint(0, 50)},
        {"below the bottom", CPoint(50, 10000), CPoint(50, -1)},
    };
    const CSize size(24, 18);
    for (const Case& c : cases) {
        CRect rectScreen(work.TopLeft() + c.offset, size);
        button.tipRect = TipRectInRibbon(rectScreen);
        CUIXRibbonKeyTip tip(&button, FALSE);
        ASSERT_TRUE(tip.ShowTip(TRUE)) << c.name;
        const CRect rect = WindowRect(tip);
        // With a work area from 0 to 1920 across, the first case expects a left edge at 1920 - 24
        // = 1896, so that the whole tip still shows.
        const CPoint expected(c.expected.x < 0 ? work.right - size.cx : work.left + c.expected.x,
                              c.expected.y < 0 ? work.bottom - size.cy : work.top + c.expected.y);
        EXPECT_EQ(expected, rect.TopLeft()) << c.name;
        // A tip that would stick out is moved, never cut down to fit.
        EXPECT_EQ(size, rect.Size()) << c.name;
        tip.DestroyWindow();
    }
}

TEST_F(KeyTips, ADisabledElementsTipIsHalfTransparentOnlyInTheNativeLook)
{
    // The tip sets its alpha through this global pointer, so putting the recorder there lets the
    // test see each value.
    ScopedValue<UIX_SETLAYEREDWINDOWATTRIBUTES> seam(g_uixGlobalData.pfnSetLayeredWindowAttributes,
                                                     RecordLayeredAttributes);
    button.tipRect = CRect(20, 30, 44, 48);
    button.disabled = TRUE;
    for (BOOL bNative : {FALSE, TRUE}) {
        CRecordingKeyTipLook::native = bNative;
        // Cleared on each pass so that the native one must show exactly one call, with 128 of 255,
        // and the other none at all.
        g_alphas.clear();
        CUIXRibbonKeyTip tip(&button, FALSE);
        ASSERT_TRUE(tip.ShowTip(TRUE));
        // The comparison with 0 turns the style bit into 0 or 1; the raw bit would never equal
        // TRUE.
        EXPECT_EQ(bNative, (tip.GetExStyle() & WS_EX_LAYERED) != 0) << bNative;
        EXPECT_EQ(bNative ? std::vector<BYTE>{128} : std::vector<BYTE>{}, g_alphas) << bNative;
        tip.DestroyWindow();
    }
}

TEST_F(KeyTips, NoPlaceNoWindow)
{
    button.tipRect.SetRectEmpty();
    CUIXRibbonKeyTip tip(&button, FALSE);
    EXPECT_FALSE(tip.ShowTip(TRUE));
    EXPECT_EQ(NULL, tip.GetSafeHwnd());
    // This button has a rectangle but was never put on the ribbon with Place, and that alone is
    // enough for ShowTip to fail.
    CPlacedTipButton loose;
    loose.tipRect = CRect(0, 0, 10, 10);
    CUIXRibbonKeyTip looseTip(&loose, FALSE);
    EXPECT_FALSE(looseTip.ShowTip(TRUE));
}

TEST_F(KeyTips, AnElementAddsATipForItsKeysAndOneForItsMenuKeys)
{
    // A second tip needs both menu keys and a menu; when either is missing, only the tip for the
    // element's own keys is added.
    struct Case
    {
        LPCTSTR menuKeys;
        BOOL hasMenu;
        size_t tips;
    } cases[] = {{_T("M"), TRUE, 2}, {_T("M"), FALSE, 1}, {_T(""), TRUE, 1}};
    for (const Case& c : cases) {
        CPlacedTipButton element;
        element.SetKeys(_T("N"), c.menuKeys);
        element.hasMenu = c.hasMenu;
        CArray<CUIXRibbonKeyTip*, CUIXRibbonKeyTip*> tips;
        element.AddToKeyTips(tips);
        ASSERT_EQ(c.tips, (size_t)tips.GetSize()) << c.menuKeys << c.hasMenu;
        // The order is fixed: the tip for the element's keys comes first, the one for its menu
        // keys after it.
        EXPECT_FALSE(tips[0]->IsMenuKey());
        EXPECT_EQ(&element, tips[0]->GetElement());
        if (c.tips == 2) {
            EXPECT_TRUE(tips[1]->IsMenuKey());
        }
        // AddToKeyTips leaves the tips to its caller, and they are deleted here while the element
        // they point to still exists.
        for (int i = 0; i < tips.GetSize(); i++)
            delete tips[i];
    }
}

} // namespace
