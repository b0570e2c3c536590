// The visual manager's singleton and switching (frames told, library windows redrawn, a temporary manager
// apart, refused classes), the virtual slots reached through a derived manager, and the visual-styles wrapper:
// state numbers checked through a recording DrawThemeBackground put in the bound entry point's place, and the
// real theme of Wine drawing into DIB sections.
#include "UIXAutoHideButton.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"
#include "UIXDrawOnGlass.h"
#include "UIXFrameImpl.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "recording_dc.h"
#include "uilib_testing.h"

#include <gtest/gtest.h>
#include <vssym32.h>

#include <vector>

// A manager class that cannot be built: dynamic creation answers NULL.
class CUnbuildableManager : public CUIXVisualManager
{
    DECLARE_DYNAMIC(CUnbuildableManager)
public:
    // The signature has to match the creation function pointer in CRuntimeClass, since dynamic
    // creation calls it through that pointer.
    static CObject* PASCAL CreateNothing() { return NULL; }
};
// IMPLEMENT_DYNCREATE would supply a creation function that really builds the object, so the
// underlying macro is used to pass CreateNothing instead. The class therefore looks creatable and
// fails when it is asked for an object.
IMPLEMENT_RUNTIMECLASS(CUnbuildableManager, CUIXVisualManager, 0xFFFF, CUnbuildableManager::CreateNothing, NULL)

// A manager class without dynamic creation.
class CStaticManager : public CUIXVisualManager
{
    // The runtime class made by this macro has a null creation pointer, so the refusal can happen
    // at selection time, before anything is built.
    DECLARE_DYNAMIC(CStaticManager)
};
IMPLEMENT_DYNAMIC(CStaticManager, CUIXVisualManager)

namespace {

// A look that records which of its slots were reached.
class CTestManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CTestManager)
public:
    // Static because the library builds the manager itself and may replace it, while the record
    // has to outlive the object. A test clears it before use.
    static std::vector<CString> calls;

    // Records the call and then lets the base draw, unlike the two slots below, which record and
    // stop.
    void OnDrawMenuResizeGripper(CDC* pDC, CRect rect, int nResizeFlags, COLORREF clr) override
    {
        calls.push_back(_T("OnDrawMenuResizeGripper"));
        CUIXVisualManager::OnDrawMenuResizeGripper(pDC, rect, nResizeFlags, clr);
    }
    // The button pointer is not touched, which is what lets a test reach this slot with NULL.
    void OnDrawCaptionButton(CDC* pDC, CUIXCaptionButton* pButton, BOOL bActive, BOOL bHorz, BOOL bMaximized,
                             BOOL bDisabled, int nImageID) override
    {
        calls.push_back(_T("OnDrawCaptionButton"));
    }
    void OnFillButtonInterior(CDC* pDC, CUIXToolbarButton* pButton, CRect rect, int state) override
    {
        calls.push_back(_T("OnFillButtonInterior"));
    }
    // The opposite of the base answer, so a result of TRUE can come from nothing but this
    // override.
    BOOL IsSmallSystemBorders() const override { return TRUE; }
};
IMPLEMENT_DYNCREATE(CTestManager, CUIXVisualManager)
std::vector<CString> CTestManager::calls;

// Puts the manager back to a plain base manager when a test ends.
class ManagerReset : public testing::Test
{
protected:
    // TearDown runs even when an ASSERT has left the test early, so a selected test class does not
    // leak into the next test.
    void TearDown() override { CUIXVisualManager::SetManagerClass(NULL); }
};

