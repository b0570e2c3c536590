/*
 * Compares what an X display shows with what Wine's windows hold, and gives the display mouse and
 * keyboard input. Captures, input and stacking queries start a Unix helper that cannot be waited
 * on, so the code polls for a freshly named result file, reads it if it has contents to use, and
 * deletes it. Captures and window pictures both become 0xRRGGBB pixels in screen coordinates,
 * which lets them be compared point by point; kUnknown marks pixels that take no part. Messages
 * have to be handled between attempts, because this thread's windows paint and take input only
 * then.
 */
#include "x_display_testing.h"

#include <afxwin.h>
#include <afxwinimpl_.h>

#include <algorithm>
#include <cwctype>
#include <map>
#include <string>

namespace {

// True for folders as well, which CaptureFolderUnix relies on when it looks for /dev/shm.
bool FileExists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The Windows path of a Unix one (Wine shows the Unix root as drive Z:).
std::wstring WindowsPathOf(const std::wstring& unixPath)
{
    // For example /tmp/a becomes Z:\tmp\a.
    std::wstring path = L"Z:" + unixPath;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// The capture program the build made (tests/common/x_display_capture.c), empty when there is none.
std::wstring CaptureProgram()
{
#ifdef X_DISPLAY_CAPTURE_TOOL
    // The path is fixed at build time, so it is checked again when the test runs. The Unix form is
    // returned, because it goes into a command line and not into a Win32 file call.
    if (FileExists(WindowsPathOf(X_DISPLAY_CAPTURE_TOOL)))
        return X_DISPLAY_CAPTURE_TOOL;
#endif
    return std::wstring();
}

// Without it, ImageMagick's import writes the display as an XWD file (slower), through the shell for the rename.
bool ImportInstalled()
{
    return FileExists(L"Z:\\usr\\bin\\import") && FileExists(L"Z:\\bin\\sh");
}

std::wstring EnvironmentValue(const wchar_t* name)
{
    wchar_t value[512] = {};
    const DWORD n = ::GetEnvironmentVariableW(name, value, _countof(value));
    // When the buffer is too small the function returns the size it needs, so n of 512 or more
    // means nothing usable was copied. Such a value counts as unset.
    return n > 0 && n < _countof(value) ? std::wstring(value) : std::wstring();
}

// A folder in memory for the captures when there is one (they are five megabytes each), else the temporary one.
std::wstring CaptureFolderUnix()
{
    return FileExists(L"Z:\\dev\\shm") ? L"/dev/shm" : L"/tmp";
}

DWORD BigEndian32(const BYTE* p)
{
    // The bytes 00 00 00 64 give 100. The casts come before the shifts because a BYTE is promoted
    // to a signed int, and a first byte of 0x80 or more would be shifted into its sign bit.
    return ((DWORD)p[0] << 24) | ((DWORD)p[1] << 16) | ((DWORD)p[2] << 8) | p[3];
}

// The XWD file's header: 25 numbers of 32 bits, most significant byte first, then the window's name.
struct XwdHeader
{
    enum
    {
        // The order is the order in the file, since Read fills the fields by position; fieldCount
        // comes out as 25, making 100 bytes. A name inserted or moved here shifts the meaning of
        // those after it.
        headerSize, fileVersion, pixmapFormat, pixmapDepth, pixmapWidth, pixmapHeight, xOffset, byteOrder,
        bitmapUnit, bitmapBitOrder, bitmapPad, bitsPerPixel, bytesPerLine, visualClass, redMask, greenMask,
        blueMask, bitsPerRgb, colormapEntries, colourCount, windowWidth, windowHeight, windowX, windowY,
        windowBorderWidth, fieldCount
    };
    DWORD field[fieldCount] = {};

    bool Read(const BYTE* p, size_t size)
    {
        if (size < fieldCount * 4)
            return false;
        for (int i = 0; i < fieldCount; i++)
            field[i] = BigEndian32(p + 4 * i);
        // The header may be longer than its 25 numbers because the window's name follows them. A
        // header written least significant byte first fails at the version, where 7 would read as
        // 0x07000000.
        return field[fileVersion] == 7 && field[headerSize] >= fieldCount * 4 && field[headerSize] < 65536;
    }
    // The whole file's size: the header, the colours (12 bytes each) and the pixels.
    unsigned long long FileSize() const
    {
        // The operands are widened before they are multiplied, as a DWORD product would wrap. A
        // 1920 by 1080 display at 32 bits a pixel, with a 100-byte header and no colours, gives
        // 100 + 7680 * 1080 = 8294500.
        return (unsigned long long)field[headerSize] + 12ull * field[colourCount] +
               (unsigned long long)field[bytesPerLine] * field[pixmapHeight];
    }
};

// One colour channel of the display's pixels: where it lies in a pixel, and its 8-bit value for each of its values
// (a TrueColor visual scales them, a DirectColor one looks them up in the colours the file lists).
struct ChannelMap
{
    int shift = 0;
    DWORD mask = 0;
    std::vector<BYTE> values;

    ChannelMap(DWORD channelMask, bool direct, const BYTE* colours, DWORD colourCount, int colourField)
    {
        mask = channelMask;
        // An absent channel keeps an empty table and Of answers 0 for it. The loop below could not
        // end on a zero mask, as it looks for the lowest set bit.
        if (mask == 0)
            return;
        while (((mask >> shift) & 1) == 0)
            shift++;
        // The mask's bits are taken to be adjacent. 0xFF0000 gives shift 16 and 256 values;
        // 0xF800, the red of a 16-bit pixel, gives shift 11 and 32 values.
        const DWORD count = (mask >> shift) + 1;
        values.resize(count);
        // The channel's range is stretched over 0 to 255: with 32 values, 31 becomes 255 and 16
        // becomes 16 * 255 / 31 = 131. With 256 values each stands for itself.
        for (DWORD i = 0; i < count; i++)
            values[i] = (BYTE)(count == 256 ? i : i * 255 / (count - 1));
        if (!direct)
            return;
        // Each listed colour: the pixel value (32 bits), red, green and blue (16 bits each), flags and a pad byte.
        for (DWORD c = 0; c < colourCount; c++) {
            const BYTE* entry = colours + 12 * c;
            // In a DirectColor visual each channel has its own index within the pixel value, so
            // the same entry is placed by a different part of it for red, green and blue.
            const DWORD index = (BigEndian32(entry) & mask) >> shift;
            // The 16-bit levels start at byte 4 and are stored high byte first, so bytes 4, 6 and
            // 8 are the upper halves of red, green and blue. Indexes the file does not list keep
            // their scaled value.
            if (index < count)
                values[index] = entry[4 + 2 * colourField];
        }
    }
    // The same mask and shift built the table, so the index stays below its size for every pixel
    // value.
    BYTE Of(DWORD pixel) const { return mask == 0 ? 0 : values[(pixel & mask) >> shift]; }
};

bool DecodeXwd(const BYTE* data, size_t size, ScreenPicture& picture, std::wstring* pWhy)
{
    XwdHeader header;
    // FileSize works from the fields that Read fills, so it is asked only after Read has accepted
    // the header.
    if (!header.Read(data, size) || header.FileSize() > size) {
        if (pWhy != nullptr)
            *pWhy = L"the capture is no whole XWD file";
        return false;
    }
    const DWORD* f = header.field;
    const int bytesPerPixel = (int)f[XwdHeader::bitsPerPixel] / 8;
    const DWORD visualClass = f[XwdHeader::visualClass];
    // The row loop needs ZPixmap, where the bytes of one pixel lie together, and a visual class
    // whose pixels split into channels by masks. An 8-bit palette display is turned down here.
    if (f[XwdHeader::pixmapFormat] != 2 || bytesPerPixel < 2 || bytesPerPixel > 4 ||
        (visualClass != 4 /* TrueColor */ && visualClass != 5 /* DirectColor */)) {
        if (pWhy != nullptr) {
            wchar_t what[160];
            swprintf(what, _countof(what), L"the display's pixels are not true colour of 16 to 32 bits (format %lu, "
                     L"%lu bits a pixel, visual class %lu)", f[XwdHeader::pixmapFormat], f[XwdHeader::bitsPerPixel],
                     visualClass);
            *pWhy = what;
        }
        return false;
    }
    const int width = (int)f[XwdHeader::pixmapWidth], height = (int)f[XwdHeader::pixmapHeight];
    // The colours start after headerSize bytes and not after the 25 numbers, because the window's
    // name lies between them.
    const BYTE* colours = data + f[XwdHeader::headerSize];
    const BYTE* pixels = colours + 12ull * f[XwdHeader::colourCount];
    const bool mostFirst = f[XwdHeader::byteOrder] != 0;
    const bool direct = visualClass == 5;
    const ChannelMap red(f[XwdHeader::redMask], direct, colours, f[XwdHeader::colourCount], 0);
    const ChannelMap green(f[XwdHeader::greenMask], direct, colours, f[XwdHeader::colourCount], 1);
    const ChannelMap blue(f[XwdHeader::blueMask], direct, colours, f[XwdHeader::colourCount], 2);
    // The X screen's origin is the top left of Wine's virtual screen.
    const int x0 = ::GetSystemMetrics(SM_XVIRTUALSCREEN), y0 = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    // From here on points are screen coordinates. With a monitor to the left of the primary one,
    // x0 can be -1920, and the file's first pixel is then the screen point (-1920, y0).
    picture.rect = {x0, y0, x0 + width, y0 + height};
    picture.pixels.resize((size_t)width * height);
    for (int y = 0; y < height; y++) {
        // Rows are bytesPerLine apart, which can be more than width * bytesPerPixel when the
        // server pads them.
        const BYTE* p = pixels + (size_t)y * f[XwdHeader::bytesPerLine];
        DWORD* out = &picture.pixels[(size_t)y * width];
        for (int x = 0; x < width; x++, p += bytesPerPixel) {
            DWORD value = 0;
            // Puts the pixel together in the file's byte order. The three bytes 10 20 30
            // (hexadecimal) give 0x102030 when the most significant comes first, else 0x302010.
            for (int i = 0; i < bytesPerPixel; i++)
                value |= (DWORD)p[i] << (8 * (mostFirst ? bytesPerPixel - 1 - i : i));
            // The top byte stays zero, as in WindowPixels, so equal colours compare as equal
            // numbers.
            out[x] = ((DWORD)red.Of(value) << 16) | ((DWORD)green.Of(value) << 8) | blue.Of(value);
        }
    }
    return true;
}

// The bytes of a file as they are now (the file may still be written by the tool).
bool ReadFileBytes(const std::wstring& path, std::vector<BYTE>& bytes)
{
    const HANDLE hFile = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    // ReadFile takes its length as a DWORD, and the limit of 2 GB keeps the cast below exact.
    bool ok = ::GetFileSizeEx(hFile, &size) && size.QuadPart < (1ll << 31);
    if (ok) {
        bytes.resize((size_t)size.QuadPart);
        DWORD got = 0;
        // An empty file is a success with no bytes: the stack query gives one when no window is
        // mapped. A read that comes up short is a failure.
        ok = bytes.empty() || (::ReadFile(hFile, bytes.data(), (DWORD)bytes.size(), &got, NULL) && got == bytes.size());
    }
    ::CloseHandle(hFile);
    return ok;
}

// Starts a Unix program (Wine runs it itself, with no process handle to wait on).
bool RunUnixProgram(const std::wstring& command)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // CreateProcessW may write into its command line, so it gets a writable, terminated copy and
    // not the string's own buffer.
    std::vector<wchar_t> commandLine(command.begin(), command.end());
    commandLine.push_back(L'\0');
    if (!::CreateProcessW(NULL, commandLine.data(), NULL, NULL, FALSE, CREATE_NO_WINDOW, NULL, NULL, &startup,
                          &process))
        return false;
    // A Unix program gets no Windows process: Wine hands back no process handle and leaves stale values in the
    // structure (the thread handle's field too). Closed, such a value would close whichever handle of this process it
    // names (the registry key through which COM finds the image decoders, say: every image a look loads after that
    // fails). Only handles of a process that was made, and that are its own and its thread's, are closed.
    if (process.hProcess != NULL) {
        if (process.hThread != NULL && process.dwThreadId != 0 && ::GetThreadId(process.hThread) == process.dwThreadId)
            ::CloseHandle(process.hThread);
        if (process.dwProcessId != 0 && ::GetProcessId(process.hProcess) == process.dwProcessId)
            ::CloseHandle(process.hProcess);
    }
    return true;
}

// A file of the capture folder for this process, new at each call: its Unix and its Windows path. Programs on other
// displays run under Wine servers of their own, which hand out the same process ids: the display's number is in the
// name too, or two programs of two test slots would write and read each other's captures.
void NewCaptureFile(const wchar_t* kind, std::wstring& unixFile, std::wstring& file)
{
    static LONG s_files = 0;
    std::wstring display = EnvironmentValue(L"DISPLAY");
    // DISPLAY holds characters that a Windows file name cannot, such as the colon. With ":1",
    // process 4321 and the first call, a capture is named x_display_capture__1_4321_1.
    for (wchar_t& c : display) {
        if (!iswalnum(c))
            c = L'_';
    }
    wchar_t name[160];
    swprintf(name, _countof(name), L"/x_display_%ls_%ls_%lu_%ld", kind, display.c_str(), ::GetCurrentProcessId(),
             ::InterlockedIncrement(&s_files));
    unixFile = CaptureFolderUnix() + name;
    // A file left by an earlier process with the same id is deleted, because callers take the mere
    // existence of this name as the helper's answer.
    file = WindowsPathOf(unixFile);
    ::DeleteFileW(file.c_str());
}

// Handles the thread's messages until the condition holds, at most dwMs.
template <class Condition>
bool HandleMessagesUntil(Condition condition, DWORD dwMs)
{
    // The difference of two unsigned tick counts stays right when the counter wraps around to
    // zero.
    const DWORD dwStart = ::GetTickCount();
    // The condition is asked after the waiting messages are handled, and at least once even when
    // dwMs is 0. The wait at the end lasts 5 ms at most, so a state that changes without a message
    // is noticed too.
    for (;;) {
        MSG msg;
        // The message is left in the queue because AfxPumpMessage fetches it itself, and would
        // block on an empty queue.
        while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE))
            AfxPumpMessage();
        if (condition())
            return true;
        if (::GetTickCount() - dwStart > dwMs)
            return false;
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
    }
}

