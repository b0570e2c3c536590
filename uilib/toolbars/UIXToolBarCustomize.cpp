// The toolbar in customize mode: the class-wide switch, the button context menu and its commands, and the
// drops of buttons dragged over the bar.
#include "UIXToolBar.h"

#include "ButtonAppearanceDlg.h"
#include "UIXCommandManager.h"
#include "UIXCustomizeButton.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXLocalResource.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXTabWnd.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "UIXToolbarMenuButton.h"
#include "UIXUserToolsManager.h"
#include "uilib_res.h"

#include <algorithm>

namespace {

// The drop marker's width across the insertion line.
const int kMarkerSize = 6;

// The tasks pane's "Back", "Forward" and "Other Task Panes": personalized menus always show them.
const UINT kAlwaysShownCommands[] = {17020, 17021, 17024};

// Tells whether a button counts when FindDropIndex works out the rows. Invisible and hidden
// buttons are left out because their rectangles say nothing about the rows, and the customize
// button because nothing is dropped behind it.
BOOL TakesPartInDrop(const CUIXToolbarButton* pButton, const CCustomizeButton* pCustomize)
{
    return pButton->Visible && !pButton->IsHidden && pButton != (const CUIXToolbarButton*)pCustomize;
}

} // namespace

// Puts one bar into or out of customize mode; SetCustomizeMode calls it for each bar. The three
// indexes are reset so that no pressed, hot or selected button carries over from one mode into the
// other.
void CUIXToolBar::OnCustomizeMode(BOOL bSet)
{
    PressedIndex = -1;
    HotIndex = -1;
    SelectedIndex = -1;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        pButton->OnCancelMode();
        // While customizing, a button's own window is disabled. Buttons with the disabled style
        // are passed over, so that leaving the mode does not enable them.
        if (!(pButton->Style & TBBS_DISABLED))
            pButton->EnableWindow(!bSet);
    }
}

