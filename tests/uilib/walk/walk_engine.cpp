// The random walk through the guide's frames: the frames, the operations (real input), the checks and the random
// choice of the next step. See walk_engine.h.
#include "walk_engine.h"

#include "gdi_count.h"

#include "UIXAutoHideButton.h"
#include "UIXAutoHideDockBar.h"
#include "UIXAutoHideToolBar.h"
#include "UIXBarContainer.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXCaptionButton.h"
#include "UIXContextMenuManager.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXDragFrameImpl.h"
#include "UIXDummyDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXGridCtrl.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXMiniFrameWnd.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerViewDay.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXSDCentralGroup.h"
#include "UIXScrollBar.h"
#include "UIXSlider.h"
#include "UIXSmartDockingManager.h"
#include "UIXSmartDockingMarker.h"
#include "UIXStatusBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXTrackMouse.h"

#include "queued_input_testing.h"
#include "minimal_check.h"
#include "minimal_frame.h"
#include "minimal_looks.h"
#include "pump_testing.h"
#include "x_display_testing.h"

#include <afxcmn.h>
#include <afxpriv.h>
#include <afxwinimpl_.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace walk {

namespace {

// ---- The program's loop ----

// The walk runs the program's loop as CWinApp::Run does: the messages handled and, whenever the queue has emptied
// after some, the idle pass (the command updates of every frame, which also put its floating frames back above it,
// on the display too). A menu, a tooltip or a drag's markers show while that pass runs, as in a program; a loop
// that handled messages but never idled would miss what the pass does then (a floating frame restacked under an
// open menu stays under its frame on the display).
bool g_idleDue = true;
// The walk's Options::idle.
bool g_idlePasses = true;

void IdlePass()
{
    CWnd* pMainWnd = AfxGetThread() != NULL ? AfxGetThread()->m_pMainWnd : NULL;
    if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMainWnd->IsWindowVisible()) {
        AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
        pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
    }
    for (CFrameWnd* pFrame = AfxGetWinModuleState()->pFirstFrameWnd; pFrame != NULL; pFrame = pFrame->m_pNextFrameWnd) {
        if (pFrame == pMainWnd || pFrame->m_hWnd == NULL || !pFrame->IsWindowVisible() ||
            ::GetWindowThreadProcessId(pFrame->m_hWnd, NULL) != ::GetCurrentThreadId())
            continue;
        AfxCallWndProc(pFrame, pFrame->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
    }
}

// Runs the loop for a while (0: until the queue is empty), the idle pass included; emptying the queue stops after
// ten seconds, as the tests' loop does (pump_testing.h).
void Pump(DWORD dwMilliseconds = 0)
{
    const DWORD dwStart = ::GetTickCount();
    const DWORD dwEnd = dwStart + dwMilliseconds;
    do {
        for (;;) {
            MSG msg;
            while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && ::GetTickCount() - dwStart < 10000 + dwMilliseconds) {
                AfxPumpMessage();
                g_idleDue = true;
            }
            if (!g_idlePasses || !g_idleDue || ::GetTickCount() - dwStart >= 10000 + dwMilliseconds)
                break;
            g_idleDue = false;
            IdlePass();
        }
        if (dwMilliseconds != 0)
            ::Sleep(5);
    } while ((LONG)(dwEnd - ::GetTickCount()) > 0);
}

template <class Condition>
bool PumpUntil(Condition condition, DWORD dwMaxMilliseconds = 10000)
{
    const DWORD dwStart = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - dwStart > dwMaxMilliseconds)
            return false;
        Pump(10);
    }
    return true;
}

// ---- Commands of the frames ----

const UINT kCmdLookFirst = 0x8400;        // + look
const UINT kCmdShowPaneFirst = 0x8420;    // + pane
const UINT kCmdCloseDocument = 0x8440;
const UINT kCmdClassicMDI = 0x8441;
// The item of a pane's options menu that makes it a document: the command of the library's tab menu item too.
const UINT kOptionsTabbedDocument = CUIXMDIFrameWnd::tabbedDocumentCommand;
const UINT kPaneIdFirst = 0x2101;         // the panes' ids
const TCHAR kProfile[] = _T("Software\\MdfRecoveryTests\\Walk\\");
const TCHAR kProfileRoot[] = _T("Software\\MdfRecoveryTests\\Walk");

// ---- Faults the system drops ----

// An access violation raised in a window procedure never reaches the walk: the system drops exceptions raised in a
// message callback, and the program goes on. A handler that sees every exception first counts them, so that the
// walk tells a step's as a fault of that step; run with heap checks that fill freed blocks (WINEDEBUG=warn+heap), a
// use of a deleted object shows so. Each is also printed as it happens, with the step that raised it: one the
// program does not survive leaves that line as its last word.
volatile LONG g_accessViolations = 0;
const std::function<void(const std::string&)>* g_printViolation = NULL;
char g_violationStep[96] = "";

// The file name (without its folder) of the module an address lies in, or "?" outside every module.
std::string ModuleOf(const void* pAddress, HMODULE* phModule)
{
    HMODULE hModule = NULL;
    *phModule = NULL;
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              (LPCSTR)pAddress, &hModule))
        return "?";
    *phModule = hModule;
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(hModule, szPath, MAX_PATH);
    const char* pszName = strrchr(szPath, '\\');
    return pszName != NULL ? pszName + 1 : szPath;
}

LONG CALLBACK CountAccessViolation(EXCEPTION_POINTERS* pInfo)
{
    const EXCEPTION_RECORD& record = *pInfo->ExceptionRecord;
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION)
        return EXCEPTION_CONTINUE_SEARCH;
    // Only those raised in the program's own code count. The system's libraries raise some of their own that the
    // program cannot mend: Wine's default MDI child procedure, when the child is destroyed after its client window
    // (the client's destruction frees its list of children first), reads that freed list in user32 on its way.
    HMODULE hModule = NULL;
    const std::string strModule = ModuleOf(record.ExceptionAddress, &hModule);
    const bool bOwn = hModule == ::GetModuleHandle(NULL);
    if (bOwn)
        ::InterlockedIncrement(&g_accessViolations);
    if (g_printViolation != NULL && *g_printViolation) {
        char sz[512];
        snprintf(sz, sizeof(sz), "%s: access violation at %p in %s, %s %p%s", g_violationStep,
                 record.ExceptionAddress, strModule.c_str(),
                 record.NumberParameters >= 2 && record.ExceptionInformation[0] == 1 ? "writing" : "reading",
                 record.NumberParameters >= 2 ? (void*)record.ExceptionInformation[1] : NULL,
                 bOwn ? "" : " (raised outside the program: not counted)");
        (*g_printViolation)(sz);
#if defined(__x86_64__) || defined(_M_X64)
        // The calls it happened in, as addresses of the program's image (for a symbol look-up).
        std::string strFrames = "  called from";
        CONTEXT context = *pInfo->ContextRecord;
        for (int nFrame = 0; nFrame < 16 && context.Rip != 0; nFrame++) {
            DWORD64 nImageBase = 0;
            PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(context.Rip, &nImageBase, NULL);
            snprintf(sz, sizeof(sz), " %p", (void*)context.Rip);
            strFrames += sz;
            if (pFunction == NULL)
                break;
            PVOID pHandlerData = NULL;
            DWORD64 nFrameBase = 0;
            ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, nImageBase, context.Rip, pFunction, &context, &pHandlerData,
                               &nFrameBase, NULL);
        }
        (*g_printViolation)(strFrames);
#endif
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// Whether the program runs with Wine's heap checks (its debug channels name the heap's warnings).
bool HeapChecksOn()
{
    const char* lpszDebug = getenv("WINEDEBUG");
    return lpszDebug != NULL && strstr(lpszDebug, "heap") != NULL && strstr(lpszDebug, "-heap") == NULL;
}

// ---- Real input ----

// The last places the walk moved the mouse to, for a fault's report: a window under one of them may still show
// the look the mouse gave it.
std::deque<CPoint> g_mousePath;

void MoveTo(CPoint pt)
{
    g_mousePath.push_back(pt);
    if (g_mousePath.size() > 6)
        g_mousePath.pop_front();
    // The move is in the queue once it is sent: the loop handles it and what it brings.
    MoveMouseTo(pt, 0);
}

// Two presses at one point in quick succession make a double click, which no step means: a press near the last
// one waits until the double-click time has passed.
CPoint g_lastPress(-100, -100);
DWORD g_lastPressTime = 0;

// bWaitOnly: no press, only the wait (for a press the caller gives itself).
void Button(BOOL bDown, BOOL bRight = FALSE, bool bWaitOnly = false)
{
    if (bDown) {
        POINT pt;
        ::GetCursorPos(&pt);
        const DWORD dwWait = ::GetDoubleClickTime() + 30;
        if (abs(pt.x - g_lastPress.x) <= ::GetSystemMetrics(SM_CXDOUBLECLK) &&
            abs(pt.y - g_lastPress.y) <= ::GetSystemMetrics(SM_CYDOUBLECLK) && ::GetTickCount() - g_lastPressTime < dwWait)
            Pump(dwWait - (::GetTickCount() - g_lastPressTime));
        g_lastPress = pt;
        g_lastPressTime = ::GetTickCount();
    }
    if (!bWaitOnly)
        PressMouseButton(bDown, bRight, 0);
}

void Click(CPoint pt, BOOL bRight = FALSE)
{
    MoveTo(pt);
    Button(TRUE, bRight);
    Button(FALSE, bRight);
    Pump();
}

// Whether a press at the screen point reaches the window: a floating frame over it would take the press instead, and
// on its caption or border the system's own move loop, which the walk's input call then waits in.
bool Reaches(CWnd& wnd, CPoint pt)
{
    return ::WindowFromPoint(pt) == wnd.GetSafeHwnd();
}

void Keys(std::initializer_list<WORD> keys)
{
    SendKeyStrokes(std::vector<WORD>(keys));
    PumpUntil([&] { return ::GetAsyncKeyState(*keys.begin()) >= 0; }, 1000);
    Pump(20);
}

// The program's loop: the messages handled, then its idle-time work (the command updates of every frame, which
// also put floating frames back above their frame), as CWinApp::Run does whenever the queue empties.
// Here a window that tracks the mouse hears that the mouse left it from a timer of the system, up to the hover time
// after the move: until then it rightly shows what the mouse over it looks like (a hot ribbon tab). The walk waits
// for that notice before it reads the screen, or a repaint made after it would differ from what was read.
void WaitForMouseLeave()
{
    PumpUntil(
        [] {
            TRACKMOUSEEVENT track = {sizeof(track), TME_QUERY, NULL, 0};
            // A window destroyed while it tracked the mouse (a menu's) hears nothing more: the system forgets it
            // at the next call that tracks.
            if (!::TrackMouseEvent(&track) || track.hwndTrack == NULL || (track.dwFlags & TME_LEAVE) == 0 ||
                !::IsWindow(track.hwndTrack))
                return true;
            POINT pt;
            ::GetCursorPos(&pt);
            const HWND hUnder = ::WindowFromPoint(pt);
            return hUnder == track.hwndTrack || ::IsChild(track.hwndTrack, hUnder);
        },
        2000);
}

void Settle(CWnd& frame)
{
    Pump();
    WaitForMouseLeave();
    // The command updates of the frame and its bars, as CWinThread::OnIdle sends them to every visible frame.
    if (frame.GetSafeHwnd() != NULL && frame.IsWindowVisible()) {
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
    if (CWinThread* pThread = AfxGetThread())
        pThread->OnIdle(1);
    Pump();
}

// A step that has not ended after a while waits in a loop of its own that the walk did not mean to start (a menu, a
// move of the frame): its timer ends it as a user would, with Escape and the button released, and says so.
bool g_stepHung = false;
UINT_PTR g_watchdog = 0;
// Which window held the mouse then (the loop's owner, as a first clue), and whether it was the system's move or
// size loop.
std::string g_hungIn;
std::string Describe(HWND hWnd);
BOOL CALLBACK ListChild(HWND hWnd, LPARAM lParam);

void CALLBACK EndHungStep(HWND, UINT, UINT_PTR, DWORD)
{
    g_stepHung = true;
    GUITHREADINFO info = {sizeof(info)};
    ::GetGUIThreadInfo(::GetCurrentThreadId(), &info);
    g_hungIn = info.hwndCapture != NULL ? Describe(info.hwndCapture) : std::string("nothing");
    if (info.flags & GUI_INMOVESIZE)
        g_hungIn += ", the system's move or size loop";
    // Escape, then the button released if it is held, else the mouse moved in place: Wine's move and size loop ends
    // on a move with the button up, a loop begun by a click whose release came first waits for nothing else.
    INPUT inputs[3] = {};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = inputs[1].ki.wVk = VK_ESCAPE;
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[2].type = INPUT_MOUSE;
    inputs[2].mi.dwFlags = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_MOVE;
    ::SendInput(3, inputs, sizeof(INPUT));
}

// Drags with the left button along the screen points: pressed at the first, moved through the others, released at
// the last.
void DragAlong(std::initializer_list<CPoint> path)
{
    MoveTo(*path.begin());
    Button(TRUE);
    for (auto it = path.begin() + 1; it != path.end(); ++it)
        MoveTo(*it);
    Button(FALSE);
    Pump();
}

// Chooses the item of the command in the system popup menu that the next input opens: a thread timer, which the
// menu's own loop runs, clicks the item once the menu shows (Escape when it has no such item enabled).
UINT g_menuCommand = 0;
UINT_PTR g_menuTimer = 0;
int g_menuTicks = 0;

void CALLBACK ClickMenuItem(HWND, UINT, UINT_PTR, DWORD)
{
    const HWND hMenuWnd = ::FindWindow(_T("#32768"), NULL);
    if ((hMenuWnd == NULL || !::IsWindowVisible(hMenuWnd)) && ++g_menuTicks < 40)
        return;
    ::KillTimer(NULL, g_menuTimer);
    g_menuTimer = 0;
    if (hMenuWnd == NULL)
        return;
    const HMENU hMenu = (HMENU)::SendMessage(hMenuWnd, 0x01E1 /* MN_GETHMENU */, 0, 0);
    for (int i = 0; hMenu != NULL && i < ::GetMenuItemCount(hMenu); i++) {
        RECT rect;
        if (LOWORD(::GetMenuItemID(hMenu, i)) != LOWORD(g_menuCommand) || (::GetMenuState(hMenu, i, MF_BYPOSITION) & MF_GRAYED) ||
            !::GetMenuItemRect(hMenuWnd, hMenu, i, &rect))
            continue;
        ::SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        INPUT inputs[3] = {};
        inputs[0].type = inputs[1].type = inputs[2].type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        ::SendInput(3, inputs, sizeof(INPUT));
        return;
    }
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
}

// A right click at the point that opens a system popup menu, and the command's item chosen in it.
void RightClickAndChoose(CPoint pt, UINT nCommand)
{
    g_menuCommand = nCommand;
    g_menuTicks = 0;
    g_menuTimer = ::SetTimer(NULL, 0, 50, ClickMenuItem);
    Click(pt, TRUE);
    PumpUntil([] { return g_menuTimer == 0; }, 3000);
    if (g_menuTimer != 0) {
        ::KillTimer(NULL, g_menuTimer);
        g_menuTimer = 0;
    }
    Pump(30);
}

// Where the cursor rests while the walk checks: away from every window of the frames. A window that follows the
// mouse (a hot button's look) learns that it has left only when the window system next looks, which under Wine is
// up to the hover time later, after the walk has read the screen; asking for its leave notice again, now that the
// mouse is elsewhere, has it sent at once, as a move into another window that follows the mouse would.
// The library's own controls learn it from a timer of their own that polls the cursor (TrackMouseLeave), up to
// 100 ms later: the one the cursor leaves has its tick run at once, as its timer would run it.
void Park()
{
    const CPoint pt(::GetSystemMetrics(SM_CXSCREEN) - 3, ::GetSystemMetrics(SM_CYSCREEN) - 3);
    POINT now;
    ::GetCursorPos(&now);
    const HWND hLeft = ::WindowFromPoint(now);
    if (now.x != pt.x || now.y != pt.y)
        MoveTo(pt);
    // Only a library window polls so; the timer's id is the tracking flags (a pane's timer of that id slides it).
    CWnd* pLeft = CWnd::FromHandlePermanent(hLeft);
    if (pLeft != NULL && strncmp(pLeft->GetRuntimeClass()->m_lpszClassName, "CUIX", 4) == 0 &&
        !pLeft->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)) && ::KillTimer(hLeft, TME_LEAVE)) {
        TrackMouseLeaveTimerProc(hLeft, WM_TIMER, TME_LEAVE, ::GetTickCount());
        Pump();
    }
    TRACKMOUSEEVENT track = {sizeof(track), TME_QUERY};
    if (::TrackMouseEvent(&track) && (track.dwFlags & TME_LEAVE) != 0 && ::IsWindow(track.hwndTrack)) {
        track.cbSize = sizeof(track);
        track.dwFlags &= TME_LEAVE | TME_NONCLIENT;
        ::TrackMouseEvent(&track);
        Pump();
    }
}

CRect ScreenRect(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return rect;
}

CString Text(const CWnd& wnd)
{
    CString str;
    wnd.GetWindowText(str);
    return str;
}

std::string Narrow(const CString& str)
{
    return std::string(CStringA(str).GetString());
}

std::string Describe(HWND hWnd)
{
    if (hWnd == NULL)
        return "none";
    TCHAR szClass[64] = {}, szText[64] = {};
    ::GetClassName(hWnd, szClass, 64);
    ::GetWindowText(hWnd, szText, 64);
    std::string name = Narrow(szClass);
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd))
        name = pWnd->GetRuntimeClass()->m_lpszClassName;
    return name + " \"" + Narrow(szText) + "\"";
}

std::string RectText(const CRect& rect)
{
    char sz[64];
    snprintf(sz, sizeof(sz), "(%ld,%ld %ldx%ld)", (long)rect.left, (long)rect.top, (long)rect.Width(),
             (long)rect.Height());
    return sz;
}

// ---- Pixels read from the screen into a 32-bit DIB section ----

// The pixels a top-level window holds of a rectangle of the screen it covers, read through its own window DC: what
// it has drawn there, as it stands, whatever the screen shows over it.
std::vector<DWORD> WindowOwnPixels(HWND hWnd, const CRect& rect)
{
    CRect rectWindow;
    ::GetWindowRect(hWnd, rectWindow);
    HDC hDC = ::GetWindowDC(hWnd);
    std::vector<DWORD> pixels =
        ReadPixels(hDC, rect.left - rectWindow.left, rect.top - rectWindow.top, rect.Width(), rect.Height());
    ::ReleaseDC(hWnd, hDC);
    return pixels;
}

// With UIX_SCREENSHOT_DIR set, writes the pixels of the screen's rectangle there as name.bmp.
void SaveBitmap(const std::vector<DWORD>& pixels, const CRect& rect, const CString& strName)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) != 0)
        WriteBitmapFile(pixels, rect.Width(), rect.Height(), CString(szFolder) + _T("\\") + strName + _T(".bmp"));
}

// ---- The questions of closing documents ----

// A document closed with unsaved text asks (a message box) whether to close it anyway. While a step runs, a timer
// of the thread (which the box's own loop runs) reads each question and answers it: "No" to the first
// g_noAnswers, "Yes" to the others. The document asked about must be the one the user sees: the active document,
// shown.
int g_noAnswers = 0;
std::vector<std::string> g_questions;
std::vector<std::string> g_questionFaults;
UINT_PTR g_answerTimer = 0;
HWND g_questionClient = NULL;
std::set<HWND> g_answered;

BOOL CALLBACK FindMessageBox(HWND hWnd, LPARAM lParam)
{
    TCHAR szClass[16] = {};
    ::GetClassName(hWnd, szClass, 16);
    if (lstrcmp(szClass, _T("#32770")) == 0 && ::IsWindowVisible(hWnd) && g_answered.count(hWnd) == 0) {
        *(HWND*)lParam = hWnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK AnswerQuestion(HWND, UINT, UINT_PTR, DWORD)
{
    HWND hBox = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindMessageBox, (LPARAM)&hBox);
    if (hBox == NULL)
        return;
    g_answered.insert(hBox);
    TCHAR szText[256] = {};
    ::GetDlgItemText(hBox, 0xFFFF, szText, 256);
    std::string text = Narrow(szText);
    const size_t nEnd = text.find(" has text");
    const std::string name = nEnd == std::string::npos ? text : text.substr(0, nEnd);
    g_questions.push_back(name);
    const HWND hActive = g_questionClient != NULL ? (HWND)::SendMessage(g_questionClient, WM_MDIGETACTIVE, 0, 0) : NULL;
    TCHAR szActive[128] = {};
    if (hActive != NULL)
        ::GetWindowText(hActive, szActive, 128);
    if (hActive == NULL || Narrow(szActive) != name || !::IsWindowVisible(hActive))
        g_questionFaults.push_back("the question about \"" + name + "\" came while " +
                                   (hActive == NULL ? std::string("no document") : "\"" + Narrow(szActive) + "\"") +
                                   (hActive != NULL && !::IsWindowVisible(hActive) ? " (hidden)" : "") +
                                   " was the document on the screen");
    int nAnswer = IDYES;
    if (g_noAnswers > 0) {
        g_noAnswers--;
        nAnswer = IDNO;
    }
    ::PostMessage(hBox, WM_COMMAND, MAKEWPARAM(nAnswer, BN_CLICKED), (LPARAM)::GetDlgItem(hBox, nAnswer));
}

// ---- The panes' contents ----

// A docking pane whose client area one window fills: a tree, a list, the planner or the grid.
class CHostPane : public CUIXDockingControlBar
{
public:
    BOOL CreatePane(CWnd* pParent, LPCTSTR lpszCaption, UINT nID, DWORD dwSide, CSize size)
    {
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION |
                              CBRS_FLOAT_MULTI | dwSide;
        return CUIXDockingControlBar::Create(lpszCaption, pParent, CRect(CPoint(0, 0), size), TRUE, nID, dwStyle);
    }
    void PostNcDestroy() override {}
    CWnd* content = NULL;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SIZE && content != NULL && content->GetSafeHwnd() != NULL) {
            const LRESULT lResult = CUIXDockingControlBar::WindowProc(message, wParam, lParam);
            CRect rect;
            GetClientRect(rect);
            content->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            return lResult;
        }
        // The grid asks its parent for the text of each shown cell of its virtual rows.
        if (message == WM_NOTIFY && (int)((NMHDR*)lParam)->code == CUIXGridCtrl::kNotifyGetVirtualData) {
            UIX_GRID_DISPINFO* pInfo = (UIX_GRID_DISPINFO*)lParam;
            if (pInfo->nColumn >= 0) {
                wchar_t szText[24];
                swprintf(szText, 24, L"Row %d, %d", pInfo->nRow + 1, pInfo->nColumn + 1);
                V_VT(&pInfo->value) = VT_BSTR;
                V_BSTR(&pInfo->value) = ::SysAllocString(szText);
            }
            return TRUE;
        }
        return CUIXDockingControlBar::WindowProc(message, wParam, lParam);
    }
};

// ---- The guide's SDI frame ----

class CWalkSdiFrame : public CUIXFrameWnd
{
public:
    ~CWalkSdiFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton applicationButton;
    CUIXStatusBar statusBar;
    CColourWnd view;
    CHostPane tree, list, planner, grid;
    CTreeCtrl treeCtrl;
    CListCtrl listCtrl;
    CUIXPlannerManagerCtrl plannerCtrl;
    CUIXGridCtrl gridCtrl;
    CUIXRibbonCategory* home = NULL;
    CUIXRibbonCategory* viewPage = NULL;
    // Made again at a restart: the layout saved when the frame closed is loaded at the end of OnCreate.
    bool loadLayout = false;

