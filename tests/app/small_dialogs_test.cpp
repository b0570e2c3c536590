// The small windows: the completion dialog with the error log, the options dialog, the script edit's Ctrl+C and
// white, the link label and the static link, and the history combo.
#include "AboutDlg.h"
#include "DialogOptions.h"
#include "DlgErrorLog.h"
#include "EditCustomized.h"
#include "FileManager.h"
#include "HistoryCombo.h"
#include "LogManager.h"
#include "MYUIXURLLinkButton.h"
#include "StaticLink.h"
#include "UIXGlobalData.h"
#include "afx_testing.h"
#include "app_testing.h"
#include "testing_support.h"
#include "canvas_testing.h"
#include "resource.h"
#include "uilib_res.h"
#include "test_entries.h"

#include <gtest/gtest.h>

// Runs small MFC dialogs and controls as live windows and checks what they show and what they
// leave behind. Dialog tests pass RunModal a callback that works on the open box and then closes
// it; the outcome is checked on the dialog object once the modal call has returned. Control tests
// create the control in a frame window, send it keys or mouse messages, and read back text,
// pixels, the cursor or the clipboard. The temporary root is process-wide, so its fixture sets it
// before a test and clears it afterwards. The icon test needs no window and compares pictures
// drawn on a canvas.
static CWinApp s_smallDialogsApp(_T("AppSmallDialogsTests"));
DECLARE_TEST_APPLICATION(s_smallDialogsApp);

namespace {

// The text expected when the log holds nothing to show. It has no line break at its end, whereas a
// line shown from the log ends with one.
const wchar_t kSuccess[] = L"Saving done successfully...";
const COLORREF kWhite = RGB(255, 255, 255);

// ---------------------------------------------------------------------------------------------------------------
// Completion dialog

class ErrorLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root is static and outlives the fixture, so it is pointed at this test's own scratch
        // folder. It has to be set before the log path is asked for on the next line.
        CFileManager::SetTempRoot((scratch.Path() + L"\\").c_str());
        logPath = GetErrorLogPath();
        ASSERT_FALSE(logPath.IsEmpty());
    }
    // Runs before the fixture's members are destroyed, so the root stops naming the scratch folder
    // while that folder object is still alive.
    void TearDown() override { CFileManager::SetTempRoot(CString()); }

    // The text the completion dialog shows, read from its edit; OK closes it as a user would, by Enter.
    std::wstring ShownLog()
    {
        // A new dialog for each call, so a test can add to the log between two calls and see the
        // difference. The output folder is set before the box opens.
        CDlgErrorLog dialog;
        dialog.SetOutputFolder(outputFolder.c_str());
        CString strShown;
        INT_PTR nResult = RunModal(dialog, [&](CDialog& d) {
            d.GetDlgItemText(IDC_ERROR_LOG_TEXT, strShown);
            SaveScreenshot(d.m_hWnd, screenshot);
            PressKey(d.GetDlgItem(IDOK)->m_hWnd, VK_RETURN);
        });
        EXPECT_EQ(nResult, IDOK);
        // Asked after the window is gone, so the dialog object has to hold the text itself, and it
        // must equal what the edit showed.
        EXPECT_EQ(dialog.GetLogText(), strShown);
        return Wide(strShown);
    }

    ScratchDir scratch;
    CString logPath;
    const wchar_t* screenshot = L"error_log_success";
    // Empty unless a test sets it; the tests that leave it empty expect no sentence about a
    // folder.
    std::wstring outputFolder;
};

// After a save into script files the window says where they are, below the success or the failures.
TEST_F(ErrorLogTest, NamesTheFolderOfTheScriptsBelowTheLog)
{
    outputFolder = L"C:\\saves\\pubs_20261214_1530";
    screenshot = L"error_log_folder";
    // One blank line stands between the two parts in both cases. The success text has no line
    // break of its own, so two follow it here; "Process aborted." is likewise followed by two in
    // all, not by its own plus two more.
    EXPECT_EQ(ShownLog(), std::wstring(kSuccess) + L"\r\n\r\nThe files are in the folder " + outputFolder);
    CLogManager log;
    log.AppendLine(logPath, _T("Process aborted."));
    EXPECT_EQ(ShownLog(), L"Process aborted.\r\n\r\nThe files are in the folder " + outputFolder);
}

