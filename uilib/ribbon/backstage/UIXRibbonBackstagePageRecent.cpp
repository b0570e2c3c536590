/*
 * Shows recent files and their folders in two list boxes on a backstage page, with pinned entries
 * above a separator. FillList builds the rows from the workspace's pinned paths and the
 * application's recent file list, and each row's text holds a name, a line break and a folder,
 * from which GetItemPath rebuilds the path. The icons array runs parallel to the rows, so whatever
 * adds or removes a row has to do the same there. A click closes the backstage view and opens the
 * file or a file dialog in the folder; a click on a pin updates the workspace and refills the
 * list.
 */
#include "UIXRibbonBackstagePageRecent.h"

#include "UIXControlsLayout.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBackstageView.h"
#include "UIXVisualManager.h"
#include "UIXWorkspace.h"
#include "uilib_res.h"

#include <afxadv.h>
#include <afxdlgs.h>
#include <shellapi.h>

#include <algorithm>

namespace {

// The directory part of a row keeps at most this many characters.
constexpr int kMaxRowDirectory = 256;

// Drive and directory (with its trailing separator, cut to its first 256 characters), and file name with
// extension, of a path. The buffers are as long as the path, so that no path (one read from the registry is
// any length) makes the split fail and leave the row empty.
void SplitPath(const CString& strPath, CString& strFolder, CString& strFile)
{
    const int nSize = strPath.GetLength() + 1;
    CString strDrive, strDir, strName, strExt;
    const errno_t nError = _wsplitpath_s(strPath, strDrive.GetBuffer(nSize), nSize, strDir.GetBuffer(nSize), nSize,
                                         strName.GetBuffer(nSize), nSize, strExt.GetBuffer(nSize), nSize);
    // The buffers are released before the error check, so the strings are in a usable state on
    // both ways out.
    strDrive.ReleaseBuffer();
    strDir.ReleaseBuffer();
    strName.ReleaseBuffer();
    strExt.ReleaseBuffer();
    if (nError != 0) {
        // Not a path the runtime splits: the whole text names the file.
        strFolder.Empty();
        strFile = strPath;
        return;
    }
    strFolder = strDrive + strDir.Left(kMaxRowDirectory);
    strFile = strName + strExt;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// CUIXRecentFilesListBox

IMPLEMENT_DYNAMIC(CUIXRecentFilesListBox, CUIXListBox)

BEGIN_MESSAGE_MAP(CUIXRecentFilesListBox, CUIXListBox)
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CUIXRecentFilesListBox::CUIXRecentFilesListBox() : foldersMode(FALSE), trackingIndex(-1)
{
    visualManagerMode = TRUE;
}

// OnDestroy usually has released the icons by now; this covers a list whose window was never
// destroyed, and an emptied array makes it do nothing.
CUIXRecentFilesListBox::~CUIXRecentFilesListBox()
{
    DestroyIcons();
}

// The list owns the icon handles it got from the shell and has to destroy them itself. Entries can
// be NULL, for separators and for paths the shell gave no icon for.
void CUIXRecentFilesListBox::DestroyIcons()
{
    for (int i = 0; i < icons.GetSize(); i++) {
        if (icons[i] != NULL)
            ::DestroyIcon(icons[i]);
    }
    icons.RemoveAll();
}

void CUIXRecentFilesListBox::OnDestroy()
{
    DestroyIcons();
    CUIXListBox::OnDestroy();
}

int CUIXRecentFilesListBox::IconSize() const
{
    const double dScale = g_uixGlobalData.GetDisplayScale();
    // Adding 0.5 rounds to the nearest pixel: a scale of 1.25 gives 40, and 1.1 gives 35.
    return dScale != 1.0 ? (int)(32 * dScale + 0.5) : 32;
}

void CUIXRecentFilesListBox::SetFoldersMode(BOOL bFolders)
{
    if (foldersMode == bFolders)
        return;
    foldersMode = bFolders;
    // Before the window exists only the mode is stored; the page sets it in its constructor and
    // fills the list once the dialog is up.
    if (GetSafeHwnd() != NULL)
        FillList();
}

// Appends one row and its icon, and returns the row's index, or -1 for an empty path, a row
// already present or a failed insert. In those cases no icon is added either, which keeps the two
// in step.
int CUIXRecentFilesListBox::AddItem(LPCTSTR lpszPath, DWORD_PTR dwData, BOOL bPinned)
{
    const CString strPath = lpszPath != NULL ? lpszPath : _T("");
    if (strPath.IsEmpty())
        return -1;
    CString strFolder, strFile;
    SplitPath(strPath, strFolder, strFile);

    CString strName;
    if (!foldersMode) {
        strName = strFile;
    } else {
        CString strTrimmed = strFolder;
        // The last folder name can be found only without the trailing separators. "C:\Docs\Work\"
        // is trimmed to "C:\Docs\Work", the last separator is at 7, and the name is "Work". For
        // "C:\" no separator is left and the name stays empty.
        while (!strTrimmed.IsEmpty() && (strTrimmed.Right(1) == _T("\\") || strTrimmed.Right(1) == _T("/")))
            strTrimmed.Truncate(strTrimmed.GetLength() - 1);
        const int nCut = std::max(strTrimmed.ReverseFind(_T('\\')), strTrimmed.ReverseFind(_T('/')));
        if (nCut >= 0)
            strName = strTrimmed.Mid(nCut + 1);
    }

    // In files mode "C:\Docs\a.txt" becomes "a.txt", a line break and "C:\Docs\". GetItemPath and
    // OnDrawItem both split the row at that break.
    const CString strRow = strName + _T("\n") + strFolder;
    // Several files of one folder make one folder row; a pinned recent file is listed once.
    if (FindStringExact(-1, strRow) != LB_ERR)
        return -1;
    const int nIndex = AddString(strRow);
    if (nIndex < 0)
        return -1;
    SetItemData(nIndex, dwData);
    if (bPinned)
        SetItemPinned(nIndex, TRUE, FALSE);

    SHFILEINFOW info = {};
    const CString strShellPath = foldersMode ? strFolder : strPath;
    HICON hIcon = NULL;
    if (::SHGetFileInfoW(strShellPath, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SHELLICONSIZE) != 0)
        hIcon = info.hIcon;
    // Added even when it is NULL, or the icons of all later rows would move up by one.
    icons.Add(hIcon);
    return nIndex;
}

// Rebuilds the whole list and then selects the row whose source path equals lpszSelect, ignoring
// case. With NULL or no match nothing is selected.
void CUIXRecentFilesListBox::FillList(LPCTSTR lpszSelect)
{
    const CString strSelect = lpszSelect != NULL ? lpszSelect : _T("");
    ResetPins();
    ResetContent();
    // Separator positions and the hot row refer to the rows just removed, so they are reset with
    // them.
    captionIndexes.RemoveAll();
    hotItem = -1;
    pinHot = FALSE;

    const int nIcon = IconSize();
    // The row holds two lines of text and the icon with a margin. A text height of 16 gives 40,
    // more than the 36 an unscaled icon needs; a text height of 13 gives 32, and the icon's 36
    // wins.
    SetItemHeight(0, std::max(5 * g_uixGlobalData.textHeight / 2, nIcon + 4));
    DestroyIcons();

    int nSelect = -1;
    BOOL bPinnedRows = FALSE;
    if (const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance()) {
        // The argument is TRUE for files and FALSE for folders, the same convention as in PinPath.
        // Pinned rows come first, so a recent file that is also pinned is turned away as a
        // duplicate further down.
        const CStringArray& pinned = pWorkspace->GetPinnedPaths(!foldersMode);
        for (int i = 0; i < pinned.GetSize(); i++) {
            // Pinned rows carry 0 as data, which tells OnClickItem to open them by path rather
            // than by command.
            const int nIndex = AddItem(pinned[i], 0, TRUE);
            if (nIndex < 0)
                continue;
            bPinnedRows = TRUE;
            if (!strSelect.IsEmpty() && pinned[i].CompareNoCase(strSelect) == 0)
                nSelect = nIndex;
        }
    }
    if (bPinnedRows) {
        AddSeparator();
        // The separator is a row too and needs its empty place in the icons array.
        icons.Add(NULL);
    }

    CWinApp* pApp = AfxGetApp();
    CRecentFileList* pRecent = pApp != NULL ? pApp->m_pRecentFileList : NULL;
    if (pRecent != NULL) {
        for (int k = 0; k < pRecent->GetSize(); k++) {
            const CString strPath = (*pRecent)[k];
            // The command is counted from the position in the recent list, not from the row. If
            // entry 0 is skipped because it is pinned, entry 1 still gets kFirstRecentFileCommand
            // + 1.
            const int nIndex = AddItem(strPath, kFirstRecentFileCommand + k, FALSE);
            if (nIndex >= 0 && !strSelect.IsEmpty() && strPath.CompareNoCase(strSelect) == 0)
                nSelect = nIndex;
        }
    }
    // A separator with nothing under it goes.
    const int nLast = GetCount() - 1;
    // This happens when every recent file was empty or already listed. The separator is the last
    // caption added, so the tail of captionIndexes is its entry, and its icon is NULL and needs no
    // destroying.
    if (nLast >= 0 && IsSeparatorItem(nLast)) {
        DeleteString(nLast);
        captionIndexes.RemoveTail();
        if (icons.GetSize() > nLast)
            icons.RemoveAt(nLast);
    }
    if (nSelect >= 0)
        SetCurSel(nSelect);
}

CString CUIXRecentFilesListBox::GetItemPath(int nIndex) const
{
    CString strRow;
    if (nIndex < 0 || nIndex >= GetCount())
        return strRow;
    GetText(nIndex, strRow);
    const int nBreak = strRow.Find(_T('\n'));
    if (nBreak < 0)
        return CString();
    // In folders mode the trailing separator stays, and it matters when the path is split again:
    // without it "C:\Docs\Work" would be read as a file "Work" in "C:\Docs\", and the row would
    // show "Docs".
    CString strPath = strRow.Mid(nBreak + 1);
    if (!foldersMode)
        strPath += strRow.Left(nBreak);
    return strPath;
}

// Without a workspace only the mark on the row changes. Otherwise the workspace takes the new
// state, and the list is refilled because the row moves between the pinned and the recent part.
void CUIXRecentFilesListBox::OnClickPin(int nIndex)
{
    const BOOL bPin = !IsItemPinned(nIndex);
    CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace == NULL) {
        SetItemPinned(nIndex, bPin, FALSE);
        return;
    }
    // The path is taken before the refill, after which nIndex may stand for another row.
    const CString strPath = GetItemPath(nIndex);
    pWorkspace->PinPath(!foldersMode, strPath, bPin);
    FillList(strPath);
}

void CUIXRecentFilesListBox::OnClickItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const CString strPath = GetItemPath(nIndex);
    if (foldersMode) {
        OpenFolder(strPath);
        return;
    }
    // Data other than 0 is the command of a recent file; pinned files have 0 and are opened
    // directly.
    const DWORD_PTR dwData = GetItemData(nIndex);
    if (dwData != 0)
        OpenCommand((UINT)dwData);
    else
        OpenFile(strPath);
}

