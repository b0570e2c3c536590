// bench_ribbon_gallery - the speed of the customize sheet's catalogue and Commands page and of the ribbon gallery.
//
//   bench_ribbon_gallery.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 1234)
//
//   1. catalogue  the command catalogue of a frame with 12 menus of 40 items and 4 document templates with 3
//                 menus of 40 items each, built by a sheet made without a window (goal: 30 ms at most)
//   2. layout     a gallery of 2,000 icons of 32 x 32 in 8 columns: its icons made, measured and laid out in a
//                 panel (goal: 10 ms at most)
//   3. scroll     one step down of that gallery in a window of its size, with its repaint, against the floor: a
//                 bare window of the same size scrolled with ScrollWindowEx and its exposed strip painted
//                 (goal: 1.5 times the floor at most, both printed)
//   4. commands   the Commands page choosing All Commands of a catalogue of 2,000 commands: the list filled,
//                 sorted and painted, against the floor: a bare owner-drawn list box filled with the same strings
//                 in sorted order and painted (goal: 1.5 times the floor at most, both printed)
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXCustomizePage.h"
#include "UIXFrameWnd.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "uilib_res.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kRounds = 5;
const int kMenus = 12;
const int kTemplateMenus = 3;
const int kTemplates = 4;
const int kItems = 40;
const int kIcons = 2000;
const int kColumns = 8;
const int kVisibleRows = 3;
const int kCell = 40;
// The gallery's column of scroll and More icons.
const int kSpecialColumn = 15;
const CSize kGallerySize(kColumns * kCell + kSpecialColumn, kVisibleRows * kCell + 8);
const double kScrollRatioGoal = 1.5;
const int kCommands = 2000;
const int kCommandsPerCategory = 40;
const double kCommandsRatioGoal = 1.5;

CWinApp theApp(_T("BenchRibbonGallery"));

class CBenchDocument : public CDocument
{
    DECLARE_DYNCREATE(CBenchDocument)
};
IMPLEMENT_DYNCREATE(CBenchDocument, CDocument)

// A menu bar menu of popups named "Menu n", each of items "Command n of menu\tCtrl+F1" with ids from uiFirst.
HMENU MakeMenu(int nPopups, UINT uiFirst)
{
    HMENU hMenu = ::CreateMenu();
    UINT uiCmd = uiFirst;
    for (int p = 0; p < nPopups; p++) {
        HMENU hPopup = ::CreatePopupMenu();
        for (int i = 0; i < kItems; i++) {
            CString strText;
            strText.Format(_T("Command &%d of menu %d\tCtrl+F%d"), i, p, i % 12 + 1);
            ::AppendMenu(hPopup, MF_STRING, uiCmd++, strText);
        }
        CString strName;
        strName.Format(_T("&Menu %d"), uiFirst * 100 + p);
        ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, strName);
    }
    return hMenu;
}

// The floor's list: each row painted as plainly as a row can be, its background and its text.
class CBareTextList : public CListBox
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        if ((int)lpDrawItemStruct->itemID < 0)
            return;
        CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
        CRect rect(lpDrawItemStruct->rcItem);
        pDC->FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW));
        CString strText;
        GetText((int)lpDrawItemStruct->itemID, strText);
        pDC->DrawText(strText, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
};

// A ribbon whose window paints the gallery placed on it.
class CPaintingRibbon : public CUIXRibbonBar
{
public:
    CUIXRibbonPaletteButton* gallery = NULL;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ERASEBKGND)
            return TRUE;
        if (message == WM_PAINT) {
            CPaintDC dc(this);
            dc.FillSolidRect(&dc.m_ps.rcPaint, RGB(240, 240, 240));
            if (gallery != NULL)
                gallery->OnDraw(&dc);
            return 0;
        }
        return CUIXRibbonBar::WindowProc(message, wParam, lParam);
    }
};

