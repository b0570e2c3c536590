// CCheckListBox: an owner-drawn list box with a check box before each item.
//
// Each item's data slot holds a CheckData block (check state, enabled flag and the caller's own item data);
// LB_GETITEMDATA and LB_SETITEMDATA are answered from the block, so callers see only their own data.
#include <afxwin.h>

#include <algorithm>
#include <vector>

namespace {

struct CheckData
{
    int nCheck;
    BOOL bEnabled;
    DWORD_PTR dwUserData;
};

const int kCheckSize = 13;      // the check box square, as the system draws it
const int kCheckMargin = 2;     // space around the check box

} // namespace

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_MESSAGE(LB_ADDSTRING, &CCheckListBox::OnLBAddString)
    ON_MESSAGE(LB_INSERTSTRING, &CCheckListBox::OnLBInsertString)
    ON_MESSAGE(LB_GETITEMDATA, &CCheckListBox::OnLBGetItemData)
    ON_MESSAGE(LB_SETITEMDATA, &CCheckListBox::OnLBSetItemData)
END_MESSAGE_MAP()

CCheckListBox::CCheckListBox() : m_nStyle(BS_AUTOCHECKBOX) {}

CCheckListBox::~CCheckListBox()
{
    DestroyWindow();
}

BOOL CCheckListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    ASSERT(dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
    return CListBox::Create(dwStyle, rect, pParentWnd, nID);
}

void CCheckListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    // A list box from a dialog template measured its items before it was attached: give fixed-height lists
    // room for the check box now.
    if ((GetStyle() & LBS_OWNERDRAWFIXED) && GetItemHeight(0) < kCheckSize + kCheckMargin)
        SetItemHeight(0, kCheckSize + kCheckMargin);
}

// A list created here measured its items before the check list saw them: a fixed-height list of strings gets
// room for the check box. Derived lists chain to this handler.
int CCheckListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD dwStyle = GetStyle();
    if ((dwStyle & LBS_OWNERDRAWFIXED) && (dwStyle & LBS_HASSTRINGS) &&
        GetItemHeight(0) < kCheckSize + kCheckMargin) {
        if (SetItemHeight(0, kCheckSize + kCheckMargin) == LB_ERR)
            return -1;
    }
    return 0;
}

void CCheckListBox::SetCheckStyle(UINT nStyle)
{
    ASSERT(nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_AUTO3STATE || nStyle == BS_3STATE);
    m_nStyle = nStyle;
}

/////////////////////////////////////////////////////////////////////////////
// Item data

static CheckData* GetCheckData(CWnd* pWnd, int nIndex)
{
    if (nIndex < 0)
        return NULL;
    LRESULT r = pWnd->DefWindowProc(LB_GETITEMDATA, (WPARAM)nIndex, 0);
    if (r == LB_ERR || r == 0)
        return NULL;
    return reinterpret_cast<CheckData*>(r);
}

// Makes sure item nIndex carries a CheckData block; answers it (NULL for a bad index).
static CheckData* EnsureCheckData(CWnd* pWnd, int nIndex)
{
    CheckData* pData = GetCheckData(pWnd, nIndex);
    if (pData == NULL && nIndex >= 0 && nIndex < (int)pWnd->DefWindowProc(LB_GETCOUNT, 0, 0)) {
        pData = new CheckData{ 0, TRUE, 0 };
        pWnd->DefWindowProc(LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)pData);
    }
    return pData;
}

// Adds or inserts an item (message LB_ADDSTRING or LB_INSERTSTRING) and gives it a fresh CheckData block.
// Without LBS_HASSTRINGS the "string" is the caller's item data.
static LRESULT AddItemWithCheckData(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    bool hasStrings = (pWnd->GetStyle() & LBS_HASSTRINGS) != 0;
    LRESULT nIndex = pWnd->DefWindowProc(message, wParam, lParam);
    if (nIndex >= 0) {
        CheckData* pData = new CheckData{ 0, TRUE, hasStrings ? 0 : (DWORD_PTR)lParam };
        pWnd->DefWindowProc(LB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)pData);
    }
    return nIndex;
}

LRESULT CCheckListBox::OnLBAddString(WPARAM wParam, LPARAM lParam)
{
    return AddItemWithCheckData(this, LB_ADDSTRING, wParam, lParam);
}

LRESULT CCheckListBox::OnLBInsertString(WPARAM wParam, LPARAM lParam)
{
    return AddItemWithCheckData(this, LB_INSERTSTRING, wParam, lParam);
}