BOOL CUIXToolBar::SetCustomizeMode(BOOL bSet)
{
    if (CustomizeMode == bSet)
        return FALSE;
    // A bar may be created or destroyed while it is told: the pass starts over until the list stays the same.
    for (BOOL bChanged = TRUE; bChanged;) {
        // A changed count is the sign that the list was altered, after which the position may no
        // longer be valid. A bar can therefore be told more than once, each time with the same
        // value.
        const INT_PTR nCount = AllToolbars.GetCount();
        bChanged = FALSE;
        for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL && !bChanged;) {
            CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, AllToolbars.GetNext(pos));
            if (CUIXGlobalUtils::IsPermanentWindow(pToolBar))
                pToolBar->OnCustomizeMode(bSet);
            bChanged = AllToolbars.GetCount() != nCount;
        }
    }
    // The switch changes only after all bars have been told, so OnCustomizeMode still sees the old
    // value in CustomizeMode. The layouts below need the new one.
    CustomizeMode = bSet;
    BOOL bFrameLaidOut = FALSE;
    for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, AllToolbars.GetNext(pos));
        if (!CUIXGlobalUtils::IsPermanentWindow(pToolBar))
            continue;
        if (!pToolBar->Locked)
            pToolBar->RecalcLayout();
        // Hidden bars get their new layout above but need no drawing.
        if ((pToolBar->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CFrameWnd* pFrame = pToolBar->GetDockSiteFrameWnd();
        // One layout of the frame is enough for the bars docked in it, so only the first visible
        // bar that has a frame asks for it.
        if (!bFrameLaidOut && pFrame != NULL) {
            pFrame->RecalcLayout();
            bFrameLaidOut = TRUE;
        }
        pToolBar->RedrawWindow(NULL, NULL,
                               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    if (!bSet)
        SelectedToolBar = NULL;
    return TRUE;
}

// Finds the place in the button list where a drop at the point would go and, in rectDrag, the
// marker to draw there. -1 means that the point is at no insertion place. A horizontal bar is
// searched by row and then by x, a vertical one by y alone.
int CUIXToolBar::FindDropIndex(CPoint point, CRect& rectDrag) const
{
    rectDrag.SetRectEmpty();
    // A point above the bar counts as being in the first row.
    point.y = std::max<LONG>(point.y, 0);
    CRect rectClient;
    GetClientRect(rectClient);
    // With no button to drop beside, the whole client area becomes the marker and the button goes
    // to the front.
    if (Buttons.IsEmpty() || (Buttons.GetCount() == 1 && CustomizeButton != NULL)) {
        rectDrag = rectClient;
        return 0;
    }
    const BOOL bHorz = IsLayoutHorizontal();
    int iResult = -1;
    if (bHorz) {
        // The gap between rows: from the first button that starts a row below the one before it.
        int nGap = GetRowHeight();
        const CUIXToolbarButton* pPrev = NULL;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
            const CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (!TakesPartInDrop(pButton, CustomizeButton))
                continue;
            if (pPrev != NULL && pButton->Rect.top >= pPrev->Rect.bottom) {
                nGap = pButton->Rect.top - pPrev->Rect.bottom;
                break;
            }
            pPrev = pButton;
        }
        // A row takes its height plus the gap below it: with rows of 22 and a gap of 6, y = 30
        // falls into row 30 / 28 = 1, the second. A bar with a single row keeps the row height as
        // the gap. The lower limit of 1 prevents a division by zero.
        const int nRow = point.y / std::max(1, GetRowHeight() + nGap);
        int iRow = 0;
        // i counts the skipped buttons too, because the result is a position in the whole list.
        int i = 0;
        pPrev = NULL;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL && iResult < 0; i++) {
            const CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (!TakesPartInDrop(pButton, CustomizeButton))
                continue;
            const CRect rect = pButton->Rect;
            // A new row starts where a button lies entirely below the one before it.
            if (pPrev != NULL && rect.top >= pPrev->Rect.bottom)
                iRow++;
            // pPrev cannot be NULL here: iRow rises above 0 only when there is a button before
            // this one.
            if (iRow > nRow) {
                // Past the wanted row: after its last button.
                rectDrag = pPrev->Rect;
                rectDrag.left = rectDrag.right;
                iResult = i;
            } else if (iRow == nRow) {
                if (point.x < rect.left) {
                    rectDrag = rect;
                    // The rectangle is cut down to a line of zero width at the button's left edge;
                    // the end of the method widens it to the marker's size.
                    rectDrag.right = rect.left;
                    iResult = i;
                } else if (point.x <= rect.right) {
                    // The nearer edge wins, and a tie goes in front of the button. For a button
                    // from 100 to 120, x = 115 is 5 from the right and 15 from the left, so the
                    // drop goes after it; x = 110 goes before it.
                    if (rect.right - point.x < point.x - rect.left) {
                        rectDrag = rect;
                        rectDrag.left = rect.right;
                        iResult = i + 1;
                    } else {
                        rectDrag = rect;
                        rectDrag.right = rect.left;
                        iResult = i;
                    }
                }
            }
            pPrev = pButton;
        }
        // The loop ended inside the wanted row with the point to the right of its last button: the
        // drop goes to the end of the list. A point below the last row fails this test and gives
        // -1.
        if (iResult < 0 && iRow == nRow && pPrev != NULL) {
            rectDrag = pPrev->Rect;
            rectDrag.left = rectDrag.right;
            iResult = (int)Buttons.GetCount();
        }
    } else {
        int i = 0;
        // A point between two buttons goes before the lower one and a point on a button goes to
        // its nearer edge. Below the last button nothing is found.
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL && iResult < 0; i++) {
            const CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (pButton == (const CUIXToolbarButton*)CustomizeButton)
                continue;
            const CRect rect = pButton->Rect;
            if (point.y < rect.top) {
                rectDrag = rect;
                rectDrag.bottom = rect.top;
                iResult = i;
            } else if (point.y <= rect.bottom) {
                rectDrag = rect;
                if (rect.bottom - point.y < point.y - rect.top) {
                    rectDrag.top = rect.bottom;
                    iResult = i + 1;
                } else {
                    rectDrag.bottom = rect.top;
                    iResult = i;
                }
            }
        }
    }
    if (iResult < 0)
        return -1;
    // The customize button stays last. With five buttons, the customize button among them, a drop
    // at position 5 becomes 4.
    if (CustomizeButton != NULL && iResult == (int)Buttons.GetCount())
        iResult = std::max(0, iResult - 1);
    if (bHorz) {
        // The line is widened to the marker's size around the insertion point and then kept inside
        // the client area. A line at 50 gives 47 to 53; if the client area ends at 52, the marker
        // moves back to 46 to 52.
        rectDrag.left = std::max(rectDrag.left - kMarkerSize / 2, rectClient.left);
        rectDrag.right = rectDrag.left + kMarkerSize;
        if (rectDrag.right > rectClient.right) {
            rectDrag.right = rectClient.right;
            rectDrag.left = rectDrag.right - kMarkerSize;
        }
    } else {
        rectDrag.top = std::max(rectDrag.top - kMarkerSize / 2, rectClient.top);
        rectDrag.bottom = rectDrag.top + kMarkerSize;
        if (rectDrag.bottom > rectClient.bottom) {
            rectDrag.bottom = rectClient.bottom;
            rectDrag.top = rectDrag.bottom - kMarkerSize;
        }
    }
    return iResult;
}

