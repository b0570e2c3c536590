// The grid as an accessible table: its shown rows are its children (child id = row id + 1), each describing
// itself into the grid's record; the focus event follows the current cell.
#include "UIXGridCtrl.h"

#include "UIXGlobalData.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"

namespace {

// Name answered for the grid itself when its window text is empty; see get_accName.
const LPCTSTR kDefaultAccName = _T("GridControl");

// Gives the COM caller a BSTR it must free. Running out of memory throws an MFC exception instead
// of returning a failure code; an empty string still yields a valid zero-length BSTR.
HRESULT AnswerBstr(const CString& strText, BSTR* pszText)
{
    *pszText = ::SysAllocString(strText);
    if (*pszText == NULL)
        AfxThrowMemoryException();
    return S_OK;
}

// Child ids are accepted as VT_I4 alone. A VARIANT of another type must not reach the code that
// reads lVal, since that member would then be meaningless.
BOOL IsChildVariant(const VARIANT& varChild)
{
    return varChild.vt == VT_I4;
}

} // namespace

// Upper bound for the child ids the getters accept. In virtual mode it is 0, so their range test
// of 1 to count fails for each id and no row is described.
int CUIXGridCtrl::GetAccChildCount()
{
    return virtualMode ? 0 : GetVisibleRowCount();
}

// Loads one row into accData, a single record shared by the getters. The next call overwrites it,
// so a caller must copy what it needs at once. Child id 1 means row id 0.
BOOL CUIXGridCtrl::FillAccChildData(int nChildId)
{
    CUIXGridRow* pRow = GetRow(nChildId - 1);
    if (pRow == NULL)
        return FALSE;
    // Cleared first so that a field the row leaves unset doesn't keep the previous row's value. A
    // failed lookup returns before this and leaves the record as it was.
    accData.Clear();
    pRow->FillAccData(this, &accData);
    return TRUE;
}

HRESULT CUIXGridCtrl::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = GetAccChildCount();
    return S_OK;
}

HRESULT CUIXGridCtrl::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL || !IsChildVariant(varChild))
        return E_INVALIDARG;
    *ppdispChild = NULL;
    // The grid itself (id 0) is no child object here, so it gets S_FALSE and a NULL pointer, as
    // does an id past the last row.
    if (varChild.lVal < 1 || varChild.lVal > GetAccChildCount())
        return S_FALSE;
    CUIXGridRow* pRow = GetRow(varChild.lVal - 1);
    if (pRow == NULL)
        return S_FALSE;
    *ppdispChild = pRow->GetIDispatch(TRUE);
    return *ppdispChild != NULL ? S_OK : S_FALSE;
}

HRESULT CUIXGridCtrl::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (pszName == NULL || !IsChildVariant(varChild))
        return E_INVALIDARG;
    *pszName = NULL;
    // The grid is named by its window text, with kDefaultAccName as the fallback.
    if (varChild.lVal == CHILDID_SELF) {
        CString strText;
        GetWindowText(strText);
        return AnswerBstr(strText.IsEmpty() ? CString(kDefaultAccName) : strText, pszName);
    }
    // The range test stands before FillAccChildData so that an id out of range neither looks up a
    // row nor disturbs accData.
    if (varChild.lVal > 0 && varChild.lVal <= GetAccChildCount() && FillAccChildData(varChild.lVal))
        return AnswerBstr(accData.name, pszName);
    return S_FALSE;
}

HRESULT CUIXGridCtrl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == NULL || !IsChildVariant(varChild))
        return E_INVALIDARG;
    *pszValue = NULL;
    // Id 0 fails the first test, so the grid itself has no value and answers S_FALSE with a NULL
    // string.
    if (varChild.lVal > 0 && varChild.lVal <= GetAccChildCount() && FillAccChildData(varChild.lVal))
        return AnswerBstr(accData.value, pszValue);
    return S_FALSE;
}

HRESULT CUIXGridCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == NULL || !IsChildVariant(varChild))
        return E_INVALIDARG;
    *pszDescription = NULL;
    if (varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    if (varChild.lVal > GetAccChildCount())
        return S_OK;
    // An empty description is reported as S_FALSE with a NULL string, not as an empty BSTR.
    if (varChild.lVal < 0 || !FillAccChildData(varChild.lVal) || accData.description.IsEmpty())
        return S_FALSE;
    return AnswerBstr(accData.description, pszDescription);
}

