// The Office 2007 look of dialogs and property sheets, the smart-docking guides' theme and the list control's
// colours.
#include "UIXVisualManager2007.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXVisualManagerShared.h"

namespace {

// The smart-docking guides: the plain look, and the soft layered one of Windows Vista on.
const int kSmartDockingPlain = 1;
const int kSmartDockingLayered = 2;
const int kPropertySheetSplitPercent = 50;

} // namespace

int CUIXVisualManager2007::GetSmartDockingTheme()
{
    // The style plays no part: the layered guides need the colour depth, layered windows and the system.
    if (g_uixGlobalData.bitsPerPixel <= 8)
        return kSmartDockingPlain;
    return !uixvm::IsHighContrast() && g_uixGlobalData.pfnSetLayeredWindowAttributes != NULL &&
                   g_uixGlobalData.isVistaOrLater
               ? kSmartDockingLayered
               : kSmartDockingPlain;
}

BOOL CUIXVisualManager2007::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect)
{
    ASSERT_VALID(pDC);
    if (!CanDrawImage() || m_brDlgBackground.GetSafeHandle() == NULL)
        return CUIXVisualManager::OnFillDialog(pDC, pDlg, rect);
    pDC->FillRect(rect, GetDialogBackgroundBrush(pDlg));
    return TRUE;
}

void CUIXVisualManager2007::OnFillPropertySheetBackground(CDC* pDC, CUIXPropertySheet* pSheet, CRect rect, int nArea)
{
    ASSERT_VALID(pDC);
    if (!CanDrawImage()) {
        CUIXVisualManager::OnFillPropertySheetBackground(pDC, pSheet, rect, nArea);
        return;
    }
    // The blue style takes its caption's colours; the others their bars' light tones. The upper half runs from
    // the first to the second, the lower half back.
    const BOOL bBlue = m_Style == VS2007_Blue;
    const COLORREF c1 = bBlue ? m_clrAppCaptionActiveStart : g_uixGlobalData.colorBarHighlight;
    const COLORREF c2 = bBlue ? m_clrAppCaptionActiveFinish : g_uixGlobalData.colorBarLight;
    CUIXDrawManager(*pDC).FillSplitGradient(rect, c1, c2, c2, c1, TRUE, kPropertySheetSplitPercent);
}

HBRUSH CUIXVisualManager2007::GetListControlFillBrush(CUIXListCtrl* pListCtrl)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetListControlFillBrush(pListCtrl);
    return (HBRUSH)m_brControlFill.GetSafeHandle();
}

COLORREF CUIXVisualManager2007::GetListControlTextColor(CUIXListCtrl* pListCtrl)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::GetListControlTextColor(pListCtrl);
    return g_uixGlobalData.colorBarText;
}
