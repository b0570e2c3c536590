// bench_themes - the speed of the visual-manager themes: renderers drawing into DIB sections and the looks'
// colour rebuilds.
//
//   bench_themes.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 123456789ABCDEFGHMNPQTUSV)
//
//   1. render   1,000 draws of a nine-part renderer (32 bits, corners of 4) into 200 x 24 (goal: 60 ms at most)
//   2. cached   the same 1,000 draws from a warm bitmap cache (goal: 15 ms at most)
//   3. shadow   100 shadows of depth 8 made, each in another colour (goal: 20 ms at most)
//   4. xp       one colour rebuild of the XP look (goal: 5 ms at most)
//   5. 2003     one colour rebuild of the 2003 look (goal: 10 ms at most)
//   6. 2007load the 2007 look switched to a shipped style (black and blue in turn): the text parsed and every
//               renderer and strip decoded from its PNG (goal: 300 ms at most)
//   7. 2007     one colour rebuild of the 2007 look with its style chosen, which reloads the style (goal: 300 ms
//               at most)
//   8-B. tabs  a tab window of 20 tabs at the top painted through WM_PRINTCLIENT into a 32-bit DIB section, in the
//               base, XP, 2003 and 2007 looks (goal: 3 ms at most each)
//   C-E. grid  a page of a 1,000-row grid (40 rows shown) painted the same way in the base, 2003 and 2007 looks
//               (goal: 15 ms at most each; the base look is the floor beside them)
//   F. bars     a docked toolbar of 30 buttons painted through WM_PRINTCLIENT into a 32-bit DIB section, once in
//               each of the XP, 2003, 2007 and 2010 looks (goal: 4 ms at most each; the 2007 and 2010 looks
//               with their shipped styles), the base look's figure beside them
//   G. faces    1,000 hot toolbar button faces (fill and frame, 23 x 22) into a 32-bit DIB section in each of
//               the XP, 2003 and 2007 looks; the slowest look counts (goal: 40 ms at most), each look printed after
//   H. ncpaint  200 non-client repaints (WM_NCPAINT) of a shown 1,000 x 700 captioned, sizable window in the 2007
//               look with its style; the average of one (goal: 8 times the floor at most). The floor is the same
//               window painted by the system's default procedure alone, printed beside it.
//   M. month    a month view of 6 x 7 days holding 200 appointments painted through WM_PRINTCLIENT into a 32-bit
//               DIB section in the 2007 look with its blue style (goal: 60 ms at most), the base look beside it;
//               then 1,000 scroll-bar paints (background, two arrow buttons, thumb of a 17 x 300 bar) in the 2007
//               look (goal: 60 ms at most)
//   P. popup    a popup menu of 40 items opened in the 2007 look with its style, from the call to its first full
//               paint (goal: 3 times the floor at most, and 1.3 times the base look at most). The floor is the
//               window system alone: three bare windows of the popup's size created, shown and erased.
//   Q. popbase  the same popup in the base look (the figure part P is held to)
//   U. rib2010  one ribbon category of 8 panels and 60 buttons (20 in buttons groups, 10 hot split buttons, 30
//               plain) drawn by direct calls into a 32-bit DIB section in the 2010 look, its ribbon renderers
//               holding the benchmark's faces: the first (cold) draw, which fills the bitmap caches (goal: 60 ms at
//               most), and a draw with the caches warm (goal: 10 ms at most)
//   T. ribbon07 one ribbon category page of 8 panels and 60 buttons (plain, split, group members, in every state)
//               drawn by direct calls of the 2007 look with its blue style into a 32-bit DIB section: with the
//               bitmap caches warm (goal: 10 ms at most), and cold, every ribbon cache emptied first (goal: 60 ms
//               at most)
//   N. caption  the 2007 caption band of a 1,000-pixel-wide frame (icon, title and document, three system
//               buttons, one of them hot) drawn by the look's DrawNcCaption into a 32-bit DIB section with the
//               blue style; the average of 200 draws (goal: 3 ms at most)
//   S. switch   a 1,280 x 800 library frame holding a ribbon bar of 4 categories of 6 panels of 8 buttons switched
//               to each look in turn (Windows, XP, 2003, the four 2007 styles, the three 2010 styles): the
//               style and the manager chosen as a program does (the switch paints the frame), against the floor
//               of the same frame's full repaint in that look (goal: 2 times the repaint at most, each look
//               printed); then the same with a grid of 100,000 rows and a planner's month of 200 appointments
//               under the ribbon
//   V. guide    a program's frame made as the guide makes it, the program's main window (bench/BenchRibbonProgram.h:
//               a ribbon of four categories with four galleries, a backstage view, a context category and a quick
//               access toolbar over a document, tree, list and planner panes and the status bar, 1,280 x 800)
//               switched to each look as the guide's program switches (the style, the manager class, smart
//               docking) with what the switch posted, against two floors: the same frame repainted whole in that
//               look (goal: 2 times at most, each look printed) and a bare copy of the frame, a bare window for each
//               of its windows, repainted whole; then the processor time of the switch and the repaint (the
//               thread's, and with BENCH_SERVER_PIDS the X and Wine servers'), each look's and all together
// After parts 6 and 7 the heap bytes one loaded style holds: the 2007 look with its style against the 2003 look
// (goal: 16 MB at most).
// After parts 1 and 2 the floor under both: 1,000 bare AlphaBlend calls of a 32-bit 200 x 24 section onto the
// target, the one blit a cached draw costs.
#include "BenchBareLayout.h"
#include "BenchParts.h"
#include "BenchRibbonProgram.h"
#include "BenchVirtualGrid.h"
#include "SamplingProfiler.h"
#include "Stopwatch.h"
#include "UIXBitmapCache.h"
#include "UIXCaptionButton.h"
#include "UIXGlobalUtils.h"
#include "UIXFrameWnd.h"
#include "UIXAppointment.h"
#include "UIXDrawManager.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonPanel.h"
#include "UIXScrollBar.h"
#include "UIXShadowRenderer.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager2003.h"
#include "UIXTabWnd.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"

#include <afxext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program whose main window the guide's frame of part V is, as in a program.
CWinApp theApp(_T("BenchThemes"));

const int kRounds = 5;
const int kDraws = 1000;
const int kShadows = 100;
const CSize kTarget(200, 24);
const CSize kFace(24, 24);
const int kStates = 4;
const int kBarButtons = 30;
const UINT kFirstBarCmd = 7000;
const int kTabs = 20;
const CSize kTabWindow(1200, 200);
const int kGridRows = 1000;
const int kGridRowsShown = 40;
const int kGridColumns = 8;

