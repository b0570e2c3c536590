// The ribbon panel menu bar: construction from a panel or from element copies, size and layout.
#include "UIXRibbonPanelMenuBar.h"

#include "UIXGlobalData.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXRibbonPanelMenuBar, CUIXPopupMenuBar)

// Measuring and laying out happen in the ribbon bar's font, in a DC of the ribbon bar's window (the screen's while
// the ribbon bar has none).
class CUIXRibbonPanelMenuBar::FontDC
{
public:
    // A NULL window makes GetDC return the screen's DC. The window's own font is asked for first,
    // and the library's regular font stands in when there is no window or it reports none. The old
    // font is kept for the destructor.
    explicit FontDC(CWnd* pRibbonBar)
        : hwnd(pRibbonBar != NULL ? pRibbonBar->GetSafeHwnd() : NULL)
    {
        dc.Attach(::GetDC(hwnd));
        HFONT hFont = hwnd != NULL ? (HFONT)::SendMessage(hwnd, WM_GETFONT, 0, 0) : NULL;
        if (hFont == NULL)
            hFont = (HFONT)g_uixGlobalData.fontRegular.GetSafeHandle();
        hOldFont = (HFONT)::SelectObject(dc.GetSafeHdc(), hFont);
    }
    // The old font goes back in before the DC is released, so that the DC does not keep a font it
    // does not own. Detach keeps the CDC member from deleting a DC that has to be released
    // instead.
    ~FontDC()
    {
        ::SelectObject(dc.GetSafeHdc(), hOldFont);
        ::ReleaseDC(hwnd, dc.Detach());
    }
    CDC* operator->() { return &dc; }
    operator CDC*() { return &dc; }

private:
    HWND hwnd;
    CDC dc;
    HFONT hOldFont;
};

// The panel is made in the initializer because CommonInit writes the bar into
// panel->parentMenuBar.
CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar() : panel(new CUIXRibbonPanel)
{
    CommonInit();
}

CUIXRibbonPanelMenuBar::CUIXRibbonPanelMenuBar(CUIXRibbonPanel* pSourcePanel) : panel(NULL)
{
    // The copy is created from the source's run-time class, so a main panel yields a main panel
    // and IsMainPanelMenu still answers TRUE for the popup. A plain panel is used when there is no
    // source or its class cannot be created, so panel is set in either case.
    if (pSourcePanel != NULL)
        panel = DYNAMIC_DOWNCAST(CUIXRibbonPanel, pSourcePanel->GetRuntimeClass()->CreateObject());
    if (panel == NULL)
        panel = new CUIXRibbonPanel;
    CommonInit();
    if (pSourcePanel == NULL)
        return;
    // This comes after CommonInit, which clears sourcePanel and ribbonBar.
    panel->CopyFrom(*pSourcePanel);
    // CopyFrom leaves this flag out, and IsMainPanelMenu depends on it.
    panel->backstageView = pSourcePanel->backstageView;
    sourcePanel = pSourcePanel;
    // The launch button is not among the panel's elements, so it is linked to this bar apart from
    // the loop.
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
    startCursor = CPoint(-1, -1);
    ToolTip = NULL;
    // Ribbon popups have no image column of their own.
    NoImageGutter = TRUE;
    panel->parentMenuBar = this;
}

CUIXRibbonPanelMenuBar::~CUIXRibbonPanelMenuBar()
{
    // The panel's destructor closes a drop-down still open from one of its elements and deletes
    // the element copies; the source elements are left alone.
    delete panel;
    delete category;
    if (hasKeyTips) {
        CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
        if (pActive != NULL && pActive->IsWindowVisible())
            CUIXPopupMenu::RemoveAllShadows();
    }
}

void CUIXRibbonPanelMenuBar::AddElementCopies(CUIXRibbonBar* pRibbonBar, const CUIXRibbonElementArray& arElements,
                                              BOOL bToolbarPopup)
{
    // Turns the bar into a list of copied elements. This flag makes CalcSize measure the widths
    // itself and, outside a quick-access popup, shrink the result to the elements. Earlier members
    // are removed first, so a second call replaces the list.
    elementListMode = TRUE;
    ribbonBar = pRibbonBar;
    panel->parentMenuBar = this;
    panel->toolbarPopup = bToolbarPopup;
    panel->horzSpacing = 2;
    panel->vertMargin = 2;
    panel->RemoveAll();
    for (int i = 0; i < arElements.GetSize(); i++) {
        CUIXBaseRibbonElement* pSource = arElements[i];
        CUIXBaseRibbonElement* pCopy =
            DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, pSource->GetRuntimeClass()->CreateObject());
        // Sources that cannot be created at run time are skipped, so the panel may hold fewer
        // elements than the array.
        if (pCopy == NULL)
            continue;
        pCopy->CopyFrom(*pSource);
        pCopy->SetOriginal(pSource);
        pCopy->intermediateMode = TRUE;
        pCopy->SetParentMenu(this);
        panel->Add(pCopy);
    }
}

BOOL CUIXRibbonPanelMenuBar::IsMainPanelMenu() const
{
    return panel != NULL && (panel->IsMainPanel() || panel->IsBackstageView());
}

