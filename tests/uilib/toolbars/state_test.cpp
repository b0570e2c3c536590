// A toolbar's saved state under a test key of HKEY_CURRENT_USER: the archive of a locked bar, round trips with
// the customize button, the section names, commands that may no longer appear, resources that changed since the
// state was saved, damaged values; and the menu hash's temporary files.
#include "UIXCustomizeButton.h"
#include "UIXMenuHash.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"

#include "toolbars_test_res.h"

#include "toolbars_testing.h"

#include <memory>
#include <string>
#include <vector>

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

} // namespace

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
    // Without a workspace the floating width is stored but not read back.
    EXPECT_NE(321, other.MRUWidth);
    {
        // A workspace of a newer data version reads it (and the buttons' own newer fields on both sides).
        WorkspaceScope workspace(6, 41);
        ASSERT_TRUE(bar.SaveState(kProfile));
        ASSERT_TRUE(other.LoadState(kProfile));
        EXPECT_EQ(321, other.MRUWidth);
        EXPECT_EQ("AB|C>", Layout(other));
    }

    EXPECT_TRUE(bar.RemoveStateFromRegistry(kProfile));
    EXPECT_FALSE(KeyExists(CString(kProfile) + _T("VUZToolBar-101")));
    EXPECT_FALSE(other.LoadState(kProfile));
    EXPECT_EQ("AB|C>", Layout(other));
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
        EXPECT_FALSE(loaded.LoadState(kProfile));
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
