// The buttons group: measuring and placing its row, drawing it through the look, and passing the element
// interface on to its members.
#include "UIXRibbonButtonsGroup.h"

#include "UIXRibbonBar.h"
#include "UIXVisualManager.h"

#include <algorithm>

// Keeps a row of owned elements and answers the ribbon on their behalf. GetRegularSize adds up the
// members' sizes, and OnAfterChangeRect splits the group's rectangle into one rectangle per
// member. An empty member rectangle marks a hidden member: OnDraw skips it and HitTest cannot hit
// it, so layout has to run before either gives a useful result. Setters and collecting calls walk
// the array in row order, while the searches stop at the first member with an answer. Members are
// heap objects that the group deletes when they are replaced, cleared or outlived by it.
IMPLEMENT_DYNCREATE(CUIXRibbonButtonsGroup, CUIXBaseRibbonElement)

namespace {

// The first answer of the members, asked in row order, that is not NULL.
template <class Ask>
CUIXBaseRibbonElement* FirstAnswer(const CUIXRibbonElementArray& members, Ask ask)
{
    for (int i = 0; i < members.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pFound = ask(members[i]))
            return pFound;
    }
    return NULL;
}

} // namespace

CUIXRibbonButtonsGroup::CUIXRibbonButtonsGroup() = default;

CUIXRibbonButtonsGroup::~CUIXRibbonButtonsGroup()
{
    RemoveAll();
}

void CUIXRibbonButtonsGroup::AddButton(CUIXBaseRibbonElement* pButton)
{
    // The newcomer takes on the group's present category and backstage mode, so a member added
    // late matches those that were there when the setters ran. The ribbon bar, parent menu and
    // quick access mode are not handed over here; they reach members through SetParentRibbonBar,
    // SetParentMenu and SetQuickAccessMode.
    pButton->SetParentCategory(parentCategory);
    pButton->parentGroup = this;
    if (backstageMode)
        pButton->SetBackstageViewMode();
    buttons.Add(pButton);
}

void CUIXRibbonButtonsGroup::RemoveAll()
{
    // The elements are deleted first because the array holds plain pointers; emptying it
    // afterwards drops the pointers that have just become invalid. Pointers to members kept
    // elsewhere are invalid from here on too.
    for (int i = 0; i < buttons.GetSize(); i++)
        delete buttons[i];
    buttons.RemoveAll();
}

int CUIXRibbonButtonsGroup::GetButtonIndex(const CUIXBaseRibbonElement* pButton) const
{
    for (int i = 0; pButton != NULL && i < buttons.GetSize(); i++) {
        if (buttons[i] == pButton)
            return i;
    }
    return -1;
}

