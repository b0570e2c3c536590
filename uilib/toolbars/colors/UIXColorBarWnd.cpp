// The colour bar's window: creation as a toolbar or a child control, the palette on 8-bit displays, painting,
// command state, mouse, keys and tooltips.
#include "UIXColorBar.h"

#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

#include <algorithm>
#include <vector>

// Gives the colour bar its window: creation, cell size, palette handling, painting, command state
// and input. OnCreate sets the box sizes before it rebuilds the cells, and a child control is then
// moved and fitted to its rectangle. On 8-bit displays DoPaint selects a palette made from the
// bar's colours and puts the old one back afterwards. Mouse releases and the Return key lead to
// the click handling, while a bar opened by a grid also holds the mouse capture and closes on its
// own terms.
BEGIN_MESSAGE_MAP(CUIXColorBar, CUIXPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_QUERYNEWPALETTE()
    ON_WM_PALETTECHANGED()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXColorBar::OnMouseLeave)
    ON_MESSAGE(WM_SETFONT, &CUIXColorBar::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXColorBar::OnGetFont)
END_MESSAGE_MAP()

namespace {

// A child control: visible, aligned at the top until its alignment is cleared.
const DWORD kControlStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP;
// Clears the alignment and gripper bits of a child control's bar style.
const DWORD kControlBarStyleMask = 0xFFBFF0FF;
// The default palette's entries, used without a palette of the caller's.
const int kDefaultPaletteEntries = 20;
// At most this many colours enter the logical palette of an 8-bit display.
const int kMaxPaletteColors = 100;
const WORD kPaletteVersion = 0x300;

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXColorBar::CreatePaletteBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette, int nColumns,
                                    int nHorzDockRows, int nVertDockColumns)
{
    // Colours set beforehand win: the palette and the column and row arguments are then ignored.
    if (Colors.GetSize() == 0) {
        Columns = nColumns;
        HorzDockRows = nHorzDockRows;
        VertDockColumns = nVertDockColumns;
        LoadPaletteColors(pPalette, Colors);
    }
    return CUIXToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CUIXColorBar::CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, int nColumns, CPalette* pPalette)
{
    EnableLargeIcons(FALSE);
    // Searches downwards for the first column count whose square cells are too tall, then goes
    // back one. With 200 by 92 inside the margins and 20 colours, 7 columns give cells of 28 and 2
    // * 28 = 56, which fits; 6 give 33 and 3 * 33 = 99, which does not, so 7 is used.
    if (nColumns < 1) {
        const int nCount = pPalette != NULL ? pPalette->GetEntryCount() : kDefaultPaletteEntries;
        nColumns = -1;
        for (int n = nCount; n > 0; n--) {
            const int nWidth = (rect.Width() - 2 * HorzMargin) / n;
            // A cell width of 0 means too many columns for the rectangle and is skipped. If no
            // count is ever too tall, -1 stays and the square-root rule decides.
            if (nWidth != 0 && rect.Height() - 2 * VertMargin < (nCount / n) * nWidth) {
                nColumns = n + 1;
                break;
            }
        }
    }
    if (!CreatePaletteBar(pParentWnd, kControlStyle, nID, pPalette, nColumns))
        return FALSE;
    SetBarStyle(GetBarStyle() & kControlBarStyleMask);
    // The bar needs its final size first, since the fitting reads the client rectangle.
    MoveBar(rect, TRUE);
    FitCellsToClient(TRUE, TRUE);
    SetBarWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    SetOwner(pParentWnd);
    // The control's id doubles as its command, so a pick reaches the parent as WM_COMMAND with
    // that id.
    CommandId = nID;
    RouteCommandsViaFrame = FALSE;
    InheritVisualManagerMode(pParentWnd);
    return TRUE;
}

LRESULT CUIXColorBar::OnSetFont(WPARAM wParam, LPARAM /*lParam*/)
{
    Font = (HFONT)wParam;
    return 0;
}

LRESULT CUIXColorBar::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return (LRESULT)Font;
}

void CUIXColorBar::InitBoxSizes()
{
    const CSize sizeImage = GetMenuImageSize();
    BoxWidth = sizeImage.cx;
    BoxHeight = sizeImage.cy;
    // GetFont sends WM_GETFONT to this window, so the answer is the handle stored in Font; without
    // a font the image size alone counts.
    if (CFont* pFont = GetFont()) {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(pFont);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOldFont);
        const int nFontSize = std::max((int)tm.tmHeight, (int)tm.tmAveCharWidth);
        BoxWidth = std::max(BoxWidth, nFontSize);
        BoxHeight = std::max(BoxHeight, nFontSize);
    }
    // One pixel is added to each side: 16 by 16 images with a font 20 high give boxes of 21, and a
    // text row of 21 * 3 / 2 = 31.
    BoxWidth++;
    BoxHeight++;
    TextButtonHeight = BoxHeight * 3 / 2;
}

int CUIXColorBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The sizes must be known before the cells are laid out. Rebuild can work from here on because
    // the window handle now exists.
    InitBoxSizes();
    HotIndex = -1;
    Tracking = FALSE;
    Rebuild();
    // With the capture, clicks outside the popup arrive here too and can be recognised as a reason
    // to close it.
    if (ParentGrid != NULL)
        SetCapture();
    return 0;
}

void CUIXColorBar::OnDestroy()
{
    // The grid is told first, while this window still exists, and gets the focus back before the
    // base class tears the bar down.
    if (ParentGrid != NULL) {
        ParentGrid->OnCloseColorPopup();
        ParentGrid->SetFocus();
    }
    CUIXPopupMenuBar::OnDestroy();
}

void CUIXColorBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // A bar that cannot be torn off reserves nothing, so its whole window is client area and
    // OnNcPaint has nothing to draw.
    if (IsTearOff)
        CUIXToolBar::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CUIXColorBar::OnNcPaint()
{
    if (IsTearOff)
        CUIXToolBar::OnNcPaint();
}

//////////////////////////////////////////////////////////////////////////////
// Palette

int CUIXColorBar::LoadPaletteColors(CPalette* pPalette, CArray<COLORREF, COLORREF>& colors)
{
    CPalette* pSource = pPalette != NULL ? pPalette : CPalette::FromHandle((HPALETTE)::GetStockObject(DEFAULT_PALETTE));
    const int nCount = pPalette != NULL ? pSource->GetEntryCount() : kDefaultPaletteEntries;
    // The list is emptied before the count is checked, so an empty palette gives an empty list
    // instead of leaving the old colours.
    colors.RemoveAll();
    if (nCount <= 0)
        return 0;
    std::vector<PALETTEENTRY> entries(nCount);
    // Fewer entries than asked may be returned; just those read become colours.
    const UINT nRead = pSource->GetPaletteEntries(0, nCount, entries.data());
    for (UINT i = 0; i < nRead; i++)
        colors.Add(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue));
    return (int)colors.GetSize();
}

void CUIXColorBar::BuildPalette(const CArray<COLORREF, COLORREF>& colors, CPalette& palette)
{
    if (g_uixGlobalData.bitsPerPixel != 8)
        return;
    // The object must be empty before CreatePalette attaches a new handle to it.
    if (palette.GetSafeHandle() != NULL)
        palette.DeleteObject();
    const int nCount = std::min((int)colors.GetSize(), kMaxPaletteColors);
    // LOGPALETTE already contains one entry, so the buffer has room for one more than needed. The
    // lower bound of 1 covers an empty colour list.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * std::max(nCount, 1));
    LOGPALETTE* pLogPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLogPalette->palVersion = kPaletteVersion;
    pLogPalette->palNumEntries = (WORD)nCount;
    for (int i = 0; i < nCount; i++) {
        pLogPalette->palPalEntry[i].peRed = GetRValue(colors[i]);
        pLogPalette->palPalEntry[i].peGreen = GetGValue(colors[i]);
        pLogPalette->palPalEntry[i].peBlue = GetBValue(colors[i]);
        pLogPalette->palPalEntry[i].peFlags = 0;
    }
    palette.CreatePalette(pLogPalette);
}

CPalette* CUIXColorBar::SelectBarPalette(CDC* pDC)
{
    if (g_uixGlobalData.bitsPerPixel != 8) {
        // A palette left from an 8-bit mode is dropped, so a return to that mode builds a new one.
        if (Palette.GetSafeHandle() != NULL)
            Palette.DeleteObject();
        return NULL;
    }
    if (Palette.GetSafeHandle() == NULL)
        BuildPalette(Colors, Palette);
    if (Palette.GetSafeHandle() == NULL)
        return NULL;
    // The caller has to select the returned palette back into the DC when it has finished drawing.
    CPalette* pOld = pDC->SelectPalette(&Palette, FALSE);
    pDC->RealizePalette();
    return pOld;
}

BOOL CUIXColorBar::OnQueryNewPalette()
{
    Invalidate();
    return CUIXPopupMenuBar::OnQueryNewPalette();
}

void CUIXColorBar::OnPaletteChanged(CWnd* pFocusWnd)
{
    CUIXPopupMenuBar::OnPaletteChanged(pFocusWnd);
    // A change caused by this window is ignored; repainting for it would realize the palette again
    // and could repeat without end.
    if (pFocusWnd != NULL && pFocusWnd->GetSafeHwnd() != GetSafeHwnd())
        Invalidate();
}

//////////////////////////////////////////////////////////////////////////////
// Painting and command state

