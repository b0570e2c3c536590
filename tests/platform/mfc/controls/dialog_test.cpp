// Dialogs from templates compiled by windres: data exchange both ways on a modeless dialog, modal loops ended
// by posted messages, timers, the keyboard and OnInitDialog, the owner disabled while a dialog runs, property
// pages on their own and in a sheet, and the standard controls of the form.
#include <afxwin.h>
#include <afxdlgs.h>

#include "controls_res.h"
#include "test_entries.h"

#include <gtest/gtest.h>

#include <vector>

// The application object: modal loops pump through it, so keyboard input reaches PreTranslateMessage.
static CWinApp s_dialogApp(_T("DialogTests"));
DECLARE_TEST_APPLICATION(s_dialogApp);

namespace {

// Numbers from WM_APP up are free for an application's own messages. Each handling class gives
// this one its own meaning: CModalDialog takes wParam as the dialog result, CTestSheet ignores it
// and changes the page.
const UINT WM_TEST_END = WM_APP + 1;

// One DoDataExchange serves both directions: UpdateData(FALSE) copies the members into the
// controls, UpdateData(TRUE) copies them back. A value member therefore goes stale as soon as its
// control is edited.
class CFormDialog : public CDialog
{
public:
    CFormDialog() : CDialog(IDD_FORM) {}

    CString m_name;
    int m_count = 0;
    int m_enabled = 0;
    // Zero-based position within the radio group: 0 is IDC_RADIO_A, 2 is IDC_RADIO_C, and -1
    // leaves the whole group unchecked. m_choice uses -1 in the same way for no selection.
    int m_radio = -1;
    int m_choice = -1;
    // Not a copied value: the first exchange attaches this object to the list box window, so it is
    // usable only after OnInitDialog.
    CListBox m_items;

    virtual void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDX_Check(pDX, IDC_ENABLED, m_enabled);
        // Takes the first button's identifier and finds the others by walking the group, so the
        // template must start a group at IDC_RADIO_A.
        DDX_Radio(pDX, IDC_RADIO_A, m_radio);
        DDX_CBIndex(pDX, IDC_CHOICE, m_choice);
        DDX_Control(pDX, IDC_ITEMS, m_items);
    }

    virtual BOOL OnInitDialog() override
    {
        // The list must hold its entries before the base exchanges the index into it.
        CComboBox* pChoice = (CComboBox*)GetDlgItem(IDC_CHOICE);
        // The three strings are already in alphabetical order, so they get the indexes 0, 1 and 2
        // whether or not the combo box sorts.
        pChoice->AddString(_T("first"));
        pChoice->AddString(_T("second"));
        pChoice->AddString(_T("third"));
        // The base runs UpdateData(FALSE). With the entries in place, an m_choice of 1 selects
        // "second"; against an empty list the selection would fail.
        return CDialog::OnInitDialog();
    }
};

// A modal dialog whose test behaviour is chosen by the test: how it ends itself.
class CModalDialog : public CDialog
{
public:
    // EndInInit ends the dialog from inside OnInitDialog. The other values leave a message or a
    // timer behind, which takes effect once messages are being pumped.
    enum class Ending { PostedMessage, Timer, EndInInit, EscapeKey, OkButton };

    explicit CModalDialog(Ending ending, CWnd* pParent = NULL) : CDialog(IDD_MODAL, pParent), m_ending(ending) {}

    Ending m_ending;
    CString m_name;
    // Written by RecordOwner, which only the PostedMessage and Timer endings reach. After the
    // other endings FALSE means "not looked at", not "owner enabled".
    BOOL m_ownerDisabledWhileRunning = FALSE;
    BOOL m_initRan = FALSE;

