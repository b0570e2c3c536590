// The guide's ribbon program as the tests build it, and the fixture that makes it:
//   GuideFrame   - a library frame whose OnCreate makes a ribbon bar (application button with its menu; a Home
//                  category with Clipboard, Planner and Editing panels, an Insert and a View category, key tips on
//                  the commands; the quick access toolbar) registered with AddControlBar, a docking pane at the left
//                  holding a planner, and the document's view; the program's commands are its frame's handlers,
//                  and what the user changed on the ribbon is saved when it closes (minimal_ribbon_state.h)
//   SwitchLook   - one of the guide's ten looks made the program's
//   ProgramGuide - the fixture: the frame made, shown and in front, the saved state removed afterwards; its pane
//                  pinned to the auto-hide strip at the left
#pragma once
#include "UIXAppointment.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"
#include "UIXRegistry.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainButton.h"
#include "UIXRibbonMainPanel.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonQuickAccessToolbar.h"
#include "UIXVisualManager.h"
#include "UIXVisualManager2007.h"
#include "UIXVisualManager2010.h"

#include "minimal/minimal_looks.h"
#include "minimal/minimal_ribbon_state.h"
#include "planner/planner_pane_testing.h"
#include "pump_testing.h"
#include "real_input_testing.h"
#include "ribbon_test_res.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace program_guide_test {

const UINT kRibbonId = 0xE840;
const UINT kPaneId = 0x8201;
const UINT kEditFirstAppointment = 41301;
const UINT kCut = 41302;
const UINT kCopy = 41303;
const UINT kFind = 41304;
const UINT kReplace = 41305;
const UINT kPicture = 41306;
const LPCTSTR kProfile = _T("Software\\UIXTests\\ProgramGuide\\");
const COLORREF kViewColour = RGB(255, 255, 255);

// The program's frame, made in OnCreate as the guide makes it.
class GuideFrame : public CUIXFrameWnd
{
public:
    ~GuideFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton applicationButton;
    CWnd view;
    CPlannerPane pane;
    CUIXRibbonCategory* home = NULL;
    CUIXRibbonCategory* insert = NULL;
    CUIXRibbonCategory* viewPage = NULL;
    // The appointment the program's command edits, what the command found, and the commands that ran.
    CUIXAppointment* first = NULL;
    HWND editAfterCommand = NULL;
    std::vector<UINT> ran;
    // Whether OnCreate loads the saved ribbon state.
    BOOL loadState = FALSE;

    // What the guide's program keeps of its ribbon across a restart, with its own code.
    void SaveRibbonState() { ::SaveRibbonState(ribbon, CString(kProfile) + _T("Ribbon")); }
    void LoadRibbonState() { ::LoadRibbonState(*this, ribbon, CString(kProfile) + _T("Ribbon")); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!ribbon.Create(NULL, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), this, kRibbonId))
            return -1;
        applicationButton.classicImage.SetImageSize(CSize(32, 32));
        applicationButton.classicImage.LoadFromResourceId(IDB_TEST_LARGE);
        applicationButton.label2010 = _T("File");
        ribbon.SetApplicationButton(&applicationButton);
        CUIXRibbonMainPanel* pMenu = ribbon.AddMainCategory(_T("&File"), IDB_TEST_SMALL, IDB_TEST_LARGE);
        pMenu->Add(new CUIXRibbonButton(ID_TEST_NEW, _T("&New"), 0, 0));
        pMenu->Add(new CUIXRibbonButton(ID_TEST_FIND, _T("&Open"), 1, 1));

        home = new CUIXRibbonCategory(&ribbon, _T("&Home"), IDB_TEST_SMALL, IDB_TEST_LARGE, CSize(16, 16),
                                      CSize(32, 32));
        ribbon.AddCategory(home);
        CUIXRibbonPanel* pClipboard = new CUIXRibbonPanel(_T("Clipboard"));
        home->AddPanel(pClipboard);
        // Key tips: one letter each, or two where a letter is taken.
        const struct {
            CUIXRibbonPanel* panel;
            UINT id;
            LPCTSTR label;
            int small;
            int large;
            LPCTSTR keys;
        } commands[] = {{pClipboard, ID_TEST_PASTE, _T("Paste"), 0, 0, _T("V")},
                        {pClipboard, kCut, _T("Cut"), 1, -1, _T("X")},
                        {pClipboard, kCopy, _T("Copy"), 2, -1, _T("C")}};
        for (const auto& command : commands) {
            CUIXRibbonButton* pButton = new CUIXRibbonButton(command.id, command.label, command.small, command.large);
            pButton->SetKeys(command.keys);
            command.panel->Add(pButton);
        }
        CUIXRibbonPanel* pPlanner = new CUIXRibbonPanel(_T("Planner"));
        home->AddPanel(pPlanner);
        pPlanner->Add(new CUIXRibbonButton(kEditFirstAppointment, _T("Edit first appointment"), 3, 2));
        CUIXRibbonPanel* pEditing = new CUIXRibbonPanel(_T("Editing"));
        home->AddPanel(pEditing);
        CUIXRibbonButton* pFind = new CUIXRibbonButton(kFind, _T("Find"), 4);
        pFind->SetKeys(_T("FD"));
        pEditing->Add(pFind);
        CUIXRibbonButton* pReplace = new CUIXRibbonButton(kReplace, _T("Replace"), 5);
        pReplace->SetKeys(_T("R"));
        pEditing->Add(pReplace);

        insert = new CUIXRibbonCategory(&ribbon, _T("I&nsert"), IDB_TEST_SMALL, IDB_TEST_LARGE, CSize(16, 16),
                                        CSize(32, 32));
        ribbon.AddCategory(insert);
        CUIXRibbonPanel* pIllustrations = new CUIXRibbonPanel(_T("Illustrations"));
        insert->AddPanel(pIllustrations);
        pIllustrations->Add(new CUIXRibbonButton(kPicture, _T("Picture"), 3, 1));

        viewPage = new CUIXRibbonCategory(&ribbon, _T("&View"), IDB_TEST_SMALL, IDB_TEST_LARGE, CSize(16, 16),
                                          CSize(32, 32));
        ribbon.AddCategory(viewPage);
        CUIXRibbonPanel* pShow = new CUIXRibbonPanel(_T("Show"));
        viewPage->AddPanel(pShow);
        pShow->Add(new CUIXRibbonButton(ID_TEST_PROMPT, _T("Prompt"), 4));
        for (UINT nID : {(UINT)ID_TEST_NEW, (UINT)ID_TEST_PASTE})
            ribbon.quickAccessToolbar.Add(ribbon.FindByID(nID, FALSE));
        ribbon.quickAccessToolbar.SetDefaultCommands();
        ribbon.SetActiveCategory(home);
        AddControlBar(&ribbon);

        EnableDocking(CBRS_ALIGN_ANY);
        if (!pane.Create(this, kPaneId, CSize(330, 300), CBRS_LEFT))
            return -1;
        pane.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&pane);
        if (!view.Create(AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH)),
                         NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
            return -1;
        if (loadState)
            LoadRibbonState();
        return 0;
    }
    afx_msg void OnClose()
    {
        SaveRibbonState();
        CUIXFrameWnd::OnClose();
    }
    // The program's command: the first appointment brought into view, the planner painted, the edit started.
    afx_msg void OnEditFirstAppointment()
    {
        ran.push_back(kEditFirstAppointment);
        CUIXPlannerManagerCtrl& planner = pane.planner;
        planner.EnsureVisible(first);
        planner.UpdateWindow();
        planner.GetCurrentView()->StartEditAppointment(first);
        CWnd* pEdit = planner.GetDlgItem(2);
        editAfterCommand = pEdit != NULL ? pEdit->GetSafeHwnd() : NULL;
    }
    afx_msg void OnCommandRan(UINT nID) { ran.push_back(nID); }
    DECLARE_MESSAGE_MAP()
};

