// The tab control's tabs inside the strip: measuring, shrinking or scrolling, the close buttons on tabs, tool
// rectangles, hit testing, the strip buttons' commands, keeping a tab in view and the tab-list menu.
#include "UIXTabWnd.h"

#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXMenuGlyphs.h"
#include "UIXVisualManager.h"

#include "uilib_res.h"

#include <algorithm>

namespace {

// Menu commands of the tab list: -100 - tab index.
const int kTabListCommandBase = -100;

// Doubles every single "&" of a label; a pair already doubled stays a pair.
CString EscapeAmpersands(const CString& strLabel)
{
    CString strOut;
    for (int i = 0; i < strLabel.GetLength(); i++) {
        strOut += strLabel[i];
        if (strLabel[i] != _T('&'))
            continue;
        // A pair is taken as one unit by stepping i past its second character. "A&B" becomes
        // "A&&B", "A&&B" stays as it is, and "&&&" becomes "&&&&": the first two pass as a pair
        // and the third is doubled alone.
        if (i + 1 < strLabel.GetLength() && strLabel[i + 1] == _T('&'))
            strOut += strLabel[++i];
        else
            strOut += _T('&');
    }
    return strOut;
}

} // namespace

// Walks the strip from left to right: iPos is a position, iTab receives the tab's index.
// displayOrder counts only while it has exactly one entry per tab; otherwise position and index
// are the same. iPos isn't checked here, so callers keep it within 0 to tabCount - 1.
CUIXTabInfo* CUIXTabWnd::TabInOrder(int iPos, int& iTab) const
{
    iTab = displayOrder.GetSize() == tabCount && tabCount > 0 ? displayOrder[iPos] : iPos;
    return TabAt(iTab);
}

void CUIXTabWnd::SetTabToolRect(CUIXTabInfo* pTab, BOOL bShowTip)
{
    if (toolTip->GetSafeHwnd() != NULL)
        UpdateTabToolRects(pTab, bShowTip);
}

// Getting a window's DC is a trip to the window system: a layout whose labels were all measured before needs none.
class CUIXTabWnd::LabelDC
{
public:
    // Only remembers the window. The DC is created by the first Measure call, so a layout served
    // wholly from the cached widths never asks for one.
    explicit LabelDC(CWnd* pWnd) : wnd(pWnd) {}
    ~LabelDC()
    {
        // The font selected before the first measurement goes back in before the DC is released,
        // so none of the tab fonts is left selected in it.
        if (dc != NULL) {
            dc->SelectObject(oldFont);
            delete dc;
        }
    }
    int Measure(CFont* pFont, const CString& strLabel)
    {
        // The first call also saves the DC's own font for the destructor. Later calls select only
        // on a change of font, as when the active tab is measured in bold between regular ones.
        if (dc == NULL) {
            dc = new CClientDC(wnd);
            oldFont = dc->SelectObject(pFont);
        } else if (pFont != selected) {
            dc->SelectObject(pFont);
        }
        selected = pFont;
        return dc->GetTextExtent(strLabel).cx;
    }

private:
    CWnd* wnd;
    CClientDC* dc = NULL;
    CFont* oldFont = NULL;
    CFont* selected = NULL;
};

// The label's width in the font; measured again only when the font or the text changed.
int CUIXTabWnd::MeasureLabel(LabelDC& dc, CFont* pFont, CUIXTabInfo* pTab, const CString& strLabel)
{
    // The cache key is the font handle together with the text as drawn. The caller passes the
    // label already upper-cased where that applies, so switching upperCaseLabels changes the key
    // and forces a new measurement.
    const HFONT hFont = (HFONT)pFont->GetSafeHandle();
    if (pTab->textFont != hFont || pTab->textLabel != strLabel) {
        pTab->textWidth = dc.Measure(pFont, strLabel);
        pTab->textFont = hFont;
        pTab->textLabel = strLabel;
    }
    return pTab->textWidth;
}