    virtual void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_name); }

    virtual BOOL OnInitDialog() override
    {
        // The base comes first because its exchange writes m_name into the edit control. Run
        // later, it would overwrite the text that the OkButton case types.
        CDialog::OnInitDialog();
        m_initRan = TRUE;
        switch (m_ending) {
        case Ending::PostedMessage:
            // Posted rather than sent, so that OnTestEnd runs from the message loop after
            // initialisation has returned. The 42 travels in wParam and comes out as the result of
            // DoModal.
            PostMessage(WM_TEST_END, 42);
            break;
        case Ending::Timer:
            // With no callback given, the timer arrives as WM_TIMER and reaches OnTimer through
            // the message map. OnTimer checks for the same number, 7.
            SetTimer(7, 10, NULL);
            break;
        case Ending::EndInInit:
            // Initialisation still returns normally after this; DoModal must then hand back 17.
            EndDialog(17);
            break;
        case Ending::EscapeKey:
            // A key press queued for the edit control: the dialog manager turns Escape into Cancel.
            ::PostMessage(::GetDlgItem(m_hWnd, IDC_NAME), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
            break;
        case Ending::OkButton:
            // The text differs from the m_name set by the test, so finding "typed" in the member
            // later proves that OK read the control.
            SetDlgItemText(IDC_NAME, _T("typed"));
            PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(m_hWnd, IDOK));
            break;
        }
        // TRUE lets the dialog manager give the focus to the first control that can take it.
        return TRUE;
    }

    afx_msg LRESULT OnTestEnd(WPARAM wParam, LPARAM)
    {
        // The owner has to be examined before EndDialog, because ending the dialog enables it
        // again.
        RecordOwner();
        EndDialog((int)wParam);
        return 0;
    }

    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == 7) {
            // A window timer repeats until it is killed; stopping it first keeps a second tick
            // from ending the dialog again.
            KillTimer(7);
            RecordOwner();
            EndDialog(IDRETRY);
        }
    }

    void RecordOwner()
    {
        // This is the parent handed to the constructor. Without one the flag stays FALSE, as in
        // the tests that construct the dialog with an ending alone.
        CWnd* pOwner = m_pParentWnd;
        m_ownerDisabledWhileRunning = pOwner != NULL && !pOwner->IsWindowEnabled();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalDialog, CDialog)
    ON_MESSAGE(WM_TEST_END, &CModalDialog::OnTestEnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// A plain top-level window to own dialogs.
class COwnerWindow : public CWnd
{
public:
    // The window exists as soon as the object does. WS_VISIBLE is absent, so it stays hidden, yet
    // it can still be disabled and enabled as an owner.
    COwnerWindow()
    {
        CreateEx(0, AfxRegisterWndClass(0), _T("owner"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), NULL, 0);
    }
    // Destroying the window here takes the handle away while the C++ object behind it still
    // exists.
    ~COwnerWindow() { DestroyWindow(); }
};

// Asks the control itself, not the exchanged member, so a check made with it shows what really
// reached the window.
CString DlgText(CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

} // namespace

// Covers three exchanges on one window: members to controls at creation, controls to members on
// UpdateData(TRUE), and members to controls again on UpdateData(FALSE). Each round uses new
// values, so leftovers from the previous one cannot satisfy the checks.
TEST(CDialog, ModelessDataExchangeRunsBothWays)
{
    CFormDialog dlg;
    dlg.m_name = _T("start");
    dlg.m_count = 5;
    dlg.m_enabled = 1;
    dlg.m_radio = 2;
    dlg.m_choice = 1;
    ASSERT_TRUE(dlg.Create(IDD_FORM));
    ASSERT_NE(dlg.GetSafeHwnd(), (HWND)NULL);

    // Creation ran OnInitDialog, which put the members into the controls.
    EXPECT_STREQ((LPCTSTR)DlgText(dlg, IDC_NAME), _T("start"));
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_COUNT), 5u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_ENABLED), (UINT)BST_CHECKED);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_C), IDC_RADIO_C);
    EXPECT_EQ(((CComboBox*)dlg.GetDlgItem(IDC_CHOICE))->GetCurSel(), 1);
    // DDX_Control has tied the member to the existing list box instead of creating another, hence
    // the equal handles.
    EXPECT_EQ(dlg.m_items.GetSafeHwnd(), ::GetDlgItem(dlg, IDC_ITEMS));

    // The user changes the controls; UpdateData(TRUE) reads them.
    dlg.SetDlgItemText(IDC_NAME, _T("typed"));
    dlg.SetDlgItemInt(IDC_COUNT, 123);
    dlg.CheckDlgButton(IDC_ENABLED, BST_UNCHECKED);
    dlg.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_C, IDC_RADIO_A);
    ((CComboBox*)dlg.GetDlgItem(IDC_CHOICE))->SetCurSel(2);
    // UpdateData(TRUE) returns FALSE when a control's text cannot be converted, such as letters in
    // the number field. The member checks below mean something only after success.
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_STREQ((LPCTSTR)dlg.m_name, _T("typed"));
    EXPECT_EQ(dlg.m_count, 123);
    EXPECT_EQ(dlg.m_enabled, 0);
    EXPECT_EQ(dlg.m_radio, 0);
    EXPECT_EQ(dlg.m_choice, 2);

    // The program changes the members; UpdateData(FALSE) writes them.
    dlg.m_name = _T("written");
    dlg.m_count = -7;
    dlg.m_radio = 1;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_STREQ((LPCTSTR)DlgText(dlg, IDC_NAME), _T("written"));
    // The last argument asks for a signed reading. Without it the minus sign would make the
    // conversion fail and the result would be 0.
    EXPECT_EQ((int)dlg.GetDlgItemInt(IDC_COUNT, NULL, TRUE), -7);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_C), IDC_RADIO_B);

    // The handle is saved because destruction clears m_hWnd, and IsWindow needs the old value.
    HWND hWnd = dlg.m_hWnd;
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(dlg.GetSafeHwnd(), (HWND)NULL);
}

