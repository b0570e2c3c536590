// A program's frame made as the README's guide makes one (tests/uilib/minimal/minimal_ribbon.cpp, whose resources
// the benchmark links), the program's main window: its ribbon built by the guide program's own builder
// (minimal_ribbon_build.h: the application button, its menu and a backstage view of two pages and two commands, a
// Home category with a split Paste button, Cut and Copy, a buttons group, a check box, a spin edit and a gallery, a
// View category, a context category and a quick access toolbar of three commands) and two more categories as a
// program adds them, Insert and Design, with three more galleries (two of 32 x 32 images, one of 16 x 16) beside
// buttons; under it a document, three docking panes as a program fills them (a tree of 200 items and a report list
// of 200 rows at the left, a planner's month of 200 appointments at the right) and the status bar with its
// indicators. Used by bench_ribbon (the galleries and the backstage view) and bench_themes (the look switch).
#pragma once
#include "BenchParts.h"
#include "UIXAppointment.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXStatusBar.h"
#include "minimal_looks.h"
#include "minimal_res.h"
#include "minimal_ribbon_build.h"

#include <afxcmn.h>

namespace ribbonprogram {

// The looks a program offers, each chosen as the guide's program chooses it.
using ::kLooks;
using ::Look;
using ::SetLook;

// A planner's month of 200 appointments from 3 March 2025, tinted or in the look's colour.
inline void FillMonth(CUIXPlannerManagerCtrl& planner, bool bTinted)
{
    const COleDateTime dtFirst(2025, 3, 3, 0, 0, 0);
    for (int i = 0; i < 200; i++) {
        CUIXAppointment* pApp = new CUIXAppointment;
        const COleDateTime dtStart = dtFirst + COleDateTimeSpan(i % 42, 8 + i % 9, (i * 7) % 60, 0);
        pApp->SetInterval(dtStart, dtStart + COleDateTimeSpan(0, 1, 0, 0));
        pApp->SetDescription(_T("Review of the quarterly figures"));
        if (bTinted)
            pApp->SetBackgroundColor(RGB(200 + i % 50, 220, 255 - i % 40));
        planner.AddAppointment(pApp, FALSE, FALSE);
    }
    planner.SetType(CUIXPlannerManagerCtrl::UIX_PLANNER_TYPE_MONTH);
    planner.SetDateInterval(dtFirst, dtFirst + COleDateTimeSpan(41, 0, 0, 0));
    planner.QueryAppointments();
}

// A docking pane whose one content window fills its client area.
class CHostPane : public CUIXDockingControlBar
{
public:
    BOOL Create(CWnd* pParent, LPCTSTR lpszCaption, UINT nID, DWORD dwSide, CSize size)
    {
        const DWORD dwStyle =
            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | CBRS_FLOAT_MULTI | dwSide;
        return CUIXDockingControlBar::Create(lpszCaption, pParent, CRect(CPoint(0, 0), size), TRUE, nID, dwStyle);
    }
    void SetContent(CWnd* pContent)
    {
        content = pContent;
        CRect rect;
        GetClientRect(rect);
        content->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }

protected:
    void OnSize(UINT nType, int cx, int cy)
    {
        CUIXDockingControlBar::OnSize(nType, cx, cy);
        if (content != NULL && content->GetSafeHwnd() != NULL)
            content->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    DECLARE_MESSAGE_MAP()

private:
    CWnd* content = NULL;
};

BEGIN_MESSAGE_MAP(CHostPane, CUIXDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// The document: a child window filled with white.
class CDocumentView : public CWnd
{
public:
    BOOL Create(CWnd* pParent)
    {
        const CString strClass =
            AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH));
        return CWnd::Create(strClass, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, AFX_IDW_PANE_FIRST);
    }
};

const UINT kTreePane = 300, kListPane = 301, kPlannerPane = 302;

// The commands of the categories the frame adds to the guide's ribbon, and their galleries.
const UINT kFirstAddedCommand = 0x9100;
const UINT kShapesGallery = kFirstAddedCommand, kIconsGallery = kFirstAddedCommand + 1,
           kThemesGallery = kFirstAddedCommand + 2;
const UINT kLastAddedCommand = kFirstAddedCommand + 15;

// A category of the frame's own: panels of buttons around a gallery of large images, as a program adds one after
// the guide's (the images are the program's strips).
inline CUIXRibbonCategory* AddCategory(CUIXRibbonBar& ribbon, LPCTSTR lpszName, UINT nGallery, UINT nSecondGallery,
                                       UINT& nNextCommand)
{
    CUIXRibbonCategory* pCategory = new CUIXRibbonCategory(&ribbon, lpszName, IDB_RIBBON_SMALL, IDB_RIBBON_LARGE,
                                                           CSize(16, 16), CSize(32, 32));
    ribbon.AddCategory(pCategory);
    CUIXRibbonPanel* pFirst = new CUIXRibbonPanel(_T("Items"));
    pCategory->AddPanel(pFirst);
    for (int i = 0; i < 3; i++)
        pFirst->Add(new CUIXRibbonButton(nNextCommand++, i == 0 ? _T("Table") : i == 1 ? _T("Picture") : _T("Chart"),
                                         i, i));
    CUIXRibbonPanel* pGallery = new CUIXRibbonPanel(_T("Gallery"));
    pCategory->AddPanel(pGallery);
    CUIXRibbonPaletteButton* pLarge = new CUIXRibbonPaletteButton(nGallery, _T("Shapes"), 4, 4, IDB_RIBBON_LARGE, 32);
    const LPCTSTR kNames[] = {_T("Red"), _T("Green"), _T("Blue"), _T("Amber"), _T("Plum"), _T("Teal")};
    for (int i = 0; i < (int)_countof(kNames); i++)
        pLarge->SetItemToolTip(i, kNames[i]);
    pGallery->Add(pLarge);
    if (nSecondGallery != 0) {
        CUIXRibbonPanel* pSmall = new CUIXRibbonPanel(_T("Icons"));
        pCategory->AddPanel(pSmall);
        pSmall->Add(new CUIXRibbonPaletteButton(nSecondGallery, _T("Icons"), 5, 5, IDB_RIBBON_SMALL, 16));
    }
    CUIXRibbonPanel* pLast = new CUIXRibbonPanel(_T("Options"));
    pCategory->AddPanel(pLast);
    for (int i = 0; i < 4; i++) {
        CString strName;
        strName.Format(_T("Option %d"), i + 1);
        pLast->Add(new CUIXRibbonButton(nNextCommand++, strName, i % 6));
    }
    return pCategory;
}

class CProgramFrame : public CUIXFrameWnd
{
public:
    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton applicationButton;
    RibbonParts home;
    CUIXRibbonPaletteButton* shapes = NULL; // the Insert category's gallery of large images
    CUIXStatusBar statusBar;
    CDocumentView document;
    CHostPane treePane, listPane, plannerPane;
    CTreeCtrl tree;
    CListCtrl list;
    CUIXPlannerManagerCtrl planner;

protected:
    void PostNcDestroy() override {}
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!BuildRibbon(*this, ribbon, applicationButton, home))
            return -1;
        // The program's own categories after the guide's; the ribbon is laid out again with them.
        UINT nNextCommand = kFirstAddedCommand + 3;
        AddCategory(ribbon, _T("&Insert"), kShapesGallery, kIconsGallery, nNextCommand);
        AddCategory(ribbon, _T("&Design"), kThemesGallery, 0, nNextCommand);
        shapes = DYNAMIC_DOWNCAST(CUIXRibbonPaletteButton, ribbon.FindByID(kShapesGallery, FALSE));
        ribbon.LayOutAgain();
        const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, _countof(indicators)))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!BuildPanes())
            return -1;
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        return document.Create(this) ? 0 : -1;
    }
    // The tree and the list at the left, one above the other; the planner at the right.
    BOOL BuildPanes()
    {
        if (!treePane.Create(this, _T("Tree"), kTreePane, CBRS_LEFT, CSize(220, 300)) ||
            !listPane.Create(this, _T("List"), kListPane, CBRS_LEFT, CSize(220, 300)) ||
            !plannerPane.Create(this, _T("Planner"), kPlannerPane, CBRS_RIGHT, CSize(380, 400)))
            return FALSE;
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 10, 10),
                    &treePane, 1);
        for (int i = 0; i < 20; i++) {
            CString strName;
            strName.Format(_T("Folder %d"), i);
            HTREEITEM hFolder = tree.InsertItem(strName);
            for (int j = 0; j < 10; j++) {
                strName.Format(_T("Item %d.%d"), i, j);
                tree.InsertItem(strName, hFolder);
            }
            if (i < 3)
                tree.Expand(hFolder, TVE_EXPAND);
        }
        treePane.SetContent(&tree);
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 10, 10), &listPane, 1);
        list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 120);
        list.InsertColumn(1, _T("Size"), LVCFMT_RIGHT, 80);
        for (int i = 0; i < 200; i++) {
            CString strText;
            strText.Format(_T("Row %d"), i);
            list.InsertItem(i, strText);
            strText.Format(_T("%d KB"), i * 13 % 1000);
            list.SetItemText(i, 1, strText);
        }
        listPane.SetContent(&list);
        planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &plannerPane, 1);
        FillMonth(planner, false);
        plannerPane.SetContent(&planner);
        for (CHostPane* pPane : {&treePane, &listPane, &plannerPane}) {
            pPane->EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(pPane);
        }
        return TRUE;
    }
    afx_msg void OnCommand() {}
    afx_msg void OnLook(UINT nID) { SetLook(kLooks[nID - ID_VIEW_LOOK_FIRST]); }
    afx_msg void OnAddedCommand(UINT) {}
    afx_msg void OnEnable(CCmdUI* pCmdUI) { pCmdUI->Enable(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgramFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(ID_VIEW_LOOK_FIRST, ID_VIEW_LOOK_FIRST + _countof(kLooks) - 1, &CProgramFrame::OnLook)
    ON_COMMAND(ID_FILE_NEW, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FILE_OPEN, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FILE_SAVE, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_EDIT_PASTE, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_EDIT_CUT, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_EDIT_COPY, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FONT_BOLD, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FONT_ITALIC, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FONT_UNDERLINE, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FONT_WRAP, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FONT_SIZE, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FONT_STYLES, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_VIEW_PICTURE, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_VIEW_QUICK_BOLD, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_VIEW_BACKSTAGE, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_PICTURE_CROP, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_PICTURE_ROTATE, &CProgramFrame::OnCommand)
    ON_COMMAND(ID_FONT_WRAP, &CProgramFrame::OnCommand)
    ON_COMMAND_RANGE(kFirstAddedCommand, kLastAddedCommand, &CProgramFrame::OnAddedCommand)
END_MESSAGE_MAP()

// What a program's message loop does when its queue is empty: the frame and its bars bring their commands' states
// up to date (CWinApp::OnIdle).
inline void IdleUpdate(CFrameWnd& frame)
{
    frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
    PumpAll();
}

// The program's frame made as the guide makes it, the program's main window, shown and painted at 1,280 x 800 in
// the look current, its commands' states brought up to date as the message loop's idle time does.
inline void ShowProgramFrame(CProgramFrame& frame)
{
    frame.Create(NULL, _T("Ribbon program"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 1280, 800));
    if (CWinThread* pThread = AfxGetThread())
        pThread->m_pMainWnd = &frame;
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    frame.UpdateWindow();
    PumpAll();
    IdleUpdate(frame);
}

// The frame destroyed, and no longer the program's main window.
inline void DestroyProgramFrame(CProgramFrame& frame)
{
    if (CWinThread* pThread = AfxGetThread(); pThread != NULL && pThread->m_pMainWnd == &frame)
        pThread->m_pMainWnd = NULL;
    if (frame.GetSafeHwnd() != NULL)
        frame.DestroyWindow();
    PumpAll();
}

} // namespace ribbonprogram
