// Resource ids of the UI library (res/uilib.rc), shared by the resource script and the library's code.
#pragma once

// The 36 menu glyphs of 9 x 9 pixels, black on magenta, at 24 and at 4 bits per pixel.
#define IDB_UIX_MENU_GLYPHS24 17080
#define IDB_UIX_MENU_GLYPHS4 16129

// Messages of the image strips' clipboard copy.
#define IDS_UIX_INTERNAL_ERROR 16008
#define IDS_UIX_CANT_COPY_BITMAP 16010
#define IDS_UIX_UNTITLED_TOOLBAR 16104
#define IDS_UIX_RESET_TOOLBAR_PROMPT 16111

// The menu bar's name (its window text).
#define IDS_UIX_MENU_BAR_NAME 16006

// The hand cursor used where the system has none (before Windows 2000).
#define IDC_UIX_HAND 0x4217

// The calculator's key glyphs (36 images of 25 x 20 in key order). The library ships none: keys show their
// captions unless a program supplies this bitmap.
#define IDB_UIX_CALCULATOR_GLYPHS 17140

// The edit's browse-button glyphs (folder, file, calculator; 16 x 15 on magenta), low and high colour.
#define IDB_UIX_BROWSE_GLYPHS 17032
#define IDB_UIX_BROWSE_GLYPHS_HC 17049

// The search box's search and clear glyphs, one image each on light grey; the high-colour ones follow each.
#define IDB_UIX_EDIT_SEARCH 0x42F0
#define IDB_UIX_EDIT_SEARCH_HC 0x42F1
#define IDB_UIX_EDIT_CLEAR 0x42F2
#define IDB_UIX_EDIT_CLEAR_HC 0x42F3

// The month calendar's Today caption, and its cursor over the week numbers (a small arrow pointing right, at the
// row). The cursor is a .cur file kept as raw data (RT_RCDATA): the linker (GNU ld 2.40) crashes when two linked
// resource objects both hold cursor images (resource type 1, whatever their ids), and the class-library layer's
// resources hold its cursors.
#define IDS_UIX_CALENDAR_TODAY 17104
#define IDC_UIX_WEEK_ROW 17066

// The frames' refusal of another user-defined toolbar (%d: the size of the id range).
#define IDS_UIX_TOO_MANY_USER_TOOLBARS 16243

// The grid: the cursor over a column header dragged out of the grid (a cursor file kept as raw data, as the
// calendar's), the default state icons of cells (14 x 14 images), and the questions asked before a clear or a
// paste changes merged cells.
#define IDC_UIX_GRID_REMOVE_COLUMN 17063

// The MDI client area's cursors while a document tab is dragged between tab groups: over a place inside the client
// area, and outside it (raw .cur data, as above).
#define IDC_UIX_TAB_GROUP_TARGET 17047
#define IDC_UIX_TAB_GROUP_OUTSIDE 17048

// The cursors while a toolbar button is dragged: off every toolbar (the drop removes the button), a move and a copy
// (raw .cur data, as above).
#define IDC_UIX_TOOLBAR_DELETE 16133
#define IDC_UIX_TOOLBAR_MOVE 16146
#define IDC_UIX_TOOLBAR_COPY 16004
#define IDB_UIX_GRID_STATE_ICONS 17303
#define IDS_UIX_GRID_CLEAR_MERGED 17147
#define IDS_UIX_GRID_PASTE_MERGED 17148
#define IDS_UIX_GRID_GROUP_BY_PROMPT 17064
// The column chooser's caption, and the message it shows while no column is hidden.
#define IDS_UIX_GRID_CHOOSER_CAPTION 17065
#define IDS_UIX_GRID_CHOOSER_EMPTY 17106

// The planner's clock faces, 16 x 16 frames in one row at 4 bits per pixel (VGA palette). Hours: 48 frames, frame
// 2h with the hour hand at hour h and 2h + 1 half-way on, white outside the face; frames 24 to 47 (the second half
// of the day) on a darker face. Minutes: 24 frames, frame j with the minute hand at 5j minutes, 0 to 11 dark on
// white (ANDed onto a face), 12 to 23 light on black (ORed).
#define IDB_UIX_PLANNER_CLOCK_HOURS 17060
#define IDB_UIX_PLANNER_CLOCK_MINUTES 17061
// The planner's up and down icons (two images side by side, up then down) and its appointment images (16-pixel
// frames: 0 recurrence, 1 exception), both on magenta.
#define IDB_UIX_PLANNER_UP_DOWN 17059
#define IDB_UIX_PLANNER_APPOINTMENT_IMAGES 17062