// Runs a fresh dialog for each ending over one shared owner. An owner left disabled by one case
// would be caught by the check at the end of that same pass.
TEST(CDialog, ModalLoopEndsAsTheDialogAsksAndTheOwnerComesBack)
{
    COwnerWindow owner;
    ASSERT_NE(owner.GetSafeHwnd(), (HWND)NULL);
    struct Case {
        CModalDialog::Ending ending;
        INT_PTR result;
        // True for the endings that go through RecordOwner; the other two close the dialog without
        // sampling the owner.
        bool ownerChecked;
    } cases[] = {
        { CModalDialog::Ending::PostedMessage, 42, true },
        { CModalDialog::Ending::Timer, IDRETRY, true },
        { CModalDialog::Ending::EndInInit, 17, false },
        { CModalDialog::Ending::EscapeKey, IDCANCEL, false },
    };
    for (const Case& c : cases) {
        CModalDialog dlg(c.ending, &owner);
        EXPECT_EQ(dlg.DoModal(), c.result) << (int)c.ending;
        EXPECT_TRUE(dlg.m_initRan);
        if (c.ownerChecked) {
            EXPECT_TRUE(dlg.m_ownerDisabledWhileRunning) << (int)c.ending;
        }
        EXPECT_TRUE(owner.IsWindowEnabled()) << (int)c.ending;
        EXPECT_EQ(dlg.GetSafeHwnd(), (HWND)NULL);
    }
}

// OnInitDialog shows "before", replaces it with "typed" and posts an OK click. The default OK
// handling calls UpdateData(TRUE) before ending, which carries the new text into m_name.
TEST(CDialog, OkReadsTheControlsBeforeEnding)
{
    CModalDialog dlg(CModalDialog::Ending::OkButton);
    dlg.m_name = _T("before");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ((LPCTSTR)dlg.m_name, _T("typed"));
}

