// The Gantt item storage, with a concrete store of the test's (a list of items and an array of connections):
// the notifications of removals, changes and loading as the notification window reads them, the archive of
// items and connections, and a new item's defaults.
#include "UIXGanttItem.h"
#include "UIXGanttItemStorageBase.h"
#include "UIXRegisteredMessages.h"
#include "afx_testing.h"
#include "planner_testing.h"

#include <ctime>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace gantt_storage_test {

// An item class that counts its live objects (at namespace scope: its run-time class is found by name).
class CountedGanttItem : public CUIXGanttItem
{
    // Gives the class its own run-time class, so an archive that names it creates counted objects
    // instead of plain CUIXGanttItem ones.
    DECLARE_SERIAL(CountedGanttItem)
public:
    CountedGanttItem() { s_nLive++; }
    ~CountedGanttItem() override { s_nLive--; }
    // Goes up in the constructor and down in the destructor. Back at 0 means no object of the
    // class is left, which is how the damaged-archive test finds items leaked by a failed load.
    static inline int s_nLive = 0;
};
IMPLEMENT_SERIAL(CountedGanttItem, CUIXGanttItem, VERSIONABLE_SCHEMA | 1)

namespace {

// A list of items, an array of connections; every detach by index is noted.
class ListStorage : public CUIXGanttItemStorageBase
{
public:
    // The order matters. The window is let go first, since in the fixture it is destroyed before
    // the storage. RemoveAllItems must run here and not in the base destructor, because the base
    // class reaches the list only through the overrides of this class. Connections still in the
    // array are owned by it and go last.
    ~ListStorage() override
    {
        SetNotifyWnd(NULL);
        RemoveAllItems();
        for (INT_PTR i = 0; i < connections.GetSize(); i++)
            delete connections[i];
    }
    POSITION GetFirstItemPosition() const override { return items.GetHeadPosition(); }
    CUIXGanttItem* GetNextItem(POSITION& pos) const override { return items.GetNext(pos); }
    int GetItemIndex(const CUIXGanttItem* pItem) const override
    {
        // n moves together with the walk: GetNext steps pos on but returns the item it stood on,
        // so the third item gives 2.
        int n = 0;
        for (POSITION pos = items.GetHeadPosition(); pos != NULL; n++)
            if (items.GetNext(pos) == pItem)
                return n;
        return -1;
    }
    CUIXGanttItem* GetItem(int nIndex) const override
    {
        POSITION pos = items.FindIndex(nIndex);
        return pos != NULL ? items.GetAt(pos) : NULL;
    }
    int GetItemCount() const override { return (int)items.GetCount(); }
    void GetConnections(XUIXGanttConnectionArray& arConnections) const override { arConnections.Copy(connections); }
    int RemoveItemConnections(CUIXGanttItem* pItem) override
    {
        int n = 0;
        // Runs from the end because RemoveAt shifts the later elements down. With matches at 1 and
        // 2, removing 2 first leaves 1 in place; going upwards, the one at 2 would slip to 1 and
        // be passed over.
        for (INT_PTR i = connections.GetSize() - 1; i >= 0; i--) {
            if (connections[i]->m_pSourceItem == pItem || connections[i]->m_pDestItem == pItem) {
                delete connections[i];
                connections.RemoveAt(i);
                n++;
            }
        }
        return n;
    }
    CUIXGanttConnection* AddConnection(CUIXGanttItem* pSource, CUIXGanttItem* pDest, DWORD dwType) override
    {
        CUIXGanttConnection* pConnection = new CUIXGanttConnection(pSource, pDest, dwType);
        connections.Add(pConnection);
        return pConnection;
    }
    void AddItem(CUIXGanttItem* pItem) override
    {
        pItem->SetStorage(this);
        items.AddTail(pItem);
    }
    // Only unlinks the item and does not delete it, and leaves no trace in detached, so a test can
    // tell removal by index from removal by pointer.
    void DetachItem(CUIXGanttItem* pItem) override
    {
        POSITION pos = items.Find(pItem);
        if (pos != NULL)
            items.RemoveAt(pos);
    }
    void DetachItemAt(int nIndex) override
    {
        detached.push_back(nIndex);
        POSITION pos = items.FindIndex(nIndex);
        if (pos != NULL)
            items.RemoveAt(pos);
    }

