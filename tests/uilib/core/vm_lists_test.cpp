// The base look of mini frames and floating toolbars, header, list, combo and tree controls, tasks panes and
// tool boxes, docking sliders, the expand box and property grids.
#include "UIXBaseToolBar.h"
#include "UIXHeaderCtrl.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPropertyGridCtrl.h"
#include "UIXPropertyGridProperty.h"
#include "UIXSlider.h"
#include "UIXTasksPane.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXToolBoxEx.h"
#include "UIXVisualManager.h"

#include "recording_dc.h"
#include "vm_drawing_testing.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>

// The file's own names, apart from those of the sources compiled beside it.
namespace vm_lists_test {

namespace {

// The colour expected wherever a method must not have drawn; the canvases are compared with it
// before and around the painted parts.
const COLORREF kWhite = RGB(255, 255, 255);

// Each test gets its own set of test colours, while the manager is one object shared by them all.
// Several tests pass NULL for the control, which has to work with the base look.
class ListsLook : public testing::Test
{
protected:
    VmColors colors;
    CUIXVisualManager* vm = CUIXVisualManager::GetInstance();
};

// The caption colours follow the caller's active flag until the frame holds a toolbar. From then
// on the frame counts as active even when FALSE is passed.
TEST_F(ListsLook, MiniFrameCaptionIsActiveForAFloatingToolbar)
{
    Canvas canvas(40, 10);
    EXPECT_EQ(TestColors::kInactiveCaptionText, vm->OnFillMiniFrameCaption(&canvas.dc, CRect(0, 0, 40, 10), NULL, FALSE));
    ExpectFill(canvas, CRect(0, 0, 40, 10), TestColors::kInactiveCaption);
    EXPECT_EQ(TestColors::kCaptionText, vm->OnFillMiniFrameCaption(&canvas.dc, CRect(0, 0, 40, 10), NULL, TRUE));
    ExpectFill(canvas, CRect(0, 0, 40, 10), TestColors::kActiveCaption);

    // A mini frame window holding a toolbar: the caller's inactive state is overruled.
    CUIXMiniFrameWnd* pFrame = new CUIXMiniFrameWnd;
    ASSERT_TRUE(pFrame->CreateEx(0, NULL, _T("Floating"), WS_POPUP | WS_CAPTION, CRect(0, 0, 200, 100), NULL, 0));
    CUIXBaseToolBar toolBar;
    ASSERT_TRUE(CreateTestBar(toolBar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), pFrame, 1, CBRS_ALIGN_TOP));
    pFrame->AddControlBar(&toolBar);
    EXPECT_EQ(&toolBar, pFrame->GetControlBar());
    EXPECT_EQ(TestColors::kCaptionText,
              vm->OnFillMiniFrameCaption(&canvas.dc, CRect(0, 0, 40, 10), pFrame, FALSE));
    ExpectFill(canvas, CRect(0, 0, 40, 10), TestColors::kActiveCaption);
    // The toolbar lives on the stack and is a child of the frame, so its window goes first, while
    // both objects still exist. After the next line pFrame must not be used any more.
    toolBar.DestroyWindow();
    pFrame->DestroyWindow(); // deletes itself
}

// pendingDockStatus colours the outer ring, and for 1 and 2 the second colour of the next ring as
// well. With 0 the bar face and bar shadow are used. The other parts of the border are the same in
// all three cases.
TEST_F(ListsLook, MiniFrameBorderByItsKind)
{
    struct Case
    {
        int kind;
        COLORREF outer, inner;
    } cases[] = {
        {1, RGB(127, 0, 0), RGB(127, 0, 0)},
        {2, RGB(0, 0, 127), RGB(0, 0, 127)},
        {0, TestColors::kBarFace, TestColors::kBarShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CUIXMiniFrameWnd frame;
        frame.pendingDockStatus = c.kind;
        Canvas canvas(40, 30);
        // The last argument is not a rectangle but four border widths, one for each side. Width 4
        // gives the four nested rings checked below, from (0, 0, 40, 30) in to (3, 3, 37, 27).
        vm->OnDrawMiniFrameBorder(&canvas.dc, &frame, CRect(0, 0, 40, 30), CRect(4, 4, 4, 4));
        ExpectFrame(canvas, CRect(0, 0, 40, 30), c.outer, TestColors::kBarDarkShadow);
        ExpectFrame(canvas, CRect(1, 1, 39, 29), TestColors::kBarHighlight, c.inner);
        ExpectFrame(canvas, CRect(2, 2, 38, 28), TestColors::kBarFace, TestColors::kBarFace);
        ExpectFrame(canvas, CRect(3, 3, 37, 27), TestColors::kBarFace, TestColors::kBarFace);
        // A point in the middle shows that only the border is drawn and the inside is left to
        // others.
        EXPECT_EQ(kWhite, canvas.At(20, 15));
    }
}

// With border widths of 3 there is one plain ring less than in the mini frame's border, and no
// frame object is needed.
TEST_F(ListsLook, FloatingToolbarBorderIsThreeRings)
{
    Canvas canvas(40, 30);
    vm->OnDrawFloatingToolbarBorder(&canvas.dc, NULL, CRect(0, 0, 40, 30), CRect(3, 3, 3, 3));
    ExpectFrame(canvas, CRect(0, 0, 40, 30), TestColors::kBarFace, TestColors::kBarDarkShadow);
    ExpectFrame(canvas, CRect(1, 1, 39, 29), TestColors::kBarHighlight, TestColors::kBarShadow);
    ExpectFrame(canvas, CRect(2, 2, 38, 28), TestColors::kBarFace, TestColors::kBarFace);
    EXPECT_EQ(kWhite, canvas.At(20, 15));
}

// The bar colours apply when there is no header, or when visualManagerMode is on and dialogControl
// is off. In the other combinations the header uses the button colours, so dialogControl overrides
// visualManagerMode.
TEST_F(ListsLook, HeaderFillAndFrameByItsTwoFlags)
{
    struct Case
    {
        BOOL header, vmStyle, inDialog;
        COLORREF face, highlight, shadow;
    } cases[] = {
        {FALSE, FALSE, FALSE, TestColors::kBarFace, TestColors::kBarHighlight, TestColors::kBarShadow},
        {TRUE, TRUE, FALSE, TestColors::kBarFace, TestColors::kBarHighlight, TestColors::kBarShadow},
        {TRUE, TRUE, TRUE, TestColors::kButtonFace, TestColors::kButtonHighlight, TestColors::kButtonShadow},
        {TRUE, FALSE, FALSE, TestColors::kButtonFace, TestColors::kButtonHighlight, TestColors::kButtonShadow},
        {TRUE, FALSE, TRUE, TestColors::kButtonFace, TestColors::kButtonHighlight, TestColors::kButtonShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.header << c.vmStyle << c.inDialog);
        CUIXHeaderCtrl header;
        header.visualManagerMode = c.vmStyle;
        header.dialogControl = c.inDialog;
        CUIXHeaderCtrl* pHeader = c.header ? &header : NULL;
        // The value -1 is expected for each combination: the base look does not impose a text
        // colour on headers.
        EXPECT_EQ((COLORREF)-1, vm->GetHeaderCtrlTextColor(pHeader, FALSE, FALSE));
        Canvas canvas(40, 20);
        vm->OnFillHeaderCtrlBackground(pHeader, &canvas.dc, CRect(0, 0, 40, 20));
        ExpectFill(canvas, CRect(0, 0, 40, 20), c.face);

        // The rectangle is passed by reference and can come back changed, so it is a variable and
        // is checked after both calls.
        CRect rect(0, 0, 40, 20);
        vm->OnDrawHeaderCtrlBorder(pHeader, &canvas.dc, rect, FALSE, FALSE);
        ExpectFrame(canvas, CRect(0, 0, 40, 20), c.highlight, c.shadow);
        EXPECT_EQ(CRect(0, 0, 40, 20), rect);
        // Pressed: a flat frame, and the content moves one pixel in.
        vm->OnDrawHeaderCtrlBorder(pHeader, &canvas.dc, rect, TRUE, FALSE);
        ExpectFrame(canvas, CRect(0, 0, 40, 20), c.shadow, c.shadow);
        EXPECT_EQ(CRect(1, 1, 40, 20), rect);
    }
}

// A filter bar is a window style, so unlike in the test before the header needs a real window that
// carries it.
TEST_F(ListsLook, HeaderWithAFilterBarIsFilledInButtonFaceFirst)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("p"), WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    CUIXHeaderCtrl header;
    ASSERT_TRUE(header.Create(WS_CHILD | HDS_FILTERBAR, CRect(0, 0, 200, 40), &parent, 1));
    header.visualManagerMode = TRUE;
    Canvas canvas(40, 20);
    CRect rect(0, 0, 40, 20);
    vm->OnDrawHeaderCtrlBorder(&header, &canvas.dc, rect, FALSE, FALSE);
    // The inside is button face although the frame around it uses the bar colours of
    // visualManagerMode. Two different colour families show that the extra fill and the frame are
    // separate steps.
    ExpectFill(canvas, CRect(1, 1, 39, 19), TestColors::kButtonFace);
    ExpectFrame(canvas, CRect(0, 0, 40, 20), TestColors::kBarHighlight, TestColors::kBarShadow);
    header.DestroyWindow();
    parent.DestroyWindow();
}

// Themes are switched off for this scope so that the classic drawing is reached. Only the number
// of painted pixels and an empty corner are checked, which leaves the exact shape of the glyph
// open.
TEST_F(ListsLook, ClassicSortArrowIsAGlyph)
{
    ScopedThemes classic(vm);
    for (BOOL bUp : {TRUE, FALSE}) {
        Canvas canvas(20, 20);
        CRect rect(0, 0, 20, 20);
        vm->OnDrawHeaderCtrlSortArrow(NULL, &canvas.dc, rect, bUp);
        EXPECT_GT(CountOther(canvas, rect, kWhite), 4);
        EXPECT_EQ(kWhite, canvas.At(0, 0));
    }
}

// List box and combo box differ for an unselected item: the list box draws nothing and returns -1,
// while the combo box fills the window colour and returns a text colour. Selected items look the
// same in both.
TEST_F(ListsLook, ListAndComboItemsAndTheColoursTheyReturn)
{
    Canvas box(30, 20);
    EXPECT_EQ(TestColors::kWindowText, vm->OnFillListBox(&box.dc, NULL, CRect(0, 0, 30, 20)));
    ExpectFill(box, CRect(0, 0, 30, 20), TestColors::kWindow);

    Canvas item(30, 20);
    EXPECT_EQ((COLORREF)-1, vm->OnFillListBoxItem(&item.dc, NULL, 0, CRect(0, 0, 30, 20), FALSE, FALSE));
    // 30 * 20 = 600 is the whole canvas, so not a single pixel may have been painted.
    EXPECT_EQ(30 * 20, item.Count(kWhite));
    EXPECT_EQ(TestColors::kHighlightText, vm->OnFillListBoxItem(&item.dc, NULL, 0, CRect(0, 0, 30, 20), FALSE, TRUE));
    ExpectFill(item, CRect(0, 0, 30, 20), TestColors::kHighlight);
    // Focused: a dotted frame over the fill.
    vm->OnFillListBoxItem(&item.dc, NULL, 0, CRect(0, 0, 30, 20), TRUE, TRUE);
    // A dotted line leaves gaps, so the test counts the differing pixels in the top row instead of
    // naming positions.
    EXPECT_GT(CountOther(item, CRect(0, 0, 30, 1), TestColors::kHighlight), 5);
    EXPECT_EQ(TestColors::kHighlight, item.At(15, 10));

    Canvas combo(30, 20);
    EXPECT_EQ(TestColors::kWindowText, vm->OnFillComboBoxItem(&combo.dc, NULL, 0, CRect(0, 0, 30, 20), FALSE, FALSE));
    ExpectFill(combo, CRect(0, 0, 30, 20), TestColors::kWindow);
    EXPECT_EQ(TestColors::kHighlightText, vm->OnFillComboBoxItem(&combo.dc, NULL, 0, CRect(0, 0, 30, 20), FALSE, TRUE));
    ExpectFill(combo, CRect(0, 0, 30, 20), TestColors::kHighlight);
    EXPECT_FALSE(vm->OnDrawComboBoxText(&combo.dc, NULL));
}

TEST_F(ListsLook, ListAndTreeControlColours)
{
    EXPECT_EQ((HBRUSH)g_uixGlobalData.brushWindow.GetSafeHandle(), vm->GetListControlFillBrush(NULL));
    EXPECT_EQ(TestColors::kWindowText, vm->GetListControlTextColor(NULL));
    // The sorted column's colour is checked after a change to the window brush alone, with 255 *
    // 0.97 cut to 247 for white. The old brush is deleted first because a CBrush can take a new
    // handle only while it holds none.
    g_uixGlobalData.brushWindow.DeleteObject();
    g_uixGlobalData.brushWindow.CreateSolidBrush(RGB(255, 255, 255));
    EXPECT_EQ(RGB(247, 247, 247), vm->GetListControlSortColumnColor(NULL));
    EXPECT_EQ((COLORREF)-1, vm->GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_EQ((COLORREF)0xFF000000, vm->GetTreeControlLineColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_EQ((COLORREF)-1, vm->GetTreeControlTextColor(NULL, FALSE, FALSE, TRUE));
    EXPECT_FALSE(vm->OnDrawReservedThemedPart(NULL, CRect(), NULL, 0, 0, FALSE, FALSE, FALSE));
}

// ---- Tasks pane ----

class TasksLook : public ListsLook
{
protected:
    // The pane and the tool box stand before the pages that receive their addresses, so they exist
    // when the pages are built and are destroyed after them.
    CUIXTasksPane pane;
    CUIXToolBoxEx toolBox;
    // Groups belong to pages; the look reaches the pane through them.
    CUIXTasksPanePage page{_T("Tasks"), &pane};
    CUIXTasksPanePage toolPage{_T("Tools"), &toolBox};
};

// The special flag picks the fill and the normal text colour. The hot colour replaces the text
// colour only if the caption is both collapsible and highlighted and the group has a hot colour,
// that is, not -1; the last row has one but is not collapsible.
TEST_F(TasksLook, CaptionFillsTextColoursAndTheBoldFont)
{
    struct Case
    {
        BOOL special, collapsible, highlighted;
        COLORREF hot, fill, text;
    } cases[] = {
        {FALSE, FALSE, FALSE, (COLORREF)-1, TestColors::kBarFace, TestColors::kWindowText},
        {TRUE, FALSE, FALSE, (COLORREF)-1, TestColors::kHighlight, TestColors::kWindow},
        {FALSE, TRUE, TRUE, RGB(0, 99, 0), TestColors::kBarFace, RGB(0, 99, 0)},
        {TRUE, TRUE, TRUE, (COLORREF)-1, TestColors::kHighlight, TestColors::kWindow},
        {FALSE, FALSE, TRUE, RGB(0, 99, 0), TestColors::kBarFace, TestColors::kWindowText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.special << c.collapsible << c.highlighted);
        CUIXTasksPaneGroup group(&page, _T("Tasks"), c.special);
        group.captionRect = CRect(0, 0, 200, 24);
        group.hotTextColor = c.hot;
        Canvas canvas(200, 24);
        // Shapes are drawn on the canvas through the same device context, while the text calls are
        // kept in a list. One call therefore gives both the pixels and the details of the text.
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawTasksGroupCaption(&dc, &group, c.highlighted, FALSE, c.collapsible);
        EXPECT_EQ(c.fill, canvas.At(2, 2));
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(c.text, dc.calls[0].color);
        EXPECT_EQ((HFONT)g_uixGlobalData.fontBold.GetSafeHandle(), dc.calls[0].font);
        // The manager's offsets: 13 in from the left, 7 down; a collapsible caption leaves its height free.
        EXPECT_EQ(CRect(13, 7, c.collapsible ? 176 : 187, 24), dc.calls[0].rect);
        EXPECT_EQ((UINT)(DT_SINGLELINE | DT_VCENTER), dc.calls[0].format);
    }
}

// Both groups are collapsible and differ only in their name, so the missing button must come from
// the empty name.
TEST_F(TasksLook, ExpandButtonOnlyForANamedCollapsibleGroup)
{
    for (LPCTSTR lpszName : {_T("Tasks"), _T("")}) {
        CUIXTasksPaneGroup group(&page, lpszName, FALSE, TRUE);
        group.captionRect = CRect(0, 0, 200, 24);
        Canvas canvas(200, 24);
        vm->OnDrawTasksGroupCaption(&canvas.dc, &group, FALSE, FALSE, TRUE);
        // Pixels other than the caption's own colour are counted in the last 30 columns, where the
        // expand button belongs and the short name does not reach.
        const int nDark = CountOther(canvas, CRect(170, 0, 200, 24), TestColors::kBarFace);
        if (*lpszName)
            EXPECT_GT(nDark, 3);
        else
            EXPECT_EQ(0, nDark);
    }
}

// The same caption method draws a different look once the group's page belongs to a tool box: a
// dark band, the expand box at the left before the text, and window-coloured text even when
// highlighted.
TEST_F(TasksLook, ToolBoxCaptionIsADarkBandWithItsExpandBoxScaledByDpi)
{
    struct Case
    {
        // The box side of 9 is scaled and rounded up: 9 * 1.5 = 13.5 gives 14.
        double scale;
        int side;
    } cases[] = {{1.0, 9}, {1.5, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        ScopedGlobal<double> scale(g_uixGlobalData.dpiScale, c.scale);
        ScopedGlobal<BOOL> scaling(g_uixGlobalData.dpiScalingOn, TRUE);
        // The glyphs are dropped after the new scale is set, so that none made for another scale
        // is used in this pass.
        CUIXMenuGlyphs::CleanUp();
        CUIXTasksPaneGroup group(&toolPage, _T("Tools"), FALSE, FALSE);
        group.captionRect = CRect(0, 0, 200, 30);
        Canvas canvas(200, 30);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawTasksGroupCaption(&dc, &group, TRUE, FALSE, TRUE);
        // The band starts inside the caption, so column 0 keeps the canvas colour.
        EXPECT_EQ(TestColors::kBarShadow, canvas.At(3, 2));
        EXPECT_EQ(kWhite, canvas.At(0, 2));
        // The box: from x 7, its frame in the bar text colour, centred on the band's middle row 14.
        const int top = 14 - c.side / 2;
        EXPECT_EQ(TestColors::kBarText, canvas.At(7, top + 1));
        EXPECT_EQ(TestColors::kBarText, canvas.At(7 + c.side - 1, top + 1));
        EXPECT_EQ(TestColors::kBarShadow, canvas.At(7 + c.side, top + 1));
        EXPECT_EQ(TestColors::kBarText, canvas.At(8, top));
        EXPECT_EQ(TestColors::kBarShadow, canvas.At(8, top - 1));
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(TestColors::kWindow, dc.calls[0].color);
        // The text follows the box: the tool box sets its caption's horizontal offset to 0.
        EXPECT_EQ(7 + c.side + 6, dc.calls[0].rect.left);
        // No expand button at the right in the tool box.
        EXPECT_EQ(0, CountOther(canvas, CRect(170, 1, 198, 28), TestColors::kBarShadow));
    }
    // By now the scale overrides have ended, so later tests build their glyphs at the normal scale
    // again.
    CUIXMenuGlyphs::CleanUp();
}

TEST_F(TasksLook, GroupIconSitsAtTheBottomOfTheCaptionAfterItsOffset)
{
    // The icon has one bit per pixel: 16 rows of 2 bytes are 32 bytes for each mask. Zeros in the
    // AND mask make it opaque and zeros in the XOR mask make it black. The temporary vectors live
    // until the call has returned, which is long enough.
    HICON hIcon = ::CreateIcon(NULL, 16, 16, 1, 1, std::vector<BYTE>(32, 0).data(), std::vector<BYTE>(32, 0).data());
    CUIXTasksPaneGroup group(&page, _T("Tasks"), FALSE, FALSE, hIcon, CSize(16, 16));
    group.captionRect = CRect(0, 0, 200, 30);
    Canvas canvas(200, 30);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawTasksGroupCaption(&dc, &group, FALSE, FALSE, FALSE);
    // An all-black icon: rows 11 to 26 (30 - 3 - 16), columns 5 to 20.
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(5, 11));
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(20, 26));
    EXPECT_EQ(TestColors::kBarFace, canvas.At(5, 10));
    EXPECT_EQ(TestColors::kBarFace, canvas.At(4, 20));
    ASSERT_EQ(1u, dc.calls.size());
    // The text begins right behind the icon, at 16 + 5 = 21, the column after the icon's last one.
    // In a caption without an icon it begins at 13.
    EXPECT_EQ(16 + 5, dc.calls[0].rect.left);
    ::DestroyIcon(hIcon);
}

// The closed flag adds the line along the top; sides and bottom are drawn either way. For (10, 10,
// 50, 40) the right line is column 49 and the bottom line row 39.
TEST_F(TasksLook, AreaBorderOpenOrClosedAlongTheTop)
{
    struct Case
    {
        BOOL special, closed;
        COLORREF pen;
    } cases[] = {
        {FALSE, FALSE, TestColors::kBarFace},
        {FALSE, TRUE, TestColors::kBarFace},
        {TRUE, TRUE, TestColors::kHighlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.special << c.closed);
        Canvas canvas(60, 50);
        vm->OnDrawTasksGroupAreaBorder(&canvas.dc, CRect(10, 10, 50, 40), c.special, c.closed);
        EXPECT_EQ(c.pen, canvas.At(10, 25));
        EXPECT_EQ(c.pen, canvas.At(30, 39));
        EXPECT_EQ(c.pen, canvas.At(49, 25));
        // The right line reaches up to row 10 even when the top is open, so this corner is painted
        // in each case.
        EXPECT_EQ(c.pen, canvas.At(49, 10));
        EXPECT_EQ(c.closed ? c.pen : kWhite, canvas.At(30, 10));
    }
}

// Command 0 marks a label: it ignores the enabled and highlighted states and alone may use the
// bold font. A task with a command is grey when disabled and underlined when highlighted, and
// otherwise uses the regular font, even with isBold set.
TEST_F(TasksLook, TaskFontsAndColoursByState)
{
    // The colours mark their origin. A highlighted task whose hot colour is -1 falls back to the
    // window text colour and not to its own colour, while an unhighlighted one prefers its own.
    const COLORREF kOwn = RGB(90, 0, 0), kHot = RGB(0, 0, 90);
    CUIXTasksPaneGroup group(&page, _T("Group"));
    struct Case
    {
        UINT command;
        BOOL enabled, bold, highlighted;
        COLORREF text, hot;
        CFont* font;
        COLORREF expected;
    } cases[] = {
        {0, TRUE, TRUE, FALSE, kOwn, kHot, &g_uixGlobalData.fontBold, kOwn},
        {0, TRUE, FALSE, TRUE, (COLORREF)-1, kHot, &g_uixGlobalData.fontRegular, TestColors::kWindowText},
        {0, FALSE, FALSE, FALSE, kOwn, kHot, &g_uixGlobalData.fontRegular, kOwn},
        {7, FALSE, TRUE, TRUE, kOwn, kHot, &g_uixGlobalData.fontRegular, TestColors::kGrayText},
        {7, TRUE, FALSE, TRUE, kOwn, kHot, &g_uixGlobalData.fontUnderline, kHot},
        {7, TRUE, FALSE, TRUE, kOwn, (COLORREF)-1, &g_uixGlobalData.fontUnderline, TestColors::kWindowText},
        {7, TRUE, TRUE, FALSE, kOwn, kHot, &g_uixGlobalData.fontRegular, kOwn},
        {7, TRUE, FALSE, FALSE, (COLORREF)-1, kHot, &g_uixGlobalData.fontRegular, TestColors::kWindowText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << c.enabled << c.bold << c.highlighted);
        CUIXTasksPaneTask task(&group, _T("Open"), -1, c.command);
        task.rect = CRect(0, 0, 100, 20);
        task.enabled = c.enabled;
        task.isBold = c.bold;
        task.textColor = c.text;
        task.hotTextColor = c.hot;
        Canvas canvas(100, 20);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawTask(&dc, &task, NULL, c.highlighted, FALSE);
        ASSERT_EQ(1u, dc.calls.size());
        EXPECT_EQ(c.expected, dc.calls[0].color);
        EXPECT_EQ((HFONT)c.font->GetSafeHandle(), dc.calls[0].font);
        // The rectangle starts at 0, so the 5 is the gap alone; without an image list no icon
        // width is added.
        EXPECT_EQ(5, dc.calls[0].rect.left); // the manager's icon gap, no image list
    }
}

// Each kind of task has its own switch: wrapLabels counts for command 0, wrapTasks for a task with
// a command. The second row sets the wrong switch for its kind and must behave as if none were
// set.
TEST_F(TasksLook, LineBreaksAreDroppedUnlessThePaneWrapsThatKindOfTask)
{
    CUIXTasksPaneGroup group(&page, _T("Group"));
    struct Case
    {
        UINT command;
        BOOL wrapLabels, wrapTasks;
        LPCTSTR text;
        UINT format;
    } cases[] = {
        {7, FALSE, FALSE, _T("OpenFile"), DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS},
        {7, TRUE, FALSE, _T("OpenFile"), DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS},
        {7, FALSE, TRUE, _T("Open\r\nFile"), DT_WORDBREAK},
        {0, TRUE, FALSE, _T("Open\r\nFile"), DT_WORDBREAK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << c.wrapLabels << c.wrapTasks);
        // The switches sit in the pane, not in the task; the drawing finds them through the task's
        // group and its page.
        pane.wrapLabels = c.wrapLabels;
        pane.wrapTasks = c.wrapTasks;
        CUIXTasksPaneTask task(&group, _T("Open\r\nFile"), -1, c.command);
        task.rect = CRect(0, 0, 100, 20);
        Canvas canvas(100, 20);
        RecordingDC dc(canvas.dc.GetSafeHdc());
        vm->OnDrawTask(&dc, &task, NULL, FALSE, FALSE);
        ASSERT_EQ(1u, dc.calls.size());
        // Without wrapping both break characters vanish and no space takes their place, so "Open"
        // and "File" join into one word. With wrapping the text reaches the call unchanged.
        EXPECT_EQ(c.text, dc.calls[0].text);
        EXPECT_EQ(c.format, dc.calls[0].format);
    }
}

TEST_F(TasksLook, SeparatorImagesAndThePanesOwnGap)
{
    CUIXTasksPaneGroup group(&page, _T("Group"));
    CUIXTasksPaneTask separator(&group, _T(""));
    separator.isSeparator = TRUE;
    separator.rect = CRect(0, 0, 100, 20);
    Canvas canvas(100, 20);
    vm->OnDrawTask(&canvas.dc, &separator, NULL, FALSE, FALSE);
    // The separator is a single row at half the height, 20 / 2 = 10, across the full width; the
    // row above it stays untouched.
    ExpectFill(canvas, CRect(0, 10, 100, 11), TestColors::kBarFace);
    EXPECT_EQ(kWhite, canvas.At(50, 9));

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
    // A gap set in the pane replaces the manager's 5. The text starts at 4 for the task's left
    // side, plus 16 for the image width of the list, plus 9.
    pane.metrics[CUIXTasksPane::metricTaskImageGap] = 9;
    CUIXTasksPaneTask task(&group, _T("Open"), 0, 7);
    task.rect = CRect(4, 0, 100, 20);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    vm->OnDrawTask(&dc, &task, &images, FALSE, FALSE);
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(4 + 16 + 9, dc.calls[0].rect.left);
}

TEST_F(TasksLook, ScrollButtonBorderFocusAndBackgrounds)
{
    Canvas canvas(30, 30);
    CRect rect(0, 10, 30, 30);
    // The spacing of 10 makes the method paint above the rectangle it was given: rows 0 to 9 lie
    // outside it and still have to be filled.
    vm->OnDrawTasksPaneScrollButton(&canvas.dc, rect, 10, 7, FALSE);
    ExpectFill(canvas, CRect(0, 0, 30, 10), TestColors::kBarFace);
    EXPECT_GT(CountOther(canvas, rect, TestColors::kBarFace), 3);
    // The second call passes spacing 0 and the highlight. It draws over the same canvas, so the
    // frame and the tint must replace the plain button from the first call.
    vm->OnDrawTasksPaneScrollButton(&canvas.dc, rect, 0, 7, TRUE);
    ExpectFrame(canvas, rect, TestColors::kBarHighlight, TestColors::kBarDarkShadow);
    EXPECT_NE(TestColors::kBarFace, canvas.At(3, 13)); // tinted

    Canvas border(30, 30);
    vm->OnDrawTasksPaneBorder(&border.dc, CRect(0, 0, 30, 30));
    ExpectFrame(border, CRect(0, 0, 30, 30), TestColors::kBarFace, TestColors::kBarFace);
    vm->OnDrawTasksFocusRect(&border.dc, CRect(5, 5, 25, 25));
    EXPECT_GT(CountOther(border, CRect(5, 5, 25, 6), kWhite), 5);

    // One canvas is used for the fills in turn. The window colour comes first and the bar face
    // second, so the second check cannot pass on the first fill.
    Canvas background(10, 10);
    vm->OnFillTasksPaneBackground(&background.dc, CRect(0, 0, 10, 10));
    ExpectFill(background, CRect(0, 0, 10, 10), TestColors::kWindow);
    vm->OnFillPropertySheetBackground(&background.dc, NULL, CRect(0, 0, 10, 10), 0);
    ExpectFill(background, CRect(0, 0, 10, 10), TestColors::kBarFace);
    vm->OnDrawTasksSeparator(&background.dc, NULL, CRect(0, 0, 10, 10), 0, FALSE, FALSE);
    ExpectFill(background, CRect(0, 0, 10, 10), TestColors::kBarFace);
}

// The line lies on the edge facing away from the docking side: a slider docked at the left has it
// in column 19, one docked at the right in column 0. Left and top use the dark shadow, right and
// bottom the highlight.
TEST_F(ListsLook, SliderEdgeLineOnTheSideOfItsAlignment)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("p"), WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    struct Case
    {
        DWORD alignment;
        // A point on the expected line; a negative x means that no line is expected, as for the
        // slider without an alignment.
        CPoint line;
        COLORREF color;
    } cases[] = {
        {CBRS_ALIGN_LEFT, CPoint(19, 10), TestColors::kBarDarkShadow},
        {CBRS_ALIGN_RIGHT, CPoint(0, 10), TestColors::kBarHighlight},
        {CBRS_ALIGN_TOP, CPoint(10, 19), TestColors::kBarDarkShadow},
        {CBRS_ALIGN_BOTTOM, CPoint(10, 0), TestColors::kBarHighlight},
        {0, CPoint(-1, -1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        // A slider deletes itself with its window.
        CUIXSlider* pSlider = new CUIXSlider;
        CUIXSlider& slider = *pSlider;
        ASSERT_TRUE(CreateTestBar(slider, WS_CHILD, CRect(0, 0, 20, 20), &parent, 1, c.alignment));
        Canvas canvas(20, 20);
        vm->OnDrawSlider(&canvas.dc, &slider, CRect(0, 0, 20, 20), TRUE);
        if (c.line.x < 0) {
            ExpectFill(canvas, CRect(0, 0, 20, 20), TestColors::kBarFace);
        } else {
            EXPECT_EQ(c.color, canvas.At(c.line.x, c.line.y));
            EXPECT_EQ(TestColors::kBarFace, canvas.At(10, 10));
            // Of 20 * 20 = 400 pixels exactly 20 may differ, which is one line one pixel wide
            // along the whole edge and nothing else.
            EXPECT_EQ(400 - 20, canvas.Count(TestColors::kBarFace));
        }
        // Without the edge flag no line.
        vm->OnDrawSlider(&canvas.dc, &slider, CRect(0, 0, 20, 20), FALSE);
        ExpectFill(canvas, CRect(0, 0, 20, 20), TestColors::kBarFace);
        // The object is gone after this, so the reference must not be used any further.
        slider.DestroyWindow();
    }
    parent.DestroyWindow();
}

// In the 11 by 11 box the middle is 5. Both strokes run from 2 to 8, seven pixels centred on it;
// the horizontal one is drawn in both states and the vertical one only when closed.
TEST_F(ListsLook, ExpandBoxIsAMinusWhenOpenAndAPlusWhenClosed)
{
    const COLORREF kBox = RGB(0, 120, 0);
    for (BOOL bOpened : {TRUE, FALSE}) {
        SCOPED_TRACE(bOpened);
        Canvas canvas(11, 11);
        vm->OnDrawExpandCollapseBox(&canvas.dc, CRect(0, 0, 11, 11), bOpened, kBox);
        ExpectFrame(canvas, CRect(0, 0, 11, 11), kBox, kBox);
        // Lines end before the deflated rectangle's right and bottom pixels.
        ExpectFill(canvas, CRect(2, 5, 9, 6), TestColors::kBarText);
        EXPECT_EQ(kWhite, canvas.At(9, 5));
        EXPECT_EQ(bOpened ? kWhite : TestColors::kBarText, canvas.At(5, 2));
        EXPECT_EQ(bOpened ? kWhite : TestColors::kBarText, canvas.At(5, 8));
        EXPECT_EQ(kWhite, canvas.At(5, 9));
    }
}

// ---- Property grid ----

TEST_F(ListsLook, PropertyGridFillsAndColours)
{
    CUIXPropertyGridCtrl grid;
    CRect rect(0, 0, 20, 10);
    Canvas canvas(20, 10);
    // The second colour comes back through the pointer; it starts at 0, so a value that was not
    // written would be noticed.
    COLORREF clrBack = 0;
    EXPECT_EQ(TestColors::kWindowText, vm->OnFillPropertyGridBackground(&canvas.dc, &grid, rect, &clrBack));
    EXPECT_EQ(TestColors::kWindow, clrBack);
    ExpectFill(canvas, rect, TestColors::kWindow);

    // Either flag alone is enough for the bar colours, and so is a missing grid. Only a grid with
    // both flags off uses the button colours.
    struct Case
    {
        CUIXPropertyGridCtrl* grid;
        BOOL vmMode, barColors;
        COLORREF face, line, shadow;
    } cases[] = {
        {NULL, FALSE, FALSE, TestColors::kBarFace, TestColors::kBarDarkShadow, TestColors::kBarShadow},
        {&grid, FALSE, FALSE, TestColors::kButtonFace, TestColors::kDarkShadow, TestColors::kButtonShadow},
        {&grid, TRUE, FALSE, TestColors::kBarFace, TestColors::kBarDarkShadow, TestColors::kBarShadow},
        {&grid, FALSE, TRUE, TestColors::kBarFace, TestColors::kBarDarkShadow, TestColors::kBarShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.grid != NULL) << c.vmMode << c.barColors);
        grid.visualManagerMode = c.vmMode;
        grid.barColors = c.barColors;
        vm->OnFillPropertyGridGroup(&canvas.dc, c.grid, rect);
        ExpectFill(canvas, rect, c.face);
        EXPECT_EQ(c.face, vm->GetPropertyGridGroupColor(c.grid));
        EXPECT_EQ(c.line, vm->GetPropertyGridLineColor(c.grid));
        // Header and description expect the same face colour as the group fill before them, so the
        // canvas is reset to white in between. Without that, a method that fills nothing would
        // pass.
        canvas.dc.FillSolidRect(rect, kWhite);
        EXPECT_EQ(c.shadow, vm->OnFillPropertyGridHeader(&canvas.dc, c.grid, rect));
        ExpectFill(canvas, rect, c.face);
        canvas.dc.FillSolidRect(rect, kWhite);
        EXPECT_EQ(c.shadow, vm->OnFillPropertyGridDescription(&canvas.dc, c.grid, rect));
        ExpectFill(canvas, rect, c.face);
    }
    EXPECT_EQ(TestColors::kGrayText, vm->GetPropertyGridDisabledTextColor(&grid));
    EXPECT_EQ((COLORREF)-1, vm->GetPropertyGridValueTextColor(&grid));
    EXPECT_EQ(VmColors::kLink, vm->GetPropertyGridLinkColor(&grid));
    EXPECT_EQ(0, vm->GetPropertyGridLeftMargin());
}

// The fill depends on the focus alone. The text checks the property first: a disabled one is grey
// with and without focus, and only an enabled one follows the fill.
TEST_F(ListsLook, PropertyGridSelectedNameByFocusAndEnabledProperty)
{
    CUIXPropertyGridProperty prop(_T("Name"));
    struct Case
    {
        BOOL focused, enabled;
        COLORREF fill, text;
    } cases[] = {
        {TRUE, TRUE, TestColors::kHighlight, TestColors::kHighlightText},
        {TRUE, FALSE, TestColors::kHighlight, TestColors::kGrayText},
        {FALSE, TRUE, TestColors::kBarFace, TestColors::kBarText},
        {FALSE, FALSE, TestColors::kBarFace, TestColors::kGrayText},
    };
    for (const Case& c : cases) {
        prop.enabled = c.enabled;
        Canvas canvas(20, 10);
        EXPECT_EQ(c.text, vm->OnFillPropertyGridSelectedName(&canvas.dc, &prop, NULL, CRect(0, 0, 20, 10), c.focused));
        ExpectFill(canvas, CRect(0, 0, 20, 10), c.fill);
    }
}

TEST_F(ListsLook, PropertyGridButtonsThemedAndClassic)
{
    Canvas canvas(20, 20);
    CRect rect(0, 0, 20, 20);
    {
        // Themes are off until the end of this block; the part after it needs them on again.
        ScopedThemes classic(vm);
        vm->OnDrawPropertyGridButton(&canvas.dc, rect, NULL, TRUE, FALSE, TRUE, FALSE, FALSE);
        EXPECT_EQ(TestColors::kBarFace, canvas.At(2, 2)); // the combo drop button's face
        EXPECT_GT(CountOther(canvas, rect, TestColors::kBarFace), 3);
        // barColors selects the face and the enabled text colour. Disabling changes only the text
        // to grey, while the face stays the one barColors chose.
        struct Case
        {
            BOOL barColors, enabled;
            COLORREF text, fill;
        } cases[] = {
            {TRUE, TRUE, TestColors::kBarText, TestColors::kBarFace},
            {FALSE, TRUE, TestColors::kButtonText, TestColors::kButtonFace},
            {TRUE, FALSE, TestColors::kGrayText, TestColors::kBarFace},
            {FALSE, FALSE, TestColors::kGrayText, TestColors::kButtonFace},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.barColors << c.enabled);
            Canvas button(20, 20);
            EXPECT_EQ(c.text,
                      vm->OnDrawPropertyGridThemedButton(&button.dc, rect, NULL, c.barColors, FALSE, c.enabled, FALSE,
                                                         FALSE));
            EXPECT_EQ(c.fill, button.At(10, 10));
        }
    }
    // Wine's BUTTON theme draws the push button and names its text colour.
    ASSERT_NE(nullptr, vm->GetThemeHandle(CUIXWinXPThemeManager::themeButton));
    Canvas themed(20, 20);
    COLORREF clrText = vm->OnDrawPropertyGridThemedButton(&themed.dc, rect, NULL, TRUE, FALSE, TRUE, FALSE, FALSE);
    // The theme decides the exact colours, so the test asks only that a text colour was returned
    // and that not all 20 * 20 = 400 pixels are still white.
    EXPECT_NE((COLORREF)-1, clrText);
    EXPECT_LT(themed.Count(kWhite), 400);
}

TEST_F(ListsLook, PropertyGridExpandBoxBordersAndCaption)
{
    // The two sizes lie on either side of the limit for the stem. The middle column is 10 or 7,
    // the dot is at row 5 in both, and row 11 is grey only in the larger one.
    for (int nSize : {20, 14}) {
        SCOPED_TRACE(nSize);
        Canvas canvas(nSize, nSize);
        vm->OnDrawPropertyGridExpandBox(&canvas.dc, NULL, CRect(0, 0, nSize, nSize));
        EXPECT_EQ(TestColors::kBarFace, canvas.At(0, 0));
        const int x = nSize / 2;
        EXPECT_EQ(TestColors::kGrayText, canvas.At(x, 5)); // the dot
        // The stem only where the circle is more than 10 high.
        EXPECT_EQ(nSize == 20, canvas.At(x, 11) == TestColors::kGrayText);
    }

    // The calls from here on paint over each other on one canvas, so each check describes what its
    // own call changed and the order matters.
    Canvas border(20, 20);
    vm->OnDrawPropertyGridBorder(&border.dc, NULL, CRect(0, 0, 20, 20));
    ExpectFrame(border, CRect(0, 0, 20, 20), TestColors::kBarShadow, TestColors::kBarHighlight);
    ExpectFrame(border, CRect(1, 1, 19, 19), TestColors::kBarFace, TestColors::kBarFace);
    vm->OnDrawPropertyGridEditBorder(&border.dc, NULL, CRect(0, 0, 20, 20));
    ExpectFrame(border, CRect(0, 0, 20, 20), TestColors::kBarFace, TestColors::kBarShadow);
    vm->OnFillPropertyGridCommands(&border.dc, NULL, CRect(0, 0, 20, 20));
    ExpectFill(border, CRect(0, 0, 20, 20), TestColors::kBarFace);
    // The property grid's caption uses the inactive caption colours and has no flag for an active
    // state. Its border colour covers the outermost pixel and the fill starts at 1.
    EXPECT_EQ(TestColors::kInactiveCaptionText, vm->OnFillPropertyGridCaption(&border.dc, CRect(0, 0, 20, 20)));
    ExpectFrame(border, CRect(0, 0, 20, 20), VmColors::kInactiveBorder, VmColors::kInactiveBorder);
    ExpectFill(border, CRect(1, 1, 19, 19), TestColors::kInactiveCaption);
}

} // namespace

} // namespace vm_lists_test
