// The appointment: interval, all-day, texts, properties, occurrences, its archive images, the workspace's data
// version and the in-place edit in a real window.
#include "UIXAppointment.h"
#include "UIXAppointmentEdit.h"
#include "UIXAppointmentProperty.h"
#include "UIXAppointmentPropertyImages.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "afx_testing.h"
#include "planner_testing.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <memory>

static CWinApp theApp(_T("UilibPlannerTests"));
DECLARE_TEST_APPLICATION(theApp);

namespace {

const COLORREF kDefault = CLR_DEFAULT;

// A master of a daily series from Monday 4 March 2024, 10:00 to 11:00, filed under recurrence id 5.
std::unique_ptr<CUIXAppointment> DailyMaster(int nStartHour = 10, int nFinishHour = 11, int nFinishDays = 0)
{
    CUIXRecurrenceRuleDaily rule;
    rule.SetDateStart(Day(2024, 3, 4));
    rule.SetTimeStart(COleDateTimeSpan(0, nStartHour, 0, 0));
    rule.SetTimeFinish(COleDateTimeSpan(nFinishDays, nFinishHour, 0, 0));
    rule.SetID(CUIXRecurrenceBaseRule::RULE_DAILY);
    CUIXRecurrence* pRecurrence = new CUIXRecurrence;
    // rule is a local and gone when this function returns, while tests read the series' rule later
    // through GetRule, so the recurrence must not depend on this address.
    pRecurrence->SetRule(&rule);
    auto master = std::make_unique<CUIXAppointment>();
    master->SetDescription(_T("Stand-up"));
    // The appointment takes the recurrence over, so it is not deleted here, and gets its own start
    // and finish from the rule; no SetInterval is needed.
    master->SetRecurrence(pRecurrence);
    // Set by hand as a storage would. CreateOccurrence gives nothing while the id is 0.
    master->SetRecurrenceID(5);
    return master;
}

TEST(Appointment, StartsWithItsDefaults)
{
    CUIXAppointment app;
    EXPECT_EQ("empty", Text(app.GetStart()));
    EXPECT_EQ("empty", Text(app.GetFinish()));
    EXPECT_EQ(kDefault, app.GetBackgroundColor());
    EXPECT_EQ(kDefault, app.GetDurationColor());
    EXPECT_EQ(kDefault, app.GetForegroundColor());
    EXPECT_FALSE(app.IsAllDay() || app.IsSelected() || app.IsRecurring() || app.IsOccurrence() || app.IsException());
    EXPECT_EQ(nullptr, app.GetRecurrence());
    EXPECT_EQ(0u, app.GetResourceID());
    EXPECT_TRUE(app.CanCopy());
    EXPECT_EQ(std::wstring(L"Appointment"), Wide(app.GetAccName()));
    EXPECT_TRUE(app.GetAccDescription().IsEmpty());
}

TEST(Appointment, UnchangedIntervalKeepsItsTimeTexts)
{
    LocaleScope locale;
    CUIXAppointment app;
    app.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 12));
    EXPECT_EQ(std::wstring(L"10:00am"), Wide(app.GetStartTimeText()));
    EXPECT_EQ(std::wstring(L"12:00pm"), Wide(app.GetFinishTimeText()));

    LocaleScope::SetTimeFormat(L"HH:mm:ss");
    // The same interval again changes nothing, so the text made under the old format stays. The
    // texts are remembered, not formatted on each read.
    app.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 12));
    EXPECT_EQ(std::wstring(L"10:00am"), Wide(app.GetStartTimeText()));

    // One changed end is enough to make both texts again: the finish is still 12:00, yet its text
    // turns from 12:00pm to 12:00. The seconds of the format are left out.
    app.SetInterval(Day(2024, 3, 5, 10, 30), Day(2024, 3, 5, 12));
    EXPECT_EQ(Text(Day(2024, 3, 5, 12)), Text(app.GetFinish()));
    EXPECT_EQ(std::wstring(L"10:30"), Wide(app.GetStartTimeText()));
    EXPECT_EQ(std::wstring(L"12:00"), Wide(app.GetFinishTimeText()));
}

