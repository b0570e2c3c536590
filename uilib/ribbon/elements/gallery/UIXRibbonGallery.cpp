/*
 * Lays out, scrolls and draws a gallery of picture items on a ribbon panel and opens its
 * drop-down. In the grid look the icons array holds optional group captions, one icon per item and
 * three special icons at the end: scroll up, scroll down and More. RebuildIcons creates them,
 * OnAfterChangeRect works out the visible rows and columns, and RepositionIcons places the items
 * from these and firstRow. A click comes to OnClickPaletteIcon, which scrolls the grid or moves
 * the selection and stores it in SelectedItems. While IsButtonMode is true, layout, hit testing
 * and drawing pass to CUIXRibbonButton.
 */
#include "UIXRibbonGallery.h"

#include "UIXRibbonPanelMenu.h"

#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMDIFrameWnd.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <oleacc.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonPaletteButton, CUIXRibbonButton)

namespace {

// The strip column of the special icons is this much wider than the drop-down arrow.
const int kSpecialColumnExtra = 6;
// A panel gallery is its rows of small icons plus this, or one row of larger ones plus this.
const int kSmallIconsExtraHeight = 6;
const int kLargeIconsExtraHeight = 18;
const int kDropDownExtraWidth = 12;
// Small icons fill at least this many rows of a panel.
const int kSmallIconsMinRows = 3;
// Icons per row in the drop-down when the gallery chooses: small icons, else at least this many.
const int kMenuSmallColumns = 10;
const int kMenuMinColumns = 4;
// The drop-down over an in-panel gallery opens this far below its top.
const int kDropDownOverlap = 3;
// Captions indent the group name.
const LPCTSTR kCaptionIndent = _T("   ");

} // namespace

CString CUIXRibbonPaletteButton::LoadLibraryString(UINT uiId)
{
    return UIXRibbonLoadString(uiId);
}

CUIXRibbonPaletteButton::CUIXRibbonPaletteButton()
{
    CommonInit();
}

CUIXRibbonPaletteButton::CUIXRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                                 int nLargeImageIndex, UINT uiImagesResID, int cxImage)
    : CUIXRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex)
{
    CommonInit();
    if (uiImagesResID != 0 && cxImage > 0) {
        // This first load only supplies the height, so an icon is cxImage wide and as high as the
        // strip. The images are then loaded again into the list, whose count gives the number of
        // items. With no items the gallery is in button mode.
        BITMAP bm = {};
        HBITMAP hBitmap = (HBITMAP)::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(uiImagesResID),
                                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        if (hBitmap != NULL && ::GetObject(hBitmap, sizeof(bm), &bm) != 0) {
            images.SetImageSize(CSize(cxImage, bm.bmHeight));
            images.LoadFromResourceId(uiImagesResID);
        }
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        itemCount = images.GetCount();
    }
}

CUIXRibbonPaletteButton::CUIXRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                                 int nLargeImageIndex, CSize sizeIcon, int nIcons,
                                                 BOOL bDefaultButtonStyle)
    : CUIXRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex)
{
    CommonInit();
    ownerDrawn = TRUE;
    defaultIconLook = bDefaultButtonStyle;
    images.SetImageSize(sizeIcon);
    itemCount = nIcons;
}

void CUIXRibbonPaletteButton::CommonInit()
{
    selectionId = 0;
    buttonLook = FALSE;
    notifySelectionId = FALSE;
    visibleColumns = 0;
    panelColumns = kPanelColumns;
    visibleRows = 0;
    smallIcons = FALSE;
    firstRow = 0;
    lastFirstRow = 0;
    selectedItem = 0;
    resizableDropDown = FALSE;
    verticalResizeOnly = FALSE;
    menuColumns = -1;
    ownerDrawn = FALSE;
    defaultIconLook = TRUE;
    itemCount = 0;
    plainItemAreas = FALSE;
    collapsed = FALSE;
    resetPanelColumns = FALSE;
    hostWnd = NULL;
    listLook = FALSE;
    drawDisabledItems = FALSE;
    itemCheckBoxes = FALSE;
    checkBoxInside = TRUE;
    checkBoxCorner = cornerBottomRight;
    imagesFaceColor = g_uixGlobalData.colorButtonFace;
}

CUIXRibbonPaletteButton::~CUIXRibbonPaletteButton()
{
    RemoveAllIcons();
}

int CUIXRibbonPaletteButton::LookupSelectedItem(UINT uiKey)
{
    int nItem = -1;
    return SelectedItems.Lookup(uiKey, nItem) ? nItem : -1;
}

// ---- Icons --------------------------------------------------------------------------------------------------

CUIXRibbonPaletteIcon* CUIXRibbonPaletteButton::GetItemIcon(int nPosition) const
{
    // Counts palette icons and passes over captions, so a position is an item index and not an
    // index into icons. With captions before items 0 and 3 of five items, position 3 is icons[5];
    // positions 5, 6 and 7 are the scroll-up, scroll-down and More icons.
    int nAt = 0;
    for (int i = 0; i < icons.GetSize(); i++) {
        CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, icons[i]);
        if (pIcon != NULL && nAt++ == nPosition)
            return pIcon;
    }
    return NULL;
}

CUIXRibbonPaletteIcon* CUIXRibbonPaletteButton::GetMenuIcon() const
{
    for (INT_PTR i = icons.GetSize() - 1; i >= 0; i--) {
        CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, icons[i]);
        if (pIcon != NULL && pIcon->IsMenuIcon())
            return pIcon;
    }
    return NULL;
}

