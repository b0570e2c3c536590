// Parts m, n and o of bench_docking: the menu of bars and the bars at the edge of the docking framework.
//
//   m. barsmenu    in a 1280 x 1024 MDI frame holding 60 toolbars and 60 panes (10 of them shown as MDI tabbed
//                  documents), the menu of bars built and opened as a popup, painted (goal: 30 ms)
//   n. barscmd     one command of the open menu: a pane hidden or shown and the frame laid out again (goal: 10 ms)
//      each followed by its floor: the same window-system work with no library code
//   o. captionbar  a caption bar 1280 pixels wide whose message holds 40 marked-up pieces (plain, hyperlink and
//                  bold in turn): one layout and one paint into a memory DC (goal: 2 ms)
#include "BenchDockFrame.h"
#include "BenchParts.h"
#include "UIXCaptionBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawManager.h"
#include "UIXMDIFrameWnd.h"
#include "UIXPopupMenu.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const CSize kMenuFrameSize(1280, 400);
const int kPieces = 40;
const int kMenuToolbars = 60;
const int kMenuPanes = 60;
const int kTabbedDocuments = 10;

class MenuBench
{
public:
    MenuBench()
    {
        frame = new CUIXMDIFrameWnd;
        frame->Create(NULL, _T("Menu of bars"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1280, 1024));
        frame->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY);
        for (int i = 0; i < kMenuToolbars; i++) {
            toolBars.emplace_back(new CUIXToolBar);
            CUIXToolBar& bar = *toolBars.back();
            bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 2000 + i);
            CString strName;
            strName.Format(_T("Toolbar %d"), i + 1);
            bar.SetWindowText(strName);
            bar.InsertButton(new CUIXToolbarButton(1001, -1, _T("Go")));
            bar.EnableDocking(CBRS_ALIGN_ANY);
            frame->GetDockManager()->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        }
        for (int i = 0; i < kMenuPanes; i++) {
            panes.emplace_back(new CUIXDockingControlBar);
            CUIXDockingControlBar& pane = *panes.back();
            CString strName;
            strName.Format(_T("Pane %d"), i + 1);
            pane.Create(strName, frame, CRect(0, 0, 160, 160), TRUE, 3000 + i,
                        WS_CHILD | WS_VISIBLE | WS_CAPTION | CBRS_LEFT);
            pane.EnableDocking(CBRS_ALIGN_ANY);
            pane.DockToFrameWindow(i % 2 == 0 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT, NULL, 0, NULL, -1, FALSE);
        }
        for (int i = 0; i < kTabbedDocuments; i++)
            panes[i]->ConvertToTabbedDocument(TRUE);
        frame->GetDockManager()->EnableControlBarsMenu(TRUE);
        frame->RecalcLayout();
        PumpAll();
    }
    ~MenuBench()
    {
        CloseMenu();
        frame->DestroyWindow();
        PumpAll();
    }

    double Open()
    {
        CloseMenu();
        Stopwatch watch;
        frame->GetDockManager()->OnShowControlBarsMenu(CPoint(200, 100));
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->UpdateWindow();
        return watch.Seconds() * 1000.0;
    }
    double Command()
    {
        if (CUIXPopupMenu::GetActivePopupMenu() == NULL)
            frame->GetDockManager()->OnShowControlBarsMenu(CPoint(200, 100));
        // A docked pane, hidden and shown in turn.
        const UINT nID = 3000 + kTabbedDocuments + 1;
        Stopwatch watch;
        frame->SendMessage(WM_COMMAND, nID);
        const double ms = watch.Seconds() * 1000.0;
        CloseMenu();
        return ms;
    }

    // The floor under part n: the window moves of one toggle done bare. The frame's children are recorded, the
    // command toggles the pane, and the same children are put back where they were (and shown or hidden as
    // they were) in one batch of bare window positions, with the paint that follows.
    double BareCommand()
    {
        CloseMenu();
        std::vector<std::pair<HWND, WINDOWPLACEMENT>> before;
        for (HWND hChild = ::GetWindow(frame->GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            WINDOWPLACEMENT wp = {sizeof(wp)};
            ::GetWindowPlacement(hChild, &wp);
            wp.showCmd = ::IsWindowVisible(hChild) ? SW_SHOW : SW_HIDE;
            before.emplace_back(hChild, wp);
        }
        Toggle();
        Stopwatch watch;
        HDWP hdwp = ::BeginDeferWindowPos((int)before.size());
        for (const auto& child : before) {
            WINDOWPLACEMENT wp = {sizeof(wp)};
            ::GetWindowPlacement(child.first, &wp);
            const BOOL bVisible = ::IsWindowVisible(child.first);
            const BOOL bWasVisible = child.second.showCmd == SW_SHOW;
            const CRect rect(child.second.rcNormalPosition);
            if (CRect(wp.rcNormalPosition) == rect && bVisible == bWasVisible)
                continue;
            UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
            if (bVisible != bWasVisible)
                nFlags |= bWasVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
            hdwp = ::DeferWindowPos(hdwp, child.first, NULL, rect.left, rect.top, rect.Width(), rect.Height(), nFlags);
        }
        ::EndDeferWindowPos(hdwp);
        frame->UpdateWindow();
        const double ms = watch.Seconds() * 1000.0;
        // The library's own layout follows its state again.
        Toggle();
        return ms;
    }

    // The floor under part m: a bare popup of the menu's size, created, shown, painted and destroyed.
    double BareMenu()
    {
        CloseMenu();
        frame->GetDockManager()->OnShowControlBarsMenu(CPoint(200, 100));
        CRect rectPopup;
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->GetWindowRect(rectPopup);
        CloseMenu();
        const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, NULL, (HBRUSH)(COLOR_MENU + 1));
        Stopwatch watch;
        HWND hTop = ::CreateWindowEx(0, strClass, NULL, WS_POPUP, rectPopup.left, rectPopup.top, rectPopup.Width(),
                                     rectPopup.Height(), frame->GetSafeHwnd(), NULL, AfxGetInstanceHandle(), NULL);
        HWND hChild = ::CreateWindowEx(0, strClass, NULL, WS_CHILD | WS_VISIBLE, 0, 0, rectPopup.Width(),
                                       rectPopup.Height(), hTop, NULL, AfxGetInstanceHandle(), NULL);
        ::SetWindowPos(hTop, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ::UpdateWindow(hTop);
        ::GdiFlush();
        const double ms = watch.Seconds() * 1000.0;
        ::DestroyWindow(hChild);
        ::DestroyWindow(hTop);
        PumpAll();
        return ms;
    }

private:
    // The command of the menu for the docked pane, from the open menu, and the queue handled after it.
    void Toggle()
    {
        frame->GetDockManager()->OnShowControlBarsMenu(CPoint(200, 100));
        frame->SendMessage(WM_COMMAND, 3000 + kTabbedDocuments + 1);
        CloseMenu();
    }

    void CloseMenu()
    {
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->SendMessage(WM_CLOSE);
        PumpAll();
    }

    // Deletes itself when its window goes.
    CUIXMDIFrameWnd* frame = NULL;
    std::vector<std::unique_ptr<CUIXToolBar>> toolBars;
    std::vector<std::unique_ptr<CUIXDockingControlBar>> panes;
};