LRESULT CCheckListBox::OnLBGetItemData(WPARAM wParam, LPARAM)
{
    LRESULT r = DefWindowProc(LB_GETITEMDATA, wParam, 0);
    if (r == LB_ERR)
        return LB_ERR;
    CheckData* pData = reinterpret_cast<CheckData*>(r);
    return pData != NULL ? (LRESULT)pData->dwUserData : 0;
}

LRESULT CCheckListBox::OnLBSetItemData(WPARAM wParam, LPARAM lParam)
{
    CheckData* pData = EnsureCheckData(this, (int)wParam);
    if (pData == NULL)
        return LB_ERR;
    pData->dwUserData = (DWORD_PTR)lParam;
    return 0;
}

DWORD_PTR CCheckListBox::GetItemData(int nIndex) const
{
    return (DWORD_PTR)SendMessage(LB_GETITEMDATA, nIndex);
}

int CCheckListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return (int)SendMessage(LB_SETITEMDATA, nIndex, (LPARAM)dwItemData);
}

void CCheckListBox::DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    // The list box is forgetting the item: free our block and pass the caller's data on.
    CheckData* pData = reinterpret_cast<CheckData*>(lpDeleteItemStruct->itemData);
    DELETEITEMSTRUCT dis = *lpDeleteItemStruct;
    dis.itemData = pData != NULL ? (ULONG_PTR)pData->dwUserData : 0;
    delete pData;
    CListBox::DeleteItem(&dis);
}

/////////////////////////////////////////////////////////////////////////////
// Checks

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    CheckData* pData = EnsureCheckData(this, nIndex);
    if (pData == NULL)
        return;
    pData->nCheck = nCheck;
    InvalidateCheck(nIndex);
}

int CCheckListBox::GetCheck(int nIndex) const
{
    CheckData* pData = GetCheckData(const_cast<CCheckListBox*>(this), nIndex);
    return pData != NULL ? pData->nCheck : 0;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    CheckData* pData = EnsureCheckData(this, nIndex);
    if (pData == NULL)
        return;
    pData->bEnabled = bEnabled;
    CRect rect;
    if (GetItemRect(nIndex, &rect) != LB_ERR)
        InvalidateRect(&rect);
}

BOOL CCheckListBox::IsEnabled(int nIndex) const
{
    CheckData* pData = GetCheckData(const_cast<CCheckListBox*>(this), nIndex);
    return pData != NULL ? pData->bEnabled : TRUE;
}

int CCheckListBox::NextCheck(int nCheck) const
{
    if (m_nStyle == BS_AUTO3STATE || m_nStyle == BS_3STATE)
        return (nCheck + 1) % 3;
    return nCheck == 0 ? 1 : 0;
}

void CCheckListBox::ToggleCheck(int nIndex)
{
    if (!IsEnabled(nIndex))
        return;
    // Plain check boxes (BS_CHECKBOX, BS_3STATE) only notify: the owner decides the new state.
    if (m_nStyle == BS_AUTOCHECKBOX || m_nStyle == BS_AUTO3STATE) {
        SetCheck(nIndex, NextCheck(GetCheck(nIndex)));
    }
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), (LPARAM)m_hWnd);
}

void CCheckListBox::SetSelectionCheck(int nCheck)
{
    int nCount = GetSelCount();
    if (nCount <= 0)
        return;
    std::vector<int> items(nCount);
    nCount = GetSelItems(nCount, items.data());
    for (int i = 0; i < nCount; i++) {
        if (IsEnabled(items[i]))
            SetCheck(items[i], nCheck);
    }
}

CRect CCheckListBox::OnGetCheckPosition(CRect /*rectItem*/, CRect rectCheckBox)
{
    return rectCheckBox;
}

namespace {

// The check box square at the left of an item, vertically centred.
CRect CheckBoxRect(const CRect& rectItem)
{
    int top = rectItem.top + std::max(0, (rectItem.Height() - kCheckSize) / 2);
    return CRect(rectItem.left + kCheckMargin / 2, top, rectItem.left + kCheckMargin / 2 + kCheckSize,
                 top + kCheckSize);
}

} // namespace

int CCheckListBox::CheckFromPoint(CPoint point, BOOL& bInCheck)
{
    bInCheck = FALSE;
    BOOL bOutside = TRUE;
    UINT nIndex = ItemFromPoint(point, bOutside);
    if (bOutside || (int)nIndex >= GetCount())
        return -1;
    CRect rectItem;
    if (GetItemRect((int)nIndex, &rectItem) == LB_ERR)
        return -1;
    CRect rectCheck = OnGetCheckPosition(rectItem, CheckBoxRect(rectItem));
    bInCheck = rectCheck.PtInRect(point);
    return (int)nIndex;
}

