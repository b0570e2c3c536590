// The ribbon element base: fields, size modes, parent links, the popup link, copies, and the services every
// element kind shares (tooltips, key tips, commands, command UI, notifications, accessibility, customization
// lists, text drawing).
#include "UIXBaseRibbonElement.h"

#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXKeyboardManager.h"
#include "UIXLocalResource.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCmdUI.h"
#include "UIXRibbonCommandsListBox.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonStatusBar.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

// The macro is the DYNAMIC kind, so this class's runtime class has no factory and CreateObject on
// it returns NULL. CreateQATCopy and CreateCustomCopy build the copy through the runtime class, so
// an element kind that is to be copied by them needs DYNCREATE (or SERIAL) support of its own.
IMPLEMENT_DYNAMIC(CUIXBaseRibbonElement, CUIXBaseAccessibleObject)

extern CFrameWnd* g_pActiveIPFrame;

namespace {

// Recent-file commands never go on customization lists.
BOOL IsRecentFileCommand(UINT uiCmd)
{
    return uiCmd >= ID_FILE_MRU_FIRST && uiCmd <= ID_FILE_MRU_LAST;
}

// Both 0 and -1 stand for "no command", as (UINT)-1 is the largest UINT. Code that sends, lists or
// looks up commands tests for both through this helper.
BOOL IsNoCommand(UINT uiCmd)
{
    return uiCmd == 0 || uiCmd == (UINT)-1;
}

// Without a user tools manager no command counts as a user tool, so callers need no check of their
// own.
BOOL IsUserToolCommand(UINT uiCmd)
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    return pTools != NULL && pTools->IsUserToolCmd(uiCmd);
}

BOOL IsToolsPlaceholder(UINT uiCmd)
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    return pTools != NULL && uiCmd == pTools->GetToolsEntryCmd();
}

} // namespace

// Removes the mnemonic marks and turns a doubled ampersand into one literal one. "Save && E&xit"
// becomes "Save & Exit". The result must not be stripped a second time, or the literal ampersand
// goes too.
CString UIXRibbonStripMnemonics(const CString& str)
{
    CString strResult = str;
    // Doubled ampersands are parked under a placeholder first. Otherwise the Remove below would
    // take them away along with the single marks.
    strResult.Replace(_T("&&"), CUIXBaseRibbonElement::AmpersandPlaceholder);
    strResult.Remove(_T('&'));
    strResult.Replace(CUIXBaseRibbonElement::AmpersandPlaceholder, _T("&"));
    return strResult;
}

CString UIXRibbonLoadString(UINT nID)
{
    CUIXLocalResource scope;
    CString strText;
    strText.LoadString(nID);
    return strText;
}

// Rebuilds the two derived images only when the button face colour differs from the one they were
// made for, so it is cheap to call before each drawing. With no image well the colour is not
// recorded, and the next call tries again.
void CUIXBaseRibbonElement::RefreshDerivedImages(CUIXToolBarImages& images)
{
    if (images.derivedFaceColor == g_uixGlobalData.colorButtonFace || images.GetImageWell() == NULL)
        return;
    images.CreateDerivedImage(0);
    images.CreateDerivedImage(1);
    images.derivedFaceColor = g_uixGlobalData.colorButtonFace;
}

// A new element belongs to nothing, shows at regular size (both size flags are FALSE) and has an
// empty rectangle, which other methods take to mean "not on screen". The value -1 in layoutIndex
// and style marks them as not set.
CUIXBaseRibbonElement::CUIXBaseRibbonElement()
    : groupPosition(groupNone), id(0), userData(0), textOnRight(FALSE), rect(0, 0, 0, 0), parentCategory(NULL),
      parentGroup(NULL), parentMenuBar(NULL), ribbonBar(NULL), intermediateMode(FALSE), compactMode(FALSE),
      stripMode(FALSE), quickAccessCopy(FALSE), onStatusBar(FALSE), searchResult(FALSE), highlighted(FALSE),
      focused(FALSE), pressed(FALSE), disabled(FALSE), checked(FALSE), radio(FALSE), droppedDown(FALSE),
      original(NULL), layoutIndex(-1), notifying(FALSE), popupMenu(NULL), imageColumnWidth(0), groupFrame(FALSE),
      noLargeMode(FALSE), alwaysLarge(FALSE), drawPlaceholder(TRUE), aboveGallery(FALSE), beforeShowSent(FALSE),
      resourceToolTip(TRUE), shortcutInToolTip(TRUE), stretched(FALSE), wholeRow(FALSE), glowSize(10),
      backstageMode(FALSE), backstageIndent(0), commandTarget(NULL), quickAccessMode(FALSE), style(-1),
      padding(0, 0)
{
}