// The gallery owns its icons and deletes them here, so pointers handed out earlier, as by
// GetItemIcon or GetMenuElements, are no longer valid.
void CUIXRibbonPaletteButton::RemoveAllIcons()
{
    for (int i = 0; i < icons.GetSize(); i++)
        delete icons[i];
    icons.RemoveAll();
}

// Builds the array from itemCount and the groups. groupStarts rises, so one pass with nGroup is
// enough: starts 0 and 3 with five items give caption, 0, 1, 2, caption, 3, 4 and the three
// special icons. In the list look the icons are not made from itemCount, and the call leaves them
// as they are.
void CUIXRibbonPaletteButton::RebuildIcons()
{
    if (listLook)
        return;
    RemoveAllIcons();
    int nGroup = 0;
    for (int i = 0; i < itemCount; i++) {
        while (nGroup < groupStarts.GetSize() && groupStarts[nGroup] < i)
            nGroup++;
        if (nGroup < groupStarts.GetSize() && groupStarts[nGroup] == i) {
            const CString& strName = groupNames[nGroup];
            CUIXRibbonLabel* pCaption = new CUIXRibbonLabel(strName.IsEmpty() ? _T("") : kCaptionIndent + strName);
            pCaption->userData = (DWORD_PTR)pCaption;
            pCaption->galleryGroupCaption = TRUE;
            pCaption->SetParentCategory(parentCategory);
            icons.Add(pCaption);
            nGroup++;
        }
        CUIXRibbonPaletteIcon* pIcon = new CUIXRibbonPaletteIcon(this, i);
        pIcon->checked = i == selectedItem;
        icons.Add(pIcon);
    }
    CreateSpecialIcons();
}

// The order is a rule that other methods count on: OnAfterChangeRect stacks the last three entries
// from top to bottom, GetDroppedDown takes the last one for More, the scroll icons are found at
// positions itemCount and itemCount + 1, and ScrollGrid reads the column's left edge from the
// first of the three.
void CUIXRibbonPaletteButton::CreateSpecialIcons()
{
    for (int nIndex : {CUIXRibbonPaletteIcon::scrollUpIcon, CUIXRibbonPaletteIcon::scrollDownIcon,
                       CUIXRibbonPaletteIcon::menuIcon})
        icons.Add(new CUIXRibbonPaletteIcon(this, nIndex));
}

// Items fill the grid row by row, and only the rows from firstRow on, visibleRows of them, get a
// rectangle. With 5 columns, 2 visible rows and firstRow 1, items 5 to 14 are shown; item 7 stands
// in the top row, third column. The rest get an empty rectangle, which tells OnClickPaletteIcon
// that an item is out of view. Captions take no cell here.
void CUIXRibbonPaletteButton::RepositionIcons()
{
    const CSize sizeItem = GetItemSize();
    const int m = GetIconMargin();
    CRect rectGrid = rect;
    rectGrid.DeflateRect(0, m);
    const CSize sizeCell(sizeItem.cx + 2 * m, sizeItem.cy + 2 * m);
    // Height left over after whole rows is split above and below them; ScrollGrid repeats this sum
    // and must stay in step with it.
    const int yOffset = std::max<int>(0, (rectGrid.Height() - sizeCell.cy * visibleRows) / 2);

    int nRow = 0;
    int nColumn = 0;
    for (int i = 0; i < icons.GetSize(); i++) {
        CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, icons[i]);
        if (pIcon == NULL)
            continue;
        pIcon->firstColumn = pIcon->lastColumn = pIcon->firstRow = pIcon->lastRow = FALSE;
        pIcon->SetParentMenu(parentMenuBar);
        if (!pIcon->IsItem()) {
            // The scroll icons are switched off at the ends: up at row 0, down once firstRow has
            // reached lastFirstRow. When all items fit, lastFirstRow is 0 or less and both are
            // off.
            if (pIcon->IsScrollUpIcon())
                pIcon->disabled = firstRow == 0;
            else if (pIcon->itemIndex == CUIXRibbonPaletteIcon::scrollDownIcon)
                pIcon->disabled = firstRow >= lastFirstRow;
            continue;
        }
        if (nRow < firstRow || nRow >= firstRow + visibleRows) {
            pIcon->rect.SetRectEmpty();
        } else {
            const int x = rectGrid.left + sizeCell.cx * nColumn + 2;
            const int y = (nRow - firstRow) * sizeCell.cy + rectGrid.top + yOffset;
            pIcon->rect.SetRect(x, y, x + sizeCell.cx, y + sizeCell.cy);
            pIcon->firstColumn = nColumn == 0;
            pIcon->lastColumn = nColumn + 1 == visibleColumns;
            pIcon->firstRow = nRow == firstRow;
            pIcon->lastRow = nRow - firstRow + 1 == visibleRows;
        }
        pIcon->RepositionCheckBox();
        // With no visible columns each item ends its row at once, and with no visible rows no item
        // gets a rectangle; this is how button mode clears them.
        if (++nColumn >= visibleColumns) {
            nColumn = 0;
            nRow++;
        }
    }
}