// Runs the thread's messages as the program's loop does, then its idle pass (the frames' idle-time updates, which
// update their bars and restack their floating frames; a test program without a thread object gets them too), and
// waits a moment for messages: a wait is where Wine hands what the windows painted to the display.
void RunTheLoop()
{
    MSG msg;
    const DWORD dwStart = ::GetTickCount();
    // The two seconds are a bound for windows that keep producing messages, such as one that
    // invalidates itself whenever it paints; the loop would not end on those.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && ::GetTickCount() - dwStart < 2000)
        AfxPumpMessage();
    if (CWinThread* pThread = AfxGetThread()) {
        // OnIdle is called with rising counts while it asks for more idle time, four times at
        // most, so a handler that always asks for more cannot hold the test here.
        for (LONG lCount = 0; lCount < 4 && pThread->OnIdle(lCount); lCount++) {
        }
    } else {
        // Without a thread object nothing runs OnIdle, so MFC's list of frames is walked by hand.
        // Frames of other threads are passed over, because AfxCallWndProc runs the window
        // procedure directly on the calling thread.
        for (CFrameWnd* pFrame = AfxGetWinModuleState()->pFirstFrameWnd; pFrame != NULL;
             pFrame = pFrame->m_pNextFrameWnd) {
            if (pFrame->m_hWnd == NULL || !pFrame->IsWindowVisible() ||
                ::GetWindowThreadProcessId(pFrame->m_hWnd, NULL) != ::GetCurrentThreadId())
                continue;
            AfxCallWndProc(pFrame, pFrame->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
            pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
        }
    }
    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
}

// A 32-bit top-down DIB section, selected into a memory DC for the object's life.
class DibCanvas
{
public:
    DibCanvas(int width, int height) : width(width), height(height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height puts the top row first, so the pixel (x, y) is bits[y * width + x],
        // the layout ScreenPicture uses.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        hDC = ::CreateCompatibleDC(NULL);
        hBitmap = ::CreateDIBSection(hDC, &info, DIB_RGB_COLORS, (void**)&bits, NULL, 0);
        // When the section cannot be made, bits stays null and nothing is selected; users of the
        // class have to test bits before drawing or reading.
        hOld = hBitmap != NULL ? ::SelectObject(hDC, hBitmap) : NULL;
    }
    ~DibCanvas()
    {
        // The order matters: a bitmap still selected into a DC cannot be deleted, so the DC gets
        // its first bitmap back before the other goes.
        if (hOld != NULL)
            ::SelectObject(hDC, hOld);
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        ::DeleteDC(hDC);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    int width, height;
    HDC hDC = NULL;
    HBITMAP hBitmap = NULL;
    HGDIOBJ hOld = NULL;
    DWORD* bits = nullptr;
};

ScreenPicture UnknownPicture(const RECT& rect)
{
    ScreenPicture picture;
    picture.rect = rect;
    // Starting from kUnknown means that whatever a caller does not fill in is left out of
    // comparisons and does not count as black. An empty or inverted rectangle gives a picture
    // without pixels.
    if (rect.right > rect.left && rect.bottom > rect.top)
        picture.pixels.assign((size_t)(rect.right - rect.left) * (rect.bottom - rect.top), ScreenPicture::kUnknown);
    return picture;
}

// The rectangles (screen coordinates) a window covers: its region's, or its whole rectangle.
std::vector<RECT> CoveredRects(HWND hWnd)
{
    RECT rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    std::vector<RECT> rects;
    // GetWindowRgn copies into a region that must exist already, hence the empty one; it stays
    // this function's to delete.
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    const int kind = ::GetWindowRgn(hWnd, hRgn);
    // A window with no region makes GetWindowRgn return ERROR, and its whole rectangle counts
    // below. NULLREGION is a region that is set but empty: the window covers nothing, and the list
    // stays empty.
    if (kind == SIMPLEREGION || kind == COMPLEXREGION) {
        // The first call only asks for the size, the second fills the buffer with a header and the
        // rectangles.
        const DWORD size = ::GetRegionData(hRgn, 0, NULL);
        std::vector<BYTE> data(size);
        RGNDATA* pData = (RGNDATA*)data.data();
        if (size > 0 && ::GetRegionData(hRgn, size, pData) == size) {
            const RECT* pRects = (const RECT*)pData->Buffer;
            for (DWORD i = 0; i < pData->rdh.nCount; i++) {
                // Region coordinates start at the window's top left corner. For a window at (100,
                // 50), the rectangle (0, 0, 20, 10) becomes (100, 50, 120, 60).
                RECT r = pRects[i];
                ::OffsetRect(&r, rectWindow.left, rectWindow.top);
                rects.push_back(r);
            }
        }
    } else if (kind != NULLREGION) {
        rects.push_back(rectWindow);
    }
    ::DeleteObject(hRgn);
    return rects;
}

// EnumWindows goes through the top-level windows from the top of the stacking down, so the vector
// ends up topmost first. Returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectTopLevel(HWND hWnd, LPARAM lParam)
{
    ((std::vector<HWND>*)lParam)->push_back(hWnd);
    return TRUE;
}

} // namespace

int ScreenPicture::Count(COLORREF colour, const RECT& within) const
{
    // A COLORREF has red in its lowest byte, the pixels have it in bits 16 to 23: RGB(255, 0, 0)
    // is 0x0000FF and is looked for as 0xFF0000.
    const DWORD wanted = ((DWORD)GetRValue(colour) << 16) | ((DWORD)GetGValue(colour) << 8) | GetBValue(colour);
    RECT r;
    if (!::IntersectRect(&r, &rect, &within))
        return 0;
    int n = 0;
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++)
            n += At(x, y) == wanted;
    }
    return n;
}