// GetRegularSize and OnAfterChangeRect both ask this, so the margin added to the measured width is
// the same one taken off again when placing. Changing the condition for one of them alone would
// leave the row too wide or cut off its end.
BOOL CUIXRibbonButtonsGroup::HasPanelMargins() const
{
    return !IsQAToolbar() && !onStatusBar && parentMenuBar == NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Measuring and layout

CSize CUIXRibbonButtonsGroup::GetRegularSize(CDC* pDC)
{
    CSize size(0, 0);
    for (int i = 0; i < buttons.GetSize(); i++) {
        CUIXBaseRibbonElement* pButton = buttons[i];
        pButton->SetInitialMode(TRUE);
        // The text is measured before GetSize because an element's size may be built from the
        // stored text size, as the check box does in GetCompactSize.
        pButton->OnCalcTextSize(pDC);
        const CSize sizeButton = pButton->GetSize(pDC);
        size.cx += sizeButton.cx;
        size.cy = std::max(size.cy, sizeButton.cy);
    }
    if (onStatusBar)
        size.cx += 2;
    // With members 22, 22 and 30 wide and an extra margin of 3, the width is 74 + 2 * 3 = 80. The
    // status bar addition above never combines with this one, since HasPanelMargins is FALSE on a
    // status bar.
    if (HasPanelMargins())
        size.cx += 2 * CUIXVisualManager::GetInstance()->GetRibbonPanelExtraMargin();
    return size;
}

void CUIXRibbonButtonsGroup::OnAfterChangeRect(CDC* pDC)
{
    const BOOL bQAT = IsQAToolbar();
    // A quick access toolbar counts as below when the ribbon does not replace the frame caption,
    // and also when it has no ribbon bar at all. It then gets 2 pixels above its commands instead
    // of none.
    const BOOL bQATBelow = bQAT && (ribbonBar == NULL || !ribbonBar->IsReplaceFrameCaption());
    const int nMarginX = bQAT ? kQuickAccessMarginX : 0;
    const int nMarginTop = bQATBelow ? 2 : onStatusBar ? 1 : 0;
    const int nMarginBottom = bQAT || onStatusBar ? 1 : 0;
    // For a quick access toolbar below the ribbon with a rectangle 24 high, this gives 24 - 2 - 1
    // = 21.
    const int nHeight = rect.Height() - nMarginTop - nMarginBottom;

    CRect rectUsable = rect;
    if (HasPanelMargins()) {
        const int nExtra = CUIXVisualManager::GetInstance()->GetRibbonPanelExtraMargin();
        rectUsable.DeflateRect(nExtra, 0);
    }
    int x = rectUsable.left + nMarginX;
    const int nCount = (int)buttons.GetSize();
    // The quick access toolbar's last member, its customize button, is always placed at the right.
    CUIXBaseRibbonElement* pCustomize = bQAT && nCount > 0 ? buttons[nCount - 1] : NULL;
    // Reserving the customize button's width up front keeps room for it however many commands are
    // hidden. In a toolbar from 0 to 100 with a button 12 wide, commands start at 2 and may reach
    // 88 at most, so the button still ends within 100.
    if (pCustomize != NULL)
        rectUsable.right -= pCustomize->GetSize(pDC).cx;

    BOOL bHidden = FALSE;
    BOOL bFirst = TRUE;
    for (int i = 0; i < nCount; i++) {
        CUIXBaseRibbonElement* pButton = buttons[i];
        // The frame flag is worked out anew on each layout: it is on unless the member's ribbon
        // bar says that this group has no frame.
        pButton->groupFrame = TRUE;
        if (pButton->GetRibbonBar() != NULL && !pButton->GetRibbonBar()->HasGroupFrame(this))
            pButton->groupFrame = FALSE;
        // A group without a rectangle passes that state down, so no member keeps a stale rectangle
        // that could still be drawn or hit. Members are notified as well, which lets nested
        // elements clear their own layout.
        if (rect.IsRectEmpty()) {
            pButton->rect.SetRectEmpty();
            pButton->OnAfterChangeRect(pDC);
            continue;
        }
        // Repeated here because members stored by CopyFrom or ReplaceByID do not pass through
        // AddButton, which is where the category is otherwise set.
        pButton->SetParentCategory(parentCategory);
        const BOOL bIsCustomize = pButton == pCustomize;
        const CSize size = pButton->GetSize(pDC);
        const int nTop = bIsCustomize ? rect.top : rect.top + nMarginTop;
        const int nButtonHeight = bIsCustomize ? nHeight - 1 : nHeight;
        pButton->rect.SetRect(x, nTop, x + size.cx, nTop + nButtonHeight);
        // A member that does not fit leaves x alone, so a narrower one after it can still take the
        // space. With a usable range of 13 to 97 and widths 40, 50 and 20, the first gets 13 to
        // 53, the second would end at 103 and is hidden, and the third gets 53 to 73. Separators
        // are dropped once something has been hidden, even if they would fit. The customize button
        // is exempt from both tests.
        if (!bIsCustomize && (pButton->rect.right > rectUsable.right || (pButton->IsSeparator() && bHidden))) {
            pButton->rect.SetRectEmpty();
            bHidden = TRUE;
        } else {
            x += size.cx;
        }
        // Called after the rectangle is final, for hidden members too, since an element lays out
        // its inner parts from it.
        pButton->OnAfterChangeRect(pDC);
        const BOOL bLast = i == nCount - 1;
        // The position follows the index in the array: a single member is groupOnly, and three
        // members get groupFirst, groupMiddle and groupLast.
        pButton->groupPosition = bFirst && bLast ? groupOnly : bFirst ? groupFirst : bLast ? groupLast : groupMiddle;
        bFirst = FALSE;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

void CUIXRibbonButtonsGroup::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    // The look paints the background first, so the members are drawn over it. It returns the text
    // colour for the row, or -1 to keep the one already set in the device context.
    const COLORREF clrText = CUIXVisualManager::GetInstance()->OnDrawRibbonButtonsGroup(
        pDC, this, rect, IsHighlighted(), IsPressed(), IsDisabled());
    const COLORREF clrSaved = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    // While the backstage view is open, the quick access commands are drawn as disabled. Only the
    // drawing is affected, because each member's flag is put back straight after its OnDraw.
    const BOOL bBackstageOpen = IsQAToolbar() && ribbonBar != NULL && ribbonBar->IsBackstageViewActive();
    for (int i = 0; i < buttons.GetSize(); i++) {
        CUIXBaseRibbonElement* pButton = buttons[i];
        if (pButton->rect.IsRectEmpty())
            continue;
        // The text and the disabled flag are changed just for the OnDraw call below. Both must be
        // restored before the loop goes on, or the member would lose its label and state for good.
        const CString strText = pButton->text;
        const BOOL bDisabled = pButton->disabled;
        if (bBackstageOpen)
            pButton->disabled = TRUE;
        // Members with a small image show the image only.
        if (pButton->GetImageSize(imageSmall) != CSize(0, 0))
            pButton->text.Empty();
        pButton->OnDraw(pDC);
        pButton->text = strText;
        pButton->disabled = bDisabled;
    }
    if (clrSaved != (COLORREF)-1)
        pDC->SetTextColor(clrSaved);
}

void CUIXRibbonButtonsGroup::DrawButtonImage(CDC* pDC, const CRect& rectImage, CUIXBaseRibbonElement* pMember,
                                             int nImageIndex)
{
    CUIXToolBarImages* pImages = &images;
    // The disabled list comes before the hot one, and a list that is empty is passed over, so the
    // normal images are the last resort.
    if (pMember->IsDisabled() && disabledImages.GetCount() > 0)
        pImages = &disabledImages;
    else if (pMember->IsHighlighted() && hotImages.GetCount() > 0)
        pImages = &hotImages;
    if (pImages->GetCount() == 0)
        return;
    // The faded and disabled copies follow the button face.
    CUIXBaseRibbonElement::RefreshDerivedImages(*pImages);
    UIX_IMAGE_DRAW_STATE state;
    // EndDraw must follow each BeginDraw that succeeded; after a failed one there is nothing to
    // end.
    if (!pImages->BeginDraw(state))
        return;
    // The last argument asks for a disabled rendering only if the group has no disabled list.
    // Images from that list already look disabled and would otherwise be treated twice.
    pImages->DrawImage(pDC, rectImage.left + 1, rectImage.top, nImageIndex, FALSE,
                       pMember->IsDisabled() && disabledImages.GetCount() == 0);
    pImages->EndDraw(state);
}

//////////////////////////////////////////////////////////////////////////////
// Passed on to every member

void CUIXRibbonButtonsGroup::SetPadding(const CSize& size)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->SetPadding(size);
}

void CUIXRibbonButtonsGroup::OnShow(BOOL bShow)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->OnShow(bShow);
}

