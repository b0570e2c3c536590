// The standard controls: CStatic, CButton, CBitmapButton, CEdit, CComboBox, CListBox, CScrollBar.
#include <afxwin.h>

#include <algorithm>

// Wraps the standard Windows control classes in window objects. Creation passes the system class
// name to CWnd::Create, and queries and changes go to the control as messages or API calls whose
// packed results are unpacked here. Owner drawing runs the other way: Windows sends the message to
// the parent, which hands it back through OnChildNotify, and that calls the control's own virtual
// functions and answers TRUE for handled. The plain controls' versions of those virtuals do
// nothing, so a derived class supplies the drawing, as the bitmap button does from bitmaps that
// have to be loaded first.
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

// The objects are destroyed with their windows: a control object that goes away first takes its window along.
CStatic::~CStatic() { DestroyWindow(); }
// DestroyWindow runs while the object is still a CButton, so messages sent during the teardown
// reach CButton's virtual functions. Overrides of a further derived class are already out of reach
// at this point.
CButton::~CButton() { DestroyWindow(); }
// The window is left to CButton's destructor, which runs after this one.
CBitmapButton::~CBitmapButton() {}
CEdit::~CEdit() { DestroyWindow(); }
CComboBox::~CComboBox() { DestroyWindow(); }
CListBox::~CListBox() { DestroyWindow(); }
CScrollBar::~CScrollBar() { DestroyWindow(); }

/////////////////////////////////////////////////////////////////////////////
// CStatic

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("STATIC"), lpszText, dwStyle, rect, pParentWnd, nID);
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

// Takes back only the draw request; every other message goes on to CWnd. TRUE tells the caller
// that the message needs no further handling.
BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    // pResult may be NULL when the caller does not want the message result; the drawing is done
    // either way.
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CButton

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("BUTTON"), lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// Does nothing, so a button with the owner-draw style stays blank until a derived class overrides
// this.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CBitmapButton

BOOL CBitmapButton::LoadBitmaps(LPCTSTR lpszBitmapResource, LPCTSTR lpszBitmapResourceSel,
                                LPCTSTR lpszBitmapResourceFocus, LPCTSTR lpszBitmapResourceDisabled)
{
    // The old bitmaps go first, because each CBitmap object can own only one handle. It also means
    // that a look not supplied this time does not survive from an earlier load.
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();

    // The normal bitmap is required: without it the method stops here with all four objects empty.
    if (!m_bitmap.LoadBitmap(lpszBitmapResource))
        return FALSE;
    // A failed optional bitmap does not stop the others from loading. The result is then FALSE,
    // but whatever did load stays in use, and DrawItem falls back for the look that is absent.
    BOOL bAllLoaded = TRUE;
    if (lpszBitmapResourceSel != NULL && !m_bitmapSel.LoadBitmap(lpszBitmapResourceSel))
        bAllLoaded = FALSE;
    if (lpszBitmapResourceFocus != NULL && !m_bitmapFocus.LoadBitmap(lpszBitmapResourceFocus))
        bAllLoaded = FALSE;
    if (lpszBitmapResourceDisabled != NULL && !m_bitmapDisabled.LoadBitmap(lpszBitmapResourceDisabled))
        bAllLoaded = FALSE;
    return bAllLoaded;
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled)
{
    // An ID of 0 becomes NULL, which the string version takes as a look that was not asked for
    // rather than as a failure.
    return LoadBitmaps(MAKEINTRESOURCE(nIDBitmapResource),
                       nIDBitmapResourceSel != 0 ? MAKEINTRESOURCE(nIDBitmapResourceSel) : NULL,
                       nIDBitmapResourceFocus != 0 ? MAKEINTRESOURCE(nIDBitmapResourceFocus) : NULL,
                       nIDBitmapResourceDisabled != 0 ? MAKEINTRESOURCE(nIDBitmapResourceDisabled) : NULL);
}

