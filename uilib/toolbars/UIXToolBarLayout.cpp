// The toolbar's layout: sizes for the docking framework, wrapping into rows, the places of the buttons with the
// overflow into the customize button, the resize of the bar in its container or rebar band, and the switches
// that change the layout.
#include "UIXToolBar.h"

#include "UIXCustomizeButton.h"
#include "UIXDockBar.h"
#include "UIXDockBarRow.h"
#include "UIXDropDownToolBar.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXReBar.h"
#include "UIXTabWnd.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

#include <algorithm>

namespace {

// Wrapped rows are this far apart.
const int kRowGap = 5;
// A side this long is stretched to its container.
const int kStretched = 32767;
// A drag along the bar of more than this starts or ends a group.
const int kGroupDragThreshold = 5;

BOOL IsSeparatorButton(const CUIXToolbarButton* pButton)
{
    return (pButton->Style & TBBS_SEPARATOR) != 0;
}

// The layout only measures: a memory DC like the screen's gives the same text extents as the bar's own window DC,
// without a round trip to the window server for each one.
// One such DC serves each thread's layouts: making and deleting one for every measure cost more than the
// measures of a bar with a few buttons. Each use saves the DC's state and puts it back, so the uses may nest.
class CMeasureDC : public CDC
{
public:
    // With bCreate FALSE the object holds no DC and its destructor does nothing. WrapToolBar uses
    // this when its caller has passed a DC.
    explicit CMeasureDC(BOOL bCreate = TRUE)
    {
        if (!bCreate)
            return;
        // One per thread, deleted when the thread ends.
        struct Shared
        {
            HDC hDC = NULL;
            ~Shared()
            {
                if (hDC != NULL)
                    ::DeleteDC(hDC);
            }
        };
        static thread_local Shared shared;
        if (shared.hDC == NULL)
            shared.hDC = ::CreateCompatibleDC(NULL);
        const HDC hShared = shared.hDC;
        // SaveDC returns 0 on failure. The object then stays without a handle, so the destructor
        // does not restore a state that was not saved.
        m_nSaved = hShared != NULL ? ::SaveDC(hShared) : 0;
        if (m_nSaved == 0)
            return;
        // The members are set directly instead of through Attach, whose handle map ties a handle
        // to one object. Here several objects can hold the same handle at once, as when
        // SizeToolBar calls CalcSize while its own DC is in use.
        m_hDC = m_hAttribDC = hShared;
    }
    // Clearing the handles at the end is essential: the destructor of CDC deletes a handle it
    // still finds, and that would destroy the DC the whole thread shares.
    ~CMeasureDC()
    {
        if (m_hDC == NULL)
            return;
        ::RestoreDC(m_hDC, m_nSaved);
        // The DC stays for the thread's next layout.
        m_hDC = m_hAttribDC = NULL;
    }

private:
    // The level SaveDC returned. Restoring to this very level undoes the changes of this use and
    // leaves those of an outer use in place.
    int m_nSaved = 0;
};

} // namespace

// Counts the nested batches; RecalcLayout holds back its immediate painting while this is above 0.
int CUIXToolBar::LayoutPaintBatchDepth = 0;
// The parents of the bars laid out in the batch, each listed once, which the outermost
// EndLayoutPaintBatch brings up to date.
std::vector<HWND> CUIXToolBar::LayoutPaintParents;

BOOL CUIXToolBar::IsLayoutHorizontal() const
{
    // A bar without an alignment counts as horizontal, just like one at the top or bottom.
    DWORD dwAlignment = GetCurrentAlignment();
    return dwAlignment == 0 || (dwAlignment & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
}

// Returns the font that was selected before, which the caller has to select again when it has
// finished measuring.
CFont* CUIXToolBar::SelectLayoutFont(CDC* pDC, BOOL bHorz)
{
    if (bHorz)
        return SelectDefaultFont(pDC);
    return pDC->SelectObject(&g_uixGlobalData.fontVertical);
}

//////////////////////////////////////////////////////////////////////////////
// Sizes

CSize CUIXToolBar::CalcLayout(DWORD dwMode, int nLength)
{
    // The customize button is first measured at its full size. It is given zero size further down
    // if it turns out to have nothing to offer.
    if (CustomizeButton != NULL)
        CustomizeButton->ZeroSize = FALSE;
    // This comes before any measuring, because GetRowHeight and CalcSize depend on the tall button
    // state it sets.
    MaxButtonHeight = CalcMaxButtonHeight();
    const BOOL bHorz = (dwMode & LM_HORZ) != 0;
    // A bar of fixed size keeps the wraps it has. For the others the first matching case gives the
    // wrap length: 32767 puts the buttons in one row, and 0 breaks the row before each button that
    // can start one. An explicit length counts just for a dynamic bar, and only when no mode flag
    // has decided already.
    if ((barStyle & CBRS_SIZE_FIXED) == 0) {
        const BOOL bDynamic = (barStyle & CBRS_SIZE_DYNAMIC) != 0;
        int nWrapLength = bHorz ? kStretched : 0;
        BOOL bVertSearch = FALSE;
        if (bDynamic && (dwMode & LM_MRUWIDTH))
            nWrapLength = MRUWidth;
        else if (bDynamic && (dwMode & LM_HORZDOCK))
            nWrapLength = kStretched;
        else if (bDynamic && (dwMode & LM_VERTDOCK))
            nWrapLength = 0;
        else if (bDynamic && nLength != -1) {
            // The inside of an empty rectangle is negative: the borders come off the length.
            CRect rectInside(0, 0, 0, 0);
            CalcInsideRect(rectInside, bHorz);
            bVertSearch = (dwMode & LM_LENGTHY) != 0;
            // With borders of 3 pixels on each side the inside width is -6, so a length of 200
            // leaves 194 for the buttons.
            nWrapLength = nLength + (bVertSearch ? rectInside.Height() : rectInside.Width());
        } else if (bDynamic && (barStyle & CBRS_FLOATING))
            nWrapLength = MRUWidth;
        SizeToolBar(nWrapLength, bVertSearch);
    }
    CSize size = CalcSize(!bHorz);
    // Without a command and without overflowed buttons the customize button does not show, so the
    // bar is measured again without its space.
    if (CustomizeButton != NULL && CustomizeButton->CustomizeCmdId < 1 && CustomizeButton->HiddenButtons.IsEmpty()) {
        CustomizeButton->ZeroSize = TRUE;
        size = CalcSize(!bHorz);
    }
    // The width is remembered before the borders and the stretching are added, because it is used
    // again as a wrap length, which counts the buttons alone.
    if ((dwMode & LM_COMMIT) && (barStyle & CBRS_FLOATING) && (barStyle & CBRS_SIZE_DYNAMIC) && bHorz)
        MRUWidth = size.cx;
    CRect rectInside(0, 0, 0, 0);
    CalcInsideRect(rectInside, bHorz);
    // Subtracting the negative inside size adds the borders: 194 - (-6) = 200.
    size.cx -= rectInside.Width();
    size.cy -= rectInside.Height();
    if (dwMode & LM_STRETCH) {
        // The value 32767 marks the side as stretched; AdjustBarSize later replaces it with the
        // length of the parent.
        if (bHorz)
            size.cx = std::max<LONG>(size.cx, kStretched);
        else
            size.cy = std::max<LONG>(size.cy, kStretched);
    }
    BuildMnemonicMap();
    return size;
}

CSize CUIXToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    DWORD dwMode = bStretch ? LM_STRETCH : 0;
    dwMode |= bHorz ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK;
    return CalcLayout(dwMode);
}

