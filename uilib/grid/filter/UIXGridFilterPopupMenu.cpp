// The filter popups.
#include "UIXGridFilterPopupMenu.h"

IMPLEMENT_DYNAMIC(CUIXBaseFilterPopupMenu, CUIXPopupMenu)
IMPLEMENT_DYNAMIC(CUIXGridFilterPopupMenu, CUIXBaseFilterPopupMenu)

CUIXBaseFilterPopupMenu::CUIXBaseFilterPopupMenu(UINT nCommandId, const CStringList& values)
    : CommandId(nCommandId)
{
    Values.AddTail(const_cast<CStringList*>(&values));
}

void CUIXBaseFilterPopupMenu::PostCommand(CWnd* pTarget, UINT nCommandId)
{
    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
        pTarget->PostMessage(WM_COMMAND, nCommandId, 0);
}

CUIXGridFilterPopupMenu::CUIXGridFilterPopupMenu(UINT nCommandId, const CStringList& values,
                                                 UIX_FILTER_COLUMN_INFO* pColumnInfo, CWnd* pOwnerGrid)
    : CUIXBaseFilterPopupMenu(nCommandId, values), ColumnInfo(pColumnInfo), OwnerGrid(pOwnerGrid)
{
}
