// The template and named collections: growth, insertion and removal, iteration while removing, hashing of
// 64-bit and string keys, and the archive forms of the collections.
#include <afxtempl.h>
#include <afxcoll.h>

#include <gtest/gtest.h>

#include "afx_testing.h"

#include <string>
#include <vector>

// Serializable test classes (at namespace scope: their run-time classes are registered by name).
class CCollItem : public CObject
{
    // An archive load creates an empty object through the run-time class and then calls Serialize
    // on it, which is why the class keeps a default constructor beside the one that takes a value.
    DECLARE_SERIAL(CCollItem)
public:
    CCollItem() = default;
    explicit CCollItem(LONG value) : m_value(value) {}
    // Both branches must move the same type in the same order. The object list test at the end
    // spells out these four bytes, so changing the type here changes its expected data.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    LONG m_value = 0;
};
// The schema number 1 is written into the class record ahead of the first object, so raising it
// also changes the bytes that the object list test expects.
IMPLEMENT_SERIAL(CCollItem, CObject, 1)

namespace {

// Exposes the capacity of an array.
template <class TYPE>
class CProbeArray : public CArray<TYPE, const TYPE&>
{
public:
    // The capacity member is protected, hence the derived class. The base depends on TYPE, so
    // without "this->" the name would not be looked up there.
    INT_PTR Capacity() const { return this->m_nMaxSize; }
};

// Calls Serialize directly instead of using the << operator, so the bytes start with the element
// count and carry no class record for the collection itself.
std::vector<BYTE> StoreToBytes(CObject& collection)
{
    return StoreArchive([&](CArchive& ar) { collection.Serialize(ar); });
}

// Counterpart of StoreToBytes. The bytes need not come from a store: the damaged-count test passes
// made-up input and relies on the archive exception reaching the caller.
void LoadFromBytes(CObject& collection, const std::vector<BYTE>& bytes)
{
    LoadArchive(bytes, [&](CArchive& ar) { collection.Serialize(ar); });
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CArray

TEST(CArrayTest, GrowthFollowsGrowByOrTheEighthRule)
{
    // Grow-by 0: the first block fits exactly, later ones add max(4, min(1024, size / 8)).
    CProbeArray<int> automatic;
    automatic.Add(1);
    EXPECT_EQ(1, automatic.Capacity());
    // The block of 1 is full and 1 / 8 is 0, so the minimum step of 4 applies: 1 + 4 = 5.
    automatic.Add(2);
    EXPECT_EQ(5, automatic.Capacity());
    // One step from 5 would reach only 9, so the requested size of 100 wins and is allocated
    // exactly.
    automatic.SetSize(100);
    EXPECT_EQ(100, automatic.Capacity());
    automatic.SetSize(101);
    EXPECT_EQ(112, automatic.Capacity());  // 100 / 8 = 12

    CProbeArray<int> stepped;
    // Size 0 with a grow-by of 10 only records the step. The first Add then reserves 10 places,
    // not the exact fit seen above.
    stepped.SetSize(0, 10);
    stepped.Add(1);
    EXPECT_EQ(10, stepped.Capacity());
    // One element more than the 10 reserved takes one further step, 10 + 10 = 20.
    stepped.SetSize(11);
    EXPECT_EQ(20, stepped.Capacity());
    // Cuts the capacity to the 11 elements in use. The contents have to survive the move to the
    // smaller block, so the first and last elements are read afterwards.
    stepped.FreeExtra();
    EXPECT_EQ(11, stepped.Capacity());
    EXPECT_EQ(1, stepped[0]);
    EXPECT_EQ(0, stepped[10]);  // new plain elements start as zero
}

TEST(CArrayTest, InsertAtShiftsAndFillsBeyondTheEnd)
{
    CArray<int, int> a;
    for (int i = 0; i < 5; i++)
        a.Add(i);
    // The elements 2, 3 and 4 first move up three places to indexes 5 to 7, then the hole is
    // filled with copies of 99.
    a.InsertAt(2, 99, 3);
    const int expected1[] = {0, 1, 99, 99, 99, 2, 3, 4};
    ASSERT_EQ(8, a.GetSize());
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(expected1[i], a[i]) << i;

    // The size becomes 10 + 1 = 11, with indexes 8 and 9 as the gap.
    a.InsertAt(10, 7);  // beyond the end: the gap is zero-filled
    ASSERT_EQ(11, a.GetSize());
    EXPECT_EQ(0, a[8]);
    EXPECT_EQ(0, a[9]);
    EXPECT_EQ(7, a[10]);

    // Removes indexes 1 to 4, which hold 1, 99, 99 and 99, and closes up the rest: 11 - 4 = 7
    // elements.
    a.RemoveAt(1, 4);
    const int expected2[] = {0, 2, 3, 4, 0, 0, 7};
    ASSERT_EQ(7, a.GetSize());
    for (int i = 0; i < 7; i++)
        EXPECT_EQ(expected2[i], a[i]) << i;

    CArray<int, int> other;
    other.Add(-1);
    other.Add(-2);
    // This overload takes a pointer to an array and inserts its elements in their order. The 2
    // that was at index 1 moves to index 3, and the count becomes 7 + 2 = 9.
    a.InsertAt(1, &other);
    EXPECT_EQ(-1, a[1]);
    EXPECT_EQ(-2, a[2]);
    EXPECT_EQ(2, a[3]);
    EXPECT_EQ(9, a.GetCount());
}

TEST(CArrayTest, ElementsThatPointIntoThemselvesSurviveGrowthAndShifts)
{
    // std::wstring keeps short text inside the object: moving it byte by byte would leave it pointing into
    // freed memory.
    CArray<std::wstring, const std::wstring&> a;
    // Under the default growth rule, 40 additions replace the block several times, so the strings
    // are moved repeatedly.
    for (int i = 0; i < 40; i++)
        a.Add(std::to_wstring(i));
    // From here the number n sits at index n + 2, and the size is 42.
    a.InsertAt(0, L"first", 2);
    // Indexes 5 to 7 hold "3", "4" and "5". Once they are gone "6" is at index 5, and "39" moves
    // from 41 to 38.
    a.RemoveAt(5, 3);
    ASSERT_EQ(39, a.GetSize());
    EXPECT_EQ(L"first", a[0]);
    EXPECT_EQ(L"first", a[1]);
    EXPECT_EQ(L"2", a[4]);
    EXPECT_EQ(L"6", a[5]);
    EXPECT_EQ(L"39", a[38]);

    CArray<CString, const CString&> s;
    for (int i = 0; i < 40; i++) {
        CString text;
        text.Format(_T("item %d"), i);
        s.Add(text);
    }
    // Every item from index 1 on shifts up by one, so "item 39" is found at index 40.
    s.InsertAt(1, CString(_T("x")));
    EXPECT_EQ(CString(_T("item 39")), s[40]);
    EXPECT_EQ(CString(_T("x")), s[1]);
}

TEST(CArrayTest, AddingAnElementOfTheSameArrayWhileGrowing)
{
    CArray<CString, const CString&> a;
    // The first block fits exactly one element, which forces the next Add to reallocate.
    a.Add(CString(_T("only")));
    a.Add(a[0]);  // the argument lives in the block that growing replaces
    // The capacity is now 5, so no block is replaced. Here it is the shift that moves elements
    // while the argument still refers to one of them.
    a.InsertAt(0, a[1]);
    ASSERT_EQ(3, a.GetSize());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(CString(_T("only")), a[i]);
}

TEST(CArrayTest, BadIndexesAndSelfAppendThrowInvalidArg)
{
    CArray<int, int> a;
    a.Add(1);
    // Has to exist before the failing calls. Each of the six is expected to report one failed
    // assertion as well as throw.
    AssertCounter asserts;
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.GetAt(1); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.GetAt(-1); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.SetAt(5, 0); }));
    // Index 0 is valid, but a count of 2 reaches past the single element.
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.RemoveAt(0, 2); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.SetSize(-1); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { a.Append(a); }));
    EXPECT_EQ(asserts.Failed(), 6);
    // Unlike appending, copying an array onto itself is accepted and must not empty it first.
    a.Copy(a);
    EXPECT_EQ(1, a.GetSize());
}

