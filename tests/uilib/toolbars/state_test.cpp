// A toolbar's saved state under a test key of HKEY_CURRENT_USER: the archive of a locked bar, round trips with
// the customize button, the section names, commands that may no longer appear, resources that changed since the
// state was saved, damaged values; a frame's bars back in their places after a restart; and the menu hash's
// temporary files.
#include "UIXCustomizeButton.h"
#include "UIXDockBar.h"
#include "UIXFrameWnd.h"
#include "UIXMenuBar.h"
#include "UIXMenuHash.h"
#include "UIXMiniFrameWnd.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"

#include "toolbars_test_res.h"

#include "pump_testing.h"
#include "toolbars_testing.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// The file's own names, apart from those of the sources compiled beside it.
namespace state_test {

namespace {

const UINT kCmd = 4600;
const TCHAR kProfile[] = _T("Software\\UIXTests\\ToolbarState\\");

// The bar's entries: a letter per button ('A' for kCmd, 'n' 's' 'p' for the test resource's commands), '|'
// per separator, '>' for the customize button.
std::string Layout(const CUIXToolBar& bar)
{
    std::string text;
    for (int i = 0; i < bar.GetCount(); i++) {
        CUIXToolbarButton* pButton = bar.GetButton(i);
        if (pButton == (CUIXToolbarButton*)bar.CustomizeButton)
            text += '>';
        else if (pButton->IsSeparator())
            text += '|';
        else if (pButton->CommandId == ID_TEST_NEW)
            text += 'n';
        else if (pButton->CommandId == ID_TEST_SAVE)
            text += 's';
        else if (pButton->CommandId == ID_TEST_PRINT)
            text += 'p';
        else
            text += (char)('A' + (pButton->CommandId - kCmd));
    }
    return text;
}

void Fill(CUIXToolBar& bar, const char* layout)
{
    FillBar(bar, layout, kCmd);
}

BOOL KeyExists(const CString& strPath)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, strPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

class ToolbarStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\ToolbarState"));
        parent.CreateEx(0, AfxRegisterWndClass(0), _T("Bars"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 100), NULL, 0);
        ASSERT_TRUE(bar.Create(&parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 101));
        ASSERT_TRUE(other.Create(&parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 101));
    }
    void TearDown() override
    {
        // The shared strip forgets the test resource's images again.
        CUIXToolBar::Images.Clear();
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\ToolbarState"));
        bar.DestroyWindow();
        other.DestroyWindow();
        parent.DestroyWindow();
    }

    CommandImagesScope images;
    CWnd parent;
    CUIXToolBar bar;
    CUIXToolBar other;
};

// A frame with a menu bar and three toolbars, all docked along the top until a test moves them.
class CBarsFrame : public CUIXFrameWnd
{
public:
    static const UINT kBarIds[3];

    ~CBarsFrame()
    {
        if (GetSafeHwnd() != NULL)
            DestroyWindow();
    }
    void PostNcDestroy() override {}
    BOOL Build()
    {
        if (!Create(NULL, _T("Bars frame"), WS_OVERLAPPEDWINDOW, CRect(40, 40, 740, 540)))
            return FALSE;
        HMENU hFile = ::CreatePopupMenu();
        ::AppendMenu(hFile, MF_STRING, kCmd, _T("&New"));
        HMENU hMenu = ::CreateMenu();
        ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hFile, _T("&File"));
        ::SetMenu(m_hWnd, hMenu);
        if (!menuBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_MENUBAR))
            return FALSE;
        EnableDocking(CBRS_ALIGN_ANY);
        menuBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&menuBar);
        const char* layouts[3] = {"AB|C", "DEFG", "H|IJ"};
        for (int i = 0; i < 3; i++) {
            if (!bars[i].Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, kBarIds[i]))
                return FALSE;
            FillBar(bars[i], layouts[i], kCmd);
            bars[i].EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(&bars[i]);
        }
        ShowWindow(SW_SHOWNOACTIVATE);
        RecalcLayout();
        Pump();
        return TRUE;
    }
    CUIXControlBar* Bar(int i) { return i == 3 ? (CUIXControlBar*)&menuBar : &bars[i]; }

    CUIXMenuBar menuBar;
    CUIXToolBar bars[3];
};
const UINT CBarsFrame::kBarIds[3] = {AFX_IDW_TOOLBAR, AFX_IDW_TOOLBAR + 1, AFX_IDW_TOOLBAR + 2};

