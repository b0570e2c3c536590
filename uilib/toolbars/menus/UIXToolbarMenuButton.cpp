// The menu button: its sub-buttons, archive, menu handles, clicks and opening its popup.
#include "UIXToolbarMenuButton.h"

#include "UIXButtonArchiveScope.h"
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXTearOffIdManager.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"

// The macro also supplies the CreateObject that CreateFromMenu and CopyFrom use to build
// sub-buttons. A derived class without its own macro reports this class at run time, so its
// children are plain menu buttons.
IMPLEMENT_SERIAL(CUIXToolbarMenuButton, CUIXToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {

// The first data version whose menu-button archive carries the palette fields.
const int kPaletteFieldsVersion = 0x60520;
// The style bit of an item that starts a new menu column.
const UINT kItemColumnBreak = 0x20000000;
// CommandId tells three kinds of item apart: 0 is a separator, this value is a submenu, and
// anything else is a command.
const UINT kItemSubMenu = (UINT)-1;
const int kItemTextMax = 1024;
// Accessibility role and states of a menu item.
const int kRoleMenuItem = 12;
const int kItemStateUnavailable = 0x1;
const int kItemStateChecked = 0x10;
const int kStateFocusableFocused = 0x100004;

// Both sides of the archive ask the same question.
BOOL ArePaletteFieldsArchived()
{
    // While the menu hash is in progress the palette fields are included whatever the workspace
    // version, even with no workspace at all.
    if (CUIXMenuHash::GetInstance()->InProgress)
        return TRUE;
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    return pWorkspace != NULL && pWorkspace->GetDataVersion() >= kPaletteFieldsVersion;
}

} // namespace

CUIXToolbarMenuButton::CUIXToolbarMenuButton()
{
    SetMenuDefaults();
}

CUIXToolbarMenuButton::CUIXToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText, BOOL bUserImage)
{
    SetMenuDefaults();
    CommandId = uiID;
    IsUserImage = bUserImage;
    SetImage(iImage);
    Text = lpszText != NULL ? lpszText : _T("");
    // Virtual calls made during construction stop at this class, so the sub-buttons built here are
    // CUIXToolbarMenuButton objects even when a derived object is being constructed.
    CreateFromMenu(hMenu);
}

// An open popup is not destroyed with its button. Its back pointer is cleared so that it does not
// keep the address of a deleted object; the sub-buttons are owned and go with the button.
CUIXToolbarMenuButton::~CUIXToolbarMenuButton()
{
    if (PopupMenu != NULL)
        PopupMenu->ParentButton = NULL;
    DeleteSubButtons();
    if (TearOffId != 0 && g_pTearOffIdManager != NULL)
        g_pTearOffIdManager->SetInUse(TearOffId, FALSE);
}

// Overwrites PopupMenu and TearOffId without releasing them, so it suits only an object under
// construction. On a live button it would lose the popup link and leave the tear-off ID marked as
// in use.
void CUIXToolbarMenuButton::SetMenuDefaults()
{
    ShowArrow = FALSE;
    MenuMode = FALSE;
    PopupMenu = NULL;
    IsDefault = FALSE;
    ClickedOnArrow = FALSE;
    PendingClose = FALSE;
    MenuOnly = FALSE;
    TearOffId = 0;
    IsRadio = FALSE;
    ItemData = 0;
    MessageWnd = NULL;
    PaletteMode = FALSE;
    PaletteRows = 1;
    ArrowDown = FALSE;
    OpenRight = FALSE;
    ::SetRectEmpty(&ArrowRect);
    ::SetRectEmpty(&SplitArrowRect);
}

void CUIXToolbarMenuButton::DeleteSubButtons()
{
    while (!SubButtons.IsEmpty())
        delete SubButtons.RemoveHead();
}

// Returns NULL for a negative index and for one past the end: with three sub-buttons, 0 to 2 are
// valid and 3 gives NULL. The list is walked from its head, so a loop over indexes costs more than
// a loop over positions.
CUIXToolbarMenuButton* CUIXToolbarMenuButton::GetSubButton(int iIndex) const
{
    POSITION pos = iIndex >= 0 ? SubButtons.FindIndex(iIndex) : NULL;
    return pos != NULL ? (CUIXToolbarMenuButton*)SubButtons.GetAt(pos) : NULL;
}

