/*
 * Keeps a virtual list's row texts in m_rows and answers the messages that insert, write, read and
 * delete them. For display the control asks back through LVN_GETDISPINFO and gets the text copied
 * from m_rows. A sort reads one column's texts into comparable keys, orders a vector of row
 * indexes by them, then moves the rows into that order together with their selection and focus. An
 * insert only raises m_bCountChanged; the control learns the new count just before the next
 * message that is passed on to it.
 */
#include "SortMFCListCtrl.h"

#include "SqlTypes.h"

#include <algorithm>
#include <cwchar>

// The control sends both notifications to its parent; reflection brings them back to this class,
// which holds the rows they ask about.
BEGIN_MESSAGE_MAP(CSortMFCListCtrl, CMFCListCtrl)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFOW, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_ODFINDITEMW, OnFindItem)
END_MESSAGE_MAP()

CSortMFCListCtrl::CSortMFCListCtrl() : m_bCountChanged(false)
{
}

namespace {

// How a column's cells compare: by the value their text shows, or by the text.
enum class ESortKind { text, exact, approximate, temporal };

ESortKind SortKindOfType(int nType)
{
    switch (nType) {
    case kSqlTypeTinyInt: case kSqlTypeSmallInt: case kSqlTypeInt: case kSqlTypeBigInt:
    case kSqlTypeMoney: case kSqlTypeSmallMoney: case kSqlTypeDecimal: case kSqlTypeNumeric:
        return ESortKind::exact;
    case kSqlTypeReal: case kSqlTypeFloat:
        return ESortKind::approximate;
    case kSqlTypeDate: case kSqlTypeTime: case kSqlTypeDateTime2: case kSqlTypeDateTimeOffset:
    case kSqlTypeSmallDateTime: case kSqlTypeDateTime:
        return ESortKind::temporal;
    default:
        return ESortKind::text;
    }
}

// Accepts the ASCII digits alone, so subtracting L'0' from a character that passes gives 0 to 9.
bool IsDigitChar(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// An exact number as the list shows it ("-12", "3.5000", up to 38 digits): compared digit by digit, so no value
// of a bigint or a decimal(38) loses a digit on the way.
struct ST_ExactNumber
{
    bool bNegative;
    const wchar_t* pInteger;    // without leading zeros
    size_t nInteger;
    const wchar_t* pFraction;   // without trailing zeros
    size_t nFraction;
};

// Stores pointers into the text, not copies, so the text must outlive the number. "-007.50" gives
// a negative number with integer digits "7" and fraction digits "5"; an empty text, ".5" or
// "1,000" fails.
bool ParseExactNumber(const wchar_t* p, ST_ExactNumber& number)
{
    number.bNegative = *p == L'-';
    if (number.bNegative)
        p++;
    const wchar_t* pDigits = p;
    while (IsDigitChar(*p))
        p++;
    if (p == pDigits)
        return false;
    const wchar_t* pIntegerEnd = p;
    const wchar_t* pFraction = p;
    if (*p == L'.') {
        pFraction = ++p;
        while (IsDigitChar(*p))
            p++;
    }
    if (*p != L'\0')
        return false;
    // With the leading zeros gone, the count of integer digits alone can rank two numbers. "0.5"
    // is left with no integer digits.
    while (pDigits < pIntegerEnd && *pDigits == L'0')
        pDigits++;
    // Dropping trailing zeros makes "1.50" equal to "1.5". Without a decimal point both fraction
    // pointers stand at the end of the text, which gives an empty fraction.
    const wchar_t* pFractionEnd = p;
    while (pFractionEnd > pFraction && pFractionEnd[-1] == L'0')
        pFractionEnd--;
    number.pInteger = pDigits;
    number.nInteger = static_cast<size_t>(pIntegerEnd - pDigits);
    number.pFraction = pFraction;
    number.nFraction = pFractionEnd > pFraction ? static_cast<size_t>(pFractionEnd - pFraction) : 0;
    // Zero has no sign.
    if (number.nInteger == 0 && number.nFraction == 0)
        number.bNegative = false;
    return true;
}

// More integer digits mean a larger number: 100 beats 99 by three digits to two. At equal counts
// the digit characters rank as their values do.
int CompareMagnitudes(const ST_ExactNumber& a, const ST_ExactNumber& b)
{
    if (a.nInteger != b.nInteger)
        return a.nInteger < b.nInteger ? -1 : 1;
    // The length limit matters: the digits are not terminated where the integer part ends.
    if (int nOrder = wcsncmp(a.pInteger, b.pInteger, a.nInteger))
        return nOrder;
    // Fractions compare from the left: for 1.25 and 1.3 the one common digit decides, 2 before 3.
    const size_t nCommon = std::min(a.nFraction, b.nFraction);
    if (int nOrder = wcsncmp(a.pFraction, b.pFraction, nCommon))
        return nOrder;
    // The longer fraction has a non-zero digit more.
    return a.nFraction == b.nFraction ? 0 : (a.nFraction < b.nFraction ? -1 : 1);
}

// Of two negative numbers the one with the larger magnitude is smaller: -12 against -5 gives 1 by
// magnitude and so -1 here.
int CompareExactNumbers(const ST_ExactNumber& a, const ST_ExactNumber& b)
{
    if (a.bNegative != b.bNegative)
        return a.bNegative ? -1 : 1;
    const int nOrder = CompareMagnitudes(a, b);
    return a.bNegative ? -nOrder : nOrder;
}

bool ParseApproximateNumber(const wchar_t* p, double& value)
{
    wchar_t* pEnd = nullptr;
    value = wcstod(p, &pEnd);
    // wcstod leaves pEnd at the start when it converts nothing, so an empty text fails, as does
    // one with characters left after the number.
    return pEnd != p && *pEnd == L'\0';
}

// Reads exactly nDigits digits.
bool ReadDigits(const wchar_t*& p, int nDigits, long long& value)
{
    // On failure p rests on the character that is no digit, so reading stops at the terminator of
    // a short text.
    value = 0;
    for (int i = 0; i < nDigits; i++, p++) {
        if (!IsDigitChar(*p))
            return false;
        value = value * 10 + (*p - L'0');
    }
    return true;
}

void SkipBlanks(const wchar_t*& p)
{
    while (*p == L' ')
        p++;
}

// Days since 0001-01-01 of a date of the proleptic Gregorian calendar.
long long DaysOfDate(long long nYear, long long nMonth, long long nDay)
{
    // Years are counted from March, which puts a leap day at the very end of its year; January and
    // February belong to the year before.
    nYear -= nMonth <= 2 ? 1 : 0;
    const long long nEra = nYear / 400;
    const long long nYearOfEra = nYear - nEra * 400;
    // The fraction yields the days before a month counted from March as 0: March 0, April 31, May
    // 61.
    const long long nDayOfYear = (153 * (nMonth + (nMonth > 2 ? -3 : 9)) + 2) / 5 + nDay - 1;
    const long long nDayOfEra = nYearOfEra * 365 + nYearOfEra / 4 - nYearOfEra / 100 + nDayOfYear;
    // An era of 400 years has 146097 days. 0001-01-01 is day 306 of the year that began in March,
    // so taking off 306 makes it day 0.
    return nEra * 146097 + nDayOfEra - 306;
}

// A date, a time or both as the list shows them ("12/31/2020  23:59:59.997", "12/31/2020 ", "23:59:59.1234567",
// a date and time followed by "+05:30"), as 100-ns units since 0001-01-01, in UTC when an offset is shown.
bool ParseTemporal(const wchar_t* p, long long& nTicks)
{
    const long long kTicksPerSecond = 10000000;
    long long nDays = 0, nSeconds = 0, nFraction = 0, nOffsetMinutes = 0;
    SkipBlanks(p);
    bool bAny = false;
    // The slash tells a date from a time, which has a colon in the same place. A text with a time
    // alone skips this block and keeps nDays at 0.
    if (IsDigitChar(p[0]) && IsDigitChar(p[1]) && p[2] == L'/') {
        long long nMonth, nDay, nYear;
        // The conditions run in order and stop at the first failure, so nothing is read after a
        // step that met the terminator.
        if (!ReadDigits(p, 2, nMonth) || *p++ != L'/' || !ReadDigits(p, 2, nDay) || *p++ != L'/' ||
            !ReadDigits(p, 4, nYear))
            return false;
        nDays = DaysOfDate(nYear, nMonth, nDay);
        bAny = true;
        SkipBlanks(p);
    }
    if (IsDigitChar(p[0])) {
        long long nHour, nMinute, nSecond;
        if (!ReadDigits(p, 2, nHour) || *p++ != L':' || !ReadDigits(p, 2, nMinute) || *p++ != L':' ||
            !ReadDigits(p, 2, nSecond))
            return false;
        nSeconds = (nHour * 60 + nMinute) * 60 + nSecond;
        if (*p == L'.') {
            p++;
            // Each digit is worth a tenth of the one before: ".997" adds 9000000, 900000 and
            // 70000, in all 9970000 ticks. After the seventh digit the unit is 0 and further
            // digits add nothing.
            long long nUnit = kTicksPerSecond;
            for (; IsDigitChar(*p); p++) {
                nUnit /= 10;
                nFraction += (*p - L'0') * nUnit;
            }
        }
        bAny = true;
        SkipBlanks(p);
    }
    if (bAny && (*p == L'+' || *p == L'-')) {
        const long long nSign = *p++ == L'-' ? -1 : 1;
        long long nHours, nMinutes;
        if (!ReadDigits(p, 2, nHours) || *p++ != L':' || !ReadDigits(p, 2, nMinutes))
            return false;
        nOffsetMinutes = nSign * (nHours * 60 + nMinutes);
    }
    // A text with neither date nor time, or with anything left over, shows no value.
    if (!bAny || *p != L'\0')
        return false;
    // Subtracting the offset gives UTC: 12:00:00 at +05:30 becomes 06:30:00, so equal instants
    // compare equal whatever their offsets. Even the year 9999 gives only about 3.2e18 ticks,
    // which a long long holds.
    nTicks = ((nDays * 86400 + nSeconds) - nOffsetMinutes * 60) * kTicksPerSecond + nFraction;
    return true;
}

// The cells of one column with their values read once; a cell that shows no value (NULL, a damaged value) has
// none and comes before every value, cells without values in the order of their texts.
template <typename Value>
struct ST_ColumnKeys
{
    // Must stay the first member: the constructor sizes the other two vectors from it after the
    // move. The pointers lead into the list's own strings, so the rows must not change while the
    // keys are in use.
    std::vector<LPCTSTR> texts;
    std::vector<Value> values;
    // An entry of values means something only where the entry here is 1.
    std::vector<char> hasValue;

    template <typename Parse>
    ST_ColumnKeys(std::vector<LPCTSTR> cellTexts, Parse parse)
        : texts(std::move(cellTexts)), values(texts.size()), hasValue(texts.size())
    {
        // Parsing happens here once a cell, not in each of the many comparisons of a sort.
        for (size_t i = 0; i < texts.size(); i++)
            hasValue[i] = parse(texts[i], values[i]) ? 1 : 0;
    }

    template <typename CompareValues>
    int Compare(size_t a, size_t b, CompareValues compare) const
    {
        if (hasValue[a] && hasValue[b])
            return compare(values[a], values[b]);
        if (hasValue[a] != hasValue[b])
            return hasValue[a] ? 1 : -1;
        return _tcscmp(texts[a], texts[b]);
    }
};

// Compares rather than subtracts, because the difference of two tick counts may not fit an int.
template <typename T>
int CompareScalars(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename Compare>
void SortOrder(std::vector<size_t>& order, bool bAscending, Compare compare)
{
    // Rows that compare equal keep their present order in both directions. Descending tests for a
    // positive result instead of reversing the finished order, which would turn the ties around.
    // Cells without a value then come last.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int nOrder = compare(a, b);
        return bAscending ? nOrder < 0 : nOrder > 0;
    });
}

} // namespace