ScreenPicture ScreenPicture::Part(const RECT& part) const
{
    // The result has exactly the rectangle asked for. Where it reaches beyond this picture the
    // pixels stay kUnknown.
    ScreenPicture result = UnknownPicture(part);
    RECT r;
    if (!::IntersectRect(&r, &rect, &part))
        return result;
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++)
            result.pixels[(size_t)(y - part.top) * result.Width() + (x - part.left)] = At(x, y);
    }
    return result;
}

bool XDisplayCapturable(std::wstring* pWhy)
{
    if (EnvironmentValue(L"DISPLAY").empty()) {
        if (pWhy != nullptr)
            *pWhy = L"no DISPLAY in the environment";
        return false;
    }
    if (CaptureProgram().empty() && !ImportInstalled()) {
        if (pWhy != nullptr)
            *pWhy = L"neither the build's capture program nor ImageMagick's import is there";
        return false;
    }
    return true;
}

bool CaptureXDisplay(ScreenPicture& picture, DWORD dwTimeoutMs, std::wstring* pWhy)
{
    // Cleared first, so that a failure leaves an empty picture and not the one from an earlier
    // call.
    picture = ScreenPicture();
    if (!XDisplayCapturable(pWhy))
        return false;
    // Each capture has a file of its own: a capture that came too late cannot be taken for a later one.
    std::wstring unixFile, file;
    NewCaptureFile(L"capture", unixFile, file);
    // The file comes into place whole.
    const std::wstring display = EnvironmentValue(L"DISPLAY");
    const std::wstring program = CaptureProgram();
    // In the shell form, the rename follows only when import succeeded, so a failed import leaves
    // no file under the awaited name.
    const std::wstring command =
        !program.empty() ? program + L" " + display + L" " + unixFile
                         : L"/bin/sh -c \"import -display " + display + L" -silent -window root xwd:" + unixFile +
                               L".part && mv " + unixFile + L".part " + unixFile + L"\"";
    if (!RunUnixProgram(command)) {
        if (pWhy != nullptr)
            *pWhy = L"the capture program could not be started";
        return false;
    }
    // With no process handle, the file's appearance is the one sign that the helper has finished.
    // A helper that fails after its start therefore looks the same as one that is too slow.
    const DWORD dwStart = ::GetTickCount();
    while (!FileExists(file) && ::GetTickCount() - dwStart <= dwTimeoutMs)
        ::Sleep(2);
    std::vector<BYTE> bytes;
    const bool read = FileExists(file) && ReadFileBytes(file, bytes);
    ::DeleteFileW(file.c_str());
    if (!read) {
        if (pWhy != nullptr)
            *pWhy = L"no capture of the display within the time allowed";
        return false;
    }
    return DecodeXwd(bytes.data(), bytes.size(), picture, pWhy);
}

