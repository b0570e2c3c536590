// The 2007 look of the tasks pane, drawn into 32-bit DIB sections: group captions by kind, state and style type
// (the tool box's band with its expand box at the left and none at the right), separator tasks fading in from
// both ends and the scroll buttons' images.
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManager2007.h"

#include "look2007_testing.h"
#include "themes_testing.h"

#include <gtest/gtest.h>

namespace {

typedef CUIXVisualManager2007 VM;

const COLORREF kBorder = RGB(126, 127, 128);
const COLORREF kArea = RGB(230, 240, 250);

} // namespace

class TasksPane2007 : public FullColorTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(VM::SetStyle(VM::VS2007_Blue));
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CFullStyle2007)));
        vm = DYNAMIC_DOWNCAST(CFullStyle2007, CUIXVisualManager::GetInstance());
        ASSERT_TRUE(vm != NULL && vm->m_bLoaded);
        vm->m_clrTaskGroupBorder = kBorder;
        vm->m_clrTaskSeparatorFinish = kArea;
        // Caption colours by kind and state: dark, light.
        vm->m_clrTaskGroupCaptionStart = RGB(10, 20, 30);
        vm->m_clrTaskGroupCaptionFinish = RGB(210, 220, 230);
        vm->m_clrTaskPaneGroupCaptionHighDark = RGB(30, 10, 20);
        vm->m_clrTaskPaneGroupCaptionHighLight = RGB(230, 210, 220);
        vm->m_clrTaskSpecialGroupCaptionStart = RGB(20, 30, 10);
        vm->m_clrTaskSpecialGroupCaptionFinish = RGB(220, 230, 210);
        vm->m_clrTaskPaneGroupCaptionHighSpecDark = RGB(40, 40, 10);
        vm->m_clrTaskPaneGroupCaptionHighSpecLight = RGB(240, 240, 210);
    }
    void TearDown() override
    {
        CUIXVisualManager::SetManagerClass(NULL);
        VM::FreeStyleResources();
    }

    CFullStyle2007* vm = NULL;
};

// Normal captions: a split gradient dark at both ends and light in the middle (a plain vertical gradient in
// styles before type 20), framed in the group border one pixel below the caption.
TEST_F(TasksPane2007, GroupCaptionsByKindStateAndType)
{
    const struct {
        const char* what;
        BOOL special, hot;
        int type;
        COLORREF dark, light;
    } cases[] = {
        {"normal", FALSE, FALSE, 20, RGB(10, 20, 30), RGB(210, 220, 230)},
        {"normal, hot", FALSE, TRUE, 20, RGB(30, 10, 20), RGB(230, 210, 220)},
        {"special", TRUE, FALSE, 20, RGB(20, 30, 10), RGB(220, 230, 210)},
        {"special, hot", TRUE, TRUE, 20, RGB(40, 40, 10), RGB(240, 240, 210)},
        {"old style", FALSE, FALSE, 10, RGB(10, 20, 30), RGB(210, 220, 230)},
    };
    for (const auto& c : cases) {
        vm->m_nType = c.type;
        CUIXTasksPaneGroup group(NULL, L"", c.special);
        group.captionRect = CRect(0, 0, 100, 24);
        Canvas canvas(100, 30, kCanvas);
        vm->OnDrawTasksGroupCaption(&canvas.dc, &group, c.hot, FALSE, FALSE);
        EXPECT_EQ(kBorder, canvas.At(0, 10)) << c.what;
        EXPECT_EQ(kBorder, canvas.At(99, 10)) << c.what;
        EXPECT_EQ(kBorder, canvas.At(50, 0)) << c.what;
        EXPECT_EQ(kBorder, canvas.At(50, 24)) << c.what << ": the frame reaches one pixel lower";
        EXPECT_EQ(kCanvas, canvas.At(50, 25)) << c.what;
        if (c.type >= 20) {
            EXPECT_TRUE(NearColor(c.dark, canvas.At(1, 12))) << c.what;
            EXPECT_TRUE(NearColor(c.light, canvas.At(50, 12))) << c.what;
            EXPECT_TRUE(NearColor(c.dark, canvas.At(98, 12))) << c.what;
        } else {
            // The same colour across each row, light and dark at the two ends.
            EXPECT_EQ(canvas.At(1, 3), canvas.At(98, 3)) << c.what;
            const COLORREF top = canvas.At(50, 1), bottom = canvas.At(50, 23);
            EXPECT_TRUE((NearColor(c.light, top) && NearColor(c.dark, bottom)) ||
                        (NearColor(c.dark, top) && NearColor(c.light, bottom)))
                << c.what;
        }
    }
}

