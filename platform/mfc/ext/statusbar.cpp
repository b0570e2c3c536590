// CMFCStatusBar: the message pane and the indicators, drawn by the visual manager, with a size box while the
// frame can be resized.
#include "afxstatusbar.h"
#include "afxstatuspanes_.h"
#include "afxglobals.h"
#include "afxvisualmanager.h"

#include <algorithm>
#include "afxpriv.h"
#include "baritemcmdui_.h"

// Holds a row of panes with an ID, style, width and text, and lays them out, paints them and
// updates them. The pane arithmetic is in AfxStatusPanes; CalcPaneRects feeds it the current
// client area, and painting, hit tests and partial repaints get their rectangles there. Text
// arrives through SetPaneText, from callers, from WM_SETTEXT or from the idle update.
// SetIndicators needs the window to exist, because it measures text and invalidates the bar.
IMPLEMENT_DYNCREATE(CMFCStatusBar, CPane)

BEGIN_MESSAGE_MAP(CMFCStatusBar, CPane)
    ON_MESSAGE(WM_SETTEXT, &CMFCStatusBar::OnSetText)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMFCStatusBar::CMFCStatusBar()
{
}

CMFCStatusBar::~CMFCStatusBar()
{
}

BOOL CMFCStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CMFCStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    // One pixel is kept free at the top. Set before creation, so it counts from the first layout.
    SetBorders(0, 1, 0, 0);
    return CBasePane::CreateEx(0, NULL, NULL, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID, (DWORD)0);
}

int CMFCStatusBar::TextWidth(const CString& strText) const
{
    CClientDC dc(const_cast<CMFCStatusBar*>(this));
    // The same font as in DoPaint, or the measured widths would not fit the painted text.
    CFont* pOldFont = dc.SelectObject(&afxGlobalData.fontRegular);
    CSize size = dc.GetTextExtent(strText);
    dc.SelectObject(pOldFont);
    return size.cx;
}

BOOL CMFCStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    ASSERT(nIDCount >= 1 && lpIDArray != NULL);
    const BOOL bResult = AfxStatusPanes::Make(m_panes, lpIDArray, nIDCount,
                                              [this](const CString& strText) { return TextWidth(strText); });
    Invalidate();
    return bResult;
}

// Returns the first pane with this ID, or -1.
int CMFCStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_panes.size(); i++) {
        if (m_panes[i].nID == nIDFind)
            return (int)i;
    }
    return -1;
}

UINT CMFCStatusBar::GetItemID(int nIndex) const
{
    // A bad index gives 0, which a pane may also have as its ID.
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].nID : 0;
}

// NULL counts as empty text. Unchanged text returns TRUE without a repaint, which spares flicker
// when the same text is set again and again. With bUpdate FALSE the text is stored and appears at
// the next paint.
BOOL CMFCStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    CString strNew = lpszNewText != NULL ? lpszNewText : _T("");
    CMFCStatusBarPaneInfo& info = m_panes[nIndex];
    if (info.strText == strNew)
        return TRUE;
    info.strText = strNew;
    if (bUpdate && m_hWnd != NULL) {
        CRect rect;
        GetItemRect(nIndex, rect);
        InvalidateRect(rect);
    }
    return TRUE;
}

CString CMFCStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].strText : CString();
}

void CMFCStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    // A new width can move the neighbouring panes, so the whole bar is repainted.
    if (AfxStatusPanes::SetInfo(m_panes, nIndex, nID, nStyle, cxWidth))
        Invalidate();
}

void CMFCStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    AfxStatusPanes::GetInfo(m_panes, nIndex, nID, nStyle, cxWidth);
}

UINT CMFCStatusBar::GetPaneStyle(int nIndex) const
{
    const CMFCStatusBarPaneInfo* pPane = AfxStatusPanes::At(m_panes, nIndex);
    return pPane != NULL ? pPane->nStyle : 0;
}

void CMFCStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    // An unchanged style stops here, so the idle update does not repaint a pane whose state stays
    // the same.
    if (nIndex < 0 || nIndex >= GetCount() || m_panes[nIndex].nStyle == nStyle)
        return;
    m_panes[nIndex].nStyle = nStyle;
    if (m_hWnd != NULL) {
        CRect rect;
        GetItemRect(nIndex, rect);
        InvalidateRect(rect);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Layout and painting

void CMFCStatusBar::CalcPaneRects(std::vector<CRect>& rects, CRect& rectSizeBox) const
{
    // Nothing is cached: the rectangles are worked out from the present client size on each call.
    // DoPaint uses them by pane index.
    CRect rect;
    GetClientRect(rect);
    CalcInsideRect(rect, TRUE);
    AfxStatusPanes::Rects(m_panes, rect, AfxStatusPanes::HasSizeBox(this), rects, rectSizeBox);
}

void CMFCStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    // In a build without asserts, a bad index gives an empty rectangle.
    ASSERT(nIndex >= 0 && nIndex < (int)rects.size());
    *lpRect = nIndex >= 0 && nIndex < (int)rects.size() ? rects[nIndex] : CRect(0, 0, 0, 0);
}

CSize CMFCStatusBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    // With a frame of 1 and a text height of 16, the bar is 19 pixels high plus twice kTextMargin.
    CSize size = GetNonContentSize(TRUE);
    // The text, its margins and the pane's border lines.
    size.cy += afxGlobalData.GetTextHeight() + 2 * kTextMargin + 2;
    size.cx += AfxStatusPanes::Width(m_panes);
    return bStretch ? StretchToParent(size, TRUE) : size;
}

void CMFCStatusBar::DoPaint(CDC* pDC)
{
    CPane::DoPaint(pDC);
    CMFCVisualManager* pManager = CMFCVisualManager::GetInstance();
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    CFont* pOldFont = pDC->SelectObject(&afxGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(afxGlobalData.clrBarText);
    for (size_t i = 0; i < m_panes.size(); i++) {
        const CMFCStatusBarPaneInfo& info = m_panes[i];
        pManager->OnDrawStatusBarPaneBorder(pDC, this, rects[i], info.nID, info.nStyle);
        // A disabled pane keeps its border, but its text is not drawn.
        if (info.nStyle & SBPS_DISABLED)
            continue;
        CRect rectText = rects[i];
        rectText.DeflateRect(kTextMargin, 0);
        pDC->DrawText(info.strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    pDC->SelectObject(pOldFont);
    // The rectangle is empty when the bar shows no size box.
    if (!rectSizeBox.IsRectEmpty())
        pManager->OnDrawStatusBarSizeBox(pDC, this, rectSizeBox);
}

void CMFCStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CPane::OnSize(nType, cx, cy);
    // Pane positions depend on the bar's width, so repainting the newly exposed strip alone would
    // leave old panes behind.
    Invalidate();
}

LRESULT CMFCStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // The frame's messages arrive as the bar's window text: they go to the message pane.
    SetPaneText(std::max(0, AfxStatusPanes::MessagePane(m_panes)), (LPCTSTR)lParam);
    // The default handling stores the text as the window's own too, so reading the window text
    // returns the message.
    Default();
    return TRUE;
}

BOOL CMFCStatusBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    // The base class is asked when the size box does not claim the cursor.
    return AfxStatusPanes::SetSizeBoxCursor(this, rectSizeBox) || CPane::OnSetCursor(pWnd, nHitTest, message);
}

void CMFCStatusBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    std::vector<CRect> rects;
    CRect rectSizeBox;
    CalcPaneRects(rects, rectSizeBox);
    // A press outside the size box goes on to the base class.
    if (!AfxStatusPanes::PressSizeBox(this, rectSizeBox, point))
        CPane::OnLButtonDown(nFlags, point);
}

//////////////////////////////////////////////////////////////////////////////
// Idle update of the indicators

void CMFCStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    // A checked indicator pops out; indicators without an update handler keep their state.
    static const CBarItemCmdUI::StyleBits bits = { SBPS_DISABLED, 0, SBPS_POPOUT, SBPS_POPOUT };
    // State changes go through SetPaneStyle and SetPaneText, so a handler that reports the same
    // state at each idle causes no repaint.
    CBarItemCmdUI state(this, bits, [this](int i) { return GetPaneStyle(i); },
                        [this](int i, UINT nStyle) { SetPaneStyle(i, nStyle); },
                        [this](int i, LPCTSTR lpszText) { SetPaneText(i, lpszText); });
    // The pane's ID serves as the command ID that the target's update handlers are looked up by.
    state.UpdateItems(pTarget, GetCount(), [this](int i) { return GetItemID(i); }, FALSE);
}
