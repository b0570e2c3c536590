// The buttons group: its width, the places and group positions of its members, the hidden ones, the quick
// access toolbar's customize button, its image lists by pixels, labels dropped while drawing, replacing and
// copying members.
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonSeparator.h"

#include "ribbon_testing.h"

#include <memory>
#include <vector>

namespace {

// A look that keeps 3 pixels on both sides of groups in panels.
class CMarginLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CMarginLook)
public:
    int GetRibbonPanelExtraMargin() override { return 3; }
};
IMPLEMENT_DYNCREATE(CMarginLook, CUIXVisualManager)

// A member of a fixed size that remembers the label it was drawn with.
class CFixedMember : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CFixedMember)
public:
    CFixedMember() : CFixedMember(20) {}
    explicit CFixedMember(int cx, UINT nID = 0, BOOL bSmallImage = FALSE) : width(cx), smallImage(bSmallImage)
    {
        id = nID;
        text = _T("Label");
    }
    CSize GetRegularSize(CDC*) override { return CSize(width, 22); }
    CSize GetImageSize(int nKind) const override
    {
        return smallImage && nKind == imageSmall ? CSize(16, 16) : CSize(0, 0);
    }
    void OnDraw(CDC*) override { drawnText = text; }
    void CopyFrom(const CUIXBaseRibbonElement& src) override
    {
        CUIXBaseRibbonElement::CopyFrom(src);
        const CFixedMember& other = (const CFixedMember&)src;
        width = other.width;
        smallImage = other.smallImage;
    }

    int width;
    BOOL smallImage;
    CString drawnText;
};
IMPLEMENT_DYNCREATE(CFixedMember, CUIXBaseRibbonElement)

class CTestQuickAccessBar : public CUIXRibbonButtonsGroup
{
public:
    BOOL IsQAToolbar() const override { return TRUE; }
};

class Groups : public MeasuringHost
{
protected:
    Groups() : MeasuringHost(RUNTIME_CLASS(CMarginLook)) {}
    static CUIXRibbonButtonsGroup& Fill(CUIXRibbonButtonsGroup& group, std::initializer_list<int> widths)
    {
        for (int cx : widths)
            group.AddButton(cx > 0 ? (CUIXBaseRibbonElement*)new CFixedMember(cx) : new CUIXRibbonSeparator);
        return group;
    }
};

TEST_F(Groups, WidthIsTheSumWithTheLooksMargins)
{
    struct Case
    {
        BOOL statusBar;
        BOOL inMenu;
        std::initializer_list<int> widths;
        CSize expected;
    } cases[] = {
        {FALSE, FALSE, {}, CSize(6, 0)},
        {FALSE, FALSE, {20, 30, 25}, CSize(75 + 6, 22)},
        {TRUE, FALSE, {20, 30}, CSize(50 + 2, 22)},
        {FALSE, TRUE, {20, 30}, CSize(50, 22)},
    };
    for (const Case& c : cases) {
        CUIXRibbonButtonsGroup group;
        Fill(group, c.widths);
        group.onStatusBar = c.statusBar;
        if (c.inMenu)
            group.SetParentMenu(&menuBar);
        EXPECT_EQ(c.expected, group.GetRegularSize(&canvas.dc)) << c.statusBar << c.inMenu;
        if (c.inMenu)
            group.SetParentMenu(NULL);
    }
}