CUIXBaseRibbonElement::~CUIXBaseRibbonElement()
{
    if (popupMenu != NULL) {
        // The popup must not call back into an element that is going.
        if (popupMenu->ParentRibbonElement == this)
            popupMenu->ParentRibbonElement = NULL;
        // ClosePopupMenu leaves a popup alone while it runs a command. That is why the back link
        // is cut before this call: such a popup outlives the element.
        ClosePopupMenu();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Label, keys and texts

void CUIXBaseRibbonElement::SetID(UINT nID)
{
    id = nID;
}

// Takes a label with optional keys after a line feed: "Paste\nV" gives the text "Paste" and the
// keys "V". Without a line feed the present keys stay. NULL gives an empty label.
void CUIXBaseRibbonElement::SetText(LPCTSTR lpszText)
{
    text = lpszText != NULL ? lpszText : _T("");
    const int nLineFeed = text.Find(_T('\n'));
    if (nLineFeed >= 0) {
        // The keys are cut out before text is shortened, since the next line drops everything from
        // the line feed on.
        keys = text.Mid(nLineFeed + 1);
        text = text.Left(nLineFeed);
    }
    text.Trim();
}

void CUIXBaseRibbonElement::SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys)
{
    keys = lpszKeys != NULL ? lpszKeys : _T("");
    menuKeys = lpszMenuKeys != NULL ? lpszMenuKeys : _T("");
}

void CUIXBaseRibbonElement::SetTextOnRight(BOOL bSet)
{
    textOnRight = bSet;
}

void CUIXBaseRibbonElement::SetToolTipText(LPCTSTR lpszText)
{
    toolTip = lpszText != NULL ? lpszText : _T("");
}

void CUIXBaseRibbonElement::SetDescription(LPCTSTR lpszText)
{
    description = lpszText != NULL ? lpszText : _T("");
}

void CUIXBaseRibbonElement::SetTextAndStyle(const UIX_RIBBON_TEXT_AND_STYLE& textAndStyle)
{
    SetText(textAndStyle.text);
    style = textAndStyle.style;
}

// Gives no tooltip while the element's popup is down. A quick access copy without a tooltip of its
// own falls back on its label, freed of mnemonics, and the shortcut is added last.
CString CUIXBaseRibbonElement::GetToolTipText() const
{
    if (droppedDown)
        return CString();
    CString strText = toolTip;
    if (quickAccessCopy && strText.IsEmpty())
        strText = UIXRibbonStripMnemonics(text);
    if (shortcutInToolTip)
        AppendShortcut(strText);
    return strText;
}

// Adds the command's accelerator in brackets, so "Copy" may become "Copy (Ctrl+C)". The text stays
// as it was when no frame or no accelerator is found.
void CUIXBaseRibbonElement::AppendShortcut(CString& strText) const
{
    // An active in-place frame comes first. Otherwise the frame is found from the window the
    // element hangs on: its ribbon bar, its menu bar, or the bar of its category.
    CFrameWnd* pFrame = g_pActiveIPFrame;
    if (pFrame == NULL) {
        CWnd* pHost = ribbonBar != NULL ? (CWnd*)ribbonBar : parentMenuBar;
        if (pHost == NULL && parentCategory != NULL)
            pHost = (CWnd*)parentCategory->GetParentRibbonBar();
        if (pHost == NULL || pHost->GetSafeHwnd() == NULL)
            return;
        pFrame = pHost->GetTopLevelFrame();
    }
    if (pFrame == NULL)
        return;
    CString strShortcut;
    // The top-level frame's keys are tried first, then those of its active frame, which in an MDI
    // application is the active child with its own accelerators.
    if (!CUIXKeyboardManager::FindDefaultAccelerator(id, strShortcut, pFrame, TRUE) &&
        !CUIXKeyboardManager::FindDefaultAccelerator(id, strShortcut, pFrame->GetActiveFrame(), FALSE))
        return;
    strText += _T(" (") + strShortcut + _T(')');
}

// Reads the string resource whose number is the command id, in the usual MFC form of
// "description\ntooltip". "Copies the selection\nCopy" gives that description and the tooltip
// "Copy"; a string without a line feed is all description. Both fields are replaced, but only once
// the string has loaded, so texts set by hand survive when there is no such resource.
void CUIXBaseRibbonElement::UpdateTooltipInfo()
{
    if (!resourceToolTip || IsNoCommand(id))
        return;
    CString strResource;
    if (!strResource.LoadString(id))
        return;
    toolTip.Empty();
    description.Empty();
    if (strResource.IsEmpty())
        return;
    const int nLineFeed = strResource.Find(_T('\n'));
    if (nLineFeed < 0) {
        description = strResource;
        return;
    }
    description = strResource.Left(nLineFeed);
    toolTip = UIXRibbonStripMnemonics(strResource.Mid(nLineFeed + 1));
}

void CUIXBaseRibbonElement::OnAfterChangeRect(CDC* /*pDC*/)
{
    // The resource is read only while there is no tooltip, so a layout pass doesn't replace one
    // that was set earlier.
    if (toolTip.IsEmpty())
        UpdateTooltipInfo();
}

//////////////////////////////////////////////////////////////////////////////
// Size modes

void CUIXBaseRibbonElement::StepSize(BOOL bDown)
{
    if (bDown) {
        if (!compactMode && !intermediateMode) {
            if (HasCompactMode())
                compactMode = TRUE;
        } else if (compactMode && HasIntermediateMode()) {
            compactMode = FALSE;
            intermediateMode = TRUE;
        }
        return;
    }
    if (!intermediateMode)
        return;
    intermediateMode = FALSE;
    compactMode = HasCompactMode();
}

// Tells whether StepSize(TRUE) would still change the element, so the two must follow the same
// order of modes. Intermediate is the last step, and an element that is always large takes none.
BOOL CUIXBaseRibbonElement::CanBeCompacted() const
{
    if (IsAlwaysLarge() || intermediateMode)
        return FALSE;
    return compactMode ? HasIntermediateMode() : HasCompactMode();
}

CSize CUIXBaseRibbonElement::GetSize(CDC* pDC)
{
    // A command that isn't permitted, or the placeholder for user tools, takes no room in the
    // layout, whatever its size mode.
    if (CUIXToolBar::NonPermittedCommands.Find(id) != NULL || IsToolsPlaceholder(id))
        return CSize(0, 0);
    if (compactMode)
        return GetCompactSize(pDC);
    if (intermediateMode)
        return GetIntermediateSize(pDC);
    return GetRegularSize(pDC);
}

// Sets the mode a layout starts from. An element outside a group, with more than one row to use,
// starts large if it can and compact otherwise. In a group or a single row it starts at the
// smallest mode it has, intermediate before compact.
void CUIXBaseRibbonElement::SetInitialMode(BOOL bOneRow)
{
    compactMode = intermediateMode = FALSE;
    if (parentGroup == NULL && !bOneRow) {
        if (!HasLargeMode())
            compactMode = HasCompactMode();
        return;
    }
    if (HasIntermediateMode())
        intermediateMode = TRUE;
    else
        compactMode = HasCompactMode();
}

// Only an element at regular size fills the height; the smaller modes share the column with
// others. TRUE tells the caller that rect was changed.
BOOL CUIXBaseRibbonElement::StretchToWholeHeight(CDC* /*pDC*/, int nHeight)
{
    if (!CanBeStretched() || compactMode || intermediateMode)
        return FALSE;
    rect.bottom = rect.top + nHeight;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Images and drawing

CSize CUIXBaseRibbonElement::GetImageSize(int /*nKind*/) const
{
    return CSize(0, 0);
}

void CUIXBaseRibbonElement::DrawImage(CDC* /*pDC*/, int /*nKind*/, CRect /*rectImage*/)
{
}

HICON CUIXBaseRibbonElement::ExportImageToIcon(BOOL /*bLarge*/)
{
    return NULL;
}

// Draws the small image and reports success in any case. A kind without an image inherits the
// empty DrawImage and so draws nothing here.
BOOL CUIXBaseRibbonElement::DrawMenuImage(CDC* pDC, const CRect& rectImage)
{
    DrawImage(pDC, imageSmall, rectImage);
    return TRUE;
}

void CUIXBaseRibbonElement::OnCalcTextSize(CDC* /*pDC*/)
{
}

int CUIXBaseRibbonElement::GetDropDownImageWidth() const
{
    return CUIXMenuGlyphs::GetGlyphSize().cx;
}

// Draws the text in the given colour and returns its height. A colour of -1 means the one already
// selected in the device context.
int CUIXBaseRibbonElement::DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                      COLORREF clrText)
{
    ASSERT_VALID(pDC);
    if (CUIXVisualManager::drawingOnGlass) {
        COLORREF clrGlass = clrText;
        CWnd* pBarWnd = GetParentWnd();
        CWnd* pFrame = pBarWnd != NULL ? pBarWnd->GetParentFrame() : NULL;
        // On a maximised frame before Windows 7 the text on glass is drawn white, whatever colour
        // was asked for.
        if (pFrame != NULL && pFrame->IsZoomed() && !g_uixGlobalData.isWin7OrLater)
            clrGlass = RGB(255, 255, 255);
        CUIXVisualManager::GetInstance()->OnDrawTextOnGlass(pDC, strText, rectText, uiDTFlags, glowSize, clrGlass);
        // The glass drawing gives back no height, so the text is measured as a single line.
        return pDC->GetTextExtent(strText).cy;
    }
    // With -1 the present colour is read but not changed, so the restoring call at the end is
    // right in both cases.
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    const CString strShown = searchResult ? UIXRibbonStripMnemonics(strText) : strText;
    const int nHeight = pDC->DrawText(strShown, rectText, uiDTFlags);
    pDC->SetTextColor(clrOld);
    return nHeight;
}

// Repaints at once, before it returns (RDW_UPDATENOW), so the new state shows even if a command or
// a popup follows. An element with an empty rectangle is not on screen and is skipped.
void CUIXBaseRibbonElement::Redraw()
{
    if (rect.IsRectEmpty())
        return;
    CWnd* pWnd = GetHostWnd();
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

//////////////////////////////////////////////////////////////////////////////
// Parents and lookups

CUIXBaseRibbonElement* CUIXBaseRibbonElement::HitTest(CPoint /*point*/)
{
    return this;
}

// The menu bar is asked first, since an element shown in a popup belongs to the panel there. When
// that menu bar shows a whole category, the panel is searched for; when it shows one panel, that
// is the answer.
CUIXRibbonPanel* CUIXBaseRibbonElement::GetParentPanel() const
{
    if (parentMenuBar != NULL) {
        if (parentMenuBar->category != NULL)
            return parentMenuBar->category->FindPanelWithElem(this);
        return parentMenuBar->panel;
    }
    return parentCategory != NULL ? parentCategory->FindPanelWithElem(this) : NULL;
}

void CUIXBaseRibbonElement::SetParentRibbonBar(CUIXRibbonBar* pRibbonBar)
{
    ribbonBar = pRibbonBar;
    // The status bar flag is worked out here and kept, so the bar should be set through this
    // method rather than by writing the field. A NULL bar clears the flag.
    onStatusBar = pRibbonBar != NULL && pRibbonBar->IsKindOf(RUNTIME_CLASS(CUIXRibbonStatusBar));
}

// Gives the ribbon bar itself, even for an element in a popup, where it is reached through the
// menu bar. Notifications start from this window, as its parent is the one that receives them.
CWnd* CUIXBaseRibbonElement::GetParentWnd() const
{
    if (ribbonBar != NULL)
        return (CWnd*)ribbonBar;
    if (parentCategory != NULL && parentCategory->GetParentRibbonBar() != NULL)
        return (CWnd*)parentCategory->GetParentRibbonBar();
    if (parentMenuBar != NULL)
        return (CWnd*)parentMenuBar->GetRibbonBar();
    return NULL;
}

// Prefers the ribbon bar, but unlike GetParentWnd gives the menu bar itself, not the menu bar's
// ribbon, for an element in a popup.
CWnd* CUIXBaseRibbonElement::GetOwnerWnd()
{
    if (ribbonBar != NULL)
        return (CWnd*)ribbonBar;
    if (parentMenuBar != NULL)
        return parentMenuBar;
    if (parentCategory != NULL)
        return (CWnd*)parentCategory->GetParentRibbonBar();
    return NULL;
}

// Gives the window the element is drawn in: the menu bar of a popup goes before the ribbon bar.
// Redraw relies on this, as rect is in that window's client coordinates.
CWnd* CUIXBaseRibbonElement::GetHostWnd()
{
    return parentMenuBar != NULL ? parentMenuBar : GetOwnerWnd();
}

BOOL CUIXBaseRibbonElement::IsMenuMode() const
{
    return parentMenuBar != NULL && parentMenuBar->panel != NULL && parentMenuBar->panel->IsMenuMode();
}

// Tells whether the element sticks out of its popup's visible area, even in part. With a client
// area from 0 to 200, an element from 190 to 212 counts as scrolled out. Outside a popup the
// answer is FALSE.
BOOL CUIXBaseRibbonElement::IsScrolledOut() const
{
    CUIXRibbonPanel* pPanel = GetParentPanel();
    CWnd* pMenuBar = pPanel != NULL ? (CWnd*)pPanel->GetParentMenuBar() : NULL;
    if (pMenuBar == NULL || pMenuBar->GetSafeHwnd() == NULL)
        return FALSE;
    CRect rectClient;
    pMenuBar->GetClientRect(rectClient);
    return rect.bottom > rectClient.bottom || rect.top < rectClient.top;
}

CUIXBaseRibbonElement* CUIXBaseRibbonElement::Find(const CUIXBaseRibbonElement* pElement)
{
    return pElement == this ? this : NULL;
}

CUIXBaseRibbonElement* CUIXBaseRibbonElement::FindByID(UINT uiCmdID)
{
    return id == uiCmdID ? this : NULL;
}

// Passes over an element in quick access mode, even when its id matches.
CUIXBaseRibbonElement* CUIXBaseRibbonElement::FindByIDNonCustom(UINT uiCmdID)
{
    return quickAccessMode ? NULL : FindByID(uiCmdID);
}

// The user data starts at 0, so a search for 0 finds an element that never had data set.
CUIXBaseRibbonElement* CUIXBaseRibbonElement::FindByData(DWORD_PTR dwData)
{
    return userData == dwData ? this : NULL;
}

// An element that is no copy has a NULL original, so a search for NULL matches it.
CUIXBaseRibbonElement* CUIXBaseRibbonElement::FindByOriginal(CUIXBaseRibbonElement* pOriginal)
{
    return original == pOriginal ? this : NULL;
}

CUIXBaseRibbonElement* CUIXBaseRibbonElement::GetPressed()
{
    return IsPressed() ? this : NULL;
}

CUIXBaseRibbonElement* CUIXBaseRibbonElement::GetDroppedDown()
{
    return IsDroppedDown() ? this : NULL;
}

CUIXBaseRibbonElement* CUIXBaseRibbonElement::GetHighlighted()
{
    return IsHighlighted() ? this : NULL;
}

CUIXBaseRibbonElement* CUIXBaseRibbonElement::GetFocused()
{
    return IsFocused() ? this : NULL;
}

// An element with an empty rectangle is not on screen and must not take the focus. The base is a
// single stop, so the first and the last are the same.
CUIXBaseRibbonElement* CUIXBaseRibbonElement::GetFirstTabStop()
{
    return IsTabStop() && !rect.IsRectEmpty() ? this : NULL;
}

CUIXBaseRibbonElement* CUIXBaseRibbonElement::GetLastTabStop()
{
    return GetFirstTabStop();
}

void CUIXBaseRibbonElement::GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements)
{
    if (id == uiCmdID)
        arElements.Add(this);
}

void CUIXBaseRibbonElement::GetVisibleElements(CUIXRibbonElementArray& arElements)
{
    if (!rect.IsRectEmpty())
        arElements.Add(this);
}

// Looks for the name anywhere in the label or the tooltip without regard to case, as both sides
// are put in capitals first. Elements without a command are left out.
void CUIXBaseRibbonElement::GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements,
                                              DWORD /*dwFlags*/)
{
    if (IsNoCommand(id))
        return;
    CString strName = lpszName != NULL ? lpszName : _T("");
    strName.MakeUpper();
    CString strLabel = text, strTip = toolTip;
    strLabel.MakeUpper();
    strTip.MakeUpper();
    if (strLabel.Find(strName) >= 0 || strTip.Find(strName) >= 0)
        arElements.Add(this);
}

