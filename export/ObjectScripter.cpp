/*
 * Builds the T-SQL text of one database object from the catalog tables, then shows it in an edit
 * control, appends it to a script file or runs it on a target database. WriteObjectScript ties the
 * steps together: ScriptText picks a builder by the object's kind, the builder walks catalog rows
 * for the stored text, the key columns or the type, and ExportScript delivers the result. SQL
 * Server 2000 keeps these facts in other tables and columns than later versions, so the builders
 * branch on the engine's m_nSqlVersion. Rows come in scan order, so text pieces and key columns
 * are sorted through maps before they are joined.
 */
#include "ObjectScripter.h"

#include <afxwin.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "CatalogRowWalker.h"
#include "CorvaneSQLParser.h"
#include "ExportOutput.h"
#include "SqlNames.h"
#include "SqlTypeText.h"
#include "TableScript.h"

namespace {

// Stands in for the script of an index (kind 5) in the edit control; WriteObjectScript returns
// before it could be exported.
const TCHAR kIndexScriptText[] = _T("Under Processing");
// GO is a batch separator for client tools, not a statement the server knows. It needs a line of
// its own, hence the leading line break, and it goes into script files only, not into text handed
// to Execute.
const TCHAR kBatchEnd[] = _T("\r\nGO\r\n");
// A comment line holding one quote ends every object script, so that a quote the text leaves open is closed
// before the batch ends.
const TCHAR kObjectScriptEnd[] = _T("\r\n--'\r\nGO\r\n");
// The type code is compared with its trailing blank, so ST_ObjectRef::strType has to keep that
// blank for a rule to be recognised.
const TCHAR kRuleType[] = _T("R ");

// SysComments status bit of a text stored with one byte per character (every character below 256; the catalog
// calls it compressed): the byte is the character's code. Without it the text is UTF-16.
const short kCommentsOneBytePerCharacter = 2;
// SysIndexes keys value of SQL Server 2000: one entry per key column.
const UINT kKeyEntrySize = 32;
// Both offsets count from the start of an entry: in the second entry the column id lies at byte 48
// of the keys value and the locator word at byte 62.
const UINT kKeyEntryColumnIdOffset = 16;
const UINT kKeyEntryLocatorOffset = 30;
// SysIsCols status bit of a descending key column.
const int kIndexColumnDescending = 4;
// SysIndexes / SysIdxStats index id of the clustered index.
const int kClusteredIndexId = 1;
// SysObjValues value class of a module's or constraint's definition text.
const BYTE kDefinitionValueClass = 1;

// Put together byte by byte, low byte first, so p needs no alignment; the caller makes sure that
// two bytes are there.
WORD ReadWord(const BYTE* p)
{
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

// A text of UTF-16 code units, up to the first zero unit.
CString Utf16Text(const BYTE* pBytes, UINT nLength)
{
    CString strText;
    // Testing i + 1 leaves out an odd last byte: a length of 5 gives the units at 0 and 2. With a
    // length of 0 the pointer is not touched, so it may be null.
    for (UINT i = 0; i + 1 < nLength; i += 2) {
        WCHAR c = static_cast<WCHAR>(pBytes[i] | (pBytes[i + 1] << 8));
        if (c == 0)
            break;
        strText += c;
    }
    return strText;
}

// Each byte becomes the code unit of the same number, 0xE9 for instance U+00E9, whatever the
// system's code page is; that is the difference from AnsiText.
CString OneBytePerCharacterText(const BYTE* pBytes, UINT nLength)
{
    CString strText;
    for (UINT i = 0; i < nLength && pBytes[i] != 0; i++)
        strText += static_cast<WCHAR>(pBytes[i]);
    return strText;
}

// The bytes up to the first zero byte, converted from the ANSI code page.
CString AnsiText(const BYTE* pBytes, UINT nLength)
{
    UINT nEnd = 0;
    while (nEnd < nLength && pBytes[nEnd] != 0)
        nEnd++;
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered before the
    // call.
    if (nEnd == 0)
        return CString();
    // The first call only asks for the number of characters, the second fills the buffer. As the
    // length is given, no terminating zero is counted or written, and ReleaseBuffer has to be told
    // the length.
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(pBytes), static_cast<int>(nEnd),
                                       nullptr, 0);
    CString strText;
    if (nChars > 0) {
        LPWSTR pszBuffer = strText.GetBuffer(nChars);
        ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<LPCSTR>(pBytes), static_cast<int>(nEnd), pszBuffer,
                              nChars);
        strText.ReleaseBuffer(nChars);
    }
    return strText;
}

