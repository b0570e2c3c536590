/*
 * Holds the ribbon's state and the operations that change it: the categories and the active one
 * among them, context tabs, print preview, the minimised and hidden states, a maximised child's
 * caption buttons, tooltips, and images lent to menus and the quick access toolbar. An operation
 * that hides tabs changes their visible flags first, then moves activeCategory if its page can no
 * longer show, and lays out and repaints last. The state changes even when the bar has no window
 * yet; layout and painting then wait. The bar owns its categories and context captions, while
 * activeCategory, highlightedElement and pressedElement are borrowed pointers that must be moved
 * or cleared before their target goes.
 */
#include "UIXRibbonBar.h"

#include "UIXBaseRibbonElement.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCmdUI.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonFloaty.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonStatusBar.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolTipCtrl.h"
#include "UIXToolbarMenuButton.h"
#include "UIXRibbonPanel.h"
#include "UIXVisualManager.h"

namespace {

// A frame smaller than this leaves no room for the ribbon's pages.
const int kMinFrameWidth = 300;
const int kMinFrameHeight = 250;

} // namespace

IMPLEMENT_DYNCREATE(CUIXRibbonBar, CUIXControlBar)

BEGIN_MESSAGE_MAP(CUIXRibbonBar, CUIXControlBar)
    ON_WM_CANCELMODE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_REGISTERED_MESSAGE(UIXM_POSTRECALCLAYOUT, OnPostRecalcLayout)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnNeedTipText)
    ON_WM_CONTEXTMENU()
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

CUIXRibbonBar::CUIXRibbonBar()
    : hideFlags(0), captionOnGlass(FALSE), captionIconOffset(0), tabSqueeze(0), has2010Override(FALSE),
      own2010Look(FALSE), replaceFrameCaption(FALSE), blocking(FALSE), captionActive(TRUE), keyboardMode(FALSE), altPressedAlone(FALSE),
      activeCategory(NULL), helpCommand(0), toolTip(NULL), toolTipDescriptions(TRUE), toolTipWidthRegular(0),
      toolTipWidthLargeImage(0), helpPrompt(FALSE), printPreviewMode(FALSE),
      printPreviewEnabled(TRUE), printPreviewCategory(NULL), previousActiveCategory(NULL), noPageMark(FALSE),
      statusBarMode(FALSE),
      backstageMode(FALSE), leavingBackstage(FALSE),
      captionHeight(0), applicationButton(NULL), highlightedElement(NULL), pressedElement(NULL),
      maximizeMode(FALSE), captionButtonCount(0), tabRowHeight(0), tracking(FALSE), autoRepeat(FALSE),
      keyTipsEnabled(TRUE), keyTipLevel(-1), keyTipTarget(NULL), keyTipBackTarget(NULL), keyTipPrefix(0)
{
    // The three groups are members of the bar and do not pass through AddCategory, so they get
    // their link to it here.
    tabRowGroup.SetParentRibbonBar(this);
    tabsGroup.SetParentRibbonBar(this);
    quickAccessToolbar.SetParentRibbonBar(this);
}

void CUIXRibbonBar::ResetApplicationButton()
{
    if (applicationButton == NULL)
        return;
    applicationButton->pressed = FALSE;
    applicationButton->droppedDown = FALSE;
    // Without RDW_UPDATENOW the button's rectangle is just marked, and the painting waits for the
    // next WM_PAINT.
    if (GetSafeHwnd() != NULL)
        RedrawWindow(applicationButton->GetRect(), NULL, RDW_INVALIDATE | RDW_ERASE);
}

void CUIXRibbonBar::CleanUpPageSizes()
{
    // The main and the backstage category are kept outside the categories array, so a loop over
    // the array alone would leave their old sizes in place. Either may be NULL.
    if (mainCategory != NULL)
        mainCategory->CleanUpSizes();
    if (backstageCategory != NULL)
        backstageCategory->CleanUpSizes();
    for (int i = 0; i < categories.GetSize(); i++)
        categories[i]->CleanUpSizes();
}