// Keeps the manager's in-use marks in step with the field: the old ID is released before the new
// one is claimed. An ID of 0 means none and is never reported. Assigning TearOffId directly would
// skip this.
void CUIXToolbarMenuButton::SetTearOffId(UINT uiId)
{
    if (TearOffId == uiId)
        return;
    if (g_pTearOffIdManager != NULL) {
        if (TearOffId != 0)
            g_pTearOffIdManager->SetInUse(TearOffId, FALSE);
        if (uiId != 0)
            g_pTearOffIdManager->SetInUse(uiId, TRUE);
    }
    TearOffId = uiId;
}

//////////////////////////////////////////////////////////////////////////////
// Archive and copies

void CUIXToolbarMenuButton::Serialize(CArchive& ar)
{
    CUIXToolbarButton::Serialize(ar);
    // Storing and loading must agree on this answer, since the two palette fields sit between the
    // tear-off ID and the sub-button list; a mismatch would shift everything read after them.
    BOOL bPaletteFields = ArePaletteFieldsArchived();
    if (ar.IsStoring()) {
        ar << (int)TearOffId;
        if (bPaletteFields)
            ar << PaletteMode << PaletteRows;
        SubButtons.Serialize(ar);
        return;
    }
    // Loading replaces the present items, so a button that already has sub-buttons does not end up
    // with both sets.
    DeleteSubButtons();
    int nTearOffId = 0;
    ar >> nTearOffId;
    // Read into a local and passed through the setter, so that the manager releases the previous
    // ID and marks the loaded one.
    SetTearOffId((UINT)nTearOffId);
    if (bPaletteFields)
        ar >> PaletteMode >> PaletteRows;
    SerializeSubButtons(ar);
}

void CUIXToolbarMenuButton::SerializeSubButtons(CArchive& ar)
{
    // The object-list form, read item by item so that only menu buttons are built from it: a class of any
    // other kind fails the archive before an object of it exists. Each item is a button of its own.
    CUIXButtonArchiveScope scope(this);
    // Matches the count that the list's own Serialize writes ahead of its objects when storing.
    DWORD_PTR nCount = ar.ReadCount();
    for (DWORD_PTR i = 0; i < nCount; i++) {
        CObject* pObject = CUIXButtonArchiveScope::ReadOwnedObject(ar, RUNTIME_CLASS(CUIXToolbarMenuButton));
        if (pObject == NULL)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        // Each item joins the list as soon as it is read, so if a later one throws, the earlier
        // ones already have an owner that deletes them.
        SubButtons.AddTail(pObject);
    }
}

// Makes a deep copy: every sub-button is recreated with its own runtime class and copied
// recursively. A source that is not a menu button contributes only the base part. The open popup
// is not taken over here, so two buttons never share one through this method.
void CUIXToolbarMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarButton::CopyFrom(src);
    const CUIXToolbarMenuButton* pSrc = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, const_cast<CUIXToolbarButton*>(&src));
    // Copying a button onto itself must stop here, because DeleteSubButtons below would destroy
    // the very items about to be copied.
    if (pSrc == NULL || pSrc == this)
        return;
    IsDefault = pSrc->IsDefault;
    MenuOnly = pSrc->MenuOnly;
    IsRadio = pSrc->IsRadio;
    ItemData = pSrc->ItemData;
    MessageWnd = pSrc->MessageWnd;
    PaletteMode = pSrc->PaletteMode;
    PaletteRows = pSrc->PaletteRows;
    ArrowDown = pSrc->ArrowDown;
    OpenRight = pSrc->OpenRight;
    SetTearOffId(pSrc->TearOffId);
    DeleteSubButtons();
    for (POSITION pos = pSrc->SubButtons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarMenuButton* pItem = (CUIXToolbarMenuButton*)pSrc->SubButtons.GetNext(pos);
        CUIXToolbarMenuButton* pCopy = (CUIXToolbarMenuButton*)pItem->GetRuntimeClass()->CreateObject();
        if (pCopy == NULL)
            continue;
        pCopy->CopyFrom(*pItem);
        SubButtons.AddTail(pCopy);
    }
}

