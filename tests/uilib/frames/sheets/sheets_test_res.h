// Resource ids of the property sheet tests.
#pragma once

#define IDD_SHEET_PAGE 100
#define IDC_PAGE_TEXT 1001
#define IDC_PAGE_EDIT 1002
