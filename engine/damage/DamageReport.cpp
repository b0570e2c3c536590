/*
 * Keeps count of the damage met while reading a database file and turns it into log lines. A
 * damage reason is the index into both m_Counts and the kReasons table, which gives its kind and
 * wording. The Add methods raise the counts and, up to a limit, also keep the names or page
 * numbers behind them, so the counts go on where the lists stop. Small predicates on the reason
 * decide which counts mean lost data, which are shown and how they are worded; GetTotal, IsEmpty
 * and FormatLogLines rest on them.
 */
#include "DamageReport.h"

namespace {

// One row per reason, found by using the reason as index, so a reason inserted into the enum needs
// its row at the same place here. A row left out still compiles: the rows after it move up by one
// and the last reason ends with a null text.
struct ReasonInfo
{
    EDamageKind eKind;
    LPCTSTR pszText;
};

// In the order of EDamageReason.
const ReasonInfo kReasons[kDamageReasonCount] = {
    {kDamageKindPage, _T("not wholly inside the file, or unreadable")},
    {kDamageKindPage, _T("its header names another page")},
    {kDamageKindPage, _T("its slot count is damaged")},
    {kDamageKindPage, _T("marked free by the file's allocation pages")},
    {kDamageKindPage, _T("an allocation page contradicts the file; its pages are kept where other allocation pages ")
                      _T("show them in use")},
    {kDamageKindPage, _T("an older copy of a page the file holds elsewhere")},
    {kDamageKindPage, _T("its allocation pages are damaged and nothing else shows it in use")},
    {kDamageKindPage, _T("a page of the system catalog could not be read")},
    {kDamageKindPage, _T("a page of the system catalog was read from an older copy of it")},
    {kDamageKindPage, _T("the boot page is damaged; the SQL Server version was found from the system catalog")},
    {kDamageKindPage, _T("the table's allocation pages place it in the table, but its contents are damaged")},
    {kDamageKindPage, _T("its header names a page outside the file; it was read where its allocation places it")},
    {kDamageKindPage, _T("the object catalog is damaged and does not describe itself: the objects it still lists were ")
                      _T("read, and tables found only by their data pages are named by the object ids those pages ")
                      _T("carry")},
    {kDamageKindPage, _T("its checksum does not match its bytes, which changed after the server wrote them; the ")
                      _T("records that pass every check were read")},
    {kDamageKindPage, _T("its sectors were not written together (a torn write); the records that pass every check ")
                      _T("were read")},
    {kDamageKindPage, _T("two of its slot entries name one record: the record was read once, and the record the ")
                      _T("other entry named is lost")},
    {kDamageKindPage, _T("its count of deleted (ghost) records is not the number of records marked so; the records ")
                      _T("that pass every check were read")},
    {kDamageKindPage, _T("its records run past the end of its record area; the records that pass every check were ")
                      _T("read")},
    {kDamageKindPage, _T("its count of free bytes disagrees with the lengths of its records, one of which may be ")
                      _T("damaged; the records that pass every check were read")},
    {kDamageKindRecord, _T("its slot entry points outside the page's record area")},
    {kDamageKindRecord, _T("its header is damaged")},
    {kDamageKindRecord, _T("it overlaps another record of its page")},
    {kDamageKindRecord, _T("its type is one its page or its table cannot hold (an index record or a large-value ")
                        _T("fragment among rows, a forwarded row without its pointer back, or forwarding in a ")
                        _T("clustered index)")},
    {kDamageKindRecord, _T("it is a forwarding stub that leads to no row forwarded from it")},
    {kDamageKindValue, _T("its bounds in the record are damaged")},
    {kDamageKindValue, _T("its chain of large-value records loops")},
    {kDamageKindValue, _T("its tree of large-value records is too deep")},
    {kDamageKindValue, _T("it is larger than a value can be")},
    {kDamageKindValue, _T("its pointer leads to no large-value record")},
    {kDamageKindValue, _T("some of its pieces could not be read; the rest is kept")},
    {kDamageKindValue, _T("it could not be written to a temporary file")},
    {kDamageKindTable, _T("pages of this table could not be found: the catalog that places tables in their pages is ")
                       _T("damaged")},
    {kDamageKindTable, _T("no page of this table is left: its pages are damaged")},
    {kDamageKindTable, _T("the columns of this table could not be found: the column catalog is damaged")},
    {kDamageKindTable, _T("some columns of this table could not be found: the column catalog is damaged; the ")
                       _T("values of columns it does not name are kept as column_<id>")},
    {kDamageKindTable, _T("the catalog that places tables in their pages does not place this table: its pages were ")
                       _T("found by the shape of its columns and records, and its rows may belong to another table")},
    {kDamageKindTable, _T("the object catalog does not list this table: it was found by its columns and allocation, ")
                       _T("and is named by its object id")},
    {kDamageKindTable, _T("no catalog describes the columns of this table: each record is kept as its fixed-length ")
                       _T("part (fixed_part) and its variable-length columns (variable_<n>), in bytes")},
    {kDamageKindTable, _T("the places of some columns of this table in its records could not be found: the ")
                       _T("rowset catalog is damaged; they were found from the columns' declared order and types, ")
                       _T("checked against the table's records")},
    {kDamageKindTable, _T("no catalog ties these records to a table: the catalog that places tables in their pages is ")
                       _T("damaged and no single table left without its pages has their shape; they are kept in ")
                       _T("bytes under the allocation unit id their pages carry")},
    {kDamageKindTable, _T("the columns of this table could not be found: the column catalog is damaged; the catalog ")
                       _T("counts no row in the table, so none is lost")},
};

// Stale copies of pages are counted but lose nothing: every real file holds some. An allocation page not believed, a
// catalog page read from an older copy and a damaged boot page cost no page themselves, but they are damage and are
// listed.
bool IsStaleCopy(int nReason)
{
    return nReason == kDamagePageLeftOutAsFree || nReason == kDamagePageOlderCopy;
}

// A page damaged but read: the records on it that pass every check were kept; the records it lost are counted apart.
bool IsPageDamagedButRead(int nReason)
{
    return nReason == kDamagePageChecksum || nReason == kDamagePageTornWrite || nReason == kDamagePageSharedRecord ||
           nReason == kDamagePageGhostCount || nReason == kDamagePageFreeData || nReason == kDamagePageFreeCount;
}

// A table whose columns were found in part, placed by their declared order, or read as bytes gives its rows: none of
// them is lost with it, though its values may be shown in part or in bytes.
bool IsTableReadInPart(int nReason)
{
    return nReason == kDamageTableColumnsPartial || nReason == kDamageTableColumnsPlaced ||
           nReason == kDamageTableReadAsBytes;
}

// Works by exclusion: a reason not named here or in the predicates it calls counts as lost data. A
// new reason that costs nothing must therefore be added, or GetTotal will report a loss for it.
bool LosesData(int nReason)
{
    return !IsStaleCopy(nReason) && nReason != kDamagePfsNotBelieved && nReason != kDamageCatalogPageReplaced &&
           nReason != kDamageBootPage && nReason != kDamageObjectCatalog && nReason != kDamageTablePlacedByShape &&
           nReason != kDamageTableNotListed && nReason != kDamageTableUnitUnplaced &&
           nReason != kDamageTableEmptyColumnsNotFound &&
           !IsTableReadInPart(nReason) && !IsPageDamagedButRead(nReason) &&
           nReason != kDamagePageIdOutsideFile;
}

// Wider than LosesData: a damaged boot page loses nothing by itself but is still listed, and so
// keeps IsEmpty from returning true.
bool IsListed(int nReason)
{
    return !IsStaleCopy(nReason);
}

// What became of a table named for the reason: read in part, as bytes, placed by its records or recovered under
// its object id; null for a table not read.
LPCTSTR TableOutcome(int nReason, bool bPlural)
{
    // Null also comes back for page, record and value reasons. FormatLogLines relies on that to
    // choose its wording, so a reason added here changes its count line as well as the line of
    // each named table.
    switch (nReason) {
    case kDamageTableColumnsPartial:
    case kDamageTableColumnsPlaced:
        return _T("read in part");
    case kDamageTableReadAsBytes:
        return _T("read as bytes");
    case kDamageTablePlacedByShape:
        return bPlural ? _T("placed by their records") : _T("placed by its records");
    case kDamageTableNotListed:
    case kDamageTableUnitUnplaced:
        return _T("recovered");
    case kDamageTableEmptyColumnsNotFound:
        return bPlural ? _T("left without their columns") : _T("left without its columns");
    default:
        return nullptr;
    }
}

// Pages damaged but read are tested first, because by their kind alone they would be called
// skipped.
LPCTSTR KindWord(int nReason, UINT nCount)
{
    if (IsPageDamagedButRead(nReason))
        return nCount == 1 ? _T("page damaged") : _T("pages damaged");
    switch (kReasons[nReason].eKind) {
    case kDamageKindPage:
        return nCount == 1 ? _T("page skipped") : _T("pages skipped");
    case kDamageKindRecord:
        return nCount == 1 ? _T("record skipped") : _T("records skipped");
    case kDamageKindTable:
        return nCount == 1 ? _T("table not read") : _T("tables not read");
    default:
        return nCount == 1 ? _T("value lost") : _T("values lost");
    }
}

}  // namespace