void CSortMFCListCtrl::SetColumnTypes(std::vector<int> types)
{
    m_columnTypes = std::move(types);
}

// Each entry of the result is the present index of the row that belongs at that place: for the
// texts "b", "a" ascending it is {1, 0}. The rows themselves are not touched.
std::vector<size_t> CSortMFCListCtrl::SortedOrder(size_t nColumn, bool bAscending) const
{
    std::vector<size_t> order(m_rows.size());
    std::vector<LPCTSTR> texts(m_rows.size());
    for (size_t i = 0; i < order.size(); i++) {
        order[i] = i;
        const std::vector<CString>& row = m_rows[i];
        // A row is only as long as the last cell written to it, so a missing cell counts as empty.
        texts[i] = nColumn < row.size() ? static_cast<LPCTSTR>(row[nColumn]) : _T("");
    }
    const int nType = nColumn < m_columnTypes.size() ? m_columnTypes[nColumn] : 0;
    switch (SortKindOfType(nType)) {
    case ESortKind::exact: {
        const ST_ColumnKeys<ST_ExactNumber> keys(std::move(texts), ParseExactNumber);
        SortOrder(order, bAscending, [&](size_t a, size_t b) { return keys.Compare(a, b, CompareExactNumbers); });
        break;
    }
    case ESortKind::approximate: {
        const ST_ColumnKeys<double> keys(std::move(texts), ParseApproximateNumber);
        SortOrder(order, bAscending,
                  [&](size_t a, size_t b) { return keys.Compare(a, b, CompareScalars<double>); });
        break;
    }
    case ESortKind::temporal: {
        const ST_ColumnKeys<long long> keys(std::move(texts), ParseTemporal);
        SortOrder(order, bAscending,
                  [&](size_t a, size_t b) { return keys.Compare(a, b, CompareScalars<long long>); });
        break;
    }
    case ESortKind::text:
        SortOrder(order, bAscending, [&](size_t a, size_t b) { return _tcscmp(texts[a], texts[b]); });
        break;
    }
    return order;
}

void CSortMFCListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd)
{
    CWaitCursor wait;
    InitHeader();
    m_wndHeader.SetSortColumn(iColumn, bAscending, bAdd);
    m_iSortedColumn = iColumn;
    m_bAscending = bAscending;
    const std::vector<size_t> order = SortedOrder(iColumn < 0 ? 0 : static_cast<size_t>(iColumn), bAscending != FALSE);
    // The control keeps the selection and focus by place: they go with their rows.
    const UINT kMoved = LVIS_SELECTED | LVIS_FOCUSED;
    std::vector<UINT> states(m_rows.size(), 0);
    // The states are read by the old places, so this must come before the rows move.
    for (int nItem = GetNextItem(-1, LVNI_SELECTED); nItem >= 0 && static_cast<size_t>(nItem) < states.size();
         nItem = GetNextItem(nItem, LVNI_SELECTED))
        states[static_cast<size_t>(nItem)] |= LVIS_SELECTED;
    const int nFocused = GetNextItem(-1, LVNI_FOCUSED);
    if (nFocused >= 0 && static_cast<size_t>(nFocused) < states.size())
        states[static_cast<size_t>(nFocused)] |= LVIS_FOCUSED;
    std::vector<std::vector<CString>> sorted;
    sorted.reserve(m_rows.size());
    for (size_t nRow : order)
        sorted.push_back(std::move(m_rows[nRow]));
    m_rows.swap(sorted);
    // Index -1 means every item. Without this clearing, the old places would stay selected beside
    // the new ones set below.
    SetItemState(-1, 0, kMoved);
    for (size_t i = 0; i < order.size(); i++) {
        // If row 5 was selected and order[0] is 5, item 0 is selected now.
        if (states[order[i]] != 0)
            SetItemState(static_cast<int>(i), states[order[i]], kMoved);
    }
    // The control cannot tell that the texts behind its items changed, so it has to be made to ask
    // for them again.
    Invalidate();
}

