#include "UIXOutlookBar.h"

#include "UIXGlobalData.h"

IMPLEMENT_SERIAL(CUIXOutlookBar, CUIXBaseTabbedBar, 1)

BEGIN_MESSAGE_MAP(CUIXOutlookBar, CUIXBaseTabbedBar)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CUIXOutlookBar::CUIXOutlookBar() : mode2003(FALSE), font(NULL)
{
}

CUIXOutlookBar::~CUIXOutlookBar()
{
}

BOOL CUIXOutlookBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                            DWORD dwControlBarStyle, CCreateContext* pContext)
{
    barName = lpszCaption != NULL ? lpszCaption : _T("");
    SetBarStyle(dwStyle & CBRS_ALL);
    if (!CreateEx(0, barName, pParentWnd, rect, FALSE, nID, (dwStyle & ~CBRS_ALL) | WS_CLIPCHILDREN,
                  UIX_CBRS_OUTLOOK_TABS, dwControlBarStyle, pContext))
        return FALSE;
    // The bar style holds the CBRS_ bits only, not the window bits the creation added.
    SetBarStyle(dwStyle & CBRS_ALL);
    return TRUE;
}

int CUIXOutlookBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rect;
    GetClientRect(rect);
    CUIXOutlookWnd* pOutlook = new CUIXOutlookWnd;
    if (!pOutlook->Create(rect, this, 1)) {
        delete pOutlook;
        return -1;
    }
    m_pTabWindow = pOutlook;
    return 0;
}

void CUIXOutlookBar::DefaultPageOrder()
{
    defaultPageOrder.RemoveAll();
    for (int i = 0; i < GetTabsNum(); i++)
        defaultPageOrder.Add(m_pTabWindow->GetTabID(i));
}

void CUIXOutlookBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    if (m_pTabWindow == NULL)
        return;
    if (CanFloat()) {
        m_pTabWindow->GetTabArea(rectTabAreaTop, rectTabAreaBottom);
        return;
    }
    GetClientRect(rectTabAreaTop);
    ClientToScreen(rectTabAreaTop);
}
