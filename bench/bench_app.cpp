// bench_app - the speed a user feels in the program's main window, under Wine: opening a sample, and a page of
// 1,000 records filled into the record list. The real main frame does the work, with its views and controls.
//
//   bench_app.exe [rounds] [parts] [sample]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 123)
//     sample  part 1 opens only the samples whose name holds this text
//
//   1. open          every sample of the shared folder of at most 4 MiB, from the click on Recover to the object
//                    tree built and painted with the user types listed (the source selection answered as a user
//                    answers it: automatic version detection, or "2012 ... 2019" chosen by hand where detection
//                    refuses the file)
//   2. record page   the first page of 2008_northwnd's "Order Details" (5 columns) and of "Orders" (14 columns) in a
//                    copy of the sample whose user data pages are repeated (LargeFileBuilder.h), so that the table
//                    fills a page: from the request the tree view sends for the selected table (a click on it,
//                    Enter or Refresh) to the list filled and painted, and the same 1,000 rows' texts put into the
//                    list alone (without reading the file)
//   3. sort          the first page of "Order Details" (1,000 rows) sorted by a header click on each of its number
//                    columns (money, smallint, real) and by its first column read as text, each click reversing the
//                    order of the one before: the sort alone, and with the list painted
//
// The machine's load (Linux /proc/loadavg, read through Wine's Z: drive) is printed before and after: the figures
// mean most on an idle machine. Run it on one core, for example:
//   taskset -c 3 tools/wine-run build/x64/bench/bench_app.exe 9
#include "AppServices.h"
#include "CorvaneMessages.h"
#include "CorvaneRightListView.h"
#include "FileManager.h"
#include "LargeFileBuilder.h"
#include "MainFrame.h"
#include "Stopwatch.h"
#include "resource.h"

#include <afxwinappex.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class CBenchApp : public CWinAppEx
{
public:
    CBenchApp() : CWinAppEx(TRUE) {}
};

CBenchApp theApp;

const int kDefaultRounds = 5;
const ULONGLONG kLargestSample = 4 * 1024 * 1024;
const ULONGLONG kCopyBytes = 8 * 1024 * 1024;
const int kFrameWidth = 1280, kFrameHeight = 960;
const wchar_t kSourceCaption[] = L"Select SQL Database";

