// The panel: construction, the member list, copies, lookups, painting and accessibility. The layouts are in
// UIXRibbonPanelLayout.cpp.
#include "UIXRibbonPanel.h"

#include "UIXPopupMenu.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonChildNavigation.h"
#include "UIXRibbonSeparator.h"
#include "UIXVisualManager.h"
#include "UIXGlobalData.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonButton.h"
#include "UIXKeyboardManager.h"

// Implements a ribbon panel that owns a list of elements and two built-in buttons: a default
// button that stands for the panel while it is collapsed, and a launch button. Hit testing,
// painting and showing work from the rectangles the layout has set, an empty one meaning that the
// element is not on screen. Mouse and keyboard code share highlightedElement: MouseMove and OnKey
// choose it, while MouseButtonDown and MouseButtonUp act on it, so a move has to precede a press.
// Accessible children are numbered from 1 by their position in GetVisibleElements. Command
// handlers can destroy the popup window around the panel, so the callers compare saved window
// handles before going on.
IMPLEMENT_DYNCREATE(CUIXRibbonPanel, CUIXBaseAccessibleObject)

namespace {

// Shared by the panels of the whole process and counted downwards without a lock, so panels are
// expected to be created on one thread.
int g_nextDefaultButtonId = CUIXRibbonPanel::kFirstDefaultButtonId;

} // namespace

// Hands out the current value and then moves the counter down, stepping over the reserved block.
// After -101 is returned the counter would be -102, so it jumps and the following panel gets -109.
int CUIXRibbonPanel::NextDefaultButtonId()
{
    const int nId = g_nextDefaultButtonId--;
    // Ids -102 to -108 are taken by the ribbon's own commands.
    if (g_nextDefaultButtonId <= -102 && g_nextDefaultButtonId >= -108)
        g_nextDefaultButtonId = -109;
    return nId;
}

CUIXRibbonPanel::CUIXRibbonPanel(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon)
    : widthMap(10), defaultButton(this)
{
    CommonInit(lpszName, hIcon, bAutoDestroyIcon);
}

// Builds a panel for a palette button's gallery. It has no name or icon, and DoPaint, the tab stop
// lookups and OnKey take their gallery paths because paletteButton is set.
CUIXRibbonPanel::CUIXRibbonPanel(CUIXRibbonPaletteButton* pPaletteButton) : widthMap(10), defaultButton(this)
{
    CommonInit(NULL, NULL, TRUE);
    // Must follow CommonInit, which resets this pointer to NULL.
    paletteButton = pPaletteButton;
}

// Shared by both constructors. It puts the plain fields into a known state before the name is
// parsed and the two built-in buttons are set up.
void CUIXRibbonPanel::CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon)
{
    quickAccessMembers = FALSE;
    // -1 is the starting value until a key is assigned; CopyFrom carries the key over so that a
    // copy resolves to the same customized name.
    customizationKey = -1;
    userPanel = FALSE;
    rect.SetRectEmpty();
    parentCategory = NULL;
    parentMenuBar = NULL;
    currentWidthIndex = usedWidth = rowCount = 0;
    horzSpacing = 4;
    vertMargin = 2;
    expanded = collapseRequested = neverCollapse = alwaysCollapsed = mouseInside = measuring = FALSE;
    highlightedElement = NULL;
    alignByColumn = TRUE;
    centerColumns = menuMode = menuImageGutter = toolbarPopup = screenWideRow = FALSE;
    captionRect.SetRectEmpty();
    equalColumnWidths = FALSE;
    maxRows = 3;
    stretchSingleElement = FALSE;
    paletteButton = NULL;
    topItemsRect.SetRectEmpty();
    bottomItemsRect.SetRectEmpty();
    vertScrollBar = horzScrollBar = NULL;
    vertScrollPos = horzScrollPos = 0;
    itemsAboveAndBelow = overflow = keepWidth = noRowBalancing = restrictedNavigation = buttonDown = FALSE;
    rowExtraHeight = CSize(0, 0);
    highlighted = backstageView = FALSE;

    name = lpszName != NULL ? lpszName : _T("");
    // The name may carry the key tip of the default button after a line break. "Font\nZF" gives
    // the name "Font" and the keys "ZF"; without a line break the whole text is the name and the
    // keys stay as they were.
    const int nNewLine = name.Find(_T('\n'));
    if (nNewLine >= 0) {
        defaultButton.keys = name.Mid(nNewLine + 1);
        name = name.Left(nNewLine);
    }
    launchButton.ownerPanel = this;
    defaultButton.SetText(name);
    // The id is a negative number stored as unsigned, so -109 becomes 0xFFFFFF93. FindByID
    // compares in the same unsigned form.
    defaultButton.id = (UINT)NextDefaultButtonId();
    defaultButton.smallIcon = hIcon;
    defaultButton.autoDestroyIcons = bAutoDestroyIcon;
    defaultButton.smallImageIndex = -1;
}

// Closes an open popup before the members go, because the popup hangs from an element that
// RemoveAll is about to delete.
CUIXRibbonPanel::~CUIXRibbonPanel()
{
    if (CUIXBaseRibbonElement* pDropped = GetDroppedDown())
        pDropped->ClosePopupMenu();
    else if (defaultButton.IsDroppedDown())
        defaultButton.ClosePopupMenu();
    RemoveAll();
}

// Passes the category on to the members and both built-in buttons. Members inserted later receive
// it from Insert or InsertSeparator, so the two ways together keep panel and members in step.
void CUIXRibbonPanel::SetParentCategory(CUIXRibbonCategory* pCategory)
{
    parentCategory = pCategory;
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->SetParentCategory(pCategory);
    defaultButton.SetParentCategory(pCategory);
    launchButton.SetParentCategory(pCategory);
}

// Fills this panel as a linked copy of another. Widths and members are appended, not replaced, so
// the target should be newly made; otherwise its earlier entries stay in front of the copied ones.
void CUIXRibbonPanel::CopyFrom(CUIXRibbonPanel& src)
{
    name = src.name;
    // The copy in a popup shows the name the user gave the panel.
    customizationKey = src.customizationKey;
    userPanel = src.userPanel;
    rowExtraHeight = src.rowExtraHeight;
    quickAccessMembers = src.quickAccessMembers;
    parentCategory = src.parentCategory;
    horzSpacing = src.horzSpacing;
    vertMargin = src.vertMargin;
    expanded = src.expanded;
    alignByColumn = src.alignByColumn;
    centerColumns = src.centerColumns;
    equalColumnWidths = src.equalColumnWidths;
    maxRows = src.maxRows;
    noRowBalancing = src.noRowBalancing;
    neverCollapse = src.neverCollapse;
    alwaysCollapsed = src.alwaysCollapsed;
    widths.Append(src.widths);
    // The copies go straight into the array and not through Insert, so the column setting taken
    // from the source above is kept and not worked out again. A member that cannot be created is
    // skipped, which makes later indexes in the copy differ from those in the source.
    for (int i = 0; i < src.elements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pCopy = CreateLinkedCopy(src.elements[i]))
            elements.Add(pCopy);
    }
    launchButton.CopyFrom(src.launchButton);
    // The launch button is a member object, so it is copied in place and linked to its source by
    // hand, as CreateLinkedCopy does for the elements.
    launchButton.SetOriginal(&src.launchButton);
}

