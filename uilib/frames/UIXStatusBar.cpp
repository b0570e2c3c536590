/*
 * Keeps a row of panes, lays them out through AfxStatusPanes and paints them through the visual
 * manager. Layout is never stored: painting, invalidation and the mouse handlers each take fresh
 * rectangles from CalcPaneRects for the current client width. Setters change the pane data first,
 * then invalidate one pane, or the whole bar when neighbours may move. Window text and idle
 * command updates both end in the same pane setters. Data set before the window exists is kept and
 * appears once it is painted.
 */
#include "UIXStatusBar.h"

#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

IMPLEMENT_DYNCREATE(CUIXStatusBar, CUIXBaseControlBar)

BEGIN_MESSAGE_MAP(CUIXStatusBar, CUIXBaseControlBar)
    ON_MESSAGE(WM_SETTEXT, &CUIXStatusBar::OnSetText)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The command state of the panes: an enabled indicator shows its text, a checked one pops out.
class CPaneCmdUI : public CCmdUI
{
public:
    // m_pOther names the control being updated. The base Enable and SetText would act on that
    // window, the whole bar, so both are overridden to reach a single pane.
    explicit CPaneCmdUI(CUIXStatusBar* pBar) : bar(pBar) { m_pOther = pBar; }
    void Enable(BOOL bOn) override
    {
        // DoUpdate in the base class reads this flag to tell whether a handler called Enable.
        m_bEnableChanged = TRUE;
        Change(SBPS_DISABLED, bOn ? 0 : SBPS_DISABLED);
    }
    // Each nonzero check value pops the pane out, so the indeterminate state 2 looks the same as
    // 1.
    void SetCheck(int nCheck) override { Change(SBPS_POPOUT, nCheck != 0 ? SBPS_POPOUT : 0); }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR lpszText) override { bar->SetPaneText((int)m_nIndex, lpszText); }

private:
    void Change(UINT nMask, UINT nBits)
    {
        // The current style is read back and only the masked bits are replaced, so enabling a pane
        // keeps its pop-out and stretch bits.
        const UINT nStyle = bar->GetPaneStyle((int)m_nIndex);
        bar->SetPaneStyle((int)m_nIndex, (nStyle & ~nMask) | nBits);
    }
    CUIXStatusBar* bar;
};

} // namespace

CUIXStatusBar::CUIXStatusBar()
{
}

BOOL CUIXStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CUIXStatusBar::CreateEx(CWnd* pParentWnd, DWORD /*dwCtrlStyle*/, DWORD dwStyle, UINT nID)
{
    // The CBRS_ bits are the bar's, the rest the window's.
    SetBarStyle((GetBarStyle() & ~CBRS_ALL) | (dwStyle & CBRS_ALL));
    // The new window is forced to be a child that clips its siblings, whatever the caller passes.
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_CLIPSIBLINGS;
    if (!CUIXBaseControlBar::CreateEx(0, g_uixGlobalData.RegisterWindowClass(_T("UIXStatusBar")), NULL,
                                      dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID, 0))
        return FALSE;
    SetBarStyle((GetBarStyle() & ~CBRS_ALL) | (dwStyle & CBRS_ALL));
    if (CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pParentWnd))
        pManager->AddControlBar(this, FALSE);
    return TRUE;
}

// Measures on a screen DC, so it works before the bar has a window. The font has to match the one
// DoPaint selects, or indicator panes would not fit their text.
int CUIXStatusBar::TextWidth(const CString& strText) const
{
    CWindowDC dc(NULL);
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    const CSize size = dc.GetTextExtent(strText);
    dc.SelectObject(pOldFont);
    return size.cx;
}

