// bench_ribbon - the speed of the ribbon and customization families: a ribbon panel measured, laid out and
// painted on a memory DC (no window), a category, a popup menu, the image editor, the command catalogue and a
// gallery.
//
//   bench_ribbon.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 123456789abcdefgijkhmnpqrstuvwxy)
//
// The panel holds 60 elements: large buttons that turn compact and intermediate, compact buttons, a gallery
// stand-in that gives up a column of icons a step, labels and separators, over a category with 16 x 16 and
// 32 x 32 image strips.
//   1. widths   the candidate widths of the panel measured from scratch (goal: 10 ms at most)
//   2. mapped   a flow panel of 60 buttons laid out at each of its candidate widths through the width map, per
//               layout (goal: 1 ms at most)
//   3. layout   one layout at each of 20 widths from the panel's narrowest to its widest, per layout
//               (goal: 1 ms at most)
//   4. paint    one paint of the laid-out panel into a 32-bit DIB section through the base look (goal: 6 ms at
//               most)
// A category of 12 panels of 12 elements each on a ribbon bar of 4 such categories:
//   5. reduce   the category fitted and laid out at each of 30 widths from its full width down to all collapsed,
//               per width (goal: 4 ms at most)
//   6. same     a layout at an unchanged width (goal: 0.1 ms at most)
//   7. page     one paint of the laid-out page into a 32-bit DIB section (goal: 15 ms at most)
//   8. find     10,000 lookups by command id over all categories of the bar (goal: 20 ms at most)
// A drop-down menu of 200 items copied from a panel into a popup bar and laid out as menu items (no window):
//   9. hit      the item under the cursor, at 200 points down the menu, per hit test (goal: 0.05 ms at most)
// The button image editor's grid over a 32 x 32, 32-bit image (a hidden window, drawn on a memory DC):
//   a. grid     one paint of the grid with every cell (goal: 5 ms at most)
//   b. fill     a flood fill of the whole image (goal: 2 ms at most)
// The customize sheet's command catalogue and a ribbon gallery:
//   c. catalogue  the command catalogue of a frame with 12 menus of 40 items and 4 document templates with 3
//                 menus of 40 items each, built by a sheet made without a window (goal: 30 ms at most)
//   d. layout     a gallery of 2,000 icons of 32 x 32 in 8 columns: its icons made, measured and laid out in a
//                 panel (goal: 10 ms at most)
//   e. scroll     one step down of that gallery in a window of its size, with its repaint, against the floor: a
//                 bare window of the same size scrolled with ScrollWindowEx and its exposed strip painted
//                 (goal: 1.5 times the floor at most, both printed)
//   f. commands   the Commands page choosing All Commands of a catalogue of 2,000 commands: the list filled,
//                 sorted and painted, against the floor: a bare owner-drawn list box filled with the same strings
//                 in sorted order and painted (goal: 1.5 times the floor at most, both printed)
// The application menu over a ribbon bar of 1,000 commands, a tenth of them matching the typed text:
//   m. search     a search of two typed characters: the matches copied as results and laid out, with no menu
//                 window (goal: 10 ms at most)
//   n. repaint    the open menu repainted after that search, against the floor: a bare popup of the same size
//                 filled and given the same lines of text (goal: 1.5 times the floor at most, both printed)
// The progress bar and the backstage view:
//   p. progress   a ribbon progress bar of 300 pixels stepped through 100,000 positions, each drawn into a 32-bit
//                 DIB section (goal: 1 s at most)
//   q. backstage  the backstage view over a 1,280 x 800 frame with 30 children opened (children hidden, view made,
//                 laid out and painted) and closed again, against the floor: a bare child window of the view's
//                 rectangle made, painted and destroyed, and the 30 children hidden and shown again (goal: 2 times
//                 the floor at most, both printed; the view's full re-layout runs, the frame is painted once per
//                 open and once per close)
// Ribbon popups, without opening animation, each against the floor of the same windows made bare: a top-level
// window of the popup's size, a child filling it, a tooltip window and, where the popup made one, a scroll bar,
// created, shown and erased (rounds of the library and the floor alternate; a second floor adds a bare layered
// shadow window, and the classes of the windows the popup made are listed):
//   g. gallery    a gallery of 60 icons of 32 x 32 opening its drop-down: icons copied, laid out in 4 columns
//                 beside the scroll bar and painted (goal: 1.5 times the floor, with its scroll bar, at most)
//   i. dropdown   a button's drop-down of 200 items, 20 of them with submenus: copied, laid out as menu items and
//                 painted (goal: 2 times the floor at most)
//   j. collapsed  a collapsed panel of 40 buttons dropped down: copied, laid out and painted (goal: 2 times the
//                 floor at most)
//   k. submenu    a submenu of 5 items opened from that drop-down and painted (goal: 1.5 times the floor at most)
//   h. move       one mouse move over the 200-item drop-down from an item to the next, with both repainted,
//                 against a bare window of the popup's size invalidating and painting the same two rectangles
//                 (goal: 1.5 times the floor at most)
// A ribbon bar window of 8 categories of 10 panels of 12 elements each in a library frame:
//   r. bar        one paint of the whole bar (tab row, the active page and its panels) into a 32-bit DIB section
//                 (goal: 15 ms at most)
//   s. tips       the key tips of the bar's top level shown, and those of the active page's 120 elements, each
//                 against the floor: as many topmost tool popups of the tips' sizes made and shown with bare
//                 Win32 calls (goal: 1.5 times the floor at most, both printed)
//   t. contexts   the bar laid out again with two contexts of two categories shown: the tab row with the context
//                 tabs grouped under their captions, the unchanged page (goal: 0.5 ms at most)
// The minimised ribbon of that size:
//   u. minimised  a tab's page of 10 panels of 12 elements dropped down under the tabs and closed again: the
//                 category copied, laid out, painted and destroyed, against the floor of the same windows made
//                 bare, shown, erased and destroyed (goal: 2 times the floor at most, both printed)
// A frame that makes its ribbon bar as a program does (4 categories of 6 panels: large and small buttons, a split
// button, a buttons group, a check box, an edit with spin buttons, a gallery) over a document window:
//   v. resize     the frame taken through 20 widths, from wide to narrow and back, so that its panels collapse
//                 and open again, each size painted whole (UpdateWindow), against the floor: a bare Win32 frame
//                 with as many bare child windows, which take the rectangles the library's windows had at each
//                 size, each filling itself and drawing a line of text (goal: 1.5 times the floor at most, both
//                 printed); under Wine most of either is the frame's own resize. Then "resizebar": the bar alone in
//                 the widest frame taken through the rectangles it had at those sizes, each painted, against the
//                 bare children moved to the same rectangles (the document's left where it is) and painted
//   w. galprog    the gallery of that frame's first page (12 images of 32 x 32) dropped down from the page of a
//                 1,280 x 800 frame, in the base look ("galprog") and in the 2007 look with its blue style
//                 ("galpr07"), with the popups' default animation and shadow, against the floor of the same
//                 windows made bare: the popup's size, its scroll bar, a tooltip and its layered shadow (goal: 1.5
//                 times the floor at most, both printed); each also against the bare windows with no shadow
// A program's frame made as the guide makes it, its main window (bench/BenchRibbonProgram.h: a ribbon of the Home,
// View, Insert and Design categories with four galleries, a backstage view, a context category and a quick access
// toolbar over a document, tree, list and planner panes and the status bar) at 1,280 x 800, in the Windows, 2007
// Blue and 2010 Blue looks:
//   x. gal-*      the Home page's gallery (six images of 16 x 16) dropped down with the popups' default animation
//                 and shadow, until the shadow shows, against two floors: the bare windows of the popup's size with
//                 a bare layered shadow of the look's depth (goal: 1.5 times at most) and the same with no shadow;
//      galL-*     the same for the Insert page's gallery of six images of 32 x 32
//   y. bs-*       the backstage view opened by the application button and closed, the frame painted whole after
//                 each, against two floors: the frame's own windows but the ribbon hidden, a bare child of the
//                 view's rectangle made, painted and destroyed and the windows shown and painted again (goal: 2 times
//                 at most); and the same in a bare copy of the frame
// Each of x and y also gives the mean processor time of the thread and the servers (with BENCH_SERVER_PIDS) beside
// the first floor's, which other work on the machine inflates far less than the wall clock.
#include "BenchBareLayout.h"
#include "BenchParts.h"
#include "BenchRibbonProgram.h"
#include "Stopwatch.h"
#include "UIXCustomizePage.h"
#include "UIXDrawManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXImageEditDlg.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonCheckBox.h"
#include "UIXRibbonEdit.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonKeyTip.h"
#include "UIXRibbonGallery.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonBackstageView.h"
#include "UIXRibbonBackstageViewItemForm.h"
#include "UIXRibbonBackstageViewPanel.h"
#include "UIXRibbonProgressBar.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarCustomize.h"
#include "UIXVisualManager.h"
#include "UIXVisualManager2007.h"
#include "uilib_res.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const int kRounds = 5;
const int kElements = 60;
const int kImages = 20;
const int kWidths = 20;
const CSize kCanvas(1600, 140);
const int kCategories = 4;
const int kPanels = 12;
const int kPanelElements = 12;
const int kReduceWidths = 30;
const int kLookups = 10000;
const int kMenuItems = 200;

// A gallery as the panel sees it: a large element that gives up one icon column of 24 pixels a step.
class CGalleryStandIn : public CUIXBaseRibbonElement
{
public:
    CSize GetRegularSize(CDC*) override { return CSize(width, 66); }
    CSize GetCompactSize(CDC*) override { return CSize(width, 66); }
    BOOL HasLargeMode() const override { return TRUE; }
    BOOL CanBeStretchedHorizontally() override { return width > 24 * 3; }
    void StretchHorizontally() override { width -= 24; }
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(rect, RGB(230, 230, 240)); }
    int width = 24 * 7;
};

// A strip of count images of the size, each a framed square of its own shade.
HBITMAP MakeStrip(int nSize, int nCount)
{
    LPBYTE pBits = NULL;
    HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(CSize(nSize * nCount, nSize), &pBits);
    if (hBitmap == NULL || pBits == NULL)
        return hBitmap;
    DWORD* pPixels = (DWORD*)pBits;
    for (int y = 0; y < nSize; y++) {
        for (int x = 0; x < nSize * nCount; x++) {
            const int xs = x % nSize;
            const BOOL bFrame = xs == 0 || y == 0 || xs == nSize - 1 || y == nSize - 1;
            const BYTE v = (BYTE)(bFrame ? 40 : 100 + 7 * (x / nSize));
            pPixels[y * nSize * nCount + x] = 0xFF000000 | (v << 16) | (v << 8) | v;
        }
    }
    return hBitmap;
}

