// The main function of every test program: GoogleTest's, with a failed ASSERT of our code failing the running
// test instead of passing unnoticed, and a crash naming the test it ended (the brief output prints nothing for a
// test that never finishes).
#include "afx_testing.h"

#include <cstdio>

#include <gtest/gtest.h>

static BOOL AFXAPI FailTestOnAssert(LPCSTR lpszFileName, int nLine)
{
    ADD_FAILURE_AT(lpszFileName ? lpszFileName : "?", nLine) << "ASSERT failed";
    return FALSE;
}

static LONG WINAPI ReportCrash(EXCEPTION_POINTERS* pInfo)
{
    const testing::TestInfo* pTest = testing::UnitTest::GetInstance()->current_test_info();
    const EXCEPTION_RECORD* pRecord = pInfo ? pInfo->ExceptionRecord : NULL;
    fprintf(stderr, "test program crashed: exception 0x%08lx at %p in %s.%s\n",
            pRecord ? static_cast<unsigned long>(pRecord->ExceptionCode) : 0ul,
            pRecord ? pRecord->ExceptionAddress : NULL,
            pTest ? pTest->test_suite_name() : "(no test)", pTest ? pTest->name() : "(start or end)");
    fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

int main(int argc, char** argv)
{
    SetUnhandledExceptionFilter(ReportCrash);
    AfxSetAssertFailedHandler(FailTestOnAssert);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
