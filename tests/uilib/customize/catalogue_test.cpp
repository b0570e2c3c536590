// The customize sheet's command catalogue, built from a frame's menus and document templates without a window:
// categories named by the top-level popups, texts and menu-path texts, commands left out, one entry per command,
// the all-commands category and its lookups, the fills of category lists and the "New Menu" entry.
#include "UIXCustomizePage.h"
#include "UIXFrameWnd.h"
#include "UIXKeyboardManager.h"
#include "UIXKeyboardPage.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuPage.h"
#include "UIXMouseManager.h"
#include "UIXMousePage.h"
#include "UIXOptionsPage.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolbarsPage.h"
#include "UIXToolsPage.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"
#include "customize_test_res.h"

#include "customize_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// ID_SAVE_AS is placed in two menus to provoke a duplicate, and ID_SYSTEM sits at 0xF000, where
// the Windows SC_ system commands begin. Every id fits in 16 bits, which Popup relies on to tell
// an id from a menu handle.
enum : UINT {
    ID_SAVE_AS = 40501,
    ID_RECENT_ITEM = 40502,
    ID_CUT = 40503,
    ID_BARS = 40504,
    ID_FORBIDDEN = 40505,
    ID_NAMELESS = 40506,
    ID_TEMPLATE_ONLY = 40507,
    ID_WINDOWS_DIALOG = 40508,
    ID_SYSTEM = 0xF000,
    ID_TILE = 0xE130,
};

// Builds a popup from text and value pairs. A NULL text makes a separator; a value above 0xFFFF
// that IsMenu accepts becomes a submenu; anything else is a plain command, so 40503 is an id and
// never taken for a handle. An attached submenu belongs to its parent and goes when the parent is
// destroyed.
HMENU Popup(std::initializer_list<std::pair<LPCTSTR, UINT_PTR>> items)
{
    HMENU hMenu = ::CreatePopupMenu();
    for (const auto& item : items) {
        if (item.first == NULL)
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
        else if (::IsMenu((HMENU)item.second) && item.second > 0xFFFF)
            ::AppendMenu(hMenu, MF_POPUP, item.second, item.first);
        else
            ::AppendMenu(hMenu, MF_STRING, item.second, item.first);
    }
    return hMenu;
}

// Reads a category in list order, so comparisons check order as well as content. A NULL list, as
// from a category that does not exist, gives an empty vector instead of a crash. The cast is
// unchecked: the list must hold toolbar buttons only.
std::vector<std::wstring> Texts(const CObList* pButtons, BOOL bCustom = FALSE)
{
    std::vector<std::wstring> texts;
    if (pButtons != NULL)
        for (POSITION pos = pButtons->GetHeadPosition(); pos != NULL;) {
            const CUIXToolbarButton* pButton = (const CUIXToolbarButton*)pButtons->GetNext(pos);
            texts.push_back((LPCTSTR)(bCustom ? pButton->CustomText : pButton->Text));
        }
    return texts;
}

// Copies the list into a vector so that gtest can compare it and print both sides on a mismatch.
std::vector<std::wstring> Strings(const CStringList& list)
{
    std::vector<std::wstring> strings;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        strings.push_back((LPCTSTR)list.GetNext(pos));
    return strings;
}

// Exists only to give the document template a runtime class; no test opens a document of it.
class CDocumentOfCatalogue : public CDocument
{
    DECLARE_DYNCREATE(CDocumentOfCatalogue)
};
IMPLEMENT_DYNCREATE(CDocumentOfCatalogue, CDocument)

// A button the user may not move or change, such as a bar's own customize button.
class CLockedCatalogueButton : public CUIXToolbarButton
{
public:
    CLockedCatalogueButton(UINT uiCmd, LPCTSTR lpszText) : CUIXToolbarButton(uiCmd, -1, lpszText) {}
    // The only difference from a plain button, so a rejection of this class can come from nothing
    // but this answer.
    BOOL IsEditable() const override { return FALSE; }
};

