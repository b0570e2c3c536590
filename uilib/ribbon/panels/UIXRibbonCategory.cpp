// The category: its name and strips, fitting its panels into the width it is given, scrolling the row,
// painting the page and the lookups over its panels.
#include "UIXRibbonCategory.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CUIXRibbonCategory, CUIXBaseAccessibleObject)

namespace {

// The layout area and the panels keep this distance from the page's sides and bottom.
const int kPageInset = 4;
// A scroll with no distance given moves the row this far.
const int kDefaultScroll = 50;
// Width of a scroll button at a scale of 1.
const int kScrollButtonWidth = 13;
// The extra height of stacked panels at a scale of 1.
const int kStackedExtraHeight = 16;
// Stacked panels keep this gap between them.
const int kStackedGap = 8;

double DpiScale()
{
    return g_uixGlobalData.GetDisplayScale();
}

} // namespace

CUIXRibbonCategory::CUIXRibbonCategory(CUIXRibbonBar* pBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                                       UINT uiLargeImagesResID, CSize sizeSmallImage, CSize sizeLargeImage)
    : customizationKey(-1), ownOrder(FALSE), active(FALSE), visible(TRUE), userCategory(FALSE),
      verticalLayout(FALSE), ribbonBar(pBar), parentMenuBar(NULL), mouseDown(FALSE), scrollOffset(0),
      contextId(0), lastLayoutWidth(-1), lastLayoutTop(0), minWidth(-1), activationTime((clock_t)-1)
{
    rect.SetRectEmpty();
    tab.parentCategory = this;
    tab.ribbonBar = pBar;
    SetName(lpszName);
    // The sizes are set before the strips load, and the scaling tests below read them back. A size
    // of (0, 0) leaves the strip's default.
    if (sizeSmallImage != CSize(0, 0))
        smallImages.SetImageSize(sizeSmallImage);
    if (sizeLargeImage != CSize(0, 0))
        largeImages.SetImageSize(sizeLargeImage);
    if (uiSmallImagesResID != 0)
        smallImages.LoadFromResourceId(uiSmallImagesResID);
    if (uiLargeImagesResID != 0)
        largeImages.LoadFromResourceId(uiLargeImagesResID);
    // Strips drawn for a scale of 1 grow with the display.
    const double dScale = DpiScale();
    // Just 16x16 and 32x32 strips are scaled; a strip of another size is taken as it is.
    if (dScale != 1.0) {
        // Resampling drops the derived copies: the first draw makes them for the button face.
        if (smallImages.GetImageSize() == CSize(16, 16))
            smallImages.ScaleSmooth(dScale);
        if (largeImages.GetImageSize() == CSize(32, 32))
            largeImages.ScaleSmooth(dScale);
    }
    // Text after a line break names the keys and replaces those SetName took from an "&":
    // "Home\nH" leaves the name "Home" and the keys "H".
    const int nNewLine = name.Find(_T('\n'));
    if (nNewLine >= 0) {
        tab.SetKeys(name.Mid(nNewLine + 1));
        name = name.Left(nNewLine);
    }
    leftScroll.parentCategory = rightScroll.parentCategory = this;
    leftScroll.isLeft = TRUE;
    rightScroll.isLeft = FALSE;
}

// The category owns its panels and extra elements, so whoever passes a panel to AddPanel must not
// delete it afterwards.
CUIXRibbonCategory::~CUIXRibbonCategory()
{
    for (int i = 0; i < panels.GetSize(); i++)
        delete panels[i];
    for (int i = 0; i < extraElements.GetSize(); i++)
        delete extraElements[i];
}

void CUIXRibbonCategory::SetName(LPCTSTR lpszName)
{
    name = lpszName != NULL ? lpszName : _T("");
    // Each "&" goes; the character after it is a key of the tab.
    CString strKeys;
    for (int i = 0; i < name.GetLength(); i++) {
        if (name[i] != _T('&'))
            continue;
        // After the deletion, i stands on the character that followed, and the loop then steps
        // over it. So "&Home" becomes "Home" with key "H", "A&&B" becomes "A&B" with key "&", and
        // an "&" at the very end vanishes without a key.
        name.Delete(i);
        if (i < name.GetLength())
            strKeys += name[i];
    }
    // Set even when no key was found, so a name without "&" clears the tab's earlier keys.
    tab.SetKeys(strKeys);
}

