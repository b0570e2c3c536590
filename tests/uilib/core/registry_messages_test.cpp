// The library's registered messages, its static objects and run-time class table, and registry access.
#include "UIXRegisteredMessages.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRuntimeClasses.h"
#include "UIXMiniFrameWnd.h"
#include "afx_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names in registration order, letter for letter.
const wchar_t* const kExpectedNames[] = {
    L"commdlg_FindReplace", L"UIXM_GRID_ITEM_CHANGED", L"UIXM_GRID_ITEM_BEGININPLACEEDIT",
    L"UIXM_GRID_ITEM_ENDINPLACEEDIT", L"UIXM_GRID_SEL_CHANGED", L"UIXM_GRID_ITEM_DBLCLICK",
    L"UIXM_GRID_ON_HIDE_COLUMNCHOOSER", L"UIXM_GRID_BEGINDRAG", L"UIXM_GRID_COLUMN_CLICK",
    L"UIXM_GRID_ADJUST_LAYOUT", L"UIXM_GRID_FIND_RESULT", L"UIXM_GRID_COLUMN_BTN_CLICK", L"UIXM_GRID_SCALE_CHANGED",
    L"UIXM_ONSETCONTROLAERO", L"UIXM_ONSETCONTROLVMMODE", L"UIXM_ONSETCONTROBACKSTAGEMMODE",
    L"UIXM_CHANGEVISUALMANAGER", L"UIXM_EDIT_ON_FILL_AUTOCOMPLETE_LIST", L"UIXM_ON_DRAW_SCROLLBAR",
    L"UIXM_UPDATETOOLTIPS", L"UIXTOOLBAR_POPUPMENU", L"UIXTOOLBAR_CUSTOMIZE", L"UIXTOOLBAR_CREATE",
    L"UIXTOOLBAR_DELETE", L"UIXTOOLBAR_CUSTOMIZEHELP", L"UIXTOOLBAR_RESETTOOLBAR", L"UIXTOOLBAR_RESETMENU",
    L"UIXTOOLBAR_SHOWREGULARMENU", L"UIXTOOLBAR_RESETCONTEXTMENU", L"UIXTOOLBAR_RESETKEYBAORD",
    L"UIXTOOLBAR_RESETRPROMPT", L"UIXM_POSTSETPREVIEWFRAME", L"UIXM_ONAFTERUPDATECAPTION",
    L"UIXMSG_CHECKEMPTYMINIFRAME", L"UIXM_ON_CLICK_CAPTIONBAR_HYPERLINK", L"UIXM_ON_RENAME_TAB",
    L"UIXM_ONCHANGE_ACTIVE_TAB", L"UIXM_ON_MOVE_TAB", L"UIXM_ON_CHANGING_ACTIVE_TAB", L"UIXM_ON_GET_TAB_TOOLTIP",
    L"UIXM_NEW_TAB", L"UIXM_GANTT_ITEM_CLICK", L"UIXM_GANTT_HEADER_CLICK", L"UIXM_GANTT_CHART_CLICK",
    L"UIXM_GANTT_ITEM_DBLCLICK", L"UIXM_GANTT_HEADER_DBLCLICK", L"UIXM_GANTT_CHART_DBLCLICK",
    L"UIXM_GANTT_ITEM_MOVING", L"UIXM_GANTT_SCALE_CHANGING", L"UIXM_GANTT_SCALE_CHANGED", L"UIXM_POSTRECALCLAYOUT",
    L"UIXM_ON_CHANGE_RIBBON_CATEGORY", L"UIXM_ON_RIBBON_CUSTOMIZE", L"UIXM_ON_HIGHLIGHT_RIBBON_LIST_ITEM",
    L"UIXM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU", L"UIXM_ON_BEFORE_SHOW_PALETTE_CONTEXTMENU",
    L"UIXM_ON_BEFORE_RIBBON_BACKSTAGE_VIEW", L"UIXM_ON_AFTER_SHELL_COMMAND", L"UIXM_ON_PRESS_CLOSE_BUTTON",
    L"UIXM_ON_PREPARE_TASKBAR_PREVIEW", L"UIXM_ON_AFTER_TASKBAR_ACTIVATE", L"UIXM_CALENDAR_ON_SELCHANGED",
    L"UIXTOOLBAR__GETDOCUMENTCOLORS", L"UIXM_ON_CLOSEPOPUPWINDOW", L"UIXM_ON_HSCROLL", L"UIXM_GETDRAGBOUNDS",
    L"UIXM_ON_DRAGCOMPLETE", L"UIXM_ON_TABGROUPMOUSEMOVE", L"UIXM_ON_CANCELTABMOVE", L"UIXM_ON_MOVETABCOMPLETE",
    L"UIXM_ON_MOVETOTABGROUP", L"UIXM_ON_CLICK_LISTBOX_PIN", L"UIX_PLANNER_ADD_APPOINTMENT",
    L"UIX_PLANNER_BEFORE_UPDATE_APPOINTMENT", L"UIX_PLANNER_UPDATE_APPOINTMENT",
    L"UIX_PLANNER_UPDATED_ALL_APPOINTMENTS", L"UIX_PLANNER_REMOVE_APPOINTMENT", L"UIX_PLANNER_REMOVE_ALL_APPOINTMENTS",
    L"UIX_PLANNER_BEFORE_SELECT_APPOINTMENT", L"UIX_PLANNER_SELECT_APPOINTMENT", L"UIX_PLANNER_TYPE_CHANGED",
    L"UIX_PLANNER_DATE_CHANGED", L"UIX_PLANNER_RESOURCEID_CHANGED", L"UIX_PLANNER_LBUTTONDBLCLK",
    L"UIX_PLANNER_KEYDOWN", L"UIX_PLANNER_ICONUPDOWN_CLICK", L"UIX_PLANNER_DAYCAPTION_CLICK",
    L"UIX_PLANNER_WEEKCAPTION_CLICK", L"UIX_PLANNER_DROP_APPOINTMENTS", L"UIX_PLANNER_DRAG_APPOINTMENTS",
    L"UIX_PLANNER_BEGIN_CHANGE_OPERATION", L"UIX_PLANNER_END_CHANGE_OPERATION", L"UIXM_NM_GANTT_STORAGECHANGED",
    L"UIXM_NM_GANTT_LINKADDED", L"UIXM_NM_GANTT_LINKREMOVED", L"UIXM_GANTT_CTRL_READITEMFROMGRID",
    L"UIXM_GANTT_CTRL_WRITEITEMTOGRID", L"UIXM_GANTT_CONTROL_CREATE_CHART", L"UIXM_GANTT_CONTROL_CREATE_GRID",
    L"WINDOW_HELP", L"UIXM_APPBAR_CALLBACK"};

