// CDockBar: the strip along one side of a frame (or inside a floating mini frame) that holds docked control
// bars side by side and is as thick as the thickest of them.
#include "afxwinimpl_.h"

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
END_MESSAGE_MAP()

CDockBar::CDockBar(BOOL bFloating)
    : m_bFloating(bFloating)
{
    m_cxLeftBorder = m_cxRightBorder = 0;
    m_cyTopBorder = m_cyBottomBorder = 0;
}

CDockBar::~CDockBar()
{
    // The bars still docked here lose their dock bar with it.
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); i++) {
        CControlBar* pBar = (CControlBar*)m_arrBars[i];
        if (pBar->m_pDockBar == this)
            pBar->m_pDockBar = NULL;
    }
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Only the side: a dock bar draws no edges, so an empty one takes no room.
    m_dwStyle = dwStyle & CBRS_ALIGN_ANY;
    if (m_bFloating)
        m_dwStyle |= CBRS_FLOATING;
    dwStyle &= ~CBRS_ALL;
    dwStyle |= WS_CHILD;
    return CWnd::Create(NULL, NULL, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

int CDockBar::GetDockedVisibleCount() const
{
    int nCount = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); i++)
        nCount += ((CControlBar*)m_arrBars[i])->IsVisible() ? 1 : 0;
    return nCount;
}

int CDockBar::FindBar(CControlBar* pBar) const
{
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); i++) {
        if (m_arrBars[i] == pBar)
            return (int)i;
    }
    return -1;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    ASSERT(pBar != NULL && pBar != this);
    CDockBar* pOldDockBar = pBar->m_pDockBar;
    if (pOldDockBar != this) {
        // Commands of the bar keep going to the frame it was made on.
        if (pBar->m_hWndOwner == NULL && pBar->m_pDockSite != NULL)
            pBar->m_hWndOwner = pBar->m_pDockSite->m_hWnd;
        ::SetParent(pBar->m_hWnd, m_hWnd);
        pBar->m_pDockBar = this;
        if (pOldDockBar != NULL) {
            int nPos = pOldDockBar->FindBar(pBar);
            if (nPos >= 0)
                pOldDockBar->m_arrBars.RemoveAt(nPos);
        }
    } else {
        m_arrBars.RemoveAt(FindBar(pBar));
    }

    // Before the first bar that starts beyond the requested place; at the end without one.
    INT_PTR nInsert = m_arrBars.GetSize();
    BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    for (INT_PTR i = 0; lpRect != NULL && i < m_arrBars.GetSize(); i++) {
        CRect rectBar;
        ((CControlBar*)m_arrBars[i])->GetWindowRect(&rectBar);
        if (bHorz ? rectBar.left > lpRect->left : rectBar.top > lpRect->top) {
            nInsert = i;
            break;
        }
    }
    m_arrBars.InsertAt(nInsert, pBar);

    // The bar takes this side (and the floating state) as its own.
    DWORD dwStyle = (pBar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | (m_dwStyle & (CBRS_ALIGN_ANY | CBRS_FLOATING));
    pBar->SetBarStyle(dwStyle);

    // An emptied floating frame goes; this dock bar is not part of it any more.
    if (pOldDockBar != NULL && pOldDockBar != this && pOldDockBar->m_bFloating && pOldDockBar->m_arrBars.GetSize() == 0) {
        CWnd* pMiniFrame = pOldDockBar->GetParent();
        if (pMiniFrame != NULL)
            pMiniFrame->DestroyWindow();
    }
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar)
{
    int nPos = FindBar(pBar);
    if (nPos < 0)
        return FALSE;
    m_arrBars.RemoveAt(nPos);
    if (pBar->m_pDockBar == this)
        pBar->m_pDockBar = NULL;
    if (m_bFloating && m_arrBars.GetSize() == 0) {
        // The mini frame holding this dock bar goes with its last bar (and this object with it).
        CWnd* pMiniFrame = GetParent();
        if (pMiniFrame != NULL)
            pMiniFrame->DestroyWindow();
    }
    return TRUE;
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    CPoint pos(0, 0);
    int nThickness = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); i++) {
        CControlBar* pBar = (CControlBar*)m_arrBars[i];
        BOOL bVisible = pBar->IsVisible();
        // A show or hide waiting for the layout happens now.
        UINT nShowFlag = 0;
        if (pBar->m_nStateFlags & (CControlBar::delayShow | CControlBar::delayHide)) {
            nShowFlag = bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
            pBar->m_nStateFlags &= ~(CControlBar::delayShow | CControlBar::delayHide);
        }
        if (!bVisible) {
            if (nShowFlag != 0)
                pBar->SetWindowPos(NULL, 0, 0, 0, 0, nShowFlag | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            continue;
        }
        CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
        pBar->SetWindowPos(NULL, pos.x, pos.y, size.cx, size.cy, nShowFlag | SWP_NOZORDER | SWP_NOACTIVATE);
        if (bHorz) {
            pos.x += size.cx;
            nThickness = std::max(nThickness, (int)size.cy);
        } else {
            pos.y += size.cy;
            nThickness = std::max(nThickness, (int)size.cx);
        }
    }
    if (m_bFloating)
        return bHorz ? CSize(pos.x, nThickness) : CSize(nThickness, pos.y);
    if (bHorz)
        return CSize(bStretch ? 32767 : pos.x, nThickness);
    return CSize(nThickness, bStretch ? 32767 : pos.y);
}

void CDockBar::DoPaint(CDC*)
{
    // The background is the class's button face; the bars paint themselves.
}