CString WithoutLeadingLineBreaks(const CString& strText)
{
    int nStart = 0;
    // Only line breaks are dropped; blanks and tabs stay, so the first line keeps its indentation.
    while (nStart < strText.GetLength() && (strText[nStart] == _T('\n') || strText[nStart] == _T('\r')))
        nStart++;
    return strText.Mid(nStart);
}

// A copy of a getter's cell (the getters' buffers live only until the next call).
std::vector<BYTE> CellCopy(ST_TableDefinition& table, ROWS* pRow, LPCTSTR pszColumn)
{
    UINT nLength = 0;
    const BYTE* pBytes = table.GetCellBytes(pRow, pszColumn, nLength);
    // A missing cell and an empty one both give an empty vector, so callers cannot tell them
    // apart.
    if (pBytes == nullptr)
        return std::vector<BYTE>();
    return std::vector<BYTE>(pBytes, pBytes + nLength);
}

// One column of a table as the columns table describes it.
struct CatalogColumn
{
    CString strName;
    int nType = 0;
    int nLength = 0;
    BYTE nPrecision = 0;
    BYTE nScale = 0;
};

// The column-table names of one version.
struct ColumnTableNames
{
    // Holds just the names that differ between the versions. The columns id, colid, name, xtype
    // and length are spelled alike in both tables, but colid is read as a short in SQL Server 2000
    // and as an int later.
    LPCTSTR pszTable;
    LPCTSTR pszDefault;
    LPCTSTR pszPrecision;
    LPCTSTR pszScale;
};
const ColumnTableNames kColumns2000 = {_T("SysColumns"), _T("cdefault"), _T("xprec"), _T("xscale")};
const ColumnTableNames kColumns2005 = {_T("SysColPars"), _T("dflt"), _T("prec"), _T("scale")};

}  // namespace

CObjectScripter::CObjectScripter(CCorvaneSQLParser& engine, CExportOutput& output)
    : m_Engine(engine), m_Output(output)
{
}

// ---- The text catalog ------------------------------------------------------------------------------------

CString CObjectScripter::ValueText(const BYTE* pBytes, UINT nLength)
{
    // Definitions are stored as UTF-16; a text read as ANSI then ends at the first zero byte, well before the
    // value's end, and the value is read again as UTF-16.
    CString strText = AnsiText(pBytes, nLength);
    // The UTF-16 text "AS" is the bytes 41 00 53 00: read as ANSI it stops after 1 character, 1 is
    // less than 4, and it is read again. The same text in one-byte characters gives 2 for 2 bytes
    // and is kept.
    if (static_cast<UINT>(strText.GetLength()) < nLength)
        strText = Utf16Text(pBytes, nLength);
    return strText;
}