// The loop compares by index, so a new message needs its name at the same place in kExpectedNames
// as in the library's table, and the three counts of 101 raised with it. A swap of two entries
// fails here even though both names are still registered.
TEST(RegisteredMessages, EveryNameRegisteredOnceInTheStatedOrder)
{
    int nCount = 0;
    const UIX_REGISTERED_MESSAGE* pMessages = UIXGetRegisteredMessages(nCount);
    // Both lengths are asserted, not just expected, because the loop below indexes the two arrays
    // with one counter and would run past the shorter one.
    ASSERT_EQ(101, nCount);
    ASSERT_EQ(101u, sizeof(kExpectedNames) / sizeof(kExpectedNames[0]));
    // Static construction registered each name exactly once.
    EXPECT_EQ(101, UIXGetMessageRegistrationCount());
    for (int i = 0; i < nCount; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(kExpectedNames[i], pMessages[i].name);
        // The number is the one the window system gives any process for the name.
        EXPECT_EQ(::RegisterWindowMessageW(pMessages[i].name), *pMessages[i].id);
        // Registered messages lie in 0xC000 to 0xFFFF. RegisterWindowMessage returns 0 on failure,
        // and two failed registrations would pass the equality above as 0 == 0, so this range
        // check is what catches them.
        EXPECT_GE(*pMessages[i].id, 0xC000u);
    }
    // The numbers themselves say nothing about order: the atom table is shared by every process of the window
    // station, and another program of the library may have registered any of these names first.
    EXPECT_EQ(UIXM_APPBAR_CALLBACK, UIX_APPBAR_SHELL_CALLBACK);
}

