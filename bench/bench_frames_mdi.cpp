// The MDI parts of bench_frames: a 1280 x 800 MDI frame with 60 document windows (each with a plain view) in
// three tab groups side by side.
//
//   b. mdicreate  creating the 60 document windows while tab groups are on (goal: 1500 ms at most)
//   c. mdinext    one WM_MDINEXT to the client area, walking every document in turn (goal: 5 ms at most)
//   d. mdisize    one frame resize by 4 pixels that lays the three groups out again, with what a run of 100
//                 resizes puts off to the next messages (goal: 5 ms at most)
//   e. mdimodes   one strip, then groups, then no tabs, then one strip again (goal: 200 ms at most)
// Parts d and e are followed by their floors: the same window-system work done by bare windows with no library
// code, and for part d the library frame's resize without its drop shadow.
#include "BenchParts.h"
#include "UIXFrameImpl.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXShadowManager.h"

#include <afxpriv.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

const int kDocuments = 60;
const int kGroups = 3;
const int kMDISteps = 100;

class CBenchPlainView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

struct MDIBench
{
    // Deletes itself when its window goes.
    CUIXMDIFrameWnd* frame = NULL;
    int sizeStep = 0;

    CUIXMainClientAreaWnd& Client() { return frame->GetClientArea(); }

    BOOL Build()
    {
        frame = new CUIXMDIFrameWnd;
        if (!frame->Create(NULL, _T("bench_frames MDI"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1280, 800)))
            return FALSE;
        PumpAll();
        return TRUE;
    }

