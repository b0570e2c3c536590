// The Office 2007 look's owner-drawn caption: the whole band, one system button (its background renderer by state
// and its glyph row) and the title with the document name, and the caption button size.
#include "UIXCaptionButton.h"
#include "UIXDialog.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXPropertySheet.h"
#include "UIXVisualManager2007.h"

#include <algorithm>

namespace {

// Rows of a caption glyph image, top to bottom.
enum GlyphRow { rowNormal = 0, rowHighlighted = 1, rowPressed = 2, rowInactive = 3 };
// Button states.
const int kStatePressed = 1, kStateHighlighted = 2;
// DrawInRect alignments.
const int kGlyphAlignCenter = 1, kGlyphAlignStretch = 3;
// DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX keeps an ampersand in a title
// such as "R&D" from turning into an underline, and DT_END_ELLIPSIS shortens text that a narrow
// caption cuts off.
const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;

// Band images of the caption renderer: normal, low caption (the frame's top edge only), dialog low band; each
// followed by its inactive image.
const int kBandLow = 2, kBandDialog = 4;

double CaptionScale()
{
    return g_uixGlobalData.GetDisplayScale();
}

} // namespace

// Index 0 is the normal and 1 the small size, the same numbering DrawNcBtn uses for its glyph and
// background sets.
CSize CUIXVisualManager2007::GetNcBtnSize(BOOL bSmall) const
{
    return m_szNcBtnSize[bSmall ? 1 : 0];
}

// The returned font may be this manager's own member, so callers select it but must not delete it,
// and must deselect it before the manager goes away.
CFont* CUIXVisualManager2007::GetRibbonFont()
{
    if (!CanDrawImage() || m_AppCaptionFont.GetSafeHandle() == NULL)
        return CUIXVisualManager::GetRibbonFont();
    return &m_AppCaptionFont;
}

// DrawNcText asks with bTitle TRUE for the window title and FALSE for the document name, which is
// how the two parts get different colours in one caption.
COLORREF CUIXVisualManager2007::GetRibbonLabelTextColor(BOOL bActive, BOOL bTitle)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetRibbonLabelTextColor(bActive, bTitle);
    if (bTitle)
        return bActive ? m_clrAppCaptionActiveTitleText : m_clrAppCaptionInactiveTitleText;
    return bActive ? m_clrAppCaptionActiveText : m_clrAppCaptionInactiveText;
}