//////////////////////////////////////////////////////////////////////////////
// The button context menu

void CUIXToolBar::SelectForCustomize(int iIndex)
{
    // Keeps one selection for all bars. Both the old and the new button are redrawn, and a
    // selection in another bar is taken away.
    const int iOld = SelectedIndex;
    SelectedIndex = iIndex;
    InvalidateButton(iOld);
    InvalidateButton(iIndex);
    // SelectedToolBar may point to a bar that has since been destroyed, so the window map is asked
    // before its members are used.
    if (SelectedToolBar != NULL && SelectedToolBar != this && CUIXGlobalUtils::IsPermanentWindow(SelectedToolBar)) {
        const int iOther = SelectedToolBar->SelectedIndex;
        SelectedToolBar->SelectedIndex = -1;
        SelectedToolBar->InvalidateButton(iOther);
    }
    SelectedToolBar = this;
    UpdateWindow();
}

void CUIXToolBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CUIXBaseToolBar::OnShowWindow(bShow, nStatus);
    // The open sheet's Toolbars page checks the bars that show.
    if (CustomizeMode && g_pCustomizeSheet != NULL && !Locked)
        g_pCustomizeSheet->OnToolBarVisibilityChanged(this, bShow);
    // A bar hidden while the toolbars are customized gives up the selection.
    if (!bShow && CustomizeMode && SelectedToolBar == this) {
        // Both values go together: SelectedIndex has meaning for the commands only while this bar
        // is the selected one.
        SelectedToolBar = NULL;
        SelectedIndex = -1;
    }
}

// In customize mode this selects the button under the pointer and shows its menu; otherwise the
// base class shows its own. The menu's commands come back to this bar and work on SelectedIndex,
// so the selection must be set before the menu opens.
void CUIXToolBar::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // A locked bar refuses customizing with a beep.
    if (Locked && CustomizeMode) {
        ::MessageBeep((UINT)-1);
        return;
    }
    if (IsDragMode() || Stretching)
        return;
    SetHighlightedButton(-1);
    if (!CustomizeMode) {
        // The point (-1, -1) means the menu was asked for from the keyboard. The bar then leaves
        // its keyboard navigation and gives the focus back before the base class takes over.
        if (HotIndex >= 0 && point == CPoint(-1, -1)) {
            Deactivate();
            RestoreFocus();
        }
        CUIXBaseToolBar::OnContextMenu(pWnd, point);
        return;
    }
    SetFocus();
    CPoint ptClient = point;
    if (point == CPoint(-1, -1)) {
        // From the keyboard there is no pointer position, so a point just inside the bar's corner
        // serves both to pick the button and to place the menu.
        ptClient = CPoint(5, 5);
        point = ptClient;
        ClientToScreen(&point);
    } else {
        ScreenToClient(&ptClient);
    }
    SelectForCustomize(HitTest(ptClient));
    CUIXToolbarButton* pButton = GetSelectedButton();
    if (pButton == NULL)
        return;
    // A button that may not be edited does not stay selected either.
    if (!pButton->IsEditable()) {
        const int iOld = SelectedIndex;
        SelectedIndex = -1;
        InvalidateButton(iOld);
        UpdateWindow();
        return;
    }
    if (!pButton->CanBeStored())
        return;
    CMenu menu;
    {
        // The menu comes from the library's own resources. The inner block ends the resource scope
        // before the menu is tracked, so commands run from it find the application's resources
        // again.
        CUIXLocalResource resourceScope;
        if (!menu.LoadMenu(IDR_UIX_BUTTON_CUSTOMIZE_MENU))
            return;
    }
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pButton->Locked)
        pPopup->EnableMenuItem(ID_UIX_TOOLBAR_RESET, MF_BYCOMMAND | MF_GRAYED);
    if (EnableCustomizeMenuItems(pButton, pPopup)) {
        // With an invisible button in front, the group command is turned off. For the first button
        // the index is -1 and there is nothing to check.
        CUIXToolbarButton* pBefore = GetButton(SelectedIndex - 1);
        if (pBefore != NULL && !pBefore->Visible)
            pPopup->EnableMenuItem(ID_UIX_TOOLBAR_START_GROUP, MF_BYCOMMAND | MF_GRAYED);
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
}