CSize CUIXToolBar::StretchBar(int nLength, BOOL bVert)
{
    // The wraps must be set before CalcSize, which reads them but does not change them. The result
    // is the size of the buttons without the bar's borders.
    SizeToolBar(nLength, bVert);
    CSize size = CalcSize(bVert);
    // Outside a dock bar the new length becomes the one that OnAfterFloat and CalcLayout return
    // to.
    if (GetParentDockBar() == NULL)
        MRUWidth = IsLayoutHorizontal() ? size.cx : size.cy;
    return size;
}

void CUIXToolBar::OnAfterFloat()
{
    CUIXBaseToolBar::OnAfterFloat();
    // The buttons are wrapped to the remembered width first, so that the mini frame then sizes
    // itself to the final rows.
    StretchBar(MRUWidth, FALSE);
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
        pMiniFrame->SizeToContent();
    Floating = TRUE;
}

void CUIXToolBar::OnAfterDock(CUIXBaseControlBar* /*pTarget*/, LPCRECT /*lpRect*/, int /*nDockMethod*/)
{
    Floating = FALSE;
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    // The rectangle is turned into the parent's coordinates, since it is the parent that repaints
    // the place the bar now takes.
    CRect rect;
    GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    pParent->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CUIXToolBar::OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay)
{
    CUIXBaseToolBar::OnBeforeChangeParent(pWndNewParent, bDelay);
    // The state is derived from the kind of the new parent before the change takes place. A NULL
    // parent counts as not floating.
    Floating = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWndNewParent) != NULL;
}

CSize CUIXToolBar::CalcSize(BOOL bVertDock)
{
    // An empty bar still has the size of one button, so it does not shrink to nothing.
    if (Buttons.IsEmpty())
        return GetButtonSize();
    const BOOL bHorz = !bVertDock;
    CMeasureDC dc;
    CFont* pOldFont = SelectLayoutFont(&dc, bHorz);
    const int nRowHeight = GetRowHeight();
    const int nColumnWidth = GetColumnWidth();
    // With tall buttons the buttons are asked for their size against the plain button height, and
    // the common height is forced on them afterwards.
    const CSize sizeDefault(nColumnWidth, HasTallButtons ? GetButtonSize().cy : nRowHeight);
    CSize sizeResult(nColumnWidth, nRowHeight);
    // The first button starts one pixel along the bar, matching the start offset in
    // AdjustLocations.
    const CPoint ptStart = bHorz ? CPoint(1, 0) : CPoint(0, 1);
    CPoint pt = ptStart;
    const BOOL bFloating = IsFloating();
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton == NULL)
            break;
        // The customize button stands last in the list and is not shown on a floating bar, so it
        // adds nothing to the size.
        if (pos == NULL && pButton == CustomizeButton && bFloating)
            break;
        if (!pButton->Visible)
            continue;
        CSize size = pButton->OnCalculateSize(&dc, sizeDefault, bHorz);
        if (HasTallButtons)
            size.cy = MaxButtonHeight;
        if (bHorz) {
            // A separator at the start of a row, or one that ends a row, takes no space.
            if (IsSeparatorButton(pButton) && (pt.x == ptStart.x || pButton->Wrap))
                size = CSize(0, 0);
            // The bar has to reach the far edge of its furthest button: two buttons of 23 pixels
            // end at 24 and 47, so the width is 47.
            sizeResult.cx = std::max<LONG>(sizeResult.cx, pt.x + size.cx);
            sizeResult.cy = std::max<LONG>(sizeResult.cy, pt.y + size.cy);
            pt.x += size.cx;
            if (pButton->Wrap) {
                pt.x = ptStart.x;
                // The rows follow each other at the row height plus the gap: with 22 pixels the
                // second row starts at 27.
                pt.y += nRowHeight + kRowGap;
            }
        } else {
            // A vertical bar puts the buttons below each other without a gap and is as wide as the
            // widest of them; the Wrap flags play no part.
            sizeResult.cx = std::max<LONG>(sizeResult.cx, pt.x + size.cx);
            sizeResult.cy = std::max<LONG>(sizeResult.cy, pt.y + size.cy);
            pt.x = ptStart.x;
            pt.y += size.cy;
        }
    }
    dc.SelectObject(pOldFont);
    return sizeResult;
}