BOOL CUIXRecentFilesListBox::OnReturnKey()
{
    const int nSel = GetCurSel();
    if (nSel >= 0)
        OnClickItem(nSel);
    // The key counts as handled even when no row is selected.
    return TRUE;
}

CWnd* CUIXRecentFilesListBox::GetCommandOwner()
{
    CWnd* pFrame = GetTopLevelFrame();
    return pFrame != NULL ? pFrame : AfxGetMainWnd();
}

// Expects the list in a page and the page in the backstage view; under any other parent nothing is
// closed. The message is sent, not posted, so the close has been handled when this returns.
void CUIXRecentFilesListBox::CloseBackstageView()
{
    CWnd* pParent = GetParent();
    CWnd* pGrandParent = pParent != NULL ? pParent->GetParent() : NULL;
    if (pGrandParent != NULL && pGrandParent->IsKindOf(RUNTIME_CLASS(CUIXRibbonBackstageView)))
        pGrandParent->SendMessage(WM_CLOSE);
}

// Closing the view destroys the page and this list: what the opening needs is taken first, and nothing of the
// list is touched after the view is told to close.
void CUIXRecentFilesListBox::OpenCommand(UINT nCommand)
{
    CWnd* pOwner = GetCommandOwner();
    // Posted, so that the command is carried out from the message loop after the view has been
    // told to close. The owner has to be found before that, while the list still has its place in
    // the window tree.
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
        pOwner->PostMessage(WM_COMMAND, nCommand);
    CloseBackstageView();
}