// A long folder name is shown whole: the text wraps at the window's edge, no line reaches past it.
TEST_F(ErrorLogTest, ALongFolderNameIsShownWholeWithinTheWindow)
{
    const std::wstring folder = L"C:\\users\\someone\\Documents\\Recovered databases\\Recovered "
                                L"2000_pubs.mdf 2026-12-15 06.57.55";
    CDlgErrorLog dialog;
    dialog.SetOutputFolder(folder.c_str());
    RunModal(dialog, [&](CDialog& d) {
        CEdit& edit = *static_cast<CEdit*>(d.GetDlgItem(IDC_ERROR_LOG_TEXT));
        CRect rectText;
        edit.GetRect(rectText);
        CClientDC dc(&edit);
        // Text extents are measured with the font selected into the DC, so the edit's own font
        // goes in first; with the DC's default font the widths would not be those on screen. The
        // old font goes back before the DC is destroyed.
        CFont* pOldFont = dc.SelectObject(edit.GetFont());
        std::wstring shown;
        // GetLineCount counts the lines as wrapped on display, so each piece of the long folder
        // name is measured by itself.
        for (int nLine = 0; nLine < edit.GetLineCount(); nLine++) {
            wchar_t szLine[512] = {};
            *reinterpret_cast<WORD*>(szLine) = 511;
            // The edit control reads the buffer's capacity from its first word and copies the line
            // without a terminating null. That is why the text is handled by nLength from here on.
            int nLength = edit.GetLine(nLine, szLine, 511);
            // The blank a line is broken at may hang past the edge.
            while (nLength > 0 && szLine[nLength - 1] == L' ')
                nLength--;
            EXPECT_LE(dc.GetTextExtent(szLine, nLength).cx, rectText.Width()) << "line " << nLine;
            shown.append(szLine, nLength);
        }
        dc.SelectObject(pOldFont);
        // The pieces were joined without their trailing blanks, so the search is for a part of the
        // name that holds no blank. It is found even if the wrap fell inside it.
        EXPECT_NE(std::wstring::npos, shown.find(L"2000_pubs.mdf"));
        SaveScreenshot(d.m_hWnd, L"error_log_long_folder");
        PressKey(d.GetDlgItem(IDOK)->m_hWnd, VK_RETURN);
    });
}

// Four lines are appended and three are shown: the empty one disappears without leaving a gap, the
// order is kept, and the last line ends with a line break too.
TEST_F(ErrorLogTest, ShowsTheLogLinesWithoutTheEmptyOnes)
{
    CLogManager log;
    log.AppendLine(logPath, _T("dbo.Orders:  Invalid object name 'dbo.Customers'."));
    log.AppendLine(logPath, _T(""));
    log.AppendLine(logPath, _T("dbo.Lines:  Violation of PRIMARY KEY constraint."));
    log.AppendLine(logPath, _T("Process aborted."));
    screenshot = L"error_log";
    EXPECT_EQ(ShownLog(), L"dbo.Orders:  Invalid object name 'dbo.Customers'.\r\n"
                          L"dbo.Lines:  Violation of PRIMARY KEY constraint.\r\n"
                          L"Process aborted.\r\n");
}

// An object named beyond the ANSI code page is shown by its name, as the log keeps it.
TEST_F(ErrorLogTest, ShowsNamesBeyondTheAnsiCodePage)
{
    // A hex escape swallows every hex digit that follows it. Each one here is followed by a
    // backslash, a blank or a dollar sign, so it ends where it should; keep that in mind when
    // changing the text.
    const wchar_t kLine[] = L"dbo.p_\x4e2d\x6587 \x00e9\x0416$(n):  The definition holds a line GO";
    CLogManager().AppendLine(logPath, kLine);
    screenshot = L"error_log_unicode";
    EXPECT_EQ(ShownLog(), std::wstring(kLine) + L"\r\n");
}

