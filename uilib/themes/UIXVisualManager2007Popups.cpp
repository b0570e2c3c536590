// The 2007 look's tooltip parameters and calendar colours, read from the style.
#include "UIXVisualManager2007.h"

#include "UIXCalendar.h"
#include "UIXCalendarColors.h"
#include "UIXGlobalData.h"

// Supplies tooltip parameters and calendar colours from the loaded style, leaving both to the 2003
// look when the styled mode is off.
BOOL CUIXVisualManager2007::GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT nType)
{
    if (!CanDrawImage() || !m_bToolTipParams)
        return CUIXVisualManager2003::GetToolTipParams(params, nType);
    params = m_ToolTipParams;
    return TRUE;
}

void CUIXVisualManager2007::GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors)
{
    // The base fills the whole structure first, so fields not replaced below keep their 2003
    // colours.
    CUIXVisualManager2003::GetCalendarColors(pWnd, colors);
    if (!CanDrawImage())
        return;
    colors.clrCaption = m_clrCaptionBarGradientDark;
    colors.clrCaptionText = m_clrCaptionBarText;
    colors.clrSelected = m_clrHighlightGradientDark;
    colors.clrSelectedText = m_clrOutlookPageTextHighlighted;

    CUIXCalendar* pCalendar = DYNAMIC_DOWNCAST(CUIXCalendar, pWnd);
    const BOOL bLookMode = pCalendar != NULL && pCalendar->visualManagerMode;
    if (bLookMode) {
        // Without a brush, or when GetLogBrush returns 0, clrBackground stays as the base set it.
        LOGBRUSH lb = {};
        if (CBrush* pBrush = GetDialogBackgroundBrush(pWnd))
            if (pBrush->GetLogBrush(&lb) != 0)
                colors.clrBackground = lb.lbColor;
        colors.clrInactiveText = m_clrToolBarTextDisabled;
        colors.clrLine = m_clrToolBarBottomLine;
    }
    // Runs last because it overwrites the caption and selection text set above; a null pWnd or one
    // without a window skips it.
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && !pWnd->IsWindowEnabled()) {
        colors.clrCaptionText = colors.clrSelectedText = g_uixGlobalData.colorGrayText;
        colors.clrText = bLookMode ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorGrayText;
    }
}