// Where a bar stands, read back from the windows: its floating frame's screen rectangle, or its dock bar, row and
// rectangle in the frame's client area.
struct BarPlace
{
    BOOL floating;
    UINT dockBarId;
    int row;
    CRect rect;

    bool operator==(const BarPlace& other) const
    {
        return floating == other.floating && dockBarId == other.dockBarId && row == other.row && rect == other.rect;
    }
};

void PrintTo(const BarPlace& place, std::ostream* os)
{
    *os << (place.floating ? "floating " : "docked ") << std::hex << place.dockBarId << std::dec << " row "
        << place.row << " (" << place.rect.left << "," << place.rect.top << ")-(" << place.rect.right << ","
        << place.rect.bottom << ")";
}

BarPlace PlaceOf(CBarsFrame& frame, CUIXControlBar* pBar)
{
    BarPlace place = {FALSE, 0, -1, CRect()};
    if (CUIXMiniFrameWnd* pMiniFrame = pBar->GetParentMiniFrame(TRUE)) {
        place.floating = TRUE;
        pMiniFrame->GetWindowRect(place.rect);
        return place;
    }
    pBar->GetWindowRect(place.rect);
    frame.ScreenToClient(place.rect);
    if (CUIXDockBar* pDockBar = pBar->GetParentDockBar()) {
        place.dockBarId = pDockBar->GetDockBarID();
        place.row = pDockBar->GetRowIndex(pBar->GetDockBarRow());
    }
    return place;
}

std::vector<BarPlace> Places(CBarsFrame& frame)
{
    std::vector<BarPlace> places;
    for (int i = 0; i < 4; i++)
        places.push_back(PlaceOf(frame, frame.Bar(i)));
    return places;
}

} // namespace

TEST_F(ToolbarStateTest, AFramesBarsComeBackToTheirPlacesAfterARestart)
{
    const TCHAR kFrameProfile[] = _T("Software\\UIXTests\\ToolbarState\\Frame\\");
    std::vector<BarPlace> saved;
    {
        CBarsFrame frame;
        ASSERT_TRUE(frame.Build());
        // The first bar floats, the second and third stand on the left in two rows.
        ASSERT_TRUE(frame.bars[0].FloatBar(CRect(300, 420, 420, 460), UIX_DOCKMETHOD_UNKNOWN, TRUE));
        frame.DockControlBar(&frame.bars[1], AFX_IDW_DOCKBAR_LEFT);
        frame.DockControlBar(&frame.bars[2], AFX_IDW_DOCKBAR_LEFT);
        frame.RecalcLayout();
        Pump();
        saved = Places(frame);
        ASSERT_TRUE(saved[0].floating);
        ASSERT_EQ((UINT)AFX_IDW_DOCKBAR_LEFT, saved[1].dockBarId);
        ASSERT_EQ((UINT)AFX_IDW_DOCKBAR_LEFT, saved[2].dockBarId);
        ASSERT_NE(saved[1].row, saved[2].row) << "two rows on the left";
        ASSERT_EQ((UINT)AFX_IDW_DOCKBAR_TOP, saved[3].dockBarId);

        ASSERT_TRUE(frame.menuBar.SaveState(kFrameProfile));
        for (CUIXToolBar& bar : frame.bars)
            ASSERT_TRUE(bar.SaveState(kFrameProfile));
        ASSERT_TRUE(frame.GetDockManager()->SaveState(kFrameProfile, 0));
    }
    Pump();

    CBarsFrame frame;
    ASSERT_TRUE(frame.Build());
    ASSERT_NE(saved, Places(frame)) << "a new frame docks every bar along the top";
    ASSERT_TRUE(frame.menuBar.LoadState(kFrameProfile));
    for (CUIXToolBar& bar : frame.bars)
        ASSERT_TRUE(bar.LoadState(kFrameProfile));
    ASSERT_TRUE(frame.GetDockManager()->LoadState(kFrameProfile, 0));
    frame.GetDockManager()->SetDockState();
    frame.RecalcLayout();
    Pump();
    EXPECT_EQ(saved, Places(frame));
    // The restore floats every bar before docking the docked ones back; they must know they are docked again.
    EXPECT_TRUE(frame.bars[0].IsFloating());
    EXPECT_FALSE(frame.bars[1].IsFloating());
    EXPECT_FALSE(frame.bars[2].IsFloating());
}

