// CArchive byte layouts: numbers, strings at every length escape, counts, objects with class records, class
// and object references (also past the big-index escape), schemas, and damaged input.
#include <afx.h>
#include <afxcoll.h>

#include <gtest/gtest.h>

#include "afx_testing.h"
#include "testing_support.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Serializable test classes (at namespace scope: their run-time classes are registered by name).
class CArchItem : public CObject
{
    // Besides dynamic creation, this declares the typed operator>> that refuses an object of
    // another class; UnexpectedClassThrowsBadClass depends on it.
    DECLARE_SERIAL(CArchItem)
public:
    // Loading creates the object through this constructor and then lets Serialize fill it.
    CArchItem() = default;
    explicit CArchItem(LONG value) : m_value(value) {}
    void Serialize(CArchive& ar) override
    {
        // No length is stored with an object's data. The reading branch must take exactly the
        // bytes the storing branch wrote, or the next tag is read from the wrong place.
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    LONG m_value = 0;
};
// The schema number goes into the class record, which is why the expected bytes use ClassRecord(1,
// "CArchItem").
IMPLEMENT_SERIAL(CArchItem, CObject, 1)

class COtherItem : public CObject
{
    DECLARE_SERIAL(COtherItem)
public:
    void Serialize(CArchive& ar) override
    {
        // A body of one byte, unlike the four of CArchItem, makes the two classes easy to tell
        // apart in the expected bytes.
        if (ar.IsStoring())
            ar << m_tag;
        else
            ar >> m_tag;
    }
    BYTE m_tag = 0;
};
IMPLEMENT_SERIAL(COtherItem, CObject, 1)

// Schema 2 that still reads schema 1: version 1 had no second field.
class CVersioned : public CObject
{
    DECLARE_SERIAL(CVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_first << m_second;
        } else {
            // The archive answers the schema once per object and -1 after that, so the value is
            // kept in a member for the later check and for the tests.
            m_schemaSeen = ar.GetObjectSchema();
            ar >> m_first;
            // For schema 1 the field keeps its initial 0. Reading it anyway would swallow the tag
            // of the next object.
            if (m_schemaSeen >= 2)
                ar >> m_second;
        }
    }
    WORD m_first = 0;
    WORD m_second = 0;
    UINT m_schemaSeen = 0;
};
// The versionable flag hands an object with another schema to Serialize; without it the load would
// throw badSchema.
IMPLEMENT_SERIAL(CVersioned, CObject, VERSIONABLE_SCHEMA | 2)

// Holds another object: used to nest objects.
class CHolder : public CObject
{
    DECLARE_SERIAL(CHolder)
public:
    // The holder owns its child. When loading the child throws, the assignment never happens and
    // m_pChild stays NULL, so destroying the half-made holder deletes nothing twice.
    ~CHolder() override { delete m_pChild; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_pChild;
        else
            ar >> m_pChild;
    }
    CObject* m_pChild = NULL;
};
IMPLEMENT_SERIAL(CHolder, CObject, 1)

// Counts its live objects: a half-made object that a failed load left behind stays counted.
class CCounted : public CObject
{
    DECLARE_SERIAL(CCounted)
public:
    // Loading constructs objects through here too, so the count covers those made by an archive as
    // well as those made by a test.
    CCounted() { s_nLive++; }
    ~CCounted() override { s_nLive--; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_first << m_second;
        else
            ar >> m_first >> m_second;
        // A negative first value stands for data that its reader refuses after reading it.
        if (ar.IsLoading() && m_first < 0)
            AfxThrowArchiveException(CArchiveException::genericException);
    }
    LONG m_first = 1;
    LONG m_second = 2;
    static inline int s_nLive = 0;
};
IMPLEMENT_SERIAL(CCounted, CObject, 1)

namespace {

typedef std::vector<BYTE> Bytes;

// Joins the parts in order without any separator, so an expected stream can be written record by
// record.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A record is the tag 0xFFFF, the schema and the name's length as little-endian words, then the
// name without a terminator. ClassRecord(1, "CHolder") is FF FF 01 00 07 00 and seven letters, 13
// bytes in all.
Bytes ClassRecord(WORD schema, const char* name)
{
    WORD nLen = (WORD)strlen(name);
    return Concat({{0xFF, 0xFF, (BYTE)schema, (BYTE)(schema >> 8), (BYTE)nLen, (BYTE)(nLen >> 8)}, AsciiBytes(name)});
}

// Asking for more bytes than there are answers the whole input, so no caller has to check the
// length.
Bytes Prefix(const Bytes& bytes, size_t n)
{
    return Bytes(bytes.begin(), bytes.begin() + (n < bytes.size() ? n : bytes.size()));
}

}  // namespace

