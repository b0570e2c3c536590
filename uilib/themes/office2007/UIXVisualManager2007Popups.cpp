// The 2007 look's popup windows, MDI client background, tooltip parameters and calendar colours, read from the
// style.
#include "UIXVisualManager2007.h"

#include "UIXCalendar.h"
#include "UIXCalendarColors.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXPopupWindow.h"

// The MDI client area and the print preview erase through this slot.
BOOL CUIXVisualManager2007::OnFillPopupWindowBackground(CDC* pDC, CRect rect)
{
    // The brush is tested as well as the images, because a style can load without supplying a
    // client-area brush, and the 2003 fill then covers the area.
    if (!CanDrawImage() || m_brMainClientArea.GetSafeHandle() == NULL)
        return CUIXVisualManager2003::OnFillPopupWindowBackground(pDC, rect);
    pDC->FillRect(rect, &m_brMainClientArea);
    return TRUE;
}

void CUIXVisualManager2007::OnFillPopupWindowClient(CDC* pDC, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManager2003::OnFillPopupWindowClient(pDC, rect);
        return;
    }
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrPopupGradientDark, m_clrPopupGradientLight, TRUE);
}

COLORREF CUIXVisualManager2007::OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CUIXPopupWindow* pWnd)
{
    // A small caption is filled flat in the light end of the client gradient, so the base painter
    // is skipped for it.
    if (CanDrawImage() && pWnd != NULL && pWnd->HasSmallCaption()) {
        pDC->FillSolidRect(rectCaption, m_clrPopupGradientLight);
        return m_clrOutlookCaptionTextNormal;
    }
    // The base class still paints a full-size caption here; with images loaded its returned text
    // colour is replaced, so the call cannot be dropped as redundant.
    const COLORREF clrText = CUIXVisualManager2003::OnDrawPopupWindowCaption(pDC, rectCaption, pWnd);
    return CanDrawImage() ? m_clrOutlookCaptionTextNormal : clrText;
}

COLORREF CUIXVisualManager2007::GetPopupWindowCaptionTextColor(CUIXPopupWindow* pWnd, BOOL bButton)
{
    const COLORREF clrText = CUIXVisualManager2003::GetPopupWindowCaptionTextColor(pWnd, bButton);
    return CanDrawImage() ? m_clrOutlookCaptionTextNormal : clrText;
}

BOOL CUIXVisualManager2007::GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT nType)
{
    if (!CanDrawImage() || !m_bToolTipParams)
        return CUIXVisualManager2003::GetToolTipParams(params, nType);
    // The style's one set of parameters replaces the whole structure, whatever nType is asked for.
    params = m_ToolTipParams;
    return TRUE;
}

void CUIXVisualManager2007::GetCalendarColors(CWnd* pWnd, UIX_CALENDAR_COLORS& colors)
{
    // The base fills the structure first, so a field not assigned below keeps its 2003 value.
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
        // The background changes only if the dialog has a brush and GetLogBrush succeeds;
        // otherwise the base colour stays.
        LOGBRUSH lb = {};
        if (CBrush* pBrush = GetDialogBackgroundBrush(pWnd))
            if (pBrush->GetLogBrush(&lb) != 0)
                colors.clrBackground = lb.lbColor;
        colors.clrInactiveText = m_clrToolBarTextDisabled;
        colors.clrLine = m_clrToolBarBottomLine;
    }
    // This comes last because a disabled calendar must override the caption and selection text
    // colours set above. The handle is tested first, since IsWindowEnabled needs a real window.
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && !pWnd->IsWindowEnabled()) {
        colors.clrCaptionText = colors.clrSelectedText = g_uixGlobalData.colorGrayText;
        colors.clrText = bLookMode ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorGrayText;
    }
}
