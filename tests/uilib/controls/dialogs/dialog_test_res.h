// Resource ids of the library dialog's tests (dialog_test.rc).
#pragma once

#define IDD_ALL_CONTROLS 240
#define IDD_PLAIN 241
#define IDD_BOXES 242
#define IDD_HELP 243
#define IDD_MENU 244
#define IDD_BORDERLESS 245
#define IDR_DIALOG_MENU 246

// Control and command ids share LOWORD(wParam) in WM_COMMAND, so the 13xx values must stay
// distinct for the tests that record commands to tell them apart.
#define IDC_TEXT 1301
#define IDC_GROUP 1302
#define IDC_PUSH 1303
#define IDC_CHECK 1304
#define IDC_PROGRESS 1305
#define IDC_SLIDER 1306
#define IDC_EDIT 1307
#define IDC_COMBO 1308
#define IDC_SCROLL 1309
#define IDC_SPIN 1310
#define IDC_EDIT_LOWER 1311
#define IDC_ICON_STATIC 1312
#define IDC_LIST 1313
#define IDC_EXCLUDED 1314
// CTestDialog can subclass this control before the base OnInitDialog runs, so it already has a C++
// wrapper by then.
#define IDC_PREWRAPPED 1315
#define IDC_RADIO 1316
#define IDM_DIALOG_ITEM 1320
#define IDD_SHEET_HOST 250
#define IDD_SHEET_PAGE_A 251
#define IDD_SHEET_PAGE_B 252
#define IDR_SHEET_ACCEL 253
#define IDC_HOST_EDIT 1330
#define IDC_PAGE_EDIT_A 1331
#define IDC_PAGE_EDIT_B 1332
#define IDM_SHEET_ACCEL 1333
