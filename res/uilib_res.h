// Resource ids of the UI library (res/uilib.rc), shared by the resource script and the library's code.
#pragma once

// The 36 menu glyphs of 9 x 9 pixels, black on magenta, at 24 and at 4 bits per pixel.
#define IDB_UIX_MENU_GLYPHS24 17080
#define IDB_UIX_MENU_GLYPHS4 16129

// Messages of the image strips' clipboard copy.
#define IDS_UIX_INTERNAL_ERROR 16008
#define IDS_UIX_CANT_COPY_BITMAP 16010

// The hand cursor used where the system has none (before Windows 2000).
#define IDC_UIX_HAND 0x4217
