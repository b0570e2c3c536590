// One property of a property grid. This first cut holds its name and whether it is enabled.
//   CUIXPropertyGridProperty
#pragma once
#include <afxwin.h>

class CUIXPropertyGridProperty : public CObject
{
public:
    explicit CUIXPropertyGridProperty(LPCTSTR lpszName = NULL) : name(lpszName), enabled(TRUE) {}

    BOOL IsEnabled() const { return enabled; }

    CString name;
    BOOL enabled;
};
