// The object lists of the engine object: every object the tool shows and saves, with its type, id, schema and
// parent, the row counts, the schema names and the names of the user data types, read from the catalog rows
// the scan kept.
//
//   LIST               SQL SERVER 2000                     SQL SERVER 2005 AND LATER
//   objects            SysObjects: name id xtype uid       SysSchObjs: name id type nsid pid
//                      parent_obj status                   status
//   row counts         SysIndexes: id rowcnt               SysRowSets: idmajor rcrows
//   schema names       SysUsers: uid name (uid not 0)      SysClsObjs: id name (id not 0, class 50)
//   user data types    SysTypes: name xusertype (> 256)    SysScalarTypes: name id (> 256)
//   internal tables    -                                   SysSingleObjRefs: depid (class 40)
//
// A catalog page can be met twice (a leftover copy of a catalog page carries the same rows), so an object id
// or a user type id already listed is not listed again.
#include "CorvaneSQLParser.h"

#include <algorithm>
#include <set>

#include "CatalogRowWalker.h"

namespace {

// The object types the lists keep, exactly as the catalog spells them (a one-letter code ends in a blank).
const LPCTSTR kListedObjectTypes[] = {
    _T("C "), _T("D "), _T("R "), _T("F "), _T("L "), _T("P "), _T("PK"), _T("RF"), _T("S "),
    _T("TR"), _T("U "), _T("UQ"), _T("V "), _T("X "), _T("FN"), _T("IF"), _T("TF"),
};

bool IsListedObjectType(const CString& strType)
{
    for (LPCTSTR pszType : kListedObjectTypes) {
        if (strType == pszType)
            return true;
    }
    return false;
}

// SysClsObjs class of a schema.
const BYTE kSchemaClass = 50;
// SysObjects status bit of an object that came with the server (SQL Server 2000): the views sysconstraints and
// syssegments of every database carry it, user objects never do.
const UINT kServerObjectStatus2000 = 0x80000000;
// SysSchObjs status bit of an object shipped with the server (SQL Server 2005 and later; what the catalog views
// show as is_ms_shipped): every object of the schema sys carries it, and so do the database designers' dt_*
// procedures of a file upgraded from SQL Server 2000.
const UINT kServerObjectStatus2005 = 0x00000001;
// SysSingleObjRefs class of the row that ties an internal table (the messages of a queue, a filestream tombstone, the
// commit table, ...) to its kind (depsubid) and owner (indepid): every internal table has one, nothing else does.
const BYTE kInternalTableClass = 40;
// The index ids of the rowsets that hold a table's rows: its heap, or its clustered index.
const UINT kHeapIndexId = 0;
const UINT kClusteredIndexId = 1;
const int kSysSingleObjRefsTable = 12;
// Schemas that only the server's own objects live in (nobody can create an object in them).
const LPCTSTR kServerSchemas[] = {_T("sys"), _T("INFORMATION_SCHEMA")};
// The designers' property table, which the database tools make for themselves (exact, case-sensitive).
const TCHAR kDesignerTable[] = _T("dtproperties");
const TCHAR kSystemTableType[] = _T("S ");

// Catalog column names of one SQL Server version.
struct ObjectListColumns
{
    LPCTSTR pszObjectType;      // SysObjects / SysSchObjs
    LPCTSTR pszObjectSchema;
    LPCTSTR pszObjectParent;
    LPCTSTR pszCountObject;     // SysIndexes / SysRowSets
    LPCTSTR pszRowCount;
    LPCTSTR pszUserTypeId;      // SysTypes / SysScalarTypes
};

const ObjectListColumns kColumns2000 = {_T("xtype"), _T("uid"), _T("parent_obj"), _T("id"), _T("rowcnt"),
                                        _T("xusertype")};
const ObjectListColumns kColumns2005 = {_T("type"), _T("nsid"), _T("pid"), _T("idmajor"), _T("rcrows"), _T("id")};

// Whether a SysSchObjs row is code the server shipped. A tool may mark objects of its own the same way
// (sp_MS_marksystemobject): Entity Framework marks its __MigrationHistory table and that table's key. A table
// holds the user's rows whoever made it, so only objects that are neither a table nor part of one go.
bool IsShippedCode(UINT nStatus, const CString& strType, UINT nParentId)
{
    return (nStatus & kServerObjectStatus2005) != 0 && strType != kUserTableObjectType && nParentId == 0;
}

}  // namespace