void RunAsTheProgramLoop()
{
    RunTheLoop();
}

bool CaptureXDisplayUntil(ScreenPicture& picture, const std::function<bool(const ScreenPicture&)>& done,
                          DWORD dwTimeoutMs, std::wstring* pWhy)
{
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        RunTheLoop();
        // A capture gets the time that is left, but at least 5000 ms: with 2000 allowed and 1500
        // spent, the remaining 500 is raised to 5000. The call as a whole can thus last longer
        // than dwTimeoutMs.
        const DWORD dwSpent = ::GetTickCount() - dwStart;
        if (!CaptureXDisplay(picture, std::max<DWORD>(dwTimeoutMs > dwSpent ? dwTimeoutMs - dwSpent : 0, 5000), pWhy))
            return false;
        if (done(picture))
            return true;
        // Tested after a capture was judged, so there is at least one attempt even with a timeout
        // of 0. On a timeout, picture keeps the last capture for the caller to look at or save.
        if (::GetTickCount() - dwStart > dwTimeoutMs)
            return false;
    }
}

int DisplayAgainstWindowSystem(const RECT& rect, DWORD dwTimeoutMs, ScreenPicture& display, ScreenPicture& expected,
                               RECT* pDifferences, std::wstring* pWhy)
{
    // Stays -1 when no capture succeeded, which callers must tell apart from 0, the full match.
    // After a timeout it is the count of the last capture that could be compared.
    int nDiffering = -1;
    CaptureXDisplayUntil(
        display,
        [&](const ScreenPicture& captured) {
            // Built anew for each capture, because the loop run before it may have repainted,
            // moved or restacked the windows.
            expected = WindowSystemPicture(rect);
            // The caret blinks on a timer of its own: left out.
            GUITHREADINFO info = {sizeof(info)};
            if (::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && info.hwndCaret != NULL) {
                // The caret's rectangle is in client coordinates of its window. It is mapped to
                // the screen, widened by two pixels and clipped to the expected picture, so that
                // the indexes below stay inside it.
                RECT rectCaret = info.rcCaret;
                ::MapWindowPoints(info.hwndCaret, NULL, (POINT*)&rectCaret, 2);
                ::InflateRect(&rectCaret, 2, 2);
                ::IntersectRect(&rectCaret, &rectCaret, &expected.rect);
                for (int y = rectCaret.top; y < rectCaret.bottom; y++) {
                    for (int x = rectCaret.left; x < rectCaret.right; x++)
                        expected.pixels[(size_t)(y - expected.rect.top) * expected.Width() + (x - expected.rect.left)] =
                            ScreenPicture::kUnknown;
                }
            }
            // The tolerance of 8 a channel takes in what a 16-bit display loses: a level of 135 is
            // kept as 16 in five bits and decoded as 131, a difference of 4.
            nDiffering = CountDifferentPixels(captured, expected, &rect, 8, pDifferences);
            return nDiffering == 0;
        },
        dwTimeoutMs, pWhy);
    return nDiffering;
}

