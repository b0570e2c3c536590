// The customize sheet's menu page: the application menus shown on the menu bar for editing, the context menus
// opened as popups for editing, their resets, and the popup menus' animation and shadows.
#include "UIXMenuPage.h"

#include "UIXContextMenuManager.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

#include <afxpriv.h>

// Edits menus in place: an application menu is loaded into the live menu bar, a context menu into
// a floating popup, and the edited buttons are stored in the menu hash under the menu's handle.
// Opening the page notes the bar's menu in CurrentMenu; SelectedMenu then follows the menu list.
// Changing menus needs a fixed order: save the bar under SelectedMenu, rebuild it from the next
// menu, then move SelectedMenu on. A reset replaces a handle, so the old one is destroyed last.
// Destroying the page saves the last edits and rebuilds the bar from CurrentMenu.
IMPLEMENT_DYNAMIC(CUIXMenuPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CUIXMenuPage, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_UIX_MENU_SELECTOR, &CUIXMenuPage::OnSelchangeMenuSelector)
    ON_CBN_SELCHANGE(IDC_UIX_CONTEXT_MENU_LIST, &CUIXMenuPage::OnSelchangeContextMenuList)
    ON_BN_CLICKED(IDC_UIX_CONTEXT_MENU_RESET, &CUIXMenuPage::OnResetContextMenu)
    ON_BN_CLICKED(IDC_UIX_FRAME_MENU_RESET, &CUIXMenuPage::OnResetFrameMenu)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The animation list's last item stands for the system's own choice.
const int kSystemAnimation = 999;

CString LoadLibraryString(UINT uiId)
{
    CUIXLocalResource resourceScope;
    CString strText;
    strText.LoadString(uiId);
    return strText;
}

} // namespace

// AnimationIndex and Shadows start from the popup class's static settings. OnDestroy writes them
// back, so a page whose window was never created leaves those settings alone.
CUIXMenuPage::CUIXMenuPage(CFrameWnd* pParentFrame, BOOL bAutoSet)
    : CPropertyPage(IDD_UIX_MENU_PAGE), AnimationIndex(CUIXPopupMenu::AnimationType),
      Shadows(CUIXPopupMenu::MenuShadows), MenuBar(NULL), CurrentMenu(NULL), SelectedMenu(NULL), ContextMenu(NULL),
      ContextMenuResId(0), DefaultMenuShown(FALSE), AutoSet(bAutoSet), ParentFrame(pParentFrame)
{
}

CUIXMenuPage::~CUIXMenuPage()
{
}

void CUIXMenuPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_MENU_ANIMATION_LABEL, AnimationLabel);
    DDX_Control(pDX, IDC_UIX_MENU_ANIMATION, AnimationList);
    DDX_Control(pDX, IDC_UIX_MENU_SHADOWS, ShadowsCheck);
    DDX_Control(pDX, IDC_UIX_CONTEXT_MENU_GROUP, ContextGroup);
    DDX_Control(pDX, IDC_UIX_CONTEXT_MENU_HINT, Hint);
    DDX_Control(pDX, IDC_UIX_CONTEXT_MENU_RESET, ContextResetButton);
    DDX_Control(pDX, IDC_UIX_CONTEXT_MENU_LABEL, ContextLabel);
    DDX_Control(pDX, IDC_UIX_CONTEXT_MENU_LIST, ContextMenuList);
    DDX_Control(pDX, IDC_UIX_MENU_ICON, MenuIcon);
    DDX_Control(pDX, IDC_UIX_MENU_SELECTOR, MenuList);
    DDX_Text(pDX, IDC_UIX_MENU_DESCRIPTION, MenuDescription);
    // The names are read back from the lists only: the page itself selects their items, and writing a name
    // back would select the first item that starts with it.
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, IDC_UIX_CONTEXT_MENU_LIST, ContextMenuName);
        DDX_CBString(pDX, IDC_UIX_MENU_SELECTOR, MenuName);
    }
    DDX_CBIndex(pDX, IDC_UIX_MENU_ANIMATION, AnimationIndex);
    DDX_Check(pDX, IDC_UIX_MENU_SHADOWS, Shadows);
}

UINT CUIXMenuPage::GetSheetFlags() const
{
    const CUIXToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CUIXToolbarCustomize, GetParent());
    return pSheet != NULL ? pSheet->flags : 0;
}

