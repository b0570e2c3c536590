// The tasks pane: a docking pane of task groups on pages. Each group is a caption over a list of tasks
// (command links, labels, separators and child windows); the pane shows one page at a time and keeps a
// history of the pages shown for back, forward and home. A click on a task sends its command to the pane's
// owner like a menu command, and the command update enables, disables and renames tasks.
//   CUIXTasksPane
#pragma once
#include "UIXDockingControlBar.h"

#include <afxtempl.h>

class CUIXTasksPaneGroup;
class CUIXTasksPanePage;
class CUIXTasksPaneTask;

class CUIXTasksPane : public CUIXDockingControlBar
{
    DECLARE_SERIAL(CUIXTasksPane)
public:
    // The layout values a pane may set over the visual manager's (-1: the manager's).
    enum Metric
    {
        metricVertMargin = 0,
        metricHorzMargin,
        metricGroupVertOffset,
        metricGroupCaptionHeight,
        metricGroupCaptionHorzOffset,
        metricGroupCaptionVertOffset,
        metricTaskMinHeight,
        metricTaskExtraVertOffset,
        metricTasksHorzOffset,
        metricTaskImageGap,
        metricTasksVertSpacing,
        metricCount
    };
    static constexpr int defaultHistoryLimit = 10;

    CUIXTasksPane();
    virtual ~CUIXTasksPane();

    BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT);

    // ---- Navigation ----
    virtual void OnPressBackButton();
    virtual void OnPressForwardButton();
    virtual void OnPressHomeButton();
    // Posts the command to the owner like a menu command; a label (command 0) sends nothing.
    virtual void OnClickTask(int nGroup, int nTask, UINT uiCommandID, DWORD_PTR dwUserData);
    virtual void ShowCommandMessageString(UINT uiCmdId);
    virtual void RebuildPane();
    virtual BOOL IsToolBox() const { return FALSE; }
    virtual void OnActivePageChanged() {}
    virtual void GetGroupAreaBorderSize(CSize& size) const { size = CSize(1, 1); }
    virtual void OnGroupAnimationFinished(CUIXTasksPaneGroup* /*pGroup*/) {}
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // ---- Pages and history ----
    int AddPage(LPCTSTR lpszName);
    int GetPageCount() const { return (int)pages.GetCount(); }
    CUIXTasksPanePage* GetPage(int nPage) const;
    int GetActivePage() const { return history[historyPosition]; }
    void SetActivePage(int nPage);
    const CArray<int, int>& GetHistory() const { return history; }
    int GetHistoryPosition() const { return historyPosition; }
    BOOL CanGoBack() const { return historyPosition > 0; }
    BOOL CanGoForward() const { return historyPosition < history.GetSize() - 1; }

    // ---- Groups and tasks ----
    // A group on the page; answers its index in the pane's groups.
    int AddGroup(int nPage, LPCTSTR lpszCaption, BOOL bBottom = FALSE, BOOL bSpecial = FALSE, HICON hIcon = NULL);
    // A task (command 0: a label); answers its index in the group, -1 for a group that does not exist.
    int AddTask(int nGroup, LPCTSTR lpszName, int nImage = -1, UINT uiCommandID = 0, DWORD_PTR dwUserData = 0);
    int AddLabel(int nGroup, LPCTSTR lpszName) { return AddTask(nGroup, lpszName); }
    int AddSeparator(int nGroup);
    int AddWindow(int nGroup, HWND hwndTask, int nWndHeight, BOOL bAutoDestroy = FALSE);
    int GetGroupCount() const { return (int)groups.GetCount(); }
    CUIXTasksPaneGroup* GetGroup(int nGroup) const;
    CUIXTasksPaneTask* GetTask(int nGroup, int nTask) const;
    BOOL FindTaskByWindow(HWND hwnd, int& nGroup, int& nTask) const;

    // ---- Caption and fonts ----
    void SetCaption(LPCTSTR lpszCaption);
    const CString& GetCaption() const { return caption; }
    void UpdateCaption();
    void CreateFonts();
    HFONT SelectPaneFont(CDC* pDC);
    void EnableNavigationToolbar(BOOL bEnable = TRUE) { useNavigationToolbar = bEnable; }

    // ---- Layout values the visual manager reads ----
    int metrics[metricCount];
    BOOL wrapLabels;            // labels (tasks without a command) break into lines
    BOOL wrapTasks;             // command tasks break into lines
    BOOL windowTasksUseMetrics;
    BOOL canCollapse;
    int historyLimit;

protected:
    void PushHistory(int nPage);
    void ChangeActivePage(int nNewPosition, int nOldPosition);
    void UpdateNavigationState();
    // The caption shows unless the pane floats in a shared frame.
    BOOL IsCaptionVisible() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CObList pages;   // CUIXTasksPanePage*, owned
    CArray<int, int> history;
    int historyPosition;
    CObList groups;  // CUIXTasksPaneGroup* of every page, display order, owned
    CString caption;
    HFONT font;
    CFont fontBold;
    CFont fontBoldUnderline;
    CFont fontUnderline;
    BOOL useNavigationToolbar;
    int scrollPosition;
    BOOL active;
};