// The processor time of this process (user and kernel) in seconds: what a measurement cost the program itself,
// whatever else the machine runs (Wine's server and the X server are other processes, not counted).
double ProcessorSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    auto seconds = [](const FILETIME& time) {
        return (double)(((ULONGLONG)time.dwHighDateTime << 32) | time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

// A measurement's best wall time and the processor time of that same run.
struct ST_Best
{
    double wall = 1e30;
    double cpu = 0;
    void Take(double dWall, double dCpu)
    {
        if (dWall < wall) {
            wall = dWall;
            cpu = dCpu;
        }
    }
};

// Message boxes answered at once (the texts are kept); no chooser or link is used here.
class CQuietServices : public CAppServices
{
public:
    int ShowMessage(LPCTSTR lpszText, UINT nType) override
    {
        texts.push_back(lpszText);
        // The closing at the end asks whether to close.
        return (nType & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    }
    std::vector<std::wstring> texts;
};

std::wstring LoadAverage()
{
    FILE* pFile = _wfopen(L"Z:\\proc\\loadavg", L"r");
    if (pFile == nullptr)
        return L"unknown";
    char line[128] = {};
    fgets(line, sizeof(line), pFile);
    fclose(pFile);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return std::wstring(text.begin(), text.end());
}

std::wstring SharedMdf(const std::wstring& name)
{
    std::wstring path = std::wstring(BENCH_MDF_DIR) + L"\\" + name;
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

std::vector<std::wstring> SmallSamples(const std::wstring& filter)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(SharedMdf(L"*.mdf").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        const ULONGLONG nSize = ((ULONGLONG)found.nFileSizeHigh << 32) | found.nFileSizeLow;
        if (nSize <= kLargestSample && std::wstring(found.cFileName).find(filter) != std::wstring::npos)
            names.push_back(found.cFileName);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    std::sort(names.begin(), names.end());
    return names;
}

// ---- Answering the source selection -----------------------------------------------------------------------------

struct ST_SourceAnswer
{
    std::wstring mdfPath;
    std::wstring tempFolder;
    bool bVersionByHand = false;
    Stopwatch* pClicked = nullptr;   // restarted at the click on Recover
    double* pCpuAtClick = nullptr;   // the processor time at the click
};

ST_SourceAnswer* g_pAnswer = nullptr;
UINT_PTR g_nAnswerTimer = 0;

void ClickDialogButton(HWND hDialog, int nID)
{
    ::SendMessage(::GetDlgItem(hDialog, nID), BM_CLICK, 0, 0);
}

void CALLBACK AnswerSourceSelection(HWND, UINT, UINT_PTR, DWORD)
{
    HWND hPage = ::FindWindowW(nullptr, kSourceCaption);
    if (g_pAnswer == nullptr || hPage == NULL || !::IsWindowVisible(hPage))
        return;
    ::KillTimer(NULL, g_nAnswerTimer);
    ST_SourceAnswer answer = *g_pAnswer;
    g_pAnswer = nullptr;
    ::SetDlgItemTextW(hPage, IDC_MDF_PATH, answer.mdfPath.c_str());
    ::SetDlgItemTextW(hPage, IDC_TEMP_FOLDER, answer.tempFolder.c_str());
    if (answer.bVersionByHand) {
        if (::IsDlgButtonChecked(hPage, IDC_AUTO_DETECT_VERSION) == BST_CHECKED)
            ClickDialogButton(hPage, IDC_AUTO_DETECT_VERSION);
        ClickDialogButton(hPage, IDC_VERSION_2012);
    }
    *answer.pCpuAtClick = ProcessorSeconds();
    *answer.pClicked = Stopwatch();
    ClickDialogButton(hPage, IDOK);
}

// File > Open with the page answered; the seconds from the click on Recover to the tree painted, and the processor
// seconds from the click.
double OpenAsUser(CMainFrame& frame, const ST_SourceAnswer& answer, double* pCpu = nullptr)
{
    Stopwatch clicked;
    double cpuAtClick = 0;
    ST_SourceAnswer pending = answer;
    pending.pClicked = &clicked;
    pending.pCpuAtClick = &cpuAtClick;
    g_pAnswer = &pending;
    g_nAnswerTimer = ::SetTimer(NULL, 0, 5, AnswerSourceSelection);
    frame.SendMessage(WM_COMMAND, ID_SELECT_DATABASE);
    frame.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const double seconds = clicked.Seconds();
    if (pCpu != nullptr)
        *pCpu = ProcessorSeconds() - cpuAtClick;
    if (g_pAnswer != nullptr) {
        ::KillTimer(NULL, g_nAnswerTimer);
        g_pAnswer = nullptr;
    }
    // The page that comes back after a refused version detection is not wanted here.
    MSG msg;
    while (::PeekMessage(&msg, frame.GetSafeHwnd(), UWM_OPEN_DATABASE, UWM_OPEN_DATABASE, PM_REMOVE)) {
    }
    return seconds;
}

HTREEITEM FindChild(CTreeCtrl& tree, HTREEITEM hParent, const std::wstring& prefix)
{
    for (HTREEITEM h = tree.GetChildItem(hParent); h != NULL; h = tree.GetNextSiblingItem(h)) {
        if (std::wstring((LPCWSTR)tree.GetItemText(h)).compare(0, prefix.size(), prefix) == 0)
            return h;
    }
    return NULL;
}

HTREEITEM FindTable(CMainFrame& frame, const std::wstring& name)
{
    CTreeCtrl& tree = *frame.GetTreeCtrl();
    HTREEITEM hTables = FindChild(tree, tree.GetRootItem(), L"Tables(");
    return hTables != NULL ? FindChild(tree, hTables, name) : NULL;
}

// ---- 1. Opening each sample ---------------------------------------------------------------------------------------

void MeasureOpens(CMainFrame& frame, CQuietServices& services, const std::wstring& tempFolder, int nRounds,
                  const std::wstring& filter)
{
    wprintf(L"1. open, from the click on Recover to the tree painted, best of %d (goal: 300 ms), and the processor\n"
            L"   time of this process in that run\n", nRounds);
    wprintf(L"   %-42ls %5ls %10ls %10ls %8ls\n", L"file", L"MiB", L"open", L"processor", L"objects");
    double worst = 0;
    for (const std::wstring& name : SmallSamples(filter)) {
        ST_SourceAnswer answer;
        answer.mdfPath = SharedMdf(name);
        answer.tempFolder = tempFolder;
        // A first open finds whether automatic detection takes the file; the user chooses by hand where it does not.
        services.texts.clear();
        OpenAsUser(frame, answer);
        answer.bVersionByHand = frame.GetEngine() != nullptr && frame.GetEngine()->IsVersionNotIdentified();
        ST_Best best;
        for (int nRound = 0; nRound < nRounds; nRound++) {
            services.texts.clear();
            double cpu = 0;
            GlobalAddAtomW(L"MARK_OPEN_BEGIN");
            const double wall = OpenAsUser(frame, answer, &cpu);
            GlobalAddAtomW(L"MARK_OPEN_END");
            best.Take(wall, cpu);
        }
        worst = std::max(worst, best.wall);
        CTreeCtrl& tree = *frame.GetTreeCtrl();
        const double mib = (double)(frame.GetEngine() != nullptr ? frame.GetEngine()->m_nFileSize : 0) / 1048576.0;
        wprintf(L"   %-42ls %5.2f %7.1f ms %7.1f ms %8u%ls%ls\n", name.c_str(), mib, best.wall * 1000.0,
                best.cpu * 1000.0, tree.GetCount(),
                answer.bVersionByHand ? L"  (version chosen by hand)" : L"",
                services.texts.empty() ? L"" : (L"  said: " + services.texts.back()).c_str());
    }
    wprintf(L"   the slowest open: %.1f ms\n\n", worst * 1000.0);
}

// ---- 2. A record page -------------------------------------------------------------------------------------------

// The list's texts, row by row.
std::vector<std::vector<CString>> ListTexts(CListCtrl& list)
{
    const int nColumns = list.GetHeaderCtrl()->GetItemCount();
    std::vector<std::vector<CString>> rows(list.GetItemCount());
    for (int nRow = 0; nRow < (int)rows.size(); nRow++)
        for (int nColumn = 0; nColumn < nColumns; nColumn++)
            rows[nRow].push_back(list.GetItemText(nRow, nColumn));
    return rows;
}

// The texts put into the list as the engine puts a page (one insert and the cells of each row, redraw off), and
// painted: the list control's own share of a page.
double FillListAlone(CListCtrl& list, const std::vector<std::vector<CString>>& rows)
{
    list.DeleteAllItems();
    list.UpdateWindow();
    Stopwatch watch;
    list.SetRedraw(FALSE);
    for (const std::vector<CString>& row : rows) {
        const int nItem = list.InsertItem(list.GetItemCount(), row.empty() ? CString() : row[0]);
        for (size_t nColumn = 1; nColumn < row.size(); nColumn++)
            list.SetItemText(nItem, (int)nColumn, row[nColumn]);
    }
    list.SetRedraw(TRUE);
    list.Invalidate();
    list.UpdateWindow();
    return watch.Seconds();
}

void MeasurePage(CMainFrame& frame, const std::wstring& label, const std::wstring& table, int nRounds)
{
    HTREEITEM hTable = FindTable(frame, table);
    if (hTable == NULL) {
        wprintf(L"   %ls: no table %ls in the tree\n", label.c_str(), table.c_str());
        return;
    }
    CListCtrl& list = *frame.GetListCtrl();
    // The table selected as the user's click selects it; each round is then the request the click, Enter or Refresh
    // sends for the selected item.
    CTreeCtrl& tree = *frame.GetTreeCtrl();
    tree.EnsureVisible(hTable);
    tree.SelectItem(hTable);
    ST_Best best;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        // The window as the user sees it between two requests: the tree with the focus (the tree view gives it back
        // after each preview), everything painted.
        tree.SetFocus();
        frame.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const double cpu = ProcessorSeconds();
        Stopwatch watch;
        frame.SendMessage(UWM_SHOW_TREE_OBJECT, (WPARAM)hTable, 0);
        list.UpdateWindow();
        best.Take(watch.Seconds(), ProcessorSeconds() - cpu);
    }
    const int nRows = list.GetItemCount();
    const int nColumns = list.GetHeaderCtrl()->GetItemCount();
    const std::vector<std::vector<CString>> rows = ListTexts(list);
    double listAlone = 1e30;
    for (int nRound = 0; nRound < nRounds; nRound++)
        listAlone = std::min(listAlone, FillListAlone(list, rows));
    wprintf(L"   %-32ls %5d rows x %2d columns: %6.1f ms a page (processor %6.1f ms), %6.0f rows/s; the list "
            L"alone %5.1f ms\n",
            label.c_str(), nRows, nColumns, best.wall * 1000.0, best.cpu * 1000.0, nRows / best.wall,
            listAlone * 1000.0);
}

// 2008_northwnd opened as the user opens it; the answer given to the source selection.
ST_SourceAnswer OpenNorthwind(CMainFrame& frame, const std::wstring& tempFolder)
{
    ST_SourceAnswer answer;
    answer.mdfPath = SharedMdf(L"2008_northwnd.mdf");
    answer.tempFolder = tempFolder;
    OpenAsUser(frame, answer);
    return answer;
}

void MeasureRecordPages(CMainFrame& frame, const std::wstring& tempFolder, int nRounds)
{
    wprintf(L"2. a record page, from the request to the list painted, best of %d (goal: 150 ms)\n", nRounds);
    ST_SourceAnswer answer = OpenNorthwind(frame, tempFolder);
    MeasurePage(frame, L"2008_northwnd dbo.Order Details", L"dbo.Order Details", nRounds);

    // Orders holds 830 rows: in a copy whose user data pages repeat, it fills a page.
    std::vector<BYTE> sample;
    {
        CFile file;
        if (file.Open(answer.mdfPath.c_str(), CFile::modeRead | CFile::shareDenyNone)) {
            sample.resize((size_t)file.GetLength());
            sample.resize(file.Read(sample.data(), (UINT)sample.size()));
        }
    }
    const std::wstring copy = tempFolder + L"northwnd_copies.mdf";
    CLargeFileBuilder builder;
    if (!builder.SetSample(sample) || !builder.Write(copy, kCopyBytes)) {
        wprintf(L"   cannot build the copy %ls\n", copy.c_str());
        return;
    }
    answer.mdfPath = copy;
    OpenAsUser(frame, answer);
    MeasurePage(frame, L"copied northwnd dbo.Orders", L"dbo.Orders", nRounds);
    ::DeleteFileW(copy.c_str());
    wprintf(L"\n");
}

void MeasureSorts(CMainFrame& frame, const std::wstring& tempFolder, int nRounds)
{
    wprintf(L"3. sorting a page of records by a column, best of %d (goal: 20 ms for a number column)\n", nRounds);
    OpenNorthwind(frame, tempFolder);
    HTREEITEM hTable = FindTable(frame, L"dbo.Order Details");
    CCorvaneRightListView* pView = frame.GetListView();
    if (hTable == NULL || pView == NULL) {
        wprintf(L"   no table dbo.Order Details in the tree\n");
        return;
    }
    frame.SendMessage(UWM_SHOW_TREE_OBJECT, (WPARAM)hTable, 1);
    CSortMFCListCtrl& list = pView->GetListCtrl();
    const struct
    {
        int nColumn;
        const wchar_t* label;
    } columns[] = {{2, L"UnitPrice (money)"}, {3, L"Quantity (smallint)"}, {4, L"Discount (real)"}};
    std::vector<int> types = list.GetColumnTypes();
    for (const auto& column : columns) {
        double sortAlone = 1e30, sortPainted = 1e30;
        for (int nRound = 0; nRound < nRounds; nRound++) {
            Stopwatch watch;
            list.Sort(column.nColumn, nRound % 2 == 0);
            sortAlone = std::min(sortAlone, watch.Seconds());
            Stopwatch painted;
            list.Sort(column.nColumn, nRound % 2 != 0);
            list.UpdateWindow();
            sortPainted = std::min(sortPainted, painted.Seconds());
        }
        wprintf(L"   %-22ls %5d rows: %6.2f ms the sort, %6.2f ms with the list painted\n", column.label,
                list.GetItemCount(), sortAlone * 1000.0, sortPainted * 1000.0);
    }
    // The same column compared as text, for the cost of reading the values.
    list.SetColumnTypes(std::vector<int>(types.size(), 0));
    double textAlone = 1e30;
    for (int nRound = 0; nRound < nRounds; nRound++) {
        Stopwatch watch;
        list.Sort(3, nRound % 2 == 0);
        textAlone = std::min(textAlone, watch.Seconds());
    }
    list.SetColumnTypes(types);
    wprintf(L"   %-22ls %5d rows: %6.2f ms the sort\n\n", L"Quantity as text", list.GetItemCount(),
            textAlone * 1000.0);
}

}  // namespace

int main(int argc, char** argv)
{
    const int nRounds = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRounds;
    const std::string parts = argc > 2 ? argv[2] : "123";
    const std::string filter = argc > 3 ? argv[3] : "";

    AfxWinInit(::GetModuleHandle(NULL), NULL, const_cast<LPTSTR>(_T("")), SW_SHOW);
    theApp.SetRegistryKey(_T("HalvergateBench"));
    CQuietServices services;
    SetAppServices(&services);

    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, temp);
    wchar_t folderName[64];
    swprintf(folderName, 64, L"bench_app_%lu\\", GetCurrentProcessId());
    const std::wstring folder = std::wstring(temp) + folderName;
    CreateDirectoryW(folder.c_str(), nullptr);

    wprintf(L"load average before: %ls\n\n", LoadAverage().c_str());
    CMainFrame* pFrame = new CMainFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, NULL, NULL)) {
        wprintf(L"the main frame could not be created\n");
        return 1;
    }
    theApp.m_pMainWnd = pFrame;
    pFrame->SetWindowPos(NULL, 0, 0, kFrameWidth, kFrameHeight, SWP_NOZORDER);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();

    if (parts.find('1') != std::string::npos)
        MeasureOpens(*pFrame, services, folder, nRounds, std::wstring(filter.begin(), filter.end()));
    if (parts.find('2') != std::string::npos)
        MeasureRecordPages(*pFrame, folder, nRounds);
    if (parts.find('3') != std::string::npos)
        MeasureSorts(*pFrame, folder, nRounds);
    wprintf(L"load average after: %ls\n", LoadAverage().c_str());

    // Closed as the user closes it: the temporary folders go with it.
    services.texts.clear();
    pFrame->SendMessage(WM_CLOSE);
    theApp.m_pMainWnd = nullptr;
    SetAppServices(nullptr);
    DeleteFolderTree(CString(folder.c_str()));
    return 0;
}
