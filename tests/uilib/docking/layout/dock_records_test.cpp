// The records panes and floating frames write into the docking layout, through memory-file archives: their
// bytes, what a load gives back, short archives, frames off the screen and the registry of floating bars.
#include "pane_testing.h"

#include "UIXMiniFrameWnd.h"

#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace dock_records_test {

namespace {

// A floating frame whose roll-up the test sets.
class CRollingFrame : public CUIXMiniFrameWnd
{
    // CRuntimeClass::CreateObject needs this macro to make a frame from
    // RUNTIME_CLASS(CRollingFrame), and the test's DYNAMIC_DOWNCAST needs the runtime class to
    // recognize it.
    DECLARE_DYNCREATE(CRollingFrame)
public:
    // 0: unrolled.
    void RollUp(int nFullHeight)
    {
        // The two values change together, and the window keeps its size. A test that wants a
        // rolled-up frame must shrink the window itself.
        rolledUp = nFullHeight != 0;
        heightBeforeRollUp = nFullHeight;
    }
};
IMPLEMENT_DYNCREATE(CRollingFrame, CUIXMiniFrameWnd)

// A pane of a class of its own, for the exact-class filters.
class CDerivedPane : public CTestPane
{
    DECLARE_DYNAMIC(CDerivedPane)
};
// The runtime base named here is CUIXDockingControlBar, not the C++ base CTestPane.
// IsKindOf(CUIXDockingControlBar) therefore holds, while an exact comparison of runtime classes
// fails.
IMPLEMENT_DYNAMIC(CDerivedPane, CUIXDockingControlBar)

std::vector<BYTE> Store(CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        // The archive buffers what it is given. Closing it flushes the rest into the file, so the
        // length read below counts the whole record.
        ar.Close();
    }
    const UINT nLength = (UINT)file.GetLength();
    std::vector<BYTE> bytes(nLength);
    // Writing left the position at the end, where a read would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), nLength);
    return bytes;
}

// The bytes come by value because CMemFile takes a writable buffer, so a caller can load the same
// const record again. A record that ends too soon throws CArchiveException out of here to the
// caller.
void Load(CObject& object, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

std::vector<BYTE> Ints(std::initializer_list<LONG> values)
{
    std::vector<BYTE> bytes;
    for (LONG v : values) {
        // Lowest byte first, as the archive writes a LONG: 5 gives 05 00 00 00, and -6000
        // (0xFFFFE890) gives 90 E8 FF FF.
        for (int i = 0; i < 4; i++)
            bytes.push_back((BYTE)((DWORD)v >> (8 * i)));
    }
    return bytes;
}

} // namespace

class DockRecordsTest : public PaneFixture
{
protected:
    void TearDown() override
    {
        // The parent is static and outlives the test that set it. It is cleared before the fixture
        // takes its windows down, so the next test does not start with an old frame.
        CUIXMiniFrameWnd::loadingParent = NULL;
        PaneFixture::TearDown();
    }
    // The ASSERT macros need a function that returns void, so a failed float is recorded here and
    // the caller checks the returned frame for NULL.
    CUIXMiniFrameWnd* FloatingPane(CTestPane& pane, CRect rect)
    {
        EXPECT_TRUE(pane.FloatBar(rect, UIX_DOCKMETHOD_UNKNOWN, TRUE));
        return pane.GetParentMiniFrame();
    }
};

TEST_F(DockRecordsTest, APaneRecordHasTheSameBytesInEveryBuild)
{
    CTestPane& pane = NewPane(7, CSize(220, 300));
    pane.SetRecentFloatingRect(CRect(10, 20, 330, 440));
    // Alignment, visible, the recent floating and docked rectangles and the floating flag, 32 bits each.
    std::vector<BYTE> expected = {0x00, 0x10, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                                  0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x4A, 0x01, 0x00, 0x00,
                                  0xB8, 0x01, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xDC, 0x00, 0x00, 0x00,
                                  0x2C, 0x01, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00};
    // Comparing whole vectors checks the length too: 11 values of 4 bytes, 44 in all. The pane was
    // never docked, so its docked rectangle is its creation size at the origin, 0, 0, 220, 300.
    EXPECT_EQ(expected, Store(pane));
}