// A button class without dynamic creation: the catalogue cannot copy it.
class CUncopiedCatalogueButton : public CUIXToolbarButton
{
    // DECLARE_DYNAMIC gives a runtime class with a name but no factory, so CreateObject on it
    // returns NULL. Changing it to DECLARE_DYNCREATE or DECLARE_SERIAL would defeat the test that
    // uses this class.
    DECLARE_DYNAMIC(CUncopiedCatalogueButton)
public:
    CUncopiedCatalogueButton(UINT uiCmd, LPCTSTR lpszText) : CUIXToolbarButton(uiCmd, -1, lpszText) {}
};
IMPLEMENT_DYNAMIC(CUncopiedCatalogueButton, CUIXToolbarButton)

// A class the caller lists among the extra pages that is no property page; counts its objects.
class CNotAPage : public CObject
{
    // Creation by runtime class must succeed here: the object has to be made first and only then
    // turn out not to be a page.
    DECLARE_DYNCREATE(CNotAPage)
public:
    CNotAPage() { live++; }
    ~CNotAPage() override { live--; }
    // Goes up in the constructor and down in the destructor, so a value above 0 after a sheet is
    // built means an object was made and not deleted.
    static inline int live = 0;
};
IMPLEMENT_DYNCREATE(CNotAPage, CObject)

// A look whose flat style users may not switch.
class CFixedLookManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CFixedLookManager)
public:
    // This answer makes the sheet drop bit 0x0004 from its flags, as the test of the look option
    // checks.
    BOOL IsMenuShadowOptionOffered() const override { return FALSE; }
};
IMPLEMENT_DYNCREATE(CFixedLookManager, CUIXVisualManager)

// A library frame that has never been made a window, with a menu bar its implementation holds and the menu
// the frame keeps for the state without documents.
class CatalogueTest : public ::testing::Test
{
protected:
    // Builds File and Edit menus in which each entry exercises one rule: a shortcut after a tab, a
    // separator, a submenu, the bar list, a forbidden id, a system id, an empty text and a command
    // repeated under another name.
    void SetUp() override
    {
        // The lower-case text shows that menu-path texts are joined without changing case: File,
        // Recent Files and item give "FileRecentFilesitem".
        HMENU hRecent = Popup({{_T("item"), ID_RECENT_ITEM}});
        HMENU hFile = Popup({{_T("Save &As...\tCtrl+S"), ID_SAVE_AS},
                             {NULL, 0},
                             {_T("Recent Files"), (UINT_PTR)hRecent},
                             {_T("&Toolbars"), ID_BARS},
                             {_T("Forbidden"), ID_FORBIDDEN},
                             {_T("System"), ID_SYSTEM},
                             {_T(""), ID_NAMELESS}});
        // ID_SAVE_AS comes back under a different text, so a test can tell which of the two
        // entries won.
        HMENU hEdit = Popup({{_T("Cu&t"), ID_CUT}, {_T("Save As Again"), ID_SAVE_AS}});
        hMenu = ::CreateMenu();
        ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hFile, _T("&File"));
        ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hEdit, _T("&Edit"));
        // The frame is only lent the menu; the fixture keeps ownership and destroys it in
        // TearDown.
        frame.m_hMenuDefault = hMenu;
        frame.GetFrameImpl().menuBar = &bar;
        frame.GetFrameImpl().controlBarsMenuCommand = ID_BARS;
        // This list is static and so shared by all toolbars in the process; without the clearing
        // in TearDown the entry would leak into later tests.
        CUIXToolBar::NonPermittedCommands.AddTail(ID_FORBIDDEN);
    }
    // Undoes the links before the members are destroyed. The bar is declared after the frame and
    // therefore dies first, so the frame must no longer point to it, nor to the menu destroyed
    // here.
    void TearDown() override
    {
        CUIXToolBar::NonPermittedCommands.RemoveAll();
        frame.GetFrameImpl().menuBar = NULL;
        frame.GetFrameImpl().controlBarsMenuCommand = 0;
        frame.m_hMenuDefault = NULL;
        ::DestroyMenu(hMenu);
    }

    CUIXFrameWnd frame;
    CUIXMenuBar bar;
    // Owns both popups through AppendMenu, so one DestroyMenu call frees the whole tree.
    HMENU hMenu = NULL;
};

} // namespace

