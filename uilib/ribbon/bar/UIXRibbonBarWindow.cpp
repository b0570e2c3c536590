// The ribbon bar's window: its layout (the caption it may draw, the row of tabs between the application button and
// the tab-row group, the active page below), its painting, and the mouse: hover, presses that run elements, a held
// element repeating on timer 1, presses on the caption that move the frame and the system-menu square.
#include "UIXRibbonBar.h"

#include <algorithm>

#include "UIXBaseRibbonElement.h"
#include "UIXContextMenuManager.h"
#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonTab.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolTipCtrl.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Room above and below the tab names, and beside them.
const int kTabRowPadding = 5;
const int kTabTextMargin = 12;
// A squeezed tab keeps at least this width.
const int kMinTabWidth = 24;
// Room above and below a context's name in the band the bar keeps for it over the tab row.
const int kContextBandPadding = 4;
// Room beside a context's name in its band (the caption draws the name 4 pixels in from its sides).
const int kContextNameMargin = 8;
// The repeat delay of an element that does not give its own.
const int kDefaultRepeatDelay = 100;
// The bar's tooltip: the ribbon kind of the tooltip messages, the widest tip and the one tool's id.
const UINT kRibbonToolTipKind = 0x200;
const int kToolTipMaxWidth = 640;
const UINT_PTR kToolTipToolId = 1;

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Layout

void CUIXRibbonBar::GetShownTabs(CArray<CUIXRibbonTab*, CUIXRibbonTab*>& arTabs) const
{
    arTabs.RemoveAll();
    auto shown = [this](const CUIXRibbonCategory* pCategory) {
        return pCategory->visible && !customizationState.IsCategoryHidden(pCategory);
    };
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i]->contextId == 0 && shown(categories[i]))
            arTabs.Add(&categories[i]->tab);
    }
    // Each context's tabs stand together, the contexts in the order of their first shown category.
    for (int i = 0; i < categories.GetSize(); i++) {
        const UINT uiContextID = categories[i]->contextId;
        if (uiContextID == 0 || !shown(categories[i]))
            continue;
        BOOL bPlaced = FALSE;
        for (int j = 0; j < i && !bPlaced; j++)
            bPlaced = categories[j]->contextId == uiContextID && shown(categories[j]);
        if (bPlaced)
            continue;
        for (int j = i; j < categories.GetSize(); j++) {
            if (categories[j]->contextId == uiContextID && shown(categories[j]))
                arTabs.Add(&categories[j]->tab);
        }
    }
}

int CUIXRibbonBar::MeasureContextBandHeight(CDC* pDC) const
{
    if (replaceFrameCaption)
        return 0;
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i]->contextId != 0 && categories[i]->visible &&
            !customizationState.IsCategoryHidden(categories[i]) && FindContextCaption(categories[i]->contextId)) {
            TEXTMETRIC tm = {};
            pDC->GetTextMetrics(&tm);
            return tm.tmHeight + kContextBandPadding;
        }
    }
    return 0;
}

int CUIXRibbonBar::MeasureApplicationButtonSide(CDC* pDC) const
{
    if (applicationButton == NULL || Is2010Look())
        return 0;
    const CSize size = applicationButton->GetRegularSize(pDC);
    const CSize sizeFace = CUIXVisualManager::GetInstance()->appButtonFaceSize;
    return std::max({(int)size.cx, (int)size.cy, (int)sizeFace.cx, (int)sizeFace.cy});
}

int CUIXRibbonBar::MeasureBandOverTabRow(CDC* pDC) const
{
    const int nCaption = replaceFrameCaption ? ::GetSystemMetrics(SM_CYCAPTION) : 0;
    const int nButton = MeasureApplicationButtonSide(pDC) - MeasureTabRowHeight(pDC) - nCaption;
    return std::max(MeasureContextBandHeight(pDC), nButton);
}

int CUIXRibbonBar::MeasureTabRowHeight(CDC* pDC) const
{
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    return tm.tmHeight + 2 * kTabRowPadding + CUIXVisualManager::GetInstance()->GetRibbonTabsIndent();
}

