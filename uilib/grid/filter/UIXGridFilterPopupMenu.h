// The popup a column header's filter button opens. This first cut is the popup menu with what it will edit:
// the column's entry, the column's values and the command that applies the filter; the check list of values
// inside it comes with the filter dialog.
//   CUIXBaseFilterPopupMenu - a popup menu that sends its apply command to a window
//   CUIXGridFilterPopupMenu - the popup of one grid column's entry
#pragma once
#include "UIXGridFilter.h"
#include "UIXPopupMenu.h"

class CUIXBaseFilterPopupMenu : public CUIXPopupMenu
{
    DECLARE_DYNAMIC(CUIXBaseFilterPopupMenu)
public:
    CUIXBaseFilterPopupMenu(UINT nCommandId, const CStringList& values);

    // WM_COMMAND with the id to the window, when it has one.
    virtual void PostCommand(CWnd* pTarget, UINT nCommandId);

    UINT CommandId;
    CStringList Values;
};

class CUIXGridFilterPopupMenu : public CUIXBaseFilterPopupMenu
{
    DECLARE_DYNAMIC(CUIXGridFilterPopupMenu)
public:
    CUIXGridFilterPopupMenu(UINT nCommandId, const CStringList& values, UIX_FILTER_COLUMN_INFO* pColumnInfo,
                            CWnd* pOwnerGrid);

    UIX_FILTER_COLUMN_INFO* ColumnInfo;
    CWnd* OwnerGrid;
};