class Bench
{
public:
    Bench()
    {
        for (int nSize : {16, 32}) {
            CUIXToolBarImages& images = m_category.GetImages(nSize == 32);
            images.SetImageSize(CSize(nSize, nSize));
            HBITMAP hStrip = MakeStrip(nSize, kImages);
            images.AddBitmap(hStrip, TRUE);
            ::DeleteObject(hStrip);
        }
        m_dc.CreateCompatibleDC(NULL);
        m_hCanvas = CUIXDrawManager::CreateDibSection32(kCanvas);
        m_hOldBitmap = ::SelectObject(m_dc.GetSafeHdc(), m_hCanvas);
        m_hOldFont = ::SelectObject(m_dc.GetSafeHdc(), g_uixGlobalData.fontRegular.GetSafeHandle());

        m_panel = new CUIXRibbonPanel(_T("Sixty elements\nSE"));
        m_category.AddPanel(m_panel);
        m_panel->GetLaunchButton().id = 30000;
        for (int i = 0; i < kElements; i++) {
            const UINT nId = 30001 + i;
            CString strText;
            strText.Format(_T("Command %d"), i);
            switch (i % 10) {
            case 0:
                m_panel->Add(i == 0 ? (CUIXBaseRibbonElement*)new CGalleryStandIn
                                    : new CUIXRibbonButton(nId, strText, i % kImages, i % kImages));
                break;
            case 4:
                m_panel->Add(new CUIXRibbonLabel(strText));
                break;
            case 5:
                m_panel->AddSeparator();
                break;
            case 1:
            case 2:
            case 3:
                m_panel->Add(new CUIXRibbonButton(nId, strText, i % kImages, i % kImages));
                break;
            default:
                m_panel->Add(new CUIXRibbonButton(nId, strText, i % kImages));
                break;
            }
        }
        m_flow = new CUIXRibbonPanel(_T("Flow"));
        m_category.AddPanel(m_flow);
        for (int i = 0; i < kElements; i++)
            m_flow->Add(new CUIXRibbonButton(31001 + i, (i % 3) ? _T("Go") : _T("Further"), i % kImages));
        m_flow->alignByColumn = FALSE;
        for (int c = 0; c < kCategories; c++)
            m_bar.AddCategory(MakeCategory(c));
        m_page = m_bar.GetCategory(0);
        // The category's panel height: the tallest panel with room for a caption line below.
        m_height = m_panel->GetHeight(&m_dc) + m_dc.GetTextExtent(_T("Ag")).cy + 4;
    }
    ~Bench()
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_hOldFont);
        ::SelectObject(m_dc.GetSafeHdc(), m_hOldBitmap);
        ::DeleteObject(m_hCanvas);
    }

    double Reduce()
    {
        m_page->rect.SetRect(0, 0, kCanvas.cx, kCanvas.cy);
        m_page->RecalcLayout(&m_dc);
        // The full width shows every panel at its widest.
        const int nMargin = CUIXVisualManager::GetInstance()->GetRibbonPanelMargin(m_page);
        int nFull = 8;
        for (int i = 0; i < m_page->GetCount(); i++)
            nFull += nMargin + m_page->GetPanel(i)->widths[0] + 2 * m_page->GetPanel(i)->horzSpacing;
        const int nMin = m_page->minWidth;
        Stopwatch watch;
        for (int i = 0; i < kReduceWidths; i++) {
            const int nWidth = nFull - (nFull - nMin) * i / (kReduceWidths - 1);
            m_page->rect.SetRect(0, 0, nWidth, kCanvas.cy);
            m_page->RecalcLayout(&m_dc);
        }
        return watch.Seconds() * 1000.0 / kReduceWidths;
    }

    double Same()
    {
        m_page->rect.SetRect(0, 0, kCanvas.cx, kCanvas.cy);
        m_page->RecalcLayout(&m_dc);
        Stopwatch watch;
        m_page->RecalcLayout(&m_dc);
        return watch.Seconds() * 1000.0;
    }

    double Page()
    {
        m_page->rect.SetRect(0, 0, kCanvas.cx, kCanvas.cy);
        m_page->RecalcLayout(&m_dc);
        m_dc.FillSolidRect(CRect(CPoint(0, 0), kCanvas), RGB(255, 255, 255));
        Stopwatch watch;
        m_page->OnDraw(&m_dc);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    double Find()
    {
        const UINT nLast = 40000 + kCategories * kPanels * kPanelElements;
        int nFound = 0;
        Stopwatch watch;
        for (int i = 0; i < kLookups; i++)
            nFound += m_bar.FindByID(40000 + (UINT)(i * 7919) % (nLast - 40000), FALSE) != NULL;
        const double ms = watch.Seconds() * 1000.0;
        return nFound == kLookups ? ms : 1e9;
    }

    double Hit()
    {
        if (m_menu == nullptr) {
            m_menuSource = new CUIXRibbonPanel(_T("Menu"));
            m_category.AddPanel(m_menuSource);
            for (int i = 0; i < kMenuItems; i++) {
                CString strText;
                strText.Format(_T("Menu command %d"), i);
                m_menuSource->Add(new CUIXRibbonButton(32001 + i, strText, i % kImages));
            }
            m_menu.reset(new CUIXRibbonPanelMenuBar(m_menuSource));
            m_menu->menuMode = TRUE;
            m_menu->CalcSize(FALSE);
            m_menu->panel->Reposition(&m_dc, CRect(CPoint(0, 0), m_menu->panel->rect.Size()));
        }
        const CRect rectMenu = m_menu->panel->rect;
        int nFound = 0;
        Stopwatch watch;
        for (int i = 0; i < kMenuItems; i++)
            nFound += m_menu->HitTestElement(CPoint(rectMenu.CenterPoint().x,
                                                    rectMenu.top + rectMenu.Height() * i / kMenuItems + 1)) != NULL;
        const double ms = watch.Seconds() * 1000.0 / kMenuItems;
        return nFound == kMenuItems ? ms : 1e9;
    }

    double Widths()
    {
        m_panel->CleanUpSizes();
        Stopwatch watch;
        m_panel->RecalcWidths(&m_dc, m_height);
        const double ms = watch.Seconds() * 1000.0;
        if (m_reportWidths) {
            printf("  (%d candidates, %d to %d pixels)\n", (int)m_panel->widths.GetSize(),
                   m_panel->widths[m_panel->widths.GetSize() - 1], m_panel->widths[0]);
            m_reportWidths = false;
        }
        return ms;
    }

    double Mapped()
    {
        m_flow->RecalcWidths(&m_dc, m_height);
        const int nCount = (int)m_flow->widths.GetSize();
        Stopwatch watch;
        for (int i = 0; i < nCount; i++)
            m_flow->Reposition(&m_dc, CRect(0, 0, m_flow->widths[i] + 2 * m_flow->horzSpacing, m_height));
        return watch.Seconds() * 1000.0 / std::max(1, nCount);
    }

    double Layout()
    {
        if (m_panel->widths.GetSize() == 0)
            m_panel->RecalcWidths(&m_dc, m_height);
        const int nWidest = m_panel->widths[0];
        const int nNarrowest = m_panel->widths[m_panel->widths.GetSize() - 1];
        Stopwatch watch;
        for (int i = 0; i < kWidths; i++) {
            const int nWidth = nNarrowest + (nWidest - nNarrowest) * i / (kWidths - 1);
            m_panel->Reposition(&m_dc, CRect(0, 0, nWidth + 2 * m_panel->horzSpacing, m_height));
        }
        return watch.Seconds() * 1000.0 / kWidths;
    }

    double Paint()
    {
        if (m_panel->widths.GetSize() == 0)
            m_panel->RecalcWidths(&m_dc, m_height);
        m_panel->Reposition(&m_dc, CRect(0, 0, m_panel->widths[0] + 2 * m_panel->horzSpacing, m_height));
        m_dc.FillSolidRect(CRect(CPoint(0, 0), kCanvas), RGB(255, 255, 255));
        Stopwatch watch;
        m_panel->DoPaint(&m_dc);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

private:
    // Panels of large, compact and image-only buttons with a separator, commands numbered from 40000.
    CUIXRibbonCategory* MakeCategory(int nCategory)
    {
        CString strName;
        strName.Format(_T("Category %d"), nCategory);
        CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, strName);
        m_category.GetImages(FALSE).CopyTo(pCategory->GetImages(FALSE));
        m_category.GetImages(TRUE).CopyTo(pCategory->GetImages(TRUE));
        for (int p = 0; p < kPanels; p++) {
            strName.Format(_T("Panel %d"), p);
            CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(strName);
            pCategory->AddPanel(pPanel);
            for (int e = 0; e < kPanelElements; e++) {
                const UINT nId = 40000 + (UINT)((nCategory * kPanels + p) * kPanelElements + e);
                CString strText;
                strText.Format(_T("Item %d"), e);
                if (e == 6)
                    pPanel->AddSeparator();
                pPanel->Add(e < 3 ? new CUIXRibbonButton(nId, strText, e % kImages, e % kImages)
                                  : new CUIXRibbonButton(nId, strText, e % kImages));
            }
        }
        return pCategory;
    }

    CUIXRibbonBar m_bar;
    CUIXRibbonCategory* m_page = NULL; // owned by the bar
    CUIXRibbonCategory m_category;
    CUIXRibbonPanel* m_panel = NULL; // owned by the category
    CUIXRibbonPanel* m_flow = NULL;  // owned by the category
    CUIXRibbonPanel* m_menuSource = NULL; // owned by the category
    std::unique_ptr<CUIXRibbonPanelMenuBar> m_menu;
    CDC m_dc;
    HBITMAP m_hCanvas = NULL;
    HGDIOBJ m_hOldBitmap = NULL;
    HGDIOBJ m_hOldFont = NULL;
    int m_height = 0;
    bool m_reportWidths = true;
};

// The editor's grid in a hidden window, its drawing reachable from the bench.
class CBenchPaintArea : public CImagePaintArea
{
public:
    CBenchPaintArea() : CImagePaintArea(NULL) {}
    using CImagePaintArea::DrawItem;
};

class ImageEditorBench
{
public:
    ImageEditorBench()
    {
        m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("bench"), WS_POPUP, CRect(0, 0, 400, 400), NULL, 0);
        CButton button;
        button.Create(_T(""), WS_CHILD | BS_OWNERDRAW, CRect(1, 1, 1 + kGrid, 1 + kGrid), &m_parent, 1);
        HWND hButton = button.Detach();
        m_area.SubclassWindow(hButton);
        m_image.Attach(CUIXDrawManager::CreateDibSection32(CSize(kImage, kImage)));
        m_area.AttachBitmap(&m_image);
        m_dc.CreateCompatibleDC(NULL);
        m_canvas.Attach(CUIXDrawManager::CreateDibSection32(CSize(kGrid, kGrid)));
        m_old = m_dc.SelectObject(&m_canvas);
    }
    ~ImageEditorBench()
    {
        m_dc.SelectObject(m_old);
        m_area.DestroyWindow();
        m_parent.DestroyWindow();
    }

    double Grid()
    {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = m_area.GetSafeHwnd();
        item.hDC = m_dc.GetSafeHdc();
        item.rcItem = CRect(0, 0, kGrid, kGrid);
        Stopwatch watch;
        m_area.DrawItem(&item);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    double Fill()
    {
        m_area.SetPaintColor(m_round++ % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255));
        Stopwatch watch;
        m_area.FillArea(CPoint(kImage / 2, kImage / 2));
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

private:
    static const int kImage = 32;
    static const int kGrid = 322;
    CWnd m_parent;
    CBenchPaintArea m_area;
    CBitmap m_image;
    CDC m_dc;
    CBitmap m_canvas;
    CBitmap* m_old = NULL;
    int m_round = 0;
};

} // namespace

namespace gallery {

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

} // namespace gallery

// A frame kept as a member: its window's end does not delete the object.
template <class TFrame>
class CMemberFrameOf : public TFrame
{
protected:
    void PostNcDestroy() override {}
};
using CMemberFrame = CMemberFrameOf<CFrameWnd>;

