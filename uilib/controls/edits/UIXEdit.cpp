// The themed edit: state, modes, the browse button's mouse handling and the message map.
#include "UIXEdit.h"

#include "UIXCalculatorPopup.h"
#include "UIXDialog.h"
#include "UIXEditDropDownList.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <shlobj.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXEdit, CEdit)

BEGIN_MESSAGE_MAP(CUIXEdit, CEdit)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_NCMOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CUIXEdit::OnChange)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_DESTROY()
    ON_WM_KILLFOCUS()
    ON_WM_NCHITTEST()
    ON_WM_KEYDOWN()
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXEdit::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXEdit::OnSetControlAero)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CUIXEdit::OnNeedTipText)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXEdit::OnPrintClient)
    ON_MESSAGE(WM_PRINT, &CUIXEdit::OnPrint)
END_MESSAGE_MAP()

namespace {

// Browse button width and the room beside a glyph, at 96 DPI.
const int kBrowseButtonWidth = 20;
const int kGlyphBudget = 8;
const CSize kBrowseGlyphSize(16, 15);
const COLORREF kGlyphTransparent = RGB(255, 0, 255);

} // namespace

CUIXEdit::CUIXEdit()
    : visualManagerMode(FALSE), onGlass(FALSE), innerBorderColor((COLORREF)-1), editTextColor((COLORREF)-1),
      defaultPromptColor((COLORREF)-1), borderColor((COLORREF)-1), focusedBorderColor((COLORREF)-1),
      browseRect(0, 0, 0, 0), browsePressed(FALSE), browseHot(FALSE), browseCaptured(FALSE), browseMode(browseNone),
      defaultBrowseGlyphs(TRUE), browseImageSize(0, 0), folderBrowseFlags(BIF_RETURNONLYFSDIRS),
      browseButtonWidth((int)(kBrowseButtonWidth * g_uixGlobalData.GetDisplayScale())), searchMode(FALSE),
      promptMode(FALSE),
      promptColor((COLORREF)-1), overlayColor((COLORREF)-1), textEmpty(TRUE), tooltip(NULL), tooltipActive(FALSE),
      printingSelf(FALSE), calculatorPopup(NULL), calculatorExtraCaptions(10), calculatorExtraIds(10),
      popupDialogClass(NULL), popupDialogId(0), popupDialog(NULL), popupDialogResizable(FALSE),
      autoCompleteList(NULL), suppressAutoComplete(FALSE)
{
}

CUIXEdit::~CUIXEdit() = default;

//////////////////////////////////////////////////////////////////////////////
// Modes

void CUIXEdit::EnableBrowseButton(BOOL bEnable, LPCTSTR lpszButtonText)
{
    browseMode = bEnable ? browsePlain : browseNone;
    browseText = lpszButtonText;
    browseImages.Clear();
    browseImageSize = CSize(0, 0);
    // The layout reads the mode and the image size, so both must be set before this call.
    RecalcBrowseLayout();
}

void CUIXEdit::EnableCalculatorButton(const CStringList* pExtraCaptions, const CList<UINT, UINT>* pExtraIds,
                                      LPCTSTR lpszDisplayFormat)
{
    browseMode = browseCalculator;
    calculatorExtraCaptions.RemoveAll();
    calculatorExtraIds.RemoveAll();
    // AddTail copies the strings but takes its source list as non-const, hence the cast.
    if (pExtraCaptions != NULL)
        calculatorExtraCaptions.AddTail(const_cast<CStringList*>(pExtraCaptions));
    if (pExtraIds != NULL) {
        for (POSITION pos = pExtraIds->GetHeadPosition(); pos != NULL;)
            calculatorExtraIds.AddTail(pExtraIds->GetNext(pos));
    }
    // NULL keeps the format of an earlier call, whereas the extra captions and ids are replaced
    // each time.
    if (lpszDisplayFormat != NULL)
        calculatorFormat = lpszDisplayFormat;
    LoadBrowseGlyphs();
    RecalcBrowseLayout();
}

void CUIXEdit::LoadBrowseGlyphs()
{
    if (browseImages.GetCount() > 0)
        browseImages.Clear();
    CUIXLocalResource resourceScope;
    browseImages.SetImageSize(kBrowseGlyphSize);
    browseImages.LoadFromResourceId(CUIXMenuGlyphs::UseHighColor() ? IDB_UIX_BROWSE_GLYPHS_HC : IDB_UIX_BROWSE_GLYPHS);
    browseImageSize = kBrowseGlyphSize;
    browseImages.SetTransparentColor(kGlyphTransparent);
    defaultBrowseGlyphs = TRUE;
}