BOOL CUIXStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    ASSERT(nIDCount >= 1 && lpIDArray != NULL);
    const BOOL bResult = AfxStatusPanes::Make(panes, lpIDArray, nIDCount,
                                              [this](const CString& strText) { return TextWidth(strText); });
    // The message shown before there were panes stays.
    const int nMessage = AfxStatusPanes::MessagePane(panes);
    // Only a separator pane takes over the kept message; an indicator in that place retains its
    // own string.
    if (nMessage >= 0 && panes[nMessage].nID == ID_SEPARATOR)
        panes[nMessage].strText = messageText;
    // The panes and layout are refreshed even when bResult is FALSE. Before the window exists
    // there is nothing to redraw.
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        CUIXGlobalUtils::ForceAdjustLayout(CUIXGlobalUtils::FindDockManager(GetParent()));
    }
    return bResult;
}

// Answers the first match, so ID_SEPARATOR finds the first text pane; -1 means no pane has the id.
int CUIXStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < panes.size(); i++)
        if (panes[i].nID == nIDFind)
            return (int)i;
    return -1;
}

// Answers 0 out of range, a value OnUpdateCmdUI skips.
UINT CUIXStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? panes[nIndex].nID : 0;
}

// The message index is tested before the range, so 255 means the message pane whatever the number
// of panes.
int CUIXStatusBar::ResolveIndex(int nIndex) const
{
    if (nIndex == kMessagePane)
        return AfxStatusPanes::MessagePane(panes);
    return nIndex >= 0 && nIndex < GetCount() ? nIndex : -1;
}

void CUIXStatusBar::InvalidatePane(int nIndex, BOOL bUpdate)
{
    // Setters call this without checking for a window, so the check is made here.
    if (GetSafeHwnd() == NULL)
        return;
    CRect rect;
    GetItemRect(nIndex, rect);
    InvalidateRect(rect);
    if (bUpdate)
        UpdateWindow();
}

// Null text counts as empty. FALSE comes back only for an index that is out of range and is not
// the message index. With no message pane, index 255 stores the text in messageText, where
// SetIndicators later picks it up.
BOOL CUIXStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    const CString strNew = lpszNewText != NULL ? lpszNewText : _T("");
    const int nPane = ResolveIndex(nIndex);
    if (nPane < 0) {
        if (nIndex != kMessagePane)
            return FALSE;
        messageText = strNew;
        return TRUE;
    }
    // Idle updates may set the same text again and again; leaving here spares a repaint each time.
    if (panes[nPane].strText == strNew)
        return TRUE;
    panes[nPane].strText = strNew;
    InvalidatePane(nPane, bUpdate);
    return TRUE;
}

CString CUIXStatusBar::GetPaneText(int nIndex) const
{
    const int nPane = ResolveIndex(nIndex);
    if (nPane < 0)
        return nIndex == kMessagePane ? messageText : CString();
    return panes[nPane].strText;
}

void CUIXStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    // The whole bar is invalidated because a new width or style can shift the other panes.
    if (AfxStatusPanes::SetInfo(panes, nIndex, nID, nStyle, cxWidth) && GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    AfxStatusPanes::GetInfo(panes, nIndex, nID, nStyle, cxWidth);
}

UINT CUIXStatusBar::GetPaneStyle(int nIndex) const
{
    const UIX_STATUS_PANE_INFO* pPane = AfxStatusPanes::At(panes, nIndex);
    return pPane != NULL ? pPane->nStyle : 0;
}

void CUIXStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount() || panes[nIndex].nStyle == nStyle)
        return;
    // A pane that starts or stops stretching moves its neighbours.
    const BOOL bMoves = ((panes[nIndex].nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    panes[nIndex].nStyle = nStyle;
    if (bMoves && GetSafeHwnd() != NULL)
        Invalidate();
    else
        InvalidatePane(nIndex, FALSE);
}

int CUIXStatusBar::GetPaneWidth(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? panes[nIndex].cxText : 0;
}

void CUIXStatusBar::SetPaneWidth(int nIndex, int cx)
{
    // An unchanged width costs no repaint. A changed one invalidates the whole bar, since the
    // stretching pane gives or takes the difference.
    if (nIndex < 0 || nIndex >= GetCount() || panes[nIndex].cxText == cx)
        return;
    panes[nIndex].cxText = cx;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CUIXStatusBar::SetPaneTextColor(int nIndex, COLORREF clrText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount() || panes[nIndex].clrText == clrText)
        return;
    panes[nIndex].clrText = clrText;
    InvalidatePane(nIndex, bUpdate);
}

//////////////////////////////////////////////////////////////////////////////
// Layout and painting

void CUIXStatusBar::CalcPaneRects(std::vector<CRect>& rects, CRect& rectSizeBox) const
{
    CRect rect;
    GetClientRect(rect);
    // A line of the bar's face above the panes.
    rect.top += 1;
    AfxStatusPanes::Rects(panes, rect, AfxStatusPanes::HasSizeBox(this), rects, rectSizeBox);
}

void CUIXStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    *lpRect = nIndex >= 0 && nIndex < (int)rects.size() ? rects[nIndex] : CRect(0, 0, 0, 0);
}

