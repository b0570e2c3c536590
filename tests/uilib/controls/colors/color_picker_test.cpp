// The colour picker control under Wine: its six surfaces drawn into 32-bit bitmaps and read back pixel by pixel,
// the cells of the hexagon and the grey strip, and the colour chosen with the real mouse and keyboard.
#include "UIXColorPickerCtrl.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"

#include "canvas_testing.h"
#include "controls_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The application object of both sources of the folder: the colour dialog's modal loop pre-translates through it.
static CWinApp s_colorPickerApp(_T("ColorPickerTests"));
DECLARE_FOLDER_TEST_APPLICATION(s_colorPickerApp);

namespace {

const UINT kPickerId = 301;
const COLORREF kBack = RGB(255, 0, 255);

class ColorPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CClientDC dc(NULL);
        ASSERT_TRUE(palette.CreateHalftonePalette(&dc));
        host.SetForegroundWindow();
        PumpUntil([&] { return ::GetForegroundWindow() == host.GetSafeHwnd(); }, 5000);
        Pump(30);
    }
    void TearDown() override { RealMouseAt(CPoint(5, 5)); }

    void Create(int nType, const CRect& rect, BOOL bPalette = TRUE)
    {
        picker.SetType(nType);
        if (bPalette)
            picker.SetPalette(&palette);
        ASSERT_TRUE(picker.Create(_T(""), WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, &host, kPickerId));
        picker.SetFocus();
        PumpUntil([&] { return ::GetFocus() == picker.GetSafeHwnd(); }, 5000);
        Pump(20);
    }
    void Print(Canvas& canvas) { PrintClient(&picker, canvas); }
    CPoint ScreenPoint(CPoint pt)
    {
        picker.ClientToScreen(&pt);
        return pt;
    }
    int Clicks(UINT nCode = BN_CLICKED) const
    {
        int n = 0;
        for (const CHostWnd::Command& c : host.commands)
            n += c.id == kPickerId && c.code == nCode;
        return n;
    }
    void Key(WORD wVk)
    {
        RealKey(wVk, TRUE);
        RealKey(wVk, FALSE);
        Pump(30);
    }

    CHostWnd host;
    CPalette palette;
    CUIXColorPickerCtrl picker;
};

TEST(ColorCells, ChannelsSnapToStrongValuesWithinTheTolerance)
{
    struct Case { int value, tolerance, expected; };
    const Case cases[] = {
        {5, 0, 5},       {15, 16, 0},    {16, 16, 16},   {240, 16, 255}, {239, 16, 239}, {140, 16, 128},
        {112, 16, 112},  {113, 16, 128}, {200, 16, 192}, {176, 16, 176}, {6, 7, 0},      {249, 7, 255},
        {134, 7, 128},   {135, 7, 135},  {198, 7, 192},  {185, 7, 185},  {255, 0, 255},  {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CUIXCellObj::SnapChannel(c.value, c.tolerance)) << c.value << " within " << c.tolerance;
    EXPECT_EQ(RGB(0, 128, 255), CUIXCellObj::SnapColor(RGB(10, 120, 250), 16));
}

TEST_F(ColorPickerTest, WithoutAPaletteNothingIsDrawn)
{
    Create(CUIXColorPickerCtrl::HEX, CRect(10, 10, 140, 140), FALSE);
    Canvas canvas(130, 130, kBack);
    Print(canvas);
    EXPECT_EQ(130 * 130, canvas.Count(kBack));
    EXPECT_EQ(0, picker.GetCellCount());
}

TEST_F(ColorPickerTest, HexagonHas127CellsAroundAWhiteCentre)
{
    Create(CUIXColorPickerCtrl::HEX, CRect(10, 10, 140, 140));
    Canvas canvas(130, 130, kBack);
    Print(canvas);
    ASSERT_EQ(127, picker.GetCellCount());
    const CUIXCellObj* pCentre = picker.GetCell(0);
    EXPECT_EQ(11, pCentre->size);
    EXPECT_EQ(CPoint(65, 65), CPoint(pCentre->centerX, pCentre->centerY));
    EXPECT_EQ(RGB(255, 255, 255), pCentre->color);
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(65, 65));
    // Ring 1 is the lightest and ring 6 the darkest; every cell is drawn in its colour at its centre.
    double h, s, l1, l6;
    CUIXDrawManager::ColorToHSL(CUIXDrawManager::ColorFromHLSDegrees(0, 6 / 7.0 + 0.1, 1), &h, &s, &l1);
    CUIXDrawManager::ColorToHSL(CUIXDrawManager::ColorFromHLSDegrees(0, 1 / 7.0 + 0.1, 1), &h, &s, &l6);
    EXPECT_GT(l1, l6);
    for (int i = 1; i < picker.GetCellCount(); i++) {
        const CUIXCellObj* pCell = picker.GetCell(i);
        EXPECT_EQ(11, pCell->size);
        // The outer ring reaches past the client area at its far left and right.
        if (pCell->centerX >= 0 && pCell->centerX < 130) {
            EXPECT_EQ(pCell->color, canvas.At(pCell->centerX, pCell->centerY)) << "cell " << i;
        }
    }
    // The first cell of ring 1 sits one cell right of the centre; the last cell of ring 6 next to its first.
    EXPECT_EQ(CPoint(76, 65), CPoint(picker.GetCell(1)->centerX, picker.GetCell(1)->centerY));
    EXPECT_EQ(CPoint(65 + 66, 65), CPoint(picker.GetCell(91)->centerX, picker.GetCell(91)->centerY));
}

