/*
 * Carries the behaviour of a gallery cell: measuring, painting, highlighting, clicking, check
 * state and accessibility data. The sign of itemIndex picks the path: items run selection and
 * command, while negative indexes scroll the strip or open the popup. Much of the work goes
 * through the owning gallery, which supplies sizes, texts and the image painting, and decides
 * whether a click counts. A new rectangle leads to RepositionCheckBox, and the checkRect it sets
 * then steers drawing, mouse clicks and the space key. Popup copies report clicks and check
 * changes back to the icon they were copied from.
 */
#include "UIXRibbonPaletteIcon.h"

#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <oleacc.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXRibbonPaletteIcon, CUIXRibbonButton)

namespace {

// Glyphs of the special icons: an up arrow, a down arrow and a bar over a down arrow.
const int kScrollUpGlyph = 7;
const int kScrollDownGlyph = 0;
const int kMenuGlyph = 29;
// The check box keeps this far inside the icon and moves this far outward.
const int kCheckBoxInset = 5;
const int kCheckBoxShift = 2;

} // namespace

// The run-time class factory needs a constructor without arguments; CopyFrom then fills in the
// owner and the indexes.
CUIXRibbonPaletteIcon::CUIXRibbonPaletteIcon() : CUIXRibbonPaletteIcon(NULL, 0)
{
}

CUIXRibbonPaletteIcon::CUIXRibbonPaletteIcon(CUIXRibbonPaletteButton* pOwner, int nIndex)
    : itemIndex(nIndex), imageIndex(nIndex), owner(pOwner), firstColumn(FALSE), lastColumn(FALSE),
      firstRow(FALSE), lastRow(FALSE), checkState(FALSE), checkRect(0, 0, 0, 0)
{
    if (owner != NULL) {
        parentCategory = owner->parentCategory;
        ribbonBar = owner->ribbonBar;
    }
}

CUIXRibbonPaletteIcon::~CUIXRibbonPaletteIcon() = default;

CUIXRibbonPaletteIcon* CUIXRibbonPaletteIcon::GetSourceIcon()
{
    // DYNAMIC_DOWNCAST gives NULL for a null original as well as for one of another class, so the
    // test below covers both.
    CUIXRibbonPaletteIcon* pSource = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, original);
    return pSource != NULL ? pSource : this;
}

CWnd* CUIXRibbonPaletteIcon::GetOwnerWnd()
{
    if (owner != NULL)
        if (CWnd* pWnd = owner->GetOwnerWnd())
            return pWnd;
    return CUIXRibbonButton::GetOwnerWnd();
}

void CUIXRibbonPaletteIcon::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The base fills the record first. The menu icon adds its flags to that state, while an item
    // replaces the state outright.
    CUIXRibbonButton::FillAccData(pOwner, pData);
    if (owner == NULL)
        return;
    const CString strToolTip = GetToolTipText();
    if (IsMenuIcon()) {
        pData->role = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
        pData->state |= STATE_SYSTEM_HASPOPUP;
        pData->defaultAction = _T("Open");
        if (IsDroppedDown()) {
            pData->state |= STATE_SYSTEM_PRESSED;
            pData->defaultAction = _T("Close");
        }
        pData->name = owner->GetText();
        pData->value = strToolTip;
        return;
    }
    if (!IsItem()) {
        CString strName;
        {
            CUIXLocalResource resourceScope;
            strName.LoadString(IsScrollUpIcon() ? IDS_UIX_GALLERY_SCROLL_UP : IDS_UIX_GALLERY_SCROLL_DOWN);
        }
        // If the string did not load, the name set by the base class stays.
        if (!strName.IsEmpty())
            pData->name = strName;
        pData->value = strToolTip;
        return;
    }
    // Assigned, not or-ed: no state flag from the base class survives for an item.
    pData->state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (IsHighlighted())
        pData->state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    if (IsChecked() || checkState)
        pData->state |= STATE_SYSTEM_CHECKED;
    pData->name = strToolTip;
    pData->role = ROLE_SYSTEM_LISTITEM;
    pData->defaultAction = _T("DoubleClick");
}

CString CUIXRibbonPaletteIcon::GetToolTipText() const
{
    return owner != NULL ? owner->GetIconToolTip(this) : CUIXRibbonButton::GetToolTipText();
}

CString CUIXRibbonPaletteIcon::GetDescription() const
{
    return owner != NULL ? owner->GetIconDescription(this) : CUIXRibbonButton::GetDescription();
}

