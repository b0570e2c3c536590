// The library's static text drawn in the visual manager's colours: text statics paint transparently over the
// parent's background, in their own font and colour, also on glass and in a backstage view, and repaint their
// area of the parent when their text or enabled state changes, so that no old text remains. Icons, bitmaps,
// rectangles and frames are the system's, but for etched frames the visual manager may draw.
//   CUIXStatic
#pragma once
#include <afxwin.h>

class CUIXStatic : public CStatic
{
    DECLARE_DYNAMIC(CUIXStatic)
public:
    CUIXStatic();
    virtual ~CUIXStatic();

    virtual void DoPaint(CDC* pDC);
    // An etched static whose frame the visual manager draws; bHorz is cleared for an etched vertical line.
    virtual BOOL IsOwnerDrawFrame(BOOL& bHorz);

    // A static of the left, centred or right text kind (the library paints only those).
    BOOL IsTextStatic() const;

    BOOL onGlass;
    BOOL visualManagerMode;
    BOOL backstageMode;
    // -1: the look's colour.
    COLORREF textColor;
    // The last WM_SETFONT; NULL for the stock GUI font.
    HFONT font;

protected:
    BOOL IsOwnDrawn() const { return (visualManagerMode || onGlass) && IsTextStatic(); }
    // The parent's background, then the text, through a buffer.
    void PaintBuffered(CDC& dc);
    UINT GetDrawTextFormat(const CString& strText) const;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlBackStageMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