int CUIXRibbonBar::MeasurePageHeight(CDC* pDC)
{
    int nHeight = 0;
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i]->visible)
            nHeight = std::max(nHeight, categories[i]->GetMaxHeight(pDC));
    }
    return nHeight;
}

CSize CUIXRibbonBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    if (GetSafeHwnd() == NULL)
        return CSize(0, 0);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(CUIXVisualManager::GetInstance()->GetRibbonFont());
    int nHeight = replaceFrameCaption ? ::GetSystemMetrics(SM_CYCAPTION) : 0;
    if ((hideFlags & hideAll) == 0) {
        nHeight += MeasureTabRowHeight(&dc) + MeasureBandOverTabRow(&dc);
        if (hideFlags == 0 && activeCategory != NULL)
            nHeight += MeasurePageHeight(&dc);
        if (HasQuickAccessRowBelow())
            nHeight += quickAccessToolbar.GetRegularSize(&dc).cy;
    }
    dc.SelectObject(pOldFont);
    return CSize(32767, nHeight);
}

void CUIXRibbonBar::LayOutTabRow(CDC* pDC, int nTop, int nWidth)
{
    // Without the frame's caption to hold them, the context captions take a band over the row.
    const int nBand = MeasureBandOverTabRow(pDC);
    tabRowRect.SetRect(0, nTop, nWidth, nTop + nBand + tabRowHeight);
    const int nTabsTop = tabRowRect.top + nBand;
    int nLeft = tabRowRect.left;
    if (applicationButton != NULL) {
        if (const int nSide = MeasureApplicationButtonSide(pDC)) {
            // A square standing on the tab row's bottom, reaching into the band or the caption above the row.
            applicationButton->rect.SetRect(nLeft, std::max(0, (int)tabRowRect.bottom - nSide), nLeft + nSide,
                                            tabRowRect.bottom);
        } else {
            CSize size = applicationButton->GetRegularSize(pDC);
            if (size.cx <= 0)
                size.cx = tabRowHeight;
            // The 2010 button's label keeps a tab's margins from its sides.
            else if (!static_cast<CUIXRibbonMainButton*>(applicationButton)->label2010.IsEmpty())
                size.cx += 2 * kTabTextMargin;
            applicationButton->rect.SetRect(nLeft, nTabsTop, nLeft + size.cx, tabRowRect.bottom);
        }
        nLeft = applicationButton->rect.right;
    }
    int nRight = tabRowRect.right;
    if (tabRowGroup.GetCount() > 0) {
        const CSize sizeGroup = tabRowGroup.GetRegularSize(pDC);
        tabRowGroup.rect.SetRect(nRight - sizeGroup.cx, nTabsTop, nRight, nTabsTop + sizeGroup.cy);
        tabRowGroup.rect.OffsetRect(0, std::max(0, (tabRowHeight - (int)sizeGroup.cy) / 2));
        tabRowGroup.OnAfterChangeRect(pDC);
        nRight = tabRowGroup.rect.left;
    } else {
        tabRowGroup.rect.SetRectEmpty();
    }

    for (int i = 0; i < categories.GetSize(); i++)
        categories[i]->tab.rect.SetRectEmpty();
    CArray<CUIXRibbonTab*, CUIXRibbonTab*> tabs;
    GetShownTabs(tabs);
    CArray<int, int> widths;
    int nTotal = 0;
    for (int i = 0; i < tabs.GetSize(); i++) {
        const CString strName = tabs[i]->parentCategory->GetDisplayName(TRUE);
        const int cx = pDC->GetTextExtent(strName).cx + 2 * kTabTextMargin;
        widths.Add(cx);
        nTotal += cx;
    }
    // A context's tabs together are at least as wide as its caption's name, which the band over them shows whole:
    // they share the difference (the row's squeeze below may take it back).
    for (int i = 0; i < tabs.GetSize();) {
        const UINT uiContextID = tabs[i]->parentCategory->contextId;
        int nEnd = i + 1;
        while (nEnd < tabs.GetSize() && uiContextID != 0 && tabs[nEnd]->parentCategory->contextId == uiContextID)
            nEnd++;
        const CUIXRibbonContextCaption* pCaption = uiContextID != 0 ? FindContextCaption(uiContextID) : NULL;
        if (pCaption != NULL) {
            CString strCaption = pCaption->GetText();
            strCaption.Remove(_T('&'));
            const int nCaption = strCaption.IsEmpty() ? 0 : pDC->GetTextExtent(strCaption).cx + 2 * kContextNameMargin;
            int nTabs = 0;
            for (int j = i; j < nEnd; j++)
                nTabs += widths[j];
            const int nMissing = nCaption - nTabs;
            for (int j = i; j < nEnd && nMissing > 0; j++) {
                // Equal shares, the remainder to the first tabs.
                const int nCount = nEnd - i;
                const int nAdd = nMissing / nCount + (j - i < nMissing % nCount ? 1 : 0);
                widths[j] += nAdd;
                nTotal += nAdd;
            }
        }
        i = nEnd;
    }
    // Too many names for the row: every tab gives up the same share of the excess, down to a minimum.
    const int nRoom = std::max(0, nRight - nLeft);
    const int nExcess = std::max(0, nTotal - nRoom);
    // The looks read the squeeze as a percentage of the names' width: the separators between the tabs grow with it.
    tabSqueeze = nTotal > 0 ? std::min(100, ::MulDiv(nExcess, 100, nTotal)) : 0;
    if (nExcess > 0 && tabSqueeze == 0)
        tabSqueeze = 1;
    const int nShare = tabs.GetSize() > 0 ? (nExcess + (int)tabs.GetSize() - 1) / (int)tabs.GetSize() : 0;
    int x = nLeft;
    for (int i = 0; i < tabs.GetSize(); i++) {
        const int cx = std::max(kMinTabWidth, widths[i] - nShare);
        CUIXRibbonTab* pTab = tabs[i];
        pTab->truncated = cx < widths[i];
        if (x + cx > nRight)
            break;
        pTab->rect.SetRect(x, nTabsTop, x + cx, tabRowRect.bottom);
        x += cx;
    }
    // The group of tabs lists the row's tabs in order and spans those placed.
    tabsGroup.buttons.RemoveAll();
    tabsGroup.rect.SetRectEmpty();
    for (int i = 0; i < tabs.GetSize(); i++) {
        tabsGroup.buttons.Add(tabs[i]);
        tabsGroup.rect.UnionRect(tabsGroup.rect, tabs[i]->rect);
    }
    if (captionRect.IsRectEmpty())
        LayOutContextCaptions(tabRowRect.top, nTabsTop);
    else
        LayOutContextCaptions(captionRect.top, captionRect.bottom);
}

