// The grid cell's value model: construction, the value and its text, parsing, the archive form. In-place
// editing is in editing/UIXGridItemEdit.cpp.
#include "UIXGridItem.h"

#include "GridMergedCells.h"
#include "UIXGlobalUtils.h"
#include "UIXGridCtrl.h"
#include "UIXGridRow.h"
#include "UIXSpinButtonCtrl.h"

#include <afxdisp.h>
#include <afxvariantarchive_.h>

#include <cwchar>

// With VERSIONABLE_SCHEMA, MFC leaves a differing schema number in the archive to Serialize
// instead of throwing a bad-schema exception.
IMPLEMENT_SERIAL(CUIXGridItem, CUIXBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The C library's decimal conversion: leading blanks and a sign, up to the first other character; 0 without
// digits; saturated at the signed 32-bit limits.
long ToLong(const CString& strText)
{
    return wcstol(strText, NULL, 10);
}

// The edit start reason of a value set while its editor was open: the caret goes to the start of the text.
const DWORD kReasonValueSet = 0x4000;

} // namespace

// Init zeroes the flags, so SetFlags has to follow it. Both are virtual, but during construction
// this class's versions run, even for a derived item.
CUIXGridItem::CUIXGridItem() : itemData(0)
{
    Init();
    SetFlags();
}

CUIXGridItem::CUIXGridItem(const _variant_t& varValue, DWORD dwData, LPCTSTR lpszEditMask, LPCTSTR lpszEditTemplate,
                           LPCTSTR lpszValidChars)
    : itemData(dwData), editMask(lpszEditMask != NULL ? lpszEditMask : _T("")),
      editTemplate(lpszEditTemplate != NULL ? lpszEditTemplate : _T("")),
      validChars(lpszValidChars != NULL ? lpszValidChars : _T(""))
{
    // Stored before SetFlags, which looks at the value's type to decide on the list flag.
    StoreValue(varValue);
    Init();
    SetFlags();
    // Init has just declared the cached text valid, which suits an empty value but not the one
    // stored above.
    textStale = TRUE;
    // Comes after Init, which sets allowEdit to TRUE.
    if (V_VT(&value) == VT_BOOL)
        allowEdit = FALSE;
}

CUIXGridItem::~CUIXGridItem()
{
    // Gives back the reference on the shared record and clears its main-item pointer if that is
    // this item, so the record keeps no pointer to a deleted cell.
    SetMergedCells(NULL);
    DestroyInPlaceEdit();
}

// Overwrites the editor, row and merged-record pointers without releasing them, so it fits an item
// that holds none of these yet. The value, itemData and the edit texts are left alone, which is
// why the constructors may set them beforehand.
void CUIXGridItem::Init()
{
    textStale = FALSE;
    ownerRow = NULL;
    listMinWidth = kDefaultListWidth;
    listHeight = kDefaultListHeight;
    inPlaceEditing = FALSE;
    inPlaceEdit = NULL;
    inPlaceCombo = NULL;
    inPlaceSpin = NULL;
    cellRect.SetRectEmpty();
    buttonRect.SetRectEmpty();
    buttonDown = FALSE;
    selected = FALSE;
    enabled = TRUE;
    allowEdit = TRUE;
    readOnly = FALSE;
    flags = 0;
    textTruncated = FALSE;
    spinMin = spinMax = 0;
    column = -1;
    backgroundColor = (COLORREF)-1;
    textColor = (COLORREF)-1;
    image = -1;
    mergedCells = NULL;
    dataBarPercent = -1;
    colorScalePercent = -1;
    stateIconPercent = -1;
    boolTextsAdded = FALSE;
}

// Replaces the whole flag word, including what SetOwnerRow added for a multi-line row.
void CUIXGridItem::SetFlags()
{
    flags = GridItemFlag_AlignMiddle;
    if (V_VT(&value) == VT_BOOL)
        flags |= GridItemFlag_List;
}

BOOL CUIXGridItem::OnCreateItem(int /*nRow*/, int /*nColumn*/)
{
    return TRUE;
}

void CUIXGridItem::SetOwnerRow(CUIXGridRow* pRow)
{
    ownerRow = pRow;
    // The line count is read at this moment. The flags are added for a tall row but not taken away
    // again when the item moves to a row of one line.
    if (pRow != NULL && pRow->lineCount > 1) {
        flags |= GridItemFlag_MultiLine | GridItemFlag_WordWrap | GridItemFlag_AlignTop;
        flags &= ~GridItemFlag_AlignMiddle;
    }
}

