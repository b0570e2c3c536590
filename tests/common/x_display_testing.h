// What the user sees: the X display the test program is shown on, read from outside Wine, and the pictures to hold
// it against. The program's own reading of the screen (a screen DC) gives Wine's picture of its windows, stacked
// as Wine lists them; the X server may stack or show them otherwise, and only a capture of the display shows that.
//   ScreenPicture        - 32-bit pixels (0x00RRGGBB) of a rectangle in screen coordinates; a pixel may be unknown
//   XDisplayCapturable   - whether the display can be read: a DISPLAY, and a capture program on the system
//   CaptureXDisplay      - the whole display now, read by a program run outside Wine, waited for with a bound
//   CaptureXDisplayUntil - captures until a condition holds of the capture or a bound passes
//   RunAsTheProgramLoop  - the thread's messages handled and its idle pass run, as a program's loop does
//   WindowPixels         - what Wine holds for a top-level window (frame, children and all), as it stands
//   WindowRepaintPixels  - the same after the window has painted itself afresh, all of it
//   WindowSystemPicture  - what the window system says shows in a rectangle: the program's shown top-level windows
//                          in its order, each from its own pixels; points that no window of the program covers, or
//                          that a layered window covers, are unknown
//   CountDifferentPixels - the known pixels of a rectangle that differ between two pictures
//   DisplayAgainstWindowSystem - captures until the display shows over a rectangle what the window system says is on
//                          top there, or a bound passes: the pixels that differ
//   XDisplayStacking     - the program's shown top-level windows as the display stacks them, topmost first
//   WindowSystemStacking - the same windows as the window system lists them, topmost first
//   XDisplayInput        - whether input can be given through the X display (the build's capture program)
//   GiveXDisplayInput    - mouse and key steps given through the X display, as a user's devices give them
//   XMoveTo, XButton, XClick, XKey - single steps through the display, each waited for until Wine has taken it
//   SavePicture          - a picture written as a 32-bit bitmap file, for a person to look at
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct ScreenPicture
{
    // A pixel no picture knows: left out of every comparison.
    static constexpr DWORD kUnknown = 0xFF000000;

    RECT rect = {0, 0, 0, 0};  // screen coordinates
    std::vector<DWORD> pixels; // rows top first, 0x00RRGGBB or kUnknown

    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
    bool Empty() const { return pixels.empty(); }
    bool Contains(int x, int y) const { return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom; }
    // The pixel at a screen point, kUnknown outside the picture.
    DWORD At(int x, int y) const
    {
        return Contains(x, y) ? pixels[(size_t)(y - rect.top) * Width() + (x - rect.left)] : kUnknown;
    }
    COLORREF ColourAt(int x, int y) const
    {
        const DWORD p = At(x, y);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // The pixels of a rectangle (screen coordinates) that hold the colour.
    int Count(COLORREF colour, const RECT& within) const;
    // A part of the picture (screen coordinates), unknown where the picture does not reach.
    ScreenPicture Part(const RECT& part) const;
};

// Whether the X display can be read from here. The reason when it cannot goes to *pWhy.
bool XDisplayCapturable(std::wstring* pWhy = nullptr);

// Captures the whole X display this program is shown on. Pixels lie at their screen coordinates (the X screen's
// origin is the virtual screen's). FALSE, with the reason in *pWhy, when no capture came within the bound.
bool CaptureXDisplay(ScreenPicture& picture, DWORD dwTimeoutMs = 10000, std::wstring* pWhy = nullptr);

// Handles the thread's messages as the program's loop does, then runs its idle pass (the frames' idle-time updates,
// also where no thread object exists), and waits a moment for messages, where Wine hands the windows' pixels on.
void RunAsTheProgramLoop();

// Captures until done(capture) holds, running RunAsTheProgramLoop before each capture; at most dwTimeoutMs (a capture
// itself may take longer on a loaded machine). The last capture is left in picture; TRUE when done held.
bool CaptureXDisplayUntil(ScreenPicture& picture, const std::function<bool(const ScreenPicture&)>& done,
                          DWORD dwTimeoutMs, std::wstring* pWhy = nullptr);

// What Wine holds for a top-level (or any) window: its frame and everything drawn inside, read through its window
// DC, at the window's screen rectangle. Pixels outside the window's region are unknown.
ScreenPicture WindowPixels(HWND hWnd);
// The same, after the window and every child have painted themselves afresh (frames included).
ScreenPicture WindowRepaintPixels(HWND hWnd);

// Which shown top-level windows the picture of the window system takes: by default every one of this process.
using WindowFilter = std::function<bool(HWND)>;
// What the window system says shows in the rectangle: the shown top-level windows of this process that the filter
// keeps, from the lowest to the topmost, each from its own pixels (WindowPixels) inside its region. A point under
// a layered window, under another program's window or under no window of this program is unknown.
ScreenPicture WindowSystemPicture(const RECT& rect, const WindowFilter& keep = WindowFilter());

// The pixels of the rectangle (screen coordinates; the whole of a when NULL) that both pictures know and that differ
// by more than nTolerance in some colour channel. Where pDifferences is given, it gets the differing points' bounds.
int CountDifferentPixels(const ScreenPicture& a, const ScreenPicture& b, const RECT* pWithin = nullptr,
                         int nTolerance = 0, RECT* pDifferences = nullptr);

// Captures the display (CaptureXDisplayUntil) until it shows over the rectangle what the window system says is on top
// at each point (WindowSystemPicture, taken afresh with each capture; the caret's place left out, as it blinks),
// within a tolerance of 8 in a channel, or
// dwTimeoutMs passes. Gives the pixels that still differ, their bounds in *pDifferences, the last capture and the
// last picture of the window system.
int DisplayAgainstWindowSystem(const RECT& rect, DWORD dwTimeoutMs, ScreenPicture& display, ScreenPicture& expected,
                               RECT* pDifferences = nullptr, std::wstring* pWhy = nullptr);

// Writes the picture as a 32-bit top-down bitmap file (unknown pixels magenta), for a person to look at.
bool SavePicture(const ScreenPicture& picture, const std::wstring& path);
// With UIX_SCREENSHOT_DIR set, writes the picture there as name.bmp.
void SavePictureShot(const ScreenPicture& picture, const wchar_t* name);

// Input through the X display (the X server's test extension), as a user's mouse and keyboard give it: Wine reads it
// from the display and acts on it as on a user's (focus, activation and stacking on the display included), which
// input put straight into the program's queue (SendInput) does not do. Steps as the capture program takes them:
// "move:x:y" (screen coordinates), "press:1", "release:1" (1 the left button, 3 the right), "keydown:Escape",
// "keyup:Alt_L" (X key names), "wait:ms". TRUE once the display has taken them all.
bool XDisplayInput(std::wstring* pWhy = nullptr);
bool GiveXDisplayInput(const std::vector<std::wstring>& steps, DWORD dwTimeoutMs = 10000);
// One step each, then the thread's messages handled until Wine shows it taken (the cursor there, the button's or
// key's state changed; at most a few seconds). FALSE when the display did not take it.
bool XMoveTo(POINT pt);
bool XButton(bool bDown, int nButton = 1);
bool XClick(POINT pt, int nButton = 1);
// A key by its X name ("Escape", "Alt_L", "f") and its virtual-key code, pressed or released.
bool XKey(const wchar_t* keysym, WORD wVk, bool bDown);

// The shown top-level windows of this process that the filter keeps, as the X display stacks them, topmost first
// (each matched to its X window by the property Wine gives it). FALSE when the display cannot tell.
bool XDisplayStacking(std::vector<HWND>& windows, const WindowFilter& keep = WindowFilter());
// The same windows in the window system's order, topmost first.
std::vector<HWND> WindowSystemStacking(const WindowFilter& keep = WindowFilter());
