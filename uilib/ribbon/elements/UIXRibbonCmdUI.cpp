/*
 * Carries MFC command updates over to a ribbon element by writing its state fields, then notifying
 * and repainting it. element must be set before any setter runs.
 */
#include "UIXRibbonCmdUI.h"

#include "UIXBaseRibbonElement.h"

void CUIXRibbonCmdUI::Enable(BOOL bOn)
{
    // Handled, so that the routing does not disable the element for want of a handler.
    m_bEnableChanged = TRUE;
    ASSERT(element != NULL);
    if (element->IsDisabled() == !bOn)
        return;
    element->disabled = !bOn;
    element->OnEnable(bOn);
    element->Redraw();
}

void CUIXRibbonCmdUI::SetCheck(int nCheck)
{
    ASSERT(element != NULL);
    if (element->IsChecked() == nCheck)
        return;
    element->checked = nCheck;
    element->OnReservedNotify(nCheck);
    element->Redraw();
}

void CUIXRibbonCmdUI::SetRadio(BOOL bOn)
{
    ASSERT(element != NULL);
    // Stored before SetCheck, which returns early on an unchanged check, so the flag is kept
    // either way and a repaint already sees it.
    element->radio = bOn;
    SetCheck(bOn != 0);
}

void CUIXRibbonCmdUI::SetText(LPCTSTR lpszText)
{
    ASSERT(element != NULL);
    if (lstrcmp(element->GetText(), lpszText != NULL ? lpszText : _T("")) == 0)
        return;
    element->SetText(lpszText);
    element->Redraw();
}
