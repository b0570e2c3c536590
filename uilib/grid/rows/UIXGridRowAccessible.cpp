// The grid row's Active Accessibility answers: the row itself (child 0), its row-header button (child 1 when
// the grid shows row headers) and its cells as the following children. Every query that needs the grid answers
// S_FALSE while the grid has no window.
#include "UIXGridRow.h"

#include "UIXGridCtrl.h"
#include "UIXGridItem.h"

namespace {

// What AnswerAccText is asked for.
enum { kAccName, kAccValue, kAccDefaultAction };

// Hands the text out as a BSTR that the COM caller must free. An empty string still gives an
// allocated BSTR, so NULL here means that memory ran out; that case leaves by exception, which
// makes S_OK the only result.
HRESULT StoreText(const CString& strText, BSTR* pszOut)
{
    *pszOut = strText.AllocSysString();
    if (*pszOut == NULL)
        AfxThrowMemoryException();
    return S_OK;
}

// A cell is asked through its own accessible methods, where it is the object itself and not the
// row's child 3 or 4. The row's child id must therefore be replaced by this one before a call is
// passed on.
VARIANT SelfChild()
{
    VARIANT var;
    var.vt = VT_I4;
    var.lVal = CHILDID_SELF;
    return var;
}

} // namespace

CWnd* CUIXGridRow::GetOwnerWnd()
{
    return grid;
}

// Both the pointer and the window are needed: coordinates are converted through the window, and
// the parent object is obtained from its handle.
BOOL CUIXGridRow::HasAccGrid() const
{
    return grid != NULL && grid->GetSafeHwnd() != NULL;
}

BOOL CUIXGridRow::HasAccRowHeader() const
{
    return grid != NULL && grid->rowHeaderShown;
}

// Turns a child id into the kind of thing it names; the other queries branch on the result. With
// row headers and three cells, 0 is the row, 1 the header, 2 to 4 the cells, and 5 is accNone.
// Without headers the cells are 1 to 3. The numbering changes as soon as headers are switched on
// or off, so ids must not be kept across that.
CUIXGridRow::AccChild CUIXGridRow::ClassifyAccChild(const VARIANT& varChild) const
{
    if (varChild.vt != VT_I4)
        return accNone;
    const long nId = varChild.lVal;
    if (nId == CHILDID_SELF)
        return accSelf;
    const long nFirstItem = HasAccRowHeader() ? 2 : 1;
    if (HasAccRowHeader() && nId == 1)
        return accRowHeader;
    // The lower bound also turns away negative ids, which would otherwise give a negative index
    // into items.
    return nId >= nFirstItem && nId - nFirstItem < items.GetSize() ? accItem : accNone;
}

CUIXGridItem* CUIXGridRow::GetAccItem(const VARIANT& varChild) const
{
    if (ClassifyAccChild(varChild) != accItem)
        return NULL;
    // The offset must match nFirstItem in ClassifyAccChild, which has already checked the range.
    // With headers shown, id 4 gives items[2].
    return items[varChild.lVal - (HasAccRowHeader() ? 2 : 1)];
}

// Takes a fresh snapshot of the row; callers run it before each read of accData, as nothing else
// here refreshes that copy. The owner argument is unused because the row works from its own grid
// pointer.
void CUIXGridRow::FillAccData(CWnd* /*pOwner*/, UIX_ACCESSIBILITY_DATA* pData)
{
    // The grid may have scrolled or changed its columns since the row was placed, so rect is
    // brought up to date before it is read below.
    SyncPlacement();
    pData->Clear();
    // Row ids count from 0 and the spoken number from 1: rowId 4 is announced as "Row 5".
    pData->name.Format(_T("Row %d"), rowId + 1);
    pData->value = group || !HasValueItems() ? GetName() : FormatItemsText();
    pData->valid = TRUE;
    pData->role = ROLE_SYSTEM_ROW;
    pData->state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (IsSelected())
        pData->state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    if (group)
        pData->state |= expanded ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
    if (!IsVisible())
        pData->state |= STATE_SYSTEM_INVISIBLE;
    if (!enabled || (group && !HasValueItems()))
        pData->state |= STATE_SYSTEM_READONLY;
    CRect rectScreen = rect;
    // rect begins to the right of the row-header column, so the row's answer is widened to take
    // the header in. accLocation relies on this when it cuts the header's part out again.
    if (HasAccRowHeader())
        rectScreen.left -= grid->GetRowHeaderArea().Width();
    // Without a window there is nothing to convert with, and the location stays in client
    // coordinates.
    if (HasAccGrid())
        grid->ClientToScreen(rectScreen);
    pData->location = rectScreen;
}

