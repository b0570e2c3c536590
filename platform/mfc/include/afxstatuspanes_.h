// afxstatuspanes_.h - what the status bars of the layer and of the UI library share (internal to them): the
// panes made from indicator ids, their rectangles along the bar, the message pane, and the size box at the bar's
// right end. A pane type has the fields nID, nStyle, cxText and strText.
//   AfxStatusPanes
#pragma once

#include "afxext.h"

#include <algorithm>
#include <functional>
#include <vector>

struct AfxStatusPanes
{
    // Pixels between a pane's border and its text, and between two panes.
    static const int kTextMargin = 3;
    static const int kPaneGap = 2;

    // One pane per id: ID_SEPARATOR makes a text pane (the first one stretches: the message pane), any other id an
    // indicator as wide as its string resource (textWidth measures it), which it shows. FALSE when an indicator
    // has no string.
    template <class Pane>
    static BOOL Make(std::vector<Pane>& panes, const UINT* lpIDArray, int nIDCount,
                     const std::function<int(const CString&)>& textWidth)
    {
        panes.clear();
        BOOL bResult = TRUE;
        BOOL bStretchGiven = FALSE;
        for (int i = 0; i < nIDCount; i++) {
            Pane pane;
            pane.nID = lpIDArray[i];
            pane.nStyle = SBPS_NORMAL;
            pane.cxText = 0;
            if (pane.nID == ID_SEPARATOR) {
                if (!bStretchGiven) {
                    pane.nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
                    bStretchGiven = TRUE;
                }
            } else if (pane.strText.LoadString(pane.nID)) {
                pane.cxText = textWidth(pane.strText);
            } else {
                bResult = FALSE;
            }
            panes.push_back(pane);
        }
        return bResult;
    }

    // The pane at nIndex, NULL when there is none.
    template <class Pane>
    static Pane* At(std::vector<Pane>& panes, int nIndex)
    {
        return nIndex >= 0 && nIndex < (int)panes.size() ? &panes[nIndex] : NULL;
    }
    template <class Pane>
    static const Pane* At(const std::vector<Pane>& panes, int nIndex)
    {
        return nIndex >= 0 && nIndex < (int)panes.size() ? &panes[nIndex] : NULL;
    }

    // A pane's id, style and text width, written or read; FALSE (nothing touched) when there is no such pane.
    template <class Pane>
    static BOOL SetInfo(std::vector<Pane>& panes, int nIndex, UINT nID, UINT nStyle, int cxWidth)
    {
        Pane* pPane = At(panes, nIndex);
        if (pPane == NULL)
            return FALSE;
        pPane->nID = nID;
        pPane->nStyle = nStyle;
        pPane->cxText = cxWidth;
        return TRUE;
    }
    template <class Pane>
    static void GetInfo(const std::vector<Pane>& panes, int nIndex, UINT& nID, UINT& nStyle, int& cxWidth)
    {
        ASSERT(At(panes, nIndex) != NULL);
        if (const Pane* pPane = At(panes, nIndex)) {
            nID = pPane->nID;
            nStyle = pPane->nStyle;
            cxWidth = pPane->cxText;
        }
    }

    // The index of the message pane (the stretching one, else the first); -1 without panes.
    template <class Pane>
    static int MessagePane(const std::vector<Pane>& panes)
    {
        for (size_t i = 0; i < panes.size(); i++)
            if (panes[i].nStyle & SBPS_STRETCH)
                return (int)i;
        return panes.empty() ? -1 : 0;
    }

    // The panes' rectangles along rect: fixed panes as wide as their text and margins, the stretching pane takes
    // the rest; with bSizeBox a square size box at the right end first (else empty).
    template <class Pane>
    static void Rects(const std::vector<Pane>& panes, CRect rect, BOOL bSizeBox, std::vector<CRect>& rects,
                      CRect& rectSizeBox)
    {
        rectSizeBox.SetRectEmpty();
        if (bSizeBox) {
            rectSizeBox = CRect(rect.right - rect.Height(), rect.top, rect.right, rect.bottom);
            rect.right = rectSizeBox.left;
        }
        int cxFixed = 0;
        for (const Pane& pane : panes) {
            if (!(pane.nStyle & SBPS_STRETCH))
                cxFixed += pane.cxText + 2 * kTextMargin;
            cxFixed += kPaneGap;
        }
        const int cxStretch = std::max(0, rect.Width() - cxFixed);
        rects.clear();
        int x = rect.left;
        for (const Pane& pane : panes) {
            const int cx = (pane.nStyle & SBPS_STRETCH) ? cxStretch : pane.cxText + 2 * kTextMargin;
            rects.push_back(CRect(x, rect.top, x + cx, rect.bottom));
            x += cx + kPaneGap;
        }
    }

    // The width of the panes with their margins and gaps.
    template <class Pane>
    static int Width(const std::vector<Pane>& panes)
    {
        int cx = 0;
        for (const Pane& pane : panes)
            cx += pane.cxText + 2 * kTextMargin + kPaneGap;
        return cx;
    }

    // A bar shows a size box while its frame can be sized and is not maximized.
    static BOOL HasSizeBox(const CWnd* pBar)
    {
        const CWnd* pParent = pBar->GetParent();
        return pParent != NULL && (pParent->GetStyle() & WS_THICKFRAME) != 0 && !pParent->IsZoomed();
    }

    // Over the size box the cursor is the diagonal sizing one: TRUE when it was set.
    static BOOL SetSizeBoxCursor(CWnd* pBar, const CRect& rectSizeBox)
    {
        CPoint point;
        ::GetCursorPos(&point);
        pBar->ScreenToClient(&point);
        if (!rectSizeBox.PtInRect(point))
            return FALSE;
        ::SetCursor(::LoadCursor(NULL, IDC_SIZENWSE));
        return TRUE;
    }

    // A press on the size box sizes the frame from its bottom-right corner: TRUE when it was one.
    static BOOL PressSizeBox(CWnd* pBar, const CRect& rectSizeBox, CPoint point)
    {
        CWnd* pParent = pBar->GetParent();
        if (pParent == NULL || !rectSizeBox.PtInRect(point))
            return FALSE;
        pBar->ClientToScreen(&point);
        pParent->SendMessage(WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, MAKELPARAM(point.x, point.y));
        return TRUE;
    }
};