CSize CUIXRibbonPaletteIcon::GetRegularSize(CDC* pDC)
{
    if (owner == NULL)
        return CUIXRibbonButton::GetRegularSize(pDC);
    CSize size = owner->GetItemSize();
    if (!owner->smallIcons)
        size += CSize(2 * CUIXRibbonPaletteButton::kIconMargin, 2 * CUIXRibbonPaletteButton::kIconMargin);
    // Without a device context no text can be measured, so even a list-look item then gets the
    // image size alone.
    if (!owner->listLook || pDC == NULL)
        return size;
    // A list-look item shows its label, and its description below it, right of the image.
    CSize sizeText = pDC->GetTextExtent(text);
    const CString strDescription = CUIXRibbonButton::GetDescription();
    // With a description the label is measured in bold. For a 32x32 image, a 60x15 label, a 90x13
    // description and a margin of (4, 3), the text is 90 wide and 15 + 13 + 3 = 31 high, and the
    // icon becomes 130x37.
    if (!strDescription.IsEmpty()) {
        CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
        sizeText = pDC->GetTextExtent(text);
        // The old font must be back before the description is measured, because the description is
        // not bold.
        pDC->SelectObject(pOldFont);
        const CSize sizeDescription = pDC->GetTextExtent(strDescription);
        sizeText.cx = std::max<LONG>(sizeText.cx, sizeDescription.cx);
        sizeText.cy += sizeDescription.cy + margin.cy;
    } else {
        sizeText.cy += 2 * margin.cy;
    }
    size.cx += sizeText.cx + 2 * margin.cx;
    size.cy = std::max<LONG>(size.cy, sizeText.cy + 2 * margin.cy);
    return size;
}

void CUIXRibbonPaletteIcon::OnAfterChangeRect(CDC* pDC)
{
    CUIXRibbonButton::OnAfterChangeRect(pDC);
    RepositionCheckBox();
}

BOOL CUIXRibbonPaletteIcon::IsAutoRepeatMode(int& /*nDelay*/) const
{
    // The delay argument is left untouched, so the caller's value stands.
    return itemIndex == scrollUpIcon || itemIndex == scrollDownIcon;
}

BOOL CUIXRibbonPaletteIcon::OnAutoRepeat()
{
    if (IsDisabled() || owner == NULL)
        return FALSE;
    // A repeat goes straight to the gallery and skips the selection step and the command that
    // OnClick may run.
    owner->OnClickPaletteIcon(this);
    return TRUE;
}

void CUIXRibbonPaletteIcon::CopyFrom(const CUIXBaseRibbonElement& s)
{
    CUIXRibbonButton::CopyFrom(s);
    const CUIXRibbonPaletteIcon* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, (CObject*)&s);
    if (pSrc == NULL)
        return;
    // The owner pointer is shared, so a copy reports to the same gallery. checkRect is not taken
    // over; it follows from the copy's own rectangle in RepositionCheckBox.
    itemIndex = pSrc->itemIndex;
    imageIndex = pSrc->imageIndex;
    owner = pSrc->owner;
    checked = pSrc->checked;
    checkState = pSrc->checkState;
}

void CUIXRibbonPaletteIcon::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty() || owner == NULL)
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (!IsItem()) {
        pManager->OnDrawRibbonPaletteIcon(pDC, this);
        CRect rectGlyph = rect;
        // A tall menu icon keeps its glyph at the top: one 15 wide and 40 high draws it in the
        // upper 17 pixels, although the background covers the whole icon.
        if (IsMenuIcon() && rectGlyph.Height() > rectGlyph.Width() + 2)
            rectGlyph.bottom = rectGlyph.top + rectGlyph.Width() + 2;
        const int nGlyph = IsScrollUpIcon() ? kScrollUpGlyph : IsMenuIcon() ? kMenuGlyph : kScrollDownGlyph;
        pManager->OnDrawRibbonGalleryNavigationGlyph(pDC, this, nGlyph, rectGlyph);
        return;
    }
    if (owner->IsDisabled() && !owner->drawDisabledItems)
        return;
    // An owner-drawn gallery without the default look gets neither background nor border here, and
    // its text colour stays at -1.
    const BOOL bFace = !owner->ownerDrawn || owner->defaultIconLook;
    COLORREF clrText = (COLORREF)-1;
    if (bFace) {
        // A disabled item shows no selection.
        const BOOL bCheckedSaved = checked;
        if (disabled)
            checked = FALSE;
        clrText = OnFillBackground(pDC);
        // Put back at once: checked is the real selection, and just this one fill should miss it.
        checked = bCheckedSaved;
    }
    CRect rectImage = rect;
    // A check box outside the image takes a strip from its side. With a 13-pixel box at a left
    // corner, an icon from 0 to 60 leaves the image 13 to 60.
    if (owner->itemCheckBoxes && !owner->checkBoxInside) {
        const int cxCheck = pManager->GetCheckRadioDefaultSize().cx;
        if (owner->checkBoxCorner == CUIXRibbonPaletteButton::cornerTopLeft ||
            owner->checkBoxCorner == CUIXRibbonPaletteButton::cornerBottomLeft)
            rectImage.left += cxCheck;
        else
            rectImage.right -= cxCheck;
    }
    owner->OnDrawPaletteIcon(pDC, rectImage, imageIndex, this, clrText);
    // Drawn after the image so that the box lies on top where the two overlap.
    if (!checkRect.IsRectEmpty())
        pManager->OnDrawCheckBoxEx(pDC, checkRect, checkState ? 1 : 0, FALSE, FALSE, !owner->IsDisabled());
    if (bFace)
        OnDrawBorder(pDC);
}