// A library frame that counts the manager-change messages it receives and the paints of its client child.
class CCountingFrame : public CUIXFrameWnd
{
public:
    int changes = 0;

protected:
    // Counts first and then runs the library's own handler, so the frame still reacts to the
    // change as an ordinary one would.
    afx_msg LRESULT OnChange(WPARAM wParam, LPARAM lParam)
    {
        changes++;
        return CUIXFrameWnd::OnChangeVisualManager(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};
// The message id is a variable filled in at run time, so the handler needs the registered-message
// entry; ON_MESSAGE is meant for constant ids.
BEGIN_MESSAGE_MAP(CCountingFrame, CUIXFrameWnd)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CCountingFrame::OnChange)
END_MESSAGE_MAP()

class CPaintCounter : public CWnd
{
public:
    int paints = 0;

protected:
    afx_msg void OnPaint()
    {
        // Constructing the paint DC validates the update region. Without it Windows would go on
        // sending WM_PAINT and the count would mean nothing.
        CPaintDC dc(this);
        paints++;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPaintCounter, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CCountingToolBar : public CUIXToolBar
{
public:
    int changes = 0;
    int fontChanges = 0;
    // This and the font override below count without calling the base, so no layout work of the
    // toolbar mixes into the test.
    void OnChangeVisualManager() override { changes++; }
    void OnGlobalFontsChanged() override { fontChanges++; }
};

} // namespace

TEST_F(ManagerReset, ATemporaryManagerNeverBecomesTheSingleton)
{
    // Drops any manager left from before, since the checks that follow need a start without an
    // instance.
    CUIXVisualManager::SetManagerClass(NULL);
    ASSERT_FALSE(CUIXVisualManager::HasInstance());
    {
        CUIXVisualManager temporary(TRUE);
        EXPECT_FALSE(CUIXVisualManager::HasInstance());
    }
    EXPECT_FALSE(CUIXVisualManager::HasInstance());
    CUIXVisualManager* pCurrent = CUIXVisualManager::GetInstance();
    {
        CUIXVisualManager temporary(TRUE);
        // Neither building nor destroying a temporary manager may disturb an existing singleton;
        // the pointer is compared both during its life and after it.
        EXPECT_EQ(pCurrent, CUIXVisualManager::GetInstance());
    }
    EXPECT_EQ(pCurrent, CUIXVisualManager::GetInstance());
}

TEST_F(ManagerReset, TheFirstNonTemporaryManagerIsTheSingletonAndAnyOfThemClearsItWhenDestroyed)
{
    CUIXVisualManager::SetManagerClass(NULL);
    // A manager built with FALSE registers itself as the singleton if there is none yet. Its
    // autoDelete stays FALSE, so the test owns it and deletes it.
    CUIXVisualManager* pFirst = new CUIXVisualManager(FALSE);
    EXPECT_EQ(pFirst, CUIXVisualManager::GetInstance());
    EXPECT_FALSE(pFirst->autoDelete);
    CUIXVisualManager* pSecond = new CUIXVisualManager(FALSE);
    EXPECT_EQ(pFirst, CUIXVisualManager::GetInstance());
    // Destroying the second manager clears the singleton pointer although that pointer named the
    // first. pFirst is still alive afterwards and has to be deleted by hand.
    delete pSecond;
    EXPECT_FALSE(CUIXVisualManager::HasInstance());
    delete pFirst;
    EXPECT_FALSE(CUIXVisualManager::HasInstance());
}

TEST_F(ManagerReset, GetInstanceBuildsTheSelectedClassOnFirstUse)
{
    EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CTestManager)));
    // Selecting a class builds nothing; the object comes into being at the GetInstance call below.
    EXPECT_FALSE(CUIXVisualManager::HasInstance());
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    EXPECT_TRUE(pManager->IsKindOf(RUNTIME_CLASS(CTestManager)));
    // A manager built by GetInstance carries autoDelete, in contrast to one a caller made with
    // new.
    EXPECT_TRUE(pManager->autoDelete);
    EXPECT_EQ(pManager, CUIXVisualManager::GetInstance());

    EXPECT_TRUE(CUIXVisualManager::SetManagerClass(NULL));
    // The pointer is fetched again because the switch has ended the previous manager. The exact
    // runtime class is compared, since IsKindOf would accept CTestManager as well.
    pManager = CUIXVisualManager::GetInstance();
    EXPECT_EQ(RUNTIME_CLASS(CUIXVisualManager), pManager->GetRuntimeClass());
}

TEST_F(ManagerReset, AClassThatIsNoCreatableVisualManagerIsRefused)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CTestManager)));
    // Built before the refusals so that the last check can show the live object itself survives
    // them, not just the selected class.
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The two refusals have different causes: the toolbar is not derived from the visual manager,
    // and CStaticManager is derived from it but has no creation function.
    EXPECT_FALSE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUIXToolBar)));
    EXPECT_FALSE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CStaticManager)));
    EXPECT_EQ(RUNTIME_CLASS(CTestManager), CUIXVisualManager::GetManagerClass());
    EXPECT_EQ(pManager, CUIXVisualManager::GetInstance());
}

TEST_F(ManagerReset, AClassWhoseCreationFailsLeavesTheBaseManager)
{
    // Selection succeeds because a creation function is present. The failure shows up in
    // GetInstance, which then falls back to the base manager and forgets the selected class, so
    // GetManagerClass answers NULL.
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CUnbuildableManager)));
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    ASSERT_NE(nullptr, pManager);
    EXPECT_EQ(RUNTIME_CLASS(CUIXVisualManager), pManager->GetRuntimeClass());
    EXPECT_EQ(nullptr, CUIXVisualManager::GetManagerClass());
}

TEST_F(ManagerReset, SlotsAreVirtualAndReachTheDerivedLook)
{
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CTestManager)));
    CTestManager::calls.clear();
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    Canvas canvas(40, 20);
    // The base's own slots call their neighbours through the table.
    pManager->OnDrawMenuResizeBar(&canvas.dc, CRect(0, 0, 40, 20), 0);
    // NULL is possible for the button here and in the next call because the overrides that are
    // finally reached do not use it.
    pManager->OnDrawDockingBarScrollButton(&canvas.dc, NULL);
    pManager->OnFillMenuButtonInterior(&canvas.dc, NULL, CRect(0, 0, 10, 10), 0);
    // Both the names and their order are compared, so an extra, missing or reordered slot call
    // fails the test.
    std::vector<CString> expected = {_T("OnDrawMenuResizeGripper"), _T("OnDrawCaptionButton"),
                                     _T("OnFillButtonInterior")};
    EXPECT_EQ(expected, CTestManager::calls);
    EXPECT_TRUE(pManager->IsSmallSystemBorders());
    // CTestManager does not override this slot, so the base answer has to come through unchanged.
    EXPECT_TRUE(pManager->IsMDITabsTopEdgeDrawn());
}

