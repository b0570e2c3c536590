// The font face names the library builds its fonts from. They are static objects built before the global
// data object, whose constructor reads them.
#pragma once
#include <afx.h>

extern const CString g_uixFaceTahoma;
extern const CString g_uixFaceSegoeUI;
extern const CString g_uixFaceMSSansSerif;
extern const CString g_uixFaceArial;
extern const CString g_uixFaceMarlett;
