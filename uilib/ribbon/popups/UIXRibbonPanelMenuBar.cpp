// The ribbon panel menu bar: construction from a panel or from element copies, size and layout.
#include "UIXRibbonPanelMenuBar.h"

#include "UIXGlobalData.h"
#include "UIXRibbonBarDC.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCmdUI.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonFloaty.h"
#include "UIXRibbonGallery.h"
#include "UIXToolTipCtrl.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"

#include <algorithm>

// Fills a popup window with ribbon elements, either those of one panel or a whole category page,
// and carries its size, layout, painting, scrolling, clicks and accessibility. The constructors
// build the panel or category copies and point them back at this bar; most methods then ask the
// category first and use the panel only when there is none. CalcSize measures the content,
// AdjustLocations places it in the real client rectangle, and DoPaint draws it. A click goes
// through OnClickButton, which runs the command and then closes the popup and, through a flag, the
// ribbon popup above it. Timers, tooltips and the ribbon's key tips hold pointers into the
// content, so OnDestroy, ForgetElement and the destructor release them before the elements go.
IMPLEMENT_DYNAMIC(CUIXRibbonPanelMenuBar, CUIXPopupMenuBar)

BEGIN_MESSAGE_MAP(CUIXRibbonPanelMenuBar, CUIXPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_CONTEXTMENU()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXRibbonPanelMenuBar::OnUpdateToolTips)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CUIXRibbonPanelMenuBar::OnNeedTipText)
END_MESSAGE_MAP()

// Measuring and laying out happen in the ribbon bar's font, in a DC of the ribbon bar's window (the screen's while
// the ribbon bar has none).
CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar() : panel(new CUIXRibbonPanel)
{
    CommonInit();
}

// The copy is made through the source's runtime class, so a derived panel such as the application
// menu's keeps its own behaviour. A NULL source gives an empty plain panel with no ribbon bar.
CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar(CUIXRibbonPanel* pSourcePanel) : panel(NULL)
{
    if (pSourcePanel != NULL)
        panel = DYNAMIC_DOWNCAST(CUIXRibbonPanel, pSourcePanel->GetRuntimeClass()->CreateObject());
    // CreateObject yields NULL for a class that cannot be created dynamically; a plain panel then
    // stands in, because the rest of the class dereferences panel.
    if (panel == NULL)
        panel = new CUIXRibbonPanel;
    // CommonInit writes to the panel, so the panel must exist by now; it also clears sourcePanel
    // and ribbonBar, so both are set only after it.
    CommonInit();
    if (pSourcePanel == NULL)
        return;
    panel->CopyFrom(*pSourcePanel);
    panel->backstageView = pSourcePanel->backstageView;
    sourcePanel = pSourcePanel;
    // The launch button is not among the panel's counted elements and needs its own link to this
    // bar.
    panel->GetLaunchButton().SetParentMenu(this);
    for (int i = 0; i < panel->GetCount(); i++)
        panel->GetElement(i)->SetParentMenu(this);
    if (pSourcePanel->parentCategory != NULL)
        ribbonBar = pSourcePanel->parentCategory->GetParentRibbonBar();
}

CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements,
                                               BOOL bToolbarPopup)
    : panel(new CUIXRibbonPanel)
{
    CommonInit();
    AddElementCopies(pRibbonBar, arElements, bToolbarPopup);
}

// The popup lists copies of the gallery's menu elements in a panel that is built for the gallery.
// The ribbon bar is the gallery's parent window, or NULL when that window is of another class.
CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar(CUIXRibbonPaletteButton* pGallery)
    : panel(new CUIXRibbonPanel(pGallery))
{
    CommonInit();
    CUIXRibbonElementArray arElements;
    pGallery->GetMenuElements(arElements);
    AddElementCopies(DYNAMIC_DOWNCAST(CUIXRibbonBar, pGallery->GetParentWnd()), arElements, FALSE);
    // Zero asks for no size of its own, but the call still matters: SetPreferredSize raises the
    // width to what the gallery's grid needs.
    SetPreferredSize(CSize(0, 0));
}

// Here the category copy is the content. The panel stays empty and exists only so that code shared
// with the other kinds of popup finds one.
CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar(CUIXRibbonCategory* pSourceCategory, CSize size)
    : panel(new CUIXRibbonPanel)
{
    CommonInit();
    category = DYNAMIC_DOWNCAST(CUIXRibbonCategory, pSourceCategory->GetRuntimeClass()->CreateObject());
    if (category == NULL)
        category = new CUIXRibbonCategory;
    category->CopyFrom(*pSourceCategory);
    category->parentMenuBar = this;
    // The copied panels draw from the copy's strips, answer to this window and run their elements' commands
    // through it.
    for (int i = 0; i < category->GetCount(); i++) {
        CUIXRibbonPanel* pPanel = category->GetPanel(i);
        pPanel->SetParentCategory(category);
        pPanel->parentMenuBar = this;
        pPanel->GetDefaultButton().SetParentMenu(this);
        pPanel->GetLaunchButton().SetParentMenu(this);
        for (int j = 0; j < pPanel->GetCount(); j++)
            pPanel->GetElement(j)->SetParentMenu(this);
    }
    ribbonBar = pSourceCategory->GetParentRibbonBar();
    // CalcSize returns this size unchanged, so the caller decides how large the page is.
    categorySize = size;
}

