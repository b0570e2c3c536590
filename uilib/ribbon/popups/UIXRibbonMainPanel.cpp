// The application menu's panel: layout, painting, the application button drawn over the menu, and the search.
#include "UIXRibbonMainPanel.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonBarDC.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCmdUI.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonRecentFilesList.h"
#include "UIXRibbonSearchBox.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonMainPanel, CUIXRibbonPanel)

namespace {
// Backstage commands without sub-items are this much wider than their content, and inset by half of it.
constexpr int kBackstageCommandExtra = 12;
// Between backstage commands.
constexpr int kBackstageCommandGap = 2;
// Bottom buttons: grown by this, and this far apart.
constexpr int kBottomButtonExtra = 3;
constexpr int kBottomButtonGap = 4;
} // namespace

CUIXRibbonMainPanel::CUIXRibbonMainPanel()
    : CUIXRibbonPanel(NULL, NULL, TRUE), bottomElementCount(0), commandsFrame(0, 0, 0, 0), topMargin(0),
      mainButton(NULL), rightElement(NULL), searchBox(NULL), minCommandsWidth(0), searchUpdatesCommands(FALSE),
      rightElementWidth(0), searchResultCount(0), searchMode(FALSE), keepFrame(FALSE), contentHeight(0),
      cornerRect(0, 0, 0, 0)
{
    menuMode = TRUE;
}

CUIXRibbonMainPanel::~CUIXRibbonMainPanel() = default;

// The element array keeps four groups in a fixed order: menu elements, the right element, the
// bottom elements, the search results. The first group is what remains after the others: 10
// elements with 3 at the bottom, one at the right and no results leave 6. The insertions and the
// layout loops all rely on this order.
int CUIXRibbonMainPanel::GetMenuElementsCount() const
{
    return GetCount() - bottomElementCount - searchResultCount - (rightElement != NULL ? 1 : 0);
}

// Inserts behind the last menu element and ahead of the other groups, so menu elements can still
// be added after the right or bottom ones. NULL is ignored.
void CUIXRibbonMainPanel::Add(CUIXBaseRibbonElement* pElement)
{
    if (pElement == NULL)
        return;
    pElement->SetParentCategory(parentCategory);
    elements.InsertAt(GetMenuElementsCount(), pElement);
}

BOOL CUIXRibbonMainPanel::AddToRight(CUIXBaseRibbonElement* pElement, int nWidth)
{
    if (pElement == NULL || rightElement != NULL)
        return FALSE;
    pElement->SetParentCategory(parentCategory);
    // Must come before rightElement is set: GetMenuElementsCount would already subtract the
    // element, and it would land one place too early, before the last menu element.
    elements.InsertAt(GetMenuElementsCount(), pElement);
    rightElement = pElement;
    rightElementWidth = nWidth;
    return TRUE;
}

void CUIXRibbonMainPanel::AddToBottom(CUIXBaseRibbonElement* pElement)
{
    if (pElement == NULL)
        return;
    pElement->SetParentCategory(parentCategory);
    // Search results stay last in the array, so a bottom element goes in just before them.
    elements.InsertAt(GetCount() - searchResultCount, pElement);
    bottomElementCount++;
}

BOOL CUIXRibbonMainPanel::EnableCommandSearch(LPCTSTR lpszPrompt, BOOL bUpdateCommands)
{
    if (searchBox != NULL)
        return FALSE;
    CUIXRibbonSearchBox* pBox = new CUIXRibbonSearchBox;
    // Reposition gives the box its width from the laid-out commands frame, which is in pixels
    // already.
    pBox->unscaledWidth = TRUE;
    if (lpszPrompt != NULL)
        pBox->SetPrompt(lpszPrompt);
    // The box counts as a bottom element too; the loop over the bottom row in Reposition has to
    // skip it.
    AddToBottom(pBox);
    searchBox = pBox;
    searchUpdatesCommands = bUpdateCommands;
    return TRUE;
}

