// The recurrence: occurrences of a range, deleted and moved occurrences, what an exception records, the
// look-back over midnight, the range start, a new rule, and the archive of a series.
#include "UIXAppointment.h"
#include "UIXAppointmentProperty.h"
#include "UIXRecurrence.h"
#include "UIXRecurrenceRuleDaily.h"
#include "UIXRecurrenceRuleWeekly.h"
#include "afx_testing.h"
#include "planner_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

typedef CUIXRecurrence::XUIXRecurrenceException Exception;

// A master appointment with a daily series from Monday 4 March 2024, at the times given as offsets from the
// occurrence day; filed under recurrence id 1.
class RecurrenceTest : public ::testing::Test
{
protected:
    void MakeMaster(const COleDateTimeSpan& spanStart, const COleDateTimeSpan& spanFinish, DWORD dwSpan = 1)
    {
        CUIXRecurrenceRuleDaily rule;
        rule.SetDateStart(Day(2024, 3, 4));
        rule.SetDaySpan(dwSpan);
        rule.SetTimeStart(spanStart);
        rule.SetTimeFinish(spanFinish);
        CUIXRecurrence* pRecurrence = new CUIXRecurrence;
        pRecurrence->SetRule(&rule);
        m_master = std::make_unique<CUIXAppointment>();
        m_master->SetDescription(_T("Series"));
        m_master->SetRecurrence(pRecurrence);
        m_master->SetRecurrenceID(1);
    }
    void SetUp() override { MakeMaster(COleDateTimeSpan(0, 10, 0, 0), COleDateTimeSpan(0, 11, 0, 0)); }
    void TearDown() override { Clear(); }

    CUIXRecurrence& Recurrence() { return *m_master->GetRecurrence(); }

    // The occurrences of a range as "start - finish" texts, in time order.
    std::vector<std::string> Query(const COleDateTime& dtFrom, const COleDateTime& dtTo)
    {
        Clear();
        Recurrence().Query(m_result, dtFrom, dtTo);
        std::vector<std::string> texts;
        for (INT_PTR i = 0; i < m_result.GetSize(); i++)
            texts.push_back(Text(m_result[i]->GetStart()) + " - " + Text(m_result[i]->GetFinish()));
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    void Clear()
    {
        for (INT_PTR i = 0; i < m_result.GetSize(); i++)
            delete m_result[i];
        m_result.RemoveAll();
    }

    // Changes an occurrence and hands it back to the series, as the storage does.
    void Update(const COleDateTime& date, const std::function<void(CUIXAppointment&)>& change)
    {
        std::unique_ptr<CUIXAppointment> occurrence(Recurrence().CreateClone(date));
        ASSERT_TRUE(occurrence);
        change(*occurrence);
        CUIXAppointmentPropertyList list;
        occurrence->GetProperties(list);
        Recurrence().SetException(date, list, FALSE);
    }
    void Delete(const COleDateTime& date)
    {
        std::unique_ptr<CUIXAppointment> occurrence(Recurrence().CreateClone(date));
        ASSERT_TRUE(occurrence);
        CUIXAppointmentPropertyList list;
        occurrence->GetProperties(list);
        Recurrence().SetException(date, list, TRUE);
    }

    static std::string Span(const COleDateTime& start, const COleDateTime& finish)
    {
        return Text(start) + " - " + Text(finish);
    }

    std::unique_ptr<CUIXAppointment> m_master;
    XUIXAppointmentArray m_result;
};

TEST_F(RecurrenceTest, QueryGivesTheOccurrencesOfTheRange)
{
    const std::vector<std::string> expected = {Span(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11)),
                                               Span(Day(2024, 3, 6, 10), Day(2024, 3, 6, 11)),
                                               Span(Day(2024, 3, 7, 10), Day(2024, 3, 7, 11))};
    EXPECT_EQ(expected, Query(Day(2024, 3, 5), Day(2024, 3, 7, 23, 59, 59)));
    for (INT_PTR i = 0; i < m_result.GetSize(); i++) {
        EXPECT_TRUE(m_result[i]->IsOccurrence());
        EXPECT_EQ(1u, m_result[i]->GetRecurrenceID());
        EXPECT_FALSE(m_result[i]->IsException());
    }
    // Before the series begins there is nothing; far after it the walk still finds its days.
    EXPECT_TRUE(Query(Day(2024, 2, 1), Day(2024, 3, 3, 23, 59, 59)).empty());
    EXPECT_EQ(std::vector<std::string>({Span(Day(2034, 3, 6, 10), Day(2034, 3, 6, 11))}),
              Query(Day(2034, 3, 6), Day(2034, 3, 6, 23, 59, 59)));
}

