// The maximized MDI child's minimize, restore and close buttons.
#include "UIXToolbarMenuButtonsButton.h"

#include "UIXVisualManager.h"

// Each button holds one system command and hands it, with its style and highlight state, to the
// visual manager, which does the painting. The command comes from the constructor or from
// CopyFrom; a default-constructed button, as dynamic creation makes it, holds 0 until one is set.
IMPLEMENT_DYNCREATE(CUIXToolbarMenuButtonsButton, CUIXToolbarButton)

CUIXToolbarMenuButtonsButton::CUIXToolbarMenuButtonsButton() : SystemCommand(0)
{
}

CUIXToolbarMenuButtonsButton::CUIXToolbarMenuButtonsButton(UINT uiSystemCommand) : SystemCommand(uiSystemCommand)
{
}

void CUIXToolbarMenuButtonsButton::Serialize(CArchive& /*ar*/)
{
}

void CUIXToolbarMenuButtonsButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarButton::CopyFrom(src);
    // The cast gives NULL for a source of another class, and this button then keeps its own
    // command.
    if (const CUIXToolbarMenuButtonsButton* pSrc =
            DYNAMIC_DOWNCAST(CUIXToolbarMenuButtonsButton, const_cast<CUIXToolbarButton*>(&src)))
        SystemCommand = pSrc->SystemCommand;
}

void CUIXToolbarMenuButtonsButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* /*pImages*/,
                                          BOOL /*bHorz*/, BOOL /*bCustomizeMode*/, BOOL bHighlight,
                                          BOOL /*bDrawBorder*/, BOOL /*bGrayDisabledButtons*/)
{
    CUIXVisualManager::GetInstance()->OnDrawMenuSystemButton(pDC, rect, SystemCommand, Style, bHighlight);
}

CSize CUIXToolbarMenuButtonsButton::OnCalculateSize(CDC* /*pDC*/, const CSize& /*sizeDefault*/, BOOL /*bHorz*/)
{
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
}
