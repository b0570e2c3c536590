/*
 * Paints the group box through the visual manager or leaves it to the system, depending on two
 * flags that registered messages set. Painting and printing both go through OnDraw, which adds a
 * buffer and the parent's background on glass only, and then DrawContent. A changed text or
 * enabled state redraws the parent's area, because the box does not erase what lies behind it.
 */
#include "UIXGroup.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXTransparentControl.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXGroup, CButton)

BEGIN_MESSAGE_MAP(CUIXGroup, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_ENABLE()
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXGroup::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXGroup::OnSetControlAero)
    ON_MESSAGE(WM_UPDATEUISTATE, &CUIXGroup::OnUpdateUIState)
    ON_MESSAGE(WM_SETTEXT, &CUIXGroup::OnSetText)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXGroup::OnPrintClient)
    ON_MESSAGE(WM_SETFONT, &CUIXGroup::OnSetFont)
END_MESSAGE_MAP()

namespace {

const UINT kRedrawParent = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

} // namespace

CUIXGroup::CUIXGroup() : onGlass(FALSE), visualManagerMode(FALSE), font(NULL), textColor((COLORREF)-1)
{
}

CUIXGroup::~CUIXGroup()
{
}

BOOL CUIXGroup::IsOwnDrawn() const
{
    return !g_uixGlobalData.isWin9x && (visualManagerMode || onGlass);
}

void CUIXGroup::OnDraw(CDC* pDC)
{
    // Off glass nothing is painted beneath the frame, so the parent's pixels already there show
    // through.
    if (!onGlass) {
        DrawContent(pDC);
        return;
    }
    CUIXMemDC memDC(*pDC, this, 0, 1.0);
    g_uixGlobalData.PaintParentBackground(this, &memDC.GetDC());
    DrawContent(&memDC.GetDC());
}

void CUIXGroup::DrawContent(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CString strText;
    GetWindowText(strText);
    // UIXUsableFont takes the member by reference and resets it to NULL when the handle is no
    // longer a font.
    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), UIXUsableFont(font));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld =
        pDC->SetTextColor(textColor != (COLORREF)-1 ? textColor : g_uixGlobalData.colorBarText);
    CUIXVisualManager::GetInstance()->OnDrawGroup(pDC, this, rectClient, strText);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

BOOL CUIXGroup::OnEraseBkgnd(CDC* pDC)
{
    // TRUE tells the system the background is done, which keeps the parent's pixels in place.
    return g_uixGlobalData.isWin9x ? CButton::OnEraseBkgnd(pDC) : TRUE;
}

void CUIXGroup::OnPaint()
{
    if (!IsOwnDrawn()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CUIXGroup::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    if (!visualManagerMode && !onGlass)
        return Default();
    OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CUIXGroup::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    UIXRedrawParentArea(this, kRedrawParent);
}

LRESULT CUIXGroup::OnSetText(WPARAM, LPARAM)
{
    // The new text must be stored before the parent's area is redrawn, or the old caption would be
    // painted again.
    const LRESULT lResult = Default();
    UIXRedrawParentArea(this, kRedrawParent);
    return lResult;
}

LRESULT CUIXGroup::OnSetFont(WPARAM wParam, LPARAM)
{
    // The handle is only borrowed: the caller still owns the font, and nothing here deletes it.
    font = (HFONT)wParam;
    return Default();
}

LRESULT CUIXGroup::OnUpdateUIState(WPARAM, LPARAM)
{
    // The system would repaint the box in its own look when the keyboard cues change.
    return 0;
}

LRESULT CUIXGroup::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // Only the flag changes; the new look appears with the next paint.
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXGroup::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}