// Covers two states in turn: first nothing has been logged, then two empty lines have. Both must
// read as success.
TEST_F(ErrorLogTest, ShowsSuccessWhenThereIsNoLogOrOnlyEmptyLines)
{
    EXPECT_EQ(ShownLog(), kSuccess);
    CLogManager log;
    log.AppendLine(logPath, _T(""));
    log.AppendLine(logPath, _T(""));
    EXPECT_EQ(ShownLog(), kSuccess);
}

TEST_F(ErrorLogTest, ShowsSuccessWithoutATemporaryFolder)
{
    // Takes away the root that SetUp has just set, so the dialog has to open without a folder to
    // look for a log in.
    CFileManager::SetTempRoot(CString());
    EXPECT_EQ(ShownLog(), kSuccess);
}

// ---------------------------------------------------------------------------------------------------------------
// Options dialog

struct OptionsCase
{
    int nAllPages, nWithoutIdentity;
};

// All four combinations are run. {1, 0} and {0, 1} would reveal the two boxes being swapped, which
// equal values could not. Every round starts from a new dialog, so the defaults are checked again
// each time.
TEST(OptionsDialog, ShowsBothOptionsAndOkKeepsWhatTheUserChecked)
{
    const OptionsCase cases[] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}};
    for (const OptionsCase& c : cases) {
        CDialogOptions dialog;
        EXPECT_EQ(dialog.m_nAllPagesCorrupted, 1) << "the defaults";
        EXPECT_EQ(dialog.m_nWithoutIdentity, 0);
        dialog.m_nAllPagesCorrupted = c.nAllPages;
        dialog.m_nWithoutIdentity = c.nWithoutIdentity;
        INT_PTR nResult = RunModal(dialog, [&](CDialog& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_ALL_PAGES_CORRUPTED), (UINT)c.nAllPages);
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_WITHOUT_IDENTITY), (UINT)c.nWithoutIdentity);
            // Each click flips its box, so the value expected after OK is one minus the value set
            // before: {1, 0} comes back as {0, 1}.
            ClickButton(d, IDC_ALL_PAGES_CORRUPTED);
            ClickButton(d, IDC_WITHOUT_IDENTITY);
            ClickButton(d, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(dialog.m_nAllPagesCorrupted, 1 - c.nAllPages);
        EXPECT_EQ(dialog.m_nWithoutIdentity, 1 - c.nWithoutIdentity);
    }
}

// The largest value written into the scripts, in MiB: 16 unless changed, a number from 1 to 60 (one statement must
// fit in a batch at the server's default packet size), which the dialog says beside the box. A number beyond it, or
// any other text, is refused with the message that names the bound: the dialog stays open on the box and the value
// stays the last good one.
TEST(OptionsDialog, TakesTheLargestInlineValueInMebibytesUpToTheBound)
{
    // Records the messages in place of showing them, so the refusals can be counted and read after
    // the dialog has closed.
    RecordingServices services;
    ServicesScope scope(services);
    CDialogOptions dialog;
    EXPECT_EQ(16u, dialog.m_nLargestInlineMiB);
    std::vector<UINT> valuesAfterRefusal;
    INT_PTR nResult = RunModal(dialog, [&](CDialog& d) {
        EXPECT_EQ(16u, d.GetDlgItemInt(IDC_LARGEST_INLINE_VALUE, nullptr, FALSE));
        CString strUnit;
        d.GetDlgItemText(IDC_LARGEST_INLINE_UNIT, strUnit);
        EXPECT_EQ(L"MiB (at most 60);", std::wstring(strUnit));
        // 61 is just over the bound and 0 just under the lowest value; the empty text is no
        // number, and 99999999999 does not fit into 32 bits, whose largest unsigned value is
        // 4294967295.
        for (const wchar_t* pszRefused : {L"61", L"1024", L"0", L"", L"99999999999"}) {
            SCOPED_TRACE(testing::Message() << "the text " << CStringA(pszRefused).GetString());
            d.SetDlgItemText(IDC_LARGEST_INLINE_VALUE, pszRefused);
            ClickButton(d, IDOK);
            // Leaves only the callback when it fails: if a refused value had closed the dialog,
            // the remaining steps would have no window to work on.
            ASSERT_TRUE(::IsWindow(d.m_hWnd));
            valuesAfterRefusal.push_back(dialog.m_nLargestInlineMiB);
            EXPECT_EQ(::GetDlgItem(d.m_hWnd, IDC_LARGEST_INLINE_VALUE), ::GetFocus());
        }
        // The bound itself is accepted, and this OK is the one that ends the modal loop.
        d.SetDlgItemText(IDC_LARGEST_INLINE_VALUE, L"60");
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(60u, dialog.m_nLargestInlineMiB);
    EXPECT_EQ(std::vector<UINT>(5, 16u), valuesAfterRefusal);
    ASSERT_EQ(5u, services.messages.size());
    for (const ShownMessage& message : services.messages) {
        // Position 0 means the message opens with this sentence; the request for a number may
        // stand anywhere after it.
        EXPECT_EQ(0u, message.text.find(L"Scripts can hold values of up to 60 MiB.\r\n"));
        EXPECT_NE(std::wstring::npos, message.text.find(L"Please, enter a number from 1 to 60."));
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), message.nType);
    }
}