void CUIXRibbonPaletteButton::ScrollGrid(int nFirstRowBefore)
{
    CWnd* pWnd = GetHostWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || rect.IsRectEmpty() || !pWnd->IsWindowVisible() ||
        hostWnd != NULL) {
        Redraw();
        return;
    }
    // The rows on show move by whole cells: the window moves their pixels, and only the rows scrolled in are
    // drawn again.
    const CSize sizeItem = GetItemSize();
    const int m = GetIconMargin();
    const CSize sizeCell(sizeItem.cx + 2 * m, sizeItem.cy + 2 * m);
    CRect rectGrid = rect;
    rectGrid.DeflateRect(0, m);
    const int yOffset = std::max<int>(0, (rectGrid.Height() - sizeCell.cy * visibleRows) / 2);
    const CRect rectCells(rect.left + 2, rectGrid.top + yOffset, rect.left + 2 + sizeCell.cx * visibleColumns,
                          rectGrid.top + yOffset + sizeCell.cy * visibleRows);
    // Scrolling down from row 0 to row 1 with cells 24 high gives -24, so the pixels move up by
    // one row.
    const int dy = (nFirstRowBefore - firstRow) * sizeCell.cy;
    if (dy == 0 || rectCells.IsRectEmpty())
        return;
    // The column of scroll icons reaches into the last cells; what lies under it is drawn again, not moved.
    CRect rectMoved = rectCells;
    if (icons.GetSize() >= 3 && icons[icons.GetSize() - 3]->rect.left < rectMoved.right) {
        rectMoved.right = icons[icons.GetSize() - 3]->rect.left;
        pWnd->InvalidateRect(CRect(rectMoved.right, rectCells.top, rectCells.right, rectCells.bottom), TRUE);
    }
    // The same rectangle limits what moves and where it may land, so the pixels stay inside the
    // cells. The uncovered strip is invalidated, and UpdateWindow paints it now, before another
    // scroll could move undrawn pixels.
    pWnd->ScrollWindowEx(0, dy, rectMoved, rectMoved, NULL, NULL, SW_INVALIDATE | SW_ERASE);
    pWnd->UpdateWindow();
}

void CUIXRibbonPaletteButton::RedrawIcons()
{
    for (int i = 0; i < icons.GetSize(); i++)
        icons[i]->Redraw();
}

void CUIXRibbonPaletteButton::RepaintHost()
{
    if (hostWnd != NULL && hostWnd->GetSafeHwnd() != NULL)
        hostWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- Items --------------------------------------------------------------------------------------------------

void CUIXRibbonPaletteButton::AddGroup(LPCTSTR lpszGroupName, int nItems)
{
    // Groups exist only for owner-drawn galleries; in others the call does nothing. Each group
    // starts where the items ended before: adding 3 and then 2 items to an empty gallery gives
    // starts 0 and 3 and an itemCount of 5. The icons are dropped, and GetRegularSize or
    // OnShowPopupMenu builds them again when it finds none.
    if (!ownerDrawn)
        return;
    groupNames.Add(lpszGroupName != NULL ? lpszGroupName : _T(""));
    groupStarts.Add(itemCount);
    itemCount += nItems;
    RemoveAllIcons();
}

void CUIXRibbonPaletteButton::AddSubItem(CUIXBaseRibbonElement* pSubItem, int nIndex, BOOL bOnTop)
{
    pSubItem->aboveGallery = bOnTop;
    CUIXRibbonButton::AddSubItem(pSubItem, nIndex);
}

// Counts palette icons as GetItemIcon does, so captions do not shift the index, and an index that
// matches no icon, such as -1, leaves every icon unchecked. The selection is stored under the
// selection key as well, where OnShowPopupMenu looks it up before opening.
void CUIXRibbonPaletteButton::SelectItem(int nItemIndex)
{
    selectedItem = nItemIndex;
    int nAt = 0;
    for (int i = 0; i < icons.GetSize(); i++)
        if (CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, icons[i]))
            pIcon->checked = nAt++ == nItemIndex;
    SelectedItems[GetSelectionKey()] = nItemIndex;
    Redraw();
    RepaintHost();
}

void CUIXRibbonPaletteButton::SetItemCheck(int nItemIndex, BOOL bCheck)
{
    if (CUIXRibbonPaletteIcon* pIcon = GetItemIcon(nItemIndex)) {
        pIcon->SetCheck(bCheck, FALSE);
        pIcon->Redraw();
    }
    RepaintHost();
}

// The array grows only to the highest index used, so it can be shorter than the item list;
// GetIconToolTip tests for that.
void CUIXRibbonPaletteButton::SetItemToolTip(int nItemIndex, LPCTSTR lpszToolTip)
{
    if (nItemIndex < 0)
        return;
    if (nItemIndex >= itemToolTips.GetSize())
        itemToolTips.SetSize(nItemIndex + 1);
    itemToolTips[nItemIndex] = lpszToolTip;
}

void CUIXRibbonPaletteButton::Clear()
{
    SelectedItems.RemoveKey(GetSelectionKey());
    RemoveAllIcons();
    groupNames.RemoveAll();
    groupStarts.RemoveAll();
    itemToolTips.RemoveAll();
    images.Clear();
    firstRow = lastFirstRow = itemCount = 0;
}

void CUIXRibbonPaletteButton::SetNotifySelectionID(BOOL bSet)
{
    notifySelectionId = bSet;
    if (CUIXRibbonPaletteButton* pSource = DYNAMIC_DOWNCAST(CUIXRibbonPaletteButton, original))
        pSource->notifySelectionId = bSet;
}

// This getter changes state, so it may be called just once per notification.
UINT CUIXRibbonPaletteButton::GetNotifyID()
{
    if (!notifySelectionId)
        return id;
    // One notification carries the selection id, then the command again.
    SetNotifySelectionID(FALSE);
    return selectionId;
}

