// The grid's saved layout in the registry: nothing without a workspace, the eight values with their archive
// bytes, a round trip, a grid whose columns changed keeping its own layout, a section without the grouping value
// and a profile path in place of the workspace's.
#include "grid_testing.h"

#include "UIXGridColumnChooser.h"
#include "UIXGridColumnsInfo.h"
#include "UIXGridColumnsItem.h"
#include "UIXWorkspace.h"

#include <string>

namespace {

// Has no trailing backslash because it is opened and deleted as a key; the workspace's base names
// the same key with one. Everything these tests save lies below it, so deleting this one tree
// clears it all.
const wchar_t kTestRoot[] = L"Software\\MdfGridStateTest";
// Made of the workspace's base, the UIXGrids level and the number handed to SaveState, so tests
// that read raw values must save with 3.
const wchar_t kSection[] = L"Software\\MdfGridStateTest\\UIXGrids\\UIXGrid-3";

class StateApp : public CWinApp
{
public:
    StateApp() : CWinApp(_T("Grid State Tests")) {}
};

// Gives a value's raw data whatever its registry type, so a REG_DWORD of 1 comes back as the bytes
// 1, 0, 0, 0. Any failure, data longer than 256 bytes included, gives the text "missing", which
// then shows up in the failed comparison.
std::string ReadBytes(const wchar_t* pszKey, const wchar_t* pszValue, DWORD* pdwType = NULL)
{
    BYTE buffer[256] = {};
    DWORD dwSize = sizeof(buffer);
    DWORD dwType = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, pszKey, pszValue, RRF_RT_ANY, &dwType, buffer, &dwSize) != ERROR_SUCCESS)
        return "missing";
    if (pdwType != NULL)
        *pdwType = dwType;
    // The explicit length keeps the zero bytes; without it the string would end at the first zero.
    return std::string((const char*)buffer, dwSize);
}

bool KeyExists(const wchar_t* pszKey)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, pszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(hKey);
    return true;
}

// Takes ints so that expected data can be written as plain numbers; each is cut to one byte, so
// they must stay within 0 to 255.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += (char)v;
    return s;
}

class GridState : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot);
        // The CWinApp destructor releases this string with free, so it has to be a heap copy and
        // not the literal.
        app.m_pszRegistryKey = _tcsdup(_T("MdfGridStateTest"));
        // The trailing backslash is needed because the rest of the section path is appended
        // directly, as kSection shows.
        workspace.registryBase = _T("Software\\MdfGridStateTest\\");
        CreateGrid();
        AddColumns({80, 90, 100});
        // Column 2 alternates even, odd, even, odd, so grouping by it makes two groups of two
        // rows; the other columns hold the same text in each row.
        for (int r = 0; r < 4; r++)
            grid.AddRow(TextRow(grid, {L"b", L"x", r % 2 ? L"odd" : L"even"}), FALSE);
        grid.AdjustLayout();
    }
    void TearDown() override
    {
        // The static pointer may refer to this fixture's own workspace member, which dies with the
        // test; left set, it would dangle into the next one.
        CUIXWorkspace::instance = NULL;
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot);
        GridTest::TearDown();
    }
    // Column 1 hidden, the order 2, 0, grouped by column 2, sorted by column 0 ascending, the chooser open at
    // (10, 20, 30, 40).
    void ArrangeColumns()
    {
        CUIXGridColumnsInfo& info = grid.GetColumnsInfo();
        info.columns[1]->visible = FALSE;
        // The display order lists visible columns only, so the hidden column 1 is left out and two
        // entries remain.
        info.displayOrder.RemoveAll();
        info.displayOrder.Add(2);
        info.displayOrder.Add(0);
        info.grouping.RemoveAll();
        info.grouping.AddTail(2);
        info.sortStates.RemoveAll();
        // The map goes from column index to sort state, with 1 for ascending.
        info.sortStates.SetAt(0, 1);
        grid.chooserRect.SetRect(10, 20, 30, 40);
        grid.chooserVisible = TRUE;
        grid.chooserThemed = FALSE;
    }

    StateApp app;
    CUIXWorkspace workspace;
};

