// Helpers of the tests of the library's edit, calculator and popups:
//   Pump, PumpUntil, PostAndPump - the message loop (pump_testing.h)
//   PrintClient         - a window's client area drawn through WM_PRINTCLIENT into a canvas
//   RealMouse...        - the cursor and the left and right buttons through SendInput
//   ScopedKey           - holds a key (Ctrl, Alt) down through SendInput while it lives
//   CRecordingManager   - a visual manager that fills calculator keys, the display and browse buttons in known
//                         colours and records what it was asked to draw
//   CHostWnd            - a top-level window that holds controls, records the commands its children send and
//                         answers auto-complete requests from a table
//   HostedEditTest      - a fixture: a host in front holding the edit under test and a second edit
//   SaveWindowPicture   - writes the screen area of a window to UIX_SCREENSHOT_DIR as a bitmap file
#pragma once
#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "pump_testing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The window's client area as its WM_PRINTCLIENT draws it, into the canvas.
inline void PrintClient(CWnd* pWnd, Canvas& canvas)
{
    pWnd->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc.GetSafeHdc(), PRF_CLIENT);
}

// One mouse event (MOUSEEVENTF_*) where the cursor is, then the time to handle it.
inline void RealMouseButton(DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    ::SendInput(1, &input, sizeof(input));
    Pump(30);
}

inline void RealMouseAt(CPoint ptScreen)
{
    ::SetCursorPos(ptScreen.x, ptScreen.y);
    RealMouseButton(MOUSEEVENTF_MOVE);
}

inline void RealClick(CPoint ptScreen)
{
    RealMouseAt(ptScreen);
    RealMouseButton(MOUSEEVENTF_LEFTDOWN);
    RealMouseButton(MOUSEEVENTF_LEFTUP);
}

inline void RealKey(WORD wVk, BOOL bDown)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = wVk;
    input.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &input, sizeof(input));
}

// A key pressed or released through SendInput, sent again until GetAsyncKeyState shows it: the platform takes the
// keyboard's state again from the display when a window gains the focus, which can undo a key sent just before.
// With bHandleMessages the key's own messages are handled on the way; without, they are dropped (Alt's would start
// the owner's menu mode).
inline void RealKeyUntilHeld(WORD wVk, BOOL bDown, BOOL bHandleMessages = TRUE)
{
    const auto reached = [&] { return ((::GetAsyncKeyState(wVk) & 0x8000) != 0) == (bDown != FALSE); };
    for (int nTry = 0; nTry < 5 && !(nTry > 0 && reached()); nTry++) {
        RealKey(wVk, bDown);
        if (bHandleMessages) {
            PumpUntil(reached, 200);
            // The state may show before the key's messages are handled.
            Pump();
            // Alt goes once: a second press handled by the window would start its menu mode on the release.
            if (wVk == VK_MENU)
                break;
            continue;
        }
        const DWORD dwStart = ::GetTickCount();
        while (!reached() && ::GetTickCount() - dwStart < 200)
            ::Sleep(10);
        MSG msg;
        while (::PeekMessage(&msg, NULL, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        }
    }
}

// Holds a key down while it lives; IsDown tells whether it still is (a late focus change may have released it).
class ScopedKey
{
public:
    explicit ScopedKey(WORD wVk, BOOL bHandleMessages = TRUE) : m_wVk(wVk), m_bHandleMessages(bHandleMessages)
    {
        RealKeyUntilHeld(m_wVk, TRUE, m_bHandleMessages);
    }
    ~ScopedKey() { RealKeyUntilHeld(m_wVk, FALSE, m_bHandleMessages); }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

    BOOL IsDown() const { return (::GetAsyncKeyState(m_wVk) & 0x8000) != 0; }

private:
    WORD m_wVk;
    BOOL m_bHandleMessages;
};

// The faces the recording manager paints.
const COLORREF kKeyFace = RGB(220, 220, 230);
const COLORREF kKeyPressedFace = RGB(150, 150, 200);
const COLORREF kKeyHotFace = RGB(255, 230, 150);
const COLORREF kDisplayFace = RGB(250, 250, 210);
const COLORREF kDisplayText = RGB(200, 0, 0);
const COLORREF kBrowseFace = RGB(210, 220, 240);
const COLORREF kDigitText = RGB(0, 0, 160);
const COLORREF kOperatorText = RGB(160, 0, 0);
const COLORREF kCustomText = RGB(0, 128, 0);

class CRecordingManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CRecordingManager)
public:
    struct KeyCall { int command; int state; CRect rect; };
    struct BrowseCall { int state; CRect rect; };

    static std::vector<KeyCall> keys;
    static std::vector<CString> displays;
    static std::vector<BrowseCall> browseButtons;
    static int comboDropButtons;
    // When clear, the manager answers FALSE and draws nothing, as the base manager does.
    static BOOL drawing;

    static void Reset()
    {
        keys.clear();
        displays.clear();
        browseButtons.clear();
        comboDropButtons = 0;
        drawing = TRUE;
    }

    static COLORREF FaceOf(int nState)
    {
        return nState == 1 ? kKeyPressedFace : nState == 2 ? kKeyHotFace : kKeyFace;
    }

    BOOL OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton*, int state, int cmd, CUIXCalculator*) override
    {
        keys.push_back({cmd, state, rect});
        if (drawing)
            pDC->FillSolidRect(rect, FaceOf(state));
        return drawing;
    }
    BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL, CUIXCalculator*) override
    {
        displays.push_back(strText);
        if (drawing)
            pDC->FillSolidRect(rect, kDisplayFace);
        return drawing;
    }
    COLORREF GetCalculatorButtonTextColor(BOOL bUserCommand, int cmd) override
    {
        return bUserCommand ? kCustomText : (cmd == 0 || cmd == 11) ? kDigitText : kOperatorText;
    }
    COLORREF GetCalculatorDisplayTextColor() override { return kDisplayText; }
    BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit*, int state, COLORREF& clrText) override
    {
        browseButtons.push_back({state, rect});
        if (drawing)
            pDC->FillSolidRect(rect, state == 0 ? kBrowseFace : FaceOf(state));
        clrText = RGB(0, 0, 0);
        return drawing;
    }
    void OnDrawComboDropButton(CDC*, CRect, BOOL, BOOL, BOOL, CUIXToolbarComboBoxButton*) override
    {
        comboDropButtons++;
    }
};

