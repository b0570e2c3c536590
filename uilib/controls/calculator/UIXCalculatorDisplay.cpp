// The calculator display: the number right-aligned, "M" at the top left while the memory holds a value.
#include "UIXCalculatorDisplay.h"

#include "UIXCalculator.h"
#include "UIXVisualManager.h"

IMPLEMENT_SERIAL(CCalculatorDisplay, CUIXToolbarButton, 1)

namespace {

const TCHAR kMemoryMark[] = _T("M");
const int kTextHorzInset = 4;
const int kTextVertInset = 2;

} // namespace

CCalculatorDisplay::CCalculatorDisplay(LPCTSTR lpszText) : memory(FALSE), owner(NULL)
{
    Text = lpszText;
}

// The owner follows the parent window and is NULL when that is not a calculator; OnDraw needs it
// to reach the visual manager.
void CCalculatorDisplay::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    owner = DYNAMIC_DOWNCAST(CUIXCalculator, pWndParent);
}

void CCalculatorDisplay::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages*, BOOL, BOOL, BOOL, BOOL, BOOL)
{
    if (owner == NULL || !owner->DrawDisplayField(pDC, rect, Text, memory))
        return;
    COLORREF clrText = CUIXVisualManager::GetInstance()->GetCalculatorDisplayTextColor();
    // Here -1 doubles as a flag that the device context's colour was left alone, so the end of the
    // method knows whether there is one to restore.
    COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;

    CRect rectText = rect;
    // The number gives up the mark's width on the left so that the two cannot overlap. With a mark
    // 10 pixels wide, "M" covers left + 4 to left + 14 and the number's rectangle starts at left +
    // 14.
    if (memory)
        rectText.left += pDC->GetTextExtent(kMemoryMark).cx;
    rectText.DeflateRect(kTextHorzInset, kTextVertInset);
    pDC->DrawText(Text, rectText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    if (memory) {
        CRect rectMark = rect;
        rectMark.DeflateRect(kTextHorzInset, kTextVertInset);
        pDC->DrawText(kMemoryMark, rectMark, DT_SINGLELINE);
    }
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
}
