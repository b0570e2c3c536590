// The toolbar button: measuring and drawing on a toolbar and on a customization list.
#include "UIXToolbarButton.h"

#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Length of a separator along the bar: on a vertical bar regardless of ImageIndex, on a horizontal
// one when ImageIndex is below 1.
const int kSeparatorSize = 8;
// Gap beside a caption drawn next to an image, and next to no image.
const int kTextGapWithImage = 6;
const int kTextGapWithoutImage = 9;
// Room around the caption block under an image.
const int kTextBelowExtraWidth = 12;
// Distance of the image and the caption from the face's edge.
const int kContentOffset = 3;

// Either high contrast scheme switches off the image shadows in OnDraw and
// DrawImageOnCustomizeList.
BOOL IsHighContrast()
{
    return g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite;
}

// A user tool draws its own icon in place of a strip image.
CUIXUserTool* FindUserTool(const CUIXToolbarButton& button)
{
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    if (pTools == NULL || button.IsUserImage)
        return NULL;
    return pTools->FindTool(button.CommandId);
}

// The caption with single '&' marks removed and "&&" kept for the system to draw as '&'.
CString RemoveSingleMnemonics(const CString& strText, int* pMarkPos = NULL)
{
    CString strResult;
    if (pMarkPos != NULL)
        *pMarkPos = -1;
    for (int i = 0; i < strText.GetLength(); i++) {
        if (strText[i] != _T('&')) {
            strResult += strText[i];
        } else if (i + 1 < strText.GetLength() && strText[i + 1] == _T('&')) {
            strResult += _T("&&");
            // Steps over the second '&' of the pair, which would otherwise be read as the start of
            // another mark.
            i++;
        } else if (pMarkPos != NULL && *pMarkPos < 0) {
            *pMarkPos = strResult.GetLength();
        }
    }
    return strResult;
}

} // namespace

void CUIXToolbarButton::FillInterior(CDC* pDC, const CRect& rect, BOOL bHighlighted, BOOL bMenuButton)
{
    if (DisableFill)
        return;
    // State codes handed to the visual manager: 0 normal, 1 checked or pressed, 2 highlighted.
    // Highlight wins over checked.
    int nState = 0;
    if (bHighlighted)
        nState = 2;
    else if (Style & (TBBS_CHECKED | TBBS_PRESSED))
        nState = 1;
    // While toolbars are being customized, other than by Alt-dragging, a button that is not locked
    // gets the normal face whatever its style bits say.
    if (CUIXToolBar::CustomizeMode && !CUIXToolBar::AltCustomizing && !Locked)
        nState = 0;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (bMenuButton)
        pManager->OnFillMenuButtonInterior(pDC, this, rect, nState);
    else
        pManager->OnFillButtonInterior(pDC, this, rect, nState);
}

// Starts from the default size and grows it along the bar for a caption beside the image, or in
// both directions for one below it. It also stores TextSize, which DrawCaption needs to centre a
// caption below the image, so measure before drawing and again after the caption or font changes.
CSize CUIXToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (!Visible)
        return CSize(0, 0);
    CSize size = sizeDefault;
    if (IsSeparator()) {
        // A separator keeps its width in ImageIndex: 20 gives 20 pixels, while 0 or -1 gives
        // kSeparatorSize.
        if (bHorz)
            size.cx = ImageIndex < 1 ? kSeparatorSize : ImageIndex;
        else
            size.cy = kSeparatorSize;
        return size;
    }
    CSize sizeExtra = ExtraSize ? CUIXVisualManager::GetInstance()->GetButtonExtraBorder() : CSize(0, 0);
    BOOL bImage = HasImage();
    // Without an image the default length along the bar is dropped and only the extra border
    // remains, so the caption alone decides the length. The size across the bar keeps its default.
    if (!bImage) {
        if (bHorz)
            size.cx = sizeExtra.cx;
        else
            size.cy = sizeExtra.cy;
    }
    TextSize = CSize(0, 0);
    if (Text.IsEmpty())
        return size;
    // A vertical bar ignores TextBelow. With a default width of 23 and a caption of 40, the result
    // is 23 + 40 + 6 = 69 with an image and 40 + 9 = 49 without image or extra border.
    if (!TextBelow || !bHorz) {
        if (ShowText) {
            int nTextWidth = pDC->GetTextExtent(GetTextWithoutMnemonics()).cx;
            (bHorz ? size.cx : size.cy) += nTextWidth + (bImage ? kTextGapWithImage : kTextGapWithoutImage);
        }
        return size;
    }
    // The caption may take three default widths before it wraps. For a 23 x 22 default and a
    // caption measured at 40 x 13, TextSize becomes 46 x 13 and the button 46 + 12 = 58 wide and
    // 22 + 13 + 1 = 36 high.
    CRect rectText(0, 0, sizeDefault.cx * 3, sizeDefault.cy);
    UINT uiFormat = DT_CALCRECT | DT_CENTER | (WrapText ? DT_WORDBREAK : 0);
    pDC->DrawText(GetDisplayText(), rectText, uiFormat);
    TextSize = CSize(rectText.Width() + 6, rectText.Height());
    size.cx = std::max((int)TextSize.cx, (int)size.cx) + kTextBelowExtraWidth;
    size.cy += TextSize.cy + 1;
    return size;
}

