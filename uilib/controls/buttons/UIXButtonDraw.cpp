// The push button's painting: face, frame, content (image and caption) and focus mark in every state, the
// check-box and radio-box faces, and the size that fits the content.
#include "UIXButton.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXMenuGlyphs.h"
#include "UIXTransparentControl.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// The glow goes only to OnDrawTextOnGlass. kFaceTintPercent tints an idle face, and the weaker
// kFaceTintHotPercent tints one that is hot, checked or focused.
const int kGlassGlowSize = 6;
const COLORREF kGlassFocusColor = RGB(127, 127, 127);
const int kFaceTintPercent = 50;
const int kFaceTintHotPercent = 20;
// The draw manager's default tint: two thirds of each pixel, one third of the 3D highlight colour.
const int kDefaultTint = -1;

// The gap between a check or radio box and its text: 2 pixels up to 110 % of 96 DPI, else the scale's integer
// part plus 2.
int BoxTextGap(CDC* pDC)
{
    double dblScale = pDC->GetDeviceCaps(LOGPIXELSX) / 96.0;
    // 96 DPI gives 2, 120 DPI (scale 1.25) gives 1 + 2 = 3, and 192 DPI (scale 2.0) gives 4.
    return dblScale <= 1.1 ? 2 : (int)dblScale + 2;
}

} // namespace

// BS_VCENTER is BS_TOP and BS_BOTTOM together, so it serves as the mask, and a style with both
// bits or neither is centred. With rect from 10 to 50 and a height of 20 the results are 10 for
// top, 30 for bottom and 20 for centre. Content taller than rect gets a centred or bottom position
// above rect.top.
int CUIXButton::AlignVertically(DWORD dwStyle, const CRect& rect, int nHeight)
{
    switch (dwStyle & BS_VCENTER) {
    case BS_TOP:
        return rect.top;
    case BS_BOTTOM:
        return rect.bottom - nHeight;
    default:
        return rect.top + (rect.Height() - nHeight) / 2;
    }
}

void CUIXButton::FillParentBackground(CDC* pDC, const CRect& rect)
{
    g_uixGlobalData.PaintParentBackground(this, pDC, rect);
}

// FromHandle may hand out a temporary wrapper, so the result must not be kept beyond the current
// message. The caller selects the returned font back when it is done.
CFont* CUIXButton::SelectFont(CDC* pDC)
{
    return pDC->SelectObject(CFont::FromHandle(UIXUsableFont(font)));
}