CUIXGridCtrl* CUIXGridItem::GetOwnerList() const
{
    return ownerRow != NULL ? ownerRow->GetOwnerGrid() : NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Value and text

void CUIXGridItem::StoreValue(const VARIANT& var)
{
    // VariantCopy frees what the value held and duplicates a string, so the item does not share
    // the caller's BSTR.
    const HRESULT hr = ::VariantCopy(&value, const_cast<VARIANT*>(&var));
    if (FAILED(hr))
        _com_issue_error(hr);
    textStale = TRUE;
}

// The type rule works silently: a VT_I4 given to a VT_I2 item is dropped without a sign to the
// caller, and so is a VT_EMPTY given to an item that has a type. EmptyValue is the way back to an
// empty item, which then takes a value of another type.
void CUIXGridItem::SetValue(const _variant_t& varValue, BOOL bRedraw)
{
    if (V_VT(&value) != VT_EMPTY && V_VT(&varValue) != V_VT(&value))
        return;
    // Remembered before OnEndEdit, because the decision to open the editor again depends on the
    // state on entry.
    const BOOL bWasEditing = inPlaceEditing;
    if (bWasEditing)
        OnEndEdit();
    StoreValue(varValue);
    if (bRedraw)
        Redraw();
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (!bWasEditing || pGrid == NULL)
        return;
    // The editor opens again over the new value, the caret at the start of its text.
    pGrid->SetBeginEditReason(kReasonValueSet);
    // cellRect can lag behind the grid's scrolling, and the point handed to EditItem is taken from
    // it.
    SyncPlacement();
    CPoint point = cellRect.TopLeft();
    pGrid->EditItem(ownerRow, &point);
    pGrid->SetEditSelection(pGrid->GetEditSelectionMode(this, kReasonValueSet));
}

void CUIXGridItem::EmptyValue(BOOL bRedraw)
{
    if (inPlaceEditing)
        OnEndEdit();
    // Leaves the type at VT_EMPTY, so the next SetValue passes the type check whatever it brings,
    // while ParseValue refuses text until then.
    const HRESULT hr = ::VariantClear(&value);
    if (FAILED(hr))
        _com_issue_error(hr);
    textStale = TRUE;
    if (bRedraw)
        Redraw();
}

// Only the argument's type matters, not its content. Text "abc" asked to become VT_I4 fails and
// gives FALSE. Flags and allowEdit stay as they were, so a change to VT_BOOL does not add the
// value list that SetFlags would give.
BOOL CUIXGridItem::ChangeValueType(const _variant_t& varValue)
{
    if (&varValue == &value)
        return TRUE;
    try {
        const HRESULT hr = ::VariantChangeType(&value, &value, 0, V_VT(&varValue));
        if (FAILED(hr))
            _com_issue_error(hr);
    } catch (const _com_error&) {
        return FALSE;
    }
    textStale = TRUE;
    return TRUE;
}

// Serves both directions: FormatVariant shows this text and ParseValue compares typed text with
// it, so the two agree as long as the item stays in the same grid.
CString CUIXGridItem::GetBoolText(BOOL bTrue) const
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL)
        return bTrue ? pGrid->trueText : pGrid->falseText;
    return bTrue ? _T("True") : _T("False");
}

CString CUIXGridItem::FormatValue()
{
    if (mergedCells != NULL) {
        // The main item's FormatVariant is called, not its FormatValue, so an override of
        // FormatValue there has no part in the result. Without a main item the cell falls back to
        // its own value.
        CUIXGridItem* pMain = GetMergedMainItem();
        if (pMain != NULL && pMain != this)
            return pMain->FormatVariant(pMain->value);
    }
    return FormatVariant(value);
}

