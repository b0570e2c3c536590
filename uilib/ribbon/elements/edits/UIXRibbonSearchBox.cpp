// The application menu's search box.
#include "UIXRibbonSearchBox.h"

#include "UIXRibbonMainPanel.h"

IMPLEMENT_DYNCREATE(CUIXRibbonSearchBox, CUIXRibbonEdit)

CUIXRibbonSearchBox::CUIXRibbonSearchBox() : CUIXRibbonEdit(0, 0, NULL, -1)
{
    searchMode = TRUE;
}

CUIXRibbonSearchBox::~CUIXRibbonSearchBox() = default;

// When the box sits in a panel that is not a CUIXRibbonMainPanel, the cast gives NULL and the key
// goes back to the box's own handling.
BOOL CUIXRibbonSearchBox::OnProcessKey(UINT nChar)
{
    CUIXRibbonMainPanel* pPanel = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, GetParentPanel());
    if (pPanel == NULL)
        return FALSE;
    // Keys for the box itself or for an open sub-menu stay theirs.
    CUIXBaseRibbonElement* pHighlighted = pPanel->GetHighlighted();
    if (pHighlighted == this || (pHighlighted != NULL && pHighlighted->IsDroppedDown()))
        return FALSE;
    return pPanel->OnSearchNavigationKey(nChar);
}

// Called from the box's OnChange after editText has been updated, so the search runs on the new
// text.
BOOL CUIXRibbonSearchBox::OnEditChange()
{
    if (CUIXRibbonMainPanel* pPanel = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, GetParentPanel()))
        pPanel->Search(GetEditText());
    return FALSE;
}