void CUIXRibbonMainPanel::CopyFrom(CUIXRibbonPanel& src)
{
    // The base class copies the elements first. The pointers to the right element and the search
    // box are then found again by index, as the source's pointers would lead into the other panel.
    CUIXRibbonPanel::CopyFrom(src);
    CUIXRibbonMainPanel* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, &src);
    if (pSrc == NULL)
        return;
    bottomElementCount = pSrc->bottomElementCount;
    topMargin = pSrc->topMargin;
    // The application button is shared, not copied: both panels point to the same one.
    mainButton = pSrc->mainButton;
    minCommandsWidth = pSrc->minCommandsWidth;
    searchUpdatesCommands = pSrc->searchUpdatesCommands;
    rightElementWidth = pSrc->rightElementWidth;

    // The copies stand at the source's indices.
    rightElement = NULL;
    if (pSrc->rightElement != NULL) {
        const int nIndex = pSrc->GetIndex(pSrc->rightElement);
        // An index outside the copied elements means the two panels do not match, so the copy
        // stops with an exception.
        if (nIndex < 0 || nIndex >= GetCount())
            AfxThrowInvalidArgException();
        rightElement = elements[nIndex];
        // The recent files are read again at the next layout.
        if (CUIXRibbonRecentFilesList* pList = DYNAMIC_DOWNCAST(CUIXRibbonRecentFilesList, rightElement))
            pList->RemoveAll();
    }
    searchBox = NULL;
    if (pSrc->searchBox != NULL) {
        const int nIndex = pSrc->GetIndex(pSrc->searchBox);
        if (nIndex < 0 || nIndex >= GetCount())
            AfxThrowInvalidArgException();
        searchBox = DYNAMIC_DOWNCAST(CUIXRibbonSearchBox, elements[nIndex]);
    }
}

CRect CUIXRibbonMainPanel::GetCommandsFrame() const
{
    CRect rect = commandsFrame;
    if (rightElement != NULL && !rightElement->rect.IsRectEmpty())
        rect.right = rightElement->rect.right;
    return rect;
}

