#include "app_testing.h"

#include "CorvaneMessages.h"
#include "pump_testing.h"


// ---------------------------------------------------------------------------------------------------------------
// RecordingServices

int RecordingServices::ShowMessage(LPCTSTR lpszText, UINT nType)
{
    // Recorded before the box is answered, so a hook or a script running while a real box is open
    // already finds this message in the list.
    messages.push_back({lpszText, nType});
    // A real box uses up neither onMessage nor an answer. With realBoxes 1 and answers {IDYES},
    // the first message shows a real box and the second gets IDYES.
    if (realBoxes > 0) {
        realBoxes--;
        return CAppServices::ShowMessage(lpszText, nType);
    }
    if (onMessage)
        onMessage(lpszText);
    if (answers.empty())
        return IDOK;
    int nAnswer = answers.front();
    answers.pop_front();
    return nAnswer;
}

std::vector<std::wstring> RecordingServices::Texts() const
{
    std::vector<std::wstring> texts;
    for (const ShownMessage& message : messages)
        texts.push_back(message.text);
    return texts;
}

BOOL RecordingServices::ChooseFileToOpen(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszDefExt, LPCTSTR lpszFilter,
                                         DWORD dwFlags, CString& strPath)
{
    fileOwner = pOwner->GetSafeHwnd();
    fileTitle = lpszTitle;
    fileDefExt = lpszDefExt;
    fileFilter = lpszFilter;
    fileFlags = dwFlags;
    // A cancel leaves strPath untouched, but the arguments above are recorded all the same, so a
    // test can check them either way.
    if (fileAnswer.empty())
        return FALSE;
    strPath = fileAnswer.c_str();
    return TRUE;
}

BOOL RecordingServices::ChooseFolder(CWnd* pOwner, LPCTSTR lpszTitle, UINT nFlags, CString& strPath)
{
    ++folderCalls;
    folderOwner = pOwner->GetSafeHwnd();
    folderTitle = lpszTitle;
    folderFlags = nFlags;
    if (folderAnswer.empty())
        return FALSE;
    strPath = folderAnswer.c_str();
    return TRUE;
}

BOOL RecordingServices::OpenLink(LPCTSTR lpszAddress, int)
{
    links.push_back(lpszAddress);
    return bLinksOpen;
}

UINT RecordingServices::DriveTypeOf(LPCTSTR lpszRoot)
{
    // The root must match a key exactly, case included: with an entry for "D:\", a query for "d:\"
    // still gets DRIVE_FIXED.
    auto found = driveTypes.find(lpszRoot);
    return found != driveTypes.end() ? found->second : DRIVE_FIXED;
}

// ---------------------------------------------------------------------------------------------------------------
// TestMainWindow

BEGIN_MESSAGE_MAP(TestMainWindow, CWnd)
    ON_MESSAGE(UWM_ABORT_PROCESS, OnAbortProcess)
    ON_MESSAGE(UWM_OPEN_HELP, OnOpenHelp)
    ON_MESSAGE(UWM_CONNECT_TARGET, OnConnectTarget)
END_MESSAGE_MAP()

TestMainWindow::TestMainWindow()
{
}

