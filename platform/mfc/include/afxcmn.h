// afxcmn.h - the common controls of the class-library layer.
//
// Classes: CImageList, CToolTipCtrl (with CToolInfo), CListCtrl, CTreeCtrl, CHeaderCtrl, CTabCtrl,
//          CProgressCtrl, CAnimateCtrl, CSpinButtonCtrl, CSliderCtrl, CRichEditCtrl, CReBarCtrl.
//
// Each control class wraps one window class of the common controls; its operations send the control's
// messages and return the control's answer unchanged. Create registers the window class first
// (InitCommonControlsEx), so controls work without the program having initialised the library.
#pragma once

#include <afxwin.h>
#include <commctrl.h>
#include <richedit.h>

/////////////////////////////////////////////////////////////////////////////
// CImageList

class CImageList : public CObject
{
    // Run-time creation needs the default constructor below, so that constructor has to stay.
    DECLARE_DYNCREATE(CImageList)
public:
    // The object owns this handle: its destructor destroys the list. A handle that also belongs to
    // someone else has to be taken out with Detach before the object dies.
    HIMAGELIST m_hImageList;

    CImageList();
    virtual ~CImageList();      // destroys the image list it holds

    // Converts a null CImageList pointer to a NULL handle. A compiler may assume that this is not
    // null and drop a plain comparison, hence the test through AfxIsNullThis_.
    operator HIMAGELIST() const { return AfxIsNullThis_(this) ? NULL : m_hImageList; }
    // Lets a null pointer stand for "no list": the SetImageList methods of the header, list, tree
    // and tab controls call pImageList->GetSafeHandle(), so SetImageList(NULL) sends a NULL handle
    // and takes the control's list away.
    HIMAGELIST GetSafeHandle() const { return AfxIsNullThis_(this) ? NULL : m_hImageList; }
    // Used to wrap the handles that controls return. The wrapper can be a temporary object that
    // DeleteTempMap discards, so use the pointer at once and keep the handle, not the pointer, for
    // later.
    static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
    static CImageList* PASCAL FromHandlePermanent(HIMAGELIST hImageList);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HIMAGELIST hImageList);
    // Gives up ownership: the caller then has to destroy the returned list, or hand it to
    // something that does.
    HIMAGELIST Detach();

    // cx and cy are the pixel size of one image, nInitial the number of images to make room for,
    // and nGrow how many more to make room for when the list has to grow.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // Images cut from a bitmap resource cx pixels wide each; crMask marks the transparent colour
    // (CLR_NONE for none).
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
    // The merge of one image of each list, the second drawn at (dx, dy) over the first.
    BOOL Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy);
    // A copy of another list.
    BOOL Create(CImageList* pImageList);
    BOOL DeleteImageList();

    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    // Growing the list leaves the new images undefined until Replace fills them; shrinking it
    // drops the images past the new count.
    BOOL SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }
    // Returns the previous colour. CLR_NONE makes the images draw transparently through their
    // mask; another colour is painted behind them.
    COLORREF SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
    COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
    // The bitmap handles put into pImageInfo are the list's own, so the caller must not delete
    // them.
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
    { return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo); }

    // Returns the index of the first new image, or -1 on failure. The number of images comes from
    // the bitmap's width: 64 pixels in a list of 16-pixel images adds 4. The list copies the bits,
    // so the caller still owns both bitmaps.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask)
    {
        return ImageList_Add(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), (HBITMAP)pbmMask->GetSafeHandle());
    }
    // Builds the mask from the bitmap itself: pixels of colour crMask become transparent, so no
    // second bitmap is needed.
    int Add(CBitmap* pbmImage, COLORREF crMask)
    { return ImageList_AddMasked(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), crMask); }
    int Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
    // Images after nImage move down by one, so stored indexes go stale: after Remove(2), the
    // former image 3 is image 2. An index of -1 removes all images.
    BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
    {
        return ImageList_Replace(m_hImageList, nImage, (HBITMAP)pbmImage->GetSafeHandle(),
                                 (HBITMAP)pbmMask->GetSafeHandle());
    }
    // With nImage -1 the icon is appended instead of replacing one. Returns the index used, or -1
    // on failure.
    int Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
    // Makes a new icon from the image and its mask; the caller must release it with DestroyIcon.
    HICON ExtractIcon(int nImage) { return ImageList_ExtractIcon(NULL, m_hImageList, nImage); }
    // nOverlay is a number counted from 1, not an image index. Drawing picks the overlay by adding
    // INDEXTOOVERLAYMASK(nOverlay) to the draw style.
    BOOL SetOverlayImage(int nImage, int nOverlay) { return ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay); }
    // Works inside this one list: ILCF_MOVE copies image iSrc over iDst, ILCF_SWAP exchanges the
    // two.
    BOOL Copy(int iDst, int iSrc, UINT uFlags = ILCF_MOVE)
    { return ImageList_Copy(m_hImageList, iDst, m_hImageList, iSrc, uFlags); }
    BOOL Copy(int iDst, CImageList* pSrc, int iSrc, UINT uFlags = ILCF_MOVE)
    { return ImageList_Copy(m_hImageList, iDst, pSrc->GetSafeHandle(), iSrc, uFlags); }

    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
    { return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle); }
    // sz is the part of the image to draw, measured from its upper left corner; a size of 0 by 0
    // draws the whole image. clrFg matters only to the blending styles.
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle)
    {
        return ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg,
                                nStyle);
    }
    BOOL DrawIndirect(IMAGELISTDRAWPARAMS* pimldp);
    // ptOrigin is where drawing starts inside the image, pt where it lands on the device. dwRop is
    // ignored unless fStyle contains ILD_ROP.
    BOOL DrawIndirect(CDC* pDC, int nImage, POINT pt, SIZE sz, POINT ptOrigin, UINT fStyle = ILD_NORMAL,
                      DWORD dwRop = SRCCOPY, COLORREF rgbBack = CLR_DEFAULT, COLORREF rgbFore = CLR_DEFAULT,
                      DWORD fState = ILS_NORMAL, DWORD Frame = 0, COLORREF crEffect = CLR_DEFAULT);

    // Dragging: one drag image per process, as the system keeps it.
    BOOL SetDragCursorImage(int nDrag, CPoint ptHotSpot)
    { return ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y); }
    // First step of a drag: BeginDrag, DragEnter, DragMove for every mouse move, DragLeave,
    // EndDrag. ptHotSpot is measured from the image's upper left corner and stays under the
    // cursor.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot)
    { return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y); }
    // Releases the temporary list that BeginDrag made; without it that list stays in place after
    // the drop.
    static void PASCAL EndDrag() { ImageList_EndDrag(); }
    // The point is relative to the upper left corner of the window given to DragEnter, borders and
    // caption included, not to its client area.
    static BOOL PASCAL DragMove(CPoint pt) { return ImageList_DragMove(pt.x, pt.y); }
    // Hides or shows the drag image without ending the drag. Hide it before repainting a window
    // beneath it and show it afterwards, or the image leaves traces in the new picture.
    static BOOL PASCAL DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
    // Locks updates of pWndLock while the image is over it, so pair it with DragLeave on the same
    // window. A null pWndLock gives a NULL handle: the image is then drawn on the desktop, in
    // screen coordinates.
    static BOOL PASCAL DragEnter(CWnd* pWndLock, CPoint point)
    { return ImageList_DragEnter(pWndLock->GetSafeHwnd(), point.x, point.y); }
    static BOOL PASCAL DragLeave(CWnd* pWndLock) { return ImageList_DragLeave(pWndLock->GetSafeHwnd()); }
    // The list belongs to the drag in progress and goes away with EndDrag, so the caller must not
    // destroy it.
    static CImageList* PASCAL GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot)
    { return FromHandle(ImageList_GetDragImage(lpPoint, lpPointHotSpot)); }

private:
    // A member-wise copy would leave two objects owning one handle, and both destructors would
    // destroy it.
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
};

/////////////////////////////////////////////////////////////////////////////
// CToolTipCtrl

class CToolInfo : public TOOLINFO
{
public:
    // Text storage inside the structure, for lpszText to point to: it holds 255 characters and the
    // terminator, and lives as long as the CToolInfo.
    TCHAR szText[256];
};