void CUIXRibbonBar::ForceRecalcLayout(BOOL bRedraw)
{
    // A full layout: every page measures its panels again, in fonts rebuilt for the display, and the frame lays
    // itself out around the bar.
    CleanUpPageSizes();
    g_uixGlobalData.UpdateFonts();
    // The bar is painted once, with its frame, after both layouts.
    LayOutAgainUnpainted();
    CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
    // The frame's repaint takes in its child windows and so the bar. The bar repaints itself only
    // when there is no frame to do it.
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
        pFrame->RecalcLayout(TRUE);
        if (bRedraw)
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    } else if (GetSafeHwnd() != NULL && bRedraw) {
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void CUIXRibbonBar::LayOutAgain()
{
    LayOutAgainUnpainted();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXRibbonBar::LayOutAgainUnpainted()
{
    // The user may have hidden the active tab: the first tab still shown takes its place.
    if (activeCategory != NULL && customizationState.IsCategoryHidden(activeCategory)) {
        // The loop stops at the first category that becomes active. If no tab is left to show,
        // activeCategory stays NULL and the bar has no page. A visible context tab may be chosen
        // here, unlike in ShowContextCategories, which takes an ordinary tab.
        activeCategory->SetActive(FALSE);
        activeCategory = NULL;
        for (int i = 0; i < categories.GetSize() && activeCategory == NULL; i++) {
            if (categories[i]->visible && !customizationState.IsCategoryHidden(categories[i])) {
                activeCategory = categories[i];
                activeCategory->SetActive(TRUE);
            }
        }
    }
    if (GetSafeHwnd() == NULL)
        return;
    AdjustLayout();
    // A context's band or the page came or went: the bar needs another height, which the frame gives it when it
    // lays out its bars. Laid out on the old height, the page would show its panels collapsed.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CFrameWnd* pFrame = GetParentFrame();
    // The frame lays out its bars only when the height really differs: a window 120 high that now
    // needs 145 causes it, while one that already has its height is left with the bar's own layout
    // above.
    if (pFrame != NULL && CalcFixedLayout(TRUE, TRUE).cy != rectWindow.Height())
        pFrame->RecalcLayout();
}

CUIXRibbonBar::~CUIXRibbonBar()
{
    // A dropped-down page's copies point at the categories deleted here.
    CloseCategoryPopup();
    // Key tips point at elements, so they go while the elements still exist.
    RemoveAllKeyTips();
    // The group only lists the tabs: the categories own them.
    tabsGroup.buttons.RemoveAll();
    for (int i = 0; i < contextCaptions.GetSize(); i++)
        delete contextCaptions[i];
    for (int i = 0; i < categories.GetSize(); i++)
        delete categories[i];
    // Either of these may be NULL, which delete accepts.
    delete mainCategory;
    delete backstageCategory;
}

BOOL CUIXRibbonBar::IsStatusBarMode() const
{
    return statusBarMode || IsKindOf(RUNTIME_CLASS(CUIXRibbonStatusBar));
}

void CUIXRibbonBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // Nothing shows while the backstage view covers the bar or the bar is hidden.
    if (IsBackstageViewActive() || (hideFlags & hideAll) != 0)
        return;
    CUIXRibbonCmdUI cmdUI;
    cmdUI.m_pOther = this;
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;)
        ((CUIXBaseRibbonElement*)elements.GetNext(pos))->OnUpdateCmdUI(&cmdUI, pTarget, bDisableIfNoHndler);
    quickAccessToolbar.OnUpdateCmdUI(&cmdUI, pTarget, bDisableIfNoHndler);
    tabRowGroup.OnUpdateCmdUI(&cmdUI, pTarget, bDisableIfNoHndler);
    // A minimised bar shows no page: its dropped-down copy is updated by its own popup.
    if (activeCategory != NULL && (hideFlags & hideElements) == 0)
        activeCategory->OnUpdateCmdUI(&cmdUI, pTarget, bDisableIfNoHndler);
}

//////////////////////////////////////////////////////////////////////////////
// Categories

void CUIXRibbonBar::AddCategory(CUIXRibbonCategory* pCategory)
{
    pCategory->ribbonBar = pCategory->tab.ribbonBar = this;
    // The customization state names a category by its key: the program's (above 0), else the next one.
    if (pCategory->customizationKey < 1)
        pCategory->customizationKey = CUIXRibbonCustomizationState::NextKey(categories);
    // From here on the bar owns the category, and its destructor deletes it.
    categories.Add(pCategory);
}

CUIXRibbonCategory* CUIXRibbonBar::GetCategory(int nIndex) const
{
    // An index out of range, such as the -1 that GetCategoryIndex returns for an unknown category,
    // gives NULL instead of reading outside the array.
    return nIndex >= 0 && nIndex < categories.GetSize() ? categories[nIndex] : NULL;
}

int CUIXRibbonBar::GetCategoryIndex(const CUIXRibbonCategory* pCategory) const
{
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i] == pCategory)
            return i;
    }
    return -1;
}

//////////////////////////////////////////////////////////////////////////////
// Contexts

CUIXRibbonCategory* CUIXRibbonBar::AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName, UINT uiContextID,
                                                      int nColor, UINT uiSmallImagesResID, UINT uiLargeImagesResID)
{
    // A contextId of 0 marks an ordinary category, so no context may use it as its id.
    ASSERT(uiContextID != 0);
    CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(this, lpszName, uiSmallImagesResID, uiLargeImagesResID,
                                                           SmallImageSize(), LargeImageSize());
    pCategory->contextId = uiContextID;
    pCategory->tab.contextColor = nColor;
    // A context's tab starts hidden; ShowContextCategories turns it on.
    pCategory->visible = FALSE;
    AddCategory(pCategory);
    // Categories with the same context id share one caption. A second call for context 5 adds
    // another page but no second caption, and the context name passed with it is then not used.
    if (FindContextCaption(uiContextID) == NULL) {
        CUIXRibbonContextCaption* pCaption = new CUIXRibbonContextCaption(lpszContextName, uiContextID, nColor);
        pCaption->SetParentRibbonBar(this);
        contextCaptions.Add(pCaption);
    }
    return pCategory;
}

