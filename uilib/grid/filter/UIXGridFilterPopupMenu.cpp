// The filter popups: the hosted dialog's creation and place, and the selection kept in a column's entry.
#include "UIXGridFilterPopupMenu.h"

#include "UIXGlobalData.h"

#include <algorithm>

// Hosts the filter dialog inside a popup menu and keeps the user's choice in a column's entry.
// OnCreate builds the dialog and measures it, and RecalcLayout gives it the space the menu bar,
// border, shadow and gripper leave. LogoSize and DialogWidth carry the dialog's part of the size
// between creation, resizing and layout. The dialog calls back through the virtual selection
// methods, which the derived class directs to its entry.
IMPLEMENT_DYNAMIC(CUIXBaseFilterPopupMenu, CUIXPopupMenu)
IMPLEMENT_DYNAMIC(CUIXGridFilterPopupMenu, CUIXBaseFilterPopupMenu)

BEGIN_MESSAGE_MAP(CUIXBaseFilterPopupMenu, CUIXPopupMenu)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// The dialog's height is kept as the size of a bottom logo strip, so the popup reserves exactly that.
const int kLogoBottom = 3;
// The resize gripper's height, which the dialog's part of the popup does not count.
const int kGripperHeight = 9;
// The apply command the grid answers with a new layout.
const UINT kApplyFilterCommand = 102;

} // namespace

CUIXBaseFilterPopupMenu::CUIXBaseFilterPopupMenu(UINT nCommandId, const CStringList& values)
    : DialogWidth(0), Dialog(nCommandId, values)
{
    // Zero until OnCreate has measured the dialog.
    LogoSize = 0;
    LogoLocation = kLogoBottom;
}

int CUIXBaseFilterPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXPopupMenu::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The dialog is a child window, so the base must have created the popup first. Returning -1
    // makes the popup's creation fail as well.
    if (!Dialog.CreateInPopup(this))
        return -1;
    Dialog.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Dialog.SendMessage(WM_SETFONT, (WPARAM)(HFONT)g_uixGlobalData.fontRegular.GetSafeHandle(), TRUE);
    // This owner is the dialog's fallback target for its command when the popup has no message
    // window.
    Dialog.SetOwner(GetTopLevelFrame());
    CRect rectDialog;
    Dialog.GetWindowRect(rectDialog);
    // RecalcLayout moves the dialog right by the gutter, so the width must include it.
    DialogWidth = rectDialog.Width() + FilterBar.GetGutterWidth();
    LogoSize = rectDialog.Height();
    const CSize sizePopup = FilterBar.CalcSize(TRUE);
    // With a bar of 180 by 100, a gutter of 24 and a dialog of 200 by 250, DialogWidth is 224 and
    // the size passed is 224 by 100 - 9 + 250 = 341.
    EnableResize(CSize(std::max(DialogWidth, (int)sizePopup.cx), sizePopup.cy - kGripperHeight + LogoSize));
    RecalcLayout(TRUE);
    return 0;
}

void CUIXBaseFilterPopupMenu::RecalcLayout(BOOL bNotify)
{
    // The base layout places the menu items; the dialog takes the rest of the popup.
    CUIXPopupMenu::RecalcLayout(bNotify);
    // A layout can run before the dialog has a window; then only the menu is placed.
    if (Dialog.GetSafeHwnd() == NULL)
        return;
    CRect rect;
    GetClientRect(rect);
    rect.DeflateRect(GetBorderSize(), GetBorderSize());
    // The shadow lies within the client area along the bottom and the right side, or the left side
    // in a right-to-left window, and the dialog must not cover it.
    const int nShadow = CUIXToolBar::IsCustomizeMode() ? 0 : ShadowDepth;
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        rect.left += nShadow;
    else
        rect.right -= nShadow;
    rect.bottom -= nShadow;
    CRect rectBar(0, 0, 0, 0);
    // A missing or hidden bar leaves the rectangle empty, so the dialog starts at the top.
    if (FilterBar.GetSafeHwnd() != NULL && FilterBar.IsWindowVisible())
        FilterBar.GetWindowRect(rectBar);
    rect.top += rectBar.Height();
    rect.left += FilterBar.GetGutterWidth();
    if (!GripperRect.IsRectEmpty()) {
        // The gripper sits at either the top or the bottom edge; its height comes off that side.
        if (GripperRect.top <= GetBorderSize())
            rect.top += GripperRect.Height();
        else
            rect.bottom -= GripperRect.Height();
    }
    Dialog.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // Tells the dialog whether arrow and Tab keys may leave it for the menu.
    Dialog.NoMenuItems = FilterBar.GetCount() == 0;
}

