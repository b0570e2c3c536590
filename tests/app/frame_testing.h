// Helpers of the main window's tests:
//   FrameTestApp      - the extended application the frame's programs run in (its registry key is the tests' own)
//   RecordingFrame    - the main frame with the open and save commands recorded instead of carried out (their
//                       handlers belong to the commands' own code)
//   FrameScope        - a main frame created from its resources, shown without activation at a fixed place, made
//                       the application's main window for its lifetime
//   ScannedDatabase   - a copy of a sample file scanned into the frame as the open command does it: a fresh
//                       temporary root, a new engine with the frame's pump, the scan, the tree built
//   TreeItemByPath    - a tree item found by its texts from the top
//   PointOnItem       - a point of a tree item's check box, icon or label, in the tree's client coordinates
//   PostClick         - a click as the mouse makes it: the cursor moved there, button down and up posted
//   WhenWindowShows   - runs a script on the next top-level window with a caption once it shows (modal dialogs
//                       the frame runs itself)
//   WhenMenuShows     - keys for the next popup menu, posted once it shows
#pragma once
#include "MainFrame.h"
#include "afx_testing.h"
#include "app_testing.h"
#include "testing_support.h"

#include <afxwinappex.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FrameTestApp : public CWinAppEx
{
public:
    FrameTestApp() : CWinAppEx(TRUE) {}
    // AfxWinInit and the registry key, once per program.
    void InitForTests();
};

class RecordingFrame : public CMainFrame
{
public:
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The open and save commands that reached the frame, in order.
    std::vector<UINT> commands;
};

class FrameScope
{
public:
    explicit FrameScope(CRect rect = CRect(40, 40, 1040, 740));
    ~FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

    RecordingFrame& Frame() { return *m_pFrame; }
    bool Created() const { return m_pFrame != nullptr; }
    // Forgets a frame that closed itself (it deleted itself with its window).
    void Forget() { m_pFrame = nullptr; }

private:
    RecordingFrame* m_pFrame;
    CWnd* m_pPreviousMain;
};

class ScannedDatabase
{
public:
    ScannedDatabase(CMainFrame& frame, const wchar_t* fileName, int nScanMode = kScanModeStandard);
    ~ScannedDatabase();

    bool Opened() const { return m_bOpened; }
    // The frame closed itself and took the engine with it: only the scratch folder is left to remove.
    void ForgetFrame() { m_pFrame = nullptr; }
    const std::wstring& TempRoot() const { return m_tempRoot; }
    const std::wstring& SourcePath() const { return m_sourcePath; }

private:
    CMainFrame* m_pFrame;
    ScratchDir m_dir;
    std::wstring m_tempRoot;
    std::wstring m_sourcePath;
    bool m_bOpened;
};

HTREEITEM TreeItemByPath(CTreeCtrl& tree, const std::vector<std::wstring>& texts);
// The children's texts of an item (the top level for null).
std::vector<std::wstring> ChildTexts(CTreeCtrl& tree, HTREEITEM hParent);

enum TreeItemPart { partCheckBox, partIcon, partLabel };
CPoint PointOnItem(CTreeCtrl& tree, HTREEITEM hItem, TreeItemPart part);
void PostClick(HWND hWnd, CPoint ptClient, bool bRight = false);

void WhenWindowShows(const wchar_t* caption, std::function<void(HWND)> script);
// The same for the next message box of the program (a dialog captioned with the product name).
void WhenMessageBoxShows(std::function<void(HWND)> script);
// Posts the keys into the next popup menu once it shows (the menu's own loop reads them from the queue); *pShown
// is set then.
void WhenMenuShows(std::vector<WORD> keys, bool* pShown = nullptr);
// Forgets a script whose window never showed.
void StopWatching();