bool CCorvaneSQLParser::BuildObjectLists()
{
    const bool b2000 = m_nSqlVersion == kSqlVersion2000;
    const ObjectListColumns& columns = b2000 ? kColumns2000 : kColumns2005;
    ST_TableDefinition* pObjects = b2000 ? m_SysTables2000.GetTable(0) : m_SysTables2008.GetTable(1);
    ST_TableDefinition* pRowCounts = b2000 ? m_SysTables2000.GetTable(2) : m_SysTables2008.GetTable(4);
    ST_TableDefinition* pSchemas = b2000 ? m_SysTables2000.GetTable(5) : m_SysTables2008.GetTable(14);
    ST_TableDefinition* pTypes = b2000 ? m_SysTables2000.GetTable(3) : m_SysTables2008.GetTable(9);

    // 1. Objects of the listed types, in catalog order.
    {
        std::set<UINT> listed;
        CCatalogRowWalker rows(*pObjects, m_nScanMode);
        // The lists grow at most by a catalog's worth of objects: one block each, not a block per few objects.
        m_ObjectNames.SetSize(m_ObjectNames.GetSize(), std::max<INT_PTR>(rows.GetCount(), 16));
        m_ObjectTypes.SetSize(m_ObjectTypes.GetSize(), std::max<INT_PTR>(rows.GetCount(), 16));
        while (rows.Next() && !PollPump()) {
            ROWS* pRow = rows.GetRow();
            CString strType = pObjects->GetText(pRow, columns.pszObjectType, FALSE);
            m_CatalogObjectIds.insert(static_cast<UINT>(pObjects->GetInt(pRow, _T("id"))));
            UINT nSchemaId = b2000 ? static_cast<UINT>(static_cast<WORD>(pObjects->GetShort(pRow, columns.pszObjectSchema)))
                                   : static_cast<UINT>(pObjects->GetInt(pRow, columns.pszObjectSchema));
            UINT nParentId = static_cast<UINT>(pObjects->GetInt(pRow, columns.pszObjectParent));
            if (!IsListedObjectType(strType))
                continue;
            UINT nObjectId = static_cast<UINT>(pObjects->GetInt(pRow, _T("id")));
            if (!listed.insert(nObjectId).second)
                continue;
            m_ObjectNames.Add(pObjects->GetText(pRow, _T("name"), TRUE));
            const UINT nStatus = static_cast<UINT>(pObjects->GetInt(pRow, _T("status")));
            if (b2000 ? (nStatus & kServerObjectStatus2000) != 0 : IsShippedCode(nStatus, strType, nParentId))
                m_ServerObjectIds.insert(nObjectId);
            m_ObjectTypes.Add(strType);
            m_ObjectIds.AddTail(nObjectId);
            m_ObjectSchemaIds.AddTail(nSchemaId);
            m_ObjectParentIds.AddTail(nParentId);
        }
    }

    // 1b. The server's internal tables: their rows of the object catalog name them (schema sys, type IT), but so
    // does the object-reference catalog; with their object page lost they still have columns and rowsets and must
    // not come back as a user's table.
    if (!b2000) {
        ST_TableDefinition* pRefs = m_SysTables2008.GetTable(kSysSingleObjRefsTable);
        CCatalogRowWalker rows(*pRefs, m_nScanMode);
        while (rows.Next() && !PollPump()) {
            ROWS* pRow = rows.GetRow();
            if (pRefs->GetByte(pRow, _T("class")) != kInternalTableClass)
                continue;
            UINT nObjectId = static_cast<UINT>(pRefs->GetInt(pRow, _T("depid")));
            m_CatalogObjectIds.insert(nObjectId);
            m_ServerObjectIds.insert(nObjectId);
        }
    }

    // 2. Row counts: a later nonzero count replaces an earlier one; a zero count changes nothing. Apart from them, the
    // count of the rows of each table's heap or clustered index, the partitions' counts summed: what a whole read of
    // the table must give.
    {
        CCatalogRowWalker rows(*pRowCounts, m_nScanMode);
        // Heap or clustered index rowset (2000: object and index id) -> its count, and whether a live row gave it.
        struct ST_RowsetCount
        {
            UINT nObjectId;
            ULONGLONG nRows;
            bool bHeap;
            bool bLive;
        };
        std::map<ULONGLONG, ST_RowsetCount> rowsets;
        while (rows.Next() && !PollPump()) {
            ROWS* pRow = rows.GetRow();
            UINT nObjectId = static_cast<UINT>(pRowCounts->GetInt(pRow, columns.pszCountObject));
            ULONGLONG nCount = static_cast<ULONGLONG>(pRowCounts->GetInt64(pRow, columns.pszRowCount));
            m_RowCountObjects.insert(nObjectId);
            ULONGLONG nKnown = 0;
            // A stale row never replaces the count of a live one.
            if (nCount != 0 && !(rows.IsFromFreedPage() && m_RowCounts.Lookup(nObjectId, nKnown)))
                m_RowCounts.SetAt(nObjectId, nCount);
            UINT nIndexId = b2000 ? static_cast<UINT>(static_cast<WORD>(pRowCounts->GetShort(pRow, _T("indid"))))
                                  : static_cast<UINT>(pRowCounts->GetInt(pRow, _T("idminor")));
            if (nIndexId > kClusteredIndexId)
                continue;
            ULONGLONG nKey = b2000 ? (static_cast<ULONGLONG>(nObjectId) << 16 | nIndexId)
                                   : static_cast<ULONGLONG>(pRowCounts->GetInt64(pRow, _T("rowsetid")));
            ST_RowsetCount count = {nObjectId, nCount, nIndexId == kHeapIndexId, !rows.IsFromFreedPage()};
            auto known = rowsets.find(nKey);
            if (known == rowsets.end() || !known->second.bLive)
                rowsets[nKey] = count;
        }
        for (const auto& rowset : rowsets) {
            ST_CatalogRowCount& count = m_CatalogRowCounts[rowset.second.nObjectId];
            count.nRows += rowset.second.nRows;
            count.bCounted = true;
            count.eRowStore = rowset.second.bHeap ? kRowStoreHeap : kRowStoreClustered;
        }
    }

    // 3. Schema names (SQL Server 2000: the owners' user names); a stale row never renames a live schema.
    {
        CCatalogRowWalker rows(*pSchemas, m_nScanMode);
        while (rows.Next() && !PollPump()) {
            ROWS* pRow = rows.GetRow();
            CString strKnown;
            if (b2000) {
                UINT nUid = static_cast<WORD>(pSchemas->GetShort(pRow, _T("uid")));
                CString strName = pSchemas->GetText(pRow, _T("name"), TRUE);
                if (nUid != 0 && !(rows.IsFromFreedPage() && m_SchemaNames.Lookup(nUid, strKnown)))
                    m_SchemaNames.SetAt(nUid, strName);
            } else {
                BYTE nClass = pSchemas->GetByte(pRow, _T("class"));
                UINT nId = static_cast<UINT>(pSchemas->GetInt(pRow, _T("id")));
                CString strName = pSchemas->GetText(pRow, _T("name"), TRUE);
                if (nId != 0 && nClass == kSchemaClass && !(rows.IsFromFreedPage() && m_SchemaNames.Lookup(nId, strKnown)))
                    m_SchemaNames.SetAt(nId, strName);
            }
        }
    }

    // 4. User data types.
    {
        std::set<UINT> listed;
        CCatalogRowWalker rows(*pTypes, m_nScanMode);
        while (rows.Next() && !PollPump()) {
            ROWS* pRow = rows.GetRow();
            UINT nTypeId = b2000 ? static_cast<UINT>(static_cast<WORD>(pTypes->GetShort(pRow, columns.pszUserTypeId)))
                                 : static_cast<UINT>(pTypes->GetInt(pRow, columns.pszUserTypeId));
            if (nTypeId > kHighestBuiltInTypeId && listed.insert(nTypeId).second) {
                m_UserTypeNames.Add(pTypes->GetText(pRow, _T("name"), TRUE));
                m_UserTypeIds.AddTail(nTypeId);
            }
        }
    }
    return true;
}

