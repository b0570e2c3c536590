// The main function of every test program: GoogleTest's, with a failed ASSERT of our code failing the running
// test instead of passing unnoticed, and a crash naming the test it ended (the brief output prints nothing for a
// test that never finishes).
#include "afx_testing.h"

#include <cstdio>
#include <cstring>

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
    if (pInfo != NULL && pInfo->ContextRecord != NULL) {
        CONTEXT context = *pInfo->ContextRecord;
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
#else
    if (pRecord != NULL)
        PrintCodeAddress(pRecord->ExceptionAddress);
#endif
    fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

int main(int argc, char** argv)
{
    SetUnhandledExceptionFilter(ReportCrash);
    AfxSetAssertFailedHandler(FailTestOnAssert);
    // The programs of a test slot run one after another on one display, and the cursor stays where the last one
    // left it: each starts with it in the screen's far corner, away from the windows it makes, so no real mouse
    // move reaches a window the program did not point at.
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