    BOOL AddDocument(int i)
    {
        CString strTitle;
        strTitle.Format(_T("Document %d"), i + 1);
        CUIXMDIChildWnd* pChild = new CUIXMDIChildWnd;
        if (!pChild->Create(NULL, strTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                            frame))
            return FALSE;
        CBenchPlainView* pView = new CBenchPlainView;
        if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pChild, AFX_IDW_PANE_FIRST))
            return FALSE;
        // As a document template does: the title update gives the document its tab.
        pChild->InitialUpdateFrame(NULL, TRUE);
        return TRUE;
    }

    // Every document is closed and the groups go with them.
    void CloseAll()
    {
        Client().CloseChildren(NULL);
        PumpAll();
    }

    double Create()
    {
        CloseAll();
        Client().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
        Stopwatch watch;
        for (int i = 0; i < kDocuments; i++) {
            if (!AddDocument(i))
                return 1e9;
        }
        PumpAll();
        const double ms = watch.Seconds() * 1000.0;
        SplitIntoGroups();
        return ms;
    }

    // The last two thirds of the first group's tabs move to two new groups side by side.
    void SplitIntoGroups()
    {
        CObList& groups = const_cast<CObList&>(Client().GetTabGroups());
        if (groups.GetCount() != 1)
            return;
        CUIXTabWnd* pFirst = (CUIXTabWnd*)groups.GetHead();
        Client().SetArrangement(CUIXMainClientAreaWnd::arrangeVertical);
        CRect rect;
        Client().GetClientRect(rect);
        const int nPerGroup = pFirst->GetTabsNum() / kGroups;
        for (int g = 1; g < kGroups; g++) {
            CUIXTabWnd* pGroup = Client().CreateTabGroup(NULL);
            groups.AddTail(pGroup);
            for (int i = 0; i < nPerGroup; i++) {
                const int iLast = pFirst->GetTabsNum() - 1;
                CUIXMDIChildWnd* pChild = (CUIXMDIChildWnd*)pFirst->GetTabWnd(iLast);
                pFirst->RemoveTab(iLast);
                pChild->SetRelatedTabGroup(pGroup);
                pGroup->AddTab(pChild, pChild->GetFrameText(), (UINT)-1, TRUE);
            }
            pGroup->ShowWindow(SW_SHOWNOACTIVATE);
        }
        int x = 0;
        for (POSITION pos = groups.GetHeadPosition(); pos != NULL;) {
            CUIXTabWnd* pGroup = (CUIXTabWnd*)groups.GetNext(pos);
            pGroup->SetWindowPos(NULL, x, 0, rect.Width() / kGroups, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            x += rect.Width() / kGroups;
        }
        frame->RecalcLayout();
        Client().ActivateChildTab((HWND)Client().SendMessage(WM_MDIGETACTIVE));
        PumpAll();
    }

    double Next()
    {
        Stopwatch watch;
        for (int i = 0; i < kMDISteps; i++)
            Client().SendMessage(WM_MDINEXT, (WPARAM)Client().SendMessage(WM_MDIGETACTIVE), 0);
        return watch.Seconds() * 1000.0 / kMDISteps;
    }

    double Resize()
    {
        Stopwatch watch;
        for (int i = 0; i < kMDISteps; i++) {
            const int d = (sizeStep++ % 2) == 0 ? 4 : 0;
            frame->SetWindowPos(NULL, 0, 0, 1280 + d, 800 + d, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        // What the resizes put off to the next messages counts too.
        PumpAll();
        return watch.Seconds() * 1000.0 / kMDISteps;
    }

    double Modes()
    {
        UIX_MDI_TAB_PARAMS params;
        Stopwatch watch;
        Client().EnablePlainTabs(TRUE, params);
        Client().EnableTabGroups(TRUE, params);
        Client().EnableTabGroups(FALSE, params);
        Client().EnablePlainTabs(TRUE, params);
        PumpAll();
        const double ms = watch.Seconds() * 1000.0;
        Client().EnableTabGroups(TRUE, params);
        PumpAll();
        return ms;
    }
};

// The floors: the same window-system work with no library code. A bare top-level window of the frame's size
// holds a bare client that follows its size, and the client holds 60 bare documents, each with a view that
// follows its size, in three columns; the document in front of each column follows the column.
struct BareMDI
{
    HWND frame = NULL;
    HWND client = NULL;
    std::vector<HWND> documents;
    int sizeStep = 0;

    static const DWORD kFrameStyles = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;

    BOOL Build()
    {
        RegisterClasses();
        frame = ::CreateWindowEx(0, _T("BenchBareMDIFrame"), _T("bare MDI"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 1280, 800, NULL, NULL, AfxGetInstanceHandle(), NULL);
        CRect rect;
        ::GetClientRect(frame, rect);
        client = ::CreateWindowEx(WS_EX_CLIENTEDGE, _T("BenchBareMDIClient"), NULL,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, rect.Width(), rect.Height(), frame,
                                  NULL, AfxGetInstanceHandle(), NULL);
        for (int i = 0; i < kDocuments; i++) {
            HWND hDoc = ::CreateWindowEx(0, _T("BenchBareMDIDoc"), _T("Document"),
                                         WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                         0, 0, 10, 10, client, NULL, AfxGetInstanceHandle(), NULL);
            ::CreateWindowEx(0, _T("BenchBareMDIDoc"), NULL, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hDoc, NULL,
                             AfxGetInstanceHandle(), NULL);
            documents.push_back(hDoc);
        }
        if (frame == NULL || client == NULL)
            return FALSE;
        Tab();
        PumpAll();
        return TRUE;
    }

    void Destroy() { ::DestroyWindow(frame); }

    // As part d: the frame resized by 4 pixels and back, the front documents following their columns.
    double Resize()
    {
        Stopwatch watch;
        for (int i = 0; i < kMDISteps; i++) {
            const int d = (sizeStep++ % 2) == 0 ? 4 : 0;
            ::SetWindowPos(frame, NULL, 0, 0, 1280 + d, 800 + d, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        PumpAll();
        return watch.Seconds() * 1000.0 / kMDISteps;
    }

    // As part e: the documents regain their frames and their own rectangles, lose them again into the columns,
    // and regain them once more.
    double Modes()
    {
        Stopwatch watch;
        Overlap();
        Tab();
        Overlap();
        PumpAll();
        const double ms = watch.Seconds() * 1000.0;
        Tab();
        PumpAll();
        return ms;
    }

private:
    // Each pass moves the documents with the client frozen and paints the client once, as the library does.
    void Overlap()
    {
        ::SendMessage(client, WM_SETREDRAW, FALSE, 0);
        for (size_t i = 0; i < documents.size(); i++) {
            HWND hDoc = documents[i];
            ::SetWindowLong(hDoc, GWL_STYLE, ::GetWindowLong(hDoc, GWL_STYLE) | kFrameStyles);
            const int nStep = (int)(i % 10) * 26;
            ::SetWindowPos(hDoc, NULL, nStep, nStep, 640, 480,
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        Thaw();
    }

    void Tab()
    {
        ::SendMessage(client, WM_SETREDRAW, FALSE, 0);
        for (size_t i = 0; i < documents.size(); i++) {
            HWND hDoc = documents[i];
            ::SetWindowLong(hDoc, GWL_STYLE, ::GetWindowLong(hDoc, GWL_STYLE) & ~kFrameStyles);
            const CRect rect = ColumnOf((int)(i % kGroups));
            ::SetWindowPos(hDoc, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        Thaw();
    }

    void Thaw()
    {
        ::SendMessage(client, WM_SETREDRAW, TRUE, 0);
        ::RedrawWindow(client, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }

    static CRect ColumnOf(HWND hClient, int iColumn)
    {
        CRect rect;
        ::GetClientRect(hClient, rect);
        const int nWidth = rect.Width() / kGroups;
        // Below a tab row of 24 pixels.
        return CRect(iColumn * nWidth, 24, (iColumn + 1) * nWidth, rect.bottom);
    }
    CRect ColumnOf(int iColumn) const { return ColumnOf(client, iColumn); }

    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SIZE) {
            if (HWND hClient = ::GetWindow(hWnd, GW_CHILD))
                ::SetWindowPos(hClient, NULL, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    // The documents in front (the first of each column in z-order) follow their columns in one batch.
    static LRESULT CALLBACK ClientProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SIZE) {
            HDWP hdwp = ::BeginDeferWindowPos(kGroups);
            HWND hDoc = ::GetWindow(hWnd, GW_CHILD);
            for (int i = 0; i < kGroups && hDoc != NULL && hdwp != NULL; i++, hDoc = ::GetWindow(hDoc, GW_HWNDNEXT)) {
                const CRect rect = ColumnOf(hWnd, i);
                hdwp = ::DeferWindowPos(hdwp, hDoc, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                        SWP_NOZORDER | SWP_NOACTIVATE);
            }
            if (hdwp != NULL)
                ::EndDeferWindowPos(hdwp);
        }
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    // A document's view follows its size.
    static LRESULT CALLBACK DocProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SIZE) {
            if (HWND hView = ::GetWindow(hWnd, GW_CHILD))
                ::SetWindowPos(hView, NULL, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    static void RegisterClasses()
    {
        const std::pair<LPCTSTR, WNDPROC> classes[] = {
            {_T("BenchBareMDIFrame"), FrameProc}, {_T("BenchBareMDIClient"), ClientProc}, {_T("BenchBareMDIDoc"), DocProc}};
        for (const auto& entry : classes) {
            WNDCLASS wc = {};
            wc.lpfnWndProc = entry.second;
            wc.hInstance = AfxGetInstanceHandle();
            wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
            wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
            wc.lpszClassName = entry.first;
            ::RegisterClass(&wc);
        }
    }
};

} // namespace

int RunMDIParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("bcde") == std::string::npos)
        return 0;
    MDIBench bench;
    if (!bench.Build()) {
        printf("bench_frames: the MDI frame could not be built\n");
        return 1;
    }
    printf("bench_frames: 1280 x 800 MDI frame, %d documents with plain views in %d tab groups\n", kDocuments,
           kGroups);
    using Part = BenchPart<MDIBench>;
    // The documents are made first whichever parts run; part b reports that.
    const double create = bench.Create();
    if (parts.find('b') != std::string::npos)
        ReportPart("mdicreat", create, 1500.0);

    const Part mdiParts[] = {
        {'c', "mdinext", 5.0, &MDIBench::Next},
        {'d', "mdisize", 5.0, &MDIBench::Resize},
        {'e', "mdimodes", 200.0, &MDIBench::Modes},
    };
    RunParts(bench, mdiParts, parts, nRounds);
    if (parts.find_first_of("de") != std::string::npos) {
        if (parts.find('d') != std::string::npos) {
            // The library frame's resize with its drop shadow put away.
            CUIXShadowManager* pShadow = bench.frame->GetFrameImpl().shadow;
            if (pShadow != NULL)
                pShadow->SetActive(FALSE);
            double ms = 1e9;
            for (int r = 0; r < nRounds; r++)
                ms = std::min(ms, bench.Resize());
            if (pShadow != NULL)
                pShadow->SetActive(TRUE);
            printf("  (the library frame without its drop shadow: %.3f ms)\n", ms);
        }
        BareMDI bare;
        if (bare.Build()) {
            using Floor = BenchPart<BareMDI>;
            const Floor floors[] = {
                {'d', "bare size", 5.0, &BareMDI::Resize},
                {'e', "baremode", 200.0, &BareMDI::Modes},
            };
            RunParts(bare, floors, parts, nRounds);
        }
        bare.Destroy();
    }
    bench.CloseAll();
    bench.frame->DestroyWindow();
    return 0;
}
