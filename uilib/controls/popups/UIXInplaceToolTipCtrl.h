// A small popup that shows the full text of an item whose text is cut off, laid exactly over the item so that
// it looks as if the item had grown. Its owner decides when it shows (ShowForItem on every mouse move is cheap)
// and when it hides; every mouse message it receives goes on to the owner, so it never gets in the way of
// clicks and wheel turns.
//   CUIXInplaceToolTipCtrl
#pragma once
#include <afxwin.h>

class CUIXInplaceToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CUIXInplaceToolTipCtrl)
public:
    // The width a multi-line text is wrapped to before it is measured.
    static constexpr int kWrapWidth = 200;

    CUIXInplaceToolTipCtrl();
    virtual ~CUIXInplaceToolTipCtrl();

    // Creates the hidden popup (0 x 0) for the owner.
    virtual BOOL CreateForOwner(CWnd* pOwner);

    // Sizes, places and shows the window over the item (screen coordinates); nothing when the item and text
    // are those already shown.
    void ShowForItem(const CRect& rectItem, const CString& strText);
    void Hide();
    // Forgets the item, then hides.
    void Deactivate();

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    CString text;
    CRect itemRect;
    int textMargin;
    // The font of the last WM_SETFONT; NULL for the stock GUI font. A handle: a font object made from a handle
    // would be a temporary one.
    HFONT font;
    CWnd* owner;
    // The text is word-wrapped and sized for the item's height.
    BOOL multiLine;

protected:
    HFONT GetFontHandle() const;
    BOOL IsWrapped() const;
    // The window rectangle for the item and the measured text, before it is fitted into the work area.
    CRect CalcWindowRect(CDC& dc) const;
    static void FitIntoWorkArea(CRect& rect);
    void Draw(CDC* pDC);

    afx_msg void OnPaint();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
