/*
 * Answers the program's modal windows from inside a test. The callback for a window is registered
 * with WhenWindowShows before the command that opens it, since that command does not return until
 * the window has closed; StopWatching follows once it has. Save nests this: the callback for the
 * migration dialog registers a second one for the completion window, which hands its text back
 * through a pointer to Save's local string. The remaining functions find tree items by their
 * texts, post mouse clicks on them and read back folders and lists. One application object serves
 * the whole test program, and Close resets the global process state.
 */
#include "e2e_testing.h"

#include "export_test_support.h"

#include "CorvaneRightListView.h"
#include "ProcessState.h"
#include "resource.h"
#include "test_entries.h"

#include <algorithm>

namespace {

E2EApp theApp;
DECLARE_TEST_APPLICATION(theApp);

// These titles are how the callbacks find their windows, so they must stay equal to the captions
// the program shows.
const wchar_t kSourceCaption[] = L"Select SQL Database";
const wchar_t kMigrationCaption[] = L"Migration Options";
const wchar_t kCompletionCaption[] = L"Migration Completed";
// The database the migration dialog offers for the live target.
const wchar_t kTargetDatabase[] = L"Recovered";

// Indexed by SourceChoice::nVersionRadio, so a version chosen by hand must be 0 to 2: 1, for
// example, clicks IDC_VERSION_2005.
const int kVersionRadios[] = {IDC_VERSION_2000, IDC_VERSION_2005, IDC_VERSION_2008};

void FillSourceSelection(CWnd& page, const SourceChoice& choice)
{
    // Runs before the cancel check, so a test can try values on the page, look at the outcome and
    // still leave through Cancel.
    if (choice.onShown)
        choice.onShown(page);
    if (choice.bCancel) {
        ClickButton(page, IDCANCEL);
        return;
    }
    if (!choice.mdfPath.empty())
        page.SetDlgItemText(IDC_MDF_PATH, choice.mdfPath.c_str());
    if (!choice.tempFolder.empty())
        page.SetDlgItemText(IDC_TEMP_FOLDER, choice.tempFolder.c_str());
    ClickButton(page, choice.bAdvancedScan ? IDC_ADVANCED_SCAN : IDC_STANDARD_SCAN);
    // The page may come back with a version chosen by hand before.
    if (choice.nVersionRadio < 0 && !IsItemChecked(page, IDC_AUTO_DETECT_VERSION))
        ClickButton(page, IDC_AUTO_DETECT_VERSION);
    // A click flips the check box, so its state is read first. Detection is switched off before
    // the radio is clicked; with nVersionRadio at 2 and detection already off, only the
    // IDC_VERSION_2008 radio is clicked.
    if (choice.nVersionRadio >= 0) {
        if (IsItemChecked(page, IDC_AUTO_DETECT_VERSION))
            ClickButton(page, IDC_AUTO_DETECT_VERSION);
        ClickButton(page, kVersionRadios[choice.nVersionRadio]);
    }
    ClickButton(page, IDOK);
    // A page that refused its values stays open: it is cancelled, so that the test goes on to its failure.
    if (::IsWindow(page.GetSafeHwnd()) && page.IsWindowVisible()) {
        ADD_FAILURE() << "the source selection did not close with Recover";
        ClickButton(page, IDCANCEL);
    }
}

// A click of the mouse in the middle of a dialog's control, which the user must be able to see and use.
void ClickAsUser(CWnd& dialog, int nID)
{
    // A failed ASSERT returns from this function only: the caller carries on without the click,
    // and the test is already marked as failed.
    CWnd* pControl = dialog.GetDlgItem(nID);
    ASSERT_NE(nullptr, pControl) << "no control " << nID;
    ASSERT_TRUE(pControl->IsWindowVisible()) << "control " << nID << " is hidden";
    ASSERT_TRUE(pControl->IsWindowEnabled()) << "control " << nID << " is disabled";
    CRect rect;
    pControl->GetClientRect(rect);
    PostClick(pControl->GetSafeHwnd(), rect.CenterPoint());
}

// The batch file as a user chooses it: its radio, then Browse, the folder chooser answering with the folder; or
// the folder typed into its box.
void ChooseBatchFile(CWnd& dialog, const std::wstring& folder, bool bTyped)
{
    ClickAsUser(dialog, IDC_DEST_BATCH);
    if (bTyped) {
        CWnd& edit = *dialog.GetDlgItem(IDC_SAVING_FOLDER);
        // Selecting the whole text first makes the typed folder replace what the box held instead
        // of being added to it.
        PressChord(edit.GetSafeHwnd(), VK_CONTROL, 'A');
        TypeText(edit.GetSafeHwnd(), folder);
        EXPECT_EQ(folder, Wide(ItemText(dialog, IDC_SAVING_FOLDER)));
        return;
    }
    RecordingServices* pServices = dynamic_cast<RecordingServices*>(&AppServices());
    ASSERT_NE(nullptr, pServices);
    // The answer must be in place before the click that opens the chooser, and is cleared
    // afterwards so that a later chooser does not receive this folder.
    pServices->folderAnswer = folder;
    ClickAsUser(dialog, IDC_BROWSE_SAVING_FOLDER);
    pServices->folderAnswer.clear();
    EXPECT_EQ(folder, Wide(ItemText(dialog, IDC_SAVING_FOLDER)));
}

// The live target: chosen by its radio (a save into a folder leaves the batch file chosen for the next run of the
// dialog), the login typed and the database picked; a listing would need a server, so the pick is put in the list.
void ChooseLiveTarget(CWnd& dialog)
{
    ClickAsUser(dialog, IDC_DEST_AZURE);
    dialog.SetDlgItemText(IDC_SERVER_NAME, _T("target.example"));
    dialog.SetDlgItemText(IDC_USER_NAME, _T("sa"));
    dialog.SetDlgItemText(IDC_PASSWORD, _T("secret"));
    CComboBox& databases = *static_cast<CComboBox*>(dialog.GetDlgItem(IDC_DATABASE_LIST));
    // AddString returns the index where the entry landed, so the right one is selected even if the
    // list sorts itself or already holds others.
    databases.SetCurSel(databases.AddString(kTargetDatabase));
}

// The string behind pCompletion must outlive the completion window, which can show after this
// function has returned. It stays untouched when the dialog is cancelled.
void FillMigrationOptions(CWnd& dialog, const SaveChoice& choice, std::wstring* pCompletion)
{
    if (choice.bCancel) {
        ClickButton(dialog, IDCANCEL);
        return;
    }
    if (!choice.batchFolder.empty())
        ChooseBatchFile(dialog, choice.batchFolder, choice.bTypeFolder);
    else
        ChooseLiveTarget(dialog);
    SaveScreenshot(dialog.GetSafeHwnd(), choice.batchFolder.empty() ? L"e2e_migration_options_server"
                                                                      : L"e2e_migration_options_batch_file");
    // Registered before OK is clicked, because the save that follows brings up the window. The
    // text is read before IDOK is posted, while the control still exists.
    WhenWindowShows(kCompletionCaption, [pCompletion](HWND hCompletion) {
        *pCompletion = Wide(WindowText(::GetDlgItem(hCompletion, IDC_ERROR_LOG_TEXT)));
        SaveScreenshot(hCompletion, L"e2e_completion");
        ::PostMessage(hCompletion, WM_COMMAND, IDOK, 0);
    });
    ClickAsUser(dialog, IDOK);
    // A dialog that refused its values stays open: it is cancelled, so that the test goes on to its failure.
    if (::IsWindow(dialog.GetSafeHwnd()) && dialog.IsWindowVisible()) {
        // The last recorded message usually tells why the dialog refused, so it goes into the
        // failure text.
        RecordingServices* pServices = dynamic_cast<RecordingServices*>(&AppServices());
        const std::vector<std::wstring> texts = pServices != nullptr ? pServices->Texts() : std::vector<std::wstring>();
        ADD_FAILURE() << "the migration dialog did not close with OK: "
                      << (texts.empty() ? std::string("no message") : Narrow(texts.back()));
        ClickButton(dialog, IDCANCEL);
        return;
    }
    if (choice.afterConfirm)
        choice.afterConfirm();
}

} // namespace

