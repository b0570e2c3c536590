// The scroll bar's geometry (arrows, thumb, hit test) and painting in its three own-drawn looks.
#include "UIXScrollBar.h"

#include "UIXDrawManager.h"
#include "UIXDrawOnGlass.h"
#include "UIXMenuGlyphs.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Menu glyphs of the arrow buttons.
const int kGlyphLeft = 21;
const int kGlyphRight = 20;
const int kGlyphUp = 24;
const int kGlyphDown = 13;

// A thumb this short or shorter has no room to move.
const int kMinTrackLength = 4;

// Rectangles that merely share an edge do not overlap, since their intersection is empty. A thumb
// standing right against an arrow therefore still counts as clear of it.
BOOL Overlaps(const CRect& rect1, const CRect& rect2)
{
    CRect rectCommon;
    return rectCommon.IntersectRect(rect1, rect2);
}

// Where a rectangle starts and ends along the bar.
int Start(const CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.left : rect.top;
}

int End(const CRect& rect, BOOL bHorz)
{
    return bHorz ? rect.right : rect.bottom;
}

// The part of a rectangle between two places along the bar, across the whole of it.
CRect Span(const CRect& rect, BOOL bHorz, int nStart, int nEnd)
{
    return bHorz ? CRect(nStart, rect.top, nEnd, rect.bottom) : CRect(rect.left, nStart, rect.right, nEnd);
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Geometry

int CUIXScrollBar::GetArrowLength(const CRect& rectBar, BOOL bHorz) const
{
    const int nArrow = ::GetSystemMetrics(bHorz ? SM_CXHSCROLL : SM_CYVSCROLL);
    const int nLength = bHorz ? rectBar.Width() : rectBar.Height();
    // A bar too short for two full arrows gives half its length to each. With 17-pixel arrows a
    // bar of 25 gets 12 for each, and one pixel of channel is left between them.
    return nLength < 2 * nArrow ? nLength / 2 : nArrow;
}

void CUIXScrollBar::GetArrowRects(const CRect& rectBar, BOOL bHorz, CRect& rectFirst, CRect& rectSecond) const
{
    const int nArrow = GetArrowLength(rectBar, bHorz);
    rectFirst = Span(rectBar, bHorz, Start(rectBar, bHorz), Start(rectBar, bHorz) + nArrow);
    rectSecond = Span(rectBar, bHorz, End(rectBar, bHorz) - nArrow, End(rectBar, bHorz));
}

CRect CUIXScrollBar::GetThumbRect(const CRect& rectBar, BOOL bHorz)
{
    // During a drag the thumb stands where dragThumbRect puts it, whatever position the scroll
    // info holds. This comes before the disabled check, so a drag in progress keeps its thumb.
    if (pressedPart == partThumb)
        return dragThumbRect;
    if (!IsWindowEnabled() || disabledArrows == ESB_DISABLE_BOTH)
        return CRect(0, 0, 0, 0);
    return CalcThumbRect(rectBar, bHorz);
}

CRect CUIXScrollBar::CalcThumbRect(const CRect& rectBar, BOOL bHorz)
{
    const int nArrow = ::GetSystemMetrics(bHorz ? SM_CXHSCROLL : SM_CYVSCROLL);
    // The arrows count at full system size here, unlike in GetArrowLength. On a bar too short for
    // both, the track comes out negative and the next test returns no thumb, so the difference
    // does not show.
    const int nTrack = (bHorz ? rectBar.Width() : rectBar.Height()) - 2 * nArrow;
    if (nTrack <= kMinTrackLength)
        return CRect(0, 0, 0, 0);

    SCROLLINFO info = {};
    GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
    int nThumb = nArrow;
    // The thumb takes the same share of the track as the page takes of the range, whose two ends
    // both count. On a track of 200 with a range of 0 to 99 and a page of 10 that is 200 * 10 /
    // 100 = 20, before the minimum length applies. Without a page the thumb stays as long as an
    // arrow.
    if (info.nPage != 0)
        nThumb = std::max(::MulDiv(nTrack, (int)info.nPage, info.nMax - info.nMin + 1), (int)kMinThumbLength);
    if (nThumb > nTrack)
        return CRect(0, 0, 0, 0);

    const int nFree = nTrack - nThumb;
    // The last position a page can start at. A range of 0 to 99 with a page of 10 gives 90, so
    // with 180 pixels free, position 45 puts the thumb 180 * 45 / 90 = 90 pixels into the track.
    const int nLast = info.nMax - (int)info.nPage + 1;
    // When the page covers the whole range there is nowhere to go: the offset stays 0 and MulDiv
    // is not given a zero or negative divisor.
    const int nOffset = info.nMin < nLast ? ::MulDiv(nFree, info.nPos - info.nMin, nLast - info.nMin) : 0;
    const int nStart = Start(rectBar, bHorz) + nArrow + nOffset;
    return Span(rectBar, bHorz, nStart, nStart + nThumb);
}

// DoPaint and HitTest both take the thumb from here, so a thumb that is left undrawn because it
// overlaps an arrow cannot be hit either.
CRect CUIXScrollBar::GetVisibleThumbRect(const CRect& rectBar, BOOL bHorz)
{
    CRect rectFirst, rectSecond;
    GetArrowRects(rectBar, bHorz, rectFirst, rectSecond);
    CRect rectThumb = GetThumbRect(rectBar, bHorz);
    if (rectThumb.IsRectEmpty() || Overlaps(rectThumb, rectFirst) || Overlaps(rectThumb, rectSecond))
        return CRect(0, 0, 0, 0);
    return rectThumb;
}

// Takes a point in screen coordinates. The order of the tests matters: arrows, then thumb, then
// the channel on either side. Without a thumb the channel has no before and after and counts as
// one part.
int CUIXScrollBar::HitTest(CPoint ptScreen)
{
    CPoint point = ptScreen;
    ScreenToClient(&point);
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.PtInRect(point))
        return partNone;
    const BOOL bHorz = IsHorizontal();
    CRect rectFirst, rectSecond;
    GetArrowRects(rectClient, bHorz, rectFirst, rectSecond);
    if (rectFirst.PtInRect(point))
        return partFirstArrow;
    if (rectSecond.PtInRect(point))
        return partSecondArrow;
    const CRect rectThumb = GetVisibleThumbRect(rectClient, bHorz);
    if (rectThumb.IsRectEmpty())
        return partElsewhere;
    if (rectThumb.PtInRect(point))
        return partThumb;
    return (bHorz ? point.x : point.y) < Start(rectThumb, bHorz) ? partChannelBefore : partChannelAfter;
}

