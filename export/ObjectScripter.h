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
//   CATALOG              SQL SERVER 2000                       SQL SERVER 2005 AND LATER
//   text                 SysComments: id number colid status   SysObjValues: valclass objid subobjid valnum
//                        ctext                                 imageval
//   columns              SysColumns: id colid name cdefault    SysColPars: id colid name dflt xtype length
//                        xtype length xprec xscale             prec scale
//   keys                 SysIndexes: id name indid keycnt      SysIdxStats: id name indid
//                        keys                                  SysIsCols: idmajor idminor subid status
//                                                              intprop tinyprop1
//   user data types      SysTypes: name xtype length xprec     SysScalarTypes: name xtype length prec scale
//                        xscale
// The rows are read wherever the scan left them: in memory after the Standard scan, in the spools after the
// Advanced scan (CCatalogRowWalker).
//
// The 2000 SysIndexes keys value holds keycnt entries of 32 bytes, the key columns in key order:
//   OFFSET  SIZE  DESCRIPTION (entry j)
//   0       1     the column's type id
//   4       4     its byte length
//   16      2     its column id (0: the uniquifier of a clustered index that is not unique)
//   30      2     0 for a key column; non-zero for a column of the clustered key that a nonclustered index
//                 carries as its row locator (1; 3 when the column is a key column as well)
// (pubs.employee's nonclustered PK_emp_id on emp_id lists emp_id, then lname, fname, minit and the uniquifier
// marked 1.) No sample file holds a descending key of SQL Server 2000, and no field of the entries is known to
// mark one: 2000 keys are scripted ascending.
// In SysIsCols (2005 and later) a key column's row has the column id in intprop, its position in the key in
// tinyprop1 (key ordinal, from 1; 0 for an included column) and bit 4 (value 4) of status set when it is
// descending.
#pragma once
#include <afx.h>

#include <vector>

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

    // The script of object (of kind nKind; strTable the owning table's "schema.name" for kinds 1 to 4): in the
    // script pane pEdit while previewing (the engine's m_bExportMode clear), otherwise into Object.sql or onto the
    // target, after the statement that makes the object's schema.
    void WriteObjectScript(BYTE nKind, const ST_ObjectRef& object, CEdit* pEdit, const CString& strTable);

    // The script of the object, and (keys) the statements that make its columns NOT NULL.
    CString ScriptText(BYTE nKind, const ST_ObjectRef& object, const CString& strTable, CString& strColumnStatements);

    // The stored definition text of the object, its pieces joined in order, without leading line breaks.
    CString GetObjectText(int nObjectId);
    CString WriteCheckScript(const CString& strName, const CString& strExpression, const ST_ObjectRef& table);
    // Empty when no column names the default.
    CString WriteDefaultScript(int nDefaultId, const CString& strName, const CString& strExpression,
                               const ST_ObjectRef& table);
    // nKind 1 primary key, 2 unique key.
    CString WriteKeyScript(const CString& strKeyName, const ST_ObjectRef& table, BYTE nKind,
                           CString& strColumnStatements);
    // Empty when the types table has no type of that name.
    CString WriteUserTypeScript(const CString& strTypeName);

private:
    // One key column: its column id and whether it is descending.
    struct KeyColumn
    {
        UINT nColumnId;
        bool bDescending;
    };
    // The index row of the key: false when there is none.
    bool FindKeyIndex(const CString& strKeyName, int nTableId, int& nIndexId, std::vector<KeyColumn>& columns);
    void KeyColumnsOf2005(int nTableId, int nIndexId, std::vector<KeyColumn>& columns);
    CString TextOfPieces2000(int nObjectId);
    CString TextOfValue2005(int nObjectId);
    CString ValueText(const BYTE* pBytes, UINT nLength);
    void ExportScript(const CString& strSchemaStatement, const CString& strColumnStatements,
                      const CString& strScript);

    CCorvaneSQLParser& m_Engine;
    CExportOutput& m_Output;
};
