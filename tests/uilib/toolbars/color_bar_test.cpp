// The colour bar on real windows: its grid of columns and rows, the cell rectangles with the automatic, other-colours
// and last-colour cells, choosing by press and release, the other-colours dialog, tooltips, the archive form and
// the palette of an 8-bit display.
#include "UIXColorBar.h"
#include "UIXColorMenuButton.h"
#include "UIXGlobalData.h"

#include "bars_testing.h"
#include "canvas_testing.h"
#include "pump_testing.h"
#include "toolbars_testing.h"
#include "uilib_testing.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The control ID of the bars and the command they send. The archive tests give the loading bar
// kBarId + 1 as its control ID, so that a restored CommandId can be told from it.
const UINT kBarId = 4600;
const int kBox = 20;

// Fills the caller's array and returns it, so that the call can stand as an argument. Red steps by
// 5, which has no factor in common with 256, so no colour repeats within the first 256 entries.
// Entry 1 is RGB(5, 252, 11), entry 7 is RGB(35, 234, 77).
CArray<COLORREF, COLORREF>& Palette(CArray<COLORREF, COLORREF>& colors, int nCount)
{
    colors.RemoveAll();
    for (int i = 0; i < nCount; i++)
        colors.Add(RGB(i * 5 % 256, 255 - i * 3 % 256, i * 11 % 256));
    return colors;
}

// A bar whose colour dialog answers with a fixed colour, and remembers the colour it was opened with.
class CAnsweringColorBar : public CUIXColorBar
{
public:
    BOOL OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes) override
    {
        // Noted before the answer is looked at, so that a cancelled dialog also tells which colour
        // it was opened with.
        openedWith = colorDefault;
        if (answer == (COLORREF)-1)
            return FALSE;
        // Written only on success; after FALSE the caller's colorRes is as it was.
        colorRes = answer;
        return TRUE;
    }
    // (COLORREF)-1 stands for Cancel. An RGB value has a zero top byte, so no real colour can be
    // mistaken for it.
    COLORREF answer = (COLORREF)-1;
    // Neither a colour nor the automatic value -1, so a dialog that was never opened fails the
    // comparison.
    COLORREF openedWith = (COLORREF)-2;
};

// Holds a visible frame and a bar with the answering dialog. Tests that need other constructor
// arguments make a local bar on the same frame and destroy its window before they end.
class ColorBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame.first = frame.last = kBarId;
        ASSERT_TRUE(frame.Create(NULL, _T("Colours"), WS_OVERLAPPEDWINDOW, CRect(50, 50, 650, 500)));
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.SetForegroundWindow();
        Pump();
    }
    void TearDown() override
    {
        // Not every test creates the member bar, so its window may not exist.
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        frame.DestroyWindow();
        // The table is static: a colour recorded for kBarId in one test would still be there in
        // the next.
        CUIXColorMenuButton::ColorByCommand.RemoveAll();
    }
    // A child bar of the colours with square cells of kBox pixels, sized to what it asks for and laid out.
    void CreateBar(CUIXColorBar& target, int nColors, int nColumns)
    {
        CArray<COLORREF, COLORREF> colors;
        target.Colors.Copy(Palette(colors, nColors));
        target.Columns = nColumns;
        ASSERT_TRUE(target.CreatePaletteBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, kBarId));
        target.SetOwner(&frame);
        target.CommandId = kBarId;
        // Fixed sizes make the expected rectangles plain numbers. They must be set before
        // Relayout, because CalcSize counts with them; the text buttons get 20 * 3 / 2 = 30
        // pixels.
        target.BoxWidth = target.BoxHeight = kBox;
        target.TextButtonHeight = kBox * 3 / 2;
        Relayout(target);
    }
    // Sizes the window to what the bar asks for and only then places the entries in it. A test
    // that changes entries or cell sizes calls this before it reads rectangles or clicks at them.
    void Relayout(CUIXColorBar& target)
    {
        const CSize size = target.CalcSize(FALSE);
        target.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        target.AdjustLocations();
        Pump();
    }
    // The rectangles of the bar's entries, in order.
    static std::vector<CRect> Rects(const CUIXColorBar& target)
    {
        std::vector<CRect> rects;
        for (int i = 0; i < target.GetCount(); i++)
            rects.push_back(target.GetButton(i)->Rect);
        return rects;
    }
    // Gives NULL for an entry that is not a colour cell, such as the separator, so loops over the
    // entries must check the result.
    static CUIXToolBarColorButton* Cell(const CUIXColorBar& target, int i)
    {
        return DYNAMIC_DOWNCAST(CUIXToolBarColorButton, target.GetButton(i));
    }
    // Plays a whole drag in client coordinates: press, move with the button held, release. The
    // release carries no MK_LBUTTON, since the button is up by then. Passing one point twice makes
    // a plain click.
    void Click(CUIXColorBar& target, CPoint ptDown, CPoint ptUp)
    {
        DispatchAsLoop(target.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
        DispatchAsLoop(target.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptUp.x, ptUp.y));
        DispatchAsLoop(target.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(ptUp.x, ptUp.y));
        Pump();
    }

    CCommandsFrame frame;
    CAnsweringColorBar bar;
};

} // namespace