TEST_F(RecurrenceTest, DeletedOccurrenceIsNeverGiven)
{
    Delete(Day(2024, 3, 6));
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 5, 10), Day(2024, 3, 5, 11)),
                                        Span(Day(2024, 3, 7, 10), Day(2024, 3, 7, 11))}),
              Query(Day(2024, 3, 5), Day(2024, 3, 7, 23, 59, 59)));
    EXPECT_EQ(nullptr, Recurrence().CreateClone(Day(2024, 3, 6)));
    const Exception* pException = Recurrence().GetException(Day(2024, 3, 6));
    ASSERT_NE(nullptr, pException);
    EXPECT_TRUE(pException->m_bDeleted);
    EXPECT_EQ(0, pException->m_Properties.GetCount());
}

TEST_F(RecurrenceTest, MovedOccurrenceIsFoundOnItsNewDay)
{
    Update(Day(2024, 3, 6), [](CUIXAppointment& app) { app.SetInterval(Day(2024, 3, 16, 8), Day(2024, 3, 16, 9)); });
    // Not on its rule day, though that day lies in the range.
    EXPECT_EQ(std::vector<std::string>(), Query(Day(2024, 3, 6), Day(2024, 3, 6, 23, 59, 59)));
    const std::vector<std::string> onNewDay = Query(Day(2024, 3, 16), Day(2024, 3, 16, 23, 59, 59));
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 16, 8), Day(2024, 3, 16, 9)),
                                        Span(Day(2024, 3, 16, 10), Day(2024, 3, 16, 11))}),
              onNewDay);
    for (INT_PTR i = 0; i < m_result.GetSize(); i++) {
        if (m_result[i]->GetStart() == Day(2024, 3, 16, 8)) {
            EXPECT_TRUE(m_result[i]->IsException());
            EXPECT_EQ(Text(Day(2024, 3, 6)), Text(m_result[i]->GetOccurrenceDate()));
        }
    }
}

TEST_F(RecurrenceTest, ExceptionRecordsWhatDiffers)
{
    // Nothing changed: nothing recorded.
    Update(Day(2024, 3, 6), [](CUIXAppointment&) {});
    EXPECT_FALSE(Recurrence().ExceptionExists(Day(2024, 3, 6)));

    // The description alone: property 2 and the times of the record, but not properties 0 and 1.
    Update(Day(2024, 3, 6), [](CUIXAppointment& app) { app.SetDescription(_T("Moved room")); });
    const Exception* pException = Recurrence().GetException(Day(2024, 3, 6));
    ASSERT_NE(nullptr, pException);
    EXPECT_FALSE(pException->m_bDeleted);
    EXPECT_EQ(1, pException->m_Properties.GetCount());
    auto* pDescription = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, pException->m_Properties.Get(2));
    ASSERT_NE(nullptr, pDescription);
    EXPECT_EQ(std::wstring(L"Moved room"), Wide(pDescription->AsString()));
    EXPECT_EQ(Text(Day(2024, 3, 6, 10)), Text(pException->m_dtStart));
    EXPECT_EQ(Text(Day(2024, 3, 6, 11)), Text(pException->m_dtFinish));

    // The time: properties 0 and 1 as well.
    Update(Day(2024, 3, 6), [](CUIXAppointment& app) { app.SetInterval(Day(2024, 3, 6, 12), Day(2024, 3, 6, 13)); });
    pException = Recurrence().GetException(Day(2024, 3, 6));
    EXPECT_TRUE(pException->m_Properties.PropertyExists(0));
    EXPECT_TRUE(pException->m_Properties.PropertyExists(1));
    EXPECT_TRUE(pException->m_Properties.PropertyExists(2));
    EXPECT_EQ(Text(Day(2024, 3, 6, 12)), Text(pException->m_dtStart));

    // Once recorded, the times stay recorded, also when only the colour changes.
    Update(Day(2024, 3, 6), [](CUIXAppointment& app) { app.SetBackgroundColor(RGB(9, 9, 9)); });
    pException = Recurrence().GetException(Day(2024, 3, 6));
    EXPECT_EQ(4, pException->m_Properties.GetCount());
    std::unique_ptr<CUIXAppointment> clone(Recurrence().CreateClone(Day(2024, 3, 6)));
    EXPECT_EQ(Text(Day(2024, 3, 6, 12)), Text(clone->GetStart()));
    EXPECT_EQ(std::wstring(L"Moved room"), Wide(clone->GetDescription()));
    EXPECT_EQ(RGB(9, 9, 9), clone->GetBackgroundColor());
    EXPECT_TRUE(clone->IsException());

    // Changing it back to the series' value is a difference from the record, so it is recorded.
    Update(Day(2024, 3, 6), [](CUIXAppointment& app) { app.SetDescription(_T("Series")); });
    pDescription = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, Recurrence().GetException(Day(2024, 3, 6))->m_Properties.Get(2));
    EXPECT_EQ(std::wstring(L"Series"), Wide(pDescription->AsString()));
}

