// bench_controls - the speed of the themed controls.
//
//   bench_controls.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 123456)
//
//   1. dialog     the colour dialog from DoModal to its first frame painted, children included
//                 (goal: 200 ms at most)
//   2. spectrum   the colour picker's spectrum rendered at 256 x 256 and drawn (goal: 15 ms at most)
//   3. hexagon    a repaint of the 127-cell hexagon palette into a 32-bit DIB section (goal: 5 ms at most)
//   4. fonts      a font combo filled with every installed face, the enumeration included; the face count is
//                 printed (goal: 100 ms at most)
//   5. fade       one frame of a fade between two 600 x 400 pages drawn into a 32-bit DIB section; the ticks of a
//                 300 ms fade are printed (goal: 4 ms at most)
//   6. calendar   a calendar menu button's popup from the click to its calendar painted (goal: 50 ms at most)
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXCalendarMenuButton.h"
#include "UIXColorDialog.h"
#include "UIXColorPickerCtrl.h"
#include "UIXDrawManager.h"
#include "UIXPageTransitionManager.h"
#include "UIXPopupMenu.h"
#include "UIXToolBar.h"
#include "UIXToolbarFontCombo.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

const int kRounds = 3;
const UINT kDone = WM_APP + 77;

// A 32-bit DIB section selected into a memory DC.
class Dib
{
public:
    Dib(int cx, int cy)
    {
        dc.CreateCompatibleDC(NULL);
        bitmap.Attach(CUIXDrawManager::CreateDibSection32(CSize(cx, cy)));
        old = dc.SelectObject(&bitmap);
    }
    ~Dib() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old;
};

// Ends itself once its first frame, children included, is painted.
class CTimedColorDialog : public CUIXColorDialog
{
public:
    CTimedColorDialog() : CUIXColorDialog(RGB(200, 100, 50)) {}
    double elapsedMs = 0;
    Stopwatch watch;

protected:
    BOOL OnInitDialog() override
    {
        BOOL bResult = CUIXColorDialog::OnInitDialog();
        PostMessage(kDone);
        return bResult;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kDone) {
            RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
            elapsedMs = watch.Seconds() * 1000.0;
            EndDialog(IDCANCEL);
            return 0;
        }
        return CUIXColorDialog::WindowProc(message, wParam, lParam);
    }
};

class CHost : public CFrameWnd
{
public:
    CHost() { Create(NULL, _T("bench"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(50, 50, 750, 550)); }
};

class Bench
{
public:
    Bench()
    {
        host = new CHost;
        CClientDC dc(NULL);
        palette.CreateHalftonePalette(&dc);
    }
    ~Bench()
    {
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
        host->DestroyWindow();
    }

    double Dialog()
    {
        CTimedColorDialog dlg;
        dlg.watch = Stopwatch();
        dlg.DoModal();
        return dlg.elapsedMs;
    }

    double Spectrum()
    {
        CUIXColorPickerCtrl picker;
        picker.SetPalette(&palette);
        picker.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 256, 256), host, 1);
        Dib dib(256, 256);
        Stopwatch watch;
        picker.SendMessage(WM_PRINTCLIENT, (WPARAM)dib.dc.GetSafeHdc(), PRF_CLIENT);
        const double ms = watch.Seconds() * 1000.0;
        picker.DestroyWindow();
        return ms;
    }

    double Hexagon()
    {
        if (hexagon.GetSafeHwnd() == NULL) {
            hexagon.SetType(CUIXColorPickerCtrl::HEX);
            hexagon.SetPalette(&palette);
            hexagon.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), host, 2);
            hexagon.BuildCells();
        }
        Dib dib(200, 200);
        Stopwatch watch;
        hexagon.SendMessage(WM_PRINTCLIENT, (WPARAM)dib.dc.GetSafeHdc(), PRF_CLIENT);
        return watch.Seconds() * 1000.0;
    }

    double Fonts()
    {
        Stopwatch watch;
        CUIXToolbarFontCombo combo(100, -1);
        const double ms = watch.Seconds() * 1000.0;
        faces = combo.GetCount();
        return ms;
    }

    double Fade()
    {
        CRect rect(0, 0, 600, 400);
        CUIXPageTransitionManager manager;
        manager.effect = CUIXPageTransitionManager::effectFade;
        if (pages[0].GetSafeHwnd() == NULL) {
            for (int i = 0; i < 2; i++)
                pages[i].Create(NULL, _T(""), WS_CHILD | (i == 0 ? WS_VISIBLE : 0), rect, host, 10 + i);
        }
        if (!manager.StartPageTransition2(host->m_hWnd, pages[0].m_hWnd, pages[1].m_hWnd))
            return 1e9;
        ticks = 0;
        while (manager.IsTransitionRunning() && ticks < 1000) {
            manager.OnTimerStep();
            ticks++;
        }
        // One frame at mid fade.
        manager.StartPageTransition2(host->m_hWnd, pages[0].m_hWnd, pages[1].m_hWnd);
        manager.position = 128;
        Dib dib(600, 400);
        Stopwatch watch;
        manager.DrawTransition(&dib.dc, TRUE);
        const double ms = watch.Seconds() * 1000.0;
        manager.StopPageTransition();
        pages[0].ShowWindow(SW_SHOW);
        return ms;
    }

    double Calendar()
    {
        if (bar.GetSafeHwnd() == NULL) {
            bar.Create(host, WS_CHILD | WS_VISIBLE | CBRS_TOP, 101);
            CUIXCalendarMenuButton button(5000, -1, _T("Date"));
            button.ShowText = TRUE;
            bar.InsertButtonCopy(button);
            bar.SetWindowPos(NULL, 0, 0, 300, 40, SWP_NOZORDER | SWP_NOACTIVATE);
            bar.AdjustLocations();
            CUIXPopupMenu::AnimationType = 0;
        }
        CUIXToolbarButton* pButton = bar.GetButton(0);
        Stopwatch watch;
        pButton->OnClick(&bar, FALSE);
        CUIXToolbarMenuButton* pMenuButton = (CUIXToolbarMenuButton*)pButton;
        if (pMenuButton->PopupMenu != NULL)
            pMenuButton->PopupMenu->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const double ms = watch.Seconds() * 1000.0;
        if (pMenuButton->PopupMenu != NULL)
            pMenuButton->PopupMenu->DestroyWindow();
        return ms;
    }

    CHost* host;
    CPalette palette;
    CUIXColorPickerCtrl hexagon;
    CWnd pages[2];
    CUIXToolBar bar;
    int faces = 0;
    int ticks = 0;
};

} // namespace

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_controls", argc, argv, kRounds, "123456", nRounds, parts))
        return 1;
    Bench bench;
    printf("bench_controls: best of %d rounds\n", nRounds);
    using Part = BenchPart<Bench>;
    const Part all[] = {
        {'1', "dialog", 200.0, &Bench::Dialog},
        {'2', "spectrum", 15.0, &Bench::Spectrum},
        {'3', "hexagon", 5.0, &Bench::Hexagon},
        {'4', "fonts", 100.0, &Bench::Fonts},
        {'5', "fade", 4.0, &Bench::Fade},
        {'6', "calendar", 50.0, &Bench::Calendar},
    };
    RunParts(bench, all, parts, nRounds);
    if (parts.find('4') != std::string::npos)
        printf("  fonts: %d faces\n", bench.faces);
    if (parts.find('5') != std::string::npos)
        printf("  fade: %d ticks for 300 ms\n", bench.ticks);
    return 0;
}
