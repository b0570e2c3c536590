// The edit's browse actions that open system dialogs and hosted dialogs, under Wine: the file dialog (the
// folder and name taken from the text, a forbidden character reported by message instead, a picked path written
// and announced to the owner), the folder browser, and a library dialog hosted in a popup under the edit
// (picking, cancelling, closing by a second browse and by the edit's destruction).
#include "UIXButton.h"
#include "UIXClosePopupDialogImpl.h"
#include "UIXDialog.h"
#include "UIXDlgPopupMenu.h"
#include "UIXEdit.h"
#include "UIXShellAccess.h"

#include "controls_testing.h"
#include "dialog_testing.h"
#include "edit_browse_test_res.h"
#include "testing_support.h"
#include "test_entries.h"

#include <afxres.h>

#include <gtest/gtest.h>

#include <functional>

static CWinApp s_editBrowseApp(_T("EditBrowseTests"));
DECLARE_TEST_APPLICATION(s_editBrowseApp);

namespace {

//////////////////////////////////////////////////////////////////////////////
// Dialogs of other code, answered as a user would

// Runs a step on the first standard dialog window ("#32770") that this thread shows, then gives up after about
// ten seconds so that a test never hangs.
struct DialogScript
{
    std::function<void(HWND)> step;
    int dialogs = 0;
    int ticks = 0;
    bool done = false;
};

DialogScript g_script;

void CALLBACK ScriptTimer(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    HWND hDlg = ShownThreadDialog();
    if (hDlg == NULL && ++g_script.ticks < 200)
        return;
    ::KillTimer(NULL, idEvent);
    if (hDlg != NULL) {
        g_script.dialogs++;
        g_script.step(hDlg);
    }
    g_script.done = true;
}

void StartScript(std::function<void(HWND)> step)
{
    g_script = DialogScript();
    g_script.step = step;
    ::SetTimer(NULL, 0, 50, ScriptTimer);
}

CString EditTextOf(HWND hDlg)
{
    HWND hEdit = FirstEditOf(hDlg);
    TCHAR sz[MAX_PATH] = {};
    if (hEdit != NULL)
        ::GetWindowText(hEdit, sz, MAX_PATH);
    return sz;
}

void TypeAndPress(HWND hDlg, LPCTSTR lpszText, int nButton)
{
    HWND hEdit = FirstEditOf(hDlg);
    if (hEdit != NULL && lpszText != NULL)
        ::SendMessage(hEdit, WM_SETTEXT, 0, (LPARAM)lpszText);
    ::PostMessage(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, nButton));
}

// Message boxes: a CBT hook notes the text of each dialog window activated on this thread and closes it.
struct MessageBoxWatch
{
    HHOOK hook = NULL;
    std::vector<CString> texts;
};

MessageBoxWatch* g_pWatch = NULL;

BOOL CALLBACK CollectStatics(HWND hWnd, LPARAM lParam)
{
    TCHAR cls[32];
    TCHAR sz[512] = {};
    if (::GetClassName(hWnd, cls, 32) && lstrcmpi(cls, _T("Static")) == 0 && ::GetWindowText(hWnd, sz, 512) > 0)
        *(CString*)lParam += sz;
    return TRUE;
}

LRESULT CALLBACK WatchProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE && g_pWatch != NULL) {
        HWND hWnd = (HWND)wParam;
        TCHAR cls[32];
        if (::GetClassName(hWnd, cls, 32) && lstrcmp(cls, _T("#32770")) == 0) {
            CString strText;
            ::EnumChildWindows(hWnd, CollectStatics, (LPARAM)&strText);
            g_pWatch->texts.push_back(strText);
            ::PostMessage(hWnd, WM_COMMAND, IDOK, 0);
        }
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

class ScopedMessageBoxWatch : public MessageBoxWatch
{
public:
    ScopedMessageBoxWatch()
    {
        g_pWatch = this;
        hook = ::SetWindowsHookEx(WH_CBT, WatchProc, NULL, ::GetCurrentThreadId());
    }
    ~ScopedMessageBoxWatch()
    {
        ::UnhookWindowsHookEx(hook);
        g_pWatch = NULL;
    }
};

//////////////////////////////////////////////////////////////////////////////
// The hosted dialog

class CPickDialog : public CUIXDialog
{
    DECLARE_DYNCREATE(CPickDialog)
public:
    CPickDialog() : CUIXDialog(IDD_PICK) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_PICK && GetPopupHost() != NULL) {
            GetPopupHost()->ClosePopupDialog(_T("picked value"), TRUE, 7);
            return TRUE;
        }
        return CUIXDialog::OnCommand(wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(CPickDialog, CUIXDialog)

// The same dialog with its Pick button bound as a library button.
class CPickButtonDialog : public CPickDialog
{
    DECLARE_DYNCREATE(CPickButtonDialog)
public:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CPickDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_PICK, pick);
    }
    CUIXButton pick;
};
IMPLEMENT_DYNCREATE(CPickButtonDialog, CPickDialog)