TEST_F(ManagerReset, TheTwoAddedSlotsHaveTheirBaseAnswers)
{
    // The previous test's TearDown selected no class, so this builds a plain base manager.
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    EXPECT_FALSE(pManager->IsSmallSystemBorders());
    EXPECT_TRUE(pManager->IsMDITabsTopEdgeDrawn());
}

TEST_F(ManagerReset, SwitchingTellsEveryLibraryFrameAndRedrawsLibraryWindows)
{
    // Frames delete themselves when their windows go.
    CCountingFrame* frames[2] = {new CCountingFrame, new CCountingFrame};
    CPaintCounter children[2];
    for (int i = 0; i < 2; i++) {
        ASSERT_TRUE(frames[i]->Create(NULL, _T("frame"), WS_OVERLAPPEDWINDOW, CRect(600 + 50 * i, 600, 800 + 50 * i, 740)));
        frames[i]->ShowWindow(SW_SHOWNOACTIVATE);
        ASSERT_TRUE(children[i].Create(AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50),
                                       frames[i], 100));
        // Forces out the first paints now, so that they are not mistaken later for the redraw
        // caused by the switch.
        frames[i]->UpdateWindow();
        children[i].UpdateWindow();
    }
    // The list is shared by the whole process, so this count also requires that earlier tests have
    // destroyed their library frames.
    EXPECT_EQ(2, CUIXFrameImpl::allFrames.GetCount());
    CWnd owner;
    // A plain window, not a library frame. The toolbar on it can therefore be told of the switch
    // without a library frame above it.
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(900, 600, 1000, 690), NULL, 0));
    owner.ShowWindow(SW_SHOWNOACTIVATE);
    CCountingToolBar toolBar;
    ASSERT_TRUE(CreateTestBar(toolBar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &owner, 1, CBRS_TOP));
    ASSERT_NE(nullptr, CUIXToolBar::AllToolbars.Find(&toolBar));
    CUIXMiniFrameWnd* pMiniFrame = new CUIXMiniFrameWnd;   // deletes itself when its window goes
    ASSERT_TRUE(pMiniFrame->CreateEx(0, AfxRegisterWndClass(0), _T("mini"), WS_POPUP, CRect(1050, 600, 1150, 690),
                                     NULL, 0));
    pMiniFrame->ShowWindow(SW_SHOWNOACTIVATE);
    // Kept apart because the frame object deletes itself in DestroyWindow, and the handle is still
    // needed afterwards to look it up in the list.
    const HWND hMiniFrame = pMiniFrame->m_hWnd;
    ASSERT_NE(nullptr, CUIXMiniFrameWnd::allMiniFrames.Find(hMiniFrame));

    // Taken just before the switch. No message loop runs between here and the comparison, so a
    // higher count means the repaint happened inside SetManagerClass.
    int nPaintsBefore[2] = {children[0].paints, children[1].paints};
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CTestManager)));
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(1, frames[i]->changes);
        // Redrawn at once, children included.
        EXPECT_GT(children[i].paints, nPaintsBefore[i]);
    }
    EXPECT_EQ(1, toolBar.changes);

    // A destroyed frame leaves the list and is not told again.
    frames[0]->DestroyWindow();
    EXPECT_EQ(1, CUIXFrameImpl::allFrames.GetCount());
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(NULL));
    // The counters keep running: one change from the first switch and one from this return to the
    // base manager. The first frame's object is already deleted and must not be read any more.
    EXPECT_EQ(2, frames[1]->changes);
    EXPECT_EQ(2, toolBar.changes);
    frames[1]->DestroyWindow();
    EXPECT_EQ(0, CUIXFrameImpl::allFrames.GetCount());
    // The toolbar is a child of the owner window and goes first; its list entry has to vanish with
    // its window, not with the object, which still exists here.
    toolBar.DestroyWindow();
    EXPECT_EQ(nullptr, CUIXToolBar::AllToolbars.Find(&toolBar));
    pMiniFrame->DestroyWindow();
    EXPECT_EQ(nullptr, CUIXMiniFrameWnd::allMiniFrames.Find(hMiniFrame));
    owner.DestroyWindow();
}