TEST(CArrayTest, AppendCopyAndSetAtGrow)
{
    CArray<int, int> a, b;
    a.Add(1);
    b.Add(2);
    b.Add(3);
    // Append returns the index of the first element it added, which is the old size, 1.
    EXPECT_EQ(1, a.Append(b));
    // The size goes from 3 to 6, and the skipped indexes 3 and 4 read as zero.
    a.SetAtGrow(5, 6);
    const int expected[] = {1, 2, 3, 0, 0, 6};
    ASSERT_EQ(6, a.GetSize());
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(expected[i], a.GetData()[i]);
    // Copy replaces the 2 and 3 that b held instead of adding to them. The upper bound is the last
    // index, 5.
    b.Copy(a);
    EXPECT_EQ(6, b.GetUpperBound() + 1);
    // Also releases the block, so the data pointer becomes null and not just the size zero.
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(nullptr, a.GetData());
}

/////////////////////////////////////////////////////////////////////////////
// CList

TEST(CListTest, RemovingWhileIteratingKeepsTheRest)
{
    CList<int, int> list(3);  // small blocks: nodes come from several blocks
    for (int i = 0; i < 20; i++)
        list.AddTail(i);
    POSITION pos = list.GetHeadPosition();
    while (pos != NULL) {
        POSITION current = pos;
        // GetNext returns the value and moves pos on to the next node. That has to happen before
        // the removal, because a removed node can no longer lead to its successor.
        int value = list.GetNext(pos);
        if (value % 2 == 0)
            list.RemoveAt(current);
    }
    std::vector<int> expected;
    for (int i = 1; i < 20; i += 2)
        expected.push_back(i);
    EXPECT_EQ(expected, ListValues(list));

    // Backwards, removing everything: the list ends empty and usable.
    pos = list.GetTailPosition();
    while (pos != NULL) {
        POSITION current = pos;
        // Called only to step pos back before the current node goes away; the returned value is
        // not needed.
        list.GetPrev(pos);
        list.RemoveAt(current);
    }
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    list.AddHead(5);
    EXPECT_EQ(std::vector<int>{5}, ListValues(list));
}