// A frame that handles the visual-manager change through its registered identifier.
class CNotifiedWnd : public CWnd
{
public:
    // A count instead of a flag, so that a message delivered twice fails the test as well as one
    // not delivered.
    int m_nChanges = 0;
    LRESULT OnChangeVisualManager(WPARAM, LPARAM)
    {
        m_nChanges++;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// ON_REGISTERED_MESSAGE keeps the address of the identifier and reads its value at dispatch,
// because the number is known only at run time. The identifier therefore has to be a variable; a
// constant number would not do here.
BEGIN_MESSAGE_MAP(CNotifiedWnd, CWnd)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CNotifiedWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

TEST(RegisteredMessages, HandlerBoundThroughTheIdentifierReceivesTheMessage)
{
    CNotifiedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("notified"), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    // SendMessage returns after the handler has run, so the counter can be read on the next line
    // without pumping messages.
    wnd.SendMessage(UIXM_CHANGEVISUALMANAGER);
    EXPECT_EQ(1, wnd.m_nChanges);
    // The window goes while wnd is still a complete CNotifiedWnd. Left to the CWnd destructor, it
    // would be destroyed after the derived part is gone.
    wnd.DestroyWindow();
}

// Checks the two things an archive needs in order to recreate an object from its class name: the
// name leads to the class through MFC's class list, and the class has a creation function.
TEST(StaticObjects, RegisteredClassesAreFoundAndRecreatedByName)
{
    int nCount = 0;
    CRuntimeClass* const* pClasses = UIXGetLibraryRuntimeClasses(nCount);
    ASSERT_GT(nCount, 0);
    for (int i = 0; i < nCount; i++) {
        SCOPED_TRACE(pClasses[i]->m_lpszClassName);
        // Comparing pointers, not names, shows that the lookup ends at the very entry of the
        // library's table and not at another class registered under the same name.
        EXPECT_EQ(pClasses[i], CRuntimeClass::FromName(pClasses[i]->m_lpszClassName));
        EXPECT_NE(nullptr, pClasses[i]->m_pfnCreateObject);
    }
    // An archive naming the mini frame's class reads it back as a new object of that class.
    CUIXMiniFrameWnd frame;
    // The cast to CObject* selects the archive operator that writes class information ahead of the
    // object's own data. Reading finds the class by that name, creates an object through
    // m_pfnCreateObject and lets it load itself.
    std::vector<BYTE> bytes = StoreArchive([&frame](CArchive& ar) { ar << (CObject*)&frame; });
    CObject* pLoaded = NULL;
    LoadArchive(bytes, [&pLoaded](CArchive& ar) { ar >> pLoaded; });
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_TRUE(pLoaded->IsKindOf(RUNTIME_CLASS(CUIXMiniFrameWnd)));
    // Reading an object pointer from an archive allocates the object, and the reader owns it.
    delete pLoaded;
}

// The tests write below this key, and the fixture deletes the whole tree before and after each of
// them, so nothing worth keeping may be stored there. It lies under the current user's root, where
// no elevated rights are needed.
const TCHAR kTestKey[] = _T("Software\\UilibCoreTests");

// Gives each test an empty key tree. Tests reach it through wrappers from Key and check the
// outcome with plain Win32 calls where the wrapper's own answer would prove too little.
class RegistryTest : public ::testing::Test
{
protected:
    // Clears what an interrupted earlier run may have left. The result is ignored because normally
    // there is no key and the call fails.
    void SetUp() override { ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey); }
    void TearDown() override { ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey), ::RegDeleteKey(HKEY_CURRENT_USER, kTestKey); }

    // A wrapper on the test key, created for writing or opened read-only.
    CUIXRegistry& Key(CUIXRegistryScope& scope, BOOL bReadOnly, LPCTSTR lpszSub = _T(""))
    {
        // The wrapper is obtained from the scope and used by reference, so the scope has to
        // outlive its use. A scope hands out the same wrapper again on a second call, which is why
        // tests needing two wrappers at once declare two scopes.
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, bReadOnly);
        // The subpath is appended as it is and has to bring its own leading separator: "\\Bar"
        // gives Software\UilibCoreTests\Bar.
        CString strPath = CString(kTestKey) + lpszSub;
        // These are EXPECT checks because the ASSERT macros return without a value and cannot be
        // used in a function that returns one. After a failure the caller still gets the wrapper,
        // but with no test key open.
        if (bReadOnly)
            EXPECT_TRUE(reg.Open(strPath));
        else
            EXPECT_TRUE(reg.CreateKey(strPath));
        return reg;
    }
    static bool KeyExists(LPCTSTR lpszPath)
    {
        // Asks Win32 directly, so the answer does not depend on handles the wrappers may hold. Any
        // failure to open counts as absent, a refused access included.
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(HKEY_CURRENT_USER, lpszPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return false;
        ::RegCloseKey(hKey);
        return true;
    }
};

