// The planner's clock icons: the icon of a time, composed from the hour face and the minute hand (ANDed in the
// morning, ORed in the afternoon, white transparent), drawn into 32-bit DIB sections; missing and wider bitmaps.
#include "UIXPlannerClockIcons.h"
#include "planner_testing.h"
#include "uilib_res.h"

#include <vector>

namespace {

// Edge of one square frame in pixels. Frame n of a strip starts at column n * 16, and the canvas
// below holds exactly one such frame.
const int kIcon = 16;
// What shows through the icons' transparent pixels.
const DWORD kBackground = 0x00008000;

// The pixels of a module's bitmap as 0x00RRGGBB, top-down.
struct Pixels
{
    int cx = 0;
    int cy = 0;
    std::vector<DWORD> bits;
    // The mask drops the top byte, which carries no colour in a 32-bit DIB and would otherwise
    // upset comparisons. There is no bounds check, so callers have to confirm the strip's width
    // first.
    DWORD At(int x, int y) const { return bits[(size_t)y * cx + x] & 0xFFFFFF; }
};

Pixels ReadBitmap(HINSTANCE hModule, UINT nID)
{
    Pixels pixels;
    HBITMAP hBitmap = ::LoadBitmapW(hModule, MAKEINTRESOURCEW(nID));
    // A bitmap that cannot be loaded gives cx = 0 and no bits, so a width assertion stops the test
    // before At() indexes an empty vector.
    if (hBitmap == NULL)
        return pixels;
    BITMAP bm = {};
    ::GetObject(hBitmap, sizeof(bm), &bm);
    pixels.cx = bm.bmWidth;
    pixels.cy = bm.bmHeight;
    pixels.bits.resize((size_t)bm.bmWidth * bm.bmHeight);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = bm.bmWidth;
    // A negative height asks for top-down rows, which is what y * cx + x in At() relies on. Rows
    // of 32-bit pixels need no padding, so cx * cy DWORDs hold the whole picture.
    bmi.bmiHeader.biHeight = -bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    HDC hdc = ::GetDC(NULL);
    ::GetDIBits(hdc, hBitmap, 0, bm.bmHeight, pixels.bits.data(), &bmi, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hdc);
    ::DeleteObject(hBitmap);
    return pixels;
}

// A 32-bit DIB section of one icon, selected into a memory DC and filled with the background.
class IconCanvas
{
public:
    IconCanvas()
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = kIcon;
        bmi.bmiHeader.biHeight = -kIcon;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        m_hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, (void**)&m_pBits, NULL, 0);
        m_dc.CreateCompatibleDC(NULL);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
        Clear();
    }
    // A bitmap cannot be deleted properly while it is selected into a DC, so the old one goes back
    // first. m_dc is destroyed after this body, as a member.
    ~IconCanvas()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    IconCanvas(const IconCanvas&) = delete;
    IconCanvas& operator=(const IconCanvas&) = delete;

    // GDI may batch drawing calls. The flush makes sure that a pending one cannot land on the
    // pixels after they are refilled here; the readers below flush for the same reason.
    void Clear()
    {
        ::GdiFlush();
        for (int i = 0; i < kIcon * kIcon; i++)
            m_pBits[i] = kBackground;
    }
    CDC* DC() { return &m_dc; }
    DWORD At(int x, int y) const
    {
        ::GdiFlush();
        return m_pBits[y * kIcon + x] & 0xFFFFFF;
    }
    std::vector<DWORD> All() const
    {
        ::GdiFlush();
        std::vector<DWORD> bits(m_pBits, m_pBits + kIcon * kIcon);
        for (DWORD& bit : bits)
            bit &= 0xFFFFFF;
        return bits;
    }

private:
    HBITMAP m_hBitmap = NULL;
    DWORD* m_pBits = NULL;
    CDC m_dc;
    HGDIOBJ m_hOld = NULL;
};

