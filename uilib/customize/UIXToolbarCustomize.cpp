/*
 * Runs the modeless customize sheet and keeps a catalogue of commands. The constructor makes the
 * pages, adds those that have something to work on and can fill the catalogue from the frame's
 * default menu. CreateModeless then makes the window and enters customize mode; PostNcDestroy
 * leaves that mode and deletes the sheet, so a sheet that gets a window must be created with new.
 * Buttons enter the catalogue through AddCommandButton, which files copies under their category
 * and under the all-commands one and records id and text in allCommands, where names are looked
 * up.
 */
#include "UIXToolbarCustomize.h"

#include "UIXContextMenuManager.h"
#include "UIXDockBar.h"
#include "UIXFrameWnd.h"
#include "UIXKeyboardManager.h"
#include "UIXKeyboardPage.h"
#include "UIXLocalResource.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuPage.h"
#include "UIXMouseManager.h"
#include "UIXMousePage.h"
#include "UIXOptionsPage.h"
#include "UIXOutlookBar.h"
#include "UIXReBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolsPage.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxpriv.h>

IMPLEMENT_DYNAMIC(CUIXToolbarCustomize, CPropertySheet)

BEGIN_MESSAGE_MAP(CUIXToolbarCustomize, CPropertySheet)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// The room the Close button takes below the pages, beside its own height, and its margins.
const int kCloseButtonExtraHeight = 16;
const int kCloseButtonMargin = 8;
const int kCloseButtonDrop = 4;

} // namespace

CUIXToolbarCustomize::CUIXToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT uiFlags)
    : CPropertySheet(_T(""), pWndParentFrame), parentFrame(pWndParentFrame), autoSetFromMenus(bAutoSetFromMenus),
      flags(uiFlags), menuPage(NULL), mousePage(NULL), keyboardPage(NULL), optionsPage(NULL), toolsPage(NULL)
{
    if (!CUIXVisualManager::GetInstance()->IsMenuShadowOptionOffered())
        flags &= ~kLookOption;
    // The pages, created and added in the order the user sees their tabs.
    const BOOL bMenuBar = GetFrameMenuBar(pWndParentFrame) != NULL;
    {
        CUIXLocalResource resourceScope;
        keyboardPage = new CUIXKeyboardPage(pWndParentFrame, bAutoSetFromMenus);
        menuPage = new CUIXMenuPage(pWndParentFrame, bAutoSetFromMenus);
        mousePage = new CUIXMousePage;
        if ((flags & kNoToolsPage) == 0)
            toolsPage = new CUIXToolsPage;
        optionsPage = new CUIXOptionsPage(bMenuBar);
    }
    // A page that is not added here still exists as an object; the destructor deletes the pages
    // itself, whether or not they became tabs.
    if (toolsPage != NULL && CUIXUserToolsManager::GetInstance() != NULL)
        AddPage(toolsPage);
    if (g_pKeyboardManager != NULL && pWndParentFrame != NULL && pWndParentFrame->m_hAccelTable != NULL)
        AddPage(keyboardPage);
    if (g_pContextMenuMgr != NULL || bMenuBar)
        AddPage(menuPage);
    if (g_pMouseManager != NULL)
        AddPage(mousePage);
    AddPage(optionsPage);

    CString strCaption;
    {
        CUIXLocalResource resourceScope;
        strCaption.LoadString(IDS_UIX_CUSTOMIZE_CAPTION);
        allCommandsName.LoadString(IDS_UIX_ALL_COMMANDS);
    }
    // No NULL test is needed: the keyboard page is created in every case, even when it is not
    // added as a tab.
    keyboardPage->SetAllCommandsName(allCommandsName);
    SetTitle(strCaption);
    // The all-commands name must be loaded by now, because AddCommandButton compares category
    // names with it to end its recursion.
    if (bAutoSetFromMenus && pWndParentFrame != NULL)
        AddCommandsFromMenu(GetFrameDefaultMenu(pWndParentFrame));
}

HMENU CUIXToolbarCustomize::GetFrameDefaultMenu(CFrameWnd* pFrame)
{
    if (pFrame->m_hMenuDefault != NULL)
        return pFrame->m_hMenuDefault;
    // The frame handed its menu to its menu bar.
    CUIXMenuBar* pMenuBar = GetFrameMenuBar(pFrame);
    return pMenuBar != NULL ? pMenuBar->DefaultMenu : NULL;
}