// Creates an object of the source's own run-time class, so a derived element keeps its type. This
// works only for classes with dynamic creation; for others CreateObject gives NULL and so does
// this method. The caller owns the result.
CUIXBaseRibbonElement* CUIXRibbonPanel::CreateLinkedCopy(CUIXBaseRibbonElement* pSource)
{
    CUIXBaseRibbonElement* pCopy =
        DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, pSource->GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return NULL;
    pCopy->CopyFrom(*pSource);
    pCopy->SetOriginal(pSource);
    return pCopy;
}

CUIXBaseRibbonElement* CUIXRibbonPanel::GetPopupOwnerButton() const
{
    return parentMenuBar != NULL ? parentMenuBar->GetPopupOwner() : NULL;
}

//////////////////////////////////////////////////////////////////////////////
// The member list

BOOL CUIXRibbonPanel::Insert(CUIXBaseRibbonElement* pElement, int nIndex)
{
    // An index of -1 means append, and valid positions run from 0 to the count inclusive. With
    // three members, 3 appends and 4 is refused. On FALSE nothing has changed and the element
    // still belongs to the caller; on TRUE the panel owns it and RemoveAll deletes it.
    const int nCount = GetCount();
    if (nIndex == -1)
        nIndex = nCount;
    if (pElement == NULL || nIndex < 0 || nIndex > nCount)
        return FALSE;
    pElement->SetParentCategory(parentCategory);
    // One member that refuses the columns keeps them; a second one makes the panel flow.
    if (alignByColumn && !pElement->IsAlignByColumn()) {
        // The new element is not in the array yet, so this searches for an earlier member that
        // refuses columns. The first such member finds none and the columns stay; the second finds
        // the first and switches them off for the panel.
        for (int i = 0; i < nCount; i++) {
            if (!elements[i]->IsAlignByColumn()) {
                alignByColumn = FALSE;
                break;
            }
        }
    }
    elements.InsertAt(nIndex, pElement);
    // Overwrites the element's own setting with the panel's, so a change of stretchSingleElement
    // affects members inserted after it and not those already present.
    pElement->wholeRow = stretchSingleElement;
    if (quickAccessMembers)
        pElement->SetQuickAccessMode();
    return TRUE;
}

BOOL CUIXRibbonPanel::InsertSeparator(int nIndex)
{
    // Unlike Insert, -1 is refused here; passing the current count puts the separator at the end.
    if (nIndex < 0 || nIndex > GetCount())
        return FALSE;
    CUIXRibbonSeparator* pSeparator = new CUIXRibbonSeparator(FALSE);
    pSeparator->SetParentCategory(parentCategory);
    elements.InsertAt(nIndex, pSeparator);
    return TRUE;
}

CUIXBaseRibbonElement* CUIXRibbonPanel::GetElement(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? elements[nIndex] : NULL;
}

// Deletes the members, so pointers to them held elsewhere become invalid. The highlight is cleared
// because it may point at one of them, and the column setting returns to its default because the
// members that switched it off are gone.
void CUIXRibbonPanel::RemoveAll()
{
    for (int i = 0; i < elements.GetSize(); i++)
        delete elements[i];
    elements.RemoveAll();
    alignByColumn = TRUE;
    highlightedElement = NULL;
}

// Compares addresses of direct members only: an element nested inside a group gives -1, although
// HasElement finds it.
int CUIXRibbonPanel::GetIndex(const CUIXBaseRibbonElement* pElement) const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        if (elements[i] == pElement)
            return i;
    }
    return -1;
}

//////////////////////////////////////////////////////////////////////////////
// Lookups

CUIXBaseRibbonElement* CUIXRibbonPanel::HitTest(CPoint point, BOOL bCheckCaption)
{
    // The built-in buttons are tested before the members, so they win where rectangles overlap.
    if (!defaultButton.rect.IsRectEmpty() && defaultButton.rect.PtInRect(point))
        return &defaultButton;
    if (!launchButton.rect.IsRectEmpty() && launchButton.rect.PtInRect(point))
        return &launchButton;
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        // The member resolves the point further, so the result can be an element inside it. Its
        // answer is final even when NULL; later members are not tried.
        if (!pElement->rect.IsRectEmpty() && pElement->rect.PtInRect(point))
            return pElement->HitTest(point);
        // The backstage item has a rectangle of its own, which may lie apart from that of the
        // member that provides it, so it is tested separately.
        CUIXBaseRibbonElement* pItem = pElement->GetBackstageViewItem();
        if (pItem != NULL && !pItem->rect.IsRectEmpty() && pItem->rect.PtInRect(point))
            return pItem->HitTest(point);
    }
    // A caption hit counts as the default button. MouseMove passes FALSE so that hovering over the
    // caption highlights nothing.
    if (bCheckCaption && captionRect.PtInRect(point))
        return &defaultButton;
    return NULL;
}

// Gives the index of the direct member under the point, without looking inside it and without the
// two built-in buttons. HitTest is the one that returns the innermost element.
int CUIXRibbonPanel::HitTestEx(CPoint point) const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        if (!elements[i]->rect.IsRectEmpty() && elements[i]->rect.PtInRect(point))
            return i;
    }
    return -1;
}

BOOL CUIXRibbonPanel::HasElement(const CUIXBaseRibbonElement* pElement) const
{
    if (pElement == &defaultButton || pElement == &launchButton)
        return TRUE;
    for (int i = 0; i < elements.GetSize(); i++) {
        // Find also searches inside the member, so elements nested in groups count as belonging to
        // the panel.
        if (elements[i]->Find(pElement) != NULL)
            return TRUE;
    }
    return FALSE;
}

// The search order is members, launch button, default button, and the first match wins. bNonCustom
// changes only how the members are searched.
CUIXBaseRibbonElement* CUIXRibbonPanel::FindByID(UINT uiCmdID, BOOL bNonCustom) const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pFound = bNonCustom ? elements[i]->FindByIDNonCustom(uiCmdID)
                                                   : elements[i]->FindByID(uiCmdID);
        if (pFound != NULL)
            return pFound;
    }
    CUIXRibbonLaunchButton& launch = const_cast<CUIXRibbonLaunchButton&>(launchButton);
    if (CUIXBaseRibbonElement* pFound = launch.FindByID(uiCmdID))
        return pFound;
    if (defaultButton.id == uiCmdID)
        return const_cast<CUIXRibbonDefaultPanelButton*>(&defaultButton);
    return NULL;
}

// Collects the elements whether or not they are visible. The launch button counts only once it has
// a command id, and the default button is left out of the main panel.
void CUIXRibbonPanel::GetElements(CUIXRibbonElementArray& arElements)
{
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->GetElements(arElements);
    if (launchButton.id != 0)
        arElements.Add(&launchButton);
    if (!IsMainPanel())
        arElements.Add(&defaultButton);
}

