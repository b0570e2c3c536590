// Appointment properties: validity, equality, conversions, copies, the property list, and their archive images.
#include "UIXAppointment.h"
#include "UIXAppointmentProperty.h"
#include "UIXAppointmentPropertyImages.h"
#include "UIXAppointmentPropertyList.h"
#include "afx_testing.h"
#include "planner_testing.h"

#include <comdef.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Goes through a CList because that is what the property's constructor takes. The caller owns the
// result; factories that must return a raw pointer call release() on it.
std::unique_ptr<CUIXAppointmentPropertyImages> ImageProperty(std::initializer_list<int> values)
{
    CList<int, int> list;
    for (int value : values)
        list.AddTail(value);
    return std::make_unique<CUIXAppointmentPropertyImages>(list);
}

// Reads the images back in list order, so comparisons of the vectors are sensitive to order.
std::vector<int> ImagesOf(const CUIXAppointmentPropertyImages& rProperty)
{
    CList<int, int> list;
    rProperty.GetImages(list);
    return ListValues(list);
}

// A property without a value and the bare base class are invalid, but an images property is valid
// even with no images in it.
TEST(AppointmentProperty, TypedValuesAreValid)
{
    EXPECT_FALSE(CUIXAppointmentProperty().IsValid());
    EXPECT_FALSE(CUIXAppointmentBaseProperty().IsValid());
    EXPECT_TRUE(CUIXAppointmentPropertyImages().IsValid());
    // The argument's type chooses the constructor, and with it the variant type: a span is stored
    // as VT_R8 and a DWORD as VT_I4. The cast on 7 is needed, since a plain int would be taken as
    // a BOOL.
    const CUIXAppointmentProperty typed[] = {
        CUIXAppointmentProperty(Day(2024, 3, 5)), CUIXAppointmentProperty(COleDateTimeSpan(1.5)),
        CUIXAppointmentProperty(TRUE), CUIXAppointmentProperty(CString(_T("text"))),
        CUIXAppointmentProperty((DWORD)7)};
    // Runs parallel to the array above, so a new entry needs its type at the same index and a
    // higher loop bound.
    const VARTYPE types[] = {VT_DATE, VT_R8, VT_BOOL, VT_BSTR, VT_I4};
    for (int i = 0; i < 5; i++) {
        EXPECT_TRUE(typed[i].IsValid()) << i;
        EXPECT_EQ(types[i], V_VT(&typed[i].GetValue())) << i;
    }
}