// The tab windows' strip buttons: close, scroll left and right, and the tab-list button.
#define IDS_UIX_TAB_CLOSE 16032
#define IDS_UIX_TAB_SCROLL_LEFT 16034
#define IDS_UIX_TAB_SCROLL_RIGHT 16035
#define IDS_UIX_TAB_ACTIVE_FILES 17043

// The property sheet's back arrows for the glass wizard look: four images (disabled, normal, hot, pressed) of
// 25 x 25 and of 32 x 32, and the 25 x 25 fallback drawn in the 16 standard colours.
#define IDB_UIX_PROPSHEET_BACK 17110
#define IDB_UIX_PROPSHEET_BACK_LARGE 17114
#define IDB_UIX_PROPSHEET_BACK_FALLBACK 17112

// The tasks pane's navigation toolbar: four images (back, forward, home, close) of 12 x 12 and of 16 x 16, the
// pane's default caption and the tooltips of its buttons.
#define IDB_UIX_TASKSPANE_TOOLS 17019
#define IDB_UIX_TASKSPANE_TOOLS_LARGE 17052
#define IDS_UIX_TASKSPANE_CAPTION 17019
// "Back": the tasks pane's button and the tooltip of the glass wizard's back arrow.
#define IDS_UIX_BACK 17020
#define IDS_UIX_TASKSPANE_FORWARD 17021
#define IDS_UIX_TASKSPANE_HOME 17022
#define IDS_UIX_TASKSPANE_CLOSE 17023
#define IDS_UIX_TASKSPANE_OTHER 17024
// The item of the MDI tabs' context menu that turns a tabbed document back into a pane.
#define IDS_UIX_TABBED_DOCUMENT 17088
// The options menu of a control bar (with IDS_UIX_TABBED_DOCUMENT).
#define IDS_UIX_FLOATING 17039
#define IDS_UIX_DOCKING 17040
#define IDS_UIX_AUTOHIDE 17041
#define IDS_UIX_HIDE 17042

// Popup menus: the tooltip of a tear-off strip, and of the item that expands a shortened menu (%s: the key).
#define IDS_UIX_TEAROFF_TOOLTIP 16028
#define IDS_UIX_SHOW_ALL_TOOLTIP 17190

// The floating frames' caption-button tooltips and the menu of a floating toolbar's menu button.
#define IDS_UIX_AUTOHIDE_BUTTON 16033
#define IDS_UIX_CLOSE_BUTTON 16105
#define IDS_UIX_TOOLBAR_OPTIONS 17017
#define IDS_UIX_ADD_REMOVE_BUTTONS 17018
// The docking panes' caption-button tooltips ("Close" is the tabs' IDS_UIX_TAB_CLOSE, "Auto Hide" the one above).
#define IDS_UIX_AUTOHIDE_ALL 16036
#define IDS_UIX_WINDOW_POSITION 17038
// The last item of a quick-customize pane, which resets the toolbar.
#define IDS_UIX_RESET_TOOLBAR 16300
#define ID_UIX_QUICK_CUSTOMIZE_RESET 17016

// Print preview's toolbar: print, next page, previous page, one page, two pages (the second image of the pages
// button, marked by its own command), zoom in, zoom out and close, 16 x 16, with the hot images.
#define IDR_UIX_PRINT_PREVIEW_TOOLBAR 16960
#define ID_UIX_PREVIEW_TWO_PAGES 16959
#define IDB_UIX_PRINT_PREVIEW_HOT 16957

// The full-screen mode's toolbar button.
#define IDS_UIX_CLOSE_FULL_SCREEN 17025
#define IDS_UIX_FULL_SCREEN 17026
// The toolbar chevron's item that puts a bar and its sibling into one row or into two.
#define IDS_UIX_ONE_ROW 17027
#define IDS_UIX_TWO_ROWS 17028