// Two buttons match when their command IDs, item counts and sub-buttons, taken pairwise in order,
// match. Text, style and image are not looked at here.
BOOL CUIXToolbarMenuButton::CompareWith(const CUIXToolbarButton& other) const
{
    const CUIXToolbarMenuButton* pOther =
        DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, const_cast<CUIXToolbarButton*>(&other));
    if (pOther == NULL || CommandId != other.CommandId || SubButtons.GetCount() != pOther->SubButtons.GetCount())
        return FALSE;
    // The counts are known to be equal, so posOther cannot run out before pos does.
    POSITION posOther = pOther->SubButtons.GetHeadPosition();
    for (POSITION pos = SubButtons.GetHeadPosition(); pos != NULL;) {
        const CUIXToolbarButton* pItem = (const CUIXToolbarButton*)SubButtons.GetNext(pos);
        const CUIXToolbarButton* pOtherItem = (const CUIXToolbarButton*)pOther->SubButtons.GetNext(posOther);
        if (!pItem->CompareWith(*pOtherItem))
            return FALSE;
    }
    return TRUE;
}

void CUIXToolbarMenuButton::ResetImageToDefault()
{
    CUIXToolbarButton::ResetImageToDefault();
    for (POSITION pos = SubButtons.GetHeadPosition(); pos != NULL;)
        ((CUIXToolbarButton*)SubButtons.GetNext(pos))->ResetImageToDefault();
}

//////////////////////////////////////////////////////////////////////////////
// Menu handles

BOOL CUIXToolbarMenuButton::CreateFromMenu(HMENU hMenu)
{
    DeleteSubButtons();
    if (hMenu == NULL || !::IsMenu(hMenu))
        return FALSE;
    UINT uiDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; i++) {
        // Using the runtime class lets a derived button fill its menu with items of its own kind.
        CUIXToolbarMenuButton* pItem = (CUIXToolbarMenuButton*)GetRuntimeClass()->CreateObject();
        if (pItem == NULL)
            continue;
        MENUITEMINFO info = {sizeof(MENUITEMINFO)};
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STATE | MIIM_DATA;
        ::GetMenuItemInfo(hMenu, i, TRUE, &info);
        pItem->ItemData = info.dwItemData;
        // The extra element leaves room for the terminator, and longer item text is cut.
        TCHAR szText[kItemTextMax + 1] = {};
        ::GetMenuString(hMenu, i, szText, kItemTextMax, MF_BYPOSITION);
        pItem->Text = szText;
        if (info.hSubMenu != NULL) {
            // A submenu's own identifier is not kept. The marker replaces it, and CreateMenuHandle
            // later relies on it to recurse.
            pItem->CommandId = kItemSubMenu;
            // The tear-off ID travels inside the item's text; BuildItemText puts it there when
            // CreateMenuHandle goes the other way.
            if (g_pTearOffIdManager != NULL)
                pItem->SetTearOffId(CUIXTearOffIdManager::ParseItemText(pItem->Text));
            pItem->CreateFromMenu(info.hSubMenu);
        } else {
            pItem->CommandId = (info.fType & MFT_SEPARATOR) ? 0 : info.wID;
            if (pItem->CommandId != 0 && pItem->CommandId == uiDefault)
                pItem->IsDefault = TRUE;
        }
        if (info.fType & MFT_MENUBREAK)
            pItem->Style |= kItemColumnBreak;
        if (info.fState & MFS_DISABLED)
            pItem->Style |= TBBS_DISABLED;
        if (info.fState & MFS_CHECKED) {
            pItem->Style |= TBBS_CHECKED;
            // The radio mark is taken only from a checked item; an unchecked one keeps IsRadio
            // FALSE.
            pItem->IsRadio = (info.fType & MFT_RADIOCHECK) != 0;
        }
        SubButtons.AddTail(pItem);
    }
    return nCount;
}