void CUIXRibbonBar::LayOutContextCaptions(int nTop, int nBottom)
{
    for (int i = 0; i < contextCaptions.GetSize(); i++) {
        CUIXRibbonContextCaption* pCaption = contextCaptions[i];
        pCaption->rect.SetRectEmpty();
        pCaption->frameRight = 0;
        // The context's tabs stand together in the row: the caption spans the placed ones.
        CRect rectTabs(0, 0, 0, 0);
        for (int j = 0; j < categories.GetSize(); j++) {
            const CUIXRibbonCategory* pCategory = categories[j];
            if (pCategory->contextId == pCaption->contextId && !pCategory->tab.rect.IsRectEmpty())
                rectTabs.UnionRect(rectTabs, pCategory->tab.rect);
        }
        if (rectTabs.IsRectEmpty() || nBottom <= nTop)
            continue;
        pCaption->rect.SetRect(rectTabs.left, nTop, rectTabs.right, nBottom);
        // The looks frame the active page of a context from the caption's left edge to here.
        if (activeCategory != NULL && activeCategory->contextId == pCaption->contextId)
            pCaption->frameRight = rectTabs.right;
    }
}

BOOL CUIXRibbonBar::HasQuickAccessRowBelow() const
{
    return !replaceFrameCaption && quickAccessToolbar.GetCommandCount() > 0;
}

