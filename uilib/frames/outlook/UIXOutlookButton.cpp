/*
 * Measures and draws one page button, with its image above the label in a vertical pane and beside
 * it in a horizontal one. OnChangeParentWnd notes the pane that holds the button, and OnDraw takes
 * the background mode, text colour and custom image drawing from it. OnCalculateSize must run
 * before OnDraw, since it leaves in labelFits whether the label can be centred or has to be cut
 * with an ellipsis.
 */
#include "UIXOutlookButton.h"

#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXOutlookBarPane.h"
#include "UIXVisualManager.h"

#include <algorithm>

IMPLEMENT_SERIAL(CUIXOutlookButton, CUIXToolbarButton, 1)

CUIXOutlookButton::CUIXOutlookButton() : parentPane(NULL), imageWidth(0), imageHeight(0), labelFits(TRUE)
{
}

BOOL CUIXOutlookButton::CanBeDropped(CUIXToolBar* pToolbar)
{
    return pToolbar != NULL && pToolbar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarPane));
}

void CUIXOutlookButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    // NULL when the new parent is not an Outlook pane; OnDraw tests for that and falls back to the
    // visual manager's look.
    parentPane = DYNAMIC_DOWNCAST(CUIXOutlookBarPane, pWndParent);
}

CSize CUIXOutlookButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    if (!bHorz) {
        // The label wraps at the default width less three spaces. DT_CALCRECT widens the rectangle
        // when a single word is longer than that: with a default of 80 and spaces of 12 the label
        // wraps at 68, a word of 75 still fits, and a word of 95 clears labelFits while the button
        // stays 80 wide.
        const int w3 = pDC->GetTextExtent(_T("   ")).cx;
        int nTextHeight = 0;
        int nTextWidth = sizeDefault.cx - w3;
        if (ShowText) {
            CRect rectText(0, 0, sizeDefault.cx - w3, 1);
            nTextHeight = pDC->DrawText(Text, rectText, DT_CALCRECT | DT_WORDBREAK);
            nTextWidth = rectText.Width();
        }
        labelFits = sizeDefault.cx >= nTextWidth;
        return CSize(std::max(std::min((int)sizeDefault.cx, nTextWidth), imageWidth + 4),
                     sizeDefault.cy + nTextHeight + 10);
    }
    CRect rectText(0, 0, 0, sizeDefault.cy);
    if (ShowText) {
        const int nLineHeight = pDC->GetTextExtent(Text).cy;
        do {
            rectText.right++;
            pDC->DrawText(Text, rectText, DT_CALCRECT | DT_WORDBREAK);
        } while (rectText.Height() < nLineHeight && rectText.Height() > sizeDefault.cy);
    }
    // Makes OnDraw take the branch without an ellipsis.
    labelFits = TRUE;
    return CSize(sizeDefault.cx + rectText.Width() + 10,
                 std::max(std::min((int)sizeDefault.cy, rectText.Height()), imageHeight));
}

void CUIXOutlookButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                               BOOL bCustomizeMode, BOOL bHighlight, BOOL /*bDrawBorder*/,
                               BOOL /*bGrayDisabledButtons*/)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const BOOL bPressed = (Style & TBBS_PRESSED) != 0;
    const BOOL bChecked = (Style & TBBS_CHECKED) != 0;
    const BOOL bDisabled = (Style & TBBS_DISABLED) != 0;
    // The image shifts by one pixel while the button is held down with the mouse over it, but its
    // frame stays where it is.
    const CSize sizePushed = !bCustomizeMode && bHighlight && bPressed ? CSize(1, 1) : CSize(0, 0);
    const BOOL bDeep = parentPane != NULL && parentPane->deepBackground;
    const BOOL bBackImage = parentPane != NULL && parentPane->HasBackImage();

    CRect rectFace = rect;
    CRect rectText = rect;
    const CSize sizeExtra = ExtraSize ? pManager->GetButtonExtraBorder() : CSize(0, 0);
    if (sizeExtra != CSize(0, 0)) {
        rectFace.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
        rectText.OffsetRect(bHorz ? sizeExtra.cx : 0, bHorz ? 0 : sizeExtra.cy);
    }
    rectText.top += 5;

    CRect rectFrame;
    const int iImage = GetImageIndex();
    if (pImages != NULL && iImage >= 0) {
        const CSize sizeImage = pImages->GetImageSize();
        CPoint ptImage;
        if (!bHorz) {
            ptImage = CPoint(rectFace.left + (rectFace.Width() - sizeImage.cx) / 2, rectFace.top + 5);
            rectText.top = ptImage.y + sizeImage.cy + 2;
        } else {
            ptImage = CPoint(rectFace.left + 5, rectFace.top + (rectFace.Height() - sizeImage.cy) / 2);
            rectText.left = ptImage.x + sizeImage.cx + 10;
            // The wrapped label is measured first so that it can be centred against the face's
            // height, next to the image.
            CRect rectCalc = rectText;
            pDC->DrawText(Text, rectCalc, DT_CALCRECT | DT_WORDBREAK);
            rectText.top = rectFace.top + (rectFace.Height() - rectCalc.Height()) / 2;
        }
        rectFrame = CRect(ptImage, sizeImage);
        rectFrame.InflateRect(2, 2);
        // On an ordinary background the area behind the image is filled each time; on a deep one
        // the pane shows through and a highlighted button is merely tinted.
        if (!bDeep) {
            if (sizeExtra != CSize(0, 0))
                rectFrame.InflateRect(sizeExtra.cx / 2 - 1, sizeExtra.cy / 2 - 1);
            FillInterior(pDC, rectFrame, bHighlight, FALSE);
        } else if (bHighlight && !bCustomizeMode) {
            CUIXDrawManager(*pDC).TintRect(rectFrame, 85);
        }
        const CRect rectImage(ptImage + sizePushed, sizeImage);
        // The pane may draw the image itself; the standard drawing follows if it returns FALSE.
        if (parentPane == NULL || !parentPane->OnCustomDrawButton(pDC, this, pImages, iImage, rectImage))
            pImages->DrawImage(pDC, rectImage.left, rectImage.top, iImage, FALSE, bDisabled);
    } else {
        if (bHighlight && !bCustomizeMode && bDeep)
            CUIXDrawManager(*pDC).TintRect(rectFace, 85);
        rectFrame = rectFace;
    }

    if (!bCustomizeMode && (bHighlight || bPressed || bChecked)) {
        // For the border, pressed under the mouse or checked (1) comes before highlighted (2); for
        // the text colour below, highlighted wins.
        const int nState = (bPressed && bHighlight) || bChecked ? 1 : 2;
        pManager->OnDrawButtonBorder(pDC, this, rectFrame, nState);
    }

    if (!ShowText || Text.IsEmpty())
        return;
    const int nState = bHighlight ? 2 : (bPressed || bChecked) ? 1 : 0;
    // -1 stands for no colour chosen yet. A pane whose textColor is -1, or a disabled button
    // without a background image, thus reaches the fallback below.
    COLORREF clrText = (COLORREF)-1;
    if (bDisabled)
        clrText = bBackImage ? g_uixGlobalData.colorGrayText : (COLORREF)-1;
    else if (parentPane != NULL)
        clrText = parentPane->textColor;
    if (clrText == (COLORREF)-1)
        clrText = bBackImage ? g_uixGlobalData.colorWindowText : pManager->GetToolbarButtonTextColor(this, nState);
    pDC->SetTextColor(clrText);
    if (labelFits) {
        pDC->DrawText(Text, rectText, DT_CENTER | DT_WORDBREAK);
    } else {
        // Without DT_CENTER the cut label starts at the left edge.
        CString strLabel = Text;
        pDC->DrawText(strLabel, rectText, DT_WORDBREAK | DT_END_ELLIPSIS);
    }
}
