// The grid's column filter: per column, which of its display texts pass, and whether a row is filtered out.
//   CUIXFilterValueList    - the values that pass, a string list that also answers membership in constant time
//   UIX_FILTER_COLUMN_INFO - one column's entry
//   CUIXGridFilter         - the entries by column, owned
//   UIX_GRID_FILTER_PARAM  - one column's text of the grid's filter bar
#pragma once
#include <afxcoll.h>
#include <afxtempl.h>

class CUIXGridCtrl;
class CUIXGridRow;

// A string list whose every change is counted, so that Contains can keep a hash of the values and rebuild it only
// after the list changed. Filtering calls Contains once per row; a linear search of thousands of selected values
// per row would dominate. The reference accessors are read-only here: SetAt changes a value.
class CUIXFilterValueList : public CStringList
{
public:
    explicit CUIXFilterValueList(INT_PTR nBlockSize = 10) : CStringList(nBlockSize) {}

    // Exact comparison, case included, as Find.
    BOOL Contains(const CString& value) const;

    POSITION AddHead(LPCTSTR newElement) { Changed(); return CStringList::AddHead(newElement); }
    POSITION AddHead(const CString& newElement) { Changed(); return CStringList::AddHead(newElement); }
    POSITION AddTail(LPCTSTR newElement) { Changed(); return CStringList::AddTail(newElement); }
    POSITION AddTail(const CString& newElement) { Changed(); return CStringList::AddTail(newElement); }
    void AddHead(CStringList* pNewList) { Changed(); CStringList::AddHead(pNewList); }
    void AddTail(CStringList* pNewList) { Changed(); CStringList::AddTail(pNewList); }
    void SetAt(POSITION pos, LPCTSTR newElement) { Changed(); CStringList::SetAt(pos, newElement); }
    void SetAt(POSITION pos, const CString& newElement) { Changed(); CStringList::SetAt(pos, newElement); }
    POSITION InsertBefore(POSITION pos, LPCTSTR newElement) { Changed(); return CStringList::InsertBefore(pos, newElement); }
    POSITION InsertBefore(POSITION pos, const CString& newElement) { Changed(); return CStringList::InsertBefore(pos, newElement); }
    POSITION InsertAfter(POSITION pos, LPCTSTR newElement) { Changed(); return CStringList::InsertAfter(pos, newElement); }
    POSITION InsertAfter(POSITION pos, const CString& newElement) { Changed(); return CStringList::InsertAfter(pos, newElement); }
    CString RemoveHead() { Changed(); return CStringList::RemoveHead(); }
    CString RemoveTail() { Changed(); return CStringList::RemoveTail(); }
    void RemoveAt(POSITION pos) { Changed(); CStringList::RemoveAt(pos); }
    void RemoveAll() { Changed(); CStringList::RemoveAll(); }
    virtual void Serialize(CArchive& ar) { Changed(); CStringList::Serialize(ar); }

    const CString& GetHead() const { return CStringList::GetHead(); }
    const CString& GetTail() const { return CStringList::GetTail(); }
    const CString& GetNext(POSITION& pos) const { return CStringList::GetNext(pos); }
    const CString& GetPrev(POSITION& pos) const { return CStringList::GetPrev(pos); }
    const CString& GetAt(POSITION pos) const { return CStringList::GetAt(pos); }

private:
    void Changed() { m_nGeneration++; }

    UINT m_nGeneration = 1;
    mutable UINT m_nHashedGeneration = 0;
    mutable CMapStringToPtr m_hashed;
};

struct UIX_FILTER_COLUMN_INFO
{
    UIX_FILTER_COLUMN_INFO() : SelectedValues(10) {}

    int Column = -1;
    CString Text;
    // Every value passes; SelectedValues is then ignored.
    BOOL AllSelected = TRUE;
    // The display texts that pass, compared exactly.
    CUIXFilterValueList SelectedValues;
};

struct UIX_GRID_FILTER_PARAM
{
    int Column = -1;
    // Lower-cased when the grid matches without case.
    CString Text;

    BOOL IsEmpty() const { return Column == -1 || Text.IsEmpty(); }
};

class CUIXGridFilter : public CObject
{
public:
    CUIXGridFilter();
    virtual ~CUIXGridFilter();

    // The column's entry, made when missing (with SingleColumn, after every other entry is dropped).
    virtual UIX_FILTER_COLUMN_INFO* GetColumnInfo(int nColumn);
    // TRUE when the row must be hidden: its item's display text is not among the entry's values (exactly, case
    // included). A group row, a row without an item in the column and an all-selected entry hide nothing.
    virtual BOOL FilterRow(CUIXGridRow* pRow, const UIX_FILTER_COLUMN_INFO* pInfo);
    // Replaces the column's entry by the given one (taken over), or by a new default one for NULL.
    void SetColumnInfo(int nColumn, UIX_FILTER_COLUMN_INFO* pInfo);
    void RemoveColumnInfo(int nColumn);
    void RemoveAllColumnInfo();

    CUIXGridCtrl* OwnerGrid;
    CMap<int, int, UIX_FILTER_COLUMN_INFO*, UIX_FILTER_COLUMN_INFO*> ColumnFilters;
    BOOL SingleColumn;
};