TEST_F(ManagerReset, ANewManagerResetsTheDockingLookAndASwitchSelectsStandardDocking)
{
    // Each setting starts at a value the test can tell apart from the expected one. The smart
    // docking look of 3 is the exception: it has to come through the switch unchanged.
    CUIXDockManager::SetDockingMode(0);
    CUIXDockManager::m_nSmartDockingLook = 3;
    CUIXDockingControlBar::menuButtonShown = TRUE;
    CUIXAutoHideButton::overlappingButtons = FALSE;
    CUIXMiniFrameWnd::sysColorsChanged = FALSE;
    {
        // Building a temporary manager must not reset the docking settings, so both still have
        // their starting values inside this block.
        CUIXVisualManager temporary(TRUE);
        EXPECT_TRUE(CUIXDockingControlBar::menuButtonShown);
        EXPECT_FALSE(CUIXAutoHideButton::overlappingButtons);
    }
    ASSERT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CTestManager)));
    EXPECT_EQ(2, CUIXDockManager::m_nDefaultDockingMode);
    EXPECT_EQ(3, CUIXDockManager::m_nSmartDockingLook);
    // The colour refresh of the switch marks the mini frames' colours stale.
    EXPECT_TRUE(CUIXMiniFrameWnd::sysColorsChanged);
    // The two settings below are reset when a non-temporary manager is built, and the switch alone
    // does not promise that one exists yet. This call makes sure of it.
    CUIXVisualManager::GetInstance();
    EXPECT_FALSE(CUIXDockingControlBar::menuButtonShown);
    EXPECT_TRUE(CUIXAutoHideButton::overlappingButtons);
}

TEST_F(ManagerReset, TheGlobalFontRefreshReachesEveryToolbarWithAWindow)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 100, 40), NULL, 0));
    CCountingToolBar toolBar;
    ASSERT_TRUE(CreateTestBar(toolBar, WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), &owner, 1, CBRS_TOP));
    // Without a window this toolbar would not be expected in the list, so it is added by hand to
    // check that the refresh passes over it.
    CCountingToolBar unborn;
    CUIXToolBar::AllToolbars.AddTail(&unborn);
    // A refresh that finds every font as it was has nothing to hand out: no toolbar measures again.
    const int nBefore = toolBar.fontChanges;
    // The counter was read first, so this checks that an unchanged font set causes no notification
    // at all.
    g_uixGlobalData.UpdateFonts();
    EXPECT_EQ(nBefore, toolBar.fontChanges);
    // One that replaces a font (the regular font is given another form first, as a changed system setting does)
    // reaches every toolbar that has a window, and no other.
    LOGFONT lf = {};
    ASSERT_TRUE(g_uixGlobalData.fontRegular.GetLogFont(&lf));
    // The sign of a font height has a meaning (negative is character height, positive is cell
    // height), so the change moves away from zero and keeps it: -11 becomes -14 and 11 becomes 14.
    lf.lfHeight = lf.lfHeight < 0 ? lf.lfHeight - 3 : lf.lfHeight + 3;
    // Detaching empties the CFont so that it can take a new font, and leaves the old handle alive
    // for whatever may still be using it. The test then owns that handle and deletes it at the
    // end, after the windows have gone.
    HFONT hKept = (HFONT)g_uixGlobalData.fontRegular.Detach();
    ASSERT_TRUE(g_uixGlobalData.fontRegular.CreateFontIndirect(&lf));
    g_uixGlobalData.UpdateFonts();
    EXPECT_EQ(nBefore + 1, toolBar.fontChanges);
    EXPECT_EQ(0, unborn.fontChanges);
    EXPECT_NE(hKept, (HFONT)NULL);
    // The list holds the address of a local object, so the entry has to be removed before the test
    // returns.
    CUIXToolBar::AllToolbars.RemoveAt(CUIXToolBar::AllToolbars.Find(&unborn));
    toolBar.DestroyWindow();
    owner.DestroyWindow();
    ::DeleteObject(hKept);
}

TEST_F(ManagerReset, WindowActivationIsRecordedPerWindowAndTrueWhenUnknown)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    EXPECT_FALSE(pManager->IsWindowActive(NULL));
    // A window with no entry in the map counts as active; the entry set below turns the answer to
    // FALSE.
    EXPECT_TRUE(pManager->IsWindowActive(&wnd));
    pManager->windowActiveMap.SetAt(wnd.m_hWnd, FALSE);
    EXPECT_FALSE(pManager->IsWindowActive(&wnd));
    // With the map empty again, the final FALSE cannot come from a recorded entry; it comes from
    // the window no longer existing.
    pManager->windowActiveMap.RemoveAll();
    wnd.DestroyWindow();
    EXPECT_FALSE(pManager->IsWindowActive(&wnd));
}

