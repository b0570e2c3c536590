/*
 * Opens a popup menu from a push button and tells the parent which command was picked. Mouse and
 * keyboard input both end in OnShowMenu, which blocks while the menu is tracked, stores the pick
 * in menuResult and only then sends the parent an ordinary BN_CLICKED. Two flags tie the handlers
 * together: menuOpen keeps messages that arrive during tracking from opening a second menu, and
 * menuHandled tells the button-up handler that the press already went to the menu. Nothing opens
 * until a menu handle has been assigned.
 */
#include "UIXMenuButton.h"

#include "UIXContextMenuManager.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXMenuButton, CUIXButton)

BEGIN_MESSAGE_MAP(CUIXMenuButton, CUIXButton)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KILLFOCUS()
    ON_WM_CANCELMODE()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

namespace {
// The glyphs of the arrow: down, and right.
const int kArrowDown = 13;
const int kArrowRight = 14;
} // namespace

CUIXMenuButton::CUIXMenuButton()
    : rightArrow(FALSE), menu(NULL), menuResult(0), stayPressed(FALSE), systemMenu(TRUE), defaultClick(FALSE),
      menuOpen(FALSE), menuHandled(FALSE)
{
}

// The menu handle is not destroyed here; it stays with the code that assigned it.
CUIXMenuButton::~CUIXMenuButton() {}

// Hit testing and drawing both take the width from here, so the part that opens the menu matches
// the part that shows the arrow.
int CUIXMenuButton::ArrowAreaWidth()
{
    return CUIXMenuGlyphs::GetGlyphSize().cx + 10;
}

CRect CUIXMenuButton::GetArrowRect() const
{
    CRect rect;
    GetClientRect(rect);
    rect.left = rect.right - ArrowAreaWidth();
    return rect;
}

CSize CUIXMenuButton::FitToContent(BOOL bCalcOnly)
{
    // TRUE makes the base class only measure; the window is resized once, below, with the wider
    // size.
    CSize size = CUIXButton::FitToContent(TRUE);
    size.cx += CUIXMenuGlyphs::GetGlyphSize().cx;
    if (!bCalcOnly)
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

void CUIXMenuButton::OnShowMenu()
{
    if (menu == NULL || menuOpen)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const CPoint ptAnchor = rightArrow ? CPoint(rectWindow.right, rectWindow.top)
                                       : CPoint(rectWindow.left, rectWindow.bottom);
    if (stayPressed) {
        pushed = TRUE;
        hot = TRUE;
    }
    menuOpen = TRUE;
    Invalidate();

    UINT nResult;
    if (systemMenu || g_pContextMenuMgr == NULL) {
        // TPM_RETURNCMD makes the call return the picked id, or 0 when the menu is dismissed.
        // TPM_NONOTIFY keeps the menu from sending its notifications to this window, so the parent
        // learns of the pick through the WM_COMMAND below.
        nResult = (UINT)::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, ptAnchor.x, ptAnchor.y, 0, m_hWnd, NULL);
    } else {
        nResult = g_pContextMenuMgr->TrackPopupMenu(menu, ptAnchor.x, ptAnchor.y, this, FALSE);
        SetFocus();
    }
    menuResult = nResult;
    if (menuResult != 0 && GetParent() != NULL)
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);

    // The state is reset only after the parent has handled the command: until then menuOpen is
    // TRUE, and a call of OnShowMenu from that handler returns at once.
    pushed = FALSE;
    hot = FALSE;
    menuOpen = FALSE;
    RedrawWindow();
    if (GetCapture() == this)
        ::ReleaseCapture();
}

