// The 2007 look of the library's small controls: check boxes, radio buttons, push buttons and group boxes from
// the ribbon's button renderers, static frames as separators, the clear, browse, spin and date-time buttons of
// edit-like controls, and the calculator's keys and display.
#include "UIXVisualManager2007.h"

#include "UIXButton.h"
#include "UIXCalculator.h"
#include "UIXDrawManager.h"
#include "UIXEdit.h"
#include "UIXGlobalData.h"
#include "UIXGroup.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBarImages.h"

namespace {

// Single line, centred both ways, not clipped.
const UINT kGroupCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOCLIP;
// The glow size handed to OnDrawTextOnGlass. It matters just for captions on glass, since the
// plain DrawText path does not take it.
const int kGroupCaptionGlow = 10;

// The menu glyphs of the spin arrows: [horizontal][part].
const int kSpinArrowGlyph[2][2] = {{7, 0}, {1, 9}};

// The offset of a check or radio state within its four images: disabled 3, pressed and hot 2, hot 1.
int CheckRadioStateOffset(BOOL bHighlighted, BOOL bEnabled, BOOL bPressed)
{
    // Disabled is tested first, so it wins over a hot or pressed flag that the caller still
    // passes.
    if (!bEnabled)
        return 3;
    // Pressed counts only together with hot: a pressed control that is no longer hot gets offset
    // 0, the idle image.
    if (bPressed)
        return bHighlighted ? 2 : 0;
    return bHighlighted ? 1 : 0;
}

// Calculator keys: 1 to 16 and 50 to 59 are the extended functions.
BOOL IsExtendedCalculatorKey(int nCommand)
{
    // Both ranges include their ends: 16 and 50 are extended keys, while 17, 49 and 60 are not.
    return (nCommand >= 1 && nCommand <= 16) || (nCommand >= 50 && nCommand <= 59);
}

} // namespace

// The renderer is a long-lived member and the second Mirror call undoes the first, so the two must
// stay paired: a return between them would leave the faces mirrored for the next draw. The image
// index is passed on unchecked.
void CUIXVisualManager2007::DrawCheckRadioImage(CDC* pDC, CUIXControlRenderer& renderer, const CRect& rect,
                                                UINT nImage)
{
    // A right-to-left main window mirrors the check and radio faces for the draw and restores them.
    const BOOL bMirror = g_uixGlobalData.isRightToLeft;
    if (bMirror)
        renderer.Mirror();
    renderer.FillInterior(pDC, rect, 1, 1, nImage, 255);
    if (bMirror)
        renderer.Mirror();
}

// The styled size is one image of the check renderer plus 2 pixels in each direction: a 13 by 13
// face gives 15 by 15. Radio buttons have no size of their own here, so their faces have to fit
// into this one too.
CSize CUIXVisualManager2007::GetCheckRadioDefaultSize()
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetCheckRadioDefaultSize();
    return m_ctrlRibbonBtnCheck.GetParams().m_rectImage.Size() + CSize(2, 2);
}

BOOL CUIXVisualManager2007::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHot, int nCheckState, BOOL bEnabled,
                                         BOOL bPressed)
{
    if (!CanDrawImage())
        return CUIXWinXPThemeManager::DrawCheckBox(pDC, rect, bHot, nCheckState, bEnabled, bPressed);
    // The images lie in groups of four, one group per check state. State 1, hot and pressed, gives
    // 1 * 4 + 2 = 6; state 2, disabled, gives 2 * 4 + 3 = 11. The renderer therefore needs 12
    // images for the states 0 to 2.
    DrawCheckRadioImage(pDC, m_ctrlRibbonBtnCheck, rect,
                        nCheckState * 4 + CheckRadioStateOffset(bHot, bEnabled, bPressed));
    return TRUE;
}