CUIXToolbarCustomize::~CUIXToolbarCustomize()
{
    // The map holds bare pointers, so the lists and the button copies in them have to be deleted
    // by hand.
    for (POSITION pos = categories.GetStartPosition(); pos != NULL;) {
        CString strName;
        void* pList = NULL;
        categories.GetNextAssoc(pos, strName, pList);
        CObList* pButtons = (CObList*)pList;
        while (!pButtons->IsEmpty())
            delete pButtons->RemoveHead();
        delete pButtons;
    }
    categories.RemoveAll();
    delete keyboardPage;
    delete menuPage;
    delete mousePage;
    delete optionsPage;
    delete toolsPage;
}

CUIXMenuBar* CUIXToolbarCustomize::GetFrameMenuBar(CFrameWnd* pFrame)
{
    // The cast gives NULL for a NULL frame too, so a sheet made without a frame simply has no menu
    // bar.
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetFrameImpl().GetMenuBar();
    if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSdiFrame->GetFrameImpl().GetMenuBar();
    return NULL;
}

BOOL CUIXToolbarCustomize::CreateModeless()
{
    CUIXLocalResource resourceScope;
    // Only the mirrored layout is taken over from the frame, so a right-to-left frame gets a
    // right-to-left sheet; the style -1 leaves the other styles to CPropertySheet.
    const DWORD dwExStyle = parentFrame != NULL ? (parentFrame->GetExStyle() & WS_EX_LAYOUTRTL) : 0;
    if (!Create(parentFrame, (DWORD)-1, dwExStyle))
        return FALSE;
    // Entered after the window exists, so a failed Create does not leave the frame's windows
    // disabled.
    SetFrameCustomizeMode(TRUE);
    return TRUE;
}

int CUIXToolbarCustomize::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (flags & kContextHelp)
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    // Set while the window is being created, so the sheet can already be found when OnInitDialog
    // runs and when customize mode starts.
    g_pCustomizeSheet = this;
    return 0;
}

