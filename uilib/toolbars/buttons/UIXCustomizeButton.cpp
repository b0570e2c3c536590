// The toolbar's chevron: its size, glyphs, popup menu and the hidden buttons it runs.
#include "UIXCustomizeButton.h"

#include "UIXBaseControlBar.h"
#include "UIXCustomizeMenuButton.h"
#include "UIXDockBarRow.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxext.h>

// Gathers the buttons a toolbar has no room for behind one button and offers them in a popup.
// OnChangeParentWnd links the button to its toolbar; after that HiddenButtons decides which glyphs
// OnDraw paints and what CreatePopupMenu puts into the menu. A chosen item comes back through
// InvokeCommand, which finds the hidden button by the item's position alone, so the popup must
// list the hidden buttons in the order of HiddenButtons with one item for each. The customize
// items follow them, where their positions lie past the end of that list.
IMPLEMENT_SERIAL(CCustomizeButton, CUIXToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace {

// The one-row/two-rows item's command.
const UINT kSiblingRowCommand = (UINT)-20;
// The placeholder command of a bar's item in the quick-customize submenu.
const UINT kPlaceholderCommand = 1;
// Glyph indexes: the customize arrow horizontal and vertical, the more-buttons chevron horizontal and vertical.
const int kArrowHorz = 0;
const int kArrowVert = 9;
const int kMoreHorz = 11;
const int kMoreVert = 8;

// The glyph size, doubled for large icons unless the glyphs keep their size.
CSize ChevronGlyphSize()
{
    const CSize size = CUIXMenuGlyphs::GetGlyphSize();
    const int nFactor = (CUIXToolBar::LargeIcons && !CCustomizeButton::KeepGlyphSize) ? 2 : 1;
    return CSize(size.cx * nFactor, size.cy * nFactor);
}

CString LoadLibraryString(UINT uiId)
{
    CUIXLocalResource resourceScope;
    CString strText;
    strText.LoadString(uiId);
    return strText;
}

// The tooltip part of the command's string resource: after the first '\n', up to the next one.
BOOL LoadCommandMenuText(UINT uiCmd, CString& strText)
{
    CString strResource;
    if (!strResource.LoadString(uiCmd))
        return FALSE;
    // A resource of "Open a file\nOpen\nMore" gives "Open". Without a '\n' the result is FALSE and
    // strText keeps its old value, so callers can pass a text they want to keep.
    const int iNewLine = strResource.Find(_T('\n'));
    if (iNewLine < 0)
        return FALSE;
    strText = strResource.Mid(iNewLine + 1);
    const int iNext = strText.Find(_T('\n'));
    if (iNext >= 0)
        strText = strText.Left(iNext);
    return TRUE;
}

} // namespace

CCustomizeButton::CCustomizeButton()
    : CustomizeCmdId(0), Toolbar(NULL), ZeroSize(FALSE), DefaultDraw(TRUE), ExtraFrameSize(0, 0),
      ExtendedLook(TRUE), InReBar(FALSE), MenuRightAlign(TRUE), HiddenButtons(10)
{
}

// Delegating to the default constructor gives the other members their values before the two
// customize members are set.
CCustomizeButton::CCustomizeButton(int iCustomizeCmd, const CString& strCustomizeText) : CCustomizeButton()
{
    CustomizeCmdId = iCustomizeCmd;
    CustomizeText = strCustomizeText;
}

// The toolbar link and the hidden buttons are not copied: the first comes from OnChangeParentWnd,
// the second from the layout of the bar that takes the copy.
void CCustomizeButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    if (const CCustomizeButton* pSrc = DYNAMIC_DOWNCAST(CCustomizeButton, const_cast<CUIXToolbarButton*>(&src))) {
        CustomizeCmdId = pSrc->CustomizeCmdId;
        CustomizeText = pSrc->CustomizeText;
        ZeroSize = pSrc->ZeroSize;
        ExtendedLook = pSrc->ExtendedLook;
        MenuRightAlign = pSrc->MenuRightAlign;
    }
}

