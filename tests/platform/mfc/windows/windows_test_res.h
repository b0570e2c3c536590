// Resource ids of the window tests, kept clear of the library's own string blocks (0xE000 and up) and of the ids
// of the other platform-layer tests, which are linked into the same program.
#pragma once

#define IDR_TESTFRAME       160
#define IDR_NOACCEL_FRAME   161

#define ID_TEST_OPEN        33071
#define ID_TEST_SAVE        33072
#define ID_TEST_NOHANDLER   33073
#define ID_TEST_DISABLED    33074
#define ID_TEST_CHECKED     33075
#define ID_TEST_VIEWCMD     33076
#define ID_TEST_DOCCMD      33077
#define ID_TEST_APPCMD      33078
#define ID_TEST_RANGE_FIRST 33080
#define ID_TEST_RANGE_LAST  33083
#define ID_TEST_F6          33084
