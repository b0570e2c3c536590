/*
 * Paints a button as one image of the arrow strip that its parent sheet owns: GetImageIndex turns
 * the button's state into an index, and OnPaint draws that image over the parent's background
 * through a memory DC.
 */
#include "UIXPropSheetBtn.h"

#include "UIXMemDC.h"
#include "UIXPropertySheet.h"

IMPLEMENT_DYNAMIC(CUIXPropSheetBtn, CUIXButton)

BEGIN_MESSAGE_MAP(CUIXPropSheetBtn, CUIXButton)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

int CUIXPropSheetBtn::GetImageIndex() const
{
    if (!IsWindowEnabled())
        return 0;
    // A pushed button that is no longer hot falls through to image 2 when it has the focus, else
    // to 1.
    if (pushed && hot)
        return 3;
    return hot || GetFocus() == this ? 2 : 1;
}

void CUIXPropSheetBtn::OnPaint()
{
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this);
    CDC& dcMem = memDC.GetDC();
    CRect rectClient;
    GetClientRect(rectClient);
    FillParentBackground(&dcMem, rectClient);
    CUIXPropertySheet* pSheet = DYNAMIC_DOWNCAST(CUIXPropertySheet, GetParent());
    if (pSheet == NULL)
        return;
    CUIXToolBarImages* pImages = pSheet->GetBackArrowStrip();
    if (pImages->GetCount() > 0)
        pImages->DrawInRect(&dcMem, rectClient, GetImageIndex(), 1, 1, CRect(0, 0, 0, 0), 255);
}

void CUIXPropSheetBtn::OnSetFocus(CWnd* pOldWnd)
{
    CUIXButton::OnSetFocus(pOldWnd);
    // The focus decides between images 1 and 2, so gaining it repaints at once.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