// Draws one button in two layers: a background only when it is pressed or highlighted, then the
// glyph over it. The glyph comes from a column of equally high rows, and the state picks the row
// by shifting the source rectangle down.
void CUIXVisualManager2007::DrawNcBtn(CDC* pDC, const CRect& rect, UINT nButton, int nState, BOOL bSmall,
                                      BOOL bActive, BOOL bMDI, BOOL bEnabled)
{
    const double dblScale = CaptionScale();
    int nSet = bSmall ? 1 : 0;
    if (nSet == 0) {
        // A button too small for the normal glyph inside the background's corners takes the small set.
        const CSize sizeImage = m_imgCaptionRestore[0].GetImageSize();
        // The restore glyph is the measure for every button, so buttons of equal size get the same
        // set. With a 9 pixel wide glyph, corners of 3 and 3 and a scale of 1.5, a 19 pixel wide
        // button leaves 13, less than the 13.5 needed, and takes the small set.
        const CRect& corners = m_ctrlCaptionBtnBack[0].GetParams().m_rectCorners;
        if (rect.Width() - corners.left - corners.right < dblScale * sizeImage.cx ||
            rect.Height() - corners.top - corners.bottom < dblScale * sizeImage.cy)
            nSet = 1;
    }

    // Stays NULL for a command outside the switch. Such a button can still get a background but no
    // glyph, and its image size counts as zero.
    CUIXToolBarImages* pImages = NULL;
    switch (nButton) {
    case SC_CLOSE:
        pImages = &m_imgCaptionClose[nSet];
        break;
    case SC_MINIMIZE:
        pImages = &m_imgCaptionMinimize[nSet];
        break;
    case SC_MAXIMIZE:
        pImages = &m_imgCaptionMaximize[nSet];
        break;
    case SC_RESTORE:
        pImages = &m_imgCaptionRestore[nSet];
        break;
    case SC_CONTEXTHELP:
        pImages = &m_imgCaptionHelp[nSet];
        break;
    }
    const CSize sizeImage = pImages != NULL ? pImages->GetImageSize() : CSize(0, 0);
    CRect rectSource(CPoint(0, 0), sizeImage);

    // Pressed and highlighted are tested before inactive and disabled, so a button under the
    // pointer reacts even in an inactive window. Row 0 remains for an enabled button at rest in an
    // active one.
    if (nState == kStatePressed || nState == kStateHighlighted) {
        CUIXControlRenderer* pBack = &m_ctrlCaptionBtnBack[nSet];
        // For an MDI button in styles of type 20 and up the ribbon background replaces even the
        // close button's own. Elsewhere the close button has a background of its own only if the
        // style supplied a valid one.
        if (m_nType >= 20 && bMDI)
            pBack = &m_ctrlRibbonBtn[0];
        else if (nButton == SC_CLOSE && m_ctrlCaptionCloseBtnBack[nSet].IsValid())
            pBack = &m_ctrlCaptionCloseBtnBack[nSet];
        pBack->Draw(pDC, rect, nState == kStatePressed ? 1 : 0, 255);
        // For a glyph 9 pixels high, the pressed row 2 starts at y = 18 and the highlighted row 1
        // at y = 9.
        rectSource.OffsetRect(0, sizeImage.cy * (nState == kStatePressed ? rowPressed : rowHighlighted));
    } else if (!bActive || !bEnabled) {
        rectSource.OffsetRect(0, sizeImage.cy * rowInactive);
    }
    // Tested only after the background is drawn, so a button without a glyph image still shows its
    // pressed or highlighted state.
    if (pImages == NULL || pImages->GetImageWell() == NULL)
        return;

    CRect rectDest = rect;
    int nAlign = kGlyphAlignCenter;
    // At scale 1 the glyph keeps its own size and is centred in the button. At other scales the
    // target rectangle is worked out here and the glyph is stretched to fill it.
    if (dblScale != 1.0) {
        nAlign = kGlyphAlignStretch;
        double cx = dblScale * sizeImage.cx, cy = dblScale * sizeImage.cy;
        // One factor for both sides keeps the proportions. A 16 by 8 glyph at scale 2 wants 32 by
        // 16; in a 24 by 24 button the factor is 0.75, giving 24 by 12 placed 6 pixels below the
        // top.
        if (cx > rect.Width() || cy > rect.Height()) {
            const double dblFit = std::min(rect.Width() / cx, rect.Height() / cy);
            cx *= dblFit;
            cy *= dblFit;
        }
        const int nWidth = (int)cx, nHeight = (int)cy;
        rectDest.left = (rect.left + rect.right - nWidth) / 2;
        rectDest.top = (rect.top + rect.bottom - nHeight) / 2;
        rectDest.right = rectDest.left + nWidth;
        rectDest.bottom = rectDest.top + nHeight;
    }
    pImages->DrawInRect(pDC, rectDest, 0, nAlign, nAlign, rectSource, 255);
}

// On glass the text takes clrGlass and the glow size, and clrText is ignored. The plain path
// leaves its text colour set in the DC; DrawNcText saves and restores it around the calls.
void CUIXVisualManager2007::DrawNcTextPart(CDC* pDC, const CString& strText, const CRect& rect, UINT nFormat,
                                           COLORREF clrText, BOOL bGlass, int nGlowSize, COLORREF clrGlass)
{
    if (bGlass) {
        OnDrawTextOnGlass(pDC, strText, rect, nFormat, nGlowSize, clrGlass);
        return;
    }
    pDC->SetTextColor(clrText);
    CRect rectText = rect;
    pDC->DrawText(strText, rectText, nFormat);
}

