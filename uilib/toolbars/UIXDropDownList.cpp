// The drop-down list: items, opening, selection and keys.
#include "UIXDropDownList.h"

#include "UIXDialog.h"
#include "UIXDlgImpl.h"
#include "UIXPropertyPage.h"
#include "UIXToolbarMenuButton.h"

IMPLEMENT_DYNCREATE(CUIXDropDownList, CUIXPopupMenu)

BEGIN_MESSAGE_MAP(CUIXDropDownList, CUIXPopupMenu)
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Room on either side of an item's text.
const int kListItemTextMargin = 6;

} // namespace

CUIXDropDownList::CUIXDropDownList()
{
    Construct(NULL);
}

CUIXDropDownList::CUIXDropDownList(CWnd* pEditWnd)
{
    Construct(pEditWnd);
}

void CUIXDropDownList::Construct(CWnd* pEditWnd)
{
    // Made with the object, so items can be added before the list has a window.
    ItemMenu.CreatePopupMenu();
    CurSel = -1;
    EditWnd = pEditWnd;
    OwnerElement = NULL;
    MinListWidth = -1;
    ShowScrollBar = TRUE;
    MaxHeight = -1;
    DisableAnimation = TRUE;
    // The item menu belongs to the list, which destroys it itself.
    OwnsMenu = FALSE;
}

CUIXDropDownList::~CUIXDropDownList()
{
    ItemMenu.DestroyMenu();
}

void CUIXDropDownList::AddString(LPCTSTR lpszItem)
{
    // The id comes from the count before the append, so the first item gets that of index 0.
    ItemMenu.AppendMenu(MF_STRING, CommandOfIndex(GetCount()), lpszItem);
}

int CUIXDropDownList::GetCount() const
{
    return ItemMenu.GetMenuItemCount();
}

// Without a window the remembered selection is returned. An open list works it out anew from the
// highlighted button, leaving separators out of the count: with A, a separator and B, highlighting
// button 2 gives 1. No highlight gives -1.
int CUIXDropDownList::GetCurSel()
{
    if (GetSafeHwnd() == NULL)
        return CurSel;
    CUIXPopupMenuBar* pBar = GetMenuBar();
    int iHighlighted = pBar->GetHighlightedButton();
    CurSel = -1;
    int iItem = 0;
    for (int i = 0; i < pBar->GetCount(); i++) {
        CUIXToolbarButton* pButton = pBar->GetButton(i);
        if (pButton->Style & TBBS_SEPARATOR)
            continue;
        if (i == iHighlighted) {
            CurSel = iItem;
            break;
        }
        iItem++;
    }
    return CurSel;
}

// Numbers the items as GetCurSel does, without separators. An index that is not found leaves
// strText as it was.
void CUIXDropDownList::GetItemText(int iIndex, CString& strText) const
{
    int iItem = 0;
    for (int i = 0; i < (int)ItemMenu.GetMenuItemCount(); i++) {
        if (ItemMenu.GetMenuState(i, MF_BYPOSITION) & MF_SEPARATOR)
            continue;
        if (iItem++ == iIndex) {
            ItemMenu.GetMenuString(i, strText, MF_BYPOSITION);
            return;
        }
    }
}

BOOL CUIXDropDownList::Track(int x, int y, CWnd* pWndOwner)
{
    // On failure nothing else has been set up, and the host is not told of a list.
    if (!Create(pWndOwner, x, y, ItemMenu.GetSafeHmenu(), FALSE, TRUE))
        return FALSE;
    CUIXPopupMenuBar* pBar = GetMenuBar();
    // Width and gutter must be set before RecalcLayout for the layout to use them; the selection
    // follows once the items have their places.
    pBar->MinWidth = MinListWidth;
    pBar->NoImageGutter = TRUE;
    RecalcLayout(TRUE);
    SelectItem(CurSel);
    pBar->RedrawWindow();
    CRect rect;
    GetWindowRect(rect);
    RemoveShadow(rect);
    // A list in a library dialog or page is closed by its mouse hook on a click elsewhere.
    SetHostActiveMenu(this);
    return TRUE;
}

void CUIXDropDownList::SetHostActiveMenu(CUIXPopupMenu* pPopup)
{
    CWnd* pOwner = MessageWnd;
    // The host is the parent of the owner window, not the owner itself. A destroyed owner gives no
    // host, and a host that is neither a library dialog nor a library page is left alone.
    CWnd* pHost = pOwner != NULL && ::IsWindow(pOwner->GetSafeHwnd()) ? pOwner->GetParent() : NULL;
    if (CUIXDialog* pDialog = DYNAMIC_DOWNCAST(CUIXDialog, pHost))
        pDialog->SetActivePopupMenu(pPopup);
    else if (CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pHost))
        pPage->SetActiveMenu(pPopup);
}

// Only the list that is currently the active popup clears the entry, so a list closing late cannot
// remove that of a newer one.
void CUIXDropDownList::OnDestroy()
{
    // The host's mouse hook goes with the list it was set for.
    if (CUIXDlgImpl::GetActivePopupMenu() == this)
        SetHostActiveMenu(NULL);
    CUIXPopupMenu::OnDestroy();
}

void CUIXDropDownList::SelectItem(int iIndex)
{
    // A negative index means no selection and leaves the highlight as it is.
    if (iIndex < 0)
        return;
    GetMenuBar()->SetHighlightedButton(iIndex);
    ScrollToHighlighted();
}

void CUIXDropDownList::OnDrawItem(CDC* pDC, CUIXToolbarMenuButton* pItem, BOOL)
{
    // Works on a copy, so the margin does not shrink the item's own rectangle. DT_NOPREFIX shows
    // an ampersand in the text as it is.
    CRect rect = pItem->Rect;
    rect.DeflateRect(kListItemTextMargin, 0);
    pDC->DrawText(pItem->Text, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

CSize CUIXDropDownList::OnGetItemSize(CDC*, CSize sizeDefault, CUIXToolbarMenuButton*)
{
    return sizeDefault;
}

void CUIXDropDownList::OnChooseItem(UINT)
{
}

void CUIXDropDownList::OnChangeHot(int)
{
}

void CUIXDropDownList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    BOOL bListKey = nChar == VK_RETURN || nChar == VK_ESCAPE || nChar == VK_PRIOR || nChar == VK_NEXT ||
                    nChar == VK_UP || nChar == VK_DOWN;
    // With an edit attached, only Enter, Escape, Page Up, Page Down and the up and down arrows act
    // on the list. Left, Right, Home and End go to the edit like other keys. Without an edit, the
    // base class gets every key.
    if (EditWnd->GetSafeHwnd() != NULL && !bListKey) {
        // Typing goes on in the edit while the list is open.
        const MSG* pMsg = GetCurrentMessage();
        // The original lParam is taken from the current message, since the handler's parameters
        // carry it split into repeat count and flags.
        EditWnd->SendMessage(WM_KEYDOWN, nChar, pMsg->lParam);
        return;
    }
    CUIXPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
}