BOOL CUIXVisualManager2007::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHot, BOOL bChecked, BOOL bEnabled,
                                            BOOL bPressed)
{
    if (!CanDrawImage())
        return CUIXWinXPThemeManager::DrawRadioButton(pDC, rect, bHot, bChecked, bEnabled, bPressed);
    // Two groups of four images, unchecked before checked: a checked, disabled button gives 4 + 3
    // = 7.
    DrawCheckRadioImage(pDC, m_ctrlRibbonBtnRadio, rect,
                        (bChecked ? 4 : 0) + CheckRadioStateOffset(bHot, bEnabled, bPressed));
    return TRUE;
}

// Picks the image of the push button renderer: 0 idle, 1 lit, 2 pressed and lit, 3 checked, 4
// checked and lit, 5 default button while not lit, 6 disabled. Both flags are outputs, which
// OnDrawPushButton needs for the text colour.
UINT CUIXVisualManager2007::PushButtonImage(CUIXButton* pButton, BOOL& bDisabled, BOOL& bLit)
{
    BOOL bFocused = FALSE, bPressed = FALSE, bHighlighted = FALSE;
    bDisabled = bLit = FALSE;
    // The flags are cleared before this return, so a call without a button yields the idle face
    // and well-defined outputs.
    if (pButton == NULL)
        return 0;
    // Without a window there is no enabled state or focus to ask for: such a button counts as
    // enabled, idle and unfocused, but its checked and default flags still take effect below.
    if (pButton->GetSafeHwnd() != NULL) {
        bDisabled = !pButton->IsWindowEnabled();
        bFocused = CWnd::GetFocus() == pButton;
        bPressed = pButton->IsPressed();
        bHighlighted = pButton->hot;
    }
    // Focus lights the button just as the mouse does, so a focused button never shows the default
    // face 5. The flag is set before the disabled test and can be TRUE along with bDisabled;
    // callers must test bDisabled first.
    bLit = bHighlighted || bFocused;
    if (bDisabled)
        return 6;
    // Checked outranks default. Being lit then adds one below: 3 becomes 4 and 0 becomes 1. Face 5
    // is excluded while lit, or the increment would turn it into 6, the disabled face.
    UINT nImage = pButton->checked ? 3 : pButton->isDefault && !bLit ? 5 : 0;
    // Pressed and lit replaces even the checked face with 2. Pressed but not lit keeps the base
    // image.
    if (bPressed && bLit)
        nImage = 2;
    else if (!bPressed && bLit)
        nImage++;
    return nImage;
}

BOOL CUIXVisualManager2007::OnDrawPushButton(CDC* pDC, CRect rect, CUIXButton* pButton, COLORREF& clrText)
{
    if (!CanDrawImage())
        return CUIXVisualManagerXP::OnDrawPushButton(pDC, rect, pButton, clrText);
    BOOL bDisabled = FALSE, bLit = FALSE;
    const UINT nImage = PushButtonImage(pButton, bDisabled, bLit);
    // The parent's background goes first, so that whatever the face leaves uncovered shows the
    // parent and not old pixels.
    g_uixGlobalData.PaintParentBackground(pButton, pDC);
    m_ctrlRibbonBtnPush.Draw(pDC, rect, nImage);
    clrText = bDisabled ? m_clrRibbonButtonTextDisabled
              : bLit    ? m_clrRibbonButtonTextHighlighted
                        : g_uixGlobalData.colorBarText;
    return TRUE;
}

