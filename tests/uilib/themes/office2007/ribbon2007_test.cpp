// The 2007 look of the ribbon, drawn into 32-bit DIB sections with the full test style: category pages through
// the bitmap cache, the tab image table with its colours and separators, the faces of plain, split, group and
// collapsed-panel buttons, panels and their captions, the application button, key tips, the border sizes of
// ribbon popups, and the caption a ribbon draws over its frame.
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXRibbonDefaultPanelButton.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonLaunchButton.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXRibbonTab.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A 2007 look that records the caption texts it is asked to draw.
class CRibbonRecorder2007 : public CFullStyle2007
{
    DECLARE_DYNCREATE(CRibbonRecorder2007)
public:
    struct NcText
    {
        CString title, document;
        BOOL prefix, center, glass;
        int glow;
        COLORREF color;
    };
    void DrawNcText(CDC* pDC, CRect& rect, const CString& strTitle, const CString& strDocument, BOOL bPrefix,
                    BOOL bActive, BOOL bIsRTL, BOOL bTextCenter, BOOL bGlass, int nGlowSize,
                    COLORREF clrGlassText) override
    {
        texts.push_back({strTitle, strDocument, bPrefix, bTextCenter, bGlass, nGlowSize, clrGlassText});
        CFullStyle2007::DrawNcText(pDC, rect, strTitle, strDocument, bPrefix, bActive, bIsRTL, bTextCenter, bGlass,
                                   nGlowSize, clrGlassText);
    }
    std::vector<NcText> texts;
};
IMPLEMENT_DYNCREATE(CRibbonRecorder2007, CFullStyle2007)

// One renderer image expected over a rectangle.
struct Face
{
    CUIXControlRenderer* renderer;
    int image;
    CRect rect;
};

// Whether the drawing is exactly the faces drawn in order on the bare canvas.
::testing::AssertionResult ShowsFaces(const Canvas& drawn, std::initializer_list<Face> faces)
{
    Canvas expected(drawn.Width(), drawn.Height(), kCanvas);
    for (const Face& face : faces)
        face.renderer->Draw(&expected.dc, face.rect, face.image);
    if (SamePixels(drawn, expected))
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const Face& face : faces)
        result << "[image " << face.image << "] ";
    return result << "not shown";
}

// The text rectangles a metafile records for the drawing (the clipping rectangles of its text outputs).
std::vector<CRect> RecordedTextRects(const std::function<void(CDC*)>& draw)
{
    HDC hdcMeta = ::CreateEnhMetaFile(NULL, NULL, NULL, NULL);
    CDC dc;
    dc.Attach(hdcMeta);
    draw(&dc);
    dc.Detach();
    HENHMETAFILE hMeta = ::CloseEnhMetaFile(hdcMeta);
    std::vector<CRect> rects;
    ::EnumEnhMetaFile(
        NULL, hMeta,
        [](HDC, HANDLETABLE*, const ENHMETARECORD* pRecord, int, LPARAM lParam) -> int {
            if (pRecord->iType == EMR_EXTTEXTOUTW) {
                const EMREXTTEXTOUTW* pText = reinterpret_cast<const EMREXTTEXTOUTW*>(pRecord);
                const RECTL& r = pText->emrtext.rcl;
                reinterpret_cast<std::vector<CRect>*>(lParam)->push_back(CRect(r.left, r.top, r.right, r.bottom));
            }
            return 1;
        },
        &rects, NULL);
    ::DeleteEnhMetaFile(hMeta);
    return rects;
}

} // namespace

class Ribbon2007 : public FullStyleLookTest<CRibbonRecorder2007, &CRibbonRecorder2007::classCRibbonRecorder2007>
{
protected:
    // Six distinct images of 16 x 8 (the test faces' four states cut in other rows); bMirrored tells a second
    // renderer apart from the first.
    static void SixImages(CUIXControlRenderer& renderer, BOOL bMirrored = FALSE)
    {
        ASSERT_TRUE(renderer.Create(CUIXControlRendererParams(IDB_TEST_STACKED24, CRect(0, 0, 16, 8),
                                                              CRect(2, 2, 2, 2), CRect(0, 0, 0, 0))));
        if (bMirrored) {
            ASSERT_TRUE(renderer.Mirror());
        }
    }
};

// A page background is pre-drawn once per height and drawn again from the same item; a context colour's page
// has its own renderer and cache, except in a popup dropped from a quick-access copy; the backstage page is the
// toolbar gradient.
TEST_F(Ribbon2007, CategoryPagesThroughTheCache)
{
    SixImages(vm->m_ctrlRibbonCategoryBack);
    SixImages(vm->m_RibbonContextCategories[2].m_ctrlBack, TRUE);
    vm->m_cacheRibbonCategoryBack.Clear();
    vm->m_RibbonContextCategories[2].m_cacheBack.Clear();
    CUIXRibbonCategory category(NULL, _T("Home"));

    Canvas first(60, 50, kCanvas), second(60, 50, kCanvas);
    vm->OnDrawRibbonCategory(&first.dc, &category, CRect(0, 0, 60, 30));
    vm->OnDrawRibbonCategory(&second.dc, &category, CRect(0, 0, 60, 30));
    EXPECT_EQ(1, vm->m_cacheRibbonCategoryBack.GetCount());
    EXPECT_TRUE(SamePixels(first, second));
    EXPECT_EQ(60 * 20, first.Count(kCanvas)); // the page alone
    vm->OnDrawRibbonCategory(&second.dc, &category, CRect(0, 0, 60, 40));
    EXPECT_EQ(2, vm->m_cacheRibbonCategoryBack.GetCount());

    category.GetTab().contextColor = 3;
    Canvas context(60, 50, kCanvas);
    vm->OnDrawRibbonCategory(&context.dc, &category, CRect(0, 0, 60, 30));
    EXPECT_EQ(2, vm->m_cacheRibbonCategoryBack.GetCount());
    EXPECT_EQ(1, vm->m_RibbonContextCategories[2].m_cacheBack.GetCount());
    EXPECT_FALSE(SamePixels(first, context));

    vm->m_clrToolBarGradientDark = RGB(0, 0, 200);
    vm->m_clrToolBarGradientLight = RGB(200, 200, 0);
    category.backstageCategory = TRUE;
    Canvas backstage(60, 50, kCanvas);
    vm->OnDrawRibbonCategory(&backstage.dc, &category, CRect(0, 0, 60, 50));
    EXPECT_TRUE(NearColor(RGB(200, 200, 0), backstage.At(30, 0)));
    EXPECT_TRUE(NearColor(RGB(0, 0, 200), backstage.At(30, 49)));
}

