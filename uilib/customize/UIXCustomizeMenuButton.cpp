// The quick-customize menus' item.
#include "UIXCustomizeMenuButton.h"

#include "UIXGlobalData.h"
#include "UIXKeyboardManager.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNCREATE(CUIXCustomizeMenuButton, CUIXToolbarMenuButton)

namespace {

// The style bits of a menu item drawn checked or disabled.
const UINT kCheckedStyle = TBBS_CHECKED;
const UINT kDisabledStyle = TBBS_DISABLED;
// The visual manager's state of a pressed button frame.
const int kPressedState = 1;

// The range is half open: 0xF1EF still counts, 0xF1F0 does not. OnCalculateSize adds no shortcut
// text to these commands.
BOOL IsSystemCommand(UINT uiCmd)
{
    return uiCmd >= 0xF000 && uiCmd < 0xF1F0;
}

} // namespace

// An index of -1 stands for no button until SetCommand gives one; enabled starts TRUE, so SetStyle
// does not grey a fresh item.
CUIXCustomizeMenuButton::CUIXCustomizeMenuButton()
    : buttonIndex(-1), checked(FALSE), separator(FALSE), exists(FALSE), addSeparator(FALSE), enabled(TRUE),
      IsSiblingRowToggle(FALSE)
{
}

CUIXCustomizeMenuButton::CUIXCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                                 BOOL bUserImage)
    : CUIXToolbarMenuButton(uiID, hMenu, iImage, lpszText, bUserImage), buttonIndex(-1), checked(FALSE),
      separator(FALSE), exists(FALSE), addSeparator(FALSE), enabled(TRUE), IsSiblingRowToggle(FALSE)
{
}

CUIXCustomizeMenuButton::~CUIXCustomizeMenuButton()
{
}

// Carries the item's own state over to a copy. A field added to the class has to be added here
// too, or a copied item keeps whatever value it had before.
void CUIXCustomizeMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    const CUIXCustomizeMenuButton* pSrc =
        DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, const_cast<CUIXToolbarButton*>(&src));
    if (pSrc == NULL)
        return;
    buttonIndex = pSrc->buttonIndex;
    checked = pSrc->checked;
    separator = pSrc->separator;
    exists = pSrc->exists;
    addSeparator = pSrc->addSeparator;
    enabled = pSrc->enabled;
    IsSiblingRowToggle = pSrc->IsSiblingRowToggle;
}

// The disabled bit is taken from the enabled flag, whatever the caller passes: with enabled TRUE,
// checked plus disabled comes out as checked alone; with enabled FALSE, 0 comes out as disabled.
void CUIXCustomizeMenuButton::SetStyle(UINT nStyle)
{
    CUIXToolbarMenuButton::SetStyle(enabled ? (nStyle & ~kDisabledStyle) : (nStyle | kDisabledStyle));
}

// Needs TargetToolbar and separator set beforehand, since both decide what is read here. The check
// starts cleared, so an absent button, a separator and the reset item stay unchecked.
void CUIXCustomizeMenuButton::SetCommand(int iButtonIndex, BOOL bExists, BOOL bAddSeparator)
{
    buttonIndex = iButtonIndex;
    exists = bExists;
    addSeparator = bAddSeparator;
    checked = FALSE;
    if (IsResetItem()) {
        if (TargetToolbar != NULL && TargetToolbar->IsUserDefined()) {
            enabled = FALSE;
            SetStyle(Style);
        }
        return;
    }
    if (separator || !bExists || TargetToolbar == NULL)
        return;
    if (CUIXToolbarButton* pButton = TargetToolbar->GetButton(iButtonIndex))
        checked = pButton->Visible;
}

void CUIXCustomizeMenuButton::RefreshToolBar()
{
    if (TargetToolbar == NULL)
        return;
    if (CWnd* pParent = TargetToolbar->GetParent())
        pParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME | RDW_ALLCHILDREN);
    TargetToolbar->RedrawCustomizeButton();
}