// Draws the frame with a gap for the caption, then the caption into that gap. The extents are
// measured with the font selected in pDC, so the caller must have selected the caption font
// beforehand.
void CUIXVisualManager2007::OnDrawGroup(CDC* pDC, CUIXGroup* pGroup, CRect rect, CString strName)
{
    if (!CanDrawImage()) {
        CUIXVisualManager::OnDrawGroup(pDC, pGroup, rect, strName);
        return;
    }
    CSize sizeText(0, 0);
    if (!strName.IsEmpty())
        ::GetTextExtentPoint32(pDC->GetSafeHdc(), strName, strName.GetLength(), &sizeText);
    CRect rectFrame = rect;
    // Without a caption the height of an "A" stands in, so the frame's top edge sits where a
    // captioned group in the same font has it. For a text height of 14 the top edge moves down by
    // 7 in both cases.
    if (sizeText.cx == 0 && sizeText.cy == 0) {
        CSize sizeA(0, 0);
        ::GetTextExtentPoint32(pDC->GetSafeHdc(), _T("A"), 1, &sizeA);
        rectFrame.top += sizeA.cy / 2;
    } else {
        rectFrame.top += sizeText.cy / 2;
    }
    // Half the text height serves as the indent and as padding. With a text of 50 by 14 the
    // rectangle runs from left + 7 to left + 64, so the centred caption has 7 pixels to spare in
    // its width.
    const int nHalf = sizeText.cy / 2;
    const CRect rectText(rect.left + nHalf, rect.top, rect.left + sizeText.cx + 2 * nHalf, rect.top + sizeText.cy);
    // Cutting the caption out of the clip region keeps the frame line from running through the
    // text.
    if (!strName.IsEmpty())
        pDC->ExcludeClipRect(rectText);
    m_ctrlRibbonBtnGroup.DrawFrame(pDC, rectFrame, 0);
    // The exclusion must be lifted before the caption is drawn, as it covers the very rectangle
    // the text goes into.
    pDC->SelectClipRgn(NULL);
    if (strName.IsEmpty())
        return;
    if (pGroup != NULL && pGroup->onGlass)
        OnDrawTextOnGlass(pDC, strName, rectText, kGroupCaptionFormat, kGroupCaptionGlow,
                          g_uixGlobalData.colorBarText);
    else
        pDC->DrawText(strName, CRect(rectText), kGroupCaptionFormat);
}

void CUIXVisualManager2007::OnDrawControlFrame(CDC* pDC, CWnd* /*pWnd*/, CRect rect, BOOL bHorz)
{
    if (!CanDrawImage())
        return;
    // Pen width 0 means one device pixel whatever the mapping mode. Both pens are locals and have
    // to outlive the separator call.
    CPen penShadow(PS_SOLID, 0, g_uixGlobalData.colorBarShadow);
    CPen penLight(PS_SOLID, 0, g_uixGlobalData.colorBarLight);
    DrawSeparatorEx(pDC, rect, penShadow, penLight, bHorz);
}

// The styled path reads the button's state directly, so pButton must not be NULL there.
void CUIXVisualManager2007::OnDrawEditClearButton(CDC* pDC, CUIXButton* pButton, CRect rect)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnDrawEditClearButton(pDC, pButton, rect);
        return;
    }
    CUIXDrawManager(*pDC).FillAndFrameRect(rect, m_clrRibbonEdit[0], (COLORREF)-1);
    const BOOL bPushed = pButton->IsPressed();
    // The face appears only while the button is pushed or hot, and only if the style supplied the
    // combo button renderer; otherwise the plain fill remains. Pushed wins over hot.
    if ((bPushed || pButton->hot) && m_ctrlRibbonComboBoxBtn.IsValid()) {
        // The face is drawn one pixel taller at the top and at the bottom, which puts its outer
        // rows outside the button.
        rect.InflateRect(0, 1);
        m_ctrlRibbonComboBoxBtn.Draw(pDC, rect, bPushed ? 2 : 1);
    }
}

void CUIXVisualManager2007::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWndCtrl, BOOL bDrawOnGlass)
{
    if (CanDrawImage() && pWndCtrl != NULL && pWndCtrl->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar))) {
        m_ctrlRibbonBtnGroup.DrawFrame(pDC, rect, 0);
        return;
    }
    CUIXVisualManager2003::OnDrawControlBorder(pDC, rect, pWndCtrl, bDrawOnGlass);
}