// Steps b to f of the layout for one tab: its full width (and the overlap with its neighbour).
void CUIXTabWnd::MeasureTab(LabelDC& dc, CFont* pFont, CUIXTabInfo* pTab, int iTab, int nNewTabWidth,
                            int nCloseMode, int& nOverlap)
{
    // A tab has an image if it has an icon handle or an image index other than -1. Without either,
    // the image takes no width, though imageMargin is still added below.
    const CSize sizeImage = pTab->hIcon != NULL || pTab->icon != (UINT)-1 ? imageSize : CSize(0, 0);
    // Bold applies only while neither a font of the control's own nor the large font is in use. In
    // style4 and style5 every tab is measured in bold, so activating another tab doesn't change
    // the widths; in the other styles only the active tab is.
    const BOOL bBold = boldActiveTab && font == NULL && !largeFontHeight && (style4 || style5 || iTab == activeTab);
    if (bBold)
        pFont = &g_uixGlobalData.fontBold;
    const int nStripHeight = tabsRect.Height();
    nOverlap = 0;
    if (!pTab->visible) {
        pTab->fullWidth = 0;
    } else if (pTab->newTabPseudoTab) {
        pTab->fullWidth = nNewTabWidth;
    } else {
        CString strLabel = pTab->label;
        if (upperCaseLabels)
            strLabel.MakeUpper();
        const int t = pTab->iconOnly ? 0 : MeasureLabel(dc, pFont, pTab, strLabel);
        // With an image 16 wide, a text of 50, and margins of, say, 4 for imageMargin and 2 for
        // labelMargin, this gives 16 + 4 + 50 + 4 = 74.
        pTab->fullWidth = sizeImage.cx + imageMargin + t + 2 * labelMargin;
        // These shapes need extra width for their sloping sides. nOverlap is how far the next tab
        // reaches back over this one, and LayoutTabs takes it off when it steps to the next tab.
        if (style6or7) {
            pTab->fullWidth += tabsHeight;
            nOverlap = tabsHeight - 2 * imageMargin - 1;
        } else if (style4) {
            pTab->fullWidth += nStripHeight + 2 * imageMargin;
            nOverlap = nStripHeight - imageMargin - 1;
        } else if (style5) {
            pTab->fullWidth += nStripHeight;
            nOverlap = nStripHeight - imageMargin - 1;
        }
    }
    // Room for the close button: modes 1 and 2 widen the active tab only, modes 3 and 4 every
    // visible tab. In mode 3 the button moves with the mouse, and reserving the room everywhere
    // keeps the widths steady while it does. The new-tab entry at the end never gets any.
    if (pTab->visible && !(newTabEnabled && iTab == tabCount - 1)) {
        if (((nCloseMode == 1 || nCloseMode == 2) && iTab == activeTab) || nCloseMode == 3 || nCloseMode == 4)
            pTab->fullWidth += nStripHeight - 2;
    }
}

// Places the tabs in up to three steps: measure and lay them out from left to right, shrink them
// if they overflow a strip that doesn't scroll, then place the close buttons. The last step reads
// the final rectangles, so it can't come earlier. The scroll offset is part of each rectangle, so
// a change of scrollOffset takes effect only through another call.
void CUIXTabWnd::LayoutTabs()
{
    tabsHidden = FALSE;
    const int n = GetVisibleTabsNum();
    // No strip shows (no visible tab, or a lone one the strip hides for): no tab has a place, and none keeps the
    // one it had while the strip showed, where the page now lies.
    if (n == 0 || GetTabsHeight() == 0 || (hideSingleTab && n == 1)) {
        for (int i = 0; i < tabCount; i++) {
            CUIXTabInfo* pTab = TabAt(i);
            pTab->rect.SetRectEmpty();
            pTab->rectClose.SetRectEmpty();
            SetTabToolRect(pTab, FALSE);
        }
        return;
    }

    LabelDC dc(this);
    CFont* pFont = !style1or2 || font != NULL ? GetTabFont() : &labelFont;
    totalTabWidth = 0;
    int x = tabsRect.left - scrollOffset;
    // The width of the new-tab entry, 0 when there is none. The same amount is kept free at the
    // strip's end in tab-list mode and when shrinking.
    const int p = IsNewTabEnabled() ? tabsRect.Height() - 2 * imageMargin : 0;
    // In style1or2, close modes 2 and 3 act as mode 1, the active tab only.
    // InvalidateTabCloseButton makes the same substitution, and the two have to agree.
    int m = closeButtonMode;
    if (style1or2 && (m == 2 || m == 3))
        m = 1;

    for (int iPos = 0; iPos < tabCount; iPos++) {
        int i = 0;
        CUIXTabInfo* pTab = TabInOrder(iPos, i);
        // Cleared before the tab is placed, so a tab that no longer gets a button keeps no old
        // rectangle, and its tooltip area below isn't cut short by one.
        pTab->rectClose.SetRectEmpty();
        SetCloseToolRect(pTab, pTab->rectClose);
        int o = 0;
        MeasureTab(dc, pFont, pTab, i, p, m, o);
        // The tab is two pixels lower than the strip. With the tabs at the top it is then moved
        // down by two: in a strip from 0 to 24 it goes from 0-22 to 2-24 and so touches the
        // strip's lower edge.
        pTab->rect = CRect(x, tabsRect.top, x + pTab->fullWidth, tabsRect.top + tabsRect.Height() - 2);
        if (!pTab->visible) {
            SetTabToolRect(pTab, FALSE);
            continue;
        }
        if (location == locationTop)
            pTab->rect.OffsetRect(0, 2);
        // The tab list doesn't scroll: a tab that would pass the end, less the new-tab room, is
        // left out. x stays put then, so a narrower tab further on may still fit. The exception is
        // an active first tab, which is cut at the strip's end as long as its overlap and two
        // label margins fit.
        if (tabListMode && !pTab->newTabPseudoTab && pTab->rect.right > tabsRect.right - p) {
            if (i == activeTab && IsFirstTab(i) && tabsRect.right - pTab->rect.left >= o + 2 * labelMargin) {
                pTab->rect.right = tabsRect.right;
            } else {
                pTab->fullWidth = 0;
                pTab->rect.SetRectEmpty();
                // UpdateScrollButtons picks the list button's glyph from this flag, so it has to
                // run after the layout.
                tabsHidden = TRUE;
                continue;
            }
        }
        SetTabToolRect(pTab, pTab->alwaysShowToolTip || customToolTips || pTab->rect.left < tabsRect.left ||
                                 pTab->rect.right > tabsRect.right);
        // One pixel separates neighbours, less the overlap: a tab 80 wide with an overlap of 15
        // puts the next one 66 further right. The total doesn't subtract the first tab's overlap.
        x += pTab->rect.Width() + 1 - o;
        totalTabWidth += pTab->rect.Width() + 1 - (IsFirstTab(i) ? 0 : o);
        // Widened only after x has moved on, so the slanted end lies over the next tab without
        // shifting it or adding to the total.
        if (style1or2)
            pTab->rect.right += tabsHeight / 2;
    }

    // Without scrolling, tabs that reach the strip's end are placed anew by ShrinkTabs. Otherwise
    // the total gets half a tab height of slack, which ClampScroll turns into a slightly larger
    // scroll range.
    if (!scrolling && x >= tabsRect.right)
        ShrinkTabs(n, p);
    else
        totalTabWidth += tabsHeight / 2;

    if (HasTabCloseButton()) {
        for (int i = 0; i < tabCount; i++) {
            CUIXTabInfo* pTab = TabAt(i);
            if (pTab->visible && (((m >= 1 && m <= 3) && i == activeTab) || m == 4))
                SetTabCloseButtonRect(pTab, i);
        }
    }
}

