// The menu button: drawing and measuring as a menu item.
#include "UIXToolbarMenuButton.h"

#include "UIXDropDownList.h"
#include "UIXPopupMenuBar.h"
#include "UIXVisualManager.h"

#include <algorithm>

// Lets one button class serve both as a toolbar button and as a row of a popup menu. IsMenuItem
// decides by the class of the parent window: with another parent, drawing and measuring go to the
// base class, while in a popup menu bar the text is placed after the bar's gutter. When that bar
// sits in a drop-down list, the list draws the row and has the last word on its size.
IMPLEMENT_SERIAL(CUIXToolbarMenuButton, CUIXToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {

// Room on either side of a menu item's text, and above and below it.
const int kMenuItemTextMargin = 6;
const int kItemTextVertMargin = 2;

} // namespace

CUIXToolbarMenuButton::CUIXToolbarMenuButton() : PopupMenu(NULL), SubMenu(NULL), ItemData(0) {}

CUIXToolbarMenuButton::CUIXToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText, BOOL bUserImage)
    : CUIXToolbarButton(uiID, iImage, lpszText, bUserImage), PopupMenu(NULL), SubMenu(hMenu), ItemData(0)
{
}

// The submenu handle is shared, not duplicated. PopupMenu is left alone, so a copy does not count
// as dropped down just because its source does.
void CUIXToolbarMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarButton::CopyFrom(src);
    if (const CUIXToolbarMenuButton* pSrc = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, const_cast<CUIXToolbarButton*>(&src))) {
        SubMenu = pSrc->SubMenu;
        ItemData = pSrc->ItemData;
    }
}

BOOL CUIXToolbarMenuButton::IsMenuItem() const
{
    return ParentWnd != NULL && ParentWnd->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar));
}

void CUIXToolbarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                   BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    if (!IsMenuItem()) {
        CUIXToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
        return;
    }
    Horz = bHorz;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    BOOL bDisabled = (Style & TBBS_DISABLED) != 0;
    COLORREF clrText = pManager->GetMenuItemTextColor(this, bHighlight, bDisabled);
    if (bHighlight) {
        pManager->OnHighlightMenuItem(pDC, this, rect, clrText);
        clrText = pManager->GetHighlightedMenuItemTextColor(this);
    }
    COLORREF clrOld = pDC->SetTextColor(clrText);
    CUIXDropDownList* pList = DYNAMIC_DOWNCAST(CUIXDropDownList, ParentWnd->GetParent());
    if (pList != NULL) {
        pList->OnDrawItem(pDC, this, bHighlight);
    } else {
        CRect rectText = rect;
        CUIXPopupMenuBar* pBar = (CUIXPopupMenuBar*)ParentWnd;
        rectText.left += pBar->GetGutterWidth() + kMenuItemTextMargin;
        rectText.right -= kMenuItemTextMargin;
        pDC->DrawText(Text, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    pDC->SetTextColor(clrOld);
}

CSize CUIXToolbarMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (!IsMenuItem() || (Style & TBBS_SEPARATOR))
        return CUIXToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    CUIXPopupMenuBar* pBar = (CUIXPopupMenuBar*)ParentWnd;
    CString strText = Text;
    // DrawText turns an ampersand into an underline that takes no width, so it is not measured:
    // &Open counts as Open.
    strText.Remove(_T('&'));
    // An empty caption is measured as a space, so that the row keeps the height of a text line.
    CSize sizeText = pDC->GetTextExtent(strText.IsEmpty() ? CString(_T(" ")) : strText);
    // With a gutter of 20 and text of 50 by 15, the width is 20 + 50 + 12 = 82, and a default
    // height of 16 gives way to 15 + 4 = 19.
    CSize size(pBar->GetGutterWidth() + sizeText.cx + 2 * kMenuItemTextMargin,
               std::max((int)sizeDefault.cy, (int)sizeText.cy + 2 * kItemTextVertMargin));
    if (CUIXDropDownList* pList = DYNAMIC_DOWNCAST(CUIXDropDownList, pBar->GetParent()))
        size = pList->OnGetItemSize(pDC, size, this);
    return size;
}