    std::vector<CHostPane*> Panes() { return {&tree, &list, &planner, &grid}; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!ribbon.Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), this, 0xE840))
            return -1;
        ribbon.SetApplicationButton(&applicationButton);
        applicationButton.label2010 = _T("File");
        CUIXRibbonMainPanel* pMenu = ribbon.AddMainCategory(_T("File"), 0, 0);
        pMenu->Add(new CUIXRibbonButton(ID_FILE_NEW, _T("&New")));
        pMenu->Add(new CUIXRibbonButton(ID_FILE_OPEN, _T("&Open...")));
        CUIXRibbonCategory* pHome = new CUIXRibbonCategory(&ribbon, _T("&Home"));
        ribbon.AddCategory(pHome);
        CUIXRibbonPanel* pPanes = new CUIXRibbonPanel(_T("Panes"));
        pHome->AddPanel(pPanes);
        const LPCTSTR names[] = {_T("Tree"), _T("List"), _T("Planner"), _T("Grid")};
        for (int i = 0; i < 4; i++)
            pPanes->Add(new CUIXRibbonButton(kCmdShowPaneFirst + i, names[i]));
        CUIXRibbonCategory* pView = new CUIXRibbonCategory(&ribbon, _T("&View"));
        ribbon.AddCategory(pView);
        CUIXRibbonPanel* pLooks = new CUIXRibbonPanel(_T("Look"));
        pView->AddPanel(pLooks);
        for (int i = 0; i < kLookCount; i++)
            pLooks->Add(new CUIXRibbonButton(kCmdLookFirst + i, kLooks[i].name));
        ribbon.SetActiveCategory(pHome);
        home = pHome;
        viewPage = pView;
        AddControlBar(&ribbon);
        const UINT indicators[] = {ID_SEPARATOR};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        if (!view.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        const CSize size(220, 180);
        if (!tree.CreatePane(this, _T("Tree"), kPaneIdFirst, CBRS_LEFT, size) ||
            !list.CreatePane(this, _T("List"), kPaneIdFirst + 1, CBRS_LEFT, size) ||
            !planner.CreatePane(this, _T("Planner"), kPaneIdFirst + 2, CBRS_RIGHT, size) ||
            !grid.CreatePane(this, _T("Grid"), kPaneIdFirst + 3, CBRS_BOTTOM, size))
            return -1;
        // The contents: a tree of objects, a list of them, the planner and a grid of 100,000 virtual rows.
        treeCtrl.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 0, 0),
                        &tree, 1);
        for (int i = 0; i < 6; i++) {
            CString str;
            str.Format(_T("Table %d"), i + 1);
            HTREEITEM hItem = treeCtrl.InsertItem(str);
            treeCtrl.InsertItem(_T("Columns"), hItem);
            treeCtrl.InsertItem(_T("Indexes"), hItem);
            if (i == 0)
                treeCtrl.Expand(hItem, TVE_EXPAND);
        }
        tree.content = &treeCtrl;
        listCtrl.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 0, 0), &list, 1);
        listCtrl.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 90);
        listCtrl.InsertColumn(1, _T("Rows"), LVCFMT_RIGHT, 60);
        for (int i = 0; i < 12; i++) {
            CString str;
            str.Format(_T("Table %d"), i + 1);
            listCtrl.InsertItem(i, str);
            str.Format(_T("%d"), (i + 1) * 1000);
            listCtrl.SetItemText(i, 1, str);
        }
        list.content = &listCtrl;
        plannerCtrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &planner, 1);
        planner.content = &plannerCtrl;
        gridCtrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &grid, 1);
        for (int i = 0; i < 6; i++) {
            CString str;
            str.Format(_T("Column %d"), i + 1);
            gridCtrl.InsertColumn(i, str, 90);
        }
        gridCtrl.virtualMode = TRUE;
        gridCtrl.virtualRowCount = 100000;
        gridCtrl.AdjustLayout();
        grid.content = &gridCtrl;
        for (CHostPane* pPane : Panes())
            pPane->EnableDocking(CBRS_ALIGN_ANY);
        GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY);
        DockControlBar(&tree);
        DockControlBar(&planner);
        DockControlBar(&grid);
        CUIXDockingControlBar* pGroup = NULL;
        list.AttachToTabWnd(&tree, UIX_DOCKMETHOD_UNKNOWN, TRUE, pGroup);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        if (loadLayout && GetDockManager()->LoadState(kProfile, 0))
            GetDockManager()->SetDockState();
        return 0;
    }
    // The layout is kept for the next start, as the guide's programs keep it.
    afx_msg void OnClose()
    {
        GetDockManager()->SaveState(kProfile, 0);
        CUIXFrameWnd::OnClose();
    }
    afx_msg void OnLook(UINT nID) { SetLook(kLooks[nID - kCmdLookFirst]); }
    afx_msg void OnShowPane(UINT nID)
    {
        CHostPane* pPane = Panes()[nID - kCmdShowPaneFirst];
        pPane->ShowBar(!pPane->IsVisible(), FALSE, TRUE);
    }
    afx_msg void OnUpdateShowPane(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck(Panes()[pCmdUI->m_nID - kCmdShowPaneFirst]->IsVisible());
    }
    afx_msg void OnCommand() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWalkSdiFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND_RANGE(kCmdLookFirst, kCmdLookFirst + kLookCount - 1, &CWalkSdiFrame::OnLook)
    ON_COMMAND_RANGE(kCmdShowPaneFirst, kCmdShowPaneFirst + 3, &CWalkSdiFrame::OnShowPane)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdShowPaneFirst, kCmdShowPaneFirst + 3, &CWalkSdiFrame::OnUpdateShowPane)
    ON_COMMAND(ID_FILE_NEW, &CWalkSdiFrame::OnCommand)
    ON_COMMAND(ID_FILE_OPEN, &CWalkSdiFrame::OnCommand)
END_MESSAGE_MAP()

// ---- The guide's MDI frame ----

class CWalkMdiFrame;

// What the program keeps of its documents across its runs: each one's text by name (its file), and how many it
// has named.
struct DocumentStore
{
    std::map<CString, CString> texts;
    int named = 0;
};

// A document: a name and its text, shown in an edit. Closed with typed text it asks whether to close anyway, as the
// guide's documents do.
class CWalkDocument : public CUIXMDIChildWnd
{
public:
    CWalkDocument(CWalkMdiFrame* pFrame, LPCTSTR lpszName) : frame(pFrame), name(lpszName) {}
    LPCTSTR GetDocumentName(CObject** /*ppObj*/) override { return name; }
    CString ViewText() const
    {
        CString str;
        if (view.GetSafeHwnd() != NULL)
            view.GetWindowText(str);
        return str;
    }

    CWalkMdiFrame* frame;
    CString name;
    CEdit view;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

class CWalkMdiFrame : public CGuideMDIFrame
{
public:
    explicit CWalkMdiFrame(DocumentStore& kept) : texts(kept.texts), documents(kept.named) {}
    // Made again at a restart: the layout saved when the frame closed is loaded at the end of OnCreate.
    bool loadLayout = false;
    ~CWalkMdiFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    // The documents' texts by name: what the program keeps of each document (its file), written as the user types.
    std::map<CString, CString>& texts;
    int& documents;

    std::vector<CUIXDockingControlBar*> Panes() { return {&firstPane, &secondPane}; }

    void NewDocument()
    {
        CString strName;
        strName.Format(_T("Document %d"), ++documents);
        texts[strName] = _T("");
        CreateDocumentWindow(strName, NULL);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CGuideMDIFrame::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu, file, view, window;
        menu.CreateMenu();
        file.CreatePopupMenu();
        file.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
        file.AppendMenu(MF_STRING, kCmdCloseDocument, _T("&Close"));
        view.CreatePopupMenu();
        view.AppendMenu(MF_STRING, kCmdShowPaneFirst, _T("&First"));
        view.AppendMenu(MF_STRING, kCmdShowPaneFirst + 1, _T("&Second"));
        window.CreatePopupMenu();
        window.AppendMenu(MF_STRING, kCmdClassicMDI, _T("Classic &MDI"));
        window.AppendMenu(MF_STRING, ID_WINDOW_CASCADE, _T("&Cascade"));
        for (int i = 0; i < kLookCount; i++)
            view.AppendMenu(MF_STRING, kCmdLookFirst + i, kLooks[i].name);
        menu.AppendMenu(MF_POPUP, (UINT_PTR)file.Detach(), _T("&File"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)view.Detach(), _T("&View"));
        menu.AppendMenu(MF_POPUP, (UINT_PTR)window.Detach(), _T("&Window"));
        m_hMenuDefault = menu.Detach();
        MDISetMenu(CMenu::FromHandle(m_hMenuDefault), CMenu::FromHandle(GetWindowMenuPopup(m_hMenuDefault)));
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
            return -1;
        toolBar.InsertButton(new CUIXToolbarButton(ID_FILE_NEW, -1, _T("New")));
        const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        if (!DockBarsAndPanes(*this, menuBar, toolBar, firstPane, secondPane, kPaneIdFirst, CSize(180, 300)))
            return -1;
        GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY);
        // A pane's options menu (a right click on its caption) offers "Tabbed Document".
        EnableTabbedDocumentConversion(TRUE);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        if (loadLayout && GetDockManager()->LoadState(kProfile, 0))
            GetDockManager()->SetDockState();
        return 0;
    }
    afx_msg void OnFileNew() { NewDocument(); }
    afx_msg void OnLook(UINT nID) { SetLook(kLooks[nID - kCmdLookFirst]); }
    // The arrangement of the documents and the layout are kept for the next start, as the guide's program keeps them.
    afx_msg void OnClose()
    {
        SaveMDIState(kProfile);
        GetDockManager()->SaveState(kProfile, 0);
        CGuideMDIFrame::OnClose();
    }
    afx_msg void OnCloseDocument()
    {
        if (CWnd* pActive = CWnd::FromHandle((HWND)GetClientArea().SendMessage(WM_MDIGETACTIVE)))
            pActive->SendMessage(WM_CLOSE);
    }
    afx_msg void OnShowPane(UINT nID)
    {
        CUIXDockingControlBar* pPane = Panes()[nID - kCmdShowPaneFirst];
        pPane->ShowBar(!pPane->IsVisible(), FALSE, TRUE);
    }
    afx_msg void OnUpdateShowPane(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck(Panes()[pCmdUI->m_nID - kCmdShowPaneFirst]->IsVisible());
    }
    // Classic MDI and back: the documents leave their groups and take their frames, or go into tab groups again.
    afx_msg void OnClassicMDI()
    {
        UIX_MDI_TAB_PARAMS params;
        params.stripCloseButton = 1;
        GetClientArea().EnableTabGroups(!GetClientArea().AreTabGroups(), params);
        RecalcLayout();
    }
    afx_msg void OnUpdateClassicMDI(CCmdUI* pCmdUI) { pCmdUI->SetCheck(!GetClientArea().AreTabGroups()); }
    afx_msg void OnNewGroup(UINT nID) { MoveToNewTabGroup(GetClientArea(), nID == ID_WINDOW_NEW_VERT_GROUP); }
    afx_msg void OnMoveGroup(UINT nID) { MoveToNeighbourTabGroup(GetClientArea(), nID == ID_WINDOW_MOVE_NEXT_GROUP); }
    CUIXMDIChildWnd* MakeDocument(LPCTSTR lpszName) override { return new CWalkDocument(this, lpszName); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWalkMdiFrame, CGuideMDIFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_FILE_NEW, &CWalkMdiFrame::OnFileNew)
    ON_COMMAND(kCmdCloseDocument, &CWalkMdiFrame::OnCloseDocument)
    ON_COMMAND_RANGE(kCmdShowPaneFirst, kCmdShowPaneFirst + 1, &CWalkMdiFrame::OnShowPane)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdShowPaneFirst, kCmdShowPaneFirst + 1, &CWalkMdiFrame::OnUpdateShowPane)
    ON_COMMAND_RANGE(kCmdLookFirst, kCmdLookFirst + kLookCount - 1, &CWalkMdiFrame::OnLook)
    ON_COMMAND(kCmdClassicMDI, &CWalkMdiFrame::OnClassicMDI)
    ON_UPDATE_COMMAND_UI(kCmdClassicMDI, &CWalkMdiFrame::OnUpdateClassicMDI)
    ON_COMMAND_RANGE(ID_WINDOW_NEW_VERT_GROUP, ID_WINDOW_NEW_HORZ_GROUP, &CWalkMdiFrame::OnNewGroup)
    ON_COMMAND_RANGE(ID_WINDOW_MOVE_PREV_GROUP, ID_WINDOW_MOVE_NEXT_GROUP, &CWalkMdiFrame::OnMoveGroup)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CWalkDocument, CUIXMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

int CWalkDocument::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!view.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 0, 0), this,
                     AFX_IDW_PANE_FIRST))
        return -1;
    view.SetWindowText(frame->texts[name]);
    return 0;
}

// Typed text that is not saved is asked about: "No" keeps the document (and a closing frame) open.
void CWalkDocument::OnClose()
{
    if (view.GetSafeHwnd() != NULL && view.GetModify()) {
        CString strQuestion;
        strQuestion.Format(_T("%s has text that is not saved. Close it anyway?"), (LPCTSTR)name);
        if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    CUIXMDIChildWnd::OnClose();
}

// The document keeps its text when its window goes (the program saves it).
void CWalkDocument::OnDestroy()
{
    frame->texts[name] = ViewText();
    CUIXMDIChildWnd::OnDestroy();
}

// ---- The walk ----

// A step's words: the operation's name, then its arguments.
std::vector<std::string> Words(const std::string& step)
{
    std::vector<std::string> words;
    std::stringstream in(step);
    std::string word;
    while (std::getline(in, word, ':'))
        words.push_back(word);
    return words;
}

// Where a pane stands: shown or not, floating, pinned, a tab of a group; its side (docked or pinned), its group's
// tabs in order (the active one starred) and the rectangle of what shows of it (its group; its floating frame).
struct PaneState
{
    bool visible = false;
    bool floating = false;
    bool autoHide = false;
    bool tabbed = false;
    DWORD side = 0;
    std::string group;
    CRect rect;
    // The same place: with bRect, the same rectangle too (a shown pane that is not pinned).
    bool Same(const PaneState& other, bool bRect) const
    {
        const bool bDocked = visible && !floating && !autoHide;
        return visible == other.visible && floating == other.floating && autoHide == other.autoHide &&
               tabbed == other.tabbed && group == other.group && (!(bDocked || autoHide) || side == other.side) &&
               (!bRect || !visible || autoHide || rect == other.rect);
    }
    std::string Text() const
    {
        const DWORD dwBit = side & CBRS_ALIGN_ANY;
        const std::string sideName = dwBit == CBRS_ALIGN_LEFT     ? "left"
                                     : dwBit == CBRS_ALIGN_TOP    ? "top"
                                     : dwBit == CBRS_ALIGN_RIGHT  ? "right"
                                     : dwBit == CBRS_ALIGN_BOTTOM ? "bottom"
                                                                  : "no side";
        char sz[96];
        snprintf(sz, sizeof(sz), "(%ld,%ld %ldx%ld)", (long)rect.left, (long)rect.top, (long)rect.Width(),
                 (long)rect.Height());
        return std::string(!visible ? "hidden" : autoHide ? "pinned" : floating ? "floating" : "docked") +
               (visible && !floating ? " " + sideName : std::string()) + (tabbed ? " in [" + group + "]" : "") +
               " at " + sz;
    }
};

class Walker
{
public:
    explicit Walker(const Options& options) : options(options), random(options.seed) {}
    ~Walker() { Close(); }

    Result Run();

private:
    // ---- The frame ----
    bool MakeFrame(const WINDOWPLACEMENT* pPlacement = NULL);
    void Close();
    CFrameWnd& Frame() { return sdi ? (CFrameWnd&)*sdi : (CFrameWnd&)*mdi; }
    CUIXDockManager& Docking() { return sdi ? *sdi->GetDockManager() : *mdi->GetDockManager(); }
    std::vector<CUIXDockingControlBar*> Panes();
    std::vector<std::string> PaneNames();
    CUIXDockingControlBar* PaneByName(const std::string& name);
    std::string NameOf(CUIXDockingControlBar& pane);
    CWnd& View();

    // ---- Steps ----
    std::string Choose();
    // The step matches one of the patterns the walk avoids (a name, or a pattern of whole steps).
    bool IsAvoided(const std::string& step) const
    {
        for (const std::string& pattern : options.avoid) {
            if (pattern == Words(step)[0] || std::regex_match(step, std::regex(pattern)))
                return true;
        }
        return false;
    }
    // Runs the step: true when it ran, false when it could not in the present state (skipped).
    bool Do(const std::string& step);
    bool DoFloat(CUIXDockingControlBar& pane, int nWhere);
    bool DoDock(CUIXDockingControlBar& pane, int nMarker, CUIXDockingControlBar* pTarget);
    bool DoUntab(CUIXDockingControlBar& pane);
    bool DoPin(CUIXDockingControlBar& pane);
    bool DoSlide(CUIXDockingControlBar& pane, bool bUnpin);
    bool DoClose(CUIXDockingControlBar& pane);
    bool DoShow(CUIXDockingControlBar& pane);
    bool DoMenu();
    // Chooses the look on the View page (then back to the Home page, as a user goes on working, unless bBackHome is
    // false: the page left open).
    bool DoLook(int iLook, bool bBackHome = true);
    bool DoLookPosted(int iLook);
    bool DoLookDuringDrag(CUIXDockingControlBar& pane, int iLook);
    bool DoDoubleClickFloat(CUIXDockingControlBar& pane);
    bool DoDoubleClickDock(CUIXDockingControlBar& pane);
    bool DoMoveFloating(CUIXDockingControlBar& pane, int nWhere);
    bool DoSizeFloating(CUIXDockingControlBar& pane, const std::string& edge, int nDelta);
    bool DoCloseFloating(CUIXDockingControlBar& pane);
    bool DoSlideInByClick(CUIXDockingControlBar& pane);
    bool DoOptionsItem(CUIXDockingControlBar& pane, const std::string& item);
    bool DoMinimize();
    bool DoSizeFrame(const std::string& edge, int nDelta);
    bool DoRestart();
    bool DoCloseByTab();
    bool DoCtrlTab();
    bool DoTabToEdge(const std::string& side);
    bool DoMoveToGroup(bool bNext);
    bool DoCloseFrameUnsaved();
    CPoint FloatingCaptionPoint(CUIXMiniFrameWnd& mini);
    std::vector<CUIXDockingControlBar*> PanesIn(CUIXMiniFrameWnd* pMini);
    void ExpectLook(int iLook);
    void CheckLanded(CUIXDockingControlBar& pane, int nMarker, CUIXDockingControlBar* pTarget, CWnd* pOver);
    std::string DocumentsState();
    void ComparePaneStates(const std::map<std::string, PaneState>& before, const std::map<std::string, PaneState>& after,
                           const char* lpszWhen, bool bDockedPlaces);
    bool DoResize(int cx, int cy);
    bool DoSqueeze();
    bool DoSaveLoad();
    bool DoMaximize();
    bool DoAway();
    bool DoNewDocument();
    bool DoCloseDocument();
    bool DoType(int nLetters);
    bool DoTab(int nGroup, int nTab);
    bool DoNewGroup(bool bVertical);
    bool ChooseFromTabMenu(UINT nCommand);
    bool DoMoveTab(int nFrom, int nTo);
    bool DoClassic();
    bool DoDocMax();
    bool DoMdiSaveLoad();
    bool DoTabbedDocument(CUIXDockingControlBar& pane);
    bool DoTabbedDocumentOfTab(CUIXDockingControlBar& pane, CUIXBaseTabbedBar& group);
    bool DoSlider(CUIXDockingControlBar& pane, const std::string& edge, int nDelta);
    bool ChooseFromCollapsedPanel(CUIXRibbonPanel& panel, CUIXBaseRibbonElement& element);

    // Helpers of the steps.
    CWnd* ShownWindowOf(CUIXDockingControlBar& pane);
    bool IsDocked(CUIXDockingControlBar& pane);
    void SettleSlides(CUIXDockingControlBar* pOut = NULL);
    bool ChooseFromMenuBar(LPCTSTR lpszMenu, UINT nCommand);
    CPoint MarkerPoint(int nMarker);
    CUIXSlider* SliderAlong(CUIXDockingControlBar& pane, int nEdge, CRect* pRectAlong = NULL);
    std::map<std::string, PaneState> PaneStates();
    std::vector<CUIXMiniFrameWnd*> ShownMiniFrames();
    CUIXMainClientAreaWnd* Client() { return mdi ? &mdi->GetClientArea() : NULL; }
    std::vector<CUIXTabWnd*> Groups();
    std::vector<CWalkDocument*> Documents();

    // ---- Checks ----
    void Fault(const std::string& what);
    void CheckAll();
    void TickClocks();
    void CheckPanesShown();
    void CheckMiniFrames();
    void CheckLayout();
    void CheckDisplay();
    void CheckPainted();
    void CheckPaintedWindow(HWND hWnd, const char* lpszWhat);
    void CheckDocuments();
    void CheckStrayWindows();
    void CheckTexts();
    void CheckFocus();
    void CheckDocumentGroups();
    void CheckFreshLayout();
    void CheckCounts();
    void CheckAccessViolations(const char* lpszWhen);
    std::set<HWND> KeptByDesign(const std::vector<HWND>& windows);
    std::string StateSignature();

    const Options& options;
    std::mt19937 random;
    std::unique_ptr<CWalkSdiFrame> sdi;
    std::unique_ptr<CWalkMdiFrame> mdi;
    std::unique_ptr<CUIXContextMenuManager> contextMenus;
    DocumentStore documentStore;
    int look = 0;
    int stepNumber = 0;
    std::string stepWord;
    // What the step printed with it says of what it did (a look step: the look the frame shows after it).
    std::string stepNote;
    Result result;
    bool faulted = false;
    // The display could not be read (told once).
    bool displayUnreadableTold = false;
    // The documents the walk knows (by name) and what it last read of their texts.
    std::map<CString, CString> knownTexts;
    // The counts of windows and GDI objects seen in each state the frame was in, by its signature: those of its
    // second visit (the first holds what is made once), by kind; the GDI objects a later visit grew to (-1: none).
    struct StateCounts
    {
        int visits = 0;
        int kept = 0;
        int windows = 0;
        int objects = 0;
        int grownTo = -1;
        std::map<std::string, int> windowKinds;
        std::map<std::string, int> objectKinds;
    };
    std::map<std::string, StateCounts> counts;
    // The access violations counted when the walk last looked.
    LONG accessViolationsSeen = 0;
};

// The GDI objects a state may hold beyond its second visit: the looks' caches fill as they draw what they have
// not drawn before (a gradient's band, a glyph in a colour), each once.
const int kObjectsLeeway = 12;

int Rand(std::mt19937& random, int n)
{
    return n <= 1 ? 0 : (int)(random() % (unsigned)n);
}

// The frame as the program makes it at its start. Made again at a restart (pPlacement: where the frame stood when
// it closed), it keeps the look and loads the layout and the documents the frame saved as it closed.
bool Walker::MakeFrame(const WINDOWPLACEMENT* pPlacement)
{
    if (pPlacement == NULL) {
        ::RegDeleteTree(HKEY_CURRENT_USER, kProfileRoot);
        SetLook(kLooks[0]);
    }
    // The walk sends the slide and auto-hide timers itself, as a user's pauses would.
    CUIXDockingControlBar::slideInterval = 1000000;
    CUIXDockingControlBar::autoHideCheckInterval = 1000000;
    CUIXAutoHideToolBar::showDelay = 1000000;
    // The planner's clock stands at 10:30 today: the walk ticks it itself (TickClocks), and no minute passing
    // between a check's two reads of the screen moves the current-time marker.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    CUIXPlannerView::SetPresentTime(COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 10, 30, 0));
    const CRect rect = pPlacement != NULL ? CRect(pPlacement->rcNormalPosition) : CRect(20, 20, 1100, 780);
    // The panes' options menus and the tab menu of a pane shown as a document need a context-menu manager.
    if (!contextMenus) {
        contextMenus = std::make_unique<CUIXContextMenuManager>();
        g_pContextMenuMgr = contextMenus.get();
    }
    if (options.kind == FrameKind::Sdi) {
        sdi = std::make_unique<CWalkSdiFrame>();
        sdi->loadLayout = pPlacement != NULL;
        if (!sdi->Create(NULL, _T("Walk"), WS_OVERLAPPEDWINDOW, rect))
            return false;
    } else {
        mdi = std::make_unique<CWalkMdiFrame>(documentStore);
        mdi->loadLayout = pPlacement != NULL;
        if (!mdi->Create(NULL, _T("Walk MDI"), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, rect))
            return false;
    }
    Frame().ShowWindow(pPlacement != NULL && pPlacement->showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW);
    Frame().SetForegroundWindow();
    PumpUntil([&] { return ::GetForegroundWindow() == Frame().GetSafeHwnd(); }, 2000);
    if (mdi && pPlacement != NULL) {
        if (!mdi->LoadMDIState(kProfile))
            return false;
    } else if (mdi) {
        for (int i = 0; i < 3; i++)
            mdi->NewDocument();
        UIX_MDI_TAB_PARAMS params;
        params.stripCloseButton = 1;
        mdi->GetClientArea().EnableTabGroups(TRUE, params);
        for (const auto& entry : mdi->texts)
            knownTexts[entry.first] = entry.second;
    }
    Frame().RecalcLayout();
    Frame().RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
    Pump();
    return true;
}

void Walker::Close()
{
    if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
        Button(FALSE);
    if (CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu())
        pMenu->SendMessage(WM_CLOSE);
    // A document asked to close as the frame goes may ask about its text: the answer is Yes.
    g_questionClient = NULL;
    g_answered.clear();
    g_answerTimer = ::SetTimer(NULL, 0, 50, AnswerQuestion);
    sdi.reset();
    mdi.reset();
    Pump();
    ::KillTimer(NULL, g_answerTimer);
    g_answerTimer = 0;
    g_questionFaults.clear();
    if (contextMenus && g_pContextMenuMgr == contextMenus.get())
        g_pContextMenuMgr = NULL;
    contextMenus.reset();
    SetLook(kLooks[0]);
    CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD, 0);
    CUIXPlannerView::SetPresentTime(COleDateTime());
    ::RegDeleteTree(HKEY_CURRENT_USER, kProfileRoot);
}

std::vector<CUIXDockingControlBar*> Walker::Panes()
{
    std::vector<CUIXDockingControlBar*> panes;
    if (sdi) {
        for (CHostPane* pPane : sdi->Panes())
            panes.push_back(pPane);
    } else {
        panes = mdi->Panes();
    }
    return panes;
}

std::vector<std::string> Walker::PaneNames()
{
    if (sdi)
        return {"tree", "list", "planner", "grid"};
    return {"first", "second"};
}

std::string Walker::NameOf(CUIXDockingControlBar& pane)
{
    const std::vector<CUIXDockingControlBar*> panes = Panes();
    const size_t i = std::find(panes.begin(), panes.end(), &pane) - panes.begin();
    return i < panes.size() ? PaneNames()[i] : std::string("?");
}

CUIXDockingControlBar* Walker::PaneByName(const std::string& name)
{
    const std::vector<std::string> names = PaneNames();
    for (size_t i = 0; i < names.size(); i++) {
        if (names[i] == name)
            return Panes()[i];
    }
    return NULL;
}

CWnd& Walker::View()
{
    return sdi ? (CWnd&)sdi->view : (CWnd&)mdi->GetClientArea();
}