namespace {

// An in-memory template: a captioned pop-up with one edit control (IDC_NAME) and an OK button.
std::vector<WORD> MemoryTemplate()
{
    // A dialog template is a run of 16-bit words: header, menu, class and title, then the items.
    // The fields are pushed in exactly that order.
    std::vector<WORD> t;
    // The low word goes first, as a DWORD lies in memory on Windows: 0x00010002 is pushed as 2,
    // then 1.
    auto dword = [&t](DWORD d) { t.push_back(LOWORD(d)); t.push_back(HIWORD(d)); };
    auto text = [&t](const wchar_t* s) { for (; *s; s++) t.push_back(*s); t.push_back(0); };
    // Each item must start on a DWORD boundary, which is an even word index. The header and title
    // take 11 + 7 = 18 words, so the first item needs no padding; it takes 13 words, and the
    // second is moved from 31 to 32.
    auto align = [&t]() { if (t.size() % 2) t.push_back(0); };
    // DS_SETFONT is left out, so no font size or name may follow the title.
    dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    dword(0);
    // Must equal the number of entries in the items array below, since the dialog manager reads
    // that many items.
    t.push_back(2);                                  // items
    t.push_back(0); t.push_back(0); t.push_back(100); t.push_back(50);
    t.push_back(0); t.push_back(0);                  // no menu, default class
    text(L"Memory");
    const struct { DWORD style; WORD id; WORD cls; } items[] = {
        { WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, IDC_NAME, 0x0081 },   // edit
        { WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, IDOK, 0x0080 },                  // button
    };
    // Vertical position in dialog units: the edit control sits at 5 and the button at 25. With a
    // height of 14 they do not overlap.
    short y = 5;
    for (const auto& item : items) {
        align();
        dword(item.style);
        dword(0);
        t.push_back(5); t.push_back((WORD)y); t.push_back(80); t.push_back(14);
        t.push_back(item.id);
        // 0xFFFF announces that the next word is a predefined class number rather than the start
        // of a class name.
        t.push_back(0xFFFF); t.push_back(item.cls);
        t.push_back(0);                              // no text
        t.push_back(0);                              // no creation data
        y += 20;
    }
    return t;
}

} // namespace

// The vector has to outlive DoModal, because InitModalIndirect is given only a pointer into it and
// the template is read when the dialog runs.
TEST(CDialog, TemplatesInMemoryRunModalAndModeless)
{
    std::vector<WORD> memory = MemoryTemplate();
    CModalDialog modal(CModalDialog::Ending::PostedMessage);
    // The constructor stored the resource template IDD_MODAL. It is cleared so that DoModal uses
    // the template in memory instead.
    modal.m_lpszTemplateName = NULL;
    ASSERT_TRUE(modal.InitModalIndirect((LPCDLGTEMPLATE)memory.data()));
    EXPECT_EQ(modal.DoModal(), 42);
    EXPECT_TRUE(modal.m_initRan);

    // Initialisation types into the edit; the OK it posts is never pumped before the window goes.
    CModalDialog modeless(CModalDialog::Ending::OkButton);
    ASSERT_TRUE(modeless.CreateIndirect((LPCDLGTEMPLATE)memory.data()));
    CString text;
    modeless.GetWindowText(text);
    // The title exists in the memory template, so it shows which template the window was built
    // from.
    EXPECT_STREQ((LPCTSTR)text, _T("Memory"));
    EXPECT_STREQ((LPCTSTR)DlgText(modeless, IDC_NAME), _T("typed"));
    modeless.DestroyWindow();
}

// Both ways of opening are tried on the same object, so a failed DoModal must leave it fit for a
// later Create. The results differ: -1 from DoModal, FALSE from Create.
TEST(CDialog, MissingTemplateFailsWithoutAWindow)
{
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create(4242));
    EXPECT_EQ(dlg.GetSafeHwnd(), (HWND)NULL);
}

