// The guide's ribbon frame (its ribbon built by the guide program's own builder, a pane docked at the left and the
// document) switched to another look by the user: a click on the look's button on the View page, the look's command
// posted with no other click (as a settings dialog gives it), and the look's accelerator key. The frame must show the
// new look's layout at once, while the View page stays up: the application button, the tab row, the ribbon, the pane
// and the document stand where a frame made afresh in that look puts them, and a save and load of the docking layout
// leaves every one where it was.
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainButton.h"
#include "UIXRegistry.h"

#include "frames_testing.h"
#include "pump_testing.h"
#include "ribbon/real_input_testing.h"
// The guide's pane, ribbon and looks; mdi_program_test.cpp defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal_content.h"
#include "minimal_looks.h"
#include "minimal_ribbon_build.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace ribbon_look_layout_test {

namespace {

const CRect kFrameRect(0, 0, 1100, 760);
const TCHAR kDockingProfile[] = _T("Software\\UIXRibbonLookLayoutTest\\");
const COLORREF kPaneColour = RGB(250, 230, 160);
// The frame's accelerators: Ctrl+0 to Ctrl+9 choose the looks in the View page's order.
const WORD kLookKeyFirst = '0';

// The guide's ribbon frame: the ribbon of the guide's program, a pane at the left and the document, the looks'
// commands handled as the program handles them.
class CRibbonFrame : public CUIXFrameWnd
{
public:
    ~CRibbonFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}

    CUIXRibbonBar ribbon;
    CUIXRibbonMainButton applicationButton;
    RibbonParts home;
    CContentPane pane;
    CColourWnd document;
    int looksChosen = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CUIXFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (!BuildRibbon(*this, ribbon, applicationButton, home))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        if (!pane.Create(this, _T("Pane"), IDC_FIRST_PANE, CBRS_LEFT, kPaneColour))
            return -1;
        pane.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&pane);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_SMART);
        if (!document.Create(this, AFX_IDW_PANE_FIRST, RGB(255, 255, 255)))
            return -1;
        std::vector<ACCEL> keys;
        for (int i = 0; i < kLookCount; i++)
            keys.push_back({FVIRTKEY | FCONTROL, (WORD)(kLookKeyFirst + i), (WORD)(ID_VIEW_LOOK_FIRST + i)});
        m_hAccelTable = ::CreateAcceleratorTable(keys.data(), (int)keys.size());
        return 0;
    }
    afx_msg void OnDestroy()
    {
        if (m_hAccelTable != NULL)
            ::DestroyAcceleratorTable(m_hAccelTable);
        m_hAccelTable = NULL;
        CUIXFrameWnd::OnDestroy();
    }
    afx_msg void OnLook(UINT nID)
    {
        looksChosen++;
        SetLook(kLooks[nID - ID_VIEW_LOOK_FIRST]);
    }
    afx_msg void OnCommand() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRibbonFrame, CUIXFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(ID_VIEW_LOOK_FIRST, ID_VIEW_LOOK_FIRST + _countof(kLooks) - 1, &CRibbonFrame::OnLook)
    ON_COMMAND(ID_FILE_NEW, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_FILE_OPEN, &CRibbonFrame::OnCommand)
    ON_COMMAND(ID_EDIT_PASTE, &CRibbonFrame::OnCommand)
END_MESSAGE_MAP()

// Where the frame's parts stand, in the frame's client coordinates (the ribbon's own parts in the ribbon's).
struct Layout
{
    CRect frame;
    CRect client;
    CRect ribbon;
    CRect applicationButton;
    CRect tabRow;
    CRect page;
    CRect pane;
    CRect document;

    bool operator==(const Layout& other) const
    {
        return frame == other.frame && client == other.client && ribbon == other.ribbon &&
               applicationButton == other.applicationButton && tabRow == other.tabRow && page == other.page &&
               pane == other.pane && document == other.document;
    }
};