// Gives the area of the right element for a submenu to cover, less room for the menu shadow when
// one is drawn. With a shadow depth of 4, right and bottom move in by 7 after the deflation by 1.
// On FALSE rect is left as it was.
BOOL CUIXRibbonMainPanel::GetMenuLocation(CRect& rect) const
{
    if (rightElement == NULL)
        return FALSE;
    rect = rightElement->rect;
    rect.DeflateRect(1, 1);
    const BOOL bShadow = CUIXPopupMenu::MenuShadows && !CUIXToolBar::IsCustomizeMode() &&
                         g_uixGlobalData.bitsPerPixel > 8;
    const int nShadow = bShadow ? CUIXVisualManager::GetInstance()->menuShadowDepth : 0;
    rect.right -= 3 + nShadow;
    rect.bottom -= 3 + nShadow;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXRibbonMainPanel::RecalcWidths(CDC* pDC, int /*nHeight*/)
{
    // A reopened menu starts with an empty search box.
    if (searchBox != NULL)
        searchBox->SetEditText(CString());
    widths.RemoveAll();
    currentWidthIndex = 0;
    measuring = TRUE;
    // Outside the backstage view the size of this rectangle does not matter: usedWidth comes from
    // the widest element and the right element, and becomes the panel's one width.
    Reposition(pDC, CRect(0, 0, 32767, 32767));
    widths.Add(usedWidth);
    measuring = FALSE;
    keepFrame = FALSE;
}

// Works in passes. The first stacks the elements and finds the widest, the second stretches them
// to a common right edge; the right element and the bottom row follow, as they need the finished
// frame. In search mode the results take the place of the menu elements, and the right and bottom
// elements keep their last rectangles. With keepFrame set, the panel's rect, the frame's width and
// usedWidth stay, so a search does not resize the open menu.
void CUIXRibbonMainPanel::Reposition(CDC* pDC, const CRect& rectPanel)
{
    const int sx = horzSpacing;
    const int my = vertMargin;
    const BOOL bBackstage = IsBackstageView();

    contentHeight = 0;
    int y = searchMode ? commandsFrame.top : topMargin - (bBackstage ? vertScrollPos : 0);
    if (!keepFrame) {
        commandsFrame = rectPanel;
        commandsFrame.OffsetRect(-horzScrollPos, 0);
        if (!bBackstage) {
            commandsFrame.DeflateRect(sx, my);
            commandsFrame.top += topMargin;
        }
    }
    const int nImageIndent = parentCategory != NULL ? parentCategory->GetImageSize(TRUE).cx : 0;

    const int nMenuCount = GetMenuElementsCount();
    // Empty rectangles keep the menu elements from being painted while results are shown; the next
    // layout outside search mode places them again.
    if (searchMode)
        for (int i = 0; i < nMenuCount; i++)
            elements[i]->rect.SetRectEmpty();

    const int nFirst = searchMode ? GetCount() - searchResultCount : 0;
    const int nLast = searchMode ? GetCount() : nMenuCount;
    // The least width; a wider element raises it below.
    int w = minCommandsWidth;
    for (int i = nFirst; i < nLast; i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        const BOOL bPlainBackstage = pElement->IsBackstageViewMode() && !pElement->HasSubitems();
        if (pElement->IsBackstageViewMode() && pElement->HasSubitems())
            pElement->backstageIndent = 6;
        pElement->OnCalcTextSize(pDC);
        pElement->SetTextOnRight(TRUE);
        CSize size = pElement->GetSize(pDC);
        // An element without a size takes no room, and its empty rectangle makes the second pass
        // skip it.
        if (size == CSize(0, 0)) {
            pElement->rect.SetRectEmpty();
            continue;
        }
        // The extra is added before the width is compared and taken off again by the inset:
        // content 100 wide counts as 112, and its rectangle is 100 wide, 6 in from the left.
        if (bPlainBackstage)
            size.cx += kBackstageCommandExtra;
        pElement->rect = CRect(CPoint(rectPanel.left - horzScrollPos + sx, rectPanel.top + y + my), size);
        // A result that would cross the bottom of the kept frame is hidden. As y still moves on,
        // the results after it are hidden too.
        if (searchMode && pElement->rect.bottom > commandsFrame.bottom)
            pElement->rect.SetRectEmpty();
        else if (bPlainBackstage)
            pElement->rect.DeflateRect(kBackstageCommandExtra / 2, 0);
        w = std::max(w, (int)size.cx);
        y += size.cy + (bBackstage ? kBackstageCommandGap : 0);
    }

    // From here w includes the spacing on both sides. With a widest element of 150 and a spacing
    // of 2, w is 154 and usedWidth 158.
    w += 2 * sx;
    if (!keepFrame) {
        commandsFrame.right = commandsFrame.left + w;
        if (!bBackstage) {
            commandsFrame.bottom = y + my;
            commandsFrame.InflateRect(1, 1);
        } else {
            commandsFrame.right += 2 * sx;
        }
        usedWidth = w + 2 * sx;
    }

    for (int i = nFirst; i < nLast; i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (pElement->rect.IsRectEmpty())
            continue;
        // Here w was measured from the results, which can be narrower or wider than the kept
        // frame, so the frame's own edge is used.
        if (searchMode)
            pElement->rect.right = commandsFrame.right;
        else
            pElement->rect.right = pElement->rect.left + w -
                (pElement->IsBackstageViewMode() && !pElement->HasSubitems() ? kBackstageCommandExtra : 0);
        // A separator starts to the right of the image column: images 32 wide move it in by 36.
        if (nImageIndent > 0 && pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonSeparator)))
            pElement->rect.left += nImageIndent + 4;
    }

    if (rightElement != NULL && !searchMode) {
        CUIXRibbonRecentFilesList* pRecent = DYNAMIC_DOWNCAST(CUIXRibbonRecentFilesList, rightElement);
        // A list that already has entries is not read again, so repeated layouts of the same panel
        // do not reload the files.
        if (pRecent != NULL && pRecent->GetCount() == 0)
            pRecent->FillList();
        rightElement->SetInitialMode(FALSE);
        rightElement->OnCalcTextSize(pDC);
        const CSize size = rightElement->GetSize(pDC);
        const double dblScale = g_uixGlobalData.GetDisplayScale();
        const int nLeast = dblScale == 1.0 ? rightElementWidth : (int)(rightElementWidth * dblScale);
        // The given width is a minimum, scaled to the display: 300 at a scale of 1.5 gives 450,
        // but an element that measures 500 gets 500.
        const int nWidth = std::max((int)size.cx, nLeast);
        // In a menu the commands frame grows to the height of the right element, so that both end
        // at the same line.
        if (commandsFrame.Height() < size.cy && !bBackstage)
            commandsFrame.bottom = commandsFrame.top + size.cy;
        rightElement->rect.SetRect(commandsFrame.right, commandsFrame.top, commandsFrame.right + nWidth,
                                   commandsFrame.bottom);
        if (pRecent == NULL)
            rightElement->rect.DeflateRect(0, 1);
        // With a kept frame usedWidth already includes the right element; adding it again would
        // widen the panel at each search.
        if (!keepFrame)
            usedWidth += nWidth;
    }

    if (bottomElementCount == 0) {
        y += g_uixGlobalData.textHeight;
    } else if (!searchMode) {
        int x = rectPanel.left + usedWidth - sx;
        int nRowHeight = 0;
        y = commandsFrame.bottom + my;
        int nLeftLimit = rectPanel.left + sx;
        if (searchBox != NULL) {
            searchBox->OnCalcTextSize(pDC);
            // The search box is moved in only by what the panel margin lacks to 4: a margin of 1
            // gives 3, a margin of 4 or more gives 0.
            const int nIndent =
                parentCategory != NULL
                    ? std::max(0, 4 - CUIXVisualManager::GetInstance()->GetRibbonPanelMargin(parentCategory))
                    : 0;
            const int nWidth = commandsFrame.Width() - nIndent;
            searchBox->SetWidth(nWidth);
            const int nHeight = searchBox->GetSize(pDC).cy;
            searchBox->rect = CRect(CPoint(commandsFrame.left + nIndent, y), CSize(nWidth, nHeight));
            nRowHeight = nHeight;
            // Bottom buttons may share the row with the search box only in the space to the right
            // of it.
            nLeftLimit = commandsFrame.left + nWidth;
        }
        const int nBottomEnd = GetCount() - searchResultCount;
        // Runs backwards and places from right to left, so the element added last stands at the
        // right end. With x at 400, a button 80 wide is grown to 83 and starts at 317; the next
        // one must end at 313.
        for (int i = nBottomEnd - 1; i >= nBottomEnd - bottomElementCount; i--) {
            CUIXBaseRibbonElement* pElement = elements[i];
            if (pElement == searchBox)
                continue;
            pElement->OnCalcTextSize(pDC);
            CSize size = pElement->GetSize(pDC);
            if (size == CSize(0, 0)) {
                pElement->rect.SetRectEmpty();
                continue;
            }
            size.cx += kBottomButtonExtra;
            // Starts a new row at the right edge, where the whole width is free as the search box
            // is above. The test is made once per element, so one wider than a full row is still
            // placed and reaches past the left limit.
            if (x - size.cx < nLeftLimit) {
                x = rectPanel.left + usedWidth - sx;
                y += nRowHeight;
                nRowHeight = 0;
                nLeftLimit = rectPanel.left + sx;
            }
            pElement->rect = CRect(CPoint(x - size.cx, y), size);
            nRowHeight = std::max(nRowHeight, (int)size.cy);
            x = pElement->rect.left - kBottomButtonGap;
        }
        y += nRowHeight;
    }

    // Runs after the last change to the rectangles and includes hidden elements, so they learn of
    // their empty rectangles too.
    for (int i = 0; i < elements.GetSize(); i++)
        elements[i]->OnAfterChangeRect(pDC);
    contentHeight = y + vertScrollPos;

    // A menu panel shrinks to its contents, while a backstage panel keeps the rectangle it was
    // given and takes its width from that.
    if (!keepFrame) {
        rect = rectPanel;
        if (!bBackstage) {
            rect.bottom = rectPanel.top + y + my;
            rect.right = rect.left + usedWidth + sx;
        } else {
            usedWidth = rect.Width();
            commandsFrame.bottom = rect.bottom + 3;
        }
    }
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXRibbonMainPanel::DrawMainButton(CDC* pDC, CWnd* pWnd)
{
    CUIXRibbonButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonButton, mainButton);
    CUIXRibbonBar* pBar = pButton != NULL ? pButton->GetRibbonBar() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    // The rectangle is in the bar's client coordinates; going through screen coordinates makes it
    // fit pWnd.
    CRect rectButton = pButton->rect;
    pBar->ClientToScreen(rectButton);
    pWnd->ScreenToClient(rectButton);
    // A button that lies below the commands frame does not overlap the menu and is not drawn.
    if (rectButton.top > commandsFrame.bottom)
        return;
    // The drawing code reads the button's own rectangle, so it is swapped for the call and put
    // back; otherwise the bar would go on with the coordinates of the popup.
    const CRect rectSaved = pButton->rect;
    pButton->rect = rectButton;
    CUIXVisualManager::GetInstance()->OnDrawRibbonMainPanelButton(pDC, pButton);
    pButton->OnDraw(pDC);
    pButton->rect = rectSaved;
}

