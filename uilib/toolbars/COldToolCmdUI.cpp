// Command-UI of toolbar buttons.
#include "COldToolCmdUI.h"

#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

namespace {

// The first cut of the text before its first tab.
CString BeforeTab(const CString& strText)
{
    // "Open\tCtrl+O" gives "Open"; text without a tab comes back whole.
    int iTab = strText.Find(_T('\t'));
    return iTab < 0 ? strText : strText.Left(iTab);
}

} // namespace

void COldToolCmdUI::Enable(BOOL bOn)
{
    // Tells the framework that a handler has decided the state, so it does not disable the button
    // by itself.
    m_bEnableChanged = TRUE;
    CUIXToolBar* pToolBar = (CUIXToolBar*)m_pOther;
    UINT nStyle = pToolBar->GetButtonStyle(m_nIndex) & ~TBBS_DISABLED;
    if (!bOn)
        nStyle |= TBBS_DISABLED;
    pToolBar->SetButtonStyle(m_nIndex, nStyle);
}

void COldToolCmdUI::SetCheck(int nCheck)
{
    if (nCheck > 2)
        nCheck = 1;
    CUIXToolBar* pToolBar = (CUIXToolBar*)m_pOther;
    // Both state bits are cleared first, so going from 2 to 1 cannot leave the button checked and
    // indeterminate at once.
    UINT nStyle = pToolBar->GetButtonStyle(m_nIndex) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1)
        nStyle |= TBBS_CHECKED;
    else if (nCheck == 2)
        nStyle |= TBBS_INDETERMINATE;
    pToolBar->SetButtonStyle(m_nIndex, nStyle | TBBS_CHECKBOX);
}

void COldToolCmdUI::SetRadio(BOOL bOn)
{
    // SetCheck writes the style first; the button is then told it is a radio item, whether bOn is
    // set or not.
    SetCheck(bOn ? 1 : 0);
    if (CUIXToolbarButton* pButton = ((CUIXToolBar*)m_pOther)->GetButton(m_nIndex))
        pButton->SetRadio();
}

void COldToolCmdUI::SetText(LPCTSTR lpszText)
{
    CUIXToolBar* pToolBar = (CUIXToolBar*)m_pOther;
    CUIXToolbarButton* pButton = pToolBar->GetButton(m_nIndex);
    if (pToolBar->IgnoreSetText || pButton == NULL)
        return;
    CString strNew = BeforeTab(lpszText);
    // Both sides are cut, so a caption differing only after its tab counts as unchanged. This
    // spares a new layout on repeated updates.
    if (BeforeTab(pButton->Text) == strNew)
        return;
    pButton->Text = strNew;
    pToolBar->RecalcLayout();
}