// Gives the members their starting values for each constructor. It must run after panel is
// allocated and before the source, the ribbon bar or the category is stored, since it resets all
// three.
void CUIXRibbonPanelMenuBar::CommonInit()
{
    category = NULL;
    mouseTracking = FALSE;
    sourcePanel = NULL;
    ribbonBar = NULL;
    elementListMode = FALSE;
    menuMode = FALSE;
    defaultMenuLook = FALSE;
    preferredSize = CSize(0, 0);
    delayedCloseButton = NULL;
    delayedOpenButton = NULL;
    autoRepeatElement = NULL;
    categorySize = CSize(0, 0);
    quickAccessPopup = FALSE;
    floaty = FALSE;
    hasKeyTips = FALSE;
    showKeyTipsWhenIdle = FALSE;
    autoRepeatRunning = FALSE;
    autoRepeatRect.SetRectEmpty();
    // A placeholder until OnCreate stores the real cursor position.
    startCursor = CPoint(-1, -1);
    accHitIndex = -1;
    batchRedraws = FALSE;
    batchedCount = 0;
    ToolTip = NULL;
    // Ribbon popups have no image column of their own.
    NoImageGutter = TRUE;
    panel->parentMenuBar = this;
}

CUIXRibbonPanelMenuBar::~CUIXRibbonPanelMenuBar()
{
    // The key tips shown for this popup's panel or category go with it, and the keyboard mode with them.
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    // This comes before the deletes: the ribbon bar still points at the panel or category here and
    // must let go of it while the object exists.
    if (pRibbonBar != NULL && pRibbonBar->keyTipTarget != NULL &&
        (pRibbonBar->keyTipTarget == panel || pRibbonBar->keyTipTarget == category))
        pRibbonBar->CancelKeyboardMode(FALSE);
    delete panel;
    if (category != NULL) {
        delete category;
        category = NULL;
        // The tab the page dropped down from looks closed again.
        CUIXRibbonCategory* pActive = pRibbonBar != NULL ? pRibbonBar->GetActiveCategory() : NULL;
        // The tab is reset only for a category page, and not while the ribbon both replaces the
        // frame's caption and has its quick access toolbar above.
        if (pActive != NULL && !(pRibbonBar->replaceFrameCaption && pRibbonBar->quickAccessAbove)) {
            CUIXRibbonTab& tab = pActive->GetTab();
            tab.highlighted = FALSE;
            tab.droppedDown = FALSE;
            if (pRibbonBar->GetSafeHwnd() != NULL && !tab.rect.IsRectEmpty()) {
                CRect rectRedraw = tab.rect;
                // The redraw reaches down to the quick access toolbar's bottom if that is lower.
                // With a tab bottom of 50 and a toolbar bottom of 75, the area ends at 76 after
                // the inflation by one.
                rectRedraw.bottom = std::max(rectRedraw.bottom, pRibbonBar->quickAccessRect.bottom);
                rectRedraw.InflateRect(1, 1);
                pRibbonBar->RedrawWindow(rectRedraw, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            }
        }
    }
    if (hasKeyTips) {
        CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
        if (pActive != NULL && pActive->IsWindowVisible())
            CUIXPopupMenu::RemoveAllShadows();
    }
}

// Switches the panel to list mode, in which CalcSize measures missing widths itself and fits the
// popup to the elements' rectangles. It must precede the elements, as both callers do.
void CUIXRibbonPanelMenuBar::BeginElementList(CUIXRibbonBar* pRibbonBar, BOOL bToolbarPopup)
{
    elementListMode = TRUE;
    ribbonBar = pRibbonBar;
    panel->parentMenuBar = this;
    panel->toolbarPopup = bToolbarPopup;
    panel->horzSpacing = 2;
    panel->vertMargin = 2;
}

void CUIXRibbonPanelMenuBar::ShowAsListed(CUIXBaseRibbonElement* pElement)
{
    pElement->intermediateMode = TRUE;
    pElement->SetParentMenu(this);
}

// Replaces the panel's content by linked copies, so the caller's elements stay where they are. An
// element that yields no copy is left out and the others keep their order.
void CUIXRibbonPanelMenuBar::AddElementCopies(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements,
                                              BOOL bToolbarPopup)
{
    BeginElementList(pRibbonBar, bToolbarPopup);
    panel->RemoveAll();
    for (int i = 0; i < arElements.GetSize(); i++) {
        CUIXBaseRibbonElement* pCopy = CUIXRibbonPanel::CreateLinkedCopy(arElements[i]);
        if (pCopy == NULL)
            continue;
        ShowAsListed(pCopy);
        panel->Add(pCopy);
    }
}

// Lists the elements the panel already holds, without copying them. An element with neither an
// original nor a category is linked to the ribbon bar's element of the same command ID, if there
// is one.
void CUIXRibbonPanelMenuBar::ShowPanelElementsAsList(CUIXRibbonBar* pRibbonBar, BOOL bToolbarPopup)
{
    BeginElementList(pRibbonBar, bToolbarPopup);
    for (int i = 0; i < panel->GetCount(); i++) {
        CUIXBaseRibbonElement* pElement = panel->GetElement(i);
        // An element of a command the ribbon bar shows stands for that element, as a copy does: its images,
        // its state and its command.
        CUIXBaseRibbonElement* pSource =
            pRibbonBar != NULL && pElement->GetOriginal() == NULL && pElement->parentCategory == NULL
                ? pRibbonBar->FindByID(pElement->GetID(), FALSE, TRUE)
                : NULL;
        // The classes must match exactly: an element of another class with the same ID, for
        // instance a plain button for a gallery, does not become the original.
        if (pSource != NULL && pSource->GetRuntimeClass() == pElement->GetRuntimeClass())
            pElement->SetOriginal(pSource);
        ShowAsListed(pElement);
    }
    // Measured again as a list.
    panel->CleanUpSizes();
}

BOOL CUIXRibbonPanelMenuBar::IsMainPanelMenu() const
{
    return panel != NULL && (panel->IsMainPanel() || panel->IsBackstageView());
}

// The stored ribbon bar wins; the source panel's category is asked only when none is stored. The
// result can be NULL, so callers have to test it.
CUIXRibbonBar* CUIXRibbonPanelMenuBar::GetRibbonBar() const
{
    if (ribbonBar != NULL)
        return DYNAMIC_DOWNCAST(CUIXRibbonBar, ribbonBar);
    if (sourcePanel != NULL && sourcePanel->parentCategory != NULL)
        return sourcePanel->parentCategory->GetParentRibbonBar();
    return NULL;
}

// Maps an element of the ribbon to its copy in this popup. The first match in element order is
// returned, or NULL when the popup shows no copy of it.
CUIXBaseRibbonElement* CUIXRibbonPanelMenuBar::FindByOrigin(CUIXBaseRibbonElement* pOrigin) const
{
    CUIXRibbonElementArray arElements;
    if (category != NULL)
        category->GetElements(arElements);
    else if (panel != NULL)
        panel->GetElements(arElements);
    for (int i = 0; i < arElements.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pFound = arElements[i]->FindByOriginal(pOrigin))
            return pFound;
    }
    return NULL;
}

