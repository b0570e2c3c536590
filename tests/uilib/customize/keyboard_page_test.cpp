// The customize sheet's Keyboard page on a real frame with an accelerator table: keys typed into its edit as key
// messages through the message loop, the owner of a typed key, and Assign, Remove and Reset All read back from
// the table the keyboard manager installed in the frame.
#include "UIXFrameWnd.h"
#include "UIXKeyboardManager.h"
#include "UIXKeyboardPage.h"
#include "UIXLocalResource.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace keyboard_page_test {

namespace {

// In the frame's table but never added to the sheet, so the page has no name for it.
const WORD kUnknownCommand = 31999;

class CKeysFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted on arrival and then passed on, so the frame still handles the message as usual.
        if (message == UIXTOOLBAR_RESETKEYBAORD)
            resetMessages++;
        return CUIXFrameWnd::WindowProc(message, wParam, lParam);
    }
    int resetMessages = 0;
};

class CCountingKeyboardManager : public CUIXKeyboardManager
{
public:
    void ResetAll() override
    {
        // Counts the call and lets the real reset run, so a test can check both that it was asked
        // for and what it did.
        resets++;
        CUIXKeyboardManager::ResetAll();
    }
    int resets = 0;
};

// An accelerator entry that can be compared, so whole tables are checked in one expectation, order
// included.
struct Key
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
    bool operator==(const Key& other) const
    {
        return fVirt == other.fVirt && key == other.key && cmd == other.cmd;
    }
};

std::vector<Key> Entries(HACCEL hAccel)
{
    // The first call only counts; a NULL or empty table ends as an empty list.
    const int nCount = std::max(0, ::CopyAcceleratorTable(hAccel, NULL, 0));
    std::vector<ACCEL> accels((size_t)nCount);
    if (nCount > 0)
        ::CopyAcceleratorTable(hAccel, accels.data(), nCount);
    std::vector<Key> keys;
    // Bit 0x80 is dropped, so the flags equal the plain FVIRTKEY and modifier values the tests
    // write.
    for (const ACCEL& accel : accels)
        keys.push_back({(BYTE)(accel.fVirt & ~0x80), accel.key, accel.cmd});
    return keys;
}

// The layout's name of a key as the page shows it: lower case, first letter in capitals.
CString KeyName(UINT vk)
{
    // Pause is named outright instead of being looked up through its scan code.
    if (vk == VK_PAUSE)
        return _T("Pause");
    // Built like a key message's lParam: the scan code from bit 16 up and a repeat count of 1.
    LONG lParam = (LONG)((::MapVirtualKey(vk, 0) << 16) | 1);
    // Page Up to Help share scan codes with the numeric keypad. The extended-key bit, 24, asks for
    // the navigation key's name; without it Page Down would get the keypad's.
    if (vk >= VK_PRIOR && vk <= VK_HELP)
        lParam |= 0x01000000;
    TCHAR szName[50] = {};
    ::GetKeyNameText(lParam, szName, 50);
    CString strName(szName);
    strName.MakeLower();
    // Raises the first letter that has a capital, not simply the first character: "CTRL" becomes
    // "Ctrl" and "F5" comes back as "F5".
    for (int i = 0; i < strName.GetLength(); i++)
        if (std::iswlower(strName[i])) {
            strName.SetAt(i, (TCHAR)std::towupper(strName[i]));
            break;
        }
    return strName;
}

class KeyboardPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One key each for Open, Cut and Help, and one for a command the sheet does not know. The
        // tests compare whole tables, so this order matters to them.
        const ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', ID_CT_OPEN},
                              {FVIRTKEY | FCONTROL, 'X', ID_CT_CUT},
                              {FVIRTKEY, VK_F5, ID_CT_HELP},
                              {FVIRTKEY | FCONTROL, 'K', kUnknownCommand}};
        // The page reaches the manager through this global, so it is set before the sheet exists
        // and cleared only after the sheet is closed.
        g_pKeyboardManager = &manager;
        ASSERT_TRUE(frame.Create(NULL, _T("Keys frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        // Names the resource Reset All restores the frame's keys from.
        frame.m_nIDHelp = IDR_CT_MAIN;
        frame.m_hAccelTable = ::CreateAcceleratorTable((LPACCEL)keys, 4);
        theApp.m_pMainWnd = &frame;
        frame.ShowWindow(SW_SHOWNORMAL);

        sheet = new CUIXToolbarCustomize(&frame, FALSE);
        sheet->AddCommandButton(_T("File"), CUIXToolbarButton(ID_CT_OPEN, -1, _T("Open"), FALSE, TRUE));
        sheet->AddCommandButton(_T("File"), CUIXToolbarButton(ID_CT_HELP, -1, _T("Help"), FALSE, TRUE));
        // The only command of its category, with id 0, to which no key can be assigned.
        sheet->AddCommandButton(_T("Menus"), CUIXToolbarButton(0, -1, _T("New Menu"), FALSE, TRUE));
        sheet->AddCommandButton(_T("Edit"), CUIXToolbarButton(ID_CT_CUT, -1, _T("Cut"), FALSE, TRUE));
        sheet->AddCommandButton(_T("Edit"), CUIXToolbarButton(ID_CT_PASTE, -1, _T("Paste"), FALSE, TRUE));
        ASSERT_TRUE(sheet->CreateModeless());
        Pump();
        page = sheet->keyboardPage;
        // A property page gets its window when it is first activated, so its controls can be
        // looked up only after this.
        ASSERT_TRUE(sheet->SetActivePage(page));
        Pump();
        ASSERT_NE((HWND)NULL, page->GetSafeHwnd());
        edit = page->GetDlgItem(IDC_UIX_KEY_NEW)->GetSafeHwnd();
    }
    // The sheet goes first, since it works on the frame and its table; the globals are cleared
    // once nothing uses them.
    void TearDown() override
    {
        CloseCustomizeSheet();
        frame.DestroyWindow();
        theApp.m_pMainWnd = NULL;
        g_pKeyboardManager = NULL;
    }

    CComboBox& Categories() { return *(CComboBox*)page->GetDlgItem(IDC_UIX_KEY_CATEGORY); }
    CListBox& Commands() { return *(CListBox*)page->GetDlgItem(IDC_UIX_KEY_COMMANDS); }
    CListBox& CurrentKeys() { return *(CListBox*)page->GetDlgItem(IDC_UIX_KEY_CURRENT); }
    BOOL Enabled(int id) { return page->GetDlgItem(id)->IsWindowEnabled(); }
    BOOL Visible(int id) { return page->GetDlgItem(id)->IsWindowVisible(); }
    CString Text(int id)
    {
        CString strText;
        page->GetDlgItemText(id, strText);
        return strText;
    }
    std::vector<CString> ListTexts(CListBox& list)
    {
        std::vector<CString> texts;
        for (int i = 0; i < list.GetCount(); i++) {
            CString strText;
            list.GetText(i, strText);
            texts.push_back(strText);
        }
        return texts;
    }
    void PickCategory(LPCTSTR lpszName)
    {
        CComboBox& list = Categories();
        // Selecting from code sends no notification, so CBN_SELCHANGE is sent by hand below. A
        // name that is not listed gives -1, which clears the selection.
        list.SetCurSel(list.FindStringExact(-1, lpszName));
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_KEY_CATEGORY, CBN_SELCHANGE), (LPARAM)list.m_hWnd);
    }
    void PickFromList(CListBox& list, int id, LPCTSTR lpszText)
    {
        // As with the categories, the list box keeps quiet about a selection made from code, so
        // the page is told separately.
        list.SetCurSel(list.FindStringExact(-1, lpszText));
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), (LPARAM)list.m_hWnd);
    }
    void PickCommand(LPCTSTR lpszText) { PickFromList(Commands(), IDC_UIX_KEY_COMMANDS, lpszText); }
    // The user clicks into the edit, which takes the focus.
    void ClickEdit()
    {
        DispatchAsLoop(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        DispatchAsLoop(edit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    void Press(UINT vk, bool bRepeat = false)
    {
        // Scan code from bit 16, a repeat count of 1, and for an auto-repeat bit 30, which says
        // the key was already down.
        const LPARAM lParam = (LPARAM)((::MapVirtualKey(vk, 0) << 16) | 1 | (bRepeat ? 0x40000000 : 0));
        // Goes to whichever window has the focus at that moment, as a keyboard's would. Alt
        // arrives as a system key message.
        DispatchAsLoop(::GetFocus(), vk == VK_MENU ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lParam);
    }
    void Release(UINT vk)
    {
        // Bits 30 and 31 mark a key that was down and is now let go.
        const LPARAM lParam = (LPARAM)((::MapVirtualKey(vk, 0) << 16) | 1 | 0xC0000000);
        DispatchAsLoop(::GetFocus(), WM_KEYUP, vk, lParam);
    }
    // Modifiers held while the key goes down and up.
    void Type(std::initializer_list<UINT> modifiers, UINT vk)
    {
        // The modifiers go down before the key and come up after it, so the combination is
        // complete before the first of them is released.
        for (UINT modifier : modifiers)
            Press(modifier);
        Press(vk);
        Release(vk);
        for (UINT modifier : modifiers)
            Release(modifier);
    }
    void Click(int id)
    {
        // A disabled button fails the test here instead of being clicked without effect; the
        // assertion leaves only this helper.
        ASSERT_TRUE(Enabled(id)) << id;
        ClickDialogButton(page->m_hWnd, id);
        Pump();
    }

    CCountingKeyboardManager manager;
    CKeysFrame frame;
    // Made in SetUp and ended by CloseCustomizeSheet, not deleted through this pointer.
    CUIXToolbarCustomize* sheet = nullptr;
    CUIXKeyboardPage* page = nullptr;
    HWND edit = NULL;
};

} // namespace

TEST_F(KeyboardPageTest, OffersTheCategoriesWithCommandsAndTheKeysOfTheSelectedCommand)
{
    EXPECT_EQ(std::vector<std::wstring>{}, CutOffLabels(page->m_hWnd));
    SaveWindowShot(*sheet, _T("customize_keyboard_page"));
    // File and Edit in the order they were added, then the entry for all commands; Menus is
    // missing.
    ASSERT_EQ(3, Categories().GetCount()) << "the category of id 0 only is left out";
    CString strName;
    Categories().GetLBText(0, strName);
    EXPECT_EQ(CString(_T("File")), strName);
    Categories().GetLBText(1, strName);
    EXPECT_EQ(CString(_T("Edit")), strName);
    Categories().GetLBText(2, strName);
    EXPECT_EQ(sheet->GetAllCommandsName(), strName);
    EXPECT_EQ(CString(_T("All Commands")), strName);

    CComboBox& views = *(CComboBox*)page->GetDlgItem(IDC_UIX_KEY_VIEW);
    ASSERT_EQ(1, views.GetCount());
    views.GetLBText(0, strName);
    EXPECT_EQ(CString(_T("Default")), strName);
    EXPECT_EQ(0, views.GetCurSel());

    EXPECT_EQ((std::vector<CString>{_T("Help"), _T("Open")}), ListTexts(Commands())) << "sorted";
    EXPECT_EQ(0, Commands().GetCurSel());
    // Help sorts before Open and is selected from the start, so its F5 shows without a pick.
    EXPECT_EQ((std::vector<CString>{KeyName(VK_F5)}), ListTexts(CurrentKeys()));
    PickCommand(_T("Open"));
    EXPECT_EQ((std::vector<CString>{KeyName(VK_CONTROL) + _T("+") + KeyName('O')}), ListTexts(CurrentKeys()));
    EXPECT_EQ(CString(_T("Opens a document")), Text(IDC_UIX_COMMAND_DESCRIPTION));
    EXPECT_TRUE(Enabled(IDC_UIX_KEY_NEW));
    // Keys are listed but none of them is selected, so there is nothing to remove yet.
    EXPECT_FALSE(Enabled(IDC_UIX_KEY_REMOVE));

    PickCategory(_T("All Commands"));
    EXPECT_EQ((std::vector<CString>{_T("Cut"), _T("Help"), _T("Open"), _T("Paste")}), ListTexts(Commands()));
}

TEST_F(KeyboardPageTest, TheEditBuildsOneCombinationFromTheKeysPressedInIt)
{
    PickCommand(_T("Open"));
    // Reached by keyboard, the edit swallows the first key: the release of the key that moved the focus.
    ::SetFocus(edit);
    // Tab went down in the control before, so only its release arrives here; it must leave the
    // edit empty.
    Release(VK_TAB);
    EXPECT_EQ(CString(), Text(IDC_UIX_KEY_NEW));
    Type({}, VK_F3);
    EXPECT_EQ(KeyName(VK_F3), Text(IDC_UIX_KEY_NEW));
    // Empties the edit again for the part that reaches it with the mouse.
    Type({}, VK_ESCAPE);

    ClickEdit();
    ASSERT_EQ(edit, ::GetFocus());
    const CString strCtrl = KeyName(VK_CONTROL) + _T("+");
    const CString strShift = KeyName(VK_SHIFT) + _T("+");

    Press(VK_SHIFT);
    EXPECT_EQ(strShift, Text(IDC_UIX_KEY_NEW));
    EXPECT_FALSE(Enabled(IDC_UIX_KEY_ASSIGN)) << "a modifier alone";
    EXPECT_FALSE(Visible(IDC_UIX_KEY_ASSIGNED_TITLE));
    // An unfinished combination goes away with its modifier, while a finished one, further down,
    // outlives the releases.
    Release(VK_SHIFT);
    EXPECT_EQ(CString(), Text(IDC_UIX_KEY_NEW));

    Press(VK_CONTROL);
    Press(VK_F5);
    EXPECT_EQ(strCtrl + KeyName(VK_F5), Text(IDC_UIX_KEY_NEW));
    // The same key once more with the auto-repeat bit set, as when it is held down.
    Press(VK_F5, true);
    EXPECT_EQ(strCtrl + KeyName(VK_F5), Text(IDC_UIX_KEY_NEW)) << "auto-repeat starts nothing new";
    Release(VK_F5);
    Release(VK_CONTROL);
    EXPECT_EQ(strCtrl + KeyName(VK_F5), Text(IDC_UIX_KEY_NEW)) << "releases keep a complete combination";
    // The edit still holds the previous combination; this one replaces it and is not added to it.
    Type({VK_SHIFT}, VK_NEXT);
    EXPECT_EQ(strShift + KeyName(VK_NEXT), Text(IDC_UIX_KEY_NEW)) << "a second key starts over";
    Type({}, VK_PAUSE);
    EXPECT_EQ(CString(_T("Pause")), Text(IDC_UIX_KEY_NEW));

    Type({}, VK_ESCAPE);
    EXPECT_EQ(CString(), Text(IDC_UIX_KEY_NEW)) << "a plain Escape clears";
    EXPECT_EQ(edit, ::GetFocus());
    // The press moves the focus, so the release that Type sends next goes to another control.
    Type({}, VK_TAB);
    EXPECT_EQ(CString(), Text(IDC_UIX_KEY_NEW));
    EXPECT_NE(edit, ::GetFocus()) << "a plain Tab moves on in the dialog";
}

TEST_F(KeyboardPageTest, ATypedKeyShowsItsOwnerAndWhetherItCanBeAssigned)
{
    PickCommand(_T("Open"));
    ClickEdit();
    const struct
    {
        UINT vk;
        LPCTSTR owner;
        BOOL assignable;
    } cases[] = {
        {'O', _T("Open"), FALSE},         // already the selected command's
        {'X', _T("Cut"), TRUE},           // another command's: may be taken
        {'K', _T("????"), TRUE},          // a command the sheet does not know
        {'Q', _T("[Unassigned]"), TRUE},
    };
    for (const auto& c : cases) {
        // The edit is not cleared between cases: each combination replaces the one before, and the
        // owner and the button must follow.
        Type({VK_CONTROL}, c.vk);
        EXPECT_EQ(CString(c.owner), Text(IDC_UIX_KEY_ASSIGNED_TO)) << (char)c.vk;
        EXPECT_TRUE(Visible(IDC_UIX_KEY_ASSIGNED_TITLE)) << (char)c.vk;
        EXPECT_EQ(c.assignable, Enabled(IDC_UIX_KEY_ASSIGN)) << (char)c.vk;
    }
    // With no key in the edit there is no owner to show and nothing to assign.
    Type({}, VK_ESCAPE);
    EXPECT_FALSE(Visible(IDC_UIX_KEY_ASSIGNED_TITLE));
    EXPECT_FALSE(Enabled(IDC_UIX_KEY_ASSIGN));
}

TEST_F(KeyboardPageTest, AssignAndRemoveInstallTheEditedTableAtOnce)
{
    PickCommand(_T("Help"));
    ClickEdit();
    Type({VK_CONTROL}, 'Q');
    Click(IDC_UIX_KEY_ASSIGN);
    const Key ctrlO = {FVIRTKEY | FCONTROL, 'O', ID_CT_OPEN};
    const Key ctrlK = {FVIRTKEY | FCONTROL, 'K', kUnknownCommand};
    const Key f5 = {FVIRTKEY, VK_F5, ID_CT_HELP};
    const Key ctrlQ = {FVIRTKEY | FCONTROL, 'Q', ID_CT_HELP};
    // The new entry goes to the end and the others keep their places.
    EXPECT_EQ((std::vector<Key>{ctrlO, {FVIRTKEY | FCONTROL, 'X', ID_CT_CUT}, f5, ctrlK, ctrlQ}),
              Entries(frame.m_hAccelTable));
    EXPECT_EQ(2, CurrentKeys().GetCount());
    // After Assign the edit is empty and the focus is back on the commands, so the next key needs
    // a new click into the edit.
    EXPECT_EQ(CString(), Text(IDC_UIX_KEY_NEW));
    EXPECT_EQ(Commands().m_hWnd, ::GetFocus());

    // Cut's key moves to Help.
    ClickEdit();
    Type({VK_CONTROL}, 'X');
    Click(IDC_UIX_KEY_ASSIGN);
    const Key ctrlX = {FVIRTKEY | FCONTROL, 'X', ID_CT_HELP};
    // The taken key stays in second place with only its command changed, so no key is in the table
    // twice.
    EXPECT_EQ((std::vector<Key>{ctrlO, ctrlX, f5, ctrlK, ctrlQ}), Entries(frame.m_hAccelTable));
    // F5, Ctrl+Q and now Ctrl+X.
    EXPECT_EQ(3, CurrentKeys().GetCount());
    PickCategory(_T("Edit"));
    PickCommand(_T("Cut"));
    EXPECT_EQ(0, CurrentKeys().GetCount());

    // The category was changed to look at Cut, so Help has to be picked again before one of its
    // keys can be.
    PickCategory(_T("File"));
    PickCommand(_T("Help"));
    PickFromList(CurrentKeys(), IDC_UIX_KEY_CURRENT, KeyName(VK_F5));
    Click(IDC_UIX_KEY_REMOVE);
    // Only F5 is gone; the entries behind it move up in the same order.
    EXPECT_EQ((std::vector<Key>{ctrlO, ctrlX, ctrlK, ctrlQ}), Entries(frame.m_hAccelTable));
    EXPECT_EQ(2, CurrentKeys().GetCount());
    EXPECT_FALSE(Enabled(IDC_UIX_KEY_REMOVE));
}

// Assign moves the working copy; the key selected before must still be the one Remove takes out.
TEST_F(KeyboardPageTest, RemoveAfterAssignTakesOutTheSelectedKeyOfTheNewCopy)
{
    PickCommand(_T("Help"));
    PickFromList(CurrentKeys(), IDC_UIX_KEY_CURRENT, KeyName(VK_F5));
    ASSERT_TRUE(Enabled(IDC_UIX_KEY_REMOVE));
    // Kept only to be compared: after Assign it may point to released memory and must not be read.
    const ACCEL* pOldCopy = page->GetWorkingCopy();
    ClickEdit();
    Type({VK_CONTROL}, 'Q');
    Click(IDC_UIX_KEY_ASSIGN);
    // The copy has to have moved, or the checks below would say nothing about pointers that were
    // brought along.
    ASSERT_NE(pOldCopy, page->GetWorkingCopy());
    const ACCEL* pSelected = page->GetSelectedEntry();
    ASSERT_NE(nullptr, pSelected);
    // A pointer inside the copy lies from its first entry up to, but not including, the one past
    // its end.
    EXPECT_TRUE(pSelected >= page->GetWorkingCopy() && pSelected < page->GetWorkingCopy() + page->GetEntryCount())
        << "the selection follows the copy";
    EXPECT_EQ(VK_F5, pSelected->key);
    EXPECT_TRUE(Enabled(IDC_UIX_KEY_REMOVE));
    for (int i = 0; i < CurrentKeys().GetCount(); i++) {
        // Each row carries a pointer to its entry, so all rows have to be moved to the new copy,
        // not only the selected one.
        const ACCEL* pEntry = (const ACCEL*)CurrentKeys().GetItemDataPtr(i);
        EXPECT_TRUE(pEntry >= page->GetWorkingCopy() && pEntry < page->GetWorkingCopy() + page->GetEntryCount());
    }

    Click(IDC_UIX_KEY_REMOVE);
    EXPECT_EQ((std::vector<Key>{{FVIRTKEY | FCONTROL, 'O', ID_CT_OPEN},
                                {FVIRTKEY | FCONTROL, 'X', ID_CT_CUT},
                                {FVIRTKEY | FCONTROL, 'K', kUnknownCommand},
                                {FVIRTKEY | FCONTROL, 'Q', ID_CT_HELP}}),
              Entries(frame.m_hAccelTable));
    // Four keys, one added and one removed.
    EXPECT_EQ(4, page->GetEntryCount());
    EXPECT_EQ(nullptr, page->GetSelectedEntry());
}

TEST_F(KeyboardPageTest, ResetAllAsksThenRestoresTheApplicationsKeysAndTellsTheFrame)
{
    PickCommand(_T("Help"));
    // The application object records the prompts and answers them itself, so no message box opens;
    // earlier records would spoil the counts.
    theApp.prompts.RemoveAll();
    theApp.types.RemoveAll();
    // A refusal comes first: nothing may be reset, no message sent, and all four keys must still
    // be there.
    theApp.answer = IDNO;
    Click(IDC_UIX_KEY_RESET_ALL);
    ASSERT_EQ(1, theApp.types.GetCount());
    EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), theApp.types[0]);
    EXPECT_EQ(0, manager.resets);
    EXPECT_EQ(0, frame.resetMessages);
    EXPECT_EQ(4u, Entries(frame.m_hAccelTable).size());
    ASSERT_EQ(1, theApp.prompts.GetCount());
    EXPECT_EQ(CString(_T("All your changes will be lost! Do you really want to reset the keyboard assignments?")),
              theApp.prompts[0]);

    // The same button again, this time confirmed.
    theApp.answer = IDYES;
    Click(IDC_UIX_KEY_RESET_ALL);
    EXPECT_EQ(1, manager.resets);
    EXPECT_EQ(1, frame.resetMessages);
    // The resource behind the frame's id holds Ctrl+O alone, so the three other keys from SetUp
    // disappear.
    EXPECT_EQ((std::vector<Key>{{FVIRTKEY | FCONTROL, 'O', ID_CT_OPEN}}), Entries(frame.m_hAccelTable));
    EXPECT_EQ(1, page->GetEntryCount()) << "the page reloads the table";
    EXPECT_EQ(0, CurrentKeys().GetCount()) << "Help has no key any more";
}