// Paints in layers: face, image, caption, border. The image is centred in the area the caption
// leaves free, and DrawCaption then places the text from the same offsets, so the numbers in both
// methods must change together.
void CUIXToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                               BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    // Stored before anything is painted because DrawCaption takes the direction from this field,
    // not from a parameter.
    Horz = bHorz;
    FillInterior(pDC, rect, bHighlight);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CSize sizeImage = pImages != NULL ? pImages->GetDrawSize() : CSize(0, 0);
    CUIXUserTool* pTool = FindUserTool(*this);

    CSize sizeExtra = ExtraSize ? pManager->GetButtonExtraBorder() : CSize(0, 0);
    CRect rectInner = rect;
    rectInner.DeflateRect(sizeExtra.cx / 2, sizeExtra.cy / 2);

    BOOL bImage = HasImage();
    BOOL bText = ShowText && !Text.IsEmpty();
    BOOL bSideBySide = !TextBelow || !bHorz;
    CString strPlain = GetTextWithoutMnemonics();
    CSize sizeText = pDC->GetTextExtent(strPlain);
    // Space along the bar taken from the image area. It stays 0 for a caption below the image,
    // which takes its room from the height instead.
    int nTextWidth = bText && bSideBySide ? sizeText.cx + (bImage ? 0 : 3) : 0;

    CSize sizeArea;
    if (!bSideBySide)
        sizeArea = CSize(rectInner.Width(), sizeImage.cy + 6);
    else if (bHorz)
        sizeArea = CSize(rectInner.Width() - nTextWidth, rectInner.Height());
    else
        sizeArea = CSize(rectInner.Width(), rectInner.Height() - nTextWidth);
    // Example for a horizontal button 69 x 22 with a 16 x 16 image and a 40 wide caption: the area
    // is 29 x 22, so the image lands at (6, 3) and moves to x = 3 below. DrawCaption then starts
    // the text at 3 + 3 + 16 = 22, three pixels after the image.
    CPoint ptImage((sizeArea.cx - sizeImage.cx) / 2, (sizeArea.cy - sizeImage.cy) / 2);
    CPoint ptText(kContentOffset, kContentOffset);
    if (bText && bSideBySide) {
        TEXTMETRIC tm;
        pDC->GetTextMetrics(&tm);
        if (bHorz) {
            ptImage.x -= 3;
            ptText.y = (sizeArea.cy - tm.tmHeight - 1) / 2;
        } else {
            ptImage.y -= 3;
            ptText.x = (sizeArea.cx - tm.tmHeight + 1) / 2;
        }
    }

    BOOL bPressedOrChecked = (Style & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    // The raised image with a shadow is for a plain highlighted button: a pressed, checked,
    // disabled or dropped-down one stays flat, as does one in customize mode.
    BOOL bShadow = bHighlight && !bCustomizeMode && !IsDroppedDown() && pManager->shadowHighlightedImage &&
                   !IsHighContrast() && (Style & (TBBS_PRESSED | TBBS_CHECKED | TBBS_DISABLED)) == 0;
    // Image and caption move together so that the whole content appears pushed in. A look that
    // shadows highlighted images does without this shift.
    if (bPressedOrChecked && !bCustomizeMode && !pManager->shadowHighlightedImage && pManager->IsOffsetPressedButton()) {
        ptImage.Offset(1, 1);
        ptText.y++;
        ptText.x += bHorz ? 1 : -1;
    }
    BOOL bFade = !bHighlight && pManager->fadeInactiveImages;

    if (bImage && pImages != NULL) {
        // A pressed button keeps its full-colour image even when disabled, and so does one shown
        // in customize mode.
        BOOL bEnabled = (Style & TBBS_PRESSED) || !(Style & TBBS_DISABLED) || bCustomizeMode;
        CPoint ptDraw = rectInner.TopLeft() + ptImage;
        if (pTool != NULL) {
            pTool->DrawToolIcon(pDC, CRect(ptDraw, sizeImage));
        } else {
            // The shadow has to be drawn first so that the image covers the part where they
            // overlap.
            if (bShadow) {
                pImages->DrawImage(pDC, ptDraw.x + 1, ptDraw.y + 1, GetImageIndex(), FALSE, FALSE, FALSE, TRUE);
                ptDraw.Offset(-2, -2);
            }
            pImages->DrawImage(pDC, ptDraw.x, ptDraw.y, GetImageIndex(), FALSE, !bEnabled && bGrayDisabledButtons,
                               FALSE, FALSE, bFade, 255);
        }
    }

    // A caption below the image is drawn without regard to ShowText, matching OnCalculateSize,
    // which reserves room for it in the same way.
    if (!bSideBySide || bText)
        DrawCaption(pDC, rectInner, ptText, sizeImage, sizeText, bImage, bSideBySide, bHighlight, bCustomizeMode);

    // The border follows the full rectangle, not the deflated inner one, and comes last so that
    // the image and caption cannot paint over it.
    if (!bCustomizeMode && HasButtonBorder() && bDrawBorder) {
        if (bPressedOrChecked)
            pManager->OnDrawButtonBorder(pDC, this, rect, 1);
        else if (bHighlight && (Style & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE)) == 0)
            pManager->OnDrawButtonBorder(pDC, this, rect, 2);
    }
}

