// AllocUnitMap.h - the object each in-row allocation unit belongs to (SQL Server 2005 and later), and so which
// pages belong to a table.
// Classes: CAllocUnitMap.
//
// A table keeps its rows in the in-row allocation unit of its heap or clustered index, one unit per partition. The
// catalog names them in two tables:
//   "SysRowSets"      rowsetid -> idmajor (the object), for idminor 0 (heap) or 1 (clustered index)
//   "SysAllocUnits"   auid -> ownerid (the rowset), for type 1 (in-row data)
// A page's header names its unit by index id and object id (AllocUnitIdOf in PageLayout.h); a page written with
// index id 0 belongs to the unit computed with index id 1.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include <functional>

#include "TableDefinition.h"

class CAllocUnitMap
{
public:
    void Clear() { m_Objects.RemoveAll(); }

    // Fills the map from the catalog rows a scan kept of "SysRowSets" and "SysAllocUnits" (in memory or spooled, by
    // nScanMode). shouldStop is asked before every row; when it answers true, the table being read ends there.
    void Build(ST_TableDefinition& rowsets, ST_TableDefinition& allocUnits, int nScanMode,
               const std::function<bool()>& shouldStop);

    // Places an in-row allocation unit the catalog does not name in an object.
    void Add(ULONGLONG nAllocUnit, UINT nObjectId) { m_Objects.SetAt(nAllocUnit, nObjectId); }

    // The object of an in-row allocation unit; 0 when the catalog names none.
    UINT ObjectOf(ULONGLONG nAllocUnit) const;

    // True when a page with this header object id and allocation unit belongs to the table being read: the header
    // carries the object id itself (SQL Server 2000, and pages written before 2005), or the page lies in the unit
    // nAllocUnit or in an in-row unit of another partition of its object. nObjectId 0 and nAllocUnit 0 stand for
    // none.
    bool IsPageOfObject(UINT nHeaderObjectId, ULONGLONG nPageAllocUnit, UINT nObjectId, ULONGLONG nAllocUnit) const;

private:
    CMap<ULONGLONG, ULONGLONG, UINT, UINT> m_Objects;
};
