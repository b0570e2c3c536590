#include "CorvaneRightListView.h"

#include "CorvaneMessages.h"
#include "ViewBand.h"
#include "resource.h"

#include <afxglobals.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CCorvaneRightListView, CView)

BEGIN_MESSAGE_MAP(CCorvaneRightListView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(UWM_GET_LIST_CTRL, OnGetListCtrl)
    ON_MESSAGE(UWM_GET_SCRIPT_EDIT, OnGetScriptEdit)
    ON_MESSAGE(UWM_UPDATE_RECORD_COUNT, OnUpdateRecordCount)
    ON_MESSAGE(UWM_SET_PAGE_BUTTONS, OnSetPageButtons)
    ON_MESSAGE(UWM_ENABLE_STOP, OnEnableStop)
    ON_MESSAGE(UWM_SAVING_STATE, OnSavingState)
    ON_COMMAND(ID_NEXT_RECORDS, OnNextRecords)
    ON_COMMAND(ID_PREVIOUS_RECORDS, OnPreviousRecords)
    ON_COMMAND(ID_STOP_PROCESS, OnStopProcess)
    ON_COMMAND(ID_REFRESH_RECORDS, OnRefreshRecords)
END_MESSAGE_MAP()

namespace {

// WS_CHILD, WS_VISIBLE, WS_HSCROLL, WS_TABSTOP, report view, selection always shown; the rows are the list's own
// (CSortMFCListCtrl keeps them).
const DWORD kListStyle =
    WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDATA;
// WS_CHILD, WS_VISIBLE, both scroll bars, WS_TABSTOP, read-only, multi-line, scrolling by itself both ways.
const DWORD kScriptStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_READONLY | ES_MULTILINE |
                           ES_AUTOHSCROLL | ES_AUTOVSCROLL;
const DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_DISABLED;

// The buttons' places in the bottom band of a view wide enough: left edge and width; all 20 high, 22 above the
// view's bottom.
const int kPreviousX = 250, kPreviousWidth = 100;
const int kNextX = 450, kNextWidth = 100;
const int kStopX = 600, kStopWidth = 50;
const int kRefreshX = 680, kRefreshWidth = 50;
const int kButtonTop = 22, kButtonHeight = 20;
// The labels: the record label from x 5, the page label centred between the page buttons, 10 below the band's
// top; the record label's repaint reaches to the Previous button.
const int kRecordLabelX = 5;
const int kLabelOffset = 10;
const int kPageLabelWidth = 100;
const int kRecordLabelRepaintHeight = 20;
// A narrower view: the gaps before Stop and Refresh shrink down to this, with the buttons kept this far from the
// view's right edge; then the buttons move left, as long as the record label keeps this much room ("1000 (10001 -
// 11000) Records"); then they go to a row of their own below the labels.
const int kLeastGap = 6;
const int kBandRightMargin = 5;
const int kLeastRecordLabelRoom = 170;
const int kWrappedRowHeight = 24;

} // namespace

CCorvaneRightListView::CCorvaneRightListView()
    : m_nPageNumber(1), m_bNextWasEnabled(0), m_bPreviousWasEnabled(0), m_bRecordLabelInvalid(false),
      m_nBandHeight(kBottomBandHeight)
{
}

CCorvaneRightListView::~CCorvaneRightListView() = default;

BOOL CCorvaneRightListView::CreateButton(CMFCButton& button, UINT nIDText, UINT nID)
{
    CString strText;
    strText.LoadString(nIDText);
    if (!button.Create(strText, kButtonStyle, CRect(0, 0, 0, 0), this, nID))
        return FALSE;
    button.SetFont(&afxGlobalData.fontRegular);
    return TRUE;
}

int CCorvaneRightListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateButton(m_nextButton, IDS_BUTTON_NEXT_RECORDS, ID_NEXT_RECORDS) ||
        !CreateButton(m_previousButton, IDS_BUTTON_PREVIOUS_RECORDS, ID_PREVIOUS_RECORDS) ||
        !CreateButton(m_stopButton, IDS_BUTTON_STOP, ID_STOP_PROCESS) ||
        !CreateButton(m_refreshButton, IDS_BUTTON_REFRESH, ID_REFRESH_RECORDS))
        return -1;
    if (!m_list.Create(kListStyle, CRect(0, 0, 400, 200), this, IDC_RECORD_LIST))
        return -1;
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.RedrawWindow();
    if (!m_scriptEdit.Create(kScriptStyle, CRect(0, 0, 400, 200), this, IDC_SCRIPT_PANE))
        return -1;
    m_scriptEdit.SetFont(m_list.GetFont());
    return 0;
}