BOOL CUIXVisualManager2007::OnDrawBrowseButton(CDC* pDC, CRect rect, CUIXEdit* pEdit, int state, COLORREF& clrText)
{
    if (!CanDrawImage() || (pEdit != NULL && !pEdit->visualManagerMode))
        return CUIXVisualManager2003::OnDrawBrowseButton(pDC, rect, pEdit, state, clrText);
    // Without an edit control there is no window to ask: the button counts as enabled.
    const BOOL bEnabled = pEdit == NULL || pEdit->GetSafeHwnd() == NULL || pEdit->IsWindowEnabled();
    // The order of state differs from that of the images: state 1 is pressed and takes image 2,
    // state 2 is hot and takes image 1. Image 6 is the disabled face, as in PushButtonImage.
    const UINT nImage = !bEnabled ? 6 : state == 1 ? 2 : state == 2 ? 1 : 0;
    pDC->FillRect(rect, bEnabled ? &g_uixGlobalData.brushWindow : &g_uixGlobalData.brushButtonFace);
    m_ctrlRibbonBtnPush.Draw(pDC, rect, nImage);
    clrText = !bEnabled     ? m_clrRibbonButtonTextDisabled
              : state == 2 ? m_clrRibbonButtonTextHighlighted
                           : g_uixGlobalData.colorBarText;
    return TRUE;
}

// Frames and fills one button. The rectangle is in and out: with a border it comes back one pixel
// smaller on each side, and callers centre their arrow in what is left. A border colour of -1
// means no frame, and the gradient then fills the whole rectangle.
void CUIXVisualManager2007::FillComboLikeButton(CDC* pDC, CRect& rect, COLORREF clrStart, COLORREF clrFinish,
                                                COLORREF clrBorder)
{
    if (clrBorder != (COLORREF)-1) {
        if (drawingOnGlass)
            CUIXDrawManager(*pDC).FillAndFrameRect(rect, (COLORREF)-1, clrBorder);
        else
            pDC->Draw3dRect(rect, clrBorder, clrBorder);
        rect.DeflateRect(1, 1);
    }
    CUIXDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
}

void CUIXVisualManager2007::OnDrawSpinButtons(CDC* pDC, CRect rectSpin, int nState, BOOL bOrientation,
                                              CUIXSpinButtonCtrl* pSpinCtrl)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnDrawSpinButtons(pDC, rectSpin, nState, bOrientation, pSpinCtrl);
        return;
    }
    const BOOL bHorz = bOrientation;
    // Part 0 is the right half of a horizontal control or the upper half of a vertical one. The
    // halves meet without gap or overlap, and an odd pixel goes to the left or upper half: a
    // height of 21 splits into 11 and 10.
    CRect parts[2] = {rectSpin, rectSpin};
    if (bHorz) {
        parts[0].left = rectSpin.right - rectSpin.Width() / 2;
        parts[1].right = parts[0].left;
    } else {
        parts[0].bottom = rectSpin.bottom - rectSpin.Height() / 2;
        parts[1].top = parts[0].bottom;
    }
    const BOOL bDisabled = (nState & 0x10) != 0;
    // The low two bits name the pressed part: 1 is part 0, 2 is part 1, and both 0 and 3 mean
    // none. Bits 4 and 8 name the hot part in the same way, with 4 winning if both are set.
    const int nPressed = (nState & 3) == 1 ? 0 : (nState & 3) == 2 ? 1 : -1;
    const int nHot = (nState & 4) != 0 ? 0 : (nState & 8) != 0 ? 1 : -1;
    for (int i = 0; i < 2; i++) {
        CRect rect = parts[i];
        if (!bDisabled && (i == nPressed || i == nHot)) {
            // Pressed is tested before hot: nState 5 (1 + 4) marks part 0 as both and draws it
            // pressed, while nState 9 (1 + 8) draws part 0 pressed and part 1 hot.
            if (i == nPressed)
                FillComboLikeButton(pDC, rect, m_clrComboBtnStartPressed, m_clrComboBtnFinishPressed,
                                    m_clrComboBtnBorderPressed);
            else
                FillComboLikeButton(pDC, rect, m_clrComboBtnStartHighlighted, m_clrComboBtnFinishHighlighted,
                                    m_clrComboBtnBorderHighlighted);
        } else {
            OnFillSpinButton(pDC, (CWnd*)pSpinCtrl, rect, bDisabled);
        }
        CUIXMenuGlyphs::DrawCentered(pDC, kSpinArrowGlyph[bHorz ? 1 : 0][i], rect,
                                     bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
    }
}