// The values are written in one scope and read in another, so what comes back has passed through
// the registry and not through state of the writing wrapper.
TEST_F(RegistryTest, PlainValuesRoundTrip)
{
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = Key(scope, FALSE);
        // A negative number checks that the sign survives: as a 32-bit value -5 is 0xFFFFFFFB and
        // has to come back as -5.
        EXPECT_TRUE(reg.WriteInt(_T("int"), -5));
        // The top bit is set, so the value does not fit a positive int and shows up any signed
        // conversion on the way.
        EXPECT_TRUE(reg.WriteDword(_T("dword"), 0xDEADBEEF));
        EXPECT_TRUE(reg.WriteDouble(_T("double"), 2.5));
        EXPECT_TRUE(reg.WriteString(_T("text"), _T("hello")));
        const BYTE bytes[] = {1, 2, 3};
        EXPECT_TRUE(reg.WriteBinary(_T("bin"), bytes, 3));
    }
    CUIXRegistryScope scope;
    CUIXRegistry& reg = Key(scope, TRUE);
    int n = 0;
    DWORD dw = 0;
    double d = 0;
    CString s;
    EXPECT_TRUE(reg.ReadNumber(_T("int"), n));
    EXPECT_EQ(-5, n);
    EXPECT_TRUE(reg.ReadNumber(_T("dword"), dw));
    EXPECT_EQ(0xDEADBEEFu, dw);
    EXPECT_TRUE(reg.ReadDouble(_T("double"), d));
    // 2.5 has an exact binary form, so plain equality is enough and no tolerance is needed.
    EXPECT_EQ(2.5, d);
    EXPECT_TRUE(reg.ReadString(_T("text"), s));
    EXPECT_EQ(CString(_T("hello")), s);
    BYTE* p = NULL;
    UINT nBytes = 0;
    // ReadBinary allocates the buffer and reports its length. The caller owns it and releases it
    // with delete[], as below.
    EXPECT_TRUE(reg.ReadBinary(_T("bin"), p, nBytes));
    ASSERT_EQ(3u, nBytes);
    EXPECT_EQ(3, p[2]);
    delete[] p;
    // A missing value: outputs as the rules say.
    n = 7;
    // A failed number read leaves the output alone, so a caller may put a default into the
    // variable beforehand.
    EXPECT_FALSE(reg.ReadNumber(_T("missing"), n));
    EXPECT_EQ(7, n);
    s = _T("x");
    // Strings follow the other rule: a failed read empties the output, so a default has to be
    // assigned after the call, not before it.
    EXPECT_FALSE(reg.ReadString(_T("missing"), s));
    EXPECT_TRUE(s.IsEmpty());
}

// Points, rectangles, collections and objects are stored as binary values holding what an archive
// would write. The readers have to recognise a value of the wrong shape, since the registry type
// alone does not tell a point from an array.
TEST_F(RegistryTest, StructuredValuesRoundTripAsArchiveImages)
{
    CDWordArray dwords;
    dwords.Add(1), dwords.Add(2), dwords.Add(3);
    CWordArray words;
    words.Add(10), words.Add(20);
    CStringArray strings;
    strings.Add(_T("a")), strings.Add(_T("bc"));
    CStringList list;
    list.AddTail(_T("x")), list.AddTail(_T("y"));
    CByteArray bytes;
    bytes.Add(9);
    // No window is created for the frame; it is here only as a serializable object.
    CUIXMiniFrameWnd frame;
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = Key(scope, FALSE);
        EXPECT_TRUE(reg.WritePoint(_T("point"), CPoint(-3, 4)));
        EXPECT_TRUE(reg.WriteRect(_T("rect"), CRect(1, 2, 3, 4)));
        EXPECT_TRUE(reg.WriteCollection(_T("dwords"), dwords));
        EXPECT_TRUE(reg.WriteWordArray(_T("words"), words));
        EXPECT_TRUE(reg.WriteCollection(_T("strings"), strings));
        EXPECT_TRUE(reg.WriteCollection(_T("list"), list));
        EXPECT_TRUE(reg.WriteCollection(_T("bytes"), bytes));
        EXPECT_TRUE(reg.WriteObjectPtr(_T("object"), &frame));
        // Four 32-bit coordinates need at least 16 bytes, so 15 cannot hold a rectangle whatever
        // the layout.
        const BYTE fifteen[15] = {};
        EXPECT_TRUE(reg.WriteBinary(_T("short"), fifteen, 15));
    }
    CUIXRegistryScope scope;
    CUIXRegistry& reg = Key(scope, TRUE);
    CPoint pt;
    EXPECT_TRUE(reg.ReadPoint(_T("point"), pt));
    EXPECT_EQ(CPoint(-3, 4), pt);
    // The stored point is a 16-bit count, then x and y: 10 bytes.
    BYTE* p = NULL;
    UINT n = 0;
    EXPECT_TRUE(reg.ReadBinary(_T("point"), p, n));
    EXPECT_EQ(10u, n);
    delete[] p;
    CRect rect;
    EXPECT_TRUE(reg.ReadRect(_T("rect"), rect));
    EXPECT_EQ(CRect(1, 2, 3, 4), rect);
    // Three 32-bit values are no point; 15 bytes are no rectangle; the outputs stay as they were.
    CPoint ptKept(8, 9);
    // A point needs two values and this one holds three. The reader refuses it instead of taking
    // the first two, and keeps 8, 9 in the output.
    EXPECT_FALSE(reg.ReadPoint(_T("dwords"), ptKept));
    EXPECT_EQ(CPoint(8, 9), ptKept);
    CRect rectKept(5, 5, 5, 5);
    EXPECT_FALSE(reg.ReadRect(_T("short"), rectKept));
    CDWordArray dwordsRead;
    EXPECT_TRUE(reg.ReadDWordArray(_T("dwords"), dwordsRead));
    // The size is asserted before the element is read, because indexing a shorter array would
    // assert or throw inside MFC. The last element is the one checked, so a shifted or cut image
    // shows.
    ASSERT_EQ(3, dwordsRead.GetSize());
    EXPECT_EQ(3u, dwordsRead[2]);
    CWordArray wordsRead;
    EXPECT_TRUE(reg.ReadWordArray(_T("words"), wordsRead));
    ASSERT_EQ(2, wordsRead.GetSize());
    EXPECT_EQ(20, wordsRead[1]);
    CStringArray stringsRead;
    EXPECT_TRUE(reg.ReadStringArray(_T("strings"), stringsRead));
    ASSERT_EQ(2, stringsRead.GetSize());
    EXPECT_EQ(CString(_T("bc")), stringsRead[1]);
    CStringList listRead;
    EXPECT_TRUE(reg.ReadStringList(_T("list"), listRead));
    EXPECT_EQ(2, listRead.GetCount());
    CByteArray bytesRead;
    EXPECT_TRUE(reg.ReadByteArray(_T("bytes"), bytesRead));
    ASSERT_EQ(1, bytesRead.GetSize());
    EXPECT_EQ(9, bytesRead[0]);
    CObject* pObject = NULL;
    // Like a pointer read from an archive, the object is newly created and belongs to the caller,
    // who deletes it at the end.
    EXPECT_TRUE(reg.ReadObjectPtr(_T("object"), pObject));
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CUIXMiniFrameWnd)));
    delete pObject;
}

