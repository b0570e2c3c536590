// How a ribbon button measures and paints itself: sizes in every mode against text extents measured here, the
// two-line label's break, the layout decision and the split parts, and the calls a recording look receives.
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "ribbon_testing.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Records the ribbon-button calls with the state the button shows at the time.
class CRecordingButtonLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingButtonLook)
public:
    struct Fill
    {
        BOOL highlighted;
        BOOL disabled;
    };
    struct Glyph
    {
        int glyph;
        CRect rect;
    };
    static std::vector<Fill> fills;
    static std::vector<Glyph> glyphs;
    static std::vector<CRect> placeholders;
    static std::vector<CRect> checkedImages;
    static int borders;

    COLORREF OnFillRibbonButton(CDC*, CUIXRibbonButton* pButton) override
    {
        fills.push_back({pButton->IsHighlighted(), pButton->IsDisabled()});
        return (COLORREF)-1;
    }
    void OnDrawRibbonButtonBorder(CDC*, CUIXRibbonButton*) override { borders++; }
    void OnDrawRibbonEmbossedGlyph(CDC*, CUIXBaseRibbonElement*, int nGlyph, const RECT* pRect) override
    {
        glyphs.push_back({nGlyph, CRect(*pRect)});
    }
    void OnDrawRibbonIndicatorDot(CDC*, CRect rect, BOOL, int, int) override { placeholders.push_back(rect); }
    void OnFillRibbonCheckedMenuImage(CDC*, CUIXRibbonButton*, CRect rectImage) override
    {
        checkedImages.push_back(rectImage);
    }
    // The list entry's image column and right square: "check" or "radio" with their column, "pin" with its
    // square and whether it is drawn dark.
    struct ListPart
    {
        CString kind;
        CRect rect;
        BOOL dark;
    };
    static std::vector<ListPart> listParts;
    void OnDrawRibbonMenuCheckBox(CDC*, CUIXBaseRibbonElement*, CRect rect, BOOL, BOOL) override
    {
        listParts.push_back({_T("check"), rect, FALSE});
    }
    void OnDrawRibbonMenuRadioButton(CDC*, CUIXBaseRibbonElement*, CRect rect, BOOL, BOOL) override
    {
        listParts.push_back({_T("radio"), rect, FALSE});
    }
    void OnDrawPin(CDC*, const RECT* pRect, BOOL, BOOL bIsDark, BOOL, BOOL, BOOL) override
    {
        listParts.push_back({_T("pin"), CRect(*pRect), bIsDark});
    }

    static void Clear()
    {
        fills.clear();
        glyphs.clear();
        placeholders.clear();
        checkedImages.clear();
        listParts.clear();
        borders = 0;
    }
};
IMPLEMENT_DYNCREATE(CRecordingButtonLook, CUIXVisualManager)
std::vector<CRecordingButtonLook::Fill> CRecordingButtonLook::fills;
std::vector<CRecordingButtonLook::Glyph> CRecordingButtonLook::glyphs;
std::vector<CRect> CRecordingButtonLook::placeholders;
std::vector<CRect> CRecordingButtonLook::checkedImages;
int CRecordingButtonLook::borders = 0;
std::vector<CRecordingButtonLook::ListPart> CRecordingButtonLook::listParts;

class ButtonLayout : public MeasuringHost
{
protected:
    ButtonLayout() : MeasuringHost(RUNTIME_CLASS(CRecordingButtonLook)) {}
    void SetUp() override
    {
        CRecordingButtonLook::Clear();
        MeasuringHost::SetUp();
    }
    CSize Extent(LPCTSTR lpszText) { return canvas.dc.GetTextExtent(lpszText, (int)_tcslen(lpszText)); }
    // The gap between the large image and the label.
    int LargeGap()
    {
        TEXTMETRIC tm = {};
        canvas.dc.GetTextMetrics(&tm);
        return tm.tmHeight >= 15 ? 5 : 1;
    }
    // Lays the button out in a rectangle of its size at (10, 10).
    void LayOut(CUIXRibbonButton& button)
    {
        button.rect = CRect(CPoint(10, 10), button.GetSize(&canvas.dc));
        button.OnAfterChangeRect(&canvas.dc);
    }

};

