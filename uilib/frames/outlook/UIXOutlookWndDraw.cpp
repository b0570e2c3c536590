// The painting of the Outlook window: background, page buttons, the caption strip, the page frame and the
// splitter.
#include "UIXOutlookWnd.h"

#include "UIXBaseControlBar.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXOutlookBar.h"
#include "UIXVisualManager.h"

// Paints through a CUIXMemDC built on the paint DC. OnPrintClient hands the same OnDraw a DC from
// elsewhere, so OnDraw must draw only on the DC it is given.
void CUIXOutlookWnd::OnPaint()
{
    CPaintDC dc(this);
    CUIXMemDC memDC(dc, this);
    OnDraw(&memDC.GetDC());
}

// Draws only when the caller asks for the client area. The printing flag is up just for that one
// OnDraw call, where it suppresses the background fill while a page is active.
LRESULT CUIXOutlookWnd::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if (lParam & PRF_CLIENT) {
        printing = TRUE;
        OnDraw(CDC::FromHandle((HDC)wParam));
        printing = FALSE;
    }
    return 0;
}

// Paints from back to front: background, border, separator line, buttons, caption, page frame,
// splitter and the strip at the bottom. Each step may cover part of an earlier one, so the order
// matters.
void CUIXOutlookWnd::OnDraw(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXOutlookBar* pBar = DYNAMIC_DOWNCAST(CUIXOutlookBar, GetParent());

    if (!printing || activeTab < 0) {
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
            // The bar's gradient starts at the desktop's left edge, so that bars side by side look as one.
            CPoint ptDesktop(::GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
            ScreenToClient(&ptDesktop);
            CRect rectFill = rectClient;
            // With the desktop starting at 0 and this window's client area at screen x 300,
            // ptDesktop.x becomes -300, and the fill rectangle runs from there although only
            // rectClient shows.
            rectFill.left = std::min(rectFill.left, ptDesktop.x);
            pManager->OnFillBarBackground(pDC, pBar, rectFill, rectClient, FALSE);
        } else {
            pDC->FillRect(rectClient, &g_uixGlobalData.brushBarFace);
        }
    }
    const int b = borderSize;
    if (b > 0) {
        CBrush* pOldBrush = pDC->SelectObject(&g_uixGlobalData.brushBarFace);
        pDC->PatBlt(rectClient.left, rectClient.top, b, rectClient.Height(), PATCOPY);
        pDC->PatBlt(rectClient.left, rectClient.top, rectClient.Width(), b, PATCOPY);
        pDC->PatBlt(rectClient.right - b - 1, rectClient.top, b + 1, rectClient.Height(), PATCOPY);
        pDC->PatBlt(rectClient.left, rectClient.bottom - b, rectClient.Width(), b, PATCOPY);
        pDC->SelectObject(pOldBrush);
        // From here on rectClient is the area inside the border; the page frame and the bottom
        // strip below are measured from it.
        rectClient.DeflateRect(b, b);
    }
    if (splitterRect.IsRectEmpty() && drawSeparatorLine) {
        CPen pen(PS_SOLID, 1, g_uixGlobalData.colorBarShadow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(pageArea.left - 1, pageArea.bottom);
        // LineTo leaves out its end point, so a page area from 2 to 198 gets a line over the
        // pixels 1 to 198.
        pDC->LineTo(pageArea.right + 1, pageArea.bottom);
        // The pen has to leave the DC before it goes out of scope, because GDI can't properly
        // delete an object that is still selected.
        pDC->SelectObject(pOldPen);
    }

    CFont* pOldFont = pDC->SelectObject(GetBarFont());
    pDC->SetBkMode(TRANSPARENT);
    // The loop runs over hidden pages too; DrawTabButton returns at once for a button whose
    // rectangle is empty.
    if (GetVisibleTabsNum() > 1 || !IsHideSingleTab()) {
        for (int i = 0; i < tabCount; i++)
            DrawTabButton(pDC, i, TRUE);
    }

    CRect rectFrame = rectClient;
    if (!captionRect.IsRectEmpty()) {
        if (pManager->HasOutlookBarFrame()) {
            CRect rectAbove(captionRect.left, captionRect.top - 5, captionRect.right + 1, captionRect.top);
            pDC->FillRect(rectAbove, &g_uixGlobalData.brushBarFace);
        }
        COLORREF clrText = g_uixGlobalData.colorBarText;
        pManager->OnDrawOutlookBarCaption(pDC, captionRect, clrText);
        CString strLabel;
        GetTabLabel(activeTab, strLabel);
        CRect rectText = captionRect;
        rectText.DeflateRect(4, 0);
        pDC->SetTextColor(clrText);
        CFont* pCaptionFont = pManager->IsBarCaptionSystemFont() ? &g_uixGlobalData.fontLarge
                                                                 : &g_uixGlobalData.fontRegular;
        CFont* pPrevious = pDC->SelectObject(pCaptionFont);
        pDC->DrawText(strLabel, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        pDC->SelectObject(pPrevious);
        rectFrame.top = captionRect.bottom;
    }
    if (drawPageFrame)
        pManager->OnDrawOutlookBarBorder(pDC, rectFrame);
    if (!splitterRect.IsRectEmpty()) {
        COLORREF clrText = g_uixGlobalData.colorBarText;
        pManager->OnFillOutlookPageButton(pDC, splitterRect, FALSE, FALSE, clrText);
    }
    // With the last page active in the classic look, no page button stands below the page area, so
    // a strip one button high is filled there in the bar's colour while the scroll buttons are
    // shown.
    if (!IsMode2003() && scrollButtonsShown && activeTab == tabCount - 1) {
        CRect rectStrip = rectClient;
        rectStrip.top = rectStrip.bottom - tabsHeight;
        pDC->FillRect(rectStrip, &g_uixGlobalData.brushBarFace);
    }
    pDC->SelectObject(pOldFont);
}

// Draws the face and border, then the icon, the label and the gripper from left to right. The
// rectangle comes from the last layout, so this must run after it.
void CUIXOutlookWnd::DrawTabButton(CDC* pDC, int iButtonIdx, BOOL bDrawPressedButton)
{
    CUIXTabInfo* pTab = TabAt(iButtonIdx);
    if (pTab == NULL || pTab->rect.IsRectEmpty())
        return;
    const BOOL b2003 = IsMode2003();
    CRect rect = pTab->rect;
    const BOOL bHighlighted = iButtonIdx == hotTab;
    // Passing FALSE for bDrawPressedButton hides only the pressed state; in 2003 mode the active
    // page's button is drawn pushed all the same.
    const BOOL bPushed = (iButtonIdx == pressedTab && bDrawPressedButton) || (b2003 && iButtonIdx == activeTab);
    COLORREF clrText = g_uixGlobalData.colorBarText;
    if (!(tabCount == 1 && loneTabInert)) {
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        pManager->OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPushed, clrText);
        CRect rectBorder = rect;
        pManager->OnDrawOutlookScrollButtonBorder(pDC, rectBorder, bHighlighted, bPushed);
    }

    CSize sizeImage = GetImageSize();
    const UINT uiImage = GetTabIcon(iButtonIdx);
    const HICON hIcon = GetTabHicon(iButtonIdx);
    // A width of zero stands for "no icon" below: nothing is drawn, and the label starts 8 pixels
    // from the left edge.
    if (uiImage == (UINT)-1 && hIcon == NULL)
        sizeImage.cx = 0;
    if (sizeImage.cx + 4 <= rect.Width() && sizeImage.cx > 0) {
        // In a button 22 pixels high, a 16-pixel image sits 4 pixels from the left and 3 from the
        // top; the label then begins at 24, leaving a gap of 4.
        const CPoint ptImage(rect.left + 4, rect.top + (rect.Height() - sizeImage.cy) / 2);
        if (hIcon != NULL)
            pDC->DrawState(ptImage, sizeImage, hIcon, DSS_NORMAL, (HBRUSH)NULL);
        else if (CImageList* pImages = GetImageList())
            pImages->Draw(pDC, (int)uiImage, ptImage, ILD_TRANSPARENT);
    }

    CRect rectText = rect;
    rectText.left += sizeImage.cx + 8;
    const BOOL bDetachable = !b2003 && IsTabDetachable(iButtonIdx);
    // The 11 pixels kept free for a gripper become its rectangle below, and 4 taken off either
    // side leave it 3 pixels wide.
    if (!b2003)
        rectText.right -= bDetachable ? 11 : 8;
    UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    // In 2003 mode labelAlignment is ignored and labels are left-aligned, which is what DrawText
    // does without an alignment flag.
    if (!b2003) {
        if (labelAlignment == TA_RIGHT)
            uiFormat |= DT_RIGHT;
        else if (labelAlignment != TA_LEFT)
            uiFormat |= DT_CENTER;
    }
    pDC->SetTextColor(clrText);
    pDC->DrawText(pTab->label, rectText, uiFormat);

    if (bDetachable) {
        CRect rectGripper = rect;
        rectGripper.left = rectText.right;
        rectGripper.DeflateRect(4, 2);
        // The gripper call takes a bar as argument; this local one is never created as a window.
        CUIXBaseControlBar bar;
        CUIXVisualManager::GetInstance()->OnDrawBarGripper(pDC, rectGripper, TRUE, &bar);
    }
}