TEST_F(RegistryTest, ReadOnlyWrapperRefusesWritesAndCreation)
{
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    // The second call asks for a writable wrapper and gets the first one back. The refusals below
    // show that it stays read-only: the arguments of a scope's first call decide.
    EXPECT_EQ(&reg, &scope.CreateRegistry(TRUE, FALSE));
    EXPECT_FALSE(reg.CreateKey(kTestKey));
    // The refusal has to come before anything reaches the registry; a key made and then reported
    // as a failure would be found here.
    EXPECT_FALSE(KeyExists(kTestKey));
    EXPECT_FALSE(reg.WriteInt(_T("x"), 1));
    EXPECT_FALSE(reg.DeleteKey(kTestKey));
}

TEST_F(RegistryTest, OpenDropsOneTrailingSeparatorAndKeepsThePathGiven)
{
    {
        CUIXRegistryScope scope;
        // Creating the deepest key makes the levels above it too, so A needs no call of its own.
        Key(scope, FALSE, _T("\\A\\B"));
    }
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    CString strPath = CString(kTestKey) + _T("\\A\\B\\");
    EXPECT_TRUE(reg.Open(strPath));
    // The separator is dropped for opening only. GetPath returns the text as passed in, so
    // comparing two paths from it must allow for a trailing separator.
    EXPECT_EQ(strPath, reg.GetPath());
}

TEST_F(RegistryTest, DeleteKeyRemovesATreeThreeLevelsDeep)
{
    {
        // Several levels have siblings. Deleting a subkey moves the later ones down one index, so
        // a loop that counts upwards while deleting would skip some; A1 beside A2 and X beside Y
        // would reveal that.
        const TCHAR* paths[] = {_T("\\A\\A1\\X"), _T("\\A\\A1\\Y"), _T("\\A\\A2\\Z"), _T("\\B\\B1\\W"), _T("\\B\\B2")};
        for (const TCHAR* path : paths) {
            CUIXRegistryScope scope;
            CUIXRegistry& reg = Key(scope, FALSE, path);
            // A value in every deepest key shows that keys holding values are removed too.
            EXPECT_TRUE(reg.WriteInt(_T("v"), 1));
        }
    }
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
    // The wrapper has no key open: DeleteKey works from the path it is given, and a trailing
    // separator does not disturb it.
    EXPECT_TRUE(reg.DeleteKey(CString(kTestKey) + _T("\\")));
    EXPECT_FALSE(KeyExists(kTestKey));
}