// Sub-elements come first, then captions and items. The three special icons at the end belong to
// the panel grid and are left out; the list look has none, so there all icons go in. The array
// receives the gallery's own pointers, not copies, and they last only until the icons are rebuilt.
void CUIXRibbonPaletteButton::GetMenuElements(CUIXRibbonElementArray& arElements)
{
    arElements.Append(GetSubItems());
    const INT_PTR nIcons = listLook ? icons.GetSize() : std::max((INT_PTR)0, icons.GetSize() - 3);
    for (INT_PTR i = 0; i < nIcons; i++)
        arElements.Add(icons[i]);
}

int CUIXRibbonPaletteButton::GetMenuRowHeight() const
{
    return GetItemSize().cy + 2 * GetIconMargin();
}

// ---- Sizes and layout ---------------------------------------------------------------------------------------

CSize CUIXRibbonPaletteButton::GetIconSize() const
{
    // Zero means that there is nothing to measure yet, and OnAfterChangeRect then lays out no
    // grid.
    return ownerDrawn || images.GetCount() > 0 ? images.GetImageSize() : CSize(0, 0);
}

CSize CUIXRibbonPaletteButton::GetItemSize() const
{
    CSize size = GetIconSize();
    if (itemCheckBoxes && !checkBoxInside && size != CSize(0, 0))
        size.cx += CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize().cx;
    return size;
}

// Decides between the grid and a plain drop-down button. Layout, hit testing, drawing and the
// popup's owner all follow the answer, so a change in one of these flags needs a new layout. A
// gallery without items counts as a button.
BOOL CUIXRibbonPaletteButton::IsButtonMode() const
{
    return quickAccessCopy || stripMode || buttonLook || collapsed || searchResult || parentGroup != NULL ||
           itemCount == 0 || quickAccessMode;
}

CSize CUIXRibbonPaletteButton::GetRegularSize(CDC* pDC)
{
    const CSize sizeItem = GetItemSize();
    const CSize sizeSmall = parentCategory != NULL ? parentCategory->GetImageSize(FALSE) : CSize(16, 16);
    // Small means at most one and a half times the category's small image height: with 16 the
    // limit is 24, so items 24 high are small and items 25 high are not.
    smallIcons = sizeItem.cy <= sizeSmall.cy * 3 / 2;
    // The column count is reset here and not in SetInitialMode, because the choice depends on the
    // menu bar and on the item size just measured. For small icons the request stays pending.
    if (resetPanelColumns && !smallIcons) {
        panelColumns = parentMenuBar != NULL && parentMenuBar->category == NULL ? kSinglePanelPopupColumns
                                                                                 : kPanelColumns;
        resetPanelColumns = FALSE;
    }
    if (IsButtonMode())
        return CUIXRibbonButton::GetRegularSize(pDC);
    if (icons.GetSize() == 0)
        RebuildIcons();
    const CSize sizeLarge = parentCategory != NULL ? parentCategory->GetImageSize(TRUE) : CSize(0, 0);
    CSize size;
    // With large images 32 high, items 16 high get 32 * 2 / 16 = 4 rows and a height of 4 * 16 + 6
    // = 70. Items 24 high would get 2 rows, so the minimum of 3 applies and the height is 78.
    if (smallIcons) {
        int nRows = kSmallIconsMinRows;
        if (sizeLarge != CSize(0, 0) && sizeItem.cy != 0)
            nRows = std::max(nRows, (int)(sizeLarge.cy * 2 / sizeItem.cy));
        size.cx = sizeItem.cx * panelColumns;
        size.cy = nRows * sizeItem.cy + kSmallIconsExtraHeight;
    } else {
        size.cx = (sizeItem.cx + 2 * kIconMargin) * panelColumns;
        size.cy = sizeItem.cy + kLargeIconsExtraHeight;
    }
    size.cx += GetDropDownImageWidth() + kDropDownExtraWidth;
    return size;
}

CSize CUIXRibbonPaletteButton::GetIntermediateSize(CDC* pDC)
{
    return IsButtonMode() ? CUIXRibbonButton::GetIntermediateSize(pDC) : CUIXRibbonButton::GetRegularSize(pDC);
}

BOOL CUIXRibbonPaletteButton::HasLargeMode() const
{
    if (quickAccessMode)
        return FALSE;
    return !buttonLook || CUIXRibbonButton::HasLargeMode();
}

// Starts a new round of fitting: the gallery is no longer collapsed, and the next GetRegularSize
// with larger icons restores its columns, after which StretchHorizontally can take them away
// again.
void CUIXRibbonPaletteButton::SetInitialMode(BOOL bOneRow)
{
    CUIXRibbonButton::SetInitialMode(bOneRow);
    resetPanelColumns = TRUE;
    collapsed = FALSE;
}

