// afxres.h - the standard command, window, string and resource ids of the class-library layer.
// Read by C++ code and by resource scripts alike: #defines only, nothing the resource compiler cannot parse.
// The numbers are the platform's, so that resource scripts and stored settings written for it keep working.
#pragma once
#ifndef __AFXRES_H__
#define __AFXRES_H__

#ifndef RC_INVOKED
#include <windows.h>
#endif

#ifdef RC_INVOKED
#ifndef _INC_WINDOWS
#define _INC_WINDOWS
#include "winres.h"
#endif
#endif

#ifndef IDC_STATIC
// Controls that no code looks up can all share -1. The guard is there because other resource
// headers may define IDC_STATIC as well.
#define IDC_STATIC (-1)
#endif

// Frame window styles (they share bits with WS_MAXIMIZEBOX and WS_THICKFRAME, which frames carry anyway)
#define FWS_ADDTOTITLE          0x00008000L
// Same bit as WS_THICKFRAME: a frame with a sizing border has this flag set too, and testing the
// style cannot tell the two apart.
#define FWS_PREFIXTITLE         0x00040000L
// Same bit as WS_MINIMIZEBOX, so changing one in a frame's style changes the other.
#define FWS_SNAPTOBARS          0x00020000L

// Help id bases
#define HID_BASE_COMMAND        0x00010000UL
// The bases lie 0x10000 apart, so a 16-bit id added to one of them cannot run into the next.
// ID_FILE_OPEN (0xE101) on the command base gives 0x1E101, while 0xE101 as a resource id gives
// 0x2E101.
#define HID_BASE_RESOURCE       0x00020000UL
#define HID_BASE_PROMPT         0x00030000UL
#define HID_BASE_NCAREAS        0x00040000UL
#define HID_BASE_CONTROL        0x00050000UL
#define HID_BASE_DISPATCH       0x00060000UL

// Standard commands: File
#define ID_FILE_NEW             0xE100
#define ID_FILE_OPEN            0xE101
#define ID_FILE_CLOSE           0xE102
#define ID_FILE_SAVE            0xE103
#define ID_FILE_SAVE_AS         0xE104
#define ID_FILE_PAGE_SETUP      0xE105
#define ID_FILE_PRINT_SETUP     0xE106
#define ID_FILE_PRINT           0xE107
#define ID_FILE_PRINT_DIRECT    0xE108
#define ID_FILE_PRINT_PREVIEW   0xE109
#define ID_FILE_UPDATE          0xE10A
#define ID_FILE_SAVE_COPY_AS    0xE10B
#define ID_FILE_SEND_MAIL       0xE10C
#define ID_FILE_NEW_FRAME       0xE10D
// Start of a run of 16 consecutive ids, equal to ID_FILE_MRU_FILE1. The zero-based place in the
// list is the id less this one: 0xE113 - 0xE110 = 3, the fourth file.
#define ID_FILE_MRU_FIRST       0xE110
#define ID_FILE_MRU_FILE1       0xE110
#define ID_FILE_MRU_FILE2       0xE111
#define ID_FILE_MRU_FILE3       0xE112
#define ID_FILE_MRU_FILE4       0xE113
#define ID_FILE_MRU_FILE5       0xE114
#define ID_FILE_MRU_FILE6       0xE115
#define ID_FILE_MRU_FILE7       0xE116
#define ID_FILE_MRU_FILE8       0xE117
#define ID_FILE_MRU_FILE9       0xE118
#define ID_FILE_MRU_FILE10      0xE119
#define ID_FILE_MRU_FILE11      0xE11A
#define ID_FILE_MRU_FILE12      0xE11B
#define ID_FILE_MRU_FILE13      0xE11C
#define ID_FILE_MRU_FILE14      0xE11D
#define ID_FILE_MRU_FILE15      0xE11E
#define ID_FILE_MRU_FILE16      0xE11F
// Must stay equal to the highest ID_FILE_MRU_FILE id. The run cannot grow past 16 entries, because
// the next number, 0xE120, is ID_EDIT_CLEAR.
#define ID_FILE_MRU_LAST        0xE11F

// Edit
#define ID_EDIT_CLEAR           0xE120
#define ID_EDIT_CLEAR_ALL       0xE121
#define ID_EDIT_COPY            0xE122
#define ID_EDIT_CUT             0xE123
#define ID_EDIT_FIND            0xE124
#define ID_EDIT_PASTE           0xE125
#define ID_EDIT_PASTE_LINK      0xE126
#define ID_EDIT_PASTE_SPECIAL   0xE127
#define ID_EDIT_REPEAT          0xE128
#define ID_EDIT_REPLACE         0xE129
#define ID_EDIT_SELECT_ALL      0xE12A
#define ID_EDIT_UNDO            0xE12B
#define ID_EDIT_REDO            0xE12C