// Attaches this object to an existing dialog button and derives the resource names from its
// caption: the caption OK gives OKU, OKD, OKF and OKX. The normal and pressed bitmaps must both
// load. A FALSE after the first step leaves the button subclassed.
BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent)
{
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    CString buttonName;
    GetWindowText(buttonName);
    // Without a caption the names would shrink to the bare suffix letters, so nothing is loaded.
    if (buttonName.IsEmpty())
        return FALSE;
    if (!LoadBitmaps(CString(buttonName + _T("U")), CString(buttonName + _T("D"))))
        return FALSE;
    // The focused and disabled looks are optional.
    m_bitmapFocus.LoadBitmap(CString(buttonName + _T("F")));
    // The results of these two loads are ignored; an object left empty is skipped when DrawItem
    // picks a bitmap.
    m_bitmapDisabled.LoadBitmap(CString(buttonName + _T("X")));
    // Has to follow the loading, since the size is read from the normal bitmap.
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    BITMAP bm;
    // With no bitmap, or one that cannot be queried, the button keeps its present size.
    if (m_bitmap.m_hObject == NULL || m_bitmap.GetBitmap(&bm) == 0)
        return;
    // SWP_NOMOVE makes Windows ignore the -1, -1 position, so only width and height change.
    // Nothing is redrawn here; the caller has to see to that if the button is already visible.
    SetWindowPos(NULL, -1, -1, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // The states are tested in the order pressed, focused, disabled, and a state counts only if
    // its bitmap is loaded. A button that is both pressed and focused but has no pressed bitmap
    // shows the focused one; with neither it shows the normal one.
    CBitmap* pBitmap = &m_bitmap;
    UINT state = lpDIS->itemState;
    if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject != NULL)
        pBitmap = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject != NULL)
        pBitmap = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject != NULL)
        pBitmap = &m_bitmapDisabled;
    // A button whose bitmaps were never loaded draws nothing.
    if (pBitmap->m_hObject == NULL)
        return;

    HDC hMemDC = ::CreateCompatibleDC(lpDIS->hDC);
    if (hMemDC == NULL)
        return;
    // The previous object is kept so that it can be selected back before the DC is deleted. A
    // bitmap still selected into a DC could not be deleted by its CBitmap later.
    HGDIOBJ hOld = ::SelectObject(hMemDC, pBitmap->m_hObject);
    // The copy is one to one from the bitmap's top left corner, without stretching: a larger
    // bitmap is cut off at the item rectangle.
    const RECT& rc = lpDIS->rcItem;
    ::BitBlt(lpDIS->hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, hMemDC, 0, 0, SRCCOPY);
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
}

/////////////////////////////////////////////////////////////////////////////
// CEdit

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("EDIT"), NULL, dwStyle, rect, pParentWnd, nID);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // The message writes both positions through pointers, which gives full 32-bit values; its
    // return value packs them into 16 bits each. The end position is the one after the last
    // selected character.
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    nStartChar = (int)start;
    nEndChar = (int)end;
}

CPoint CEdit::PosFromChar(UINT nChar) const
{
    LRESULT pos = SendMessage(EM_POSFROMCHAR, nChar);
    // Each half is cast to short to keep its sign, as a character scrolled out of view has
    // negative coordinates: 0xFFF0 becomes -16, not 65520.
    return CPoint((short)LOWORD(pos), (short)HIWORD(pos));
}

// EM_GETLINE reads the buffer size from the buffer's first word.
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    // The size has to fit in a WORD, so it is capped at 0xFFFF; a plain cast would turn 70000 into
    // 4464. The control adds no terminating null, so the caller must use the returned count as the
    // length.
    if (lpszBuffer == NULL || nMaxLength < 1)
        return 0;
    *(LPWORD)lpszBuffer = (WORD)std::min(nMaxLength, 0xFFFF);
    return (int)SendMessage(EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
}

