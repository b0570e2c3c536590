// The popup menu bar in customize mode (buttons dropped between its items, the item context menu's text and
// image commands) and the item texts and tips it takes from elsewhere.
#include "UIXPopupMenuBar.h"

#include "UIXCommandManager.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXToolTipFactory.h"
#include "UIXToolbarMenuButton.h"
#include "uilib_res.h"

#include <afxole.h>

#include <algorithm>

namespace {

// The drop marker's height across the column, centred on the insertion line.
const int kMarkerSize = 6;
// The kind of menu tips in the tooltip factory.
const UINT kMenuToolTipKind = 0x0002;

} // namespace

// Walks the items from the top and stops at the first whose bottom edge is not above the point.
// The result is an insertion position from 0 to the item count, and rectDrag gets the marker for
// it. For item 2 spanning 40 to 60, y = 45 gives 2 with the marker from 37 to 43, y = 55 gives 3
// with it from 57 to 63, and the exact middle, 50, still gives 2.
int CUIXPopupMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const
{
    CRect rectClient;
    GetClientRect(rectClient);
    const int nCount = GetCount();
    if (nCount == 0) {
        rectDrag = rectClient;
        rectDrag.bottom = rectDrag.top + kMarkerSize;
        return 0;
    }
    // A point above the client area counts as its top edge, so items lying wholly above that edge
    // are never picked.
    const int y = std::max<int>(point.y, 0);
    for (int i = 0; i < nCount; i++) {
        const CRect rect = GetButton(i)->Rect;
        if (y > rect.bottom)
            continue;
        // Above the item: before it; on it: beside the nearer edge.
        const BOOL bAfter = y >= rect.top && rect.bottom - y < y - rect.top;
        const int yLine = bAfter ? rect.bottom : rect.top;
        rectDrag.SetRect(rect.left, yLine - kMarkerSize / 2, rect.right, yLine + kMarkerSize / 2);
        return bAfter ? i + 1 : i;
    }
    // Below the last item the drop appends. The marker sits wholly inside the bottom edge instead
    // of being centred on it, where half would be cut off.
    rectDrag.SetRect(rectClient.left, rectClient.bottom - kMarkerSize, rectClient.right, rectClient.bottom);
    return nCount;
}

void CUIXPopupMenuBar::DrawDragMarker(CDC* pDC)
{
    DrawDragMarkerLines(pDC, FALSE);
}

CUIXToolbarButton* CUIXPopupMenuBar::CreateDroppedButton(COleDataObject* pDataObject)
{
    // The button from the base class is owned here: it is either returned as it is or replaced by
    // a menu item and deleted.
    CUIXToolbarButton* pButton = CUIXToolBar::CreateDroppedButton(pDataObject);
    if (pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)))
        return pButton;
    const int iImage = pButton->Locked ? -1 : pButton->GetImageIndex();
    auto* pItem = new CUIXToolbarMenuButton(pButton->CommandId, NULL, iImage, pButton->Text, pButton->IsUserImage);
    pItem->ShowText = TRUE;
    pItem->ShowImage = !pButton->Locked;
    // The export needs the source button, so the delete comes after it. The text is tested only
    // now because the export gets the item by reference and may still change its text.
    const BOOL bExported = pButton->ExportToMenuButton(*pItem);
    delete pButton;
    if (!bExported || pItem->Text.IsEmpty()) {
        delete pItem;
        return NULL;
    }
    return pItem;
}

DROPEFFECT CUIXPopupMenuBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // The button whose popup this is, moved onto its own menu, would end up inside itself.
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    // With Ctrl held the drag copies, so the original button stays on its bar and the drop need
    // not be refused.
    if (pPopup != NULL && pPopup->ParentButton != NULL && !(dwKeyState & MK_CONTROL)) {
        CUIXToolBar* pSource = DYNAMIC_DOWNCAST(CUIXToolBar, pPopup->ParentButton->ParentWnd);
        if (pSource != NULL && pSource->DragButton == (CUIXToolbarButton*)pPopup->ParentButton)
            return DROPEFFECT_NONE;
    }
    return CUIXToolBar::OnDragOver(pDataObject, dwKeyState, point);
}

