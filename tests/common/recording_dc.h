// RecordingDC: a DC over another DC's handle that records every text it is asked to draw (string, rectangle,
// format, text colour) and still draws it, so that tests check text by its call, never by its pixels.
#pragma once
#include <afxwin.h>

#include <vector>

class RecordingDC : public CDC
{
public:
    struct TextCall
    {
        CString text;
        CRect rect;
        UINT format;
        COLORREF color;
    };

    explicit RecordingDC(HDC hDC) { Attach(hDC); }
    ~RecordingDC() override { Detach(); }

    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override
    {
        if ((nFormat & DT_CALCRECT) == 0)
            calls.push_back({CString(lpszString, nCount < 0 ? lstrlen(lpszString) : nCount), CRect(lpRect), nFormat,
                             GetTextColor()});
        return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
    }
    using CDC::DrawText;

    std::vector<TextCall> calls;
};
