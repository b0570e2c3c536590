// The grid cell's Active Accessibility answers: one element with a single child, itself, named after its place
// in the grid ("Row %d, Column %d", counted from 1; a merged cell after its area's top-left cell).
#include "UIXGridItem.h"

#include "GridMergedCells.h"
#include "UIXGridCtrl.h"
#include "UIXGridRow.h"

namespace {

// Answers accessibility questions about one grid cell from a snapshot that is rebuilt on demand.
// Queries for text, state and location check their arguments, call FillOwnAccData to refresh
// accData from the cell's live row, column, value, flags and rectangle, then copy out the part
// they need. Child ids CHILDID_SELF and 1 both stand for this cell, but their roles and states
// differ. A null output pointer gives E_INVALIDARG, and a question without an answer gives
// S_FALSE.
BOOL IsChild(const VARIANT& varChild, long nId)
{
    return varChild.vt == VT_I4 && varChild.lVal == nId;
}

} // namespace

CWnd* CUIXGridItem::GetOwnerWnd()
{
    return GetOwnerList();
}

void CUIXGridItem::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    pData->Clear();
    // A cell outside any row takes row id -1, which the 1-based name turns into "Row 0" unless the
    // cell is merged.
    CUIXGridCellId id(ownerRow != NULL ? ownerRow->GetRowId() : -1, column);
    if (mergedCells != NULL)
        id = mergedCells->GetMainItemId();
    pData->name.Format(_T("Row %d, Column %d"), id.m_nRow + 1, id.m_nColumn + 1);
    pData->value = FormatValue();
    pData->valid = TRUE;
    pData->role = ROLE_SYSTEM_CELL;
    pData->state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (IsSelected())
        pData->state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    if (readOnly)
        pData->state |= STATE_SYSTEM_READONLY;
    if (!enabled)
        pData->state |= STATE_SYSTEM_UNAVAILABLE;
    // Cell rectangles may lag behind a vertical scroll, so they are brought up to date before one
    // is read.
    SyncPlacement();
    CRect rect = mergedCells != NULL ? GetMergedRect() : cellRect;
    // Without a window the rectangle stays in client coordinates; GetSafeHwnd may be called on a
    // null pOwner.
    if (pOwner->GetSafeHwnd() != NULL)
        pOwner->ClientToScreen(rect);
    pData->location = rect;
}

void CUIXGridItem::FillOwnAccData()
{
    FillAccData(GetOwnerList(), &accData);
}

HRESULT CUIXGridItem::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    if (ownerRow == NULL)
        return S_FALSE;
    *ppdispParent = ownerRow->GetIDispatch(TRUE);
    return *ppdispParent != NULL ? S_OK : S_FALSE;
}

HRESULT CUIXGridItem::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = 1;
    return S_OK;
}

HRESULT CUIXGridItem::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL)
        return S_FALSE;
    CPoint point(xLeft, yTop);
    pGrid->ScreenToClient(&point);
    // The point has to be in the grid's client coordinates by now, as the cell rectangles are.
    if (HitTest(point) == NULL)
        return S_FALSE;
    FillOwnAccData();
    pvarChild->vt = VT_I4;
    pvarChild->lVal = 1;
    return S_OK;
}

// Shared by get_accName and get_accValue, which differ only in bName. The caller frees the
// returned BSTR.
HRESULT CUIXGridItem::AnswerText(const VARIANT& varChild, BOOL bName, BSTR* pszOut)
{
    if (pszOut == NULL)
        return E_INVALIDARG;
    *pszOut = NULL;
    if (!IsChild(varChild, CHILDID_SELF) && !IsChild(varChild, 1))
        return S_FALSE;
    FillOwnAccData();
    *pszOut = (bName ? accData.name : accData.value).AllocSysString();
    if (*pszOut == NULL)
        AfxThrowMemoryException();
    return S_OK;
}

HRESULT CUIXGridItem::get_accName(VARIANT varChild, BSTR* pszName)
{
    return AnswerText(varChild, TRUE, pszName);
}

HRESULT CUIXGridItem::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return AnswerText(varChild, FALSE, pszValue);
}

// The cell itself answers with the cell role. Child 1 answers for the content: a combo box when
// the list flag is set, otherwise text. That branch reads flags directly and needs no refresh.
HRESULT CUIXGridItem::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarRole);
    if (IsChild(varChild, CHILDID_SELF)) {
        FillOwnAccData();
        pvarRole->vt = VT_I4;
        pvarRole->lVal = accData.role;
        return S_OK;
    }
    if (IsChild(varChild, 1)) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = (flags & GridItemFlag_List) ? ROLE_SYSTEM_COMBOBOX : ROLE_SYSTEM_TEXT;
        return S_OK;
    }
    return S_FALSE;
}

HRESULT CUIXGridItem::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    // A child id that is not VT_I4 is an error here, while the other getters in this file answer
    // S_FALSE.
    if (pvarState == NULL || varChild.vt != VT_I4)
        return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (varChild.lVal != CHILDID_SELF && varChild.lVal != 1)
        return S_FALSE;
    FillOwnAccData();
    pvarState->vt = VT_I4;
    pvarState->lVal = accData.state;
    // Child 1 loses the selected and selectable bits but keeps others, such as focused and
    // read-only. In a disabled cell it reports unavailable and nothing else.
    if (varChild.lVal == 1)
        pvarState->lVal = enabled ? accData.state & ~(STATE_SYSTEM_SELECTED | STATE_SYSTEM_SELECTABLE)
                                  : STATE_SYSTEM_UNAVAILABLE;
    return S_OK;
}

HRESULT CUIXGridItem::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (varChild.vt != VT_I4 || pGrid == NULL || pGrid->GetSafeHwnd() == NULL)
        return S_FALSE;
    FillOwnAccData();
    // The caller wants sizes, not edges: left 100 and right 180 give a width of 80.
    const CRect rect(accData.location);
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}