CString CUIXRibbonCategory::GetDisplayName(BOOL bUpper) const
{
    CString strName = name;
    if (ribbonBar != NULL)
        ribbonBar->customizationState.GetCategoryName(this, strName);
    // A blank stands in for an empty name, so that callers such as GetMaxHeight have a character
    // to measure.
    if (strName.IsEmpty())
        strName = _T(" ");
    if (bUpper && CUIXVisualManager::GetInstance()->IsRibbonTextUpperCase())
        strName.MakeUpper();
    return strName;
}

CWnd* CUIXRibbonCategory::GetOwnerWnd()
{
    return ribbonBar;
}

// Makes a second category with panels of its own. The panel copies are appended to those already
// here, so call it on an empty category. The extra elements, the scroll offset and the cached
// layout widths are not taken over.
void CUIXRibbonCategory::CopyFrom(CUIXRibbonCategory& src)
{
    name = src.name;
    active = src.active;
    visible = src.visible;
    userCategory = src.userCategory;
    customizationKey = src.customizationKey;
    ownOrder = src.ownOrder;
    for (int i = 0; i < src.panels.GetSize(); i++) {
        CUIXRibbonPanel* pSource = src.panels[i];
        // Created through the source's run-time class, so a derived panel is copied as its own
        // type; a class that cannot be created this way is left out.
        CUIXRibbonPanel* pCopy = DYNAMIC_DOWNCAST(CUIXRibbonPanel, pSource->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL)
            continue;
        pCopy->CopyFrom(*pSource);
        pCopy->GetDefaultButton().CopyFrom(pSource->GetDefaultButton());
        // Links the copied button to the one it came from, so the copy can be traced back to its
        // source.
        pCopy->GetDefaultButton().SetOriginal(&pSource->GetDefaultButton());
        panels.Add(pCopy);
    }
    ribbonBar = src.ribbonBar;
    rect = src.rect;
    tab.CopyFrom(src.tab);
    // Set after the copy, so the tab points at this category whatever CopyFrom brought over. The
    // scroll buttons below are treated the same way.
    tab.parentCategory = this;
    contextId = src.contextId;
    parentMenuBar = src.parentMenuBar;
    src.smallImages.CopyTo(smallImages);
    src.largeImages.CopyTo(largeImages);
    collapseOrder.Copy(src.collapseOrder);
    leftScroll.CopyFrom(src.leftScroll);
    leftScroll.parentCategory = this;
    rightScroll.CopyFrom(src.rightScroll);
    rightScroll.parentCategory = this;
}

BOOL CUIXRibbonCategory::IsPanelHidden(const CUIXRibbonPanel* pPanel) const
{
    return ribbonBar != NULL && ribbonBar->customizationState.IsPanelHidden(pPanel);
}

BOOL CUIXRibbonCategory::Is2010Look() const
{
    return ribbonBar != NULL && ribbonBar->Is2010Look();
}

CUIXRibbonMainPanel* CUIXRibbonCategory::GetMainPanel() const
{
    // A main panel counts just when it is the category's sole panel; beside others the answer is
    // NULL.
    return panels.GetSize() == 1 ? DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, panels[0]) : NULL;
}

void CUIXRibbonCategory::AddPanel(CUIXRibbonPanel* pPanel)
{
    pPanel->SetParentCategory(this);
    // The customization state names a panel by its key: the program's (above 0), else the next one.
    if (pPanel->customizationKey < 1)
        pPanel->customizationKey = CUIXRibbonCustomizationState::NextKey(panels);
    // Added after its key is chosen, so NextKey looks at the earlier panels and not at this one.
    panels.Add(pPanel);
}

int CUIXRibbonCategory::GetPanelIndex(const CUIXRibbonPanel* pPanel) const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (panels[i] == pPanel)
            return i;
    }
    return -1;
}

//////////////////////////////////////////////////////////////////////////////
// Lookups

CUIXRibbonPanel* CUIXRibbonCategory::FindPanelWithElem(const CUIXBaseRibbonElement* pElement) const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (panels[i]->HasElement(pElement))
            return panels[i];
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonCategory::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bNonCustom) const
{
    // Extra elements belong to no panel, so a search for visible elements skips them. Otherwise
    // they come first, and one of them wins over a panel element with the same ID.
    if (!bVisibleOnly) {
        for (int i = 0; i < extraElements.GetSize(); i++) {
            if (extraElements[i]->id == uiCmdID)
                return extraElements[i];
        }
    }
    for (int i = 0; i < panels.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = panels[i]->FindByID(uiCmdID, bNonCustom))
            return pElement;
    }
    return NULL;
}