// The tab image table, the renderer a focused or context tab takes, and the colour each state answers.
TEST_F(Ribbon2007, TabImagesRenderersAndColors)
{
    auto& orange = vm->m_RibbonContextCategories[1];
    auto& blue = vm->m_RibbonContextCategories[4];
    SixImages(vm->m_ctrlRibbonCategoryTab);
    SixImages(orange.m_ctrlTab, TRUE);
    SixImages(blue.m_ctrlTab, TRUE);
    ASSERT_TRUE(blue.m_ctrlTab.Mirror()); // back to the plain look, a second object
    vm->m_ctrlRibbonCategoryTabSep.CleanUp();
    vm->m_clrRibbonCategoryTextNormal = RGB(1, 0, 0);
    vm->m_clrRibbonCategoryTextHighlighted = RGB(2, 0, 0);
    vm->m_clrRibbonCategoryTextActive = RGB(3, 0, 0);
    orange.m_clrTabTextNormal = RGB(11, 0, 0);
    orange.m_clrTabTextHighlighted = RGB(12, 0, 0);
    orange.m_clrTabTextActive = RGB(13, 0, 0);
    blue.m_clrTabTextNormal = RGB(51, 0, 0);
    blue.m_clrTabTextHighlighted = RGB(52, 0, 0);
    blue.m_clrTabTextActive = RGB(53, 0, 0);

    CUIXRibbonBar bar;
    CUIXRibbonCategory category(&bar, _T("Home"));
    CUIXRibbonTab& tab = category.GetTab();
    const CRect rectTab(4, 2, 40, 20);
    tab.rect = rectTab;
    CRect rectFace = rectTab;
    rectFace.bottom++;
    const struct {
        const char* what;
        int color;
        BOOL active, highlighted, pressed, focused, minimized;
        CUIXControlRenderer* renderer;
        int image;
        COLORREF text;
    } cases[] = {
        {"normal", 0, FALSE, FALSE, FALSE, FALSE, FALSE, &vm->m_ctrlRibbonCategoryTab, 0, RGB(1, 0, 0)},
        {"hot", 0, FALSE, TRUE, FALSE, FALSE, FALSE, &vm->m_ctrlRibbonCategoryTab, 1, RGB(2, 0, 0)},
        {"hot pressed", 0, FALSE, TRUE, TRUE, FALSE, FALSE, &vm->m_ctrlRibbonCategoryTab, 2, RGB(2, 0, 0)},
        {"active", 0, TRUE, FALSE, FALSE, FALSE, FALSE, &vm->m_ctrlRibbonCategoryTab, 3, RGB(3, 0, 0)},
        {"active hot", 0, TRUE, TRUE, FALSE, FALSE, FALSE, &vm->m_ctrlRibbonCategoryTab, 4, RGB(3, 0, 0)},
        {"active hot pressed", 0, TRUE, TRUE, TRUE, FALSE, FALSE, &vm->m_ctrlRibbonCategoryTab, 3, RGB(3, 0, 0)},
        {"active on a minimised ribbon", 0, TRUE, FALSE, FALSE, FALSE, TRUE, &vm->m_ctrlRibbonCategoryTab, 0,
         RGB(1, 0, 0)},
        {"focused on a minimised ribbon", 0, FALSE, FALSE, FALSE, TRUE, TRUE, &orange.m_ctrlTab, 1, RGB(12, 0, 0)},
        {"context", 5, FALSE, FALSE, FALSE, FALSE, FALSE, &blue.m_ctrlTab, 0, RGB(51, 0, 0)},
        {"context active hot", 5, TRUE, TRUE, FALSE, FALSE, FALSE, &orange.m_ctrlTab, 4, RGB(13, 0, 0)},
        {"context active hot pressed", 5, TRUE, TRUE, TRUE, FALSE, FALSE, &blue.m_ctrlTab, 3, RGB(53, 0, 0)},
    };
    for (const auto& c : cases) {
        tab.contextColor = c.color;
        tab.highlighted = c.highlighted;
        tab.pressed = c.pressed;
        tab.focused = c.focused;
        bar.hideFlags = c.minimized ? (DWORD)CUIXRibbonBar::hideElements : 0;
        Canvas canvas(48, 24, kCanvas);
        EXPECT_EQ(c.text, vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, c.active)) << c.what;
        EXPECT_TRUE(ShowsFaces(canvas, {{c.renderer, c.image, rectFace}})) << c.what;
    }

    // Without an active colour the active tab answers the highlighted one, a hot tab the normal one.
    vm->m_clrRibbonCategoryTextActive = (COLORREF)-1;
    tab.contextColor = 0;
    tab.focused = tab.pressed = FALSE;
    tab.highlighted = TRUE;
    bar.hideFlags = 0;
    Canvas canvas(48, 24, kCanvas);
    EXPECT_EQ(RGB(2, 0, 0), vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, TRUE));
    EXPECT_EQ(RGB(1, 0, 0), vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, FALSE));
}

// Squeezed tabs get a separator column at their right edge at the bar's percentage (50 gives alpha 127), and the
// face starts one pixel further right; styles before type 20 draw none.
TEST_F(Ribbon2007, TabSeparatorOpacity)
{
    SixImages(vm->m_ctrlRibbonCategoryTab);
    SixImages(vm->m_ctrlRibbonCategoryTabSep, TRUE);
    CUIXRibbonBar bar;
    bar.tabSqueeze = 50;
    CUIXRibbonCategory category(&bar, _T("Home"));
    CUIXRibbonTab& tab = category.GetTab();
    tab.rect.SetRect(4, 2, 40, 20);

    vm->m_nType = 20;
    Canvas canvas(48, 24, kCanvas);
    vm->OnDrawRibbonCategoryTab(&canvas.dc, &tab, FALSE);
    Canvas expected(48, 24, kCanvas);
    vm->m_ctrlRibbonCategoryTab.Draw(&expected.dc, CRect(5, 2, 40, 21), 0);
    vm->m_ctrlRibbonCategoryTabSep.Draw(&expected.dc, CRect(40, 2, 41, 20), 0, 127);
    EXPECT_TRUE(SamePixels(canvas, expected));

    vm->m_nType = 10;
    Canvas older(48, 24, kCanvas);
    vm->OnDrawRibbonCategoryTab(&older.dc, &tab, FALSE);
    EXPECT_TRUE(ShowsFaces(older, {{&vm->m_ctrlRibbonCategoryTab, 0, CRect(4, 2, 40, 21)}}));
}

// A context caption draws its colour's caption image and answers its colour; with a frame edge and an active
// category the context's separator frames the tabs and the page.
TEST_F(Ribbon2007, ContextCaptionAndFrame)
{
    auto& green = vm->m_RibbonContextCategories[3];
    SixImages(green.m_ctrlCaption);
    SixImages(vm->m_ctrlRibbonContextSeparator, TRUE);
    green.m_clrCaptionText = RGB(4, 4, 4);
    CUIXRibbonBar bar;
    CUIXRibbonCategory active(&bar, _T("Table"));
    active.rect.SetRect(0, 30, 80, 60);
    bar.activeCategory = &active;
    CUIXRibbonContextCaption caption;
    caption.color = 4;
    caption.ribbonBar = &bar;
    caption.rect.SetRect(10, 2, 50, 20);

    Canvas plain(80, 64, kCanvas);
    EXPECT_EQ(RGB(4, 4, 4), vm->OnDrawRibbonContextCaption(&plain.dc, &caption));
    EXPECT_TRUE(ShowsFaces(plain, {{&green.m_ctrlCaption, 0, caption.rect}}));

    caption.frameRight = 60;
    Canvas framed(80, 64, kCanvas);
    vm->OnDrawRibbonContextCaption(&framed.dc, &caption);
    Canvas expected(80, 64, kCanvas);
    green.m_ctrlCaption.Draw(&expected.dc, caption.rect, 0);
    vm->m_ctrlRibbonContextSeparator.DrawFrame(&expected.dc, CRect(10, 30, 60, 60), 0);
    EXPECT_TRUE(SamePixels(framed, expected));
    bar.activeCategory = NULL;
}

class Ribbon2007Buttons : public Ribbon2007
{
protected:
    void SetUp() override
    {
        Ribbon2007::SetUp();
        SixImages(vm->m_ctrlRibbonBtnMenuH[0]);
        SixImages(vm->m_ctrlRibbonBtnMenuH[1], TRUE);
        SixImages(vm->m_ctrlRibbonBtn[0]);
        vm->m_clrRibbonButtonTextNormal = RGB(1, 0, 0);
        vm->m_clrRibbonButtonTextDisabled = RGB(2, 0, 0);
        vm->m_clrRibbonButtonTextHighlighted = RGB(3, 0, 0);
    }
    static void SetState(CUIXRibbonButton& button, BOOL bHighlighted, BOOL bPressed, BOOL bChecked,
                         BOOL bDroppedDown, int nHotPart)
    {
        button.highlighted = bHighlighted;
        button.pressed = bPressed;
        button.checked = bChecked;
        button.droppedDown = bDroppedDown;
        button.cursorInCommandPart = nHotPart == 1;
        button.cursorInMenuPart = nHotPart == 2;
    }
    // The parts of SetState's nHotPart.
    static const int kCommand = 1, kMenu = 2;
    // A split button of 40 x 22 at (2, 2): a command part of 28 and a menu part of 12.
    static void MakeSplit(CUIXRibbonButton& button)
    {
        button.rect.SetRect(2, 2, 42, 24);
        button.commandRect.SetRect(2, 2, 30, 24);
        button.menuRect.SetRect(30, 2, 42, 24);
    }
};