TEST(CListTest, InsertFindAndIndex)
{
    CList<int, int> list;
    POSITION p2 = list.AddTail(2);
    list.AddHead(1);
    // The list is 1, 2, 4 at this point. The next line finds the 4 and puts the missing 3 before
    // it.
    list.InsertAfter(p2, 4);
    list.InsertBefore(list.Find(4), 3);
    // With a NULL position InsertBefore adds at the head, and InsertAfter adds at the tail.
    list.InsertBefore(NULL, 0);
    list.InsertAfter(NULL, 5);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), ListValues(list));

    list.AddTail(3);
    POSITION first3 = list.Find(3);
    // The search starts after the given node, not at it. Otherwise it would return the first 3
    // again and never reach the one at the tail.
    POSITION second3 = list.Find(3, first3);
    EXPECT_NE(first3, second3);
    EXPECT_EQ(list.GetTailPosition(), second3);
    EXPECT_EQ(nullptr, list.Find(3, second3));
    EXPECT_EQ(nullptr, list.Find(42));

    // The values 0 to 5 sit at the indexes of the same number, so both calls must give the same
    // node.
    EXPECT_EQ(list.Find(2), list.FindIndex(2));
    // Seven nodes have the indexes 0 to 6, so 7 is the first one past the end.
    EXPECT_EQ(nullptr, list.FindIndex(7));
    EXPECT_EQ(nullptr, list.FindIndex(-1));

    // The list becomes 10, 1, 2, 3, 4, 5, 3. Taking off both ends leaves the five values 1 to 5.
    list.SetAt(list.FindIndex(0), 10);
    EXPECT_EQ(10, list.GetHead());
    EXPECT_EQ(10, list.RemoveHead());
    EXPECT_EQ(3, list.RemoveTail());
    EXPECT_EQ(5, list.GetTail());
    EXPECT_EQ(5, list.GetCount());
}