// While it lives, the library's resources are read from another module.
class ResourceModuleScope
{
public:
    // The current handle is saved in the initialiser, before the body replaces it, so nested
    // scopes unwind in the right order.
    explicit ResourceModuleScope(HINSTANCE hModule) : m_hSaved(AfxGetResourceHandle())
    {
        AfxSetResourceHandle(hModule);
    }
    ~ResourceModuleScope() { AfxSetResourceHandle(m_hSaved); }
    ResourceModuleScope(const ResourceModuleScope&) = delete;
    ResourceModuleScope& operator=(const ResourceModuleScope&) = delete;

private:
    HINSTANCE m_hSaved;
};

// The resource library built beside the test program, with its hour faces 7 columns wider.
HMODULE LoadWideClocks()
{
    return LoadPlannerTestResources();
}

} // namespace

TEST(PlannerClockIcons, IconsAreTheHourFaceWithTheMinuteHandAndWhiteTransparent)
{
    const HINSTANCE hModule = AfxGetResourceHandle();
    const Pixels hours = ReadBitmap(hModule, IDB_UIX_PLANNER_CLOCK_HOURS);
    const Pixels minutes = ReadBitmap(hModule, IDB_UIX_PLANNER_CLOCK_MINUTES);
    // 48 hour frames are two for each of 24 hours; 24 minute frames are twelve five-minute steps
    // for each half of the day. Both widths must hold before frames are indexed below.
    ASSERT_EQ(48 * kIcon, hours.cx);
    ASSERT_EQ(24 * kIcon, minutes.cx);

    CUIXPlannerClockIcons icons;
    EXPECT_EQ(CSize(kIcon, kIcon), icons.GetIconSize());
    IconCanvas canvas;
    // Hour and minute frames of each time: the hour hand stands half-way from minute 25 on, and the second half
    // of the day has its own frames.
    const struct
    {
        int nHour;
        int nMinute;
        // Twice the hour, plus one from minute 25 on: 9:24 gives 18, 9:25 gives 19.
        int nHourFrame;
        // The minute divided by 5, plus 12 from noon on: 12:30 gives 6 + 12 = 18, 17:05 gives 1 +
        // 12 = 13.
        int nMinuteFrame;
    } cases[] = {{0, 4, 0, 0}, {9, 24, 18, 4}, {9, 25, 19, 5}, {11, 59, 23, 11},
                 {12, 30, 25, 18}, {17, 5, 34, 13}, {23, 59, 47, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nHour << ":" << c.nMinute);
        // Transparent pixels leave the canvas as it was, so without this the previous time's icon
        // would show through.
        canvas.Clear();
        COleDateTime time;
        time.SetTime(c.nHour, c.nMinute, 0);
        icons.DrawTime(canvas.DC(), CPoint(0, 0), time);
        int nMismatches = 0;
        for (int y = 0; y < kIcon; y++) {
            for (int x = 0; x < kIcon; x++) {
                const DWORD dwHour = hours.At(c.nHourFrame * kIcon + x, y);
                const DWORD dwMinute = minutes.At(c.nMinuteFrame * kIcon + x, y);
                DWORD dwExpected = c.nHour < 12 ? (dwHour & dwMinute) : (dwHour | dwMinute);
                if (dwExpected == 0xFFFFFF)
                    dwExpected = kBackground;
                // The counter grows only on a mismatch, because && skips it otherwise. The first
                // three are reported in detail, and the total is checked after the loops.
                if (canvas.At(x, y) != dwExpected && nMismatches++ < 3)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << canvas.At(x, y) << " instead of "
                                  << dwExpected;
            }
        }
        EXPECT_EQ(0, nMismatches);
    }
}

