// The guide's ribbon frame (its ribbon built by the guide program's own builder, a pane docked at the left and the
// document) switched to another look by the user: a click on the look's button on the View page, the look's command
// posted with no other click (as a settings dialog gives it), and the look's accelerator key. The frame must show the
// new look's layout at once, while the View page stays up: the application button, the tab row, the ribbon, the pane
// and the document stand where a frame made afresh in that look puts them, and a save and load of the docking layout
// leaves every one where it was. A look chosen while the user holds the floating pane in a drag leaves the frame
// painted and laid out in the new look once the pane is let go.
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXFrameWnd.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonMainButton.h"
#include "UIXRegistry.h"

#include "frames_testing.h"
#include "pump_testing.h"
#include "ribbon/real_input_testing.h"
#include "x_display_testing.h"
// The guide's pane, ribbon and looks; mdi_program_test.cpp defines the pane's message map.
#define MINIMAL_CONTENT_MAP_ELSEWHERE
#include "minimal_content.h"
#include "minimal_looks.h"
#include "minimal_ribbon_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace ribbon_look_layout_test {

namespace {

const CRect kFrameRect(0, 0, 1100, 760);
// Where the pane floats, on the screen over the document.
const CRect kFloatingRect(500, 300, 700, 500);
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

// The guide's ribbon frame made and shown in a look, and put away with the looks and the docking mode as they were.
template <class Param>
class RibbonFrameTest : public ::testing::TestWithParam<Param>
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

    static CUIXRibbonCategory* PageNamed(CRibbonFrame& f, LPCTSTR lpszName)
    {
        for (int i = 0; i < f.ribbon.GetCategoryCount(); i++) {
            CString strName = f.ribbon.GetCategory(i)->GetName();
            strName.Remove(_T('&'));
            if (strName == lpszName)
                return f.ribbon.GetCategory(i);
        }
        return NULL;
    }
    static CUIXRibbonCategory* ViewPage(CRibbonFrame& f) { return PageNamed(f, _T("View")); }

    CPoint OnScreen(const CRect& rectInRibbon)
    {
        CPoint pt = rectInRibbon.CenterPoint();
        frame->ribbon.ClientToScreen(&pt);
        return pt;
    }

    // The layout of a frame made afresh in the current look, at the same place and on the page with the name.
    Layout FreshLayout(LPCTSTR lpszPage, BOOL bPaneFloating = FALSE)
    {
        fresh = MakeFrame();
        EXPECT_TRUE(fresh != NULL);
        if (fresh == NULL)
            return Layout();
        if (bPaneFloating) {
            EXPECT_TRUE(fresh->pane.FloatBar(kFloatingRect, UIX_DOCKMETHOD_UNKNOWN));
        }
        CUIXRibbonCategory* pPage = PageNamed(*fresh, lpszPage);
        EXPECT_TRUE(pPage != NULL && fresh->ribbon.SetActiveCategory(pPage)) << "the page shows in the fresh frame";
        fresh->RecalcLayout();
        Pump();
        Layout made = LayoutOf(*fresh);
        if (bPaneFloating)
            made.pane.SetRectEmpty();
        fresh.reset();
        Pump();
        return made;
    }

    std::unique_ptr<CRibbonFrame> frame;
    std::unique_ptr<CRibbonFrame> fresh;
};