void CCorvaneSQLParser::RecoverUnlistedTables()
{
    if (m_pColumnInfo == nullptr)
        return;
    // A table keeps its rows in a heap or clustered index, which the catalog records. SQL Server 2000 records it as
    // the index with id 0 or 1 of the object, and a table's data pages name it in their headers: with that row lost
    // as well, its pages still show it.
    std::set<UINT> tables2000;
    if (m_nSqlVersion == kSqlVersion2000)
        tables2000 = UnlistedTablesWithRows2000();
    for (UINT nObjectId : ColumnInfoObjectIds()) {
        if (nObjectId < kFirstUserObjectId || m_CatalogObjectIds.count(nObjectId) != 0)
            continue;
        bool bTable = m_nSqlVersion == kSqlVersion2000 ? tables2000.count(nObjectId) != 0
                                                        : HasColumnInfoRowset(nObjectId);
        if (!bTable)
            continue;
        ListRecoveredTable(nObjectId, kDamageTableNotListed);
    }
}

void CCorvaneSQLParser::ListRecoveredTable(UINT nObjectId, EDamageReason eReason, const CString& strGivenName)
{
    CString strName = strGivenName;
    if (strName.IsEmpty())
        strName.Format(_T("recovered_%u"), nObjectId);
    m_ObjectNames.Add(strName);
    m_ObjectTypes.Add(kUserTableObjectType);
    m_ObjectIds.AddTail(nObjectId);
    m_ObjectSchemaIds.AddTail(kDboSchemaId);
    m_ObjectParentIds.AddTail((UINT)0);
    m_CatalogObjectIds.insert(nObjectId);
    m_ScanDamage.AddTable(eReason, GetSchemaNameOfId(kDboSchemaId) + _T(".") + strName);
}