void CUIXRibbonButtonsGroup::SetParentRibbonBar(CUIXRibbonBar* pRibbonBar)
{
    // The base call records the bar for the group itself, and the loop then hands it to the
    // members. The setters below that call the base work in the same way.
    CUIXBaseRibbonElement::SetParentRibbonBar(pRibbonBar);
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->SetParentRibbonBar(pRibbonBar);
}

void CUIXRibbonButtonsGroup::SetParentCategory(CUIXRibbonCategory* pCategory)
{
    CUIXBaseRibbonElement::SetParentCategory(pCategory);
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->SetParentCategory(pCategory);
}

void CUIXRibbonButtonsGroup::SetParentMenu(CUIXRibbonPanelMenuBar* pMenuBar)
{
    CUIXBaseRibbonElement::SetParentMenu(pMenuBar);
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->SetParentMenu(pMenuBar);
}

void CUIXRibbonButtonsGroup::SetBackstageViewMode()
{
    CUIXBaseRibbonElement::SetBackstageViewMode();
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->SetBackstageViewMode();
}

void CUIXRibbonButtonsGroup::SetQuickAccessMode()
{
    CUIXBaseRibbonElement::SetQuickAccessMode();
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->SetQuickAccessMode();
}

void CUIXRibbonButtonsGroup::OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

