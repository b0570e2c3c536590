// The common controls: CToolTipCtrl, CHeaderCtrl, CListCtrl, CTreeCtrl, CTabCtrl, CProgressCtrl, CAnimateCtrl,
// CSpinButtonCtrl, CSliderCtrl. (CImageList is in imagelist.cpp, CRichEditCtrl in richedit.cpp.)
#include <afxcmn.h>

#include <vector>

// Wraps the system's common controls: a method packs its arguments into the structure a control
// message wants, sends it and unpacks the answer, while the items, columns and ranges themselves
// stay in the control. Creation registers the window classes first and then goes through
// CWnd::CreateEx, so a control must be created or attached before its other methods are used. The
// list and tree share one growing-buffer reader for item texts, and the tooltip methods share one
// routine that names a tool. Traffic also runs the other way: WM_DRAWITEM comes back through
// OnChildNotify to DrawItem, and a list view repaints a column when its header reports a change.
void AfxRegisterCommonControlClasses_();   // dialog.cpp

// These give the classes their run-time type information, as IsKindOf and DYNAMIC_DOWNCAST need
// it; the macro does not make them creatable by name.
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CReBarCtrl, CWnd)

// The objects are destroyed with their windows: a control object that goes away first takes its window along.
CToolTipCtrl::~CToolTipCtrl() { DestroyWindow(); }
CHeaderCtrl::~CHeaderCtrl() { DestroyWindow(); }
// While this destructor runs the object is still a CListCtrl, so messages sent during the window's
// destruction can reach its OnNotify and OnChildNotify. Overrides in a class derived from it are
// already out of reach by then.
CListCtrl::~CListCtrl() { DestroyWindow(); }
CTreeCtrl::~CTreeCtrl() { DestroyWindow(); }
CTabCtrl::~CTabCtrl() { DestroyWindow(); }
CProgressCtrl::~CProgressCtrl() { DestroyWindow(); }
CAnimateCtrl::~CAnimateCtrl() { DestroyWindow(); }
CSpinButtonCtrl::~CSpinButtonCtrl() { DestroyWindow(); }
CSliderCtrl::~CSliderCtrl() { DestroyWindow(); }
CReBarCtrl::~CReBarCtrl() { DestroyWindow(); }

namespace {

// The tool record up to lParam (version 2): every version of the control accepts it, while the full record
// is refused by controls older than version 6.
const UINT kToolInfoSize = CCSIZEOF_STRUCT(TOOLINFO, lParam);

// Common path of the Create and CreateEx methods made by IMPLEMENT_CREATE. The controls get no
// window text.
BOOL CreateControl(CWnd* pWnd, LPCTSTR lpszClass, DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID)
{
    // Must come before the creation: a window cannot be created from a class name that is not
    // registered yet.
    AfxRegisterCommonControlClasses_();
    // The qualified name calls CWnd's own CreateEx directly, past any override in the class of
    // pWnd.
    return pWnd->CWnd::CreateEx(dwExStyle, lpszClass, NULL, dwStyle, rect, pParentWnd, nID);
}

// Reads an item's text through a getter that truncates to the buffer; the buffer grows until the text fits.
template <class Getter>
CString ReadGrowingText(Getter get)
{
    // The getter answers the number of characters it copied, without the terminator. A count that
    // fills the buffer may mean a cut text, so it is read again with a larger one.
    CString text;
    // The sizes run 256, 1024, 4096 and so on up to 1048576 characters, which bounds the loop even
    // if a getter keeps reporting a full buffer.
    for (int size = 256; size <= (1 << 20); size *= 4) {
        LPTSTR buffer = text.GetBuffer(size);
        // A getter that writes nothing then leaves an empty string rather than old characters.
        buffer[0] = 0;
        int length = get(buffer, size);
        if (length < 0)
            length = 0;
        // With size 256 a count of 254 is taken as complete, but 255 is not: a text of exactly 255
        // characters looks the same as a longer one cut off, so it costs one more round.
        if (length < size - 1) {
            text.ReleaseBuffer(length);
            return text;
        }
        // The partial text is dropped before the next round; GetBuffer must be paired with
        // ReleaseBuffer before the string is used again.
        text.ReleaseBuffer(0);
    }
    // Reached only when even the largest buffer came back full: the answer is then empty, not a
    // truncated text.
    return text;
}

} // namespace

