// MainFrame.h - the program's only top-level window: menu bar, toolbar with the banner, status bar, and a splitter
// with the object tree on the left and the record list with the script pane on the right. It owns the engine of
// the opened database with its exporter, the progress, saving and temp-cleaning windows, the migration dialog,
// the tree's category nodes and the two processing options; it answers the private window messages of its views,
// dialogs and the engine, and keeps the window alive through MainFramePumpMessages while long work runs.
//   CMainFrame, MainFramePumpMessages
//
// Source files: MainFrame.cpp (creation, bars, look, pump, closing, keys, system commands, options),
// MainFrameMessages.cpp (abort, temporary folder, progress, help, record paging, target connection),
// MainFramePreview.cpp (the preview of a tree item), MainFrameOpen.cpp (the open command),
// MainFrameSave.cpp (the save command).
#pragma once
#include "CorvaneExporter.h"
#include "CorvaneSQLParser.h"
#include "DataViewer.h"
#include "DlgListFillProgress.h"
#include "DlgProgress.h"
#include "DlgSavingMode.h"
#include "DlgTempClean.h"
#include "PageDlg2.h"
#include "ObjectSplitter.h"
#include "PellamDockView.h"
#include "ProcessState.h"
#include "SaveSelection.h"

#include <afxcontrolbars.h>
#include <afxext.h>

#include <memory>

class CCorvaneLeftTreeView;
class CCorvaneRightListView;

// The pump handed to the engine and the tree builder, and called by the frame's own commands with 0 and the frame:
// dispatches every pending message (dialog messages to the two progress windows; clicks on the menu bar and the
// toolbar dropped) and answers the frame's abort flag. It runs no pre-translation, accelerators or idle work, so
// menus, toolbar buttons and shortcuts stay inert while a long operation runs.
bool MainFramePumpMessages(int nReserved, void* pFrame);