CString CUIXGridItem::FormatVariant(const VARIANT& var)
{
    // Where the type is converted first, a failing conversion raises _com_error.
    auto converted = [&var](VARTYPE vt) {
        _variant_t result;
        const HRESULT hr = ::VariantChangeType(&result, const_cast<VARIANT*>(&var), 0, vt);
        if (FAILED(hr))
            _com_issue_error(hr);
        return result;
    };
    CString strText;
    // The shared format texts go to a printf-style Format, so a replacement has to accept the
    // argument type passed in its case: int, long, double or unsigned.
    switch (V_VT(&var)) {
    case VT_I2:
        strText.Format(FormatShort, (int)converted(VT_I2).iVal);
        break;
    case VT_I4:
    case VT_INT:
        strText.Format(FormatLong, (long)converted(VT_I4).lVal);
        break;
    case VT_R4:
        strText.Format(FormatFloat, (double)converted(VT_R4).fltVal);
        break;
    case VT_R8:
        strText.Format(FormatDouble, converted(VT_R8).dblVal);
        break;
    case VT_CY:
        CUIXGlobalUtils::CurrencyToString(strText, V_CY(&var));
        break;
    case VT_DATE:
        strText = COleDateTime(V_DATE(&var)).Format(0, LOCALE_USER_DEFAULT);
        break;
    case VT_BSTR:
        // A null BSTR is a valid empty string, and CString turns it into an empty text.
        strText = V_BSTR(&var);
        break;
    case VT_BOOL:
        strText = GetBoolText(converted(VT_BOOL).boolVal != VARIANT_FALSE);
        break;
    case VT_DECIMAL:
        CUIXGlobalUtils::DecimalToString(strText, V_DECIMAL(&var));
        break;
    case VT_UI1:
        strText.Format(FormatUShort, (unsigned)converted(VT_UI1).bVal);
        break;
    case VT_UI2:
        strText.Format(FormatUShort, (unsigned)V_UI2(&var));
        break;
    case VT_UI4:
    case VT_UINT:
        strText.Format(FormatULong, (unsigned)V_UI4(&var));
        break;
    case VT_I8: {
        // The longest result, -9223372036854775808, takes 20 characters and the terminator, so 32
        // are enough.
        wchar_t sz[32];
        _i64tow_s(converted(VT_I8).llVal, sz, _countof(sz), 10);
        strText = sz;
        break;
    }
    case VT_UI8: {
        wchar_t sz[32];
        _ui64tow_s(converted(VT_UI8).ullVal, sz, _countof(sz), 10);
        strText = sz;
        break;
    }
    default:
        break;
    }
    return strText;
}

const CString& CUIXGridItem::GetDisplayText()
{
    if (textStale) {
        // If a conversion raises _com_error here, textStale stays TRUE and the next call tries
        // again.
        displayText = FormatValue();
        textStale = FALSE;
    }
    return displayText;
}

// The current type of the value picks the conversion. Integers and floating-point numbers are read
// leniently: in a VT_I4 item "12abc" becomes 12 and "abc" becomes 0. Currency and decimal text can
// be refused, which leaves the old value. An empty item has no type to parse into and refuses all
// text.
BOOL CUIXGridItem::ParseValue(const CString& strText)
{
    _variant_t var;
    switch (V_VT(&value)) {
    case VT_I2:
        var = (short)ToLong(strText);
        break;
    case VT_I4:
    case VT_INT:
        var = _variant_t(ToLong(strText), VT_I4);
        break;
    case VT_R4: {
        float f = 0;
        // Text that does not start with a number counts as 0 and is accepted, not refused.
        if (strText.IsEmpty() || swscanf(strText, ScanFormatFloat, &f) != 1)
            f = 0;
        var = f;
        break;
    }
    case VT_R8: {
        double d = 0;
        if (strText.IsEmpty() || swscanf(strText, ScanFormatDouble, &d) != 1)
            d = 0;
        var = d;
        break;
    }
    case VT_CY: {
        CY cy;
        if (!CUIXGlobalUtils::StringToCurrency(cy, strText))
            return FALSE;
        var = cy;
        break;
    }
    case VT_BSTR:
        var = (LPCWSTR)strText;
        break;
    case VT_BOOL:
        // The comparison is case-sensitive, and any text other than the grid's true text means
        // false. Its bool result makes _variant_t a VT_BOOL.
        var = strText == GetBoolText(TRUE);
        break;
    case VT_DECIMAL: {
        DECIMAL dec;
        if (!CUIXGlobalUtils::StringToDecimal(dec, strText))
            return FALSE;
        var = _variant_t(dec);
        break;
    }
    case VT_UI1: {
        const long n = ToLong(strText);
        // Checked before the cast to a byte: 256 and -1 are refused and the old value stays, while
        // text without digits reads as 0 and passes.
        if (n < 0 || n > 255)
            return FALSE;
        var = _variant_t((BYTE)n);
        break;
    }
    case VT_UI2:
        // The low 16 bits into the value field; the type stays.
        V_UI2(&value) = (USHORT)ToLong(strText);
        // The value was written in place, past StoreValue, so the cached text has to be marked
        // here.
        textStale = TRUE;
        return TRUE;
    case VT_UI4:
    case VT_UINT:
        V_UI4(&value) = (ULONG)ToLong(strText);
        textStale = TRUE;
        return TRUE;
    case VT_I8:
        // The cast selects the 64-bit constructor of _variant_t, which gives VT_I8.
        var = (__int64)_wcstoi64(strText, NULL, 10);
        break;
    case VT_UI8:
        var = _variant_t((unsigned __int64)_wcstoui64(strText, NULL, 10));
        break;
    default:
        return FALSE;
    }
    StoreValue(var);
    return TRUE;
}