void CUIXVisualManager2007::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                     BOOL bHighlighted, CUIXDateTimeCtrl* pCtrl)
{
    if (!CanDrawImage()) {
        CUIXVisualManagerXP::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
        return;
    }
    // The states exclude one another in this order: disabled, pressed, highlighted, idle.
    if (bDisabled)
        FillComboLikeButton(pDC, rect, m_clrComboBtnStartDisabled, m_clrComboBtnFinishDisabled,
                            m_clrComboBtnBorderDisabled);
    else if (bPressed)
        FillComboLikeButton(pDC, rect, m_clrComboBtnStartPressed, m_clrComboBtnFinishPressed,
                            m_clrComboBtnBorderPressed);
    else if (bHighlighted)
        FillComboLikeButton(pDC, rect, m_clrComboBtnStartHighlighted, m_clrComboBtnFinishHighlighted,
                            m_clrComboBtnBorderHighlighted);
    else
        FillComboLikeButton(pDC, rect, m_clrComboBtnStart, m_clrComboBtnFinish, m_clrComboBtnBorder);
    CUIXMenuGlyphs::DrawCentered(pDC, 0, rect, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
}

BOOL CUIXVisualManager2007::IsStyledCalculator(CUIXCalculator* pCalculator)
{
    // A missing calculator counts as styled; one with the dialog look goes to the 2003 drawing
    // even in styled mode.
    return CanDrawImage() && !(pCalculator != NULL && IsDialogLook(pCalculator));
}

BOOL CUIXVisualManager2007::OnDrawCalculatorButton(CDC* pDC, CRect rect, CUIXToolbarButton* pButton, int state,
                                                   int cmd, CUIXCalculator* pCalculator)
{
    if (!IsStyledCalculator(pCalculator))
        return CUIXVisualManager2003::OnDrawCalculatorButton(pDC, rect, pButton, state, cmd, pCalculator);
    if (m_ctrlCalculatorBtn.IsValid()) {
        // Each kind of key has its own idle face (numbers 0, functions 1, user keys 2); every key shares the
        // hot face 3 and the pressed face 4.
        const UINT nKey = cmd >= 100 ? 2 : IsExtendedCalculatorKey(cmd) ? 1 : 0;
        m_ctrlCalculatorBtn.Draw(pDC, rect, state == 1 ? 4 : state == 2 ? 3 : nKey);
    } else {
        // A style without a calculator renderer uses the push button's faces, which do not tell
        // the kinds of key apart.
        m_ctrlRibbonBtnPush.Draw(pDC, rect, state == 1 ? 2 : state == 2 ? 1 : 0);
    }
    return TRUE;
}

BOOL CUIXVisualManager2007::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                                    CUIXCalculator* pCalculator)
{
    if (!IsStyledCalculator(pCalculator))
        return CUIXVisualManager2003::OnDrawCalculatorDisplay(pDC, rect, strText, bMem, pCalculator);
    // The styled path paints just the field, a gradient and a one-colour border; the text and the
    // memory flag are used only by the 2003 drawing.
    CUIXDrawManager(*pDC).FillGradient(rect, m_clrRibbonEdit[1], m_clrRibbonEdit[0], TRUE);
    pDC->Draw3dRect(rect, m_clrRibbonEditBorder[0], m_clrRibbonEditBorder[0]);
    return TRUE;
}

COLORREF CUIXVisualManager2007::GetCalculatorButtonTextColor(BOOL bUserCommand, int cmd)
{
    if (!CanDrawImage())
        return CUIXVisualManager::GetCalculatorButtonTextColor(bUserCommand, cmd);
    // User keys are recognised by the flag here, whereas OnDrawCalculatorButton goes by cmd >=
    // 100.
    if (bUserCommand)
        return m_clrCalculatorTextUser;
    return IsExtendedCalculatorKey(cmd) ? m_clrCalculatorTextExtended : m_clrCalculatorTextNumber;
}