    CList<CUIXGanttItem*, CUIXGanttItem*> items;
    XUIXGanttConnectionArray connections;
    std::vector<int> detached;
};

// The notification window: each record as the handler read it, with the item count at that moment.
struct Note
{
    DWORD action;
    int first;
    int last;
    CUIXGanttItem* item;
    DWORD hint;
    // Taken while the message is handled; this is what shows whether a notification came before or
    // after the items were detached.
    int count;
};

class NotifyWindow : public CWnd
{
public:
    explicit NotifyWindow(const CUIXGanttItemStorageBase& storage) : m_storage(storage)
    {
        CreateEx(0, AfxRegisterWndClass(0), _T("gantt"), WS_POPUP, 0, 0, 10, 10, NULL, NULL);
    }
    ~NotifyWindow() override { DestroyWindow(); }
    std::vector<Note> notes;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXM_NM_GANTT_STORAGECHANGED) {
            const UIX_GANTT_STORAGE_UPDATE_INFO* pInfo = (const UIX_GANTT_STORAGE_UPDATE_INFO*)lParam;
            notes.push_back({pInfo->dwAction, pInfo->nFirstIndex, pInfo->nLastIndex, pInfo->pItem, pInfo->dwHint,
                             m_storage.GetItemCount()});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    const CUIXGanttItemStorageBase& m_storage;
};

// The storage takes the new item over; the returned pointer is for looking only and must not be
// deleted by the test.
CUIXGanttItem* Item(ListStorage& storage, const wchar_t* pszName, DWORD dwData = 0)
{
    CUIXGanttItem* pItem = new CUIXGanttItem;
    pItem->SetName(pszName);
    pItem->SetData(dwData);
    storage.AddItem(pItem);
    return pItem;
}

class GanttStorage : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const wchar_t* pszName : {L"a", L"b", L"c", L"d", L"e"})
            items.push_back(Item(storage, pszName));
        storage.SetNotifyWnd(&window);
    }
    // Declared before window, which refers to it; members are destroyed in reverse, so the window
    // goes first.
    ListStorage storage;
    NotifyWindow window{storage};
    // Borrowed pointers by original index. They stay as they were when the storage drops an item,
    // so afterwards they serve for comparing addresses only.
    std::vector<CUIXGanttItem*> items;
};

} // namespace

TEST(GanttClasses, BothClassesAreKnownByNameBeforeAnyStorageExists)
{
    CRuntimeClass* pItem = CRuntimeClass::FromName("CUIXGanttItem");
    CRuntimeClass* pStorage = CRuntimeClass::FromName("CUIXGanttItemStorageBase");
    ASSERT_TRUE(pItem != NULL);
    ASSERT_TRUE(pStorage != NULL);
    // Exactly 1 means the VERSIONABLE_SCHEMA bit is not set, unlike in CountedGanttItem, so MFC
    // itself refuses a stored class with another schema number.
    EXPECT_EQ(1u, pItem->m_wSchema);
    EXPECT_EQ(1u, pStorage->m_wSchema);
    EXPECT_TRUE(pStorage->IsDerivedFrom(RUNTIME_CLASS(CObject)));
}

