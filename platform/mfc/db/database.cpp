// CDatabase: one ODBC connection, and the process's ODBC environment shared by all of them.
#include "afxdb.h"

// Opens, uses and tears down an ODBC connection. Open folds its separate arguments into one
// connection string for OpenEx, which allocates the handle through AllocConnect and logs in
// through Connect; a failed allocation or login is thrown as a CDBException. The environment
// handle is shared through a user count kept under a lock, and m_bHoldsEnvironment makes a
// connection count at most once. Teardown has a fixed order: recordsets, disconnect, connection
// handle, environment.
IMPLEMENT_DYNAMIC(CDatabase, CObject)

namespace {

// Connections hold the environment; the last one to close frees it.
struct OdbcEnvironment
{
    // AcquireEnvironment and ReleaseEnvironment change henv and nUsers only under this lock.
    // Whenever it is free, henv is non-null exactly while nUsers is above zero.
    CRITICAL_SECTION lock;
    HENV henv = SQL_NULL_HENV;
    int nUsers = 0;

    OdbcEnvironment() { ::InitializeCriticalSection(&lock); }
    ~OdbcEnvironment() { ::DeleteCriticalSection(&lock); }
};

OdbcEnvironment& Environment()
{
    static OdbcEnvironment s_environment;
    return s_environment;
}

// SQL_NULL_HENV when the driver manager cannot make one.
HENV AcquireEnvironment()
{
    OdbcEnvironment& env = Environment();
    ::EnterCriticalSection(&env.lock);
    if (env.henv == SQL_NULL_HENV) {
        SQLHENV henv = SQL_NULL_HENV;
        SQLRETURN nRetCode = ::SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &henv);
        // The ODBC version has to be set before a connection handle can be allocated on the
        // environment, so henv is stored only after that.
        if (nRetCode == SQL_SUCCESS || nRetCode == SQL_SUCCESS_WITH_INFO) {
            ::SQLSetEnvAttr(henv, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)(UINT_PTR)SQL_OV_ODBC3, 0);
            env.henv = henv;
        }
    }
    HENV henv = env.henv;
    // Only a successful call is counted, so a caller that got SQL_NULL_HENV must not call
    // ReleaseEnvironment.
    if (henv != SQL_NULL_HENV)
        ++env.nUsers;
    ::LeaveCriticalSection(&env.lock);
    return henv;
}

void ReleaseEnvironment()
{
    OdbcEnvironment& env = Environment();
    ::EnterCriticalSection(&env.lock);
    // With two users, the first release leaves 1 and keeps the handle; the second reaches 0 and
    // frees it. Clearing henv makes the next AcquireEnvironment allocate a new one.
    if (env.nUsers > 0 && --env.nUsers == 0) {
        ::SQLFreeHandle(SQL_HANDLE_ENV, env.henv);
        env.henv = SQL_NULL_HENV;
    }
    ::LeaveCriticalSection(&env.lock);
}

} // namespace

// Lends the handle without counting a user: it is SQL_NULL_HENV until a connection has acquired
// the environment, and goes stale once the last one releases it.
HENV AFXAPI AfxGetHENV()
{
    return Environment().henv;
}

CDatabase::CDatabase()
    : m_hdbc(SQL_NULL_HDBC), m_dwLoginTimeout(15), m_dwQueryTimeout(15), m_bUpdatable(FALSE),
      m_bHoldsEnvironment(FALSE)
{
}

CDatabase::~CDatabase()
{
    Close();
}

// The "ODBC;" prefix is taken off before the DSN goes in front, so it appears once: DSN "Sales"
// with "ODBC;UID=app" becomes "ODBC;DSN=Sales;UID=app". Without a DSN the string goes to OpenEx as
// it is.
BOOL CDatabase::Open(LPCTSTR lpszDSN, BOOL bExclusive, BOOL bReadOnly, LPCTSTR lpszConnect, BOOL bUseCursorLib)
{
    CString strConnect(lpszConnect != NULL ? lpszConnect : _T(""));
    if (lpszDSN != NULL && *lpszDSN != 0) {
        if (strConnect.Left(5).CompareNoCase(_T("ODBC;")) == 0)
            strConnect = strConnect.Mid(5);
        strConnect = _T("ODBC;DSN=") + CString(lpszDSN) + _T(";") + strConnect;
    }
    DWORD dwOptions = (bExclusive ? openExclusive : 0) | (bReadOnly ? openReadOnly : 0)
                      | (bUseCursorLib ? useCursorLib : 0);
    return OpenEx(strConnect, dwOptions);
}