// The menu bar's parent is a window of its own, so the button is drawn there a second time with
// that window's coordinates, besides the drawing in DoPaint.
void CUIXRibbonMainPanel::OnDrawMenuBorder(CDC* pDC, CUIXRibbonPanelMenuBar* pMenuBar)
{
    CUIXRibbonBar* pBar = mainButton != NULL ? mainButton->GetRibbonBar() : NULL;
    if (pBar == NULL || pBar->Is2010Look() || pMenuBar == NULL || pMenuBar->GetSafeHwnd() == NULL)
        return;
    DrawMainButton(pDC, pMenuBar->GetParent());
}

// Paints from back to front: panel background, application button, area fills and frame, elements,
// and the corner last, over all of them. Nothing is drawn when the panel is empty or outside the
// clip box.
void CUIXRibbonMainPanel::DoPaint(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rectMeet;
    if (rect.IsRectEmpty() || !rectMeet.IntersectRect(rect, rectClip))
        return;
    const COLORREF clrSaved = pDC->GetTextColor();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const COLORREF clrText = pManager->OnDrawRibbonPanel(pDC, this, rect, CRect(0, 0, 0, 0));
    DrawMainButton(pDC, parentMenuBar);

    if (!IsBackstageView()) {
        if (rightElement != NULL)
            pManager->OnFillRibbonMainPanelBottomBar(pDC, this, rightElement->rect);
        pManager->OnFillRibbonRecentFilesArea(pDC, this, commandsFrame);
        CRect rectFrame = commandsFrame;
        if (rightElement != NULL && !rightElement->rect.IsRectEmpty())
            rectFrame.right = rightElement->rect.right;
        pManager->OnDrawRibbonRecentFilesFrame(pDC, this, rectFrame);
    } else {
        pManager->OnFillRibbonRecentFilesArea(pDC, this,
                                              CRect(commandsFrame.right, rect.top, rect.right, rect.bottom));
    }

    for (int i = 0; i < elements.GetSize(); i++) {
        CUIXBaseRibbonElement* pElement = elements[i];
        if (rectMeet.IntersectRect(pElement->rect, rectClip)) {
            // Set again for each element, since the one drawn before may have changed the text
            // colour.
            pDC->SetTextColor(clrText);
            pElement->OnDraw(pDC);
        }
        // The page has a rectangle of its own, so it is drawn even when its command lies outside
        // the clip box.
        CUIXBaseRibbonElement* pPage = pElement->GetBackstageViewItem();
        if (pPage != NULL && !pPage->rect.IsRectEmpty())
            pPage->OnDraw(pDC);
    }
    if (!cornerRect.IsRectEmpty())
        pDC->FillRect(cornerRect, CBrush::FromHandle((HBRUSH)::GetStockObject(WHITE_BRUSH)));
    pDC->SetTextColor(clrSaved);
}

