// The themed list box: item records, painting, mouse and keyboard; and the check list box.
#include "UIXListBox.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXPropertySheet.h"
#include "UIXRegisteredMessages.h"
#include "UIXStatic.h"
#include "UIXTrackMouse.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {
// The row's text area gives up the pin's width plus this gap, and HitTest takes the same sum as
// the pin zone, so the two must change together.
const int kPinGap = 10;      // beside the pin on the right of a row
const int kCaptionExtra = 10; // a caption row of a variable-height list is this much taller
const int kTabGap = 5;       // between a tabbed piece and the next when the stop lies before its end

// LB_GETITEMDATA answers LB_ERR for a bad index and 0 for a row that has no record yet; neither
// may be used as a pointer.
BOOL IsRecord(LRESULT lResult)
{
    return lResult != LB_ERR && lResult != 0;
}
} // namespace

IMPLEMENT_DYNAMIC(CUIXListBox, CListBox)

BEGIN_MESSAGE_MAP(CUIXListBox, CListBox)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXListBox::OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_SETFONT, &CUIXListBox::OnSetFont)
    ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, &CUIXListBox::OnSelChange)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXListBox::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXListBox::OnSetControlAero)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROBACKSTAGEMMODE, &CUIXListBox::OnSetControlBackstageMode)
END_MESSAGE_MAP()

CUIXListBox::CUIXListBox()
    : onGlass(FALSE), visualManagerMode(FALSE), hotItem(-1), highlightHotItem(TRUE), pressedItem(-1),
      tracking(FALSE), imageList(NULL), imageSize(0, 0), backstageMode(FALSE), navigationMode(FALSE),
      pinHot(FALSE), pinsShown(FALSE), checkBoxHot(FALSE), checkBoxesShown(FALSE), descriptionsShown(FALSE),
      descriptionLines(0), font(NULL), textHeight(-1), addingCaption(FALSE), captionIndexes(10), creating(FALSE)
{
    // A single stop is repeated by NextTabX at equal distances, so 32 stands for stops at 32, 64,
    // 96 and so on, in dialog units.
    tabStops.Add(32);
}

// Records are not freed here: each one goes in DeleteItem, when the list box gives up its row.
CUIXListBox::~CUIXListBox() {}

// ---- Captions and item records ----

int CUIXListBox::AddCaption(LPCTSTR lpszCaption)
{
    // A variable-height list asks for the row's height during LB_ADDSTRING, before the new index
    // is known and stored. The flag tells MeasureItem and GetDefaultItemHeight that the row being
    // measured is a caption, so it must be set before the message and cleared after it.
    addingCaption = TRUE;
    const int nIndex = (int)SendMessage(LB_ADDSTRING, 0, (LPARAM)(lpszCaption != NULL ? lpszCaption : _T("")));
    // A failed add returns a negative code, which must not be recorded as a caption row.
    if (nIndex >= 0)
        captionIndexes.AddTail(nIndex);
    addingCaption = FALSE;
    return nIndex;
}

BOOL CUIXListBox::IsCaptionItem(int nIndex) const
{
    return captionIndexes.Find(nIndex) != NULL;
}

// The record lives in the window's own item data, past the LB_GETITEMDATA handler below.
UIX_LISTBOX_ITEM* CUIXListBox::FindItem(int nIndex) const
{
    // Before the window exists there are no rows, so callers get NULL and fall back to their
    // defaults.
    if (GetSafeHwnd() == NULL)
        return NULL;
    // DefWindowProc reaches the system list box directly. A sent LB_GETITEMDATA would go through
    // WindowProc and bring back the caller's userData instead of the record.
    const LRESULT lResult = const_cast<CUIXListBox*>(this)->DefWindowProc(LB_GETITEMDATA, nIndex, 0);
    return IsRecord(lResult) ? (UIX_LISTBOX_ITEM*)lResult : NULL;
}

// Gives a row its record on first need, so rows that never had anything set carry none. Setters go
// through here and getters through FindItem, which makes nothing. The list's item data holds the
// only lasting pointer to the record, and DeleteItem frees it.
UIX_LISTBOX_ITEM* CUIXListBox::EnsureItem(int nIndex)
{
    if (GetSafeHwnd() == NULL || nIndex < 0 || nIndex >= GetCount())
        return NULL;
    UIX_LISTBOX_ITEM* pItem = FindItem(nIndex);
    if (pItem != NULL)
        return pItem;
    pItem = new UIX_LISTBOX_ITEM;
    // This must also pass WindowProc by: its LB_SETITEMDATA case calls EnsureItem, which would
    // still find no record and come back here without end.
    if (DefWindowProc(LB_SETITEMDATA, nIndex, (LPARAM)pItem) == LB_ERR) {
        // The row did not take the pointer, so nothing else would ever free the record.
        delete pItem;
        return NULL;
    }
    return pItem;
}

