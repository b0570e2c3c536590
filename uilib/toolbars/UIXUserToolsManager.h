// The manager of user tools: external programs bound to a range of command ids, run when their command is
// chosen. The library reaches it through one global pointer, NULL unless the host creates a manager.
//   CUIXUserTool         - one tool: its command id, program, arguments, initial folder and icon
//   CUIXUserToolsManager - the tools and their command range
#pragma once
#include <afxwin.h>

class CUIXUserTool : public CObject
{
    DECLARE_SERIAL(CUIXUserTool)
public:
    CUIXUserTool() : commandId(0), icon(NULL) {}
    virtual ~CUIXUserTool();

    // Label, command, arguments, initial folder (strings), then the command id (32-bit).
    virtual void Serialize(CArchive& ar) override;
    // Starts the program through the shell; FALSE when it has none or it cannot be started.
    virtual BOOL Run();

    // Draws the icon centred in the rectangle at its own size; nothing without an icon.
    void DrawToolIcon(CDC* pDC, const CRect& rect);
    // Puts the icon, drawn on the button face at the small icon size, on the clipboard; a failure is reported
    // in a message box and answers FALSE.
    BOOL CopyIconToClipboard();

    CString label;
    CString arguments;
    CString initialDirectory;
    UINT commandId;
    CString command;
    // Owned by the tool.
    HICON icon;
};

class CUIXUserToolsManager : public CObject
{
public:
    // uiCmdToolsEntry: the placeholder command that stands for the tools in a menu.
    CUIXUserToolsManager(UINT uiCmdToolsEntry, UINT uiCmdFirst, UINT uiCmdLast,
                         CRuntimeClass* pToolRTC = RUNTIME_CLASS(CUIXUserTool));
    virtual ~CUIXUserToolsManager();

    static CUIXUserToolsManager* GetInstance() { return instance; }

    // A new tool of the tool class on the lowest free command id of the range; NULL when the range is full.
    CUIXUserTool* CreateNewTool();
    // Deletes the tool; unless buttons are kept, every toolbar loses the buttons of its command.
    BOOL RemoveTool(CUIXUserTool* pTool);
    BOOL MoveToolUp(CUIXUserTool* pTool);
    BOOL MoveToolDown(CUIXUserTool* pTool);
    // The tool bound to an id of the range; NULL otherwise.
    CUIXUserTool* FindTool(UINT uiCmdId) const;
    // Runs the tool bound to the command and answers its result; FALSE when no tool has the id.
    BOOL InvokeTool(UINT uiCmdId);
    const CObList& GetUserTools() const { return tools; }
    UINT GetToolsEntryCmd() const { return cmdToolsEntry; }
    BOOL IsUserToolCmd(UINT uiCmdId) const { return uiCmdId >= cmdFirst && uiCmdId <= cmdLast; }

    // Toolbar buttons of a removed tool stay.
    BOOL keepButtons;

private:
    // Swaps the tool with its neighbour before (bUp) or after it.
    BOOL MoveTool(CUIXUserTool* pTool, BOOL bUp);

    CObList tools;
    UINT cmdToolsEntry;
    UINT cmdFirst;
    UINT cmdLast;
    CRuntimeClass* toolClass;

    static CUIXUserToolsManager* instance;
};
