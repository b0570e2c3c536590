// The standard dialogs: the file dialog's filter and name handling, both dialog styles driven by a timer as a
// user would, the colour dialog's result on cancel, and the find dialog that deletes itself.
#include <afxwin.h>
#include <afxdlgs.h>

#include "dialog_testing.h"
#include "testing_support.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <string>

// Exercises the standard dialogs partly through their data alone and partly by running them.
// DoModal blocks the test, so StartScript first sets up a thread timer, and the dialog's own
// message loop then calls ScriptTimer, which finds the dialog, types a name if asked and presses a
// button. The shared g_script carries the request in and tells the test whether it was carried
// out. The find dialog is modeless, so its test pumps messages itself until the owner has been
// notified.
static CWinApp s_dlgsApp(_T("StandardDialogTests"));
DECLARE_TEST_APPLICATION(s_dlgsApp);

namespace {

// What the timer does to the first dialog of this thread that it finds.
struct DialogScript
{
    std::wstring typeName;   // text for the first edit control, when not empty
    int button = IDCANCEL;   // the button then pressed
    bool done = false;
    int ticks = 0;
};

// Global because a timer callback receives no pointer of the caller's. One script can be active at
// a time.
DialogScript g_script;

void CALLBACK ScriptTimer(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    // A tick already under way or queued can still arrive after the timer is killed; this keeps it
    // from pressing a second button.
    if (g_script.done)
        return;
    // Give up after about ten seconds rather than hang the test run.
    if (++g_script.ticks > 200) {
        // Reached on tick 201: 200 ticks of 50 milliseconds make the ten seconds.
        g_script.done = true;
        ::KillTimer(NULL, idEvent);
        return;
    }
    // The dialog may not be on screen yet. Returning without setting done simply leaves the work
    // to the next tick.
    HWND hDlg = ShownThreadDialog();
    if (hDlg == NULL)
        return;
    if (!g_script.typeName.empty()) {
        HWND hEdit = FirstEditOf(hDlg);
        if (hEdit == NULL)
            return;
        ::SendMessage(hEdit, WM_SETTEXT, 0, (LPARAM)g_script.typeName.c_str());
    }
    // Set once the dialog has been found and any name typed, so the earlier returns can retry. The
    // button press below is posted, which lets this callback return before the dialog acts on it.
    g_script.done = true;
    ::KillTimer(NULL, idEvent);
    ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(g_script.button, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, g_script.button));
}

// Call this directly before DoModal. An empty typeName skips the typing step.
void StartScript(const std::wstring& typeName, int button)
{
    // Clears done and ticks from the previous script; a leftover done would make the new timer do
    // nothing.
    g_script = DialogScript();
    g_script.typeName = typeName;
    g_script.button = button;
    ::SetTimer(NULL, 0, 50, ScriptTimer);
}

} // namespace