BOOL CUIXRibbonBar::ShowContextCategories(UINT uiContextID, BOOL bShow)
{
    BOOL bFound = FALSE;
    for (int i = 0; i < categories.GetSize(); i++) {
        // Ordinary categories have contextId 0, so without the test for 0 a call with that id
        // would show or hide all of them at once.
        if (uiContextID != 0 && categories[i]->contextId == uiContextID) {
            categories[i]->visible = bShow;
            bFound = TRUE;
        }
    }
    // An id that matches no category returns here, before any layout or repaint.
    if (!bFound)
        return FALSE;
    if (activeCategory != NULL && !activeCategory->visible) {
        // The active page went with its context: the first ordinary tab shown takes its place.
        activeCategory->SetActive(FALSE);
        activeCategory = NULL;
        for (int i = 0; i < categories.GetSize() && activeCategory == NULL; i++) {
            CUIXRibbonCategory* pCategory = categories[i];
            if (pCategory->contextId == 0 && pCategory->visible && !customizationState.IsCategoryHidden(pCategory)) {
                activeCategory = pCategory;
                pCategory->SetActive(TRUE);
            }
        }
    }
    LayOutAgain();
    return TRUE;
}

BOOL CUIXRibbonBar::ActivateContextCategory(UINT uiContextID)
{
    // An unknown id finds no caption, and a context may have no tab showing; both give FALSE.
    // Otherwise the answer is SetActiveCategory's.
    CUIXRibbonContextCaption* pCaption = FindContextCaption(uiContextID);
    CUIXRibbonCategory* pCategory = pCaption != NULL ? pCaption->GetFirstShownCategory() : NULL;
    return pCategory != NULL && SetActiveCategory(pCategory);
}

BOOL CUIXRibbonBar::HideAllContextCategories()
{
    BOOL bHidden = FALSE;
    // The answer must be worked out before the second loop, which clears the visible flags it is
    // read from. Once one visible context tab is found, the inner loop's condition keeps bHidden
    // at TRUE for the remaining captions.
    for (int i = 0; i < contextCaptions.GetSize(); i++) {
        const UINT uiContextID = contextCaptions[i]->contextId;
        for (int j = 0; j < categories.GetSize() && !bHidden; j++)
            bHidden = categories[j]->contextId == uiContextID && categories[j]->visible;
    }
    for (int i = 0; i < contextCaptions.GetSize(); i++)
        ShowContextCategories(contextCaptions[i]->contextId, FALSE);
    return bHidden;
}

CUIXRibbonContextCaption* CUIXRibbonBar::FindContextCaption(UINT uiContextID) const
{
    for (int i = 0; i < contextCaptions.GetSize(); i++) {
        if (contextCaptions[i]->contextId == uiContextID)
            return contextCaptions[i];
    }
    return NULL;
}

void CUIXRibbonBar::GetVisibleContextCaptions(
    CArray<CUIXRibbonContextCaption*, CUIXRibbonContextCaption*>& arCaptions) const
{
    arCaptions.RemoveAll();
    // Neighbouring tabs of one context yield a single caption. Visible ids 7, 7, 0, 9 give the
    // captions of 7 and 9: the second 7 equals the last id taken, and the ordinary tab with 0 is
    // skipped without changing that id. The captions come out in tab order.
    UINT uiLastID = 0;
    for (int i = 0; i < categories.GetSize(); i++) {
        const UINT uiContextID = categories[i]->contextId;
        if (!categories[i]->visible || uiContextID == 0 || uiContextID == uiLastID)
            continue;
        uiLastID = uiContextID;
        if (CUIXRibbonContextCaption* pCaption = FindContextCaption(uiContextID))
            arCaptions.Add(pCaption);
    }
}