TEST_F(ColorPickerTest, GreyStripHoldsWhiteFifteenGreysAndBlackCentred)
{
    Create(CUIXColorPickerCtrl::HEX_GREYSCALE, CRect(10, 10, 290, 50));
    Canvas canvas(280, 40, kBack);
    Print(canvas);
    ASSERT_EQ(17, picker.GetCellCount());
    // p = min(40 / 2 - 2, 280 / 13) = 18: big cells 36, small cells 18.
    EXPECT_EQ(36, picker.GetCell(0)->size);
    EXPECT_EQ(18, picker.GetCell(1)->size);
    EXPECT_EQ(RGB(255, 255, 255), picker.GetCell(0)->color);
    EXPECT_EQ(RGB(0, 0, 0), picker.GetCell(16)->color);
    for (int k = 0; k < 15; k++) {
        // Levels 240 - 15k, snapped within 7 of 128 and 192.
        const BYTE level = CUIXCellObj::SnapChannel(240 - 15 * k, 7);
        EXPECT_EQ(RGB(level, level, level), picker.GetCell(1 + k)->color) << k;
    }
    // The strip is centred: the same space left of white and right of black.
    const int left = picker.GetCell(0)->centerX - 18, right = picker.GetCell(16)->centerX + 18;
    EXPECT_LE(abs(left - (280 - right)), 2);
    // A small height gives p from it, raised to even: 22 / 2 - 2 = 9 -> 10.
    CUIXColorPickerCtrl small;
    small.SetType(CUIXColorPickerCtrl::HEX_GREYSCALE);
    small.SetPalette(&palette);
    ASSERT_TRUE(small.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 60, 290, 82), &host, kPickerId + 1));
    small.BuildCells();
    EXPECT_EQ(20, small.GetCell(0)->size);
}

TEST_F(ColorPickerTest, SpectrumAndLuminanceShowTheirColours)
{
    Create(CUIXColorPickerCtrl::PICKER, CRect(10, 10, 210, 110));
    Canvas canvas(200, 100, kBack);
    Print(canvas);
    // Away from the frame and the marker (bottom left at hue 0, saturation 0).
    const CPoint points[] = {{50, 20}, {150, 30}, {100, 50}, {180, 80}, {30, 70}};
    for (CPoint pt : points) {
        const COLORREF expected = CUIXDrawManager::ColorFromHLS(pt.x / 200.0, 0.5, (100 - pt.y - 1) / 100.0);
        EXPECT_EQ(expected, canvas.At(pt.x, pt.y)) << pt.x << "," << pt.y;
    }

    CUIXColorPickerCtrl bar;
    bar.SetType(CUIXColorPickerCtrl::LUMINANCE);
    bar.SetPalette(&palette);
    bar.SetHLS(0.6, 0.5, 0.8, FALSE);
    ASSERT_TRUE(bar.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(220, 10, 260, 110), &host, kPickerId + 1));
    Canvas barCanvas(40, 100, kBack);
    PrintClient(&bar, barCanvas);
    // Rows 5 to 95: luminance 1 at the top to 0 at the bottom.
    const int rows[] = {5, 20, 50, 80, 95};
    for (int y : rows)
        EXPECT_EQ(CUIXDrawManager::ColorFromHLS(0.6, (95 - y) / 90.0, 0.8), barCanvas.At(10, y)) << y;
    // Above the bar the parent's background shows, as it does beside it.
    EXPECT_EQ(barCanvas.At(35, 2), barCanvas.At(10, 2));
    // The marker points at the bar from its right, at luminance 0.5; without the focus it is filled grey.
    EXPECT_EQ(g_uixGlobalData.colorButtonShadow, barCanvas.At(20 + 6 + 2, 50));
}