CUIXRibbonBar* CUIXRibbonPanelMenuBar::GetRibbonBar() const
{
    if (ribbonBar != NULL)
        return DYNAMIC_DOWNCAST(CUIXRibbonBar, ribbonBar);
    if (sourcePanel != NULL && sourcePanel->parentCategory != NULL)
        return sourcePanel->parentCategory->GetParentRibbonBar();
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonPanelMenuBar::FindByOrigin(CUIXBaseRibbonElement* pOrigin) const
{
    if (panel == NULL)
        return NULL;
    // Translates an element of the ribbon into its copy in this popup, by the link that
    // SetOriginal made when the copy was built.
    CUIXRibbonElementArray arElements;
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

void CUIXRibbonPanelMenuBar::OnClickButton(CUIXBaseRibbonElement* /*pElement*/)
{
}

void CUIXRibbonPanelMenuBar::OnChangeHighlight(CUIXBaseRibbonElement* pHighlighted)
{
    // A bar without a window has no parent popup to tell about the highlight.
    if (GetSafeHwnd() == NULL)
        return;
    if (CUIXRibbonPanelMenu* pPopup = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, GetParent()))
        pPopup->OnHighlightedElementChanged(pHighlighted);
}

void CUIXRibbonPanelMenuBar::OnDrawMenuBorder(CDC* /*pDC*/)
{
    if (category == NULL && panel != NULL)
        panel->OnDrawMenuBorder(this);
}

//////////////////////////////////////////////////////////////////////////////
// Size and layout

CSize CUIXRibbonPanelMenuBar::CalcSize(BOOL /*bVertDock*/)
{
    // A category is not measured here; its size must have been put in categorySize, which starts
    // as zero.
    if (category != NULL)
        return categorySize;
    panel->screenWideRow = quickAccessPopup;
    FontDC dc(ribbonBar);

    if (menuMode) {
        panel->menuMode = TRUE;
        panel->menuImageGutter = defaultMenuLook;
        panel->Reposition(dc, CRect(0, 0, preferredSize.cx, preferredSize.cy));
        CSize size = panel->rect.Size();
        // The preferred size is a minimum for the width. A positive preferred height is exact for
        // a plain menu and a minimum for a gallery. With a natural size of 180x300 and a preferred
        // size of 200x240, a plain menu gets 200x240 and becomes scrollable, while a gallery gets
        // 200x300.
        if (preferredSize.cx > 0 || preferredSize.cy > 0) {
            size.cx = std::max((int)size.cx, (int)preferredSize.cx);
            if (preferredSize.cy >= 1) {
                if (panel->paletteButton == NULL) {
                    if (size.cy > preferredSize.cy) {
                        if (CUIXPopupMenu* pPopup = GetParentPopupMenu())
                            pPopup->Scrollable = TRUE;
                    }
                    size.cy = preferredSize.cy;
                } else {
                    size.cy = std::max((int)size.cy, (int)preferredSize.cy);
                }
            }
        }
        return size;
    }

    // An element list starts with no candidate widths, so they are measured here; later calls skip
    // this once the list is filled.
    if (elementListMode && panel->widths.GetSize() == 0) {
        CWaitCursor wait;
        panel->RecalcWidths(dc, 32767);
    }
    if (panel->widths.GetSize() == 0)
        return CSize(10, 10);

    const int nSpacing = panel->horzSpacing;
    // With a panel height of 66, a caption of 17 and a vertical margin of 2, this gives 66 + 17 -
    // 4 = 79.
    auto panelHeight = [&] {
        return panel->GetHeight(dc) + panel->GetCaptionSize(dc).cy - 2 * panel->vertMargin;
    };
    int nWidth = 32767;
    int nHeight = 0;
    // The branches only choose the room offered to Reposition; the size is read back from
    // panel->rect afterwards.
    if (!panel->alignByColumn || panel->toolbarPopup || panel->IsMenuPanel()) {
        if (quickAccessPopup) {
            nWidth = panel->widths[0] + 2 * nSpacing;
            nHeight = 32767;
        } else if (panel->toolbarPopup) {
            // Widths run from widest to narrowest, so with three or more the second widest is
            // taken. For 200, 150 and 90 with a spacing of 2 the width is 150 + 8 = 158.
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
    if (elementListMode && !quickAccessPopup) {
        // The start values are inverted so that the first visible element replaces them all.
        // Elements with an empty rectangle are skipped, and when none is left the panel's own size
        // stands. Elements spanning 4 to 100 across and 2 to 46 down, with spacing and margin of
        // 2, give 100 by 48.
        CRect rectBounds(32767, 32767, 0, 0);
        BOOL bAny = FALSE;
        for (int i = 0; i < panel->GetCount(); i++) {
            const CRect& rectElem = panel->GetElement(i)->rect;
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
    return size;
}

void CUIXRibbonPanelMenuBar::AdjustLocations()
{
    // The layout needs a client area, so nothing happens before the window exists, while
    // NoLayoutOnSize is set or when a category is shown.
    if (GetSafeHwnd() == NULL || NoLayoutOnSize || category != NULL)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    FontDC dc(ribbonBar);
    // Set for this layout pass only and cleared again at the end, so that it does not leak into a
    // later Reposition.
    panel->itemsAboveAndBelow = Resizing;
    // The popup's scroll offset has to reach the panel before Reposition places the elements. A
    // backstage view keeps the position it already has.
    if (!IsBackstageView())
        panel->vertScrollPos = ScrollOffset;
    panel->Reposition(dc, rectClient);
    panel->OnAfterChangeRect(dc);
    panel->itemsAboveAndBelow = FALSE;
}
