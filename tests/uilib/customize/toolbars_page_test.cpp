// The customize sheet's Toolbars page over real toolbars of a test frame: which bars it lists and how, checks
// that show and hide bars (and are put back for bars that cannot close), Reset and Reset All after a question,
// and New, Rename and Delete through the frame's registered messages and the toolbar name dialog.
#include "UIXCommandManager.h"
#include "UIXExCheckList.h"
#include "UIXFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMessageBeep.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXToolbarCustomize.h"
#include "UIXToolbarsPage.h"
#include "customize_test_res.h"
#include "uilib_res.h"

#include "canvas_testing.h"
#include "customize_testing.h"
#include "dialog_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace toolbars_page_test {

namespace {

// SetUp gives the frame this range for user toolbars. The frame below creates its bars with ids
// from it, and the page offers Rename and Delete for such a bar.
const UINT kFirstUserBar = 0xE900;
const UINT kLastUserBar = 0xE90F;

// Keeps the type of every beep, since the tests tell the plain beep from the asterisk sound.
std::vector<UINT> g_beeps;
BOOL WINAPI RecordBeep(UINT uType)
{
    g_beeps.push_back(uType);
    return TRUE;
}

// A bar that counts its resets; bRestorable says whether it came from a toolbar resource.
class CCountingBar : public CUIXToolBar
{
public:
    explicit CCountingBar(BOOL bRestorable = TRUE) : restorable(bRestorable) {}
    BOOL CanBeRestored() const override { return restorable; }
    // Only counts the call. The base class is not asked, so no toolbar resource is needed for a
    // bar to be reset.
    BOOL RestoreOriginalState() override
    {
        restores++;
        return TRUE;
    }
    BOOL restorable;
    int restores = 0;
};

// A frame that makes and deletes user toolbars when the page asks, and records the asking.
class CToolbarsFrame : public CUIXFrameWnd
{
public:
    // The frames are fixture members, so the default deletion at this point is left out.
    void PostNcDestroy() override {}
    // Plays the application's part. A create message carries the name and is answered with the new
    // bar or 0; a delete message carries the bar and is answered with 1 or 0. Registered message
    // numbers are known only at run time, so they are compared with if and not in a switch.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == UIXTOOLBAR_CREATE) {
            // Recorded before the refusal, so a refused name takes a place in the array as well.
            created.Add((LPCTSTR)lParam);
            if (!acceptNew)
                return 0;
            // Until it is stored in userBars the bar belongs to this pointer, so a failed Create
            // frees it on return. Entries stay in userBars, so its size gives each new bar the
            // next id: 0xE900, then 0xE901.
            auto pBar = std::make_unique<CCountingBar>(FALSE);
            if (!pBar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, kFirstUserBar + (UINT)userBars.size()))
                return 0;
            pBar->SetWindowText((LPCTSTR)lParam);
            userBars.push_back(std::move(pBar));
            // The page receives a plain pointer, while the frame goes on owning the bar.
            return (LRESULT)userBars.back().get();
        }
        if (message == UIXTOOLBAR_DELETE) {
            // Refused deletions are recorded too, so the count of entries is the number of times
            // the page asked.
            deleted.push_back((CUIXToolBar*)lParam);
            if (!acceptDelete)
                return 0;
            ((CWnd*)lParam)->DestroyWindow();
            // Only the window is gone. The object stays in userBars, so pointers to it remain
            // valid until the fixture ends.
            return 1;
        }
        return CUIXFrameWnd::WindowProc(message, wParam, lParam);
    }
    BOOL acceptNew = TRUE;
    BOOL acceptDelete = TRUE;
    CStringArray created;
    std::vector<CUIXToolBar*> deleted;
    std::vector<std::unique_ptr<CCountingBar>> userBars;
};