void CUIXListBox::RedrawItem(int nIndex)
{
    CRect rect;
    // The row is repainted before this returns, so callers must have changed the state it shows
    // beforehand.
    if (GetSafeHwnd() != NULL && GetItemRect(nIndex, rect) != LB_ERR)
        RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXListBox::SetImageList(HIMAGELIST hImageList, int nVertMargin)
{
    // The old pictures are dropped first, both the handle and the images member, so a NULL or
    // unreadable list leaves the rows without pictures and the call returns FALSE.
    imageList = NULL;
    images.Clear();
    imageSize = CSize(0, 0);
    int cx = 0, cy = 0;
    if (hImageList == NULL || !::ImageList_GetIconSize(hImageList, &cx, &cy))
        return FALSE;
    IMAGEINFO info = {};
    // The size is taken from the first picture's rectangle. A list that holds no picture yet fails
    // this call and gives its nominal icon size instead.
    if (::ImageList_GetImageInfo(hImageList, 0, &info))
        imageSize = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    else
        imageSize = CSize(cx, cy);
    imageList = hImageList;
    if (GetSafeHwnd() != NULL) {
        const int nHeight = std::max<int>(GetItemHeight(-1), imageSize.cy + 2 * nVertMargin);
        SendMessage(LB_SETITEMHEIGHT, (WPARAM)-1, MAKELPARAM(nHeight, 0));
    }
    return TRUE;
}

void CUIXListBox::SetItemImage(int nIndex, int nImage)
{
    if (UIX_LISTBOX_ITEM* pItem = EnsureItem(nIndex))
        pItem->image = nImage;
}

// A row without a record answers -1, which OnDrawItem takes as no picture.
int CUIXListBox::GetItemImage(int nIndex) const
{
    const UIX_LISTBOX_ITEM* pItem = FindItem(nIndex);
    return pItem != NULL ? pItem->image : -1;
}

void CUIXListBox::SetItemDescription(int nIndex, LPCTSTR lpszDescription)
{
    if (UIX_LISTBOX_ITEM* pItem = EnsureItem(nIndex))
        pItem->description = lpszDescription;
}

CString CUIXListBox::GetItemDescription(int nIndex) const
{
    const UIX_LISTBOX_ITEM* pItem = FindItem(nIndex);
    return pItem != NULL ? pItem->description : CString();
}

void CUIXListBox::EnableItem(int nIndex, BOOL bEnable, BOOL bRedraw)
{
    if (UIX_LISTBOX_ITEM* pItem = EnsureItem(nIndex)) {
        pItem->enabled = bEnable;
        if (bRedraw)
            RedrawItem(nIndex);
    }
}

// A row without a record counts as enabled, so a record is needed only to disable one.
BOOL CUIXListBox::IsItemEnabled(int nIndex) const
{
    const UIX_LISTBOX_ITEM* pItem = FindItem(nIndex);
    return pItem != NULL ? pItem->enabled : TRUE;
}

void CUIXListBox::SetItemPinned(int nIndex, BOOL bPinned, BOOL bRedraw)
{
    if (UIX_LISTBOX_ITEM* pItem = EnsureItem(nIndex)) {
        pItem->pinned = bPinned;
        if (bRedraw)
            RedrawItem(nIndex);
    }
}

BOOL CUIXListBox::IsItemPinned(int nIndex) const
{
    const UIX_LISTBOX_ITEM* pItem = FindItem(nIndex);
    return pItem != NULL ? pItem->pinned : FALSE;
}

void CUIXListBox::ResetPins()
{
    // Only records that exist are touched, since a row without one is already unpinned. Nothing is
    // redrawn here: the pins change on screen at the next paint.
    for (int i = 0; i < GetCount(); i++) {
        if (UIX_LISTBOX_ITEM* pItem = FindItem(i))
            pItem->pinned = FALSE;
    }
}

void CUIXListBox::EnablePins(BOOL bEnable)
{
    pinsShown = bEnable;
    // Every row's text area gets narrower or wider by the pin strip, so the whole list is painted
    // again.
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXListBox::EnableDescriptions(int nLines)
{
    // A negative count is taken as none. Row heights are not changed here: descriptionLines counts
    // the next time GetDefaultItemHeight is asked, for example by a new font or a measured row.
    descriptionsShown = nLines > 0;
    descriptionLines = std::max(0, nLines);
}

int CUIXListBox::GetCheck(int /*nIndex*/) const
{
    // The plain list keeps no check state; CUIXCheckListBox answers from the record instead.
    return 0;
}

// ---- Window messages: creation, item data, fonts ----

void CUIXListBox::AdjustStyle(DWORD dwAdd)
{
    ModifyStyle(0, dwAdd);
    const DWORD dwStyle = GetStyle();
    // One height is set for all the rows of a fixed list with strings. A variable-height list gets
    // its heights row by row from MeasureItem.
    if ((dwStyle & LBS_OWNERDRAWFIXED) && (dwStyle & LBS_HASSTRINGS))
        SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(GetDefaultItemHeight(), 0));
}

int CUIXListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // PreCreateWindow raised the flag and PreSubclassWindow has already seen it by the time
    // WM_CREATE comes, so it can be dropped here.
    creating = FALSE;
    if (CListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    DWORD dwAdd = LBS_HASSTRINGS;
    if (!(GetStyle() & LBS_OWNERDRAWVARIABLE))
        dwAdd |= LBS_OWNERDRAWFIXED;
    AdjustStyle(dwAdd);
    return 0;
}

// The system list box reads its owner-draw and string styles once, when it is made: they are given here, so that
// what it stores as item data is what the style says (a record, or the caller's data inside one).
BOOL CUIXListBox::PreCreateWindow(CREATESTRUCT& cs)
{
    // MFC calls PreSubclassWindow for a window being created as well as for one being attached;
    // this flag is how it tells the two apart.
    creating = TRUE;
    cs.style |= LBS_HASSTRINGS;
    if (!(cs.style & LBS_OWNERDRAWVARIABLE))
        cs.style |= LBS_OWNERDRAWFIXED;
    return CListBox::PreCreateWindow(cs);
}

// A window being created gets its styles in OnCreate. One that exists already (a dialog template's) keeps an
// owner-drawn list without strings as it is: its item data is the caller's, wrapped in records as it comes.
void CUIXListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    if (creating)
        return;
    const DWORD dwStyle = GetStyle();
    const BOOL bOwnerDrawn = (dwStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    AdjustStyle(bOwnerDrawn ? 0 : LBS_HASSTRINGS);
}

LRESULT CUIXListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        // With strings lParam is the text, which the system list box keeps itself. Such a row
        // starts without a record, and EnsureItem adds one when it is needed.
        if (GetStyle() & LBS_HASSTRINGS)
            break;
        // Without strings lParam is the caller's item data: it goes into a record that stands in its place.
        UIX_LISTBOX_ITEM* pItem = new UIX_LISTBOX_ITEM;
        pItem->userData = (DWORD_PTR)lParam;
        const LRESULT lResult = CListBox::WindowProc(message, wParam, (LPARAM)pItem);
        // LB_ERR and LB_ERRSPACE are both negative: no row was made, so the record still belongs
        // to this code.
        if (lResult < 0)
            delete pItem;
        return lResult;
    }
    case LB_GETITEMDATA: {
        const LRESULT lResult = DefWindowProc(LB_GETITEMDATA, wParam, 0);
        if (lResult == LB_ERR)
            return LB_ERR;
        // The caller sees only the value it stored, never the record's address. A row without a
        // record answers 0, as an untouched list box row does.
        return lResult != 0 ? (LRESULT)((UIX_LISTBOX_ITEM*)lResult)->userData : 0;
    }
    case LB_SETITEMDATA: {
        const int nIndex = (int)wParam;
        if (nIndex < 0 || nIndex >= GetCount())
            return LB_ERR;
        UIX_LISTBOX_ITEM* pItem = EnsureItem(nIndex);
        if (pItem == NULL)
            return LB_ERR;
        // The caller's value goes inside the record. Writing it over the item data itself would
        // lose the pointer, and with it the row's image, pin, check and description.
        pItem->userData = (DWORD_PTR)lParam;
        return TRUE;
    }
    case LB_SETTABSTOPS: {
        // The stops are copied because the rows are drawn here and not by the system. The message
        // still goes on to the system list box below; a zero count or a null array brings back the
        // single stop of 32.
        tabStops.RemoveAll();
        if ((int)wParam > 0 && lParam != 0) {
            const int* pStops = (const int*)lParam;
            for (int i = 0; i < (int)wParam; i++)
                tabStops.Add(pStops[i]);
        } else {
            tabStops.Add(32);
        }
        break;
    }
    default:
        break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}

