// CFormView: a scroll view whose controls come from a dialog template. The template's size is the scroll
// size; dialog keys work inside it and the focused control is remembered across activations.
#include "afxwinimpl_.h"
#include "afxext.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_INITDIALOG, &CFormView::HandleInitDialog)
END_MESSAGE_MAP()

CFormView::CFormView(LPCTSTR lpszTemplateName)
    : m_lpszTemplateName(lpszTemplateName), m_pCreateContext(NULL), m_hWndFocus(NULL)
{
}

CFormView::CFormView(UINT nIDTemplate)
    : CFormView(MAKEINTRESOURCE(nIDTemplate))
{
}

CFormView::~CFormView()
{
}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwRequestedStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    // The view's border comes from the requested style, the rest from the template.
    CREATESTRUCT cs = {};
    cs.style = dwRequestedStyle;
    if (!PreCreateWindow(cs))
        return FALSE;

    // A dialog's creation carries no context: OnCreate takes it from here.
    m_pCreateContext = pContext;
    BOOL bCreated = CreateDlg(m_lpszTemplateName, pParentWnd);
    m_pCreateContext = NULL;
    if (!bCreated)
        return FALSE;

    ModifyStyle(WS_BORDER | WS_CAPTION, cs.style & (WS_BORDER | WS_CAPTION));
    ModifyStyleEx(WS_EX_CLIENTEDGE, cs.dwExStyle & WS_EX_CLIENTEDGE);
    SetDlgCtrlID((int)nID);
    CRect rectTemplate;
    GetWindowRect(&rectTemplate);
    SetScrollSizes(MM_TEXT, rectTemplate.Size());
    SetWindowPos(NULL, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (dwRequestedStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT lpcs)
{
    lpcs->lpCreateParams = m_pCreateContext;
    return CScrollView::OnCreate(lpcs);
}

LRESULT CFormView::HandleInitDialog(WPARAM, LPARAM)
{
    Default();
    return FALSE;   // the frame decides where the focus goes
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CScrollView::PreTranslateMessage(pMsg))
        return TRUE;
    // In context-help mode the frame takes the keys.
    CFrameWnd* pFrameWnd = GetTopLevelFrame();
    if (pFrameWnd != NULL && pFrameWnd->m_bHelpMode)
        return FALSE;
    // The frames' accelerators first: the dialog keys would eat them.
    for (pFrameWnd = GetParentFrame(); pFrameWnd != NULL; pFrameWnd = pFrameWnd->GetParentFrame()) {
        if (pFrameWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    if (::GetWindow(m_hWnd, GW_CHILD) == NULL)
        return FALSE;   // an empty form has no dialog keys
    return PreTranslateInput(pMsg);
}

BOOL CFormView::SaveFocusControl()
{
    HWND hWndFocus = ::GetFocus();
    if (hWndFocus != NULL && ::IsChild(m_hWnd, hWndFocus)) {
        m_hWndFocus = hWndFocus;
        return TRUE;
    }
    return FALSE;
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (!bActivate)
        SaveFocusControl();
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnSetFocus(CWnd* pOldWnd)
{
    if (!::IsWindow(m_hWndFocus) || !::IsChild(m_hWnd, m_hWndFocus)) {
        // The first tab stop of the form.
        m_hWndFocus = NULL;
        HWND hWndFirst = ::GetNextDlgTabItem(m_hWnd, NULL, FALSE);
        if (hWndFirst != NULL && ::IsChild(m_hWnd, hWndFirst))
            m_hWndFocus = hWndFirst;
    }
    if (m_hWndFocus != NULL) {
        ::SetFocus(m_hWndFocus);
        return;
    }
    CScrollView::OnSetFocus(pOldWnd);
}