ScreenPicture WindowPixels(HWND hWnd)
{
    RECT rect = {};
    if (!::IsWindow(hWnd) || !::GetWindowRect(hWnd, &rect) || rect.right <= rect.left || rect.bottom <= rect.top)
        return ScreenPicture();
    ScreenPicture picture = UnknownPicture(rect);
    const int width = picture.Width(), height = picture.Height();
    DibCanvas canvas(width, height);
    if (canvas.bits == nullptr)
        return ScreenPicture();
    // A window DC takes in the frame and caption and has its origin at the window's corner, which
    // matches rect. GDI may hold drawing back in a batch, so GdiFlush has to come before the bits
    // are read directly.
    const HDC hWindowDC = ::GetWindowDC(hWnd);
    ::BitBlt(canvas.hDC, 0, 0, width, height, hWindowDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hWnd, hWindowDC);
    ::GdiFlush();
    // Pixels outside the window's region stay kUnknown, because they show whatever lies behind the
    // window.
    for (const RECT& covered : CoveredRects(hWnd)) {
        RECT r;
        if (!::IntersectRect(&r, &covered, &rect))
            continue;
        for (int y = r.top; y < r.bottom; y++) {
            const size_t row = (size_t)(y - rect.top) * width;
            // GDI gives no meaning to the top byte of a 32-bit pixel. It is masked off, or equal
            // colours could compare as different.
            for (int x = r.left; x < r.right; x++)
                picture.pixels[row + (x - rect.left)] = canvas.bits[row + (x - rect.left)] & 0xFFFFFF;
        }
    }
    return picture;
}