int CUIXToolBar::CalcMaxButtonHeight()
{
    // The flag is cleared before the early return, so a bar without labels or a vertical bar goes
    // back to the plain row height.
    HasTallButtons = FALSE;
    if (!TextLabels || !IsLayoutHorizontal())
        return 0;
    CMeasureDC dc;
    CFont* pOldFont = SelectDefaultFont(&dc);
    const CSize sizeButton = GetButtonSize();
    int nMaxHeight = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton == NULL || !pButton->TextBelow)
            continue;
        if (pButton->Text.IsEmpty()) {
            // The short name after the newline of the command's string names the button.
            CString strCommand;
            if (pButton->CommandId != 0 && strCommand.LoadString(pButton->CommandId)) {
                // A command string "Open a file\nOpen" gives "Open"; without a newline the whole
                // string is used. The text is kept in the button, so the string is not loaded
                // again for the next measure.
                int iNewLine = strCommand.Find(_T('\n'));
                pButton->Text = iNewLine >= 0 ? strCommand.Mid(iNewLine + 1) : strCommand;
            }
        }
        nMaxHeight = std::max<int>(nMaxHeight, pButton->OnCalculateSize(&dc, sizeButton, TRUE).cy);
    }
    dc.SelectObject(pOldFont);
    // The buttons count as tall only if a label needs more than the button height: 36 against 22
    // does, 20 does not. The callers store the returned height in MaxButtonHeight, where
    // GetRowHeight finds it.
    HasTallButtons = nMaxHeight > sizeButton.cy;
    return nMaxHeight;
}

//////////////////////////////////////////////////////////////////////////////
// Wrapping

int CUIXToolBar::WrapToolBar(int nWidth, int nHeight, CDC* pDCIn, int nColumnWidth, int nRowHeight)
{
    const BOOL bHorz = IsLayoutHorizontal();
    CMeasureDC dcOwn(pDCIn == NULL);
    CDC* pDC = pDCIn != NULL ? pDCIn : &dcOwn;
    // A DC passed in already has its font selected by the caller, so it is neither changed nor
    // restored here.
    CFont* pOldFont = pDCIn == NULL ? SelectLayoutFont(pDC, bHorz) : NULL;
    // The value -1 asks for the bar's own measures. SizeToolBar works them out once and passes
    // them in for its many trials.
    if (nColumnWidth == -1)
        nColumnWidth = GetColumnWidth();
    if (nRowHeight == -1)
        nRowHeight = GetRowHeight();
    const CSize sizeDefault(nColumnWidth, nRowHeight);
    CRect rectClient(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
        GetClientRect(rectClient);
    int x = 0;
    int y = rectClient.top;
    // A floating bar can grow downwards freely, so its height does not limit the wrapping.
    if (IsFloating())
        nHeight = kStretched;
    // On a docked horizontal bar the place for the customize button is kept free at the end.
    if (bHorz && !IsFloating() && CustomizeButton != NULL)
        nWidth -= CustomizeButton->OnCalculateSize(pDC, sizeDefault, TRUE).cx;
    int nRows = 1;
    CUIXToolbarButton* pPrevVisible = NULL;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton == NULL)
            break;
        // The flag is cleared even on buttons that are skipped below, or a hidden button would
        // keep a row break from an earlier width.
        pButton->Wrap = FALSE;
        if (pos == NULL && pButton == CustomizeButton)
            break;
        if (!pButton->Visible)
            continue;
        CSize size = pButton->OnCalculateSize(pDC, sizeDefault, bHorz);
        if (IsSeparatorButton(pButton) && x == 0)
            size = CSize(0, 0);
        // A width of 60 with buttons of 23 pixels breaks before the third, as 46 + 23 = 69. There
        // must be height left for another row, and a separator does not start one but stays at the
        // end of the row. The first visible button has nothing before it to carry the flag, so it
        // stays even if it is too wide.
        if (x + size.cx > nWidth && y + size.cy < nHeight && !IsSeparatorButton(pButton) && pPrevVisible != NULL) {
            pPrevVisible->Wrap = TRUE;
            x = 0;
            y += size.cy + kRowGap;
            nRows++;
        }
        x += size.cx;
        pPrevVisible = pButton;
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    return nRows;
}

void CUIXToolBar::SizeToolBar(int nLength, BOOL bVert)
{
    const BOOL bHorz = IsLayoutHorizontal();
    CMeasureDC dc;
    CFont* pOldFont = SelectLayoutFont(&dc, bHorz);
    const int nColumnWidth = GetColumnWidth();
    const int nRowHeight = GetRowHeight();
    // The trials share one DC, font and set of measures. Each call overwrites the Wrap flags, so
    // the last call decides the layout.
    auto wrap = [&](int nWidth) { return WrapToolBar(nWidth, kStretched, &dc, nColumnWidth, nRowHeight); };
    if (!bVert) {
        // A width of 0 gives the largest number of rows. If the target has just as many, the
        // search is pointless and the wraps of the second call stand.
        const int nRowsNarrowest = wrap(0);
        const int nRowsTarget = wrap(nLength);
        if (nRowsNarrowest != nRowsTarget) {
            // The narrowest width that still gives the target's row count.
            int nLow = 0;
            int nHigh = nLength;
            // nHigh is a width known to give the target's row count, and nLow moves up to widths
            // that do not. If 47 is the narrowest match between 0 and 100, the middles are 50, 25,
            // 37, 43, 46, 48, 47 and again 46, where the search ends.
            while (nLow < nHigh) {
                int nMid = (nLow + nHigh) / 2;
                if (wrap(nMid) == nRowsTarget)
                    nHigh = nMid;
                else if (nLow == nMid) {
                    // The last trial used a width that was too narrow, so the flags must be set
                    // again from the width that matched.
                    wrap(nHigh);
                    break;
                } else
                    nLow = nMid;
            }
        }
    } else {
        // Here the length is a height. If a single row already reaches it, the bar stays in one
        // row; otherwise the width grows from 0 by one button at a time until the rows fit. The
        // first fit is the narrowest one on that grid.
        wrap(kStretched);
        if (CalcSize(FALSE).cy < nLength) {
            // A step of at least 1 keeps the loop moving if the button width is 0.
            const int nStep = std::max<int>(1, GetButtonSize().cx);
            for (int nWidth = 0; nWidth < kStretched; nWidth += nStep) {
                wrap(nWidth);
                if (CalcSize(FALSE).cy <= nLength)
                    break;
            }
        }
    }
    // The argument is measured from the wraps just chosen, and the bar is then wrapped to that
    // width. For a docked horizontal bar CalcSize includes the customize button, and WrapToolBar
    // takes its width off again.
    wrap(CalcSize(FALSE).cx);
    dc.SelectObject(pOldFont);
}