// Lays out title and document name as two adjoining pieces in their own colours. The caller must
// have selected the caption font already, since the widths are measured in the DC, and must not
// count on rect afterwards because it is narrowed along the way.
void CUIXVisualManager2007::DrawNcText(CDC* pDC, CRect& rect, const CString& strTitle, const CString& strDocument,
                                       BOOL bPrefix, BOOL bActive, BOOL bIsRTL, BOOL bTextCenter, BOOL bGlass,
                                       int nGlowSize, COLORREF clrGlassText)
{
    if ((strTitle.IsEmpty() && strDocument.IsEmpty()) || rect.left >= rect.right)
        return;
    const int nModeOld = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrTextOld = pDC->GetTextColor();
    const UINT nFormat = kTextFormat | (bIsRTL ? DT_RTLREADING : 0);
    const COLORREF clrTitle = GetRibbonLabelTextColor(bActive, TRUE);

    // The test at the top guarantees that strTitle has text here. A document name without a title
    // goes through the two-part branch with an empty piece.
    if (strDocument.IsEmpty()) {
        const int nWidth = rect.Width(), nText = pDC->GetTextExtent(strTitle).cx;
        // Centres only text that fits: 80 pixels in a width of 200 start 60 in. Longer text keeps
        // the left edge and the full width, and the ellipsis shortens it.
        if (bTextCenter && nText < nWidth)
            rect.left += (nWidth - nText) / 2;
        rect.right = std::min<int>(rect.left + nText, rect.right);
        if (rect.left < rect.right)
            DrawNcTextPart(pDC, strTitle, rect, nFormat, clrTitle, bGlass, nGlowSize, clrGlassText);
    } else {
        // The document name comes first with the prefix flag, after the title otherwise.
        const CString& strFirst = bPrefix ? strDocument : strTitle;
        const CString& strSecond = bPrefix ? strTitle : strDocument;
        const COLORREF clrDocument = GetRibbonLabelTextColor(bActive, FALSE);
        const COLORREF clrFirst = bPrefix ? clrDocument : clrTitle, clrSecond = bPrefix ? clrTitle : clrDocument;
        const int nFirst = pDC->GetTextExtent(strFirst).cx, nSecond = pDC->GetTextExtent(strSecond).cx;
        // Keeps the left edge from before centring; the right-to-left layout needs it to tell
        // whether both parts fit and where the second may begin.
        const int nLeft0 = rect.left;
        if (bTextCenter && nFirst + nSecond < rect.Width())
            rect.left += (rect.Width() - nFirst - nSecond) / 2;
        rect.right = std::min<int>(rect.left + nFirst + nSecond, rect.right);
        // Right to left, the first part stands at the right end. With parts of 60 and 100 from x =
        // 0 and room to spare, the first takes 100 to 160 and the second 0 to 100. In a width of
        // 120 the first takes 60 to 120 and the second is cut to 0 to 60. In a width of 50 the
        // first uses all of it.
        if (bIsRTL) {
            const int nWidth = rect.Width();
            if (nWidth < nFirst + nSecond && nWidth > nFirst)
                rect.left += nWidth - nFirst;
            else if (nWidth >= nFirst + nSecond)
                rect.left += nSecond;
        }
        DrawNcTextPart(pDC, strFirst, rect, nFormat, clrFirst, bGlass, nGlowSize, clrGlassText);
        if (!bIsRTL) {
            rect.left += nFirst;
        } else if (rect.right - nLeft0 < nFirst + nSecond) {
            rect.left = nLeft0;
            rect.right -= nFirst;
        } else {
            rect.right = rect.left;
            rect.left = rect.right - nSecond;
        }
        // If the first part used up the room, the rectangle is now empty or reversed and the
        // second part is left out.
        if (rect.left < rect.right)
            DrawNcTextPart(pDC, strSecond, rect, nFormat, clrSecond, bGlass, nGlowSize, clrGlassText);
    }
    pDC->SetBkMode(nModeOld);
    pDC->SetTextColor(clrTextOld);
}