// The box is clicked before cancelling, so the members would show 0 if a click reached them
// without OK; they stay at the defaults 1 and 0.
TEST(OptionsDialog, CancelKeepsTheValuesAndTheDialogIsWhite)
{
    CDialogOptions dialog;
    INT_PTR nResult = RunModal(dialog, [&](CDialog& d) {
        ClickButton(d, IDC_ALL_PAGES_CORRUPTED);
        ScreenImage screen(d.m_hWnd);
        CRect rectClient;
        d.GetClientRect(rectClient);
        // A point near the lower left corner of the client area. The bottom of the rectangle is
        // exclusive, so bottom - 3 is the third row from the end.
        EXPECT_EQ(screen.At(2, rectClient.bottom - 3), kWhite);
        SaveScreenshot(d.m_hWnd, L"options");
        ClickButton(d, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(dialog.m_nAllPagesCorrupted, 1);
    EXPECT_EQ(dialog.m_nWithoutIdentity, 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Controls in a plain window

class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateFrame(CRect(100, 100, 500, 400)));
        // The parent of controls is a window the user can type in.
        parent.ModifyStyle(0, WS_CLIPCHILDREN);
    }

    TestMainWindow parent;
};

// Gives an empty string both when the clipboard cannot be opened and when it holds no Unicode
// text. The handle stays the clipboard's property, so the text is copied out under the lock and
// the handle is not freed.
std::wstring ClipboardText()
{
    std::wstring text;
    if (!::OpenClipboard(NULL))
        return text;
    if (HANDLE hData = ::GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(::GlobalLock(hData));
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    return text;
}

// Replaces the clipboard's content with a known text, so that a later check can tell "nothing was
// copied" from "something was". A failed ASSERT here returns from this helper only, not from the
// calling test.
void PutOnClipboard(const wchar_t* text)
{
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    // The terminating null is part of CF_UNICODETEXT: "before" takes (6 + 1) * 2 = 14 bytes.
    size_t nBytes = (wcslen(text) + 1) * sizeof(wchar_t);
    // The clipboard requires a movable block and owns it once SetClipboardData succeeds, so it is
    // not freed here.
    HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    memcpy(::GlobalLock(hData), text, nBytes);
    ::GlobalUnlock(hData);
    ::SetClipboardData(CF_UNICODETEXT, hData);
    ::CloseClipboard();
}

TEST_F(ControlsTest, ScriptEditCopiesItsSelectionOnCtrlCAndIsWhiteWhenReadOnly)
{
    CEditCustomized edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_READONLY |
                                ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL,
                            CRect(0, 0, 380, 200), &parent, 300));
    edit.SetWindowText(_T("CREATE VIEW dbo.Totals AS\r\nSELECT 1 AS One"));
    PutOnClipboard(L"before");
    // The end position is exclusive: "CREATE " fills positions 0 to 6, so 7 to 11 selects "VIEW".
    edit.SetSel(7, 11);

    // C alone copies nothing.
    PressKey(edit.m_hWnd, 'C');
    EXPECT_EQ(ClipboardText(), L"before");
    edit.SetSel(7, 11);
    PressChord(edit.m_hWnd, VK_CONTROL, 'C');
    EXPECT_EQ(ClipboardText(), L"VIEW");

    CRect rect;
    edit.GetClientRect(rect);
    ScreenImage screen(edit.m_hWnd);
    // The point lies far from the two short lines of text. Windows paints a read-only edit in the
    // dialog's face colour by default, so white has to come from the control's own handling.
    EXPECT_EQ(screen.At(rect.right - 5, rect.bottom - 5), kWhite);
    SaveScreenshot(parent.m_hWnd, L"script_edit");
}

// A parent that colours its buttons as the application's dialogs do: blue text on white.
class LinkParent : public TestMainWindow
{
public:
    std::vector<UINT> clicked;
    // Created at the first colour request and kept as a member, because the handle returned from
    // OnCtlColor is still used for painting after the handler has returned.
    CBrush white;

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd*, UINT)
    {
        if (white.GetSafeHandle() == NULL)
            white.CreateSolidBrush(kWhite);
        pDC->SetTextColor(RGB(0, 0, 255));
        pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)white.GetSafeHandle();
    }
    // The high word of wParam is the notification code and the low word the control's ID.
    // BN_CLICKED is 0, as is the high word of a menu command, so a menu choice would be recorded
    // as well. The message still goes on to the base class.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED)
            clicked.push_back(LOWORD(wParam));
        return TestMainWindow::OnCommand(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LinkParent, TestMainWindow)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(LinkControls, LinkLabelDrawsItsCaptionAsALinkShowsTheHandAndReportsClicks)
{
    LinkParent parent;
    ASSERT_TRUE(parent.CreateFrame(CRect(100, 100, 500, 300)));
    CMYUIXURLLinkButton link;
    ASSERT_TRUE(link.Create(_T("To know more about this step, please click here."),
                            WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 380, 30), &parent, 1039));
    link.SetFont(&g_uixGlobalData.fontUnderline);
    ScreenImage screen(link.m_hWnd);
    CRect rect(0, 0, 370, 20);
    EXPECT_EQ(screen.At(365, 2), kWhite) << "the parent's brush behind the caption";
    // Accepts shades of blue from smoothed text as well as pure blue. White fails on its red part
    // of 255 and black on its blue part of 0, so neither background nor black text can pass.
    EXPECT_TRUE(screen.Any(rect, [](COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 100; }))
        << "no blue caption";
    SaveScreenshot(parent.m_hWnd, L"link_label");

    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_HAND));
    ClickWithMouse(link.m_hWnd);
    // Comparing the whole list also proves that the click was reported exactly once and that the
    // mouse move before it reported nothing.
    EXPECT_EQ(parent.clicked, std::vector<UINT>{1039});
}

