// The grid cell's value model: the display text of every value type, typed text parsed back into the value's
// own type, a value type that SetValue never changes, and the archive image of an item, pinned byte for byte and
// read back by class name.
#include "grid_testing.h"

#include <afxdisp.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds a variant by setting the type tag and writing all eight bytes of the union, so a narrower
// member reads the low part: -5 tagged VT_I2 is read from 0xFFFB. Use it for plain number types
// and for VT_NULL or VT_ERROR only. A type that owns a pointer, such as VT_BSTR, would have the
// number freed as a pointer when the variant is destroyed.
_variant_t Typed(VARTYPE vt, LONGLONG value)
{
    _variant_t var;
    V_VT(&var) = vt;
    V_I8(&var) = value; // every integer member shares the low bytes
    return var;
}

// A CY counts ten-thousandths, so 125000 units are 12.5 and 10000 units are 1.
_variant_t Currency(LONGLONG units)
{
    CY cy;
    cy.int64 = units;
    return _variant_t(cy);
}

TEST(GridItem, ShowsEveryValueTypeAsItsText)
{
    struct Case
    {
        const char* name;
        _variant_t value;
        const wchar_t* text;
    };
    // The unsigned rows use values that a signed format would show as negative: 65535, 4000000000
    // and, for ui8, -1, whose 64 set bits read as 18446744073709551615. The last four rows have no
    // text form and give an empty string.
    const Case cases[] = {
        {"r8", _variant_t(3.14159), L"3.14"},
        {"r4", _variant_t(2.5f), L"2.50"},
        {"i2", Typed(VT_I2, -5), L"-5"},
        {"i4", Typed(VT_I4, 123456), L"123456"},
        {"int", Typed(VT_INT, 7), L"7"},
        {"ui1", Typed(VT_UI1, 200), L"200"},
        {"ui2", Typed(VT_UI2, 65535), L"65535"},
        {"ui4", Typed(VT_UI4, 4000000000LL), L"4000000000"},
        {"uint", Typed(VT_UINT, 17), L"17"},
        {"i8", Typed(VT_I8, -9000000000LL), L"-9000000000"},
        {"ui8", Typed(VT_UI8, -1), L"18446744073709551615"},
        {"bstr", _variant_t(L"abc"), L"abc"},
        {"true", _variant_t(true), L"True"},
        {"false", _variant_t(false), L"False"},
        {"cy", Currency(125000), L"12.5"},
        {"i1", Typed(VT_I1, 5), L""},
        {"empty", _variant_t(), L""},
        {"null", Typed(VT_NULL, 0), L""},
        {"error", Typed(VT_ERROR, 0), L""},
    };
    for (const Case& c : cases) {
        CUIXGridItem item(c.value);
        EXPECT_EQ(Wide(item.FormatValue()), c.text) << c.name;
        EXPECT_EQ(Wide(item.GetDisplayText()), c.text) << c.name;
    }
}

TEST(GridItem, TheDisplayTextFollowsTheFormatTextsAndTheValue)
{
    // FormatDouble is static and shared by all items, so the test saves it here and puts it back
    // at the end. Otherwise later tests would see four decimals.
    const CString strSaved = CUIXGridItem::FormatDouble;
    CUIXGridItem item(_variant_t(3.14159));
    EXPECT_EQ(Wide(item.GetDisplayText()), L"3.14");
    CUIXGridItem::FormatDouble = _T("%.4lf");
    // The cached text stays until the value changes.
    EXPECT_EQ(Wide(item.GetDisplayText()), L"3.14");
    // Setting a value drops the cached text, so the next display text is built with the new
    // format.
    item.SetValue(_variant_t(2.0), FALSE);
    EXPECT_EQ(Wide(item.GetDisplayText()), L"2.0000");
    CUIXGridItem::FormatDouble = strSaved;
}