// The search box is built on the plain browse button: RunBrowseAction clears the text when there
// is some. Switching the mode off goes through EnableBrowseButton(FALSE), so it removes the button
// of whatever browse mode was set; promptText and promptColor stay as they were.
void CUIXEdit::EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt, COLORREF clrPrompt, BOOL bRedraw)
{
    searchMode = bEnable;
    if (bEnable) {
        promptText = lpszPrompt;
        promptColor = clrPrompt;
        struct
        {
            CUIXToolBarImages& images;
            UINT id;
        } glyphs[] = {{searchImage, IDB_UIX_EDIT_SEARCH}, {clearImage, IDB_UIX_EDIT_CLEAR}};
        for (auto& glyph : glyphs) {
            // A glyph loaded by an earlier call is kept, so calling this again only updates the
            // prompt and the button.
            if (glyph.images.GetCount() > 0)
                continue;
            CUIXLocalResource resourceScope;
            // The high-colour bitmap of each glyph has the id after the low-colour one.
            if (glyph.images.LoadFromResourceId(glyph.id + (CUIXMenuGlyphs::UseHighColor() ? 1 : 0))) {
                glyph.images.SetSingleImage();
                glyph.images.SetTransparentColor(g_uixGlobalData.colorButtonFace);
            }
        }
    } else {
        searchImage.Clear();
        clearImage.Clear();
    }
    EnableBrowseButton(bEnable, _T("..."));
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawFrame(RDW_ERASE | RDW_UPDATENOW);
}

void CUIXEdit::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt, BOOL bRedraw)
{
    // The old values are kept to skip the redraw, and its flicker, when nothing visible has
    // changed.
    CString strOld = promptText;
    COLORREF clrOld = promptColor;
    BOOL bOldEmpty = textEmpty;
    promptText = lpszPrompt != NULL ? lpszPrompt : _T("");
    promptColor = clrPrompt;
    // Prompt and overlay share this flag, so removing one must leave it set while the other has
    // text.
    promptMode = !promptText.IsEmpty() || !overlayText.IsEmpty();
    // Without a window there is no text to measure; the stored prompt is enough until one exists.
    if (GetSafeHwnd() == NULL)
        return;
    textEmpty = GetWindowTextLength() == 0;
    if (bRedraw && (strOld != promptText || clrOld != promptColor || bOldEmpty != textEmpty))
        RedrawFrame(RDW_ERASE | RDW_UPDATENOW);
}

void CUIXEdit::SetOverlayText(LPCTSTR lpszText, COLORREF clrText, BOOL bRedraw)
{
    CString strOld = overlayText;
    COLORREF clrOld = overlayColor;
    overlayText = lpszText != NULL ? lpszText : _T("");
    overlayColor = clrText;
    promptMode = !promptText.IsEmpty() || !overlayText.IsEmpty();
    if (GetSafeHwnd() != NULL && bRedraw && (strOld != overlayText || clrOld != overlayColor))
        RedrawFrame(RDW_ERASE | RDW_UPDATENOW);
}

// Must run after each change of browseMode or browseImageSize. The scale applies to the minimum
// width and to the room beside the glyph, but not to the glyph: at scale 1.0 a 16-pixel glyph
// gives max(20, 8 + 16) = 24, at 1.5 it gives max(30, 12 + 16) = 30.
void CUIXEdit::RecalcBrowseLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    double dblFactor = g_uixGlobalData.GetDisplayScale();
    browseButtonWidth = std::max((int)(kBrowseButtonWidth * dblFactor),
                                 (int)(kGlyphBudget * dblFactor) + (int)browseImageSize.cx);
    // Size and position stay, but SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE, and
    // OnNcCalcSize then takes the new width off the client area. The width must therefore be final
    // by now. With browseNone the same step gives the room back to the text.
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    browseRect.SetRectEmpty();
    if (browseMode == browseNone)
        return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    ScreenToClient(rectWindow);
    // In a borderless window 200 pixels wide with a 24-pixel button the client area ends at 176
    // and this rectangle runs from 176 to 200, so client points in it lie beyond the client area.
    browseRect = CRect(rectWindow.right - browseButtonWidth, rectWindow.top, rectWindow.right, rectWindow.bottom);
}

void CUIXEdit::RedrawFrame(UINT nExtraFlags)
{
    // RDW_FRAME has an effect only together with RDW_INVALIDATE. Unless the caller adds
    // RDW_UPDATENOW, the painting waits for the next paint message.
    RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | nExtraFlags);
}

//////////////////////////////////////////////////////////////////////////////
// The browse button's mouse handling

void CUIXEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The button is outside the client area, yet its presses arrive here: hovering has captured
    // the mouse in OnNcMouseMove, and captured input comes as client messages in client
    // coordinates.
    if (browseMode != browseNone && browseRect.PtInRect(point)) {
        SetFocus();
        // browseCaptured marks a press in progress until the button is released or the mode
        // cancelled; browsePressed only says whether to show the button as pressed at the moment.
        browsePressed = browseCaptured = TRUE;
        SetCapture();
        RedrawFrame();
        return;
    }
    CEdit::OnLButtonDown(nFlags, point);
}

void CUIXEdit::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A quick second click on the button presses it again rather than selecting a word of the text.
    if (browseMode != browseNone && browseRect.PtInRect(point)) {
        OnLButtonDown(nFlags, point);
        return;
    }
    CEdit::OnLButtonDblClk(nFlags, point);
}

void CUIXEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!browseCaptured) {
        CEdit::OnLButtonUp(nFlags, point);
        return;
    }
    ::ReleaseCapture();
    // The state is reset and the frame redrawn before the action, which may open a modal dialog
    // or, in CUIXEditListEdit, end the label editing. The action stays the last step for the same
    // reason. Releasing the mouse outside the button drops the click.
    browsePressed = browseHot = browseCaptured = FALSE;
    RedrawFrame();
    if (browseRect.PtInRect(point))
        RunBrowseAction();
}

void CUIXEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    // During a press the button follows the cursor: it pops up when the cursor leaves and goes
    // down again when it returns. The base class does not see these moves, so no text gets
    // selected.
    if (browseCaptured) {
        BOOL bInside = browseRect.PtInRect(point);
        if (bInside != browsePressed) {
            browsePressed = bInside;
            RedrawFrame();
        }
        return;
    }
    // This ends a mere hover. The capture has to go as soon as the cursor leaves the button, or
    // other windows would get no mouse input.
    if (browseHot && !browseRect.PtInRect(point)) {
        browseHot = FALSE;
        ::ReleaseCapture();
        RedrawFrame();
    }
    CEdit::OnMouseMove(nFlags, point);
}

void CUIXEdit::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (!browseCaptured) {
        // Non-client messages carry screen coordinates, while browseRect is in client ones.
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        // Without a button browseRect is empty and contains no point, so the mode needs no test
        // here. The browseHot test keeps the capture and the redraw to the first move over the
        // button.
        if (browseRect.PtInRect(ptClient) && !browseHot) {
            // The capture lets the edit see the cursor leave the button.
            SetCapture();
            browseHot = TRUE;
            RedrawFrame();
        }
    }
    CEdit::OnNcMouseMove(nHitTest, point);
}

void CUIXEdit::OnNcLButtonDblClk(UINT, CPoint)
{
}

void CUIXEdit::OnCancelMode()
{
    CEdit::OnCancelMode();
    CloseAutoCompleteList();
    // ReleaseCapture would also drop the capture of another window of this thread, hence the check
    // that this edit holds it.
    if (IsWindowEnabled() && GetCapture() == this)
        ::ReleaseCapture();
    browsePressed = browseCaptured = browseHot = FALSE;
    RedrawFrame();
}

LRESULT CUIXEdit::OnNcHitTest(CPoint point)
{
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    // Reporting the button as border makes Windows send moves over it as WM_NCMOUSEMOVE, which is
    // where the hover and its capture begin.
    if (browseMode != browseNone && browseRect.PtInRect(ptClient))
        return HTBORDER;
    return CEdit::OnNcHitTest(point);
}

void CUIXEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // The base class goes first and turns rgrc[0] from the window rectangle into the client
    // rectangle; the button's width then comes off what is left. rgrc[0] is valid for either value
    // of bCalcValidRects.
    CEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (browseMode != browseNone)
        lpncsp->rgrc[0].right -= browseButtonWidth;
}

//////////////////////////////////////////////////////////////////////////////
// Keys, focus and destruction

BOOL CUIXEdit::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_CHAR:
        // Refused characters are swallowed here, before the control sees them.
        if (browseMode == browseCalculator && !IsCalculatorChar((UINT)pMsg->wParam))
            return TRUE;
        break;
    case WM_SYSKEYDOWN:
        // Keys pressed with Alt arrive as WM_SYSKEYDOWN, so Alt+Down and Alt+Right work the browse
        // button from the keyboard.
        if (browseMode != browseNone && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT)) {
            RunBrowseAction();
            return TRUE;
        }
        RelayToToolTip(pMsg);
        break;
    default:
        // The tooltip control decides when to show and hide from the mouse messages relayed to it.
        if ((pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST) ||
            (pMsg->message >= WM_NCMOUSEMOVE && pMsg->message <= WM_NCMBUTTONDBLCLK))
            RelayToToolTip(pMsg);
        break;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CUIXEdit::RelayToToolTip(MSG* pMsg)
{
    if (tooltip != NULL && tooltip->GetSafeHwnd() != NULL)
        tooltip->RelayEvent(pMsg);
}

void CUIXEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (IsListOpen()) {
        CUIXEditDropDownList* pList = autoCompleteList;
        int iSel = pList->GetCurSel();
        // Leaving the edit accepts the item selected in the list; with no selection the typed text
        // stays.
        if (iSel >= 0) {
            CString strItem;
            pList->GetItemText(iSel, strItem);
            // SetWindowText raises EN_CHANGE before it returns. Without this flag OnChange would
            // have UpdateAutoComplete ask the owner again and replace or close the list in the
            // middle of this handler.
            suppressAutoComplete = TRUE;
            SetWindowText(strItem);
            suppressAutoComplete = FALSE;
        }
        CloseAutoCompleteList();
    }
    CEdit::OnKillFocus(pNewWnd);
}

void CUIXEdit::ClosePopups()
{
    if (calculatorPopup != NULL) {
        CUIXCalculatorPopup* pPopup = calculatorPopup;
        // Cleared before the window is destroyed, so that code running during the destruction
        // finds no popup here.
        calculatorPopup = NULL;
        // The keypad must not reach back into an edit that is going away.
        pPopup->calculator.ownerEdit = NULL;
        if (pPopup->GetSafeHwnd() != NULL)
            pPopup->DestroyWindow();
    }
    if (popupDialog != NULL) {
        // The dialog is a child of its popup, so destroying the parent takes the dialog along. The
        // parent has to be fetched while popupDialog is still set.
        CWnd* pPopup = popupDialog->GetSafeHwnd() != NULL ? popupDialog->GetParent() : NULL;
        popupDialog = NULL;
        if (pPopup != NULL)
            pPopup->DestroyWindow();
    }
}

void CUIXEdit::OnDestroy()
{
    // The list and the popups refer to this edit, so they are closed while its window still
    // exists.
    CloseAutoCompleteList();
    ClosePopups();
    CUIXToolTipFactory::DeleteToolTip(tooltip);
    CEdit::OnDestroy();
}

LRESULT CUIXEdit::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXEdit::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}

BOOL CUIXEdit::OnNeedTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The map entry covers the whole id range, so notifications of other tooltips are turned away
    // here and FALSE lets their routing go on. The text handed out below points into the member
    // string and is not a copy.
    if (!tooltipActive || tooltip == NULL || pNMHDR->hwndFrom != tooltip->GetSafeHwnd())
        return FALSE;
    ((NMTTDISPINFO*)pNMHDR)->lpszText = (LPTSTR)(LPCTSTR)(overlayText.IsEmpty() ? promptText : overlayText);
    *pResult = 0;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Changes

BOOL CUIXEdit::OnChange()
{
    if (onGlass) {
        InvalidateRect(NULL, FALSE);
        UpdateWindow();
    }
    UpdateAutoComplete();
    if (searchMode || promptMode) {
        BOOL bOldEmpty = textEmpty;
        textEmpty = GetWindowTextLength() == 0;
        // Any change of the text ends the overlay, and SetOverlayText does the redraw. Otherwise
        // the frame is redrawn only when the text turns empty or stops being so: going from "" to
        // "a" redraws, from "a" to "ab" does not.
        if (!overlayText.IsEmpty())
            SetOverlayText(NULL, overlayColor, TRUE);
        else if (bOldEmpty != textEmpty)
            RedrawFrame(RDW_ERASE | RDW_UPDATENOW);
    }
    // The parent gets EN_CHANGE too.
    return FALSE;
}

LRESULT CUIXEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // On glass the system draws the caret over an opaque background: repaint when a key or the mouse moved
    // the caret or left a selection.
    BOOL bRepair = onGlass && ((message >= WM_MOUSEFIRST && message <= WM_MOUSEFIRST + 14) ||
                               (message >= WM_KEYFIRST && message <= WM_KEYFIRST + 9) || message == EM_SETSEL);
    // The message may destroy the window, so the handle is saved to be tested afterwards.
    HWND hWnd = m_hWnd;
    CPoint ptCaret(0, 0);
    if (bRepair)
        ::GetCaretPos(&ptCaret);
    LRESULT lResult = CEdit::WindowProc(message, wParam, lParam);
    CPoint ptAfter(0, 0);
    // EM_GETSEL packs the start and end of the selection into one value, which is 0 only with the
    // caret at the start and nothing selected; in that case the caret positions decide.
    if (bRepair && ::IsWindow(hWnd) && (SendMessage(EM_GETSEL) != 0 || (::GetCaretPos(&ptAfter) && ptAfter != ptCaret))) {
        InvalidateRect(NULL, FALSE);
        UpdateWindow();
    }
    return lResult;
}