// The reverse of CreateFromMenu: builds a new native popup menu that the caller must destroy or
// hand on. It is all or nothing, so one item that cannot be appended makes the whole result NULL.
HMENU CUIXToolbarMenuButton::CreateMenuHandle()
{
    // A plain command without items has no menu. A submenu marker, an ID of 0 or MenuOnly still
    // yields a menu, possibly an empty one.
    if (SubButtons.IsEmpty() && CommandId != 0 && CommandId != kItemSubMenu && !MenuOnly)
        return NULL;
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL)
        return NULL;
    UINT uiDefault = 0;
    for (POSITION pos = SubButtons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarMenuButton* pItem = (CUIXToolbarMenuButton*)SubButtons.GetNext(pos);
        UINT uiFlags = 0;
        if (pItem->Style & kItemColumnBreak)
            uiFlags |= MF_MENUBREAK;
        if (pItem->Style & TBBS_DISABLED)
            uiFlags |= MF_GRAYED;
        if (pItem->Style & TBBS_CHECKED)
            uiFlags |= MF_CHECKED;
        if (pItem->IsRadio)
            uiFlags |= MFT_RADIOCHECK;
        if (pItem->IsTearOffMenu())
            uiFlags |= MF_MENUBARBREAK;
        BOOL bAppended = FALSE;
        if (pItem->CommandId == 0) {
            bAppended = ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
        } else if (pItem->CommandId == kItemSubMenu) {
            HMENU hSubMenu = pItem->CreateMenuHandle();
            // Works on a copy, so the encoded tear-off ID does not end up in the button's own
            // text.
            CString strText = pItem->Text;
            if (pItem->TearOffId != 0 && g_pTearOffIdManager != NULL)
                CUIXTearOffIdManager::BuildItemText(pItem->TearOffId, strText);
            bAppended = hSubMenu != NULL && ::AppendMenu(hMenu, uiFlags | MF_POPUP, (UINT_PTR)hSubMenu, strText);
            // A submenu belongs to hMenu only once it has been appended. Until then, destroying
            // hMenu would not free it, so it is destroyed separately.
            if (!bAppended && hSubMenu != NULL)
                ::DestroyMenu(hSubMenu);
        } else {
            bAppended = ::AppendMenu(hMenu, uiFlags | MF_STRING, pItem->CommandId, pItem->Text);
            if (pItem->IsDefault)
                uiDefault = pItem->CommandId;
        }
        if (!bAppended) {
            ::DestroyMenu(hMenu);
            return NULL;
        }
    }
    // Set after the loop, when the item exists in the menu; FALSE means the value is an
    // identifier, not a position. If several items are marked as default, the last one wins.
    if (uiDefault != 0)
        ::SetMenuDefaultItem(hMenu, uiDefault, FALSE);
    return hMenu;
}

//////////////////////////////////////////////////////////////////////////////
// Parent, clicks and the popup

void CUIXToolbarMenuButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    if (pWndParent == NULL)
        return;
    BOOL bItems = !SubButtons.IsEmpty();
    if (CUIXMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXMenuBar, pWndParent)) {
        // On a menu bar, a command with items shows an arrow, while a pure submenu shows one only
        // if the bar asks for drop-down arrows.
        ShowArrow = (CommandId != 0 && bItems) || pMenuBar->DropDownArrows;
        ShowText = TRUE;
        ShowImage = FALSE;
    } else {
        ShowArrow = CommandId == 0 || bItems;
    }
    MenuMode = pWndParent->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar));
    // Runs last so that, inside a popup menu, its values replace those chosen above.
    if (MenuMode) {
        ShowText = TRUE;
        ShowImage = FALSE;
        ShowArrow = CommandId == 0 || bItems || HasSeparateMenuArrow();
    }
}

// Repaints the button together with the margin its shadow may cover. With a depth of 4, a button
// spanning 10 to 60 horizontally is redrawn from 6 to 64.
void CUIXToolbarMenuButton::RedrawWithShadow(UINT nFlags)
{
    if (ParentWnd->GetSafeHwnd() == NULL)
        return;
    CRect rect = Rect;
    int nDepth = CUIXVisualManager::GetInstance()->menuShadowDepth;
    rect.InflateRect(nDepth, nDepth);
    ParentWnd->RedrawWindow(rect, NULL, nFlags);
}

