/*
 * Supplies an empty container for a Gantt item store, plus the logic that works on top of whatever
 * container a derived class provides: search, removal, change messages and archiving. The queries
 * answer as an empty store would and the editing calls do nothing, while the shared routines reach
 * the data only through those virtual calls. Removal goes through RemoveItems, which sends one
 * message before the items leave and one after, and deletes them last. Loading reads into local
 * vectors first and then replaces the contents, so it also passes through the removal path.
 */
#include "UIXGanttItemStorageBase.h"
#include "UIXGanttItem.h"
#include "UIXPlannerArchive.h"
#include "UIXRegisteredMessages.h"

#include <vector>

// MFC writes the schema number 1 with the class; after a change of it, archives that carry the old
// number are refused when the object is read.
IMPLEMENT_SERIAL(CUIXGanttItemStorageBase, CObject, 1)

CUIXGanttItemStorageBase::CUIXGanttItemStorageBase() : m_pWndNotify(NULL)
{
}

// Frees nothing. The derived part is already gone here, so RemoveAllItems would see the base count
// of 0; a derived store that owns items must release them in its own destructor.
CUIXGanttItemStorageBase::~CUIXGanttItemStorageBase()
{
}

POSITION CUIXGanttItemStorageBase::GetFirstItemPosition() const
{
    return NULL;
}

POSITION CUIXGanttItemStorageBase::FindItemPosition(const CUIXGanttItem* /*pItem*/) const
{
    return NULL;
}

// An override has to advance pos and set it to NULL after the last item, because the loop in
// FindItemByData ends on nothing else.
CUIXGanttItem* CUIXGanttItemStorageBase::GetNextItem(POSITION& /*pos*/) const
{
    return NULL;
}

CUIXGanttItem* CUIXGanttItemStorageBase::GetPrevItem(POSITION& /*pos*/) const
{
    return NULL;
}

BOOL CUIXGanttItemStorageBase::Contains(const CUIXGanttItem* /*pItem*/) const
{
    return FALSE;
}

// -1 stands for an item that is not in the store. Serialize would write it for a connection end,
// and loading then drops that connection.
int CUIXGanttItemStorageBase::GetItemIndex(const CUIXGanttItem* /*pItem*/) const
{
    return -1;
}

CUIXGanttItem* CUIXGanttItemStorageBase::GetItem(int /*nIndex*/) const
{
    return NULL;
}

int CUIXGanttItemStorageBase::GetItemCount() const
{
    return 0;
}

void CUIXGanttItemStorageBase::GetItemLinksFrom(const CUIXGanttItem* /*pItem*/,
                                                XUIXGanttConnectionArray& arConnections) const
{
    // Clearing the array matters when a caller reuses it: connections from an earlier query must
    // not survive as the answer.
    arConnections.RemoveAll();
}

void CUIXGanttItemStorageBase::GetItemLinksTo(const CUIXGanttItem* /*pItem*/,
                                              XUIXGanttConnectionArray& arConnections) const
{
    arConnections.RemoveAll();
}

void CUIXGanttItemStorageBase::GetConnections(XUIXGanttConnectionArray& arConnections) const
{
    arConnections.RemoveAll();
}

// RemoveItems adds up these results to decide whether the remaining items need a change message,
// so an override must return the true number.
int CUIXGanttItemStorageBase::RemoveItemConnections(CUIXGanttItem* /*pItem*/)
{
    return 0;
}

CUIXGanttConnection* CUIXGanttItemStorageBase::AddConnection(CUIXGanttItem* /*pSource*/, CUIXGanttItem* /*pDest*/,
                                                             DWORD /*dwType*/)
{
    return NULL;
}

CUIXGanttConnection* CUIXGanttItemStorageBase::FindConnection(const CUIXGanttItem* /*pSource*/,
                                                              const CUIXGanttItem* /*pDest*/) const
{
    return NULL;
}

BOOL CUIXGanttItemStorageBase::RemoveConnection(CUIXGanttItem* /*pSource*/, CUIXGanttItem* /*pDest*/)
{
    return FALSE;
}