TEST_F(ManagerReset, TheColourRefreshDerivesThePopupColoursFromTheHighlight)
{
    // Declared ahead of the refresh, which has to find the test colours in place when it derives
    // its own.
    TestColors colors;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    pManager->OnUpdateSystemColors();
    EXPECT_EQ(TestColors::kHighlight, pManager->popupColors[0]);
    EXPECT_EQ(TestColors::kHighlightText, pManager->popupColors[1]);
    // Above 8 bits: the inactive highlight lighter and more saturated, its text 110 % (capped).
    EXPECT_NE(TestColors::kHighlight, pManager->popupColors[2]);
    EXPECT_EQ(RGB(255, 255, 255), pManager->popupColors[3]);
    EXPECT_EQ(TestColors::kBarShadow, pManager->sliderTickColor);
    EXPECT_EQ(TestColors::kBarText, pManager->sliderMarkColor);
    EXPECT_EQ(RGB(255, 255, 0), pManager->plannerColor);
    EXPECT_EQ(RGB(128, 128, 128), pManager->GetPlannerHourLineColor(NULL, FALSE, FALSE));
    LOGBRUSH lb;
    // Reads the colour back out of the GDI brush, so a refresh that updated the colour values but
    // kept an old brush would fail.
    ASSERT_NE(0, pManager->barShadowBrush.GetLogBrush(&lb));
    EXPECT_EQ(TestColors::kBarShadow, lb.lbColor);

    // The colour depth is global and other tests read it, so it is put back at the end.
    int nSavedDepth = g_uixGlobalData.bitsPerPixel;
    g_uixGlobalData.bitsPerPixel = 8;
    // The derived colours are worked out during the refresh, so the new depth has no effect until
    // this call. At 8 bits the inactive pair is simply the highlight pair, with no lightening.
    pManager->OnUpdateSystemColors();
    EXPECT_EQ(TestColors::kHighlight, pManager->popupColors[2]);
    EXPECT_EQ(TestColors::kHighlightText, pManager->popupColors[3]);
    g_uixGlobalData.bitsPerPixel = nSavedDepth;
}

//////////////////////////////////////////////////////////////////////////////
// The visual-styles wrapper through recording entry points

namespace {

// One recorded drawing call. For the clip it keeps just whether a rectangle was passed, not which
// one.
struct ThemeCall
{
    HTHEME theme;
    int part;
    int state;
    CRect rect;
    BOOL clipped;
};
// Global because the recording function is a plain callback with no object to store its calls in.
std::vector<ThemeCall> g_themeCalls;

// Signature and calling convention must equal those of DrawThemeBackground, since it is called
// through that function's pointer. It draws nothing and answers S_OK, so the wrapper goes on as if
// the theme had painted.
HRESULT WINAPI RecordingDrawThemeBackground(HTHEME hTheme, HDC, int nPart, int nState, const RECT* pRect,
                                            const RECT* pClip)
{
    g_themeCalls.push_back({hTheme, nPart, nState, CRect(pRect), pClip != NULL});
    return S_OK;
}

// This pointer and the next are read when the fake is called, not copied, so the strings a test
// assigns must stay alive; the tests use literals.
LPCWSTR g_themeFile = L"";
LPCWSTR g_colorScheme = L"";
HRESULT WINAPI FakeGetCurrentThemeName(LPWSTR pszFile, int cchFile, LPWSTR pszColor, int cchColor, LPWSTR, int)
{
    // lstrcpynW cuts the text to the caller's buffer and terminates it. The last two parameters,
    // the size name, are ignored and stay unwritten.
    lstrcpynW(pszFile, g_themeFile, cchFile);
    lstrcpynW(pszColor, g_colorScheme, cchColor);
    return S_OK;
}

// Returned for whatever theme, part, state and property is asked for, so one variable steers all
// the colour queries of a test.
COLORREF g_standardProperty = 0;
HRESULT WINAPI FakeGetThemeColor(HTHEME, int, int, int, COLORREF* pColor)
{
    *pColor = g_standardProperty;
    return S_OK;
}

// A temporary manager whose bound entry points the test replaces.
class CProbeManager : public CUIXVisualManager
{
public:
    // Being temporary, it leaves the singleton alone. The base constructor has finished by the
    // time a test calls the methods below, so their replacements are not overwritten by the
    // binding.
    CProbeManager() : CUIXVisualManager(TRUE) { g_themeCalls.clear(); }
    // Just the drawing call is diverted. Theme handles still come from the real theme library, so
    // the recording tests need a theme to be active.
    void RecordDrawing() { pfnDrawThemeBackground = RecordingDrawThemeBackground; }
    void FakeThemeName() { pfnGetCurrentThemeName = FakeGetCurrentThemeName; }
    void FakeThemeColor() { pfnGetThemeColor = FakeGetThemeColor; }
    void DropThemeName() { pfnGetCurrentThemeName = NULL; }
};

} // namespace

TEST(ThemeWrapper, WinesThemesOpenForTheClassesTheLooksUse)
{
    CProbeManager manager;
    for (auto themeClass : {CUIXWinXPThemeManager::themeButton, CUIXWinXPThemeManager::themeWindow,
                            CUIXWinXPThemeManager::themeHeader, CUIXWinXPThemeManager::themeTrackBar,
                            CUIXWinXPThemeManager::themeProgress, CUIXWinXPThemeManager::themeComboBox}) {
        SCOPED_TRACE((int)themeClass);
        EXPECT_NE(nullptr, manager.GetThemeHandle(themeClass));
    }
    manager.CloseThemeHandles();
    // Asking for a handle after closing must not open the theme again; other tests rely on this to
    // reach the paths without a theme.
    EXPECT_EQ(nullptr, manager.GetThemeHandle(CUIXWinXPThemeManager::themeButton));
}