// Window
#define ID_WINDOW_NEW           0xE130
#define ID_WINDOW_ARRANGE       0xE131
#define ID_WINDOW_CASCADE       0xE132
#define ID_WINDOW_TILE_HORZ     0xE133
#define ID_WINDOW_TILE_VERT     0xE134
#define ID_WINDOW_SPLIT         0xE135
// Bounds for handling the window commands as one range. 0xE136 to 0xE13F have no name here but
// belong to the range, which ends right before ID_APP_ABOUT (0xE140).
#define AFX_IDM_WINDOW_FIRST    0xE130
#define AFX_IDM_WINDOW_LAST     0xE13F
// MDI child windows are numbered upward from here, and choosing one from the window list sends its
// number as a command. The base therefore lies above every other id defined in this header.
#define AFX_IDM_FIRST_MDICHILD  0xFF00

// Application and help
#define ID_APP_ABOUT            0xE140
#define ID_APP_EXIT             0xE141
#define ID_HELP_INDEX           0xE142
#define ID_HELP_FINDER          0xE143
#define ID_HELP_USING           0xE144
#define ID_CONTEXT_HELP         0xE145
#define ID_HELP                 0xE146
#define ID_DEFAULT_HELP         0xE147

// Property sheet buttons
#define ID_APPLY_NOW            0x3021
// The system's property sheet creates its own buttons with these numbers, and its tab control with
// 0x3020. They serve to find those controls, so they cannot be renumbered.
#define ID_WIZBACK              0x3023
#define ID_WIZNEXT              0x3024
#define ID_WIZFINISH            0x3025
#define AFX_IDC_TAB_CONTROL     0x3020

// Panes
#define ID_NEXT_PANE            0xE150
#define ID_PREV_PANE            0xE151

#define ID_FORMAT_FONT          0xE160

// OLE
#define ID_OLE_INSERT_NEW       0xE200
#define ID_OLE_EDIT_LINKS       0xE201
#define ID_OLE_EDIT_CONVERT     0xE202
#define ID_OLE_EDIT_CHANGE_ICON 0xE203
#define ID_OLE_EDIT_PROPERTIES  0xE204
// Sixteen ids, one for each verb an object's menu can list. The id less this one gives the verb's
// place: 0xE212 is place 2.
#define ID_OLE_VERB_FIRST       0xE210
#define ID_OLE_VERB_LAST        0xE21F

// Status bar indicators
#define ID_SEPARATOR            0
#define ID_INDICATOR_EXT        0xE700
#define ID_INDICATOR_CAPS       0xE701
#define ID_INDICATOR_NUM        0xE702
#define ID_INDICATOR_SCRL       0xE703
#define ID_INDICATOR_OVR        0xE704
#define ID_INDICATOR_REC        0xE705
#define ID_INDICATOR_KANA       0xE706

// View menu
#define ID_VIEW_TOOLBAR         0xE800
#define ID_VIEW_STATUS_BAR      0xE801
// As with the toolbar (0xE800) and the status bar (0xE801), the command has the number of the
// bar's window id, here AFX_IDW_REBAR. One handler can thus find the bar to show or hide from the
// command id alone.
#define ID_VIEW_REBAR           0xE804
// Shares 0xE805 with AFX_IDW_DIALOGBAR, though it arranges icons. A handler mapped over the whole
// control bar range would catch this command too.
#define ID_VIEW_AUTOARRANGE     0xE805
#define ID_VIEW_SMALLICON       0xE810
#define ID_VIEW_LARGEICON       0xE811
#define ID_VIEW_LIST            0xE812
#define ID_VIEW_DETAILS         0xE813
#define ID_VIEW_LINEUP          0xE814
#define ID_VIEW_BYNAME          0xE815
// The range runs from 0xE810 to 0xE815 and leaves out ID_VIEW_AUTOARRANGE. A list view command
// added at either end needs these two bounds moved with it.
#define AFX_ID_VIEW_MINIMUM     ID_VIEW_SMALLICON
#define AFX_ID_VIEW_MAXIMUM     ID_VIEW_BYNAME

// Record views
#define ID_RECORD_FIRST         0xE900
// The command that goes to the last record, not the upper bound of a range: next and previous have
// higher numbers.
#define ID_RECORD_LAST          0xE901
#define ID_RECORD_NEXT          0xE902
#define ID_RECORD_PREV          0xE903

