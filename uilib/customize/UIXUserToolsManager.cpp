// User tools and their manager.
#include "UIXUserToolsManager.h"

#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXLocalResource.h"
#include "UIXToolBar.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <shellapi.h>

#include <algorithm>
#include <new>

// Keeps a list of external programs, each bound to one command id of a fixed range, and starts
// them through the shell. The manager gives a new tool a free id, finds the tool again by that id
// when the command is invoked, and can take its toolbar buttons away when the tool is removed. A
// tool's icon follows its command, which is why a changed command goes through SetCommand;
// CopyFrom alone sets the command directly. Two fallback icons are shared between tools, so an
// icon is tested against them before it is destroyed. The first manager constructed becomes the
// global instance.
IMPLEMENT_SERIAL(CUIXUserTool, CObject, VERSIONABLE_SCHEMA | 1)

CUIXUserToolsManager* CUIXUserToolsManager::instance = NULL;

CUIXUserTool::~CUIXUserTool()
{
    ReleaseIcons();
}

void CUIXUserTool::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << label << command << arguments << initialDirectory << commandId;
        return;
    }
    // The command is read into a local because SetCommand compares it with the current one: read
    // straight into the field, the two would be equal and the old icon would stay.
    CString strCommand;
    ar >> label >> strCommand >> arguments >> initialDirectory >> commandId;
    SetCommand(strCommand);
}

BOOL CUIXUserTool::Run()
{
    if (command.IsEmpty())
        return FALSE;
    // The shell reports success with a value above 32.
    return (INT_PTR)ShellExecuteProc(AfxGetMainWnd()->GetSafeHwnd(), NULL, command, arguments, initialDirectory,
                                     SW_SHOWNORMAL) > 32;
}

void CUIXUserTool::SetCommand(LPCTSTR lpszCmd)
{
    if (command == lpszCmd)
        return;
    // LoadToolIcon reads this field, so the new text has to be in place before the icon is
    // fetched.
    command = lpszCmd;
    ReleaseIcons();
    icon = LoadToolIcon();
}

HICON CUIXUserTool::LoadToolIcon()
{
    CString strPath = command;
    // A bare name such as notepad.exe is resolved along the search path, while anything with a
    // slash, backslash or colon goes to the shell as it stands. No default extension is given to
    // the search, so the name needs its own.
    if (strPath.FindOneOf(_T("\\/:")) < 0) {
        WCHAR szFound[MAX_PATH];
        // A path longer than the buffer comes back as the size it needs, with nothing written.
        const DWORD nLength = ::SearchPathW(NULL, strPath, NULL, MAX_PATH, szFound, NULL);
        if (nLength == 0 || nLength >= MAX_PATH)
            return GetDefaultIcon();
        strPath = szFound;
    }
    SHFILEINFOW info = {};
    if (::SHGetFileInfoW(strPath, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SHELLICONSIZE | SHGFI_SMALLICON) != 0 &&
        info.hIcon != NULL)
        return info.hIcon;
    return GetDefaultIcon();
}

// The source must be a different tool, because this tool's icons are released before the source's
// icon is read.
void CUIXUserTool::CopyFrom(const CUIXUserTool& src)
{
    // Icons held before are released first: the copy owns only what it takes over.
    ReleaseIcons();
    commandId = src.commandId;
    // A shared icon is passed on by its handle and another one is duplicated, so each tool can
    // destroy its own icon without harming the other's.
    icon = src.icon == NULL ? NULL : IsSharedIcon(src.icon) ? src.icon : ::CopyIcon(src.icon);
    label = src.label;
    arguments = src.arguments;
    initialDirectory = src.initialDirectory;
    // Going through SetCommand here would load the icon again and discard the copy just made.
    command = src.command;
}

HICON CUIXUserTool::LoadSharedIcon(HICON& hIcon, UINT uiId)
{
    // The parameter is the static slot itself: the first successful load fills it, and a failed
    // one leaves it NULL so that the next call tries again.
    if (hIcon == NULL) {
        CUIXLocalResource scope;
        hIcon = (HICON)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiId), IMAGE_ICON,
                                    g_uixGlobalData.smallIconWidth, g_uixGlobalData.smallIconHeight, LR_SHARED);
    }
    return hIcon;
}

