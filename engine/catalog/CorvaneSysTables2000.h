// CorvaneSysTables2000.h - the catalog tables of SQL Server 2000.
// Classes: CCorvaneSysTables2000.
//
//   TABLE  NAME            OBJECT ID  RECORD FIXED PART (bytes 4 ... F-1, F as seen in real files)
//   1      SysObjects      1          F = 42
//   2      SysColumns      3          F = 46 (the definition's `status` at 46 lies behind it)
//   3      SysIndexes      2          F = 82
//   4      SysTypes        4          F = 28
//   5      SysProperties   11
//   6      SysUsers        10         F = 26
//   7      SysComments     6          F = 14
//   8      SysReferences   14         F = 20
#pragma once
#include "CorvaneSysTables.h"

class CCorvaneSysTables2000 : public CCorvaneSysTables
{
public:
    enum { kTableCount = 8 };

    CCorvaneSysTables2000();
    ~CCorvaneSysTables2000() override;

    // Table number 1 ... 8 of a data page's object id; -1 for another object id or page type.
    static int TableNumberFromObjectId(UINT nObjectId, BYTE nPageType);
    // The object id whose data pages hold table nTable (1 ... 8); 0 outside that range.
    static UINT ObjectIdOfTable(int nTable);
    // The static description of table nTable (1 ... 8); null outside that range.
    static const ST_SysTableLayout* GetTableLayout(int nTable);

    // The definition of table nIndex + 1 (nIndex 0 ... 7); null outside that range.
    ST_TableDefinition* GetTable(int nIndex);
    // The table whose rows a page of this type and object id carries; null for none (only data pages carry rows).
    ST_TableDefinition* TableOfPage(BYTE nPageType, UINT nObjectId);

    // True when SysObjects, SysColumns, SysIndexes and SysTypes have been marked complete.
    bool IsComplete() const;

private:
    // Destroyed in reverse table-number order with the set.
    ST_TableDefinition m_Tables[kTableCount];
};