TEST(GridItem, ParsesTypedTextIntoTheValuesOwnType)
{
    struct Case
    {
        const char* name;
        _variant_t value;
        const wchar_t* text;
        BOOL accepted;
        VARTYPE vt;
        // nullptr stands for the text the item had before parsing, which spares the date row from
        // spelling it out.
        const wchar_t* shown;
    };
    // The integer types treat numbers out of range differently. A byte refuses them and keeps 200,
    // the 16-bit types keep the low bits (70000 - 65536 = 4464), and a long stops at 2147483647. A
    // boolean accepts other text too, but only the exact "True" makes it true, so "true" turns a
    // true cell to False. Unreadable text gives 0 for a long or a double, while currency refuses
    // it.
    const Case cases[] = {
        {"byte over", Typed(VT_UI1, 200), L"256", FALSE, VT_UI1, L"200"},
        {"byte negative", Typed(VT_UI1, 200), L"-1", FALSE, VT_UI1, L"200"},
        {"byte", Typed(VT_UI1, 200), L"17", TRUE, VT_UI1, L"17"},
        {"short cut to 16 bits", Typed(VT_I2, 1), L"70000", TRUE, VT_I2, L"4464"},
        {"int becomes long", Typed(VT_INT, 1), L"42", TRUE, VT_I4, L"42"},
        {"long saturates", Typed(VT_I4, 1), L"99999999999", TRUE, VT_I4, L"2147483647"},
        {"long reads the leading number", Typed(VT_I4, 1), L"  -12abc", TRUE, VT_I4, L"-12"},
        {"long without digits", Typed(VT_I4, 1), L"abc", TRUE, VT_I4, L"0"},
        {"ushort keeps its type", Typed(VT_UI2, 1), L"70000", TRUE, VT_UI2, L"4464"},
        {"ulong", Typed(VT_UI4, 1), L"-1", TRUE, VT_UI4, L"4294967295"},
        {"bool exact", _variant_t(false), L"True", TRUE, VT_BOOL, L"True"},
        {"bool case", _variant_t(true), L"true", TRUE, VT_BOOL, L"False"},
        {"double unreadable", _variant_t(1.0), L"abc", TRUE, VT_R8, L"0.00"},
        {"float", _variant_t(1.0f), L"  1.5x", TRUE, VT_R4, L"1.50"},
        {"text", _variant_t(L"a"), L" x ", TRUE, VT_BSTR, L" x "},
        {"i8", Typed(VT_I8, 1), L"-9000000000", TRUE, VT_I8, L"-9000000000"},
        {"ui8", Typed(VT_UI8, 1), L"18446744073709551615", TRUE, VT_UI8, L"18446744073709551615"},
        {"currency", Currency(10000), L"abc", FALSE, VT_CY, L"1"},
        {"date", _variant_t(45000.0, VT_DATE), L"2020", FALSE, VT_DATE, nullptr},
        {"i1", Typed(VT_I1, 1), L"5", FALSE, VT_I1, L""},
    };
    for (const Case& c : cases) {
        CUIXGridItem item(c.value);
        // Taken before ParseValue, which may replace the value.
        const CString strBefore = item.FormatValue();
        EXPECT_EQ(item.ParseValue(c.text), c.accepted) << c.name;
        EXPECT_EQ(V_VT(&item.GetValue()), c.vt) << c.name;
        EXPECT_EQ(Wide(item.GetDisplayText()), c.shown != nullptr ? c.shown : Wide(strBefore)) << c.name;
    }
}