// Shares the strip among the n visible tabs; LayoutTabs has already returned for n = 0. Tabs
// narrower than an even share keep their full width, and what they leave is split once among the k
// others. With a room of 300 and full widths 200, 200 and 40, the share is 99, the spare 59, and
// the wide tabs get 99 + 29 = 128.
void CUIXTabWnd::ShrinkTabs(int n, int p)
{
    const int nRoom = tabsRect.Width() - p;
    int nTarget = nRoom / n - 1;
    // Rounded tabs have a floor of half their height plus the image width, so with many tabs the
    // row may run past the strip's end.
    if (style6or7)
        nTarget = std::max((nRoom - tabsHeight / 3) / n, tabsHeight / 2 + (int)imageSize.cx);
    int nSpare = 0, k = n;
    for (int i = 0; i < tabCount; i++) {
        const CUIXTabInfo* pTab = TabAt(i);
        if (pTab->visible && pTab->fullWidth < nTarget) {
            nSpare += nTarget - pTab->fullWidth;
            k--;
        }
    }
    // Every tab is already below its share; the rectangles from LayoutTabs stand, and the division
    // below can't be by zero.
    if (k <= 0)
        return;
    nTarget += nSpare / k;
    int x = tabsRect.left;
    for (int iPos = 0; iPos < tabCount; iPos++) {
        int i = 0;
        CUIXTabInfo* pTab = TabInOrder(iPos, i);
        if (!pTab->visible) {
            SetTabToolRect(pTab, FALSE);
            continue;
        }
        const CSize sizeImage = pTab->hIcon != NULL || pTab->icon != (UINT)-1 ? imageSize : CSize(0, 0);
        int nWidth = std::min(nTarget, pTab->fullWidth);
        if (!pTab->newTabPseudoTab) {
            // Not even the image fits, so each tab gets an even slice of the whole strip and its
            // borders. A tab with no label to show needs no more than its image and margins.
            if (nTarget < sizeImage.cx + imageMargin)
                nWidth = (tabsRect.Width() + 2 * tabBorderSize) / n;
            else if (pTab->label.IsEmpty() || pTab->iconOnly)
                nWidth = sizeImage.cx + 2 * labelMargin;
        }
        // A rounded tab reaches over its neighbour: with tabsHeight 24 a share of 100 gives a
        // rectangle 111 wide, and x then goes back by 12, a net step of 99.
        if (style6or7)
            nWidth += tabsHeight / 2 - 1;
        pTab->rect = CRect(x, tabsRect.top, x + nWidth, tabsRect.top + tabsRect.Height() - 2);
        if (!style1or2) {
            if (location == locationTop)
                pTab->rect.OffsetRect(0, 2);
            SetTabToolRect(pTab, nWidth < pTab->fullWidth || pTab->alwaysShowToolTip || customToolTips);
        }
        x += nWidth;
        if (style6or7)
            x -= tabsHeight / 2;
        if (nSpare > 0)
            x++;
    }
}

