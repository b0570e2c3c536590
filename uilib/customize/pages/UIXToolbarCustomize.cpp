/*
 * Runs the modeless customize sheet and owns the command catalogue its pages draw on. The
 * constructor builds the pages, then fills the catalogue from menus and a ribbon; AddCommandButton
 * is the one way in, filtering, naming and copying each button into a category and into the list
 * of all commands. CreateModeless opens the window and puts the frame into customize mode, and
 * PostNcDestroy ends that mode and deletes the sheet. Pages and list boxes receive pointers into
 * the catalogue, so these hold only as long as the sheet lives.
 */
#include "UIXToolbarCustomize.h"

#include "UIXContextMenuManager.h"
#include "UIXCustomizePage.h"
#include "UIXDockBar.h"
#include "UIXDockManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXImageEditDlg.h"
#include "UIXKeyboardPage.h"
#include "UIXLocalResource.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuPage.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMouseManager.h"
#include "UIXMousePage.h"
#include "UIXOleDocIPFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXOptionsPage.h"
#include "UIXOutlookBar.h"
#include "UIXReBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonDefaultPanelButton.h"
#include "UIXTearOffIdManager.h"
#include "UIXToolBar.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolbarsPage.h"
#include "UIXToolsPage.h"
#include "UIXUserToolsManager.h"
#include "UIXKeyboardManager.h"
#include "UIXBaseToolBar.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include <afxpriv.h>

IMPLEMENT_DYNAMIC(CUIXToolbarCustomize, CPropertySheet)

BEGIN_MESSAGE_MAP(CUIXToolbarCustomize, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

// The room the Close button takes below the pages, beside its own height, and its margins.
const int kCloseButtonExtraHeight = 16;
const int kCloseButtonMargin = 8;
const int kCloseButtonDrop = 4;
// The frame's window-arrangement commands; a popup holding one is a window menu.
const UINT kFirstWindowCommand = 0xE130;
const UINT kLastWindowCommand = 0xE13F;

// The scope object covers just this load, so callers get library strings without having to manage
// the resource scope themselves.
CString LoadSheetString(UINT uiId)
{
    CUIXLocalResource resourceScope;
    CString str;
    str.LoadString(uiId);
    return str;
}

// A menu path and item text as one custom text: every character after a blank upper-cased, the blanks dropped,
// cut before a tab ("File" + "Save As...\tCtrl+S" gives "FileSaveAs...").
CString MakeCustomText(const CString& strPathAndText)
{
    // The path and the text meet without a blank, so the first letter after the join keeps its
    // case: "Window" + "new window" gives "WindownewWindow". Several blanks in a row count as one.
    CString strResult;
    BOOL bAfterBlank = FALSE;
    for (int i = 0; i < strPathAndText.GetLength(); i++) {
        const TCHAR ch = strPathAndText[i];
        if (ch == _T('\t'))
            break;
        if (ch == _T(' ')) {
            bAfterBlank = TRUE;
            continue;
        }
        // CharUpper treats its argument as a single character, not a string pointer, when the
        // high-order word is zero; that is why the character is cast to a pointer and the result
        // back.
        strResult += bAfterBlank ? (TCHAR)(DWORD_PTR)::CharUpper((LPTSTR)(DWORD_PTR)ch) : ch;
        bAfterBlank = FALSE;
    }
    return strResult;
}

// A button that stands for a real command, neither a separator nor a popup.
BOOL IsRealCommand(const CUIXToolbarButton* pButton)
{
    return pButton->CommandId != 0 && pButton->CommandId != (UINT)-1;
}

// Lets the category fillers leave out categories that hold nothing but popups or entries with id
// 0. An empty list also gives FALSE; the list pointer itself must not be NULL.
BOOL HasRealCommand(const CObList* pButtons)
{
    for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;)
        if (IsRealCommand((const CUIXToolbarButton*)pButtons->GetNext(pos)))
            return TRUE;
    return FALSE;
}

// The frame classes are tried one by one, each through its own GetDockManager. Another kind of
// frame, or NULL, gives NULL, and SetFrameCustomizeMode then leaves out the floating windows.
CUIXDockManager* GetFrameDockManager(CFrameWnd* pFrame)
{
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetDockManager();
    if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSdiFrame->GetDockManager();
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        return pIPFrame->GetDockManager();
    if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pFrame))
        return pDocIPFrame->GetDockManager();
    return NULL;
}

// The control-bar menu entry of a library frame's implementation; 0 for other frames.
UINT GetFrameControlBarsCommand(CFrameWnd* pFrame)
{
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetFrameImpl().controlBarsMenuCommand;
    if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSdiFrame->GetFrameImpl().controlBarsMenuCommand;
    return 0;
}

} // namespace