TEST(Appointment, AllDayKeepsWholeDays)
{
    struct Step
    {
        const char* name;
        BOOL allDay;
        COleDateTime start;
        COleDateTime finish;
    };
    CUIXAppointment app;
    app.SetInterval(Day(2024, 3, 5, 10, 30), Day(2024, 3, 5, 12));
    // Setting the flag cuts both ends to midnight and the times are lost for good: clearing it
    // leaves 5 March to 5 March and does not bring back 10:30 and 12:00.
    const Step steps[] = {
        {"set", TRUE, Day(2024, 3, 5), Day(2024, 3, 5)},
        {"set again", TRUE, Day(2024, 3, 5), Day(2024, 3, 5)},
        {"cleared", FALSE, Day(2024, 3, 5), Day(2024, 3, 5)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        app.SetAllDay(step.allDay);
        EXPECT_EQ(step.allDay, app.IsAllDay());
        EXPECT_EQ(Text(step.start), Text(app.GetStart()));
        EXPECT_EQ(Text(step.finish), Text(app.GetFinish()));
    }
    // While all-day, new ends are cut to their days.
    app.SetAllDay(TRUE);
    app.SetInterval(Day(2024, 3, 6, 9), Day(2024, 3, 8, 17));
    EXPECT_EQ(Text(Day(2024, 3, 6)), Text(app.GetStart()));
    EXPECT_EQ(Text(Day(2024, 3, 8)), Text(app.GetFinish()));
}

TEST(Appointment, DurationAndMultiDay)
{
    struct Case
    {
        COleDateTime start;
        COleDateTime finish;
        BOOL allDay;
        double days;
        BOOL multiDay;
    };
    // An all-day finish names the last day included, so 5 to 6 March counts 2 days. A timed
    // interval is the plain difference, and it is multi-day from 24 hours up, not on crossing
    // midnight: 10:00 to 9:00 the next day is 23 hours and is not.
    const Case cases[] = {
        {Day(2024, 3, 5), Day(2024, 3, 5), TRUE, 1.0, FALSE},
        {Day(2024, 3, 5), Day(2024, 3, 6), TRUE, 2.0, TRUE},
        {Day(2024, 3, 5, 10), Day(2024, 3, 5, 12), FALSE, 2.0 / 24, FALSE},
        {Day(2024, 3, 5, 10), Day(2024, 3, 6, 9), FALSE, 23.0 / 24, FALSE},
        {Day(2024, 3, 5, 10), Day(2024, 3, 6, 10), FALSE, 1.0, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.start) + " to " + Text(c.finish));
        CUIXAppointment app;
        app.SetAllDay(c.allDay);
        app.SetInterval(c.start, c.finish);
        // Days are fractions in a double, and 2.0 / 24 has no exact form; 1e-9 of a day is under a
        // tenth of a millisecond.
        EXPECT_NEAR(c.days, (double)app.GetDuration(), 1e-9);
        EXPECT_EQ(c.multiDay, app.IsMultiDay());
    }
}

TEST(Appointment, ToolTipText)
{
    LocaleScope locale;
    struct Case
    {
        const char* name;
        COleDateTime start;
        COleDateTime finish;
        BOOL allDay;
        CString description;
        std::wstring expected;
    };
    const CString strLong(_T('x'), 300);
    // An all-day tip is the description alone, here cut from 300 to 256 characters in the last
    // case. A timed one starts with the time, one time when both ends are equal and a range
    // otherwise, and the line break is added only if a description follows.
    const Case cases[] = {
        {"all-day", Day(2024, 3, 5), Day(2024, 3, 5), TRUE, _T("Holiday"), L"Holiday"},
        {"all-day without text", Day(2024, 3, 5), Day(2024, 3, 5), TRUE, _T(""), L""},
        {"a moment", Day(2024, 3, 5, 10), Day(2024, 3, 5, 10), FALSE, _T(""), L"10:00am"},
        {"a moment with text", Day(2024, 3, 5, 10), Day(2024, 3, 5, 10), FALSE, _T("Call"), L"10:00am\r\nCall"},
        {"an interval", Day(2024, 3, 5, 10), Day(2024, 3, 5, 13, 30), FALSE, _T("Lunch"),
         L"10:00am-1:30pm\r\nLunch"},
        {"a long text", Day(2024, 3, 5), Day(2024, 3, 5), TRUE, strLong, std::wstring(256, L'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUIXAppointment app;
        app.SetInterval(c.start, c.finish);
        app.SetAllDay(c.allDay);
        app.SetDescription(c.description);
        EXPECT_EQ(c.expected, Wide(app.GetToolTip()));
    }
}

TEST(Appointment, AccessibilityValue)
{
    LocaleScope locale;
    CUIXAppointment plain;
    plain.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11));
    EXPECT_EQ(std::wstring(L"Mar 5   10:00AM - 11:00AM."), Wide(plain.GetAccValue()));

    auto master = DailyMaster();
    std::unique_ptr<CUIXAppointment> occurrence(CUIXAppointment::CreateOccurrence(master.get(), Day(2024, 3, 6)));
    ASSERT_TRUE(occurrence);
    // Subject and recurrence are sentences of their own, added only when there is something to
    // say: plain has neither. An exception adds one more after them.
    EXPECT_EQ(std::wstring(L"Mar 6   10:00AM - 11:00AM. Subject Stand-up. Recurring appointment."),
              Wide(occurrence->GetAccValue()));
    occurrence->SetException(TRUE);
    EXPECT_EQ(std::wstring(L"Mar 6   10:00AM - 11:00AM. Subject Stand-up. Recurring appointment. "
                           L"Exception to recurring event."),
              Wide(occurrence->GetAccValue()));
}