//////////////////////////////////////////////////////////////////////////////
// Mouse and keys

CUIXBaseRibbonElement* CUIXRibbonMainPanel::MouseButtonDown(CPoint point)
{
    // The handle is kept in a local variable because the base call may delete this object; until
    // the window is known to exist, no member may be read.
    CWnd* pHost = GetOwnerWnd();
    const HWND hHost = pHost != NULL ? pHost->GetSafeHwnd() : NULL;
    CUIXBaseRibbonElement* pElement = CUIXRibbonPanel::MouseButtonDown(point);
    // The press may have run a command that closed the menu, and this copy of the panel with it.
    if (hHost != NULL && !::IsWindow(hHost))
        return NULL;
    // A press on the application button closes the menu, so no element is reported as pressed.
    return PressOnMainButton(point) ? NULL : pElement;
}

BOOL CUIXRibbonMainPanel::PressOnMainButton(CPoint point)
{
    CUIXRibbonBar* pBar = mainButton != NULL ? mainButton->GetRibbonBar() : NULL;
    CWnd* pHost = GetOwnerWnd();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || pHost == NULL || pHost->GetSafeHwnd() == NULL)
        return FALSE;
    // The same conversion as in DrawMainButton, so the area that reacts is the one where the
    // button was drawn.
    CRect rectButton = mainButton->rect;
    pBar->ClientToScreen(rectButton);
    pHost->ScreenToClient(rectButton);
    if (!rectButton.PtInRect(point))
        return FALSE;
    // A press on the application button drawn over the menu closes the menu, as a press on the button would.
    mainButton->ClosePopupMenu();
    return TRUE;
}