// Defines both creation methods of a control class; they differ only in the extended style, which
// Create passes as 0. The class must declare both with exactly these signatures.
#define IMPLEMENT_CREATE(theClass, windowClass)                                                                 \
    BOOL theClass::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)                          \
    {                                                                                                           \
        return CreateControl(this, windowClass, 0, dwStyle, rect, pParentWnd, nID);                             \
    }                                                                                                           \
    BOOL theClass::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)       \
    {                                                                                                           \
        return CreateControl(this, windowClass, dwExStyle, dwStyle, rect, pParentWnd, nID);                     \
    }

// CToolTipCtrl is not in this list: it is a popup without a rectangle or control ID, and has its
// own creation methods below.
IMPLEMENT_CREATE(CHeaderCtrl, WC_HEADER)
IMPLEMENT_CREATE(CListCtrl, WC_LISTVIEW)
IMPLEMENT_CREATE(CTreeCtrl, WC_TREEVIEW)
IMPLEMENT_CREATE(CTabCtrl, WC_TABCONTROL)
IMPLEMENT_CREATE(CProgressCtrl, PROGRESS_CLASS)
IMPLEMENT_CREATE(CAnimateCtrl, ANIMATE_CLASS)
IMPLEMENT_CREATE(CSpinButtonCtrl, UPDOWN_CLASS)
IMPLEMENT_CREATE(CSliderCtrl, TRACKBAR_CLASS)
IMPLEMENT_CREATE(CReBarCtrl, REBARCLASSNAME)

#undef IMPLEMENT_CREATE

/////////////////////////////////////////////////////////////////////////////
// CToolTipCtrl

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    return CreateEx(pParentWnd, dwStyle, 0);
}

// The tip is a popup, so pParentWnd becomes its owner window rather than a parent that clips it.
// Position and size are left at their defaults because the control places itself when it shows a
// tip.
BOOL CToolTipCtrl::CreateEx(CWnd* pParentWnd, DWORD dwStyle, DWORD dwStyleEx)
{
    AfxRegisterCommonControlClasses_();
    BOOL ok = CWnd::CreateEx(dwStyleEx, TOOLTIPS_CLASS, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), NULL, NULL);
    // The owner is recorded only once there is a window.
    if (ok)
        SetOwner(pParentWnd);
    return ok;
}

// Builds the key by which the control finds a tool: the pair of hwnd and uId. Adding, changing and
// deleting a tool must pass the same pWnd and nIDTool, or the control will not recognise it.
void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    ::ZeroMemory(&ti, sizeof(ti));
    // The control tells the version of the record by this size, so it must be set before any
    // message is sent.
    ti.cbSize = kToolInfoSize;
    HWND hWnd = pWnd->GetSafeHwnd();
    if (nIDTool == 0) {
        // The whole window is the tool: it is named by its handle, and its parent receives the notifications.
        ti.hwnd = ::GetParent(hWnd);
        // TTF_SUBCLASS is not set here or in AddTool, so the control does not watch the tool's
        // window by itself: mouse messages have to be relayed to it.
        ti.uFlags = TTF_IDISHWND;
        ti.uId = (UINT_PTR)hWnd;
    } else {
        // A tool inside a window: the window's handle and the caller's nonzero ID name it, and its
        // area comes from the rectangle given to AddTool or SetToolRect.
        ti.hwnd = hWnd;
        ti.uId = nIDTool;
    }
}

// Adds a tool whose text is a string resource. The rectangle matters only for a tool with an ID;
// with nIDTool 0 the control uses the whole window and ignores it.
BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRectTool != NULL)
        ti.rect = *lpRectTool;
    // String resources are stored in blocks of 16, numbered from 1, so the module is looked up by
    // block: string 100 lies in block (100 >> 4) + 1 = 7.
    ti.hinst = AfxFindResourceHandle(MAKEINTRESOURCE((nIDText >> 4) + 1), RT_STRING);
    // The ID travels in the pointer itself; the control loads the string from hinst.
    ti.lpszText = MAKEINTRESOURCE(nIDText);
    return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRectTool != NULL)
        ti.rect = *lpRectTool;
    // The cast only satisfies the structure's type; the control does not write through this
    // pointer when adding a tool. LPSTR_TEXTCALLBACK may be passed to have the text asked for by
    // notification.
    ti.lpszText = (LPTSTR)lpszText;
    return (BOOL)SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOL, 0, (LPARAM)&ti);
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // The control copies at most 80 characters without the buffer size (older versions) and the size given
    // in wParam otherwise.
    const int kSize = 1024;
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = str.GetBuffer(kSize);
    // An unknown tool then gives an empty string.
    ti.lpszText[0] = 0;
    SendMessage(TTM_GETTEXT, kSize, (LPARAM)&ti);
    // Without a length, ReleaseBuffer measures the string by its terminator.
    str.ReleaseBuffer();
}

