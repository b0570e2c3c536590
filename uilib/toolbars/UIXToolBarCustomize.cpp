// The toolbar in customize mode: the class-wide switch and where a dropped button lands.
#include "UIXToolBar.h"

#include "UIXCustomizeButton.h"
#include "UIXGlobalUtils.h"
#include "UIXToolbarButton.h"

#include <algorithm>

namespace {

// The drop marker's width across the insertion line.
const int kMarkerSize = 6;

BOOL TakesPartInDrop(const CUIXToolbarButton* pButton, const CCustomizeButton* pCustomize)
{
    return pButton->Visible && !pButton->IsHidden && pButton != (const CUIXToolbarButton*)pCustomize;
}

} // namespace

void CUIXToolBar::OnCustomizeMode(BOOL /*bSet*/)
{
    HotIndex = -1;
    HighlightedIndex = -1;
    SelectedIndex = -1;
}

BOOL CUIXToolBar::SetCustomizeMode(BOOL bSet)
{
    if (CustomizeMode == bSet)
        return FALSE;
    // A bar may be created or destroyed while it is told: the pass starts over until the list stays the same.
    for (BOOL bChanged = TRUE; bChanged;) {
        const INT_PTR nCount = AllToolbars.GetCount();
        bChanged = FALSE;
        for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL && !bChanged;) {
            CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, AllToolbars.GetNext(pos));
            if (CUIXGlobalUtils::IsPermanentWindow(pToolBar))
                pToolBar->OnCustomizeMode(bSet);
            bChanged = AllToolbars.GetCount() != nCount;
        }
    }
    CustomizeMode = bSet;
    BOOL bFrameLaidOut = FALSE;
    for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, AllToolbars.GetNext(pos));
        if (!CUIXGlobalUtils::IsPermanentWindow(pToolBar))
            continue;
        if (!pToolBar->Locked)
            pToolBar->RecalcLayout();
        if ((pToolBar->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CFrameWnd* pFrame = pToolBar->GetDockSiteFrameWnd();
        if (!bFrameLaidOut && pFrame != NULL) {
            pFrame->RecalcLayout();
            bFrameLaidOut = TRUE;
        }
        pToolBar->RedrawWindow(NULL, NULL,
                               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    if (!bSet)
        SelectedToolBar = NULL;
    return TRUE;
}

int CUIXToolBar::FindDropIndex(CPoint point, CRect& rectDrag) const
{
    rectDrag.SetRectEmpty();
    point.y = std::max<LONG>(point.y, 0);
    CRect rectClient;
    GetClientRect(rectClient);
    if (Buttons.IsEmpty() || (Buttons.GetCount() == 1 && CustomizeButton != NULL)) {
        rectDrag = rectClient;
        return 0;
    }
    const BOOL bHorz = IsLayoutHorizontal();
    int iResult = -1;
    if (bHorz) {
        // The gap between rows: from the first button that starts a row below the one before it.
        int nGap = GetRowHeight();
        const CUIXToolbarButton* pPrev = NULL;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
            const CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (!TakesPartInDrop(pButton, CustomizeButton))
                continue;
            if (pPrev != NULL && pButton->Rect.top >= pPrev->Rect.bottom) {
                nGap = pButton->Rect.top - pPrev->Rect.bottom;
                break;
            }
            pPrev = pButton;
        }
        const int nRow = point.y / std::max(1, GetRowHeight() + nGap);
        int iRow = 0;
        int i = 0;
        pPrev = NULL;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL && iResult < 0; i++) {
            const CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (!TakesPartInDrop(pButton, CustomizeButton))
                continue;
            const CRect rect = pButton->Rect;
            if (pPrev != NULL && rect.top >= pPrev->Rect.bottom)
                iRow++;
            if (iRow > nRow) {
                // Past the wanted row: after its last button.
                rectDrag = pPrev->Rect;
                rectDrag.left = rectDrag.right;
                iResult = i;
            } else if (iRow == nRow) {
                if (point.x < rect.left) {
                    rectDrag = rect;
                    rectDrag.right = rect.left;
                    iResult = i;
                } else if (point.x <= rect.right) {
                    if (rect.right - point.x < point.x - rect.left) {
                        rectDrag = rect;
                        rectDrag.left = rect.right;
                        iResult = i + 1;
                    } else {
                        rectDrag = rect;
                        rectDrag.right = rect.left;
                        iResult = i;
                    }
                }
            }
            pPrev = pButton;
        }
        if (iResult < 0 && iRow == nRow && pPrev != NULL) {
            rectDrag = pPrev->Rect;
            rectDrag.left = rectDrag.right;
            iResult = (int)Buttons.GetCount();
        }
    } else {
        int i = 0;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL && iResult < 0; i++) {
            const CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (pButton == (const CUIXToolbarButton*)CustomizeButton)
                continue;
            const CRect rect = pButton->Rect;
            if (point.y < rect.top) {
                rectDrag = rect;
                rectDrag.bottom = rect.top;
                iResult = i;
            } else if (point.y <= rect.bottom) {
                rectDrag = rect;
                if (rect.bottom - point.y < point.y - rect.top) {
                    rectDrag.top = rect.bottom;
                    iResult = i + 1;
                } else {
                    rectDrag.bottom = rect.top;
                    iResult = i;
                }
            }
        }
    }
    if (iResult < 0)
        return -1;
    if (CustomizeButton != NULL && iResult == (int)Buttons.GetCount())
        iResult = std::max(0, iResult - 1);
    if (bHorz) {
        rectDrag.left = std::max(rectDrag.left - kMarkerSize / 2, rectClient.left);
        rectDrag.right = rectDrag.left + kMarkerSize;
        if (rectDrag.right > rectClient.right) {
            rectDrag.right = rectClient.right;
            rectDrag.left = rectDrag.right - kMarkerSize;
        }
    } else {
        rectDrag.top = std::max(rectDrag.top - kMarkerSize / 2, rectClient.top);
        rectDrag.bottom = rectDrag.top + kMarkerSize;
        if (rectDrag.bottom > rectClient.bottom) {
            rectDrag.bottom = rectClient.bottom;
            rectDrag.top = rectDrag.bottom - kMarkerSize;
        }
    }
    return iResult;
}
