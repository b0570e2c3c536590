// The panes parts of bench_frames: a page-button pane of 200 buttons, and the saved arrangement of an MDI frame
// with 50 documents in 4 tab groups.
//
//   m. panelay   one layout of the 200 buttons (goal: 3 ms at most)
//   n. panepnt   one full paint of the pane into a 32-bit DIB (goal: 10 ms at most)
//   o. mdisave   the MDI tab state written to the registry (goal: 20 ms at most)
//   p. mdiload   the state read back: every document closed and opened again by the frame (goal: 1000 ms)
#include "BenchParts.h"
#include "UIXDrawManager.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXOutlookBarPane.h"

#include <string>

namespace {

const int kPaneButtons = 200;
const int kPaneSteps = 20;
const int kDocuments = 50;
const int kGroups = 4;
const TCHAR kBenchProfile[] = _T("Software\\UIXBench\\Panes\\");

class CPanesHost : public CFrameWnd
{
public:
    void PostNcDestroy() override {}
};

// A document window that names its document.
class CBenchChild : public CUIXMDIChildWnd
{
public:
    explicit CBenchChild(LPCTSTR lpszName) : name(lpszName) {}
    LPCTSTR GetDocumentName(CObject**) override { return name; }
    CString name;
};

class CBenchMDIFrame : public CUIXMDIFrameWnd
{
public:
    void PostNcDestroy() override {}
    CUIXMDIChildWnd* CreateDocumentWindow(LPCTSTR lpcszDocName, CObject*) override { return Make(lpcszDocName); }
    CUIXMDIChildWnd* CreateNewWindow(LPCTSTR lpcszDocName, CObject*) override { return Make(lpcszDocName); }
    CUIXMDIChildWnd* Make(LPCTSTR lpszName)
    {
        CBenchChild* pChild = new CBenchChild(lpszName);
        return pChild->Create(NULL, lpszName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), this)
                   ? pChild
                   : NULL;
    }
};

struct PanesBench
{
    CPanesHost host;
    CUIXOutlookBarPane pane;
    HBITMAP dib = NULL;
    CDC dc;
    CBenchMDIFrame mdi;

    BOOL BuildPane()
    {
        if (!host.Create(NULL, _T("bench_frames panes"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 860)))
            return FALSE;
        pane.UseOwnImages(TRUE);
        if (!pane.Create(&host, 0x50402808, 1, 0))
            return FALSE;
        pane.SetWindowPos(NULL, 0, 0, 200, 800, SWP_NOZORDER);
        pane.EnableTextLabels(TRUE);
        HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
        for (int i = 0; i < kPaneButtons; i++) {
            CString strLabel;
            strLabel.Format(_T("Folder %d"), i + 1);
            pane.AddButton(hIcon, strLabel, 1000 + i);
        }
        dc.CreateCompatibleDC(NULL);
        dib = CUIXDrawManager::CreateDibSection32(CSize(200, 800));
        ::SelectObject(dc.GetSafeHdc(), dib);
        return dib != NULL && pane.GetCount() == kPaneButtons;
    }
    BOOL BuildMDI()
    {
        if (!mdi.Create(NULL, _T("bench_frames MDI state"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 800)))
            return FALSE;
        for (int i = 0; i < kDocuments; i++) {
            CString strName;
            strName.Format(_T("Document %d"), i + 1);
            if (mdi.Make(strName) == NULL)
                return FALSE;
        }
        CUIXMainClientAreaWnd& client = mdi.GetClientArea();
        client.EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
        if (client.GetTabGroups().IsEmpty())
            return FALSE;
        CUIXTabWnd* pFirst = (CUIXTabWnd*)client.GetTabGroups().GetHead();
        client.SetArrangement(CUIXMainClientAreaWnd::arrangeVertical);
        // The last documents of the first group move into three more groups.
        for (int g = 1; g < kGroups; g++) {
            CUIXTabWnd* pGroup = client.CreateTabGroup(NULL);
            const_cast<CObList&>(client.GetTabGroups()).AddTail(pGroup);
            for (int t = 0; t < kDocuments / kGroups; t++) {
                const int iLast = pFirst->GetTabsNum() - 1;
                CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pFirst->GetTabWnd(iLast));
                CString strLabel;
                pFirst->GetTabLabel(iLast, strLabel);
                pFirst->RemoveTab(iLast);
                pChild->SetRelatedTabGroup(pGroup);
                pGroup->AddTab(pChild, strLabel, (UINT)-1, TRUE);
            }
            pGroup->ShowWindow(SW_SHOWNOACTIVATE);
        }
        mdi.RecalcLayout();
        return (int)client.GetTabGroups().GetCount() == kGroups;
    }
    void Close()
    {
        dc.DeleteDC();
        if (dib != NULL)
            ::DeleteObject(dib);
        if (pane.GetSafeHwnd() != NULL)
            pane.DestroyWindow();
        if (host.GetSafeHwnd() != NULL)
            host.DestroyWindow();
        if (mdi.GetSafeHwnd() != NULL)
            mdi.DestroyWindow();
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXBench\\Panes"));
    }

    double PaneLayout()
    {
        Stopwatch watch;
        for (int i = 0; i < kPaneSteps; i++)
            pane.AdjustLocations();
        return watch.Seconds() * 1000.0 / kPaneSteps;
    }
    double PanePaint()
    {
        Stopwatch watch;
        for (int i = 0; i < kPaneSteps; i++)
            pane.DoPaint(&dc);
        ::GdiFlush();
        return watch.Seconds() * 1000.0 / kPaneSteps;
    }
    double MDISave()
    {
        Stopwatch watch;
        mdi.SaveMDIState(kBenchProfile);
        return watch.Seconds() * 1000.0;
    }
    double MDILoad()
    {
        mdi.SaveMDIState(kBenchProfile);
        Stopwatch watch;
        mdi.LoadMDIState(kBenchProfile);
        return watch.Seconds() * 1000.0;
    }
};

} // namespace

int RunPanesParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("mnop") == std::string::npos)
        return 0;
    PanesBench bench;
    if (parts.find_first_of("mn") != std::string::npos) {
        if (!bench.BuildPane()) {
            printf("bench_frames: the page-button pane could not be built\n");
            return 1;
        }
        printf("bench_frames: page-button pane 200 x 800, %d buttons\n", kPaneButtons);
    }
    if (parts.find_first_of("op") != std::string::npos) {
        if (!bench.BuildMDI()) {
            printf("bench_frames: the MDI frame could not be built\n");
            return 1;
        }
        printf("bench_frames: MDI tab state, %d documents in %d groups\n", kDocuments, kGroups);
    }
    using Part = BenchPart<PanesBench>;
    const Part paneParts[] = {
        {'q', "panelay", 3.0, &PanesBench::PaneLayout},
        {'r', "panepnt", 10.0, &PanesBench::PanePaint},
        {'s', "mdisave", 20.0, &PanesBench::MDISave},
        {'t', "mdiload", 1000.0, &PanesBench::MDILoad},
    };
    RunParts(bench, paneParts, parts, nRounds);
    bench.Close();
    return 0;
}