void CUIXRibbonButtonsGroup::CleanUpSizes()
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->CleanUpSizes();
}

void CUIXRibbonButtonsGroup::AddToKeyTips(CArray<CUIXRibbonKeyTip*, CUIXRibbonKeyTip*>& arKeyTips)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->AddToKeyTips(arKeyTips);
}

void CUIXRibbonButtonsGroup::GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->GetElementsByID(uiCmdID, arElements);
}

void CUIXRibbonButtonsGroup::GetVisibleElements(CUIXRibbonElementArray& arElements)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->GetVisibleElements(arElements);
}

void CUIXRibbonButtonsGroup::GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements,
                                               DWORD dwFlags)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->GetElementsByName(lpszName, arElements, dwFlags);
}

void CUIXRibbonButtonsGroup::OnRTLChanged(BOOL bIsRTL)
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->OnRTLChanged(bIsRTL);
}

void CUIXRibbonButtonsGroup::GetItemIDsList(CList<UINT, UINT>& lstItems) const
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->GetItemIDsList(lstItems);
}

void CUIXRibbonButtonsGroup::OnChangeVisualManager()
{
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->OnChangeVisualManager();
}

int CUIXRibbonButtonsGroup::AddToListBox(CListBox* pListBox, BOOL bDeep)
{
    int nIndex = -1;
    // The result is the last member's index, not the first or the highest, and -1 for an empty
    // row. AddToGrid returns the last member's row in the same manner, or NULL.
    for (int i = 0; i < buttons.GetSize(); i++)
        nIndex = buttons[i]->AddToListBox(pListBox, bDeep);
    return nIndex;
}

CUIXGridRow* CUIXRibbonButtonsGroup::AddToGrid(CUIXGridCtrl* pGrid, CUIXGridRow* pParentRow)
{
    CUIXGridRow* pRow = NULL;
    for (int i = 0; i < buttons.GetSize(); i++)
        pRow = buttons[i]->AddToGrid(pGrid, pParentRow);
    return pRow;
}