// The Outlook window's column commands (their menu texts) and its options dialog: the pages in a check list,
// moved up and down, reset to the bar's default order.
#define IDS_UIX_SHOW_MORE_BUTTONS 17029
#define IDS_UIX_SHOW_FEWER_BUTTONS 17030
#define IDS_UIX_NAVIGATION_OPTIONS 17031
#define IDD_UIX_OUTLOOK_OPTIONS 17004
#define IDC_UIX_OUTLOOK_PAGES 16923
#define IDC_UIX_OUTLOOK_MOVE_UP 17025
#define IDC_UIX_OUTLOOK_MOVE_DOWN 17026
#define IDC_UIX_OUTLOOK_RESET 16613

// The grid filter popup's dialog: a search edit over a check list of the column's values, with OK and Cancel;
// the search prompt and the label of the list's select-all entry.
#define IDD_UIX_GRID_FILTER_LIST 17295
#define IDC_UIX_GRID_FILTER_SEARCH 17296
#define IDC_UIX_GRID_FILTER_VALUES 17297
#define IDS_UIX_GRID_FILTER_SEARCH_PROMPT 17300
#define IDS_UIX_GRID_FILTER_SELECT_ALL 17301

// The context menu of a toolbar button in customize mode, and its commands (the last one is on no menu).
#define IDR_UIX_BUTTON_CUSTOMIZE_MENU 16102
#define ID_UIX_TOOLBAR_RESET 16910
#define ID_UIX_TOOLBAR_COPY_IMAGE 16911
#define ID_UIX_TOOLBAR_DELETE 16912
#define ID_UIX_TOOLBAR_APPEARANCE 16913
#define ID_UIX_TOOLBAR_IMAGE 16914
#define ID_UIX_TOOLBAR_TEXT 16915
#define ID_UIX_TOOLBAR_IMAGE_AND_TEXT 16916
#define ID_UIX_TOOLBAR_START_GROUP 16917
#define ID_UIX_TOOLBAR_NEW_MENU 16918
// The colour dialog: its template, its two pages, the select button's image (an eyedropper), the screen
// picker's cursor (raw .cur data, as above) and the controls of the three templates.
#define IDD_UIX_COLOR_DIALOG 16961
#define IDD_UIX_COLOR_PAGE1 16962
#define IDD_UIX_COLOR_PAGE2 16963
#define IDB_UIX_COLOR_SELECT 17046
#define IDC_UIX_COLOR_PICKER_CURSOR 16145
#define IDC_UIX_COLOR_SELECT 17045
#define IDC_UIX_COLOR_PLACEHOLDER 16970
#define IDC_UIX_COLOR_PREVIEW 16662
#define IDC_UIX_COLOR_SPECTRUM 16662
#define IDC_UIX_COLOR_HEXAGON 16974
#define IDC_UIX_COLOR_GREY 16972
#define IDC_UIX_COLOR_LUMINANCE 16973
#define IDC_UIX_COLOR_RED 16964
#define IDC_UIX_COLOR_GREEN 16965
#define IDC_UIX_COLOR_BLUE 16966
#define IDC_UIX_COLOR_LUM_EDIT 16967
#define IDC_UIX_COLOR_SAT_EDIT 16968
#define IDC_UIX_COLOR_HUE_EDIT 16969
#define IDC_UIX_COLOR_HUE_SPIN 16976
#define IDC_UIX_COLOR_BLUE_SPIN 16981
// The font combos' type glyphs (16 x 15): device and TrueType on white at 4 bits, and the five glyphs (device,
// TrueType, PostScript OpenType, TrueType OpenType, Type 1) with alpha for screens of 16 bits and more.
#define IDB_UIX_FONT_TYPES 17000
#define IDB_UIX_FONT_TYPES_ALPHA 17294
// The edit list box's buttons (New, Delete, Move Item Up, Move Item Down): high colour, then at 4 bits, and
// their tooltips.
#define IDB_UIX_EDITLIST_NEW 17053
#define IDB_UIX_EDITLIST_DELETE 17054
#define IDB_UIX_EDITLIST_UP 17055
#define IDB_UIX_EDITLIST_DOWN 17057
#define IDB_UIX_EDITLIST_NEW_LOW 16929
#define IDB_UIX_EDITLIST_DELETE_LOW 16930
#define IDB_UIX_EDITLIST_UP_LOW 16931
#define IDI_UIX_USER_TOOL 16931
#define IDI_UIX_USER_TOOL_ADDRESS 17100
// The colour gallery's other-colours entry.
#define IDI_UIX_OTHER_COLORS 17105
#define IDB_UIX_EDITLIST_DOWN_LOW 16932
#define IDS_UIX_EDITLIST_NEW 16017
#define IDS_UIX_EDITLIST_DELETE 16020
#define IDS_UIX_EDITLIST_UP 16021
#define IDS_UIX_EDITLIST_DOWN 16022
// The customize sheet: its caption, the menu page (dialog, controls and texts) and the button appearance dialog
// (dialog, controls and the messages of its OK check). Control ids of the two dialogs overlap on purpose.
#define IDS_UIX_CUSTOMIZE_CAPTION 16103
#define IDS_UIX_NEW_MENU 16014
#define IDS_UIX_ALL_COMMANDS 16110
#define IDB_UIX_HELP_BUTTON32 17067
#define IDB_UIX_HELP_BUTTON 16131
// The Commands page (dialog and controls), the Toolbars page (dialog, controls and its questions) and the toolbar
// name dialog. The dialogs share their numbers with strings of the sheet, which is a different resource type.
#define IDD_UIX_COMMANDS_PAGE 16104
#define IDC_UIX_COMMANDS_CATEGORIES 16601
#define IDC_UIX_COMMANDS_LIST 16602
#define IDC_UIX_COMMANDS_DESCRIPTION 16603
#define IDD_UIX_TOOLBARS_PAGE 16105
#define IDC_UIX_TOOLBARS_LIST 16611
#define IDC_UIX_TOOLBARS_TEXT_LABELS 16612
#define IDC_UIX_TOOLBARS_RESET 16613
#define IDC_UIX_TOOLBARS_RESET_ALL 16614
#define IDC_UIX_TOOLBARS_NEW 16615
#define IDC_UIX_TOOLBARS_RENAME 16616
#define IDC_UIX_TOOLBARS_DELETE 16617
#define IDS_UIX_DELETE_TOOLBAR_PROMPT 16109
#define IDS_UIX_RESET_ALL_PROMPT 16112
#define IDD_UIX_TOOLBAR_NAME 16130
#define IDC_UIX_TOOLBAR_NAME 16516
#define IDS_UIX_DEFAULT_MENU 16106
#define IDS_UIX_DEFAULT_MENU_DESCRIPTION 16107
#define IDS_UIX_NO_CONTEXT_MENU 16108
#define IDS_UIX_RESET_MENU_PROMPT 16113
#define IDS_UIX_CANT_CUSTOMIZE_MENUS 16007
#define IDS_UIX_CANT_CREATE_CONTEXT_MENU 16029
#define IDS_UIX_SELECT_IMAGE 16001
#define IDS_UIX_ENTER_TEXT 16002
#define IDS_UIX_RIBBON_SEPARATOR 17095
// The pin part of a recent file in the application menu.
#define IDS_UIX_RECENT_FILE_PIN 17238
#define IDS_UIX_RECENT_FILE_UNPIN 17239
// The quick access toolbar's customize button while commands are hidden behind its chevron.
#define IDS_UIX_MORE_BUTTONS 16026
// The ribbon's context menu of an element and the quick access toolbar's customize menu.
#define IDS_UIX_RIBBON_ADD_TO_QAT 17241
#define IDS_UIX_RIBBON_REMOVE_FROM_QAT 17242
#define IDS_UIX_RIBBON_MINIMIZE 17243
#define IDS_UIX_RIBBON_CUSTOMIZE_QAT 17244
// The gallery's tooltips of its "More" and scroll icons and the scroll icons' accessibility names.
// The undo button's label row.
#define IDS_UIX_UNDO_CANCEL 17101
#define IDS_UIX_UNDO_ACTIONS 17102
#define IDS_UIX_UNDO_ONE_ACTION 17103
#define IDS_UIX_GALLERY_MORE 17107
#define IDS_UIX_GALLERY_ROW 17108
#define IDS_UIX_GALLERY_ROWS 17109
#define IDS_UIX_GALLERY_SCROLL_UP 17123
#define IDS_UIX_GALLERY_SCROLL_DOWN 17124
#define IDD_UIX_MENU_PAGE 16134
#define IDD_UIX_MOUSE_PAGE 16135
#define IDC_UIX_COMMAND_DESCRIPTION 16514
#define IDC_UIX_MOUSE_VIEWS 16631
#define IDC_UIX_MOUSE_NO_DBLCLK 16632
#define IDC_UIX_MOUSE_USE_DBLCLK 16633
#define IDC_UIX_MOUSE_COMMANDS 16634
// The keyboard page: the commands of a category and the keys bound to them in the chosen table, the new key
// being typed and who has it now.
#define IDD_UIX_KEYBOARD_PAGE 16136
#define IDC_UIX_KEY_CATEGORY 16601
#define IDC_UIX_KEY_COMMANDS 16641
#define IDC_UIX_KEY_VIEW 16642
#define IDC_UIX_KEY_CURRENT 16643
#define IDC_UIX_KEY_NEW 16644
#define IDC_UIX_KEY_ASSIGN 16645
#define IDC_UIX_KEY_REMOVE 16646
#define IDC_UIX_KEY_RESET_ALL 16647
#define IDC_UIX_KEY_VIEW_ICON 16526
#define IDC_UIX_KEY_ASSIGNED_TO 16527
#define IDC_UIX_KEY_ASSIGNED_TITLE 16528
#define IDS_UIX_KEY_UNASSIGNED 16009
#define IDS_UIX_KEY_DEFAULT_VIEW 16114
#define IDS_UIX_KEY_RESET_PROMPT 16115
// The options page: toolbar tips, large icons and the flat look; personalized menus and their usage data.
#define IDD_UIX_OPTIONS_PAGE 16137
#define IDC_UIX_OPT_TOOLTIPS 16651
#define IDC_UIX_OPT_SHORTCUTS 16652
#define IDC_UIX_OPT_LARGE_ICONS 16653
#define IDC_UIX_OPT_FLAT_LOOK 16654
#define IDC_UIX_OPT_RECENT_MENUS 16655
#define IDC_UIX_OPT_FULL_MENUS 16656
#define IDC_UIX_OPT_RESET_USAGE 16657
#define IDC_UIX_OPT_PERSONAL_TITLE 16538
#define IDC_UIX_OPT_PERSONAL_LINE 16539
#define IDC_UIX_OPT_EXTRA 17001
#define IDS_UIX_RESET_USAGE_PROMPT 16244
// The tools page: the user tools' menu texts, and the selected tool's command, arguments and folder.
#define IDD_UIX_TOOLS_PAGE 16928
#define IDC_UIX_TOOLS_LIST 16921
#define IDC_UIX_TOOLS_COMMAND 16922
#define IDC_UIX_TOOLS_BROWSE 16923
#define IDC_UIX_TOOLS_ARGUMENTS 16924
#define IDC_UIX_TOOLS_DIRECTORY 16925
#define IDC_UIX_TOOLS_ARGUMENTS_MENU 16989
#define IDC_UIX_TOOLS_DIRECTORY_MENU 16997
#define IDS_UIX_TOOLS_LIMIT 16024
#define IDC_UIX_MENU_DESCRIPTION 16506
#define IDC_UIX_MENU_ICON 16507
#define IDC_UIX_CONTEXT_MENU_LABEL 16508
#define IDC_UIX_CONTEXT_MENU_HINT 16519
#define IDC_UIX_CONTEXT_MENU_GROUP 16520
#define IDC_UIX_MENU_ANIMATION_LABEL 16543
#define IDC_UIX_MENU_SELECTOR 16621
#define IDC_UIX_CONTEXT_MENU_LIST 16622
#define IDC_UIX_CONTEXT_MENU_RESET 16623
#define IDC_UIX_FRAME_MENU_RESET 16624
#define IDC_UIX_MENU_ANIMATION 16625
#define IDC_UIX_MENU_SHADOWS 16626
#define IDD_UIX_BUTTON_APPEARANCE 16132
#define IDC_UIX_APPEARANCE_TEXT 16500
#define IDC_UIX_APPEARANCE_IMAGE_ONLY 16505
#define IDC_UIX_APPEARANCE_TEXT_ONLY 16506
#define IDC_UIX_APPEARANCE_IMAGE_AND_TEXT 16507
#define IDC_UIX_APPEARANCE_IMAGES 16508
#define IDC_UIX_APPEARANCE_NEW_IMAGE 16509
#define IDC_UIX_APPEARANCE_EDIT_IMAGE 16510
#define IDC_UIX_APPEARANCE_USER_IMAGE 16529
#define IDC_UIX_APPEARANCE_DEFAULT_IMAGE 16530
#define IDC_UIX_APPEARANCE_DEFAULT_FRAME 16531
#define IDC_UIX_APPEARANCE_DESCRIPTION 16603