// Besides measuring, this prepares Text for drawing: it fills in a missing text, drops the old
// shortcut and appends the current one. Separators are 4 high and ask for no width.
CSize CUIXCustomizeMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (separator)
        return CSize(0, 4);
    if (IsSiblingRowToggle)
        return CUIXToolbarMenuButton::OnCalculateSize(pDC, sizeDefault, bHorz);

    // The name is the part of the command's string after its first line break, the prompt being
    // the part before it. With no string or no line break the text stays empty.
    if (Text.IsEmpty()) {
        CString strResource;
        const int iNewLine = strResource.LoadString(CommandId) ? strResource.Find(_T('\n')) : -1;
        if (iNewLine >= 0)
            Text = strResource.Mid(iNewLine + 1);
    }
    // Cutting at the tab first keeps repeated measuring from appending the shortcut again and
    // again.
    const int iTab = Text.Find(_T('\t'));
    if (iTab >= 0)
        Text = Text.Left(iTab);
    if (g_pKeyboardManager != NULL && MenuMode && !IsSystemCommand(CommandId)) {
        // The base measure appends the key the same way; the text is already cut at its tab.
        CString strKey;
        if (GetHotKeyText(strKey))
            Text += _T('\t') + strKey;
    }

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const int nMargin = pManager->GetMenuImageMargin();
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    const CSize sizeMenuButton = CUIXToolBar::GetMenuButtonSize();
    const CSize sizeBase = CUIXToolbarMenuButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    // The width is an estimate from the average character width: 10 characters of 6, menu buttons
    // 23 wide and a margin of 2 give 60 + 46 + 6 + 50 = 162. The shortcut counts too, as it is
    // already part of Text.
    CSize size(Text.GetLength() * tm.tmAveCharWidth + 2 * sizeMenuButton.cx + 3 * nMargin + 50, sizeBase.cy + 2);
    if (!MenuMode)
        size.cy += nMargin;
    return size;
}

void CUIXCustomizeMenuButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                     BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                     BOOL bGrayDisabledButtons)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const int nMargin = pManager->GetMenuImageMargin();
    const CSize sizeMenuImage = CUIXToolBar::GetMenuImageSize();
    if (separator) {
        CRect rectSeparator = rect;
        rectSeparator.left = nMargin + 2 * sizeMenuImage.cx;
        pManager->OnDrawSeparator(pDC, DYNAMIC_DOWNCAST(CUIXBaseControlBar, ParentWnd), rectSeparator, FALSE);
        return;
    }
    if (IsSiblingRowToggle) {
        CUIXToolbarMenuButton::OnDraw(pDC, rect, NULL, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                      bGrayDisabledButtons);
        return;
    }

    CRect rectItem = rect;
    rectItem.bottom--;
    // The checked style is on only while a checked item is highlighted. A disabled item is forced
    // grey and loses its highlight, whatever the caller asked for.
    if (enabled) {
        SetStyle(checked && bHighlight ? kCheckedStyle : 0);
    } else {
        SetStyle(kDisabledStyle);
        bGrayDisabledButtons = TRUE;
        bHighlight = FALSE;
    }
    if (IsResetItem()) {
        ShowImage = FALSE;
        ImageIndex = -1;
    }
    if (bHighlight && enabled) {
        // Unless the look highlights whole items, the highlight starts after the check and image
        // columns: with a margin of 2 and images 16 wide, at 2 + 10 + 32 = 44 from the item's left
        // edge. The reset item has no image, so its highlight is not cut.
        CRect rectHighlight(rectItem.left + 2, rectItem.top, rectItem.right - 1, rectItem.bottom);
        if (!pManager->IsWholeMenuItemHighlighted() && !IsResetItem())
            rectHighlight.left += 5 * nMargin + 2 * sizeMenuImage.cx;
        COLORREF clrText = 0;
        pManager->OnHighlightMenuItem(pDC, this, rectHighlight, clrText);
    }
    // The check column: with the same numbers it runs from 3 to 22, and the rest of the item is
    // drawn from 22 on.
    CRect rectCheck(rectItem.left + nMargin + 1, rectItem.top, 0, rectItem.bottom - 1);
    rectCheck.right = rectCheck.left + sizeMenuImage.cx + nMargin + 1;
    DrawItemCheck(pDC, rectCheck, bHighlight);
    // The checked style was meant for the check column; it is dropped so that it does not reach
    // DrawMenuItem.
    if (bHighlight && enabled && !IsResetItem())
        SetStyle(0);

    CRect rectRest = rectItem;
    rectRest.left = rectCheck.right;
    DrawMenuItem(pDC, rectRest, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons, TRUE);
}

void CUIXCustomizeMenuButton::DrawItemCheck(CDC* pDC, const CRect& rectCheck, BOOL bHighlight)
{
    if (!checked)
        return;
    CRect rect = rectCheck;
    rect.top++;
    rect.right--;
    rect.bottom--;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (!pManager->IsMenuCheckFrameHidden()) {
        FillInterior(pDC, rect, bHighlight, TRUE);
        // The border is drawn with the checked bit on. Style is written directly and put back
        // afterwards, so the item's lasting state does not change.
        const UINT nStyleSaved = Style;
        Style |= kCheckedStyle;
        pManager->OnDrawMenuButtonItemBorder(pDC, this, rect, kPressedState);
        Style = nStyleSaved;
    }
    pManager->OnDrawMenuCheck(pDC, this, rect, bHighlight, FALSE);
}