class CaptionBench
{
public:
    CaptionBench()
    {
        frame.CreateWithClient(_T("Caption bar"), kMenuFrameSize);
        bar.Create(WS_CHILD | WS_VISIBLE | CBRS_TOP, &frame, 0xE950);
        frame.AddControlBar(&bar);
        CString strMessage;
        for (int i = 0; i < kPieces; i++) {
            CString strWord;
            strWord.Format(_T("piece %d "), i);
            switch (i % 3) {
            case 0:
                strMessage += strWord;
                break;
            case 1:
                strMessage += _T("\b") + strWord + _T("\b");
                break;
            default:
                strMessage += _T("\b\b") + strWord + _T("\b\b");
                break;
            }
        }
        bar.SetText(strMessage);
        bar.SetButton(_T("Details"), 0x8123, CUIXCaptionBar::ALIGN_RIGHT, TRUE);
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        frame.RecalcLayout();

        CRect rectClient;
        bar.GetClientRect(rectClient);
        bitmap = CUIXDrawManager::CreateDibSection32(rectClient.Size());
        dc.CreateCompatibleDC(NULL);
        oldBitmap = ::SelectObject(dc.GetSafeHdc(), bitmap);
    }
    ~CaptionBench()
    {
        ::SelectObject(dc.GetSafeHdc(), oldBitmap);
        ::DeleteObject(bitmap);
    }

    double LayoutAndPaint()
    {
        const int kRepeats = 50;
        Stopwatch watch;
        for (int i = 0; i < kRepeats; i++) {
            bar.AdjustLayout();
            bar.DoPaint(&dc);
        }
        ::GdiFlush();
        return watch.Seconds() * 1000.0 / kRepeats;
    }

private:
    CBenchDockFrame frame;
    CUIXCaptionBar bar;
    CDC dc;
    HBITMAP bitmap = NULL;
    HGDIOBJ oldBitmap = NULL;
};

// The best of nRounds answers of fn, in milliseconds.
template <class Fn>
double BestOf(int nRounds, Fn fn)
{
    double best = 1e9;
    for (int i = 0; i < nRounds; i++)
        best = std::min(best, fn());
    return best;
}

} // namespace

void RunBarsMenuParts(const std::string& parts, int nRounds)
{
    if (parts.find_first_of("mn") != std::string::npos) {
        MenuBench bench;
        printf("menu of bars: %d toolbars and %d panes (%d as MDI tabbed documents); best of %d rounds\n", kMenuToolbars,
               kMenuPanes, kTabbedDocuments, nRounds);
        using Part = BenchPart<MenuBench>;
        const Part all[] = {
            {'m', "barsmenu", 30.0, &MenuBench::Open},
            {'n', "barscmd", 10.0, &MenuBench::Command},
        };
        RunParts(bench, all, parts, nRounds);
        // The floors: the same window-system work with no library code.
        if (parts.find('m') != std::string::npos)
            printf("  (the window system alone, a bare popup of the menu's size: %.3f ms)\n",
                   BestOf(nRounds, [&] { return bench.BareMenu(); }));
        if (parts.find('n') != std::string::npos)
            printf("  (the window system alone, the toggle's window moves as one bare batch: %.3f ms)\n",
                   BestOf(nRounds, [&] { return bench.BareCommand(); }));
    }
    if (parts.find_first_of("o") == std::string::npos)
        return;
    CaptionBench bench;
    printf("caption bar: 1280 wide, %d marked-up pieces; best of %d rounds of 50\n", kPieces, nRounds);
    using Part = BenchPart<CaptionBench>;
    const Part all[] = {
        {'o', "captionbar", 2.0, &CaptionBench::LayoutAndPaint},
    };
    RunParts(bench, all, parts, nRounds);
}
