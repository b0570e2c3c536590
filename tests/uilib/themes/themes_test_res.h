// Resource ids of the themes' tests (themes_test.rc).
#pragma once

#define IDB_TEST_RENDERER32 700
#define IDB_TEST_RENDERER24 701
#define IDB_TEST_STACKED24 702