BOOL CUIXRibbonPanelMenuBar::IsRibbonPanelPopup() const
{
    return !menuMode && !IsMainPanelMenu();
}

// Runs an element's command and then closes what has to close. The command can destroy this
// popup's window, which is why the window handle is tested again after it.
void CUIXRibbonPanelMenuBar::OnClickButton(CUIXBaseRibbonElement* pElement)
{
    if (pElement == NULL)
        return;
    // The pressed look is cleared and painted at once, before the command runs, so that a long
    // command or a dialog does not leave the button looking pressed.
    pElement->pressed = pElement->highlighted = FALSE;
    if (GetSafeHwnd() != NULL)
        RedrawWindow(pElement->rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // A gallery's drop-down may route its own sub-items.
    CUIXRibbonButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonButton, pElement);
    if (panel != NULL && panel->paletteButton != NULL && pButton != NULL &&
        panel->paletteButton->OnClickPaletteSubItem(pButton, this))
        return;
    const BOOL bRan = pElement->NotifyCommand(TRUE);
    // Looked up after the command: when that has closed the window, the popup is NULL and the
    // steps that need it are skipped.
    CUIXRibbonPanelMenu* pPopup = GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, GetParent()) : NULL;
    // The mini toolbar stays open after its command.
    if (floaty && pPopup != NULL && pPopup->IsKindOf(RUNTIME_CLASS(CUIXRibbonFloaty)))
        return;
    if (bRan && pPopup != NULL) {
        // The chain of ribbon popups closes with this one.
        CUIXRibbonPanelMenuBar* pParentBar = pPopup->GetParentRibbonMenuBar();
        CUIXRibbonPanelMenu* pParentPopup =
            pParentBar != NULL && pParentBar->GetSafeHwnd() != NULL
                ? DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, pParentBar->GetParent())
                : NULL;
        // Only a flag is set here. The parent popup reports it through IsAlwaysClosingParent, and
        // this popup's OnDestroy reads it to post the close message to a parent that is not its
        // parent menu.
        if (pParentPopup != NULL)
            pParentPopup->closeParent = TRUE;
    }
    // The backstage view closes only when the command ran, and by a posted message, so this
    // handler returns before the window goes.
    if (IsBackstageView()) {
        if (bRan)
            PostMessage(WM_CLOSE);
        return;
    }
    if (GetSafeHwnd() == NULL)
        return;
    // This stays the last step, because destroying the frame takes this bar's window with it. It
    // happens even when the command did not run.
    if (CWnd* pFrame = FindParentFrameAcrossMiniFrames(this))
        pFrame->DestroyWindow();
}

