// afxrich.h - the rich edit view.
//   CRichEditView: a view that is a rich edit (2.0) control, with the edit commands and text search
#pragma once

#include "afxwin.h"
#include "afxcmn.h"

class CRichEditView : public CCtrlView
{
    DECLARE_DYNCREATE(CRichEditView)
public:
    CRichEditView();

    enum WordWrapType { WrapNone = 0, WrapToWindow = 1, WrapToTargetDevice = 2 };
    int m_nWordWrap;

    CRichEditCtrl& GetRichEditCtrl() const { return *(CRichEditCtrl*)this; }
    // Applies m_nWordWrap to the control.
    virtual void WrapChanged();
    // Searches from the selection; the match becomes the selection.
    BOOL FindText(LPCTSTR lpszFind, BOOL bCase = TRUE, BOOL bWord = FALSE, BOOL bNext = TRUE);
    virtual void OnTextNotFound(LPCTSTR lpszFind);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual void OnInitialUpdate() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnUpdateNeedSel(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNeedClip(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditUndo(CCmdUI* pCmdUI);
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditClear();
    afx_msg void OnEditUndo();
    afx_msg void OnEditSelectAll();
    afx_msg BOOL OnEditChange();

protected:
    DECLARE_MESSAGE_MAP()
};
