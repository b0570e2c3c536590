// The registry section names under which the library's families keep their state; each is the postfix a
// family passes to BuildRegistryPath. Defined with the library's static objects.
#pragma once
#include <afx.h>

extern const CString g_uixRegistrySectionGrids;
extern const CString g_uixRegistrySectionToolBars;
extern const CString g_uixRegistrySectionDockManagers;
extern const CString g_uixRegistrySectionControlBars;
extern const CString g_uixRegistrySectionBaseControlBars;
extern const CString g_uixRegistrySectionMenuBar;
extern const CString g_uixRegistrySectionMDIClientArea;
extern const CString g_uixRegistrySectionOutlookBars;
extern const CString g_uixRegistrySectionOutlookCustomPages;
extern const CString g_uixRegistrySectionTasksPanes;
extern const CString g_uixRegistrySectionAppBars;