// The controls of the Commands, Toolbars, Keyboard, Menu, Mouse, Options and Tools pages.
const DWORD CUIXToolbarCustomize::HelpIds[] = {
    16601, 16601 + kHelpIdBase, 16602, 16602 + kHelpIdBase, 16603, 16603 + kHelpIdBase,
    16611, 16611 + kHelpIdBase, 16612, 16612 + kHelpIdBase, 16613, 16613 + kHelpIdBase,
    16614, 16614 + kHelpIdBase, 16615, 16615 + kHelpIdBase, 16616, 16616 + kHelpIdBase,
    16617, 16617 + kHelpIdBase, 16621, 16621 + kHelpIdBase, 16622, 16622 + kHelpIdBase,
    16623, 16623 + kHelpIdBase, 16624, 16624 + kHelpIdBase, 16625, 16625 + kHelpIdBase,
    16626, 16626 + kHelpIdBase, 16631, 16631 + kHelpIdBase, 16632, 16632 + kHelpIdBase,
    16633, 16633 + kHelpIdBase, 16634, 16634 + kHelpIdBase, 16601, 16601 + kHelpIdBase,
    16641, 16641 + kHelpIdBase, 16642, 16642 + kHelpIdBase, 16643, 16643 + kHelpIdBase,
    16644, 16644 + kHelpIdBase, 16645, 16645 + kHelpIdBase, 16646, 16646 + kHelpIdBase,
    16647, 16647 + kHelpIdBase, 16651, 16651 + kHelpIdBase, 16652, 16652 + kHelpIdBase,
    16653, 16653 + kHelpIdBase, 16654, 16654 + kHelpIdBase, 16655, 16655 + kHelpIdBase,
    16656, 16656 + kHelpIdBase, 16657, 16657 + kHelpIdBase, 0, 0};

// The order in the body matters. CreatePages sets excludedCommand and the page pointers used below
// it, and allCommandsName must be loaded before the first AddCommandButton, which compares
// category names with it to recognize the list of all commands.
CUIXToolbarCustomize::CUIXToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT uiFlags,
                                           CList<CRuntimeClass*, CRuntimeClass*>* pCustomPages)
    : CPropertySheet(_T(""), pWndParentFrame), parentFrame(pWndParentFrame), autoSetFromMenus(bAutoSetFromMenus),
      flags(uiFlags), keepAmpersands((uiFlags & kKeepAmpersands) != 0), excludedCommand(0), commandsPage(NULL),
      toolbarsPage(NULL), keyboardPage(NULL),
      menuPage(NULL), mousePage(NULL), optionsPage(NULL), toolsPage(NULL), customPages(10), categories(10),
      categoryOrder(10)
{
    // The Options page reads this flag from the sheet, so clearing it here also hides that page's
    // flat look box.
    if (!CUIXVisualManager::GetInstance()->IsMenuShadowOptionOffered())
        flags &= ~kLookOption;
    CreatePages(pCustomPages);

    const CString strCaption = LoadSheetString(IDS_UIX_CUSTOMIZE_CAPTION);
    allCommandsName = LoadSheetString(IDS_UIX_ALL_COMMANDS);
    commandsPage->SetAllCommandsName(allCommandsName);
    keyboardPage->SetAllCommandsName(allCommandsName);
    SetTitle(strCaption);

    if (bAutoSetFromMenus)
        FillCategoriesFromMenus();

    // An empty menu the user can take from the Commands page like any command.
    const CString strNewMenu = LoadSheetString(IDS_UIX_NEW_MENU);
    // The entry's text is its category name too, so the new menu gets a category of its own beside
    // its place in the list of all commands.
    CUIXToolbarMenuButton newMenu(0, NULL, -1, strNewMenu);
    AddCommandButton(strNewMenu, newMenu);
}

// Creating a page and adding it are separate steps. Apart from the Tools page, the library pages
// are created even when their condition keeps them off the sheet, so the constructor can use
// commandsPage and keyboardPage without a check, and the destructor must delete them itself.
void CUIXToolbarCustomize::CreatePages(CList<CRuntimeClass*, CRuntimeClass*>* pCustomPages)
{
    // An object of a listed class that is no property page is not kept.
    if (pCustomPages != NULL)
        for (POSITION pos = pCustomPages->GetHeadPosition(); pos != NULL;) {
            // CreateObject returns NULL for a class without dynamic creation. The cast then gives
            // NULL too, and deleting NULL does nothing.
            CObject* pObject = pCustomPages->GetNext(pos)->CreateObject();
            if (CPropertyPage* pPage = DYNAMIC_DOWNCAST(CPropertyPage, pObject))
                customPages.AddTail(pPage);
            else
                delete pObject;
        }

    // ---- Page creation and order: each page under its condition ------------------------------------------
    CUIXMenuBar* pMenuBar = parentFrame != NULL ? GetFrameMenuBar(parentFrame) : NULL;
    // Set before any command is collected, because AddCommandButton drops this id. Without a menu
    // bar it stays 0, which excludes nothing.
    if (pMenuBar != NULL)
        excludedCommand = GetFrameControlBarsCommand(parentFrame);
    {
        CUIXLocalResource resourceScope;
        commandsPage = new CUIXCustomizePage;
        toolbarsPage = new CUIXToolbarsPage(parentFrame);
        keyboardPage = new CUIXKeyboardPage(parentFrame, autoSetFromMenus);
        menuPage = new CUIXMenuPage(parentFrame, autoSetFromMenus);
        mousePage = new CUIXMousePage;
        if ((flags & kNoToolsPage) == 0)
            toolsPage = new CUIXToolsPage;
    }
    AddPage(commandsPage);
    AddPage(toolbarsPage);
    // The page may exist without being on the sheet when there is no tools manager, so a non-NULL
    // toolsPage does not prove that it is shown.
    if (toolsPage != NULL && CUIXUserToolsManager::GetInstance() != NULL)
        AddPage(toolsPage);
    // The Keyboard page needs both the keyboard manager and a frame with an accelerator table;
    // without either it is left off.
    if (g_pKeyboardManager != NULL && parentFrame != NULL && parentFrame->m_hAccelTable != NULL)
        AddPage(keyboardPage);
    if (g_pContextMenuMgr != NULL || pMenuBar != NULL)
        AddPage(menuPage);
    if (g_pMouseManager != NULL)
        AddPage(mousePage);
    // Custom pages keep the order of the caller's list and sit between the library's own pages and
    // the Options page, which comes last.
    for (POSITION pos = customPages.GetHeadPosition(); pos != NULL;)
        AddPage(customPages.GetNext(pos));
    {
        CUIXLocalResource resourceScope;
        optionsPage = new CUIXOptionsPage(pMenuBar != NULL);
    }
    AddPage(optionsPage);
}

