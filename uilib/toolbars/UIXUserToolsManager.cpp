// User tools and their manager.
#include "UIXUserToolsManager.h"

#include <shellapi.h>

// Starts external programs through the shell when their command ids are invoked. The first manager
// constructed becomes the global instance, and a later one leaves it alone while it is set.
// CreateNewTool hands out ids, and InvokeTool relies on FindTool to get from an id to its tool.
// The manager owns its tools and deletes them with itself.
CUIXUserToolsManager* CUIXUserToolsManager::instance = NULL;

BOOL CUIXUserTool::Invoke()
{
    if (command.IsEmpty())
        return FALSE;
    // NULL makes the shell use the current directory.
    LPCTSTR lpszFolder = initialDirectory.IsEmpty() ? NULL : (LPCTSTR)initialDirectory;
    // ShellExecute reports success with a value above 32.
    return (INT_PTR)::ShellExecute(AfxGetMainWnd()->GetSafeHwnd(), NULL, command, arguments, lpszFolder,
                                   SW_SHOWNORMAL) > 32;
}

CUIXUserToolsManager::CUIXUserToolsManager(UINT uiCmdFirst, UINT uiCmdLast) : cmdFirst(uiCmdFirst), cmdLast(uiCmdLast)
{
    if (instance == NULL)
        instance = this;
}

CUIXUserToolsManager::~CUIXUserToolsManager()
{
    while (!tools.IsEmpty())
        delete tools.RemoveHead();
    if (instance == this)
        instance = NULL;
}

CUIXUserTool* CUIXUserToolsManager::CreateNewTool()
{
    // In a range of 100 to 102 with 100 and 102 taken, the new tool gets 101.
    for (UINT uiCmd = cmdFirst; uiCmd <= cmdLast; uiCmd++)
        if (FindTool(uiCmd) == NULL) {
            CUIXUserTool* pTool = new CUIXUserTool;
            pTool->commandId = uiCmd;
            tools.AddTail(pTool);
            return pTool;
        }
    return NULL;
}

CUIXUserTool* CUIXUserToolsManager::FindTool(UINT uiCmdId) const
{
    for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
        CUIXUserTool* pTool = (CUIXUserTool*)tools.GetNext(pos);
        if (pTool->commandId == uiCmdId)
            return pTool;
    }
    return NULL;
}

BOOL CUIXUserToolsManager::InvokeTool(UINT uiCmdId)
{
    CUIXUserTool* pTool = FindTool(uiCmdId);
    if (pTool == NULL)
        return FALSE;
    pTool->Invoke();
    return TRUE;
}
