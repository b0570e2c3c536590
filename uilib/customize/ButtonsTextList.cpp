#include "ButtonsTextList.h"

#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxole.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(CButtonsTextList, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The room around a menu image in a row.
const int kImageMargin = 6;

} // namespace

CButtonsTextList::CButtonsTextList() : imageColumnWidth(0), itemHeight(0) {}

void CButtonsTextList::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    const CSize sizeImage = CUIXToolBar::GetMenuImageSize();
    imageColumnWidth = sizeImage.cx + kImageMargin;
    itemHeight = std::max<int>(sizeImage.cy + kImageMargin, g_uixGlobalData.textHeight);
    // Every row has the same height: a list of fixed rows asked it before it was ours.
    if ((GetStyle() & LBS_OWNERDRAWVARIABLE) == 0)
        SetItemHeight(0, (UINT)itemHeight);
}

void CButtonsTextList::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if ((int)lpMeasureItemStruct->itemHeight < itemHeight)
        lpMeasureItemStruct->itemHeight = (UINT)itemHeight;
}

void CButtonsTextList::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int iItem = (int)lpDrawItemStruct->itemID;
    if (iItem < 0)
        return;
    CUIXToolbarButton* pButton = (CUIXToolbarButton*)lpDrawItemStruct->itemData;
    if (pButton == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rect(lpDrawItemStruct->rcItem);
    // The row shows the list's text, which may be the command's menu path instead of its own text.
    const CString strOwnText = pButton->Text;
    GetText(iItem, pButton->Text);
    CUIXVisualManager::GetInstance()->OnFillCommandsListItem(pDC, rect, FALSE);
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) && (lpDrawItemStruct->itemState & ODS_FOCUS);
    pButton->OnDrawOnCustomizeList(pDC, rect, bSelected);
    pButton->Text = strOwnText;
}

BOOL CButtonsTextList::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager::GetInstance()->OnFillCommandsListItem(pDC, rectClient, FALSE);
    return TRUE;
}

void CButtonsTextList::OnLButtonDown(UINT nFlags, CPoint point)
{
    CListBox::OnLButtonDown(nFlags, point);
    const int iSel = GetCurSel();
    CRect rectItem;
    if (iSel < 0 || GetItemRect(iSel, rectItem) == LB_ERR || !rectItem.PtInRect(point))
        return;
    CUIXToolbarButton* pButton = (CUIXToolbarButton*)GetItemDataPtr(iSel);
    if (pButton == NULL || pButton == (void*)-1)
        return;
    // The list box holds the mouse until the button comes up; the drag loop needs it.
    SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));

    COleDataSource* pSource = new COleDataSource;
    pButton->FromCollection = TRUE;
    const BOOL bPrepared = pButton->PrepareDrag(*pSource);
    pButton->FromCollection = FALSE;
    if (bPrepared) {
        CUIXToolBar::DropSource.LoadCursors();
        if (CUIXToolBar::DropSource.CursorRemove != NULL)
            ::SetCursor(CUIXToolBar::DropSource.CursorRemove);
        ClientToScreen(rectItem);
        pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &rectItem, &CUIXToolBar::DropSource);
    }
    pSource->InternalRelease();
}