// A menu bar and a toolbar saved hidden (a toolbar closed on its floating frame, a state written by an older
// version) come back hidden only where the user can show them again: a toolbar through a command of the frame's
// menu with its id, or the dock manager's menu of bars; a menu bar through Alt. Otherwise they come back shown.
TEST_F(ToolbarStateTest, ABarSavedHiddenComesBackShownUnlessTheUserCanShowItAgain)
{
    const TCHAR kFrameProfile[] = _T("Software\\UIXTests\\ToolbarState\\Hidden\\");
    enum Way { kNoWay, kMenuCommand, kBarsMenu };
    for (Way way : {kNoWay, kMenuCommand, kBarsMenu}) {
        SCOPED_TRACE(way);
        {
            CBarsFrame frame;
            ASSERT_TRUE(frame.Build());
            frame.ShowControlBar(&frame.bars[0], FALSE, FALSE, FALSE);
            frame.ShowControlBar(&frame.menuBar, FALSE, FALSE, FALSE);
            frame.RecalcLayout();
            Pump();
            ASSERT_FALSE(frame.bars[0].IsVisible());
            ASSERT_FALSE(frame.menuBar.IsVisible());
            ASSERT_TRUE(frame.menuBar.SaveState(kFrameProfile));
            for (CUIXToolBar& bar : frame.bars)
                ASSERT_TRUE(bar.SaveState(kFrameProfile));
            ASSERT_TRUE(frame.GetDockManager()->SaveState(kFrameProfile, 0));
        }
        Pump();
        CBarsFrame frame;
        ASSERT_TRUE(frame.Build());
        if (way == kMenuCommand) {
            HMENU hMenu = frame.menuBar.Menu != NULL ? frame.menuBar.Menu : ::GetMenu(frame.GetSafeHwnd());
            ASSERT_TRUE(hMenu != NULL);
            ASSERT_TRUE(::AppendMenu(::GetSubMenu(hMenu, 0), MF_STRING, CBarsFrame::kBarIds[0], _T("&Toolbar")));
        } else if (way == kBarsMenu) {
            frame.GetDockManager()->EnableControlBarsMenu(TRUE);
        }
        ASSERT_TRUE(frame.menuBar.LoadState(kFrameProfile));
        for (CUIXToolBar& bar : frame.bars)
            ASSERT_TRUE(bar.LoadState(kFrameProfile));
        frame.GetDockManager()->LoadState(kFrameProfile, 0);
        frame.GetDockManager()->SetDockState();
        frame.RecalcLayout();
        Pump();
        EXPECT_TRUE(frame.menuBar.IsVisible());
        EXPECT_EQ(way == kNoWay, !!frame.bars[0].IsVisible());
        EXPECT_TRUE(frame.bars[1].IsVisible());
        ::RegDeleteTree(HKEY_CURRENT_USER, _T("Software\\UIXTests\\ToolbarState\\Hidden"));
    }
}

TEST(ToolbarFloat, AFloatingBarRemembersItsWidthAndItsFrameFitsIt)
{
    CBarsFrame frame;
    ASSERT_TRUE(frame.Build());
    CUIXToolBar& bar = frame.bars[1];
    ASSERT_TRUE(bar.FloatBar(CRect(300, 300, 500, 340), UIX_DOCKMETHOD_UNKNOWN, TRUE));
    Pump();
    CUIXMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_TRUE(bar.IsFloating());
    // A bar of fixed size lays its buttons out in one row, and the floating width is that row's.
    std::set<int> rowTops;
    for (int i = 0; i < bar.GetCount(); i++)
        rowTops.insert(bar.GetButton(i)->Rect.top);
    EXPECT_EQ(1u, rowTops.size());
    EXPECT_EQ(bar.CalcSize(FALSE).cx, bar.MRUWidth);
    CRect rectClient;
    pMiniFrame->GetClientRect(rectClient);
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), rectClient.Size()) << "the frame fits the bar";
}

