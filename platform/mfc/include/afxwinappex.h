// afxwinappex.h - the application object of programs built on the extended frame.
//   CWinAppEx: the context-menu, keyboard and tooltip managers, the workspace settings section and the
//   state hooks the frame calls when it loads
#pragma once

#include "afxwin.h"

class CContextMenuManager;
class CKeyboardManager;
class CTooltipManager;

class CWinAppEx : public CWinApp
{
    DECLARE_DYNAMIC(CWinAppEx)
public:
    // bResourceSmartUpdate: toolbars follow changes of their resources instead of a saved layout (this
    // layer saves no toolbar layout, so they always do).
    explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE);
    virtual ~CWinAppEx();

    // The managers are made once and belong to the application; Get... makes them when the application has
    // not.
    BOOL InitContextMenuManager();
    BOOL InitKeyboardManager();
    BOOL InitTooltipManager();
    CContextMenuManager* GetContextMenuManager();
    CKeyboardManager* GetKeyboardManager();
    CTooltipManager* GetTooltipManager();

    // Settings of the workspace: values under the section named by the registry base ("Workspace") of the
    // application's profile.
    void SetRegistryBase(LPCTSTR lpszSectionName = NULL);
    LPCTSTR GetRegistryBase() const { return m_strRegSection; }
    int GetInt(LPCTSTR lpszEntry, int nDefault = 0);
    BOOL WriteInt(LPCTSTR lpszEntry, int nValue);
    CString GetString(LPCTSTR lpszEntry, LPCTSTR lpszDefault = _T(""));
    BOOL WriteString(LPCTSTR lpszEntry, LPCTSTR lpszVal);

    // Called by an extended frame once it is loaded: PreLoadState, then the saved state (none here), then
    // LoadCustomState.
    virtual BOOL LoadState(CFrameWnd* pFrame);
    virtual void PreLoadState() {}
    virtual void LoadCustomState() {}
    BOOL IsStateLoaded() const { return m_bStateLoaded; }

    BOOL m_bResourceSmartUpdate;

protected:
    CString m_strRegSection;
    BOOL m_bStateLoaded;
};
