// The 2007 look of the caption a ribbon draws in place of its frame's: the caption band (the frame image, or in
// older styles a gradient that is darkest in the middle), the quick access toolbar's image on the caption, the
// window icon, the title and document parts of the window text, the caption's system buttons, and the quick
// access toolbar's background below the ribbon.
#include "UIXVisualManager2007.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCaptionButton.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXScopedFont.h"

#include <algorithm>

void CUIXVisualManager2007::OnDrawRibbonCaption(CDC* pDC, CUIXRibbonBar* pBar, CRect rectCaption, CRect rectText)
{
    // The parent is required because the style bits, the active state, the icon and the window
    // text are all read from it.
    if (!CanDrawImage() || pBar == NULL || pBar->GetParent() == NULL) {
        CUIXVisualManager::OnDrawRibbonCaption(pDC, pBar, rectCaption, rectText);
        return;
    }
    CWnd* pFrame = pBar->GetParent();
    const DWORD dwStyle = pFrame->GetStyle();
    const BOOL bRTL = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bActive = IsWindowActive(pFrame);
    const BOOL bGlass = pBar->captionOnGlass;

    // The band reaches under the frame's borders at the sides and the top.
    const CSize sizeFrame = BarFrameSize(pFrame, pBar);
    // The band is a copy, since the icon is still placed from rectCaption. With a frame of 8 by 8,
    // a caption of 0, 0, 800, 30 gives a band of -8, -8, 808, 30; the bottom edge stays.
    CRect rectBand = rectCaption;
    rectBand.left -= sizeFrame.cx;
    rectBand.top -= sizeFrame.cy;
    rectBand.right += sizeFrame.cx;

    const CRect& rectQAT = pBar->quickAccessRect;
    // An inverted rectangle marks a toolbar that takes no room: its left edge only says where the
    // text may begin. One with equal edges neither moves the text nor counts as shown below.
    if (rectQAT.left > rectQAT.right)
        rectText.left = rectQAT.left + 1;
    const BOOL bHidesAll = (pBar->hideFlags & CUIXRibbonBar::hideAll) != 0;
    const BOOL bQATOnCaption =
        !bHidesAll && pBar->quickAccessAbove && rectQAT.left < rectQAT.right && IsRibbonCaptionQATShown(pBar);
    const BOOL bIcon = bHidesAll || pBar->Is2010Look();

    // On glass the system paints the caption, and a band drawn here would cover it.
    if (!bGlass)
        DrawRibbonCaptionBand(pDC, rectBand, bActive);
    // This must follow the band, which would paint over it, and precede the icon, which moves
    // rectText.left: the 2010 look places its second separator from that edge.
    if (bQATOnCaption)
        DrawRibbonCaptionQAT(pDC, pBar, rectText, bActive);

    if (bIcon) {
        // GetWindowIcon reports through this flag whether the icon must be destroyed here after
        // drawing; a shared icon must be left alone.
        BOOL bDestroyIcon = FALSE;
        if (HICON hIcon = g_uixGlobalUtils.GetWindowIcon(pFrame, bDestroyIcon)) {
            const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            const int x = rectCaption.left + pBar->captionIconOffset / 2 + 2;
            // The icon is centred, and the clamp keeps it from starting above a caption lower than
            // itself: with a 16-pixel icon, a height of 30 gives 7 and a height of 12 gives 0.
            const int y = rectCaption.top + std::max(0, (rectCaption.Height() - (int)sizeIcon.cy) / 2) +
                          GetRibbonCaptionIconDrop();
            const CRect rectIcon(CPoint(x, y), sizeIcon);
            if (bGlass)
                g_uixGlobalData.DrawIconOnGlass(GetThemeHandle(themeWindow), pDC, hIcon, rectIcon);
            else
                ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            // The text moves right only if it would come closer than 4 pixels to the icon.
            rectText.left = std::max(rectText.left, rectIcon.right + 4);
            if (bDestroyIcon)
                ::DestroyIcon(hIcon);
        }
    }

    CString strText;
    pFrame->GetWindowText(strText);
    // The whole window text counts as the title unless the frame adds a document name to it and is
    // a CFrameWnd, whose own title is needed for the split.
    CString strTitle = strText, strDocument;
    const BOOL bPrefix = (dwStyle & FWS_PREFIXTITLE) != 0;
    if (dwStyle & FWS_ADDTOTITLE) {
        if (CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame))
            SplitFrameTitle(strText, pFrameWnd->GetTitle(), bPrefix, strTitle, strDocument);
    }

    // Before Windows 7 a maximised frame's caption on glass has no glow behind the text: white stays readable.
    const BOOL bPlainWhite = pFrame->IsZoomed() && !g_uixGlobalData.isWin7OrLater;
    // A colour of -1 names no fixed colour and leaves the choice to DrawNcText.
    const COLORREF clrText = bPlainWhite ? RGB(255, 255, 255) : (COLORREF)-1;
    const int nGlowSize = bPlainWhite ? 0 : 10;
    // The font object has to stay in scope until the text is drawn.
    CUIXScopedFont font(*pDC, GetRibbonCaptionFont());
    DrawNcText(pDC, rectText, strTitle, strDocument, bPrefix, bActive, bRTL, IsRibbonCaptionTextCentered(pBar),
               bGlass, nGlowSize, clrText);
}

