// The grid's range serializer: it carries the selected ranges of a grid through the clipboard or a drag and
// drop, as whole rows (kind 1, "UIXGridCtrlFmt1": each row object with its items; a paste inserts new rows) or
// as cell values (kind 2, "UIXGridCtrlFmt2", the default: the items of the covered cells; a paste replaces the
// items of existing cells). Each grid owns one.
//
// Positions inside the serializer are a row id and a column position (the index of a column among the visible
// columns in display order); the grid's ranges and cell ids use column ids.
//
// The stream (a CArchive image): int kind, int origin row, int origin column position, int range count > 0;
// per range: int top and int left (relative to the origin), int rows > 0, int columns > 0, DWORD block size > 0
// and the block, itself an archive image. A cells block holds per row an int n (the smaller of the range's
// width and the row's item count) and n item objects; a rows block per row the row object, an int n (the
// smaller of the row's item count and the grid's column count) and the row's first n item objects.
//   CUIXGridSerializeManager
#pragma once
#include "UIXGridCellId.h"
#include "UIXMarkedGridRange.h"

#include <afxtempl.h>
#include <afxwin.h>

class CUIXGridCtrl;
class CUIXGridRow;

class CUIXGridSerializeManager : public CObject
{
public:
    enum { formatRows = 1, formatCells = 2 };
    enum { operationDrop = 1, operationPaste = 2 };

    // One range and its block; the block (allocated with malloc) belongs to the record.
    struct SerializedRange
    {
        SerializedRange(const CUIXGridRange& range, DWORD dwSize, BYTE* pData) : Range(range), Size(dwSize), Data(pData)
        {
        }
        ~SerializedRange() { free(Data); }
        SerializedRange(const SerializedRange&) = delete;
        SerializedRange& operator=(const SerializedRange&) = delete;
        CUIXGridRange Range;
        DWORD Size;
        BYTE* Data;
    };

    // Registers the two clipboard formats when the first serializer of the process is made.
    explicit CUIXGridSerializeManager(CUIXGridCtrl* pOwnerGrid);
    virtual ~CUIXGridSerializeManager();

    // Bit 1 selects the rows kind, else bit 2 the cells kind; FALSE (kind kept) with neither.
    virtual BOOL SetClipboardFormatType(int nFlags);
    // The registered clipboard format of the current kind, and its name.
    virtual CLIPFORMAT GetClipboardFormat() const;
    virtual CString GetClipboardFormatName() const;
    // The union of the ranges in column ids, moved to the position (row, column position) unless it is
    // (-1, -1); FALSE without ranges or when the moved union leaves the grid.
    virtual BOOL GetUnionRange(CUIXGridRange& range, const CUIXGridCellId& position);
    // The index-th range relative to the origin; FALSE when there is none.
    virtual BOOL GetRange(int nIndex, CUIXGridRange& range) const;

    // The ranges of the grid's selection as blocks.
    BOOL PrepareDataFromSelection();
    // The selection written as the clipboard stream, straight into a global block; NULL when a range cannot
    // be taken. Nothing is kept.
    HGLOBAL WriteSelectionToGlobal();
    BOOL SerializeTo(CFile& file);
    BOOL SerializeFrom(CFile& file);
    // Target and source are cell ids (the source (-1, -1) when the drag did not start in this grid).
    BOOL CanDrop(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove, BOOL bAfter);
    BOOL Drop(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove, BOOL bAfter);
    // The block (column ids) the loaded data covers when a drag from the source cell lands on the target
    // cell; FALSE when it would leave the grid.
    BOOL GetDropRange(const CUIXGridCellId& idSource, const CUIXGridCellId& idTarget, CUIXGridRange& range);
    BOOL CanPaste(CUIXGridCellId idTarget, BOOL bMove);
    BOOL Paste(CUIXGridCellId idTarget, BOOL bMove);
    void CleanUp();
    // Clears the cells the ranges came from.
    BOOL ClearSourceCells(BOOL bPrompt);
    void InvalidateUnionRange(const CUIXGridCellId& position);
    int GetRangeCount() const { return (int)Ranges.GetCount(); }
    const BYTE* GetRangeData(int nIndex, DWORD& dwSize) const;

    // The clipboard format names (library statics).
    static const CString formatNameRows;
    static const CString formatNameCells;

    int FormatType;
    // The top-left corner of all ranges: (row, column position).
    CUIXGridCellId Origin;
    CList<SerializedRange*, SerializedRange*> Ranges;
    int Operation;
    BOOL TestOnly;
    CUIXGridCtrl* OwnerGrid;
    BOOL WholeRows;
    BOOL WholeColumns;
    int LastColumn;
    int LastRow;
    CMarkedGridRange InsertedRows;
    CArray<CMarkedGridRange, const CMarkedGridRange&> MarkedRanges;
    CList<CUIXGridRow*, CUIXGridRow*> NewRows;

protected:
    BOOL WriteToArchive(CArchive& ar);
    BOOL ReadFromArchive(CArchive& ar);
    // The next dwSize bytes of the archive in a malloc'ed buffer; NULL when they are not all there.
    static BYTE* ReadBlock(CArchive& ar, DWORD dwSize);
    BOOL WriteCells(CArchive& ar, const CUIXGridRange& range);
    BOOL WriteRows(CArchive& ar, const CUIXGridRange& range);
    BOOL ReadCells(CArchive& ar, const CUIXGridRange& range);
    BOOL ReadRows(CArchive& ar, const CUIXGridRange& range, int nFirstRow);
    BOOL DoPasteCells(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove);
    BOOL DoPasteRows(CUIXGridCellId idTarget, CUIXGridCellId idSource, BOOL bMove, BOOL bAfter);
    // The place the data's origin goes to: (row, column position).
    CUIXGridCellId GetPasteOrigin(const CUIXGridCellId& idSource, const CUIXGridCellId& idTarget) const;
    int InsertNewRows(int nRow);
    BOOL RemoveSourceRows();
    void CleanUpNewRows();

    static CLIPFORMAT clipboardFormatRows;
    static CLIPFORMAT clipboardFormatCells;

private:
    class RowWalk;
    // The bounding range of the ranges, relative to the origin.
    CUIXGridRange GetRelativeUnion() const;
    // The range moved by the position, in column ids; FALSE when it leaves the grid or a column has no id.
    BOOL ToGridRange(const CUIXGridRange& range, const CUIXGridCellId& position, CUIXGridRange& rangeGrid) const;
    // Runs the reader of each range over its block moved to the paste origin.
    BOOL ReadAllCells(const CUIXGridCellId& idOrigin);
    BOOL PrepareRange(const CUIXGridRange& rangeAbsolute, const CUIXGridRange& rangeRelative);
    // Resets, then the selected ranges in display positions with the origin set; FALSE when the selection
    // cannot be taken.
    BOOL CollectSelection(CList<CUIXGridRange, const CUIXGridRange&>& lstRanges);
    CUIXGridRange ToRelative(const CUIXGridRange& range) const;
    // One range's cells (or rows) as a block of its own archive, at the file's position.
    BOOL WriteBlock(CFile& file, const CUIXGridRange& rangeAbsolute);
    // Where the block being written began in its file.
    ULONGLONG BlockStart = 0;
};