CWnd* Walker::ShownWindowOf(CUIXDockingControlBar& pane)
{
    if (CUIXBaseTabbedBar* pTabbed = pane.GetParentTabbedBar())
        return pTabbed;
    return &pane;
}

bool Walker::IsDocked(CUIXDockingControlBar& pane)
{
    return pane.IsVisible() && pane.GetParentMiniFrame() == NULL && !pane.IsAutoHideMode() &&
           !pane.IsMDITabbed() && ::GetParent(ShownWindowOf(pane)->GetSafeHwnd()) == Frame().GetSafeHwnd();
}

std::vector<CUIXMiniFrameWnd*> Walker::ShownMiniFrames()
{
    std::vector<CUIXMiniFrameWnd*> frames;
    for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(hWnd) || ::GetWindowThreadProcessId(hWnd, NULL) != ::GetCurrentThreadId())
            continue;
        if (CUIXMiniFrameWnd* pMini = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hWnd)))
            frames.push_back(pMini);
    }
    return frames;
}

std::vector<CUIXTabWnd*> Walker::Groups()
{
    std::vector<CUIXTabWnd*> groups;
    if (!mdi)
        return groups;
    const CObList& list = mdi->GetClientArea().GetTabGroups();
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        groups.push_back((CUIXTabWnd*)list.GetNext(pos));
    return groups;
}

std::vector<CWalkDocument*> Walker::Documents()
{
    std::vector<CWalkDocument*> documents;
    if (!mdi)
        return documents;
    for (HWND hChild = ::GetWindow(mdi->GetClientArea().GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (CWalkDocument* pDoc = dynamic_cast<CWalkDocument*>(CWnd::FromHandlePermanent(hChild)))
            documents.push_back(pDoc);
    }
    return documents;
}

// Slides that a step started run to their end, as the timers would run them: the pane the step slid out (pOut) by
// the ticks of its slide-out timer, every other by those of the slide-in timer. A tick's timer says which way the
// pane moves, so an out-slide given in-ticks goes back behind its strip at the first.
void Walker::SettleSlides(CUIXDockingControlBar* pOut)
{
    for (CUIXDockingControlBar* pPane : Panes()) {
        const UINT_PTR nIn = CUIXDockingControlBar::SLIDE_IN_TIMER, nOut = CUIXDockingControlBar::SLIDE_OUT_TIMER;
        for (int n = 0; pPane->IsSliding() && n < 100; n++)
            pPane->SendMessage(WM_TIMER, pPane == pOut ? nOut : nIn);
        for (int n = 0; pPane->IsSliding() && n < 100; n++)
            pPane->SendMessage(WM_TIMER, pPane == pOut ? nIn : nOut);
    }
    Pump();
}

// ---- The operations ----

// The edges of a pane along which a slider may lie, as a step names them.
const char* const kEdgeNames[] = {"left", "top", "right", "bottom"};

// The next random step. Only steps that can run in the frame's present state are drawn, each as often as a user
// does it: the panes are what a user works with most (floated, docked, pinned, closed and shown again, their
// sliders dragged, their floating frames moved and sized), the frame's own steps (looks, menus, sizes, a save of
// the layout) come less often. A step drawn that still cannot run (its button under a floating frame, say) is
// refused, and another drawn in its place.
std::string Walker::Choose()
{
    std::vector<std::pair<std::string, int>> ops;
    const auto add = [&](const std::string& step, int nWeight) {
        if (nWeight > 0)
            ops.push_back({step, nWeight});
    };
    const auto r = [&](int n) { return std::to_string(Rand(random, n)); };
    const std::vector<std::string> names = PaneNames();
    const std::vector<CUIXDockingControlBar*> all = Panes();
    // While both panes of the MDI frame lie docked and neither is a tab of a group, floating one comes more often:
    // the float is what gives the drop on the other's central marker (below) its chance to group the two.
    const bool bDockedApart = mdi && all.size() == 2 && IsDocked(*all[0]) && IsDocked(*all[1]) &&
                              all[0]->GetParentTabbedBar() == NULL && all[1]->GetParentTabbedBar() == NULL;
    std::vector<std::string> docked, floating;
    for (size_t i = 0; i < all.size(); i++) {
        if (IsDocked(*all[i]))
            docked.push_back(names[i]);
        else if (all[i]->IsVisible() && all[i]->GetParentMiniFrame() != NULL &&
                 all[i]->GetParentMiniFrame()->IsWindowVisible())
            floating.push_back(names[i]);
    }
    const char* const floatEdges[] = {"left", "top", "right", "bottom", "corner"};
    const int floatDeltas[] = {-120, -40, 40, 120};
    for (size_t i = 0; i < all.size(); i++) {
        CUIXDockingControlBar& pane = *all[i];
        const std::string& name = names[i];
        // On the MDI frame a pane that is a tab of a group has the steps that act on a tab or on its group come
        // more often, as a user who grouped the panes goes on with the group.
        const int nTab = mdi && pane.GetParentTabbedBar() != NULL ? 4 : 1;
        if (pane.IsMDITabbed()) {
            add("tabdoc:" + name, 6);
            continue;
        }
        if (pane.IsAutoHideMode()) {
            add("unpin:" + name, 6);
            add("slide:" + name, 3);
            add("slidein:" + name, 3);
            continue;
        }
        if (!pane.IsVisible()) {
            add("show:" + name, 8);
            continue;
        }
        if (IsDocked(pane)) {
            add("float:" + name + ":" + r(5), 10 * (bDockedApart ? 3 : nTab));
            add("dblfloat:" + name, 4 * nTab);
            add("pin:" + name, 6 * nTab);
            add("close:" + name, 4 * nTab);
            if (pane.GetParentTabbedBar() != NULL)
                add("untab:" + name, 5 * nTab);
            if (contextMenus) {
                const char* const items[] = {"floating", "autohide", "hide"};
                add("opt:" + name + ":" + items[Rand(random, 3)], 3);
            }
            if (mdi)
                add("tabdoc:" + name, 4 * nTab);
            continue;
        }
        CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
        if (pMini == NULL || !pMini->IsWindowVisible())
            continue;
        // The target of a drop: a docked pane, another floating pane, or the view (the documents) itself.
        std::vector<std::string> targets = {"view"};
        for (const std::string& other : docked)
            targets.push_back(other);
        for (const std::string& other : floating) {
            if (other != name)
                targets.push_back(other);
        }
        add("dock:" + name + ":" + r(9) + ":" + targets[Rand(random, (int)targets.size())], 14);
        add("dbldock:" + name, 4);
        add("fmove:" + name + ":" + r(5), 4);
        add("fedge:" + name + ":" + floatEdges[Rand(random, 5)] + ":" + std::to_string(floatDeltas[Rand(random, 4)]),
            4);
        if (pane.GetParentTabbedBar() == NULL && pMini->GetVisibleBarCount() == 1)
            add("close:" + name, 4);
        else
            add("fclose:" + name, 3);
        if (pane.GetParentTabbedBar() != NULL)
            add("untab:" + name, 5 * nTab);
        if (contextMenus) {
            const char* const items[] = {"docking", "hide"};
            add("opt:" + name + ":" + items[Rand(random, 2)], 2);
        }
        add("lookdrag:" + name + ":" + r(kLookCount), 1);
        if (mdi) {
            if (pane.GetParentTabbedBar() != NULL)
                add("tabdoc:" + name, 2 * nTab);
            // A drop on the other pane's central marker (the two panes as tabs of one group), which the drop's random
            // marker and target rarely make: often while the other lies docked outside the pane's group.
            const std::string& otherPane = names[(i + 1) % names.size()];
            CUIXDockingControlBar& target = *PaneByName(otherPane);
            const bool bGroups = IsDocked(target) && (target.GetParentTabbedBar() == NULL ||
                                                      target.GetParentTabbedBar() != pane.GetParentTabbedBar());
            add("dock:" + name + ":8:" + otherPane, bGroups ? 30 : 4);
        }
    }
    // A slider along an edge of a docked pane (of its group), dragged by a few pixels or by many, past the frame's
    // edge: only the edges a slider lies along are chosen from.
    std::vector<std::string> edges;
    for (size_t i = 0; i < names.size(); i++) {
        for (int nEdge = 0; nEdge < 4 && IsDocked(*all[i]); nEdge++) {
            if (SliderAlong(*all[i], nEdge) != NULL)
                edges.push_back(names[i] + ":" + kEdgeNames[nEdge]);
        }
    }
    if (!edges.empty()) {
        const int deltas[] = {-1200, -160, -40, -6, 6, 40, 160, 1200};
        add("slider:" + edges[Rand(random, (int)edges.size())] + ":" +
                std::to_string(deltas[Rand(random, (int)_countof(deltas))]),
            10);
    }
    // The frame's own steps.
    const bool bPlaced = !Frame().IsZoomed() && !Frame().IsIconic();
    add("menu", 3);
    add("look:" + r(kLookCount), 2);
    if (sdi)
        add("lookview:" + r(kLookCount), 1);
    add("lookpost:" + r(kLookCount), 1);
    add("saveload", 3);
    add("maximize", 2);
    if (bPlaced) {
        add("squeeze", sdi ? 4 : 2);
        // 380x300: the ribbon shows, too narrow for the View page's Look panel, which it collapses into one button.
        const int sizes[][2] = {{220, 160}, {420, 320}, {700, 500}, {1000, 700}, {1200, 860}, {1080, 760}, {380, 300}};
        const auto& size = sizes[Rand(random, (int)_countof(sizes))];
        add("resize:" + std::to_string(size[0]) + ":" + std::to_string(size[1]), 3);
        const char* const frameEdges[] = {"left", "top", "right", "bottom", "corner"};
        const int frameDeltas[] = {-200, -60, 60, 200};
        add(std::string("fsize:") + frameEdges[Rand(random, 5)] + ":" + std::to_string(frameDeltas[Rand(random, 4)]),
            2);
    }
    add("minimize", 1);
    add("away", 1);
    add("restart", 1);
    if (mdi) {
        const bool bGroups = Client()->AreTabGroups();
        const std::vector<CWalkDocument*> documents = Documents();
        const std::vector<CUIXTabWnd*> groups = Groups();
        CWalkDocument* pActive =
            dynamic_cast<CWalkDocument*>(CWnd::FromHandlePermanent((HWND)Client()->SendMessage(WM_MDIGETACTIVE)));
        add("newdoc", 4);
        if (pActive != NULL) {
            add("closedoc", 2);
            add("type:" + std::to_string(1 + Rand(random, 6)), 4);
        }
        if (bGroups) {
            add("tab:" + r(3) + ":" + r(4), 4);
            add("tabclose", 2);
            add("mdisaveload", 2);
            CUIXTabWnd* pGroup = Client()->GetActiveChildGroup();
            if (pGroup != NULL && pGroup->GetTabsNum() >= 2 && pActive != NULL) {
                add("newgroup", 2);
                add("newhgroup", 2);
                add(std::string("tabedge:") + (Rand(random, 2) ? "right" : "bottom"), 2);
            }
            if (groups.size() >= 2) {
                add("movetab:" + r(3) + ":" + r(3), 3);
                if (pActive != NULL)
                    add(std::string("movegroup:") + (Rand(random, 2) ? "next" : "prev"), 2);
            }
        } else {
            add("docmax", 2);
        }
        if (documents.size() >= 2)
            add("ctrltab", 2);
        add("classic", bGroups ? 1 : 3);
        bool bUnsaved = false;
        for (CWalkDocument* pDoc : documents)
            bUnsaved = bUnsaved || pDoc->view.GetModify();
        if (bUnsaved)
            add("closeframe", 1);
    }
    int nTotal = 0;
    for (auto it = ops.begin(); it != ops.end();) {
        if (IsAvoided(it->first)) {
            it = ops.erase(it);
        } else {
            nTotal += it->second;
            ++it;
        }
    }
    if (ops.empty())
        return "away";
    int nPick = Rand(random, nTotal);
    for (const auto& op : ops) {
        if (nPick < op.second)
            return op.first;
        nPick -= op.second;
    }
    return ops.front().first;
}

std::vector<std::string> AllOperationNames(FrameKind kind)
{
    std::vector<std::string> names = {
        "float:PANE:WHERE", "dblfloat:PANE",  "dock:PANE:MARKER:TARGET", "dbldock:PANE", "fmove:PANE:WHERE",
        "fedge:PANE:EDGE:DELTA", "fclose:PANE", "untab:PANE",          "pin:PANE",     "unpin:PANE",
        "slide:PANE",       "slidein:PANE",   "close:PANE",              "show:PANE",    "opt:PANE:ITEM",
        "menu",             "look:N",         "lookview:N",              "lookpost:N",   "lookdrag:PANE:N",
        "saveload",         "maximize",       "minimize",                "squeeze",      "resize:CX:CY",
        "fsize:EDGE:DELTA", "slider:PANE:EDGE:DELTA", "away",           "restart"};
    if (kind == FrameKind::Mdi) {
        for (const char* name : {"newdoc", "closedoc", "tabclose", "type:N", "tab:GROUP:TAB", "ctrltab", "newgroup",
                                 "newhgroup", "tabedge:SIDE", "movetab:FROM:TO", "movegroup:next|prev", "classic",
                                 "docmax", "mdisaveload", "tabdoc:PANE", "closeframe"})
            names.push_back(name);
    }
    return names;
}

bool Walker::Do(const std::string& step)
{
    const std::vector<std::string> w = Words(step);
    if (w.empty())
        return false;
    const auto arg = [&](size_t i) { return i < w.size() ? atoi(w[i].c_str()) : 0; };
    const auto pane = [&](size_t i) { return i < w.size() ? PaneByName(w[i]) : NULL; };
    const std::string& op = w[0];
    const auto own = options.ownOperations.find(op);
    if (own != options.ownOperations.end())
        return own->second(Frame().GetSafeHwnd());
    if (op == "float")
        return pane(1) != NULL && DoFloat(*pane(1), arg(2));
    if (op == "dock")
        return pane(1) != NULL && DoDock(*pane(1), arg(2), pane(3));
    if (op == "untab")
        return pane(1) != NULL && DoUntab(*pane(1));
    if (op == "pin")
        return pane(1) != NULL && DoPin(*pane(1));
    if (op == "unpin")
        return pane(1) != NULL && DoSlide(*pane(1), true);
    if (op == "slide")
        return pane(1) != NULL && DoSlide(*pane(1), false);
    if (op == "close")
        return pane(1) != NULL && DoClose(*pane(1));
    if (op == "show")
        return pane(1) != NULL && DoShow(*pane(1));
    if (op == "menu")
        return DoMenu();
    if (op == "look")
        return DoLook(arg(1) % kLookCount);
    if (op == "resize")
        return DoResize(arg(1), arg(2));
    if (op == "squeeze")
        return DoSqueeze();
    if (op == "saveload")
        return DoSaveLoad();
    if (op == "maximize")
        return DoMaximize();
    if (op == "away")
        return DoAway();
    if (op == "slider")
        return pane(1) != NULL && DoSlider(*pane(1), w.size() > 2 ? w[2] : std::string(), arg(3));
    if (op == "dblfloat")
        return pane(1) != NULL && DoDoubleClickFloat(*pane(1));
    if (op == "dbldock")
        return pane(1) != NULL && DoDoubleClickDock(*pane(1));
    if (op == "fmove")
        return pane(1) != NULL && DoMoveFloating(*pane(1), arg(2));
    if (op == "fedge")
        return pane(1) != NULL && DoSizeFloating(*pane(1), w.size() > 2 ? w[2] : std::string(), arg(3));
    if (op == "fclose")
        return pane(1) != NULL && DoCloseFloating(*pane(1));
    if (op == "slidein")
        return pane(1) != NULL && DoSlideInByClick(*pane(1));
    if (op == "opt")
        return pane(1) != NULL && DoOptionsItem(*pane(1), w.size() > 2 ? w[2] : std::string());
    if (op == "lookview")
        return DoLook(arg(1) % kLookCount, false);
    if (op == "lookpost")
        return DoLookPosted(arg(1) % kLookCount);
    if (op == "lookdrag")
        return pane(1) != NULL && DoLookDuringDrag(*pane(1), arg(2) % kLookCount);
    if (op == "minimize")
        return DoMinimize();
    if (op == "fsize")
        return DoSizeFrame(w.size() > 1 ? w[1] : std::string(), arg(2));
    if (op == "restart")
        return DoRestart();
    if (!mdi)
        return false;
    if (op == "newdoc")
        return DoNewDocument();
    if (op == "closedoc")
        return DoCloseDocument();
    if (op == "type")
        return DoType(arg(1));
    if (op == "tab")
        return DoTab(arg(1), arg(2));
    if (op == "newgroup")
        return DoNewGroup(true);
    if (op == "movetab")
        return DoMoveTab(arg(1), arg(2));
    if (op == "classic")
        return DoClassic();
    if (op == "docmax")
        return DoDocMax();
    if (op == "mdisaveload")
        return DoMdiSaveLoad();
    if (op == "tabdoc")
        return pane(1) != NULL && DoTabbedDocument(*pane(1));
    if (op == "tabclose")
        return DoCloseByTab();
    if (op == "ctrltab")
        return DoCtrlTab();
    if (op == "newhgroup")
        return DoNewGroup(false);
    if (op == "tabedge")
        return DoTabToEdge(w.size() > 1 ? w[1] : std::string());
    if (op == "movegroup")
        return DoMoveToGroup(w.size() > 1 && w[1] == "next");
    if (op == "closeframe")
        return DoCloseFrameUnsaved();
    return false;
}

// Drags the docked pane (or its group of tabs) by its caption and drops it over the view: in its middle or towards
// one of its corners (nWhere 0 to 4). Where a marker lies under the drop the pane docks there instead.
bool Walker::DoFloat(CUIXDockingControlBar& pane, int nWhere)
{
    if (!IsDocked(pane))
        return false;
    CUIXDockingControlBar* pShown = DYNAMIC_DOWNCAST(CUIXDockingControlBar, ShownWindowOf(pane));
    if (pShown == NULL || pShown->GetCaptionHeight() <= 0)
        return false;
    const CRect rect = ScreenRect(*pShown);
    const CPoint ptCaption(rect.left + std::min(20, rect.Width() / 3), rect.top + pShown->GetCaptionHeight() / 2 + 1);
    // A pane squeezed by a small frame may show its caption cut off: only a caption the mouse can reach is dragged.
    if (!Reaches(*pShown, ptCaption) || pShown->HitTest(ptCaption, TRUE) != 2)
        return false;
    CRect rectView = ScreenRect(View());
    if (rectView.Width() < 40 || rectView.Height() < 40)
        rectView = ScreenRect(Frame());
    const CPoint ptCentre = rectView.CenterPoint();
    const CPoint offsets[] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const CPoint ptTarget(ptCentre.x + offsets[nWhere % 5].x * rectView.Width() / 5,
                          ptCentre.y + offsets[nWhere % 5].y * rectView.Height() / 5);
    if (pShown != &pane)
        stepNote = "its group of tabs";
    MoveTo(ptCaption);
    Button(TRUE);
    for (const CPoint& pt : {ptCaption + CPoint(6, 8), ptCaption + CPoint(14, 16), ptTarget + CPoint(10, 10), ptTarget})
        MoveTo(pt);
    // A marker lit under the drop docks the pane there; away from every marker it floats.
    CUIXSmartDockingManager* pSmart = Docking().m_pSDManager;
    const int nLit = pSmart != NULL && pSmart->IsStarted() ? pSmart->GetHighlightedMarker() : -1;
    Button(FALSE);
    Pump();
    PumpUntil([&] { return pane.GetParentMiniFrame() != NULL; }, 1000);
    if (nLit >= 0)
        stepNote = "dropped on marker " + std::to_string(nLit);
    else if (pane.GetParentMiniFrame() == NULL || !pane.IsVisible())
        Fault("dragged by its caption and dropped at " + std::to_string(ptTarget.x) + "," + std::to_string(ptTarget.y) +
              ", away from every marker, the pane did not float");
    return true;
}

// The screen point of the marker (0-3 the side markers, 4-8 the central group's) while a drag shows them; (-1, -1)
// when it does not show.
CPoint Walker::MarkerPoint(int nMarker)
{
    CUIXSmartDockingManager* pSmart = Docking().m_pSDManager;
    if (pSmart == NULL || !pSmart->IsStarted())
        return CPoint(-1, -1);
    CRect rect;
    CUIXSmartDockingMarker* pMarker = NULL;
    if (nMarker < 4) {
        pMarker = pSmart->GetMarker(nMarker);
        if (pMarker == NULL || !pMarker->GetMarkerWnd().IsWindowVisible())
            return CPoint(-1, -1);
        pMarker->GetMarkerWnd().GetWindowRect(rect);
    } else {
        CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup();
        if (pGroup == NULL || !pGroup->GetWnd().IsWindowVisible() || !pGroup->IsMarkerVisible(nMarker))
            return CPoint(-1, -1);
        pMarker = pGroup->GetMarker(nMarker);
        pGroup->GetWindowRect(rect);
    }
    if (pMarker == NULL)
        return CPoint(-1, -1);
    // The marker's middle: the centre of the points of its rectangle that it takes.
    long sx = 0, sy = 0, n = 0;
    for (int y = rect.top; y < rect.bottom; y += 2) {
        for (int x = rect.left; x < rect.right; x += 2) {
            if (pMarker->IsPtIn(CPoint(x, y))) {
                sx += x;
                sy += y;
                n++;
            }
        }
    }
    if (n == 0)
        return CPoint(-1, -1);
    return CPoint(sx / n, sy / n);
}

// Drags the floating pane's frame by its caption over the target (a pane; the view for none) and drops it on the
// marker: 0-3 the side markers, 4-7 the central group's sides, 8 its middle (a tab of the target).
bool Walker::DoDock(CUIXDockingControlBar& pane, int nMarker, CUIXDockingControlBar* pTarget)
{
    CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
    if (pMini == NULL || !pMini->IsWindowVisible() || !pane.IsVisible())
        return false;
    CWnd* pOver = &View();
    // Over a docked pane, or over another floating frame's pane.
    if (pTarget != NULL && pTarget != &pane && IsDocked(*pTarget))
        pOver = ShownWindowOf(*pTarget);
    else if (pTarget != NULL && pTarget != &pane && pTarget->IsVisible() && !pTarget->IsAutoHideMode() &&
             pTarget->GetParentMiniFrame() != NULL && pTarget->GetParentMiniFrame() != pMini &&
             pTarget->GetParentMiniFrame()->IsWindowVisible())
        pOver = ShownWindowOf(*pTarget);
    else
        pTarget = NULL;
    // The target is the pane under the drop when it is not a tab of a group that is not active.
    if (pTarget != NULL && pOver != pTarget && pTarget->GetParentTabbedBar() != NULL &&
        pTarget->GetParentTabbedBar()->GetTabWnd()->GetActiveWnd() != pTarget)
        pTarget = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pTarget->GetParentTabbedBar()->GetTabWnd()->GetActiveWnd());
    // The step as it runs: over the view when the target is not a docked pane.
    if (pOver == &View()) {
        const std::vector<std::string> w = Words(stepWord);
        stepWord = w[0] + ":" + w[1] + ":" + std::to_string(nMarker) + ":view";
        if (IsAvoided(stepWord))
            return false;
    }
    if (nMarker >= 4 && (pOver->GetSafeHwnd() == NULL || ScreenRect(*pOver).Width() < 60 ||
                         ScreenRect(*pOver).Height() < 60))
        return false;
    CRect rectCaption;
    pMini->GetCaptionRect(rectCaption);
    const CRect rectMini = ScreenRect(*pMini);
    const CPoint ptCaption(rectMini.left + std::min(30, rectMini.Width() / 3),
                           rectMini.top + std::max(3, (int)pMini->GetCaptionHeight() / 2 + 3));
    // A floating frame partly under another, or off the screen, may not show its caption there: only a caption the
    // mouse can reach is dragged (a press on another window's caption would start the system's move loop).
    if (!Reaches(*pMini, ptCaption) || pMini->HitTest(ptCaption, TRUE) != HTCAPTION)
        return false;
    // The middle of what shows of the target (a floating target may lie partly off the screen), where no other
    // floating frame covers it.
    CRect rectOver = ScreenRect(*pOver);
    const bool bOverFloating = ::GetAncestor(pOver->GetSafeHwnd(), GA_ROOT) != Frame().GetSafeHwnd();
    if (bOverFloating)
        rectOver.IntersectRect(rectOver, CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    const CPoint ptOver = rectOver.CenterPoint();
    const HWND hOverRoot = ::GetAncestor(::WindowFromPoint(ptOver), GA_ROOT);
    if (bOverFloating && (rectOver.IsRectEmpty() || (hOverRoot != ::GetAncestor(pOver->GetSafeHwnd(), GA_ROOT) &&
                                                     hOverRoot != pMini->GetSafeHwnd())))
        return false;
    MoveTo(ptCaption);
    // The display may stack the floating frames otherwise than the system lists them (the system reorders its list
    // from what the display reports while windows move), and the system takes the display's order once the cursor
    // comes: what lies there is asked again. A press on another frame's border would start the system's
    // sizing loop, which waits for a release the walk, inside it, never sends.
    if (!Reaches(*pMini, ptCaption) || pMini->HitTest(ptCaption, TRUE) != HTCAPTION) {
        Park();
        return false;
    }
    Button(TRUE);
    MoveTo(ptCaption + CPoint(-8, 8));
    MoveTo(ptCaption + CPoint(-20, 20));
    MoveTo(ptOver + CPoint(0, -10));
    MoveTo(ptOver);
    PumpUntil([&] { return MarkerPoint(nMarker).x >= 0; }, 600);
    CPoint ptMarker = MarkerPoint(nMarker);
    if (ptMarker.x < 0) {
        // No such marker here: the frame goes back where it was, as a user puts it back.
        MoveTo(ptCaption + CPoint(-20, 20));
        MoveTo(ptCaption);
        Button(FALSE);
        Pump();
        return true;
    }
    MoveTo(ptMarker + CPoint(1, 1));
    MoveTo(ptMarker);
    CUIXSmartDockingManager* pSmart = Docking().m_pSDManager;
    const bool bLit =
        PumpUntil([&] { return pSmart != NULL && pSmart->GetHighlightedMarker() == nMarker; }, 600);
    // What the central group stands over: the top-level window under its middle, the dragged frame and the
    // guides' own windows left out (a floating frame may lie over the view there).
    HWND hUnderGroup = NULL;
    if (bLit && nMarker >= 4 && pSmart->GetCentralGroup() != NULL) {
        CRect rectGroup;
        pSmart->GetCentralGroup()->GetWindowRect(rectGroup);
        const CPoint ptGroup = rectGroup.CenterPoint();
        for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL && hUnderGroup == NULL;
             hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
            CRect rectWnd;
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
            if (hWnd != pMini->GetSafeHwnd() && ::IsWindowVisible(hWnd) && ::GetWindowRect(hWnd, rectWnd) &&
                rectWnd.PtInRect(ptGroup) && (hWnd == Frame().GetSafeHwnd() || DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd)))
                hUnderGroup = hWnd;
        }
    }
    // What the drop docks beside, by its handle: a group the drop empties goes with its object.
    HWND hOver = pOver->GetSafeHwnd();
    Button(FALSE);
    Pump();
    if (pTarget != NULL && pTarget != &pane && pane.GetParentTabbedBar() != NULL &&
        pane.GetParentTabbedBar() == pTarget->GetParentTabbedBar())
        stepNote = "a tab of the target's group";
    // Over the view a floating frame may lie where the drag went: its pane is what the central group stood over.
    CUIXMiniFrameWnd* pUnder = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hUnderGroup));
    if (bLit && nMarker >= 4 && pUnder != NULL && ::IsWindow(hUnderGroup) &&
        (pTarget == NULL || pTarget->GetParentMiniFrame() != pUnder)) {
        const std::vector<CUIXDockingControlBar*> held = PanesIn(pUnder);
        if (held.size() == 1 || (held.size() > 1 && held[0]->GetParentTabbedBar() != NULL &&
                                 std::all_of(held.begin(), held.end(), [&](CUIXDockingControlBar* p) {
                                     return p->GetParentTabbedBar() == held[0]->GetParentTabbedBar();
                                 }))) {
            pTarget = held[0];
            hOver = ShownWindowOf(*pTarget)->GetSafeHwnd();
        } else {
            // Several panes side by side: which one lay under the drop is not known here.
            return true;
        }
    }
    if (bLit && ::IsWindow(hOver))
        CheckLanded(pane, nMarker, pTarget, CWnd::FromHandle(hOver));
    return true;
}