BOOL CUIXMenuPage::OnInitDialog()
{
    {
        // The base handler fills the combo boxes from the initial data in the dialog's resource,
        // so the resource scope has to surround it. The animation items counted below come from
        // there.
        CUIXLocalResource resourceScope;
        CPropertyPage::OnInitDialog();
    }
    // The stored 999 is no list index, so the base class's transfer selected nothing. It becomes
    // the last item's index and is transferred again: with five items, 999 becomes 4. OnDestroy
    // takes the reverse step.
    if (AnimationIndex == kSystemAnimation)
        AnimationIndex = AnimationList.GetCount() - 1;
    UpdateData(FALSE);

    // Takes the first menu bar whose window handle still maps to the same object. A bar without a
    // window has a NULL handle, which maps to NULL, so it is passed over.
    for (POSITION pos = CUIXToolBar::GetAllToolbars().GetHeadPosition(); pos != NULL && MenuBar == NULL;) {
        CUIXMenuBar* pBar = DYNAMIC_DOWNCAST(CUIXMenuBar, CUIXToolBar::GetAllToolbars().GetNext(pos));
        if (pBar != NULL && CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) == pBar)
            MenuBar = pBar;
    }
    if (MenuBar != NULL) {
        MenuBar->MenuPage = this;
        CurrentMenu = MenuBar->Menu;
        MenuBar->SetHighlightedButton(-1);
        CUIXMenuHash::GetInstance()->SaveMenuBar(CurrentMenu, MenuBar);
        int iNoted = -1;
        AddTemplateMenus(iNoted);
        const int iDefault = MenuList.AddString(LoadLibraryString(IDS_UIX_DEFAULT_MENU));
        // A NULL data pointer marks the default menu; selecting, searching and resetting tell it
        // from the templates' items by that.
        MenuList.SetItemDataPtr(iDefault, NULL);
        if (iNoted < 0) {
            DefaultMenuShown = TRUE;
            iNoted = iDefault;
        }
        // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly below. It saves the
        // bar under SelectedMenu, which therefore has to be set first.
        SelectedMenu = CurrentMenu;
        MenuList.SetCurSel(iNoted);
        UpdateData(FALSE);
        OnSelchangeMenuSelector();
    } else {
        MenuList.EnableWindow(FALSE);
        GetDlgItem(IDC_UIX_FRAME_MENU_RESET)->EnableWindow(FALSE);
        MenuDescription = LoadLibraryString(IDS_UIX_CANT_CUSTOMIZE_MENUS);
        UpdateData(FALSE);
    }

    ContextMenuList.SetCurSel(ContextMenuList.AddString(LoadLibraryString(IDS_UIX_NO_CONTEXT_MENU)));
    if (g_pContextMenuMgr != NULL) {
        CStringList names;
        g_pContextMenuMgr->ListMenuNames(names);
        for (POSITION pos = names.GetHeadPosition(); pos != NULL;)
            ContextMenuList.AddString(names.GetNext(pos));
        // The "no menu" item is counted too: a manager with two menus gives 3 and enables the
        // list, one without menus gives 1 and disables it.
        const BOOL bMenus = ContextMenuList.GetCount() > 1;
        ContextLabel.EnableWindow(bMenus);
        ContextMenuList.EnableWindow(bMenus);
    } else {
        for (CWnd* pControl : {(CWnd*)&ContextLabel, (CWnd*)&ContextMenuList, (CWnd*)&Hint, (CWnd*)&ContextGroup,
                               (CWnd*)&ContextResetButton})
            pControl->ShowWindow(SW_HIDE);
    }

    const UINT uiFlags = GetSheetFlags();
    if ((uiFlags & CUIXToolbarCustomize::kMenuShadowsOption) == 0)
        ShadowsCheck.ShowWindow(SW_HIDE);
    if ((uiFlags & CUIXToolbarCustomize::kMenuAnimationOption) == 0) {
        AnimationLabel.ShowWindow(SW_HIDE);
        AnimationList.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// Adds the MDI templates' menus with the template as item data, and sets iNoted to the item whose
// shared menu is CurrentMenu. Without such an item iNoted stays as passed in, which OnInitDialog
// takes to mean the default menu.
void CUIXMenuPage::AddTemplateMenus(int& iNoted)
{
    CWinApp* pApp = AfxGetApp();
    if (!AutoSet || pApp == NULL || pApp->m_pDocManager == NULL)
        return;
    CMap<UINT, UINT, BOOL, BOOL> resourcesListed;
    for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
        CMultiDocTemplate* pTemplate =
            DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->m_pDocManager->GetNextDocTemplate(pos));
        BOOL bListed = FALSE;
        // Templates with the same resource id share one item: for ids 130, 130 and 140, the second
        // 130 is found in the map and skipped.
        if (pTemplate == NULL || pTemplate->m_hMenuShared == NULL ||
            resourcesListed.Lookup(pTemplate->m_nIDResource, bListed))
            continue;
        resourcesListed[pTemplate->m_nIDResource] = TRUE;
        CString strName;
        pTemplate->GetDocString(strName, CDocTemplate::fileNewName);
        const int iItem = MenuList.AddString(strName);
        MenuList.SetItemDataPtr(iItem, pTemplate);
        if (pTemplate->m_hMenuShared == CurrentMenu)
            iNoted = iItem;
    }
    // Sorting may have moved the noted item: find it again by its template.
    if (iNoted >= 0) {
        for (int i = 0; i < MenuList.GetCount(); i++) {
            CMultiDocTemplate* pTemplate = (CMultiDocTemplate*)MenuList.GetItemDataPtr(i);
            if (pTemplate != NULL && pTemplate->m_hMenuShared == CurrentMenu)
                iNoted = i;
        }
    }
}

