// The Options page of the customize sheet.
#include "UIXOptionsPage.h"

#include "UIXLocalResource.h"
#include "UIXMenuBar.h"
#include "UIXShowAllButton.h"
#include "UIXToolBar.h"
#include "UIXToolbarCustomize.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

IMPLEMENT_DYNAMIC(CUIXOptionsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUIXOptionsPage, CPropertyPage)
    ON_BN_CLICKED(IDC_UIX_OPT_TOOLTIPS, &CUIXOptionsPage::OnShowTooltips)
    ON_BN_CLICKED(IDC_UIX_OPT_SHORTCUTS, &CUIXOptionsPage::OnShowShortcutKeys)
    ON_BN_CLICKED(IDC_UIX_OPT_LARGE_ICONS, &CUIXOptionsPage::OnLargeIcons)
    ON_BN_CLICKED(IDC_UIX_OPT_FLAT_LOOK, &CUIXOptionsPage::OnFlatLook)
    ON_BN_CLICKED(IDC_UIX_OPT_RECENT_MENUS, &CUIXOptionsPage::OnRecentlyUsedMenus)
    ON_BN_CLICKED(IDC_UIX_OPT_FULL_MENUS, &CUIXOptionsPage::OnFullMenusAfterDelay)
    ON_BN_CLICKED(IDC_UIX_OPT_RESET_USAGE, &CUIXOptionsPage::OnResetUsageData)
    ON_BN_CLICKED(IDC_UIX_OPT_EXTRA, &CUIXOptionsPage::OnExtraButton)
END_MESSAGE_MAP()

namespace {

// Hiding alone is not enough: a hidden control that is still enabled can be triggered by its
// mnemonic key, so it is disabled as well.
void HideAndDisable(CWnd& wnd)
{
    wnd.ShowWindow(SW_HIDE);
    wnd.EnableWindow(FALSE);
}

} // namespace

// The boxes start from the settings in force when the page object is built, not when its window
// appears. A setting changed elsewhere between the two is not picked up, because the first data
// exchange shows these members as they stand.
CUIXOptionsPage::CUIXOptionsPage(BOOL bMenuBarAvailable)
    : CPropertyPage(IDD_UIX_OPTIONS_PAGE), showTooltips(CUIXToolBar::ShowTooltips),
      showShortcutKeys(CUIXToolBar::ShowShortcutKeys), recentlyUsedMenus(CUIXMenuBar::RecentlyUsedMenus),
      fullMenusAfterDelay(CUIXShowAllButton::ShowAllMenusAfterDelay), largeIcons(CUIXToolBar::LargeIcons),
      flatLook(CUIXVisualManager::GetInstance()->IsFlatLook()), menuBarAvailable(bMenuBarAvailable)
{
}

CUIXOptionsPage::~CUIXOptionsPage() {}

// Runs at page creation and again on each UpdateData call in the click handlers. DDX_Control
// attaches a control the first time only, so the repeated calls just move the check states.
void CUIXOptionsPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_OPT_EXTRA, extraButton);
    DDX_Control(pDX, IDC_UIX_OPT_FLAT_LOOK, flatLookCheck);
    DDX_Control(pDX, IDC_UIX_OPT_LARGE_ICONS, largeIconsCheck);
    DDX_Control(pDX, IDC_UIX_OPT_RECENT_MENUS, recentlyUsedCheck);
    DDX_Control(pDX, IDC_UIX_OPT_RESET_USAGE, resetUsageButton);
    DDX_Control(pDX, IDC_UIX_OPT_PERSONAL_TITLE, personalizedTitle);
    DDX_Control(pDX, IDC_UIX_OPT_PERSONAL_LINE, personalizedLine);
    DDX_Control(pDX, IDC_UIX_OPT_FULL_MENUS, fullMenusCheck);
    DDX_Control(pDX, IDC_UIX_OPT_SHORTCUTS, shortcutKeysCheck);
    DDX_Check(pDX, IDC_UIX_OPT_TOOLTIPS, showTooltips);
    DDX_Check(pDX, IDC_UIX_OPT_SHORTCUTS, showShortcutKeys);
    DDX_Check(pDX, IDC_UIX_OPT_RECENT_MENUS, recentlyUsedMenus);
    DDX_Check(pDX, IDC_UIX_OPT_FULL_MENUS, fullMenusAfterDelay);
    DDX_Check(pDX, IDC_UIX_OPT_LARGE_ICONS, largeIcons);
    DDX_Check(pDX, IDC_UIX_OPT_FLAT_LOOK, flatLook);
}