// Sets up one frame with four different bars and a second frame with a fifth, opens the sheet on
// the first frame and drives the page by messages as a user would.
class ToolbarsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pfnBeep = UIXSetMessageBeepProc(RecordBeep);
        g_beeps.clear();
        ASSERT_TRUE(frame.Create(NULL, _T("Toolbars frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 400)));
        // The range is set before a sheet is opened, so the page finds it when it decides about
        // user toolbars.
        frame.GetFrameImpl().firstUserToolbarId = kFirstUserBar;
        frame.GetFrameImpl().lastUserToolbarId = kLastUserBar;
        ASSERT_TRUE(other.Create(NULL, _T("Other frame"), WS_OVERLAPPEDWINDOW, CRect(60, 60, 300, 300)));
        // The rows cover an ordinary bar, one without a name, a hidden one, the menu bar that
        // cannot close, and a bar of another frame. The last has the same id as the first, so only
        // its frame tells them apart.
        const struct
        {
            CUIXToolBar* bar;
            UINT id;
            LPCTSTR name;
            BOOL visible;
            CFrameWnd* frame;
        } bars[] = {
            {&standard, AFX_IDW_TOOLBAR, _T("Standard"), TRUE, &frame},
            {&untitled, AFX_IDW_TOOLBAR + 10, _T(""), TRUE, &frame},
            {&hidden, AFX_IDW_TOOLBAR + 11, _T("Alpha"), FALSE, &frame},
            {&menuBar, AFX_IDW_MENUBAR, _T("Menu Bar"), TRUE, &frame},
            {&foreign, AFX_IDW_TOOLBAR, _T("Other"), TRUE, &other},
        };
        for (const auto& b : bars) {
            ASSERT_TRUE(b.bar->Create(b.frame, WS_CHILD | (b.visible ? WS_VISIBLE : 0) | CBRS_TOP, b.id));
            // The window text is the name the page lists, and an empty one is listed as
            // "<Untitled>".
            b.bar->SetWindowText(b.name);
        }
        frame.ShowWindow(SW_SHOWNORMAL);
        Pump();
    }
    void TearDown() override
    {
        // The sheet goes first, because its list holds pointers to the bars destroyed below.
        CloseCustomizeSheet();
        // The application object is shared by all tests, so the canned answer and the recorded
        // prompts must not carry over.
        theApp.answer = 0;
        theApp.prompts.RemoveAll();
        for (CUIXToolBar* pBar : {(CUIXToolBar*)&standard, (CUIXToolBar*)&untitled, (CUIXToolBar*)&hidden,
                                  (CUIXToolBar*)&menuBar, (CUIXToolBar*)&foreign})
            if (pBar->GetSafeHwnd() != NULL)
                pBar->DestroyWindow();
        // A test may have deleted a user bar through the page already, which leaves an object
        // without a window.
        for (auto& pBar : frame.userBars)
            if (pBar->GetSafeHwnd() != NULL)
                pBar->DestroyWindow();
        frame.DestroyWindow();
        other.DestroyWindow();
        UIXSetMessageBeepProc(pfnBeep);
    }
    void Open(BOOL bUserToolbars = FALSE, UINT uiFlags = 0)
    {
        sheet = new CUIXToolbarCustomize(&frame, FALSE, uiFlags);
        // Set while the page has no window yet, so the page finds it when it sets up its buttons.
        sheet->toolbarsPage->userToolbars = bUserToolbars;
        ASSERT_TRUE(sheet->CreateModeless());
        Pump();
        ASSERT_TRUE(sheet->SetActivePage(sheet->toolbarsPage));
        Pump();
        page = sheet->toolbarsPage;
        ASSERT_NE((HWND)NULL, page->GetSafeHwnd());
    }
    CUIXExCheckList& List() { return page->toolbarList; }
    // Starting at -1 searches from the top. A missing name gives -1, which the tests use to show
    // that an item is gone.
    int IndexOf(LPCTSTR lpszName) { return List().FindStringExact(-1, lpszName); }
    void Select(LPCTSTR lpszName)
    {
        List().SetCurSel(IndexOf(lpszName));
        // SetCurSel does not notify the parent, so without this message the page would keep its
        // former selected toolbar.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_TOOLBARS_LIST, LBN_SELCHANGE), (LPARAM)List().m_hWnd);
    }
    // A click on the item's check box, as the mouse gives it.
    void ClickBox(LPCTSTR lpszName)
    {
        CRect rect;
        List().GetItemRect(IndexOf(lpszName), rect);
        // Seven pixels from the left edge at mid-height lies on the check box and not on the text.
        const LPARAM lPoint = MAKELPARAM(rect.left + 7, rect.CenterPoint().y);
        List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
        List().SendMessage(WM_LBUTTONUP, 0, lPoint);
        Pump();
    }
    // Visible and enabled are separate states here: the page can leave a hidden control enabled.
    BOOL Usable(int id) { return page->GetDlgItem(id)->IsWindowVisible() && page->GetDlgItem(id)->IsWindowEnabled(); }
    void Click(int id)
    {
        ClickDialogButton(page->m_hWnd, id);
        Pump();
    }
    // Types the name into the name dialog that the next command opens, records whether OK was offered before and
    // after, and presses OK.
    void AnswerName(LPCTSTR lpszName)
    {
        // This has to be called before the click that opens the dialog, since a modal dialog keeps
        // that click from returning. The name is captured as a pointer and must stay valid until
        // then; the tests pass literals.
        AnswerDialog(IDC_UIX_TOOLBAR_NAME, [this, lpszName](HWND hDlg) {
            HWND hOk = ::GetDlgItem(hDlg, IDOK);
            // Read while the name is still empty, and again once the text is set, so each dialog
            // adds two entries.
            okOffered.push_back(::IsWindowEnabled(hOk) != FALSE);
            ::SetDlgItemText(hDlg, IDC_UIX_TOOLBAR_NAME, lpszName);
            okOffered.push_back(::IsWindowEnabled(hOk) != FALSE);
            // The labels can be measured only while the dialog exists, so the result is kept for
            // the test to check afterwards.
            nameDialogCutOff = CutOffLabels(hDlg);
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)hOk);
        });
    }

    UIX_MESSAGEBEEP_PROC pfnBeep = NULL;
    CToolbarsFrame frame;
    CToolbarsFrame other;
    CCountingBar standard;
    // Made as a bar that cannot be restored, so Reset must be disabled for it and Reset All must
    // pass it over.
    CCountingBar untitled{FALSE};
    CCountingBar hidden;
    CUIXMenuBar menuBar;
    CCountingBar foreign;
    CUIXToolbarCustomize* sheet = nullptr;
    CUIXToolbarsPage* page = nullptr;
    std::vector<bool> okOffered;
    std::vector<std::wstring> nameDialogCutOff;
};

} // namespace