// Also called directly by OnInitDialog and SelectMenu. The bar still shows the previous menu at
// this point, so its buttons are saved before the rebuild replaces them; a NULL SelectedMenu skips
// that save.
void CUIXMenuPage::OnSelchangeMenuSelector()
{
    if (MenuBar == NULL)
        return;
    UpdateData(TRUE);
    if (SelectedMenu != NULL) {
        MenuBar->SetHighlightedButton(-1);
        CUIXMenuHash::GetInstance()->SaveMenuBar(SelectedMenu, MenuBar);
    }
    const int iSelected = MenuList.GetCurSel();
    if (iSelected < 0) {
        MenuDescription.Empty();
        MenuIcon.SetIcon(NULL);
        UpdateData(FALSE);
        SelectedMenu = NULL;
        return;
    }
    HMENU hMenu = NULL;
    HICON hIcon = NULL;
    CMultiDocTemplate* pTemplate = (CMultiDocTemplate*)MenuList.GetItemDataPtr(iSelected);
    if (pTemplate == NULL) {
        MenuDescription = LoadLibraryString(IDS_UIX_DEFAULT_MENU_DESCRIPTION);
        CWnd* pMainWnd = AfxGetMainWnd();
        if (pMainWnd != NULL)
            hIcon = (HICON)::GetClassLongPtr(pMainWnd->GetSafeHwnd(), GCLP_HICON);
        hMenu = MenuBar->DefaultMenu;
    } else {
        pTemplate->GetDocString(MenuDescription, CDocTemplate::regFileTypeName);
        hIcon = AfxGetApp()->LoadIcon(pTemplate->m_nIDResource);
        if (hIcon == NULL)
            hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
        hMenu = pTemplate->m_hMenuShared;
    }
    MenuBar->BuildFromMenu(hMenu, FALSE, FALSE);
    MenuIcon.SetIcon(hIcon);
    SelectedMenu = hMenu;
    UpdateData(FALSE);
}

// Compares data pointers, so a NULL pTemplate finds the default menu's item. When FALSE is
// returned, neither the bar nor the page's state has been changed.
BOOL CUIXMenuPage::SelectMenu(CDocTemplate* pTemplate, BOOL bKeepSelected)
{
    if (MenuBar == NULL || MenuList.GetSafeHwnd() == NULL)
        return FALSE;
    int iFound = -1;
    for (int i = 0; i < MenuList.GetCount() && iFound < 0; i++)
        if ((CDocTemplate*)MenuList.GetItemDataPtr(i) == pTemplate)
            iFound = i;
    if (iFound < 0)
        return FALSE;
    // The bar's set was already saved or comes from a menu that no longer exists: it is not saved again.
    if (!bKeepSelected)
        SelectedMenu = NULL;
    // Read before the handler below rebuilds the bar, because OnDestroy will build the bar from
    // this handle.
    CurrentMenu = MenuBar->Menu;
    MenuList.SetCurSel(iFound);
    OnSelchangeMenuSelector();
    return TRUE;
}

// Reads the popup's window position and buttons, so it has to run before the popup is closed and
// before ContextMenu is cleared.
void CUIXMenuPage::SaveContextMenu()
{
    if (ContextMenu == NULL || ContextMenu->GetSafeHwnd() == NULL)
        return;
    CRect rectPopup;
    ContextMenu->GetWindowRect(rectPopup);
    ContextMenuPosition = rectPopup.TopLeft();
    CUIXMenuHash::GetInstance()->SaveMenuBar(ContextMenu->HMenu, ContextMenu->GetMenuBar());
}