// Every new rectangle starts again at the first row. The limits are worked out before
// RepositionIcons runs, since that method needs them to place the items and to switch the scroll
// icons.
void CUIXRibbonPaletteButton::OnAfterChangeRect(CDC* pDC)
{
    CUIXRibbonButton::OnAfterChangeRect(pDC);
    firstRow = lastFirstRow = 0;
    const CSize sizeItem = GetItemSize();
    if (sizeItem.cx == 0 || sizeItem.cy == 0 || IsButtonMode()) {
        visibleColumns = visibleRows = 0;
        RepositionIcons();
        return;
    }
    const int cxColumn = GetDropDownImageWidth() + kSpecialColumnExtra;
    const int m = GetIconMargin();
    CRect rectGrid = rect;
    rectGrid.DeflateRect(0, m);
    rectGrid.right -= cxColumn;
    visibleColumns = std::max<int>(0, rectGrid.Width() / (sizeItem.cx + 2 * m));
    visibleRows = std::max<int>(0, rectGrid.Height() / (sizeItem.cy + 2 * m));
    if (visibleColumns > 0) {
        // The highest first row is the number of rows, rounded up, less the visible ones. 23 items
        // in 5 columns need 5 rows; with 2 visible, 4 - 2 + 1 = 3, so the grid ends with rows 3
        // and 4, counted from 0.
        lastFirstRow = itemCount / visibleColumns - visibleRows;
        if (itemCount % visibleColumns != 0)
            lastFirstRow++;
    }
    RepositionIcons();

    // The column lies inside the same frame that OnDraw passes to the look, so the insets here and
    // there have to match. Its height is divided by three and the last icon takes the remainder:
    // 64 gives 21, 21 and 22.
    CRect rectColumn = rect;
    rectColumn.DeflateRect(1, 3);
    rectColumn.right -= 2;
    const int cyIcon = rectColumn.Height() / 3;
    int y = rectColumn.top;
    for (INT_PTR i = std::max((INT_PTR)0, icons.GetSize() - 3); i < icons.GetSize(); i++) {
        CUIXBaseRibbonElement* pSpecial = icons[i];
        const BOOL bLast = i == icons.GetSize() - 1;
        pSpecial->rect.SetRect(rectColumn.right - cxColumn, y, rectColumn.right, bLast ? rectColumn.bottom : y + cyIcon);
        y += cyIcon;
    }
}

BOOL CUIXRibbonPaletteButton::CanBeStretchedHorizontally()
{
    return !buttonLook && !quickAccessMode && !collapsed;
}

// Each call makes the gallery narrower, not wider: one column goes until kSinglePanelPopupColumns
// is reached, and the next call collapses it to a button. Small icons collapse at the first call.
// Once collapsed is set, CanBeStretchedHorizontally gives FALSE.
void CUIXRibbonPaletteButton::StretchHorizontally()
{
    if (smallIcons || panelColumns <= kSinglePanelPopupColumns)
        collapsed = TRUE;
    else
        panelColumns--;
}

// A gallery in a window of its own fills that window, so its rectangle follows the host's client
// area and not the stored rect.
CRect CUIXRibbonPaletteButton::GetRect() const
{
    if (hostWnd != NULL && hostWnd->GetSafeHwnd() != NULL) {
        CRect rectClient;
        hostWnd->GetClientRect(rectClient);
        return rectClient;
    }
    return rect;
}

CWnd* CUIXRibbonPaletteButton::GetOwnerWnd()
{
    return hostWnd != NULL ? hostWnd : CUIXRibbonButton::GetOwnerWnd();
}

void CUIXRibbonPaletteButton::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    CUIXRibbonButton::FillAccData(pOwner, pData);
    pData->role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
}

void CUIXRibbonPaletteButton::SetParentRibbonBar(CUIXRibbonBar* pRibbonBar)
{
    CUIXRibbonButton::SetParentRibbonBar(pRibbonBar);
    for (int i = 0; i < icons.GetSize(); i++)
        icons[i]->SetParentRibbonBar(pRibbonBar);
}

void CUIXRibbonPaletteButton::SetParentCategory(CUIXRibbonCategory* pCategory)
{
    CUIXRibbonButton::SetParentCategory(pCategory);
    for (int i = 0; i < icons.GetSize(); i++)
        icons[i]->SetParentCategory(pCategory);
}

// ---- Lookups ------------------------------------------------------------------------------------------------

CUIXBaseRibbonElement* CUIXRibbonPaletteButton::HitTest(CPoint point)
{
    if (IsButtonMode())
        return CUIXRibbonButton::HitTest(point);
    if (IsDisabled())
        return NULL;
    for (int i = 0; i < icons.GetSize(); i++)
        if (icons[i]->GetRect().PtInRect(point))
            return icons[i];
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonPaletteButton::GetPressed()
{
    for (int i = 0; i < icons.GetSize(); i++)
        if (CUIXBaseRibbonElement* pPressed = icons[i]->GetPressed())
            return pPressed;
    return NULL;
}

// In grid mode OnShowPopupMenu hangs the popup on the More icon, the last in the array, so that
// icon is asked before the gallery itself.
CUIXBaseRibbonElement* CUIXRibbonPaletteButton::GetDroppedDown()
{
    if (icons.GetSize() > 0 && icons[icons.GetSize() - 1]->IsDroppedDown())
        return icons[icons.GetSize() - 1];
    return CUIXRibbonButton::GetDroppedDown();
}

CUIXBaseRibbonElement* CUIXRibbonPaletteButton::GetHighlighted()
{
    if (IsButtonMode())
        return CUIXRibbonButton::GetHighlighted();
    for (int i = 0; i < icons.GetSize(); i++)
        if (CUIXBaseRibbonElement* pHighlighted = icons[i]->GetHighlighted())
            return pHighlighted;
    return NULL;
}

void CUIXRibbonPaletteButton::GetVisibleElements(CUIXRibbonElementArray& arElements)
{
    if (IsButtonMode()) {
        CUIXRibbonButton::GetVisibleElements(arElements);
        return;
    }
    for (int i = 0; i < icons.GetSize(); i++)
        icons[i]->GetVisibleElements(arElements);
}

CRect CUIXRibbonPaletteButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu)
{
    if (IsButtonMode())
        return CUIXRibbonButton::GetKeyTipRect(pDC, bIsMenu);
    const CSize size = GetKeyTipSize(pDC);
    if (size == CSize(0, 0) || rect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    // The default is a tip centred on the bottom right corner. With a More icon on show, the tip's
    // left edge moves to the middle of that icon and its top to 3 pixels above the icon's bottom.
    CPoint ptTopLeft(rect.right - size.cx / 2, rect.bottom - size.cy / 2);
    CUIXRibbonPaletteIcon* pMore =
        icons.GetSize() > 0 ? DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, icons[icons.GetSize() - 1]) : NULL;
    if (pMore != NULL && pMore->IsMenuIcon() && !pMore->rect.IsRectEmpty())
        ptTopLeft = CPoint(pMore->rect.CenterPoint().x, pMore->rect.bottom - 3);
    return CRect(ptTopLeft, size);
}