BOOL CToolTipCtrl::GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    FillInToolInfo(ToolInfo, pWnd, nIDTool);
    // FillInToolInfo clears only the TOOLINFO part, so the text buffer behind it is terminated
    // here. lpszText must point to it before the message, as the control copies the tool's text
    // there.
    ToolInfo.szText[0] = 0;
    ToolInfo.lpszText = ToolInfo.szText;
    return (BOOL)SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)&ToolInfo);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // lpRect must not be NULL, unlike in AddTool. The rectangle is in client coordinates of the
    // tool's window.
    ti.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECT, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const
{
    TTHITTESTINFO hti;
    ::ZeroMemory(&hti, sizeof(hti));
    // The inner record carries its own size, which must be set as in FillInToolInfo.
    hti.ti.cbSize = kToolInfoSize;
    hti.hwnd = pWnd->GetSafeHwnd();
    hti.pt = pt;
    if (!SendMessage(TTM_HITTEST, 0, (LPARAM)&hti))
        return FALSE;
    // Only the bytes up to and including lParam are copied, so a longer record of the caller's
    // keeps its later fields. On a miss the function has already returned and lpToolInfo is
    // untouched.
    if (lpToolInfo != NULL)
        ::CopyMemory(lpToolInfo, &hti.ti, kToolInfoSize);
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = (LPTSTR)lpszText;
    SendMessage(TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFO ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // The same block lookup as in AddTool: 16 strings to a block.
    ti.hinst = AfxFindResourceHandle(MAKEINTRESOURCE((nIDText >> 4) + 1), RT_STRING);
    ti.lpszText = MAKEINTRESOURCE(nIDText);
    SendMessage(TTM_UPDATETIPTEXT, 0, (LPARAM)&ti);
}

CSize CToolTipCtrl::GetBubbleSize(LPTOOLINFO lpToolInfo) const
{
    // The control packs the width in the low word and the height in the high word.
    DWORD size = (DWORD)SendMessage(TTM_GETBUBBLESIZE, 0, (LPARAM)lpToolInfo);
    return CSize(LOWORD(size), HIWORD(size));
}

/////////////////////////////////////////////////////////////////////////////
// CHeaderCtrl

BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount) const
{
    // -1 means all columns; piArray must have room for that many integers.
    if (iCount == -1)
        iCount = GetItemCount();
    return (BOOL)SendMessage(HDM_GETORDERARRAY, iCount, (LPARAM)piArray);
}

// Draws nothing: a derived class overrides it when header items have the HDF_OWNERDRAW format.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// The parent passes a control's WM_DRAWITEM back to it here. Answering TRUE marks the message as
// handled; all other messages take CWnd's route.
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CListCtrl

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    // The control reads only the fields named in nMask, so callers can pass 0 or NULL for the
    // rest.
    lvi.mask = nMask;
    lvi.iItem = nItem;
    lvi.iSubItem = nSubItem;
    // Only the state bits set in the state mask change; the others keep their value.
    lvi.stateMask = nStateMask;
    lvi.state = nState;
    lvi.pszText = (LPTSTR)lpszItem;
    lvi.iImage = nImage;
    lvi.lParam = lParam;
    return (BOOL)SendMessage(LVM_SETITEM, 0, (LPARAM)&lvi);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam, int nIndent)
{
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    lvi.mask = nMask;
    lvi.iItem = nItem;
    lvi.iSubItem = nSubItem;
    lvi.stateMask = nStateMask;
    lvi.state = nState;
    lvi.pszText = (LPTSTR)lpszItem;
    lvi.iImage = nImage;
    lvi.lParam = lParam;
    // The indent counts only if nMask contains LVIF_INDENT.
    lvi.iIndent = nIndent;
    return (BOOL)SendMessage(LVM_SETITEM, 0, (LPARAM)&lvi);
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    // A position is the item's index plus one, so item 0 does not look like NULL, and "none found"
    // (-1) becomes NULL. LVIS_SELECTED has the same value as the search flag LVNI_SELECTED, so it
    // serves here.
    return (POSITION)(INT_PTR)(1 + GetNextItem(-1, LVIS_SELECTED));
}