// A split button's command and menu images by state in both style generations (-1: the part is not drawn).
TEST_F(Ribbon2007Buttons, SplitButtonTables)
{
    CUIXRibbonButton button;
    MakeSplit(button);
    const struct {
        const char* what;
        int type;
        BOOL highlighted, pressed, checked, droppedDown;
        int hotPart, command, menu;
    } cases[] = {
        {"20 at rest", 20, FALSE, FALSE, FALSE, FALSE, 0, -1, -1},
        {"20 hot command", 20, TRUE, FALSE, FALSE, FALSE, kCommand, 0, 4},
        {"20 hot menu", 20, TRUE, FALSE, FALSE, FALSE, kMenu, 5, 0},
        {"20 pressed command", 20, TRUE, TRUE, FALSE, FALSE, kCommand, 1, 4},
        {"20 pressed menu", 20, TRUE, TRUE, FALSE, FALSE, kMenu, 5, 4},
        {"20 checked", 20, FALSE, FALSE, TRUE, FALSE, 0, 2, 2},
        {"20 checked hot command", 20, TRUE, FALSE, TRUE, FALSE, kCommand, 3, 4},
        {"20 dropped down", 20, FALSE, FALSE, FALSE, TRUE, 0, 5, 2},
        {"10 hot", 10, TRUE, FALSE, FALSE, FALSE, kCommand, 0, 0},
        {"10 pressed command", 10, TRUE, TRUE, FALSE, FALSE, kCommand, 1, 0},
        {"10 pressed menu", 10, TRUE, TRUE, FALSE, FALSE, kMenu, 0, 0},
        {"10 checked", 10, FALSE, FALSE, TRUE, FALSE, 0, 2, 2},
        {"10 checked hot", 10, TRUE, FALSE, TRUE, FALSE, kCommand, 3, 3},
        {"10 dropped down", 10, FALSE, FALSE, FALSE, TRUE, 0, 2, 2},
    };
    for (const auto& c : cases) {
        vm->m_nType = c.type;
        SetState(button, c.highlighted, c.pressed, c.checked, c.droppedDown, c.hotPart);
        Canvas canvas(48, 28, kCanvas);
        // A face that draws nothing leaves the plain text colour.
        const COLORREF clrText = c.command < 0 && c.menu < 0 ? RGB(1, 0, 0) : (COLORREF)-1;
        EXPECT_EQ(clrText, vm->OnFillRibbonButton(&canvas.dc, &button)) << c.what;
        Canvas expected(48, 28, kCanvas);
        if (c.command >= 0)
            vm->m_ctrlRibbonBtnMenuH[0].Draw(&expected.dc, button.commandRect, c.command);
        if (c.menu >= 0)
            vm->m_ctrlRibbonBtnMenuH[1].Draw(&expected.dc, button.menuRect, c.menu);
        EXPECT_TRUE(SamePixels(canvas, expected)) << c.what;
    }
}

// Members of a buttons group: the renderer by position and the image by state, drawn through the size cache,
// in either style generation; an enabled member answers the default colour when its face draws nothing.
TEST_F(Ribbon2007Buttons, GroupMembers)
{
    CUIXControlRenderer* renderers[] = {&vm->m_ctrlRibbonBtnGroup_S, &vm->m_ctrlRibbonBtnGroup_F,
                                        &vm->m_ctrlRibbonBtnGroup_M, &vm->m_ctrlRibbonBtnGroup_L};
    CUIXBitmapCache* caches[] = {&vm->m_cacheRibbonBtnGroup_S, &vm->m_cacheRibbonBtnGroup_F,
                                 &vm->m_cacheRibbonBtnGroup_M, &vm->m_cacheRibbonBtnGroup_L};
    for (int i = 0; i < 4; i++) {
        SixImages(*renderers[i]);
        caches[i]->Clear();
    }
    CUIXRibbonButton button;
    button.rect.SetRect(2, 2, 26, 24);
    button.groupFrame = TRUE;
    // Which renderer drew shows in which cache took the part's size (the strips are alike).
    const struct {
        const char* what;
        int position;
        BOOL highlighted, pressed, checked, disabled;
        int renderer, image;
    } cases[] = {
        {"single", CUIXBaseRibbonElement::groupOnly, FALSE, FALSE, FALSE, FALSE, 0, 0},
        {"first hot", CUIXBaseRibbonElement::groupFirst, TRUE, FALSE, FALSE, FALSE, 1, 1},
        {"middle hot", CUIXBaseRibbonElement::groupMiddle, TRUE, FALSE, FALSE, FALSE, 2, 1},
        {"middle checked hot", CUIXBaseRibbonElement::groupMiddle, TRUE, FALSE, TRUE, FALSE, 2, 4},
        {"last pressed", CUIXBaseRibbonElement::groupLast, TRUE, TRUE, FALSE, FALSE, 3, 2},
        {"last checked disabled", CUIXBaseRibbonElement::groupLast, FALSE, FALSE, TRUE, TRUE, 3, 0},
    };
    for (const auto& c : cases) {
        button.groupPosition = c.position;
        SetState(button, c.highlighted, c.pressed, c.checked, FALSE, 0);
        button.disabled = c.disabled;
        int counts[4];
        for (int i = 0; i < 4; i++)
            counts[i] = caches[i]->GetCount();
        Canvas canvas(32, 28, kCanvas);
        const COLORREF clrText = vm->OnFillRibbonButton(&canvas.dc, &button);
        EXPECT_EQ(c.disabled ? RGB(2, 0, 0) : RGB(3, 0, 0), clrText) << c.what;
        EXPECT_TRUE(ShowsFaces(canvas, {{renderers[c.renderer], c.image, button.rect}})) << c.what;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(counts[i] + (i == c.renderer && counts[i] == 0 ? 1 : 0), caches[i]->GetCount()) << c.what;
    }
    EXPECT_EQ(1, vm->m_cacheRibbonBtnGroup_M.GetCount());

    vm->m_ctrlRibbonBtnGroup_S.CleanUp();
    button.groupPosition = CUIXBaseRibbonElement::groupOnly;
    button.disabled = FALSE;
    Canvas canvas(32, 28, kCanvas);
    EXPECT_EQ(COLORREF(-1), vm->OnFillRibbonButton(&canvas.dc, &button));
}

// Split members of a group: command and menu images by state, a single member drawn with the first member's
// command part and the last member's menu part, each part through its own size cache.
TEST_F(Ribbon2007Buttons, SplitGroupMembers)
{
    CUIXControlRenderer* renderers[] = {&vm->m_ctrlRibbonBtnGroupMenu_F[0], &vm->m_ctrlRibbonBtnGroupMenu_F[1],
                                        &vm->m_ctrlRibbonBtnGroupMenu_M[0], &vm->m_ctrlRibbonBtnGroupMenu_M[1],
                                        &vm->m_ctrlRibbonBtnGroupMenu_L[0], &vm->m_ctrlRibbonBtnGroupMenu_L[1]};
    CUIXBitmapCache* caches[] = {&vm->m_cacheRibbonBtnGroupMenu_F[0], &vm->m_cacheRibbonBtnGroupMenu_F[1],
                                 &vm->m_cacheRibbonBtnGroupMenu_M[0], &vm->m_cacheRibbonBtnGroupMenu_M[1],
                                 &vm->m_cacheRibbonBtnGroupMenu_L[0], &vm->m_cacheRibbonBtnGroupMenu_L[1]};
    for (int i = 0; i < 6; i++) {
        SixImages(*renderers[i]);
        caches[i]->Clear();
    }
    ASSERT_EQ(6, vm->m_ctrlRibbonBtnGroupMenu_F[0].GetImageCount());
    CUIXRibbonButton button;
    button.groupFrame = TRUE;
    MakeSplit(button);
    const struct {
        const char* what;
        int type, position;
        BOOL highlighted, pressed, checked, droppedDown;
        int hotPart, command, menu;
        int commandCache, menuCache; // indexes into caches
    } cases[] = {
        {"20 single hot command", 20, CUIXBaseRibbonElement::groupOnly, TRUE, FALSE, FALSE, FALSE, kCommand, 1, 5, 0,
         5},
        {"20 first hot menu", 20, CUIXBaseRibbonElement::groupFirst, TRUE, FALSE, FALSE, FALSE, kMenu, 6, 1, 0, 1},
        {"20 middle checked hot command", 20, CUIXBaseRibbonElement::groupMiddle, TRUE, FALSE, TRUE, FALSE, kCommand,
         4, 5, 2, 3},
        {"20 last pressed command", 20, CUIXBaseRibbonElement::groupLast, TRUE, TRUE, FALSE, FALSE, kCommand, 2, 5, 4,
         5},
        {"20 last dropped down", 20, CUIXBaseRibbonElement::groupLast, FALSE, FALSE, FALSE, TRUE, 0, 6, 3, 4, 5},
        {"10 first pressed command", 10, CUIXBaseRibbonElement::groupFirst, TRUE, TRUE, FALSE, FALSE, kCommand, 2, 1,
         0, 1},
        {"10 middle hot", 10, CUIXBaseRibbonElement::groupMiddle, TRUE, FALSE, FALSE, FALSE, kMenu, 1, 1, 2, 3},
    };
    for (const auto& c : cases) {
        vm->m_nType = c.type;
        button.groupPosition = c.position;
        SetState(button, c.highlighted, c.pressed, c.checked, c.droppedDown, c.hotPart);
        for (CUIXBitmapCache* pCache : caches)
            pCache->Clear();
        Canvas canvas(48, 28, kCanvas);
        EXPECT_EQ(COLORREF(-1), vm->OnFillRibbonButton(&canvas.dc, &button)) << c.what;
        EXPECT_TRUE(ShowsFaces(canvas, {{renderers[c.commandCache], c.command, button.commandRect},
                                        {renderers[c.menuCache], c.menu, button.menuRect}}))
            << c.what;
        // The parts went through their own caches: only those hold an item.
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(i == c.commandCache || i == c.menuCache ? 1 : 0, caches[i]->GetCount())
                << c.what << " " << i;
    }
}