BOOL CUIXToolBar::EnableCustomizeMenuItems(CUIXToolbarButton* pButton, CMenu* pPopup)
{
    // A button that answers TRUE has prepared the menu itself, so the image and text items are
    // left as it set them. The group item is handled below in either case, because it depends on
    // the button's place in the bar.
    if (!pButton->EnableCustomizeMenuItems(pPopup)) {
        const int iImage = pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex;
        if (!pButton->ShowImage || iImage < 0)
            pPopup->EnableMenuItem(ID_UIX_TOOLBAR_COPY_IMAGE, MF_BYCOMMAND | MF_GRAYED);
        // Resetting works from the command's default image and text, so a button without a command
        // has nothing to go back to.
        if (pButton->CommandId == 0 || pButton->CommandId == (UINT)-1)
            pPopup->EnableMenuItem(ID_UIX_TOOLBAR_RESET, MF_BYCOMMAND | MF_GRAYED);
        // Text below the image applies only to a horizontal bar. There it counts as shown text
        // even when ShowText is off, so the menu marks image and text together and the image-only
        // choice is greyed.
        const BOOL bTextBelow = pButton->TextBelow && IsLayoutHorizontal();
        UINT uiChecked = ID_UIX_TOOLBAR_IMAGE;
        if (pButton->ShowText || bTextBelow)
            uiChecked = pButton->ShowImage ? ID_UIX_TOOLBAR_IMAGE_AND_TEXT : ID_UIX_TOOLBAR_TEXT;
        pPopup->CheckMenuItem(uiChecked, MF_BYCOMMAND | MF_CHECKED);
        if (bTextBelow)
            pPopup->EnableMenuItem(ID_UIX_TOOLBAR_IMAGE, MF_BYCOMMAND | MF_GRAYED);
        // In menu mode the text is always shown and the three display choices are greyed. This
        // changes the button itself, not only the menu.
        if (IsMenuModeButton(pButton)) {
            for (UINT uiCmd : {ID_UIX_TOOLBAR_IMAGE, ID_UIX_TOOLBAR_TEXT, ID_UIX_TOOLBAR_IMAGE_AND_TEXT})
                pPopup->EnableMenuItem(uiCmd, MF_BYCOMMAND | MF_GRAYED);
            pButton->ShowText = TRUE;
        }
    }
    const int iIndex = ButtonToIndex(pButton);
    if (iIndex == 0)
        pPopup->EnableMenuItem(ID_UIX_TOOLBAR_START_GROUP, MF_BYCOMMAND | MF_GRAYED);
    CUIXToolbarButton* pBefore = GetButton(iIndex - 1);
    // A separator in front means that the button already starts a group; choosing the checked item
    // again makes OnStartGroup remove that separator.
    if (pBefore != NULL && pBefore->IsSeparator())
        pPopup->CheckMenuItem(ID_UIX_TOOLBAR_START_GROUP, MF_BYCOMMAND | MF_CHECKED);
    return TRUE;
}

INT_PTR CUIXToolBar::RunButtonAppearanceDlg(CButtonAppearanceDlg& dlg)
{
    return dlg.DoModal();
}

// Lets the user edit the button's image and text; TRUE only when the dialog was closed with OK.
// The resource scope lasts as long as the dialog, whose template is in the library's resources.
BOOL CUIXToolBar::RunAppearanceFor(CUIXToolbarButton* pButton)
{
    CUIXLocalResource resourceScope;
    CButtonAppearanceDlg dlg(pButton, UserImages, this, 0, IsMenuModeButton(pButton));
    return RunButtonAppearanceDlg(dlg) == IDOK;
}

