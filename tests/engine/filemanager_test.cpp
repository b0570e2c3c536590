// The temporary folder tree: paths below the root, creating and deleting folder trees, and the
// names of spill files.
#include "FileManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "afx_testing.h"
#include "testing_support.h"

namespace {

// True for folders as well as files. A failed attribute query of any kind, such as a missing
// parent folder, counts as absent.
bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Touch(const std::wstring& path)
{
    WriteWholeFile(path, "x", 1);
}

// Sets the temporary root for one test and clears it afterwards.
class TempRoot
{
public:
    explicit TempRoot(const std::wstring& root) { CFileManager::SetTempRoot(root.c_str()); }
    // Leaves an empty root, not the one set before, so two of these must not be nested: the inner
    // one would clear the outer one's root.
    ~TempRoot() { CFileManager::SetTempRoot(CString()); }
};

} // namespace

TEST(FileManager, PathsBelowTheRoot)
{
    ScratchDir dir;
    std::wstring root = dir.Path() + L"\\CorvaneTempData\\";
    // Declared after dir, so it is destroyed first: the root is cleared before the scratch
    // folder's own destructor runs.
    TempRoot setRoot(root);

    EXPECT_EQ(root + L"SQLFile\\", Wide(GetSqlFileFolder()));
    EXPECT_EQ(root + L"SQLFile\\SysObjects.Dat", Wide(GetCatalogSpoolPath(L"SysObjects")));
    EXPECT_FALSE(Exists(root));     // naming a spool path creates nothing

    CFileManager files;
    // The two paths above were formed without touching the disk. The CFileManager calls below also
    // make their subfolder, so the root has to be there first.
    ASSERT_TRUE(CreateFolderTree(root.c_str()));
    EXPECT_EQ(root + L"COLUMNINFO\\ColumnInfo_5_Temp", Wide(files.GetColumnInfoPath(L"ColumnInfo_5_Temp")));
    EXPECT_TRUE(Exists(root + L"COLUMNINFO"));
    EXPECT_EQ(root + L"TELVASQL\\named", Wide(files.GetSpillFilePath(L"named")));
    EXPECT_TRUE(Exists(root + L"TELVASQL"));
    // A given name yields only a path. An empty name is the case that also creates the file, as
    // SpillPathsAreNewEmptyFilesInOneFolder shows.
    EXPECT_FALSE(Exists(root + L"TELVASQL\\named"));
}

TEST(FileManager, WithoutARootNothingIsFormedCreatedOrDeleted)
{
    // Set here and not assumed, so the result does not depend on which test ran before.
    CFileManager::SetTempRoot(CString());
    ScratchDir dir;
    // The current folder holds a SQLFile folder that a relative path would reach.
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    // Must succeed before going on, since the relative folder made next would otherwise land in
    // the runner's own current folder.
    ASSERT_TRUE(SetCurrentDirectoryW(dir.Path().c_str()));
    CreateDirectoryW(L"SQLFile", nullptr);
    Touch(dir.File(L"SQLFile\\keep.Dat"));

    CFileManager files;
    EXPECT_TRUE(GetSqlFileFolder().IsEmpty());
    EXPECT_TRUE(GetCatalogSpoolPath(L"SysObjects").IsEmpty());
    EXPECT_TRUE(GetSpillFolder().IsEmpty());
    EXPECT_TRUE(files.GetSpillFilePath(L"").IsEmpty());
    EXPECT_TRUE(files.GetColumnInfoPath(L"ErrorLog.txt").IsEmpty());
    // Returns nothing to check, so its effect is judged by keep.Dat still being there below.
    RecreateSqlFileFolder();
    EXPECT_FALSE(DeleteFolderTree(GetSpillFolder()));
    EXPECT_FALSE(DeleteFolderTree(L"SQLFile"));
    EXPECT_FALSE(DeleteFolderTree(L"SQLFile\\"));

    EXPECT_TRUE(Exists(dir.File(L"SQLFile\\keep.Dat")));
    EXPECT_FALSE(Exists(dir.File(L"TELVASQL")));
    EXPECT_FALSE(Exists(dir.File(L"COLUMNINFO")));
    // Done before dir is destroyed, because Windows does not remove a folder that is a process's
    // current one. The checks since the switch are all EXPECTs, so a failed one still reaches this
    // line.
    SetCurrentDirectoryW(previous);
}

