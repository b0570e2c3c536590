// The calculator keypad's window: creation, layout, size, drawing, mouse and messages.
#include "UIXCalculator.h"

#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxpriv.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(CUIXCalculator, CUIXPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_NCPAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXCalculator::OnMouseLeave)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXCalculator::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {

// Keys are never smaller than this, whatever the window's size.
const int kMinKeySize = 25;
// A window narrower or lower than this uses 1-pixel margins instead of 3.
const int kSmallWindow = 150;
const int kSmallMargin = 1;
const int kLargeMargin = 3;
const CSize kGlyphSize(25, 20);
// Room around a key caption beyond the margins.
const int kCaptionPadding = 8;
const DWORD kChildStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP;
// Clears the border and gripper bits, for a keypad that sits inside another window like a plain
// control.
const DWORD kNoBordersMask = ~(DWORD)(CBRS_BORDER_ANY | CBRS_GRIPPER);
const UINT kTopNoMove = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
// The base colour the glyphs are drawn in, recoloured to each key group's text colour.
const COLORREF kGlyphBaseColor = RGB(0, 0, 0);

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXCalculator::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Emptied before the base call, since WM_CREATE, and with it BuildKeypad, runs inside that
    // call.
    displayRect.SetRectEmpty();
    return CUIXPopupMenuBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CUIXCalculator::CreateAsChild(CWnd* pWndParent, const CRect& rect, UINT nID)
{
    // Set before Create, because the keys are already built when Create returns. The calls after
    // it need the window to exist.
    EnableLargeIcons(FALSE);
    if (!Create(pWndParent, kChildStyle, nID))
        return FALSE;
    SetBarStyle(GetBarStyle() & kNoBordersMask);
    MoveBar(rect, TRUE);
    SetBarWindowPos(&wndTop, 0, 0, 0, 0, kTopNoMove);
    // The owner receives the status texts sent by OnMouseLeave and ShowCommandMessageString;
    // commandId is the text's id.
    SetOwner(pWndParent);
    commandId = nID;
    RouteCommandsViaFrame = FALSE;
    InheritVisualManagerMode(pWndParent);
    return TRUE;
}

int CUIXCalculator::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    {
        // The resource scope covers only the bitmap load and ends with this block.
        CUIXLocalResource resourceScope;
        glyphImages.SetImageSize(kGlyphSize);
        // The library ships no key glyphs: without the bitmap the keys show their captions.
        if (glyphImages.LoadFromResourceId(IDB_UIX_CALCULATOR_GLYPHS))
            glyphImages.ScaleSmooth(g_uixGlobalData.GetDisplayScale());
    }
    // The coloured copies are made from the strip just loaded, so this has to come after the load.
    OnChangeVisualManager();
    HighlightOnFocus = FALSE;
    BuildKeypad();
    // Only a keypad serving an edit captures the mouse, so that mouse messages outside its own
    // window reach it too.
    if (ownerEdit != NULL)
        SetCapture();
    return 0;
}