BOOL CUIXRibbonBar::SetActiveCategory(CUIXRibbonCategory* pCategory)
{
    if (pCategory == NULL || !pCategory->visible)
        return FALSE;
    // A minimised bar has no room for a page, so choosing a tab drops the page down in a popup
    // instead of laying out the bar.
    if ((hideFlags & hideElements) != 0 && GetSafeHwnd() != NULL && !IsStatusBarMode()) {
        // Read before the popup is closed, because the answer decides below whether to open one.
        // Choosing the tab whose page is already down just closes it; choosing another tab closes
        // the old page and drops down the new one.
        const BOOL bWasOpen = pCategory->tab.IsDroppedDown();
        CloseCategoryPopup();
        if (activeCategory != pCategory) {
            if (activeCategory != NULL)
                activeCategory->SetActive(FALSE);
            activeCategory = pCategory;
            pCategory->SetActive(TRUE);
            // Nothing but the marked tab changes inside a minimised bar, so the tab row is
            // repainted and no layout is run.
            RedrawWindow(tabRowRect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        if (!bWasOpen)
            DropDownCategory(pCategory);
        return TRUE;
    }
    // Choosing the page that is already active counts as success and costs no layout or repaint.
    if (activeCategory == pCategory)
        return TRUE;
    if (activeCategory != NULL)
        activeCategory->SetActive(FALSE);
    activeCategory = pCategory;
    pCategory->SetActive(TRUE);
    LayOutAgain();
    return TRUE;
}

CUIXBaseRibbonElement* CUIXRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bExcludeQAT,
                                               BOOL bNonCustom) const
{
    // The order of the search decides which copy of a command is returned: quick access toolbar,
    // application menu, backstage view, the bar's own elements, the pages, and last the tab row.
    // Callers that want the original and not its quick access copy, such as DrawMenuImage, pass
    // TRUE for bExcludeQAT.
    if (!bExcludeQAT) {
        if (CUIXBaseRibbonElement* pFound =
                const_cast<CUIXRibbonQuickAccessToolbar&>(quickAccessToolbar).FindByID(uiCmdID))
            return pFound;
    }
    // The application menu's and the backstage view's commands come before the pages'.
    for (const CUIXRibbonCategory* pCategory : {mainCategory, backstageCategory}) {
        if (pCategory == NULL)
            continue;
        if (CUIXBaseRibbonElement* pFound = pCategory->FindByID(uiCmdID, bVisibleOnly, TRUE))
            return pFound;
    }
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
        CUIXBaseRibbonElement* pElement = (CUIXBaseRibbonElement*)elements.GetNext(pos);
        // In a visible-only search an empty rectangle counts as not shown.
        if (bVisibleOnly && pElement->GetRect().IsRectEmpty())
            continue;
        if (CUIXBaseRibbonElement* pFound = pElement->FindByID(uiCmdID))
            return pFound;
    }
    for (int i = 0; i < categories.GetSize(); i++) {
        // A tab can be off in two independent ways, by its visible flag or by the user's
        // customization, and either one excludes its page from a visible-only search.
        if (bVisibleOnly && (!categories[i]->visible || customizationState.IsCategoryHidden(categories[i])))
            continue;
        if (CUIXBaseRibbonElement* pFound = categories[i]->FindByID(uiCmdID, bVisibleOnly, bNonCustom))
            return pFound;
    }
    return const_cast<CUIXRibbonButtonsGroup&>(tabRowGroup).FindByID(uiCmdID);
}