TEST_F(GridState, WithoutAWorkspaceNothingIsReadOrWritten)
{
    CUIXWorkspace::instance = NULL;
    EXPECT_FALSE(grid.SaveState(NULL, 3));
    EXPECT_FALSE(grid.LoadState(NULL, 3));
    // A profile path does not stand in for the workspace object: with no instance, saving is still
    // refused.
    EXPECT_FALSE(grid.SaveState(_T("Software\\MdfGridStateTest\\Profile\\"), 3));
    // SetUp deleted the root key, so its absence now shows that none of the calls created
    // anything.
    EXPECT_FALSE(KeyExists(kTestRoot));
    EXPECT_EQ(90, grid.GetColumnsInfo().GetColumnWidth(1));
}

TEST_F(GridState, TheEightValuesRoundTrip)
{
    CUIXWorkspace::instance = &workspace;
    ArrangeColumns();
    ASSERT_TRUE(grid.SaveState(NULL, 3));

    // The layout is a 16-bit count and then 32-bit elements, low byte first: 3 columns, then
    // visible flags 1, 0, 1, which makes 2 + 3 * 4 = 14 bytes.
    EXPECT_EQ(Bytes({3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}), ReadBytes(kSection, L"Columns"));
    EXPECT_EQ(Bytes({3, 0, 80, 0, 0, 0, 90, 0, 0, 0, 100, 0, 0, 0}), ReadBytes(kSection, L"ColumnWidth"));
    EXPECT_EQ(Bytes({2, 0, 2, 0, 0, 0, 0, 0, 0, 0}), ReadBytes(kSection, L"ColumnOrder"));
    EXPECT_EQ(Bytes({1, 0, 2, 0, 0, 0}), ReadBytes(kSection, L"Groupping"));
    // A rectangle has no count in front, just left, top, right and bottom at four bytes each.
    EXPECT_EQ(Bytes({10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0}), ReadBytes(kSection, L"LastFieldChooserPos"));
    DWORD dwType = 0;
    EXPECT_EQ(Bytes({1, 0, 0, 0}), ReadBytes(kSection, L"IsFieldChooserVisible", &dwType));
    EXPECT_EQ((DWORD)REG_DWORD, dwType);
    EXPECT_EQ(Bytes({0, 0, 0, 0}), ReadBytes(kSection, L"IsFieldChooserThemed"));
    // One map entry: the count 1, then the key 0 and the state 1, ten bytes in all.
    EXPECT_EQ(Bytes({1, 0, 0, 0, 0, 0, 1, 0, 0, 0}), ReadBytes(kSection, L"SortColumns"));

    // Everything changed, then loaded back.
    CUIXGridColumnsInfo& info = grid.GetColumnsInfo();
    // Each setting is moved away from its saved value, so the expectations after the load can hold
    // only if LoadState wrote it back.
    info.columns[1]->visible = TRUE;
    info.columns[0]->width = 33;
    info.displayOrder.RemoveAll();
    info.grouping.RemoveAll();
    info.sortStates.RemoveAll();
    grid.chooserRect.SetRectEmpty();
    grid.chooserVisible = FALSE;
    ASSERT_TRUE(grid.LoadState(NULL, 3));
    EXPECT_FALSE(info.columns[1]->visible);
    EXPECT_EQ(80, info.columns[0]->width);
    ASSERT_EQ(2, info.displayOrder.GetSize());
    EXPECT_EQ(2, info.displayOrder[0]);
    ASSERT_EQ(1, info.grouping.GetCount());
    EXPECT_EQ(2, info.grouping.GetHead());
    int nState = 0;
    // Lookup returns FALSE for a column with no entry, so this also proves that the key came back,
    // not just the state.
    EXPECT_TRUE(info.sortStates.Lookup(0, nState));
    EXPECT_EQ(1, nState);
    EXPECT_TRUE(grid.chooserVisible);
    // A chooser restored as open opens with the grid's next painting, at its place.
    EXPECT_TRUE(grid.IsColumnsChooserVisible());
    EXPECT_EQ(CPoint(10, 20), grid.chooserRect.TopLeft());
}

