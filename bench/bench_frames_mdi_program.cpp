// Parts x and y of bench_frames: an MDI frame as the README's guide builds it (a menu bar, a toolbar, a status
// bar, two docking panes) holding 20 documents, each with an edit of a few hundred lines as its view, in tab
// groups, in the library's own look.
//
//   x. mdi20size   the frame with its documents in two groups side by side resized through 20 sizes, each
//                  painted before the next; the average of one size. Beside it the floor: bare windows with no
//                  library code, one for each child window of the frame under the same parent, with the same
//                  clipping styles (an edit is an edit with the same text), moved by the window system to the
//                  places and visibility the library gave them at each size (only those that changed) and painted
//                  the same way (goal: 1.5 x the floor)
//   y. mdi20paint  one full repaint of the frame (every window invalidated, erased and painted at once) with its
//                  20 documents in one group, against the same frame holding one document (goal: 1.2 x)
// The messages each size and each repaint cost are counted on both sides by hooks on the thread.
#include "BenchBareLayout.h"
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXDockManager.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMenuBar.h"
#include "UIXStatusBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"
#include "minimal_frame.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const int kProgramDocuments = 20;
const int kSizes = 20;
const int kRepaints = 40;
const CSize kFirstSize(1000, 700);

// The frame's outer size at step i: growing and shrinking in both directions.
CSize SizeAt(int i)
{
    return CSize(kFirstSize.cx + (i % 2 ? 180 : 0) + 9 * i, kFirstSize.cy + (i % 3 ? 120 : 0) + 7 * i);
}

// A document: its view is a multi-line edit holding a few hundred lines.
class CBenchDocument : public CUIXMDIChildWnd
{
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!edit.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                         CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
            return -1;
        CString strText;
        for (int i = 0; i < 300; i++)
            strText.AppendFormat(_T("Line %d of the document, long enough to wrap in a narrow group.\r\n"), i + 1);
        edit.SetWindowText(strText);
        return 0;
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    CEdit edit;
};

