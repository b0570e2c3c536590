// CRichEditView: a view that is a rich edit 2.0 control, with the edit commands, word wrap and text search.
#include "afxwinimpl_.h"
#include "afxrich.h"

IMPLEMENT_DYNCREATE(CRichEditView, CCtrlView)

BEGIN_MESSAGE_MAP(CRichEditView, CCtrlView)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CRichEditView::OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_CUT, &CRichEditView::OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CRichEditView::OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_COPY, &CRichEditView::OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, &CRichEditView::OnUpdateNeedSel)
    ON_COMMAND(ID_EDIT_CLEAR, &CRichEditView::OnEditClear)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CRichEditView::OnUpdateNeedClip)
    ON_COMMAND(ID_EDIT_PASTE, &CRichEditView::OnEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, &CRichEditView::OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, &CRichEditView::OnUpdateEditUndo)
    ON_COMMAND(ID_EDIT_UNDO, &CRichEditView::OnEditUndo)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CRichEditView::OnEditChange)
END_MESSAGE_MAP()

CRichEditView::CRichEditView()
    : CCtrlView(RICHEDIT_CLASS, AFX_WS_DEFAULT_VIEW | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                    ES_MULTILINE | ES_NOHIDESEL | ES_SAVESEL | ES_SELECTIONBAR),
      m_nWordWrap(WrapToWindow)
{
}

BOOL CRichEditView::PreCreateWindow(CREATESTRUCT& cs)
{
    AfxInitRichEdit2();
    return CCtrlView::PreCreateWindow(cs);
}

int CRichEditView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CCtrlView::OnCreate(lpcs) == -1)
        return -1;
    // The document changes are reported (EN_CHANGE is off by default in a rich edit control).
    GetRichEditCtrl().SetEventMask(GetRichEditCtrl().GetEventMask() | ENM_CHANGE | ENM_SELCHANGE);
    return 0;
}

void CRichEditView::OnInitialUpdate()
{
    CCtrlView::OnInitialUpdate();
    WrapChanged();
}

void CRichEditView::WrapChanged()
{
    // Wrapping to the window is a target device of NULL with line width 0; no wrap is line width 1.
    GetRichEditCtrl().SetTargetDevice(NULL, m_nWordWrap == WrapNone ? 1 : 0);
}

BOOL CRichEditView::FindText(LPCTSTR lpszFind, BOOL bCase, BOOL bWord, BOOL bNext)
{
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    CHARRANGE crSel;
    ctrl.GetSel(crSel);
    FINDTEXTEX ft = {};
    ft.lpstrText = lpszFind;
    DWORD dwFlags = (bCase ? FR_MATCHCASE : 0) | (bWord ? FR_WHOLEWORD : 0) | (bNext ? FR_DOWN : 0);
    // Forward from the selection's end to the end, backward from its start to the beginning; then around.
    ft.chrg.cpMin = bNext ? crSel.cpMax : crSel.cpMin;
    ft.chrg.cpMax = bNext ? -1 : 0;
    long nFound = ctrl.FindText(dwFlags, &ft);
    if (nFound < 0) {
        ft.chrg.cpMin = bNext ? 0 : ctrl.GetTextLength();
        nFound = ctrl.FindText(dwFlags, &ft);
    }
    if (nFound < 0)
        return FALSE;
    ctrl.SetSel(ft.chrgText);
    return TRUE;
}

void CRichEditView::OnTextNotFound(LPCTSTR)
{
    ::MessageBeep(MB_ICONHAND);
}

void CRichEditView::OnUpdateNeedSel(CCmdUI* pCmdUI)
{
    AfxUpdateEditNeedSel(pCmdUI, m_hWnd);
}

void CRichEditView::OnUpdateNeedClip(CCmdUI* pCmdUI)
{
    AfxUpdateEditNeedClip(pCmdUI);
}

void CRichEditView::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    AfxUpdateEditUndo(pCmdUI, m_hWnd);
}

void CRichEditView::OnEditCut() { GetRichEditCtrl().Cut(); }
void CRichEditView::OnEditCopy() { GetRichEditCtrl().Copy(); }
void CRichEditView::OnEditPaste() { GetRichEditCtrl().Paste(); }
void CRichEditView::OnEditClear() { GetRichEditCtrl().Clear(); }
void CRichEditView::OnEditUndo() { GetRichEditCtrl().Undo(); }
void CRichEditView::OnEditSelectAll() { GetRichEditCtrl().SetSel(0, -1); }

BOOL CRichEditView::OnEditChange()
{
    if (m_pDocument != NULL)
        m_pDocument->SetModifiedFlag();
    return FALSE;
}