// A dialog of the class library, not of the UI library: it cannot be hosted.
class CPlainDialog : public CDialog
{
    DECLARE_DYNCREATE(CPlainDialog)
public:
    CPlainDialog() : CDialog(IDD_PICK) {}
};
IMPLEMENT_DYNCREATE(CPlainDialog, CDialog)

class EditBrowse : public HostedEditTest<>
{
protected:

    void UseMode(int nMode)
    {
        edit.EnableCalculatorButton();
        edit.browseMode = nMode;
        edit.RecalcBrowseLayout();
        edit.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }

    // The popup-dialog mode with a dialog class and the test's template.
    void UseDialog(CRuntimeClass* pClass, BOOL bResizable = FALSE)
    {
        edit.browseMode = CUIXEdit::browsePopupDialog;
        edit.popupDialogClass = pClass;
        edit.popupDialogId = IDD_PICK;
        edit.popupDialogResizable = bResizable;
        edit.RecalcBrowseLayout();
    }

    // The browse action as Alt+Down starts it, through the message loop.
    void Browse()
    {
        edit.SetFocus();
        PostAndPump(&edit, WM_SYSKEYDOWN, VK_DOWN, 0x20000000);
        Pump(30);
    }
};

} // namespace

//////////////////////////////////////////////////////////////////////////////
// File dialog

TEST_F(EditBrowse, TheFileDialogOpensInTheTextsFolderWithItsNameAndThePickedPathReachesTheOwner)
{
    ScratchDir dir;
    std::wstring folder = dir.File(L"data");
    ASSERT_TRUE(::CreateDirectory(folder.c_str(), NULL));
    WriteWholeFile(folder + L"\\report.txt", "r", 1);
    WriteWholeFile(folder + L"\\other.txt", "o", 1);
    UseMode(CUIXEdit::browseFile);

    struct Case { std::wstring text; const wchar_t* shownName; };
    const Case cases[] = {
        {folder + L"\\report.txt", L"report.txt"},
        // An existing folder opens as the dialog's folder, with no name.
        {folder, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.text.c_str()).GetString());
        edit.SetWindowText(c.text.c_str());
        edit.SetModify(FALSE);
        Pump();
        host.ClearCommands();
        CString strShownName;
        StartScript([&strShownName](HWND hDlg) {
            strShownName = EditTextOf(hDlg);
            TypeAndPress(hDlg, _T("other.txt"), IDOK);
        });
        Browse();
        EXPECT_EQ(1, g_script.dialogs);
        EXPECT_EQ(std::wstring(c.shownName), std::wstring(strShownName));
        // The typed name was taken in the folder the text named.
        EXPECT_EQ(0, WindowText(&edit).CompareNoCase((folder + L"\\other.txt").c_str())) << CStringA(WindowText(&edit)).GetString();
        EXPECT_TRUE(edit.GetModify());
        // Told once, in the order an edit tells of a typed change.
        EXPECT_EQ((std::vector<UINT>{EN_UPDATE, EN_CHANGE}), host.ChangeCodes(kEditId));
    }
}

TEST_F(EditBrowse, AnOwnerBesideTheParentIsToldOfThePickedPathOnce)
{
    ScratchDir dir;
    WriteWholeFile(dir.File(L"picked.txt"), "p", 1);
    UseMode(CUIXEdit::browseFile);
    CHostWnd owner(CRect(50, 50, 150, 150));
    edit.SetOwner(&owner);
    edit.SetWindowText(dir.File(L"start.txt").c_str());
    Pump();
    host.ClearCommands();
    StartScript([](HWND hDlg) { TypeAndPress(hDlg, _T("picked.txt"), IDOK); });
    Browse();
    edit.SetOwner(NULL);
    EXPECT_EQ(1, g_script.dialogs);
    EXPECT_EQ(0, WindowText(&edit).CompareNoCase(dir.File(L"picked.txt").c_str()));
    // The parent hears it from the control, the owner from the library.
    EXPECT_EQ((std::vector<UINT>{EN_UPDATE, EN_CHANGE}), host.ChangeCodes(kEditId));
    EXPECT_EQ((std::vector<UINT>{EN_UPDATE, EN_CHANGE}), owner.ChangeCodes(kEditId));
}

