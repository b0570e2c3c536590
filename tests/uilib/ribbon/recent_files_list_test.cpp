// The application menu's recent files: the numbered labels, pinned files first and listed once, the list's size,
// a file opened by its number key, and the pin part that pins without opening.
#include "UIXRibbonRecentFilesList.h"
#include "UIXWorkspace.h"

#include "ribbon_testing.h"

#include <afxadv.h>

#include <vector>

namespace {

// Rows count from zero, so index 0 to 8 give the keys 1 to 9. Index 9 becomes "1&0", which makes 0
// its key, and from index 10 on the name stays bare, as no digit is left.
TEST(RecentFilesList, NumberedNames)
{
    struct Case
    {
        int n;
        LPCTSTR expected;
    } cases[] = {{0, _T("&1 pubs.mdf")}, {8, _T("&9 pubs.mdf")}, {9, _T("1&0 pubs.mdf")}, {10, _T("pubs.mdf")},
                 {14, _T("pubs.mdf")}};
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.expected), CUIXRibbonRecentFilesList::NumberedName(c.n, _T("pubs.mdf"))) << c.n;
}

// Swaps the application's recent-file list and the global workspace for the fixture's own members,
// so the tests can fill and pin files without touching the real ones.
class RecentFilesMenu : public MeasuringHost
{
protected:
    RecentFilesMenu() : MeasuringHost(RUNTIME_CLASS(CUIXVisualManager)) {}
    void SetUp() override
    {
        MeasuringHost::SetUp();
        app = AfxGetApp();
        ASSERT_NE(nullptr, app);
        // Both pointers are kept before they are replaced. CWinApp deletes its recent-file list
        // when it is destroyed, so the address of a fixture member must not stay there.
        savedList = app->m_pRecentFileList;
        app->m_pRecentFileList = &recent;
        savedWorkspace = CUIXWorkspace::instance;
        CUIXWorkspace::instance = &workspace;
        recent[0] = _T("C:\\data\\north.mdf");
        recent[1] = _T("C:\\data\\pubs.mdf");
        recent[2] = _T("D:\\old\\sales.mdf");
        // The pinned file is the second entry, so pinned-first order differs from the order of the
        // recent list.
        workspace.PinPath(TRUE, _T("C:\\data\\pubs.mdf"), TRUE);
    }
    void TearDown() override
    {
        // Put back before the members are destroyed; otherwise both globals would point into a
        // dead fixture.
        app->m_pRecentFileList = savedList;
        CUIXWorkspace::instance = savedWorkspace;
        MeasuringHost::TearDown();
    }
    // One file row as the list built it. The comparison lets a whole list be checked at once,
    // order included.
    struct Row
    {
        CString label;
        UINT id;
        CString path;
        BOOL hasPin, pinned;
        bool operator==(const Row& o) const
        {
            return label == o.label && id == o.id && path == o.path && hasPin == o.hasPin && pinned == o.pinned;
        }
    };
    static std::vector<Row> Rows(CUIXRibbonRecentFilesList& list)
    {
        std::vector<Row> rows;
        // Button 0 is the caption, so the files start at 1. A button of another class gives NULL
        // and is left out.
        for (int i = 1; i < list.GetCount(); i++) {
            auto* pFile = DYNAMIC_DOWNCAST(CUIXRecentFileButton, list.GetButton(i));
            if (pFile != NULL)
                rows.push_back({pFile->GetText(), pFile->id, pFile->GetPath(), pFile->hasPin, pFile->pinned});
        }
        return rows;
    }

    CWinApp* app = NULL;
    CRecentFileList* savedList = NULL;
    CUIXWorkspace* savedWorkspace = NULL;
    // Four slots with three filled: the empty one must not produce a row.
    CRecentFileList recent{ID_FILE_MRU_FILE1, _T("Recent File List"), _T("File%d"), 4};
    CUIXWorkspace workspace;
};

const UINT kMru = ID_FILE_MRU_FILE1;
const UINT kPinned = CUIXRecentFileButton::kPinnedFileCommand;