TEST(ThemeWrapper, CheckBoxStatesByCheckStateAndFlags)
{
    struct Case
    {
        // Values outside 0 to 2 are allowed: 5 is treated as mixed and -3 as unchecked.
        int checkState;
        // Disabled wins over pressed, and pressed over hot: hot and pressed but not enabled gives
        // the disabled state. Pressed counts even without hot, as the mixed row shows.
        BOOL hot, enabled, pressed;
        int expectedState;
    } cases[] = {
        {0, FALSE, TRUE, FALSE, CBS_UNCHECKEDNORMAL}, {0, TRUE, TRUE, FALSE, CBS_UNCHECKEDHOT},
        {0, TRUE, TRUE, TRUE, CBS_UNCHECKEDPRESSED},  {0, TRUE, FALSE, TRUE, CBS_UNCHECKEDDISABLED},
        {1, FALSE, TRUE, FALSE, CBS_CHECKEDNORMAL},    {1, TRUE, TRUE, FALSE, CBS_CHECKEDHOT},
        {2, FALSE, TRUE, FALSE, CBS_MIXEDNORMAL},      {2, FALSE, TRUE, TRUE, CBS_MIXEDPRESSED},
        {5, FALSE, TRUE, FALSE, CBS_MIXEDNORMAL},      {5, FALSE, FALSE, FALSE, CBS_MIXEDDISABLED},
        {-3, FALSE, TRUE, FALSE, CBS_UNCHECKEDNORMAL},
    };
    CProbeManager manager;
    manager.RecordDrawing();
    Canvas canvas(20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checkState << " " << c.hot << c.enabled << c.pressed);
        // Cleared for each case, because the check below demands exactly one drawing call.
        g_themeCalls.clear();
        EXPECT_TRUE(manager.DrawCheckBox(&canvas.dc, CRect(1, 2, 14, 15), c.hot, c.checkState, c.enabled, c.pressed));
        ASSERT_EQ(1u, g_themeCalls.size());
        EXPECT_EQ(BP_CHECKBOX, g_themeCalls[0].part);
        EXPECT_EQ(c.expectedState, g_themeCalls[0].state);
        EXPECT_EQ(CRect(1, 2, 14, 15), g_themeCalls[0].rect);
    }
}

TEST(ThemeWrapper, RadioAndComboStates)
{
    CProbeManager manager;
    manager.RecordDrawing();
    Canvas canvas(20, 20);
    CRect rect(0, 0, 13, 13);
    struct Case
    {
        BOOL checked, hot, enabled, pressed;
        int expected;
    } radios[] = {{FALSE, FALSE, TRUE, FALSE, RBS_UNCHECKEDNORMAL}, {TRUE, FALSE, TRUE, FALSE, RBS_CHECKEDNORMAL},
                  {TRUE, TRUE, TRUE, FALSE, RBS_CHECKEDHOT},         {TRUE, TRUE, TRUE, TRUE, RBS_CHECKEDPRESSED},
                  {FALSE, TRUE, FALSE, TRUE, RBS_UNCHECKEDDISABLED}};
    for (const Case& c : radios) {
        g_themeCalls.clear();
        // The method takes hot before checked, while the table lists checked first; swapping them
        // here would still compile, as both are BOOL.
        manager.DrawRadioButton(&canvas.dc, rect, c.hot, c.checked, c.enabled, c.pressed);
        ASSERT_EQ(1u, g_themeCalls.size());
        EXPECT_EQ(BP_RADIOBUTTON, g_themeCalls[0].part);
        EXPECT_EQ(c.expected, g_themeCalls[0].state);
    }
    struct ComboCase
    {
        // The columns stand in order of precedence: disabled beats dropped, and dropped beats hot.
        // An open drop-down is drawn with the pressed state.
        BOOL disabled, dropped, hot;
        int expected;
    } combos[] = {{TRUE, TRUE, TRUE, CBXS_DISABLED}, {FALSE, TRUE, TRUE, CBXS_PRESSED},
                  {FALSE, FALSE, TRUE, CBXS_HOT},     {FALSE, FALSE, FALSE, CBXS_NORMAL}};
    for (const ComboCase& c : combos) {
        g_themeCalls.clear();
        manager.DrawComboDropButton(&canvas.dc, rect, c.disabled, c.dropped, c.hot);
        ASSERT_EQ(1u, g_themeCalls.size());
        EXPECT_EQ(CP_DROPDOWNBUTTON, g_themeCalls[0].part);
        EXPECT_EQ(c.expected, g_themeCalls[0].state);
    }
}