namespace appmenu {

const int kCommands = 1000;
const int kPanels = 10;
const double kRepaintRatioGoal = 1.5;
LPCTSTR const kWords[] = {_T("Paste"), _T("Copy"), _T("Format"), _T("Insert"), _T("Delete"),
                          _T("Sort"), _T("Filter"), _T("Find"), _T("Replace"), _T("Select")};

// A bare popup that fills itself and draws its lines of text.
class CBareMenu : public CWnd
{
public:
    std::vector<CString> lines;
    int lineHeight = 22;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ERASEBKGND)
            return 1;
        if (message != WM_PAINT)
            return CWnd::WindowProc(message, wParam, lParam);
        PAINTSTRUCT ps;
        HDC hdc = ::BeginPaint(m_hWnd, &ps);
        RECT rect;
        ::GetClientRect(m_hWnd, &rect);
        ::FillRect(hdc, &rect, (HBRUSH)(COLOR_MENU + 1));
        HGDIOBJ hOld = ::SelectObject(hdc, g_uixGlobalData.fontRegular.GetSafeHandle());
        ::SetBkMode(hdc, TRANSPARENT);
        for (size_t i = 0; i < lines.size(); i++) {
            RECT rectLine = {30, 4 + (int)i * lineHeight, rect.right - 4, 4 + (int)(i + 1) * lineHeight};
            ::DrawText(hdc, lines[i], lines[i].GetLength(), &rectLine, DT_SINGLELINE | DT_VCENTER);
        }
        ::SelectObject(hdc, hOld);
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
};

class MenuBench
{
public:
    MenuBench()
    {
        frame.Create(NULL, _T("bench"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700));
        ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 140), &frame, 0xE8FF);
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(&ribbon, _T("Home"));
        for (int p = 0; p < kPanels; p++) {
            CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(_T("Panel"));
            pCategory->AddPanel(pPanel);
            for (int i = 0; i < kCommands / kPanels; i++) {
                const int n = p * (kCommands / kPanels) + i;
                CString strText;
                strText.Format(_T("%s %d"), kWords[n % 10], n);
                pPanel->Add(new CUIXRibbonButton(20000 + n, strText));
            }
        }
        ribbon.AddCategory(pCategory);
        mainButton.rect = CRect(4, 4, 44, 44);
        ribbon.SetApplicationButton(&mainButton);
        panel = ribbon.AddMainCategory(_T("File"));
        for (LPCTSTR name : {_T("New"), _T("Open"), _T("Save"), _T("Save As"), _T("Print"), _T("Share"),
                             _T("Export"), _T("Close"), _T("Account"), _T("Options"), _T("Help"), _T("About")})
            panel->Add(new CUIXRibbonButton(21000, name));
        panel->AddToBottom(new CUIXRibbonButton(21001, _T("Exit")));
        panel->EnableCommandSearch(_T("Search"));
        panel->mainButton = &mainButton;
        panel->parentMenuBar = &offscreenBar;
        CClientDC dc(&ribbon);
        panel->Reposition(&dc, CRect(0, 0, 0, 0));
    }
    ~MenuBench()
    {
        panel->Search(_T(""));
        if (CUIXPopupMenu* pPopup = CUIXPopupMenu::GetActivePopupMenu())
            pPopup->DestroyWindow();
        if (bare.GetSafeHwnd() != NULL)
            bare.DestroyWindow();
        ribbon.SetApplicationButton(NULL);
        ribbon.DestroyWindow();
        frame.DestroyWindow();
    }

    // Two typed characters, after one that cleared the results.
    double Search()
    {
        panel->Search(_T("P"));
        Stopwatch watch;
        panel->Search(_T("Pa"));
        return watch.Seconds() * 1000.0;
    }

    // The open menu's repaint after a search typed in it.
    double Repaint()
    {
        CUIXRibbonPanelMenuBar* pBar = OpenMenu();
        if (pBar == NULL)
            return 1e9;
        PumpAll();
        Stopwatch watch;
        pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return watch.Seconds() * 1000.0;
    }

    double BareRepaint()
    {
        CUIXRibbonPanelMenuBar* pBar = OpenMenu();
        if (pBar == NULL)
            return 1e9;
        if (bare.GetSafeHwnd() == NULL) {
            CRect rect;
            pBar->GetWindowRect(rect);
            bare.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, AfxRegisterWndClass(CS_SAVEBITS), NULL,
                          WS_POPUP | WS_VISIBLE, rect, NULL, 0);
            CUIXRibbonPanel* pShown = pBar->panel;
            for (int i = 0; i < pShown->GetCount(); i++)
                if (!pShown->GetElement(i)->rect.IsRectEmpty())
                    bare.lines.push_back(pShown->GetElement(i)->GetText());
        }
        PumpAll();
        Stopwatch watch;
        bare.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return watch.Seconds() * 1000.0;
    }

private:
    // The application menu open with the results of a search typed in its box.
    CUIXRibbonPanelMenuBar* OpenMenu()
    {
        CUIXRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
        if (pMenu == NULL) {
            if (!mainButton.ShowMainMenu())
                return NULL;
            pMenu = DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, CUIXPopupMenu::GetActivePopupMenu());
            if (pMenu == NULL)
                return NULL;
            if (auto* pShown = DYNAMIC_DOWNCAST(CUIXRibbonMainPanel, pMenu->bar.panel))
                pShown->Search(_T("Pa"));
        }
        return &pMenu->bar;
    }

    CMemberFrame frame;
    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton mainButton;
    CUIXRibbonMainPanel* panel = NULL;
    CUIXRibbonPanelMenuBar offscreenBar;
    CBareMenu bare;
};

} // namespace appmenu

namespace backstage {

const int kPositions = 100000;
const int kChildren = 30;
const double kOpenRatioGoal = 2.0;

class StageBench
{
public:
    StageBench()
    {
        frame.Create(NULL, _T("bench"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 800));
        ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 140), &frame, 0xE8FF);
        const CString strClass = AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_WINDOW + 1));
        for (int i = 0; i < kChildren; i++) {
            children[i].CreateEx(0, strClass, NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(10 + (i % 6) * 200, 150 + (i / 6) * 120, 200 + (i % 6) * 200,
                                       260 + (i / 6) * 120),
                                 &frame, 100 + i);
        }
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        mainButton.rect = CRect(4, 4, 60, 26);
        ribbon.SetApplicationButton(&mainButton);
        CUIXRibbonBackstageViewPanel* pPanel = ribbon.AddBackstageCategory(_T("File"));
        for (int i = 0; i < 8; i++) {
            CUIXRibbonButton* pCommand = new CUIXRibbonButton(22000 + i, _T("Command"));
            pCommand->backstageMode = TRUE;
            if (i < 4)
                pCommand->AddSubItem(new CUIXRibbonBackstageViewItemForm);
            pPanel->elements.Add(pCommand);
        }
        PumpAll();
        canvas.CreateCompatibleDC(NULL);
        bitmap = CUIXDrawManager::CreateDibSection32(CSize(320, 30));
        oldBitmap = ::SelectObject(canvas.GetSafeHdc(), bitmap);
        progress.SetRange(0, kPositions - 1);
        progress.rect = CRect(10, 5, 310, 25);
    }
    ~StageBench()
    {
        ::SelectObject(canvas.GetSafeHdc(), oldBitmap);
        ::DeleteObject(bitmap);
        ribbon.SetApplicationButton(NULL);
        ribbon.DestroyWindow();
        frame.DestroyWindow();
    }

    double Progress()
    {
        Stopwatch watch;
        for (int i = 0; i < kPositions; i++) {
            progress.SetPos(i, FALSE);
            progress.OnDraw(&canvas);
        }
        return watch.Seconds() * 1000.0;
    }

    double Open()
    {
        Stopwatch watch;
        if (!mainButton.ShowMainMenu())
            return 1e9;
        CUIXRibbonBackstageView* pView = FindView();
        if (pView != NULL)
            pView->UpdateWindow();
        if (pView != NULL)
            pView->SendMessage(WM_CLOSE);
        return watch.Seconds() * 1000.0;
    }

    double BareOpen()
    {
        CRect rectClient;
        frame.GetClientRect(rectClient);
        rectClient.top = 140;
        Stopwatch watch;
        for (CWnd& child : children)
            child.ShowWindow(SW_HIDE);
        CWnd bare;
        bare.CreateEx(0, AfxRegisterWndClass(CS_SAVEBITS, NULL, (HBRUSH)(COLOR_BTNFACE + 1)), NULL,
                      WS_CHILD | WS_VISIBLE, rectClient, &frame, 0xFFFF);
        bare.UpdateWindow();
        bare.DestroyWindow();
        for (CWnd& child : children)
            child.ShowWindow(SW_SHOWNOACTIVATE);
        return watch.Seconds() * 1000.0;
    }

private:
    CUIXRibbonBackstageView* FindView()
    {
        for (HWND hChild = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            if (auto* pView = DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, CWnd::FromHandlePermanent(hChild)))
                return pView;
        return NULL;
    }

    CMemberFrame frame;
    CUIXRibbonBar ribbon;
    CWnd children[kChildren];
    CUIXRibbonMainButton mainButton;
    CUIXRibbonProgressBar progress;
    CDC canvas;
    HBITMAP bitmap = NULL;
    HGDIOBJ oldBitmap = NULL;
};

} // namespace backstage
namespace popups {

const int kDropDownItems = 200;
const int kSubMenuEvery = 10;
const int kSubMenuItems = 5;
const int kCollapsedElements = 40;
const int kGalleryIcons = 60;
const double kOpenRatioGoal = 2.0;
const double kGalleryRatioGoal = 1.5;
const double kSubMenuRatioGoal = 1.5;
const double kMoveRatioGoal = 1.5;

// One popup measured: its milliseconds, the window size the floor repeats and the class names of the windows it
// made.
struct Opened
{
    double ms = 0;
    CSize size;
    std::string windows;
    bool scrollBar = false; // the popup made a scroll bar, which the floor then makes too
};

// Adds the window to the set at lParam.
BOOL CALLBACK AddWindowToSet(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<std::set<HWND>*>(lParam)->insert(hWnd);
    return TRUE;
}

// Adds the top-level window and all its descendants to the set at lParam.
BOOL CALLBACK AddWindowTreeToSet(HWND hWnd, LPARAM lParam)
{
    AddWindowToSet(hWnd, lParam);
    ::EnumChildWindows(hWnd, &AddWindowToSet, lParam);
    return TRUE;
}

// The windows of the thread: its top-level windows and all their descendants.
std::set<HWND> ThreadWindows()
{
    std::set<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), &AddWindowTreeToSet, (LPARAM)&windows);
    return windows;
}

// A gallery's drop-down made, shown and painted (on the page it stands for the gallery's "More" icon); NULL when
// none shows.
CUIXPopupMenu* DropDownGallery(CUIXRibbonPaletteButton* pGallery)
{
    pGallery->OnShowPopupMenu();
    CUIXRibbonPaletteIcon* pMore = pGallery->GetMenuIcon();
    CUIXPopupMenu* pPopup = pMore != NULL && pMore->popupMenu != NULL ? pMore->popupMenu : pGallery->popupMenu;
    if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL)
        return NULL;
    pPopup->UpdateWindow();
    pPopup->GetMenuBar()->UpdateWindow();
    ::GdiFlush();
    return pPopup;
}

