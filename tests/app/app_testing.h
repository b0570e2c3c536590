// Helpers of the application's window tests:
//   RecordingServices  - stands in for message boxes, the file and folder choosers, links and drive kinds: records
//                        every call and answers as the test says
//   ServicesScope      - puts a RecordingServices in place for its lifetime
//   TestMainWindow     - a top-level window that plays the main frame: answers the dialogs' private messages
//   MainWindowScope    - makes a TestMainWindow the application's main window for its lifetime
//   RunModal           - runs a modal dialog and drives it with a script once it shows
//   PumpFor, PumpUntil - dispatch messages (through the application's loop step, with pre-translation)
//   ClickButton, ClickWithMouse, TypeText, PressKey, PressChord - what a user does, as the messages a click or a key
//                        press brings (posted, so that parallel test programs cannot take each other's input)
//   ScreenImage, SaveScreenshot - a window's pixels as the screen shows them; a .bmp of them in MDF_SCREENSHOT_DIR
//   WindowText, ItemText, IsItemEnabled, IsItemChecked - what a user reads off a window
//   UnixPathOf         - the Linux path of a Windows path, as a user of the program under Wine types it
#pragma once
#include "AppServices.h"
#include "ConnectionString.h"

#include <afxwin.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct ShownMessage
{
    std::wstring text;
    UINT nType;
};

class RecordingServices : public CAppServices
{
public:
    int ShowMessage(LPCTSTR lpszText, UINT nType) override;
    BOOL ChooseFileToOpen(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszDefExt, LPCTSTR lpszFilter, DWORD dwFlags,
                          CString& strPath) override;
    BOOL ChooseFolder(CWnd* pOwner, LPCTSTR lpszTitle, UINT nFlags, CString& strPath) override;
    BOOL OpenLink(LPCTSTR lpszAddress, int nShowCmd) override;
    UINT DriveTypeOf(LPCTSTR lpszRoot) override;

    // The texts of the message boxes shown, in order.
    std::vector<std::wstring> Texts() const;

    std::vector<ShownMessage> messages;
    // Answers of the next message boxes, in order; IDOK once they run out.
    std::deque<int> answers;
    // Runs inside each message box, as the user looking at it would (for example, a look at the dialog behind).
    std::function<void(const std::wstring&)> onMessage;
    // The next message boxes are the real ones (recorded all the same), for a script of the test to answer.
    int realBoxes = 0;
    // What opening a link answers.
    BOOL bLinksOpen = TRUE;

    // The file and folder choosers answer these (an empty answer is a cancel) and record what they were given.
    std::wstring fileAnswer;
    std::wstring fileTitle, fileDefExt, fileFilter;
    DWORD fileFlags = 0;
    HWND fileOwner = NULL;
    std::wstring folderAnswer;
    std::wstring folderTitle;
    UINT folderFlags = 0;
    HWND folderOwner = NULL;
    int folderCalls = 0;

    std::vector<std::wstring> links;
    // Drive roots ("D:\") and their kind; any other root is a fixed drive.
    std::map<std::wstring, UINT> driveTypes;
};

class ServicesScope
{
public:
    explicit ServicesScope(RecordingServices& services) : m_previous(SetAppServices(&services)) {}
    ~ServicesScope() { SetAppServices(m_previous); }
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    CAppServices* m_previous;
};

class TestMainWindow : public CWnd
{
public:
    TestMainWindow();
    virtual ~TestMainWindow();
    // A top-level window at the given place, shown without activation unless hidden.
    BOOL CreateFrame(const CRect& rect = CRect(0, 0, 200, 100), BOOL bVisible = TRUE);

    int abortRequests = 0;
    LRESULT abortAnswer = 1;
    std::vector<WPARAM> helpTopics;
    int connectRequests = 0;
    // Answers UWM_CONNECT_TARGET; 0 when not set.
    std::function<LRESULT()> onConnect;

protected:
    afx_msg LRESULT OnAbortProcess(WPARAM, LPARAM);
    afx_msg LRESULT OnOpenHelp(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnConnectTarget(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class MainWindowScope
{
public:
    explicit MainWindowScope(CWnd& window);
    ~MainWindowScope();
    MainWindowScope(const MainWindowScope&) = delete;
    MainWindowScope& operator=(const MainWindowScope&) = delete;

private:
    CWnd* m_previous;
};

// Runs dialog.DoModal(); as soon as the dialog shows, the script drives it. A dialog the script leaves open is
// closed with EndDialog(IDABORT) afterwards, so a failed expectation never leaves a test waiting.
INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& script);

// The text of a window, of a dialog's control; whether the control is enabled, checked.
CString WindowText(HWND hWnd);
CString ItemText(CWnd& dialog, int nID);
bool IsItemEnabled(CWnd& dialog, int nID);
bool IsItemChecked(CWnd& dialog, int nID);

// The Linux path Wine gives the place a Windows path names ("/home/me/x" for Z:\home\me\x); empty when the
// program does not run under Wine.
std::wstring UnixPathOf(const std::wstring& windowsPath);

// Dispatches messages for the given time, through the application's loop step (pre-translation included).
void PumpFor(DWORD dwMilliseconds);
// Dispatches messages until the condition holds or the time is up; answers the condition.
bool PumpUntil(const std::function<bool()>& condition, DWORD dwTimeoutMilliseconds = 3000);

// A click as the button itself reports it (BM_CLICK: press, release, notification), then the queue run dry.
void ClickButton(CWnd& dialog, int nID);
// A left click at the middle of the window: mouse move, button down and up.
void ClickWithMouse(HWND hWnd);
// Key presses to the window, which gets the focus first; each is dispatched before the next. Shift is held for
// the characters that need it; characters the keyboard has no key for come as WM_CHAR alone.
void TypeText(HWND hWnd, const std::wstring& text);
void PressKey(HWND hWnd, WORD vk);
void PressChord(HWND hWnd, WORD vkModifier, WORD vk);

// A window's pixels as the screen shows them, copied once, after the window was redrawn.
class ScreenImage
{
public:
    explicit ScreenImage(HWND hWnd);
    // The colour at a point of the window's client area.
    COLORREF At(int x, int y) const;
    // Whether any pixel of the client rectangle satisfies the test.
    bool Any(const CRect& rectClient, const std::function<bool(COLORREF)>& test) const;
    // Writes the image as a .bmp.
    void Save(const std::wstring& path) const;

private:
    HWND m_hWnd;
    CRect m_rect;   // the window on the screen
    std::vector<DWORD> m_pixels;
};

// The window's pixels as a .bmp named after the case in the folder MDF_SCREENSHOT_DIR, when that variable is set.
void SaveScreenshot(HWND hWnd, const wchar_t* name);
