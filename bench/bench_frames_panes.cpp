// The panes parts of bench_frames: a page-button pane of 200 buttons, the saved arrangement of an MDI frame
// with 50 documents in 4 tab groups, and a document's taskbar thumbnail.
//
//   q. panelay   one layout of the 200 buttons (goal: 3 ms at most)
//   r. panepnt   one full paint of the pane into a 32-bit DIB (goal: 10 ms at most)
//   s. mdisave   the MDI tab state written to the registry (goal: 20 ms at most)
//   t. mdiload   the state read back: every document closed and opened again by the frame (goal: 1000 ms)
//   u. thumb     the taskbar thumbnail (200 x 125) of a document whose scroll view is 1600 x 1000, drawn by the
//                document's taskbar proxy (goal: 30 ms at most)
#include "BenchParts.h"
#include "UIXDrawManager.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMainClientAreaWnd.h"
#include "UIXMDITabProxyWnd.h"
#include "UIXOutlookBarPane.h"

#include <afxview_.h>

#include <string>

namespace {

const int kPaneButtons = 200;
const int kPaneSteps = 20;
const int kStateDocuments = 50;
const int kStateGroups = 4;
// Both MDI state parts write under this key in the current user's registry hive, and Close deletes
// the same key, so a completed run leaves no saved state there.
const TCHAR kBenchProfile[] = _T("Software\\UIXBench\\Panes\\");

class CPanesHost : public CFrameWnd
{
public:
    // CFrameWnd deletes itself when its window goes. This frame is a member of PanesBench, not a
    // heap object, so the override must stay empty or the member's memory would be freed as a heap
    // block.
    void PostNcDestroy() override {}
};

// A document window that names its document.
class CBenchChild : public CUIXMDIChildWnd
{
public:
    explicit CBenchChild(LPCTSTR lpszName) : name(lpszName) {}
    // The returned pointer refers to the member string, so it stays good only while this document
    // window lives and its name is unchanged.
    LPCTSTR GetDocumentName(CObject**) override { return name; }
    CString name;
};

// Both creation overrides lead to Make, so a document the frame asks for by name while loading a
// saved state is of the same kind as the ones BuildMDI opened.
class CBenchMDIFrame : public CUIXMDIFrameWnd
{
public:
    // Left empty because both frames of this type are members of PanesBench and must not delete
    // themselves.
    void PostNcDestroy() override {}
    CUIXMDIChildWnd* CreateDocumentWindow(LPCTSTR lpcszDocName, CObject*) override { return Make(lpcszDocName); }
    CUIXMDIChildWnd* CreateNewWindow(LPCTSTR lpcszDocName, CObject*) override { return Make(lpcszDocName); }
    CUIXMDIChildWnd* Make(LPCTSTR lpszName)
    {
        // On the heap because an MDI child frees itself with its window. The name serves as both
        // document name and window title. NULL means the window could not be created.
        CBenchChild* pChild = new CBenchChild(lpszName);
        return pChild->Create(NULL, lpszName, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), this)
                   ? pChild
                   : NULL;
    }
};

// A scrolled view of text rows over a ruled background, as a document view shows.
class CBenchScrollView : public CScrollView
{
public:
    // The scroll sizes must be set before the first draw, since CScrollView needs its mapping mode
    // by then. 3200 x 4000 is larger than the 1600 x 1000 window used later, so there is room to
    // scroll in both directions.
    CBenchScrollView() { SetScrollSizes(MM_TEXT, CSize(3200, 4000)); }
    void OnDraw(CDC* pDC) override
    {
        pDC->FillSolidRect(0, 0, 3200, 4000, RGB(255, 255, 250));
        CFont* pOldFont = (CFont*)pDC->SelectStockObject(DEFAULT_GUI_FONT);
        // Without transparent mode each text row would paint an opaque box over the background.
        pDC->SetBkMode(TRANSPARENT);
        // 200 rows of 20 pixels, each with a rule on its last pixel line. Text is drawn only for y
        // from 300 to 1380, which makes 55 rows, numbered 15 to 69. Each holds the string twice,
        // 800 pixels apart.
        for (int y = 0; y < 4000; y += 20) {
            pDC->FillSolidRect(0, y + 19, 3200, 1, RGB(210, 220, 235));
            if (y >= 300 && y < 1400) {
                CString strRow;
                strRow.Format(_T("Row %d: the quick brown fox jumps over the lazy dog, column values 12345 67890"), y / 20);
                pDC->TextOut(8, y + 2, strRow);
                pDC->TextOut(808, y + 2, strRow);
            }
        }
        pDC->SelectObject(pOldFont);
    }
};