// Returns FALSE when the click is not for the menu, and TRUE when a popup was opened, closed or
// scheduled. A direct click passes bDelay FALSE; a delayed call inside a popup menu only schedules
// the opening.
BOOL CUIXToolbarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    ClickedOnArrow = FALSE;
    BOOL bCommand = CommandId != 0 && CommandId != kItemSubMenu && !MenuOnly;
    // In a menu the arrow merely marks a submenu, so this test is for bars. There a command button
    // opens its popup only from the arrow rectangle, and a click elsewhere on it returns FALSE; a
    // button without a command opens from anywhere.
    if (ShowArrow && !bDelay && !MenuMode) {
        if (!bCommand) {
            ClickedOnArrow = TRUE;
        } else {
            CPoint ptCursor;
            ::GetCursorPos(&ptCursor);
            pWnd->ScreenToClient(&ptCursor);
            if (!CRect(ArrowRect).PtInRect(ptCursor))
                return FALSE;
            ClickedOnArrow = TRUE;
        }
    }
    if (HasSeparateMenuArrow() && !bDelay) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        pWnd->ScreenToClient(&ptCursor);
        if (CRect(SplitArrowRect).PtInRect(ptCursor))
            return FALSE;
    }
    if (bCommand && !ClickedOnArrow && !ShowArrow)
        return FALSE;

    CUIXMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXMenuBar, ParentWnd);
    // An already open popup turns the call into a close, whatever bDelay says.
    if (PopupMenu != NULL) {
        CUIXPopupMenu* pPopup = PopupMenu;
        pPopup->ClosesParent = FALSE;
        pPopup->DestroyWindow();
        PopupMenu = NULL;
        if (pMenuBar != NULL)
            pMenuBar->HighlightMenuButton(NULL);
    } else {
        CUIXPopupMenuBar* pParentBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentWnd);
        // In customize mode the submenu opens at once instead of waiting for the delay.
        if (bDelay && pParentBar != NULL && !CUIXToolBar::CustomizeMode) {
            pParentBar->StartDelayedSubMenu(this, 1);
        } else {
            if (pMenuBar != NULL) {
                CUIXToolbarMenuButton* pDropped = pMenuBar->GetDroppedDownMenu();
                // The menu that is currently dropped down is cancelled before this one opens, so
                // the bar does not show two at a time.
                if (pDropped != NULL && pDropped != this)
                    pDropped->OnCancelMode();
            }
            if (!OpenPopupMenu(pWnd))
                return FALSE;
            if (pMenuBar != NULL)
                pMenuBar->HighlightMenuButton(this);
        }
    }
    RedrawWithShadow(RDW_FRAME | RDW_INVALIDATE);
    return TRUE;
}

CUIXPopupMenu* CUIXToolbarMenuButton::CreatePopupMenu()
{
    return new CUIXPopupMenu;
}

// Turns the sub-buttons into a native menu, creates the popup, works out its screen position and
// shows it. It returns FALSE if a popup is already open; closing it is OnClick's part.
BOOL CUIXToolbarMenuButton::OpenPopupMenu(CWnd* pWnd)
{
    if (PopupMenu != NULL)
        return FALSE;
    if (pWnd == NULL)
        pWnd = ParentWnd;
    if (pWnd == NULL)
        return FALSE;
    HMENU hMenu = CreateMenuHandle();
    if (hMenu == NULL && !OpensWithoutItems())
        return FALSE;
    CUIXPopupMenu* pPopup = CreatePopupMenu();
    if (pPopup == NULL) {
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    // A popup that arrives with its own buttons does not need the native menu, so the handle is
    // freed here and NULL goes to Create.
    if (pPopup->GetMenuBar()->GetCount() > 0 && hMenu != NULL) {
        ::DestroyMenu(hMenu);
        hMenu = NULL;
    }

    CRect rectScreen = Rect;
    pWnd->ClientToScreen(rectScreen);
    CPoint pt;
    int nDirection = 1;
    CUIXPopupMenuBar* pParentBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, pWnd);
    CUIXMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXMenuBar, pWnd);
    if (pParentBar != NULL) {
        CRect rectBar;
        pParentBar->GetWindowRect(rectBar);
        int nOffset = CUIXVisualManager::GetInstance()->GetSubMenuHorzOffset();
        // A submenu opens beside the whole parent bar, not beside the item, and two pixels above
        // the item's top: an item at y 50 gives 48. In a right-to-left layout it goes to the left
        // side.
        pt.y = rectScreen.top - 2;
        if (pParentBar->GetExStyle() & WS_EX_LAYOUTRTL) {
            pt.x = rectBar.left - nOffset;
            nDirection = 4;
        } else {
            pt.x = rectBar.right + nOffset;
            nDirection = 3;
        }
    } else if (pMenuBar == NULL || pMenuBar->IsHorizontal()) {
        if (OpenRight)
            pt = CPoint(rectScreen.right - 1, rectScreen.top);
        else if (pPopup->RightAlign)
            pt = CPoint(rectScreen.right - 1, rectScreen.bottom - 1);
        else
            pt = CPoint(rectScreen.left, rectScreen.bottom - 1);
    } else {
        pt = CPoint(rectScreen.right, rectScreen.top);
        nDirection = 3;
    }

    // Both links are made before Create, because a popup that fails during creation reports back
    // through ParentButton.
    PopupMenu = pPopup;
    pPopup->ParentButton = this;
    pPopup->DropDirection = nDirection;
    if (!pPopup->Create(pWnd, pt.x, pt.y, hMenu, FALSE, FALSE)) {
        // A popup that failed in WM_CREATE has deleted itself and told its button.
        PopupMenu = NULL;
        return FALSE;
    }
    OnAfterCreatePopupMenu();
    // The button's own message window comes first. Otherwise a nested popup takes over that of the
    // popup it was opened from, so the setting passes down through the levels.
    if (MessageWnd != NULL) {
        pPopup->MessageWnd = MessageWnd;
    } else if (CUIXPopupMenu* pOuter = DYNAMIC_DOWNCAST(CUIXPopupMenu, pWnd->GetParent())) {
        if (pOuter->MessageWnd != NULL)
            pPopup->MessageWnd = pOuter->MessageWnd;
    }
    return TRUE;
}

