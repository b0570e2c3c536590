// Resource ids of the application (res/app.rc), shared by the resource script and the application's code.
// The numbers of templates, controls, bitmaps and the clip are the ones the program has always used; one control
// number can stand for different controls in different templates.
#pragma once

// Dialog templates.
#define IDD_SOURCE_SELECTION            311
#define IDD_PROGRESS                    312
#define IDD_LIST_FILL_PROGRESS          314
#define IDD_MIGRATION_OPTIONS           330
#define IDD_OPTIONS                     346
#define IDD_TEMP_CLEAN                  347
#define IDD_ERROR_LOG                   348

// Bitmaps, icons and the animation clip (drawn by tools/gen_app_res.py).
#define IDR_AVI_SAVING                  313
#define IDB_BROWSE                      328
#define IDI_DATABASE_INFO               356
#define IDB_SOURCE_BANNER               357
#define IDB_MIGRATION_BANNER            372

// Source selection (311).
#define IDC_MDF_PATH                    1001
#define IDC_BROWSE_MDF                  1002
#define IDC_TEMP_FOLDER                 1004
#define IDC_BROWSE_TEMP                 1005
#define IDC_VERSION_2005                1006
#define IDC_MDF_LABEL                   1007
#define IDC_VERSION_2008                1008
#define IDC_SOURCE_PROMPT               1011
#define IDC_SOURCE_HELP_LINK            1012
#define IDC_TEMP_LABEL                  1014
#define IDC_ADVANCED_SCAN               1019
#define IDC_VERSION_2000                1042
#define IDC_VERSION_GROUP               1045
#define IDC_AUTO_DETECT_VERSION         1046
#define IDC_VERSION_2012                1047
#define IDC_STANDARD_SCAN               1048
#define IDC_SCAN_MODE_GROUP             1049

// Progress (312) and list-fill progress (314).
#define IDC_PROGRESS_BAR                1004
#define IDC_PROGRESS_TEXT               1036
#define IDC_SAVING_TEXT                 1007
#define IDC_SAVING_ANIMATION            1008

// Migration options (330).
#define IDC_CONNECT_NOW                 1002
#define IDC_PASSWORD                    1003
#define IDC_AUTH_WINDOWS                1004
#define IDC_DEST_AZURE                  1021
#define IDC_DEST_BATCH                  1022
#define IDC_SERVER_NAME                 1023
#define IDC_USER_NAME                   1024
#define IDC_DATABASE_NAME               1025
#define IDC_AUTH_SERVER                 1026
#define IDC_DEST_AMAZON                 1028
#define IDC_MIGRATION_HELP_LINK         1029
#define IDC_DESTINATION_PROMPT          1031
#define IDC_BROWSE_SAVING_FOLDER        1032
#define IDC_SAVING_FOLDER               1033
#define IDC_DATABASE_INFO               1043
#define IDC_DATABASE_LIST               1059

// Options (346) and completion (348).
#define IDC_ALL_PAGES_CORRUPTED         1035
#define IDC_WITHOUT_IDENTITY            1036
#define IDC_ERROR_LOG_TEXT              1037
#define IDC_LARGEST_INLINE_VALUE        1070
#define IDC_LARGEST_INLINE_LABEL        1071
#define IDC_LARGEST_INLINE_UNIT         1072

// Texts of the dialogs: message boxes, tooltips, browser titles and progress captions.
#define IDS_MSG_INVALID_MDF_PATH        2001
#define IDS_MSG_INVALID_FILE_PATH       2002
#define IDS_MSG_INVALID_TEMP_PATH       2003
#define IDS_MSG_NETWORK_TEMP_PATH       2004
#define IDS_MSG_TEMP_PATH_TOO_LONG      2005
#define IDS_MSG_SELECT_VERSION          2006
#define IDS_MSG_TEMP_PATH_ON_CDROM      2007
#define IDS_MSG_INVALID_SERVER_NAME     2008
#define IDS_MSG_INVALID_USER_NAME       2009
#define IDS_MSG_INVALID_PASSWORD        2010
#define IDS_MSG_INVALID_DATABASE_NAME   2011
#define IDS_MSG_CONNECTION_SUCCEEDED    2012
#define IDS_MSG_NETWORK_SAVE_PATH       2013
#define IDS_MSG_SAVE_PATH_TOO_LONG      2014
#define IDS_MSG_SAVE_PATH_ON_CDROM      2015
#define IDS_MSG_CONFIRM_STOP            2016
#define IDS_SAVING_DONE                 2017
#define IDS_TIP_BROWSE_MDF              2020
#define IDS_TIP_BROWSE_TEMP             2021
#define IDS_TITLE_SELECT_MDF            2022
#define IDS_TITLE_SELECT_TEMP           2023
#define IDS_TITLE_SELECT_SAVE_FOLDER    2024
#define IDS_FILTER_MDF                  2025
#define IDS_STAGE_DATABASE_OBJECTS      2026
#define IDS_STAGE_COLUMNS_INFORMATION   2027
#define IDS_STAGE_READING_TABLES        2143
#define IDS_MSG_TABLES_READ_STOPPED     2144
#define IDS_DATABASE_NAME_TIP_TITLE     2028
#define IDS_DATABASE_NAME_TIP           2029
#define IDS_MSG_INLINE_LIMIT            2030
#define IDS_MSG_INVALID_FOLDER_PATH     2031
#define IDS_MSG_CREATE_SAVE_FOLDER      2032
#define IDS_MSG_SAVE_FOLDER_NOT_MADE    2033
#define IDS_SAVED_IN_FOLDER             2034
#define IDS_LOG_KEPT_IN                 2035

