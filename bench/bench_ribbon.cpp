// bench_ribbon - the speed of the ribbon and customization families: a ribbon panel measured, laid out and
// painted on a memory DC (no window).
//
//   bench_ribbon.exe [rounds] [parts]
//     rounds  runs of each measurement; the best counts (default 5)
//     parts   the numbers of the parts to run (default 123456789ab)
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
#include "BenchParts.h"
#include "Stopwatch.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXImageEditDlg.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonLabel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXRibbonSeparator.h"
#include "UIXVisualManager.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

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

int main(int argc, char** argv)
{
    int nRounds;
    std::string parts;
    if (!StartPartsBench("bench_ribbon", argc, argv, kRounds, "123456789ab", nRounds, parts))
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
    return 0;
}