TEST_F(RegistryTest, EnumerationAppendsNamesAndFailsOnEmptyOrUnreadableKeys)
{
    {
        CUIXRegistryScope scope;
        Key(scope, FALSE, _T("\\Sub1"));
        // A second scope is needed because the first would return the wrapper already opened on
        // Sub1.
        CUIXRegistryScope scope2;
        Key(scope2, FALSE, _T("\\Sub2"));
    }
    CUIXRegistryScope scope;
    CUIXRegistry& reg = Key(scope, TRUE);
    CStringArray names;
    names.Add(_T("kept"));
    // Names are appended, not assigned: one entry from before and two subkeys make three, with the
    // old entry still first.
    EXPECT_TRUE(reg.EnumSubKeyNames(names));
    ASSERT_EQ(3, names.GetSize());
    EXPECT_EQ(CString(_T("kept")), names[0]);
    // No values: failure, the array as it was.
    CStringArray values;
    // The key is open and has subkeys, but no values. Finding nothing is reported as failure, so a
    // caller cannot tell an empty key from an unreadable one by the result.
    EXPECT_FALSE(reg.EnumValueNames(values));
    EXPECT_EQ(0, values.GetSize());

    // A key without subkeys fails; so does a wrapper whose key cannot be enumerated at all.
    CUIXRegistryScope scopeLeaf;
    CUIXRegistry& leaf = Key(scopeLeaf, TRUE, _T("\\Sub1"));
    CStringArray none;
    EXPECT_FALSE(leaf.EnumSubKeyNames(none));
    // After Close the wrapper has no key, and enumeration must fail without adding anything to the
    // array.
    leaf.Close();
    EXPECT_FALSE(leaf.EnumSubKeyNames(none));
    EXPECT_EQ(0, none.GetSize());
}

TEST_F(RegistryTest, StringStoredWithoutTerminatorReadsExactly)
{
    HKEY hKey = NULL;
    // The value is written with Win32 to get a string of exactly 6 bytes, three characters and no
    // terminator, which the registry accepts for REG_SZ. The reader has to take the length from
    // the stored size; looking for a terminator would run past the data.
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, kTestKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL));
    ::RegSetValueEx(hKey, _T("raw"), 0, REG_SZ, (const BYTE*)L"abc", 3 * sizeof(wchar_t));
    ::RegCloseKey(hKey);
    CUIXRegistryScope scope;
    CUIXRegistry& reg = Key(scope, TRUE);
    CString s;
    EXPECT_TRUE(reg.ReadString(_T("raw"), s));
    EXPECT_EQ(CString(_T("abc")), s);
}

// Deletes the tree with Win32 while the wrappers know nothing of it, then goes through the cases
// in turn: a wrapper still open on the key, a new open, a new creation, and a deletion made
// through a wrapper.
TEST_F(RegistryTest, KeysDeletedBehindTheWrappersAreOpenedAndCreatedAnew)
{
    const CString strPath = CString(kTestKey) + _T("\\Bar");
    {
        CUIXRegistryScope scope;
        EXPECT_TRUE(Key(scope, FALSE, _T("\\Bar")).WriteInt(_T("v"), 1));
    }
    {
        CUIXRegistryScope scope;
        int n = 0;
        EXPECT_TRUE(Key(scope, TRUE, _T("\\Bar")).ReadNumber(_T("v"), n));
        EXPECT_EQ(1, n);
    }
    // A wrapper still holding the key while it goes keeps a handle that only fails.
    CUIXRegistryScope holder;
    CUIXRegistry& held = Key(holder, FALSE, _T("\\Bar"));
    // Windows lets a key be deleted while handles to it are open. Those handles stay allocated,
    // but operations on them fail from then on.
    ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey));
    EXPECT_FALSE(held.WriteInt(_T("late"), 1));
    {
        CUIXRegistryScope scope;
        // The open must report the key as missing, although a handle from before the deletion is
        // still held by the other scope.
        EXPECT_FALSE(scope.CreateRegistry(FALSE, TRUE).Open(strPath));
    }
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKey(strPath));
        EXPECT_TRUE(reg.WriteInt(_T("w"), 2));
    }
    DWORD dwValue = 0;
    DWORD dwSize = sizeof(dwValue);
    // Read back with Win32 by path, because a write that went to a stale handle could not be found
    // this way.
    EXPECT_EQ(ERROR_SUCCESS,
              ::RegGetValue(HKEY_CURRENT_USER, strPath, _T("w"), RRF_RT_REG_DWORD, NULL, &dwValue, &dwSize));
    EXPECT_EQ(2u, dwValue);
    // Removed through a wrapper, the key is gone for the next one as well.
    {
        CUIXRegistryScope scope;
        // The parent is deleted, not Bar itself. The open below shows that keys under the deleted
        // path are forgotten along with it.
        EXPECT_TRUE(scope.CreateRegistry(FALSE, FALSE).DeleteKey(kTestKey));
    }
    CUIXRegistryScope scope;
    EXPECT_FALSE(scope.CreateRegistry(FALSE, TRUE).Open(strPath));
    EXPECT_FALSE(KeyExists(strPath));
}

