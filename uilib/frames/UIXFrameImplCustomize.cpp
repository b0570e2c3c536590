// The frame implementation's quick-customize pane: the submenu under a toolbar customize button's "Add or Remove
// Buttons" item that lists the toolbar's buttons, the default buttons it no longer holds, and the reset item.
#include "UIXFrameImpl.h"

#include "UIXCustomizeButton.h"
#include "UIXCustomizeMenuButton.h"
#include "UIXFrameWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXOleDocIPFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

namespace {

// The customize-sheet flag of a sheet made only for command names.
const UINT kNamesOnlySheet = 0x100;
// The command of an item whose button has none of its own.
const UINT kNoCommand = (UINT)-20;

// Inserts the item that stands for a toolbar button, named by the button's text or the command's name; answers
// where it went, -1 when it did not.
int InsertItem(CUIXPopupMenu* pMenuPopup, const CUIXToolbarButton& button, const CUIXToolbarCustomize& sheet,
               int nButtonIndex, BOOL bExists, int nInsertAt = -1)
{
    // A button with no text of its own takes the command's name from the sheet; when the sheet has
    // none either, the item goes in with an empty label.
    CString strText = button.Text;
    if (strText.IsEmpty()) {
        if (LPCTSTR lpszName = sheet.GetCommandName(button.CommandId))
            strText = lpszName;
    }
    const UINT uiId = button.CommandId == 0 || button.CommandId == (UINT)-1 ? kNoCommand : button.CommandId;
    CUIXCustomizeMenuButton item(uiId, NULL, button.GetImageIndex(), strText, button.IsUserImage);
    // The item carries an index rather than a command: the place on the toolbar when bExists is
    // TRUE, the place in the toolbar's OrigButtons list when it is FALSE. The two numberings
    // differ, so an index means nothing without its flag.
    item.SetCommand(nButtonIndex, bExists, FALSE);
    return pMenuPopup->InsertItem(item, nInsertAt);
}

BOOL HasSubButtonWithCommand(const CUIXToolbarMenuButton& button, UINT uiCmd)
{
    // Direct items alone are compared; the search does not go down into the submenus of those
    // items.
    for (POSITION pos = button.SubButtons.GetHeadPosition(); pos != NULL;) {
        const CUIXToolbarButton* pSub = (const CUIXToolbarButton*)button.SubButtons.GetNext(pos);
        if (pSub->CommandId == uiCmd)
            return TRUE;
    }
    return FALSE;
}

BOOL IsListable(const CUIXToolbarButton* pButton)
{
    // Separators and the customize button itself get no item in the pane. The pointer is used
    // unchecked, so callers test it for NULL first.
    return (pButton->Style & TBBS_SEPARATOR) == 0 && !pButton->IsKindOf(RUNTIME_CLASS(CCustomizeButton));
}

// The toolbar whose control id is written as the text of the pane's first item, when it allows quick
// customization.
CUIXToolBar* FindNamedToolbar(CUIXPopupMenu* pMenuPopup)
{
    CUIXToolbarButton* pFirst = pMenuPopup->GetMenuBar()->GetButton(0);
    // _ttoi gives 0 for text that does not start with a number, so 0 stands for "no toolbar
    // named": "120" names the bar with control id 120, while an ordinary label names none.
    const int nID = pFirst != NULL ? _ttoi(pFirst->Text) : 0;
    if (nID == 0)
        return NULL;
    const CObList& toolbars = CUIXToolBar::GetAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, toolbars.GetNext(pos));
        if (pToolBar != NULL && pToolBar->GetSafeHwnd() != NULL && pToolBar->GetDlgCtrlID() == nID &&
            pToolBar->QuickCustomize)
            return pToolBar;
    }
    return NULL;
}

} // namespace

BOOL CUIXFrameImpl::IsCustomizePane(const CUIXPopupMenu* pMenuPopup) const
{
    // The pane is recognized by its place in the popup chain: its parent must be the popup opened
    // from the "Add or Remove Buttons" item, and that popup's own parent must have
    // QuickCustomizeType 1. A missing link at either level gives FALSE.
    CUIXPopupMenu* pParent = pMenuPopup != NULL ? pMenuPopup->GetParentPopupMenu() : NULL;
    if (pParent == NULL)
        return FALSE;
    if (pParent->ParentButton != NULL) {
        CString strAddRemove;
        strAddRemove.LoadString(IDS_UIX_ADD_REMOVE_BUTTONS);
        // The label is searched for as a substring, so an item whose text merely contains it
        // passes. A parent without a ParentButton skips this test and is judged by its container
        // alone.
        if (pParent->ParentButton->Text.Find(strAddRemove) < 0)
            return FALSE;
    }
    CUIXPopupMenu* pContainer = pParent->GetParentPopupMenu();
    return pContainer != NULL && pContainer->QuickCustomizeType == 1;
}