// The result may be NULL, which AddCommandsFromMenu accepts and ignores.
HMENU CUIXToolbarCustomize::GetFrameDefaultMenu(CFrameWnd* pFrame)
{
    if (pFrame->m_hMenuDefault != NULL)
        return pFrame->m_hMenuDefault;
    // The frame handed its menu to its menu bar.
    CUIXMenuBar* pMenuBar = GetFrameMenuBar(pFrame);
    return pMenuBar != NULL ? pMenuBar->DefaultMenu : NULL;
}

// Each category list owns its buttons. AddCommandButton makes a separate copy for the list of all
// commands, so no button sits in two lists and emptying the lists one after another deletes
// nothing twice.
CUIXToolbarCustomize::~CUIXToolbarCustomize()
{
    for (POSITION pos = categories.GetStartPosition(); pos != NULL;) {
        CString strName;
        CObList* pButtons = NULL;
        categories.GetNextAssoc(pos, strName, pButtons);
        while (!pButtons->IsEmpty())
            delete pButtons->RemoveHead();
        delete pButtons;
    }
    categories.RemoveAll();
    delete commandsPage;
    delete toolbarsPage;
    delete keyboardPage;
    delete menuPage;
    delete mousePage;
    delete optionsPage;
    delete toolsPage;
    while (!customPages.IsEmpty())
        delete customPages.RemoveHead();
}

// Only the MDI and SDI library frames are asked. In-place frames give NULL, so for them
// CreatePages sees no menu bar, even though GetFrameDockManager does know them.
CUIXMenuBar* CUIXToolbarCustomize::GetFrameMenuBar(CFrameWnd* pFrame)
{
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetFrameImpl().GetMenuBar();
    if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSdiFrame->GetFrameImpl().GetMenuBar();
    return NULL;
}

CUIXRibbonBar* CUIXToolbarCustomize::GetFrameRibbonBar(CFrameWnd* pFrame)
{
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->GetFrameImpl().ribbonBar;
    if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSdiFrame->GetFrameImpl().ribbonBar;
    return NULL;
}

BOOL CUIXToolbarCustomize::CreateModeless()
{
    CUIXLocalResource resourceScope;
    // The sheet takes over the frame's right-to-left layout and no other extended style.
    const DWORD dwExStyle = parentFrame != NULL ? (parentFrame->GetExStyle() & WS_EX_LAYOUTRTL) : 0;
    // The sheet's help button serves every page: a page without the help mark would have the sheet disable the
    // button (and draw its image grey) whenever that page is selected.
    if ((flags & kNoHelpButton) == 0)
        for (int i = 0; i < GetPageCount(); i++)
            GetPage(i)->m_psp.dwFlags |= PSP_HASHELP;
    // A style of -1 asks MFC for its default modeless sheet style. Customize mode starts only
    // after creation has succeeded, so a failed call does not leave the frame's children disabled
    // by the next step.
    if (!Create(parentFrame, (DWORD)-1, dwExStyle))
        return FALSE;
    SetFrameCustomizeMode(TRUE);
    return TRUE;
}

BOOL CUIXToolbarCustomize::EditButtonBitmap(CWnd* pWndParent, HBITMAP hBitmap, int nBitsPerPixel)
{
    // The editor works on the caller's bitmap in place; the wrapper only borrows the handle.
    CBitmap bitmap;
    bitmap.Attach(hBitmap);
    CUIXImageEditDlg dlg(&bitmap, pWndParent, nBitsPerPixel);
    const BOOL bOk = dlg.DoModal() == IDOK;
    // Without Detach the CBitmap destructor would delete the caller's bitmap on return.
    bitmap.Detach();
    return bOk;
}

int CUIXToolbarCustomize::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (flags & kContextHelp)
        ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    // Set only once the base class has created the window, and cleared in PostNcDestroy; in
    // between, other code can reach the open sheet through this pointer.
    g_pCustomizeSheet = this;
    return 0;
}