// A 32-bit DIB section selected into a memory DC, the target of the WM_PRINTCLIENT parts.
class CPrintTarget
{
public:
    explicit CPrintTarget(CSize size)
    {
        m_dc.CreateCompatibleDC(NULL);
        m_hBitmap = CUIXDrawManager::CreateDibSection32(size);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hBitmap);
    }
    ~CPrintTarget()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    CDC& DC() { return m_dc; }
    // The milliseconds of one painting of the window into the section.
    double Print(CWnd& wnd)
    {
        Stopwatch watch;
        wnd.SendMessage(WM_PRINTCLIENT, (WPARAM)m_dc.GetSafeHdc(), PRF_CLIENT);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

private:
    CDC m_dc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

class CTabPage : public CWnd
{
public:
    void PostNcDestroy() override { delete this; }
};
const CSize kButton(23, 22);

// A face of states side by side (four unless asked), 32 bits with alpha: a darker rim round a lighter interior.
HBITMAP MakeFace(int nStates = kStates)
{
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(CSize(kFace.cx * nStates, kFace.cy), &pBits);
    if (hBitmap == NULL || pBits == NULL)
        return hBitmap;
    DWORD* pPixels = (DWORD*)pBits;
    for (int y = 0; y < kFace.cy; y++) {
        for (int x = 0; x < kFace.cx * nStates; x++) {
            int xs = x % kFace.cx;
            BOOL bRim = xs < 4 || y < 4 || xs >= kFace.cx - 4 || y >= kFace.cy - 4;
            BYTE v = (BYTE)(bRim ? 90 + 20 * (x / kFace.cx) % 160 : 220);
            pPixels[y * kFace.cx * nStates + x] = 0xFF000000 | (v << 16) | (v << 8) | v;
        }
    }
    return hBitmap;
}

class Bench
{
public:
    Bench()
    {
        m_hFace = MakeFace();
        CUIXControlRendererParams params(m_hFace, UIX_RENDERER_NO_TRANSPARENT, CRect(CPoint(0, 0), kFace),
                                         CRect(4, 4, 4, 4));
        m_renderer.Create(params);
        m_hTarget = CUIXDrawManager::CreateDibSection32(kTarget);
        m_dc.CreateCompatibleDC(NULL);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hTarget);
        // The library's current manager first: a look made while there is none becomes it, and the 2007 parts,
        // which switch the current manager, would then delete the bench's own.
        CUIXVisualManager::GetInstance();
        m_xp.reset(new CUIXVisualManagerXP(TRUE));
        // The library's own manager exists first, so that this 2003 manager stays the benchmark's alone (the
        // looks of part 6 replace the library's manager and delete it).
        CUIXVisualManager::GetInstance();
        m_2003.reset(new CUIXVisualManager2003);
    }
    ~Bench()
    {
        if (m_gridOwner.GetSafeHwnd() != NULL)
            m_gridOwner.DestroyWindow();
        if (m_tabParent.GetSafeHwnd() != NULL)
            m_tabParent.DestroyWindow();
        m_2003.reset();
        EndBars();
        if (m_hBarTarget != NULL) {
            ::SelectObject(m_barDC.GetSafeHdc(), m_hBarOld);
            ::DeleteObject(m_hBarTarget);
        }
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hTarget);
        ::DeleteObject(m_hFace);
    }

    double Render()
    {
        Stopwatch watch;
        for (int i = 0; i < kDraws; i++)
            m_renderer.Draw(&m_dc, CRect(CPoint(0, 0), kTarget), i % kStates);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    double Cached()
    {
        int nIndex = m_cache.FindIndex(kTarget);
        if (nIndex < 0)
            nIndex = m_cache.Cache(kTarget, m_renderer);
        CUIXBitmapCache::CBitmapCacheItem* pItem = m_cache.Get(nIndex);
        Stopwatch watch;
        for (int i = 0; i < kDraws; i++)
            pItem->Draw(&m_dc, CRect(CPoint(0, 0), kTarget), i % kStates);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    double Shadow()
    {
        CUIXShadowRenderer shadow;
        Stopwatch watch;
        for (int i = 0; i < kShadows; i++)
            shadow.CreateShadow(8, RGB(i, 255 - i, 2 * i), 0, 100, FALSE, 1.0, 1.0);
        return watch.Seconds() * 1000.0;
    }

    double BlendFloor()
    {
        HBITMAP hSource = CUIXDrawManager::CreateDibSection32(kTarget);
        CDC dcSource;
        dcSource.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dcSource.GetSafeHdc(), hSource);
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        Stopwatch watch;
        for (int i = 0; i < kDraws; i++)
            ::AlphaBlend(m_dc.GetSafeHdc(), 0, 0, kTarget.cx, kTarget.cy, dcSource.GetSafeHdc(), 0, 0, kTarget.cx,
                         kTarget.cy, blend);
        ::GdiFlush();
        double ms = watch.Seconds() * 1000.0;
        ::SelectObject(dcSource.GetSafeHdc(), hOld);
        ::DeleteObject(hSource);
        return ms;
    }

    // The tab window and the grid page, each printed once in a look chosen as the library's manager.
    double TabsBase() { return PrintTabs(NULL); }
    double TabsXP() { return PrintTabs(RUNTIME_CLASS(CUIXVisualManagerXP)); }
    double Tabs2003() { return PrintTabs(RUNTIME_CLASS(CUIXVisualManager2003)); }
    double Tabs2007() { return PrintTabs(RUNTIME_CLASS(CUIXVisualManager2007)); }
    double GridBase() { return PrintGrid(NULL); }
    double Grid2003() { return PrintGrid(RUNTIME_CLASS(CUIXVisualManager2003)); }
    double Grid2007() { return PrintGrid(RUNTIME_CLASS(CUIXVisualManager2007)); }

    double RebuildXP()
    {
        Stopwatch watch;
        m_xp->OnUpdateSystemColors();
        return watch.Seconds() * 1000.0;
    }

    double Rebuild2003()
    {
        Stopwatch watch;
        m_2003->OnUpdateSystemColors();
        return watch.Seconds() * 1000.0;
    }

    double Load2007()
    {
        Select2007();
        const CUIXVisualManager2007::Style next = CUIXVisualManager2007::GetStyle() == CUIXVisualManager2007::VS2007_Blue
                                                      ? CUIXVisualManager2007::VS2007_Black
                                                      : CUIXVisualManager2007::VS2007_Blue;
        Stopwatch watch;
        CUIXVisualManager2007::SetStyle(next);
        return watch.Seconds() * 1000.0;
    }

    double Rebuild2007()
    {
        Select2007();
        Stopwatch watch;
        CUIXVisualManager::GetInstance()->OnUpdateSystemColors();
        return watch.Seconds() * 1000.0;
    }

    // The heap bytes the 2007 look with a loaded style holds beyond the 2003 look (its images live in DIB
    // sections, outside the heap).
    // The slowest of the three looks; each look's best time is kept for the report.
    double Faces()
    {
        CUIXToolbarButton button;
        const CRect rect(CPoint(0, 0), kButton);
        auto faces = [&](CUIXVisualManager* pLook) {
            Stopwatch watch;
            for (int i = 0; i < kDraws; i++) {
                pLook->OnFillButtonInterior(&m_dc, &button, rect, 2);
                pLook->OnDrawButtonBorder(&m_dc, &button, rect, 2);
            }
            ::GdiFlush();
            return watch.Seconds() * 1000.0;
        };
        Select2007();
        const double times[] = {faces(m_xp.get()), faces(m_2003.get()), faces(CUIXVisualManager::GetInstance())};
        for (int i = 0; i < 3; i++)
            m_faces[i] = std::min(m_faces[i], times[i]);
        return *std::max_element(times, times + 3);
    }
    void PrintFaces() const
    {
        static const char* const kLooks[] = {"xp", "2003", "2007"};
        for (int i = 0; i < 3; i++)
            printf("  %-8s %8.3f ms   (1,000 hot button faces in the %s look)\n", "faces", m_faces[i], kLooks[i]);
    }

    static double StyleHeapMegabytes()
    {
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2003));
        CUIXVisualManager::GetInstance();
        const SIZE_T before = HeapBytes();
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007));
        CUIXVisualManager2007* pManager = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
        const SIZE_T after = HeapBytes();
        if (pManager == NULL || !pManager->m_bLoaded)
            return -1.0;
        return (double)(after > before ? after - before : 0) / (1024.0 * 1024.0);
    }