BOOL CUIXRibbonPaletteButton::OnKeyTip(BOOL /*bIsMenuKey*/)
{
    // A key tip always opens the gallery.
    return CUIXRibbonButton::OnKeyTip(TRUE);
}

void CUIXRibbonPaletteButton::OnRTLChanged(BOOL bIsRTL)
{
    CUIXRibbonButton::OnRTLChanged(bIsRTL);
    images.MirrorImages();
}

void CUIXRibbonPaletteButton::OnSetFocus(BOOL bSet)
{
    if (CUIXRibbonPaletteIcon* pMore = GetMenuIcon()) {
        pMore->focused = bSet;
        pMore->Redraw();
    }
}

void CUIXRibbonPaletteButton::OnEnable(BOOL bEnable)
{
    for (int i = 0; i < icons.GetSize(); i++)
        icons[i]->disabled = !bEnable;
}

// ---- Copies -------------------------------------------------------------------------------------------------

void CUIXRibbonPaletteButton::CopyFrom(const CUIXBaseRibbonElement& s)
{
    CUIXRibbonButton::CopyFrom(s);
    const CUIXRibbonPaletteButton* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonPaletteButton, (CObject*)&s);
    if (pSrc == NULL)
        return;
    const CUIXRibbonPaletteButton& src = *pSrc;
    // The old icons go first and RebuildIcons runs after the fields are copied, because it reads
    // itemCount, the groups and selectedItem. Visible rows, columns and scroll position are not
    // copied; the copy gets its own in OnAfterChangeRect.
    RemoveAllIcons();
    const_cast<CUIXToolBarImages&>(src.images).CopyTo(images);
    smallIcons = src.smallIcons;
    selectedItem = src.selectedItem;
    resizableDropDown = src.resizableDropDown;
    verticalResizeOnly = src.verticalResizeOnly;
    selectionId = src.selectionId;
    buttonLook = src.buttonLook;
    menuColumns = src.menuColumns;
    panelColumns = src.panelColumns;
    ownerDrawn = src.ownerDrawn;
    defaultIconLook = src.defaultIconLook;
    itemCount = src.itemCount;
    plainItemAreas = src.plainItemAreas;
    listLook = src.listLook;
    drawDisabledItems = src.drawDisabledItems;
    itemCheckBoxes = src.itemCheckBoxes;
    checkBoxInside = src.checkBoxInside;
    checkBoxCorner = src.checkBoxCorner;
    groupNames.Copy(src.groupNames);
    groupStarts.Copy(src.groupStarts);
    itemToolTips.Copy(src.itemToolTips);
    RebuildIcons();
    // Icons are matched by array index, so the states are taken only when both arrays have the
    // same length; a source whose icons are not built yet has none to give.
    if (itemCheckBoxes && icons.GetSize() == src.icons.GetSize()) {
        for (int i = 0; i < icons.GetSize(); i++) {
            CUIXRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, icons[i]);
            const CUIXRibbonPaletteIcon* pSrcIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, src.icons[i]);
            if (pIcon != NULL && pSrcIcon != NULL)
                pIcon->checkState = pSrcIcon->checkState;
        }
    }
}

// ---- Clicks and the drop-down -------------------------------------------------------------------------------

void CUIXRibbonPaletteButton::OnClickPaletteIcon(CUIXRibbonPaletteIcon* pIcon)
{
    switch (pIcon->itemIndex) {
    case CUIXRibbonPaletteIcon::menuIcon:
        return;
    case CUIXRibbonPaletteIcon::scrollDownIcon:
    case CUIXRibbonPaletteIcon::scrollUpIcon:
    {
        // The states are taken before RepositionIcons overwrites them, so that afterwards only an
        // icon whose state has changed is redrawn. The new rectangles must be in place before
        // ScrollGrid, which can paint at once.
        const int nFirstRowBefore = firstRow;
        CUIXRibbonPaletteIcon* pUp = GetItemIcon(itemCount);
        CUIXRibbonPaletteIcon* pDown = GetItemIcon(itemCount + 1);
        const BOOL bUpDisabled = pUp != NULL && pUp->disabled;
        const BOOL bDownDisabled = pDown != NULL && pDown->disabled;
        firstRow = pIcon->itemIndex == CUIXRibbonPaletteIcon::scrollDownIcon ? std::min(lastFirstRow, firstRow + 1)
                                                                            : std::max<int>(0, firstRow - 1);
        RepositionIcons();
        ScrollGrid(nFirstRowBefore);
        // The scroll icons are drawn again where the scrolling switched them on or off.
        if (pUp != NULL && pUp->disabled != bUpDisabled)
            pUp->Redraw();
        if (pDown != NULL && pDown->disabled != bDownDisabled)
            pDown->Redraw();
        return;
    }
    default:
        break;
    }
    int nAt = 0;
    for (int i = 0; i < icons.GetSize(); i++) {
        CUIXRibbonPaletteIcon* pItem = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, icons[i]);
        if (pItem == NULL)
            continue;
        if (pItem->checked)
            pItem->checked = FALSE;
        if (pItem == pIcon) {
            selectedItem = nAt;
            pItem->checked = TRUE;
            // A pick in the drop-down brings its row into the panel.
            if (pItem->rect.IsRectEmpty() && visibleColumns > 0) {
                // With 23 items in 5 columns and 2 visible rows, item 22 lies in row 4, but the
                // grid cannot start beyond row 3, so rows 3 and 4 are shown.
                firstRow = std::min(lastFirstRow, nAt / visibleColumns);
                RepositionIcons();
            }
        }
        nAt++;
    }
    Redraw();
    SelectedItems[GetSelectionKey()] = pIcon->itemIndex;
    RepaintHost();
}