// Returns FALSE only when the driver's dialog was cancelled; other failures arrive as exceptions.
BOOL CDatabase::OpenEx(LPCTSTR lpszConnectString, DWORD dwOptions)
{
    ASSERT(!IsOpen());
    ASSERT(!(dwOptions & noOdbcDialog) || !(dwOptions & forceOdbcDialog));
    m_strConnect = lpszConnectString != NULL ? lpszConnectString : _T("");
    if (m_strConnect.Left(5).CompareNoCase(_T("ODBC;")) != 0)
        m_strConnect = _T("ODBC;") + m_strConnect;
    m_bUpdatable = !(dwOptions & openReadOnly);

    AllocConnect(dwOptions);
    // On a cancel, Connect leaves the handle allocated, so it is freed here and the object can be
    // opened again.
    if (!Connect(dwOptions)) {
        Free();
        return FALSE;
    }
    return TRUE;
}

void CDatabase::AllocConnect(DWORD dwOptions)
{
    if (!m_bHoldsEnvironment) {
        if (AcquireEnvironment() == SQL_NULL_HENV)
            AfxThrowDBException(AFX_SQL_ERROR_ODBC_LOAD_FAILED, this, SQL_NULL_HSTMT);
        m_bHoldsEnvironment = TRUE;
    }
    SQLHDBC hdbc = SQL_NULL_HDBC;
    SQLRETURN nRetCode = ::SQLAllocHandle(SQL_HANDLE_DBC, AfxGetHENV(), &hdbc);
    if (!Check(nRetCode)) {
        Free();
        AfxThrowDBException(nRetCode, this, SQL_NULL_HSTMT);
    }
    m_hdbc = hdbc;
    // The login timeout has to be set before connecting to have an effect; zero leaves the
    // driver's default in place.
    if (m_dwLoginTimeout != 0)
        ::SQLSetConnectAttr(m_hdbc, SQL_ATTR_LOGIN_TIMEOUT, (SQLPOINTER)(UINT_PTR)m_dwLoginTimeout, 0);
    if (dwOptions & openReadOnly)
        ::SQLSetConnectAttr(m_hdbc, SQL_ATTR_ACCESS_MODE, (SQLPOINTER)(UINT_PTR)SQL_MODE_READ_ONLY, 0);
}

BOOL CDatabase::Connect(DWORD dwOptions)
{
    SQLUSMALLINT nCompletion = SQL_DRIVER_COMPLETE;
    if (dwOptions & noOdbcDialog)
        nCompletion = SQL_DRIVER_NOPROMPT;
    else if (dwOptions & forceOdbcDialog)
        nCompletion = SQL_DRIVER_PROMPT;
    // A dialog needs an owner; without one the driver may only complete silently.
    HWND hWndOwner = nCompletion == SQL_DRIVER_NOPROMPT ? NULL : ::GetActiveWindow();
    if (hWndOwner == NULL)
        nCompletion = SQL_DRIVER_NOPROMPT;

    // OpenEx has made sure of the five-character "ODBC;" prefix, which is a convention of this
    // layer and not meant for the driver manager.
    CString strIn = m_strConnect.Mid(5);
    SQLWCHAR szOut[1024] = {};
    SQLSMALLINT nOutLength = 0;
    SQLRETURN nRetCode;
    AFX_ODBC_CALL(::SQLDriverConnectW(m_hdbc, hWndOwner, (SQLWCHAR*)(LPCWSTR)strIn, SQL_NTS, szOut,
                                      (SQLSMALLINT)_countof(szOut), &nOutLength, nCompletion));
    // This test must come before Check, which counts the same code as success and would report a
    // cancelled dialog as an open connection.
    if (nRetCode == SQL_NO_DATA)
        return FALSE;   // the user cancelled the driver's dialog
    if (!Check(nRetCode)) {
        // The diagnostics live on the connection handle: read them before it goes.
        CDBException* pException = new CDBException(nRetCode);
        pException->BuildErrorString(this, SQL_NULL_HSTMT);
        Free();
        THROW(pException);
    }
    // From here on m_strConnect holds the string as the driver completed it, including what was
    // entered in its dialog.
    m_strConnect = _T("ODBC;") + CString((LPCWSTR)szOut);
    return TRUE;
}