TEST(Appointment, PropertiesUnderTheirIds)
{
    CUIXAppointment app;
    app.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11));
    app.SetDescription(_T("Review"));
    app.SetBackgroundColor(RGB(10, 20, 30));
    app.SetDurationColor(RGB(40, 50, 60));
    app.SetForegroundColor(RGB(70, 80, 90));
    CList<int, int> images;
    FillList(images, {3, 1});
    app.SetImageList(images);
    app.SetRecurrenceID(9);
    app.SetResourceID(4);

    CUIXAppointmentPropertyList list;
    // An id the appointment does not use. GetProperties empties the list first, so the count below
    // is the 8 of the appointment and not 9.
    list.Add(42, new CUIXAppointmentProperty((DWORD)42));
    app.GetProperties(list);
    EXPECT_EQ(8, list.GetCount());
    // Indexed by property id: two dates, the text, three colours, the images and the all-day flag.
    // The VT_EMPTY entry only keeps the place of the images, which are checked by class and
    // skipped.
    const VARTYPE types[] = {VT_DATE, VT_DATE, VT_BSTR, VT_I4, VT_I4, VT_I4, VT_EMPTY, VT_BOOL};
    for (DWORD id = 0; id < 8; id++) {
        SCOPED_TRACE(id);
        CUIXAppointmentBaseProperty* pProperty = list.Get(id);
        ASSERT_NE(nullptr, pProperty);
        if (id == CUIXAppointment::PROPERTY_IMAGES) {
            ASSERT_TRUE(pProperty->IsKindOf(RUNTIME_CLASS(CUIXAppointmentPropertyImages)));
            continue;
        }
        ASSERT_TRUE(pProperty->IsKindOf(RUNTIME_CLASS(CUIXAppointmentProperty)));
        EXPECT_EQ(types[id], V_VT(&static_cast<CUIXAppointmentProperty*>(pProperty)->GetValue()));
    }

    // The copy takes its values from the list alone, so whatever the list lacks shows here as a
    // default, such as the ids 9 and 4 set above.
    CUIXAppointment copy;
    copy.SetProperties(list);
    EXPECT_EQ(Text(app.GetStart()), Text(copy.GetStart()));
    EXPECT_EQ(Text(app.GetFinish()), Text(copy.GetFinish()));
    EXPECT_EQ(std::wstring(L"Review"), Wide(copy.GetDescription()));
    EXPECT_EQ(RGB(10, 20, 30), copy.GetBackgroundColor());
    EXPECT_EQ(RGB(40, 50, 60), copy.GetDurationColor());
    EXPECT_EQ(RGB(70, 80, 90), copy.GetForegroundColor());
    EXPECT_EQ(std::vector<int>({3, 1}), ListValues(copy.GetImageList()));
    // The recurrence fields and the resource are no properties.
    EXPECT_EQ(0u, copy.GetRecurrenceID());
    EXPECT_EQ(0u, copy.GetResourceID());
    EXPECT_FALSE(copy.IsException());
}

TEST(Appointment, SetPropertiesAppliesWhatTheListHolds)
{
    CUIXAppointment app;
    app.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11));
    app.SetDescription(_T("Before"));
    // An absent property means no change, not a reset to the default.
    CUIXAppointmentPropertyList empty;
    app.SetProperties(empty);
    EXPECT_EQ(std::wstring(L"Before"), Wide(app.GetDescription()));

    CUIXAppointmentPropertyList list;
    list.Add(CUIXAppointment::PROPERTY_DESCRIPTION, new CUIXAppointmentProperty(CString(_T("After"))));
    // A property of another kind than its id expects is left alone.
    list.Add(CUIXAppointment::PROPERTY_START, new CUIXAppointmentPropertyImages());
    list.Add(CUIXAppointment::PROPERTY_ALLDAY, new CUIXAppointmentProperty(TRUE));
    // The mismatched start leaves 5 March 10:00 alone, and the all-day flag cuts it to midnight.
    // The background is not in the list and stays at its default.
    app.SetProperties(list);
    EXPECT_EQ(std::wstring(L"After"), Wide(app.GetDescription()));
    EXPECT_TRUE(app.IsAllDay());
    EXPECT_EQ(Text(Day(2024, 3, 5)), Text(app.GetStart()));
    EXPECT_EQ(kDefault, app.GetBackgroundColor());
}

