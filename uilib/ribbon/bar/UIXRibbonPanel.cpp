/*
 * Builds, copies, searches and tears down a ribbon panel, which owns a list of elements and holds
 * two built-in buttons, one for its collapsed state and one for launching a command. Both
 * constructors go through CommonInit, which sets the state and ties the buttons to the panel. The
 * parent category is handed down to members and buttons, and it is also the panel's way to the
 * ribbon bar. CopyFrom fills a popup's panel with new elements linked to their sources, while
 * searches walk the members in list order and stop at the first hit.
 */
#include "UIXRibbonPanel.h"

#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanelMenuBar.h"

IMPLEMENT_DYNCREATE(CUIXRibbonPanel, CUIXBaseAccessibleObject)

namespace {

int g_nextDefaultButtonId = CUIXRibbonPanel::kFirstDefaultButtonId;

} // namespace

int CUIXRibbonPanel::NextDefaultButtonId()
{
    // Handing out -101 moves the counter to -102, which the check turns into -109, so the next
    // call returns -109.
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

CUIXRibbonPanel::CUIXRibbonPanel(CUIXRibbonPaletteButton* pPaletteButton) : widthMap(10), defaultButton(this)
{
    CommonInit(NULL, NULL, TRUE);
    paletteButton = pPaletteButton;
}

void CUIXRibbonPanel::CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon)
{
    quickAccessMembers = FALSE;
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
    const int nNewLine = name.Find(_T('\n'));
    // For "Font\nFN" the newline is at index 4, so the keys become "FN" and the name "Font". The
    // keys must be taken first, since the next line cuts them off the name.
    if (nNewLine >= 0) {
        defaultButton.keys = name.Mid(nNewLine + 1);
        name = name.Left(nNewLine);
    }
    launchButton.ownerPanel = this;
    defaultButton.SetText(name);
    // Each constructed panel uses up an id, including the private panels made for popups, so an id
    // does not carry over from a panel to its copy.
    defaultButton.id = (UINT)NextDefaultButtonId();
    defaultButton.smallIcon = hIcon;
    defaultButton.autoDestroyIcons = bAutoDestroyIcon;
    defaultButton.smallImageIndex = -1;
}

CUIXRibbonPanel::~CUIXRibbonPanel()
{
    // An open drop-down hangs from one of the elements, so it is closed before they are deleted.
    // The collapsed button is asked separately because GetDroppedDown looks only at the members.
    if (CUIXBaseRibbonElement* pDropped = GetDroppedDown())
        pDropped->ClosePopupMenu();
    else if (defaultButton.IsDroppedDown())
        defaultButton.ClosePopupMenu();
    for (int i = 0; i < elements.GetSize(); i++)
        delete elements[i];
    elements.RemoveAll();
}

void CUIXRibbonPanel::SetParentCategory(CUIXRibbonCategory* pCategory)
{
    parentCategory = pCategory;
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->SetParentCategory(pCategory);
    defaultButton.SetParentCategory(pCategory);
    launchButton.SetParentCategory(pCategory);
}

// Meant for a newly constructed panel: widths and elements are appended to what is there, not
// replaced. The default button, menuMode and backstageView are not copied, so a caller that needs
// them sets them itself.
void CUIXRibbonPanel::CopyFrom(CUIXRibbonPanel& src)
{
    name = src.name;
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
    for (int i = 0; i < src.elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pSource = src.elements[i];
        // A member whose class cannot be created at run time is left out, so indexes in the copy
        // can differ from those in the source.
        CUIXBaseRibbonElement* pCopy =
            DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, pSource->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL)
            continue;
        pCopy->CopyFrom(*pSource);
        pCopy->SetOriginal(pSource);
        elements.Add(pCopy);
    }
    launchButton.CopyFrom(src.launchButton);
    launchButton.SetOriginal(&src.launchButton);
}

// Goes from the popup bar to its parent window, so it gives NULL until the bar has a window and
// whenever that parent is not a popup menu.
CUIXBaseRibbonElement* CUIXRibbonPanel::GetPopupOwnerButton() const
{
    if (parentMenuBar == NULL || parentMenuBar->GetSafeHwnd() == NULL)
        return NULL;
    CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, parentMenuBar->GetParent());
    return pPopup != NULL ? pPopup->ParentRibbonElement : NULL;
}

void CUIXRibbonPanel::Add(CUIXBaseRibbonElement* pElement)
{
    pElement->SetParentCategory(parentCategory);
    elements.Add(pElement);
}

BOOL CUIXRibbonPanel::HasElement(const CUIXBaseRibbonElement* pElement) const
{
    // The two built-in buttons are not in the elements list and have to be compared by address.
    if (pElement == &defaultButton || pElement == &launchButton)
        return TRUE;
    for (int i = 0; i < elements.GetSize(); i++) {
        if (elements[i]->Find(pElement) != NULL)
            return TRUE;
    }
    return FALSE;
}

CUIXBaseRibbonElement* CUIXRibbonPanel::FindByID(UINT uiCmdID, BOOL bNonCustom) const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        // Each member searches itself by id, so the result may be an element nested in a member.
        // The default and launch buttons are not searched.
        CUIXBaseRibbonElement* pFound = bNonCustom ? elements[i]->FindByIDNonCustom(uiCmdID)
                                                   : elements[i]->FindByID(uiCmdID);
        if (pFound != NULL)
            return pFound;
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonPanel::GetDroppedDown() const
{
    for (int i = 0; i < elements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = elements[i]->GetDroppedDown())
            return pElement;
    }
    return NULL;
}

BOOL CUIXRibbonPanel::Is2010Look() const
{
    CUIXRibbonBar* pBar = parentCategory != NULL ? parentCategory->GetParentRibbonBar() : NULL;
    return pBar != NULL && pBar->Is2010Look();
}
