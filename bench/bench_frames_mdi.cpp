// The MDI parts of bench_frames: a 1280 x 800 MDI frame with 60 document windows (each with a plain view) in
// three tab groups side by side.
//
//   b. mdicreate  creating the 60 document windows while tab groups are on (goal: 1500 ms at most)
//   c. mdinext    one WM_MDINEXT to the client area, walking every document in turn (goal: 5 ms at most)
//   d. mdisize    one frame resize by 4 pixels that lays the three groups out again, with what a run of 100
//                 resizes puts off to the next messages (goal: 5 ms at most)
//   e. mdimodes   one strip, then groups, then no tabs, then one strip again (goal: 200 ms at most)
#include "BenchParts.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"

#include <afxpriv.h>

#include <string>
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
    bench.CloseAll();
    bench.frame->DestroyWindow();
    return 0;
}