TEST_F(CatalogueTest, TopLevelPopupsNameCategoriesAndEveryCommandIsListedOnceUnderItsMenuPath)
{
    // TRUE asks for automatic setup: the constructor itself walks the frame's menus, so the
    // catalogue is complete before the first check.
    CUIXToolbarCustomize sheet(&frame, TRUE);

    EXPECT_EQ((std::vector<std::wstring>{L"File", L"Edit", L"New Menu"}), Strings(sheet.GetCategoryOrder()))
        << "the all-commands category is never in the order";
    const CObList* pFile = sheet.GetCategoryButtons(_T("File"));
    EXPECT_EQ((std::vector<std::wstring>{L"Save As...", L"item"}), Texts(pFile))
        << "the tab and the mnemonics go; the bar list, forbidden, system and nameless commands stay out";
    // The path text joins the popup names and the command text with the spaces removed: "File" and
    // "Save As..." become "FileSaveAs...".
    EXPECT_EQ((std::vector<std::wstring>{L"FileSaveAs...", L"FileRecentFilesitem"}), Texts(pFile, TRUE));
    // Duplicates are dropped within a category, not between categories: ID_SAVE_AS is in File
    // already and still appears here under its Edit text.
    EXPECT_EQ((std::vector<std::wstring>{L"Cut", L"Save As Again"}), Texts(sheet.GetCategoryButtons(_T("Edit"))));

    const CObList* pAll = sheet.GetCategoryButtons(_T("All Commands"));
    EXPECT_EQ((std::vector<std::wstring>{L"Save As...", L"item", L"Cut", L"New Menu"}), Texts(pAll))
        << "a command reached from two menus is listed once, as first met";
    // The lookup by id gives the text met first, so the later "Save As Again" does not replace it.
    EXPECT_STREQ(_T("Save As..."), sheet.GetCommandName(ID_SAVE_AS));
    EXPECT_STREQ(_T("Cut"), sheet.GetCommandName(ID_CUT));
    // A command kept out of the catalogue has no name either; the lookup returns NULL and not an
    // empty string.
    EXPECT_EQ(nullptr, sheet.GetCommandName(ID_BARS));
    EXPECT_EQ(nullptr, sheet.GetCommandName(ID_NAMELESS));

    const CObList* pNewMenu = sheet.GetCategoryButtons(_T("New Menu"));
    ASSERT_NE(nullptr, pNewMenu);
    ASSERT_EQ(1, pNewMenu->GetCount());
    // The list holds the sheet's own buttons, so the pointer is only read here and not deleted.
    const CUIXToolbarButton* pEmptyMenu = (const CUIXToolbarButton*)pNewMenu->GetHead();
    EXPECT_TRUE(pEmptyMenu->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton))) << "copies keep their kind";
    EXPECT_EQ(0u, pEmptyMenu->CommandId);
}

TEST_F(CatalogueTest, KeepingAmpersandsKeepsThemInTextsAndPathsButNeverInCategoryNames)
{
    CUIXToolbarCustomize sheet(&frame, TRUE, CUIXToolbarCustomize::kKeepAmpersands);

    // Category names lose their ampersands even with this flag, so lookups go on using "File" and
    // not "&File".
    EXPECT_EQ((std::vector<std::wstring>{L"File", L"Edit", L"New Menu"}), Strings(sheet.GetCategoryOrder()));
    const CObList* pFile = sheet.GetCategoryButtons(_T("File"));
    // The flag affects ampersands only; the shortcut after the tab is still cut off.
    EXPECT_EQ((std::vector<std::wstring>{L"Save &As...", L"item"}), Texts(pFile));
    EXPECT_EQ((std::vector<std::wstring>{L"&FileSave&As...", L"&FileRecentFilesitem"}), Texts(pFile, TRUE));
    EXPECT_STREQ(_T("Cu&t"), sheet.GetCommandName(ID_CUT));
}

