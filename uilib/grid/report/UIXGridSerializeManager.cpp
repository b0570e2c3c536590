// The grid's range serializer.
#include "UIXGridSerializeManager.h"

#include "UIXGridColumnsInfo.h"
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"

#include <algorithm>
#include <climits>

namespace {

const UINT kArchiveBuffer = 4096;
const UINT kFileGrowth = 1024;
// A block's buffer is reserved up to this size at once; larger ones grow as their bytes arrive.
const DWORD kReserveLimit = 1 << 20;
// SetCurSel's flag words of the serializer: a new selection at the item, a further range at the item, the
// last range extended to the item.
const DWORD kSelStart = UIX_GRID_SEL_REPLACE | UIX_GRID_SEL_MOUSE;
const DWORD kSelAdd = UIX_GRID_SEL_ADD | UIX_GRID_SEL_MOUSE;
const DWORD kSelExtend = UIX_GRID_SEL_EXTEND | UIX_GRID_SEL_CONTINUE;

// Tells a paste from a drag: the paste calls hand in (-1, -1) as their source, and DoPasteRows
// does the same when it wants the target itself as the origin.
BOOL IsNullSource(const CUIXGridCellId& id)
{
    return id.IsEmpty();
}

// A memory file whose buffer doubles as it grows: a block of many rows is copied a few times while it is
// written, not once per grow step.
class CReservingFile
{
public:
    virtual ~CReservingFile() = default;
    // Room for nBytes in all.
    virtual void Reserve(SIZE_T nBytes) = 0;
};

class CBlockFile : public CMemFile, public CReservingFile
{
public:
    CBlockFile() : CMemFile(kFileGrowth) {}
    // Enlarges the buffer alone; the file's length and position stay as they are, so sizes
    // computed from them later are not affected.
    void Reserve(SIZE_T nBytes) override { GrowFile(nBytes); }

protected:
    void GrowFile(SIZE_T dwNewLen) override
    {
        // The base class rounds up to the grow step, so a first write of 100 bytes makes a buffer
        // of 1024. A write that then needs 1025 asks for 2048, the next growth for at least 4096.
        if (dwNewLen > m_nBufferSize)
            CMemFile::GrowFile(std::max<SIZE_T>(dwNewLen, m_nBufferSize * 2));
    }
};

// The same over a global block: the stream the clipboard takes, written in place.
class CBlockSharedFile : public CSharedFile, public CReservingFile
{
public:
    CBlockSharedFile() : CSharedFile(GMEM_MOVEABLE, kFileGrowth) {}
    void Reserve(SIZE_T nBytes) override { GrowFile(nBytes); }

protected:
    void GrowFile(SIZE_T dwNewLen) override
    {
        if (dwNewLen > m_nBufferSize)
            CSharedFile::GrowFile(std::max<SIZE_T>(dwNewLen, m_nBufferSize * 2));
    }
};

// The most objects a block's map is made for at once; more grow it as they come.
const LONGLONG kMaxReservedObjects = 4 << 20;
// The rows written before a block's room for the rest is estimated from them.
const int kSampleRows = 64;

// After the first rows of a range, room in the block for the rest at their size per row and an eighth more: the
// block is then copied once at most, not at every doubling. A reservation that fails leaves the growth as it was.
void ReserveForRows(CArchive& ar, ULONGLONG nBlockStart, int nRowsDone, int nRowsLeft)
{
    // A cast across to the second base class: an archive over some other kind of file gives null
    // here, and its block simply grows as it is written.
    CReservingFile* pFile = dynamic_cast<CReservingFile*>(ar.GetFile());
    if (pFile == NULL || nRowsDone <= 0 || nRowsLeft <= 0)
        return;
    // The archive still holds up to kArchiveBuffer bytes of its own. Without the flush the file's
    // length would miss them and the size per row would come out too low.
    ar.Flush();
    const ULONGLONG nLength = ar.GetFile()->GetLength();
    // The file may hold the stream's header and earlier blocks before this one, so the bytes per
    // row are counted from the block's start. The min keeps the unsigned subtraction from
    // wrapping.
    const ULONGLONG nBytes = nLength - std::min(nLength, nBlockStart);
    const ULONGLONG nPerRow = nBytes / nRowsDone + 1;
    // With a length of 6500, a block start of 100, 64 rows done and 1000 left: 6400 / 64 + 1 = 101
    // bytes per row, and 6500 + 101000 + 12625 = 120125 bytes wanted.
    const ULONGLONG nWanted = nLength + nPerRow * nRowsLeft + nPerRow * nRowsLeft / 8;
    if (nWanted > (ULONGLONG)INT_MAX)
        return;
    try {
        pFile->Reserve((SIZE_T)nWanted);
    } catch (CMemoryException* e) {
        e->Delete();
    }
}

} // namespace

// The rows of consecutive ids in turn: each is taken from the place after the previous one in the grid's row
// list while the ids follow the list, and looked up by its id otherwise.
class CUIXGridSerializeManager::RowWalk
{
public:
    // A negative first row leaves the position null, so the walk then looks each row up by its id.
    RowWalk(const CUIXGridCtrl* pGrid, int nFirstRow)
        : m_pGrid(pGrid), m_list(pGrid->GetDisplayedList()), m_pos(nFirstRow >= 0 ? m_list.FindIndex(nFirstRow) : NULL)
    {
    }
    // Rows must be asked for one after the other from the first row on, since each call moves the
    // place one step. If the list holds ids 5, 6, 9 and the walk starts at 5, rows 5 and 6 come
    // from the list; the request for 7 meets 9, and from there on GetRow does the work.
    CUIXGridRow* Row(int nRow)
    {
        CUIXGridRow* pRow = m_pos != NULL ? m_list.GetNext(m_pos) : NULL;
        if (pRow != NULL && pRow->GetRowId() == nRow)
            return pRow;
        // The place is given up for good: once the list and the ids part, the walk does not try to
        // line them up again.
        m_pos = NULL;
        return m_pGrid->GetRow(nRow);
    }

private:
    const CUIXGridCtrl* m_pGrid;
    const CList<CUIXGridRow*, CUIXGridRow*>& m_list;
    // Has to stay declared after m_list: members are initialized in the order of declaration, and
    // this one's initializer reads the list.
    POSITION m_pos;
};