TEST_F(EditBrowse, ANameWithoutFolderOpensWithThatNameAndCancelChangesNothing)
{
    UseMode(CUIXEdit::browseFile);
    edit.SetWindowText(_T("report.txt"));
    Pump();
    host.ClearCommands();
    CString strShownName;
    StartScript([&strShownName](HWND hDlg) {
        strShownName = EditTextOf(hDlg);
        TypeAndPress(hDlg, NULL, IDCANCEL);
    });
    Browse();
    EXPECT_EQ(1, g_script.dialogs);
    EXPECT_EQ(CString(_T("report.txt")), strShownName);
    EXPECT_EQ(CString(_T("report.txt")), WindowText(&edit));
    EXPECT_TRUE(host.ChangeCodes(kEditId).empty());
}

TEST_F(EditBrowse, AForbiddenCharacterIsReportedAndNoDialogOpens)
{
    CString strResource;
    ASSERT_TRUE(strResource.LoadString(AFX_IDP_INVALID_FILENAME));
    EXPECT_EQ(CString(_T("Incorrect filename.")), strResource);
    UseMode(CUIXEdit::browseFile);
    for (LPCTSTR lpszName : {_T("report*.txt"), _T("a?b"), _T("x<y"), _T("x>y"), _T("a|b")}) {
        SCOPED_TRACE(CStringA(lpszName).GetString());
        edit.SetWindowText(lpszName);
        ScopedMessageBoxWatch watch;
        Browse();
        // One message, naming the file and the problem; no file dialog after it.
        ASSERT_EQ(1u, watch.texts.size());
        EXPECT_GE(watch.texts[0].Find(lpszName), 0) << CStringA(watch.texts[0]).GetString();
        EXPECT_GE(watch.texts[0].Find(strResource), 0);
        EXPECT_EQ(CString(lpszName), WindowText(&edit));
    }
}

//////////////////////////////////////////////////////////////////////////////
// Folder browser

TEST_F(EditBrowse, FoldersAreBrowsedOnlyWithTheShellObject)
{
    ScratchDir dir;
    UseMode(CUIXEdit::browseFolder);
    edit.SetWindowText(dir.Path().c_str());
    Pump();
    host.ClearCommands();
    // Without the shell object the browse action only gives the focus back.
    other.SetFocus();
    PostAndPump(&edit, WM_SYSKEYDOWN, VK_DOWN, 0x20000000);
    EXPECT_EQ(NULL, ShownThreadDialog());
    EXPECT_EQ(&edit, CWnd::GetFocus());

    CUIXShellAccess shell;
    CUIXShellAccess::instance = &shell;
    edit.folderTitle = _T("Pick a folder");
    StartScript([](HWND hDlg) { TypeAndPress(hDlg, NULL, IDCANCEL); });
    Browse();
    CUIXShellAccess::instance = NULL;
    EXPECT_EQ(1, g_script.dialogs);
    EXPECT_EQ(CString(dir.Path().c_str()), WindowText(&edit));
    EXPECT_TRUE(host.ChangeCodes(kEditId).empty());
}

//////////////////////////////////////////////////////////////////////////////
// Dialog in a popup

