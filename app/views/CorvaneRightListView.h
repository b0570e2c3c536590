// CorvaneRightListView.h - the right pane of the main window: a table's records in a report list, 1000 to a page,
// with the record and page labels and the Previous Records, Next Records, Stop and Refresh buttons in a band
// below it; or the script of any other object in a read-only pane under the band "Object Script". The engine fills
// the list or the script pane and shows one of them; this view lays them out, answers the queries for its
// controls and keeps its labels and buttons as the paging messages say.
//   CCorvaneRightListView
#pragma once
#include "EditCustomized.h"
#include "SortMFCListCtrl.h"

#include <afxbutton.h>
#include <afxwin.h>

class CCorvaneRightListView : public CView
{
    DECLARE_DYNCREATE(CCorvaneRightListView)
public:
    static constexpr int kTopBandHeight = 20;
    static constexpr int kBottomBandHeight = 30;
    static constexpr int kRecordsPerPage = 1000;

    CCorvaneRightListView();
    virtual ~CCorvaneRightListView();

    CSortMFCListCtrl& GetListCtrl() { return m_list; }
    CEditCustomized& GetScriptEdit() { return m_scriptEdit; }
    const CString& GetRecordLabel() const { return m_strRecordLabel; }
    // What the table shown lost in the file, in a few words ("1 page skipped, 261 rows lost"; empty for
    // nothing): the record label says it after the count, on a row of its own above the buttons.
    void SetLossNote(const CString& strNote);
    const CString& GetPageLabel() const { return m_strPageLabel; }
    int GetPageNumber() const { return m_nPageNumber; }
    CMFCButton& GetNextButton() { return m_nextButton; }
    CMFCButton& GetPreviousButton() { return m_previousButton; }
    CMFCButton& GetStopButton() { return m_stopButton; }
    CMFCButton& GetRefreshButton() { return m_refreshButton; }
    // The bottom band's height: one row, or two when the buttons go below the labels in a narrow view.
    int GetBottomBandHeight() const { return m_nBandHeight; }

    virtual void OnDraw(CDC* pDC) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnGetListCtrl(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetScriptEdit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateRecordCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetPageButtons(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnableStop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSavingState(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNextRecords();
    afx_msg void OnPreviousRecords();
    afx_msg void OnStopProcess();
    afx_msg void OnRefreshRecords();
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateButton(CMFCButton& button, UINT nIDText, UINT nID);
    // The buttons and labels of the bottom band placed for a view of that size: at their usual places where it is
    // wide enough, closer together or on a row of their own where it is not, every button inside the view.
    void LayOutBottomBand(int cx, int cy);
    // Next or Previous: both page buttons off, the page number moved, the main window asked for the page.
    void MovePage(int nStep, UINT nMessage);
    void SetPageLabel(int nPage);
    void InvalidateRecordLabel();
    void InvalidatePageLabel();
    static void SendToMainWindow(UINT nMessage);

    CSortMFCListCtrl m_list;
    CEditCustomized m_scriptEdit;
    CString m_strRecordLabel;
    CString m_strLossNote;
    CString m_strRecordFormat;
    CString m_strPageLabel;
    int m_nPageNumber;
    CMFCButton m_nextButton;
    CMFCButton m_previousButton;
    CMFCButton m_stopButton;
    CMFCButton m_refreshButton;
    // The page buttons' states while a save holds them disabled.
    BYTE m_bNextWasEnabled;
    BYTE m_bPreviousWasEnabled;
    // A repaint of the record label is asked for and has not come yet.
    bool m_bRecordLabelInvalid;
    int m_nBandHeight;
    CRect m_rectRecordLabel;
    CRect m_rectPageLabel;
};
