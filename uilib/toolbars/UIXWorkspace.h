// The application-side workspace through which a host gives the library its saved-state services: the registry
// section of its settings, the data version of stored state, the options the library's windows follow, the
// pinned recent files and folders, and the frames' saved placement and state, which the host keeps (the base
// keeps none). The library reaches it through one global pointer, NULL unless the host sets it.
//   CUIXWorkspace
#pragma once
#include <afxwin.h>

class CUIXFrameImpl;
class CUIXFrameWnd;
class CUIXMDIFrameWnd;

class CUIXWorkspace : public CObject
{
public:
    CUIXWorkspace();
    virtual ~CUIXWorkspace();

    static CUIXWorkspace* GetInstance() { return instance; }
    // At exit: an owned workspace is deleted and the pointer cleared.
    static void CleanUp();

    // The version of the state the host stores, -1 when not set: (major << 16), then the minor's two decimal
    // digits in the next two nibbles (6.41 is 0x60410, 6.4 the same as 6.40). Archive code compares it signed,
    // so -1 is older than every threshold.
    int GetDataVersion() const;
    // The registry base under which the library's families keep their sections.
    CString GetRegistryBase() const { return registryBase; }
    // The registry section below the workspace's base for the sub-key.
    CString GetRegSectionPath(LPCTSTR lpszSubKey) const { return registryBase + lpszSubKey; }

    // The pinned recent files (bFiles) or folders. Paths compare without regard to letter case.
    const CStringArray& GetPinnedPaths(BOOL bFiles) const { return bFiles ? PinnedFiles : PinnedFolders; }
    BOOL IsPinned(BOOL bFiles, LPCTSTR lpszPath) const;
    void PinPath(BOOL bFiles, LPCTSTR lpszPath, BOOL bPin);

    // What the host keeps for the library's frames: the main frame's placement (the normal rectangle in screen
    // coordinates, the placement flags and the show command), its saved state, and the news that it closes.
    // The base keeps nothing: the loads answer FALSE.
    virtual BOOL LoadWindowPlacement(CRect& rectNormal, int& nFlags, int& nShowCmd);
    virtual BOOL StoreWindowPlacement(const CRect& rectNormal, int nFlags, int nShowCmd);
    virtual BOOL LoadFrameState(LPCTSTR lpszSection, CUIXFrameImpl* pFrameImpl);
    virtual void OnClosingMainFrame(CUIXFrameImpl* pFrameImpl);
    // A right-click asked for the help of the window's controls: pHelpIds pairs control ids with help context
    // ids, ended by two zeros. The base shows the application help file's popup for it.
    virtual void OnContextHelp(CWnd* pWnd, const DWORD* pHelpIds);

    CString registryBase;
    int DataVersionMajor;
    int DataVersionMinor;
    // The toolbars store the buttons of their toolbar resources with their state, to find resources that
    // changed since.
    BOOL KeepResourceButtons;
    // The mouse wheel scrolls the window under the cursor, also when it is inactive.
    BOOL mouseWheelInInactiveWindow;
    // MDI documents show as tabs of the program's taskbar group (Windows 7 or later).
    BOOL TaskbarInteraction;
    CStringArray PinnedFiles;
    CStringArray PinnedFolders;

    static CUIXWorkspace* instance;
    // The library deletes the workspace at exit.
    static BOOL instanceOwned;
};

// Print preview restores its frame's state through these; a workspace must exist.
BOOL UIXLoadFrameStateThroughWorkspace(CUIXMDIFrameWnd* pFrame, LPCTSTR lpszSection);
BOOL UIXLoadFrameStateThroughWorkspace(CUIXFrameWnd* pFrame, LPCTSTR lpszSection);
