// CReBar: a control bar over the system's rebar control; each band holds a window (often another bar), and
// the bar is as high as its rows of bands.
#include "afxwinimpl_.h"
#include "afxext.h"

IMPLEMENT_DYNAMIC(CReBar, CControlBar)

BEGIN_MESSAGE_MAP(CReBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_NOTIFY_REFLECT(RBN_HEIGHTCHANGE, &CReBar::OnHeightChange)
END_MESSAGE_MAP()

CReBar::CReBar()
{
    SetBorders(0, 0, 0, 0);
}

BOOL CReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    ASSERT(pParentWnd != NULL);
    m_dwStyle = dwStyle & CBRS_ALL;
    // The frame places the control: it must not align or size itself to its parent.
    dwStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
    if ((m_dwStyle & CBRS_ORIENT_VERT) && !(m_dwStyle & CBRS_ORIENT_HORZ))
        dwStyle |= CCS_VERT;
    VERIFY(AfxDeferRegisterClass(AFX_WNDCOMMCTL_COOL_REG));
    if (!CWnd::Create(REBARCLASSNAME, NULL, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    REBARINFO rbi = { sizeof(REBARINFO), 0, NULL };
    GetReBarCtrl().SetBarInfo(&rbi);
    return TRUE;
}

BOOL CReBar::AddBar(CWnd* pBar, LPCTSTR pszText, CBitmap* pbmp, DWORD dwStyle)
{
    REBARBANDINFO rbbi = {};
    rbbi.fMask = RBBIM_STYLE;
    rbbi.fStyle = dwStyle;
    if (pbmp != NULL) {
        rbbi.fMask |= RBBIM_BACKGROUND;
        rbbi.hbmBack = (HBITMAP)pbmp->GetSafeHandle();
    }
    return AddBarBand(pBar, rbbi, pszText);
}

BOOL CReBar::AddBar(CWnd* pBar, COLORREF clrFore, COLORREF clrBack, LPCTSTR pszText, DWORD dwStyle)
{
    REBARBANDINFO rbbi = {};
    rbbi.fMask = RBBIM_STYLE | RBBIM_COLORS;
    rbbi.fStyle = dwStyle;
    rbbi.clrFore = clrFore;
    rbbi.clrBack = clrBack;
    return AddBarBand(pBar, rbbi, pszText);
}

BOOL CReBar::AddBarBand(CWnd* pBar, REBARBANDINFO& rbbi, LPCTSTR pszText)
{
    ASSERT(pBar != NULL && pBar->m_hWnd != NULL);
    rbbi.cbSize = sizeof(REBARBANDINFO);
    if (pBar->GetParent() != this)
        pBar->SetParent(this);
    if (pszText != NULL) {
        rbbi.fMask |= RBBIM_TEXT;
        rbbi.lpText = const_cast<LPTSTR>(pszText);
    }
    // A control bar gives its own size; any other window its current one.
    CSize size;
    if (CControlBar* pControlBar = DYNAMIC_DOWNCAST(CControlBar, pBar)) {
        size = pControlBar->CalcFixedLayout(FALSE, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
    } else {
        CRect rect;
        pBar->GetWindowRect(&rect);
        size = rect.Size();
    }
    rbbi.fMask |= RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID;
    rbbi.hwndChild = pBar->m_hWnd;
    rbbi.cxMinChild = size.cx;
    rbbi.cyMinChild = size.cy;
    rbbi.cx = size.cx;
    rbbi.wID = (UINT)pBar->GetDlgCtrlID();
    if (!GetReBarCtrl().InsertBand((UINT)-1, &rbbi))
        return FALSE;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    return TRUE;
}

CSize CReBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // The rows of bands make the thickness; an empty rebar takes no room.
    int nThickness = (int)GetReBarCtrl().GetBarHeight();
    CRect rect;
    GetWindowRect(&rect);
    if (bHorz)
        return CSize(bStretch ? 32767 : rect.Width(), nThickness);
    return CSize(nThickness, bStretch ? 32767 : rect.Height());
}

CSize CReBar::CalcDynamicLayout(int, DWORD nMode)
{
    return CalcFixedLayout((nMode & LM_STRETCH) != 0, (nMode & LM_HORZ) != 0);
}

void CReBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The bands' bars are updated as the frame's descendants.
}

void CReBar::OnPaint()
{
    Default();
}

BOOL CReBar::OnEraseBkgnd(CDC*)
{
    return (BOOL)Default();
}

void CReBar::OnNcPaint()
{
    Default();
}

void CReBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CReBar::OnHeightChange(NMHDR*, LRESULT* pResult)
{
    // New rows of bands: the frame lays out again.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
    *pResult = 0;
}