void CUIXRibbonPanelMenuBar::NotifyHighlightedElementChanged(CUIXBaseRibbonElement* pHighlighted)
{
    if (GetSafeHwnd() == NULL)
        return;
    if (CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, GetParent()))
        pPopup->OnHighlightedElementChanged(pHighlighted);
}

// Gives NULL both when nothing is dropped down and when the dropped-down element is not a button.
CUIXRibbonButton* CUIXRibbonPanelMenuBar::GetDroppedDownButton() const
{
    if (category != NULL)
        return DYNAMIC_DOWNCAST(CUIXRibbonButton, category->GetDroppedDown());
    return panel != NULL ? DYNAMIC_DOWNCAST(CUIXRibbonButton, panel->GetDroppedDown()) : NULL;
}

CUIXBaseRibbonElement* CUIXRibbonPanelMenuBar::HitTestElement(CPoint point) const
{
    if (category != NULL)
        return category->HitTest(point, TRUE);
    return panel != NULL ? panel->HitTest(point, FALSE) : NULL;
}

CUIXBaseRibbonElement* CUIXRibbonPanelMenuBar::GetFocusedElement() const
{
    if (category != NULL)
        return category->GetFocused();
    return panel != NULL ? panel->GetFocused() : NULL;
}

// The order of this list defines the accessibility child IDs: the element at index 0 is child 1.
// The three accessibility methods below have to build their list here to agree on the IDs.
void CUIXRibbonPanelMenuBar::GetAccChildren(CUIXRibbonElementArray& arElements) const
{
    if (category != NULL)
        category->GetVisibleElements(arElements);
    else if (panel != NULL)
        panel->GetVisibleElements(arElements);
}

void CUIXRibbonPanelMenuBar::PopTooltip()
{
    if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL)
        ToolTip->SendMessage(TTM_POP);
}

void CUIXRibbonPanelMenuBar::KillOpenSubMenuTimer()
{
    if (delayedOpenButton != NULL && GetSafeHwnd() != NULL)
        KillTimer(kOpenSubMenuTimer);
}

// The height is taken as given, while a gallery's width has a lower limit. With a grid of 300 and
// a scroll bar of 17, the width is at least 300 - 19 = 281; CalcSize adds the 17 back in menu
// mode.
void CUIXRibbonPanelMenuBar::SetPreferredSize(CSize size)
{
    preferredSize = size;
    // The grid of a gallery's drop-down keeps its width beside the scroll bar.
    if (panel != NULL && panel->paletteButton != NULL) {
        const CSize sizeGallery = panel->GetGalleryPopupSize();
        preferredSize.cx = std::max((int)preferredSize.cx,
                                    (int)sizeGallery.cx - (::GetSystemMetrics(SM_CXVSCROLL) + 2));
    }
}

int CUIXRibbonPanelMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class comes first: it makes the tooltip tested below and reads the cursor position
    // used at the end.
    if (CUIXPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The toolbar made its tooltip with the styles the ribbon's wants: the ribbon's tool goes on that one rather
    // than on a second window made after the first is destroyed.
    if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL)
        AddRibbonTool();
    else
        CreateRibbonToolTip();
    // The scroll bars start with an empty rectangle, and the panel receives pointers to them. The
    // scroll handlers later read range, page and position back from the controls.
    if (panel != NULL && (panel->paletteButton != NULL || IsBackstageView())) {
        vertScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, kVertScrollBarId);
        panel->vertScrollBar = &vertScrollBar;
    }
    // The backstage view scrolls a page wider than the frame sideways as well.
    if (panel != NULL && IsBackstageView()) {
        horzScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, kHorzScrollBarId);
        panel->horzScrollBar = &horzScrollBar;
    }
    // A popup opened while the ribbon shows key tips shows its own once the application is idle.
    if (CUIXRibbonBar* pRibbonBar = GetRibbonBar()) {
        // A negative level means that no key tips are shown. showKeyTipsWhenIdle is cleared by the
        // first idle pass, whereas hasKeyTips stays set for the destructor.
        if (pRibbonBar->keyTipLevel >= 0)
            hasKeyTips = showKeyTipsWhenIdle = TRUE;
    }
    // Moves are ignored until the cursor leaves the place where it stood when the popup opened, which the popup
    // bar has just read.
    startCursor = InitialCursorPos;
    return 0;
}

