// afxdb.h - the class library's ODBC database classes.
//   CDBException   - an ODBC failure: the return code, the driver's messages and their state/native/origin lines
//   CDatabase      - one ODBC connection (m_hdbc) on the process's shared ODBC environment
//   CODBCFieldInfo - one result column: name, SQL type, size, decimal digits, nullability
//   CRecordset     - the result of one statement, read row by row; values by column index or name
//   AFX_ODBC_CALL  - calls an ODBC function again while it answers SQL_STILL_EXECUTING
//
// Failures are thrown as CDBException*: from a function's own driver diagnostics, or with one of the
// AFX_SQL_ERROR_* codes below when the layer itself refuses (no current record, a forward-only move back...).
#pragma once
#ifndef __AFXDB_H__
#define __AFXDB_H__

#include "afx.h"
#include "afxcoll.h"
#include <sql.h>
#include <sqlext.h>

// Codes of failures this layer finds itself (m_nRetCode of a CDBException); driver failures keep the ODBC code.
#define AFX_SQL_ERROR 1000
#define AFX_SQL_ERROR_CONNECT_FAIL (AFX_SQL_ERROR + 2)
#define AFX_SQL_ERROR_EMPTY_COLUMN_LIST (AFX_SQL_ERROR + 4)
#define AFX_SQL_ERROR_FIELD_NOT_FOUND (AFX_SQL_ERROR + 5)
#define AFX_SQL_ERROR_NO_CURRENT_RECORD (AFX_SQL_ERROR + 8)
#define AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY (AFX_SQL_ERROR + 10)
#define AFX_SQL_ERROR_ODBC_LOAD_FAILED (AFX_SQL_ERROR + 15)

// The open type a recordset takes when Open is given none.
#define AFX_DB_USE_DEFAULT_TYPE (0xFFFFFFFF)

// Repeats the call while the driver still executes the statement; the result is left in nRetCode.
#define AFX_ODBC_CALL(SQLFunc) \
    do { \
        nRetCode = (SQLFunc); \
    } while (nRetCode == SQL_STILL_EXECUTING)
#define AFX_SQL_SYNC(SQLFunc) AFX_ODBC_CALL(SQLFunc)
#define AFX_SQL_ASYNC(prs, SQLFunc) AFX_ODBC_CALL(SQLFunc)

class CDatabase;
class CRecordset;

// The process's ODBC environment (ODBC 3), made when the first connection opens and freed after the last.
HENV AFXAPI AfxGetHENV();

/////////////////////////////////////////////////////////////////////////////
// CDBException

class CDBException : public CException
{
    DECLARE_DYNAMIC(CDBException)
public:
    explicit CDBException(RETCODE nRetCode = SQL_SUCCESS);

    // Reads every diagnostic record of the statement (or, without one, of the connection): each message goes
    // into m_strError and its "State:%s,Native:%ld,Origin:%s" line into m_strStateNativeOrigin, one line each.
    // The origin is the message's leading "[vendor][component]" part, which m_strError leaves out.
    virtual void BuildErrorString(CDatabase* pdb, HSTMT hstmt, BOOL bTrace = TRUE);
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override
    {
        return static_cast<const CDBException*>(this)->GetErrorMessage(lpszError, nMaxError, pnHelpContext);
    }

    RETCODE m_nRetCode;
    CString m_strError;
    CString m_strStateNativeOrigin;

private:
    void AddDiagnostics(SQLSMALLINT nHandleType, SQLHANDLE handle);
};

// Throws a CDBException for the code with the diagnostics of hstmt (or of pdb's connection).
[[noreturn]] void AFXAPI AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, HSTMT hstmt);

/////////////////////////////////////////////////////////////////////////////
// CDatabase

class CDatabase : public CObject
{
    DECLARE_DYNAMIC(CDatabase)
public:
    enum DbOpenOptions
    {
        openExclusive = 0x0001,
        openReadOnly = 0x0002,
        useCursorLib = 0x0004,
        noOdbcDialog = 0x0008,
        forceOdbcDialog = 0x0010,
    };

    CDatabase();
    virtual ~CDatabase();

    // Connects with the connection string (a leading "ODBC;" is dropped). With noOdbcDialog the driver never asks
    // for missing values. TRUE when connected, FALSE when the user cancelled the driver's dialog; any other
    // failure throws CDBException with the driver's diagnostics.
    virtual BOOL OpenEx(LPCTSTR lpszConnectString, DWORD dwOptions = 0);
    // The older form: a data source name, then the rest of the connection string.
    virtual BOOL Open(LPCTSTR lpszDSN, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE,
                      LPCTSTR lpszConnect = _T("ODBC;"), BOOL bUseCursorLib = TRUE);
    // Closes the recordsets still open on it, disconnects and frees the connection; nothing when closed.
    virtual void Close();

    BOOL IsOpen() const { return m_hdbc != SQL_NULL_HDBC; }
    // "ODBC;" and the connection string the driver completed.
    const CString GetConnect() const { return m_strConnect; }
    CString GetDatabaseName() const;
    BOOL CanUpdate() const { return m_bUpdatable; }

    void SetLoginTimeout(DWORD dwSeconds) { m_dwLoginTimeout = dwSeconds; }
    void SetQueryTimeout(DWORD dwSeconds) { m_dwQueryTimeout = dwSeconds; }
    // Runs a statement that returns no rows; throws CDBException when it fails.
    void ExecuteSQL(LPCTSTR lpszSQL);

