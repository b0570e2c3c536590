// CDockablePane: a pane with a caption bar (in its non-client area, so the client area is the content's)
// that keeps its width along a side of the frame.
#include "afxdockablepane.h"
#include "afxglobals.h"
#include "afxvisualmanager.h"

#include <algorithm>

// Takes the caption's height off the top of the client area and draws the caption in the strip
// this leaves. GetCaptionHeight serves both OnNcCalcSize and, through GetCaptionRect, DrawCaption,
// so the strip and the drawing agree. The size given to Create is kept and answered to the frame's
// layout.
IMPLEMENT_DYNCREATE(CDockablePane, CPane)

BEGIN_MESSAGE_MAP(CDockablePane, CPane)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_SETTEXT, &CDockablePane::OnSetText)
END_MESSAGE_MAP()

namespace {
const int kCaptionPadding = 6;
const int kCaptionTextIndent = 4;
}

CDockablePane::CDockablePane()
    : m_bHasGripper(FALSE), m_dwTabbedStyle(AFX_CBRS_REGULAR_TABS), m_sizeDocked(0, 0)
{
}

CDockablePane::~CDockablePane()
{
}

BOOL CDockablePane::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                           DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle, CCreateContext* pContext)
{
    // Set before the window exists, because WM_NCCALCSIZE already arrives during creation and asks
    // for the caption height.
    m_bHasGripper = bHasGripper;
    m_dwTabbedStyle = dwTabbedStyle;
    m_sizeDocked = CSize(rect.right - rect.left, rect.bottom - rect.top);
    // The pane draws its own caption.
    dwStyle &= ~WS_CAPTION;
    return CBasePane::CreateEx(0, NULL, lpszCaption, dwStyle | WS_CLIPCHILDREN, rect, pParentWnd, nID,
                               dwControlBarStyle, pContext);
}

int CDockablePane::GetCaptionHeight() const
{
    // A text height of 15 gives a caption of 21; without a gripper the client area loses nothing.
    return m_bHasGripper ? afxGlobalData.GetTextHeight() + kCaptionPadding : 0;
}

CRect CDockablePane::GetCaptionRect() const
{
    // Relative to the window's corner, not the client area's, as the window DC in OnNcPaint
    // expects.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    return CRect(0, 0, rectWindow.Width(), GetCaptionHeight());
}

CSize CDockablePane::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // Only the thickness counts; the 0 is the direction the layout fills. A pane created 200 by
    // 300 answers (200, 0) at the left or right side.
    return bHorz ? CSize(0, m_sizeDocked.cy) : CSize(m_sizeDocked.cx, 0);
}

void CDockablePane::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CPane::OnNcCalcSize(bCalcValidRects, lpncsp);
    // The limit keeps the top from passing the bottom: with top 100, bottom 110 and a caption of
    // 21, the top becomes 110 and the client area is empty.
    lpncsp->rgrc[0].top = std::min<LONG>(lpncsp->rgrc[0].bottom, lpncsp->rgrc[0].top + GetCaptionHeight());
}

void CDockablePane::OnNcPaint()
{
    Default();
    if (!m_bHasGripper)
        return;
    CWindowDC dc(this);
    DrawCaption(&dc);
}

void CDockablePane::DrawCaption(CDC* pDC)
{
    CRect rectCaption = GetCaptionRect();
    HWND hWndFocus = ::GetFocus();
    // The caption looks active while the focus is in the pane or in a window at any depth below
    // it.
    BOOL bActive = hWndFocus != NULL && (hWndFocus == m_hWnd || ::IsChild(m_hWnd, hWndFocus));
    COLORREF clrText = CMFCVisualManager::GetInstance()->OnDrawPaneCaption(pDC, this, bActive, rectCaption,
                                                                           CRect(0, 0, 0, 0));
    CString strTitle;
    GetWindowText(strTitle);
    CRect rectText = rectCaption;
    rectText.left += kCaptionTextIndent;
    CFont* pOldFont = pDC->SelectObject(&afxGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    pDC->DrawText(strTitle, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
}

LRESULT CDockablePane::OnSetText(WPARAM, LPARAM)
{
    // The new text is stored first, since the redraw reads it back. RDW_FRAME is needed because
    // the caption lies outside the client area.
    LRESULT lResult = Default();
    if (m_bHasGripper)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    return lResult;
}
