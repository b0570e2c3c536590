// The tasks pane: its pages, history, groups, caption and commands.
#include "UIXTasksPane.h"

#include "UIXGestureConfig.h"
#include "UIXGestureManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXTaskPaneMiniFrameWnd.h"
#include "UIXTaskCmdUI.h"
#include "UIXTasksPaneGroup.h"
#include "UIXTasksPanePage.h"
#include "UIXTasksPaneTask.h"
#include "UIXUserToolsManager.h"
#include "uilib_res.h"

#include <afxadv.h>
#include <commdlg.h>

IMPLEMENT_SERIAL(CUIXTasksPane, CUIXDockingControlBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CUIXTasksPane, CUIXDockingControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_WM_SETTINGCHANGE()
    ON_COMMAND(IDS_UIX_BACK, OnBack)
    ON_COMMAND(IDS_UIX_TASKSPANE_FORWARD, OnForward)
    ON_COMMAND(IDS_UIX_TASKSPANE_HOME, OnHome)
    ON_COMMAND(IDS_UIX_TASKSPANE_CLOSE, OnClose)
    ON_UPDATE_COMMAND_UI(IDS_UIX_BACK, OnUpdateBack)
    ON_UPDATE_COMMAND_UI(IDS_UIX_TASKSPANE_FORWARD, OnUpdateForward)
    ON_UPDATE_COMMAND_UI(IDS_UIX_TASKSPANE_CLOSE, OnUpdateClose)
    ON_COMMAND(IDS_UIX_TASKSPANE_OTHER, OnOtherPage)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_COMMAND(IDOK, OnCommandOK)
    ON_COMMAND(IDCANCEL, OnCommandCancel)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CUIXTasksPane::OnNeedTipText)
END_MESSAGE_MAP()

namespace {
const UINT kSetMessageString = 0x0362;
const UINT kIdleMessage = 0xE001;
} // namespace

CUIXTasksPane::CUIXTasksPane()
    : wrapLabels(FALSE), wrapTasks(FALSE), windowTasksUseMetrics(TRUE), canCollapse(TRUE),
      historyLimit(defaultHistoryLimit), historyPosition(0), font(NULL), useNavigationToolbar(FALSE), useHistoryMenus(FALSE),
      toolbarBitmapId(0), toolbarImageSize(0, 0), toolbarButtonSize(0, 0),
      backHistoryButton(NULL), forwardHistoryButton(NULL), pagesMenuOpen(FALSE),
      scrollPosition(0), active(FALSE), hotTask(NULL), focusedTask(NULL), hotGroup(NULL), focusedGroup(NULL),
      pressedTask(NULL), pressedGroup(NULL), keyboardItemAnnounced(FALSE),
      taskImageSize(0, 0), useScrollButtons(TRUE), scrollDirection(0),
      scrollButtonHeight(CUIXMenuGlyphs::GetGlyphSize().cy + 2), scrollRange(0), scrollPage(0), rowHeight(0),
      animationEnabled(!g_uixGlobalData.isRemoteSession), animatedGroup(NULL), animatedHeight(0), animationCut(0),
      fontsMeasured(FALSE), taskTextHeight(0), captionTextHeight(0), boldTextHeight(0), measuredHeight(-1),
      keepMeasure(FALSE)
{
    tasksArea.SetRectEmpty();
    toolbarRect.SetRectEmpty();
    scrollUpRect.SetRectEmpty();
    scrollDownRect.SetRectEmpty();
    scrollBar.SetVisualStyle(CUIXScrollBar::styleVisualManager, FALSE);
    for (int& nMetric : metrics)
        nMetric = -1;
    for (int& nMetric : layoutMetrics)
        nMetric = 0;
    // The history starts with page 0, so historyPosition 0 has an entry even before a page is
    // added.
    history.Add(0);
}

// Groups go before pages because each group keeps a pointer to its page. If the window was
// destroyed first, OnDestroy has already emptied the groups, while the pages live until here.
CUIXTasksPane::~CUIXTasksPane()
{
    while (!groups.IsEmpty())
        delete groups.RemoveHead();
    while (!pages.IsEmpty())
        delete pages.RemoveHead();
}