// The pane dropped on a lit marker lies where the marker said: a side marker (0-3) docks it along that side of the
// frame, outside every other docked pane; a side of the central group (4-7) beside the pane or the view it showed
// over, on that side (in that pane's floating frame when it floats); its middle (8) makes it a tab of that pane's
// group (over the SDI view it docks nothing).
void Walker::CheckLanded(CUIXDockingControlBar& pane, int nMarker, CUIXDockingControlBar* pTarget, CWnd* pOver)
{
    const char* const markerNames[] = {"left side", "right side", "top side", "bottom side", "central left",
                                       "central right", "central top", "central bottom", "middle"};
    const std::string what = std::string("dropped on the ") + markerNames[nMarker] + " marker over " +
                             (pTarget != NULL ? Narrow(Text(*pTarget)) : std::string("the view")) + ", the pane ";
    if (nMarker == UIX_SDMARKER_MIDDLE) {
        if (pTarget == NULL)
            return;
        if (pane.GetParentTabbedBar() == NULL || pane.GetParentTabbedBar() != pTarget->GetParentTabbedBar())
            Fault(what + "is not a tab of its group");
        return;
    }
    const bool bTargetFloats = nMarker >= 4 && pTarget != NULL && pTarget->GetParentMiniFrame() != NULL;
    if (!pane.IsVisible() || pane.IsAutoHideMode() || (!bTargetFloats && pane.GetParentMiniFrame() != NULL) ||
        (bTargetFloats && pane.GetParentMiniFrame() != pTarget->GetParentMiniFrame())) {
        Fault(what + "did not dock there: it is " + PaneStates()[NameOf(pane)].Text());
        return;
    }
    const CRect rect = ScreenRect(*ShownWindowOf(pane));
    const int nSide = nMarker % 4; // left, right, top, bottom
    if (nMarker < 4) {
        // Outside every other docked pane: none lies further towards that side.
        for (CUIXDockingControlBar* pOther : Panes()) {
            if (pOther == &pane || !IsDocked(*pOther) || ShownWindowOf(*pOther) == ShownWindowOf(pane))
                continue;
            const CRect rectOther = ScreenRect(*ShownWindowOf(*pOther));
            const bool bBeyond = nSide == 0   ? rectOther.left < rect.left
                                 : nSide == 1 ? rectOther.right > rect.right
                                 : nSide == 2 ? rectOther.top < rect.top
                                              : rectOther.bottom > rect.bottom;
            if (bBeyond) {
                Fault(what + "lies at " + RectText(rect) + ", inside " + Narrow(Text(*ShownWindowOf(*pOther))) +
                      " at " + RectText(rectOther));
                return;
            }
        }
        return;
    }
    if (pOver == ShownWindowOf(pane))
        return;
    const CRect rectOver = ScreenRect(*pOver);
    const bool bBeside = nSide == 0   ? rect.right <= rectOver.left + 1
                         : nSide == 1 ? rect.left >= rectOver.right - 1
                         : nSide == 2 ? rect.bottom <= rectOver.top + 1
                                      : rect.top >= rectOver.bottom - 1;
    if (!bBeside)
        Fault(what + "lies at " + RectText(rect) + ", not on that side of " + Describe(pOver->GetSafeHwnd()) +
              " at " + RectText(rectOver));
}

// Drags the pane's tab out of its group of tabs into the view.
bool Walker::DoUntab(CUIXDockingControlBar& pane)
{
    CUIXBaseTabbedBar* pTabbed = pane.GetParentTabbedBar();
    if (pTabbed == NULL || !pTabbed->IsWindowVisible() || pane.IsAutoHideMode())
        return false;
    CUIXBaseTabWnd* pTabs = pTabbed->GetTabWnd();
    const int iTab = pTabs->GetTabFromHwnd(pane.GetSafeHwnd());
    CRect rectTab;
    if (iTab < 0 || !pTabs->GetTabRect(iTab, rectTab) || rectTab.IsRectEmpty())
        return false;
    pTabs->ClientToScreen(rectTab);
    CRect rectView = ScreenRect(View());
    if (rectView.Width() < 40)
        rectView = ScreenRect(Frame());
    const CPoint ptFrom = rectTab.CenterPoint();
    // A tab under a floating frame's border: the press would size that frame.
    if (!Reaches(*pTabs, ptFrom))
        return false;
    // The pane is dropped away from the screen's edges, where a user sees it land: the torn-off frame comes held
    // by the point where the pane was last grabbed (by its corner, a pane never dragged), so a drop at the edge,
    // where a squeezed view may lie, would leave all but a sliver of the frame off the screen.
    CRect rectDrop(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    rectDrop.DeflateRect(60, 60);
    const CPoint ptCentre = rectView.CenterPoint();
    const CPoint ptTo(std::max(rectDrop.left, std::min(ptCentre.x + 20, rectDrop.right)),
                      std::max(rectDrop.top, std::min(ptCentre.y + 20, rectDrop.bottom)));
    DragAlong({ptFrom, ptFrom + CPoint(0, -12), ptFrom + CPoint(60, -40), ptTo + CPoint(5, 5), ptTo});
    return true;
}

// Clicks the pin of the docked pane's caption (its group's, for a tab).
bool Walker::DoPin(CUIXDockingControlBar& pane)
{
    if (!IsDocked(pane))
        return false;
    CUIXDockingControlBar* pShown = DYNAMIC_DOWNCAST(CUIXDockingControlBar, ShownWindowOf(pane));
    CUIXCaptionButton* pPin = pShown != NULL ? pShown->FindButtonByHitCode(UIX_HTAUTOHIDE) : NULL;
    if (pPin == NULL || pPin->hidden)
        return false;
    const CPoint pt = (pPin->GetRect() + ScreenRect(*pShown).TopLeft()).CenterPoint();
    // A pane squeezed by a small frame may show its buttons cut off: only a pin the mouse can reach is clicked.
    if (!Reaches(*pShown, pt) ||
        pShown->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) != UIX_HTAUTOHIDE)
        return false;
    if (pShown != &pane)
        stepNote = "its group of tabs";
    Click(pt);
    SettleSlides();
    return true;
}

// Slides the pinned pane out by resting the cursor on its button on the strip, then clicks its pin (bUnpin), or
// checks what shows and moves the cursor away, and the pane slides back in.
bool Walker::DoSlide(CUIXDockingControlBar& pane, bool bUnpin)
{
    if (!pane.IsAutoHideMode() || pane.GetAutoHideButton() == NULL || pane.GetAutoHideToolBar() == NULL)
        return false;
    CUIXAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
    if (!pToolBar->IsWindowVisible())
        return false;
    CRect rectButton = pane.GetAutoHideButton()->GetRect();
    pToolBar->ClientToScreen(rectButton);
    // A floating frame over the strip's button: the cursor rests on the frame, and the pane rightly stays in. The
    // display's order of the floating frames is taken once the cursor comes: what lies there is asked again.
    if (!Reaches(*pToolBar, rectButton.CenterPoint()))
        return false;
    MoveTo(rectButton.CenterPoint() + CPoint(1, 0));
    MoveTo(rectButton.CenterPoint());
    if (!Reaches(*pToolBar, rectButton.CenterPoint())) {
        Park();
        return false;
    }
    pToolBar->SendMessage(WM_TIMER, CUIXAutoHideToolBar::SHOW_TIMER);
    SettleSlides(&pane);
    if (!pane.IsWindowVisible()) {
        Fault("the pinned pane did not slide out while the cursor rested on its button");
        return true;
    }
    if (bUnpin) {
        CUIXCaptionButton* pPin = pane.FindButtonByHitCode(UIX_HTAUTOHIDE);
        if (pPin == NULL)
            return true;
        const CPoint pt = (pPin->GetRect() + ScreenRect(pane).TopLeft()).CenterPoint();
        // A floating frame over the slid-out pane's pin would take the press (on its caption, the system's move
        // loop): the pane slides back in and the step does not run.
        if (Reaches(pane, pt)) {
            MoveTo(pt + CPoint(0, 3));
            Click(pt);
            SettleSlides();
            return true;
        }
    } else {
        // Out: what shows is checked.
        CheckAll();
    }
    // The cursor leaves and the pane slides back in.
    Park();
    pane.SendMessage(WM_TIMER, CUIXDockingControlBar::AUTOHIDE_TIMER);
    SettleSlides();
    return !bUnpin;
}

// Clicks the close button of the pane's caption (its floating frame's, when it floats alone).
bool Walker::DoClose(CUIXDockingControlBar& pane)
{
    if (!pane.IsVisible() || pane.IsAutoHideMode() || pane.IsMDITabbed())
        return false;
    CPoint pt(-1, -1);
    if (CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame()) {
        if (pane.GetParentTabbedBar() != NULL || pMini->GetVisibleBarCount() != 1)
            return false;
        CUIXCaptionButton* pClose = pMini->FindButton(UIX_MF_HTCLOSE);
        if (pClose == NULL || pClose->hidden)
            return false;
        pt = (pClose->GetRect() + ScreenRect(*pMini).TopLeft()).CenterPoint();
        // Another floating frame may show over the button (the display's order is taken once the cursor comes):
        // only a button the mouse reaches is clicked.
        MoveTo(pt);
        if (!Reaches(*pMini, pt) ||
            pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) != UIX_MF_HTCLOSE) {
            Park();
            return false;
        }
    } else {
        CUIXDockingControlBar* pShown = DYNAMIC_DOWNCAST(CUIXDockingControlBar, ShownWindowOf(pane));
        CUIXCaptionButton* pClose = pShown != NULL ? pShown->FindButtonByHitCode(UIX_HTCLOSE) : NULL;
        if (pClose == NULL || pClose->hidden)
            return false;
        // A group of tabs closes its active tab: the pane's tab is chosen first, where the press reaches it (a
        // press on the page over a hidden strip could start the page's own drag loop).
        CUIXBaseTabbedBar* pTabbed = pane.GetParentTabbedBar();
        if (pTabbed != NULL && pTabbed->GetTabWnd()->GetActiveWnd() != &pane) {
            CUIXBaseTabWnd* pTabs = pTabbed->GetTabWnd();
            const int iTab = pTabs->GetTabFromHwnd(pane.GetSafeHwnd());
            CRect rectTab;
            if (iTab < 0 || !pTabs->GetTabRect(iTab, rectTab) || rectTab.IsRectEmpty())
                return false;
            pTabs->ClientToScreen(rectTab);
            if (!Reaches(*pTabs, rectTab.CenterPoint()))
                return false;
            Click(rectTab.CenterPoint());
        }
        pt = (pClose->GetRect() + ScreenRect(*pShown).TopLeft()).CenterPoint();
        if (!Reaches(*pShown, pt) ||
            pShown->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) != UIX_HTCLOSE)
            return false;
        if (pTabbed != NULL)
            stepNote = "a tab of its group";
    }
    Click(pt);
    Pump();
    return true;
}

// Shows the closed pane by its command: the View menu's item on the MDI frame, the Home page's button on the SDI
// frame.
bool Walker::DoShow(CUIXDockingControlBar& pane)
{
    if (pane.IsVisible() || pane.IsAutoHideMode())
        return false;
    const std::vector<CUIXDockingControlBar*> panes = Panes();
    const UINT nCmd = kCmdShowPaneFirst + (UINT)(std::find(panes.begin(), panes.end(), &pane) - panes.begin());
    if (mdi) {
        if (!ChooseFromMenuBar(_T("&View"), nCmd))
            Frame().SendMessage(WM_COMMAND, nCmd);
    } else {
        Frame().SendMessage(WM_COMMAND, nCmd);
    }
    Pump();
    return true;
}

// Clicks the menu bar's item and then the command's item in the popup it opens. FALSE when either is missing.
bool Walker::ChooseFromMenuBar(LPCTSTR lpszMenu, UINT nCommand)
{
    CUIXMenuBar& menuBar = mdi->menuBar;
    if (!menuBar.IsWindowVisible())
        return false;
    for (int i = 0; i < menuBar.GetCount(); i++) {
        if (menuBar.GetButton(i)->Text != lpszMenu)
            continue;
        CRect rectItem;
        menuBar.GetItemRect(i, rectItem);
        if (rectItem.IsRectEmpty())
            return false;
        menuBar.ClientToScreen(rectItem);
        if (!Reaches(menuBar, rectItem.CenterPoint()))
            return false;
        Click(rectItem.CenterPoint());
        PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 2000);
        CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu();
        if (pMenu == NULL)
            return false;
        Pump(30);
        CUIXPopupMenuBar* pItems = pMenu->GetMenuBar();
        for (int j = 0; j < pItems->GetCount(); j++) {
            if (pItems->GetButton(j)->CommandId != nCommand)
                continue;
            CRect rect;
            pItems->GetItemRect(j, rect);
            pItems->ClientToScreen(rect);
            Click(rect.CenterPoint());
            Pump();
            return true;
        }
        Keys({VK_ESCAPE});
        Keys({VK_ESCAPE});
        return false;
    }
    return false;
}

// Opens a menu and leaves it with Escape: File on the menu bar, the application button's menu on the ribbon.
bool Walker::DoMenu()
{
    CPoint pt;
    if (mdi) {
        CUIXMenuBar& menuBar = mdi->menuBar;
        CRect rectItem;
        if (!menuBar.IsWindowVisible() || menuBar.GetCount() == 0)
            return false;
        menuBar.GetItemRect(0, rectItem);
        menuBar.ClientToScreen(rectItem);
        pt = rectItem.CenterPoint();
    } else {
        if (!sdi->ribbon.IsWindowVisible() || sdi->applicationButton.rect.IsRectEmpty())
            return false;
        pt = sdi->applicationButton.rect.CenterPoint();
        sdi->ribbon.ClientToScreen(&pt);
    }
    if (!Reaches(mdi ? (CWnd&)mdi->menuBar : (CWnd&)sdi->ribbon, pt))
        return false;
    Click(pt);
    PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 1500);
    // The user reads the menu a moment: the program's loop idles while it shows.
    Pump(30);
    Keys({VK_ESCAPE});
    Keys({VK_ESCAPE});
    Pump(30);
    return true;
}

// Presses the collapsed panel's button on the ribbon and clicks the element's copy in the panel it drops down. False
// when the button or the copy is out of the mouse's reach (a floating frame over it, the popup cut off by the
// screen): the popup is left with Escape and the step's note says so.
bool Walker::ChooseFromCollapsedPanel(CUIXRibbonPanel& panel, CUIXBaseRibbonElement& element)
{
    CUIXRibbonBar& ribbon = sdi->ribbon;
    CRect rectButton = panel.GetDefaultButton().rect;
    ribbon.ClientToScreen(rectButton);
    if (!Reaches(ribbon, rectButton.CenterPoint())) {
        Keys({VK_ESCAPE});
        Pump();
        stepNote = "look left as it was: the collapsed panel's button out of reach";
        return false;
    }
    Click(rectButton.CenterPoint());
    PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 1500);
    CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu();
    CUIXRibbonPanelMenuBar* pBar =
        pMenu != NULL ? DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, pMenu->GetMenuBar()) : NULL;
    CUIXBaseRibbonElement* pCopy = pBar != NULL ? pBar->FindByOrigin(&element) : NULL;
    CRect rect = pCopy != NULL ? pCopy->rect : CRect();
    if (pBar != NULL)
        pBar->ClientToScreen(rect);
    if (pCopy == NULL || pCopy->rect.IsRectEmpty() || !Reaches(*pBar, rect.CenterPoint())) {
        if (pMenu != NULL)
            Keys({VK_ESCAPE});
        Keys({VK_ESCAPE});
        Pump();
        stepNote = pMenu == NULL ? "look left as it was: the collapsed panel opened no popup"
                                 : "look left as it was: its button out of reach in the collapsed panel's popup";
        return false;
    }
    Click(rect.CenterPoint());
    PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 1500);
    return true;
}

// Chooses the look by its command: the View menu's item on the MDI frame, the View page's button on the ribbon.
bool Walker::DoLook(int iLook, bool bBackHome)
{
    const UINT nCmd = kCmdLookFirst + iLook;
    bool bFromPopup = false;
    if (mdi) {
        if (!ChooseFromMenuBar(_T("&View"), nCmd))
            return false;
    } else {
        CUIXRibbonBar& ribbon = sdi->ribbon;
        CRect rectTab = sdi->viewPage->GetTab().rect;
        if (!ribbon.IsWindowVisible() || rectTab.IsRectEmpty())
            return false;
        ribbon.ClientToScreen(rectTab);
        if (!Reaches(ribbon, rectTab.CenterPoint()))
            return false;
        Click(rectTab.CenterPoint());
        CUIXBaseRibbonElement* pButton = ribbon.FindByID(nCmd, TRUE);
        CRect rect = pButton != NULL ? pButton->rect : CRect();
        ribbon.ClientToScreen(rect);
        CUIXRibbonPanel* pLooks = sdi->viewPage->GetPanelCount() > 0 ? sdi->viewPage->GetPanel(0) : NULL;
        if (pButton != NULL && pLooks != NULL && pLooks->IsCollapsed()) {
            // A ribbon too narrow for its page shows the Look panel as its one button: pressed, it drops the panel
            // down, and the look is chosen there.
            if (!ChooseFromCollapsedPanel(*pLooks, *pButton))
                return true;
            bFromPopup = true;
        } else if (pButton == NULL || pButton->rect.IsRectEmpty() || !Reaches(ribbon, rect.CenterPoint())) {
            // A floating frame covers the look's button: the look is left as it is, the page stays open (a step
            // that ran: its replay does the same).
            Keys({VK_ESCAPE});
            Pump();
            stepNote = "look left as it was: its button out of reach";
            return true;
        } else {
            Click(rect.CenterPoint());
        }
        // Back to the Home page, as a user goes on working.
        rectTab = sdi->home->GetTab().rect;
        ribbon.ClientToScreen(rectTab);
        if (bBackHome && Reaches(ribbon, rectTab.CenterPoint()))
            Click(rectTab.CenterPoint());
    }
    look = iLook;
    Pump();
    const Look& want = kLooks[iLook];
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const bool bShown =
        pManager != NULL && pManager->GetRuntimeClass() == want.managerClass &&
        (want.managerClass == RUNTIME_CLASS(CUIXVisualManager2007)
             ? CUIXVisualManager2007::GetStyle() == (CUIXVisualManager2007::Style)want.style
             : want.managerClass != RUNTIME_CLASS(CUIXVisualManager2010) ||
                   CUIXVisualManager2010::GetStyle() == (CUIXVisualManager2010::Style)want.style);
    stepNote = std::string("look ") + Narrow(want.name) + (bFromPopup ? ", from the collapsed panel" : "");
    if (!bShown)
        Fault(std::string("the look's command was chosen, but the frame does not show the ") +
              Narrow(want.name) + " look");
    return true;
}

bool Walker::DoResize(int cx, int cy)
{
    if (Frame().IsZoomed() || Frame().IsIconic())
        return false;
    Frame().SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    return true;
}

// The frame made very small and back: the docked panes come back at their sizes.
bool Walker::DoSqueeze()
{
    if (Frame().IsZoomed() || Frame().IsIconic())
        return false;
    std::map<CWnd*, CSize> sizes;
    for (CUIXDockingControlBar* pPane : Panes()) {
        if (IsDocked(*pPane))
            sizes[ShownWindowOf(*pPane)] = ScreenRect(*ShownWindowOf(*pPane)).Size();
    }
    const CRect rect = ScreenRect(Frame());
    Frame().SetWindowPos(NULL, 0, 0, 220, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    Frame().SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
    for (const auto& entry : sizes) {
        if (!::IsWindow(entry.first->GetSafeHwnd()))
            continue;
        const CSize size = ScreenRect(*entry.first).Size();
        if (abs(size.cx - entry.second.cx) > 2 || abs(size.cy - entry.second.cy) > 2) {
            char sz[160];
            snprintf(sz, sizeof(sz), "the frame made small and back: %s is %ldx%ld, was %ldx%ld",
                     Narrow(Text(*entry.first)).c_str(), (long)size.cx, (long)size.cy, (long)entry.second.cx,
                     (long)entry.second.cy);
            Fault(sz);
        }
    }
    return true;
}

std::map<std::string, PaneState> Walker::PaneStates()
{
    std::map<std::string, PaneState> states;
    const std::vector<std::string> names = PaneNames();
    const std::vector<CUIXDockingControlBar*> panes = Panes();
    for (size_t i = 0; i < panes.size(); i++) {
        CUIXDockingControlBar& pane = *panes[i];
        PaneState state;
        state.visible = pane.IsVisible() != FALSE;
        state.floating = pane.GetParentMiniFrame() != NULL;
        state.autoHide = pane.IsAutoHideMode() != FALSE;
        CWnd* pShown = ShownWindowOf(pane);
        state.rect = ScreenRect(*pShown);
        if (state.floating)
            state.rect = ScreenRect(*pane.GetParentMiniFrame());
        if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, pShown))
            state.side = pBar->GetCurrentAlignment() & CBRS_ALIGN_ANY;
        if (CUIXBaseTabbedBar* pTabbed = pane.IsMDITabbed() ? NULL : pane.GetParentTabbedBar()) {
            state.tabbed = true;
            CUIXBaseTabWnd* pTabs = pTabbed->GetTabWnd();
            for (int t = 0; pTabs != NULL && t < pTabs->GetTabsNum(); t++) {
                CWnd* pTab = pTabs->GetTabWnd(t);
                std::string tabName = pTab != NULL ? Narrow(Text(*pTab)) : "?";
                for (size_t j = 0; j < panes.size(); j++) {
                    if (pTab == panes[j])
                        tabName = names[j];
                }
                state.group += std::string(t ? ", " : "") + (t == pTabs->GetActiveTab() ? "*" : "") + tabName;
            }
        }
        states[names[i]] = state;
    }
    return states;
}

// Every pane stands as it stood before (a save and load, a restart): a floating frame pushed so far off the screen
// that the mouse no longer reaches its caption comes back onto it. bDockedPlaces: the docked panes' rectangles too.
void Walker::ComparePaneStates(const std::map<std::string, PaneState>& before,
                               const std::map<std::string, PaneState>& after, const char* lpszWhen, bool bDockedPlaces)
{
    for (const auto& entry : before) {
        PaneState was = entry.second;
        const PaneState& now = after.at(entry.first);
        if (was.visible && was.floating)
            was.rect = CUIXDockManager::OntoMonitor(was.rect);
        const bool bRect = bDockedPlaces || (was.visible && was.floating);
        if (!was.Same(now, bRect))
            Fault(std::string(lpszWhen) + ", " + entry.first + " is not back: " + now.Text() + "; was " + was.Text());
    }
}

// Saves the layout and loads it again: every pane stays where it was.
bool Walker::DoSaveLoad()
{
    const std::map<std::string, PaneState> before = PaneStates();
    Docking().SaveState(kProfile, 0);
    if (!Docking().LoadState(kProfile, 0)) {
        Fault("the layout just saved could not be loaded");
        return true;
    }
    Docking().SetDockState();
    Frame().RecalcLayout();
    Pump();
    SettleSlides();
    ComparePaneStates(before, PaneStates(), "saved and loaded", true);
    return true;
}