void CUIXCalculator::OnChangeVisualManager()
{
    // Without a strip there is nothing to recolour: the copies stay empty and the keys draw
    // captions.
    if (glyphImages.GetCount() == 0)
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // One command stands for each group: 0 for the digits, cmdClearEntry for the operators and
    // cmdFirstCustom for the custom keys. All glyphs of a group therefore share one colour, while
    // captions ask for a colour key by key.
    struct
    {
        CUIXToolBarImages& images;
        BOOL custom;
        int command;
    } copies[] = {{digitImages, FALSE, 0}, {operatorImages, FALSE, cmdClearEntry}, {customImages, TRUE, cmdFirstCustom}};
    for (auto& copy : copies) {
        if (copy.images.GetCount() > 0)
            copy.images.Clear();
        // Each copy starts again from the untouched strip, because the hue change expects glyphs
        // in the base colour; recolouring an already coloured copy would miss it.
        glyphImages.CopyTo(copy.images);
        copy.images.AdjustHueToColor(kGlyphBaseColor, pManager->GetCalculatorButtonTextColor(copy.custom, copy.command),
                                     FALSE);
    }
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CUIXCalculator::OnChangeVisualManager(WPARAM, LPARAM)
{
    OnChangeVisualManager();
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Layout and size

void CUIXCalculator::AdjustLocations()
{
    // The layout relies on the button order: 0 is the display, 1 the backspace key, and from 2 on
    // the grid keys, row by row. Keys can be laid out only once the window exists.
    if (GetSafeHwnd() == NULL || GetCount() == 0 || NoLayoutOnSize)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    int nMargin = rectClient.Width() < kSmallWindow || rectClient.Height() < kSmallWindow ? kSmallMargin : kLargeMargin;
    horizontalMargin = verticalMargin = nMargin;
    CRect rect = rectClient;
    rect.DeflateRect(horizontalMargin, verticalMargin);
    // The minimum wins over the fit, so in a small window the grid may run past the edge. With 5
    // columns, a client width of 206 gives 200 / 5 = 40, while a width of 100 gives 98 / 5 = 19,
    // raised to 25.
    int nKeyWidth = std::max(rect.Width() / columns, kMinKeySize);

    CClientDC dc(this);
    CFont* pOldFont = SelectDefaultFont(&dc);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);
    // The row includes the margins that are taken off again below. With a text height of 16 and
    // margins of 3 it is 30 high, and the display field 24.
    int nDisplayRowHeight = tm.tmHeight + 2 + 4 * verticalMargin;

    displayRect = CRect(rect.left, rect.top, rect.right, rect.top + nDisplayRowHeight);
    displayRect.DeflateRect(horizontalMargin, verticalMargin);

    // The backspace key ends the display row, lined up with the grid's last column.
    auto placeBackspace = [&](int nLeft) {
        CRect rectBack(nLeft, displayRect.top, nLeft + nKeyWidth, displayRect.bottom);
        rectBack.DeflateRect(horizontalMargin, 0);
        return rectBack;
    };
    // A first position at the right edge, which stands when the grid has no second row.
    CRect rectBack = placeBackspace(displayRect.right - nKeyWidth);
    displayRect.right = rectBack.left - horizontalMargin;

    int yGrid = displayRect.bottom + verticalMargin;
    int nKeyHeight = std::max((int)(rect.bottom - yGrid) / rows, kMinKeySize);
    CArray<CRect, const CRect&> places;
    places.SetSize(GetCount());
    int nColumn = 0;
    int y = yGrid;
    for (int i = 2; i < GetCount(); i++) {
        CRect rectKey(rect.left + nColumn * nKeyWidth, y, rect.left + (nColumn + 1) * nKeyWidth, y + nKeyHeight);
        rectKey.DeflateRect(horizontalMargin, verticalMargin);
        places[i] = rectKey;
        // No new row is started after the last key, so a full last row leaves no empty one below
        // it.
        if (++nColumn == columns && i + 1 < GetCount()) {
            // The division for the key width drops its remainder, so the last column may end short
            // of the right edge. Backspace moves to that column's left edge and the display
            // shrinks to end before it; later rows repeat the same values.
            rectBack = placeBackspace(rect.left + (columns - 1) * nKeyWidth);
            displayRect.right = rectBack.left - 2 * horizontalMargin;
            nColumn = 0;
            y += nKeyHeight;
        }
    }
    places[0] = displayRect;
    places[1] = rectBack;
    for (int i = 0; i < GetCount(); i++) {
        CUIXToolbarButton* pButton = GetButton(i);
        // Only buttons whose place has changed are told to move.
        if (places[i] != CRect(pButton->Rect)) {
            pButton->Rect = places[i];
            pButton->OnMove();
        }
    }
    // Tooltips follow the button rectangles, so they are updated after all of them are final.
    UpdateTooltips();
}

// One size serves all keys: the largest caption plus margins and padding, but not below the
// minimum. The caller must have selected the keypad's font into dc. With margins of 3, a caption
// 30 wide needs 30 + 6 + 8 = 44, more than the minimum of 25 + 6 = 31.
CSize CUIXCalculator::GetKeySize(CDC& dc)
{
    CSize sizeKey(kMinKeySize + 2 * horizontalMargin, kMinKeySize + 2 * verticalMargin);
    // The display is one of the buttons, so a long number in it also widens the keys.
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        CSize sizeText = dc.GetTextExtent(pButton->Text);
        sizeKey.cx = std::max((int)sizeKey.cx, (int)sizeText.cx + 2 * horizontalMargin + kCaptionPadding);
        sizeKey.cy = std::max((int)sizeKey.cy, (int)sizeText.cy + 2 * verticalMargin + kCaptionPadding);
    }
    return sizeKey;
}

