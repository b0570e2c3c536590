// Resources of the docking tests.
#pragma once

#define IDD_TEST_BAR 100
#define IDC_TEST_COMBO 1001
