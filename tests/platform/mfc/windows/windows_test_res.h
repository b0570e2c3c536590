// Resource ids of the window tests (kept clear of the library's own string blocks, 0xE000 and up).
#pragma once

#define IDR_TESTFRAME       128
#define IDR_NOACCEL_FRAME   129

#define ID_TEST_OPEN        32771
#define ID_TEST_SAVE        32772
#define ID_TEST_NOHANDLER   32773
#define ID_TEST_DISABLED    32774
#define ID_TEST_CHECKED     32775
#define ID_TEST_VIEWCMD     32776
#define ID_TEST_DOCCMD      32777
#define ID_TEST_APPCMD      32778
#define ID_TEST_RANGE_FIRST 32780
#define ID_TEST_RANGE_LAST  32783
#define ID_TEST_F6          32784