void CUIXRibbonPanelMenuBar::OnDestroy()
{
    // Killing a timer that is not running does no harm, so no state is checked. The timers stop
    // before the button pointers they rely on are cleared.
    KillTimer(kOpenSubMenuTimer);
    KillTimer(kCloseSubMenuTimer);
    KillTimer(kAccFocusTimer);
    StopAutoRepeat();
    delayedCloseButton = delayedOpenButton = NULL;
    CUIXToolTipFactory::DeleteToolTip(ToolTip);
    CUIXPopupMenuBar::OnDestroy();
}

// The element of another window that opened this popup; NULL without a window, or when the parent
// is not a popup menu.
CUIXBaseRibbonElement* CUIXRibbonPanelMenuBar::GetPopupOwner() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    CUIXPopupMenu* pPopup = DYNAMIC_DOWNCAST(CUIXPopupMenu, GetParent());
    return pPopup != NULL ? pPopup->ParentRibbonElement : NULL;
}

// Has to be called before an element shown here is deleted, so that no timer, auto-repeat or
// tooltip uses it afterwards. The members are only compared with the pointer.
void CUIXRibbonPanelMenuBar::ForgetElement(const CUIXBaseRibbonElement* pElement)
{
    const BOOL bWindow = GetSafeHwnd() != NULL;
    if (delayedOpenButton == pElement) {
        if (bWindow)
            KillTimer(kOpenSubMenuTimer);
        delayedOpenButton = NULL;
    }
    if (delayedCloseButton == pElement) {
        if (bWindow)
            KillTimer(kCloseSubMenuTimer);
        delayedCloseButton = NULL;
    }
    if (autoRepeatElement == pElement)
        StopAutoRepeat();
    // The bar's tip and the ribbon's may show the element's tip, and read it when they time out.
    if (CUIXToolTipCtrl* pTip = DYNAMIC_DOWNCAST(CUIXToolTipCtrl, ToolTip))
        pTip->ForgetRibbonElement(pElement);
    if (CUIXRibbonBar* pRibbonBar = GetRibbonBar())
        if (pRibbonBar->toolTip != NULL)
            pRibbonBar->toolTip->ForgetRibbonElement(pElement);
}

// Handles the popup's own vertical scroll bar for a gallery or the backstage view; other scroll
// messages go to the base class. The popup's wheel handler also arrives here, since it sends
// WM_VSCROLL with this scroll bar's handle.
void CUIXRibbonPanelMenuBar::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const BOOL bGallery = panel != NULL && panel->paletteButton != NULL;
    if (pScrollBar == NULL || pScrollBar->GetSafeHwnd() != vertScrollBar.GetSafeHwnd() ||
        (!bGallery && !IsBackstageView())) {
        CUIXPopupMenuBar::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL};
    // A range that exceeds the page by less than two units counts as nothing to scroll: a maximum
    // of 100 with a page of 99 returns here.
    if (!vertScrollBar.GetScrollInfo(&info) || info.nMax - (int)info.nPage < 2)
        return;
    const int nLine = bGallery ? panel->paletteButton->GetMenuRowHeight() : g_uixGlobalData.textHeight;
    const int nLast = info.nMax - (int)info.nPage;
    int nPosNew = info.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nPosNew -= nLine; break;
    case SB_LINEDOWN: nPosNew += nLine; break;
    case SB_PAGEUP: nPosNew -= (int)info.nPage; break;
    case SB_PAGEDOWN: nPosNew += (int)info.nPage; break;
    // Releasing the thumb keeps the current position, which the tracking messages have already
    // set, so the comparison below ends the call.
    case SB_THUMBPOSITION: nPosNew = info.nPos; break;
    // The track position comes from GetScrollInfo because the message itself carries only 16 bits
    // of it.
    case SB_THUMBTRACK: nPosNew = info.nTrackPos; break;
    case SB_TOP: nPosNew = 0; break;
    case SB_BOTTOM: nPosNew = info.nMax; break;
    default: return;
    }
    // Keeps the position between 0 and nLast. With a maximum of 500 and a page of 200 the last
    // position is 300, so a line of 20 down from 290 stops at 300, and SB_BOTTOM's 500 becomes 300
    // too.
    nPosNew = std::min(std::max(nPosNew, 0), nLast);
    if (nPosNew == info.nPos)
        return;
    // A gallery moves its own content. The backstage view stores the position and is laid out
    // again; AdjustLocations leaves vertScrollPos alone for it, so the value survives.
    if (bGallery) {
        panel->ScrollGallery(nPosNew, FALSE);
    } else {
        panel->vertScrollPos = nPosNew;
        AdjustLocations();
    }
    vertScrollBar.SetScrollPos(nPosNew, TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXRibbonPanelMenuBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The horizontal bar belongs to the backstage view alone; other messages are passed on
    // unchanged.
    if (pScrollBar == NULL || pScrollBar->GetSafeHwnd() != horzScrollBar.GetSafeHwnd() || !IsBackstageView() ||
        panel == NULL) {
        CUIXPopupMenuBar::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL};
    if (!horzScrollBar.GetScrollInfo(&info) || info.nMax - (int)info.nPage < 2)
        return;
    const int nLine = g_uixGlobalData.textHeight;
    const int nLast = info.nMax - (int)info.nPage;
    int nPosNew = info.nPos;
    switch (nSBCode) {
    case SB_LINELEFT: nPosNew -= nLine; break;
    case SB_LINERIGHT: nPosNew += nLine; break;
    case SB_PAGELEFT: nPosNew -= (int)info.nPage; break;
    case SB_PAGERIGHT: nPosNew += (int)info.nPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nPosNew = (int)nPos; break;
    case SB_LEFT: nPosNew = 0; break;
    case SB_RIGHT: nPosNew = info.nMax; break;
    default: return;
    }
    nPosNew = std::min(std::max(nPosNew, 0), nLast);
    if (nPosNew == info.nPos)
        return;
    // Stored before AdjustLocations, so that the panel is laid out with the new position.
    panel->horzScrollPos = nPosNew;
    AdjustLocations();
    horzScrollBar.SetScrollPos(nPosNew, TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The ribbon bar is told the offset as well, after the panel has moved and been repainted.
    if (CUIXRibbonBar* pRibbonBar = GetRibbonBar())
        pRibbonBar->SetBackstageHorzOffset(nPosNew);
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

HRESULT CUIXRibbonPanelMenuBar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL || (panel == NULL && category == NULL))
        return E_INVALIDARG;
    CUIXRibbonElementArray arVisible;
    GetAccChildren(arVisible);
    *pcountChildren = (long)arVisible.GetSize();
    return S_OK;
}

