// The child windows of a ribbon edit, each with a plain pointer to its element: the text box (a rich edit of
// class "RichEdit20W"), the up-down control beside it and the clear button of a search box. The box keeps the
// element's text and editing state: it starts editing when it gets the focus, commits the text on Enter or when
// the focus leaves it (posting the element's command once), puts the text back on Escape, keeps the clipboard keys
// to itself, reports every change of its text and the mouse over it, and paints itself in the look's edit colours
// with a dimmed prompt while it is empty and idle.
//   CUIXRibbonEditCtrl, CUIXRibbonSpinButtonCtrl, CUIXClearButton
#pragma once
#include "UIXButton.h"
#include "UIXSpinButtonCtrl.h"

#include <afxcmn.h>

class CUIXRibbonEdit;

class CUIXRibbonEditCtrl : public CRichEditCtrl
{
    DECLARE_DYNAMIC(CUIXRibbonEditCtrl)
public:
    explicit CUIXRibbonEditCtrl(CUIXRibbonEdit& edit);
    virtual ~CUIXRibbonEditCtrl();

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // The box speaks for its element: name, value, description and shortcut are the element's, the role
    // editable text; other children are not the box's.
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription) override;
    virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) override;
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;

    CUIXRibbonEdit& GetOwnerRibbonEdit() const { return element; }
    // Ctrl+C or Ctrl+Insert copies, Ctrl+V or Shift+Insert pastes, Ctrl+X or Shift+Delete cuts; TRUE when the key
    // was one of them.
    BOOL ProcessClipboardKeys(UINT nKey);
    // The dimmed prompt of an empty, idle box over the background colour, on the DC of the box's client area.
    void PaintPrompt(CDC* pDC, COLORREF clrBack);
    // Makes the client area opaque on a DC whose bitmap has an alpha channel (the box on glass).
    void MakeOpaque(CDC* pDC);

    // The text when the box got the focus; Escape puts it back.
    CString savedText;
    BOOL trackingMouseLeave;
    BOOL hover;
    // While set (the ribbon's context menu is up) the message filter lets everything through.
    BOOL suspended;

protected:
    // The keys of the filter; TRUE eats the key.
    BOOL FilterKey(MSG* pMsg);
    void OnMouseOverBox(MSG* pMsg);
    BOOL IsInActivePopup() const;

    afx_msg BOOL OnChange();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CUIXRibbonEdit& element;
};

class CUIXRibbonSpinButtonCtrl : public CUIXSpinButtonCtrl
{
    DECLARE_DYNAMIC(CUIXRibbonSpinButtonCtrl)
public:
    explicit CUIXRibbonSpinButtonCtrl(CUIXRibbonEdit* pEdit);
    virtual ~CUIXRibbonSpinButtonCtrl();

    // A press commits the text being edited in a box before the step.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // On a glass quick access toolbar the spin draws with the library's drawing-on-glass switch on.
    virtual void OnDraw(CDC* pDC) override;

    BOOL quickAccessCopy;

protected:
    afx_msg BOOL OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CUIXRibbonEdit* element;
};

class CUIXClearButton : public CUIXButton
{
    DECLARE_DYNAMIC(CUIXClearButton)
public:
    explicit CUIXClearButton(CUIXRibbonEdit* pEdit);
    virtual ~CUIXClearButton();

    // The cross glyph (high colour where the library's glyphs are) and the hand cursor, once the window exists.
    void LoadGlyph();
    // The look draws the face, highlighted while the box has the focus; there is no border.
    virtual void OnFillBackground(CDC* pDC, const CRect& rect) override;
    virtual void OnDrawBorder(CDC* /*pDC*/, CRect& /*rect*/, UINT /*nState*/) override {}

protected:
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

    CUIXRibbonEdit* element;
};