TEST_F(EditBrowse, AHostedDialogOpensUnderTheEditAndItsPickReachesTheEdit)
{
    UseDialog(RUNTIME_CLASS(CPickDialog));
    Browse();
    CUIXDialog* pDialog = edit.popupDialog;
    ASSERT_NE(nullptr, pDialog);
    ASSERT_TRUE(pDialog->IsKindOf(RUNTIME_CLASS(CPickDialog)));
    CWnd* pPopup = pDialog->GetParent();
    ASSERT_TRUE(pPopup->IsKindOf(RUNTIME_CLASS(CUIXDlgPopupMenu)));
    HWND hPopup = pPopup->GetSafeHwnd();
    EXPECT_TRUE(pDialog->IsWindowVisible());
    CRect rectEdit, rectPopup, rectDialog;
    edit.GetWindowRect(rectEdit);
    pPopup->GetWindowRect(rectPopup);
    pDialog->GetWindowRect(rectDialog);
    EXPECT_EQ(rectEdit.left, rectPopup.left);
    EXPECT_EQ(rectEdit.bottom, rectPopup.top);
    EXPECT_TRUE(rectPopup.PtInRect(rectDialog.TopLeft()));
    EXPECT_GE(rectPopup.Width(), rectDialog.Width());
    EXPECT_GE(rectPopup.Height(), rectDialog.Height());
    CRect rectArea;
    EXPECT_EQ(&edit, ((CUIXDlgPopupMenu*)pPopup)->GetParentButtonRect(rectArea));

    host.ClearCommands();
    CWnd* pPick = pDialog->GetDlgItem(IDC_PICK);
    CRect rectPick;
    pPick->GetWindowRect(rectPick);
    RealClick(rectPick.CenterPoint());
    Pump(30);
    EXPECT_EQ(CString(_T("picked value")), WindowText(&edit));
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.popupDialog);
}

// The hosted dialog lies inside the popup that is open: Enter on its focused library button clicks it.
TEST_F(EditBrowse, EnterClicksALibraryButtonOfTheHostedDialog)
{
    UseDialog(RUNTIME_CLASS(CPickButtonDialog));
    Browse();
    ASSERT_NE(nullptr, edit.popupDialog);
    const HWND hPopup = edit.popupDialog->GetParent()->GetSafeHwnd();
    CUIXButton* pPick = &((CPickButtonDialog*)edit.popupDialog)->pick;
    ASSERT_NE((HWND)NULL, pPick->GetSafeHwnd());
    pPick->SetFocus();
    Pump(30);
    ASSERT_EQ(pPick->GetSafeHwnd(), ::GetFocus());
    RealKey(VK_RETURN, TRUE);
    RealKey(VK_RETURN, FALSE);
    EXPECT_TRUE(PumpUntil([&] { return WindowText(&edit) == _T("picked value"); }, 5000)) << "the button was not clicked";
    EXPECT_FALSE(::IsWindow(hPopup));
}

TEST_F(EditBrowse, CancelASecondBrowseAndTheEditsEndCloseTheHostedDialog)
{
    UseDialog(RUNTIME_CLASS(CPickDialog), TRUE);
    edit.SetWindowText(_T("kept"));

    Browse();
    ASSERT_NE(nullptr, edit.popupDialog);
    CUIXDlgPopupMenu* pPopup = (CUIXDlgPopupMenu*)edit.popupDialog->GetParent();
    EXPECT_TRUE(pPopup->Resizable);
    EXPECT_FALSE(pPopup->GripperRect.IsRectEmpty());
    HWND hPopup = pPopup->GetSafeHwnd();
    edit.popupDialog->SendMessage(WM_COMMAND, IDCANCEL);
    Pump(30);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.popupDialog);
    EXPECT_EQ(CString(_T("kept")), WindowText(&edit));

    Browse();
    ASSERT_NE(nullptr, edit.popupDialog);
    hPopup = edit.popupDialog->GetParent()->GetSafeHwnd();
    Browse();
    Pump(30);
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.popupDialog);

    Browse();
    ASSERT_NE(nullptr, edit.popupDialog);
    hPopup = edit.popupDialog->GetParent()->GetSafeHwnd();
    edit.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hPopup));
    EXPECT_EQ(nullptr, edit.popupDialog);
    Pump(30);
}

