// The library's group box drawn by the visual manager: frame and caption painted transparently over the
// parent's background, in its own font and colour, also on glass; its area of the parent is repainted when its
// text or enabled state changes.
//   CUIXGroup
#pragma once
#include <afxwin.h>

class CUIXGroup : public CButton
{
    DECLARE_DYNAMIC(CUIXGroup)
public:
    CUIXGroup();
    virtual ~CUIXGroup();

    virtual void OnDraw(CDC* pDC);

    // Set by "UIXM_ONSETCONTROLAERO": the caption is drawn as text on glass.
    BOOL onGlass;
    BOOL visualManagerMode;
    // The last WM_SETFONT; NULL for the stock GUI font.
    HFONT font;
    // -1: the bar-text colour.
    COLORREF textColor;

protected:
    // The look draws the box; otherwise (and on Windows 9x) the system does.
    BOOL IsOwnDrawn() const;
    void DrawContent(CDC* pDC);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateUIState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