// Lays out the sheet's lower edge in steps that depend on each other: show Cancel, grow the
// window, then measure the client area and place the buttons in it. The help button comes last
// because it shares the row and the rectangles computed for Close.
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
    // The sheet grows by the button's height plus the fixed extra: a button 23 high adds 23 + 16 =
    // 39 pixels. The width is unchanged.
    SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() + rectCancel.Height() + kCloseButtonExtraHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // From here on rectCancel is in client coordinates, as SetWindowPos expects for a child
    // window. The client area is measured after the resize.
    ScreenToClient(rectCancel);
    CRect rectClient;
    GetClientRect(rectClient);
    // Right-aligned with a margin: a client width of 400 and a button 75 wide put its left edge at
    // 400 - 75 - 8 = 317. The top moves down by 4.
    pCancel->SetWindowPos(NULL, rectClient.right - rectCancel.Width() - kCloseButtonMargin,
                          rectCancel.top + kCloseButtonDrop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Opened over the frame it customizes, not wherever the system puts a new window.
    if (parentFrame != NULL && parentFrame->GetSafeHwnd() != NULL)
        CenterWindow(parentFrame);
    // Two default buttons would compete for Enter, so the style is taken from the hidden OK button
    // before Close receives it.
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->ModifyStyle(BS_DEFPUSHBUTTON, 0);
    pCancel->ModifyStyle(0, BS_DEFPUSHBUTTON);
    pCancel->SetWindowText(LoadSheetString(IDS_UIX_CLOSE_BUTTON));

    CWnd* pHelp = GetDlgItem(IDHELP);
    if (pHelp == NULL)
        return bResult;
    // Hidden and also disabled, so that its mnemonic key cannot trigger it.
    if (flags & kNoHelpButton) {
        pHelp->ShowWindow(SW_HIDE);
        pHelp->EnableWindow(FALSE);
        return bResult;
    }
    // Subclassing attaches the library's button class to the window the sheet already made; the id
    // stays IDHELP, so clicks still arrive in OnCommand.
    helpButton.SubclassWindow(pHelp->GetSafeHwnd());
    helpButton.ShowWindow(SW_SHOW);
    helpButton.EnableWindow(TRUE);
    // The 32-bit image is used only with at least 16 bits per pixel and outside both high-contrast
    // modes; otherwise the plain one is loaded.
    const BOOL bHighColor = g_uixGlobalData.useHighColorImages && g_uixGlobalData.bitsPerPixel >= 16 &&
                            !g_uixGlobalData.isHighContrastBlack && !g_uixGlobalData.isHighContrastWhite;
    {
        CUIXLocalResource resourceScope;
        helpButton.SetImageFromResources(bHighColor ? IDB_UIX_HELP_BUTTON32 : IDB_UIX_HELP_BUTTON);
    }
    // The text is cleared before FitToContent, so the button is sized for its image alone.
    helpButton.SetWindowText(_T(""));
    helpButton.FitToContent();
    helpButton.SetWindowPos(NULL, rectClient.left + kCloseButtonMargin, rectCancel.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return bResult;
}

// Handles Close and Help itself and leaves other commands to the base class. Returning TRUE marks
// the command as handled, also when closing is refused.
BOOL CUIXToolbarCustomize::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDCANCEL: {
        CUIXUserToolsManager* pToolsManager = CUIXUserToolsManager::GetInstance();
        // Tools that fail validation keep the sheet open and bring the Tools page forward so the
        // user can correct them. With no tools manager or no Tools page there is nothing to
        // validate and the sheet closes.
        if (pToolsManager != NULL && toolsPage != NULL && !ValidateTools(pToolsManager->GetUserTools())) {
            if (GetActivePage() != toolsPage)
                SetActivePage(toolsPage);
            return TRUE;
        }
        // Destroying the window leads to PostNcDestroy, which deletes this object, so no member
        // may be touched after this call.
        DestroyWindow();
        return TRUE;
    }
    case IDHELP:
        SendHelpToFrame();
        return TRUE;
    default:
        return CPropertySheet::OnCommand(wParam, lParam);
    }
}

// The frame receives the active page's index and the sheet. The index depends on which pages were
// added: Tools is 2 when present, but without it the next added page takes that number, so a
// handler should not tie a number to a fixed page.
void CUIXToolbarCustomize::SendHelpToFrame()
{
    if (parentFrame != NULL && parentFrame->GetSafeHwnd() != NULL)
        parentFrame->SendMessage(UIXTOOLBAR_CUSTOMIZEHELP, GetActiveIndex(), (LPARAM)this);
}

BOOL CUIXToolbarCustomize::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // A control's help id is its control id plus kHelpIdBase, the same rule the HelpIds table
    // follows. Without the context help flag, or for help on something other than a window, the
    // frame is asked instead.
    if ((flags & kContextHelp) && pHelpInfo->iContextType == HELPINFO_WINDOW)
        CallWinHelp((DWORD)pHelpInfo->iCtrlId + kHelpIdBase, HELP_CONTEXTPOPUP);
    else
        SendHelpToFrame();
    return TRUE;
}

void CUIXToolbarCustomize::CallWinHelp(DWORD_PTR dwContext, UINT nCmd)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(dwContext, nCmd);
}

