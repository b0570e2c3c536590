// CorvaneSysTables2005.h - the catalog tables of SQL Server 2005, which serve 2008 and later as well.
// Classes: CCorvaneSysTables2005.
//
//   TABLE  NAME              OBJECT ID  INDEX ID  RECORD FIXED PART F as seen in real files
//   1      SysSchObjs        34         1         44 (2005 ... 2008 R2), 48 (2012 on)
//   2      SysColPars        41         1         45
//   3      SysIdxStats       54         1         39
//   4      SysRowSets        5          0         39 (2005), 57 (2008 on)
//   5      SysRowSetcolumns  4          0         34 (2005 only; 2008 on keep no rows of it)
//   6      SysHobtcolumns    13         0         41 (2005 only)
//   7      SysAllocUnits     7          0         69, 73 (2008, 2008 R2 and files upgraded by 2016)
//   8      SysIsCols         55         1         26, 27 (2012, 2014), 28 (2016 on)
//   9      SysScalarTypes    50         1         49
//   10     SysXprops         49         1         13
//   11     SysObjValues      60         1         17
//   12     SysSingleObjRefs  74         1         25
//   13     SysOwners         27         1         29
//   14     SysClsObjs        64         1         35
// Every column of these tables is wanted. Later versions only append fixed columns, so the offsets of
// 2005 hold for them.
#pragma once
#include "CorvaneSysTables.h"

class CCorvaneSysTables2005 : public CCorvaneSysTables
{
public:
    enum { kTableCount = 14 };

    CCorvaneSysTables2005();
    ~CCorvaneSysTables2005() override;

    // Table number 1 ... 14 of a data page's object id; -1 for another object id or page type.
    // Object id 3 is not among them: its pages reach the 2008 rowset-columns table through the classifier.
    static int TableNumberFromObjectId(UINT nObjectId, BYTE nPageType);
    // The object id whose data pages hold table nTable (1 ... 14); 0 outside that range.
    static UINT ObjectIdOfTable(int nTable);
    // The static description of table nTable (1 ... 14); null outside that range.
    static const ST_SysTableLayout* GetTableLayout(int nTable);

    // The definition of table nTable (1 ... 14); null for any other number.
    ST_TableDefinition* GetTable(int nTable);

    // True when all fourteen tables have been marked complete.
    bool IsComplete() const;

private:
    // Destroyed in reverse table-number order with the set.
    ST_TableDefinition m_Tables[kTableCount];
};