// Closes the popup from the inside out: its buttons cancel their own submenus first, then
// customization is committed and the window closed. While the popup is carrying out a command,
// nothing is touched.
void CUIXToolbarMenuButton::OnCancelMode()
{
    if (PopupMenu != NULL && PopupMenu->GetSafeHwnd() != NULL) {
        if (PopupMenu->InCommand())
            return;
        CUIXPopupMenuBar* pBar = PopupMenu->GetMenuBar();
        for (int i = 0; i < pBar->GetCount(); i++)
            pBar->GetButton(i)->OnCancelMode();
        PopupMenu->CommitCustomization();
        // Cleared so that closing this popup does not take its parent along; OnClick does the same
        // before destroying it.
        PopupMenu->ClosesParent = FALSE;
        PopupMenu->CloseMenu(FALSE);
    }
    // Only a button whose look changes is painted again: a menu cancels every item when it closes.
    BOOL bChanged = PopupMenu != NULL || PendingClose;
    PopupMenu = NULL;
    if (bChanged)
        RedrawWithShadow(RDW_INVALIDATE | RDW_UPDATENOW);
    // Reset after the immediate repaint, so PendingClose still has its old value while the button
    // is drawn, whereas PopupMenu is already NULL.
    PendingClose = FALSE;
}

// Cancels the popup's buttons and then sends WM_CLOSE, which is handled before the call returns.
// The drag is allowed in every case.
BOOL CUIXToolbarMenuButton::OnBeforeDrag() const
{
    if (PopupMenu != NULL && PopupMenu->GetSafeHwnd() != NULL) {
        PopupMenu->CancelButtons();
        PopupMenu->SendMessage(WM_CLOSE);
    }
    return TRUE;
}

void CUIXToolbarMenuButton::OnMoveByAltDrag(int /*iOffset*/)
{
    CUIXPopupMenu* pOutermost = NULL;
    // The walk goes on to the end of the parent chain, so the last popup found is the outermost
    // one, and the commit is made there.
    for (CWnd* pWnd = ParentWnd; pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, pWnd))
            pOutermost = pPopup;
    }
    if (pOutermost != NULL)
        pOutermost->CommitCustomization();
}

// The flag is kept even when the button has no window yet. With a window, only the image area is
// repainted, and at once.
void CUIXToolbarMenuButton::SetRadio()
{
    IsRadio = TRUE;
    if (ParentWnd->GetSafeHwnd() == NULL)
        return;
    CRect rect;
    GetImageRect(rect);
    ParentWnd->InvalidateRect(rect);
    ParentWnd->UpdateWindow();
}

// Lets the base class fill the data, then replaces role, state, help and default action. An item
// both checked and disabled gets the state 0x100004 | 0x10 | 0x1 = 0x100015.
BOOL CUIXToolbarMenuButton::FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data)
{
    CUIXToolbarButton::FillAccessibilityData(pParent, data);
    data.role = kRoleMenuItem;
    data.state = kStateFocusableFocused;
    if (Style & TBBS_CHECKED)
        data.state |= kItemStateChecked;
    if (Style & TBBS_DISABLED)
        data.state |= kItemStateUnavailable;
    data.help = _T("UIXToolbarMenuButton");
    data.defaultAction = MenuMode ? _T("Execute") : _T("Open");
    return TRUE;
}