// Turns the offsets from OnDraw into a text rectangle, then hands over to DrawButtonText on a
// horizontal bar or DrawVerticalCaption on a vertical one.
void CUIXToolbarButton::DrawCaption(CDC* pDC, const CRect& rectInner, CPoint ptText, CSize sizeImage,
                                    CSize sizeText, BOOL bImage, BOOL bSideBySide, BOOL bHighlight,
                                    BOOL bCustomizeMode)
{
    int nState = 0;
    if (bHighlight)
        nState = 2;
    else if (Style & (TBBS_CHECKED | TBBS_PRESSED))
        nState = 1;
    COLORREF clrText = CUIXVisualManager::GetInstance()->GetToolbarButtonTextColor(this, nState);
    // The colour stays set in the device context on return. Plain DrawText calls further down
    // depend on it, since they get no colour of their own.
    pDC->SetTextColor(clrText);
    CString strText = GetDisplayText();
    CRect rectText(0, 0, rectInner.right, rectInner.bottom);
    UINT uiFormat = 0;
    if (bSideBySide) {
        if (!bImage) {
            rectText.left = rectInner.left + 4;
        } else {
            int nLargeGap = CUIXToolBar::LargeIcons ? 6 : 0;
            if (Horz)
                ptText.x += sizeImage.cx + nLargeGap;
            else
                ptText.y += sizeImage.cy + nLargeGap;
            rectText.left = rectInner.left + 3 + ptText.x;
        }
        uiFormat = DT_SINGLELINE;
    } else {
        ptText.y += 3 + sizeImage.cy;
        // Only the left edge moves by ptText.x, so the rectangle is 3 pixels narrower than
        // TextSize (4 when pressed). The 6 spare pixels added in OnCalculateSize absorb this: 46 -
        // 3 = 43 still holds a caption of 40.
        rectText.left = (rectInner.left + rectInner.right - TextSize.cx) / 2 + ptText.x;
        rectText.right = (rectInner.left + rectInner.right + TextSize.cx) / 2;
        uiFormat = DT_CENTER | (WrapText ? DT_WORDBREAK : 0);
    }
    rectText.top = rectInner.top + ptText.y;

    if (Horz) {
        if (!bSideBySide && ExtraSize)
            rectText.OffsetRect(0, CUIXVisualManager::GetInstance()->GetButtonExtraBorder().cy / 2);
        // With keyboard cues hidden the mnemonic marks go. A caption containing "&&" must keep the
        // pair, because DrawText turns it into one '&' but would take a single '&' as a mnemonic
        // mark.
        if (!g_uixGlobalData.keyboardCuesShown && !bCustomizeMode)
            strText = strText.Find(_T("&&")) < 0 ? GetTextWithoutMnemonics() : RemoveSingleMnemonics(strText);
        DrawButtonText(pDC, strText, rectText, uiFormat, clrText, nState);
        return;
    }
    DrawVerticalCaption(pDC, strText, rectInner, rectText, sizeText, clrText, bCustomizeMode);
}

