// String-table ids of the test resources.
#pragma once
#define IDS_TEST_HELLO      101
#define IDS_TEST_FORMAT     102
#define IDS_TEST_LAST_SLOT  111
#define IDS_TEST_MISSING    120
