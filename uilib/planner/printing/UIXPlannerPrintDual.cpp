/*
 * Prints two owned printouts side by side, a day one in the left half of the client rectangle and
 * a week one in the right half. PrepareFromPlanner readies the base and then both halves; it has
 * to come before OnPrint, which hands each half its share of the page through pInfo->m_rectDraw.
 * Both halves write to the same appointments, so one is laid out and drawn completely before the
 * other is laid out.
 */
#include "UIXPlannerPrintDual.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerPrintDay.h"
#include "UIXPlannerPrintWeek.h"

IMPLEMENT_DYNCREATE(CUIXPlannerPrintDual, CUIXPlannerPrint)

CUIXPlannerPrintDual::CUIXPlannerPrintDual()
    : m_pPrintDay(DYNAMIC_DOWNCAST(CUIXPlannerPrintDay, RUNTIME_CLASS(CUIXPlannerPrintDay)->CreateObject())),
      m_pPrintWeek(DYNAMIC_DOWNCAST(CUIXPlannerPrintWeek, RUNTIME_CLASS(CUIXPlannerPrintWeek)->CreateObject()))
{
    // The halves print at this printout's scale.
    m_pPrintDay->SetResolutionSource(this);
    m_pPrintWeek->SetResolutionSource(this);
}

CUIXPlannerPrintDual::~CUIXPlannerPrintDual()
{
    delete m_pPrintDay;
    delete m_pPrintWeek;
}

void CUIXPlannerPrintDual::SetDrawTimeFinish(BOOL bDraw)
{
    m_pPrintWeek->SetDrawTimeFinish(bDraw);
}

BOOL CUIXPlannerPrintDual::IsDrawTimeFinish() const
{
    return m_pPrintWeek->IsDrawTimeFinish();
}

void CUIXPlannerPrintDual::SetDrawPageHeader(BOOL bDraw)
{
    CUIXPlannerPrint::SetDrawPageHeader(bDraw);
    m_pPrintDay->SetDrawPageHeader(bDraw);
    m_pPrintWeek->SetDrawPageHeader(bDraw);
}

void CUIXPlannerPrintDual::AdjustPageHeader(CDC* /*pDC*/)
{
    m_rectPageHeader.SetRectEmpty();
}

void CUIXPlannerPrintDual::PrepareFromPlanner(CDC* pDC, CPrintInfo* pInfo, CUIXPlannerManagerCtrl* pPlanner)
{
    if (pPlanner == NULL || pPlanner->GetSafeHwnd() == NULL)
        return;
    CUIXPlannerPrint::PrepareFromPlanner(pDC, pInfo, pPlanner);
    // Switched off before each half is prepared, so that the one footer across the page is not
    // joined by two narrower ones.
    m_pPrintDay->SetDrawPageFooter(FALSE);
    m_pPrintDay->PrepareFromPlanner(pDC, pInfo, pPlanner);
    m_pPrintWeek->SetDrawPageFooter(FALSE);
    m_pPrintWeek->PrepareFromPlanner(pDC, pInfo, pPlanner);
}

void CUIXPlannerPrintDual::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == NULL || pInfo == NULL)
        return;
    const CRect rectDraw = pInfo->m_rectDraw;
    CUIXPlannerPrint::OnPrint(pDC, pInfo);
    const CSize& px = m_szOnePixel;

    // Each half lays its appointments out again right before it prints: both record their layout in the print
    // parts of the same appointments.
    pInfo->m_rectDraw = m_rectClient;
    // With a client area from 0 to 1000 and a pixel of one unit, the halves are 0 to 497 and 503
    // to 1000.
    pInfo->m_rectDraw.right = m_rectClient.left + m_rectClient.Width() / 2 - 3 * px.cx;
    // AdjustAppointments is protected in the day class, so the call goes through the base type;
    // being virtual, it still runs the day layout.
    static_cast<CUIXPlannerPrint*>(m_pPrintDay)->AdjustAppointments();
    m_pPrintDay->OnPrint(pDC, pInfo);

    pInfo->m_rectDraw.left = pInfo->m_rectDraw.right + 6 * px.cx;
    pInfo->m_rectDraw.right = m_rectClient.right;
    static_cast<CUIXPlannerPrint*>(m_pPrintWeek)->AdjustAppointments();
    m_pPrintWeek->OnPrint(pDC, pInfo);

    pInfo->m_rectDraw = rectDraw;
}