void CUIXToolBar::RedrawFull()
{
    RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// Gives the selected button back its command's default image and text and forgets the user's image
// for that command. A user tool keeps its image, as it has no entry among the defaults to return
// to.
void CUIXToolBar::OnResetButton()
{
    CUIXToolbarButton* pButton = GetSelectedButton();
    if (pButton == NULL)
        return;
    const UINT uiCmd = pButton->CommandId;
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    if (pTools == NULL || pTools->FindTool(uiCmd) == NULL) {
        int iImage = -1;
        if (DefaultImages.Lookup(uiCmd, iImage)) {
            pButton->IsUserImage = FALSE;
            pButton->SetImage(iImage);
            pButton->ShowImage = TRUE;
        } else {
            pButton->ShowImage = FALSE;
        }
    }
    // This must follow the choice of the image: a button left without an image always shows its
    // text, so it can never end up blank.
    pButton->ShowText = MenuMode || !pButton->ShowImage;
    SetButtonTextFromResource(pButton);
    RecalcLayout();
    CUIXCommandManager::GetInstance()->ClearUserCmdImage(uiCmd);
    RedrawFull();
}

void CUIXToolBar::OnCopyButtonImage()
{
    CUIXToolbarButton* pButton = GetSelectedButton();
    if (pButton == NULL)
        return;
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    CUIXUserTool* pTool = pTools != NULL ? pTools->FindTool(pButton->CommandId) : NULL;
    // A user tool brings its own image, unless the user has drawn another one for this button.
    if (!pButton->IsUserImage && pTool != NULL) {
        pTool->CopyImageToClipboard();
        return;
    }
    CWaitCursor wait;
    if (pButton->IsUserImage) {
        if (UserImages != NULL)
            UserImages->CopyImageToClipboard(pButton->UserImageIndex);
    } else {
        Images.CopyImageToClipboard(pButton->ImageIndex);
    }
}

void CUIXToolBar::OnDeleteButton()
{
    RemoveButton(SelectedIndex);
    // After the removal the old index would point at the button that moved into the gap, so
    // nothing stays selected.
    SelectedIndex = -1;
    RecalcLayoutNow();
}

void CUIXToolBar::OnButtonAppearance()
{
    CUIXToolbarButton* pButton = GetSelectedButton();
    if (pButton == NULL)
        return;
    // The text is filled in before the dialog opens, so the user starts from the command's own
    // text. It stays filled in even if the dialog is cancelled.
    if (pButton->Text.IsEmpty())
        SetButtonTextFromResource(pButton);
    if (!RunAppearanceFor(pButton))
        return;
    RecalcLayout();
    AdjustSizeImmediate(TRUE);
    RedrawFull();
}

// Shows the button's image, with its text or not. A button without an image gets one through the appearance
// dialog first; cancelled, the button keeps its old look and the answer is FALSE.
BOOL CUIXToolBar::ShowWithImage(CUIXToolbarButton* pButton, BOOL bText)
{
    // The new look is set before the dialog runs, because the dialog is given the button itself;
    // the old flags are kept to undo it.
    const BOOL bOldText = pButton->ShowText;
    const BOOL bOldImage = pButton->ShowImage;
    pButton->ShowText = bText;
    pButton->ShowImage = TRUE;
    // The index that counts depends on where the image comes from: the user's images or the bar's
    // own. A negative one means no image, and only then does the dialog come up.
    if ((pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex) < 0 && !RunAppearanceFor(pButton)) {
        pButton->ShowText = bOldText;
        pButton->ShowImage = bOldImage;
        return FALSE;
    }
    return TRUE;
}

void CUIXToolBar::OnShowImage()
{
    CUIXToolbarButton* pButton = GetSelectedButton();
    if (pButton == NULL)
        return;
    if (!ShowWithImage(pButton, FALSE))
        return;
    RecalcLayout();
    AdjustSizeImmediate(TRUE);
}

void CUIXToolBar::OnShowText()
{
    CUIXToolbarButton* pButton = GetSelectedButton();
    if (pButton == NULL)
        return;
    pButton->ShowText = TRUE;
    pButton->ShowImage = FALSE;
    // The command's string is the second source for the text. It is tried only when the button has
    // none, so a text the user typed is kept.
    if (pButton->Text.IsEmpty())
        SetButtonTextFromResource(pButton);
    if (pButton->Text.IsEmpty()) {
        // Nothing to show as text: the image stays.
        ::MessageBeep((UINT)-1);
        pButton->ShowText = FALSE;
        pButton->ShowImage = TRUE;
    }
    RecalcLayout();
    AdjustSizeImmediate(TRUE);
}

void CUIXToolBar::OnShowImageAndText()
{
    CUIXToolbarButton* pButton = GetSelectedButton();
    if (pButton == NULL)
        return;
    if (!ShowWithImage(pButton, TRUE))
        return;
    if (pButton->Text.IsEmpty())
        SetButtonTextFromResource(pButton);
    if (pButton->Text.IsEmpty()) {
        ::MessageBeep((UINT)-1);
        // The command has no string either, so the button falls back to its image alone.
        pButton->ShowText = FALSE;
        pButton->ShowImage = TRUE;
    }
    RecalcLayout();
}

// Switches the separator in front of the selected button: one that is there is removed, otherwise
// a new one is put in. The first button has nothing before it and is left as it is.
void CUIXToolBar::OnStartGroup()
{
    CUIXToolbarButton* pBefore = SelectedIndex > 0 ? GetButton(SelectedIndex - 1) : NULL;
    if (pBefore != NULL) {
        if (pBefore->IsSeparator()) {
            if (pBefore->Visible)
                RemoveButton(SelectedIndex - 1);
        } else {
            // The index moves on first, so that the same button stays selected: with button 3
            // selected, the separator goes in at 3 and the button becomes 4.
            SelectedIndex++;
            InsertSeparator(SelectedIndex - 1);
        }
    }
    RecalcLayout();
}

// Creates an empty menu button, lets the user name it in the appearance dialog, puts it at the
// selection and opens it. Until InsertButton succeeds the button belongs to this method, so both
// failures delete it.
void CUIXToolBar::OnNewMenu()
{
    CUIXToolbarMenuButton* pMenuButton = new CUIXToolbarMenuButton;
    pMenuButton->ShowText = TRUE;
    pMenuButton->ShowImage = FALSE;
    if (!RunAppearanceFor(pMenuButton)) {
        delete pMenuButton;
        return;
    }
    const int iIndex = InsertButton(pMenuButton, SelectedIndex);
    if (iIndex < 0) {
        delete pMenuButton;
        return;
    }
    SelectedIndex = iIndex;
    RecalcLayout();
    RedrawFull();
    pMenuButton->OnClick(this, FALSE);
}

void CUIXToolBar::SetButtonDisplayMode(int iIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage)
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL)
        return;
    // The text is touched only when it is to be shown. A NULL text then means the command's own
    // string; with bShowText off, lpszText is ignored.
    if (bShowText) {
        if (lpszText != NULL)
            SetButtonText(iIndex, lpszText);
        else
            SetButtonTextFromResource(pButton);
    }
    // Only the flags are set here; laying out and drawing the bar is left to the caller.
    pButton->ShowText = bShowText;
    pButton->ShowImage = bShowImage;
}