// Maximises the frame by its caption's command and restores it.
bool Walker::DoMaximize()
{
    if (Frame().IsIconic())
        return false;
    Frame().SendMessage(WM_SYSCOMMAND, Frame().IsZoomed() ? SC_RESTORE : SC_MAXIMIZE);
    Pump();
    return true;
}

// Clicks the desktop in the screen's corner, as a user who turns to another program: the frame loses the activation,
// and the checks see it as it shows inactive. The next step that clicks into the frame activates it again. A frame
// over the corner (maximised) leaves no desktop there: the step is skipped.
bool Walker::DoAway()
{
    const CPoint pt(::GetSystemMetrics(SM_CXSCREEN) - 3, ::GetSystemMetrics(SM_CYSCREEN) - 3);
    if (::WindowFromPoint(pt) != ::GetDesktopWindow())
        return false;
    Click(pt);
    PumpUntil([&] { return ::GetActiveWindow() != Frame().GetSafeHwnd(); }, 1000);
    Pump(30);
    return true;
}

// ---- Input that the system's own loops read ----

// Mouse input given from a timer of the thread, one event a tick: the system's loops that a press may start (the
// sizing of a frame by its edge, the tracking of a caption button) run their own message loop until the release,
// and run the thread's timers there, so the input goes on inside them. Each event moves the cursor to its point,
// with a button's press or release (MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP) or none (0).
struct FedEvent
{
    CPoint pt;
    DWORD dwButton;
};
std::deque<FedEvent> g_fed;
UINT_PTR g_feedTimer = 0;

void CALLBACK FeedNextEvent(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_fed.empty()) {
        ::KillTimer(NULL, g_feedTimer);
        g_feedTimer = 0;
        return;
    }
    const FedEvent event = g_fed.front();
    g_fed.pop_front();
    g_mousePath.push_back(event.pt);
    if (g_mousePath.size() > 6)
        g_mousePath.pop_front();
    ::SetCursorPos(event.pt.x, event.pt.y);
    SendMouseInput(MOUSEEVENTF_MOVE | event.dwButton);
    if (event.dwButton & MOUSEEVENTF_LEFTDOWN) {
        g_lastPress = event.pt;
        g_lastPressTime = ::GetTickCount();
    }
}

void Feed(std::vector<FedEvent> events)
{
    g_fed.assign(events.begin(), events.end());
    g_feedTimer = ::SetTimer(NULL, 0, 15, FeedNextEvent);
    PumpUntil([] { return g_feedTimer == 0; }, 10000);
    PumpUntil([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 1000);
    Pump();
}

// Presses and releases of the left button at the point, all in the input queue before the loop runs: a loop of the
// system that a press starts and that reads only the mouse's messages (the tracking of a caption button) finds the
// release there.
void QueuedClicks(CPoint pt, int nClicks)
{
    MoveTo(pt);
    Button(TRUE, FALSE, true);
    std::vector<INPUT> inputs;
    for (int i = 0; i < nClicks; i++) {
        for (const DWORD dwFlags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
            INPUT input = {};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = dwFlags;
            inputs.push_back(input);
        }
    }
    ::SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
    g_lastPress = pt;
    g_lastPressTime = ::GetTickCount();
    PumpUntil([] { return (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 1000);
    Pump();
}

// A press and release at the point.
void FeedClick(CPoint pt)
{
    QueuedClicks(pt, 1);
}

// Two clicks at the point within the double-click time.
void DoubleClick(CPoint pt)
{
    QueuedClicks(pt, 2);
}

// Pressed at the first point, moved through the others in small steps, released at the last.
void FeedDrag(CPoint ptFrom, CPoint ptTo)
{
    MoveTo(ptFrom);
    Button(TRUE, FALSE, true);
    std::vector<FedEvent> events = {{ptFrom, MOUSEEVENTF_LEFTDOWN}};
    for (int i = 1; i <= 6; i++)
        events.push_back({ptFrom + CPoint((ptTo.x - ptFrom.x) * i / 6, (ptTo.y - ptFrom.y) * i / 6), 0});
    events.push_back({ptTo, MOUSEEVENTF_LEFTUP});
    Feed(events);
}

// The point of the frame's caption whose hit code is the one given (a caption button), scanning the caption's row
// from the right; (-1, -1) when there is none.
CPoint CaptionButtonPoint(CWnd& frame, UINT nHit)
{
    const CRect rect = ScreenRect(frame);
    for (int y = rect.top + 4; y < rect.top + 40 && y < rect.bottom; y += 3) {
        for (int x = rect.right - 3; x > rect.right - 160 && x > rect.left; x -= 3) {
            if ((UINT)frame.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, y)) == nHit && Reaches(frame, CPoint(x, y)))
                return CPoint(x, y);
        }
    }
    return CPoint(-1, -1);
}

// The point on the edge of a window's rectangle (left, top, right, bottom or its bottom right corner) a press takes
// to size it, and the hit code the window should answer there; the direction the edge moves as the delta grows.
struct EdgePoint
{
    CPoint pt;
    UINT nHit;
    CPoint direction;
};

bool EdgeOf(const CRect& rect, const std::string& edge, EdgePoint& at)
{
    const CPoint ptCentre = rect.CenterPoint();
    if (edge == "left")
        at = {CPoint(rect.left + 1, ptCentre.y), HTLEFT, CPoint(1, 0)};
    else if (edge == "top")
        at = {CPoint(ptCentre.x, rect.top + 1), HTTOP, CPoint(0, 1)};
    else if (edge == "right")
        at = {CPoint(rect.right - 2, ptCentre.y), HTRIGHT, CPoint(1, 0)};
    else if (edge == "bottom")
        at = {CPoint(ptCentre.x, rect.bottom - 2), HTBOTTOM, CPoint(0, 1)};
    else if (edge == "corner")
        at = {CPoint(rect.right - 2, rect.bottom - 2), HTBOTTOMRIGHT, CPoint(1, 1)};
    else
        return false;
    return true;
}

// The drag of an edge by the delta as the cursor can make it: the cursor stops at the screen's edges.
CPoint EdgeTarget(const EdgePoint& at, int nDelta)
{
    CPoint pt = at.pt + CPoint(at.direction.x * nDelta, at.direction.y * nDelta);
    pt.x = std::max(0, std::min((int)pt.x, ::GetSystemMetrics(SM_CXSCREEN) - 1));
    pt.y = std::max(0, std::min((int)pt.y, ::GetSystemMetrics(SM_CYSCREEN) - 1));
    return pt;
}

// The window sized by its edge lies where the drag put that edge, and its other edges stay: a smaller size than
// its minimum (the system's minimum tracking size) stops the edge there.
std::string SizedByEdge(HWND hWnd, const CRect& before, const CRect& after, const std::string& edge, CPoint ptFrom,
                        CPoint ptTo)
{
    MINMAXINFO info = {};
    info.ptMinTrackSize.x = ::GetSystemMetrics(SM_CXMINTRACK);
    info.ptMinTrackSize.y = ::GetSystemMetrics(SM_CYMINTRACK);
    info.ptMaxTrackSize.x = ::GetSystemMetrics(SM_CXMAXTRACK);
    info.ptMaxTrackSize.y = ::GetSystemMetrics(SM_CYMAXTRACK);
    ::SendMessage(hWnd, WM_GETMINMAXINFO, 0, (LPARAM)&info);
    CRect want = before;
    const int dx = ptTo.x - ptFrom.x, dy = ptTo.y - ptFrom.y;
    if (edge == "left")
        want.left = std::min(before.left + dx, before.right - (int)info.ptMinTrackSize.x);
    else if (edge == "top")
        want.top = std::min(before.top + dy, before.bottom - (int)info.ptMinTrackSize.y);
    else if (edge == "right")
        want.right = std::max(before.right + dx, before.left + (int)info.ptMinTrackSize.x);
    else if (edge == "bottom")
        want.bottom = std::max(before.bottom + dy, before.top + (int)info.ptMinTrackSize.y);
    else {
        want.right = std::max(before.right + dx, before.left + (int)info.ptMinTrackSize.x);
        want.bottom = std::max(before.bottom + dy, before.top + (int)info.ptMinTrackSize.y);
    }
    want.right = std::min(want.right, want.left + (LONG)info.ptMaxTrackSize.x);
    want.bottom = std::min(want.bottom, want.top + (LONG)info.ptMaxTrackSize.y);
    if (abs(after.left - want.left) <= 1 && abs(after.top - want.top) <= 1 && abs(after.right - want.right) <= 1 &&
        abs(after.bottom - want.bottom) <= 1)
        return std::string();
    return "its " + edge + " edge dragged from " + std::to_string(ptFrom.x) + "," + std::to_string(ptFrom.y) +
           " to " + std::to_string(ptTo.x) + "," + std::to_string(ptTo.y) + ", it lies at " + RectText(after) +
           " for " + RectText(want) + " (was " + RectText(before) + ")";
}

// ---- More steps of a user ----

// A double click on the docked pane's caption (its group's) floats it.
bool Walker::DoDoubleClickFloat(CUIXDockingControlBar& pane)
{
    if (!IsDocked(pane))
        return false;
    CUIXDockingControlBar* pShown = DYNAMIC_DOWNCAST(CUIXDockingControlBar, ShownWindowOf(pane));
    if (pShown == NULL || pShown->GetCaptionHeight() <= 0)
        return false;
    const CRect rect = ScreenRect(*pShown);
    const CPoint pt(rect.left + std::min(20, rect.Width() / 3), rect.top + pShown->GetCaptionHeight() / 2 + 1);
    if (!Reaches(*pShown, pt) || pShown->HitTest(pt, TRUE) != 2)
        return false;
    if (pShown != &pane)
        stepNote = "its group of tabs";
    DoubleClick(pt);
    PumpUntil([&] { return pane.GetParentMiniFrame() != NULL; }, 1000);
    if (pane.GetParentMiniFrame() == NULL || !pane.IsVisible())
        Fault("a double click on the docked pane's caption did not float it");
    return true;
}

// The point of the floating frame's caption a press takes to drag it; (-1, -1) when the mouse does not reach it.
CPoint Walker::FloatingCaptionPoint(CUIXMiniFrameWnd& mini)
{
    const CRect rectMini = ScreenRect(mini);
    const CPoint pt(rectMini.left + std::min(30, rectMini.Width() / 3),
                    rectMini.top + std::max(3, (int)mini.GetCaptionHeight() / 2 + 3));
    if (!Reaches(mini, pt) || mini.HitTest(pt, TRUE) != HTCAPTION)
        return CPoint(-1, -1);
    return pt;
}

// The visible panes a floating frame holds.
std::vector<CUIXDockingControlBar*> Walker::PanesIn(CUIXMiniFrameWnd* pMini)
{
    std::vector<CUIXDockingControlBar*> held;
    for (CUIXDockingControlBar* pPane : Panes()) {
        if (pPane->IsVisible() && pPane->GetParentMiniFrame() == pMini)
            held.push_back(pPane);
    }
    return held;
}

// A double click on the floating frame's caption docks what it holds where it was docked last.
bool Walker::DoDoubleClickDock(CUIXDockingControlBar& pane)
{
    CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
    if (pMini == NULL || !pMini->IsWindowVisible() || !pane.IsVisible())
        return false;
    const CPoint pt = FloatingCaptionPoint(*pMini);
    if (pt.x < 0)
        return false;
    const std::vector<CUIXDockingControlBar*> held = PanesIn(pMini);
    DoubleClick(pt);
    PumpUntil([&] { return pane.GetParentMiniFrame() == NULL; }, 1000);
    for (CUIXDockingControlBar* pHeld : held) {
        if (pHeld->IsVisible() && pHeld->GetParentMiniFrame() != NULL)
            Fault("a double click on the floating frame's caption left " + Narrow(Text(*pHeld)) + " floating");
    }
    return true;
}

// Drags the floating frame by its caption to another place on the screen, away from every docking marker: it stays
// floating, where it was dropped.
bool Walker::DoMoveFloating(CUIXDockingControlBar& pane, int nWhere)
{
    CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
    if (pMini == NULL || !pMini->IsWindowVisible() || !pane.IsVisible())
        return false;
    const CPoint ptCaption = FloatingCaptionPoint(*pMini);
    if (ptCaption.x < 0)
        return false;
    const CPoint offsets[] = {{-160, -90}, {170, 70}, {-70, 130}, {210, -70}, {40, -150}};
    CRect rectOn(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    rectOn.DeflateRect(40, 40);
    const auto onScreen = [&](CPoint pt) {
        return CPoint(std::max(rectOn.left, std::min(pt.x, rectOn.right)),
                      std::max(rectOn.top, std::min(pt.y, rectOn.bottom)));
    };
    const CRect rectBefore = ScreenRect(*pMini);
    CUIXSmartDockingManager* pSmart = Docking().m_pSDManager;
    const auto lit = [&] { return pSmart != NULL && pSmart->IsStarted() ? pSmart->GetHighlightedMarker() : -1; };
    MoveTo(ptCaption);
    if (!Reaches(*pMini, ptCaption) || pMini->HitTest(ptCaption, TRUE) != HTCAPTION) {
        Park();
        return false;
    }
    Button(TRUE);
    MoveTo(ptCaption + CPoint(-8, 8));
    MoveTo(ptCaption + CPoint(-20, 20));
    // The drop point, or one beside it where no marker lights.
    CPoint ptDrop = onScreen(ptCaption + offsets[nWhere % 5]);
    const CPoint nudges[] = {{0, 0}, {0, 60}, {60, 0}, {0, -60}, {-60, 0}, {90, 90}};
    bool bClear = false;
    for (const CPoint& nudge : nudges) {
        const CPoint pt = onScreen(ptDrop + nudge);
        MoveTo(pt + CPoint(1, 1));
        MoveTo(pt);
        if (lit() < 0) {
            ptDrop = pt;
            bClear = true;
            break;
        }
    }
    Button(FALSE);
    Pump();
    if (!bClear) {
        stepNote = "dropped on a marker: every place tried lit one";
        return true;
    }
    if (pane.GetParentMiniFrame() != pMini || !::IsWindow(pMini->GetSafeHwnd()) || !pMini->IsWindowVisible()) {
        Fault("the floating frame moved by its caption and dropped away from every marker did not stay floating");
        return true;
    }
    const CRect rectWant = CUIXDockManager::OntoMonitor(rectBefore + (ptDrop - ptCaption));
    const CRect rectNow = ScreenRect(*pMini);
    if (abs(rectNow.left - rectWant.left) > 2 || abs(rectNow.top - rectWant.top) > 2 || rectNow.Size() != rectBefore.Size())
        Fault("the floating frame dropped at " + std::to_string(ptDrop.x) + "," + std::to_string(ptDrop.y) +
              " lies at " + RectText(rectNow) + ", not at " + RectText(rectWant));
    return true;
}

// Drags an edge of the floating frame (or its bottom right corner) by the delta: the frame is sized so.
bool Walker::DoSizeFloating(CUIXDockingControlBar& pane, const std::string& edge, int nDelta)
{
    CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
    if (pMini == NULL || !pMini->IsWindowVisible() || !pane.IsVisible())
        return false;
    const CRect rectBefore = ScreenRect(*pMini);
    EdgePoint at;
    if (!EdgeOf(rectBefore, edge, at) || !Reaches(*pMini, at.pt) ||
        (UINT)pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(at.pt.x, at.pt.y)) != at.nHit)
        return false;
    const CPoint ptTo = EdgeTarget(at, nDelta);
    FeedDrag(at.pt, ptTo);
    Settle(Frame());
    if (!::IsWindow(pMini->GetSafeHwnd()))
        return true;
    const std::string wrong = SizedByEdge(pMini->GetSafeHwnd(), rectBefore, ScreenRect(*pMini), edge, at.pt, ptTo);
    if (!wrong.empty())
        Fault("the floating frame is not as the drag sized it: " + wrong);
    return true;
}

// Closes a floating frame that holds several panes (or a group of tabs) by the close button of its caption: every
// pane it held is hidden.
bool Walker::DoCloseFloating(CUIXDockingControlBar& pane)
{
    CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
    if (pMini == NULL || !pMini->IsWindowVisible() || !pane.IsVisible())
        return false;
    CUIXCaptionButton* pClose = pMini->FindButton(UIX_MF_HTCLOSE);
    if (pClose == NULL || pClose->hidden)
        return false;
    const CPoint pt = (pClose->GetRect() + ScreenRect(*pMini).TopLeft()).CenterPoint();
    MoveTo(pt);
    if (!Reaches(*pMini, pt) || pMini->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)) != UIX_MF_HTCLOSE) {
        Park();
        return false;
    }
    const std::vector<CUIXDockingControlBar*> held = PanesIn(pMini);
    stepNote = std::to_string(held.size()) + " panes in it";
    Click(pt);
    Pump();
    for (CUIXDockingControlBar* pHeld : held) {
        if (pHeld->IsVisible())
            Fault("the floating frame closed by its button left " + Narrow(Text(*pHeld)) + " shown");
    }
    return true;
}

// The system's timers of the pinned panes as a program has them (the walk runs them itself otherwise).
struct RealSlideTimers
{
    RealSlideTimers()
    {
        CUIXDockingControlBar::slideInterval = 1;
        CUIXDockingControlBar::autoHideCheckInterval = 700;
        CUIXAutoHideToolBar::showDelay = 400;
    }
    ~RealSlideTimers()
    {
        CUIXDockingControlBar::slideInterval = 1000000;
        CUIXDockingControlBar::autoHideCheckInterval = 1000000;
        CUIXAutoHideToolBar::showDelay = 1000000;
    }
};

// The pinned pane slid out by the cursor resting on its button, with the program's own timers, then a click
// elsewhere in the frame: the pane slides back in by itself.
bool Walker::DoSlideInByClick(CUIXDockingControlBar& pane)
{
    if (!pane.IsAutoHideMode() || pane.GetAutoHideButton() == NULL || pane.GetAutoHideToolBar() == NULL)
        return false;
    CUIXAutoHideToolBar* pToolBar = pane.GetAutoHideToolBar();
    if (!pToolBar->IsWindowVisible() || pane.IsWindowVisible())
        return false;
    CRect rectButton = pane.GetAutoHideButton()->GetRect();
    pToolBar->ClientToScreen(rectButton);
    if (!Reaches(*pToolBar, rectButton.CenterPoint()))
        return false;
    // Where the click goes: the view (the documents), away from the pane's place.
    CRect rectView = ScreenRect(View());
    rectView.DeflateRect(8, 8);
    if (rectView.Width() < 16 || rectView.Height() < 16)
        return false;
    RealSlideTimers timers;
    MoveTo(rectButton.CenterPoint() + CPoint(1, 0));
    MoveTo(rectButton.CenterPoint());
    if (!PumpUntil([&] { return pane.IsWindowVisible() && !pane.IsSliding(); }, 3000)) {
        // A floating frame over the button takes the cursor: nothing slides out.
        if (!Reaches(*pToolBar, rectButton.CenterPoint())) {
            Park();
            SettleSlides();
            return false;
        }
        Fault("the cursor rested on the pinned pane's button, and the pane did not slide out by its timer");
        return true;
    }
    const CRect rectPane = ScreenRect(pane);
    CPoint ptClick(-1, -1);
    for (const CPoint& pt : {rectView.CenterPoint(), rectView.BottomRight() + CPoint(-2, -2), rectView.TopLeft(),
                             CPoint(rectView.right - 2, rectView.top), CPoint(rectView.left, rectView.bottom - 2)}) {
        const HWND hUnder = ::WindowFromPoint(pt);
        if (!rectPane.PtInRect(pt) && (hUnder == View().GetSafeHwnd() || ::IsChild(View().GetSafeHwnd(), hUnder))) {
            ptClick = pt;
            break;
        }
    }
    if (ptClick.x < 0) {
        Park();
        PumpUntil([&] { return !pane.IsWindowVisible() && !pane.IsSliding(); }, 3000);
        stepNote = "nowhere in the view to click: the cursor left instead";
    } else {
        Click(ptClick);
    }
    if (!PumpUntil([&] { return !pane.IsWindowVisible() && !pane.IsSliding(); }, 4000))
        Fault("the pane that slid out stayed out after a click elsewhere");
    return true;
}

// The pane's options menu (a right click on its caption, or on its floating frame's when it floats alone) and one
// of its items: Floating, Docking, Auto Hide or Hide. The pane then is as the item says.
bool Walker::DoOptionsItem(CUIXDockingControlBar& pane, const std::string& item)
{
    // The menu's commands (the library's own numbers).
    const struct
    {
        const char* name;
        UINT command;
    } items[] = {{"floating", (UINT)-102}, {"docking", (UINT)-103}, {"autohide", (UINT)-104}, {"hide", (UINT)-105}};
    UINT nCommand = 0;
    for (const auto& entry : items) {
        if (item == entry.name)
            nCommand = entry.command;
    }
    if (nCommand == 0 || contextMenus == NULL || !pane.IsVisible() || pane.IsAutoHideMode() || pane.IsMDITabbed())
        return false;
    CPoint pt(-1, -1);
    CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
    if (IsDocked(pane)) {
        CUIXDockingControlBar* pShown = DYNAMIC_DOWNCAST(CUIXDockingControlBar, ShownWindowOf(pane));
        if (pShown == NULL || pShown->GetCaptionHeight() <= 0)
            return false;
        // A group's menu speaks for its active tab.
        if (pShown != &pane && pShown != NULL) {
            CUIXBaseTabWnd* pTabs = pane.GetParentTabbedBar()->GetTabWnd();
            if (pTabs == NULL || pTabs->GetActiveWnd() != &pane)
                return false;
        }
        const CRect rect = ScreenRect(*pShown);
        pt = CPoint(rect.left + std::min(30, rect.Width() / 3), rect.top + pShown->GetCaptionHeight() / 2 + 1);
        if (!Reaches(*pShown, pt) || pShown->HitTest(pt, TRUE) != 2)
            return false;
    } else if (pMini != NULL && pMini->IsWindowVisible() && pane.GetParentTabbedBar() == NULL &&
               pMini->GetVisibleBarCount() == 1) {
        pt = FloatingCaptionPoint(*pMini);
        if (pt.x < 0)
            return false;
    } else {
        return false;
    }
    RightClickAndChoose(pt, nCommand);
    Settle(Frame());
    SettleSlides();
    const bool bAutoHide = pane.IsAutoHideMode() != FALSE;
    const bool bFloating = pane.IsVisible() && !bAutoHide && pane.GetParentMiniFrame() != NULL;
    std::string wrong;
    if (item == "floating" && !bFloating)
        wrong = "does not float";
    else if (item == "docking" && (bFloating || !pane.IsVisible()))
        wrong = "is not docked";
    else if (item == "autohide" && !bAutoHide)
        wrong = "is not pinned to a side";
    else if (item == "hide" && (pane.IsVisible() || bAutoHide))
        wrong = "still shows";
    if (!wrong.empty())
        Fault("the pane's options menu item " + item + " was chosen, and the pane " + wrong);
    return true;
}

// Whether the frame shows the look (its manager and style); a fault when not.
void Walker::ExpectLook(int iLook)
{
    const Look& want = kLooks[iLook];
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const bool bShown =
        pManager != NULL && pManager->GetRuntimeClass() == want.managerClass &&
        (want.managerClass == RUNTIME_CLASS(CUIXVisualManager2007)
             ? CUIXVisualManager2007::GetStyle() == (CUIXVisualManager2007::Style)want.style
             : want.managerClass != RUNTIME_CLASS(CUIXVisualManager2010) ||
                   CUIXVisualManager2010::GetStyle() == (CUIXVisualManager2010::Style)want.style);
    if (!bShown)
        Fault(std::string("the look's command was given, but the frame does not show the ") + Narrow(want.name) +
              " look");
}

// The look's command posted to the frame with no click of the user's (an accelerator, a settings dialog).
bool Walker::DoLookPosted(int iLook)
{
    Frame().PostMessage(WM_COMMAND, kCmdLookFirst + iLook);
    Pump();
    look = iLook;
    stepNote = std::string("look ") + Narrow(kLooks[iLook].name);
    ExpectLook(iLook);
    return true;
}

// The look switched (its command posted, as an accelerator gives it) while a floating frame is held in a drag by
// its caption; the frame then goes back where it came from and is let go.
bool Walker::DoLookDuringDrag(CUIXDockingControlBar& pane, int iLook)
{
    CUIXMiniFrameWnd* pMini = pane.GetParentMiniFrame();
    if (pMini == NULL || !pMini->IsWindowVisible() || !pane.IsVisible())
        return false;
    const CPoint ptCaption = FloatingCaptionPoint(*pMini);
    if (ptCaption.x < 0)
        return false;
    MoveTo(ptCaption);
    if (!Reaches(*pMini, ptCaption) || pMini->HitTest(ptCaption, TRUE) != HTCAPTION) {
        Park();
        return false;
    }
    Button(TRUE);
    MoveTo(ptCaption + CPoint(-8, 8));
    MoveTo(ptCaption + CPoint(-30, 30));
    Frame().PostMessage(WM_COMMAND, kCmdLookFirst + iLook);
    Pump();
    look = iLook;
    MoveTo(ptCaption + CPoint(-10, 10));
    MoveTo(ptCaption);
    Button(FALSE);
    Pump();
    stepNote = std::string("look ") + Narrow(kLooks[iLook].name);
    ExpectLook(iLook);
    return true;
}