// Plain buttons: nothing at rest, the small or, for a button higher than one and a half small images, the big
// face by state; a disabled button with a menu is filled as an enabled one but answers the disabled colour; in
// a menu a checked item shows unchecked.
TEST_F(Ribbon2007Buttons, PlainButtons)
{
    SixImages(vm->m_ctrlRibbonBtn[1], TRUE);
    ASSERT_EQ(8, vm->m_ctrlRibbonBtn[0].GetParams().m_rectImage.Height());
    CUIXRibbonButton button;
    const CRect rectSmall(2, 2, 30, 14), rectBig(2, 2, 30, 15);
    const struct {
        const char* what;
        CRect rect;
        BOOL highlighted, pressed, checked;
        CUIXControlRenderer* renderer;
        int image;
        COLORREF text;
    } cases[] = {
        {"at rest", rectSmall, FALSE, FALSE, FALSE, NULL, -1, RGB(1, 0, 0)},
        {"hot", rectSmall, TRUE, FALSE, FALSE, &vm->m_ctrlRibbonBtn[0], 0, RGB(3, 0, 0)},
        {"pressed", rectSmall, TRUE, TRUE, FALSE, &vm->m_ctrlRibbonBtn[0], 1, RGB(3, 0, 0)},
        {"checked", rectSmall, FALSE, FALSE, TRUE, &vm->m_ctrlRibbonBtn[0], 2, RGB(3, 0, 0)},
        {"checked hot", rectSmall, TRUE, FALSE, TRUE, &vm->m_ctrlRibbonBtn[0], 3, RGB(3, 0, 0)},
        {"big hot (13 > 12)", rectBig, TRUE, FALSE, FALSE, &vm->m_ctrlRibbonBtn[1], 0, RGB(3, 0, 0)},
    };
    for (const auto& c : cases) {
        button.rect = c.rect;
        SetState(button, c.highlighted, c.pressed, c.checked, FALSE, 0);
        Canvas canvas(32, 20, kCanvas);
        EXPECT_EQ(c.text, vm->OnFillRibbonButton(&canvas.dc, &button)) << c.what;
        if (c.renderer != NULL)
            EXPECT_TRUE(ShowsFaces(canvas, {{c.renderer, c.image, c.rect}})) << c.what;
        else
            EXPECT_EQ(32 * 20, canvas.Count(kCanvas)) << c.what;
    }

    button.rect = rectSmall;
    SetState(button, TRUE, FALSE, FALSE, FALSE, 0);
    button.disabled = TRUE;
    Canvas noMenu(32, 20, kCanvas);
    EXPECT_EQ(RGB(2, 0, 0), vm->OnFillRibbonButton(&noMenu.dc, &button));
    EXPECT_EQ(32 * 20, noMenu.Count(kCanvas));
    button.AddSubItem(new CUIXRibbonButton(1, _T("Item")));
    ASSERT_TRUE(button.HasMenu());
    Canvas withMenu(32, 20, kCanvas);
    EXPECT_EQ(RGB(2, 0, 0), vm->OnFillRibbonButton(&withMenu.dc, &button));
    EXPECT_TRUE(ShowsFaces(withMenu, {{&vm->m_ctrlRibbonBtn[0], 0, rectSmall}}));
}

// Collapsed-panel buttons go through the height cache and answer the toolbar's highlighted text; a context
// category's button takes its colour's renderer.
TEST_F(Ribbon2007Buttons, CollapsedPanelButtons)
{
    SixImages(vm->m_ctrlRibbonBtnDefault);
    SixImages(vm->m_RibbonContextCategories[0].m_ctrlBtnDefault, TRUE);
    vm->m_cacheRibbonBtnDefault.Clear();
    vm->m_RibbonContextCategories[0].m_cacheBtnDefault.Clear();
    vm->m_clrToolBarBtnTextHighlighted = RGB(7, 7, 7);
    CUIXRibbonPanel panel(_T("Font"));
    CUIXRibbonDefaultPanelButton& button = panel.GetDefaultButton();
    button.rect.SetRect(0, 0, 40, 60);
    Canvas canvas(40, 60, kCanvas);
    EXPECT_EQ(RGB(7, 7, 7), vm->OnFillRibbonButton(&canvas.dc, &button));
    EXPECT_EQ(1, vm->m_cacheRibbonBtnDefault.GetCount());
    Canvas again(40, 60, kCanvas);
    vm->OnFillRibbonButton(&again.dc, &button);
    EXPECT_TRUE(SamePixels(canvas, again));
    EXPECT_EQ(1, vm->m_cacheRibbonBtnDefault.GetCount());

    CUIXRibbonCategory category(NULL, _T("Table"));
    category.GetTab().contextColor = 1;
    button.parentCategory = &category;
    Canvas context(40, 60, kCanvas);
    vm->OnFillRibbonButton(&context.dc, &button);
    EXPECT_EQ(1, vm->m_RibbonContextCategories[0].m_cacheBtnDefault.GetCount());
    EXPECT_FALSE(SamePixels(canvas, context));
    button.parentCategory = NULL;
}

// A ribbon edit's box is its menu part (the edit sets its left edge while it draws, and has no command part): it is
// filled from there to its right edge in the state's colour and framed in the border colour of its state, in and
// outside the styled mode; the label left of the box stays.
TEST_F(Ribbon2007Buttons, EditFillAndFrame)
{
    for (int i = 0; i < 4; i++) {
        vm->m_clrRibbonEdit[i] = RGB(10 + i, 100, 100);
        vm->m_clrRibbonEditBorder[i] = RGB(20 + i, 0, 200);
    }
    CUIXRibbonEdit edit(1, 40);
    edit.rect.SetRect(0, 0, 60, 20);
    edit.menuRect.SetRect(20, 0, 60, 20);
    const struct {
        const char* what;
        BOOL highlighted, disabled, droppedDown;
        COLORREF fill, border;
    } cases[] = {
        {"normal", FALSE, FALSE, FALSE, RGB(10, 100, 100), RGB(20, 0, 200)},
        {"hot", TRUE, FALSE, FALSE, RGB(11, 100, 100), RGB(21, 0, 200)},
        {"disabled", FALSE, TRUE, FALSE, RGB(12, 100, 100), RGB(22, 0, 200)},
        {"dropped down", FALSE, FALSE, TRUE, RGB(11, 100, 100), RGB(23, 0, 200)},
    };
    for (const auto& c : cases) {
        edit.highlighted = c.highlighted;
        edit.disabled = c.disabled;
        edit.droppedDown = c.droppedDown;
        Canvas canvas(64, 24, kCanvas);
        EXPECT_EQ(COLORREF(-1), vm->OnFillRibbonButton(&canvas.dc, &edit)) << c.what;
        EXPECT_EQ(c.fill, canvas.At(40, 10)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(10, 10)) << c.what;
        vm->OnDrawRibbonButtonBorder(&canvas.dc, &edit);
        EXPECT_EQ(c.border, canvas.At(20, 10)) << c.what;
        EXPECT_EQ(c.border, canvas.At(59, 0)) << c.what;
        EXPECT_EQ(kCanvas, canvas.At(19, 10)) << c.what;
    }

    // Without a style the border colours hold none: the bars' shadow frames the edit.
    for (COLORREF& clr : vm->m_clrRibbonEditBorder)
        clr = (COLORREF)-1;
    ScopedValue<BOOL> unstyled(vm->m_bLoaded, FALSE);
    edit.highlighted = edit.disabled = edit.droppedDown = FALSE;
    Canvas plain(64, 24, kCanvas);
    vm->OnDrawRibbonButtonBorder(&plain.dc, &edit);
    EXPECT_EQ(g_uixGlobalData.colorBarShadow, plain.At(20, 10));
}