BOOL CUIXRibbonMainPanel::OnSearchNavigationKey(UINT nChar)
{
    // Outside search mode FALSE leaves the key to the caller, as do the keys not handled below.
    if (!searchMode)
        return FALSE;
    BOOL bResult = FALSE;
    switch (nChar) {
    case VK_RETURN:
        bResult = OnKey(nChar);
        break;
    case VK_UP:
    case VK_DOWN:
        // Up and Down stay among the results: the search box is not reached.
        restrictedNavigation = TRUE;
        bResult = OnKey(nChar);
        break;
    default:
        return FALSE;
    }
    restrictedNavigation = FALSE;
    return bResult;
}

//////////////////////////////////////////////////////////////////////////////
// Search

void CUIXRibbonMainPanel::RemoveSearchResults()
{
    // The results are the last elements, so they are removed from the end and the indices of the
    // other groups do not change. The count goes down with each one, since GetMenuElementsCount
    // subtracts it.
    while (searchResultCount > 0) {
        const int nIndex = GetCount() - 1;
        CUIXBaseRibbonElement* pResult = elements[nIndex];
        ForgetElement(pResult);
        // A timer of the popup bar that fired later would use the deleted copy.
        CUIXRibbonPanelMenuBar* pHost = pResult->GetParentMenuBar();
        // Search leaves a copy without a parent when the owner window is not a popup menu bar; the
        // panel's own menu bar is used then.
        if (pHost == NULL)
            pHost = parentMenuBar;
        if (pHost != NULL)
            pHost->ForgetElement(pResult);
        elements.RemoveAt(nIndex);
        delete pResult;
        searchResultCount--;
    }
}

