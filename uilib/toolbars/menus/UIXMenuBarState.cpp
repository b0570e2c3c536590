// The menu bar's saved state: one button set per menu (the frame's default menu and the shared menu of every
// multi-document template) in the registry, the images reset across all sets and the return to the menus'
// resources. The maximized child's buttons stay out of every stored set and come back afterwards.
#include "UIXMenuBar.h"

#include "UIXCustomizeButton.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuHash.h"
#include "UIXMenuPage.h"
#include "UIXRegisteredMessages.h"
#include "UIXRegistry.h"
#include "UIXRegistrySections.h"
#include "UIXTearOffIdManager.h"
#include "UIXToolbarMenuButton.h"
#include "UIXWorkspace.h"

#include <afxpriv.h>

#include <functional>

namespace {

// Calls back for every multi-document template that has a shared menu.
void ForEachTemplateMenu(const std::function<void(CMultiDocTemplate*)>& visit)
{
    // Nothing is visited when there is no application object or it has no document manager, so
    // callers need no test of their own before asking for the template menus.
    CWinApp* pApp = AfxGetApp();
    CDocManager* pDocManager = pApp != NULL ? pApp->m_pDocManager : NULL;
    if (pDocManager == NULL)
        return;
    for (POSITION pos = pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
        // The call moves pos on before visit runs, so a visitor may replace the template's shared
        // menu without upsetting the walk. The cast gives NULL for a template of another kind,
        // which is passed over.
        CMultiDocTemplate* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pDocManager->GetNextDocTemplate(pos));
        if (pTemplate != NULL && pTemplate->m_hMenuShared != NULL)
            visit(pTemplate);
    }
}

BOOL HasDocManager()
{
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->m_pDocManager != NULL;
}

} // namespace

// The frame is laid out first because another set of buttons can change the bar's size; the bar is
// then painted at once at its new place. A parent that is not a frame skips the first step, a bar
// without a window the second.
void CUIXMenuBar::RedrawAfterStateChange()
{
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, ParentWnd))
        pFrame->RecalcLayout(TRUE);
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Reads one menu's set into the bar and files it in the menu hash under hMenu. When the registry
// has no set, or the resource has changed since, the set is built from hMenu instead. The bar
// serves as working space, so the caller must load the shown menu's set again afterwards.
BOOL CUIXMenuBar::LoadMenuSet(const CString& strPath, int nIndex, UINT uiSectionId, UINT uiResId, HMENU hMenu,
                              BOOL bDefaultMenu, HMENU hShown)
{
    CUIXMenuHash* pHash = CUIXMenuHash::GetInstance();
    // The original items are read and the flag is cleared before the load, so that
    // ResourceChanged, when tested below, speaks of this set and not of the one loaded before it.
    ReadOriginalMenuItems(uiResId);
    ResourceChanged = FALSE;
    const BOOL bLoaded = CUIXToolBar::LoadState(strPath, nIndex, uiSectionId);
    CWnd* pOwner = GetOwner();
    if ((bLoaded && !ResourceChanged) || pOwner == NULL) {
        pHash->SaveMenuBar(hMenu, this);
        return bLoaded;
    }
    // The set is built again from the menu itself; the owner may put its own buttons back.
    Menu = NULL;
    BuildFromMenu(hMenu, bDefaultMenu, TRUE);
    UINT uiReportedId = uiResId;
    // A default menu without a resource id takes the owner's help id instead. An owner that
    // answers 0x20080 is reported as 0x80, since HID_BASE_RESOURCE is 0x20000; an answer of 0
    // leaves the id 0.
    if (bDefaultMenu && uiReportedId == 0) {
        const LRESULT lHelpId = pOwner->SendMessage(WM_HELPHITTEST);
        if (lHelpId != 0)
            uiReportedId = (UINT)(lHelpId - HID_BASE_RESOURCE);
    }
    // The message is sent, not posted: what the owner changes in the bar is already there when the
    // next step saves the set.
    pOwner->SendMessage(UIXTOOLBAR_RESETMENU, uiReportedId);
    pHash->SaveMenuBar(hMenu, this);
    // The bar goes on showing the menu it showed, not the last one rebuilt.
    Menu = hShown;
    return FALSE;
}

