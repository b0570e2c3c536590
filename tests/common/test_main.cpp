// The main function of every test program: GoogleTest's, with a failed ASSERT of our code failing the running
// test instead of passing unnoticed.
#include "afx_testing.h"

#include <gtest/gtest.h>

static BOOL AFXAPI FailTestOnAssert(LPCSTR lpszFileName, int nLine)
{
    ADD_FAILURE_AT(lpszFileName ? lpszFileName : "?", nLine) << "ASSERT failed";
    return FALSE;
}

int main(int argc, char** argv)
{
    AfxSetAssertFailedHandler(FailTestOnAssert);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
