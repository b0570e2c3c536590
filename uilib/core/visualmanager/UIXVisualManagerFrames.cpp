// UIXVisualManagerFrames.cpp - the base look of frames and dialogs that reads no frame: the non-client hooks the
// base leaves to the system, dialog and backstage backgrounds, the dialog size grip, the navigation caption and
// the ribbon's caption font and label colour. The frames' window region lives in
// uilib/frames/UIXVisualManagerFrames.cpp.
#include "UIXVisualManager.h"

#include "UIXVisualManagerShared.h"

BOOL CUIXVisualManager::IsOwnerDrawCaption()
{
    return FALSE;
}

void CUIXVisualManager::OnActivateApp(CWnd* /*pWnd*/, BOOL /*bActive*/)
{
}

BOOL CUIXVisualManager::OnNcPaint(CWnd* /*pWnd*/, const CObList& /*lstSysButtons*/, CRect /*rectRedraw*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnNcActivate(CWnd* /*pWnd*/, BOOL /*bActive*/)
{
    return FALSE;
}

CSize CUIXVisualManager::GetNcBtnSize(BOOL /*bSmall*/) const
{
    return CSize(0, 0);
}

BOOL CUIXVisualManager::OnUpdateNcButtons(CWnd* /*pWnd*/, const CObList& /*lstSysButtons*/, CRect /*rectCaption*/)
{
    return FALSE;
}

BOOL CUIXVisualManager::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect)
{
    ASSERT_VALID(pDC);
    pDC->FillRect(rect, GetDialogBackgroundBrush(pDlg));
    return TRUE;
}

CBrush* CUIXVisualManager::GetDialogBackgroundBrush(CWnd* /*pDlg*/)
{
    return &g_uixGlobalData.brushBarFace;
}

void CUIXVisualManager::OnDrawDialogSizeBox(CDC* pDC, CWnd* /*pDlg*/, CRect rectSizeBox)
{
    OnDrawStatusBarSizeBox(pDC, NULL, rectSizeBox);
}

void CUIXVisualManager::OnFillBackstageBackground(CDC* pDC, CWnd* /*pWnd*/, CRect rect)
{
    ASSERT_VALID(pDC);
    if (uixvm::IsHighContrast())
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
    else if (IsWhiteBackstageBackground())
        ::FillRect(pDC->GetSafeHdc(), rect, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    else
        pDC->FillRect(rect, &g_uixGlobalData.brushBarFace);
}

void CUIXVisualManager::OnDrawNavigationCaption(CDC* pDC, CWnd* pWnd, CRect rect)
{
    ASSERT_VALID(pDC);
    COLORREF clrLine = g_uixGlobalData.colorBarDarkShadow;
    CBrush* pBrush = GetNavigationBrush(pWnd, &clrLine);
    if (pBrush != NULL)
        pDC->FillRect(rect, pBrush);
    uixvm::DrawSolidLine(pDC, rect.TopLeft(), CPoint(rect.right, rect.top), clrLine);
}

CBrush* CUIXVisualManager::GetNavigationBrush(CWnd* /*pWnd*/, COLORREF* pclrLine)
{
    if (pclrLine != NULL)
        *pclrLine = g_uixGlobalData.colorBarDarkShadow;
    return &barShadowBrush;
}

CFont* CUIXVisualManager::GetRibbonFont()
{
    return &g_uixGlobalData.fontBold;
}

COLORREF CUIXVisualManager::GetRibbonLabelTextColor(BOOL /*bHighlighted*/, BOOL /*bDisabled*/)
{
    return g_uixGlobalData.colorWindowText;
}

BOOL CUIXVisualManager::IsRibbon2010Look()
{
    return FALSE;
}

BOOL CUIXVisualManager::ReservedOption313()
{
    return FALSE;
}