HRESULT CUIXGridRow::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    if (!HasAccGrid())
        return S_FALSE;
    // The parent is the client-area object of the grid's window, and the caller receives a
    // reference to release.
    return ::AccessibleObjectFromWindow(grid->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IAccessible,
                                        (void**)ppdispParent);
}

HRESULT CUIXGridRow::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    if (!HasAccGrid())
        return S_FALSE;
    *pcountChildren = (long)items.GetSize() + (HasAccRowHeader() ? 1 : 0);
    return S_OK;
}

// Only cells are objects of their own. The row itself, its header and ids out of range get S_FALSE
// with a NULL pointer, which tells an Active Accessibility client to go on asking this object with
// the child id.
HRESULT CUIXGridRow::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL || varChild.vt != VT_I4)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    if (!HasAccGrid())
        return S_FALSE;
    CUIXGridItem* pItem = GetAccItem(varChild);
    if (pItem == NULL)
        return S_FALSE;
    *ppdispChild = pItem->GetIDispatch(TRUE);
    return *ppdispChild != NULL ? S_OK : S_FALSE;
}

// Shared body of the name, value and default action queries, so that checks and child numbering
// stay the same for all three. The output is cleared before anything can fail, so the error
// returns leave NULL and not a stale pointer.
HRESULT CUIXGridRow::AnswerAccText(const VARIANT& varChild, BSTR* pszOut, int nKind)
{
    if (pszOut == NULL)
        return E_INVALIDARG;
    *pszOut = NULL;
    if (!HasAccGrid())
        return S_FALSE;
    const VARIANT varSelf = SelfChild();
    switch (ClassifyAccChild(varChild)) {
    case accSelf:
        FillAccData(grid, &accData);
        if (nKind == kAccName)
            return StoreText(accData.name, pszOut);
        if (nKind == kAccValue)
            return StoreText(accData.value, pszOut);
        // Only group rows have a default action of their own; for a plain row the property is
        // reported as not supported.
        return group ? StoreText(_T("Double-click"), pszOut) : DISP_E_MEMBERNOTFOUND;
    case accRowHeader: {
        CString strText;
        // When no branch applies, as for the value while row numbers are off or the row has no id
        // yet, the text stays empty and is returned with S_OK.
        if (nKind == kAccName)
            strText.Format(_T("Select Row %d"), rowId + 1);
        else if (nKind == kAccValue && grid->rowNumbers && rowId >= 0)
            strText.Format(_T("%d"), rowId + 1);
        else if (nKind == kAccDefaultAction)
            strText = _T("Select");
        return StoreText(strText, pszOut);
    }
    case accItem: {
        // Cannot be NULL here, because GetAccItem repeats the classification that led to this
        // case.
        CUIXGridItem* pItem = GetAccItem(varChild);
        if (nKind == kAccName)
            return pItem->get_accName(varSelf, pszOut);
        if (nKind == kAccValue)
            return pItem->get_accValue(varSelf, pszOut);
        return StoreText(_T("Select"), pszOut);
    }
    default:
        return nKind == kAccDefaultAction ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    }
}

HRESULT CUIXGridRow::get_accName(VARIANT varChild, BSTR* pszName)
{
    return AnswerAccText(varChild, pszName, kAccName);
}

HRESULT CUIXGridRow::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return AnswerAccText(varChild, pszValue, kAccValue);
}