TEST(CListTest, AddingAListToItselfDoublesIt)
{
    CList<int, int> list;
    list.AddTail(1);
    list.AddTail(2);
    // The walk has to stop after the two original nodes. Following the links until they end would
    // keep reaching the nodes just added.
    list.AddTail(&list);
    EXPECT_EQ((std::vector<int>{1, 2, 1, 2}), ListValues(list));
    list.AddHead(&list);
    EXPECT_EQ((std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2}), ListValues(list));
}

TEST(CListTest, EmptyListAccessThrowsInvalidArg)
{
    CList<int, int> list;
    AssertCounter asserts;
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.RemoveHead(); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.RemoveTail(); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.GetHead(); }));
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { list.RemoveAt(NULL); }));
    EXPECT_EQ(asserts.Failed(), 4);
}

TEST(CListTest, StringListKeepsValuesThroughRemovals)
{
    CStringList list;
    list.AddTail(_T("b"));
    list.AddHead(CString(_T("a")));
    list.AddTail(_T("c"));
    // Find compares the text and yields the position that RemoveAt needs.
    list.RemoveAt(list.Find(_T("b")));
    ASSERT_EQ(2, list.GetCount());
    EXPECT_EQ(CString(_T("a")), list.GetHead());
    EXPECT_EQ(CString(_T("c")), list.GetTail());
}

/////////////////////////////////////////////////////////////////////////////
// Hashing and CMap

TEST(HashKeyTest, KnownValues)
{
    // Integral keys: one step of the minimal-standard generator, x * 16807 mod (2^31 - 1).
    EXPECT_EQ(0u, HashKey<DWORD>(0));
    EXPECT_EQ(16807u, HashKey<DWORD>(1));
    // 16807 * 16807 = 282475249 is still below 2^31 - 1, so the modulus changes nothing.
    EXPECT_EQ(282475249u, HashKey<DWORD>(16807));
    // The signed and unsigned keys have the same bits and must therefore share a hash.
    EXPECT_EQ(HashKey<DWORD>(0x80000000u), HashKey<int>((int)0x80000000));
    // 64-bit keys: the two halves hashed and combined, so keys differing only in the high half differ.
    EXPECT_EQ(16807u, HashKey<ULONGLONG>(0x100000000ull));
    // The low half 1 gives 16807, the high half 2 gives 33614, and the two are joined by exclusive
    // or.
    EXPECT_EQ(16807u ^ 33614u, HashKey<ULONGLONG>(0x200000001ull));
    // Both halves are all ones, so their equal hashes cancel to 0.
    EXPECT_EQ(0u, HashKey<LONGLONG>(-1));
    // Strings: hash * 33 + character.
    EXPECT_EQ(97u * 33u + 98u, HashKey<LPCWSTR>(L"ab"));
    // The two forms must agree, because a map can store CString keys and be searched with a plain
    // string pointer.
    EXPECT_EQ(HashKey<LPCWSTR>(L"ab"), HashKey<const CString&>(CString(_T("ab"))));
    EXPECT_EQ(0u, HashKey<LPCWSTR>(L""));
}

TEST(CMapTest, SixtyFourBitKeysDifferingInTheHighHalf)
{
    CMap<ULONGLONG, ULONGLONG, int, int> map;
    // The first four keys have the same low half, 1. Hashing or comparing only 32 bits would make
    // them collide or merge.
    const ULONGLONG keys[] = {1, 0x100000001ull, 0x200000001ull, 0xFFFFFFFF00000001ull, 0x7FFFFFFFFFFFFFFFull};
    for (int i = 0; i < 5; i++)
        map[keys[i]] = i + 10;
    EXPECT_EQ(5, map.GetCount());
    for (int i = 0; i < 5; i++) {
        int value = -1;
        EXPECT_TRUE(map.Lookup(keys[i], value)) << i;
        EXPECT_EQ(i + 10, value);
    }
    int value;
    // Shares its low half with stored keys but was never added, so the comparison has to use the
    // full 64 bits.
    EXPECT_FALSE(map.Lookup(0x300000001ull, value));
    EXPECT_TRUE(map.RemoveKey(0x100000001ull));
    EXPECT_FALSE(map.RemoveKey(0x100000001ull));
    EXPECT_EQ(nullptr, map.PLookup(0x100000001ull));
    ASSERT_NE(nullptr, map.PLookup(0x200000001ull));
    // The key has index 2 in the table, so its value is 2 + 10 = 12.
    EXPECT_EQ(12, map.PLookup(0x200000001ull)->value);
}