// SetCurSel sends no notification, so putting the list back to item 0 does not run
// OnSelchangeContextMenuList again.
void CUIXMenuPage::CloseContextMenu(CUIXPopupMenu* pMenuPopup)
{
    // A popup the page already let go (it is closing it to open another) leaves the page's choice alone.
    if (ContextMenu == NULL || pMenuPopup != ContextMenu)
        return;
    SaveContextMenu();
    ContextMenu = NULL;
    if (ContextMenuList.GetSafeHwnd() != NULL)
        ContextMenuList.SetCurSel(0);
    if (ContextResetButton.GetSafeHwnd() != NULL)
        ContextResetButton.EnableWindow(FALSE);
    ContextMenuResId = 0;
}

void CUIXMenuPage::OnSelchangeContextMenuList()
{
    ContextResetButton.EnableWindow(FALSE);
    if (g_pContextMenuMgr == NULL)
        return;
    ContextMenuResId = 0;
    if (ContextMenu != NULL) {
        SaveContextMenu();
        CUIXPopupMenu* pOld = ContextMenu;
        // Cleared before WM_CLOSE, so that CloseContextMenu returns at its first test. Otherwise
        // it would set the list back to item 0 and the choice read below would be lost.
        ContextMenu = NULL;
        pOld->SendMessage(WM_CLOSE);
    }
    const int iSelected = ContextMenuList.GetCurSel();
    if (iSelected <= 0)
        return;
    UpdateData(TRUE);
    HMENU hMenu = g_pContextMenuMgr->FindMenuByName(ContextMenuName, &ContextMenuResId);
    if (hMenu == NULL) {
        ::MessageBeep((UINT)-1);
        return;
    }
    HMENU hPopup = ::GetSubMenu(hMenu, 0);
    if (hPopup == NULL)
        return;
    CUIXPopupMenu* pPopup = new CUIXPopupMenu(this, ContextMenuName);
    // The manager keeps the menu: the popup must not destroy it when it closes.
    if (!g_uixGlobalData.isWinNT4)
        pPopup->OwnsMenu = FALSE;
    CWnd* pParent = ParentFrame != NULL ? (CWnd*)ParentFrame : (CWnd*)GetTopLevelFrame();
    // The popup deletes itself when its window goes, created or not.
    ContextMenu = pPopup;
    if (pPopup->Create(pParent, ContextMenuPosition.x, ContextMenuPosition.y, hPopup, FALSE, FALSE)) {
        ContextResetButton.EnableWindow(TRUE);
    } else {
        // The popup deletes itself after a failed Create, so a pointer kept here would make the
        // next save or close use a destroyed object.
        ContextMenu = NULL;
        AfxMessageBox(LoadLibraryString(IDS_UIX_CANT_CREATE_CONTEXT_MENU));
    }
}