// A master from 20:00 to 10:00 the next day, and one from 22:00 to 02:00: a range starting at midnight gets the
// occurrence that began the evening before in both cases.
TEST_F(RecurrenceTest, OccurrencesBegunTheDayBeforeRunIntoTheRange)
{
    MakeMaster(COleDateTimeSpan(0, 20, 0, 0), COleDateTimeSpan(1, 10, 0, 0));
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 9, 20), Day(2024, 3, 10, 10)),
                                        Span(Day(2024, 3, 10, 20), Day(2024, 3, 11, 10))}),
              Query(Day(2024, 3, 10), Day(2024, 3, 10, 23, 59, 59)));
    MakeMaster(COleDateTimeSpan(0, 22, 0, 0), COleDateTimeSpan(1, 2, 0, 0));
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 9, 22), Day(2024, 3, 10, 2)),
                                        Span(Day(2024, 3, 10, 22), Day(2024, 3, 11, 2))}),
              Query(Day(2024, 3, 10), Day(2024, 3, 10, 23, 59, 59)));
    // A range starting after the early occurrence has ended does not get it.
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 10, 22), Day(2024, 3, 11, 2))}),
              Query(Day(2024, 3, 10, 3), Day(2024, 3, 10, 23, 59, 59)));
    // A series longer than two days, every third day.
    MakeMaster(COleDateTimeSpan(0, 12, 0, 0), COleDateTimeSpan(2, 18, 0, 0), 3);
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 7, 12), Day(2024, 3, 9, 18))}),
              Query(Day(2024, 3, 9), Day(2024, 3, 9, 23, 59, 59)));
}

TEST_F(RecurrenceTest, RangeStartDropsWhatEndsThere)
{
    // From midnight to the next midnight: the occurrence of the day before ends at the range start.
    MakeMaster(COleDateTimeSpan(0, 0, 0, 0), COleDateTimeSpan(1, 0, 0, 0));
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 10), Day(2024, 3, 11))}),
              Query(Day(2024, 3, 10), Day(2024, 3, 10, 23, 59, 59)));
    // A moment at midnight is given at the range start.
    MakeMaster(COleDateTimeSpan(0, 0, 0, 0), COleDateTimeSpan(0, 0, 0, 0));
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 10), Day(2024, 3, 10))}),
              Query(Day(2024, 3, 10), Day(2024, 3, 10, 23, 59, 59)));
    // An exception is found by both its times, bounds included: one ending at the range start is given.
    MakeMaster(COleDateTimeSpan(0, 10, 0, 0), COleDateTimeSpan(0, 11, 0, 0));
    Update(Day(2024, 3, 9), [](CUIXAppointment& app) { app.SetInterval(Day(2024, 3, 9, 23), Day(2024, 3, 10)); });
    EXPECT_EQ(std::vector<std::string>({Span(Day(2024, 3, 9, 23), Day(2024, 3, 10)),
                                        Span(Day(2024, 3, 10, 10), Day(2024, 3, 10, 11))}),
              Query(Day(2024, 3, 10), Day(2024, 3, 10, 23, 59, 59)));
}

TEST_F(RecurrenceTest, NewRuleDropsEveryException)
{
    Delete(Day(2024, 3, 6));
    Update(Day(2024, 3, 7), [](CUIXAppointment& app) { app.SetDescription(_T("x")); });
    EXPECT_EQ(2, Recurrence().GetExceptionCount());
    CUIXRecurrenceRuleWeekly weekly;
    weekly.SetDateStart(Day(2024, 3, 4));
    Recurrence().SetRule(&weekly);
    EXPECT_EQ(0, Recurrence().GetExceptionCount());
    EXPECT_NE(&weekly, Recurrence().GetRule());
    EXPECT_TRUE(Recurrence().GetRule()->IsEqual(weekly));
    // NULL changes nothing.
    Recurrence().SetRule(NULL);
    EXPECT_TRUE(Recurrence().GetRule()->IsKindOf(RUNTIME_CLASS(CUIXRecurrenceRuleWeekly)));
}