class GalleryBench
{
public:
    GalleryBench()
    {
        theApp.m_pDocManager = new CDocManager;
        for (int t = 0; t < kTemplates; t++) {
            CMultiDocTemplate* pTemplate = new CMultiDocTemplate(0, RUNTIME_CLASS(CBenchDocument), NULL, NULL);
            pTemplate->m_hMenuShared = MakeMenu(kTemplateMenus, 20000 + 1000 * t);
            theApp.m_pDocManager->AddDocTemplate(pTemplate);
        }
        frame.m_hMenuDefault = MakeMenu(kMenus, 10000);

        category.GetImages(FALSE).SetImageSize(CSize(16, 16));
        category.GetImages(TRUE).SetImageSize(CSize(32, 32));
        host.CreateEx(0, AfxRegisterWndClass(0), _T("Gallery"), WS_POPUP | WS_VISIBLE,
                      CRect(CPoint(40, 40), kGallerySize + CSize(40, 40)), NULL, 0);
        ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), kGallerySize), &host, 0xE8FF);
        category.ribbonBar = &ribbon;
        bare.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_WINDOW + 1)), _T("Bare"), WS_CHILD | WS_VISIBLE,
                      CRect(CPoint(0, 0), kGallerySize), &host, 1);
        PumpAll();
    }
    ~GalleryBench()
    {
        ribbon.gallery = NULL;
        scrolled.reset();
        ribbon.DestroyWindow();
        host.DestroyWindow();
        frame.m_hMenuDefault = NULL;
        delete theApp.m_pDocManager;
        theApp.m_pDocManager = NULL;
    }

    double Catalogue()
    {
        Stopwatch watch;
        CUIXToolbarCustomize sheet(&frame, TRUE);
        const double ms = watch.Seconds() * 1000.0;
        if (sheet.GetCategoryButtons(sheet.GetAllCommandsName())->GetCount() < kMenus * kItems)
            printf("  ** the catalogue missed commands **\n");
        return ms;
    }

    double Layout()
    {
        Stopwatch watch;
        auto pGallery = MakeGallery();
        return watch.Seconds() * 1000.0;
    }

    double Scroll()
    {
        if (scrolled == NULL) {
            scrolled = MakeGallery();
            ribbon.gallery = scrolled.get();
            ribbon.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        // Down a row, back to the top at the end.
        const int nIcon = scrolled->firstRow < scrolled->lastFirstRow ? CUIXRibbonPaletteIcon::scrollDownIcon
                                                                      : CUIXRibbonPaletteIcon::scrollUpIcon;
        CUIXRibbonPaletteIcon* pIcon = NULL;
        for (INT_PTR i = scrolled->icons.GetSize() - 3; i < scrolled->icons.GetSize(); i++) {
            CUIXRibbonPaletteIcon* pSpecial = DYNAMIC_DOWNCAST(CUIXRibbonPaletteIcon, scrolled->icons[i]);
            if (pSpecial != NULL && pSpecial->itemIndex == nIcon)
                pIcon = pSpecial;
        }
        Stopwatch watch;
        scrolled->OnClickPaletteIcon(pIcon);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    // The floor under part 3: the bare window scrolled by a row and its exposed strip painted.
    double BareScroll()
    {
        Stopwatch watch;
        bare.ScrollWindowEx(0, -kCell, NULL, NULL, NULL, NULL, SW_INVALIDATE | SW_ERASE);
        bare.UpdateWindow();
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    // Part 4: the Commands page lists All Commands.
    double Commands()
    {
        if (commandsSheet == NULL)
            OpenCommandsPage();
        CUIXCustomizePage* pPage = commandsSheet->commandsPage;
        CListBox& categories = pPage->categoryList;
        Stopwatch watch;
        categories.SetCurSel(categories.GetCount() - 1);
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UIX_COMMANDS_CATEGORIES, LBN_SELCHANGE), (LPARAM)categories.m_hWnd);
        pPage->commandsList.UpdateWindow();
        ::GdiFlush();
        const double ms = watch.Seconds() * 1000.0;
        if (pPage->commandsList.GetCount() < kCommands)
            printf("  ** the page missed commands **\n");
        return ms;
    }

    // The floor under part 4: a bare owner-drawn list box refilled with the same names, sorted, and painted.
    double BareCommands()
    {
        if (bareList.GetSafeHwnd() == NULL) {
            CRect rect;
            commandsSheet->commandsPage->commandsList.GetWindowRect(rect);
            bareHost.CreateEx(0, AfxRegisterWndClass(0), _T("Bare list"), WS_POPUP | WS_VISIBLE,
                              CRect(CPoint(400, 40), rect.Size() + CSize(20, 20)), NULL, 0);
            bareList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                LBS_NOINTEGRALHEIGHT,
                            CRect(CPoint(0, 0), rect.Size()), &bareHost, 2);
        }
        Stopwatch watch;
        std::vector<CString> names = commandNames;
        std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
        bareList.SetRedraw(FALSE);
        bareList.ResetContent();
        for (const CString& strName : names)
            bareList.AddString(strName);
        bareList.SetCurSel(0);
        bareList.SetRedraw(TRUE);
        bareList.Invalidate();
        bareList.UpdateWindow();
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    void CloseCommandsPage()
    {
        if (commandsSheet != NULL && commandsSheet->GetSafeHwnd() != NULL)
            commandsSheet->DestroyWindow();
        if (bareHost.GetSafeHwnd() != NULL)
            bareHost.DestroyWindow();
        commandsSheet = NULL;
        PumpAll();
    }

private:
    void OpenCommandsPage()
    {
        commandsSheet = new CUIXToolbarCustomize(NULL, FALSE, 0);
        for (int i = 0; i < kCommands; i++) {
            CString strText, strCategory, strPath;
            strText.Format(_T("Command %d"), (i * 7919) % kCommands);
            strCategory.Format(_T("Category %d"), i / kCommandsPerCategory);
            CUIXToolbarButton button(30000 + i, -1, strText, FALSE, FALSE);
            button.CustomText = strCategory + strText;
            commandsSheet->AddCommandButton(strCategory, button);
            commandNames.push_back(button.CustomText);
        }
        commandsSheet->CreateModeless();
        PumpAll();
    }

    std::unique_ptr<CUIXRibbonPaletteButton> MakeGallery()
    {
        auto pGallery =
            std::make_unique<CUIXRibbonPaletteButton>(1, _T("Gallery"), -1, -1, CSize(32, 32), kIcons);
        pGallery->panelColumns = kColumns;
        pGallery->SetParentCategory(&category);
        pGallery->SetParentRibbonBar(&ribbon);
        CClientDC dc(&ribbon);
        const CSize size = pGallery->GetRegularSize(&dc);
        pGallery->rect = CRect(CPoint(0, 0), CSize(size.cx, kGallerySize.cy));
        pGallery->OnAfterChangeRect(&dc);
        return pGallery;
    }

    CUIXFrameWnd frame;
    std::unique_ptr<CUIXRibbonPaletteButton> scrolled;
    CWnd host;
    CPaintingRibbon ribbon;
    CWnd bare;
    CUIXRibbonCategory category;
    // Deletes itself when its window goes.
    CUIXToolbarCustomize* commandsSheet = NULL;
    std::vector<CString> commandNames;
    CWnd bareHost;
    CBareTextList bareList;
};

} // namespace