BOOL CUIXOptionsPage::OnInitDialog()
{
    // The base call performs the first data exchange, which attaches the control members. The
    // EnableWindow and hide calls below need those windows, so they must stay after it.
    CPropertyPage::OnInitDialog();
    shortcutKeysCheck.EnableWindow(showTooltips);
    fullMenusCheck.EnableWindow(recentlyUsedMenus);
    // Personalized menus are in use only when some commands always show, and only on a menu bar.
    if (CUIXToolBar::BasicCommands.IsEmpty() || !menuBarAvailable) {
        HideAndDisable(recentlyUsedCheck);
        HideAndDisable(resetUsageButton);
        HideAndDisable(personalizedTitle);
        HideAndDisable(personalizedLine);
        HideAndDisable(fullMenusCheck);
    }
    // With a parent of another class the flags count as 0: the flat look box is then hidden, while
    // the large icons box stays.
    const CUIXToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent());
    const UINT uiFlags = pSheet != NULL ? pSheet->flags : 0;
    if ((uiFlags & CUIXToolbarCustomize::kLookOption) == 0)
        HideAndDisable(flatLookCheck);
    if (uiFlags & CUIXToolbarCustomize::kNoLargeIconsOption) {
        HideAndDisable(largeIconsCheck);
        largeIcons = FALSE;
    }
    HideAndDisable(extraButton);
    return TRUE;
}

void CUIXOptionsPage::OnShowTooltips()
{
    // UpdateData without an argument copies the boxes into the members, so the member read next
    // holds the state after the click. The other handlers rely on the same step.
    UpdateData();
    CUIXToolBar::ShowTooltips = showTooltips;
    shortcutKeysCheck.EnableWindow(showTooltips);
}

void CUIXOptionsPage::OnShowShortcutKeys()
{
    UpdateData();
    CUIXToolBar::ShowShortcutKeys = showShortcutKeys;
}

void CUIXOptionsPage::OnLargeIcons()
{
    UpdateData();
    CUIXToolBar::SetLargeIcons(largeIcons);
}

void CUIXOptionsPage::OnFlatLook()
{
    UpdateData();
    CUIXVisualManager::GetInstance()->SetFlatLook(flatLook);
    // The setting is already changed at this point; the repaint only makes it visible and is
    // skipped when there is no main window.
    if (CWnd* pMainWnd = AfxGetMainWnd())
        if (pMainWnd->GetSafeHwnd() != NULL)
            pMainWnd->Invalidate();
}

void CUIXOptionsPage::OnRecentlyUsedMenus()
{
    UpdateData();
    CUIXMenuBar::SetRecentlyUsedMenus(recentlyUsedMenus);
    // The delay setting depends on personalized menus, so its box follows this one, as
    // OnInitDialog arranged at the start. Its check state is kept while disabled.
    fullMenusCheck.EnableWindow(recentlyUsedMenus);
}

void CUIXOptionsPage::OnFullMenusAfterDelay()
{
    UpdateData();
    CUIXShowAllButton::ShowAllMenusAfterDelay = fullMenusAfterDelay;
}

void CUIXOptionsPage::OnResetUsageData()
{
    CString strPrompt;
    {
        // The inner block ends resourceScope before the message box opens, so the scope covers
        // just the string load.
        CUIXLocalResource resourceScope;
        strPrompt.LoadString(IDS_UIX_RESET_USAGE_PROMPT);
    }
    // AfxMessageBox captions its box with the application's name.
    if (AfxMessageBox(strPrompt, MB_YESNO) == IDYES)
        CUIXToolBar::UsageCount.Reset();
}