//////////////////////////////////////////////////////////////////////////////
// Placing the buttons

void CUIXToolBar::AdjustLocations()
{
    if (Buttons.IsEmpty() || GetSafeHwnd() == NULL)
        return;
    const BOOL bHorz = IsLayoutHorizontal();
    CRect rectClient;
    GetClientRect(rectClient);
    CMeasureDC dc;
    CFont* pOldFont = SelectLayoutFont(&dc, bHorz);
    const int nStart = (bHorz ? rectClient.left : rectClient.top) + 1;
    const int nRowHeight = GetRowHeight();
    const int nColumnWidth = GetColumnWidth();
    const BOOL bFloating = IsFloating();
    // While customizing in a rebar, the customize button gets no reserved space and is not shown.
    const BOOL bReBarCustomize = CustomizeMode && DYNAMIC_DOWNCAST(CUIXReBar, GetParent()) != NULL;

    CSize sizeReserve(0, 0);
    if (CustomizeButton != NULL && !bFloating && !bReBarCustomize) {
        // The list of overflowed buttons is built afresh, so buttons that fit again after the bar
        // grew drop out of it.
        CustomizeButton->HiddenButtons.RemoveAll();
        // A button in its zero size state would report no space. It is switched to full size for
        // this measure and then put back, since CalcSize goes by that state.
        BOOL bZeroSize = CustomizeButton->ZeroSize;
        CustomizeButton->ZeroSize = FALSE;
        sizeReserve = CustomizeButton->OnCalculateSize(
            &dc, bHorz ? CSize(nColumnWidth, rectClient.Height()) : CSize(rectClient.Width(), nRowHeight), bHorz);
        CustomizeButton->ZeroSize = bZeroSize;
    }
    // A floating bar does not hide buttons in the customize button, and while customizing the
    // buttons stay visible so they can be worked on.
    const BOOL bOverflow = CustomizeButton != NULL && !bFloating && !CustomizeMode;

    int nOffset = nStart;
    int nRowTop = rectClient.top;
    int nRowLength = 0;
    BOOL bPrevSeparator = FALSE;
    const CSize sizeDefault(nColumnWidth, nRowHeight);
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        POSITION posButton = pos;
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton == NULL)
            break;
        // Its place is settled after the loop, because whether it shows depends on which buttons
        // have overflowed.
        if (pButton == CustomizeButton)
            continue;
        CUIXToolbarButton* pNext = pos != NULL ? (CUIXToolbarButton*)Buttons.GetAt(pos) : NULL;
        // The customize button does not belong to a row, so the button before it ends the last
        // one.
        const BOOL bRowEnds = pButton->Wrap || pNext == NULL || pNext == CustomizeButton;
        CRect rect(0, 0, 0, 0);
        BOOL bVisible = pButton->Visible;
        if (bVisible) {
            CSize size = pButton->OnCalculateSize(&dc, sizeDefault, bHorz);
            if (pButton->TextBelow && bHorz)
                size.cy = nRowHeight;
            if (IsSeparatorButton(pButton)) {
                // A separator has no purpose at the start of a row or right after another
                // separator, so it is hidden and takes no space.
                if (nOffset == nStart || bPrevSeparator) {
                    size = CSize(0, 0);
                    bVisible = FALSE;
                } else
                    bPrevSeparator = TRUE;
            }
            const int nOffsetBefore = nOffset;
            if (bHorz) {
                rect = CRect(CPoint(nOffset, nRowTop), size);
                nRowLength += size.cx;
                nOffset += size.cx;
            } else {
                rect = CRect(CPoint(rectClient.left, nOffset), size);
                nOffset += size.cy;
            }
            if (bVisible && bOverflow) {
                // The space for the customize button is given up only for the last button, and
                // only if nothing has overflowed and there is no command. With a right edge of 100
                // and a reserve of 12, a button ending at 95 overflows if another follows, but
                // stays if it is the last.
                CSize sizeKeep = sizeReserve;
                if (CustomizeButton->CustomizeCmdId < 1 && pNext == CustomizeButton &&
                    CustomizeButton->HiddenButtons.IsEmpty())
                    sizeKeep = CSize(0, 0);
                if ((bHorz && rect.right > rectClient.right - sizeKeep.cx) ||
                    (!bHorz && rect.bottom > rectClient.bottom - sizeKeep.cy)) {
                    bVisible = FALSE;
                    if (bHorz)
                        nRowLength -= size.cx;
                    // The offset goes back, so a narrower button further on can still take the
                    // free place.
                    nOffset = nOffsetBefore;
                    CustomizeButton->HiddenButtons.AddTail(pButton);
                }
            }
        }
        // The button hears of a change of visibility only, not of each layout.
        if (pButton->IsHidden != !bVisible) {
            pButton->IsHidden = !bVisible;
            pButton->OnShow(bVisible);
        }
        // An overflowed button still gets the rectangle it would have had, so the rectangle alone
        // does not tell whether a button is shown; IsHidden does.
        if (rect != CRect(pButton->Rect)) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
        // A button that is not shown leaves the flag as it was. Two separators with just hidden
        // buttons between them therefore count as neighbours, and the second is hidden.
        if (bVisible)
            bPrevSeparator = IsSeparatorButton(pButton);
        if (bHorz && bRowEnds) {
            // Half of the unused width goes to the left of the row: a client width of 200 with 150
            // pixels of buttons and a start of 1 gives (200 - 150 - 1) / 2 = 24. This is done just
            // for floating bars with text labels.
            int nCenter = (rectClient.right - nRowLength - nStart) / 2;
            if (bFloating && TextLabels && nCenter > 0)
                CenterRow(posButton, nCenter);
            nOffset = nStart;
            nRowLength = 0;
            nRowTop += nRowHeight + kRowGap;
        }
    }

    if (CustomizeButton != NULL) {
        CRect rect(0, 0, 0, 0);
        // The button shows when it has a command of its own or buttons to offer, but not on a
        // floating bar or while customizing in a rebar.
        BOOL bShow = !((CustomizeButton->CustomizeCmdId < 1 && CustomizeButton->HiddenButtons.IsEmpty()) ||
                       bFloating || bReBarCustomize);
        if (bShow && bHorz)
            rect.SetRect(rectClient.right - sizeReserve.cx, rectClient.top, rectClient.right - 1, rectClient.bottom);
        else if (bShow)
            rect.SetRect(rectClient.left, rectClient.bottom - 1 - sizeReserve.cy, rectClient.right,
                         rectClient.bottom - 1);
        // Equal values mean that the stored state is the opposite of the wanted one, so the button
        // has to be told.
        if (CustomizeButton->IsHidden == bShow) {
            CustomizeButton->IsHidden = !bShow;
            CustomizeButton->OnShow(bShow);
        }
        if (rect != CRect(CustomizeButton->Rect)) {
            CustomizeButton->Rect = rect;
            CustomizeButton->OnMove();
        }
    }
    dc.SelectObject(pOldFont);
    UpdateTooltips();
    RedrawCustomizeButton();
}