TEST_F(ColorBarTest, ColumnsAndRows)
{
    struct Case
    {
        const char* name;
        // Zero in columns, horzRows or vertColumns means that the value is not given. With none of
        // them, 40 colours have a root of about 6.3, so 7 columns, and 40 / 7 rounded up makes 6
        // rows.
        int colors, columns, horzRows, vertColumns;
        // vertDock is only the argument of the size methods; the windows themselves are created
        // with CBRS_ALIGN_TOP in every case.
        BOOL tearOff, vertDock;
        int expectColumns, expectRows;
    };
    const Case cases[] = {
        {"square-root rule", 40, 0, 0, 0, FALSE, FALSE, 7, 6},
        {"given columns", 10, 3, 0, 0, FALSE, FALSE, 3, 4},
        {"own bar docked vertically keeps its columns", 40, 0, 0, 2, TRUE, FALSE, 2, 20},
        {"own bar docked horizontally in rows", 40, 0, 4, 0, TRUE, FALSE, 10, 4},
        {"rows ignored for a vertical size", 40, 5, 4, 0, TRUE, TRUE, 5, 8},
        {"a popup's bar ignores the dock settings", 40, 0, 4, 2, FALSE, FALSE, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXColorBar target;
        // The dock settings are in place before CreateBar, so that its layout already follows
        // them.
        target.IsTearOff = c.tearOff;
        target.HorzDockRows = c.horzRows;
        target.VertDockColumns = c.vertColumns;
        CreateBar(target, c.colors, c.columns);
        int nColumns = 0;
        int nRows = 0;
        target.GetColumnsAndRows(nColumns, nRows, c.vertDock);
        EXPECT_EQ(c.expectColumns, nColumns);
        EXPECT_EQ(c.expectRows, nRows);
        // The grid has 4 pixels of margin on each side: 7 columns by 6 rows of 20 pixels ask for
        // 148 by 128.
        EXPECT_EQ(CSize(nColumns * kBox + 8, nRows * kBox + 8), target.CalcSize(c.vertDock));
        target.DestroyWindow();
    }
}

TEST_F(ColorBarTest, CellRectangles)
{
    // Automatic button, four colours in two columns, a separator, the other-colours button and the last colour.
    struct Case
    {
        const char* name;
        COLORREF current;
        std::vector<CRect> rects;
        int highlighted; // the highlighted entry
    };
    CArray<COLORREF, COLORREF> colors;
    Palette(colors, 4);
    // The automatic button is entry 0, so palette colour i is entry i + 1, and colors[1] is
    // highlighted as entry 2. The cell rows start at 32 and 52, the separator at 76, and the
    // other-colours button and the last colour share the bottom row.
    const Case cases[] = {
        {"a colour outside the palette shows beside the other-colours button",
         RGB(1, 2, 3),
         {{4, 4, 44, 32}, {4, 32, 24, 52}, {24, 32, 44, 52}, {4, 52, 24, 72}, {24, 52, 44, 72},
          {4, 76, 44, 78}, {6, 82, 22, 106}, {24, 84, 44, 104}},
         7},
        {"a palette colour hides the last colour",
         colors[1],
         {{4, 4, 44, 32}, {4, 32, 24, 52}, {24, 32, 44, 52}, {4, 52, 24, 72}, {24, 52, 44, 72},
          {4, 76, 44, 78}, {6, 82, 42, 106}, {0, 0, 0, 0}},
         2},
        {"automatic highlights the automatic button and hides the last colour",
         (COLORREF)-1,
         {{4, 4, 44, 32}, {4, 32, 24, 52}, {24, 32, 44, 52}, {4, 52, 24, 72}, {24, 52, 44, 72},
          {4, 76, 44, 78}, {6, 82, 42, 106}, {0, 0, 0, 0}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CList<COLORREF, COLORREF> noDocumentColors;
        CUIXColorBar target(colors, c.current, _T("Automatic"), _T("More..."), NULL, noDocumentColors, 2, 0, 0,
                            RGB(0, 0, 0), kBarId, NULL);
        ASSERT_TRUE(target.CreatePaletteBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, kBarId));
        target.BoxWidth = target.BoxHeight = kBox;
        target.TextButtonHeight = kBox * 3 / 2;
        Relayout(target);
        // The width is 2 * 20 + 8 = 48. The height is 40 for the cells, 8 for the margins and 30
        // each for the automatic and the other-colours rows, 108 together. Hiding the last colour
        // changes nothing here, as it has no row of its own.
        EXPECT_EQ(CSize(48, 2 * kBox + 8 + 2 * 30), target.CalcSize(FALSE));
        // A hidden last colour has an empty rectangle, and the other-colours button then widens
        // from 6..22 to 6..42, over the place of the cell.
        EXPECT_EQ(c.rects, Rects(target));
        for (int i = 0; i < target.GetCount(); i++) {
            CUIXToolBarColorButton* pCell = Cell(target, i);
            if (pCell != NULL) {
                EXPECT_EQ(i == c.highlighted, (bool)pCell->IsHighlighted) << "entry " << i;
            }
        }
        target.DestroyWindow();
    }
}

TEST_F(ColorBarTest, SetColorMovesTheHighlightAndShowsTheLastColour)
{
    CArray<COLORREF, COLORREF> colors;
    Palette(colors, 4);
    CList<COLORREF, COLORREF> noDocumentColors;
    // Without an automatic label there is no automatic button, so palette colour i is entry i. The
    // current colour is in the palette, which keeps the last-colour cell hidden at first.
    CUIXColorBar target(colors, colors[0], NULL, _T("More..."), NULL, noDocumentColors, 2, 0, 0, (COLORREF)-1,
                        kBarId, NULL);
    ASSERT_TRUE(target.CreatePaletteBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, kBarId));
    target.BoxWidth = target.BoxHeight = kBox;
    target.TextButtonHeight = kBox * 3 / 2;
    Relayout(target);
    const int iLast = target.GetCount() - 1;
    EXPECT_TRUE(CRect(target.GetButton(iLast)->Rect).IsRectEmpty());

    target.SetColor(colors[3]);
    EXPECT_EQ(3, target.GetHighlightedButton());
    EXPECT_FALSE(Cell(target, 0)->IsHighlighted);
    EXPECT_TRUE(Cell(target, 3)->IsHighlighted);
    EXPECT_TRUE(CRect(target.GetButton(iLast)->Rect).IsRectEmpty());

    // No Relayout follows, so SetColor itself must give the last-colour cell its rectangle.
    target.SetColor(RGB(9, 8, 7));
    // GetHighlightedButton does not count the last-colour cell: it answers -1 although that cell
    // is highlighted.
    EXPECT_EQ(-1, target.GetHighlightedButton());
    EXPECT_FALSE(Cell(target, 3)->IsHighlighted);
    EXPECT_EQ(RGB(9, 8, 7), Cell(target, iLast)->Color);
    EXPECT_TRUE(Cell(target, iLast)->IsHighlighted);
    EXPECT_FALSE(CRect(target.GetButton(iLast)->Rect).IsRectEmpty());
    target.DestroyWindow();
}

TEST_F(ColorBarTest, PressOnOneCellAndReleaseOnAnotherChoosesTheSecond)
{
    CArray<COLORREF, COLORREF> colors;
    CUIXColorBar target;
    // The bar is given no colours and must come with 20 of its own, with its parent as owner and
    // its control ID as command.
    ASSERT_TRUE(target.CreateControl(&frame, CRect(10, 10, 170, 110), kBarId, 0, NULL));
    ASSERT_EQ(20, target.Colors.GetSize());
    EXPECT_EQ(&frame, target.GetOwner());
    EXPECT_EQ(kBarId, target.CommandId);
    EXPECT_EQ(target.BoxWidth, target.BoxHeight);
    const CRect rectFirst = target.GetButton(0)->Rect;
    const CRect rectThird = target.GetButton(2)->Rect;
    // CreateControl must have placed the cells already, since the test never calls Relayout.
    ASSERT_FALSE(rectFirst.IsRectEmpty());

    Click(target, rectFirst.CenterPoint(), rectThird.CenterPoint());
    // The whole drag sends one command; the press on the first cell chooses nothing by itself.
    ASSERT_EQ(1u, frame.commands.size());
    EXPECT_EQ(kBarId, LOWORD(frame.commands[0]));
    EXPECT_EQ(target.Colors[2], target.GetColor());
    EXPECT_TRUE(Cell(target, 2)->IsHighlighted);
    EXPECT_FALSE(Cell(target, 0)->IsHighlighted);
    COLORREF recorded = 0;
    EXPECT_TRUE(CUIXColorMenuButton::ColorByCommand.Lookup(kBarId, recorded));
    EXPECT_EQ(target.Colors[2], recorded);
    SaveWindowShot(frame, _T("color_bar"));
    target.DestroyWindow();
}

TEST_F(ColorBarTest, OtherColoursDialogChoosesAColourOutsideThePalette)
{
    CArray<COLORREF, COLORREF> colors;
    CreateBar(bar, 4, 2);
    bar.SetColor(bar.Colors[1]);
    bar.EnableAutomaticButton(_T("Automatic"), RGB(40, 50, 60));
    bar.EnableOtherButton(_T("More..."));
    // The two labels add entries to the bar, which need rectangles before the clicks below can hit
    // them.
    Relayout(bar);
    // The last-colour cell ends the list and the other-colours button stands before it. Automatic,
    // four colours, separator, other and last make 8 entries, so iOther is 6.
    const int iOther = bar.GetCount() - 2;
    ASSERT_TRUE(Cell(bar, iOther)->IsOther);

    struct Case
    {
        const char* name;
        COLORREF answer;
        COLORREF expectColor;
        size_t expectCommands;
    };
    // The order matters: the answered case changes the current colour, so it has to come second
    // for both dialogs to open with bar.Colors[1].
    const Case cases[] = {
        {"a cancelled dialog keeps the colour", (COLORREF)-1, bar.Colors[1], 0},
        {"an answered dialog chooses its colour", RGB(200, 10, 20), RGB(200, 10, 20), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.answer = c.answer;
        // The frame collects commands, so the list is emptied to make the count belong to this
        // case alone.
        frame.commands.clear();
        const CRect rectOther = bar.GetButton(iOther)->Rect;
        Click(bar, rectOther.CenterPoint(), rectOther.CenterPoint());
        EXPECT_EQ(bar.Colors[1], bar.openedWith);
        EXPECT_EQ(c.expectColor, bar.GetColor());
        EXPECT_EQ(c.expectCommands, frame.commands.size());
    }
    // The chosen colour shows in the last-colour cell, highlighted.
    CUIXToolBarColorButton* pLast = Cell(bar, bar.GetCount() - 1);
    EXPECT_EQ(RGB(200, 10, 20), pLast->Color);
    EXPECT_TRUE(pLast->IsHighlighted);
    EXPECT_FALSE(CRect(pLast->Rect).IsRectEmpty());
}

TEST_F(ColorBarTest, Tooltips)
{
    CArray<COLORREF, COLORREF> colors;
    colors.Add(RGB(255, 0, 128));
    colors.Add(RGB(0, 128, 0));
    CList<COLORREF, COLORREF> noDocumentColors;
    CUIXColorBar target(colors, (COLORREF)-1, _T("Automatic"), NULL, NULL, noDocumentColors, 2, 0, 0, RGB(0, 0, 0),
                        kBarId, NULL);
    ASSERT_TRUE(target.CreatePaletteBar(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, kBarId));
    target.BoxWidth = target.BoxHeight = kBox;
    target.TextButtonHeight = kBox * 3 / 2;
    Relayout(target);
    // The names are static, shared by the colour cells, and so are removed at the end. Only the
    // second colour gets one; the first has to show its red, green and blue parts in hex.
    CUIXToolBarColorButton::ColorNames.SetAt(RGB(0, 128, 0), _T("Green"));

    struct Case
    {
        int entry;
        const wchar_t* expect;
    };
    const Case cases[] = {{0, L"Automatic"}, {1, L"Hex={FF,00,80}"}, {2, L"Green"}};
    for (const Case& c : cases) {
        TOOLINFO info = {sizeof(TOOLINFO)};
        const CPoint point = CRect(target.GetButton(c.entry)->Rect).CenterPoint();
        // The hit value is the entry number plus one, so the automatic button at entry 0 answers
        // 1, and -1 is left for no hit.
        EXPECT_EQ(c.entry + 1, target.OnToolHitTest(point, &info));
        ASSERT_NE(nullptr, info.lpszText);
        EXPECT_EQ(CString(c.expect), CString(info.lpszText));
        EXPECT_EQ(target.m_hWnd, info.hwnd);
        // The text is allocated for the caller, who must free it, here after the comparison.
        free(info.lpszText);
    }
    // A disabled cell has no tip.
    target.GetButton(1)->Style |= TBBS_DISABLED;
    TOOLINFO info = {sizeof(TOOLINFO)};
    // The point lies in the same cell that gave a tip before, so -1 can only come from the
    // disabled style.
    EXPECT_EQ(-1, target.OnToolHitTest(CRect(target.GetButton(1)->Rect).CenterPoint(), &info));
    CUIXToolBarColorButton::ColorNames.RemoveAll();
    target.DestroyWindow();
}

TEST_F(ColorBarTest, ArchiveRoundTrip)
{
    CreateBar(bar, 6, 3);
    bar.HorzDockRows = 2;
    bar.VertDockColumns = 5;
    bar.UseSystemColorDialog = TRUE;
    bar.EnableAutomaticButton(_T("Auto"), RGB(1, 1, 1));
    bar.EnableOtherButton(_T("Other"), TRUE);
    bar.DocumentColorsLabel = _T("Document");
    const std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { bar.Serialize(ar); });

    CUIXColorBar loaded;
    ASSERT_TRUE(loaded.CreatePaletteBar(&frame, WS_CHILD | CBRS_ALIGN_TOP, kBarId + 1));
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(3, loaded.Columns);
    EXPECT_EQ(2, loaded.HorzDockRows);
    EXPECT_EQ(5, loaded.VertDockColumns);
    EXPECT_EQ(RGB(1, 1, 1), loaded.AutomaticColor);
    EXPECT_EQ(CString(_T("Auto")), loaded.AutomaticLabel);
    EXPECT_EQ(CString(_T("Other")), loaded.OtherLabel);
    EXPECT_EQ(CString(_T("Document")), loaded.DocumentColorsLabel);
    EXPECT_EQ(bar.IsTearOff, loaded.IsTearOff);
    EXPECT_EQ(kBarId, loaded.CommandId);
    // This switch was set on the stored bar but does not travel with the archive.
    EXPECT_FALSE(loaded.UseSystemColorDialog);
    // An assertion, so that the loop cannot index past a shorter array.
    ASSERT_EQ(6, loaded.Colors.GetSize());
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(bar.Colors[i], loaded.Colors[i]);
    // Automatic, six colours, separator, other colours and the last colour.
    EXPECT_EQ(10, loaded.GetCount());
    loaded.DestroyWindow();
}

TEST_F(ColorBarTest, NegativeColourCountIsDamagedData)
{
    CreateBar(bar, 1, 1);
    // Distinct bytes make the count easy to find: the count 1 and the only colour stand side by
    // side as little-endian 32-bit values, 01 00 00 00 AB CD EF 00.
    bar.Colors[0] = RGB(0xAB, 0xCD, 0xEF);
    std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { bar.Serialize(ar); });
    const std::vector<BYTE> pattern = {1, 0, 0, 0, 0xAB, 0xCD, 0xEF, 0};
    auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    ASSERT_NE(bytes.end(), it);
    // Four FF bytes turn the count 1 into -1 and leave the rest of the archive whole.
    std::fill(it, it + 4, 0xFF);

    CUIXColorBar loaded;
    ASSERT_TRUE(loaded.CreatePaletteBar(&frame, WS_CHILD | CBRS_ALIGN_TOP, kBarId + 1));
    // No archive cause is negative, so a value still at -1 means that nothing was thrown.
    int nCause = -1;
    try {
        LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    } catch (CArchiveException* e) {
        nCause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CArchiveException::badIndex, nCause);
    loaded.DestroyWindow();
}