BOOL CUIXPopupMenuBar::EnableCustomizeMenuItems(CUIXToolbarButton* pButton, CMenu* pPopup)
{
    const BOOL bShow = CUIXToolBar::EnableCustomizeMenuItems(pButton, pPopup);
    if (!CustomizeMode)
        return bShow;
    pPopup->EnableMenuItem(ID_UIX_TOOLBAR_IMAGE, MF_BYCOMMAND | MF_GRAYED);
    pPopup->EnableMenuItem(ID_UIX_TOOLBAR_TEXT, MF_BYCOMMAND | MF_ENABLED);
    pPopup->EnableMenuItem(ID_UIX_TOOLBAR_IMAGE_AND_TEXT, MF_BYCOMMAND | MF_ENABLED);
    // The choice is looked up by command, not by item, so items sharing a command show the same
    // check mark.
    const BOOL bTextOnly =
        CUIXCommandManager::GetInstance()->NoMenuImageCommands.Find(pButton->CommandId) != NULL;
    pPopup->CheckMenuItem(ID_UIX_TOOLBAR_TEXT, MF_BYCOMMAND | (bTextOnly ? MF_CHECKED : MF_UNCHECKED));
    pPopup->CheckMenuItem(ID_UIX_TOOLBAR_IMAGE_AND_TEXT, MF_BYCOMMAND | (bTextOnly ? MF_UNCHECKED : MF_CHECKED));
    return bShow;
}

void CUIXPopupMenuBar::OnShowTextOnly()
{
    CUIXToolbarButton* pItem = GetButton(SelectedIndex);
    if (pItem == NULL)
        return;
    // The setting goes to the command manager under the command's ID; the item is not changed, so
    // the layout must be redone to show the effect.
    CUIXCommandManager::GetInstance()->EnableMenuItemImage(pItem->CommandId, FALSE);
    RecalcLayout();
}

void CUIXPopupMenuBar::OnShowImageAndText()
{
    CUIXToolbarButton* pItem = GetButton(SelectedIndex);
    if (pItem == NULL)
        return;
    // SendMessage returns only after the command has been handled, so the layout below already
    // sees its outcome.
    if (pItem->GetImageIndex() < 0) {
        // Nothing to show: the user draws or picks an image first.
        SendMessage(WM_COMMAND, ID_UIX_TOOLBAR_APPEARANCE);
    } else {
        // Only a user image passes its index; -1 stands for an item without one.
        CUIXCommandManager::GetInstance()->EnableMenuItemImage(pItem->CommandId, TRUE,
                                                               pItem->IsUserImage ? pItem->UserImageIndex : -1);
    }
    RecalcLayout();
}

void CUIXPopupMenuBar::GetButtonInvalidateRect(const CUIXToolbarButton* pButton, CRect& rect,
                                               BOOL /*bIncludeWrapGap*/) const
{
    rect = pButton->Rect;
}

BOOL CUIXPopupMenuBar::SetButtonTextFromResource(CUIXToolbarButton* pButton)
{
    CUIXPopupMenu* pPopup = GetParentPopupMenu();
    CUIXToolBar* pParentBar = pPopup != NULL ? pPopup->GetParentToolBar() : NULL;
    // The first bar to answer TRUE ends the search; a popup without a parent toolbar goes straight
    // to the base class.
    if (pParentBar != NULL && pParentBar->SetButtonTextFromResource(pButton))
        return TRUE;
    return CUIXToolBar::SetButtonTextFromResource(pButton);
}

// Returns -1 off the items, the command ID when the item supplies no tip, and the item's index
// when it does. pTI may be NULL, and then only the result counts.
INT_PTR CUIXPopupMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int iIndex = const_cast<CUIXPopupMenuBar*>(this)->HitTest(point);
    CUIXToolbarButton* pItem = GetButton(iIndex);
    if (pItem == NULL)
        return -1;
    if (pTI != NULL) {
        pTI->uId = pItem->CommandId;
        pTI->hwnd = m_hWnd;
        pTI->rect = pItem->Rect;
    }
    if (!pItem->OnToolHitTest(this, pTI))
        return pItem->CommandId;
    // LPSTR_TEXTCALLBACK is a marker value, not a pointer to text, so it must be neither copied
    // nor freed.
    if (pTI != NULL && pTI->lpszText != NULL && pTI->lpszText != LPSTR_TEXTCALLBACK) {
        // The label is copied before its buffer is freed, since the final tip is built from it.
        const CString strLabel = pTI->lpszText;
        free(pTI->lpszText);
        pTI->lpszText = NULL;
        CString strDescription;
        // Without a parent frame the description stays empty and the tip is built from the label.
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(const_cast<CUIXPopupMenuBar*>(this))))
            pFrame->GetMessageString(pItem->CommandId, strDescription);
        CUIXToolTipFactory::SetToolTipText(pTI, ToolTip, kMenuToolTipKind, strLabel, strDescription);
    }
    return iIndex;
}