CDamageReport::CDamageReport()
{
    Clear();
}

// Also puts a new report into its starting state. The name and reason arrays are emptied together,
// as an entry in one belongs to the entry at the same index in the other. Without m_bRowCount,
// IsEmpty ignores the row numbers.
void CDamageReport::Clear()
{
    for (UINT& nCount : m_Counts)
        nCount = 0;
    m_bRowCount = false;
    m_nRowsRead = 0;
    m_nRowsCounted = 0;
    m_Pages.clear();
    m_ValueColumns.RemoveAll();
    m_ValueReasons.RemoveAll();
    m_TableNames.RemoveAll();
    m_TableReasons.RemoveAll();
}

// A reason outside the enum is ignored, which keeps the index inside m_Counts.
void CDamageReport::Add(EDamageReason eReason, UINT nCount)
{
    if (eReason >= 0 && eReason < kDamageReasonCount)
        m_Counts[eReason] += nCount;
}

// The count is raised first and without a limit, while the list stops at kMaxListedValues. If the
// limit were 3, five lost values would count as 5 and name the first three columns. AddTable
// follows the same rule.
void CDamageReport::AddValue(EDamageReason eReason, const CString& strColumn)
{
    Add(eReason);
    if (m_ValueColumns.GetSize() < kMaxListedValues) {
        m_ValueColumns.Add(strColumn);
        m_ValueReasons.Add((DWORD)eReason);
    }
}