TestMainWindow::~TestMainWindow()
{
    // Destroyed here, while the object is still a TestMainWindow, so that its own message map
    // serves the window to the end.
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL TestMainWindow::CreateFrame(const CRect& rect, BOOL bVisible)
{
    // The + 1 is the Win32 convention for passing a system colour index where a brush handle is
    // expected.
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    if (!CreateEx(0, lpszClass, _T("Test frame"), WS_POPUP | WS_CAPTION, rect, NULL, 0))
        return FALSE;
    if (bVisible)
        ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

LRESULT TestMainWindow::OnAbortProcess(WPARAM, LPARAM)
{
    ++abortRequests;
    return abortAnswer;
}

LRESULT TestMainWindow::OnOpenHelp(WPARAM wParam, LPARAM)
{
    helpTopics.push_back(wParam);
    return 1;
}

LRESULT TestMainWindow::OnConnectTarget(WPARAM, LPARAM)
{
    ++connectRequests;
    return onConnect ? onConnect() : 0;
}

// The window must outlive the scope, and nested scopes must end in reverse order, since each puts
// back the pointer it found.
MainWindowScope::MainWindowScope(CWnd& window) : m_previous(AfxGetApp()->m_pMainWnd)
{
    AfxGetApp()->m_pMainWnd = &window;
}

MainWindowScope::~MainWindowScope()
{
    AfxGetApp()->m_pMainWnd = m_previous;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading windows

CString WindowText(HWND hWnd)
{
    CString strText;
    // The length leaves out the terminating null, hence the + 1 below. It may exceed the text
    // really copied, so ReleaseBuffer measures the string again up to its null.
    int nLength = ::GetWindowTextLength(hWnd);
    ::GetWindowText(hWnd, strText.GetBuffer(nLength + 1), nLength + 1);
    strText.ReleaseBuffer();
    return strText;
}

CString ItemText(CWnd& dialog, int nID)
{
    return WindowText(::GetDlgItem(dialog.m_hWnd, nID));
}

bool IsItemEnabled(CWnd& dialog, int nID)
{
    return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, nID)) != FALSE;
}

bool IsItemChecked(CWnd& dialog, int nID)
{
    return dialog.IsDlgButtonChecked(nID) == BST_CHECKED;
}

// ---------------------------------------------------------------------------------------------------------------
// Running and driving dialogs

namespace {

struct ModalRun
{
    CDialog* pDialog = nullptr;
    std::function<void(CDialog&)> script;
    UINT_PTR nTimer = 0;
};
// Set from RunModal until the script starts, because a timer callback receives no pointer of its
// own. Null afterwards, which RunModal reads as proof that the script ran.
ModalRun* theModalRun = nullptr;

void CALLBACK StartScript(HWND, UINT, UINT_PTR, DWORD)
{
    ModalRun* pRun = theModalRun;
    // The timer keeps running on this path, so the check repeats at the next tick until the dialog
    // is visible.
    if (pRun == nullptr || pRun->pDialog->GetSafeHwnd() == NULL || !pRun->pDialog->IsWindowVisible())
        return;
    ::KillTimer(NULL, pRun->nTimer);
    // Cleared before the script runs: the script may call RunModal for a second dialog, which
    // needs the pointer, and a leftover tick dispatched while the script pumps messages finds null
    // and returns.
    theModalRun = nullptr;
    CDialog& dialog = *pRun->pDialog;
    dialog.UpdateWindow();
    pRun->script(dialog);
    // The script may already have closed the dialog. ContinueModal is false once EndDialog was
    // called, so the result the script chose is not replaced by IDABORT.
    if (::IsWindow(dialog.GetSafeHwnd()) && dialog.ContinueModal())
        dialog.EndDialog(IDABORT);
}

void PumpPending()
{
    CWinThread* pThread = AfxGetThread();
    MSG msg;
    // The peek leaves the message in the queue for PumpMessage to fetch, and keeps PumpMessage
    // from blocking on an empty queue. WM_QUIT is left there too, for the enclosing loop to end
    // on.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT || !pThread->PumpMessage())
            break;
    }
}

// The modifier bits of VkKeyScan's high byte.
const BYTE kShift = 1;
const BYTE kControl = 2;
const BYTE kAlt = 4;

// The thread's keyboard state with the modifiers held, while one key press is dispatched: the key handlers and
// TranslateMessage read it as they would read a real press.
class HeldModifiers
{
public:
    explicit HeldModifiers(BYTE nModifiers)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        memcpy(state, m_saved, sizeof(state));
        const struct
        {
            BYTE bit;
            int keys[2];
        } modifiers[] = {{kShift, {VK_SHIFT, VK_LSHIFT}}, {kControl, {VK_CONTROL, VK_LCONTROL}},
                         {kAlt, {VK_MENU, VK_LMENU}}};
        // Sets both the general and the left-hand code, as handlers may ask for either; 0x80 marks
        // a key as down. Modifiers not requested are cleared, so a key held from elsewhere does
        // not turn a plain letter into a shortcut.
        for (const auto& modifier : modifiers)
            for (int vk : modifier.keys)
                state[vk] = (nModifiers & modifier.bit) ? 0x80 : 0;
        ::SetKeyboardState(state);
    }
    ~HeldModifiers() { ::SetKeyboardState(m_saved); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    BYTE m_saved[256];
};

// The lParam of a key message: one repeat, the key's scan code, and for a release the previous-state and
// transition bits.
LPARAM KeyParam(WORD vk, bool bUp)
{
    // For Enter, with scan code 0x1C, a press gives 0x001C0001 and a release 0xC01C0001.
    LPARAM lParam = 1 | ((LPARAM)::MapVirtualKey(vk, MAPVK_VK_TO_VSC) << 16);
    if (bUp)
        lParam |= (LPARAM)0xC0000000u;
    return lParam;
}

// A press and release posted to the window and dispatched through the application's loop step, so that
// pre-translation, the dialog manager and TranslateMessage see them as they see typed keys.
void PressKeyWith(HWND hWnd, WORD vk, BYTE nModifiers)
{
    // Must live until PumpPending returns: the posted messages are handled there, and their
    // handlers read the key state at that moment.
    HeldModifiers held(nModifiers);
    ::PostMessage(hWnd, WM_KEYDOWN, vk, KeyParam(vk, false));
    ::PostMessage(hWnd, WM_KEYUP, vk, KeyParam(vk, true));
    PumpPending();
}

} // namespace

INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& script)
{
    ModalRun run;
    run.pDialog = &dialog;
    run.script = script;
    // Without a window the system picks the timer id, so the returned value is the one to kill.
    // The callback cannot run before DoModal dispatches messages, by which time theModalRun is
    // set.
    run.nTimer = ::SetTimer(NULL, 0, 10, StartScript);
    theModalRun = &run;
    INT_PTR nResult = dialog.DoModal();
    // Still set when DoModal failed or the dialog closed before it was seen visible. The pointer
    // must go, since it refers to a local variable of this call.
    if (theModalRun == &run) {
        ::KillTimer(NULL, run.nTimer);
        theModalRun = nullptr;
        ADD_FAILURE() << "the dialog ended before its script ran";
    }
    return nResult;
}

void PumpFor(DWORD dwMilliseconds)
{
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 32 ms. Even a time of 0 drains the queue once.
    DWORD dwStart = ::GetTickCount();
    do {
        PumpPending();
        ::Sleep(1);
    } while (::GetTickCount() - dwStart < dwMilliseconds);
}

bool PumpUntil(const std::function<bool()>& condition, DWORD dwTimeoutMilliseconds)
{
    DWORD dwStart = ::GetTickCount();
    // Tested before any dispatch, so a condition that already holds returns at once, and tested
    // again after the last pump before a timeout is reported.
    while (!condition()) {
        if (::GetTickCount() - dwStart >= dwTimeoutMilliseconds)
            return false;
        PumpPending();
        ::Sleep(1);
    }
    return true;
}

void ClickButton(CWnd& dialog, int nID)
{
    CWnd* pButton = dialog.GetDlgItem(nID);
    // A failure leaves this helper but not the calling test, which carries on with its next
    // statement.
    ASSERT_NE(pButton, nullptr) << "no control " << nID;
    pButton->SendMessage(BM_CLICK);
    PumpPending();
}

