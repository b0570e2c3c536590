// The application-side workspace through which a host gives the library its saved-state services: the registry
// section of its settings, the data version of stored state, the options the library's windows follow, and the
// frames' saved placement and state, which the host keeps (the base keeps none). The library reaches it through
// one global pointer, NULL unless the host creates a workspace.
//   CUIXWorkspace
#pragma once
#include <afxwin.h>

class CUIXFrameImpl;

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
    // The registry section below the workspace's base for the sub-key.
    CString GetRegSectionPath(LPCTSTR lpszSubKey) const { return registryBase + lpszSubKey; }

    // What the host keeps for the library's frames: the main frame's placement (the normal rectangle in screen
    // coordinates, the placement flags and the show command), its saved state, and the news that it closes.
    // The base keeps nothing: the loads answer FALSE.
    virtual BOOL LoadWindowPlacement(CRect& rectNormal, int& nFlags, int& nShowCmd);
    virtual BOOL StoreWindowPlacement(const CRect& rectNormal, int nFlags, int nShowCmd);
    virtual BOOL LoadFrameState(LPCTSTR lpszSection, CUIXFrameImpl* pFrameImpl);
    virtual void OnClosingMainFrame(CUIXFrameImpl* pFrameImpl);

    CString registryBase;
    int dataVersionMajor;
    int dataVersionMinor;
    // The mouse wheel scrolls the window under the cursor, also when it is inactive.
    BOOL mouseWheelInInactiveWindow;

    static CUIXWorkspace* instance;
};