void CUIXRibbonPanel::GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements)
{
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->GetElementsByID(uiCmdID, arElements);
    defaultButton.GetElementsByID(uiCmdID, arElements);
    launchButton.GetElementsByID(uiCmdID, arElements);
}

void CUIXRibbonPanel::GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags)
{
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->GetElementsByName(lpszName, arElements, dwFlags);
    if (IsMainPanel() || IsBackstageView())
        return;
    defaultButton.GetElementsByName(lpszName, arElements, dwFlags);
    launchButton.GetElementsByName(lpszName, arElements, dwFlags);
}

// The order of this list is the numbering of the accessible children: entry 0 is child 1. Focus
// events, child data, navigation and default actions rely on it, so a change of order here changes
// the ids that clients see.
void CUIXRibbonPanel::GetVisibleElements(CUIXRibbonElementArray& arElements)
{
    CUIXBaseRibbonElement* pBackstageItem = NULL;
    for (int i = 0; i < elements.GetSize(); i++) {
        elements[i]->GetVisibleElements(arElements);
        CUIXBaseRibbonElement* pItem = elements[i]->GetBackstageViewItem();
        // Only an item that has been laid out counts. If several members offer one, the last is
        // kept, and it is listed once, after the members.
        if (pItem != NULL && !pItem->rect.IsRectEmpty())
            pBackstageItem = pItem;
    }
    if (pBackstageItem != NULL)
        pBackstageItem->GetVisibleElements(arElements);
    defaultButton.GetVisibleElements(arElements);
    launchButton.GetVisibleElements(arElements);
}

// Searches the members only. A pressed default or launch button is not reported, so MouseButtonUp
// clears those through highlightedElement.
CUIXBaseRibbonElement* CUIXRibbonPanel::GetPressed() const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = elements[i]->GetPressed())
            return pElement;
    }
    return NULL;
}

// The default button counts only while the panel is collapsed; an expanded panel reports its
// members alone.
CUIXBaseRibbonElement* CUIXRibbonPanel::GetDroppedDown() const
{
    if (IsCollapsed()) {
        CUIXRibbonDefaultPanelButton& button = const_cast<CUIXRibbonDefaultPanelButton&>(defaultButton);
        if (CUIXBaseRibbonElement* pElement = button.GetDroppedDown())
            return pElement;
    }
    for (int i = 0; i < elements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = elements[i]->GetDroppedDown())
            return pElement;
    }
    return NULL;
}

// Checks the built-in buttons before the members. As with GetDroppedDown, the default button
// counts only while the panel is collapsed.
CUIXBaseRibbonElement* CUIXRibbonPanel::GetFocused() const
{
    if (IsCollapsed() && defaultButton.IsFocused())
        return const_cast<CUIXRibbonDefaultPanelButton*>(&defaultButton);
    if (launchButton.IsFocused())
        return const_cast<CUIXRibbonLaunchButton*>(&launchButton);
    for (int i = 0; i < elements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = elements[i]->GetFocused())
            return pElement;
    }
    return NULL;
}

void CUIXRibbonPanel::CleanUpSizes()
{
    // An empty width list marks the sizes as unknown; ShowPopup recalculates them when it finds
    // the list empty.
    widths.RemoveAll();
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->CleanUpSizes();
    defaultButton.CleanUpSizes();
}

BOOL CUIXRibbonPanel::Is2010Look() const
{
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    return pBar != NULL && pBar->Is2010Look();
}

//////////////////////////////////////////////////////////////////////////////
// Notifications

void CUIXRibbonPanel::OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
    launchButton.OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

BOOL CUIXRibbonPanel::NotifyControlCommand(BOOL bAccelerator, int nNotifyCode, WPARAM wParam, LPARAM lParam)
{
    // The first member that handles the notification ends the search, so the order of members
    // decides between two that would both accept it.
    for (int i = 0; i < elements.GetSize(); i++) {
        if (elements[i]->NotifyControlCommand(bAccelerator, nNotifyCode, wParam, lParam))
            return TRUE;
    }
    return FALSE;
}

// Run after the layout has moved things. Visibility comes from the new rectangles: an element left
// with an empty one is told it is hidden before it hears of the change.
void CUIXRibbonPanel::OnAfterChangeRect(CDC* pDC)
{
    for (int i = 0; i < elements.GetSize(); i++) {
        elements[i]->OnShow(!elements[i]->rect.IsRectEmpty());
        elements[i]->OnAfterChangeRect(pDC);
    }
    defaultButton.OnShow(!defaultButton.rect.IsRectEmpty());
    defaultButton.OnAfterChangeRect(pDC);
    launchButton.OnAfterChangeRect(pDC);
}

// Showing the panel does not reveal members that the current layout has left out; hiding it hides
// them whatever their rectangles are.
void CUIXRibbonPanel::OnShow(BOOL bShow)
{
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->OnShow(bShow && !elements[i]->rect.IsRectEmpty());
}