TEST_F(Groups, MembersPastTheRightEdgeAndTheSeparatorAfterThemAreHidden)
{
    CUIXRibbonButtonsGroup group;
    // 20, 30, 25, a separator that would fit, 4.
    Fill(group, {20, 30, 25, 0, 4});
    group.rect.SetRect(10, 5, 10 + 3 + 55 + 10 + 3, 27);
    group.OnAfterChangeRect(&canvas.dc);
    EXPECT_EQ(CRect(13, 5, 33, 27), group.buttons[0]->rect);
    EXPECT_EQ(CRect(33, 5, 63, 27), group.buttons[1]->rect);
    EXPECT_TRUE(group.buttons[2]->rect.IsRectEmpty());
    EXPECT_TRUE(group.buttons[3]->rect.IsRectEmpty());
    EXPECT_FALSE(group.buttons[4]->rect.IsRectEmpty());
    const int expected[] = {CUIXBaseRibbonElement::groupFirst, CUIXBaseRibbonElement::groupMiddle,
                            CUIXBaseRibbonElement::groupMiddle, CUIXBaseRibbonElement::groupMiddle,
                            CUIXBaseRibbonElement::groupLast};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(expected[i], group.buttons[i]->groupPosition) << i;
    }
    // An empty rectangle empties the members and leaves their positions.
    group.rect.SetRectEmpty();
    group.OnAfterChangeRect(&canvas.dc);
    for (int i = 0; i < 5; i++) {
        EXPECT_TRUE(group.buttons[i]->rect.IsRectEmpty());
        EXPECT_EQ(expected[i], group.buttons[i]->groupPosition) << i;
    }

    CUIXRibbonButtonsGroup single;
    Fill(single, {20});
    single.rect.SetRect(0, 0, 40, 22);
    single.OnAfterChangeRect(&canvas.dc);
    EXPECT_EQ(CUIXBaseRibbonElement::groupOnly, single.buttons[0]->groupPosition);
}

// The quick access toolbar measures its members alone, with no margin of a panel: nothing for an empty row, 33 x 22
// for members of 20 and 13 (the margin its layout keeps left of its first command is the ribbon bar's to add).
TEST_F(Groups, TheQuickAccessToolbarMeasuresItsMembersAlone)
{
    CTestQuickAccessBar empty;
    EXPECT_EQ(CSize(0, 0), empty.GetRegularSize(&canvas.dc));
    CTestQuickAccessBar bar;
    Fill(bar, {20, 13});
    EXPECT_EQ(CSize(33, 22), bar.GetRegularSize(&canvas.dc));
}

TEST_F(Groups, TheQuickAccessCustomizeButtonIsAlwaysPlaced)
{
    CTestQuickAccessBar bar;
    Fill(bar, {20, 20, 20, 13});
    bar.rect.SetRect(0, 0, 2 + 20 + 13 + 5, 26);
    bar.OnAfterChangeRect(&canvas.dc);
    // Margins 2 left, 2 top (below the ribbon), 1 bottom; the customize button at the top, one pixel shorter.
    EXPECT_EQ(CRect(2, 2, 22, 25), bar.buttons[0]->rect);
    EXPECT_TRUE(bar.buttons[1]->rect.IsRectEmpty());
    EXPECT_TRUE(bar.buttons[2]->rect.IsRectEmpty());
    EXPECT_EQ(CRect(22, 0, 35, 22), bar.buttons[3]->rect);
}

TEST_F(Groups, MembersWithSmallImagesDrawWithoutTheirLabels)
{
    CUIXRibbonButtonsGroup group;
    CFixedMember* pImage = new CFixedMember(20, 0, TRUE);
    CFixedMember* pText = new CFixedMember(40);
    group.AddButton(pImage);
    group.AddButton(pText);
    group.rect.SetRect(0, 0, 100, 22);
    group.OnAfterChangeRect(&canvas.dc);
    group.OnDraw(&canvas.dc);
    EXPECT_TRUE(pImage->drawnText.IsEmpty());
    EXPECT_EQ(CString(_T("Label")), pImage->text);
    EXPECT_EQ(CString(_T("Label")), pText->drawnText);
}

TEST_F(Groups, ImagesFromTheDisabledHotOrNormalList)
{
    CUIXRibbonButtonsGroup group;
    group.SetParentCategory(&category);
    struct List
    {
        CUIXToolBarImages& images;
        COLORREF color;
    } lists[] = {{group.images, RGB(255, 0, 0)}, {group.hotImages, RGB(0, 255, 0)},
                 {group.disabledImages, RGB(0, 0, 255)}};
    for (const List& list : lists) {
        list.images.SetImageSize(CSize(16, 16));
        HICON hIcon = SolidIcon(16, list.color);
        ASSERT_EQ(0, list.images.AddIcon(hIcon));
        ::DestroyIcon(hIcon);
    }
    CUIXRibbonButton* pButton = new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 0);
    group.AddButton(pButton);
    struct Case
    {
        BOOL highlighted, disabled;
        COLORREF expected;
    } cases[] = {{FALSE, FALSE, RGB(255, 0, 0)}, {TRUE, FALSE, RGB(0, 255, 0)}, {TRUE, TRUE, RGB(0, 0, 255)}};
    for (const Case& c : cases) {
        Canvas paper(20, 20);
        pButton->highlighted = c.highlighted;
        pButton->disabled = c.disabled;
        group.DrawButtonImage(&paper.dc, CRect(0, 0, 16, 16), pButton, 0);
        EXPECT_EQ(c.expected, paper.At(9, 8)) << c.highlighted << c.disabled;
        EXPECT_EQ(RGB(255, 255, 255), paper.At(0, 8));
    }
}

