/*
 * Drops down a list of actions of which the user picks a run from the first row to the highlighted
 * one, with a label row telling how many are chosen. The shared state is chosenCount: opening the
 * menu resets it, NotifyHighlightListItem sets it from the row under the highlight, and the label
 * text and row painting are both derived from it. Row sizes are measured when the menu first
 * opens, because that needs a window and its font. Clicking the label row closes the menu without
 * choosing anything.
 */
#include "UIXRibbonUndoButton.h"

#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonUndoLabel, CUIXRibbonButton)
IMPLEMENT_DYNCREATE(CUIXRibbonUndoButton, CUIXRibbonPaletteButton)

// ---- The label row ------------------------------------------------------------------------------------------

CUIXRibbonUndoLabel::CUIXRibbonUndoLabel() : CUIXRibbonUndoLabel(_T(""))
{
}

// NotifyHighlightListItem finds the label in the drop-down by this id of 0.
CUIXRibbonUndoLabel::CUIXRibbonUndoLabel(LPCTSTR lpszText) : CUIXRibbonButton(0, lpszText)
{
    SetMargin(CSize(0, 0));
}

CUIXRibbonUndoLabel::~CUIXRibbonUndoLabel() = default;

void CUIXRibbonUndoLabel::OnDraw(CDC* pDC)
{
    CRect rectText = rect;
    // The action rows use the same indent, so the label lines up with them.
    rectText.DeflateRect(kTextIndent, 0);
    DoDrawText(pDC, text, rectText, DT_SINGLELINE | DT_VCENTER);
}

// ---- The button ---------------------------------------------------------------------------------------------

CUIXRibbonUndoButton::CUIXRibbonUndoButton()
{
    CommonInit();
}

CUIXRibbonUndoButton::CUIXRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex)
    : CUIXRibbonPaletteButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, CSize(0, 0), 0)
{
    CommonInit();
}

CUIXRibbonUndoButton::~CUIXRibbonUndoButton() = default;

void CUIXRibbonUndoButton::CommonInit()
{
    // The texts must be loaded before the label row is made at the end, since it starts out with
    // cancelText.
    cancelText = LoadLibraryString(IDS_UIX_UNDO_CANCEL);
    oneActionText = LoadLibraryString(IDS_UIX_UNDO_ONE_ACTION);
    actionsFormat = LoadLibraryString(IDS_UIX_UNDO_ACTIONS);
    buttonLook = TRUE;
    menuColumns = 1;
    chosenCount = -1;
    // A zero size means "not measured yet" to OnShowPopupMenu.
    rowSize = CSize(0, 0);
    AddSubItem(new CUIXRibbonUndoLabel(cancelText), -1, FALSE);
}

CString CUIXRibbonUndoButton::GetLabelText() const
{
    // Both -1 (nothing highlighted since the menu opened) and 0 give the cancel text; 1 has its
    // own wording, and 3 is put into the format.
    if (chosenCount <= 0)
        return cancelText;
    if (chosenCount == 1)
        return oneActionText;
    CString str;
    str.Format(actionsFormat, chosenCount);
    return str;
}

void CUIXRibbonUndoButton::CalcRowSize()
{
    // Without a window there is no font to measure with; rowSize then stays as it was, and if that
    // is zero the next opening tries again.
    CWnd* pHost = hostWnd != NULL ? hostWnd : GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL)
        return;
    CClientDC dc(pHost);
    // A new DC holds the system font, so the host's font is selected for measuring and the old one
    // put back before the DC goes.
    CFont* pOldFont = dc.SelectObject(pHost->GetFont());
    CSize size(0, 0);
    for (int i = 0; i < actionLabels.GetSize(); i++) {
        const CSize sizeText = dc.GetTextExtent(actionLabels[i]);
        size.cx = std::max(size.cx, sizeText.cx);
        size.cy = std::max(size.cy, sizeText.cy);
    }
    // The label row shares the width: every label text fits, the format measured as it stands.
    for (const CString* pText : {&cancelText, &oneActionText, &actionsFormat})
        size.cx = std::max(size.cx, dc.GetTextExtent(*pText).cx);
    dc.SelectObject(pOldFont);
    // The height comes from the action labels alone; the label texts only widen the row.
    size.cx += kRowExtraWidth;
    rowSize = size;
}

void CUIXRibbonUndoButton::OnShowPopupMenu()
{
    CUIXBaseRibbonElement::OnShowPopupMenu();
    smallIcons = FALSE;
    // A size once measured is kept, so new action labels are measured here only if rowSize has
    // been set back to zero.
    if (rowSize == CSize(0, 0))
        CalcRowSize();
    // The reset precedes the base call that opens the menu, so no row starts out highlighted.
    chosenCount = -1;
    CUIXRibbonPaletteButton::OnShowPopupMenu();
}