class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    // Makes the C++ object without a window, like the other control constructors here; Create or
    // CreateEx has to succeed before the message wrappers have a window to send to.
    CToolTipCtrl() {}
    virtual ~CToolTipCtrl();

    // A pop-up window (WS_POPUP is always added) owned by the parent.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwStyle = 0, DWORD dwStyleEx = 0);

    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    BOOL GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    // The caller sets cbSize, hwnd and uId to name the tool, and points lpszText at a buffer large
    // enough for its text; the message carries no buffer length.
    BOOL GetToolInfo(LPTOOLINFO lpToolInfo) const { return (BOOL)SendMessage(TTM_GETTOOLINFO, 0, (LPARAM)lpToolInfo); }
    void SetToolInfo(LPTOOLINFO lpToolInfo) { SendMessage(TTM_SETTOOLINFO, 0, (LPARAM)lpToolInfo); }
    // The rectangle is in client coordinates of pWnd. It has to be set again when the tool moves
    // inside its window, since the control keeps the old area otherwise.
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    int GetToolCount() const { return (int)SendMessage(TTM_GETTOOLCOUNT); }
    // dwDuration is not a time but a TTDT_ value that picks which delay to read; the answer is in
    // milliseconds.
    int GetDelayTime(DWORD dwDuration) const { return (int)SendMessage(TTM_GETDELAYTIME, dwDuration); }
    // TTDT_AUTOMATIC derives the three delays from one: the tip stays ten times as long, and
    // moving to the next tool takes a fifth. With nDelay 500 they are 500 ms before showing, 5000
    // ms shown and 100 ms between tools.
    void SetDelayTime(UINT nDelay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, (LPARAM)nDelay); }
    // dwDuration is a TTDT_ value. The time travels in the signed low word, so 32767 ms is the
    // longest delay; -1 arrives as 0xFFFF and brings the default back.
    void SetDelayTime(DWORD dwDuration, int iTime) { SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0)); }
    void GetMargin(LPRECT lprc) const { SendMessage(TTM_GETMARGIN, 0, (LPARAM)lprc); }
    void SetMargin(LPRECT lprc) { SendMessage(TTM_SETMARGIN, 0, (LPARAM)lprc); }
    int GetMaxTipWidth() const { return (int)SendMessage(TTM_GETMAXTIPWIDTH); }
    // Returns the previous width in pixels. Setting a width also lets a tip have several lines, so
    // it is needed for text with line breaks even when no wrapping is wanted; -1 removes the
    // limit.
    int SetMaxTipWidth(int iWidth) { return (int)SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth); }
    COLORREF GetTipBkColor() const { return (COLORREF)SendMessage(TTM_GETTIPBKCOLOR); }
    void SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr); }
    COLORREF GetTipTextColor() const { return (COLORREF)SendMessage(TTM_GETTIPTEXTCOLOR); }
    void SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr); }
    BOOL GetCurrentTool(LPTOOLINFO lpToolInfo) const
    { return (BOOL)SendMessage(TTM_GETCURRENTTOOL, 0, (LPARAM)lpToolInfo); }
    CSize GetBubbleSize(LPTOOLINFO lpToolInfo) const;
    // Converts between the two rectangles of a tip: TRUE turns a text rectangle into the window
    // rectangle around it, FALSE turns a window rectangle into the text area inside.
    BOOL AdjustRect(LPRECT lprc, BOOL bLarger = TRUE) { return (BOOL)SendMessage(TTM_ADJUSTRECT, bLarger, (LPARAM)lprc); }
    // The control accepts a title of up to 99 characters and the terminator; uIcon is a TTI_ value
    // or an icon handle.
    BOOL SetTitle(UINT uIcon, LPCTSTR lpstrTitle) { return (BOOL)SendMessage(TTM_SETTITLE, uIcon, (LPARAM)lpstrTitle); }

    void Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
    // A tool is a window (nIDTool 0: the whole window, by its handle) or a rectangle of it (nIDTool != 0).
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = NULL, UINT_PTR nIDTool = 0);
    // The default LPSTR_TEXTCALLBACK stores no text: the control asks for it with TTN_GETDISPINFO
    // when the tip is about to show, so the text can change from one showing to the next.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = NULL, UINT_PTR nIDTool = 0);
    // The window and id must be the pair given to AddTool, since the control finds a tool by both.
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    BOOL HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const;
    // Mouse messages go to the tool's window and not to the tip, so they have to be passed on
    // here, typically from PreTranslateMessage, unless the tool was added with TTF_SUBCLASS.
    void RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, (LPARAM)lpMsg); }
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void Update() { SendMessage(TTM_UPDATE); }
    void Pop() { SendMessage(TTM_POP); }
    // Shows the tip at the place of the last mouse message, without waiting for the delay.
    void Popup() { SendMessage(TTM_POPUP); }

protected:
    void FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};

/////////////////////////////////////////////////////////////////////////////
// CHeaderCtrl

class CHeaderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    CHeaderCtrl() {}
    virtual ~CHeaderCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetItemCount() const { return (int)SendMessage(HDM_GETITEMCOUNT); }
    // The mask in pHeaderItem picks the fields to fill. For text, pszText and cchTextMax must
    // describe a buffer before the call.
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const { return (BOOL)SendMessage(HDM_GETITEM, nPos, (LPARAM)pHeaderItem); }
    BOOL SetItem(int nPos, HDITEM* pHeaderItem) { return (BOOL)SendMessage(HDM_SETITEM, nPos, (LPARAM)pHeaderItem); }
    CImageList* GetImageList() const { return CImageList::FromHandle((HIMAGELIST)SendMessage(HDM_GETIMAGELIST)); }
    CImageList* SetImageList(CImageList* pImageList)
    { return CImageList::FromHandle((HIMAGELIST)SendMessage(HDM_SETIMAGELIST, 0, (LPARAM)pImageList->GetSafeHandle())); }
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const { return (BOOL)SendMessage(HDM_GETITEMRECT, nIndex, (LPARAM)lpRect); }
    // piArray must have room for iCount numbers, where -1 stands for the header's item count.
    // Entry k receives the index of the item shown at place k, counted from the left.
    BOOL GetOrderArray(LPINT piArray, int iCount = -1) const;
    // Takes the item indexes from left to right: with three items, {2, 0, 1} shows item 2 first.
    // The items keep their indexes; just the display order changes.
    BOOL SetOrderArray(int iCount, LPINT piArray) { return (BOOL)SendMessage(HDM_SETORDERARRAY, iCount, (LPARAM)piArray); }
    // Turns a place on the screen into an item index: after the order {2, 0, 1}, OrderToIndex(0)
    // is 2.
    int OrderToIndex(int nOrder) const { return (int)SendMessage(HDM_ORDERTOINDEX, nOrder); }
    // TRUE tells the control that the second value is a client point, from which it finds the
    // divider to highlight.
    int SetHotDivider(CPoint pt) { return (int)SendMessage(HDM_SETHOTDIVIDER, TRUE, MAKELPARAM(pt.x, pt.y)); }
    // FALSE tells the control that the second value is the divider's index rather than a point.
    int SetHotDivider(int nIndex) { return (int)SendMessage(HDM_SETHOTDIVIDER, FALSE, nIndex); }
    int GetBitmapMargin() const { return (int)SendMessage(HDM_GETBITMAPMARGIN); }
    int SetBitmapMargin(int nWidth) { return (int)SendMessage(HDM_SETBITMAPMARGIN, nWidth); }

    // Returns the new item's index, or -1 on failure. A position at or past the item count
    // appends.
    int InsertItem(int nPos, HDITEM* phdi) { return (int)SendMessage(HDM_INSERTITEM, nPos, (LPARAM)phdi); }
    BOOL DeleteItem(int nPos) { return (BOOL)SendMessage(HDM_DELETEITEM, nPos); }
    // Moves nothing itself: from the parent's rectangle in pHeaderLayout it works out the header's
    // window position and reduces the rectangle to what is left below. The caller then applies the
    // position with SetWindowPos.
    BOOL Layout(HDLAYOUT* pHeaderLayout) { return (BOOL)SendMessage(HDM_LAYOUT, 0, (LPARAM)pHeaderLayout); }
    CImageList* CreateDragImage(int nIndex)
    { return CImageList::FromHandle((HIMAGELIST)SendMessage(HDM_CREATEDRAGIMAGE, nIndex)); }
    // The caller sets the point in client coordinates; the control adds the item and the HHT_
    // flags. Returns -1 when the point is on no item.
    int HitTest(LPHDHITTESTINFO pHeaderHitTestInfo) { return (int)SendMessage(HDM_HITTEST, 0, (LPARAM)pHeaderHitTestInfo); }

    // Owner-drawn items (HDF_OWNERDRAW) are drawn here when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pLResult);
};

