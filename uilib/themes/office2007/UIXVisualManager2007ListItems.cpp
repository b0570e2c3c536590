// The 2007 look of list-box and combo-list items, the text of caption-bar buttons and the dialog's size grip.
#include "UIXCaptionBar.h"
#include "UIXDialog.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXVisualManager2007.h"

namespace {

// Images of the small button face as a list item: idle, selected and hot, selected.
const int kListItemIdle = 0, kListItemSelectedHot = 1, kListItemSelected = 2;
// The highlighted entry of the ribbon edit button's state colours.
const int kEditButtonHighlighted = 1;

} // namespace

// Shared by list boxes and combo lists, which differ only in the nMinHeight they pass. The caller
// must already have checked that m_ctrlRibbonBtn[0] is valid, since it is drawn here without a
// test.
COLORREF CUIXVisualManager2007::FillListItemFace(CDC* pDC, CRect rect, BOOL bIsHighlighted, BOOL bIsSelected,
                                                 int nMinHeight)
{
    // One pixel comes off the top and the bottom before the height test, so a 20-pixel item is
    // compared as 18.
    rect.DeflateRect(0, 1);
    CUIXControlRenderer& face = m_ctrlRibbonBtn[0];
    if (rect.Height() < nMinHeight) {
        // Too low for the face's corners: a flat fill and frame in the face's colours.
        const COLORREF clrStart = m_clrRibbonComboBtnStart[kEditButtonHighlighted];
        CUIXDrawManager dm(*pDC);
        if (bIsSelected)
            dm.FillAndFrameRect(rect, clrStart, m_clrComboBtnBorderPressed);
        else
            dm.FillAndFrameRect(rect, m_clrRibbonComboBtnFinish[kEditButtonHighlighted], clrStart);
    } else {
        // The highlight counts only for a selected item: an unselected one gets image 0 whether
        // hot or not.
        const int nImage = !bIsSelected ? kListItemIdle : bIsHighlighted ? kListItemSelectedHot : kListItemSelected;
        face.Draw(pDC, rect, nImage);
    }
    return m_clrToolBarBtnTextHighlighted;
}

COLORREF CUIXVisualManager2007::OnFillListBoxItem(CDC* pDC, CUIXListBox* pListBox, int nItem, CRect rect,
                                                  BOOL bIsHighlihted, BOOL bIsSelected)
{
    if (!CanDrawImage() || !m_ctrlRibbonBtn[0].IsValid())
        return CUIXVisualManagerXP::OnFillListBoxItem(pDC, pListBox, nItem, rect, bIsHighlihted, bIsSelected);
    // The list box needs room only for the two corner heights: with corners of 3 and 3, an item
    // still 6 pixels high after the inset gets the image.
    const CRect& corners = m_ctrlRibbonBtn[0].GetParams().m_rectCorners;
    return FillListItemFace(pDC, rect, bIsHighlihted, bIsSelected, corners.top + corners.bottom);
}

COLORREF CUIXVisualManager2007::OnFillComboBoxItem(CDC* pDC, CUIXComboBox* pComboBox, int nItem, CRect rect,
                                                   BOOL bIsHighlihted, BOOL bIsSelected)
{
    if (!CanDrawImage() || !m_ctrlRibbonBtn[0].IsValid())
        return CUIXVisualManagerXP::OnFillComboBoxItem(pDC, pComboBox, nItem, rect, bIsHighlihted, bIsSelected);
    if (!bIsHighlihted && !bIsSelected) {
        pDC->FillRect(rect, &g_uixGlobalData.brushWindow);
        return g_uixGlobalData.colorWindowText;
    }
    // The combo list asks for the full image height, so it turns to the flat fill sooner: with a
    // 22-pixel image, an inset height of 18 is painted flat.
    return FillListItemFace(pDC, rect, bIsHighlihted, bIsSelected, m_ctrlRibbonBtn[0].GetParams().m_rectImage.Height());
}

COLORREF CUIXVisualManager2007::OnFillCaptionBarButton(CDC* pDC, CUIXCaptionBar* pBar, CRect rect, BOOL bIsPressed,
                                                       BOOL bIsHighlighted, BOOL bIsDisabled)
{
    // The XP look paints the face in both modes; below, only the returned text colour may change.
    COLORREF clrText =
        CUIXVisualManagerXP::OnFillCaptionBarButton(pDC, pBar, rect, bIsPressed, bIsHighlighted, bIsDisabled);
    if (CanDrawImage() && pBar != NULL && pBar->IsMessageBarMode() && !bIsHighlighted) {
        // The empty test keeps an empty rectangle from matching an equally empty close button
        // rectangle.
        const BOOL bSystemButton = !rect.IsRectEmpty() && rect == pBar->GetCloseButtonRect();
        clrText = bSystemButton ? m_clrMenuBarBtnText : m_clrMenuText;
    }
    return clrText;
}

void CUIXVisualManager2007::OnDrawDialogSizeBox(CDC* pDC, CWnd* pDlg, CRect rectSizeBox)
{
    // The cast gives NULL for a window of another class, which then takes the 2003 size box.
    CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, pDlg);
    // This call is virtual and reaches the styled size box, while the qualified call below forces
    // the 2003 drawing.
    if (CanDrawImage() && pDialog != NULL && pDialog->IsVisualManagerLook())
        OnDrawStatusBarSizeBox(pDC, NULL, rectSizeBox);
    else
        CUIXVisualManager2003::OnDrawStatusBarSizeBox(pDC, NULL, rectSizeBox);
}