// Menu check and radio marks: the strip's image centred at its own size at a scale of 1.0, stretched into the
// rectangle less 5 pixels all round at 1.25.
TEST_F(Ribbon2007, MenuMarksByScale)
{
    for (CUIXToolBarImages* pImages : {&vm->m_MenuItemMarkerC, &vm->m_MenuItemMarkerR}) {
        pImages->Clear();
        pImages->SetImageSize(CSize(8, 12));
        ASSERT_TRUE(pImages->LoadFromResourceId(IDB_TEST_RENDERER24));
    }
    CUIXRibbonButton item;
    const CRect rect(0, 0, 30, 30);
    for (double dblScale : {1.0, 1.25}) {
        ScopedValue<double> scale(g_uixGlobalData.dpiScale, dblScale);
        ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
        for (BOOL bRadio : {FALSE, TRUE}) {
            Canvas canvas(30, 30, kCanvas);
            if (bRadio)
                vm->OnDrawRibbonMenuRadioButton(&canvas.dc, &item, rect, FALSE, FALSE);
            else
                vm->OnDrawRibbonMenuCheckBox(&canvas.dc, &item, rect, FALSE, FALSE);
            CUIXToolBarImages& images = bRadio ? vm->m_MenuItemMarkerR : vm->m_MenuItemMarkerC;
            Canvas expected(30, 30, kCanvas);
            if (dblScale == 1.0)
                images.DrawInRect(&expected.dc, rect, 0, 1, 1);
            else
                images.DrawInRect(&expected.dc, CRect(5, 5, 25, 25), 0, 3, 3);
            EXPECT_TRUE(SamePixels(canvas, expected)) << dblScale << " " << bRadio;
            // Only the stretched mark reaches near the corner.
            EXPECT_EQ(dblScale == 1.0, canvas.At(7, 7) == kCanvas) << dblScale << " " << bRadio;
        }
    }
}

// Gallery icons: the scroll-up, menu and item renderers with the state's image.
TEST_F(Ribbon2007Buttons, PaletteIcons)
{
    SixImages(vm->m_ctrlRibbonBtnPalette[0]);
    SixImages(vm->m_ctrlRibbonBtnPalette[1], TRUE);
    SixImages(vm->m_ctrlRibbonBtnPalette[2]);
    ASSERT_TRUE(vm->m_ctrlRibbonBtnPalette[2].Mirror() && vm->m_ctrlRibbonBtnPalette[2].Mirror());
    CUIXRibbonPaletteIcon icon;
    icon.rect.SetRect(0, 0, 16, 20);
    const struct {
        int index;
        BOOL highlighted, pressed, disabled;
        CUIXControlRenderer* renderer;
        int image;
    } cases[] = {
        {CUIXRibbonPaletteIcon::scrollUpIcon, FALSE, FALSE, FALSE, &vm->m_ctrlRibbonBtnPalette[0], 0},
        {CUIXRibbonPaletteIcon::menuIcon, TRUE, FALSE, FALSE, &vm->m_ctrlRibbonBtnPalette[2], 1},
        {2, TRUE, TRUE, FALSE, &vm->m_ctrlRibbonBtnPalette[1], 2},
        {2, FALSE, TRUE, FALSE, &vm->m_ctrlRibbonBtnPalette[1], 0},
        {2, TRUE, FALSE, TRUE, &vm->m_ctrlRibbonBtnPalette[1], 3},
    };
    for (const auto& c : cases) {
        icon.itemIndex = c.index;
        icon.highlighted = c.highlighted;
        icon.pressed = c.pressed;
        icon.disabled = c.disabled;
        Canvas canvas(20, 24, kCanvas);
        vm->OnDrawRibbonPaletteIcon(&canvas.dc, &icon);
        EXPECT_TRUE(ShowsFaces(canvas, {{c.renderer, c.image, icon.rect}})) << c.index;
    }
}

// Panels: the top face ends the caption height above the bottom and the caption band gets the bottom face, each
// through its height cache; a collapsed panel and a panel without caption draw nothing; without a bottom face
// the top face covers the panel.
TEST_F(Ribbon2007, PanelFacesSplitAtTheCaption)
{
    SixImages(vm->m_ctrlRibbonPanelBack_T);
    SixImages(vm->m_ctrlRibbonPanelBack_B, TRUE);
    vm->m_cacheRibbonPanelBack_T.Clear();
    vm->m_cacheRibbonPanelBack_B.Clear();
    vm->m_clrRibbonPanelText = RGB(1, 1, 1);
    vm->m_clrRibbonPanelTextHighlighted = RGB(2, 2, 2);
    CUIXRibbonPanel panel(_T("Font"));
    const CRect rectPanel(0, 0, 60, 80), rectCaption(0, 64, 60, 80);
    Canvas canvas(60, 80, kCanvas);
    EXPECT_EQ(RGB(1, 1, 1), vm->OnDrawRibbonPanel(&canvas.dc, &panel, rectPanel, rectCaption));
    EXPECT_NE(-1, vm->m_cacheRibbonPanelBack_T.FindIndex(CSize(16, 64)));
    EXPECT_NE(-1, vm->m_cacheRibbonPanelBack_B.FindIndex(CSize(16, 16)));
    EXPECT_EQ(0, canvas.Count(kCanvas));

    panel.highlighted = TRUE;
    Canvas empty(60, 80, kCanvas);
    EXPECT_EQ(RGB(2, 2, 2), vm->OnDrawRibbonPanel(&empty.dc, &panel, rectPanel, CRect(0, 80, 60, 80)));
    EXPECT_EQ(60 * 80, empty.Count(kCanvas));
    panel.GetDefaultButton().rect.SetRect(0, 0, 40, 80);
    vm->OnDrawRibbonPanel(&empty.dc, &panel, rectPanel, rectCaption);
    EXPECT_EQ(60 * 80, empty.Count(kCanvas));
    panel.GetDefaultButton().rect.SetRectEmpty();

    vm->m_ctrlRibbonPanelBack_B.CleanUp();
    vm->OnDrawRibbonPanel(&empty.dc, &panel, rectPanel, rectCaption);
    EXPECT_NE(-1, vm->m_cacheRibbonPanelBack_T.FindIndex(CSize(16, 80)));
}

// Without a launch button, captions 42 and 41 pixels wide are both drawn 39 wide, one pixel up; with one the
// caption ends at the launch button.
TEST_F(Ribbon2007, PanelCaptionTextRectangles)
{
    CUIXRibbonPanel panel(_T("Font"));
    for (int nWidth : {42, 41}) {
        const std::vector<CRect> rects = RecordedTextRects(
            [&](CDC* pDC) { vm->OnDrawRibbonPanelCaption(pDC, &panel, CRect(10, 60, 10 + nWidth, 76)); });
        ASSERT_EQ(1u, rects.size()) << nWidth;
        EXPECT_EQ(CRect(11, 60, 50, 74), rects[0]) << nWidth;
    }
    panel.GetLaunchButton().id = 100;
    panel.GetLaunchButton().rect.SetRect(40, 62, 52, 74);
    const std::vector<CRect> rects =
        RecordedTextRects([&](CDC* pDC) { vm->OnDrawRibbonPanelCaption(pDC, &panel, CRect(10, 60, 52, 76)); });
    ASSERT_EQ(1u, rects.size());
    EXPECT_EQ(CRect(10, 60, 38, 74), rects[0]);
}