// Does not disconnect: ODBC refuses to free a handle that is still connected, so Close disconnects
// first. The connection handle goes before the environment it was allocated on.
void CDatabase::Free()
{
    if (m_hdbc != SQL_NULL_HDBC) {
        ::SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
        m_hdbc = SQL_NULL_HDBC;
    }
    if (m_bHoldsEnvironment) {
        ReleaseEnvironment();
        m_bHoldsEnvironment = FALSE;
    }
}

void CDatabase::Close()
{
    // Each recordset's Close takes itself off the list, which is what ends this loop. It has to
    // run before the disconnect, as the statements belong to the connection.
    while (!m_listRecordsets.IsEmpty())
        static_cast<CRecordset*>(m_listRecordsets.GetHead())->Close();
    if (m_hdbc != SQL_NULL_HDBC)
        ::SQLDisconnect(m_hdbc);
    Free();
}

CString CDatabase::GetDatabaseName() const
{
    ASSERT(IsOpen());
    SQLWCHAR szName[256] = {};
    // SQLGetInfoW takes its buffer size in bytes, hence sizeof; SQLDriverConnectW above counts
    // characters.
    SQLSMALLINT nLength = 0;
    ::SQLGetInfoW(m_hdbc, SQL_DATABASE_NAME, szName, (SQLSMALLINT)sizeof(szName), &nLength);
    return CString((LPCWSTR)szName);
}

void CDatabase::ExecuteSQL(LPCTSTR lpszSQL)
{
    ASSERT(IsOpen());
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    SQLRETURN nRetCode = ::SQLAllocHandle(SQL_HANDLE_STMT, m_hdbc, &hstmt);
    if (!Check(nRetCode))
        ThrowDBException(nRetCode);
    OnSetOptions(hstmt);
    AFX_ODBC_CALL(::SQLExecDirectW(hstmt, (SQLWCHAR*)lpszSQL, SQL_NTS));
    if (!Check(nRetCode)) {
        // The exception copies the statement's diagnostics, so they must be read before the handle
        // is freed.
        CDBException* pException = new CDBException(nRetCode);
        pException->BuildErrorString(this, hstmt);
        ::SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
        THROW(pException);
    }
    // Results of a batch are drained so the connection is free for the next statement.
    do {
        AFX_ODBC_CALL(::SQLMoreResults(hstmt));
    } while (nRetCode == SQL_SUCCESS || nRetCode == SQL_SUCCESS_WITH_INFO);
    ::SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
}

// Also called by CRecordset for its own statements. A timeout of (DWORD)-1 leaves the driver's
// default; 0 means no limit in ODBC.
void CDatabase::OnSetOptions(HSTMT hstmt)
{
    if (m_dwQueryTimeout != (DWORD)-1)
        ::SQLSetStmtAttr(hstmt, SQL_ATTR_QUERY_TIMEOUT, (SQLPOINTER)(UINT_PTR)m_dwQueryTimeout, 0);
}

// No data counts as success, since an UPDATE or DELETE that matches no row returns it. Callers to
// whom it means something else must test for it first.
BOOL CDatabase::Check(RETCODE nRetCode) const
{
    return nRetCode == SQL_SUCCESS || nRetCode == SQL_SUCCESS_WITH_INFO || nRetCode == SQL_NO_DATA_FOUND;
}

void CDatabase::ThrowDBException(RETCODE nRetCode, HSTMT hstmt)
{
    AfxThrowDBException(nRetCode, this, hstmt);
}