HRESULT CUIXGridCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarRole);
    // Tested after VariantInit, so that even a refused child id leaves the caller with an
    // initialised VT_EMPTY variant.
    if (!IsChildVariant(varChild))
        return E_INVALIDARG;
    pvarRole->vt = VT_I4;
    if (varChild.lVal == CHILDID_SELF) {
        pvarRole->lVal = ROLE_SYSTEM_TABLE;
        return S_OK;
    }
    if (varChild.lVal > 0 && varChild.lVal <= GetAccChildCount() && FillAccChildData(varChild.lVal)) {
        pvarRole->lVal = accData.role;
        return S_OK;
    }
    // The type was set to VT_I4 ahead of the lookup; it is taken back here so that no role appears
    // to be given.
    pvarRole->vt = VT_EMPTY;
    return S_FALSE;
}

HRESULT CUIXGridCtrl::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarState);
    pvarState->vt = VT_I4;
    // A state of 0 stands unless the id names a row that can be described; the grid itself
    // therefore reports 0 as well.
    pvarState->lVal = 0;
    if (IsChildVariant(varChild) && varChild.lVal > 0 && varChild.lVal <= GetAccChildCount() &&
        FillAccChildData(varChild.lVal))
        pvarState->lVal = accData.state;
    return S_OK;
}

HRESULT CUIXGridCtrl::get_accFocus(VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    // Focus can't be queried here; it is announced by the event that NotifyAccessibilityFocus
    // raises.
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CUIXGridCtrl::get_accSelection(VARIANT* pvarChildren)
{
    if (pvarChildren == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChildren);
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CUIXGridCtrl::get_accDefaultAction(VARIANT /*varChild*/, BSTR* pszDefaultAction)
{
    // Unlike the other getters, this one tolerates a NULL output pointer, as its answer is the
    // same either way.
    if (pszDefaultAction != NULL)
        *pszDefaultAction = NULL;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CUIXGridCtrl::accSelect(long flagsSelect, VARIANT varChild)
{
    // Selection is left to the standard accessible object; without one the call is refused.
    return m_pStdObject != NULL ? m_pStdObject->accSelect(flagsSelect, varChild) : E_INVALIDARG;
}

HRESULT CUIXGridCtrl::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL || !IsChildVariant(varChild))
        return E_INVALIDARG;
    CRect rect;
    if (varChild.lVal == CHILDID_SELF) {
        GetWindowRect(rect);
    } else if (varChild.lVal > 0 && varChild.lVal <= GetAccChildCount() && FillAccChildData(varChild.lVal)) {
        // The row's location is handed out unconverted, so FillAccData has to supply it in screen
        // coordinates like the window rectangle above.
        rect = accData.location;
    } else {
        return S_OK;
    }
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CUIXGridCtrl::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    CPoint point(xLeft, yTop);
    // The caller passes screen coordinates, whereas rowHeaderRect and the hit test work in client
    // coordinates.
    ScreenToClient(&point);
    // The row header belongs to its row: the point is taken to the row's first cells.
    if (rowHeaderRect.PtInRect(point))
        point.x += rowHeaderRect.Width();
    CUIXGridCellId id;
    CUIXGridItem* pItem = NULL;
    CUIXGridRow* pRow = HitTest(point, id, pItem);
    IDispatch* pDispatch = pRow != NULL ? pRow->GetIDispatch(TRUE) : NULL;
    // A row with an object of its own is answered as that object, and accData is refreshed to
    // describe it. accRow and accItem are left alone on this path.
    if (pDispatch != NULL) {
        accData.Clear();
        pRow->FillAccData(this, &accData);
        pvarChild->vt = VT_DISPATCH;
        pvarChild->pdispVal = pDispatch;
        return S_OK;
    }
    accRow = pRow;
    accItem = pItem;
    // A point outside the rows belongs to the grid itself. accRow has just become NULL in that
    // case.
    if (pRow == NULL) {
        pvarChild->vt = VT_I4;
        pvarChild->lVal = CHILDID_SELF;
    }
    return S_OK;
}

// Records the new current row and cell, then raises the focus event. Nothing is recorded or raised
// without a row, a window or the notify function.
void CUIXGridCtrl::NotifyAccessibilityFocus(CUIXGridRow* pRow, CUIXGridItem* pItem)
{
    if (pRow == NULL || g_uixGlobalData.pfnNotifyWinEvent == NULL || GetSafeHwnd() == NULL)
        return;
    accRow = pRow;
    accItem = pItem;
    // Without a cell, the row's own rectangle supplies the position.
    const CRect rect = pItem != NULL ? pItem->GetRect() : pRow->GetRect();
    CPoint point = rect.TopLeft();
    ClientToScreen(&point);
    // The event's child value carries the top left corner in screen coordinates: y in the high
    // word, x in the low. For x 300 and y 200 it is 200 * 65536 + 300 = 13107500. The mask keeps a
    // negative x, possible on a monitor left of the primary one, from overwriting y.
    const LONG nChild = (LONG)(((DWORD)point.y << 16) | ((DWORD)point.x & 0xFFFF));
    g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, nChild);
}