void CUIXToolBar::ResetAllImages()
{
    // The buttons of a locked bar keep the images they have.
    if (Locked)
        return;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;)
        ((CUIXToolbarButton*)Buttons.GetNext(pos))->ResetImageToDefault();
    if (IsFloating())
        RecalcLayout();
}

void CUIXToolBar::AddBasicCommand(UINT uiCmd)
{
    // The list holds a command once, however often it is added.
    if (BasicCommands.Find(uiCmd) == NULL)
        BasicCommands.AddTail(uiCmd);
}

// Tells whether personalized menus may hide the command. The exceptions are checked first; only a
// command that passes them all is judged by its usage count.
BOOL CUIXToolBar::IsCommandRarelyUsed(UINT uiCmd)
{
    // Without basic commands personalized menus are off; until the counts have enough data menus show every
    // command. Either way no command is rarely used.
    if (CustomizeMode || uiCmd == 0 || uiCmd == (UINT)-1 || IsReservedCommand(uiCmd) ||
        !CUIXMenuBar::RecentlyUsedMenus || BasicCommands.IsEmpty() || !UsageCount.HasEnoughData())
        return FALSE;
    for (UINT uiAlways : kAlwaysShownCommands)
        if (uiCmd == uiAlways)
            return FALSE;
    if (BasicCommands.Find(uiCmd) != NULL)
        return FALSE;
    return !UsageCount.IsFrequentlyUsed(uiCmd);
}