// RDW_UPDATENOW has the windows painted before the call returns, so the pixels taken are those of
// a full repaint, frame and children included. Set against WindowPixels taken before, this shows
// what was out of date.
ScreenPicture WindowRepaintPixels(HWND hWnd)
{
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return WindowPixels(hWnd);
}

ScreenPicture WindowSystemPicture(const RECT& rect, const WindowFilter& keep)
{
    ScreenPicture picture = UnknownPicture(rect);
    if (picture.Empty())
        return picture;
    std::vector<HWND> windows; // topmost first
    ::EnumWindows(CollectTopLevel, (LPARAM)&windows);
    const DWORD dwProcess = ::GetCurrentProcessId();
    // Goes from the bottom window to the top one, so that each window overwrites what it covers,
    // as on the screen.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const HWND hWnd = *it;
        RECT rectWindow;
        if (!::IsWindowVisible(hWnd) || !::GetWindowRect(hWnd, &rectWindow) ||
            !::IntersectRect(&rectWindow, &rectWindow, &rect))
            continue;
        DWORD dwOwner = 0;
        ::GetWindowThreadProcessId(hWnd, &dwOwner);
        const bool ours = dwOwner == dwProcess;
        // The filter applies to this process's windows only. One that is turned down is treated as
        // absent, so the windows below it show through; windows of other processes still cover
        // what they lie on.
        if (ours && keep && !keep(hWnd))
            continue;
        // The pixels are trusted only for a window of this process that is neither minimised nor
        // layered. A layered window can be blended with what is behind it, which its own DC does
        // not tell.
        const bool known = ours && !::IsIconic(hWnd) && (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) == 0;
        const ScreenPicture own = known ? WindowPixels(hWnd) : ScreenPicture();
        // A window whose pixels are not known still hides those below it, so its area is set back
        // to kUnknown and not skipped.
        for (const RECT& covered : CoveredRects(hWnd)) {
            RECT r;
            if (!::IntersectRect(&r, &covered, &rect))
                continue;
            for (int y = r.top; y < r.bottom; y++) {
                for (int x = r.left; x < r.right; x++)
                    picture.pixels[(size_t)(y - rect.top) * picture.Width() + (x - rect.left)] =
                        known ? own.At(x, y) : ScreenPicture::kUnknown;
            }
        }
    }
    return picture;
}

