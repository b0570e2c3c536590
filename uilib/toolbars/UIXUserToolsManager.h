// The manager of user tools: external programs bound to a range of command ids, run when their command is
// chosen. The library reaches it through one global pointer, NULL unless the host creates a manager.
//   CUIXUserTool         - one tool: its command id, program, arguments and initial folder
//   CUIXUserToolsManager - the tools and their command range
#pragma once
#include <afxwin.h>

class CUIXUserTool : public CObject
{
public:
    CUIXUserTool() : commandId(0) {}
    virtual ~CUIXUserTool() {}

    // Starts the program; FALSE when it has none or it cannot be started.
    virtual BOOL Invoke();

    UINT commandId;
    CString command;
    CString arguments;
    CString initialDirectory;
};

class CUIXUserToolsManager : public CObject
{
public:
    CUIXUserToolsManager(UINT uiCmdFirst, UINT uiCmdLast);
    virtual ~CUIXUserToolsManager();

    static CUIXUserToolsManager* GetInstance() { return instance; }

    // A new tool on the first free command id of the range; NULL when the range is full.
    CUIXUserTool* CreateNewTool();
    CUIXUserTool* FindTool(UINT uiCmdId) const;
    // Runs the tool bound to the command: TRUE when the id is a user tool, FALSE otherwise.
    BOOL InvokeTool(UINT uiCmdId);
    const CObList& GetUserTools() const { return tools; }

private:
    CObList tools;
    UINT cmdFirst;
    UINT cmdLast;

    static CUIXUserToolsManager* instance;
};