// Composes the caption in layers: band, icon, buttons, then text between icon and buttons, and
// copies the result to the window in one step. The buttons must come before the text because their
// positions limit its width. It reads m_pNcPaintWnd to recognise dialogs and property sheets, so
// that member must name the window being painted.
void CUIXVisualManager2007::DrawNcCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwStyleEx,
                                          const CString& strTitle, const CString& strDocument, HICON hIcon,
                                          BOOL bPrefix, BOOL bActive, BOOL bTextCenter, const CObList& lstSysButtons)
{
    const BOOL bRTL = (dwStyleEx & WS_EX_LAYOUTRTL) != 0;
    const BOOL bToolWindow = (dwStyleEx & WS_EX_TOOLWINDOW) != 0;
    const int nSysCaption = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
    const CSize sizeFrame = CUIXGlobalUtils::GetFrameSizeForStyle(dwStyle);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    if (rectCaption.IsRectEmpty())
        return;

    // Drawn off screen over a copy of what is there, in the caption rectangle's coordinates, so the band never
    // flickers through its layers.
    CDC dcMem;
    // If the memory DC or bitmap cannot be created, the function leaves the screen as it is.
    if (!dcMem.CreateCompatibleDC(pDC))
        return;
    CBitmap bmpMem;
    if (!bmpMem.CreateCompatibleBitmap(pDC, rectCaption.Width(), rectCaption.Height()))
        return;
    CBitmap* pBmpOld = dcMem.SelectObject(&bmpMem);
    dcMem.BitBlt(0, 0, rectCaption.Width(), rectCaption.Height(), pDC, rectCaption.left, rectCaption.top, SRCCOPY);
    // From here on, caption coordinates land in the bitmap: with a caption at (4, 4), that point
    // becomes pixel (0, 0). The copy above addresses the bitmap from 0, 0 and so has to come
    // before this shift.
    dcMem.SetViewportOrg(-rectCaption.left, -rectCaption.top);

    // The band is low when the height without the frame is less than the system caption. With a
    // frame of 8 and a caption of 22, a height of 30 counts as full and 29 as low. A low band gets
    // no icon, buttons or text.
    const BOOL bLow = rectCaption.Height() - sizeFrame.cy < nSysCaption;
    CUIXControlRenderer& band = m_ctrlMainBorderAppCaption;
    const int nBandImages = band.GetImageCount();
    int nIndex = (nBandImages > 2 && bLow) ? kBandLow : 0;
    BOOL bDialogBand = FALSE;
    // The dialog images are used only if the renderer holds more than four, and the window test
    // needs a live window. Active and inactive images alternate, so an inactive dialog band is
    // image 5.
    if (nBandImages > 4 && bLow && m_pNcPaintWnd->GetSafeHwnd() != NULL &&
        (m_pNcPaintWnd->IsKindOf(RUNTIME_CLASS(CUIXDialog)) || m_pNcPaintWnd->IsKindOf(RUNTIME_CLASS(CUIXPropertySheet)))) {
        bDialogBand = TRUE;
        nIndex = kBandDialog;
    }
    if (!bActive)
        nIndex++;

    if (!band.IsValid()) {
        // No band image (it could not be loaded): the caption's colours fill the band, which is drawn over a copy
        // of the screen and would otherwise keep what was there (the icon blended once more at each paint).
        const COLORREF clrStart = bActive ? m_clrAppCaptionActiveStart : m_clrAppCaptionInactiveStart;
        const COLORREF clrFinish = bActive ? m_clrAppCaptionActiveFinish : m_clrAppCaptionInactiveFinish;
        CUIXDrawManager(dcMem).FillSplitGradient(rectCaption, clrStart, clrFinish, clrFinish, clrStart, FALSE, 50);
    } else if (m_nType < 20 && !bDialogBand) {
        // In styles below type 20 the image supplies only the frame. The caption colours fill the
        // area inside its sides first, mirrored from start to finish and back, and the frame is
        // drawn over them.
        const CRect& sides = band.GetParams().m_rectSides;
        CRect rectInner = rectCaption;
        rectInner.DeflateRect(sides.left, sides.top, sides.right, sides.bottom);
        const COLORREF clrStart = bActive ? m_clrAppCaptionActiveStart : m_clrAppCaptionInactiveStart;
        const COLORREF clrFinish = bActive ? m_clrAppCaptionActiveFinish : m_clrAppCaptionInactiveFinish;
        CUIXDrawManager dm(dcMem);
        dm.FillSplitGradient(rectInner, clrStart, clrFinish, clrFinish, clrStart, FALSE, 50);
        band.DrawFrame(&dcMem, rectCaption, nIndex, 255);
    } else {
        CRect rectBand = rectCaption;
        // A maximized window's band starts at the origin and loses the frame's height at the
        // bottom, as its buttons are moved by the frame size further down.
        if (bMaximized) {
            rectBand.OffsetRect(-rectBand.left, -rectBand.top);
            rectBand.bottom -= sizeFrame.cy;
        }
        if (bDialogBand) {
            // The dialog's low band is a thin frame: one pixel on every side but the bottom.
            const CUIXControlRendererParams params = band.GetParams();
            // The renderer is a member shared with other painting, so its margins are changed only
            // for this one call. The copy in params must be taken first and put back right after,
            // or later captions would be drawn with one-pixel edges.
            band.SetMargins(CRect(1, 1, 1, 0), CRect(1, 1, 1, 0));
            band.DrawFrame(&dcMem, rectBand, nIndex, 255);
            band.SetMargins(params.m_rectCorners, params.m_rectSides);
        } else {
            band.Draw(&dcMem, rectBand, nIndex, 255);
        }
    }

    if (!bLow) {
        // The text strip is measured up from the bottom, so extra band height stays above it: with
        // the bottom at 30 and a system caption of 22 it starts at 7.
        CRect rectText(rectCaption.left + sizeFrame.cx, rectCaption.bottom - nSysCaption - 1,
                       rectCaption.right - sizeFrame.cx, rectCaption.bottom);
        if (hIcon != NULL && !bToolWindow) {
            const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            // In a restored window with the strip starting at 8 and a 16 pixel icon, the icon is
            // drawn at 10 and the text begins at 30. When maximized, the frame width is added
            // before the icon and takes the place of the 4 pixel gap after it.
            const int x = rectText.left + 2 + (bMaximized ? sizeFrame.cx : 0);
            const int y = rectText.top + std::max(0, (nSysCaption - (int)sizeIcon.cy) / 2);
            ::DrawIconEx(dcMem.GetSafeHdc(), x, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            rectText.left = x + sizeIcon.cx + (bMaximized ? sizeFrame.cx : 4);
        }

        // Ends up at the left edge of the leftmost button, whatever the order of the list.
        int nTextRight = rectText.right;
        for (POSITION pos = lstSysButtons.GetHeadPosition(); pos != NULL;) {
            // The cast is unchecked, so the list may hold nothing but CUIXCaptionButton objects.
            // They are only read here and stay with the caller.
            const CUIXCaptionButton* pButton = static_cast<const CUIXCaptionButton*>(lstSysButtons.GetNext(pos));
            int nState = 0;
            // A pushed button counts as pressed only while it is also focused; otherwise it is
            // drawn at rest.
            if (pButton->focused)
                nState = pButton->pushed ? kStatePressed : kStateHighlighted;
            UINT nCommand = 0;
            // The glyph depends on the window's state: the maximize button shows restore when
            // maximized, and the minimize button shows it when minimized. For other hit codes the
            // command stays 0 and DrawNcBtn draws no glyph.
            switch (pButton->GetHitCode()) {
            case UIX_HTCLOSE:
                nCommand = SC_CLOSE;
                break;
            case UIX_HTMAXBUTTON:
                nCommand = bMaximized ? SC_RESTORE : SC_MAXIMIZE;
                break;
            case UIX_HTMINBUTTON:
                nCommand = (dwStyle & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
                break;
            case UIX_HTHELP:
                nCommand = SC_CONTEXTHELP;
                break;
            }
            const CRect rectButton = pButton->GetRect();
            CRect rectDraw = rectButton;
            if (bMaximized)
                rectDraw.OffsetRect(sizeFrame.cx, sizeFrame.cy);
            DrawNcBtn(&dcMem, rectDraw, nCommand, nState, FALSE, bActive, FALSE, pButton->enabled);
            nTextRight = std::min<int>(nTextRight, rectButton.left);
        }

        if ((!strTitle.IsEmpty() || !strDocument.IsEmpty()) && rectText.left < rectText.right) {
            // The font has to be in the DC before DrawNcText measures the parts. It is taken out
            // again afterwards, as the DC does not own it.
            CFont* pFontOld = dcMem.SelectObject(GetRibbonFont());
            // Leaves one pixel between text and buttons. If the buttons leave no room at all,
            // DrawNcText returns at once on the reversed rectangle.
            CRect rectLabel(rectText.left, rectText.top, nTextRight - 1, rectText.bottom);
            DrawNcText(&dcMem, rectLabel, strTitle, strDocument, bPrefix, bActive, bRTL, bTextCenter);
            dcMem.SelectObject(pFontOld);
        }
    }

    // Covers the inside of the dialog band with the dialog's own background, leaving one pixel of
    // frame at the left, top and right. The bottom has no margin, so the band runs straight into
    // the dialog's client area.
    if (bLow && bDialogBand) {
        CRect rectFill(rectCaption.left + 1, rectCaption.top + 1, rectCaption.right - 1, rectCaption.bottom);
        dcMem.FillRect(rectFill, GetDialogBackgroundBrush(m_pNcPaintWnd));
    }

    // Undoes the shift so that the copy back can read the bitmap from 0, 0.
    dcMem.SetViewportOrg(0, 0);
    pDC->BitBlt(rectCaption.left, rectCaption.top, rectCaption.Width(), rectCaption.Height(), &dcMem, 0, 0, SRCCOPY);
    // The bitmap must leave the DC before the function ends: bmpMem is destroyed before dcMem, and
    // GDI does not delete a bitmap that is still selected.
    dcMem.SelectObject(pBmpOld);
}
