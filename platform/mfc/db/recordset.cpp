// CRecordset: one statement's result, fetched row by row, with its values read as text.
#include "afxdb.h"

// Runs a statement and walks forward through its rows. Open allocates the statement handle, builds
// the SQL and leaves the rest to ExecuteAndMoveFirst, which executes, caches the column
// descriptions and fetches the first row. After that GetFieldValue reads from the current row and
// MoveNext replaces it. An open recordset is on its database's list, so that CDatabase::Close can
// close it, and Close undoes all of this, including a database the recordset made itself.
IMPLEMENT_DYNAMIC(CRecordset, CObject)

CRecordset::CRecordset(CDatabase* pDatabase)
    : m_hstmt(SQL_NULL_HSTMT), m_pDatabase(pDatabase), m_nFields(0), m_nParams(0), m_nOpenType(snapshot),
      m_dwOptions(none), m_bBOF(TRUE), m_bEOF(TRUE), m_nResultCols(0), m_rgODBCFieldInfos(NULL),
      m_bRecordsetDb(FALSE)
{
}

CRecordset::~CRecordset()
{
    Close();
}

BOOL CRecordset::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions)
{
    ASSERT(!IsOpen());
    // The default type becomes snapshot, which OnSetOptions turns into a static cursor.
    m_nOpenType = nOpenType == AFX_DB_USE_DEFAULT_TYPE ? (UINT)snapshot : nOpenType;
    m_dwOptions = dwOptions;
    AllocHstmt();
    try {
        // BuildSQL throws on an empty statement when the handle is already allocated and listed,
        // so Close has to undo that before the exception goes on.
        m_strSQL = BuildSQL(lpszSQL);
    } catch (CException*) {
        Close();
        throw;
    }
    ExecuteAndMoveFirst();
    return TRUE;
}

void CRecordset::ExecuteAndMoveFirst()
{
    // The order matters: cursor options must be set before execution, the column count is known
    // only after it, and MoveFirstRow relies on that count.
    try {
        OnSetOptions(m_hstmt);
        if (m_nFields != 0 || m_nParams != 0)
            AllocStatusArrays();
        PrepareAndExecute();
        AllocAndCacheFieldInfo();
        AllocRowset();
        MoveFirstRow();
    } catch (CException*) {
        // The exception already carries its diagnostics as text, so closing the statement here
        // loses nothing.
        Close();
        throw;
    }
}

// Statements starting with SELECT or {CALL, in either case, are used as they are, and m_strFilter
// and m_strSort are then ignored. Anything else is taken as a table name: "Orders" with filter
// "Qty > 5" and sort "Id" gives "SELECT * FROM Orders WHERE Qty > 5 ORDER BY Id".
CString CRecordset::BuildSQL(LPCTSTR lpszSQL)
{
    CString strSQL(lpszSQL != NULL ? lpszSQL : (LPCTSTR)GetDefaultSQL());
    strSQL.Trim();
    if (strSQL.IsEmpty())
        ThrowDBException(AFX_SQL_ERROR_EMPTY_COLUMN_LIST);
    CString strStart = strSQL.Left(6);
    if (strStart.CompareNoCase(_T("SELECT")) == 0 || strSQL.Left(5).CompareNoCase(_T("{CALL")) == 0)
        return strSQL;
    // A table name: no fields are bound in this layer, so every column is selected.
    CString strBuilt = _T("SELECT * FROM ") + strSQL;
    if (!m_strFilter.IsEmpty())
        strBuilt += _T(" WHERE ") + m_strFilter;
    if (!m_strSort.IsEmpty())
        strBuilt += _T(" ORDER BY ") + m_strSort;
    return strBuilt;
}

void CRecordset::AllocHstmt()
{
    // Without a database from the caller the recordset makes one, and m_bRecordsetDb records that
    // Close must delete it.
    if (m_pDatabase == NULL) {
        m_pDatabase = new CDatabase;
        m_bRecordsetDb = TRUE;
    }
    if (!m_pDatabase->IsOpen())
        m_pDatabase->OpenEx(GetDefaultConnect(), 0);
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    SQLRETURN nRetCode = ::SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &hstmt);
    if (!Check(nRetCode))
        ThrowDBException(nRetCode);
    m_hstmt = hstmt;
    // Listed only once the handle exists; CDatabase::Close finds the recordset here and closes it
    // before disconnecting.
    m_pDatabase->m_listRecordsets.AddTail(this);
}