void CUIXMenuButton::OnDrawContent(CDC* pDC, CRect rect, UINT nState)
{
    // The flag is static and so shared with other drawing code; it must be put back on every way
    // out of this method.
    const BOOL bSavedGlass = CUIXVisualManager::drawingOnGlass;
    CUIXVisualManager::drawingOnGlass = onGlass;

    const int nArrowWidth = ArrowAreaWidth();
    CRect rectContent = rect;
    rectContent.right -= nArrowWidth;
    CUIXButton::OnDrawContent(pDC, rectContent, nState);

    CRect rectArrow = rect;
    rectArrow.left = rectContent.right;
    int nColorKind = 1;
    if ((nState & ODS_DISABLED) == 0) {
        const COLORREF clrText = visualManagerMode && textColor != (COLORREF)-1 ? textColor
                                                                                 : g_uixGlobalData.colorButtonText;
        nColorKind = CUIXMenuGlyphs::ChooseColorKind(clrText, FALSE);
    }
    CUIXMenuGlyphs::DrawCentered(pDC, rightArrow ? kArrowRight : kArrowDown, rectArrow, nColorKind);

    if (defaultClick) {
        CRect rectSeparator(rectArrow.left, rectArrow.top, rectArrow.left + 2, rectArrow.bottom);
        rectSeparator.DeflateRect(0, 2);
        if (!IsThemedLookUsed())
            rectSeparator.OffsetRect(pushOffset);
        if (onGlass) {
            CUIXDrawManager dm(*pDC);
            dm.DrawLine(rectSeparator.left, rectSeparator.top, rectSeparator.left, rectSeparator.bottom,
                        g_uixGlobalData.colorBarDarkShadow);
        } else if (visualManagerMode) {
            pDC->Draw3dRect(rectSeparator, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarHighlight);
        } else {
            pDC->Draw3dRect(rectSeparator, g_uixGlobalData.colorDarkShadow, g_uixGlobalData.colorButtonHighlight);
        }
    }
    CUIXVisualManager::drawingOnGlass = bSavedGlass;
}

void CUIXMenuButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (menuOpen) {
        Default();
        return;
    }
    // Makes the coming button-up skip the base class, so a press that opened the menu is not also
    // treated as a plain click.
    menuHandled = TRUE;
    if (defaultClick && !GetArrowRect().PtInRect(point)) {
        menuHandled = FALSE;
        // Clears the id an earlier menu may have left, so the parent can tell this plain click
        // from a menu command.
        menuResult = 0;
        CUIXButton::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    OnShowMenu();
}

void CUIXMenuButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (stayPressed && menuOpen && pushed) {
        pressStarted = FALSE;
        Default();
        ::ReleaseCapture();
        return;
    }
    if (!menuHandled)
        CUIXButton::OnLButtonUp(nFlags, point);
}

void CUIXMenuButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!menuOpen)
        CUIXButton::OnLButtonDblClk(nFlags, point);
    if (GetCapture() == this)
        ::ReleaseCapture();
}

void CUIXMenuButton::OnKillFocus(CWnd* pNewWnd)
{
    if (stayPressed && menuOpen && pushed) {
        Default();
        ::ReleaseCapture();
        pressStarted = FALSE;
        mouseInside = FALSE;
        return;
    }
    CUIXButton::OnKillFocus(pNewWnd);
}

void CUIXMenuButton::OnCancelMode()
{
    // The menu's own loop cancels the modes of the window it takes the mouse from: a button that stays pressed
    // keeps its look until the menu is gone.
    if (stayPressed && menuOpen) {
        Default();
        return;
    }
    CUIXButton::OnCancelMode();
}

void CUIXMenuButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE || nChar == VK_DOWN) {
        menuHandled = TRUE;
        OnShowMenu();
        return;
    }
    CUIXButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

UINT CUIXMenuButton::OnGetDlgCode()
{
    // Without this a dialog would use the arrow keys to move the focus, and VK_DOWN would not
    // reach OnKeyDown.
    return DLGC_WANTARROWS;
}

BOOL CUIXMenuButton::PreTranslateMessage(MSG* pMsg)
{
    // Caught before dispatch because a dialog would otherwise give Enter to its default button.
    // While a library popup menu is active, Enter is left to the normal route.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && CUIXPopupMenu::GetActivePopupMenu() == NULL) {
        menuHandled = TRUE;
        OnShowMenu();
        return TRUE;
    }
    return CUIXButton::PreTranslateMessage(pMsg);
}