TEST(ThemeWrapper, ProgressFillsItsShareAndARangeOfZeroFillsNothing)
{
    TestColors colors;
    CProbeManager manager;
    manager.RecordDrawing();
    Canvas canvas(120, 20);
    RecordingDC dc(canvas.dc.GetSafeHdc());
    CRect rect(0, 0, 100, 20);

    // The range is 8 and the position 3. The share 3 * 100 / 8 is 37.5, cut to 37 both for the
    // right edge of the fill and for the text.
    EXPECT_TRUE(manager.DrawProgress(&dc, NULL, rect, 8, 3, 0, 0, 0, TRUE));
    ASSERT_EQ(2u, g_themeCalls.size());
    EXPECT_EQ(PP_TRANSPARENTBAR, g_themeCalls[0].part);
    EXPECT_EQ(PP_FILL, g_themeCalls[1].part);
    // 3 of 8 of 100 pixels, the left edge moved one pixel in; drawn clipped to the bar.
    EXPECT_EQ(CRect(1, 0, 37, 20), g_themeCalls[1].rect);
    EXPECT_TRUE(g_themeCalls[1].clipped);
    ASSERT_EQ(1u, dc.calls.size());
    EXPECT_EQ(CString(_T("37%")), dc.calls[0].text);
    EXPECT_EQ((UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE), dc.calls[0].format);
    EXPECT_EQ(TestColors::kButtonText, dc.calls[0].color);
    // The text is centred over the whole bar, not over the filled part.
    EXPECT_EQ(rect, dc.calls[0].rect);

    g_themeCalls.clear();
    dc.calls.clear();
    // With a range of zero there is no share to work out: the empty bar is drawn and the call
    // still answers TRUE, but neither fill nor text follows.
    EXPECT_TRUE(manager.DrawProgress(&dc, NULL, rect, 0, 5, 0, 0, 0, TRUE));
    ASSERT_EQ(1u, g_themeCalls.size());
    EXPECT_EQ(PP_TRANSPARENTBAR, g_themeCalls[0].part);
    EXPECT_TRUE(dc.calls.empty());
}

TEST(ThemeWrapper, WithoutThemesEveryDrawingSlotAnswersFalse)
{
    CProbeManager manager;
    manager.CloseThemeHandles();
    // The standard theme is found through the theme's name, not through the handles, so closing
    // these is not enough for the last check.
    manager.DropThemeName();
    Canvas canvas(20, 20);
    CRect rect(0, 0, 10, 10);
    // FALSE from a drawing slot means that nothing was drawn by the theme and the caller has to
    // paint the classic look.
    EXPECT_FALSE(manager.DrawThemeBitmapButton(&canvas.dc, rect, FALSE, FALSE, FALSE, TRUE));
    EXPECT_FALSE(manager.DrawPushButton(&canvas.dc, rect, NULL));
    EXPECT_FALSE(manager.DrawProgress(&canvas.dc, NULL, rect, 10, 5, 0, 0, 0, FALSE));
    EXPECT_FALSE(manager.DrawComboDropButton(&canvas.dc, rect, FALSE, FALSE, FALSE));
    EXPECT_FALSE(manager.DrawComboBorder(&canvas.dc, rect, FALSE, FALSE, TRUE));
    EXPECT_FALSE(manager.DrawCheckBox(&canvas.dc, rect, FALSE, 1, TRUE, FALSE));
    EXPECT_FALSE(manager.DrawRadioButton(&canvas.dc, rect, FALSE, TRUE, TRUE, FALSE));
    EXPECT_FALSE(manager.DrawProgressBar(&canvas.dc, rect, rect, FALSE, FALSE, 5, 0, 10));
    EXPECT_EQ(CUIXWinXPThemeManager::winXPThemeNone, manager.GetStandardWinXPTheme());
}

TEST(ThemeWrapper, StandardThemeByFileAndSchemeIgnoringCase)
{
    struct Case
    {
        LPCWSTR file;
        LPCWSTR scheme;
        // Zero lets the name decide; the last row has a matching file and scheme but the value 1,
        // and expects 0.
        COLORREF property;
        // 1 is for NormalColor, 2 for homestead, 3 for Metallic, and 0 when the theme is not a
        // standard one. A known file with an unknown scheme gives 0, and so does Luna under a
        // Royale folder.
        int expected;
    } cases[] = {
        {L"C:\\Windows\\Resources\\Themes\\aero\\aero.msstyles", L"NormalColor", 0, 1},
        {L"C:\\Themes\\LUNA.msstyles", L"homestead", 0, 2},
        {L"C:\\Themes\\Luna.msstyles", L"Metallic", 0, 3},
        {L"C:\\Themes\\Luna.msstyles", L"Purple", 0, 0},
        {L"C:\\Themes\\light.msstyles", L"NormalColor", 0, 0},
        {L"C:\\Themes\\Royale\\Luna.msstyles", L"NormalColor", 0, 0},
        {L"C:\\Themes\\Luna.msstyles", L"NormalColor", 1, 0},
    };
    CProbeManager manager;
    manager.FakeThemeName();
    manager.FakeThemeColor();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << CString(c.file).GetString() << " " << CString(c.scheme).GetString());
        // One manager serves the whole table, so the answer has to be worked out anew at each call
        // and not remembered from the row before.
        g_themeFile = c.file;
        g_colorScheme = c.scheme;
        g_standardProperty = c.property;
        EXPECT_EQ(c.expected, manager.GetStandardWinXPTheme());
    }
}