TEST(ToolbarDoubleClick, OffTheButtonsADockedBarFloatsAndAFloatingBarDocksBack)
{
    CBarsFrame frame;
    ASSERT_TRUE(frame.Build());
    CUIXToolBar& bar = frame.bars[1];
    const UINT uiDockBar = bar.GetParentDockBar()->GetDockBarID();
    // The gripper's end of the bar holds no button.
    auto doubleClickOffTheButtons = [&] {
        const CPoint point(2, 4);
        ASSERT_LT(bar.HitTest(point), 0);
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        DispatchAsLoop(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        Pump();
    };
    EXPECT_FALSE(bar.Floating);
    doubleClickOffTheButtons();
    ASSERT_NE(nullptr, bar.GetParentMiniFrame(TRUE)) << "floats";
    EXPECT_TRUE(bar.Floating);
    doubleClickOffTheButtons();
    EXPECT_EQ(nullptr, bar.GetParentMiniFrame(TRUE)) << "docked again";
    EXPECT_FALSE(bar.Floating);
    ASSERT_NE(nullptr, bar.GetParentDockBar());
    EXPECT_EQ(uiDockBar, bar.GetParentDockBar()->GetDockBarID());
}

TEST_F(ToolbarStateTest, LockedBarStoresOnlyItsTwoBaseValues)
{
    bar.Locked = TRUE;
    Fill(bar, "AB");
    std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { bar.Serialize(ar); });
    EXPECT_EQ(8u, bytes.size());
    other.Locked = TRUE;
    Fill(other, "C");
    LoadFromBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
    EXPECT_EQ("C", Layout(other));
}

TEST_F(ToolbarStateTest, RoundTripBringsTheChevronBackLast)
{
    Fill(bar, "AB|C");
    bar.SetWindowText(_T("Standard"));
    bar.EnableCustomizeButton(TRUE, 4999, _T("Options"));
    bar.MRUWidth = 321;
    ASSERT_TRUE(bar.SaveState(kProfile));
    EXPECT_TRUE(KeyExists(CString(kProfile) + _T("VUZToolBar-101")));

    other.EnableCustomizeButton(TRUE, 4999, _T("Options"));
    Fill(other, "D");
    ASSERT_TRUE(other.LoadState(kProfile));
    EXPECT_EQ("AB|C>", Layout(other));
    ASSERT_NE(nullptr, other.CustomizeButton);
    EXPECT_EQ(4999, other.CustomizeButton->CustomizeCmdId);
    EXPECT_EQ(_T("Options"), other.CustomizeButton->CustomizeText);
    CString strCaption;
    other.GetWindowText(strCaption);
    EXPECT_EQ(_T("Standard"), strCaption);
    // The base bar's values bring the floating width back; the archive's own copy of it is not read without a
    // workspace.
    EXPECT_EQ(321, other.MRUWidth);
    other.MRUWidth = 5;
    std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) { bar.Serialize(ar); });
    LoadFromBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
    EXPECT_EQ(5, other.MRUWidth);
    {
        // A workspace of a newer data version reads it (and the buttons' own newer fields on both sides).
        WorkspaceScope workspace(6, 41);
        ASSERT_TRUE(bar.SaveState(kProfile));
        LoadFromBytes(StoreToBytes([&](CArchive& ar) { bar.Serialize(ar); }),
                      [&](CArchive& ar) { other.Serialize(ar); });
        EXPECT_EQ(321, other.MRUWidth);
        ASSERT_TRUE(other.LoadState(kProfile));
        EXPECT_EQ("AB|C>", Layout(other));
    }

    EXPECT_TRUE(bar.RemoveStateFromRegistry(kProfile));
    EXPECT_FALSE(KeyExists(CString(kProfile) + _T("VUZToolBar-101")));
    EXPECT_FALSE(other.LoadState(kProfile));
    EXPECT_EQ("AB|C>", Layout(other));
}