CString CObjectScripter::TextOfPieces2000(int nObjectId)
{
    ST_TableDefinition* pComments = CatalogTableByName(m_Engine, _T("SysComments"));
    if (pComments == nullptr)
        return CString();
    // (number, colid) orders the pieces of a text stored over several rows; the scan met them in page order.
    std::map<std::pair<int, int>, CString> pieces;
    for (CCatalogRowWalker rows(*pComments, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        if (pComments->GetInt(pRow, _T("id")) != nObjectId)
            continue;
        int nNumber = pComments->GetShort(pRow, _T("number"));
        int nColumnId = pComments->GetShort(pRow, _T("colid"));
        short nStatus = pComments->GetShort(pRow, _T("status"));
        std::vector<BYTE> text = CellCopy(*pComments, pRow, _T("ctext"));
        // An empty cell goes on as a null pointer with length 0, which both text readers accept.
        const BYTE* pText = text.empty() ? nullptr : text.data();
        CString strPiece = (nStatus & kCommentsOneBytePerCharacter) != 0
                               ? OneBytePerCharacterText(pText, static_cast<UINT>(text.size()))
                               : Utf16Text(pText, static_cast<UINT>(text.size()));
        // emplace keeps the piece already there, so a second row with the same number and colid
        // adds nothing to the text.
        pieces.emplace(std::make_pair(nNumber, nColumnId), strPiece);
    }
    CString strText;
    // The map runs in ascending key order: (1, 1), (1, 2), then (2, 1). The pieces are joined
    // without a separator, since a text may be split anywhere, even inside a word.
    for (const auto& piece : pieces)
        strText += piece.second;
    return strText;
}

CString CObjectScripter::TextOfValue2005(int nObjectId)
{
    ST_TableDefinition* pValues = CatalogTableByName(m_Engine, _T("SysObjValues"));
    if (pValues == nullptr)
        return CString();
    // (subobjid, valnum) orders the definition rows of one object.
    std::map<std::pair<int, int>, CString> pieces;
    for (CCatalogRowWalker rows(*pValues, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        if (pValues->GetInt(pRow, _T("objid")) != nObjectId ||
            pValues->GetByte(pRow, _T("valclass")) != kDefinitionValueClass)
            continue;
        int nSubObject = pValues->GetInt(pRow, _T("subobjid"));
        int nValueNumber = pValues->GetInt(pRow, _T("valnum"));
        const ITEM* pCell = pValues->GetItem(pRow, _T("imageval"));
        // A row without a value adds no piece, and the pieces around it are joined directly.
        if (pCell == nullptr || pCell->pData == nullptr || IsNullItem(pCell))
            continue;
        CString strPiece;
        if (pCell->nInFile == 0) {
            strPiece = ValueText(pCell->pData, pCell->nLength);
        } else {
            // An off-row value: the cell holds its pointer; collect it into a spill file and read that.
            std::vector<BYTE> pointer(pCell->pData, pCell->pData + pCell->nLength);
            // An empty path means that there is no spill file to read; the piece then stays empty
            // while the other rows are still collected.
            CString strSpill = m_Engine.SpoolRowOverflowValue(pointer.data(), static_cast<UINT>(pointer.size()));
            if (!strSpill.IsEmpty()) {
                CFile64 file;
                std::vector<BYTE> bytes;
                if (file.Open(strSpill, CFile64::modeReadShared)) {
                    ULONGLONG nSize = file.GetLength();
                    bytes.resize(static_cast<size_t>(nSize));
                    // A short read drops the whole piece, so that a definition cut off in the
                    // middle does not pass for a complete one.
                    if (!bytes.empty() && file.Read(bytes.data(), static_cast<DWORD>(bytes.size())) != bytes.size())
                        bytes.clear();
                    // The file has to be closed before the delete below, because Windows refuses
                    // to delete a file that is held open without delete sharing.
                    file.Close();
                }
                ::DeleteFileW(strSpill);
                strPiece = ValueText(bytes.data(), static_cast<UINT>(bytes.size()));
            }
        }
        pieces.emplace(std::make_pair(nSubObject, nValueNumber), strPiece);
    }
    CString strText;
    for (const auto& piece : pieces)
        strText += piece.second;
    return strText;
}

CString CObjectScripter::GetObjectText(int nObjectId)
{
    CString strText = m_Engine.m_nSqlVersion == kSqlVersion2000 ? TextOfPieces2000(nObjectId)
                                                                : TextOfValue2005(nObjectId);
    // Applied to the joined text, so line breaks at the start of a later piece are kept. The
    // result is empty when the catalog table or the object's rows are not found.
    return WithoutLeadingLineBreaks(strText);
}

// ---- Constraints, defaults and keys ------------------------------------------------------------------------

CString CObjectScripter::WriteCheckScript(const CString& strName, const CString& strExpression,
                                          const ST_ObjectRef& table)
{
    // The expression is inserted as it is stored and has to bring the parentheses that CHECK asks
    // for. WITH NOCHECK lets the constraint be added without testing rows already in the table.
    return _T("ALTER TABLE ") + QualifiedName(table.strSchema, table.strName) + _T(" WITH NOCHECK ADD CONSTRAINT ") +
           BracketName(strName) + _T(" CHECK ") + strExpression;
}

CString CObjectScripter::WriteDefaultScript(int nDefaultId, const CString& strName, const CString& strExpression,
                                            const ST_ObjectRef& table)
{
    const ColumnTableNames& names = m_Engine.m_nSqlVersion == kSqlVersion2000 ? kColumns2000 : kColumns2005;
    ST_TableDefinition* pColumns = CatalogTableByName(m_Engine, names.pszTable);
    if (pColumns == nullptr)
        return CString();
    for (CCatalogRowWalker rows(*pColumns, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        // The column's own row names its default by object id, so the walk looks for the default
        // and learns the column from the match. The first match ends it.
        if (pColumns->GetInt(pRow, names.pszDefault) != nDefaultId)
            continue;
        CString strColumn = pColumns->GetText(pRow, _T("name"), TRUE);
        return _T("ALTER TABLE ") + QualifiedName(table.strSchema, table.strName) +
               _T(" WITH NOCHECK ADD CONSTRAINT ") + BracketName(strName) + _T(" default ") + strExpression +
               _T(" FOR ") + BracketName(strColumn);
    }
    // No column names this default. With a target database ExportScript sends nothing for an empty
    // script.
    return CString();
}

void CObjectScripter::KeyColumnsOf2005(int nTableId, int nIndexId, std::vector<KeyColumn>& columns)
{
    ST_TableDefinition* pIndexColumns = CatalogTableByName(m_Engine, _T("SysIsCols"));
    if (pIndexColumns == nullptr)
        return;
    // (key ordinal, index column id) -> column; included columns (ordinal 0) are not part of the key.
    std::map<std::pair<int, int>, KeyColumn> ordered;
    for (CCatalogRowWalker rows(*pIndexColumns, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        if (pIndexColumns->GetInt(pRow, _T("idmajor")) != nTableId ||
            pIndexColumns->GetInt(pRow, _T("idminor")) != nIndexId)
            continue;
        int nOrdinal = pIndexColumns->GetByte(pRow, _T("tinyprop1"));
        if (nOrdinal == 0)
            continue;
        KeyColumn column;
        column.nColumnId = static_cast<UINT>(pIndexColumns->GetInt(pRow, _T("intprop")));
        column.bDescending = (pIndexColumns->GetInt(pRow, _T("status")) & kIndexColumnDescending) != 0;
        // Sorting by ordinal first gives the order of the columns in the key, whatever order the
        // rows were met in; subid only separates rows that share an ordinal.
        ordered.emplace(std::make_pair(nOrdinal, pIndexColumns->GetInt(pRow, _T("subid"))), column);
    }
    // The columns are appended, not assigned, so the caller passes an empty vector.
    for (const auto& entry : ordered)
        columns.push_back(entry.second);
}

bool CObjectScripter::FindKeyIndex(const CString& strKeyName, int nTableId, int& nIndexId,
                                   std::vector<KeyColumn>& columns)
{
    const bool b2000 = m_Engine.m_nSqlVersion == kSqlVersion2000;
    ST_TableDefinition* pIndexes = CatalogTableByName(m_Engine, b2000 ? _T("SysIndexes") : _T("SysIdxStats"));
    if (pIndexes == nullptr)
        return false;
    for (CCatalogRowWalker rows(*pIndexes, m_Engine.m_nScanMode); rows.Next();) {
        ROWS* pRow = rows.GetRow();
        // A key's index bears the constraint's name. Index names are unique only within one table,
        // so the table id has to match as well.
        if (pIndexes->GetInt(pRow, _T("id")) != nTableId || pIndexes->GetText(pRow, _T("name"), TRUE) != strKeyName)
            continue;
        // Set only on a match; WriteKeyScript starts with 0, which is not the clustered index's
        // id.
        nIndexId = b2000 ? pIndexes->GetShort(pRow, _T("indid")) : pIndexes->GetInt(pRow, _T("indid"));
        if (!b2000) {
            KeyColumnsOf2005(nTableId, nIndexId, columns);
            return true;
        }
        int nKeyCount = pIndexes->GetShort(pRow, _T("keycnt"));
        std::vector<BYTE> keys = CellCopy(*pIndexes, pRow, _T("keys"));
        // The count in the row is not relied on alone: with a keycnt of 3 and 64 bytes of keys,
        // two entries are read and the third is left out.
        for (int j = 0; j < nKeyCount && (j + 1) * kKeyEntrySize <= keys.size(); j++) {
            const BYTE* pEntry = keys.data() + j * kKeyEntrySize;
            // Entries of the clustered key that a nonclustered index carries as its row locator, and the
            // uniquifier (column id 0), are no key columns.
            KeyColumn column;
            column.nColumnId = ReadWord(pEntry + kKeyEntryColumnIdOffset);
            column.bDescending = false;
            if (ReadWord(pEntry + kKeyEntryLocatorOffset) == 0 && column.nColumnId != 0)
                columns.push_back(column);
        }
        return true;
    }
    return false;
}

CString CObjectScripter::WriteKeyScript(const CString& strKeyName, const ST_ObjectRef& table, BYTE nKind,
                                        CString& strColumnStatements)
{
    strColumnStatements.Empty();
    const CString strTable = QualifiedName(table.strSchema, table.strName);
    int nIndexId = 0;
    std::vector<KeyColumn> keyColumns;
    bool bFound = FindKeyIndex(strKeyName, table.nId, nIndexId, keyColumns);

    // The columns of the table by column id.
    const bool b2000 = m_Engine.m_nSqlVersion == kSqlVersion2000;
    const ColumnTableNames& names = b2000 ? kColumns2000 : kColumns2005;
    // Gathered in one pass, so that the loop over the key columns looks each one up instead of
    // walking the catalog again.
    std::map<UINT, CatalogColumn> tableColumns;
    if (ST_TableDefinition* pColumns = CatalogTableByName(m_Engine, names.pszTable)) {
        for (CCatalogRowWalker rows(*pColumns, m_Engine.m_nScanMode); rows.Next();) {
            ROWS* pRow = rows.GetRow();
            if (pColumns->GetInt(pRow, _T("id")) != table.nId)
                continue;
            // The cast to WORD keeps a high id positive: 0x8001 read as a short would otherwise
            // widen to 4294934529 and miss the 32769 that ReadWord takes from the keys value.
            UINT nColumnId = b2000 ? static_cast<WORD>(pColumns->GetShort(pRow, _T("colid")))
                                   : static_cast<UINT>(pColumns->GetInt(pRow, _T("colid")));
            CatalogColumn column;
            column.strName = pColumns->GetText(pRow, _T("name"), TRUE);
            column.nType = pColumns->GetByte(pRow, _T("xtype"));
            column.nLength = pColumns->GetShort(pRow, _T("length"));
            column.nPrecision = pColumns->GetByte(pRow, names.pszPrecision);
            column.nScale = pColumns->GetByte(pRow, names.pszScale);
            tableColumns.emplace(nColumnId, column);
        }
    }

    CString strColumnList;
    for (const KeyColumn& key : keyColumns) {
        auto found = tableColumns.find(key.nColumnId);
        // A key column without a row in the columns table is left out of both the column list and
        // the column statements.
        if (found == tableColumns.end())
            continue;
        const CatalogColumn& column = found->second;
        if (!strColumnList.IsEmpty())
            strColumnList += _T(", ");
        strColumnList += BracketName(column.strName) + (key.bDescending ? _T(" DESC") : _T(" ASC"));
        // A primary key refuses columns that allow NULL, so each of its columns is first altered
        // to NOT NULL. A unique key takes them as they are.
        if (nKind == 1) {
            // There is no blank in front of NOT NULL, so the text from SqlColumnTypeText has to
            // end with one. The statements for all key columns collect in one string, a line each.
            strColumnStatements += _T("ALTER TABLE ") + strTable + _T(" ALTER COLUMN ") + BracketName(column.strName) +
                                   _T(" ") +
                                   SqlColumnTypeText(column.nType, column.nPrecision, column.nScale, column.nLength) +
                                   _T("NOT NULL\r\n");
        }
    }
    // Only index id 1 gives CLUSTERED; another id, or no index found, gives NONCLUSTERED.
    const bool bClustered = bFound && nIndexId == kClusteredIndexId;
    return _T("ALTER TABLE ") + strTable + _T(" WITH NOCHECK ADD CONSTRAINT ") + BracketName(strKeyName) +
           (nKind == 1 ? _T(" PRIMARY KEY ") : _T(" UNIQUE ")) + (bClustered ? _T("CLUSTERED") : _T("NONCLUSTERED")) +
           _T(" \r\n(\r\n\t") + strColumnList + _T(" \r\n)\r\n");
}

// ---- User data types -----------------------------------------------------------------------------------

CString CObjectScripter::WriteUserTypeScript(const CString& strTypeName)
{
    const bool b2000 = m_Engine.m_nSqlVersion == kSqlVersion2000;
    ST_TableDefinition* pTypes = CatalogTableByName(m_Engine, b2000 ? _T("SysTypes") : _T("SysScalarTypes"));
    if (pTypes == nullptr)
        return CString();
    for (CCatalogRowWalker rows(*pTypes, m_Engine.m_nScanMode); rows.Next();) {
        // When PollPump returns true the walk is given up, and the caller gets the same empty text
        // as for a type that was not found.
        if (m_Engine.PollPump())
            return CString();
        ROWS* pRow = rows.GetRow();
        if (pTypes->GetText(pRow, _T("name"), TRUE) != strTypeName)
            continue;
        CString strBase = SqlBaseTypeText(pTypes->GetByte(pRow, _T("xtype")), pTypes->GetShort(pRow, _T("length")),
                                          pTypes->GetByte(pRow, b2000 ? _T("xprec") : _T("prec")),
                                          pTypes->GetByte(pRow, b2000 ? _T("xscale") : _T("scale")));
        // Trailing blanks would otherwise end up inside the quoted base type that sp_addtype
        // receives.
        strBase.TrimRight();
        // sp_addtype takes both names as string arguments and so needs literals, while CREATE
        // TYPE, which SQL Server 2000 does not have, takes a bracketed name and a bare base type.
        if (b2000)
            return _T("EXEC sp_addtype ") + QuoteUnicodeLiteral(strTypeName) + _T(", ") + QuoteUnicodeLiteral(strBase);
        return _T("CREATE TYPE ") + BracketName(strTypeName) + _T(" FROM ") + strBase;
    }
    return CString();
}

// ---- One object ------------------------------------------------------------------------------------------

CString CObjectScripter::ScriptText(BYTE nKind, const ST_ObjectRef& object, const CString& strTable,
                                    CString& strColumnStatements)
{
    // Emptied for every kind; only a primary key fills it again.
    strColumnStatements.Empty();
    ST_ObjectRef table;
    if (nKind >= 1 && nKind <= 4)
        FindObjectByName(m_Engine, strTable, table);
    // The kinds are 1 primary key, 2 unique key, 3 check constraint or rule, 4 default, 5 index
    // and 7 user type. Every other number, 6 included, gives the object's stored definition.
    switch (nKind) {
    case 1:
    case 2:
        return WriteKeyScript(object.strName, table, nKind, strColumnStatements);
    case 3:
        // A rule bound to the table is scripted by its own text (CREATE RULE).
        if (object.strType == kRuleType)
            return GetObjectText(object.nId);
        return WriteCheckScript(object.strName, GetObjectText(object.nId), table);
    case 4:
        return WriteDefaultScript(object.nId, object.strName, GetObjectText(object.nId), table);
    case 5:
        return kIndexScriptText;
    case 7:
        return WriteUserTypeScript(object.strName);
    default:
        return GetObjectText(object.nId);
    }
}

void CObjectScripter::WriteObjectScript(BYTE nKind, const ST_ObjectRef& object, CEdit* pEdit,
                                        const CString& strTable)
{
    CString strColumnStatements;
    CString strScript = ScriptText(nKind, object, strTable, strColumnStatements);
    // Outside export mode the script is only displayed, and only while the edit control has a
    // window; the column statements of a primary key are not shown.
    if (!m_Engine.m_bExportMode) {
        if (pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr) {
            pEdit->SetWindowText(strScript);
            pEdit->SetFocus();
        }
        return;
    }
    // An index is shown but has no script of its own to save.
    if (nKind == 5)
        return;
    ExportScript(CreateSchemaStatement(object.strSchema), strColumnStatements, strScript);
}

void CObjectScripter::ExportScript(const CString& strSchemaStatement, const CString& strColumnStatements,
                                   const CString& strScript)
{
    if (m_Engine.m_bScriptMode) {
        const CString strPath = m_Output.OutputFilePath(kObjectScriptName);
        // Each part closes its own batch, because statements such as CREATE VIEW and CREATE
        // PROCEDURE have to be the first of theirs. A failed append ends the work, so the object's
        // text does not follow without the part it builds on.
        if (!strSchemaStatement.IsEmpty() &&
            !m_Output.AppendScriptText(strSchemaStatement + kBatchEnd, strPath, true).Succeeded())
            return;
        if (!strColumnStatements.IsEmpty() &&
            !m_Output.AppendScriptText(strColumnStatements + kBatchEnd, strPath, true).Succeeded())
            return;
        m_Output.AppendScriptText(strScript + kObjectScriptEnd, strPath, true);
        return;
    }
    // With neither script mode nor a target database there is nowhere to deliver to.
    if (m_Engine.m_pTargetDb == nullptr)
        return;
    // The schema and the NOT NULL columns may exist already; only the object's own statement decides.
    if (!strSchemaStatement.IsEmpty())
        m_Output.Execute(strSchemaStatement, false);
    // These have to run before the object's own statement: a primary key cannot be added while its
    // columns still allow NULL.
    if (!strColumnStatements.IsEmpty())
        m_Output.Execute(strColumnStatements, false);
    // An empty script means that the builder found nothing in the catalog, so nothing is sent.
    if (!strScript.IsEmpty())
        m_Output.Execute(strScript, true);
}