TEST_F(CatalogueTest, WithoutAutomaticSetupOnlyTheNewMenuEntryIsThereAndSubmenusAddToTheCategoryGiven)
{
    // FALSE skips the walk through the frame's menus, although the fixture has set a default menu.
    CUIXToolbarCustomize sheet(&frame, FALSE);
    EXPECT_EQ((std::vector<std::wstring>{L"New Menu"}), Strings(sheet.GetCategoryOrder()));

    sheet.AddCommandsFromMenu(hMenu, FALSE, _T("Mine"));

    EXPECT_EQ((std::vector<std::wstring>{L"New Menu"}), Strings(sheet.GetCategoryOrder()))
        << "without automatic setup submenus are walked into the all-commands category";
    // "New Menu" leads because the constructor added it before the menu was walked. The second
    // ID_SAVE_AS is met under Edit and adds nothing.
    EXPECT_EQ((std::vector<std::wstring>{L"New Menu", L"Save As...", L"item", L"Cut"}),
              Texts(sheet.GetCategoryButtons(_T("All Commands"))));
}

TEST_F(CatalogueTest, CategoryFillsListEveryCategoryWithItsButtonsAndAllCommandsLast)
{
    CUIXToolbarCustomize sheet(&frame, TRUE);
    CUIXToolbarButton separatorOnly(0, -1, _T("Line"));
    // A submenu button with the id (UINT)-1 has no command of its own, so two of them can be told
    // apart only by their text.
    CUIXToolbarMenuButton popupOnly((UINT)-1, NULL, -1, _T("Sub"));
    sheet.AddCommandButton(_T("Empty"), popupOnly);
    sheet.AddCommandButton(_T("Empty"), popupOnly);
    EXPECT_EQ(1, sheet.GetCategoryButtons(_T("Empty"))->GetCount()) << "two popups of one text are one item";

    CWnd parent;
    // Child controls need a real parent window; this one is never shown.
    ASSERT_TRUE(parent.CreateEx(0, _T("STATIC"), _T(""), WS_POPUP, CRect(0, 0, 100, 100), NULL, 0));
    struct Case
    {
        BOOL includeEmpty;
        std::vector<std::wstring> names;
    };
    // With includeEmpty FALSE both "New Menu" and "Empty" go: their only buttons have the ids 0
    // and (UINT)-1, so neither category offers a real command.
    for (const Case& c : {Case{TRUE, {L"File", L"Edit", L"New Menu", L"Empty", L"All Commands"}},
                          Case{FALSE, {L"File", L"Edit", L"All Commands"}}}) {
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 90, 90), &parent, 1));
        CComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_HASSTRINGS, CRect(0, 0, 90, 90), &parent, 2));
        sheet.FillCategoryListBox(list, c.includeEmpty);
        sheet.FillCategoryComboBox(combo, c.includeEmpty);
        // These must be ASSERTs, since the loop below uses the control's count to index names.
        ASSERT_EQ((int)c.names.size(), list.GetCount());
        ASSERT_EQ((int)c.names.size(), combo.GetCount());
        for (int i = 0; i < list.GetCount(); i++) {
            CString strList, strCombo;
            list.GetText(i, strList);
            combo.GetLBText(i, strCombo);
            EXPECT_EQ(c.names[i], (LPCTSTR)strList);
            EXPECT_EQ(c.names[i], (LPCTSTR)strCombo);
            // Each item carries the pointer to its category's button list, so a selection leads to
            // the buttons without another lookup by name. The pointer is valid only as long as the
            // sheet's lists are.
            EXPECT_EQ(sheet.GetCategoryButtons(strList), list.GetItemDataPtr(i));
            EXPECT_EQ(sheet.GetCategoryButtons(strList), combo.GetItemDataPtr(i));
        }
    }

    CListBox commands;
    ASSERT_TRUE(commands.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 90, 90), &parent, 3));
    // Shows that the fill empties the box first: Save As, item, Cut, New Menu and the Sub popup
    // make exactly five.
    commands.AddString(_T("stale"));
    sheet.FillCommandsListBox(commands);
    ASSERT_EQ(5, commands.GetCount());
    CString strFirst;
    commands.GetText(0, strFirst);
    EXPECT_EQ(CString(_T("FileSaveAs...")), strFirst) << "the custom text names a command where it has one";
    // Here the item data is the command id, unlike the category boxes, where it is a list pointer.
    EXPECT_EQ((DWORD_PTR)ID_SAVE_AS, commands.GetItemData(0));
    EXPECT_EQ(1, CUIXToolbarCustomize::CountButtonsWithText(_T("Cut"), sheet.GetCategoryButtons(_T("Edit"))));
    // The count compares texts with regard to case, so "cut" does not match "Cut".
    EXPECT_EQ(0, CUIXToolbarCustomize::CountButtonsWithText(_T("cut"), sheet.GetCategoryButtons(_T("Edit"))));
    parent.DestroyWindow();
}

