// The application-side workspace through which a host gives the library its saved-state services: the registry
// section of its settings, the data version of stored state and the options the library's windows follow. The
// library reaches it through one global pointer, NULL unless the host creates a workspace.
//   CUIXWorkspace
#pragma once
#include <afxwin.h>

class CUIXWorkspace : public CObject
{
public:
    CUIXWorkspace();
    virtual ~CUIXWorkspace();

    static CUIXWorkspace* GetInstance() { return instance; }
    // The version of the state the host stores, -1 when not set: (major << 16) plus the minor digits.
    int GetDataVersion() const;
    // The registry base under which the library's families keep their sections.
    CString GetRegistryBase() const { return registryBase; }

    CString registryBase;
    int dataVersionMajor;
    int dataVersionMinor;
    // The mouse wheel scrolls the window under the cursor, also when it is inactive.
    BOOL mouseWheelInInactiveWindow;

    static CUIXWorkspace* instance;
};