// Repaints one element at once, not at the next paint message. It does nothing for an element
// without a rectangle or before the owner window exists.
void CUIXRibbonPanel::RedrawElement(CUIXBaseRibbonElement* pElement)
{
    CWnd* pOwner = GetOwnerWnd();
    if (pElement == NULL || pElement->rect.IsRectEmpty() || pOwner == NULL || pOwner->GetSafeHwnd() == NULL)
        return;
    if (pOwner == parentMenuBar) {
        // A popup bar that batches its repaints invalidates and paints all the changed elements at once when its
        // handler ends. It paints its whole clip box through its buffer and ignores the erase: asking for one
        // would only cost an erase message in each paint.
        if (parentMenuBar->batchRedraws)
            parentMenuBar->AddBatchedRedraw(pElement->rect);
        else
            pOwner->RedrawWindow(pElement->rect, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        return;
    }
    pOwner->RedrawWindow(pElement->rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXRibbonPanel::OnRTLChanged(BOOL bIsRTL)
{
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->OnRTLChanged(bIsRTL);
    defaultButton.OnRTLChanged(bIsRTL);
    launchButton.OnRTLChanged(bIsRTL);
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXRibbonPanel::DoPaint(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    // The looks draw a little of the panel's face beyond its rectangle: the etched frame's shadow a pixel above and
    // left of it, the 2010 look's separator in the two columns after it. A paint that takes only those pixels (the
    // bar's background filled there anew) draws the panel too.
    CRect rectFace = rect;
    rectFace.InflateRect(2, 2);
    CRect rectMeet;
    if (rect.IsRectEmpty() || !rectMeet.IntersectRect(rectFace, rectClip))
        return;
    const COLORREF clrSaved = pDC->GetTextColor();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    COLORREF clrText = g_uixGlobalData.colorBarText;
    // The look returns the text colour that suits the face it has drawn. Gallery panels and panels
    // without a category keep the global bar colour.
    if (parentCategory != NULL && paletteButton == NULL)
        clrText = pManager->OnDrawRibbonPanel(pDC, this, rect, captionRect);
    if (!captionRect.IsRectEmpty() && rectMeet.IntersectRect(captionRect, rectClip))
        pManager->OnDrawRibbonPanelCaption(pDC, this, captionRect);
    if (rectMeet.IntersectRect(launchButton.rect, rectClip))
        launchButton.OnDraw(pDC);
    // Set after the caption and launch button, since drawing them may have left another colour in
    // the context.
    pDC->SetTextColor(clrText);

    if (IsCollapsed()) {
        if (rectMeet.IntersectRect(defaultButton.rect, rectClip))
            defaultButton.OnDraw(pDC);
    } else if (paletteButton != NULL) {
        DoPaintGallery(pDC);
    } else {
        if (menuMode && menuImageGutter && parentMenuBar != NULL) {
            // The bar draws the gutter only while it has one.
            const BOOL bNoGutter = parentMenuBar->NoImageGutter;
            parentMenuBar->NoImageGutter = FALSE;
            pManager->OnFillBarBackground(pDC, parentMenuBar, rect, rect, FALSE);
            parentMenuBar->NoImageGutter = bNoGutter;
        }
        const BOOL bSeparators = pManager->IsRibbonPanelSeparatorDrawn();
        CRect rectSeparator;
        int nSeparatorRow = -1;
        // Read once before the loop, so the borrowed highlight of an open submenu below cannot
        // influence the decision for later members.
        const BOOL bAnyHighlighted = highlightedElement != NULL;
        for (int i = 0; i < elements.GetSize(); i++) {
            CUIXBaseRibbonElement* pElement = elements[i];
            // The strip remembered after a buttons group is drawn only when the member that
            // follows has the same layoutIndex, so no separator trails at the end of a row.
            if (bSeparators && !rectSeparator.IsRectEmpty() && pElement->layoutIndex == nSeparatorRow) {
                pManager->OnDrawRibbonPanelSeparator(pDC, rectSeparator.left, rectSeparator.top,
                                                     rectSeparator.right, rectSeparator.bottom);
            }
            if (!rectMeet.IntersectRect(pElement->rect, rectClip))
                continue;
            // Set again for each member, because the one drawn before may have changed the colour.
            pDC->SetTextColor(clrText);
            // In a menu, the item whose submenu is open looks highlighted while nothing else is.
            const BOOL bShowOpen = menuMode && !bAnyHighlighted && pElement->IsDroppedDown();
            // Only the flag is borrowed for the drawing. OnHighlight is not called, and the old
            // value returns afterwards, so the element's real state is unchanged.
            const BOOL bWasHighlighted = pElement->highlighted;
            if (bShowOpen)
                pElement->highlighted = TRUE;
            pElement->OnDraw(pDC);
            if (bShowOpen)
                pElement->highlighted = bWasHighlighted;
            rectSeparator.SetRectEmpty();
            if (bSeparators && pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonButtonsGroup)) &&
                pElement->HasRightBorder()) {
                // The strip starts at the group's right edge and is as wide as the look's extra
                // margin. A group ending at 100 with a margin of 4 gives a strip from 100 to 104.
                rectSeparator.SetRect(pElement->rect.right, pElement->rect.top,
                                      pElement->rect.right + pManager->GetRibbonPanelExtraMargin(),
                                      pElement->rect.bottom);
                nSeparatorRow = pElement->layoutIndex;
            }
        }
    }
    // Gives the context back with the text colour it arrived with.
    pDC->SetTextColor(clrSaved);
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

CString CUIXRibbonPanel::GetDisplayName() const
{
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    CString strName;
    if (pBar != NULL && pBar->customizationState.GetPanelName(this, strName))
        return strName;
    return name;
}

// A panel on a popup bar belongs to that bar even when it also has a category, as copies do. The
// result can be NULL, and its window may not exist yet, so callers check both.
CWnd* CUIXRibbonPanel::GetOwnerWnd()
{
    if (parentMenuBar != NULL)
        return parentMenuBar;
    return parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
}

void CUIXRibbonPanel::FillAccData(CWnd* /*pOwner*/, UIX_ACCESSIBILITY_DATA* pData)
{
    pData->value.Empty();
    pData->description.Empty();
    pData->keyboardShortcut.Empty();
    pData->defaultAction.Empty();
    pData->name = name;
    pData->role = ROLE_SYSTEM_TOOLBAR;
    pData->value = _T("Group");
    // The rectangle is in client coordinates and accessibility needs screen ones. Without a
    // created ribbon bar it is passed on unconverted.
    CRect rectScreen = rect;
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pBar->ClientToScreen(&rectScreen);
    pData->location = rectScreen;
    pData->state = 0;
    pData->valid = TRUE;
}

void CUIXRibbonPanel::FillChildAccData(int nChildId)
{
    // Cleared first, so a child number out of range or an owner without a window leaves blank data
    // and not that of the previous child.
    accData.Clear();
    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    CWnd* pOwner = GetOwnerWnd();
    if (nChildId < 1 || nChildId > visible.GetSize() || pOwner == NULL || pOwner->GetSafeHwnd() == NULL)
        return;
    visible[nChildId - 1]->FillAccData(pOwner, &accData);
}

HRESULT CUIXRibbonPanel::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    if (parentCategory != NULL)
        *ppdispParent = parentCategory->GetIDispatch(TRUE);
    return *ppdispParent != NULL ? S_OK : E_INVALIDARG;
}

// Counts what GetVisibleElements lists, so the number changes with the layout and matches the
// highest valid child number.
HRESULT CUIXRibbonPanel::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    *pcountChildren = (long)visible.GetSize();
    return S_OK;
}

HRESULT CUIXRibbonPanel::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    if (varChild.vt != VT_I4)
        return S_OK;
    const CRect* pRect = NULL;
    CRect rectScreen;
    // The panel itself is measured from its own rectangle and needs an owner window for the
    // conversion. A child's data already holds its location, so that is taken as it is.
    if (varChild.lVal == CHILDID_SELF) {
        CWnd* pOwner = GetOwnerWnd();
        if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL)
            return S_FALSE;
        rectScreen = rect;
        pOwner->ClientToScreen(&rectScreen);
        pRect = &rectScreen;
    } else if (varChild.lVal > 0) {
        FillChildAccData(varChild.lVal);
        rectScreen = accData.location;
        pRect = &rectScreen;
    }
    if (pRect != NULL) {
        *pxLeft = pRect->left;
        *pyTop = pRect->top;
        *pcxWidth = pRect->Width();
        *pcyHeight = pRect->Height();
    }
    return S_OK;
}