void CUIXColorBar::DoPaint(CDC* pDC)
{
    CPalette* pOldPalette = SelectBarPalette(pDC);
    CUIXPopupMenuBar::DoPaint(pDC);
    // NULL means nothing was selected, so there is nothing to restore.
    if (pOldPalette != NULL)
        pDC->SelectPalette(pOldPalette, FALSE);
    if (DrawControlBorder) {
        CRect rectClient;
        GetClientRect(rectClient);
        CUIXVisualManager::GetInstance()->OnDrawControlBorder(pDC, rectClient, this, FALSE);
    }
}

void CUIXColorBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    // Without a command of its own, or without a target, the bar has no state to ask for.
    if (CommandId != 0 && CommandId != (UINT)-1 && pTarget != NULL) {
        CUIXColorCCmdUI state;
        state.m_nID = CommandId;
        state.m_pOther = this;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
        // The buttons are touched when the update pass really set a state and it differs from the
        // current one, which avoids a repaint at every pass.
        if (state.Changed && state.Enabled != IsEnabled) {
            IsEnabled = state.Enabled;
            for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
                CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
                if (IsEnabled)
                    pButton->Style &= ~TBBS_DISABLED;
                else
                    pButton->Style |= TBBS_DISABLED;
            }
            Invalidate();
        }
    }
    CUIXPopupMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}

void CUIXColorBar::ShowCommandMessageString(UINT uiCmdId)
{
    // The cells share the bar's command, so whichever cell is meant, the message is that of the
    // bar; -1 brings back the idle text.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, uiCmdId == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : CommandId);
}

INT_PTR CUIXColorBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (!ShowTooltips)
        return -1;
    const int iIndex = const_cast<CUIXColorBar*>(this)->HitTest(point);
    CUIXToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || !pButton->OnToolHitTest(this, pTI))
        return -1;
    GetItemRect(iIndex, &pTI->rect);
    // Tool ids start at 1, one above the button index, so that the first button does not get id 0.
    // A miss is reported as -1.
    pTI->uId = (UINT_PTR)iIndex + 1;
    pTI->hwnd = m_hWnd;
    return iIndex + 1;
}

//////////////////////////////////////////////////////////////////////////////
// Keys and mouse

BOOL CUIXColorBar::OnKey(UINT nChar)
{
    if (nChar == VK_RETURN) {
        // Return picks the highlighted cell as a click would; if there is no such button, the base
        // class gets the key.
        if (CUIXToolbarButton* pButton = GetButton(HighlightedIndex)) {
            ShowCommandMessageString((UINT)-1);
            HandleButtonClick(pButton);
            return TRUE;
        }
    }
    return CUIXPopupMenuBar::OnKey(nChar);
}

BOOL CUIXColorBar::PreTranslateMessage(MSG* pMsg)
{
    // This early closing applies to a grid's popup alone and is suspended while a colour dialog
    // opened from it is running.
    if (ParentGrid != NULL && !InCommand &&
        (IsPopupClosingMessage(pMsg) || (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE))) {
        ClosePopup();
        return TRUE;
    }
    return CUIXToolBar::PreTranslateMessage(pMsg);
}

void CUIXColorBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (CustomizeMode && !EnabledInCustomizeMode)
        return;
    CUIXToolBar::OnMouseMove(nFlags, point);
}

void CUIXColorBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CustomizeMode && !EnabledInCustomizeMode)
        return;
    // A press over a cell chooses nothing yet: the release does.
    if (HitTest(point) < 0)
        CUIXToolBar::OnLButtonDown(nFlags, point);
}

void CUIXColorBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (CustomizeMode && !EnabledInCustomizeMode)
        return;
    // Presses over a cell are not passed to the base class, so the pressed button is set here from
    // the release point. Pressing on one cell and releasing on another therefore picks the second.
    PressedIndex = HitTest(point);
    CUIXToolBar::OnLButtonUp(nFlags, point);
}

void CUIXColorBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (CustomizeMode && !EnabledInCustomizeMode)
        return;
    CUIXToolBar::OnLButtonDblClk(nFlags, point);
}

LRESULT CUIXColorBar::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    if (ParentGrid == NULL)
        return CUIXToolBar::OnMouseLeave(wParam, lParam);
    // In help mode, or while a submenu is open, the highlight stays although the mouse has left.
    if (IsHelpMode() || (MenuMode && GetDroppedDownMenu() != NULL))
        return 0;
    // A grid's bar resets its hover state itself: no hot cell, no highlighted button and the idle
    // text in the status bar.
    Tracking = FALSE;
    HotIndex = -1;
    SetHighlightedButton(-1, TRUE);
    ShowCommandMessageString((UINT)-1);
    return 0;
}