bool CCorvaneSQLParser::BuildObjectListsAndColumnInfo()
{
    BuildObjectLists();
    return m_nScanMode == kScanModeAdvanced ? ParseUserTableColumnInfoAdvanced() : ParseUserTableColumnInfo();
}

CString CCorvaneSQLParser::GetSchemaNameOfId(UINT nSchemaId) const
{
    CString strName;
    if (m_SchemaNames.Lookup(nSchemaId, strName))
        return strName;
    return _T("dbo");
}

bool CCorvaneSQLParser::IsUserObject(UINT nObjectId, const CString& strType, const CString& strSchema,
                                     const CString& strName) const
{
    if (strType == kSystemTableType || strName == kDesignerTable || m_ServerObjectIds.count(nObjectId) != 0)
        return false;
    for (LPCTSTR pszSchema : kServerSchemas) {
        if (strSchema == pszSchema)
            return false;
    }
    return true;
}

INT_PTR CCorvaneSQLParser::FindObjectIndex(UINT nSchemaId, const CString& strName) const
{
    POSITION posSchema = m_ObjectSchemaIds.GetHeadPosition();
    for (INT_PTR i = 0; i < m_ObjectNames.GetSize() && posSchema != nullptr; i++) {
        UINT nObjectSchema = m_ObjectSchemaIds.GetNext(posSchema);
        if (nObjectSchema == nSchemaId && m_ObjectNames.GetAt(i) == strName)
            return i;
    }
    return -1;
}
