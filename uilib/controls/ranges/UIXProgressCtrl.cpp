/*
 * Paints a progress control through the visual manager and keeps its own step counter for the
 * marquee. WM_PAINT and WM_PRINTCLIENT both go through a memory DC into DoPaint, which loads range
 * and position into a temporary CUIXRibbonProgressBar and lets the manager draw it. PBM_SETMARQUEE
 * starts or stops the timer whose ticks advance marqueeStep, and DoPaint shows that step in place
 * of the position while PBS_MARQUEE is set.
 */
#include "UIXProgressCtrl.h"

#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonProgressBar.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXProgressCtrl, CProgressCtrl)

BEGIN_MESSAGE_MAP(CUIXProgressCtrl, CProgressCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_TIMER()
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXProgressCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXProgressCtrl::OnSetControlAero)
    ON_MESSAGE(PBM_SETMARQUEE, &CUIXProgressCtrl::OnSetMarquee)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXProgressCtrl::OnPrintClient)
END_MESSAGE_MAP()

CUIXProgressCtrl::CUIXProgressCtrl() : onGlass(FALSE), visualManagerMode(FALSE), marqueeStep(0)
{
}

CUIXProgressCtrl::~CUIXProgressCtrl()
{
}

void CUIXProgressCtrl::DoPaint(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (!pManager->OnFillParentBarBackground(this, pDC, NULL))
        g_uixGlobalData.PaintParentBackground(this, pDC);

    CRect rectClient;
    GetClientRect(rectClient);
    const DWORD dwStyle = GetStyle();
    const BOOL bMarquee = (dwStyle & PBS_MARQUEE) != 0;
    // With PBS_MARQUEE the step on its 0 to 100 scale stands in for the position; the control's
    // range and position are read only without it.
    int nMin = 0, nMax = kMarqueeSteps, nPos = marqueeStep;
    if (!bMarquee) {
        GetRange(nMin, nMax);
        nPos = GetPos();
    }

    CUIXDrawOnGlass glass(onGlass);
    CUIXRibbonProgressBar bar(0, 0, 0, (dwStyle & PBS_VERTICAL) != 0);
    bar.SetRange(nMin, nMax);
    bar.SetPos(nPos, FALSE);
    bar.SetInfiniteMode(bMarquee);
    CRect rectChunk;
    bar.GetProgressRect(rectClient, rectChunk);
    pManager->OnDrawRibbonProgressBar(pDC, &bar, rectClient, rectChunk, bMarquee);
}

BOOL CUIXProgressCtrl::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased because DoPaint fills it; erasing here as well would
    // flicker.
    return TRUE;
}

void CUIXProgressCtrl::OnPaint()
{
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this, 0, 1.0);
    DoPaint(&memDC.GetDC());
}

LRESULT CUIXProgressCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXMemDC memDC(*CDC::FromHandle((HDC)wParam), rectClient, 0, 1.0);
    DoPaint(&memDC.GetDC());
    return 0;
}

void CUIXProgressCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
    // No border: the client area is the whole window.
}

void CUIXProgressCtrl::OnNcPaint()
{
}

void CUIXProgressCtrl::OnTimer(UINT_PTR nIDEvent)
{
    CProgressCtrl::OnTimer(nIDEvent);
    if (nIDEvent != kMarqueeTimer)
        return;
    // Steps run from 0 to 100 and back to 0, so a round takes 101 ticks, about 3 seconds at the
    // default 30 ms.
    marqueeStep = marqueeStep >= kMarqueeSteps ? 0 : marqueeStep + 1;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CUIXProgressCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXProgressCtrl::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}

LRESULT CUIXProgressCtrl::OnSetMarquee(WPARAM wParam, LPARAM lParam)
{
    // Setting a running timer again only replaces its interval; marqueeStep goes on from where it
    // was.
    if (wParam != 0)
        SetTimer(kMarqueeTimer, lParam != 0 ? (UINT)lParam : kDefaultMarqueeInterval, NULL);
    else
        KillTimer(kMarqueeTimer);
    return Default();
}