/////////////////////////////////////////////////////////////////////////////
// CListCtrl

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl() {}
    virtual ~CListCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Attributes
    COLORREF GetBkColor() const { return (COLORREF)SendMessage(LVM_GETBKCOLOR); }
    // CLR_NONE leaves the control without a background colour of its own.
    BOOL SetBkColor(COLORREF cr) { return (BOOL)SendMessage(LVM_SETBKCOLOR, 0, cr); }
    COLORREF GetTextColor() const { return (COLORREF)SendMessage(LVM_GETTEXTCOLOR); }
    BOOL SetTextColor(COLORREF cr) { return (BOOL)SendMessage(LVM_SETTEXTCOLOR, 0, cr); }
    COLORREF GetTextBkColor() const { return (COLORREF)SendMessage(LVM_GETTEXTBKCOLOR); }
    BOOL SetTextBkColor(COLORREF cr) { return (BOOL)SendMessage(LVM_SETTEXTBKCOLOR, 0, cr); }
    CImageList* GetImageList(int nImageList) const
    { return CImageList::FromHandle((HIMAGELIST)SendMessage(LVM_GETIMAGELIST, nImageList)); }
    // Returns the list used before. The control destroys its image lists together with itself
    // unless it has the LVS_SHAREIMAGELISTS style. Since a CImageList destroys its handle too,
    // either set that style and keep the object alive as long as the control, or Detach the handle
    // after passing it.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType)
    {
        return CImageList::FromHandle(
            (HIMAGELIST)SendMessage(LVM_SETIMAGELIST, nImageListType, (LPARAM)pImageList->GetSafeHandle()));
    }
    int GetItemCount() const { return (int)SendMessage(LVM_GETITEMCOUNT); }
    // Adds no items to an ordinary list: there it only reserves memory before many insertions.
    // With LVS_OWNERDATA it sets the number of items that the control asks its parent about.
    void SetItemCount(int nItems) { SendMessage(LVM_SETITEMCOUNT, nItems); }
    // dwFlags work with LVS_OWNERDATA lists only; the default repaints just the items affected by
    // the new count.
    void SetItemCountEx(int iCount, DWORD dwFlags = LVSICF_NOINVALIDATEALL)
    { SendMessage(LVM_SETITEMCOUNT, iCount, dwFlags); }
    // The caller sets mask, iItem and iSubItem, and a buffer for text. Read the text through
    // pszText afterwards, since the control may have pointed it at its own storage instead of
    // filling the buffer.
    BOOL GetItem(LVITEM* pItem) const { return (BOOL)SendMessage(LVM_GETITEM, 0, (LPARAM)pItem); }
    BOOL SetItem(const LVITEM* pItem) { return (BOOL)SendMessage(LVM_SETITEM, 0, (LPARAM)pItem); }
    // nMask (LVIF_ values) says which of the arguments count; the others are ignored. State and
    // lParam belong to the whole row and cannot be set for a subitem.
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                 LPARAM lParam);
    // nIndent counts image widths, not pixels: with 16-pixel images, 2 moves the item 32 pixels to
    // the right.
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                 LPARAM lParam, int nIndent);
    UINT GetCallbackMask() const { return (UINT)SendMessage(LVM_GETCALLBACKMASK); }
    // The state bits in nMask are kept by the program instead of the control, which asks for them
    // with LVN_GETDISPINFO when it needs them.
    BOOL SetCallbackMask(UINT nMask) { return (BOOL)SendMessage(LVM_SETCALLBACKMASK, nMask); }
    // The search starts after nItem, which itself is not tested; -1 starts before the first item.
    // Returns -1 when nothing more matches, so feeding the answer back in walks through the
    // matches.
    int GetNextItem(int nItem, int nFlags) const { return (int)SendMessage(LVM_GETNEXTITEM, nItem, MAKELPARAM(nFlags, 0)); }
    // Selected items: POSITION is the index plus one, NULL after the last.
    POSITION GetFirstSelectedItemPosition() const;
    // Returns the item pos stands for and moves pos to the next selected one. With items 2 and 5
    // selected, pos starts as 3; the first call returns 2 and leaves 6, the second returns 5 and
    // leaves NULL. Don't call it with a NULL pos.
    int GetNextSelectedItem(POSITION& pos) const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    // Uses the 32-bit message because LVM_SETITEMPOSITION packs both coordinates into 16 bits
    // each, too few for a long icon view. Passing the address of the parameter works because
    // SendMessage returns after the control has read it.
    BOOL SetItemPosition(int nItem, POINT pt) { return (BOOL)SendMessage(LVM_SETITEMPOSITION32, nItem, (LPARAM)&pt); }
    BOOL GetItemPosition(int nItem, LPPOINT lpPoint) const
    { return (BOOL)SendMessage(LVM_GETITEMPOSITION, nItem, (LPARAM)lpPoint); }
    // Gives the width of the text alone. A column set to exactly this width cuts the text, because
    // the cell's margins need room too.
    int GetStringWidth(LPCTSTR lpsz) const { return (int)SendMessage(LVM_GETSTRINGWIDTH, 0, (LPARAM)lpsz); }
    // There is an edit control only while a label is being edited, and the control destroys it
    // when the editing ends.
    CEdit* GetEditControl() const;
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const { return (BOOL)SendMessage(LVM_GETCOLUMN, nCol, (LPARAM)pColumn); }
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn) { return (BOOL)SendMessage(LVM_SETCOLUMN, nCol, (LPARAM)pColumn); }
    int GetColumnWidth(int nCol) const { return (int)SendMessage(LVM_GETCOLUMNWIDTH, nCol); }
    // cx may also be LVSCW_AUTOSIZE (-1) to fit the items or LVSCW_AUTOSIZE_USEHEADER (-2) to fit
    // the heading as well. Just the low 16 bits travel: -1 arrives as 0xFFFF and is read back as
    // signed.
    BOOL SetColumnWidth(int nCol, int cx) { return (BOOL)SendMessage(LVM_SETCOLUMNWIDTH, nCol, MAKELPARAM(cx, 0)); }
    // Uses the same form as the header's order array: entry k is the column shown at place k, and
    // -1 stands for the number of columns.
    BOOL GetColumnOrderArray(LPINT piArray, int iCount = -1) const;
    BOOL SetColumnOrderArray(int iCount, LPINT piArray)
    { return (BOOL)SendMessage(LVM_SETCOLUMNORDERARRAY, iCount, (LPARAM)piArray); }
    BOOL GetViewRect(LPRECT lpRect) const { return (BOOL)SendMessage(LVM_GETVIEWRECT, 0, (LPARAM)lpRect); }
    int GetTopIndex() const { return (int)SendMessage(LVM_GETTOPINDEX); }
    // Counts rows that fit completely in list and report view; in the icon views the control
    // returns its total item count instead.
    int GetCountPerPage() const { return (int)SendMessage(LVM_GETCOUNTPERPAGE); }
    BOOL GetOrigin(LPPOINT lpPoint) const { return (BOOL)SendMessage(LVM_GETORIGIN, 0, (LPARAM)lpPoint); }
    BOOL SetItemState(int nItem, LVITEM* pItem) { return (BOOL)SendMessage(LVM_SETITEMSTATE, nItem, (LPARAM)pItem); }
    // Changes just the bits in nMask, to their values in nState. An nItem of -1 means all items:
    // SetItemState(-1, 0, LVIS_SELECTED) clears the selection.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const { return (UINT)SendMessage(LVM_GETITEMSTATE, nItem, nMask); }
    CString GetItemText(int nItem, int nSubItem) const;
    // nLen counts the TCHARs in the buffer, terminator included; longer text is cut to fit.
    // Returns the number of characters copied.
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    // One value for the row, not for each subitem. It stays with its row when the list is sorted,
    // and it is what SortItems hands to the comparison.
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    UINT GetSelectedCount() const { return (UINT)SendMessage(LVM_GETSELECTEDCOUNT); }
    int GetSelectionMark() const { return (int)SendMessage(LVM_GETSELECTIONMARK); }
    // Moves the anchor from which a Shift selection extends, without selecting the item. Returns
    // the previous mark; -1 clears it.
    int SetSelectionMark(int iIndex) { return (int)SendMessage(LVM_SETSELECTIONMARK, 0, iIndex); }
    BOOL GetItemSpacing(BOOL fSmall, int* pnHorzSpacing, int* pnVertSpacing) const;
    // Adds no check of its own: the arguments and the answer pass straight through
    // SetColumnOrderArray.
    BOOL SetColumnOrderArrayChecked(int iCount, LPINT piArray) { return SetColumnOrderArray(iCount, piArray); }
    // The mask argument is 0, which makes the control replace its whole extended style. To add one
    // style, combine it with GetExtendedStyle() first; the previous style is returned.
    DWORD SetExtendedStyle(DWORD dwNewStyle) { return (DWORD)SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwNewStyle); }
    DWORD GetExtendedStyle() const { return (DWORD)SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE); }
    CHeaderCtrl* GetHeaderCtrl() const;
    CToolTipCtrl* GetToolTips() const { return (CToolTipCtrl*)CWnd::FromHandle((HWND)SendMessage(LVM_GETTOOLTIPS)); }
    CToolTipCtrl* SetToolTips(CToolTipCtrl* pWndTip)
    { return (CToolTipCtrl*)CWnd::FromHandle((HWND)SendMessage(LVM_SETTOOLTIPS, (WPARAM)pWndTip->GetSafeHwnd())); }
    // The distances run from one icon's edge to the same edge of the next, so they include the
    // icon's own size; -1 for both restores the default spacing.
    CSize SetIconSpacing(int cx, int cy)
    {
        DWORD previous = (DWORD)SendMessage(LVM_SETICONSPACING, 0, MAKELPARAM(cx, cy));
        // The control packs the old spacing into one number, the horizontal distance in the low
        // word and the vertical one in the high word.
        return CSize(LOWORD(previous), HIWORD(previous));
    }
    HCURSOR GetHotCursor() const { return (HCURSOR)SendMessage(LVM_GETHOTCURSOR); }
    HCURSOR SetHotCursor(HCURSOR hc) { return (HCURSOR)SendMessage(LVM_SETHOTCURSOR, 0, (LPARAM)hc); }
    int GetHotItem() const { return (int)SendMessage(LVM_GETHOTITEM); }
    int SetHotItem(int iIndex) { return (int)SendMessage(LVM_SETHOTITEM, iIndex); }
    // Answers how large the control should be to show iCount items. A -1 in sz stands for the
    // current width or height, and an iCount of -1 for all the items.
    CSize ApproximateViewRect(CSize sz = CSize(-1, -1), int iCount = -1) const;
    // Check boxes (LVS_EX_CHECKBOXES): state image 1 is unchecked, 2 checked.
    BOOL GetCheck(int nItem) const;
    // The state image number sits in bits 12 to 15 of the item state, so unchecked is 0x1000 and
    // checked is 0x2000.
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
    DWORD GetView() const { return (DWORD)SendMessage(LVM_GETVIEW); }
    // Returns 1 on success and -1 on failure, so test for 1: both answers are nonzero.
    int SetView(int iView) { return (int)SendMessage(LVM_SETVIEW, iView); }
    void SetWorkAreas(int nWorkAreas, LPRECT lpRect) { SendMessage(LVM_SETWORKAREAS, nWorkAreas, (LPARAM)lpRect); }
    BOOL SetBkImage(LVBKIMAGE* plvbkImage) { return (BOOL)SendMessage(LVM_SETBKIMAGE, 0, (LPARAM)plvbkImage); }
    // The result is TRUE whatever the control answered, because SetItemCount drops that answer.
    BOOL SetItemCountChecked(int nItems) { SetItemCount(nItems); return TRUE; }

    // Operations
    int InsertItem(const LVITEM* pItem) { return (int)SendMessage(LVM_INSERTITEM, 0, (LPARAM)pItem); }
    // Use the returned index and not nItem for later calls: a list with a sorting style puts the
    // item where its text belongs. The answer is -1 on failure.
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem) { return (BOOL)SendMessage(LVM_DELETEITEM, nItem); }
    BOOL DeleteAllItems() { return (BOOL)SendMessage(LVM_DELETEALLITEMS); }
    // nStart itself is left out of the search, so passing the last hit finds the next one; -1
    // searches from the beginning. Returns -1 when nothing matches.
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const
    { return (int)SendMessage(LVM_FINDITEM, nStart, (LPARAM)pFindInfo); }
    int HitTest(LVHITTESTINFO* pHitTestInfo) const { return (int)SendMessage(LVM_HITTEST, 0, (LPARAM)pHitTestInfo); }
    // pt is in client coordinates. Returns -1 off the items; pFlags, when given, receives the
    // LVHT_ bits that tell which part was hit.
    int HitTest(CPoint pt, UINT* pFlags = NULL) const;
    int SubItemHitTest(LPLVHITTESTINFO pInfo) { return (int)SendMessage(LVM_SUBITEMHITTEST, 0, (LPARAM)pInfo); }
    BOOL EnsureVisible(int nItem, BOOL bPartialOK) { return (BOOL)SendMessage(LVM_ENSUREVISIBLE, nItem, bPartialOK); }
    // Pixels in most views, but report view rounds the vertical distance to whole rows.
    BOOL Scroll(CSize size) { return (BOOL)SendMessage(LVM_SCROLL, size.cx, size.cy); }
    // Only marks the rows as needing paint; they appear anew with the next WM_PAINT, or at once
    // after UpdateWindow.
    BOOL RedrawItems(int nFirst, int nLast) { return (BOOL)SendMessage(LVM_REDRAWITEMS, nFirst, nLast); }
    BOOL Arrange(UINT nCode) { return (BOOL)SendMessage(LVM_ARRANGE, nCode); }
    // The list must have the focus first and the LVS_EDITLABELS style, or no editing starts. The
    // returned edit control lasts only as long as the editing.
    CEdit* EditLabel(int nItem);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn) { return (int)SendMessage(LVM_INSERTCOLUMN, nCol, (LPARAM)pColumn); }
    // The -1 defaults leave the width and the subitem index unset, so the control applies its own.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol) { return (BOOL)SendMessage(LVM_DELETECOLUMN, nCol); }
    // Makes a new image list for the drag, which the caller must destroy afterwards. lpPoint
    // receives the position of the image's upper left corner in view coordinates.
    CImageList* CreateDragImage(int nItem, LPPOINT lpPoint);
    BOOL Update(int nItem) { return (BOOL)SendMessage(LVM_UPDATE, nItem); }
    // The comparison gets the two items' data (LVM_SORTITEMS) and answers <0, 0 or >0.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
    { return (BOOL)SendMessage(LVM_SORTITEMS, dwData, (LPARAM)pfnCompare); }
    // The comparison gets the two items' indexes (LVM_SORTITEMSEX).
    BOOL SortItemsEx(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
    { return (BOOL)SendMessage(LVM_SORTITEMSEX, dwData, (LPARAM)pfnCompare); }

    // Called for each row of a list with LVS_OWNERDRAWFIXED, which applies in report view; the
    // override paints the columns of the row itself.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    // Receives messages that the parent sends back to the control they concern. Returning TRUE
    // marks the message as handled, so the parent's own handler does not see it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pLResult);
    // A column whose width changes, by a drag of its header divider or from code, is painted again whole.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The rows' part of a column, to be painted again. The list view itself repaints only the right end of a
    // left-aligned column whose width changes, where it expects the ellipsis of a cut text, and a cut text's
    // ellipsis stands further left than that (the cell's margin and the room the next letter lacked): the rows
    // kept pieces of the old ellipsis between the new letters, and lost letters, at every step of a drag.
    void InvalidateColumn(int iColumn);
};