// A disabled launch button with a four-image icon strip shows image 3 of both strips; hot image 1.
TEST_F(Ribbon2007, LaunchButtonImages)
{
    SixImages(vm->m_ctrlRibbonBtnLaunch);
    vm->m_RibbonBtnLaunchIcon.Clear();
    vm->m_RibbonBtnLaunchIcon.SetImageSize(CSize(8, 12));
    ASSERT_TRUE(vm->m_RibbonBtnLaunchIcon.LoadFromResourceId(IDB_TEST_RENDERER24));
    ASSERT_EQ(4, vm->m_RibbonBtnLaunchIcon.GetCount());
    vm->m_nType = 20;
    CUIXRibbonPanel panel(_T("Font"));
    CUIXRibbonLaunchButton& launch = panel.GetLaunchButton();
    launch.rect.SetRect(2, 2, 23, 17);
    const CRect rectDrawn(2, 2, 22, 16);
    for (const auto& c : {std::make_pair(TRUE, 3), std::make_pair(FALSE, 1)}) {
        launch.disabled = c.first;
        launch.highlighted = !c.first;
        Canvas canvas(28, 20, kCanvas);
        vm->OnDrawRibbonLaunchButton(&canvas.dc, &launch, &panel);
        Canvas expected(28, 20, kCanvas);
        vm->m_ctrlRibbonBtnLaunch.Draw(&expected.dc, rectDrawn, c.second);
        vm->m_RibbonBtnLaunchIcon.DrawInRect(&expected.dc, rectDrawn, c.second, 1, 1);
        EXPECT_TRUE(SamePixels(canvas, expected)) << c.second;
    }
}

// The application button: image 2 when dropped down; centred when its rectangle holds the image at a scale of
// 1.0, stretched into a smaller rectangle.
TEST_F(Ribbon2007, ApplicationButtonPlacement)
{
    SixImages(vm->m_ctrlRibbonBtnMain);
    CUIXRibbonMainButton button;
    const struct {
        CRect rect;
        BOOL droppedDown, highlighted;
        int image, align;
    } cases[] = {
        {CRect(2, 4, 30, 24), TRUE, FALSE, 2, 1},
        {CRect(2, 4, 30, 24), FALSE, TRUE, 1, 1},
        {CRect(2, 4, 14, 10), FALSE, FALSE, 0, 3},
    };
    for (const auto& c : cases) {
        button.rect = c.rect;
        button.droppedDown = c.droppedDown;
        button.highlighted = c.highlighted;
        Canvas canvas(32, 28, kCanvas);
        vm->OnDrawRibbonApplicationButton(&canvas.dc, &button);
        Canvas expected(32, 28, kCanvas);
        CRect rect = c.rect;
        rect.OffsetRect(1, -1);
        vm->m_ctrlRibbonBtnMain.FillInterior(&expected.dc, rect, c.align, c.align, c.image);
        EXPECT_TRUE(SamePixels(canvas, expected)) << c.image << " " << c.align;
    }
}

// The 2007 look lifts the application button's image by one line: drawn at scale 1.0 its 20-pixel image covers
// rows -1 to 18 of the image rectangle, where the plain look's covers 0 to 19.
TEST_F(Ribbon2007, ApplicationButtonImageOneLineUp)
{
    const COLORREF kRed = RGB(220, 0, 0);
    EXPECT_EQ(CPoint(0, -1), vm->appButtonImageOffset);
    CUIXRibbonMainButton button;
    {
        CBitmap bitmap;
        bitmap.CreateBitmap(20, 20, 1, 32, NULL);
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 20, 20, kRed);
        dc.SelectObject(pOld);
        button.classicImage.SetImageSize(CSize(20, 20));
        ASSERT_GE(button.classicImage.AddBitmap((HBITMAP)bitmap.GetSafeHandle()), 0);
    }
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.0);
    for (CPoint offset : {CPoint(0, -1), CPoint(0, 0)}) {
        ScopedValue<CPoint> lift(vm->appButtonImageOffset, offset);
        Canvas canvas(40, 40, kCanvas);
        button.DrawImage(&canvas.dc, 0, CRect(0, 10, 40, 40));
        EXPECT_EQ(offset.y == 0 ? kCanvas : kRed, canvas.At(5, 9)) << offset.y;
        EXPECT_EQ(kRed, canvas.At(5, 28)) << offset.y;
        EXPECT_EQ(offset.y == 0 ? kRed : kCanvas, canvas.At(5, 29)) << offset.y;
    }
}

