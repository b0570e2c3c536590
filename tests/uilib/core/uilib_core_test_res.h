// Resource ids of the UI library core's tests (uilib_core_test.rc).
#pragma once

#define IDB_TEST_STRIP24 600
#define IDB_TEST_ALPHA32 601
#define IDB_TEST_SINGLE 602
#define IDR_TEST_STYLE 603