TEST(GridItem, SetValueNeverChangesTheType)
{
    CUIXGridItem item(Typed(VT_I4, 5));
    // The text does not match the item's VT_I4, so it is ignored and 5 stays.
    item.SetValue(_variant_t(L"text"), FALSE);
    EXPECT_EQ(V_VT(&item.GetValue()), VT_I4);
    EXPECT_EQ(Wide(item.GetDisplayText()), L"5");
    item.SetValue(Typed(VT_I4, 6), FALSE);
    EXPECT_EQ(Wide(item.GetDisplayText()), L"6");

    // An empty item takes the type of the first value it is given.
    CUIXGridItem empty;
    empty.SetValue(_variant_t(L"x"), FALSE);
    EXPECT_EQ(V_VT(&empty.GetValue()), VT_BSTR);
    // The first value fixed the type as VT_BSTR, so this number is ignored and "x" stays.
    empty.SetValue(Typed(VT_I4, 1), FALSE);
    EXPECT_EQ(Wide(empty.GetDisplayText()), L"x");

    // The type changes only through ChangeValueType, and a failing conversion answers FALSE.
    CUIXGridItem blank;
    EXPECT_TRUE(blank.ChangeValueType(_variant_t(L"")));
    EXPECT_EQ(V_VT(&blank.GetValue()), VT_BSTR);
    CUIXGridItem word(_variant_t(L"word"));
    // "word" cannot be read as a number, so the conversion fails and the item keeps its text type.
    EXPECT_FALSE(word.ChangeValueType(Typed(VT_I4, 0)));
    EXPECT_EQ(V_VT(&word.GetValue()), VT_BSTR);
}

TEST(GridItem, ABooleanHasAValueListAndIsNotEditedInPlace)
{
    CUIXGridItem flag(_variant_t(true));
    EXPECT_FALSE(flag.IsAllowEdit());
    // The flags are compared as a whole, so an additional default flag fails the test as well.
    EXPECT_EQ(flag.flags, (DWORD)(GridItemFlag_AlignMiddle | GridItemFlag_List));
    EXPECT_TRUE(flag.HasButton());
    CUIXGridItem number(Typed(VT_I4, 1));
    EXPECT_TRUE(number.IsAllowEdit());
    EXPECT_EQ(number.flags, (DWORD)GridItemFlag_AlignMiddle);
}

// The item of the archive tests: every stored field set away from its initial value.
void FillStoredFields(CUIXGridItem& item)
{
    // These values are spelled out byte by byte in kItemImage, so a change to one needs the same
    // change in the other.
    item.itemData = 7;
    item.editMask = _T("A");
    item.valueList.AddTail(CString(_T("x")));
    item.valueList.AddTail(CString(_T("yz")));
    item.listMinWidth = 60;
    item.listHeight = 300;
    item.enabled = FALSE;
    item.flags = 0x21;
    item.spinMin = 1;
    item.spinMax = 9;
    item.backgroundColor = RGB(1, 2, 3);
    item.image = 4;
}

// Numbers are stored with the low byte first: height 300 is 0x012C, written 2C 01 00 00. A string
// is MFC's Unicode form: the mark FF FE FF, a length in characters, then UTF-16 units, so "yz" has
// length 2 and four bytes of text.
const std::vector<BYTE> kItemImage = {
    0x03, 0x00, 0x04, 0x03, 0x02, 0x01,                         // VT_I4 0x01020304
    0x07, 0x00, 0x00, 0x00,                                     // item data
    0xFF, 0xFE, 0xFF, 0x01, 'A', 0x00,                          // edit mask "A"
    0xFF, 0xFE, 0xFF, 0x00,                                     // template ""
    0xFF, 0xFE, 0xFF, 0x00,                                     // valid characters ""
    0x02, 0x00, 0x00, 0x00,                                     // two list entries
    0xFF, 0xFE, 0xFF, 0x01, 'x', 0x00,                          //
    0xFF, 0xFE, 0xFF, 0x02, 'y', 0x00, 'z', 0x00,               //
    0x3C, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00,             // list width 60, height 300
    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,             // disabled, editable
    0x21, 0x00, 0x00, 0x00,                                     // flags
    0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,             // spin 1..9
    0x01, 0x02, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,             // background, no text colour
    0x04, 0x00, 0x00, 0x00,                                     // image
};

