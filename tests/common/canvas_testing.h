// Canvas: a memory DC with a 32-bit top-down DIB section selected, for drawing tests that check pixels.
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A memory DC with a 32-bit top-down DIB section selected; pixels are read from the bits as COLORREFs.
class Canvas
{
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : m_width(width), m_height(height)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        EXPECT_TRUE(dc.CreateCompatibleDC(NULL));
        EXPECT_TRUE(bitmap.Attach(CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, NULL, 0)));
        m_bits = static_cast<DWORD*>(bits);
        m_oldBitmap = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~Canvas() { dc.SelectObject(m_oldBitmap); }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    COLORREF At(int x, int y) const
    {
        GdiFlush();
        DWORD p = m_bits[y * m_width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    BYTE Alpha(int x, int y) const { GdiFlush(); return (BYTE)(m_bits[y * m_width + x] >> 24); }
    void SetRaw(int x, int y, DWORD argb) { GdiFlush(); m_bits[y * m_width + x] = argb; }
    int Count(COLORREF c) const
    {
        int n = 0;
        for (int y = 0; y < m_height; y++)
            for (int x = 0; x < m_width; x++)
                n += At(x, y) == c;
        return n;
    }

    // Writes the picture as a 32-bit top-down bitmap file, for a person to look at.
    void Save(const CString& strPath) const
    {
        GdiFlush();
        BITMAPINFOHEADER info = {};
        info.biSize = sizeof(info);
        info.biWidth = m_width;
        info.biHeight = -m_height;
        info.biPlanes = 1;
        info.biBitCount = 32;
        // Opaque: viewers take the fourth byte for alpha, which GDI leaves at 0.
        std::vector<DWORD> pixels(m_bits, m_bits + m_width * m_height);
        for (DWORD& pixel : pixels)
            pixel |= 0xFF000000;
        const UINT nBits = (UINT)(pixels.size() * sizeof(DWORD));
        BITMAPFILEHEADER header = {};
        header.bfType = 0x4D42; // "BM"
        header.bfOffBits = sizeof(header) + sizeof(info);
        header.bfSize = header.bfOffBits + nBits;
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
        file.Write(&header, sizeof(header));
        file.Write(&info, sizeof(info));
        file.Write(pixels.data(), nBits);
    }

    CDC dc;
    CBitmap bitmap;

private:
    int m_width;
    int m_height;
    DWORD* m_bits = nullptr;
    CBitmap* m_oldBitmap = nullptr;
};

// A window's client pixels, read through its own DC: what the window shows, whatever covers it on the screen.
// Under Wine the screen itself may not have been handed a window's latest pixels yet, so tests read windows.
inline std::unique_ptr<Canvas> ClientPixels(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(rect);
    auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height());
    CClientDC dc(&wnd);
    ::BitBlt(canvas->dc.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    return canvas;
}

// What the screen shows in a rectangle of it (screen coordinates), read through the screen's DC.
inline std::unique_ptr<Canvas> ScreenCanvas(const CRect& rectScreen)
{
    auto canvas = std::make_unique<Canvas>(rectScreen.Width(), rectScreen.Height());
    HDC hScreen = ::GetDC(NULL);
    ::BitBlt(canvas->dc.GetSafeHdc(), 0, 0, rectScreen.Width(), rectScreen.Height(), hScreen, rectScreen.left,
             rectScreen.top, SRCCOPY);
    ::ReleaseDC(NULL, hScreen);
    return canvas;
}

// What the screen shows of a window, its frame included.
inline std::unique_ptr<Canvas> WindowScreenPixels(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    return ScreenCanvas(rect);
}

// The pixels that differ between two pictures of one size.
inline int DifferentPixels(const Canvas& a, const Canvas& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); y++) {
        for (int x = 0; x < a.Width(); x++)
            n += a.At(x, y) != b.At(x, y);
    }
    return n;
}

// The pixels of a window that a full repaint (RedrawWindow with the given flags, RDW_UPDATENOW added) changes:
// what the last change left unpainted or stale. The caller handles pending messages first where it wants to.
inline int PixelsARepaintChanges(CWnd& wnd, UINT nRedrawFlags = RDW_INVALIDATE | RDW_ERASE)
{
    const std::unique_ptr<Canvas> shown = ClientPixels(wnd);
    wnd.RedrawWindow(NULL, NULL, nRedrawFlags | RDW_UPDATENOW);
    const std::unique_ptr<Canvas> fresh = ClientPixels(wnd);
    return DifferentPixels(*shown, *fresh);
}

