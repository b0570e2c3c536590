// The library's combo box drawn by the visual manager: a flat frame, a drop button with hot and dropped states,
// an optional prompt shown while the box is empty and an optional overlay text, and drawing on glass. The
// combo's own edit child becomes a library edit, which then shows the prompt and the overlay itself.
//   CUIXComboBox
#pragma once
#include "UIXEdit.h"

#include <afxwin.h>

class CUIXComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CUIXComboBox)
public:
    CUIXComboBox();
    virtual ~CUIXComboBox();

    virtual void OnDraw(CDC* pDC, BOOL bDrawPrompt);

    // Subclasses the drop-down combo's edit child as the library edit (once).
    void SubclassEditCtrl();
    // A text shown instead of the box's text until the user types or picks an item; NULL removes it.
    void SetOverlayText(LPCTSTR lpszText, COLORREF clrText = (COLORREF)-1, BOOL bRedraw = TRUE);
    // A grey hint shown while the box is empty; -1 takes the visual manager's prompt colour.
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = (COLORREF)-1, BOOL bRedraw = TRUE);
    // The prompt is set and the box has no text.
    BOOL IsPromptShown() const;

    BOOL onGlass;
    BOOL visualManagerMode;
    CUIXEdit edit;
    BOOL dropped;
    // Client coordinates, recomputed at every paint.
    CRect dropButtonRect;
    BOOL hot;
    // The combo holds the capture for hot tracking of its drop button.
    BOOL mouseCaptured;
    CString promptText;
    COLORREF promptColor;
    CString overlayText;
    COLORREF overlayColor;
    // Set while the control paints its own client area into our buffer.
    BOOL painting;

protected:
    virtual void PreSubclassWindow() override;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    BOOL IsSimple() const { return (GetStyle() & 3) == CBS_SIMPLE; }
    BOOL IsOwnerDraw() const { return (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
    // Whole control, children and frame, at once.
    void RedrawAll();
    void ReleaseHotCapture();
    // Subclasses the edit child and gives it the prompt, when there is one.
    void HandPromptToEdit();
    // The prompt, or the overlay text in its place.
    void DrawHint(CDC* pDC);
    // The box's text through the visual manager or in the look's colours; FALSE when neither drew it.
    BOOL DrawItemText(CDC* pDC);
    void DrawTextLine(CDC* pDC, const CString& strText, CRect rect, COLORREF clrText);

    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEditUpdate();
    afx_msg BOOL OnSelChange();
    afx_msg BOOL OnCloseUp();
    afx_msg BOOL OnDropDown();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