// The bar's sections are kept open between a save and a load; one deleted in between is missed by the load as
// if never saved, and the next save makes every section anew.
TEST_F(ToolbarStateTest, SectionsDeletedBetweenSaveAndLoadAreMissedThenMadeAnew)
{
    const CString strSections[] = {CString(kProfile) + _T("VUZToolBar-101"),
                                   CString(kProfile) + _T("UIXControlBar-101"),
                                   CString(kProfile) + _T("UIXBaseControlBar-101")};
    Fill(bar, "AB");
    for (const CString& strDeleted : strSections) {
        ASSERT_TRUE(bar.SaveState(kProfile));
        ASSERT_TRUE(other.LoadState(kProfile)) << (LPCTSTR)strDeleted;
        ASSERT_TRUE(bar.SaveState(kProfile));
        ASSERT_EQ(ERROR_SUCCESS, ::RegDeleteKey(HKEY_CURRENT_USER, strDeleted));
        EXPECT_FALSE(other.LoadState(kProfile)) << (LPCTSTR)strDeleted;
        ASSERT_TRUE(bar.SaveState(kProfile));
        for (const CString& strSection : strSections)
            EXPECT_TRUE(KeyExists(strSection)) << (LPCTSTR)strSection;
        EXPECT_EQ(ERROR_SUCCESS, ::RegGetValue(HKEY_CURRENT_USER, strSections[2], _T("IsVisible"), RRF_RT_REG_DWORD,
                                               NULL, NULL, NULL));
        EXPECT_TRUE(other.LoadState(kProfile)) << (LPCTSTR)strDeleted;
        EXPECT_EQ("AB", Layout(other));
    }
}

TEST_F(ToolbarStateTest, SectionNamesAndNonPermittedCommands)
{
    Fill(bar, "ABC");
    ASSERT_TRUE(bar.SaveState(kProfile, 59392, 26));
    EXPECT_TRUE(KeyExists(CString(kProfile) + _T("VUZToolBar-593921a")));

    CUIXToolBar::NonPermittedCommands.AddTail(kCmd + 1);
    ASSERT_TRUE(other.LoadState(kProfile, 59392, 26));
    EXPECT_EQ("AC", Layout(other));
}

TEST_F(ToolbarStateTest, ChangedResourceIsFoundThroughTheWorkspace)
{
    WorkspaceScope workspace(6, 41);
    workspace.m_workspace.KeepResourceButtons = TRUE;
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR)); // n | s p
    ASSERT_EQ("n|sp", Layout(bar));
    bar.RemoveButton(2); // the user took Save away
    ASSERT_TRUE(bar.SaveState(kProfile));

    auto setResource = [](CUIXToolBar& target, std::vector<UINT> ids) {
        while (!target.OrigButtons.IsEmpty())
            delete target.OrigButtons.RemoveHead();
        for (UINT uiCmd : ids)
            target.OrigButtons.AddTail(new CUIXToolbarButton(uiCmd, -1));
    };
    const struct
    {
        std::vector<UINT> resource;
        BOOL changed;
        const char* layout;
    } cases[] = {
        {{ID_TEST_NEW, 0, ID_TEST_SAVE, ID_TEST_PRINT}, FALSE, "n|p"},
        {{ID_TEST_NEW, 0, ID_TEST_SAVE, ID_TEST_PRINT, kCmd}, TRUE, "n|pA"},   // gained a command
        {{kCmd, ID_TEST_NEW, 0, ID_TEST_SAVE, ID_TEST_PRINT}, TRUE, "An|p"},   // gained one at the start
        {{ID_TEST_NEW, 0, ID_TEST_SAVE}, TRUE, "n"},                           // lost Print
        {{ID_TEST_PRINT, 0, ID_TEST_SAVE, ID_TEST_NEW}, TRUE, "n|p"},          // reordered
    };
    for (const auto& test : cases) {
        CUIXToolBar loaded;
        ASSERT_TRUE(loaded.Create(&parent, WS_CHILD | CBRS_TOP, 101));
        setResource(loaded, test.resource);
        ASSERT_TRUE(loaded.LoadState(kProfile));
        EXPECT_EQ(test.changed, loaded.WasUpdatedFromResource()) << test.layout;
        EXPECT_EQ(test.layout, Layout(loaded));
        loaded.DestroyWindow();
    }
    // The workspace asked for the resource's buttons to be stored with the state.
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    ASSERT_TRUE(reg.Open(CString(kProfile) + _T("VUZToolBar-101")));
    EXPECT_TRUE(reg.VerifyValue(_T("OriginalItems")));
}