// Works inwards: each step paints its part and shrinks rect, so the content and the focus mark get
// only what the face or frame has left over. Drawing goes to pPaintDC throughout, not to pDC.
void CUIXButton::OnDraw(CDC* pDC, const CRect& rectItem, UINT nState)
{
    CUIXMemDC memDC(*pDC, this);
    CDC* pPaintDC = &memDC.GetDC();
    // OnDrawContent takes this colour over whenever it is not -1, so it is reset for each paint.
    // Otherwise a colour from an earlier paint would outlive a change of mode or state.
    managerTextColor = (COLORREF)-1;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CRect rect = rectItem;
    BOOL bCheckLike = IsCheckLike();
    BOOL bFaceDrawn = FALSE;

    // Boxes take this branch even outside visual manager mode. A transparent button skips it and
    // goes through OnFillBackground and OnDrawBorder below.
    if ((visualManagerMode || bCheckLike) && !transparent) {
        if (bCheckLike) {
            g_uixGlobalData.PaintParentBackground(this, pPaintDC);
            CSize sizeBox = pManager->GetCheckRadioDefaultSize();
            DWORD dwStyle = GetStyle();
            CRect rectBox;
            rectBox.left = textOnLeft ? rect.right - sizeBox.cx : rect.left;
            rectBox.right = rectBox.left + sizeBox.cx;
            // Only a multi-line button lets the style bits place the box, by the same rule as its
            // text, so that the two stay level. Other boxes are centred.
            rectBox.top = (dwStyle & BS_MULTILINE) ? AlignVertically(dwStyle, rect, sizeBox.cy)
                                                   : rect.top + (rect.Height() - sizeBox.cy) / 2;
            rectBox.bottom = rectBox.top + sizeBox.cy;

            BOOL bEnabled = IsWindowEnabled();
            BOOL bHighlighted = hot && bEnabled;
            // Needs hot as well as pushed: dragging the mouse off a held button shows it released
            // again.
            BOOL bPressed = pushed && hot && bHighlighted;
            if (isCheckBox) {
                // The indeterminate state wins over checked, but it counts only for a three-state
                // box.
                int nCheck = isThreeState && indeterminate ? 2 : checked ? 1 : 0;
                // Outside visual manager mode DrawCheckBox is tried first, and OnDrawCheckBoxEx
                // steps in when it fails. The two take the check, highlight, pressed and enabled
                // values in different orders, and as all are integers the compiler would not
                // notice a swap.
                if (visualManagerMode ||
                    !pManager->DrawCheckBox(pPaintDC, rectBox, bHighlighted, nCheck, bEnabled, bPressed))
                    pManager->OnDrawCheckBoxEx(pPaintDC, rectBox, nCheck, bHighlighted, bPressed, bEnabled);
            } else {
                // The dot already shows while the button is held, before the radio button is
                // really checked.
                BOOL bDot = checked || bPressed;
                if (visualManagerMode ||
                    !pManager->DrawRadioButton(pPaintDC, rectBox, bHighlighted, bDot, bEnabled, bPressed))
                    pManager->OnDrawRadioButton(pPaintDC, rectBox, bDot, bHighlighted, bPressed, bEnabled);
            }
            // With rect from 0 to 100, a 13 pixel box and a gap of 2, the text gets 15 to 100.
            // With the text on the left the box sits at 87 to 100 and the text gets 2 to 85.
            int nGap = BoxTextGap(pPaintDC);
            if (textOnLeft) {
                rect.right = rectBox.left - nGap;
                rect.left += nGap;
            } else {
                rect.left = rectBox.right + nGap;
            }
            bFaceDrawn = TRUE;
        } else if (pManager->OnDrawPushButton(pPaintDC, rect, this, managerTextColor)) {
            // The manager has painted its own face by now, so a custom face colour can only be
            // blended over it. This is left out at 8 bits per pixel or less.
            if (faceColor != (COLORREF)-1 && g_uixGlobalData.bitsPerPixel > 8) {
                CUIXDrawManager dm(*pPaintDC);
                if (!hot && !checked && (nState & ODS_FOCUS) == 0) {
                    CRect rectTint = rect;
                    if (onGlass)
                        rectTint.DeflateRect(1, 1);
                    dm.TintRect(rectTint, kFaceTintPercent, (COLORREF)-1, 0, faceColor);
                } else {
                    CRect rectTint = rect;
                    // The tint stays 2 pixels inside, which leaves the manager's frame for the
                    // hot, checked or focused state untouched.
                    rectTint.DeflateRect(2, 2);
                    dm.TintRect(rectTint, kFaceTintHotPercent, (COLORREF)-1, 0, faceColor);
                }
            }
            // Takes off the same 2 pixels a side as OnDrawBorder does, so the content keeps its
            // place whichever way the face was painted.
            rect.DeflateRect(2, 2);
            bFaceDrawn = TRUE;
        }
    }
    if (!bFaceDrawn) {
        // The fill must come first: it covers the whole rect, and OnDrawBorder then draws over its
        // edge and shrinks rect for the content.
        OnFillBackground(pPaintDC, rect);
        OnDrawBorder(pPaintDC, rect, nState);
    }
    OnDrawContent(pPaintDC, rect, nState);
    if ((nState & ODS_FOCUS) != 0 && (nState & ODS_NOFOCUSRECT) == 0 && drawFocusRect)
        OnDrawFocusRect(pPaintDC, rect);
}

void CUIXButton::OnFillBackground(CDC* pDC, const CRect& rect)
{
    if (transparent)
        FillParentBackground(pDC, rect);
    else if (faceColor == (COLORREF)-1)
        pDC->FillRect(rect, &g_uixGlobalData.brushButtonFace);
    else
        pDC->FillSolidRect(rect, faceColor);
    // A checked button that is being held loses the highlight, so the press can be seen.
    if (checked && highlightChecked && !(pushed && hot)) {
        CUIXDrawManager dm(*pDC);
        dm.TintRect(rect, kDefaultTint, (COLORREF)-1, 0, (COLORREF)-1);
    }
}