std::string Text(const CRect& rect)
{
    std::ostringstream out;
    out << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
    return out.str();
}

void PrintTo(const Layout& layout, std::ostream* os)
{
    *os << "frame " << Text(layout.frame) << " client " << Text(layout.client) << " ribbon " << Text(layout.ribbon)
        << " application button " << Text(layout.applicationButton) << " tab row " << Text(layout.tabRow)
        << " page " << Text(layout.page) << " pane " << Text(layout.pane) << " document " << Text(layout.document);
}

CRect InFrame(CRibbonFrame& frame, CWnd& wnd)
{
    CRect rect(0, 0, 0, 0);
    if (wnd.GetSafeHwnd() == NULL || !wnd.IsWindowVisible())
        return rect;
    wnd.GetWindowRect(rect);
    frame.ScreenToClient(rect);
    return rect;
}

Layout LayoutOf(CRibbonFrame& frame)
{
    Layout layout;
    frame.GetWindowRect(layout.frame);
    frame.GetClientRect(layout.client);
    layout.ribbon = InFrame(frame, frame.ribbon);
    layout.applicationButton = frame.applicationButton.rect;
    layout.tabRow = frame.ribbon.tabRowRect;
    CUIXRibbonCategory* pActive = frame.ribbon.GetActiveCategory();
    layout.page = pActive != NULL ? pActive->rect : CRect(0, 0, 0, 0);
    layout.pane = InFrame(frame, frame.pane);
    layout.document = InFrame(frame, frame.document);
    return layout;
}

// How the user chooses a look.
enum class Choice
{
    Click,  // a click on the look's button on the View page
    Posted, // the look's command posted to the frame, no other click (a settings dialog, a program's own call)
    Key     // the look's accelerator, Ctrl and the look's digit
};

struct Case
{
    const char* name;
    Choice choice;
    int from; // the looks, by their index in kLooks
    int to;
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.name;
}

class RibbonLookLayoutTest : public ::testing::TestWithParam<Case>
{
protected:
    void TearDown() override
    {
        frame.reset();
        fresh.reset();
        CUIXVisualManager::SetManagerClass(NULL);
        CUIXDockManager::SetDockingMode(UIX_DOCKMODE_STANDARD);
        Pump();
        CUIXRegistry().DeleteKey(CString(kDockingProfile).TrimRight(_T('\\')));
    }

    static std::unique_ptr<CRibbonFrame> MakeFrame()
    {
        std::unique_ptr<CRibbonFrame> pFrame(new CRibbonFrame);
        if (!pFrame->Create(NULL, _T("Ribbon"), WS_OVERLAPPEDWINDOW, kFrameRect))
            return nullptr;
        pFrame->ShowWindow(SW_SHOW);
        pFrame->UpdateWindow();
        Pump();
        return pFrame;
    }

    CUIXRibbonCategory* ViewPage(CRibbonFrame& f)
    {
        for (int i = 0; i < f.ribbon.GetCategoryCount(); i++) {
            CString strName = f.ribbon.GetCategory(i)->GetName();
            strName.Remove(_T('&'));
            if (strName == _T("View"))
                return f.ribbon.GetCategory(i);
        }
        return NULL;
    }

    CPoint OnScreen(const CRect& rectInRibbon)
    {
        CPoint pt = rectInRibbon.CenterPoint();
        frame->ribbon.ClientToScreen(&pt);
        return pt;
    }

    std::unique_ptr<CRibbonFrame> frame;
    std::unique_ptr<CRibbonFrame> fresh;
};