// Values of different variant types are unequal even when the numbers agree, so no conversion
// takes place before comparing. Texts are compared with case, and images in order.
TEST(AppointmentProperty, EqualityNeedsTheSameTypeAndValue)
{
    struct Case
    {
        const char* name;
        // Factories rather than objects, so that each row can make either kind of property behind
        // a base pointer. The loop takes ownership of what they return.
        std::function<CUIXAppointmentBaseProperty*()> first;
        std::function<CUIXAppointmentBaseProperty*()> second;
        BOOL expected;
    };
    // Two pairs isolate the type check: 5 as I4 against 5.0 as R8, and a date against a span made
    // from the date's own double. The last row shows that two separate base objects are unequal,
    // although the loop finds each equal to itself.
    const Case cases[] = {
        {"I4 5 and R8 5.0", [] { return new CUIXAppointmentProperty((DWORD)5); },
         [] { return new CUIXAppointmentProperty(COleDateTimeSpan(5.0)); }, FALSE},
        {"I4 5 and I4 5", [] { return new CUIXAppointmentProperty((DWORD)5); },
         [] { return new CUIXAppointmentProperty((DWORD)5); }, TRUE},
        {"same texts", [] { return new CUIXAppointmentProperty(CString(_T("Lunch"))); },
         [] { return new CUIXAppointmentProperty(CString(_T("Lunch"))); }, TRUE},
        {"texts differing in case", [] { return new CUIXAppointmentProperty(CString(_T("Lunch"))); },
         [] { return new CUIXAppointmentProperty(CString(_T("lunch"))); }, FALSE},
        {"text and its prefix", [] { return new CUIXAppointmentProperty(CString(_T("ab"))); },
         [] { return new CUIXAppointmentProperty(CString(_T("a"))); }, FALSE},
        {"same dates", [] { return new CUIXAppointmentProperty(Day(2024, 3, 5, 10)); },
         [] { return new CUIXAppointmentProperty(Day(2024, 3, 5, 10)); }, TRUE},
        {"date and its double", [] { return new CUIXAppointmentProperty(Day(2024, 3, 5)); },
         [] { return new CUIXAppointmentProperty(COleDateTimeSpan(Day(2024, 3, 5).m_dt)); }, FALSE},
        {"two empties", [] { return new CUIXAppointmentProperty(); },
         [] { return new CUIXAppointmentProperty(); }, TRUE},
        {"value and images", [] { return new CUIXAppointmentProperty((DWORD)1); },
         [] { return ImageProperty({1}).release(); }, FALSE},
        {"images 1,2 and 2,1", [] { return ImageProperty({1, 2}).release(); },
         [] { return ImageProperty({2, 1}).release(); }, FALSE},
        {"images 1,2 and 1,2,3", [] { return ImageProperty({1, 2}).release(); },
         [] { return ImageProperty({1, 2, 3}).release(); }, FALSE},
        {"images 1,2 and 1,2", [] { return ImageProperty({1, 2}).release(); },
         [] { return ImageProperty({1, 2}).release(); }, TRUE},
        {"two bases", [] { return new CUIXAppointmentBaseProperty(); },
         [] { return new CUIXAppointmentBaseProperty(); }, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUIXAppointmentBaseProperty> first(c.first());
        std::unique_ptr<CUIXAppointmentBaseProperty> second(c.second());
        // Checked in both directions, because the call is dispatched on the left operand and a
        // mixed pair runs different code each way. The results are compared as integers, so TRUE
        // has to be exactly 1.
        EXPECT_EQ(c.expected, first->IsEqual(*second));
        EXPECT_EQ(c.expected, second->IsEqual(*first));
        EXPECT_EQ(!c.expected, first->IsNotEqual(*second));
        EXPECT_TRUE(first->IsEqual(*first));
    }
}

// Reading a value as its own type returns it unchanged; reading it as another type converts it or
// throws.
TEST(AppointmentProperty, ValuesConvertOrRaiseTheComError)
{
    EXPECT_EQ(Text(Day(2024, 3, 5, 10, 30)), Text(CUIXAppointmentProperty(Day(2024, 3, 5, 10, 30)).AsDateTime()));
    EXPECT_DOUBLE_EQ(1.25, (double)CUIXAppointmentProperty(COleDateTimeSpan(1.25)).AsDateTimeSpan());
    // Ten million days lie outside the range of COleDateTimeSpan, roughly 3.6 million days either
    // way. Reading such a value does not throw; the span comes back with the invalid status.
    EXPECT_EQ(COleDateTimeSpan::invalid, CUIXAppointmentProperty(COleDateTimeSpan(1e7)).AsDateTimeSpan().GetStatus());
    // A nonzero BOOL is normalised when stored: 5 becomes VARIANT_TRUE, which is -1.
    EXPECT_EQ(VARIANT_TRUE, V_BOOL(&CUIXAppointmentProperty((BOOL)5).GetValue()));
    EXPECT_TRUE(CUIXAppointmentProperty((BOOL)5).AsBOOL());
    EXPECT_FALSE(CUIXAppointmentProperty(FALSE).AsBOOL());
    // Colours keep their 32 bits through the signed VT_I4.
    EXPECT_EQ(0xFF000000u, CUIXAppointmentProperty((DWORD)0xFF000000).AsDWORD());
    EXPECT_EQ(std::wstring(L"Lunch"), Wide(CUIXAppointmentProperty(CString(_T("Lunch"))).AsString()));
    // Other types go through the automation conversion.
    EXPECT_EQ(12u, CUIXAppointmentProperty(CString(_T("12"))).AsDWORD());
    EXPECT_EQ(std::wstring(L"7"), Wide(CUIXAppointmentProperty((DWORD)7).AsString()));
    // The flag is what catches a missing exception: without it the test would pass if AsDateTime
    // simply returned.
    bool bThrown = false;
    try {
        CUIXAppointmentProperty(CString(_T("not a date"))).AsDateTime();
    } catch (const _com_error& e) {
        bThrown = true;
        EXPECT_TRUE(FAILED(e.Error()));
    }
    EXPECT_TRUE(bThrown);
}

// Copying between properties of one kind replaces the contents, and a source of the other kind
// leaves the target as it was.
TEST(AppointmentProperty, CopiesTakeOnlyTheirOwnKind)
{
    CUIXAppointmentProperty value((DWORD)3);
    // The variant type is copied along with the value, so the number turns into a text.
    value.CopyFrom(CUIXAppointmentProperty(CString(_T("x"))));
    EXPECT_EQ(VT_BSTR, V_VT(&value.GetValue()));
    // An images property has no variant to give, so the text from the step before stays.
    value.CopyFrom(*ImageProperty({4}));
    EXPECT_EQ(VT_BSTR, V_VT(&value.GetValue()));

    auto images = ImageProperty({1, 2});
    // Copying replaces the images {1, 2} with {5}; loading from an archive, tested below, appends
    // instead.
    images->CopyFrom(*ImageProperty({5}));
    EXPECT_EQ(std::vector<int>({5}), ImagesOf(*images));
    images->CopyFrom(value);
    EXPECT_EQ(std::vector<int>({5}), ImagesOf(*images));

    // CreateCopy returns a new object that the caller must delete. It has the class of the source,
    // although the pointer is of the base type.
    std::unique_ptr<CUIXAppointmentBaseProperty> copy(images->CreateCopy());
    ASSERT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CUIXAppointmentPropertyImages)));
    EXPECT_TRUE(copy->IsEqual(*images));
}

