/*
 * Paints a combo box itself when the visual manager's look, glass or a hint calls for it, and
 * otherwise leaves the work to the system control. Mouse, focus and drop-down messages update
 * state flags and redraw at once; OnPaint and OnPrintClient then choose between default painting
 * and OnDraw, which composes the box in a memory DC. Prompt and overlay go to the subclassed edit
 * child where there is one and are drawn here otherwise. OnDraw may ask the control to print
 * itself, and the painting flag keeps that request from coming back to OnDraw.
 */
#include "UIXComboBox.h"

#include "UIXDrawManager.h"
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CUIXComboBox, CComboBox)
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_CREATE()
    ON_CONTROL_REFLECT_EX(CBN_EDITUPDATE, &CUIXComboBox::OnEditUpdate)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CUIXComboBox::OnSelChange)
    ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CUIXComboBox::OnCloseUp)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CUIXComboBox::OnDropDown)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXComboBox::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXComboBox::OnSetControlAero)
    ON_MESSAGE(WM_SETTEXT, &CUIXComboBox::OnSetText)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXComboBox::OnPrintClient)
END_MESSAGE_MAP()

namespace {

const UINT kRedrawAll = RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
const int kTextIndent = 4;
// The drop button is a scroll bar's width plus this, less a 2-pixel margin on every side.
const int kDropButtonExtra = 4;
const int kDropButtonMargin = 2;

} // namespace

CUIXComboBox::CUIXComboBox()
    : onGlass(FALSE), visualManagerMode(FALSE), dropped(FALSE), dropButtonRect(0, 0, 0, 0), hot(FALSE),
      mouseCaptured(FALSE), promptColor((COLORREF)-1), overlayColor((COLORREF)-1), painting(FALSE)
{
}

CUIXComboBox::~CUIXComboBox()
{
}

void CUIXComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    HandPromptToEdit();
}

void CUIXComboBox::HandPromptToEdit()
{
    if (promptText.IsEmpty())
        return;
    SubclassEditCtrl();
    edit.SetPrompt(promptText, promptColor, FALSE);
}

LRESULT CUIXComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
    // CB_SETCURSEL raises no CBN_SELCHANGE, so OnSelChange misses a selection made by program. The
    // redraw follows the base call to show the new item, and the handle is tested because the
    // window may be gone by then.
    if (message == CB_SETCURSEL && visualManagerMode && GetSafeHwnd() != NULL)
        RedrawAll();
    return lResult;
}

void CUIXComboBox::RedrawAll()
{
    RedrawWindow(NULL, NULL, kRedrawAll);
}

void CUIXComboBox::ReleaseHotCapture()
{
    ::ReleaseCapture();
    hot = mouseCaptured = FALSE;
    RedrawAll();
}

BOOL CUIXComboBox::IsPromptShown() const
{
    return !promptText.IsEmpty() && GetSafeHwnd() != NULL && GetWindowTextLength() == 0;
}

void CUIXComboBox::SubclassEditCtrl()
{
    // CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3, so the bit test turns away CBS_SIMPLE (1) and
    // lets the other two in. A drop-down list has no edit child, and the loop finds nothing.
    if (GetSafeHwnd() == NULL || edit.GetSafeHwnd() != NULL || (GetStyle() & CBS_DROPDOWN) == 0)
        return;
    for (HWND hWndChild = ::GetWindow(m_hWnd, GW_CHILD); hWndChild != NULL;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        TCHAR szClass[16] = {};
        ::GetClassName(hWndChild, szClass, 16);
        // A child already attached to a CWnd object cannot be subclassed a second time, so it is
        // passed over.
        if (CWnd::FromHandlePermanent(hWndChild) != NULL || lstrcmp(szClass, _T("Edit")) != 0)
            continue;
        edit.SubclassWindow(hWndChild);
        edit.onGlass = onGlass;
        edit.visualManagerMode = visualManagerMode;
        return;
    }
}