TEST_F(ToolbarStateTest, DamagedButtonsValueRestoresTheResourceButtons)
{
    ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_TOOLBAR));
    bar.EnableCustomizeButton(TRUE, 4999, _T("Options"));
    bar.RemoveButton(0);
    ASSERT_TRUE(bar.SaveState(kProfile));
    CString strSection = CString(kProfile) + _T("VUZToolBar-101");
    BYTE* pData = NULL;
    UINT nBytes = 0;
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        ASSERT_TRUE(reg.Open(strSection));
        ASSERT_TRUE(reg.ReadBinary(_T("Buttons"), pData, nBytes));
    }
    std::vector<BYTE> full(pData, pData + nBytes);
    delete[] pData;
    // Every cut of the value, and a value whose button class is unknown.
    std::vector<std::vector<BYTE>> damaged;
    for (size_t n : {full.size() - 6, full.size() / 2, (size_t)12, (size_t)9})
        damaged.emplace_back(full.begin(), full.begin() + n);
    std::vector<BYTE> badClass = full;
    for (size_t i = 0; i + 17 < badClass.size(); i++)
        if (memcmp(&badClass[i], "CUIXToolbarButton", 17) == 0)
            badClass[i + 4] = 'Z';
    damaged.push_back(badClass);
    for (const auto& value : damaged) {
        SCOPED_TRACE(value.size());
        {
            CUIXRegistryScope scope;
            CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
            ASSERT_TRUE(reg.Open(strSection));
            ASSERT_TRUE(reg.WriteBinary(_T("Buttons"), value.data(), (UINT)value.size()));
        }
        CUIXToolBar loaded;
        ASSERT_TRUE(loaded.Create(&parent, WS_CHILD | CBRS_TOP, 101));
        ASSERT_TRUE(loaded.LoadToolBar(IDR_TEST_TOOLBAR));
        loaded.EnableCustomizeButton(TRUE, 4999, _T("Options"));
        Fill(loaded, "AB");
        // The buttons fall back to the resource's; the bar's place, saved beside them, still loads.
        EXPECT_TRUE(loaded.LoadState(kProfile));
        EXPECT_EQ("n|sp>", Layout(loaded));
        loaded.DestroyWindow();
    }
}

TEST_F(ToolbarStateTest, NonButtonObjectsInTheListAreDropped)
{
    // A list that holds a button and a plain object: only the button joins the bar.
    std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) {
        ar << (DWORD)CBRS_ALIGN_TOP << (int)1;
        CObList list;
        CUIXToolbarButton button(kCmd + 2, -1);
        CStringList strings; // an object of another kind
        list.AddTail(&button);
        list.AddTail(&strings);
        list.Serialize(ar);
        ar << (BOOL)FALSE << CString(_T("Bar")) << (int)100;
    });
    LoadFromBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
    EXPECT_EQ("C", Layout(other));
}