BOOL CUIXToolbarCustomize::OnInitDialog()
{
    BOOL bResult = CPropertySheet::OnInitDialog();
    // A modeless sheet hides its buttons; Cancel comes back below the pages as "Close".
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    if (pCancel == NULL)
        return bResult;
    pCancel->ShowWindow(SW_SHOW);
    pCancel->EnableWindow(TRUE);
    CRect rectCancel;
    pCancel->GetWindowRect(rectCancel);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // Makes room for the button row: a button 23 pixels high makes the sheet 39 pixels taller,
    // while its width stays.
    SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() + rectCancel.Height() + kCloseButtonExtraHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ScreenToClient(rectCancel);
    CRect rectClient;
    GetClientRect(rectClient);
    // Right-aligned with a margin: in a client area 400 pixels wide a button of 75 starts at 317,
    // and it sits 4 pixels below its former top.
    pCancel->SetWindowPos(NULL, rectClient.right - rectCancel.Width() - kCloseButtonMargin,
                          rectCancel.top + kCloseButtonDrop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // OK stays hidden, so the default-button style moves from it to the Close button.
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->ModifyStyle(BS_DEFPUSHBUTTON, 0);
    pCancel->ModifyStyle(0, BS_DEFPUSHBUTTON);
    CString strClose;
    {
        CUIXLocalResource resourceScope;
        strClose.LoadString(IDS_UIX_CLOSE_BUTTON);
    }
    pCancel->SetWindowText(strClose);
    if (CWnd* pHelp = GetDlgItem(IDHELP)) {
        const BOOL bHelp = (flags & kNoHelpButton) == 0;
        pHelp->ShowWindow(bHelp ? SW_SHOW : SW_HIDE);
        pHelp->EnableWindow(bHelp);
        if (bHelp)
            pHelp->SetWindowPos(NULL, rectClient.left + kCloseButtonMargin, rectCancel.top, 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return bResult;
}

BOOL CUIXToolbarCustomize::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDCANCEL:
        // ValidateTools can refuse the closing: the sheet then stays open and shows the Tools
        // page. The first two tests are those under which the constructor added that page.
        if (toolsPage != NULL && CUIXUserToolsManager::GetInstance() != NULL &&
            !ValidateTools(CUIXUserToolsManager::GetInstance()->GetUserTools())) {
            if (GetActivePage() != toolsPage)
                SetActivePage(toolsPage);
            return TRUE;
        }
        // This ends in PostNcDestroy, which deletes the sheet, so no member may be used after the
        // call.
        DestroyWindow();
        return TRUE;
    case IDHELP:
        // The index counts only the added pages, so it shifts with the managers that exist: the
        // Keyboard page, when added, is 1 behind the Tools page and 0 without it.
        if (parentFrame != NULL)
            parentFrame->SendMessage(UIXTOOLBAR_CUSTOMIZEHELP, GetActiveIndex(), (LPARAM)this);
        return TRUE;
    default:
        return CPropertySheet::OnCommand(wParam, lParam);
    }
}

void CUIXToolbarCustomize::PostNcDestroy()
{
    // Cleared before the frame is told, so code that handles UIXTOOLBAR_CUSTOMIZE no longer finds
    // a sheet whose window is gone. The delete must come last, since SetFrameCustomizeMode still
    // reads parentFrame.
    g_pCustomizeSheet = NULL;
    SetFrameCustomizeMode(FALSE);
    delete this;
}

void CUIXToolbarCustomize::SetFrameCustomizeMode(BOOL bCustomize)
{
    // Without a frame window there are no children to switch and nobody to tell, but the toolbars'
    // mode belongs to the class and still has to change.
    if (parentFrame == NULL || parentFrame->GetSafeHwnd() == NULL) {
        CUIXToolBar::SetCustomizeMode(bCustomize);
        return;
    }
    CWaitCursor waitCursor;
    // The bars stay usable: they are what is being customized.
    for (CWnd* pChild = parentFrame->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetNextWindow()) {
        // A child without a permanent CWnd object cannot be recognized as a bar by its runtime
        // class, so it is disabled like the rest.
        CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
        if (pPermanent != NULL && (pPermanent->IsKindOf(RUNTIME_CLASS(CDockBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXDockBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXOutlookBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXReBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXToolBar))))
            continue;
        pChild->EnableWindow(!bCustomize);
    }
    // Windows allows one locked window at a time, so the call can fail. The unlock below depends
    // on its result, as it would otherwise release a lock taken elsewhere.
    const BOOL bLocked = parentFrame->LockWindowUpdate();
    CUIXToolBar::SetCustomizeMode(bCustomize);
    parentFrame->SendMessage(UIXTOOLBAR_CUSTOMIZE, bCustomize);
    if (bLocked)
        parentFrame->UnlockWindowUpdate();
    if (!bCustomize) {
        CFrameWnd* pActive = parentFrame->GetActiveFrame();
        // The message is posted, not sent, so the active frame handles it after the current
        // message is finished, when the closing sheet is gone.
        if (pActive != NULL && pActive->GetSafeHwnd() != NULL)
            pActive->PostMessage(WM_SETFOCUS);
    }
}

void CUIXToolbarCustomize::AddCommandsFromMenu(HMENU hMenu, LPCTSTR lpszCategory)
{
    if (hMenu == NULL)
        return;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        TCHAR szText[256] = {};
        ::GetMenuString(hMenu, (UINT)i, szText, 255, MF_BYPOSITION);
        CString strText(szText);
        strText.Remove(_T('&'));
        if (HMENU hSubMenu = ::GetSubMenu(hMenu, i)) {
            // The name given at the top is passed down through all levels: a command under File,
            // then Recent, lands in the category "File", and "Recent" makes no category of its
            // own.
            AddCommandsFromMenu(hSubMenu, lpszCategory != NULL ? lpszCategory : (LPCTSTR)strText);
            continue;
        }
        const UINT uiCmd = ::GetMenuItemID(hMenu, i);
        // Separators report id 0, and -1 means the item has no command id.
        if (uiCmd == 0 || uiCmd == (UINT)-1)
            continue;
        CUIXToolbarButton button(uiCmd, -1, strText, FALSE, TRUE);
        // An item lying directly in the top menu has no popup to name its category, so it goes
        // into the all-commands category alone.
        AddCommandButton(lpszCategory != NULL ? lpszCategory : (LPCTSTR)allCommandsName, button);
    }
}

