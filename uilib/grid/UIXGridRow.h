// One row of a grid: its items, one per column, and a value of the owner's.
//   CUIXGridRow
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CUIXGridCtrl;
class CUIXGridItem;

class CUIXGridRow : public CObject
{
    DECLARE_DYNAMIC(CUIXGridRow)
public:
    // nBlockSize: the growth step of the item array.
    explicit CUIXGridRow(int nBlockSize = 10);
    virtual ~CUIXGridRow();

    // Appends the item, which the row owns from now on; its column is its position.
    void AddItem(CUIXGridItem* pItem);
    int GetItemCount() const { return (int)m_arrItems.GetSize(); }
    // The item of a column, null when the row has none there.
    CUIXGridItem* GetItem(int nColumn) const;
    CUIXGridItem* ItemAt(int nColumn) const { return GetItem(nColumn); }

    // Shown rows are walked by the grid's painting and writers.
    virtual BOOL IsVisible() const { return TRUE; }
    // The caption of a group row and the description under a report row; none for a plain row.
    virtual CString GetName() const { return CString(); }
    virtual CString GetDescription() const { return CString(); }

    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    CUIXGridCtrl* GetOwnerList() const { return m_pWndList; }

protected:
    friend class CUIXGridCtrl;

    CArray<CUIXGridItem*, CUIXGridItem*> m_arrItems;
    CUIXGridCtrl* m_pWndList;   // the grid the row was added to
    DWORD_PTR m_dwData;
};