BOOL CUIXRibbonPaletteIcon::OnAddToQAToolbar(CUIXRibbonQuickAccessToolbar& qat)
{
    if (owner == NULL)
        return CUIXRibbonButton::OnAddToQAToolbar(qat);
    CUIXBaseRibbonElement* pGallery = owner;
    if (owner->IsQATCopy()) {
        CUIXRibbonBar* pRibbonBar = owner->GetRibbonBar();
        pGallery = pRibbonBar != NULL ? pRibbonBar->FindByID(owner->GetID(), FALSE, FALSE) : NULL;
    }
    // The lookup for a toolbar copy can come back empty, and then nothing is added.
    if (pGallery != NULL)
        qat.Add(pGallery);
    return FALSE;
}

UINT CUIXRibbonPaletteIcon::GetQATID() const
{
    return owner != NULL ? owner->GetID() : id;
}

BOOL CUIXRibbonPaletteIcon::IsButtonLookInMenu() const
{
    return owner == NULL || !owner->IsMenuLookIcons();
}

void CUIXRibbonPaletteIcon::OnLButtonDown(CPoint point)
{
    if (!IsMenuIcon() || owner == NULL) {
        CUIXRibbonButton::OnLButtonDown(point);
        return;
    }
    // Cleared and repainted before the popup opens, so the icon does not stay drawn as pressed
    // beneath it.
    pressed = highlighted = FALSE;
    Redraw();
    owner->OnShowPopupMenu();
}

void CUIXRibbonPaletteIcon::OnHighlight(BOOL bHighlight)
{
    if (owner == NULL)
        return;
    if (!bHighlight) {
        // Moving on to another item reports that item instead of an empty highlight.
        CWnd* pWnd = parentMenuBar != NULL ? (CWnd*)parentMenuBar : owner->GetOwnerWnd();
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
            CPoint point;
            ::GetCursorPos(&point);
            pWnd->ScreenToClient(&point);
            CUIXBaseRibbonElement* pHit = NULL;
            // In a popup the items are elements of the panel, so the panel's elements are
            // searched; in the strip the gallery does the hit test.
            if (parentMenuBar != NULL && parentMenuBar->panel != NULL) {
                for (int i = 0; i < parentMenuBar->panel->GetCount() && pHit == NULL; i++)
                    pHit = parentMenuBar->panel->GetElement(i)->HitTest(point);
            } else {
                pHit = owner->HitTest(point);
            }
            CUIXRibbonPaletteIcon* pHitIcon = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, pHit);
            // Just an item under the cursor holds back the -1 below; over a special icon or a gap
            // the gallery is told that nothing is highlighted.
            if (pHitIcon != NULL && pHitIcon->IsItem() && pHit->GetRect().PtInRect(point))
                return;
        }
    }
    if (IsItem())
        owner->NotifyHighlightListItem(bHighlight ? itemIndex : -1);
}

BOOL CUIXRibbonPaletteIcon::OnProcessKey(UINT nChar)
{
    // An empty checkRect means no box is shown, so the space key is then left unhandled.
    if (nChar != _T(' ') || checkRect.IsRectEmpty())
        return FALSE;
    SetCheck(!checkState, TRUE);
    return TRUE;
}