/////////////////////////////////////////////////////////////////////////////
// CTreeCtrl

class CTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl() {}
    virtual ~CTreeCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Attributes
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    UINT GetCount() const { return (UINT)SendMessage(TVM_GETCOUNT); }
    UINT GetIndent() const { return (UINT)SendMessage(TVM_GETINDENT); }
    void SetIndent(UINT nIndent) { SendMessage(TVM_SETINDENT, nIndent); }
    CImageList* GetImageList(int nImageList) const
    { return CImageList::FromHandle((HIMAGELIST)SendMessage(TVM_GETIMAGELIST, nImageList)); }
    CImageList* SetImageList(CImageList* pImageList, int nImageListType)
    {
        return CImageList::FromHandle(
            (HIMAGELIST)SendMessage(TVM_SETIMAGELIST, nImageListType, (LPARAM)pImageList->GetSafeHandle()));
    }
    // The step behind the navigation methods below. Codes such as TVGN_ROOT or TVGN_CARET name an
    // item by themselves, so those callers pass NULL for hItem. NULL comes back when there is no
    // such item, which ends a walk.
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const
    { return (HTREEITEM)SendMessage(TVM_GETNEXTITEM, nCode, (LPARAM)hItem); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(NULL, TVGN_FIRSTVISIBLE); }
    // hItem must itself be visible, so start from GetFirstVisibleItem.
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
    // The last item whose parents are expanded; it may well lie below the window's lower edge.
    HTREEITEM GetLastVisibleItem() const { return GetNextItem(NULL, TVGN_LASTVISIBLE); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(NULL, TVGN_CARET); }
    HTREEITEM GetDropHilightItem() const { return GetNextItem(NULL, TVGN_DROPHILITE); }
    HTREEITEM GetRootItem() const { return GetNextItem(NULL, TVGN_ROOT); }
    BOOL GetItem(TVITEM* pItem) const { return (BOOL)SendMessage(TVM_GETITEM, 0, (LPARAM)pItem); }
    CString GetItemText(HTREEITEM hItem) const;
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItem(TVITEM* pItem) { return (BOOL)SendMessage(TVM_SETITEM, 0, (LPARAM)pItem); }
    BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    CEdit* GetEditControl() const;
    // Counts the rows that fit completely in the window, not the items present, so a short tree in
    // a tall window gives more than GetCount.
    UINT GetVisibleCount() const { return (UINT)SendMessage(TVM_GETVISIBLECOUNT); }
    CToolTipCtrl* GetToolTips() const;
    CToolTipCtrl* SetToolTips(CToolTipCtrl* pWndTip);
    COLORREF GetBkColor() const { return (COLORREF)SendMessage(TVM_GETBKCOLOR); }
    // Returns the previous colour; a colour of -1 goes back to the system's window colour.
    COLORREF SetBkColor(COLORREF clr) { return (COLORREF)SendMessage(TVM_SETBKCOLOR, 0, clr); }
    SHORT GetItemHeight() const { return (SHORT)SendMessage(TVM_GETITEMHEIGHT); }
    // Returns the previous height. Without the TVS_NONEVENHEIGHT style an odd height is rounded
    // down, 17 to 16; -1 restores the default.
    SHORT SetItemHeight(SHORT cyHeight) { return (SHORT)SendMessage(TVM_SETITEMHEIGHT, cyHeight); }
    COLORREF GetTextColor() const { return (COLORREF)SendMessage(TVM_GETTEXTCOLOR); }
    COLORREF SetTextColor(COLORREF clr) { return (COLORREF)SendMessage(TVM_SETTEXTCOLOR, 0, clr); }
    // Draws the line that shows where a dropped item would go, below hItem or above it. A NULL
    // item removes the mark, which a finished drag has to do.
    BOOL SetInsertMark(HTREEITEM hItem, BOOL fAfter = TRUE)
    { return (BOOL)SendMessage(TVM_SETINSERTMARK, fAfter, (LPARAM)hItem); }
    // Check boxes (TVS_CHECKBOXES): state image 1 is unchecked, 2 checked.
    BOOL GetCheck(HTREEITEM hItem) const;
    // The state image is kept as in the list control, in bits 12 to 15: 0x1000 unchecked, 0x2000
    // checked.
    BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);
    COLORREF GetInsertMarkColor() const { return (COLORREF)SendMessage(TVM_GETINSERTMARKCOLOR); }
    COLORREF SetInsertMarkColor(COLORREF clrNew) { return (COLORREF)SendMessage(TVM_SETINSERTMARKCOLOR, 0, clrNew); }
    COLORREF GetLineColor() const { return (COLORREF)SendMessage(TVM_GETLINECOLOR); }
    COLORREF SetLineColor(COLORREF clrNew = CLR_DEFAULT) { return (COLORREF)SendMessage(TVM_SETLINECOLOR, 0, clrNew); }
    UINT GetScrollTime() const { return (UINT)SendMessage(TVM_GETSCROLLTIME); }
    UINT SetScrollTime(UINT uScrollTime) { return (UINT)SendMessage(TVM_SETSCROLLTIME, uScrollTime); }
    DWORD GetExtendedStyle() const { return (DWORD)SendMessage(TVM_GETEXTENDEDSTYLE); }
    // The mask comes first here, while CTabCtrl::SetExtendedStyle takes it second. Just the styles
    // in dwExMask change.
    DWORD SetExtendedStyle(DWORD dwExMask, DWORD dwExStyles)
    { return (DWORD)SendMessage(TVM_SETEXTENDEDSTYLE, dwExMask, dwExStyles); }

    // Operations
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
    { return (HTREEITEM)SendMessage(TVM_INSERTITEM, 0, (LPARAM)lpInsertStruct); }
    HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    // The defaults append the item at the top level. TVI_SORT as hInsertAfter puts it in text
    // order among its siblings instead.
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Deletes the item's whole subtree with it, so handles kept for its children become invalid
    // too.
    BOOL DeleteItem(HTREEITEM hItem) { return (BOOL)SendMessage(TVM_DELETEITEM, 0, (LPARAM)hItem); }
    BOOL DeleteAllItems() { return (BOOL)SendMessage(TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT); }
    // Sends TVN_ITEMEXPANDING and TVN_ITEMEXPANDED only the first time an item is expanded from
    // code; after that TVIS_EXPANDEDONCE suppresses them. Code that fills branches in those
    // handlers has to allow for it. TVE_COLLAPSERESET with TVE_COLLAPSE removes the children and
    // clears that flag.
    BOOL Expand(HTREEITEM hItem, UINT nCode) { return (BOOL)SendMessage(TVM_EXPAND, nCode, (LPARAM)hItem); }
    BOOL Select(HTREEITEM hItem, UINT nCode) { return (BOOL)SendMessage(TVM_SELECTITEM, nCode, (LPARAM)hItem); }
    // Makes hItem the selected item, opening collapsed parents so that it can be seen; NULL clears
    // the selection.
    BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
    // Highlights a drop target without moving the selection. The highlight stays until another
    // call, so finish a drag with SelectDropTarget(NULL).
    BOOL SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
    BOOL SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
    // The tree must have the focus before the call. The edit control returned is destroyed when
    // the editing ends.
    CEdit* EditLabel(HTREEITEM hItem);
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = NULL) const;
    HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const
    { return (HTREEITEM)SendMessage(TVM_HITTEST, 0, (LPARAM)pHitTestInfo); }
    // The picture is made from the item's image and text, so the tree needs an image list for this
    // to work. The caller destroys the new list after the drag.
    CImageList* CreateDragImage(HTREEITEM hItem);
    // Sorts the children of hItem by text; bRecurse sorts every level below too.
    BOOL SortChildren(HTREEITEM hItem, BOOL bRecurse = FALSE)
    { return (BOOL)SendMessage(TVM_SORTCHILDREN, bRecurse, (LPARAM)hItem); }
    // Expands parents or scrolls as needed. The answer is nonzero only when it scrolled without
    // expanding, so zero does not mean failure.
    BOOL EnsureVisible(HTREEITEM hItem) { return (BOOL)SendMessage(TVM_ENSUREVISIBLE, 0, (LPARAM)hItem); }
    // The comparison receives the lParam values of two items, not their handles, so each child
    // needs item data that identifies it.
    BOOL SortChildrenCB(LPTVSORTCB pSort) { return (BOOL)SendMessage(TVM_SORTCHILDRENCB, 0, (LPARAM)pSort); }
    BOOL EndEditLabelNow(BOOL fCancelWithoutSave)
    { return (BOOL)SendMessage(TVM_ENDEDITLABELNOW, fCancelWithoutSave); }
};

