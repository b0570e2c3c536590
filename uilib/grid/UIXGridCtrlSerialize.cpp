// What the grid's range serializer reads through the grid: rows and items from its blocks.
#include "UIXGridCtrl.h"

#include "UIXGridItem.h"
#include "UIXGridRow.h"

namespace {

// The next object of the archive when it is of the class; anything else read is deleted.
CObject* ReadObjectOf(CArchive& ar, CRuntimeClass* pClass)
{
    CObject* pObject = NULL;
    ar >> pObject;
    if (pObject != NULL && !pObject->IsKindOf(pClass)) {
        delete pObject;
        pObject = NULL;
    }
    return pObject;
}

} // namespace

CUIXGridRow* CUIXGridCtrl::ReadRowObject(CArchive& ar, int nRowId)
{
    CUIXGridRow* pRow = (CUIXGridRow*)ReadObjectOf(ar, RUNTIME_CLASS(CUIXGridRow));
    if (pRow != NULL)
        pRow->rowId = nRowId;
    return pRow;
}

CUIXGridItem* CUIXGridCtrl::ReadItemObject(CArchive& ar, int nRowId, int nColumn)
{
    CUIXGridItem* pItem = (CUIXGridItem*)ReadObjectOf(ar, RUNTIME_CLASS(CUIXGridItem));
    if (pItem != NULL && !pItem->OnCreateItem(nRowId, nColumn)) {
        delete pItem;
        pItem = NULL;
    }
    return pItem;
}

BOOL CUIXGridCtrl::ReplaceItemFromArchive(CArchive& ar, CUIXGridRow* pRow, int nColumn, BOOL bTestOnly)
{
    CUIXGridItem* pItem = ReadItemObject(ar, pRow->GetRowId(), nColumn);
    if (pItem == NULL)
        return FALSE;
    BOOL bAccepted = pRow->CanReplaceItem(nColumn, pItem);
    if (bTestOnly || !bAccepted) {
        delete pItem;
        return bAccepted;
    }
    // The new cell takes the old one's place until the next layout: it paints and hit-tests at once.
    CUIXGridItem* pOld = pRow->ItemAt(nColumn);
    const CRect rectOldCell = pOld != NULL ? pOld->cellRect : CRect();
    const CRect rectOldButton = pOld != NULL ? pOld->buttonRect : CRect();
    if (!pRow->ReplaceItem(nColumn, pItem, FALSE)) {
        delete pItem;
        return FALSE;
    }
    pItem->cellRect = rectOldCell;
    pItem->buttonRect = rectOldButton;
    pItem->NotifyValueChanged();
    // A cell out of sight needs no repaint (a paste of many rows replaces mostly such cells).
    CRect rectClient, rectShown;
    if (GetSafeHwnd() != NULL) {
        GetClientRect(rectClient);
        if (rectShown.IntersectRect(pItem->GetRect(), rectClient))
            InvalidateRect(rectShown, TRUE);
    }
    return TRUE;
}

BOOL CUIXGridCtrl::AppendItemFromArchive(CArchive& ar, CUIXGridRow* pRow, int nColumn, BOOL /*bTestOnly*/)
{
    CUIXGridItem* pItem = (CUIXGridItem*)ReadObjectOf(ar, RUNTIME_CLASS(CUIXGridItem));
    if (pItem == NULL)
        return FALSE;
    if (nColumn != pRow->GetItemCount()) {
        delete pItem;
        return FALSE;
    }
    pRow->AddItem(pItem);
    return TRUE;
}

int CUIXGridCtrl::GetListRowCount(BOOL /*bFilteredOnly*/) const
{
    if (virtualMode)
        return virtualRowCount;
    return (int)GetDisplayedList().GetCount();
}