// An item outside a grid has nobody to forbid the change, so it accepts it.
BOOL CUIXGridItem::CanUpdateValue()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    return pGrid == NULL || pGrid->acceptValueUpdates;
}

// TRUE means that nothing was refused, not that something changed: it is also the answer without
// an editor, with unchanged text, and when the grid accepts no updates.
BOOL CUIXGridItem::OnUpdateValue()
{
    if (inPlaceEdit == NULL || inPlaceEdit->GetSafeHwnd() == NULL)
        return TRUE;
    CString strText;
    inPlaceEdit->GetWindowText(strText);
    // Editing a merged cell changes the item at the area's top-left, whose value the whole area
    // shows.
    CUIXGridItem* pTarget = mergedCells != NULL ? GetMergedMainItem() : this;
    if (pTarget == NULL)
        pTarget = this;
    // Unchanged text is not parsed, which protects digits the format hides. With a two-decimal
    // format, 1.23456 shows as 1.23, and parsing that back would store 1.23.
    if (strText == FormatValue() || !pTarget->CanUpdateValue())
        return TRUE;
    if (!pTarget->ParseValue(strText))
        return FALSE;
    // Reported after the value is stored, so the row's handlers see the new one.
    pTarget->NotifyValueChanged();
    return TRUE;
}

void CUIXGridItem::NotifyValueChanged()
{
    if (ownerRow != NULL)
        ownerRow->OnItemChanged(this, ownerRow->GetRowId(), column);
    // Set after the report, so a text that was built and cached during it is rebuilt on the next
    // use.
    textStale = TRUE;
}

// Goes less far than Init: the row, column, selection, read-only flag, merged record and the three
// percentages survive. The flags become 0, which still counts as middle alignment, but the
// value-list flag is gone.
BOOL CUIXGridItem::Reset(BOOL bRedraw)
{
    // Closes an open editor before the edit texts and the value list are cleared.
    EmptyValue(bRedraw);
    itemData = 0;
    editMask.Empty();
    editTemplate.Empty();
    validChars.Empty();
    valueList.RemoveAll();
    listMinWidth = kDefaultListWidth;
    listHeight = kDefaultListHeight;
    enabled = TRUE;
    allowEdit = TRUE;
    flags = 0;
    spinMin = spinMax = 0;
    backgroundColor = (COLORREF)-1;
    textColor = (COLORREF)-1;
    image = -1;
    // Comes last, so the row's handlers find the item fully reset.
    NotifyValueChanged();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// State

CRect CUIXGridItem::GetRect()
{
    SyncPlacement();
    return cellRect;
}

void CUIXGridItem::SyncPlacement() const
{
    if (ownerRow != NULL)
        ownerRow->SyncPlacement();
}

void CUIXGridItem::Redraw()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL)
        return;
    SyncPlacement();
    pGrid->InvalidateRect(cellRect);
    // UpdateWindow paints at once. While the grid is selecting, the cell is only invalidated, and
    // Windows gathers such areas into a later paint message.
    if (!pGrid->selecting)
        pGrid->UpdateWindow();
}