HRESULT CUIXRibbonPanel::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == NULL || varStart.vt != VT_I4)
        return E_INVALIDARG;
    // Makes the result empty first, so the S_FALSE returns below hand back a valid variant.
    VariantInit(pvarEndUpAt);
    long nCount = 0;
    get_accChildCount(&nCount);
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    const BOOL bForward = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;
    // From a child only steps to its neighbours are possible, without wrapping. With five
    // children, the next one after 5 would be 6, so the answer is S_FALSE.
    if (varStart.lVal != CHILDID_SELF) {
        if (!bBack && !bForward)
            return S_FALSE;
        const long nChild = varStart.lVal + (bBack ? -1 : 1);
        if (nChild < 1 || nChild > nCount)
            return S_FALSE;
        pvarEndUpAt->vt = VT_I4;
        pvarEndUpAt->lVal = nChild;
        return S_OK;
    }
    // From the panel itself a step leads to the neighbouring panel of the category. The answer is
    // an object and not a child number, and its reference passes to the caller.
    if (bBack || bForward) {
        if (parentCategory == NULL)
            return S_FALSE;
        int nIndex = -1;
        for (int i = 0; i < parentCategory->GetPanelCount(); i++) {
            if (parentCategory->GetPanel(i) == this)
                nIndex = i;
        }
        const int nNeighbour = nIndex < 0 ? -1 : nIndex + (bBack ? -1 : 1);
        if (nNeighbour < 0 || nNeighbour >= parentCategory->GetPanelCount())
            return S_FALSE;
        pvarEndUpAt->vt = VT_DISPATCH;
        pvarEndUpAt->pdispVal = parentCategory->GetPanel(nNeighbour)->GetIDispatch(TRUE);
        return S_OK;
    }
    // First child is number 1 and last child is the count; an empty panel falls through to
    // S_FALSE.
    if ((navDir == NAVDIR_FIRSTCHILD || navDir == NAVDIR_LASTCHILD) && nCount > 0) {
        pvarEndUpAt->vt = VT_I4;
        pvarEndUpAt->lVal = navDir == NAVDIR_FIRSTCHILD ? 1 : nCount;
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CUIXRibbonPanel::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    // The panel itself is the answer until the search among the children has run, so the early
    // S_FALSE also leaves a valid variant.
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    CWnd* pOwner = GetOwnerWnd();
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL || pBar == NULL || pBar->GetSafeHwnd() == NULL)
        return S_FALSE;
    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    pvarChild->lVal = UIXHitTestRibbonChildren(visible, pOwner, pBar, CPoint(xLeft, yTop), accData);
    return S_OK;
}

HRESULT CUIXRibbonPanel::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    // The panel has no default action of its own; only its children do.
    if (varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    if (varChild.lVal < 1 || varChild.lVal > visible.GetSize())
        return E_INVALIDARG;
    // The list is collected anew for this call, so a number the client obtained before a layout
    // change may now mean another element.
    visible[varChild.lVal - 1]->OnAccDefaultAction();
    return S_OK;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse and keyboard

void CUIXRibbonPanel::RedrawPanelNow()
{
    CWnd* pOwner = GetOwnerWnd();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL && !rect.IsRectEmpty())
        pOwner->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Takes highlight and focus off an element. The flags are cleared before the callbacks and the
// redraw, so both see the new state. bRedrawSelf selects the element's own Redraw instead of the
// panel's RedrawElement.
void CUIXRibbonPanel::DropHighlight(CUIXBaseRibbonElement* pElement, BOOL bRedrawSelf)
{
    if (pElement == NULL)
        return;
    if (pElement->highlighted) {
        pElement->highlighted = FALSE;
        pElement->OnHighlight(FALSE);
    }
    if (pElement->focused) {
        pElement->focused = FALSE;
        pElement->OnSetFocus(FALSE);
    }
    if (bRedrawSelf)
        pElement->Redraw();
    else
        RedrawElement(pElement);
    // Forget the pointer only if it is this element; another one may hold the highlight by now.
    if (highlightedElement == pElement)
        highlightedElement = NULL;
}

// Moves the highlight to the element under the mouse. The old element is released first and the
// new one lit after, and the popup bar is told at the end. Called with FALSE when the mouse has
// left, it finds no hit, so the highlight is dropped.
void CUIXRibbonPanel::MouseMove(BOOL bMouseInside, CPoint point)
{
    const BOOL bWasInside = mouseInside;
    // Leaving the panel ends the tracking of a held button; without this the pressed element could
    // keep the highlight.
    if (!bMouseInside)
        buttonDown = FALSE;
    mouseInside = bMouseInside;

    CUIXBaseRibbonElement* pHit = NULL;
    if (mouseInside) {
        pHit = HitTest(point, FALSE);
        // While a button is held outside a menu, only the pressed element hears of moves, so
        // dragging across its neighbours does not wake them.
        if (pHit != NULL && (!buttonDown || pHit->IsPressed() || menuMode))
            pHit->OnMouseMove(point);
    }

    BOOL bHandFocusOn = FALSE;
    // Outside menus the element under a held button keeps the highlight, so that its release still reaches it.
    const BOOL bKeepPressed = buttonDown && !menuMode && highlightedElement != NULL &&
                              highlightedElement->IsPressed() && pHit != NULL;
    const BOOL bChanged = pHit != highlightedElement && !bKeepPressed;
    if (bChanged) {
        CUIXRibbonBar* pRibbonBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
        if (pRibbonBar != NULL && pHit != NULL)
            pRibbonBar->PopTooltip();
        if (parentMenuBar != NULL)
            parentMenuBar->PopTooltip();
        if (CUIXBaseRibbonElement* pOld = highlightedElement) {
            pOld->highlighted = FALSE;
            pOld->OnHighlight(FALSE);
            // In a menu the keyboard focus follows the mouse. It is taken from the old item here
            // and given to the new one below, but only if the old one had it.
            if (menuMode && pOld->focused) {
                pOld->focused = FALSE;
                pOld->OnSetFocus(FALSE);
                bHandFocusOn = TRUE;
            }
            RedrawElement(pOld);
            highlightedElement = NULL;
        }
    }

    // A press that began on another element blocks the highlight outside menus, so sliding with
    // the button down does not light other buttons.
    if (pHit != NULL && (menuMode || !buttonDown || pHit->IsPressed())) {
        highlightedElement = pHit;
        if (!pHit->highlighted) {
            pHit->highlighted = TRUE;
            pHit->OnHighlight(TRUE);
            if (bHandFocusOn && !pHit->focused) {
                pHit->focused = TRUE;
                pHit->OnSetFocus(TRUE);
            }
            RedrawElement(pHit);
        }
    }

    if (bWasInside != mouseInside) {
        CWnd* pOwner = GetOwnerWnd();
        if (parentCategory != NULL && pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
            RedrawPanelNow();
        // A toolbar popup's frame hears whether the mouse is over its strip.
        if (toolbarPopup && parentMenuBar != NULL && parentMenuBar->GetSafeHwnd() != NULL) {
            if (CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, parentMenuBar->GetParent()))
                pPopup->OnMouseInsideChanged(mouseInside);
        }
    }

    // Comes last, so the bar learns the final state. The highlighted element may be NULL here when
    // the mouse has moved to an empty spot.
    if (bChanged && parentMenuBar != NULL)
        parentMenuBar->OnChangeHighlight(highlightedElement);
}

// Works on the element that MouseMove last highlighted, not on a new hit test; the point only
// decides which part of it was pressed. Returns the highlighted element, or NULL when there is
// none or the popup bar has gone.
CUIXBaseRibbonElement* CUIXRibbonPanel::MouseButtonDown(CPoint point)
{
    buttonDown = TRUE;
    CUIXBaseRibbonElement* pElement = highlightedElement;
    if (pElement == NULL)
        return NULL;

    BOOL bShowPressed = TRUE;
    // A button with a menu or a pin has separate parts. It looks pressed only if the point is in
    // its command part, so pressing the menu part, or a button whose command rectangle is empty,
    // leaves the look unchanged.
    if (pElement->HasMenu() || pElement->HasPinButton()) {
        if (CUIXRibbonButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonButton, pElement)) {
            const CRect rectCommand = pButton->commandRect;
            bShowPressed = !rectCommand.IsRectEmpty() && rectCommand.PtInRect(point);
        }
    }
    if (bShowPressed) {
        pElement->pressed = TRUE;
        RedrawElement(pElement);
    }

    // The press may run a command that closes the popup holding this panel: nothing of it is touched after.
    CUIXRibbonPanelMenuBar* pMenuBar = parentMenuBar;
    const HWND hMenuBar = pMenuBar != NULL ? pMenuBar->GetSafeHwnd() : NULL;
    pElement->OnLButtonDown(point);
    if (pMenuBar != NULL && !::IsWindow(hMenuBar))
        return NULL;
    return highlightedElement;
}