CUIXGanttItem* CUIXGanttItemStorageBase::FindItemByData(DWORD dwData) const
{
    POSITION pos = GetFirstItemPosition();
    while (pos != NULL) {
        CUIXGanttItem* pItem = GetNextItem(pos);
        if (pItem != NULL && pItem->GetData() == dwData)
            return pItem;
    }
    return NULL;
}

void CUIXGanttItemStorageBase::NotifyItemChanged(CUIXGanttItem* pItem, DWORD dwHint)
{
    NotifyItem(UIX_GANTT_STORAGE_UPDATE_INFO::ActionChanged, pItem, GetItemIndex(pItem), dwHint);
}

void CUIXGanttItemStorageBase::NotifyAllItemsChanged(DWORD dwHint)
{
    // An empty store sends nothing, as the range would otherwise run from 0 to -1.
    const int nCount = GetItemCount();
    if (nCount > 0)
        NotifyRange(UIX_GANTT_STORAGE_UPDATE_INFO::ActionChanged, 0, nCount - 1, dwHint);
}

void CUIXGanttItemStorageBase::AddItem(CUIXGanttItem* /*pItem*/)
{
}

void CUIXGanttItemStorageBase::InsertItem(int /*nIndex*/, CUIXGanttItem* /*pItem*/)
{
}

void CUIXGanttItemStorageBase::MoveItem(int /*nFrom*/, int /*nTo*/)
{
}

// The item must stay alive: RemoveItems still passes the pointer in the ActionRemoved message and
// deletes it itself.
void CUIXGanttItemStorageBase::DetachItem(CUIXGanttItem* /*pItem*/)
{
}

void CUIXGanttItemStorageBase::DetachItemAt(int /*nIndex*/)
{
}

void CUIXGanttItemStorageBase::RemoveAllConnections()
{
}

/////////////////////////////////////////////////////////////////////////////
// Notifications

void CUIXGanttItemStorageBase::SendNotification(UIX_GANTT_STORAGE_UPDATE_INFO& info)
{
    // The record lives on this stack: the window is on this thread, so the message is handled before the call
    // returns.
    ::SendNotifyMessageW(m_pWndNotify->GetSafeHwnd(), UIXM_NM_GANTT_STORAGECHANGED, 0, (LPARAM)&info);
}

void CUIXGanttItemStorageBase::NotifyItem(DWORD dwAction, CUIXGanttItem* pItem, int nIndex, DWORD dwHint)
{
    // This test protects SendNotification, which uses the window pointer unchecked. A store
    // without a window simply works silently.
    if (m_pWndNotify == NULL || m_pWndNotify->GetSafeHwnd() == NULL)
        return;
    UIX_GANTT_STORAGE_UPDATE_INFO info = {dwAction, nIndex, nIndex, pItem, dwHint, 0};
    SendNotification(info);
}

void CUIXGanttItemStorageBase::NotifyRange(DWORD dwAction, int nFirst, int nLast, DWORD dwHint)
{
    if (m_pWndNotify == NULL || m_pWndNotify->GetSafeHwnd() == NULL)
        return;
    UIX_GANTT_STORAGE_UPDATE_INFO info = {dwAction, nFirst, nLast, NULL, dwHint, 0};
    SendNotification(info);
}

/////////////////////////////////////////////////////////////////////////////
// Removing

