/*
 * Decides which name each user table and each column of a table is written under, so that no two
 * of them meet on the server. Both parts work in two passes over a set of taken server keys:
 * unchanged names enter first, then each changed name takes its place if free or gets a number.
 * The constructor stores only the tables that had to give way, and later lookups read that map by
 * object id. Columns are renamed in place in the caller's vector.
 */
#include "ExportNames.h"

#include <set>

#include "CorvaneSQLParser.h"
#include "ObjectLookup.h"
#include "SqlNames.h"

namespace {

// Type codes are two characters, padded with a blank, and are compared exactly.
const TCHAR kUserTableType[] = _T("U ");

struct ST_TableName
{
    int nId;
    CString strSchema;
    CString strName;
};

}  // namespace

// The separator keeps the two parts apart: without it schema a with name bc and schema ab with
// name c would both give abc.
std::wstring CExportNames::ServerKey(const CString& strSchema, const CString& strName)
{
    const CString strSchemaKey = ServerName(strSchema), strNameKey = ServerName(strName);
    return std::wstring(strSchemaKey.GetString(), static_cast<size_t>(strSchemaKey.GetLength())) + L'\x1' +
           std::wstring(strNameKey.GetString(), static_cast<size_t>(strNameKey.GetLength()));
}

CExportNames::CExportNames(const CCorvaneSQLParser& engine)
{
    std::vector<ST_TableName> tables;
    POSITION posId = engine.m_ObjectIds.GetHeadPosition();
    POSITION posSchema = engine.m_ObjectSchemaIds.GetHeadPosition();
    // Names, ids and schema ids are parallel lists. Both positions move on in every round, before
    // the type is tested, or the ids would slip against the names.
    for (INT_PTR i = 0; i < engine.m_ObjectNames.GetSize() && posId != nullptr && posSchema != nullptr; i++) {
        const UINT nId = engine.m_ObjectIds.GetNext(posId);
        const UINT nSchemaId = engine.m_ObjectSchemaIds.GetNext(posSchema);
        if (i < engine.m_ObjectTypes.GetSize() && engine.m_ObjectTypes[i] == kUserTableType)
            tables.push_back({static_cast<int>(nId), engine.GetSchemaNameOfId(nSchemaId), engine.m_ObjectNames[i]});
    }
    // The names written as they are claim their places first; a name the server would see changed comes after.
    std::set<std::wstring> taken;
    for (const ST_TableName& table : tables) {
        if (!HoldsZeroCharacter(table.strSchema) && !HoldsZeroCharacter(table.strName))
            taken.insert(ServerKey(table.strSchema, table.strName));
    }
    for (const ST_TableName& table : tables) {
        if (!HoldsZeroCharacter(table.strSchema) && !HoldsZeroCharacter(table.strName))
            continue;
        const std::wstring key = ServerKey(table.strSchema, table.strName);
        // The first changed name to reach a free key keeps it and gets no entry in m_Renamed.
        if (taken.insert(key).second)
            continue;
        // Only the keys pass through ServerName: the name stored here still holds its zero
        // character. Candidates are tested within the table's own schema, so the same name in
        // another schema is no clash.
        const CString strWritten =
            DistinctName(table.strName, static_cast<UINT>(table.nId), [&](const CString& strCandidate) {
                return taken.count(ServerKey(table.strSchema, strCandidate)) != 0;
            });
        taken.insert(ServerKey(table.strSchema, strWritten));
        m_Renamed[table.nId] = strWritten;
    }
}

bool CExportNames::WrittenTableName(int nId, const CString& strName, CString& strWritten) const
{
    // strWritten is set in both cases, so a caller that ignores the result still has a name to
    // write.
    const auto found = m_Renamed.find(nId);
    strWritten = found != m_Renamed.end() ? found->second : strName;
    return found != m_Renamed.end();
}

void MakeColumnNamesDistinct(std::vector<ST_ScriptColumn>& columns, std::vector<CString>& renamed)
{
    auto key = [](const CString& strName) {
        const CString strKey = ServerName(strName);
        return std::wstring(strKey.GetString(), static_cast<size_t>(strKey.GetLength()));
    };
    // A placeholder stands for a name the file lost: it gives way like a name whose zero characters were changed.
    auto isChanged = [](const ST_ScriptColumn& column) {
        return HoldsZeroCharacter(column.strName) || column.strName.Find(_T("Rec_Column##")) == 0;
    };
    std::set<std::wstring> taken;
    for (const ST_ScriptColumn& column : columns) {
        if (!isChanged(column))
            taken.insert(key(column.strName));
    }
    for (ST_ScriptColumn& column : columns) {
        // Two columns both named Rec_Column##0, with ids 3 and 5: the first takes the place, the
        // second becomes Rec_Column##0_5.
        if (!isChanged(column) || taken.insert(key(column.strName)).second)
            continue;
        const CString strWritten = DistinctName(column.strName, column.nColumnId, [&](const CString& strCandidate) {
            return taken.count(key(strCandidate)) != 0;
        });
        taken.insert(key(strWritten));
        // The message needs the old name, so it is built before the name is replaced.
        renamed.push_back(BracketName(column.strName) + _T(" is written ") + BracketName(strWritten));
        column.strName = strWritten;
    }
}