void CUIXRibbonPanel::MouseButtonUp(CPoint point)
{
    // Cleared before the handler runs, so mouse moves that arrive during a command are not taken
    // for dragging.
    buttonDown = FALSE;
    CWnd* pOwner = GetOwnerWnd();
    const HWND hOwner = pOwner != NULL ? pOwner->GetSafeHwnd() : NULL;
    if (CUIXBaseRibbonElement* pElement = highlightedElement) {
        pElement->OnLButtonUp(point);
        // The release may have run a command that destroyed the owner. The handle was saved
        // beforehand, so this test touches neither the panel nor the element.
        if (hOwner == NULL || !::IsWindow(hOwner))
            return;
        if (pElement->IsPressed()) {
            pElement->pressed = FALSE;
            RedrawElement(pElement);
            // The handler may have moved the highlight; the new element is repainted as well so
            // that both show their current state.
            if (highlightedElement != NULL && highlightedElement != pElement)
                RedrawElement(highlightedElement);
        }
    }
    // In a menu the highlight may have left the pressed item: the release ends its pressed look too.
    if (CUIXBaseRibbonElement* pPressed = GetPressed()) {
        pPressed->pressed = FALSE;
        RedrawElement(pPressed);
    }
}

// Ends tracking without sending OnLButtonUp, so a press that was under way runs no command.
void CUIXRibbonPanel::CancelMouseTracking()
{
    buttonDown = FALSE;
    if (CUIXBaseRibbonElement* pElement = highlightedElement) {
        // Cleared before DropHighlight, whose redraw would otherwise still paint the element
        // pressed.
        pElement->pressed = FALSE;
        DropHighlight(pElement, FALSE);
    }
    if (mouseInside) {
        mouseInside = FALSE;
        RedrawPanelNow();
    }
}

// Moves the focus together with the highlight. Passing NULL only removes it, and naming the
// element that already has it does nothing, so its callbacks are not repeated.
void CUIXRibbonPanel::SetFocused(CUIXBaseRibbonElement* pElement)
{
    CUIXBaseRibbonElement* pFocused = GetFocused();
    if (pFocused == pElement)
        return;
    if (pFocused != NULL) {
        pFocused->focused = FALSE;
        pFocused->OnSetFocus(FALSE);
        if (pFocused->highlighted) {
            pFocused->highlighted = FALSE;
            pFocused->OnHighlight(FALSE);
            if (highlightedElement == pFocused)
                highlightedElement = NULL;
        }
        pFocused->Redraw();
    }
    // The old element has lost its focus by now, so two elements of the panel are not focused at
    // the same time.
    if (pElement != NULL) {
        pElement->highlighted = TRUE;
        pElement->OnHighlight(TRUE);
        pElement->focused = TRUE;
        pElement->OnSetFocus(TRUE);
        pElement->Redraw();
        highlightedElement = pElement;
    }
}