struct PanesBench
{
    CPanesHost host;
    CUIXOutlookBarPane pane;
    HBITMAP dib = NULL;
    CDC dc;
    CBenchMDIFrame mdi;
    CBenchMDIFrame thumbFrame;
    // Not deleted here: the window belongs to thumbFrame and goes when that frame is destroyed. It
    // is NULL until BuildThumbnail runs.
    CUIXMDIChildWnd* thumbChild = NULL;

    BOOL BuildPane()
    {
        if (!host.Create(NULL, _T("bench_frames panes"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 860)))
            return FALSE;
        pane.UseOwnImages(TRUE);
        if (!pane.Create(&host, 0x50402808, 1, 0))
            return FALSE;
        // The same 200 x 800 as the DIB below, so the whole pane fits the bitmap it is painted
        // into.
        pane.SetWindowPos(NULL, 0, 0, 200, 800, SWP_NOZORDER);
        pane.EnableTextLabels(TRUE);
        // A shared system icon: all 200 buttons use the one handle, and it needs no destroying.
        HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
        for (int i = 0; i < kPaneButtons; i++) {
            CString strLabel;
            strLabel.Format(_T("Folder %d"), i + 1);
            pane.AddButton(hIcon, strLabel, 1000 + i);
        }
        dc.CreateCompatibleDC(NULL);
        // The DIB stays selected in dc for the bench's whole life, so PanePaint times the drawing
        // alone and not the setup.
        dib = CUIXDrawManager::CreateDibSection32(CSize(200, 800));
        ::SelectObject(dc.GetSafeHdc(), dib);
        return dib != NULL && pane.GetCount() == kPaneButtons;
    }
    BOOL BuildMDI()
    {
        if (!mdi.Create(NULL, _T("bench_frames MDI state"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 800)))
            return FALSE;
        for (int i = 0; i < kStateDocuments; i++) {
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
        for (int g = 1; g < kStateGroups; g++) {
            CUIXTabWnd* pGroup = client.CreateTabGroup(NULL);
            const_cast<CObList&>(client.GetTabGroups()).AddTail(pGroup);
            // 50 / 4 rounds down to 12, so three new groups take 36 documents and the first group
            // keeps 14.
            for (int t = 0; t < kStateDocuments / kStateGroups; t++) {
                // Taking the last tab each time leaves the indexes of the remaining tabs
                // unchanged.
                const int iLast = pFirst->GetTabsNum() - 1;
                CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, pFirst->GetTabWnd(iLast));
                CString strLabel;
                // The window and the label are read before RemoveTab, because afterwards iLast no
                // longer refers to this document's tab.
                pFirst->GetTabLabel(iLast, strLabel);
                pFirst->RemoveTab(iLast);
                pChild->SetRelatedTabGroup(pGroup);
                pGroup->AddTab(pChild, strLabel, (UINT)-1, TRUE);
            }
            pGroup->ShowWindow(SW_SHOWNOACTIVATE);
        }
        mdi.RecalcLayout();
        return (int)client.GetTabGroups().GetCount() == kStateGroups;
    }
    // One tabbed document with a 1600 x 1000 scroll view, scrolled into its text.
    BOOL BuildThumbnail()
    {
        if (!thumbFrame.Create(NULL, _T("bench_frames taskbar thumbnail"), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(0, 0, 1000, 700)))
            return FALSE;
        thumbChild = new CUIXMDIChildWnd;
        if (!thumbChild->Create(NULL, _T("Document"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400),
                                &thumbFrame))
            return FALSE;
        CBenchScrollView* pView = new CBenchScrollView;
        if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), thumbChild, AFX_IDW_PANE_FIRST))
            return FALSE;
        thumbFrame.GetClientArea().EnablePlainTabs(TRUE, UIX_MDI_TAB_PARAMS());
        MSG msg;
        // Runs the messages already queued, so that layout work waiting there is done before the
        // view is given its own size.
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        // Sized after the document's layout, which would fit it to the frame.
        pView->SetWindowPos(NULL, 0, 0, 1600, 1000, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Scrolling comes after sizing because the reachable range depends on the window size. At
        // y = 200 the text starts 100 pixels below the top of the view and fills the rest of it.
        pView->ScrollToPosition(CPoint(400, 200));
        thumbChild->GetTabProxyWnd().SetRelatedMDIChildFrame(thumbChild);
        // The part counts as built only if the thumbnail would be taken from the scroll view
        // itself.
        return thumbChild->GetTaskbarPreviewWnd() == pView;
    }
    // Parts are built only when asked for, so each window is checked before it is destroyed.
    void Close()
    {
        if (thumbFrame.GetSafeHwnd() != NULL)
            thumbFrame.DestroyWindow();
        // The DC goes first: GDI does not delete a bitmap that is still selected into a DC.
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
    // GDI may batch calls, so the flush comes before the clock is read and the drawing still
    // waiting is counted.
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
        // Saved again outside the timing, so this part works without the save part having run and
        // loads the frame's current arrangement.
        mdi.SaveMDIState(kBenchProfile);
        Stopwatch watch;
        mdi.LoadMDIState(kBenchProfile);
        return watch.Seconds() * 1000.0;
    }
    double Thumbnail()
    {
        Stopwatch watch;
        HBITMAP hBitmap = thumbChild->GetTabProxyWnd().GetChildWindowBitmap(200, 125, TRUE);
        // The time is taken before the bitmap is deleted, so freeing it is not counted.
        const double dblMs = watch.Seconds() * 1000.0;
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        // A missing bitmap returns a huge time, far over the 30 ms goal, so a failure cannot pass
        // for a fast result.
        return hBitmap != NULL ? dblMs : 1e9;
    }
};

} // namespace

