// The clock faces the planner can show for an appointment's start and finish: one icon for every five minutes
// of the day, composed once from the library's two clock bitmaps (the hour faces and the minute hands).
//   CUIXPlannerClockIcons
#pragma once
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>

class CUIXPlannerClockIcons : public CObject
{
    DECLARE_DYNCREATE(CUIXPlannerClockIcons)
public:
    CUIXPlannerClockIcons();
    virtual ~CUIXPlannerClockIcons();

    // The icon of hour × 12 + minute / 5 at the point; nothing for a time outside the day.
    virtual void DrawIcon(CDC* pDC, const CPoint& pt, int nHour, int nMinute);
    virtual void DrawTime(CDC* pDC, const CPoint& pt, const COleDateTime& date);
    // (0, 0) while the bitmaps cannot be loaded.
    virtual CSize GetIconSize();
    // Builds the icons on first use; a failed build is tried again at the next call.
    virtual BOOL Initialize();

    enum
    {
        ICON_COUNT = 24 * 12,
        HOUR_FRAMES = 48,
        MINUTE_FRAMES = 24
    };

protected:
    CImageList m_Images;
    CSize m_sizeIcon;
    BOOL m_bInitialized;
};