// The frame minimised by the minimise button of its caption, then restored (as its button on a task bar does).
bool Walker::DoMinimize()
{
    if (Frame().IsIconic())
        return false;
    const CPoint pt = CaptionButtonPoint(Frame(), HTMINBUTTON);
    if (pt.x < 0)
        return false;
    FeedClick(pt);
    if (!PumpUntil([&] { return Frame().IsIconic() != FALSE; }, 2000)) {
        Fault("a click on the frame's minimise button at " + std::to_string(pt.x) + "," + std::to_string(pt.y) +
              " did not minimise it");
        return true;
    }
    Settle(Frame());
    for (CUIXMiniFrameWnd* pMini : ShownMiniFrames())
        Fault("the frame minimised, a floating frame still shows at " + RectText(ScreenRect(*pMini)));
    Frame().SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    PumpUntil([&] { return !Frame().IsIconic(); }, 2000);
    return true;
}

// An edge of the frame (or its bottom right corner) dragged by the mouse: the frame is sized so.
bool Walker::DoSizeFrame(const std::string& edge, int nDelta)
{
    if (Frame().IsZoomed() || Frame().IsIconic())
        return false;
    const CRect rectBefore = ScreenRect(Frame());
    EdgePoint at;
    if (!EdgeOf(rectBefore, edge, at) || !Reaches(Frame(), at.pt))
        return false;
    const UINT nHit = (UINT)Frame().SendMessage(WM_NCHITTEST, 0, MAKELPARAM(at.pt.x, at.pt.y));
    if (nHit != at.nHit) {
        Fault("the frame's " + edge + " edge at " + std::to_string(at.pt.x) + "," + std::to_string(at.pt.y) +
              " answers the hit code " + std::to_string(nHit) + ", not " + std::to_string(at.nHit) +
              ": the frame cannot be sized there");
        return true;
    }
    const CPoint ptTo = EdgeTarget(at, nDelta);
    FeedDrag(at.pt, ptTo);
    Settle(Frame());
    const std::string wrong = SizedByEdge(Frame().GetSafeHwnd(), rectBefore, ScreenRect(Frame()), edge, at.pt, ptTo);
    if (!wrong.empty())
        Fault("the frame is not as the drag sized it: " + wrong);
    return true;
}

// ---- MDI operations ----

bool Walker::DoNewDocument()
{
    if (!ChooseFromMenuBar(_T("&File"), ID_FILE_NEW))
        return false;
    for (CWalkDocument* pDoc : Documents()) {
        if (knownTexts.find(pDoc->name) == knownTexts.end())
            knownTexts[pDoc->name] = pDoc->ViewText();
    }
    return true;
}

// The active document closed by the close button of its group's strip.
bool Walker::DoCloseByTab()
{
    CUIXTabWnd* pGroup = Client()->AreTabGroups() ? Client()->GetActiveChildGroup() : NULL;
    if (pGroup == NULL)
        return false;
    CUIXTabButton& close = pGroup->GetCloseButton();
    if (close.GetSafeHwnd() == NULL || !close.IsWindowVisible() || !close.IsWindowEnabled())
        return false;
    const CPoint pt = ScreenRect(close).CenterPoint();
    if (!Reaches(close, pt))
        return false;
    CWalkDocument* pActive =
        dynamic_cast<CWalkDocument*>(CWnd::FromHandlePermanent((HWND)Client()->SendMessage(WM_MDIGETACTIVE)));
    const HWND hActive = pActive != NULL ? pActive->GetSafeHwnd() : NULL;
    const CString strName = pActive != NULL ? pActive->name : CString();
    Click(pt);
    Pump();
    if (hActive != NULL && !::IsWindow(hActive))
        knownTexts.erase(strName);
    if (pActive == NULL)
        stepNote = "a pane shown as a document";
    return true;
}

// Ctrl+Tab in the frame: the next document becomes the active one.
bool Walker::DoCtrlTab()
{
    if (::GetActiveWindow() != Frame().GetSafeHwnd() || Documents().size() < 2)
        return false;
    const HWND hBefore = (HWND)Client()->SendMessage(WM_MDIGETACTIVE);
    if (hBefore == NULL)
        return false;
    Keys({VK_CONTROL, VK_TAB});
    Pump();
    const HWND hAfter = (HWND)Client()->SendMessage(WM_MDIGETACTIVE);
    if (hAfter == hBefore)
        Fault("Ctrl+Tab left " + Describe(hBefore) + " the active document");
    else
        stepNote = "to " + Describe(hAfter);
    return true;
}

// The active document's tab dragged into its group, near the group's right (or bottom) edge: a new group opens
// beside (or below) it, holding the document.
bool Walker::DoTabToEdge(const std::string& side)
{
    CUIXTabWnd* pGroup = Client()->AreTabGroups() ? Client()->GetActiveChildGroup() : NULL;
    if (pGroup == NULL || pGroup->GetTabsNum() < 2)
        return false;
    const HWND hActive = (HWND)Client()->SendMessage(WM_MDIGETACTIVE);
    CRect rectTab;
    if (hActive == NULL || !pGroup->GetTabRect(pGroup->GetActiveTab(), rectTab) || rectTab.IsRectEmpty())
        return false;
    pGroup->ClientToScreen(rectTab);
    const CRect rectGroup = ScreenRect(*pGroup);
    const bool bRight = side == "right";
    const CPoint ptTo = bRight ? CPoint(rectGroup.right - 12, rectGroup.CenterPoint().y)
                               : CPoint(rectGroup.CenterPoint().x, rectGroup.bottom - 12);
    const CPoint ptFrom = rectTab.CenterPoint();
    if (rectGroup.Width() < 80 || rectGroup.Height() < 80 || !Reaches(*pGroup, ptFrom) ||
        ::GetAncestor(::WindowFromPoint(ptTo), GA_ROOT) != Frame().GetSafeHwnd())
        return false;
    const size_t nGroups = Groups().size();
    DragAlong({ptFrom, ptFrom + CPoint(0, 12), ptFrom + CPoint(20, 40), ptTo - CPoint(4, 4), ptTo});
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL) {
        Keys({VK_ESCAPE});
        stepNote = "the drop showed the tab menu: no group";
        return true;
    }
    Settle(Frame());
    int iTab = -1;
    CUIXTabWnd* pNow = Client()->FindTabGroupOf(hActive, iTab);
    if (Groups().size() != nGroups + 1 || pNow == NULL || pNow == pGroup) {
        Fault("the tab dropped at its group's " + side + " edge made no group of its own: " +
              std::to_string(Groups().size()) + " groups, were " + std::to_string(nGroups));
        return true;
    }
    const CRect rectNew = ScreenRect(*pNow);
    if (bRight ? rectNew.left < rectGroup.CenterPoint().x - 2 : rectNew.top < rectGroup.CenterPoint().y - 2)
        Fault("the tab dropped at its group's " + side + " edge opened a group at " + RectText(rectNew) +
              ", not " + (bRight ? "beside" : "below") + " its group at " + RectText(rectGroup));
    return true;
}

// The frame asked to close by its close button with a document's text unsaved: the document asks, the answer is
// "No", and the frame stays open with every document.
bool Walker::DoCloseFrameUnsaved()
{
    bool bUnsaved = false;
    for (CWalkDocument* pDoc : Documents())
        bUnsaved = bUnsaved || pDoc->view.GetModify();
    const CPoint pt = CaptionButtonPoint(Frame(), HTCLOSE);
    if (!bUnsaved || pt.x < 0)
        return false;
    const HWND hFrame = Frame().GetSafeHwnd();
    g_noAnswers = 1;
    g_questions.clear();
    FeedClick(pt);
    Pump();
    g_noAnswers = 0;
    if (!::IsWindow(hFrame)) {
        Fault("the frame with unsaved text, kept open by the answer No, closed");
        return true;
    }
    if (g_questions.empty())
        Fault("the frame with unsaved text was asked to close, and no document asked about it");
    else
        stepNote = "asked about \"" + g_questions.front() + "\"";
    return true;
}

// The state of the documents: each group's documents in tab order (the active tab starred), then the active
// document; in classic mode the documents in order of name.
std::string Walker::DocumentsState()
{
    std::string state;
    const auto nameOf = [](CWnd* pWnd) { return pWnd != NULL ? Narrow(Text(*pWnd)) : std::string("?"); };
    if (Client()->AreTabGroups()) {
        for (CUIXTabWnd* pGroup : Groups()) {
            state += "[";
            for (int i = 0; i < pGroup->GetTabsNum(); i++)
                state += std::string(i ? ", " : "") + (i == pGroup->GetActiveTab() ? "*" : "") +
                         nameOf(pGroup->GetTabWnd(i));
            state += "] ";
        }
    } else {
        // The documents only: the client keeps the windows of the groups it left, hidden, for a return to them.
        std::set<std::string> names;
        for (HWND hChild = ::GetWindow(Client()->GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            if (CUIXMDIChildWnd* pDocument = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild)))
                names.insert(nameOf(pDocument));
        }
        for (const std::string& name : names)
            state += name + "; ";
    }
    return state + "active " + nameOf(CWnd::FromHandle((HWND)Client()->SendMessage(WM_MDIGETACTIVE)));
}

// The frame closed by the close button of its caption (its documents asked, and answered "Yes"; the frame saves its
// layout and its documents as it closes) and the program started again: the frame comes back where it stood, with
// every pane on its side, in its group, in its order and its active tab, the floating frames where they were, and
// the documents in their groups.
bool Walker::DoRestart()
{
    if (Frame().IsIconic())
        return false;
    const CPoint pt = CaptionButtonPoint(Frame(), HTCLOSE);
    if (pt.x < 0)
        return false;
    const std::map<std::string, PaneState> before = PaneStates();
    const std::string documentsBefore = mdi ? DocumentsState() : std::string();
    WINDOWPLACEMENT placement = {sizeof(placement)};
    Frame().GetWindowPlacement(&placement);
    const HWND hFrame = Frame().GetSafeHwnd();
    FeedClick(pt);
    PumpUntil([&] { return !::IsWindow(hFrame); }, 5000);
    if (::IsWindow(hFrame)) {
        Fault("a click on the frame's close button at " + std::to_string(pt.x) + "," + std::to_string(pt.y) +
              " did not close it");
        return true;
    }
    sdi.reset();
    mdi.reset();
    Pump();
    if (!MakeFrame(&placement)) {
        Fault("the frame could not be made again with the layout it saved");
        return true;
    }
    Settle(Frame());
    SettleSlides();
    // The windows are new: the counts start again.
    counts.clear();
    ComparePaneStates(before, PaneStates(), "closed and started again", placement.showCmd != SW_SHOWMAXIMIZED);
    if (mdi) {
        const std::string documentsAfter = DocumentsState();
        if (documentsAfter != documentsBefore)
            Fault("closed and started again, the documents are " + documentsAfter + "; were " + documentsBefore);
    }
    return true;
}

// Closes the active document from the File menu: the walk forgets it.
bool Walker::DoCloseDocument()
{
    CWalkDocument* pActive =
        dynamic_cast<CWalkDocument*>(CWnd::FromHandlePermanent((HWND)Client()->SendMessage(WM_MDIGETACTIVE)));
    if (pActive == NULL)
        return false;
    const CString strName = pActive->name;
    const HWND hActive = pActive->GetSafeHwnd();
    if (!ChooseFromMenuBar(_T("&File"), kCmdCloseDocument))
        return false;
    if (!::IsWindow(hActive))
        knownTexts.erase(strName);
    return true;
}

// Types letters into the active document's view.
bool Walker::DoType(int nLetters)
{
    CWalkDocument* pActive =
        dynamic_cast<CWalkDocument*>(CWnd::FromHandlePermanent((HWND)Client()->SendMessage(WM_MDIGETACTIVE)));
    if (pActive == NULL || !pActive->view.IsWindowVisible())
        return false;
    // The click goes where a user reaches the view: a document window larger than the client area shows only its
    // part inside it, and beyond the frame's edge a click would go to whatever lies there (the desktop).
    CRect rect;
    rect.IntersectRect(ScreenRect(pActive->view), ScreenRect(*Client()));
    if (rect.Width() < 10 || rect.Height() < 10)
        return false;
    const CPoint pt(rect.left + 5, rect.top + 5);
    if (!Reaches(pActive->view, pt))
        return false;
    Click(pt);
    const CString strBefore = pActive->ViewText();
    for (int i = 0; i < nLetters; i++)
        Keys({(WORD)('A' + (stepNumber + i) % 26)});
    // The characters reach the edit a moment after their keys.
    PumpUntil([&] { return pActive->ViewText().GetLength() >= strBefore.GetLength() + nLetters; }, 1000);
    Pump(30);
    knownTexts[pActive->name] = pActive->ViewText();
    return true;
}

// Clicks a tab of a group. A group too narrow or low for its strip lays out tabs that it cuts off: only a point of a
// tab the mouse can reach (the group's own window is under it) is clicked or dragged; another window there may open
// a loop of its own.
bool Walker::DoTab(int nGroup, int nTab)
{
    const std::vector<CUIXTabWnd*> groups = Groups();
    if (groups.empty() || !Client()->AreTabGroups())
        return false;
    CUIXTabWnd* pGroup = groups[nGroup % groups.size()];
    if (pGroup->GetTabsNum() == 0)
        return false;
    CRect rect;
    if (!pGroup->GetTabRect(nTab % pGroup->GetTabsNum(), rect) || rect.IsRectEmpty())
        return false;
    pGroup->ClientToScreen(rect);
    if (!Reaches(*pGroup, rect.CenterPoint()))
        return false;
    Click(rect.CenterPoint());
    return true;
}

// The active document's tab menu: New Vertical (or Horizontal) Tab Group.
bool Walker::DoNewGroup(bool bVertical)
{
    return ChooseFromTabMenu(bVertical ? ID_WINDOW_NEW_VERT_GROUP : ID_WINDOW_NEW_HORZ_GROUP);
}

// The active document's tab menu: Move to Next (or Previous) Tab Group. The walk knows where the document goes.
bool Walker::DoMoveToGroup(bool bNext)
{
    CUIXTabWnd* pGroup = Client()->AreTabGroups() ? Client()->GetActiveChildGroup() : NULL;
    const HWND hActive = (HWND)Client()->SendMessage(WM_MDIGETACTIVE);
    if (pGroup == NULL || hActive == NULL)
        return false;
    const std::vector<CUIXTabWnd*> groups = Groups();
    const size_t iGroup = std::find(groups.begin(), groups.end(), pGroup) - groups.begin();
    if (iGroup >= groups.size() || (bNext ? iGroup + 1 >= groups.size() : iGroup == 0))
        return false;
    CUIXTabWnd* pTarget = groups[bNext ? iGroup + 1 : iGroup - 1];
    if (!ChooseFromTabMenu(bNext ? ID_WINDOW_MOVE_NEXT_GROUP : ID_WINDOW_MOVE_PREV_GROUP))
        return false;
    Settle(Frame());
    int iTab = -1;
    CUIXTabWnd* pNow = Client()->FindTabGroupOf(hActive, iTab);
    // A group left with no tab goes: the one after it may then stand in its place.
    if (::IsWindow(hActive) && pNow != pTarget)
        Fault(std::string("the document moved to the ") + (bNext ? "next" : "previous") + " group lies in group " +
              std::to_string(std::find(groups.begin(), groups.end(), pNow) - groups.begin() + 1) + " of " +
              std::to_string(groups.size()) + ", not in group " + std::to_string((bNext ? iGroup + 2 : iGroup)));
    return true;
}

// The active document's tab opened by a right click, and the command's item of its menu chosen. False when the
// tab is out of reach, the menu does not open or has no such item (left by Escape).
bool Walker::ChooseFromTabMenu(UINT nCommand)
{
    CUIXTabWnd* pGroup = Client()->AreTabGroups() ? Client()->GetActiveChildGroup() : NULL;
    if (pGroup == NULL || pGroup->GetTabsNum() == 0)
        return false;
    // The tab of a pane shown as a document has the library's menu instead (Tabbed Document): not this step's.
    if (dynamic_cast<CWalkDocument*>(CWnd::FromHandlePermanent((HWND)Client()->SendMessage(WM_MDIGETACTIVE))) == NULL)
        return false;
    CRect rect;
    if (!pGroup->GetTabRect(pGroup->GetActiveTab(), rect) || rect.IsRectEmpty())
        return false;
    pGroup->ClientToScreen(rect);
    if (!Reaches(*pGroup, rect.CenterPoint()))
        return false;
    Click(rect.CenterPoint(), TRUE);
    PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() != NULL; }, 1000);
    CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu();
    if (pMenu == NULL)
        return false;
    Pump(30);
    CUIXPopupMenuBar* pItems = pMenu->GetMenuBar();
    for (int i = 0; i < pItems->GetCount(); i++) {
        if (pItems->GetButton(i)->CommandId == nCommand) {
            CRect rectItem;
            pItems->GetItemRect(i, rectItem);
            pItems->ClientToScreen(rectItem);
            Click(rectItem.CenterPoint());
            PumpUntil([] { return CUIXPopupMenu::GetActivePopupMenu() == NULL; }, 1000);
            return true;
        }
    }
    Keys({VK_ESCAPE});
    return false;
}

// Drags the active tab of one group onto the tab strip of another.
bool Walker::DoMoveTab(int nFrom, int nTo)
{
    const std::vector<CUIXTabWnd*> groups = Groups();
    if (groups.size() < 2 || !Client()->AreTabGroups())
        return false;
    CUIXTabWnd* pFrom = groups[nFrom % groups.size()];
    CUIXTabWnd* pTo = groups[nTo % groups.size()];
    if (pFrom == pTo)
        pTo = groups[(nTo + 1) % groups.size()];
    CRect rectTab, rectStrip;
    if (pFrom->GetTabsNum() == 0 || !pFrom->GetTabRect(pFrom->GetActiveTab(), rectTab) || rectTab.IsRectEmpty())
        return false;
    pFrom->ClientToScreen(rectTab);
    pTo->GetTabsRect(rectStrip);
    pTo->ClientToScreen(rectStrip);
    CRect rectLast;
    CPoint ptTo(rectStrip.left + 10, rectStrip.CenterPoint().y);
    if (pTo->GetTabsNum() > 0 && pTo->GetTabRect(pTo->GetTabsNum() - 1, rectLast)) {
        pTo->ClientToScreen(rectLast);
        ptTo = CPoint(std::min(rectLast.right + 20, rectStrip.right - 4), rectStrip.CenterPoint().y);
    }
    const CPoint ptFrom = rectTab.CenterPoint();
    if (!Reaches(*pFrom, ptFrom) || !Reaches(*pTo, ptTo))
        return false;
    DragAlong({ptFrom, ptFrom + CPoint(0, 12), ptFrom + CPoint(20, 30), ptTo + CPoint(0, 2), ptTo});
    // A drop that makes no move may show the tab menu: it is left.
    if (CUIXPopupMenu::GetActivePopupMenu() != NULL)
        Keys({VK_ESCAPE});
    return true;
}

bool Walker::DoClassic()
{
    return ChooseFromMenuBar(_T("&Window"), kCmdClassicMDI);
}

// Maximises the active document and restores it (classic MDI), by its system commands.
bool Walker::DoDocMax()
{
    if (Client()->AreTabGroups())
        return false;
    BOOL bMaximized = FALSE;
    HWND hActive = (HWND)Client()->SendMessage(WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized);
    if (hActive == NULL)
        return false;
    ::SendMessage(hActive, WM_SYSCOMMAND, bMaximized ? SC_RESTORE : SC_MAXIMIZE, 0);
    Pump();
    return true;
}

// Saves the arrangement of the documents and loads it again: the same documents come back with their texts, in
// the same groups, in the same order, with the same active tabs and active document.
bool Walker::DoMdiSaveLoad()
{
    if (!Client()->AreTabGroups())
        return false;
    const std::string before = DocumentsState();
    if (!mdi->SaveMDIState(kProfile)) {
        Fault("the arrangement of the documents could not be saved");
        return true;
    }
    if (!mdi->LoadMDIState(kProfile)) {
        Fault("the arrangement just saved could not be loaded");
        return true;
    }
    Pump();
    const std::string after = DocumentsState();
    if (after != before)
        Fault("saved and loaded, the documents are " + after + "; were " + before);
    return true;
}

// "Tabbed Document" from the pane's options menu (a right click on its caption) makes a docked pane a document;
// the same item of its tab's menu makes the document a pane again. A tab of a group (docked or floating) goes by
// the group's options menu, whose item makes the group's active tab a document: the group's own caption opens it
// when the pane is the active tab of a docked group, else a right click on the pane's tab, which the group's strip
// makes its active tab before the menu opens there.
bool Walker::DoTabbedDocument(CUIXDockingControlBar& pane)
{
    if (CUIXBaseTabbedBar* pTabbed = pane.IsMDITabbed() ? NULL : pane.GetParentTabbedBar())
        return DoTabbedDocumentOfTab(pane, *pTabbed);
    if (pane.IsMDITabbed()) {
        if (!Client()->AreTabGroups())
            return false;
        int iTab = -1;
        CUIXTabWnd* pGroup = Client()->FindTabGroupOf(pane.GetParent()->GetSafeHwnd(), iTab);
        CRect rect;
        if (pGroup == NULL || iTab < 0 || !pGroup->GetTabRect(iTab, rect) || rect.IsRectEmpty())
            return false;
        pGroup->ClientToScreen(rect);
        if (!Reaches(*pGroup, rect.CenterPoint()))
            return false;
        RightClickAndChoose(rect.CenterPoint(), CUIXMDIFrameWnd::tabbedDocumentCommand);
        return true;
    }
    if (!IsDocked(pane) || pane.GetParentTabbedBar() != NULL)
        return false;
    const CRect rect = ScreenRect(pane);
    const CPoint pt(rect.left + std::min(30, rect.Width() / 3), rect.top + pane.GetCaptionHeight() / 2 + 1);
    // Only a caption the mouse reaches: over a floating frame the click would open that frame's menu.
    if (!Reaches(pane, pt))
        return false;
    RightClickAndChoose(pt, kOptionsTabbedDocument);
    return true;
}

bool Walker::DoTabbedDocumentOfTab(CUIXDockingControlBar& pane, CUIXBaseTabbedBar& group)
{
    if (!group.IsWindowVisible() || pane.IsAutoHideMode() || group.IsAutoHideMode())
        return false;
    CUIXBaseTabWnd* pTabs = group.GetTabWnd();
    const int iTab = pTabs != NULL ? pTabs->GetTabFromHwnd(pane.GetSafeHwnd()) : -1;
    CPoint pt(-1, -1);
    if (IsDocked(pane) && pTabs->GetActiveWnd() == &pane) {
        const CRect rect = ScreenRect(group);
        pt = CPoint(rect.left + std::min(30, rect.Width() / 3), rect.top + group.GetCaptionHeight() / 2 + 1);
        if (group.GetCaptionHeight() <= 0 || !Reaches(group, pt))
            pt = CPoint(-1, -1);
    }
    if (pt.x < 0) {
        CRect rectTab;
        if (iTab < 0 || !pTabs->GetTabRect(iTab, rectTab) || rectTab.IsRectEmpty())
            return false;
        pTabs->ClientToScreen(rectTab);
        pt = rectTab.CenterPoint();
        // A tab under another floating frame or its border: the press would go there.
        if (!Reaches(*pTabs, pt))
            return false;
    }
    const int nTabs = pTabs->GetTabsNum();
    RightClickAndChoose(pt, kOptionsTabbedDocument);
    if (!pane.IsMDITabbed())
        stepNote = "the pane stayed a tab: its group's menu showed no Tabbed Document to choose";
    else
        stepNote = nTabs == 1 ? "the group's last tab, a document now" : "a tab of its group, a document now";
    return true;
}

// The slider that lies along the edge (kEdgeNames) of the docked pane's shown window (its group's, for a tab) in the
// frame, the one beside most of that edge; NULL when none. pRectAlong: the part of the slider beside the pane.
CUIXSlider* Walker::SliderAlong(CUIXDockingControlBar& pane, int nEdge, CRect* pRectAlong)
{
    const CRect rectPane = ScreenRect(*ShownWindowOf(pane));
    CUIXSlider* pFound = NULL;
    int nLongest = 0;
    for (HWND hChild = ::GetWindow(Frame().GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, CWnd::FromHandlePermanent(hChild));
        if (pSlider == NULL || !pSlider->IsWindowVisible() || pSlider->IsAutoHideMode())
            continue;
        const CRect rect = ScreenRect(*pSlider);
        const bool bVert = (pSlider->GetSliderStyle() & CUIXSlider::SS_VERT) != 0;
        const int nGap[] = {rect.right - rectPane.left, rect.bottom - rectPane.top, rect.left - rectPane.right,
                            rect.top - rectPane.bottom};
        if (bVert != (nEdge % 2 == 0) || abs(nGap[nEdge]) > 1)
            continue;
        const CRect rectAlong = bVert ? CRect(rect.left, std::max(rect.top, rectPane.top), rect.right,
                                              std::min(rect.bottom, rectPane.bottom))
                                      : CRect(std::max(rect.left, rectPane.left), rect.top,
                                              std::min(rect.right, rectPane.right), rect.bottom);
        const int nLength = bVert ? rectAlong.Height() : rectAlong.Width();
        if (nLength > nLongest) {
            nLongest = nLength;
            pFound = pSlider;
            if (pRectAlong != NULL)
                *pRectAlong = rectAlong;
        }
    }
    return pFound;
}