void CRecordset::OnSetOptions(HSTMT hstmt)
{
    // The database's settings, such as the query timeout, come first. Then dynamic asks for a
    // dynamic cursor, dynaset for a keyset-driven one, and types without a case of their own for a
    // static one.
    m_pDatabase->OnSetOptions(hstmt);
    // Forward-only and read-only is every driver's cheapest cursor; the other types ask for a static one, which a
    // driver may lower (it answers with information, not an error).
    SQLULEN nCursor = m_nOpenType == forwardOnly ? SQL_CURSOR_FORWARD_ONLY
                    : m_nOpenType == dynamic     ? SQL_CURSOR_DYNAMIC
                    : m_nOpenType == dynaset     ? SQL_CURSOR_KEYSET_DRIVEN
                                                 : SQL_CURSOR_STATIC;
    ::SQLSetStmtAttr(hstmt, SQL_ATTR_CURSOR_TYPE, (SQLPOINTER)nCursor, 0);
    if (m_dwOptions & readOnly)
        ::SQLSetStmtAttr(hstmt, SQL_ATTR_CONCURRENCY, (SQLPOINTER)(UINT_PTR)SQL_CONCUR_READ_ONLY, 0);
}

void CRecordset::AllocStatusArrays()
{
    ASSERT(m_nFields == 0 && m_nParams == 0);
}

void CRecordset::PrepareAndExecute()
{
    SQLRETURN nRetCode;
    // executeDirect sends the text in one call; otherwise it is prepared and then executed.
    if (m_dwOptions & executeDirect) {
        AFX_ODBC_CALL(::SQLExecDirectW(m_hstmt, (SQLWCHAR*)(LPCWSTR)m_strSQL, SQL_NTS));
        if (!Check(nRetCode))
            ThrowDBException(nRetCode);
        return;
    }
    AFX_ODBC_CALL(::SQLPrepareW(m_hstmt, (SQLWCHAR*)(LPCWSTR)m_strSQL, SQL_NTS));
    if (!Check(nRetCode))
        ThrowDBException(nRetCode);
    AFX_ODBC_CALL(::SQLExecute(m_hstmt));
    if (!Check(nRetCode))
        ThrowDBException(nRetCode);
}

void CRecordset::AllocAndCacheFieldInfo()
{
    SQLRETURN nRetCode;
    SQLSMALLINT nColumns = 0;
    AFX_ODBC_CALL(::SQLNumResultCols(m_hstmt, &nColumns));
    if (!Check(nRetCode))
        ThrowDBException(nRetCode);
    // Clearing the pointer and setting the count first lets Close clean up properly if a later
    // call throws.
    delete[] m_rgODBCFieldInfos;
    m_rgODBCFieldInfos = NULL;
    m_nResultCols = nColumns;
    // A statement without a result set, such as one called for its effect, has no columns;
    // MoveFirstRow then fetches nothing.
    if (nColumns <= 0)
        return;
    m_rgODBCFieldInfos = new CODBCFieldInfo[nColumns];
    for (SQLSMALLINT nColumn = 1; nColumn <= nColumns; ++nColumn) {
        // ODBC numbers columns from 1, the array from 0.
        CODBCFieldInfo& info = m_rgODBCFieldInfos[nColumn - 1];
        SQLWCHAR szName[257] = {};
        SQLSMALLINT nNameLength = 0;
        SQLSMALLINT nType = 0, nScale = 0, nNullable = 0;
        SQLULEN nPrecision = 0;
        AFX_ODBC_CALL(::SQLDescribeColW(m_hstmt, nColumn, szName, (SQLSMALLINT)_countof(szName), &nNameLength,
                                        &nType, &nPrecision, &nScale, &nNullable));
        if (!Check(nRetCode))
            ThrowDBException(nRetCode);
        info.m_strName = (LPCWSTR)szName;
        info.m_nSQLType = nType;
        info.m_nPrecision = nPrecision;
        info.m_nScale = nScale;
        info.m_nNullability = nNullable;
    }
}

void CRecordset::AllocRowset()
{
    // One row at a time, read with SQLGetData: the driver keeps the row, nothing is bound here.
    ::SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)1, 0);
}

BOOL CRecordset::FetchRow()
{
    SQLRETURN nRetCode;
    AFX_ODBC_CALL(::SQLFetch(m_hstmt));
    // Tested before Check, which would take the end of the rows for a fetched row.
    if (nRetCode == SQL_NO_DATA)
        return FALSE;
    if (!Check(nRetCode))
        ThrowDBException(nRetCode);
    return TRUE;
}

void CRecordset::MoveFirstRow()
{
    // Fetching from a statement without a result set is an error in ODBC, hence the column test.
    // Both flags TRUE mean an empty result; both FALSE mean that the first row is current.
    BOOL bRow = m_nResultCols > 0 && FetchRow();
    m_bBOF = m_bEOF = !bRow;
}

void CRecordset::MoveNext()
{
    ASSERT(IsOpen());
    if (m_bEOF)
        ThrowDBException(AFX_SQL_ERROR_NO_CURRENT_RECORD);
    // Stepping past the last row sets only m_bEOF, which tells a finished result from an empty
    // one. Another call then throws.
    m_bBOF = FALSE;
    if (!FetchRow())
        m_bEOF = TRUE;
}