void CUIXBaseRibbonElement::GetElements(CUIXRibbonElementArray& arElements)
{
    arElements.Add(this);
}

// Adds each command once: an id that is already in the list, from this or another element, is not
// added again.
void CUIXBaseRibbonElement::GetItemIDsList(CList<UINT, UINT>& lstItems) const
{
    if (!IsNoCommand(id) && lstItems.Find(id) == NULL)
        lstItems.AddTail(id);
}

//////////////////////////////////////////////////////////////////////////////
// Popup link

void CUIXBaseRibbonElement::SetDroppedDown(CUIXPopupMenu* pPopup)
{
    popupMenu = pPopup;
    // An index of -1 tells the bar's parent that no list item is highlighted any more, so that a
    // preview of one can end.
    if (pPopup == NULL)
        NotifyHighlightListItem(-1);
    const BOOL bWasDroppedDown = droppedDown;
    droppedDown = pPopup != NULL;
    if (!droppedDown)
        pressed = highlighted = FALSE;
    // Repaints only on a real change, as setting another popup while one is down looks the same.
    if (bWasDroppedDown != droppedDown)
        Redraw();
    if (pPopup == NULL && parentMenuBar != NULL && parentMenuBar->GetSafeHwnd() != NULL) {
        // Keyboard handling goes back to the popup that holds the element.
        CUIXPopupMenu* pHolder = DYNAMIC_DOWNCAST(CUIXPopupMenu, parentMenuBar->GetParent());
        if (pHolder != NULL)
            CUIXPopupMenu::ActivatePopupMenu(parentMenuBar->GetTopLevelFrame(), pHolder);
    }
    // Lets OnShowPopupMenu send its notice again the next time a popup is about to show.
    beforeShowSent = FALSE;
}