TEST_F(ColorPickerTest, SpectrumMarkerIsBlackWithTheFocusAndWhiteWithout)
{
    Create(CUIXColorPickerCtrl::PICKER, CRect(10, 10, 210, 110));
    picker.SetHLS(0.5, 0.5, 0.5, FALSE);
    // Marker centre (100, 50): its top bar runs from (99, 41) 3 x 5; the centre stays open.
    Canvas focused(200, 100, kBack);
    Print(focused);
    EXPECT_EQ(RGB(0, 0, 0), focused.At(100, 43));
    EXPECT_EQ(RGB(0, 0, 0), focused.At(93, 50));
    EXPECT_EQ(CUIXDrawManager::ColorFromHLS(0.5, 0.5, 49 / 100.0), focused.At(100, 50));
    host.SetFocus();
    Pump(20);
    Canvas unfocused(200, 100, kBack);
    Print(unfocused);
    EXPECT_EQ(RGB(255, 255, 255), unfocused.At(100, 43));
    EXPECT_EQ(RGB(255, 255, 255), unfocused.At(107, 50));
}

TEST_F(ColorPickerTest, ArrowKeysStepByAFifthOfATenthAndTellTheParentOfChanges)
{
    Create(CUIXColorPickerCtrl::LUMINANCE, CRect(10, 10, 50, 110));
    picker.SetHLS(0.25, 0.5, 1, TRUE);
    struct Case { WORD key; double before, after; BOOL notified; };
    const Case cases[] = {
        {VK_UP, 0.5, 0.55, TRUE}, {VK_DOWN, 0.5, 0.45, TRUE},   {VK_UP, 1.0, 1.0, FALSE},
        {VK_DOWN, 0.0, 0.0, FALSE}, {VK_DOWN, 0.02, 0.0, TRUE}, {VK_LEFT, 0.5, 0.5, FALSE},
    };
    for (const Case& c : cases) {
        picker.SetHLS(-1, c.before, -1, FALSE);
        host.ClearCommands();
        Key(c.key);
        double h, l, s;
        picker.GetHLS(&h, &l, &s);
        EXPECT_NEAR(c.after, l, 1e-9) << c.key << " from " << c.before;
        EXPECT_EQ(c.notified ? 1 : 0, Clicks()) << c.key << " from " << c.before;
        EXPECT_EQ(CUIXDrawManager::ColorFromHLS(0.25, l, 1), picker.color);
    }

    // On the spectrum Left and Right move the hue, Up and Down the saturation.
    CUIXColorPickerCtrl spectrum;
    spectrum.SetType(CUIXColorPickerCtrl::PICKER);
    spectrum.SetPalette(&palette);
    ASSERT_TRUE(spectrum.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(60, 10, 260, 110), &host, kPickerId + 1));
    spectrum.SetHLS(0.5, 0.5, 0.5, FALSE);
    spectrum.SetFocus();
    Pump(20);
    Key(VK_RIGHT);
    Key(VK_UP);
    Key(VK_UP);
    double h, l, s;
    spectrum.GetHLS(&h, &l, &s);
    EXPECT_NEAR(0.55, h, 1e-9);
    EXPECT_NEAR(0.6, s, 1e-9);
}

TEST_F(ColorPickerTest, CtrlKeepsTheHueAndShiftTheSaturationWhileDragging)
{
    // The drag comes as the loop hands mouse messages on, with the key flags a user's Ctrl or Shift gives them
    // (under Wine a real cursor move carries the X server's key state, which knows no injected key).
    Create(CUIXColorPickerCtrl::PICKER, CRect(10, 10, 210, 110));
    struct Case { UINT flag; BOOL hueKept, saturationKept; };
    const Case cases[] = {{0, FALSE, FALSE}, {MK_CONTROL, TRUE, FALSE}, {MK_SHIFT, FALSE, TRUE}};
    for (const Case& c : cases) {
        // Ctrl or Shift held after the press, which puts the marker under the cursor.
        DispatchAsLoop(picker.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 80));
        ASSERT_EQ(&picker, CWnd::GetCapture());
        double h0, l0, s0;
        picker.GetHLS(&h0, &l0, &s0);
        EXPECT_NEAR(0.2, h0, 0.011);
        EXPECT_NEAR(0.2, s0, 0.011);
        host.ClearCommands();
        DispatchAsLoop(picker.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON | c.flag, MAKELPARAM(150, 30));
        DispatchAsLoop(picker.m_hWnd, WM_LBUTTONUP, c.flag, MAKELPARAM(150, 30));
        double h, l, s;
        picker.GetHLS(&h, &l, &s);
        EXPECT_EQ(c.hueKept, fabs(h - h0) < 0.011) << c.flag << " hue " << h;
        EXPECT_EQ(c.saturationKept, fabs(s - s0) < 0.011) << c.flag << " saturation " << s;
        EXPECT_EQ(CUIXDrawManager::ColorFromHLS(h, l, s), picker.color);
        EXPECT_EQ(1, Clicks());
        EXPECT_NE(&picker, CWnd::GetCapture());
    }
}