// With bStretch the width is 32767, meaning as wide as the frame allows; otherwise it is what the
// panes need. The height does not depend on the panes.
CSize CUIXStatusBar::CalcFixedLayout(BOOL bStretch, BOOL /*bHorz*/)
{
    // The text, its margins, the panes' border lines and the line above them.
    CSize size(AfxStatusPanes::Width(panes), g_uixGlobalData.textHeight + 2 * kTextMargin + 3);
    if (bStretch)
        size.cx = 32767;
    return size;
}

void CUIXStatusBar::DoPaint(CDC* pDC)
{
    // The base paints first, because the panes and the size box are drawn over it.
    CUIXBaseControlBar::DoPaint(pDC);
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    for (size_t i = 0; i < panes.size(); i++) {
        UIX_STATUS_PANE_INFO& info = panes[i];
        // The border is drawn before the disabled test, so an indicator that is off still shows
        // its empty pane.
        pManager->OnDrawStatusBarPaneBorder(pDC, this, rects[i], info.nID, info.nStyle);
        // A disabled indicator is off: its text is not shown.
        if ((info.nStyle & SBPS_DISABLED) && info.nID != ID_SEPARATOR)
            continue;
        pDC->SetTextColor(pManager->GetStatusBarPaneTextColor(this, &info));
        CRect rectText = rects[i];
        rectText.DeflateRect(kTextMargin, 0);
        // DT_NOPREFIX shows an ampersand in a message as it is, and text that is too long ends in
        // an ellipsis.
        pDC->DrawText(info.strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    pDC->SelectObject(pOldFont);
    if (!rectSizeBox.IsRectEmpty())
        pManager->OnDrawStatusBarSizeBox(pDC, this, rectSizeBox);
}

void CUIXStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXBaseControlBar::OnSize(nType, cx, cy);
    // The stretching pane and the size box follow the width.
    Invalidate();
}

LRESULT CUIXStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // The frame's messages arrive as the bar's window text.
    SetPaneText(kMessagePane, (LPCTSTR)lParam);
    // The default handling also stores the text as the window's own, so reading the window text
    // gives the last message sent.
    Default();
    return TRUE;
}

BOOL CUIXStatusBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    // The size box gets the first say; the base class handles the cursor everywhere else.
    return AfxStatusPanes::SetSizeBoxCursor(this, rectSizeBox) ||
           CUIXBaseControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CUIXStatusBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    // A press that the size box does not take goes on to the base class as an ordinary click.
    if (!AfxStatusPanes::PressSizeBox(this, rectSizeBox, point))
        CUIXBaseControlBar::OnLButtonDown(nFlags, point);
}

//////////////////////////////////////////////////////////////////////////////
// Idle update of the indicators

void CUIXStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL /*bDisableIfNoHndler*/)
{
    // Indicators without an update handler keep their state; text panes are not asked.
    CPaneCmdUI state(this);
    // The index is the link between a handler and its pane: CPaneCmdUI turns m_nIndex back into
    // the pane to change, so it must stay equal to the position in panes.
    state.m_nIndexMax = (UINT)GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = GetItemID((int)state.m_nIndex);
        if (state.m_nID == ID_SEPARATOR || state.m_nID == 0)
            continue;
        state.DoUpdate(pTarget, FALSE);
    }
}