void CCorvaneRightListView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_list.GetSafeHwnd() == NULL)
        return;
    const int nOldBandHeight = m_nBandHeight;
    LayOutBottomBand(cx, cy);
    m_list.MoveWindow(0, 0, cx, cy - m_nBandHeight);
    m_scriptEdit.MoveWindow(0, kTopBandHeight, cx, cy - kTopBandHeight);
    if (m_nBandHeight != nOldBandHeight)
        Invalidate();
}

void CCorvaneRightListView::LayOutBottomBand(int cx, int cy)
{
    const int nFixed = kPreviousWidth + kPageLabelWidth + kNextWidth + kStopWidth + kRefreshWidth;
    const int nStopGap = kStopX - (kNextX + kNextWidth);
    const int nRefreshGap = kRefreshX - (kStopX + kStopWidth);
    int x = kPreviousX;
    int nGaps = cx - kBandRightMargin - x - nFixed;
    int nStop = nStopGap, nRefresh = nRefreshGap;
    bool bWrapped = false;
    // The widths of Previous, the page label, Next, Stop and Refresh: their own, unless even a row of their own is
    // too narrow for them; then each gives up the same share, so that none reaches past the view's edge.
    int widths[] = {kPreviousWidth, kPageLabelWidth, kNextWidth, kStopWidth, kRefreshWidth};
    if (nGaps < nStopGap + nRefreshGap) {
        nGaps = std::max(nGaps, 2 * kLeastGap);
        nStop = nGaps * nStopGap / (nStopGap + nRefreshGap);
        nRefresh = nGaps - nStop;
        x = std::min(kPreviousX, cx - kBandRightMargin - nFixed - nGaps);
        if (x < kLeastRecordLabelRoom) {
            bWrapped = true;
            x = kRecordLabelX;
            const int nRoom = std::max(cx - kBandRightMargin - x - nGaps, 0);
            if (nRoom < nFixed) {
                for (int& nWidth : widths)
                    nWidth = nWidth * nRoom / nFixed;
            }
        }
    }
    // A record label that tells a loss as well takes the band's first row whole.
    if (!bWrapped && !m_strLossNote.IsEmpty()) {
        bWrapped = true;
        x = kRecordLabelX;
    }
    const int nPreviousWidth = widths[0], nPageLabelWidth = widths[1], nNextWidth = widths[2];
    const int nStopWidth = widths[3], nRefreshWidth = widths[4];
    m_nBandHeight = kBottomBandHeight + (bWrapped ? kWrappedRowHeight : 0);
    const int y = cy - kButtonTop;
    const int nPageLabelLeft = x + nPreviousWidth;
    const int nNextLeft = nPageLabelLeft + nPageLabelWidth;
    const int nStopLeft = nNextLeft + nNextWidth + nStop;
    m_previousButton.MoveWindow(x, y, nPreviousWidth, kButtonHeight);
    m_nextButton.MoveWindow(nNextLeft, y, nNextWidth, kButtonHeight);
    m_stopButton.MoveWindow(nStopLeft, y, nStopWidth, kButtonHeight);
    m_refreshButton.MoveWindow(nStopLeft + nStopWidth + nRefresh, y, nRefreshWidth, kButtonHeight);
    m_rectPageLabel.SetRect(nPageLabelLeft, cy - kBottomBandHeight + kLabelOffset, nNextLeft, cy);
    // The record label has the band's first row: beside the buttons, or above them.
    const int nLabelTop = cy - m_nBandHeight + kLabelOffset;
    m_rectRecordLabel.SetRect(kRecordLabelX, nLabelTop, bWrapped ? cx : x, nLabelTop + kRecordLabelRepaintHeight);
}

void CCorvaneRightListView::OnDraw(CDC* pDC)
{
    m_bRecordLabelInvalid = false;
    CRect rect;
    GetClientRect(rect);
    DrawViewTitleBand(pDC, rect.right, kTopBandHeight, IDS_SCRIPT_BAND);
    const CRect rectBottom(0, rect.bottom - m_nBandHeight, rect.right, rect.bottom);
    DrawViewBand(pDC, rectBottom, CString(), 0, 0);
    DrawViewBandText(pDC, m_rectRecordLabel, m_strRecordLabel, DT_LEFT);
    DrawViewBandText(pDC, m_rectPageLabel, m_strPageLabel, DT_CENTER);
}

void CCorvaneRightListView::SetLossNote(const CString& strNote)
{
    if (strNote == m_strLossNote)
        return;
    m_strLossNote = strNote;
    CRect rect;
    GetClientRect(rect);
    if (m_list.GetSafeHwnd() != NULL)
        OnSize(SIZE_RESTORED, rect.Width(), rect.Height());
    Invalidate();
}

void CCorvaneRightListView::InvalidateRecordLabel()
{
    // The engine updates the label after every row it lists: one repaint asked for is enough until it comes (each
    // request is a round trip to Wine's server).
    if (m_bRecordLabelInvalid)
        return;
    CRect rect = m_rectRecordLabel;
    rect.left = 0;
    InvalidateRect(rect);
    m_bRecordLabelInvalid = true;
}