// Shared by all serializers; 0 means not registered yet. The first constructor to run fills in
// both ids, and the system gives the same id for the same name to other programs of the session,
// so the data can pass between them.
CLIPFORMAT CUIXGridSerializeManager::clipboardFormatRows = 0;
CLIPFORMAT CUIXGridSerializeManager::clipboardFormatCells = 0;

CUIXGridSerializeManager::CUIXGridSerializeManager(CUIXGridCtrl* pOwnerGrid)
    : FormatType(formatCells), Origin(0, 0), Ranges(10), Operation(operationPaste), TestOnly(FALSE),
      OwnerGrid(pOwnerGrid), WholeRows(FALSE), WholeColumns(FALSE), LastColumn(0), LastRow(0), NewRows(10)
{
    if (clipboardFormatRows == 0) {
        clipboardFormatRows = (CLIPFORMAT)::RegisterClipboardFormat(formatNameRows);
        clipboardFormatCells = (CLIPFORMAT)::RegisterClipboardFormat(formatNameCells);
    }
}

CUIXGridSerializeManager::~CUIXGridSerializeManager()
{
    CleanUp();
}

// The rows bit is tested first, so flags with both bits choose rows. With neither bit the type
// stays as it was. The choice must come before collecting or reading, because it decides how a
// block is written and which streams ReadFromArchive accepts.
BOOL CUIXGridSerializeManager::SetClipboardFormatType(int nFlags)
{
    if (nFlags & formatRows)
        FormatType = formatRows;
    else if (nFlags & formatCells)
        FormatType = formatCells;
    else
        return FALSE;
    return TRUE;
}

CLIPFORMAT CUIXGridSerializeManager::GetClipboardFormat() const
{
    return FormatType == formatRows ? clipboardFormatRows : clipboardFormatCells;
}

CString CUIXGridSerializeManager::GetClipboardFormatName() const
{
    return FormatType == formatRows ? formatNameRows : formatNameCells;
}

// Returns to the state without data before a selection is collected or a stream is read, so blocks
// of two sources do not mix. FormatType, Operation and TestOnly are left alone: the chosen format
// outlives the data.
void CUIXGridSerializeManager::CleanUp()
{
    while (!Ranges.IsEmpty())
        delete Ranges.RemoveHead();
    Origin = CUIXGridCellId(0, 0);
    WholeRows = FALSE;
    WholeColumns = FALSE;
    LastColumn = 0;
    LastRow = 0;
    CleanUpNewRows();
}

// Frees the rows that were read but not handed to the grid. InsertNewRows takes a row off the list
// once the grid has accepted it, so a row the grid owns is not deleted here.
void CUIXGridSerializeManager::CleanUpNewRows()
{
    MarkedRanges.RemoveAll();
    while (!NewRows.IsEmpty())
        delete NewRows.RemoveHead();
}

// The range is relative to Origin and its columns are display positions, not column indexes;
// ToGridRange turns it into a range of the grid.
BOOL CUIXGridSerializeManager::GetRange(int nIndex, CUIXGridRange& range) const
{
    POSITION pos = nIndex >= 0 ? Ranges.FindIndex(nIndex) : NULL;
    if (pos == NULL)
        return FALSE;
    range = Ranges.GetAt(pos)->Range;
    return TRUE;
}

// Hands out the manager's own pointer, not a copy; CleanUp deletes the range it belongs to.
const BYTE* CUIXGridSerializeManager::GetRangeData(int nIndex, DWORD& dwSize) const
{
    POSITION pos = nIndex >= 0 ? Ranges.FindIndex(nIndex) : NULL;
    dwSize = pos != NULL ? Ranges.GetAt(pos)->Size : 0;
    return pos != NULL ? Ranges.GetAt(pos)->Data : NULL;
}

// Shifts a relative range by the position, checks it against the grid's bounds and turns its
// column positions into column indexes. Rows 0 to 4 and columns 0 to 2 at row 10, column 3 become
// rows 10 to 14 and positions 3 to 5; with LastRow 13 that fails. In a grid with reordered columns
// the left index may be greater than the right one.
BOOL CUIXGridSerializeManager::ToGridRange(const CUIXGridRange& range, const CUIXGridCellId& position,
                                           CUIXGridRange& rangeGrid) const
{
    CUIXGridRange moved(range.m_nLeft + position.m_nColumn, range.m_nTop + position.m_nRow,
                        range.m_nRight + position.m_nColumn, range.m_nBottom + position.m_nRow);
    // LastRow and LastColumn are the bounds as they were when the selection was collected or the
    // stream was read, not those of this moment.
    if (moved.m_nBottom > LastRow || moved.m_nRight > LastColumn || moved.m_nTop < 0 || moved.m_nLeft < 0)
        return FALSE;
    const CUIXGridColumnsInfo& columns = OwnerGrid->GetColumnsInfo();
    rangeGrid = CUIXGridRange(columns.OrderToIndex(moved.m_nLeft), moved.m_nTop, columns.OrderToIndex(moved.m_nRight),
                              moved.m_nBottom);
    return rangeGrid.m_nLeft >= 0 && rangeGrid.m_nRight >= 0;
}

// With no ranges this gives a default range, which is why the callers test Ranges for emptiness
// first.
CUIXGridRange CUIXGridSerializeManager::GetRelativeUnion() const
{
    CUIXGridRange rangeUnion;
    for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;)
        CUIXGridCtrl::UnionRange(rangeUnion, Ranges.GetNext(pos)->Range);
    return rangeUnion;
}

