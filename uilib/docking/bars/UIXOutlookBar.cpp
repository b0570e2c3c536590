#include "UIXOutlookBar.h"

#include "UIXGlobalData.h"

IMPLEMENT_SERIAL(CUIXOutlookBar, CUIXBaseTabbedBar, 1)

BEGIN_MESSAGE_MAP(CUIXOutlookBar, CUIXBaseTabbedBar)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CUIXOutlookBar::CUIXOutlookBar() : mode2003(FALSE), font(NULL)
{
    tabWnd = &outlookWnd;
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
    if (!outlookWnd.Create(rect, this, 1))
        return -1;
    return 0;
}

void CUIXOutlookBar::DefaultPageOrder()
{
    defaultPageOrder.RemoveAll();
    for (int i = 0; i < outlookWnd.GetTabsNum(); i++)
        defaultPageOrder.Add(outlookWnd.GetTabID(i));
}