TEST(CArchiveTest, NumbersAreLittleEndianWithFixedSizes)
{
    Bytes bytes = StoreArchive([](CArchive& ar) {
        // The casts choose the operator<< overload and with it the stored size: a BYTE takes one
        // byte, an int four.
        ar << (BYTE)0x12 << (WORD)0x3456 << (LONG)-2 << (DWORD)0x89ABCDEF << (int)-3 << (unsigned)7u;
        ar << (short)-4 << 'A' << L'\x20AC' << true << false << 1.0f << 1.0 << (LONGLONG)-5;
        // BOOL is an int and takes four bytes, unlike bool, which takes one.
        ar << (ULONGLONG)0x0102030405060708ull << (BOOL)TRUE;
    });
    const Bytes expected = {0x12,                                        // BYTE
                            0x56, 0x34,                                  // WORD
                            0xFE, 0xFF, 0xFF, 0xFF,                      // LONG
                            0xEF, 0xCD, 0xAB, 0x89,                      // DWORD
                            0xFD, 0xFF, 0xFF, 0xFF,                      // int
                            0x07, 0x00, 0x00, 0x00,                      // unsigned
                            0xFC, 0xFF,                                  // short
                            0x41,                                        // char
                            0xAC, 0x20,                                  // wchar_t
                            0x01, 0x00,                                  // bool
                            0x00, 0x00, 0x80, 0x3F,                      // float
                            0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                // double
                            0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // LONGLONG
                            0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // ULONGLONG
                            0x01, 0x00, 0x00, 0x00};                     // BOOL
    EXPECT_EQ(expected, bytes);

    LoadArchive(bytes, [](CArchive& ar) {
        // The stream holds no type information, so the variables must be read with the same types
        // and in the same order as they were stored.
        BYTE b; WORD w; LONG l; DWORD dw; int i; unsigned u; short s; char c; wchar_t wc; bool t, f;
        float fl; double d; LONGLONG ll; ULONGLONG ull; BOOL bo;
        ar >> b >> w >> l >> dw >> i >> u >> s >> c >> wc >> t >> f >> fl >> d >> ll >> ull >> bo;
        EXPECT_EQ(0x12, b);
        EXPECT_EQ(0x3456, w);
        EXPECT_EQ(-2, l);
        EXPECT_EQ(0x89ABCDEFu, dw);
        EXPECT_EQ(-3, i);
        EXPECT_EQ(7u, u);
        EXPECT_EQ(-4, s);
        EXPECT_EQ('A', c);
        EXPECT_EQ(L'\x20AC', wc);
        EXPECT_TRUE(t);
        EXPECT_FALSE(f);
        EXPECT_EQ(1.0f, fl);
        EXPECT_EQ(1.0, d);
        EXPECT_EQ(-5, ll);
        EXPECT_EQ(0x0102030405060708ull, ull);
        EXPECT_EQ(TRUE, bo);
        // Nothing is left over, so the sizes read add up to the sizes written.
        EXPECT_TRUE(ar.IsBufferEmpty());
    });
}

