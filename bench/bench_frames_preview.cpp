// The print-preview and dialog-bar parts of bench_frames: print preview of a 50-page view on a memory-DC printer
// in a library frame, and a dialog bar of 100 controls smaller than its template.
//
//   m. prevopen   entering print preview, painted (goal: 200 ms at most)
//   n. prevnext   the next page, painted (goal: 30 ms at most)
//   o. prevtwo    the switch between one and two pages, painted (goal: 50 ms at most)
//   p. dlgbarscr  one ScrollBy of the dialog bar, its 100 controls moved and repainted (goal: 5 ms at most)
#include "BenchParts.h"
#include "UIXDialogBar.h"
#include "UIXFrameWnd.h"
#include "UIXPrintPreviewView.h"

#include <afxdlgs.h>
#include <afxpriv.h>

#include <string>

namespace {

const int kPages = 50;
const int kPreviewSteps = 10;
const int kScrollSteps = 50;
const int kPreviewControls = 100;
const UINT kDialogBarTemplate = 101;

// A view of 50 pages of text lines, printed on a memory DC.
class CPagesView : public CView
{
public:
    void OnDraw(CDC* pDC) override
    {
        for (int line = 0; line < 40; line++) {
            CString strLine;
            strLine.Format(_T("Page line %d of the bench's text"), line + 1);
            pDC->TextOut(40, 40 + line * 20, strLine);
        }
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(kPages);
        pInfo->m_pPD->m_pd.hDC = ::CreateCompatibleDC(NULL);
        return TRUE;
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo*) override
    {
        if (pDC != NULL && pDC->m_hAttribDC != NULL)
            ::DeleteDC(pDC->m_hAttribDC);
    }
    BOOL Preview()
    {
        return DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CUIXPrintPreviewView),
                              new CPrintPreviewState);
    }
};

class CPreviewHost : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
};

struct PreviewBench
{
    CPreviewHost frame;
    CPagesView* view = nullptr;
    CWnd barHost;
    CUIXDialogBar bar;

    BOOL Build()
    {
        if (!frame.Create(NULL, _T("bench_frames preview"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 800)))
            return FALSE;
        view = new CPagesView;
        if (!view->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 10, 10), &frame, AFX_IDW_PANE_FIRST, NULL))
            return FALSE;
        frame.SetActiveView(view);
        frame.RecalcLayout();
        return BuildDialogBar();
    }
    BOOL BuildDialogBar()
    {
        if (!barHost.CreateEx(0, AfxRegisterWndClass(0), _T("bench_frames dialog bar"), WS_POPUP | WS_VISIBLE,
                              CRect(0, 0, 400, 400), NULL, 0) ||
            !bar.Create(kDialogBarTemplate, &barHost, 1, CBRS_LEFT))
            return FALSE;
        for (int i = 1; i < kPreviewControls; i++) {
            CButton* pButton = new CButton;
            const CPoint pt(10 + (i % 8) * 70, 30 + (i / 8) * 40);
            pButton->Create(_T("Control"), WS_CHILD | WS_VISIBLE, CRect(pt, CSize(60, 25)), &bar, 3000 + i);
        }
        bar.SetWindowPos(NULL, 0, 0, 300, 300, SWP_NOZORDER | SWP_SHOWWINDOW);
        return bar.scrollRange.y > 0;
    }
    void Close()
    {
        for (int i = 1; i < kPreviewControls; i++)
            if (CWnd* pButton = bar.GetDlgItem(3000 + i)) {
                pButton->DestroyWindow();
                delete pButton;
            }
        bar.DestroyWindow();
        barHost.DestroyWindow();
        frame.DestroyWindow();
    }
    CUIXPrintPreviewView* Preview() const { return CUIXPrintPreviewView::GetActiveView(); }
    void ClosePreview()
    {
        if (Preview() != NULL)
            Preview()->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
    }

    double Open()
    {
        Stopwatch watch;
        view->Preview();
        frame.UpdateWindow();
        const double ms = watch.Seconds() * 1000.0;
        ClosePreview();
        return ms;
    }
    // One preview command, repeated from the first page and painted each time (entering and leaving are not
    // timed).
    double TimeCommand(UINT nCommand)
    {
        view->Preview();
        frame.UpdateWindow();
        Stopwatch watch;
        for (int i = 0; i < kPreviewSteps; i++) {
            Preview()->SendMessage(WM_COMMAND, nCommand);
            Preview()->UpdateWindow();
        }
        const double ms = watch.Seconds() * 1000.0 / kPreviewSteps;
        ClosePreview();
        return ms;
    }
    double Next() { return TimeCommand(AFX_ID_PREVIEW_NEXT); }
    double OneTwo() { return TimeCommand(AFX_ID_PREVIEW_NUMPAGE); }
    // Down by a line and back, in turn.
    double ScrollBy()
    {
        Stopwatch watch;
        for (int i = 0; i < kScrollSteps; i++)
            bar.ScrollBy(0, i % 2 == 0 ? 5 : -5);
        return watch.Seconds() * 1000.0 / kScrollSteps;
    }
};

} // namespace

int RunPreviewParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("mnop") == std::string::npos)
        return 0;
    PreviewBench bench;
    if (!bench.Build()) {
        printf("bench_frames: the preview frame or the dialog bar could not be built\n");
        return 1;
    }
    printf("bench_frames: print preview of %d pages on a memory DC; a dialog bar of %d controls\n", kPages,
           kPreviewControls);
    using Part = BenchPart<PreviewBench>;
    const Part previewParts[] = {
        {'m', "prevopen", 200.0, &PreviewBench::Open},
        {'n', "prevnext", 30.0, &PreviewBench::Next},
        {'o', "prevtwo", 50.0, &PreviewBench::OneTwo},
        {'p', "dlgbarsc", 5.0, &PreviewBench::ScrollBy},
    };
    RunParts(bench, previewParts, parts, nRounds);
    bench.Close();
    return 0;
}