BOOL CUIXMenuBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT /*uiID*/)
{
    const CString strPath = BuildRegistryPath(g_uixRegistrySectionMenuBar, lpszProfileName);
    const BOOL bWasMaximized = ChildMaximized;
    const HMENU hShown = Menu;
    // The child's buttons go before the first set is read, because each set loaded or built below
    // is saved from this same bar.
    SetChildMaximized(FALSE, NULL, FALSE);
    if (DocumentMenus) {
        ForEachTemplateMenu([&](CMultiDocTemplate* pTemplate) {
            LoadMenuSet(strPath, nIndex, pTemplate->m_nIDResource, pTemplate->m_nIDResource,
                        pTemplate->m_hMenuShared, FALSE, hShown);
        });
    }
    // The default menu's section is 0, the one SaveState writes, while its resource id is passed
    // apart from it and serves the comparison with the resource.
    LoadMenuSet(strPath, nIndex, 0, DefaultMenuResId, DefaultMenu, TRUE, hShown);
    // The bar now holds the default menu's buttons, whichever menu was shown, so the shown menu's
    // own set is fetched back from the hash.
    const BOOL bOk = Menu != NULL && CUIXMenuHash::GetInstance()->LoadMenuBar(Menu, this);
    if (bWasMaximized)
        RestoreChildButtons(!bOk);
    if (bOk)
        RedrawAfterStateChange();
    RecalcLayout();
    BuildMnemonicMap();
    return TRUE;
}

BOOL CUIXMenuBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT /*uiID*/)
{
    const CString strPath = BuildRegistryPath(g_uixRegistrySectionMenuBar, lpszProfileName);
    CUIXMenuHash* pHash = CUIXMenuHash::GetInstance();
    // The shown buttons are put in the hash first, since each LoadMenuBar below overwrites the bar
    // and this copy is what brings them back at the end.
    pHash->SaveMenuBar(Menu, this);
    const BOOL bWasMaximized = ChildMaximized;
    SetChildMaximized(FALSE, NULL, FALSE);
    if (DocumentMenus) {
        ForEachTemplateMenu([&](CMultiDocTemplate* pTemplate) {
            // A menu without a set in the hash is passed over and its registry section stays as it
            // was. The return leaves just the callback; the walk goes on with the next template.
            if (!pHash->LoadMenuBar(pTemplate->m_hMenuShared, this))
                return;
            ReadOriginalMenuItems(pTemplate->m_nIDResource);
            CUIXToolBar::SaveState(strPath, nIndex, pTemplate->m_nIDResource);
        });
    }
    if (pHash->LoadMenuBar(DefaultMenu, this)) {
        ReadOriginalMenuItems(DefaultMenuResId);
        CUIXToolBar::SaveState(strPath, nIndex, 0);
    }
    const BOOL bOk = Menu != NULL && pHash->LoadMenuBar(Menu, this);
    if (bWasMaximized)
        RestoreChildButtons(!bOk);
    AdjustSizeImmediate(TRUE);
    if (bOk)
        RedrawAfterStateChange();
    RecalcLayout();
    return TRUE;
}

void CUIXMenuBar::ResetAllImages()
{
    CUIXMenuHash* pHash = CUIXMenuHash::GetInstance();
    pHash->SaveMenuBar(Menu, this);
    auto resetSet = [&](HMENU hMenu) {
        if (!pHash->LoadMenuBar(hMenu, this))
            return;
        CUIXToolBar::ResetAllImages();
        // The changed set is filed again under its menu, or the next load of that menu would bring
        // the earlier images back.
        pHash->SaveMenuBar(hMenu, this);
    };
    ForEachTemplateMenu([&](CMultiDocTemplate* pTemplate) { resetSet(pTemplate->m_hMenuShared); });
    resetSet(DefaultMenu);
    if (Menu != NULL && pHash->LoadMenuBar(Menu, this))
        RedrawAfterStateChange();
}

