// Ribbon separators and labels: sizes against text extents measured here, the lines a recording look is asked
// for, list entries, and what a label stays out of.
#include "UIXGlobalData.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonSeparator.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "ribbon_testing.h"

#include <vector>

namespace {

// A look that notes the separator lines it is asked for instead of drawing them. The manager is
// created from its class, not by the tests, so the records are static and can be read without the
// instance.
class CRecordingLineLook : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingLineLook)
public:
    struct Line
    {
        CRect rect;
        BOOL horzBar;
        BOOL gutter;
    };
    static std::vector<CRect> quickAccessLines;
    static std::vector<Line> lines;

    void OnDrawRibbonSeparator(CDC*, CUIXRibbonSeparator*, CRect rect) override { quickAccessLines.push_back(rect); }
    // The gutter is read during the call because the separator changes that flag only while it
    // draws. A bar that is not a popup menu bar, or no bar at all, counts as having none.
    void OnDrawSeparator(CDC*, CUIXBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) override
    {
        CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pBar);
        lines.push_back({rect, bIsHoriz, pMenuBar != NULL && pMenuBar->HasImageGutter()});
    }
    static void Clear()
    {
        quickAccessLines.clear();
        lines.clear();
    }
};
IMPLEMENT_DYNCREATE(CRecordingLineLook, CUIXVisualManager)
std::vector<CRect> CRecordingLineLook::quickAccessLines;
std::vector<CRecordingLineLook::Line> CRecordingLineLook::lines;

class SeparatorsAndLabels : public MeasuringHost
{
protected:
    SeparatorsAndLabels() : MeasuringHost(RUNTIME_CLASS(CRecordingLineLook)) {}
    void SetUp() override
    {
        // The static records outlive each test, so they are emptied before the next one starts.
        CRecordingLineLook::Clear();
        MeasuringHost::SetUp();
    }
};

TEST_F(SeparatorsAndLabels, SeparatorSizesAndLines)
{
    CUIXRibbonSeparator separator;
    EXPECT_EQ(CSize(4, 4), separator.GetSize(&canvas.dc));
    separator.compactMode = TRUE;
    EXPECT_EQ(CSize(4, 4), separator.GetSize(&canvas.dc));

    // Nothing for an empty rectangle.
    Place(separator, CRect(0, 0, 0, 0));
    separator.OnDraw(&canvas.dc);
    EXPECT_TRUE(CRecordingLineLook::lines.empty());

    // On the quick access toolbar: 2 pixels wide around the centre, 6 shorter.
    separator.quickAccessCopy = TRUE;
    separator.rect = CRect(10, 10, 14, 32);
    separator.OnDraw(&canvas.dc);
    ASSERT_EQ(1u, CRecordingLineLook::quickAccessLines.size());
    // The centre of 10 to 14 is 12, so the line runs from 11 to 13. Three pixels come off each
    // end: 10 to 32 becomes 13 to 29.
    EXPECT_EQ(CRect(11, 13, 13, 29), CRecordingLineLook::quickAccessLines[0]);

    // In a row: one pixel at the centre, 10 shorter, on a horizontal bar.
    separator.quickAccessCopy = FALSE;
    separator.OnDraw(&canvas.dc);
    ASSERT_EQ(1u, CRecordingLineLook::lines.size());
    // The same rectangle now loses five pixels at each end, 15 to 27, and goes to the other
    // drawing method of the look.
    EXPECT_EQ(CRect(12, 15, 13, 27), CRecordingLineLook::lines[0].rect);
    // The flag describes the bar, not the line: on a horizontal bar the separator stands upright.
    EXPECT_TRUE(CRecordingLineLook::lines[0].horzBar);
}

TEST_F(SeparatorsAndLabels, SeparatorInADropDownIsHorizontalAfterTheImageColumn)
{
    CUIXRibbonButton button(ID_TEST_NEW, _T("New"));
    CUIXRibbonSeparator* pSeparator = new CUIXRibbonSeparator;
    // Being added as a sub-item is what turns the separator horizontal; the test never sets the
    // flag itself.
    button.AddSubItem(pSeparator);
    EXPECT_TRUE(pSeparator->horizontal);

    // Copies keep the direction.
    CUIXRibbonSeparator copy;
    copy.CopyFrom(*pSeparator);
    EXPECT_TRUE(copy.horizontal);

    // A drop-down item in a popup without image gutter: drawn as if it had one, the flag restored after.
    menuBar.NoImageGutter = TRUE;
    copy.SetParentMenu(&menuBar);
    copy.noLargeMode = TRUE;
    copy.rect = CRect(0, 20, 200, 26);
    copy.OnDraw(&canvas.dc);
    ASSERT_EQ(1u, CRecordingLineLook::lines.size());
    // The line starts after the image column: a margin of 3, for example, would give 2 + 6 = 8.
    const int xStart = 2 + 2 * CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    // The line is one pixel high at the middle of 20 to 26, which is 23, and reaches the right
    // edge.
    EXPECT_EQ(CRect(xStart, 23, 200, 24), CRecordingLineLook::lines[0].rect);
    EXPECT_FALSE(CRecordingLineLook::lines[0].horzBar);
    EXPECT_TRUE(CRecordingLineLook::lines[0].gutter);
    // The look saw a gutter although the popup has none, so the flag must be back once drawing
    // ends, or the popup's other items would be affected.
    EXPECT_TRUE(menuBar.NoImageGutter);
}