// Pairs a property with the exact bytes it must store, so a change to the stored format shows up
// even if storing and loading still agree with each other.
struct VariantImageCase
{
    const char* name;
    std::function<CUIXAppointmentProperty*()> make;
    std::vector<BYTE> bytes;
};

// Each property is stored, compared byte for byte, then loaded into another object and compared by
// value.
TEST(AppointmentProperty, ArchiveImagePerType)
{
    // An image is a 16-bit variant type followed by the value, and an empty property is the type
    // alone. TRUE is stored as the 16 bits 0xFFFF. Noon on 5 March 2024 is 45356.5, in days from
    // 30 December 1899. The length of a text counts bytes, so "Hi" has 4, with no terminator after
    // it.
    const VariantImageCase cases[] = {
        {"empty", [] { return new CUIXAppointmentProperty(); }, ArchiveBytes().U16(VT_EMPTY).Get()},
        {"I4", [] { return new CUIXAppointmentProperty((DWORD)0xFF000005); },
         ArchiveBytes().U16(VT_I4).U32(0xFF000005).Get()},
        {"BOOL", [] { return new CUIXAppointmentProperty(TRUE); }, ArchiveBytes().U16(VT_BOOL).U16(0xFFFF).Get()},
        {"R8", [] { return new CUIXAppointmentProperty(COleDateTimeSpan(1.5)); },
         ArchiveBytes().U16(VT_R8).F64(1.5).Get()},
        {"DATE", [] { return new CUIXAppointmentProperty(Day(2024, 3, 5, 12)); },
         ArchiveBytes().U16(VT_DATE).F64(45356.5).Get()},
        {"BSTR", [] { return new CUIXAppointmentProperty(CString(_T("Hi"))); },
         ArchiveBytes().U16(VT_BSTR).U32(4).U16(L'H').U16(L'i').Get()},
    };
    for (const VariantImageCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUIXAppointmentProperty> property(c.make());
        const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { property->Serialize(ar); });
        EXPECT_EQ(Hex(c.bytes), Hex(bytes));
        // Starts with a different value so that loading has to replace both type and value; the
        // empty image has to clear it.
        CUIXAppointmentProperty loaded((DWORD)99);
        LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_TRUE(loaded.IsEqual(*property));
    }
}