TEST(Appointment, SeriesAndItsOccurrences)
{
    // Crosses midnight, so the finish must follow the occurrence's day: for 9 March it is 01:00 on
    // 10 March, not on 5 or 9 March.
    auto master = DailyMaster(22, 1, 1);
    // Attaching the series took the rule's day and times and cleared the all-day flag.
    EXPECT_TRUE(master->IsRecurring());
    EXPECT_FALSE(master->IsOccurrence());
    EXPECT_EQ(Text(Day(2024, 3, 4, 22)), Text(master->GetStart()));
    EXPECT_EQ(Text(Day(2024, 3, 5, 1)), Text(master->GetFinish()));
    master->SetResourceID(3);

    std::unique_ptr<CUIXAppointment> occurrence(CUIXAppointment::CreateOccurrence(master.get(), Day(2024, 3, 9)));
    ASSERT_TRUE(occurrence);
    EXPECT_EQ(Text(Day(2024, 3, 9, 22)), Text(occurrence->GetStart()));
    EXPECT_EQ(Text(Day(2024, 3, 10, 1)), Text(occurrence->GetFinish()));
    EXPECT_TRUE(occurrence->IsRecurring());
    EXPECT_TRUE(occurrence->IsOccurrence());
    EXPECT_FALSE(occurrence->IsException());
    EXPECT_EQ(5u, occurrence->GetRecurrenceID());
    EXPECT_EQ(3u, occurrence->GetResourceID());
    EXPECT_EQ(Text(Day(2024, 3, 9)), Text(occurrence->GetOccurrenceDate()));
    // An occurrence holds no series of its own; the id 5 and its date tie it to the master.
    EXPECT_EQ(nullptr, occurrence->GetRecurrence());
    EXPECT_EQ(std::wstring(L"Stand-up"), Wide(occurrence->GetDescription()));

    // No occurrence of an occurrence, of nothing, or of a master no storage has filed.
    EXPECT_EQ(nullptr, CUIXAppointment::CreateOccurrence(occurrence.get(), Day(2024, 3, 9)));
    EXPECT_EQ(nullptr, CUIXAppointment::CreateOccurrence(NULL, Day(2024, 3, 9)));
    // Id 0 stands for a master that is not filed, so an occurrence would have nothing to refer to.
    master->SetRecurrenceID(0);
    EXPECT_EQ(nullptr, CUIXAppointment::CreateOccurrence(master.get(), Day(2024, 3, 9)));

    // Changing an occurrence marks it as an exception; removing the series makes a plain appointment.
    CUIXAppointmentPropertyList list;
    occurrence->GetProperties(list);
    // The list holds the occurrence's own values, unchanged, and the exception mark is set all the
    // same: SetProperties does not compare. Stopping an edit does, as the edit tests show.
    occurrence->SetProperties(list);
    EXPECT_TRUE(occurrence->IsException());
    master->RemoveRecurrence();
    EXPECT_FALSE(master->IsRecurring());
    EXPECT_EQ(nullptr, master->GetRecurrence());
}

// Archive images, the builder writing the fields in their stored order.
ArchiveBytes Head(const COleDateTime& start, const COleDateTime& finish, const std::wstring& description,
                  BOOL allDay)
{
    // The fields common to the images here: start, finish, text, the all-day flag as 32 bits, then
    // background, duration and foreground colour. What follows depends on the recurrence.
    ArchiveBytes bytes;
    bytes.Date(start).Date(finish).String(description).U32(allDay);
    bytes.U32(RGB(255, 0, 0)).U32(kDefault).U32(RGB(0, 0, 255));
    return bytes;
}

void Colour(CUIXAppointment& app)
{
    app.SetBackgroundColor(RGB(255, 0, 0));
    app.SetForegroundColor(RGB(0, 0, 255));
}