// Puts a square of side q at the tab's right end, or leaves the rectangle empty where there is no
// button. Drawing and tooltips both go by rectClose. It reads pTab->rect, so the tab must have
// been placed first.
void CUIXTabWnd::SetTabCloseButtonRect(CUIXTabInfo* pTab, int iTab)
{
    CRect rect = pTab->rect;
    if (!rect.IsRectEmpty()) {
        // The tab needs one and a half times its height in width: at a height of 22, a tab 32 wide
        // gets no button and one 33 wide does.
        if (rect.Width() < rect.Height() * 3 / 2) {
            rect.SetRectEmpty();
        } else {
            CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
            if (style1or2 && location == locationBottom)
                rect.top--;
            rect.left = rect.right - rect.Height();
            const int q = CUIXMenuGlyphs::GetGlyphSize().cy + 6;
            int r = pTab->rect.Height() - 2;
            // Keeps the button clear of the colour strip, a sixth of the height and at least 3,
            // which OnDrawTabContent paints on the same edge. The figures are written out in both
            // places and have to change together. With r = q the shift below is just one pixel.
            if (pManager->HasTabOwnColor(this, iTab)) {
                const int d = std::max(3, rect.Height() / 6);
                if (location == locationBottom)
                    rect.bottom -= d;
                else
                    rect.top += d;
                r = q;
            }
            rect.DeflateRect(0, 1);
            rect.bottom = rect.top + q;
            // Centres the square vertically. With a tab 22 high and q = 15, the shift is (20 - 15
            // + 2) / 2 = 3 on top of the one deflated pixel, leaving 4 pixels above and 3 below.
            rect.OffsetRect(-pManager->GetTabHorzOffset(this), std::max(0, (r - q + 2) / 2));
            // These shapes slope at the right end, so the button moves in by half a tab height to
            // stay on the tab's face.
            if (style1or2 || style6or7)
                rect.OffsetRect(-tabsHeight / 2, 0);
            rect.left = (rect.left + rect.right) / 2 - q / 2;
            rect.right = rect.left + q;
        }
    }
    // A button that would pass the strip's end is dropped whole, not cut, and the new-tab entry
    // can't be closed.
    if (rect.right > tabsRect.right || (newTabEnabled && iTab == tabCount - 1))
        rect.SetRectEmpty();
    pTab->rectClose = rect;
    if (toolTip->GetSafeHwnd() != NULL) {
        TOOLINFO info = {};
        info.cbSize = sizeof(info);
        info.hwnd = GetSafeHwnd();
        info.uId = (UINT_PTR)pTab->tabID;
        // Whether the tab shows a tip was decided by the layout and isn't stored on the tab. It is
        // read back from the tooltip control: a tool with a non-empty rectangle was on. Only then
        // is it set again, now shortened to end before the button.
        const BOOL bShow = toolTip->GetToolInfo(&info) && !CRect(info.rect).IsRectEmpty();
        UpdateTabToolRects(pTab, bShow);
    }
}

// closeToolRect holds what the tooltip control was last told, so a layout that moves nothing sends
// it no message.
void CUIXTabWnd::SetCloseToolRect(CUIXTabInfo* pTab, const CRect& rect)
{
    if (closeToolTip->GetSafeHwnd() != NULL && rect != pTab->closeToolRect) {
        closeToolTip->SetToolRect(this, pTab->tabID, rect);
        pTab->closeToolRect = rect;
    }
}

// An empty rectangle switches the tab's tip off. Otherwise the tip area ends one pixel before the
// close button, so the two tips don't compete; rectClose must be up to date before this runs.
void CUIXTabWnd::UpdateTabToolRects(CUIXTabInfo* pTab, BOOL bShowTip)
{
    if (toolTip->GetSafeHwnd() != NULL) {
        CRect rect = bShowTip ? pTab->rect : CRect(0, 0, 0, 0);
        if (!rect.IsRectEmpty() && !pTab->rectClose.IsRectEmpty())
            rect.right = pTab->rectClose.left - 1;
        if (!rect.IsRectEmpty() && IsOverlapping() && closeButtonMode >= 2)
            rect.left += rect.Height();
        if (rect != pTab->toolRect) {
            toolTip->SetToolRect(this, pTab->tabID, rect);
            pTab->toolRect = rect;
        }
    }
    SetCloseToolRect(pTab, pTab->rectClose);
}

