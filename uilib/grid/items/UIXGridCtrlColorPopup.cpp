// The grid's side of the colour popup that a colour cell opens.
#include "UIXGridColorItem.h"
#include "UIXGridCtrl.h"
#include "UIXGridRow.h"

// Both handlers act on the current cell and do nothing unless it is a colour cell: a pick goes
// through SetColor and is then reported as an item change, while closing clears the item's popup
// pointer.
void CUIXGridCtrl::UpdateColorItem(COLORREF color)
{
    CUIXGridColorItem* pItem = DYNAMIC_DOWNCAST(CUIXGridColorItem, currentItem);
    if (pItem == NULL)
        return;
    pItem->SetColor(color);
    CUIXGridRow* pRow = pItem->GetOwnerRow();
    OnItemChanged(pItem, pRow != NULL ? pRow->rowId : -1, pItem->GetColumnId());
}

void CUIXGridCtrl::OnCloseColorPopup()
{
    CUIXGridColorItem* pItem = DYNAMIC_DOWNCAST(CUIXGridColorItem, currentItem);
    if (pItem == NULL)
        return;
    pItem->popup = NULL;
    pItem->Redraw();
}