TEST(AppointmentArchive, PlainAndAllDayImages)
{
    CUIXAppointment plain;
    plain.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11, 30));
    plain.SetDescription(_T("Lunch"));
    Colour(plain);
    CList<int, int> images;
    FillList(images, {2, -1});
    plain.SetImageList(images);
    plain.SetResourceID(7);
    // After the head come 0 for not recurring, the resource id, and the images as a 16-bit count
    // with 32-bit entries, so -1 appears as 0xFFFFFFFF.
    const std::vector<BYTE> plainBytes = StoreArchive([&](CArchive& ar) { plain.Serialize(ar); });
    EXPECT_EQ(Hex(Head(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11, 30), L"Lunch", FALSE)
                      .U32(0)
                      .U32(7)
                      .U16(2)
                      .U32(2)
                      .U32(0xFFFFFFFF)
                      .Get()),
              Hex(plainBytes));

    CUIXAppointment allDay;
    allDay.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 6, 11));
    // Set after the interval, so the stored dates are already whole days: 10:00 and 11:00 do not
    // reach the archive.
    allDay.SetAllDay(TRUE);
    allDay.SetDescription(_T("Trip"));
    Colour(allDay);
    const std::vector<BYTE> allDayBytes = StoreArchive([&](CArchive& ar) { allDay.Serialize(ar); });
    EXPECT_EQ(Hex(Head(Day(2024, 3, 5), Day(2024, 3, 6), L"Trip", TRUE).U32(0).U32(0).U16(0).Get()),
              Hex(allDayBytes));

    CUIXAppointment loaded;
    // The selection is not part of the image, and loading clears it.
    loaded.SetSelected(TRUE);
    LoadArchive(plainBytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Text(plain.GetStart()), Text(loaded.GetStart()));
    EXPECT_EQ(std::vector<int>({2, -1}), ListValues(loaded.GetImageList()));
    EXPECT_EQ(7u, loaded.GetResourceID());
    EXPECT_FALSE(loaded.IsSelected());
    EXPECT_EQ(plain.GetStartTimeText(), loaded.GetStartTimeText());
    // An all-day image with times in it still loads whole days.
    const std::vector<BYTE> timedAllDay =
        Head(Day(2024, 3, 5, 10), Day(2024, 3, 6, 11), L"Trip", TRUE).U32(0).U32(0).U16(0).Get();
    // Loads over the object that already has images 2 and -1. They are gone afterwards, so loading
    // replaces the list and does not add to it.
    LoadArchive(timedAllDay, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.IsAllDay());
    EXPECT_EQ(Text(Day(2024, 3, 5)), Text(loaded.GetStart()));
    EXPECT_EQ(Text(Day(2024, 3, 6)), Text(loaded.GetFinish()));
    EXPECT_TRUE(loaded.GetImageList().IsEmpty());
}

// The daily rule of DailyMaster in its archive form.
ArchiveBytes& DailyRuleObject(ArchiveBytes& bytes)
{
    // Appended to the caller's bytes, and the same builder is returned so the caller can go on
    // with the fields after the rule. The first three fields are the start day, 10:00 and 11:00.
    return bytes.NewClass(2, "CUIXRecurrenceRuleDaily")
        .Date(Day(2024, 3, 4))
        .Span(COleDateTimeSpan(0, 10, 0, 0))
        .Span(COleDateTimeSpan(0, 11, 0, 0))
        .U32(0)
        .Date(COleDateTime())
        .U32(10)
        .U32(1)
        .U32(0)
        .U32(1);
}