TEST_F(ToolbarsPageTest, ListsTheFramesBarsSortedWithTheirVisibilityAndWhetherTheyMayClose)
{
    Open();
    EXPECT_EQ(std::vector<std::wstring>{}, CutOffLabels(page->m_hWnd));
    SaveWindowShot(*sheet, _T("customize_toolbars_page"));
    // The list box sorts the names; where the bracket of "<Untitled>" goes is the system's collation.
    CString strNames;
    // The names are joined into one text only to make a failed check readable.
    for (int i = 0; i < List().GetCount(); i++) {
        CString strName;
        List().GetText(i, strName);
        strNames += strName + _T("|");
    }
    // Five bars exist, but the one on the other frame must be left out. The assertion stops the
    // test before rows are looked up in a wrong list.
    ASSERT_EQ(4, List().GetCount()) << "not the other frame's bar: " << strNames.GetString();
    EXPECT_LT(IndexOf(_T("Alpha")), IndexOf(_T("Menu Bar")));
    EXPECT_LT(IndexOf(_T("Menu Bar")), IndexOf(_T("Standard")));
    // The check follows the bar's visibility, and the box is enabled only for a bar that may
    // close: the menu bar is checked but locked.
    const struct
    {
        LPCTSTR name;
        CUIXToolBar* bar;
        int check;
        BOOL checkEnabled;
    } items[] = {{_T("<Untitled>"), &untitled, 1, TRUE},
                 {_T("Alpha"), &hidden, 0, TRUE},
                 {_T("Menu Bar"), &menuBar, 1, FALSE},
                 {_T("Standard"), &standard, 1, TRUE}};
    for (const auto& item : items) {
        const int iItem = IndexOf(item.name);
        ASSERT_GE(iItem, 0) << CString(item.name).GetString() << " in " << strNames.GetString();
        // The tests and the page get from a row to its bar through this pointer, so it must stay
        // right when the list box sorts the names.
        EXPECT_EQ(item.bar, (CUIXToolBar*)List().GetItemDataPtr(iItem));
        EXPECT_EQ(item.check, List().GetCheck(iItem)) << CString(item.name).GetString();
        EXPECT_EQ(item.checkEnabled, List().IsCheckEnabled(iItem)) << CString(item.name).GetString();
    }
    // The page starts with the first row selected, and its own selected toolbar has to agree with
    // the list.
    EXPECT_EQ(0, List().GetCurSel());
    EXPECT_EQ((CUIXToolBar*)List().GetItemDataPtr(0), page->selectedToolbar);
    Select(_T("<Untitled>"));
    EXPECT_FALSE(page->GetDlgItem(IDC_UIX_TOOLBARS_RESET)->IsWindowEnabled()) << "not from a resource";
    // The sheet was opened without user toolbars and with no flags, so these four controls stay
    // hidden.
    for (int id : {IDC_UIX_TOOLBARS_NEW, IDC_UIX_TOOLBARS_RENAME, IDC_UIX_TOOLBARS_DELETE, IDC_UIX_TOOLBARS_TEXT_LABELS})
        EXPECT_FALSE(page->GetDlgItem(id)->IsWindowVisible()) << id;
    Select(_T("Standard"));
    EXPECT_TRUE(Usable(IDC_UIX_TOOLBARS_RESET));
    EXPECT_TRUE(page->GetDlgItem(IDC_UIX_TOOLBARS_TEXT_LABELS)->IsWindowEnabled()) << "enabled though hidden";
}