BOOL CUIXRibbonPanelMenuBar::FillAccChildData(int nChildId)
{
    accData.Clear();
    CUIXRibbonElementArray arVisible;
    GetAccChildren(arVisible);
    // IDs run from 1 to the number of visible elements: with five elements, 0 and 6 are refused.
    // accData is already cleared then, so no data of an earlier child remains.
    if (nChildId < 1 || nChildId > arVisible.GetSize())
        return FALSE;
    arVisible[nChildId - 1]->FillAccData(this, &accData);
    return TRUE;
}

HRESULT CUIXRibbonPanelMenuBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    pvarChild->vt = VT_I4;
    // The bar itself is the answer until an element is found, so a point between elements still
    // succeeds.
    pvarChild->lVal = CHILDID_SELF;
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    CUIXBaseRibbonElement* pElement = HitTestElement(point);
    if (pElement == NULL)
        return S_OK;
    CUIXRibbonElementArray arVisible;
    GetAccChildren(arVisible);
    int nIndex = 0;
    for (int i = 0; i < arVisible.GetSize(); i++) {
        if (arVisible[i] == pElement) {
            nIndex = i;
            break;
        }
    }
    pvarChild->lVal = nIndex + 1;
    accData.Clear();
    pElement->FillAccData(this, &accData);
    return S_OK;
}

void CUIXRibbonPanelMenuBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CUIXRibbonCmdUI cmdUI;
    // Handlers that look at the command UI's window see this popup bar, not the ribbon bar.
    cmdUI.m_pOther = this;
    if (category != NULL)
        category->OnUpdateCmdUI(&cmdUI, pTarget, bDisableIfNoHndler);
    else if (panel != NULL)
        panel->OnUpdateCmdUI(&cmdUI, pTarget, bDisableIfNoHndler);
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
    // The first idle pass after opening shows the popup's key tips: the panel's (unless an element of it has its
    // own popup open) or the category's.
    if (bDisableIfNoHndler && showKeyTipsWhenIdle) {
        CUIXRibbonBar* pRibbonBar = GetRibbonBar();
        if (pRibbonBar != NULL) {
            if (category != NULL)
                pRibbonBar->ShowKeyTips(category, FALSE);
            else if (panel != NULL && panel->GetDroppedDown() == NULL)
                pRibbonBar->ShowKeyTips(panel, FALSE);
        }
        // Cleared whether or not tips were shown, so a panel with an open sub-popup does not bring
        // its tips up on a later pass.
        showKeyTipsWhenIdle = FALSE;
        CUIXPopupMenu::RemoveAllShadows();
    }
}

void CUIXRibbonPanelMenuBar::OnDrawMenuBorder(CDC* pDC)
{
    // A category page adds nothing to the border.
    if (category == NULL && panel != NULL)
        panel->OnDrawMenuBorder(pDC, this);
}

//////////////////////////////////////////////////////////////////////////////
// Size, layout and painting