void CUIXComboBox::SetOverlayText(LPCTSTR lpszText, COLORREF clrText, BOOL bRedraw)
{
    const BOOL bColorChanged = clrText != overlayColor;
    const CString strOld = overlayText;
    overlayText = lpszText != NULL ? lpszText : _T("");
    overlayColor = clrText;
    if (!overlayText.IsEmpty())
        SubclassEditCtrl();
    if (edit.GetSafeHwnd() != NULL)
        edit.SetOverlayText(lpszText, clrText, bRedraw);
    if (bRedraw && GetSafeHwnd() != NULL && (bColorChanged || strOld != overlayText))
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CUIXComboBox::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt, BOOL bRedraw)
{
    const CString strPrompt = lpszPrompt != NULL ? lpszPrompt : _T("");
    const BOOL bChanged = clrPrompt != promptColor || promptText != strPrompt;
    // Kept even while there is no window; HandPromptToEdit passes it to the edit once the combo
    // has one.
    promptText = strPrompt;
    promptColor = clrPrompt;
    if (!promptText.IsEmpty())
        SubclassEditCtrl();
    if (edit.GetSafeHwnd() != NULL)
        edit.SetPrompt(promptText, promptColor, bRedraw);
    if (bRedraw && bChanged && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

//////////////////////////////////////////////////////////////////////////////
// Messages

int CUIXComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The edit child exists only from here on when the combo is created rather than subclassed.
    HandPromptToEdit();
    return 0;
}

void CUIXComboBox::OnNcPaint()
{
    // Elsewhere the message ends here and no system frame appears; OnDraw puts the frame inside
    // the client area.
    if (g_uixGlobalData.isWin9x)
        CComboBox::OnNcPaint();
}

void CUIXComboBox::OnPaint()
{
    if (g_uixGlobalData.isWin9x || IsSimple()) {
        Default();
        return;
    }
    BOOL bDrawPrompt = FALSE;
    if (!promptText.IsEmpty() || !overlayText.IsEmpty()) {
        const BOOL bEmpty = GetWindowTextLength() == 0;
        // An edit child covers the text area and shows the hint itself, so bDrawPrompt stays
        // FALSE. The overlay goes before the prompt, and a box with text gets an empty prompt.
        if (edit.GetSafeHwnd() != NULL) {
            if (!overlayText.IsEmpty())
                edit.SetOverlayText(overlayText, overlayColor, TRUE);
            else
                edit.SetPrompt(bEmpty ? promptText : CString(), promptColor, TRUE);
        } else {
            // Without an edit, an overlay is drawn even over a selected item, a prompt only in an
            // empty box: with "Arial" selected, a prompt alone gives FALSE and an overlay TRUE.
            bDrawPrompt = bEmpty || !overlayText.IsEmpty();
        }
    }
    // Must come before the CPaintDC: its BeginPaint validates the update region, and default
    // painting after it would find nothing left to paint.
    if (!visualManagerMode && !onGlass && !bDrawPrompt) {
        Default();
        return;
    }
    CPaintDC dc(this);
    OnDraw(&dc, bDrawPrompt);
}

LRESULT CUIXComboBox::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0)
        return 0;
    // With painting set the request comes from OnDraw, and calling OnDraw again would recurse
    // without end.
    if (painting || IsSimple())
        return Default();
    const BOOL bTextShown = GetWindowTextLength() != 0 && overlayText.IsEmpty();
    const BOOL bDrawPrompt =
        (!promptText.IsEmpty() || !overlayText.IsEmpty()) && !(edit.GetSafeHwnd() != NULL || bTextShown);
    if (!visualManagerMode && !bDrawPrompt)
        return Default();
    OnDraw(CDC::FromHandle((HDC)wParam), bDrawPrompt);
    return 0;
}