TEST(CFileDialog, FilterAndDefaultExtensionAreConverted)
{
    CFileDialog dlg(TRUE, _T(".mdf"), NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, _T("SQL Files (*.mdf)|*.mdf||"));
    // "|" separators become zero characters, with the list ended by two of them.
    const TCHAR expected[] = _T("SQL Files (*.mdf)\0*.mdf\0");
    // The dialog builds its own converted copy of the filter, and the comparison covers all 25
    // characters of the expected array, embedded zeros included.
    ASSERT_NE(dlg.m_ofn.lpstrFilter, nullptr);
    EXPECT_EQ(memcmp(dlg.m_ofn.lpstrFilter, expected, sizeof(expected)), 0);
    // Index 25 is the string terminator that follows the 25 converted characters.
    EXPECT_EQ(dlg.m_ofn.lpstrFilter[_countof(expected)], 0);
    // The extension was given as ".mdf"; the leading dot must be dropped.
    EXPECT_STREQ(dlg.m_ofn.lpstrDefExt, _T("mdf"));
    EXPECT_TRUE(dlg.m_ofn.Flags & OFN_EXPLORER);
    EXPECT_TRUE(dlg.m_ofn.Flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(dlg.IsVistaStyle());
}

// The dialogs are never shown: the initial name given to the constructor already serves as the
// chosen path. The extension starts after the last dot, so "archive.tar.gz" yields "gz" and the
// title "archive.tar". The folder comes without its closing backslash, "C:" for a file in the
// root.
TEST(CFileDialog, NamePartsOfTheChosenPath)
{
    struct Case { const TCHAR* path; const TCHAR* name; const TCHAR* ext; const TCHAR* title; const TCHAR* folder; } cases[] = {
        { _T("C:\\data\\pubs.MDF"), _T("pubs.MDF"), _T("MDF"), _T("pubs"), _T("C:\\data") },
        { _T("C:\\data\\archive.tar.gz"), _T("archive.tar.gz"), _T("gz"), _T("archive.tar"), _T("C:\\data") },
        { _T("C:\\noext"), _T("noext"), _T(""), _T("noext"), _T("C:") },
        { _T("plain.txt"), _T("plain.txt"), _T("txt"), _T("plain"), _T("") },
    };
    for (const Case& c : cases) {
        CFileDialog dlg(TRUE, NULL, c.path);
        EXPECT_STREQ((LPCTSTR)dlg.GetPathName(), c.path);
        EXPECT_STREQ((LPCTSTR)dlg.GetFileName(), c.name);
        EXPECT_STREQ((LPCTSTR)dlg.GetFileExt(), c.ext);
        EXPECT_STREQ((LPCTSTR)dlg.GetFileTitle(), c.title);
        EXPECT_STREQ((LPCTSTR)dlg.GetFolderPath(), c.folder);
    }
}

TEST(CFileDialog, MultipleSelectionIsWalkedNameByName)
{
    CFileDialog dlg(TRUE, NULL, NULL, OFN_ALLOWMULTISELECT);
    // The multiple selection layout: the folder first, then the names, each ended by a zero and
    // the list by one more. The third name is already a full path, so the folder must not be put
    // in front of it.
    const TCHAR multi[] = _T("C:\\dir\0a.txt\0b.txt\0D:\\other\\c.txt\0");
    // Writes the result into the dialog's own buffer as if the user had chosen. sizeof takes in
    // the literal's implicit zero, which ends the list.
    memcpy(dlg.m_ofn.lpstrFile, multi, sizeof(multi));
    std::vector<CString> names;
    // GetNextPathName moves pos on and sets it to NULL after the last name, which ends the loop.
    for (POSITION pos = dlg.GetStartPosition(); pos != NULL;)
        names.push_back(dlg.GetNextPathName(pos));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_STREQ((LPCTSTR)names[0], _T("C:\\dir\\a.txt"));
    EXPECT_STREQ((LPCTSTR)names[1], _T("C:\\dir\\b.txt"));
    EXPECT_STREQ((LPCTSTR)names[2], _T("D:\\other\\c.txt"));

    // With one file there is no separate folder entry: the first string is the complete path and
    // has to come back unchanged.
    const TCHAR single[] = _T("C:\\dir\\only.txt\0");
    memcpy(dlg.m_ofn.lpstrFile, single, sizeof(single));
    POSITION pos = dlg.GetStartPosition();
    EXPECT_STREQ((LPCTSTR)dlg.GetNextPathName(pos), _T("C:\\dir\\only.txt"));
    EXPECT_EQ(pos, (POSITION)NULL);
}

TEST(CFileDialog, BothStylesReturnTheTypedNameOnOkAndNothingOnCancel)
{
    ScratchDir dir;
    std::wstring existing = dir.File(L"pubs.mdf");
    // OFN_FILEMUSTEXIST refuses a name without a file behind it, so the file has to exist before
    // OK is pressed.
    WriteWholeFile(existing, "x", 1);
    for (BOOL vista : { FALSE, TRUE }) {
        {
            CFileDialog dlg(TRUE, _T(".mdf"), NULL, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, _T("SQL Files (*.mdf)|*.mdf||"),
                            NULL, 0, vista);
            // Has to come before DoModal, which does not return until the script has closed the
            // dialog.
            StartScript(existing, IDOK);
            EXPECT_EQ(dlg.DoModal(), IDOK) << vista;
            EXPECT_TRUE(g_script.done);
            // Case is ignored because the dialog may return the path in a different case than it
            // was typed.
            EXPECT_EQ(dlg.GetPathName().CompareNoCase(existing.c_str()), 0) << (LPCTSTR)dlg.GetPathName();
            EXPECT_STREQ((LPCTSTR)dlg.GetFileExt(), _T("mdf"));
        }
        {
            CFileDialog dlg(FALSE, NULL, NULL, OFN_HIDEREADONLY, NULL, NULL, 0, vista);
            StartScript(L"", IDCANCEL);
            EXPECT_EQ(dlg.DoModal(), IDCANCEL) << vista;
            EXPECT_TRUE(dlg.GetPathName().IsEmpty());
        }
    }
}

TEST(CColorDialog, CancelKeepsTheInitialColour)
{
    CColorDialog dlg(RGB(1, 2, 3), CC_FULLOPEN | CC_ANYCOLOR);
    // The flag makes the dialog start from the given colour, so the constructor must set it in
    // addition to the flags passed in.
    EXPECT_TRUE(dlg.m_cc.Flags & CC_RGBINIT);
    StartScript(L"", IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetColor(), RGB(1, 2, 3));
    // Compares addresses: the dialog uses the shared table of custom colours itself, not a copy.
    EXPECT_EQ(dlg.m_cc.lpCustColors, CColorDialog::GetSavedCustomColors());
}

namespace {

// Reports its own destruction through a flag of the test's, which must outlive the dialog.
class CCountedFindDialog : public CFindReplaceDialog
{
public:
    explicit CCountedFindDialog(bool* pDeleted) : m_pDeleted(pDeleted) {}
    ~CCountedFindDialog() { *m_pDeleted = true; }
    bool* m_pDeleted;
};

// Records what the find dialog tells its owner.
class COwner : public CWnd
{
public:
    COwner() { CreateEx(0, AfxRegisterWndClass(0), _T("owner"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), NULL, 0); }
    ~COwner() { DestroyWindow(); }

    CFindReplaceDialog* m_pNotifier = nullptr;
    BOOL m_findNext = FALSE;
    BOOL m_searchDown = FALSE;
    CString m_findWhat;

    // Overridden because the find message gets its number at run time from RegisterWindowMessage,
    // so it cannot be a case constant.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Registering the same string gives the same number throughout the session, so one lookup
        // is enough.
        static const UINT findMessage = ::RegisterWindowMessage(FINDMSGSTRING);
        if (message == findMessage) {
            m_pNotifier = CFindReplaceDialog::GetNotifier(lParam);
            // The values are copied while the message is handled, since the dialog may be gone by
            // the time the test checks them.
            m_findNext = m_pNotifier->FindNext();
            m_searchDown = m_pNotifier->SearchDown();
            m_findWhat = m_pNotifier->GetFindString();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

TEST(CFindReplaceDialog, NotifiesItsOwnerAndDeletesItselfWithItsWindow)
{
    COwner owner;
    bool deleted = false;
    // Must come from the heap, because the dialog deletes itself when its window is destroyed.
    CCountedFindDialog* pDlg = new CCountedFindDialog(&deleted);
    ASSERT_TRUE(pDlg->Create(TRUE, _T("needle"), NULL, FR_DOWN, &owner));
    HWND hWnd = pDlg->GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hWnd));
    // lParam of the find message is the address of the dialog's FINDREPLACE structure, and
    // GetNotifier leads from it back to the object.
    EXPECT_EQ(CFindReplaceDialog::GetNotifier((LPARAM)&pDlg->m_fr), pDlg);

    // "Find Next" is the dialog's OK button: the owner hears of it with the text and the direction.
    pDlg->PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(hWnd, IDOK));
    MSG msg;
    // Waits at most 100 rounds with a 10 millisecond pause in each, about one second, so a missing
    // notification fails the checks below instead of hanging.
    for (int i = 0; i < 100 && owner.m_pNotifier == nullptr; i++) {
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        ::Sleep(10);
    }
    EXPECT_EQ(owner.m_pNotifier, pDlg);
    EXPECT_TRUE(owner.m_findNext);
    EXPECT_TRUE(owner.m_searchDown);
    EXPECT_STREQ((LPCTSTR)owner.m_findWhat, _T("needle"));
    ::DestroyWindow(hWnd);
    // pDlg points to freed memory from here on; the flag, a local of the test, is what remains to
    // be checked.
    EXPECT_TRUE(deleted);

    CFindReplaceDialog* pOrphan = new CFindReplaceDialog;
    EXPECT_FALSE(pOrphan->Create(TRUE, _T("x"), NULL, FR_DOWN, NULL));   // no owner, no main window
    // No window was created, so none will be destroyed to trigger the self-deletion, and the test
    // has to delete the object.
    delete pOrphan;
}

TEST(CPrintDialog, WithoutPrintersThereAreNoDefaultsAndNoDC)
{
    // FALSE asks for the print dialog, TRUE further down for printer setup.
    CPrintDialog dlg(FALSE);
    EXPECT_TRUE(dlg.m_pd.Flags & PD_RETURNDC);
    EXPECT_TRUE(dlg.PrintAll());
    // -1 stands for "no page range chosen", which fits PrintAll being true.
    EXPECT_EQ(dlg.GetFromPage(), -1);
    // This machine has no printer: nothing to find and nothing to create, and nothing is shown.
    EXPECT_FALSE(dlg.GetDefaults());
    EXPECT_EQ(dlg.CreatePrinterDC(), (HDC)NULL);
    EXPECT_TRUE(dlg.GetDeviceName().IsEmpty());
    // The number of copies falls back to 1 although no printer supplied any settings.
    EXPECT_EQ(dlg.GetCopies(), 1);

    CPrintDialog setup(TRUE);
    EXPECT_TRUE(setup.m_pd.Flags & PD_PRINTSETUP);
}
