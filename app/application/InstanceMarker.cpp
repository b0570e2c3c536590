/*
 * Creates a named mutex, notes whether the name was already in use, and names the temporary folder
 * accordingly. The static methods read theMarker, so before a marker exists they give the plain
 * name.
 */
#include "InstanceMarker.h"

namespace {

const TCHAR kTempFolderBase[] = _T("CorvaneTempData");
const CInstanceMarker* theMarker = nullptr;

} // namespace

const TCHAR CInstanceMarker::kMutexName[] = _T("Halvergate_{4C5991AB-E384-421a-AD8B-DBDC5FEAC073}");

// m_hMutex is declared first and so initialised first; GetLastError must directly follow
// CreateMutex.
CInstanceMarker::CInstanceMarker(LPCTSTR lpszName)
    : m_hMutex(::CreateMutex(NULL, FALSE, lpszName)), m_bAnotherInstance(::GetLastError() == ERROR_ALREADY_EXISTS)
{
    theMarker = this;
}

CInstanceMarker::~CInstanceMarker()
{
    if (m_hMutex != NULL)
        ::CloseHandle(m_hMutex);
    m_hMutex = NULL;
    if (theMarker == this)
        theMarker = nullptr;
}

const CInstanceMarker* CInstanceMarker::Current()
{
    return theMarker;
}

CString CInstanceMarker::TempFolderName()
{
    CString strName = kTempFolderBase;
    if (theMarker != nullptr && theMarker->IsAnotherInstanceRunning())
        strName.AppendFormat(_T("_%lu"), ::GetCurrentProcessId());
    return strName + _T("\\");
}
