/*
 * Answers questions about a database's definitions from its system tables: the text of a module or
 * constraint, the columns of a table, the key columns of an index, a user type. Four groups of
 * data (texts, columns, indexes, types) are each loaded by one pass over their catalog table, plus
 * a second table for index keys on 2005 and later, when a lookup first needs them, and stay in
 * maps from then on. Is2000 chooses between the two catalog layouts, so the lookups read the same
 * maps for both. What is not found comes back as empty text, an empty list or nullptr.
 */
#include "CatalogIndex.h"

#include <algorithm>

#include "CatalogRowWalker.h"
#include "CorvaneSQLParser.h"
#include "ObjectLookup.h"

namespace {

// SysComments status bit of a text stored with one byte per character.
const short kCommentsOneBytePerCharacter = 2;
// SysObjValues value classes of a module's or constraint's definition text, and of a computed column's expression.
const BYTE kDefinitionValueClass = 1;
const BYTE kComputedColumnValueClass = 2;
// Computed column marks: SysColumns colstat (2000), SysColPars status (2005 and later).
const short kColumnStatComputed2000 = 4;
const int kColumnStatusComputed = 0x10;
// SysIndexes keys value of SQL Server 2000.
const UINT kKeyEntrySize = 32;
// Within one 32-byte key entry the column id is the word at byte 16, and the word at byte 30
// decides whether ReadIndexes takes the entry.
const UINT kKeyEntryColumnIdOffset = 16;
const UINT kKeyEntryLocatorOffset = 30;
// SysIsCols status bit of a descending key column.
const int kIndexColumnDescending = 4;

// Low byte first: the bytes 2C 01 give 0x012C, which is 300. It reads two bytes without a check,
// so the caller must have made sure they exist.
WORD ReadWord(const BYTE* p)
{
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

// UTF-16 code units up to the first zero unit.
CString Utf16Text(const BYTE* pBytes, size_t nLength)
{
    // The test i + 1 < nLength drops an odd last byte instead of reading past the end: 5 bytes
    // give at most 2 characters.
    CString strText;
    for (size_t i = 0; pBytes != nullptr && i + 1 < nLength; i += 2) {
        WCHAR c = static_cast<WCHAR>(pBytes[i] | (pBytes[i + 1] << 8));
        if (c == 0)
            break;
        strText += c;
    }
    return strText;
}

// One character per byte, the byte being the character's code, up to the first zero byte.
CString OneBytePerCharacterText(const BYTE* pBytes, size_t nLength)
{
    CString strText;
    for (size_t i = 0; pBytes != nullptr && i < nLength && pBytes[i] != 0; i++)
        strText += static_cast<WCHAR>(pBytes[i]);
    return strText;
}

// A definition value of SQL Server 2005 and later: UTF-16, or one byte per character when every character is
// below 256 (the form 2008 and later store short texts in). Definitions always hold some ASCII (keywords,
// brackets, blanks), whose UTF-16 units have a zero high byte: a value without a zero at an odd offset is
// of the one-byte form.
CString DefinitionValueText(const BYTE* pBytes, size_t nLength)
{
    // The first zero at offset 1, 3, 5 ... settles it. "AS" as 41 00 53 00 has one at offset 1 and
    // is read as UTF-16; as 41 53 it has none and is read bytewise. Null or empty input stays with
    // the bytewise form, which returns empty text.
    bool bUtf16 = false;
    for (size_t i = 1; pBytes != nullptr && i < nLength && !bUtf16; i += 2)
        bUtf16 = pBytes[i] == 0;
    return bUtf16 ? Utf16Text(pBytes, nLength) : OneBytePerCharacterText(pBytes, nLength);
}

// A copy of a getter's cell (the getters' buffers live only until the next call).
std::vector<BYTE> CellCopy(ST_TableDefinition& table, ROWS* pRow, LPCTSTR pszColumn)
{
    // A cell without bytes becomes an empty vector, so callers can use data() and size() without a
    // null test of their own.
    UINT nLength = 0;
    const BYTE* pBytes = table.GetCellBytes(pRow, pszColumn, nLength);
    if (pBytes == nullptr)
        return std::vector<BYTE>();
    return std::vector<BYTE>(pBytes, pBytes + nLength);
}

// All or nothing: a file that cannot be opened or is read short gives an empty vector, never the
// first part of the data. The caller cannot tell this from a file that is really empty.
std::vector<BYTE> ReadFileBytes(const CString& strPath)
{
    std::vector<BYTE> bytes;
    CFile64 file;
    if (!file.Open(strPath, CFile64::modeReadShared))
        return bytes;
    ULONGLONG nSize = file.GetLength();
    bytes.resize(static_cast<size_t>(nSize));
    if (!bytes.empty() && file.Read(bytes.data(), static_cast<DWORD>(bytes.size())) != bytes.size())
        bytes.clear();
    return bytes;
}

}  // namespace

// Reads nothing from the catalog. The engine's version and scan mode are consulted at the first
// lookup of each group, so they must be set by then.
CCatalogIndex::CCatalogIndex(CCorvaneSQLParser& engine)
    : m_Engine(engine), m_bTextsRead(false), m_bColumnsRead(false), m_bIndexesRead(false), m_bTypesRead(false)
{
}

bool CCatalogIndex::Is2000() const
{
    return m_Engine.m_nSqlVersion == kSqlVersion2000;
}

// ---- Definition texts ------------------------------------------------------------------------------------

void CCatalogIndex::ReadTexts()
{
    if (m_bTextsRead)
        return;
    // Set before the reading, not after it: when the catalog table is missing, the maps stay empty
    // and later lookups do not search for it again. The other three loaders do the same.
    m_bTextsRead = true;
    if (Is2000())
        ReadTexts2000();
    else
        ReadTexts2005();
}

// A text is spread over several rows. The pair (number, colid) is the key of a piece and gives its
// place, so rows may come in whatever order the scan meets them.
void CCatalogIndex::ReadTexts2000()
{
    ST_TableDefinition* pComments = CatalogTableByName(m_Engine, _T("SysComments"));
    if (pComments == nullptr)
        return;
    for (CCatalogRowWalker rows(*pComments, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        int nObjectId = pComments->GetInt(pRow, _T("id"));
        int nNumber = pComments->GetShort(pRow, _T("number"));
        int nPiece = pComments->GetShort(pRow, _T("colid"));
        short nStatus = pComments->GetShort(pRow, _T("status"));
        std::vector<BYTE> text = CellCopy(*pComments, pRow, _T("ctext"));
        // The form is decided per row by its status bit, unlike 2005 and later, where
        // DefinitionValueText has to tell it from the bytes.
        CString strPiece = (nStatus & kCommentsOneBytePerCharacter) != 0 ? OneBytePerCharacterText(text.data(), text.size())
                                                                          : Utf16Text(text.data(), text.size());
        // A piece met twice (a leftover copy of a catalog page) counts once.
        m_Texts[nObjectId].emplace(std::make_pair(nNumber, nPiece), strPiece);
        // Pieces of a table numbered by a column id may be a computed column's expression; only a computed
        // column's lookup reads them.
        if (nNumber > 0)
            m_ColumnTexts[std::make_pair(nObjectId, nNumber)].emplace(nPiece, strPiece);
    }
}

// Fetches a value kept outside its row: the cell holds a pointer, which the engine resolves by
// writing the value to a file and returning its path. The file is read into memory before it is
// deleted. When there is no path, the result is empty text.
CString CCatalogIndex::OffRowText(const BYTE* pPointer, UINT nLength)
{
    std::vector<BYTE> pointer(pPointer, pPointer + nLength);
    CString strSpill = m_Engine.SpoolRowOverflowValue(pointer.data(), static_cast<UINT>(pointer.size()));
    if (strSpill.IsEmpty())
        return CString();
    std::vector<BYTE> bytes = ReadFileBytes(strSpill);
    ::DeleteFileW(strSpill);
    return DefinitionValueText(bytes.data(), bytes.size());
}

void CCatalogIndex::ReadTexts2005()
{
    ST_TableDefinition* pValues = CatalogTableByName(m_Engine, _T("SysObjValues"));
    if (pValues == nullptr)
        return;
    for (CCatalogRowWalker rows(*pValues, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        const BYTE nClass = pValues->GetByte(pRow, _T("valclass"));
        if (nClass != kDefinitionValueClass && nClass != kComputedColumnValueClass)
            continue;
        int nObjectId = pValues->GetInt(pRow, _T("objid"));
        // For a definition both numbers order the pieces. For a computed column subobjid is the
        // column id that ComputedColumnText looks up, and valnum alone orders the pieces.
        std::pair<int, int> order(pValues->GetInt(pRow, _T("subobjid")), pValues->GetInt(pRow, _T("valnum")));
        // The item itself is needed here, not just its bytes, because nInFile tells whether pData
        // holds the text (0) or a pointer to it.
        const ITEM* pCell = pValues->GetItem(pRow, _T("imageval"));
        if (pCell == nullptr || pCell->pData == nullptr || IsNullItem(pCell))
            continue;
        CString strPiece = pCell->nInFile == 0 ? DefinitionValueText(pCell->pData, pCell->nLength)
                                               : OffRowText(pCell->pData, pCell->nLength);
        if (nClass == kDefinitionValueClass)
            m_Texts[nObjectId].emplace(order, strPiece);
        else
            m_ColumnTexts[std::make_pair(nObjectId, order.first)].emplace(order.second, strPiece);
    }
}

// Joins the pieces in the order of their keys, so (1, 1) comes before (1, 2). It uses find rather
// than [], so that asking for an unknown object adds no entry.
CString CCatalogIndex::DefinitionText(int nObjectId)
{
    ReadTexts();
    CString strText;
    auto found = m_Texts.find(nObjectId);
    if (found != m_Texts.end()) {
        for (const auto& piece : found->second)
            strText += piece.second;
    }
    return strText;
}

// On SQL Server 2000 the pieces found here are also part of what DefinitionText returns for the
// table's id; on 2005 and later the two are kept apart by value class.
CString CCatalogIndex::ComputedColumnText(int nTableId, UINT nColumnId)
{
    ReadTexts();
    CString strText;
    auto found = m_ColumnTexts.find(std::make_pair(nTableId, static_cast<int>(nColumnId)));
    if (found != m_ColumnTexts.end()) {
        for (const auto& piece : found->second)
            strText += piece.second;
    }
    return strText;
}

// ---- Columns ---------------------------------------------------------------------------------------------

void CCatalogIndex::ReadColumns()
{
    if (m_bColumnsRead)
        return;
    m_bColumnsRead = true;
    const bool b2000 = Is2000();
    ST_TableDefinition* pColumns = CatalogTableByName(m_Engine, b2000 ? _T("SysColumns") : _T("SysColPars"));
    if (pColumns == nullptr)
        return;
    for (CCatalogRowWalker rows(*pColumns, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        Column column;
        // The detour through WORD keeps a large id positive. A stored 0x8001 is read as the short
        // -32767; cast to WORD it is 32769, while a direct conversion to UINT would give
        // 4294934529.
        column.nColumnId = b2000 ? static_cast<WORD>(pColumns->GetShort(pRow, _T("colid")))
                                 : static_cast<UINT>(pColumns->GetInt(pRow, _T("colid")));
        column.strName = pColumns->GetText(pRow, _T("name"), TRUE);
        column.nType = pColumns->GetByte(pRow, _T("xtype"));
        column.nLength = pColumns->GetShort(pRow, _T("length"));
        column.nPrecision = pColumns->GetByte(pRow, b2000 ? _T("xprec") : _T("prec"));
        column.nScale = pColumns->GetByte(pRow, b2000 ? _T("xscale") : _T("scale"));
        column.nDefaultId = pColumns->GetInt(pRow, b2000 ? _T("cdefault") : _T("dflt"));
        column.bComputed = b2000 ? (pColumns->GetShort(pRow, _T("colstat")) & kColumnStatComputed2000) != 0
                                 : (pColumns->GetInt(pRow, _T("status")) & kColumnStatusComputed) != 0;
        std::vector<Column>& table = m_Columns[pColumns->GetInt(pRow, _T("id"))];
        // A column met twice (a leftover copy of a catalog page) counts once.
        bool bKnown = std::any_of(table.begin(), table.end(),
                                  [&](const Column& known) { return known.nColumnId == column.nColumnId; });
        if (!bKnown)
            table.push_back(column);
    }
    for (auto& table : m_Columns) {
        // The sort must come before the loop below, which stores positions in the sorted list;
        // sorting later would make m_DefaultColumns point at other columns.
        std::stable_sort(table.second.begin(), table.second.end(),
                         [](const Column& a, const Column& b) { return a.nColumnId < b.nColumnId; });
        for (size_t i = 0; i < table.second.size(); i++) {
            // Zero means the column has no default. When several columns name the same default id,
            // the first one met keeps the entry.
            if (table.second[i].nDefaultId != 0)
                m_DefaultColumns.emplace(table.second[i].nDefaultId, std::make_pair(table.first, i));
        }
    }
}

// Returns a reference into the index, ordered by column id. A table without columns gets an empty
// list, which [] creates on the spot.
const std::vector<CCatalogIndex::Column>& CCatalogIndex::ColumnsOf(int nTableId)
{
    ReadColumns();
    return m_Columns[nTableId];
}

// The pointer leads into the list that ColumnsOf returns. It stays good after further lookups
// because the lists are not changed once ReadColumns has run.
const CCatalogIndex::Column* CCatalogIndex::FindColumn(int nTableId, UINT nColumnId)
{
    for (const Column& column : ColumnsOf(nTableId)) {
        if (column.nColumnId == nColumnId)
            return &column;
    }
    return nullptr;
}

// Goes from a default's object id back to its column, by the table id and list position that
// ReadColumns noted.
const CCatalogIndex::Column* CCatalogIndex::ColumnWithDefault(int nDefaultId)
{
    ReadColumns();
    auto found = m_DefaultColumns.find(nDefaultId);
    if (found == m_DefaultColumns.end())
        return nullptr;
    return &m_Columns[found->second.first][found->second.second];
}

// ---- Keys ------------------------------------------------------------------------------------------------

void CCatalogIndex::ReadIndexColumns2005(std::map<std::pair<int, int>, std::map<std::pair<int, int>, KeyColumn>>& keys)
{
    // Collects the key columns per (table id, index id). The inner key starts with the ordinal, so
    // going through the map yields key order whatever the row order; subid separates rows with
    // equal ordinals.
    ST_TableDefinition* pIndexColumns = CatalogTableByName(m_Engine, _T("SysIsCols"));
    if (pIndexColumns == nullptr)
        return;
    for (CCatalogRowWalker rows(*pIndexColumns, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        int nOrdinal = pIndexColumns->GetByte(pRow, _T("tinyprop1"));
        if (nOrdinal == 0)
            continue;   // an included column
        KeyColumn column;
        column.nColumnId = static_cast<UINT>(pIndexColumns->GetInt(pRow, _T("intprop")));
        column.bDescending = (pIndexColumns->GetInt(pRow, _T("status")) & kIndexColumnDescending) != 0;
        std::pair<int, int> index(pIndexColumns->GetInt(pRow, _T("idmajor")), pIndexColumns->GetInt(pRow, _T("idminor")));
        keys[index].emplace(std::make_pair(nOrdinal, pIndexColumns->GetInt(pRow, _T("subid"))), column);
    }
}

void CCatalogIndex::ReadIndexes()
{
    if (m_bIndexesRead)
        return;
    m_bIndexesRead = true;
    const bool b2000 = Is2000();
    ST_TableDefinition* pIndexes = CatalogTableByName(m_Engine, b2000 ? _T("SysIndexes") : _T("SysIdxStats"));
    if (pIndexes == nullptr)
        return;
    // Filled before the index rows are walked, since on 2005 and later those rows are matched with
    // their key columns by table id and index id.
    std::map<std::pair<int, int>, std::map<std::pair<int, int>, KeyColumn>> keys2005;
    if (!b2000)
        ReadIndexColumns2005(keys2005);
    for (CCatalogRowWalker rows(*pIndexes, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        int nTableId = pIndexes->GetInt(pRow, _T("id"));
        Index index;
        index.nIndexId = b2000 ? pIndexes->GetShort(pRow, _T("indid")) : pIndexes->GetInt(pRow, _T("indid"));
        if (b2000) {
            int nKeyCount = pIndexes->GetShort(pRow, _T("keycnt"));
            std::vector<BYTE> entries = CellCopy(*pIndexes, pRow, _T("keys"));
            // Stops at the stored count or at the last whole entry, whichever comes first. With
            // keycnt 3 and 70 bytes, the entries at 0 and 32 fit (64 <= 70), while the third would
            // need 96 and is not read.
            for (int j = 0; j < nKeyCount && (j + 1) * kKeyEntrySize <= entries.size(); j++) {
                const BYTE* pEntry = entries.data() + j * kKeyEntrySize;
                KeyColumn column;
                column.nColumnId = ReadWord(pEntry + kKeyEntryColumnIdOffset);
                // An entry counts when its word at byte 30 is zero and it names a column; others
                // are passed over and the walk goes on. This branch leaves bDescending at its
                // initial value.
                if (ReadWord(pEntry + kKeyEntryLocatorOffset) == 0 && column.nColumnId != 0)
                    index.keyColumns.push_back(column);
            }
        } else {
            // An index without collected key columns gets an empty list and is still entered under
            // its name.
            for (const auto& column : keys2005[std::make_pair(nTableId, index.nIndexId)])
                index.keyColumns.push_back(column.second);
        }
        m_Indexes.emplace(std::make_pair(nTableId, pIndexes->GetText(pRow, _T("name"), TRUE)), index);
    }
}

// The name is looked up together with the table id, so equal index names on different tables do
// not collide. If a table shows a name twice, the first row stands.
const CCatalogIndex::Index* CCatalogIndex::FindIndex(int nTableId, const CString& strName)
{
    ReadIndexes();
    auto found = m_Indexes.find(std::make_pair(nTableId, strName));
    return found != m_Indexes.end() ? &found->second : nullptr;
}

// ---- User data types -------------------------------------------------------------------------------------

void CCatalogIndex::ReadUserTypes()
{
    if (m_bTypesRead)
        return;
    m_bTypesRead = true;
    const bool b2000 = Is2000();
    ST_TableDefinition* pTypes = CatalogTableByName(m_Engine, b2000 ? _T("SysTypes") : _T("SysScalarTypes"));
    if (pTypes == nullptr)
        return;
    for (CCatalogRowWalker rows(*pTypes, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        UserType type;
        type.nType = pTypes->GetByte(pRow, _T("xtype"));
        type.nLength = pTypes->GetShort(pRow, _T("length"));
        type.nPrecision = pTypes->GetByte(pRow, b2000 ? _T("xprec") : _T("prec"));
        type.nScale = pTypes->GetByte(pRow, b2000 ? _T("xscale") : _T("scale"));
        type.strName = pTypes->GetText(pRow, _T("name"), TRUE);
        // Same widening as for column ids: the 2000 value is a short and goes through WORD so that
        // it does not turn negative.
        const UINT nTypeId = b2000 ? static_cast<WORD>(pTypes->GetShort(pRow, _T("xusertype")))
                                   : static_cast<UINT>(pTypes->GetInt(pRow, _T("id")));
        // Each type is entered under its name and its id. Two types sharing a name are both found
        // by id, but by name only the first one read.
        m_UserTypes.emplace(type.strName, type);
        m_UserTypesById.emplace(nTypeId, type);
    }
}

const CCatalogIndex::UserType* CCatalogIndex::FindUserType(const CString& strName)
{
    ReadUserTypes();
    auto found = m_UserTypes.find(strName);
    return found != m_UserTypes.end() ? &found->second : nullptr;
}

// The way from a type id to its definition; nullptr when the types table held no row with that id.
const CCatalogIndex::UserType* CCatalogIndex::FindUserType(UINT nTypeId)
{
    ReadUserTypes();
    auto found = m_UserTypesById.find(nTypeId);
    return found != m_UserTypesById.end() ? &found->second : nullptr;
}
