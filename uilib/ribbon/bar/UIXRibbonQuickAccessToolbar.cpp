/*
 * Keeps a row of copied ribbon commands whose last member is the customize button, and makes that
 * button stand in for whatever does not fit. After a layout, OnAfterChangeRect has
 * UpdateHiddenItems collect the commands left with an empty rectangle into the button's
 * hiddenElements. That list decides the button's glyph, tooltip and key tip, and whether a click
 * opens the overflow popup or the customize menu. Adding or removing a command renumbers the key
 * tips, which depend on position. The accessibility methods number the currently visible members
 * from 1 and hand over to neighbouring ribbon elements at the ends.
 */
#include "UIXRibbonQuickAccessToolbar.h"

#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXRibbonChildNavigation.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonContextCaption.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonTab.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonQuickAccessCustomizeButton, CUIXRibbonButton)
IMPLEMENT_DYNCREATE(CUIXRibbonQuickAccessToolbar, CUIXRibbonButtonsGroup)

namespace {

// Menu glyphs of the customize button: the arrow, the chevron and its mirror for right-to-left layouts.
const int kCustomizeGlyph = 29;
const int kChevronGlyph = 31;
const int kChevronGlyphRTL = 25;
// The gap a toolbar in the caption keeps before its customize button, at least.
const int kCaptionButtonGap = 6;
// The glyph strip that stays black whatever the look recolours.
const int kPlainBlackGlyphs = 5;

} // namespace

//////////////////////////////////////////////////////////////////////////////
// The customize button

CUIXRibbonQuickAccessCustomizeButton::CUIXRibbonQuickAccessCustomizeButton()
{
    CUIXLocalResource scope;
    moreText.LoadString(IDS_UIX_MORE_BUTTONS);
}

CUIXRibbonQuickAccessCustomizeButton::~CUIXRibbonQuickAccessCustomizeButton() = default;

int CUIXRibbonQuickAccessCustomizeButton::GetGlyph() const
{
    if (hiddenElements.GetSize() == 0)
        return kCustomizeGlyph;
    return g_uixGlobalData.isRightToLeft ? kChevronGlyphRTL : kChevronGlyph;
}

CString CUIXRibbonQuickAccessCustomizeButton::GetToolTipText() const
{
    // An open menu or popup suppresses the tooltip, which would otherwise appear beside it.
    if (IsDroppedDown())
        return CString();
    return hiddenElements.GetSize() == 0 ? CUIXRibbonButton::GetToolTipText() : moreText;
}

CSize CUIXRibbonQuickAccessCustomizeButton::GetIntermediateSize(CDC* /*pDC*/)
{
    const CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
    // Two glyph heights make the button tall and narrow: a 9 by 9 glyph with a margin of 4 by 4
    // gives 17 by 22.
    return CSize(sizeGlyph.cx + 4 + margin.cx, 2 * sizeGlyph.cy + margin.cy);
}

CSize CUIXRibbonQuickAccessCustomizeButton::GetImageSize(int /*nKind*/) const
{
    return CUIXMenuGlyphs::GetGlyphSize();
}

void CUIXRibbonQuickAccessCustomizeButton::OnShowPopupMenu()
{
    // The handler ignores its point, so the corner is passed only to satisfy the signature.
    OnLButtonDown(rect.TopLeft());
}

void CUIXRibbonQuickAccessCustomizeButton::CopyFrom(const CUIXBaseRibbonElement& src)
{
    // hiddenElements is deliberately not among the fields taken over here. A fresh copy, such as
    // the one at the end of the overflow popup, therefore has an empty list, and clicking it opens
    // the customize menu instead of a further popup.
    CUIXRibbonButton::CopyFrom(src);
    if (const auto* pButton = DYNAMIC_DOWNCAST(CUIXRibbonQuickAccessCustomizeButton, (CObject*)&src)) {
        ribbonBar = pButton->ribbonBar;
        moreText = pButton->moreText;
    }
}

