// AppServices.h - the program's calls to the world outside its own windows: message boxes, the file and folder
// choosers, opening a web page or mail link, and the kind of a drive. Every window of the program goes through
// here, so a test puts a recording stand-in in place of the real calls with SetAppServices.
//   CAppServices        the real calls, and the connection to a save's live target (each one virtual, so a stand-in overrides what it needs)
//   AppServices, SetAppServices, AppMessageBox, OpenLinkOrSay
//   ChooseFolderOffCdRom, IsOnCdRomDrive, WipeSecret
#pragma once
#include "TargetConnection.h"

#include <afxwin.h>

class CAppServices
{
public:
    virtual ~CAppServices() {}

    // A message box captioned with the product name, owned by the window the user is looking at.
    virtual int ShowMessage(LPCTSTR lpszText, UINT nType);
    // The shell's file-open dialog. lpszFilter in the class library's form ("Name (*.x)|*.x||"). TRUE with the
    // chosen full path; FALSE when the user cancelled.
    virtual BOOL ChooseFileToOpen(CWnd* pOwner, LPCTSTR lpszTitle, LPCTSTR lpszDefExt, LPCTSTR lpszFilter,
                                  DWORD dwFlags, CString& strPath);
    // The shell's folder browser with BIF_* flags. TRUE with the path of the chosen folder; FALSE when the user
    // cancelled or chose a folder that has no file-system path.
    virtual BOOL ChooseFolder(CWnd* pOwner, LPCTSTR lpszTitle, UINT nFlags, CString& strPath);
    // Opens a web page or a mailto: link with the shell's "open" verb; FALSE when the shell could not.
    virtual BOOL OpenLink(LPCTSTR lpszAddress, int nShowCmd = SW_SHOWNORMAL);
    // DRIVE_* of a drive root such as "D:\".
    virtual UINT DriveTypeOf(LPCTSTR lpszRoot);
    // A new connection to a live server for a save's target (ADO's Connection object), owned by the caller.
    virtual ITargetConnection* NewTargetConnection();
};

// The services in force: the real ones unless a stand-in was set.
CAppServices& AppServices();
// Puts a stand-in in place (NULL puts the real services back); answers the one it replaces.
CAppServices* SetAppServices(CAppServices* pServices);

// A message box with a text of the string table or a text of its own.
int AppMessageBox(UINT nIDText, UINT nType = MB_OK);
int AppMessageBox(LPCTSTR lpszText, UINT nType = MB_OK);

// Opens a web page or a mailto: link; when nothing could open it, tells the user so, with the address to copy.
BOOL OpenLinkOrSay(LPCTSTR lpszAddress, int nShowCmd = SW_SHOWNORMAL);

enum FolderChoice
{
    folderCancelled,  // the browser was closed without a choice
    folderRefused,    // the folder is on a CD-ROM drive: the refusal was shown
    folderChosen,
};
// The folder browser for a folder the program will write to: a folder on a CD-ROM drive is refused with the
// message nIDRefusal. strFolder receives the choice, or is emptied on a refusal, and is left alone on a cancel.
FolderChoice ChooseFolderOffCdRom(CWnd* pOwner, UINT nIDTitle, UINT nFlags, UINT nIDRefusal, CString& strFolder);
// Whether the drive named by the path's first letter is a CD-ROM drive (FALSE for an empty path).
BOOL IsOnCdRomDrive(const CString& strPath);

// Overwrites the characters of a password before the string lets them go.
void WipeSecret(CString& strSecret);