class CMainFrame : public CFrameWndEx
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    // The banner's hot area, from the frame window's top-left corner: more than this far right, strictly
    // between these distances down.
    static constexpr int kBannerHotLeft = 660;
    static constexpr int kBannerHotTop = 50;
    static constexpr int kBannerHotBottom = 120;
    // While work runs, the pump looks into the queue at most once in this many milliseconds.
    static constexpr DWORD kPumpInterval = 5;
    static constexpr int kMinTrackWidth = 950;
    // The tree pane's width when the splitter is made (its layout then gives it its share of the window).
    static constexpr int kInitialPaneWidth = CObjectSplitter::kLeastTreeWidth;
    static constexpr int kMinTrackHeight = 400;

    CMainFrame();
    virtual ~CMainFrame();

    // ---- The engine of the opened database (null until the first Recover) ------------------------------
    CCorvaneSQLParser* GetEngine() const { return m_pEngine; }
    // The show and export driver of the engine (null with it).
    CCorvaneExporter* GetExporter() const { return m_pExporter.get(); }
    // Deletes the engine (and its exporter) and takes the new one, which may be null.
    void ReplaceEngine(CCorvaneSQLParser* pEngine);

    // ---- What the open, recover and save commands work with ---------------------------------------------
    CDataViewer& GetTreeNodes() { return m_treeNodes; }
    // The temporary root (ending with a backslash); the engine's temporary files go below it.
    const CString& GetTempRoot() const { return m_strTempRoot; }
    void SetTempRoot(const CString& strRoot);
    CDlgProgress* GetProgressDialog() const { return m_pProgressDialog; }
    CDlgListFillProgress* GetListFillProgressDialog() const { return m_pListFillDialog; }
    CDlgTempClean* GetTempCleanDialog() const { return m_pTempCleanDialog; }
    CDlgSavingMode& GetSavingModeDialog() { return m_dlgSavingMode; }
    CPellamDockView& GetReportPane() { return m_wndReportPane; }
    BYTE IsAborted() const { return m_bAbort; }
    void ClearAbort() { m_bAbort = 0; }
    // "Consider all pages as corrupted" and "Save the tables without identity property" (0 or 1).
    BYTE GetAllPagesCorruptedOption() const { return m_bAllPagesCorrupted; }
    BYTE GetWithoutIdentityOption() const { return m_bWithoutIdentity; }
    // The largest value a save into scripts writes into its INSERT statement, in MiB.
    UINT GetLargestInlineMiB() const { return m_nLargestInlineMiB; }
    UINT GetApplicationLook() const { return m_nAppLook; }

    // The views (splitter panes (0, 0) and (0, 1)) and their controls, asked through the private messages.
    CCorvaneLeftTreeView* GetTreeView() const;
    CCorvaneRightListView* GetListView() const;
    CTreeCtrl* GetTreeCtrl() const;
    CListCtrl* GetListCtrl() const;
    CEdit* GetScriptEdit() const;
    // The record label cleared, both page buttons off with no page label, Stop and Refresh off.
    void ResetRecordLabels();
    // Every row and column of the record list deleted.
    static void ClearRecordList(CListCtrl* pList);

    // Whether the command would run now: its update handler enables it (open and save also ask that the frame
    // takes input, no modal window of the program holding it).
    BOOL IsCommandEnabled(UINT nID);

    // ---- Overrides -----------------------------------------------------------------------------------------
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    // The frame style: no document title, clipped children and siblings, the product name as title.
    BOOL AdjustFrameStyle(CREATESTRUCT& cs);
    // Ctrl+S, Ctrl+H, Ctrl+W and Ctrl+O, and the banner's hot area, before the class library's pre-translation.
    BOOL FilterFrameMessage(MSG* pMsg);
    // The frame loaded with a customize button on each user toolbar.
    BOOL LoadFrameWithCustomize(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext);
    // The static splitter of the tree view and the record view.
    BOOL CreateSplitterPanes(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    // ---- Private messages (MainFrameMessages.cpp, MainFramePreview.cpp) -------------------------------------
    afx_msg LRESULT OnShowTreeObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAbortProcess(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTempFolder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOpenHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnProgressRange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnProgressStep(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNextRecords(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPreviousRecords(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshRecords(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnConnectTarget(WPARAM wParam, LPARAM lParam);

    // Maps the item to its object kind (and owning table) and asks the engine to show it.
    void PreviewTreeObject(HTREEITEM hItem);
    // The record list told the SQL type of each of its columns, which it sorts by, from the engine's current table.
    void TypeRecordColumns();
    // The kind of the objects below a category node of that text (without its count), kObjectScripted for
    // any other; with a flag, also whether the category lies below the table that owns its objects.
    static BYTE KindOfCategory(const CString& strCategory, bool* pbOwnedByTable = NULL);

    // ---- The open command (MainFrameOpen.cpp) ---------------------------------------------------------------
    // File > Open, the toolbar's Open, Ctrl+O and UWM_OPEN_DATABASE: the source selection, then the scan.
    afx_msg void OnSelectDatabase();
    // wParam kOpenToChooseVersion: the page comes back with the last choice, for the version to be chosen by hand.
    afx_msg LRESULT OnOpenDatabaseMessage(WPARAM wParam, LPARAM lParam);
    static constexpr WPARAM kOpenToChooseVersion = 1;
    // The open command; with the flag, the page opens with the last choice and the version to be chosen by hand.
    void SelectDatabase(bool bChooseVersionByHand);
    // How an open ended: a new database shown; refused, damaged or empty; refused for a version that must be
    // chosen by hand (automatic detection refused the file, or the version chosen has no catalog in it); stopped.
    enum EOpenOutcome { openShown, openFailed, openNeedsVersion, openStopped };
    // A new engine for the file scans it while the progress window runs, in a fresh temporary root; the tree is
    // built from what it found. The database open before stays, views and all, until the new one shows: then it
    // goes with its temporary root.
    EOpenOutcome RecoverDatabase(const CString& strMdfPath, const CString& strTempFolder, int nVersionChoice,
                                 int nRecordPageMapSwitch, int nScanMode);
    // The temporary root of a new scan: the chosen one, or its twin beside it when the open database's files are
    // in the chosen one (both end with a backslash).
    static CString ScanRootBeside(const CString& strOpenRoot, const CString& strChosenRoot);
    static constexpr const TCHAR* kTwinRootSuffix = _T("_next");
    // The temporary root and the engine's folders below it, each made and checked by a file made there and deleted:
    // ERROR_SUCCESS, or the system's error with the folder that refused it in strFolder.
    static DWORD TempTreeWriteError(CString& strFolder);
    // A new engine (owned by the caller) set up for a scan as the source selection chose it: the frame's pump,
    // the record page map unless switched off (non-zero), the "all pages corrupted" option, the scan mode and the
    // version.
    CCorvaneSQLParser* NewScanEngine(int nVersionChoice, int nRecordPageMapSwitch, int nScanMode);
    // The user data types of the database as rows of the record list: the user-type catalog table of its version,
    // without the server's built-in types.
    void ShowUserTypes();

    // ---- The save command (MainFrameSave.cpp) ---------------------------------------------------------------
    afx_msg void OnSaveObjects();
    // Appends the id (item data) of every checked child of the category; with a list, also what is checked under
    // each.
    void CollectCheckedChildren(CTreeCtrl* pTree, HTREEITEM hCategory, CUIntArray& ids,
                                CTableDepObjectList* pTableParts);
    void CollectTableSelections(HTREEITEM hTable, CTreeCtrl* pTree, CTableDepObjectList& tableParts);
    // What runs after the migration dialog closed with OK: the export of the selection and the completion window.
    void SaveSelectedObjects(const ST_SaveSelection& selection);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    int OnCreateFrame(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnToolbarCreateNew(WPARAM wParam, LPARAM lParam);
    afx_msg void OnApplicationLook(UINT nID);
    afx_msg void OnUpdateApplicationLook(CCmdUI* pCmdUI);
    // Open and save run only while nothing else runs.
    afx_msg void UpdateOpenSaveUI(CCmdUI* pCmdUI);
    afx_msg void OnShowHelp();
    afx_msg void OnVisitHomepage();
    afx_msg void OnToolsOptions();
    afx_msg void OnClose();
    void OnCloseFrame();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    void OnSystemCommand(UINT nID, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnMinMaxInfo(MINMAXINFO* lpMMI);
    // The class library's shared colours and fonts follow the system in the base; the UI library's too.
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()

private:
    friend bool MainFramePumpMessages(int nReserved, void* pFrame);

    // A long operation's hold on the frame for the scope's life: busy set (and, when named, the flag of its kind:
    // saving or previewing), the abort flag cleared, the tree disabled. However the scope ends, all is given back:
    // the flags cleared, the tree and the list enabled.
    class CWorkScope
    {
    public:
        explicit CWorkScope(CMainFrame& frame, BYTE ST_ProcessState::*pKind = nullptr);
        ~CWorkScope();
        CWorkScope(const CWorkScope&) = delete;
        CWorkScope& operator=(const CWorkScope&) = delete;

    private:
        CMainFrame& m_frame;
        BYTE ST_ProcessState::*m_pKind;
    };

    BOOL CreateBars();
    BOOL CreateToolBar();
    BOOL CreateModelessDialogs();
    // The pump's filter: TRUE when the message was a dialog message of a progress window or a dropped click.
    BOOL FilterPumpedMessage(MSG& msg);
    // Dispatches every pending message (through the pump's filter when asked); a quit message stops it and is
    // posted again for the message loop. Whether there was any.
    bool DispatchPendingMessages(bool bFiltered);
    // Whether kPumpInterval ms have passed since the pump last looked into the queue while work ran (it looks now).
    bool IsPumpDue();
    // A click or mouse move in the banner's hot area (screen point).
    BOOL IsInBannerArea(CPoint ptScreen) const;
    void OnBannerMessage(const MSG* pMsg);
    void SendToListView(UINT nMessage, WPARAM wParam, LPARAM lParam);
    // The tree emptied ("no database"), the script pane and the record list with its columns.
    void ClearDatabaseViews();
    // Deletes the list's rows whose type id (in the column of that name) is a built-in type's.
    static void KeepUserTypeRows(CListCtrl* pList, LPCTSTR lpszIdColumn);
    // Tells the user how much the scan could not read and what each table lost, when anything; bTablesStopped: the
    // user stopped the reading of the tables, which is said too.
    void ReportUnreadParts(const CDamageReport& damage, bool bTablesStopped);
    // Every selected object handed to the export in the fixed order, and commit.bat in batch mode.
    void ExportSelection(const ST_SaveSelection& selection, BOOL bBatchMode);
    // Closes and deletes the save's target connection; its failures are dropped.
    void CloseTargetDatabase();
    void DeleteTemporaryFolders();
    // Next, Previous or Refresh: the paging cursor moved and one page of records loaded.
    LRESULT LoadRecordPage(ERecordPageMove move);
    // The progress window of the running work: the saving window while saving, the scan's unless a preview runs
    // (a preview's Stop is in the record view); null for none.
    CDialog* WorkProgressWindow() const;
    // Shows or hides it.
    void ShowWorkProgress(int nCmdShow);
    // While work runs, puts its progress window, when shown and covered by the frame, back on top, unactivated.
    void KeepWorkProgressInFront();
    // The same, and the progress window made the active window: the owner of a message box shown next.
    void ActivateWorkProgress();
    static void OpenHelpPage();
    static void OpenHomePage(int nShowCmd = SW_SHOWNORMAL);

    CObjectSplitter m_wndSplitter;
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndToolBar;
    CMFCStatusBar m_wndStatusBar;
    CDlgProgress* m_pProgressDialog;
    CDlgListFillProgress* m_pListFillDialog;
    CDataViewer m_treeNodes;
    BYTE m_bAbort;
    CString m_strTempRoot;
    CPellamDockView m_wndReportPane;
    CCorvaneSQLParser* m_pEngine;
    std::unique_ptr<CCorvaneExporter> m_pExporter;
    BYTE m_bAllPagesCorrupted;
    CDlgTempClean* m_pTempCleanDialog;
    CDlgSavingMode m_dlgSavingMode;
    BYTE m_bWithoutIdentity;
    UINT m_nLargestInlineMiB;
    UINT m_nAppLook;
    // What the source selection was given at the last Recover.
    ST_SourceChoice m_lastSourceChoice;
    // The last Recover showed no database: the next source selection opens with its choice.
    bool m_bLastOpenFailed;
    // The tick count of the pump's last look into the queue while work ran.
    DWORD m_dwLastPump;
};