void CUIXRibbonQuickAccessCustomizeButton::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CUIXVisualManager* pLook = CUIXVisualManager::GetInstance();
    pLook->OnFillRibbonButton(pDC, this);
    // The chevron's key tip exists only while there is something to show behind it.
    keys = hiddenElements.GetSize() > 0 ? _T("00") : _T("");
    // The light grey glyph one pixel lower acts as a shadow and has to be drawn first, so that the
    // black one lies over it.
    CRect rectShadow = rect;
    rectShadow.OffsetRect(0, 1);
    CUIXMenuGlyphs::DrawCentered(pDC, GetGlyph(), rectShadow, UIX_GLYPH_LIGHTGRAY);
    CUIXMenuGlyphs::DrawCentered(pDC, GetGlyph(), rect, kPlainBlackGlyphs);
    pLook->OnDrawRibbonButtonBorder(pDC, this);
}

CRect CUIXRibbonQuickAccessCustomizeButton::GetKeyTipRect(CDC* pDC, BOOL /*bIsMenu*/)
{
    const CSize size = GetKeyTipSize(pDC);
    // Inside a popup the button has a parentMenuBar and shows no key tip; the same holds while the
    // layout gives it no room.
    if (size == CSize(0, 0) || rect.IsRectEmpty() || parentMenuBar != NULL)
        return CRect(0, 0, 0, 0);
    const int yMiddle = rect.CenterPoint().y;
    // The tip hangs from the button's vertical middle, aligned left: for a button from (100, 0) to
    // (112, 22) and a 14 by 16 tip it covers (100, 11) to (114, 27).
    return CRect(rect.left, yMiddle, rect.left + size.cx, yMiddle + size.cy);
}

BOOL CUIXRibbonQuickAccessCustomizeButton::OnKeyTip(BOOL /*bIsMenuKey*/)
{
    OnLButtonDown(CPoint(-1, -1));
    return FALSE;
}