void CUIXToolbarCustomize::AddCommandButton(LPCTSTR lpszCategory, const CUIXToolbarButton& button, int iInsertAt)
{
    const CString strCategory(lpszCategory);
    void* pList = NULL;
    CObList* pButtons = NULL;
    if (categories.Lookup(strCategory, pList)) {
        pButtons = (CObList*)pList;
    } else {
        pButtons = new CObList(10);
        categories.SetAt(strCategory, pButtons);
        // The all-commands name is kept out of the order list because FillCategoryComboBox appends
        // it last by itself.
        if (strCategory != allCommandsName)
            categoryOrder.AddTail(strCategory);
    }
    for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pOld = (CUIXToolbarButton*)pButtons->GetNext(pos);
        // Buttons with a command are the same when their ids match, whatever their texts. Those
        // with id -1 are told apart by text: "Colors" and "Fonts" are both kept, a second "Colors"
        // is not.
        const BOOL bSame = button.CommandId != (UINT)-1 ? pOld->CommandId == button.CommandId
                                                         : pOld->CommandId == (UINT)-1 && pOld->Text == button.Text;
        if (bSame) {
            if (pOld->Text.IsEmpty())
                pOld->Text = button.Text;
            // Leaving here also skips the all-commands category, which got its copy when the
            // button first entered this one.
            return;
        }
    }
    // The copy is made through the runtime class, so a derived button keeps its type; that class
    // must support dynamic creation, or there is no object for CopyFrom to fill.
    CUIXToolbarButton* pCopy = (CUIXToolbarButton*)button.GetRuntimeClass()->CreateObject();
    pCopy->CopyFrom(button);
    // An index past the end finds no position, so the button is appended.
    POSITION posBefore = iInsertAt < 0 ? NULL : pButtons->FindIndex(iInsertAt);
    if (posBefore != NULL)
        pButtons->InsertBefore(posBefore, pCopy);
    else
        pButtons->AddTail(pCopy);
    // This branch ends the recursion started below. Duplicates have returned earlier, so an id
    // enters allCommands once, with the text it first came with.
    if (strCategory == allCommandsName) {
        if (button.CommandId != 0 && button.CommandId != (UINT)-1)
            allCommands.emplace_back(button.CommandId, button.Text);
        return;
    }
    // The insert index is not passed on: it counts positions in the category's own list, while the
    // all-commands list keeps the order of arrival.
    AddCommandButton(allCommandsName, button);
}

void CUIXToolbarCustomize::FillCategoryComboBox(CComboBox& comboBox, BOOL bIncludeEmpty) const
{
    for (POSITION pos = categoryOrder.GetHeadPosition(); pos != NULL;) {
        const CString& strName = categoryOrder.GetNext(pos);
        void* pList = NULL;
        if (!categories.Lookup(strName, pList))
            continue;
        CObList* pButtons = (CObList*)pList;
        if (!bIncludeEmpty) {
            BOOL bCommand = FALSE;
            for (POSITION posButton = pButtons->GetHeadPosition(); posButton != NULL && !bCommand;) {
                const UINT uiCmd = ((CUIXToolbarButton*)pButtons->GetNext(posButton))->CommandId;
                bCommand = uiCmd != 0 && uiCmd != (UINT)-1;
            }
            if (!bCommand)
                continue;
        }
        // A sorted combo box may place the name anywhere, so the list is attached at the index
        // AddString returns. The list remains the sheet's property, and users of the item data
        // must not delete it.
        const int iItem = comboBox.AddString(strName);
        if (iItem >= 0)
            comboBox.SetItemDataPtr(iItem, pButtons);
    }
    // Stays NULL while the catalogue is empty; the all-commands entry is then still added, with a
    // NULL list that CountButtonsWithText accepts.
    void* pAll = NULL;
    categories.Lookup(allCommandsName, pAll);
    const int iItem = comboBox.AddString(allCommandsName);
    if (iItem >= 0)
        comboBox.SetItemDataPtr(iItem, pAll);
}

int CUIXToolbarCustomize::CountButtonsWithText(const CString& strText, const CObList* pButtons)
{
    int nCount = 0;
    // The comparison is case-sensitive: "Open" and "open" count as different texts.
    if (pButtons != NULL)
        for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;)
            if (((const CUIXToolbarButton*)pButtons->GetNext(pos))->Text == strText)
                nCount++;
    return nCount;
}

void CUIXToolbarCustomize::FillCommandsListBox(CListBox& listBox) const
{
    // The test below compares string addresses, not characters: GetCommandName returns the text of
    // the first entry with the id, so that first entry passes.
    for (const auto& command : allCommands) {
        // A command listed in several menus is offered once.
        if (GetCommandName(command.first) != (LPCTSTR)command.second)
            continue;
        const int iItem = listBox.AddString(command.second);
        if (iItem >= 0)
            listBox.SetItemData(iItem, command.first);
    }
}

LPCTSTR CUIXToolbarCustomize::GetCommandName(UINT uiCmd) const
{
    // The returned pointer leads into the catalogue's own string, so a caller must not free it or
    // keep it longer than the sheet lives.
    for (const auto& command : allCommands)
        if (command.first == uiCmd)
            return command.second;
    return NULL;
}