E2EApp& ProgramHarness::App()
{
    static bool bInitialised = false;
    if (!bInitialised) {
        bInitialised = true;
        // MFC has to be initialised before InitInstance runs, and only once per process, hence the
        // static flag. SW_SHOWNOACTIVATE shows the window without taking the focus.
        AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOWNOACTIVATE);
    }
    return theApp;
}

CMainFrame* ProgramHarness::Frame()
{
    // Gives null before the main window exists or when it is of another class; Close relies on
    // this to do nothing.
    return DYNAMIC_DOWNCAST(CMainFrame, App().m_pMainWnd);
}

void ProgramHarness::AnswerSourceSelection(const SourceChoice& choice)
{
    // The choice is captured by value, so the callback does not depend on the caller's object.
    WhenWindowShows(kSourceCaption, [choice](HWND hPage) {
        SaveScreenshot(hPage, L"e2e_source_selection");
        FillSourceSelection(*CWnd::FromHandle(hPage), choice);
    });
}

BOOL ProgramHarness::Start(const SourceChoice& choice)
{
    AnswerSourceSelection(choice);
    const BOOL bStarted = App().InitInstance();
    StopWatching();
    return bStarted;
}

BOOL ProgramHarness::StartCancelled()
{
    SourceChoice cancel;
    cancel.bCancel = true;
    return Start(cancel);
}

void ProgramHarness::Open(const SourceChoice& choice)
{
    AnswerSourceSelection(choice);
    // SendMessage returns only after the command has been handled, so the page has been answered
    // by the time watching stops.
    Frame()->SendMessage(WM_COMMAND, ID_SELECT_DATABASE);
    StopWatching();
}

