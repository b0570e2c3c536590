// The abstract store of Gantt items and of the connections between them. It fixes the operations a concrete
// store provides, announces removals and changes to a notification window in a fixed order, and archives the
// items with their connections (by item index). The containers belong to the derived store.
//   UIX_GANTT_STORAGE_UPDATE_INFO
//   CUIXGanttConnection
//   CUIXGanttItemStorageBase
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CUIXGanttItem;

// What UIXM_NM_GANTT_STORAGECHANGED's lParam points to, on the sender's stack while the message is delivered.
struct UIX_GANTT_STORAGE_UPDATE_INFO
{
    enum
    {
        ActionRemoving = 2, // items are about to be removed
        ActionRemoved = 3,  // items were removed
        ActionChanged = 4   // items changed
    };
    DWORD dwAction;
    int nFirstIndex;
    int nLastIndex;
    CUIXGanttItem* pItem; // the item of a single-item notification; NULL for a range
    DWORD dwHint;         // 0 for removals and updates, (DWORD)-1 after loading
    DWORD dwReserved;
};

// A link from one item to another.
class CUIXGanttConnection
{
public:
    CUIXGanttConnection() : m_pSourceItem(NULL), m_pDestItem(NULL), m_dwType(0) {}
    CUIXGanttConnection(CUIXGanttItem* pSource, CUIXGanttItem* pDest, DWORD dwType)
        : m_pSourceItem(pSource), m_pDestItem(pDest), m_dwType(dwType)
    {
    }
    virtual ~CUIXGanttConnection() {}

    CUIXGanttItem* m_pSourceItem;
    CUIXGanttItem* m_pDestItem;
    DWORD m_dwType;
};

typedef CArray<CUIXGanttConnection*, CUIXGanttConnection*> XUIXGanttConnectionArray;

class CUIXGanttItemStorageBase : public CObject
{
    DECLARE_SERIAL(CUIXGanttItemStorageBase)
public:
    CUIXGanttItemStorageBase();
    virtual ~CUIXGanttItemStorageBase();

    // The item count, the items (object protocol), the connection count, then per connection the source and
    // destination indexes, the type and a reserved 0, all 32 bits. Loading removes every item first, skips
    // connections that name an index outside the items or the same item twice, and ends with a change of all
    // items with hint -1.
    virtual void Serialize(CArchive& ar) override;

    // The container's operations; the base holds nothing.
    virtual POSITION GetFirstItemPosition() const;
    virtual POSITION FindItemPosition(const CUIXGanttItem* pItem) const;
    virtual CUIXGanttItem* GetNextItem(POSITION& pos) const;
    virtual CUIXGanttItem* GetPrevItem(POSITION& pos) const;
    virtual BOOL Contains(const CUIXGanttItem* pItem) const;
    virtual int GetItemIndex(const CUIXGanttItem* pItem) const;
    virtual CUIXGanttItem* GetItem(int nIndex) const;
    virtual int GetItemCount() const;
    // The connections that leave (or reach) the item.
    virtual void GetItemLinksFrom(const CUIXGanttItem* pItem, XUIXGanttConnectionArray& arConnections) const;
    virtual void GetItemLinksTo(const CUIXGanttItem* pItem, XUIXGanttConnectionArray& arConnections) const;
    virtual void GetConnections(XUIXGanttConnectionArray& arConnections) const;
    // Drops the item's connections; the number dropped.
    virtual int RemoveItemConnections(CUIXGanttItem* pItem);
    virtual CUIXGanttConnection* AddConnection(CUIXGanttItem* pSource, CUIXGanttItem* pDest, DWORD dwType);
    virtual CUIXGanttConnection* FindConnection(const CUIXGanttItem* pSource, const CUIXGanttItem* pDest) const;
    virtual BOOL RemoveConnection(CUIXGanttItem* pSource, CUIXGanttItem* pDest);
    // The first item whose item data equals the value, or NULL.
    virtual CUIXGanttItem* FindItemByData(DWORD dwData) const;
    virtual void NotifyItemChanged(CUIXGanttItem* pItem, DWORD dwHint);
    virtual void NotifyAllItemsChanged(DWORD dwHint);
    virtual void AddItem(CUIXGanttItem* pItem);
    virtual void InsertItem(int nIndex, CUIXGanttItem* pItem);
    virtual void MoveItem(int nFrom, int nTo);
    // Take the item out of the container without deleting it.
    virtual void DetachItem(CUIXGanttItem* pItem);
    virtual void DetachItemAt(int nIndex);
    virtual void RemoveAllConnections();

    // Removes and deletes the items first to last, announcing the removal before and after.
    void RemoveItems(int nFirst, int nLast);
    void RemoveAllItems();

    CWnd* GetNotifyWnd() const { return m_pWndNotify; }
    void SetNotifyWnd(CWnd* pWnd) { m_pWndNotify = pWnd; }

protected:
    void NotifyItem(DWORD dwAction, CUIXGanttItem* pItem, int nIndex, DWORD dwHint);
    void NotifyRange(DWORD dwAction, int nFirst, int nLast, DWORD dwHint);
    void SendNotification(UIX_GANTT_STORAGE_UPDATE_INFO& info);

    CWnd* m_pWndNotify; // not owned
};