//////////////////////////////////////////////////////////////////////////////
// Drops

CUIXToolbarButton* CUIXToolBar::CreateDroppedButton(COleDataObject* pDataObject)
{
    // The data gives a new button that belongs to this method until it is returned, and then to
    // the caller. NULL means that the data holds no button or that the user cancelled the dialog.
    CUIXToolbarButton* pButton = CUIXToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == NULL)
        return NULL;
    // Menu texts carry their shortcut after a tab; only the part before it suits a button.
    // "Copy\tCtrl+C" becomes "Copy".
    const int iTab = pButton->Text.Find(_T('\t'));
    if (iTab >= 0)
        pButton->Text = pButton->Text.Left(iTab);
    if (pButton->FromCollection) {
        pButton->ShowText = FALSE;
        pButton->ShowImage = TRUE;
        // With neither image nor text there would be nothing to draw, so the user must choose a
        // look first; cancelling gives up the drop.
        if (pButton->ImageIndex == -1 && pButton->Text.IsEmpty() && !RunAppearanceFor(pButton)) {
            delete pButton;
            return NULL;
        }
    }
    // A button without an image is shown by its text, whatever was set above.
    if ((pButton->IsUserImage ? pButton->UserImageIndex : pButton->ImageIndex) < 0) {
        pButton->ShowText = TRUE;
        pButton->ShowImage = FALSE;
    }
    return pButton;
}

DROPEFFECT CUIXToolBar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (NoCustomize)
        return DROPEFFECT_NONE;
    // State left by an earlier drag is cleared before OnDragOver sets the marker for the new one.
    DragMarkerIndex = -1;
    DropSource.DragOutside = FALSE;
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CUIXToolBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (Locked || NoCustomize)
        return DROPEFFECT_NONE;
    // A temporary button is made from the data on every move, only to ask whether it may be
    // dropped on this bar, and is deleted at once.
    CUIXToolbarButton* pButton = CUIXToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == NULL)
        return DROPEFFECT_NONE;
    const BOOL bAccepted = pButton->CanBeDropped(this);
    delete pButton;
    if (!bAccepted)
        return DROPEFFECT_NONE;
    DragCopy = (dwKeyState & MK_CONTROL) != 0;
    // No DragButton means that the drag did not start from a button of this bar, so a selection
    // here has nothing to do with it and is dropped.
    if (DragButton == NULL && SelectedIndex >= 0) {
        const int iOld = SelectedIndex;
        SelectedIndex = -1;
        InvalidateButton(iOld);
        UpdateWindow();
    }
    CRect rectMarker;
    const int iIndex = FindDropIndex(point, rectMarker);
    // The marker is redrawn only when it moves. The old rectangle is enlarged by 2 on each side so
    // that no trace of it stays behind, and the index is stored together with its rectangle for
    // OnDrop.
    if (rectMarker != DragMarkerRect) {
        DragMarkerIndex = iIndex;
        CRect rectOld = DragMarkerRect;
        rectOld.InflateRect(2, 2);
        InvalidateRect(rectOld);
        DragMarkerRect = rectMarker;
        InvalidateRect(rectMarker);
        UpdateWindow();
    }
    const int iHot = HitTest(point);
    if (iHot != HotIndex) {
        HotIndex = iHot;
        SetHighlightedButton(HotIndex);
    }
    // Without an insertion place the pointer shows that nothing can be dropped; the marker has
    // been updated by then.
    if (iIndex == -1)
        return DROPEFFECT_NONE;
    return DragCopy ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CUIXToolBar::OnDragLeave()
{
    if (NoCustomize)
        return;
    // Erases the marker and resets its index. OnDrop calls this as well, so it must take the index
    // it needs beforehand.
    DragMarkerIndex = -1;
    CRect rectOld = DragMarkerRect;
    rectOld.InflateRect(2, 2);
    InvalidateRect(rectOld, TRUE);
    UpdateWindow();
    DragMarkerRect.SetRectEmpty();
    DropSource.DragOutside = TRUE;
}