/////////////////////////////////////////////////////////////////////////////
// CTabCtrl

class CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)
public:
    CTabCtrl() {}
    virtual ~CTabCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    CImageList* GetImageList() const { return CImageList::FromHandle((HIMAGELIST)SendMessage(TCM_GETIMAGELIST)); }
    CImageList* SetImageList(CImageList* pImageList)
    { return CImageList::FromHandle((HIMAGELIST)SendMessage(TCM_SETIMAGELIST, 0, (LPARAM)pImageList->GetSafeHandle())); }
    int GetItemCount() const { return (int)SendMessage(TCM_GETITEMCOUNT); }
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const { return (BOOL)SendMessage(TCM_GETITEM, nItem, (LPARAM)pTabCtrlItem); }
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem) { return (BOOL)SendMessage(TCM_SETITEM, nItem, (LPARAM)pTabCtrlItem); }
    BOOL GetItemRect(int nItem, LPRECT lpRect) const { return (BOOL)SendMessage(TCM_GETITEMRECT, nItem, (LPARAM)lpRect); }
    int GetCurSel() const { return (int)SendMessage(TCM_GETCURSEL); }
    // Returns the previously selected tab, or -1. Selecting from code sends no TCN_SELCHANGING or
    // TCN_SELCHANGE, so the caller has to switch the page itself.
    int SetCurSel(int nItem) { return (int)SendMessage(TCM_SETCURSEL, nItem); }
    int GetCurFocus() const { return (int)SendMessage(TCM_GETCURFOCUS); }
    // Without the TCS_BUTTONS style this also selects the tab and sends the change notifications,
    // unlike SetCurSel; with it, the focus moves alone.
    void SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, nItem); }
    CSize SetItemSize(CSize size);
    void SetPadding(CSize size) { SendMessage(TCM_SETPADDING, 0, MAKELPARAM(size.cx, size.cy)); }
    int GetRowCount() const { return (int)SendMessage(TCM_GETROWCOUNT); }
    CToolTipCtrl* GetToolTips() const;
    void SetToolTips(CToolTipCtrl* pWndTip) { SendMessage(TCM_SETTOOLTIPS, (WPARAM)pWndTip->GetSafeHwnd()); }
    int SetMinTabWidth(int cx) { return (int)SendMessage(TCM_SETMINTABWIDTH, 0, cx); }
    DWORD GetExtendedStyle() const { return (DWORD)SendMessage(TCM_GETEXTENDEDSTYLE); }
    // The default mask 0 replaces the whole extended style by dwNewStyle; a nonzero mask limits
    // the change to its bits.
    DWORD SetExtendedStyle(DWORD dwNewStyle, DWORD dwExMask = 0)
    { return (DWORD)SendMessage(TCM_SETEXTENDEDSTYLE, dwExMask, dwNewStyle); }

    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem) { return (LONG)SendMessage(TCM_INSERTITEM, nItem, (LPARAM)pTabCtrlItem); }
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    BOOL DeleteItem(int nItem) { return (BOOL)SendMessage(TCM_DELETEITEM, nItem); }
    BOOL DeleteAllItems() { return (BOOL)SendMessage(TCM_DELETEALLITEMS); }
    // FALSE turns the control's window rectangle into the area left for a page below the tabs;
    // TRUE goes the other way, from a wanted page area to the window size around it.
    void AdjustRect(BOOL bLarger, LPRECT lpRect) { SendMessage(TCM_ADJUSTRECT, bLarger, (LPARAM)lpRect); }
    // Also corrects the image index of the tabs, so they keep their pictures. Removing the image
    // directly from the CImageList would leave later tabs showing the wrong one.
    void RemoveImage(int nImage) { SendMessage(TCM_REMOVEIMAGE, nImage); }
    int HitTest(TCHITTESTINFO* pHitTestInfo) const { return (int)SendMessage(TCM_HITTEST, 0, (LPARAM)pHitTestInfo); }
    // Applies to tabs drawn as buttons (TCS_BUTTONS). TRUE leaves the selected tab pressed, FALSE
    // resets that one as well.
    void DeselectAll(BOOL fExcludeFocus) { SendMessage(TCM_DESELECTALL, fExcludeFocus); }
    BOOL HighlightItem(int idItem, BOOL fHighlight = TRUE)
    { return (BOOL)SendMessage(TCM_HIGHLIGHTITEM, idItem, MAKELPARAM(fHighlight, 0)); }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pLResult);
};