// Closes the popup and drops the link to it. droppedDown is not touched here; SetDroppedDown(NULL)
// clears it. If the window is already gone, only the link is dropped.
void CUIXBaseRibbonElement::ClosePopupMenu()
{
    if (popupMenu != NULL && ::IsWindow(popupMenu->GetSafeHwnd())) {
        // A popup that is carrying out a command must not be closed under it. The link stays, so
        // callers can't count on popupMenu being NULL afterwards.
        if (popupMenu->InCommand())
            return;
        // The popup's link to its button is cut before it closes, so that closing doesn't lead
        // back here.
        popupMenu->ParentButton = NULL;
        popupMenu->CloseMenu(FALSE);
    }
    popupMenu = NULL;
    beforeShowSent = FALSE;
}

// Called when a command from the drop-down has run. The element is repainted first, while the menu
// bar's window is still there, and then the popup that holds it is told to close.
void CUIXBaseRibbonElement::OnDropDownCommandDone()
{
    droppedDown = FALSE;
    Redraw();
    if (parentMenuBar != NULL && parentMenuBar->GetSafeHwnd() != NULL) {
        CWnd* pPopup = parentMenuBar->GetParent();
        if (pPopup != NULL)
            pPopup->SendMessage(WM_CLOSE);
    }
}

// Tells the bar's parent that a menu is about to show, so that it can fill or change the menu. The
// notice goes out once until SetDroppedDown or ClosePopupMenu resets the flag.
void CUIXBaseRibbonElement::OnShowPopupMenu()
{
    CWnd* pBarWnd = GetParentWnd();
    if (pBarWnd == NULL || pBarWnd->GetSafeHwnd() == NULL || beforeShowSent)
        return;
    CWnd* pParent = pBarWnd->GetParent();
    if (pParent == NULL)
        return;
    // Set before the message is sent, because the handler runs inside SendMessage and may come
    // back here.
    beforeShowSent = TRUE;
    pParent->SendMessage(UIXM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU, 0, (LPARAM)this);
}

// Sent, not posted, as the caller gets the handler's result. 0 also comes back when there is no
// window to ask.
LRESULT CUIXBaseRibbonElement::NotifyHighlightListItem(int nIndex)
{
    CWnd* pBarWnd = GetParentWnd();
    CWnd* pParent = pBarWnd != NULL && pBarWnd->GetSafeHwnd() != NULL ? pBarWnd->GetParent() : NULL;
    if (pParent == NULL)
        return 0;
    return pParent->SendMessage(UIXM_ON_HIGHLIGHT_RIBBON_LIST_ITEM, (WPARAM)nIndex, (LPARAM)this);
}