CUIXBaseRibbonElement* CUIXRibbonPanel::GetFirstTabStop()
{
    // A gallery first offers a stop of its own; if it has none, the members are searched like
    // those of an ordinary panel.
    if (paletteButton != NULL)
        if (CUIXBaseRibbonElement* pStop = GetGalleryEndTabStop(FALSE))
            return pStop;
    for (int i = 0; i < elements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pStop = elements[i]->GetFirstTabStop())
            return pStop;
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonPanel::GetLastTabStop()
{
    if (paletteButton != NULL)
        if (CUIXBaseRibbonElement* pStop = GetGalleryEndTabStop(TRUE))
            return pStop;
    // Runs backwards and asks for the last stop inside each member, so a group yields its final
    // element.
    for (int i = (int)elements.GetSize() - 1; i >= 0; i--) {
        if (CUIXBaseRibbonElement* pStop = elements[i]->GetLastTabStop())
            return pStop;
    }
    return NULL;
}

// Tab follows the order of the list and the arrows follow positions on screen. NULL means there is
// nowhere to go, or nothing is highlighted to start from; OnKey handles both cases itself.
CUIXBaseRibbonElement* CUIXRibbonPanel::FindNextByKey(const CUIXRibbonElementArray& candidates, UINT nChar) const
{
    const int nCount = (int)candidates.GetSize();
    if (nCount == 0 || highlightedElement == NULL)
        return NULL;
    if (nChar == VK_TAB) {
        int nIndex = -1;
        for (int i = 0; i < nCount; i++) {
            if (candidates[i] == highlightedElement)
                nIndex = i;
        }
        const BOOL bBack = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (nIndex < 0)
            return candidates[bBack ? nCount - 1 : 0];
        // Wraps at both ends. With four candidates, Tab from index 3 gives 4 % 4 = 0, and
        // Shift+Tab from index 0 gives 3 % 4 = 3. Adding the count less one avoids a negative
        // remainder.
        return candidates[(nIndex + (bBack ? nCount - 1 : 1)) % nCount];
    }
    // The nearest candidate whose rectangle lies wholly beyond the highlighted one in the key's direction,
    // measured between centres, with the sideways distance weighing double so that straight lines win.
    const CRect rectFrom = highlightedElement->rect;
    const CPoint ptFrom = rectFrom.CenterPoint();
    CUIXBaseRibbonElement* pBest = NULL;
    long nBest = LONG_MAX;
    for (int i = 0; i < nCount; i++) {
        CUIXBaseRibbonElement* pCandidate = candidates[i];
        const CRect rectTo = pCandidate->rect;
        if (pCandidate == highlightedElement || rectTo.IsRectEmpty() || !pCandidate->IsTabStop())
            continue;
        CRect rectInPanel;
        // Skips elements that lie outside the panel's rectangle; the test is dropped if the panel
        // has no rectangle of its own.
        if (!rect.IsRectEmpty() && !rectInPanel.IntersectRect(rectTo, rect))
            continue;
        const CPoint ptTo = rectTo.CenterPoint();
        long nAlong = 0;
        long nSide = 0;
        switch (nChar) {
        case VK_DOWN: nAlong = rectTo.top - rectFrom.bottom; nSide = ptTo.x - ptFrom.x; break;
        case VK_UP: nAlong = rectFrom.top - rectTo.bottom; nSide = ptTo.x - ptFrom.x; break;
        case VK_RIGHT: nAlong = rectTo.left - rectFrom.right; nSide = ptTo.y - ptFrom.y; break;
        case VK_LEFT: nAlong = rectFrom.left - rectTo.right; nSide = ptTo.y - ptFrom.y; break;
        default: return NULL;
        }
        // A negative distance means the candidate overlaps the start or lies behind it. Zero is
        // allowed, so items whose edges touch can be reached.
        if (nAlong < 0)
            continue;
        // A candidate 40 away in a straight line scores 40, while one 10 away but 20 to the side
        // scores 10 + 2 * 20 = 50, so the straight one wins. On a tie the earlier candidate stays,
        // because the comparison is strict.
        const long nDistance = nAlong + 2 * labs(nSide);
        if (nDistance < nBest) {
            nBest = nDistance;
            pBest = pCandidate;
        }
    }
    return pBest;
}

// Scrolls the popup until the element lies within the bar. Needs parentMenuBar to be set, which
// OnKey checks before calling. It does nothing if the bar's parent is not a ribbon panel menu.
void CUIXRibbonPanel::ScrollMenuTo(CUIXBaseRibbonElement* pElement)
{
    CUIXRibbonPanelMenuBar* pMenuBar = parentMenuBar;
    CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pMenuBar->GetParent());
    if (pPopup == NULL)
        return;
    CRect rectClient;
    pMenuBar->GetClientRect(rectClient);
    // Each step moves the items by one and lays the bar out again, which moves the element's rectangle.
    BOOL bScrolled = FALSE;
    BOOL bStuck = FALSE;
    while (pElement->rect.bottom > rectClient.bottom && !bStuck) {
        // Ends the loop when the popup cannot scroll further; without it an element that does not
        // fit would keep the loop running forever.
        bStuck = !pPopup->IsScrollDnAvailable();
        if (!bStuck) {
            pMenuBar->ScrollOffset++;
            pMenuBar->AdjustLocations();
            pPopup->RecalcLayout();
            // Read again after each step, since laying out the popup can change the size of the
            // bar.
            pMenuBar->GetClientRect(rectClient);
            bScrolled = TRUE;
        }
    }
    while (pElement->rect.top < rectClient.top && !bStuck) {
        bStuck = !pPopup->IsScrollUpAvailable();
        if (!bStuck) {
            pMenuBar->ScrollOffset--;
            pMenuBar->AdjustLocations();
            pPopup->RecalcLayout();
            pMenuBar->GetClientRect(rectClient);
            bScrolled = TRUE;
        }
    }
    if (bScrolled && !bStuck)
        pMenuBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (CUIXBaseRibbonElement* pOwner = pPopup->ParentRibbonElement)
        pOwner->OnReservedHook((WPARAM)pMenuBar, (LPARAM)pElement);
}