/////////////////////////////////////////////////////////////////////////////
// CProgressCtrl

class CProgressCtrl : public CWnd
{
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl() {}
    virtual ~CProgressCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Both limits share one message parameter with 16 bits each, so a maximum above 32767 needs
    // SetRange32.
    void SetRange(short nLower, short nUpper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
    void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, (WPARAM)nLower, (LPARAM)nUpper); }
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const { return (int)SendMessage(PBM_GETPOS); }
    // Returns the previous position; a value outside the range is moved to the nearer limit.
    int SetPos(int nPos) { return (int)SendMessage(PBM_SETPOS, (WPARAM)nPos); }
    int OffsetPos(int nPos) { return (int)SendMessage(PBM_DELTAPOS, (WPARAM)nPos); }
    int SetStep(int nStep) { return (int)SendMessage(PBM_SETSTEP, (WPARAM)nStep); }
    int GetStep() const { return (int)SendMessage(PBM_GETSTEP); }
    // Advances by the step of SetStep and returns the old position. Passing the upper limit starts
    // the bar again from the beginning instead of stopping it there.
    int StepIt() { return (int)SendMessage(PBM_STEPIT); }
    // Has no effect while visual styles draw the bar.
    COLORREF SetBarColor(COLORREF clrBar) { return (COLORREF)SendMessage(PBM_SETBARCOLOR, 0, clrBar); }
    COLORREF GetBarColor() const { return (COLORREF)SendMessage(PBM_GETBARCOLOR); }
    COLORREF SetBkColor(COLORREF clrNew) { return (COLORREF)SendMessage(PBM_SETBKCOLOR, 0, clrNew); }
    COLORREF GetBkColor() const { return (COLORREF)SendMessage(PBM_GETBKCOLOR); }
    // Needs the PBS_MARQUEE style. nInterval is the time between steps in milliseconds; 0 stands
    // for the control's default of 30.
    BOOL SetMarquee(BOOL fMarqueeMode, int nInterval)
    { return (BOOL)SendMessage(PBM_SETMARQUEE, fMarqueeMode, nInterval); }
    int SetState(int iState) { return (int)SendMessage(PBM_SETSTATE, iState); }
    int GetState() const { return (int)SendMessage(PBM_GETSTATE); }
};

/////////////////////////////////////////////////////////////////////////////
// CAnimateCtrl

class CAnimateCtrl : public CWnd
{
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    CAnimateCtrl() {}
    virtual ~CAnimateCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // An AVI file or an "AVI" resource of the application's resource module. The control plays
    // uncompressed or RLE-compressed clips only.
    BOOL Open(LPCTSTR lpszFileName);
    BOOL Open(UINT nID);
    // Frames count from 0 and are packed into 16 bits each. An nTo of -1 means the last frame, and
    // an nRep of -1 repeats without end.
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep)
    { return (BOOL)SendMessage(ACM_PLAY, nRep, MAKELPARAM(nFrom, nTo)); }
    BOOL Stop() { return (BOOL)SendMessage(ACM_STOP); }
    // Opening with a NULL name is how the control is told to drop its current clip.
    BOOL Close() { return (BOOL)SendMessage(ACM_OPEN, 0, 0); }
    // Plays the range from nTo to nTo once, which leaves that single frame on show.
    BOOL Seek(UINT nTo) { return (BOOL)SendMessage(ACM_PLAY, 1, MAKELPARAM(nTo, nTo)); }
    BOOL IsPlaying() const { return (BOOL)SendMessage(ACM_ISPLAYING); }
};

/////////////////////////////////////////////////////////////////////////////
// CSpinButtonCtrl

class CSpinButtonCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() {}
    virtual ~CSpinButtonCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    BOOL SetAccel(int nAccel, UDACCEL* pAccel) { return (BOOL)SendMessage(UDM_SETACCEL, nAccel, (LPARAM)pAccel); }
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const { return (UINT)SendMessage(UDM_GETACCEL, nAccel, (LPARAM)pAccel); }
    // Accepts 10 or 16 and returns the previous base, or 0 when nBase is neither. Hexadecimal
    // values are unsigned.
    int SetBase(int nBase) { return (int)SendMessage(UDM_SETBASE, nBase); }
    UINT GetBase() const { return (UINT)SendMessage(UDM_GETBASE); }
    CWnd* SetBuddy(CWnd* pWndBuddy)
    { return CWnd::FromHandle((HWND)SendMessage(UDM_SETBUDDY, (WPARAM)pWndBuddy->GetSafeHwnd())); }
    CWnd* GetBuddy() const { return CWnd::FromHandle((HWND)SendMessage(UDM_GETBUDDY)); }
    // The old position comes back in the low word; the cast through short restores its sign. A
    // former position of -5 arrives as 0xFFFB, which would read as 65531 without it.
    int SetPos(int nPos) { return (int)(short)LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))); }
    int GetPos() const { return (int)SendMessage(UDM_GETPOS); }
    int SetPos32(int nPos) { return (int)SendMessage(UDM_SETPOS32, 0, nPos); }
    // lpbError receives nonzero when no valid value could be read, for example because the buddy's
    // text is not a number.
    int GetPos32(LPBOOL lpbError = NULL) const { return (int)SendMessage(UDM_GETPOS32, 0, (LPARAM)lpbError); }
    // The upper limit goes into the low word, the reverse of the progress bar's message. A lower
    // limit greater than the upper one is allowed and reverses what the arrows do.
    void SetRange(short nLower, short nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
    void SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, nLower, nUpper); }
    // Packed the same way: LOWORD is the upper limit and HIWORD the lower one.
    DWORD GetRange() const { return (DWORD)SendMessage(UDM_GETRANGE); }
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
};

/////////////////////////////////////////////////////////////////////////////
// CSliderCtrl

class CSliderCtrl : public CWnd
{
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    CSliderCtrl() {}
    virtual ~CSliderCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetLineSize() const { return (int)SendMessage(TBM_GETLINESIZE); }
    // The distance for an arrow key; SetPageSize sets the one for Page Up, Page Down and a click
    // in the channel. Both return the previous value.
    int SetLineSize(int nSize) { return (int)SendMessage(TBM_SETLINESIZE, 0, nSize); }
    int GetPageSize() const { return (int)SendMessage(TBM_GETPAGESIZE); }
    int SetPageSize(int nSize) { return (int)SendMessage(TBM_SETPAGESIZE, 0, nSize); }
    int GetRangeMax() const { return (int)SendMessage(TBM_GETRANGEMAX); }
    int GetRangeMin() const { return (int)SendMessage(TBM_GETRANGEMIN); }
    void GetRange(int& nMin, int& nMax) const { nMin = GetRangeMin(); nMax = GetRangeMax(); }
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE) { SendMessage(TBM_SETRANGEMIN, bRedraw, nMin); }
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE) { SendMessage(TBM_SETRANGEMAX, bRedraw, nMax); }
    // Sets the minimum without redrawing and leaves the redraw to the second message, so the
    // control is painted at most once, with both limits in place.
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE)
    { SetRangeMin(nMin, FALSE); SetRangeMax(nMax, bRedraw); }
    void GetSelection(int& nMin, int& nMax) const
    { nMin = (int)SendMessage(TBM_GETSELSTART); nMax = (int)SendMessage(TBM_GETSELEND); }
    // Redraws with the second message only, when both ends are known. The highlighted range needs
    // the TBS_ENABLESELRANGE style.
    void SetSelection(int nMin, int nMax) { SendMessage(TBM_SETSELSTART, FALSE, nMin); SendMessage(TBM_SETSELEND, TRUE, nMax); }
    void GetChannelRect(LPRECT lprc) const { SendMessage(TBM_GETCHANNELRECT, 0, (LPARAM)lprc); }
    void GetThumbRect(LPRECT lprc) const { SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)lprc); }
    int GetThumbLength() const { return (int)SendMessage(TBM_GETTHUMBLENGTH); }
    // Takes effect with the TBS_FIXEDLENGTH style.
    void SetThumbLength(int nLength) { SendMessage(TBM_SETTHUMBLENGTH, nLength); }
    int GetPos() const { return (int)SendMessage(TBM_GETPOS); }
    void SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
    UINT GetNumTics() const { return (UINT)SendMessage(TBM_GETNUMTICS); }
    // The array belongs to the control, so don't free it. It leaves out the ticks at the two ends:
    // with GetNumTics() at 6 it has 4 entries.
    DWORD* GetTicArray() const { return (DWORD*)SendMessage(TBM_GETPTICS); }
    // nTic indexes that same array and the answer is a slider position; GetTicPos gives the place
    // of the tick in client pixels.
    int GetTic(int nTic) const { return (int)SendMessage(TBM_GETTIC, nTic); }
    int GetTicPos(int nTic) const { return (int)SendMessage(TBM_GETTICPOS, nTic); }
    BOOL SetTic(int nTic) { return (BOOL)SendMessage(TBM_SETTIC, 0, nTic); }
    // Needs the TBS_AUTOTICKS style. A frequency of 5 over the range 0 to 20 puts ticks at 5, 10
    // and 15 between the end ticks.
    void SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, nFreq); }
    void ClearSel(BOOL bRedraw = FALSE) { SendMessage(TBM_CLEARSEL, bRedraw); }
    void ClearTics(BOOL bRedraw = FALSE) { SendMessage(TBM_CLEARTICS, bRedraw); }
    // Writes the current position back, which makes the control limit it to the range; FALSE
    // leaves out the redraw.
    void VerifyPos() { SendMessage(TBM_SETPOS, FALSE, GetPos()); }
    // fLocation picks the side: TRUE is the buddy left of a horizontal slider or above a vertical
    // one, FALSE the one at the other end.
    CWnd* GetBuddy(BOOL fLocation = TRUE) const { return CWnd::FromHandle((HWND)SendMessage(TBM_GETBUDDY, fLocation)); }
    CWnd* SetBuddy(CWnd* pWndBuddy, BOOL fLocation = TRUE)
    { return CWnd::FromHandle((HWND)SendMessage(TBM_SETBUDDY, fLocation, (LPARAM)pWndBuddy->GetSafeHwnd())); }
    CToolTipCtrl* GetToolTips() const;
    void SetToolTips(CToolTipCtrl* pWndTip) { SendMessage(TBM_SETTOOLTIPS, (WPARAM)pWndTip->GetSafeHwnd()); }
    int SetTipSide(int nLocation) { return (int)SendMessage(TBM_SETTIPSIDE, nLocation); }
};

/////////////////////////////////////////////////////////////////////////////
// CRichEditCtrl (rich edit 2.0, window class "RichEdit20W")

