// InstanceMarker.h - the named mutex that marks a running copy of the program, and what a copy started beside
// another one does differently: its temporary folders get a name of their own, so that its open never deletes the
// other copy's column information, spools and log.
//   CInstanceMarker
#pragma once
#include <afx.h>

class CInstanceMarker
{
public:
    // The mutex of the program: created with no security attributes, not owned.
    static const TCHAR kMutexName[];

    // Creates (or opens) the named mutex and becomes the process's marker.
    explicit CInstanceMarker(LPCTSTR lpszName = kMutexName);
    // Closes the handle; the process has no marker any more.
    ~CInstanceMarker();
    CInstanceMarker(const CInstanceMarker&) = delete;
    CInstanceMarker& operator=(const CInstanceMarker&) = delete;

    HANDLE GetHandle() const { return m_hMutex; }
    // Whether the mutex existed already: another copy of the program runs.
    bool IsAnotherInstanceRunning() const { return m_bAnotherInstance; }

    // The process's marker, null when none was made (the application's tests).
    static const CInstanceMarker* Current();
    // The name of the folder made under the location the user chose for temporary files, ending with a backslash:
    // "CorvaneTempData\" for the first copy, with the process id added for a copy started beside it.
    static CString TempFolderName();

private:
    HANDLE m_hMutex;
    bool m_bAnotherInstance;
};