TEST_F(ButtonLayout, SizesInEveryMode)
{
    const CSize text = Extent(_T("New"));
    const int A = CUIXMenuGlyphs::GetGlyphSize().cx;
    const int cxEven = text.cx & ~1;
    enum Setup { large, textRight, compact, intermediate, qatCopy, backstage, noLarge, splitIntermediate,
                 menuIntermediate };
    struct Case
    {
        Setup setup;
        int smallImage, largeImage;
        CSize expected;
    };
    const Case cases[] = {
        {large, 0, 0,
         CSize(std::max(42, cxEven + 5), 32 + std::max(2 * (int)text.cy, 33) + LargeGap())},
        {textRight, 0, 0, CSize(34 + 6 + 3 + text.cx + 3, std::max(34, (int)text.cy) + 10)},
        {compact, 0, 0, CSize(16 + 6 + text.cx + 3 + 1, std::max(16, (int)text.cy) + 6)},
        {intermediate, 0, 0, CSize(22, 22)},
        // A quick-access copy without images shows a 16 x 16 placeholder box.
        {qatCopy, -1, -1, CSize(22, 22)},
        // Backstage margins: (indent + 15) x 5, the text offset a third of the horizontal margin.
        {backstage, 0, -1, CSize(16 + 30 + text.cx + 5 + 1, std::max(16, (int)text.cy) + 10)},
        {noLarge, 0, -1, CSize(22 + 6, 22)},
        {splitIntermediate, 0, -1, CSize(22 + A + 1 + 1, 22)},
        {menuIntermediate, 0, -1, CSize(22 + A - 1 - 1, 22)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        CUIXRibbonButton button(ID_TEST_NEW, _T("New"), c.smallImage, c.largeImage);
        button.SetParentCategory(&category);
        switch (c.setup) {
        case textRight: button.SetTextOnRight(TRUE); break;
        case compact: button.compactMode = TRUE; break;
        case intermediate: button.intermediateMode = TRUE; break;
        case qatCopy: button.quickAccessCopy = TRUE; break;
        case backstage:
            button.backstageMode = TRUE;
            button.backstageIndent = 0;
            button.compactMode = TRUE;
            break;
        case noLarge:
            button.noLargeMode = TRUE;
            button.intermediateMode = TRUE;
            break;
        case splitIntermediate:
        case menuIntermediate:
            button.SetMenu(::CreatePopupMenu(), c.setup == splitIntermediate, FALSE, TRUE);
            button.intermediateMode = TRUE;
            break;
        default: break;
        }
        EXPECT_EQ(c.expected, button.GetSize(&canvas.dc));
    }
}

TEST_F(ButtonLayout, GroupBorders)
{
    // Extra width per member for groups of one, two and three.
    const std::vector<std::vector<int>> expected = {{2}, {1, 0}, {1, 2, 1}};
    for (const std::vector<int>& widths : expected) {
        CUIXRibbonButtonsGroup group;
        group.SetParentCategory(&category);
        for (size_t i = 0; i < widths.size(); i++) {
            CUIXRibbonButton* pButton = new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 0, -1);
            pButton->intermediateMode = TRUE;
            group.AddButton(pButton);
        }
        // The layout gives the members their places in the row.
        group.rect = CRect(0, 0, 200, 22);
        group.OnAfterChangeRect(&canvas.dc);
        for (size_t i = 0; i < widths.size(); i++) {
            SCOPED_TRACE(testing::Message() << widths.size() << " members, member " << i);
            EXPECT_EQ(CSize(22 + widths[i], 22), group.buttons[(int)i]->GetSize(&canvas.dc));
        }
    }
}