BOOL CUIXGridItem::IsSelected() const
{
    if (selected)
        return TRUE;
    const CUIXGridCtrl* pGrid = ownerRow != NULL ? ownerRow->GetOwnerGrid() : NULL;
    // A grid can only have been found through the row, so ownerRow is not null once the first test
    // fails. A negative row id is no place in the grid's ranges.
    if (pGrid == NULL || ownerRow->GetRowId() < 0)
        return FALSE;
    return pGrid->IsCellSelected(CUIXGridCellId(ownerRow->GetRowId(), column));
}

void CUIXGridItem::Select(BOOL bSelected)
{
    selected = bSelected;
    CUIXGridCtrl* pGrid = GetOwnerList();
    // Only the grid's current cell gets a button rectangle. In the other cases it is emptied, so
    // no old rectangle stays behind to be hit.
    if (bSelected && HasButton() && pGrid != NULL && pGrid->GetCurrentItem() == this)
        AdjustButtonRect();
    else
        buttonRect.SetRectEmpty();
}

CUIXGridItem* CUIXGridItem::HitTest(CPoint point, int* pnArea)
{
    SyncPlacement();
    // The right edge counts as inside.
    if (point.x < cellRect.left || point.x > cellRect.right || point.y < cellRect.top || point.y >= cellRect.bottom)
        return NULL;
    // Left of the end of the frozen band only the frozen cells are hit.
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL) {
        const CUIXGridColumnsInfo& columns = pGrid->GetColumnsInfo();
        // A scrolled cell can lie partly beneath the frozen columns. With the list area starting
        // at 10 and a frozen width of 100, a point at x = 105 belongs to a frozen cell, and an
        // unfrozen one whose rectangle also covers it answers null.
        if (columns.GetFrozenCount() > 0 && point.x < pGrid->GetListArea().left + columns.GetFrozenWidth() &&
            !columns.IsColumnFrozen(column))
            return NULL;
    }
    if (pnArea != NULL)
        *pnArea = kHitValue;
    return this;
}

int CUIXGridItem::GetColumnAlign()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    // The column may be unset (-1) or beyond the grid's present count. The 0 returned then equals
    // HDF_LEFT.
    if (pGrid == NULL || column < 0 || column >= pGrid->GetColumnCount())
        return 0;
    return pGrid->GetColumnsInfo().GetHeaderAlign(column);
}

BOOL CUIXGridItem::WrapsText() const
{
    const DWORD dwWrap = GridItemFlag_MultiLine | GridItemFlag_WordWrap;
    // Both bits are needed: flags of 0x0220 hold 0x0200 of the mask 0x0600, so the text does not
    // wrap. A merged cell wraps whatever its flags say.
    return (flags & dwWrap) == dwWrap || mergedCells != NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Merged cells

void CUIXGridItem::SetMergedCells(GridMergedCells* pMerged)
{
    // The record is counted and can outlive this item through the other cells of the area, so its
    // pointer to this item is cleared before the reference is given up.
    if (mergedCells != NULL && mergedCells->mainItem == this)
        mergedCells->mainItem = NULL;
    if (mergedCells != NULL)
        mergedCells->Release();
    mergedCells = pMerged;
    if (mergedCells != NULL)
        mergedCells->AddRef();
    // Joining or leaving an area changes whose value FormatValue shows.
    textStale = TRUE;
}

BOOL CUIXGridItem::GetMergedRange(CUIXGridRange& range)
{
    if (mergedCells == NULL)
        return FALSE;
    range = mergedCells->GetRange();
    return TRUE;
}

CRect CUIXGridItem::GetMergedRect()
{
    if (mergedCells == NULL)
        return CRect(0, 0, 0, 0);
    // The rows may have moved since the area was last measured.
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (pGrid != NULL)
        pGrid->RefreshMergedRect(this);
    return mergedCells->GetRect();
}

void CUIXGridItem::UpdateMergedRect()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (mergedCells == NULL || pGrid == NULL)
        return;
    SyncPlacement();
    pGrid->BeginMergedCellPass(mergedCells);
    // A cell with an empty rectangle is not recorded for this pass, which lets the test below
    // notice that the area's starting cell has gone.
    if (!cellRect.IsRectEmpty())
        pGrid->MarkMergedCellPainted(this);
    const CUIXGridCellId id(ownerRow != NULL ? ownerRow->GetRowId() : -1, column);
    // The cell that started the area in an earlier pass and was not met in this one: the area left the view.
    if (id == mergedCells->GetFirstPaintedId() && !mergedCells->IsPainted())
        pGrid->EmptyMergedRect(mergedCells);
}