// Called as the mouse moves between tabs or a button's state ends: iTab gives up its button, and
// hotTab, which must already hold the new tab, may gain one. Both are repainted at once.
void CUIXTabWnd::InvalidateTabCloseButton(int iTab)
{
    if (!HasTabCloseButton())
        return;
    int m = closeButtonMode;
    if (style1or2 && (m == 2 || m == 3))
        m = 1;
    auto redraw = [this](const CUIXTabInfo* pTab) {
        RedrawWindow(pTab->rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    };
    if (CUIXTabInfo* pTab = TabAt(iTab)) {
        pTab->closeHighlighted = pTab->closePressed = FALSE;
        // In modes 1 to 3 an inactive tab has no lasting button. In mode 4 each tab keeps its own,
        // and only the highlight is reset.
        if (m >= 1 && m <= 3 && iTab != activeTab) {
            pTab->rectClose.SetRectEmpty();
            redraw(pTab);
        }
    }
    if (TabAt(hotTab) != NULL && (m == 2 || m == 3) && !(newTabEnabled && hotTab == tabCount - 1)) {
        SetTabCloseButtonRect(TabAt(hotTab), hotTab);
        redraw(TabAt(hotTab));
    }
}

// ---- Scrolling ----

void CUIXTabWnd::ClampScroll()
{
    // Brings the scroll state back into range after tabs, sizes or modes have changed. With tabs
    // 900 wide in a strip of 600 the offset may reach 300. The tabs are laid out again only if the
    // offset moved, but the buttons are always updated, since the range may have changed alone.
    const int nOld = scrollOffset;
    if (!scrolling) {
        scrollOffset = firstShownTab = 0;
    } else if (tabCount == 0) {
        largestScrollOffset = scrollOffset = firstShownTab = 0;
    } else {
        largestScrollOffset = std::max(0, totalTabWidth - tabsRect.Width());
        if (IsPlainStyle() || style1or2 || style8)
            scrollOffset = std::max(0, std::min(scrollOffset, largestScrollOffset));
        else
            scrollOffset = std::max(0, scrollOffset);
    }
    if (scrollOffset != nOld) {
        LayoutTabs();
        InvalidateRect(tabsRect);
        if (!sizing)
            UpdateWindow();
    }
    UpdateScrollButtons();
}

// Sets the buttons from the state the last layout left, so it belongs after LayoutTabs.
// Overlapping tabs scroll tab by tab and are judged by firstShownTab, the others by the pixel
// offset. In tab-list mode the right button opens the list and stays enabled.
void CUIXTabWnd::UpdateScrollButtons()
{
    if (GetSafeHwnd() == NULL || !scrolling || style1or2 || btnScrollLeft.GetSafeHwnd() == NULL)
        return;
    // Only a change reaches the button: enabling costs a round trip to the window system and a repaint.
    auto enable = [](CWnd& wnd, BOOL bEnable) {
        // Both sides are negated because a BOOL may be any non-zero value; comparing them directly
        // could see a change where there is none.
        if (!wnd.IsWindowEnabled() != !bEnable)
            wnd.EnableWindow(bEnable);
    };
    if (!IsOverlapping()) {
        enable(btnScrollLeft, scrollOffset > 0);
        enable(btnScrollRight, tabListMode || scrollOffset < largestScrollOffset);
    } else if (tabCount == 0) {
        enable(btnScrollLeft, FALSE);
        enable(btnScrollRight, FALSE);
    } else {
        enable(btnScrollLeft, firstShownTab > 0);
        enable(btnScrollRight, tabListMode || (TabAt(tabCount - 1)->rect.right > tabsRect.right &&
                                               firstShownTab < tabCount - 1));
    }
    if (tabListMode) {
        const int k = IsPlainStyle() ? 4 : 0;
        const int nGlyph = tabsHidden ? 33 : 13;
        if (btnScrollRight.stdImageId != nGlyph) {
            btnScrollRight.SetStdImage(nGlyph, k, 13, k);
            btnScrollRight.Invalidate();
        }
    }
    // A disabled button still pressed (holding the mouse, maybe repeating) is let go. Only a button that took
    // the mouse can hold it: asking the window system costs a round trip.
    for (CUIXTabButton* pButton : {&btnScrollLeft, &btnScrollRight, &btnFirst, &btnLast, &btnClose}) {
        const HWND hButton = pButton->GetSafeHwnd();
        if (hButton != NULL && pButton->mouseCaptured && !::IsWindowEnabled(hButton) && ::GetCapture() == hButton)
            ::SendMessage(hButton, WM_CANCELMODE, 0, 0);
    }
}

// Callers change scrollOffset freely and pass the value it had before. The new one is brought into
// range here, and a click at either end of the range costs no layout or painting.
void CUIXTabWnd::ApplyScroll(int nOldOffset)
{
    if (IsOverlapping())
        scrollOffset = std::max(0, scrollOffset);
    else
        scrollOffset = std::max(0, std::min(scrollOffset, largestScrollOffset));
    if (scrollOffset != nOldOffset) {
        LayoutTabs();
        UpdateScrollButtons();
        // The strip at once; the buttons, whose state may have changed, with the next painting cycle.
        PaintNow();
    }
}

// Finds the strip button by window handle. The NULL test matters: a command from a menu or
// accelerator carries no handle, and GetSafeHwnd is also NULL for a button that was never created,
// so the two would match. Scrolling branches only change the offset and leave the rest to
// ApplyScroll.
BOOL CUIXTabWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const HWND hSender = (HWND)lParam;
    const int nOld = scrollOffset;
    const int nStep = tabsRect.Height() - imageMargin;
    if (hSender != NULL && hSender == btnScrollLeft.GetSafeHwnd()) {
        if (!IsOverlapping()) {
            scrollOffset -= scrollStep;
        } else if (firstShownTab > 0) {
            scrollOffset -= TabAt(firstShownTab - 1)->rect.Width() - (nStep - 2);
            firstShownTab--;
        }
    } else if (hSender != NULL && hSender == btnScrollRight.GetSafeHwnd() && !tabListMode) {
        if (!IsOverlapping()) {
            scrollOffset += scrollStep;
        } else if (firstShownTab < tabCount) {
            scrollOffset += TabAt(firstShownTab)->rect.Width() - (nStep - 1);
            firstShownTab++;
        }
    } else if (hSender != NULL && hSender == btnScrollRight.GetSafeHwnd()) {
        btnScrollRight.pushed = btnScrollRight.hot = TRUE;
        btnScrollRight.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        CRect rectButton;
        btnScrollRight.GetWindowRect(rectButton);
        // The list opens from the button's outer edge over the strip: the button ends the strip, so a list opened
        // the other way would pass the frame's edge.
        const int x = rectButton.right;
        // The button gives up the mouse before the menu takes it over. The pressed look is set
        // again afterwards and stays until the menu closes.
        btnScrollRight.SendMessage(WM_CANCELMODE);
        btnScrollRight.pushed = btnScrollRight.hot = TRUE;
        // A tooltip whose wait began before the click would show over the open list: it stays quiet meanwhile.
        CString strTip;
        if (CToolTipCtrl* pTip = btnScrollRight.GetToolTipCtrl(); pTip != NULL && pTip->GetSafeHwnd() != NULL) {
            pTip->GetText(strTip, &btnScrollRight);
            pTip->Pop();
            pTip->Activate(FALSE);
            pTip->UpdateTipText(_T(""), &btnScrollRight);
        }
        // Choosing a tab can lead to this window being destroyed. The handle is kept in a local so
        // that the check after the menu reads no member, and on a dead window neither the tip nor
        // the button is touched.
        const HWND hThis = GetSafeHwnd();
        ShowTabListMenu(x, rectButton.bottom + 2);
        if (!::IsWindow(hThis))
            return TRUE;
        if (CToolTipCtrl* pTip = btnScrollRight.GetToolTipCtrl(); pTip != NULL && pTip->GetSafeHwnd() != NULL) {
            pTip->UpdateTipText(strTip, &btnScrollRight);
            pTip->Activate(TRUE);
        }
        btnScrollRight.pushed = btnScrollRight.hot = FALSE;
        btnScrollRight.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return TRUE;
    } else if (hSender != NULL && hSender == btnFirst.GetSafeHwnd()) {
        scrollOffset = 0;
    } else if (hSender != NULL && hSender == btnLast.GetSafeHwnd()) {
        scrollOffset = largestScrollOffset;
    } else if (hSender != NULL && hSender == btnClose.GetSafeHwnd()) {
        if (CWnd* pActive = GetActiveWnd())
            CloseTabWnd(pActive);
        return TRUE;
    } else {
        return CUIXBaseTabWnd::OnCommand(wParam, lParam);
    }
    ApplyScroll(nOld);
    return TRUE;
}