// Answers the item held in pos and moves pos to the next selected one. With items 2 and 5
// selected, pos goes 3, 6, NULL and the answers are 2 and 5. pos must not be NULL on entry: that
// would answer -1 and start the search over.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int nItem = (int)(INT_PTR)pos - 1;
    pos = (POSITION)(INT_PTR)(1 + GetNextItem(nItem, LVIS_SELECTED));
    return nItem;
}

// LVM_GETITEMRECT reads the part wanted (LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL) from the rectangle's left.
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    lpRect->left = (LONG)nCode;
    return (BOOL)SendMessage(LVM_GETITEMRECT, nItem, (LPARAM)lpRect);
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
    // The message takes its input from the rectangle it fills: the subitem in top and the part
    // wanted in left. Both are overwritten by the result.
    ref.top = iSubItem;
    ref.left = nArea;
    return (BOOL)SendMessage(LVM_GETSUBITEMRECT, iItem, (LPARAM)(LPRECT)&ref);
}

CEdit* CListCtrl::GetEditControl() const
{
    return (CEdit*)CWnd::FromHandle((HWND)SendMessage(LVM_GETEDITCONTROL));
}

CEdit* CListCtrl::EditLabel(int nItem)
{
    return (CEdit*)CWnd::FromHandle((HWND)SendMessage(LVM_EDITLABEL, nItem));
}

BOOL CListCtrl::GetColumnOrderArray(LPINT piArray, int iCount) const
{
    if (iCount == -1) {
        // The number of columns is known to the header; a list without one fails here instead of
        // passing -1 on as a count.
        CHeaderCtrl* pHeader = GetHeaderCtrl();
        if (pHeader == NULL)
            return FALSE;
        iCount = pHeader->GetItemCount();
    }
    return (BOOL)SendMessage(LVM_GETCOLUMNORDERARRAY, iCount, (LPARAM)piArray);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    // No mask or item index is filled in: LVM_SETITEMSTATE uses only the two state fields and
    // takes the item from wParam, where -1 means all items.
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    lvi.stateMask = nMask;
    lvi.state = nState;
    return (BOOL)SendMessage(LVM_SETITEMSTATE, nItem, (LPARAM)&lvi);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    return ReadGrowingText([&](LPTSTR buffer, int size) {
        LVITEM lvi;
        ::ZeroMemory(&lvi, sizeof(lvi));
        lvi.iSubItem = nSubItem;
        lvi.pszText = buffer;
        lvi.cchTextMax = size;
        // Answers the number of characters copied, which is the count ReadGrowingText needs to
        // detect a cut text.
        return (int)SendMessage(LVM_GETITEMTEXT, nItem, (LPARAM)&lvi);
    });
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    lvi.iSubItem = nSubItem;
    lvi.pszText = lpszText;
    lvi.cchTextMax = nLen;
    // Unlike the CString version this one truncates: nLen includes the terminator, so at most nLen
    // - 1 characters arrive.
    return (int)SendMessage(LVM_GETITEMTEXT, nItem, (LPARAM)&lvi);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    lvi.iSubItem = nSubItem;
    lvi.pszText = (LPTSTR)lpszText;
    return (BOOL)SendMessage(LVM_SETITEMTEXT, nItem, (LPARAM)&lvi);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    return SetItem(nItem, 0, LVIF_PARAM, NULL, 0, 0, 0, (LPARAM)dwData);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    lvi.iItem = nItem;
    lvi.mask = LVIF_PARAM;
    // A failed read answers 0, which a caller cannot tell from a stored 0.
    if (!SendMessage(LVM_GETITEM, 0, (LPARAM)&lvi))
        return 0;
    return (DWORD_PTR)lvi.lParam;
}

BOOL CListCtrl::GetItemSpacing(BOOL fSmall, int* pnHorzSpacing, int* pnVertSpacing) const
{
    // Both distances come in one value, horizontal in the low word and vertical in the high word.
    DWORD spacing = (DWORD)SendMessage(LVM_GETITEMSPACING, fSmall);
    *pnHorzSpacing = (int)LOWORD(spacing);
    *pnVertSpacing = (int)HIWORD(spacing);
    return TRUE;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    HWND hWnd = (HWND)SendMessage(LVM_GETHEADER);
    return hWnd != NULL ? (CHeaderCtrl*)CWnd::FromHandle(hWnd) : NULL;
}