TEST_F(SeparatorsAndLabels, EverySeparatorIsListed)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_SORT | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &frame, 0x101));
    CUIXRibbonSeparator first, second;
    CUIXRibbonButton label(ID_TEST_NEW, _T("Alpha"));
    EXPECT_GE(label.AddToListBox(&list, FALSE), 0);
    // The text begins with a space, which sorts before "Alpha", so the separator lands at index 0
    // of the sorted list.
    EXPECT_EQ(0, first.AddToListBox(&list, FALSE));
    EXPECT_GE(second.AddToListBox(&list, FALSE), 0);
    ASSERT_EQ(3, list.GetCount());
    CString strText;
    list.GetText(0, strText);
    EXPECT_EQ(CString(_T(" <Separator>")), strText);
    // Both separators have the same text and their order among themselves is not fixed, so either
    // may be first. The item data tells which element an entry stands for.
    EXPECT_TRUE(list.GetItemData(0) == (DWORD_PTR)&first || list.GetItemData(0) == (DWORD_PTR)&second);
    list.DestroyWindow();
}

TEST_F(SeparatorsAndLabels, LabelSizes)
{
    // Measured in the regular font, which the fixture selected into the canvas.
    const CSize text = canvas.dc.GetTextExtent(_T("Font size"));
    CUIXRibbonLabel label(_T("Font size"));
    label.SetParentCategory(&category);
    // The two paddings differ so that a horizontal one wrongly added to the width would show.
    label.SetPadding(CSize(7, 2));
    // In a panel: 2 x 4 margins, the vertical padding only.
    EXPECT_EQ(CSize(text.cx + 4, text.cy + 8 + 2), label.GetSize(&canvas.dc));

    // In a menu: 3 x 3 margins, measured in the bold font.
    CFont* pOld = canvas.dc.SelectObject(&g_uixGlobalData.fontBold);
    const CSize bold = canvas.dc.GetTextExtent(_T("Font size"));
    // The regular font goes back in before the label is measured, so the label has to choose the
    // bold one by itself.
    canvas.dc.SelectObject(pOld);
    label.galleryGroupCaption = TRUE;
    // The label was already measured as a panel label; its sizes are cleared before it is measured
    // as a menu caption.
    label.CleanUpSizes();
    EXPECT_EQ(CSize(bold.cx + 6, bold.cy + 6 + 2), label.GetSize(&canvas.dc));
}

TEST_F(SeparatorsAndLabels, MultiLineLabelWrapsIntoTwiceTheLargeImageHeight)
{
    const LPCTSTR texts[] = {_T("Page setup options"),
                             _T("A very long caption that cannot fit into the height of two large images whatever "
                                "width it is given up to the widest trial")};
    for (LPCTSTR lpszText : texts) {
        // Names the caption in a failure message, through the PrintTo for CString.
        SCOPED_TRACE(testing::PrintToString(CString(lpszText)));
        // The first trial width, in steps of 10 up to 190, whose wrapped block fits.
        CRect expected;
        for (int cx = 10; cx <= 190; cx += 10) {
            // Set anew for each trial because DT_CALCRECT overwrites the rectangle. It also widens
            // it to the longest word, so the width can exceed the trial's: a 60 pixel word gives
            // 60 at a trial of 10.
            expected.SetRect(0, 0, cx, 10000);
            canvas.dc.DrawText(lpszText, -1, expected, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            // 64 is twice the 32 pixel large image. The block must also be no taller than wide,
            // which rejects narrow columns. If no trial fits, the block measured at 190 remains.
            if (expected.Height() <= 64 && expected.Height() <= expected.Width())
                break;
        }
        CUIXRibbonLabel label(lpszText, TRUE);
        label.SetParentCategory(&category);
        EXPECT_EQ(CSize(expected.Width() + 4, expected.Height() + 8), label.GetSize(&canvas.dc));
        EXPECT_LE(expected.Width(), 190);
    }
}

TEST_F(SeparatorsAndLabels, LabelStaysOutOfListsSearchesAndTheQuickAccessToolbar)
{
    CUIXRibbonLabel label(_T("Font"));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 100, 100), &frame, 0x102));
    EXPECT_EQ(-1, label.AddToListBox(&list, FALSE));
    EXPECT_EQ(0, list.GetCount());
    EXPECT_FALSE(label.CanBeAddedToQAT());
    EXPECT_FALSE(label.IsTabStop());
    CUIXRibbonElementArray found;
    // The search uses the label's exact text, so an empty result means that labels are skipped,
    // not that the name failed to match.
    label.GetElementsByName(_T("Font"), found);
    EXPECT_EQ(0, found.GetSize());
    UIX_ACCESSIBILITY_DATA data;
    label.FillAccData(&frame, &data);
    EXPECT_EQ(ROLE_SYSTEM_STATICTEXT, data.role);
    EXPECT_EQ(0u, (UINT)data.state);
    list.DestroyWindow();
}

} // namespace