TEST_F(GanttStorage, ASingleRemovalAnnouncesTheItemAndItsIndexBeforeAndAfter)
{
    storage.RemoveItems(2, 2);
    ASSERT_EQ(2u, window.notes.size());
    EXPECT_EQ(2u, window.notes[0].action);
    EXPECT_EQ(3u, window.notes[1].action);
    for (const Note& note : window.notes) {
        EXPECT_EQ(2, note.first);
        EXPECT_EQ(2, note.last);
        EXPECT_EQ(items[2], note.item);
        EXPECT_EQ(0u, note.hint);
    }
    // Five items at action 2 and four at action 3: the first is sent before the detach, the second
    // after it.
    EXPECT_EQ(5, window.notes[0].count);
    EXPECT_EQ(4, window.notes[1].count);
    EXPECT_EQ(-1, storage.GetItemIndex(items[2]));
}

TEST_F(GanttStorage, ARangeIsDetachedFromTheLastIndexDownAndChangesFollowOnlyWhenConnectionsWent)
{
    storage.RemoveItems(1, 3);
    // Going down keeps the indices still to come valid. Detaching 1 first would move d from 3 to
    // 2, and index 3 would then be e.
    EXPECT_EQ((std::vector<int>{3, 2, 1}), storage.detached);
    ASSERT_EQ(2u, window.notes.size());
    EXPECT_EQ(2u, window.notes[0].action);
    EXPECT_EQ(3u, window.notes[1].action);
    for (const Note& note : window.notes) {
        EXPECT_EQ(1, note.first);
        EXPECT_EQ(3, note.last);
        EXPECT_TRUE(note.item == NULL);
    }
    EXPECT_EQ(2, storage.GetItemCount());

    // With a connection among the removed items, a final change of all the others, hint 0.
    window.notes.clear();
    // Only a and e are left, at indices 0 and 1, so the next call removes e and with it the
    // connection, though its source stays.
    storage.AddConnection(items[0], items[4], 1);
    storage.RemoveItems(1, 1);
    ASSERT_EQ(3u, window.notes.size());
    EXPECT_EQ(4u, window.notes[2].action);
    EXPECT_EQ(0, window.notes[2].first);
    EXPECT_EQ(0, window.notes[2].last);
    EXPECT_TRUE(window.notes[2].item == NULL);
    EXPECT_EQ(0u, window.notes[2].hint);
    EXPECT_EQ(0, storage.connections.GetSize());

    // An item's own update is a change of that item.
    window.notes.clear();
    items[0]->Update();
    ASSERT_EQ(1u, window.notes.size());
    EXPECT_EQ(4u, window.notes[0].action);
    EXPECT_EQ(items[0], window.notes[0].item);
}

