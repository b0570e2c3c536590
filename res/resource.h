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
#define IDS_DATABASE_NAME_TIP_TITLE     2028
#define IDS_DATABASE_NAME_TIP           2029