CSize CListCtrl::ApproximateViewRect(CSize sz, int iCount) const
{
    // The proposed size is packed into two 16-bit halves; -1 for a width or height becomes 0xFFFF,
    // by which the control uses its current one.
    DWORD size = (DWORD)SendMessage(LVM_APPROXIMATEVIEWRECT, iCount, MAKELPARAM(sz.cx, sz.cy));
    return CSize(LOWORD(size), HIWORD(size));
}

// State image 2 is the checked box; image 1 the empty one, 0 none.
BOOL CListCtrl::GetCheck(int nItem) const
{
    UINT state = GetItemState(nItem, LVIS_STATEIMAGEMASK);
    // The state image index sits in bits 12 to 15: a checked item has 0x2000, and 0x2000 >> 12 is
    // 2.
    return (state >> 12) == 2;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck)
{
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    // The mask limits the change to the state image, so selection and focus stay as they are.
    lvi.stateMask = LVIS_STATEIMAGEMASK;
    lvi.state = INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1);
    return (BOOL)SendMessage(LVM_SETITEMSTATE, nItem, (LPARAM)&lvi);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam)
{
    LVITEM lvi;
    ::ZeroMemory(&lvi, sizeof(lvi));
    lvi.mask = nMask;
    lvi.iItem = nItem;
    lvi.state = nState;
    lvi.stateMask = nStateMask;
    lvi.pszText = (LPTSTR)lpszItem;
    lvi.iImage = nImage;
    lvi.lParam = lParam;
    // The shorter overloads all end here, having chosen the mask that fits their arguments.
    return InsertItem(&lvi);
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO hti;
    ::ZeroMemory(&hti, sizeof(hti));
    hti.pt = pt;
    int nResult = (int)SendMessage(LVM_HITTEST, 0, (LPARAM)&hti);
    // The flags tell which part was hit, or on which side of the list the point lies when no item
    // was hit and the answer is -1.
    if (pFlags != NULL)
        *pFlags = hti.flags;
    return nResult;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column;
    ::ZeroMemory(&column, sizeof(column));
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = (LPTSTR)lpszColumnHeading;
    column.fmt = nFormat;
    // -1 stands for "not given": the mask bit stays off and the control uses its default, which
    // differs from setting a width or subitem of -1.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

// The caller owns the image list answered.
CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint)
{
    HIMAGELIST hImageList = (HIMAGELIST)SendMessage(LVM_CREATEDRAGIMAGE, nItem, (LPARAM)lpPoint);
    if (hImageList == NULL)
        return NULL;
    CImageList* pImageList = new CImageList;
    // Attach hands the handle to the new object, which destroys the image list when it is deleted.
    pImageList->Attach(hImageList);
    return pImageList;
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}

BOOL CListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Handlers in the class or its parent go first; if one of them takes the notification, the
    // repaint below does not happen.
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    NMHDR* pNMHDR = (NMHDR*)lParam;
    // The header may send the Unicode or the ANSI code. The sender is checked too, so that another
    // child's notification with the same code is not taken for the header's.
    if ((pNMHDR->code == HDN_ITEMCHANGEDW || pNMHDR->code == HDN_ITEMCHANGEDA) &&
        pNMHDR->hwndFrom == (HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0)) {
        // The list view takes the new width first (it moves the columns to the right of this one), then the
        // whole column is painted again.
        const LRESULT lResult = DefWindowProc(WM_NOTIFY, wParam, lParam);
        if (pResult != NULL)
            *pResult = lResult;
        // iItem is the column's index in the header, as HDM_GETITEMRECT expects it.
        InvalidateColumn(((NMHEADER*)pNMHDR)->iItem);
        // TRUE keeps the message from reaching the default procedure a second time, since it was
        // already called above.
        return TRUE;
    }
    return FALSE;
}