void CUIXRibbonCategory::GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements)
{
    // Matches are appended and the array is not cleared, so a caller can gather the results of
    // several categories in one array.
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->GetElementsByID(uiCmdID, arElements);
    for (int i = 0; i < extraElements.GetSize(); i++) {
        if (extraElements[i]->id == uiCmdID)
            arElements.Add(extraElements[i]);
    }
}

void CUIXRibbonCategory::GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags)
{
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->GetElementsByName(lpszName, arElements, dwFlags);
    for (int i = 0; i < extraElements.GetSize(); i++)
        extraElements[i]->GetElementsByName(lpszName, arElements, dwFlags);
}

CUIXBaseRibbonElement* CUIXRibbonCategory::GetPopupOwnerButton() const
{
    return parentMenuBar != NULL ? parentMenuBar->GetPopupOwner() : NULL;
}

void CUIXRibbonCategory::GetElements(CUIXRibbonElementArray& arElements)
{
    // Unlike the lookups by ID and by name, this one drops what the array held before.
    arElements.RemoveAll();
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->GetElements(arElements);
    arElements.Append(extraElements);
}

void CUIXRibbonCategory::GetVisibleElements(CUIXRibbonElementArray& arElements)
{
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->GetVisibleElements(arElements);
}

CUIXBaseRibbonElement* CUIXRibbonCategory::GetDroppedDown() const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = panels[i]->GetDroppedDown())
            return pElement;
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonCategory::GetFocused() const
{
    for (int i = 0; i < panels.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pElement = panels[i]->GetFocused())
            return pElement;
    }
    return NULL;
}

void CUIXRibbonCategory::OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

BOOL CUIXRibbonCategory::NotifyControlCommand(BOOL bAccelerator, int nNotifyCode, WPARAM wParam, LPARAM lParam)
{
    // The first panel that handles the command ends the search; the later ones do not see it.
    for (int i = 0; i < panels.GetSize(); i++) {
        if (panels[i]->NotifyControlCommand(bAccelerator, nNotifyCode, wParam, lParam))
            return TRUE;
    }
    return FALSE;
}

void CUIXRibbonCategory::OnRTLChanged(BOOL bIsRTL)
{
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->OnRTLChanged(bIsRTL);
    for (int i = 0; i < extraElements.GetSize(); i++)
        extraElements[i]->OnRTLChanged(bIsRTL);
    // The page's width may be unchanged, so the cached width is dropped to make the next
    // RecalcLayout place the panels again.
    lastLayoutWidth = -1;
}

//////////////////////////////////////////////////////////////////////////////
// Measuring

int CUIXRibbonCategory::GetPanelMargin()
{
    return CUIXVisualManager::GetInstance()->GetRibbonPanelMargin(this);
}

CRect CUIXRibbonCategory::GetLayoutArea() const
{
    CRect rectArea = rect;
    // With a tabs indent of 3, a page from (0, 0) to (800, 100) gives an area from (4, 3) to (796,
    // 96).
    rectArea.DeflateRect(kPageInset, CUIXVisualManager::GetInstance()->GetRibbonTabsIndent(), kPageInset,
                         kPageInset);
    return rectArea;
}

void CUIXRibbonCategory::RecalcPanelWidths(CDC* pDC)
{
    int nHeight = -1;
    for (int i = 0; i < panels.GetSize(); i++) {
        // Panels that already have their widths keep them, so a repeated call costs little until
        // the sizes are cleaned up.
        if (panels[i]->widths.GetSize() > 0)
            continue;
        // Measured at the height the panels are laid out at (ReposPanels offers the layout area's): a panel measured
        // on the whole page fits more rows than it gets, and its widest candidate is then too narrow for it.
        if (nHeight < 0)
            nHeight = rect.IsRectEmpty() ? GetMaxHeight(pDC) : GetLayoutArea().Height();
        panels[i]->RecalcWidths(pDC, nHeight);
        // New widths make the old fit worthless, even if the page itself has kept its size.
        lastLayoutWidth = -1;
    }
    // RecalcLayout works the minimum out again straight after this call, unless the panels are
    // stacked.
    minWidth = -1;
}