//////////////////////////////////////////////////////////////////////////////
// Copies

void CUIXBaseRibbonElement::CopyFrom(const CUIXBaseRibbonElement& src)
{
    id = src.id;
    userData = src.userData;
    padding = src.padding;
    quickAccessMode = src.quickAccessMode;
    style = src.style;
    textOnRight = src.textOnRight;
    text = src.text;
    keys = src.keys;
    menuKeys = src.menuKeys;
    parentCategory = src.parentCategory;
    parentGroup = src.parentGroup;
    toolTip = src.toolTip;
    description = src.description;
    quickAccessCopy = src.quickAccessCopy;
    noLargeMode = src.noLargeMode;
    alwaysLarge = src.alwaysLarge;
    radio = src.radio;
    aboveGallery = src.aboveGallery;
    resourceToolTip = src.resourceToolTip;
    shortcutInToolTip = src.shortcutInToolTip;
    backstageMode = src.backstageMode;
    commandTarget = src.commandTarget;
    // Other commands get their check mark from command-UI updating.
    if (src.id >= kWindowListCommand)
        checked = src.checked;
}

// Fills only the gaps: an id, user data or text the element already has is kept. The parents are
// the exception and are taken from the source in any case.
void CUIXBaseRibbonElement::CopyBaseFrom(const CUIXBaseRibbonElement& src)
{
    if (id == 0)
        id = src.id;
    if (userData == 0)
        userData = src.userData;
    if (text.IsEmpty())
        text = src.text;
    if (keys.IsEmpty())
        keys = src.keys;
    if (toolTip.IsEmpty())
        toolTip = src.toolTip;
    if (description.IsEmpty())
        description = src.description;
    parentCategory = src.parentCategory;
    parentGroup = src.parentGroup;
}

// Follows the links to the end, so that a copy of a copy points at the first element: with B made
// from A, setting B as the original of C stores A. FindByOriginal compares with one link only and
// depends on this.
void CUIXBaseRibbonElement::SetOriginal(CUIXBaseRibbonElement* pOriginal)
{
    while (pOriginal != NULL && pOriginal->original != NULL)
        pOriginal = pOriginal->original;
    original = pOriginal;
}

// Makes a copy whose commands go through the original. The caller gets a new object, or NULL when
// the element's class can't be created through its runtime class.
CUIXBaseRibbonElement* CUIXBaseRibbonElement::CreateQATCopy()
{
    CUIXBaseRibbonElement* pCopy = DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return NULL;
    pCopy->CopyFrom(*this);
    pCopy->original = original != NULL ? original : this;
    // Set after CopyFrom, which would otherwise overwrite it with the source's value.
    pCopy->quickAccessCopy = TRUE;
    return pCopy;
}

// Unlike a quick access copy, this one gets no original link here, so NotifyCommand sends its
// command directly. It leaves its group and may be shown large again, even if the source may not.
CUIXBaseRibbonElement* CUIXBaseRibbonElement::CreateCustomCopy()
{
    CUIXBaseRibbonElement* pCopy = DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return NULL;
    pCopy->CopyFrom(*this);
    pCopy->parentGroup = NULL;
    pCopy->noLargeMode = FALSE;
    // Label and tooltip stand in for each other, so that an element with just one of them still
    // has something to show. The label is filled first; then the source's label serves as the
    // tooltip.
    if (pCopy->text.IsEmpty())
        pCopy->SetText(toolTip);
    if (pCopy->toolTip.IsEmpty())
        pCopy->toolTip = text;
    return pCopy;
}

BOOL CUIXBaseRibbonElement::OnAddToQAToolbar(CUIXRibbonQuickAccessToolbar& /*qat*/)
{
    // The quick access toolbar takes its copy of the element when it adds it.
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Key tips

CString CUIXBaseRibbonElement::GetMnemonicKey() const
{
    const int nAmp = text.Find(_T('&'));
    if (nAmp < 0 || nAmp == text.GetLength() - 1 || text[nAmp + 1] == _T('&'))
        return CString();
    return CString(text[nAmp + 1]);
}

BOOL CUIXBaseRibbonElement::TakesMnemonicAsKeys() const
{
    // Outside a popup, and for quick access copies, the element's own keys count. Keys of two
    // letters or more were given on purpose and are kept in a popup too.
    if (parentMenuBar == NULL || quickAccessCopy || keys.GetLength() >= 2)
        return FALSE;
    // An item of a drop-down menu is reached by its label's mnemonic, as in a menu. An element of a page or a
    // panel shown in a popup (the page of a minimised ribbon, a collapsed panel) keeps its own key of one letter
    // and takes the mnemonic only when it has none.
    return parentMenuBar->menuMode || IsMenuMode() || keys.IsEmpty();
}

// Besides measuring, this stores the mnemonic in keys when the element takes it, and OnDrawKeyTip
// then draws that value. It must therefore run before the tip is drawn. A size of 0 by 0 means no
// tip.
CSize CUIXBaseRibbonElement::GetKeyTipSize(CDC* pDC)
{
    if (TakesMnemonicAsKeys())
        keys = GetMnemonicKey();
    if (keys.IsEmpty())
        return CSize(0, 0);
    const CSize sizeKeys = pDC->GetTextExtent(keys);
    const CSize sizeO = pDC->GetTextExtent(_T("O"));
    // The tip is at least as wide as an "O", so that narrow letters don't give slivers. A text of
    // 4 by 13 with an "O" of 9 by 13 gives 19 by 15.
    return CSize(std::max(sizeKeys.cx, sizeO.cx) + 10, std::max(sizeKeys.cy, sizeO.cy) + 2);
}

CRect CUIXBaseRibbonElement::GetKeyTipRect(CDC* /*pDC*/, BOOL /*bIsMenu*/)
{
    return CRect(0, 0, 0, 0);
}

void CUIXBaseRibbonElement::OnDrawKeyTip(CDC* pDC, const CRect& rectKeyTip, BOOL bIsMenu)
{
    if (keys.IsEmpty())
        return;
    CUIXVisualManager::GetInstance()->OnDrawRibbonKeyTip(pDC, this, rectKeyTip, bIsMenu ? menuKeys : keys);
}

// The array's owner deletes the tips.
void CUIXBaseRibbonElement::AddToKeyTips(CArray<CUIXRibbonKeyTip*, CUIXRibbonKeyTip*>& arKeyTips)
{
    arKeyTips.Add(new CUIXRibbonKeyTip(this, FALSE));
    // An element with a menu and separate menu keys gets a second tip, whose TRUE flag marks it as
    // the one for the menu.
    if (!menuKeys.IsEmpty() && HasMenu())
        arKeyTips.Add(new CUIXRibbonKeyTip(this, TRUE));
}

// Handles a typed key tip. An element on screen simply runs its command. One with an empty
// rectangle can act only if its panel is collapsed, either through the panel's popup or by sending
// the command directly.
BOOL CUIXBaseRibbonElement::OnKeyTip(BOOL bIsMenuKey)
{
    if (IsDisabled())
        return FALSE;
    if (!rect.IsRectEmpty())
        return NotifyCommand(TRUE);
    CUIXRibbonPanel* pPanel = GetParentPanel();
    if (pPanel == NULL || !pPanel->IsCollapsed())
        return FALSE;
    // An element of a collapsed panel with a menu: the panel drops down and the element's copy there takes the
    // key tip.
    if (HasMenu()) {
        // The bar's tips are hidden before the panel drops down, as they belong to the state the
        // user is leaving.
        if (ribbonBar != NULL)
            ribbonBar->HideKeyTips();
        CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pPanel->ShowPopup());
        if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL)
            return FALSE;
        // The popup holds copies, so the copy made from this element is looked up. It handles the
        // key in its own turn, this time with a place on screen.
        CUIXBaseRibbonElement* pCopy = pPopup->bar.FindByOrigin(this);
        return pCopy != NULL ? pCopy->OnKeyTip(bIsMenuKey) : FALSE;
    }
    // The command is posted, so it runs only after the popup below has been destroyed and the
    // focus is back on the frame.
    if (!NotifyCommand(TRUE))
        return FALSE;
    if (parentMenuBar != NULL && parentMenuBar->GetSafeHwnd() != NULL) {
        // The frame is fetched before the popup is destroyed, since the menu bar goes down with
        // the popup and can't lead to the frame afterwards.
        CWnd* pTopFrame = parentMenuBar->GetTopLevelFrame();
        if (CWnd* pPopup = parentMenuBar->GetParent())
            pPopup->DestroyWindow();
        if (pTopFrame != NULL)
            pTopFrame->SetFocus();
    }
    return TRUE;
}