// A list that names one object twice (the second time by a reference back to the first) is damaged: the bar
// would own the object twice and delete it twice, or read it after the first delete. The load fails and the bar
// keeps no button of it.
TEST_F(ToolbarStateTest, AButtonsValueThatNamesAnObjectTwiceFailsAndLeavesNoButtonOfIt)
{
    CUIXToolbarButton button(kCmd + 2, -1);
    CUIXToolbarMenuButton menuButton(kCmd + 3, NULL, -1, _T("Menu"));
    CUIXToolbarMenuButton* pSubButton = new CUIXToolbarMenuButton(kCmd + 4, NULL, -1, _T("Item"));
    menuButton.SubButtons.AddTail(pSubButton);
    CStringList strings; // an object of another kind, which the loop drops
    struct Case
    {
        const char* name;
        std::vector<CObject*> entries;
    } cases[] = {
        {"a button twice", {&button, &button}},
        {"a menu button's sub-button again", {&menuButton, pSubButton}},
        {"a dropped object again", {&strings, &strings}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> bytes = StoreToBytes([&](CArchive& ar) {
            ar << (DWORD)CBRS_ALIGN_TOP << (int)1;
            CObList list;
            for (CObject* pEntry : c.entries)
                list.AddTail(pEntry);
            list.Serialize(ar);
            ar << (BOOL)FALSE << CString(_T("Bar")) << (int)100;
        });
        Fill(other, "AB");
        BOOL bFailed = FALSE;
        try {
            LoadFromBytes(bytes, [&](CArchive& ar) { other.Serialize(ar); });
        } catch (CArchiveException* e) {
            bFailed = e->m_cause == CArchiveException::badIndex;
            e->Delete();
        }
        EXPECT_TRUE(bFailed);
        EXPECT_EQ("", Layout(other));
    }
}

//////////////////////////////////////////////////////////////////////////////
// Menu hash

namespace {

int CountTempFiles()
{
    TCHAR szPath[MAX_PATH + 1] = {};
    ::GetTempPath(MAX_PATH, szPath);
    CString strPattern = CString(szPath) + _T("VUZ*.tmp");
    WIN32_FIND_DATA data;
    HANDLE hFind = ::FindFirstFile(strPattern, &data);
    if (hFind == INVALID_HANDLE_VALUE)
        return 0;
    int n = 0;
    do
        n++;
    while (::FindNextFile(hFind, &data));
    ::FindClose(hFind);
    return n;
}

} // namespace

TEST_F(ToolbarStateTest, MenuHashKeepsOneFilePerMenu)
{
    CUIXMenuHash* pHash = CUIXMenuHash::GetInstance();
    HMENU hMenu = ::CreateMenu();
    const int nBefore = CountTempFiles();
    EXPECT_FALSE(pHash->LoadMenuBar(hMenu, &other));
    EXPECT_FALSE(pHash->SaveMenuBar(hMenu, &bar)); // an empty bar is not stored
    EXPECT_EQ(nBefore, CountTempFiles());

    Fill(bar, "A|B");
    ASSERT_TRUE(pHash->SaveMenuBar(hMenu, &bar));
    Fill(bar, "C");
    ASSERT_TRUE(pHash->SaveMenuBar(hMenu, &bar));
    EXPECT_EQ(nBefore + 1, CountTempFiles());
    EXPECT_FALSE(pHash->InProgress);

    CUIXToolBar emptyBar;
    EXPECT_FALSE(pHash->SaveMenuBar(hMenu, &emptyBar)); // keeps the earlier file
    for (int i = 0; i < 2; i++) {
        ASSERT_TRUE(pHash->LoadMenuBar(hMenu, &other));
        EXPECT_EQ("A|BC", Layout(other));
    }
    EXPECT_TRUE(pHash->RemoveMenu(hMenu));
    EXPECT_EQ(nBefore, CountTempFiles());
    EXPECT_FALSE(pHash->RemoveMenu(hMenu));
    EXPECT_FALSE(pHash->LoadMenuBar(hMenu, &other));
    ::DestroyMenu(hMenu);
}

TEST_F(ToolbarStateTest, MenuHashForgetsAMenuWhoseNewFileCannotBeMade)
{
    CUIXMenuHash* pHash = CUIXMenuHash::GetInstance();
    HMENU hMenu = ::CreateMenu();
    Fill(bar, "AB");
    ASSERT_TRUE(pHash->SaveMenuBar(hMenu, &bar));
    // With the temporary folder gone the new file cannot be made: the old one is closed and the menu has no set.
    TCHAR szTmp[MAX_PATH] = {}, szTemp[MAX_PATH] = {};
    BOOL bTmp = ::GetEnvironmentVariable(_T("TMP"), szTmp, MAX_PATH) != 0;
    BOOL bTemp = ::GetEnvironmentVariable(_T("TEMP"), szTemp, MAX_PATH) != 0;
    ::SetEnvironmentVariable(_T("TMP"), _T("C:\\no such folder\\"));
    ::SetEnvironmentVariable(_T("TEMP"), _T("C:\\no such folder\\"));
    EXPECT_FALSE(pHash->SaveMenuBar(hMenu, &bar));
    ::SetEnvironmentVariable(_T("TMP"), bTmp ? szTmp : NULL);
    ::SetEnvironmentVariable(_T("TEMP"), bTemp ? szTemp : NULL);
    HANDLE hFile = NULL;
    EXPECT_FALSE(pHash->MenuFiles.Lookup(hMenu, hFile));
    EXPECT_FALSE(pHash->LoadMenuBar(hMenu, &other));
    EXPECT_FALSE(pHash->RemoveMenu(hMenu));
    ::DestroyMenu(hMenu);
}

} // namespace state_test