void CDamageReport::AddTable(EDamageReason eReason, const CString& strTable)
{
    Add(eReason);
    if (m_TableNames.GetSize() < kMaxListedValues) {
        m_TableNames.Add(strTable);
        m_TableReasons.Add((DWORD)eReason);
    }
}

// The count rises on each call, even for a page already listed. Page 120 reported twice for one
// reason with nCount 1 adds 2 to the count but is listed once, with the strHeld of the first call.
// The same page under another reason gets its own entry. The limit holds for the pages of all
// reasons together, so a reason that comes late may have a count and no listed page.
void CDamageReport::AddPage(EDamageReason eReason, UINT nPage, UINT nCount, const CString& strHeld)
{
    Add(eReason, nCount);
    if (eReason < 0 || eReason >= kDamageReasonCount || m_Pages.size() >= (size_t)kMaxListedValues)
        return;
    for (const ST_ListedPage& page : m_Pages) {
        if (page.eReason == eReason && page.nPage == nPage)
            return;
    }
    m_Pages.push_back({eReason, nPage, strHeld});
}

// Replaces the numbers of an earlier call instead of adding to them, and from here on makes a
// difference between the two count as damage in IsEmpty.
void CDamageReport::SetRowCount(ULONGLONG nRowsRead, ULONGLONG nRowsCounted)
{
    m_bRowCount = true;
    m_nRowsRead = nRowsRead;
    m_nRowsCounted = nRowsCounted;
}