BOOL CUIXScrollBar::IsDrawnDisabled()
{
    if (!IsWindowEnabled() || disabledArrows == ESB_DISABLE_BOTH)
        return TRUE;
    SCROLLINFO info = {};
    GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
    // An empty range or a missing page size also gives the disabled look, even on an enabled
    // window. DoPaint then asks for no thumb.
    return info.nMin >= info.nMax || info.nPage == 0;
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXScrollBar::DoPaint(CDC* pDC)
{
    CUIXDrawOnGlass glass(onGlass);
    const BOOL bHorz = IsHorizontal();
    const BOOL bDisabled = IsDrawnDisabled();
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectFirst, rectSecond;
    GetArrowRects(rectClient, bHorz, rectFirst, rectSecond);
    const CRect rectThumb = bDisabled ? CRect(0, 0, 0, 0) : GetVisibleThumbRect(rectClient, bHorz);

    // An arrow looks disabled with the whole bar or by its own bit: ESB_DISABLE_LTUP stands for
    // the left or top one, ESB_DISABLE_RTDN for the right or bottom one.
    DoPaintButton(pDC, rectFirst, bHorz, hotPart == partFirstArrow, pressedPart == partFirstArrow, TRUE,
                  bDisabled || (disabledArrows & ESB_DISABLE_LTUP) != 0);
    DoPaintButton(pDC, rectSecond, bHorz, hotPart == partSecondArrow, pressedPart == partSecondArrow, FALSE,
                  bDisabled || (disabledArrows & ESB_DISABLE_RTDN) != 0);

    const CRect rectChannel = Span(rectClient, bHorz, End(rectFirst, bHorz), Start(rectSecond, bHorz));
    if (rectThumb.IsRectEmpty()) {
        DoPaintBackground(pDC, rectChannel, bHorz, FALSE, FALSE, TRUE, bDisabled);
        return;
    }
    // A dragged thumb stays highlighted even when the mouse has moved off it and hotPart no longer
    // names it.
    DoPaintThumb(pDC, rectThumb, bHorz, hotPart == partThumb || pressedPart == partThumb,
                 pressedPart == partThumb, FALSE);
    // The channel is painted in two pieces around the thumb, so that each can show its own hot and
    // pressed state and neither covers the thumb drawn just before.
    const CRect rectBefore = Span(rectChannel, bHorz, Start(rectChannel, bHorz), Start(rectThumb, bHorz));
    const CRect rectAfter = Span(rectChannel, bHorz, End(rectThumb, bHorz), End(rectChannel, bHorz));
    DoPaintBackground(pDC, rectBefore, bHorz, hotPart == partChannelBefore, pressedPart == partChannelBefore, TRUE,
                      FALSE);
    DoPaintBackground(pDC, rectAfter, bHorz, hotPart == partChannelAfter, pressedPart == partChannelAfter, FALSE,
                      FALSE);
}

void CUIXScrollBar::DoPaintThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                 BOOL bDisabled)
{
    DrawPart(pDC, UIX_SCROLLBAR_DRAW_PARAMS::partThumb, rect, bHorz, bHighlighted, bPressed, FALSE, bDisabled);
}