void CUIXRibbonCategory::CleanUpSizes()
{
    for (int i = 0; i < panels.GetSize(); i++) {
        panels[i]->CleanUpSizes();
        panels[i]->collapseRequested = FALSE;
    }
    lastLayoutWidth = minWidth = -1;
}

int CUIXRibbonCategory::GetMaxHeight(CDC* pDC)
{
    int nHeight = 0;
    for (int i = 0; i < panels.GetSize(); i++)
        nHeight = std::max(nHeight, panels[i]->GetHeight(pDC));
    // The tallest panel, one line of caption, 4 pixels and the indent: panels of 66 and 70 with
    // 15-pixel text and an indent of 3 give 92.
    return nHeight + pDC->GetTextExtent(GetDisplayName(TRUE)).cy + 4 +
           CUIXVisualManager::GetInstance()->GetRibbonTabsIndent();
}

int CUIXRibbonCategory::GetMinWidth(CDC* pDC)
{
    int nWidth = 2;
    // Two panels with minimum widths of 40 and 50 and a margin of 2 need 2 + 42 + 52 = 96.
    for (int i = 0; i < panels.GetSize(); i++)
        nWidth += GetPanelMargin() + panels[i]->GetMinWidth(pDC);
    return nWidth;
}

BOOL CUIXRibbonCategory::SetPanelsLayout(int nWidth)
{
    // Tests whether the panels fit at their current width indexes, and marks those to be shown
    // collapsed on the way. It stops at the first panel that goes past nWidth, so the marks are
    // complete for the whole row just when it answers TRUE.
    int nTotal = 0;
    for (int i = 0; i < panels.GetSize(); i++) {
        CUIXRibbonPanel* pPanel = panels[i];
        if (IsPanelHidden(pPanel))
            continue;
        const int nCount = (int)pPanel->widths.GetSize();
        if (pPanel->alwaysCollapsed) {
            pPanel->collapseRequested = TRUE;
        } else {
            // The last width stands for the collapsed panel: with widths 200, 150 and 40, index 2
            // asks for a collapse and index 1 does not. A panel with a single width has no
            // collapsed form to switch to.
            pPanel->collapseRequested =
                pPanel->currentWidthIndex == nCount - 1 && nCount > 1 && !pPanel->neverCollapse;
        }
        // With no widths at all the upper bound is -1, so nIndex turns negative and the panel
        // counts with a width of 0.
        const int nIndex = std::min(std::max(pPanel->currentWidthIndex, 0), nCount - 1);
        nTotal += GetPanelMargin() + (nIndex >= 0 ? pPanel->widths[nIndex] : 0) + 2 * pPanel->horzSpacing;
        if (nTotal > nWidth)
            return FALSE;
    }
    return TRUE;
}

void CUIXRibbonCategory::ResetPanelsLayout()
{
    for (int i = 0; i < panels.GetSize(); i++) {
        panels[i]->currentWidthIndex = 0;
        panels[i]->keepWidth = FALSE;
    }
    // A row that is fitted anew starts again from its left end.
    scrollOffset = 0;
}