std::vector<UINT> CDamageReport::ListedPages(EDamageReason eReason) const
{
    std::vector<UINT> pages;
    for (const ST_ListedPage& page : m_Pages) {
        if (page.eReason == eReason)
            pages.push_back(page.nPage);
    }
    return pages;
}

// The text starts with a space so that it can follow the kind word directly, and is empty when no
// page is listed. Page 7 without a holder and page 12 held by Orders give " (pages 7, 12 of
// Orders)"; the counter supplies the comma from the second page on and picks the singular or
// plural.
CString CDamageReport::PageListText(EDamageReason eReason) const
{
    CString strText;
    UINT nListed = 0;
    for (const ST_ListedPage& page : m_Pages) {
        if (page.eReason != eReason)
            continue;
        CString strPage;
        strPage.Format(nListed++ == 0 ? _T("%u") : _T(", %u"), page.nPage);
        if (!page.strHeld.IsEmpty())
            strPage += _T(" of ") + page.strHeld;
        strText += strPage;
    }
    if (nListed == 0)
        return CString();
    return (nListed == 1 ? _T(" (page ") : _T(" (pages ")) + strText + _T(")");
}

UINT CDamageReport::GetCount(EDamageReason eReason) const
{
    return (eReason >= 0 && eReason < kDamageReasonCount) ? m_Counts[eReason] : 0;
}

// Joins the listed names in the order they were added. Names past the list limit are missing here,
// though GetCount includes them.
CString CDamageReport::JoinedTableNames(EDamageReason eReason) const
{
    CString strNames;
    for (INT_PTR i = 0; i < m_TableNames.GetSize(); i++) {
        if (m_TableReasons[i] != (DWORD)eReason)
            continue;
        if (!strNames.IsEmpty())
            strNames += _T(", ");
        strNames += m_TableNames[i];
    }
    return strNames;
}

// Leaves out reasons that lose nothing, so the result can be lower than the sum of the counts in
// the log. Two pages that could not be read and three with a wrong checksum give 2 for the page
// kind.
UINT CDamageReport::GetTotal(EDamageKind eKind) const
{
    UINT nTotal = 0;
    for (int i = 0; i < kDamageReasonCount; i++) {
        if (kReasons[i].eKind == eKind && LosesData(i))
            nTotal += m_Counts[i];
    }
    return nTotal;
}

// Reading more rows than the catalog counts is damage just as reading fewer is. A report that
// holds nothing but stale page copies is empty.
bool CDamageReport::IsEmpty() const
{
    if (m_bRowCount && m_nRowsRead != m_nRowsCounted)
        return false;
    for (int i = 0; i < kDamageReasonCount; i++) {
        if (IsListed(i) && m_Counts[i] != 0)
            return false;
    }
    return true;
}

// A reason outside the enum falls back to the value kind, and ReasonText gives an empty string for
// it, so neither reads past the table.
EDamageKind CDamageReport::KindOf(EDamageReason eReason)
{
    return (eReason >= 0 && eReason < kDamageReasonCount) ? kReasons[eReason].eKind : kDamageKindValue;
}

LPCTSTR CDamageReport::ReasonText(EDamageReason eReason)
{
    return (eReason >= 0 && eReason < kDamageReasonCount) ? kReasons[eReason].pszText : _T("");
}