TEST(CMapTest, RemovingDuringIterationVisitsEveryKeyOnce)
{
    CMap<int, int, int, int> map;
    // Fifty keys in 7 buckets put at least 8 into one of them, so the removals below also happen
    // inside chains. The table size has to be set while the map is empty.
    map.InitHashTable(7);
    for (int i = 0; i < 50; i++)
        map[i] = i * i;
    int visited = 0;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL) {
        int key, value;
        // Moves pos to the following entry before the current key is removed, so the removal does
        // not break the walk.
        map.GetNextAssoc(pos, key, value);
        EXPECT_EQ(key * key, value);
        visited++;
        if (key % 3 != 0)
            map.RemoveKey(key);
    }
    EXPECT_EQ(50, visited);
    // The multiples of three from 0 to 48 remain, which makes 17.
    EXPECT_EQ(17, map.GetCount());

    int counted = 0;
    // The next pair is found from the current one, so this form of the loop must not remove the
    // pair it stands on.
    for (const CMap<int, int, int, int>::CPair* p = map.PGetFirstAssoc(); p != NULL; p = map.PGetNextAssoc(p)) {
        EXPECT_EQ(0, p->key % 3);
        counted++;
    }
    EXPECT_EQ(17, counted);

    map.RemoveAll();
    EXPECT_EQ(nullptr, map.GetStartPosition());
    EXPECT_EQ(nullptr, map.PGetFirstAssoc());
    EXPECT_EQ(0, map[5]);  // a new key starts as zero
    EXPECT_EQ(1, map.GetCount());
    // RemoveAll dropped the entries but kept the bucket count chosen at the start, and the
    // insertion of key 5 used it again.
    EXPECT_EQ(7u, map.GetHashTableSize());
}

TEST(CMapTest, StringKeysAndNamedStringMaps)
{
    // Keys are stored as CString but passed as string pointers, so a lookup with a literal works
    // on text, and upper and lower case differ.
    CMap<CString, LPCTSTR, int, int> map;
    map[_T("alpha")] = 1;
    map.SetAt(_T("beta"), 2);
    int value = 0;
    EXPECT_TRUE(map.Lookup(_T("beta"), value));
    EXPECT_EQ(2, value);
    EXPECT_FALSE(map.Lookup(_T("Beta"), value));

    CMapStringToString names;
    names[_T("k")] = _T("v");
    CString text;
    EXPECT_TRUE(names.Lookup(_T("k"), text));
    EXPECT_EQ(CString(_T("v")), text);
    // LookupKey hands back a pointer to the key held by the map, so it must not be used once that
    // entry is gone.
    LPCTSTR storedKey = NULL;
    EXPECT_TRUE(names.LookupKey(_T("k"), storedKey));
    EXPECT_STREQ(_T("k"), storedKey);

    CMapStringToPtr pointers;
    int target = 0;
    pointers.SetAt(_T("p"), &target);
    void* found = NULL;
    EXPECT_TRUE(pointers.Lookup(_T("p"), found));
    EXPECT_EQ(&target, found);
}