// Drags the slider along the edge of the docked pane by the pixels (across the slider: right or down when positive)
// with the mouse: pressed on its middle beside the pane, moved in steps, released. The slider then lies where it was
// dropped (the drag itself keeps it within the bounds that leave the panes and the view their minimums), and no
// pane or view it made smaller is below its minimum. A pane that is not docked (floating, closed, pinned) or has no
// slider the mouse reaches along that edge leaves the step nothing to drag: it runs as nothing, and says so.
bool Walker::DoSlider(CUIXDockingControlBar& pane, const std::string& edge, int nDelta)
{
    const int nEdge = (int)(std::find(std::begin(kEdgeNames), std::end(kEdgeNames), edge) - std::begin(kEdgeNames));
    if (nEdge >= 4)
        return false;
    if (!IsDocked(pane)) {
        stepNote = "nothing dragged: the pane is not docked";
        return true;
    }
    CRect rectAlong;
    CUIXSlider* pSlider = SliderAlong(pane, nEdge, &rectAlong);
    // Pressed in its middle beside the pane, or where a user sees it when a floating frame covers that part.
    CPoint ptFrom = rectAlong.CenterPoint();
    for (int i = 1; pSlider != NULL && !Reaches(*pSlider, ptFrom) && i < 16; i++) {
        const int nAt = i % 2 ? i / 2 + 1 : -(i / 2);
        if (nEdge % 2 == 0)
            ptFrom.y = rectAlong.CenterPoint().y + nAt * rectAlong.Height() / 16;
        else
            ptFrom.x = rectAlong.CenterPoint().x + nAt * rectAlong.Width() / 16;
    }
    if (pSlider == NULL || !Reaches(*pSlider, ptFrom)) {
        stepNote = pSlider == NULL ? "nothing dragged: no slider along that edge"
                                   : "nothing dragged: the slider is out of the mouse's reach";
        return true;
    }
    const bool bVert = (pSlider->GetSliderStyle() & CUIXSlider::SS_VERT) != 0;
    const auto across = [&](const CRect& rect) { return bVert ? (int)rect.left : (int)rect.top; };
    // What the drag may make smaller: the docked panes (their groups) and the view.
    std::map<CWnd*, CSize> sizes;
    for (CUIXDockingControlBar* pPane : Panes()) {
        if (IsDocked(*pPane))
            sizes[ShownWindowOf(*pPane)] = ScreenRect(*ShownWindowOf(*pPane)).Size();
    }
    const CSize sizeView = ScreenRect(View()).Size();
    const CRect rectBefore = ScreenRect(*pSlider);
    const HWND hSlider = pSlider->GetSafeHwnd();
    // The cursor stops at the screen's edge.
    CPoint ptTo = ptFrom + (bVert ? CPoint(nDelta, 0) : CPoint(0, nDelta));
    ptTo.x = std::max(0, std::min((int)ptTo.x, ::GetSystemMetrics(SM_CXSCREEN) - 1));
    ptTo.y = std::max(0, std::min((int)ptTo.y, ::GetSystemMetrics(SM_CYSCREEN) - 1));
    MoveTo(ptFrom);
    Button(TRUE);
    if (!PumpUntil([&] { return pSlider->IsDragging() != FALSE; }, 1000)) {
        Button(FALSE);
        Fault("a press on the slider at " + std::to_string(ptFrom.x) + "," + std::to_string(ptFrom.y) +
              " did not start its drag");
        return true;
    }
    for (int i = 1; i <= 3; i++)
        MoveTo(ptFrom + CPoint((ptTo.x - ptFrom.x) * i / 3, (ptTo.y - ptFrom.y) * i / 3));
    // The tracking bar follows the last move, within the drag's bounds.
    const int nAsked = bVert ? ptTo.x - ptFrom.x : ptTo.y - ptFrom.y;
    const auto held = [&] {
        const CRect rectBounds = pSlider->GetDragBounds();
        const int nLow = across(rectBounds) - across(rectBefore);
        const int nHigh = (bVert ? rectBounds.right - rectBefore.right : rectBounds.bottom - rectBefore.bottom);
        return std::min(std::max(nAsked, nLow), nHigh);
    };
    PumpUntil([&] { return across(pSlider->GetDragRect()) - across(rectBefore) == held(); }, 500);
    const CRect rectDrop = pSlider->GetDragRect();
    const CRect rectBounds = pSlider->GetDragBounds();
    Button(FALSE);
    Pump();
    Settle(Frame());
    if (!::IsWindow(hSlider)) {
        Fault("the slider's window went when it was dropped");
        return true;
    }
    const int nMoved = across(ScreenRect(*pSlider)) - across(rectBefore);
    const int nDropped = across(rectDrop) - across(rectBefore);
    stepNote = "moved " + std::to_string(nMoved) + " of " + std::to_string(nAsked);
    if (nMoved != nDropped) {
        char sz[200];
        snprintf(sz, sizeof(sz),
                 "the slider dropped %d px from where it was lies %d px from there (its drag bounds %s)", nDropped,
                 nMoved, RectText(rectBounds).c_str());
        Fault(sz);
    }
    // A length the drag made smaller that now lies below its minimum.
    const auto shrunkBelow = [](const CSize& now, const CSize& before, const CSize& min) {
        return (now.cx < before.cx && now.cx < min.cx) || (now.cy < before.cy && now.cy < min.cy);
    };
    for (const auto& entry : sizes) {
        if (!::IsWindow(entry.first->GetSafeHwnd()) || !entry.first->IsWindowVisible())
            continue;
        CSize sizeMin(0, 0);
        if (CUIXDockingControlBar* pBar = DYNAMIC_DOWNCAST(CUIXDockingControlBar, entry.first))
            pBar->GetMinSize(sizeMin);
        const CSize size = ScreenRect(*entry.first).Size();
        if (shrunkBelow(size, entry.second, sizeMin)) {
            char sz[200];
            snprintf(sz, sizeof(sz), "the slider made %s %ldx%ld, below its minimum %ldx%ld (it was %ldx%ld)",
                     Narrow(Text(*entry.first)).c_str(), (long)size.cx, (long)size.cy, (long)sizeMin.cx,
                     (long)sizeMin.cy, (long)entry.second.cx, (long)entry.second.cy);
            Fault(sz);
        }
    }
    const int nViewMin = CUIXDockManager::m_nMinClientAreaLength;
    const CSize sizeViewNow = ScreenRect(View()).Size();
    if (shrunkBelow(sizeViewNow, sizeView, CSize(nViewMin, nViewMin))) {
        char sz[160];
        snprintf(sz, sizeof(sz), "the slider made the view %ldx%ld, below its minimum length %d (it was %ldx%ld)",
                 (long)sizeViewNow.cx, (long)sizeViewNow.cy, nViewMin, (long)sizeView.cx, (long)sizeView.cy);
        Fault(sz);
    }
    return true;
}

// ---- Checks ----

void Walker::Fault(const std::string& what)
{
    char sz[64];
    snprintf(sz, sizeof(sz), "step %d %s: ", stepNumber, stepWord.c_str());
    result.faults.push_back(sz + what);
    // What the screen shows of the frame and what lies over it, for a person to look at.
    if (!faulted && (sdi || mdi) && Frame().GetSafeHwnd() != NULL) {
        CRect rect = ScreenRect(Frame());
        for (CUIXMiniFrameWnd* pMini : ShownMiniFrames())
            rect.UnionRect(rect, ScreenRect(*pMini));
        rect.IntersectRect(rect, CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
        CString strName;
        strName.Format(_T("walk_step%d_fault"), stepNumber);
        SaveBitmap(ReadScreenPixels(rect), rect, strName);
    }
    faulted = true;
    if (options.print)
        options.print("FAULT " + result.faults.back());
}

void Walker::CheckAll()
{
    if (!sdi && !mdi)
        return;
    TickClocks();
    Park();
    Settle(Frame());
    CheckPanesShown();
    CheckMiniFrames();
    CheckStrayWindows();
    CheckLayout();
    CheckDocuments();
    CheckDocumentGroups();
    CheckTexts();
    CheckFocus();
    CheckDisplay();
    CheckPainted();
    CheckFreshLayout();
}

// The planner's clock ticks before each check, as it does every minute a user waits: what the check reads is the
// planner as a tick leaves it. The present time stands still, so the tick only paints again what was there.
void Walker::TickClocks()
{
    if (sdi && ::IsWindow(sdi->plannerCtrl.GetSafeHwnd()))
        sdi->plannerCtrl.SendMessage(WM_TIMER, CUIXPlannerViewDay::kCurrentTimeTimerID);
}

// Every pane the program shows lies on the screen, in its frame or in a floating frame above the frame.
void Walker::CheckPanesShown()
{
    const CRect rectScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    const std::vector<std::string> names = PaneNames();
    const std::vector<CUIXDockingControlBar*> panes = Panes();
    for (size_t i = 0; i < panes.size(); i++) {
        CUIXDockingControlBar& pane = *panes[i];
        if (!pane.IsVisible() || pane.IsAutoHideMode() || pane.IsMDITabbed())
            continue;
        CUIXBaseTabbedBar* pTabbed = pane.GetParentTabbedBar();
        if (pTabbed != NULL && pTabbed->GetTabWnd()->GetActiveWnd() != &pane)
            continue;
        if (!pane.IsWindowVisible()) {
            Fault(names[i] + " is listed as shown but its window is hidden");
            continue;
        }
        const HWND hRoot = ::GetAncestor(pane.GetSafeHwnd(), GA_ROOT);
        CRect rect = ScreenRect(pane);
        CRect rectOn;
        // A docked pane the frame is too small for may be squeezed to nothing; one with a size shows on the screen.
        if (!rect.IsRectEmpty() &&
            (!rectOn.IntersectRect(rect, rectScreen) || rectOn.Width() < std::min(20, (int)rect.Width()) ||
             rectOn.Height() < std::min(10, (int)rect.Height())))
            Fault(names[i] + " lies off the screen at " + RectText(rect));
        if (hRoot == Frame().GetSafeHwnd()) {
            if (Frame().IsIconic())
                continue;
            continue;
        }
        CUIXMiniFrameWnd* pMini = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(hRoot));
        if (pMini == NULL) {
            Fault(names[i] + " lies in a window that is neither the frame nor a floating frame: " + Describe(hRoot));
            continue;
        }
        if (!pMini->IsWindowVisible()) {
            Fault(names[i] + "'s floating frame is hidden");
            continue;
        }
        // Above the frame in the order of windows.
        bool bAbove = false;
        for (HWND hWnd = ::GetWindow(Frame().GetSafeHwnd(), GW_HWNDPREV); hWnd != NULL && !bAbove;
             hWnd = ::GetWindow(hWnd, GW_HWNDPREV))
            bAbove = hWnd == hRoot;
        if (!bAbove)
            Fault(names[i] + "'s floating frame lies under the frame");
    }
}

// No floating frame shows empty or without its caption.
void Walker::CheckMiniFrames()
{
    for (CUIXMiniFrameWnd* pMini : ShownMiniFrames()) {
        if (pMini->GetVisibleBarCount() == 0)
            Fault("an empty floating frame shows at " + RectText(ScreenRect(*pMini)) + " captioned \"" +
                  Narrow(Text(*pMini)) + "\"");
        else if (pMini->GetCaptionHeight() <= 0)
            Fault("a floating frame shows without its caption at " + RectText(ScreenRect(*pMini)));
    }
}

// The frame's children that stay (bars, panes, sliders, strips, the view) tile its client area: none overlaps
// another and no point of the frame's own background shows between them.
void Walker::CheckLayout()
{
    if (Frame().IsIconic())
        return;
    CRect rectClient;
    Frame().GetClientRect(rectClient);
    std::set<HWND> sliding;
    for (CUIXDockingControlBar* pPane : Panes()) {
        if (pPane->IsAutoHideMode()) {
            sliding.insert(pPane->GetSafeHwnd());
            if (CUIXSlider* pSlider = pPane->GetDefaultSlider())
                sliding.insert(pSlider->GetSafeHwnd());
        }
    }
    struct Tile
    {
        HWND hWnd;
        CRect rect;
    };
    std::vector<Tile> tiles;
    for (HWND hChild = ::GetWindow(Frame().GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(hChild) || sliding.count(hChild) != 0)
            continue;
        CRect rect;
        ::GetWindowRect(hChild, rect);
        Frame().ScreenToClient(rect);
        rect.IntersectRect(rect, rectClient);
        if (!rect.IsRectEmpty())
            tiles.push_back({hChild, rect});
    }
    for (size_t i = 0; i < tiles.size(); i++) {
        for (size_t j = i + 1; j < tiles.size(); j++) {
            CRect rect;
            if (rect.IntersectRect(tiles[i].rect, tiles[j].rect)) {
                Fault(Describe(tiles[i].hWnd) + " at " + RectText(tiles[i].rect) + " overlaps " +
                      Describe(tiles[j].hWnd) + " at " + RectText(tiles[j].rect));
                return;
            }
        }
    }
    for (int y = rectClient.top + 1; y < rectClient.bottom; y += 7) {
        for (int x = rectClient.left + 1; x < rectClient.right; x += 7) {
            bool bCovered = false;
            for (const Tile& tile : tiles)
                bCovered = bCovered || tile.rect.PtInRect(CPoint(x, y));
            if (!bCovered) {
                char sz[96];
                snprintf(sz, sizeof(sz), "the frame's bare background shows at %d,%d of its %ldx%ld client area", x,
                         y, (long)rectClient.Width(), (long)rectClient.Height());
                Fault(sz);
                return;
            }
        }
    }
}

BOOL CALLBACK ListSystemControl(HWND hWnd, LPARAM lParam)
{
    TCHAR szClass[32] = {};
    ::GetClassName(hWnd, szClass, 32);
    if (::IsWindowVisible(hWnd) && (lstrcmpi(szClass, WC_LISTVIEW) == 0 || lstrcmpi(szClass, WC_TREEVIEW) == 0))
        ((std::vector<HWND>*)lParam)->push_back(hWnd);
    return TRUE;
}

// A scroll bar control whose picture the system draws: the library's own bar leaves it to the system in the looks
// that do not draw scroll bars (the planner's bars in the Windows look).
BOOL CALLBACK ListSystemScrollBar(HWND hWnd, LPARAM lParam)
{
    TCHAR szClass[32] = {};
    ::GetClassName(hWnd, szClass, 32);
    const CUIXScrollBar* pBar = DYNAMIC_DOWNCAST(CUIXScrollBar, CWnd::FromHandlePermanent(hWnd));
    if (::IsWindowVisible(hWnd) && lstrcmpi(szClass, WC_SCROLLBAR) == 0 && (pBar == NULL || !pBar->IsOwnDrawn()))
        ((std::vector<HWND>*)lParam)->push_back(hWnd);
    return TRUE;
}

// The thumb of the bar, on the screen, from what the system says of it. A scroll bar control (bControl) draws its
// thumb even when it cannot scroll (its page exceeds its range: the thumb fills the track), which the system reports
// as unavailable; its whole track stands for a thumb it does not report.
bool AddThumb(HWND hControl, LONG idBar, bool bControl, std::vector<CRect>& thumbs)
{
    SCROLLBARINFO info = {sizeof(info)};
    const DWORD dwHidden =
        STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN | (bControl ? 0 : STATE_SYSTEM_UNAVAILABLE);
    if (!::GetScrollBarInfo(hControl, idBar, &info) || (info.rgstate[0] & dwHidden) != 0)
        return false;
    CRect rect(info.rcScrollBar);
    const bool bVert = idBar == OBJID_VSCROLL || (idBar == OBJID_CLIENT && rect.Height() >= rect.Width());
    int nFrom = info.xyThumbTop, nTo = info.xyThumbBottom;
    if (nTo <= nFrom) {
        if (!bControl)
            return false;
        nFrom = info.dxyLineButton;
        nTo = (bVert ? rect.Height() : rect.Width()) - info.dxyLineButton;
    }
    if (bVert)
        rect = CRect(rect.left, rect.top + nFrom, rect.right, rect.top + nTo);
    else
        rect = CRect(rect.left + nFrom, rect.top, rect.left + nTo, rect.bottom);
    thumbs.push_back(rect);
    return true;
}

// The rows of a control's horizontal scroll bar, on the screen, while that bar is shorter than its two arrow
// buttons: Wine then draws the arrows past the bar's ends, over the control's edge and the box between the bars,
// and when it paints the bar alone they land over their last picture (darker); only a whole repaint of the
// control's frame shows them drawn once. A bare tree control squeezed to a horizontal bar 1 to 13 px long shows 2
// to 20 such pixels in the box; a bare list control a few pixels wide with a client edge 2 to 36 across the bar's
// rows, with or without its vertical bar, which Wine may then place past the control's edge (its box is added).
void AddSqueezedBarRows(HWND hControl, std::vector<CRect>& rects)
{
    SCROLLBARINFO horz = {sizeof(horz)}, vert = {sizeof(vert)};
    const DWORD dwHidden = STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    if (!::GetScrollBarInfo(hControl, OBJID_HSCROLL, &horz) || (horz.rgstate[0] & dwHidden) != 0)
        return;
    const CRect rectHorz(horz.rcScrollBar);
    if (rectHorz.Width() >= 2 * ::GetSystemMetrics(SM_CXHSCROLL))
        return;
    CRect rectControl;
    ::GetWindowRect(hControl, rectControl);
    rects.push_back(CRect(rectControl.left, rectHorz.top, rectControl.right, rectHorz.bottom));
    if (::GetScrollBarInfo(hControl, OBJID_VSCROLL, &vert) && (vert.rgstate[0] & dwHidden) == 0)
        rects.push_back(CRect(vert.rcScrollBar.left, rectHorz.top, vert.rcScrollBar.right, rectHorz.bottom));
}

// What the system draws in the scroll bars of its own controls that a paint check must leave to it, on the screen.
// The thumbs: in the non-client area of the controls the panes host (the tree and the list), and the scroll bar
// controls it draws. Wine draws such a thumb fitted into the part of the bar a paint covers rather than drawing it
// whole and clipping it: a bar repainted in part (a pane one pixel wider and back; a bar moved so that only its last
// columns show) shows its thumb's edge in another shade until it is repainted whole, in any program (a bare list
// control or scroll bar control shows it). And a squeezed control's horizontal bar (AddSqueezedBarRows).
// What those pixels show is the system's, not the library's: the paint check leaves them out.
std::vector<CRect> SystemScrollBarParts(HWND hWnd)
{
    std::vector<HWND> controls, bars;
    ::EnumChildWindows(hWnd, ListSystemControl, (LPARAM)&controls);
    ::EnumChildWindows(hWnd, ListSystemScrollBar, (LPARAM)&bars);
    std::vector<CRect> parts;
    for (HWND hControl : controls) {
        for (const LONG idBar : {OBJID_VSCROLL, OBJID_HSCROLL})
            AddThumb(hControl, idBar, false, parts);
        AddSqueezedBarRows(hControl, parts);
    }
    for (HWND hBar : bars)
        AddThumb(hBar, OBJID_CLIENT, true, parts);
    return parts;
}

// What the user sees: the X display, read outside the program, shows over the frame and its floating frames what
// the window system says is on top at each point, each window with its own pixels (and CheckPainted holds those
// against the window's repaint). The program's own reading of the screen cannot see a window that the display
// stacks otherwise than the window system lists it, or pixels a window drew that never reached the display. The
// display may take a moment to show what a step left: it is read again until it agrees, for a bound.
void Walker::CheckDisplay()
{
    if (!options.readDisplay || Frame().IsIconic())
        return;
    std::wstring why;
    if (!XDisplayCapturable(&why)) {
        if (!displayUnreadableTold)
            Fault("the X display cannot be read: " + Narrow(CString(why.c_str())));
        displayUnreadableTold = true;
        return;
    }
    const CRect rectScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CRect rect = ScreenRect(Frame());
    for (CUIXMiniFrameWnd* pMini : ShownMiniFrames())
        rect.UnionRect(rect, ScreenRect(*pMini));
    if (!rect.IntersectRect(rect, rectScreen))
        return;
    ScreenPicture display, expected;
    CRect rectDifferent;
    const int nDifferent = DisplayAgainstWindowSystem(rect, 2500, display, expected, rectDifferent, &why);
    if (display.Empty()) {
        Fault("the X display could not be read: " + Narrow(CString(why.c_str())));
        return;
    }
    if (nDifferent == 0)
        return;
    // What the window system has on top at the middle of the differing pixels, and the stacking on the display.
    const CPoint ptMiddle = rectDifferent.CenterPoint();
    std::string text = "the screen shows " + std::to_string(nDifferent) + " pixels otherwise than the window system says " +
                       "is on top, within " + RectText(rectDifferent) + " (there the window system shows " +
                       Describe(::GetAncestor(::WindowFromPoint(ptMiddle), GA_ROOT)) + ")";
    std::vector<HWND> onDisplay;
    const std::vector<HWND> listed = WindowSystemStacking();
    if (XDisplayStacking(onDisplay) && onDisplay != listed) {
        text += "; the display stacks, topmost first,";
        for (HWND hWnd : onDisplay)
            text += " " + Describe(hWnd) + ";";
        text += " the window system";
        for (HWND hWnd : listed)
            text += " " + Describe(hWnd) + ";";
    }
    Fault(text);
    SavePictureShot(display.Part(rect), (L"walk_step" + std::to_wstring(stepNumber) + L"_display").c_str());
    SavePictureShot(expected, (L"walk_step" + std::to_wstring(stepNumber) + L"_expected").c_str());
}

// What the screen shows of the frame and of each floating frame is what a repaint of it shows.
void Walker::CheckPainted()
{
    if (!Frame().IsIconic())
        CheckPaintedWindow(Frame().GetSafeHwnd(), "the frame");
    for (CUIXMiniFrameWnd* pMini : ShownMiniFrames())
        CheckPaintedWindow(pMini->GetSafeHwnd(), "a floating frame");
}

void Walker::CheckPaintedWindow(HWND hWnd, const char* lpszWhat)
{
    const CRect rectScreen(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CRect rect;
    ::GetWindowRect(hWnd, rect);
    if (!rect.IntersectRect(rect, rectScreen))
        return;
    // What lies over the window: other top-level windows above it, and the caret.
    std::vector<CRect> covered;
    for (HWND hAbove = ::GetWindow(hWnd, GW_HWNDPREV); hAbove != NULL; hAbove = ::GetWindow(hAbove, GW_HWNDPREV)) {
        CRect rectAbove;
        if (::IsWindowVisible(hAbove) && ::GetWindowRect(hAbove, rectAbove))
            covered.push_back(rectAbove);
    }
    GUITHREADINFO info = {sizeof(info)};
    if (::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && info.hwndCaret != NULL) {
        CRect rectCaret(info.rcCaret);
        ::MapWindowPoints(info.hwndCaret, NULL, (POINT*)&rectCaret, 2);
        rectCaret.InflateRect(2, 2);
        covered.push_back(rectCaret);
    }
    for (const CRect& rectSystem : SystemScrollBarParts(hWnd))
        covered.push_back(rectSystem);
    const std::vector<DWORD> shown = WindowOwnPixels(hWnd, rect);
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const std::vector<DWORD> fresh = WindowOwnPixels(hWnd, rect);
    if (shown.size() != fresh.size())
        return;
    int nDifferent = 0;
    CPoint ptFirst(-1, -1);
    for (int y = 0; y < rect.Height(); y++) {
        for (int x = 0; x < rect.Width(); x++) {
            const size_t i = (size_t)y * rect.Width() + x;
            if (shown[i] == fresh[i])
                continue;
            const CPoint pt(rect.left + x, rect.top + y);
            bool bCovered = false;
            for (const CRect& rectCovered : covered)
                bCovered = bCovered || rectCovered.PtInRect(pt);
            if (bCovered)
                continue;
            if (nDifferent++ == 0)
                ptFirst = pt;
        }
    }
    if (nDifferent > 0) {
        char sz[200];
        snprintf(sz, sizeof(sz), "%s was not painted as a repaint paints it: %d pixels differ, the first at %ld,%ld in ",
                 lpszWhat, nDifferent, (long)ptFirst.x, (long)ptFirst.y);
        std::string path = "; the mouse went last to";
        for (const CPoint& pt : g_mousePath)
            path += " " + std::to_string(pt.x) + "," + std::to_string(pt.y);
        Fault(sz + Describe(::WindowFromPoint(ptFirst)) + path);
        CString strName;
        strName.Format(_T("walk_step%d_shown"), stepNumber);
        SaveBitmap(shown, rect, strName);
        strName.Format(_T("walk_step%d_repainted"), stepNumber);
        SaveBitmap(fresh, rect, strName);
    }
}

// No window of the program shows on the screen beyond the frame and its floating frames once a step has ended: a
// menu, a tooltip, a docking marker or a drag's outline left behind is a stray window the user cannot get rid of.
void Walker::CheckStrayWindows()
{
    std::set<HWND> expected = {Frame().GetSafeHwnd()};
    for (CUIXMiniFrameWnd* pMini : ShownMiniFrames())
        expected.insert(pMini->GetSafeHwnd());
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), ListChild, (LPARAM)&windows);
    for (HWND hWnd : windows) {
        CRect rect;
        if (!::IsWindowVisible(hWnd) || expected.count(hWnd) != 0 || !::GetWindowRect(hWnd, rect) || rect.IsRectEmpty())
            continue;
        TCHAR szClass[32] = {};
        ::GetClassName(hWnd, szClass, 32);
        // The input method's windows are the system's.
        if (lstrcmpi(szClass, _T("IME")) == 0)
            continue;
        Fault("a stray window shows on the screen after the step: " + Describe(hWnd) + " at " + RectText(rect));
        return;
    }
}