void CUIXRibbonBar::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(CUIXVisualManager::GetInstance()->GetRibbonFont());

    int y = rectClient.top;
    captionRect.SetRectEmpty();
    if (replaceFrameCaption) {
        captionHeight = ::GetSystemMetrics(SM_CYCAPTION);
        captionRect.SetRect(rectClient.left, y, rectClient.right, y + captionHeight);
        y = captionRect.bottom;
    }
    tabRowHeight = MeasureTabRowHeight(&dc);
    if ((hideFlags & hideAll) != 0) {
        tabRowRect.SetRectEmpty();
        for (int i = 0; i < categories.GetSize(); i++)
            categories[i]->tab.rect.SetRectEmpty();
        for (int i = 0; i < contextCaptions.GetSize(); i++)
            contextCaptions[i]->rect.SetRectEmpty();
        tabsGroup.rect.SetRectEmpty();
        tabRowGroup.rect.SetRectEmpty();
        if (applicationButton != NULL)
            applicationButton->rect.SetRectEmpty();
    } else {
        LayOutTabRow(&dc, y, rectClient.Width());
        y = tabRowRect.bottom;
    }
    int nPageBottom = rectClient.bottom;
    quickAccessToolbar.rect.SetRectEmpty();
    // The toolbar's measure is its members'; its rectangle has room for the margin its layout keeps before them.
    const int nQuickAccessMargin = CUIXRibbonButtonsGroup::kQuickAccessMarginX;
    if ((hideFlags & hideAll) == 0 && !captionRect.IsRectEmpty()) {
        // In the caption, after the application button's square.
        const CSize size = quickAccessToolbar.GetRegularSize(&dc) + CSize(nQuickAccessMargin, 0);
        int x = captionRect.left + captionRect.Height();
        if (applicationButton != NULL && !Is2010Look())
            x = std::max(x, (int)applicationButton->rect.right);
        quickAccessToolbar.rect.SetRect(x, captionRect.top, std::min(x + (int)size.cx, (int)captionRect.right),
                                        captionRect.bottom);
        quickAccessToolbar.OnAfterChangeRect(&dc);
    } else if ((hideFlags & hideAll) == 0 && HasQuickAccessRowBelow()) {
        const CSize size = quickAccessToolbar.GetRegularSize(&dc) + CSize(nQuickAccessMargin, 0);
        nPageBottom = std::max(y, (int)rectClient.bottom - (int)size.cy);
        quickAccessToolbar.rect.SetRect(rectClient.left, nPageBottom, std::min((int)rectClient.left + (int)size.cx,
                                        (int)rectClient.right), nPageBottom + size.cy);
        quickAccessToolbar.OnAfterChangeRect(&dc);
    }
    // What the looks read of the toolbar: where it stands and its customize button at its end.
    quickAccessAbove = !captionRect.IsRectEmpty();
    quickAccessCount = quickAccessToolbar.GetCommandCount();
    quickAccessRect = quickAccessToolbar.rect;
    CUIXBaseRibbonElement* pCustomize = quickAccessToolbar.GetCustomizeButton();
    quickAccessRect2 = pCustomize != NULL ? pCustomize->rect : CRect(0, 0, 0, 0);

    for (int i = 0; i < categories.GetSize(); i++) {
        CUIXRibbonCategory* pCategory = categories[i];
        if (pCategory != activeCategory || hideFlags != 0) {
            pCategory->rect.SetRectEmpty();
            continue;
        }
        const CRect rectPage(rectClient.left, y, rectClient.right, std::max(y, nPageBottom));
        // The page keeps its layout while its width and top stay: a new height (the bar growing by a context's
        // band after the page was laid out on the old one) lays it out anew, and a shown page whose height
        // changes (a look with another band over the tab row) is measured anew as well.
        if (rectPage.Height() != pCategory->rect.Height()) {
            if (pCategory->rect.IsRectEmpty())
                pCategory->lastLayoutWidth = -1;
            else
                pCategory->CleanUpSizes();
        }
        pCategory->rect = rectPage;
        pCategory->RecalcLayout(&dc);
    }
    dc.SelectObject(pOldFont);
}

void CUIXRibbonBar::AdjustLayout()
{
    CUIXControlBar::AdjustLayout();
    RecalcLayout();
}

void CUIXRibbonBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
    if (toolTip != NULL && toolTip->GetSafeHwnd() != NULL)
        toolTip->SetToolRect(this, kToolTipToolId, CRect(0, 0, cx, cy));
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips

int CUIXRibbonBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreateRibbonToolTip();
    return 0;
}

void CUIXRibbonBar::OnDestroy()
{
    if (toolTip != NULL) {
        if (toolTip->GetSafeHwnd() != NULL)
            toolTip->DestroyWindow();
        delete toolTip;
        toolTip = NULL;
    }
    CUIXControlBar::OnDestroy();
}

void CUIXRibbonBar::CreateRibbonToolTip()
{
    if (toolTip != NULL) {
        if (toolTip->GetSafeHwnd() != NULL)
            toolTip->DestroyWindow();
        delete toolTip;
        toolTip = NULL;
    }
    // The library's own tooltip: the element's label, its image and description, and the help hint.
    CUIXToolTipCtrl* pToolTip = new CUIXToolTipCtrl;
    if (!pToolTip->Create(this, TTS_ALWAYSTIP | TTS_NOPREFIX)) {
        delete pToolTip;
        return;
    }
    toolTip = pToolTip;
    toolTip->Activate(TRUE);
    toolTip->SetMaxTipWidth(kToolTipMaxWidth);
    CRect rectClient;
    GetClientRect(rectClient);
    toolTip->AddTool(this, LPSTR_TEXTCALLBACK, rectClient, kToolTipToolId);
}

LRESULT CUIXRibbonBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((wParam & kRibbonToolTipKind) != 0)
        CreateRibbonToolTip();
    return 0;
}

CUIXBaseRibbonElement* CUIXRibbonBar::GetToolTipElement(CPoint point)
{
    if (CUIXBaseRibbonElement* pHit = HitTest(point))
        return pHit;
    if (activeCategory != NULL && (hideFlags & hideElements) == 0 && activeCategory->rect.PtInRect(point))
        return activeCategory->HitTest(point);
    return NULL;
}

BOOL CUIXRibbonBar::OnNeedTipText(UINT /*nId*/, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The text must outlive the notification: the tooltip copies it after the handler returns.
    static CString strTipText;
    if (toolTip == NULL || pNMHDR->hwndFrom != toolTip->GetSafeHwnd())
        return FALSE;
    NMTTDISPINFO* pInfo = (NMTTDISPINFO*)pNMHDR;
    // No tip is an empty text: a null one would name string resource 0, and the tooltip would show the text it
    // kept from its last show (the tip of a command the cursor has left, over a tab or an open menu).
    pInfo->szText[0] = 0;
    pInfo->lpszText = pInfo->szText;
    *pResult = 0;
    // No tip while a popup of the ribbon is open, the key tips show or the backstage view is up.
    if (!toolTipsShown || CUIXPopupMenu::GetActivePopupMenu() != NULL || keyTipLevel >= 0 || backstageMode)
        return TRUE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CUIXBaseRibbonElement* pElement = GetToolTipElement(point);
    SetTooltipHelpCommand(pElement);
    if (pElement == NULL || pElement->IsDroppedDown())
        return TRUE;
    CString strText;
    if (!GetElementToolTipText(pElement, strText))
        strText = pElement->GetToolTipText();
    // A command whose string gives no tip is named by its label, as on the quick access toolbar; a tab, a
    // context's band and an element without a command show none.
    const UINT nID = pElement->GetID();
    if (strText.IsEmpty() && nID != 0 && nID != (UINT)-1 && !pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonTab)))
        strText = UIXRibbonStripMnemonics(pElement->GetText());
    if (strText.IsEmpty())
        return TRUE;
    // The tip stands under the ribbon, at the element's left edge.
    CRect rectBar;
    GetWindowRect(rectBar);
    CPoint ptLeft = pElement->rect.TopLeft();
    ClientToScreen(&ptLeft);
    PrepareTooltip(toolTip, pElement, CPoint(ptLeft.x, rectBar.bottom));
    strTipText = strText;
    pInfo->lpszText = (LPTSTR)(LPCTSTR)strTipText;
    return TRUE;
}

