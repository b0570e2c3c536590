// Resource ids of the property sheet tests.
#pragma once

#define IDD_SHEET_PAGE 100
#define IDC_PAGE_TEXT 1001
#define IDC_PAGE_EDIT 1002
// An 8 x 8 tile: its left half red, its right half blue.
#define IDB_PANE_TILE 200
