// CorvaneSysTables2008.h - the catalog tables of SQL Server 2008 and later: the 2005 tables plus the
// rowset-columns table.
// Classes: CCorvaneSysTables2008.
//
//   TABLE  NAME       OBJECT ID  INDEX ID  RECORD FIXED PART F as seen in real files
//   15     SysRSCols  3          0         58 (2008, 2008 R2, files upgraded by 2016), 54 (2012, 2014, 2017,
//                                          2019: `dbfragid` at 54 lies behind the fixed part there)
#pragma once
#include "CorvaneSysTables2005.h"

class CCorvaneSysTables2008 : public CCorvaneSysTables2005
{
public:
    enum { kRSColsTableNumber = 15, kRSColsObjectId = 3 };

    // Runs the 2005 construction first, then defines table 15.
    CCorvaneSysTables2008();
    // Destroys table 15, then the 2005 tables.
    ~CCorvaneSysTables2008() override;

    static const ST_SysTableLayout* GetRSColsLayout();

    // True when table 15 and all fourteen 2005 tables have been marked complete.
    bool IsComplete() const;

    // The table whose rows a page of this type, object id and index id carries, for every version from 2005 on;
    // null for none (only data pages carry rows). The tables up to object id 13 are read whatever index id their
    // pages carry, the later ones only from their clustered index (index id 1). The data pages of object 3 go to
    // the rowset-columns table, although it belongs to the 2008 catalog: a 2005 file's too.
    ST_TableDefinition* TableOfPage(BYTE nPageType, UINT nObjectId, WORD nIndexId);

public:
    // Table 15, "SysRSCols", reached directly by the page classifier (object id 3).
    ST_TableDefinition m_SysRSCols;
};