TEST(FileManager, CreateFolderTreeMakesEveryLevel)
{
    ScratchDir dir;
    std::wstring deep = dir.Path() + L"\\A\\B\\";
    EXPECT_TRUE(CreateFolderTree(deep.c_str()));
    EXPECT_TRUE(Exists(dir.File(L"A")));
    EXPECT_TRUE(Exists(dir.File(L"A\\B")));
    // Existing levels are no failure.
    EXPECT_TRUE(CreateFolderTree((dir.Path() + L"\\A\\B\\C").c_str()));
    EXPECT_TRUE(Exists(dir.File(L"A\\B\\C")));

    // Only full paths are accepted: a relative one would create folders wherever the process
    // happens to stand.
    EXPECT_FALSE(CreateFolderTree(L"temp"));
    EXPECT_FALSE(CreateFolderTree(L""));
}

TEST(FileManager, DeleteFolderTreeRemovesEverythingBelow)
{
    ScratchDir dir;
    std::wstring root = dir.Path() + L"\\CorvaneTempData";
    CreateFolderTree((root + L"\\SQLFile\\").c_str());
    CreateFolderTree((root + L"\\COLUMNINFO\\deeper\\").c_str());
    Touch(root + L"\\SQLFile\\SysObjects.Dat");
    Touch(root + L"\\COLUMNINFO\\ColumnInfo_1_Temp");
    Touch(root + L"\\COLUMNINFO\\deeper\\x");
    // Files lie at three depths, directly in the root, in its subfolders and in a nested one, so
    // the deletion has to recurse and also clear the top level.
    Touch(root + L"\\top");

    EXPECT_TRUE(DeleteFolderTree((root + L"\\").c_str()));
    EXPECT_FALSE(Exists(root));
    EXPECT_FALSE(DeleteFolderTree(root.c_str()));      // nothing left to delete
}

TEST(FileManager, ReadOnlyFileStaysAndSoDoesItsFolder)
{
    ScratchDir dir;
    std::wstring root = dir.Path() + L"\\CorvaneTempData";
    CreateFolderTree((root + L"\\TELVASQL\\").c_str());
    std::wstring locked = root + L"\\TELVASQL\\locked";
    Touch(locked);
    Touch(root + L"\\TELVASQL\\plain");
    ASSERT_TRUE(SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_READONLY));

    // Windows refuses to delete a read-only file. That makes the result false but does not end the
    // walk: the plain file beside it is still removed.
    EXPECT_FALSE(DeleteFolderTree(root.c_str()));
    EXPECT_TRUE(Exists(locked));
    EXPECT_FALSE(Exists(root + L"\\TELVASQL\\plain"));
    // With the attribute gone the same call succeeds, so a partly deleted tree can be deleted
    // again later.
    SetFileAttributesW(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(DeleteFolderTree(root.c_str()));
    EXPECT_FALSE(Exists(root));
}

TEST(FileManager, DeleteFolderTreeRefusesRootsAndRelativePaths)
{
    // Checked on the path alone: nothing here is ever handed to the deletion itself.
    const wchar_t* refused[] = {L"", L"C:", L"C:\\", L"C:\\\\", L"Z:\\", L"C:\\windows\\..", L"C:\\a\\..\\.",
                                L"relative\\path", L"\\\\server\\share", L"\\\\server\\share\\",
                                L"\\\\?\\C:\\x", L"\\\\.\\C:\\x", L".", L"..\\", L"\\rooted"};
    for (const wchar_t* path : refused)
        EXPECT_TRUE(DeletableFolderPath(path).IsEmpty()) << std::wstring(path).size();

    EXPECT_EQ(L"C:\\a\\b", Wide(DeletableFolderPath(L"C:\\a\\b\\")));
    // The path is judged after its dots are resolved: this one still ends below the drive and is
    // accepted as C:\a, while C:\windows\.. above comes down to the drive root and is refused.
    EXPECT_EQ(L"C:\\a", Wide(DeletableFolderPath(L"C:\\a\\b\\..")));
    // For a network path the share counts as the root, so one level below it is the highest folder
    // accepted.
    EXPECT_EQ(L"\\\\server\\share\\x", Wide(DeletableFolderPath(L"\\\\server\\share\\x")));
    EXPECT_FALSE(DeleteFolderTree(L""));
}