private:
    static void SelectLook(CRuntimeClass* pClass)
    {
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        if (pClass == NULL ? pManager->GetRuntimeClass() != RUNTIME_CLASS(CUIXVisualManager)
                           : pManager->GetRuntimeClass() != pClass) {
            CUIXVisualManager::SetManagerClass(pClass);
            CUIXVisualManager::GetInstance();
        }
    }

    double PrintTabs(CRuntimeClass* pClass)
    {
        SelectLook(pClass);
        if (m_tabs.GetSafeHwnd() == NULL) {
            m_tabParent.CreateEx(0, AfxRegisterWndClass(0), _T("Tabs"), WS_POPUP, CRect(0, 0, kTabWindow.cx,
                                 kTabWindow.cy), NULL, 0);
            m_tabs.Create(CUIXTabWnd::style3D, CRect(CPoint(0, 0), kTabWindow), &m_tabParent, 1,
                          CUIXBaseTabWnd::locationTop);
            for (int i = 0; i < kTabs; i++) {
                CTabPage* pPage = new CTabPage;
                pPage->Create(NULL, _T("page"), WS_CHILD, CRect(0, 0, 10, 10), &m_tabs, 100 + i);
                CString strLabel;
                strLabel.Format(_T("Tab %d"), i);
                m_tabs.AddTab(pPage, strLabel);
            }
            m_tabs.SetActiveTab(3);
        }
        CPrintTarget target(kTabWindow);
        target.Print(m_tabs); // the look's first painting makes its fonts and brushes
        return target.Print(m_tabs);
    }

    double PrintGrid(CRuntimeClass* pClass)
    {
        SelectLook(pClass);
        if (m_grid.GetSafeHwnd() == NULL) {
            // Tall enough for the header and 40 rows of the grid's font.
            m_gridOwner.CreateGrid(m_grid, _T("Grid"), WS_POPUP, CRect(0, 0, 760, 400), kGridRows, kGridColumns);
            const int nHeight = m_grid.GetRowHeight() * (kGridRowsShown + 1) + 4;
            m_gridOwner.SetWindowPos(NULL, 0, 0, 760, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
            m_grid.SetWindowPos(NULL, 0, 0, 760, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
            m_grid.AdjustLayout();
        }
        CRect rect;
        m_grid.GetClientRect(rect);
        CPrintTarget target(rect.Size());
        target.Print(m_grid);
        return target.Print(m_grid);
    }

    static void Select2007()
    {
        if (!CUIXVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CUIXVisualManager2007)))
            CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007));
    }

public:
    // Paints the docked toolbar in the look of the class into the bar-sized DIB section.
    double PaintBar(CRuntimeClass* pLook)
    {
        MakeBar();
        CUIXVisualManager::SetManagerClass(pLook);
        m_bar.SendMessage(WM_PRINTCLIENT, (WPARAM)m_barDC.GetSafeHdc(), PRF_CLIENT);   // warm the look's caches
        Stopwatch watch;
        m_bar.SendMessage(WM_PRINTCLIENT, (WPARAM)m_barDC.GetSafeHdc(), PRF_CLIENT);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }
    CSize BarSize() const
    {
        BITMAP bm = {};
        ::GetObject(m_hBarTarget, sizeof(bm), &bm);
        return CSize(bm.bmWidth, bm.bmHeight);
    }
    // The pixels of the last painted bar that differ from its bottom-right one (the background past the buttons).
    int BarInkPixels()
    {
        const CSize size = BarSize();
        const COLORREF clrBack = ::GetPixel(m_barDC.GetSafeHdc(), size.cx - 1, size.cy - 1);
        int n = 0;
        for (int y = 0; y < size.cy; y++) {
            for (int x = 0; x < size.cx; x++)
                n += ::GetPixel(m_barDC.GetSafeHdc(), x, y) != clrBack;
        }
        return n;
    }
    void EndBars()
    {
        CUIXVisualManager::SetManagerClass(NULL);
        if (m_bar.GetSafeHwnd() != NULL)
            m_bar.DestroyWindow();
        if (m_barHost.GetSafeHwnd() != NULL)
            m_barHost.DestroyWindow();
    }

private:
    void MakeBar()
    {
        if (m_bar.GetSafeHwnd() != NULL)
            return;
        m_barHost.CreateEx(0, AfxRegisterWndClass(0), _T("bench_themes"), WS_POPUP, CRect(0, 0, 1200, 200), NULL,
                           0);
        m_bar.Create(&m_barHost, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, AFX_IDW_TOOLBAR);
        for (int i = 0; i < kBarButtons; i++) {
            if (i % 10 == 9) {
                auto* pSeparator = new CUIXToolbarButton;
                pSeparator->Style = TBBS_SEPARATOR;
                m_bar.InsertButton(pSeparator);
            } else {
                m_bar.InsertButton(new CUIXToolbarButton(kFirstBarCmd + i, -1, _T("B")));
            }
        }
        CSize size = m_bar.CalcLayout(LM_HORZ | LM_COMMIT, 1200);
        m_bar.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        m_barHost.ShowWindow(SW_SHOWNOACTIVATE);
        m_hBarTarget = CUIXDrawManager::CreateDibSection32(size);
        m_barDC.CreateCompatibleDC(NULL);
        m_hBarOld = ::SelectObject(m_barDC.GetSafeHdc(), m_hBarTarget);
    }

    CWnd m_barHost;
    CUIXToolBar m_bar;
    CDC m_barDC;
    HBITMAP m_hBarTarget = NULL;
    HGDIOBJ m_hBarOld = NULL;
    HBITMAP m_hFace = NULL;
    HBITMAP m_hTarget = NULL;
    HGDIOBJ m_hOld = NULL;
    CDC m_dc;
    CUIXControlRenderer m_renderer;
    CUIXBitmapCache m_cache;
    std::unique_ptr<CUIXVisualManagerXP> m_xp;
    std::unique_ptr<CUIXVisualManager2003> m_2003;
    CWnd m_tabParent;
    CUIXTabWnd m_tabs;
    CVirtualGridOwner m_gridOwner;
    CUIXGridCtrl m_grid;
    double m_faces[3] = {1e9, 1e9, 1e9};
};