TEST_F(CatalogueTest, InsertingBeforeAnIndexAndAWindowMenuOffersTheWindowsDialog)
{
    // A separate MDI frame without the fixture's menu, so the Window category holds only what this
    // test adds.
    CUIXMDIFrameWnd mdiFrame;
    mdiFrame.SetWindowsDialog(ID_WINDOWS_DIALOG, _T("Windows..."), TRUE);
    CUIXToolbarCustomize sheet(&mdiFrame, TRUE);
    HMENU hWindow = Popup({{_T("&Tile"), ID_TILE}});

    sheet.AddCommandsFromMenu(hWindow, TRUE, _T("Window"));
    // Index 0 puts Cut before Tile; "Windows..." was added by the menu walk itself, after the
    // popup's own entries.
    sheet.AddCommandButton(_T("Window"), CUIXToolbarButton(ID_CUT, -1, _T("Cut")), 0);

    EXPECT_EQ((std::vector<std::wstring>{L"Cut", L"Tile", L"Windows..."}),
              Texts(sheet.GetCategoryButtons(_T("Window"))));
    ::DestroyMenu(hWindow);
}

TEST_F(CatalogueTest, DocumentTemplateMenusComeBeforeTheFramesDefaultMenu)
{
    CWinApp* pApp = AfxGetApp();
    // The sheet finds templates through the application's document manager, so one is installed
    // for this test and taken away at its end.
    pApp->m_pDocManager = new CDocManager;
    CMultiDocTemplate* pTemplate =
        new CMultiDocTemplate(IDR_CT_DOC_BETA, RUNTIME_CLASS(CDocumentOfCatalogue), NULL, NULL);
    pApp->m_pDocManager->AddDocTemplate(pTemplate);
    HMENU hShared = Popup({{_T("Only Here"), ID_TEMPLATE_ONLY}, {_T("Cut Too"), ID_CUT}});
    HMENU hTemplateMenu = ::CreateMenu();
    ::AppendMenu(hTemplateMenu, MF_POPUP, (UINT_PTR)hShared, _T("&Tools"));
    // The template frees m_hMenuShared in its destructor. The menu it loaded is therefore set
    // aside and put back before the delete; otherwise that menu would leak and hTemplateMenu would
    // be destroyed twice.
    HMENU hLoaded = pTemplate->m_hMenuShared;
    pTemplate->m_hMenuShared = hTemplateMenu;

    {
        // The inner scope ends the sheet's life before the menus and the template it was built
        // from are destroyed.
        CUIXToolbarCustomize sheet(&frame, TRUE);
        EXPECT_EQ((std::vector<std::wstring>{L"Tools", L"File", L"Edit", L"New Menu"}),
                  Strings(sheet.GetCategoryOrder()));
        // Template menus are walked first, so their text for ID_CUT wins over the "Cut" of the
        // frame's Edit menu.
        EXPECT_STREQ(_T("Cut Too"), sheet.GetCommandName(ID_CUT));
    }

    pTemplate->m_hMenuShared = hLoaded;
    ::DestroyMenu(hTemplateMenu);
    // Deleting the manager also deletes the template added to it, so pTemplate must not be used or
    // deleted after this.
    delete pApp->m_pDocManager;
    pApp->m_pDocManager = NULL;
}

