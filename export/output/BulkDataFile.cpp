/*
 * Writes large column values as length-prefixed bulk files and builds the SQL that loads them into
 * one-column tables and drops those tables again. WriteBulkDataFile and WriteBulkDataBytes share
 * WriteBulkFile, which handles the size limit, the prefix and the clean-up, and give it a lambda
 * that writes the value itself. The statement builders touch no file and just return text. Load
 * and drop qualify the table name in the same way, so both must be given the same name.
 */
#include "BulkDataFile.h"

#include "File64.h"
#include "ScriptFiles.h"
#include "SqlNames.h"
#include "SqlTypes.h"

#include <algorithm>
#include <vector>

namespace {

const DWORD kCopyBufferSize = 0x100000;     // 1 MiB
const TCHAR kBulkFileSuffix[] = _T("_Bulk");
const TCHAR kBulkSchema[] = _T("dbo");

// Writes a bulk file of nLength bytes at strBulkPath, replacing an older one: the length prefix, then what writeBody
// writes (true when it wrote the whole value). A file that could not be written whole is removed.
template <class BODY>
bool WriteBulkFile(const CString& strBulkPath, ULONGLONG nLength, CString& strError, BODY writeBody)
{
    // Checked before the file is opened, so a refused value leaves an older bulk file in place.
    // 4294967295 bytes still pass; one more does not.
    if (nLength > 0xFFFFFFFFULL) {
        strError = _T("The large value is too long for a bulk file: ") + strBulkPath;
        return false;
    }
    CFile64 bulk;
    if (!bulk.Open(strBulkPath, CFile64::modeCreateFresh)) {
        strError = SystemErrorText(_T("Unable to create"), strBulkPath, ::GetLastError());
        return false;
    }
    BYTE prefix[4];
    // Lowest byte first: a length of 300 (0x12C) is written as 2C 01 00 00.
    for (int i = 0; i < 4; i++)
        prefix[i] = static_cast<BYTE>(nLength >> (8 * i));
    bool bWritten = bulk.Write(prefix, sizeof(prefix)) == sizeof(prefix);
    if (!bWritten)
        strError = SystemErrorText(_T("Unable to write"), strBulkPath, ::GetLastError());
    // After a failed prefix the body is skipped, which keeps the prefix's error text; otherwise
    // the body sets its own.
    bWritten = bWritten && writeBody(bulk);
    // Closed before the delete below, because Windows does not remove a file while a handle to it
    // is open.
    bulk.Close();
    if (!bWritten) {
        ::DeleteFileW(strBulkPath);
        return false;
    }
    strError.Empty();
    return true;
}

bool WriteChunk(CFile64& bulk, const BYTE* pBytes, DWORD nCount, const CString& strBulkPath, CString& strError)
{
    if (bulk.Write(pBytes, nCount) == nCount)
        return true;
    strError = SystemErrorText(_T("Unable to write"), strBulkPath, ::GetLastError());
    return false;
}

}  // namespace

CString BulkFileNameOf(const CString& strSpillPath)
{
    // Without a backslash ReverseFind gives -1, so Mid(0) takes the whole string.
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
    // Taken once up front because the prefix goes out before the bytes; the copy is later measured
    // against it, so a file that grew is refused too.
    const ULONGLONG nLength = spill.GetLength();
    return WriteBulkFile(strBulkPath, nLength, strError, [&](CFile64& bulk) {
        std::vector<BYTE> buffer(kCopyBufferSize);
        ULONGLONG nCopied = 0;
        for (DWORD nRead; (nRead = spill.Read(buffer.data(), kCopyBufferSize)) != 0; nCopied += nRead) {
            if (!WriteChunk(bulk, buffer.data(), nRead, strBulkPath, strError))
                return false;
        }
        // The prefix promised nLength bytes; a spill file that shrank under us would make the file unreadable.
        if (nCopied != nLength) {
            strError = _T("The large value changed while it was copied into ") + strBulkPath;
            return false;
        }
        return true;
    });
}

bool WriteBulkDataBytes(const BYTE* pBytes, ULONGLONG nLength, const CString& strBulkPath, CString& strError)
{
    return WriteBulkFile(strBulkPath, nLength, strError, [&](CFile64& bulk) {
        // A length of 0 skips the loop, so pBytes is not read and the file holds just the prefix.
        // 2.5 MiB goes out as chunks of 1, 1 and 0.5 MiB.
        for (ULONGLONG nDone = 0; nDone < nLength;) {
            const DWORD nChunk = static_cast<DWORD>(std::min<ULONGLONG>(nLength - nDone, kCopyBufferSize));
            if (!WriteChunk(bulk, pBytes + nDone, nChunk, strBulkPath, strError))
                return false;
            nDone += nChunk;
        }
        return true;
    });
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
    case kSqlTypeNText:
    case kSqlTypeNVarChar:
    case kSqlTypeXml:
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
    // Severity 16 makes osql, which commit.bat runs with -b, stop and return errorlevel 1. The
    // text ends without a line break, so whatever follows must bring its own.
    strText += _T("IF (SELECT COUNT(*) FROM ") + strTable + _T(") <> 1 RAISERROR(") + QuoteUnicodeLiteral(strMessage) +
               _T(", 16, 1)");
    return strText;
}

CString BulkDropStatement(const CStringArray& tableNames)
{
    // The array must hold at least one name; an empty one would leave a DROP TABLE without a
    // table.
    CString strText = _T("DROP TABLE ");
    for (INT_PTR i = 0; i < tableNames.GetSize(); i++) {
        if (i > 0)
            strText += _T(", ");
        strText += QualifiedName(kBulkSchema, tableNames[i]);
    }
    return strText;
}