// Handles a key in three stages: the highlighted element may take it, otherwise the switch picks a
// new element or an activation, and the code below carries that out. Returns TRUE when the key was
// used up.
BOOL CUIXRibbonPanel::OnKey(UINT nChar)
{
    if (elements.GetSize() == 0)
        return FALSE;
    if (highlightedElement != NULL && highlightedElement->OnProcessKey(nChar))
        return TRUE;

    CUIXRibbonPanelMenuBar* pMenuBar = parentMenuBar;
    // Known only through a popup bar, so for a panel without one the ribbon bar steps below are
    // skipped.
    CUIXRibbonBar* pRibbonBar = pMenuBar != NULL ? pMenuBar->GetRibbonBar() : NULL;
    CUIXBaseRibbonElement* pNew = NULL;
    BOOL bActivate = FALSE;
    BOOL bArrow = FALSE;

    switch (nChar) {
    case VK_RETURN:
    case VK_SPACE:
        bActivate = TRUE;
        break;
    case VK_HOME:
    case VK_END:
        if (menuMode)
            pNew = nChar == VK_HOME ? GetFirstTabStop() : GetLastTabStop();
        break;
    case VK_LEFT: {
        CUIXPopupMenu* pPopup = pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL
                                    ? DYNAMIC_DOWNCAST(CUIXPopupMenu, pMenuBar->GetParent())
                                    : NULL;
        // In a submenu, Left closes this level unless the highlighted item looks like a button,
        // where Left moves between neighbours instead.
        if (menuMode && pPopup != NULL && pPopup->GetParentPopupMenu() != NULL &&
            (highlightedElement == NULL || !highlightedElement->IsButtonLookInMenu())) {
            // The key tips of this sub-menu go back to those of the level that opened it.
            if (pRibbonBar != NULL && pRibbonBar->keyTipTarget == this)
                pRibbonBar->ShowKeyTips(pRibbonBar->keyTipBackTarget);
            pPopup->CloseMenu(FALSE);
            // Returns at once, because closing the menu can take this panel's window with it.
            return TRUE;
        }
        bArrow = TRUE;
        break;
    }
    case VK_RIGHT:
        if (menuMode && highlightedElement != NULL && highlightedElement->HasMenu() &&
            !highlightedElement->IsDroppedDown()) {
            CUIXBaseRibbonElement* pElement = highlightedElement;
            pElement->OnShowPopupMenu();
            // Home highlights the first tab stop when it reaches a menu panel, so a submenu opened
            // by key starts with an item selected.
            if (pElement->popupMenu != NULL && pElement->popupMenu->GetSafeHwnd() != NULL)
                pElement->popupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
            return FALSE;
        }
        bArrow = TRUE;
        break;
    case VK_UP:
    case VK_DOWN:
    case VK_TAB:
        bArrow = TRUE;
        break;
    default:
        if (!menuMode)
            break;
        {
            UINT nKey = nChar;
            // Letters are compared in upper case on both sides, so the case of the typed key does
            // not matter.
            if (CUIXKeyboardManager::IsKeyPrintable(nKey))
                nKey = CUIXKeyboardManager::TranslateCharToUpper(nKey);
            for (int i = 0; i < elements.GetSize(); i++) {
                CUIXBaseRibbonElement* pElement = elements[i];
                // Asked before the label is examined, so an element can claim a key that is not
                // its mnemonic. Elements after a mnemonic match are not asked.
                if (pElement->OnMenuKey(nKey))
                    return TRUE;
                const CString& strLabel = pElement->GetText();
                const int nAmpersand = strLabel.Find(_T('&'));
                // Skips labels without a mnemonic mark and those where the mark is the last
                // character. For "E&xit" the mark is at 1, so the mnemonic is "x", compared as
                // "X".
                if (nAmpersand < 0 || nAmpersand + 1 >= strLabel.GetLength())
                    continue;
                TCHAR szMnemonic[2] = {strLabel[nAmpersand + 1], 0};
                ::CharUpper(szMnemonic);
                // The cast through the unsigned type keeps characters above 127 from turning into
                // huge values in builds with single-byte text.
                if ((UINT)(TBYTE)szMnemonic[0] != nKey)
                    continue;
                // The first element with the mnemonic decides: a disabled one stops the search.
                if (!pElement->IsDisabled()) {
                    pNew = pElement;
                    bActivate = TRUE;
                }
                break;
            }
        }
        break;
    }

    if (bArrow) {
        if (highlightedElement == NULL) {
            // With nothing highlighted, Left and Up enter from the end and the other keys from the
            // start.
            pNew = (nChar == VK_LEFT || nChar == VK_UP) ? GetLastTabStop() : GetFirstTabStop();
        } else {
            if (nChar == VK_DOWN || nChar == VK_UP)
                ScrollGalleryToKey(nChar);
            CUIXRibbonElementArray visible;
            GetVisibleElements(visible);
            CUIXRibbonElementArray candidates;
            for (int i = 0; i < visible.GetSize(); i++) {
                // Under restricted navigation only elements marked as search results can be
                // reached.
                if (!restrictedNavigation || visible[i]->searchResult)
                    candidates.Add(visible[i]);
            }
            pNew = FindNextByKey(candidates, nChar);
            // In a menu, Down with nothing further below wraps to the first tab stop, and Up from
            // the top wraps to the last. Restricted navigation does not wrap.
            if (pNew == NULL && menuMode && !restrictedNavigation)
                pNew = nChar == VK_DOWN ? GetFirstTabStop() : GetLastTabStop();
        }
    }

    if (pNew != NULL && pNew != highlightedElement) {
        // Done before the new element is set, since DropHighlight clears highlightedElement.
        if (CUIXBaseRibbonElement* pOld = highlightedElement)
            DropHighlight(pOld, TRUE);
        if (g_uixGlobalData.accessibilityOn && pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL) {
            CUIXRibbonElementArray visible;
            GetVisibleElements(visible);
            for (int i = 0; i < visible.GetSize(); i++) {
                if (visible[i] == pNew) {
                    // The child data is filled before the event is raised, because a client may
                    // ask for it as soon as it hears the event. The child number is the position
                    // in the visible list plus one.
                    pMenuBar->FillAccChildData(i + 1);
                    g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, pMenuBar->GetSafeHwnd(), OBJID_CLIENT,
                                                       i + 1);
                    break;
                }
            }
        }
        highlightedElement = pNew;
        pNew->highlighted = TRUE;
        pNew->OnHighlight(TRUE);
        // An icon reached by keys comes into view, the scroll bar following it.
        if (paletteButton != NULL)
            EnsureGalleryItemVisible(pNew, TRUE);
        pNew->focused = TRUE;
        pNew->OnSetFocus(TRUE);
        pNew->Redraw();
        // Comes after the element is highlighted, so the scrolled bar is redrawn with the new
        // state.
        if (pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL)
            ScrollMenuTo(pNew);
    }
    // A plain move ends here. A mnemonic sets both the new element and the activation, so it goes
    // on, with highlightedElement now being the matched element.
    if (pNew != NULL && !bActivate)
        return TRUE;

    if (bActivate) {
        CUIXRibbonButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonButton, highlightedElement);
        // Elements that are not buttons cannot be clicked from here. The key still counts as used
        // if a mnemonic has just highlighted one.
        if (pButton == NULL)
            return pNew != NULL;
        if (pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL)
            pMenuBar->KillOpenSubMenuTimer();
        if (!pButton->HasMenu()) {
            if (!pButton->IsDisabled()) {
                if (pRibbonBar != NULL && pRibbonBar->keyboardMode)
                    pRibbonBar->CancelKeyboardMode(TRUE);
                // Fetched before the click, because the command may close the popup; the focus
                // then returns to the frame. A disabled button runs nothing but still uses up the
                // key.
                CWnd* pTopLevel = pRibbonBar != NULL ? pRibbonBar->GetTopLevelFrame() : NULL;
                pButton->OnClick(pButton->rect.TopLeft());
                if (pTopLevel != NULL && pTopLevel->GetSafeHwnd() != NULL)
                    pTopLevel->SetFocus();
            }
            return TRUE;
        }
        const HWND hMenuBar = pMenuBar != NULL ? pMenuBar->GetSafeHwnd() : NULL;
        pButton->OnShowPopupMenu();
        // Showing the menu may have destroyed the bar, and with it the button, so the saved handle
        // is tested before the button is read again.
        if (hMenuBar != NULL && !::IsWindow(hMenuBar))
            return TRUE;
        if (pButton->popupMenu != NULL && pButton->popupMenu->GetSafeHwnd() != NULL)
            pButton->popupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
        return TRUE;
    }
    return FALSE;
}

// Opens the panel's members as a popup under the given element, or under the default button when
// none is given. Returns NULL if the owner has no window or the popup cannot be created.
CUIXPopupMenu* CUIXRibbonPanel::ShowPopup(CUIXBaseRibbonElement* pElement)
{
    if (pElement == NULL)
        pElement = &defaultButton;
    CWnd* pOwner = pElement->GetOwnerWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL)
        return NULL;
    if (!pElement->IsQATCopy() && parentCategory != NULL)
        parentCategory->EnsureVisible(pElement);
    const BOOL bRTL = (pOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;

    // The widths may be missing, for example after CleanUpSizes. They are measured with the
    // window's own font, as text measured in another font would give wrong sizes.
    if (widths.GetSize() == 0 && parentCategory != NULL) {
        CWnd* pParent = pElement->GetParentWnd();
        if (pParent == NULL || pParent->GetSafeHwnd() == NULL)
            pParent = pOwner;
        CClientDC dc(pParent);
        CFont* pFont = CFont::FromHandle((HFONT)pParent->SendMessage(WM_GETFONT));
        CFont* pOldFont = pFont != NULL && pFont->GetSafeHandle() != NULL ? dc.SelectObject(pFont) : NULL;
        RecalcWidths(&dc, parentCategory->GetMaxHeight(&dc));
        // The original font goes back before the device context is released at the end of this
        // block.
        if (pOldFont != NULL)
            dc.SelectObject(pOldFont);
    }

    CRect rectElement = pElement->rect;
    pOwner->ClientToScreen(rectElement);
    CUIXRibbonPanelMenu* pPopup = new CUIXRibbonPanelMenu(this);
    pPopup->SetParentRibbonElement(pElement);
    // The popup opens at the element's lower edge, starting from the left in a normal window and
    // from the right in a mirrored one.
    if (!pPopup->Create(pOwner, bRTL ? rectElement.right : rectElement.left, rectElement.bottom, NULL, FALSE, FALSE))
        return NULL;
    // Recorded only once the window exists, so an element is not marked as open after a failed
    // creation.
    pElement->SetDroppedDown(pPopup);
    return pPopup;
}