class RibbonLookLayoutTest : public RibbonFrameTest<Case>
{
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
    const Layout made = FreshLayout(_T("View"));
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

// A look chosen on the ribbon frame from another 2007 or 2010 look (or into one): the caption, which those looks draw
// themselves, icon and all, is painted as a repaint of the frame paints it. Drawn over a copy of the old caption, it
// once showed the icon's half-transparent edge pixels blended on the icon already there when the new look's caption
// image was missing.
struct CaptionCase
{
    const char* name;
    int from; // the looks, by their index in kLooks
    int to;
    bool maximized;
};

std::ostream& operator<<(std::ostream& os, const CaptionCase& c)
{
    return os << c.name;
}

class LookSwitchCaptionTest : public RibbonFrameTest<CaptionCase>
{
};

TEST_P(LookSwitchCaptionTest, TheCaptionIsPaintedAsARepaintPaintsIt)
{
    const CaptionCase& c = GetParam();
    SetLook(kLooks[c.from]);
    frame = MakeFrame();
    ASSERT_TRUE(frame != NULL);
    if (c.maximized) {
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        Pump();
    }
    frame->SetForegroundWindow();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 5000));
    frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();

    frame->PostMessage(WM_COMMAND, ID_VIEW_LOOK_FIRST + c.to);
    ASSERT_TRUE(PumpUntil([&] { return frame->looksChosen == 1; }, 3000)) << "the look's command ran";
    ASSERT_EQ(kLooks[c.to].managerClass, CUIXVisualManager::GetInstance()->GetRuntimeClass());
    Pump();

    // The caption band, from the window's top to the ribbon's tab row.
    CRect rectWindow, rectRibbon;
    frame->GetWindowRect(rectWindow);
    frame->ribbon.GetWindowRect(rectRibbon);
    const CRect rectCaption(0, 0, rectWindow.Width(), std::max<int>(rectRibbon.top - rectWindow.top, 0) + 30);
    const std::unique_ptr<Canvas> shown = WindowDCPixels(*frame, rectCaption);
    frame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const std::unique_ptr<Canvas> fresh = WindowDCPixels(*frame, rectCaption);
    SaveCanvasShot(*shown, CString(_T("look_caption_")) + CString(c.name) + _T("_shown"));
    SaveCanvasShot(*fresh, CString(_T("look_caption_")) + CString(c.name) + _T("_fresh"));
    int nDifferent = 0;
    CPoint ptFirst(-1, -1);
    for (int y = 0; y < shown->Height(); y++) {
        for (int x = 0; x < shown->Width(); x++) {
            if (shown->At(x, y) != fresh->At(x, y) && nDifferent++ == 0)
                ptFirst = CPoint(x, y);
        }
    }
    EXPECT_EQ(0, nDifferent) << "caption pixels the switch painted otherwise than a repaint, the first at "
                             << ptFirst.x << ", " << ptFirst.y;
}

const CaptionCase kCaptionCases[] = {
    {"2010_blue_to_2010_silver", 7, 8, false},
    {"2010_silver_to_2007_blue", 8, 3, false},
    {"2010_blue_to_2007_blue", 7, 3, false},
    {"2010_black_to_2007_black", 9, 4, false},
    {"2007_blue_to_2010_black", 3, 9, false},
    {"windows_to_2010_blue", 0, 7, false},
    {"2010_blue_to_2010_silver_maximized", 7, 8, true},
};