// One of the guide's ten looks (minimal_looks.h) made the program's, the docking mode left as it is.
inline void SwitchLook(const Look& look)
{
    if (look.managerClass == RUNTIME_CLASS(CUIXVisualManager2007))
        CUIXVisualManager2007::SetStyle((CUIXVisualManager2007::Style)look.style);
    else if (look.managerClass == RUNTIME_CLASS(CUIXVisualManager2010))
        CUIXVisualManager2010::SetStyle((CUIXVisualManager2010::Style)look.style);
    CUIXVisualManager::SetManagerClass(look.managerClass);
}

// The user's mouse and keyboard through the system's input queue, each event handled before the next.
using real_input::Click;
using real_input::Key;
using real_input::Mouse;
using real_input::MoveTo;
using real_input::Tap;

const COleDateTime kDay(2024, 6, 12, 0, 0, 0);

class ProgramGuide : public ::testing::Test
{
protected:
    void TearDown() override
    {
        frame.reset();
        CUIXVisualManager::SetManagerClass(NULL);
        Pump();
        CUIXRegistry().DeleteKey(CString(kProfile).TrimRight(_T('\\')));
    }
    // The program's frame made, shown and in front.
    void MakeFrame(BOOL bLoadState = FALSE)
    {
        frame.reset(new GuideFrame);
        frame->loadState = bLoadState;
        ASSERT_TRUE(frame->Create(NULL, _T("Guide"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 1000, 700)));
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        frame->SetForegroundWindow();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame->m_hWnd; }, 5000));
        Pump(50);
    }
    CUIXPlannerManagerCtrl& Planner() { return frame->pane.planner; }
    // The planner's pane pinned to an auto-hide strip at the frame's left, slid in.
    void PinPaneToTheLeft()
    {
        ASSERT_TRUE(frame->GetDockManager()->EnableAutoHideBars(CBRS_ALIGN_ANY));
        CUIXDockingControlBar& pane = frame->pane;
        ASSERT_TRUE(pane.SetAutoHideMode(TRUE, CBRS_ALIGN_LEFT) != NULL);
        for (int n = 0; pane.IsSliding() && n < 100; n++)
            pane.SendMessage(WM_TIMER, CUIXDockingControlBar::SLIDE_IN_TIMER);
        frame->RecalcLayout();
        Pump();
    }
    CRect OnScreen(CUIXBaseRibbonElement& element)
    {
        CRect rect = element.rect;
        frame->ribbon.ClientToScreen(rect);
        return rect;
    }
    CUIXBaseRibbonElement& Element(UINT nID)
    {
        CUIXBaseRibbonElement* pElement = frame->ribbon.FindByID(nID, TRUE, TRUE);
        EXPECT_TRUE(pElement != NULL);
        return *pElement;
    }
    static CRect Screen(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        return rect;
    }
    CRect InFrame(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        frame->ScreenToClient(rect);
        return rect;
    }

    std::unique_ptr<GuideFrame> frame;
};

} // namespace program_guide_test