void CCheckListBox::InvalidateCheck(int nIndex)
{
    CRect rectItem;
    if (m_hWnd == NULL || GetItemRect(nIndex, &rectItem) == LB_ERR)
        return;
    CRect rectCheck = OnGetCheckPosition(rectItem, CheckBoxRect(rectItem));
    InvalidateRect(&rectCheck, FALSE);
}

/////////////////////////////////////////////////////////////////////////////
// Drawing

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if ((int)lpMeasureItemStruct->itemHeight < kCheckSize + kCheckMargin)
        lpMeasureItemStruct->itemHeight = kCheckSize + kCheckMargin;
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if ((int)lpDIS->itemID < 0)
        return;
    HDC hDC = lpDIS->hDC;
    CRect rectItem(lpDIS->rcItem);
    CheckData* pData = reinterpret_cast<CheckData*>(lpDIS->itemData);
    int nCheck = pData != NULL ? pData->nCheck : 0;
    BOOL bEnabled = (pData == NULL || pData->bEnabled) && IsWindowEnabled();

    CRect rectCheck = OnGetCheckPosition(rectItem, CheckBoxRect(rectItem));
    CRect rectText(rectCheck.right + kCheckMargin, rectItem.top, rectItem.right, rectItem.bottom);
    if (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        UINT nState = DFCS_BUTTONCHECK;
        if (nCheck == 1)
            nState |= DFCS_CHECKED;
        else if (nCheck == 2)
            nState = DFCS_BUTTON3STATE | DFCS_CHECKED;
        if (!bEnabled)
            nState |= DFCS_INACTIVE;
        RECT rcBack = { rectItem.left, rectItem.top, rectText.left, rectItem.bottom };
        ::FillRect(hDC, &rcBack, ::GetSysColorBrush(COLOR_WINDOW));
        ::DrawFrameControl(hDC, &rectCheck, DFC_BUTTON, nState);

        // The text part: selection colours, then the item's string.
        bool selected = (lpDIS->itemState & ODS_SELECTED) != 0;
        COLORREF clrBack = ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
        COLORREF clrText = ::GetSysColor(!bEnabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        COLORREF oldBack = ::SetBkColor(hDC, clrBack);
        COLORREF oldText = ::SetTextColor(hDC, clrText);
        ::ExtTextOut(hDC, 0, 0, ETO_OPAQUE, &rectText, NULL, 0, NULL);
        if (GetStyle() & LBS_HASSTRINGS) {
            CString text;
            GetText((int)lpDIS->itemID, text);
            CRect rectLabel = rectText;
            rectLabel.left += 2;
            ::DrawText(hDC, text, text.GetLength(), &rectLabel, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        ::SetTextColor(hDC, oldText);
        ::SetBkColor(hDC, oldBack);
        if (lpDIS->itemState & ODS_FOCUS)
            ::DrawFocusRect(hDC, &rectText);
    } else if (lpDIS->itemAction & ODA_FOCUS) {
        // The focus frame is drawn by inversion: drawing it again removes it.
        ::DrawFocusRect(hDC, &rectText);
    }
}

/////////////////////////////////////////////////////////////////////////////
// Input

void CCheckListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    BOOL bInCheck = FALSE;
    int nIndex = CheckFromPoint(point, bInCheck);
    if (nIndex >= 0 && bInCheck) {
        // The item whose box was clicked is selected first, through the list's own click: the parent that
        // hears of the change acts on the selected item.
        if (!IsEnabled(nIndex))
            return;
        CListBox::OnLButtonDown(nFlags, point);
        ToggleCheck(nIndex);
        return;
    }
    CListBox::OnLButtonDown(nFlags, point);
}

void CCheckListBox::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click on the box is a second click on it.
    BOOL bInCheck = FALSE;
    int nIndex = CheckFromPoint(point, bInCheck);
    if (nIndex >= 0 && bInCheck) {
        ToggleCheck(nIndex);
        return;
    }
    CListBox::OnLButtonDblClk(nFlags, point);
}

void CCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE) {
        int nIndex = GetCaretIndex();
        if (nIndex >= 0 && nIndex < GetCount() && IsEnabled(nIndex)) {
            DWORD style = GetStyle();
            if ((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) && GetSel(nIndex) > 0 &&
                (m_nStyle == BS_AUTOCHECKBOX || m_nStyle == BS_AUTO3STATE)) {
                // Every selected item takes the caret item's new state.
                int nCheck = NextCheck(GetCheck(nIndex));
                SetSelectionCheck(nCheck);
                CWnd* pParent = GetParent();
                if (pParent != NULL)
                    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), (LPARAM)m_hWnd);
            } else {
                ToggleCheck(nIndex);
            }
        }
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