void CUIXComboBox::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((nFlags & MK_LBUTTON) == 0) {
        // dropButtonRect is set by OnDraw and starts empty, so no move turns the button hot until
        // OnDraw has run once.
        const BOOL bHot = dropButtonRect.PtInRect(point);
        if (bHot != hot) {
            hot = bHot;
            // The capture keeps the moves coming after the cursor has left the box, so the button cools down.
            if (mouseCaptured && !hot) {
                ::ReleaseCapture();
                mouseCaptured = FALSE;
            } else if (!mouseCaptured && hot) {
                SetCapture();
                mouseCaptured = TRUE;
            }
            RedrawWindow(dropButtonRect, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
    CComboBox::OnMouseMove(nFlags, point);
}

void CUIXComboBox::OnCancelMode()
{
    CComboBox::OnCancelMode();
    if (mouseCaptured)
        ReleaseHotCapture();
}

void CUIXComboBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (mouseCaptured)
        ReleaseHotCapture();
    CComboBox::OnLButtonDown(nFlags, point);
}

void CUIXComboBox::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    const BOOL bHintShown = IsPromptShown() || !overlayText.IsEmpty();
    if (bHintShown)
        hot = FALSE;
    if (visualManagerMode || bHintShown)
        RedrawAll();
}

void CUIXComboBox::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (IsPromptShown() || !overlayText.IsEmpty()) {
        // Focus alone lights the button while a hint shows, with no capture taken. The next move
        // outside the button finds bHot FALSE and puts it out.
        hot = TRUE;
        RedrawAll();
    }
}

BOOL CUIXComboBox::OnEditUpdate()
{
    if (!overlayText.IsEmpty())
        SetOverlayText(NULL, overlayColor, TRUE);
    // FALSE lets the reflected notification go on to the parent; TRUE would stop it here. The
    // other reflected handlers follow the same rule.
    return FALSE;
}

BOOL CUIXComboBox::OnSelChange()
{
    if (!overlayText.IsEmpty())
        SetOverlayText(NULL, overlayColor, TRUE);
    if (visualManagerMode)
        RedrawAll();
    return FALSE;
}

BOOL CUIXComboBox::OnCloseUp()
{
    dropped = hot = FALSE;
    RedrawAll();
    return FALSE;
}

BOOL CUIXComboBox::OnDropDown()
{
    // The open list tracks the mouse itself, so the hot capture ends here. ReleaseHotCapture would
    // paint once more before dropped is set.
    if (mouseCaptured) {
        ::ReleaseCapture();
        mouseCaptured = FALSE;
    }
    dropped = TRUE;
    hot = FALSE;
    RedrawAll();
    return FALSE;
}

LRESULT CUIXComboBox::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXComboBox::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    // onGlass is set first because SubclassEditCtrl copies it into the edit it takes over.
    if (onGlass)
        SubclassEditCtrl();
    return 0;
}

LRESULT CUIXComboBox::OnSetText(WPARAM, LPARAM)
{
    const LRESULT lResult = Default();
    if (visualManagerMode)
        RedrawAll();
    return lResult;
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

void CUIXComboBox::OnDraw(CDC* pDCPaint, BOOL bDrawPrompt)
{
    CUIXMemDC memDC(*pDCPaint, this, onGlass ? 255 : 0, 1.0);
    CDC* pDC = &memDC.GetDC();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXDrawManager dm(*pDC);
    const COLORREF clrBackground = visualManagerMode ? g_uixGlobalData.colorBarHighlight : g_uixGlobalData.colorWindow;
    dm.FillAndFrameRect(rectClient, clrBackground, (COLORREF)-1);

    // Own-drawn: the text is neither the visual manager's nor the look's, and the frame is the combo's own.
    BOOL bOwnDrawn = TRUE;
    // The text has three sources in turn: the hint, then DrawItemText, then the control's own
    // printing through WM_PRINTCLIENT, for instance for an owner-drawn combo. That message reaches
    // OnPrintClient, where painting sends it to Default.
    if (bDrawPrompt) {
        DrawHint(pDC);
    } else if (DrawItemText(pDC)) {
        bOwnDrawn = FALSE;
    } else {
        painting = TRUE;
        SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT);
        painting = FALSE;
    }
    if (IsOwnerDraw())
        pDC->SelectClipRgn(NULL);

    // Stored in the member because OnMouseMove tests against it. With a 17-pixel scroll bar and a
    // client of 100 by 22, left is 100 - 21 = 79, and the margin leaves 81 to 98 across and 2 to
    // 20 down.
    dropButtonRect = rectClient;
    dropButtonRect.left = rectClient.right - (::GetSystemMetrics(SM_CXVSCROLL) + kDropButtonExtra);
    dropButtonRect.DeflateRect(kDropButtonMargin, kDropButtonMargin);
    {
        CUIXDrawOnGlass glass(onGlass);
        CUIXToolbarComboBoxButton button;
        button.ControlLook = TRUE;
        pManager->OnDrawComboDropButton(pDC, dropButtonRect, !IsWindowEnabled(), dropped, hot, &button);
    }

    if (bOwnDrawn)
        dm.FillAndFrameRect(rectClient, (COLORREF)-1, g_uixGlobalData.colorBarShadow);
    else
        pManager->OnDrawControlBorder(pDC, rectClient, this, onGlass);
    // This ring of background colour lies at pixel 1, between the frame at pixel 0 and the button
    // starting at pixel 2, and is drawn last to cover what the text left there.
    CRect rectInner = rectClient;
    rectInner.DeflateRect(1, 1);
    dm.FillAndFrameRect(rectInner, (COLORREF)-1, clrBackground);
}