BOOL CEdit::ShowBalloonTip(LPCWSTR lpszTitle, LPCWSTR lpszText, INT ttiIcon)
{
    // The strings are wide in every build, as the structure requires. It lives on the stack and is
    // needed only during the call.
    EDITBALLOONTIP ebt;
    ebt.cbStruct = sizeof(ebt);
    ebt.pszTitle = lpszTitle;
    ebt.pszText = lpszText;
    ebt.ttiIcon = ttiIcon;
    return ShowBalloonTip(&ebt);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // The low word is the start and the high word the end: MAKELONG(2, 5) selects characters 2 to
    // 4. Positions above 65535 need the version with two ints.
    SendMessage(EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
    // EM_SETSEL does not scroll by itself, so the caret is brought into view by a second message,
    // sent after the selection is in place.
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    // A range of 0 to -1 selects the whole text, and a start of -1 removes the selection.
    SendMessage(EM_SETSEL, (WPARAM)nStartChar, (LPARAM)nEndChar);
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

namespace {

// The owner-draw messages a combo box or list box gets back from its parent, handed to its own virtual
// functions; false for any other message. A compare answers with its result, the others with TRUE.
template <class CTRL>
bool ReflectOwnerDraw(CTRL& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    // TRUE is the answer for handled; only the compare replaces it, with a negative, zero or
    // positive order.
    LRESULT lResult = TRUE;
    switch (message) {
    case WM_DRAWITEM:
        control.DrawItem((LPDRAWITEMSTRUCT)lParam);
        break;
    case WM_MEASUREITEM:
        control.MeasureItem((LPMEASUREITEMSTRUCT)lParam);
        break;
    case WM_COMPAREITEM:
        lResult = control.CompareItem((LPCOMPAREITEMSTRUCT)lParam);
        break;
    case WM_DELETEITEM:
        control.DeleteItem((LPDELETEITEMSTRUCT)lParam);
        break;
    default:
        // pResult is left untouched here, so the caller can pass the same arguments on to CWnd.
        return false;
    }
    if (pResult != NULL)
        *pResult = lResult;
    return true;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CComboBox

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("COMBOBOX"), NULL, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // The length excludes the terminating null, hence the extra character in the buffer below. A
    // bad index gives CB_ERR and an empty string.
    int nLen = GetLBTextLen(nIndex);
    if (nLen == CB_ERR) {
        rString.Empty();
        return;
    }
    int nCopied = GetLBText(nIndex, rString.GetBuffer(nLen + 1));
    // CB_ERR is -1, which ReleaseBuffer would take as a request to measure the text by its null,
    // so a failed copy is turned into length 0 instead.
    rString.ReleaseBuffer(nCopied == CB_ERR ? 0 : nCopied);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Calls all items equal, so a sorted owner-draw combo box without strings gets no meaningful order
// unless this is overridden.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (ReflectOwnerDraw(*this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

/////////////////////////////////////////////////////////////////////////////
// CListBox

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("LISTBOX"), NULL, dwStyle, rect, pParentWnd, nID);
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    // The point is in client coordinates. The reply holds the nearest item in the low word and, in
    // the high word, whether the point lies outside the client area: 0x00010007 means item 7,
    // outside.
    DWORD dw = (DWORD)SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    bOutside = HIWORD(dw) != 0;
    return LOWORD(dw);
}

// LB_SELITEMRANGE takes the range in one LPARAM, so a range of one item can be deselected as well (the EX
// message tells selecting from deselecting by the order of its bounds).
int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem)
{
    // Both bounds are packed into 16 bits each, so item indexes up to 65535 can be addressed. The
    // first item goes into the low word.
    return (int)SendMessage(LB_SELITEMRANGE, bSelect, MAKELONG(nFirstItem, nLastItem));
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    // Works like CComboBox::GetLBText: LB_ERR from either call ends in an empty string, and the
    // null needs one character more than the length.
    int nLen = GetTextLen(nIndex);
    if (nLen == LB_ERR) {
        rString.Empty();
        return;
    }
    int nCopied = GetText(nIndex, rString.GetBuffer(nLen + 1));
    rString.ReleaseBuffer(nCopied == LB_ERR ? 0 : nCopied);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
// An override may return an item index for the default action on that item, or -2 when it has
// dealt with the key entirely.
int CListBox::VKeyToItem(UINT, UINT) { return -1; }    // the list box's own handling
int CListBox::CharToItem(UINT, UINT) { return -1; }

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Owner-draw messages are tried first; the two keyboard messages follow, and what remains goes
    // to CWnd.
    if (ReflectOwnerDraw(*this, message, lParam, pResult))
        return TRUE;
    if (message != WM_VKEYTOITEM && message != WM_CHARTOITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    // The low word carries the key or character and the high word the caret position. The answer
    // is the whole purpose of these calls, so with no place to store it the virtual functions are
    // not called.
    if (pResult != NULL) {
        *pResult = message == WM_VKEYTOITEM ? VKeyToItem(LOWORD(wParam), HIWORD(wParam))
                                            : CharToItem(LOWORD(wParam), HIWORD(wParam));
    }
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CScrollBar

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("SCROLLBAR"), NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    // The size is filled in for the caller, who must still set fMask and the fields it names. The
    // API returns the thumb position, where 0 is a valid value, so it is not used as a success
    // flag.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    // nMask overwrites the caller's fMask and decides which fields are filled in.
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}

int CScrollBar::GetScrollLimit()
{
    // The highest position the thumb can reach by scrolling. With a maximum of 99 and a page of 10
    // it is 99 - 9 = 90, where the last page shows 90 to 99. A page of 0 or 1 leaves the maximum
    // as it is.
    SCROLLINFO info;
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
        return 0;
    int nLimit = info.nMax;
    if (info.nPage > 1)
        nLimit -= (int)info.nPage - 1;
    return nLimit;
}
