// The modeless customize sheet. While its window exists the library is in customize mode: toolbars take button
// drops and edits, the rest of the frame is disabled and the frame is told through UIXTOOLBAR_CUSTOMIZE; the
// process-wide g_pCustomizeSheet points to it.
//
// The sheet holds the command catalogue its pages show: named categories, each an ordered list of button copies
// (any toolbar-button kind), in the order each was first used, plus the all-commands category that holds every
// command once. The catalogue is filled by the application (AddCommandButton) or from the frame's and document
// templates' menus; the frames build a sheet without a window only to ask GetCommandName.
//   CUIXToolbarCustomize, g_pCustomizeSheet
#pragma once
#include <afxdlgs.h>
#include <afxtempl.h>

#include "UIXButton.h"

class CComboBox;
class CListBox;
class CUIXCustomizePage;
class CUIXKeyboardPage;
class CUIXMenuBar;
class CUIXMenuPage;
class CUIXMousePage;
class CUIXOptionsPage;
class CUIXRibbonBar;
class CUIXToolBar;
class CUIXToolbarsPage;
class CUIXToolbarButton;
class CUIXToolsPage;
class CUIXUserTool;

class CUIXToolbarCustomize : public CPropertySheet
{
    DECLARE_DYNAMIC(CUIXToolbarCustomize)
public:
    // Option flags.
    static constexpr UINT kMenuShadowsOption = 0x0001;
    static constexpr UINT kTextLabelsOption = 0x0002;
    static constexpr UINT kLookOption = 0x0004;
    static constexpr UINT kMenuAnimationOption = 0x0008;
    static constexpr UINT kNoHelpButton = 0x0010;
    static constexpr UINT kContextHelp = 0x0020;
    static constexpr UINT kNoToolsPage = 0x0080;
    static constexpr UINT kKeepAmpersands = 0x0100;
    static constexpr UINT kNoLargeIconsOption = 0x0200;
    // Help context ids of the sheet's controls are the control id plus this.
    static constexpr DWORD kHelpIdBase = 0x41000;

