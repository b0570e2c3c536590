// The random walk through the guide's SDI and MDI frames (walk_engine.h): a few fixed seeds per frame, each a
// sequence of real-input steps with what a user sees checked after every one, and the replays of the shortest
// sequences that once found a fault, kept so that the fault stays mended.
#include "walk_engine.h"

#include "UIXDummyDockingControlBar.h"
#include "UIXSlider.h"

#include <afxole.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace walk_test {

// The walk's frames are the guide's programs': OLE is on for their thread before any is made (the grid and the
// planner register as drop targets).
class OleOn : public ::testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(AfxOleInit()); }
};
const ::testing::Environment* const g_oleOn = ::testing::AddGlobalTestEnvironment(new OleOn);

std::string Report(const walk::Result& result)
{
    std::string text;
    for (const std::string& fault : result.faults)
        text += fault + "\n";
    return text + "replay: " + result.Sequence();
}

struct SeedCase
{
    walk::FrameKind kind;
    unsigned seed;
    int steps;
};

// What the seeds leave out while its fault is open: nothing now. The seeds are ones that meet no open fault of the
// walk's findings.
std::vector<std::string> Avoided(walk::FrameKind)
{
    return {};
}

void PrintTo(const SeedCase& seedCase, std::ostream* os)
{
    *os << (seedCase.kind == walk::FrameKind::Sdi ? "sdi" : "mdi") << " seed " << seedCase.seed;
}

class WalkSeedTest : public ::testing::TestWithParam<SeedCase>
{
};