BOOL CUIXTasksPane::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle)
{
    // Stored before the window exists because OnCreate runs inside CreateEx and falls back to this
    // caption when the window has no text.
    caption = lpszCaption;
    SetBarStyle(dwStyle & CBRS_ALL);
    if (!CUIXDockingControlBar::CreateEx(0, NULL, pParentWnd, rect, FALSE, nID, dwStyle & ~CBRS_ALL,
                                         UIX_CBRS_REGULAR_TABS, 0, NULL))
        return FALSE;
    // The bar style holds the CBRS_ bits only, not the window bits the creation added.
    SetBarStyle(dwStyle & CBRS_ALL);
    return TRUE;
}

int CUIXTasksPane::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXDockingControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CString strText;
    GetWindowText(strText);
    if (!strText.IsEmpty())
        caption = strText;
    if (caption.IsEmpty())
        caption.LoadString(IDS_UIX_TASKSPANE_CAPTION);
    // A pane created without pages gets one named after its caption, so that page 0, the first
    // history entry, exists.
    if (pages.IsEmpty())
        AddPage(caption);
    SetCaption(caption);
    SetCaptionButtons();
    if (!CreateNavigationToolbar())
        return 0;
    CreateFonts();
    // Created without WS_VISIBLE and with an empty rectangle, so it stays unseen until it is
    // placed and shown.
    scrollBar.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 0, 0), this, (UINT)-1);
    if (useScrollButtons)
        EnablePanGesture(TRUE);
    return 0;
}

void CUIXTasksPane::EnablePanGesture(BOOL bEnable)
{
    CUIXGestureConfig config;
    config.EnablePan(bEnable, kPanSingleFingerVertically | kPanWithGutter | kPanWithInertia);
    CUIXGestureManager::Instance().SetGestureConfig(m_hWnd, config);
}

void CUIXTasksPane::SetUseScrollButtons(BOOL bUse)
{
    useScrollButtons = bUse;
    if (!bUse && GetSafeHwnd() != NULL)
        EnablePanGesture(FALSE);
}

// Leaves strName as it was when the list is null, the index is out of range, the entry is empty or
// the title can't be had, so the caller should set a default first.
void CUIXTasksPane::GetMRUFileName(CRecentFileList* pRecentFileList, int nIndex, CString& strName) const
{
    if (pRecentFileList == NULL || nIndex < 0 || nIndex >= pRecentFileList->GetSize())
        return;
    const CString& strPath = (*pRecentFileList)[nIndex];
    if (strPath.IsEmpty())
        return;
    TCHAR szTitle[512] = {};
    // GetFileTitle returns 0 on success, a negative number for an invalid name and a positive one
    // when the buffer is too small.
    if (::GetFileTitle(strPath, szTitle, _countof(szTitle)) == 0)
        strName = szTitle;
}

CScrollBar* CUIXTasksPane::GetScrollBarCtrl(int nBar) const
{
    if (nBar == 0 || scrollBar.GetSafeHwnd() == NULL)
        return NULL;
    return const_cast<CUIXScrollBar*>(&scrollBar);
}

void CUIXTasksPane::OnDestroy()
{
    KillTimer(timerAnimation);
    KillTimer(timerScroll);
    backBuffer.Free();
    // These pointers refer to groups and tasks that the loop below deletes, so they are cleared
    // first.
    animatedGroup = NULL;
    hotTask = focusedTask = pressedTask = NULL;
    hotGroup = focusedGroup = pressedGroup = NULL;
    while (!groups.IsEmpty())
        delete groups.RemoveHead();
    CUIXDockingControlBar::OnDestroy();
}

LRESULT CUIXTasksPane::OnSetText(WPARAM, LPARAM lParam)
{
    // Default stores the window text first; then caption follows it. Every SetWindowText on the
    // pane therefore overwrites caption, which UpdateCaption has to allow for.
    const LRESULT lResult = Default();
    if (lParam != 0)
        caption = (LPCTSTR)lParam;
    return lResult;
}

LRESULT CUIXTasksPane::OnSetFont(WPARAM wParam, LPARAM)
{
    // Only the handle is kept: the sender still owns the font and must keep it alive while the
    // pane uses it. A null handle brings back the stock GUI font.
    font = (HFONT)wParam;
    CreateFonts();
    RebuildPane();
    return 0;
}