CSize CUIXCalculator::CalcSize(BOOL)
{
    if (GetCount() == 0)
        return CSize(0, 0);
    CClientDC dc(this);
    CFont* pOldFont = SelectDefaultFont(&dc);
    CSize sizeKey = GetKeySize(dc);
    // The old font goes back before dc is destroyed at the end of the method.
    dc.SelectObject(pOldFont);
    // The margins are the ones AdjustLocations chose last. With 5 columns, 31-pixel keys and
    // margins of 3, the width is 155 + 6 = 161.
    return CSize(columns * sizeKey.cx + 2 * horizontalMargin,
                 g_uixGlobalData.textHeight + rows * sizeKey.cy + 6 * verticalMargin);
}

void CUIXCalculator::OnSize(UINT nType, int cx, int cy)
{
    // Calls the toolbar's handler directly, passing over that of CUIXPopupMenuBar, as the mouse
    // handlers below do. The full repaint is needed because a new size can move every key.
    CUIXToolBar::OnSize(nType, cx, cy);
    InvalidateRect(NULL, TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

BOOL CUIXCalculator::DrawKey(CDC* pDC, const CRect& rect, CUIXToolbarButton* pButton, int nState, int nCommand)
{
    // The result goes back to the button's OnDraw, which adds its glyph or caption only on TRUE.
    return CUIXVisualManager::GetInstance()->OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommand, this);
}

BOOL CUIXCalculator::DrawDisplayField(CDC* pDC, const CRect& rect, const CString& strText, BOOL bMemory)
{
    return CUIXVisualManager::GetInstance()->OnDrawCalculatorDisplay(pDC, rect, strText, bMemory, this);
}

void CUIXCalculator::OnNcPaint()
{
    CUIXToolBar::OnNcPaint();
}

//////////////////////////////////////////////////////////////////////////////
// Keyboard, mouse and status text

BOOL CUIXCalculator::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR || pMsg->message == WM_KEYDOWN) {
        // The keypad gets keys before the closing test, so a key it handles does not close the
        // popup. A handled WM_KEYDOWN is not translated, so no WM_CHAR follows to press a second
        // key.
        if (HandleKey((UINT)pMsg->wParam, pMsg->message == WM_KEYDOWN))
            return TRUE;
    }
    // Only a keypad serving an edit closes this way, and not while InCommand is set.
    if (ownerEdit != NULL && !InCommand && IsPopupClosingMessage(pMsg)) {
        ClosePopup();
        return TRUE;
    }
    return CUIXToolBar::PreTranslateMessage(pMsg);
}

void CUIXCalculator::OnMouseMove(UINT nFlags, CPoint point)
{
    CUIXToolBar::OnMouseMove(nFlags, point);
}

void CUIXCalculator::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Takes the focus first, so that typing goes to the keypad after a click.
    SetFocus();
    CUIXToolBar::OnLButtonDown(nFlags, point);
}

void CUIXCalculator::OnLButtonUp(UINT nFlags, CPoint point)
{
    CUIXToolBar::OnLButtonUp(nFlags, point);
}

LRESULT CUIXCalculator::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    if (ownerEdit == NULL)
        return CUIXToolBar::OnMouseLeave(wParam, lParam);
    // The highlight stays while help mode is on or a menu is dropped down.
    if (IsHelpMode() || GetDroppedDownMenu() != NULL)
        return 0;
    Tracking = FALSE;
    SetHighlightedButton(-1);
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

void CUIXCalculator::ShowCommandMessageString(UINT uiCmdId)
{
    // Whichever key is meant, the owner is sent the text of the keypad's own commandId; -1 brings
    // back the idle text.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, uiCmdId == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : commandId);
}

void CUIXCalculator::OnDestroy()
{
    if (ownerEdit != NULL) {
        // The edit must forget the popup before the window is gone, or it would keep a pointer to
        // a dead popup. It also gets the focus back.
        ownerEdit->calculatorPopup = NULL;
        ownerEdit->SetFocus();
    }
    CUIXPopupMenuBar::OnDestroy();
}