TEST_F(ButtonLayout, TwoLineLabels)
{
    const int A = CUIXMenuGlyphs::GetGlyphSize().cx;
    struct Case
    {
        LPCTSTR label;
        BOOL menu;
        int chosenBreak;
        LPCTSTR widestLine;
        BOOL arrowOnWidest;
    };
    const Case cases[] = {
        // One word never breaks.
        {_T("Paste"), FALSE, -1, _T("Paste"), FALSE},
        // Both breaks give the same widest line: the earlier space wins.
        {_T("ab ab ab"), FALSE, 2, _T("ab ab"), FALSE},
        // The arrow on line two makes the later break narrower.
        {_T("ab ab ab"), TRUE, 5, _T("ab ab"), FALSE},
        // The narrower widest line wins.
        {_T("a wwwwwwww wwwwwwww"), FALSE, 10, _T("a wwwwwwww"), FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CUIXRibbonButton button(ID_TEST_NEW, c.label, 0, 0);
        if (c.menu)
            button.SetMenu(::CreatePopupMenu(), FALSE, FALSE, TRUE);
        button.SetParentCategory(&category);
        button.GetSize(&canvas.dc);
        EXPECT_EQ(c.chosenBreak, button.chosenBreak);
        const CSize widest = Extent(c.widestLine);
        const int cx = (int)widest.cx + (c.arrowOnWidest ? A : 0);
        EXPECT_EQ(CSize(cx & ~1, 2 * widest.cy), button.textSizeTwoLines);
    }
}

TEST_F(ButtonLayout, OwnLargeIconTooBigForItsRectangleDrawsSmall)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    button.SetIcons(SolidIcon(32, RGB(0, 0, 255)), SolidIcon(16, RGB(0, 255, 0)), TRUE);
    button.SetParentCategory(&category);
    button.rect = CRect(0, 0, 30, 30);
    button.OnAfterChangeRect(&canvas.dc);
    EXPECT_FALSE(button.largeLayout);
    EXPECT_EQ(CSize(3, 3), button.GetMargin());
    button.rect = CRect(0, 0, 60, 70);
    button.OnAfterChangeRect(&canvas.dc);
    EXPECT_TRUE(button.largeLayout);
    EXPECT_EQ(CSize(5, 1), button.GetMargin());
}

TEST_F(ButtonLayout, SplitParts)
{
    const int A = CUIXMenuGlyphs::GetGlyphSize().cx;
    // Small: the menu part from right - arrow - gap - 1.
    CUIXRibbonButton small(ID_TEST_NEW, _T("New"), 0, -1);
    small.SetParentCategory(&category);
    small.SetMenu(::CreatePopupMenu(), TRUE, FALSE, TRUE);
    small.compactMode = TRUE;
    LayOut(small);
    EXPECT_EQ(small.rect.right - A - 2 - 1, small.menuRect.left);
    EXPECT_EQ(small.menuRect.left, small.commandRect.right);

    // Large: the command part is the image, the menu part starts 3 pixels under it.
    CUIXRibbonButton large(ID_TEST_NEW, _T("New"), 0, 0);
    large.SetParentCategory(&category);
    large.SetMenu(::CreatePopupMenu(), TRUE, FALSE, TRUE);
    LayOut(large);
    ASSERT_TRUE(large.largeLayout);
    large.OnDraw(&canvas.dc);
    EXPECT_TRUE(large.splitHorizontal);
    const int imageBottom = large.rect.top + 1 + 1 + 1 + 32;
    EXPECT_EQ(CRect(large.rect.left, imageBottom + 3, large.rect.right, large.rect.bottom), large.menuRect);
    EXPECT_EQ(imageBottom + 3, large.commandRect.bottom);
    // The label drew the arrow (glyph 0) under the label, and the border followed.
    ASSERT_EQ(1u, CRecordingButtonLook::glyphs.size());
    EXPECT_EQ(0, CRecordingButtonLook::glyphs[0].glyph);
    EXPECT_GT(CRecordingButtonLook::glyphs[0].rect.top, imageBottom);
    EXPECT_EQ(1, CRecordingButtonLook::borders);
}