LRESULT CUIXTasksPane::OnGetFont(WPARAM, LPARAM)
{
    return (LRESULT)(font != NULL ? font : (HFONT)::GetStockObject(DEFAULT_GUI_FONT));
}

void CUIXTasksPane::CreateFonts()
{
    // The old fonts are deleted first because CreateFontIndirect attaches its new handle to the
    // CFont, which must be empty by then.
    fontBold.DeleteObject();
    fontBoldUnderline.DeleteObject();
    fontUnderline.DeleteObject();
    LOGFONT lf = {};
    ::GetObject(font != NULL ? font : (HFONT)::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    lf.lfWeight = FW_BOLD;
    fontBold.CreateFontIndirect(&lf);
    lf.lfUnderline = TRUE;
    fontBoldUnderline.CreateFontIndirect(&lf);
    // The underline set for the previous font is still on, so this one is underlined at normal
    // weight, whatever the weight of the pane's font.
    lf.lfWeight = FW_NORMAL;
    fontUnderline.CreateFontIndirect(&lf);
    // Text heights measured with the previous fonts no longer hold.
    fontsMeasured = FALSE;
}

// Returns the font that was selected before, which the caller should select back into the DC when
// done.
HFONT CUIXTasksPane::SelectPaneFont(CDC* pDC)
{
    return (HFONT)::SelectObject(pDC->GetSafeHdc(), font != NULL ? font : (HFONT)::GetStockObject(DEFAULT_GUI_FONT));
}

//////////////////////////////////////////////////////////////////////////////
// Pages and history

int CUIXTasksPane::AddPage(LPCTSTR lpszName)
{
    // The list owns the page and the destructor deletes it. The new page goes to the end, so the
    // indexes of the existing pages, which the history stores, stay valid.
    pages.AddTail(new CUIXTasksPanePage(lpszName, this));
    UpdateNavigationState();
    return (int)pages.GetCount() - 1;
}

CUIXTasksPanePage* CUIXTasksPane::GetPage(int nPage) const
{
    POSITION pos = nPage >= 0 ? pages.FindIndex(nPage) : NULL;
    return pos != NULL ? (CUIXTasksPanePage*)pages.GetAt(pos) : NULL;
}

// Opens a page as a new history entry, unlike back and forward, which only move historyPosition.
// The active page and indexes out of range are ignored, so they leave no entry.
void CUIXTasksPane::SetActivePage(int nPage)
{
    if (nPage == GetActivePage() || nPage < 0 || nPage >= GetPageCount())
        return;
    PushHistory(nPage);
    // Read after PushHistory, which may drop the oldest entry and move historyPosition down; a
    // value read earlier would then point at the wrong page.
    const int nOld = historyPosition;
    historyPosition = (int)history.GetSize() - 1;
    ChangeActivePage(historyPosition, nOld);
}

// Drops the entries after the current one, then the oldest if the limit is reached, and appends
// the page. With history 0, 2, 1 at position 1, pushing 3 gives 0, 2, 3. With a limit of 3 and
// history 0, 1, 2 at position 2, pushing 3 gives 1, 2, 3 and position 1, which still means page 2.
// The caller then moves historyPosition to the new entry.
void CUIXTasksPane::PushHistory(int nPage)
{
    if (historyPosition < history.GetSize() - 1)
        history.RemoveAt(historyPosition + 1, history.GetSize() - historyPosition - 1);
    if (history.GetSize() >= historyLimit) {
        history.RemoveAt(0);
        if (historyPosition > 0)
            historyPosition--;
    }
    history.Add(nPage);
}

void CUIXTasksPane::OnPressBackButton()
{
    if (historyPosition > 0) {
        // The entries stay in place, so the forward button can return to the page just left.
        historyPosition--;
        ChangeActivePage(historyPosition, historyPosition + 1);
    }
}

void CUIXTasksPane::OnPressForwardButton()
{
    if (historyPosition < history.GetSize() - 1) {
        historyPosition++;
        ChangeActivePage(historyPosition, historyPosition - 1);
    }
}

void CUIXTasksPane::OnPressHomeButton()
{
    // Home is an ordinary page change: it adds an entry for page 0 and drops the forward entries,
    // and back returns to the page that was left.
    if (GetActivePage() != 0)
        SetActivePage(0);
}

// Both arguments are positions in the history, not page numbers. Callers move historyPosition
// before the call; this method only brings the window in line with it.
void CUIXTasksPane::ChangeActivePage(int nNewPosition, int nOldPosition)
{
    if (nOldPosition >= 0 && nOldPosition < history.GetSize() && history[nNewPosition] == history[nOldPosition])
        return;
    // Without a window there is nothing to hide, lay out or paint, so only the notification and
    // the navigation state follow.
    if (GetSafeHwnd() == NULL) {
        OnActivePageChanged();
        UpdateNavigationState();
        return;
    }
    // Stays NULL when the old position is outside the history; AddGroup gives every group a page,
    // so then no task window is hidden.
    const CUIXTasksPanePage* pOldPage =
        nOldPosition >= 0 && nOldPosition < history.GetSize() ? GetPage(history[nOldPosition]) : NULL;
    for (POSITION pos = groups.GetHeadPosition(); pos != NULL;) {
        CUIXTasksPaneGroup* pGroup = (CUIXTasksPaneGroup*)groups.GetNext(pos);
        if (pGroup->page != pOldPage)
            continue;
        for (POSITION posTask = pGroup->tasks.GetHeadPosition(); posTask != NULL;) {
            CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(posTask);
            if (pTask->window != NULL)
                ::ShowWindow(pTask->window, SW_HIDE);
        }
    }
    UpdateCaption();
    OnActivePageChanged();
    UpdateNavigationState();
    scrollPosition = 0;
    // These may point at tasks and groups of the page just left, which must no longer take the
    // mouse or the keyboard.
    hotTask = focusedTask = pressedTask = NULL;
    hotGroup = focusedGroup = pressedGroup = NULL;
    animatedGroup = NULL;
    AdjustLayoutRects();
    RecalcLayout(FALSE);
    InvalidateRect(NULL, TRUE);
    UpdateWindow();
}

// The pages menu follows the pages; the back and forward caption buttons come with the pane's caption buttons.
void CUIXTasksPane::UpdateNavigationState()
{
    // The old menu is destroyed before Attach, which would otherwise replace its handle and leak
    // it.
    if (pagesMenu.GetSafeHmenu() != NULL)
        pagesMenu.DestroyMenu();
    pagesMenu.Attach(CreatePagesMenu());
    if (navigationToolbar.GetSafeHwnd() != NULL)
        navigationToolbar.UpdateHistoryButtons();
    EnableCaptionButton(hitBack, CanGoBack());
    EnableCaptionButton(hitForward, CanGoForward());
    // The cast gives NULL when the parent is any other window, such as a dock bar, and the step is
    // skipped.
    if (CUIXTaskPaneMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CUIXTaskPaneMiniFrameWnd, GetParent()))
        pFrame->UpdateNavigationButtons();
}