void CUIXGanttItemStorageBase::RemoveItems(int nFirst, int nLast)
{
    int nConnections = 0;
    // Both indexes are inclusive and must be valid. A single item is announced with its pointer, a
    // longer range by its indexes alone.
    if (nFirst == nLast) {
        CUIXGanttItem* pItem = GetItem(nFirst);
        NotifyItem(UIX_GANTT_STORAGE_UPDATE_INFO::ActionRemoving, pItem, nFirst, 0);
        // Connections hold plain pointers to their items, so they go while the item still exists
        // and is still in the container.
        nConnections = RemoveItemConnections(pItem);
        DetachItem(pItem);
        NotifyItem(UIX_GANTT_STORAGE_UPDATE_INFO::ActionRemoved, pItem, nFirst, 0);
        delete pItem;
    } else {
        NotifyRange(UIX_GANTT_STORAGE_UPDATE_INFO::ActionRemoving, nFirst, nLast, 0);
        std::vector<CUIXGanttItem*> removed;
        // Going backwards keeps the lower indexes valid: for 2 to 4 the calls detach 4, 3 and 2,
        // and no pending item has shifted.
        for (int nIndex = nLast; nIndex >= nFirst; nIndex--) {
            CUIXGanttItem* pItem = GetItem(nIndex);
            removed.push_back(pItem);
            nConnections += RemoveItemConnections(pItem);
            DetachItemAt(nIndex);
        }
        NotifyRange(UIX_GANTT_STORAGE_UPDATE_INFO::ActionRemoved, nFirst, nLast, 0);
        for (CUIXGanttItem* pItem : removed)
            delete pItem;
    }
    if (nConnections > 0)
        NotifyAllItemsChanged(0);
}

void CUIXGanttItemStorageBase::RemoveAllItems()
{
    const int nCount = GetItemCount();
    if (nCount > 0)
        RemoveItems(0, nCount - 1);
}

/////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXGanttItemStorageBase::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        const int nCount = GetItemCount();
        ar << (LONG)nCount;
        POSITION pos = GetFirstItemPosition();
        for (int i = 0; i < nCount && pos != NULL; i++)
            ar << (CObject*)GetNextItem(pos);

        XUIXGanttConnectionArray arConnections;
        GetConnections(arConnections);
        ar << (LONG)arConnections.GetSize();
        for (INT_PTR i = 0; i < arConnections.GetSize(); i++) {
            const CUIXGanttConnection* pConnection = arConnections[i];
            // Pointers mean nothing in a later session, so the ends are stored as positions: a
            // link from the third item to the first begins with 2, 0.
            ar << (LONG)GetItemIndex(pConnection->m_pSourceItem) << (LONG)GetItemIndex(pConnection->m_pDestItem);
            ar << pConnection->m_dwType << (DWORD)0;
        }
        return;
    }

    // Everything is read before the items change: a load that fails leaves the storage as it was. Each item
    // is its own object (a reference back to one read before is refused: it would be added and deleted twice).
    struct Link
    {
        LONG nSource, nDest;
        DWORD dwType;
    };
    std::vector<CUIXGanttItem*> loaded;
    std::vector<Link> links;
    try {
        LONG nCount = 0;
        ar >> nCount;
        for (LONG i = 0; i < nCount; i++) {
            // The place first, so that an item once read is always found again to be deleted.
            loaded.push_back(NULL);
            loaded.back() = (CUIXGanttItem*)UIXReadOwnedObject(ar, RUNTIME_CLASS(CUIXGanttItem));
        }
        LONG nConnections = 0;
        ar >> nConnections;
        for (LONG i = 0; i < nConnections; i++) {
            Link link = {};
            DWORD dwReserved = 0;
            ar >> link.nSource >> link.nDest >> link.dwType >> dwReserved;
            links.push_back(link);
        }
    } catch (...) {
        // The vector may end in the NULL placeholder of a read that failed, which delete ignores.
        for (CUIXGanttItem* pItem : loaded)
            delete pItem;
        throw;
    }

    RemoveAllItems();
    for (CUIXGanttItem* pItem : loaded) {
        if (pItem == NULL)
            continue;
        // The item knows its store before AddItem runs, so an override can rely on it.
        pItem->SetStorage(this);
        AddItem(pItem);
    }
    // The indexes come from the archive and are checked against what the container now holds: with
    // 3 items, a link from 1 to 3 is skipped.
    const int nItems = GetItemCount();
    for (const Link& link : links) {
        if (link.nSource >= 0 && link.nSource < nItems && link.nDest >= 0 && link.nDest < nItems &&
            link.nSource != link.nDest)
            AddConnection(GetItem((int)link.nSource), GetItem((int)link.nDest), link.dwType);
    }
    NotifyAllItemsChanged((DWORD)-1);
}