TEST(AppointmentArchive, MasterAndOccurrenceImages)
{
    auto master = DailyMaster();
    Colour(*master);
    const std::vector<BYTE> masterBytes = StoreArchive([&](CArchive& ar) { master->Serialize(ar); });
    ArchiveBytes expected = Head(Day(2024, 3, 4, 10), Day(2024, 3, 4, 11), L"Stand-up", FALSE);
    // A recurring image goes on with 1, the recurrence id, the occurrence date and a flag. In a
    // master the date is empty, the flag is 0 and the series object follows.
    expected.U32(1).U32(5).Date(COleDateTime()).U32(0).NewClass(1, "CUIXRecurrence");
    DailyRuleObject(expected).U32(0);
    expected.U32(0).U16(0);
    EXPECT_EQ(Hex(expected.Get()), Hex(masterBytes));

    std::unique_ptr<CUIXAppointment> occurrence(CUIXAppointment::CreateOccurrence(master.get(), Day(2024, 3, 6)));
    ASSERT_TRUE(occurrence);
    occurrence->SetException(TRUE);
    // Here the flag after the date is 1 and the exception mark follows in place of a series
    // object.
    const std::vector<BYTE> occurrenceBytes = StoreArchive([&](CArchive& ar) { occurrence->Serialize(ar); });
    EXPECT_EQ(Hex(Head(Day(2024, 3, 6, 10), Day(2024, 3, 6, 11), L"Stand-up", FALSE)
                      .U32(1)
                      .U32(5)
                      .Date(Day(2024, 3, 6))
                      .U32(1)
                      .U32(1)
                      .U32(0)
                      .U16(0)
                      .Get()),
              Hex(occurrenceBytes));

    // A reloaded master has its series but no id until a storage files it.
    CUIXAppointment loadedMaster;
    LoadArchive(masterBytes, [&](CArchive& ar) { loadedMaster.Serialize(ar); });
    EXPECT_TRUE(loadedMaster.IsRecurring());
    EXPECT_FALSE(loadedMaster.IsOccurrence());
    EXPECT_EQ(0u, loadedMaster.GetRecurrenceID());
    ASSERT_NE(nullptr, loadedMaster.GetRecurrence());
    // The series is tied to the appointment that loaded it, not to the one it was stored from.
    EXPECT_EQ(&loadedMaster, loadedMaster.GetRecurrence()->GetAppointment());
    ASSERT_NE(nullptr, loadedMaster.GetRecurrence()->GetRule());
    EXPECT_TRUE(loadedMaster.GetRecurrence()->GetRule()->IsEqual(*master->GetRecurrence()->GetRule()));
    EXPECT_EQ(Text(master->GetStart()), Text(loadedMaster.GetStart()));

    CUIXAppointment loadedOccurrence;
    LoadArchive(occurrenceBytes, [&](CArchive& ar) { loadedOccurrence.Serialize(ar); });
    EXPECT_TRUE(loadedOccurrence.IsOccurrence());
    EXPECT_TRUE(loadedOccurrence.IsException());
    // An occurrence keeps the id it was stored with, unlike the master above, whose id is 5 in the
    // bytes but 0 after loading.
    EXPECT_EQ(5u, loadedOccurrence.GetRecurrenceID());
    EXPECT_EQ(Text(Day(2024, 3, 6)), Text(loadedOccurrence.GetOccurrenceDate()));

    // Loading over a master replaces its series; a null series leaves a plain appointment.
    const std::vector<BYTE> nullSeries = Head(Day(2024, 3, 4, 10), Day(2024, 3, 4, 11), L"x", FALSE)
                                             .U32(1)
                                             .U32(5)
                                             .Date(COleDateTime())
                                             .U32(0)
                                             .Null()
                                             .U32(0)
                                             .U16(0)
                                             .Get();
    LoadArchive(nullSeries, [&](CArchive& ar) { loadedMaster.Serialize(ar); });
    EXPECT_FALSE(loadedMaster.IsRecurring());
    EXPECT_EQ(nullptr, loadedMaster.GetRecurrence());
}