TEST_F(ToolbarsPageTest, ABoxShowsOrHidesItsBarAndTheSheetFollowsBarsShownElsewhere)
{
    Open();
    ClickBox(_T("Standard"));
    // The page acts on the selected item, so the click must move the selection before the check
    // changes.
    EXPECT_EQ(IndexOf(_T("Standard")), List().GetCurSel()) << "the click selects its item first";
    EXPECT_FALSE(standard.IsWindowVisible());
    // "Alpha" starts hidden, so this click tests the other direction.
    ClickBox(_T("Alpha"));
    EXPECT_TRUE(hidden.IsWindowVisible());

    // Shown again by other means while the sheet is open: the check follows.
    standard.ShowWindow(SW_SHOW);
    // Gives the sheet the chance to handle the messages that follow the bar being shown.
    Pump();
    EXPECT_EQ(1, List().GetCheck(IndexOf(_T("Standard"))));

    // A bar that cannot close keeps its check and the user hears why.
    ClickBox(_T("Menu Bar"));
    // By mouse, the disabled box alone is enough to keep the check.
    EXPECT_EQ(1, List().GetCheck(IndexOf(_T("Menu Bar"))));
    EXPECT_TRUE(menuBar.IsWindowVisible());
    const int iMenu = IndexOf(_T("Menu Bar"));
    Select(_T("Menu Bar"));
    // SetCheck gets past the disabled box. The notification sent next then makes the page itself
    // find a bar that cannot close and restore the check.
    List().SetCheck(iMenu, 0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_TOOLBARS_LIST, CLBN_CHKCHANGE), (LPARAM)List().m_hWnd);
    EXPECT_EQ(1, List().GetCheck(iMenu)) << "put back";
    EXPECT_FALSE(g_beeps.empty());
    // Emptied so that the next comparison sees only the beep of the double click.
    g_beeps.clear();
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_TOOLBARS_LIST, LBN_DBLCLK), (LPARAM)List().m_hWnd);
    // The type -1 is the plain beep, and the list must hold exactly that one entry.
    EXPECT_EQ(std::vector<UINT>{(UINT)-1}, g_beeps) << "a double click cannot uncheck it either";
    EXPECT_EQ(1, List().GetCheck(iMenu));
}

TEST_F(ToolbarsPageTest, ResetAndResetAllAskFirstAndResetAllStartsTheImagesAfresh)
{
    Open();
    Select(_T("Standard"));
    // The cases run in order and the counts add up. After the second, "Standard" has 1 reset;
    // Reset All brings it to 2 and the hidden "Alpha" to 1.
    const struct
    {
        int button;
        int answer;
        int standardRestores;
        int hiddenRestores;
        LPCTSTR prompt;
    } cases[] = {
        {IDC_UIX_TOOLBARS_RESET, IDNO, 0, 0,
         _T("All your changes will be lost! Do you really want to reset the toolbar 'Standard'?")},
        {IDC_UIX_TOOLBARS_RESET, IDYES, 1, 0, NULL},
        {IDC_UIX_TOOLBARS_RESET_ALL, IDNO, 1, 0,
         _T("All your changes will be lost! Do you really want to reset all toolbars and menus?")},
        {IDC_UIX_TOOLBARS_RESET_ALL, IDYES, 2, 1, NULL},
    };
    CUIXCommandManager* pCommands = CUIXCommandManager::GetInstance();
    // Gives the shared default table a known image, so the check after Reset All can tell that the
    // standard images were filled from it again.
    CUIXToolBar::DefaultImages.SetAt(ID_CT_OPEN, 4);
    for (const auto& c : cases) {
        // Set again before every case, so the last one, an accepted Reset All, has a user image to
        // remove.
        pCommands->SetCmdImage(ID_CT_ZOOM, 7, TRUE);
        theApp.answer = c.answer;
        theApp.prompts.RemoveAll();
        Click(c.button);
        // One click asks exactly one question, whatever the answer is.
        ASSERT_EQ(1, theApp.prompts.GetSize());
        if (c.prompt != NULL) {
            EXPECT_EQ(CString(c.prompt), theApp.prompts[0]);
        }
        // Unlike the prompts, the types are not cleared for each case, so the newest entry is the
        // one to read.
        EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION), theApp.types[theApp.types.GetSize() - 1]);
        EXPECT_EQ(c.standardRestores, standard.restores);
        EXPECT_EQ(c.hiddenRestores, hidden.restores);
        EXPECT_EQ(0, untitled.restores) << "cannot be restored";
    }
    // -1 means that the command has no image of that kind.
    EXPECT_EQ(-1, pCommands->GetCmdImage(ID_CT_ZOOM, TRUE)) << "user images go";
    EXPECT_EQ(4, pCommands->GetCmdImage(ID_CT_OPEN, FALSE)) << "default images come back";
    // Both tables outlive the test, so the entry for this command is taken out again.
    CUIXToolBar::DefaultImages.RemoveKey(ID_CT_OPEN);
    pCommands->StandardImages.RemoveKey(ID_CT_OPEN);
}