void CUIXRibbonPaletteIcon::OnClick(CPoint point)
{
    if (owner == NULL) {
        CUIXRibbonButton::OnClick(point);
        return;
    }
    // The gallery can refuse the click here, before a check is toggled or a command is run.
    if (!owner->OnSelectIcon(this, point))
        return;
    CUIXRibbonPaletteIcon* pSource = GetSourceIcon();
    // A click on the box changes the check alone, with no selection and no command. An empty
    // checkRect contains no point, so icons without a box fall through.
    if (checkRect.PtInRect(point)) {
        SetCheck(!checkState, TRUE);
        owner->OnPaletteHook(pSource);
        return;
    }
    CUIXRibbonPaletteButton* pOwner = owner;
    pOwner->OnClickPaletteIcon(pSource);
    // The special icons are finished once the gallery has handled them; what follows is for items.
    if (!IsItem())
        return;
    CUIXRibbonPanelMenuBar* pMenuBar = parentMenuBar != NULL ? parentMenuBar : pOwner->parentMenuBar;
    if (pMenuBar == NULL) {
        pOwner->NotifyCommand(FALSE);
        return;
    }
    // A pick in the drop-down is the bar's click on the gallery: the gallery's command runs once the popup has
    // closed, and the ribbon popups the gallery was dropped from close with it. The popup (and this copy) may be
    // gone when it returns.
    if (pOwner->selectionId != 0)
        pOwner->SetNotifySelectionID(TRUE);
    // Has to come before OnClickButton, since the gallery's popup may not outlive that call.
    pOwner->OnSetFocus(FALSE);
    pMenuBar->OnClickButton(pOwner);
}

void CUIXRibbonPaletteIcon::SetCheck(BOOL bCheck, BOOL bRedraw)
{
    // Copies and galleries of one command pass the state round; it stops where it has already arrived.
    if (checkState == bCheck)
        return;
    // Stored before it is passed on: when the change comes back round to this icon, the states
    // match and the recursion ends.
    checkState = bCheck;
    if (CUIXRibbonPaletteIcon* pSource = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, original))
        pSource->SetCheck(bCheck, bRedraw);
    if (bRedraw)
        Redraw();
    // The notifying flag is raised below on each gallery being updated, so its icons take the
    // state without searching the ribbon again.
    if (owner == NULL || owner->notifying)
        return;
    CUIXRibbonBar* pRibbonBar = owner->GetRibbonBar();
    if (pRibbonBar == NULL)
        return;
    CUIXRibbonElementArray galleries;
    pRibbonBar->GetElementsByID(owner->GetID(), galleries);
    for (int i = 0; i < galleries.GetSize(); i++) {
        CUIXRibbonPaletteButton* pGallery = DYNAMIC_DOWNCAST(CUIXRibbonPaletteButton, galleries[i]);
        if (pGallery == NULL || pGallery == owner)
            continue;
        // Saved and restored rather than cleared, so a gallery that was already notifying stays so
        // after a nested call.
        const BOOL bNotifyingSaved = pGallery->notifying;
        pGallery->notifying = TRUE;
        pGallery->SetItemCheck(itemIndex, bCheck);
        pGallery->notifying = bNotifyingSaved;
    }
}

void CUIXRibbonPaletteIcon::RepositionCheckBox()
{
    // Emptied first, so each early return leaves an icon without a box, and drawing, clicks and
    // keys then ignore it.
    checkRect.SetRectEmpty();
    if (owner == NULL || !owner->itemCheckBoxes)
        return;
    const CSize sizeBox = CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize();
    // There must be room for two boxes and 4 pixels in both directions: a 13x13 box needs an icon
    // of at least 30x30.
    if (rect.Width() < 2 * sizeBox.cx + 4 || rect.Height() < 2 * sizeBox.cy + 4)
        return;
    CRect rectInner = rect;
    rectInner.DeflateRect(kCheckBoxInset, kCheckBoxInset);
    const int nCorner = owner->checkBoxCorner;
    const BOOL bLeft = nCorner == CUIXRibbonPaletteButton::cornerTopLeft ||
                       nCorner == CUIXRibbonPaletteButton::cornerBottomLeft;
    const BOOL bTop = nCorner == CUIXRibbonPaletteButton::cornerTopLeft ||
                      nCorner == CUIXRibbonPaletteButton::cornerTopRight;
    const int x = bLeft ? rectInner.left : rectInner.right - sizeBox.cx;
    const int y = bTop ? rectInner.top : rectInner.bottom - sizeBox.cy;
    checkRect.SetRect(x, y, x + sizeBox.cx, y + sizeBox.cy);
    // For a 13-pixel box at the top right of a 60x60 icon at the origin, x is 55 - 13 = 42, and
    // the shift puts the box at 44 to 57, 5 pixels from the top.
    checkRect.OffsetRect(bLeft ? -kCheckBoxShift : kCheckBoxShift, 0);
}