TEST(CDialog, FocusDefaultButtonAndDialogUnits)
{
    CFormDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_FORM));
    dlg.ShowWindow(SW_SHOW);
    dlg.SetForegroundWindow();

    // The next two moves follow the tab order of the template, where IDC_ENABLED comes directly
    // after IDC_COUNT.
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_COUNT));
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, IDC_COUNT));
    dlg.NextDlgCtrl();
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, IDC_ENABLED));
    dlg.PrevDlgCtrl();
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, IDC_COUNT));

    // GetDefID packs two values: the button identifier in the low word and DC_HASDEFID in the high
    // word when a default button exists.
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDOK);
    dlg.SetDefID(IDCANCEL);
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDCANCEL);
    EXPECT_EQ(HIWORD(dlg.GetDefID()), DC_HASDEFID);

    // Dialog units scale with the dialog's font: twice the units, twice the pixels.
    CRect one(0, 0, 4, 8), two(0, 0, 8, 16);
    // Four horizontal and eight vertical units make up one base unit of the font. Both rectangles
    // are whole multiples of it, so rounding cannot disturb the exact doubling checked below.
    dlg.MapDialogRect(&one);
    dlg.MapDialogRect(&two);
    EXPECT_GT(one.right, 0);
    EXPECT_GT(one.bottom, 0);
    EXPECT_EQ(two.right, 2 * one.right);
    EXPECT_EQ(two.bottom, 2 * one.bottom);
    dlg.DestroyWindow();
}

TEST(CDialog, EscapeInAMultiLineEditCancelsThroughPreTranslate)
{
    CFormDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_FORM));
    // The key press is built by hand and passed straight to PreTranslateMessage, so neither the
    // focus nor a message loop plays a part.
    MSG msg = {};
    msg.hwnd = ::GetDlgItem(dlg, IDC_NOTES);
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_ESCAPE;
    // The dialog ends itself on Cancel; here that hides it (a modeless dialog is only ended, not destroyed).
    dlg.ShowWindow(SW_SHOW);
    // TRUE means the message was used up and must not be dispatched. No messages are pumped before
    // the next check, so the dialog must already be hidden on return.
    EXPECT_TRUE(dlg.PreTranslateMessage(&msg));
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

/////////////////////////////////////////////////////////////////////////////
// Property pages

namespace {

// Counts the sheet's notifications and passes each on to the base, so the page behaves normally
// while it is observed. It serves both inside a sheet and, with m_endFromInit, as a dialog of its
// own.
class CFirstPage : public CPropertyPage
{
public:
    CFirstPage() : CPropertyPage(IDD_PAGE_ONE) {}

    CString m_text;
    int m_check = 0;
    int m_setActiveCount = 0;
    int m_killActiveCount = 0;
    int m_applyCount = 0;
    // Starts at -1 so that an initialisation that never ran can be told from an empty combo box,
    // which gives 0.
    int m_choiceCount = -1;
    // Starts TRUE, so the FALSE expected of a page on its own can come only from OnInitDialog
    // having looked at a pop-up window.
    BOOL m_wasChildStyle = TRUE;
    BOOL m_endFromInit = FALSE;

    virtual void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_PAGE_EDIT, m_text);
        DDX_Check(pDX, IDC_PAGE_CHECK, m_check);
    }
    virtual BOOL OnInitDialog() override
    {
        // The exchange in the base has to come before the edits below, which would otherwise be
        // replaced by the initial members.
        CPropertyPage::OnInitDialog();
        m_wasChildStyle = (GetStyle() & WS_CHILD) != 0;
        m_choiceCount = (int)SendDlgItemMessage(IDC_PAGE_CHOICE, CB_GETCOUNT);
        if (m_endFromInit) {
            SetDlgItemText(IDC_PAGE_EDIT, _T("from the page"));
            CheckDlgButton(IDC_PAGE_CHECK, BST_CHECKED);
            PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)::GetDlgItem(m_hWnd, IDOK));
        }
        return TRUE;
    }
    virtual BOOL OnSetActive() override
    {
        m_setActiveCount++;
        return CPropertyPage::OnSetActive();
    }
    virtual BOOL OnKillActive() override
    {
        // The base reads the controls into the members at this point, so page data is collected
        // when the page is left, before any OnApply.
        m_killActiveCount++;
        return CPropertyPage::OnKillActive();
    }
    virtual BOOL OnApply() override
    {
        m_applyCount++;
        return CPropertyPage::OnApply();
    }
};

