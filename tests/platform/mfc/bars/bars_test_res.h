// Resource ids of the control bar tests (kept clear of the library's own ids, 0xE000 and up).
#pragma once

#define IDD_TESTBAR         300
#define IDD_TALLBAR         301

#define ID_BAR_RUN          33101
#define ID_BAR_NOHANDLER    33102
#define ID_BAR_DISABLED     33103
#define ID_BAR_CHECKED      33104
#define ID_BAR_EDIT         33105
#define ID_BAR_AUTOCHECK    33106
#define ID_BAR_LABELLED     33107
