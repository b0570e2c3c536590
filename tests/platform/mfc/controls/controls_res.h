// Resource ids of the control and dialog tests (controls.rc).
#pragma once

// Shared numbers that tie the resource script to the tests: dialogs take the 100s, bitmaps and the
// clip the 200s, strings the 300s, and the controls inside the dialogs start at 1001.
#define IDD_FORM            100
#define IDD_MODAL           101
#define IDD_PAGE_ONE        102
#define IDD_PAGE_TWO        103
#define IDB_STRIP           200
#define IDB_BUTTON_UP       201
#define IDB_BUTTON_DOWN     202
#define IDR_CLIP            250
#define IDS_TOOL_TIP        300
#define IDS_PAGE_TWO        301

#define IDC_NAME            1001
#define IDC_COUNT           1002
#define IDC_ENABLED         1003
#define IDC_RADIO_A         1004
#define IDC_RADIO_B         1005
#define IDC_RADIO_C         1006
#define IDC_CHOICE          1007
#define IDC_ITEMS           1008
#define IDC_NOTES           1009
#define IDC_PAGE_EDIT       1010
#define IDC_PAGE_CHECK      1011
#define IDC_PAGE_CHOICE     1012