    // Applies the query timeout to every statement made on the connection; a driver without timeouts is fine.
    virtual void OnSetOptions(HSTMT hstmt);
    // TRUE for SQL_SUCCESS, SQL_SUCCESS_WITH_INFO and SQL_NO_DATA_FOUND.
    BOOL Check(RETCODE nRetCode) const;
    [[noreturn]] void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = SQL_NULL_HSTMT);

    HDBC m_hdbc;
    CString m_strConnect;
    DWORD m_dwLoginTimeout;
    DWORD m_dwQueryTimeout;
    BOOL m_bUpdatable;

protected:
    void AllocConnect(DWORD dwOptions);
    // FALSE when the user cancelled; throws for every other failure.
    BOOL Connect(DWORD dwOptions);
    void Free();

private:
    friend class CRecordset;
    CPtrList m_listRecordsets;   // the recordsets open on this connection, closed before it
    BOOL m_bHoldsEnvironment;
};

/////////////////////////////////////////////////////////////////////////////
// CODBCFieldInfo

struct CODBCFieldInfo
{
    CString m_strName;
    SWORD m_nSQLType;
    SQLULEN m_nPrecision;
    SWORD m_nScale;
    SWORD m_nNullability;
};

/////////////////////////////////////////////////////////////////////////////
// CRecordset: rows are fetched one at a time; values are read with SQLGetData, so each column of a row is read
// once and, with most drivers, in column order.

class CRecordset : public CObject
{
    DECLARE_DYNAMIC(CRecordset)
public:
    enum OpenType { dynaset, snapshot, forwardOnly, dynamic };
    enum OpenOptions
    {
        none = 0x0,
        readOnly = 0x0004,
        appendOnly = 0x0008,
        skipDeletedRecords = 0x0010,
        noDirtyFieldCheck = 0x0020,
        useBookmarks = 0x0100,
        useMultiRowFetch = 0x0200,
        userAllocMultiRowBuffers = 0x0400,
        useExtendedFetch = 0x0800,
        executeDirect = 0x2000,
    };

    // Without a database the recordset opens one of its own with GetDefaultConnect and closes it with itself.
    explicit CRecordset(CDatabase* pDatabase = NULL);
    virtual ~CRecordset();

    // Runs the statement and moves to its first row. lpszSQL is a statement beginning with SELECT or {CALL (used
    // as given), a table name (all its columns), or NULL (GetDefaultSQL); a filter and sort are added to a
    // statement built here. TRUE when it ran; failures throw CDBException.
    virtual BOOL Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = NULL, DWORD dwOptions = none);
    virtual void Close();

    BOOL IsOpen() const { return m_hstmt != SQL_NULL_HSTMT; }
    BOOL IsBOF() const { return m_bBOF; }
    BOOL IsEOF() const { return m_bEOF; }
    // Fetches the next row; past the last one IsEOF becomes TRUE. Throws at the end already.
    void MoveNext();
    // A forward-only recordset moves on only.
    void MovePrev();

    // The value of a column of the current row as text (empty for NULL); the index counts from 0.
    void GetFieldValue(short nIndex, CString& strValue);
    void GetFieldValue(LPCTSTR lpszName, CString& strValue);
    short GetODBCFieldCount() const { return m_nResultCols; }
    void GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldinfo) const;
    void GetODBCFieldInfo(LPCTSTR lpszName, CODBCFieldInfo& fieldinfo) const;

    virtual CString GetDefaultConnect() { return _T("ODBC;"); }
    virtual CString GetDefaultSQL() { return CString(); }
    virtual void OnSetOptions(HSTMT hstmt);

    BOOL Check(RETCODE nRetCode) const;
    [[noreturn]] void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = SQL_NULL_HSTMT);

    HSTMT m_hstmt;
    CDatabase* m_pDatabase;
    CString m_strSQL;
    CString m_strFilter;
    CString m_strSort;
    UINT m_nFields;   // bound fields: this layer binds none
    UINT m_nParams;

protected:
    // The steps of Open, in order; a recordset that opens differently runs them itself.
    // Opens the recordset's own database when it has none, then allocates the statement handle.
    void AllocHstmt();
    // The steps after the statement handle, for m_strSQL: options, status arrays, prepare and execute, result
    // columns, rowset and the first row. A failure closes the recordset and is thrown on.
    void ExecuteAndMoveFirst();
    // Status arrays for bound fields and parameters (none in this layer: nothing to allocate).
    void AllocStatusArrays();
    // Prepares and executes m_strSQL on m_hstmt (directly with executeDirect); throws when either fails.
    virtual void PrepareAndExecute();
    // Reads the count and the descriptions of the result columns into m_rgODBCFieldInfos.
    void AllocAndCacheFieldInfo();
    // Room for one row: values are read with SQLGetData, so only the position is kept.
    void AllocRowset();
    // Fetches the first row and sets the start and end flags (both TRUE for an empty result).
    void MoveFirstRow();
    // Fetches one row; FALSE at the end.
    BOOL FetchRow();
    // The statement when lpszSQL names a table, with the filter and the sort.
    CString BuildSQL(LPCTSTR lpszSQL);
    // A field index of the current row's result, checked.
    short FieldIndex(LPCTSTR lpszName) const;

    UINT m_nOpenType;
    DWORD m_dwOptions;
    BOOL m_bBOF;
    BOOL m_bEOF;
    short m_nResultCols;
    CODBCFieldInfo* m_rgODBCFieldInfos;
    BOOL m_bRecordsetDb;   // m_pDatabase was made by this recordset
};

#endif // __AFXDB_H__