// Six weeks from 3 March 2025 in a planner's month view holding 200 appointments (tinted when asked), queried.
// A planner in its month view (six weeks) holding 200 appointments, painted into a DIB section of its size.
class MonthView
{
public:
    MonthView() : m_size(1000, 750)
    {
        m_host.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP, 0, 0, m_size.cx, m_size.cy, NULL, NULL);
        m_planner.Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), m_size), &m_host, 1);
        ribbonprogram::FillMonth(m_planner, true);
        m_hTarget = CUIXDrawManager::CreateDibSection32(m_size);
        m_dc.CreateCompatibleDC(NULL);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hTarget);
    }
    ~MonthView()
    {
        m_planner.DestroyWindow();
        m_host.DestroyWindow();
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hTarget);
    }

    double Paint(CRuntimeClass* pLook)
    {
        if (!CUIXVisualManager::GetInstance()->IsKindOf(pLook) ||
            CUIXVisualManager::GetInstance()->GetRuntimeClass() != pLook)
            CUIXVisualManager::SetManagerClass(pLook);
        m_planner.SendMessage(WM_PRINTCLIENT, (WPARAM)m_dc.GetSafeHdc(), PRF_CLIENT);   // warm the look
        Stopwatch watch;
        m_planner.SendMessage(WM_PRINTCLIENT, (WPARAM)m_dc.GetSafeHdc(), PRF_CLIENT);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    // 1,000 paints of a vertical scroll bar: its background, both arrow buttons and the thumb.
    double PaintScrollBars()
    {
        CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
        const CRect rectBar(0, 0, 17, 300);
        Stopwatch watch;
        for (int i = 0; i < 1000; i++) {
            pManager->OnScrollBarFillBackground(&m_dc, &m_bar, rectBar, FALSE, FALSE, FALSE, FALSE, FALSE);
            pManager->OnScrollBarDrawButton(&m_dc, &m_bar, CRect(0, 0, 17, 17), FALSE, i % 2, FALSE, TRUE, FALSE);
            pManager->OnScrollBarDrawButton(&m_dc, &m_bar, CRect(0, 283, 17, 300), FALSE, FALSE, FALSE, FALSE,
                                            FALSE);
            pManager->OnScrollBarDrawThumb(&m_dc, &m_bar, CRect(0, 40 + i % 100, 17, 120 + i % 100), FALSE, FALSE,
                                           i % 3 == 0, FALSE);
        }
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

private:
    CUIXScrollBar m_bar;
    CSize m_size;
    CWnd m_host;
    CUIXPlannerManagerCtrl m_planner;
    CDC m_dc;
    HBITMAP m_hTarget = NULL;
    HGDIOBJ m_hOld = NULL;
};

// One ribbon category page of the 2007 look drawn by direct calls: the page, 8 panels with captions and 60
// buttons of every kind and state.
class RibbonPage
{
public:
    static const int kPanels = 8;
    static const int kButtons = 60;

    RibbonPage() : m_category(NULL, _T("Home"))
    {
        m_hTarget = CUIXDrawManager::CreateDibSection32(kPage);
        m_dc.CreateCompatibleDC(NULL);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hTarget);
        m_category.rect.SetRect(0, 0, kPage.cx, kPage.cy);
        for (int i = 0; i < kPanels; i++) {
            CUIXRibbonPanel& panel = m_panels[i];
            panel.name.Format(_T("Panel %d"), i + 1);
            panel.parentCategory = &m_category;
            panel.rect.SetRect(4 + i * 148, 2, 4 + i * 148 + 144, kPage.cy - 2);
            panel.captionRect.SetRect(panel.rect.left, panel.rect.bottom - 16, panel.rect.right, panel.rect.bottom);
            panel.highlighted = i == 2;
        }
        // Per panel: 2 large buttons, 3 small ones and 2 split ones, then a group of up to 3 members.
        for (int i = 0; i < kButtons; i++) {
            CUIXRibbonButton& button = m_buttons[i];
            const CRect& rectPanel = m_panels[i % kPanels].rect;
            const int nSlot = i / kPanels;
            button.parentCategory = &m_category;
            button.highlighted = i % 3 == 0;
            button.checked = i % 5 == 0;
            button.pressed = i % 7 == 0;
            if (nSlot < 2) {
                const int x = rectPanel.left + 2 + nSlot * 40;
                button.rect.SetRect(x, rectPanel.top + 2, x + 38, rectPanel.top + 68);
            } else {
                const int y = rectPanel.top + 2 + (nSlot % 3) * 22;
                const int x = rectPanel.left + 84;
                button.rect.SetRect(x, y, x + 56, y + 22);
                if (nSlot >= 5) {
                    button.groupFrame = TRUE;
                    button.groupPosition = nSlot == 5 ? CUIXBaseRibbonElement::groupFirst
                                                      : nSlot == 6 ? CUIXBaseRibbonElement::groupMiddle
                                                                   : CUIXBaseRibbonElement::groupLast;
                } else if (nSlot == 4) {
                    button.commandRect.SetRect(x, y, x + 44, y + 22);
                    button.menuRect.SetRect(x + 44, y, x + 56, y + 22);
                    button.cursorInCommandPart = TRUE;
                }
            }
        }
    }
    ~RibbonPage()
    {
        for (CUIXRibbonPanel& panel : m_panels)
            panel.parentCategory = NULL;
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hTarget);
    }

    // The page drawn once; bCold empties the look's ribbon caches first.
    double Draw(BOOL bCold)
    {
        CUIXVisualManager2007* pLook = Select();
        if (pLook == NULL)
            return -1;
        if (bCold)
            EmptyCaches(*pLook);
        Stopwatch watch;
        pLook->OnDrawRibbonCategory(&m_dc, &m_category, m_category.rect);
        for (CUIXRibbonPanel& panel : m_panels) {
            pLook->OnDrawRibbonPanel(&m_dc, &panel, panel.rect, panel.captionRect);
            pLook->OnDrawRibbonPanelCaption(&m_dc, &panel, panel.captionRect);
        }
        for (CUIXRibbonButton& button : m_buttons) {
            pLook->OnFillRibbonButton(&m_dc, &button);
            pLook->OnDrawRibbonButtonBorder(&m_dc, &button);
        }
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

private:
    static CUIXVisualManager2007* Select()
    {
        CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue);
        if (DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance()) == NULL)
            CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007));
        CUIXVisualManager2007* pLook = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
        return pLook != NULL && pLook->m_bLoaded ? pLook : NULL;
    }
    static void EmptyCaches(CUIXVisualManager2007& look)
    {
        CUIXBitmapCache* caches[] = {&look.m_cacheRibbonCategoryBack, &look.m_cacheRibbonPanelBack_T,
                                     &look.m_cacheRibbonPanelBack_B, &look.m_cacheRibbonContextPanelBack_T,
                                     &look.m_cacheRibbonContextPanelBack_B, &look.m_cacheRibbonBtnDefault,
                                     &look.m_cacheRibbonBtnGroup_S, &look.m_cacheRibbonBtnGroup_F,
                                     &look.m_cacheRibbonBtnGroup_M, &look.m_cacheRibbonBtnGroup_L,
                                     &look.m_cacheRibbonBtnGroupMenu_F[0], &look.m_cacheRibbonBtnGroupMenu_F[1],
                                     &look.m_cacheRibbonBtnGroupMenu_M[0], &look.m_cacheRibbonBtnGroupMenu_M[1],
                                     &look.m_cacheRibbonBtnGroupMenu_L[0], &look.m_cacheRibbonBtnGroupMenu_L[1]};
        for (CUIXBitmapCache* pCache : caches)
            pCache->Clear();
    }

    static constexpr SIZE kPage = {1200, 96};
    CUIXRibbonCategory m_category;
    CUIXRibbonPanel m_panels[kPanels];
    CUIXRibbonButton m_buttons[kButtons];
    CDC m_dc;
    HBITMAP m_hTarget = NULL;
    HGDIOBJ m_hOld = NULL;
};