// Does nothing after ForgetSort, which sets the sorted column to -1, or before the window exists.
void CSortMFCListCtrl::SortAgain()
{
    if (m_iSortedColumn >= 0 && GetSafeHwnd() != NULL)
        Sort(m_iSortedColumn, m_bAscending);
}

void CSortMFCListCtrl::ForgetSort()
{
    m_columnTypes.clear();
    m_iSortedColumn = -1;
    m_bAscending = TRUE;
    m_wndHeader.RemoveAllSortColumns();
}

LRESULT CSortMFCListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = 0;
    if (AnswerRowMessage(message, wParam, lParam, nResult))
        return nResult;
    // Whatever the base class does next, such as painting or finding an item, must work with the
    // real number of rows.
    SyncItemCount();
    return CMFCListCtrl::WindowProc(message, wParam, lParam);
}

bool CSortMFCListCtrl::AnswerRowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& nResult)
{
    // Only the messages that carry an item may look through this pointer; for the others lParam is
    // something else.
    const LVITEMW* pItem = reinterpret_cast<const LVITEMW*>(lParam);
    switch (message) {
    case LVM_INSERTITEMW:
        nResult = pItem != NULL ? InsertRow(*pItem) : -1;
        return true;
    case LVM_SETITEMTEXTW:
        nResult = pItem != NULL ? SetCellText(static_cast<int>(wParam), pItem->iSubItem, pItem->pszText) : FALSE;
        return true;
    case LVM_GETITEMTEXTW:
        nResult = pItem != NULL ? CopyCellText(static_cast<int>(wParam), pItem->iSubItem, pItem->pszText,
                                               pItem->cchTextMax)
                                : 0;
        return true;
    case LVM_SETITEMW:
        // Only a text is kept for a row; states go to the control.
        if (pItem == NULL || pItem->mask != LVIF_TEXT)
            return false;
        nResult = SetCellText(pItem->iItem, pItem->iSubItem, pItem->pszText);
        return true;
    case LVM_INSERTCOLUMNW:
    // Returning false lets the control still make the column change itself.
    case LVM_DELETECOLUMN:
        ForgetSort();
        return false;
    // Answered from the rows, so the count is right even while the control has yet to hear of it.
    case LVM_GETITEMCOUNT:
        nResult = static_cast<LRESULT>(m_rows.size());
        return true;
    case LVM_DELETEALLITEMS:
        m_rows.clear();
        // The control's own clearing takes its count to 0 too, so nothing is left to tell it.
        m_bCountChanged = false;
        nResult = CMFCListCtrl::WindowProc(message, wParam, lParam);
        return true;
    case LVM_DELETEITEM:
        // wParam is unsigned, so an index of -1 arrives as a huge number and is turned away here
        // as well.
        if (wParam >= m_rows.size()) {
            nResult = FALSE;
            return true;
        }
        // The control must know of all rows before it deletes one. With three rows inserted and
        // none told, it is set to 3 here; then both sides drop to 2 and agree without the flag
        // being raised.
        SyncItemCount();
        m_rows.erase(m_rows.begin() + static_cast<ptrdiff_t>(wParam));
        nResult = CMFCListCtrl::WindowProc(message, wParam, lParam);
        return true;
    default:
        return false;
    }
}