TEST_F(Groups, ReplaceCopyAndIndex)
{
    CUIXRibbonButtonsGroup group;
    group.AddButton(new CFixedMember(20, ID_TEST_NEW));
    group.AddButton(new CFixedMember(30, ID_TEST_FIND));
    EXPECT_EQ(-1, group.GetButtonIndex(NULL));
    EXPECT_EQ(1, group.GetButtonIndex(group.buttons[1]));
    EXPECT_EQ(group.buttons[1], group.FindByID(ID_TEST_FIND));

    CFixedMember* pNew = new CFixedMember(5);
    ASSERT_TRUE(group.ReplaceByID(ID_TEST_FIND, pNew));
    EXPECT_EQ(pNew, group.buttons[1]);
    EXPECT_EQ((UINT)ID_TEST_FIND, pNew->id);
    EXPECT_EQ(30, pNew->width);
    std::unique_ptr<CFixedMember> pUnused(new CFixedMember(5));
    EXPECT_FALSE(group.ReplaceByID(ID_TEST_PASTE, pUnused.get()));

    CUIXRibbonButtonsGroup copy;
    copy.CopyFrom(group);
    copy.SetOriginal(&group);
    ASSERT_EQ(2, copy.GetCount());
    for (int i = 0; i < 2; i++) {
        EXPECT_NE(group.buttons[i], copy.buttons[i]);
        EXPECT_EQ(group.buttons[i]->id, copy.buttons[i]->id);
        EXPECT_EQ(group.buttons[i], copy.buttons[i]->original);
    }
    EXPECT_FALSE(copy.IsAlignByColumn());
    EXPECT_FALSE(copy.CanBeStretched());
}

} // namespace

// A member drawn disabled from the normal list after the button face colour changed looks as one drawn by a group
// that never saw the old colour: the list's derived copies follow the face.
TEST_F(Groups, TheDisabledImageFollowsAChangedButtonFace)
{
    auto drawDisabled = [&](CUIXRibbonButtonsGroup& group) {
        group.SetParentCategory(&category);
        if (group.images.GetCount() == 0) {
            group.images.SetImageSize(CSize(16, 16));
            HICON hIcon = SolidIcon(16, RGB(200, 40, 40));
            EXPECT_EQ(0, group.images.AddIcon(hIcon));
            ::DestroyIcon(hIcon);
            CUIXRibbonButton* pButton = new CUIXRibbonButton(ID_TEST_NEW, _T("New"), 0);
            pButton->disabled = TRUE;
            group.AddButton(pButton);
        }
        auto paper = std::make_unique<Canvas>(20, 20);
        group.DrawButtonImage(&paper->dc, CRect(0, 0, 16, 16), group.buttons[0], 0);
        return paper;
    };
    CUIXRibbonButtonsGroup seen;
    drawDisabled(seen);
    ScopedValue<COLORREF> face(g_uixGlobalData.colorButtonFace, RGB(200, 40, 40));
    const auto after = drawDisabled(seen);
    CUIXRibbonButtonsGroup fresh;
    const auto expected = drawDisabled(fresh);
    int nDiffering = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 17; x++)
            nDiffering += after->At(x, y) != expected->At(x, y);
    EXPECT_EQ(0, nDiffering);
    // The list's copies were made again for the new face.
    EXPECT_EQ(RGB(200, 40, 40), seen.images.derivedFaceColor);
}