// A key tip shows its text upper-cased in the normal colour over the style's key-tip image.
TEST_F(Ribbon2007, KeyTipUpperCase)
{
    SixImages(vm->m_ctrlRibbonKeyTip);
    vm->m_clrRibbonKeyTipTextNormal = RGB(0, 0, 0);
    CUIXRibbonButton button;
    const CRect rect(0, 0, 30, 24);
    Canvas canvas(30, 24, kCanvas);
    vm->OnDrawRibbonKeyTip(&canvas.dc, &button, rect, _T("h"));
    Canvas expected(30, 24, kCanvas);
    vm->m_ctrlRibbonKeyTip.Draw(&expected.dc, rect, 0);
    expected.dc.SetBkMode(TRANSPARENT);
    expected.dc.SetTextColor(RGB(0, 0, 0));
    CRect rectText = rect;
    expected.dc.DrawText(_T("H"), rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_TRUE(SamePixels(canvas, expected));
    EXPECT_GT(canvas.Count(RGB(0, 0, 0)), 0);
}

// The border width of each kind of ribbon popup.
TEST_F(Ribbon2007, PopupBorderSizes)
{
    const int nDefault = vm->CUIXVisualManager::GetPopupMenuBorderSize();
    EXPECT_EQ(nDefault, vm->GetRibbonPanelMenuBorderSize(NULL));
    CUIXControlRendererParams params(IDB_TEST_STACKED24, CRect(0, 0, 16, 8), CRect(2, 2, 2, 2), CRect(5, 1, 1, 1));
    CUIXRibbonPanelMenu menu;
    CUIXRibbonPanelMenuBar& bar = menu.bar;
    vm->m_ctrlRibbonBorder_Panel.CleanUp();
    vm->m_ctrlRibbonBorder_QAT.CleanUp();
    vm->m_ctrlRibbonBorder_Floaty.CleanUp();

    vm->m_nType = 10;
    EXPECT_EQ(nDefault, vm->GetRibbonPanelMenuBorderSize(&menu)) << "panel, type 10";
    vm->m_nType = 20;
    EXPECT_EQ(0, vm->GetRibbonPanelMenuBorderSize(&menu)) << "panel without a border image";
    ASSERT_TRUE(vm->m_ctrlRibbonBorder_Panel.Create(params));
    EXPECT_EQ(5, vm->GetRibbonPanelMenuBorderSize(&menu)) << "panel";

    bar.floaty = TRUE;
    EXPECT_EQ(nDefault, vm->GetRibbonPanelMenuBorderSize(&menu)) << "floaty without a border image";
    bar.floaty = FALSE;
    bar.quickAccessPopup = TRUE;
    EXPECT_EQ(0, vm->GetRibbonPanelMenuBorderSize(&menu)) << "quick access, type 20";
    vm->m_nType = 10;
    EXPECT_EQ(nDefault, vm->GetRibbonPanelMenuBorderSize(&menu)) << "quick access, type 10";
    ASSERT_TRUE(vm->m_ctrlRibbonBorder_QAT.Create(params));
    EXPECT_EQ(5, vm->GetRibbonPanelMenuBorderSize(&menu)) << "quick access";
    bar.quickAccessPopup = FALSE;
    bar.menuMode = TRUE;
    EXPECT_EQ(nDefault, vm->GetRibbonPanelMenuBorderSize(&menu)) << "menu";
    bar.menuMode = FALSE;

    delete bar.panel;
    bar.panel = new CUIXRibbonMainPanel;
    EXPECT_EQ(nDefault, vm->GetRibbonPanelMenuBorderSize(&menu)) << "application menu";
}

// The quick access toolbar gets its background only below the ribbon; other groups and a hidden ribbon none.
TEST_F(Ribbon2007, QuickAccessToolbarBackground)
{
    SixImages(vm->m_ctrlRibbonPanelQAT);
    CUIXRibbonBar bar;
    CUIXRibbonQuickAccessToolbar toolbar;
    toolbar.ribbonBar = &bar;
    CUIXRibbonButtonsGroup group;
    group.ribbonBar = &bar;
    const CRect rect(2, 2, 60, 24);
    const struct {
        const char* what;
        CUIXRibbonButtonsGroup* group;
        BOOL above;
        DWORD hide;
        BOOL drawn;
    } cases[] = {
        {"below the ribbon", &toolbar, FALSE, 0, TRUE},
        {"on the caption", &toolbar, TRUE, 0, FALSE},
        {"ribbon hidden", &toolbar, FALSE, CUIXRibbonBar::hideAll, FALSE},
        {"another group", &group, FALSE, 0, FALSE},
    };
    for (const auto& c : cases) {
        bar.quickAccessAbove = c.above;
        bar.hideFlags = c.hide;
        Canvas canvas(64, 28, kCanvas);
        EXPECT_EQ(COLORREF(-1), vm->OnDrawRibbonButtonsGroup(&canvas.dc, c.group, rect, FALSE, FALSE, FALSE));
        if (c.drawn)
            EXPECT_TRUE(ShowsFaces(canvas, {{&vm->m_ctrlRibbonPanelQAT, 0, rect}})) << c.what;
        else
            EXPECT_EQ(64 * 28, canvas.Count(kCanvas)) << c.what;
    }
}

// A recent-file button gets the small button face over its menu part alone while that part is hot, over the
// whole button while its command part is; the recent-files frame shows only from type 20; the backstage command
// column and the backstage main panel's commands take the bar gradients.
TEST_F(Ribbon2007, ApplicationMenuAreas)
{
    SixImages(vm->m_ctrlRibbonBtn[0]);
    CUIXRibbonButton file;
    file.rect.SetRect(0, 0, 60, 20);
    file.menuRect.SetRect(44, 0, 60, 20);
    file.highlighted = TRUE;
    for (int nPart : {1, 2}) {
        file.cursorInCommandPart = nPart == 1;
        file.cursorInMenuPart = nPart == 2;
        BOOL bDark = FALSE;
        Canvas canvas(64, 24, kCanvas);
        EXPECT_EQ(COLORREF(-1), vm->OnFillRecentFileButton(&canvas.dc, &file, &bDark));
        EXPECT_TRUE(bDark);
        EXPECT_TRUE(ShowsFaces(canvas, {{&vm->m_ctrlRibbonBtn[0], 0, nPart == 1 ? file.rect : file.menuRect}}))
            << nPart;
    }

    SixImages(vm->m_ctrlRibbonMainPanelBorder);
    CUIXRibbonMainPanel panel;
    vm->m_nType = 10;
    Canvas older(64, 40, kCanvas);
    vm->OnDrawRibbonRecentFilesFrame(&older.dc, &panel, CRect(10, 10, 50, 30));
    EXPECT_EQ(64 * 40, older.Count(kCanvas));
    vm->m_nType = 20;
    vm->OnDrawRibbonRecentFilesFrame(&older.dc, &panel, CRect(10, 10, 50, 30));
    EXPECT_LT(older.Count(kCanvas), 64 * 40);

    vm->m_ctrlRibbonBorder_QAT.CleanUp();
    vm->m_clrFrameGradientStart = RGB(0, 0, 200);
    vm->m_clrFrameGradientFinish = RGB(200, 200, 0);
    Canvas column(40, 60, kCanvas);
    vm->OnFillBackstageCommandsArea(&column.dc, NULL, CRect(0, 0, 40, 60));
    EXPECT_TRUE(NearColor(RGB(200, 200, 0), column.At(20, 0)));
    EXPECT_TRUE(NearColor(RGB(0, 0, 200), column.At(20, 59)));

    vm->m_clrToolBarGradientDark = RGB(0, 200, 0);
    vm->m_clrToolBarGradientLight = RGB(200, 0, 200);
    ResetPen(vm->m_penBottomLine, RGB(1, 2, 3));
    panel.backstageView = TRUE;
    panel.commandsFrame.SetRect(0, 0, 30, 60);
    CUIXRibbonButton recent;
    recent.rect.SetRect(30, 0, 40, 20);
    panel.rightElement = &recent;
    Canvas backstage(48, 60, kCanvas);
    vm->OnDrawRibbonPanel(&backstage.dc, &panel, CRect(0, 0, 48, 60), CRect(0, 0, 0, 0));
    EXPECT_TRUE(NearColor(RGB(200, 0, 200), backstage.At(10, 0)));
    EXPECT_TRUE(NearColor(RGB(0, 200, 0), backstage.At(10, 59)));
    EXPECT_EQ(RGB(1, 2, 3), backstage.At(39, 30));
    EXPECT_EQ(kCanvas, backstage.At(40, 30));
}

namespace {

// A frame that the test destroys itself.
class CCaptionFrame : public CFrameWnd
{
public:
    void PostNcDestroy() override {}
};

} // namespace

class Ribbon2007Caption : public Ribbon2007
{
protected:
    void SetUp() override
    {
        Ribbon2007::SetUp();
        ASSERT_TRUE(frame.Create(NULL, _T("Doc.txt - Editor"), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                                 CRect(40, 40, 440, 300)));
        frame.SetTitle(_T("Editor"));
        ASSERT_TRUE(bar.Create(NULL, WS_CHILD, CRect(0, 0, 400, 120), &frame, 0xE8FF));
        // A plain border face without side margins: the gradient fills the whole band.
        ASSERT_TRUE(vm->m_ctrlMainBorderCaption.Create(FaceParams(IDB_TEST_RENDERER32)));
        vm->m_clrAppCaptionActiveStart = RGB(200, 0, 0);
        vm->m_clrAppCaptionActiveFinish = RGB(0, 0, 200);
        vm->m_clrAppCaptionInactiveStart = RGB(0, 200, 0);
        vm->m_clrAppCaptionInactiveFinish = RGB(200, 200, 0);
        SixImages(vm->m_ctrlRibbonCaptionQA);
        SixImages(vm->m_ctrlRibbonCaptionQA_Glass, TRUE);
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        frame.DestroyWindow();
        Ribbon2007::TearDown();
    }

    CCaptionFrame frame;
    CUIXRibbonBar bar;
};

// Type 10 fills the band with the split gradient (start at the edges, finish in the middle) in the inactive pair
// for an inactive frame; type 20 draws the border face whole; on glass nothing is drawn behind the caption.
TEST_F(Ribbon2007Caption, BandByTypeActivationAndGlass)
{
    const CRect rectCaption(20, 10, 380, 40);
    vm->SetActive(&frame, FALSE);
    vm->m_nType = 10;
    Canvas split(400, 50, kCanvas);
    vm->OnDrawRibbonCaption(&split.dc, &bar, rectCaption, CRect(100, 10, 300, 40));
    const CSize sizeFrame = CUIXGlobalUtils::GetWindowFrameSize(frame.GetSafeHwnd());
    const int xLeft = rectCaption.left - sizeFrame.cx, xRight = rectCaption.right + sizeFrame.cx;
    EXPECT_TRUE(NearColor(RGB(200, 200, 0), split.At((xLeft + xRight) / 2, 25)));
    EXPECT_TRUE(NearColor(RGB(0, 200, 0), split.At(xLeft + 4, 25), 60));
    EXPECT_TRUE(NearColor(RGB(0, 200, 0), split.At(xRight - 5, 25), 60));
    // The border's frame with the inactive image over the band's corner.
    EXPECT_EQ(FaceColor(partBottomLeft, 1), split.At(xLeft, 39));

    vm->SetActive(&frame, TRUE);
    vm->m_nType = 20;
    Canvas face(400, 50, kCanvas);
    vm->OnDrawRibbonCaption(&face.dc, &bar, rectCaption, CRect(100, 10, 300, 40));
    Canvas expected(400, 50, kCanvas);
    vm->m_ctrlMainBorderCaption.Draw(&expected.dc, CRect(xLeft, rectCaption.top - sizeFrame.cy, xRight, 40), 0);
    // Left of the text.
    for (int x = 0; x < 98; x++)
        for (int y = 0; y < 50; y++)
            ASSERT_EQ(expected.At(x, y), face.At(x, y)) << x << "," << y;

    bar.captionOnGlass = TRUE;
    Canvas glass(400, 50, kCanvas);
    vm->OnDrawRibbonCaption(&glass.dc, &bar, rectCaption, CRect(100, 10, 300, 40));
    EXPECT_EQ(FALSE, vm->texts.empty());
    EXPECT_EQ(kCanvas, glass.At(60, 12));
    EXPECT_EQ(kCanvas, glass.At(xLeft, 39));
}

// A ribbon in a frame without borders (the host of an in-place frame) reaches its caption band under the borders
// of the recorded active in-place frame, not under its own top-level frame's (none).
TEST_F(Ribbon2007Caption, BandReachesUnderTheActiveInPlaceFramesBorder)
{
    CCaptionFrame host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T("Host"), WS_POPUP, CRect(40, 40, 440, 300), NULL, 0));
    CUIXRibbonBar inner;
    ASSERT_TRUE(inner.Create(NULL, WS_CHILD, CRect(0, 0, 400, 120), &host, 0xE8FE));
    ASSERT_EQ(CSize(0, 0), CUIXGlobalUtils::GetWindowFrameSize(host.GetSafeHwnd()));
    const CSize sizeFrame = CUIXGlobalUtils::GetWindowFrameSize(frame.GetSafeHwnd());
    ASSERT_GT(sizeFrame.cx, 0);
    ScopedValue<CFrameWnd*> inPlace(g_pActiveIPFrame, &frame);
    vm->SetActive(&host, TRUE);
    vm->m_nType = 20;
    const CRect rectCaption(20, 10, 380, 40);
    Canvas face(400, 50, kCanvas);
    vm->OnDrawRibbonCaption(&face.dc, &inner, rectCaption, CRect(100, 10, 300, 40));
    Canvas expected(400, 50, kCanvas);
    vm->m_ctrlMainBorderCaption.Draw(&expected.dc,
                                     CRect(rectCaption.left - sizeFrame.cx, rectCaption.top - sizeFrame.cy,
                                           rectCaption.right + sizeFrame.cx, rectCaption.bottom),
                                     0);
    for (int x = 0; x < 98; x++)
        for (int y = 0; y < 50; y++)
            ASSERT_EQ(expected.At(x, y), face.At(x, y)) << x << "," << y;
    inner.DestroyWindow();
    host.DestroyWindow();
}