class CRichEditCtrl : public CWnd
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl() {}
    virtual ~CRichEditCtrl();

    // Loads the rich edit 2.0 library first.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    BOOL CanUndo() const { return (BOOL)SendMessage(EM_CANUNDO); }
    BOOL CanRedo() const { return (BOOL)SendMessage(EM_CANREDO); }
    int GetLineCount() const { return (int)SendMessage(EM_GETLINECOUNT); }
    BOOL GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY); }
    void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
    void GetRect(LPRECT lpRect) const { SendMessage(EM_GETRECT, 0, (LPARAM)lpRect); }
    // Sets the area the text is formatted in, in client coordinates; NULL restores the default
    // area.
    void SetRect(LPCRECT lpRect) { SendMessage(EM_SETRECT, 0, (LPARAM)lpRect); }
    CPoint GetCharPos(long lChar) const;
    // wOp is an ECOOP_ value that says how dwFlags combine with the current options: set, add,
    // keep in common or toggle.
    void SetOptions(WORD wOp, DWORD dwFlags) { SendMessage(EM_SETOPTIONS, wOp, dwFlags); }
    // The text is not terminated, so use the returned number of characters to find its end.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    // An nFormat of 0 asks whether the clipboard holds some format that the control can paste.
    BOOL CanPaste(UINT nFormat = 0) const { return (BOOL)SendMessage(EM_CANPASTE, nFormat); }
    void GetSel(long& nStartChar, long& nEndChar) const;
    void GetSel(CHARRANGE& cr) const { SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr); }
    // The default 0 stands for 64K characters and not for "no limit", so long documents need an
    // explicit number.
    void LimitText(long nChars = 0) { SendMessage(EM_EXLIMITTEXT, 0, nChars); }
    // An nIndex of -1 asks for the line with the caret, or the line where the selection starts.
    long LineFromChar(long nIndex) const { return (long)SendMessage(EM_EXLINEFROMCHAR, 0, nIndex); }
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr) { SendMessage(EM_EXSETSEL, 0, (LPARAM)&cr); }
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    // The returned mask has a bit for each attribute that is the same throughout the selection.
    // Test it before using a field of cf: in half-bold text the CFM_BOLD bit is missing.
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    long GetEventMask() const { return (long)SendMessage(EM_GETEVENTMASK); }
    long GetLimitText() const { return (long)SendMessage(EM_GETLIMITTEXT); }
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    long GetSelText(LPSTR lpBuf) const { return (long)SendMessage(EM_GETSELTEXT, 0, (LPARAM)lpBuf); }
    CString GetSelText() const;
    WORD GetSelectionType() const { return (WORD)SendMessage(EM_SELECTIONTYPE); }
    // With bSysColor nonzero the control uses the system's window colour and ignores cr. Returns
    // the previous colour.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr)
    { return (COLORREF)SendMessage(EM_SETBKGNDCOLOR, bSysColor, cr); }
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    // Formats whole words: with an empty selection inside a word, that word changes, where
    // SetSelectionCharFormat affects what is typed next.
    BOOL SetWordCharFormat(CHARFORMAT& cf);
    // The control starts with an empty mask, so the parent gets no EN_CHANGE or EN_SELCHANGE until
    // their ENM_ bits are set here. The call replaces the mask and returns the old one.
    DWORD SetEventMask(DWORD dwEventMask) { return (DWORD)SendMessage(EM_SETEVENTMASK, 0, dwEventMask); }
    BOOL SetParaFormat(PARAFORMAT& pf);
    // lLineWidth is in twips, 1440 to the inch. With a NULL hDC, a width of 0 wraps at the
    // window's edge and 1 turns wrapping off.
    BOOL SetTargetDevice(HDC hDC, long lLineWidth) { return (BOOL)SendMessage(EM_SETTARGETDEVICE, (WPARAM)hDC, lLineWidth); }
    long GetTextLength() const { return (long)SendMessage(WM_GETTEXTLENGTH); }
    long GetTextLengthEx(DWORD dwFlags, UINT uCodePage = -1) const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return (BOOL)SendMessage(EM_SETREADONLY, bReadOnly); }
    int GetFirstVisibleLine() const { return (int)SendMessage(EM_GETFIRSTVISIBLELINE); }
    void EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
    // Returns the index of the line's first character; -1 stands for the line with the caret.
    int LineIndex(int nLine = -1) const { return (int)SendMessage(EM_LINEINDEX, nLine); }
    int LineLength(int nLine = -1) const { return (int)SendMessage(EM_LINELENGTH, nLine); }
    // The message takes the horizontal amount first, so the two arguments change places.
    void LineScroll(int nLines, int nChars = 0) { SendMessage(EM_LINESCROLL, nChars, nLines); }
    // With an empty selection the text is inserted at the caret. The user can undo the change only
    // if bCanUndo is TRUE.
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE)
    { SendMessage(EM_REPLACESEL, bCanUndo, (LPARAM)lpszNewText); }
    void HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, bHide, bPerm); }
    // Returns -1 when nothing is found, else the start of the match, whose range goes into
    // chrgText. This version of the control searches forward only with FR_DOWN in dwFlags.
    long FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const
    { return (long)SendMessage(EM_FINDTEXTEX, dwFlags, (LPARAM)pFindText); }
    // Returns the index of the first character that did not fit, which becomes chrg.cpMin for the
    // next page. After the last page, call it with NULL to free what the control cached for the
    // device.
    long FormatRange(FORMATRANGE* pfr, BOOL bDisplay = TRUE)
    { return (long)SendMessage(EM_FORMATRANGE, bDisplay, (LPARAM)pfr); }
    // Calls es.pfnCallback repeatedly until it delivers no more bytes or reports an error, which
    // ends up in es.dwError. It replaces the whole text unless nFormat includes SFF_SELECTION.
    long StreamIn(int nFormat, EDITSTREAM& es) { return (long)SendMessage(EM_STREAMIN, nFormat, (LPARAM)&es); }
    long StreamOut(int nFormat, EDITSTREAM& es) { return (long)SendMessage(EM_STREAMOUT, nFormat, (LPARAM)&es); }
    BOOL Undo() { return (BOOL)SendMessage(EM_UNDO); }
    BOOL Redo() { return (BOOL)SendMessage(EM_REDO); }
    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
    void PasteSpecial(UINT nClipFormat, DWORD dvAspect = 0, HMETAFILE hMF = 0);
};

/////////////////////////////////////////////////////////////////////////////
// CReBarCtrl

class CReBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CReBarCtrl)
public:
    CReBarCtrl() {}
    virtual ~CReBarCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    UINT GetBandCount() const { return (UINT)SendMessage(RB_GETBANDCOUNT); }
    // Set cbSize and fMask before the call: the control rejects a size it does not know, and fMask
    // picks the fields to fill.
    BOOL GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const
    { return (BOOL)SendMessage(RB_GETBANDINFO, uBand, (LPARAM)prbbi); }
    BOOL SetBandInfo(UINT uBand, REBARBANDINFO* prbbi) { return (BOOL)SendMessage(RB_SETBANDINFO, uBand, (LPARAM)prbbi); }
    // An index of -1 adds the band at the end.
    BOOL InsertBand(UINT uIndex, REBARBANDINFO* prbbi) { return (BOOL)SendMessage(RB_INSERTBAND, uIndex, (LPARAM)prbbi); }
    BOOL DeleteBand(UINT uBand) { return (BOOL)SendMessage(RB_DELETEBAND, uBand); }
    UINT GetBarHeight() const { return (UINT)SendMessage(RB_GETBARHEIGHT); }
    UINT GetRowCount() const { return (UINT)SendMessage(RB_GETROWCOUNT); }
    // uRow is the index of a band, and the answer is the height of the row that contains it.
    UINT GetRowHeight(UINT uRow) const { return (UINT)SendMessage(RB_GETROWHEIGHT, uRow); }
    BOOL GetRect(UINT uBand, LPRECT prc) const { return (BOOL)SendMessage(RB_GETRECT, uBand, (LPARAM)prc); }
    // Band indexes follow the display order and change when the user drags a band, so keep the id
    // from wID and look up the index just before use. Returns -1 for an unknown id.
    int IDToIndex(UINT uBandID) const { return (int)SendMessage(RB_IDTOINDEX, uBandID); }
    void MinimizeBand(UINT uBand) { SendMessage(RB_MINIMIZEBAND, uBand); }
    // The last 0 makes the band as wide as possible; a nonzero value would stop at its ideal
    // width.
    void MaximizeBand(UINT uBand) { SendMessage(RB_MAXIMIZEBAND, uBand, 0); }
    BOOL ShowBand(UINT uBand, BOOL fShow = TRUE) { return (BOOL)SendMessage(RB_SHOWBAND, uBand, fShow); }
    BOOL GetBarInfo(REBARINFO* prbi) const { return (BOOL)SendMessage(RB_GETBARINFO, 0, (LPARAM)prbi); }
    BOOL SetBarInfo(REBARINFO* prbi) { return (BOOL)SendMessage(RB_SETBARINFO, 0, (LPARAM)prbi); }
    COLORREF GetBkColor() const { return (COLORREF)SendMessage(RB_GETBKCOLOR); }
    COLORREF SetBkColor(COLORREF clr) { return (COLORREF)SendMessage(RB_SETBKCOLOR, 0, clr); }
};