// Invalidates the rows' part of one column, from the header's edge to the bottom of the client
// area. Does nothing if the list has no header or the column index is bad.
void CListCtrl::InvalidateColumn(int iColumn)
{
    HWND hWndHeader = (HWND)::SendMessage(m_hWnd, LVM_GETHEADER, 0, 0);
    RECT rectColumn = {};
    if (hWndHeader == NULL || !::SendMessage(hWndHeader, HDM_GETITEMRECT, (WPARAM)iColumn, (LPARAM)&rectColumn))
        return;
    ::MapWindowPoints(hWndHeader, m_hWnd, (POINT*)&rectColumn, 2);
    CRect rectClient;
    GetClientRect(rectClient);
    // The rows only: the header paints itself.
    rectColumn.top = (GetStyle() & LVS_NOCOLUMNHEADER) || !::IsWindowVisible(hWndHeader) ? rectClient.top
                                                                                          : rectColumn.bottom;
    // Must follow the line that sets top, which still reads the header's bottom edge from this
    // field. With a header from 0 to 20 and a client height of 200, the area becomes 20 to 200.
    rectColumn.bottom = rectClient.bottom;
    InvalidateRect(&rectColumn);
}

/////////////////////////////////////////////////////////////////////////////
// CTreeCtrl

// TVM_GETITEMRECT reads the item from the start of the rectangle.
BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    *(HTREEITEM*)lpRect = hItem;
    // Fails for an item that is not visible, such as one under a collapsed parent; the rectangle
    // then holds no usable coordinates, as its start was overwritten with the handle.
    return (BOOL)SendMessage(TVM_GETITEMRECT, bTextOnly, (LPARAM)lpRect);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return ReadGrowingText([&](LPTSTR buffer, int size) {
        TVITEM item;
        ::ZeroMemory(&item, sizeof(item));
        item.hItem = hItem;
        item.mask = TVIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = size;
        if (!SendMessage(TVM_GETITEM, 0, (LPARAM)&item))
            return 0;
        // TVM_GETITEM answers only success or failure, so the length is measured in the buffer; a
        // cut text measures size - 1 and makes the reader try again.
        return lstrlen(buffer);
    });
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item;
    ::ZeroMemory(&item, sizeof(item));
    item.hItem = hItem;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    BOOL ok = (BOOL)SendMessage(TVM_GETITEM, 0, (LPARAM)&item);
    // On failure the caller's variables keep their old values.
    if (ok) {
        nImage = item.iImage;
        nSelectedImage = item.iSelectedImage;
    }
    return ok;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    TVITEM item;
    ::ZeroMemory(&item, sizeof(item));
    item.hItem = hItem;
    item.mask = TVIF_STATE;
    item.stateMask = nStateMask;
    SendMessage(TVM_GETITEM, 0, (LPARAM)&item);
    // The control may fill in state bits that were not asked for, so they are masked off. If the
    // read fails, the cleared structure gives 0.
    return item.state & nStateMask;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item;
    ::ZeroMemory(&item, sizeof(item));
    item.hItem = hItem;
    item.mask = TVIF_PARAM;
    if (!SendMessage(TVM_GETITEM, 0, (LPARAM)&item))
        return 0;
    return (DWORD_PTR)item.lParam;
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage,
                        UINT nState, UINT nStateMask, LPARAM lParam)
{
    TVITEM item;
    ::ZeroMemory(&item, sizeof(item));
    item.hItem = hItem;
    // As in the list view, only the fields named in the mask take effect; the four setters below
    // rely on this and pass 0 or NULL for the rest.
    item.mask = nMask;
    item.pszText = (LPTSTR)lpszItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return (BOOL)SendMessage(TVM_SETITEM, 0, (LPARAM)&item);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, NULL, nImage, nSelectedImage, 0, 0, 0);
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    return SetItem(hItem, TVIF_STATE, NULL, 0, 0, nState, nStateMask, 0);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    return SetItem(hItem, TVIF_PARAM, NULL, 0, 0, 0, 0, (LPARAM)dwData);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEM item;
    ::ZeroMemory(&item, sizeof(item));
    item.hItem = hItem;
    item.mask = TVIF_CHILDREN;
    SendMessage(TVM_GETITEM, 0, (LPARAM)&item);
    return item.cChildren != 0;
}

CEdit* CTreeCtrl::GetEditControl() const
{
    return (CEdit*)CWnd::FromHandle((HWND)SendMessage(TVM_GETEDITCONTROL));
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    return (CEdit*)CWnd::FromHandle((HWND)SendMessage(TVM_EDITLABEL, 0, (LPARAM)hItem));
}

CToolTipCtrl* CTreeCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)SendMessage(TVM_GETTOOLTIPS));
}