// A shown window whose non-client area the current look paints, as the library frames hand it over; the system's
// default procedure paints it when the look leaves it (the floor).
class CNcPaintWnd : public CWnd
{
public:
    BOOL byLook = FALSE;
    int paintedByLook = 0;   // repaints the look drew itself (none means the system drew them all)

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCPAINT && byLook) {
            CObList buttons;
            if (CUIXVisualManager::GetInstance()->OnNcPaint(this, buttons, CRect())) {
                paintedByLook++;
                return 0;
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The average milliseconds of one of 200 non-client repaints, by the current look or by the system alone; a
// negative figure when the look left a repaint to the system.
double NcRepaint(BOOL bLook)
{
    const int kRepaints = 200;
    CNcPaintWnd wnd;
    wnd.byLook = bLook;
    if (!wnd.CreateEx(0, AfxRegisterWndClass(0), _T("bench_themes"),
                      WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                      CRect(0, 0, 1000, 700), NULL, 0))
        return -1;
    wnd.ShowWindow(SW_SHOWNOACTIVATE);
    wnd.SendMessage(WM_NCPAINT, 1, 0);   // warm the look's caches
    wnd.paintedByLook = 0;
    Stopwatch watch;
    for (int i = 0; i < kRepaints; i++)
        wnd.SendMessage(WM_NCPAINT, 1, 0);
    ::GdiFlush();
    const double ms = watch.Seconds() * 1000.0 / kRepaints;
    const BOOL bDrawnByLook = wnd.paintedByLook == kRepaints;
    wnd.DestroyWindow();
    return bLook && !bDrawnByLook ? -ms : ms;
}

// A popup menu of 40 items opened at (10, 10) in the current look: the milliseconds from the call to its first full
// paint; size gets the popup's window size.
double OpenPopup(CWnd& owner, CSize& size)
{
    const int kPopupItems = 40;
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < kPopupItems; i++) {
        CString strText;
        strText.Format(_T("Menu item &%d\tCtrl+%d"), i, i % 10);
        ::AppendMenu(hMenu, MF_STRING, kFirstBarCmd + i, strText);
    }
    auto* pPopup = new CUIXPopupMenu;
    Stopwatch watch;
    pPopup->Create(&owner, 10, 10, hMenu);
    pPopup->UpdateWindow();
    pPopup->GetMenuBar()->UpdateWindow();
    ::GdiFlush();
    const double dMs = watch.Seconds() * 1000.0;
    CRect rect;
    pPopup->GetWindowRect(rect);
    size = rect.Size();
    pPopup->DestroyWindow();
    if (::IsMenu(hMenu))
        ::DestroyMenu(hMenu);
    return dMs;
}

// The best of the rounds of opening the popup in a look.
double BestPopup(CRuntimeClass* pLook, CWnd& owner, int nRounds, CSize& size)
{
    CUIXVisualManager::SetManagerClass(pLook);
    OpenPopup(owner, size);   // the look's first menu builds its caches
    double best = 1e9;
    for (int r = 0; r < nRounds; r++)
        best = std::min(best, OpenPopup(owner, size));
    const CUIXVisualManager2007* p2007 = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
    if (p2007 != NULL && !p2007->m_bLoaded)
        printf("  (the 2007 look drew without its style)\n");
    CUIXVisualManager::SetManagerClass(NULL);
    return best;
}
// One category of the 2010 look's ribbon drawn by the look's own operations into a DIB section; the look's
// ribbon renderers hold the benchmark's faces, so that it draws whether or not a 2010 style is shipped.
class RibbonCategory2010
{
public:
    static const int kPanels = 8;
    static const int kGroupButtons = 20;
    static const int kSplitButtons = 10;
    static const int kPlainButtons = 30;

    RibbonCategory2010() : m_category(&m_bar, _T("Home"))
    {
        m_hTarget = CUIXDrawManager::CreateDibSection32(CSize(kPanels * kPanelWidth, kPanelHeight));
        m_dc.CreateCompatibleDC(NULL);
        m_hOld = ::SelectObject(m_dc.GetSafeHdc(), m_hTarget);
        m_category.rect = CRect(0, 0, kPanels * kPanelWidth, kPanelHeight);
        for (int i = 0; i < kPanels; i++) {
            m_panels[i].reset(new CUIXRibbonPanel(_T("Panel")));
            m_panels[i]->parentCategory = &m_category;
            m_panels[i]->rect = CRect(i * kPanelWidth + 2, 2, (i + 1) * kPanelWidth - 2, kPanelHeight - 2);
        }
        // Buttons in three rows of each panel: group members, split buttons with the mouse over one part, plain.
        const int nButtons = kGroupButtons + kSplitButtons + kPlainButtons;
        for (int i = 0; i < nButtons; i++) {
            CUIXRibbonButton* pButton = new CUIXRibbonButton(100 + i, _T("Button"));
            const CRect& rectPanel = m_panels[i % kPanels]->rect;
            const int nSlot = i / kPanels;
            pButton->rect = CRect(CPoint(rectPanel.left + 4 + (nSlot % 3) * 48, rectPanel.top + 4 + (nSlot / 3) * 24),
                                  CSize(46, 22));
            if (i < kGroupButtons) {
                pButton->groupPosition = CUIXBaseRibbonElement::groupMiddle;
                pButton->groupFrame = TRUE;
                pButton->highlighted = i % 2 == 0;
            } else if (i < kGroupButtons + kSplitButtons) {
                pButton->commandRect = pButton->menuRect = pButton->rect;
                pButton->commandRect.right = pButton->menuRect.left = pButton->rect.right - 12;
                pButton->highlighted = TRUE;
                pButton->cursorInCommandPart = i % 2 == 0;
                pButton->cursorInMenuPart = i % 2 != 0;
            }
            m_buttons.emplace_back(pButton);
        }
    }
    ~RibbonCategory2010()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOld);
        ::DeleteObject(m_hTarget);
    }

    // The look made current with the faces in the renderers a category's drawing takes; FALSE without it.
    BOOL Select()
    {
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2010));
        m_vm = DYNAMIC_DOWNCAST(CUIXVisualManager2010, CUIXVisualManager::GetInstance());
        if (m_vm == NULL)
            return FALSE;
        HBITMAP hFace = MakeFace(6);
        const CUIXControlRendererParams params(hFace, UIX_RENDERER_NO_TRANSPARENT, CRect(CPoint(0, 0), kFace),
                                               CRect(4, 4, 4, 4));
        for (CUIXControlRenderer* pRenderer :
             {&m_vm->m_ctrlRibbonPanelBack, &m_vm->m_ctrlRibbonBtnGroup_S, &m_vm->m_ctrlRibbonBtnGroupMenu_F[0],
              &m_vm->m_ctrlRibbonBtnGroupMenu_L[1], &m_vm->m_ctrlRibbonBtnMenuV[0], &m_vm->m_ctrlRibbonBtnMenuV[1],
              &m_vm->m_ctrlRibbonCategoryBack})
            pRenderer->Create(params);
        ::DeleteObject(hFace);
        m_vm->m_bLoaded = TRUE;
        return m_vm->CanDrawImage();
    }

    // One draw of the whole category; with bCold the look's caches are emptied first.
    double Draw(BOOL bCold)
    {
        if (bCold) {
            for (CUIXBitmapCache* pCache : {&m_vm->m_cacheRibbonPanelBack, &m_vm->m_cacheRibbonBtnGroup_S,
                                            &m_vm->m_cacheRibbonBtnGroupMenu_F[0], &m_vm->m_cacheRibbonBtnGroupMenu_L[1],
                                            &m_vm->m_cacheRibbonCategoryBack})
                pCache->Clear();
        }
        Stopwatch watch;
        m_vm->OnDrawRibbonCategory(&m_dc, &m_category, m_category.rect);
        for (const auto& pPanel : m_panels)
            m_vm->OnDrawRibbonPanel(&m_dc, pPanel.get(), pPanel->rect, CRect());
        for (const auto& pButton : m_buttons)
            m_vm->OnFillRibbonButton(&m_dc, pButton.get());
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

private:
    static const int kPanelWidth = 150;
    static const int kPanelHeight = 94;

    CUIXRibbonBar m_bar;
    CUIXRibbonCategory m_category;
    std::unique_ptr<CUIXRibbonPanel> m_panels[kPanels];
    std::vector<std::unique_ptr<CUIXRibbonButton>> m_buttons;
    CUIXVisualManager2010* m_vm = NULL;
    CDC m_dc;
    HBITMAP m_hTarget = NULL;
    HGDIOBJ m_hOld = NULL;
};

