// RecordingDC: a DC over another DC's handle that records every text it is asked to draw (string, rectangle,
// format or ExtTextOut options, text colour, clip box, font, and for ExtTextOut the reference point and the text
// alignment) and still draws it, so that tests check text by its call, never by its pixels.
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
        UINT format;    // DrawText format, or ExtTextOut options
        COLORREF color;
        CRect clip;
        HFONT font;
        CPoint point;   // ExtTextOut only
        UINT align;     // ExtTextOut only
    };

    explicit RecordingDC(HDC hDC) { Attach(hDC); }
    ~RecordingDC() override { Detach(); }

    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override
    {
        if ((nFormat & DT_CALCRECT) == 0)
            Record(CString(lpszString, nCount < 0 ? lstrlen(lpszString) : nCount), CRect(lpRect), nFormat,
                   CPoint(0, 0), 0);
        return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
    }
    using CDC::DrawText;

    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                    LPINT lpDxWidths) override
    {
        Record(CString(lpszString, (int)nCount), lpRect != NULL ? CRect(lpRect) : CRect(0, 0, 0, 0), nOptions,
               CPoint(x, y), GetTextAlign());
        return CDC::ExtTextOut(x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
    }
    using CDC::ExtTextOut;

    std::vector<TextCall> calls;

private:
    void Record(const CString& text, const CRect& rect, UINT nFormat, CPoint point, UINT nAlign)
    {
        CRect clip;
        GetClipBox(clip);
        calls.push_back({text, rect, nFormat, GetTextColor(), clip, (HFONT)::GetCurrentObject(m_hDC, OBJ_FONT),
                         point, nAlign});
    }
};