// Keys taken for immediate use are lent unchecked: the first operation finds out a key deleted since and goes on
// with the path as it is now.
TEST_F(RegistryTest, KeysForImmediateUseFollowThePathAfterADeletion)
{
    const CString strPath = CString(kTestKey) + _T("\\Bar");
    // Creates the key with v = 1 and leaves the scope, which sets up the state the later steps
    // start from.
    auto keep = [&] {
        CUIXRegistryScope scope;
        EXPECT_TRUE(Key(scope, FALSE, _T("\\Bar")).WriteInt(_T("v"), 1));
    };
    // Reads v through a key taken unchecked. KeyLost is asked after the read and not after the
    // open, since it takes an operation to discover the loss.
    auto readImmediate = [&](int& nValue, BOOL& bLost) {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
        EXPECT_TRUE(reg.OpenForImmediateUse(strPath));
        const BOOL bRead = reg.ReadNumber(_T("v"), nValue);
        bLost = reg.KeyLost();
        return bRead;
    };
    int n = 0;
    // Starts as TRUE so that the check for FALSE proves the lambda assigned it.
    BOOL bLost = TRUE;
    keep();
    EXPECT_TRUE(readImmediate(n, bLost));
    EXPECT_EQ(1, n);
    EXPECT_FALSE(bLost);
    // A missing value of a live key is only a missing value.
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
        ASSERT_TRUE(reg.OpenForImmediateUse(strPath));
        // The failure alone does not mean that the key is gone; KeyLost separates the two cases,
        // and the next read shows the wrapper is still usable.
        EXPECT_FALSE(reg.ReadNumber(_T("none"), n));
        EXPECT_FALSE(reg.KeyLost());
        EXPECT_TRUE(reg.ReadNumber(_T("v"), n));
    }
    // Gone: the read fails as the open would have, and every later operation too.
    ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey));
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
        // Taking the key succeeds although it has been deleted, unlike Open, which checks and
        // fails. Callers must therefore judge by the first operation, not by this result.
        EXPECT_TRUE(reg.OpenForImmediateUse(strPath));
        EXPECT_FALSE(reg.ReadNumber(_T("v"), n));
        EXPECT_TRUE(reg.KeyLost());
        CString strText;
        EXPECT_FALSE(reg.ReadString(_T("v"), strText));
        // The wrapper opens from its root again.
        EXPECT_TRUE(reg.Open(_T("Software")));
        EXPECT_FALSE(reg.KeyLost());
    }
    EXPECT_FALSE(KeyExists(strPath));
    // Deleted and made again by someone else: the new key's values are read.
    keep();
    ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey));
    DWORD dwNew = 7;
    // RegSetKeyValue creates the missing key together with the value. The value is 7 where the old
    // key had 1, so the read below can only pass by reaching the new key.
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetKeyValue(HKEY_CURRENT_USER, strPath, _T("v"), REG_DWORD, &dwNew, sizeof(dwNew)));
    // The old handle turns out dead, the path is opened again and the read is repeated there.
    // Because that succeeds, the key does not count as lost.
    EXPECT_TRUE(readImmediate(n, bLost));
    EXPECT_EQ(7, n);
    EXPECT_FALSE(bLost);
    // A key to write is made again by the first write.
    keep();
    ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteTree(HKEY_CURRENT_USER, kTestKey));
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKeyForImmediateUse(strPath));
        // Compare the held wrapper in the test above, whose write fails for good after a deletion.
        // A key taken with CreateKeyForImmediateUse is recreated by the write, which then
        // succeeds.
        EXPECT_TRUE(reg.WriteInt(_T("w"), 3));
        EXPECT_FALSE(reg.KeyLost());
    }
    DWORD dwValue = 0;
    DWORD dwSize = sizeof(dwValue);
    EXPECT_EQ(ERROR_SUCCESS,
              ::RegGetValue(HKEY_CURRENT_USER, strPath, _T("w"), RRF_RT_REG_DWORD, NULL, &dwValue, &dwSize));
    EXPECT_EQ(3u, dwValue);
}

// A key the cache keeps whose handle was closed elsewhere, its number then given to another key: the kept path
// is opened anew, and each path's values stay in its own key. Before, the path lent the other key's handle, and a
// bar saved hidden had its value written among another bar's, which read back shown.
TEST_F(RegistryTest, KeptKeyWhoseNumberNowNamesAnotherKeyWritesToItsOwnPath)
{
    HKEY hKept = NULL;
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKeyForImmediateUse(CString(kTestKey) + _T("\\First")));
        ASSERT_TRUE(reg.WriteInt(_T("IsVisible"), 1));
        // The raw handle is noted while the wrapper is in use, so that it can be closed behind the
        // library's back after the scope has ended.
        hKept = reg.GetCurrentKey();
    }
    ::RegCloseKey(hKept);
    HKEY hSecond = NULL;
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKeyForImmediateUse(CString(kTestKey) + _T("\\Second")));
        hSecond = reg.GetCurrentKey();
        ASSERT_TRUE(reg.WriteInt(_T("IsVisible"), 1));
    }
    // The whole case depends on the system reusing the freed handle number for Second. If it does
    // not, the situation was never set up and the test stops here.
    ASSERT_EQ(hKept, hSecond) << "the system gave the closed handle's number to no new key";
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(reg.CreateKeyForImmediateUse(CString(kTestKey) + _T("\\First")));
        // First gets 0 while Second holds 1. A write through the reused number would leave First
        // at 1 and turn Second to 0, so both checks below would fail.
        EXPECT_TRUE(reg.WriteInt(_T("IsVisible"), 0));
    }
    const auto read = [](LPCTSTR lpszSub) {
        // 99 comes back when the value cannot be read, which keeps a missing value apart from the
        // 0 and 1 being tested.
        DWORD dwValue = 99, dwBytes = sizeof(dwValue);
        ::RegGetValue(HKEY_CURRENT_USER, CString(kTestKey) + lpszSub, _T("IsVisible"), RRF_RT_REG_DWORD, NULL,
                      &dwValue, &dwBytes);
        return dwValue;
    };
    EXPECT_EQ(0u, read(_T("\\First")));
    EXPECT_EQ(1u, read(_T("\\Second")));
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    ASSERT_TRUE(reg.OpenForImmediateUse(CString(kTestKey) + _T("\\First")));
    int nValue = 99;
    EXPECT_TRUE(reg.ReadNumber(_T("IsVisible"), nValue));
    EXPECT_EQ(0, nValue);
}

