// What the guide's programs share for --check: a window's pixels and the count of failed checks.
#pragma once

#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <tchar.h>
#include <vector>

// A window's client pixels, read through its own DC into a 32-bit DIB section.
class Pixels
{
public:
    explicit Pixels(CWnd& wnd)
    {
        wnd.GetClientRect(rect);
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = std::max(1, (int)rect.Width());
        bmi.bmiHeader.biHeight = -std::max(1, (int)rect.Height());
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pBits = NULL;
        HDC hMemDC = ::CreateCompatibleDC(NULL);
        HBITMAP hBitmap = ::CreateDIBSection(hMemDC, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
        HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
        HDC hDC = ::GetDC(wnd.GetSafeHwnd());
        ::BitBlt(hMemDC, 0, 0, rect.Width(), rect.Height(), hDC, 0, 0, SRCCOPY);
        ::ReleaseDC(wnd.GetSafeHwnd(), hDC);
        ::GdiFlush();
        const DWORD* p = static_cast<const DWORD*>(pBits);
        bits.assign(p, p + (size_t)std::max(1, (int)rect.Width()) * std::max(1, (int)rect.Height()));
        ::SelectObject(hMemDC, hOld);
        ::DeleteObject(hBitmap);
        ::DeleteDC(hMemDC);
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