// Smart-docking markers: style 1 (left, right, top, bottom, middle) and the images of styles 2 to 4 with their
// central group bases.
#define IDB_UIX_SD_TOP 17033
#define IDB_UIX_SD_BOTTOM 17034
#define IDB_UIX_SD_LEFT 17035
#define IDB_UIX_SD_MIDDLE 17036
#define IDB_UIX_SD_RIGHT 17037
#define IDB_UIX_SD2_TOP 17125
#define IDB_UIX_SD2_BOTTOM 17126
#define IDB_UIX_SD2_LEFT 17127
#define IDB_UIX_SD2_MIDDLE 17128
#define IDB_UIX_SD2_RIGHT 17129
#define IDB_UIX_SD2_TOP_HOT 17130
#define IDB_UIX_SD2_BOTTOM_HOT 17131
#define IDB_UIX_SD2_LEFT_HOT 17132
#define IDB_UIX_SD2_MIDDLE_HOT 17133
#define IDB_UIX_SD2_RIGHT_HOT 17134
#define IDB_UIX_SD2_BASE 17135
#define IDB_UIX_SD3_TOP 17141
#define IDB_UIX_SD3_BOTTOM 17142
#define IDB_UIX_SD3_LEFT 17143
#define IDB_UIX_SD3_MIDDLE 17144
#define IDB_UIX_SD3_RIGHT 17145
#define IDB_UIX_SD3_BASE 17146
#define IDB_UIX_SD4_TOP 17288
#define IDB_UIX_SD4_BOTTOM 17289
#define IDB_UIX_SD4_LEFT 17290
#define IDB_UIX_SD4_MIDDLE 17291
#define IDB_UIX_SD4_RIGHT 17292
#define IDB_UIX_SD4_BASE 17293

