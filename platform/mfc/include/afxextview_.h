// afxextview_.h - views of the framework's extensions (included by afxext.h).
//   CFormView: a scroll view whose controls come from a dialog template
//   CEditView: a view that is a multi-line edit control holding the document's text
#pragma once

//////////////////////////////////////////////////////////////////////////////
// CFormView

class CFormView : public CScrollView
{
    DECLARE_DYNAMIC(CFormView)
protected:
    explicit CFormView(LPCTSTR lpszTemplateName);
    explicit CFormView(UINT nIDTemplate);
public:
    virtual ~CFormView();

    // The template's controls in a child window sized to rect; the template's size is the scroll size.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    virtual void OnInitialUpdate() override;   // the controls get their values (UpdateData(FALSE))
    virtual void OnDraw(CDC* pDC) override {}
    // The frames' accelerators, then the dialog keys (Tab, arrows, mnemonics).
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // The control that had the focus gets it back when the view is activated again.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    LPCTSTR m_lpszTemplateName;
    CCreateContext* m_pCreateContext;   // handed to OnCreate (a dialog's creation carries no context)
    HWND m_hWndFocus;                   // the last focused control

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

protected:
    BOOL SaveFocusControl();
    DECLARE_MESSAGE_MAP()
};

//////////////////////////////////////////////////////////////////////////////
// CEditView

class CEditView : public CCtrlView
{
    DECLARE_DYNCREATE(CEditView)
public:
    CEditView();
    virtual ~CEditView();

    static const DWORD dwStyleDefault;

    CEdit& GetEditCtrl() const { return *(CEdit*)this; }
    LPCTSTR LockBuffer() const;     // the text, valid until UnlockBuffer or the next change
    void UnlockBuffer() const;
    UINT GetBufferLength() const;
    void GetSelectedText(CString& strResult) const;
    void SetTabStops(int nTabStops);
    // Searches from the selection (forward with bNext); the match becomes the selection.
    BOOL FindText(LPCTSTR lpszFind, BOOL bNext = TRUE, BOOL bCase = TRUE);
    // The document's text as it stands in the archive (no length prefix, the archive's whole content).
    void SerializeRaw(CArchive& ar);
    virtual void Serialize(CArchive& ar) override;
    virtual void DeleteContents();

    virtual void OnTextNotFound(LPCTSTR lpszFind);
    virtual void OnDraw(CDC* pDC) override {}

    afx_msg void OnUpdateNeedSel(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedClip(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedText(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditClear();
    afx_msg void OnEditUndo();
    afx_msg void OnEditSelectAll();
    afx_msg BOOL OnEditChange();

protected:
    mutable CString m_strBuffer;   // the copy LockBuffer hands out
    DECLARE_MESSAGE_MAP()
};