TEST_F(ColorBarTest, PaletteOnlyOnAnEightBitDisplay)
{
    // 12 columns and 10 rows ask for 248 by 208 pixels, which fit on the 300-pixel canvas.
    CreateBar(bar, 120, 12);
    // The bar goes by this global depth, so the test can play an 8-bit display on any machine. It
    // is put back at the end for the tests that follow.
    const int nSavedBits = g_uixGlobalData.bitsPerPixel;
    g_uixGlobalData.bitsPerPixel = 8;
    {
        Canvas canvas(300, 300);
        bar.DoPaint(&canvas.dc);
    }
    // Painting at 8 bits makes the palette. It holds 100 entries for the 120 colours, and entry 5
    // is still colour 5, RGB(25, 240, 55).
    ASSERT_NE(nullptr, bar.Palette.GetSafeHandle());
    EXPECT_EQ(100, bar.Palette.GetEntryCount());
    PALETTEENTRY entry = {};
    bar.Palette.GetPaletteEntries(5, 1, &entry);
    EXPECT_EQ(bar.Colors[5], RGB(entry.peRed, entry.peGreen, entry.peBlue));

    // The palette left over from the 8-bit paint must be gone after a paint at 32 bits.
    g_uixGlobalData.bitsPerPixel = 32;
    {
        Canvas canvas(300, 300);
        bar.DoPaint(&canvas.dc);
        // The cells still show their colours.
        const CRect rectCell = bar.GetButton(7)->Rect;
        EXPECT_EQ(bar.Colors[7], canvas.At(rectCell.CenterPoint().x, rectCell.CenterPoint().y));
    }
    EXPECT_EQ(nullptr, bar.Palette.GetSafeHandle());
    g_uixGlobalData.bitsPerPixel = nSavedBits;
}