void CUIXToolbarCustomize::OnContextMenu(CWnd* pWnd, CPoint /*point*/)
{
    // The right-clicked control's help, looked up in the pages' help-id table.
    if ((flags & kContextHelp) != 0 && pWnd != NULL)
        if (CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance())
            pWorkspace->OnContextHelp(pWnd, HelpIds);
}

// The sheet deletes itself here, after its window is gone, so it must have been allocated with
// new. The global pointer is cleared first, so code reached while the frame leaves customize mode
// no longer finds this sheet.
void CUIXToolbarCustomize::PostNcDestroy()
{
    g_pCustomizeSheet = NULL;
    SetFrameCustomizeMode(FALSE);
    delete this;
}

void CUIXToolbarCustomize::OnToolBarVisibilityChanged(CUIXToolBar* pToolBar, BOOL bShow)
{
    toolbarsPage->SetToolBarCheck(pToolBar, bShow);
}

// Called with TRUE after the window is created and with FALSE when it is destroyed. The same walk
// serves both: windows disabled on entry are enabled on exit, and toolbars and dock bars are
// skipped each time.
void CUIXToolbarCustomize::SetFrameCustomizeMode(BOOL bCustomize)
{
    // With no frame window there is nothing to disable or notify, so only the toolbars' shared
    // mode is switched.
    if (parentFrame == NULL || parentFrame->GetSafeHwnd() == NULL) {
        CUIXToolBar::SetCustomizeMode(bCustomize);
        return;
    }
    CWaitCursor waitCursor;
    // The bars stay usable: they are what is being customized.
    for (CWnd* pChild = parentFrame->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetNextWindow()) {
        // FromHandlePermanent does not create a temporary wrapper. A child without a permanent MFC
        // object gives NULL here, counts as no bar, and is disabled with the rest.
        CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
        if (pPermanent != NULL && (pPermanent->IsKindOf(RUNTIME_CLASS(CDockBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXDockBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXOutlookBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXReBar)) ||
                                   pPermanent->IsKindOf(RUNTIME_CLASS(CUIXToolBar))))
            continue;
        pChild->EnableWindow(!bCustomize);
    }
    // Floating panes wait too; floating toolbars are customized.
    if (CUIXDockManager* pDockManager = GetFrameDockManager(parentFrame)) {
        const CObList& miniFrames = pDockManager->GetMiniFrameList();
        for (POSITION pos = miniFrames.GetHeadPosition(); pos != NULL;) {
            CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, miniFrames.GetNext(pos));
            if (pMiniFrame == NULL || pMiniFrame->GetSafeHwnd() == NULL)
                continue;
            CWnd* pBar = pMiniFrame->GetControlBar();
            // A floating window that holds a toolbar is passed over, so its buttons can still be
            // dragged and edited.
            if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CUIXBaseToolBar)))
                continue;
            pMiniFrame->EnableWindow(!bCustomize);
        }
    }
    // Drawing is held back while the toolbars change mode, to avoid flicker. Only one window can
    // be locked at a time, so the call may fail, and the unlock below runs only if this lock was
    // obtained.
    const BOOL bLocked = parentFrame->LockWindowUpdate();
    CUIXToolBar::SetCustomizeMode(bCustomize);
    parentFrame->SendMessage(UIXTOOLBAR_CUSTOMIZE, bCustomize);
    if (bLocked)
        parentFrame->UnlockWindowUpdate();
    if (!bCustomize) {
        CFrameWnd* pActive = parentFrame->GetActiveFrame();
        // Posted rather than sent, so the active frame handles it after this call has returned,
        // when its children are enabled again.
        if (pActive != NULL && pActive->GetSafeHwnd() != NULL)
            pActive->PostMessage(WM_SETFOCUS);
    }
}

// ---- The catalogue ----------------------------------------------------------------------------------------