// The class names of the windows not among those before.
std::string NewWindowClasses(const std::set<HWND>& before)
{
    std::string classes;
    for (HWND hWnd : ThreadWindows()) {
        if (before.count(hWnd) != 0)
            continue;
        TCHAR szClass[64] = {};
        ::GetClassName(hWnd, szClass, 64);
        CString strClass(szClass);
        // The library's registered classes carry their styles and brushes in the name: the kind is enough.
        if (strClass.Left(4) == _T("Afx:"))
            strClass = _T("Afx");
        classes += classes.empty() ? "" : ", ";
        classes += CStringA(strClass).GetString();
    }
    return classes;
}

// What a popup that has just painted measures: its size, the windows made since before and whether one is a scroll
// bar.
void TakeWindows(Opened& opened, CWnd* pPopup, const std::set<HWND>& before)
{
    CRect rect;
    pPopup->GetWindowRect(rect);
    opened.size = rect.Size();
    opened.windows = NewWindowClasses(before);
    opened.scrollBar = opened.windows.find("ScrollBar") != std::string::npos;
}

// A gallery's drop-down timed from the moment the user asks for it until it has painted, with what its floor
// repeats; the popup stays open for the caller to look at and close (NULL when none shows).
struct DroppedGallery : Opened
{
    CUIXPopupMenu* popup = NULL;
    std::set<HWND> before; // the thread's windows before the drop-down
};

DroppedGallery DropDownGalleryTimed(CUIXRibbonPaletteButton* pGallery)
{
    DroppedGallery dropped;
    dropped.before = ThreadWindows();
    Stopwatch watch;
    dropped.popup = DropDownGallery(pGallery);
    if (dropped.popup == NULL)
        return dropped;
    dropped.ms = watch.Seconds() * 1000.0;
    TakeWindows(dropped, dropped.popup, dropped.before);
    return dropped;
}

// Whether a layered window (a look's popup shadow) has come since before; with bShown, one that shows.
bool LayeredWindowSince(const std::set<HWND>& before, bool bShown)
{
    for (HWND hWnd : ThreadWindows()) {
        if (before.count(hWnd) == 0 && (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0 &&
            (!bShown || ::IsWindowVisible(hWnd)))
            return true;
    }
    return false;
}

class PopupBench
{
public:
    PopupBench() : savedAnimation(CUIXPopupMenu::AnimationType)
    {
        // Popups open at once: the animation is not what is measured.
        CUIXPopupMenu::AnimationType = 0;
        if (getenv("XP_NOSHADOW")) CUIXPopupMenu::MenuShadows = FALSE;
        // Popups open only inside a frame, which they tell that a popup is up.
        host.Create(AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_BTNFACE + 1)), _T("Popups"), WS_OVERLAPPEDWINDOW,
                    CRect(20, 20, 840, 200));
        host.ShowWindow(SW_SHOWNOACTIVATE);
        ribbon.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 120), &host, 0xE8FF);
        category.GetImages(FALSE).SetImageSize(CSize(16, 16));
        category.GetImages(TRUE).SetImageSize(CSize(32, 32));
        category.ribbonBar = &ribbon;

        menuButton = std::make_unique<CUIXRibbonButton>(1, _T("Menu"));
        for (int i = 0; i < kDropDownItems; i++) {
            CString strText;
            strText.Format(_T("Item &%d"), i);
            CUIXRibbonButton* pItem = new CUIXRibbonButton(i % kSubMenuEvery == 0 ? 0 : 100 + i, strText);
            if (i % kSubMenuEvery == 0) {
                for (int j = 0; j < kSubMenuItems; j++)
                    pItem->AddSubItem(new CUIXRibbonButton(1000 + i * 10 + j, _T("Sub-item")));
            }
            menuButton->AddSubItem(pItem);
        }
        Place(*menuButton, CRect(10, 10, 60, 90));

        collapsedPanel = new CUIXRibbonPanel(_T("Collapsed"));
        category.AddPanel(collapsedPanel);
        for (int i = 0; i < kCollapsedElements; i++) {
            CString strText;
            strText.Format(_T("Button %d"), i);
            collapsedPanel->Add(new CUIXRibbonButton(2000 + i, strText));
        }

        gallery = std::make_unique<CUIXRibbonPaletteButton>(3, _T("Gallery"), -1, -1, CSize(32, 32), kGalleryIcons);
        gallery->buttonLook = TRUE;
        gallery->menuColumns = 4;
        Place(*gallery, CRect(70, 10, 120, 90));
        PumpAll();
    }
    ~PopupBench()
    {
        CUIXPopupMenu::AnimationType = savedAnimation;
        if (bareMove != NULL)
            ::DestroyWindow(bareMove);
        ribbon.DestroyWindow();
        host.DestroyWindow();
    }

    double Gallery() { return Record(galleryOpened, Open(*gallery)); }
    double DropDown() { return Record(dropDownOpened, Open(*menuButton)); }

    double Collapsed()
    {
        const std::set<HWND> before = ThreadWindows();
        Stopwatch watch;
        CUIXPopupMenu* pPopup = collapsedPanel->ShowPopup();
        return Record(collapsedOpened, Painted(pPopup, watch, before));
    }

    double SubMenu()
    {
        CUIXRibbonPanelMenu* pMenu = OpenQuietly(*menuButton);
        if (pMenu == NULL)
            return 0;
        CUIXRibbonButton* pItem = DYNAMIC_DOWNCAST(CUIXRibbonButton, pMenu->bar.panel->GetElement(kSubMenuEvery));
        const std::set<HWND> before = ThreadWindows();
        Stopwatch watch;
        pItem->OnShowPopupMenu();
        const Opened opened = Painted(pItem->popupMenu, watch, before, FALSE);
        pMenu->DestroyWindow();
        PumpAll();
        return Record(subMenuOpened, opened);
    }

    // The mouse goes from an item to the next one down, and back at the end.
    double Move()
    {
        if (moveMenu == NULL || !::IsWindow(moveMenu->GetSafeHwnd())) {
            moveMenu = OpenQuietly(*menuButton);
            moveItem = 1;
            if (moveMenu == NULL)
                return 0;
        }
        CUIXRibbonPanelMenuBar& bar = moveMenu->bar;
        // The pointer has moved since the popup opened: the moves are the user's, not the system's.
        bar.startCursor = bar.InitialCursorPos = CPoint(-1, -1);
        moveItem = moveItem % (kSubMenuEvery - 1) + 1;
        const CRect rectItem = bar.panel->GetElement(moveItem)->rect;
        moveRects[0] = moveRects[1];
        moveRects[1] = rectItem;
        Stopwatch watch;
        bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rectItem.left + 4, rectItem.CenterPoint().y));
        bar.UpdateWindow();
        ::GdiFlush();
        CRect rectBar;
        bar.GetClientRect(rectBar);
        moveSize = rectBar.Size();
        return watch.Seconds() * 1000.0;
    }

    void CloseMoveMenu()
    {
        if (moveMenu != NULL && ::IsWindow(moveMenu->GetSafeHwnd()))
            moveMenu->DestroyWindow();
        moveMenu = NULL;
        PumpAll();
    }

    // The floor under part h: a bare window of the popup's size invalidating the same two rectangles and painting
    // them as a bare menu would, the item left in the menu colour and the item entered in the highlight colour,
    // each with its label.
    double BareMove()
    {
        if (bareMove == NULL) {
            WNDCLASS wc = {};
            wc.lpfnWndProc = BareMoveProc;
            wc.hInstance = AfxGetInstanceHandle();
            wc.lpszClassName = _T("BenchBareMove");
            ::RegisterClass(&wc);
            bareMove = ::CreateWindowEx(0, wc.lpszClassName, _T("Bare"), WS_POPUP | WS_VISIBLE, 300, 20,
                                        moveSize.cx, moveSize.cy, NULL, NULL, wc.hInstance, NULL);
            ::SetWindowLongPtr(bareMove, GWLP_USERDATA, (LONG_PTR)this);
        }
        Stopwatch watch;
        ::InvalidateRect(bareMove, moveRects[0], FALSE);
        ::InvalidateRect(bareMove, moveRects[1], FALSE);
        ::UpdateWindow(bareMove);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }
    static LRESULT CALLBACK BareMoveProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        if (nMsg != WM_PAINT)
            return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
        const PopupBench* pBench = (const PopupBench*)::GetWindowLongPtr(hWnd, GWLP_USERDATA);
        PAINTSTRUCT ps;
        HDC hDC = ::BeginPaint(hWnd, &ps);
        HGDIOBJ hOldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
        ::SetBkMode(hDC, TRANSPARENT);
        for (int i = 0; pBench != NULL && i < 2; i++) {
            RECT rect = pBench->moveRects[i];
            ::FillRect(hDC, &rect, ::GetSysColorBrush(i == 0 ? COLOR_MENU : COLOR_HIGHLIGHT));
            ::SetTextColor(hDC, ::GetSysColor(i == 0 ? COLOR_MENUTEXT : COLOR_HIGHLIGHTTEXT));
            rect.left += 24;
            ::DrawText(hDC, _T("Item &1"), -1, &rect, DT_SINGLELINE | DT_VCENTER);
        }
        ::SelectObject(hDC, hOldFont);
        ::EndPaint(hWnd, &ps);
        return 0;
    }

    double BareFloor(const Opened& opened)
    {
        return BarePopupWindows(host.GetSafeHwnd(), opened.size, false, 0, opened.scrollBar);
    }
    // The same with the popup's layered shadow window.
    double BareShadowedFloor(const Opened& opened)
    {
        return BarePopupWindows(host.GetSafeHwnd(), opened.size, false,
                                CUIXVisualManager::GetInstance()->menuShadowDepth, opened.scrollBar);
    }

    Opened galleryOpened, dropDownOpened, collapsedOpened, subMenuOpened;
    CSize moveSize;

private:
    void Place(CUIXBaseRibbonElement& element, const CRect& rect)
    {
        element.SetParentCategory(&category);
        element.SetParentRibbonBar(&ribbon);
        element.rect = rect;
    }
    // The element's drop-down opened, painted and closed again.
    Opened Open(CUIXBaseRibbonElement& element)
    {
        const std::set<HWND> before = ThreadWindows();
        Stopwatch watch;
        element.OnShowPopupMenu();
        return Painted(element.popupMenu, watch, before);
    }
    // The time since the watch started once the popup and its bar painted, and the windows made since before;
    // the popup is destroyed afterwards unless asked to stay.
    static Opened Painted(CUIXPopupMenu* pPopup, Stopwatch& watch, const std::set<HWND>& before,
                          BOOL bDestroy = TRUE)
    {
        Opened opened;
        if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL) {
            printf("  ** the popup did not open **\n");
            return opened;
        }
        pPopup->UpdateWindow();
        pPopup->GetMenuBar()->UpdateWindow();
        ::GdiFlush();
        opened.ms = watch.Seconds() * 1000.0;
        TakeWindows(opened, pPopup, before);
        if (bDestroy) {
            pPopup->DestroyWindow();
            PumpAll();
        }
        return opened;
    }
    CUIXRibbonPanelMenu* OpenQuietly(CUIXBaseRibbonElement& element)
    {
        element.OnShowPopupMenu();
        PumpAll();
        return DYNAMIC_DOWNCAST(CUIXRibbonPanelMenu, element.popupMenu);
    }
    static double Record(Opened& kept, const Opened& opened)
    {
        kept = opened;
        return opened.ms;
    }

    int savedAnimation;
    CMemberFrame host; // the frame the popups open in
    CUIXRibbonBar ribbon;
    CUIXRibbonCategory category;
    std::unique_ptr<CUIXRibbonButton> menuButton;
    CUIXRibbonPanel* collapsedPanel = NULL; // the category's
    std::unique_ptr<CUIXRibbonPaletteButton> gallery;
    CUIXRibbonPanelMenu* moveMenu = NULL;   // deletes itself with its window
    int moveItem = 1;
    CRect moveRects[2];
    HWND bareMove = NULL;
};