// The backstage page of recent files.
#define IDD_UIX_BACKSTAGE_RECENT 17230
#define IDC_UIX_BACKSTAGE_RECENT_FILES_CAPTION 17231
#define IDC_UIX_BACKSTAGE_RECENT_FOLDERS_CAPTION 17232
#define IDC_UIX_BACKSTAGE_RECENT_FILES_LINE 17233
#define IDC_UIX_BACKSTAGE_RECENT_FOLDERS_LINE 17234
#define IDC_UIX_BACKSTAGE_RECENT_DIVIDER 17235
#define IDC_UIX_BACKSTAGE_RECENT_FILES 17236
#define IDC_UIX_BACKSTAGE_RECENT_FOLDERS 17237

// The button image editor: its dialog and controls, its tool bar (a 4-bit strip and a 24-bit hot strip of the
// nine tool images), the cursors over the grid (the pick-colour tool shares the colour picker's) and its commands.
#define IDD_UIX_IMAGE_EDIT 16133
#define IDC_UIX_IMAGE_EDIT_AREA 16513
#define IDC_UIX_IMAGE_EDIT_COLORS 16516
#define IDC_UIX_IMAGE_EDIT_PREVIEW 16519
#define IDC_UIX_IMAGE_EDIT_TOOLS 16533
#define IDR_UIX_IMAGE_EDIT_TOOLBAR 16138
#define IDB_UIX_IMAGE_EDIT_HOT 16139
#define IDC_UIX_IMAGE_EDIT_RECTANGLE 16140
#define IDC_UIX_IMAGE_EDIT_ELLIPSE 16141
#define IDC_UIX_IMAGE_EDIT_FILL 16142
#define IDC_UIX_IMAGE_EDIT_LINE 16143
#define IDC_UIX_IMAGE_EDIT_PENCIL 16144
#define ID_UIX_IMAGE_FILL 16901
#define ID_UIX_IMAGE_PENCIL 16902
#define ID_UIX_IMAGE_PICK_COLOR 16903
#define ID_UIX_IMAGE_LINE 16904
#define ID_UIX_IMAGE_RECTANGLE 16905
#define ID_UIX_IMAGE_ELLIPSE 16906
#define ID_UIX_IMAGE_COPY 16907
#define ID_UIX_IMAGE_PASTE 16908
#define ID_UIX_IMAGE_CLEAR 16909
#define IDS_UIX_CANT_PASTE_BITMAP 16004
#define IDS_UIX_CANT_CREATE_IMAGE 16003