// Clicks, key tips and OnShowPopupMenu all end up here. An empty hiddenElements leads to the
// customize menu, anything else to a popup with the hidden elements.
void CUIXRibbonQuickAccessCustomizeButton::OnLButtonDown(CPoint /*point*/)
{
    // A click while the menu is open only restores the highlight; going on would open a second
    // popup over the first.
    if (IsDroppedDown()) {
        highlighted = TRUE;
        Redraw();
        return;
    }
    if (ribbonBar == NULL || ribbonBar->IsBackstageViewActive())
        return;
    // The rectangle is in client coordinates of the window that shows the button, so the
    // conversion to the screen must go through the popup's menu bar when there is one.
    CWnd* pHost = parentMenuBar != NULL ? (CWnd*)parentMenuBar : (CWnd*)ribbonBar;
    if (pHost->GetSafeHwnd() == NULL)
        return;
    CRect rectScreen = rect;
    pHost->ClientToScreen(&rectScreen);
    const BOOL bRTL = (ribbonBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // In a mirrored layout the button's leading edge is its right one on screen, so the menu is
    // anchored there.
    const int x = bRTL ? rectScreen.right : rectScreen.left;
    const int y = rectScreen.bottom;

    if (hiddenElements.GetSize() == 0) {
        // The state is set and painted before the menu is requested, so the button already looks
        // pressed when the menu appears.
        droppedDown = TRUE;
        highlighted = TRUE;
        Redraw();
        // The handle is saved beforehand because a chosen command may destroy the ribbon bar. The
        // window test then comes before the write to droppedDown, as this button may be gone along
        // with the bar.
        const HWND hBar = ribbonBar->GetSafeHwnd();
        if (!ribbonBar->ShowQuickAccessCustomizeMenu(ribbonBar, x, y, this) && ::IsWindow(hBar))
            droppedDown = FALSE;
        return;
    }
    CUIXRibbonPanelMenu* pPopup = new CUIXRibbonPanelMenu(ribbonBar, hiddenElements, TRUE);
    pPopup->bar.quickAccessPopup = TRUE;
    pPopup->SetParentRibbonElement(this);
    if (!pPopup->Create(ribbonBar, x, y, NULL))
        return; // the popup deletes itself when its window fails
    // The popup is recorded only once its window exists; doing so earlier would leave the button
    // pointing at a deleted object after a failed Create.
    SetDroppedDown(pPopup);
    // With a key tip level of 0 or more the bar is repainted at once instead of waiting for the
    // next paint message.
    if (ribbonBar->GetKeyTipLevel() >= 0)
        ribbonBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

//////////////////////////////////////////////////////////////////////////////
// The toolbar

CUIXRibbonQuickAccessToolbar::CUIXRibbonQuickAccessToolbar() : commandsRect(0, 0, 0, 0)
{
    ribbonBar = NULL;
    // The customize button goes in first, and Add inserts in front of it, so it stays last.
    // GetCommandCount and GetCustomizeButton both depend on that position.
    AddButton(new CUIXRibbonQuickAccessCustomizeButton);
}

CUIXRibbonQuickAccessToolbar::~CUIXRibbonQuickAccessToolbar() = default;

CUIXRibbonQuickAccessCustomizeButton* CUIXRibbonQuickAccessToolbar::GetCustomizeButton() const
{
    // Only the last member is examined, so the result is NULL for an empty row or when something
    // else has been put at the end.
    return GetCount() > 0 ? DYNAMIC_DOWNCAST(CUIXRibbonQuickAccessCustomizeButton, buttons[GetCount() - 1]) : NULL;
}

BOOL CUIXRibbonQuickAccessToolbar::IsOnTop() const
{
    return ribbonBar != NULL && ribbonBar->IsReplaceFrameCaption();
}

void CUIXRibbonQuickAccessToolbar::Add(CUIXBaseRibbonElement* pElement)
{
    // The element is asked first and can refuse. If it agrees, the toolbar takes a copy and the
    // original stays where it is.
    if (pElement == NULL || !pElement->OnAddToQAToolbar(*this))
        return;
    CUIXBaseRibbonElement* pCopy = pElement->CreateQATCopy();
    if (pCopy == NULL)
        return;
    pCopy->SetParentRibbonBar(ribbonBar);
    pCopy->SetParentCategory(parentCategory);
    pCopy->parentGroup = this;
    // With three commands and the customize button the count is 4, so the copy goes in at index 3
    // and the button moves to 4. The lower bound of 0 covers an empty row.
    buttons.InsertAt(std::max(0, GetCount() - 1), pCopy);
    RebuildKeys();
}

void CUIXRibbonQuickAccessToolbar::RemoveCommand(int nIndex)
{
    // GetCommandCount leaves out the customize button, so its index is rejected here too.
    if (nIndex < 0 || nIndex >= GetCommandCount())
        return;
    CUIXBaseRibbonElement* pCommand = buttons[nIndex];
    // The order matters: the command leaves the row, the ribbon bar and the hidden list drop their
    // pointers to it, and only then is it deleted. Deleting sooner would leave those pointers
    // dangling.
    buttons.RemoveAt(nIndex);
    // The mouse may be over it (the user took it off by its own context menu).
    if (ribbonBar != NULL)
        ribbonBar->ForgetElement(pCommand);
    if (CUIXRibbonQuickAccessCustomizeButton* pCustomize = GetCustomizeButton()) {
        // Running backwards keeps the remaining indexes valid when an entry is removed.
        for (int i = (int)pCustomize->hiddenElements.GetSize() - 1; i >= 0; i--) {
            if (pCustomize->hiddenElements[i] == pCommand)
                pCustomize->hiddenElements.RemoveAt(i);
        }
    }
    delete pCommand;
    RebuildKeys();
}

int CUIXRibbonQuickAccessToolbar::FindCommand(UINT nID) const
{
    for (int i = 0; i < GetCommandCount(); i++) {
        if (buttons[i]->GetQATID() == nID)
            return i;
    }
    return -1;
}

void CUIXRibbonQuickAccessToolbar::SetDefaultCommands()
{
    // Both arrays are emptied and refilled together because they are parallel: flags[i] belongs to
    // commands[i].
    defaultState.commands.RemoveAll();
    defaultState.flags.RemoveAll();
    for (int i = 0; i < GetCommandCount(); i++) {
        defaultState.commands.Add(buttons[i]->GetQATID());
        defaultState.flags.Add(1);
    }
}

// Index 8 gets "9", 9 gets "09", 17 gets "01", 18 gets "0a" and 43 gets "0z"; from 44 on the
// string stays empty. No command receives "00", which the customize button uses for its overflow
// popup.
void CUIXRibbonQuickAccessToolbar::RebuildKeys()
{
    for (int i = 0; i < GetCommandCount(); i++) {
        CString strKeys;
        if (i < 9)
            strKeys.Format(_T("%d"), i + 1);
        else if (i <= 17)
            strKeys.Format(_T("0%d"), 18 - i);
        else if (i < 44)
            strKeys.Format(_T("0%c"), (TCHAR)(_T('a') + (i - 18)));
        buttons[i]->SetKeys(strKeys);
    }
}

void CUIXRibbonQuickAccessToolbar::UpdateHiddenItems()
{
    CUIXRibbonQuickAccessCustomizeButton* pCustomize = GetCustomizeButton();
    if (pCustomize == NULL)
        return;
    pCustomize->hiddenElements.RemoveAll();
    for (int i = 0; i < GetCommandCount(); i++) {
        // An empty rectangle is the mark of a command the layout hid, so this must run after the
        // rectangles are set.
        if (buttons[i]->rect.IsRectEmpty())
            pCustomize->hiddenElements.Add(buttons[i]);
    }
    // The overflow popup ends with a copy of the customize button, for the customize menu.
    if (pCustomize->hiddenElements.GetSize() > 0 && parentMenuBar == NULL)
        pCustomize->hiddenElements.Add(pCustomize);
}

CSize CUIXRibbonQuickAccessToolbar::GetRegularSize(CDC* pDC)
{
    CSize size = CUIXRibbonButtonsGroup::GetRegularSize(pDC);
    if (IsOnTop()) {
        // This reserves the room into which OnAfterChangeRect may shift the customize button: an
        // extra offset of 4 still gives 6, one of 10 gives 10. Without commands the button is not
        // shifted, so nothing is added.
        if (GetCommandCount() > 0)
            size.cx += std::max(kCaptionButtonGap, CUIXVisualManager::GetInstance()->GetRibbonQATExtraOffset());
        size.cy += 1;
    } else {
        size.cy += 3;
    }
    return size;
}

void CUIXRibbonQuickAccessToolbar::OnAfterChangeRect(CDC* pDC)
{
    // The base class goes first because the hidden list and the adjustments below are read from
    // the rectangles it leaves.
    CUIXRibbonButtonsGroup::OnAfterChangeRect(pDC);
    UpdateHiddenItems();
    CUIXRibbonQuickAccessCustomizeButton* pCustomize = GetCustomizeButton();
    if (pCustomize == NULL)
        return;
    commandsRect = rect;
    // Taken before the button is shifted, so the gap in front of the button is not counted as part
    // of the commands' area.
    commandsRect.right = pCustomize->rect.left;
    if (GetCommandCount() == 0 || pCustomize->rect.IsRectEmpty())
        return;
    CUIXVisualManager* pLook = CUIXVisualManager::GetInstance();
    // A reference, so the adjustments below change the button itself.
    CRect& rectButton = pCustomize->rect;
    if (IsOnTop()) {
        if (!ribbonBar->Is2010Look())
            rectButton.OffsetRect(pLook->GetRibbonQATExtraOffset(), 0);
        if (pLook->GetRibbonQATCaptionOffset() > 0) {
            // The button moves up and grows by one pixel: 3 to 25 becomes 1 to 24.
            rectButton.top -= 2;
            rectButton.bottom -= 1;
        }
    } else {
        // The shift happens only if the button stays inside the toolbar: with a right edge of 200,
        // a button ending at 190 moves to 196, while one ending at 195 stays.
        if (rectButton.right < rect.right - kCaptionButtonGap)
            rectButton.OffsetRect(kCaptionButtonGap, 0);
        rectButton.bottom += 1;
    }
    // Its rectangle was altered directly, so the button has to be notified of the final one.
    pCustomize->OnAfterChangeRect(pDC);
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

namespace {

BOOL HasQATRibbonWindow(const CUIXRibbonBar* pBar)
{
    return pBar != NULL && pBar->GetSafeHwnd() != NULL;
}

} // namespace

void CUIXRibbonQuickAccessToolbar::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    CUIXRibbonButtonsGroup::FillAccData(pOwner, pData);
    if (pData == NULL)
        return;
    pData->name = GetText().IsEmpty() ? CString(_T("Quick Access Toolbar")) : GetText();
    pData->role = ROLE_SYSTEM_TOOLBAR;
    pData->state = 0;
}

void CUIXRibbonQuickAccessToolbar::FillChildAccData(int nChildId)
{
    // Clearing first means that an id out of range, 0 included, leaves empty data rather than that
    // of the previous child.
    accData.Clear();
    if (!HasQATRibbonWindow(ribbonBar))
        return;
    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    if (nChildId >= 1 && nChildId <= visible.GetSize())
        visible[nChildId - 1]->FillAccData(ribbonBar, &accData);
}

HRESULT CUIXRibbonQuickAccessToolbar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    if (!HasQATRibbonWindow(ribbonBar))
        return S_FALSE;
    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    pvarChild->vt = VT_I4;
    pvarChild->lVal = UIXHitTestRibbonChildren(visible, ribbonBar, ribbonBar, CPoint(xLeft, yTop), accData);
    return S_OK;
}

HRESULT CUIXRibbonQuickAccessToolbar::accDoDefaultAction(VARIANT varChild)
{
    if (varChild.vt != VT_I4)
        return E_INVALIDARG;
    // Id 0 is the toolbar itself, which has no default action.
    if (varChild.lVal == 0)
        return S_FALSE;
    CUIXRibbonElementArray visible;
    // The list is gathered anew on each call, so a child id is good only as long as the same
    // members stay visible.
    GetVisibleElements(visible);
    if (varChild.lVal < 1 || varChild.lVal > visible.GetSize())
        return E_INVALIDARG;
    visible[varChild.lVal - 1]->OnAccDefaultAction();
    return S_OK;
}

HRESULT CUIXRibbonQuickAccessToolbar::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    if (!HasQATRibbonWindow(ribbonBar))
        return S_FALSE;
    *ppdispParent = ribbonBar->GetStdAccObject();
    return S_OK;
}

