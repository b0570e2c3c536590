// The test programs really run as Windows programs: the sample files are reachable through Wine's drive
// mapping and scratch folders come and go.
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
    wchar_t self[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(NULL, self, MAX_PATH), 0u);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --gtest_filter=HarnessChild.Crashes";
    SetEnvironmentVariableW(L"MDF_HARNESS_CRASH", L"1");
    STARTUPINFOW startup = {sizeof(startup)};
    PROCESS_INFORMATION process = {};
    BOOL started = CreateProcessW(self, &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process);
    SetEnvironmentVariableW(L"MDF_HARNESS_CRASH", NULL);
    ASSERT_TRUE(started);
    DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    if (waited != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(waited, static_cast<DWORD>(WAIT_OBJECT_0)) << "the crashing child still ran after 60 s";
    EXPECT_NE(exitCode, 0u);
}