// Each path takes 2 pixels off every side, even where no line is drawn, so the content does not
// jump when a flat button gains its frame under the mouse. Only the push offset comes on top of
// that.
void CUIXButton::OnDrawBorder(CDC* pDC, CRect& rect, UINT nState)
{
    if (lookStyle == LOOK_NOBORDERS) {
        rect.DeflateRect(2, 2);
        return;
    }
    BOOL bThemed = IsThemedLookUsed() && CUIXVisualManager::GetInstance()->OnDrawPushButtonThemed(pDC, rect, this,
                                                                                                  nState);
    // A checked button counts as pressed and so keeps the sunken frame.
    BOOL bPressed = (pushed && hot) || (nState & ODS_SELECTED) != 0 || checked;
    const UIX_GLOBAL_DATA& data = g_uixGlobalData;
    if (bPressed) {
        if (bThemed) {
            rect.DeflateRect(2, 2);
        } else {
            // Dark at the top left and light at the bottom right looks sunken; the raised frame
            // further down swaps the two.
            pDC->Draw3dRect(rect, data.colorDarkShadow, data.colorButtonHighlight);
            rect.DeflateRect(1, 1);
            if (lookStyle != LOOK_FLAT)
                pDC->Draw3dRect(rect, data.colorButtonShadow, data.color3DLight);
            rect.DeflateRect(1, 1);
        }
        // Unthemed pressed content moves right and down; a themed frame keeps it, except in high contrast.
        if (!IsThemedLookUsed() || CUIXVisualManager::IsHighContrastMode()) {
            // Only the left and top edges move. With an offset of 2, left-aligned text shifts by 2
            // pixels and centred text by 1.
            rect.left += pushOffset.cx;
            rect.top += pushOffset.cy;
        }
        return;
    }
    // A flat button gets just the outer line, and only while hot. A semi-flat one has the outer
    // line all the time and gains the inner one when hot.
    if (!bThemed && (lookStyle != LOOK_FLAT || hot)) {
        pDC->Draw3dRect(rect, data.colorButtonHighlight, data.colorDarkShadow);
        rect.DeflateRect(1, 1);
        if (lookStyle == LOOK_3D || (lookStyle == LOOK_SEMIFLAT && hot))
            pDC->Draw3dRect(rect, data.color3DLight, data.colorButtonShadow);
        rect.DeflateRect(1, 1);
    } else {
        rect.DeflateRect(2, 2);
    }
}

// With margins of 10 and 5, a 16 x 16 image and a 100 x 30 rectangle, an image on the left lands
// at x 5 to 21 and y 7 to 23, and the text starts at 21. On the right the text ends at 79 and the
// image takes 79 to 95.
void CUIXButton::LayoutContent(const CRect& rect, const CString& strText, CRect& rectText, CRect& rectImage) const
{
    const int hm = GetImageHorzMargin();
    const int vm = GetVertMargin();
    rectText = rect;
    rectImage = rect;
    if (imageSize.cx == 0) {
        rectImage.SetRectEmpty();
        return;
    }
    // Without a caption the image keeps the whole rectangle and is centred in it, whatever side it
    // was set to.
    if (!strText.IsEmpty()) {
        if (imageOnTop) {
            rectImage.bottom = rectImage.top + imageSize.cy + vm;
            rectText.top = rectImage.bottom;
            rectText.bottom -= vm;
        } else if (imageOnRight) {
            rectText.right -= imageSize.cx + hm / 2;
            rectImage.left = rectText.right;
            rectImage.right -= hm / 2;
        } else {
            rectText.left += imageSize.cx + hm / 2;
            rectImage.left += hm / 2;
            rectImage.right = rectText.left;
        }
    }
    // An image larger than its area starts at the area's top left corner and runs over to the
    // right and bottom, instead of getting a negative offset.
    int dx = std::max(0, (int)(rectImage.Width() - imageSize.cx) / 2);
    int dy = std::max(0, (int)(rectImage.Height() - imageSize.cy) / 2);
    rectImage.left += dx;
    rectImage.top += dy;
    rectImage.right = rectImage.left + imageSize.cx;
    rectImage.bottom = rectImage.top + imageSize.cy;
}