void CUIXToolbarButton::DrawVerticalCaption(CDC* pDC, const CString& strCaption, const CRect& rectInner,
                                            CRect rectText, CSize sizeText, COLORREF clrText,
                                            BOOL bCustomizeMode)
{
    // The bar selected a font rotated by 90 degrees: text runs downwards from the rectangle's left, which lies
    // right of its right.
    int nCenter = rectInner.CenterPoint().x;
    int nHeight = sizeText.cy;
    // For a text height of 13 around centre 11, left becomes 18 and right 5. DT_NOCLIP below goes
    // with this reversed rectangle, which could not serve as a clipping area.
    rectText.left = nCenter - nHeight / 2 + nHeight;
    rectText.right = nCenter - nHeight / 2;
    int nFree = rectInner.bottom - rectText.top - sizeText.cx;
    // Centres the caption in the length left over; one that is too long starts at the top and runs
    // past the end.
    if (nFree >= 0)
        rectText.top += nFree / 2;
    const UINT uiFormat = DT_SINGLELINE | DT_NOCLIP;
    int nMark = -1;
    CString strText = RemoveSingleMnemonics(strCaption, &nMark);
    pDC->DrawText(strText, rectText, uiFormat);
    if (nMark < 0 || !g_uixGlobalData.keyboardCuesShown || bCustomizeMode)
        return;
    CRect rectUpTo(0, 0, 0, 0);
    CRect rectThrough(0, 0, 0, 0);
    // The widths of the text before the mark and through the marked character give the two ends of
    // the underline, measured downwards from the top of the caption.
    pDC->DrawText(strText.Left(nMark), rectUpTo, uiFormat | DT_CALCRECT);
    pDC->DrawText(strText.Left(nMark + 1), rectThrough, uiFormat | DT_CALCRECT);
    int x = (rectText.left + rectText.right) / 2 - nHeight / 2;
    CPen pen(PS_SOLID, 1, clrText);
    // Black text uses the pen already selected; another colour needs the local pen, which must be
    // deselected before it is destroyed.
    CPen* pOldPen = clrText != RGB(0, 0, 0) ? pDC->SelectObject(&pen) : NULL;
    pDC->MoveTo(x, rectText.top + rectThrough.Width());
    pDC->LineTo(x, rectText.top + rectUpTo.Width());
    if (pOldPen != NULL)
        pDC->SelectObject(pOldPen);
}

// Off glass the text takes the colour already set in the device context; clrText and nState matter
// only on glass.
void CUIXToolbarButton::DrawButtonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                       COLORREF clrText, int nState)
{
    if (!CUIXVisualManager::drawingOnGlass) {
        pDC->DrawText(strText, rectText, uiDTFlags);
        return;
    }
    BOOL bDisabled = (Style & TBBS_DISABLED) != 0;
    COLORREF clr = bDisabled ? RGB(128, 128, 128) : RGB(0, 0, 0);
    if (HasOwnTextColor()) {
        clr = clrText;
    } else {
        CFrameWnd* pFrame = ParentWnd != NULL ? ParentWnd->GetParentFrame() : NULL;
        // Before Windows 7, a caption in the normal state on a maximized frame is drawn in white,
        // or light grey when disabled, instead of black or mid grey.
        if (pFrame != NULL && pFrame->IsZoomed() && !g_uixGlobalData.isWin7OrLater) {
            if (CUIXVisualManager::GetInstance()->IsButtonStateNormal(this, nState))
                clr = bDisabled ? RGB(192, 192, 192) : RGB(255, 255, 255);
        }
    }
    CUIXVisualManager::GetInstance()->OnDrawTextOnGlass(pDC, strText, rectText, uiDTFlags, 10, clr);
}

int CUIXToolbarButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    // ShowText is off while the row is painted, so code that receives the button sees it without a
    // caption. An early return added here must restore the field.
    BOOL bShowTextSaved = ShowText;
    ShowText = FALSE;
    CUIXToolBarImages* pImages = NULL;
    // Menu images serve only when both strips hold the same number of images, since one ImageIndex
    // is used for either.
    if (IsUserImage)
        pImages = CUIXToolBar::UserImages;
    else if (CUIXToolBar::MenuImages.GetCount() == CUIXToolBar::Images.GetCount())
        pImages = &CUIXToolBar::MenuImages;
    else
        pImages = &CUIXToolBar::Images;
    CUIXUserTool* pTool = FindUserTool(*this);
    CSize sizeMenuImage = CUIXToolBar::GetMenuImageSize();
    int nColumnWidth = sizeMenuImage.cx + 6;
    BOOL bImage = GetImageIndex() >= 0 && pImages != NULL;

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CRect rectRow = rect;
    CRect rectColumn(rect.left, rect.top, rect.left + nColumnWidth, rect.bottom);
    // When the look does not highlight whole rows, the image column gets its own button face, and
    // the row fill starts after it so as not to paint over it.
    if (bSelected && !pManager->IsWholeMenuItemHighlighted() && bImage) {
        pManager->OnFillButtonInterior(pDC, this, rectColumn, 2);
        pManager->OnDrawButtonBorder(pDC, this, rectColumn, 2);
        rectRow.left = rectColumn.right;
    }
    COLORREF clrText = pManager->OnFillCommandsListItem(pDC, rectRow, bSelected);

    if (bImage)
        DrawImageOnCustomizeList(pDC, rect, pImages, pTool, rectColumn, bSelected);

    int nWidth = nColumnWidth;
    if (!Text.IsEmpty()) {
        COLORREF clrOld = pDC->SetTextColor(clrText);
        int nOldMode = pDC->SetBkMode(TRANSPARENT);
        CRect rectText(rect.left + 10 + sizeMenuImage.cx, rect.top, rect.right, rect.bottom);
        CString strText = GetDisplayText();
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
        // The caption counts only as far as it fits in the row.
        nWidth += std::min(rectText.Width(), (int)pDC->GetTextExtent(strText).cx);
    }
    ShowText = bShowTextSaved;
    return nWidth;
}

void CUIXToolbarButton::DrawImageOnCustomizeList(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages,
                                                 CUIXUserTool* pTool, const CRect& rectColumn, BOOL bSelected)
{
    if (pTool != NULL) {
        pTool->DrawToolIcon(pDC, rectColumn);
        return;
    }
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    BOOL bFade = !bSelected && pManager->fadeInactiveImages;
    BOOL bShadow = bSelected && pManager->shadowHighlightedImage && !IsHighContrast();
    CSize sizeMenuImage = CUIXToolBar::GetMenuImageSize();
    CSize sizeStrip = pImages->GetImageSize();
    BOOL bUnscaled = g_uixGlobalData.dpiScale == 1.0 || CUIXToolBar::DontScaleImages;
    CSize sizeDest = sizeStrip;
    // The strip is stretched to the menu image size when scaling applies, or when a user image has
    // a different size; otherwise it keeps its own size.
    if (!bUnscaled || (IsUserImage && sizeStrip != sizeMenuImage))
        sizeDest = sizeMenuImage;
    UIX_IMAGE_DRAW_STATE state;
    if (!pImages->BeginDraw(state, sizeDest.cx, sizeDest.cy, bFade))
        return;
    CPoint pt(rect.left + 3, rect.top + 3);
    // An unscaled strip on a scaled display is centred in the larger menu cell: 16 in 24 moves it
    // by 4. The lower bound of 0 keeps a larger strip from moving left or up.
    if (g_uixGlobalData.dpiScale != 1.0 && CUIXToolBar::DontScaleImages) {
        pt.x += std::max(0, (int)(sizeMenuImage.cx - sizeStrip.cx) / 2);
        pt.y += std::max(0, (int)(sizeMenuImage.cy - sizeStrip.cy) / 2);
    }
    if (bShadow) {
        pImages->DrawImage(pDC, pt.x + 1, pt.y + 1, GetImageIndex(), FALSE, FALSE, FALSE, TRUE);
        pt.Offset(-2, -2);
    }
    pImages->DrawImage(pDC, pt.x, pt.y, GetImageIndex(), FALSE, FALSE, FALSE, FALSE, bFade);
    // Must follow each successful BeginDraw with the same state; the returns above happen before
    // drawing has begun.
    pImages->EndDraw(state);
}