CSize CUIXRibbonPanelMenuBar::CalcSize(BOOL /*bVertDock*/)
{
    // There are three ways to a size: the fixed size of a category page, the menu layout, and the
    // ribbon panel layout that follows it.
    if (category != NULL)
        return categorySize;
    panel->screenWideRow = quickAccessPopup;
    CUIXRibbonBarDC dc(ribbonBar);

    if (menuMode) {
        panel->menuMode = TRUE;
        panel->menuImageGutter = defaultMenuLook;
        // The panel is laid out in the preferred size and its rectangle is then read back, because
        // Reposition may change it to what the content needs.
        panel->Reposition(dc, CRect(0, 0, preferredSize.cx, preferredSize.cy));
        CSize size = panel->rect.Size();
        if (preferredSize.cx > 0 || preferredSize.cy > 0) {
            size.cx = std::max((int)size.cx, (int)preferredSize.cx);
            if (preferredSize.cy >= 1) {
                if (panel->paletteButton == NULL) {
                    // A plain menu gets exactly the preferred height. Content of 600 with a
                    // preferred 400 makes the popup scrollable and returns 400; content of 250
                    // also returns 400.
                    if (size.cy > preferredSize.cy) {
                        if (CUIXPopupMenu* pPopup = GetParentPopupMenu())
                            pPopup->Scrollable = TRUE;
                    }
                    size.cy = preferredSize.cy;
                } else {
                    // A gallery is not cut to the preferred height, since it has its own scroll
                    // bar: the larger of the two heights counts.
                    size.cy = std::max((int)size.cy, (int)preferredSize.cy);
                }
            }
        }
        // A gallery's grid keeps its columns beside its scroll bar.
        if (panel->paletteButton != NULL)
            size.cx += ::GetSystemMetrics(SM_CXVSCROLL);
        // Measuring moved the items; when the bar keeps its size no WM_SIZE lays them out in it again.
        RelayoutAfterMeasuring();
        return size;
    }

    // A list has no widths until it is measured here; 32767 stands for a height without limit.
    if (elementListMode && panel->widths.GetSize() == 0) {
        CWaitCursor wait;
        panel->RecalcWidths(dc, 32767);
    }
    // A panel without widths cannot be laid out, and the code below reads widths[0], so a small
    // fixed size is returned.
    if (panel->widths.GetSize() == 0)
        return CSize(10, 10);

    const int nSpacing = panel->horzSpacing;
    auto panelHeight = [&] {
        return panel->GetHeight(dc) + panel->GetCaptionSize(dc).cy - 2 * panel->vertMargin;
    };
    // 32767 leaves a direction open. A popup laid out in rows gets a width, a column-aligned panel
    // a height, and Reposition finds the other extent.
    int nWidth = 32767;
    int nHeight = 0;
    if (!panel->alignByColumn || panel->toolbarPopup || panel->IsMenuPanel()) {
        if (quickAccessPopup) {
            nWidth = panel->widths[0] + 2 * nSpacing;
            nHeight = 32767;
        } else if (panel->toolbarPopup) {
            // With three or more widths the second is taken, otherwise the first. At a spacing of
            // 2, widths of 180, 120 and 60 give 120 + 8 = 128, while 180 and 60 give 188.
            nWidth = panel->widths[panel->widths.GetSize() >= 3 ? 1 : 0] + 4 * nSpacing;
            nHeight = 32767;
        } else {
            nWidth = panel->widths[0] + 4 * nSpacing;
            nHeight = panelHeight();
        }
    } else {
        nHeight = panelHeight();
    }
    panel->Reposition(dc, CRect(0, 0, nWidth, nHeight));

    CSize size = panel->rect.Size();
    // A list is fitted to its elements and not to the panel's rectangle. Elements spanning 2,2 to
    // 150,46 with spacing and margin of 2 give 152 by 48.
    if (elementListMode && !quickAccessPopup) {
        // The bounds start inside out, so the first element with a rectangle sets all four sides.
        CRect rectBounds(32767, 32767, 0, 0);
        BOOL bAny = FALSE;
        for (int i = 0; i < panel->GetCount(); i++) {
            const CRect& rectElem = panel->GetElement(i)->rect;
            // Elements without a place are skipped; an empty rectangle at 0,0 would pull the
            // bounds to the corner.
            if (rectElem.IsRectEmpty())
                continue;
            bAny = TRUE;
            rectBounds.left = std::min(rectBounds.left, rectElem.left);
            rectBounds.top = std::min(rectBounds.top, rectElem.top);
            rectBounds.right = std::max(rectBounds.right, rectElem.right);
            rectBounds.bottom = std::max(rectBounds.bottom, rectElem.bottom);
        }
        if (bAny)
            size = CSize(rectBounds.Width() + 2 * nSpacing, rectBounds.Height() + 2 * panel->vertMargin);
    }
    RelayoutAfterMeasuring();
    return size;
}

// CalcSize moves the elements to measure them, and this puts them back for the real window. Before
// the window exists or has an area there is nothing to restore.
void CUIXRibbonPanelMenuBar::RelayoutAfterMeasuring()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.IsRectEmpty())
        AdjustLocations();
}