// Window ids of frame parts
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
// The range has 256 ids, but only its first 32, up to 0xE81F, have a bit in AFX_CONTROLBAR_MASK.
#define AFX_IDW_CONTROLBAR_LAST  0xE8FF
#define AFX_IDW_TOOLBAR          0xE800
#define AFX_IDW_STATUS_BAR       0xE801
#define AFX_IDW_PREVIEW_BAR      0xE802
#define AFX_IDW_RESIZE_BAR       0xE803
#define AFX_IDW_REBAR            0xE804
#define AFX_IDW_DIALOGBAR        0xE805
#define AFX_IDW_MENUBAR          0xE806
// The five dock bars take bits 27 to 31 of AFX_CONTROLBAR_MASK, the top end of the 32, which
// leaves the lower bits to the bars themselves.
#define AFX_IDW_DOCKBAR_TOP      0xE81B
#define AFX_IDW_DOCKBAR_LEFT     0xE81C
#define AFX_IDW_DOCKBAR_RIGHT    0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM   0xE81E
#define AFX_IDW_DOCKBAR_FLOAT    0xE81F
// One bit for each bar, so a set of bars fits in a 32-bit long. AFX_IDW_STATUS_BAR gives 1L << 1 =
// 2 and AFX_IDW_DOCKBAR_FLOAT gives bit 31. The id must lie between 0xE800 and 0xE81F, since a
// shift by 32 or more is undefined.
#define AFX_CONTROLBAR_MASK(nIDC) (1L << (nIDC - AFX_IDW_CONTROLBAR_FIRST))

// Control bar styles: the low word and CBRS_GRIPPER of a bar's creation style (taken out of the window style)
#define CBRS_ALIGN_LEFT     0x1000L
#define CBRS_ALIGN_TOP      0x2000L
#define CBRS_ALIGN_RIGHT    0x4000L
#define CBRS_ALIGN_BOTTOM   0x8000L
#define CBRS_ALIGN_ANY      0xF000L
// The border bits keep the order of the alignment bits, four places lower: CBRS_ALIGN_LEFT >> 4 is
// CBRS_BORDER_LEFT.
#define CBRS_BORDER_LEFT    0x0100L
#define CBRS_BORDER_TOP     0x0200L
#define CBRS_BORDER_RIGHT   0x0400L
#define CBRS_BORDER_BOTTOM  0x0800L
#define CBRS_BORDER_ANY     0x0F00L
#define CBRS_TOOLTIPS       0x0010L
#define CBRS_FLYBY          0x0020L
#define CBRS_FLOAT_MULTI    0x0040L
#define CBRS_BORDER_3D      0x0080L
#define CBRS_HIDE_INPLACE   0x0008L
#define CBRS_SIZE_DYNAMIC   0x0004L
#define CBRS_SIZE_FIXED     0x0002L
#define CBRS_FLOATING       0x0001L
// The one bar style outside the low word. In a window style this bit is WS_DLGFRAME, so if left in
// at creation it would give the window a dialog frame.
#define CBRS_GRIPPER        0x00400000L
// A bar at the top or bottom runs horizontally, so style & CBRS_ORIENT_HORZ (0xA000) is nonzero
// for either side. The vertical counterpart is 0x5000.
#define CBRS_ORIENT_HORZ    (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT    (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY     (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
// Mask that separates the bar's styles from the window's: the low word plus CBRS_GRIPPER. A bar
// style added outside these bits would be missed by it.
#define CBRS_ALL            0x0040FFFFL
#define CBRS_NOALIGN        0x00000000L
// Each of these four pairs a side with a border line on the opposite edge, the one facing the
// middle of the frame. CBRS_LEFT is 0x1000 | 0x0400 = 0x1400.
#define CBRS_LEFT           (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP            (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT          (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM         (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Toolbar resources: WORD version (1), image width, image height, button count, then one command id per
// button (0: a separator)
#ifndef RC_INVOKED
#define RT_TOOLBAR          MAKEINTRESOURCE(241)
#endif
// Window ids of the panes inside a frame. The 256 ids hold a splitter grid of 16 by 16 at first +
// row * 16 + column: row 1, column 2 is 0xE912. The numbers overlap the record commands, which are
// commands and not windows.
#define AFX_IDW_PANE_FIRST       0xE900
#define AFX_IDW_PANE_LAST        0xE9FF
#define AFX_IDW_HSCROLL_FIRST    0xEA00
// Starts 16 above the horizontal scroll bars, which leaves one id for each of 16 columns there.
#define AFX_IDW_VSCROLL_FIRST    0xEA10
#define AFX_IDW_SIZE_BOX         0xEA20
// Lies outside the pane range, so a window holding this id is not found by a search for a pane.
#define AFX_IDW_PANE_SAVE        0xEA21