// Works on finished rectangles, hence the pending layout first. In tab-list mode a tab that
// doesn't fit is moved to the front instead of being scrolled to. Returns FALSE only for an index
// without a tab.
BOOL CUIXTabWnd::EnsureVisible(int iTab)
{
    CompleteLayout();
    CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    const CRect r = pTab->rect;
    if (tabListMode) {
        // A first tab too wide for the strip stays where it is (moving it again would change nothing).
        if (iTab != 0 && (r.left + pTab->fullWidth > tabsRect.right || r.IsRectEmpty()))
            MoveTab(iTab, 0);
        return TRUE;
    }
    if (!scrolling || tabsRect.Width() <= 0)
        return TRUE;
    const int nOld = scrollOffset, nOldFirst = firstShownTab;
    if (!IsOverlapping()) {
        // Moves by just the missing part: a right edge at 650 in a strip ending at 600 adds 50. A
        // tab wider than the strip isn't aligned to the right, as that would push its beginning
        // out of view.
        if (r.left < tabsRect.left)
            scrollOffset -= tabsRect.left - r.left;
        else if (r.right > tabsRect.right && r.Width() <= tabsRect.Width())
            scrollOffset += r.right - tabsRect.right;
    } else if (r.left < tabsRect.left || r.right > tabsRect.right) {
        const int nStep = tabsRect.Height() - imageMargin - 1;
        int nNeed = 0;
        // Starts over from the first tab and drops whole tabs on the left until the rest up to
        // iTab fits. With four steps of 90 in a strip of 200 the need goes 360, 270, 180: two tabs
        // are dropped and the offset is 180. The target tab itself is never dropped.
        for (int i = 0; i <= iTab; i++)
            nNeed += TabAt(i)->rect.Width() - nStep;
        scrollOffset = firstShownTab = 0;
        while (firstShownTab < iTab && tabsRect.Width() < nNeed) {
            const int d = TabAt(firstShownTab)->rect.Width() - nStep;
            scrollOffset += d;
            nNeed -= d;
            firstShownTab++;
        }
    }
    if (scrollOffset != nOld || firstShownTab != nOldFirst) {
        LayoutTabs();
        ClampScroll();
        if (!sizing)
            RedrawNow();
    }
    return TRUE;
}