void CUIXRecentFilesListBox::OpenFile(LPCTSTR lpszPath)
{
    // A copy of the path that doesn't depend on the list, which may be gone after the next line.
    const CString strPath = lpszPath;
    CloseBackstageView();
    if (CWinApp* pApp = AfxGetApp())
        pApp->OpenDocumentFile(strPath);
}

void CUIXRecentFilesListBox::OpenFolder(LPCTSTR lpszFolder)
{
    const CString strFolder = lpszFolder;
    CWnd* pOwner = GetCommandOwner();
    // The owner is looked up and the dialog built while the list still exists; the dialog is shown
    // only after the view has been closed.
    CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, NULL, pOwner);
    CloseBackstageView();
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return;

    CString strTitle, strAllFilter, strDefExt;
    strTitle.LoadString(AFX_IDS_OPENFILE);
    CString strFilter;
    for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;) {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(pos);
        CString strName, strExt;
        if (pTemplate == NULL || !pTemplate->GetDocString(strName, CDocTemplate::filterName) ||
            !pTemplate->GetDocString(strExt, CDocTemplate::filterExt) || strName.IsEmpty() || strExt.IsEmpty())
            continue;
        // The first template with both a name and an extension supplies the default extension,
        // without its dot: ".txt" becomes "txt".
        if (strDefExt.IsEmpty())
            strDefExt = strExt.Mid(strExt.Left(1) == _T(".") ? 1 : 0);
        // A template named "Text Files" with ".txt" adds "Text Files|*.txt|".
        strFilter += strName + _T('|') + _T("*") + strExt + _T('|');
    }
    strAllFilter.LoadString(AFX_IDS_ALLFILTER);
    strFilter += strAllFilter + _T("|*.*||");
    // The common dialog expects pairs of strings separated by null characters, with an empty
    // string at the end; the final "||" becomes that double null.
    strFilter.Replace(_T('|'), _T('\0'));

    // The dialog structure only points to these strings, so the local variables have to live until
    // DoModal has returned.
    dlg.m_ofn.lpstrTitle = strTitle;
    dlg.m_ofn.lpstrFilter = strFilter;
    dlg.m_ofn.lpstrDefExt = strDefExt.IsEmpty() ? NULL : (LPCTSTR)strDefExt;
    dlg.m_ofn.lpstrInitialDir = strFolder;
    if (dlg.DoModal() == IDOK)
        pApp->OpenDocumentFile(dlg.GetPathName());
}

void CUIXRecentFilesListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    // Mouse moves reach the base only while no row is being tracked, that is, while trackingIndex
    // is negative.
    if (trackingIndex < 0)
        CUIXListBox::OnMouseMove(nFlags, point);
}

void CUIXRecentFilesListBox::OnDrawItem(CDC* pDC, CRect rect, int nIndex)
{
    if (IsCaptionItem(nIndex)) {
        CUIXListBox::OnDrawItem(pDC, rect, nIndex);
        return;
    }
    const int nIcon = IconSize();
    if (nIndex < icons.GetSize() && icons[nIndex] != NULL) {
        const int y = rect.top + std::max(0, (rect.Height() - nIcon) / 2);
        ::DrawIconEx(pDC->GetSafeHdc(), rect.left + 3, y, icons[nIndex], nIcon, nIcon, 0, NULL, DI_NORMAL);
        // Together with the inset below, the text starts 43 pixels from the left at normal scale,
        // 8 after the icon. Rows without an icon start at 10.
        rect.left += nIcon + 1;
    }
    rect.DeflateRect(10, 0);

    CString strRow;
    GetText(nIndex, strRow);
    const UINT nFormat = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
    const int nBreak = strRow.Find(_T('\n'));
    // A row without a line break has just one text, centred in the height.
    if (nBreak < 0) {
        pDC->DrawText(strRow, rect, nFormat | DT_VCENTER);
        return;
    }
    const CString strName = strRow.Left(nBreak);
    const CString strFolder = strRow.Mid(nBreak + 1);

    CFont* pOld = pDC->SelectObject(&g_uixGlobalData.fontBold);
    CRect rectName = rect;
    // The name is measured in the bold font it is drawn in later; with another font the height and
    // the position of both lines could be off.
    const int h1 = pDC->DrawText(strName, rectName, nFormat | DT_CALCRECT);
    pDC->SelectObject(pOld);
    CRect rectFolder = rect;
    const int h2 = pDC->DrawText(strFolder, rectFolder, nFormat | DT_CALCRECT);
    // The free height is shared out above, between and below the two lines. A row of 40 with
    // heights 16 and 14 gives a gap of 3: the name takes 3 to 19, the folder 22 to 36. Lines too
    // tall for the row get no gap.
    const int nGap = std::max(0, (rect.Height() - h1 - h2) / 3);

    rectName = CRect(rect.left, rect.top + nGap, rect.right, rect.top + nGap + h1);
    pOld = pDC->SelectObject(&g_uixGlobalData.fontBold);
    pDC->DrawText(strName, rectName, nFormat);
    pDC->SelectObject(pOld);
    rectFolder = CRect(rect.left, rectName.bottom + nGap, rect.right, rectName.bottom + nGap + h2);
    pDC->DrawText(strFolder, rectFolder, nFormat);
}