// Application strings
#define AFX_IDS_APP_TITLE        0xE000
#define AFX_IDS_IDLEMESSAGE      0xE001
#define AFX_IDS_HELPMODEMESSAGE  0xE002
#define AFX_IDS_APP_TITLE_EMBEDDING 0xE003
#define AFX_IDS_COMPANY_NAME     0xE004
#define AFX_IDS_OBJ_TITLE_INPLACE 0xE005

// Prompts of the system menu commands: AFX_IDS_SCFIRST + (SC_xxx - 0xF000) / 16
#define AFX_IDS_SCFIRST          0xEF00
#define AFX_IDS_SCSIZE           0xEF00
#define AFX_IDS_SCMOVE           0xEF01
#define AFX_IDS_SCMINIMIZE       0xEF02
#define AFX_IDS_SCMAXIMIZE       0xEF03
#define AFX_IDS_SCNEXTWINDOW     0xEF04
#define AFX_IDS_SCPREVWINDOW     0xEF05
#define AFX_IDS_SCCLOSE          0xEF06
// The jump from 0xEF06 follows from the formula: SC_RESTORE is 0xF120, and 0x120 / 16 = 0x12.
#define AFX_IDS_SCRESTORE        0xEF12
#define AFX_IDS_SCTASKLIST       0xEF13
#define AFX_IDS_MDICHILD         0xEF1F
// The shift also drops the low four bits, which the system uses for itself in WM_SYSCOMMAND:
// 0xF012 gives 0xEF01, the same prompt as SC_MOVE (0xF010). Values below 0xF000 are not system
// commands and must not be passed.
#define ID_COMMAND_FROM_SC(sc)   (((sc - 0xF000) >> 4) + AFX_IDS_SCFIRST)

// Document and file strings
#define AFX_IDS_OPENFILE         0xF000
#define AFX_IDS_SAVEFILE         0xF001
#define AFX_IDS_ALLFILTER        0xF002
#define AFX_IDS_UNTITLED         0xF003
#define AFX_IDS_SAVEFILECOPY     0xF004
#define AFX_IDS_PREVIEW_CLOSE    0xF005
#define AFX_IDS_UNNAMED_FILE     0xF006
#define AFX_IDS_HIDE             0xF011

// Exception messages
#define AFX_IDP_NO_ERROR_AVAILABLE     0xF020
#define AFX_IDS_NOT_SUPPORTED_EXCEPTION 0xF021
#define AFX_IDS_RESOURCE_EXCEPTION     0xF022
#define AFX_IDS_MEMORY_EXCEPTION       0xF023
#define AFX_IDS_USER_EXCEPTION         0xF024
#define AFX_IDS_INVALID_ARG_EXCEPTION  0xF025

// Printing
#define AFX_IDS_PRINTONPORT      0xF040
#define AFX_IDS_ONEPAGE          0xF041
#define AFX_IDS_TWOPAGE          0xF042
#define AFX_IDS_PRINTPAGENUM     0xF043
#define AFX_IDS_PREVIEWPAGEDESC  0xF044
#define AFX_IDS_PRINTDEFAULTEXT  0xF045
#define AFX_IDS_PRINTDEFAULT     0xF046
#define AFX_IDS_PRINTFILTER      0xF047
#define AFX_IDS_PRINTCAPTION     0xF048
#define AFX_IDS_PRINTTOFILE      0xF049

