// TargetDatabase.h - connecting the save's live target to the database the user named, and creating that database
// when the server says it does not exist.
//   ETargetOpen, OpenTargetDatabase, CreateTargetDatabase, IsMissingDatabaseError, CreateDatabaseStatement
#pragma once
#include "ADODatabase.h"
#include "ConnectionString.h"

enum ETargetOpen
{
    targetConnected,
    targetDatabaseMissing,   // the server refused the database by name: it does not exist (or the login may not open it)
    targetFailed,            // anything else: a wrong password, an unreachable server, a missing provider
};

// Opens the connection on the login's database (the connection string from the export's one builder).
ETargetOpen OpenTargetDatabase(CADODatabase& target, const ST_TargetLogin& login);
// Connects to "master", creates the login's database and connects to it. False at the first step that fails; the
// connection's error description says why.
bool CreateTargetDatabase(CADODatabase& target, const ST_TargetLogin& login);

// SQL Server's answer to a connection whose database it cannot open (message 4060, "Cannot open database ...
// requested by the login") or that names a database it does not have (message 911).
bool IsMissingDatabaseError(const CString& strDescription);
// "Create Database " and the name in double quotes, every double quote in it doubled.
CString CreateDatabaseStatement(const CString& strDatabase);
