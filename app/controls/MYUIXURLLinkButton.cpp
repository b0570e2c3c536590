#include "MYUIXURLLinkButton.h"

BEGIN_MESSAGE_MAP(CMYUIXURLLinkButton, CBitmapButton)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CMYUIXURLLinkButton::OnMouseMove(UINT nFlags, CPoint point)
{
    ::SetCursor(::LoadCursor(NULL, IDC_HAND));
    CBitmapButton::OnMouseMove(nFlags, point);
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
    if (nState & ODS_DISABLED)
        pDC->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    if (CFont* pFont = GetFont())
        pDC->SelectObject(pFont);
    CString strText;
    GetWindowText(strText);
    CRect rectText = rect;
    pDC->DrawText(strText, rectText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (nState & ODS_FOCUS)
        pDC->DrawFocusRect(rect);
    pDC->RestoreDC(nSaved);
}
