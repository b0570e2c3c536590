// CatalogIndex.h - what the object scripts need of the catalog the engine rebuilt, read once and kept by object.
// Classes: CCatalogIndex.
//
//   CATALOG              SQL SERVER 2000                       SQL SERVER 2005 AND LATER
//   definition texts     SysComments: id number colid status   SysObjValues: valclass objid subobjid valnum
//                        ctext                                 imageval
//   columns              SysColumns: id colid name cdefault    SysColPars: id colid name dflt xtype length
//                        xtype length xprec xscale colstat     prec scale status
//   keys                 SysIndexes: id name indid keycnt      SysIdxStats: id name indid
//                        keys                                  SysIsCols: idmajor idminor subid status
//                                                              intprop tinyprop1
//   user data types      SysTypes: name xtype length xprec     SysScalarTypes: name xtype length prec scale
//                        xscale
// Each catalog table is read on first use, wherever the scan left its rows: in memory after the Standard scan,
// in its spool after the Advanced scan (CCatalogRowWalker). One pass per table, so that scripting every object
// of a large database does not read the catalog once per object.
//
// Definition texts: the pieces of one text are joined in the order of their (number, colid) (2000) or
// (subobjid, valnum) (2005 and later), never in the order the scan met them. A computed column's expression is kept
// as its table's text: SysComments rows of the table whose number is the column id (2000), SysObjValues rows of
// value class 2 whose objid is the table and subobjid the column (2005 and later). A computed column is marked by
// bit 4 of its colstat (2000) or bit 0x10 of its status (2005 and later). A 2000 piece whose status has bit
// 2 set holds one byte per character (the catalog calls it compressed); the others are UTF-16. A later value is
// UTF-16 or, with no flag to tell, one byte per character (2014_pubs stores its check constraints so); one stored
// off-row is collected through the engine's large-value reader. SysObjValues rows of value
// class 1 hold definitions; the other classes hold other values of the same objects.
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
// mark one: 2000 keys read as ascending.
// In SysIsCols (2005 and later) a key column's row has the column id in intprop, its position in the key in
// tinyprop1 (the key ordinal, from 1; 0 for an included column) and bit 4 (value 4) of status set when it is
// descending.
#pragma once
#include <afx.h>

#include <map>
#include <vector>

class CCorvaneSQLParser;

class CCatalogIndex
{
public:
    // One column of a table.
    struct Column
    {
        UINT nColumnId = 0;
        CString strName;
        int nType = 0;
        int nLength = 0;
        BYTE nPrecision = 0;
        BYTE nScale = 0;
        int nDefaultId = 0;
        bool bComputed = false;
    };
    // One key column, in key order.
    struct KeyColumn
    {
        UINT nColumnId = 0;
        bool bDescending = false;
    };
    // An index of a table.
    struct Index
    {
        int nIndexId = 0;
        std::vector<KeyColumn> keyColumns;
    };
    // A user data type.
    struct UserType
    {
        int nType = 0;
        int nLength = 0;
        BYTE nPrecision = 0;
        BYTE nScale = 0;
        CString strName;
    };

    explicit CCatalogIndex(CCorvaneSQLParser& engine);

    CCatalogIndex(const CCatalogIndex&) = delete;
    CCatalogIndex& operator=(const CCatalogIndex&) = delete;

    // The definition text of an object, its pieces joined in order; empty when it has none.
    CString DefinitionText(int nObjectId);
    // The columns of a table in column-id order.
    const std::vector<Column>& ColumnsOf(int nTableId);
    // The column of a table with the id; null when none.
    const Column* FindColumn(int nTableId, UINT nColumnId);
    // The expression of a computed column, its pieces joined in order; empty when the catalog keeps none.
    CString ComputedColumnText(int nTableId, UINT nColumnId);
    // The column whose default is nDefaultId; null when none.
    const Column* ColumnWithDefault(int nDefaultId);
    // The index of a table by its exact name; null when none.
    const Index* FindIndex(int nTableId, const CString& strName);
    // The first user data type of that exact name; null when none.
    const UserType* FindUserType(const CString& strName);
    // The user data type with the id (SysTypes xusertype, SysScalarTypes id); null when none.
    const UserType* FindUserType(UINT nTypeId);

private:
    bool Is2000() const;
    void ReadTexts();
    void ReadTexts2000();
    void ReadTexts2005();
    CString OffRowText(const BYTE* pPointer, UINT nLength);
    void ReadColumns();
    void ReadIndexes();
    void ReadIndexColumns2005(std::map<std::pair<int, int>, std::map<std::pair<int, int>, KeyColumn>>& keys);
    void ReadUserTypes();

    CCorvaneSQLParser& m_Engine;
    bool m_bTextsRead;
    bool m_bColumnsRead;
    bool m_bIndexesRead;
    bool m_bTypesRead;
    // object id -> (order key -> piece)
    std::map<int, std::map<std::pair<int, int>, CString>> m_Texts;
    // (table id, column id) -> (order key -> piece) of computed columns' expressions
    std::map<std::pair<int, int>, std::map<int, CString>> m_ColumnTexts;
    std::map<int, std::vector<Column>> m_Columns;
    std::map<int, std::pair<int, size_t>> m_DefaultColumns;     // default id -> (table id, column position)
    std::map<std::pair<int, CString>, Index> m_Indexes;         // (table id, name) -> index
    std::map<CString, UserType> m_UserTypes;
    std::map<UINT, UserType> m_UserTypesById;
};