LRESULT CSortMFCListCtrl::InsertRow(const LVITEMW& item)
{
    if (item.iSubItem != 0 || item.iItem < 0)
        return -1;
    // An index past the end appends, and the index really used is returned for the calls that
    // write the other cells. The row goes where it is asked to, not to its sorted place; SortAgain
    // restores the order.
    const size_t nAt = std::min(static_cast<size_t>(item.iItem), m_rows.size());
    std::vector<CString> row(1);
    // LPSTR_TEXTCALLBACKW is a marker value, not the address of a text, and must not be read as
    // one.
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != NULL && item.pszText != LPSTR_TEXTCALLBACKW)
        row[0] = item.pszText;
    m_rows.insert(m_rows.begin() + static_cast<ptrdiff_t>(nAt), std::move(row));
    m_bCountChanged = true;
    return static_cast<LRESULT>(nAt);
}

BOOL CSortMFCListCtrl::SetCellText(int nItem, int nSubItem, LPCWSTR lpszText)
{
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_rows.size() || nSubItem < 0)
        return FALSE;
    std::vector<CString>& row = m_rows[static_cast<size_t>(nItem)];
    // Writing cell 3 of a row with one cell makes it four cells long, with cells 1 and 2 empty.
    if (static_cast<size_t>(nSubItem) >= row.size())
        row.resize(static_cast<size_t>(nSubItem) + 1);
    row[static_cast<size_t>(nSubItem)] = lpszText != NULL && lpszText != LPSTR_TEXTCALLBACKW ? lpszText : L"";
    // GetItemRect sends a message, which would make WindowProc pass on a waiting row count.
    // Skipping it then keeps a fill at one count update instead of one a row.
    if (!m_bCountChanged && GetSafeHwnd() != NULL) {
        CRect rect;
        if (GetItemRect(nItem, rect, LVIR_BOUNDS))
            InvalidateRect(rect);
    }
    return TRUE;
}