BEGIN_MESSAGE_MAP(CBenchDocument, CUIXMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class CBenchMDIProgram : public CUIXMDIFrameWnd
{
public:
    ~CBenchMDIProgram()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    BOOL AddDocument(int i)
    {
        CString strTitle;
        strTitle.Format(_T("Document %d"), i + 1);
        CBenchDocument* pChild = new CBenchDocument;
        return pChild->Create(NULL, strTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, this);
    }

    // The last half of the group's documents move to a new group beside it, as a tab dragged to the group's right
    // edge and the rest moved after it would do.
    void SplitInTwo()
    {
        CUIXMainClientAreaWnd& client = GetClientArea();
        CUIXTabWnd* pFirst = (CUIXTabWnd*)client.GetTabGroups().GetHead();
        const int nMove = pFirst->GetTabsNum() / 2;
        CRect rect;
        pFirst->GetWindowRect(rect);
        rect.left = rect.CenterPoint().x;
        pFirst->SetActiveTab(pFirst->GetTabsNum() - 1);
        CUIXTabWnd* pSecond = client.CreateAdjacentTabGroup(pFirst, rect, TRUE);
        for (int i = 0; i < nMove && pSecond != NULL; i++)
            client.MoveTabToGroup(pFirst, pSecond, pFirst->GetTabsNum() - 1);
        RecalcLayout();
    }

    CUIXMenuBar menuBar;
    CUIXToolBar toolBar;
    CUIXStatusBar statusBar;
    CContentPane firstPane, secondPane;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        CMenu menu;
        menu.CreateMenu();
        for (LPCTSTR lpszPopup : {_T("&File"), _T("&Edit"), _T("&View"), _T("&Window"), _T("&Help")}) {
            CMenu popup;
            popup.CreatePopupMenu();
            popup.AppendMenu(MF_STRING, ID_FILE_NEW, _T("&New"));
            menu.AppendMenu(MF_POPUP, (UINT_PTR)popup.Detach(), lpszPopup);
        }
        SetMenu(&menu);
        menu.Detach();
        if (!menuBar.Create(this) || !toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR))
            return -1;
        for (UINT nCmd = 0x8101; nCmd < 0x8109; nCmd++)
            toolBar.InsertButton(new CUIXToolbarButton(nCmd, -1, _T("Go")));
        const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        if (!DockBarsAndPanes(*this, menuBar, toolBar, firstPane, secondPane, IDC_FIRST_PANE, CSize(180, 300)))
            return -1;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBenchMDIProgram, CUIXMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A frame of the guide's kind at the first size, with its documents; with two groups the documents are split
// between two groups side by side.
BOOL BuildProgram(CBenchMDIProgram& frame, int nDocuments, BOOL bTwoGroups)
{
    if (!frame.Create(NULL, _T("MDI program"), WS_OVERLAPPEDWINDOW, CRect(CPoint(0, 0), kFirstSize)))
        return FALSE;
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    for (int i = 0; i < nDocuments; i++) {
        if (!frame.AddDocument(i))
            return FALSE;
    }
    frame.GetClientArea().EnableTabGroups(TRUE, UIX_MDI_TAB_PARAMS());
    PumpAll();
    if (bTwoGroups)
        frame.SplitInTwo();
    frame.UpdateWindow();
    PumpAll();
    return TRUE;
}

// Every window of the frame invalidated, erased and painted at once, with what that posted.
void RepaintAll(HWND hFrame)
{
    ::RedrawWindow(hFrame, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    PumpAll();
}

// The floor: a bare top-level window holding one bare window for each child of the library's frame, under the same
// parent and in the same stacking order; each bare window has the clipping styles of its library window, and each
// edit is an edit with the same style and text.
class BareFrame : public BareLayoutFrame
{
public:
    BareFrame(HWND hLibraryFrame, const Layout& first, CSize sizeFirst)
    {
        const HINSTANCE hInstance = ::GetModuleHandle(NULL);
        WNDCLASS wc = {};
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = hInstance;
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = _T("BenchBareMDIProgram");
        ::RegisterClass(&wc);
        frame = ::CreateWindow(wc.lpszClassName, _T("bare MDI program"), WS_OVERLAPPEDWINDOW | ClipStyles(hLibraryFrame),
                               0, 0, sizeFirst.cx, sizeFirst.cy, NULL, NULL, hInstance, NULL);
        bare[hLibraryFrame] = frame;
        // EnumChildWindows lists each parent's children from the top of its stacking order: created in that order,
        // each bare window goes below the ones before it. A document's edit is an edit here too, with its text and
        // style: what it costs to paint is the program's, not the library's.
        for (const Place& place : first) {
            TCHAR szClass[32] = {};
            ::GetClassName(place.hWnd, szClass, _countof(szClass));
            const BOOL bEdit = _tcsicmp(szClass, _T("Edit")) == 0;
            CString strText;
            if (bEdit)
                CWnd::FromHandle(place.hWnd)->GetWindowText(strText);
            const DWORD dwStyle = bEdit ? ::GetWindowLong(place.hWnd, GWL_STYLE) & ~WS_VISIBLE
                                        : WS_CHILD | ClipStyles(place.hWnd);
            const HWND hWnd = ::CreateWindow(bEdit ? _T("Edit") : wc.lpszClassName, strText,
                                             dwStyle | (place.visible ? WS_VISIBLE : 0), place.rect.left,
                                             place.rect.top, place.rect.Width(), place.rect.Height(),
                                             bare[place.hParent], NULL, hInstance, NULL);
            ::SetWindowPos(hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            bare[place.hWnd] = hWnd;
        }
        last = first;
        ::ShowWindow(frame, SW_SHOWNOACTIVATE);
        ::UpdateWindow(frame);
        PumpAll();
    }
};

void ReportRatio(const char* name, const char* what, const PartAndFloor& result, double goal)
{
    printf("  %-10s library %.2f ms, %s %.2f ms, %.2f x (goal %.1f x)%s\n", name, result.best, what, result.floor,
           result.best / result.floor, goal, result.best <= goal * result.floor ? "" : "   ** over **");
    if (result.bestCpu > 0 && result.floorCpu > 0)
        printf("  %-10s processor time (the thread%s): library %.2f ms, %s %.2f ms, %.2f x\n", "",
               ServerClock::Known() ? " and the servers" : "", result.bestCpu, what, result.floorCpu,
               result.bestCpu / result.floorCpu);
}

void RunSizes(CBenchMDIProgram& frame, int nRounds)
{
    const HWND hFrame = frame.GetSafeHwnd();
    const SizeRun run = TakeSizeRun(hFrame, kSizes, SizeAt);
    BareFrame bareFrame(hFrame, run.first, SizeAt(kSizes - 1));
    printf("bench_frames: the guide's MDI frame, %d child windows, %d documents with edits in two tab groups, "
           "resized through %d sizes\n",
           (int)run.first.size(), kProgramDocuments, kSizes);
    ReportRatio("mdi20size", "bare floor", TimeSizeRun(hFrame, bareFrame, run, SizeAt, nRounds), 1.5);
    PrintSizeRunMessages(hFrame, bareFrame, run, SizeAt, "library size", "bare size");
}

void RunRepaints(CBenchMDIProgram& many, CBenchMDIProgram& one, int nRounds)
{
    printf("bench_frames: the guide's MDI frame repainted whole, %d documents against one, in one tab group\n",
           kProgramDocuments);
    // Only the frame measured shows: the other one covers nothing and is painted by nothing.
    auto repaints = [&](CBenchMDIProgram& shown, CBenchMDIProgram& hidden) {
        hidden.ShowWindow(SW_HIDE);
        shown.ShowWindow(SW_SHOWNOACTIVATE);
        RepaintAll(shown.GetSafeHwnd());
        Stopwatch watch;
        for (int i = 0; i < kRepaints; i++)
            RepaintAll(shown.GetSafeHwnd());
        return watch.Seconds() * 1000.0 / kRepaints;
    };
    const PartAndFloor result =
        BestAgainstFloor(nRounds, [&] { return repaints(many, one); }, [&] { return repaints(one, many); });
    ReportRatio("mdi20paint", "one document", result, 1.2);
    for (CBenchMDIProgram* pFrame : {&one, &many}) {
        (pFrame == &one ? many : one).ShowWindow(SW_HIDE);
        pFrame->ShowWindow(SW_SHOWNOACTIVATE);
        RepaintAll(pFrame->GetSafeHwnd());
        MessageCount::Count([&] {
            for (int i = 0; i < kRepaints; i++)
                RepaintAll(pFrame->GetSafeHwnd());
        }).Print(pFrame == &one ? "repaint of 1" : "repaint of 20", kRepaints);
    }
}

int RunMDIProgram(const std::string& parts, int nRounds);

} // namespace

int RunMDIProgramParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("xy") == std::string::npos)
        return 0;
    // The library's own look, as a program shows it before it picks another: the frame draws no caption and casts no
    // shadow of its own, so both sides carry the same frame.
    CRuntimeClass* pLook = CUIXVisualManager::GetManagerClass();
    CUIXVisualManager::SetManagerClass(NULL);
    const int nResult = RunMDIProgram(parts, nRounds);
    CUIXVisualManager::SetManagerClass(pLook);
    return nResult;
}

namespace {

int RunMDIProgram(const std::string& parts, int nRounds)
{
    if (parts.find('x') != std::string::npos) {
        CBenchMDIProgram frame;
        if (!BuildProgram(frame, kProgramDocuments, TRUE)) {
            printf("bench_frames: the MDI program's frame could not be built\n");
            return 1;
        }
        RunSizes(frame, nRounds);
    }
    if (parts.find('y') != std::string::npos) {
        CBenchMDIProgram many, one;
        if (!BuildProgram(many, kProgramDocuments, FALSE) || !BuildProgram(one, 1, FALSE)) {
            printf("bench_frames: the MDI program's frames could not be built\n");
            return 1;
        }
        RunRepaints(many, one, nRounds);
    }
    return 0;
}

} // namespace