TEST(AppointmentArchive, WorkspaceDataVersionGatesTheResourceId)
{
    // A plain appointment with resource 7 and image 3; an old archive has no resource id.
    auto image = [](bool bWithResource) {
        ArchiveBytes bytes = Head(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11), L"", FALSE);
        bytes.U32(0);
        if (bWithResource)
            bytes.U32(7);
        return bytes.U16(1).U32(3).Get();
    };
    struct Case
    {
        const char* name;
        int major;
        int minor;
        int version;
        bool resourceStored;
        DWORD expected;
    };
    // The limit is 0xA0000. 0x9FF90 lies just below it and still reads without a resource id; at
    // the limit the id is read. An undetermined version, -1, counts as old.
    const Case cases[] = {
        {"undetermined version", -1, -1, -1, false, 0},
        {"9.2559, the last before 10.0", 9, 2559, 0x9FF90, false, 0},
        {"9.0", 9, 0, 0x90000, false, 0},
        {"10.0", 10, 0, 0xA0000, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass only, so each case has its own version and none is left after the
        // loop, which the assertion below relies on.
        WorkspaceScope workspace(c.major, c.minor);
        EXPECT_EQ(c.version, workspace.GetDataVersion());
        CUIXAppointment loaded;
        LoadArchive(image(c.resourceStored), [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.expected, loaded.GetResourceID());
        // Shows that loading took exactly the right bytes: an id read or skipped wrongly would
        // move the image count by four bytes.
        EXPECT_EQ(std::vector<int>({3}), ListValues(loaded.GetImageList()));
    }
    ASSERT_EQ(nullptr, CUIXWorkspace::GetInstance());
    CUIXAppointment loaded;
    // With no workspace at all the current layout is assumed, id included; this differs from a
    // workspace with version -1.
    LoadArchive(image(true), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(7u, loaded.GetResourceID());
}

// Cut anywhere, an archive fails with an archive exception and never leaves a half-loaded series attached.
TEST(AppointmentArchive, TruncatedImagesFailCleanly)
{
    auto master = DailyMaster();
    CUIXAppointmentPropertyList list;
    master->GetProperties(list);
    // The two exceptions are stored with TRUE and FALSE, and the second has another text, so the
    // cuts also fall inside the exception data.
    master->GetRecurrence()->SetException(Day(2024, 3, 6), list, TRUE);
    std::unique_ptr<CUIXAppointment> occurrence(CUIXAppointment::CreateOccurrence(master.get(), Day(2024, 3, 7)));
    occurrence->SetDescription(_T("Moved"));
    occurrence->GetProperties(list);
    master->GetRecurrence()->SetException(Day(2024, 3, 7), list, FALSE);
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { master->Serialize(ar); });
    for (size_t nLength = 0; nLength < bytes.size(); nLength++) {
        SCOPED_TRACE(nLength);
        const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + nLength);
        // A fresh object for each cut, so nothing of an earlier load can hide what this one leaves
        // behind.
        CUIXAppointment loaded;
        EXPECT_TRUE(Throws<CArchiveException>([&] { LoadArchive(cut, [&](CArchive& ar) { loaded.Serialize(ar); }); }));
        // The archive may end at any field, so the object can be partly filled, but recurring must
        // go with either a series or the occurrence mark. Setting the recurring state before the
        // series was read would break this.
        EXPECT_EQ(loaded.IsRecurring(), loaded.GetRecurrence() != nullptr || loaded.IsOccurrence());
    }
    CUIXAppointment loaded;
    LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_NE(nullptr, loaded.GetRecurrence());
    EXPECT_EQ(2, loaded.GetRecurrence()->GetExceptionCount());
}

TEST(AppointmentArchive, SeriesOfAnotherClassIsRefused)
{
    CUIXRecurrenceRuleDaily rule;
    // A master's image written by hand: recurring 1, id 5, an empty date and 0, then a rule where
    // the recurrence object belongs. The object itself is readable; only its class is wrong.
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) {
        ar << Day(2024, 3, 4) << Day(2024, 3, 4) << CString(_T("x")) << (LONG)0;
        ar << (DWORD)0 << (DWORD)0 << (DWORD)0 << (LONG)1 << (DWORD)5 << COleDateTime() << (LONG)0;
        ar.WriteObject(&rule);
        ar << (DWORD)0 << (WORD)0;
    });
    CUIXAppointment loaded;
    EXPECT_EQ(CArchiveException::badClass,
              CauseOf<CArchiveException>([&] { LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); }));
    EXPECT_FALSE(loaded.IsRecurring());
}

// A window that counts its paints and keeps the font it is given, as the planner control does.
class CPaintCountWnd : public CWnd
{
public:
    int m_nPaints = 0;

protected:
    afx_msg void OnPaint()
    {
        // CPaintDC validates the window; without it WM_PAINT would come again and again and the
        // count would mean nothing.
        CPaintDC dc(this);
        m_nPaints++;
    }
    // A plain window drops WM_SETFONT and answers WM_GETFONT with NULL, so the font is kept here
    // for the edit to ask for. Just the handle is kept, so the font has to outlive its use.
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM)
    {
        m_hFont = (HFONT)wParam;
        return 0;
    }
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM) { return (LRESULT)m_hFont; }
    DECLARE_MESSAGE_MAP()

private:
    HFONT m_hFont = NULL;
};

BEGIN_MESSAGE_MAP(CPaintCountWnd, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_SETFONT, &CPaintCountWnd::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CPaintCountWnd::OnGetFont)
END_MESSAGE_MAP()

class AppointmentEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Visible, because a hidden window is not painted and the tests count paints.
        ASSERT_TRUE(m_wnd.CreateEx(0, AfxRegisterWndClass(0), _T("planner edit host"), WS_POPUP | WS_VISIBLE,
                                   CRect(0, 0, 300, 200), NULL, 0));
        // Gets the first paint out of the way, so later counts are caused by the edit.
        m_wnd.UpdateWindow();
        m_font.CreateStockObject(DEFAULT_GUI_FONT);
        m_wnd.SetFont(&m_font);
        m_app.SetInterval(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11));
        m_app.SetDescription(_T("Old text"));
    }
    void TearDown() override
    {
        // The edit is a child of m_wnd, so it goes first. A test that stopped at an assertion may
        // still have one open.
        m_app.DestroyEdit();
        m_wnd.DestroyWindow();
    }

    CPaintCountWnd m_wnd;
    CFont m_font;
    CUIXAppointment m_app;
};