INSTANTIATE_TEST_SUITE_P(Looks, LookSwitchCaptionTest, ::testing::ValuesIn(kCaptionCases),
                         [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// A look chosen while the user holds the floating pane by its caption, the button down and the pane moving with the
// cursor (the look's command posted, as a settings dialog or a program's own call gives it), all by input through the
// X display: once the pane is let go, the display shows over the frame what the window system says is on top, the
// ribbon and the document show what a repaint of them shows, and the frame stands as one made in the look.
struct DragCase
{
    const char* name;
    int from; // the looks, by their index in kLooks
    int to;
};

std::ostream& operator<<(std::ostream& os, const DragCase& c)
{
    return os << c.name;
}

class LookSwitchInDragTest : public RibbonFrameTest<DragCase>
{
protected:
    void SetUp() override
    {
        std::wstring why;
        if (!XDisplayCapturable(&why) || !XDisplayInput(&why))
            GTEST_SKIP() << "the X display cannot be read or driven here: " << CStringA(why.c_str()).GetString();
    }
    void TearDown() override
    {
        if (::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
            XButton(false);
        RibbonFrameTest<DragCase>::TearDown();
    }
    // A step of the user's mouse through the X display, then the program's loop as it runs between a user's steps.
    static void MoveTo(CPoint pt)
    {
        EXPECT_TRUE(XMoveTo(pt)) << "the display did not take the move to " << pt.x << ", " << pt.y;
        RunAsTheProgramLoop();
    }
    static void Button(bool bDown)
    {
        EXPECT_TRUE(XButton(bDown)) << "the display did not take the button";
        RunAsTheProgramLoop();
    }
};

TEST_P(LookSwitchInDragTest, TheFrameShowsTheNewLookOnceThePaneIsLetGo)
{
    const DragCase& c = GetParam();
    SetLook(kLooks[c.from]);
    frame = MakeFrame();
    ASSERT_TRUE(frame != NULL);
    frame->SetForegroundWindow();
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame->GetSafeHwnd(); }, 5000));
    ASSERT_TRUE(frame->pane.FloatBar(kFloatingRect, UIX_DOCKMETHOD_UNKNOWN));
    RunAsTheProgramLoop();
    CUIXMiniFrameWnd* pMiniFrame = frame->pane.GetParentMiniFrame();
    ASSERT_TRUE(pMiniFrame != NULL) << "the pane floats";

    // The user presses on the floating pane's caption and moves it over the document.
    CRect rectCaption, rectWindow;
    pMiniFrame->GetCaptionRect(rectCaption);
    pMiniFrame->GetWindowRect(rectWindow);
    rectCaption.OffsetRect(rectWindow.TopLeft());
    const CPoint ptHold(rectCaption.left + 30, rectCaption.CenterPoint().y);
    MoveTo(ptHold);
    Button(true);
    for (int i = 1; i <= 5; i++)
        MoveTo(ptHold + CPoint(12 * i, 6 * i));
    ASSERT_TRUE(pMiniFrame->IsMoving()) << "the pane is held in a drag";

    // The look is chosen while the pane is held, and the pane moves on in it.
    frame->PostMessage(WM_COMMAND, ID_VIEW_LOOK_FIRST + c.to);
    ASSERT_TRUE(PumpUntil([&] { return frame->looksChosen == 1; }, 3000)) << "the look's command ran";
    ASSERT_EQ(kLooks[c.to].managerClass, CUIXVisualManager::GetInstance()->GetRuntimeClass());
    RunAsTheProgramLoop();
    for (int i = 6; i <= 10; i++)
        MoveTo(ptHold + CPoint(12 * i, 6 * i));
    Button(false);
    ASSERT_TRUE(PumpUntil([&] { return !pMiniFrame->IsMoving(); }, 3000)) << "the pane is let go";
    ASSERT_TRUE(frame->pane.GetParentMiniFrame() != NULL) << "the pane still floats";
    MoveTo(CPoint(kFrameRect.right - 200, kFrameRect.bottom - 100));

    // The display shows over the whole frame what the window system says is on top at each point.
    CRect rectFrame;
    frame->GetWindowRect(rectFrame);
    ScreenPicture display, expected;
    CRect rectDiffering;
    std::wstring why;
    const int nDiffering = DisplayAgainstWindowSystem(rectFrame, 2500, display, expected, rectDiffering, &why);
    EXPECT_TRUE(why.empty()) << CStringA(why.c_str()).GetString();
    const std::wstring name = CString(c.name).GetString();
    SavePictureShot(display, (L"ribbon_look_drag_" + name + L"_display").c_str());
    SavePictureShot(expected, (L"ribbon_look_drag_" + name + L"_expected").c_str());
    EXPECT_EQ(0, nDiffering) << "pixels of the frame the display shows otherwise than the window system, within "
                             << rectDiffering.left << ", " << rectDiffering.top << ", " << rectDiffering.right << ", "
                             << rectDiffering.bottom;

    // What the window system holds of the ribbon and the document is what a repaint paints, and the frame is laid
    // out as a frame made in the look.
    Layout shown = LayoutOf(*frame);
    shown.pane.SetRectEmpty();
    EXPECT_EQ(0, PixelsARepaintChanges(frame->ribbon)) << "pixels of the ribbon a repaint changes";
    EXPECT_EQ(0, PixelsARepaintChanges(frame->document)) << "pixels of the document a repaint changes";
    EXPECT_EQ(FreshLayout(_T("Home"), TRUE), shown) << "the frame after the switch, against a frame made in the look";
}

const DragCase kDragCases[] = {
    {"windows_to_2007_blue", 0, 3},
    {"2007_blue_to_2010_silver", 3, 8},
    {"2010_black_to_windows", 9, 0},
    {"2003_to_2007_black", 2, 4},
};

INSTANTIATE_TEST_SUITE_P(Looks, LookSwitchInDragTest, ::testing::ValuesIn(kDragCases),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace ribbon_look_layout_test
