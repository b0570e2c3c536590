/*
 * Drives ADO's Connection object through its raw COM interface and turns failing HRESULTs into
 * _com_error exceptions. The constructor keeps a creation failure instead of throwing; Connection
 * raises it when Open, Execute or Close needs the object, and Check raises the failures of the
 * calls themselves.
 */
#include "ADOTargetConnection.h"

// The header's extern declarations give these constants external linkage; a namespace-scope const
// would otherwise be private to its source file.
const CLSID CLSID_ADOConnection = {0x00000514, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};
const IID IID_ADOConnection = {0x00000550, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};

namespace {

// Open's options: no flags, so it returns once connected (not adAsyncConnect).
const LONG kOpenSynchronously = 0;

} // namespace

CADOTargetConnection::CADOTargetConnection() : m_pConnection(NULL), m_hrCreate(S_OK)
{
    m_hrCreate = ::CoCreateInstance(CLSID_ADOConnection, NULL, CLSCTX_ALL, IID_ADOConnection,
                                    reinterpret_cast<void**>(&m_pConnection));
    if (FAILED(m_hrCreate))
        m_pConnection = NULL;
}

CADOTargetConnection::~CADOTargetConnection()
{
    if (m_pConnection != NULL)
        m_pConnection->Release();
}

ADOConnection* CADOTargetConnection::Connection()
{
    // E_POINTER covers a creation that reported success yet left no object.
    if (m_pConnection == NULL)
        _com_issue_error(FAILED(m_hrCreate) ? m_hrCreate : E_POINTER);
    return m_pConnection;
}

void CADOTargetConnection::Check(HRESULT hr)
{
    if (FAILED(hr))
        _com_issue_errorex(hr, m_pConnection, IID_ADOConnection);
}

bool CADOTargetConnection::IsOpen()
{
    // A connection object that could not be made is closed; opening it raises why it is missing.
    if (m_pConnection == NULL)
        return false;
    LONG nState = adStateClosed;
    Check(m_pConnection->get_State(&nState));
    // Compares with closed rather than open, so a connection in another state, such as connecting,
    // counts as open too.
    return nState != adStateClosed;
}

void CADOTargetConnection::Open(const _bstr_t& connectionString)
{
    ADOConnection* pConnection = Connection();
    _bstr_t empty(L"");
    // User and password go in empty because the login is part of the connection string.
    Check(pConnection->Open(connectionString, empty, empty, kOpenSynchronously));
}

void CADOTargetConnection::Execute(const _bstr_t& statement)
{
    ADOConnection* pConnection = Connection();
    Check(pConnection->put_CursorLocation(adUseClient));
    IDispatch* pRecordset = NULL;
    HRESULT hr = pConnection->Execute(statement, NULL, adExecuteNoRecords, &pRecordset);
    // ADO hands back a (closed) recordset even for adExecuteNoRecords.
    if (pRecordset != NULL)
        pRecordset->Release();
    // Checked only after the release above, since Check throws and the recordset would leak.
    Check(hr);
}

void CADOTargetConnection::Close()
{
    Check(Connection()->Close());
}
