// CorvaneMessages.h - the private window messages between the main frame, its views, the dialogs and the engine.
// Contents: UWM_* message numbers (WM_USER + 100 ... WM_USER + 121).
//
// All are sent with SendMessage (the sender waits for the handler); only UWM_OPEN_DATABASE is also posted.
//
//   NAME                      NUMBER  RECEIVER   WPARAM / LPARAM
//   UWM_GET_TREE_CTRL         1124    tree view  0 / 0, result the tree control
//   UWM_SHOW_TREE_OBJECT      1125    frame      tree item / non-zero: select and focus it first
//   UWM_GET_LIST_CTRL         1126    list view  0 / 0, result the list control
//   UWM_ABORT_PROCESS         1127    frame      0 / 0
//   UWM_GET_TEMP_FOLDER       1128    frame      0 / 0, result a pointer to the temporary root's characters
//   UWM_OPEN_DATABASE         1129    frame      0 / 0
//   UWM_SHOW_TREE_OBJECT_ALT  1130    frame      as 1125
//   UWM_OPEN_HELP             1134    frame      help topic (ignored) / 0
//   UWM_GET_SCRIPT_EDIT       1135    list view  0 / 0, result the script edit control
//   UWM_UPDATE_RECORD_COUNT   1136    list view  0 refresh the record label, non-zero clear it / 0
//   UWM_PROGRESS_RANGE        1137    frame      low end / high end of the progress range
//   UWM_PROGRESS_STEP         1138    frame      0 / 0
//   UWM_NEXT_RECORDS          1139    frame      0 / 0
//   UWM_PREVIOUS_RECORDS      1140    frame      0 / 0
//   UWM_SET_PAGE_BUTTONS      1141    list view  page number (0 clears the label) / Next Records enabled
//   UWM_ENABLE_STOP           1142    list view  Stop enabled (0 also disables Refresh) / 0
//   UWM_REFRESH_RECORDS       1143    frame      0 / 0
//   UWM_CONNECT_TARGET        1144    frame      0 / 0, result 1 connected
//   UWM_SAVING_STATE          1145    list view  0 saving begins, 1 saving ends / 0
#pragma once
#include <windows.h>

const UINT UWM_GET_TREE_CTRL = WM_USER + 100;
const UINT UWM_SHOW_TREE_OBJECT = WM_USER + 101;
const UINT UWM_GET_LIST_CTRL = WM_USER + 102;
const UINT UWM_ABORT_PROCESS = WM_USER + 103;
const UINT UWM_GET_TEMP_FOLDER = WM_USER + 104;
const UINT UWM_OPEN_DATABASE = WM_USER + 105;
const UINT UWM_SHOW_TREE_OBJECT_ALT = WM_USER + 106;
const UINT UWM_OPEN_HELP = WM_USER + 110;
const UINT UWM_GET_SCRIPT_EDIT = WM_USER + 111;
const UINT UWM_UPDATE_RECORD_COUNT = WM_USER + 112;
const UINT UWM_PROGRESS_RANGE = WM_USER + 113;
const UINT UWM_PROGRESS_STEP = WM_USER + 114;
const UINT UWM_NEXT_RECORDS = WM_USER + 115;
const UINT UWM_PREVIOUS_RECORDS = WM_USER + 116;
const UINT UWM_SET_PAGE_BUTTONS = WM_USER + 117;
const UINT UWM_ENABLE_STOP = WM_USER + 118;
const UINT UWM_REFRESH_RECORDS = WM_USER + 119;
const UINT UWM_CONNECT_TARGET = WM_USER + 120;
const UINT UWM_SAVING_STATE = WM_USER + 121;