void CRecordset::MovePrev()
{
    ThrowDBException(AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY);
}

void CRecordset::GetFieldValue(short nIndex, CString& strValue)
{
    ASSERT(IsOpen());
    if (m_bEOF)
        ThrowDBException(AFX_SQL_ERROR_NO_CURRENT_RECORD);
    // nIndex counts from 0; with 3 columns, 0 to 2 are accepted.
    if (nIndex < 0 || nIndex >= m_nResultCols)
        ThrowDBException(AFX_SQL_ERROR_FIELD_NOT_FOUND);
    // Emptied first, so a NULL column and an empty text both come back as an empty string.
    strValue.Empty();
    // Long values come in pieces: each call returns the next part, with 01004 (truncated) until the last.
    for (;;) {
        WCHAR szPart[512];
        SQLLEN nIndicator = 0;
        SQLRETURN nRetCode;
        AFX_ODBC_CALL(::SQLGetData(m_hstmt, (SQLUSMALLINT)(nIndex + 1), SQL_C_WCHAR, szPart, sizeof(szPart),
                                   &nIndicator));
        if (nRetCode == SQL_NO_DATA)
            return;
        if (!Check(nRetCode))
            ThrowDBException(nRetCode);
        if (nIndicator == SQL_NULL_DATA)
            return;
        // The characters of this part: the whole buffer less its terminator when the value goes on.
        const size_t nBufferChars = _countof(szPart) - 1;
        // The indicator is in bytes and tells what was left before this call. The buffer holds 511
        // characters and a terminator, so 1200 characters arrive as 511 (indicator 2400), 511
        // (1378) and 178 (356).
        size_t nChars = (nIndicator == SQL_NO_TOTAL || (size_t)nIndicator / sizeof(WCHAR) > nBufferChars)
                            ? nBufferChars
                            : (size_t)nIndicator / sizeof(WCHAR);
        strValue.Append(szPart, (int)nChars);
        // SQL_SUCCESS marks the last part; SQL_SUCCESS_WITH_INFO means that more follows.
        if (nRetCode == SQL_SUCCESS)
            return;
    }
}

// Ignores case, and the first match wins when two columns share a name. The const_cast is needed
// because ThrowDBException is not const.
short CRecordset::FieldIndex(LPCTSTR lpszName) const
{
    for (short i = 0; i < m_nResultCols; ++i)
        if (m_rgODBCFieldInfos[i].m_strName.CompareNoCase(lpszName) == 0)
            return i;
    const_cast<CRecordset*>(this)->ThrowDBException(AFX_SQL_ERROR_FIELD_NOT_FOUND);
}

void CRecordset::GetFieldValue(LPCTSTR lpszName, CString& strValue)
{
    GetFieldValue(FieldIndex(lpszName), strValue);
}

void CRecordset::GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldinfo) const
{
    ASSERT(nIndex >= 0 && nIndex < m_nResultCols);
    if (nIndex >= 0 && nIndex < m_nResultCols)
        fieldinfo = m_rgODBCFieldInfos[nIndex];
}

void CRecordset::GetODBCFieldInfo(LPCTSTR lpszName, CODBCFieldInfo& fieldinfo) const
{
    fieldinfo = m_rgODBCFieldInfos[FieldIndex(lpszName)];
}

// Also runs from the destructor and from failed opens, so each step copes with something that was
// never allocated.
void CRecordset::Close()
{
    if (m_hstmt != SQL_NULL_HSTMT) {
        ::SQLFreeStmt(m_hstmt, SQL_CLOSE);
        ::SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
        m_hstmt = SQL_NULL_HSTMT;
    }
    if (m_pDatabase != NULL) {
        // The recordset must leave the list before an owned database is deleted below, because
        // that database's own Close would otherwise call back into this one.
        POSITION pos = m_pDatabase->m_listRecordsets.Find(this);
        if (pos != NULL)
            m_pDatabase->m_listRecordsets.RemoveAt(pos);
    }
    delete[] m_rgODBCFieldInfos;
    m_rgODBCFieldInfos = NULL;
    m_nResultCols = 0;
    m_bBOF = m_bEOF = TRUE;
    if (m_bRecordsetDb) {
        delete m_pDatabase;
        // Back to NULL, so that the next Open makes a new database.
        m_pDatabase = NULL;
        m_bRecordsetDb = FALSE;
    }
}

BOOL CRecordset::Check(RETCODE nRetCode) const
{
    return nRetCode == SQL_SUCCESS || nRetCode == SQL_SUCCESS_WITH_INFO || nRetCode == SQL_NO_DATA_FOUND;
}

// Without a handle from the caller the recordset's own statement supplies the diagnostics.
void CRecordset::ThrowDBException(RETCODE nRetCode, HSTMT hstmt)
{
    AfxThrowDBException(nRetCode, m_pDatabase, hstmt != SQL_NULL_HSTMT ? hstmt : m_hstmt);
}