//////////////////////////////////////////////////////////////////////////////
// Caption

void CUIXTasksPane::SetCaption(LPCTSTR lpszCaption)
{
    caption = lpszCaption;
    if (GetSafeHwnd() != NULL)
        SetWindowText(caption);
    UpdateCaption();
}

// A tab of a tabbed bar shows the tabbed bar's caption, and a shared mini frame its own: the pane's navigation
// is seen while it docks on its own or floats in its own frame, whose caption navigates for it.
BOOL CUIXTasksPane::IsCaptionVisible() const
{
    if (IsTabbed())
        return FALSE;
    CWnd* pParent = GetParent();
    return DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pParent) == NULL ||
           DYNAMIC_DOWNCAST(CUIXTaskPaneMiniFrameWnd, pParent) != NULL;
}

CUIXMiniFrameWnd* CUIXTasksPane::CreateMiniFrame(CRect rectFloat)
{
    // A pane whose class is already the shared frame keeps it the next time it floats; any other
    // class is replaced by the pane's own frame.
    const BOOL bShared = (GetStyle() & CBRS_FLOAT_MULTI) != 0 || miniFrameClass == RUNTIME_CLASS(CUIXMultiMiniFrameWnd);
    miniFrameClass = bShared ? RUNTIME_CLASS(CUIXMultiMiniFrameWnd) : RUNTIME_CLASS(CUIXTaskPaneMiniFrameWnd);
    return CUIXDockingControlBar::CreateMiniFrame(rectFloat);
}