int CountDifferentPixels(const ScreenPicture& a, const ScreenPicture& b, const RECT* pWithin, int nTolerance,
                         RECT* pDifferences)
{
    RECT r;
    // Pictures that do not overlap give 0, the same answer as a full match, so a caller has to
    // make sure that the rectangles meet.
    if (!::IntersectRect(&r, &a.rect, &b.rect) || (pWithin != nullptr && !::IntersectRect(&r, &r, pWithin))) {
        if (pDifferences != nullptr)
            ::SetRectEmpty(pDifferences);
        return 0;
    }
    int n = 0;
    // Starts inside out, so the first differing pixel sets all four sides.
    RECT bounds = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++) {
            const DWORD p = a.At(x, y), q = b.At(x, y);
            // An unknown pixel on either side matches everything.
            if (p == ScreenPicture::kUnknown || q == ScreenPicture::kUnknown || p == q)
                continue;
            // All three channels have to be within the tolerance. With 8, 0x102030 and 0x182830
            // count as equal (8, 8 and 0 apart), while 0x102030 and 0x192030 differ, being 9 apart
            // in red.
            if (nTolerance > 0 && abs((int)(p & 0xFF) - (int)(q & 0xFF)) <= nTolerance &&
                abs((int)((p >> 8) & 0xFF) - (int)((q >> 8) & 0xFF)) <= nTolerance &&
                abs((int)((p >> 16) & 0xFF) - (int)((q >> 16) & 0xFF)) <= nTolerance)
                continue;
            n++;
            bounds.left = std::min<LONG>(bounds.left, x);
            bounds.top = std::min<LONG>(bounds.top, y);
            // The right and bottom sides are exclusive, as in a RECT: a single difference at (5,
            // 7) gives (5, 7, 6, 8).
            bounds.right = std::max<LONG>(bounds.right, x + 1);
            bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
        }
    }
    if (pDifferences != nullptr) {
        if (n > 0)
            *pDifferences = bounds;
        else
            ::SetRectEmpty(pDifferences);
    }
    return n;
}

bool SavePicture(const ScreenPicture& picture, const std::wstring& path)
{
    if (picture.Empty())
        return false;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = picture.Width();
    // Negative for a top-down bitmap, so the rows can be written in the order the picture holds
    // them.
    info.biHeight = -picture.Height();
    info.biPlanes = 1;
    info.biBitCount = 32;
    // Works on a copy, as the picture is the caller's. Unknown pixels are saved as magenta to
    // stand out, and the others get a full top byte so that viewers which read it as alpha show
    // them opaque.
    std::vector<DWORD> pixels(picture.pixels);
    for (DWORD& pixel : pixels)
        pixel = pixel == ScreenPicture::kUnknown ? 0xFFFF00FF : (pixel | 0xFF000000);
    const DWORD nBits = (DWORD)(pixels.size() * sizeof(DWORD));
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42; // "BM"
    // The pixels follow the two headers directly, at 14 + 40 = 54 bytes.
    header.bfOffBits = sizeof(header) + sizeof(info);
    header.bfSize = header.bfOffBits + nBits;
    const HANDLE hFile = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = ::WriteFile(hFile, &header, sizeof(header), &written, NULL) &&
              ::WriteFile(hFile, &info, sizeof(info), &written, NULL) &&
              ::WriteFile(hFile, pixels.data(), nBits, &written, NULL) && written == nBits;
    ::CloseHandle(hFile);
    return ok;
}

void SavePictureShot(const ScreenPicture& picture, const wchar_t* name)
{
    // Without the variable nothing is saved. A failed save is ignored, so a missing folder does
    // not change the test's outcome.
    const std::wstring folder = EnvironmentValue(L"UIX_SCREENSHOT_DIR");
    if (!folder.empty())
        SavePicture(picture, folder + L"\\" + name + L".bmp");
}

bool XDisplayInput(std::wstring* pWhy)
{
    // Stricter than XDisplayCapturable: import can stand in for captures, but input and the
    // stacking order need the built program.
    if (EnvironmentValue(L"DISPLAY").empty() || CaptureProgram().empty()) {
        if (pWhy != nullptr)
            *pWhy = L"no DISPLAY, or no capture program (built with the X headers) to give input through the display";
        return false;
    }
    return true;
}

bool GiveXDisplayInput(const std::vector<std::wstring>& steps, DWORD dwTimeoutMs)
{
    if (!XDisplayInput())
        return false;
    std::wstring unixFile, file;
    // Here the file carries no data. The helper writes it after its last XSync, and only when it
    // understood all the steps.
    NewCaptureFile(L"input", unixFile, file);
    std::wstring command = CaptureProgram() + L" " + EnvironmentValue(L"DISPLAY") + L" " + unixFile + L" input";
    // Steps are joined by spaces without quoting, so a step that contains a space would reach the
    // helper as two.
    for (const std::wstring& step : steps)
        command += L" " + step;
    if (!RunUnixProgram(command))
        return false;
    const DWORD dwStart = ::GetTickCount();
    // No messages are handled while this waits. A true result says that the X server took the
    // input, not that a window has seen it; the callers below wait for that with
    // HandleMessagesUntil. The time allowed has to include any "wait" steps.
    while (!FileExists(file) && ::GetTickCount() - dwStart <= dwTimeoutMs)
        ::Sleep(1);
    const bool done = FileExists(file);
    ::DeleteFileW(file.c_str());
    return done;
}

namespace {

std::wstring MoveStep(POINT pt)
{
    // The X screen's origin is the top left of Wine's virtual screen.
    wchar_t step[64];
    // With the virtual screen starting at -1920, the screen point -1900 becomes 20 on the X
    // screen.
    swprintf(step, _countof(step), L"move:%ld:%ld", pt.x - ::GetSystemMetrics(SM_XVIRTUALSCREEN),
             pt.y - ::GetSystemMetrics(SM_YVIRTUALSCREEN));
    return step;
}

int ButtonKey(int nButton)
{
    // X numbers the buttons 1 left, 2 middle, 3 right. With swapped buttons, 1 and 3 trade their
    // virtual keys; numbers other than these two give the middle button.
    const bool bSwapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
    return nButton == 1 ? (bSwapped ? VK_RBUTTON : VK_LBUTTON) : nButton == 3 ? (bSwapped ? VK_LBUTTON : VK_RBUTTON)
                                                                             : VK_MBUTTON;
}

// Milliseconds for input the X server has already taken to show in Wine's own cursor and key
// state.
const DWORD kTakenWithin = 3000;

} // namespace