void CUIXScrollBar::DoPaintButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                  BOOL bDisabled)
{
    DrawPart(pDC, UIX_SCROLLBAR_DRAW_PARAMS::partButton, rect, bHorz, bHighlighted, bPressed, bFirst, bDisabled);
}

void CUIXScrollBar::DoPaintBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bFirst, BOOL bDisabled)
{
    DrawPart(pDC, UIX_SCROLLBAR_DRAW_PARAMS::partBackground, rect, bHorz, bHighlighted, bPressed, bFirst,
             bDisabled);
}

void CUIXScrollBar::DrawPart(CDC* pDC, int nPart, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                             BOOL bFirst, BOOL bDisabled)
{
    // The owner is served before the swap below, so on a mirrored bar it gets bFirst as DoPaint
    // passed it.
    if (visualStyle == styleOwnerDraw) {
        SendPartToOwner(pDC, nPart, rect, bHorz, bHighlighted, bPressed, bFirst, bDisabled);
        return;
    }
    // A mirrored bar keeps its first arrow at the right: the arrows change their glyphs.
    if (nPart == UIX_SCROLLBAR_DRAW_PARAMS::partButton && bHorz && (GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        bFirst = !bFirst;

    if (visualStyle == styleColors) {
        if (nPart == UIX_SCROLLBAR_DRAW_PARAMS::partBackground) {
            const COLORREF clrFill = bPressed && colors.colorPressedBackground != (COLORREF)-1
                                         ? colors.colorPressedBackground
                                         : colors.colorBackground;
            CUIXDrawManager dm(*pDC);
            dm.FillAndFrameRect(rect, clrFill, bDisabled ? (COLORREF)-1 : colors.colorBorder);
            return;
        }
        const COLORREF clrFace = FillPart(pDC, rect, bHorz, bHighlighted, bPressed, bDisabled);
        if (nPart == UIX_SCROLLBAR_DRAW_PARAMS::partButton)
            DrawArrowGlyph(pDC, rect, bHorz, bFirst, bDisabled, clrFace);
        return;
    }

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    switch (nPart) {
    case UIX_SCROLLBAR_DRAW_PARAMS::partThumb:
        pManager->OnScrollBarDrawThumb(pDC, this, rect, bHorz, bHighlighted, bPressed, bDisabled);
        break;
    case UIX_SCROLLBAR_DRAW_PARAMS::partButton:
        pManager->OnScrollBarDrawButton(pDC, this, rect, bHorz, bHighlighted, bPressed, bFirst, bDisabled);
        break;
    default:
        pManager->OnScrollBarFillBackground(pDC, this, rect, bHorz, bHighlighted, bPressed, bFirst, bDisabled);
        break;
    }
}

void CUIXScrollBar::SendPartToOwner(CDC* pDC, int nPart, const CRect& rect, BOOL bHorz, BOOL bHighlighted,
                                    BOOL bPressed, BOOL bFirst, BOOL bDisabled)
{
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL)
        return;
    // The fields are filled by position, and bFirst comes before bHorz here, unlike in the
    // parameter list. As both are BOOL, the compiler would accept a swap. The structure lives on
    // the stack, so its address holds good only until SendMessage returns.
    UIX_SCROLLBAR_DRAW_PARAMS params = {pDC, this, nPart, rect, bFirst, bHorz, bHighlighted, bPressed, bDisabled};
    pOwner->SendMessage(UIXM_ON_DRAW_SCROLLBAR, (WPARAM)GetDlgCtrlID(), (LPARAM)&params);
}

void CUIXScrollBar::DrawArrowGlyph(CDC* pDC, const CRect& rect, BOOL bHorz, BOOL bFirst, BOOL bDisabled,
                                   COLORREF clrFace)
{
    const int nGlyph = bHorz ? (bFirst ? kGlyphLeft : kGlyphRight) : (bFirst ? kGlyphUp : kGlyphDown);
    int nColorKind = CUIXMenuGlyphs::ChooseColorKind(clrFace, TRUE);
    // The disabled grey replaces the colour chosen above: dark grey on a dark face, light grey on
    // a light one, so that the arrow stays faint.
    if (bDisabled)
        nColorKind = CUIXDrawManager::IsDarkColor(clrFace) ? UIX_GLYPH_DARKGRAY : UIX_GLYPH_LIGHTGRAY;
    CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rect, nColorKind);
}