// VT_UNKNOWN is a valid variant type but not one that a property can load. Four bytes follow it,
// so the archive does not end right after the type.
TEST(AppointmentProperty, UnknownStoredTypeIsAnArchiveError)
{
    CUIXAppointmentProperty loaded((DWORD)1);
    const std::vector<BYTE> bytes = ArchiveBytes().U16(VT_UNKNOWN).U32(0).Get();
    EXPECT_TRUE(Throws<CArchiveException>([&] { LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); }));
}

// The image is a 32-bit count followed by the indices, with -1 stored as 0xFFFFFFFF. Serialize
// does not clear the target first: {1} becomes {1, 7, -1}.
TEST(AppointmentPropertyImages, ArchiveImageAndLoadingAppends)
{
    auto images = ImageProperty({7, -1});
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { images->Serialize(ar); });
    EXPECT_EQ(Hex(ArchiveBytes().U32(2).U32(7).U32(0xFFFFFFFF).Get()), Hex(bytes));
    auto loaded = ImageProperty({1});
    LoadArchive(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(std::vector<int>({1, 7, -1}), ImagesOf(*loaded));
}

// Ownership depends on the result of Add. The list takes over a property it accepts, while a
// refused one stays with the caller.
TEST(AppointmentPropertyList, AddKeepsTheFirstPropertyOfAnId)
{
    CUIXAppointmentPropertyList list;
    CUIXAppointmentProperty* pFirst = new CUIXAppointmentProperty((DWORD)1);
    EXPECT_TRUE(list.Add(5, pFirst));
    // Held by a unique_ptr because the list refuses it and so will not delete it.
    std::unique_ptr<CUIXAppointmentProperty> second(new CUIXAppointmentProperty((DWORD)2));
    EXPECT_FALSE(list.Add(5, second.get()));
    EXPECT_EQ(pFirst, list.Get(5));
    EXPECT_EQ(1, list.GetCount());
    EXPECT_TRUE(list.PropertyExists(5));
    EXPECT_FALSE(list.PropertyExists(6));
    // Looking up an unknown id gives null.
    EXPECT_EQ(nullptr, list.Get(6));
}

// Two lists are equal when they hold the same ids with equal values, whatever the order of adding.
TEST(AppointmentPropertyList, EqualityIgnoresOrderAndCopiesAreDeep)
{
    CUIXAppointmentPropertyList empty1;
    CUIXAppointmentPropertyList empty2;
    EXPECT_TRUE(empty1.IsEqual(empty2));

    CUIXAppointmentPropertyList first;
    CUIXAppointmentPropertyList second;
    // The id also serves as the value, so a property found under the wrong id would compare
    // unequal.
    for (DWORD id : {7u, 2u, 100u})
        first.Add(id, new CUIXAppointmentProperty(id));
    for (DWORD id : {100u, 7u, 2u})
        second.Add(id, new CUIXAppointmentProperty(id));
    EXPECT_TRUE(first.IsEqual(second));
    second.Add(3, new CUIXAppointmentProperty((DWORD)3));
    // The lists differ only by the extra id 3. Asking both ways matters, since a comparison that
    // walked the shorter list alone would find every one of its ids in the longer one.
    EXPECT_TRUE(first.IsNotEqual(second));
    EXPECT_TRUE(second.IsNotEqual(first));

    CUIXAppointmentPropertyList copy;
    // Gives the target an id that the source lacks, to show that CopyFrom drops the old contents.
    copy.Add(1, new CUIXAppointmentProperty((DWORD)1));
    copy.CopyFrom(second);
    EXPECT_TRUE(copy.IsEqual(second));
    EXPECT_FALSE(copy.PropertyExists(1));
    // Equal values at different addresses: each list owns its own objects, so deleting one list
    // leaves the other intact.
    EXPECT_NE(copy.Get(7), second.Get(7));

    // An empty slot is a property of its own.
    copy[9];
    second.Add(9, new CUIXAppointmentProperty((DWORD)9));
    EXPECT_FALSE(copy.IsEqual(second));
}