LRESULT CUIXRibbonBar::OnPostRecalcLayout(WPARAM, LPARAM)
{
    RecalcLayout();
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Painting

CRect CUIXRibbonBar::GetCaptionTitleRect() const
{
    CRect rectTitle = captionRect;
    int nContextsLeft = rectTitle.right;
    int nContextsRight = rectTitle.left;
    for (int i = 0; i < contextCaptions.GetSize(); i++) {
        const CRect& rect = contextCaptions[i]->rect;
        if (rect.IsRectEmpty())
            continue;
        nContextsLeft = std::min(nContextsLeft, (int)rect.left);
        nContextsRight = std::max(nContextsRight, (int)rect.right);
    }
    if (nContextsRight <= nContextsLeft)
        return rectTitle;
    // The title keeps clear of the context captions: right of them while a third of the caption is left there,
    // else left of them.
    if ((rectTitle.right - nContextsRight) * 3 >= rectTitle.Width())
        rectTitle.left = nContextsRight;
    else
        rectTitle.right = std::max((int)rectTitle.left, nContextsLeft);
    return rectTitle;
}

void CUIXRibbonBar::DoPaint(CDC* pDC)
{
    CUIXVisualManager* pLook = CUIXVisualManager::GetInstance();
    CRect rectClient;
    GetClientRect(rectClient);
    pLook->OnFillBarBackground(pDC, this, rectClient, rectClient);
    CFont* pOldFont = pDC->SelectObject(pLook->GetRibbonFont());
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (!captionRect.IsRectEmpty())
        pLook->OnDrawRibbonCaption(pDC, this, captionRect, GetCaptionTitleRect());
    if (activeCategory != NULL)
        activeCategory->OnDraw(pDC);
    for (int i = 0; i < contextCaptions.GetSize(); i++)
        contextCaptions[i]->OnDraw(pDC);
    for (int i = 0; i < categories.GetSize(); i++)
        categories[i]->tab.OnDraw(pDC);
    if (!tabRowGroup.rect.IsRectEmpty())
        tabRowGroup.OnDraw(pDC);
    if (!quickAccessToolbar.rect.IsRectEmpty())
        quickAccessToolbar.OnDraw(pDC);
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
        CUIXBaseRibbonElement* pElement = (CUIXBaseRibbonElement*)elements.GetNext(pos);
        if (pElement->rect.IsRectEmpty())
            continue;
        // The application button draws no face of its own (its image or 2010 label only): the look draws it.
        if (pElement == applicationButton)
            pLook->OnDrawRibbonApplicationButton(pDC, static_cast<CUIXRibbonMainButton*>(pElement));
        pElement->OnDraw(pDC);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

//////////////////////////////////////////////////////////////////////////////
// Hit test and the mouse

CUIXBaseRibbonElement* CUIXRibbonBar::HitTest(CPoint point)
{
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
        CUIXBaseRibbonElement* pElement = (CUIXBaseRibbonElement*)elements.GetNext(pos);
        if (pElement->GetRect().PtInRect(point))
            return pElement;
    }
    if (quickAccessToolbar.rect.PtInRect(point)) {
        if (CUIXBaseRibbonElement* pHit = quickAccessToolbar.HitTest(point))
            return pHit;
    }
    if (tabRowGroup.rect.PtInRect(point)) {
        if (CUIXBaseRibbonElement* pHit = tabRowGroup.HitTest(point))
            return pHit;
    }
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i]->tab.rect.PtInRect(point))
            return &categories[i]->tab;
    }
    for (int i = 0; i < contextCaptions.GetSize(); i++) {
        if (contextCaptions[i]->rect.PtInRect(point))
            return contextCaptions[i];
    }
    return NULL;
}

