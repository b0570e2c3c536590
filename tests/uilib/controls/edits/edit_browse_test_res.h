// Resource ids of the edit's browse-action tests (edit_browse_test.rc).
#pragma once

#define IDD_PICK 210
#define IDC_PICK 1101
