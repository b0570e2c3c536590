// The modeless customize sheet. While its window exists the library is in customize mode: toolbars take button
// drops and edits, the rest of the frame is disabled and the frame is told through UIXTOOLBAR_CUSTOMIZE; the
// process-wide g_pCustomizeSheet points to it. This first cut holds the menu page (when the frame has a menu
// bar or a context-menu manager exists) and the catalogue of every command with its display name, built from
// the frame's default menu, which is what the frames ask of a sheet they create without showing it: the name of
// a command whose toolbar button has no text.
//   CUIXToolbarCustomize, g_pCustomizeSheet
#pragma once
#include <afxdlgs.h>

#include <utility>
#include <vector>

class CUIXKeyboardPage;
class CUIXMenuBar;
class CUIXMenuPage;
class CUIXMousePage;
class CUIXOptionsPage;
class CUIXToolBar;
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

    // bAutoSetFromMenus: the catalogue is built from the frame's menus at once. No window is made here.
    CUIXToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE, UINT uiFlags = 0);
    virtual ~CUIXToolbarCustomize();

    // Makes the sheet's window, owned by the frame, and enters customize mode; FALSE (and no mode change) when
    // the window cannot be made.
    virtual BOOL CreateModeless();
    // Enables or disables the frame's windows other than its bars, switches every toolbar's customize mode and
    // tells the frame.
    void SetFrameCustomizeMode(BOOL bCustomize);

    // The display text of the first command with the id; NULL when the catalogue holds none.
    LPCTSTR GetCommandName(UINT uiCmd) const;
    // Fills the list box with every command of the catalogue: its name, the command id as item data.
    void FillCommandsListBox(CListBox& listBox) const;
    // Adds the commands of a menu and its submenus, named by their item texts without the ampersands; each
    // top-level popup is a category of the catalogue (lpszCategory: the one for every command instead).
    void AddCommandsFromMenu(HMENU hMenu, LPCTSTR lpszCategory = NULL);

    // The catalogue by categories: each holds copies of command buttons in the order they came, the
    // all-commands category every command once.
    // Adds a copy of the button to the category and to the all-commands category; a command the category holds
    // already is not added again (a missing text is filled in). iInsertAt: the index to insert before, -1 the end.
    void AddCommandButton(LPCTSTR lpszCategory, const CUIXToolbarButton& button, int iInsertAt = -1);
    // Appends the category names in the order they were first used, the all-commands category last, each with
    // its button list (CObList of CUIXToolbarButton) as item data. bIncludeEmpty FALSE skips a category without
    // a button whose command id is neither 0 nor -1.
    void FillCategoryComboBox(CComboBox& comboBox, BOOL bIncludeEmpty = TRUE) const;
    // How many buttons of the list have exactly the text.
    static int CountButtonsWithText(const CString& strText, const CObList* pButtons);
    const CString& GetAllCommandsName() const { return allCommandsName; }

    // Hooks for derived sheets: the Keyboard page asks before it assigns a key; the Tools page tells when it
    // starts, around every change of the selected tool, and asks before it is left or the sheet closes.
    virtual BOOL ApproveKeyAssignment(const ACCEL* /*pAccel*/) { return TRUE; }
    virtual void OnToolsPageInit() {}
    virtual void OnToolSelecting(CUIXUserTool* /*pTool*/) {}
    virtual void OnToolSelected(CUIXUserTool* /*pTool*/) {}
    virtual BOOL ValidateTools(const CObList& /*tools*/) { return TRUE; }
    // The menu bar the frame implementation of a library frame holds; NULL for other frames.
    static CUIXMenuBar* GetFrameMenuBar(CFrameWnd* pFrame);
    // The frame's menu for the state without documents, or its menu bar's when the bar took it over.
    static HMENU GetFrameDefaultMenu(CFrameWnd* pFrame);

    CFrameWnd* parentFrame;
    BOOL autoSetFromMenus;
    UINT flags;
    // Owned; added to the sheet only when it has something to edit.
    CUIXMenuPage* menuPage;
    // Owned; added only while a mouse manager exists.
    CUIXMousePage* mousePage;
    // Owned; added while a keyboard manager exists and the frame has an accelerator table.
    CUIXKeyboardPage* keyboardPage;
    // Owned; always added, last.
    CUIXOptionsPage* optionsPage;
    // Owned; NULL with kNoToolsPage, added while a user-tools manager exists.
    CUIXToolsPage* toolsPage;

protected:
    virtual BOOL OnInitDialog() override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::pair<UINT, CString>> allCommands;
    // Category name to its button list (CObList*, owned with its buttons).
    CMapStringToPtr categories;
    CStringList categoryOrder;
    CString allCommandsName;
};

// The customize sheet whose window exists, NULL otherwise.
extern CUIXToolbarCustomize* g_pCustomizeSheet;