// The About box's three links look like links, blue on the dialog, and the mouse on one is the hand: the system
// asks the window under the mouse for its cursor before each move.
TEST(LinkControls, TheAboutBoxsLinksAreBlueAndShowTheHand)
{
    CAboutDlg about;
    RunModal(about, [](CDialog& d) {
        for (int nID : {IDC_ABOUT_HOMEPAGE, IDC_ABOUT_SALES, IDC_ABOUT_SUPPORT}) {
            CWnd& link = *d.GetDlgItem(nID);
            CRect rect;
            link.GetClientRect(rect);
            ScreenImage screen(link.m_hWnd);
            EXPECT_TRUE(screen.Any(rect, [](COLORREF c) { return GetBValue(c) > 150 && GetRValue(c) < 100; }))
                << nID << ": no blue caption";
            CPoint point = rect.CenterPoint();
            link.ClientToScreen(&point);
            ::SetCursorPos(point.x, point.y);
            ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
            // The low word of lParam is the hit-test result and the high word the mouse message
            // that caused the request. The cursor was put back to the arrow just before, so the
            // hand left by the previous link cannot pass for this one's.
            link.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(link.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_HAND)) << nID;
        }
        SaveScreenshot(d.m_hWnd, L"about_box");
        ClickButton(d, IDOK);
    });
}