HRESULT CUIXRibbonQuickAccessToolbar::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    CUIXRibbonElementArray visible;
    GetVisibleElements(visible);
    *pcountChildren = (long)visible.GetSize();
    return S_OK;
}

HRESULT CUIXRibbonQuickAccessToolbar::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                                  VARIANT varChild)
{
    return UIXLocateRibbonChild(*this, ribbonBar, rect, pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}

HRESULT CUIXRibbonQuickAccessToolbar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    if (pvarEndUpAt == NULL)
        return E_INVALIDARG;
    // Initialised before the remaining checks, so the early error return below leaves an empty
    // variant.
    VariantInit(pvarEndUpAt);
    if (varStart.vt != VT_I4)
        return E_INVALIDARG;
    long nCount = 0;
    get_accChildCount(&nCount);
    HRESULT hr = S_FALSE;
    // The helper returns true when it has settled the move, with its result in hr. Otherwise the
    // code below looks for a neighbour outside the toolbar.
    if (UIXNavigateRibbonChildren(navDir, varStart.lVal, nCount, pvarEndUpAt, hr))
        return hr;
    const BOOL bBack = navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS;
    const BOOL bForward = navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT;
    if (bBack && ribbonBar != NULL && ribbonBar->applicationButton != NULL) {
        pvarEndUpAt->vt = VT_DISPATCH;
        // TRUE adds a reference, which the caller releases with the variant.
        pvarEndUpAt->pdispVal = ribbonBar->applicationButton->GetIDispatch(TRUE);
        return S_OK;
    }
    if (bForward && ribbonBar != NULL) {
        // Right of the toolbar: the first context caption shown, else the row of tabs.
        CArray<CUIXRibbonContextCaption*, CUIXRibbonContextCaption*> captions;
        ribbonBar->GetVisibleContextCaptions(captions);
        CUIXBaseRibbonElement* pNext = captions.GetSize() > 0 ? (CUIXBaseRibbonElement*)captions[0]
                                                              : &ribbonBar->tabsGroup;
        pvarEndUpAt->vt = VT_DISPATCH;
        pvarEndUpAt->pdispVal = pNext->GetIDispatch(TRUE);
        return S_OK;
    }
    return S_FALSE;
}