// The texts the user reads: each tab of a group of panes and of a group of documents says its window's name, a
// floating frame of one pane its pane's, a group's caption its active tab's.
void Walker::CheckTexts()
{
    const auto tabsSay = [&](CUIXBaseTabWnd& tabs, const char* lpszWhat) {
        for (int i = 0; i < tabs.GetTabsNum(); i++) {
            CWnd* pTab = tabs.GetTabWnd(i);
            CString strLabel;
            if (pTab == NULL || !tabs.GetTabLabel(i, strLabel))
                continue;
            if (strLabel != Text(*pTab)) {
                Fault(std::string("a tab of ") + lpszWhat + " says \"" + Narrow(strLabel) + "\" for \"" +
                      Narrow(Text(*pTab)) + "\"");
                return false;
            }
        }
        return true;
    };
    std::set<CUIXBaseTabbedBar*> groups;
    for (CUIXDockingControlBar* pPane : Panes()) {
        if (CUIXBaseTabbedBar* pTabbed = pPane->IsMDITabbed() ? NULL : pPane->GetParentTabbedBar())
            groups.insert(pTabbed);
    }
    for (CUIXBaseTabbedBar* pGroup : groups) {
        CUIXBaseTabWnd* pTabs = pGroup->GetTabWnd();
        if (pTabs == NULL || !tabsSay(*pTabs, "a group of panes"))
            return;
        CWnd* pActive = pTabs->GetActiveWnd();
        if (pGroup->IsVisible() && pActive != NULL && Text(*pGroup) != Text(*pActive)) {
            Fault("the caption of a group of panes says \"" + Narrow(Text(*pGroup)) + "\" for its active tab \"" +
                  Narrow(Text(*pActive)) + "\"");
            return;
        }
    }
    for (CUIXMiniFrameWnd* pMini : ShownMiniFrames()) {
        const std::vector<CUIXDockingControlBar*> held = PanesIn(pMini);
        if (held.size() != 1 || held[0]->GetParentTabbedBar() != NULL)
            continue;
        const CString strCaption = pMini->GetCaptionText();
        if (strCaption != Text(*held[0])) {
            Fault("the floating frame of " + Narrow(Text(*held[0])) + " is captioned \"" + Narrow(strCaption) + "\"");
            return;
        }
    }
    for (CUIXTabWnd* pGroup : Groups()) {
        if (!tabsSay(*pGroup, "a group of documents"))
            return;
    }
}

// The keyboard focus, while the frame or one of its floating frames is active, lies on a window the user sees.
void Walker::CheckFocus()
{
    const HWND hActive = ::GetActiveWindow();
    if (hActive == NULL || ::GetWindowThreadProcessId(hActive, NULL) != ::GetCurrentThreadId())
        return;
    const HWND hFocus = ::GetFocus();
    if (hFocus == NULL)
        return;
    if (!::IsWindowVisible(hFocus))
        Fault("the keyboard focus lies on a window the user does not see: " + Describe(hFocus) + " in " +
              Describe(::GetAncestor(hFocus, GA_ROOT)));
}

// In tab groups the active document is the active tab of its group, the one that shows there; and the groups tile
// the client area: none overlaps another, and every point of it lies in a group.
void Walker::CheckDocumentGroups()
{
    if (!mdi || !Client()->AreTabGroups() || Frame().IsIconic())
        return;
    const HWND hActive = (HWND)Client()->SendMessage(WM_MDIGETACTIVE);
    if (hActive != NULL) {
        int iTab = -1;
        CUIXTabWnd* pGroup = Client()->FindTabGroupOf(hActive, iTab);
        if (pGroup != NULL && pGroup->GetActiveTab() != iTab)
            Fault("the active document " + Describe(hActive) + " is not its group's active tab (" +
                  (pGroup->GetTabWnd(pGroup->GetActiveTab()) != NULL
                       ? Describe(pGroup->GetTabWnd(pGroup->GetActiveTab())->GetSafeHwnd())
                       : std::string("none")) +
                  " is)");
        else if (pGroup != NULL && !::IsWindowVisible(hActive))
            Fault("the active document " + Describe(hActive) + " does not show");
    }
    CRect rectClient;
    Client()->GetClientRect(rectClient);
    std::vector<CRect> rects;
    for (CUIXTabWnd* pGroup : Groups()) {
        if (!pGroup->IsWindowVisible())
            continue;
        CRect rect = ScreenRect(*pGroup);
        Client()->ScreenToClient(rect);
        rect.IntersectRect(rect, rectClient);
        rects.push_back(rect);
    }
    for (size_t i = 0; i < rects.size(); i++) {
        for (size_t j = i + 1; j < rects.size(); j++) {
            CRect rect;
            if (rect.IntersectRect(rects[i], rects[j])) {
                Fault("tab groups " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " overlap at " +
                      RectText(rect));
                return;
            }
        }
    }
    for (int y = rectClient.top + 1; y < rectClient.bottom && !rects.empty(); y += 7) {
        for (int x = rectClient.left + 1; x < rectClient.right; x += 7) {
            if (std::none_of(rects.begin(), rects.end(), [&](const CRect& r) { return r.PtInRect(CPoint(x, y)); })) {
                Fault("no tab group covers " + std::to_string(x) + "," + std::to_string(y) + " of the " +
                      std::to_string(rectClient.Width()) + "x" + std::to_string(rectClient.Height()) +
                      " client area");
                return;
            }
        }
    }
}

// The frame's children (and the groups of documents) as they stand: a fresh layout of the same frame leaves each
// where it is. A layout that stays from an earlier state (a look's bars, a frame's old size) shows here.
void Walker::CheckFreshLayout()
{
    if (Frame().IsIconic())
        return;
    const auto places = [&] {
        std::map<HWND, CRect> rects;
        const auto add = [&](HWND hParent) {
            for (HWND hChild = ::GetWindow(hParent, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
                if (::IsWindowVisible(hChild))
                    ::GetWindowRect(hChild, &rects[hChild]);
            }
        };
        add(Frame().GetSafeHwnd());
        if (mdi)
            add(Client()->GetSafeHwnd());
        return rects;
    };
    // A pinned pane slid out is not in the layout.
    for (CUIXDockingControlBar* pPane : Panes()) {
        if (pPane->IsAutoHideMode() && pPane->IsWindowVisible())
            return;
    }
    const std::map<HWND, CRect> before = places();
    Frame().RecalcLayout();
    Pump();
    const std::map<HWND, CRect> after = places();
    for (const auto& entry : after) {
        const auto it = before.find(entry.first);
        if (it == before.end()) {
            Fault("a fresh layout of the frame shows " + Describe(entry.first) + " at " + RectText(entry.second) +
                  ", hidden before it");
            return;
        }
        if (it->second != entry.second) {
            Fault("a fresh layout of the frame moves " + Describe(entry.first) + " from " + RectText(it->second) +
                  " to " + RectText(entry.second));
            return;
        }
    }
    for (const auto& entry : before) {
        if (after.count(entry.first) == 0) {
            Fault("a fresh layout of the frame hides " + Describe(entry.first) + " at " + RectText(entry.second));
            return;
        }
    }
}

// No document the walk knows is gone, and each keeps its text.
void Walker::CheckDocuments()
{
    if (!mdi)
        return;
    std::map<CString, CString> open;
    for (CWalkDocument* pDoc : Documents()) {
        open[pDoc->name] = pDoc->ViewText();
        // In tab groups a document is reached by its tab: one without a tab is lost to the user.
        int iTab = -1;
        if (Client()->AreTabGroups() && Client()->FindTabGroupOf(pDoc->GetSafeHwnd(), iTab) == NULL)
            Fault("the document \"" + Narrow(pDoc->name) + "\" has no tab in any group");
    }
    for (const auto& entry : knownTexts) {
        auto it = open.find(entry.first);
        if (it == open.end())
            Fault("the document \"" + Narrow(entry.first) + "\" is gone");
        else if (it->second != entry.second)
            Fault("the document \"" + Narrow(entry.first) + "\" lost its text: \"" + Narrow(it->second) +
                  "\", was \"" + Narrow(entry.second) + "\"");
    }
}

BOOL CALLBACK ListChild(HWND hWnd, LPARAM lParam)
{
    ((std::vector<HWND>*)lParam)->push_back(hWnd);
    return TRUE;
}

BOOL CALLBACK ListTopLevel(HWND hWnd, LPARAM lParam)
{
    ListChild(hWnd, lParam);
    ::EnumChildWindows(hWnd, ListChild, lParam);
    return TRUE;
}

// The thread's windows, children included.
std::vector<HWND> ThreadWindows()
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), ListTopLevel, (LPARAM)&windows);
    return windows;
}

// The windows by kind (the library's run-time class, else the window class; "hidden" marks the ones that do not
// show), for telling which kind grew.
std::map<std::string, int> TallyWindows(const std::vector<HWND>& windows)
{
    std::map<std::string, int> tally;
    for (HWND hWnd : windows) {
        std::string kind = Describe(hWnd);
        kind = kind.substr(0, kind.find(' '));
        tally[kind + (::IsWindowVisible(hWnd) ? "" : " hidden")]++;
    }
    return tally;
}

// The windows of the tooltip's tools: none when it has none.
std::vector<HWND> ToolWindows(HWND hTip)
{
    std::vector<HWND> tools;
    const int nTools = (int)::SendMessage(hTip, TTM_GETTOOLCOUNT, 0, 0);
    for (int i = 0; i < nTools; i++) {
        TOOLINFO info = {};
        info.cbSize = sizeof(info);
        if (::SendMessage(hTip, TTM_ENUMTOOLS, (WPARAM)i, (LPARAM)&info))
            tools.push_back(info.hwnd);
    }
    return tools;
}

// What makes the frame's windows: each pane's place and group, the floating frames, the documents and groups,
// the look.
std::string Walker::StateSignature()
{
    std::string sig = "look" + std::to_string(look) + (Frame().IsZoomed() ? " max" : "");
    const std::vector<std::string> names = PaneNames();
    const std::vector<CUIXDockingControlBar*> panes = Panes();
    for (size_t i = 0; i < panes.size(); i++) {
        CUIXDockingControlBar& pane = *panes[i];
        sig += " " + names[i] + ":";
        // A pinned pane that has not slid out does not count as visible: it is told from a closed one. A pane closed
        // while it floated stays in its hidden floating frame, one closed docked stays in the frame: shown again,
        // they come back in different places, and the windows of the one in the frame count.
        sig += pane.IsAutoHideMode() ? "auto"
               : !pane.IsVisible()   ? (pane.GetParentMiniFrame() ? "hidden-float" : "hidden")
               : pane.GetParentMiniFrame() ? "float"
                                           : "dock";
        // A pinned pane's strip and toolbar stand on its side: pinned on another side, the frame holds other windows.
        if (pane.IsAutoHideMode()) {
            const DWORD dwSide = pane.GetCurrentAlignment() & CBRS_ALIGN_ANY;
            sig += dwSide == CBRS_ALIGN_LEFT ? "-left" : dwSide == CBRS_ALIGN_RIGHT ? "-right"
                                                       : dwSide == CBRS_ALIGN_TOP ? "-top" : "-bottom";
        }
        if (CUIXBaseTabbedBar* pTabbed = pane.GetParentTabbedBar())
            sig += "/tabs" + std::to_string(pTabbed->GetTabWnd()->GetTabsNum());
    }
    sig += " mini" + std::to_string(ShownMiniFrames().size());
    if (mdi) {
        sig += " docs" + std::to_string(Documents().size()) + " groups" + std::to_string(Groups().size()) +
               (Client()->AreTabGroups() ? " tabs" : " classic");
        BOOL bMaximized = FALSE;
        Client()->SendMessage(WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized);
        sig += bMaximized ? " docmax" : "";
    }
    return sig;
}

// The windows the library makes once and keeps hidden by design, which a state's later visits may hold and its
// earlier ones not: the smart-docking guides (made at the first drag of a floating frame); each pane's last floating
// frame (kept for the double click that floats the pane back into it) and the slider its last docked place refers
// to; each bar's and floating frame's placeholder pane (the tab a drag shows in a strip, made at its first such
// drag); the windows these hold and their tooltips. Each belongs to the frame or to one pane, bar or floating frame
// and is replaced, not added to, so no cycle of steps makes more of them; a hidden window nothing refers to still
// counts, and a kind that grows on every cycle is still told.
std::set<HWND> Walker::KeptByDesign(const std::vector<HWND>& windows)
{
    std::set<HWND> kept;
    const auto keepHidden = [&](HWND hWnd) {
        if (hWnd != NULL && ::IsWindow(hWnd) && !::IsWindowVisible(hWnd))
            kept.insert(hWnd);
    };
    if (CUIXSmartDockingManager* pSmart = Docking().m_pSDManager) {
        for (int i = UIX_SDMARKER_LEFT; i <= UIX_SDMARKER_BOTTOM; i++) {
            if (CUIXSmartDockingMarker* pMarker = pSmart->GetMarker(i))
                keepHidden(pMarker->GetMarkerWnd().GetSafeHwnd());
        }
        if (CUIXSDCentralGroup* pGroup = pSmart->GetCentralGroup())
            keepHidden(pGroup->GetWnd().GetSafeHwnd());
        keepHidden(pSmart->GetPlacementWnd().GetSafeHwnd());
    }
    // The panes' records and those of the groups of tabs they are in (a group floats and docks as one). A group
    // whose tabs were all pinned is in none of them: it waits hidden, without tabs, in its place for them to come
    // back (their records of where they were docked name it), and keeps its own records meanwhile, the floating
    // frame it lay in last among them. A loaded layout makes the other groups anew and leaves that one as it was:
    // its records may then be the last that name the frame.
    std::vector<CUIXDockingControlBar*> bars = Panes();
    for (CUIXDockingControlBar* pPane : Panes()) {
        if (CUIXBaseTabbedBar* pTabbed = pPane->GetParentTabbedBar())
            bars.push_back(pTabbed);
        const CUIXRecentContainerInfo& docked = pPane->GetRecentDockInfo().dockedInfo;
        if (pPane->IsAutoHideMode() && docked.recentTabContainer != NULL) {
            CUIXDockingControlBar* pGroup = docked.leftPart ? docked.recentTabContainer->GetLeftBar()
                                                            : docked.recentTabContainer->GetRightBar();
            if (DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pGroup) != NULL &&
                std::find(bars.begin(), bars.end(), pGroup) == bars.end())
                bars.push_back(pGroup);
        }
    }
    for (CUIXDockingControlBar* pBar : bars) {
        CUIXRecentDockInfo& info = pBar->GetRecentDockInfo();
        if (DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, CWnd::FromHandlePermanent(info.recentMiniFrame)) != NULL)
            keepHidden(info.recentMiniFrame);
        if (info.GetRecentDefaultSlider() != NULL)
            keepHidden(info.recentDefaultSlider);
        // A closed pane shows again where it was closed: in the floating frame it lies in, or docked in its side's
        // row, whose slider is hidden while the row holds no shown pane.
        if (!pBar->IsVisible() && !pBar->IsAutoHideMode()) {
            if (CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame())
                keepHidden(pMiniFrame->GetSafeHwnd());
            else if (pBar->GetDefaultSlider() != NULL)
                keepHidden(pBar->GetDefaultSlider()->GetSafeHwnd());
        }
    }
    for (HWND hWnd : windows) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        CUIXDragFrameImpl* pDrag = NULL;
        if (CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, pWnd))
            pDrag = &pBar->GetDragFrame();
        else if (CUIXMiniFrameWnd* pMini = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd))
            pDrag = &pMini->GetDragFrame();
        if (pDrag != NULL && pDrag->placeholderPane != NULL)
            keepHidden(pDrag->placeholderPane->GetSafeHwnd());
    }
    // What they hold, and their tooltips: with tools of theirs only, or with none and owned by them (a pane's tooltip
    // keeps the floating frame it was made in as its owner after the pane leaves it, so its tools tell). The panes
    // are made once with the frame and counted wherever they lie, with what they hold: a pane closed in a floating
    // frame counts the same whether that frame is kept as its last one or not.
    std::set<HWND> panes;
    for (CUIXDockingControlBar* pPane : Panes())
        panes.insert(pPane->GetSafeHwnd());
    for (HWND hWnd : windows) {
        if (panes.count(hWnd) != 0)
            continue;
        for (HWND hUp = ::GetAncestor(hWnd, GA_PARENT); hUp != NULL && hUp != ::GetDesktopWindow();
             hUp = ::GetAncestor(hUp, GA_PARENT)) {
            if (panes.count(hUp) != 0)
                break;
            if (kept.count(hUp) != 0) {
                kept.insert(hWnd);
                break;
            }
        }
    }
    for (HWND hWnd : windows) {
        TCHAR szClass[32] = {};
        ::GetClassName(hWnd, szClass, 32);
        if (lstrcmpi(szClass, TOOLTIPS_CLASS) != 0 || ::IsWindowVisible(hWnd) || kept.count(hWnd) != 0)
            continue;
        const std::vector<HWND> tools = ToolWindows(hWnd);
        if (tools.empty() ? kept.count(::GetWindow(hWnd, GW_OWNER)) != 0
                          : std::all_of(tools.begin(), tools.end(), [&](HWND h) { return kept.count(h) != 0; }))
            kept.insert(hWnd);
    }
    return kept;
}

// Window and GDI object counts come back when the frame comes back to a state it was in: from the second visit
// on, a state never holds more than a few windows and objects beyond what it held then. The windows the library
// keeps by design (KeptByDesign) are not counted. The GDI objects are those the program made and has not freed
// (GdiCount): the library's, the platform layer's and the walk's own.
void Walker::CheckCounts()
{
    std::vector<HWND> windows = ThreadWindows();
    const std::set<HWND> kept = KeptByDesign(windows);
    windows.erase(std::remove_if(windows.begin(), windows.end(), [&](HWND h) { return kept.count(h) != 0; }),
                  windows.end());
    const int nWindows = (int)windows.size();
    const int nObjects = GdiCount::Live();
    const std::string signature = StateSignature();
    StateCounts& seen = counts[signature];
    seen.visits++;
    if (seen.visits < 2)
        return;
    // The windows the library makes once and keeps (the docking guides, made at the first drag that shows each)
    // hold objects of their own: the objects are counted from the visit that held as many of them.
    if (seen.visits == 2 || (int)kept.size() > seen.kept) {
        seen.kept = (int)kept.size();
        seen.grownTo = -1;
        seen.windows = std::max(seen.windows, nWindows);
        seen.objects = nObjects;
        seen.windowKinds = TallyWindows(windows);
        seen.objectKinds = GdiCount::LiveByKind();
        return;
    }
    const auto grown = [](const std::map<std::string, int>& now, const std::map<std::string, int>& was) {
        std::string text;
        for (const auto& entry : now) {
            const auto it = was.find(entry.first);
            const int nWas = it == was.end() ? 0 : it->second;
            if (entry.second > nWas)
                text += " " + entry.first + " +" + std::to_string(entry.second - nWas);
        }
        return text;
    };
    char sz[240];
    snprintf(sz, sizeof(sz),
             "back in a state seen %d times, the program holds %d windows and %d GDI objects (%d and %d at its "
             "second visit; %d kept by design not counted)",
             seen.visits - 1, nWindows, nObjects, seen.windows, seen.objects, (int)kept.size());
    if (nWindows > seen.windows + 2) {
        const std::map<std::string, int> now = TallyWindows(windows);
        Fault(std::string(sz) + "; more of:" + grown(now, seen.windowKinds));
        // Counted from here on, so that one leak is told once.
        seen.windows = nWindows;
        seen.windowKinds = now;
    }
    // A look draws some things once and keeps what it made for them (a gradient's band, a glyph in a colour, the
    // docking guides' images): the count may grow once, at a visit that drew something new, and stays there after.
    // What grows again at a later visit is a leak.
    if (seen.grownTo >= 0) {
        if (nObjects > seen.grownTo)
            Fault(std::string(sz) + ", more at each visit; more of:" + grown(GdiCount::LiveByKind(), seen.objectKinds));
        seen.objects = nObjects;
        seen.objectKinds = GdiCount::LiveByKind();
        seen.grownTo = -1;
    } else if (nObjects > seen.objects + kObjectsLeeway) {
        seen.grownTo = nObjects;
    }
}

// A fault for the access violations raised since the walk last looked (the system dropped them, see
// CountAccessViolation).
void Walker::CheckAccessViolations(const char* lpszWhen)
{
    const LONG nNow = g_accessViolations;
    if (nNow == accessViolationsSeen)
        return;
    const LONG nNew = nNow - accessViolationsSeen;
    accessViolationsSeen = nNow;
    Fault(std::to_string(nNew) + " access violation" + (nNew == 1 ? "" : "s") + " " + lpszWhen +
          (HeapChecksOn() ? " (heap checks on: a use of freed memory)" : ""));
}

Result Walker::Run()
{
    g_printViolation = &options.print;
    snprintf(g_violationStep, sizeof(g_violationStep), "making the frame");
    const PVOID hViolations = ::AddVectoredExceptionHandler(1, CountAccessViolation);
    accessViolationsSeen = g_accessViolations;
    struct ViolationsWatchEnd
    {
        PVOID hHandler;
        ~ViolationsWatchEnd()
        {
            ::RemoveVectoredExceptionHandler(hHandler);
            g_printViolation = NULL;
        }
    } watchEnd{hViolations};
    if (!GdiCount::Start()) {
        result.faults.push_back("the GDI objects could not be counted: the program's import table was not read");
        return result;
    }
    if (!MakeFrame()) {
        result.faults.push_back("the frame could not be made");
        return result;
    }
    std::vector<std::string> planned;
    if (!options.replay.empty()) {
        std::string text = options.replay;
        std::replace(text.begin(), text.end(), ';', ' ');
        std::stringstream in(text);
        std::string word;
        while (in >> word)
            planned.push_back(word);
    }
    const int nSteps = planned.empty() ? options.steps : (int)planned.size();
    stepNumber = 0;
    stepWord = "start";
    CheckAll();
    CheckAccessViolations("while the frame was made");
    for (int i = 0; i < nSteps && !(faulted && options.stopAtFault); i++) {
        std::string step = planned.empty() ? Choose() : planned[i];
        stepNumber = i + 1;
        stepWord = step;
        snprintf(g_violationStep, sizeof(g_violationStep), "step %d %s", stepNumber, step.c_str());
        if (!sdi && !mdi)
            break;
        if (Frame().GetSafeHwnd() == NULL)
            break;
        g_stepHung = false;
        stepNote.clear();
        g_watchdog = ::SetTimer(NULL, 0, 20000, EndHungStep);
        g_questionClient = mdi ? Client()->GetSafeHwnd() : NULL;
        g_questionFaults.clear();
        g_answered.clear();
        g_answerTimer = ::SetTimer(NULL, 0, 50, AnswerQuestion);
        bool bRan = Do(step);
        if (planned.empty()) {
            result.draws++;
            if (!bRan)
                result.refusedByOperation[Words(step)[0]]++;
        }
        // A random step that cannot run in this state did nothing: another is chosen in its place.
        for (int nTry = 0; !bRan && planned.empty() && nTry < 30; nTry++) {
            if (options.print)
                options.print("step " + std::to_string(stepNumber) + " " + step + " (did not run)");
            step = stepWord = Choose();
            snprintf(g_violationStep, sizeof(g_violationStep), "step %d %s", stepNumber, step.c_str());
            bRan = Do(step);
            result.draws++;
            if (!bRan)
                result.refusedByOperation[Words(step)[0]]++;
        }
        step = stepWord;
        ::KillTimer(NULL, g_watchdog);
        ::KillTimer(NULL, g_answerTimer);
        g_answerTimer = 0;
        for (const std::string& fault : g_questionFaults)
            Fault(fault);
        g_questionFaults.clear();
        if (bRan)
            result.ranByOperation[Words(step)[0]]++;
        if (g_stepHung)
            Fault("the step did not end by itself: it waited in a loop until Escape (the mouse held by " + g_hungIn +
                  ")");
        Settle(Frame());
        CheckAccessViolations("during the step");
        if (!bRan) {
            result.skipped++;
            if (options.print)
                options.print("step " + std::to_string(stepNumber) + " " + step + " (skipped)");
            continue;
        }
        result.steps.push_back(step);
        if (options.print)
            options.print("step " + std::to_string(stepNumber) + " " + step +
                          (stepNote.empty() ? std::string() : " (" + stepNote + ")"));
        if (faulted && options.stopAtFault)
            break;
        // The checks give input of their own (the mouse parked, a leave notice waited for): they are watched too,
        // with a longer bound (the display's reading and the repaints take seconds on a loaded machine).
        g_stepHung = false;
        g_watchdog = ::SetTimer(NULL, 0, 60000, EndHungStep);
        CheckAll();
        CheckCounts();
        ::KillTimer(NULL, g_watchdog);
        if (g_stepHung)
            Fault("the checks after the step did not end by themselves: they waited in a loop until Escape (the mouse "
                  "held by " + g_hungIn + ")");
        CheckAccessViolations("while the walk checked");
    }
    snprintf(g_violationStep, sizeof(g_violationStep), "closing the frame");
    Close();
    // Wine's MDI child, destroyed after its client window, reads the client's freed bookkeeping in user32 as it
    // goes: that one is printed as raised outside the program and not counted (see CountAccessViolation).
    if (g_accessViolations != accessViolationsSeen) {
        const LONG nNew = g_accessViolations - accessViolationsSeen;
        result.faults.push_back("closing the frame: " + std::to_string(nNew) + " access violation" +
                                (nNew == 1 ? "" : "s"));
        if (options.print)
            options.print("FAULT " + result.faults.back());
    }
    return result;
}

} // namespace

std::string Result::Sequence() const
{
    std::string text;
    for (const std::string& step : steps)
        text += (text.empty() ? "" : ";") + step;
    return text;
}

std::vector<std::string> OperationNames(FrameKind kind)
{
    return AllOperationNames(kind);
}

Result Run(const Options& options)
{
    g_idlePasses = options.idle;
    Walker walker(options);
    return walker.Run();
}

} // namespace walk
