/*
 * Opens a recordset by storing type, SQL text and options in its members first, because the
 * allocation and execution calls that follow take no arguments.
 */
#include "RecordsetEx.h"

BOOL CRecordsetEx::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions)
{
    ASSERT(!IsOpen());
    m_nOpenType = nOpenType == AFX_DB_USE_DEFAULT_TYPE ? (UINT)snapshot : nOpenType;
    m_strSQL = lpszSQL != NULL ? lpszSQL : (LPCTSTR)GetDefaultSQL();
    m_dwOptions = dwOptions;
    try {
        AllocHstmt();
    } catch (CException* pException) {
        pException->Delete();
        return FALSE;
    }
    ExecuteAndMoveFirst();
    return TRUE;
}