TEST(CMapTest, TypedPointerCollections)
{
    // Local objects will do, because these pointer collections never delete what they point to.
    CCollItem a(1), b(2);

    CTypedPtrArray<CObArray, CCollItem*> array;
    array.Add(&a);
    array.Add(&b);
    // The typed wrapper casts the stored CObject pointer back, so the member can be reached
    // without a cast here.
    EXPECT_EQ(2, array[1]->m_value);
    EXPECT_EQ(&a, array.GetAt(0));

    CTypedPtrList<CObList, CCollItem*> list;
    list.AddTail(&a);
    list.AddHead(&b);
    POSITION pos = list.GetHeadPosition();
    EXPECT_EQ(2, list.GetNext(pos)->m_value);
    EXPECT_EQ(1, list.GetNext(pos)->m_value);

    CTypedPtrMap<CMapStringToPtr, CString, CCollItem*> map;
    map.SetAt(_T("a"), &a);
    CCollItem* p = NULL;
    EXPECT_TRUE(map.Lookup(_T("a"), p));
    EXPECT_EQ(&a, p);
    pos = map.GetStartPosition();
    CString key;
    map.GetNextAssoc(pos, key, p);
    EXPECT_EQ(CString(_T("a")), key);

    CTypedPtrMap<CMapPtrToPtr, CCollItem*, CCollItem*> links;
    // Key and value are both addresses: the lookup compares the pointers, not the m_value of the
    // objects.
    links[&a] = &b;
    EXPECT_EQ(&b, links[&a]);
}

/////////////////////////////////////////////////////////////////////////////
// Archive forms

