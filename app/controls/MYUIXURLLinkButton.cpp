#include "MYUIXURLLinkButton.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CMYUIXURLLinkButton, CBitmapButton)
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CMYUIXURLLinkButton::OnMouseMove(UINT nFlags, CPoint point)
{
    ::SetCursor(::LoadCursor(NULL, IDC_HAND));
    CBitmapButton::OnMouseMove(nFlags, point);
}

BOOL CMYUIXURLLinkButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The cursor of the window under the mouse is set here, before each move: left to the dialog it would be its
    // arrow again.
    if (nHitTest == HTCLIENT) {
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
        return TRUE;
    }
    return CBitmapButton::OnSetCursor(pWnd, nHitTest, message);
}

void CMYUIXURLLinkButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (m_bitmap.GetSafeHandle() != NULL) {
        CBitmapButton::DrawItem(lpDrawItemStruct);
        return;
    }
    DrawCaption(CDC::FromHandle(lpDrawItemStruct->hDC), lpDrawItemStruct->rcItem, lpDrawItemStruct->itemState);
}

void CMYUIXURLLinkButton::DrawCaption(CDC* pDC, const CRect& rect, UINT nState)
{
    int nSaved = pDC->SaveDC();
    HBRUSH hBrush = NULL;
    if (CWnd* pParent = GetParent())
        hBrush = (HBRUSH)pParent->SendMessage(WM_CTLCOLORBTN, (WPARAM)pDC->GetSafeHdc(), (LPARAM)m_hWnd);
    ::FillRect(pDC->GetSafeHdc(), rect, hBrush != NULL ? hBrush : ::GetSysColorBrush(COLOR_BTNFACE));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor((nState & ODS_DISABLED) != 0 ? ::GetSysColor(COLOR_GRAYTEXT) : kLinkColor);
    // An underlined font underlines the whole advance of the text, the blank after its last letter too: the text is
    // drawn without it and the line is drawn below the letters alone.
    CFont plain;
    bool bUnderline = false;
    if (CFont* pFont = GetFont()) {
        LOGFONT lf = {};
        if (pFont->GetLogFont(&lf) && lf.lfUnderline) {
            lf.lfUnderline = FALSE;
            bUnderline = plain.CreateFontIndirect(&lf) != FALSE;
        }
        pDC->SelectObject(bUnderline ? &plain : pFont);
    }
    CString strText;
    GetWindowText(strText);
    CRect rectText = rect;
    pDC->DrawText(strText, rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (bUnderline && !strText.IsEmpty())
        UnderlineText(pDC, rect, strText);
    if (nState & ODS_FOCUS)
        pDC->DrawFocusRect(rect);
    pDC->RestoreDC(nSaved);
}

void CMYUIXURLLinkButton::UnderlineText(CDC* pDC, const CRect& rect, const CString& strText)
{
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int nRight = std::min<int>(rect.left + InkWidth(pDC, strText, tm.tmHeight), rect.right);
    // Where DT_VCENTER put the line of text; the underline goes one pixel below its baseline.
    const int y = rect.top + (rect.Height() - tm.tmHeight) / 2 + tm.tmAscent + 1;
    CPen pen(PS_SOLID, 1, pDC->GetTextColor());
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, y);
    pDC->LineTo(nRight, y);
    pDC->SelectObject(pOldPen);
}

int CMYUIXURLLinkButton::InkWidth(CDC* pDC, const CString& strText, int nHeight)
{
    // The text's advance may reach well past its last letter (a blank of the font, the rounding of a substituted
    // face): the letters are drawn once, black on white, and the last column with ink ends the line.
    const CSize size = pDC->GetTextExtent(strText);
    if (size.cx <= 0 || nHeight <= 0)
        return 0;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = size.cx;
    bmi.bmiHeader.biHeight = -nHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(pDC->GetSafeHdc(), &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    HDC hMem = ::CreateCompatibleDC(pDC->GetSafeHdc());
    if (hBitmap == NULL || hMem == NULL) {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        if (hMem != NULL)
            ::DeleteDC(hMem);
        return size.cx;
    }
    HGDIOBJ hOldBitmap = ::SelectObject(hMem, hBitmap);
    HGDIOBJ hOldFont = ::SelectObject(hMem, ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT));
    const RECT rectAll = {0, 0, size.cx, nHeight};
    ::FillRect(hMem, &rectAll, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetBkMode(hMem, TRANSPARENT);
    ::SetTextColor(hMem, RGB(0, 0, 0));
    ::TextOut(hMem, 0, 0, strText, strText.GetLength());
    ::GdiFlush();
    const DWORD* pPixels = static_cast<const DWORD*>(pBits);
    int nWidth = 0;
    for (int y = 0; y < nHeight; y++) {
        for (int x = size.cx - 1; x >= nWidth; x--) {
            if ((pPixels[y * size.cx + x] & 0xFFFFFF) != 0xFFFFFF) {
                nWidth = x + 1;
                break;
            }
        }
    }
    ::SelectObject(hMem, hOldFont);
    ::SelectObject(hMem, hOldBitmap);
    ::DeleteDC(hMem);
    ::DeleteObject(hBitmap);
    return nWidth;
}