void CUIXListBox::DeleteItem(LPDELETEITEMSTRUCT lpDIS)
{
    UIX_LISTBOX_ITEM* pItem = (UIX_LISTBOX_ITEM*)lpDIS->itemData;
    // If the message brings no item data, the window is asked for the row's record while the row
    // can still be looked up.
    if (pItem == NULL)
        pItem = FindItem((int)lpDIS->itemID);
    if (pItem != NULL && (LRESULT)pItem != LB_ERR) {
        // The caller's value takes the record's place before the record is deleted, so the base
        // class is handed what the caller stored and not a dead pointer.
        lpDIS->itemData = pItem->userData;
        delete pItem;
    }
    CListBox::DeleteItem(lpDIS);
}

LRESULT CUIXListBox::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    font = (HFONT)wParam;
    // -1 means no height of its own: CurrentTextHeight then uses the global one. It stays so when
    // the font is NULL.
    textHeight = -1;
    if (font != NULL) {
        CClientDC dc(this);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), font);
        TEXTMETRIC tm = {};
        ::GetTextMetrics(dc.GetSafeHdc(), &tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        // Room is added around the line, less for small fonts: a height of 13 gives 15, and 16
        // gives 21.
        textHeight = tm.tmHeight + (tm.tmHeight < 15 ? 2 : 5);
    }
    // Only a fixed-height list has one height for all: a variable one keeps its separators and captions.
    const DWORD dwFixed = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    if (GetSafeHwnd() != NULL && (GetStyle() & dwFixed) == dwFixed)
        SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(GetDefaultItemHeight(), 0));
    // The system list box must get the message too, so that it keeps the font as its own.
    return Default();
}

LRESULT CUIXListBox::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXListBox::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}

LRESULT CUIXListBox::OnSetControlBackstageMode(WPARAM, LPARAM)
{
    // The parameters are ignored: whatever they hold, the message turns the mode on, and no
    // handler here turns it off.
    backstageMode = TRUE;
    return 0;
}

// ---- Measures ----

int CUIXListBox::ScaledMargin() const
{
    const double dblScale = g_uixGlobalData.dpiScale;
    // Adding 0.5 before the cast rounds to the nearest pixel: a scale of 1.25 gives 5 and 1.5
    // gives 6. With scaling off the margin is 4.
    return g_uixGlobalData.dpiScalingOn && dblScale != 1.0 ? (int)(4 * dblScale + 0.5) : 4;
}

int CUIXListBox::CurrentTextHeight() const
{
    return textHeight != -1 ? textHeight : g_uixGlobalData.textHeight;
}

// The height a row needs is the largest of its text, its picture and its check box. With a text
// height of 15 and a margin of 4, a fixed list with strings gets 19, other styles 21, and rows
// with two description lines (15 + 4) * 3 = 57.
int CUIXListBox::GetDefaultItemHeight()
{
    const int nMargin = ScaledMargin();
    const int nCheck =
        checkBoxesShown ? CUIXVisualManager::GetInstance()->GetCheckRadioDefaultSize().cy + 4 : 0;
    const int nImage = imageSize.cy != 0 ? imageSize.cy + nMargin : 0;
    const int nText = CurrentTextHeight();
    int nHeight = 0;
    if (navigationMode) {
        // The product comes first because 9 / 5 alone is 1 in integers; a text height of 15 gives
        // 27.
        nHeight = nText * 9 / 5;
    } else if (descriptionLines == 0 || addingCaption) {
        nHeight = nText + nMargin;
        const DWORD dwStyle = GetSafeHwnd() != NULL ? GetStyle() : 0;
        if (!((dwStyle & LBS_OWNERDRAWFIXED) && (dwStyle & LBS_HASSTRINGS)))
            nHeight += 2;
    } else {
        nHeight = (nText + nMargin) * (descriptionLines + 1);
    }
    return std::max({nHeight, nImage, nCheck});
}

void CUIXListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    int nHeight = GetDefaultItemHeight();
    if ((GetStyle() & LBS_OWNERDRAWVARIABLE) && (addingCaption || IsCaptionItem((int)lpMIS->itemID))) {
        // During the add the row cannot be asked for its text yet, so the text is read through
        // itemData, which a list with strings passes as the string being added. Later the row is
        // known by its index and GetTextLen answers.
        BOOL bText = addingCaption;
        if (!addingCaption)
            bText = GetTextLen((int)lpMIS->itemID) > 0;
        else if (lpMIS->itemData != 0 && (GetStyle() & LBS_HASSTRINGS))
            bText = *(LPCTSTR)lpMIS->itemData != 0;
        // An empty caption is a bare separator and gets only the extra 10 pixels; with a text row
        // of 21 a caption with text gets 31.
        nHeight = bText ? nHeight + kCaptionExtra : kCaptionExtra;
    }
    lpMIS->itemHeight = (UINT)nHeight;
}

