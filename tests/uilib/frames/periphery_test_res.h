// Resource ids of the frame periphery tests (periphery_test.rc).
#pragma once

#define IDD_TEST_DIALOG_BAR 201
#define IDC_TEST_FIRST 1001
#define IDC_TEST_EDIT 1002
#define IDC_TEST_LABEL 1003
#define IDC_TEST_LAST 1004
#define IDR_TEST_PERIPHERY_FRAME 202
#define IDR_TEST_QUICK_TOOLBAR 203
#define ID_TEST_CMD_NEW 40101
#define ID_TEST_CMD_OPEN 40102
#define ID_TEST_CMD_SAVE 40103
#define ID_TEST_CMD_CUT 40104