BOOL CUIXGridSerializeManager::GetUnionRange(CUIXGridRange& range, const CUIXGridCellId& position)
{
    if (Ranges.IsEmpty() || OwnerGrid == NULL)
        return FALSE;
    const CUIXGridRange rangeUnion = GetRelativeUnion();
    // A -1 in either part drops the whole shift: (5, -1) counts as (0, 0), not as row 5.
    CUIXGridCellId moveBy = position.m_nRow != -1 && position.m_nColumn != -1 ? position : CUIXGridCellId(0, 0);
    return ToGridRange(rangeUnion, moveBy, range);
}

void CUIXGridSerializeManager::InvalidateUnionRange(const CUIXGridCellId& position)
{
    CUIXGridRange range;
    if (OwnerGrid->GetSafeHwnd() == NULL || !GetUnionRange(range, position))
        return;
    CRect rect = OwnerGrid->GetRangeRect(range);
    // An empty rectangle is left out before the margin is added, as inflating it would make it a
    // real area and repaint a stray spot.
    if (!rect.IsRectEmpty()) {
        rect.InflateRect(2, 1, 2, 2);
        OwnerGrid->InvalidateRect(rect, TRUE);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Source side: the selection into blocks

BOOL CUIXGridSerializeManager::CollectSelection(CList<CUIXGridRange, const CUIXGridRange&>& lstRanges)
{
    // Has to come before the bounds and the origin are set, because it resets them too.
    CleanUp();
    if (OwnerGrid == NULL)
        return FALSE;
    CUIXGridColumnsInfo& columns = OwnerGrid->GetColumnsInfo();
    LastColumn = columns.GetColumnCount(TRUE) - 1;
    LastRow = OwnerGrid->GetListRowCount(FALSE) - 1;
    // For rows the selection is normalized before the loop below reads it, so the loop sees the
    // normalized ranges.
    if (FormatType == formatRows && !OwnerGrid->NormalizeRowSelection())
        return FALSE;

    // The selected ranges in positions; a range over a hidden or unknown column is left out.
    for (int i = 0; i < OwnerGrid->GetSelectionCount(); i++) {
        CUIXGridRange range;
        if (!OwnerGrid->GetSelection(i, range) || OwnerGrid->GetSafeHwnd() == NULL)
            continue;
        const int nColumns = columns.GetColumnCount();
        // A left column of -1 is let through and becomes position 0 below; the right column must
        // be a real one.
        if (range.m_nLeft >= nColumns || range.m_nRight >= nColumns || range.m_nLeft < -1 || range.m_nRight < 0)
            continue;
        int nLeft = range.m_nLeft < 0 ? 0 : columns.IndexToOrder(range.m_nLeft);
        int nRight = columns.IndexToOrder(range.m_nRight);
        if (nLeft < 0 || nRight < 0)
            continue;
        CUIXGridRange rangePos(nLeft, std::max(range.m_nTop, 0), nRight, range.m_nBottom);
        // Index order need not be position order: columns 1 and 3 may stand at positions 4 and 2,
        // which would leave the range with its ends reversed.
        rangePos.Normalize();
        lstRanges.AddTail(rangePos);
    }
    Origin = CUIXGridCellId(0, 0);
    if (!lstRanges.IsEmpty()) {
        // Starting from INT_MAX lets the first range set both parts. The origin takes the smallest
        // row and the smallest column separately, so it may lie outside all ranges: ranges
        // starting at (5, 3) and (8, 1) give the origin (5, 1) and the relative starts (0, 2) and
        // (3, 0). No relative coordinate is negative, which WriteToArchive insists on.
        Origin = CUIXGridCellId(INT_MAX, INT_MAX);
        for (POSITION pos = lstRanges.GetHeadPosition(); pos != NULL;) {
            const CUIXGridRange& range = lstRanges.GetNext(pos);
            Origin.m_nRow = std::min(Origin.m_nRow, range.m_nTop);
            Origin.m_nColumn = std::min(Origin.m_nColumn, range.m_nLeft);
        }
    }
    // An empty selection is no failure here; the list just stays empty, and a caller that needs
    // ranges has to test it.
    return TRUE;
}

CUIXGridRange CUIXGridSerializeManager::ToRelative(const CUIXGridRange& range) const
{
    return CUIXGridRange(range.m_nLeft - Origin.m_nColumn, range.m_nTop - Origin.m_nRow,
                         range.m_nRight - Origin.m_nColumn, range.m_nBottom - Origin.m_nRow);
}

// Makes one block for each selected range and keeps them in Ranges for SerializeTo or for a paste.
// An empty selection gives TRUE with no ranges. After a failure the blocks made so far stay until
// the next CleanUp.
BOOL CUIXGridSerializeManager::PrepareDataFromSelection()
{
    CList<CUIXGridRange, const CUIXGridRange&> lstRanges;
    if (!CollectSelection(lstRanges))
        return FALSE;
    for (POSITION pos = lstRanges.GetHeadPosition(); pos != NULL;) {
        const CUIXGridRange& range = lstRanges.GetNext(pos);
        if (!PrepareRange(range, ToRelative(range)))
            return FALSE;
    }
    return TRUE;
}

// Writes in one pass the stream that PrepareDataFromSelection and SerializeTo would make together,
// without keeping blocks in Ranges. On success the caller owns the memory handle; on failure the
// file frees its memory as it goes out of scope.
HGLOBAL CUIXGridSerializeManager::WriteSelectionToGlobal()
{
    CList<CUIXGridRange, const CUIXGridRange&> lstRanges;
    if (!CollectSelection(lstRanges) || lstRanges.IsEmpty())
        return NULL;
    try {
        CBlockSharedFile file;
        // The stream's numbers as an archive stores them: 32-bit little-endian.
        auto put = [&file](LONG n) { file.Write(&n, sizeof(n)); };
        // The order of these four numbers, and of the five before each block, is the one
        // ReadFromArchive reads; a change here must be made there and in WriteToArchive too.
        put(FormatType);
        put(Origin.m_nRow);
        put(Origin.m_nColumn);
        put((LONG)lstRanges.GetCount());
        for (POSITION pos = lstRanges.GetHeadPosition(); pos != NULL;) {
            const CUIXGridRange& range = lstRanges.GetNext(pos);
            const CUIXGridRange rangeRelative = ToRelative(range);
            put(rangeRelative.m_nTop);
            put(rangeRelative.m_nLeft);
            put(rangeRelative.m_nBottom - rangeRelative.m_nTop + 1);
            put(rangeRelative.m_nRight - rangeRelative.m_nLeft + 1);
            // The block's size goes before it: written once the block is.
            const ULONGLONG nSizeAt = file.GetPosition();
            put(0);
            // Set after the size field, so that neither the header nor earlier blocks count in the
            // estimate ReserveForRows makes.
            BlockStart = file.GetPosition();
            if (!WriteBlock(file, range))
                return NULL;
            // WriteBlock has closed its archive by now, so the position includes the last buffered
            // bytes.
            const ULONGLONG nEnd = file.GetPosition();
            const DWORD dwSize = (DWORD)(nEnd - BlockStart);
            // A block without bytes is refused here because the reader refuses a size of 0.
            if (dwSize == 0)
                return NULL;
            file.Seek((LONGLONG)nSizeAt, CFile::begin);
            file.Write(&dwSize, sizeof(dwSize));
            // Back to the end, or the next range's numbers would overwrite the block just written.
            file.Seek((LONGLONG)nEnd, CFile::begin);
        }
        BlockStart = 0;
        // Detaching keeps the file's destructor from freeing the block that is handed to the
        // caller.
        return file.Detach();
    } catch (CException* e) {
        e->Delete();
        BlockStart = 0;
        return NULL;
    }
}

BOOL CUIXGridSerializeManager::WriteBlock(CFile& file, const CUIXGridRange& rangeAbsolute)
{
    // Each block gets an archive of its own. An archive numbers the classes and objects it has
    // stored and refers back to them, so a shared one would make a block unreadable without those
    // before it; ReadAllCells and DoPasteRows open each block separately.
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    // Every cell (and, for rows, every row) is an object of the block.
    const LONGLONG nObjects = ((LONGLONG)rangeAbsolute.m_nBottom - rangeAbsolute.m_nTop + 1) *
                              (FormatType == formatRows ? OwnerGrid->GetColumnCount() + 1
                                                        : rangeAbsolute.m_nRight - rangeAbsolute.m_nLeft + 1);
    // Must come before the first object is stored. The map of stored objects then starts at a
    // fitting size: 1000 rows of a 5-column grid make 1000 * 6 = 6000 objects in the rows format.
    if (nObjects > 0)
        ar.SetStoreParams((UINT)std::min<LONGLONG>(nObjects, kMaxReservedObjects));
    const BOOL bWritten = FormatType == formatRows ? WriteRows(ar, rangeAbsolute) : WriteCells(ar, rangeAbsolute);
    // Pushes the last buffered bytes into the file; the callers take the block's size from the
    // file right afterwards.
    ar.Close();
    return bWritten;
}

BOOL CUIXGridSerializeManager::PrepareRange(const CUIXGridRange& rangeAbsolute, const CUIXGridRange& rangeRelative)
{
    try {
        CBlockFile file;
        // The file holds this one block and nothing before it.
        BlockStart = 0;
        if (!WriteBlock(file, rangeAbsolute))
            return FALSE;
        const DWORD dwSize = (DWORD)file.GetLength();
        if (dwSize == 0)
            return FALSE;
        // The file's own buffer becomes the block: no second copy of it is made.
        BYTE* pData = file.Detach();
        if (pData == NULL)
            return FALSE;
        Ranges.AddTail(new SerializedRange(rangeRelative, dwSize, pData));
        return TRUE;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

// Writes for each row a count and then that many items, in display order from the left edge of the
// range. A row with fewer items than the range has columns writes a smaller count: 3 items under a
// range 5 wide give the count 3. A missing row or item fails the whole block.
BOOL CUIXGridSerializeManager::WriteCells(CArchive& ar, const CUIXGridRange& rangeIn)
{
    CUIXGridRange range = rangeIn;
    range.m_nTop = std::max(range.m_nTop, 0);
    range.m_nLeft = std::max(range.m_nLeft, 0);
    const int nColumns = range.m_nRight - range.m_nLeft + 1;
    if (range.m_nBottom < range.m_nTop || nColumns < 1)
        return FALSE;
    const CUIXGridColumnsInfo& columns = OwnerGrid->GetColumnsInfo();
    RowWalk walk(OwnerGrid, range.m_nTop);
    try {
        for (int nRow = range.m_nTop; nRow <= range.m_nBottom; nRow++) {
            // With rows 10 to 109 this happens once, at row 74: 64 rows are written and 109 - 74 +
            // 1 = 36 are left, the current one included.
            if (nRow - range.m_nTop == kSampleRows)
                ReserveForRows(ar, BlockStart, kSampleRows, range.m_nBottom - nRow + 1);
            CUIXGridRow* pRow = walk.Row(nRow);
            if (pRow == NULL)
                return FALSE;
            const int n = std::min(nColumns, pRow->GetItemCount());
            ar << n;
            for (int i = 0; i < n; i++) {
                const int nPos = range.m_nLeft + i;
                const int nColumn = nPos <= LastColumn ? columns.OrderToIndex(nPos) : -1;
                CUIXGridItem* pItem = nColumn >= 0 ? pRow->ItemAt(nColumn) : NULL;
                if (pItem == NULL)
                    return FALSE;
                // The cast chooses the archive's operator for object pointers, which stores the
                // class along with the data, so that reading can create an object of the same
                // class.
                ar << (CObject*)pItem;
            }
        }
    } catch (CArchiveException* e) {
        // Archive errors end here; memory and file errors pass on to the handlers of PrepareRange
        // and WriteSelectionToGlobal.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// Writes for each row the row object, a count and its items. Unlike WriteCells it goes by column
// index, not by display position, and ignores the range's left and right: a row travels whole,
// whichever columns were selected.
BOOL CUIXGridSerializeManager::WriteRows(CArchive& ar, const CUIXGridRange& rangeIn)
{
    const int nTop = std::max(rangeIn.m_nTop, 0);
    const int nGridColumns = OwnerGrid->GetColumnCount();
    if (rangeIn.m_nBottom < nTop || nGridColumns < 1)
        return FALSE;
    RowWalk walk(OwnerGrid, nTop);
    try {
        for (int nRow = nTop; nRow <= rangeIn.m_nBottom; nRow++) {
            if (nRow - nTop == kSampleRows)
                ReserveForRows(ar, BlockStart, kSampleRows, rangeIn.m_nBottom - nRow + 1);
            CUIXGridRow* pRow = walk.Row(nRow);
            if (pRow == NULL)
                return FALSE;
            ar << (CObject*)pRow;
            // Capped at the grid's column count, since ReadRows rejects a row with more items than
            // its grid has columns.
            const int n = std::min(pRow->GetItemCount(), nGridColumns);
            ar << n;
            for (int i = 0; i < n; i++) {
                CUIXGridItem* pItem = pRow->ItemAt(i);
                if (pItem == NULL)
                    return FALSE;
                ar << (CObject*)pItem;
            }
        }
    } catch (CArchiveException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// The stream

BOOL CUIXGridSerializeManager::SerializeTo(CFile& file)
{
    try {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        BOOL bWritten = WriteToArchive(ar);
        // Closed inside the try block, so an error while the last bytes are flushed is caught
        // below and reported as FALSE.
        ar.Close();
        return bWritten;
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CUIXGridSerializeManager::SerializeFrom(CFile& file)
{
    try {
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        return ReadFromArchive(ar);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CUIXGridSerializeManager::WriteToArchive(CArchive& ar)
{
    if (Ranges.IsEmpty())
        return FALSE;
    // All ranges are checked before the first number goes out, so a bad one leaves the archive
    // untouched instead of half a stream in it.
    for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
        const SerializedRange* pRange = Ranges.GetNext(pos);
        const CUIXGridRange& range = pRange->Range;
        if (range.m_nTop < 0 || range.m_nLeft < 0 || range.m_nBottom < range.m_nTop ||
            range.m_nRight < range.m_nLeft || pRange->Data == NULL || pRange->Size == 0)
            return FALSE;
    }
    try {
        ar << FormatType << Origin.m_nRow << Origin.m_nColumn << (int)Ranges.GetCount();
        for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
            const SerializedRange* pRange = Ranges.GetNext(pos);
            const CUIXGridRange& range = pRange->Range;
            ar << range.m_nTop << range.m_nLeft << (range.m_nBottom - range.m_nTop + 1)
               << (range.m_nRight - range.m_nLeft + 1) << pRange->Size;
            ar.Write(pRange->Data, pRange->Size);
        }
    } catch (CArchiveException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BYTE* CUIXGridSerializeManager::ReadBlock(CArchive& ar, DWORD dwSize)
{
    // The buffer grows as the bytes arrive: a damaged count claims no more memory than the data holds.
    SIZE_T nCapacity = std::min<DWORD>(dwSize, kReserveLimit);
    // Allocated with malloc, as a CMemFile does by default, so a block holds the same kind of
    // memory whether it was read here or detached from a file in PrepareRange.
    BYTE* pData = (BYTE*)malloc(nCapacity);
    for (DWORD dwRead = 0; pData != NULL && dwRead < dwSize;) {
        if (dwRead == nCapacity) {
            // A size of 3000000 goes through buffers of 1048576, 2097152 and 3000000 bytes; the
            // min stops the last doubling at the size itself.
            nCapacity = std::min<SIZE_T>((SIZE_T)dwSize, nCapacity * 2);
            // The result goes into a pointer of its own: when realloc fails, the old buffer still
            // exists and has to be freed below.
            BYTE* pGrown = (BYTE*)realloc(pData, nCapacity);
            if (pGrown == NULL)
                break;
            pData = pGrown;
        }
        const UINT nChunk = (UINT)std::min<SIZE_T>(nCapacity - dwRead, kArchiveBuffer);
        // A short read means that the data ended before the announced size, and the block is given
        // up.
        if (ar.Read(pData + dwRead, nChunk) != nChunk)
            break;
        dwRead += nChunk;
        if (dwRead == dwSize)
            return pData;
    }
    free(pData);
    return NULL;
}

BOOL CUIXGridSerializeManager::ReadFromArchive(CArchive& ar)
{
    CleanUp();
    if (OwnerGrid == NULL)
        return FALSE;
    LastColumn = OwnerGrid->GetColumnsInfo().GetColumnCount(TRUE) - 1;
    LastRow = OwnerGrid->GetListRowCount(FALSE) - 1;
    try {
        int nKind = 0, nCount = 0;
        ar >> nKind >> Origin.m_nRow >> Origin.m_nColumn >> nCount;
        // FormatType has to be set before reading; a stream of the other kind is refused rather
        // than converted.
        if (nKind != FormatType || nCount < 1)
            return FALSE;
        for (int i = 0; i < nCount; i++) {
            int nTop = 0, nLeft = 0, nRows = 0, nColumns = 0;
            DWORD dwSize = 0;
            ar >> nTop >> nLeft >> nRows >> nColumns >> dwSize;
            if (nRows < 1 || nColumns < 1 || dwSize == 0)
                return FALSE;
            // A range that starts at relative row 0 and is as tall as this grid counts as whole
            // columns: with LastRow 99 that is nRows 100. One such range sets the mark for the
            // entire stream, and GetPasteOrigin then ignores the vertical drag distance; the test
            // on columns below does the same for the horizontal one.
            if (nTop == 0 && nRows == LastRow + 1)
                WholeColumns = TRUE;
            if (nLeft == 0 && nColumns == LastColumn + 1)
                WholeRows = TRUE;
            BYTE* pData = ReadBlock(ar, dwSize);
            if (pData == NULL)
                return FALSE;
            Ranges.AddTail(
                new SerializedRange(CUIXGridRange(nLeft, nTop, nLeft + nColumns - 1, nTop + nRows - 1), dwSize, pData));
        }
    } catch (CArchiveException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Receiving side

BOOL CUIXGridSerializeManager::CanDrop(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove, BOOL bAfter)
{
    Operation = operationDrop;
    // A test takes the same path as the real operation, so it has to be set before the call: the
    // blocks are fully read, but the branches that clear, insert, remove or select are not
    // reached.
    TestOnly = TRUE;
    return FormatType == formatRows ? DoPasteRows(idTarget, idSource, bMove, bAfter)
                                    : DoPasteCells(idTarget, idSource, bMove);
}

BOOL CUIXGridSerializeManager::Drop(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove, BOOL bAfter)
{
    Operation = operationDrop;
    TestOnly = FALSE;
    return FormatType == formatRows ? DoPasteRows(idTarget, idSource, bMove, bAfter)
                                    : DoPasteCells(idTarget, idSource, bMove);
}

BOOL CUIXGridSerializeManager::GetDropRange(const CUIXGridCellId& idSource, const CUIXGridCellId& idTarget,
                                            CUIXGridRange& range)
{
    if (Ranges.IsEmpty() || OwnerGrid == NULL)
        return FALSE;
    return ToGridRange(GetRelativeUnion(), GetPasteOrigin(idSource, idTarget), range);
}

BOOL CUIXGridSerializeManager::CanPaste(CUIXGridCellId idTarget, BOOL bMove)
{
    Operation = operationPaste;
    TestOnly = TRUE;
    // A paste has no source cell, so the data goes to the target itself, and rows are placed
    // before it.
    return FormatType == formatRows ? DoPasteRows(idTarget, CUIXGridCellId(-1, -1), bMove, FALSE)
                                    : DoPasteCells(idTarget, CUIXGridCellId(-1, -1), bMove);
}

BOOL CUIXGridSerializeManager::Paste(CUIXGridCellId idTarget, BOOL bMove)
{
    Operation = operationPaste;
    TestOnly = FALSE;
    return FormatType == formatRows ? DoPasteRows(idTarget, CUIXGridCellId(-1, -1), bMove, FALSE)
                                    : DoPasteCells(idTarget, CUIXGridCellId(-1, -1), bMove);
}

// Gives the position where relative (0, 0) lands. Without a source that is the target, with -1
// taken as 0. With a source the origin moves by the drag distance, so the grabbed cell ends under
// the target: with origin (5, 2), a grab at row 7, position 3 and a drop at row 10, position 4 the
// result is (8, 3).
CUIXGridCellId CUIXGridSerializeManager::GetPasteOrigin(const CUIXGridCellId& idSource,
                                                        const CUIXGridCellId& idTarget) const
{
    const CUIXGridColumnsInfo& columns = OwnerGrid->GetColumnsInfo();
    if (IsNullSource(idSource)) {
        int nPos = idTarget.m_nColumn >= 0 ? columns.IndexToOrder(idTarget.m_nColumn) : -1;
        return CUIXGridCellId(std::max(idTarget.m_nRow, 0), std::max(nPos, 0));
    }
    int nColumnOffset = 0;
    if (idSource.m_nColumn != -1 && idTarget.m_nColumn != -1 && !WholeRows) {
        // The distance is taken between display positions; column indexes would give a wrong one
        // in a grid with reordered columns.
        int nSourcePos = columns.IndexToOrder(idSource.m_nColumn);
        int nTargetPos = columns.IndexToOrder(idTarget.m_nColumn);
        if (nSourcePos >= 0 && nTargetPos >= 0)
            nColumnOffset = nTargetPos - nSourcePos;
    }
    int nRowOffset = 0;
    if (idSource.m_nRow != -1 && idTarget.m_nRow != -1 && !WholeColumns)
        nRowOffset = idTarget.m_nRow - idSource.m_nRow;
    // A drag up or left past the edge is held at row 0 or column 0. The opposite edges are left to
    // ToGridRange, which fails there.
    return CUIXGridCellId(std::max(Origin.m_nRow + nRowOffset, 0), std::max(Origin.m_nColumn + nColumnOffset, 0));
}

// Checks all targets, then for a move tries the read and clears the source, and reads the cells in
// last. Afterwards it selects the pasted ranges and repaints both places.
BOOL CUIXGridSerializeManager::DoPasteCells(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove)
{
    if (Ranges.IsEmpty())
        return FALSE;
    const CUIXGridCellId idOrigin = GetPasteOrigin(idSource, idTarget);
    if (TestOnly)
        return ReadAllCells(idOrigin);

    // Every target must take the cells; the replace question is asked once for all ranges.
    BOOL bAnswered = FALSE;
    for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
        CUIXGridRange rangeGrid;
        if (!ToGridRange(Ranges.GetNext(pos)->Range, idOrigin, rangeGrid) ||
            !OwnerGrid->CanClearRange(rangeGrid, TRUE, &bAnswered, TRUE))
            return FALSE;
    }
    // Moved cells are read (and checked) before their source is cleared: a read that fails loses nothing.
    if (bMove) {
        // TestOnly is switched on for the trial read alone and must be off again before the real
        // one, or nothing would be pasted.
        TestOnly = TRUE;
        BOOL bReadable = ReadAllCells(idOrigin);
        TestOnly = FALSE;
        if (!bReadable || !ClearSourceCells(FALSE))
            return FALSE;
    }
    // Has to follow the clearing of the source. When rows 0 to 4 move to rows 2 to 6, clearing
    // afterwards would wipe the new cells in rows 2 to 4.
    if (!ReadAllCells(idOrigin))
        return FALSE;

    InvalidateUnionRange(Origin);
    BOOL bFirst = TRUE;
    for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
        CUIXGridRange rangeGrid;
        if (!ToGridRange(Ranges.GetNext(pos)->Range, idOrigin, rangeGrid))
            continue;
        // The first range replaces the selection and later ones are added to it; the second call
        // then stretches the range to its opposite corner.
        OwnerGrid->SetCurSel(CUIXGridCellId(rangeGrid.m_nTop, rangeGrid.m_nLeft), bFirst ? kSelStart : kSelAdd, FALSE);
        OwnerGrid->SetCurSel(CUIXGridCellId(rangeGrid.m_nBottom, rangeGrid.m_nRight), kSelExtend, FALSE);
        bFirst = FALSE;
    }
    InvalidateUnionRange(idOrigin);
    return TRUE;
}

// Reads each block into its place, stopping at the first that fails; ranges read before it are not
// undone. In a test this decides whether a paste is possible.
BOOL CUIXGridSerializeManager::ReadAllCells(const CUIXGridCellId& idOrigin)
{
    for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
        const SerializedRange* pRange = Ranges.GetNext(pos);
        CUIXGridRange rangeGrid;
        if (!ToGridRange(pRange->Range, idOrigin, rangeGrid))
            return FALSE;
        // Kept in display positions, unlike rangeGrid, because ReadCells converts each column
        // itself.
        CUIXGridRange rangeTarget(pRange->Range.m_nLeft + idOrigin.m_nColumn, pRange->Range.m_nTop + idOrigin.m_nRow,
                                  pRange->Range.m_nRight + idOrigin.m_nColumn,
                                  pRange->Range.m_nBottom + idOrigin.m_nRow);
        try {
            // The file works on the block's own memory and neither copies nor frees it, so the
            // same block can be read for the test and again for the paste.
            CMemFile file(pRange->Data, pRange->Size);
            CArchive ar(&file, CArchive::load, kArchiveBuffer);
            if (!ReadCells(ar, rangeTarget))
                return FALSE;
        } catch (CException* e) {
            e->Delete();
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CUIXGridSerializeManager::ReadCells(CArchive& ar, const CUIXGridRange& range)
{
    const CUIXGridColumnsInfo& columns = OwnerGrid->GetColumnsInfo();
    RowWalk walk(OwnerGrid, range.m_nTop);
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; nRow++) {
        int n = 0;
        ar >> n;
        // The count comes from the stream and is checked before it drives the loop: with
        // LastColumn 4 a count of 6 is refused.
        if (n > LastColumn + 1 || nRow > LastRow)
            return FALSE;
        CUIXGridRow* pRow = walk.Row(nRow);
        if (pRow == NULL)
            return FALSE;
        // Cells of the target range beyond the row's count are not touched by this loop.
        for (int i = 0; i < n; i++) {
            const int nPos = range.m_nLeft + i;
            const int nColumn = nPos <= LastColumn ? columns.OrderToIndex(nPos) : -1;
            if (nColumn < 0 || pRow->ItemAt(nColumn) == NULL)
                return FALSE;
            // Called in a test as well: the row's items have to be taken from the archive before
            // the next row's count can be read.
            if (!OwnerGrid->ReplaceItemFromArchive(ar, pRow, nColumn, TestOnly))
                return FALSE;
        }
    }
    return TRUE;
}

// Works at Origin, the place the data was collected from, not at the paste target. The answer flag
// is shared by all ranges, so it carries over from one to the next.
BOOL CUIXGridSerializeManager::ClearSourceCells(BOOL bPrompt)
{
    BOOL bAnswered = FALSE;
    for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
        CUIXGridRange rangeGrid;
        if (!ToGridRange(Ranges.GetNext(pos)->Range, Origin, rangeGrid) ||
            !OwnerGrid->ClearRange(rangeGrid, TRUE, bPrompt, &bAnswered))
            return FALSE;
    }
    return TRUE;
}

// Reads all rows into NewRows first and changes the grid afterwards, so unreadable data leaves the
// grid as it was. A test stops after the reading and frees the rows again.
BOOL CUIXGridSerializeManager::DoPasteRows(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove, BOOL bAfter)
{
    if (Ranges.IsEmpty())
        return FALSE;
    const BOOL bKnownSource = !IsNullSource(idSource);
    // Dropping after row 4 is inserting at row 5; the rest of the method knows just the insertion
    // row.
    if (bAfter)
        idTarget.m_nRow++;
    // Called without the source on purpose: rows go to the target row itself, not to the origin
    // shifted by the drag distance.
    const CUIXGridCellId idOrigin = GetPasteOrigin(CUIXGridCellId(-1, -1), idTarget);

    CleanUpNewRows();
    if (bKnownSource) {
        for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
            CUIXGridRange range = Ranges.GetNext(pos)->Range;
            range.m_nTop += Origin.m_nRow;
            range.m_nBottom += Origin.m_nRow;
            // Rows cannot be dropped inside the block being dragged.
            if (range.m_nTop < idTarget.m_nRow && idTarget.m_nRow <= range.m_nBottom) {
                CleanUpNewRows();
                return FALSE;
            }
            // Remembered in grid rows before anything is inserted; the mark is moved along when
            // rows go in or out.
            MarkedRanges.Add(CMarkedGridRange(range));
        }
    }
    int nRead = 0;
    for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
        const SerializedRange* pRange = Ranges.GetNext(pos);
        if (pRange->Range.m_nTop < 0 || pRange->Range.m_nBottom < pRange->Range.m_nTop) {
            CleanUpNewRows();
            return FALSE;
        }
        BOOL bRead = FALSE;
        try {
            CMemFile file(pRange->Data, pRange->Size);
            CArchive ar(&file, CArchive::load, kArchiveBuffer);
            // The ranges are placed one behind the other and the gaps between them closed:
            // relative rows 0 to 1 and 5 to 6 arrive at offsets 0 to 3 from the origin.
            bRead = ReadRows(ar, pRange->Range, idOrigin.m_nRow + nRead);
        } catch (CException* e) {
            e->Delete();
        }
        // A thrown error and a plain refusal meet here, so the rows already read are freed in both
        // cases.
        if (!bRead) {
            CleanUpNewRows();
            return FALSE;
        }
        nRead += pRange->Range.m_nBottom - pRange->Range.m_nTop + 1;
    }
    if (!TestOnly) {
        OwnerGrid->SetCurSel(CUIXGridCellId(-1, -1), 0, FALSE);
        // The new rows go in before the old ones are removed, so the source is still there if
        // reading failed; the marks make up for the shift this causes.
        InsertNewRows(idOrigin.m_nRow);
        if (bMove && !RemoveSourceRows()) {
            CleanUpNewRows();
            return FALSE;
        }
        InvalidateUnionRange(idOrigin);
        OwnerGrid->AdjustLayout();
        // The inserted rows may have moved since, because source rows above them were removed.
        // Rows 2 to 3 moved to row 8 are inserted at 8 to 9, and with an offset of -2 they are
        // selected at 6 to 7.
        CUIXGridRange inserted(InsertedRows.m_nLeft, InsertedRows.m_nTop + InsertedRows.Offset, InsertedRows.m_nRight,
                               InsertedRows.m_nBottom + InsertedRows.Offset);
        if (inserted.m_nLeft >= 0 && inserted.m_nTop >= 0 && inserted.m_nRight >= inserted.m_nLeft &&
            inserted.m_nBottom >= inserted.m_nTop) {
            OwnerGrid->SetCurSel(CUIXGridCellId(inserted.m_nTop, -1), kSelStart, FALSE);
            OwnerGrid->SetCurSel(CUIXGridCellId(inserted.m_nBottom, -1), kSelExtend, TRUE);
        }
    }
    // Frees the rows of a test, and after a real operation those the grid did not take.
    CleanUpNewRows();
    return TRUE;
}

BOOL CUIXGridSerializeManager::ReadRows(CArchive& ar, const CUIXGridRange& range, int nFirstRow)
{
    const int nGridColumns = OwnerGrid->GetColumnCount();
    int nAlreadyRead = 0;
    for (int nRow = range.m_nTop; nRow <= range.m_nBottom; nRow++, nAlreadyRead++) {
        const int nTargetRow = nFirstRow + nAlreadyRead;
        // Rows already waiting in NewRows count as if they were in the grid. With 10 rows, target
        // 10 is allowed for the first new row and 11 for the second, while a first row at 11 would
        // leave a gap and is refused.
        if (nTargetRow > OwnerGrid->GetRowCount() + (int)NewRows.GetCount())
            return FALSE;
        CUIXGridRow* pRow = OwnerGrid->ReadRowObject(ar, nTargetRow);
        if (pRow == NULL)
            return FALSE;
        int n = 0;
        ar >> n;
        if (n > nGridColumns) {
            // The row is not in NewRows yet, so CleanUpNewRows would miss it and it is deleted
            // here.
            delete pRow;
            return FALSE;
        }
        for (int j = 0; j < n; j++) {
            if (!OwnerGrid->AppendItemFromArchive(ar, pRow, j, TestOnly)) {
                delete pRow;
                return FALSE;
            }
        }
        // A row enters the list once it is complete; from then on InsertNewRows or CleanUpNewRows
        // takes care of it.
        NewRows.AddTail(pRow);
    }
    return TRUE;
}

// Hands the rows to the grid in order, each one row below the previous, and returns how many it
// took. A refusal stops the run, and the remaining rows stay in the list to be freed.
int CUIXGridSerializeManager::InsertNewRows(int nRow)
{
    int nInserted = 0;
    while (!NewRows.IsEmpty()) {
        CUIXGridRow* pRow = NewRows.GetHead();
        const int nAt = nRow + nInserted;
        // There is no row to insert before at the end of the list: with 10 rows and insertion row
        // 10 the row is appended, and the next one, at 11 of 11, likewise.
        int nResult = nAt < OwnerGrid->GetRowCount() ? OwnerGrid->InsertRowBefore(nAt, pRow, FALSE)
                                                     : OwnerGrid->InsertRowAfter(nAt, pRow, FALSE);
        if (nResult < 0)
            break;
        NewRows.RemoveHead(); // the grid owns it now
        nInserted++;
    }
    if (nInserted > 0) {
        InsertedRows.Set(nRow, nInserted, TRUE);
        // Source rows below the insertion point have moved down, so their marks must follow before
        // RemoveSourceRows uses them.
        for (INT_PTR i = 0; i < MarkedRanges.GetSize(); i++)
            MarkedRanges[i].OnInsertRows(nRow, nInserted);
    }
    return nInserted;
}

BOOL CUIXGridSerializeManager::RemoveSourceRows()
{
    if (MarkedRanges.IsEmpty()) {
        for (POSITION pos = Ranges.GetHeadPosition(); pos != NULL;) {
            CUIXGridRange range = Ranges.GetNext(pos)->Range;
            range.m_nTop += Origin.m_nRow;
            range.m_nBottom += Origin.m_nRow;
            MarkedRanges.Add(CMarkedGridRange(range));
        }
    }
    int nRemoved = 0;
    for (INT_PTR i = 0; i < MarkedRanges.GetSize(); i++) {
        // The mark keeps its first coordinates and the shift separately; together they give the
        // present row. The count needs no offset, as both ends move alike.
        const int nTop = MarkedRanges[i].m_nTop + MarkedRanges[i].Offset;
        const int nCount = MarkedRanges[i].m_nBottom - MarkedRanges[i].m_nTop + 1;
        CList<POSITION, POSITION> places;
        CList<CUIXGridRow*, CUIXGridRow*> lst;
        // The rows are collected first and removed together afterwards, since removing them one at
        // a time would shift the row numbers this loop still has to visit.
        for (int nRow = nTop; nRow < nTop + nCount; nRow++)
            OwnerGrid->CollectRowForRemoval(nRow, places, lst);
        nRemoved += OwnerGrid->RemoveCollectedRows(places, lst);
        InsertedRows.OnRemoveRows(nTop, nCount);
        // The ranges still to come have to follow the removal: with marks on rows 2 to 3 and 6 to
        // 7, the second one is found at row 4 once the first is gone.
        for (INT_PTR j = 0; j < MarkedRanges.GetSize(); j++)
            MarkedRanges[j].OnRemoveRows(nTop, nCount);
    }
    // Having removed nothing counts as a failed move.
    return nRemoved > 0;
}