//////////////////////////////////////////////////////////////////////////////
// CUIXRibbonBackstagePageRecent

IMPLEMENT_DYNCREATE(CUIXRibbonBackstagePageRecent, CUIXDialog)

BEGIN_MESSAGE_MAP(CUIXRibbonBackstagePageRecent, CUIXDialog)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXRibbonBackstagePageRecent::OnPrintClient)
END_MESSAGE_MAP()

CUIXRibbonBackstagePageRecent::CUIXRibbonBackstagePageRecent(CWnd* pParent)
    : CUIXDialog(IDD_UIX_BACKSTAGE_RECENT, pParent), flags(0xFFFF)
{
    EnableLayout(TRUE, NULL, TRUE);
    // No window exists yet, so this only sets the mode; OnInitDialog fills the list.
    foldersList.SetFoldersMode(TRUE);
    SetLibraryResources(TRUE);
}

CUIXRibbonBackstagePageRecent::~CUIXRibbonBackstagePageRecent() = default;

void CUIXRibbonBackstagePageRecent::DoDataExchange(CDataExchange* pDX)
{
    CUIXDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_BACKSTAGE_RECENT_FILES, filesList);
    DDX_Control(pDX, IDC_UIX_BACKSTAGE_RECENT_FOLDERS, foldersList);
}