TEST_F(RecentFilesMenu, PinnedFilesComeFirstAndAreListedOnce)
{
    CUIXRibbonRecentFilesList list(_T("Recent Documents"), TRUE);
    list.FillList();
    ASSERT_TRUE(list.GetCount() > 0);
    EXPECT_TRUE(list.GetButton(0)->IsKindOf(RUNTIME_CLASS(CUIXRecentFileLabel)));
    EXPECT_EQ(CString(_T("Recent Documents")), list.GetButton(0)->GetText());
    // Labels follow the rows while ids follow the recent list. The pinned pubs.mdf moves up to
    // "&1" with the pinned command, and north.mdf becomes "&2" but keeps kMru for index 0.
    EXPECT_EQ((std::vector<Row>{{_T("&1 C:\\data\\pubs.mdf"), kPinned, _T("C:\\data\\pubs.mdf"), TRUE, TRUE},
                                {_T("&2 C:\\data\\north.mdf"), kMru, _T("C:\\data\\north.mdf"), TRUE, FALSE},
                                {_T("&3 D:\\old\\sales.mdf"), kMru + 2, _T("D:\\old\\sales.mdf"), TRUE, FALSE}}),
              Rows(list));

    // Without pins the workspace is not asked and no button has a pin part.
    CUIXRibbonRecentFilesList plain(_T("Recent"));
    plain.FillList();
    // The workspace still has pubs.mdf pinned, yet here it stays at index 1 with an ordinary id.
    EXPECT_EQ((std::vector<Row>{{_T("&1 C:\\data\\north.mdf"), kMru, _T("C:\\data\\north.mdf"), FALSE, FALSE},
                                {_T("&2 C:\\data\\pubs.mdf"), kMru + 1, _T("C:\\data\\pubs.mdf"), FALSE, FALSE},
                                {_T("&3 D:\\old\\sales.mdf"), kMru + 2, _T("D:\\old\\sales.mdf"), FALSE, FALSE}}),
              Rows(plain));

    // Without a recent-file list only the caption row is left.
    app->m_pRecentFileList = NULL;
    // Filling the same object again must also drop the three rows of the earlier fill.
    plain.FillList();
    EXPECT_EQ(1, plain.GetCount());
}

TEST_F(RecentFilesMenu, TheListIs300WideAndAsHighAsItsRows)
{
    CUIXRibbonRecentFilesList list(_T("Recent"));
    list.FillList();
    const int cyRow = g_uixGlobalData.textHeight + 7;
    // Four rows are the caption and three files. With a text height of 13 a row is 20 high and the
    // list 4 + 80 = 84.
    EXPECT_EQ(CSize(300, 4 + 4 * cyRow), list.GetRegularSize(&canvas.dc));
    ScopedValue<BOOL> on(g_uixGlobalData.dpiScalingOn, TRUE);
    ScopedValue<double> scale(g_uixGlobalData.dpiScale, 1.5);
    EXPECT_EQ(450, list.GetRegularSize(&canvas.dc).cx);
}

TEST_F(RecentFilesMenu, ANumberKeyOpensItsFileUnlessTheButtonIsDisabled)
{
    CUIXRibbonRecentFilesList list(_T("Recent"));
    Place(list, CRect(0, 0, 300, 100));
    // FillList is not called here: the change of rectangle is what fills the list.
    list.OnAfterChangeRect(&canvas.dc);
    ASSERT_EQ(4, list.GetCount());
    // The rows stack from two pixels under the top, one pixel in from the sides.
    EXPECT_EQ(CRect(1, 2, 299, 2 + g_uixGlobalData.textHeight + 7), list.GetButton(0)->rect);

    // The rows came after the list was placed: they send their commands through the ribbon as well.
    list.SetParentRibbonBar(&ribbon);
    // With the caption at index 0, the digit of a key equals the index of its button.
    list.GetButton(3)->disabled = TRUE;
    EXPECT_FALSE(list.OnMenuKey('3'));
    list.GetButton(3)->disabled = FALSE;
    EXPECT_TRUE(list.OnMenuKey('3'));
    Pump();
    ASSERT_FALSE(frame.commands.empty());
    // Key 3 is button 3, sales.mdf, whose index in the recent list is 2.
    EXPECT_EQ(kMru + 2, frame.commands.back());
    EXPECT_FALSE(list.OnMenuKey('7'));
}

TEST_F(RecentFilesMenu, ThePinPartPinsWithoutOpening)
{
    CUIXRibbonRecentFilesList list(_T("Recent"), TRUE);
    Place(list, CRect(0, 0, 300, 100));
    list.OnAfterChangeRect(&canvas.dc);
    // Button 0 is the caption and 1 the pinned pubs.mdf, so north.mdf, not pinned yet, is 2.
    auto* pNorth = DYNAMIC_DOWNCAST(CUIXRecentFileButton, list.GetButton(2));
    ASSERT_NE(nullptr, pNorth);
    ASSERT_FALSE(pNorth->menuRect.IsRectEmpty());
    EXPECT_EQ(CUIXVisualManager::GetInstance()->GetPinSize(TRUE).cx + 8, pNorth->GetDropDownImageWidth());
    const CPoint ptPin = pNorth->menuRect.CenterPoint();
    pNorth->highlighted = TRUE;
    pNorth->OnMouseMove(ptPin);
    EXPECT_FALSE(pNorth->GetToolTipText().IsEmpty());
    // Over the pin the tip is about the pin, not the file's path.
    EXPECT_NE(pNorth->GetPath(), pNorth->GetToolTipText());
    pNorth->OnLButtonDown(ptPin);
    // A press on the pin part must not leave the button looking pressed.
    EXPECT_FALSE(pNorth->IsPressed());
    pNorth->OnLButtonUp(ptPin);
    EXPECT_TRUE(pNorth->pinned);
    EXPECT_TRUE(workspace.IsPinned(TRUE, _T("C:\\data\\north.mdf")));
    // Messages are pumped first, so that a command still in the queue would show up in the frame's
    // record.
    Pump();
    EXPECT_TRUE(frame.commands.empty());
}

} // namespace