// Walks backwards from the last button of a row and shifts its buttons to the right by the offset.
void CUIXToolBar::CenterRow(POSITION posRowEnd, int nOffset)
{
    for (POSITION pos = posRowEnd; pos != NULL;) {
        POSITION posThis = pos;
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetPrev(pos);
        // A Wrap flag on an earlier button marks the end of the row above. The button at posRowEnd
        // may carry the flag itself, so it is exempt from the test.
        if (posThis != posRowEnd && pButton->Wrap)
            break;
        CRect rect = pButton->Rect;
        // Buttons without an area, such as hidden ones and suppressed separators, have nothing to
        // shift.
        if (rect.IsRectEmpty())
            continue;
        rect.OffsetRect(nOffset, 0);
        pButton->Rect = rect;
        pButton->OnMove();
    }
}

void CUIXToolBar::GetButtonInvalidateRect(const CUIXToolbarButton* pButton, CRect& rect, BOOL bIncludeWrapGap) const
{
    rect = pButton->Rect;
    if (!pButton->Wrap || !bIncludeWrapGap)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    // For a button that ends a row the result is the gap below it across the whole client width,
    // not the button itself: a bottom edge of 22 gives the strip from 22 to 27.
    rect.SetRect(rectClient.left, rect.bottom, rectClient.right, rect.bottom + kRowGap);
}

int CUIXToolBar::GetVisibleButtonCount() const
{
    int nCount = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;)
        if (((CUIXToolbarButton*)Buttons.GetNext(pos))->IsVisibleItem())
            nCount++;
    return nCount;
}

void CUIXToolBar::RedrawCustomizeButton()
{
    if (GetSafeHwnd() == NULL || CustomizeButton == NULL)
        return;
    CRect rect = CustomizeButton->GetInvalidateRect();
    if (CustomizeButton->ExtendedLook)
        rect.InflateRect(CustomizeButton->ExtraFrameSize);
    // The look may paint the chevron's shadow beyond its rectangle.
    rect.right += 10;
    rect.bottom += 10;
    RedrawWindow(rect, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

//////////////////////////////////////////////////////////////////////////////
// Re-layout and the bar's own size

void CUIXToolBar::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    // In a batch, a bar whose window and buttons stay where they were keeps its pixels.
    const BOOL bBatch = LayoutPaintBatchDepth > 0;
    std::vector<LayoutSnapshot> before;
    // The snapshot has to be taken before the label flags, the bar's size or the buttons change,
    // or there would be nothing to compare with.
    if (bBatch)
        TakeLayoutSnapshot(before);
    const BOOL bHorz = IsLayoutHorizontal();
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        // These flags come before the sizing, since CalcMaxButtonHeight measures just the buttons
        // that have their text below.
        pButton->TextBelow = !IsSeparatorButton(pButton) && TextLabels && bHorz;
    }
    // The size of a bar in a rebar is governed by its band, so the band is given the new sizes
    // instead of the window being resized here.
    if (DYNAMIC_DOWNCAST(CUIXReBar, GetParent()) != NULL)
        UpdateReBarBand();
    else
        AdjustBarSize();
    // The buttons are placed after the resize because they are fitted into the client area the bar
    // has by then.
    AdjustLocations();
    if (!bBatch) {
        // A hidden bar is painted whole when it is shown.
        if (GetStyle() & WS_VISIBLE)
            RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    std::vector<LayoutSnapshot> after;
    TakeLayoutSnapshot(after);
    // Without RDW_UPDATENOW the area is only marked for painting, and EndLayoutPaintBatch does the
    // painting for the whole parent in one go.
    if (after != before)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_ERASE | RDW_INVALIDATE);
    // What a move left to paint is painted with the rest when the batch ends.
    const HWND hWndParent = ::GetParent(m_hWnd);
    if (std::find(LayoutPaintParents.begin(), LayoutPaintParents.end(), hWndParent) == LayoutPaintParents.end())
        LayoutPaintParents.push_back(hWndParent);
}