std::wstring ProgramHarness::Save(const SaveChoice& choice)
{
    std::wstring completion;
    // The completion text is captured by reference, which holds because watching stops before this
    // function returns. A cancelled dialog leaves it empty.
    WhenWindowShows(kMigrationCaption, [choice, &completion](HWND hDialog) {
        SaveScreenshot(hDialog, L"e2e_migration_options");
        FillMigrationOptions(*CWnd::FromHandle(hDialog), choice, &completion);
    });
    PressChord(Tree().GetSafeHwnd(), VK_CONTROL, 'S');
    StopWatching();
    return completion;
}

std::wstring SavedIntoText(const std::wstring& outputFolder)
{
    return L"Saving done successfully...\r\n\r\nThe files are in the folder " + outputFolder;
}

std::wstring ProgramHarness::SaveIntoFolder(const std::wstring& folder)
{
    SaveChoice choice;
    choice.batchFolder = folder;
    const std::wstring completion = Save(choice);
    // The folder must have no subfolder before the save: with an earlier output beside the new
    // one, OnlySubfolder returns an empty string and the test fails.
    const std::wstring output = OnlySubfolder(folder);
    EXPECT_NE(L"", output);
    const std::wstring success = SavedIntoText(output);
    EXPECT_EQ(success, completion);
    return completion == success ? output : std::wstring();
}

void ProgramHarness::Close()
{
    CMainFrame* pFrame = Frame();
    if (pFrame == nullptr)
        return;
    pFrame->SendMessage(WM_CLOSE);
    // A WM_QUIT left in the queue would end the next message loop at once, and with it the next
    // program started in this process.
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    g_processState = ST_ProcessState();
}

CTreeCtrl& ProgramHarness::Tree()
{
    return *Frame()->GetTreeCtrl();
}

HTREEITEM ProgramHarness::Item(const std::vector<std::wstring>& fromCategory)
{
    // Goes down one level per text from the root and gives NULL at the first text without a match;
    // an empty path gives the root itself.
    CTreeCtrl& tree = Tree();
    HTREEITEM hItem = tree.GetRootItem();
    for (const std::wstring& text : fromCategory) {
        HTREEITEM hFound = NULL;
        for (HTREEITEM h = tree.GetChildItem(hItem); h != NULL; h = tree.GetNextSiblingItem(h)) {
            // Categories show their count after the name: "Tables(11)".
            const std::wstring itemText = Wide(tree.GetItemText(h));
            // The bracket keeps names apart that merely begin alike: "Tables" matches "Tables(11)"
            // but not "TablesOld(2)".
            if (itemText == text || (itemText.find(text + L"(") == 0)) {
                hFound = h;
                break;
            }
        }
        if (hFound == NULL)
            return NULL;
        hItem = hFound;
    }
    return hItem;
}

void ProgramHarness::ClickCheckBox(HTREEITEM hItem)
{
    PostClick(Tree().GetSafeHwnd(), PointOnItem(Tree(), hItem, partCheckBox));
}

void ProgramHarness::UncheckAll()
{
    CTreeCtrl& tree = Tree();
    // With the root unchecked, items below may still be checked, so a first click checks
    // everything and the second clears it. With the root already checked, the second click alone
    // is enough.
    if (!tree.GetCheck(tree.GetRootItem()))
        ClickCheckBox(tree.GetRootItem());
    ClickCheckBox(tree.GetRootItem());
    EXPECT_FALSE(tree.GetCheck(tree.GetRootItem()));
}

void ProgramHarness::ClickLabel(HTREEITEM hItem)
{
    PostClick(Tree().GetSafeHwnd(), PointOnItem(Tree(), hItem, partLabel));
}

std::wstring OnlySubfolder(const std::wstring& folder)
{
    std::vector<std::wstring> found;
    WIN32_FIND_DATAW data;
    HANDLE hFind = ::FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return L"";
    do {
        const std::wstring name = data.cFileName;
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != L"." && name != L"..")
            found.push_back(folder + L"\\" + name);
    } while (::FindNextFileW(hFind, &data));
    ::FindClose(hFind);
    // None or several subfolders both give an empty string, so a caller never gets an arbitrary
    // one; plain files are not counted.
    return found.size() == 1 ? found[0] : L"";
}

std::vector<std::wstring> SortedColumnTexts(CListCtrl& list, const std::wstring& column)
{
    CHeaderCtrl* pHeader = list.GetHeaderCtrl();
    // Stays -1 when no header has the text, which keeps the row loop from running and gives an
    // empty result.
    int nColumn = -1;
    for (int i = 0; pHeader != nullptr && i < pHeader->GetItemCount(); i++) {
        wchar_t szText[64] = {};
        HDITEMW item = {};
        item.mask = HDI_TEXT;
        item.pszText = szText;
        item.cchTextMax = 64;
        if (pHeader->GetItem(i, &item) && column == szText)
            nColumn = i;
    }
    std::vector<std::wstring> texts;
    for (int nRow = 0; nColumn >= 0 && nRow < list.GetItemCount(); nRow++)
        texts.push_back(Wide(list.GetItemText(nRow, nColumn)));
    // Sorted so that comparisons do not depend on the order in which the list shows its rows.
    std::sort(texts.begin(), texts.end());
    return texts;
}
