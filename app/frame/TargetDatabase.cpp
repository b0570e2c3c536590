/*
 * Opens the target connection and sorts a failure by the wording of its error description, so that
 * a missing database can be told from other failures. Creating one goes through the same open
 * routine twice, on master and then on the new database.
 */
#include "TargetDatabase.h"

#include "AppServices.h"

namespace {
const TCHAR kMasterDatabase[] = _T("master");
const TCHAR kCannotOpenDatabase[] = _T("Cannot open database");
const TCHAR kDatabaseQuote[] = _T("Database '");
const TCHAR kDoesNotExist[] = _T("does not exist");
} // namespace

bool IsMissingDatabaseError(const CString& strDescription)
{
    if (strDescription.Find(kCannotOpenDatabase) >= 0)
        return true;
    const int nDatabase = strDescription.Find(kDatabaseQuote);
    // The search starts at the quoted name, so the second phrase counts only when it follows the
    // first.
    return nDatabase >= 0 && strDescription.Find(kDoesNotExist, nDatabase) > nDatabase;
}

CString CreateDatabaseStatement(const CString& strDatabase)
{
    CString strName = strDatabase;
    // A quote inside the name would otherwise end the identifier early: a"b is sent as "a""b".
    strName.Replace(_T("\""), _T("\"\""));
    return _T("Create Database \"") + strName + _T("\"");
}

ETargetOpen OpenTargetDatabase(CADODatabase& target, const ST_TargetLogin& login)
{
    CString strConnection = MakeTargetConnectionString(login);
    const bool bOpened = target.Open(strConnection);
    // Wiped before the result is examined, so success and failure both pass through it.
    WipeSecret(strConnection);
    if (bOpened)
        return targetConnected;
    return IsMissingDatabaseError(target.GetErrorDescription()) ? targetDatabaseMissing : targetFailed;
}

bool CreateTargetDatabase(CADODatabase& target, const ST_TargetLogin& login)
{
    ST_TargetLogin master = login;
    master.strDatabase = kMasterDatabase;
    return OpenTargetDatabase(target, master) == targetConnected &&
           target.Execute(CreateDatabaseStatement(login.strDatabase)) &&
           OpenTargetDatabase(target, login) == targetConnected;
}