BOOL CUIXToolBar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (NoCustomize || DragMarkerIndex < 0)
        return FALSE;
    // The index and the dragged button are saved first, because the next lines reset both members.
    int iIndex = DragMarkerIndex;
    CUIXToolbarButton* pDragged = DragButton;
    DragButton = NULL;
    OnDragLeave();
    // A button let go over its own rectangle has not moved.
    if (pDragged != NULL && CRect(pDragged->Rect).PtInRect(point))
        return FALSE;
    CUIXToolbarButton* pButton = CreateDroppedButton(pDataObject);
    if (pButton == NULL)
        return FALSE;
    // The button may turn down the insertion here. TRUE still reports the drop as handled.
    if (!pButton->OnBeforeDrop(this)) {
        delete pButton;
        return TRUE;
    }
    pButton->FromCollection = FALSE;
    if (pDragged != NULL && dropEffect != DROPEFFECT_COPY) {
        const int iDragged = ButtonToIndex(pDragged);
        // Both sides of the button are the place it already has: for button 3, inserting at 3 or
        // at 4 changes nothing.
        if (iIndex == iDragged || iIndex == iDragged + 1) {
            // Dropped next to itself: a short drag along the bar only starts or ends a group.
            StartGroupByDrag(pDragged, DragStartPoint, point);
            delete pButton;
            return TRUE;
        }
        // Removing the old button first shifts the ones behind it: moving button 2 to position 5
        // means inserting at 4. The position is then limited to the new end of the list.
        RemoveButton(iDragged);
        if (iIndex > iDragged)
            iIndex--;
        iIndex = std::min(iIndex, GetCount());
    }
    // The bar owns the button only when the insertion succeeds; otherwise it is deleted here.
    if (InsertButton(pButton, iIndex) < 0) {
        delete pButton;
        return FALSE;
    }
    RecalcLayout();
    // A bar that is a page of a tab window hosted by a toolbar changes that toolbar's layout too.
    if (CUIXTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CUIXTabWnd, GetParent())) {
        if (CUIXToolBar* pHost = DYNAMIC_DOWNCAST(CUIXToolBar, pTabWnd->GetParent()))
            pHost->AdjustLayout();
    }
    // During customizing with the Alt key the button is told its final position, after the
    // correction above.
    if (AltCustomizing)
        pButton->OnMoveByAltDrag(iIndex);
    // The old index no longer fits the changed list.
    SelectedIndex = -1;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    if (CWnd* pParent = GetParent())
        if (pParent->IsKindOf(RUNTIME_CLASS(CUIXPopupMenu)))
            pParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    return TRUE;
}

void CUIXToolBar::DrawDragMarker(CDC* pDC)
{
    DrawDragMarkerLines(pDC, IsLayoutHorizontal());
}

void CUIXToolBar::DrawDragMarkerLines(CDC* pDC, BOOL bHorz)
{
    // The pen is made on first use and then kept, so it has the bar text colour of that moment.
    if (DragPen.GetSafeHandle() == NULL)
        DragPen.CreatePen(PS_SOLID, 1, g_uixGlobalData.colorBarText);
    CPen* pOldPen = pDC->SelectObject(&DragPen);
    const CRect& r = DragMarkerRect;
    // Two passes make a line two pixels thick with a cap at each end, like a capital I. For a
    // horizontal bar and a marker from 47 to 53, the lines are at x = 49 and 50; the outer cap
    // runs from 47 to 53, the inner one from 48 to 52, so the caps taper towards the line.
    for (int i = 0; i < 2; i++) {
        if (bHorz) {
            const int x = (r.right - r.left) / 2 + r.left + i - 1;
            pDC->MoveTo(x, r.top);
            pDC->LineTo(x, r.bottom);
            pDC->MoveTo(r.left + i, r.top + i);
            pDC->LineTo(r.right - i, r.top + i);
            pDC->MoveTo(r.left + i, r.bottom - i - 1);
            pDC->LineTo(r.right - i, r.bottom - i - 1);
        } else {
            const int y = (r.bottom - r.top) / 2 + r.top + i - 1;
            pDC->MoveTo(r.left, y);
            pDC->LineTo(r.right, y);
            pDC->MoveTo(r.left + i, r.top + i);
            pDC->LineTo(r.left + i, r.bottom - i);
            pDC->MoveTo(r.right - i - 1, r.top + i);
            pDC->LineTo(r.right - i - 1, r.bottom - i);
        }
    }
    // The old pen goes back into the device context, which must not keep a pen that belongs to
    // this bar.
    pDC->SelectObject(pOldPen);
}
