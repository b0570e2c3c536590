// ObjectLookup.h - objects of the engine's object lists found by the name the tree shows, and catalog tables by
// name.
// Classes: ST_ObjectRef. Functions: FindObjectByName, FindObjectById, CatalogTableByName.
#pragma once
#include <afx.h>

class CCorvaneSQLParser;
class ST_TableDefinition;

// One object of the object lists, schema and name apart.
struct ST_ObjectRef
{
    int nId = -1;               // -1: not found
    INT_PTR nIndex = -1;        // position in the object lists
    CString strSchema;          // the schema (SQL Server 2000: the owner); "dbo" when the schema map has none
    CString strName;            // the bare name
    CString strType;            // the two-character type code ("U ", "PK" ...)

    bool IsFound() const { return nIndex >= 0; }
};

// The first object whose schema name, "." and name equal strQualified exactly (case-sensitive). A name without
// a match leaves ref not found, with strName the whole text and no schema (a user data type's bare name).
bool FindObjectByName(const CCorvaneSQLParser& engine, const CString& strQualified, ST_ObjectRef& ref);

// The object with the id.
bool FindObjectById(const CCorvaneSQLParser& engine, int nId, ST_ObjectRef& ref);

// The catalog table of the engine's version by its name ("SysComments", "SysColPars" ...); null when the version
// has none.
ST_TableDefinition* CatalogTableByName(CCorvaneSQLParser& engine, LPCTSTR pszName);