// With UIX_SCREENSHOT_DIR set, writes the canvas there as name.bmp, for a person to look at.
inline void SaveCanvasShot(const Canvas& canvas, LPCTSTR lpszName)
{
    TCHAR szFolder[MAX_PATH] = {};
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), szFolder, MAX_PATH) == 0)
        return;
    canvas.Save(CString(szFolder) + _T("\\") + lpszName + _T(".bmp"));
}

// A rectangle of the window (window coordinates) as the window shows it, read through its window DC.
inline std::unique_ptr<Canvas> WindowDCPixels(CWnd& wnd, const CRect& rect)
{
    auto canvas = std::make_unique<Canvas>(rect.Width(), rect.Height());
    CWindowDC dc(&wnd);
    ::BitBlt(canvas->dc.GetSafeHdc(), 0, 0, rect.Width(), rect.Height(), dc.GetSafeHdc(), rect.left, rect.top,
             SRCCOPY);
    return canvas;
}

// The pixels of the whole frame, caption, borders and children included, that a full repaint changes; both
// pictures are kept as <name>_shown and <name>_fresh for a person to look at.
inline int FramePixelsARepaintChanges(CWnd& frame, const CString& strName)
{
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    rectFrame.OffsetRect(-rectFrame.TopLeft());
    const std::unique_ptr<Canvas> shown = WindowDCPixels(frame, rectFrame);
    frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | RDW_UPDATENOW);
    const std::unique_ptr<Canvas> fresh = WindowDCPixels(frame, rectFrame);
    SaveCanvasShot(*shown, strName + _T("_shown"));
    SaveCanvasShot(*fresh, strName + _T("_fresh"));
    return DifferentPixels(*shown, *fresh);
}

// With UIX_SCREENSHOT_DIR set, writes the whole window (frame and children, read through its window DC) there as
// name.bmp, for a person to look at.
inline void SaveWindowShot(CWnd& wnd, LPCTSTR lpszName)
{
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), NULL, 0) == 0)
        return;
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect rect;
    wnd.GetWindowRect(rect);
    Canvas shot(rect.Width(), rect.Height());
    CWindowDC dc(&wnd);
    shot.dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
    SaveCanvasShot(shot, lpszName);
}

// With UIX_SCREENSHOT_DIR set, writes what the screen shows over the window there as name.bmp: the window and the
// thread's other top-level windows over it (popups, tips), stacked as the screen stacks them, each read through
// its window DC.
inline void SaveScreenShot(CWnd& wnd, LPCTSTR lpszName)
{
    if (::GetEnvironmentVariable(_T("UIX_SCREENSHOT_DIR"), NULL, 0) == 0)
        return;
    CRect rectShot;
    wnd.GetWindowRect(rectShot);
    // Top-level windows come top first; the ones over the window are drawn after it, lowest first.
    std::vector<HWND> above;
    for (HWND hWnd = ::GetTopWindow(NULL); hWnd != NULL && hWnd != wnd.m_hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        CRect rect;
        if (::IsWindowVisible(hWnd) && ::GetWindowThreadProcessId(hWnd, NULL) == ::GetCurrentThreadId() &&
            ::GetWindowRect(hWnd, rect) && rect.IntersectRect(rect, rectShot))
            above.insert(above.begin(), hWnd);
    }
    above.insert(above.begin(), wnd.m_hWnd);
    Canvas shot(rectShot.Width(), rectShot.Height());
    for (HWND hWnd : above) {
        ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        CRect rect;
        ::GetWindowRect(hWnd, rect);
        HDC hDC = ::GetWindowDC(hWnd);
        ::BitBlt(shot.dc.GetSafeHdc(), rect.left - rectShot.left, rect.top - rectShot.top, rect.Width(),
                 rect.Height(), hDC, 0, 0, SRCCOPY);
        ::ReleaseDC(hWnd, hDC);
    }
    SaveCanvasShot(shot, lpszName);
}