class CSecondPage : public CPropertyPage
{
public:
    // The second argument names a string resource used as the tab caption in place of the
    // template's own title.
    CSecondPage() : CPropertyPage(IDD_PAGE_TWO, IDS_PAGE_TWO) {}
    int m_setActiveCount = 0;
    // Must be FALSE in a test that goes on after activating this page; otherwise the posted OK
    // would close the sheet.
    BOOL m_pressOk = TRUE;
    virtual BOOL OnSetActive() override
    {
        m_setActiveCount++;
        // The sheet moved to this page: finish with OK as a user would.
        if (m_pressOk)
            GetParent()->PostMessage(PSM_PRESSBUTTON, PSBTN_OK);
        // The posted button press waits in the queue, so this activation is complete before the
        // sheet starts handling OK.
        return CPropertyPage::OnSetActive();
    }
};

// Starts a chain that ends the modal sheet unaided: initialisation posts WM_TEST_END, its handler
// activates the second page, and that page posts OK.
class CTestSheet : public CPropertySheet
{
public:
    CTestSheet() : CPropertySheet(_T("Sheet")) {}
    BOOL m_initRan = FALSE;
    virtual BOOL OnInitDialog() override
    {
        BOOL result = CPropertySheet::OnInitDialog();
        m_initRan = TRUE;
        // Posting puts the page change off until the sheet has finished initialising.
        PostMessage(WM_TEST_END);
        return result;
    }
    afx_msg LRESULT OnTestEnd(WPARAM, LPARAM)
    {
        SetActivePage(1);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestSheet, CPropertySheet)
    ON_MESSAGE(WM_TEST_END, &CTestSheet::OnTestEnd)
END_MESSAGE_MAP()

} // namespace

// The same page class that normally lives in a sheet is run through DoModal. It fills its controls
// and posts OK itself, and the expected values show that they were read back.
TEST(CPropertyPage, RunsOnItsOwnAsAModalPopUp)
{
    CFirstPage page;
    page.m_endFromInit = TRUE;
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_FALSE(page.m_wasChildStyle);
    EXPECT_EQ(page.m_choiceCount, 2);   // the template's initialisation data ran
    EXPECT_STREQ((LPCTSTR)page.m_text, _T("from the page"));
    EXPECT_EQ(page.m_check, 1);
}

TEST(CPropertySheet, ModalSheetActivatesPagesAndAppliesOnOk)
{
    CTestSheet sheet;
    CFirstPage first;
    CSecondPage second;
    first.m_text = _T("given");
    // The order of adding fixes the indexes: 0 for the first page, and 1 for the second, which
    // OnTestEnd activates.
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetPage(1), &second);
    EXPECT_EQ(sheet.GetPageIndex(&second), 1);

    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(sheet.m_initRan);
    EXPECT_EQ(first.m_choiceCount, 2);
    EXPECT_EQ(first.m_setActiveCount, 1);
    // At least one, from the move to the second page; the test leaves room for further
    // notifications when OK is handled.
    EXPECT_GE(first.m_killActiveCount, 1);
    EXPECT_EQ(second.m_setActiveCount, 1);
    // The first page is no longer active when OK arrives, yet it was visited and so must be
    // applied, once.
    EXPECT_EQ(first.m_applyCount, 1);
    EXPECT_STREQ((LPCTSTR)first.m_text, _T("given"));
    EXPECT_STREQ((LPCTSTR)second.m_strCaption, _T("Second"));
    EXPECT_EQ(sheet.GetSafeHwnd(), (HWND)NULL);
    EXPECT_EQ(first.GetSafeHwnd(), (HWND)NULL);
}