// The user's resizing goes to the hosted dialog and stays through later layouts; the next popup starts again
// from the template's size.
TEST_F(EditBrowse, AResizedDialogPopupKeepsItsSize)
{
    UseDialog(RUNTIME_CLASS(CPickDialog), TRUE);
    Browse();
    ASSERT_NE(nullptr, edit.popupDialog);
    CUIXDlgPopupMenu* pPopup = (CUIXDlgPopupMenu*)edit.popupDialog->GetParent();
    ASSERT_TRUE(pPopup->IsKindOf(RUNTIME_CLASS(CUIXDlgPopupMenu)));
    // The dialog's height is the popup's bottom logo strip.
    const int nLogoSize = pPopup->LogoSize;
    const int nDialogWidth = pPopup->DialogBar.DialogWidth;
    EXPECT_GT(nLogoSize, 0);
    EXPECT_EQ(3, pPopup->LogoLocation);
    CRect rectDialog;

    // The resize drag reads the cursor at the posted moves: 40 pixels wider and 30 higher.
    CRect rectPopup;
    pPopup->GetWindowRect(rectPopup);
    ::SetCursorPos(rectPopup.right + 40 - pPopup->ShadowDepth, rectPopup.bottom + 30);
    pPopup->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    pPopup->PostMessage(WM_LBUTTONUP, 0, 0);
    ASSERT_TRUE(pPopup->TrackResize());
    CRect rectResized;
    pPopup->GetWindowRect(rectResized);
    const CSize sizeGrowth = rectResized.Size() - rectPopup.Size();
    EXPECT_GT(sizeGrowth.cx, 0);
    EXPECT_GT(sizeGrowth.cy, 0);
    edit.popupDialog->GetWindowRect(rectDialog);
    const CSize sizeResized = rectDialog.Size();
    EXPECT_EQ(nLogoSize + sizeGrowth.cy, pPopup->LogoSize);
    EXPECT_EQ(nDialogWidth + sizeGrowth.cx, pPopup->DialogBar.DialogWidth);
    // Another layout keeps the dialog's new size.
    pPopup->RecalcLayout(TRUE);
    edit.popupDialog->GetWindowRect(rectDialog);
    EXPECT_EQ(sizeResized, rectDialog.Size());

    edit.popupDialog->SendMessage(WM_COMMAND, IDCANCEL);
    Pump(30);
    Browse();
    ASSERT_NE(nullptr, edit.popupDialog);
    pPopup = (CUIXDlgPopupMenu*)edit.popupDialog->GetParent();
    EXPECT_EQ(nLogoSize, pPopup->LogoSize);
    EXPECT_EQ(nDialogWidth, pPopup->DialogBar.DialogWidth);
    edit.popupDialog->SendMessage(WM_COMMAND, IDCANCEL);
    Pump(30);
}

// The resize ends once the button is up even when its release never comes (it went to another window or
// program): at a mouse move made without the button, or when nothing else comes. The popup keeps the size reached.
TEST_F(EditBrowse, AResizeEndsOnceTheButtonIsUpWithoutARelease)
{
    ASSERT_FALSE(::GetAsyncKeyState(VK_LBUTTON) & 0x8000) << "the test needs the real button up";
    UseDialog(RUNTIME_CLASS(CPickDialog), TRUE);
    for (BOOL bMoveWithoutButton : {TRUE, FALSE}) {
        SCOPED_TRACE(bMoveWithoutButton ? "a move made with the button up" : "nothing after the move");
        Browse();
        ASSERT_NE(nullptr, edit.popupDialog);
        CUIXDlgPopupMenu* pPopup = (CUIXDlgPopupMenu*)edit.popupDialog->GetParent();
        CRect rectPopup;
        pPopup->GetWindowRect(rectPopup);
        ::SetCursorPos(rectPopup.right + 40 - pPopup->ShadowDepth, rectPopup.bottom + 30);
        pPopup->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
        if (bMoveWithoutButton)
            pPopup->PostMessage(WM_MOUSEMOVE, 0, 0);
        BOOL bResized = FALSE;
        {
            const LoopDeadline deadline(pPopup->GetSafeHwnd(), WM_LBUTTONUP);
            bResized = pPopup->TrackResize();
            EXPECT_FALSE(deadline.Fired()) << "the resize waited for a release that could not come";
        }
        EXPECT_TRUE(bResized);
        EXPECT_EQ(nullptr, ::GetCapture());
        EXPECT_FALSE(pPopup->Resizing);
        CRect rectResized;
        pPopup->GetWindowRect(rectResized);
        EXPECT_GT(rectResized.Width(), rectPopup.Width());
        EXPECT_GT(rectResized.Height(), rectPopup.Height());
        edit.popupDialog->SendMessage(WM_COMMAND, IDCANCEL);
        Pump(30);
    }
}

TEST_F(EditBrowse, ADialogThatIsNoLibraryDialogDoesNotOpen)
{
    UseDialog(RUNTIME_CLASS(CPlainDialog));
    Browse();
    EXPECT_EQ(nullptr, edit.popupDialog);
    EXPECT_EQ(nullptr, CUIXPopupMenu::GetActivePopupMenu());
}
