#include "UIXToolbarButton.h"

IMPLEMENT_DYNCREATE(CUIXToolbarButton, CObject)

CUIXToolbarButton::CUIXToolbarButton() : CommandId(0), Style(0), Rect{0, 0, 0, 0}, ParentWnd(NULL) {}

CUIXToolbarButton::CUIXToolbarButton(UINT uiCommandId, LPCTSTR lpszText)
    : CommandId(uiCommandId), Style(0), Text(lpszText), Rect{0, 0, 0, 0}, ParentWnd(NULL)
{
}

CUIXToolbarButton::~CUIXToolbarButton() = default;

BOOL CUIXToolbarButton::IsDroppedDown() const
{
    return FALSE;
}

BOOL CUIXToolbarButton::IsEditable() const
{
    return CommandId != 0 && (Style & TBBS_SEPARATOR) == 0;
}