HICON CUIXUserTool::GetDefaultIcon()
{
    static const LPCTSTR addressSchemes[] = {_T("http://"), _T("https://"), _T("ftp://"), _T("mailto:")};
    CString strLower = command;
    strLower.MakeLower();
    for (LPCTSTR lpszScheme : addressSchemes) {
        if (strLower.Find(lpszScheme) == 0)
            return LoadSharedIcon(sharedAddressIcon, IDI_UIX_USER_TOOL_ADDRESS);
    }
    return LoadSharedIcon(sharedToolIcon, IDI_UIX_USER_TOOL);
}

void CUIXUserTool::ReleaseIcons()
{
    if (icon != NULL && !IsSharedIcon(icon))
        ::DestroyIcon(icon);
    if (lightIcon != NULL)
        ::DestroyIcon(lightIcon);
    icon = NULL;
    lightIcon = NULL;
}

void CUIXUserTool::DrawToolIcon(CDC* pDC, const CRect& rect)
{
    if (icon == NULL)
        return;
    if (lightIcon == NULL && CUIXVisualManager::GetInstance()->IsLightImageMode())
        lightIcon = CUIXGlobalUtils::CreateGrayIcon(icon);
    HICON hDraw = lightIcon != NULL ? lightIcon : icon;
    ICONINFO info = {};
    if (!::GetIconInfo(hDraw, &info))
        return;
    BITMAP bitmap = {};
    ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    // GetIconInfo creates both bitmaps for the caller. They serve only to learn the size, and
    // without these deletes each draw would leak GDI objects.
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    // A 16-pixel icon in a 22-pixel wide rectangle starts 3 pixels in; for a wider icon the
    // negative margin is raised to 0.
    const int x = rect.left + std::max(0, (rect.Width() - (int)bitmap.bmWidth) / 2);
    const int y = rect.top + std::max(0, (rect.Height() - (int)bitmap.bmHeight) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, hDraw, bitmap.bmWidth, bitmap.bmHeight, 0, NULL, DI_NORMAL);
}

CUIXUserToolsManager::CUIXUserToolsManager(UINT uiCmdToolsEntry, UINT uiCmdFirst, UINT uiCmdLast,
                                           CRuntimeClass* pToolRTC)
    : keepButtons(FALSE), argumentsMenuId(0), initialDirMenuId(0), cmdToolsEntry(uiCmdToolsEntry), cmdFirst(uiCmdFirst), cmdLast(uiCmdLast),
      toolClass(pToolRTC)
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
    // Both ends of the range count: ids 100 to 104 allow 5 tools.
    if ((UINT)tools.GetCount() >= cmdLast - cmdFirst + 1)
        return NULL;
    for (UINT uiCmd = cmdFirst; uiCmd <= cmdLast; uiCmd++) {
        if (FindTool(uiCmd) != NULL)
            continue;
        CUIXUserTool* pTool = DYNAMIC_DOWNCAST(CUIXUserTool, toolClass->CreateObject());
        if (pTool == NULL)
            return NULL;
        pTool->commandId = uiCmd;
        // From here the list owns the tool, and RemoveTool or the manager's destructor deletes it.
        tools.AddTail(pTool);
        return pTool;
    }
    return NULL;
}

BOOL CUIXUserToolsManager::RemoveTool(CUIXUserTool* pTool)
{
    POSITION pos = tools.Find(pTool);
    if (pos == NULL)
        return FALSE;
    tools.RemoveAt(pos);
    // The id is saved before the delete, since the toolbars are searched for it afterwards.
    UINT uiCmd = pTool->commandId;
    delete pTool;
    if (keepButtons)
        return TRUE;
    for (POSITION posBar = CUIXToolBar::AllToolbars.GetHeadPosition(); posBar != NULL;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)CUIXToolBar::AllToolbars.GetNext(posBar);
        BOOL bRemoved = FALSE;
        // The search starts afresh after each removal because the indexes shift. A refused removal
        // has to end the loop, or the same button would be found again without end.
        for (int i = pToolBar->CommandToIndex(uiCmd, 0); i >= 0; i = pToolBar->CommandToIndex(uiCmd, 0)) {
            if (!pToolBar->RemoveButton(i))
                break;
            bRemoved = TRUE;
        }
        if (bRemoved)
            pToolBar->RecalcLayout();
    }
    return TRUE;
}