TEST(FileManager, DeleteFolderTreeDoesNotFollowLinksOutOfTheTree)
{
    ScratchDir dir;
    std::wstring outside = dir.Path() + L"\\outside";
    CreateDirectoryW(outside.c_str(), nullptr);
    Touch(outside + L"\\precious");
    std::wstring root = dir.Path() + L"\\CorvaneTempData";
    CreateFolderTree((root + L"\\TELVASQL\\").c_str());
    std::wstring link = root + L"\\TELVASQL\\link";
    // Some platforms accept the call but make no link (Wine 8): nothing to test there.
    BOOL created = CreateSymbolicLinkW(link.c_str(), outside.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    DWORD attributes = GetFileAttributesW(link.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set and would pass the reparse point test, so it is
    // ruled out separately.
    if (!created || attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        GTEST_SKIP() << "directory links are not available here";

    // The link itself must be removed, or its parent folders would not be empty and the root would
    // stay.
    EXPECT_TRUE(DeleteFolderTree(root.c_str()));
    EXPECT_FALSE(Exists(root));
    EXPECT_TRUE(Exists(outside + L"\\precious"));

    // A root that is itself a link: the link goes, the target stays.
    std::wstring rootLink = dir.Path() + L"\\rootlink";
    ASSERT_TRUE(CreateSymbolicLinkW(rootLink.c_str(), outside.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY));
    DeleteFolderTree(rootLink.c_str());
    EXPECT_TRUE(Exists(outside + L"\\precious"));
}

TEST(FileManager, RecreateSqlFileFolderEmptiesIt)
{
    ScratchDir dir;
    std::wstring root = dir.Path() + L"\\CorvaneTempData\\";
    TempRoot setRoot(root);
    CreateFolderTree((root + L"SQLFile\\").c_str());
    Touch(root + L"SQLFile\\SysObjects.Dat");
    // A file beside SQLFile, to show that only that subfolder is emptied and not the whole root.
    Touch(root + L"keep");

    RecreateSqlFileFolder();
    EXPECT_TRUE(Exists(root + L"SQLFile"));
    EXPECT_FALSE(Exists(root + L"SQLFile\\SysObjects.Dat"));
    EXPECT_TRUE(Exists(root + L"keep"));
}

TEST(FileManager, SpillPathsAreNewEmptyFilesInOneFolder)
{
    ScratchDir dir;
    std::wstring root = dir.Path() + L"\\CorvaneTempData\\";
    TempRoot setRoot(root);
    CreateFolderTree(root.c_str());
    EXPECT_FALSE(Exists(root + L"TELVASQL"));

    CFileManager files;
    std::wstring first = Wide(files.GetSpillFilePath(L""));
    EXPECT_TRUE(Exists(root + L"TELVASQL"));
    std::wstring second = Wide(files.GetSpillFilePath(L""));
    EXPECT_NE(first, second);
    for (const std::wstring& path : {first, second}) {
        // Asserted first because the length check below relies on the path starting with this
        // folder.
        ASSERT_EQ(0u, path.find(root + L"TELVASQL\\"));
        // The 9 is the length of TELVASQL and its backslash; the 36 are 32 hex digits and 4
        // hyphens.
        EXPECT_EQ(36u, path.size() - (root.size() + 9));    // a whole GUID, no extension
        EXPECT_TRUE(Exists(path));
        EXPECT_TRUE(ReadWholeFile(path).empty());
    }
}

TEST(FileManager, GuidNamesKeepEveryDigit)
{
    struct Case
    {
        GUID guid;
        const wchar_t* name;
    };
    // The fourth group is the first two bytes of the last array and the fifth group its other six,
    // each byte as two digits: 0x00, 0x01 gives 0001.
    const Case cases[] = {
        {{0x0000000A, 0x000B, 0x000C, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}},
         L"0000000A-000B-000C-0001-020304050607"},
        {{0xFEDCBA98, 0x7654, 0x3210, {0xFF, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0x99, 0x88}},
         L"FEDCBA98-7654-3210-FFEE-DDCCBBAA9988"},
        {{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}}, L"00000000-0000-0000-0000-000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, Wide(CFileManager::FormatGuidName(c.guid)));

    // Without leading zeros these two would both read "1-2-3-123-...".
    GUID a = {1, 2, 3, {0x01, 0x23, 4, 5, 6, 7, 8, 9}};
    // Unpadded, 1 and 23 join to 123 just as 12 and 3 do; padded, the groups are 0123 and 1203.
    GUID b = {1, 2, 3, {0x12, 0x03, 4, 5, 6, 7, 8, 9}};
    EXPECT_NE(Wide(CFileManager::FormatGuidName(a)), Wide(CFileManager::FormatGuidName(b)));

    CFileManager files;
    std::set<std::wstring> names;
    for (int i = 0; i < 50; ++i)
        names.insert(Wide(files.NewGuidName()));
    // The set drops duplicates, so a size of 50 means that no name came twice.
    EXPECT_EQ(50u, names.size());
}