void CUIXComboBox::DrawHint(CDC* pDC)
{
    const BOOL bOverlay = !overlayText.IsEmpty();
    COLORREF clrText = bOverlay ? overlayColor : promptColor;
    if (clrText == (COLORREF)-1)
        clrText = visualManagerMode ? CUIXVisualManager::GetInstance()->GetEditPromptColor()
                                    : g_uixGlobalData.colorLightText;
    CRect rectText;
    GetClientRect(rectText);
    rectText.left += kTextIndent;
    if ((GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0)
        rectText.InflateRect(-1, -1);
    DrawTextLine(pDC, bOverlay ? overlayText : promptText, rectText, clrText);
}

BOOL CUIXComboBox::DrawItemText(CDC* pDC)
{
    // What an owner-drawn combo shows is known only to its owner, so FALSE sends OnDraw on to the
    // control's own printing.
    if (IsOwnerDraw())
        return FALSE;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (pManager->OnDrawComboBoxText(pDC, this))
        return TRUE;
    if (!visualManagerMode)
        return FALSE;
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bFocused = ::GetFocus() == m_hWnd;
    // GetCurSel gives -1 when nothing is selected, for instance with typed text, and the visual
    // manager gets it as it is. The returned colour gives way to the disabled one below.
    COLORREF clrText = pManager->OnFillComboBoxItem(pDC, this, GetCurSel(), rectClient, bFocused, bFocused);
    if (!IsWindowEnabled())
        clrText = pManager->GetToolbarDisabledTextColor();
    CRect rectText = rectClient;
    rectText.left += kTextIndent;
    rectText.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    CString strText;
    GetWindowText(strText);
    DrawTextLine(pDC, strText, rectText, clrText);
    return TRUE;
}

void CUIXComboBox::DrawTextLine(CDC* pDC, const CString& strText, CRect rect, COLORREF clrText)
{
    // WM_GETFONT returns NULL when the control uses the system font; the DC then keeps its font.
    // Changes made here are put back, as OnDraw goes on drawing with the same DC.
    HFONT hFont = (HFONT)SendMessage(WM_GETFONT);
    HGDIOBJ hOldFont = hFont != NULL ? ::SelectObject(pDC->GetSafeHdc(), hFont) : NULL;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (onGlass) {
        CUIXVisualManager::GetInstance()->OnDrawTextOnGlass(pDC, strText, rect, kTextFormat, 0, clrText);
    } else {
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        pDC->DrawText(strText, rect, kTextFormat);
        pDC->SetTextColor(clrOld);
    }
    pDC->SetBkMode(nOldMode);
    if (hOldFont != NULL)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}