CUIXGridItem* CUIXGridItem::GetMergedMainItem()
{
    CUIXGridCtrl* pGrid = GetOwnerList();
    if (mergedCells == NULL || pGrid == NULL)
        return NULL;
    // The record caches the main item for the whole area, including a null from a failed search,
    // and trusts it until the grid's rowIdsVersion changes. Code that moves rows relies on that
    // number to have the item looked up again.
    if (mergedCells->mainVersion == pGrid->rowIdsVersion)
        return mergedCells->mainItem;
    // An area that starts in this item's row needs no search for its row.
    const CUIXGridCellId id = mergedCells->GetMainItemId();
    CUIXGridRow* pRow = ownerRow != NULL && ownerRow->GetRowId() == id.m_nRow ? ownerRow : pGrid->GetRow(id.m_nRow);
    mergedCells->mainItem = pRow != NULL ? pRow->ItemAt(id.m_nColumn) : NULL;
    mergedCells->mainVersion = pGrid->rowIdsVersion;
    return mergedCells->mainItem;
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXGridItem::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ReadValue(ar, FALSE);
    else
        WriteValue(ar);
}

// The order and widths here are the archive format, and ReadValue repeats them step by step, so
// the two have to change together. The read-only flag, the merged record and the three percentages
// are not written.
void CUIXGridItem::WriteValue(CArchive& ar)
{
    // The cast names the VARIANT operator, since _variant_t also converts implicitly to numbers
    // and strings.
    ar << static_cast<const VARIANT&>(value);
    ar << itemData;
    ar << editMask << editTemplate << validChars;
    // The count goes first, because ReadValue needs it to know how many strings follow.
    ar << (DWORD)valueList.GetCount();
    for (POSITION pos = valueList.GetHeadPosition(); pos != NULL;)
        ar << valueList.GetNext(pos);
    // The list's width and height as one 8-byte block.
    const LONG list[2] = {listMinWidth, listHeight};
    ar.Write(list, sizeof(list));
    // BOOL and int members are written as 32-bit LONGs, matching the LONG variables they are read
    // into.
    ar << (LONG)enabled << (LONG)allowEdit << flags;
    ar << (LONG)spinMin << (LONG)spinMax;
    ar << (DWORD)backgroundColor << (DWORD)textColor << (LONG)image;
}

// Everything is read into locals first. An archive exception halfway therefore leaves the item as
// it was, and a skipping call still moves the archive past the whole cell.
BOOL CUIXGridItem::ReadValue(CArchive& ar, BOOL bSkip)
{
    COleVariant var;
    ar >> var;
    DWORD dwData, dwCount, dwFlags, dwBackground, dwText;
    CString strMask, strTemplate, strValidChars;
    ar >> dwData >> strMask >> strTemplate >> strValidChars >> dwCount;
    CStringList list;
    for (DWORD i = 0; i < dwCount; i++) {
        CString str;
        ar >> str;
        list.AddTail(str);
    }
    LONG listSize[2];
    // EnsureRead throws when the archive ends early, where Read would return a smaller count.
    ar.EnsureRead(listSize, sizeof(listSize));
    LONG lEnabled, lAllowEdit, lSpinMin, lSpinMax, lImage;
    ar >> lEnabled >> lAllowEdit >> dwFlags >> lSpinMin >> lSpinMax >> dwBackground >> dwText >> lImage;
    if (bSkip)
        return TRUE;
    // Takes the archived type along with the value, without SetValue's type check. It can raise
    // _com_error, so it comes before the other fields are touched.
    StoreValue(var);
    itemData = dwData;
    editMask = strMask;
    editTemplate = strTemplate;
    validChars = strValidChars;
    valueList.RemoveAll();
    // Appends copies of the strings, so the local list may go out of scope afterwards.
    valueList.AddTail(&list);
    listMinWidth = listSize[0];
    listHeight = listSize[1];
    enabled = lEnabled;
    allowEdit = lAllowEdit;
    // The archived flags replace the whole word, including what SetFlags chose during
    // construction.
    flags = dwFlags;
    spinMin = lSpinMin;
    spinMax = lSpinMax;
    backgroundColor = dwBackground;
    textColor = dwText;
    image = lImage;
    return TRUE;
}