int main(int argc, char** argv)
{
    int nRounds = kRounds;
    std::string parts;
    if (!StartPartsBench("bench_ribbon_gallery", argc, argv, kRounds, "1234", nRounds, parts))
        return 1;
    GalleryBench bench;
    printf("catalogue of %d + %d x %d menus of %d items; gallery of %d icons in %d columns; best of %d rounds\n",
           kMenus, kTemplates, kTemplateMenus, kItems, kIcons, kColumns, nRounds);
    using Part = BenchPart<GalleryBench>;
    const Part all[] = {
        {'1', "catalogue", 30.0, &GalleryBench::Catalogue},
        {'2', "layout", 10.0, &GalleryBench::Layout},
    };
    RunParts(bench, all, parts, nRounds);
    if (parts.find('3') != std::string::npos) {
        double floor = 1e9;
        double best = 1e9;
        for (int i = 0; i < nRounds; i++) {
            floor = std::min(floor, bench.BareScroll());
            best = std::min(best, bench.Scroll());
        }
        ReportPart("scroll", best, floor * kScrollRatioGoal);
        printf("  (the window system alone, a bare window scrolled a row and its strip painted: %.3f ms)\n", floor);
    }
    if (parts.find('4') != std::string::npos) {
        double floor = 1e9;
        double best = 1e9;
        for (int i = 0; i < nRounds; i++) {
            best = std::min(best, bench.Commands());
            floor = std::min(floor, bench.BareCommands());
        }
        bench.CloseCommandsPage();
        ReportPart("commands", best, floor * kCommandsRatioGoal);
        printf("  (the window system alone, a bare owner-drawn list filled with the %d names, sorted, and painted: "
               "%.3f ms)\n",
               kCommands, floor);
    }
    return 0;
}