HRESULT CUIXGridRow::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    return AnswerAccText(varChild, pszDefaultAction, kAccDefaultAction);
}

HRESULT CUIXGridRow::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == NULL)
        return E_INVALIDARG;
    *pszDescription = NULL;
    // Only the row itself has a description here; header and cells answer S_FALSE instead of an
    // error.
    if (!HasAccGrid() || ClassifyAccChild(varChild) != accSelf)
        return S_FALSE;
    FillAccData(grid, &accData);
    return StoreText(accData.description, pszDescription);
}

HRESULT CUIXGridRow::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (!HasAccGrid())
        return S_FALSE;
    switch (ClassifyAccChild(varChild)) {
    case accSelf:
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_ROW;
        return S_OK;
    case accRowHeader:
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_ROWHEADER;
        return S_OK;
    case accItem:
        return GetAccItem(varChild)->get_accRole(SelfChild(), pvarRole);
    default:
        return E_INVALIDARG;
    }
}

HRESULT CUIXGridRow::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (!HasAccGrid())
        return S_FALSE;
    const AccChild kind = ClassifyAccChild(varChild);
    if (kind == accItem)
        return GetAccItem(varChild)->get_accState(SelfChild(), pvarState);
    if (kind == accNone)
        return E_INVALIDARG;
    FillAccData(grid, &accData);
    pvarState->vt = VT_I4;
    // The header shares the row's state, so it reads as selected or invisible together with the
    // row, and is read-only in addition.
    pvarState->lVal = accData.state | (kind == accRowHeader ? STATE_SYSTEM_READONLY : 0);
    return S_OK;
}

HRESULT CUIXGridRow::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    if (!HasAccGrid())
        return S_FALSE;
    CRect rectAnswer;
    switch (ClassifyAccChild(varChild)) {
    case accSelf:
        FillAccData(grid, &accData);
        rectAnswer = accData.location;
        break;
    case accRowHeader:
        FillAccData(grid, &accData);
        // The row's location already starts at the header's left edge, so the header is its
        // leading part. With a header 30 wide and a location starting at 100, the answer covers
        // 100 to 130.
        rectAnswer = CRect(CPoint(accData.location.left, accData.location.top),
                           CSize(grid->GetRowHeaderArea().Width(), rect.Height()));
        break;
    case accItem: {
        CUIXGridItem* pItem = GetAccItem(varChild);
        // The cell's stored data is refreshed first, as the row's is, so the location follows
        // scrolling.
        pItem->FillAccData(grid, &pItem->accData);
        rectAnswer = pItem->accData.location;
        break;
    }
    default:
        return E_INVALIDARG;
    }
    *pxLeft = rectAnswer.left;
    *pyTop = rectAnswer.top;
    *pcxWidth = rectAnswer.Width();
    *pcyHeight = rectAnswer.Height();
    return S_OK;
}

HRESULT CUIXGridRow::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    SyncPlacement();
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    if (!HasAccGrid())
        return S_FALSE;
    CPoint point(xLeft, yTop);
    // Screen coordinates come in, while rect and the cell rectangles are in the grid's client
    // coordinates.
    grid->ScreenToClient(&point);
    const CRect& rectHeader = grid->GetRowHeaderArea();
    // The header column lies outside rect, so HitTest would miss it and it has to be tested first.
    // The right and bottom edges are excluded, as in PtInRect, so a point on a border belongs to
    // one row only.
    if (HasAccRowHeader() && point.x >= rectHeader.left && point.x < rectHeader.right && point.y >= rect.top &&
        point.y < rect.bottom) {
        pvarChild->vt = VT_I4;
        pvarChild->lVal = CHILDID_SELF;
        return S_OK;
    }
    int nColumn = -1;
    CUIXGridItem* pItem = NULL;
    if (HitTest(point, nColumn, pItem) == NULL)
        return S_FALSE;
    // A cell is returned as an object, with a reference for the caller to release; a point in the
    // row but outside its cells falls through to the row itself.
    if (pItem != NULL) {
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pItem->GetIDispatch(TRUE);
        return S_OK;
    }
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}
