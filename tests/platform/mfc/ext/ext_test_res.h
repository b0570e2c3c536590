// Resource ids of the extended class-library tests. The sample frame uses the ids the application's main
// frame uses, so that it is built as that frame is.
#pragma once

#define IDR_SAMPLE_FRAME        128
#define IDR_EDIT_CONTEXT        119
#define IDS_TOOLBAR_STANDARD    124
#define IDS_TOOLBAR_CUSTOMIZE   125
#define ID_VIEW_CUSTOMIZE       126
#define IDS_EDIT_MENU           306
#define IDB_SAMPLE_BANNER       316
#define IDR_PANE_TOOLBAR        325
#define IDR_SAMPLE_TOOLBAR      326
#define IDB_SAMPLE_TOOLBAR_HOT  350

#define ID_SAVE_OBJECTS         32771
#define ID_SHOW_HELP            32774
#define ID_VISIT_HOMEPAGE       32775
#define ID_SAVE_HTML_REPORT     32778
#define ID_NEXT_RECORDS         32782
#define ID_PREVIOUS_RECORDS     32783
#define ID_TOOLS_OPTIONS        32784
#define ID_STOP_PROCESS         32786
#define ID_REFRESH_RECORDS      32787