// Follows one modeless sheet from page selection before creation, through layout, navigation,
// removal and adding again, to its end. No messages are pumped here, so each effect must be in
// place when its call returns.
TEST(CPropertySheet, ModelessSheetNavigatesAddsAndRemovesPages)
{
    CPropertySheet sheet(_T("Modeless"));
    CFirstPage first;
    CSecondPage second;
    second.m_pressOk = FALSE;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    EXPECT_TRUE(sheet.SetActivePage(1));      // before creation: the start page
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(sheet.SetActivePage(0));
    ASSERT_TRUE(sheet.Create(NULL, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    EXPECT_TRUE(sheet.IsModeless());
    EXPECT_FALSE(sheet.GetStyle() & WS_VISIBLE);   // the style asked for replaces the default one
    EXPECT_EQ(sheet.GetActivePage(), &first);
    ASSERT_NE(sheet.GetTabControl(), nullptr);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);

    // Without OK, Cancel, Apply and Help: hidden, and the sheet ends above where they were.
    CRect rectWindow;
    sheet.GetWindowRect(&rectWindow);
    for (int nID : { IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP }) {
        CWnd* pButton = sheet.GetDlgItem(nID);
        // A button may be absent altogether; those that do exist must be hidden and lie below the
        // sheet's bottom edge.
        if (pButton == NULL)
            continue;
        EXPECT_FALSE(pButton->GetStyle() & WS_VISIBLE) << nID;
        CRect rectButton;
        pButton->GetWindowRect(&rectButton);
        EXPECT_GE(rectButton.top, rectWindow.bottom) << nID;
    }
    CRect rectTab;
    sheet.GetTabControl()->GetWindowRect(&rectTab);
    EXPECT_LE(rectTab.bottom, rectWindow.bottom);

    EXPECT_TRUE(sheet.SetActivePage(&second));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    // Exactly 1 shows that choosing this page before creation did not activate it, as the start
    // page had been set back to 0.
    EXPECT_EQ(second.m_setActiveCount, 1);
    EXPECT_NE(second.GetSafeHwnd(), (HWND)NULL);

    // The second page is made inactive first, so that the removal does not take away the page
    // being shown.
    sheet.SetActivePage(0);
    sheet.RemovePage(&second);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
    // Removal did not end the life of the page object, a local of this test, so the same one can
    // be added again.
    sheet.AddPage(&second);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    sheet.SetTitle(_T("Renamed"));
    CString title;
    sheet.GetWindowText(title);
    EXPECT_STREQ((LPCTSTR)title, _T("Renamed"));

    // For a modeless sheet this also destroys the window, as the cleared handles of sheet and page
    // confirm.
    sheet.EndDialog(IDCANCEL);
    EXPECT_EQ(sheet.GetSafeHwnd(), (HWND)NULL);
    EXPECT_EQ(first.GetSafeHwnd(), (HWND)NULL);
}

namespace {

// A wizard page that goes on by itself: Next on the first page, Finish on the last.
class CWizardPage : public CPropertyPage
{
public:
    CWizardPage(UINT nIDTemplate, bool last) : CPropertyPage(nIDTemplate), m_last(last) {}
    bool m_last;
    int m_nextCount = 0;
    int m_finishCount = 0;
    virtual BOOL OnSetActive() override
    {
        // The cast is valid because the parent of an active page is the sheet that holds it; this
        // page is not meant to run on its own.
        CPropertySheet* pSheet = static_cast<CPropertySheet*>(GetParent());
        // The button has to be enabled before it is pressed on the next line.
        pSheet->SetWizardButtons(m_last ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_NEXT);
        pSheet->PressButton(m_last ? PSBTN_FINISH : PSBTN_NEXT);
        return CPropertyPage::OnSetActive();
    }
    virtual LRESULT OnWizardNext() override
    {
        m_nextCount++;
        return CPropertyPage::OnWizardNext();
    }
    virtual BOOL OnWizardFinish() override
    {
        m_finishCount++;
        return CPropertyPage::OnWizardFinish();
    }
};

} // namespace

// Activating the first page presses Next, which activates the last page, which presses Finish.
// Counts of 1 show that no step was skipped or repeated.
TEST(CPropertySheet, WizardRunsThroughItsPagesToFinish)
{
    CPropertySheet sheet(_T("Wizard"));
    CWizardPage first(IDD_PAGE_ONE, false);
    CWizardPage last(IDD_PAGE_TWO, true);
    sheet.AddPage(&first);
    sheet.AddPage(&last);
    // The mode is read when the sheet is built, so it has to be set before DoModal.
    sheet.SetWizardMode();
    EXPECT_TRUE(sheet.IsWizard());
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(first.m_nextCount, 1);
    EXPECT_EQ(last.m_finishCount, 1);
}