BOOL CUIXVisualManager2007::IsRibbonCaptionQATShown(CUIXRibbonBar* pBar)
{
    // The 2007 type 10 styles keep a single command on the caption as well.
    return pBar->quickAccessCount > 1 || m_nType == 10;
}

void CUIXVisualManager2007::DrawRibbonCaptionBand(CDC* pDC, const CRect& rectBand, BOOL bActive)
{
    const int nState = bActive ? 0 : 1;
    if (m_nType > 19) {
        m_ctrlMainBorderCaption.Draw(pDC, rectBand, nState, 255);
        return;
    }
    // Older styles: a gradient darkest in the middle inside the border's frame.
    const CRect& rectSides = m_ctrlMainBorderCaption.GetParams().m_rectSides;
    // The gradient keeps inside the image's side widths, and the frame is drawn after it, so
    // neither covers the other.
    CRect rectFill = rectBand;
    rectFill.DeflateRect(rectSides.left, rectSides.top, rectSides.right, rectSides.bottom);
    const COLORREF clrStart = bActive ? m_clrAppCaptionActiveStart : m_clrAppCaptionInactiveStart;
    const COLORREF clrFinish = bActive ? m_clrAppCaptionActiveFinish : m_clrAppCaptionInactiveFinish;
    // The start colour lies at the outer edges and the finish colour on both sides of the split at
    // 50 per cent, which makes the two halves mirror each other.
    CUIXDrawManager(*pDC).FillSplitGradient(rectFill, clrStart, clrFinish, clrFinish, clrStart, FALSE, 50);
    m_ctrlMainBorderCaption.DrawFrame(pDC, rectBand, nState, 255);
}

void CUIXVisualManager2007::DrawRibbonCaptionQAT(CDC* pDC, CUIXRibbonBar* pBar, const CRect& rectText, BOOL bActive)
{
    const BOOL bGlass = pBar->captionOnGlass;
    CUIXControlRenderer& renderQA = bGlass ? m_ctrlRibbonCaptionQA_Glass : m_ctrlRibbonCaptionQA;
    // Glass and plain captions have separate strips, and a style may lack either. The test comes
    // before the 2010 branch, so without a strip the separators are not drawn either.
    if (!renderQA.IsValid())
        return;
    const CRect& rectQAT = pBar->quickAccessRect;
    CRect rectQA(rectQAT.left, rectQAT.top - 1, pBar->quickAccessRect2.right + 1, rectQAT.bottom + 1);
    if (pBar->Is2010Look()) {
        // No image: a separator at the toolbar's left end and one before the text.
        rectQA.top += 4;
        rectQA.bottom -= 6;
        DrawSeparatorEx(pDC, CRect(rectQA.left - 2, rectQA.top, rectQA.left, rectQA.bottom), m_penBottomLineLight,
                        m_penSeparatorLight, FALSE);
        DrawSeparatorEx(pDC, CRect(rectText.left - 6, rectQA.top, rectText.left - 4, rectQA.bottom),
                        m_penBottomLineLight, m_penSeparatorLight, FALSE);
        return;
    }
    const CUIXControlRendererParams& params = renderQA.GetParams();
    // The left end is placed by the image's corner: a corner 10 wide moves the edge 8 pixels to
    // the right, while a corner of 0 moves it 2 to the left.
    rectQA.left -= 2 - params.m_rectCorners.left;
    rectQA.right += GetRibbonQATCaptionOffset();
    const int nImageHeight = params.m_rectImage.Height();
    // A toolbar lower than the image gets more height at the top, with the bottom fixed: a height
    // of 22 and an image of 26 move the top up by 4.
    if (rectQA.Height() < nImageHeight)
        rectQA.top = rectQA.bottom - nImageHeight;
    if (bGlass) {
        rectQA.left--;
        // The top moves up one pixel at 100 per cent and down two at any other scale, as
        // subtracting -2 adds.
        rectQA.top -= g_uixGlobalData.GetDisplayScale() == 1.0 ? 1 : -2;
        rectQA.right -= ::GetSystemMetrics(SM_CXFRAME) / 2;
    }
    renderQA.Draw(pDC, rectQA, bActive ? 0 : 1, 255);
}

