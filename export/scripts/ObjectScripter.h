// ObjectScripter.h - the script of every object that is not a table, from the catalog the engine rebuilt.
// Classes: CObjectScripter.
//
//   KIND                      SCRIPT                                    FROM
//   primary key, unique key   ALTER TABLE ... ADD CONSTRAINT ... KEY    the index row and its key columns, in the
//                             (and, for a primary key, each key column  key's own order, each with its own
//                             made NOT NULL first)                      direction
//   check constraint          ALTER TABLE ... ADD CONSTRAINT ... CHECK  the constraint's stored text
//   table default             ALTER TABLE ... ADD CONSTRAINT ...        the default's stored text and the
//                             DEFAULT ... FOR [column]                  column that names it
//   user data type            sp_addtype (2000) / CREATE TYPE           the types table
//   view, procedure, function the stored definition text                the text catalog, its pieces in order
//   trigger, rule, default
//
// The catalog is read through a CCatalogIndex, once per engine object.
#pragma once
#include <afx.h>

#include "CatalogIndex.h"
#include "ObjectLookup.h"

class CCorvaneSQLParser;
class CEdit;
class CExportOutput;

class CObjectScripter
{
public:
    CObjectScripter(CCorvaneSQLParser& engine, CExportOutput& output);

    CObjectScripter(const CObjectScripter&) = delete;
    CObjectScripter& operator=(const CObjectScripter&) = delete;

    // The script of object (of kind nKind; table the owning table for kinds 1 to 4; a user data type's id is its
    // type id): in the script pane pEdit while previewing (the engine's m_bExportMode clear), otherwise into
    // Object.sql or onto the target, after the statement that makes the object's schema. In a script, what
    // ForScript logs is logged under the object's name.
    void WriteObjectScript(BYTE nKind, const ST_ObjectRef& object, CEdit* pEdit, const ST_ObjectRef& table);

    // The script of the object, and (keys) the statements that make its columns NOT NULL.
    CString ScriptText(BYTE nKind, const ST_ObjectRef& object, const ST_ObjectRef& table,
                       CString& strColumnStatements);

    // The stored definition text of the object, its pieces joined in order, without leading line breaks.
    CString GetObjectText(int nObjectId);
    CString WriteCheckScript(const CString& strName, const CString& strExpression, const ST_ObjectRef& table);
    // Empty when no column names the default.
    CString WriteDefaultScript(int nDefaultId, const CString& strName, const CString& strExpression,
                               const ST_ObjectRef& table);
    // nKind 1 primary key, 2 unique key.
    CString WriteKeyScript(const CString& strKeyName, const ST_ObjectRef& table, BYTE nKind,
                           CString& strColumnStatements);
    // Empty when the types table has no type of that id.
    CString WriteUserTypeScript(UINT nTypeId);

    // A statement that holds text copied from the database or names, made ready for a script: no line starting
    // with a command of osql or sqlcmd where that changes nothing (WithoutLineCommands), its long lines broken
    // (BreakLongLines). A statement that holds such a line, or a line "GO", inside a literal or a quoted name goes
    // as a string the server runs (UncuttableStatement), which is logged once per object (bCutLogged says whether it
    // was). Logged for the object being exported as well: a line that stays too long for osql, and a "$(", which
    // sqlcmd would read as a variable (the literals the export writes never hold one, so it stands in a name or in
    // the copied text).
    CString ForScript(const CString& strStatement, bool& bCutLogged);

    // The catalog the scripts are read from.
    CCatalogIndex& Catalog() { return m_Catalog; }

private:
    void ExportScript(const CString& strSchemaStatement, const CString& strColumnStatements,
                      const CString& strScript);

    CCorvaneSQLParser& m_Engine;
    CExportOutput& m_Output;
    CCatalogIndex m_Catalog;
};