namespace {

// Gives the templates below a document class to name; nothing opens a document of it.
class CKeysDocument : public CDocument
{
    DECLARE_DYNCREATE(CKeysDocument)
};
IMPLEMENT_DYNCREATE(CKeysDocument, CDocument)

} // namespace

// With automatic setup every document type with keys is offered once, before the frame's own table.
TEST_F(KeyboardPageTest, OffersEachDocumentTypeWithKeysOnceBeforeTheFramesTable)
{
    // The sheet from SetUp was made without automatic setup, so it is closed and another is made
    // with it.
    CloseCustomizeSheet();
    theApp.m_pDocManager = new CDocManager;
    std::vector<CMultiDocTemplate*> templates;
    // Alpha is there twice, to show that a second template of the same resource adds no second
    // view.
    for (UINT uiId : {(UINT)IDR_CT_DOC_ALPHA, (UINT)IDR_CT_DOC_BETA, (UINT)IDR_CT_DOC_ALPHA}) {
        templates.push_back(new CMultiDocTemplate(uiId, RUNTIME_CLASS(CKeysDocument), NULL, NULL));
        theApp.m_pDocManager->AddDocTemplate(templates.back());
    }
    // Only the two Alpha templates get a table; Beta's stays empty, which keeps it out of the
    // list.
    templates[0]->m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_CT_DOC_ALPHA));
    templates[2]->m_hAccelTable = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(IDR_CT_DOC_ALPHA));
    ASSERT_NE((HACCEL)NULL, templates[0]->m_hAccelTable);

    sheet = new CUIXToolbarCustomize(&frame, TRUE);
    sheet->AddCommandButton(_T("Edit"), CUIXToolbarButton(ID_CT_PASTE, -1, _T("Paste"), FALSE, TRUE));
    ASSERT_TRUE(sheet->CreateModeless());
    ASSERT_TRUE(sheet->SetActivePage(sheet->keyboardPage));
    Pump();
    page = sheet->keyboardPage;
    CComboBox& views = *(CComboBox*)page->GetDlgItem(IDC_UIX_KEY_VIEW);
    ASSERT_EQ(2, views.GetCount()) << "Beta has no keys, the second Alpha is the first's";
    CString strName;
    views.GetLBText(0, strName);
    EXPECT_EQ(CString(_T("Alpha Sheet")), strName) << "its new-file name";
    // The item data is the template itself, here the first of the two Alphas, so the templates
    // must outlive the page.
    EXPECT_EQ((DWORD_PTR)templates[0], views.GetItemData(0));
    EXPECT_EQ(1, views.GetCurSel()) << "the frame's table is chosen";

    PickCategory(_T("Edit"));
    ASSERT_EQ((std::vector<CString>{_T("Cut"), _T("Paste")}), ListTexts(Commands()))
        << "the document types' menus fill the catalogue too";
    PickCommand(_T("Paste"));
    EXPECT_EQ(0, CurrentKeys().GetCount()) << "the frame's table has no key for it";
    // Switches to Alpha's table. The selected command stays Paste, and its keys are now looked up
    // there, where it has Ctrl+V.
    views.SetCurSel(0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_KEY_VIEW, CBN_SELCHANGE), (LPARAM)views.m_hWnd);
    EXPECT_EQ((std::vector<CString>{KeyName(VK_CONTROL) + _T("+") + KeyName('V')}), ListTexts(CurrentKeys()));

    // Closed before the document manager deletes the templates that the page's views point to.
    CloseCustomizeSheet();
    delete theApp.m_pDocManager;
    theApp.m_pDocManager = NULL;
}

TEST_F(KeyboardPageTest, ACommandShowsItsMenuPathWhereTheCommandsPageDoes)
{
    // A second "Open" reached through another menu: its path tells the two apart in their category, and every
    // command with a path shows it among all commands.
    const UINT kOpenAgain = 40777;
    CUIXToolbarButton again(kOpenAgain, -1, _T("Open"), FALSE, TRUE);
    // The text carries the menu path, with a backslash between its parts.
    again.CustomText = _T("Recent\\Open");
    sheet->AddCommandButton(_T("File"), again);
    // Picking the category again fills the list anew, with the command added after the page was
    // shown.
    PickCategory(_T("File"));
    // Only the command that has a path shows one; the first Open keeps its plain name.
    EXPECT_EQ((std::vector<CString>{_T("Help"), _T("Open"), _T("Recent\\Open")}), ListTexts(Commands()));
    PickCategory(_T("All Commands"));
    EXPECT_EQ((std::vector<CString>{_T("Cut"), _T("Help"), _T("Open"), _T("Paste"), _T("Recent\\Open")}),
              ListTexts(Commands()));
}

} // namespace keyboard_page_test