// Scrolls the tab's left edge to the strip's left edge. ApplyScroll limits the offset, so one of
// the last tabs may stop short of it. Modes that don't scroll by pixels, and tabs without a place,
// fall back to EnsureVisible.
BOOL CUIXTabWnd::ScrollTabToStart(int iTab)
{
    CompleteLayout();
    const CUIXTabInfo* pTab = TabAt(iTab);
    if (pTab == NULL)
        return FALSE;
    if (tabListMode || !scrolling || IsOverlapping() || tabsRect.Width() <= 0 || pTab->rect.IsRectEmpty())
        return EnsureVisible(iTab);
    const int nOld = scrollOffset;
    scrollOffset += pTab->rect.left - tabsRect.left;
    ApplyScroll(nOld);
    return TRUE;
}

void CUIXTabWnd::SwapTabs(int nFirst, int nSecond)
{
    CUIXBaseTabWnd::SwapTabs(nFirst, nSecond);
    // For overlapping tabs the offset is the sum of the widths before firstShownTab. A new order
    // makes that sum wrong, so both go back to 0 together.
    if (IsOverlapping())
        scrollOffset = firstShownTab = 0;
}

void CUIXTabWnd::MoveTab(int nSource, int nDest)
{
    CUIXBaseTabWnd::MoveTab(nSource, nDest);
    if (IsOverlapping()) {
        scrollOffset = firstShownTab = 0;
        EnsureVisible(activeTab);
    }
}

// Overlapping tabs share pixels, so the order of the tests decides. The active tab lies on top and
// is asked first; after it the first match from the left wins, as an inactive tab lies under its
// left neighbour.
int CUIXTabWnd::GetTabFromPoint(CPoint& pt) const
{
    CompleteLayout();
    if (!tabsRect.PtInRect(pt))
        return -1;
    if (!IsOverlapping())
        return CUIXBaseTabWnd::GetTabFromPoint(pt);
    if (const CUIXTabInfo* pActive = TabAt(activeTab)) {
        const CRect& r = pActive->rect;
        if (r.PtInRect(pt)) {
            const int H = r.Height();
            const int dx = pt.x - r.left, dy = pt.y - r.top;
            // The corner cut off by the slanted left edge belongs to the nearest visible tab
            // before it. At H = 22 the limit is 242: a point 10 right and 10 down gives 200 and
            // goes to the neighbour, one at 12 and 12 gives 288 and stays with the active tab.
            if (!IsFirstTab(activeTab) && pt.x < r.left + H && dx * dx + dy * dy < H * H / 2) {
                for (int i = activeTab - 1; i >= 0; i--) {
                    if (TabAt(i)->visible)
                        return i;
                }
            }
            return activeTab;
        }
    }
    for (int iPos = 0; iPos < tabCount; iPos++) {
        int i = 0;
        const CUIXTabInfo* pTab = TabInOrder(iPos, i);
        if (pTab->visible && pTab->rect.PtInRect(pt))
            return i;
    }
    return -1;
}