// Returns 0 when none of its letters is asked for or when the parts have run, and 1 when something
// could not be built.
int RunPanesParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("qrstu") == std::string::npos)
        return 0;
    PanesBench bench;
    // Letters that share a fixture are tested together: q and r use one pane, s and t one MDI
    // frame. A new part needs its letter here, in the first test and in the table.
    if (parts.find_first_of("qr") != std::string::npos) {
        if (!bench.BuildPane()) {
            printf("bench_frames: the page-button pane could not be built\n");
            return 1;
        }
        printf("bench_frames: page-button pane 200 x 800, %d buttons\n", kPaneButtons);
    }
    if (parts.find_first_of("st") != std::string::npos) {
        if (!bench.BuildMDI()) {
            printf("bench_frames: the MDI frame could not be built\n");
            return 1;
        }
        printf("bench_frames: MDI tab state, %d documents in %d groups\n", kStateDocuments, kStateGroups);
    }
    if (parts.find('u') != std::string::npos) {
        if (!bench.BuildThumbnail()) {
            printf("bench_frames: the thumbnail's document could not be built\n");
            return 1;
        }
        printf("bench_frames: taskbar thumbnail of a 1600 x 1000 scroll view\n");
    }
    using Part = BenchPart<PanesBench>;
    // Each row gives the letter, the printed name, the goal in milliseconds and the method that
    // returns the measured milliseconds.
    const Part paneParts[] = {
        {'q', "panelay", 3.0, &PanesBench::PaneLayout},
        {'r', "panepnt", 10.0, &PanesBench::PanePaint},
        {'s', "mdisave", 20.0, &PanesBench::MDISave},
        {'t', "mdiload", 1000.0, &PanesBench::MDILoad},
        {'u', "thumb", 30.0, &PanesBench::Thumbnail},
    };
    RunParts(bench, paneParts, parts, nRounds);
    bench.Close();
    return 0;
}
