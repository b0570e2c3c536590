// Resource ids of the minimal program.
#pragma once

#define IDR_MINIMAL_FRAME          128
#define IDR_MINIMAL_TOOLBAR        129
#define ID_VIEW_FIRST_PANE         32770
#define ID_VIEW_SECOND_PANE        32771
#define IDC_FIRST_PANE             200
#define IDC_SECOND_PANE            201
// The MDI variant (minimal_mdi.cpp) and the commands of its tab menu.
#define IDR_MINIMAL_MDI_FRAME      130
#define ID_WINDOW_NEW_VERT_GROUP   32772
#define ID_WINDOW_NEW_HORZ_GROUP   32773
#define ID_WINDOW_MOVE_PREV_GROUP  32774
#define ID_WINDOW_MOVE_NEXT_GROUP  32775
// The ribbon program (minimal_ribbon.cpp).
#define IDR_RIBBON_PASTE_MENU      132
#define IDB_RIBBON_SMALL           133
#define IDB_RIBBON_LARGE           134
#define ID_FONT_BOLD               32780
#define ID_FONT_ITALIC             32781
#define ID_FONT_UNDERLINE          32782
#define ID_FONT_WRAP               32783
#define ID_FONT_SIZE               32784
#define ID_FONT_STYLES             32785
#define ID_VIEW_LOOK_FIRST         32790
#define ID_VIEW_PICTURE            32800
#define ID_VIEW_QUICK_BOLD         32801
#define ID_PICTURE_CROP            32802
#define ID_PICTURE_ROTATE          32803
// The ribbon bar's window id: a control-bar id of its own, apart from AFX_IDW_TOOLBAR (the first toolbar's) and
// the class library's other bar ids.
#define IDW_RIBBON_BAR             0xE840
// The ribbon program's backstage view (minimal_ribbon.cpp).
#define IDD_RIBBON_INFO            140
#define IDC_RIBBON_INFO_TEXT       141
#define ID_FILE_INFO               32850
#define ID_FILE_RECENT             32851
#define ID_VIEW_BACKSTAGE          32852
