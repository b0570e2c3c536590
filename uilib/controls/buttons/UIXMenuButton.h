// A themed push button with an arrow at its right that opens a popup menu. The command the user picks is kept in
// menuResult and reported to the parent as the button's ordinary click. In split mode only the arrow part opens
// the menu and a click on the main part is a plain click (with menuResult 0).
//   CUIXMenuButton
#pragma once
#include "UIXButton.h"

class CUIXMenuButton : public CUIXButton
{
    DECLARE_DYNAMIC(CUIXMenuButton)
public:
    CUIXMenuButton();
    virtual ~CUIXMenuButton();

    virtual CSize FitToContent(BOOL bCalcOnly = FALSE) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void OnShowMenu();

    BOOL rightArrow;
    HMENU menu;
    UINT menuResult;
    BOOL stayPressed;
    BOOL systemMenu;
    BOOL defaultClick;
    BOOL menuOpen;
    BOOL menuHandled;

protected:
    virtual void OnDrawContent(CDC* pDC, CRect rect, UINT nState) override;
    // The client area right of the main part.
    CRect GetArrowRect() const;
    static int ArrowAreaWidth();

    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCancelMode();
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()
};