void CUIXToolBar::TakeLayoutSnapshot(std::vector<LayoutSnapshot>& snapshot) const
{
    snapshot.clear();
    // The window first, then each button.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // The window's rectangle is in screen coordinates, so a bar that moved as a whole differs too,
    // although its buttons kept their places inside it.
    snapshot.push_back({rectWindow, (GetStyle() & WS_VISIBLE) != 0, 0});
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        const CUIXToolbarButton* pButton = (const CUIXToolbarButton*)Buttons.GetNext(pos);
        // The two flags are packed into one number, so a button with its text below that also ends
        // a row gives 1 + 2 = 3.
        snapshot.push_back({pButton->Rect, !!pButton->Visible,
                            (pButton->TextBelow ? 1 : 0) | (pButton->Wrap ? 2 : 0)});
    }
}

void CUIXToolBar::BeginLayoutPaintBatch()
{
    LayoutPaintBatchDepth++;
}

void CUIXToolBar::EndLayoutPaintBatch()
{
    // An end without a matching begin is ignored, and an inner end just lowers the count.
    if (LayoutPaintBatchDepth == 0 || --LayoutPaintBatchDepth > 0)
        return;
    std::vector<HWND> parents;
    // The list is emptied before the painting starts. Painting can run other code that lays out
    // bars, and that must not alter the list this loop goes through.
    parents.swap(LayoutPaintParents);
    for (HWND hWnd : parents) {
        // A parent may have been destroyed since its bar was laid out.
        if (::IsWindow(hWnd))
            ::RedrawWindow(hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

// Looks for the band whose child is this bar and gives it the bar's new sizes. Returns FALSE when
// no band holds the bar.
BOOL CUIXToolBar::UpdateReBarBand()
{
    CWnd* pReBar = GetParent();
    const int nBands = (int)pReBar->SendMessage(RB_GETBANDCOUNT);
    for (int i = 0; i < nBands; i++) {
        REBARBANDINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        if (!pReBar->SendMessage(RB_GETBANDINFO, i, (LPARAM)&info) || info.hwndChild != m_hWnd)
            continue;
        MaxButtonHeight = CalcMaxButtonHeight();
        CSize size = CalcSize(FALSE);
        CRect rectInside(0, 0, 0, 0);
        CalcInsideRect(rectInside, TRUE);
        // Subtracting the negative inside size adds the borders, as in CalcLayout.
        size.cx = std::max<LONG>(0, size.cx - rectInside.Width());
        size.cy = std::max<LONG>(0, size.cy - rectInside.Height());
        info.fMask = RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        // The band may be narrowed down to a single button, since AdjustLocations moves what no
        // longer fits into the customize button. The ideal width is that of the full bar.
        info.cxMinChild = DefaultButtonSize.cx;
        info.cyMinChild = size.cy;
        info.cxIdeal = size.cx;
        // The rebar moves this bar while it takes the new size; that move must not lay the band out again.
        InReBarLayout = TRUE;
        pReBar->SendMessage(RB_SETBANDINFO, i, (LPARAM)&info);
        InReBarLayout = FALSE;
        return TRUE;
    }
    return FALSE;
}

void CUIXToolBar::AdjustBarSize()
{
    CWnd* pFrame = FindParentFrameAcrossMiniFrames(this);
    if (GetSafeHwnd() == NULL || pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return;
    const BOOL bHorz = IsLayoutHorizontal();
    // A bar outside a dock bar asks for the stretched length, which comes back as 32767 and is
    // turned into a real length below.
    CSize size = CalcFixedLayout(GetParentDockBar() == NULL, bHorz);
    CRect rectParent(0, 0, 0, 0);
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->GetClientRect(rectParent);
    // Only a side carrying the stretch mark is changed: in a parent 800 pixels wide it becomes
    // 800, or 600 if MaxStretchLength is 600. A MaxStretchLength of 0 sets no limit.
    auto fitStretched = [this](LONG& nSide, int nParentSide) {
        if (nSide != kStretched)
            return;
        nSide = nParentSide;
        if (MaxStretchLength != 0)
            nSide = std::min<LONG>(nSide, MaxStretchLength);
    };
    fitStretched(size.cx, rectParent.Width());
    fitStretched(size.cy, rectParent.Height());
    if (CUIXTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CUIXTabWnd, pParent)) {
        // A bar that is a tab's page fills the tab window's page area.
        CRect rectArea;
        pTabWnd->GetWndArea(rectArea);
        SetWindowPos(NULL, 0, 0, rectArea.Width(), rectArea.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // Just the thickness is compared. A bar whose length alone differs is not resized here.
        if ((bHorz && rectWindow.Height() != size.cy) || (!bHorz && rectWindow.Width() != size.cx)) {
            CSize sizeNew = size;
            // While customizing, the bar may become smaller than its usual minimum size.
            if (!CustomizeMode) {
                CSize sizeMin;
                GetMinSize(sizeMin);
                sizeNew.cx = std::max(sizeNew.cx, sizeMin.cx);
                sizeNew.cy = std::max(sizeNew.cy, sizeMin.cy);
            }
            SetWindowPos(NULL, 0, 0, sizeNew.cx, sizeNew.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            UpdateVirtualRect();
        }
    }
    CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame);
    // A docked bar is finished here: its row takes the thickness, then the frame lays out its
    // contents. The cases below are for bars outside a dock row.
    if (!IsFloating() && IsVisible() && parentDockBar != NULL && dockBarRow != NULL) {
        // The row takes the bar's new thickness.
        const int nThickness = bHorz ? size.cy : size.cx;
        if (dockBarRow->GetRowHeight() != nThickness)
            parentDockBar->ResizeRow(dockBarRow, nThickness, TRUE);
        // Customizing can change the length of the bar, so its neighbours in the row are arranged
        // again around the new size.
        if (CustomizeMode) {
            UpdateVirtualRect(size);
            dockBarRow->ArrangeBars(this);
        }
        if (pFrameWnd != NULL)
            pFrameWnd->RecalcLayout(TRUE);
        return;
    }
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        // A mini frame that holds the bar directly is fitted around it; if another window lies
        // between them, the layout of the parent frame below is used instead.
        if (pParent == pMiniFrame) {
            pMiniFrame->SizeToContent();
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            return;
        }
    }
    if (pFrameWnd != NULL && !IsKindOf(RUNTIME_CLASS(CUIXDropDownToolBar)))
        pFrameWnd->RecalcLayout();
}

void CUIXToolBar::RecalcLayoutNow()
{
    if (IsFloating())
        RecalcLayout();
    else
        AdjustSizeImmediate(TRUE);
}

//////////////////////////////////////////////////////////////////////////////
// Switches

void CUIXToolBar::EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const CString& strCustomizeText,
                                        BOOL bQuickCustomize)
{
    BOOL bChanged = FALSE;
    // If the button exists already, its command and text are replaced without a new layout; the
    // repaint at the end shows them.
    if (bEnable && CustomizeButton != NULL) {
        CustomizeButton->CustomizeCmdId = iCustomizeCmd;
        CustomizeButton->Text = strCustomizeText;
    } else if (bEnable) {
        if (InsertButtonCopy(CCustomizeButton(iCustomizeCmd, strCustomizeText), -1) < 0)
            return;
        // The list holds a copy of the button passed in, so the pointer is taken from the list.
        // The button has to stay at the tail: measuring and wrapping look for it there, and
        // removing it takes the tail.
        CustomizeButton = DYNAMIC_DOWNCAST(CCustomizeButton, Buttons.GetTail());
        bChanged = TRUE;
    } else if (CustomizeButton != NULL) {
        delete Buttons.RemoveTail();
        // The pointer is cleared before RecalcLayout, which would otherwise reach the deleted
        // button through it.
        CustomizeButton = NULL;
        bChanged = TRUE;
    }
    QuickCustomize = bQuickCustomize;
    if (bChanged) {
        RecalcLayout();
        if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
            pMiniFrame->RecalcLayout();
    }
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CUIXToolBar::EnableTextLabels(BOOL bEnable)
{
    // Menu bars do not take part in the text label switch.
    if (MenuMode)
        return;
    TextLabels = bEnable;
    RecalcLayout();
}

void CUIXToolBar::SetLargeIcons(BOOL bLargeIcons)
{
    LargeIcons = bLargeIcons;
    // The sizes are worked out from the normal ones, so switching repeatedly does not add up
    // rounding: with a factor of 1.5 a width of 23 gives 35, and switching back gives 23 again.
    auto scale = [bLargeIcons](CSize size) {
        if (!bLargeIcons)
            return size;
        return CSize((int)(size.cx * LargeIconFactor + 0.5), (int)(size.cy * LargeIconFactor + 0.5));
    };
    CurrentButtonSize = scale(DefaultButtonSize);
    CurrentImageSize = scale(DefaultImageSize);
    for (POSITION pos = AllToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pBar = (CUIXToolBar*)AllToolbars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL)
            continue;
        if (pBar->Locked) {
            CSize sizeButton = scale(pBar->LockedButtonSize);
            CSize sizeImage = scale(pBar->LockedImageSize);
            // A locked bar whose sizes already match is skipped, which spares its layout. The
            // sizes of the other bars are shared and were changed above, so those bars are laid
            // out regardless.
            if (sizeButton == pBar->LockedCurrentButtonSize && sizeImage == pBar->LockedCurrentImageSize)
                continue;
            pBar->LockedCurrentButtonSize = sizeButton;
            pBar->LockedCurrentImageSize = sizeImage;
        }
        pBar->RecalcLayout();
        pBar->OnLargeIconsChanged();
        // The new size of a locked bar also affects the control bar it sits in, so that one is
        // laid out after it.
        if (pBar->Locked)
            if (CUIXBaseControlBar* pParentBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pBar->GetParent()))
                pParentBar->RecalcLayout();
    }
}

CSize CUIXToolBar::GetMenuButtonSize()
{
    // A width of -1 means that no separate menu button size has been set.
    return MenuButtonSize.cx == -1 ? DefaultButtonSize : MenuButtonSize;
}

// Dragging a button away from the one before it puts a separator between them, and dragging it
// back removes a visible separator there. Movement across the bar is ignored.
void CUIXToolBar::StartGroupByDrag(CUIXToolbarButton* pButton, CPoint ptStart, CPoint ptEnd)
{
    int iIndex = ButtonToIndex(pButton);
    // The first button has nothing before it to be separated from, and a negative index means the
    // button is not in the bar.
    if (iIndex <= 0)
        return;
    int nDistance = IsLayoutHorizontal() ? ptEnd.x - ptStart.x : ptEnd.y - ptStart.y;
    // A drag of 5 pixels does nothing in either direction; 6 is enough.
    if (abs(nDistance) <= kGroupDragThreshold)
        return;
    CUIXToolbarButton* pPrev = GetButton(iIndex - 1);
    if (nDistance > 0 && !IsSeparatorButton(pPrev))
        InsertSeparator(iIndex);
    else if (nDistance < 0 && IsSeparatorButton(pPrev) && !pPrev->IsHidden)
        RemoveButton(iIndex - 1);
    else
        return;
    RecalcLayout();
    // The indices behind the inserted or removed separator have shifted, so the old selection
    // could point at another button.
    SelectedIndex = -1;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

//////////////////////////////////////////////////////////////////////////////
// Window size and shape

void CUIXToolBar::UpdateWindowRegion()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (RoundShape && GetParentDockBar() != NULL) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The region leaves out its right and bottom edges, so one pixel is added to cover the
        // whole window.
        HRGN hRegion = ::CreateRoundRectRgn(0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, 4, 4);
        // The system owns the region once it has been set, so the handle is not deleted here.
        SetWindowRgn(hRegion, FALSE);
        return;
    }
    // Taking away a region is a frame change of the window (its sizes computed and sent again): a bar without one
    // is left alone.
    RECT rectRegion;
    if (::GetWindowRgnBox(m_hWnd, &rectRegion) != ERROR)
        SetWindowRgn(NULL, FALSE);
}