// Disabled wins over pressed, and pressed over highlighted; a dragged thumb comes with both of the
// last two set. The face is returned so that DrawPart can pick an arrow colour that suits it.
COLORREF CUIXScrollBar::FillPart(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                 BOOL bDisabled)
{
    const COLORREF kNone = (COLORREF)-1;
    COLORREF clrFace = colors.colorButton;
    COLORREF clrGradient = colors.colorButtonGradient;
    COLORREF clrBorder = colors.colorButtonBorder;
    if (bDisabled) {
        clrFace = colors.colorBackground;
        clrGradient = clrBorder = kNone;
    } else if (bPressed) {
        if (colors.colorPressedButton != kNone)
            clrFace = colors.colorPressedButton;
        // Unlike the face and the border, the gradient has no fallback here: without a pressed
        // gradient the pressed part is filled flat.
        clrGradient = colors.colorPressedButtonGradient;
        if (colors.colorPressedButtonBorder != kNone)
            clrBorder = colors.colorPressedButtonBorder;
    } else if (bHighlighted) {
        if (colors.colorHighlightedButton != kNone)
            clrFace = colors.colorHighlightedButton;
        if (colors.colorHighlightedButtonGradient != kNone)
            clrGradient = colors.colorHighlightedButtonGradient;
    }

    CUIXDrawManager dm(*pDC);
    if (clrGradient == kNone) {
        dm.FillAndFrameRect(rect, clrFace, clrBorder);
    } else {
        // Across the bar: from the face at the bottom of a horizontal bar, to the face at the right of a
        // vertical one.
        dm.FillGradient(rect, bHorz ? clrFace : clrGradient, bHorz ? clrGradient : clrFace, bHorz);
        // The gradient is already there; passing no fill colour adds just the frame.
        dm.FillAndFrameRect(rect, kNone, clrBorder);
    }
    return clrFace;
}