// Makes a visual manager class current for its lifetime.
class ScopedManager
{
public:
    explicit ScopedManager(CRuntimeClass* pClass)
    {
        CRecordingManager::Reset();
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(pClass));
        CUIXVisualManager::GetInstance();
    }
    ~ScopedManager() { CUIXVisualManager::SetManagerClass(NULL); }
};

class ScopedRecordingManager : public ScopedManager
{
public:
    ScopedRecordingManager() : ScopedManager(RUNTIME_CLASS(CRecordingManager)) {}
};

class CHostWnd : public CWnd
{
public:
    struct Command { UINT id; UINT code; };

    CHostWnd(const CRect& rect = CRect(600, 300, 1000, 600))
    {
        // Topmost, so that the real mouse reaches it whatever other programs show meanwhile.
        CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1)),
                 _T("host"),
                 WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, rect, NULL, 0);
    }
    ~CHostWnd() { DestroyWindow(); }

    // The EN_UPDATE and EN_CHANGE notifications of the given edit, sent or posted, in the order they came.
    std::vector<UINT> ChangeCodes(UINT nID) const
    {
        std::vector<UINT> codes;
        for (const Command& command : commands)
            if (command.id == nID && (command.code == EN_UPDATE || command.code == EN_CHANGE))
                codes.push_back(command.code);
        return codes;
    }
    void ClearCommands() { commands.clear(); }

    std::vector<Command> commands;
    // Completions: every word of the table that starts with the edit's text.
    std::vector<CString> words;
    int completionRequests = 0;
    std::vector<UINT> messageStrings;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND && lParam != 0)
            commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        if (message == UIXM_EDIT_ON_FILL_AUTOCOMPLETE_LIST) {
            completionRequests++;
            CString strText;
            GetDlgItem((int)wParam)->GetWindowText(strText);
            CStringList* pList = (CStringList*)lParam;
            for (const CString& word : words)
                if (word.Left(strText.GetLength()) == strText)
                    pList->AddTail(word);
            return 0;
        }
        if (message == 0x0362 /* WM_SETMESSAGESTRING */)
            messageStrings.push_back((UINT)wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A library edit of the host with the given style.
inline void CreateEdit(CUIXEdit& edit, CWnd* pParent, UINT nID, const CRect& rect = CRect(20, 20, 220, 42),
                       DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL)
{
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, _T("Edit"), NULL, dwStyle, rect, pParent, nID));
}

inline CString WindowText(CWnd* pWnd)
{
    CString str;
    pWnd->GetWindowText(str);
    return str;
}

const UINT kEditId = 101;

// A host window in front, holding the edit under test (with the focus) and a second edit that can take it.
template <class TEdit = CUIXEdit>
class HostedEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CreateEdit(edit, &host, kEditId);
        CreateEdit(other, &host, kEditId + 1, CRect(20, 260, 220, 282));
        host.SetForegroundWindow();
        edit.SetFocus();
        Pump(30);
    }
    // Leaves the mouse where it opens nothing.
    void TearDown() override { RealMouseAt(CPoint(5, 5)); }

    CHostWnd host;
    TEdit edit;
    CUIXEdit other;
};

// The window's picture as the screen shows it, written as name.bmp into UIX_SCREENSHOT_DIR when that is set.
inline void SaveWindowPicture(CWnd* pWnd, LPCTSTR lpszName, CRect rectExtra = CRect(0, 0, 0, 0))
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        return;
    CRect rect;
    pWnd->GetWindowRect(rect);
    rect.InflateRect(rectExtra);
    HDC hScreen = ::GetDC(NULL);
    Canvas shot(rect.Width(), rect.Height());
    ::BitBlt(shot.dc, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    shot.Save(CString(szFolder) + _T("\\") + lpszName + _T(".bmp"));
}