BOOL CUIXUserToolsManager::MoveTool(CUIXUserTool* pTool, BOOL bUp)
{
    POSITION pos = tools.Find(pTool);
    if (pos == NULL)
        return FALSE;
    POSITION posOther = pos;
    if (bUp)
        tools.GetPrev(posOther);
    else
        tools.GetNext(posOther);
    // A NULL position means the tool is already first or last, and the list stays as it was.
    if (posOther == NULL)
        return FALSE;
    // The two list nodes exchange their contents, so the tools change places but keep their
    // command ids.
    tools.SetAt(pos, tools.GetAt(posOther));
    tools.SetAt(posOther, pTool);
    return TRUE;
}

BOOL CUIXUserToolsManager::MoveToolUp(CUIXUserTool* pTool)
{
    return MoveTool(pTool, TRUE);
}

BOOL CUIXUserToolsManager::MoveToolDown(CUIXUserTool* pTool)
{
    return MoveTool(pTool, FALSE);
}

CUIXUserTool* CUIXUserToolsManager::FindTool(UINT uiCmdId) const
{
    if (!IsUserToolCmd(uiCmdId))
        return NULL;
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
    return pTool != NULL && pTool->Run();
}

BOOL CUIXUserTool::CopyImageToClipboard()
{
    // The messages are the library's own strings; running out of memory on the way is reported, not thrown on.
    CUIXLocalResource scope;
    try {
        return PutImageOnClipboard();
    } catch (CException* pException) {
        pException->Delete();
    } catch (const std::bad_alloc&) {
    }
    // Reached only after an exception; the failures that PutImageOnClipboard detects itself are
    // reported there.
    AfxMessageBox(IDS_UIX_INTERNAL_ERROR);
    return FALSE;
}

BOOL CUIXUserTool::PutImageOnClipboard()
{
    const CSize size(g_uixGlobalData.smallIconWidth, g_uixGlobalData.smallIconHeight);
    CClientDC dcScreen(NULL);
    CBitmap bitmap;
    CDC dcMem;
    if (!bitmap.CreateCompatibleBitmap(&dcScreen, size.cx, size.cy) || !dcMem.CreateCompatibleDC(&dcScreen)) {
        AfxMessageBox(IDS_UIX_CANT_COPY_BITMAP);
        return FALSE;
    }
    CBitmap* pOld = dcMem.SelectObject(&bitmap);
    // A new bitmap has undefined contents, which would show through the transparent parts of the
    // icon.
    dcMem.FillRect(CRect(CPoint(0, 0), size), CBrush::FromHandle(g_uixGlobalData.brushButtonFace));
    DrawToolIcon(&dcMem, CRect(CPoint(0, 0), size));
    // The bitmap must be out of the device context before the clipboard can take it.
    dcMem.SelectObject(pOld);
    CWnd* pMainWnd = AfxGetMainWnd();
    if (!::OpenClipboard(pMainWnd->GetSafeHwnd())) {
        AfxMessageBox(IDS_UIX_CANT_COPY_BITMAP);
        return FALSE;
    }
    if (!::EmptyClipboard()) {
        ::CloseClipboard();
        AfxMessageBox(IDS_UIX_CANT_COPY_BITMAP);
        return FALSE;
    }
    // The clipboard owns the bitmap once it took it.
    const BOOL bTaken = ::SetClipboardData(CF_BITMAP, bitmap.GetSafeHandle()) != NULL;
    ::CloseClipboard();
    if (!bTaken) {
        AfxMessageBox(IDS_UIX_CANT_COPY_BITMAP);
        return FALSE;
    }
    // Without this the CBitmap destructor would delete the clipboard's bitmap. On the failure
    // paths above it is still attached, so the destructor frees it.
    bitmap.Detach();
    return TRUE;
}
