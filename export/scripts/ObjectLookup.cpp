/*
 * Finds objects in the engine's parallel object lists and catalog tables in the table set of the
 * engine's version. Both object searches share one linear walk, which hands each entry to a
 * predicate; the predicate keeps the ids of the match, and FillRef then builds the result from
 * them. Nothing is cached, so each call walks the lists again from the head.
 */
#include "ObjectLookup.h"

#include "CorvaneSQLParser.h"

namespace {

// Calls found(index, id, schema id) for each object until it answers true; the index it stopped at, or -1.
template <class PREDICATE>
INT_PTR FindObjectIndexWhere(const CCorvaneSQLParser& engine, PREDICATE found)
{
    POSITION posId = engine.m_ObjectIds.GetHeadPosition();
    POSITION posSchema = engine.m_ObjectSchemaIds.GetHeadPosition();
    // The walk ends with the shortest of the three lists.
    for (INT_PTR i = 0; i < engine.m_ObjectNames.GetSize() && posId != nullptr && posSchema != nullptr; i++) {
        UINT nId = engine.m_ObjectIds.GetNext(posId);
        UINT nSchemaId = engine.m_ObjectSchemaIds.GetNext(posSchema);
        if (found(i, nId, nSchemaId))
            return i;
    }
    return -1;
}

void FillRef(const CCorvaneSQLParser& engine, INT_PTR nIndex, UINT nId, UINT nSchemaId, ST_ObjectRef& ref)
{
    ref.nId = static_cast<int>(nId);
    ref.nIndex = nIndex;
    ref.strSchema = engine.GetSchemaNameOfId(nSchemaId);
    ref.strName = engine.m_ObjectNames[nIndex];
    // The type list may be shorter than the name list; the type is then left empty.
    ref.strType = nIndex < engine.m_ObjectTypes.GetSize() ? engine.m_ObjectTypes[nIndex] : CString();
}

}  // namespace

bool FindObjectByName(const CCorvaneSQLParser& engine, const CString& strQualified, ST_ObjectRef& ref)
{
    ref = ST_ObjectRef();
    ref.strName = strQualified;
    UINT nFoundId = 0, nFoundSchema = 0;
    INT_PTR nIndex = FindObjectIndexWhere(engine, [&](INT_PTR i, UINT nId, UINT nSchemaId) {
        // The whole text is compared and never split at a dot, so an object a.b of schema dbo is
        // found as dbo.a.b. Two objects that join to the same text cannot be told apart: the first
        // in the lists wins.
        if (engine.GetSchemaNameOfId(nSchemaId) + _T(".") + engine.m_ObjectNames[i] != strQualified)
            return false;
        nFoundId = nId;
        nFoundSchema = nSchemaId;
        return true;
    });
    if (nIndex < 0)
        return false;
    FillRef(engine, nIndex, nFoundId, nFoundSchema, ref);
    return true;
}

bool FindObjectById(const CCorvaneSQLParser& engine, int nId, ST_ObjectRef& ref)
{
    ref = ST_ObjectRef();
    UINT nFoundSchema = 0;
    INT_PTR nIndex = FindObjectIndexWhere(engine, [&](INT_PTR, UINT nObjectId, UINT nSchemaId) {
        // Overwritten for each object visited; the walk stops at the match, so its schema id is
        // the one that stays.
        nFoundSchema = nSchemaId;
        return static_cast<int>(nObjectId) == nId;
    });
    if (nIndex < 0)
        return false;
    FillRef(engine, nIndex, static_cast<UINT>(nId), nFoundSchema, ref);
    return true;
}

ST_TableDefinition* CatalogTableByName(CCorvaneSQLParser& engine, LPCTSTR pszName)
{
    if (engine.m_nSqlVersion == kSqlVersion2000) {
        // This set is numbered from 0, the later one below from 1 up to and including its count.
        for (int i = 0; i < CCorvaneSysTables2000::kTableCount; i++) {
            ST_TableDefinition* pTable = engine.m_SysTables2000.GetTable(i);
            if (pTable != nullptr && pTable->m_strName == pszName)
                return pTable;
        }
        return nullptr;
    }
    for (int n = 1; n <= CCorvaneSysTables2005::kTableCount; n++) {
        ST_TableDefinition* pTable = engine.m_SysTables2008.GetTable(n);
        if (pTable != nullptr && pTable->m_strName == pszName)
            return pTable;
    }
    // SysRSCols is compared apart from the numbered tables. The pointer leads into the engine, so
    // the caller must not delete it.
    if (engine.m_SysTables2008.m_SysRSCols.m_strName == pszName)
        return &engine.m_SysTables2008.m_SysRSCols;
    return nullptr;
}