TEST(ThemeWrapper, SortArrowThemedInAWidenedRectangleAndClassicAsAGlyph)
{
    CProbeManager manager;
    manager.RecordDrawing();
    Canvas canvas(40, 20, RGB(255, 255, 255));
    // The themed header arrow depends on this flag; without it the recorded calls below would not
    // be expected.
    ASSERT_TRUE(g_uixGlobalData.isVistaOrLater);
    manager.DrawSortArrow(&canvas.dc, CRect(10, 5, 20, 15), TRUE);
    ASSERT_EQ(1u, g_themeCalls.size());
    EXPECT_EQ(HP_HEADERSORTARROW, g_themeCalls[0].part);
    EXPECT_EQ(HSAS_SORTEDUP, g_themeCalls[0].state);
    EXPECT_EQ(20, g_themeCalls[0].rect.Width());
    // The 10 pixels from 10 to 20 are widened to 20 about the same centre, 15, giving 5 to 25; top
    // and bottom stay. The 30 pixel rectangle below is already wide enough and passes unchanged.
    EXPECT_EQ(CRect(5, 5, 25, 15), g_themeCalls[0].rect);
    g_themeCalls.clear();
    manager.DrawSortArrow(&canvas.dc, CRect(0, 0, 30, 10), FALSE);
    ASSERT_EQ(1u, g_themeCalls.size());
    EXPECT_EQ(HSAS_SORTEDDOWN, g_themeCalls[0].state);
    EXPECT_EQ(CRect(0, 0, 30, 10), g_themeCalls[0].rect);

    // Without the theme: the wide up or down triangle of the menu glyphs, centred.
    g_themeCalls.clear();
    // The recorder stays in place, so an empty record afterwards proves that the classic path does
    // not go through the theme at all.
    manager.CloseThemeHandles();
    Canvas up(16, 16, RGB(255, 255, 255)), down(16, 16, RGB(255, 255, 255));
    manager.DrawSortArrow(&up.dc, CRect(0, 0, 16, 16), TRUE);
    manager.DrawSortArrow(&down.dc, CRect(0, 0, 16, 16), FALSE);
    EXPECT_TRUE(g_themeCalls.empty());
    // The canvas has 16 * 16 = 256 pixels, so any other count of white means that something was
    // drawn.
    EXPECT_NE(256, up.Count(RGB(255, 255, 255)));
    EXPECT_NE(256, down.Count(RGB(255, 255, 255)));
    // Up and down differ: the glyph is not the same picture.
    int nDiffer = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            nDiffer += up.At(x, y) != down.At(x, y);
    EXPECT_GT(nDiffer, 0);
    // The corner stays white, so the glyph was drawn without filling the rectangle behind it.
    EXPECT_EQ(RGB(255, 255, 255), up.At(0, 0));
}

TEST(ThemeWrapper, WinesThemeDrawsCheckBoxesRadiosAndProgressBars)
{
    // A plain manager without the recorder, so the drawing calls reach the real theme and leave
    // pixels to count.
    CUIXVisualManager manager(TRUE);
    ASSERT_NE(nullptr, manager.GetThemeHandle(CUIXWinXPThemeManager::themeButton));
    // An odd, nearly black colour that a theme is unlikely to paint with; pixels painted in
    // exactly this colour would go uncounted.
    const COLORREF kGround = RGB(1, 2, 3);
    auto paintedPixels = [&](auto draw) {
        Canvas canvas(30, 30, kGround);
        EXPECT_TRUE(draw(&canvas.dc, CRect(2, 2, 15, 15)));
        // The canvas has 30 * 30 = 900 pixels, and those no longer in the ground colour count as
        // painted. The tests ask for more than none, since the exact number depends on the theme.
        return 900 - canvas.Count(kGround);
    };
    EXPECT_GT(paintedPixels([&](CDC* pDC, CRect r) { return manager.DrawCheckBox(pDC, r, FALSE, 1, TRUE, FALSE); }),
              0);
    EXPECT_GT(paintedPixels([&](CDC* pDC, CRect r) { return manager.DrawRadioButton(pDC, r, FALSE, TRUE, TRUE, FALSE); }),
              0);
    EXPECT_GT(paintedPixels([&](CDC* pDC, CRect r) {
                  // Ignores the rectangle handed in and uses its own: a bar 30 wide with 15
                  // filled, matching position 5 in the range 0 to 10.
                  return manager.DrawProgressBar(pDC, CRect(0, 0, 30, 10), CRect(0, 0, 15, 10), FALSE, FALSE, 5, 0, 10);
              }),
              0);
    // Wine's theme has no bitmap-button bitmap: that look falls back.
    Canvas canvas(20, 20);
    EXPECT_FALSE(manager.DrawThemeBitmapButton(&canvas.dc, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, TRUE));
}
