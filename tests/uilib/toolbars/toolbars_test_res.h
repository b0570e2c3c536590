// Resource ids of the toolbar tests.
#pragma once

#define IDS_TEST_OPEN 30001
#define IDS_TEST_NO_TIP 30002
#define IDR_TEST_ACCEL 30100
#define ID_TEST_NEW 30001
#define ID_TEST_SAVE 30003