void CUIXTasksPane::UpdateCaption()
{
    if (GetSafeHwnd() == NULL || IsToolBox())
        return;
    // SetWindowText reaches OnSetText, which writes the new text into caption, so the pane's own
    // caption is copied here and put back afterwards.
    const CString strCaption = caption;
    CUIXTasksPanePage* pPage = GetPage(GetActivePage());
    // With caption "Tasks" and a single page "Tools", a pane docked on its own shows "Tools"; a
    // second page, a navigation toolbar or a tabbed bar brings "Tasks" back.
    if (!useNavigationToolbar && IsCaptionVisible() && GetPageCount() < 2 && pPage != NULL)
        SetWindowText(pPage->name);
    else
        SetWindowText(strCaption);
    // The window text of a one-page pane is the page's name; the pane's own caption stays.
    caption = strCaption;
    if (pPage != NULL && navigationToolbar.GetSafeHwnd() != NULL)
        navigationToolbar.SetMenuButtonsText(pPage->name);
    // Position and size are ignored because of the flags; the call is there for SWP_FRAMECHANGED,
    // which makes Windows recalculate the non-client area.
    SetWindowPos(NULL, -1, -1, -1, -1,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

//////////////////////////////////////////////////////////////////////////////
// Groups and tasks

int CUIXTasksPane::AddGroup(int nPage, LPCTSTR lpszCaption, BOOL bBottom, BOOL bSpecial, HICON hIcon)
{
    CUIXTasksPanePage* pPage = GetPage(nPage);
    if (pPage == NULL)
        return -1;
    CSize sizeIcon(0, 0);
    ICONINFO info = {};
    // GetIconInfo creates copies of the icon's bitmaps that belong to the caller, hence the two
    // deletions below. For a monochrome icon hbmColor is NULL, and deleting NULL merely fails.
    if (hIcon != NULL && ::GetIconInfo(hIcon, &info)) {
        BITMAP bitmap = {};
        ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
        // A monochrome icon has one mask bitmap holding two halves, one above the other: a mask of
        // 16 by 32 means an icon of 16 by 16.
        sizeIcon = CSize(bitmap.bmWidth, info.hbmColor != NULL ? bitmap.bmHeight : bitmap.bmHeight / 2);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }
    CUIXTasksPaneGroup* pGroup = new CUIXTasksPaneGroup(pPage, lpszCaption, bSpecial, FALSE, hIcon, sizeIcon);
    pGroup->isBottom = bBottom;
    groups.AddTail(pGroup);
    return (int)groups.GetCount() - 1;
}

CUIXTasksPaneGroup* CUIXTasksPane::GetGroup(int nGroup) const
{
    POSITION pos = nGroup >= 0 ? groups.FindIndex(nGroup) : NULL;
    return pos != NULL ? (CUIXTasksPaneGroup*)groups.GetAt(pos) : NULL;
}

CUIXTasksPaneTask* CUIXTasksPane::GetTask(int nGroup, int nTask) const
{
    CUIXTasksPaneGroup* pGroup = GetGroup(nGroup);
    POSITION pos = pGroup != NULL && nTask >= 0 ? pGroup->tasks.FindIndex(nTask) : NULL;
    return pos != NULL ? (CUIXTasksPaneTask*)pGroup->tasks.GetAt(pos) : NULL;
}

// Returns the task's index in its group, or -1 for an unknown group. Like AddGroup and AddWindow
// it only extends the list; RebuildPane brings the layout up to date.
int CUIXTasksPane::AddTask(int nGroup, LPCTSTR lpszName, int nImage, UINT uiCommandID, DWORD_PTR dwUserData)
{
    CUIXTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL)
        return -1;
    pGroup->tasks.AddTail(new CUIXTasksPaneTask(pGroup, lpszName, nImage, uiCommandID, dwUserData));
    return (int)pGroup->tasks.GetCount() - 1;
}

int CUIXTasksPane::AddSeparator(int nGroup)
{
    // A separator is a nameless task with a flag, so it takes up an index among the group's tasks
    // like any other.
    const int nTask = AddTask(nGroup, _T(""));
    if (nTask >= 0)
        GetTask(nGroup, nTask)->isSeparator = TRUE;
    return nTask;
}

int CUIXTasksPane::AddWindow(int nGroup, HWND hwndTask, int nWndHeight, BOOL bAutoDestroy)
{
    CUIXTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL)
        return -1;
    // The command id is 0, so OnUpdateCmdUI passes over window tasks and OnClickTask posts nothing
    // for them.
    pGroup->tasks.AddTail(new CUIXTasksPaneTask(pGroup, _T(""), -1, 0, 0, hwndTask, bAutoDestroy, nWndHeight));
    return (int)pGroup->tasks.GetCount() - 1;
}