//////////////////////////////////////////////////////////////////////////////
// Searches: the first member that answers

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::HitTest(CPoint point)
{
    for (int i = 0; i < buttons.GetSize(); i++) {
        // PtInRect leaves out the right and bottom edges, so members that touch never both claim a
        // point: with 13 to 53 and 53 to 73, x = 53 belongs to the second. It is also FALSE for
        // the empty rectangle of a hidden member.
        if (buttons[i]->rect.PtInRect(point))
            return buttons[i];
    }
    return NULL;
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::Find(const CUIXBaseRibbonElement* pElement)
{
    for (int i = 0; i < buttons.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pFound = buttons[i]->Find(pElement))
            return pFound;
    }
    // Unlike the searches through FirstAnswer, this one falls back to the base class when no
    // member has the element.
    return CUIXBaseRibbonElement::Find(pElement);
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::FindByID(UINT uiCmdID)
{
    return FirstAnswer(buttons, [&](CUIXBaseRibbonElement* pMember) { return pMember->FindByID(uiCmdID); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::FindByIDNonCustom(UINT uiCmdID)
{
    return FirstAnswer(buttons,
                       [&](CUIXBaseRibbonElement* pMember) { return pMember->FindByIDNonCustom(uiCmdID); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::FindByData(DWORD_PTR dwData)
{
    return FirstAnswer(buttons, [&](CUIXBaseRibbonElement* pMember) { return pMember->FindByData(dwData); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::FindByOriginal(CUIXBaseRibbonElement* pOriginal)
{
    return FirstAnswer(buttons,
                       [&](CUIXBaseRibbonElement* pMember) { return pMember->FindByOriginal(pOriginal); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::GetPressed()
{
    return FirstAnswer(buttons, [&](CUIXBaseRibbonElement* pMember) { return pMember->GetPressed(); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::GetDroppedDown()
{
    return FirstAnswer(buttons, [&](CUIXBaseRibbonElement* pMember) { return pMember->GetDroppedDown(); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::GetHighlighted()
{
    return FirstAnswer(buttons, [&](CUIXBaseRibbonElement* pMember) { return pMember->GetHighlighted(); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::GetFocused()
{
    return FirstAnswer(buttons, [&](CUIXBaseRibbonElement* pMember) { return pMember->GetFocused(); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::GetFirstTabStop()
{
    return FirstAnswer(buttons, [&](CUIXBaseRibbonElement* pMember) { return pMember->GetFirstTabStop(); });
}

CUIXBaseRibbonElement* CUIXRibbonButtonsGroup::GetLastTabStop()
{
    // Walks from the right end, mirroring GetFirstTabStop, so moving backwards enters the row at
    // its last stop.
    for (int i = (int)buttons.GetSize() - 1; i >= 0; i--) {
        if (CUIXBaseRibbonElement* pFound = buttons[i]->GetLastTabStop())
            return pFound;
    }
    return NULL;
}

BOOL CUIXRibbonButtonsGroup::IsPanelLayoutFlexible() const
{
    for (int i = 0; i < buttons.GetSize(); i++) {
        if (!buttons[i]->IsPanelLayoutFlexible())
            return FALSE;
    }
    // An empty row counts as flexible, since no member objects.
    return TRUE;
}

BOOL CUIXRibbonButtonsGroup::HasRightBorder() const
{
    return buttons.GetSize() > 0 && buttons[buttons.GetSize() - 1]->HasRightBorder();
}

//////////////////////////////////////////////////////////////////////////////
// Replacing and copying

BOOL CUIXRibbonButtonsGroup::ReplaceByID(UINT uiCmdID, CUIXBaseRibbonElement* pElem)
{
    for (int i = 0; i < buttons.GetSize(); i++) {
        CUIXBaseRibbonElement* pButton = buttons[i];
        if (pButton->id == uiCmdID) {
            // The order matters: the new element copies from the old one while that still exists,
            // takes its slot, and only then is the old one deleted. Afterwards the group owns
            // pElem.
            pElem->CopyFrom(*pButton);
            buttons[i] = pElem;
            delete pButton;
            return TRUE;
        }
        // Members may hold elements of their own, so each is searched in depth before the next is
        // looked at. Only the first match is replaced; on FALSE the group has not stored pElem.
        if (pButton->ReplaceByID(uiCmdID, pElem))
            return TRUE;
    }
    return FALSE;
}

void CUIXRibbonButtonsGroup::CopyFrom(const CUIXBaseRibbonElement& src)
{
    CUIXBaseRibbonElement::CopyFrom(src);
    // A source that is not a buttons group passes on just the base part, and the present members
    // stay.
    const CUIXRibbonButtonsGroup* pSource = DYNAMIC_DOWNCAST(CUIXRibbonButtonsGroup, (CObject*)&src);
    if (pSource == NULL)
        return;
    RemoveAll();
    for (int i = 0; i < pSource->buttons.GetSize(); i++) {
        CUIXBaseRibbonElement* pMember = pSource->buttons[i];
        // Creating the copy through the runtime class keeps the member's actual type, which a
        // class supports only if declared for dynamic creation. Otherwise CreateObject gives NULL
        // and the member is left out, making the copy shorter than its source.
        CUIXBaseRibbonElement* pCopy =
            DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, pMember->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL)
            continue;
        pCopy->CopyFrom(*pMember);
        buttons.Add(pCopy);
    }
    CUIXRibbonButtonsGroup& source = const_cast<CUIXRibbonButtonsGroup&>(*pSource);
    source.images.CopyTo(images);
    source.hotImages.CopyTo(hotImages);
    source.disabledImages.CopyTo(disabledImages);
}

void CUIXRibbonButtonsGroup::SetOriginal(CUIXBaseRibbonElement* pOriginal)
{
    CUIXBaseRibbonElement::SetOriginal(pOriginal);
    CUIXRibbonButtonsGroup* pSource = DYNAMIC_DOWNCAST(CUIXRibbonButtonsGroup, pOriginal);
    // Members are paired by index, so this relies on a copy with the same order and count, as
    // CopyFrom makes when no member is left out. With differing counts, only the group itself is
    // linked.
    if (pSource == NULL || pSource->buttons.GetSize() != buttons.GetSize())
        return;
    for (int i = 0; i < buttons.GetSize(); i++)
        buttons[i]->SetOriginal(pSource->buttons[i]);
}
