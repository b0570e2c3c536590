// The edit's painting: border, browse button, prompt and overlay texts, and colours.
#include "UIXEdit.h"

#include "UIXDrawManager.h"
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXToolTipFactory.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXVisualManager.h"

namespace {

// The tooltip kind of edits in the tooltip factory.
const UINT kEditToolTipKind = 0x0001;
// The callback text request for the clipped prompt arrives under this id, since the edit is
// registered as a single tool.
const UINT_PTR kPromptToolId = 1;
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an "&" in a prompt as
// it is instead of underlining the next character.
const UINT kPromptFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
// The visual manager's button states.
enum ButtonState { stateNormal = 0, statePressed = 1, stateHot = 2 };
// The glyph of each browse mode in the library's strip: folder, file, calculator.
const int kFolderGlyph = 0;
const int kFileGlyph = 1;
const int kCalculatorGlyph = 2;

// A brush that is missing, has no handle or cannot be read yields the window colour, so the caller
// can use the result without a check.
COLORREF BrushColor(CBrush* pBrush)
{
    LOGBRUSH lb = {};
    if (pBrush == NULL || pBrush->GetSafeHandle() == NULL || pBrush->GetLogBrush(&lb) == 0)
        return g_uixGlobalData.colorWindow;
    return lb.lbColor;
}

// Draws one image of a strip centred in the rectangle; a disabled control gets the strip's disabled look.
void DrawCentredGlyph(CDC* pDC, CUIXToolBarImages& images, int nIndex, CRect rect, BOOL bEnabled)
{
    if (bEnabled) {
        images.DrawInRect(pDC, rect, nIndex, 1, 1, CRect(0, 0, 0, 0), 255);
        return;
    }
    // Integer division leaves an odd spare pixel at the right and bottom: a 16-pixel image in a
    // rectangle 21 pixels wide starts at left + 2.
    CSize size = images.GetImageSize();
    CPoint pt(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    UIX_IMAGE_DRAW_STATE state;
    // The images may be drawn only after BeginDraw succeeds, and EndDraw must get the same state
    // back.
    if (images.BeginDraw(state)) {
        images.DrawImage(pDC, pt.x, pt.y, nIndex, FALSE, TRUE);
        images.EndDraw(state);
    }
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Border

COLORREF CUIXEdit::GetEffectiveBorderColor() const
{
    // The value -1 stands for "no colour set". An unfocused edit, or one without a focus colour,
    // falls back to the normal border colour, which may itself be -1.
    if (focusedBorderColor != (COLORREF)-1 && GetFocus() == this)
        return focusedBorderColor;
    return borderColor;
}

BOOL CUIXEdit::HasBorderStyle() const
{
    return (GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE);
}

void CUIXEdit::DrawBorder(CDC* pDC)
{
    COLORREF clrBorder = GetEffectiveBorderColor();
    CRect rect;
    GetWindowRect(rect);
    // A window DC has its origin at the window's top left corner, so the screen rectangle is moved
    // to start at 0, 0.
    rect.OffsetRect(-rect.left, -rect.top);
    // Without a border colour the visual manager paints the border. The glass object lives until
    // the return and so spans the manager's call.
    if (clrBorder == (COLORREF)-1) {
        CUIXDrawOnGlass glass(onGlass);
        if (pDC == NULL)
            CUIXVisualManager::GetInstance()->OnDrawControlBorderNC(this);
        else
            CUIXVisualManager::GetInstance()->OnDrawControlBorder(pDC, rect, this, onGlass);
        return;
    }
    // A frame in the border colour, and one pixel inside it a second frame.
    auto drawFrames = [&](CDC& dc) {
        CUIXDrawManager dm(dc);
        dm.FillAndFrameRect(rect, (COLORREF)-1, clrBorder);
        // In a window of 100 by 20 pixels the outer frame follows 0, 0 to 100, 20 and the inner
        // one 1, 1 to 99, 19.
        CRect rectInner = rect;
        rectInner.DeflateRect(1, 1);
        dm.FillAndFrameRect(rectInner, (COLORREF)-1,
                            innerBorderColor != (COLORREF)-1 ? innerBorderColor : g_uixGlobalData.colorWindow);
    };
    if (pDC != NULL) {
        drawFrames(*pDC);
        return;
    }
    // The border lies outside the client area, where a client DC could not draw.
    CWindowDC dc(this);
    drawFrames(dc);
}

// The answer can change with the focus: if focusedBorderColor is the one setting made, the edit
// draws its own border just while it is focused.
BOOL CUIXEdit::DrawsOwnBorder() const
{
    return visualManagerMode || onGlass || GetEffectiveBorderColor() != (COLORREF)-1;
}

void CUIXEdit::OnNcPaint()
{
    BOOL bOwnBorder = DrawsOwnBorder();
    // Scroll bars belong to the non-client area, so the system must paint them even when the edit
    // draws its own border. Default() comes first because it would otherwise paint the system
    // border over the edit's own.
    if ((GetStyle() & (WS_HSCROLL | WS_VSCROLL)) || !bOwnBorder)
        Default();
    if (HasBorderStyle() && bOwnBorder)
        DrawBorder(NULL);
    if (browseMode != browseNone) {
        CWindowDC dc(this);
        DrawBrowseButtonFrame(&dc, FALSE);
    }
}

LRESULT CUIXEdit::OnPrint(WPARAM wParam, LPARAM lParam)
{
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (lParam & PRF_NONCLIENT) {
        if (HasBorderStyle() && DrawsOwnBorder())
            DrawBorder(pDC);
        if (browseMode != browseNone)
            DrawBrowseButtonFrame(pDC, TRUE);
    }
    return Default();
}

//////////////////////////////////////////////////////////////////////////////
// Browse button

void CUIXEdit::DrawBrowseButtonFrame(CDC* pDC, BOOL bPrinting)
{
    // The button fills the strip right of the client area. With the window's left edge at 100 on
    // the screen, the client's right edge at 280 and a button width of 20, it spans 280 to 300 on
    // the screen and 180 to 200 in the window DC.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    CRect rectButton(rectClient.right, rectClient.top, rectClient.right + browseButtonWidth, rectClient.bottom);
    CRect rectDraw = rectButton;
    rectDraw.OffsetRect(-rectWindow.left, -rectWindow.top);
    // Clipping keeps the button's painting off the border. SelectClipRgn copies the region, so rgn
    // may go out of scope at once. When printing, the DC belongs to the caller, and resetting its
    // clip region afterwards would lose the caller's own.
    if (!bPrinting) {
        CRgn rgn;
        rgn.CreateRectRgnIndirect(rectDraw);
        pDC->SelectClipRgn(&rgn);
    }
    DrawBrowseButton(pDC, rectDraw, browsePressed, browseHot);
    if (!bPrinting)
        pDC->SelectClipRgn(NULL);
    // The stored rectangle is in client coordinates although it lies beyond the client's right
    // edge, so points must be converted to client coordinates before they are tested against it.
    browseRect = rectButton;
    browseRect.OffsetRect(-rectClient.left, -rectClient.top);
}

void CUIXEdit::DrawBrowseButton(CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    BOOL bEnabled = IsWindowEnabled();
    // An empty search edit shows the search glyph and returns before any button state is
    // considered. Once there is text, the code below draws the clear glyph instead.
    if (searchMode && searchImage.GetCount() > 0 && textEmpty) {
        // The search glyph lies on the edit's own background, without a button face.
        if (onGlass) {
            CUIXDrawManager dm(*pDC);
            dm.FillAndFrameRect(rect, bEnabled ? g_uixGlobalData.colorWindow : g_uixGlobalData.colorButtonFace,
                                (COLORREF)-1);
        } else {
            // The edit's own brush wins, then the manager's in visual manager mode, and last the
            // library brush for the enabled state.
            CBrush* pBrush = backgroundBrush.GetSafeHandle() != NULL ? &backgroundBrush : NULL;
            if (pBrush == NULL && visualManagerMode)
                pBrush = pManager->GetEditCtrlBackgroundBrush(this);
            if (pBrush == NULL)
                pBrush = bEnabled ? &g_uixGlobalData.brushWindow : &g_uixGlobalData.brushButtonFace;
            pDC->FillRect(rect, pBrush);
        }
        DrawCentredGlyph(pDC, searchImage, 0, rect, bEnabled);
        return;
    }

    // Pressed wins over hot, as the mouse is normally over the button while it is held down.
    int nState = bPressed ? statePressed : bHot ? stateHot : stateNormal;
    COLORREF clrText = visualManagerMode ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorButtonText;
    if (!bEnabled && !CUIXVisualManager::IsHighContrastMode())
        clrText = g_uixGlobalData.colorGrayText;
    // When the manager answers FALSE, no glyph or text is drawn on top of its work.
    if (!pManager->OnDrawBrowseButton(pDC, rect, this, nState, clrText))
        return;

    CRect rectContent = rect;
    if (bPressed && pManager->IsOffsetPressedButton())
        rectContent.OffsetRect(1, 1);
    // The first matching content is drawn and the rest is skipped: clear glyph, drop arrow, image,
    // then text. The order matters because a search edit may have browse images as well.
    if (searchMode && clearImage.GetCount() > 0 && !textEmpty) {
        DrawCentredGlyph(pDC, clearImage, 0, rectContent, bEnabled);
    } else if (browseMode == browsePopupDialog) {
        // The manager's call needs a button object, so an empty one is made for it. It receives
        // the unshifted rect because the pressed state is passed along.
        CUIXToolbarComboBoxButton buttonDummy;
        pManager->OnDrawComboDropButton(pDC, rect, !bEnabled, bPressed, bHot, &buttonDummy);
    } else if (browseImages.GetCount() > 0) {
        // An image list set by the user of the control shows its first image. The library's own
        // strip is indexed by browse mode, and modes other than calculator and file get the
        // folder.
        int nGlyph = 0;
        if (defaultBrowseGlyphs) {
            nGlyph = browseMode == browseCalculator ? kCalculatorGlyph
                     : browseMode == browseFile     ? kFileGlyph
                                                    : kFolderGlyph;
        }
        // Glass is composed with per-pixel alpha, which images of lower colour depth do not carry.
        if (onGlass)
            browseImages.ConvertTo32Bits();
        DrawCentredGlyph(pDC, browseImages, nGlyph, rectContent, bEnabled);
    } else if (!browseText.IsEmpty()) {
        CFont* pOldFont = pDC->SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        CRect rectText = rect;
        // A button of 20 by 20 at the origin gives a text rectangle of 1, 0 to 19, 16, and 2, 1 to
        // 20, 17 while pressed.
        rectText.DeflateRect(1, 2);
        rectText.OffsetRect(0, -2);
        if (bPressed)
            rectText.OffsetRect(1, 1);
        const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        if (onGlass) {
            pManager->OnDrawTextOnGlass(pDC, browseText, rectText, nFormat, 0, clrText);
        } else {
            COLORREF clrOld = pDC->SetTextColor(clrText);
            int nOldMode = pDC->SetBkMode(TRANSPARENT);
            pDC->DrawText(browseText, rectText, nFormat);
            pDC->SetBkMode(nOldMode);
            pDC->SetTextColor(clrOld);
        }
        pDC->SelectObject(pOldFont);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Client area: prompt, overlay and colours

BOOL CUIXEdit::IsPromptShown()
{
    // A prompt needs an empty edit, while an overlay text shows over existing text too. The focus
    // hides both.
    return (searchMode || promptMode) &&
           ((textEmpty && !promptText.IsEmpty()) || !overlayText.IsEmpty()) && GetFocus() != this;
}

void CUIXEdit::OnPaint()
{
    // Each paint starts with the tooltip off, and DrawPromptAndContent turns it on again when the
    // shown text is cut.
    tooltipActive = FALSE;
    BOOL bPrompt = IsPromptShown();
    // Default() must run before a CPaintDC exists: BeginPaint validates the update region and
    // would leave the control nothing to paint.
    if (!onGlass && !bPrompt) {
        Default();
        return;
    }
    CPaintDC dc(this);
    // Declared after dc, the memory DC is destroyed first, while the paint DC is still valid.
    CUIXMemDC memDC(dc, this, 255, 1.0);
    DrawPromptAndContent(&memDC.GetDC(), bPrompt, FALSE);
}

LRESULT CUIXEdit::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // DrawPromptAndContent sends this same message to get the control's own painting. The
    // printingSelf flag sends that inner call to Default(), without which the two would call each
    // other endlessly.
    if ((lParam & PRF_CLIENT) && !printingSelf) {
        BOOL bPrompt = IsPromptShown();
        if (onGlass || bPrompt) {
            DrawPromptAndContent(CDC::FromHandle((HDC)wParam), bPrompt, TRUE);
            return 0;
        }
    }
    return Default();
}

void CUIXEdit::DrawPromptAndContent(CDC* pDC, BOOL bShowPrompt, BOOL)
{
    CRect rectClient;
    GetClientRect(rectClient);
    auto paintSelf = [&]() {
        printingSelf = TRUE;
        SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT);
        printingSelf = FALSE;
    };
    if (!bShowPrompt) {
        paintSelf();
        return;
    }
    BOOL bEnabled = IsWindowEnabled();
    // An empty control paints just its background, so the prompt can go on top. A masked edit
    // reports its placeholders as text and takes the other branch, which keeps them from showing
    // through the prompt.
    if (GetWindowTextLength() == 0) {
        paintSelf();
    } else {
        // An overlay text hides the content: fill the background the edit would paint.
        CBrush* pBrush = NULL;
        if (backgroundBrush.GetSafeHandle() != NULL)
            pBrush = &backgroundBrush;
        else if (!visualManagerMode || !bEnabled)
            pBrush = bEnabled ? &g_uixGlobalData.brushWindow : &g_uixGlobalData.brushButtonFace;
        else if (GetStyle() & ES_READONLY)
            pBrush = CUIXVisualManager::GetInstance()->GetDialogBackgroundBrush(GetParent());
        else
            pBrush = CUIXVisualManager::GetInstance()->GetEditCtrlBackgroundBrush(this);
        pDC->FillRect(rectClient, pBrush != NULL ? pBrush : &g_uixGlobalData.brushWindow);
    }

    BOOL bOverlay = !overlayText.IsEmpty();
    const CString& strShown = bOverlay ? overlayText : promptText;
    COLORREF clrText = bOverlay ? overlayColor : promptColor;
    // The colour is looked up in steps while it is still -1: the text's own colour, the shared
    // default, then the manager's or the library's light text colour.
    if (clrText == (COLORREF)-1)
        clrText = defaultPromptColor;
    if (clrText == (COLORREF)-1)
        clrText = visualManagerMode ? CUIXVisualManager::GetInstance()->GetEditPromptColor()
                                    : g_uixGlobalData.colorLightText;

    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // The edit's font must be selected before the width is measured below, or the test for cut
    // text would use another font.
    CFont* pOldFont = pDC->SelectObject(CFont::FromHandle((HFONT)SendMessage(WM_GETFONT)));
    CRect rectText = rectClient;
    // The low word of the margins is the left one. A client width of 100 with a left margin of 4
    // and a border leaves 5 to 99, which is 94 pixels.
    rectText.left += LOWORD(GetMargins());
    if (HasBorderStyle())
        rectText.DeflateRect(1, 1);
    if (pDC->GetTextExtent(strShown).cx > rectText.Width()) {
        // The whole prompt appears in a tooltip when the field cuts it.
        tooltipActive = TRUE;
        // The tooltip is created once and reused. Its text is requested when it is about to show,
        // so a changed prompt needs no new tool.
        if (tooltip == NULL && CUIXToolTipFactory::CreateToolTip(tooltip, this, kEditToolTipKind))
            tooltip->AddTool(this, LPSTR_TEXTCALLBACK, &rectClient, kPromptToolId);
    }
    if (onGlass) {
        CUIXVisualManager::GetInstance()->OnDrawTextOnGlass(pDC, strShown, rectText, kPromptFormat, 0, clrText);
    } else {
        COLORREF clrOld = pDC->SetTextColor(clrText);
        pDC->DrawText(strShown, rectText, kPromptFormat);
        pDC->SetTextColor(clrOld);
    }
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

HBRUSH CUIXEdit::CtlColor(CDC* pDC, UINT)
{
    // A NULL brush tells MFC that the colours were not handled here, so the parent's handler gets
    // its turn.
    if (!visualManagerMode && editTextColor == (COLORREF)-1 && backgroundBrush.GetSafeHandle() == NULL)
        return NULL;
    CBrush* pBrush = backgroundBrush.GetSafeHandle() != NULL
                         ? &backgroundBrush
                         : CUIXVisualManager::GetInstance()->GetEditCtrlBackgroundBrush(this);
    if (pBrush == NULL)
        pBrush = &g_uixGlobalData.brushWindow;
    // The cells behind the characters are painted in this colour, so it has to match the brush or
    // the text would stand in boxes.
    pDC->SetBkColor(BrushColor(pBrush));
    BOOL bEnabled = IsWindowEnabled();
    // editTextColor applies just to an enabled, writable edit. Read-only text takes the bar text
    // colour, and disabled text the manager's colour.
    if ((GetStyle() & ES_READONLY) || !bEnabled)
        pDC->SetTextColor(bEnabled ? g_uixGlobalData.colorBarText
                                   : CUIXVisualManager::GetInstance()->GetEditCtrlTextColor(this));
    else
        pDC->SetTextColor(editTextColor != (COLORREF)-1 ? editTextColor
                                                        : CUIXVisualManager::GetInstance()->GetEditCtrlTextColor(this));
    return (HBRUSH)pBrush->GetSafeHandle();
}