// Starts afresh for each text: the old copies are deleted, then copies of the matching ribbon
// elements are appended and laid out in the kept frame. Without a ribbon bar or menu bar nothing
// changes, and the old results stay.
void CUIXRibbonMainPanel::Search(const CString& strText)
{
    CUIXRibbonBar* pBar = mainButton != NULL ? mainButton->GetRibbonBar() : NULL;
    if (pBar == NULL || parentMenuBar == NULL)
        return;
    RemoveSearchResults();
    searchMode = FALSE;

    CUIXBaseRibbonElement* pFirst = NULL;
    // One character or none brings the ordinary menu back, as searchMode is already FALSE and the
    // layout below still runs.
    if (strText.GetLength() > 1) {
        searchMode = TRUE;
        CUIXRibbonElementArray candidates;
        pBar->GetElementsByName(strText, candidates);

        CFrameWnd* pTarget = NULL;
        if (searchUpdatesCommands) {
            pTarget = DYNAMIC_DOWNCAST(CFrameWnd, pBar->GetOwner());
            if (pTarget == NULL)
                pTarget = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(pBar));
        }
        for (int i = 0; i < candidates.GetSize(); i++) {
            CUIXBaseRibbonElement* pCandidate = candidates[i];
            if (!pBar->CanShowInSearchResults(pCandidate))
                continue;
            // The state is brought up to date first, so a command that is disabled now is left
            // out. Without a target frame, or when updating was not asked for, disabled commands
            // are listed as well.
            if (pTarget != NULL) {
                CUIXRibbonCmdUI state;
                state.m_pOther = parentMenuBar;
                pCandidate->OnUpdateCmdUI(&state, pTarget, TRUE);
                if (pCandidate->IsDisabled())
                    continue;
            }
            // Makes an object of the candidate's own class, so a copy keeps its kind; a class that
            // cannot be created dynamically gives NULL and is passed over.
            CUIXBaseRibbonElement* pCopy =
                DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, pCandidate->GetRuntimeClass()->CreateObject());
            if (pCopy == NULL)
                continue;
            pCopy->searchResult = TRUE;
            pCopy->CopyFrom(*pCandidate);
            pCopy->SetParentMenu(DYNAMIC_DOWNCAST(CUIXRibbonPanelMenuBar, GetOwnerWnd()));
            pCopy->SetOriginal(pCandidate);
            // An element that shows just an image would give a blank row, so its tooltip serves as
            // the text.
            if (pCopy->GetText().IsEmpty())
                pCopy->SetText(pCopy->toolTip);
            // Appending and counting belong together: the layout takes the last searchResultCount
            // elements as the results.
            elements.Add(pCopy);
            searchResultCount++;
            if (pFirst == NULL)
                pFirst = pCopy;
        }
    }

    {
        CUIXRibbonBarDC dc(pBar);
        // Holds the size of the open menu for this one layout and is reset right after, so the
        // next ordinary layout measures again.
        keepFrame = TRUE;
        Reposition(dc, rect);
        // The first result is highlighted and focused, which gives the arrow keys and Enter an
        // element to start from.
        if (pFirst != NULL) {
            highlightedElement = pFirst;
            pFirst->highlighted = TRUE;
            pFirst->focused = TRUE;
        }
        keepFrame = FALSE;
    }
    if (CWnd* pHost = GetOwnerWnd()) {
        if (pHost->GetSafeHwnd() != NULL) {
            pHost->Invalidate(TRUE);
            // Paints at once instead of waiting for the next paint message, so the results keep up
            // with the typing.
            pHost->UpdateWindow();
        }
    }
}