TEST(PlannerClockIcons, TheIconOfATimeIsItsFiveMinuteStep)
{
    CUIXPlannerClockIcons icons;
    IconCanvas byTime;
    IconCanvas byIndex;
    icons.DrawIcon(byTime.DC(), CPoint(0, 0), 12, 34);
    // Hour 0 with 750 minutes is accepted: the minute may exceed 59 as long as the total lies
    // within the day. 12:34 is minute 754, and 754 / 5 gives the same index, 150.
    icons.DrawIcon(byIndex.DC(), CPoint(0, 0), 0, 150 * 5);
    EXPECT_EQ(byIndex.All(), byTime.All()) << "12:30 is icon 150";
    byIndex.Clear();
    icons.DrawIcon(byIndex.DC(), CPoint(0, 0), 12, 30);
    EXPECT_EQ(byIndex.All(), byTime.All());

    // Outside the day nothing is drawn.
    const std::vector<DWORD> blank = IconCanvas().All();
    const struct
    {
        // Totals just outside 0..1439: 24:00 and 23:60 both make 1440, index 288. -1:59 makes -60
        // + 59 = -1, which integer division by 5 would turn into the valid index 0, so the sign
        // matters before dividing.
        int nHour;
        int nMinute;
    } outside[] = {{24, 0}, {0, -5}, {-1, 59}, {23, 60}};
    for (const auto& time : outside) {
        IconCanvas canvas;
        icons.DrawIcon(canvas.DC(), CPoint(0, 0), time.nHour, time.nMinute);
        EXPECT_EQ(blank, canvas.All()) << time.nHour << ":" << time.nMinute;
    }
    IconCanvas last;
    // 287 * 5 = 1435 minutes, or 23:55, the last step of the day. It pins the upper limit from the
    // inside.
    icons.DrawIcon(last.DC(), CPoint(0, 0), 0, 287 * 5);
    EXPECT_NE(blank, last.All()) << "icon 287 exists";
}

TEST(PlannerClockIcons, MissingBitmapsGiveNoIconsAndAreTriedAgain)
{
    CUIXPlannerClockIcons icons;
    IconCanvas canvas;
    const std::vector<DWORD> blank = canvas.All();
    {
        // A module that is already loaded but lacks the clock bitmaps. GetModuleHandleW adds no
        // reference, so there is nothing to free.
        ResourceModuleScope scope(::GetModuleHandleW(L"kernel32.dll"));
        EXPECT_FALSE(icons.Initialize());
        EXPECT_EQ(CSize(0, 0), icons.GetIconSize());
        icons.DrawIcon(canvas.DC(), CPoint(0, 0), 10, 10);
        COleDateTime time;
        time.SetTime(10, 10, 0);
        icons.DrawTime(canvas.DC(), CPoint(0, 0), time);
        EXPECT_EQ(blank, canvas.All());
    }
    // The same object loads its bitmaps now, with no further call to Initialize(): the earlier
    // failure is not remembered, and asking for the size is enough to try again.
    EXPECT_EQ(CSize(kIcon, kIcon), icons.GetIconSize());
    icons.DrawIcon(canvas.DC(), CPoint(0, 0), 10, 10);
    EXPECT_NE(blank, canvas.All());
}

TEST(PlannerClockIcons, ColumnsBeyondTheLastWholeFrameAreIgnored)
{
    IconCanvas expected;
    // Drawn from the normal resources, before the scope below switches modules, to serve as the
    // reference.
    CUIXPlannerClockIcons().DrawIcon(expected.DC(), CPoint(0, 0), 15, 45);

    const HMODULE hWide = LoadWideClocks();
    ASSERT_TRUE(hWide != NULL) << ::GetLastError();
    {
        // The inner block ends before the library is freed, so the resource handle is restored and
        // the icons are gone while the module is still loaded.
        ResourceModuleScope scope(hWide);
        // 775 columns: 775 / 16 gives 48 whole frames with 7 columns left over, which must not
        // shift or stretch any frame.
        ASSERT_EQ(48 * kIcon + 7, ReadBitmap(hWide, IDB_UIX_PLANNER_CLOCK_HOURS).cx);
        CUIXPlannerClockIcons icons;
        EXPECT_EQ(CSize(kIcon, kIcon), icons.GetIconSize());
        IconCanvas canvas;
        icons.DrawIcon(canvas.DC(), CPoint(0, 0), 15, 45);
        EXPECT_EQ(expected.All(), canvas.All());
    }
    ::FreeLibrary(hWide);
}