// The part's best time against the best floor of bare windows of the popup's size, in the same run.
void ReportAgainstFloor(PopupBench& bench, const char* name, double (PopupBench::*run)(), const Opened& opened,
                        double dRatioGoal, int nRounds)
{
    // The rounds alternate with those of the floors, so that all see the same load of a shared machine.
    double best = (bench.*run)();
    double floor = 1e9;
    double shadowed = 1e9;
    for (int i = 0; i < nRounds; i++) {
        best = std::min(best, (bench.*run)());
        floor = std::min(floor, bench.BareFloor(opened));
        shadowed = std::min(shadowed, bench.BareShadowedFloor(opened));
    }
    // The goal is a ratio to the same windows done bare: frame, bar, tooltip and the look's layered shadow.
    ReportPart(name, best, shadowed * dRatioGoal);
    printf("  (the window system alone, the popup's bare windows of a %d x %d popup with its layered shadow: "
           "%.3f ms, %.1f times; without the shadow: %.3f ms, %.1f times; the popup's windows: %s)\n",
           (int)opened.size.cx, (int)opened.size.cy, shadowed, best / shadowed, floor, best / floor,
           opened.windows.c_str());
}

} // namespace popups
namespace keytips {

const int kBarCategories = 8;
const int kBarPanels = 10;
const int kBarElements = 12;
const CSize kBarSize(1400, 170);
const double kTipsRatioGoal = 1.5;

class KeyTipBench
{
public:
    KeyTipBench()
    {
        frame.Create(NULL, _T("Key tips"), WS_OVERLAPPEDWINDOW, CRect(CPoint(20, 20), kBarSize + CSize(40, 200)));
        bar.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), kBarSize), &frame, 0xE8FF);
        for (int c = 0; c < kBarCategories; c++) {
            CString strName;
            strName.Format(_T("Category %d\n%c"), c, (TCHAR)(_T('A') + c));
            CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(NULL, strName);
            bar.AddCategory(pCategory);
            for (int p = 0; p < kBarPanels; p++) {
                strName.Format(_T("Panel %d"), p);
                CUIXRibbonPanel* pPanel = new CUIXRibbonPanel(strName);
                pCategory->AddPanel(pPanel);
                for (int e = 0; e < kBarElements; e++) {
                    CString strText, strKeys;
                    strText.Format(_T("Item %d"), e);
                    strKeys.Format(_T("%c%c"), (TCHAR)(_T('A') + p), (TCHAR)(_T('A') + e));
                    CUIXRibbonButton* pButton = new CUIXRibbonButton(50000 + (UINT)(c * 1000 + p * 20 + e), strText);
                    pButton->SetKeys(strKeys);
                    pPanel->Add(pButton);
                }
            }
        }
        // Two contexts of two categories each, hidden but for the layout part.
        for (int c = 0; c < 4; c++) {
            CString strName;
            strName.Format(_T("Context tab %d"), c);
            bar.AddContextCategory(strName, c % 2 == 0 ? _T("Picture tools") : _T("Table tools"), 1 + c % 2,
                                   1 + c % 2);
        }
        bar.SetActiveCategory(bar.GetCategory(0));
        frame.ShowWindow(SW_SHOWNORMAL);
        frame.SetForegroundWindow();
        frame.SetFocus();
        PumpAll();
        bar.RecalcLayout();
        canvas.CreateCompatibleDC(NULL);
        hCanvas = CUIXDrawManager::CreateDibSection32(kBarSize);
        hOldBitmap = ::SelectObject(canvas.GetSafeHdc(), hCanvas);
        floorClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    }
    ~KeyTipBench()
    {
        bar.RemoveAllKeyTips();
        ::SelectObject(canvas.GetSafeHdc(), hOldBitmap);
        ::DeleteObject(hCanvas);
        bar.DestroyWindow();
        frame.DestroyWindow();
    }

    double Bar()
    {
        Stopwatch watch;
        bar.DoPaint(&canvas);
        ::GdiFlush();
        return watch.Seconds() * 1000.0;
    }

    // The bar laid out again with both contexts shown: the tab row grouped under the captions, the unchanged page.
    double Contexts()
    {
        bar.ShowContextCategories(1);
        bar.ShowContextCategories(2);
        Stopwatch watch;
        bar.RecalcLayout();
        const double dMs = watch.Seconds() * 1000.0;
        bar.HideAllContextCategories();
        return dMs;
    }

    // The tips of the target shown (NULL: the top level); their rectangles are kept for the floor.
    double Tips(CUIXBaseAccessibleObject* pTarget)
    {
        bar.RemoveAllKeyTips();
        PumpAll();
        Stopwatch watch;
        bar.ShowKeyTips(pTarget, FALSE);
        const double ms = watch.Seconds() * 1000.0;
        tipRects.clear();
        for (int i = 0; i < bar.keyTips.GetSize(); i++) {
            if (bar.keyTips[i]->GetSafeHwnd() != NULL)
                tipRects.push_back(bar.keyTips[i]->rect);
        }
        bar.RemoveAllKeyTips();
        PumpAll();
        return tipRects.empty() ? 1e9 : ms;
    }

    // The same popups made and shown by bare calls.
    double BareTips()
    {
        std::vector<HWND> windows;
        Stopwatch watch;
        for (const CRect& rect : tipRects) {
            HWND hWnd = ::CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, floorClass, _T(""), WS_POPUP, rect.left,
                                         rect.top, rect.Width(), rect.Height(), NULL, NULL, NULL, NULL);
            ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
            windows.push_back(hWnd);
        }
        const double ms = watch.Seconds() * 1000.0;
        for (HWND hWnd : windows)
            ::DestroyWindow(hWnd);
        PumpAll();
        return ms;
    }

    void ReportTips(const char* name, CUIXBaseAccessibleObject* pTarget, int nRounds)
    {
        const PartAndFloor measured =
            BestAgainstFloor(nRounds, [&] { return Tips(pTarget); }, [&] { return BareTips(); });
        const double best = measured.best, floor = measured.floor;
        ReportPart(name, best, floor * kTipsRatioGoal);
        printf("  (the window system alone, %d bare topmost tool popups made and shown: %.3f ms)\n",
               (int)tipRects.size(), floor);
    }

    CMemberFrameOf<CUIXFrameWnd> frame;
    CUIXRibbonBar bar;
    CDC canvas;
    HBITMAP hCanvas = NULL;
    HGDIOBJ hOldBitmap = NULL;
    CString floorClass;
    std::vector<CRect> tipRects;
};

} // namespace keytips

namespace minimised {

const double kPageRatioGoal = 2.0;

// The key-tip bench's bar, minimised: a tab's click drops its page down.
class PageBench : public keytips::KeyTipBench
{
public:
    PageBench() : savedAnimation(CUIXPopupMenu::AnimationType)
    {
        CUIXPopupMenu::AnimationType = 0;
        bar.ToggleMinimizeState();
        bar.SetWindowPos(NULL, 0, 0, keytips::kBarSize.cx, keytips::kBarSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        bar.RecalcLayout();
        PumpAll();
    }
    ~PageBench()
    {
        bar.CloseCategoryPopup();
        CUIXPopupMenu::AnimationType = savedAnimation;
    }

    // The page opened, painted and closed; its size is kept for the floor.
    double Page()
    {
        CUIXRibbonCategory* pCategory = bar.GetCategory(1);
        Stopwatch watch;
        bar.SetActiveCategory(pCategory);
        CUIXPopupMenu* pPopup = pCategory->GetTab().popupMenu;
        if (pPopup == NULL || pPopup->GetSafeHwnd() == NULL)
            return 0;
        pPopup->UpdateWindow();
        pPopup->GetMenuBar()->UpdateWindow();
        ::GdiFlush();
        CRect rectPopup;
        pPopup->GetWindowRect(rectPopup);
        pageSize = rectPopup.Size();
        bar.CloseCategoryPopup();
        const double dMs = watch.Seconds() * 1000.0;
        PumpAll();
        return dMs;
    }
    // The same windows done bare: frame, bar, tooltip and the look's layered shadow.
    double BarePage()
    {
        return BarePopupWindows(frame.GetSafeHwnd(), pageSize, true, CUIXVisualManager::GetInstance()->menuShadowDepth);
    }

    CSize pageSize;

private:
    int savedAnimation;
};

} // namespace minimised

namespace resize {

const int kSizes = 20;
const int kCategories = 4;
const int kHeight = 700;
const int kWidest = 1400;
const int kNarrowest = 360;
const double kResizeRatioGoal = 1.5;

// The frame's width at a step: from wide to narrow over the first half, so that the panels collapse one by one, and
// back to wide over the second, so that they open again.
int WidthAt(int nStep)
{
    const int nHalf = kSizes / 2;
    const int nFromWide = nStep < nHalf ? nStep : kSizes - 1 - nStep;
    return kWidest - (kWidest - kNarrowest) * nFromWide / (nHalf - 1);
}

// A gallery of twelve 32 x 32 images, as a program gives it a bitmap of its own.
CUIXRibbonPaletteButton* MakeGallery(UINT nID)
{
    CUIXRibbonPaletteButton* pGallery = new CUIXRibbonPaletteButton(nID, _T("Styles"), 3, 3, 0, 0);
    pGallery->images.SetImageSize(CSize(32, 32));
    HBITMAP hStrip = MakeStrip(32, 12);
    pGallery->images.AddBitmap(hStrip, TRUE);
    ::DeleteObject(hStrip);
    pGallery->itemCount = pGallery->images.GetCount();
    return pGallery;
}

// The document under the ribbon: a child window filled with white.
class CDocumentWnd : public CWnd
{
public:
    BOOL Create(CWnd* pParent)
    {
        const CString strClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH));
        return CWnd::Create(strClass, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, AFX_IDW_PANE_FIRST);
    }
};

