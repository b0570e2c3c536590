// RecordsetEx.h - a recordset that runs its SQL text exactly as given.
// Classes: CRecordsetEx.
//
// The class library's recordset treats text that does not begin with SELECT or {CALL as a table name and adds
// the filter and sort to what it builds; the catalog query of the database listing is sent as written instead.
// No fields are bound: values are read by column index.
#pragma once
#include <afxdb.h>

class CRecordsetEx : public CRecordset
{
public:
    explicit CRecordsetEx(CDatabase* pDatabase = NULL) : CRecordset(pDatabase) {}

    // TRUE when the statement ran (the first row, if any, is current). FALSE when no statement handle could be
    // had; a failure after that closes the recordset and is thrown on as CDBException.
    BOOL Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = NULL, DWORD dwOptions = none) override;
};