CString CUIXRibbonPaletteButton::GetIconToolTip(const CUIXRibbonPaletteIcon* pIcon) const
{
    CString strText;
    switch (pIcon->itemIndex) {
    case CUIXRibbonPaletteIcon::menuIcon:
        return LoadLibraryString(IDS_UIX_GALLERY_MORE);
    case CUIXRibbonPaletteIcon::scrollUpIcon:
    case CUIXRibbonPaletteIcon::scrollDownIcon:
        // The sum of lastFirstRow and visibleRows is the total number of rows. With 5 rows, 2
        // visible and firstRow 1, the text gets 2, 3 and 5; a grid one row high gets the current
        // row and the total.
        if (visibleRows == 1)
            strText.Format(LoadLibraryString(IDS_UIX_GALLERY_ROW), firstRow + 1, lastFirstRow + visibleRows);
        else
            strText.Format(LoadLibraryString(IDS_UIX_GALLERY_ROWS), firstRow + 1, firstRow + visibleRows,
                           lastFirstRow + visibleRows);
        return strText;
    default:
        return pIcon->itemIndex < itemToolTips.GetSize() ? itemToolTips[pIcon->itemIndex] : CString();
    }
}

CString CUIXRibbonPaletteButton::GetIconDescription(const CUIXRibbonPaletteIcon* pIcon) const
{
    return pIcon->IsItem() ? CString() : description;
}

// Finds the screen point and the width for the popup. Over a grid it opens on top of the gallery,
// from a menu at its side, and from a button below it; right-to-left windows use the opposite
// edge. FALSE leaves both outputs untouched.
BOOL CUIXRibbonPaletteButton::GetDropDownPlacement(CPoint& ptAnchor, int& nWidth)
{
    CWnd* pOwner = hostWnd != NULL ? hostWnd : GetOwnerWnd();
    CWnd* pBarWnd = GetParentWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL || pBarWnd == NULL || pBarWnd->GetSafeHwnd() == NULL)
        return FALSE;
    const BOOL bRTL = (pBarWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CRect rectAnchor = GetRect();
    pOwner->ClientToScreen(rectAnchor);
    const BOOL bButtonMode = IsButtonMode();
    if (!bButtonMode)
        ptAnchor = CPoint(bRTL ? rectAnchor.right : rectAnchor.left, rectAnchor.top + kDropDownOverlap);
    else if (IsMenuMode())
        ptAnchor = CPoint(bRTL ? rectAnchor.left : rectAnchor.right, rectAnchor.top);
    else
        ptAnchor = CPoint(bRTL ? rectAnchor.right : rectAnchor.left, rectAnchor.bottom);

    if (listLook) {
        // As wide as the widest item in the ribbon's font, and at least as wide as the host.
        CClientDC dc(pBarWnd);
        CFont* pOldFont = dc.SelectObject(pBarWnd->GetFont());
        nWidth = 0;
        for (int i = 0; i < icons.GetSize(); i++)
            nWidth = std::max(nWidth, (int)icons[i]->GetCompactSize(&dc).cx);
        dc.SelectObject(pOldFont);
        if (hostWnd != NULL)
            nWidth = std::max(nWidth, (int)GetRect().Width());
        return TRUE;
    }
    int nColumns = menuColumns;
    // Without a set column count (0 or less) the gallery chooses: 10 for small icons, otherwise
    // the panel's own columns but at least 4. For larger icons button mode ignores the panel's
    // count and uses 4.
    if (nColumns <= 0)
        nColumns = smallIcons ? kMenuSmallColumns : std::max(kMenuMinColumns, bButtonMode ? kMenuMinColumns : panelColumns);
    nWidth = nColumns * (GetItemSize().cx + 2 * GetIconMargin());
    return TRUE;
}