void CUIXRibbonUndoButton::CopyFrom(const CUIXBaseRibbonElement& s)
{
    CUIXRibbonPaletteButton::CopyFrom(s);
    const CUIXRibbonUndoButton* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonUndoButton, (CObject*)&s);
    // A source of another class supplies only the base part. The label texts need no copying, as
    // each constructor loads them.
    if (pSrc == NULL)
        return;
    chosenCount = pSrc->chosenCount;
    actionLabels.Copy(pSrc->actionLabels);
    itemCount = pSrc->itemCount;
    rowSize = pSrc->rowSize;
}

LRESULT CUIXRibbonUndoButton::NotifyHighlightListItem(int nIndex)
{
    if (popupMenu != NULL) {
        const int nOldCount = chosenCount;
        // The index counts from 0: highlighting row 2 chooses rows 0 to 2, which is 3 actions. An
        // index of -1 gives 0 and so the cancel text.
        chosenCount = nIndex + 1;
        CUIXRibbonPanelMenu* pPanelMenu = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, popupMenu);
        CUIXRibbonPanel* pPanel = pPanelMenu != NULL ? pPanelMenu->bar.panel : NULL;
        if (pPanel != NULL) {
            if (CUIXBaseRibbonElement* pLabel = pPanel->FindByID(0, TRUE)) {
                pLabel->SetText(GetLabelText());
                pLabel->Redraw();
            }
            RedrawChangedRows(*pPanel, nOldCount);
        }
        RedrawIcons();
    }
    return CUIXRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}

// The changed rows run from the smaller count up to, but not including, the larger. Going from 2
// to 5, or back from 5 to 2, redraws rows 2, 3 and 4; going from -1 to 3 starts at 0 and redraws
// rows 0 to 2.
void CUIXRibbonUndoButton::RedrawChangedRows(CUIXRibbonPanel& panel, int nOldCount)
{
    // The drop-down shows copies of the rows: those between the old and the new last highlighted row change
    // (the mouse may have skipped several).
    const int nFirst = std::max(0, std::min(nOldCount, chosenCount));
    const int nEnd = std::max(nOldCount, chosenCount);
    for (int i = 0; i < panel.GetCount() && nFirst < nEnd; i++) {
        // Elements that are not palette icons, such as the label row, give NULL here and are
        // skipped.
        CUIXRibbonPaletteIcon* pRow = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, panel.GetElement(i));
        if (pRow != NULL && pRow->itemIndex >= nFirst && pRow->itemIndex < nEnd)
            panel.RedrawElement(pRow);
    }
}

void CUIXRibbonUndoButton::OnClick(CPoint point)
{
    // A click on the button itself picks no row, so a count left from the list is cleared before
    // the base handles the click.
    chosenCount = -1;
    CUIXRibbonPaletteButton::OnClick(point);
}

BOOL CUIXRibbonUndoButton::OnClickPaletteSubItem(CUIXRibbonButton* pButton, CUIXRibbonPanelMenuBar* /*pMenuBar*/)
{
    // FALSE tells the caller that the click on any other sub-item was not handled here.
    if (DYNAMIC_DOWNCAST(CUIXRibbonUndoLabel, pButton) == NULL)
        return FALSE;
    ClosePopupMenu();
    return TRUE;
}

void CUIXRibbonUndoButton::OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CUIXRibbonPaletteIcon* pIcon,
                                             COLORREF clrText)
{
    // The throw comes before the icon's flags are touched, so they never stay altered.
    if (nIconIndex < 0 || nIconIndex >= actionLabels.GetSize())
        AfxThrowInvalidArgException();
    if (pIcon == NULL)
        return;
    // The icon's own flags are borrowed for painting, because the fill and the border are drawn
    // from them. They are put back at the end, so the icon's real state does not change.
    const BOOL bWasChecked = pIcon->checked;
    const BOOL bWasHighlighted = pIcon->highlighted;
    pIcon->checked = FALSE;
    // With a count of 3, rows 0, 1 and 2 are painted highlighted; with -1 or 0 none is.
    pIcon->highlighted = nIconIndex < chosenCount;
    pIcon->OnFillBackground(pDC);
    CRect rectText = rectIcon;
    rectText.DeflateRect(CUIXRibbonUndoLabel::kTextIndent, 0);
    // A colour of -1 means the DC's current text colour is used, and then there is nothing to
    // restore.
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    pDC->DrawText(actionLabels[nIconIndex], rectText, DT_SINGLELINE | DT_VCENTER);
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
    // The border has to be drawn before the flags are restored, or it would not match the
    // background.
    pIcon->OnDrawBorder(pDC);
    pIcon->checked = bWasChecked;
    pIcon->highlighted = bWasHighlighted;
}