// In a tool box the caption is a band of the toolbar's dark colour brightened, its expand box at the left; the
// right keeps no expand glyph even for a hot group.
TEST_F(TasksPane2007, ToolBoxCaptionKeepsItsBoxAtTheLeft)
{
    vm->m_nType = 20;
    CUIXToolBoxEx toolBox;
    CUIXTasksPanePage page(L"Page", &toolBox);
    CUIXTasksPaneGroup group(&page, L"G");
    group.captionRect = CRect(0, 0, 100, 24);
    Canvas canvas(100, 30, kCanvas);
    vm->OnDrawTasksGroupCaption(&canvas.dc, &group, TRUE, FALSE, TRUE);
    const COLORREF line = CUIXDrawManager::ScaleColor(vm->m_clrToolBarGradientDark, 120);
    EXPECT_EQ(line, canvas.At(50, 22));
    // The band's gradient runs between the dark colour at 105 and at 120 per cent.
    const COLORREF c105 = CUIXDrawManager::ScaleColor(vm->m_clrToolBarGradientDark, 105);
    const COLORREF top = canvas.At(50, 1), bottom = canvas.At(50, 21);
    EXPECT_TRUE((NearColor(c105, top) && NearColor(line, bottom)) || (NearColor(line, top) && NearColor(c105, bottom)))
        << std::hex << top << " " << bottom;
    EXPECT_EQ(kBorder, canvas.At(50, 0));
    EXPECT_EQ(kBorder, canvas.At(0, 23));
    EXPECT_EQ(kCanvas, canvas.At(50, 24)) << "no extra frame row in a tool box";
    // Nothing but the band where the right-hand expand glyph would be.
    for (int x = 80; x < 99; x++)
        for (int y = 3; y < 21; y++)
            ASSERT_TRUE(NearColor(canvas.At(50, y), canvas.At(x, y), 3)) << x << ", " << y;
    // The box at the left: the band's colour is broken between 7 and 16.
    int nOther = 0;
    for (int x = 7; x < 16; x++)
        nOther += !NearColor(canvas.At(50, 12), canvas.At(x, 12), 3);
    EXPECT_GT(nOther, 0);
}

// A separator task: one row at the middle, the group border in the centre fading to the area colour at the ends.
TEST_F(TasksPane2007, SeparatorTaskFadesInFromBothEnds)
{
    CUIXTasksPaneGroup group(NULL, L"Group");
    CUIXTasksPaneTask task(&group, L"", -1, 0);
    task.isSeparator = TRUE;
    task.rect = CRect(0, 0, 80, 10);
    Canvas canvas(80, 10, kCanvas);
    vm->OnDrawTask(&canvas.dc, &task, NULL, FALSE, FALSE);
    EXPECT_TRUE(NearColor(kArea, canvas.At(0, 5)));
    EXPECT_TRUE(NearColor(kBorder, canvas.At(40, 5)));
    EXPECT_TRUE(NearColor(kArea, canvas.At(79, 5)));
    EXPECT_EQ(kCanvas, canvas.At(40, 4));
    EXPECT_EQ(kCanvas, canvas.At(40, 6));
}

// Scroll buttons: TASK/SCROLL_BUTTON image 1 when hot, else 0, from one pixel above the rectangle.
TEST_F(TasksPane2007, ScrollButtonImagesByState)
{
    vm->m_ctrlTaskScrollBtn.CleanUp();
    ASSERT_TRUE(vm->m_ctrlTaskScrollBtn.Create(FaceParams(IDB_TEST_STACKED24)));
    for (BOOL bHot : {FALSE, TRUE}) {
        Canvas canvas(40, 30, kCanvas);
        const CRect rect(0, 5, 40, 25);
        vm->OnDrawTasksPaneScrollButton(&canvas.dc, rect, 3, 0, bHot);
        EXPECT_EQ(kCanvas, canvas.At(20, 3)) << bHot;
        EXPECT_EQ(FaceColor(partTop, bHot ? 1 : 0), canvas.At(20, 4)) << bHot;
        EXPECT_EQ(FaceColor(partBottom, bHot ? 1 : 0), canvas.At(20, 24)) << bHot;
        EXPECT_EQ(FaceColor(partInterior, bHot ? 1 : 0), canvas.At(4, 14)) << bHot;
    }
}