TEST_F(DockRecordsTest, APaneRecordGivesBackItsPlacesAndKeepsAlignmentBits)
{
    CTestPane& docked = DockedPane(1, CSize(150, 200), CBRS_ALIGN_LEFT);
    frame.RecalcLayout();
    CTestPane& floating = NewPane(2, CSize(150, 200));
    CUIXMiniFrameWnd* pMiniFrame = FloatingPane(floating, CRect(300, 200, 500, 450));
    ASSERT_TRUE(pMiniFrame != NULL);
    CRect rectMiniFrame;
    pMiniFrame->GetWindowRect(rectMiniFrame);

    // A docked pane writes where it stands now, a floating one its frame's screen rectangle.
    docked.SetRecentDockedRect(CRect(1, 2, 3, 4));
    // Storing also updates the pane: the made-up docked rectangle 1, 2, 3, 4 set above is replaced
    // by the real one, in the frame's client coordinates.
    const std::vector<BYTE> dockedRecord = Store(docked);
    CRect rectDocked;
    docked.GetWindowRect(rectDocked);
    frame.ScreenToClient(rectDocked);
    EXPECT_EQ(rectDocked, docked.GetRecentDockedRect());
    // Called for its effect on the pane's recent floating rectangle; the bytes are not needed.
    Store(floating);
    EXPECT_EQ(rectMiniFrame, floating.GetRecentFloatingRect());

    CTestPane& target = NewPane(3, CSize(50, 50));
    // The target starts with a side of its own, to show that a load adds the saved alignment bits
    // to those present instead of replacing them.
    target.SetBarStyle(target.GetBarStyle() | CBRS_ALIGN_TOP);
    Load(target, dockedRecord);
    EXPECT_EQ(rectDocked, target.GetRecentDockedRect());
    EXPECT_EQ(docked.GetRecentFloatingRect(), target.GetRecentFloatingRect());
    EXPECT_EQ((DWORD)(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT), target.GetBarStyle() & (CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT));
    EXPECT_TRUE(target.GetRecentVisibleState());
    EXPECT_FALSE(target.IsRecentFloating());

    // A rectangle cut short ends the archive too soon.
    std::vector<BYTE> shortRecord(dockedRecord.begin(), dockedRecord.begin() + 8 + 16 + 10);
    // The cut keeps alignment and visibility (8 bytes), the floating rectangle (16) and 10 of the
    // docked rectangle's 16 bytes.
    try {
        Load(target, shortRecord);
        ADD_FAILURE() << "no exception";
    } catch (CArchiveException* e) {
        EXPECT_EQ(CArchiveException::endOfFile, e->m_cause);
        e->Delete();
    }
}