// Everything is painted in the paint handler.
void CUIXListBox::DrawItem(LPDRAWITEMSTRUCT /*lpDIS*/) {}

// ---- Painting ----

void CUIXListBox::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXMemDC memDC(dc, this);
    CDC* pDC = &memDC.GetDC();
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(rectClient);
    // DoPaint widens rows to the horizontal extent, so painting is held to the client area. The
    // region is taken out again before memDC and dc are released at the end of the function.
    pDC->SelectClipRgn(&rgnClip);
    DoPaint(pDC);
    pDC->SelectClipRgn(NULL);
}

LRESULT CUIXListBox::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // The same painting goes straight into the caller's device context, without the paint
    // handler's buffer or clip region.
    if (lParam & PRF_CLIENT)
        DoPaint(CDC::FromHandle((HDC)wParam));
    return 0;
}

BOOL CUIXListBox::OnEraseBkgnd(CDC* pDC)
{
    // DoPaint fills the whole client area, so TRUE reports the background as done and spares a
    // flicker. Only a list with a horizontal extent lets the base class erase.
    return GetHorizontalExtent() > 0 ? CListBox::OnEraseBkgnd(pDC) : TRUE;
}

void CUIXListBox::DoPaint(CDC* pDC)
{
    // The font belongs to whoever sent WM_SETFONT and may have been deleted since. GetObjectType
    // then no longer says OBJ_FONT, and both font and height go back to the global ones.
    if (font != NULL && ::GetObjectType(font) != OBJ_FONT) {
        font = NULL;
        textHeight = -1;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    COLORREF clrDefault = g_uixGlobalData.colorWindowText;
    // The visual manager fills the background and gives back the text colour that suits it; the
    // plain fill keeps the window text colour.
    if (visualManagerMode)
        clrDefault = pManager->OnFillListBox(pDC, this, rectClient);
    else
        pDC->FillRect(rectClient, &g_uixGlobalData.brushWindow);

    if (backstageMode && navigationMode) {
        if (CUIXPropertySheet* pSheet = DYNAMIC_DOWNCAST(CUIXPropertySheet, GetParent()))
            pSheet->DrawActivePagePicture(pDC, this);
        // This static is never created as a window: it only carries the backstage flag to the
        // visual manager, which draws a line one pixel wide near the right edge. In a client 200
        // wide it covers x from 197 to 198.
        CUIXStatic wndScratch;
        wndScratch.backstageMode = TRUE;
        pManager->OnDrawControlFrame(pDC, &wndScratch,
                                     CRect(rectClient.right - 3, rectClient.top, rectClient.right - 2,
                                           rectClient.bottom),
                                     FALSE);
    }
    const int nTop = GetTopIndex();
    const int nCount = GetCount();
    // An empty list shows just its background. The return comes before the font is selected, so
    // there is nothing to put back.
    if (nTop < 0 || nCount < 1)
        return;

    pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(font != NULL ? CFont::FromHandle(font) : &g_uixGlobalData.fontRegular);

    const DWORD dwStyle = GetStyle();
    const BOOL bNoSel = (dwStyle & LBS_NOSEL) != 0;
    CArray<int, int> selection;
    const int nSelCount = GetSelCount();
    // GetSelCount answers LB_ERR for a single-selection list, whose one row comes from GetCurSel.
    // Lists with several selected rows fill the array through GetSelItems.
    if (nSelCount == LB_ERR || bNoSel) {
        if (GetCurSel() >= 0)
            selection.Add(GetCurSel());
    } else if (nSelCount > 0) {
        selection.SetSize(nSelCount);
        GetSelItems(nSelCount, selection.GetData());
    }
    auto isSelected = [&](int nIndex) {
        for (int i = 0; i < selection.GetSize(); i++)
            if (selection[i] == nIndex)
                return TRUE;
        return FALSE;
    };
    const BOOL bFocused = ::GetFocus() == m_hWnd;
    const int nExtent = GetHorizontalExtent();
    const int nScrollX = GetScrollPos(SB_HORZ);
    BOOL bFocusDrawn = FALSE;

    for (int i = nTop; i < nCount; i++) {
        CRect rect;
        GetItemRect(i, rect);
        // Rows run downwards from the top index, so the first one outside the client area ends the
        // work.
        if (!CRect().IntersectRect(rect, rectClient))
            break;
        // The row is widened to the scrollable width and then moved by the scroll position. A row
        // from 0 to 200 with an extent of 300 and a position of 50 becomes -50 to 250, and -48 to
        // 248 after the inset.
        if (rect.Width() < nExtent)
            rect.right = rect.left + nExtent;
        rect.OffsetRect(-nScrollX, 0);
        rect.DeflateRect(2, 0);

        const BOOL bCaption = IsCaptionItem(i);
        const UIX_LISTBOX_ITEM* pItem = FindItem(i);
        const BOOL bItemEnabled = pItem == NULL || pItem->enabled;
        CRect rectPin;
        // The pin strip is cut from the row's right end, so highlight and text stop before it.
        // With a pin 16 wide, a row ending at 198 ends at 172 and the strip runs from 172 to 198.
        // When no pin is due rectPin stays empty, which the test below relies on.
        if (pinsShown && !bCaption) {
            rect.right -= pManager->GetPinSize(TRUE).cx + kPinGap;
            rectPin = rect;
            rectPin.left = rect.right;
            rectPin.right = rect.right + pManager->GetPinSize(TRUE).cx + kPinGap;
        }
        const BOOL bSelected = isSelected(i);
        // A selected row of the focused list counts as hot too, so keyboard users see the same
        // highlight as mouse users.
        const BOOL bHot = i == hotItem || (bSelected && bFocused);
        // This value means that no highlight chose a colour, so the default text colour applies.
        COLORREF clrText = (COLORREF)-1;
        // With the mouse over the pin only the pin lights up, unless the row is selected. Captions
        // and lists without selection never get a highlight.
        if (((bHot && !pinHot && highlightHotItem) || bSelected) && !bCaption && !bNoSel) {
            if (visualManagerMode) {
                clrText = pManager->OnFillListBoxItem(pDC, this, i, rect, bHot && highlightHotItem, bSelected);
            } else {
                pDC->FillRect(rect, &g_uixGlobalData.brushHighlight);
                clrText = g_uixGlobalData.colorHighlightText;
                if (bHot && highlightHotItem) {
                    pDC->DrawFocusRect(rect);
                    bFocusDrawn = TRUE;
                }
            }
        }
        // This comes after the highlight, so a disabled row keeps the disabled text colour even
        // while selected.
        if (!IsWindowEnabled() || !bItemEnabled)
            clrText = pManager->GetToolbarDisabledTextColor();
        pDC->SetTextColor(clrText != (COLORREF)-1 ? clrText : clrDefault);
        OnDrawItem(pDC, rect, i);

        // A focused list shows one focus rectangle at most. If no highlight has drawn it, a
        // multiple-selection list puts it on its current row. The other styles, when nothing is
        // selected, put it on the first visible row that is not a caption.
        if (bFocused && !bFocusDrawn && !bCaption && !bNoSel) {
            BOOL bFocusRect = FALSE;
            if (dwStyle & LBS_MULTIPLESEL)
                bFocusRect = i == GetCurSel();
            else if (dwStyle & LBS_EXTENDEDSEL)
                bFocusRect = (!highlightHotItem && i == hotItem && (::GetKeyState(VK_LBUTTON) & 0x8000)) ||
                             selection.GetSize() == 0;
            else
                bFocusRect = selection.GetSize() == 0;
            if (bFocusRect) {
                pDC->DrawFocusRect(rect);
                bFocusDrawn = TRUE;
            }
        }
        if (!rectPin.IsRectEmpty()) {
            BOOL bDark = TRUE;
            if (i == hotItem && pinHot) {
                COLORREF clrFill = g_uixGlobalData.colorHighlight;
                if (visualManagerMode)
                    clrFill = pManager->OnFillListBoxItem(pDC, this, i, rectPin, TRUE, FALSE);
                else
                    pDC->FillRect(rectPin, &g_uixGlobalData.brushHighlight);
                bDark = !(GetRValue(clrFill) > 192 && GetGValue(clrFill) > 192 && GetBValue(clrFill) > 192);
            }
            const BOOL bPinned = pItem != NULL && pItem->pinned;
            // The strip is always as wide as GetPinSize(TRUE) asks, so row texts end in line; the
            // picture uses the size for its own state and is centred. In a strip from 172 to 198 a
            // pin 16 wide starts at 185 - 8 = 177.
            const CSize sizePin = pManager->GetPinSize(bPinned);
            CRect rectImage(CPoint(rectPin.CenterPoint().x - sizePin.cx / 2, rectPin.CenterPoint().y - sizePin.cy / 2),
                            sizePin);
            pManager->OnDrawPin(pDC, rectImage, bPinned, bDark, pinHot && i == hotItem, FALSE, !bItemEnabled);
        }
    }
    pDC->SelectObject(pOldFont);
}

void CUIXListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const int nMargin = ScaledMargin();
    const int h = CurrentTextHeight();
    // The left edge of rect moves on as check box and picture take their room, while tab stops are
    // counted from the row's own start, so that is kept here.
    const int nXOrigin = rect.left;
    const BOOL bCaption = IsCaptionItem(nIndex);
    const UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    CString strText;
    GetText(nIndex, strText);

    if (bCaption) {
        CFont* pOld = pDC->SelectObject(&g_uixGlobalData.fontLarge);
        const int th = OnDrawItemContent(pDC, nXOrigin, rect, nIndex, strText, nFormat);
        // The line runs just below the centred text: in a row from 0 to 30 with text 20 high it
        // lies at 15 + 10 = 25.
        const int y = (rect.top + rect.bottom) / 2 + th / 2;
        CUIXStatic wndScratch;
        wndScratch.backstageMode = backstageMode;
        // High contrast schemes get a plain line in a system colour; otherwise the visual manager
        // draws it, if it says it handles such frames.
        if (g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite ||
            !pManager->IsOwnerDrawControlFrame(&wndScratch)) {
            CPen pen(PS_SOLID, 1, g_uixGlobalData.colorButtonShadow);
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->MoveTo(rect.left, y);
            pDC->LineTo(rect.right - (nMargin + 1), y);
            pDC->SelectObject(pOldPen);
        } else {
            pManager->OnDrawControlFrame(pDC, &wndScratch, CRect(rect.left, y, rect.right - (nMargin + 1), y + 1),
                                         TRUE);
        }
        pDC->SelectObject(pOld);
        return;
    }

    const UIX_LISTBOX_ITEM* pItem = FindItem(nIndex);
    if (checkBoxesShown) {
        const CSize sizeBox = pManager->GetCheckRadioDefaultSize();
        CRect rectCheck(rect.left, rect.top, rect.left + sizeBox.cx + nMargin, rect.bottom);
        // With description lines the box sits by the first line and not in the middle of the tall
        // row: it starts half a text height below the top.
        if (descriptionLines > 0) {
            rectCheck.DeflateRect(0, h / 2);
            rectCheck.bottom = rectCheck.top + sizeBox.cy;
        }
        const int dx = std::max<int>(0, (rectCheck.Width() - sizeBox.cx) / 2);
        const int dy = std::max<int>(0, (rectCheck.Height() - sizeBox.cy) / 2);
        CRect rectBox(CPoint(rectCheck.left + dx, rectCheck.top + dy), sizeBox);
        // What follows starts right after the box. A box 13 wide with a margin of 4 is centred in
        // 17 pixels, so it begins 2 in and the rest of the row begins at 15.
        rect.left = rectBox.right;
        const BOOL bEnabled = IsWindowEnabled() && (pItem == NULL || pItem->enabled);
        pManager->OnDrawCheckBoxEx(pDC, rectBox, GetCheck(nIndex), checkBoxHot && nIndex == hotItem, FALSE, bEnabled);
    }
    const int nImage = pItem != NULL ? pItem->image : -1;
    if ((imageList != NULL || images.GetCount() > 0) && nImage >= 0) {
        const CSize sizeImage = imageList != NULL ? imageSize : images.GetImageSize();
        CRect rectImage = rect;
        // A picture smaller than half the row goes beside the title line; a larger one is centred
        // in the whole row. In a row 57 high with two description lines and a text height of 15, a
        // picture 16 high gets the band from 5 to 24 and is drawn at 6.
        if (descriptionsShown && descriptionLines > 0 && sizeImage.cy < rect.Height() / 2) {
            rectImage.DeflateRect(0, h / 3);
            rectImage.bottom = rectImage.top + rect.Height() / (descriptionLines + 1);
        }
        const int y = rectImage.top + std::max<int>(0, (rectImage.Height() - sizeImage.cy) / 2);
        if (imageList != NULL)
            ::ImageList_Draw(imageList, nImage, pDC->GetSafeHdc(), rect.left + nMargin, y, ILD_TRANSPARENT);
        else
            images.DrawInRect(pDC, CRect(CPoint(rect.left + nMargin, y), sizeImage), nImage);
        // The picture is drawn one margin in, and the text follows after its width plus two
        // margins or a third of that width, whichever is more. With a margin of 4, a picture 16
        // wide puts the text 24 in, and one 48 wide puts it 64 in.
        rect.left += sizeImage.cx + std::max(2 * nMargin, (int)sizeImage.cx / 3);
        rect.right -= 2 * nMargin;
    } else {
        rect.DeflateRect(nMargin, 0);
    }

    if (!descriptionsShown || descriptionLines == 0) {
        OnDrawItemContent(pDC, nXOrigin, rect, nIndex, strText, nFormat);
        return;
    }
    CFont* pOld = pDC->SelectObject(font != NULL ? CFont::FromHandle(font) : &g_uixGlobalData.fontBold);
    // The row is trimmed at both ends and shared equally between title and description lines. With
    // a height of 57, a text height of 15 and two description lines, the title runs from 5 to 20
    // and the description from 20 to 52.
    rect.DeflateRect(0, h / 3);
    CRect rectFirst = rect;
    rectFirst.bottom = rectFirst.top + rect.Height() / (descriptionLines + 1);
    OnDrawItemContent(pDC, nXOrigin, rectFirst, nIndex, strText, nFormat);
    // The title's font is taken out first, so the description is drawn in the font DoPaint chose
    // for the list.
    pDC->SelectObject(pOld);
    const CString strDescription = pItem != NULL ? pItem->description : CString();
    if (!strDescription.IsEmpty()) {
        CRect rectDescription(rect.left, rectFirst.bottom, rect.right, rect.bottom);
        pDC->DrawText(strDescription, rectDescription, DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

int CUIXListBox::TabStopPixels(int nUnits) const
{
    CWnd* pParent = GetParent();
    CRect rect(0, 0, nUnits, nUnits);
    // Only a dialog maps dialog units; any other parent answers FALSE and takes the system's base units.
    if (pParent != NULL && ::MapDialogRect(pParent->GetSafeHwnd(), rect))
        return rect.right;
    // Four horizontal dialog units make one base width: 32 units at a base of 8 pixels are 64
    // pixels.
    return ::MulDiv(nUnits, LOWORD(::GetDialogBaseUnits()), 4);
}

int CUIXListBox::NextTabX(int nPiece, int nX, int nPieceWidth, int nXOrigin, const CRect& rect) const
{
    int nTab = rect.left;
    // A single stop is a step repeated for each piece, while several stops are used one for each
    // piece, in order. A row with more pieces than stops goes on without one.
    if (tabStops.GetSize() == 1)
        nTab = rect.left + std::max(0, (nPiece + 1) * TabStopPixels(tabStops[0]));
    else if (nPiece < tabStops.GetSize())
        nTab = TabStopPixels(tabStops[nPiece]);
    // A stop never pulls text back over the piece before it: a piece that starts at 10, is 80 wide
    // and has its stop at 60 puts the next one at 95.
    return std::max(nX + nPieceWidth + kTabGap, nXOrigin + nTab);
}

// Returns the height of the drawn text, which the caption branch of OnDrawItem needs to place its
// line. nFormat is applied to each tabbed piece on its own, so a piece that reaches the right edge
// gets its own ellipsis.
int CUIXListBox::OnDrawItemContent(CDC* pDC, int nXOrigin, CRect rect, int /*nIndex*/, const CString& strText,
                                   UINT nFormat)
{
    if (!(GetStyle() & LBS_USETABSTOPS))
        return pDC->DrawText(strText, rect, nFormat);
    int nHeight = 0;
    int nX = rect.left;
    int nStart = 0;
    // Each pass draws the text up to the next tab, and the piece without a tab after it is the
    // last. "ab\tc" gives "ab" from 0 and "c" from 3; an empty string makes one pass.
    for (int nPiece = 0;; nPiece++) {
        const int nTab = strText.Find(_T('\t'), nStart);
        const CString strPiece = nTab < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nTab - nStart);
        CRect rectPiece(nX, rect.top, rect.right, rect.bottom);
        nHeight = std::max(nHeight, pDC->DrawText(strPiece, rectPiece, nFormat));
        if (nTab < 0)
            break;
        nX = NextTabX(nPiece, nX, pDC->GetTextExtent(strPiece).cx, nXOrigin, rect);
        nStart = nTab + 1;
    }
    return nHeight;
}

void CUIXListBox::OnNcPaint()
{
    // The system draws the frame and scroll bars first, and the themed border then goes over them.
    Default();
    const DWORD dwExStyle = GetExStyle();
    if (!((GetStyle() & WS_BORDER) || (dwExStyle & WS_EX_CLIENTEDGE)) || !(visualManagerMode || onGlass))
        return;
    // The flag is shared by all controls, so its old value is put back once this border is drawn.
    const BOOL bWasOnGlass = CUIXVisualManager::drawingOnGlass;
    CUIXVisualManager::drawingOnGlass = onGlass;
    CUIXVisualManager::GetInstance()->OnDrawControlBorderNC(this);
    CUIXVisualManager::drawingOnGlass = bWasOnGlass;
}

BOOL CUIXListBox::OnSelChange()
{
    // DrawItem draws nothing, so a changed selection shows only when the paint handler runs; it is
    // made to run at once.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return FALSE; // the parent hears of it too
}

// ---- Mouse and keyboard ----

int CUIXListBox::HitTest(CPoint pt, BOOL* pbPin, BOOL* pbCheck)
{
    // Both answers are cleared first, so they are FALSE on every way out that finds no pin or
    // check box.
    if (pbPin != NULL)
        *pbPin = FALSE;
    if (pbCheck != NULL)
        *pbCheck = FALSE;
    if (GetStyle() & LBS_NOSEL)
        return -1;
    for (int i = 0; i < GetCount(); i++) {
        CRect rect;
        GetItemRect(i, rect);
        if (!rect.PtInRect(pt))
            continue;
        // A caption counts as no row at all, which keeps it from being hot, pressed or clicked.
        if (IsCaptionItem(i))
            return -1;
        // A disabled row is still returned, but never with its pin or check box, so neither can be
        // used.
        if (IsItemEnabled(i)) {
            if (pbPin != NULL)
                *pbPin = pinsShown && pt.x > rect.right - (CUIXVisualManager::GetInstance()->GetPinSize(TRUE).cx + kPinGap);
            // The check zone is a square as wide as the row is high, from the row's left edge: in
            // a row 20 high, x below 20. It is larger than the box itself.
            if (pbCheck != NULL)
                *pbCheck = checkBoxesShown && pt.x < rect.left + rect.Height();
        }
        return i;
    }
    return -1;
}

void CUIXListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    CListBox::OnMouseMove(nFlags, point);
    if (GetStyle() & LBS_NOSEL)
        return;
    // Windows reports the mouse leaving once for each request, so a new one is made after
    // OnMouseLeave has cleared the flag.
    if (!tracking) {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        tracking = TrackMouseLeave(&track) != 0;
    }
    BOOL bPin = FALSE, bCheck = FALSE;
    const int nHit = HitTest(point, &bPin, &bCheck);
    // Most moves stay within the same part of a row and need no painting.
    if (nHit == hotItem && bPin == pinHot && bCheck == checkBoxHot)
        return;
    CRect rect;
    // The old row is repainted only if the mouse left it. The new one always is, since a move onto
    // its pin or check box changes its look too.
    if (hotItem >= 0 && hotItem != nHit && GetItemRect(hotItem, rect) != LB_ERR)
        InvalidateRect(rect);
    hotItem = nHit;
    pinHot = bPin;
    checkBoxHot = bCheck;
    if (hotItem >= 0 && GetItemRect(hotItem, rect) != LB_ERR)
        InvalidateRect(rect);
    UpdateWindow();
}

void CUIXListBox::OnMouseLeave()
{
    tracking = FALSE;
    pinHot = FALSE;
    checkBoxHot = FALSE;
    if (hotItem >= 0) {
        const int nOld = hotItem;
        // RedrawItem paints at once, so the hot row must be forgotten before it is called, or the
        // row would be drawn hot again.
        hotItem = -1;
        RedrawItem(nOld);
    }
}

void CUIXListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (GetStyle() & LBS_NOSEL) {
        CListBox::OnLButtonDown(nFlags, point);
        return;
    }
    const int nHit = HitTest(point);
    // In a list with captions a press on a caption or on empty space never reaches the system list
    // box, so it cannot select a caption. Without captions every press goes through.
    if (captionIndexes.IsEmpty() || nHit >= 0) {
        CListBox::OnLButtonDown(nFlags, point);
        pressedItem = nHit;
    }
}

void CUIXListBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    CListBox::OnLButtonUp(nFlags, point);
    // The base class call can run the parent's selection handler, which may destroy this window,
    // so the handle is checked again.
    if ((GetStyle() & LBS_NOSEL) || GetSafeHwnd() == NULL || IsCaptionItem(pressedItem))
        return;
    const int nPressed = pressedItem;
    // Cleared before the click is reported, so one press gives at most one click.
    pressedItem = -1;
    if (nPressed < 0)
        return;
    BOOL bPin = FALSE;
    // As with a button, letting go over another row cancels the click.
    if (HitTest(point, &bPin) != nPressed)
        return;
    if (bPin)
        OnClickPin(nPressed);
    else
        OnClickItem(nPressed);
}

void CUIXListBox::OnCancelMode()
{
    CListBox::OnCancelMode();
    // A button released after the mode was cancelled must not count as a click.
    pressedItem = -1;
}

void CUIXListBox::OnClickPin(int nIndex)
{
    CWnd* pOwner = GetOwner();
    // The message carries the control's ID and the row number, and the owner has handled it before
    // this returns.
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->SendMessage(UIXM_ON_CLICK_LISTBOX_PIN, GetDlgCtrlID(), nIndex);
}

void CUIXListBox::OnClickItem(int /*nIndex*/) {}