TEST_F(CatalogueTest, CaptionlessCommandsTakeTheirTooltipAndWhatCannotBeEditedOrNamedStaysOut)
{
    CUIXToolbarCustomize sheet(&frame, FALSE);
    struct Case
    {
        UINT id;
        LPCTSTR text;
        BOOL editable;
        LPCTSTR listed; // NULL: left out
    };
    // Every row has its own id, so an earlier row cannot cause a later one to be left out as a
    // duplicate.
    const Case cases[] = {
        {ID_CT_OPEN, _T(""), TRUE, _T("Open")},              // "Opens a document\nOpen": the tooltip part
        {ID_CT_MACRO_PATH, _T(""), TRUE, NULL},              // a string without a line break names nothing
        {ID_NAMELESS, _T("  "), TRUE, NULL},                 // blanks only, and no string at all
        {ID_CUT, _T(" Pr&int\tCtrl+P "), TRUE, _T("Print")}, // trimmed, unmarked, cut before the shortcut
        {ID_SAVE_AS, _T("Save"), FALSE, NULL},               // not editable
        {ID_FORBIDDEN, _T("Forbidden"), TRUE, NULL},         // not permitted
    };
    for (const Case& c : cases) {
        if (c.editable)
            sheet.AddCommandButton(_T("Mine"), CUIXToolbarButton(c.id, -1, c.text));
        else
            sheet.AddCommandButton(_T("Mine"), CLockedCatalogueButton(c.id, c.text));
        if (c.listed == NULL)
            EXPECT_EQ(nullptr, sheet.GetCommandName(c.id)) << c.id;
        else
            EXPECT_STREQ(c.listed, sheet.GetCommandName(c.id)) << c.id;
    }
    // Confirms in one look that the rejected rows left no button in the category, which the
    // lookups by id alone would not show.
    EXPECT_EQ((std::vector<std::wstring>{L"Open", L"Print"}), Texts(sheet.GetCategoryButtons(_T("Mine"))));
}

TEST_F(CatalogueTest, AButtonOfAClassWithoutDynamicCreationStaysOut)
{
    CUIXToolbarCustomize sheet(&frame, FALSE);
    sheet.AddCommandButton(_T("Mine"), CUIXToolbarButton(ID_CUT, -1, _T("Cut")));
    // The sheet stores a copy made through the button's runtime class and not the temporary passed
    // in; with no factory there is no copy, and the button is skipped without disturbing Cut.
    sheet.AddCommandButton(_T("Mine"), CUncopiedCatalogueButton(ID_SAVE_AS, _T("Save")));
    EXPECT_EQ((std::vector<std::wstring>{L"Cut"}), Texts(sheet.GetCategoryButtons(_T("Mine"))));
    EXPECT_EQ(nullptr, sheet.GetCommandName(ID_SAVE_AS));
}

TEST_F(CatalogueTest, AnExtraPageClassThatMakesNoPageLeavesNothingBehind)
{
    CList<CRuntimeClass*, CRuntimeClass*> extra;
    extra.AddTail(RUNTIME_CLASS(CNotAPage));
    {
        CUIXToolbarCustomize sheet(&frame, FALSE, 0, &extra);
        // Checked while the sheet still lives: the constructor itself must delete the rejected
        // object, not leave it to the sheet's destructor.
        EXPECT_EQ(0, CNotAPage::live);
        EXPECT_TRUE(sheet.customPages.IsEmpty());
    }
    EXPECT_EQ(0, CNotAPage::live);
}