// The arrow of a button with a menu points down on the ribbon; in a menu it is the sub-menu arrow, pointing to
// the left when the ribbon lays out right to left.
TEST_F(ButtonLayout, AMenuItemsArrowPointsToItsSubMenu)
{
    struct Case
    {
        BOOL inMenu, rtl;
        int glyph;
    } cases[] = {{FALSE, FALSE, 0}, {TRUE, FALSE, 14}, {TRUE, TRUE, 17}, {FALSE, TRUE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.inMenu << " rtl " << c.rtl);
        CRecordingButtonLook::Clear();
        ribbon.ModifyStyleEx(c.rtl ? 0 : WS_EX_LAYOUTRTL, c.rtl ? WS_EX_LAYOUTRTL : 0);
        CUIXRibbonButton button(ID_TEST_NEW, _T("New"), 0, -1);
        button.SetParentCategory(&category);
        button.SetParentRibbonBar(&ribbon);
        button.AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
        button.compactMode = TRUE;
        if (c.inMenu)
            button.SetParentMenu(&menuBar);
        LayOut(button);
        button.OnDraw(&canvas.dc);
        ASSERT_EQ(1u, CRecordingButtonLook::glyphs.size());
        EXPECT_EQ(c.glyph, CRecordingButtonLook::glyphs[0].glyph);
    }
    ribbon.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
}

TEST_F(ButtonLayout, DisabledStatesAsDrawn)
{
    // A disabled split button draws without highlight; a disabled pure menu button without command draws
    // enabled. Both get their state back afterwards.
    CUIXRibbonButton split(ID_TEST_NEW, _T("New"), 0, -1);
    split.SetMenu(::CreatePopupMenu(), TRUE, FALSE, TRUE);
    CUIXRibbonButton menuOnly(0, _T("More"), 0, -1);
    menuOnly.SetMenu(::CreatePopupMenu(), FALSE, FALSE, TRUE);
    for (CUIXRibbonButton* pButton : {&split, &menuOnly}) {
        pButton->SetParentCategory(&category);
        pButton->compactMode = TRUE;
        LayOut(*pButton);
        pButton->disabled = TRUE;
        pButton->highlighted = TRUE;
        pButton->OnDraw(&canvas.dc);
        EXPECT_TRUE(pButton->disabled);
        EXPECT_TRUE(pButton->highlighted);
    }
    ASSERT_EQ(2u, CRecordingButtonLook::fills.size());
    EXPECT_FALSE(CRecordingButtonLook::fills[0].highlighted);
    EXPECT_TRUE(CRecordingButtonLook::fills[0].disabled);
    EXPECT_TRUE(CRecordingButtonLook::fills[1].highlighted);
    EXPECT_FALSE(CRecordingButtonLook::fills[1].disabled);
}

TEST_F(ButtonLayout, QuickAccessCopyWithoutImageDrawsThePlaceholder)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    button.quickAccessCopy = TRUE;
    button.SetParentCategory(&category);
    LayOut(button);
    button.OnDraw(&canvas.dc);
    ASSERT_EQ(1u, CRecordingButtonLook::placeholders.size());
    EXPECT_EQ(CRect(13, 13, 29, 29), CRecordingButtonLook::placeholders[0]);
}

TEST_F(ButtonLayout, CheckedMenuItemMarksItsImageBox)
{
    struct Case
    {
        BOOL checked;
        BOOL inMenu;
        int smallImage;
        size_t marks;
    } cases[] = {{TRUE, TRUE, 0, 1}, {FALSE, TRUE, 0, 0}, {TRUE, FALSE, 0, 0}, {TRUE, TRUE, -1, 0}};
    for (const Case& c : cases) {
        CRecordingButtonLook::Clear();
        CUIXRibbonButton button(ID_TEST_NEW, _T("New"), c.smallImage, -1);
        button.SetParentCategory(&category);
        button.compactMode = TRUE;
        button.checked = c.checked;
        if (c.inMenu)
            button.SetParentMenu(&menuBar);
        LayOut(button);
        button.OnDraw(&canvas.dc);
        ASSERT_EQ(c.marks, CRecordingButtonLook::checkedImages.size())
            << c.checked << c.inMenu << c.smallImage;
        if (c.marks == 1) {
            const CRect rectMark = CRecordingButtonLook::checkedImages[0];
            EXPECT_EQ(CSize(16, 16), rectMark.Size());
            EXPECT_TRUE(CRect(button.rect).PtInRect(rectMark.TopLeft()));
        }
    }
}

