// MYUIXURLLinkButton.h - a link label: a button that shows the hand cursor while the mouse is on it and tells its
// dialog of a click like any button. Without bitmaps it paints its caption as a link: in the link colour (grey when
// disabled), on the brush its dialog gives it (WM_CTLCOLORBTN) and in its own font (the dialogs give it the
// library's underline font), underlined under its letters only.
//   CMYUIXURLLinkButton
#pragma once
#include <afxwin.h>

class CMYUIXURLLinkButton : public CBitmapButton
{
public:
    // The colour of a link's text, blue as links are everywhere (0x00BBGGRR).
    static const COLORREF kLinkColor = RGB(0, 0, 255);

    CMYUIXURLLinkButton() {}

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCaption(CDC* pDC, const CRect& rect, UINT nState);
    // A line under the letters of the text drawn in the rectangle, in the text's colour.
    void UnderlineText(CDC* pDC, const CRect& rect, const CString& strText);
    // How far the letters of the text reach in the DC's font: to the last column they colour.
    static int InkWidth(CDC* pDC, const CString& strText, int nHeight);
};