// The main window: menu, accelerators, icon and title string 128; its toolbar 326 with hot images 350 and the
// banner 316 at the toolbar's right end; the tree's images 323; the context menus of the edit pane (119) and the
// object tree (337); the report pane's toolbar 325; the look menu 200 (not attached to the menu bar).
#define IDR_MAINFRAME                   128
#define IDR_POPUP_EDIT                  119
#define IDR_LOOK_MENU                   200
#define IDB_TOOLBAR_BANNER              316
#define IDB_TREE_IMAGES                 323
#define IDR_REPORT_TOOLBAR              325
#define IDR_MAIN_TOOLBAR                326
#define IDR_TREE_CONTEXT                337
#define IDB_MAIN_TOOLBAR_HOT            350

// Strings of the frame's bars.
#define IDS_TOOLBAR_STANDARD            124
#define IDS_TOOLBAR_CUSTOMIZE           125
#define IDS_EDIT_MENU                   306

// Commands. Open is the class library's File Open command.
#define ID_VIEW_CUSTOMIZE               126
#define ID_VIEW_APPLOOK_FIRST           210
#define ID_VIEW_APPLOOK_OFF_2007_BLUE   215
#define ID_VIEW_APPLOOK_OFF_2007_BLACK  216
#define ID_VIEW_APPLOOK_OFF_2007_SILVER 217
#define ID_VIEW_APPLOOK_OFF_2007_AQUA   218
#define ID_VIEW_APPLOOK_LAST            218
#define ID_SELECT_DATABASE              0xE101
#define ID_SAVE_OBJECTS                 32771
#define ID_SHOW_HELP                    32774
#define ID_VISIT_HOMEPAGE               32775
#define ID_SAVE_HTML_REPORT             32778
#define ID_TREE_REFRESH                 32781
#define ID_NEXT_RECORDS                 32782
#define ID_PREVIOUS_RECORDS             32783
#define ID_TOOLS_OPTIONS                32784
#define ID_STOP_PROCESS                 32786
#define ID_REFRESH_RECORDS              32787

// Controls of the views and the report pane (the record list and the script pane share their number).
#define IDC_RECORD_LIST                 300
#define IDC_SCRIPT_PANE                 300
#define IDC_REPORT_GRID                 400
#define IDC_OBJECT_TREE                 4101

// Texts of the main window: message boxes, the views' bands and buttons, the report pane.
#define IDS_MSG_STOP_CURRENT_PROCESS    2101
#define IDS_MSG_CONFIRM_CLOSE           2102
#define IDS_MSG_CREATE_DATABASE         2103
#define IDS_PROCESS_ABORTED             2104
#define IDS_TREE_BAND                   2105
#define IDS_SCRIPT_BAND                 2106
#define IDS_RECORD_LABEL                2107
#define IDS_PAGE_LABEL                  2108
#define IDS_BUTTON_NEXT_RECORDS         2109
#define IDS_BUTTON_PREVIOUS_RECORDS     2110
#define IDS_BUTTON_STOP                 2111
#define IDS_BUTTON_REFRESH              2112
#define IDS_TITLE_SAVE_HTML             2113
#define IDS_MSG_HTML_PATH_ON_CDROM      2114
#define IDS_REPORT_COLUMN_FILE          2115
#define IDS_REPORT_COLUMN_SOURCE        2116
#define IDS_REPORT_COLUMN_DESTINATION   2117
#define IDS_REPORT_PANE                 2118

// The application object: the About box (template 100) and the start-up's OLE failure (string 100).
#define IDD_ABOUTBOX                    100
#define IDS_OLE_INIT_FAILED             100
#define IDC_ABOUT_TEXT                  1010
#define IDC_ABOUT_HOMEPAGE              1039
#define IDC_ABOUT_SALES                 1040
#define IDC_ABOUT_SUPPORT               1041

// Texts of the open and save commands.
#define IDS_MSG_USER_ABORTED            2119
#define IDS_MSG_NO_OBJECTS_FOUND        2120
#define IDS_MSG_NO_DATABASE_OPENED      2121
#define IDS_MSG_SELECT_OBJECTS          2122
#define IDS_MSG_PARTS_NOT_READ          2123
#define IDS_MSG_FILE_NOT_FOUND          2124
#define IDS_MSG_LINK_NOT_OPENED         2125
#define IDS_MSG_TABLES_PLACED_BY_RECORDS 2126
#define IDS_MSG_NO_CATALOG_IN_FILE      2127
#define IDS_MSG_TEMP_FOLDER_READ_ONLY   2128
#define IDS_MSG_TEMP_FILES_NOT_WRITTEN  2129
#define IDS_LOG_NOT_WRITTEN             2130
#define IDS_MSG_MORE_LOSS_LINES         2133
#define IDS_MSG_REST_RECOVERED          2134
#define IDS_RECORD_LOSS_NOTE            2135
#define IDS_LISTING_NO_DRIVER           2136
#define IDS_LISTING_LOGIN_REFUSED       2137
#define IDS_LISTING_NOT_REACHED         2138
#define IDS_LISTING_NOT_SUPPORTED       2139
#define IDS_LISTING_FAILED              2140
#define IDS_LISTING_DRIVER_SAID         2141
#define IDS_MSG_HELP_NOT_OPENED         2142