// ---- Tab list ----

void CUIXTabWnd::SetScrollRightTooltip()
{
    if (btnScrollRight.GetSafeHwnd() == NULL)
        return;
    CUIXLocalResource scope;
    CString str;
    str.LoadString(tabListMode ? IDS_UIX_TAB_ACTIVE_FILES : IDS_UIX_TAB_SCROLL_RIGHT);
    btnScrollRight.SetTooltipText(str);
}

// Switches the right button between scrolling and opening the list, which changes its tip and
// glyph as well. Old scroll positions mean nothing in the other mode, so both values restart at 0
// before the active tab is brought into view.
void CUIXTabWnd::EnableTabListMode(BOOL bEnable)
{
    if (style1or2 && !scrolling)
        return;
    tabListMode = bEnable;
    SetScrollRightTooltip();
    SetButtonsGlyphs();
    RecalcLayout();
    scrollOffset = firstShownTab = 0;
    if (activeTab >= 0)
        EnsureVisible(activeTab);
}

// The map is filled only while ShowTabListMenu runs. Its key is the full unsigned command value,
// not the 16-bit one, and at other times the answer is NULL.
HICON CUIXTabWnd::GetTabListIcon(UINT nCommand)
{
    HICON hIcon = NULL;
    return tabListIcons.Lookup(nCommand, hIcon) ? hIcon : NULL;
}

void CUIXTabWnd::ShowTabListMenu(int x, int y)
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (int i = 0; i < tabCount; i++) {
        const CUIXTabInfo* pTab = TabAt(i);
        if (!pTab->visible || pTab->newTabPseudoTab)
            continue;
        const CString strText = EscapeAmpersands(pTab->label);
        // Tab 3 gets -103. The values lie well away from 0, which the menu returns when it is
        // dismissed.
        const UINT nCommand = (UINT)(kTabListCommandBase - i);
        // Sorted by label, ordinally; the active tab's item carries a check mark.
        int iInsert = -1;
        for (int iItem = 0; iItem < (int)menu.GetMenuItemCount(); iItem++) {
            CString strItem;
            menu.GetMenuString(iItem, strItem, MF_BYPOSITION);
            // The strict comparison puts a label behind its equals, so tabs with the same label
            // stay in index order.
            if (strItem.Compare(strText) > 0) {
                iInsert = iItem;
                break;
            }
        }
        const UINT nFlags = MF_STRING | (i == activeTab ? MF_CHECKED : MF_UNCHECKED);
        if (iInsert == -1)
            menu.AppendMenu(nFlags, nCommand, strText);
        else
            menu.InsertMenu(iInsert, MF_BYPOSITION | nFlags, nCommand, strText);
        if (pTab->wnd != NULL && pTab->wnd->GetSafeHwnd() != NULL) {
            HICON hIcon = (HICON)pTab->wnd->SendMessage(WM_GETICON, ICON_SMALL);
            // A window without a small icon of its own falls back to its class's. The result may
            // still be NULL and is stored as such. The handles stay with their owners, so clearing
            // the map destroys no icon.
            if (hIcon == NULL)
                hIcon = (HICON)::GetClassLongPtr(pTab->wnd->GetSafeHwnd(), GCLP_HICONSM);
            tabListIcons.SetAt(nCommand, hIcon);
        }
    }
    const HWND hThis = GetSafeHwnd();
    // Menu commands travel as 16-bit values: the sign of the low word restores the negative command.
    // The point is the menu's right corner in a left-to-right window, its left one in a right-to-left one.
    const UINT nAlign = (GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? TPM_LEFTALIGN : TPM_RIGHTALIGN;
    // For -103 the low word is 0xFF99, which reads as -103 again when taken as a short, and -100 -
    // (-103) gives back tab 3.
    const int nCommand = (short)LOWORD(
        ::TrackPopupMenuEx(menu.GetSafeHmenu(), TPM_RETURNCMD | TPM_NONOTIFY | nAlign, x, y, hThis, NULL));
    if (!::IsWindow(hThis)) {
        menu.DestroyMenu();
        tabListIcons.RemoveAll();
        return;
    }
    const int iTab = kTabListCommandBase - nCommand;
    // tabCount is checked again because messages are handled while the menu is open, and the tabs
    // may have changed by then.
    if (nCommand != 0 && iTab >= 0 && iTab < tabCount) {
        userActivation = TRUE;
        SetActiveTab(iTab);
        userActivation = FALSE;
    }
    tabListIcons.RemoveAll();
}
