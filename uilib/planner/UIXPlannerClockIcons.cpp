#include "UIXPlannerClockIcons.h"
#include "UIXLocalResource.h"
#include "uilib_res.h"

#include <vector>

IMPLEMENT_DYNCREATE(CUIXPlannerClockIcons, CObject)

namespace {

// The icons are composed on white, which masking makes transparent.
const COLORREF kTransparent = RGB(255, 255, 255);
const DWORD kWhitePixel = 0x00FFFFFF;

// The pixels of a bitmap as 32-bit 0x00RRGGBB values, rows top-down.
struct ClockPixels
{
    int cx = 0;
    int cy = 0;
    std::vector<DWORD> bits;

    // Outside the bitmap: the value that leaves a face unchanged under the operation.
    DWORD At(int x, int y, DWORD dwOutside) const
    {
        return x < cx && y < cy ? bits[(size_t)y * cx + x] & kWhitePixel : dwOutside;
    }
};

BITMAPINFO Info32(int cx, int cy)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    return bmi;
}

// A bitmap of the library's resources; FALSE when it is missing.
BOOL LoadClockBitmap(UINT nID, ClockPixels& pixels)
{
    CUIXLocalResource scope;
    HBITMAP hBitmap = ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nID));
    if (hBitmap == NULL)
        return FALSE;
    BITMAP bm = {};
    ::GetObject(hBitmap, sizeof(bm), &bm);
    pixels.cx = bm.bmWidth;
    pixels.cy = bm.bmHeight;
    pixels.bits.assign((size_t)bm.bmWidth * bm.bmHeight, 0);
    BITMAPINFO bmi = Info32(bm.bmWidth, bm.bmHeight);
    HDC hdcScreen = ::GetDC(NULL);
    const int nRows = ::GetDIBits(hdcScreen, hBitmap, 0, bm.bmHeight, pixels.bits.data(), &bmi, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hdcScreen);
    ::DeleteObject(hBitmap);
    return nRows == bm.bmHeight;
}

// The 288 icons side by side, 32-bit pixels with rows top-down, from the hour faces and the minute hands.
void ComposeIcons(const ClockPixels& hours, const ClockPixels& minutes, const CSize& sizeIcon, DWORD* pIcons)
{
    const int nWidth = CUIXPlannerClockIcons::ICON_COUNT * sizeIcon.cx;
    for (int nHour = 0; nHour < 24; nHour++) {
        const BOOL bAfternoon = nHour >= 12;
        for (int nStep = 0; nStep < 12; nStep++) {
            // The hour hand stands half-way from minute 25 on.
            const int xHour = (2 * nHour + (nStep >= 5 ? 1 : 0)) * sizeIcon.cx;
            const int xMinute = ((bAfternoon ? 12 : 0) + nStep) * sizeIcon.cx;
            const int xIcon = (nHour * 12 + nStep) * sizeIcon.cx;
            for (int y = 0; y < sizeIcon.cy; y++) {
                DWORD* pRow = pIcons + (size_t)y * nWidth + xIcon;
                for (int x = 0; x < sizeIcon.cx; x++) {
                    const DWORD dwFace = hours.At(xHour + x, y, kWhitePixel);
                    pRow[x] = bAfternoon ? dwFace | minutes.At(xMinute + x, y, 0)
                                         : dwFace & minutes.At(xMinute + x, y, kWhitePixel);
                }
            }
        }
    }
}

} // namespace

CUIXPlannerClockIcons::CUIXPlannerClockIcons() : m_sizeIcon(0, 0), m_bInitialized(FALSE)
{
}

CUIXPlannerClockIcons::~CUIXPlannerClockIcons()
{
    m_Images.DeleteImageList();
}

// Hour faces: frame 2h shows the hour hand at hour h (the second half of the day on a darker face), frame 2h + 1
// half-way to the next hour. Minute hands: frame j at 5j minutes, dark on white for the first half of the day
// (ANDed onto the face), light on black from frame 12 on (ORed onto the darker face). The frames are combined
// pixel by pixel: the 576 raster operations of drawing them one by one cost tens of milliseconds under Wine.
BOOL CUIXPlannerClockIcons::Initialize()
{
    if (m_bInitialized)
        return TRUE;
    ClockPixels hours;
    ClockPixels minutes;
    if (!LoadClockBitmap(IDB_UIX_PLANNER_CLOCK_HOURS, hours))
        return FALSE;
    const CSize sizeIcon(hours.cx / HOUR_FRAMES, hours.cy);
    if (sizeIcon.cx <= 0 || sizeIcon.cy <= 0 || !LoadClockBitmap(IDB_UIX_PLANNER_CLOCK_MINUTES, minutes))
        return FALSE;

    BITMAPINFO bmi = Info32(ICON_COUNT * sizeIcon.cx, sizeIcon.cy);
    DWORD* pIcons = NULL;
    HBITMAP hIcons = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, (void**)&pIcons, NULL, 0);
    if (hIcons == NULL)
        return FALSE;
    ComposeIcons(hours, minutes, sizeIcon, pIcons);
    m_Images.DeleteImageList();
    if (m_Images.Create(sizeIcon.cx, sizeIcon.cy, ILC_MASK, ICON_COUNT, 0) &&
        ImageList_AddMasked(m_Images.GetSafeHandle(), hIcons, kTransparent) >= 0) {
        m_sizeIcon = sizeIcon;
        m_bInitialized = TRUE;
    } else {
        m_Images.DeleteImageList();
    }
    ::DeleteObject(hIcons);
    return m_bInitialized;
}

CSize CUIXPlannerClockIcons::GetIconSize()
{
    Initialize();
    return m_sizeIcon;
}

void CUIXPlannerClockIcons::DrawIcon(CDC* pDC, const CPoint& pt, int nHour, int nMinute)
{
    Initialize();
    const int nIndex = nHour * 12 + nMinute / 5;
    if (pDC == NULL || nIndex < 0 || m_Images.GetSafeHandle() == NULL || nIndex >= m_Images.GetImageCount())
        return;
    ImageList_Draw(m_Images.GetSafeHandle(), nIndex, pDC->GetSafeHdc(), pt.x, pt.y, ILD_NORMAL);
}

void CUIXPlannerClockIcons::DrawTime(CDC* pDC, const CPoint& pt, const COleDateTime& date)
{
    Initialize();
    if (!m_bInitialized || pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    DrawIcon(pDC, pt, date.GetHour(), date.GetMinute());
}