// The quick access toolbar's image shows on the caption only with more than one element (or in type 10), the
// glass image on glass.
TEST_F(Ribbon2007Caption, QuickAccessImageOnTheCaption)
{
    const CRect rectCaption(20, 10, 380, 40);
    // The toolbar stands on the caption (the layout says so when the bar draws the caption).
    bar.quickAccessAbove = TRUE;
    bar.quickAccessRect.SetRect(40, 14, 90, 36);
    bar.quickAccessRect2.SetRect(80, 14, 90, 36);
    bar.captionOnGlass = TRUE;
    const int nCorner = vm->m_ctrlRibbonCaptionQA.GetParams().m_rectCorners.left;
    const CRect rectQA(40 - (2 - nCorner), 13, 91 + vm->GetRibbonQATCaptionOffset(), 37);
    const struct {
        int type, count;
        BOOL drawn;
    } cases[] = {{20, 1, FALSE}, {20, 2, TRUE}, {10, 1, TRUE}};
    for (const auto& c : cases) {
        vm->m_nType = c.type;
        bar.quickAccessCount = c.count;
        Canvas canvas(400, 50, kCanvas);
        vm->OnDrawRibbonCaption(&canvas.dc, &bar, rectCaption, CRect(100, 10, 300, 40));
        CRect rectGlass = rectQA;
        rectGlass.left--;
        rectGlass.top -= g_uixGlobalData.GetDisplayScale() == 1.0 ? 1 : -2;
        rectGlass.right -= ::GetSystemMetrics(SM_CXFRAME) / 2;
        Canvas expected(400, 50, kCanvas);
        if (c.drawn)
            vm->m_ctrlRibbonCaptionQA_Glass.Draw(&expected.dc, rectGlass, 0);
        // Only the toolbar's part of the band is compared: the text lies to its right.
        for (int x = 0; x < 98; x++)
            for (int y = 0; y < 50; y++)
                ASSERT_EQ(expected.At(x, y), canvas.At(x, y)) << c.type << " " << c.count << " at " << x << "," << y;
    }
}

// In the 2010 look the toolbar on the caption has no image: two separators stand at its left end and before the
// text, each in the two pens.
TEST_F(Ribbon2007Caption, QuickAccessSeparatorsIn2010Look)
{
    ResetPen(vm->m_penBottomLineLight, RGB(1, 2, 3));
    ResetPen(vm->m_penSeparatorLight, RGB(4, 5, 6));
    vm->m_nType = 20;
    bar.SetOwn2010Look(TRUE);
    // The toolbar stands on the caption (the layout says so when the bar draws the caption).
    bar.quickAccessAbove = TRUE;
    bar.quickAccessRect.SetRect(40, 14, 90, 36);
    bar.quickAccessRect2.SetRect(80, 14, 90, 36);
    bar.quickAccessCount = 2;
    Canvas canvas(400, 50, kCanvas);
    vm->OnDrawRibbonCaption(&canvas.dc, &bar, CRect(20, 10, 380, 40), CRect(100, 10, 300, 40));
    // From the toolbar's top less 1 plus 4 to its bottom plus 1 less 6.
    for (int y : {17, 24, 30}) {
        EXPECT_EQ(RGB(1, 2, 3), canvas.At(38, y)) << y;
        EXPECT_EQ(RGB(4, 5, 6), canvas.At(39, y)) << y;
        EXPECT_EQ(RGB(1, 2, 3), canvas.At(94, y)) << y;
        EXPECT_EQ(RGB(4, 5, 6), canvas.At(95, y)) << y;
    }
    EXPECT_NE(RGB(1, 2, 3), canvas.At(38, 31));
    EXPECT_NE(RGB(1, 2, 3), canvas.At(38, 16));
}

// The window text is split into the title and document parts by the frame's title; a maximised frame before
// Windows 7 gets white text without glow.
TEST_F(Ribbon2007Caption, TitlePartsAndGlow)
{
    ScopedValue<BOOL> win7(g_uixGlobalData.isWin7OrLater, TRUE);
    const CRect rectCaption(20, 10, 380, 40);
    frame.ModifyStyle(0, FWS_PREFIXTITLE);
    frame.SetWindowText(_T("Doc.txt - Editor"));
    Canvas canvas(400, 50, kCanvas);
    vm->texts.clear();
    vm->OnDrawRibbonCaption(&canvas.dc, &bar, rectCaption, CRect(100, 10, 300, 40));
    ASSERT_EQ(1u, vm->texts.size());
    EXPECT_EQ(CString(_T(" - Editor")), vm->texts[0].title);
    EXPECT_EQ(CString(_T("Doc.txt")), vm->texts[0].document);
    EXPECT_TRUE(vm->texts[0].prefix);
    EXPECT_EQ(10, vm->texts[0].glow);
    EXPECT_EQ(COLORREF(-1), vm->texts[0].color);

    frame.ModifyStyle(FWS_PREFIXTITLE, 0);
    frame.SetWindowText(_T("Editor - Doc.txt"));
    frame.ShowWindow(SW_SHOWMAXIMIZED);
    g_uixGlobalData.isWin7OrLater = FALSE;
    vm->texts.clear();
    vm->OnDrawRibbonCaption(&canvas.dc, &bar, rectCaption, CRect(100, 10, 300, 40));
    ASSERT_EQ(1u, vm->texts.size());
    EXPECT_EQ(CString(_T("Editor - ")), vm->texts[0].title);
    EXPECT_EQ(CString(_T("Doc.txt")), vm->texts[0].document);
    EXPECT_EQ(0, vm->texts[0].glow);
    EXPECT_EQ(RGB(255, 255, 255), vm->texts[0].color);
    frame.ShowWindow(SW_HIDE);
}