BOOL CUIXMenuPage::ConfirmReset(const CString& strMenuName)
{
    CString strPrompt;
    strPrompt.Format(LoadLibraryString(IDS_UIX_RESET_MENU_PROMPT), (LPCTSTR)strMenuName);
    return AfxMessageBox(strPrompt, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The manager's entries are imported into the open popup and the frame is told, with the popup or
// NULL as LPARAM. The selection handler then saves the popup's buttons in the menu hash, closes it
// and opens a new one at the same position, which can fail and leave ContextMenu NULL.
void CUIXMenuPage::OnResetContextMenu()
{
    if (g_pContextMenuMgr == NULL)
        return;
    UpdateData(TRUE);
    if (!ConfirmReset(ContextMenuName))
        return;
    UINT uiResId = 0;
    HMENU hMenu = g_pContextMenuMgr->FindMenuByName(ContextMenuName, &uiResId);
    if (hMenu == NULL) {
        ::MessageBeep((UINT)-1);
        return;
    }
    if (ContextMenu != NULL)
        ContextMenu->GetMenuBar()->ImportFromMenu(::GetSubMenu(hMenu, 0));
    if (ParentFrame != NULL)
        ParentFrame->SendMessage(UIXTOOLBAR_RESETCONTEXTMENU, uiResId, (LPARAM)ContextMenu);
    OnSelchangeContextMenuList();
    if (ContextMenu != NULL) {
        ContextMenu->RecalcLayout(TRUE);
        ContextMenu->GetMenuBar()->Invalidate();
        ContextMenu->GetMenuBar()->UpdateWindow();
    }
}

// Returns the replaced handle, which OnResetFrameMenu destroys once the frame has been updated.
// NULL means that the bar has no resource id for its default menu and nothing was changed.
HMENU CUIXMenuPage::ResetDefaultMenu()
{
    const UINT uiResId = MenuBar->DefaultMenuResId;
    if (uiResId == 0)
        return NULL;
    HMENU hOld = MenuBar->DefaultMenu;
    HMENU hFresh = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(uiResId));
    // The bar's hook for a default menu that was loaded again.
    MenuBar->OnDefaultMenuReady(hFresh);
    MenuBar->BuildFromMenu(hFresh, TRUE, FALSE);
    if (ParentFrame != NULL) {
        // The frame is told after the rebuild and before the save, so changes it makes to the
        // bar's buttons are stored with them. A nonzero answer leads to a new layout.
        if (ParentFrame->SendMessage(UIXTOOLBAR_RESETMENU, uiResId) != 0)
            MenuBar->AdjustLayout();
        ParentFrame->m_hMenuDefault = hFresh;
    }
    CUIXMenuHash::GetInstance()->SaveMenuBar(hFresh, MenuBar);
    if (DefaultMenuShown)
        CurrentMenu = hFresh;
    SelectedMenu = hFresh;
    return hOld;
}

HMENU CUIXMenuPage::ResetTemplateMenu(CMultiDocTemplate* pTemplate)
{
    HMENU hOld = pTemplate->m_hMenuShared;
    pTemplate->m_hMenuShared = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(pTemplate->m_nIDResource));
    MenuBar->BuildFromMenu(pTemplate->m_hMenuShared, FALSE, FALSE);
    // MDI child frames keep their own copy of the template's shared menu handle, so this is done
    // while the old menu still exists.
    CUIXMenuBar::UpdateTemplateChildMenus(pTemplate);
    if (ParentFrame != NULL && ParentFrame->SendMessage(UIXTOOLBAR_RESETMENU, pTemplate->m_nIDResource) != 0)
        MenuBar->AdjustLayout();
    CUIXMenuHash::GetInstance()->SaveMenuBar(pTemplate->m_hMenuShared, MenuBar);
    // CurrentMenu has to follow to the new handle, or OnDestroy would build the bar from a
    // destroyed menu.
    if (hOld == CurrentMenu)
        CurrentMenu = pTemplate->m_hMenuShared;
    SelectedMenu = pTemplate->m_hMenuShared;
    return hOld;
}

void CUIXMenuPage::OnResetFrameMenu()
{
    UpdateData(TRUE);
    const int iSelected = MenuList.GetCurSel();
    if (MenuBar == NULL || iSelected < 0)
        return;
    if (!ConfirmReset(MenuName))
        return;
    CMultiDocTemplate* pTemplate = (CMultiDocTemplate*)MenuList.GetItemDataPtr(iSelected);
    HMENU hOld = pTemplate == NULL ? ResetDefaultMenu() : ResetTemplateMenu(pTemplate);
    if (ParentFrame != NULL)
        ParentFrame->OnUpdateFrameMenu(CurrentMenu);
    if (hOld != NULL) {
        // Windows can reuse a destroyed menu's handle value. The hash entry is removed first, so
        // that a later menu is not taken for this one.
        CUIXMenuHash::GetInstance()->RemoveMenu(hOld);
        ::DestroyMenu(hOld);
    }
    MenuBar->Invalidate();
    MenuBar->UpdateWindow();
}

// WM_DESTROY reaches the page before its child windows are destroyed, so UpdateData can still read
// the controls.
void CUIXMenuPage::OnDestroy()
{
    UpdateData(TRUE);
    CUIXPopupMenu::AnimationType =
        AnimationIndex == AnimationList.GetCount() - 1 ? kSystemAnimation : AnimationIndex;
    if (MenuBar != NULL) {
        MenuBar->MenuPage = NULL;
        // The edits are saved first, because the rebuild below replaces the buttons they consist
        // of.
        if (SelectedMenu != NULL) {
            MenuBar->SetHighlightedButton(-1);
            CUIXMenuHash::GetInstance()->SaveMenuBar(SelectedMenu, MenuBar);
        }
        if (CurrentMenu != NULL)
            MenuBar->BuildFromMenu(CurrentMenu, FALSE, FALSE);
    }
    if (ContextMenu != NULL) {
        CUIXPopupMenu* pPopup = ContextMenu;
        // Asks the popup's bar to end a capture or drag in progress before its buttons are saved.
        // ContextMenu is then cleared before WM_CLOSE, so CloseContextMenu leaves the page's
        // controls alone.
        pPopup->GetMenuBar()->SendMessage(WM_CANCELMODE);
        SaveContextMenu();
        ContextMenu = NULL;
        pPopup->SendMessage(WM_CLOSE);
    }
    CUIXPopupMenu::MenuShadows = Shadows;
    CPropertyPage::OnDestroy();
}