TEST_F(AppointmentEditTest, OnlyASelectedAppointmentStartsOneEdit)
{
    // The appointment is not selected yet. A refusal must also leave no child window; 2 is the id
    // the edit gets.
    EXPECT_FALSE(m_app.StartEdit(&m_wnd));
    EXPECT_EQ(nullptr, m_app.GetEdit());
    EXPECT_EQ(nullptr, m_wnd.GetDlgItem(2));

    m_app.SetSelected(TRUE);
    EXPECT_FALSE(m_app.StartEdit(NULL));
    ASSERT_TRUE(m_app.StartEdit(&m_wnd));
    CUIXAppointmentEdit* pEdit = m_app.GetEdit();
    ASSERT_NE(nullptr, pEdit);
    EXPECT_EQ(pEdit->GetSafeHwnd(), m_wnd.GetDlgItem(2)->GetSafeHwnd());
    EXPECT_EQ(&m_app, pEdit->GetAppointment());
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(std::wstring(L"Old text"), Wide(strText));
    EXPECT_TRUE(pEdit->GetStyle() & ES_AUTOHSCROLL);
    EXPECT_TRUE(pEdit->GetStyle() & WS_VISIBLE);
    // The edit takes its font from the parent, which is why CPaintCountWnd has to answer
    // WM_GETFONT.
    EXPECT_EQ((HFONT)m_font.GetSafeHandle(), (HFONT)pEdit->SendMessage(WM_GETFONT));
    EXPECT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());

    EXPECT_FALSE(m_app.StartEdit(&m_wnd));
    EXPECT_EQ(pEdit, m_app.GetEdit());
}

TEST_F(AppointmentEditTest, CancelDiscardsTheTextAndStillRedraws)
{
    m_app.SetSelected(TRUE);
    ASSERT_TRUE(m_app.StartEdit(&m_wnd));
    m_app.GetEdit()->SetWindowText(_T("Typed"));
    const int nPaints = m_wnd.m_nPaints;
    EXPECT_TRUE(m_app.StopEdit(TRUE));
    EXPECT_EQ(std::wstring(L"Old text"), Wide(m_app.GetDescription()));
    EXPECT_EQ(nullptr, m_app.GetEdit());
    EXPECT_EQ(nullptr, m_wnd.GetDlgItem(2));
    // No message loop runs between the two readings, so the repaint must have happened inside
    // StopEdit and was not merely asked for.
    EXPECT_GT(m_wnd.m_nPaints, nPaints);
    EXPECT_EQ(m_wnd.GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(m_app.StopEdit(FALSE));
}

TEST_F(AppointmentEditTest, StoppingKeepsTheTypedTextAndMarksAnException)
{
    m_app.SetSelected(TRUE);
    ASSERT_TRUE(m_app.StartEdit(&m_wnd));
    m_app.GetEdit()->SetWindowText(_T("New text"));
    EXPECT_TRUE(m_app.StopEdit(FALSE));
    EXPECT_EQ(std::wstring(L"New text"), Wide(m_app.GetDescription()));
    EXPECT_FALSE(m_app.IsException());

    auto master = DailyMaster();
    std::unique_ptr<CUIXAppointment> occurrence(CUIXAppointment::CreateOccurrence(master.get(), Day(2024, 3, 6)));
    occurrence->SetSelected(TRUE);
    ASSERT_TRUE(occurrence->StartEdit(&m_wnd));
    EXPECT_TRUE(occurrence->StopEdit(FALSE));
    // The edit was stopped with its text unchanged. The new text is compared with the old one, so
    // opening and closing an edit does not mark the occurrence.
    EXPECT_FALSE(occurrence->IsException());
    ASSERT_TRUE(occurrence->StartEdit(&m_wnd));
    occurrence->GetEdit()->SetWindowText(_T("Late"));
    EXPECT_TRUE(occurrence->StopEdit(FALSE));
    EXPECT_TRUE(occurrence->IsException());

    // An appointment that goes while editing takes its edit window with it.
    ASSERT_TRUE(occurrence->StartEdit(&m_wnd));
    // The destructor runs with the edit open; a surviving edit window would point to a deleted
    // appointment.
    occurrence.reset();
    EXPECT_EQ(nullptr, m_wnd.GetDlgItem(2));
}

} // namespace
