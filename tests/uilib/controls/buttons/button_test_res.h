// Resource ids of the push button's tests (button_test.rc).
#pragma once

// 328 is the id the application's source-selection page gives its browse image.
#define IDB_BROWSE 328
#define IDB_BROWSE_HOT 329
#define IDB_BROWSE_DISABLED 330
#define IDB_BROWSE4 331

#define IDD_BUTTONS 200
#define IDC_BROWSE 1002
#define IDC_CHECK 1010
#define IDC_TRISTATE 1011
#define IDC_RADIO_A 1012
#define IDC_RADIO_B 1013
#define IDC_RADIO_C 1014
#define IDC_REPEAT 1015
#define IDC_MANUAL_RADIO 1016
