// CHtmlView: a form view made for the system's web browser control. No browser engine ships with this
// system, so the view keeps no browser: it is created and laid out like any view, and its navigation does
// nothing.
#include "afxwinimpl_.h"
#include "afxhtml.h"

IMPLEMENT_DYNCREATE(CHtmlView, CFormView)

BEGIN_MESSAGE_MAP(CHtmlView, CFormView)
END_MESSAGE_MAP()

CHtmlView::CHtmlView()
    : CFormView((LPCTSTR)NULL), m_pBrowserApp(NULL)
{
}

CHtmlView::~CHtmlView()
{
    if (m_pBrowserApp != NULL)
        m_pBrowserApp->Release();
}

BOOL CHtmlView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // A plain view window: there is no template and no browser to put in it.
    m_pCreateContext = pContext;
    BOOL bCreated = CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
    m_pCreateContext = NULL;
    return bCreated;
}

void CHtmlView::Navigate2(LPCTSTR, DWORD, LPCTSTR, LPCTSTR, LPVOID, DWORD)
{
}

LPDISPATCH CHtmlView::GetHtmlDocument() const
{
    return NULL;
}

CString CHtmlView::GetLocationURL() const
{
    return CString();
}

void CHtmlView::Stop()
{
}

void CHtmlView::Refresh()
{
}