bool XMoveTo(POINT pt)
{
    if (!GiveXDisplayInput({MoveStep(pt)}))
        return false;
    // The cursor has to arrive at exactly this point, so a target the display cannot reach, such
    // as one outside the screen, ends in a timeout and false.
    return HandleMessagesUntil(
        [&] {
            POINT ptNow;
            return ::GetCursorPos(&ptNow) && ptNow.x == pt.x && ptNow.y == pt.y;
        },
        kTakenWithin);
}

bool XButton(bool bDown, int nButton)
{
    wchar_t step[32];
    swprintf(step, _countof(step), L"%ls:%d", bDown ? L"press" : L"release", nButton);
    if (!GiveXDisplayInput({step}))
        return false;
    const int vk = ButtonKey(nButton);
    // The top bit says whether the button is down now. The lowest bit, for a press since the last
    // call, is left out because an earlier click could have set it.
    return HandleMessagesUntil([&] { return ((::GetAsyncKeyState(vk) & 0x8000) != 0) == bDown; }, kTakenWithin);
}

bool XClick(POINT pt, int nButton)
{
    // Each step is seen in Wine's state before the next is given, so the press happens at pt and
    // the release cannot overtake it.
    return XMoveTo(pt) && XButton(true, nButton) && XButton(false, nButton);
}

bool XKey(const wchar_t* keysym, WORD wVk, bool bDown)
{
    // keysym and wVk have to name the same key, such as "Escape" and VK_ESCAPE: the first is what
    // the display gets, the second is what the wait below looks at.
    if (!GiveXDisplayInput({std::wstring(bDown ? L"keydown:" : L"keyup:") + keysym}))
        return false;
    return HandleMessagesUntil([&] { return ((::GetAsyncKeyState(wVk) & 0x8000) != 0) == bDown; }, kTakenWithin);
}

namespace {

// The X window Wine made for a top-level window (0 when none).
unsigned long long XWindowOf(HWND hWnd)
{
    // Wine's X11 driver keeps the id as a property of the window, and GetPropW gives NULL, here 0,
    // when there is no such property.
    return (unsigned long long)(ULONG_PTR)::GetPropW(hWnd, L"__wine_x11_whole_window");
}

} // namespace

std::vector<HWND> WindowSystemStacking(const WindowFilter& keep)
{
    std::vector<HWND> windows, shown;
    ::EnumWindows(CollectTopLevel, (LPARAM)&windows);
    const DWORD dwProcess = ::GetCurrentProcessId();
    for (HWND hWnd : windows) {
        DWORD dwOwner = 0;
        ::GetWindowThreadProcessId(hWnd, &dwOwner);
        // Windows without an X window cannot turn up in the display's list, so leaving them out
        // keeps this list comparable with that of XDisplayStacking. EnumWindows' order is kept,
        // topmost first.
        if (dwOwner == dwProcess && ::IsWindowVisible(hWnd) && XWindowOf(hWnd) != 0 && (!keep || keep(hWnd)))
            shown.push_back(hWnd);
    }
    return shown;
}

bool XDisplayStacking(std::vector<HWND>& windows, const WindowFilter& keep)
{
    windows.clear();
    if (!XDisplayInput())
        return false;
    // The display knows windows by X id only, so this process's windows are indexed by it before
    // the helper is asked.
    std::map<unsigned long long, HWND> byXWindow;
    for (HWND hWnd : WindowSystemStacking(keep))
        byXWindow[XWindowOf(hWnd)] = hWnd;
    std::wstring unixFile, file;
    NewCaptureFile(L"stack", unixFile, file);
    if (!RunUnixProgram(CaptureProgram() + L" " + EnvironmentValue(L"DISPLAY") + L" " + unixFile + L" stack"))
        return false;
    const DWORD dwStart = ::GetTickCount();
    while (!FileExists(file) && ::GetTickCount() - dwStart <= 10000)
        ::Sleep(1);
    std::vector<BYTE> bytes;
    const bool read = FileExists(file) && ReadFileBytes(file, bytes);
    ::DeleteFileW(file.c_str());
    if (!read)
        return false;
    // The lowest first, one id a line.
    const std::string text(bytes.begin(), bytes.end());
    size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a newline gives npos; substr then stops at the end of the text, and
        // pos is set to the end to finish the loop.
        const size_t end = text.find('\n', pos);
        const unsigned long long id = strtoull(text.substr(pos, end - pos).c_str(), NULL, 10);
        const auto found = byXWindow.find(id);
        if (found != byXWindow.end())
            windows.insert(windows.begin(), found->second);
        pos = end == std::string::npos ? text.size() : end + 1;
    }
    // True means that the display answered; the list can still be empty when none of its windows
    // is in the map.
    return true;
}