int CSortMFCListCtrl::CopyCellText(int nItem, int nSubItem, LPWSTR lpszBuffer, int nMax) const
{
    if (lpszBuffer == NULL || nMax <= 0)
        return 0;
    // Set before the range checks, so a cell that does not exist reads as an empty text and not as
    // old buffer contents.
    lpszBuffer[0] = L'\0';
    if (nItem < 0 || static_cast<size_t>(nItem) >= m_rows.size() || nSubItem < 0)
        return 0;
    const std::vector<CString>& row = m_rows[static_cast<size_t>(nItem)];
    if (static_cast<size_t>(nSubItem) >= row.size())
        return 0;
    // The limit includes the terminator: "12345" into a buffer of 4 gives "123" and a result of 3.
    lstrcpynW(lpszBuffer, row[static_cast<size_t>(nSubItem)], nMax);
    return lstrlenW(lpszBuffer);
}

void CSortMFCListCtrl::SyncItemCount()
{
    if (!m_bCountChanged || GetSafeHwnd() == NULL)
        return;
    // Lowered before the call, so a message the control sends itself meanwhile does not start a
    // second update. Without a window the flag stays raised for later.
    m_bCountChanged = false;
    CMFCListCtrl::WindowProc(LVM_SETITEMCOUNT, static_cast<WPARAM>(m_rows.size()), LVSICF_NOSCROLL);
}

void CSortMFCListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVDISPINFOW* pInfo = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
    // The text goes into the buffer the control supplies, cut to its size.
    if ((pInfo->item.mask & LVIF_TEXT) != 0)
        CopyCellText(pInfo->item.iItem, pInfo->item.iSubItem, pInfo->item.pszText, pInfo->item.cchTextMax);
    *pResult = 0;
}

void CSortMFCListCtrl::OnFindItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Typing in the list looks for the next row whose first cell starts with what was typed.
    const NMLVFINDITEMW* pFind = reinterpret_cast<const NMLVFINDITEMW*>(pNMHDR);
    *pResult = -1;
    if ((pFind->lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || pFind->lvfi.psz == NULL || m_rows.empty())
        return;
    const CString strWanted(pFind->lvfi.psz);
    const size_t nCount = m_rows.size();
    // The modulo turns a start just past the last row into row 0.
    const size_t nStart = pFind->iStart >= 0 ? static_cast<size_t>(pFind->iStart) % nCount : 0;
    for (size_t i = 0; i < nCount; i++) {
        const size_t nRow = (nStart + i) % nCount;
        const CString& strFirst = m_rows[nRow].empty() ? CString() : m_rows[nRow][0];
        const bool bPartial = (pFind->lvfi.flags & LVFI_PARTIAL) != 0;
        // A partial search compares only as many leading characters as were typed; both forms
        // ignore case.
        if (bPartial ? strFirst.Left(strWanted.GetLength()).CompareNoCase(strWanted) == 0
                     : strFirst.CompareNoCase(strWanted) == 0) {
            *pResult = static_cast<LRESULT>(nRow);
            return;
        }
        // Without LVFI_WRAP the search ends at the last row: of five rows, a start at 3 tries rows
        // 3 and 4.
        if ((pFind->lvfi.flags & LVFI_WRAP) == 0 && nStart + i + 1 >= nCount)
            return;
    }
}