CSize CCustomizeButton::OnCalculateSize(CDC* /*pDC*/, const CSize& sizeDefault, BOOL bHorz)
{
    if (ZeroSize)
        return CSize(0, 0);
    // The text is the button's tooltip and accessible name.
    if (Text.IsEmpty())
        Text = LoadLibraryString(IDS_UIX_TOOLBAR_OPTIONS);
    // This test comes after the text is loaded, so the button on a floating bar has its name
    // although it takes no room.
    if (Toolbar != NULL && !Toolbar->IsDocked())
        return CSize(0, 0);
    const int nMargin = CUIXVisualManager::GetInstance()->GetCustomizeButtonMargin();
    const CSize sizeGlyph = ChevronGlyphSize();
    // With a 9 x 9 glyph, a margin of 2 and a default size of 23 x 22, a horizontal bar gets 13 x
    // 22 and a vertical one 23 x 13.
    if (bHorz)
        return CSize(sizeGlyph.cx + 2 * nMargin, sizeDefault.cy);
    return CSize(sizeDefault.cx, sizeGlyph.cy + 2 * nMargin);
}

void CCustomizeButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarMenuButton::OnChangeParentWnd(pWndParent);
    // The cast gives NULL for a parent that is not a toolbar and for no parent at all, which is
    // why other methods test Toolbar before using it.
    Toolbar = DYNAMIC_DOWNCAST(CUIXToolBar, pWndParent);
    ParentWnd = pWndParent;
    ShowText = FALSE;
    ZeroSize = FALSE;
    CWnd* pGrandParent = pWndParent != NULL ? pWndParent->GetParent() : NULL;
    InReBar = pGrandParent != NULL && pGrandParent->IsKindOf(RUNTIME_CLASS(CReBar));
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

void CCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* /*pImages*/, BOOL bHorz,
                              BOOL bCustomizeMode, BOOL bHighlight, BOOL /*bDrawBorder*/,
                              BOOL /*bGrayDisabledButtons*/)
{
    if (MenuMode)
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const COLORREF clrText =
        bCustomizeMode ? g_uixGlobalData.colorBarText : pManager->GetToolbarButtonTextColor(this, 0);
    // All three channels must be above 192: white counts as light, while pure yellow with its blue
    // of 0 does not.
    const BOOL bLight = GetRValue(clrText) > 192 && GetGValue(clrText) > 192 && GetBValue(clrText) > 192;
    const int nColorKind = bLight ? UIX_GLYPH_WHITE : UIX_GLYPH_BLACK;

    // Set anew before each fill, because the look may clear it during FillInterior; without this a
    // single clearing would suppress the glyphs for good.
    DefaultDraw = TRUE;
    FillInterior(pDC, rect, bHighlight || IsDroppedDown(), FALSE);
    const int nMargin = pManager->GetCustomizeButtonMargin();
    // The button also looks pressed for as long as its popup exists, whatever its style says.
    const BOOL bPressed = (Style & (TBBS_CHECKED | TBBS_PRESSED)) != 0 || PopupMenu != NULL;
    if (DefaultDraw) {
        const CSize sizeGlyph = ChevronGlyphSize();
        const CSize sizeOffset = bPressed && !pManager->singleLineMenuBorders ? CSize(1, 1) : CSize(0, 0);
        // The arrow sits in a strip at the bottom of a horizontal button, or at the left of a
        // vertical one. In a horizontal button from 0 to 22 with a glyph height of 9 and a margin
        // of 2, the strip starts at 22 - 9 - 4 = 9.
        if (CustomizeCmdId > 0) {
            CRect rectArrow = rect;
            if (bHorz)
                rectArrow.top = rectArrow.bottom - sizeGlyph.cy - 2 * nMargin;
            else
                rectArrow.right = rectArrow.left + sizeGlyph.cx + 2 * nMargin;
            rectArrow.OffsetRect(sizeOffset);
            CUIXMenuGlyphs::DrawCentered(pDC, bHorz ? kArrowHorz : kArrowVert, rectArrow, nColorKind, sizeGlyph);
        }
        // The more-buttons glyph takes the opposite end, top or right, so that both glyphs can
        // show at once.
        if (!HiddenButtons.IsEmpty()) {
            CRect rectMore = rect;
            if (bHorz)
                rectMore.bottom = rectMore.top + sizeGlyph.cy + 2 * nMargin;
            else
                rectMore.left = rectMore.right - sizeGlyph.cx - 2 * nMargin;
            rectMore.OffsetRect(sizeOffset);
            CUIXMenuGlyphs::DrawCentered(pDC, bHorz ? kMoreHorz : kMoreVert, rectMore, nColorKind, sizeGlyph);
        }
    }
    if (bCustomizeMode)
        return;
    // The pressed border wins over the highlight border, and a disabled, checked or indeterminate
    // button gets no highlight border.
    if (bPressed)
        pManager->OnDrawButtonBorder(pDC, this, rect, 1);
    else if (bHighlight && !(Style & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE)))
        pManager->OnDrawButtonBorder(pDC, this, rect, 2);
}