void CUIXRibbonBar::SetPrintPreviewMode(BOOL bSet)
{
    // Entering again would take the preview category for the one to go back to, and the hidden categories
    // (all of them by then) would never be shown again.
    if (!printPreviewEnabled || printPreviewMode == bSet)
        return;
    printPreviewMode = bSet;
    // Without a print-preview category the pages stay as they are.
    if (printPreviewCategory != NULL) {
        if (bSet)
            ShowPrintPreviewCategory();
        else
            RestoreCategories();
    }
    // The category switch above touches just flags and pointers, so the tabs and the page are
    // placed and painted here.
    if (GetSafeHwnd() != NULL) {
        AdjustLayout();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CUIXRibbonBar::ShowPrintPreviewCategory()
{
    // The panels are handed over by position, so a preview category with fewer than three is shown
    // as it stands.
    if (printPreviewCategory->GetCount() >= 3) {
        PreparePrintPreviewPanels(printPreviewCategory->GetPanel(0), printPreviewCategory->GetPanel(1),
                                  printPreviewCategory->GetPanel(2));
    }
    // Notes the indexes of the tabs that are showing, so that RestoreCategories brings back
    // exactly those. If categories 0 and 2 show and context tab 1 is hidden, the list holds 0 and
    // 2, and tab 1 stays hidden after the preview. The list relies on the order of categories
    // staying the same during the preview.
    hiddenCategories.RemoveAll();
    for (int i = 0; i < categories.GetSize(); i++) {
        if (categories[i]->visible && !customizationState.IsCategoryHidden(categories[i])) {
            hiddenCategories.Add(i);
            categories[i]->visible = FALSE;
        }
    }
    // This must follow the loop, which would switch the preview category off again if it were in
    // the array and showing.
    printPreviewCategory->visible = TRUE;
    if (activeCategory != NULL)
        activeCategory->SetActive(FALSE);
    // May be NULL when no page was active; RestoreCategories then sets noPageMark.
    previousActiveCategory = activeCategory;
    activeCategory = printPreviewCategory;
    // The mark is left by a preview that ended with no page to return to. The bar gains a page
    // again now, so the frame must lay out its bars around it, which the bar's own layout in
    // SetPrintPreviewMode does not do.
    if (noPageMark) {
        noPageMark = FALSE;
        CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
        if (pFrame != NULL) {
            AdjustLayout();
            pFrame->RecalcLayout();
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
    printPreviewCategory->SetActive(TRUE);
}

void CUIXRibbonBar::RestoreCategories()
{
    if (activeCategory != NULL) {
        activeCategory->SetActive(FALSE);
        // The tab being left gives up its place, so no old rectangle remains for a tab that no
        // longer shows.
        activeCategory->tab.rect.SetRectEmpty();
    }
    for (int i = 0; i < hiddenCategories.GetSize(); i++) {
        if (CUIXRibbonCategory* pCategory = GetCategory(hiddenCategories[i]))
            pCategory->visible = TRUE;
    }
    // The list is used up: the next preview fills it afresh from the tabs showing then.
    hiddenCategories.RemoveAll();
    printPreviewCategory->visible = FALSE;
    activeCategory = previousActiveCategory;
    if (activeCategory == NULL)
        noPageMark = TRUE;
    else
        activeCategory->SetActive(TRUE);
}

BOOL CUIXRibbonBar::Is2010Look() const
{
    // The bar's own setting counts only once has2010Override is set; until then own2010Look has no
    // effect and the visual manager decides.
    return has2010Override ? own2010Look : CUIXVisualManager::GetInstance()->IsRibbon2010Look();
}

CUIXBaseRibbonElement* CUIXRibbonBar::GetDroppedDown()
{
    // The bar's own elements are asked before the active page, and the first one found wins. Pages
    // that are not active are not asked.
    for (POSITION pos = elements.GetHeadPosition(); pos != NULL;) {
        CUIXBaseRibbonElement* pElement = (CUIXBaseRibbonElement*)elements.GetNext(pos);
        if (CUIXBaseRibbonElement* pDropped = pElement->GetDroppedDown())
            return pDropped;
    }
    return activeCategory != NULL ? activeCategory->GetDroppedDown() : NULL;
}

IDispatch* CUIXRibbonBar::GetStdAccObject()
{
    IDispatch* pDispatch = NULL;
    if (GetSafeHwnd() == NULL ||
        FAILED(::CreateStdAccessibleObject(GetSafeHwnd(), OBJID_CLIENT, IID_IDispatch, (void**)&pDispatch)))
        return NULL;
    // The object comes with a reference that the caller must release.
    return pDispatch;
}


void CUIXRibbonBar::GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements, BOOL bIncludeFloaty)
{
    // Emptied once, before the calls below add their matches to the same array.
    arElements.RemoveAll();
    // Every copy of the command, on any page, shares its value.
    if (mainCategory != NULL)
        mainCategory->GetElementsByID(uiCmdID, arElements);
    if (backstageCategory != NULL)
        backstageCategory->GetElementsByID(uiCmdID, arElements);
    for (int i = 0; i < categories.GetSize(); i++)
        categories[i]->GetElementsByID(uiCmdID, arElements);
    // A category made active without being added to the bar is searched too.
    if (activeCategory != NULL && activeCategory != mainCategory && activeCategory != backstageCategory &&
        GetCategoryIndex(activeCategory) < 0) {
        // Reached just for a category that none of the calls above has covered, so its elements
        // are not listed twice.
        activeCategory->GetElementsByID(uiCmdID, arElements);
    }
    quickAccessToolbar.GetElementsByID(uiCmdID, arElements);
    tabRowGroup.GetElementsByID(uiCmdID, arElements);
    // The mini toolbar shows copies of its own.
    CUIXRibbonFloaty* pFloaty = CUIXRibbonFloaty::Current;
    if (bIncludeFloaty && pFloaty != NULL && pFloaty->GetSafeHwnd() != NULL && pFloaty->bar.panel != NULL)
        pFloaty->bar.panel->GetElementsByID(uiCmdID, arElements);
}


void CUIXRibbonBar::SetCaptionActive(BOOL bActive)
{
    // Stored even without a window, so that a later painting finds the right state.
    captionActive = bActive;
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CUIXRibbonBar::CheckFrameSize(int cx, int cy)
{
    // One short side is enough to hide the bar: 299 by 600 and 800 by 249 are both too small,
    // while exactly 300 by 250 still shows it.
    const BOOL bTooSmall = cy < kMinFrameHeight || cx < kMinFrameWidth;
    // Goes on only when the frame has crossed the limit, so resizing that stays on one side of it
    // posts no layout message.
    if (bTooSmall == ((hideFlags & hideAll) != 0))
        return;
    if (bTooSmall) {
        hideFlags |= hideAll;
        // The button must not keep its old place while the bar is hidden: an empty rectangle
        // contains no point.
        if (applicationButton != NULL)
            applicationButton->rect.SetRectEmpty();
    } else {
        // Clears hideAll and keeps the other flags, so a bar that was minimised before the frame
        // shrank is still minimised when it returns.
        hideFlags &= ~(DWORD)hideAll;
    }
    // Posted, not sent, so that the layout runs after the caller has finished and not inside this
    // call.
    if (GetSafeHwnd() != NULL)
        PostMessage(UIXM_POSTRECALCLAYOUT);
}

void CUIXRibbonBar::OnChangeVisualManager()
{
    // Every page is measured anew in the look at its next layout (its fonts and panel measures are the look's).
    CleanUpPageSizes();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void CUIXRibbonBar::DWMCompositionChanged()
{
    OnChangeVisualManager();
}

void CUIXRibbonBar::ToggleMinimizeState()
{
    if (blocking || (hideFlags & hideAll) != 0 || backstageMode || activeCategory == NULL)
        return;
    // The argument is the opposite of the present state: TRUE for a minimised bar, to bring its
    // page back, and FALSE for one that shows its page. The test above has already ruled out
    // hideAll.
    activeCategory->ShowElements(hideFlags == hideElements);
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}





namespace {

// The window's system menu when it has one that counts: the window shows it, or an in-place item hooks the frame.
HMENU GetCaptionSystemMenu(CWnd* pWnd)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return NULL;
    // FALSE asks for the window's current system menu; TRUE would reset it to the default one.
    HMENU hSysMenu = ::GetSystemMenu(pWnd->GetSafeHwnd(), FALSE);
    if (hSysMenu == NULL || !::IsMenu(hSysMenu))
        return NULL;
    const CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pWnd);
    if ((pWnd->GetStyle() & WS_SYSMENU) == 0 && (pFrame == NULL || pFrame->m_pNotifyHook == NULL))
        return NULL;
    return hSysMenu;
}

BOOL IsCloseDisabled(HMENU hSysMenu)
{
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    // If the item cannot be read, for instance because SC_CLOSE was removed from the menu, Close
    // counts as disabled. The FALSE makes the search go by command and not by position.
    return !::GetMenuItemInfo(hSysMenu, SC_CLOSE, FALSE, &info) || (info.fState & (MFS_DISABLED | MFS_GRAYED)) != 0;
}

} // namespace

void CUIXRibbonBar::SetMaximizeMode(BOOL bMax, CWnd* pWnd)
{
    if (maximizeMode == bMax)
        return;
    // The caption buttons are the last captionButtonCount entries of the group, so they are taken
    // from the end. With five buttons and a count of 3, entries 4, 3 and 2 go, and 0 and 1 stay.
    // This holds as long as nothing else is appended after them.
    for (; captionButtonCount > 0; captionButtonCount--) {
        const int nLast = tabRowGroup.GetCount() - 1;
        if (nLast < 0)
            break;
        // RemoveAt drops just the pointer, so the button is deleted by hand first.
        delete tabRowGroup.buttons[nLast];
        tabRowGroup.buttons.RemoveAt(nLast);
    }
    captionButtonCount = 0;
    if (bMax) {
        // Without a usable system menu no caption buttons are made, yet maximizeMode is still set
        // below. A non-NULL menu also proves that pWnd is a real window, which the lines below
        // rely on.
        if (HMENU hSysMenu = GetCaptionSystemMenu(pWnd)) {
            const DWORD dwStyle = pWnd->GetStyle();
            const HWND hWnd = pWnd->GetSafeHwnd();
            // The buttons follow the order of a Windows caption: minimise, restore, close. The
            // middle one restores because the child is maximised. A child that lacks a box in its
            // style gets no button for it, while Close is added in any case and may be disabled.
            if (dwStyle & WS_MINIMIZEBOX)
                AddCaptionButton(new CUIXRibbonCaptionButton(SC_MINIMIZE, hWnd));
            if (dwStyle & WS_MAXIMIZEBOX)
                AddCaptionButton(new CUIXRibbonCaptionButton(SC_RESTORE, hWnd));
            CUIXRibbonCaptionButton* pClose = new CUIXRibbonCaptionButton(SC_CLOSE, hWnd);
            pClose->disabled = IsCloseDisabled(hSysMenu);
            AddCaptionButton(pClose);
        }
    }
    maximizeMode = bMax;
    // Either pointer may refer to a button deleted above, so both are cleared before the layout
    // and the repaint can use them.
    highlightedElement = pressedElement = NULL;
    if (GetSafeHwnd() != NULL) {
        AdjustLayout();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CUIXRibbonBar::AddCaptionButton(CUIXRibbonCaptionButton* pButton)
{
    pButton->SetParentRibbonBar(this);
    tabRowGroup.AddButton(pButton);
    // The count must rise with each button added, because SetMaximizeMode removes that many from
    // the end of the group.
    captionButtonCount++;
}

void CUIXRibbonBar::SetActiveMDIChild(CWnd* pWnd)
{
    // Points the existing caption buttons at another child without making them anew. Other buttons
    // of the tab row fail the cast and are left alone, and a NULL pWnd gives a NULL target.
    for (int i = 0; i < tabRowGroup.GetCount(); i++) {
        if (CUIXRibbonCaptionButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonCaptionButton, tabRowGroup.GetButton(i)))
            pButton->targetWnd = pWnd->GetSafeHwnd();
    }
}

void CUIXRibbonBar::PopTooltip()
{
    // TTM_POP takes down the tip on show; the control itself stays and can show the next one.
    if (toolTip != NULL && toolTip->GetSafeHwnd() != NULL)
        toolTip->SendMessage(TTM_POP);
}

void CUIXRibbonBar::ForgetElement(const CUIXBaseRibbonElement* pElement)
{
    if (pElement == NULL)
        return;
    // Clears the bar's borrowed pointers to the element in the highlight, the press, the tooltip
    // and the key tips, so that none of these is followed after the element is gone.
    if (highlightedElement == pElement)
        highlightedElement = NULL;
    if (pressedElement == pElement) {
        // Repeating stops before the pointer is cleared, so no repeat is left running for an
        // element that has been forgotten.
        StopAutoRepeat();
        pressedElement = NULL;
    }
    if (toolTip != NULL)
        toolTip->ForgetRibbonElement(pElement);
    // Runs downwards because RemoveAt shifts the later entries: after entry 2 is removed, the old
    // entry 3 is at 2, and an upward loop would step over it.
    for (int i = (int)keyTips.GetSize() - 1; i >= 0; i--) {
        if (keyTips[i]->element != pElement)
            continue;
        if (keyTips[i]->GetSafeHwnd() != NULL)
            keyTips[i]->DestroyWindow();
        delete keyTips[i];
        keyTips.RemoveAt(i);
    }
}

BOOL CUIXRibbonBar::HasHelpPrompt(const CUIXBaseRibbonElement* pElement) const
{
    if (!helpPrompt || pElement == NULL || !pElement->IsKindOf(RUNTIME_CLASS(CUIXRibbonButton)))
        return FALSE;
    // An empty list gives the prompt to every button, while a filled one limits it to its
    // commands: with just 100 in the list, button 100 has the prompt and button 101 does not.
    if (helpPromptCommands.GetSize() == 0)
        return TRUE;
    for (int i = 0; i < helpPromptCommands.GetSize(); i++) {
        if (helpPromptCommands[i] == pElement->GetID())
            return TRUE;
    }
    return FALSE;
}

void CUIXRibbonBar::SetTooltipHelpCommand(CUIXBaseRibbonElement* pElement)
{
    // Storing 0 for an element without the prompt also drops the command of the element before it.
    helpCommand = HasHelpPrompt(pElement) ? pElement->GetID() : 0;
}

void CUIXRibbonBar::PrepareTooltip(CWnd* pWnd, CUIXBaseRibbonElement* pElement, CPoint point)
{
    CUIXToolTipCtrl* pToolTip = DYNAMIC_DOWNCAST(CUIXToolTipCtrl, pWnd);
    if (pToolTip == NULL)
        return;
    if (toolTipDescriptions && pElement != NULL)
        pToolTip->SetDescription(pElement->GetDescription());
    pToolTip->SetRibbonElement(pElement, HasHelpPrompt(pElement) ? (LPCTSTR)helpPromptText : NULL);
    pToolTip->FixedWidth = toolTipWidthRegular;
    pToolTip->FixedWidthLargeImage = toolTipWidthLargeImage;
    // The point (-1, -1) means that the caller asks for no fixed position.
    if (point != CPoint(-1, -1))
        pToolTip->SetFixedPosition(point.x, point.y);
}

BOOL CUIXRibbonBar::DrawMenuImage(CDC* pDC, const CUIXToolbarMenuButton* pMenuButton, const CRect& rectImage)
{
    UINT uiCmd = pMenuButton->CommandId;
    if (uiCmd == 0)
        return FALSE;
    // The edit boxes' own menu commands stand for the standard clipboard commands.
    struct EditCommand
    {
        UINT edit, standard;
    } static const editCommands[] = {{(UINT)-10002, ID_EDIT_CUT}, {(UINT)-10003, ID_EDIT_COPY},
                                     {(UINT)-10004, ID_EDIT_PASTE}, {(UINT)-10005, ID_EDIT_SELECT_ALL}};
    for (const EditCommand& command : editCommands) {
        if (uiCmd == command.edit)
            uiCmd = command.standard;
    }
    CUIXBaseRibbonElement* pElement = FindByID(uiCmd, FALSE, TRUE, TRUE);
    if (pElement == NULL)
        return FALSE;
    // The image is measured and drawn with scaling switched off. The flag is global, so every path
    // from here on must reach the line that puts it back; do not add a return in between.
    const BOOL bScaling = g_uixGlobalData.dpiScalingOn;
    g_uixGlobalData.dpiScalingOn = FALSE;
    BOOL bDrawn = FALSE;
    const CSize sizeImage = pElement->GetImageSize(CUIXBaseRibbonElement::imageSmall);
    // An element without an image, or with one larger than the space, is not drawn, and the FALSE
    // returned tells the caller so.
    if (sizeImage != CSize(0, 0) && sizeImage.cx <= rectImage.Width() && sizeImage.cy <= rectImage.Height()) {
        CRect rectDraw = rectImage;
        // Centres the image. For 16 by 16 in a space of 22 by 21 the margins are 3 and 2, which
        // leaves 16 by 17; setting right and bottom from the image size then removes the odd
        // pixel.
        rectDraw.DeflateRect((rectImage.Width() - sizeImage.cx) / 2, (rectImage.Height() - sizeImage.cy) / 2);
        rectDraw.right = rectDraw.left + sizeImage.cx;
        rectDraw.bottom = rectDraw.top + sizeImage.cy;
        const BOOL bDisabled = pElement->disabled;
        const BOOL bChecked = pElement->checked;
        // The ribbon element takes on the menu item's state for this one drawing. Its own flags
        // are put back straight after, or the ribbon would show the menu's state.
        pElement->disabled = (pMenuButton->Style & TBBS_DISABLED) != 0;
        pElement->checked = (pMenuButton->Style & TBBS_CHECKED) != 0;
        bDrawn = pElement->DrawMenuImage(pDC, rectDraw);
        pElement->disabled = bDisabled;
        pElement->checked = bChecked;
    }
    g_uixGlobalData.dpiScalingOn = bScaling;
    return bDrawn;
}

namespace {

// The element on the pages whose image an element in quick-access mode shows; never one in that mode itself.
CUIXBaseRibbonElement* QuickAccessImageSource(const CUIXRibbonBar& bar, const CUIXBaseRibbonElement* pElement)
{
    const UINT uiCmd = pElement->GetID();
    if (uiCmd == 0 || uiCmd == (UINT)-1)
        return NULL;
    CUIXBaseRibbonElement* pSource = bar.FindByID(uiCmd, FALSE, TRUE, TRUE);
    // A source in quick-access mode, or pElement itself, could turn to the bar for its image again
    // and the calls would go round without end, so both are refused.
    return pSource != NULL && pSource != pElement && !pSource->IsQuickAccessMode() ? pSource : NULL;
}

} // namespace

CSize CUIXRibbonBar::GetQuickAccessImageSize(const CUIXBaseRibbonElement* pElement, int nKind) const
{
    const CUIXBaseRibbonElement* pSource = QuickAccessImageSource(*this, pElement);
    return pSource != NULL ? pSource->GetImageSize(nKind) : CSize(0, 0);
}

BOOL CUIXRibbonBar::DrawQuickAccessImage(CDC* pDC, const CUIXBaseRibbonElement* pElement, int nKind,
                                         const CRect& rectImage) const
{
    CUIXBaseRibbonElement* pSource = QuickAccessImageSource(*this, pElement);
    // A size of 0 by 0 stands for no image, the same answer GetQuickAccessImageSize gives when
    // there is no source. FALSE tells the caller that nothing was drawn.
    if (pSource == NULL || pSource->GetImageSize(nKind) == CSize(0, 0))
        return FALSE;
    const BOOL bDisabled = pSource->disabled;
    // The image shows whether the quick access element is disabled, not its source. The source's
    // flag is changed for the drawing alone and then restored.
    pSource->disabled = pElement->IsDisabled();
    pSource->DrawImage(pDC, nKind, rectImage);
    pSource->disabled = bDisabled;
    return TRUE;
}

void CUIXRibbonBar::OnCancelMode()
{
    CUIXControlBar::OnCancelMode();
    CancelKeyboardMode(FALSE);
    StopAutoRepeat();
    tracking = FALSE;
    PopTooltip();
    if (activeCategory != NULL)
        activeCategory->OnCancelMode();
    // The local pointer outlives the member, which is cleared before the redraw so that the
    // painting already finds no highlight.
    if (CUIXBaseRibbonElement* pHighlighted = highlightedElement) {
        pHighlighted->highlighted = FALSE;
        pHighlighted->pressed = FALSE;
        pHighlighted->OnHighlight(FALSE);
        // When one element is both highlighted and pressed, clearing the second pointer here keeps
        // the block below from redrawing it again.
        if (pressedElement == pHighlighted)
            pressedElement = NULL;
        highlightedElement = NULL;
        RedrawElementNow(pHighlighted);
    }
    // Reached only when the pressed element is not the highlighted one, for instance when nothing
    // is highlighted any more.
    if (CUIXBaseRibbonElement* pPressed = pressedElement) {
        pPressed->highlighted = FALSE;
        pPressed->pressed = FALSE;
        pressedElement = NULL;
        RedrawElementNow(pPressed);
    }
}
