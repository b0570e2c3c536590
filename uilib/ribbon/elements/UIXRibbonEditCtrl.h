// The child windows of a ribbon edit, each with a plain pointer to its element: the text box (a rich edit of
// class "RichEdit20W"), the up-down control beside it and the clear button of a search box. The box keeps the
// element's text and editing state: it starts editing when it gets the focus, commits the text on Enter or when
// the focus leaves it (posting the element's command once), and reports every change of its text.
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

    CUIXRibbonEdit& GetOwnerRibbonEdit() const { return element; }

    // The text when the box got the focus; Escape puts it back.
    CString savedText;

protected:
    afx_msg BOOL OnChange();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

    CUIXRibbonEdit& element;
};

class CUIXRibbonSpinButtonCtrl : public CUIXSpinButtonCtrl
{
    DECLARE_DYNAMIC(CUIXRibbonSpinButtonCtrl)
public:
    explicit CUIXRibbonSpinButtonCtrl(CUIXRibbonEdit* pEdit);
    virtual ~CUIXRibbonSpinButtonCtrl();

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

protected:
    afx_msg BOOL OnClicked();
    DECLARE_MESSAGE_MAP()

    CUIXRibbonEdit* element;
};