void CCustomizeButton::OnCancelMode()
{
    CUIXToolbarMenuButton::OnCancelMode();
    if (ExtraFrameSize != CSize(0, 0) && Toolbar != NULL)
        Toolbar->InvalidateButton(Toolbar->ButtonToIndex(this));
}

//////////////////////////////////////////////////////////////////////////////
// The popup

void CCustomizeButton::AddHiddenButton(CUIXPopupMenu* pPopup, CUIXToolbarButton* pButton)
{
    // Each of the three branches inserts a single item, which keeps popup positions in step with
    // HiddenButtons for InvokeCommand. A menu button is inserted as it is, another button with a
    // command becomes a plain menu item, and one without a command becomes a separator.
    int iItem = -1;
    if (const CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pButton)) {
        iItem = pPopup->InsertItem(*pMenuButton);
    } else if (pButton->CommandId != 0) {
        CUIXToolbarMenuButton item(pButton->CommandId, NULL, pButton->GetImageIndex(), pButton->Text,
                                   pButton->IsUserImage);
        iItem = pPopup->InsertItem(item);
    } else {
        pPopup->InsertSeparator();
        return;
    }
    CUIXToolbarButton* pItem = pPopup->GetMenuBar()->GetButton(iItem);
    if (pItem == NULL)
        return;
    // A combo box button gets its command's text even when it has a text of its own. If the
    // resource has no such text, the item keeps what it has.
    const BOOL bNeedsText = pItem->Text.IsEmpty() || pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarComboBoxButton));
    if (bNeedsText && pItem->CommandId != 0) {
        CString strText;
        if (LoadCommandMenuText(pItem->CommandId, strText))
            pItem->Text = strText;
    }
    pItem->ShowText = TRUE;
}

// Toolbar must not be NULL here; CreatePopupMenu calls this only in the branch where it has
// checked that. The caller owns the returned menu and must destroy it.
HMENU CCustomizeButton::BuildQuickCustomizeMenu()
{
    CObList bars;
    // AddTail with a list appends that list's pointers, so the row's own list stays unchanged. The
    // bars remain owned elsewhere.
    if (CUIXDockBarRow* pRow = Toolbar->GetDockBarRow())
        bars.AddTail(const_cast<CObList*>(&pRow->GetControlBarList()));
    else
        bars.AddTail(Toolbar);
    CUIXPopupMenu submenu;
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pBar = DYNAMIC_DOWNCAST(CUIXToolBar, bars.GetNext(pos));
        // Bars that are hidden or have no customize button of their own are left out, as are
        // members of the row that are not toolbars.
        if (pBar == NULL || !pBar->IsVisible() || pBar->CustomizeButton == NULL)
            continue;
        CString strName;
        pBar->GetWindowText(strName);
        strName.Trim();
        if (strName.IsEmpty())
            strName = LoadLibraryString(IDS_UIX_UNTITLED_TOOLBAR);
        // The bar's own submenu holds a placeholder with the bar's control id; the customization menus fill it.
        CString strId;
        strId.Format(_T("%d"), pBar->GetDlgCtrlID());
        CUIXPopupMenu barMenu;
        barMenu.InsertItem(CUIXToolbarMenuButton(kPlaceholderCommand, NULL, -1, strId));
        HMENU hBarMenu = barMenu.GetMenuBar()->ExportToMenu();
        submenu.InsertItem(CUIXToolbarMenuButton((UINT)-1, hBarMenu, -1, strName));
        ::DestroyMenu(hBarMenu);
    }
    submenu.InsertItem(CUIXToolbarMenuButton(CustomizeCmdId, NULL, -1, CustomizeText));
    return submenu.GetMenuBar()->ExportToMenu();
}