void CUIXToolbarCustomize::AddCommandButton(LPCTSTR lpszCategory, const CUIXToolbarButton& button,
                                            int iInsertBefore)
{
    // The button passes through filters first, then gets a name, then a list, then a copy. A
    // button that fails a step is dropped silently, so callers need not check commands beforehand.
    const UINT uiCmd = button.CommandId;
    if (excludedCommand != 0 && uiCmd == excludedCommand)
        return;
    if (!button.IsEditable() || CUIXToolBar::NonPermittedCommands.Find(uiCmd) != NULL)
        return;
    CString strText = button.Text;
    strText.Trim();
    BOOL bTool = FALSE;
    CUIXUserToolsManager* pToolsManager = CUIXUserToolsManager::GetInstance();
    // A user tool is named by its current label, whatever text the caller passed. An id in the
    // tool range with no tool behind it is dropped.
    if (pToolsManager != NULL && pToolsManager->IsUserToolCmd(uiCmd)) {
        CUIXUserTool* pTool = pToolsManager->FindTool(uiCmd);
        if (pTool == NULL)
            return;
        strText = pTool->label;
        bTool = TRUE;
    }
    if (strText.IsEmpty()) {
        // A command without a caption is named by the tooltip part of its string.
        CString strPrompt;
        // Command strings hold the prompt and the tooltip separated by a line break: "Open a
        // document\nOpen" gives "Open". Without a break the name stays empty and the command is
        // dropped below.
        if (strPrompt.LoadString(uiCmd)) {
            const int iBreak = strPrompt.Find(_T('\n'));
            if (iBreak >= 0)
                strText = strPrompt.Mid(iBreak + 1);
        }
    } else {
        if (!keepAmpersands)
            strText.Remove(_T('&'));
        // The shortcut after the tab is not part of the name: "&Save\tCtrl+S" becomes "Save", or
        // "&Save" when ampersands are kept.
        const int iTab = strText.Find(_T('\t'));
        if (iTab >= 0)
            strText = strText.Left(iTab);
    }
    if (strText.IsEmpty())
        return;

    const CString strCategory(lpszCategory);
    CObList* pButtons = NULL;
    if (!categories.Lookup(strCategory, pButtons)) {
        pButtons = new CObList(10);
        categories.SetAt(strCategory, pButtons);
        // The list of all commands stays out of categoryOrder, because the category fillers add it
        // themselves after the others.
        if (strCategory != allCommandsName)
            categoryOrder.AddTail(strCategory);
    } else {
        for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;) {
            CUIXToolbarButton* pListed = (CUIXToolbarButton*)pButtons->GetNext(pos);
            // Commands are the same when their ids match. Popups share the id -1, so they are told
            // apart by text. The first entry wins: a later one with the same id does not replace
            // its custom text.
            const BOOL bSame = uiCmd != (UINT)-1 ? pListed->CommandId == uiCmd
                                                 : pListed->CommandId == (UINT)-1 && pListed->Text == button.Text;
            if (bSame) {
                if (pListed->Text.IsEmpty())
                    pListed->Text = button.Text;
                return;
            }
        }
    }

    // A button class without dynamic creation cannot be copied into the catalogue.
    CUIXToolbarButton* pCopy = DYNAMIC_DOWNCAST(CUIXToolbarButton, button.GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return;
    // CopyFrom brings the original text along, so the cleaned name must be assigned after it.
    pCopy->CopyFrom(button);
    pCopy->CustomText = button.CustomText;
    pCopy->Text = strText;
    if (bTool)
        pCopy->SetImage(0);
    // FindIndex returns NULL for a position past the end, so index 5 in a list of 3 appends, just
    // like the value -1.
    POSITION posBefore = iInsertBefore != -1 ? pButtons->FindIndex(iInsertBefore) : NULL;
    if (posBefore != NULL)
        pButtons->InsertBefore(posBefore, pCopy);
    else
        pButtons->AddTail(pCopy);
    // The second call copies the original button into the list of all commands and goes no deeper,
    // since its category is then that very name. The insert position is not passed on, so the
    // entry is appended there.
    if (strCategory != allCommandsName)
        AddCommandButton(allCommandsName, button);
    pCopy->OnAddToCustomizeList();
}

void CUIXToolbarCustomize::AddCommandsFromMenu(HMENU hMenu, BOOL bPopup, LPCTSTR lpszCategory,
                                               LPCTSTR lpszMenuPath)
{
    // GetSubMenu and GetFrameDefaultMenu may both give NULL, so the check here covers the
    // recursive calls as well as the first one.
    if (hMenu == NULL)
        return;
    CUIXUserToolsManager* pToolsManager = CUIXUserToolsManager::GetInstance();
    BOOL bWindowMenu = FALSE;
    const int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        // GetMenuItemID returns 0 for a separator, which is skipped, and -1 for an item that opens
        // a submenu, which is handled below.
        const UINT uiCmd = ::GetMenuItemID(hMenu, i);
        if (uiCmd == 0)
            continue;
        CString strText;
        // The first call has no buffer and returns the text length; the second copies the text,
        // with one more character for the terminating zero.
        const int nLength = ::GetMenuString(hMenu, (UINT)i, NULL, 0, MF_BYPOSITION);
        ::GetMenuString(hMenu, (UINT)i, strText.GetBuffer(nLength + 1), nLength + 1, MF_BYPOSITION);
        strText.ReleaseBuffer();
        if (!keepAmpersands)
            strText.Remove(_T('&'));

        if (uiCmd == (UINT)-1) {
            HMENU hSubMenu = ::GetSubMenu(hMenu, i);
            const UINT uiTearOffId = g_pTearOffIdManager != NULL ? CUIXTearOffIdManager::ParseItemText(strText) : 0;
            CString strSubCategory = strText;
            strSubCategory.Remove(_T('&'));
            // Only a top-level popup names a category. Deeper popups keep the one passed down, so
            // the items of "Send To" inside "File" are listed under "File".
            if (lpszCategory != NULL)
                strSubCategory = lpszCategory;
            // Without automatic categories the submenus are still walked, but with no category or
            // path, so their commands go only to the list of all commands.
            if (!autoSetFromMenus) {
                AddCommandsFromMenu(hSubMenu, bPopup, NULL, NULL);
                continue;
            }
            if (bPopup) {
                CUIXToolbarMenuButton menuButton((UINT)-1, hSubMenu, -1, strText);
                menuButton.SetTearOffId(uiTearOffId);
                AddCommandButton(strSubCategory, menuButton);
            }
            // The path grows with each level: "File", then "FileSend To". With the item "Mail"
            // added, MakeCustomText turns it into "FileSendToMail", which tells apart items of the
            // same name in different menus.
            AddCommandsFromMenu(hSubMenu, bPopup, strSubCategory, CString(lpszMenuPath) + strText);
            continue;
        }

        if (bPopup && uiCmd >= kFirstWindowCommand && uiCmd <= kLastWindowCommand)
            bWindowMenu = TRUE;
        // The tools entry is a placeholder: the user's tools are listed in its place and the entry
        // itself is not.
        if (lpszCategory != NULL && pToolsManager != NULL && uiCmd == pToolsManager->GetToolsEntryCmd()) {
            AddUserToolButtons(lpszCategory);
            continue;
        }
        CUIXToolbarButton button(uiCmd, -1, strText, FALSE, FALSE);
        if (lpszMenuPath != NULL)
            button.CustomText = MakeCustomText(CString(lpszMenuPath) + button.Text);
        AddCommandButton(lpszCategory != NULL ? lpszCategory : (LPCTSTR)allCommandsName, button);
    }

    CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, parentFrame);
    // The windows dialog may be missing from the menu itself, so it is added after the loop, once
    // a window command has been seen. This happens only with bPopup set, a category given and an
    // MDI frame that always shows the dialog.
    if (bWindowMenu && lpszCategory != NULL && pMDIFrame != NULL) {
        UINT uiWindowsDialog = 0;
        CString strWindowsDialog;
        BOOL bAlwaysShow = FALSE;
        pMDIFrame->GetWindowsDialog(uiWindowsDialog, strWindowsDialog, bAlwaysShow);
        if (uiWindowsDialog != 0 && bAlwaysShow)
            AddCommandButton(lpszCategory, CUIXToolbarButton(uiWindowsDialog, -1, strWindowsDialog));
    }
}