void CUIXRibbonBar::RedrawElementNow(CUIXBaseRibbonElement* pElement, int nGrow)
{
    if (pElement == NULL || pElement->rect.IsRectEmpty() || GetSafeHwnd() == NULL)
        return;
    CRect rect = pElement->rect;
    rect.InflateRect(nGrow, nGrow);
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXRibbonBar::StopAutoRepeat()
{
    if (!autoRepeat)
        return;
    KillTimer(timerAutoRepeat);
    autoRepeat = FALSE;
}

void CUIXRibbonBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnLButtonDown(nFlags, point);
    CancelKeyboardMode(TRUE);
    if (CUIXBaseRibbonElement* pDropped = GetDroppedDown())
        pDropped->ClosePopupMenu();

    CUIXVisualManager* pLook = CUIXVisualManager::GetInstance();
    const BOOL bBackstageInCaption = backstageMode && pLook->ReservedRibbonOption382();
    if (((hideFlags & hideAll) != 0 || Is2010Look()) && !bBackstageInCaption && !captionRect.IsRectEmpty()) {
        CRect rectSysMenu(captionRect.TopLeft(), CSize(captionRect.Height(), captionRect.Height()));
        // With the quick access toolbar in the caption, the area reaches up to it.
        if (replaceFrameCaption && !quickAccessToolbar.rect.IsRectEmpty())
            rectSysMenu.SetRect(captionRect.left, captionRect.top, quickAccessToolbar.rect.left - 1,
                                captionRect.bottom);
        if (rectSysMenu.PtInRect(point)) {
            CPoint ptMenu(rectSysMenu.left, rectSysMenu.bottom);
            ClientToScreen(&ptMenu);
            ShowSysMenu(ptMenu);
            return;
        }
    }

    OnMouseMove(nFlags, point);
    const HWND hWnd = GetSafeHwnd();
    if (CUIXBaseRibbonElement* pHit = HitTest(point)) {
        const BOOL bHeld = ::GetKeyState(VK_LBUTTON) < 0;
        pHit->OnLButtonDown(point);
        if (!::IsWindow(hWnd))
            return;
        if (bHeld && ::GetKeyState(VK_LBUTTON) >= 0) {
            // The element ran a loop of its own (a menu) that took the release: the press is over already, and
            // the mouse may be anywhere now.
            pHit->pressed = FALSE;
            RedrawElementNow(pHit, 1);
            FollowCursor();
            return;
        }
        pHit->pressed = TRUE;
        RedrawElementNow(pHit, 1);
        pressedElement = pHit;
    } else {
        CRect rectCaption = captionRect;
        if (!rectCaption.IsRectEmpty() && (pLook->ReservedRibbonOption373() || bBackstageInCaption))
            rectCaption.bottom += tabRowHeight;
        if (rectCaption.PtInRect(point)) {
            if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
                pPopup->SendMessage(WM_CLOSE);
            if (captionNoDragRect.PtInRect(point))
                return;
            CPoint ptScreen = point;
            ClientToScreen(&ptScreen);
            GetParent()->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
            return;
        }
        if (activeCategory != NULL && hideFlags == 0)
            pressedElement = activeCategory->OnLButtonDown(point);
    }
    if (!::IsWindow(hWnd))
        return;
    int nDelay = kDefaultRepeatDelay;
    if (pressedElement != NULL && pressedElement->IsAutoRepeatMode(nDelay)) {
        SetTimer(timerAutoRepeat, nDelay, NULL);
        autoRepeat = TRUE;
    }
}

void CUIXRibbonBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnLButtonUp(nFlags, point);
    StopAutoRepeat();
    const HWND hWnd = GetSafeHwnd();
    if (CUIXBaseRibbonElement* pHit = HitTest(point)) {
        pHit->OnLButtonUp(point);
        if (!::IsWindow(hWnd))
            return;
        pHit->pressed = FALSE;
        RedrawElementNow(pHit, 1);
    }
    if (activeCategory != NULL && hideFlags == 0) {
        activeCategory->OnLButtonUp(point);
        if (!::IsWindow(hWnd))
            return;
    }
    if (CUIXBaseRibbonElement* pPressed = pressedElement) {
        pPressed->pressed = FALSE;
        pressedElement = NULL;
        RedrawElementNow(pPressed, 1);
        FollowCursor();
    }
}

void CUIXRibbonBar::FollowCursor()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    // A loop that held the mouse may have eaten the leave notice: ask for a new one.
    tracking = FALSE;
    OnMouseMove(0, ptCursor);
}

void CUIXRibbonBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CUIXBaseControlBar::OnLButtonDblClk(nFlags, point);
    if (CUIXBaseRibbonElement* pHit = HitTest(point))
        pHit->OnLButtonDblClk(point);
}