CUIXPopupMenu* CCustomizeButton::CreatePopupMenu()
{
    if (CUIXToolBar::CustomizeMode || CUIXToolBar::AltCustomizing)
        return NULL;
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    if (Toolbar != NULL && Toolbar->Locked)
        pPopup->GetMenuBar()->RelatedToolBar = Toolbar;
    pPopup->RightAlign = MenuRightAlign && !(Toolbar != NULL && (Toolbar->GetExStyle() & WS_EX_LAYOUTRTL));

    BOOL bAdded = FALSE;
    for (POSITION pos = HiddenButtons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)HiddenButtons.GetNext(pos);
        if (pButton->IsSeparator()) {
            // A leading separator is skipped and a trailing one ends the list.
            if (!bAdded)
                continue;
            // GetNext has already advanced pos, so NULL means that this separator is the last
            // entry.
            if (pos == NULL)
                break;
        }
        AddHiddenButton(pPopup, pButton);
        bAdded = TRUE;
    }

    if (CustomizeCmdId > 0) {
        if (!HiddenButtons.IsEmpty())
            pPopup->InsertSeparator();
        // Without quick customize, or without a toolbar, one plain command item is enough; the
        // submenu below needs the bar and its dock row.
        if (Toolbar == NULL || !Toolbar->QuickCustomize) {
            pPopup->InsertItem(CUIXToolbarMenuButton(CustomizeCmdId, NULL, -1, CustomizeText));
        } else {
            if (Toolbar->SiblingRowEnabled && Toolbar->CanShareRowWithSibling()) {
                // The text names what the command will do, not the present state: a bar that
                // shares one row now is offered two rows.
                const UINT uiText = Toolbar->IsOneRowWithSibling() ? IDS_UIX_TWO_ROWS : IDS_UIX_ONE_ROW;
                CUIXCustomizeMenuButton toggle(kSiblingRowCommand, NULL, -1, LoadLibraryString(uiText));
                toggle.IsSiblingRowToggle = TRUE;
                // The target is static and so shared by all toggle items; it is set again for each
                // popup that contains one.
                CUIXCustomizeMenuButton::TargetToolbar = Toolbar;
                pPopup->InsertItem(toggle);
            }
            HMENU hSubMenu = BuildQuickCustomizeMenu();
            CUIXToolbarMenuButton addRemove((UINT)-1, hSubMenu, -1, LoadLibraryString(IDS_UIX_ADD_REMOVE_BUTTONS));
            addRemove.ArrowDown = TRUE;
            pPopup->InsertItem(addRemove);
            ::DestroyMenu(hSubMenu);
            pPopup->EnterShowAllMode();
            pPopup->GutterStyle = 1;
        }
    }
    if (Toolbar != NULL)
        pPopup->MessageWnd = Toolbar->GetOwner();
    return pPopup;
}

// The popup item is only a copy, so its position is used to find the real hidden button. That
// button is then offered in turn to the toolbar, to itself, to the user tools and at last to the
// toolbar's owner; the first that handles it ends the search.
BOOL CCustomizeButton::InvokeCommand(CUIXPopupMenuBar* pMenuBar, const CUIXToolbarButton* pItem)
{
    if (Toolbar == NULL)
        return FALSE;
    int i = pMenuBar->ButtonToIndex(pItem);
    if (i < 0)
        return FALSE;
    // CreatePopupMenu leaves out a leading separator, so positions are shifted by one. For a list
    // of separator, Cut, Copy, the popup's item 0 is Cut, which is entry 1 here.
    if (!HiddenButtons.IsEmpty() && ((CUIXToolbarButton*)HiddenButtons.GetHead())->IsSeparator())
        i++;
    POSITION pos = HiddenButtons.FindIndex(i);
    // The customize items lie past the end of the list. With three hidden buttons, A, B and C, the
    // popup has them at 0 to 2, a separator at 3 and the customize item from 4 on, and
    // FindIndex(4) gives NULL.
    if (pos == NULL)
        return FALSE;
    CUIXToolbarButton* pButton = (CUIXToolbarButton*)HiddenButtons.GetAt(pos);
    const UINT uiCmd = pButton->CommandId;
    // The command is read before this call because the click handler runs first. Ids 0 and -1
    // stand for no command, so there is nothing left to send and the item counts as handled.
    if (Toolbar->HandleButtonClick(pButton) || uiCmd == 0 || uiCmd == (UINT)-1)
        return TRUE;
    CUIXToolBar::AddCommandUsage(uiCmd);
    if (pButton->OnClickUp())
        return TRUE;
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    if (pTools != NULL && pTools->InvokeTool(uiCmd))
        return TRUE;
    // Posted rather than sent, so the command runs from the message loop after this call has
    // returned.
    if (CWnd* pOwner = Toolbar->GetOwner())
        pOwner->PostMessage(WM_COMMAND, uiCmd);
    return TRUE;
}
