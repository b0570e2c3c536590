#include "UIXPlannerManagerView.h"

IMPLEMENT_DYNCREATE(CUIXPlannerManagerView, CView)

namespace {
const UINT kPlannerID = 1;
}

CUIXPlannerManagerView::CUIXPlannerManagerView() : m_pWndPlanner(NULL), m_pPlannerClass(NULL)
{
}

CUIXPlannerManagerView::~CUIXPlannerManagerView()
{
    delete m_pWndPlanner;
    m_pWndPlanner = NULL;
}

BEGIN_MESSAGE_MAP(CUIXPlannerManagerView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CUIXPlannerManagerView::OnDraw(CDC* /*pDC*/)
{
}

int CUIXPlannerManagerView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pPlannerClass != NULL && m_pPlannerClass->IsDerivedFrom(RUNTIME_CLASS(CUIXPlannerManagerCtrl)))
        m_pWndPlanner = DYNAMIC_DOWNCAST(CUIXPlannerManagerCtrl, m_pPlannerClass->CreateObject());
    return GetManagerCtrl().Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kPlannerID) ? 0 : -1;
}

void CUIXPlannerManagerView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (GetManagerCtrl().GetSafeHwnd() != NULL)
        GetManagerCtrl().SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CUIXPlannerManagerView::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CUIXPlannerManagerView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (GetManagerCtrl().GetSafeHwnd() != NULL)
        GetManagerCtrl().SetFocus();
}