BOOL CUIXVisualManager2007::IsRibbonCaptionTextCentered(CUIXRibbonBar* pBar)
{
    return m_bNcTextCenter && !pBar->Is2010Look();
}

int CUIXVisualManager2007::GetRibbonQATCaptionOffset()
{
    // The plain caption's strip gives this width even when the caption is on glass, so it needs
    // its own test here besides the one in DrawRibbonCaptionQAT.
    if (!CanDrawImage() || !m_ctrlRibbonCaptionQA.IsValid())
        return 0;
    return m_ctrlRibbonCaptionQA.GetParams().m_rectSides.right;
}

void CUIXVisualManager2007::OnDrawRibbonCaptionButton(CDC* pDC, CUIXRibbonCaptionButton* pButton)
{
    if (!CanDrawImage() || pButton == NULL) {
        CUIXVisualManager::OnDrawRibbonCaptionButton(pDC, pButton);
        return;
    }
    int nState = 0;
    // Pressed shows only while the button is also hot or focused; held down with the pointer away,
    // it returns to 0.
    if (pButton->IsHighlighted() || pButton->IsFocused())
        nState = pButton->IsPressed() ? 1 : 2;
    // The buttons of a maximised MDI child act on it: they always look active.
    const BOOL bMDI = pButton->targetWnd != NULL;
    BOOL bActive = TRUE;
    CUIXRibbonBar* pBar = pButton->GetRibbonBar();
    // A button without a ribbon window keeps the active look, as there is no frame to ask.
    if (!bMDI && pBar != NULL && pBar->GetSafeHwnd() != NULL)
        bActive = IsWindowActive(pBar->GetParent());
    DrawNcBtn(pDC, pButton->GetRect(), pButton->GetID(), nState, FALSE, bActive, bMDI, TRUE);
}

COLORREF CUIXVisualManager2007::OnDrawRibbonButtonsGroup(CDC* pDC, CUIXRibbonButtonsGroup* pGroup, CRect rectGroup,
                                                         BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled)
{
    if (!CanDrawImage())
        return CUIXVisualManager2003::OnDrawRibbonButtonsGroup(pDC, pGroup, rectGroup, bIsHighlighted, bIsPressed,
                                                               bIsDisabled);
    // With images loaded, groups other than the quick access toolbar get no background here; their
    // members draw their own faces.
    if (pGroup == NULL || !pGroup->IsKindOf(RUNTIME_CLASS(CUIXRibbonQuickAccessToolbar)) ||
        !m_ctrlRibbonPanelQAT.IsValid())
        return (COLORREF)-1;
    CUIXRibbonBar* pBar = pGroup->GetRibbonBar();
    // This background is for the toolbar below the ribbon; above it, the caption painter supplies
    // the image.
    if (pBar != NULL && (pBar->hideFlags & CUIXRibbonBar::hideAll) == 0 && !pBar->quickAccessAbove)
        m_ctrlRibbonPanelQAT.Draw(pDC, rectGroup, 0, 255);
    return (COLORREF)-1;
}