BOOL CUIXBaseRibbonElement::OnMenuKey(UINT /*nUpperChar*/)
{
    return FALSE;
}

BOOL CUIXBaseRibbonElement::OnProcessKey(UINT /*nChar*/)
{
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Commands

CWnd* CUIXBaseRibbonElement::GetCommandTarget() const
{
    if (commandTarget != NULL)
        return commandTarget;
    CWnd* pBarWnd = GetParentWnd();
    if (pBarWnd == NULL || pBarWnd->GetSafeHwnd() == NULL)
        return NULL;
    return pBarWnd->GetParent();
}

// Runs the element's command and returns TRUE once it has been handed on. A copy passes the call
// to its original. Otherwise a window-list entry activates its window, a user tool is started, and
// the rest goes to the target as WM_COMMAND. bWithDelay posts instead of sending, so the caller
// finishes first.
BOOL CUIXBaseRibbonElement::NotifyCommand(BOOL bWithDelay)
{
    if (original != NULL) {
        // The copy clears its own state, because the original will reset only its own flags.
        if (quickAccessCopy && (highlighted || pressed || focused)) {
            highlighted = pressed = focused = FALSE;
            Redraw();
        }
        return original->NotifyCommand(bWithDelay);
    }
    const UINT uiCmd = GetNotifyID();
    if (IsNoCommand(uiCmd) || GetBackstageViewItem() != NULL)
        return FALSE;
    CWnd* pTarget = GetCommandTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL)
        return FALSE;
    // The state is cleared before the command goes out: a sent command may open a dialog, and the
    // element would look pressed all that time.
    focused = pressed = highlighted = FALSE;
    Redraw();

    // A window-list entry keeps the window's handle in userData. The window may have been closed
    // since, so the handle is tested first. If the frame is not of the expected class, the code
    // goes on to the ordinary command path.
    if (uiCmd == kWindowListCommand && ::IsWindow((HWND)userData) && GetHostWnd() != NULL &&
        GetHostWnd()->GetSafeHwnd() != NULL) {
        CUIXMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, CWnd::FromHandle((HWND)userData)->GetTopLevelFrame());
        if (pFrame != NULL) {
            const HWND hChild = (HWND)userData;
            WINDOWPLACEMENT wp = {sizeof(WINDOWPLACEMENT)};
            // A minimised child is restored first, as activating it alone would leave it an icon.
            if (::GetWindowPlacement(hChild, &wp) && wp.showCmd == SW_SHOWMINIMIZED)
                ::ShowWindow(hChild, SW_RESTORE);
            if (bWithDelay)
                ::PostMessage(pFrame->m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)hChild, 0);
            else
                ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)hChild, 0);
            return TRUE;
        }
    }
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    // User tools are tried before WM_COMMAND, as they run without a handler in the target.
    if (pTools != NULL && pTools->InvokeTool(uiCmd))
        return TRUE;
    if (bWithDelay)
        pTarget->PostMessage(WM_COMMAND, uiCmd);
    else
        pTarget->SendMessage(WM_COMMAND, uiCmd);
    return TRUE;
}

// Lets the target's update handlers set the enabled and checked state through pCmdUI. Window-list
// entries are left out, and so is an id of -1, being the largest UINT; CopyFrom copies their check
// mark for that reason.
void CUIXBaseRibbonElement::OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (id == 0 || (id >= 0xF000 && id <= 0xF1EF) || id >= kWindowListCommand)
        return;
    // A user tool runs without a handler, and a backstage command with a page only shows its page.
    if (IsUserToolCommand(id) || GetBackstageViewItem() != NULL)
        bDisableIfNoHndler = FALSE;
    CUIXRibbonCmdUI* pRibbonCmdUI = pCmdUI;
    // The element is attached to the command UI object only for the update, since the object may
    // serve one element after another.
    pRibbonCmdUI->element = this;
    pRibbonCmdUI->m_nID = id;
    CCmdTarget* pUpdateTarget = commandTarget != NULL ? (CCmdTarget*)commandTarget : (CCmdTarget*)pTarget;
    pRibbonCmdUI->DoUpdate(pUpdateTarget, bDisableIfNoHndler);
    pRibbonCmdUI->element = NULL;
}

