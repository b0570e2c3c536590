// afxwinimpl_.h - state shared by the window, thread and application code of the class-library layer.
// Internal: included by the layer's .cpp files only.
//   AFX_WIN_THREAD_STATE  per-thread: handle maps, creation hook, current message, tooltip state
//   AFX_WIN_MODULE_STATE  per-process: the application object, the frame list, registered classes
#pragma once

#include "afxwin.h"
#include "afxpriv.h"
#include <unordered_map>

struct AFX_WIN_THREAD_STATE
{
    // Window handle maps: permanent objects (Attach) and temporaries made by FromHandle.
    std::unordered_map<HWND, CWnd*> permanentMap;
    std::unordered_map<HWND, CWnd*> temporaryMap;
    int nTempMapLock = 0;

    // Creation hook
    CWnd* pWndInit = nullptr;
    HHOOK hHookOldCbtFilter = nullptr;
    int nHookDepth = 0;

    // The message AfxWndProc is handling (Default() and GetCurrentMessage answer it).
    MSG lastSentMsg = {};
    // A window whose control notifications are dropped (UpdateData runs).
    HWND hLockoutNotifyWindow = nullptr;

    CWinThread* pCurrentWinThread = nullptr;

    // Tooltips of windows with WF_TOOLTIPS
    HWND hToolTip = nullptr;
    HWND hToolOwner = nullptr;
    INT_PTR nLastHit = -1;
    TOOLINFO lastInfo = {};
    CWnd* pLastHitWnd = nullptr;

    // Menu being tracked by a frame (WM_INITMENUPOPUP of a context menu)
    HMENU hTrackingMenu = nullptr;
    HWND hTrackingWindow = nullptr;

    TCHAR szTempClassName[128] = {};
};

AFX_WIN_THREAD_STATE* AFXAPI AfxGetWinThreadState();

struct AFX_WIN_MODULE_STATE
{
    CWinApp* pCurrentWinApp = nullptr;
    CFrameWnd* pFirstFrameWnd = nullptr;   // linked through CFrameWnd::m_pNextFrameWnd
    LONG fRegisteredClasses = 0;
    class COleMessageFilter* pMessageFilter = nullptr;   // made by AfxOleInit
};

AFX_WIN_MODULE_STATE* AFXAPI AfxGetWinModuleState();

// Frame list of the process
void AFXAPI AfxAddFrameWnd(CFrameWnd* pFrame);
void AFXAPI AfxRemoveFrameWnd(CFrameWnd* pFrame);

// Registers the frame icon class for an icon resource (frame.cpp).
LPCTSTR AFXAPI AfxRegisterFrameIconClass(UINT nIDResource);

// Loads a string resource; FALSE when it does not exist.
BOOL AFXAPI AfxLoadStringResource(UINT nID, CString& rString);

// Finds and locks a dialog template resource (wnd.cpp): hInst receives the module that holds it and
// *pcbTemplate (when given) its size in bytes. NULL when there is no such template.
LPCDLGTEMPLATE AFXAPI AfxLoadDialogTemplate(LPCTSTR lpszTemplateName, HINSTANCE& hInst, DWORD* pcbTemplate = NULL);

// The end of a modal run of a dialog or property sheet (wnd.cpp): the modal flag cleared, the owner enabled
// again (when the run disabled it) and made active if the window still was, then the window destroyed.
void AFXAPI AfxEndModalRun(CWnd* pWnd, HWND hWndParent, BOOL bEnableParent);

// The tooltip support of CWnd (wnd.cpp) drops its state for a window that goes away.
void AFXAPI AfxToolTipWindowGone(HWND hWnd);

// Revokes a window's drop target when the window goes (droptarget.cpp).
void AFXAPI AfxRevokeDropTarget(COleDropTarget* pDropTarget);

// Drops the window's accessibility objects (the proxy then answers "gone" to clients that still hold it).
void AFXAPI AfxReleaseAccessibility(CWnd* pWnd);

// The edit commands that the edit and rich edit views share (editcmds.cpp): their update rules, and a text
// search through a string with wrap-around. AfxFindInText answers the index of the match, -1 when none.
void AFXAPI AfxUpdateEditNeedSel(CCmdUI* pCmdUI, HWND hWndEdit);
void AFXAPI AfxUpdateEditNeedClip(CCmdUI* pCmdUI);
void AFXAPI AfxUpdateEditUndo(CCmdUI* pCmdUI, HWND hWndEdit);
int AFXAPI AfxFindInText(const CString& strText, LPCTSTR lpszFind, int nFrom, BOOL bNext, BOOL bCase);