TEST_F(GanttStorage, TheArchiveIsPinnedAndLoadingReplacesTheItemsAndSkipsSelfConnections)
{
    storage.SetNotifyWnd(NULL);
    storage.RemoveAllItems();
    CUIXGanttItem* pFirst = Item(storage, L"Plan", 0x11223344);
    CUIXGanttItem* pSecond = Item(storage, L"Build");
    pFirst->SetInterval(Day(2024, 6, 3, 8), Day(2024, 6, 5, 17));
    pSecond->SetInterval(Day(2024, 6, 6), Day(2024, 6, 7));
    pFirst->SetRealValue(0.5);
    pFirst->SetValueA(2);
    pFirst->SetValueB(3);
    pFirst->SetValueC(99); // not archived
    pFirst->SetValueD(4);
    pFirst->SetValueE(5);
    pFirst->SetValueF(6);
    pFirst->SetValueG(7);
    pFirst->SetSecondText(L"x");
    pFirst->SetPrimaryColor(RGB(1, 2, 3));
    storage.AddConnection(pFirst, pSecond, 2);

    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { storage.Serialize(ar); });
    ArchiveBytes expected;
    expected.U32(2).NewClass(1, "CUIXGanttItem");
    expected.String(L"Plan").Date(pFirst->GetStartTime()).Date(pFirst->GetFinishTime()).F64(0.5);
    // The values are not stored in the order of their letters: F, A, B and D come before the
    // second text and the colours, E, G and the data after them.
    expected.U32(6).U32(2).U32(3).U32(4).String(L"x").U32(RGB(1, 2, 3)).U32(CLR_DEFAULT);
    expected.U32(5).U32(7).U32(0x11223344);
    // The second item refers back to the class by its index in the archive's map, 1, instead of
    // repeating the name.
    expected.ClassRef(1);
    expected.String(L"Build").Date(pSecond->GetStartTime()).Date(pSecond->GetFinishTime()).F64(0.0);
    expected.U32(0).U32(1).U32(1).U32(0).String(L"").U32(CLR_DEFAULT).U32(CLR_DEFAULT);
    expected.U32(0).U32(0).U32(0);
    // One connection: source index 0, destination index 1, type 2 and a closing 0. Links are
    // stored by item index, not as objects.
    expected.U32(1).U32(0).U32(1).U32(2).U32(0);
    EXPECT_EQ(Hex(expected.Get()), Hex(bytes));

    // Loading into a storage with items: they go first, then the loaded ones are all changed, hint -1.
    ListStorage loaded;
    NotifyWindow loadedWindow(loaded);
    Item(loaded, L"old1");
    Item(loaded, L"old2");
    loaded.SetNotifyWnd(&loadedWindow);
    std::vector<BYTE> withSelfLink = bytes;
    // Cuts off the connection part, five 32-bit numbers: the count and the four of the one link, 5
    // x 4 = 20 bytes.
    withSelfLink.resize(withSelfLink.size() - 20);
    ArchiveBytes links;
    // Count 3, then 0 to 1 of type 2, 1 to 1 of type 9 and 0 to 7 of type 9; with two items
    // loaded, index 7 does not exist.
    links.U32(3).U32(0).U32(1).U32(2).U32(0).U32(1).U32(1).U32(9).U32(0).U32(0).U32(7).U32(9).U32(0);
    withSelfLink.insert(withSelfLink.end(), links.Get().begin(), links.Get().end());
    LoadArchive(withSelfLink, [&](CArchive& ar) { loaded.Serialize(ar); });

    ASSERT_EQ(3u, loadedWindow.notes.size());
    EXPECT_EQ(2u, loadedWindow.notes[0].action);
    EXPECT_EQ(3u, loadedWindow.notes[1].action);
    EXPECT_EQ(0, loadedWindow.notes[1].first);
    EXPECT_EQ(1, loadedWindow.notes[1].last);
    EXPECT_EQ(4u, loadedWindow.notes[2].action);
    EXPECT_EQ(0xFFFFFFFFu, loadedWindow.notes[2].hint);
    EXPECT_EQ(2, loadedWindow.notes[2].count);

    ASSERT_EQ(2, loaded.GetItemCount());
    const CUIXGanttItem* pLoaded = loaded.GetItem(0);
    EXPECT_EQ(CString(L"Plan"), pLoaded->GetName());
    EXPECT_EQ(&loaded, pLoaded->GetStorage());
    EXPECT_EQ(0u, pLoaded->GetValueC());
    EXPECT_EQ(6u, pLoaded->GetValueF());
    EXPECT_EQ(RGB(1, 2, 3), pLoaded->GetPrimaryColor());
    EXPECT_EQ(0x11223344u, pLoaded->GetData());
    // Only the 0 -> 1 link comes back: the self link and the one out of range are skipped.
    ASSERT_EQ(1, loaded.connections.GetSize());
    EXPECT_EQ(loaded.GetItem(0), loaded.connections[0]->m_pSourceItem);
    EXPECT_EQ(loaded.GetItem(1), loaded.connections[0]->m_pDestItem);
    EXPECT_EQ(2u, loaded.connections[0]->m_dwType);
}