// The id must be a real command: placeholders for user tools, the tools themselves and reserved
// commands are refused.
BOOL CUIXBaseRibbonElement::CanBeAddedToQAT() const
{
    if (IsUserToolCommand(id) || IsToolsPlaceholder(id))
        return FALSE;
    return !IsNoCommand(id) && !CUIXToolBar::IsReservedCommand(id);
}

// nDelay is left as it was, so a caller may use it only when the answer is TRUE.
BOOL CUIXBaseRibbonElement::IsAutoRepeatMode(int& /*nDelay*/) const
{
    return FALSE;
}

BOOL CUIXBaseRibbonElement::NotifyControlCommand(BOOL /*bAccelerator*/, int /*nNotifyCode*/, WPARAM /*wParam*/,
                                                 LPARAM /*lParam*/)
{
    return FALSE;
}

BOOL CUIXBaseRibbonElement::ReplaceByID(UINT /*uiCmdID*/, CUIXBaseRibbonElement* /*pElem*/)
{
    return FALSE;
}

BOOL CUIXBaseRibbonElement::ReplaceSubitemByID(UINT /*uiCmdID*/, CUIXBaseRibbonElement* /*pElem*/,
                                               BOOL /*bCopyContent*/)
{
    return FALSE;
}

// Posted, so that the accessibility client's call returns before the command runs.
void CUIXBaseRibbonElement::OnAccDefaultAction()
{
    NotifyCommand(TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// Mouse, focus and notifications the base leaves to the kinds

void CUIXBaseRibbonElement::OnLButtonDown(CPoint /*point*/)
{
    CUIXRibbonPanel* pPanel = GetParentPanel();
    if (pPanel != NULL) {
        if (CUIXBaseRibbonElement* pDropped = pPanel->GetDroppedDown())
            pDropped->ClosePopupMenu();
    }
    // Inside a popup only the panel's own drop-downs are closed. The bar's dropped element may be
    // the very one whose popup holds this element, and closing it would take the popup away.
    if (parentMenuBar != NULL)
        return;
    if (ribbonBar != NULL) {
        if (CUIXBaseRibbonElement* pDropped = ribbonBar->GetDroppedDown())
            pDropped->ClosePopupMenu();
    }
    if (parentCategory != NULL) {
        if (CUIXBaseRibbonElement* pDropped = parentCategory->GetDroppedDown())
            pDropped->ClosePopupMenu();
    }
}

void CUIXBaseRibbonElement::OnLButtonUp(CPoint /*point*/)
{
}

void CUIXBaseRibbonElement::OnMouseMove(CPoint /*point*/)
{
}

void CUIXBaseRibbonElement::OnLButtonDblClk(CPoint /*point*/)
{
}

void CUIXBaseRibbonElement::OnHighlight(BOOL /*bHighlight*/)
{
}

void CUIXBaseRibbonElement::OnSetFocus(BOOL /*bSet*/)
{
}

void CUIXBaseRibbonElement::OnShow(BOOL /*bShow*/)
{
}

void CUIXBaseRibbonElement::OnRTLChanged(BOOL /*bIsRTL*/)
{
}

void CUIXBaseRibbonElement::OnAddToMenu(CUIXRibbonButton* /*pButton*/)
{
}

void CUIXBaseRibbonElement::OnReservedHook(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
}

void CUIXBaseRibbonElement::OnEnable(BOOL /*bEnable*/)
{
}

void CUIXBaseRibbonElement::OnReservedNotify(int /*nValue*/)
{
}

void CUIXBaseRibbonElement::OnChangeVisualManager()
{
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

void CUIXBaseRibbonElement::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    pData->Clear();
    CString strName = text.IsEmpty() ? toolTip : text;
    strName.Remove(_T('&'));
    strName.Trim();
    pData->name = strName;
    const BOOL bMenu = IsMenuMode();
    pData->role = bMenu ? ROLE_SYSTEM_MENUITEM : ROLE_SYSTEM_PUSHBUTTON;
    pData->description = description;
    pData->valid = TRUE;
    pData->defaultAction = bMenu ? _T("Execute") : _T("Press");
    pData->state = STATE_SYSTEM_FOCUSABLE;
    if (IsChecked())
        pData->state |= STATE_SYSTEM_CHECKED;
    if (IsDisabled())
        pData->state |= STATE_SYSTEM_UNAVAILABLE;
    // Highlighted and pressed count as focused too, so that a screen reader follows the element
    // the user is on even without a true focus.
    if (IsPressed() || IsHighlighted() || IsFocused())
        pData->state |= STATE_SYSTEM_FOCUSED;
    // The rectangle is turned into screen coordinates through pOwner. It must be the window the
    // element is laid out in; without it the client coordinates remain.
    CRect rectScreen = rect;
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->ClientToScreen(rectScreen);
    pData->location = rectScreen;

    if (IsSeparator()) {
        if (text.IsEmpty())
            pData->name = _T("Separator");
        pData->role = ROLE_SYSTEM_SEPARATOR;
        pData->state = 0;
        pData->defaultAction.Empty();
        return;
    }
    // Works out the same keys as GetKeyTipSize but stores nothing, so the shortcut is right even
    // before any tip was measured. On a tab with the key "H", an element with "C" gives "Alt, H,
    // C".
    const CString strKeys = TakesMnemonicAsKeys() ? GetMnemonicKey() : keys;
    if (!strKeys.IsEmpty()) {
        CString strShortcut = _T("Alt, ");
        if (parentCategory != NULL)
            strShortcut += parentCategory->GetTab().GetKeys() + _T(", ");
        pData->keyboardShortcut = strShortcut + strKeys;
    }
}

// Only an element on a status bar names the bar as its parent. Others return S_FALSE with a NULL
// parent.
HRESULT CUIXBaseRibbonElement::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    if (onStatusBar && ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL) {
        *ppdispParent = ribbonBar->GetStdAccObject();
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CUIXBaseRibbonElement::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                           VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        CWnd* pWnd = ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL ? (CWnd*)ribbonBar : GetOwnerWnd();
        if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
            return S_FALSE;
        CRect rectScreen = rect;
        pWnd->ClientToScreen(rectScreen);
        if (pWnd->GetExStyle() & WS_EX_LAYOUTRTL)
            std::swap(rectScreen.left, rectScreen.right);
        *pxLeft = rectScreen.left;
        *pyTop = rectScreen.top;
        *pcxWidth = rectScreen.Width();
        *pcyHeight = rectScreen.Height();
        return S_OK;
    }
    // Positive ids are the element's parts. FillChildAccData must run first, as it puts the part's
    // data into accData, where the location is then read.
    if (varChild.vt == VT_I4 && varChild.lVal > 0) {
        FillChildAccData(varChild.lVal);
        const CRect& rectChild = accData.location;
        *pxLeft = rectChild.left;
        *pyTop = rectChild.top;
        *pcxWidth = rectChild.Width();
        *pcyHeight = rectChild.Height();
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CUIXBaseRibbonElement::accNavigate(long /*navDir*/, VARIANT /*varStart*/, VARIANT* /*pvarEndUpAt*/)
{
    return S_FALSE;
}

HRESULT CUIXBaseRibbonElement::accHitTest(long /*xLeft*/, long /*yTop*/, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    if (ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL) {
        pvarChild->vt = VT_I4;
        pvarChild->lVal = CHILDID_SELF;
    }
    return S_OK;
}

HRESULT CUIXBaseRibbonElement::accDoDefaultAction(VARIANT /*varChild*/)
{
    OnAccDefaultAction();
    return S_OK;
}

//////////////////////////////////////////////////////////////////////////////
// Customization lists

BOOL CUIXBaseRibbonElement::IsListable() const
{
    return !IsNoCommand(id) && !IsRecentFileCommand(id) && CUIXToolBar::NonPermittedCommands.Find(id) == NULL &&
           !IsUserToolCommand(id);
}

// Gives the tooltip if there is one and the label otherwise. It reads the string resource again
// first, so it may replace toolTip and description.
CString CUIXBaseRibbonElement::GetListText()
{
    UpdateTooltipInfo();
    // A tooltip from the strings has lost its mnemonics already: stripping it again would drop the literal
    // ampersand a doubled one left.
    return toolTip.IsEmpty() ? UIXRibbonStripMnemonics(text) : toolTip;
}

// Tries the label, then the list text, then the description. Unlike GetListText it prefers the
// label, and the result is empty only if all of these are.
CString CUIXBaseRibbonElement::GetCommandName()
{
    CString strName = UIXRibbonStripMnemonics(text);
    strName.Trim();
    if (strName.IsEmpty())
        strName = GetListText();
    if (strName.IsEmpty())
        strName = description;
    strName.Trim();
    return strName;
}

// Adds the element and returns its index, or -1 when it is not listed. The list box keeps a bare
// pointer to the element as item data, so the element must live as long as its entry.
int CUIXBaseRibbonElement::AddToListBox(CListBox* pListBox, BOOL /*bDeep*/)
{
    if (!IsListable() || IsToolsPlaceholder(id))
        return -1;
    const CUIXRibbonCommandsListBox* pCommands = dynamic_cast<const CUIXRibbonCommandsListBox*>(pListBox);
    const BOOL bCheckDuplicates = pCommands != NULL && pCommands->checkDuplicates;
    for (int i = 0; i < pListBox->GetCount(); i++) {
        const CUIXBaseRibbonElement* pItem = (const CUIXBaseRibbonElement*)pListBox->GetItemData(i);
        if (pItem == NULL || pItem == (void*)LB_ERR || pItem->id != id)
            continue;
        // An entry with the same id blocks this one, unless that entry has a menu: then both may
        // stand in the list, as the same id can head different menus. A list box that checks for
        // duplicates refuses this too.
        if (!pItem->HasMenu() || bCheckDuplicates)
            return -1;
    }
    const int nIndex = pListBox->AddString(GetListText());
    if (nIndex >= 0)
        pListBox->SetItemData(nIndex, (DWORD_PTR)this);
    return nIndex;
}

// Adds a row for the element under pParentRow, or at the top level when that is NULL. NULL comes
// back if nothing was added. The row holds a bare pointer to the element.
CUIXGridRow* CUIXBaseRibbonElement::AddToGrid(CUIXGridCtrl* pGrid, CUIXGridRow* pParentRow)
{
    if (!IsListable() || IsSeparator())
        return NULL;
    // A row of the same command among the parent's sub-rows, or among the grid's top-level rows.
    for (POSITION pos = pGrid->rows.GetHeadPosition(); pos != NULL;) {
        const CUIXGridRow* pRow = pGrid->rows.GetNext(pos);
        const CUIXBaseRibbonElement* pItem = (const CUIXBaseRibbonElement*)pRow->GetData();
        // Only rows with the same parent count as duplicates, so a command may appear again under
        // another parent.
        if (pRow->GetParent() == pParentRow && pItem != NULL && pItem->id == id)
            return NULL;
    }
    CUIXGridRow* pRow = pGrid->CreateRow(pGrid->GetColumnCount());
    pRow->SetData((DWORD_PTR)this);
    if (pRow->GetItemCount() > 0)
        pRow->ItemAt(0)->SetValue((LPCTSTR)GetListText(), FALSE);
    if (pParentRow != NULL)
        pParentRow->AddSubRow(pRow, FALSE);
    else
        pGrid->AddRow(pRow, FALSE);
    return pRow;
}

void CUIXBaseRibbonElement::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rectList,
                                         BOOL /*bIsSelected*/, BOOL /*bHighlighted*/)
{
    // The element counts as enabled while it is drawn on the list. The flag is put back at the
    // end, so a return in between would leave the element enabled for good.
    const BOOL bWasDisabled = disabled;
    disabled = FALSE;
    if (drawPlaceholder) {
        CRect rectImage = rectList;
        rectImage.right = rectImage.left + nTextOffset;
        CUIXVisualManager::GetInstance()->OnDrawRibbonIndicatorDot(pDC, rectImage, FALSE, 0, 0);
    }
    CRect rectText = rectList;
    rectText.left += nTextOffset;
    // For a list row from 0 to 200 with a text offset of 24, the image part runs from 0 to 24 and
    // the text from 27 to 197.
    rectText.DeflateRect(3, 0);
    // DT_NOPREFIX keeps a literal ampersand visible; list texts come without mnemonics.
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    disabled = bWasDisabled;
}
