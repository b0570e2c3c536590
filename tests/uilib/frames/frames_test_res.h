// Resource ids of the frame tests (frames_test.rc).
#pragma once

#define IDR_TEST_FRAME 101
#define ID_TEST_FIRST 40001
#define ID_TEST_SECOND 40002
#define ID_TEST_THIRD 40003
#define ID_TEST_FULL_SCREEN 40004