void CUIXRibbonPaletteButton::OnShowPopupMenu()
{
    if (hostWnd != NULL && ribbonBar == NULL) {
        // A gallery in a window of its own opens with the main frame's ribbon.
        CWnd* pMain = AfxGetMainWnd();
        if (CUIXFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pMain))
            ribbonBar = pFrame->GetFrameImpl().ribbonBar;
        else if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pMain))
            ribbonBar = pMDIFrame->GetFrameImpl().ribbonBar;
        if (ribbonBar == NULL)
            return;
    }
    CWnd* pOwner = hostWnd != NULL ? hostWnd : GetOwnerWnd();
    CWnd* pBarWnd = GetParentWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL || pBarWnd == NULL || pBarWnd->GetSafeHwnd() == NULL)
        return;
    // The call goes straight to the base element, past CUIXRibbonButton. It comes before the icon
    // check, so icons dropped during it, by AddGroup for example, are built again before the popup
    // needs them.
    CUIXBaseRibbonElement::OnShowPopupMenu();
    if (icons.GetSize() == 0)
        RebuildIcons();
    // The stored selection is applied again before opening, so the drop-down starts with the item
    // last recorded under this key.
    const int nSelected = LookupSelectedItem(GetSelectionKey());
    if (nSelected >= 0)
        SelectItem(nSelected);
    CPoint ptAnchor;
    int nWidth = 0;
    GetDropDownPlacement(ptAnchor, nWidth);
    // The popup stands for the gallery in button mode, else for its "More" icon.
    CUIXBaseRibbonElement* pPopupOwner = this;
    if (!IsButtonMode() && icons.GetSize() > 0)
        pPopupOwner = icons[icons.GetSize() - 1];
    // One drop-down at a time: an opening while the last one is up replaces it.
    if (pPopupOwner->popupMenu != NULL)
        pPopupOwner->ClosePopupMenu();
    CUIXRibbonPanelMenu* pPopup = new CUIXRibbonPanelMenu(this);
    pPopup->SetParentRibbonElement(pPopupOwner);
    pPopup->bar.menuMode = TRUE;
    pPopup->bar.SetPreferredSize(CSize(nWidth, 0));
    CWnd* pParent = pBarWnd;
    if (CWnd* pFrame = pParent->GetParentFrame()) {
        if (pFrame != AfxGetMainWnd())
            pParent = pFrame;
    }
    // The popup deletes itself when its window goes, created or not.
    if (!pPopup->Create(pParent, ptAnchor.x, ptAnchor.y, NULL, FALSE, FALSE))
        return;
    // Reached only with a created popup, so a failed one is not recorded as the owner's drop-down.
    pPopupOwner->SetDroppedDown(pPopup);
    // The next opening notifies the application again.
    beforeShowSent = FALSE;
    if (pPopup->Scrollable)
        pPopup->UpdateScrollBar();
}

// ---- Drawing ------------------------------------------------------------------------------------------------

void CUIXRibbonPaletteButton::OnDraw(CDC* pDC)
{
    if (IsButtonMode()) {
        CUIXRibbonButton::OnDraw(pDC);
        return;
    }
    if (rect.IsRectEmpty())
        return;
    CRect rectFrame = rect;
    rectFrame.DeflateRect(1, 3);
    rectFrame.right -= 2;
    CUIXVisualManager::GetInstance()->OnDrawRibbonColorPaletteBox(pDC, this, rectFrame);

    UIX_IMAGE_DRAW_STATE state;
    // The image list is opened once for the whole loop, not per icon, and closed only if opening
    // succeeded. A gallery without images gets FALSE here, yet its icons are still drawn.
    const BOOL bBegun = BeginIconsDraw(state);
    // Icons outside the area being painted (a scroll paints only the rows it brought in) are skipped.
    CRect rectClip;
    const BOOL bClipped = pDC->GetClipBox(rectClip) != NULLREGION && pDC->GetClipBox(rectClip) != ERROR;
    for (int i = 0; i < icons.GetSize(); i++) {
        CRect rectIntersect;
        if (bClipped && !rectIntersect.IntersectRect(icons[i]->GetRect(), rectClip))
            continue;
        icons[i]->OnDraw(pDC);
    }
    if (bBegun)
        images.EndDraw(state);
}

BOOL CUIXRibbonPaletteButton::BeginIconsDraw(UIX_IMAGE_DRAW_STATE& state)
{
    if (images.GetCount() == 0)
        return FALSE;
    // The faded and disabled copies follow the button face.
    if (imagesFaceColor != g_uixGlobalData.colorButtonFace) {
        imagesFaceColor = g_uixGlobalData.colorButtonFace;
        images.CreateDerivedImage(0);
        images.CreateDerivedImage(1);
    }
    const CSize sizeIcon = GetIconSize();
    return images.BeginDraw(state, sizeIcon.cx, sizeIcon.cy);
}

void CUIXRibbonPaletteButton::OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex,
                                                CUIXRibbonPaletteIcon* pIcon, COLORREF clrText)
{
    // Owner-drawn items are drawn by the owner's override.
    if (ownerDrawn)
        return;
    if (!smallIcons)
        rectIcon.DeflateRect(kIconMargin, kIconMargin);
    // An index outside the image list draws no picture, but in the list look the text still
    // follows.
    if (nIconIndex >= 0 && nIconIndex < images.GetCount())
        images.DrawImage(pDC, rectIcon.left, rectIcon.top, nIconIndex, FALSE, IsDisabled(), FALSE, FALSE, FALSE, 255);
    if (!listLook || pIcon == NULL)
        return;
    CRect rectText = rectIcon;
    rectText.left += GetIconSize().cx + pIcon->GetMargin().cx;
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    // The qualified call asks for the button's own description and passes by any override in the
    // icon.
    const CString strDescription = pIcon->CUIXRibbonButton::GetDescription();
    if (strDescription.IsEmpty()) {
        pDC->DrawText(pIcon->GetText(), rectText, DT_SINGLELINE | DT_VCENTER);
    } else {
        // With a description the label stands in bold at the top, and DrawText returns its height,
        // so the description begins that far down plus the icon's margin.
        CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
        const int cyLabel = pDC->DrawText(pIcon->GetText(), rectText, DT_SINGLELINE);
        pDC->SelectObject(pOldFont);
        rectText.top += cyLabel + pIcon->GetMargin().cy;
        pDC->DrawText(strDescription, rectText, DT_SINGLELINE);
    }
    // The colour is put back only if it was changed; -1 marks that the DC's own colour was used.
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);
}
