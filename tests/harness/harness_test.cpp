// The test programs really run as Windows programs: the sample files are reachable through Wine's drive
// mapping and scratch folders come and go.
#include "testing_support.h"

#include <gtest/gtest.h>

TEST(Harness, SampleFilesAreReachable)
{
    std::vector<unsigned char> bytes = ReadWholeFile(TestMdfPath(L"2000_pubs.mdf"));
    ASSERT_EQ(bytes.size(), 224u * 8192u);
    // The boot page (page 9) records the database version at byte 100: 539 for SQL Server 2000.
    const unsigned char* boot = bytes.data() + 9 * 8192;
    EXPECT_EQ(boot[100] | (boot[101] << 8), 539);
}

TEST(Harness, ScratchFolderIsRemovedWithReadOnlyFiles)
{
    std::wstring kept;
    {
        ScratchDir dir;
        kept = dir.Path();
        const char text[] = "x";
        WriteWholeFile(dir.File(L"a.txt"), text, 1);
        SetFileAttributesW(dir.File(L"a.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_NE(GetFileAttributesW(kept.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    EXPECT_EQ(GetFileAttributesW(kept.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(Harness, PointersMatchTheArchitecture)
{
#ifdef _WIN64
    EXPECT_EQ(sizeof(void*), 8u);
#else
    EXPECT_EQ(sizeof(void*), 4u);
#endif
}