TEST_F(ToolbarsPageTest, NewRenameAndDeleteGoThroughTheFrameWithANameFromTheDialog)
{
    Open(TRUE);
    EXPECT_TRUE(Usable(IDC_UIX_TOOLBARS_NEW));
    // The first row is selected when the page opens, and its bar has an id outside the user range.
    EXPECT_FALSE(page->GetDlgItem(IDC_UIX_TOOLBARS_RENAME)->IsWindowEnabled()) << "not a user toolbar";

    // A refused new bar changes nothing.
    frame.acceptNew = FALSE;
    AnswerName(_T("Mine"));
    Click(IDC_UIX_TOOLBARS_NEW);
    // The frame answered 0, so the page must not add a row for a bar that was not made.
    EXPECT_EQ(4, List().GetCount());
    // The first value was read with the name empty, the second after "Mine" was typed.
    EXPECT_EQ((std::vector<bool>{false, true}), okOffered) << "OK only with a name";
    EXPECT_EQ(std::vector<std::wstring>{}, nameDialogCutOff);

    frame.acceptNew = TRUE;
    AnswerName(_T("Beta"));
    Click(IDC_UIX_TOOLBARS_NEW);
    ASSERT_EQ(5, List().GetCount());
    // Entry 0 is the refused "Mine", because the frame records a name before it decides.
    EXPECT_EQ(CString(_T("Beta")), frame.created[1]);
    const int iBeta = IndexOf(_T("Beta"));
    EXPECT_EQ(iBeta, List().GetCurSel());
    EXPECT_EQ(1, List().GetCheck(iBeta));
    // The page must select the very bar the frame returned, since Rename and Delete below act on
    // the selected toolbar.
    ASSERT_EQ((CUIXToolBar*)frame.userBars[0].get(), page->selectedToolbar);
    EXPECT_TRUE(Usable(IDC_UIX_TOOLBARS_RENAME));
    EXPECT_TRUE(Usable(IDC_UIX_TOOLBARS_DELETE));

    // Renamed, the bar moves to the sorted place of its new name.
    AnswerName(_T("Zeta"));
    Click(IDC_UIX_TOOLBARS_RENAME);
    CString strText;
    frame.userBars[0]->GetWindowText(strText);
    EXPECT_EQ(CString(_T("Zeta")), strText);
    // The old row has to go; a row added beside it would leave the bar listed twice.
    EXPECT_EQ(-1, IndexOf(_T("Beta")));
    // "Zeta" sorts after "Standard", so it is the last of five rows, index 4, and the selection
    // moves there with it.
    EXPECT_EQ(4, IndexOf(_T("Zeta")));
    EXPECT_EQ(4, List().GetCurSel());

    // A refused deletion beeps; an accepted one removes the item and selects the first.
    theApp.answer = IDYES;
    frame.acceptDelete = FALSE;
    Click(IDC_UIX_TOOLBARS_DELETE);
    EXPECT_EQ(CString(_T("Do you really want to delete the toolbar 'Zeta'?")), theApp.prompts[0]);
    // This is the only beep of the test up to here, so the refused creation made none.
    EXPECT_EQ(std::vector<UINT>{MB_ICONASTERISK}, g_beeps);
    EXPECT_EQ(5, List().GetCount());
    frame.acceptDelete = TRUE;
    // The refusal left "Zeta" listed and selected, so the same button can be pressed again without
    // choosing the row anew.
    Click(IDC_UIX_TOOLBARS_DELETE);
    EXPECT_EQ(4, List().GetCount());
    EXPECT_EQ(-1, IndexOf(_T("Zeta")));
    EXPECT_EQ(0, List().GetCurSel());
    // Both requests reached the frame: the refused one and the accepted one.
    EXPECT_EQ(2u, frame.deleted.size());
}

} // namespace toolbars_page_test