TEST_F(CatalogueTest, TheLookOptionStaysOnlyWhileTheVisualManagerLetsUsersSwitchTheLook)
{
    // The manager class is global state, so it is saved here and put back after the loop.
    CRuntimeClass* pSavedClass = CUIXVisualManager::GetManagerClass();
    struct Case
    {
        CRuntimeClass* managerClass;
        UINT flags;
    };
    // The same flags go in both times. The fixed look clears bit 0x0004, and 0x000F without it is
    // 0x000B; the other bits stay.
    for (const Case& c :
         {Case{RUNTIME_CLASS(CUIXVisualManager), 0x000F}, Case{RUNTIME_CLASS(CFixedLookManager), 0x000B}}) {
        ASSERT_TRUE(CUIXVisualManager::SetManagerClass(c.managerClass));
        // Makes sure the instance really is of the new class before the sheet asks it; an instance
        // left from the previous round would make the check meaningless.
        ASSERT_EQ(c.managerClass, CUIXVisualManager::GetInstance()->GetRuntimeClass());
        CUIXToolbarCustomize sheet(&frame, FALSE, 0x000F);
        EXPECT_EQ(c.flags, sheet.flags) << c.managerClass->m_lpszClassName;
    }
    CUIXVisualManager::SetManagerClass(pSavedClass);
    // Asks for the instance once more, so that it is again one of the saved class when the test
    // ends.
    CUIXVisualManager::GetInstance();
}

TEST_F(CatalogueTest, PagesFollowTheManagersTheMenuBarAndTheFlagsInTheirOrder)
{
    const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', ID_CT_OPEN}};
    // The values serve as indexes into byKind below, so both must keep the same order.
    enum Page { commands, toolbars, tools, keyboard, menu, mouse, options };
    struct Case
    {
        UINT flags;
        bool toolsManager, keyboardManager, accelerators, menuBar, mouseManager;
        std::vector<Page> pages;
    };
    // The commands, toolbars and options pages are in every row. The last two rows each lack one
    // half of what the keyboard page needs: first the accelerator table, then the manager.
    const Case cases[] = {
        {0, false, false, false, false, false, {commands, toolbars, options}},
        {0, true, true, true, true, true, {commands, toolbars, tools, keyboard, menu, mouse, options}},
        {0x0080, true, true, true, true, true, {commands, toolbars, keyboard, menu, mouse, options}},
        {0, false, true, false, true, false, {commands, toolbars, menu, options}}, // keys need a table
        {0, false, false, true, false, true, {commands, toolbars, mouse, options}},
    };
    for (const Case& c : cases) {
        // The sheet is never handed this object; building it is enough for the tools page to
        // appear, and it is destroyed at the end of each round.
        std::unique_ptr<CUIXUserToolsManager> pTools;
        if (c.toolsManager)
            pTools = std::make_unique<CUIXUserToolsManager>(ID_CT_TOOLS_ENTRY, ID_CT_TOOL_FIRST, ID_CT_TOOL_LAST);
        CUIXKeyboardManager keyboardManager;
        // The globals point to objects local to this round, so they must be cleared before the
        // round ends or they would dangle.
        g_pKeyboardManager = c.keyboardManager ? &keyboardManager : NULL;
        CUIXMouseManager mouseManager;
        g_pMouseManager = c.mouseManager ? &mouseManager : NULL;
        frame.m_hAccelTable = c.accelerators ? ::CreateAcceleratorTable((LPACCEL)keys, 1) : NULL;
        frame.GetFrameImpl().menuBar = c.menuBar ? &bar : NULL;

        CUIXToolbarCustomize sheet(&frame, FALSE, c.flags);
        const CPropertyPage* byKind[] = {sheet.commandsPage, sheet.toolbarsPage, sheet.toolsPage,  sheet.keyboardPage,
                                         sheet.menuPage,     sheet.mousePage,    sheet.optionsPage};
        // Only flag 0x0080 prevents the page object. In the first row there is no tools manager,
        // yet the object exists and is merely not added to the sheet.
        EXPECT_EQ((c.flags & 0x0080) != 0, sheet.toolsPage == NULL) << "the page object is not even made";
        EXPECT_EQ((int)c.pages.size(), sheet.GetPageCount()) << &c - cases;
        // The second bound keeps GetPage within range when the count check above, which does not
        // stop the test, has failed.
        for (int i = 0; i < (int)c.pages.size() && i < sheet.GetPageCount(); i++)
            EXPECT_EQ(byKind[c.pages[i]], sheet.GetPage(i)) << &c - cases << " page " << i;
        EXPECT_EQ(c.menuBar ? (UINT)ID_BARS : 0u, sheet.excludedCommand) << "the bar list is left out with a menu bar";

        if (frame.m_hAccelTable != NULL)
            ::DestroyAcceleratorTable(frame.m_hAccelTable);
        frame.m_hAccelTable = NULL;
        g_pKeyboardManager = NULL;
        g_pMouseManager = NULL;
    }
    frame.GetFrameImpl().menuBar = &bar;
}