// A wide string starts with FF FE FF. Its length follows as one byte up to 254, as FF and a word
// up to 0xFFFD, and as FF FF FF and a double word above that. Length 0xFFFE cannot use the word
// form, because FF FE FF is the wide marker itself.
TEST(CArchiveTest, WideStringLengthsAtEachEscape)
{
    struct Case
    {
        int length;
        Bytes prefix;
    };
    // Each boundary is tested on both sides. For 255 the single byte FF is already the escape, so
    // the length follows as the word FF 00.
    const Case cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {2, {0xFF, 0xFE, 0xFF, 0x02}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {256, {0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01}},
        {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0xFFFF, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        // The letters repeat from a to z, so lost or shifted characters show up in the comparison.
        CString text;
        for (int i = 0; i < c.length; i++)
            text += (TCHAR)(_T('a') + i % 26);
        // The word behind the string shows on reading that the string ended exactly where it
        // should.
        Bytes bytes = StoreArchive([&](CArchive& ar) { ar << text << (WORD)0xABCD; });
        // Two bytes per character and two for the marker: length 254 gives 4 + 508 + 2 = 514
        // bytes.
        ASSERT_EQ(c.prefix.size() + 2 * (size_t)c.length + 2, bytes.size()) << c.length;
        EXPECT_EQ(c.prefix, Prefix(bytes, c.prefix.size())) << c.length;
        // The empty string has no first character to look at; the bytes there belong to the
        // marker.
        if (c.length > 0) {
            EXPECT_EQ('a', bytes[c.prefix.size()]);
            EXPECT_EQ(0, bytes[c.prefix.size() + 1]);
        }
        LoadArchive(bytes, [&](CArchive& ar) {
            CString back;
            WORD marker = 0;
            ar >> back >> marker;
            EXPECT_EQ(text, back) << c.length;
            EXPECT_EQ(0xABCD, marker);
        });
        // The same text read into a narrow string.
        LoadArchive(bytes, [&](CArchive& ar) {
            CStringA narrow;
            ar >> narrow;
            // The text is plain ASCII, so one wide character becomes one narrow one and the
            // lengths agree.
            EXPECT_EQ(c.length, narrow.GetLength());
        });
    }
}

// A narrow string uses the same length escapes without the wide marker in front. Length 0xFFFE
// again needs the double word: written as FF FE FF it would be read as the start of a wide string.
TEST(CArchiveTest, NarrowStringLengthsAtEachEscape)
{
    struct Case
    {
        int length;
        Bytes prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {3, {0x03}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {256, {0xFF, 0x00, 0x01}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CStringA text;
        for (int i = 0; i < c.length; i++)
            text += (char)('A' + i % 26);
        Bytes bytes = StoreArchive([&](CArchive& ar) { ar << text; });
        // One byte per character here, and nothing behind the text: length 256 gives 3 + 256 = 259
        // bytes.
        ASSERT_EQ(c.prefix.size() + (size_t)c.length, bytes.size()) << c.length;
        EXPECT_EQ(c.prefix, Prefix(bytes, c.prefix.size())) << c.length;
        // Both string classes accept the narrow form.
        LoadArchive(bytes, [&](CArchive& ar) {
            CString wide;
            ar >> wide;
            EXPECT_EQ(CString(text), wide) << c.length;
        });
        LoadArchive(bytes, [&](CArchive& ar) {
            CStringA back;
            ar >> back;
            EXPECT_EQ(text, back) << c.length;
        });
    }
}

TEST(CArchiveTest, NonAsciiTextKeepsItsUtf16Units)
{
    // The last two units are a surrogate pair for one character. The length counts units, so the
    // length byte is 4 and the whole string takes 4 + 8 = 12 bytes.
    const CString text(L"\x00E9\x20AC\xD83D\xDE00");
    Bytes bytes = StoreArchive([&](CArchive& ar) { ar << text; });
    const Bytes expected = {0xFF, 0xFE, 0xFF, 0x04, 0xE9, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(expected, bytes);
    LoadArchive(bytes, [&](CArchive& ar) {
        CString back;
        ar >> back;
        EXPECT_EQ(text, back);
    });
    // Character pointers are written as strings, not as a bool.
    EXPECT_EQ((Bytes{0xFF, 0xFE, 0xFF, 0x01, 'x', 0x00}), StoreArchive([](CArchive& ar) { ar << L"x"; }));
    // A narrow literal gets the narrow form, just a length byte and the letter.
    EXPECT_EQ((Bytes{0x01, 'x'}), StoreArchive([](CArchive& ar) { ar << "x"; }));
}

// A count is a word up to 0xFFFE. The word 0xFFFF is the escape, so from 0xFFFF on it is followed
// by the count as a double word.
TEST(CArchiveTest, CountsAtTheEscape)
{
    struct Case
    {
        DWORD_PTR count;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
        {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
    };
    for (const Case& c : cases) {
        Bytes bytes = StoreArchive([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(c.bytes, bytes) << c.count;
        // Reading back shows that ReadCount recognizes the escape and consumes the double word
        // behind it.
        LoadArchive(bytes, [&](CArchive& ar) { EXPECT_EQ(c.count, ar.ReadCount()); });
    }
}

// Classes and objects share one numbering that starts at 1. A new class writes its record, a known
// class its number with the top bit set, a known object its plain number, and the null pointer 0.
// So 01 80 announces another object of class 1, and 02 00 repeats object 2.
TEST(CArchiveTest, ObjectsClassReferencesBackReferencesAndNull)
{
    CArchItem first(7), second(8);
    COtherItem other;
    other.m_tag = 0x55;
    Bytes bytes = StoreArchive([&](CArchive& ar) {
        // Both repeated objects must come out as two-byte references, without a second copy of
        // their data.
        ar << &first << &second << &first << (CObject*)NULL << &other << &other;
    });
    // Entries: 1 class CArchItem, 2 first, 3 second, 4 class COtherItem, 5 other.
    const Bytes expected = Concat({ClassRecord(1, "CArchItem"), {0x07, 0x00, 0x00, 0x00},
                                   {0x01, 0x80}, {0x08, 0x00, 0x00, 0x00},
                                   {0x02, 0x00},
                                   {0x00, 0x00},
                                   ClassRecord(1, "COtherItem"), {0x55},
                                   {0x05, 0x00}});
    EXPECT_EQ(expected, bytes);

    LoadArchive(bytes, [](CArchive& ar) {
        CArchItem* p1 = NULL;
        CArchItem* p2 = NULL;
        CArchItem* p3 = NULL;
        CArchItem sentinel;
        CObject* p4 = &sentinel;  // must come back as the null pointer
        COtherItem* p5 = NULL;
        CObject* p6 = NULL;
        ar >> p1 >> p2 >> p3 >> p4 >> p5 >> p6;
        ASSERT_NE(nullptr, p1);
        ASSERT_NE(nullptr, p2);
        EXPECT_EQ(7, p1->m_value);
        EXPECT_EQ(8, p2->m_value);
        // The same pointer, not an equal copy: the archive remembers which object it made for each
        // number.
        EXPECT_EQ(p1, p3);
        EXPECT_EQ(nullptr, p4);
        ASSERT_NE(nullptr, p5);
        EXPECT_EQ(0x55, p5->m_tag);
        EXPECT_EQ(p5, p6);
        // Two of the six pointers repeat earlier ones and one is null, so just three objects are
        // to be freed.
        delete p1;
        delete p2;
        delete p5;
    });
}

TEST(CArchiveTest, BigIndexEscapeForObjectsAndClasses)
{
    // 0x7FFF items take entries 2 .. 0x8000 (entry 1 is their class); the next class is entry 0x8001.
    const int kItems = 0x7FFF;
    std::vector<CArchItem*> items;
    // The value equals the index, so a wrong reference shows in the loaded object's value.
    for (int i = 0; i < kItems; i++)
        items.push_back(new CArchItem(i));
    COtherItem other1, other2;
    Bytes bytes = StoreArchive([&](CArchive& ar) {
        for (CArchItem* p : items)
            ar << p;
        // The first of these writes the class record, which takes entry 0x8001; the second has to
        // refer to that class.
        ar << &other1 << &other2;
        // An item's entry is its index plus 2, so these three lie on both sides of the largest
        // number a plain tag can hold.
        ar << items[0x7FFC] << items[0x7FFD] << items[0x7FFE];  // entries 0x7FFE, 0x7FFF, 0x8000
    });
    // other2: a class reference to entry 0x8001 behind the escape, then its tag byte; then back references to
    // entry 0x7FFE (still a plain tag) and 0x7FFF and 0x8000 (behind the escape).
    const Bytes expected = {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80, 0x00,
                            0xFE, 0x7F,
                            0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00,
                            0xFF, 0x7F, 0x00, 0x80, 0x00, 0x00};
    // Stops the test here if the stream is too short, since the next line steps back from its end.
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(expected, Bytes(bytes.end() - (ptrdiff_t)expected.size(), bytes.end()));

    LoadArchive(bytes, [&](CArchive& ar) {
        std::vector<CObject*> loaded;
        for (int i = 0; i < kItems; i++) {
            CObject* p = NULL;
            ar >> p;
            loaded.push_back(p);
        }
        CObject* o1 = NULL;
        CObject* o2 = NULL;
        CObject* r1 = NULL;
        CObject* r2 = NULL;
        CObject* r3 = NULL;
        // The references are read after all the items, as the numbers they use exist only once
        // those have been loaded.
        ar >> o1 >> o2 >> r1 >> r2 >> r3;
        EXPECT_TRUE(o2->IsKindOf(RUNTIME_CLASS(COtherItem)));
        EXPECT_NE(o1, o2);
        EXPECT_EQ(loaded[0x7FFC], r1);
        EXPECT_EQ(loaded[0x7FFD], r2);
        EXPECT_EQ(loaded[0x7FFE], r3);
        EXPECT_EQ(0x7FFE, static_cast<CArchItem*>(r3)->m_value);
        // The three referenced pointers are also in this list, so they are not deleted separately.
        for (CObject* p : loaded)
            delete p;
        delete o1;
        delete o2;
    });
    for (CArchItem* p : items)
        delete p;
}

TEST(CArchiveTest, SchemaMismatchThrowsBadSchema)
{
    // The record claims schema 2, but CArchItem is declared with 1 and without the versionable
    // flag.
    const Bytes bytes = Concat({ClassRecord(2, "CArchItem"), {0x07, 0x00, 0x00, 0x00}});
    EXPECT_EQ(CArchiveException::badSchema, CauseOf<CArchiveException>([&] {
                  LoadArchive(bytes, [](CArchive& ar) {
                      CArchItem* p = NULL;
                      ar >> p;
                      delete p;
                  });
              }));
}

TEST(CArchiveTest, VersionableSchemaReadsOlderObjects)
{
    // The stored schema is the class's schema without the versionable flag.
    CVersioned current;
    current.m_first = 1;
    current.m_second = 2;
    // The body is the two words 1 and 2, four bytes behind the class record.
    EXPECT_EQ(Concat({ClassRecord(2, "CVersioned"), {0x01, 0x00, 0x02, 0x00}}),
              StoreArchive([&](CArchive& ar) { ar << &current; }));

    // Two objects stored by version 1: the second one, through the class reference, also reports schema 1.
    const Bytes old = Concat({ClassRecord(1, "CVersioned"), {0x0A, 0x00}, {0x01, 0x80}, {0x0B, 0x00}});
    LoadArchive(old, [](CArchive& ar) {
        // Each stored body is only the first word. Reading a second one for a would take the 01 80
        // that introduces b.
        CVersioned* a = NULL;
        CVersioned* b = NULL;
        ar >> a >> b;
        ASSERT_NE(nullptr, a);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(1u, a->m_schemaSeen);
        EXPECT_EQ(10, a->m_first);
        EXPECT_EQ(1u, b->m_schemaSeen);
        EXPECT_EQ(11, b->m_first);
        EXPECT_TRUE(ar.IsBufferEmpty());
        delete a;
        delete b;
    });
}

// SerializeClass writes class information without an object. The first call stores the record and
// the second only the reference to entry 1.
TEST(CArchiveTest, SerializeClassAndGetObjectSchema)
{
    Bytes bytes = StoreArchive([](CArchive& ar) {
        ar.SerializeClass(RUNTIME_CLASS(CVersioned));
        ar.SerializeClass(RUNTIME_CLASS(CVersioned));
    });
    EXPECT_EQ(Concat({ClassRecord(2, "CVersioned"), {0x01, 0x80}}), bytes);
    LoadArchive(bytes, [](CArchive& ar) {
        ar.SerializeClass(RUNTIME_CLASS(CVersioned));
        EXPECT_EQ(2u, ar.GetObjectSchema());
        // The schema is handed out once and then reads as -1 until the next class is loaded.
        EXPECT_EQ((UINT)-1, ar.GetObjectSchema());
        ar.SerializeClass(RUNTIME_CLASS(CVersioned));
        EXPECT_EQ(2u, ar.GetObjectSchema());
    });
}

// Each case loads a broken stream and must end in an archive exception with a definite cause. A
// new case needs the cause and a name, and the name also decides how the stream is read.
TEST(CArchiveTest, DamagedArchivesThrowInsteadOfCrashing)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int cause;
    };
    const Case cases[] = {
        {"cut inside the class record", Prefix(ClassRecord(1, "CArchItem"), 3), CArchiveException::endOfFile},
        // A class name that cannot be read whole names no class.
        {"cut inside the class name", Prefix(ClassRecord(1, "CArchItem"), 7), CArchiveException::badClass},
        {"cut inside the object", Concat({ClassRecord(1, "CArchItem"), {0x07, 0x00}}), CArchiveException::endOfFile},
        {"empty", {}, CArchiveException::endOfFile},
        {"back reference to nothing", {0x05, 0x00}, CArchiveException::badIndex},
        {"class reference to nothing", {0x03, 0x80}, CArchiveException::badIndex},
        {"class reference 0", {0x00, 0x80}, CArchiveException::badIndex},
        {"class reference to an object",
         Concat({ClassRecord(1, "CArchItem"), {0x07, 0, 0, 0}, {0x02, 0x80}}), CArchiveException::badIndex},
        {"object reference to a class", Concat({ClassRecord(1, "CArchItem"), {0x07, 0, 0, 0}, {0x01, 0x00}}),
         CArchiveException::badIndex},
        {"big tag to nothing", {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}, CArchiveException::badIndex},
        {"unknown class", Concat({ClassRecord(1, "CNoSuchClass"), {0, 0, 0, 0}}), CArchiveException::badClass},
        {"class name too long", ClassRecord(1, "CAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
         CArchiveException::badClass},
        {"class without serialization", Concat({ClassRecord(0xFFFF, "CFile"), {0, 0}}), CArchiveException::badClass},
        {"string longer than the data", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00, 0x41, 0x00},
         CArchiveException::endOfFile},
        {"string longer than any string", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00},
         CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        int cause = CauseOf<CArchiveException>([&] {
            LoadArchive(c.bytes, [&](CArchive& ar) {
                // Cases whose name starts with "string" are read as a string, the others as
                // objects; a new string case must keep that beginning.
                if (strncmp(c.name, "string", 6) == 0) {
                    CString text;
                    ar >> text;
                    return;
                }
                std::vector<CObject*> loaded;
                try {
                    // Up to three reads, because in some cases the first object is intact and only
                    // the next tag is bad.
                    for (int i = 0; i < 3; i++) {
                        CObject* p = NULL;
                        ar >> p;
                        // A back reference answers a pointer that is already listed, and listing
                        // it twice would delete it twice.
                        if (p != NULL && std::find(loaded.begin(), loaded.end(), p) == loaded.end())
                            loaded.push_back(p);
                    }
                } catch (...) {
                    for (CObject* p : loaded)
                        delete p;
                    // Rethrown so that CauseOf still sees the archive's exception after the
                    // objects have been freed.
                    throw;
                }
                for (CObject* p : loaded)
                    delete p;
            });
        });
        EXPECT_EQ(c.cause, cause) << c.name;
    }
}

TEST(CArchiveTest, AnObjectThatFailsWhileLoadingIsDeletedAndNotHandedOutAgain)
{
    CHolder holder;
    // The holder deletes this object in its destructor. It stays alive to the end of the test, so
    // the live count never falls below 1 here.
    holder.m_pChild = new CCounted;
    const Bytes bytes = StoreArchive([&](CArchive& ar) { ar << &holder; });
    ASSERT_EQ(1, CCounted::s_nLive);
    // Cut anywhere in the holder or in the object it holds: both half-made objects go.
    for (size_t n = 0; n < bytes.size(); n++) {
        // The cause depends on where the cut falls, end of file or a bad class, so the test only
        // asks that there is one.
        EXPECT_NE(0, CauseOf<CArchiveException>([&] {
                      LoadArchive(Prefix(bytes, n), [](CArchive& ar) {
                          CObject* p = NULL;
                          ar >> p;
                          delete p;
                      });
                  }))
            << n;
        // Back to the one stored child: whatever the failed load had made is gone again.
        EXPECT_EQ(1, CCounted::s_nLive) << n;
    }
    // A reader that goes on after the failure finds the failed object as the null object.
    CCounted refused;
    // Storing accepts the negative value, as Serialize refuses it only while loading.
    refused.m_first = -1;
    // The second write is a reference to the first object, not a second copy.
    const Bytes twice = StoreArchive([&](CArchive& ar) { ar << &refused << &refused; });
    LoadArchive(twice, [](CArchive& ar) {
        CObject* p = NULL;
        EXPECT_EQ(CArchiveException::genericException, CauseOf<CArchiveException>([&] { ar >> p; }));
        // The two are the holder's child and refused itself; a leaked third object would make this
        // 3.
        EXPECT_EQ(2, CCounted::s_nLive);
        CObject* pAgain = NULL;
        // The archive goes on behind the failed object's data. The reference there names an object
        // that has been deleted, so it must not answer the old pointer.
        ar >> pAgain;
        EXPECT_TRUE(pAgain == NULL);
    });
}

TEST(CArchiveTest, UnexpectedClassThrowsBadClass)
{
    CArchItem item(1);
    // The stream holds one full object followed by a reference to it, which serves both checks
    // below.
    Bytes bytes = StoreArchive([&](CArchive& ar) { ar << &item << &item; });
    EXPECT_EQ(CArchiveException::badClass, CauseOf<CArchiveException>([&] {
                  LoadArchive(bytes, [](CArchive& ar) {
                      COtherItem* p = NULL;
                      // The typed operator passes COtherItem as the expected class, and the record
                      // names CArchItem.
                      ar >> p;
                  });
              }));
    // A back reference to an object of the wrong class.
    EXPECT_EQ(CArchiveException::badClass, CauseOf<CArchiveException>([&] {
                  LoadArchive(bytes, [](CArchive& ar) {
                      CArchItem* p = NULL;
                      ar >> p;
                      // Takes ownership of the object that loaded well, so it is freed when the
                      // next call throws.
                      std::unique_ptr<CArchItem> owner(p);
                      ar.ReadObject(RUNTIME_CLASS(COtherItem));
                  });
              }));
}

TEST(CArchiveTest, DeepNestingIsCapped)
{
    // Each holder record refers to a new holder: far deeper than any real data.
    Bytes bytes = ClassRecord(1, "CHolder");
    // Each reference to class 1 is the child of the holder before it, which gives 5001 levels from
    // about 10000 bytes.
    for (int i = 0; i < 5000; i++)
        bytes.insert(bytes.end(), {0x01, 0x80});
    // Every level is another nested call, so the depth has to be limited before the stack is used
    // up. The cause shows which limit was met: merely running out of data would be endOfFile.
    EXPECT_EQ(CArchiveException::badIndex, CauseOf<CArchiveException>([&] {
                  LoadArchive(bytes, [](CArchive& ar) {
                      CObject* p = NULL;
                      ar >> p;
                      delete p;
                  });
              }));
}

// An archive works in the direction it was opened for. The cause names the direction that is
// allowed: reading from a storing archive gives writeOnly, writing to a loading one readOnly.
TEST(CArchiveTest, WrongDirectionThrows)
{
    CMemFile file;
    CArchive store(&file, CArchive::store);
    EXPECT_EQ(CArchiveException::writeOnly, CauseOf<CArchiveException>([&] {
                  WORD w;
                  store >> w;
              }));
    store.Close();

    BYTE data[4] = {1, 2, 3, 4};
    // The file works directly on the array, which therefore has to live as long as the file and
    // the archive.
    CMemFile input(data, sizeof(data));
    CArchive load(&input, CArchive::load);
    EXPECT_EQ(CArchiveException::readOnly, CauseOf<CArchiveException>([&] { load << (WORD)1; }));
    // Write is checked beside operator<<, because a caller can reach the archive either way.
    EXPECT_EQ(CArchiveException::readOnly, CauseOf<CArchiveException>([&] { load.Write(data, 1); }));
    EXPECT_TRUE(load.IsLoading());
    EXPECT_FALSE(load.IsStoring());
    EXPECT_EQ(&input, load.GetFile());
}

TEST(CArchiveTest, ClosingALoadingArchiveLeavesTheFileJustAfterItsData)
{
    BYTE data[] = {0x34, 0x12, 'X', 'Y', 'Z'};
    CMemFile file(data, sizeof(data));
    {
        CArchive ar(&file, CArchive::load);
        WORD w;
        ar >> w;
        EXPECT_EQ(0x1234, w);
        EXPECT_FALSE(ar.IsBufferEmpty());  // the rest was read ahead
        // The archive has taken all five bytes into its buffer and used two. Closing moves the
        // file back by the three unread ones, to position 2, so another reader can go on from
        // there.
        ar.Close();
    }
    EXPECT_EQ(2u, file.GetPosition());
    char rest[3];
    // Reads straight from the file, which would find nothing if the position had stayed at the
    // end.
    EXPECT_EQ(3u, file.Read(rest, 3));
    EXPECT_EQ('X', rest[0]);
}

// Mixes single values, a large raw block and text in one stream to show that they can follow each
// other without gaps.
TEST(CArchiveTest, RawBlocksAcrossTheBufferAndTextLines)
{
    // Larger than the 4096 bytes of CArchive's default buffer, and one byte off its start because
    // of the value written before it.
    Bytes block(10000);
    for (size_t i = 0; i < block.size(); i++)
        block[i] = (BYTE)(i * 7);
    Bytes bytes = StoreArchive([&](CArchive& ar) {
        ar << (BYTE)1;
        ar.Write(block.data(), (UINT)block.size());
        ar << (BYTE)2;
        // WriteString stores the bare characters, with neither a length nor a terminator.
        ar.WriteString(_T("line one\r\nline two\nlast"));
    });
    // The text has 8 + 2, 8 + 1 and 4 characters, 23 together, at two bytes each.
    ASSERT_EQ(1 + block.size() + 1 + 2 * 23, bytes.size());
    LoadArchive(bytes, [&](CArchive& ar) {
        BYTE b;
        ar >> b;
        Bytes back(block.size());
        EXPECT_EQ(block.size(), ar.Read(back.data(), (UINT)back.size()));
        EXPECT_EQ(block, back);
        ar >> b;
        EXPECT_EQ(2, b);
        CString line;
        // A line ends at the line feed, and a carriage return before it is dropped with it, so
        // both kinds of line ending give the same text.
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(CString(_T("line one")), line);
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(CString(_T("line two")), line);
        EXPECT_TRUE(ar.ReadString(line));
        EXPECT_EQ(CString(_T("last")), line);
        // The last line had no line feed and still counted as a line; only the call after it
        // reports the end.
        EXPECT_FALSE(ar.ReadString(line));
        BYTE extra;
        // A raw Read at the end answers 0 bytes instead of throwing as the operators do.
        EXPECT_EQ(0u, ar.Read(&extra, 1));
    });
}

TEST(CArchiveTest, GeometryAsRawStructures)
{
    CRect rect(1, 2, 3, 4);
    CPoint point(-1, 5);
    CSize size(6, 7);
    Bytes bytes = StoreArchive([&](CArchive& ar) { ar << rect << point << size; });
    // The structures are stored as their 4-byte numbers in member order, without any header: 16
    // bytes for the rectangle and 8 each for point and size.
    const Bytes expected = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0,
                            6, 0, 0, 0, 7, 0, 0, 0};
    EXPECT_EQ(expected, bytes);
    LoadArchive(bytes, [&](CArchive& ar) {
        CRect r;
        CPoint p;
        CSize s;
        ar >> r >> p >> s;
        EXPECT_EQ(rect, r);
        EXPECT_EQ(point, p);
        EXPECT_EQ(size, s);
    });
}

TEST(CArchiveExceptionTest, MessagesNameTheFile)
{
    // The name given here is put into the message; without one, the text speaks of an unnamed
    // file.
    CArchiveException e(CArchiveException::endOfFile, _T("data.bin"));
    TCHAR text[128];
    ASSERT_TRUE(e.GetErrorMessage(text, 128));
    EXPECT_STREQ(_T("An attempt was made to access data.bin past its end."), text);
    CArchiveException unnamed(CArchiveException::badSchema);
    ASSERT_TRUE(unnamed.GetErrorMessage(text, 128));
    EXPECT_STREQ(_T("an unnamed file contains an incorrect schema."), text);
}

TEST(CArchiveTest, MappedObjectsAreWrittenAndReadAsReferences)
{
    // An object the caller registers first (a document, say) is only ever referred to.
    CArchItem owner(1);
    CArchItem item(2);
    Bytes bytes = StoreArchive([&](CArchive& ar) {
        // Registering takes entry 1 without writing anything. The class record then takes 2 and
        // the item 3, and both uses of the owner come out as 01 00.
        ar.MapObject(&owner);
        ar << &owner << &item << &owner;
    });
    EXPECT_EQ(Concat({{0x01, 0x00}, ClassRecord(1, "CArchItem"), {0x02, 0x00, 0x00, 0x00}, {0x01, 0x00}}), bytes);

    CArchItem loadedOwner;
    LoadArchive(bytes, [&](CArchive& ar) {
        // The reader must register its own object at the same point as the writer did, or every
        // later number would be off by one.
        ar.MapObject(&loadedOwner);
        CObject* p1 = NULL;
        CObject* p2 = NULL;
        CObject* p3 = NULL;
        ar >> p1 >> p2 >> p3;
        EXPECT_EQ(&loadedOwner, p1);
        EXPECT_EQ(&loadedOwner, p3);
        ASSERT_NE(nullptr, p2);
        EXPECT_EQ(2, static_cast<CArchItem*>(p2)->m_value);
        // The other two pointers lead to the local loadedOwner, which must not be deleted.
        delete p2;
    });
}

TEST(CArchiveTest, ArchiveOverADiskFileNamesItInExceptions)
{
    ScratchDir dir;
    const CString path = dir.File(L"cut.bin").c_str();
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        // A buffer of 128 bytes holds all the data, so the file gets it when the archive is
        // destroyed, before the file object declared ahead of it.
        CArchive ar(&file, CArchive::store, 128);
        ar << (DWORD)0x01020304 << CString(_T("text"));
    }  // the archive flushes before the file closes
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    // The number takes 4 bytes, the string's marker and length 4, and its four characters 8.
    EXPECT_EQ(4u + 4u + 8u, status.m_size);
    {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        CArchive ar(&file, CArchive::load);
        DWORD dw;
        CString text;
        ar >> dw >> text;
        EXPECT_EQ(0x01020304u, dw);
        EXPECT_EQ(CString(_T("text")), text);
        try {
            // All 16 bytes have been used, so this read must throw; the failure below it is
            // reached only if it does not.
            ar >> dw;
            ADD_FAILURE() << "read past the end";
        } catch (CArchiveException* e) {
            EXPECT_EQ(CArchiveException::endOfFile, e->m_cause);
            EXPECT_EQ(path, e->m_strFileName);
            // MFC throws exceptions by pointer, so whoever catches one without rethrowing has to
            // delete it.
            e->Delete();
        }
    }
}