// Fills the lists and sets up their resizing according to the flags. The base call comes first,
// since it attaches both list objects to their controls through DoDataExchange.
BOOL CUIXRibbonBackstagePageRecent::OnInitDialog()
{
    CUIXDialog::OnInitDialog();
    const BOOL bFolders = (flags & ShowFolders) != 0;
    const BOOL bPins = (flags & ShowPins) != 0;

    filesList.EnablePins(bPins);
    filesList.FillList();

    // Gives NULL if the layout is of another class; the page then works without anchors.
    CUIXStaticLayout* pLayout = DYNAMIC_DOWNCAST(CUIXStaticLayout, GetLayout());
    if (!bFolders) {
        // The list of files takes the whole width.
        CRect rectFolders;
        foldersList.GetWindowRect(rectFolders);
        ScreenToClient(rectFolders);
        for (UINT nId : {(UINT)IDC_UIX_BACKSTAGE_RECENT_FILES, (UINT)IDC_UIX_BACKSTAGE_RECENT_FILES_LINE}) {
            CWnd* pWnd = GetDlgItem(nId);
            if (pWnd == NULL)
                continue;
            CRect rect;
            pWnd->GetWindowRect(rect);
            ScreenToClient(rect);
            // The right edge of the folders list becomes the right edge of the files list and its
            // line.
            rect.right = rectFolders.right;
            pWnd->MoveWindow(rect);
        }
        if (pLayout != NULL) {
            pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_FILES, CUIXStaticLayout::NONE, CUIXStaticLayout::BOTH,
                                   CPoint(100, 100), CPoint(100, 100));
            pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_FILES_LINE, CUIXStaticLayout::NONE,
                                   CUIXStaticLayout::HORZ, CPoint(100, 100), CPoint(100, 100));
        }
        // The controls for folders stay in the dialog, disabled and hidden, and their list is
        // never filled, because the method returns right after this.
        for (UINT nId : {(UINT)IDC_UIX_BACKSTAGE_RECENT_FOLDERS_CAPTION, (UINT)IDC_UIX_BACKSTAGE_RECENT_FOLDERS_LINE,
                         (UINT)IDC_UIX_BACKSTAGE_RECENT_FOLDERS, (UINT)IDC_UIX_BACKSTAGE_RECENT_DIVIDER}) {
            if (CWnd* pWnd = GetDlgItem(nId)) {
                pWnd->EnableWindow(FALSE);
                pWnd->ShowWindow(SW_HIDE);
            }
        }
        return TRUE;
    }

    if (pLayout != NULL) {
        // The two lists share added width equally. If the page grows by 200, the files list gets
        // 100 wider, and the folders list moves right by 100 and widens by 100; both take the full
        // added height.
        pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_FILES, CUIXStaticLayout::NONE, CUIXStaticLayout::BOTH,
                               CPoint(0, 0), CPoint(50, 100));
        pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_FILES_LINE, CUIXStaticLayout::NONE, CUIXStaticLayout::HORZ,
                               CPoint(0, 0), CPoint(50, 100));
    }
    foldersList.EnablePins(bPins);
    foldersList.FillList();
    if (pLayout != NULL) {
        pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_FOLDERS_CAPTION, CUIXStaticLayout::HORZ,
                               CUIXStaticLayout::NONE, CPoint(50, 0), CPoint(50, 100));
        pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_FOLDERS_LINE, CUIXStaticLayout::HORZ,
                               CUIXStaticLayout::HORZ, CPoint(50, 0), CPoint(50, 100));
        pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_FOLDERS, CUIXStaticLayout::HORZ, CUIXStaticLayout::BOTH,
                               CPoint(50, 0), CPoint(50, 100));
        pLayout->AddAnchorById(IDC_UIX_BACKSTAGE_RECENT_DIVIDER, CUIXStaticLayout::HORZ, CUIXStaticLayout::VERT,
                               CPoint(50, 100), CPoint(50, 100));
    }
    return TRUE;
}

// Draws the captions in the large font, using the text and position of the caption controls.
// OnPaint and OnPrintClient both come here, so screen and print output match.
void CUIXRibbonBackstagePageRecent::DrawCaptions(CDC* pDC)
{
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontLarge);
    const COLORREF clrOld = pDC->SetTextColor(CUIXVisualManager::GetInstance()->GetBackstageCaptionTextColor());
    for (UINT nId : {(UINT)IDC_UIX_BACKSTAGE_RECENT_FILES_CAPTION, (UINT)IDC_UIX_BACKSTAGE_RECENT_FOLDERS_CAPTION}) {
        // The hidden control would still be found by its ID, so the flag has to be checked to
        // leave its caption out.
        if (nId == IDC_UIX_BACKSTAGE_RECENT_FOLDERS_CAPTION && (flags & ShowFolders) == 0)
            continue;
        CWnd* pWnd = GetDlgItem(nId);
        if (pWnd == NULL)
            continue;
        CString strText;
        pWnd->GetWindowText(strText);
        CRect rect;
        pWnd->GetWindowRect(rect);
        ScreenToClient(rect);
        pDC->DrawText(strText, rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    }
    // The state is put back because the device context may belong to the sender of WM_PRINTCLIENT.
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CUIXRibbonBackstagePageRecent::OnPaint()
{
    CPaintDC dc(this);
    DrawCaptions(&dc);
}

LRESULT CUIXRibbonBackstagePageRecent::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    // Draws only if the sender asks for the client area, and into the sender's device context.
    if ((lParam & PRF_CLIENT) != 0)
        DrawCaptions(CDC::FromHandle((HDC)wParam));
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// CUIXPrintInfo

CUIXPrintInfo CUIXPrintInfo::instance;

// The static instance above is built with this constructor, so its members start out as zero.
CUIXPrintInfo::CUIXPrintInfo() : reserved(), value1(0), value2(0)
{
}

CUIXPrintInfo::~CUIXPrintInfo() = default;