// Walks the document templates' menus first, then the frame's menu, then the ribbon. Menus with
// the same popup name fill one category, and commands met again are skipped there, so this order
// decides which source supplies an entry.
void CUIXToolbarCustomize::FillCategoriesFromMenus()
{
    if (CWinApp* pApp = AfxGetApp()) {
        if (CDocManager* pDocManager = pApp->m_pDocManager) {
            for (POSITION pos = pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
                CMultiDocTemplate* pTemplate =
                    DYNAMIC_DOWNCAST(CMultiDocTemplate, pDocManager->GetNextDocTemplate(pos));
                // Only MDI templates carry a shared menu; other templates fail the cast and are
                // skipped.
                if (pTemplate != NULL && pTemplate->m_hMenuShared != NULL)
                    AddCommandsFromMenu(pTemplate->m_hMenuShared, FALSE, NULL, NULL);
            }
        }
    }
    if (parentFrame == NULL)
        return;
    AddCommandsFromMenu(GetFrameDefaultMenu(parentFrame), FALSE, NULL, NULL);
    // A frame that shows a ribbon instead of menus (or beside them) offers the ribbon's commands too.
    if (CUIXRibbonBar* pRibbonBar = GetFrameRibbonBar(parentFrame))
        AddCommandsFromRibbon(*pRibbonBar);
}

// The main category goes first, then the others by index, so the catalogue's categories appear in
// that order unless a menu already created them.
void CUIXToolbarCustomize::AddCommandsFromRibbon(CUIXRibbonBar& ribbonBar)
{
    CArray<CUIXRibbonCategory*, CUIXRibbonCategory*> ribbonCategories;
    if (CUIXRibbonCategory* pMain = ribbonBar.GetMainCategory())
        ribbonCategories.Add(pMain);
    for (int i = 0; i < ribbonBar.GetCategoryCount(); i++)
        ribbonCategories.Add(ribbonBar.GetCategory(i));
    for (int i = 0; i < ribbonCategories.GetSize(); i++) {
        CUIXRibbonCategory* pCategory = ribbonCategories[i];
        // Mnemonics and outer blanks are removed so that a ribbon category and a menu popup with
        // the same name share one catalogue category.
        CString strCategory = UIXRibbonStripMnemonics(pCategory->GetDisplayName());
        strCategory.Trim();
        CUIXRibbonElementArray elements;
        pCategory->GetElements(elements);
        for (int j = 0; j < elements.GetSize(); j++) {
            CUIXBaseRibbonElement* pElement = elements[j];
            // A panel's own button (what a collapsed panel shows) carries a made-up id, no command.
            if (!pElement->IsListable() || pElement->IsSeparator() ||
                pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonDefaultPanelButton)))
                continue;
            // A name it cannot find itself (empty) the catalogue takes from the command's string, as for a menu.
            const CString strText = pElement->GetCommandName();
            const CUIXToolbarButton button(pElement->GetID(), -1, strText, FALSE, FALSE);
            // A ribbon category without a name cannot be offered by name, so its commands go to
            // the list of all commands only.
            if (strCategory.IsEmpty())
                AddCommandButton(allCommandsName, button);
            else
                AddCommandButton(strCategory, button);
        }
    }
}