TEST_F(ColorPickerTest, CellsAreChosenByClickAndADoubleClickIsReported)
{
    Create(CUIXColorPickerCtrl::HEX, CRect(10, 10, 140, 140));
    picker.UpdateWindow();
    ASSERT_EQ(127, picker.GetCellCount());
    const CUIXCellObj* pCell = picker.GetCell(5);
    RealClick(ScreenPoint(CPoint(pCell->centerX, pCell->centerY)));
    EXPECT_EQ(pCell->color, picker.color);
    EXPECT_EQ(1, Clicks());

    // Between the cells, outside the large hexagon: nothing changes, nothing is sent.
    host.ClearCommands();
    RealClick(ScreenPoint(CPoint(2, 2)));
    EXPECT_EQ(pCell->color, picker.color);
    EXPECT_EQ(0, Clicks());

    // The selection frame: white round the focused cell.
    Canvas canvas(130, 130, kBack);
    Print(canvas);
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(pCell->centerX, pCell->centerY - 1 - (pCell->size + 2) / 2 + 1));

    host.ClearCommands();
    const CUIXCellObj* pOther = picker.GetCell(40);
    const CPoint pt = ScreenPoint(CPoint(pOther->centerX, pOther->centerY));
    RealMouseAt(pt);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(1, Clicks(BN_DOUBLECLICKED));
    EXPECT_EQ(pOther->color, picker.color);

    // Keys walk the cells: Right to the neighbour on the right.
    picker.SelectColor(picker.GetCell(0)->color);
    host.ClearCommands();
    Key(VK_RIGHT);
    EXPECT_EQ(picker.GetCell(1)->color, picker.color);
    EXPECT_EQ(1, Clicks());
}

TEST_F(ColorPickerTest, ResizingKeepsTheCellsAndRendersTheSpectrumAgain)
{
    Create(CUIXColorPickerCtrl::HEX, CRect(10, 10, 140, 140));
    picker.UpdateWindow();
    const CPoint before(picker.GetCell(100)->centerX, picker.GetCell(100)->centerY);
    picker.SetWindowPos(NULL, 0, 0, 200, 200, SWP_NOMOVE | SWP_NOZORDER);
    Pump(20);
    EXPECT_EQ(before, CPoint(picker.GetCell(100)->centerX, picker.GetCell(100)->centerY));
    EXPECT_EQ(127, picker.GetCellCount());

    CUIXColorPickerCtrl spectrum;
    spectrum.SetPalette(&palette);
    ASSERT_TRUE(spectrum.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(150, 10, 250, 60), &host, kPickerId + 1));
    spectrum.UpdateWindow();
    EXPECT_TRUE(spectrum.HasSpectrum());
    spectrum.SetWindowPos(NULL, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER);
    Canvas canvas(60, 40, kBack);
    PrintClient(&spectrum, canvas);
    BITMAP bm = {};
    spectrum.spectrum.GetObject(sizeof(bm), &bm);
    EXPECT_EQ(60, bm.bmWidth);
    EXPECT_EQ(40, bm.bmHeight);
    EXPECT_EQ(CUIXDrawManager::ColorFromHLS(50 / 60.0, 0.5, (40 - 10 - 1) / 40.0), canvas.At(50, 10));
}

TEST_F(ColorPickerTest, EightBitScreensDrawThroughThePaletteInBlocks)
{
    const int nBits = g_uixGlobalData.bitsPerPixel;
    g_uixGlobalData.bitsPerPixel = 8;
    Create(CUIXColorPickerCtrl::HEX, CRect(10, 10, 140, 140));
    picker.BuildCells();
    ASSERT_EQ(127, picker.GetCellCount());
    for (int i = 0; i < picker.GetCellCount(); i++)
        EXPECT_EQ(0x01000000u, picker.GetCell(i)->drawColor & 0xFF000000u) << i;

    CUIXColorPickerCtrl spectrum;
    spectrum.SetPalette(&palette);
    ASSERT_TRUE(spectrum.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(150, 10, 250, 90), &host, kPickerId + 1));
    Canvas canvas(100, 80, kBack);
    PrintClient(&spectrum, canvas);
    g_uixGlobalData.bitsPerPixel = nBits;
    // Blocks of 4 x 4 one colour: rows 4..7 of columns 40..43, away from the frame and the marker.
    for (int y = 4; y < 8; y++)
        for (int x = 40; x < 44; x++)
            EXPECT_EQ(canvas.At(40, 4), canvas.At(x, y)) << x << "," << y;
    EXPECT_NE(canvas.At(40, 4), canvas.At(44, 4));
}

} // namespace
