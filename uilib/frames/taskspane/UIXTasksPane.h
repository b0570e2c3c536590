// The tasks pane: a docking pane of task groups on pages. Each group is a caption over a list of tasks
// (command links, labels, separators and child windows); the pane shows one page at a time and keeps a
// history of the pages shown for back, forward and home. A click on a task sends its command to the pane's
// owner like a menu command, and the command update enables, disables and renames tasks.
//   CUIXTasksPane
#pragma once
#include "UIXBackBuffer.h"
#include "UIXDockingControlBar.h"
#include "UIXScrollBar.h"
#include "UIXTasksPaneToolBar.h"

#include <afxcmn.h>
#include <afxtempl.h>
#include <ctime>

class CUIXCaptionButton;
class CUIXCaptionMenuButton;
class CRecentFileList;
class CUIXTasksPaneGroup;
class CUIXTasksPaneHistoryButton;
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
    // The collapse animation and the scroll buttons' auto-repeat.
    static constexpr UINT_PTR timerAnimation = 4;
    static constexpr UINT_PTR timerScroll = 5;
    static constexpr UINT animationPeriod = 30;
    static constexpr UINT scrollRepeatPeriod = 80;
    // Accessibility child ids: the item under the mouse and the item with the keyboard focus.
    static constexpr int accChildHot = 0x10000;
    static constexpr int accChildFocused = 0x20000;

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
    // Floating alone, the pane takes a frame whose caption navigates; with CBRS_FLOAT_MULTI, the shared frame.
    CUIXMiniFrameWnd* CreateMiniFrame(CRect rectFloat) override;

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

    // ---- Mouse, keyboard focus and accessibility ----
    // The visible command task of the active page at the point, enabled or not; NULL outside the tasks area.
    CUIXTasksPaneTask* GetTaskFromPoint(CPoint point) const;
    CUIXTasksPaneGroup* GetGroupCaptionFromPoint(CPoint point) const;
    void ClickTask(CUIXTasksPaneTask* pTask);
    void SetFocusedTask(CUIXTasksPaneTask* pTask, CUIXTasksPaneGroup* pGroup);
    void ResetFocusedTask();
    void FocusNextTask();
    void FocusPrevTask();
    BOOL ActivateFocusedItem();
    BOOL ProcessNavigationKey(UINT nKey);
    void EnsureFocusedVisible();
    void InvalidateFocusedItems();
    CUIXTasksPaneTask* GetNextFocusableTask(CUIXTasksPaneGroup* pGroup, CUIXTasksPaneTask* pAfter,
                                            BOOL bForward) const;
    CUIXTasksPaneGroup* GetNextGroup(CUIXTasksPaneGroup* pGroup, BOOL bForward) const;
    BOOL ForwardCommandToFocusedChild();
    void ForwardCommandAndReturnFocus();
    using CUIXDockingControlBar::NotifyAccFocus;
    virtual void NotifyAccFocus(int nGroup, int nTask);
    virtual void NotifyAccItemFocus(BOOL bMouse);
    virtual void OnTaskHighlighted(CUIXTasksPaneTask* pTask);
    virtual void OnGroupHighlighted(CUIXTasksPaneGroup* pGroup);
    BOOL FillAccChildData(int nChildId) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CUIXTasksPaneTask* GetHotTask() const { return hotTask; }
    CUIXTasksPaneGroup* GetHotGroup() const { return hotGroup; }
    CUIXTasksPaneTask* GetFocusedTask() const { return focusedTask; }
    CUIXTasksPaneGroup* GetFocusedGroup() const { return focusedGroup; }

    // ---- Caption and fonts ----
    void SetCaption(LPCTSTR lpszCaption);
    const CString& GetCaption() const { return caption; }
    void UpdateCaption();
    void CreateFonts();
    HFONT SelectPaneFont(CDC* pDC);
    void EnableNavigationToolbar(BOOL bEnable = TRUE) { useNavigationToolbar = bEnable; }
    // The toolbar's back and forward buttons drop the history (set before the pane is created).
    void EnableHistoryMenuButtons(BOOL bEnable = TRUE) { useHistoryMenus = bEnable; }
    // The program's own bitmap of the toolbar's four images (back, forward, home, close), with its image and
    // button sizes ((0, 0): the library's); set before the pane is created. 0 takes the library's bitmap.
    void SetNavigationToolbarImages(UINT uiBitmapID, CSize sizeImage = CSize(0, 0), CSize sizeButton = CSize(0, 0))
    {
        toolbarBitmapId = uiBitmapID;
        toolbarImageSize = sizeImage;
        toolbarButtonSize = sizeButton;
    }
    // The pages behind (nearest first) and ahead (nearest first) of the active one.
    void FillBackHistory(CStringList& lstHistory) const;
    void FillForwardHistory(CStringList& lstHistory) const;

    // ---- Caption navigation buttons (back 23, forward 24, pages menu 25), after the docking pane's own ----
    enum { hitBack = 23, hitForward = 24, hitPagesMenu = 25 };
    void SetCaptionButtons() override;
    // Hides and enables the navigation buttons by the pane's state (before the caption is drawn).
    void UpdateCaptionButtons();
    void DrawCaption(CDC* pDC, CRect rectCaption) override;
    void OnPressButtons(UINT nHit) override;
    virtual void OnPressOtherButton(CUIXCaptionMenuButton* pButton, CWnd* pWnd);
    // While the pages menu of the caption is open its button stays as it is.
    void UpdateCaptionButtonsHot(CPoint point) override;
    void ReleasePressedCaptionButton() override;
    // The tooltip of caption-button tool 4, 5 or 6; NULL for other tools.
    static LPCTSTR GetCaptionButtonTipText(UINT nTool);
    // The tooltip of the navigation button with that hit code (here or in the pane's floating frame); NULL for
    // other codes.
    static LPCTSTR GetNavigationTipText(UINT nHit);

    // ---- Saved state ----
    void Serialize(CArchive& ar) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;

    // ---- Navigation toolbar ----
    BOOL CreateNavigationToolbar();
    // A new popup menu of the pages; the caller owns it.
    HMENU CreatePagesMenu();
    // The caption is not seen (a tab of a tabbed bar, or in a shared mini frame).
    BOOL IsCaptionHidden() const { return !IsCaptionVisible(); }
    BOOL IsNavigationToolbarShown() const;
    CUIXTasksPaneToolBar& GetNavigationToolbar() { return navigationToolbar; }
    const CRect& GetToolbarRect() const { return toolbarRect; }

    // ---- Layout, painting, scrolling and animation ----
    using CUIXDockingControlBar::RecalcLayout;
    // Places the scroll bar and the scroll buttons and finds the tasks area.
    virtual void AdjustLayoutRects();
    virtual void AdjustScroll();
    // Lays out the active page's groups; answers the height the content needs. Measuring changes nothing.
    virtual int RecalcLayout(BOOL bMeasureOnly);
    virtual void OnDrawTasks(CDC* pDC, CRect rectWorkArea);
    virtual void OnFillBackground(CDC* pDC, CRect rectFill);
    virtual void FillGroupArea(CDC* pDC, CUIXTasksPaneGroup* pGroup);
    virtual void DrawTaskFocusRect(CDC* pDC, CUIXTasksPaneTask* pTask);
    virtual void DrawGroupCaptionFocusRect(CDC* pDC, CUIXTasksPaneGroup* pGroup);
    virtual void OnPlaceWindowTask(HWND /*hwndTask*/, int /*nHiddenHeight*/) {}
    void DoPaint(CDC* pDC) override;
    // Collapses an expanded group or expands a collapsed one, animated unless asked not to be.
    void ToggleGroup(CUIXTasksPaneGroup* pGroup, BOOL bNoAnimation = FALSE);
    // Lays everything out again and repaints (after groups or tasks changed).
    void UpdateScrollAndLayout();
    BOOL OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan);
    // The layout value of that index: the pane's own, else the visual manager's.
    int GetMetric(int nMetric) const;
    // The images drawn beside tasks, by their image index.
    void SetTaskImages(HIMAGELIST hImages);
    // Arrow buttons at the ends of the tasks area instead of the scroll bar; without them a pan gesture no longer
    // scrolls the pane.
    void SetUseScrollButtons(BOOL bUse = TRUE);
    // The recent-file entry's title (the text is left alone for a bad index, an empty entry or a failed title).
    void GetMRUFileName(CRecentFileList* pRecentFileList, int nIndex, CString& strName) const;
    // The pane's own scroll bar is the window's vertical one.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    void EnableAnimation(BOOL bEnable = TRUE) { animationEnabled = bEnable; }
    // The groups of the page shown, in display order.
    void GetActiveGroups(CList<CUIXTasksPaneGroup*, CUIXTasksPaneGroup*>& groupsOut) const;

    const CRect& GetTasksArea() const { return tasksArea; }
    const CRect& GetScrollUpRect() const { return scrollUpRect; }
    const CRect& GetScrollDownRect() const { return scrollDownRect; }
    int GetScrollPosition() const { return scrollPosition; }
    int GetScrollRange() const { return scrollRange; }
    int GetScrollPage() const { return scrollPage; }
    int GetRowHeight() const { return rowHeight; }
    CUIXTasksPaneGroup* GetAnimatedGroup() const { return animatedGroup; }
    int GetAnimatedHeight() const { return animatedHeight; }
    CUIXScrollBar& GetScrollBar() { return scrollBar; }

    // The tick of the last animation step; one for every pane.
    static clock_t animationClock;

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
    // The caption shows unless the pane is a tab or floats in a frame other than its own navigating one.
    BOOL IsCaptionVisible() const;

    // Scrolls to the row (clamped) and lays out again when it changed.
    void ScrollToRow(int nRow);
    BOOL CanScrollDown() const { return scrollRange >= 1 && scrollPosition <= scrollRange - scrollPage; }
    BOOL IsGroupShownOpen(const CUIXTasksPaneGroup* pGroup) const;
    void LayoutOpenGroup(CDC* pDC, CUIXTasksPaneGroup* pGroup, const CRect& rectWork, int& y, BOOL bMeasureOnly);
    void LayoutCollapsedGroup(CUIXTasksPaneGroup* pGroup, const CRect& rectWork, int y);
    CRect WindowTaskRect(const CUIXTasksPaneTask* pTask, const CRect& rectWork, int y) const;
    void PlaceBottomGroup(const CRect& rectWork);
    void PlaceTaskWindows();
    void AnimationStep();
    void TakeLayoutMetrics();
    void MeasureFonts();
    BOOL HasWindowTasks() const;
    void ScrollButtonStep();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnBack();
    afx_msg void OnForward();
    afx_msg void OnHome() { OnPressHomeButton(); }
    afx_msg void OnClose();
    afx_msg void OnUpdateBack(CCmdUI* pCmdUI) { pCmdUI->Enable(CanGoBack()); }
    afx_msg void OnUpdateForward(CCmdUI* pCmdUI) { pCmdUI->Enable(CanGoForward()); }
    afx_msg void OnUpdateClose(CCmdUI* pCmdUI);
    afx_msg void OnOtherPage();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // Enter stays in the window task's control; Esc also gives the focus back to the frame.
    afx_msg void OnCommandOK() { ForwardCommandToFocusedChild(); }
    afx_msg void OnCommandCancel() { ForwardCommandAndReturnFocus(); }
    afx_msg BOOL OnNeedTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    BOOL TrackScrollButtons(CPoint point);
    // Wants or blocks the one-finger vertical pan that scrolls the pane.
    void EnablePanGesture(BOOL bEnable);
    CUIXTasksPaneHistoryButton* AddHistoryButton(UINT uiID, int iImage, const CString& strText);
    CString SettingsKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const;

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
    BOOL useHistoryMenus;
    UINT toolbarBitmapId;     // 0: the library's images
    CSize toolbarImageSize;   // with the program's bitmap; (0, 0): the library's size
    CSize toolbarButtonSize;  // with the program's bitmap; (0, 0): the image and a margin
    CUIXTasksPaneHistoryButton* backHistoryButton;
    CUIXTasksPaneHistoryButton* forwardHistoryButton;
    BOOL pagesMenuOpen;
    int scrollPosition;
    BOOL active;

    CUIXTasksPaneTask* hotTask;
    CUIXTasksPaneTask* focusedTask;
    CUIXTasksPaneGroup* hotGroup;
    CUIXTasksPaneGroup* focusedGroup;
    CUIXTasksPaneTask* pressedTask;
    CUIXTasksPaneGroup* pressedGroup;
    BOOL keyboardItemAnnounced;  // the focused item was announced; the mouse's is not until a new hot item
    CUIXScrollBar scrollBar;
    // Kept between paintings: a long page repaints large areas as it scrolls.
    CUIXBackBuffer backBuffer;
    CUIXTasksPaneToolBar navigationToolbar;
    CMenu pagesMenu;
    CImageList taskImages;
    CSize taskImageSize;
    CRect tasksArea;
    CRect toolbarRect;
    BOOL useScrollButtons;
    CRect scrollUpRect;
    CRect scrollDownRect;
    int scrollDirection;     // auto-repeat: -1 up, 1 down, 0 none
    int scrollButtonHeight;
    int scrollRange;         // largest scroll position, in rows
    int scrollPage;          // rows that fit
    int rowHeight;
    BOOL animationEnabled;
    CUIXTasksPaneGroup* animatedGroup;
    int animatedHeight;
    int animationCut;        // pixels the animation removed from the last layout
    BOOL fontsMeasured;      // the three heights below hold for the fonts in use
    int taskTextHeight;      // line heights of the task font, the caption font and the pane's bold font
    int captionTextHeight;
    int boldTextHeight;
    int layoutMetrics[metricCount]; // the layout values, taken once at the start of each layout
    int measuredHeight;      // the height the content needed at the last measure; -1 none
    BOOL keepMeasure;        // a scroll lays out: the last measure still holds
};
