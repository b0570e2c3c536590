// The main function of every test program: GoogleTest's, with the tests of the entry's sources selected
// (test_entries.h), a failed ASSERT of our code failing the running test instead of passing unnoticed, a crash
// naming the test it ended (the brief output prints nothing for a test that never finishes), and a watchdog that
// ends a program which runs past its time, naming the test that hung there and the calls it was in, before
// CTest's own timeout ends it without a word.
#include "afx_testing.h"
#include "test_entries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

static BOOL AFXAPI FailTestOnAssert(LPCSTR lpszFileName, int nLine)
{
    ADD_FAILURE_AT(lpszFileName ? lpszFileName : "?", nLine) << "ASSERT failed";
    return FALSE;
}

// "module+offset" of a code address, for addr2line on the program or a look at the system module.
static void PrintCodeAddress(const void* pAddress)
{
    HMODULE hModule = NULL;
    char szModule[MAX_PATH] = "?";
    if (::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             static_cast<LPCSTR>(pAddress), &hModule)) {
        ::GetModuleFileNameA(hModule, szModule, MAX_PATH);
    }
    const char* pszName = strrchr(szModule, '\\');
    fprintf(stderr, "  %p %s+0x%llx\n", pAddress, pszName != NULL ? pszName + 1 : szModule,
            static_cast<unsigned long long>(static_cast<const char*>(pAddress) - reinterpret_cast<const char*>(hModule)));
}

#ifdef _WIN64
// The registers and the calls that led to the context, unwound from it.
static void PrintCalls(CONTEXT context)
{
    fprintf(stderr, "  rax %llx rbx %llx rcx %llx rdx %llx rsi %llx rdi %llx rbp %llx rsp %llx\n"
                    "  r8 %llx r9 %llx r10 %llx r11 %llx r12 %llx r13 %llx r14 %llx r15 %llx\n",
            context.Rax, context.Rbx, context.Rcx, context.Rdx, context.Rsi, context.Rdi, context.Rbp,
            context.Rsp, context.R8, context.R9, context.R10, context.R11, context.R12, context.R13,
            context.R14, context.R15);
    for (int i = 0; i < 24 && context.Rip != 0; i++) {
        PrintCodeAddress(reinterpret_cast<const void*>(context.Rip));
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(context.Rip, &imageBase, NULL);
        if (pFunction == NULL) {
            // A leaf function: its caller's address is on the top of the stack.
            context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
            continue;
        }
        PVOID pHandlerData = NULL;
        DWORD64 establisherFrame = 0;
        ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, pFunction, &context, &pHandlerData,
                           &establisherFrame, NULL);
    }
}
#endif

static LONG WINAPI ReportCrash(EXCEPTION_POINTERS* pInfo)
{
    const testing::TestInfo* pTest = testing::UnitTest::GetInstance()->current_test_info();
    const EXCEPTION_RECORD* pRecord = pInfo ? pInfo->ExceptionRecord : NULL;
    fprintf(stderr, "test program crashed: exception 0x%08lx at %p in %s.%s\n",
            pRecord ? static_cast<unsigned long>(pRecord->ExceptionCode) : 0ul,
            pRecord ? pRecord->ExceptionAddress : NULL,
            pTest ? pTest->test_suite_name() : "(no test)", pTest ? pTest->name() : "(start or end)");
#ifdef _WIN64
    // The calls that led there, unwound from the faulting context.
    if (pInfo != NULL && pInfo->ContextRecord != NULL)
        PrintCalls(*pInfo->ContextRecord);
#else
    if (pRecord != NULL)
        PrintCodeAddress(pRecord->ExceptionAddress);
#endif
    fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

// The watchdog. CTest ends a program that runs past its timeout without a word about where it was; the test
// entries set MDF_TEST_WATCHDOG_SECONDS a little below that timeout, and a program still running then is ended
// here instead (exit code 124, as the timeout command's), after naming the running test and the calls its thread
// was in. Without the variable (a program run by hand) there is no watchdog.
namespace {

CRITICAL_SECTION g_currentTestLock;
std::string g_currentTest = "(start)";
HANDLE g_hMainThread = NULL;

void SetCurrentTest(const std::string& name)
{
    ::EnterCriticalSection(&g_currentTestLock);
    g_currentTest = name;
    ::LeaveCriticalSection(&g_currentTestLock);
}

class CurrentTestListener : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& info) override
    {
        SetCurrentTest(std::string(info.test_suite_name()) + "." + info.name());
    }
    void OnTestEnd(const testing::TestInfo& info) override
    {
        SetCurrentTest(std::string("(after ") + info.test_suite_name() + "." + info.name() + ")");
    }
};

DWORD WINAPI Watchdog(LPVOID pSeconds)
{
    const DWORD dwSeconds = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(pSeconds));
    ::Sleep(dwSeconds * 1000);
    ::EnterCriticalSection(&g_currentTestLock);
    const std::string name = g_currentTest;
    ::LeaveCriticalSection(&g_currentTestLock);
    fprintf(stderr, "test program ended by its watchdog after %lu s (MDF_TEST_WATCHDOG_SECONDS): %s was running\n",
            static_cast<unsigned long>(dwSeconds), name.c_str());
#ifdef _WIN64
    if (::SuspendThread(g_hMainThread) != (DWORD)-1) {
        CONTEXT context = {};
        context.ContextFlags = CONTEXT_FULL;
        if (::GetThreadContext(g_hMainThread, &context)) {
            fprintf(stderr, "  the test's thread was in:\n");
            PrintCalls(context);
        }
    }
#endif
    fflush(stdout);
    fflush(stderr);
    ::TerminateProcess(::GetCurrentProcess(), 124);
    return 0;
}

void StartWatchdog()
{
    const char* pszSeconds = getenv("MDF_TEST_WATCHDOG_SECONDS");
    const unsigned long nSeconds = pszSeconds != NULL ? strtoul(pszSeconds, NULL, 10) : 0;
    if (nSeconds == 0)
        return;
    ::InitializeCriticalSection(&g_currentTestLock);
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &g_hMainThread, 0, FALSE,
                      DUPLICATE_SAME_ACCESS);
    testing::UnitTest::GetInstance()->listeners().Append(new CurrentTestListener);
    HANDLE hThread = ::CreateThread(NULL, 0, Watchdog, reinterpret_cast<LPVOID>(static_cast<ULONG_PTR>(nSeconds)), 0,
                                    NULL);
    if (hThread != NULL)
        ::CloseHandle(hThread);
}

} // namespace

int main(int argc, char** argv)
{
    SetUnhandledExceptionFilter(ReportCrash);
    AfxSetAssertFailedHandler(FailTestOnAssert);
    // The programs of a test slot run one after another on one display, and the cursor stays where the last one
    // left it: each starts with it in the screen's far corner, away from the windows it makes, so no real mouse
    // move reaches a window the program did not point at.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    testing::InitGoogleTest(&argc, argv);
    // A test entry runs the tests of some of the program's sources (test_entries.h).
    if (!test_entries::SelectTestSources(argc, argv))
        return 1;
    StartWatchdog();
    return RUN_ALL_TESTS();
}
