// The manager of user tools: external programs bound to a range of command ids, run when their command is
// chosen. The library reaches it through one global pointer, NULL unless the host creates a manager.
//   CUIXUserTool         - one tool: its command id, program, arguments, initial folder and icons
//   CUIXUserToolsManager - the tools and their command range
#pragma once
#include <afxwin.h>

// Starts a document or program as ShellExecuteW does; the tools start theirs through a replaceable one.
typedef HINSTANCE(WINAPI* UIX_SHELLEXECUTE_PROC)(HWND hWnd, LPCWSTR lpVerb, LPCWSTR lpFile, LPCWSTR lpParameters,
                                                 LPCWSTR lpDirectory, INT nShowCmd);

class CUIXUserTool : public CObject
{
    DECLARE_SERIAL(CUIXUserTool)
public:
    CUIXUserTool() : commandId(0), icon(NULL), lightIcon(NULL) {}
    virtual ~CUIXUserTool();

    // Label, command, arguments, initial folder (strings), then the command id (32-bit). Loading applies the
    // command through SetCommand, so the icon follows it.
    virtual void Serialize(CArchive& ar) override;
    // Starts the command through the shell; FALSE when there is none or the shell refused it.
    virtual BOOL Run();
    // The icon of the command's file (a bare name is looked for along the search path), else a shared one.
    virtual HICON LoadToolIcon();
    // Takes over the source's id, texts and a copy of its icon; the command is taken as is, without loading.
    virtual void CopyFrom(const CUIXUserTool& src);
    // The shared address icon for a command that begins with an address scheme, else the shared tool icon.
    virtual HICON GetDefaultIcon();
    // Destroys the icons the tool owns; the two shared ones are never destroyed.
    virtual void ReleaseIcons();

    // A different command (compared case-sensitively) releases the icons and loads the new command's icon.
    void SetCommand(LPCTSTR lpszCmd);
    const CString& GetCommand() const { return command; }
    HICON GetIcon() const { return icon; }

    // Draws the icon (its grey copy when the visual manager shows light images) centred in the rectangle at its
    // own size, never left of or above it; nothing without an icon.
    void DrawToolIcon(CDC* pDC, const CRect& rect);
    // Puts the icon, drawn on the button face at the small icon size, on the clipboard as a bitmap; a failure is
    // reported in a message box and answers FALSE.
    BOOL CopyImageToClipboard();

    CString label;
    CString arguments;
    CString initialDirectory;
    UINT commandId;

    // What Run starts the command through: ShellExecuteW unless replaced.
    static UIX_SHELLEXECUTE_PROC ShellExecuteProc;

protected:
    CString command;
    // Owned by the tool unless it is one of the shared icons.
    HICON icon;
    // The grey copy, made on the first light-mode draw; owned.
    HICON lightIcon;

private:
    static BOOL IsSharedIcon(HICON hIcon)
    {
        return hIcon != NULL && (hIcon == sharedToolIcon || hIcon == sharedAddressIcon);
    }
    static HICON LoadSharedIcon(HICON& hIcon, UINT uiId);
    // The steps of CopyImageToClipboard, each failure reported; may throw when memory runs out.
    BOOL PutImageOnClipboard();

    // Loaded once per process, with LR_SHARED: the system owns them.
    static HICON sharedToolIcon;
    static HICON sharedAddressIcon;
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

    UINT GetFirstCmdId() const { return cmdFirst; }
    UINT GetLastCmdId() const { return cmdLast; }

    // Toolbar buttons of a removed tool stay.
    BOOL keepButtons;
    // What the Tools page's browse dialog offers: its filter ("Programs|*.exe||") and default extension.
    CString filterText;
    CString defaultExt;
    // Menus of the application's resources whose first submenu's items insert macro texts (the string of the
    // item's id) into a tool's arguments or initial folder; 0 none.
    UINT argumentsMenuId;
    UINT initialDirMenuId;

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
