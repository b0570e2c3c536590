#include "BulkDataFile.h"

#include "File64.h"
#include "ScriptFiles.h"
#include "SqlNames.h"
#include "SqlTypes.h"

#include <vector>

namespace {

const DWORD kCopyBufferSize = 0x100000;     // 1 MiB
const TCHAR kBulkFileSuffix[] = _T("_Bulk");
const TCHAR kBulkSchema[] = _T("dbo");

bool CopyIntoBulkFile(CFile64& spill, CFile64& bulk, ULONGLONG nLength, const CString& strBulkPath,
                      CString& strError)
{
    BYTE prefix[4];
    for (int i = 0; i < 4; i++)
        prefix[i] = static_cast<BYTE>(nLength >> (8 * i));
    if (bulk.Write(prefix, sizeof(prefix)) != sizeof(prefix)) {
        strError = SystemErrorText(_T("Unable to write"), strBulkPath, ::GetLastError());
        return false;
    }
    std::vector<BYTE> buffer(kCopyBufferSize);
    ULONGLONG nCopied = 0;
    for (;;) {
        DWORD nRead = spill.Read(buffer.data(), kCopyBufferSize);
        if (nRead == 0)
            break;
        if (bulk.Write(buffer.data(), nRead) != nRead) {
            strError = SystemErrorText(_T("Unable to write"), strBulkPath, ::GetLastError());
            return false;
        }
        nCopied += nRead;
    }
    // The prefix promised nLength bytes; a spill file that shrank under us would make the file unreadable.
    if (nCopied != nLength) {
        strError = _T("The large value changed while it was copied into ") + strBulkPath;
        return false;
    }
    return true;
}

}  // namespace

CString BulkFileNameOf(const CString& strSpillPath)
{
    int nSlash = strSpillPath.ReverseFind(_T('\\'));
    return strSpillPath.Mid(nSlash + 1) + kBulkFileSuffix;
}

bool WriteBulkDataFile(const CString& strSpillPath, const CString& strBulkPath, CString& strError)
{
    CFile64 spill;
    if (!spill.Open(strSpillPath, CFile64::modeReadShared)) {
        strError = SystemErrorText(_T("Unable to read the large value in"), strSpillPath, ::GetLastError());
        return false;
    }
    const ULONGLONG nLength = spill.GetLength();
    if (nLength > 0xFFFFFFFFULL) {
        strError = _T("The large value is too long for a bulk file: ") + strSpillPath;
        return false;
    }
    CFile64 bulk;
    if (!bulk.Open(strBulkPath, CFile64::modeCreateFresh)) {
        strError = SystemErrorText(_T("Unable to create"), strBulkPath, ::GetLastError());
        return false;
    }
    bool bCopied = CopyIntoBulkFile(spill, bulk, nLength, strBulkPath, strError);
    bulk.Close();
    if (!bCopied) {
        ::DeleteFileW(strBulkPath);
        return false;
    }
    strError.Empty();
    return true;
}

CString BulkTableName(const CString& strColumnName)
{
    return _T("_") + strColumnName + _T("_BulkTemp");
}

CString BulkColumnTypeWord(UINT nType)
{
    switch (nType) {
    case kSqlTypeText:
    case kSqlTypeVarChar:
        return _T("text");
    case kSqlTypeNText:
    case kSqlTypeNVarChar:
        return _T("ntext");
    default:
        return _T("image");
    }
}

CString BulkLoadStatements(UINT nType, const CString& strTableName, const CString& strBulkPath)
{
    const CString strTable = QualifiedName(kBulkSchema, strTableName);
    CString strText;
    strText += _T("\r\nCREATE TABLE ") + strTable + _T("( BulkData ") + BulkColumnTypeWord(nType) + _T(" )\r\n");
    strText += _T("BULK INSERT ") + strTable + _T(" FROM ") + QuoteUnicodeLiteral(strBulkPath) +
               _T(" WITH (DATAFILETYPE  = 'native')\r\n");
    // RAISERROR reads its message as a format: a "%" of the path is written "%%".
    CString strMessage = _T("The large value was not loaded from ") + strBulkPath;
    strMessage.Replace(_T("%"), _T("%%"));
    strText += _T("IF (SELECT COUNT(*) FROM ") + strTable + _T(") <> 1 RAISERROR(") + QuoteUnicodeLiteral(strMessage) +
               _T(", 16, 1)");
    return strText;
}

CString BulkDropStatement(const CStringArray& tableNames)
{
    CString strText = _T("DROP TABLE ");
    for (INT_PTR i = 0; i < tableNames.GetSize(); i++) {
        if (i > 0)
            strText += _T(", ");
        strText += QualifiedName(kBulkSchema, tableNames[i]);
    }
    return strText;
}