void CUIXToolbarCustomize::AddUserToolButtons(LPCTSTR lpszCategory)
{
    CUIXUserToolsManager* pToolsManager = CUIXUserToolsManager::GetInstance();
    if (pToolsManager == NULL)
        return;
    CUIXLocalResource resourceScope;
    const CObList& tools = pToolsManager->GetUserTools();
    for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
        const CUIXUserTool* pTool = (const CUIXUserTool*)tools.GetNext(pos);
        AddCommandButton(lpszCategory, CUIXToolbarButton(pTool->commandId, 0, pTool->label, FALSE, FALSE));
    }
}

// Compares text exactly, including case. The count includes the button the caller asks about, so
// only a result above 1 means that another one shares the text. A NULL list counts as 0.
int CUIXToolbarCustomize::CountButtonsWithText(const CString& strText, const CObList* pButtons)
{
    int nCount = 0;
    if (pButtons != NULL)
        for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;)
            if (((const CUIXToolbarButton*)pButtons->GetNext(pos))->Text == strText)
                nCount++;
    return nCount;
}

// Shows the menu path only where the plain text would be ambiguous. If two buttons in a category
// read "Options...", the count is 2 and each with a custom text shows it; a single one stays
// "Options...". In the list of all commands a custom text is used whenever there is one. The
// returned reference points into the button and must not outlive it.
const CString& CUIXToolbarCustomize::GetListText(const CUIXToolbarButton& button, const CObList* pButtons,
                                                  BOOL bAllCommands)
{
    const BOOL bPath = !button.CustomText.IsEmpty() &&
                       (bAllCommands || CountButtonsWithText(button.Text, pButtons) > 1);
    return bPath ? button.CustomText : button.Text;
}

// The list remains the catalogue's property; callers must not delete it or its buttons. An unknown
// category gives NULL.
const CObList* CUIXToolbarCustomize::GetCategoryButtons(LPCTSTR lpszCategory) const
{
    CObList* pButtons = NULL;
    return categories.Lookup(lpszCategory, pButtons) ? pButtons : NULL;
}

// Adds to whatever the box already holds, so a caller that refills it must clear it first. Each
// item carries a pointer to its button list, which the sheet owns, so the box must not use it
// after the sheet is gone.
void CUIXToolbarCustomize::FillCategoryComboBox(CComboBox& comboBox, BOOL bIncludeEmpty) const
{
    for (POSITION pos = categoryOrder.GetHeadPosition(); pos != NULL;) {
        const CString& strName = categoryOrder.GetNext(pos);
        const CObList* pButtons = GetCategoryButtons(strName);
        if (!bIncludeEmpty && !HasRealCommand(pButtons))
            continue;
        // AddString returns the place where the item landed, which in a sorted box need not be the
        // end, so the data is attached by that index.
        const int iItem = comboBox.AddString(strName);
        if (iItem >= 0)
            comboBox.SetItemDataPtr(iItem, (void*)pButtons);
    }
    // Added whatever bIncludeEmpty says, and last unless the box sorts its items.
    const int iItem = comboBox.AddString(allCommandsName);
    if (iItem >= 0)
        comboBox.SetItemDataPtr(iItem, (void*)GetCategoryButtons(allCommandsName));
}

// Follows the same rules as FillCategoryComboBox, for a list box; a change to one belongs in the
// other too.
void CUIXToolbarCustomize::FillCategoryListBox(CListBox& listBox, BOOL bIncludeEmpty) const
{
    for (POSITION pos = categoryOrder.GetHeadPosition(); pos != NULL;) {
        const CString& strName = categoryOrder.GetNext(pos);
        const CObList* pButtons = GetCategoryButtons(strName);
        if (!bIncludeEmpty && !HasRealCommand(pButtons))
            continue;
        const int iItem = listBox.AddString(strName);
        if (iItem >= 0)
            listBox.SetItemDataPtr(iItem, (void*)pButtons);
    }
    const int iItem = listBox.AddString(allCommandsName);
    if (iItem >= 0)
        listBox.SetItemDataPtr(iItem, (void*)GetCategoryButtons(allCommandsName));
}

// Unlike the category fillers, this clears the box first and stores the command id, not a pointer,
// as item data. Popups are listed too and carry the id -1.
void CUIXToolbarCustomize::FillCommandsListBox(CListBox& listBox) const
{
    listBox.ResetContent();
    const CObList* pButtons = GetCategoryButtons(allCommandsName);
    if (pButtons == NULL)
        return;
    for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;) {
        const CUIXToolbarButton* pButton = (const CUIXToolbarButton*)pButtons->GetNext(pos);
        const int iItem = listBox.AddString(pButton->CustomText.IsEmpty() ? pButton->Text : pButton->CustomText);
        if (iItem >= 0)
            listBox.SetItemData(iItem, pButton->CommandId);
    }
}

// Returns the text of the first entry with this id, or NULL when there is none. The pointer leads
// into the catalogue's own string, so a caller that needs it beyond the sheet's life must copy it.
LPCTSTR CUIXToolbarCustomize::GetCommandName(UINT uiCmd) const
{
    const CObList* pButtons = GetCategoryButtons(allCommandsName);
    if (pButtons != NULL)
        for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;) {
            const CUIXToolbarButton* pButton = (const CUIXToolbarButton*)pButtons->GetNext(pos);
            if (pButton->CommandId == uiCmd)
                return pButton->Text;
        }
    return NULL;
}