TEST(LinkControls, StaticLinkShowsTheHand)
{
    TestMainWindow parent;
    ASSERT_TRUE(parent.CreateFrame());
    CStaticLink info;
    ASSERT_TRUE(info.Create(_T(""), WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 16, 16), &parent, 1043));
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    // Sent straight to the control, so the result does not depend on where the real mouse is. The
    // arrow was set first, so the hand can only come from handling this message.
    info.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(NULL, IDC_HAND));
}

// ---------------------------------------------------------------------------------------------------------------
// History combo

std::vector<std::wstring> Entries(CComboBox& combo)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString strEntry;
        combo.GetLBText(i, strEntry);
        entries.push_back(Wide(strEntry));
    }
    return entries;
}

class HistoryComboTest : public ControlsTest
{
protected:
    // Made as the class library makes a registered class: by name.
    CHistoryCombo* MakeCombo(DWORD dwStyle = CBS_DROPDOWN | CBS_SORT)
    {
        // The lookup succeeds only if the class is registered for dynamic creation, so this checks
        // the registration as well. The default style asks for sorting on purpose, to show that
        // the combo does not keep it.
        CRuntimeClass* pClass = CRuntimeClass::FromName("CHistoryCombo");
        EXPECT_NE(pClass, nullptr);
        CHistoryCombo* pCombo = static_cast<CHistoryCombo*>(pClass->CreateObject());
        // The number of combos made so far keeps the control IDs apart: the first is 1000, the
        // second 1001.
        EXPECT_TRUE(pCombo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | dwStyle, CRect(10, 10, 300, 200),
                                   &parent, 1000 + (UINT)combos.size()));
        combos.emplace_back(pCombo);
        return pCombo;
    }

    // Owns the combos; MakeCombo hands out borrowed pointers. As a member of the derived fixture
    // it is destroyed before the parent frame in the base, so the controls go before their parent.
    std::vector<std::unique_ptr<CHistoryCombo>> combos;
};

TEST_F(HistoryComboTest, NewestOnTopTrimmedWithoutDuplicatesAndAtMostTen)
{
    CHistoryCombo& combo = *MakeCombo();
    EXPECT_FALSE(combo.GetStyle() & CBS_SORT) << "the newest entry stays on top, not in sorted order";
    EXPECT_EQ(combo.AddString(_T("  zeta  ")), 0);
    EXPECT_EQ(combo.AddString(_T("alpha")), 0);
    // Nothing is left of a blank entry after trimming, so it is refused with -1 and the list stays
    // as it was.
    EXPECT_EQ(combo.AddString(_T("   ")), -1);
    EXPECT_EQ(Entries(combo), (std::vector<std::wstring>{L"alpha", L"zeta"}));
    // Adding an entry again moves it to the top and does not list it twice.
    combo.AddString(_T("zeta"));
    EXPECT_EQ(Entries(combo), (std::vector<std::wstring>{L"zeta", L"alpha"}));
    EXPECT_EQ(combo.GetCurSel(), 0);
    // Twelve more entries join the two already there. Only the newest ten stay, "entry 11" down to
    // "entry 2"; "entry 1", "entry 0", "zeta" and "alpha" fall off the bottom.
    for (int i = 0; i < 12; ++i) {
        CString strEntry;
        strEntry.Format(_T("entry %d"), i);
        combo.AddString(strEntry);
    }
    std::vector<std::wstring> entries = Entries(combo);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front(), L"entry 11");
    EXPECT_EQ(entries.back(), L"entry 2");
}

TEST_F(HistoryComboTest, StoresAndLoadsItsEntriesAndCurrentText)
{
    CHistoryCombo& source = *MakeCombo();
    source.AddString(_T("model"));
    source.AddString(_T("master"));
    // Set only as text, so it is not in the list until storing puts it there.
    source.SetWindowText(_T("Sales"));
    std::vector<BYTE> bytes = StoreArchive([&](CArchive& ar) { source.Serialize(ar); });
    // The current text joined the list on top before it was stored.
    EXPECT_EQ(Entries(source), (std::vector<std::wstring>{L"Sales", L"master", L"model"}));
    ASSERT_GE(bytes.size(), 2u);
    // The low byte comes first: three entries give the bytes 3 and 0.
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), 3) << "a 16-bit count first";

    CHistoryCombo& target = *MakeCombo();
    // An entry that must be gone after loading, which shows that the stored list replaces the old
    // one and is not merged with it.
    target.AddString(_T("old"));
    LoadArchive(bytes, [&](CArchive& ar) { target.Serialize(ar); });
    EXPECT_EQ(Entries(target), (std::vector<std::wstring>{L"Sales", L"master", L"model"}));
    CString strCurrent;
    target.GetWindowText(strCurrent);
    EXPECT_EQ(Wide(strCurrent), L"Sales");
    EXPECT_EQ(target.GetCurSel(), 0);
}