TEST_F(RegistryTest, BinaryValuesOfEverySizeReadBackExactly)
{
    // Nothing, a single byte, the sizes around 4096, and one several times larger, so that a
    // reader working with a fixed first buffer is tested just below, at and above such a limit.
    const UINT sizes[] = {0, 1, 4095, 4096, 4097, 20000};
    // The fill pattern i * 7 + 3 gives neighbouring bytes different values and repeats only after
    // 256, so a block copied to a slightly wrong offset is noticed.
    std::vector<BYTE> bytes(20000);
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = (BYTE)(i * 7 + 3);
    for (UINT nSize : sizes) {
        {
            CUIXRegistryScope scope;
            EXPECT_TRUE(Key(scope, FALSE).WriteBinary(_T("bin"), bytes.data(), nSize));
        }
        CUIXRegistryScope scope;
        BYTE* pData = NULL;
        // 99 is none of the sizes tested, so a length that was never assigned cannot pass.
        UINT nRead = 99;
        EXPECT_TRUE(Key(scope, TRUE).ReadBinary(_T("bin"), pData, nRead)) << nSize;
        ASSERT_EQ(nSize, nRead);
        // An empty value is a successful read with a NULL pointer. Callers must go by the length,
        // and delete[] on the NULL below does nothing.
        EXPECT_TRUE(nSize == 0 ? pData == NULL : memcmp(pData, bytes.data(), nSize) == 0) << nSize;
        delete[] pData;
    }
}

TEST_F(RegistryTest, ReadOnlyWrapperKeepsValuesItCouldReach)
{
    {
        CUIXRegistryScope scope;
        EXPECT_TRUE(Key(scope, FALSE).WriteInt(_T("kept"), 5));
    }
    CUIXRegistryScope scope;
    // The value exists and this wrapper can read it, so the refusal comes from read-only mode and
    // not from a missing value.
    EXPECT_FALSE(Key(scope, TRUE).DeleteValue(_T("kept")));
    CUIXRegistryScope scopeCheck;
    EXPECT_TRUE(Key(scopeCheck, TRUE).VerifyValue(_T("kept")));
}

// A minimal application object: while it exists, MFC returns it as the current application, and
// its registry key and profile names feed the path.
class TestApp : public CWinApp
{
public:
    TestApp() : CWinApp(_T("Uilib Tests")) {}
};

TEST(RegistryPath, BuiltFromTheApplicationKeyAndProfile)
{
    EXPECT_EQ(CString(_T("X")), BuildRegistryPath(_T("VUZToolBars"), _T("X")));
    TestApp app;
    // The application now exists but has neither a registry key nor a profile name, and the result
    // is an empty path, not one starting at SOFTWARE.
    EXPECT_EQ(CString(), BuildRegistryPath(_T("VUZToolBars"), NULL));
    // CWinApp releases these two strings with free in its destructor, so they must come from
    // _tcsdup and not be literals.
    app.m_pszRegistryKey = _tcsdup(_T("Company"));
    app.m_pszProfileName = _tcsdup(_T("Product"));
    EXPECT_EQ(CString(_T("SOFTWARE\\Company\\Product\\VUZToolBars\\")), BuildRegistryPath(_T("VUZToolBars"), _T("")));
    // The destructor frees only the string the member points to at the end, so the earlier one is
    // released before it is replaced.
    free((void*)app.m_pszRegistryKey);
    app.m_pszRegistryKey = _tcsdup(_T(""));
    EXPECT_EQ(CString(_T("SOFTWARE\\Product\\VUZToolBars\\")), BuildRegistryPath(_T("VUZToolBars"), NULL));
}

} // namespace
