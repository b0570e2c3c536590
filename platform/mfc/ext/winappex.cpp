// CWinAppEx: the application's managers of context menus, keyboard and tooltips, its workspace settings
// and the state hooks an extended frame calls when it is loaded.
#include "afxwinappex.h"
#include "afxcontextmenumanager.h"
#include "afxkeyboardmanager.h"
#include "afxtooltipmanager.h"

// Holds the context menu, keyboard and tooltip managers behind global pointers, created on first
// use and deleted with the application object. The Init methods report whether they made a
// manager, and the Get methods call them first, so a Get works with or without an earlier Init.
// Settings pass through the CWinApp profile calls under one shared section name, so a change of
// section redirects later reads and writes alike. LoadState runs its two load hooks in order and
// then marks the state as loaded.
IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

namespace {
const TCHAR kDefaultRegistryBase[] = _T("Workspace");

// TRUE means a new object was made; FALSE means one was already there and is kept, not that
// creation failed.
template <class T>
BOOL MakeManager(T*& pManager)
{
    if (pManager != NULL)
        return FALSE;
    pManager = new T;
    return TRUE;
}

template <class T>
void DeleteManager(T*& pManager)
{
    delete pManager;
    // Cleared so that a later Get makes a new manager instead of returning the deleted one.
    pManager = NULL;
}
}

CWinAppEx::CWinAppEx(BOOL bResourceSmartUpdate)
    : m_bResourceSmartUpdate(bResourceSmartUpdate), m_strRegSection(kDefaultRegistryBase), m_bStateLoaded(FALSE)
{
}

CWinAppEx::~CWinAppEx()
{
    DeleteManager(afxContextMenuManager);
    DeleteManager(afxKeyboardManager);
    DeleteManager(afxTooltipManager);
}

BOOL CWinAppEx::InitContextMenuManager()
{
    return MakeManager(afxContextMenuManager);
}

BOOL CWinAppEx::InitKeyboardManager()
{
    return MakeManager(afxKeyboardManager);
}

BOOL CWinAppEx::InitTooltipManager()
{
    return MakeManager(afxTooltipManager);
}

CContextMenuManager* CWinAppEx::GetContextMenuManager()
{
    InitContextMenuManager();
    return afxContextMenuManager;
}

CKeyboardManager* CWinAppEx::GetKeyboardManager()
{
    InitKeyboardManager();
    return afxKeyboardManager;
}

CTooltipManager* CWinAppEx::GetTooltipManager()
{
    InitTooltipManager();
    return afxTooltipManager;
}

void CWinAppEx::SetRegistryBase(LPCTSTR lpszSectionName)
{
    // NULL selects the default section again.
    m_strRegSection = lpszSectionName != NULL ? lpszSectionName : kDefaultRegistryBase;
}

int CWinAppEx::GetInt(LPCTSTR lpszEntry, int nDefault)
{
    return (int)GetProfileInt(m_strRegSection, lpszEntry, nDefault);
}

BOOL CWinAppEx::WriteInt(LPCTSTR lpszEntry, int nValue)
{
    return WriteProfileInt(m_strRegSection, lpszEntry, nValue);
}

CString CWinAppEx::GetString(LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    return GetProfileString(m_strRegSection, lpszEntry, lpszDefault);
}

BOOL CWinAppEx::WriteString(LPCTSTR lpszEntry, LPCTSTR lpszVal)
{
    return WriteProfileString(m_strRegSection, lpszEntry, lpszVal);
}

BOOL CWinAppEx::LoadState(CFrameWnd*)
{
    // Bar layouts are not saved by this layer: the frame keeps the layout its code builds.
    PreLoadState();
    LoadCustomState();
    m_bStateLoaded = TRUE;
    return TRUE;
}