// Lays the content out in the current client rectangle. It does nothing without a window or while
// NoLayoutOnSize is set.
void CUIXRibbonPanelMenuBar::AdjustLocations()
{
    if (GetSafeHwnd() == NULL || NoLayoutOnSize)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXRibbonBarDC dc(ribbonBar);
    if (category != NULL) {
        category->rect = rectClient;
        category->RecalcLayout(dc);
        CUIXRibbonBar* pRibbonBar = GetRibbonBar();
        if (pRibbonBar != NULL && pRibbonBar->keyTipTarget == category)
            pRibbonBar->UpdateKeyTips(TRUE);
        return;
    }
    // Holds only during this layout and is reset at the end, so that measuring in CalcSize does
    // not see it.
    panel->itemsAboveAndBelow = Resizing;
    // The popup's scroll offset drives the panel's position, except in the backstage view, where
    // OnVScroll has stored its own position that must not be overwritten.
    if (!IsBackstageView())
        panel->vertScrollPos = ScrollOffset;
    panel->Reposition(dc, rectClient);
    panel->OnAfterChangeRect(dc);
    // The tips shown for this panel follow its elements to their new places.
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    if (pRibbonBar != NULL && pRibbonBar->keyTipTarget == panel)
        pRibbonBar->UpdateKeyTips(TRUE);
    panel->itemsAboveAndBelow = FALSE;
}

// Collects rectangles for one later paint. When the array is full, the ones held are invalidated
// without painting and the new one starts the next batch, so none is lost.
void CUIXRibbonPanelMenuBar::AddBatchedRedraw(const CRect& rect)
{
    if (batchedCount == _countof(batchedRects)) {
        for (const CRect& rectKept : batchedRects)
            RedrawWindow(rectKept, NULL, RDW_INVALIDATE);
        batchedCount = 0;
    }
    batchedRects[batchedCount++] = rect;
}

void CUIXRibbonPanelMenuBar::PaintBatchedRedraws()
{
    // The count is reset before painting, because painting runs at once and a rectangle added
    // meanwhile belongs to the next batch.
    const int nCount = batchedCount;
    batchedCount = 0;
    // With no rectangles collected, only what was invalidated by other means is painted.
    if (nCount == 0) {
        UpdateWindow();
        return;
    }
    // The window system invalidates and paints in one round trip; the region holds only the elements' own
    // rectangles, so that a move between two distant elements does not repaint those between them.
    CRgn rgn;
    rgn.CreateRectRgnIndirect(batchedRects[0]);
    for (int i = 1; i < nCount; i++) {
        CRgn rgnMore;
        rgnMore.CreateRectRgnIndirect(batchedRects[i]);
        rgn.CombineRgn(&rgn, &rgnMore, RGN_OR);
    }
    RedrawWindow(NULL, &rgn, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CUIXRibbonPanelMenuBar::DoPaint(CDC* pDC)
{
    // The bar's paint handler already draws into a buffer kept between paints: a second one here would only copy
    // the same pixels once more.
    CRect rectClient;
    GetClientRect(rectClient);
    const int nSavedDC = pDC->SaveDC();
    CUIXRibbonBar* pRibbonBar = GetRibbonBar();
    HFONT hFont = pRibbonBar->GetSafeHwnd() != NULL ? (HFONT)pRibbonBar->SendMessage(WM_GETFONT) : NULL;
    // Without a ribbon bar window, or when it reports no font, the shared regular font is used.
    if (hFont == NULL)
        hFont = (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle();
    HFONT hOldFont = (HFONT)::SelectObject(pDC->GetSafeHdc(), hFont);
    pDC->SetBkMode(TRANSPARENT);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (category != NULL) {
        CRect rectCategory = rectClient;
        // The face is drawn three pixels beyond each side: a client area of 200 by 100 gets -3,-3
        // to 203,103, and the outer three pixels are clipped away.
        rectCategory.InflateRect(3, 3);
        pManager->OnDrawRibbonCategory(pDC, category, rectCategory);
        category->OnDraw(pDC);
    } else if (panel != NULL) {
        // The backstage view's panel paints all of the view itself (its commands column and its page area): a
        // category face under it would only be painted over, at the cost of a whole frame's area.
        if (panel->parentCategory != NULL && !IsBackstageView()) {
            // The category's face is the popup's background; the category draws for this bar meanwhile.
            CRect rectCategory = rectClient;
            rectCategory.InflateRect(3, 3);
            // The category belongs to the ribbon, not to this popup, so its previous bar is put
            // back right after the face is drawn.
            CUIXRibbonPanelMenuBar* pOldBar = panel->parentCategory->parentMenuBar;
            panel->parentCategory->parentMenuBar = this;
            pManager->OnDrawRibbonCategory(pDC, panel->parentCategory, rectCategory);
            panel->parentCategory->parentMenuBar = pOldBar;
        } else if (quickAccessPopup) {
            pManager->OnFillBackstageCommandsArea(pDC, this, rectClient);
        } else {
            pManager->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
        }
        panel->DoPaint(pDC);
    }
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    pDC->RestoreDC(nSavedDC);
}