// The average milliseconds of one of 200 caption bands of a 1,000-pixel-wide frame drawn by the 2007 look with
// its blue style, or -1 without the style.
double CaptionBand2007()
{
    const int kDrawsPerRound = 200;
    const DWORD dwStyle = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue);
    CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007));
    auto* pLook = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
    if (pLook == NULL || !pLook->m_bLoaded)
        return -1;
    const CSize sizeFrame = CUIXGlobalUtils::GetFrameSizeForStyle(dwStyle);
    const CRect rectCaption(0, 0, 1000, sizeFrame.cy + ::GetSystemMetrics(SM_CYCAPTION));
    CPrintTarget target(rectCaption.Size());
    CUIXCaptionButton buttons[3] = {{UIX_HTCLOSE, FALSE}, {UIX_HTMAXBUTTON, FALSE}, {UIX_HTMINBUTTON, FALSE}};
    CObList list;
    for (int i = 0; i < 3; i++) {
        buttons[i].origin = CPoint(rectCaption.right - sizeFrame.cx - 30 * (i + 1), sizeFrame.cy);
        list.AddTail(&buttons[i]);
    }
    buttons[1].focused = TRUE;
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    CDC& dc = target.DC();
    Stopwatch watch;
    for (int i = 0; i < kDrawsPerRound; i++)
        pLook->DrawNcCaption(&dc, rectCaption, dwStyle, 0, _T("bench_themes - "), _T("Caption.mdf"), hIcon, FALSE,
                             TRUE, TRUE, list);
    ::GdiFlush();
    return watch.Seconds() * 1000.0 / kDrawsPerRound;
}

} // namespace

namespace lookswitch {

const int kCategories = 4;
const int kPanels = 6;
const int kButtons = 8;
const double kSwitchRatioGoal = 2.0;

class CSwitchFrame : public CUIXFrameWnd
{
public:
    void PostNcDestroy() override {}
};

// A frame with a ribbon bar, as a program that offers every look builds it; with content, a grid of 100,000 rows
// and a planner's month of 200 appointments side by side under the ribbon.
class SwitchBench
{
public:
    explicit SwitchBench(bool bContent)
    {
        frame.Create(NULL, _T("Looks"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 800));
        ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1264, 150), &frame, 0xE8FF);
        if (bContent) {
            CRect rectClient;
            frame.GetClientRect(rectClient);
            const CRect rectGrid(0, 150, 700, rectClient.bottom);
            gridOwner.CreateGrid(grid, _T("Grid"), WS_CHILD | WS_VISIBLE, rectGrid, 100000, 8, &frame);
            planner.Create(WS_CHILD | WS_VISIBLE, CRect(700, 150, rectClient.right, rectClient.bottom), &frame, 2);
            ribbonprogram::FillMonth(planner, false);
        }
        for (int c = 0; c < kCategories; c++) {
            CString strName;
            strName.Format(_T("Category %d"), c);
            CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, strName);
            ribbon.AddCategory(pCategory);
            for (int p = 0; p < kPanels; p++) {
                strName.Format(_T("Panel %d"), p);
                CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(strName);
                pCategory->AddPanel(pPanel);
                for (int b = 0; b < kButtons; b++) {
                    strName.Format(_T("Button %d"), b);
                    pPanel->Add(new CUIXRibbonButton(40000 + c * 100 + p * 10 + b, strName));
                }
            }
        }
        ribbon.SetActiveCategory(ribbon.GetCategory(0));
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        frame.RecalcLayout();
        PumpAll();
    }
    ~SwitchBench()
    {
        if (planner.GetSafeHwnd() != NULL)
            planner.DestroyWindow();
        if (gridOwner.GetSafeHwnd() != NULL)
            gridOwner.DestroyWindow();
        ribbon.DestroyWindow();
        frame.DestroyWindow();
    }

    // The look chosen as a program chooses it, the style first, then the manager class, which lays the frame out
    // and paints it whole in the new look.
    double Switch(CRuntimeClass* pLook, int nStyle2007, int nStyle2010)
    {
        Stopwatch watch;
        if (nStyle2007 >= 0)
            CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)nStyle2007);
        if (nStyle2010 >= 0)
            CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)nStyle2010);
        CUIXVisualManager::SetManagerClass(pLook);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    // The frame painted whole in the current look.
    double FullRepaint()
    {
        Stopwatch watch;
        Repaint();
        return watch.Seconds() * 1000.0;
    }

private:
    void Repaint()
    {
        frame.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        ::GdiFlush();
    }

    CSwitchFrame frame;
    CUIXRibbonBar ribbon;
    CVirtualGridOwner gridOwner;
    CUIXGridCtrl grid;
    CUIXPlannerManagerCtrl planner;
};

void Report(int nRounds)
{
    const struct {
        const char* name;
        CRuntimeClass* look;
        int style2007;
        int style2010;
    } looks[] = {
        {"windows", RUNTIME_CLASS(CUIXVisualManager), -1, -1},
        {"xp", RUNTIME_CLASS(CUIXVisualManagerXP), -1, -1},
        {"2003", RUNTIME_CLASS(CUIXVisualManager2003), -1, -1},
        {"2007blue", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Blue, -1},
        {"2007blk", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Black, -1},
        {"2007slv", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Silver, -1},
        {"2007aqua", RUNTIME_CLASS(CUIXVisualManager2007), CUIXVisualManager2007::VS2007_Aqua, -1},
        {"2010blue", RUNTIME_CLASS(CUIXVisualManager2010), -1, CUIXVisualManager2010::VS2010_Blue},
        {"2010slv", RUNTIME_CLASS(CUIXVisualManager2010), -1, CUIXVisualManager2010::VS2010_Silver},
        {"2010blk", RUNTIME_CLASS(CUIXVisualManager2010), -1, CUIXVisualManager2010::VS2010_Black},
    };
    for (bool bContent : {false, true}) {
        SwitchBench bench(bContent);
        printf("a frame with a ribbon of %d categories of %d panels of %d buttons%s switched through the looks\n",
               kCategories, kPanels, kButtons, bContent ? ", a grid and a planner" : "");
        std::vector<double> switches(_countof(looks), 1e9), repaints(_countof(looks), 1e9);
        // Each round walks all the looks, so that every switch leaves another look.
        for (int r = 0; r < nRounds; r++) {
            for (size_t i = 0; i < _countof(looks); i++) {
                switches[i] =
                    std::min(switches[i], bench.Switch(looks[i].look, looks[i].style2007, looks[i].style2010));
                repaints[i] = std::min(repaints[i], bench.FullRepaint());
            }
        }
        for (size_t i = 0; i < _countof(looks); i++) {
            ReportPart(looks[i].name, switches[i], repaints[i] * kSwitchRatioGoal);
            printf("  (the same frame repainted whole in that look: %.3f ms, %.1f times)\n", repaints[i],
                   switches[i] / repaints[i]);
        }
        CUIXVisualManager::SetManagerClass(NULL);
    }
}