TEST(CollectionArchiveTest, ArraysAndListsOfStringsAndNumbers)
{
    struct Case
    {
        const char* name;
        std::vector<BYTE> expected;
    };
    CStringArray strings;
    strings.Add(_T("a"));
    strings.Add(_T("bc"));
    CDWordArray dwords;
    dwords.Add(1);
    dwords.Add(0x12345678);
    CWordArray words;
    words.Add(0xBEEF);
    CByteArray bytes;
    bytes.Add(7);
    bytes.Add(8);
    CStringList stringList;
    stringList.AddTail(_T("z"));
    CArray<short, short> shorts;
    shorts.Add(-2);

    // The element count comes first as 16 bits. Each string then has a marker for wide text, a
    // length in characters, and two bytes per character.
    const std::vector<BYTE> expectedStrings = {0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00,
                                               0xFF, 0xFE, 0xFF, 0x02, 'b', 0x00, 'c', 0x00};
    const std::vector<BYTE> expectedDwords = {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(expectedStrings, StoreToBytes(strings));
    EXPECT_EQ(expectedDwords, StoreToBytes(dwords));
    EXPECT_EQ((std::vector<BYTE>{0x01, 0x00, 0xEF, 0xBE}), StoreToBytes(words));
    EXPECT_EQ((std::vector<BYTE>{0x02, 0x00, 0x07, 0x08}), StoreToBytes(bytes));
    EXPECT_EQ((std::vector<BYTE>{0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'z', 0x00}), StoreToBytes(stringList));
    // A plain element type is written as its raw bytes, so -2 appears as 0xFFFE with the low byte
    // first.
    EXPECT_EQ((std::vector<BYTE>{0x01, 0x00, 0xFE, 0xFF}), StoreToBytes(shorts));

    CStringArray stringsBack;
    // Loading must replace earlier contents. Were "old" kept, the size below would be 3.
    stringsBack.Add(_T("old"));
    LoadFromBytes(stringsBack, expectedStrings);
    ASSERT_EQ(2, stringsBack.GetSize());
    EXPECT_EQ(CString(_T("bc")), stringsBack[1]);
    CDWordArray dwordsBack;
    LoadFromBytes(dwordsBack, expectedDwords);
    ASSERT_EQ(2, dwordsBack.GetSize());
    EXPECT_EQ(0x12345678u, dwordsBack[1]);
}

TEST(CollectionArchiveTest, MapsWriteTheirBucketOrder)
{
    // Keys 0, 1, 2 fall into buckets 0, 11 and 5 of 17 (hash 0, 16807, 33614).
    CMap<DWORD, DWORD, WORD, WORD> map;
    // Added in the order 1, 2, 0, but expected in the order 0, 2, 1, so the result shows bucket
    // order and not insertion order.
    map[1] = 0x1111;
    map[2] = 0x2222;
    map[0] = 0x0000;
    const std::vector<BYTE> expected = {0x03, 0x00, 0, 0, 0, 0, 0x00, 0x00, 2, 0, 0, 0, 0x22, 0x22,
                                        1, 0, 0, 0, 0x11, 0x11};
    EXPECT_EQ(expected, StoreToBytes(map));

    CMap<DWORD, DWORD, WORD, WORD> back;
    LoadFromBytes(back, expected);
    EXPECT_EQ(3, back.GetCount());
    WORD value = 0;
    EXPECT_TRUE(back.Lookup(2, value));
    EXPECT_EQ(0x2222, value);

    // "a" and "b" hash to 97 and 98: buckets 12 and 13.
    CMapStringToString strings;
    // Inserted first yet written second, because bucket 12 comes before bucket 13.
    strings[_T("b")] = _T("2");
    strings[_T("a")] = _T("1");
    const std::vector<BYTE> expectedStrings = {0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0, 0xFF, 0xFE, 0xFF, 0x01, '1', 0,
                                               0xFF, 0xFE, 0xFF, 0x01, 'b', 0, 0xFF, 0xFE, 0xFF, 0x01, '2', 0};
    EXPECT_EQ(expectedStrings, StoreToBytes(strings));
}

TEST(CollectionArchiveTest, ObjectCollectionsWriteObjectsWithClassRecords)
{
    CCollItem* a = new CCollItem(5);
    CObList list;
    list.AddTail(a);
    list.AddTail(a);
    // The cast picks the overload for a single object over the one that takes a whole list.
    list.AddTail((CObject*)NULL);
    // count 3; new class "CCollItem" schema 1, value 5; back reference to entry 2; null.
    std::vector<BYTE> expected = {0x03, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00};
    for (char ch : std::string("CCollItem"))
        expected.push_back((BYTE)ch);
    // Storing the class took entry 1 and the object entry 2, so the second occurrence is just the
    // number 2.
    const BYTE tail[] = {0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    expected.insert(expected.end(), tail, tail + sizeof(tail));
    EXPECT_EQ(expected, StoreToBytes(list));

    CObList back;
    LoadFromBytes(back, expected);
    ASSERT_EQ(3, back.GetCount());
    CObject* first = back.GetHead();
    POSITION pos = back.FindIndex(1);
    // The back reference must lead to the same object, not to a second copy with equal contents.
    EXPECT_EQ(first, back.GetAt(pos));
    EXPECT_EQ(nullptr, back.GetTail());
    ASSERT_TRUE(first->IsKindOf(RUNTIME_CLASS(CCollItem)));
    EXPECT_EQ(5, static_cast<CCollItem*>(first)->m_value);
    // The load created one object that the list holds twice. The list does not free its elements,
    // so it is deleted here, once.
    delete first;
    delete a;
}

TEST(CollectionArchiveTest, PointerCollectionsWriteNothing)
{
    CPtrArray pointers;
    // The collection's own address serves as a handy non-null pointer; what it points to does not
    // matter.
    pointers.Add(&pointers);
    CMapPtrToPtr map;
    map[&map] = &map;
    EXPECT_TRUE(StoreToBytes(pointers).empty());
    EXPECT_TRUE(StoreToBytes(map).empty());
}

TEST(CollectionArchiveTest, DamagedCountsEndInEndOfFileWithoutHugeAllocations)
{
    // A count of 0x7FFFFFFF with two elements present.
    const std::vector<BYTE> damaged = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 2, 0, 0, 0};
    // Reserving room for the full count at once would take nearly 8 GB for 32-bit elements. The
    // load has to run out of input first and report the end of the file.
    CDWordArray dwords;
    EXPECT_EQ(CArchiveException::endOfFile, CauseOf<CArchiveException>([&] { LoadFromBytes(dwords, damaged); }));
    // String elements vary in length, so the eight bytes after the count are read as a handful of
    // short strings before the input ends.
    CStringArray strings;
    EXPECT_EQ(CArchiveException::endOfFile, CauseOf<CArchiveException>([&] { LoadFromBytes(strings, damaged); }));
    CList<int, int> list;
    EXPECT_EQ(CArchiveException::endOfFile, CauseOf<CArchiveException>([&] { LoadFromBytes(list, damaged); }));
    // One entry needs a key and a value of four bytes each, so the data covers a single pair.
    CMap<int, int, int, int> map;
    EXPECT_EQ(CArchiveException::endOfFile, CauseOf<CArchiveException>([&] { LoadFromBytes(map, damaged); }));
}