// Appends to lines without emptying it, so several reports can go into one array. The order is
// fixed: one line per counted reason in enum order, then the row balance, then the listed values,
// then the listed tables. A listed value or table therefore shows up twice, once in the count of
// its reason and once by name.
void CDamageReport::FormatLogLines(const CString& strWhere, CStringArray& lines) const
{
    for (int i = 0; i < kDamageReasonCount; i++) {
        if (m_Counts[i] == 0 || !IsListed(i))
            continue;
        CString strLine;
        // The special cases come before the general form, whose kind word would call these pages
        // skipped or these tables not read. Only the general form adds the page list: 2 checksum
        // failures on pages 7 and 12 of the place Orders give "Orders:  2 pages damaged (pages 7,
        // 12): its checksum does not match ...".
        if (i == kDamagePfsNotBelieved)
            strLine.Format(_T("%s:  %u allocation page(s) not believed: %s"), (LPCTSTR)strWhere, m_Counts[i],
                           kReasons[i].pszText);
        else if (i == kDamageCatalogPageReplaced)
            strLine.Format(_T("%s:  %u catalog page(s) replaced: %s"), (LPCTSTR)strWhere, m_Counts[i],
                           kReasons[i].pszText);
        else if (i == kDamagePageIdOutsideFile)
            strLine.Format(_T("%s:  %u page(s) with a damaged page id: %s"), (LPCTSTR)strWhere, m_Counts[i],
                           kReasons[i].pszText);
        else if (TableOutcome(i, true) != nullptr)
            strLine.Format(_T("%s:  %u table(s) %s: %s"), (LPCTSTR)strWhere, m_Counts[i], TableOutcome(i, true),
                           kReasons[i].pszText);
        else if (i == kDamageBootPage || i == kDamageObjectCatalog)
            strLine.Format(_T("%s:  %s"), (LPCTSTR)strWhere, kReasons[i].pszText);
        else
            strLine.Format(_T("%s:  %u %s%s: %s"), (LPCTSTR)strWhere, m_Counts[i], KindWord(i, m_Counts[i]),
                           (LPCTSTR)PageListText((EDamageReason)i), kReasons[i].pszText);
        lines.Add(strLine);
    }
    // At most one of the two row lines is written, and lost rows go first. With 5 rows lost, 95
    // read and 100 counted it says "5 row(s) lost: 95 of the 100 rows".
    if (GetRowsLost() != 0) {
        CString strLine;
        strLine.Format(_T("%s:  %I64u row(s) lost: %I64u of the %I64u rows the catalog counts in the table were read"),
                       (LPCTSTR)strWhere, GetRowsLost(), m_nRowsRead, m_nRowsCounted);
        lines.Add(strLine);
    } else if (GetRowsBeyondCount() != 0) {
        CString strLine;
        strLine.Format(_T("%s:  %I64u row(s) read beyond the %I64u the catalog counts in the table (%I64u read): the ")
                       _T("count or some records are damaged"),
                       (LPCTSTR)strWhere, GetRowsBeyondCount(), m_nRowsCounted, m_nRowsRead);
        lines.Add(strLine);
    }
    // Covers the listed values only; when more were lost, the count line above still gives their
    // full number.
    for (INT_PTR i = 0; i < m_ValueColumns.GetSize(); i++) {
        CString strLine;
        strLine.Format(_T("%s:  value lost in column %s: %s"), (LPCTSTR)strWhere, (LPCTSTR)m_ValueColumns[i],
                       kReasons[m_ValueReasons[i]].pszText);
        lines.Add(strLine);
    }
    for (INT_PTR i = 0; i < m_TableNames.GetSize(); i++) {
        CString strLine;
        // The singular wording is used because the line names one table. A reason without an
        // outcome of its own means the table was not read.
        LPCTSTR pszOutcome = TableOutcome((int)m_TableReasons[i], false);
        strLine.Format(_T("%s:  table %s %s: %s"), (LPCTSTR)strWhere, (LPCTSTR)m_TableNames[i],
                       pszOutcome != nullptr ? pszOutcome : _T("not read"), kReasons[m_TableReasons[i]].pszText);
        lines.Add(strLine);
    }
}