// A frame that makes its ribbon bar as a program does: in its creation, a control bar at the top, with pages of
// large and small buttons, a split button, a buttons group, a check box, an edit with spin buttons and a gallery.
class CResizeFrame : public CUIXFrameWnd
{
public:
    CUIXRibbonBar ribbon;
    CDocumentWnd document;

protected:
    void PostNcDestroy() override {}
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!ribbon.Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), this, AFX_IDW_TOOLBAR))
            return -1;
        for (int c = 0; c < kCategories; c++)
            BuildCategory(c);
        ribbon.SetActiveCategory(ribbon.GetCategory(0));
        AddControlBar(&ribbon);
        return document.Create(this) ? 0 : -1;
    }
    void BuildCategory(int c)
    {
        CString strName;
        strName.Format(_T("Category %d"), c);
        CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(&ribbon, strName, 0, 0, CSize(16, 16), CSize(32, 32));
        for (int nSize : {16, 32}) {
            HBITMAP hStrip = MakeStrip(nSize, kImages);
            pCategory->GetImages(nSize == 32).AddBitmap(hStrip, TRUE);
            ::DeleteObject(hStrip);
        }
        ribbon.AddCategory(pCategory);
        const UINT nBase = 60000 + (UINT)c * 100;
        // Clipboard: a large split button and small buttons beside it.
        CUIXRibbonPanel* pClipboard = new CUIXRibbonPanel(_T("Clipboard"));
        pCategory->AddPanel(pClipboard);
        CUIXRibbonButton* pPaste = new CUIXRibbonButton(nBase + 1, _T("Paste"), 0, 0);
        pPaste->AddSubItem(new CUIXRibbonButton(nBase + 2, _T("Paste special"), 1));
        pClipboard->Add(pPaste);
        pClipboard->Add(new CUIXRibbonButton(nBase + 3, _T("Cut"), 2));
        pClipboard->Add(new CUIXRibbonButton(nBase + 4, _T("Copy"), 3));
        pClipboard->Add(new CUIXRibbonButton(nBase + 5, _T("Format painter"), 4));
        // Font: a buttons group, a check box and an edit with spin buttons.
        CUIXRibbonPanel* pFont = new CUIXRibbonPanel(_T("Font"));
        pCategory->AddPanel(pFont);
        CUIXRibbonButtonsGroup* pGroup = new CUIXRibbonButtonsGroup;
        for (int i = 0; i < 3; i++)
            pGroup->AddButton(new CUIXRibbonButton(nBase + 10 + i, _T(""), 5 + i));
        pFont->Add(pGroup);
        pFont->Add(new CUIXRibbonCheckBox(nBase + 13, _T("Wrap text")));
        CUIXRibbonEdit* pSize = new CUIXRibbonEdit(nBase + 14, 48, _T("Size"));
        pSize->EnableSpinButtons(6, 72);
        pSize->SetEditText(_T("10"));
        pFont->Add(pSize);
        // Styles: a gallery in the panel.
        CUIXRibbonPanel* pStyles = new CUIXRibbonPanel(_T("Styles"));
        pCategory->AddPanel(pStyles);
        pStyles->Add(MakeGallery(nBase + 20));
        // Insert: large buttons.
        CUIXRibbonPanel* pInsert = new CUIXRibbonPanel(_T("Insert"));
        pCategory->AddPanel(pInsert);
        const LPCTSTR aszLarge[] = {_T("Table"), _T("Picture"), _T("Chart"), _T("Shapes")};
        for (int i = 0; i < (int)_countof(aszLarge); i++)
            pInsert->Add(new CUIXRibbonButton(nBase + 30 + i, aszLarge[i], 8 + i, 8 + i));
        // Editing: small buttons with labels.
        CUIXRibbonPanel* pEditing = new CUIXRibbonPanel(_T("Editing"));
        pCategory->AddPanel(pEditing);
        const LPCTSTR aszSmall[] = {_T("Find"), _T("Replace"), _T("Select all"), _T("Go to"), _T("Sort"), _T("Filter")};
        for (int i = 0; i < (int)_countof(aszSmall); i++)
            pEditing->Add(new CUIXRibbonButton(nBase + 40 + i, aszSmall[i], 12 + i));
        // Review: large buttons and a launcher.
        CUIXRibbonPanel* pReview = new CUIXRibbonPanel(_T("Review"));
        pCategory->AddPanel(pReview);
        pReview->GetLaunchButton().id = nBase + 50;
        const LPCTSTR aszReview[] = {_T("Spelling"), _T("Comments"), _T("Track changes")};
        for (int i = 0; i < (int)_countof(aszReview); i++)
            pReview->Add(new CUIXRibbonButton(nBase + 51 + i, aszReview[i], 16 + i, 16 + i));
    }
    afx_msg void OnCommand(UINT) {}
    afx_msg void OnUpdateCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CResizeFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(60000, 60999, &CResizeFrame::OnCommand)
    ON_UPDATE_COMMAND_UI_RANGE(60000, 60999, &CResizeFrame::OnUpdateCommand)
END_MESSAGE_MAP()

// The child windows of a frame at one size, in the frame's client coordinates.
using ChildRects = std::vector<CRect>;

// The bare floor: a Win32 frame whose children take, at each size, the rectangles the library frame's windows had
// there; each child fills itself and draws a line of text.
LRESULT CALLBACK BareChildProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_ERASEBKGND)
        return 1;
    if (nMsg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hDC = ::BeginPaint(hWnd, &ps);
        RECT rect;
        ::GetClientRect(hWnd, &rect);
        ::FillRect(hDC, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
        ::SetBkMode(hDC, TRANSPARENT);
        HGDIOBJ hOldFont = ::SelectObject(hDC, g_uixGlobalData.fontRegular.GetSafeHandle());
        ::DrawText(hDC, _T("Child window"), -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        ::SelectObject(hDC, hOldFont);
        ::EndPaint(hWnd, &ps);
        return 0;
    }
    return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
}

const std::vector<ChildRects>* g_pBareLayouts = NULL;
int g_nBareStep = 0;

LRESULT CALLBACK BareFrameProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_SIZE && g_pBareLayouts != NULL && g_nBareStep < (int)g_pBareLayouts->size()) {
        const ChildRects& rects = (*g_pBareLayouts)[g_nBareStep];
        HDWP hDefer = ::BeginDeferWindowPos((int)rects.size());
        int i = 0;
        for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL && i < (int)rects.size();
             hChild = ::GetWindow(hChild, GW_HWNDNEXT), i++) {
            const CRect& rect = rects[i];
            hDefer = ::DeferWindowPos(hDefer, hChild, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                      SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ::EndDeferWindowPos(hDefer);
        return 0;
    }
    return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
}