TEST(GridItem, TheArchiveImageIsPinned)
{
    CUIXGridItem item(Typed(VT_I4, 0x01020304));
    FillStoredFields(item);
    EXPECT_EQ(StoreArchive([&](CArchive& ar) { item.Serialize(ar); }), kItemImage);

    // A text value: its type, the byte count and the UTF-16 characters.
    CUIXGridItem text(_variant_t(L"ab"));
    const std::vector<BYTE> image = StoreArchive([&](CArchive& ar) { text.Serialize(ar); });
    // Type 8 is VT_BSTR. The count is in bytes, so two characters give 4.
    const std::vector<BYTE> head = {0x08, 0x00, 0x04, 0x00, 0x00, 0x00, 'a', 0x00, 'b', 0x00};
    // Stops the test before the range below could run past the end of a short image.
    ASSERT_GE(image.size(), head.size());
    EXPECT_EQ(std::vector<BYTE>(image.begin(), image.begin() + head.size()), head);
}

TEST(GridItem, AnArchivedItemReadsBackByClassNameAndKeepsWhatIsNotStored)
{
    CUIXGridItem item(Typed(VT_I4, 0x01020304));
    FillStoredFields(item);
    // WriteObject puts the class information before the item's own data, which lets ReadObject
    // create the object without being told its class.
    const std::vector<BYTE> image = StoreArchive([&](CArchive& ar) { ar.WriteObject(&item); });

    CObject* pObject = nullptr;
    LoadArchive(image, [&](CArchive& ar) { pObject = ar.ReadObject(NULL); });
    // Takes ownership before the assertion below, which leaves the test at once when it fails.
    std::unique_ptr<CObject> owned(pObject);
    CUIXGridItem* pRead = DYNAMIC_DOWNCAST(CUIXGridItem, pObject);
    ASSERT_NE(pRead, nullptr);
    EXPECT_STREQ(pObject->GetRuntimeClass()->m_lpszClassName, "CUIXGridItem");
    // Storing the read item again compares all its stored fields with the pinned bytes at once.
    EXPECT_EQ(StoreArchive([&](CArchive& ar) { pRead->Serialize(ar); }), kItemImage);

    // Read into an item of its own: the column, the read-only flag and the percentages stay.
    CUIXGridItem target;
    // Set away from their initial values, so a read that reset them would be noticed.
    target.column = 3;
    target.readOnly = TRUE;
    target.dataBarPercent = 50;
    LoadArchive(kItemImage, [&](CArchive& ar) { EXPECT_TRUE(target.ReadValue(ar, FALSE)); });
    EXPECT_EQ(target.column, 3);
    EXPECT_TRUE(target.readOnly);
    EXPECT_EQ(target.dataBarPercent, 50);
    // 16909060 is 0x01020304 in decimal.
    EXPECT_EQ(Wide(target.GetDisplayText()), L"16909060");
    EXPECT_EQ(target.valueList.GetCount(), 2);

    // Skipping consumes the whole image and changes nothing.
    CUIXGridItem untouched(_variant_t(L"keep"));
    LoadArchive(kItemImage, [&](CArchive& ar) {
        // TRUE makes ReadValue skip the data. It must still consume exactly one item, or whatever
        // follows in an archive would be read from the wrong byte.
        EXPECT_TRUE(untouched.ReadValue(ar, TRUE));
        EXPECT_TRUE(ar.IsBufferEmpty());
    });
    EXPECT_EQ(Wide(untouched.FormatValue()), L"keep");
    // The image holds 7 here, so 0 shows that nothing was taken from it.
    EXPECT_EQ(untouched.itemData, 0u);
}

TEST(GridItem, ResetReportsTheChangeAndEmptiesTheEditAttributes)
{
    CUIXGridItem item(Typed(VT_I4, 1));
    // Gives the fields values that differ from those expected after Reset, such as a list width of
    // 60 against 50.
    FillStoredFields(item);
    EXPECT_TRUE(item.Reset(FALSE));
    EXPECT_EQ(V_VT(&item.GetValue()), VT_EMPTY);
    EXPECT_EQ(item.valueList.GetCount(), 0);
    EXPECT_EQ(item.listMinWidth, 50);
    // The flags are cleared completely, although an item built from a number starts with
    // GridItemFlag_AlignMiddle.
    EXPECT_EQ(item.flags, 0u);
    EXPECT_EQ(item.image, -1);
    EXPECT_TRUE(item.IsEnabled());
}

} // namespace