void CUIXButton::OnDrawContent(CDC* pDC, CRect rect, UINT nState)
{
    const int hm = GetImageHorzMargin();
    const int vm = GetVertMargin();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CString strText = CaptionText();
    CRect rectText, rectImage;
    LayoutContent(rect, strText, rectText, rectImage);

    CFont* pOldFont = SelectFont(pDC);
    int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    UINT uiFormat = DT_END_ELLIPSIS;
    BOOL bSingleLine = FALSE;
    DWORD dwStyle = GetStyle();
    BOOL bCheckLike = IsCheckLike();
    // A note text turns multi-line layout off for the caption, since OnDrawText then puts the note
    // below a one-line caption.
    BOOL bMultiline = (dwStyle & BS_MULTILINE) != 0 && noteText.IsEmpty();

    COLORREF clrText = bCheckLike && visualManagerMode ? g_uixGlobalData.colorBarText
                                                       : g_uixGlobalData.colorButtonText;
    if (textColor != (COLORREF)-1)
        clrText = textColor;
    if (hot && hotTextColor != (COLORREF)-1)
        clrText = hotTextColor;

    if (bCheckLike && !bMultiline) {
        uiFormat |= DT_SINGLELINE | DT_VCENTER;
        bSingleLine = TRUE;
        if (textAlignment == ALIGN_RIGHT)
            uiFormat |= DT_RIGHT;
        else if (textAlignment == ALIGN_CENTER)
            uiFormat |= DT_CENTER;
    } else {
        if (bMultiline) {
            uiFormat |= DT_WORDBREAK;
            if (!bCheckLike)
                rectText.DeflateRect(vm / 2, vm / 2);
            CRect rectCalc = rectText;
            // DT_CALCRECT draws nothing and only sizes rectCalc. The height is needed because
            // DT_VCENTER works for single-line text only, so wrapped text has to be placed by
            // hand.
            pDC->DrawText(strText, rectCalc, DT_CALCRECT | DT_WORDBREAK);
            rectText.top = AlignVertically(dwStyle, rectText, rectCalc.Height());
            rectText.bottom = rectText.top + rectCalc.Height();
        } else if (strText.Find(_T('\n')) < 0 || !noteText.IsEmpty()) {
            uiFormat |= DT_SINGLELINE | DT_VCENTER;
            bSingleLine = TRUE;
        } else {
            // A caption with line breaks but without BS_MULTILINE is drawn from the top and breaks
            // only where the text says so.
            rectText.DeflateRect(0, vm / 2);
        }
        if (textAlignment == ALIGN_LEFT) {
            // A box has already had its gap to the text taken off in OnDraw, so only push buttons
            // get this margin.
            if (!bCheckLike)
                rectText.left += hm / 2;
        } else if (textAlignment == ALIGN_RIGHT) {
            uiFormat |= DT_RIGHT;
            if (!bCheckLike)
                rectText.right -= hm / 2;
        } else {
            uiFormat |= DT_CENTER;
        }
    }
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        uiFormat |= DT_RTLREADING;

    BOOL bDisabledLook = (nState & ODS_DISABLED) != 0 && grayDisabled;
    if (bDisabledLook) {
        // The highlight copy lies one pixel right and down and must be drawn before the real text,
        // which then covers all but its edge.
        if (!onGlass && pManager->IsEmbossDisabledButtonText() && noteText.IsEmpty()) {
            CRect rectEmboss = rectText;
            rectEmboss.OffsetRect(1, 1);
            pDC->SetTextColor(g_uixGlobalData.colorButtonHighlight);
            OnDrawText(pDC, rectEmboss, strText, uiFormat, nState);
        }
        // The disabled colour overrides textColor and hotTextColor alike.
        clrText = pManager->GetToolbarDisabledTextColor();
    } else if (managerTextColor != (COLORREF)-1) {
        // The manager's colour beats textColor, but a hot text colour set on the button still wins
        // while the mouse is over it.
        clrText = hot && hotTextColor != (COLORREF)-1 ? hotTextColor : managerTextColor;
    }
    pDC->SetTextColor(clrText);

    // The check waits for a paint because the room for the text is known only here. A single-line
    // caption 120 pixels wide in a 90 pixel rectangle becomes the tooltip; one that fits, or has
    // several lines, switches the tooltip off. Clearing the flag makes this happen once per
    // request.
    if (autoTooltipPending) {
        CSize sizeText = pDC->GetTextExtent(strText);
        SetTooltipText(sizeText.cx > rectText.Width() && bSingleLine ? (LPCTSTR)strText : NULL);
        autoTooltipPending = FALSE;
    }

    OnDrawText(pDC, rectText, strText, uiFormat, nState);

    if (!rectImage.IsRectEmpty()) {
        // A standard glyph takes precedence over the image strips. A disabled glyph or state of -1
        // falls back to the normal one.
        if (stdImageId != -1) {
            int nGlyph = bDisabledLook && stdImageDisabledId != -1 ? stdImageDisabledId : stdImageId;
            int nKind = bDisabledLook && stdImageDisabledState != -1 ? stdImageDisabledState : stdImageState;
            CUIXMenuGlyphs::DrawAt(pDC, nGlyph, rectImage.TopLeft(), nKind);
        } else {
            BOOL bDisabledEffect = FALSE;
            CUIXToolBarImages* pStrip = ChooseImages(bDisabledLook, bDisabledEffect);
            if (pStrip->GetCount() > 0) {
                UIX_IMAGE_DRAW_STATE drawState;
                // EndDraw is due only after a BeginDraw that succeeded, and with the same
                // drawState.
                if (pStrip->BeginDraw(drawState)) {
                    pStrip->DrawImage(pDC, rectImage.left, rectImage.top, 0, FALSE, bDisabledEffect);
                    pStrip->EndDraw(drawState);
                }
            }
        }
    }
    pDC->SetBkMode(nOldBkMode);
    pDC->SelectObject(pOldFont);
}