TEST_F(ButtonLayout, ClassicMenuItemIsDrawnAsAToolbarMenuItem)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"), 0, -1);
    button.noLargeMode = TRUE;
    button.SetParentCategory(&category);
    Place(button, CRect(0, 0, 0, 0));
    button.rect = CRect(10, 10, 160, 32);
    button.OnAfterChangeRect(&canvas.dc);
    Canvas before(300, 200);
    button.OnDraw(&canvas.dc);
    // Not the ribbon look: no ribbon fill, and yet the row was painted.
    EXPECT_TRUE(CRecordingButtonLook::fills.empty());
    EXPECT_GT(DifferentPixels(before, canvas), 0);
}

} // namespace

namespace {

TEST_F(ButtonLayout, KeyTipPlaces)
{
    // A panel of 200 x 90 with a 16-pixel caption: the key-tip line is y = 74, the rows' middle y = 37.
    CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Edit"));
    pPanel->SetParentCategory(&category);
    pPanel->rect = CRect(0, 0, 200, 90);
    pPanel->captionRect = CRect(0, 74, 200, 90);
    category.panels.Add(pPanel);
    enum Kind { small, large, textRight, collapsed };
    struct Case
    {
        LPCTSTR name;
        Kind kind;
        CRect rect;
        // Expected top-left from the key tip's size S.
        std::function<CPoint(const CRect&, CSize)> place;
    };
    const Case cases[] = {
        {_T("top row"), small, CRect(10, 2, 60, 24),
         [](const CRect& r, CSize s) { return CPoint(r.left + 10, r.top - s.cy / 2); }},
        {_T("middle row"), small, CRect(10, 26, 60, 48),
         [](const CRect& r, CSize s) { return CPoint(r.left + 10, r.CenterPoint().y - s.cy / 2); }},
        {_T("bottom row"), small, CRect(10, 50, 60, 72),
         [](const CRect& r, CSize s) { return CPoint(r.left + 10, 74 - s.cy / 2); }},
        {_T("large"), large, CRect(70, 2, 112, 74),
         [](const CRect& r, CSize s) { return CPoint(r.CenterPoint().x - s.cx / 2, 74 - s.cy / 2); }},
        {_T("text on the right"), textRight, CRect(120, 2, 190, 40),
         [](const CRect& r, CSize s) { return CPoint(r.left + 32 - s.cx + 4, r.bottom - s.cy - 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXRibbonButton* pButton = new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 0, 0);
        pPanel->Add(pButton);
        pButton->SetParentCategory(&category);
        pButton->keys = _T("N");
        pButton->compactMode = c.kind == small;
        pButton->SetTextOnRight(c.kind == textRight);
        pButton->rect = c.rect;
        pButton->OnAfterChangeRect(&canvas.dc);
        const CSize size = pButton->GetKeyTipSize(&canvas.dc);
        ASSERT_NE(CSize(0, 0), size);
        EXPECT_EQ(CRect(c.place(c.rect, size), size), pButton->GetKeyTipRect(&canvas.dc, FALSE));
    }
    // Without keys there is no key tip.
    CUIXRibbonButton bare(ID_TEST_NEW, _T("New"), 0, 0);
    bare.rect = CRect(0, 0, 40, 40);
    EXPECT_TRUE(bare.GetKeyTipRect(&canvas.dc, FALSE).IsRectEmpty());
}

} // namespace

namespace {

TEST_F(ButtonLayout, LaunchKeyTipEndsAtThePanelsRightEdge)
{
    CUIXRibbonPanel panel(_T("Font"));
    panel.SetParentCategory(&category);
    panel.rect = CRect(100, 0, 300, 90);
    CUIXRibbonLaunchButton& launch = panel.GetLaunchButton();
    launch.keys = _T("FN");
    launch.rect = CRect(250, 76, 264, 90);
    const CSize size = launch.GetKeyTipSize(&canvas.dc);
    EXPECT_EQ(CRect(300 - size.cx, 90, 300, 90 + size.cy), launch.GetKeyTipRect(&canvas.dc, FALSE));
    // The panel sizes it.
    EXPECT_EQ(CSize(0, 0), launch.GetSize(&canvas.dc));
}

TEST_F(ButtonLayout, DefaultPanelButtonExpandedAndCollapsed)
{
    CUIXRibbonPanel panel(_T("Font"));
    panel.SetParentCategory(&category);
    panel.rect = CRect(0, 0, 120, 90);
    CUIXRibbonDefaultPanelButton& button = panel.GetDefaultButton();
    EXPECT_TRUE(button.IsDefaultPanelButton());
    EXPECT_EQ(&panel, button.GetParentPanel());
    EXPECT_TRUE(button.CanBeAddedToQAT());

    // Expanded: no tooltip, a group to accessibility.
    EXPECT_EQ(CString(), button.GetToolTipText());
    UIX_ACCESSIBILITY_DATA data;
    button.FillAccData(&frame, &data);
    EXPECT_EQ(0x16, (int)data.role);
    EXPECT_EQ(CString(_T("group")), CString(data.value));

    // Collapsed: its label as tooltip, a drop-down grid opening and closing.
    button.rect = CRect(0, 0, 50, 86);
    EXPECT_EQ(CString(_T("Font")), button.GetToolTipText());
    button.FillAccData(&frame, &data);
    EXPECT_EQ(0x3A, (int)data.role);
    EXPECT_EQ(CString(_T("Open")), CString(data.defaultAction));
    button.droppedDown = TRUE;
    button.FillAccData(&frame, &data);
    EXPECT_EQ(CString(_T("Close")), CString(data.defaultAction));
    EXPECT_TRUE(data.state & STATE_SYSTEM_PRESSED);
    button.droppedDown = FALSE;

    // Without image list or icon: the look's placeholder in the image rectangle.
    button.DrawImage(&canvas.dc, CUIXBaseRibbonElement::imageSmall, CRect(10, 10, 26, 26));
    ASSERT_EQ(1u, CRecordingButtonLook::placeholders.size());
    EXPECT_EQ(CRect(10, 10, 26, 26), CRecordingButtonLook::placeholders[0]);

    // 20 x 20 at scale 1.25.
    ScopedValue<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.25);
    EXPECT_EQ(CSize(20, 20), button.GetImageSize(CUIXBaseRibbonElement::imageLarge));
}

TEST_F(ButtonLayout, DefaultPanelButtonPlaceholderCircleByPixels)
{
    CUIXVisualManager::SetManagerClass(NULL);
    CUIXRibbonDefaultPanelButton button;
    Canvas pixels(40, 40, RGB(255, 255, 255));
    button.DrawImage(&pixels.dc, CUIXBaseRibbonElement::imageSmall, CRect(12, 12, 28, 28));
    // A filled circle at the centre; the corners of the rectangle stay blank.
    EXPECT_NE(RGB(255, 255, 255), pixels.At(20, 20));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(12, 12));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(27, 27));
}

} // namespace