class ResizeBench
{
public:
    ResizeBench()
    {
        frame.Create(NULL, _T("Resized ribbon"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(0, 0, kWidest, kHeight));
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        frame.RecalcLayout();
        PumpAll();
        frame.UpdateWindow();
        // The library frame's windows at each size, which the floor repeats.
        for (int i = 0; i < kSizes; i++) {
            Resize(frame.GetSafeHwnd(), i);
            layouts.push_back(Children());
        }
        barIndex = documentIndex = -1;
        int nIndex = 0;
        for (HWND hWnd : EnumChildren()) {
            if (hWnd == frame.ribbon.GetSafeHwnd())
                barIndex = nIndex;
            else if (hWnd == frame.document.GetSafeHwnd())
                documentIndex = nIndex;
            nIndex++;
        }
        // Windows that come and go between sizes (an edit's control) stay in the floor as empty rectangles.
        size_t nChildren = 0;
        for (const ChildRects& rects : layouts)
            nChildren = std::max(nChildren, rects.size());
        for (ChildRects& rects : layouts)
            rects.resize(nChildren);
        WNDCLASS wc = {};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = BareChildProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.lpszClassName = _T("BenchBareResizeChild");
        ::RegisterClass(&wc);
        wc.style = 0;
        wc.lpfnWndProc = BareFrameProc;
        wc.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = _T("BenchBareResizeFrame");
        ::RegisterClass(&wc);
        g_pBareLayouts = &layouts;
        g_nBareStep = 0;
        hBare = ::CreateWindowEx(0, _T("BenchBareResizeFrame"), _T("Bare"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                                 0, kWidest, kHeight, NULL, NULL, AfxGetInstanceHandle(), NULL);
        for (size_t i = 0; i < layouts[0].size(); i++)
            ::CreateWindowEx(0, _T("BenchBareResizeChild"), NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0,
                             0, hBare, NULL, AfxGetInstanceHandle(), NULL);
        ::ShowWindow(hBare, SW_SHOWNOACTIVATE);
        ::UpdateWindow(hBare);
        PumpAll();
    }
    ~ResizeBench()
    {
        g_pBareLayouts = NULL;
        ::DestroyWindow(hBare);
        frame.DestroyWindow();
    }

    // The library frame taken through the sizes, each painted whole.
    double Library() { return Walk(frame.GetSafeHwnd()); }
    // The bare frame and its children through the same sizes.
    double Bare() { return Walk(hBare); }

    // The bar alone in the widest frame, taken through the widths it has in the frame at each size (the frame's
    // layout moves it so), each size painted: what the ribbon costs without the frame's own resize.
    double LibraryBar()
    {
        WidestFrame(frame.GetSafeHwnd());
        Stopwatch watch;
        for (int i = 0; i < kSizes; i++) {
            const CRect& rect = layouts[i][barIndex];
            frame.ribbon.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                      SWP_NOZORDER | SWP_NOACTIVATE);
            PumpAll();
            frame.UpdateWindow();
            ::GdiFlush();
        }
        return watch.Seconds() * 1000.0;
    }
    // The bare children in the widest bare frame moved to the library's rectangles at each size (the document's
    // stays), each size painted.
    double BareBar()
    {
        WidestFrame(hBare);
        Stopwatch watch;
        for (int i = 0; i < kSizes; i++) {
            const ChildRects& rects = layouts[i];
            HDWP hDefer = ::BeginDeferWindowPos((int)rects.size());
            int j = 0;
            for (HWND hChild = ::GetWindow(hBare, GW_CHILD); hChild != NULL && j < (int)rects.size();
                 hChild = ::GetWindow(hChild, GW_HWNDNEXT), j++) {
                if (j == documentIndex)
                    continue;
                hDefer = ::DeferWindowPos(hDefer, hChild, NULL, rects[j].left, rects[j].top, rects[j].Width(),
                                          rects[j].Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            }
            ::EndDeferWindowPos(hDefer);
            PumpAll();
            ::UpdateWindow(hBare);
            ::GdiFlush();
        }
        return watch.Seconds() * 1000.0;
    }

    size_t ChildCount() const { return layouts.empty() ? 0 : layouts[0].size(); }

private:
    static void Resize(HWND hFrame, int nStep)
    {
        g_nBareStep = nStep;
        ::SetWindowPos(hFrame, NULL, 0, 0, WidthAt(nStep), kHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        PumpAll();
        ::UpdateWindow(hFrame);
        ::GdiFlush();
    }
    static void WidestFrame(HWND hFrame)
    {
        g_nBareStep = 0;
        ::SetWindowPos(hFrame, NULL, 0, 0, kWidest, kHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        PumpAll();
        ::UpdateWindow(hFrame);
    }
    static double Walk(HWND hFrame)
    {
        // Start from the narrowest size, so that the first step is a change too.
        ::SetWindowPos(hFrame, NULL, 0, 0, kNarrowest - 20, kHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        PumpAll();
        ::UpdateWindow(hFrame);
        Stopwatch watch;
        for (int i = 0; i < kSizes; i++)
            Resize(hFrame, i);
        return watch.Seconds() * 1000.0;
    }
    // Every window under the frame.
    std::vector<HWND> EnumChildren()
    {
        std::vector<HWND> windows;
        ::EnumChildWindows(frame.GetSafeHwnd(), &AddWindow, (LPARAM)&windows);
        return windows;
    }
    // A named callback: a lambda has no stdcall form in the 32-bit build.
    static BOOL CALLBACK AddWindow(HWND hWnd, LPARAM lParam)
    {
        ((std::vector<HWND>*)lParam)->push_back(hWnd);
        return TRUE;
    }
    // Every window under the frame, in the frame's client coordinates; empty when hidden.
    ChildRects Children()
    {
        ChildRects rects;
        for (HWND hWnd : EnumChildren()) {
            CRect rect;
            ::GetWindowRect(hWnd, rect);
            ::MapWindowPoints(NULL, frame.GetSafeHwnd(), (LPPOINT)&rect, 2);
            if (!::IsWindowVisible(hWnd))
                rect.SetRectEmpty();
            rects.push_back(rect);
        }
        return rects;
    }

    CResizeFrame frame;
    HWND hBare = NULL;
    std::vector<ChildRects> layouts;
    int barIndex = -1;
    int documentIndex = -1;
};

// The gallery of that frame's first page dropped down as a program's user drops it: from the gallery on the page
// of a frame as wide as a screen, in the look given, with the popups' default animation and shadow; against the
// floor of the same windows made bare (the popup's size, its scroll bar, its tooltip, its layered shadow).
class ProgramGalleryBench
{
public:
    explicit ProgramGalleryBench(CRuntimeClass* pLook)
    {
        if (pLook == RUNTIME_CLASS(CUIXVisualManager2007))
            CUIXVisualManager2007::SetStyle(CUIXVisualManager2007::VS2007_Blue);
        CUIXVisualManager::SetManagerClass(pLook);
        frame.Create(NULL, _T("Gallery"), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(0, 0, 1280, 800));
        frame.ShowWindow(SW_SHOWNOACTIVATE);
        frame.RecalcLayout();
        PumpAll();
        frame.UpdateWindow();
        gallery = DYNAMIC_DOWNCAST(CUIXRibbonPaletteButton, frame.ribbon.FindByID(60020, TRUE, TRUE));
        if (gallery == NULL || gallery->rect.IsRectEmpty())
            printf("  ** the gallery is not on the page **\n");
    }
    ~ProgramGalleryBench()
    {
        frame.DestroyWindow();
        CUIXVisualManager::SetManagerClass(NULL);
    }

    // The drop-down made, shown and painted; closed after the measurement and the frame repainted under it.
    double Open()
    {
        if (gallery == NULL || gallery->rect.IsRectEmpty())
            return -1;
        const popups::DroppedGallery dropped = popups::DropDownGalleryTimed(gallery);
        if (dropped.popup == NULL)
            return -1;
        opened = dropped;
        // The look's shadow is a layered window of its own beside the popup.
        shadowDepth = popups::LayeredWindowSince(dropped.before, false)
                          ? std::max(1, CUIXVisualManager::GetInstance()->menuShadowDepth)
                          : 0;
        dropped.popup->DestroyWindow();
        PumpAll();
        frame.UpdateWindow();
        return dropped.ms;
    }
    double Floor()
    {
        return BarePopupWindows(frame.GetSafeHwnd(), opened.size, false, shadowDepth, opened.scrollBar);
    }
    double UnshadowedFloor() { return BarePopupWindows(frame.GetSafeHwnd(), opened.size, false, 0, opened.scrollBar); }

    popups::Opened opened; // the last drop-down's
    int shadowDepth = 0;

private:
    CResizeFrame frame;
    CUIXRibbonPaletteButton* gallery = NULL;
};

} // namespace resize

namespace guide {

using ribbonprogram::CProgramFrame;

// Every window of the frame painted now, what a message loop would paint next.
void PaintAll(HWND hFrame)
{
    ::RedrawWindow(hFrame, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::GdiFlush();
}

// The guide's program in the look given: its frame shown at 1,280 x 800.
class ProgramBench
{
public:
    explicit ProgramBench(const ribbonprogram::Look& look)
    {
        ribbonprogram::SetLook(look);
        ribbonprogram::ShowProgramFrame(frame);
        layout = TakeLayout(frame.GetSafeHwnd());
        CRect rect;
        frame.GetWindowRect(rect);
        bare = std::make_unique<BareProgram>(frame.GetSafeHwnd(), layout, rect.Size());
    }
    ~ProgramBench()
    {
        bare.reset();
        ribbonprogram::DestroyProgramFrame(frame);
        CUIXVisualManager::SetManagerClass(NULL);
    }

    CProgramFrame frame;
    Layout layout;
    std::unique_ptr<BareProgram> bare;
};

// A gallery of the frame dropped down as a user drops it, with the popups' default animation and shadow: made, shown
// and painted, until its shadow shows too. The Home page's (six images of 16 x 16) or the Insert page's (six of
// 32 x 32; the page is brought to the top first). Its floors: the bare windows of the popup's size (a top-level
// window, a child, a tooltip, a scroll bar where the popup has one) with the bare layered shadow the look's popup
// adds, and the same with no shadow.
class GalleryBench : public ProgramBench
{
public:
    GalleryBench(const ribbonprogram::Look& look, bool bLarge) : ProgramBench(look), large(bLarge)
    {
        if (large && frame.shapes != NULL) {
            frame.ribbon.SetActiveCategory(frame.shapes->parentCategory);
            PumpAll();
            frame.UpdateWindow();
        }
    }

    double Open()
    {
        CUIXRibbonPaletteButton* pGallery = large ? frame.shapes : frame.home.styles;
        if (pGallery == NULL || pGallery->rect.IsRectEmpty())
            return -1;
        const popups::DroppedGallery dropped = popups::DropDownGalleryTimed(pGallery);
        if (dropped.popup == NULL)
            return -1;
        opened = dropped;
        // The look's shadow, a layered window beside the popup, made and shown with it or when the message loop
        // comes to it after the popup has painted: how long after the popup it shows (0: with it; the time the
        // search for it takes is not counted).
        shadowDepth = 0;
        shadowLater = -1;
        if (popups::LayeredWindowSince(dropped.before, true)) {
            shadowLater = 0;
        } else {
            Stopwatch shadowWatch;
            while (shadowWatch.Seconds() < 0.5) {
                MSG msg;
                if (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE))
                    AfxPumpMessage();
                else
                    ::MsgWaitForMultipleObjects(0, NULL, FALSE, 1, QS_ALLINPUT);
                if (popups::LayeredWindowSince(dropped.before, true)) {
                    shadowLater = shadowWatch.Seconds() * 1000.0;
                    break;
                }
            }
        }
        if (shadowLater >= 0)
            shadowDepth = std::max(1, CUIXVisualManager::GetInstance()->menuShadowDepth);
        dropped.popup->DestroyWindow();
        PumpAll();
        frame.UpdateWindow();
        return dropped.ms + std::max(0.0, shadowLater);
    }
    double Floor()
    {
        return BarePopupWindows(frame.GetSafeHwnd(), opened.size, false, std::max(shadowDepth, 1), opened.scrollBar);
    }
    double UnshadowedFloor() { return BarePopupWindows(frame.GetSafeHwnd(), opened.size, false, 0, opened.scrollBar); }

    const bool large;
    popups::Opened opened; // the last drop-down's
    int shadowDepth = 0;
    double shadowLater = -1; // the milliseconds from the painted popup to its shown shadow; -1: none
};

// The backstage view opened by the application button and closed again, the frame painted whole after each as the
// message loop paints it. Its floors: in the program's own frame, its children but the ribbon hidden, a bare child
// of the view's rectangle made, painted and destroyed, and the children shown and painted again; and the same in
// the bare copy of the frame, whose windows are bare.
class BackstageBench : public ProgramBench
{
public:
    using ProgramBench::ProgramBench;

    double Open()
    {
        Stopwatch watch;
        if (!frame.applicationButton.ShowMainMenu())
            return -1;
        CUIXRibbonBackstageView* pView = FindView();
        if (pView == NULL)
            return -1;
        PaintAll(frame.GetSafeHwnd());
        pView->GetWindowRect(viewRect);
        frame.ScreenToClient(viewRect);
        pView->SendMessage(WM_CLOSE);
        PaintAll(frame.GetSafeHwnd());
        return watch.Seconds() * 1000.0;
    }
    // The frame's own windows hidden and shown round a bare view.
    double Floor() { return BareView(frame.GetSafeHwnd(), frame.ribbon.GetSafeHwnd()); }
    // The same in the bare copy of the frame.
    double BareFloor() { return BareView(bare->Frame(), bare->BareFor(frame.ribbon.GetSafeHwnd())); }

    CRect viewRect;

private:
    double BareView(HWND hFrame, HWND hKeep)
    {
        std::vector<HWND> hidden;
        Stopwatch watch;
        for (HWND hChild = ::GetWindow(hFrame, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            if (hChild != hKeep && ::IsWindowVisible(hChild)) {
                hidden.push_back(hChild);
                ::ShowWindow(hChild, SW_HIDE);
            }
        }
        const HWND hView = ::CreateWindowEx(0, AfxRegisterWndClass(CS_SAVEBITS, NULL, (HBRUSH)(COLOR_BTNFACE + 1)),
                                           NULL, WS_CHILD | WS_VISIBLE, viewRect.left, viewRect.top, viewRect.Width(),
                                           viewRect.Height(), hFrame, NULL, AfxGetInstanceHandle(), NULL);
        PaintAll(hFrame);
        ::DestroyWindow(hView);
        for (HWND hChild : hidden)
            ::ShowWindow(hChild, SW_SHOWNOACTIVATE);
        PaintAll(hFrame);
        return watch.Seconds() * 1000.0;
    }
    CUIXRibbonBackstageView* FindView()
    {
        for (HWND hChild = ::GetWindow(frame.GetSafeHwnd(), GW_CHILD); hChild != NULL;
             hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            if (auto* pView = DYNAMIC_DOWNCAST(CUIXRibbonBackstageView, CWnd::FromHandlePermanent(hChild)))
                return pView;
        return NULL;
    }
};

// The looks the guide's program is measured in.
const int kGuideLooks[] = {0, 3, 7};

// Each of the guide's looks measured by a bench of its own (made by make): the best of the rounds of Open, of Floor
// and of a second floor, reported as "<prefix>-<look>" against Floor times the goal; then the part's line of figures.
template <class TBench, class TMake, class TDetails>
void ReportEachLook(const char* lpszPrefix, double goal, int nRounds, TMake make, double (TBench::*pSecondFloor)(),
                    TDetails details)
{
    for (int iLook : kGuideLooks) {
        std::unique_ptr<TBench> bench = make(ribbonprogram::kLooks[iLook]);
        double best = 1e9, floor = 1e9, second = 1e9;
        // The processor time of the thread and the servers over all rounds, which other work on the machine
        // inflates far less than the wall clock.
        double openCpu = 0, floorCpu = 0;
        const auto cpu = [](double& sum, auto work) {
            const ServerClock servers;
            const Stopwatch watch;
            const double ms = work();
            sum += (watch.ThreadSeconds() + servers.Seconds()) * 1000.0;
            return ms;
        };
        for (int i = 0; i < nRounds; i++) {
            best = std::min(best, cpu(openCpu, [&] { return bench->Open(); }));
            floor = std::min(floor, cpu(floorCpu, [&] { return bench->Floor(); }));
            second = std::min(second, ((*bench).*pSecondFloor)());
        }
        char name[32];
        snprintf(name, sizeof(name), "%s-%s", lpszPrefix, CStringA(ribbonprogram::kLooks[iLook].name).GetString());
        ReportPart(name, best, floor * goal);
        details(*bench, best, floor, second);
        if (floorCpu > 0)
            printf("  (processor time%s, the mean of %d rounds: %.1f ms against the first floor's %.1f ms, %.2f times)\n",
                   ServerClock::Known() ? " of the thread and the servers" : " of the thread", nRounds,
                   openCpu / nRounds, floorCpu / nRounds, openCpu / floorCpu);
    }
}

void Report(const std::string& parts, int nRounds)
{
    if (parts.find('x') != std::string::npos) {
        for (bool bLarge : {false, true}) {
            printf("the guide's ribbon program (1,280 x 800; tree, list and planner panes, a status bar): the %s "
                   "gallery dropped down until its shadow shows\n",
                   bLarge ? "Insert page's large" : "Home page's");
            ReportEachLook(
                bLarge ? "galL" : "gal", popups::kGalleryRatioGoal, nRounds,
                [bLarge](const ribbonprogram::Look& look) { return std::make_unique<GalleryBench>(look, bLarge); },
                &GalleryBench::UnshadowedFloor, [](GalleryBench& bench, double best, double floor, double bare) {
                    printf("  (a bare %d x %d popup%s with a bare layered shadow: %.3f ms, %.2f times; with no "
                           "shadow: %.3f ms, %.2f times; the popup's windows: %s; its shadow shown %.1f ms after it "
                           "painted)\n",
                           (int)bench.opened.size.cx, (int)bench.opened.size.cy,
                           bench.opened.scrollBar ? " and a scroll bar" : "", floor, best / floor, bare, best / bare,
                           bench.opened.windows.c_str(), bench.shadowLater);
                });
        }
    }
    if (parts.find('y') != std::string::npos) {
        printf("the guide's ribbon program: its backstage view opened and closed, the frame painted after each\n");
        ReportEachLook(
            "bs", backstage::kOpenRatioGoal, nRounds,
            [](const ribbonprogram::Look& look) { return std::make_unique<BackstageBench>(look); },
            &BackstageBench::BareFloor, [](BackstageBench& bench, double best, double floor, double bare) {
                printf("  (the frame's own windows hidden and shown round a bare %d x %d view: %.3f ms, %.2f times; "
                       "the same in a bare copy of the frame: %.3f ms, %.2f times)\n",
                       bench.viewRect.Width(), bench.viewRect.Height(), floor, best / floor, bare, best / bare);
            });
    }
}

} // namespace guide

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_ribbon", argc, argv, kRounds, "123456789abcdefgijkhmnpqrstuvwxy", nRounds, parts))
        return 1;
    CUIXVisualManager::GetInstance();
    {
        Bench bench;
        printf("bench_ribbon: a panel of %d elements on a memory DC; best of %d rounds\n", kElements, nRounds);
        using Part = BenchPart<Bench>;
        const Part all[] = {
            {'1', "widths", 10.0, &Bench::Widths},
            {'2', "mapped", 1.0, &Bench::Mapped},
            {'3', "layout", 1.0, &Bench::Layout},
            {'4', "paint", 6.0, &Bench::Paint},
            {'5', "reduce", 4.0, &Bench::Reduce},
            {'6', "same", 0.1, &Bench::Same},
            {'7', "page", 15.0, &Bench::Page},
            {'8', "find", 20.0, &Bench::Find},
            {'9', "hit", 0.05, &Bench::Hit},
        };
        RunParts(bench, all, parts, nRounds);
    }
    {
        ImageEditorBench bench;
        using Part = BenchPart<ImageEditorBench>;
        const Part all[] = {
            {'a', "grid", 5.0, &ImageEditorBench::Grid},
            {'b', "fill", 2.0, &ImageEditorBench::Fill},
        };
        RunParts(bench, all, parts, nRounds);
    }
    {
        using namespace gallery;
        GalleryBench bench;
        printf("catalogue of %d + %d x %d menus of %d items; gallery of %d icons in %d columns\n", kMenus, kTemplates,
               kTemplateMenus, kItems, kIcons, kColumns);
        using Part = BenchPart<GalleryBench>;
        const Part all[] = {
            {'c', "catalogue", 30.0, &GalleryBench::Catalogue},
            {'d', "layout", 10.0, &GalleryBench::Layout},
        };
        RunParts(bench, all, parts, nRounds);
        if (parts.find('e') != std::string::npos) {
            const PartAndFloor measured =
                BestAgainstFloor(nRounds, [&] { return bench.Scroll(); }, [&] { return bench.BareScroll(); });
            const double best = measured.best, floor = measured.floor;
            ReportPart("scroll", best, floor * kScrollRatioGoal);
            printf("  (the window system alone, a bare window scrolled a row and its strip painted: %.3f ms)\n", floor);
        }
        if (parts.find('f') != std::string::npos) {
            const PartAndFloor measured =
                BestAgainstFloor(nRounds, [&] { return bench.Commands(); }, [&] { return bench.BareCommands(); });
            const double best = measured.best, floor = measured.floor;
            bench.CloseCommandsPage();
            ReportPart("commands", best, floor * kCommandsRatioGoal);
            printf("  (the window system alone, a bare owner-drawn list filled with the %d names, sorted, and painted: "
                   "%.3f ms)\n",
                   kCommands, floor);
        }
    }
    {
        appmenu::MenuBench bench;
        if (parts.find('m') != std::string::npos) {
            double best = 1e9;
            for (int i = 0; i < nRounds; i++)
                best = std::min(best, bench.Search());
            ReportPart("search", best, 10.0);
        }
        if (parts.find('n') != std::string::npos) {
            const PartAndFloor measured =
                BestAgainstFloor(nRounds, [&] { return bench.Repaint(); }, [&] { return bench.BareRepaint(); });
            const double best = measured.best, floor = measured.floor;
            ReportPart("repaint", best, floor * appmenu::kRepaintRatioGoal);
            printf("  (the window system alone, a bare popup of the menu's size filled and given its lines: %.3f ms)\n",
                   floor);
        }
    }
    {
        backstage::StageBench bench;
        if (parts.find('p') != std::string::npos) {
            double best = 1e9;
            for (int i = 0; i < nRounds; i++)
                best = std::min(best, bench.Progress());
            ReportPart("progress", best, 1000.0);
        }
        if (parts.find('q') != std::string::npos) {
            const PartAndFloor measured =
                BestAgainstFloor(nRounds, [&] { return bench.Open(); }, [&] { return bench.BareOpen(); });
            const double best = measured.best, floor = measured.floor;
            ReportPart("backstage", best, floor * backstage::kOpenRatioGoal);
            printf("  (the window system alone, a bare child of the view's size made, painted and destroyed and the "
                   "%d children hidden and shown: %.3f ms)\n",
                   backstage::kChildren, floor);
        }
    }
    {
        using namespace popups;
        PopupBench bench;
        printf("ribbon popups: a drop-down of %d items, a collapsed panel of %d buttons, a gallery of %d icons\n",
               kDropDownItems, kCollapsedElements, kGalleryIcons);
        const struct {
            char number;
            const char* name;
            double (PopupBench::*run)();
            const Opened& opened;
            double ratio;
        } opens[] = {
            {'g', "gallery", &PopupBench::Gallery, bench.galleryOpened, kGalleryRatioGoal},
            {'i', "dropdown", &PopupBench::DropDown, bench.dropDownOpened, kOpenRatioGoal},
            {'j', "collapsed", &PopupBench::Collapsed, bench.collapsedOpened, kOpenRatioGoal},
            {'k', "submenu", &PopupBench::SubMenu, bench.subMenuOpened, kSubMenuRatioGoal},
        };
        for (const auto& open : opens) {
            if (parts.find(open.number) != std::string::npos)
                ReportAgainstFloor(bench, open.name, open.run, open.opened, open.ratio, nRounds);
        }
        if (parts.find('h') != std::string::npos) {
            double best = 1e9;
            double floor = 1e9;
            for (int i = 0; i < nRounds * 4; i++)
                best = std::min(best, bench.Move());
            bench.CloseMoveMenu();
            for (int i = 0; i < nRounds * 4; i++)
                floor = std::min(floor, bench.BareMove());
            ReportPart("move", best, floor * kMoveRatioGoal);
            printf("  (the window system alone, a bare %d x %d window painting the same two items, fill and label: %.3f ms)\n",
                   (int)bench.moveSize.cx, (int)bench.moveSize.cy, floor);
        }
    }
    if (parts.find_first_of("rst") != std::string::npos) {
        using namespace keytips;
        KeyTipBench bench;
        printf("a ribbon bar of %d categories of %d panels of %d elements in a frame\n", kBarCategories, kBarPanels,
               kBarElements);
        using Part = BenchPart<KeyTipBench>;
        const Part all[] = {
            {'r', "bar", 15.0, &KeyTipBench::Bar},
            {'t', "contexts", 0.5, &KeyTipBench::Contexts},
        };
        RunParts(bench, all, parts, nRounds);
        if (parts.find('s') != std::string::npos) {
            bench.ReportTips("tips", NULL, nRounds);
            bench.ReportTips("descend", bench.bar.GetActiveCategory(), nRounds);
        }
    }
    if (parts.find('u') != std::string::npos) {
        minimised::PageBench bench;
        const PartAndFloor measured =
            BestAgainstFloor(nRounds, [&] { return bench.Page(); }, [&] { return bench.BarePage(); });
        const double best = measured.best, floor = measured.floor;
        ReportPart("minimised", best, floor * minimised::kPageRatioGoal);
        printf("  (the window system alone, the bare windows of a %d x %d page with its shadow made, shown and "
               "destroyed: %.3f ms)\n",
               (int)bench.pageSize.cx, (int)bench.pageSize.cy, floor);
    }
    if (parts.find('w') != std::string::npos) {
        const struct {
            const char* name;
            CRuntimeClass* look;
        } looks[] = {{"galprog", RUNTIME_CLASS(CUIXVisualManager)}, {"galpr07", RUNTIME_CLASS(CUIXVisualManager2007)}};
        for (const auto& look : looks) {
            resize::ProgramGalleryBench bench(look.look);
            double best = 1e9, floor = 1e9, unshadowed = 1e9;
            for (int i = 0; i < nRounds; i++) {
                best = std::min(best, bench.Open());
                floor = std::min(floor, bench.Floor());
                unshadowed = std::min(unshadowed, bench.UnshadowedFloor());
            }
            ReportPart(look.name, best, floor * popups::kGalleryRatioGoal);
            printf("  (the window system alone, the bare windows of a %d x %d popup%s%s: %.3f ms, %.2f times; with "
                   "no shadow: %.3f ms, %.2f times; the popup's windows: %s)\n",
                   (int)bench.opened.size.cx, (int)bench.opened.size.cy,
                   bench.opened.scrollBar ? " with a scroll bar" : "",
                   bench.shadowDepth > 0 ? " and its layered shadow" : "", floor, best / floor, unshadowed,
                   best / unshadowed, bench.opened.windows.c_str());
        }
    }
    guide::Report(parts, nRounds);
    if (parts.find('v') != std::string::npos) {
        resize::ResizeBench bench;
        const PartAndFloor measured =
            BestAgainstFloor(nRounds, [&] { return bench.Library(); }, [&] { return bench.Bare(); });
        ReportPart("resize", measured.best, measured.floor * resize::kResizeRatioGoal);
        printf("  (the window system alone, a bare frame with %d bare child windows through the same %d sizes: "
               "%.3f ms; %.2f times)\n",
               (int)bench.ChildCount(), resize::kSizes, measured.floor, measured.best / measured.floor);
        const PartAndFloor bar =
            BestAgainstFloor(nRounds, [&] { return bench.LibraryBar(); }, [&] { return bench.BareBar(); });
        ReportPart("resizebar", bar.best, bar.floor * resize::kResizeRatioGoal);
        printf("  (the bar alone in the widest frame through its widths at those sizes, against the bare children "
               "moved the same: %.3f ms; %.2f times)\n",
               bar.floor, bar.best / bar.floor);
    }
    return 0;
}