TEST_F(GanttStorage, ADamagedArchiveFailsClearlyAndLeavesTheItemsAsTheyWere)
{
    std::vector<BYTE> whole;
    std::vector<BYTE> twice;
    {
        // Items on the stack, written by hand in the storage's layout: the item count, the items,
        // the link count, then source, destination, type and a closing 0. Their scope ends before
        // loading, so the live count then speaks of loaded items only.
        CountedGanttItem first;
        CountedGanttItem second;
        first.SetName(L"Plan");
        second.SetName(L"Build");
        whole = StoreArchive([&](CArchive& ar) {
            ar << (LONG)2 << (CObject*)&first << (CObject*)&second << (LONG)1 << (LONG)0 << (LONG)1 << (DWORD)0
               << (DWORD)0;
        });
        // The same item twice: the second time as a reference back to the first.
        twice = StoreArchive([&](CArchive& ar) { ar << (LONG)2 << (CObject*)&first << (CObject*)&first << (LONG)0; });
    }
    ASSERT_EQ(0, CountedGanttItem::s_nLive);
    storage.SetNotifyWnd(NULL);
    struct Case
    {
        std::vector<BYTE> bytes;
        int cause;
    };
    std::vector<Case> cases = {{twice, CArchiveException::badIndex}};
    // Each proper prefix of the good archive, from 0 bytes to one short of the whole. Case i holds
    // the first i - 1 bytes, which helps to read the index printed on failure.
    for (size_t n = 0; n < whole.size(); n++)
        cases.push_back({std::vector<BYTE>(whole.begin(), whole.begin() + n), CArchiveException::endOfFile});
    for (size_t i = 0; i < cases.size(); i++) {
        const int nCause = CauseOf<CArchiveException>([&] {
            LoadArchive(cases[i].bytes, [&](CArchive& ar) { storage.Serialize(ar); });
        });
        // A name cut short reads as no class at all.
        if (nCause != CArchiveException::badClass || i == 0) {
            EXPECT_EQ(cases[i].cause, nCause) << i;
        }
        // A failed load must free what it had already read, and the five old items must still be
        // there: replacing may start only after the whole archive is read.
        EXPECT_EQ(0, CountedGanttItem::s_nLive) << i;
        ASSERT_EQ(5, storage.GetItemCount()) << i;
        EXPECT_EQ(items[0], storage.GetItem(0));
    }
    LoadArchive(whole, [&](CArchive& ar) { storage.Serialize(ar); });
    ASSERT_EQ(2, storage.GetItemCount());
    EXPECT_EQ(2, CountedGanttItem::s_nLive);
    EXPECT_EQ(CString(L"Build"), storage.GetItem(1)->GetName());
    EXPECT_EQ(1, storage.connections.GetSize());
    storage.RemoveAllItems();
    EXPECT_EQ(0, CountedGanttItem::s_nLive);
}

TEST_F(GanttStorage, ANewItemStartsNowForOneDayInTheDefaultColoursAndIsFoundByItsData)
{
    // The item's start is read from the clock, so it is held between two readings taken around the
    // constructor.
    const COleDateTime dtBefore((__time64_t)::time(NULL));
    CUIXGanttItem item;
    const COleDateTime dtAfter((__time64_t)::time(NULL));
    EXPECT_LE(dtBefore, item.GetStartTime());
    EXPECT_GE(dtAfter, item.GetStartTime());
    EXPECT_EQ(Text(item.GetStartTime() + COleDateTimeSpan(1, 0, 0, 0)), Text(item.GetFinishTime()));
    EXPECT_EQ(CLR_DEFAULT, item.GetPrimaryColor());
    EXPECT_EQ(CLR_DEFAULT, item.GetSecondaryColor());
    EXPECT_EQ(1u, item.GetValueA());
    EXPECT_EQ(1u, item.GetValueB());

    // Two items with the same data: the one with the lower index is found. The value lies above
    // the signed 32-bit range, so the high bit has to survive storing and searching.
    items[3]->SetData(0xFFFFFFF0);
    items[4]->SetData(0xFFFFFFF0);
    EXPECT_EQ(items[3], storage.FindItemByData(0xFFFFFFF0));
    EXPECT_TRUE(storage.FindItemByData(42) == NULL);
    EXPECT_EQ(4u, sizeof(item.GetData()));
}

} // namespace gantt_storage_test