BOOL CUIXCustomizeMenuButton::OnClickMenuItem()
{
    if (separator || !enabled)
        return TRUE;
    CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentWnd);
    if (pMenuBar != NULL) {
        const int iIndex = pMenuBar->ButtonToIndex(this);
        if (iIndex != pMenuBar->GetHighlightedButton())
            pMenuBar->SetHighlightedButton(iIndex);
    }
    if (TargetToolbar == NULL)
        return IsSiblingRowToggle || IsResetItem() ? FALSE : TRUE;
    if (IsSiblingRowToggle) {
        if (TargetToolbar->IsOneRowWithSibling())
            TargetToolbar->SetTwoRowsWithSibling();
        else
            TargetToolbar->SetOneRowWithSibling();
        return FALSE;
    }
    if (IsResetItem()) {
        // Posted, so the toolbar starts the reset only after this click has been handled and FALSE
        // has been returned.
        TargetToolbar->PostMessage(UIXTOOLBAR_RESETRPROMPT);
        return FALSE;
    }
    if (!exists) {
        if (!InsertAbsentButton())
            return TRUE;
        AfterToolbarChange();
        return TRUE;
    }
    ToggleExistingButton();
    return TRUE;
}

// While the item is absent, buttonIndex counts in the toolbar's original buttons; afterwards it is
// the place in the live toolbar. The copy goes to the same index, or to the place the toolbar
// picks when that index is refused.
BOOL CUIXCustomizeMenuButton::InsertAbsentButton()
{
    POSITION pos = buttonIndex >= 0 ? TargetToolbar->OrigButtons.FindIndex(buttonIndex) : NULL;
    const CUIXToolbarButton* pOriginal = pos != NULL ? (const CUIXToolbarButton*)TargetToolbar->OrigButtons.GetAt(pos)
                                                     : NULL;
    if (pOriginal == NULL)
        return FALSE;
    int iAt = TargetToolbar->InsertButtonCopy(*pOriginal, buttonIndex);
    const BOOL bAtIndex = iAt >= 0;
    if (!bAtIndex)
        iAt = TargetToolbar->InsertButtonCopy(*pOriginal);
    if (bAtIndex) {
        // The toolbar buttons from the new one on moved up: so do the items that stand for them.
        if (CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentWnd)) {
            for (int i = 0; i < pMenuBar->GetCount(); i++) {
                CUIXCustomizeMenuButton* pItem = DYNAMIC_DOWNCAST(CUIXCustomizeMenuButton, pMenuBar->GetButton(i));
                // Absent items are left alone because their index counts in the original list.
                // After an insert at 3, existing items at 3 and 4 become 4 and 5.
                if (pItem != NULL && pItem != this && pItem->exists && !pItem->IsResetItem() &&
                    pItem->buttonIndex >= iAt)
                    pItem->buttonIndex++;
            }
        }
    }
    // No second separator is added when one already follows.
    if (addSeparator && iAt >= 0) {
        CUIXToolbarButton* pNext = TargetToolbar->GetButton(iAt + 1);
        if (pNext == NULL || !pNext->IsSeparator())
            TargetToolbar->InsertSeparator(iAt + 1);
    }
    buttonIndex = iAt;
    exists = TRUE;
    checked = TRUE;
    return TRUE;
}

void CUIXCustomizeMenuButton::ToggleExistingButton()
{
    CUIXToolbarButton* pButton = TargetToolbar->GetButton(buttonIndex);
    if (pButton == NULL)
        return;
    pButton->Visible = !pButton->Visible;
    checked = pButton->Visible;
    // A group's separator goes and comes with the button before it.
    CUIXToolbarButton* pNext = TargetToolbar->GetButton(buttonIndex + 1);
    if (pNext != NULL && pNext->IsSeparator())
        pNext->Visible = pButton->Visible;

    CUIXPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentWnd);
    CUIXPopupMenu* pTop = pMenuBar != NULL ? pMenuBar->GetParentPopupMenu() : NULL;
    // Climbs from a submenu to the outermost popup, the one that is hidden and shown again below.
    while (pTop != NULL && pTop->GetParentPopupMenu() != NULL)
        pTop = pTop->GetParentPopupMenu();
    // The menu chain hides while the toolbar under it changes size, so the bar's area repaints whole.
    if (pTop != NULL)
        pTop->ShowWindow(SW_HIDE);
    AfterToolbarChange();
    if (pTop != NULL) {
        pTop->ShowWindow(SW_SHOWNOACTIVATE);
        CRect rectTop;
        pTop->GetWindowRect(rectTop);
        CUIXPopupMenu::RemoveAllShadows(rectTop);
    }
}

// The order matters: layout, then size, then redraw, so that the repaint shows the final bar.
// TargetToolbar is not tested here; OnClickMenuItem has done so before.
void CUIXCustomizeMenuButton::AfterToolbarChange()
{
    TargetToolbar->RecalcLayout();
    TargetToolbar->AdjustSizeImmediate(TRUE);
    RefreshToolBar();
    if (ParentWnd != NULL)
        ParentWnd->Invalidate();
}