// Prompts shown by the library
#define AFX_IDP_INVALID_FILENAME       0xF100
#define AFX_IDP_FAILED_TO_OPEN_DOC     0xF101
#define AFX_IDP_FAILED_TO_SAVE_DOC     0xF102
#define AFX_IDP_ASK_TO_SAVE            0xF103
#define AFX_IDP_FAILED_TO_CREATE_DOC   0xF104
#define AFX_IDP_FILE_TOO_LARGE         0xF105
#define AFX_IDP_FAILED_TO_START_PRINT  0xF106
#define AFX_IDP_FAILED_TO_LAUNCH_HELP  0xF107
#define AFX_IDP_INTERNAL_FAILURE       0xF108
#define AFX_IDP_COMMAND_FAILURE        0xF109
#define AFX_IDP_FAILED_MEMORY_ALLOC    0xF10A
#define AFX_IDP_UNREG_DONE             0xF10B
#define AFX_IDP_UNREG_FAILURE          0xF10C
#define AFX_IDP_DLL_LOAD_FAILED        0xF10D
#define AFX_IDP_DLL_BAD_VERSION        0xF10E
#define AFX_IDP_PARSE_INT              0xF110
#define AFX_IDP_PARSE_REAL             0xF111
#define AFX_IDP_PARSE_INT_RANGE        0xF112
#define AFX_IDP_PARSE_REAL_RANGE       0xF113
#define AFX_IDP_PARSE_STRING_SIZE      0xF114
#define AFX_IDP_PARSE_RADIO_BUTTON     0xF115
#define AFX_IDP_PARSE_BYTE             0xF116
#define AFX_IDP_PARSE_UINT             0xF117
#define AFX_IDP_PARSE_DATETIME         0xF118
#define AFX_IDP_PARSE_CURRENCY         0xF119
#define AFX_IDP_PARSE_GUID             0xF11A
#define AFX_IDP_PARSE_TIME             0xF11B
#define AFX_IDP_PARSE_DATE             0xF11C
#define AFX_IDP_FAILED_INVALID_FORMAT  0xF120
#define AFX_IDP_FAILED_INVALID_PATH    0xF121
#define AFX_IDP_FAILED_DISK_FULL       0xF122
#define AFX_IDP_FAILED_ACCESS_READ     0xF123
#define AFX_IDP_FAILED_ACCESS_WRITE    0xF124
#define AFX_IDP_FAILED_IO_ERROR_READ   0xF125
#define AFX_IDP_FAILED_IO_ERROR_WRITE  0xF126
#define AFX_IDP_FAILED_TO_NOTIFY       0xF180
#define AFX_IDP_FAILED_TO_LAUNCH       0xF181

// Icons, cursors, bitmaps and accelerators of the library
#define AFX_IDI_STD_MDIFRAME     1
#define AFX_IDI_STD_FRAME        2
// In hexadecimal these start at 0x7901. The library keeps its own resources at 0x7000 and above,
// so an application's resources should stay below that.
#define AFX_IDC_CONTEXTHELP      30977
#define AFX_IDC_MAGNIFY          30978
#define AFX_IDC_SMALLARROWS      30979
#define AFX_IDC_HSPLITBAR        30980
#define AFX_IDC_VSPLITBAR        30981
#define AFX_IDC_NODROPCRSR       30982
#define AFX_IDC_TRACKNWSE        30983
#define AFX_IDC_TRACKNESW        30984
#define AFX_IDC_TRACKNS          30985
#define AFX_IDC_TRACKWE          30986
#define AFX_IDC_TRACK4WAY        30987
#define AFX_IDC_MOVE4WAY         30988
#define AFX_IDB_MINIFRAME_MENU   30994
#define AFX_IDB_CHECKLISTBOX_95  30996
#define AFX_IDR_PREVIEW_ACCEL    30997

// Dialog templates of the library
#define AFX_IDD_FILEOPEN         28676
#define AFX_IDD_FILESAVE         28677
#define AFX_IDD_FONT             28678
#define AFX_IDD_COLOR            28679
#define AFX_IDD_PRINT            28680
#define AFX_IDD_PRINTSETUP       28681
#define AFX_IDD_FIND             28682
#define AFX_IDD_REPLACE          28683
#define AFX_IDD_NEWTYPEDLG       30721
#define AFX_IDD_PRINTDLG         30722
// The template for the preview's bar of commands, the CDialogBar that CPreviewView keeps in
// m_pToolBar. Its controls carry the AFX_ID_PREVIEW_ ids below.
#define AFX_IDD_PREVIEW_TOOLBAR  30723

// Print preview dialog bar controls
#define AFX_ID_PREVIEW_CLOSE     0xE300
// These controls are numbered like menu commands, so a click can be routed as a command and the
// button enabled or disabled through a CCmdUI. CPreviewView declares a handler and an update
// handler for this one, OnNumPageChange and OnUpdateNumPageChange.
#define AFX_ID_PREVIEW_NUMPAGE   0xE301
#define AFX_ID_PREVIEW_NEXT      0xE302
#define AFX_ID_PREVIEW_PREV      0xE303
#define AFX_ID_PREVIEW_PRINT     0xE304
#define AFX_ID_PREVIEW_ZOOMIN    0xE305
#define AFX_ID_PREVIEW_ZOOMOUT   0xE306

#endif // __AFXRES_H__
