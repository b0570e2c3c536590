// Resource ids of the spin button's tests (spin_button_test.rc), unique among the controls' test resources
// (one program links them all).
#pragma once

#define IDD_MASK_SPIN 230
#define IDC_PHONE 1201
#define IDC_PART_CODE 1202
#define IDC_QUANTITY 1203
#define IDC_QUANTITY_SPIN 1204
#define IDC_ZOOM 1205
#define IDC_ZOOM_SPIN 1206