BOOL CUIXListBox::OnReturnKey()
{
    // A derived class that answers TRUE uses up the Enter key; with FALSE it goes on as usual, for
    // example to a dialog's default button.
    return FALSE;
}

// Arrows move the caret of a list with several selected items, the selection of the others; either way a
// caption row is stepped over, and with nothing beyond it the list stays where it was.
void CUIXListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const DWORD dwStyle = GetStyle();
    const BOOL bMulti = (dwStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    // The position is noted before the base class moves it, as the place to return to.
    const int nBefore = bMulti ? GetCaretIndex() : GetCurSel();
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
    const int nAfter = bMulti ? GetCaretIndex() : GetCurSel();
    if ((dwStyle & LBS_NOSEL) || captionIndexes.IsEmpty() || !IsCaptionItem(nAfter) || nAfter == nBefore)
        return;
    // Home lands on the first row, so a caption there is passed downwards, just as after Down or
    // Page Down; other keys go up. With captions at 0 and 3, Down from 2 lands on 3 and goes on to
    // 4, while Up from 1 runs out at -1 and returns to 1.
    const int nStep = (nChar == VK_NEXT || nChar == VK_HOME || nChar == VK_DOWN) ? 1 : -1;
    int nNext = nAfter;
    while (nNext >= 0 && nNext < GetCount() && IsCaptionItem(nNext))
        nNext += nStep;
    const int nTarget = nNext >= 0 && nNext < GetCount() ? nNext : nBefore;
    if (!bMulti) {
        SetCurSel(nTarget);
    } else {
        // The system's LB_SETCURSEL refuses these lists.
        if (dwStyle & LBS_EXTENDEDSEL) {
            // The system has already selected the caption row, so the whole selection is cleared
            // and only the target chosen. A multiple-selection list moves just its caret, as its
            // arrow keys select nothing.
            SelItemRange(FALSE, 0, GetCount() - 1);
            SetSel(nTarget, TRUE);
        }
        SetCaretIndex(nTarget, FALSE);
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXListBox::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    const BOOL bHandled = CListBox::OnMouseWheel(nFlags, zDelta, pt);
    // The rows are drawn by the paint handler, so after a scroll all of them are painted afresh at
    // once.
    if (bHandled)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return bHandled;
}

void CUIXListBox::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CListBox::OnHScroll(nSBCode, nPos, pScrollBar);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXListBox::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CListBox::OnVScroll(nSBCode, nPos, pScrollBar);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CUIXListBox::PreTranslateMessage(MSG* pMsg)
{
    // The key is caught here because a dialog would otherwise take Enter for its default button
    // before OnKeyDown could see it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && ::GetFocus() == m_hWnd && OnReturnKey())
        return TRUE;
    return CListBox::PreTranslateMessage(pMsg);
}

/////////////////////////////////////////////////////////////////////////////
// CUIXCheckListBox

IMPLEMENT_DYNAMIC(CUIXCheckListBox, CUIXListBox)

BEGIN_MESSAGE_MAP(CUIXCheckListBox, CUIXListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CUIXCheckListBox::CUIXCheckListBox() : checkStyle(BS_AUTOCHECKBOX)
{
    // This one flag makes the base class leave height for the box, draw it and report hits on it.
    checkBoxesShown = TRUE;
}

void CUIXCheckListBox::SetCheck(int nIndex, int nCheck, BOOL bRedraw)
{
    if (UIX_LISTBOX_ITEM* pItem = EnsureItem(nIndex)) {
        // The value is stored as given and nobody is told: code that acts for the user calls
        // NotifyCheckChange itself.
        pItem->check = nCheck;
        if (bRedraw)
            RedrawItem(nIndex);
    }
}

int CUIXCheckListBox::GetCheck(int nIndex) const
{
    const UIX_LISTBOX_ITEM* pItem = FindItem(nIndex);
    return pItem != NULL ? pItem->check : 0;
}

int CUIXCheckListBox::GetCheckedCount() const
{
    int nChecked = 0;
    for (int i = 0; i < GetCount(); i++)
        nChecked += GetCheck(i) != 0;
    return nChecked;
}

void CUIXCheckListBox::SetSelectionCheck(int nCheck)
{
    const int nSelCount = GetSelCount();
    // A single-selection list answers LB_ERR here, so for it nothing changes.
    if (nSelCount <= 0)
        return;
    CArray<int, int> selection;
    selection.SetSize(nSelCount);
    GetSelItems(nSelCount, selection.GetData());
    for (int i = 0; i < selection.GetSize(); i++)
        if (IsItemEnabled(selection[i]))
            SetCheck(selection[i], nCheck, TRUE);
}

int CUIXCheckListBox::NextCheck(int nCheck) const
{
    const int n = checkStyle == BS_AUTO3STATE ? 3 : 2;
    // A state beyond the style's range is first brought back to its last one. With two states 0
    // and 1 alternate and a stored 2 goes to 0; with three the round is 0, 1, 2, 0.
    if (nCheck >= n)
        nCheck = n - 1;
    return (nCheck + 1) % n;
}

void CUIXCheckListBox::NotifyCheckChange()
{
    // The parent gets an ordinary control notification, sent after the new states are stored, so
    // it can read them with GetCheck.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), (LPARAM)m_hWnd);
}

void CUIXCheckListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    BOOL bCheck = FALSE;
    const int nHit = HitTest(point, NULL, &bCheck);
    // A press on a disabled row gives the list the focus but neither selects nor checks.
    if (nHit >= 0 && !IsItemEnabled(nHit))
        return;
    if (!IsAutoStyle() || nHit < 0 || !bCheck) {
        CUIXListBox::OnLButtonDown(nFlags, point);
        return;
    }
    const int nCheck = NextCheck(GetCheck(nHit));
    SetCheck(nHit, nCheck, TRUE);
    // If the row is one of several selected, all of them take its new state, and the base class is
    // left out because its handling of the click would change that selection. Otherwise the press
    // also selects the row as usual.
    if ((GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) && GetSel(nHit) > 0)
        SetSelectionCheck(nCheck);
    else
        CUIXListBox::OnLButtonDown(nFlags, point);
    NotifyCheckChange();
}

void CUIXCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int nCaret = GetCaretIndex();
    if (nChar != VK_SPACE || nCaret < 0 || !IsAutoStyle()) {
        CUIXListBox::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // Space on a disabled row is used up without any effect.
    if (!IsItemEnabled(nCaret))
        return;
    const DWORD dwStyle = GetStyle();
    if (dwStyle & LBS_MULTIPLESEL) {
        // Here Space also toggles the selection: on an unselected row it only selects, and on a
        // selected one it moves the check on and then deselects.
        const BOOL bSelected = GetSel(nCaret) > 0;
        if (bSelected) {
            SetCheck(nCaret, NextCheck(GetCheck(nCaret)), TRUE);
            NotifyCheckChange();
        }
        SetSel(nCaret, !bSelected);
        return;
    }
    // The caret row's new state is worked out once and given to the whole selection, so rows with
    // mixed states end up alike.
    const int nCheck = NextCheck(GetCheck(nCaret));
    SetCheck(nCaret, nCheck, TRUE);
    if (dwStyle & LBS_EXTENDEDSEL)
        SetSelectionCheck(nCheck);
    else if (GetCurSel() < 0)
        SetCurSel(nCaret);
    NotifyCheckChange();
}