TEST_F(RecurrenceTest, StoredAndLoadedSeriesKeepsItsRecords)
{
    Delete(Day(2024, 3, 6));
    const std::vector<BYTE> deletedOnly = StoreArchive([&](CArchive& ar) { Recurrence().Serialize(ar); });
    ArchiveBytes expected;
    expected.NewClass(2, "CUIXRecurrenceRuleDaily")
        .Date(Day(2024, 3, 4))
        .Span(COleDateTimeSpan(0, 10, 0, 0))
        .Span(COleDateTimeSpan(0, 11, 0, 0))
        .U32(0)
        .Date(COleDateTime())
        .U32(10)
        .U32(0)
        .U32(0)
        .U32(1)
        .U32(1)
        .Date(Day(2024, 3, 6))
        .Date(COleDateTime())
        .Date(COleDateTime())
        .U32(1);
    EXPECT_EQ(Hex(expected.Get()), Hex(deletedOnly));

    Update(Day(2024, 3, 8), [](CUIXAppointment& app) {
        app.SetDescription(_T("Changed"));
        app.SetInterval(Day(2024, 3, 8, 15), Day(2024, 3, 8, 16));
    });
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { ar << m_master->GetRecurrence(); });
    CObject* pLoaded = NULL;
    LoadArchive(bytes, [&](CArchive& ar) { ar >> pLoaded; });
    std::unique_ptr<CUIXRecurrence> loaded(DYNAMIC_DOWNCAST(CUIXRecurrence, pLoaded));
    ASSERT_TRUE(loaded);
    EXPECT_NE(Recurrence().GetRule(), loaded->GetRule());
    // The series' rule has no id yet: the loaded copy takes its kind's id and the same parameters.
    EXPECT_EQ(0u, Recurrence().GetRule()->GetID());
    EXPECT_EQ((DWORD)CUIXRecurrenceBaseRule::RULE_DAILY, loaded->GetRule()->GetID());
    CUIXAppointmentPropertyList lstOriginal;
    CUIXAppointmentPropertyList lstLoaded;
    Recurrence().GetRule()->GetProperties(lstOriginal);
    loaded->GetRule()->GetProperties(lstLoaded);
    EXPECT_TRUE(lstOriginal.IsEqual(lstLoaded));
    ASSERT_EQ(2, loaded->GetExceptionCount());
    for (const COleDateTime& date : {Day(2024, 3, 6), Day(2024, 3, 8)}) {
        SCOPED_TRACE(Text(date));
        const Exception* pOriginal = Recurrence().GetException(date);
        const Exception* pCopy = loaded->GetException(date);
        ASSERT_NE(nullptr, pCopy);
        EXPECT_EQ(pOriginal->m_bDeleted, pCopy->m_bDeleted);
        EXPECT_EQ(Text(pOriginal->m_dtStart), Text(pCopy->m_dtStart));
        EXPECT_EQ(Text(pOriginal->m_dtFinish), Text(pCopy->m_dtFinish));
        EXPECT_TRUE(pOriginal->m_Properties.IsEqual(pCopy->m_Properties));
    }
}

// A series loaded from an archive copies its rule and lists and deletes what it read: an archive referring to
// one of them again is refused, and the series stays as it was.
TEST_F(RecurrenceTest, ArchiveReferringToAListReadBeforeIsRefused)
{
    CUIXAppointmentPropertyList list;
    list.Add(2, new CUIXAppointmentProperty(CString(_T("x"))));
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) {
        ar.WriteObject(Recurrence().GetRule());
        ar << (DWORD)2;
        for (const COleDateTime& date : {Day(2024, 3, 5), Day(2024, 3, 6)}) {
            ar << date << date << date << (LONG)0;
            ar.WriteObject(&list);
        }
    });
    Delete(Day(2024, 3, 9));
    EXPECT_EQ(CArchiveException::badIndex, CauseOf<CArchiveException>([&] {
                  LoadArchive(bytes, [&](CArchive& ar) { Recurrence().Serialize(ar); });
              }));
    EXPECT_EQ(1, Recurrence().GetExceptionCount());
    EXPECT_TRUE(Recurrence().ExceptionExists(Day(2024, 3, 9)));
}

TEST_F(RecurrenceTest, ArchiveReferringToARuleReadBeforeIsRefused)
{
    // The first series as usual, then a second one whose rule refers back to the first one's.
    CUIXAppointmentPropertyList standIn;
    const std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) {
        ar.WriteObject(m_master->GetRecurrence());
        ar.WriteClass(RUNTIME_CLASS(CUIXRecurrence));
        ar.MapObject(&standIn);
        ar.WriteObject(Recurrence().GetRule());
        ar << (DWORD)0;
    });
    EXPECT_EQ(CArchiveException::badIndex, CauseOf<CArchiveException>([&] {
                  LoadArchive(bytes, [&](CArchive& ar) {
                      CObject* pFirst = NULL;
                      ar >> pFirst;
                      std::unique_ptr<CObject> first(pFirst);
                      CObject* pSecond = NULL;
                      ar >> pSecond;
                      delete pSecond;
                  });
              }));
}

} // namespace