void CUIXRibbonCategory::ReducePanels(int nWidth)
{
    const int nPanels = (int)panels.GetSize();
    // With the order 2, 0, 0, -1, panel 2 gives up a width, then panel 0 gives up one, then panel
    // 0 collapses because a -1 follows its entry. The fit is tested before each step and once more
    // after the last.
    if (collapseOrder.GetSize() > 0) {
        // The prescribed order: each entry gives its panel one width less, or collapses it before a -1.
        const int nEntries = (int)collapseOrder.GetSize();
        BOOL bFits = FALSE;
        for (int j = 0;;) {
            if (j > nEntries)
                break;
            if (SetPanelsLayout(nWidth)) {
                bFits = TRUE;
                break;
            }
            if (j == nEntries)
                break;
            const int nPanel = collapseOrder[j];
            // An index outside the panels ends the prescribed order, and the general rule below
            // takes over.
            if (nPanel < 0 || nPanel >= nPanels)
                break;
            CUIXRibbonPanel* pPanel = panels[nPanel];
            if (j + 1 < nEntries && collapseOrder[j + 1] == -1) {
                pPanel->ForceCollapse();
                // Steps over the -1 as well, which is a mark and not a panel index.
                j++;
            } else if (pPanel->currentWidthIndex < pPanel->widths.GetSize() - 1) {
                pPanel->currentWidthIndex++;
            }
            j++;
        }
        if (bFits)
            return;
        // The order was used up without a fit, so the general rule starts from the widest layout
        // and not from a half-reduced one.
        ResetPanelsLayout();
    }
    // The panel with most steps left gives up one width; on equal counts the later one.
    while (!SetPanelsLayout(nWidth)) {
        CUIXRibbonPanel* pChosen = NULL;
        int nMostSteps = 0;
        for (int i = 0; i < nPanels; i++) {
            CUIXRibbonPanel* pPanel = panels[i];
            const int nSteps = (int)pPanel->widths.GetSize() - pPanel->currentWidthIndex - 1;
            // A panel with three widths at index 0 has two steps left. With 1, 2 and 2 steps the
            // third panel is chosen, because an equal count replaces the earlier choice.
            if (nSteps >= 1 && nSteps >= nMostSteps) {
                nMostSteps = nSteps;
                pChosen = pPanel;
            }
        }
        if (pChosen == NULL)
            return; // the row scrolls
        // Each pass uses up one step of one panel, so the loop ends either with a fit or with no
        // steps left.
        pChosen->currentWidthIndex++;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXRibbonCategory::RecalcLayout(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    // In a popup the panels are measured afresh on each call, which also forces a new placement
    // below.
    if (parentMenuBar != NULL)
        CleanUpSizes();
    RecalcPanelWidths(pDC);
    if (panels.GetSize() == 0)
        return;
    if (verticalLayout) {
        ReposPanelsVert(pDC);
        if (ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL)
            ribbonBar->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    const BOOL bHidden = ribbonBar != NULL &&
                         (ribbonBar->hideFlags & (CUIXRibbonBar::hideElements | CUIXRibbonBar::hideAll)) != 0;
    if (minWidth < 0)
        minWidth = GetMinWidth(pDC);
    BOOL bRedone = FALSE;
    // While the bar hides its elements, the panels get empty rectangles and are hidden, which
    // keeps them out of drawing and hit tests.
    if (bHidden && parentMenuBar == NULL) {
        for (int i = 0; i < panels.GetSize(); i++) {
            panels[i]->Reposition(pDC, CRect(0, 0, 0, 0));
            panels[i]->OnShow(FALSE);
        }
        // Both caches are dropped, so the panels are placed again when the page returns at the
        // same width.
        lastLayoutWidth = minWidth = -1;
    } else if (rect.Width() != lastLayoutWidth || rect.top != lastLayoutTop) {
        lastLayoutWidth = rect.Width();
        lastLayoutTop = rect.top;
        const int nWidth = GetLayoutArea().Width();
        ResetPanelsLayout();
        // Not even the collapsed panels leave room to spare, so trying widths one by one would be
        // wasted work.
        if (nWidth <= minWidth) {
            for (int i = 0; i < panels.GetSize(); i++)
                panels[i]->ForceCollapse();
        } else {
            ReducePanels(nWidth);
        }
        ReposPanels(pDC);
        bRedone = TRUE;
    }
    // Also needed when the panels stayed where they were, since the minimum width has been worked
    // out again.
    UpdateScrollButtons();
    CWnd* pHost = parentMenuBar != NULL ? (CWnd*)parentMenuBar : (CWnd*)ribbonBar;
    if (bRedone && pHost != NULL && pHost->GetSafeHwnd() != NULL &&
        (!leftScroll.rect.IsRectEmpty() || !rightScroll.rect.IsRectEmpty())) {
        pHost->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CUIXRibbonCategory::ReposPanels(CDC* pDC)
{
    const CRect rectArea = GetLayoutArea();
    // The same test RecalcLayout uses to collapse the whole row, repeated here because Scroll
    // calls this method directly.
    const BOOL bAllCollapsed = minWidth >= rectArea.Width();
    // Scrolling moves the starting point: with the area at 4 and an offset of 50 the first panel
    // starts at -46.
    int x = rectArea.left - scrollOffset;
    CArray<CUIXRibbonPanel*, CUIXRibbonPanel*> arOrdered;
    // The bar's customization state decides the order, unless the category keeps its own or has no
    // bar.
    if (ownOrder || ribbonBar == NULL)
        arOrdered.Copy(panels);
    else
        ribbonBar->customizationState.SortPanels(panels, arOrdered);
    for (int i = 0; i < arOrdered.GetSize(); i++) {
        CUIXRibbonPanel* pPanel = arOrdered[i];
        // A hidden panel gets an empty rectangle and does not move x, so its neighbours close up.
        if (IsPanelHidden(pPanel)) {
            pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
            continue;
        }
        if (bAllCollapsed || pPanel->alwaysCollapsed)
            pPanel->ForceCollapse();
        const int nCount = (int)pPanel->widths.GetSize();
        const int nIndex = std::min(std::max(pPanel->currentWidthIndex, 0), nCount - 1);
        const int nWidth = (nIndex >= 0 ? pPanel->widths[nIndex] : 0) + 2 * pPanel->horzSpacing;
        const CRect rectOffered(x, rectArea.top, x + nWidth, rectArea.bottom);
        pPanel->Reposition(pDC, rectOffered);
        // Goes on from the width the panel really took, not the one offered. It must be read
        // before the next step, which may empty the rectangle.
        x = pPanel->rect.right + GetPanelMargin();
        // Off the page: not shown.
        if (rectOffered.right <= rectArea.left + kPageInset || rectOffered.left >= rectArea.right - kPageInset)
            pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
        if ((bAllCollapsed || pPanel->alwaysCollapsed) && !pPanel->neverCollapse)
            pPanel->collapseRequested = TRUE;
        pPanel->GetDefaultButton().SetText(pPanel->GetDisplayName());
    }
    // Runs after the whole row is placed, hidden and off-page panels included, so their elements
    // can follow the final rectangles.
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->OnAfterChangeRect(pDC);
}

void CUIXRibbonCategory::ReposPanelsVert(CDC* pDC)
{
    ResetPanelsLayout();
    const int nIndent = CUIXVisualManager::GetInstance()->GetRibbonTabsIndent();
    CRect rectArea = rect;
    rectArea.DeflateRect(kPageInset, 2 * nIndent, kPageInset, 2 * kPageInset);
    const double dScale = DpiScale();
    // Rounded to the nearest pixel: at a scale of 1.25 the 16 pixels become 20, at 1.1 they become
    // 18.
    const int nExtraHeight = dScale != 1.0 ? (int)(kStackedExtraHeight * dScale + 0.5) : kStackedExtraHeight;
    int y = rectArea.top;
    for (int i = 0; i < panels.GetSize(); i++) {
        CUIXRibbonPanel* pPanel = panels[i];
        const int nCount = (int)pPanel->widths.GetSize();
        // Narrows the panel until it fits the page. With widths 200, 150 and 40 and no spacing,
        // 160 pixels pick 150; 100 pixels run on to the last width, which the next step turns back
        // into the first.
        while (pPanel->currentWidthIndex < nCount - 1 &&
               pPanel->widths[pPanel->currentWidthIndex] + 2 * pPanel->horzSpacing > rectArea.Width()) {
            pPanel->currentWidthIndex++;
        }
        // Stacked panels are never shown collapsed.
        if (pPanel->currentWidthIndex == nCount - 1)
            pPanel->currentWidthIndex = 0;
        const CRect rectOffered(rectArea.left, y, rectArea.right, y + pPanel->GetHeight(pDC) + nExtraHeight);
        pPanel->Reposition(pDC, rectOffered);
        // Stretched to the full width after the placement, so the launch button and the caption
        // have to be moved by hand below.
        pPanel->rect.right = rectArea.right;
        CRect& rectLaunch = pPanel->GetLaunchButton().rect;
        // Its right edge ends one pixel inside the panel: with the panel ending at 300 and the
        // button at 180, it moves by 119 to 299.
        if (!rectLaunch.IsRectEmpty())
            rectLaunch.OffsetRect(pPanel->rect.right - 1 - rectLaunch.right, 0);
        if (pPanel->expanded)
            pPanel->captionRect.right = pPanel->rect.right;
        // Read before the panel may be emptied as off the page, or the next one would start from
        // the top of the window.
        y = pPanel->rect.bottom + kStackedGap;
        if (rectOffered.bottom <= rectArea.top + 2 * nIndent || rectOffered.top >= rectArea.bottom - kStackedGap)
            pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
        pPanel->OnAfterChangeRect(pDC);
    }
}

void CUIXRibbonCategory::UpdateScrollButtons()
{
    leftScroll.SetParentMenu(parentMenuBar);
    rightScroll.SetParentMenu(parentMenuBar);
    // Kept so that the place of a button that disappears can be repainted at the end.
    const CRect rectRightBefore = rightScroll.rect;
    // The fraction is cut off: 13 pixels at a scale of 1.5 give 19.
    const int nButton = g_uixGlobalData.dpiScalingOn ? (int)(kScrollButtonWidth * g_uixGlobalData.dpiScale)
                                                     : kScrollButtonWidth;
    if (scrollOffset > 0)
        leftScroll.rect.SetRect(rect.left, rect.top, rect.left + nButton, rect.bottom);
    else
        leftScroll.rect.SetRectEmpty();
    // Shown while part of the row lies beyond the right edge. On a page 300 wide with 13-pixel
    // buttons and a minimum width of 290, an offset of 0 gives 274 and shows it; an offset of 20
    // gives 294 and removes it.
    if (rect.Width() + scrollOffset - 2 * nButton < minWidth)
        rightScroll.rect.SetRect(rect.right - nButton, rect.top, rect.right, rect.bottom);
    else
        rightScroll.rect.SetRectEmpty();
    CWnd* pHost = parentMenuBar != NULL ? (CWnd*)parentMenuBar : (CWnd*)ribbonBar;
    if (!rectRightBefore.IsRectEmpty() && rightScroll.rect.IsRectEmpty() && pHost != NULL &&
        pHost->GetSafeHwnd() != NULL) {
        pHost->RedrawWindow(rectRightBefore, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

CRect CUIXRibbonCategory::GetPanelsArea() const
{
    CRect rectArea = rect;
    rectArea.left += leftScroll.rect.Width();
    rectArea.right -= rightScroll.rect.Width();
    return rectArea;
}

BOOL CUIXRibbonCategory::Scroll(BOOL bLeft, int nPixels)
{
    if (nPixels == 0)
        nPixels = kDefaultScroll;
    const int nOld = scrollOffset;
    scrollOffset += bLeft ? -nPixels : nPixels;
    // The upper limit comes first and zero last, so a row that fits, whose limit is negative, ends
    // at 0. With a minimum width of 500 and an area of 400, an offset of 80 moved by 50 stops at
    // 100.
    scrollOffset = std::min(scrollOffset, minWidth - GetPanelsArea().Width());
    scrollOffset = std::max(scrollOffset, 0);
    if (ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL) {
        CClientDC dc(ribbonBar);
        // The panels measure text while being placed, so the bar's font must be selected; the old
        // one goes back before the device context is released.
        CFont* pOldFont = dc.SelectObject(ribbonBar->GetFont());
        ReposPanels(&dc);
        dc.SelectObject(pOldFont);
    }
    // Follows the placement, and takes the new offset to decide which buttons remain.
    UpdateScrollButtons();
    if (parentMenuBar != NULL && parentMenuBar->GetSafeHwnd() != NULL)
        parentMenuBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    else if (ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL)
        ribbonBar->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // FALSE means the row is already at its end, which is what stops the loops in EnsureVisible.
    return scrollOffset != nOld;
}

void CUIXRibbonCategory::EnsureVisible(CUIXBaseRibbonElement* pElement)
{
    if (rect.IsRectEmpty() || pElement == NULL)
        return;
    if (!pElement->rect.IsRectEmpty()) {
        // The element ends up 4 pixels inside the page: one at -30 on a page starting at 0 scrolls
        // by 34, and one ending at 850 on a page ending at 800 scrolls by 54.
        if (pElement->rect.left < rect.left - 2)
            Scroll(TRUE, rect.left + kPageInset - pElement->rect.left);
        else if (pElement->rect.right > rect.right + 2)
            Scroll(FALSE, pElement->rect.right - (rect.right - kPageInset));
        return;
    }
    // An element without a rectangle sits in a panel that is not shown, so the panel's index
    // against the first and last shown ones gives the direction.
    const int nPanel = GetPanelIndex(pElement->GetParentPanel());
    int nFirst = -1, nLast = -1;
    for (int i = 0; i < panels.GetSize(); i++) {
        if (panels[i]->rect.IsRectEmpty())
            continue;
        if (nFirst < 0)
            nFirst = i;
        nLast = i;
    }
    if (nPanel < 0 || nFirst < 0)
        return;
    // A reference, not a copy: Scroll places the panels again, and the loops below have to see the
    // rectangle change.
    const CRect& rectPanel = panels[nPanel]->rect;
    if (nPanel < nFirst) {
        // Moves by the default distance until the panel shows with its left edge inside the page,
        // or until the row can go no further.
        while (Scroll(TRUE, 0) && (rectPanel.IsRectEmpty() || rectPanel.left < rect.left + kPageInset)) {
        }
    } else if (nPanel > nLast) {
        while (Scroll(FALSE, 0) && (rectPanel.IsRectEmpty() || rectPanel.right > rect.right - kPageInset)) {
        }
    }
}

void CUIXRibbonCategory::SetActive(BOOL bActive)
{
    if (active == bActive)
        return;
    // While the elements are hidden just the flag changes: no panel is shown, and no activation
    // time is taken.
    if (ribbonBar != NULL && (ribbonBar->hideFlags & CUIXRibbonBar::hideElements) != 0) {
        active = bActive;
        return;
    }
    if (!(ribbonBar != NULL && ribbonBar->IsPrintPreviewMode() &&
          CUIXVisualManager::GetInstance()->IsDwmCompositionUsed())) {
        ShowElements(TRUE);
    }
    active = bActive;
    // ShowElements has shown all the panels, whichever way the switch goes, so a category being
    // deactivated hides its own again here.
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->OnShow(bActive);
    // The value -1 marks a category that is not active.
    activationTime = bActive ? clock() : (clock_t)-1;
}

void CUIXRibbonCategory::ShowElements(BOOL bShow)
{
    // The page dropped down while minimised gives way to the page itself.
    if (bShow && ribbonBar != NULL)
        ribbonBar->CloseCategoryPopup();
    // The flags are assigned as a whole, so showing the elements also lifts hideAll.
    if (ribbonBar != NULL)
        ribbonBar->hideFlags = bShow ? 0 : (DWORD)CUIXRibbonBar::hideElements;
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->OnShow(bShow);
    // The bar may need a different height now, so the frame lays out its windows again, provided
    // the bar has a window.
    CFrameWnd* pFrame = ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL ? ribbonBar->GetParentFrame() : NULL;
    if (pFrame != NULL)
        pFrame->RecalcLayout(TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXRibbonCategory::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CUIXVisualManager::GetInstance()->OnDrawRibbonCategory(pDC, this, rect);
    const BOOL bScrolls = !leftScroll.rect.IsRectEmpty() || !rightScroll.rect.IsRectEmpty();
    if (bScrolls) {
        CRect rectClip = rect;
        // Panels scrolled partly off the page would otherwise paint over its border.
        rectClip.DeflateRect(2, CUIXVisualManager::GetInstance()->GetRibbonTabsIndent(), 2, kPageInset);
        CRgn rgnClip;
        rgnClip.CreateRectRgnIndirect(rectClip);
        pDC->SelectClipRgn(&rgnClip);
    }
    for (int i = 0; i < panels.GetSize(); i++)
        panels[i]->DoPaint(pDC);
    // The scroll buttons reach to the edges of the page, outside the clip area, so the clip has to
    // go before they are drawn.
    if (bScrolls)
        pDC->SelectClipRgn(NULL);
    leftScroll.OnDraw(pDC);
    rightScroll.OnDraw(pDC);
}

BOOL CUIXRibbonCategory::OnDrawImage(CDC* pDC, CRect rectImage, CUIXBaseRibbonElement* pElement, BOOL bLarge,
                                     int nImageIndex, BOOL bCenter)
{
    CUIXToolBarImages& images = GetImages(bLarge);
    // FALSE tells the caller that the category's strip has no such image and nothing was drawn.
    if (nImageIndex >= images.GetCount())
        return FALSE;
    // Has to happen before BeginDraw, because scaling in the constructor dropped the derived
    // copies that drawing uses.
    CUIXBaseRibbonElement::RefreshDerivedImages(images);
    const CSize sizeImage = images.GetImageSize();
    CPoint ptImage = rectImage.TopLeft();
    if (bCenter) {
        // A 32-pixel image in a space of 40 starts 4 pixels in; a larger image starts at the edge
        // instead of before it.
        ptImage.x += std::max(0, (rectImage.Width() - (int)sizeImage.cx) / 2);
        ptImage.y += std::max(0, (rectImage.Height() - (int)sizeImage.cy) / 2);
    }
    UIX_IMAGE_DRAW_STATE state;
    if (images.BeginDraw(state)) {
        images.DrawImage(pDC, ptImage.x, ptImage.y, nImageIndex, FALSE, pElement->IsDisabled());
        images.EndDraw(state);
    }
    return TRUE;
}