TEST_F(DockRecordsTest, AFrameKeepsItsFullRectangleWhenMaximizedOrRolledUp)
{
    CTestPane& pane = NewPane(5, CSize(150, 200));
    // Set before the pane floats, since the frame is made at that moment.
    pane.miniFrameClass = RUNTIME_CLASS(CRollingFrame);
    CRollingFrame* pFrame = DYNAMIC_DOWNCAST(CRollingFrame, FloatingPane(pane, CRect(300, 200, 500, 450)));
    ASSERT_TRUE(pFrame != NULL);
    CRect rectFull;
    pFrame->GetWindowRect(rectFull);
    const std::vector<BYTE> full = Ints({rectFull.left, rectFull.top, rectFull.right, rectFull.bottom});

    // Rolled up by hand: the window shrinks to 30 pixels, and the height it had goes to RollUp.
    // The record must hold the full rectangle, not the 30 pixels on the screen.
    pFrame->SetWindowPos(NULL, 0, 0, rectFull.Width(), 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->RollUp(rectFull.Height());
    std::vector<BYTE> record = Store(*pFrame);
    ASSERT_EQ(4u + 16 + 16, record.size());
    EXPECT_EQ(full, std::vector<BYTE>(record.begin() + 4, record.begin() + 20));
    // The roll-up is undone first, so that the next record depends on maximizing alone.
    pFrame->RollUp(0);
    pFrame->SetWindowPos(NULL, 0, 0, rectFull.Width(), rectFull.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    pFrame->Maximize();
    CRect rectMaximized;
    pFrame->GetWindowRect(rectMaximized);
    ASSERT_NE(rectFull, rectMaximized);
    record = Store(*pFrame);
    EXPECT_EQ(full, std::vector<BYTE>(record.begin() + 4, record.begin() + 20));
    // After the style (4 bytes) and the rectangle (16) come the visible flag at offset 20 and the
    // id of the frame's bar at 24.
    EXPECT_EQ(Ints({1, 5}), std::vector<BYTE>(record.begin() + 20, record.begin() + 28));
}

TEST_F(DockRecordsTest, ALoadedFrameComesBackOnTheScreenAndTakesItsBarBackOrGoes)
{
    CTestPane& pane = NewPane(5, CSize(150, 200));
    CUIXMiniFrameWnd* pOld = FloatingPane(pane, CRect(300, 200, 500, 450));
    ASSERT_TRUE(pOld != NULL);
    // The handle is kept because the frame object may be gone when the window is checked at the
    // end.
    const HWND hOld = pOld->GetSafeHwnd();
    std::vector<BYTE> record = Store(*pOld);

    const struct
    {
        const char* name;
        CRect rect;
        BOOL visible;
        UINT barID;
    } cases[] = {
        {"on the screen", CRect(320, 220, 520, 470), TRUE, 0},
        {"off the screen, hidden", CRect(6000, 5000, 6200, 5250), FALSE, 0},
        {"off the screen, shown", CRect(-6000, -5000, -5800, -4750), TRUE, 0},
        {"with its bar", CRect(320, 220, 520, 470), TRUE, 5},
    };
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    for (const auto& c : cases) {
        // Nine values, 36 bytes, in the order a frame stores them: style, rectangle, visible flag,
        // bar id and two zeros.
        std::vector<BYTE> bytes = Ints({(LONG)(WS_POPUP | (c.visible ? WS_VISIBLE : 0)), c.rect.left, c.rect.top,
                                        c.rect.right, c.rect.bottom, c.visible, (LONG)c.barID, 0, 0});
        CUIXMiniFrameWnd::loadingParent = &frame;
        CUIXMiniFrameWnd* pFrame = new CUIXMiniFrameWnd;
        Load(*pFrame, bytes);
        ASSERT_TRUE(pFrame->GetSafeHwnd() != NULL) << c.name;
        const HWND hFrame = pFrame->GetSafeHwnd();
        CRect rect;
        pFrame->GetWindowRect(rect);
        CRect rectOverlap;
        EXPECT_TRUE(rectOverlap.IntersectRect(rect, rectWork)) << c.name;
        EXPECT_EQ(c.visible, pFrame->IsWindowVisible() != FALSE) << c.name;
        pFrame->SetDockState(&frame.Docking());
        Pump();
        // No pane has id 0, so the frame finds no bar to hold and its window must be gone. The
        // case with bar 5 comes last because it takes the pane out of the old frame.
        if (c.barID == 0) {
            EXPECT_FALSE(::IsWindow(hFrame)) << c.name;
            continue;
        }
        ASSERT_TRUE(::IsWindow(hFrame)) << c.name;
        EXPECT_EQ(pFrame, pane.GetParentMiniFrame()) << c.name;
        EXPECT_FALSE(::IsWindow(hOld)) << c.name;
    }
    // The record stored before the loop names the pane at offset 24, the place where the made-up
    // records put their bar id.
    EXPECT_EQ(Ints({5}), std::vector<BYTE>(record.begin() + 24, record.begin() + 28));
}

TEST_F(DockRecordsTest, FloatingTabsAreFoundUnderTheirOwnIdsAndFiltersTakeTheExactClass)
{
    CUIXDockingControlBar* pTabbed = TabbedPair(11, 12, CSize(150, 200));
    ASSERT_TRUE(pTabbed != NULL);
    CTestPane& first = *panes[0];
    CTestPane& second = *panes[1];
    // The tabbed bar's own id is -1, so the searches for 11 and 12 below can succeed only by
    // looking at its tabs.
    ASSERT_EQ(-1, pTabbed->GetDlgCtrlID());
    ASSERT_TRUE(pTabbed->FloatBar(CRect(300, 200, 500, 450), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    EXPECT_EQ(&first, CUIXMiniFrameWnd::FindFloatingBarByID(11));
    EXPECT_EQ(&second, CUIXMiniFrameWnd::FindFloatingBarByID(12));

    // Growing the vector moves its pointers, not the panes, so the references first and second
    // stay valid.
    panes.emplace_back(new CDerivedPane);
    CTestPane& derived = *panes.back();
    ASSERT_TRUE(derived.CreateIn(&frame, 13, CSize(150, 200)));
    ASSERT_TRUE(derived.FloatBar(CRect(600, 200, 800, 450), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    CObList lstExact, lstExpanded;
    CUIXMiniFrameWnd::GetFloatingBars(lstExact, RUNTIME_CLASS(CUIXDockingControlBar), FALSE);
    EXPECT_TRUE(lstExact.Find(&derived) == NULL);
    CUIXMiniFrameWnd::GetFloatingBars(lstExpanded, RUNTIME_CLASS(CUIXDockingControlBar), TRUE);
    EXPECT_TRUE(lstExpanded.Find(&first) != NULL);
    EXPECT_TRUE(lstExpanded.Find(&second) != NULL);
    // The last argument adds the tabs inside a floating tabbed bar but does not loosen the class
    // filter: the derived pane is still left out.
    EXPECT_TRUE(lstExpanded.Find(&derived) == NULL);

    // A bar that floats no more is not found.
    ASSERT_TRUE(derived.DockToFrameWindow(CBRS_ALIGN_RIGHT, NULL, 0, NULL, -1, FALSE));
    EXPECT_EQ(nullptr, CUIXMiniFrameWnd::FindFloatingBarByID(13));
}

} // namespace dock_records_test
