// One cell of a grid row: its value and the text the grid shows for it.
//   CUIXGridItem
#pragma once
#include <afxwin.h>
#include <comdef.h>

class CUIXGridRow;

class CUIXGridItem : public CObject
{
    DECLARE_DYNCREATE(CUIXGridItem)
public:
    CUIXGridItem();
    explicit CUIXGridItem(const _variant_t& value);
    virtual ~CUIXGridItem();

    const _variant_t& GetValue() const { return m_varValue; }
    virtual void SetValue(const _variant_t& value);

    // The text the grid draws and writes for the value: empty for no value or NULL, the text itself for a
    // string, the value converted to text in the user's locale otherwise.
    virtual CString FormatValue();

    // Asked when the grid makes a new item for a value in a column; the grid keeps every item it made.
    virtual BOOL OnCreateItem(const _variant_t& value, int nColumn) { return TRUE; }

    CUIXGridRow* GetParentRow() const { return m_pRow; }
    int GetColumnId() const { return m_nColumn; }

protected:
    friend class CUIXGridRow;

    _variant_t m_varValue;
    CUIXGridRow* m_pRow;   // the row that owns the item, null until it is added
    int m_nColumn;         // the item's column, -1 until it is added
};
