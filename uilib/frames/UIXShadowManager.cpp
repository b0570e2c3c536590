// The drop shadow's image, strips and placement.
#include "UIXShadowManager.h"

#include "UIXFrameImpl.h"
#include "UIXGlobalUtils.h"
#include "UIXShadowSideWnd.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

const double kDefaultFirstFactor = 2.0;
const double kDefaultSecondFactor = 0.65;

} // namespace

CUIXShadowManager::CUIXShadowManager(CWnd* pOwner, BOOL bResizable)
    : owner(pOwner), constantAlpha(0), resizable(bResizable), active(FALSE), size(0, 0), minTransparency(0),
      maxTransparency(100), firstFactor(kDefaultFirstFactor), secondFactor(0.25), sides()
{
}

CUIXShadowManager::~CUIXShadowManager()
{
    // Taken by reference so that the array entry itself is cleared; the window is destroyed before
    // its object.
    for (CUIXShadowSideWnd*& pSide : sides) {
        if (pSide != NULL && pSide->GetSafeHwnd() != NULL)
            pSide->DestroyWindow();
        delete pSide;
        pSide = NULL;
    }
}

BOOL CUIXShadowManager::Create(const CSize& sizeShadow, int nMinTransparency, int nMaxTransparency,
                               double dblFirstFactor, double dblSecondFactor)
{
    // One bad component drops both: (5, 0) becomes (0, 0), which GetShadowSize takes as no
    // explicit size.
    size = sizeShadow.cx > 0 && sizeShadow.cy > 0 ? sizeShadow : CSize(0, 0);
    minTransparency = nMinTransparency < 0 ? 0 : std::min(nMinTransparency, 100);
    maxTransparency = nMaxTransparency < 0 ? 100 : std::min(nMaxTransparency, 100);
    firstFactor = dblFirstFactor == 0.0 ? kDefaultFirstFactor : dblFirstFactor;
    secondFactor = dblSecondFactor == 0.0 ? kDefaultSecondFactor : dblSecondFactor;
    // The renderer's image is made before new strips exist, so it is ready when they first get a
    // size and draw from it.
    UpdateShadowImages((COLORREF)-1);

    BOOL bResult = TRUE;
    // Strips left from an earlier call are kept, and the first failure ends the loop.
    for (int i = 0; i < sideCount && bResult; i++) {
        if (sides[i] != NULL)
            continue;
        sides[i] = new CUIXShadowSideWnd(this, i);
        bResult = sides[i]->Create();
    }
    // The new strips are still hidden; the next Reposition shows them.
    active = TRUE;
    constantAlpha = 255;
    return bResult;
}

CSize CUIXShadowManager::GetShadowSize() const
{
    if (size != CSize(0, 0))
        return size;
    if (owner->GetSafeHwnd() == NULL)
        return CSize(0, 0);
    DWORD dwStyle = owner->GetStyle();
    // An owner whose caption the library draws is measured as a captioned window; only this local
    // copy of the style changes.
    if (CUIXFrameImpl* pImpl = CUIXFrameImpl::FromFrame(owner))
        if (pImpl->IsRibbonCaption(TRUE) || pImpl->IsOwnerDrawCaption())
            dwStyle |= WS_CAPTION;
    return CUIXGlobalUtils::GetFrameSizeForStyle(dwStyle);
}

void CUIXShadowManager::UpdateShadowImages(COLORREF color)
{
    if (color == (COLORREF)-1)
        color = CUIXVisualManager::GetInstance()->GetFrameShadowColor(TRUE);
    CSize sizeShadow = GetShadowSize();
    // The depth is twice the larger component, so a thickness of (8, 6) gives 16.
    int nDepth = 2 * std::max(sizeShadow.cx, sizeShadow.cy);
    renderer.CreateShadow(nDepth, color, minTransparency, maxTransparency, FALSE, firstFactor, secondFactor);
    for (CUIXShadowSideWnd* pSide : sides) {
        if (pSide == NULL || pSide->GetSafeHwnd() == NULL)
            continue;
        // The strip's size has not changed, so the new bitmap must be presented by force. A hidden
        // strip presents it when it is next shown.
        pSide->UpdateBitmap();
        if (pSide->IsWindowVisible())
            pSide->UpdateTransparency(TRUE);
    }
}

void CUIXShadowManager::Reposition()
{
    if (owner->GetSafeHwnd() == NULL || !active)
        return;
    if (owner->IsZoomed() || owner->IsIconic() || !owner->IsWindowVisible()) {
        Show(FALSE);
        return;
    }
    HDWP hdwp = ::BeginDeferWindowPos(sideCount);
    // Each strip returns the handle for the next one. Once it is NULL, the remaining strips place
    // themselves directly and there is no batch to end.
    for (CUIXShadowSideWnd* pSide : sides)
        if (pSide != NULL && pSide->GetSafeHwnd() != NULL)
            hdwp = pSide->Reposition(hdwp);
    if (hdwp != NULL)
        ::EndDeferWindowPos(hdwp);
}

void CUIXShadowManager::SetActive(BOOL bActive)
{
    if (active == bActive)
        return;
    // Set before Show, because Reposition does nothing while the shadow is inactive.
    active = bActive;
    Show(active);
}

void CUIXShadowManager::Show(BOOL bShow)
{
    if (bShow) {
        Reposition();
        return;
    }
    for (CUIXShadowSideWnd* pSide : sides)
        if (pSide != NULL && pSide->GetSafeHwnd() != NULL && pSide->IsWindowVisible())
            pSide->ShowWindow(SW_HIDE);
}