TEST_P(RibbonLookLayoutTest, TheFrameTakesTheLooksLayoutAtOnce)
{
    const Case& c = GetParam();
    SetLook(kLooks[c.from]);
    frame = MakeFrame();
    ASSERT_TRUE(frame != NULL);
    frame->SetForegroundWindow();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 5000));

    // The user goes to the View page with a click on its tab, and stays there.
    CUIXRibbonCategory* pView = ViewPage(*frame);
    ASSERT_TRUE(pView != NULL);
    real_input::Click(OnScreen(pView->GetTab().rect));
    ASSERT_TRUE(PumpUntil([&] { return frame->ribbon.GetActiveCategory() == pView; }, 3000));
    real_input::MoveTo(CPoint(kFrameRect.right - 200, kFrameRect.bottom - 100));

    const UINT nCommand = ID_VIEW_LOOK_FIRST + c.to;
    switch (c.choice) {
    case Choice::Click: {
        CUIXBaseRibbonElement* pButton = frame->ribbon.FindByID(nCommand, FALSE);
        ASSERT_TRUE(pButton != NULL);
        ASSERT_FALSE(pButton->rect.IsRectEmpty()) << "the look's button shows on the View page";
        real_input::Click(OnScreen(pButton->rect));
        break;
    }
    case Choice::Posted:
        frame->PostMessage(WM_COMMAND, nCommand);
        Pump();
        break;
    case Choice::Key:
        frame->document.SetFocus();
        real_input::Key(VK_CONTROL, FALSE);
        real_input::Tap((WORD)(kLookKeyFirst + c.to));
        real_input::Key(VK_CONTROL, TRUE);
        break;
    }
    ASSERT_TRUE(PumpUntil([&] { return frame->looksChosen == 1; }, 3000)) << "the look's command ran";
    ASSERT_EQ(kLooks[c.to].managerClass, CUIXVisualManager::GetInstance()->GetRuntimeClass());
    real_input::MoveTo(CPoint(kFrameRect.right - 200, kFrameRect.bottom - 100));
    Pump();
    ASSERT_EQ(pView, frame->ribbon.GetActiveCategory()) << "the View page is still up";
    const Layout shown = LayoutOf(*frame);
    SaveScreenPicture(shown.frame, CString(_T("ribbon_look_")) + CString(c.name));

    // A frame made afresh in the look, at the same place and on the same page.
    fresh = MakeFrame();
    ASSERT_TRUE(fresh != NULL);
    ASSERT_TRUE(fresh->ribbon.SetActiveCategory(ViewPage(*fresh)));
    fresh->RecalcLayout();
    Pump();
    const Layout made = LayoutOf(*fresh);
    fresh.reset();
    Pump();
    EXPECT_EQ(made, shown) << "the frame after the switch, against a frame made in the look";
    EXPECT_GT(shown.applicationButton.Width(), 20) << "the application button shows whole";

    // The docking layout saved and loaded again changes nothing.
    ASSERT_TRUE(frame->GetDockManager()->SaveState(kDockingProfile, 0));
    ASSERT_TRUE(frame->GetDockManager()->LoadState(kDockingProfile, 0));
    frame->GetDockManager()->SetDockState();
    Pump();
    EXPECT_EQ(shown, LayoutOf(*frame)) << "the frame after a save and load of its layout";
}

// The looks by their index in kLooks: 0 Windows, 1 XP, 2 2003, 3 to 6 the 2007 looks, 7 to 9 the 2010 looks.
const Case kCases[] = {
    {"click_windows_to_2007_blue", Choice::Click, 0, 3},
    {"click_2007_blue_to_2010_silver", Choice::Click, 3, 8},
    {"click_2010_black_to_windows", Choice::Click, 9, 0},
    {"click_2003_to_2010_blue", Choice::Click, 2, 7},
    {"click_xp_to_2007_black", Choice::Click, 1, 4},
    {"posted_windows_to_2010_blue", Choice::Posted, 0, 7},
    {"posted_2007_silver_to_2003", Choice::Posted, 6, 2},
    {"key_windows_to_2007_aqua", Choice::Key, 0, 5},
    {"key_2010_silver_to_xp", Choice::Key, 8, 1},
};

INSTANTIATE_TEST_SUITE_P(Looks, RibbonLookLayoutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

} // namespace ribbon_look_layout_test
