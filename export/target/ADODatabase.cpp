/*
 * Wraps a target connection so that COM failures while opening or executing come back as false
 * with a kept error. Open and Execute catch _com_error and hand it to RecordError, which builds
 * the kept texts with the password of the current connection string taken out. COM is entered
 * before the connection is made and left after it is released.
 */
#include "ADODatabase.h"

#include "ADOTargetConnection.h"
#include "ConnectionString.h"

namespace {

// A missing source or description prints as the C library prints a null string.
CString OrNullText(const _bstr_t& text)
{
    return !text ? CString(_T("(null)")) : CString(static_cast<const wchar_t*>(text));
}

} // namespace

CADODatabase::CADODatabase() : CADODatabase(nullptr)
{
}

CADODatabase::CADODatabase(ITargetConnection* pConnection) : m_hrLastError(S_OK)
{
    // COM first: ADO's object is made in this apartment.
    m_hrComInit = ::CoInitialize(NULL);
    m_pConnection.reset(pConnection != nullptr ? pConnection : new CADOTargetConnection);
}

CADODatabase::~CADODatabase()
{
    try {
        Close();
    } catch (const _com_error&) {
        // Nothing can report it here; the connection goes with the object.
    }
    // The connection must be released while COM is still initialised; left to the member's own
    // destructor, it would go after CoUninitialize.
    m_pConnection.reset();
    // S_FALSE, COM already initialised on this thread, also counts as success and needs its own
    // CoUninitialize; a failed CoInitialize must not be balanced.
    if (SUCCEEDED(m_hrComInit))
        ::CoUninitialize();
}

bool CADODatabase::Open(LPCTSTR lpszConnection)
{
    try {
        if (m_pConnection->IsOpen())
            m_pConnection->Close();
        // Stored before connecting, so that a failing Open is reported, and its password scrubbed,
        // with the string just tried.
        if (lpszConnection != NULL && *lpszConnection != 0)
            m_strConnection = lpszConnection;
        m_pConnection->Open(_bstr_t(static_cast<LPCWSTR>(m_strConnection)));
        return true;
    } catch (const _com_error& error) {
        RecordError(error);
        return false;
    }
}

bool CADODatabase::Execute(LPCTSTR lpszStatement)
{
    try {
        m_pConnection->Execute(_bstr_t(lpszStatement));
        return true;
    } catch (const _com_error& error) {
        RecordError(error);
        return false;
    }
}

void CADODatabase::Close()
{
    if (m_pConnection->IsOpen())
        m_pConnection->Close();
}

bool CADODatabase::IsOpen()
{
    try {
        return m_pConnection->IsOpen();
    } catch (const _com_error&) {
        return false;
    }
}

void CADODatabase::RecordError(const _com_error& error)
{
    CString strReport;
    strReport.Format(_T("CADODataBase Error\n\tCode = %08lx\n\tCode meaning = %s\n\tSource = %s\n\tDescription = %s\n"),
                     (unsigned long)error.Error(), error.ErrorMessage(), (LPCTSTR)OrNullText(error.Source()),
                     (LPCTSTR)OrNullText(error.Description()));
    const _bstr_t description = error.Description();
    // A missing description is kept as an empty string here, whereas the report shows "(null)".
    m_strErrorDescription = CConnectionString::ScrubSecrets(!description ? CString() : CString((LPCWSTR)description),
                                                            m_strConnection);
    m_strLastError = _T("Connection String = ") + CConnectionString::MaskSecrets(m_strConnection) + _T("\n")
                     + CConnectionString::ScrubSecrets(strReport, m_strConnection);
    m_hrLastError = error.Error();
}