CToolTipCtrl* CTreeCtrl::SetToolTips(CToolTipCtrl* pWndTip)
{
    // Answers the tooltip control that was in use before, not the new one.
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)SendMessage(TVM_SETTOOLTIPS, (WPARAM)pWndTip->GetSafeHwnd()));
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    // Uses the same numbering as the list view: state image 2 is the checked box.
    return (GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) == 2;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
    // The state comes before the mask in SetItemState; swapping them would compile, as both are
    // UINT.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT tvis;
    ::ZeroMemory(&tvis, sizeof(tvis));
    tvis.hParent = hParent;
    tvis.hInsertAfter = hInsertAfter;
    // The mask applies to the item part only; the parent and the place among its children are
    // always read.
    tvis.item.mask = nMask;
    tvis.item.pszText = (LPTSTR)lpszItem;
    tvis.item.iImage = nImage;
    tvis.item.iSelectedImage = nSelectedImage;
    tvis.item.state = nState;
    tvis.item.stateMask = nStateMask;
    tvis.item.lParam = lParam;
    return InsertItem(&tvis);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                      hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO hti;
    ::ZeroMemory(&hti, sizeof(hti));
    hti.pt = pt;
    HTREEITEM hItem = (HTREEITEM)SendMessage(TVM_HITTEST, 0, (LPARAM)&hti);
    // The flags are worth reading even when an item is answered, since they tell its icon, label,
    // button and indent apart.
    if (pFlags != NULL)
        *pFlags = hti.flags;
    return hItem;
}

// The caller owns the image list answered.
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    HIMAGELIST hImageList = (HIMAGELIST)SendMessage(TVM_CREATEDRAGIMAGE, 0, (LPARAM)hItem);
    if (hImageList == NULL)
        return NULL;
    CImageList* pImageList = new CImageList;
    // The new object takes over the handle, so deleting it also frees the drag image.
    pImageList->Attach(hImageList);
    return pImageList;
}

/////////////////////////////////////////////////////////////////////////////
// CTabCtrl

CSize CTabCtrl::SetItemSize(CSize size)
{
    // The message answers the size that was set before, with the width in the low word; the new
    // size must fit 16 bits per side.
    DWORD previous = (DWORD)SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy));
    return CSize(LOWORD(previous), HIWORD(previous));
}

CToolTipCtrl* CTabCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)SendMessage(TCM_GETTOOLTIPS));
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    TCITEM item;
    ::ZeroMemory(&item, sizeof(item));
    item.mask = TCIF_TEXT;
    item.pszText = (LPTSTR)lpszItem;
    return InsertItem(nItem, &item);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    TCITEM item;
    ::ZeroMemory(&item, sizeof(item));
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = (LPTSTR)lpszItem;
    item.iImage = nImage;
    return InsertItem(nItem, &item);
}

// Does nothing by default; tabs with the TCS_OWNERDRAWFIXED style need an override.
void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// CProgressCtrl, CAnimateCtrl, CSpinButtonCtrl, CSliderCtrl

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range = { 0, 0 };
    // The return value can hold only one limit, so both are read through the structure, which also
    // keeps their full 32 bits.
    SendMessage(PBM_GETRANGE, TRUE, (LPARAM)&range);
    nLower = range.iLow;
    nUpper = range.iHigh;
}

BOOL CAnimateCtrl::Open(LPCTSTR lpszFileName)
{
    // A NULL name closes the open clip.
    return (BOOL)SendMessage(ACM_OPEN, 0, (LPARAM)lpszFileName);
}

BOOL CAnimateCtrl::Open(UINT nID)
{
    // The clip is a resource of type "AVI"; the module that holds it goes along in wParam, so the
    // control does not have to look in the module that created it.
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nID), _T("AVI"));
    return (BOOL)SendMessage(ACM_OPEN, (WPARAM)hInst, (LPARAM)MAKEINTRESOURCE(nID));
}

// UDM_GETRANGE answers the maximum in the low word and the minimum in the high word.
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    DWORD range = (DWORD)SendMessage(UDM_GETRANGE);
    // The limits are signed 16-bit numbers: a minimum of -10 arrives as 0xFFF6, and without the
    // cast to short it would read as 65526.
    lower = (short)HIWORD(range);
    upper = (short)LOWORD(range);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    // The control writes both limits through the pointers, in full 32 bits, so ranges beyond the
    // 16-bit ones of GetRange come back whole.
    SendMessage(UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper);
}

CToolTipCtrl* CSliderCtrl::GetToolTips() const
{
    return (CToolTipCtrl*)CWnd::FromHandle((HWND)SendMessage(TBM_GETTOOLTIPS));
}