// The list stores a 32-bit count, then an id and an object for each property. The first object of
// a class is preceded by the class's schema number and name, so renaming the class or changing its
// schema breaks stored data.
TEST(AppointmentPropertyList, ArchiveImageOfOneProperty)
{
    CUIXAppointmentPropertyList list;
    list.Add(3, new CUIXAppointmentProperty((DWORD)0x00FF00));
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(Hex(ArchiveBytes()
                      .U32(1)
                      .U32(3)
                      .NewClass(1, "CUIXAppointmentProperty")
                      .U16(VT_I4)
                      .U32(0x00FF00)
                      .Get()),
              Hex(bytes));
}

// Takes the properties of a real appointment and loads them in two ways: as an object that the
// archive creates, and into a list that already exists.
TEST(AppointmentPropertyList, RoundTripOfAnAppointmentsProperties)
{
    CUIXAppointment app;
    app.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11, 30));
    app.SetDescription(_T("Planning"));
    app.SetBackgroundColor(RGB(1, 2, 3));
    CList<int, int> images;
    FillList(images, {4, 2});
    app.SetImageList(images);
    CUIXAppointmentPropertyList list;
    app.GetProperties(list);
    // The stream operator stores the class as well as the contents, which lets the archive create
    // the right object when loading.
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { ar << &list; });
    CObject* pLoaded = NULL;
    LoadArchive(bytes, [&](CArchive& ar) { ar >> pLoaded; });
    // The archive hands over a new object that the caller has to delete.
    std::unique_ptr<CObject> loaded(pLoaded);
    ASSERT_TRUE(loaded && loaded->IsKindOf(RUNTIME_CLASS(CUIXAppointmentPropertyList)));
    EXPECT_TRUE(static_cast<CUIXAppointmentPropertyList*>(pLoaded)->IsEqual(list));

    // Loading replaces what the list held.
    CUIXAppointmentPropertyList target;
    target.Add(55, new CUIXAppointmentProperty((DWORD)55));
    // Stored again without the class information, because Serialize called directly on a list
    // expects the count first.
    const std::vector<BYTE> plain = StoreArchive([&](CArchive& ar) { list.Serialize(ar); });
    LoadArchive(plain, [&](CArchive& ar) { target.Serialize(ar); });
    EXPECT_FALSE(target.PropertyExists(55));
    EXPECT_TRUE(target.IsEqual(list));
}

// An archive that names one property twice would give the list two owners of it.
TEST(AppointmentPropertyList, PropertyNamedTwiceIsAnArchiveError)
{
    // Lives on the stack and is only written, never added to a list, so no list will try to delete
    // it.
    CUIXAppointmentProperty shared((DWORD)1);
    // The archive writes the object in full the first time and only a reference to it the second
    // time. Loading would therefore give ids 0 and 1 the same pointer, and a list that owned it
    // under both ids would delete it twice.
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) {
        ar << (DWORD)2;
        ar << (DWORD)0;
        ar.WriteObject(&shared);
        ar << (DWORD)1;
        ar.WriteObject(&shared);
    });
    CUIXAppointmentPropertyList list;
    // The cause is checked as well as the throw, so running out of data would not pass for the
    // expected error.
    EXPECT_EQ(CArchiveException::badIndex,
              CauseOf<CArchiveException>([&] { LoadArchive(bytes, [&](CArchive& ar) { list.Serialize(ar); }); }));
}

// An appointment can be stored and created by the archive like any serialisable class, so the list
// has to check the class of what it reads before it keeps the object as a property.
TEST(AppointmentPropertyList, ObjectThatIsNoPropertyIsAnArchiveError)
{
    CUIXAppointment app;
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) {
        ar << (DWORD)1 << (DWORD)0;
        ar.WriteObject(&app);
    });
    CUIXAppointmentPropertyList list;
    EXPECT_EQ(CArchiveException::badClass,
              CauseOf<CArchiveException>([&] { LoadArchive(bytes, [&](CArchive& ar) { list.Serialize(ar); }); }));
}

} // namespace