TEST_F(CatalogueTest, AToolsMenuListsTheUserToolsAtItsPlaceholderAndItsSubmenusAsMenuButtons)
{
    // The manager gets the placeholder id and the range of tool ids; new tools take ids from the
    // start of the range, so Alpha is ID_CT_TOOL_FIRST and Beta the next one.
    CUIXUserToolsManager tools(ID_CT_TOOLS_ENTRY, ID_CT_TOOL_FIRST, ID_CT_TOOL_LAST);
    for (LPCTSTR lpszLabel : {_T("Alpha"), _T("Beta")})
        tools.CreateNewTool()->label = lpszLabel;
    HMENU hDeeper = Popup({{_T("Deep"), ID_RECENT_ITEM}});
    // ID_CT_TOOL_LAST lies in the tool range, but only two tools exist, so this entry matches none
    // of them.
    HMENU hTools = Popup({{_T("&Options"), ID_CUT},
                          {_T("(tools)"), ID_CT_TOOLS_ENTRY},
                          {_T("Mo&re"), (UINT_PTR)hDeeper},
                          {_T("Gone Tool"), ID_CT_TOOL_LAST}});
    CUIXToolbarCustomize sheet(&frame, TRUE);

    sheet.AddCommandsFromMenu(hTools, TRUE, _T("Tools"));

    const CObList* pTools = sheet.GetCategoryButtons(_T("Tools"));
    EXPECT_EQ((std::vector<std::wstring>{L"Options", L"Alpha", L"Beta", L"More", L"Deep"}), Texts(pTools))
        << "the placeholder stands for the tools; a tool id without a tool stays out";
    // The walk starts inside the popup, so its direct entries have no path and their custom text
    // stays empty. Only Deep lies one level down and gets "More" and "Deep" joined.
    EXPECT_EQ((std::vector<std::wstring>{L"", L"", L"", L"", L"MoreDeep"}), Texts(pTools, TRUE));
    struct Expected
    {
        UINT id;
        int image;
        bool menuButton;
    };
    // In list order: user tools carry image 0 where ordinary commands have -1, and the submenu
    // itself becomes a menu button with the id (UINT)-1, followed by its contents.
    const Expected expected[] = {{ID_CUT, -1, false},
                                 {ID_CT_TOOL_FIRST, 0, false},
                                 {ID_CT_TOOL_FIRST + 1, 0, false},
                                 {(UINT)-1, -1, true},
                                 {ID_RECENT_ITEM, -1, false}};
    int i = 0;
    // The bound of 5 is the size of expected and stops the loop from reading past it if the list
    // turns out longer.
    for (POSITION pos = pTools->GetHeadPosition(); pos != NULL && i < 5; i++) {
        const CUIXToolbarButton* pButton = (const CUIXToolbarButton*)pTools->GetNext(pos);
        EXPECT_EQ(expected[i].id, pButton->CommandId) << i;
        EXPECT_EQ(expected[i].image, pButton->ImageIndex) << i;
        EXPECT_EQ(expected[i].menuButton, pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarMenuButton)) != FALSE) << i;
    }
    EXPECT_STREQ(_T("Beta"), sheet.GetCommandName(ID_CT_TOOL_FIRST + 1));
    EXPECT_EQ(nullptr, sheet.GetCommandName(ID_CT_TOOL_LAST));
    ::DestroyMenu(hTools);
}