void CUIXFrameImpl::ShowQuickCustomizePane(CUIXPopupMenu* pMenuPopup)
{
    CUIXPopupMenu* pParent = pMenuPopup->GetParentPopupMenu();
    CUIXPopupMenu* pContainer = pParent != NULL ? pParent->GetParentPopupMenu() : NULL;
    if (pContainer == NULL)
        return;
    CUIXToolBar* pToolBar = NULL;
    // A container opened by a button must have been opened by a customize button, which knows its
    // toolbar. One without a button belongs to a floating mini frame, and the toolbar is the bar
    // that frame holds.
    if (pContainer->ParentButton != NULL) {
        CCustomizeButton* pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, pContainer->ParentButton);
        if (pChevron == NULL)
            return;
        pToolBar = pChevron->Toolbar;
        // The name is read from the pane's first item, so this has to come before RemoveAllItems
        // below. A toolbar found this way replaces the customize button's own.
        if (CUIXToolBar* pNamed = FindNamedToolbar(pMenuPopup))
            pToolBar = pNamed;
    } else {
        CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pContainer->GetParent());
        if (pMiniFrame == NULL)
            return;
        pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pMiniFrame->GetControlBar());
    }
    if (pToolBar == NULL)
        return;

    pMenuPopup->RemoveAllItems();
    CUIXToolbarCustomize* pSheet = new CUIXToolbarCustomize(frame, TRUE, kNamesOnlySheet);
    // The target and the emptied command map must be in place before OnShowCustomizePane runs,
    // because AddDefaultButtonsToCustomizePane reads both to decide which default buttons are
    // absent.
    quickCustomizeTarget = pToolBar;
    CUIXCustomizeMenuButton::TargetToolbar = pToolBar;
    listedCommands.RemoveAll();

    int nListed = 0;
    for (int i = 0; i < pToolBar->GetCount(); i++) {
        CUIXToolbarButton* pButton = pToolBar->GetButton(i);
        if (pButton == NULL || !IsListable(pButton))
            continue;
        // The command serves as both key and value, since later lookups ask just whether the key
        // is there. Two buttons with the same command share one entry but still get an item each.
        listedCommands.SetAt(pButton->CommandId, pButton->CommandId);
        // The raw toolbar index is passed, so skipped entries leave gaps: with a separator at 1,
        // the buttons around it are listed as 0 and 2.
        InsertItem(pMenuPopup, *pButton, *pSheet, i, TRUE);
        nListed++;
    }
    delete pSheet;

    pMenuPopup->QuickCustomizeType = 0;
    OnShowCustomizePane(pMenuPopup, pToolBar->OriginalResourceId);

    if (nListed > 0)
        pMenuPopup->InsertSeparator();
    CString strReset;
    strReset.LoadString(IDS_UIX_RESET_TOOLBAR);
    CUIXCustomizeMenuButton reset(kNoCommand, NULL, -1, strReset, FALSE);
    // The reset item has no toolbar position, so the reset command's id travels in the argument
    // where the other items carry their button index; the item's own command stays kNoCommand.
    reset.SetCommand(ID_UIX_QUICK_CUSTOMIZE_RESET, TRUE, FALSE);
    pMenuPopup->InsertItem(reset);
}

BOOL CUIXFrameImpl::OnShowCustomizePane(CUIXPopupMenu* pMenuPopup, UINT uiToolbarID)
{
    // The frame kinds are tried in turn and the first match gives the answer. A frame of none of
    // these kinds adds nothing and yields FALSE.
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, frame))
        return pMDIFrame->OnFillCustomizePopup(pMenuPopup, uiToolbarID);
    if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, frame))
        return pFrame->OnFillCustomizePopup(pMenuPopup, uiToolbarID);
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, frame))
        return pIPFrame->OnFillCustomizePopup(pMenuPopup, uiToolbarID);
    if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, frame))
        return pDocIPFrame->OnFillCustomizePopup(pMenuPopup, uiToolbarID);
    return FALSE;
}

void CUIXFrameImpl::AddDefaultButtonsToCustomizePane(CUIXPopupMenu* pMenuPopup, UINT /*uiToolbarID*/)
{
    CUIXToolBar* pToolBar = quickCustomizeTarget;
    if (pToolBar == NULL)
        return;
    CUIXToolbarCustomize sheet(frame, TRUE, kNamesOnlySheet);
    int nPosition = 0;
    // The position advances in the loop header, so entries skipped by continue are counted too and
    // nPosition stays the true index in OrigButtons.
    for (POSITION pos = pToolBar->OrigButtons.GetHeadPosition(); pos != NULL; nPosition++) {
        CUIXToolbarButton* pButton = DYNAMIC_DOWNCAST(CUIXToolbarButton, pToolBar->OrigButtons.GetNext(pos));
        UINT uiListed = 0;
        if (pButton == NULL || !IsListable(pButton) || listedCommands.Lookup(pButton->CommandId, uiListed))
            continue;
        // A menu button is left out when one of its own items already stands for the command.
        CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton);
        if (pMenuButton != NULL && HasSubButtonWithCommand(*pMenuButton, pButton->CommandId))
            continue;
        // The position in the default layout is tried first as the place in the pane, so a lost
        // button from position 0 goes to the front. When the pane refuses that place, as it may
        // when it has fewer items, the button is appended; the index it carries stays nPosition
        // either way.
        if (InsertItem(pMenuPopup, *pButton, sheet, nPosition, FALSE, nPosition) < 0)
            InsertItem(pMenuPopup, *pButton, sheet, nPosition, FALSE);
    }
}
