// The test programs really run as Windows programs: the sample files are reachable through Wine's drive
// mapping and scratch folders come and go.
#include "child_testing.h"
#include "testing_support.h"

#include <afx.h>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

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

// A failed ASSERT of our code fails the test that ran into it.
TEST(Harness, FailedAssertFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(ASSERT(1 + 1 == 3), "ASSERT failed");
}

// Run only as the child of CrashEndsAtOnce: an unhandled access violation.
TEST(HarnessChild, Crashes)
{
    if (GetEnvironmentVariableW(L"MDF_HARNESS_CRASH", NULL, 0) == 0)
        GTEST_SKIP() << "runs only as a child process";
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

// A crashing test program ends at once with a failure: no debugger waits for somebody to read it.
TEST(Harness, CrashEndsAtOnce)
{
    ScopedEnvironment crash(L"MDF_HARNESS_CRASH", L"1");
    const ChildResult child = RunSelf(L"--gtest_filter=HarnessChild.Crashes", 60000);
    ASSERT_TRUE(child.started);
    EXPECT_TRUE(child.ended) << "the crashing child still ran after 60 s";
    EXPECT_NE(child.exitCode, 0u) << child.output;
}

// Run only as the child of AHangIsEndedByTheWatchdogThatNamesTheTest: waits for a message that never comes, as a
// test hung in a modal loop does.
TEST(HarnessChild, Hangs)
{
    if (GetEnvironmentVariableW(L"MDF_HARNESS_HANG", NULL, 0) == 0)
        GTEST_SKIP() << "runs only as a child process";
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0)
        DispatchMessageW(&msg);
}

// A test that hangs does not wait for CTest's timeout, which would end the program without a word: the program's
// watchdog ends it (exit code 124) and names the test that hung. The child's limit is far above its start, even on
// a loaded machine.
TEST(Harness, AHangIsEndedByTheWatchdogThatNamesTheTest)
{
    ScopedEnvironment hang(L"MDF_HARNESS_HANG", L"1");
    ScopedEnvironment watchdog(L"MDF_TEST_WATCHDOG_SECONDS", L"15");
    const ChildResult child = RunSelf(L"--gtest_filter=HarnessChild.Hangs", 120000);
    EXPECT_TRUE(child.ended) << "the hung child still ran after 120 s";
    EXPECT_EQ(124u, child.exitCode);
    EXPECT_NE(std::string::npos, child.output.find("ended by its watchdog")) << child.output;
    EXPECT_NE(std::string::npos, child.output.find("HarnessChild.Hangs was running")) << child.output;
}