namespace {

// What a change of an element's hot look repaints: its rectangle and the pixel around it, where a look may draw it
// (the 2007 look's tab reaches a row below its rectangle, into the page's edge).
CRect HighlightRect(const CUIXBaseRibbonElement& element)
{
    CRect rect = element.rect;
    rect.InflateRect(1, 1);
    return rect;
}

} // namespace

void CUIXRibbonBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXControlBar::OnMouseMove(nFlags, point);
    if (point == CPoint(-1, -1)) {
        tracking = FALSE;
    } else if (!tracking) {
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        tracking = ::TrackMouseEvent(&track);
        if ((nFlags & MK_LBUTTON) == 0 && pressedElement != NULL)
            pressedElement->pressed = FALSE;
    }

    const BOOL bButtonUp = (nFlags & MK_LBUTTON) == 0;
    CUIXBaseRibbonElement* pHit = point == CPoint(-1, -1) ? NULL : HitTest(point);
    if (pHit != NULL && pHit == highlightedElement) {
        if (!pHit->highlighted) {
            pHit->highlighted = TRUE;
            RedrawElementNow(pHit);
        }
        pHit->OnMouseMove(point);
    } else if (pHit != highlightedElement) {
        PopTooltip();
        if (CUIXBaseRibbonElement* pOld = highlightedElement) {
            pOld->highlighted = FALSE;
            pOld->OnHighlight(FALSE);
            InvalidateRect(HighlightRect(*pOld));
        }
        highlightedElement = NULL;
        if (pHit != NULL && (bButtonUp || pHit->IsPressed())) {
            highlightedElement = pHit;
            pHit->OnHighlight(TRUE);
            pHit->highlighted = TRUE;
            InvalidateRect(HighlightRect(*pHit));
            pHit->OnMouseMove(point);
        }
        UpdateWindow();
    }
    if (activeCategory != NULL && hideFlags == 0)
        activeCategory->OnMouseMove(point);
}

LRESULT CUIXRibbonBar::OnMouseLeave(WPARAM, LPARAM)
{
    OnMouseMove(0, CPoint(-1, -1));
    return 0;
}

void CUIXRibbonBar::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case timerAutoRepeat:
        // The held element steps while the mouse stays on it; a step that does nothing (the end of the row)
        // stops the repeat.
        if (pressedElement == NULL || !pressedElement->OnAutoRepeat() || pressedElement->rect.IsRectEmpty())
            StopAutoRepeat();
        return;
    case timerShowKeyTips:
        KillTimer(timerShowKeyTips);
        ShowKeyTips(NULL, FALSE);
        return;
    default:
        CUIXControlBar::OnTimer(nIDEvent);
    }
}

void CUIXRibbonBar::ShowSysMenu(const CPoint& point)
{
    CWnd* pFrame = GetParent();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return;
    CMenu* pMenu = pFrame->GetSystemMenu(FALSE);
    if (pMenu == NULL || !::IsMenu(pMenu->GetSafeHmenu()))
        return;
    pMenu->SetDefaultItem(SC_CLOSE);
    const BOOL bZoomed = pFrame->IsZoomed();
    const UINT nSizing = bZoomed ? MF_GRAYED : MF_ENABLED;
    pMenu->EnableMenuItem(SC_SIZE, MF_BYCOMMAND | nSizing);
    pMenu->EnableMenuItem(SC_MOVE, MF_BYCOMMAND | nSizing);
    pMenu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | nSizing);
    pMenu->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | (bZoomed ? MF_ENABLED : MF_GRAYED));
    const DWORD dwStyle = pFrame->GetStyle();
    if ((dwStyle & WS_MAXIMIZEBOX) == 0) {
        pMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
        pMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
    }
    if ((dwStyle & WS_MINIMIZEBOX) == 0)
        pMenu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
    if (g_pContextMenuMgr != NULL) {
        g_pContextMenuMgr->ShowPopupMenu(pMenu->GetSafeHmenu(), point.x, point.y, pFrame, TRUE, TRUE, FALSE);
        return;
    }
    pMenu->TrackPopupMenu(TPM_CENTERALIGN | TPM_LEFTBUTTON, point.x, point.y, GetOwner());
}