// A random sequence of steps from a fixed seed finds nothing wrong, and runs every step it draws.
TEST_P(WalkSeedTest, FindsNothingWrong)
{
    walk::Options options;
    options.kind = GetParam().kind;
    options.seed = GetParam().seed;
    options.steps = GetParam().steps;
    options.avoid = Avoided(options.kind);
    options.readDisplay = options.idle = false;
    const walk::Result result = walk::Run(options);
    EXPECT_TRUE(result.faults.empty()) << Report(result);
    EXPECT_EQ(options.steps, (int)result.steps.size()) << "the walk ran fewer steps than it was given: " << Report(result);
    EXPECT_EQ(0, result.skipped) << Report(result);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WalkSeedTest,
                         ::testing::Values(SeedCase{walk::FrameKind::Sdi, 4, 12}, SeedCase{walk::FrameKind::Sdi, 9, 12},
                                           SeedCase{walk::FrameKind::Mdi, 5, 12}, SeedCase{walk::FrameKind::Mdi, 6, 12}),
                         [](const ::testing::TestParamInfo<SeedCase>& info) {
                             return std::string(info.param.kind == walk::FrameKind::Sdi ? "Sdi" : "Mdi") + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// The window count a state comes back to tells the windows the library makes once and keeps hidden by design (the
// drag's placeholder pane, a pane's last floating frame and the slider its docked place refers to, the docking
// guides, their tooltips) from a leak: a step that leaves such windows behind on every visit, referred to by nothing,
// is still told, while the floats and docks that make them once are not.
TEST(WalkCountTest, HiddenWindowsLeftOnEveryVisitAreToldAndThoseKeptOnceAreNot)
{
    walk::Options options;
    options.kind = walk::FrameKind::Sdi;
    options.ownOperations["leak"] = [](HWND hFrame) {
        CWnd* pFrame = CWnd::FromHandle(hFrame);
        // The kinds the library keeps, made as it makes them, hidden, but of no pane: each deletes itself with
        // its window, when the frame goes.
        CUIXDummyDockingControlBar* pPlaceholder = new CUIXDummyDockingControlBar;
        CUIXSlider* pSlider = new CUIXSlider;
        pSlider->Init(FALSE, pFrame);
        const BOOL bMade = pPlaceholder->CreateIn(pFrame);
        return pSlider->CreateEx(0, CUIXSlider::SS_VERT, CRect(0, 0, 4, 40), pFrame, 0xE9F0) && bMade;
    };
    // The frame's first state seen twice before any drag, then again after the floats and docks that make the
    // kept windows (no fault there), then after each leak.
    const std::string cycle = "float:planner:3;dock:planner:5:view;";
    options.replay = "look:0;look:0;" + cycle + cycle + "leak;leak;leak";
    const walk::Result result = walk::Run(options);
    ASSERT_EQ(1u, result.faults.size()) << Report(result);
    EXPECT_NE(std::string::npos, result.faults[0].find(" leak: back in a state seen")) << Report(result);
    EXPECT_NE(std::string::npos, result.faults[0].find("CUIXSlider hidden +")) << Report(result);
    EXPECT_NE(std::string::npos, result.faults[0].find("CUIXDummyDockingControlBar hidden +")) << Report(result);
}

// The GDI objects a state holds come back as its windows do: a step that leaves brushes, fonts and bitmaps
// undeleted on every visit is told at its second visit that grew the count, with the kinds that grew; one whose
// objects are freed is not.
TEST(WalkCountTest, GdiObjectsLeftOnEveryVisitAreTold)
{
    walk::Options options;
    options.kind = walk::FrameKind::Sdi;
    options.ownOperations["leakgdi"] = [](HWND) {
        for (int i = 0; i < 6; i++) {
            ::CreateSolidBrush(RGB(i, 0, 0));
            ::CreateFont(12 + i, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, _T("Arial"));
            HDC hScreen = ::GetDC(NULL);
            ::CreateCompatibleBitmap(hScreen, 4, 4);
            ::ReleaseDC(NULL, hScreen);
        }
        return true;
    };
    options.ownOperations["freegdi"] = [](HWND) {
        for (int i = 0; i < 20; i++) {
            ::DeleteObject(::CreateSolidBrush(RGB(i, 0, 0)));
            HDC hScreen = ::GetDC(NULL);
            HDC hMem = ::CreateCompatibleDC(hScreen);
            ::ReleaseDC(NULL, hScreen);
            ::DeleteDC(hMem);
        }
        return true;
    };
    options.replay = "look:0;look:0;freegdi;freegdi;freegdi;leakgdi;leakgdi";
    const walk::Result result = walk::Run(options);
    ASSERT_EQ(1u, result.faults.size()) << Report(result);
    EXPECT_NE(std::string::npos, result.faults[0].find("step 7 leakgdi: back in a state seen")) << Report(result);
    EXPECT_NE(std::string::npos, result.faults[0].find("brush +12")) << Report(result);
    EXPECT_NE(std::string::npos, result.faults[0].find("font +12")) << Report(result);
    EXPECT_NE(std::string::npos, result.faults[0].find("bitmap +12")) << Report(result);
}

// An access violation in a procedure the system calls (which drops it, and the program goes on) is told as a
// fault of the step that raised it: under the heap checks that is how a use of freed memory shows.
volatile ULONG_PTR g_nowhere = 0x18;
bool g_readNowhere = false;

void CALLBACK ReadNowhere(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ::KillTimer(NULL, nTimer);
    g_readNowhere = true;
    const int n = *(volatile int*)g_nowhere;
    (void)n;
}

TEST(WalkFaultTest, AnAccessViolationTheSystemDropsIsToldWithItsStep)
{
    walk::Options options;
    options.kind = walk::FrameKind::Mdi;
    options.ownOperations["nowhere"] = [](HWND) {
        g_readNowhere = false;
        ::SetTimer(NULL, 0, 1, ReadNowhere);
        const DWORD dwStart = ::GetTickCount();
        MSG msg;
        while (!g_readNowhere && ::GetTickCount() - dwStart < 3000) {
            if (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
                ::DispatchMessage(&msg);
            else
                ::MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
        }
        return g_readNowhere;
    };
    options.replay = "newdoc;nowhere;newdoc";
    const walk::Result result = walk::Run(options);
    ASSERT_EQ(1u, result.faults.size()) << Report(result);
    EXPECT_EQ(0u, result.faults[0].find("step 2 nowhere: 1 access violation during the step")) << Report(result);
}

// A tab of a group made a document by its group's menu (the last tab too, which empties the group), and back, the
// panes made a group again on the central marker, the arrangement and the layout saved and loaded, a pane closed
// and shown again by the View menu. The entry's run with the heap checks fills what was freed, so that a use of a
// deleted group or menu faults.
TEST(WalkHeapTest, TabsMadeDocumentsAndBackLeaveNothingFreedInUse)
{
    walk::Options options;
    options.kind = walk::FrameKind::Mdi;
    options.replay = "float:first:1;dock:first:8:second;tabdoc:first;tabdoc:second;tabdoc:first;tabdoc:second;"
                     "float:first:1;dock:first:8:view;tabdoc:second;tabdoc:first;mdisaveload;tabdoc:first;"
                     "tabdoc:second;saveload;tabdoc:second;tabdoc:first;close:first;show:first;float:second:2;"
                     "dock:second:8:view;saveload;tabdoc:first";
    const walk::Result result = walk::Run(options);
    EXPECT_TRUE(result.faults.empty()) << Report(result);
    EXPECT_EQ(0, result.skipped) << "a step of the replay no longer runs: " << Report(result);
}

// The shortest sequences that once found a fault, replayed: each finds nothing wrong now.
struct ReplayCase
{
    const char* name;
    walk::FrameKind kind;
    const char* steps;
    // A fault still open that the replay meets on its way (the words its report begins with after the step): the
    // replay stops there, having found nothing else before it (once it is mended, this is taken out).
    const char* open = nullptr;
    // The replay runs as a program does, its loop idling, and reads the X display after every step (a fault only
    // the display shows). The other replays, and the seeds, run as they were written: without the idle pass, whose
    // updates after each step would change what they check (bench_walk's walks run with both).
    bool asAProgram = false;
};

void PrintTo(const ReplayCase& replayCase, std::ostream* os)
{
    *os << replayCase.name;
}

class WalkReplayTest : public ::testing::TestWithParam<ReplayCase>
{
};

TEST_P(WalkReplayTest, FindsNothingWrong)
{
    walk::Options options;
    options.kind = GetParam().kind;
    options.replay = GetParam().steps;
    options.readDisplay = options.idle = GetParam().asAProgram;
    const char* const lpszOpen = GetParam().open;
    const walk::Result result = walk::Run(options);
    std::vector<std::string> faults;
    bool bOpenMet = false;
    for (const std::string& fault : result.faults) {
        const size_t nAfterStep = fault.find(": ");
        const auto meets = [&](const char* lpszFault) {
            return lpszFault != nullptr && nAfterStep != std::string::npos &&
                   fault.compare(nAfterStep + 2, strlen(lpszFault), lpszFault) == 0;
        };
        if (meets(lpszOpen))
            bOpenMet = true;
        else
            faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << Report(result);
    if (lpszOpen != nullptr) {
        EXPECT_TRUE(bOpenMet) << "the open fault is no longer met (mended?): " << Report(result);
    }
    EXPECT_EQ(0, result.skipped) << "a step of the replay no longer runs: " << Report(result);
}

const ReplayCase kReplays[] = {
    // A floating pane docked beside a docked one left its floating picture over the view and the grid.
    {"PaneDockedBesideAnotherLeavesNoPictureBehind", walk::FrameKind::Sdi, "untab:list;dock:list:6:tree"},
    // A document opened from the File menu while the documents were in tab groups got no tab, and a saved
    // arrangement left it out.
    {"DocumentOpenedInTabGroupsGetsItsTab", walk::FrameKind::Mdi, "newdoc;mdisaveload"},
    // A saved arrangement loaded closes the documents to open them again: one with typed text asked about it while
    // the tab of another showed, in its group or in another group.
    {"DocumentAskedAsTheArrangementLoadsIsOnTheScreen", walk::FrameKind::Mdi, "tab:0:0;type:3;tab:0:2;mdisaveload"},
    {"DocumentAskedAsTheArrangementLoadsIsOnTheScreenInItsGroup", walk::FrameKind::Mdi,
     "type:3;newgroup;tab:0:0;mdisaveload"},
    // The frame asked to close with typed text, kept open by the answer No: the documents asked before the typed one
    // had closed already, and were gone.
    {"FrameKeptOpenByADocumentKeepsEveryDocument", walk::FrameKind::Mdi, "tab:0:0;type:3;tab:0:2;closeframe"},
    {"FrameKeptOpenByADocumentKeepsEveryDocumentOfTheGroups", walk::FrameKind::Mdi,
     "tab:0:0;type:3;newgroup;tab:0:1;closeframe"},
    // A group of tabs made wider when a pane docked at the top or beside it left the new part of its strip unpainted.
    {"WiderGroupOfTabsIsPaintedWhole", walk::FrameKind::Sdi, "float:list:4;dock:list:6:view"},
    {"WiderGroupOfTabsIsPaintedWholeAtTheTop", walk::FrameKind::Sdi, "float:list:4;dock:list:2:view"},
    // Maximised after its floating frames came and went, the frame was raised over them by the display a moment
    // later, with no message that would bring the idle pass which puts them back (about one run in seven).
    {"FloatingFramesStayAboveTheMaximisedFrame", walk::FrameKind::Sdi,
     "close:planner;float:list:4;show:planner;saveload;untab:list;close:tree;saveload;maximize;float:planner:4;"
     "maximize;float:grid:1;maximize"},
    // A pinned left pane's strip stood beside the ribbon from the frame's top, and the ribbon kept old pixels. Also:
    // the group's panes docking back one by one each took the keyboard focus, the one behind the active tab too,
    // which kept it hidden.
    {"PinnedLeftPaneStripStaysUnderTheRibbon", walk::FrameKind::Sdi, "pin:tree;unpin:tree"},
    // The right auto-hide strip moved by a larger frame showed the view's pixels instead of its own.
    {"RightStripMovedByALargerFrameIsPainted", walk::FrameKind::Sdi, "pin:planner;resize:1200:860"},
    // The ribbon's View tab, clicked and left, kept its hot look until the system's timer told it the mouse had
    // gone: read before that notice it looked stale (the walk now waits for it).
    {"RibbonTabLeftByTheMouseIsReadAfterItsLeaveNotice", walk::FrameKind::Sdi, "resize:420:320;look:3;resize:1000:700"},
    // The walk read the screen while the button or menu item it had left the mouse on still looked hot: the leave
    // notice came later (the application button after its menu was left with Escape; the status bar's empty
    // prompt of the menu bar's File item).
    {"ApplicationButtonIsNotHotOnceTheMouseHasGone", walk::FrameKind::Sdi, "resize:420:320;menu"},
    {"StatusBarSaysReadyOnceTheMouseHasLeftTheMenuBar", walk::FrameKind::Mdi,
     "float:second:0;type:3;resize:420:320;menu"},
    {"StatusBarSaysReadyOnceTheMouseHasLeftTheMenuBarPinned", walk::FrameKind::Mdi, "pin:second;resize:1080:760;menu"},
    // With a floating pane active, the right auto-hide strip was filled from that pane's top down (the thread's
    // main window stood for the strip's frame) and showed black above it.
    {"RightStripIsFilledWholeWhileAFloatingPaneIsActive", walk::FrameKind::Mdi, "look:8;pin:second;float:first:1;menu"},
    // A pane dropped as a tab on a docked pane made a group the dock site did not list: each save and load of the
    // layout left the old group and its slider on screen beside the loaded ones.
    {"GroupMadeByADropOnAPaneIsSavedAndLoadedInPlace", walk::FrameKind::Sdi,
     "untab:list;dock:list:8:planner;saveload;saveload;saveload"},
    // Two panes side by side at the bottom, the frame made very small and back (a pane pinned): the split moved.
    {"PanesSideBySideComeBackAfterAVerySmallFrame", walk::FrameKind::Sdi, "untab:tree;dock:tree:5:grid;pin:list;squeeze"},
    // Two groups of tabs narrowed by a pane shown again kept the left group's old frame line under its resize bar.
    {"GroupsNarrowedByAPaneShownAgainPaintTheirNewEdges", walk::FrameKind::Mdi, "close:first;newgroup;show:first"},
    // The Tree floated from the frame's top: the List moved up over its slider's place kept its pixels, and the
    // frame's erase of that place wiped a band of them.
    {"PaneMovedUpWhereASliderWasIsPaintedThere", walk::FrameKind::Sdi, "untab:tree;dock:tree:2:view;float:tree:0"},
    // The walk ran a pane's slide out with the ticks of the slide in: the pane went back behind its strip at once
    // and the step's unpin never happened, while the pane's slider crossed the planner's edge.
    {"PinnedPaneSlidesOutOfTheRightStripAndIsPinnedBack", walk::FrameKind::Sdi,
     "float:list:1;dock:list:1:view;pin:list;unpin:list"},
    // A floating pane dropped beside the planner moved it aside, and the planner kept a blank picture where the
    // floating frame had stood over it.
    {"PlannerMovedAsideByADropIsPaintedWhereTheFloatingFrameStood", walk::FrameKind::Sdi,
     "float:grid:0;dock:grid:4:planner"},
    // A group of tabs moved down into a closed pane's place kept that pane's picture in its tabs and its list.
    {"GroupMovedIntoAClosedPanesPlaceIsPainted", walk::FrameKind::Sdi, "float:list:3;dock:tree:7:view;close:grid"},
    // The grid docked so that its scroll bar came under the cursor kept an arrow hot once the cursor had gone: made
    // hot with no plain move, the bar had not asked for the leave notice (and the walk read before its tick).
    {"ScrollBarPutUnderTheCursorByADropIsLeftWhenTheCursorGoes", walk::FrameKind::Sdi,
     "float:list:3;float:grid:4;dock:list:0:view;untab:grid;float:list:4;dock:grid:3:view"},
    // In the 2003 look the status bar's message pane, repainted alone after a menu, showed the bar's top edge line
    // again one row lower.
    {"StatusBarMessageAfterAMenuIn2003HasOneTopLine", walk::FrameKind::Mdi, "look:2;menu"},
    // A document maximised in a narrow frame whose caption the look draws: the menu bar grew while the frame's
    // layout was suspended for its region, and the panes and strips stayed under the top dock bar.
    {"DocumentMaximisedInANarrowFrameLeavesThePanesBelowTheMenuBar", walk::FrameKind::Mdi,
     "pin:first;look:3;classic;resize:220:160;newdoc;docmax;saveload"},
    // The Tree/List group pinned, pinned back and pinned again: its strip's toolbar took a new length and kept the
    // old picture of its last button's edge.
    {"GroupPinnedAgainShowsItsStripButtonsWhole", walk::FrameKind::Sdi, "pin:tree;unpin:tree;pin:tree"},
    // The List dropped on the Tree's floating frame joined it where the Tree had been, and showed a patch of the
    // Tree's old rows.
    {"PaneJoinedToAFloatingFrameIsPaintedWholeThere", walk::FrameKind::Sdi,
     "float:list:2;untab:tree;pin:planner;float:grid:1;dock:list:4:view"},
    // A group of tabs floated, the layout saved and loaded, the group docked again: each round left the frame it
    // floated in before the load hidden for good, with its tooltip.
    {"GroupFloatedAcrossALoadLeavesNoFloatingFrameBehind", walk::FrameKind::Sdi,
     "float:tree:2;saveload;dock:tree:6:view;float:tree:2;saveload;dock:tree:6:view;float:tree:2;saveload"},
    // The List a second row inside the Grid's, the frame made shorter than both: the inner row got nothing and its
    // slider lay on the outer one's.
    {"TwoRowsOfOneSideShareAShortFrame", walk::FrameKind::Sdi, "untab:list;dock:list:7:view;resize:700:340"},
    // A maximised classic document closed: the next one came up maximised and active, and the menu bar put its
    // system buttons back without a place, so a repaint left out its icon.
    {"MaximisedDocumentClosedLeavesTheNextOnesIconOnTheMenuBar", walk::FrameKind::Mdi, "classic;docmax;closedoc"},
    // A layout loaded while the planner, floated from beside the grid, floats kept the bottom side's old tree hidden
    // with its sliders: the planner's remembered docked place still lay in it.
    {"LayoutLoadedWhileAPaneFloatsFromBesideAnotherKeepsNoOldTree", walk::FrameKind::Sdi,
     "float:planner:3;saveload;dock:planner:5:grid;saveload;float:planner:3;saveload;dock:planner:5:grid;saveload;"
     "float:planner:3;saveload"},
    // The List narrowed by a pane docked beside it kept its header's old right end: the system's header paints
    // only what a new width uncovers.
    {"ListNarrowedByAPaneDockedBesideItShowsItsHeaderWhole", walk::FrameKind::Sdi,
     "untab:list;dock:list:3:tree;close:planner;float:tree:3;dock:tree:1:view"},
    // The Tree slid out over the Planner left the Planner's scroll bar, painted while only its last columns showed,
    // with its thumb's edge where the whole bar has none.
    {"ScrollBarPaintedWhileASlidPaneCoveredItShowsItsWholePicture", walk::FrameKind::Sdi,
     "float:list:2;float:planner:1;dock:list:0:view;pin:tree;dock:planner:4:view;slide:tree"},
    // The Tree/List group pinned and the layout saved and loaded: the save took the group the pinned tabs come back
    // to out of the layout, so pinned back they made a new group, narrower, and the old one stayed hidden for good.
    {"GroupPinnedAcrossALoadComesBackIntoItsOwnGroup", walk::FrameKind::Sdi, "pin:tree;saveload;unpin:tree;pin:tree"},
    // In the 2003 look a pane pinned again with the focus kept counting as active while hidden: slid out and left, it
    // stayed out, and its strip button kept the active fill after its caption had lost it.
    {"PaneThatLostTheFocusWhilePinnedShowsItOnItsStripButton", walk::FrameKind::Mdi,
     "pin:second;unpin:second;pin:second;look:2;slide:second"},
    // Two groups, a document opened, the frame squeezed, classic MDI: the other group's document lay over the
    // active one and took the letters typed into it.
    {"ActiveDocumentIsOnTopWhenTheGroupsEnd", walk::FrameKind::Mdi,
     "newgroup;tab:1:2;tab:0:3;newdoc;squeeze;classic;type:6"},
    // The List dropped below the Planner from a floating frame reaching past the frame's right edge kept, in its
    // rows, what the screen held there: it was moved into place without a redraw.
    {"ListDroppedBelowThePlannerFromPastTheFramesEdgeIsPaintedWhole", walk::FrameKind::Sdi,
     "float:tree:0;untab:list;dock:list:7:planner"},
    // The Tree/List group floated and the layout loaded made the group anew in its floating frame: when that frame
    // went, the group's tooltips went with it, and the next load's group had them again.
    {"GroupALoadMadeInAFloatingFrameKeepsItsTooltips", walk::FrameKind::Sdi,
     "float:list:3;saveload;dock:list:2:view;float:list:0;dock:list:4:view;saveload"},
    // A pane closed beside another and the layout saved and loaded: the load gave the other the closed pane's old
    // rectangle as well, 4 px wider than it was saved.
    {"PaneClosedBesideAnotherLeavesItItsWidthAcrossALoad", walk::FrameKind::Mdi,
     "float:first:4;dock:first:5:second;close:first;saveload"},
    // The floating Tree/List group dropped on the Grid as tabs went without giving back its references to the left
    // side's first tree and to its floating frame: once the tabs had moved on, both stayed hidden for good.
    {"GroupDroppedOnAPaneAsTabsLeavesNoTreeOrFloatingFrameBehind", walk::FrameKind::Sdi,
     "float:tree:1;dock:tree:8:grid;untab:grid;untab:list;saveload;float:tree:4;dock:tree:0:planner"},
    // A look switched with a document maximised in a narrow frame: the menu bar kept the old look's item widths and
    // one row, where the new look needs two, until a save and load laid the frame out and moved the panes down.
    {"LookSwitchLaysTheMenuBarOutAtOnce", walk::FrameKind::Mdi, "classic;resize:220:160;docmax;look:1;saveload"},
    // The Tree/List group squeezed lower than its tab strip by a very small frame, made wider when the planner
    // closed: the rows of its old picture beside the strip were never painted again.
    {"GroupLowerThanItsStripIsPaintedWholeWhenItGrows", walk::FrameKind::Sdi,
     "pin:grid;resize:220:160;float:list:1;float:list:0;close:planner"},
    // The Tree, alone shown in its group at the bottom after the List closed, closed by its caption: the group's
    // hidden strip still gave its tab the old place, and the press there went to a tree item under it.
    {"LoneTabOfAGroupIsClosedByItsCaptionAlone", walk::FrameKind::Sdi,
     "float:planner:4;dock:planner:3:view;close:list;float:tree:4;dock:tree:4:planner;saveload;close:tree"},
    // The Planner closed while it floated, then docked and closed again: the walk took the two for one state and
    // counted the Planner's windows, in the frame now, as six more (closed floating, they lie in its hidden floating
    // frame, kept by design).
    {"PaneClosedDockedIsAnotherStateThanClosedFloating", walk::FrameKind::Sdi,
     "float:planner:0;close:planner;saveload;show:planner;dock:planner:0:view;close:planner"},
    // The Tree/List group floated again after a load: the List, one pixel wider and back in its new frame, had the
    // system repaint its own scroll bar in parts, and the system draws the thumb fitted into each part (its edge in
    // another shade, as a bare list control shows): the walk took the system's thumb for the library's picture.
    {"ListScrollBarThumbThatTheSystemPaintsInPartsIsLeftToIt", walk::FrameKind::Sdi,
     "float:grid:4;pin:tree;float:planner:3;unpin:list;float:list:3;dock:list:5:view;saveload;float:list:3"},
    // The Planner closed in the floating frame a load made for it, then docked, floated into a new frame and closed
    // there: the count left out the pane with what it held while the frame it lay in was kept as its last one, and
    // then told them, with the new frame, as seven windows more of the same state.
    {"PaneClosedInAFloatingFrameCountsTheSameInAnyFrame", walk::FrameKind::Sdi,
     "float:planner:4;saveload;close:planner;maximize;maximize;show:planner;dock:planner:0:view;float:planner:4;"
     "close:planner"},
    // A look of 2007 chosen from the ribbon's View page, then the Home tab clicked and left: the tab's row below its
    // rectangle stayed hot (orange) when the mouse left it.
    {"ClickedTabLeftIn2007LookLosesItsHotRow", walk::FrameKind::Sdi, "look:3"},
    // The Grid docked below the Planner, the Planner closed, the Grid pinned and back: docking back below the hidden
    // Planner moved it to nothing, and shown again the Planner came back with no height and spread the side over
    // the view, the Grid above the top of the client area.
    {"GridUnpinnedAfterItsNeighbourClosedLeavesNoStripOverIt", walk::FrameKind::Sdi,
     "float:grid:2;dock:grid:7:planner;close:planner;pin:grid;unpin:grid;show:planner"},
    // The frame left for another program in a 2007 look: its status bar took an image the style lacked and painted
    // no band, and a repaint showed there what the bar painted before it had left (20,652 px; in a 220x160 frame the
    // menu bar's picture).
    {"StatusBarOfAFrameLeftForAnotherProgramShowsItsInactiveBand", walk::FrameKind::Mdi, "look:3;away"},
    // The Planner docked again in a 220 x 160 frame, narrower than its time bar and scroll bar: the minute's tick of
    // its clock drew the time bar alone, over the frame of today's caption that the paint draws after the bar.
    {"SqueezedPlannerKeepsItsCaptionThroughATickOfItsClock", walk::FrameKind::Sdi,
     "resize:220:160;maximize;close:grid;float:planner:2;dock:planner:2:view;maximize;float:planner:3"},
    // Two groups floated into one frame, docked together, one pinned, then saved and loaded: the load made the other
    // group anew, and the pinned one's group, waiting hidden for its tabs, was the last to name that floating frame
    // as its own; the count did not ask it and told the frame, with its slider and tooltip, as three windows more.
    {"FloatingFrameOfAGroupWhoseTabsArePinnedIsKeptByDesign", walk::FrameKind::Sdi,
     "float:planner:1;dock:planner:8:grid;float:tree:3;float:grid:1;dock:grid:6:view;dock:tree:7:view;pin:grid;menu;"
     "saveload"},
    // Sliders dragged by the mouse: the one between two panes of a row and the row's own against the view, by a few
    // pixels and past the frame's edge, with the layout saved and loaded after; a slider in a frame too small to
    // give the row more stays put.
    {"SliderBetweenPanesOfARowDraggedPastTheFramesEdgeAcrossALoad", walk::FrameKind::Sdi,
     "untab:list;dock:list:6:tree;slider:tree:right:-1200;saveload;slider:list:right:1200;saveload"},
    {"SlidersOfAPaneDockedBelowAnotherDraggedAcrossALoad", walk::FrameKind::Sdi,
     "float:planner:3;dock:planner:5:grid;slider:planner:left:-40;slider:planner:top:-160;saveload;"
     "slider:grid:right:160;saveload"},
    {"SlidersOfAFrameTooSmallForMoreStayPut", walk::FrameKind::Sdi,
     "resize:380:300;slider:tree:right:1200;slider:grid:top:-1200"},
    // A ribbon too narrow for the View page shows its Look panel as one button: the look is chosen in the panel it
    // drops down.
    {"LookChosenFromTheCollapsedLookPanel", walk::FrameKind::Sdi, "resize:380:300;look:3;look:8"},
    // The two panes made tabs of one group by a drop on the other's central marker, the group's slider dragged
    // both ways, the layout saved and loaded.
    {"PanesTabbedOnTheCentralMarkerKeepTheirSliderAcrossALoad", walk::FrameKind::Mdi,
     "float:first:1;dock:first:8:second;saveload;slider:second:left:-160;slider:second:left:1200;saveload"},
    // The planner's slider dragged to its bound in a maximised frame: the planner two pixels wide showed its scroll
    // bar's last columns, which the system repainted alone, its thumb's edge in another shade (a bare scroll bar
    // control repainted in its last two columns shows the same): the walk took the system's thumb for the library's.
    {"ScrollBarControlThumbThatTheSystemPaintsInPartsIsLeftToIt", walk::FrameKind::Sdi,
     "maximize;slider:planner:left:1200"},
    // A floating group docked, one tab torn out and dropped back on the other's middle marker: the group the lone
    // pane replaced went keeping its reference to its floating frame's tree, and that frame stayed hidden for good
    // (one hidden floating frame, tooltip and window more at each such visit).
    {"GroupLeftWithOneTabGivesBackItsFloatingFrame", walk::FrameKind::Mdi,
     "float:second:3;maximize;maximize;float:first:3;dock:second:3:view;menu;untab:second;dock:second:8:first;"
     "slider:first:top:-6"},
    // The Tree/List group saved and loaded in the maximised frame took the height it was docked with there as the size
    // to float at: dragged out to the middle of the screen its floating frame reached 224 px past the screen's
    // bottom, and the Grid dropped on its bottom marker docked wholly below the screen (at 454,1088).
    {"GroupLoadedInAMaximisedFrameFloatsAtItsKeptSize", walk::FrameKind::Sdi,
     "float:grid:3;maximize;saveload;float:tree:1;dock:grid:7:view"},
    // Two panes over each other at the bottom, the side's slider dragged down to its bound: the split shrank the
    // slider between them with the panes, and the lower pane got no height at all (the List 620x0, the Planner
    // 1280x-1 then 0), the side then laid 2 px short of where the slider was dropped.
    {"PanesOfASideDraggedToItsBoundKeepTheirMinimums", walk::FrameKind::Sdi,
     "untab:list;dock:list:7:grid;slider:grid:top:1200"},
    {"PanesOfASideDraggedToItsBoundKeepTheirMinimumsMaximised", walk::FrameKind::Sdi,
     "float:planner:1;slider:grid:top:40;float:list:1;maximize;dock:planner:3:grid;slider:grid:top:160"},
    // A pane shown again by the View menu: the click on the item closed the menu, which deleted its bar of items,
    // and the bar's handling of the release went on reading itself (with the heap checks, a crash).
    {"PaneShownByTheViewMenuLeavesNothingOfTheMenuInUse", walk::FrameKind::Mdi, "close:first;show:first"},
    // A pane left pinned when the frame closed: its side's toolbar went first, and the pane then read the gone
    // toolbar to take its button off (with the heap checks, an access violation as the frame closed).
    {"PanePinnedWhenTheFrameClosesReadsNothingOfItsGoneToolbar", walk::FrameKind::Mdi, "pin:second"},
    // A pane floated again from the dock site after a saved layout came back: the node its floating frame kept of an
    // earlier floating, whose slider had gone over to the dock site, let go at last, took its slider along but left
    // it on the dock site's list, which the frame's move walks (with the heap checks, an access violation as the
    // frame was maximised).
    {"SliderGoneWithANodeOfAFloatingFrameLeavesTheDockSitesList", walk::FrameKind::Mdi,
     "float:first:1;dblfloat:second;dock:second:7:first;closedoc;dock:first:8:view;saveload;newdoc;"
     "saveload;saveload;tabdoc:first;dblfloat:first;fmove:first:0;dock:first:2:view;close:first;look:6;"
     "show:first;float:first:0;saveload;fmove:first:2;maximize"},
    // The Grid squeezed to its minimum in a 380 x 300 frame, its slider dragged down: the drag's bounds, a pixel
    // past the minimum, lay above the slider, so its outline stepped 1 px up and the layout gave the drop back.
    {"SliderBesideAPaneAtItsMinimumStaysPutWhenDraggedTowardIt", walk::FrameKind::Sdi,
     "resize:380:300;pin:grid;saveload;maximize;unpin:grid;float:planner:0;close:planner;maximize;"
     "slider:tree:bottom:160;show:planner;maximize;dock:planner:6:view;pin:planner;float:tree:1;maximize;"
     "dock:tree:2:view;slider:grid:top:160"},
    // The bottom side's outer row left at its minimum, the slider between it and the Tree's row dragged on down:
    // its drag bounds lay a pixel short of its own place, so it moved a pixel up, against the mouse, and lay over
    // the Tree, left 1 px high under it.
    {"SliderWithNoRoomLeftIsNotMovedAgainstTheDrag", walk::FrameKind::Sdi,
     "float:planner:1;slider:grid:top:40;close:grid;float:list:1;dock:list:0:view;saveload;float:tree:1;"
     "dock:list:3:view;untab:tree;dock:tree:6:view;float:list:1;show:grid;saveload;dock:planner:3:grid;"
     "slider:grid:top:160;slider:tree:bottom:1200"},
    // Two rows at the bottom, the outer one (Planner) squeezed, shown less deep than it wanted: the Grid's slider
    // dragged down freed room, the outer row took its depth back and the slider lay short of the drop (1 px here,
    // 2 px after a look's taller ribbon).
    {"InnerRowDraggedDownLiesAtTheDropWhileTheOuterRowWasSqueezed", walk::FrameKind::Sdi,
     "float:tree:1;dock:tree:5:view;maximize;float:planner:2;slider:grid:top:-1200;pin:list;unpin:tree;pin:tree;"
     "unpin:tree;dock:planner:3:view;pin:tree;close:grid;unpin:list;show:grid;slider:grid:top:40"},
    // The Grid dragged down to its caption and pinned: the Tree/List group, made lower by the strip, was repainted
    // above its tabs alone, a paint that left its active tab out, and the frame's line ran across that tab.
    {"GroupMadeLowerByAStripKeepsItsActiveTabOpenToItsPage", walk::FrameKind::Sdi, "slider:grid:top:160;pin:grid"},
    // The Grid, docked over the List's group with its tabs at the bottom, pinned: sliding in it uncovered the
    // group's pages down to just above the strip, and that paint drew the frame's line across the open active tab.
    {"APaneSlidingInOffAGroupLeavesItsActiveTabOpen", walk::FrameKind::Sdi,
     "float:grid:4;float:tree:2;resize:1000:700;dock:tree:2:view;slider:tree:bottom:-40;slider:list:bottom:-40;"
     "dock:grid:2:view;pin:grid"},
    // The view squeezed to 48 px at the screen's right edge of a maximised frame: the Tree torn off its group by
    // its tab and dropped beside the view's middle went past the screen's edge, held by its corner, and lay off
    // the screen but 15 px (the walk's drop now keeps away from the screen's edges).
    {"TabTornOffBesideAViewAtTheScreensEdgeIsDroppedOnTheScreen", walk::FrameKind::Sdi,
     "maximize;float:planner:2;dock:planner:0:view;slider:tree:left:1200;untab:tree"},
    // The Tree/List group docked beside the Planner from its floating frame and closed there: saved and loaded, the
    // group, hidden again as its hidden tabs rejoined it, handed the Planner its width (220 px for 106) and the
    // Grid lost as much.
    {"GroupClosedBesideThePlannerLeavesItsWidthAcrossALoad", walk::FrameKind::Sdi,
     "close:tree;float:list:2;dock:list:4:planner;close:list;saveload"},
    // The Tree torn off its group and docked right of the view in a 420 x 320 frame, squeezed to 22 px: its
    // horizontal scroll bar, a few pixels long, had the system draw its right arrow over the box between the bars,
    // darker than a repaint draws it (a bare tree control squeezed so shows the same): the walk took the system's
    // arrow for the library's picture.
    {"SqueezedTreeLeavesTheBoxBetweenItsScrollBarsToTheSystem", walk::FrameKind::Sdi,
     "resize:420:320;untab:tree;dock:tree:1:view"},
    // A 220 x 160 frame, the Planner's row on the left showing less than it asks, the Tree/List group's row inside
    // the Grid's on the right: the Grid's slider dragged into the view took the view's room down to its minimum,
    // and the layout then took as much again from the group's row (2 px to 0) and gave the view 2 px back.
    {"OuterRowDraggedIntoTheViewOfAShortFrameLeavesTheInnerRowItsWidth", walk::FrameKind::Sdi,
     "float:grid:3;float:planner:3;dock:planner:0:view;maximize;slider:tree:right:-160;dock:grid:1:view;"
     "float:list:0;slider:list:left:1200;maximize;resize:220:160;slider:list:right:40;slider:grid:left:-1200"},
    // The List narrowed to 8 px in a 220 x 160 frame: its horizontal bar, shorter than its two arrows, had the
    // system draw the arrows over the bar and the control's edge, unlike a repaint (a bare list control so narrow
    // shows the same, with or without its vertical bar): the walk took the system's arrows for the library's picture.
    // Run as a program after two MDI replays, the Tree closed and saved hidden came back shown from the load: the
    // registry's key cache kept the Tree's key under a handle number the system had since given to another bar's
    // key, and the Tree's value was written among that bar's.
    {"NarrowListLeavesItsSqueezedScrollBarToTheSystem", walk::FrameKind::Sdi,
     "maximize;slider:planner:bottom:-6;slider:tree:left:6;untab:list;saveload;saveload;close:tree;"
     "saveload;saveload;look:7;maximize;squeeze;dock:list:5:view;look:8;resize:220:160;squeeze;maximize;"
     "float:list:2;dock:list:0:view;slider:list:right:1200;saveload;maximize;saveload;saveload;"
     "resize:220:160;pin:grid;slider:list:right:-160;slider:list:right:6", nullptr, true},
    // The Grid and the List side by side in one floating frame, in the 2010 blue look: the frame, dragged onto the
    // middle guide over the view (where a drop docks nothing), followed the cursor and kept the picture its slider
    // had at its old place (468 px), the slider's fill depending on where it lies on the screen. (Found by a walk of
    // 35 steps that reached this frame while the looks' pictures failed to load after the display's first reading;
    // with the pictures loaded it no longer did, and the frame is made here directly.)
    {"FloatingGroupMovedOntoTheViewsMiddleGuideRepaintsItsSlider", walk::FrameKind::Sdi,
     "look:7;untab:list;float:grid:2;dock:list:6:grid;dock:grid:8:view"},
    // A load in a 420 x 320 frame left the ribbon's top rows, down to the row above the Panes panel, to be painted:
    // the panel, whose etched frame has its shadow on that row, was skipped, and the row stayed the bar's background.
    {"LoadedLayoutLeavesTheRibbonPanelsTopEdge", walk::FrameKind::Sdi,
     "float:list:2;dock:tree:3:view;resize:420:320;saveload"},
    // The floating frame of the List and the Grid dropped on the middle of a tab of the Planner's group: each of its
    // panes in turn put a placeholder tab in the strip (the first one's hid it, and the next move took the other)
    // and only one was taken out, so the other stayed a hidden tab of the group; closing the Grid's tab then showed
    // it at the strip's place in the frame, over the ribbon.
    {"PlaceholderTabOfAMiddleDropLeavesTheGroupWithItsDrop", walk::FrameKind::Sdi,
     "float:tree:0;maximize;dock:tree:7:view;float:list:3;float:grid:2;dock:grid:8:view;untab:tree;maximize;"
     "dock:grid:7:view;dock:tree:8:planner;dock:grid:8:tree;close:list;close:grid"},
    // A 420 x 320 frame, the rows at the left and right showing less than they ask: the Planner's slider dragged
    // 40 px toward the frame's edge gave the view 40 px; the frame made small and back shared the room anew as if
    // nothing had been dragged, and the Tree/List group's row took those 40 px (and one of the Planner's) back.
    {"RowsDraggedInAShortFrameComeBackAsDraggedAfterASqueeze", walk::FrameKind::Sdi,
     "resize:420:320;slider:planner:left:40;squeeze"},
    // A 380 x 300 frame restored from maximised, two panes stacked across a top row with a slider between them: the
    // short frame kept the row its own slider's 4 px but not the 4 of the slider between the panes, and gave it 7 px;
    // that slider lay 2 px over the row's.
    {"RowOfPanesStackedAcrossItInAShortFrameKeepsItsSlidersApart", walk::FrameKind::Sdi,
     "untab:list;resize:380:300;maximize;float:planner:3;maximize;maximize;dock:list:2:grid;float:grid:2;"
     "slider:list:bottom:-40;dock:grid:2:list;pin:grid;slider:list:bottom:-1200;unpin:grid;dock:planner:3:list;"
     "maximize"},
    // The List, the active tab of its group with the keyboard focus, closed: the system handed the focus to the
    // group's tab window as it hid the List, and the tab window handed it back to the List, its active tab still.
    {"TabClosedWithTheFocusLeavesItOnAWindowThatShows", walk::FrameKind::Sdi, "close:list"},
    {"TabOfAPaneGroupClosedWithTheFocusLeavesItOnAWindowThatShows", walk::FrameKind::Mdi,
     "float:first:1;dock:first:8:second;close:first"},
    // The Tree closed, then the List, the group's last tab, with the focus: the group hid, and the focus stayed
    // inside it, on its tab window.
    {"LastTabClosedWithTheFocusLeavesItOnTheFrame", walk::FrameKind::Sdi, "close:tree;close:list"},
    // A pane floated over the documents, then a menu opened and left with Escape: the idle pass put the floating
    // frame back above the frame while the menu showed, which Wine stacks in its list but not on the display, and
    // the display went on showing the documents through most of the floating frame (read on the X display; the
    // program's own reading of the screen stacks the windows as the list does). The walk meets it in the 2010 Blue
    // look; in the Windows look its input has not brought it about, and the case holds the display there.
    {"FloatingPaneShowsOnTheScreenAfterAMenu", walk::FrameKind::Mdi, "float:first:1;menu", nullptr, true},
    {"FloatingPaneShowsOnTheScreenAfterAMenuIn2010Blue", walk::FrameKind::Mdi, "look:7;float:first:1;menu", nullptr,
     true},
    // The frame closed and started again: the tab groups it had saved were made before its client area had groups,
    // as windows of the frame, and laid out from the frame's corner over the menu bar's dock bar, leaving the client
    // area uncovered. Also with two groups and after a pane floated.
    {"TabGroupsComeBackInTheClientAreaAfterARestart", walk::FrameKind::Mdi, "restart"},
    {"TwoTabGroupsComeBackInTheClientAreaAfterARestart", walk::FrameKind::Mdi, "newgroup;restart"},
    {"TabGroupsComeBackInTheClientAreaAfterARestartWithAFloatingPane", walk::FrameKind::Mdi,
     "float:first:1;restart", nullptr, true},
    // Restarted in classic MDI: the walk counted the tab groups the client keeps hidden for the return to groups among
    // the documents before the restart (a window without a name), and the new frame, which has no groups yet, as
    // having lost one.
    {"DocumentsInClassicMDIComeBackAfterARestart", walk::FrameKind::Mdi, "classic;restart;classic"},
    // A look chosen on the ribbon frame after a 2010 look, the display read after every step: the caption's icon
    // showed its half-transparent edge pixels darker at each paint. The display's reading closed a handle it did not
    // own (a stale value Wine leaves for the capture program it starts), the key COM finds the image decoders by:
    // the new look then had no caption image, and its caption was drawn over the screen's old one, the icon blended
    // on the icon drawn there before.
    {"CaptionIconAfterASwitchFromA2010LookIsPaintedOnce", walk::FrameKind::Sdi, "look:7;look:8", nullptr, true},
    {"CaptionIconAfterASwitchFromA2010LookTo2007IsPaintedOnce", walk::FrameKind::Sdi, "look:8;look:3", nullptr, true},
    // A look of 2007 chosen after another, the Planner pinned at the right: the look's pictures (the caption, the
    // application button, the ribbon's pages, the status bar) stayed empty, and the status bar showed what the last
    // bar painted before it. The display's reading had closed a handle that was not its own, the registry key the
    // image decoders read, and no picture decoded after it. Without the pinned pane the frame painted its empty look
    // the same way twice and only the caption's icon differed.
    {"SecondLookOf2007ShowsItsPicturesWithAPinnedPane", walk::FrameKind::Sdi, "pin:planner;look:3;look:6", nullptr,
     true},
};

INSTANTIATE_TEST_SUITE_P(Replays, WalkReplayTest, ::testing::ValuesIn(kReplays),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

} // namespace walk_test