// With a note text the caption is drawn in the large font at the top and the note below it in the
// button's font, which the caller has selected. Off glass the text colour is the one the caller
// set in the DC; clrGlass serves the glass path alone.
void CUIXButton::OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT nState)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    COLORREF clrGlass = (nState & ODS_DISABLED) == 0 ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorGrayText;
    CFont* pOldFont = NULL;
    int nCaptionHeight = 0;
    if (!noteText.IsEmpty()) {
        pOldFont = pDC->SelectObject(&g_uixGlobalData.fontLarge);
        nCaptionHeight = pDC->GetTextExtent(strText).cy;
        // A vertically centred caption would run into the note, whose position is counted from the
        // top of rect.
        uiDTFlags &= ~DT_VCENTER;
    }
    auto draw = [&](const CString& strPart, CRect rectPart, UINT uiFlags) {
        if (onGlass)
            pManager->OnDrawTextOnGlass(pDC, strPart, rectPart, uiFlags, kGlassGlowSize, clrGlass);
        else
            pDC->DrawText(strPart, rectPart, uiFlags);
    };
    draw(strText, rect, uiDTFlags);
    // The button's font has to be back before the note is drawn.
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    if (!noteText.IsEmpty()) {
        CRect rectNote = rect;
        rectNote.top += GetVertMargin() + nCaptionHeight;
        // DT_SINGLELINE must go, as it would keep the note from wrapping.
        draw(noteText, rectNote, (uiDTFlags & ~DT_SINGLELINE) | DT_WORDBREAK);
    }
}

void CUIXButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient)
{
    CRect rect = rectClient;
    if (!IsCheckLike()) {
        // In visual manager mode the manager can veto the mark by returning FALSE.
        if (visualManagerMode && !CUIXVisualManager::GetInstance()->OnDrawPushButtonBorder(this))
            return;
        rect.DeflateRect(1, 1);
        if (onGlass) {
            CUIXDrawManager dm(*pDC);
            dm.DrawDottedFrame(rect, kGlassFocusColor);
            return;
        }
        if (!IsThemedLookUsed()) {
            rect.DeflateRect(1, 1);
            COLORREF clrFace = faceColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonFace : faceColor;
            // Clears a ring in the face colour under the dotted line, which DrawFocusRect draws by
            // inverting pixels.
            pDC->Draw3dRect(rect, clrFace, clrFace);
        }
        pDC->DrawFocusRect(rect);
        return;
    }

    // Check and radio boxes: the dotted frame goes round the text.
    const int hm = GetImageHorzMargin();
    CString strText = CaptionText();
    // GetTextExtent would count the mnemonic marks as visible characters and make the frame too
    // wide.
    strText.Remove(_T('&'));
    CFont* pOldFont = SelectFont(pDC);
    DWORD dwStyle = GetStyle();
    CRect rectFocus = rect;
    if (dwStyle & BS_MULTILINE) {
        CRect rectCalc = rect;
        pDC->DrawText(strText, rectCalc, DT_CALCRECT | DT_WORDBREAK);
        rectFocus.top = AlignVertically(dwStyle, rect, rectCalc.Height());
        rectFocus.right = rectFocus.left + rectCalc.Width();
        rectFocus.left--;
        // One extra row keeps the frame off the last text line; bottom-aligned text has no room
        // left for it.
        rectFocus.bottom = rectFocus.top + rectCalc.Height() + ((dwStyle & BS_VCENTER) == BS_BOTTOM ? 0 : 1);
    } else {
        CSize sizeText = pDC->GetTextExtent(strText);
        int nWidth = sizeText.cx + (imageSize.cx != 0 ? hm / 2 + imageSize.cx : 0);
        if (textAlignment == ALIGN_RIGHT) {
            rectFocus.left = rect.right - nWidth;
        } else if (textAlignment == ALIGN_CENTER) {
            int nCenter = rect.CenterPoint().x;
            rectFocus.left = nCenter - nWidth / 2;
            // Subtracting the halved width keeps odd widths exact: 51 gives 25 to the left of the
            // centre and 26 to the right.
            rectFocus.right = nCenter + nWidth - nWidth / 2;
        }
        if (textAlignment != ALIGN_CENTER)
            rectFocus.right = rectFocus.left + nWidth;
        rectFocus.top = rect.top + (rect.Height() - sizeText.cy) / 2;
        rectFocus.bottom = rectFocus.top + sizeText.cy;
        rectFocus.InflateRect(2, 1);
    }
    // Keeps the frame within the content rectangle when the text is taller than the button.
    rectFocus.top = std::max(rectFocus.top, rect.top);
    rectFocus.bottom = std::min(rectFocus.bottom, rect.bottom);
    pDC->SelectObject(pOldFont);

    CUIXDrawManager dm(*pDC);
    dm.DrawDottedFrame(rectFocus, visualManagerMode ? g_uixGlobalData.colorBarText : g_uixGlobalData.colorButtonText);
}

// With margins of 10 and 5, a 60 x 13 text and a 16 x 16 image give 96 x 26 side by side and 80 x
// 44 with the image on top. Without text the extra margin drops out, and the image alone gives 26
// x 26.
CSize CUIXButton::FitToContent(BOOL bCalcOnly)
{
    const int hm = GetImageHorzMargin();
    const int vm = GetVertMargin();
    CClientDC dc(this);
    CFont* pOldFont = SelectFont(&dc);
    CString strText = CaptionText();
    CRect rectClient;
    GetClientRect(rectClient);

    CSize sizeText(0, 0);
    if (!noteText.IsEmpty()) {
        CFont* pFont = dc.SelectObject(&g_uixGlobalData.fontLarge);
        CSize sizeCaption = dc.GetTextExtent(strText);
        dc.SelectObject(pFont);
        CRect rectNote = rectClient;
        // The note wraps at the present client width, so the result depends on how wide the window
        // is now: a narrower button comes out taller.
        dc.DrawText(noteText, rectNote, DT_CALCRECT | DT_WORDBREAK);
        sizeText.cx = std::max((int)sizeCaption.cx, rectNote.Width());
        sizeText.cy = sizeCaption.cy + rectNote.Height() + vm;
    } else if (strText.Find(_T('\n')) < 0) {
        sizeText = dc.GetTextExtent(strText);
    } else {
        CRect rectCalc = rectClient;
        dc.DrawText(strText, rectCalc, DT_CALCRECT);
        sizeText = rectCalc.Size();
    }
    dc.SelectObject(pOldFont);

    CSize size;
    if (imageOnTop) {
        size.cx = std::max((int)imageSize.cx, (int)sizeText.cx) + hm + (sizeText.cx > 0 ? hm : 0);
        size.cy = sizeText.cy + imageSize.cy + 2 * vm + (sizeText.cy > 0 ? vm : 0);
    } else {
        size.cx = sizeText.cx + imageSize.cx + hm + (sizeText.cx > 0 ? hm : 0);
        size.cy = std::max((int)imageSize.cy, (int)sizeText.cy) + 2 * vm;
    }
    if (!bCalcOnly)
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}