void ClickWithMouse(HWND hWnd)
{
    CRect rect;
    ::GetClientRect(hWnd, rect);
    LPARAM lPoint = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    DispatchAsLoop(hWnd, WM_MOUSEMOVE, 0, lPoint);
    DispatchAsLoop(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    // The wParam lists the buttons still held, so it is 0 once the left one is released.
    DispatchAsLoop(hWnd, WM_LBUTTONUP, 0, lPoint);
    PumpPending();
}

void TypeText(HWND hWnd, const std::wstring& text)
{
    ::SetFocus(hWnd);
    for (wchar_t ch : text) {
        SHORT nKey = ::VkKeyScanW(ch);
        if (nKey == -1) {
            // Not on the keyboard: the character alone, as an input method would hand it over.
            ::PostMessage(hWnd, WM_CHAR, ch, 1);
            PumpPending();
        } else {
            // The low byte is the virtual key and the high byte the modifiers: on a US layout "A"
            // gives 0x0141, key 0x41 with Shift.
            PressKeyWith(hWnd, LOBYTE(nKey), HIBYTE(nKey));
        }
    }
}

void PressKey(HWND hWnd, WORD vk)
{
    ::SetFocus(hWnd);
    PressKeyWith(hWnd, vk, 0);
}

void PressChord(HWND hWnd, WORD vkModifier, WORD vk)
{
    ::SetFocus(hWnd);
    // Any modifier other than VK_SHIFT and VK_CONTROL is taken as Alt.
    BYTE nModifiers = vkModifier == VK_SHIFT ? kShift : vkModifier == VK_CONTROL ? kControl : kAlt;
    PressKeyWith(hWnd, vk, nModifiers);
}

// ---------------------------------------------------------------------------------------------------------------
// Screen pixels

ScreenImage::ScreenImage(HWND hWnd) : m_hWnd(hWnd)
{
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    PumpFor(30);
    ::GetWindowRect(hWnd, m_rect);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = m_rect.Width();
    // A negative height stores the top row first, so that pixel (x, y) lies at y * width + x, as
    // At expects.
    bmi.bmiHeader.biHeight = -m_rect.Height();
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    // Wine keeps each top-level window's pixels in a surface of its own, children included: the window's DC reads
    // them, where the screen's DC would read the desktop.
    HDC hWindowDC = ::GetWindowDC(hWnd);
    HDC hMem = ::CreateCompatibleDC(hWindowDC);
    HBITMAP hBitmap = ::CreateDIBSection(hWindowDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    ::BitBlt(hMem, 0, 0, m_rect.Width(), m_rect.Height(), hWindowDC, 0, 0, SRCCOPY);
    ::GdiFlush();
    // The flush above completes pending GDI drawing before the bits are read directly. They are
    // copied because deleting the bitmap frees their memory.
    const DWORD* pPixels = static_cast<const DWORD*>(pBits);
    m_pixels.assign(pPixels, pPixels + m_rect.Width() * m_rect.Height());
    ::SelectObject(hMem, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMem);
    ::ReleaseDC(hWnd, hWindowDC);
}

// Converts with the window's present position but subtracts the one captured, so the window must
// still exist and not have moved. With the window at (100, 100) and its client area at (104, 126),
// client point (2, 3) is image point (6, 29).
COLORREF ScreenImage::At(int x, int y) const
{
    CPoint point(x, y);
    ::ClientToScreen(m_hWnd, &point);
    point -= m_rect.TopLeft();
    if (point.x < 0 || point.y < 0 || point.x >= m_rect.Width() || point.y >= m_rect.Height())
        return CLR_INVALID;
    DWORD p = m_pixels[point.y * m_rect.Width() + point.x];
    // The bitmap keeps red in the high byte, COLORREF in the low one: 0x00FF8000 becomes RGB(255,
    // 128, 0).
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Points outside the window reach the test as CLR_INVALID, and an empty rectangle gives false.
bool ScreenImage::Any(const CRect& rectClient, const std::function<bool(COLORREF)>& test) const
{
    for (int y = rectClient.top; y < rectClient.bottom; ++y)
        for (int x = rectClient.left; x < rectClient.right; ++x)
            if (test(At(x, y)))
                return true;
    return false;
}

void ScreenImage::Save(const std::wstring& path) const
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = m_rect.Width();
    header.biHeight = -m_rect.Height();
    header.biPlanes = 1;
    header.biBitCount = 32;
    // GDI leaves the fourth byte 0; a viewer would take it for full transparency.
    std::vector<DWORD> opaque(m_pixels);
    for (DWORD& pixel : opaque)
        pixel |= 0xFF000000;
    DWORD nBytes = (DWORD)(opaque.size() * sizeof(DWORD));
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;   // "BM"
    // The pixels follow the two headers, 14 + 40 = 54 bytes. A 200 by 100 image has 80,000 bytes
    // of pixels, so bfSize is 80,054; rows of 32-bit pixels need no padding.
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + nBytes;
    // CFile throws a CFileException when the file cannot be created; an existing one is
    // overwritten.
    CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    out.Write(&file, sizeof(file));
    out.Write(&header, sizeof(header));
    out.Write(opaque.data(), nBytes);
}

std::wstring UnixPathOf(const std::wstring& windowsPath)
{
    typedef char*(CDECL * PFN_UNIX_FILE_NAME)(LPCWSTR);
    // Looked up at run time because Windows' own kernel32 does not export it, and linking to it
    // would keep the program from starting there.
    PFN_UNIX_FILE_NAME pfnUnixFileName = reinterpret_cast<PFN_UNIX_FILE_NAME>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (pfnUnixFileName == NULL)
        return std::wstring();
    char* pszUnix = pfnUnixFileName(windowsPath.c_str());
    if (pszUnix == NULL)
        return std::wstring();
    // The count includes the terminating null: "/home/me/x" gives 11, trimmed to 10 at the end. A
    // failed conversion gives 0, and the one-character buffer then ends up as an empty string.
    const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, pszUnix, -1, NULL, 0);
    std::wstring unixPath(nChars > 0 ? static_cast<size_t>(nChars) : 1, L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, pszUnix, -1, &unixPath[0], nChars);
    ::HeapFree(::GetProcessHeap(), 0, pszUnix);
    unixPath.resize(wcslen(unixPath.c_str()));
    return unixPath;
}

void SaveScreenshot(HWND hWnd, const wchar_t* name)
{
    wchar_t szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"MDF_SCREENSHOT_DIR", szFolder, MAX_PATH) == 0)
        return;
    // A second screenshot of the same name replaces the first.
    ScreenImage(hWnd).Save(std::wstring(szFolder) + L"\\" + name + L".bmp");
}