BOOL CUIXMenuBar::RestoreOriginalState()
{
    CUIXMenuHash* pHash = CUIXMenuHash::GetInstance();
    if (Menu != NULL)
        pHash->SaveMenuBar(Menu, this);
    // Building from the menus replaces the bar's buttons, so a copy of the customize button is
    // kept aside. It is created from the runtime class, which preserves a derived button type.
    CCustomizeButton* pCustomizeCopy = NULL;
    if (CustomizeButton != NULL) {
        pCustomizeCopy = DYNAMIC_DOWNCAST(CCustomizeButton, CustomizeButton->GetRuntimeClass()->CreateObject());
        if (pCustomizeCopy != NULL)
            pCustomizeCopy->CopyFrom(*(CUIXToolbarButton*)CustomizeButton);
    }
    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, ParentWnd);
    if (g_pTearOffIdManager != NULL)
        g_pTearOffIdManager->Reset(NULL);
    const BOOL bWasMaximized = ChildMaximized;
    SetChildMaximized(FALSE, NULL, TRUE);

    HINSTANCE hResources = AfxGetResourceHandle();
    HMENU hActiveMenu = Menu;
    BOOL bFound = FALSE;
    CDocTemplate* pActiveTemplate = NULL;
    if (HasDocManager()) {
        if (CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, ParentWnd)) {
            CMDIChildWnd* pChild = pFrame->GetSafeHwnd() != NULL ? pFrame->MDIGetActive() : NULL;
            CDocument* pDocument = pChild != NULL ? pChild->GetActiveDocument() : NULL;
            if (pDocument != NULL)
                pActiveTemplate = pDocument->GetDocTemplate();
        }
        ForEachTemplateMenu([&](CMultiDocTemplate* pTemplate) {
            HMENU hOld = pTemplate->m_hMenuShared;
            pTemplate->m_hMenuShared = ::LoadMenu(hResources, MAKEINTRESOURCE(pTemplate->m_nIDResource));
            BuildFromMenu(pTemplate->m_hMenuShared, FALSE, FALSE);
            pHash->SaveMenuBar(pTemplate->m_hMenuShared, this);
            if (pTemplate == pActiveTemplate) {
                hActiveMenu = pTemplate->m_hMenuShared;
                bFound = TRUE;
            }
            // The children are updated while the old menu still exists; only then does its set
            // leave the hash and the handle get destroyed.
            UpdateTemplateChildMenus(pTemplate);
            if (hOld != NULL) {
                pHash->RemoveMenu(hOld);
                ::DestroyMenu(hOld);
            }
        });
    }
    if (DefaultMenuResId != 0) {
        HMENU hOld = DefaultMenu;
        DefaultMenu = ::LoadMenu(hResources, MAKEINTRESOURCE(DefaultMenuResId));
        OnDefaultMenuReady(DefaultMenu);
        BuildFromMenu(DefaultMenu, TRUE, FALSE);
        pHash->SaveMenuBar(DefaultMenu, this);
        // The template of the active document decides which menu is shown. The default menu is
        // taken when no template matched, for example with no child window open.
        if (!bFound)
            hActiveMenu = DefaultMenu;
        // The frame's copies of the default menu handle are renewed before the old menu is
        // destroyed below, so that they do not keep a dead handle.
        if (pMDIFrame != NULL)
            pMDIFrame->GetFrameImpl().defaultMenu = DefaultMenu;
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, ParentWnd))
            pFrame->m_hMenuDefault = DefaultMenu;
        if (hOld != NULL) {
            pHash->RemoveMenu(hOld);
            ::DestroyMenu(hOld);
        }
    }
    // The last set built is still in the bar, so the active menu's set is loaded over it; Menu
    // changes only if that works.
    if (pHash->LoadMenuBar(hActiveMenu, this)) {
        Menu = hActiveMenu;
        if (!bWasMaximized)
            RedrawAfterStateChange();
    }
    if (pMDIFrame != NULL)
        pMDIFrame->OnUpdateFrameMenu(Menu);
    if (bWasMaximized)
        RestoreChildButtons(TRUE);
    // An open menu page shows the menu it had chosen again, now from the resource.
    if (MenuPage != NULL)
        MenuPage->SelectMenu(pActiveTemplate, FALSE);
    if (pCustomizeCopy != NULL) {
        InsertButton(pCustomizeCopy, -1);
        CustomizeButton = pCustomizeCopy;
        RecalcLayout();
        AdjustSizeImmediate(TRUE);
    }
    return TRUE;
}

BOOL CUIXMenuBar::ReadOriginalMenuItems(UINT uiResId)
{
    // The list owns its buttons. It is emptied even when FALSE is returned below, so the items of
    // one menu are not compared with the stored set of another.
    while (!OrigButtons.IsEmpty())
        delete OrigButtons.RemoveHead();
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace == NULL || !pWorkspace->KeepResourceButtons || uiResId == 0)
        return FALSE;
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(uiResId));
    if (hMenu == NULL)
        return FALSE;
    // Only the command ids take part in the comparison with the stored original items; texts are not read.
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu; the
        // branches below rest on these two values.
        const UINT uiId = ::GetMenuItemID(hMenu, i);
        CUIXToolbarButton* pButton = NULL;
        if (uiId == 0) {
            pButton = new CUIXToolbarButton;
            pButton->Style = TBBS_SEPARATOR;
        } else if (uiId == (UINT)-1) {
            CUIXToolbarMenuButton* pMenuButton =
                DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, MenuButtonClass->CreateObject());
            if (pMenuButton == NULL)
                continue;
            pMenuButton->CommandId = 0;
            pMenuButton->SetImage(-1);
            // The submenu belongs to hMenu and dies with it, so the button has to read it before
            // DestroyMenu below.
            pMenuButton->CreateFromMenu(::GetSubMenu(hMenu, i));
            pButton = pMenuButton;
        } else {
            pButton = new CUIXToolbarButton(uiId, -1, _T(""), FALSE, FALSE);
        }
        OrigButtons.AddTail(pButton);
    }
    ::DestroyMenu(hMenu);
    return TRUE;
}
