// bench_toolbars - the speed of the toolbars: a bar of 500 buttons over a strip of 100 images.
//
//   bench_toolbars.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 3)
//     parts   the numbers of the parts to run (default 123456789ABCDEFG)
//
//   1. insert   500 buttons inserted into an empty bar, each registering its image with the command manager
//               (goal: 5 ms at most)
//   2. draw     every button of the bar drawn once into a 32-bit DIB section, images and captions
//               (goal: 10 ms at most)
//   3. lookup   100,000 image lookups of the command manager (goal: 5 ms at most)
//   4. archive  the bar's buttons written to an archive in memory and read back as new buttons
//               (goal: 10 ms at most)
//   5. layout   a docked-and-wrapping bar of 300 buttons (every tenth a separator) laid out for a new length:
//               one CalcLayout and one AdjustLocations (goal: 2 ms at most)
//   6. paint    that bar painted whole into a 32-bit DIB section (goal: 8 ms at most)
//   7. state    that bar's SaveState and LoadState through the registry (goal: 20 ms at most)
//   8. popup    a menu of 400 items in 4 columns with 20 submenus opened as a popup without animation: import,
//               layout and first paint (goal: 30 ms at most)
//   9. submenu  a submenu of 50 items opened from that popup and closed again (goal: 10 ms at most)
//   A. scroll   one scroll step of a 1,000-item popup in list mode, the mean of 10 (goal: 5 ms at most)
//   B. menubar  a menu bar on a frame built from a menu of 12 popups of 40 items each, forced, with the layout
//               that follows (goal: 10 ms at most)
//   C. comboadd a combo button without a window filled with 10,000 items by AddItem (goal: 50 ms at most)
//   D. combomove that button moved between two bars: its combo window made again under the other bar with the
//               list, the data and the selection (goal: 100 ms at most)
//   E. comboarch the bar holding it written to an archive in memory and read back (goal: 30 ms at most)
//   F. sorted   2,000 AddSortedItem calls into an empty combo button (goal: 50 ms at most)
//   G. states   30 toolbars of 20 buttons each saved to the registry and loaded back (goal: 5 ms at most)
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXCommandManager.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarComboBoxButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace {

const int kRounds = 3;
const int kButtons = 500;
const int kImages = 100;
const int kLookups = 100000;
const int kLayoutButtons = 300;
const TCHAR kStateProfile[] = _T("Software\\UIXBench\\ToolbarState\\");
const UINT kFirstCmd = 20000;
const CSize kImageSize(16, 15);
const CSize kButtonSize(23, 22);
const int kMenuItems = 400;
const int kMenuColumns = 4;
const int kSubMenus = 20;
const int kSubMenuItems = 50;
const int kListItems = 1000;
const UINT kMenuFirstCmd = 40000;
const int kMenuBarPopups = 12;
const int kMenuBarItems = 40;
const int kComboItems = 10000;
const int kSortedItems = 2000;
const UINT kComboCmd = 41000;
const int kStateBars = 30;
const int kStateBarButtons = 20;

class Bench
{
public:
    Bench() : m_hBitmap(NULL), m_hOld(NULL)
    {
        // The strip: 100 images of 16 x 15, each a square of its own colour.
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = kImageSize.cx * kImages;
        bmi.bmiHeader.biHeight = -kImageSize.cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* pBits = NULL;
        HBITMAP hStrip = ::CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
        HGDIOBJ hOld = ::SelectObject(dc, hStrip);
        for (int i = 0; i < kImages; i++)
            dc.FillSolidRect(i * kImageSize.cx + 2, 2, kImageSize.cx - 4, kImageSize.cy - 4,
                             RGB(i * 2, 255 - i * 2, 128));
        ::SelectObject(dc, hOld);
        images.SetImageSize(kImageSize);
        images.AddBitmap(hStrip);
        ::DeleteObject(hStrip);

        // The target: a DIB section wide enough for 25 rows of 20 buttons.
        bmi.bmiHeader.biWidth = 20 * 80;
        bmi.bmiHeader.biHeight = -25 * kButtonSize.cy;
        target.CreateCompatibleDC(NULL);
        m_hBitmap = ::CreateDIBSection(target, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
        m_hOld = ::SelectObject(target, m_hBitmap);
        target.SelectObject(&g_uixGlobalData.fontRegular);
    }
    ~Bench()
    {
        ::SelectObject(target, m_hOld);
        ::DeleteObject(m_hBitmap);
    }

    double Insert()
    {
        bar.RemoveAllButtons();
        CUIXCommandManager::GetInstance()->ClearAllCmdImages();
        Stopwatch watch;
        for (int i = 0; i < kButtons; i++) {
            // Every tenth button shows its caption beside the image.
            auto* pButton = new CUIXToolbarButton(kFirstCmd + i, i % kImages, i % 10 == 0 ? _T("&Caption") : NULL);
            pButton->ShowText = i % 10 == 0;
            bar.InsertButton(pButton);
        }
        return watch.Seconds() * 1000.0;
    }

    double Draw()
    {
        if (bar.GetCount() == 0)
            Insert();
        Stopwatch watch;
        UIX_IMAGE_DRAW_STATE state;
        images.BeginDraw(state);
        for (int i = 0; i < bar.GetCount(); i++) {
            CUIXToolbarButton* pButton = bar.GetButton(i);
            CRect rect(CPoint((i % 20) * 80, (i / 20) * kButtonSize.cy), CSize(pButton->ShowText ? 80 : 23, 22));
            pButton->OnDraw(&target, rect, &images, TRUE, FALSE, i % 7 == 0, TRUE, TRUE);
        }
        images.EndDraw(state);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    double Lookup()
    {
        if (bar.GetCount() == 0)
            Insert();
        CUIXCommandManager* pManager = CUIXCommandManager::GetInstance();
        Stopwatch watch;
        int nSum = 0;
        for (int i = 0; i < kLookups; i++)
            nSum += pManager->GetCmdImage(kFirstCmd + (UINT)(i % kButtons), FALSE);
        double dMs = watch.Seconds() * 1000.0;
        sink = nSum;
        return dMs;
    }

    double Archive()
    {
        if (bar.GetCount() == 0)
            Insert();
        Stopwatch watch;
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar << (int)bar.GetCount();
            for (int i = 0; i < bar.GetCount(); i++)
                ar << bar.GetButton(i);
            ar.Close();
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        int nCount = 0;
        ar >> nCount;
        for (int i = 0; i < nCount; i++) {
            CObject* pObject = NULL;
            ar >> pObject;
            delete pObject;
        }
        ar.Close();
        return watch.Seconds() * 1000.0;
    }

    // The window bar of parts 5-7, made on first use.
    void MakeWindowBar()
    {
        if (windowBar.GetSafeHwnd() != NULL)
            return;
        parent.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP, CRect(0, 0, 1600, 600), NULL, 0);
        windowBar.Create(&parent, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC, 101);
        windowBar.Locked = TRUE;
        images.CopyTo(windowBar.LockedImages);
        for (int i = 0; i < kLayoutButtons; i++) {
            if (i % 10 == 9) {
                auto* pSeparator = new CUIXToolbarButton;
                pSeparator->Style = TBBS_SEPARATOR;
                windowBar.InsertButton(pSeparator);
            } else
                windowBar.InsertButton(new CUIXToolbarButton(kFirstCmd + i, i % kImages));
        }
        // As tall as the rows the buttons take at that width.
        CSize size = windowBar.CalcLayout(LM_HORZ | LM_COMMIT, 1600);
        windowBar.SetWindowPos(NULL, 0, 0, 1600, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    double Layout()
    {
        MakeWindowBar();
        layoutRound++;
        const int nLength = 600 + (layoutRound % 7) * 97;
        Stopwatch watch;
        CSize size = windowBar.CalcLayout(LM_HORZ | LM_COMMIT, nLength);
        windowBar.AdjustLocations();
        double dMs = watch.Seconds() * 1000.0;
        sink = size.cy;
        return dMs;
    }

    double Paint()
    {
        MakeWindowBar();
        Stopwatch watch;
        windowBar.DoPaint(&target);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    double State()
    {
        MakeWindowBar();
        windowBar.Locked = FALSE;
        Stopwatch watch;
        windowBar.SaveState(kStateProfile);
        windowBar.LoadState(kStateProfile);
        double dMs = watch.Seconds() * 1000.0;
        windowBar.Locked = TRUE;
        windowBar.RemoveStateFromRegistry(kStateProfile);
        return dMs;
    }

    // Part G: a frame's worth of toolbars, each saved and loaded as a frame does on exit and start.
    double States()
    {
        MakeWindowBar();
        if (stateBars[0].GetSafeHwnd() == NULL) {
            for (int b = 0; b < kStateBars; b++) {
                CUIXToolBar& stateBar = stateBars[b];
                stateBar.Create(&parent, WS_CHILD | CBRS_TOP | CBRS_SIZE_DYNAMIC, 200 + b);
                for (int i = 0; i < kStateBarButtons; i++)
                    stateBar.InsertButton(new CUIXToolbarButton(kFirstCmd + (b * kStateBarButtons + i) % kButtons,
                                                                i % kImages));
            }
        }
        Stopwatch watch;
        for (CUIXToolBar& stateBar : stateBars)
            stateBar.SaveState(kStateProfile);
        for (CUIXToolBar& stateBar : stateBars)
            stateBar.LoadState(kStateProfile);
        const double dMs = watch.Seconds() * 1000.0;
        for (CUIXToolBar& stateBar : stateBars)
            stateBar.RemoveStateFromRegistry(kStateProfile);
        return dMs;
    }

    // The menu of part 8: columns of 100 items, every twentieth item a submenu of 50 items.
    HMENU BuildBigMenu()
    {
        HMENU hMenu = ::CreatePopupMenu();
        for (int i = 0; i < kMenuItems; i++) {
            CString strText;
            strText.Format(_T("Menu item &%d\tCtrl+%d"), i, i % 10);
            UINT uiBreak = i > 0 && i % (kMenuItems / kMenuColumns) == 0 ? MF_MENUBREAK : 0;
            if (i % (kMenuItems / kSubMenus) == 5) {
                HMENU hSub = ::CreatePopupMenu();
                for (int j = 0; j < kSubMenuItems; j++) {
                    CString strSub;
                    strSub.Format(_T("Submenu item %d"), j);
                    ::AppendMenu(hSub, MF_STRING, kMenuFirstCmd + 1000 + j, strSub);
                }
                ::AppendMenu(hMenu, MF_POPUP | uiBreak, (UINT_PTR)hSub, strText);
            } else {
                ::AppendMenu(hMenu, MF_STRING | uiBreak, kMenuFirstCmd + i, strText);
            }
        }
        return hMenu;
    }

    void MakeMenuOwner()
    {
        if (menuOwner.GetSafeHwnd() == NULL)
            menuOwner.CreateEx(0, AfxRegisterWndClass(0), _T("menus"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200),
                               NULL, 0);
    }

    double Popup()
    {
        MakeMenuOwner();
        HMENU hMenu = BuildBigMenu();
        auto* pPopup = new CUIXPopupMenu;
        Stopwatch watch;
        pPopup->Create(&menuOwner, 10, 10, hMenu);
        pPopup->UpdateWindow();
        pPopup->GetMenuBar()->UpdateWindow();
        ::GdiFlush();
        double dMs = watch.Seconds() * 1000.0;
        sink = pPopup->GetMenuBar()->GetCount();
        CRect rectPopup;
        pPopup->GetWindowRect(rectPopup);
        popupSize = rectPopup.Size();
        pPopup->DestroyWindow();
        bestPopup = std::min(bestPopup, dMs);
        popupFloor = std::min(popupFloor, BareWindows(popupSize, false));
        return dMs;
    }

    // What the window system costs alone for a popup of a given size (BarePopupWindows).
    double BareWindows(CSize size, bool bClosed)
    {
        MakeMenuOwner();
        return BarePopupWindows(menuOwner.GetSafeHwnd(), size, bClosed);
    }

    double SubMenu()
    {
        MakeMenuOwner();
        auto* pPopup = new CUIXPopupMenu;
        pPopup->Create(&menuOwner, 10, 10, BuildBigMenu());
        pPopup->UpdateWindow();
        CUIXPopupMenuBar* pBar = pPopup->GetMenuBar();
        auto* pItem = (CUIXToolbarMenuButton*)pBar->GetButton(5);
        pBar->SetHighlightedButton(5);
        Stopwatch watch;
        pItem->OpenPopupMenu(pBar);
        if (pItem->PopupMenu != NULL) {
            pItem->PopupMenu->UpdateWindow();
            pItem->PopupMenu->GetMenuBar()->UpdateWindow();
            sink = pItem->PopupMenu->GetMenuBar()->GetCount();
            CRect rectSub;
            pItem->PopupMenu->GetWindowRect(rectSub);
            subMenuSize = rectSub.Size();
        }
        pItem->OnCancelMode();
        ::GdiFlush();
        double dMs = watch.Seconds() * 1000.0;
        pPopup->DestroyWindow();
        bestSubMenu = std::min(bestSubMenu, dMs);
        if (subMenuSize.cx > 0)
            subMenuFloor = std::min(subMenuFloor, BareWindows(subMenuSize, true));
        return dMs;
    }

    double Scroll()
    {
        MakeMenuOwner();
        if (listPopup == NULL) {
            HMENU hMenu = ::CreatePopupMenu();
            for (int i = 0; i < kListItems; i++) {
                CString strText;
                strText.Format(_T("List entry %d"), i);
                ::AppendMenu(hMenu, MF_STRING, kMenuFirstCmd + i, strText);
            }
            listPopup = new CUIXPopupMenu;
            listPopup->ShowScrollBar = TRUE;
            listPopup->MaxHeight = 400;
            listPopup->Create(&menuOwner, 300, 10, hMenu);
            listPopup->UpdateWindow();
        }
        // The mean of a run of steps: the scroll bar's thumb moves on some of them only.
        const int kSteps = 10;
        Stopwatch watch;
        for (int i = 0; i < kSteps; i++) {
            listPopup->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), (LPARAM)listPopup->ScrollBar.GetSafeHwnd());
            listPopup->GetMenuBar()->UpdateWindow();
        }
        ::GdiFlush();
        return watch.Seconds() * 1000.0 / kSteps;
    }

    double MenuBar()
    {
        if (menuBarFrame.GetSafeHwnd() == NULL) {
            menuBarFrame.Create(NULL, _T("bench_toolbars menu bar"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 300));
            menuBar.Create(&menuBarFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR);
            menuBarMenu = ::CreateMenu();
            for (int i = 0; i < kMenuBarPopups; i++) {
                HMENU hPopup = ::CreatePopupMenu();
                for (int j = 0; j < kMenuBarItems; j++) {
                    CString strText;
                    strText.Format(_T("Command &%d of menu %d"), j, i);
                    ::AppendMenu(hPopup, MF_STRING, kMenuFirstCmd + i * kMenuBarItems + j, strText);
                }
                CString strTitle;
                strTitle.Format(_T("Menu &%c"), _T('A') + i);
                ::AppendMenu(menuBarMenu, MF_POPUP, (UINT_PTR)hPopup, strTitle);
            }
        }
        Stopwatch watch;
        menuBar.BuildFromMenu(menuBarMenu, FALSE, TRUE);
        const double dMs = watch.Seconds() * 1000.0;
        sink = menuBar.GetCount();
        return dMs;
    }

    static void FillCombo(CUIXToolbarComboBoxButton& combo)
    {
        for (int i = 0; i < kComboItems; i++) {
            TCHAR szItem[32];
            _stprintf(szItem, _T("Item number %d"), i);
            combo.AddItem(szItem, (DWORD_PTR)i);
        }
    }

    double ComboAdd()
    {
        CUIXToolbarComboBoxButton combo(kComboCmd, -1, CBS_DROPDOWNLIST, 200);
        Stopwatch watch;
        FillCombo(combo);
        const double dMs = watch.Seconds() * 1000.0;
        sink = combo.GetCount();
        return dMs;
    }

    // Two bars on a window, the first holding a combo button of 10,000 items with the 5,000th selected.
    void MakeComboBars()
    {
        if (comboParent.GetSafeHwnd() != NULL)
            return;
        comboParent.CreateEx(0, AfxRegisterWndClass(0), _T("Combo bars"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 200),
                             NULL, 0);
        for (CUIXToolBar* pBar : {&comboBars[0], &comboBars[1]})
            pBar->Create(&comboParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR);
        CUIXToolbarComboBoxButton combo(kComboCmd, -1, CBS_DROPDOWNLIST, 200);
        FillCombo(combo);
        combo.SelectItem(kComboItems / 2, FALSE);
        comboBars[0].InsertButtonCopy(combo);
        comboBar = 0;
    }

    double ComboMove()
    {
        MakeComboBars();
        CUIXToolBar& from = comboBars[comboBar];
        CUIXToolBar& to = comboBars[1 - comboBar];
        CUIXToolbarButton* pButton = from.GetButton(0);
        Stopwatch watch;
        from.Buttons.RemoveHead();
        to.InsertButton(pButton);
        const double dMs = watch.Seconds() * 1000.0;
        comboBar = 1 - comboBar;
        sink = (int)::SendMessage(pButton->GetHwnd(), CB_GETCURSEL, 0, 0);
        return dMs;
    }

    double ComboArchive()
    {
        MakeComboBars();
        CUIXToolBar& from = comboBars[comboBar];
        Stopwatch watch;
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            from.Serialize(ar);
            ar.Close();
        }
        file.SeekToBegin();
        {
            CArchive ar(&file, CArchive::load);
            comboCopy.Serialize(ar);
            ar.Close();
        }
        const double dMs = watch.Seconds() * 1000.0;
        sink = comboCopy.GetCount();
        comboCopy.RemoveAllButtons();
        return dMs;
    }

    double ComboSorted()
    {
        CUIXToolbarComboBoxButton combo(kComboCmd, -1, CBS_DROPDOWNLIST, 200);
        Stopwatch watch;
        // A scrambled order: 7919 is prime, so every number below 2,000 comes once.
        for (int i = 0; i < kSortedItems; i++) {
            TCHAR szItem[32];
            _stprintf(szItem, _T("Entry %05d"), (i * 7919) % kSortedItems);
            combo.AddSortedItem(szItem, (DWORD_PTR)i);
        }
        const double dMs = watch.Seconds() * 1000.0;
        sink = combo.GetCount();
        return dMs;
    }

    CUIXToolBar bar;
    CUIXToolBarImages images;
    CWnd comboParent;
    CUIXToolBar comboBars[2];
    // A windowless bar that reads the combo bar's archive.
    CUIXToolBar comboCopy;
    int comboBar = 0;
    CFrameWnd menuBarFrame;
    CUIXMenuBar menuBar;
    HMENU menuBarMenu = NULL;
    CWnd menuOwner;
    CUIXPopupMenu* listPopup = NULL;
    CSize popupSize = CSize(0, 0);
    CSize subMenuSize = CSize(0, 0);
    // The floors, the best of rounds taken right after each round of the part: the machine's load changes the
    // window system's cost several times over within a run, and a floor taken at another moment would not match.
    double popupFloor = 1e9;
    double subMenuFloor = 1e9;
    double bestPopup = 1e9;
    double bestSubMenu = 1e9;
    CDC target;
    CWnd parent;
    CUIXToolBar windowBar;
    CUIXToolBar stateBars[kStateBars];
    int layoutRound = 0;
    // Keeps the lookups from being optimized away.
    volatile int sink = 0;

private:
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

} // namespace

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_toolbars", argc, argv, kRounds, "123456789ABCDEFG", nRounds, parts))
        return 1;
    Bench bench;
    printf("bench_toolbars: %d buttons over %d images; best of %d rounds\n", kButtons, kImages, nRounds);
    using Part = BenchPart<Bench>;
    const Part all[] = {
        {'1', "insert", 5.0, &Bench::Insert},
        {'2', "draw", 10.0, &Bench::Draw},
        {'3', "lookup", 5.0, &Bench::Lookup},
        {'4', "archive", 10.0, &Bench::Archive},
        {'5', "layout", 2.0, &Bench::Layout},
        {'6', "paint", 8.0, &Bench::Paint},
        {'7', "state", 20.0, &Bench::State},
        {'8', "popup", 30.0, &Bench::Popup},
        {'9', "submenu", 10.0, &Bench::SubMenu},
        {'A', "scroll", 5.0, &Bench::Scroll},
        {'B', "menubar", 10.0, &Bench::MenuBar},
        {'C', "comboadd", 50.0, &Bench::ComboAdd},
        {'D', "combomove", 100.0, &Bench::ComboMove},
        {'E', "comboarch", 30.0, &Bench::ComboArchive},
        {'F', "sorted", 50.0, &Bench::ComboSorted},
        {'G', "states", 5.0, &Bench::States},
    };
    RunParts(bench, all, parts, nRounds);
    // The floor under parts 8 and 9: the window system alone for windows of the popups' sizes.
    const struct {
        char part;
        CSize size;
        double floor;
        double best;
    } floors[] = {{'8', bench.popupSize, bench.popupFloor, bench.bestPopup},
                  {'9', bench.subMenuSize, bench.subMenuFloor, bench.bestSubMenu}};
    for (const auto& floor : floors) {
        if (parts.find(floor.part) == std::string::npos || floor.size.cx <= 0 || floor.floor >= 1e9)
            continue;
        printf("  (the window system alone, three bare windows of a %d x %d popup: %.3f ms; part %c is %.2fx)\n",
               (int)floor.size.cx, (int)floor.size.cy, floor.floor, floor.part, floor.best / floor.floor);
    }
    bench.bar.RemoveAllButtons();
    if (bench.comboParent.GetSafeHwnd() != NULL) {
        for (CUIXToolBar& comboBar : bench.comboBars)
            comboBar.DestroyWindow();
        bench.comboParent.DestroyWindow();
    }
    if (bench.listPopup != NULL)
        bench.listPopup->DestroyWindow();
    if (bench.menuOwner.GetSafeHwnd() != NULL)
        bench.menuOwner.DestroyWindow();
    if (bench.menuBar.GetSafeHwnd() != NULL) {
        bench.menuBar.DestroyWindow();
        bench.menuBarFrame.DestroyWindow();
    }
    if (bench.windowBar.GetSafeHwnd() != NULL) {
        for (CUIXToolBar& stateBar : bench.stateBars)
            if (stateBar.GetSafeHwnd() != NULL)
                stateBar.DestroyWindow();
        bench.windowBar.DestroyWindow();
        bench.parent.DestroyWindow();
    }
    return 0;
}