void CCorvaneRightListView::InvalidatePageLabel()
{
    InvalidateRect(m_rectPageLabel);
}

void CCorvaneRightListView::SetPageLabel(int nPage)
{
    if (nPage == 0) {
        m_strPageLabel.Empty();
    } else {
        CString strFormat;
        strFormat.LoadString(IDS_PAGE_LABEL);
        m_strPageLabel.Format(strFormat, nPage);
    }
    InvalidatePageLabel();
}

void CCorvaneRightListView::SendToMainWindow(UINT nMessage)
{
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(nMessage);
}

// ---- The messages of the frame and the engine -----------------------------------------------------------------

LRESULT CCorvaneRightListView::OnGetListCtrl(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(&m_list);
}

LRESULT CCorvaneRightListView::OnGetScriptEdit(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(&m_scriptEdit);
}

LRESULT CCorvaneRightListView::OnUpdateRecordCount(WPARAM wParam, LPARAM)
{
    m_strRecordLabel.Empty();
    if (wParam == 0 && m_list.GetSafeHwnd() != NULL && m_list.IsWindowVisible()) {
        const int nRows = m_list.GetItemCount();
        const int nBefore = (m_nPageNumber - 1) * kRecordsPerPage;
        // Loaded once: the engine asks after every row it lists.
        if (m_strRecordFormat.IsEmpty())
            m_strRecordFormat.LoadString(IDS_RECORD_LABEL);
        m_strRecordLabel.Format(m_strRecordFormat, nRows, nRows != 0 ? nBefore + 1 : nBefore, nBefore + nRows);
        if (!m_strLossNote.IsEmpty()) {
            CString strFormat, strNote;
            strFormat.LoadString(IDS_RECORD_LOSS_NOTE);
            strNote.Format(strFormat, static_cast<LPCTSTR>(m_strLossNote));
            m_strRecordLabel += strNote;
        }
    }
    InvalidateRecordLabel();
    return 0;
}

LRESULT CCorvaneRightListView::OnSetPageButtons(WPARAM wParam, LPARAM lParam)
{
    m_nextButton.EnableWindow(lParam != 0);
    m_previousButton.EnableWindow(wParam > 1);
    if (wParam != 0)
        m_nPageNumber = static_cast<int>(wParam);
    SetPageLabel(static_cast<int>(wParam));
    return 0;
}

LRESULT CCorvaneRightListView::OnEnableStop(WPARAM wParam, LPARAM)
{
    m_stopButton.EnableWindow(wParam != 0);
    if (wParam == 0)
        m_refreshButton.EnableWindow(FALSE);
    return 0;
}

LRESULT CCorvaneRightListView::OnSavingState(WPARAM wParam, LPARAM)
{
    if (wParam == 0) {
        m_bNextWasEnabled = m_nextButton.IsWindowEnabled() ? 1 : 0;
        m_bPreviousWasEnabled = m_previousButton.IsWindowEnabled() ? 1 : 0;
        m_nextButton.EnableWindow(FALSE);
        m_previousButton.EnableWindow(FALSE);
    } else {
        m_nextButton.EnableWindow(m_bNextWasEnabled);
        m_previousButton.EnableWindow(m_bPreviousWasEnabled);
    }
    // The save moves the engine's current table: Refresh would reload the saved table's rows, not the listed
    // ones. It stays off from the start of a save until the next Stop of a page load.
    m_refreshButton.EnableWindow(FALSE);
    return 0;
}

// ---- The buttons ----------------------------------------------------------------------------------------------

void CCorvaneRightListView::MovePage(int nStep, UINT nMessage)
{
    m_nextButton.EnableWindow(FALSE);
    m_previousButton.EnableWindow(FALSE);
    m_nPageNumber += nStep;
    SetPageLabel(m_nPageNumber);
    SendToMainWindow(nMessage);
}

void CCorvaneRightListView::OnNextRecords()
{
    MovePage(1, UWM_NEXT_RECORDS);
}

void CCorvaneRightListView::OnPreviousRecords()
{
    MovePage(-1, UWM_PREVIOUS_RECORDS);
}

void CCorvaneRightListView::OnStopProcess()
{
    m_nextButton.EnableWindow(FALSE);
    m_previousButton.EnableWindow(FALSE);
    m_stopButton.EnableWindow(FALSE);
    m_refreshButton.EnableWindow(TRUE);
    SendToMainWindow(UWM_ABORT_PROCESS);
}

void CCorvaneRightListView::OnRefreshRecords()
{
    m_refreshButton.EnableWindow(FALSE);
    SendToMainWindow(UWM_REFRESH_RECORDS);
}