namespace {

// A button with a pin part, as a recent-file entry has.
class CPinnedButton : public CUIXRibbonButton
{
public:
    using CUIXRibbonButton::CUIXRibbonButton;
    BOOL HasPinButton() const override { return TRUE; }
};

} // namespace

// A customization list's entry: a check box or radio copy shows its glyph in the image column, a button with a
// menu the sub-menu arrow (pointing left right to left) and one with a pin part the pin in a square at the right
// end, where the text stops; the pin is dark unless the row is highlighted in a light system colour.
TEST_F(ButtonLayout, AListEntryShowsItsCopysGlyphAndItsMenuOrPinSquare)
{
    enum Setup { plain, checkCopy, radioCopy, menu, pin };
    struct Case
    {
        Setup setup;
        BOOL highlighted, rtl;
        LPCTSTR part;
        int glyph;
    } cases[] = {{plain, FALSE, FALSE, NULL, -1},   {checkCopy, FALSE, FALSE, _T("check"), -1},
                 {radioCopy, TRUE, FALSE, _T("radio"), -1}, {menu, FALSE, FALSE, NULL, 1},
                 {menu, FALSE, TRUE, NULL, 9},      {pin, FALSE, FALSE, _T("pin"), -1},
                 {pin, TRUE, FALSE, _T("pin"), -1}};
    const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const BOOL bLightHighlight =
        GetRValue(clrHighlight) > 100 && GetGValue(clrHighlight) > 100 && GetBValue(clrHighlight) > 100;
    const CRect rectRow(0, 0, 120, 22);
    const int nTextOffset = 26;
    const CRect rectSquare(rectRow.right - rectRow.Height(), 0, rectRow.right, rectRow.Height());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setup " << c.setup << " highlighted " << c.highlighted);
        CRecordingButtonLook::Clear();
        ScopedValue<BOOL> rtl(g_uixGlobalData.isRightToLeft, c.rtl);
        CPinnedButton pinned(ID_TEST_NEW, _T("New"));
        CUIXRibbonButton ordinary(ID_TEST_NEW, _T("New"));
        CUIXRibbonButton& button = c.setup == pin ? pinned : ordinary;
        if (c.setup == checkCopy)
            button.SetCopyKind(CUIXRibbonButton::copyCheckBox);
        if (c.setup == radioCopy)
            button.SetCopyKind(CUIXRibbonButton::copyRadioButton);
        if (c.setup == menu)
            button.AddSubItem(new CUIXRibbonButton(ID_TEST_FIND, _T("Find")));
        button.disabled = TRUE;
        Canvas row(rectRow.Width(), rectRow.Height());
        row.dc.SetTextColor(RGB(0, 0, 0));
        row.dc.SetBkMode(TRANSPARENT);
        button.OnDrawOnList(&row.dc, _T("WWWWWWWWWWWWWWWWWWWWWWWW"), nTextOffset, rectRow, FALSE, c.highlighted);
        EXPECT_TRUE(button.IsDisabled()) << "the state comes back";

        const std::vector<CRecordingButtonLook::ListPart>& parts = CRecordingButtonLook::listParts;
        if (c.part == NULL) {
            EXPECT_TRUE(parts.empty());
        } else {
            ASSERT_EQ(1u, parts.size());
            EXPECT_EQ(CString(c.part), parts[0].kind);
            const BOOL bPin = c.setup == pin;
            EXPECT_EQ(bPin ? rectSquare : CRect(0, 0, nTextOffset, rectRow.Height()), parts[0].rect);
            if (bPin) {
                EXPECT_EQ(!(c.highlighted && bLightHighlight), parts[0].dark);
            }
        }
        if (c.glyph < 0) {
            EXPECT_TRUE(CRecordingButtonLook::glyphs.empty());
        } else {
            ASSERT_EQ(1u, CRecordingButtonLook::glyphs.size());
            EXPECT_EQ(c.glyph, CRecordingButtonLook::glyphs[0].glyph);
            EXPECT_EQ(rectSquare, CRecordingButtonLook::glyphs[0].rect);
        }
        // The text starts 3 pixels after the image column and stops at the square, if there is one.
        int textLeft = rectRow.right, inSquare = 0;
        for (int y = 0; y < rectRow.Height(); y++) {
            for (int x = 0; x < rectRow.Width(); x++) {
                if (row.At(x, y) != RGB(0, 0, 0))
                    continue;
                textLeft = std::min(textLeft, x);
                inSquare += x >= rectSquare.left;
            }
        }
        EXPECT_GE(textLeft, nTextOffset + 3);
        EXPECT_LT(textLeft, nTextOffset + 6);
        if (c.setup == menu || c.setup == pin)
            EXPECT_EQ(0, inSquare);
        else
            EXPECT_GT(inSquare, 0);
    }
}
