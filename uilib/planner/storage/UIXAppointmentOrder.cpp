/*
 * Orders appointments by a chain of keys, each consulted only when the earlier ones tie, and sorts
 * arrays of appointment pointers by that chain. CompareAppointments falls through resource,
 * long-first, start, duration and description; SortAppointments calls it for each comparison and
 * swaps only the pointers, so the appointments themselves never move. Both read the appointments
 * without changing them, and neither accepts a NULL entry.
 */
#include "UIXAppointmentOrder.h"
#include "UIXPlannerView.h"

#include <cwctype>

namespace {

// The stack of pending ranges: the sort always goes on with the smaller part, so it never holds more than
// log2(n) + 1 ranges.
const int kSortStackSize = 2048;

int Sign(int nValue)
{
    return nValue < 0 ? -1 : (nValue > 0 ? 1 : 0);
}

// All-day and multi-day appointments come first among those starting on their day.
BOOL IsLong(const CUIXAppointment* pApp)
{
    return pApp->IsAllDay() || pApp->IsMultiDay();
}

// Texts whose first letters differ only in case compare case-sensitively (upper case first); any other pair
// compares without case, by lower-casing A to Z.
int CompareDescriptions(const CString& str1, const CString& str2)
{
    if (!str1.IsEmpty() && !str2.IsEmpty() && std::towupper(str1[0]) == std::towupper(str2[0]))
        return Sign(str1.Compare(str2));
    const int nLength1 = str1.GetLength();
    const int nLength2 = str2.GetLength();
    for (int i = 0; i < nLength1 && i < nLength2; i++) {
        TCHAR ch1 = str1[i];
        TCHAR ch2 = str2[i];
        if (ch1 >= _T('A') && ch1 <= _T('Z'))
            ch1 += _T('a') - _T('A');
        if (ch2 >= _T('A') && ch2 <= _T('Z'))
            ch2 += _T('a') - _T('A');
        if (ch1 != ch2)
            return ch1 < ch2 ? -1 : 1;
    }
    // Reached when one text is the beginning of the other, an empty one included: "" against "b"
    // gives Sign(0 - 1) = -1, so the shorter comes first.
    return Sign(nLength1 - nLength2);
}

// Both bounds are inclusive, so a range of one entry has nLeft equal to nRight.
struct SortRange
{
    INT_PTR nLeft;
    INT_PTR nRight;
};

} // namespace

int CompareAppointments(const CUIXAppointment* pApp1, const CUIXAppointment* pApp2)
{
    if (pApp1 == pApp2)
        return 0;
    const DWORD dwResource1 = pApp1->GetResourceID();
    const DWORD dwResource2 = pApp2->GetResourceID();
    if (dwResource1 != dwResource2)
        return dwResource1 < dwResource2 ? -1 : 1;

    const COleDateTime& dtStart1 = pApp1->GetStart();
    const COleDateTime& dtStart2 = pApp2->GetStart();
    const BOOL bLong1 = IsLong(pApp1);
    const BOOL bLong2 = IsLong(pApp2);
    // Asked before the exact starts: a long appointment from 15:00 precedes a short one from 9:00
    // of the same day, which the start test below would reverse.
    if (bLong1 != bLong2 && CUIXPlannerView::IsOneDay(dtStart1, dtStart2))
        return bLong1 ? -1 : 1;

    if (dtStart1 < dtStart2)
        return -1;
    if (dtStart2 < dtStart1)
        return 1;

    const COleDateTimeSpan spanDuration1 = pApp1->GetDuration();
    const COleDateTimeSpan spanDuration2 = pApp2->GetDuration();
    // A duration counts only when both are valid; otherwise the description decides.
    if (spanDuration1.GetStatus() == COleDateTimeSpan::valid && spanDuration2.GetStatus() == COleDateTimeSpan::valid) {
        if (spanDuration1 < spanDuration2)
            return 1;
        if (spanDuration2 < spanDuration1)
            return -1;
    }
    return CompareDescriptions(pApp1->GetDescription(), pApp2->GetDescription());
}

void SortAppointments(XUIXAppointmentArray& arApps)
{
    const INT_PTR nCount = arApps.GetSize();
    if (nCount < 2)
        return;
    CUIXAppointment** ppApps = arApps.GetData();
    SortRange stack[kSortStackSize];
    int nStack = 0;
    stack[nStack++] = {0, nCount - 1};
    while (nStack > 0) {
        SortRange range = stack[--nStack];
        INT_PTR nLeft = range.nLeft;
        INT_PTR nRight = range.nRight;
        while (nLeft < nRight) {
            const INT_PTR nMid = (nLeft + nRight) / 2;
            // The pivot is kept as a pointer, not as an index, because the swaps below can move it
            // away from nMid.
            const CUIXAppointment* pPivot = ppApps[nMid];
            INT_PTR i = nLeft;
            INT_PTR j = nRight;
            do {
                // Neither scan checks the bounds: the pivot, or an entry already swapped across,
                // stops it. Equal entries stop both scans and are swapped too.
                while (CompareAppointments(ppApps[i], pPivot) < 0)
                    i++;
                while (CompareAppointments(pPivot, ppApps[j]) < 0)
                    j--;
                if (i <= j) {
                    if (i < j) {
                        CUIXAppointment* pSwap = ppApps[i];
                        ppApps[i] = ppApps[j];
                        ppApps[j] = pSwap;
                    }
                    // Stepping past the pair also when i equals j is what ends the loop.
                    i++;
                    j--;
                }
            } while (i <= j);
            // With entries 0 to 9, nMid is 4; ending at i = 3 pushes {3, 9} and goes on with the
            // shorter left part.
            if (i < nMid) {
                if (i < nRight)
                    stack[nStack++] = {i, nRight};
                nRight = j;
            } else {
                if (nLeft < j)
                    stack[nStack++] = {nLeft, j};
                nLeft = i;
            }
        }
    }
}