void CUIXBaseFilterPopupMenu::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // With SWP_NOSIZE the cx and cy fields carry no size, so a plain move must not be counted.
    if (Resizing && !(lpwndpos->flags & SWP_NOSIZE)) {
        // The user's resizing goes to the dialog's part, so that later layouts keep it.
        CRect rect;
        GetWindowRect(rect);
        // The window still has its old size here. Growing from 340 to 360 adds 20, so a LogoSize
        // of 250 becomes 270.
        LogoSize += lpwndpos->cy - rect.Height();
        DialogWidth += lpwndpos->cx - rect.Width();
    }
    CUIXPopupMenu::OnWindowPosChanging(lpwndpos);
}

void CUIXBaseFilterPopupMenu::OnDestroy()
{
    if (Dialog.GetSafeHwnd() != NULL)
        Dialog.DestroyWindow();
    CUIXPopupMenu::OnDestroy();
}

void CUIXBaseFilterPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB && (::GetKeyState(VK_SHIFT) & 0x8000) == 0 && Dialog.GetSafeHwnd() != NULL) {
        Dialog.SetFocus();
        // Clears the bar's current item, so no menu entry looks active while the dialog has the
        // focus.
        FilterBar.HighlightedIndex = -1;
        FilterBar.SelectedIndex = -1;
        FilterBar.RedrawWindow();
        return;
    }
    CUIXPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CUIXBaseFilterPopupMenu::PostCommand(CWnd* pTarget, UINT nCommandId)
{
    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
        pTarget->PostMessage(WM_COMMAND, nCommandId, 0);
}

// The entry is kept as a bare pointer and used unchecked: it must not be NULL and must outlive the
// popup. Removing or replacing the column's entry in the grid's filter deletes it.
CUIXGridFilterPopupMenu::CUIXGridFilterPopupMenu(UINT nCommandId, const CStringList& values,
                                                 UIX_FILTER_COLUMN_INFO* pColumnInfo, CWnd* pOwnerGrid)
    : CUIXBaseFilterPopupMenu(nCommandId, values), ColumnInfo(pColumnInfo), OwnerGrid(pOwnerGrid)
{
}

void CUIXGridFilterPopupMenu::ResetFilter(BOOL bAllSelected)
{
    ColumnInfo->AllSelected = bAllSelected;
    // Cleared in both cases, so values from an earlier choice never mix with the ones added next.
    ColumnInfo->SelectedValues.RemoveAll();
}

BOOL CUIXGridFilterPopupMenu::IsValueSelected(LPCTSTR lpszValue) const
{
    return ColumnInfo->SelectedValues.Contains(lpszValue);
}

void CUIXGridFilterPopupMenu::AddSelectedValue(LPCTSTR lpszValue)
{
    ColumnInfo->SelectedValues.AddTail(lpszValue);
}

void CUIXGridFilterPopupMenu::PostCommand(CWnd* pTarget, UINT nCommandId)
{
    // The apply command ignores pTarget and goes to the grid while that has a window. Other ids,
    // or a grid without one, take the base's route to pTarget.
    if (nCommandId == kApplyFilterCommand && OwnerGrid->GetSafeHwnd() != NULL)
        OwnerGrid->PostMessage(WM_COMMAND, kApplyFilterCommand, 0);
    else
        CUIXBaseFilterPopupMenu::PostCommand(pTarget, nCommandId);
}