TEST_F(HistoryComboTest, CompletesTypedTextFromItsEntriesButNotAfterBackspace)
{
    CHistoryCombo& combo = *MakeCombo();
    combo.AddString(_T("tempdb"));
    combo.AddString(_T("master"));
    // An added entry becomes the current one, so the text is cleared to begin the typing from
    // nothing.
    combo.SetWindowText(_T(""));
    // The size member has to be filled in before the call, or GetComboBoxInfo fails. Its hwndItem
    // is the edit inside the combo, which is the window that takes the keys.
    COMBOBOXINFO info = {sizeof(info)};
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    TypeText(info.hwndItem, L"ma");
    CString strText;
    combo.GetWindowText(strText);
    EXPECT_EQ(Wide(strText), L"master");
    // The selection's start is in the low word and its end in the high word. After "ma" the
    // completed "ster" is selected, from 2 to 6, so the next key typed replaces it.
    DWORD dwSel = combo.GetEditSel();
    EXPECT_EQ(LOWORD(dwSel), 2);
    EXPECT_EQ(HIWORD(dwSel), 6);

    // Backspace removes the completed part and does not complete again; the next letter does.
    PressKey(info.hwndItem, VK_BACK);
    combo.GetWindowText(strText);
    EXPECT_EQ(Wide(strText), L"ma");
    TypeText(info.hwndItem, L"s");
    combo.GetWindowText(strText);
    EXPECT_EQ(Wide(strText), L"master");
    // "mas" has been typed, so the completed part now starts at 3.
    EXPECT_EQ(LOWORD(combo.GetEditSel()), 3);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The program's icons

namespace {

// The icon drawn at 32 x 32 on white, pixel by pixel; empty when it does not load.
std::vector<COLORREF> IconPixels(UINT nId)
{
    // Loaded without LR_SHARED, so this icon belongs to the caller and is destroyed after drawing.
    HICON hIcon = (HICON)::LoadImage(::GetModuleHandle(NULL), MAKEINTRESOURCE(nId), IMAGE_ICON, 32, 32, 0);
    if (hIcon == NULL)
        return {};
    Canvas canvas(32, 32);
    ::DrawIconEx(canvas.dc.GetSafeHdc(), 0, 0, hIcon, 32, 32, 0, NULL, DI_NORMAL);
    ::DestroyIcon(hIcon);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++)
            pixels.push_back(canvas.At(x, y));
    }
    return pixels;
}

// The application's and the library's icons are linked into one program: each keeps its own picture.
TEST(ProgramIcons, TheApplicationsAndTheLibrarysIconsKeepTheirOwnPictures)
{
    // The IDs come from two resource headers but share one number space in the program. Were two
    // of them equal, both would load the same picture and the comparison below would fail.
    const UINT ids[] = {IDR_MAINFRAME, IDI_DATABASE_INFO, IDI_UIX_USER_TOOL, IDI_UIX_USER_TOOL_ADDRESS};
    std::vector<std::vector<COLORREF>> pictures;
    for (UINT nId : ids) {
        pictures.push_back(IconPixels(nId));
        EXPECT_FALSE(pictures.back().empty()) << nId;
    }
    // Compares each pair once, six pairs for four icons. The check for empty pictures above
    // matters here, since two icons that failed to load would otherwise only show up as equal.
    for (size_t i = 0; i < pictures.size(); i++) {
        for (size_t j = i + 1; j < pictures.size(); j++)
            EXPECT_NE(pictures[i], pictures[j]) << ids[i] << " and " << ids[j];
    }
}

} // namespace
