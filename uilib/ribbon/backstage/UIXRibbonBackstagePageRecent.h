// The backstage page of recent files: a list of files and, beside it, a list of their folders. Each row shows the
// shell's icon, the name in bold and the folder under it, with a pin at the right end. Pinned paths come first
// (from the workspace), then the application's recent files; a click opens the file, or the file-open dialog in
// the folder, and closes the backstage view.
//   CUIXRecentFilesListBox        - one of the two lists
//   CUIXRibbonBackstagePageRecent - the page (library template IDD_UIX_BACKSTAGE_RECENT)
//   CUIXPrintInfo                 - a record of the print page, kept for its layout
#pragma once
#include "UIXDialog.h"
#include "UIXListBox.h"

#include <afxtempl.h>

class CUIXRecentFilesListBox : public CUIXListBox
{
    DECLARE_DYNAMIC(CUIXRecentFilesListBox)
public:
    // The first command of the application's recent-file list: row data of entry k is this + k.
    static constexpr UINT kFirstRecentFileCommand = 57616;

    CUIXRecentFilesListBox();
    virtual ~CUIXRecentFilesListBox();

    void SetFoldersMode(BOOL bFolders);
    BOOL IsFoldersMode() const { return foldersMode; }
    // A row "name\nfolder" for the path; -1 for an empty path or when the same row is listed already.
    int AddItem(LPCTSTR lpszPath, DWORD_PTR dwData = 0, BOOL bPinned = FALSE);
    // Pinned paths, a separator, the recent files; the row of lpszSelect selected.
    void FillList(LPCTSTR lpszSelect = NULL);
    // Folder and file name of a row in files mode, the folder in folders mode; empty for a row without both.
    CString GetItemPath(int nIndex) const;

    virtual void OnClickPin(int nIndex) override;
    virtual void OnClickItem(int nIndex) override;
    virtual BOOL OnReturnKey() override;
    virtual void OnDrawItem(CDC* pDC, CRect rect, int nIndex) override;

    virtual void OpenCommand(UINT nCommand);
    virtual void OpenFolder(LPCTSTR lpszFolder);
    virtual void OpenFile(LPCTSTR lpszPath);

    // One per row, in row order; NULL for a separator or where the shell had no icon.
    CArray<HICON, HICON> icons;
    BOOL foldersMode;
    // While 0 or more the list's own hot tracking is off.
    int trackingIndex;

protected:
    void DestroyIcons();
    int IconSize() const;
    // The frame that receives the recent-file commands.
    CWnd* GetCommandOwner();
    // The backstage view that shows the list, told to close.
    void CloseBackstageView();

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};

class CUIXRibbonBackstagePageRecent : public CUIXDialog
{
    DECLARE_DYNCREATE(CUIXRibbonBackstagePageRecent)
public:
    enum { ShowFolders = 0x0001, ShowPins = 0x0002 };

    explicit CUIXRibbonBackstagePageRecent(CWnd* pParent = NULL);
    virtual ~CUIXRibbonBackstagePageRecent();

    CUIXRecentFilesListBox filesList;
    CUIXRecentFilesListBox foldersList;
    DWORD flags;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    void DrawCaptions(CDC* pDC);

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CUIXPrintInfo
{
public:
    CUIXPrintInfo();
    virtual ~CUIXPrintInfo();

    BYTE reserved[10];
    DWORD value1;
    DWORD value2;

    static CUIXPrintInfo instance;
};
