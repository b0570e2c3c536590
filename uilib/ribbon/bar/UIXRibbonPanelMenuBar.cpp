// The ribbon panel menu bar.
#include "UIXRibbonPanelMenuBar.h"

#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanel.h"

IMPLEMENT_DYNAMIC(CUIXRibbonPanelMenuBar, CUIXPopupMenuBar)

CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar() : panel(new CUIXRibbonPanel)
{
    CommonInit();
}

CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar(CUIXRibbonPanel* pSourcePanel)
    : panel(new CUIXRibbonPanel(pSourcePanel != NULL ? (LPCTSTR)pSourcePanel->name : NULL))
{
    CommonInit();
    if (pSourcePanel != NULL)
        panel->SetParentCategory(pSourcePanel->parentCategory);
    sourcePanel = pSourcePanel;
    if (pSourcePanel != NULL)
        panel->backstageView = pSourcePanel->backstageView;
}

void CUIXRibbonPanelMenuBar::CommonInit()
{
    category = NULL;
    sourcePanel = NULL;
    ribbonBar = NULL;
    menuMode = FALSE;
    ToolTip = NULL;
    // Ribbon popups have no image column of their own.
    NoImageGutter = TRUE;
}

CUIXRibbonPanelMenuBar::~CUIXRibbonPanelMenuBar()
{
    delete panel;
    delete category;
}

BOOL CUIXRibbonPanelMenuBar::IsMainPanelMenu() const
{
    return panel != NULL && panel->IsBackstageView();
}

CUIXRibbonBar* CUIXRibbonPanelMenuBar::GetRibbonBar() const
{
    if (ribbonBar != NULL)
        return ribbonBar;
    if (sourcePanel != NULL && sourcePanel->parentCategory != NULL)
        return sourcePanel->parentCategory->GetParentRibbonBar();
    return NULL;
}

BOOL CUIXRibbonPanelMenuBar::IsRibbonPanelPopup() const
{
    return !menuMode && !IsMainPanelMenu();
}
