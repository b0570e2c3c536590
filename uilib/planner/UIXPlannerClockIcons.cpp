#include "UIXPlannerClockIcons.h"
#include "UIXLocalResource.h"
#include "uilib_res.h"

IMPLEMENT_DYNCREATE(CUIXPlannerClockIcons, CObject)

namespace {

// The icons are composed on white, which masking makes transparent.
const COLORREF kTransparent = RGB(255, 255, 255);

// A bitmap of the library's resources, or NULL.
HBITMAP LoadClockBitmap(UINT nID)
{
    CUIXLocalResource scope;
    return ::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nID));
}

// A list of frames of the size, filled from the bitmap without a mask.
HIMAGELIST CreateFrames(HBITMAP hBitmap, const CSize& size, int nFrames)
{
    HIMAGELIST hList = ImageList_Create(size.cx, size.cy, ILC_COLOR, nFrames, 0);
    if (hList != NULL)
        ImageList_Add(hList, hBitmap, NULL);
    return hList;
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
// (ANDed onto the face), light on black from frame 12 on (ORed onto the darker face).
BOOL CUIXPlannerClockIcons::Initialize()
{
    if (m_bInitialized)
        return TRUE;
    HBITMAP hHourBitmap = LoadClockBitmap(IDB_UIX_PLANNER_CLOCK_HOURS);
    if (hHourBitmap == NULL)
        return FALSE;
    BITMAP bm = {};
    ::GetObject(hHourBitmap, sizeof(bm), &bm);
    const CSize sizeIcon(bm.bmWidth / HOUR_FRAMES, bm.bmHeight);
    HIMAGELIST hHours = sizeIcon.cx > 0 ? CreateFrames(hHourBitmap, sizeIcon, HOUR_FRAMES) : NULL;
    ::DeleteObject(hHourBitmap);

    HIMAGELIST hMinutes = NULL;
    if (HBITMAP hMinuteBitmap = hHours != NULL ? LoadClockBitmap(IDB_UIX_PLANNER_CLOCK_MINUTES) : NULL) {
        hMinutes = CreateFrames(hMinuteBitmap, sizeIcon, MINUTE_FRAMES);
        ::DeleteObject(hMinuteBitmap);
    }
    HBITMAP hIcons = hMinutes != NULL ? ComposeIcons(hHours, hMinutes, sizeIcon) : NULL;
    if (hIcons != NULL) {
        m_Images.DeleteImageList();
        if (m_Images.Create(sizeIcon.cx, sizeIcon.cy, ILC_MASK, ICON_COUNT, 0)) {
            ImageList_AddMasked(m_Images.GetSafeHandle(), hIcons, kTransparent);
            m_sizeIcon = sizeIcon;
            m_bInitialized = TRUE;
        }
        ::DeleteObject(hIcons);
    }
    if (hMinutes != NULL)
        ImageList_Destroy(hMinutes);
    if (hHours != NULL)
        ImageList_Destroy(hHours);
    return m_bInitialized;
}

HBITMAP CUIXPlannerClockIcons::ComposeIcons(HIMAGELIST hHours, HIMAGELIST hMinutes, const CSize& sizeIcon)
{
    HDC hdcScreen = ::GetDC(NULL);
    HDC hdcMem = ::CreateCompatibleDC(hdcScreen);
    HBITMAP hIcons = ::CreateCompatibleBitmap(hdcScreen, ICON_COUNT * sizeIcon.cx, sizeIcon.cy);
    if (hdcMem != NULL && hIcons != NULL) {
        HGDIOBJ hOld = ::SelectObject(hdcMem, hIcons);
        for (int nHour = 0; nHour < 24; nHour++) {
            const BOOL bAfternoon = nHour >= 12;
            for (int nStep = 0; nStep < 12; nStep++) {
                const int x = (nHour * 12 + nStep) * sizeIcon.cx;
                // The hour hand stands half-way from minute 25 on.
                ImageList_Draw(hHours, 2 * nHour + (nStep >= 5 ? 1 : 0), hdcMem, x, 0, ILD_IMAGE);
                IMAGELISTDRAWPARAMS params = {};
                params.cbSize = sizeof(params);
                params.himl = hMinutes;
                params.i = (bAfternoon ? 12 : 0) + nStep;
                params.hdcDst = hdcMem;
                params.x = x;
                params.cx = sizeIcon.cx;
                params.cy = sizeIcon.cy;
                params.rgbBk = CLR_NONE;
                params.rgbFg = CLR_NONE;
                params.fStyle = ILD_IMAGE | ILD_ROP;
                params.dwRop = bAfternoon ? SRCPAINT : SRCAND;
                ImageList_DrawIndirect(&params);
            }
        }
        ::SelectObject(hdcMem, hOld);
    }
    if (hdcMem != NULL)
        ::DeleteDC(hdcMem);
    ::ReleaseDC(NULL, hdcScreen);
    return hIcons;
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