BOOL CUIXTasksPane::FindTaskByWindow(HWND hwnd, int& nGroup, int& nTask) const
{
    nGroup = 0;
    // Both counters advance only in the loop headers, so returning from inside leaves them at the
    // group and task found. If nothing matches, both become -1.
    for (POSITION pos = groups.GetHeadPosition(); pos != NULL; nGroup++) {
        CUIXTasksPaneGroup* pGroup = (CUIXTasksPaneGroup*)groups.GetNext(pos);
        nTask = 0;
        for (POSITION posTask = pGroup->tasks.GetHeadPosition(); posTask != NULL; nTask++) {
            if (((CUIXTasksPaneTask*)pGroup->tasks.GetNext(posTask))->window == hwnd)
                return TRUE;
        }
    }
    nGroup = nTask = -1;
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Commands

void CUIXTasksPane::OnClickTask(int /*nGroup*/, int /*nTask*/, UINT uiCommandID, DWORD_PTR /*dwUserData*/)
{
    if (uiCommandID == 0)
        return;
    // Posted, not sent, so the command's handler runs only after the click has been dealt with.
    if (CWnd* pOwner = GetOwner())
        pOwner->PostMessage(WM_COMMAND, uiCommandID, 0);
}

void CUIXTasksPane::ShowCommandMessageString(UINT uiCmdId)
{
    // An id of (UINT)-1 stands for no command and brings back the idle message.
    if (CWnd* pOwner = GetOwner())
        pOwner->SendMessage(kSetMessageString, uiCmdId == (UINT)-1 ? kIdleMessage : uiCmdId);
}

void CUIXTasksPane::RebuildPane()
{
    UpdateCaption();
    UpdateScrollAndLayout();
}

// One state object serves all tasks: the group index and command id are set anew before each
// DoUpdate, which asks pTarget and calls back into Enable or SetText. When a group holds two tasks
// with the same command, the first update changes both and the second normally finds nothing to
// repaint.
void CUIXTasksPane::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CUIXTaskCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)groups.GetCount();
    const CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    UINT nIndex = 0;
    for (POSITION pos = groups.GetHeadPosition(); pos != NULL; nIndex++) {
        CUIXTasksPaneGroup* pGroup = (CUIXTasksPaneGroup*)groups.GetNext(pos);
        state.m_nIndex = nIndex;
        for (POSITION posTask = pGroup->tasks.GetHeadPosition(); posTask != NULL;) {
            CUIXTasksPaneTask* pTask = (CUIXTasksPaneTask*)pGroup->tasks.GetNext(posTask);
            const UINT nID = pTask->commandId;
            // Tasks without a command and those with ids in the two excluded ranges keep their
            // state: 0xF1EF is skipped, while 0xF1F0 is updated.
            if (nID == 0 || (nID >= 0xF000 && nID < 0xF1F0) || nID >= 0xFF00)
                continue;
            // A user tool runs without a handler of its own: only its task keeps its enabled state.
            const BOOL bDisable = bDisableIfNoHndler && !(pTools != NULL && pTools->IsUserToolCmd(nID));
            state.m_nID = nID;
            state.DoUpdate(pTarget, bDisable);
        }
    }
    CUIXDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}