void CUIXToolBar::OnSize(UINT nType, int cx, int cy)
{
    UpdateWindowRegion();
    CUIXBaseToolBar::OnSize(nType, cx, cy);
    if (CustomizeMode && !Locked)
        OnCancelMode();
    if (!NoLayoutOnSize)
        AdjustLocations();
    CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame();
    CMenu* pSysMenu = pMiniFrame != NULL ? pMiniFrame->GetSystemMenu(FALSE) : NULL;
    if (pSysMenu != NULL) {
        // The mini frame of a toolbar offers no restore, minimize or maximize. This runs at each
        // size change, and once the items are gone the calls have no effect.
        pSysMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
        pSysMenu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
        pSysMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
        if (!CanBeClosed())
            pSysMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    }
}

void CUIXToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CUIXBaseToolBar::OnWindowPosChanging(lpwndpos);
    // The layout changes the band, and the rebar then moves this bar, which leads back here. The
    // flag breaks that circle.
    if (!InReBarLayout && DYNAMIC_DOWNCAST(CUIXReBar, GetParent()) != NULL) {
        InReBarLayout = TRUE;
        RecalcLayout();
        InReBarLayout = FALSE;
    }
}

void CUIXToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    BOOL bGrew = FALSE;
    // With SWP_NOSIZE the sizes in the structure carry no meaning, so the last known size is kept.
    // The comparison must come before it is overwritten.
    if ((lpwndpos->flags & SWP_NOSIZE) == 0) {
        bGrew = lpwndpos->cx > LastSize.cx || lpwndpos->cy > LastSize.cy;
        LastSize = CSize(lpwndpos->cx, lpwndpos->cy);
    }
    CUIXBaseToolBar::OnWindowPosChanged(lpwndpos);
    // A bar on a window not shown yet (a popup placing itself before it opens) is painted whole when it shows.
    if ((bGrew || DYNAMIC_DOWNCAST(CUIXReBar, GetParent()) != NULL) && IsWindowVisible())
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    RedrawCustomizeButton();
}

void CUIXToolBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CUIXBaseToolBar::OnSettingChange(uFlags, lpszSection);
    if (uFlags == SPI_SETICONTITLELOGFONT || uFlags == SPI_SETNONCLIENTMETRICS || uFlags == SPI_SETWORKAREA) {
        // The fonts are renewed first, because the layout measures text with them.
        g_uixGlobalData.UpdateFonts();
        RecalcLayout();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Sibling row

BOOL CUIXToolBar::IsOneRowWithSibling() const
{
    // Two bars without a row are not taken as sharing one.
    return SiblingToolBar != NULL && GetDockBarRow() != NULL && GetDockBarRow() == SiblingToolBar->GetDockBarRow();
}

BOOL CUIXToolBar::CanShareRowWithSibling() const
{
    if (!SiblingRowEnabled || SiblingToolBar == NULL)
        return FALSE;
    CUIXDockBar* pDockBar = SiblingToolBar->GetParentDockBar();
    return pDockBar != NULL && pDockBar == GetParentDockBar();
}

void CUIXToolBar::SetOneRowWithSibling()
{
    if (!SiblingRowEnabled || SiblingToolBar == NULL || IsOneRowWithSibling())
        return;
    // The bar that counts as first is the one that moves, so it joins the row of the other bar.
    // SetTwoRowsWithSibling chooses the opposite way.
    CUIXToolBar* pMoving = SiblingIsFirst ? SiblingToolBar : this;
    CUIXToolBar* pStaying = SiblingIsFirst ? this : SiblingToolBar;
    CUIXDockBarRow* pTarget = pStaying->GetDockBarRow();
    if (pTarget == NULL)
        return;
    // The bar leaves its old row before it joins the new one, so it is not listed in two rows at
    // once. The target was checked before, so a bar is not taken out without a row to go to.
    if (CUIXDockBarRow* pOld = pMoving->GetDockBarRow())
        pOld->RemoveControlBar(pMoving);
    pTarget->AddControlBar(pMoving, 5);
}

void CUIXToolBar::SetTwoRowsWithSibling()
{
    if (!SiblingRowEnabled || SiblingToolBar == NULL || !IsOneRowWithSibling())
        return;
    CUIXToolBar* pMoving = SiblingIsFirst ? this : SiblingToolBar;
    CUIXToolBar* pStaying = SiblingIsFirst ? SiblingToolBar : this;
    CUIXDockBarRow* pShared = pMoving->GetDockBarRow();
    CUIXDockBar* pDockBar = pMoving->GetParentDockBar();
    if (pDockBar == NULL)
        return;
    POSITION pos = pDockBar->GetRowList().Find(pShared);
    if (pos == NULL)
        return;
    // This moves the position on to the row after the shared one, or to NULL if the shared row is
    // the last. AddRow receives that position for the new row.
    pDockBar->GetRowList().GetNext(pos);
    pShared->RemoveControlBar(pMoving);
    // The bar is measured as a horizontal bar without stretching, and the new row gets its height.
    const CSize size = pMoving->CalcFixedLayout(FALSE, TRUE);
    CUIXDockBarRow* pNewRow = pDockBar->AddRow(pos, size.cy);
    if (pNewRow == NULL)
        return;
    pNewRow->AddControlBar(pMoving, 5);
    HDWP hdwp = ::BeginDeferWindowPos(10);
    // The bar that stays is arranged again, because its row has just lost the other one.
    pShared->ArrangeBars(pStaying);
    ::EndDeferWindowPos(hdwp);
}