// The guide's ribbon program switched through the looks as it switches them (SetLook), each switch against two
// floors: the same frame repainted whole in the look it came to, and a bare copy of the frame (a bare window for
// each of its windows, at the same place) repainted whole.
void ReportGuideProgram(int nRounds)
{
    using namespace ribbonprogram;
    CProgramFrame frame;
    ShowProgramFrame(frame);
    CRect rectFrame;
    frame.GetWindowRect(rectFrame);
    BareProgram bare(frame.GetSafeHwnd(), TakeLayout(frame.GetSafeHwnd()), rectFrame.Size());
    // Each measure's wall-clock milliseconds; its processor milliseconds (the thread's and the servers') are added
    // to the sum given.
    const auto measure = [](double& cpuSum, auto work) {
        const ServerClock servers;
        Stopwatch watch;
        work();
        ::GdiFlush();
        const double ms = watch.Seconds() * 1000.0;
        cpuSum += (watch.ThreadSeconds() + servers.Seconds()) * 1000.0;
        return ms;
    };
    const auto repaint = [](HWND hWnd) {
        ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    };
    printf("the guide's ribbon program (1,280 x 800; tree, list and planner panes, a status bar) switched through the "
           "looks\n");
    const size_t nLooks = _countof(kLooks);
    std::vector<double> switches(nLooks, 1e9), repaints(nLooks, 1e9), bares(nLooks, 1e9);
    std::vector<double> switchCpu(nLooks, 0), repaintCpu(nLooks, 0), bareCpu(nLooks, 0);
    for (int r = 0; r < nRounds; r++) {
        for (size_t i = 0; i < nLooks; i++) {
            // The switch as the program's look command makes it, and what it posted.
            switches[i] = std::min(switches[i], measure(switchCpu[i], [&] {
                                       SetLook(kLooks[i]);
                                       PumpAll();
                                   }));
            repaints[i] = std::min(repaints[i], measure(repaintCpu[i], [&] { repaint(frame.GetSafeHwnd()); }));
            bares[i] = std::min(bares[i], measure(bareCpu[i], [&] { repaint(bare.Frame()); }));
        }
    }
    // What a switch and a repaint send and dispatch, from 2007 Blue to 2007 Black (a style of the same look) and
    // to 2010 Blue (another manager class).
    for (size_t i : {(size_t)3, (size_t)4, (size_t)7}) {
        SetLook(kLooks[i == 4 ? 3 : 6]);
        PumpAll();
        char name[32];
        snprintf(name, sizeof(name), "switch %s", CStringA(kLooks[i].name).GetString());
        MessageCount::Count([&] {
            SetLook(kLooks[i]);
            PumpAll();
        }).Print(name, 1);
        snprintf(name, sizeof(name), "repaint %s", CStringA(kLooks[i].name).GetString());
        MessageCount::Count([&] { repaint(frame.GetSafeHwnd()); }).Print(name, 1);
    }
    for (size_t i = 0; i < nLooks; i++) {
        ReportPart(CStringA(kLooks[i].name).GetString(), switches[i], repaints[i] * kSwitchRatioGoal);
        printf("  (the same frame repainted whole in that look: %.3f ms, %.2f times; a bare copy of the frame repainted "
               "whole: %.3f ms, %.1f times)\n",
               repaints[i], switches[i] / repaints[i], bares[i], switches[i] / bares[i]);
    }
    // The processor time of the thread and the servers, which other work on the machine inflates less than the
    // wall clock (the mean of the rounds: the clocks tick in hundredths of a second; the servers' only with
    // BENCH_SERVER_PIDS), and all the looks together.
    printf("  processor time%s, the mean of %d rounds: switch / repaint\n",
           ServerClock::Known() ? " (the thread and the servers)" : " (the thread)", nRounds);
    double allSwitches = 0, allRepaints = 0;
    for (size_t i = 0; i < nLooks; i++) {
        printf("    %-12s %8.1f ms / %8.1f ms = %.2f times\n", CStringA(kLooks[i].name).GetString(),
               switchCpu[i] / nRounds, repaintCpu[i] / nRounds, repaintCpu[i] > 0 ? switchCpu[i] / repaintCpu[i] : 0.0);
        allSwitches += switchCpu[i];
        allRepaints += repaintCpu[i];
    }
    printf("    %-12s %8.1f ms / %8.1f ms = %.2f times\n", "all looks", allSwitches / nRounds, allRepaints / nRounds,
           allRepaints > 0 ? allSwitches / allRepaints : 0.0);
    DestroyProgramFrame(frame);
    CUIXVisualManager::SetManagerClass(NULL);
}

} // namespace lookswitch

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_themes", argc, argv, kRounds, "123456789ABCDEFGHMNPQTUSV", nRounds, parts))
        return 1;
    Bench bench;
    printf("bench_themes: renderer faces %d x %d into %d x %d; best of %d rounds\n", (int)kFace.cx, (int)kFace.cy,
           (int)kTarget.cx, (int)kTarget.cy, nRounds);
    using Part = BenchPart<Bench>;
    const Part all[] = {
        {'1', "render", 60.0, &Bench::Render},
        {'2', "cached", 15.0, &Bench::Cached},
        {'3', "shadow", 20.0, &Bench::Shadow},
        {'4', "xp", 5.0, &Bench::RebuildXP},
        {'5', "2003", 10.0, &Bench::Rebuild2003},
        {'6', "2007load", 300.0, &Bench::Load2007},
        {'7', "2007", 300.0, &Bench::Rebuild2007},
        {'8', "tabsbase", 3.0, &Bench::TabsBase},
        {'9', "tabsxp", 3.0, &Bench::TabsXP},
        {'A', "tabs2003", 3.0, &Bench::Tabs2003},
        {'B', "tabs2007", 3.0, &Bench::Tabs2007},
        {'C', "gridbase", 15.0, &Bench::GridBase},
        {'D', "grid2003", 15.0, &Bench::Grid2003},
        {'E', "grid2007", 15.0, &Bench::Grid2007},
        {'G', "faces", 40.0, &Bench::Faces},
    };
    RunParts(bench, all, parts, nRounds);
    if (parts.find('1') != std::string::npos || parts.find('2') != std::string::npos) {
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, bench.BlendFloor());
        printf("  %-8s %8.3f ms   (1,000 bare AlphaBlend calls of 200 x 24)\n", "floor", best);
    }
    if (parts.find('G') != std::string::npos)
        bench.PrintFaces();
    if (parts.find('6') != std::string::npos || parts.find('7') != std::string::npos) {
        const double mb = Bench::StyleHeapMegabytes();
        printf("  %-8s %8.3f MB   (heap held by one loaded 2007 style; goal 16.0 MB)%s\n", "heap", mb,
               mb >= 0 && mb <= 16.0 ? "" : "   ** over **");
    }
    CUIXVisualManager::SetManagerClass(NULL);
    if (parts.find('F') != std::string::npos) {
        const struct {
            const char* name;
            CRuntimeClass* look;
        } looks[] = {{"bar xp", RUNTIME_CLASS(CUIXVisualManagerXP)},
                     {"bar 2003", RUNTIME_CLASS(CUIXVisualManager2003)},
                     {"bar 2007", RUNTIME_CLASS(CUIXVisualManager2007)},
                     {"bar 2010", RUNTIME_CLASS(CUIXVisualManager2010)}};
        CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue);
        CUIXVisualManager2010::SetStyle(CUIXVisualManager2010::VS2010_Blue);
        for (const auto& look : looks) {
            double best = 1e9;
            for (int r = 0; r < nRounds; r++)
                best = std::min(best, bench.PaintBar(look.look));
            ReportPart(look.name, best, 4.0);
            const auto* pStyled = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
            if (pStyled != NULL && !pStyled->m_bLoaded)
                printf("  (the %s look drew without its style)\n", look.name + 4);
        }
        double base = 1e9;
        for (int r = 0; r < nRounds; r++)
            base = std::min(base, bench.PaintBar(RUNTIME_CLASS(CUIXVisualManager)));
        printf("  %-8s %8.3f ms   (the base look)\n", "bar base", base);
        const CSize sizeBar = bench.BarSize();
        printf("  (a %d x %d bar, %d pixels off its background)\n", (int)sizeBar.cx, (int)sizeBar.cy,
               bench.BarInkPixels());
        bench.EndBars();
    }
    if (parts.find('M') != std::string::npos) {
        MonthView month;
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, month.Paint(RUNTIME_CLASS(CUIXVisualManager2007)));
        ReportPart("month", best, 60.0);
        CUIXVisualManager2007* p2007 = DYNAMIC_DOWNCAST(CUIXVisualManager2007, CUIXVisualManager::GetInstance());
        if (p2007 == NULL || !p2007->m_bLoaded)
            printf("  (the 2007 look drew without its style)\n");
        double scroll = 1e9;
        for (int r = 0; r < nRounds; r++)
            scroll = std::min(scroll, month.PaintScrollBars());
        ReportPart("scroll", scroll, 60.0);
        double base = 1e9;
        for (int r = 0; r < nRounds; r++)
            base = std::min(base, month.Paint(RUNTIME_CLASS(CUIXVisualManager)));
        printf("  %-8s %8.3f ms   (the base look)\n", "mon base", base);
        CUIXVisualManager::SetManagerClass(NULL);
    }
    if (parts.find('U') != std::string::npos) {
        RibbonCategory2010 ribbon;
        if (ribbon.Select()) {
            double cold = 1e9, warm = 1e9;
            for (int r = 0; r < nRounds; r++) {
                cold = std::min(cold, ribbon.Draw(TRUE));
                warm = std::min(warm, ribbon.Draw(FALSE));
            }
            ReportPart("rib2010c", cold, 60.0);
            ReportPart("rib2010w", warm, 10.0);
        } else {
            printf("  (the 2010 look could not draw styled)\n");
        }
        CUIXVisualManager::SetManagerClass(NULL);
    }
    if (parts.find('H') != std::string::npos) {
        double floor = 1e9, look = 1e9;
        for (int r = 0; r < nRounds; r++)
            floor = std::min(floor, NcRepaint(FALSE));
        CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue);
        CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXVisualManager2007));
        BOOL bDrawn = TRUE;
        for (int r = 0; r < nRounds; r++) {
            const double ms = NcRepaint(TRUE);
            bDrawn = bDrawn && ms >= 0;
            look = std::min(look, std::fabs(ms));
        }
        CUIXVisualManager::SetManagerClass(NULL);
        const double ratio = floor > 0 ? look / floor : 0;
        printf("  %-8s %8.3f ms   (floor %.3f ms, %.1f x; goal 8.0 x)%s\n", "ncpaint", look, floor, ratio,
               ratio <= 8.0 ? "" : "   ** over **");
        if (!bDrawn)
            printf("  (the 2007 look left repaints to the system: the figure is not the look's)\n");
    }
    const BOOL bPopup = parts.find('P') != std::string::npos, bPopupBase = parts.find('Q') != std::string::npos;
    if (bPopup || bPopupBase) {
        CWnd owner;
        owner.CreateEx(0, AfxRegisterWndClass(0), _T("menus"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), NULL, 0);
        CSize size(0, 0);
        const double base = bPopupBase ? BestPopup(RUNTIME_CLASS(CUIXVisualManager), owner, nRounds, size) : 0;
        const double look = bPopup ? BestPopup(RUNTIME_CLASS(CUIXVisualManager2007), owner, nRounds, size) : 0;
        double floor = 1e9;
        for (int r = 0; r < nRounds; r++)
            floor = std::min(floor, BarePopupWindows(owner.GetSafeHwnd(), size));
        if (bPopupBase)
            printf("  %-8s %8.3f ms   (floor %.3f ms, %.1f x)\n", "popbase", base, floor, base / floor);
        if (bPopup) {
            const double ratio = look / floor, ratioBase = bPopupBase ? look / base : 0;
            const BOOL bOver = ratio > 3.0 || (bPopupBase && ratioBase > 1.3);
            printf("  %-8s %8.3f ms   (floor %.3f ms, %.1f x; goal 3.0 x", "popup", look, floor, ratio);
            if (bPopupBase)
                printf("; %.2f x the base look, goal 1.3 x", ratioBase);
            printf(")%s\n", bOver ? "   ** over **" : "");
        }
        printf("  (a %d x %d popup of 40 items)\n", (int)size.cx, (int)size.cy);
        owner.DestroyWindow();
    }
    if (parts.find('T') != std::string::npos) {
        RibbonPage page;
        double warm = 1e9, cold = 1e9;
        for (int r = 0; r < nRounds; r++) {
            cold = std::min(cold, page.Draw(TRUE));
            warm = std::min(warm, page.Draw(FALSE));
        }
        if (warm < 0)
            printf("  (the 2007 look has no style: the ribbon page was not drawn)\n");
        ReportPart("ribbon07", warm, 10.0);
        ReportPart("rib07cld", cold, 60.0);
        CUIXVisualManager::SetManagerClass(NULL);
    }
    if (parts.find('N') != std::string::npos) {
        double best = 1e9;
        for (int r = 0; r < nRounds; r++)
            best = std::min(best, CaptionBand2007());
        if (best < 0)
            printf("  (the 2007 look has no style: no caption band drawn)\n");
        else
            ReportPart("caption", best, 3.0);
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXVisualManager2007::FreeStyleResources();
    }
    if (parts.find('S') != std::string::npos)
        lookswitch::Report(nRounds);
    if (parts.find('V') != std::string::npos)
        lookswitch::ReportGuideProgram(nRounds);
    return 0;
}
