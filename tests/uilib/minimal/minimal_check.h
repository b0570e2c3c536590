// What the guide's programs share for --check: pixels read from a DC and written to a file, a window's pixels and
// the count of failed checks.
#pragma once

#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <tchar.h>
#include <vector>

// The pixels of a cx by cy rectangle of a DC, its top left at (x, y) in the DC's coordinates, read into a 32-bit
// DIB section: row by row from the top, each 0x00RRGGBB. The screen's DC (GetDC(NULL)) reads what the screen shows.
inline std::vector<DWORD> ReadPixels(HDC hDC, int x, int y, int cx, int cy)
{
    std::vector<DWORD> pixels;
    if (cx <= 0 || cy <= 0)
        return pixels;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HDC hMemDC = ::CreateCompatibleDC(hDC);
    HBITMAP hBitmap = ::CreateDIBSection(hMemDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
    ::BitBlt(hMemDC, 0, 0, cx, cy, hDC, x, y, SRCCOPY);
    ::GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(pBits);
    pixels.assign(p, p + (size_t)cx * cy);
    for (DWORD& pixel : pixels)
        pixel &= 0x00FFFFFF;
    ::SelectObject(hMemDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemDC);
    return pixels;
}

// What the screen shows in a rectangle of it, read as ReadPixels reads.
inline std::vector<DWORD> ReadScreenPixels(const CRect& rect)
{
    HDC hScreen = ::GetDC(NULL);
    std::vector<DWORD> pixels = ReadPixels(hScreen, rect.left, rect.top, rect.Width(), rect.Height());
    ::ReleaseDC(NULL, hScreen);
    return pixels;
}

// Writes pixels read as ReadPixels reads them (cx by cy) as a 32-bit bitmap file, for a person to look at.
inline void WriteBitmapFile(const std::vector<DWORD>& pixels, int cx, int cy, LPCTSTR lpszPath)
{
    if (pixels.size() != (size_t)cx * cy || pixels.empty())
        return;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = cx;
    info.biHeight = -cy;
    info.biPlanes = 1;
    info.biBitCount = 32;
    // Opaque: viewers take the fourth byte for alpha, which GDI leaves at 0.
    std::vector<DWORD> opaque(pixels);
    for (DWORD& pixel : opaque)
        pixel |= 0xFF000000;
    const DWORD nBits = (DWORD)(opaque.size() * sizeof(DWORD));
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42; // "BM"
    header.bfOffBits = sizeof(header) + sizeof(info);
    header.bfSize = header.bfOffBits + nBits;
    FILE* pFile = _tfopen(lpszPath, _T("wb"));
    if (pFile == NULL)
        return;
    fwrite(&header, sizeof(header), 1, pFile);
    fwrite(&info, sizeof(info), 1, pFile);
    fwrite(opaque.data(), nBits, 1, pFile);
    fclose(pFile);
}

// A window's client pixels, read through its own DC into a 32-bit DIB section.
class Pixels
{
public:
    explicit Pixels(CWnd& wnd)
    {
        wnd.GetClientRect(rect);
        HDC hDC = ::GetDC(wnd.GetSafeHwnd());
        bits = ReadPixels(hDC, 0, 0, std::max(1, (int)rect.Width()), std::max(1, (int)rect.Height()));
        ::ReleaseDC(wnd.GetSafeHwnd(), hDC);
    }
    COLORREF At(int x, int y) const
    {
        const DWORD p = bits[(size_t)y * rect.Width() + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int Count(COLORREF colour, const CRect& area) const
    {
        int n = 0;
        for (int y = std::max(0, (int)area.top); y < std::min(rect.bottom, area.bottom); y++)
            for (int x = std::max(0, (int)area.left); x < std::min(rect.right, area.right); x++)
                n += At(x, y) == colour;
        return n;
    }
    // Writes the pixels as a 32-bit bitmap file.
    void Save(LPCTSTR lpszPath) const { WriteBitmapFile(bits, rect.Width(), rect.Height(), lpszPath); }
    CRect rect;

private:
    std::vector<DWORD> bits;
};

// The window's rectangle in the frame's client coordinates.
inline CRect InClient(CWnd& frame, CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(rect);
    frame.ScreenToClient(rect);
    return rect;
}

// Counts the checks that fail and writes each to the debug output and the error stream, after the program's name.
class Checker
{
public:
    explicit Checker(LPCTSTR lpszProgram) : program(lpszProgram) {}
    void Expect(bool bHolds, LPCTSTR lpszWhat)
    {
        if (bHolds)
            return;
        failures++;
        CString strLine;
        strLine.Format(_T("%s: check failed: %s\n"), program, lpszWhat);
        ::OutputDebugString(strLine);
        _fputts(strLine, stderr);
    }
    int failures = 0;
    LPCTSTR program;
};