    // bAutoSetFromMenus: the catalogue is built from the frame's menus at once, each top-level popup a
    // category. pCustomPages: run-time classes of extra pages, created here and shown before Options. No window
    // is made here.
    CUIXToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE, UINT uiFlags = 0,
                         CList<CRuntimeClass*, CRuntimeClass*>* pCustomPages = NULL);
    virtual ~CUIXToolbarCustomize();

    // ---- New virtual operations, in slot order ------------------------------------------------------------
    // Empties the list box and lists every command of the all-commands category: its custom text when it has
    // one, else its text, the command id as item data.
    virtual void FillCommandsListBox(CListBox& listBox) const;
    virtual void OnToolsPageInit() {}
    virtual void OnToolSelecting(CUIXUserTool* /*pTool*/) {}
    virtual void OnToolSelected(CUIXUserTool* /*pTool*/) {}
    // Asked before the Tools page is left and before the sheet closes; FALSE keeps the sheet open.
    virtual BOOL ValidateTools(const CObList& /*tools*/) { return TRUE; }
    virtual BOOL ApproveKeyAssignment(ACCEL* /*pAccel*/) { return TRUE; }
    // Makes the sheet's window, owned by the frame, and enters customize mode; FALSE (and no mode change) when
    // the window cannot be made.
    virtual BOOL CreateModeless();
    // Edits a button image in the image editor; TRUE when the user accepted it.
    virtual BOOL EditButtonBitmap(CWnd* pWndParent, HBITMAP hBitmap, int nBitsPerPixel);

    // ---- The catalogue ------------------------------------------------------------------------------------
    // Adds a copy of the button to the category (and to the all-commands category); the caller keeps the
    // button. Excluded, non-editable, non-permitted and nameless commands are left out; a command already in
    // the category stays as it is (an empty text of it is filled in). iInsertBefore -1 appends.
    void AddCommandButton(LPCTSTR lpszCategory, const CUIXToolbarButton& button, int iInsertBefore = -1);
    // Adds the commands of a menu and its submenus. bPopup: submenus are offered as menu buttons and mark window
    // menus. lpszCategory NULL: the all-commands category (submenus then name categories of their own when
    // the sheet sets itself up from menus). lpszMenuPath: the popup texts so far, which give the custom texts.
    void AddCommandsFromMenu(HMENU hMenu, BOOL bPopup, LPCTSTR lpszCategory = NULL, LPCTSTR lpszMenuPath = NULL);
    // The catalogue from the document templates' shared menus, then the frame's default menu, then the
    // frame's ribbon.
    void FillCategoriesFromMenus();
    // The ribbon's commands, each under the name of its category (the application button's menu first).
    void AddCommandsFromRibbon(CUIXRibbonBar& ribbonBar);
    // One button per user tool in the category.
    void AddUserToolButtons(LPCTSTR lpszCategory);
    // The display text of the first command with the id in the all-commands category; NULL when none.
    LPCTSTR GetCommandName(UINT uiCmd) const;
    // How many buttons of the list have exactly this text.
    static int CountButtonsWithText(const CString& strText, const CObList* pButtons);
    // How a command of the category's list is shown in the pages' command lists: its custom text (the menu path)
    // in the all-commands category or when another button of the list has the same text, else its text.
    static const CString& GetListText(const CUIXToolbarButton& button, const CObList* pButtons, BOOL bAllCommands);
    // Append the category names (each with its button list as item data), all-commands last (its list NULL
    // when it does not exist). bIncludeEmpty FALSE: categories without a real command are skipped.
    void FillCategoryComboBox(CComboBox& comboBox, BOOL bIncludeEmpty = TRUE) const;
    void FillCategoryListBox(CListBox& listBox, BOOL bIncludeEmpty = TRUE) const;
    // The buttons of a category, NULL when it does not exist.
    const CObList* GetCategoryButtons(LPCTSTR lpszCategory) const;
    const CStringList& GetCategoryOrder() const { return categoryOrder; }
    const CString& GetAllCommandsName() const { return allCommandsName; }

    // A toolbar's window was shown or hidden while customize mode is on: its check on the Toolbars page follows.
    void OnToolBarVisibilityChanged(CUIXToolBar* pToolBar, BOOL bShow);
    // Enables or disables the frame's windows other than its bars, switches every toolbar's customize mode and
    // tells the frame.
    void SetFrameCustomizeMode(BOOL bCustomize);

    // The menu bar the frame implementation of a library frame holds; NULL for other frames.
    static CUIXMenuBar* GetFrameMenuBar(CFrameWnd* pFrame);
    // The ribbon bar the frame implementation of a library frame holds; NULL for other frames.
    static CUIXRibbonBar* GetFrameRibbonBar(CFrameWnd* pFrame);
    // The frame's menu for the state without documents, or its menu bar's when the bar took it over.
    static HMENU GetFrameDefaultMenu(CFrameWnd* pFrame);
    // Help ids for the controls of the sheet's pages: control id, help id pairs ended by two zeros.
    static const DWORD HelpIds[];

    CFrameWnd* parentFrame;
    BOOL autoSetFromMenus;
    UINT flags;
    BOOL keepAmpersands;
    // A command never added to the catalogue (the frame's menu entry that lists its bars); 0: none.
    UINT excludedCommand;
    CString allCommandsName;

    // ---- Pages, owned --------------------------------------------------------------------------------------
    // Always added, first.
    CUIXCustomizePage* commandsPage;
    // Always added, second.
    CUIXToolbarsPage* toolbarsPage;
    // Added while a keyboard manager exists and the frame has an accelerator table.
    CUIXKeyboardPage* keyboardPage;
    // Added while a context-menu manager exists or the frame has a menu bar.
    CUIXMenuPage* menuPage;
    // Added while a mouse manager exists.
    CUIXMousePage* mousePage;
    // Always added, last.
    CUIXOptionsPage* optionsPage;
    // NULL with kNoToolsPage; added only while a user-tools manager exists.
    CUIXToolsPage* toolsPage;
    CList<CPropertyPage*, CPropertyPage*> customPages;
    CUIXButton helpButton;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void PostNcDestroy() override;
    virtual BOOL OnInitDialog() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The application's help call for a control's context help; a seam for tests.
    virtual void CallWinHelp(DWORD_PTR dwContext, UINT nCmd);

private:
    // Creates and adds the pages in their order, each under its condition.
    void CreatePages(CList<CRuntimeClass*, CRuntimeClass*>* pCustomPages);
    void SendHelpToFrame();

    // Category name to its button list; every list and button is the sheet's.
    CMap<CString, LPCTSTR, CObList*, CObList*> categories;
    // Category names in the order of first use; never the all-commands name.
    CStringList categoryOrder;
};

// The customize sheet whose window exists, NULL otherwise.
extern CUIXToolbarCustomize* g_pCustomizeSheet;