// A chooser open when a layout with another look is loaded takes that look at once.
TEST_F(GridState, AnOpenChooserTakesTheLoadedLook)
{
    CUIXWorkspace::instance = &workspace;
    ArrangeColumns();
    // Overrides the FALSE from ArrangeColumns, so the saved look differs from the unthemed one the
    // chooser is opened with below.
    grid.chooserThemed = TRUE;
    ASSERT_TRUE(grid.SaveState(NULL, 3));
    grid.ShowColumnsChooser(TRUE, FALSE);
    ASSERT_TRUE(grid.IsColumnsChooserVisible());
    ASSERT_FALSE(grid.columnChooser->ListBox.Themed);
    ASSERT_TRUE(grid.LoadState(NULL, 3));
    EXPECT_TRUE(grid.chooserThemed);
    EXPECT_TRUE(grid.columnChooser->ListBox.Themed);
    EXPECT_TRUE(grid.IsColumnsChooserVisible());
}

TEST_F(GridState, AGridWithOtherColumnsKeepsItsLayout)
{
    CUIXWorkspace::instance = &workspace;
    ArrangeColumns();
    ASSERT_TRUE(grid.SaveState(NULL, 3));
    // The grid now has four columns while the saved section describes three, and that mismatch
    // makes LoadState refuse it.
    grid.InsertColumn(3, _T("c3"), 70);
    CUIXGridColumnsInfo& info = grid.GetColumnsInfo();
    // These differ from the saved values (column 1 hidden, grouped by 2, sorted by 0), so even a
    // partly applied layout would be noticed.
    info.columns[1]->visible = TRUE;
    info.grouping.RemoveAll();
    info.sortStates.RemoveAll();
    EXPECT_FALSE(grid.LoadState(NULL, 3));
    EXPECT_TRUE(info.columns[1]->visible);
    EXPECT_EQ(0, info.grouping.GetCount());
    EXPECT_EQ(0, info.sortStates.GetCount());
}

TEST_F(GridState, ASectionWithoutGroupingLoadsUngrouped)
{
    CUIXWorkspace::instance = &workspace;
    ArrangeColumns();
    ASSERT_TRUE(grid.SaveState(NULL, 3));
    HKEY hKey = NULL;
    // Removing a single value leaves the other seven in place, giving a section that is present
    // but incomplete.
    ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExW(HKEY_CURRENT_USER, kSection, 0, KEY_ALL_ACCESS, &hKey));
    ::RegDeleteValueW(hKey, L"Groupping");
    ::RegCloseKey(hKey);
    ASSERT_TRUE(grid.LoadState(NULL, 3));
    // The grid was still grouped by column 2 when the load began, so a count of zero means the
    // load cleared the grouping and did not merely skip it.
    EXPECT_EQ(0, grid.GetColumnsInfo().grouping.GetCount());
    EXPECT_EQ(2, grid.GetColumnsInfo().displayOrder.GetSize());
}

TEST_F(GridState, AProfilePathReplacesTheWorkspacePath)
{
    CUIXWorkspace::instance = &workspace;
    ASSERT_TRUE(grid.SaveState(_T("Software\\MdfGridStateTest\\Profile\\"), 7));
    // Under a profile path the section follows directly, without the UIXGrids level used below the
    // workspace's base.
    EXPECT_TRUE(KeyExists(L"Software\\MdfGridStateTest\\Profile\\UIXGrid-7"));
    EXPECT_FALSE(KeyExists(L"Software\\MdfGridStateTest\\UIXGrids"));
    EXPECT_TRUE(grid.LoadState(_T("Software\\MdfGridStateTest\\Profile\\"), 7));
    // Nothing was saved under number 8, and a section that does not exist makes LoadState return
    // FALSE.
    EXPECT_FALSE(grid.LoadState(_T("Software\\MdfGridStateTest\\Profile\\"), 8));
}

} // namespace
