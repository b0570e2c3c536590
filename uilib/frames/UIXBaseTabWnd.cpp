// The tab window root's tabs, display order and looks.
#include "UIXBaseTabWnd.h"

#include <afxcmn.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXBaseTabWnd, CUIXWnd)

CUIXBaseTabWnd::CUIXBaseTabWnd()
    : style(style3D), location(locationBottom), tabsHeight(0), tabBorderSize(2), activeTab(-1),
      tabCloseButtons(FALSE), labelsNoPrefix(FALSE), upperCaseLabels(FALSE), scaleIcons(FALSE),
      dialogColors(FALSE), keepBorder(FALSE), imageList(NULL), imageSize(0, 0)
{
}

CUIXBaseTabWnd::~CUIXBaseTabWnd() = default;

// The tab goes to the end, so indexes handed out earlier stay valid. Neither the active tab nor
// the display order changes: after the first tab the active index is still -1, and an order set by
// SetTabsOrder does not hold the new index.
int CUIXBaseTabWnd::AddTab(LPCTSTR lpszLabel, int nImage, HICON hIcon)
{
    Tab tab;
    tab.label = lpszLabel;
    tab.image = nImage;
    tab.icon = hIcon;
    tabs.push_back(tab);
    return (int)tabs.size() - 1;
}

// The bounds check behind the accessors: with three tabs, 0 to 2 are found, while -1 and 3 give
// NULL. The pointer leads into the vector, so a later AddTab may leave it dangling; use it at
// once.
const CUIXBaseTabWnd::Tab* CUIXBaseTabWnd::TabAt(int iTab) const
{
    return iTab >= 0 && iTab < (int)tabs.size() ? &tabs[iTab] : NULL;
}

CUIXBaseTabWnd::Tab* CUIXBaseTabWnd::TabAt(int iTab)
{
    return iTab >= 0 && iTab < (int)tabs.size() ? &tabs[iTab] : NULL;
}

BOOL CUIXBaseTabWnd::GetTabRect(int iTab, CRect& rect) const
{
    const Tab* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    rect = pTab->rect;
    return TRUE;
}

void CUIXBaseTabWnd::SetTabRect(int iTab, const CRect& rect)
{
    if (Tab* pTab = TabAt(iTab))
        pTab->rect = rect;
}

COLORREF CUIXBaseTabWnd::GetTabBkColor(int iTab) const
{
    const Tab* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->bkColor : (COLORREF)-1;
}

void CUIXBaseTabWnd::SetTabBkColor(int iTab, COLORREF color)
{
    if (Tab* pTab = TabAt(iTab))
        pTab->bkColor = color;
}

COLORREF CUIXBaseTabWnd::GetTabTextColor(int iTab) const
{
    const Tab* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->textColor : (COLORREF)-1;
}

void CUIXBaseTabWnd::SetTabTextColor(int iTab, COLORREF color)
{
    if (Tab* pTab = TabAt(iTab))
        pTab->textColor = color;
}

BOOL CUIXBaseTabWnd::GetTabLabel(int iTab, CString& strLabel) const
{
    const Tab* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    strLabel = pTab->label;
    return TRUE;
}

void CUIXBaseTabWnd::SetTabLabel(int iTab, LPCTSTR lpszLabel)
{
    if (Tab* pTab = TabAt(iTab))
        pTab->label = lpszLabel;
}

UINT CUIXBaseTabWnd::GetTabIcon(int iTab) const
{
    const Tab* pTab = TabAt(iTab);
    // The index is signed in the tab but unsigned here, so "no image" has to be tested as
    // (UINT)-1, not as a negative number.
    return pTab != NULL ? (UINT)pTab->image : (UINT)-1;
}

HICON CUIXBaseTabWnd::GetTabHicon(int iTab) const
{
    const Tab* pTab = TabAt(iTab);
    return pTab != NULL ? pTab->icon : NULL;
}

void CUIXBaseTabWnd::SetTabIcon(int iTab, int nImage, HICON hIcon)
{
    if (Tab* pTab = TabAt(iTab)) {
        // Both are replaced together: passing an index alone drops an icon set before, because
        // hIcon defaults to NULL.
        pTab->image = nImage;
        pTab->icon = hIcon;
    }
}

BOOL CUIXBaseTabWnd::HasImage(int iTab) const
{
    const Tab* pTab = TabAt(iTab);
    // An icon is enough by itself, but an index counts only with an image list: image 2 without a
    // list answers FALSE.
    return pTab != NULL && (pTab->icon != NULL || (pTab->image >= 0 && imageList != NULL));
}

CSize CUIXBaseTabWnd::GetImageSize() const
{
    return imageSize;
}

void CUIXBaseTabWnd::SetImageList(CImageList* pImages, CSize sizeImage)
{
    // The bare pointer is kept and the destructor deletes nothing, so the caller must keep the
    // list alive while it is set here.
    imageList = pImages;
    imageSize = sizeImage;
}

int CUIXBaseTabWnd::GetFirstTabInOrder() const
{
    if (tabs.empty())
        return -1;
    return tabOrder.empty() ? 0 : tabOrder.front();
}

int CUIXBaseTabWnd::GetPreviousTabInOrder(int iTab) const
{
    if (tabOrder.empty())
        return iTab > 0 && iTab < (int)tabs.size() ? iTab - 1 : -1;
    // With the order {2, 0, 1} the tab before 0 is 2; tab 2, shown first, and an index missing
    // from the order both give -1.
    auto it = std::find(tabOrder.begin(), tabOrder.end(), iTab);
    return it == tabOrder.end() || it == tabOrder.begin() ? -1 : *(it - 1);
}

BOOL CUIXBaseTabWnd::GetTabRectEx(int iTab, CRect& rectClose, BOOL& bHighlighted, BOOL& bPressed) const
{
    const Tab* pTab = TabAt(iTab);
    // Close buttons are switched for the whole window; with them off the three outputs stay
    // untouched, even if a rectangle was set.
    if (pTab == NULL || !tabCloseButtons)
        return FALSE;
    rectClose = pTab->rectClose;
    bHighlighted = pTab->closeHighlighted;
    bPressed = pTab->closePressed;
    return TRUE;
}

void CUIXBaseTabWnd::SetTabCloseButton(int iTab, const CRect& rectClose, BOOL bHighlighted, BOOL bPressed)
{
    if (Tab* pTab = TabAt(iTab)) {
        pTab->rectClose = rectClose;
        pTab->closeHighlighted = bHighlighted;
        pTab->closePressed = bPressed;
    }
}
