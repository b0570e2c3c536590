// Cursors the library keeps as raw cursor files (resource type RT_RCDATA) rather than as cursor resources.
//   UIXLoadCursorFromData
#pragma once
#include <windows.h>

// The cursor made from the first image of the cursor file in the raw-data resource; NULL when the resource is
// missing or not a cursor file.
HCURSOR UIXLoadCursorFromData(HINSTANCE hInstance, UINT nResourceId);
