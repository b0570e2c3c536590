// Saves read back as a database administrator's tools would read them: every line of every script within what
// osql reads, no "GO" line and no line-joining backslash inside a literal, every script commit.bat names present,
// and every value of every INSERT statement, evaluated as the server would evaluate its literal, equal to the cell
// the engine decodes, every float and real a float constant that gives back the cell's bits - for 2000_pubs,
// 2008_northwnd (its real discounts) and a table holding every value that once broke a script.
#include "sample_export.h"
#include "script_reader.h"
#include "synthetic_tables.h"
#include "target_testing.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "CollationCodePage.h"
#include "DataConversion.h"
#include "SqlTypes.h"

namespace {

// ---- What the engine decodes --------------------------------------------------------------------------------

// The bytes of a spill file, or of the value an in-row pointer leads to.
std::vector<unsigned char> LargeValueBytes(CCorvaneSQLParser& engine, const ITEM& cell, UINT nType, bool bSpilled)
{
    CString strPath;
    if (bSpilled)
        strPath = CString(reinterpret_cast<LPCWSTR>(cell.pData), static_cast<int>(cell.nLength / 2));
    else if (nType == kSqlTypeVarBinary)
        strPath = engine.SpoolRowOverflowValue(cell.pData, cell.nLength);
    else
        strPath = engine.SpoolLobChain(cell.pData, cell.nLength);
    return ReadWholeFile(W(strPath));
}

bool IsCharacterType(UINT nType)
{
    return nType == kSqlTypeText || nType == kSqlTypeVarChar || nType == kSqlTypeChar;
}

bool IsUnicodeType(UINT nType)
{
    return nType == kSqlTypeNText || nType == kSqlTypeNVarChar || nType == kSqlTypeNChar;
}

bool IsBinary(UINT nType)
{
    return nType == kSqlTypeImage || nType == kSqlTypeVarBinary || nType == kSqlTypeBinary;
}

bool IsFloatingType(UINT nType)
{
    return nType == kSqlTypeReal || nType == kSqlTypeFloat;
}

// Whether the literal is a float constant that the server reads back to the bits of the cell: a double, rounded to
// a single for a real column, which the server refuses beyond the largest single. A constant without an exponent
// is an integer or a decimal to the server (-0 is the integer 0).
bool ReadsBackToTheSameBits(const std::wstring& literal, const std::vector<unsigned char>& bits, UINT nType)
{
    const std::string text = Narrow(literal);
    if (text.find_first_of("eE") == std::string::npos)
        return false;
    double read = 0;
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), read);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    if (nType == kSqlTypeFloat)
        return bits.size() == sizeof(double) && memcmp(&read, bits.data(), sizeof(double)) == 0;
    if (std::fabs(read) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    const float single = static_cast<float>(read);
    return bits.size() == sizeof(float) && memcmp(&single, bits.data(), sizeof(float)) == 0;
}

// The value a cell stands for, as a literal must give it back: binary values their bytes, Unicode text its
// characters, non-Unicode text its bytes read with the column's code page, every other type the text of its value.
SqlValue ExpectedValue(CCorvaneSQLParser& engine, ITEM* pCell, UINT nType, BYTE nScale, int nCodePage)
{
    SqlValue value;
    if (pCell == nullptr || IsNullItem(pCell) || pCell->bEngineFlag != 0) {
        value.bNull = true;
        return value;
    }
    std::vector<unsigned char> bytes;
    const bool bTextType = IsCharacterType(nType) || IsUnicodeType(nType);
    if (pCell->nInFile != 0)
        bytes = LargeValueBytes(engine, *pCell, nType, bTextType);
    else if (pCell->pData != nullptr)
        bytes.assign(pCell->pData, pCell->pData + pCell->nLength);
    if (IsBinary(nType)) {
        value.bBinary = true;
        value.bytes = bytes;
    } else if (IsUnicodeType(nType)) {
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            value.text += static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
    } else if (IsCharacterType(nType)) {
        if (!bytes.empty()) {
            const UINT nPage = nCodePage != 0 ? static_cast<UINT>(nCodePage) : CP_THREAD_ACP;
            const int n = MultiByteToWideChar(nPage, 0, (LPCSTR)bytes.data(), (int)bytes.size(), nullptr, 0);
            value.text.resize(static_cast<size_t>(n));
            MultiByteToWideChar(nPage, 0, (LPCSTR)bytes.data(), (int)bytes.size(), &value.text[0], n);
        }
    } else {
        CDataConversion conversion(false, nCodePage);
        value.text = W(conversion.Convert(pCell, static_cast<int>(nType), nScale));
        value.bNull = conversion.IsNull();
        if (IsFloatingType(nType))
            value.bytes = bytes;    // the bits the literal must give back
    }
    return value;
}

// A table's rows as the engine decodes them, each value as ExpectedValue gives it, by column name.
struct EngineTable
{
    std::vector<std::wstring> columns;
    std::vector<UINT> types;
    std::vector<std::vector<SqlValue>> rows;
};

EngineTable DecodeTable(CCorvaneSQLParser& engine, int nObjectId)
{
    ST_TableDefinition table;
    EXPECT_TRUE(table.LoadColumnInfo(engine.GetColumnInfoFile(static_cast<UINT>(nObjectId)))) << nObjectId;
    CList<UINT, UINT> pages;
    engine.CollectObjectPages(static_cast<UINT>(nObjectId), table.m_nAllocUnitId, pages);
    engine.m_bExportMode = false;
    for (POSITION pos = pages.GetHeadPosition(); pos != nullptr;) {
        UINT nNext = 0, nPrev = 0;
        engine.ProcessPage(pages.GetNext(pos), &table, static_cast<UINT>(nObjectId), table.m_nAllocUnitId, nullptr,
                           false, nNext, nPrev);
    }
    EngineTable decoded;
    std::vector<ST_ScriptColumn> columns = ScriptColumnsOf(table);
    for (const ST_ScriptColumn& column : columns) {
        decoded.columns.push_back(W(column.strName));
        decoded.types.push_back(column.nType);
    }
    for (POSITION pos = table.m_Rows.GetHeadPosition(); pos != nullptr;) {
        ROWS* pRow = table.m_Rows.GetNext(pos);
        std::vector<SqlValue> row;
        size_t c = 0;
        for (POSITION cell = pRow->GetHeadPosition(); cell != nullptr && c < columns.size(); c++) {
            const ST_ScriptColumn& column = columns[c];
            row.push_back(ExpectedValue(engine, pRow->GetNext(cell), column.nType, column.nScale, column.nCodePage));
        }
        decoded.rows.push_back(row);
    }
    return decoded;
}

// ---- What the scripts hold ----------------------------------------------------------------------------------

std::wstring ScriptText(const std::wstring& path)
{
    return Utf16FileText(path);
}

// The scripts commit.bat runs (the names after -i), in order.
std::vector<std::wstring> ScriptsOfCommitBatch(const std::wstring& folder)
{
    std::vector<unsigned char> bytes = ReadWholeFile(folder + L"\\commit.bat");
    std::wstring text(bytes.begin(), bytes.end());
    std::vector<std::wstring> names;
    const std::wstring marker = L"-i \"%~dp0";
    for (size_t at = text.find(marker); at != std::wstring::npos; at = text.find(marker, at + 1)) {
        size_t nStart = at + marker.size();
        names.push_back(text.substr(nStart, text.find(L'"', nStart) - nStart));
    }
    return names;
}

// Checks every script of a save line by line, and that commit.bat names only scripts that exist; the INSERT
// statements of the data scripts, in order.
std::vector<ParsedInsert> ReadSave(const std::wstring& folder)
{
    std::vector<std::wstring> scripts = ScriptsOfCommitBatch(folder);
    EXPECT_GE(scripts.size(), 3u);
    std::vector<ParsedInsert> inserts;
    for (const std::wstring& name : scripts) {
        SCOPED_TRACE(Narrow(name));
        const std::wstring path = folder + L"\\" + name;
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
        const std::wstring text = ScriptText(path);
        for (const std::string& problem : ScriptLineProblems(text))
            ADD_FAILURE() << problem;
        // Every batch a tool runs is whole: one statement's string and its EXEC at most (ExecutedBatch fails a batch
        // that holds more), and in Schema.sql one CREATE TABLE each.
        for (const std::wstring& batch : ScriptBatches(text)) {
            EXPECT_GE(1u, CountOccurrences(batch, kExecutedStatementHead)) << Narrow(batch.substr(0, 300));
            const std::wstring run = ExecutedBatch(batch);
            if (name == L"Schema.sql")
                EXPECT_EQ(1u, CountOccurrences(run, L"CREATE TABLE ")) << Narrow(batch.substr(0, 300));
            else
                EXPECT_GE(1u, CountOccurrences(run, L"\r\nINSERT INTO ")) << Narrow(batch.substr(0, 300));
        }
        if (name.compare(0, 4, L"Data") != 0)
            continue;
        for (const std::wstring& batch : ScriptBatches(text)) {
            ParsedInsert insert;
            if (!ParseInsert(batch, insert))
                continue;
            EXPECT_EQ("", insert.error) << Narrow(batch.substr(0, 300));
            inserts.push_back(insert);
        }
    }
    return inserts;
}

std::string Describe(const SqlValue& value)
{
    if (value.bNull)
        return "NULL";
    if (value.bBinary)
        return "0x(" + std::to_string(value.bytes.size()) + " bytes)";
    return "'" + Narrow(value.text.substr(0, 80)) + "' (" + std::to_string(value.text.size()) + " characters)";
}

bool SameValue(const SqlValue& a, const SqlValue& b)
{
    if (a.bNull || b.bNull)
        return a.bNull == b.bNull;
    if (a.bBinary || b.bBinary)
        return a.bBinary == b.bBinary && a.bytes == b.bytes;
    return a.text == b.text;
}

// Every INSERT of the table, value by value, against the engine's rows, and every float and real literal against
// the cell's bits; the number of values compared (pnFloatValues: of float and real values, added).
size_t CompareTable(CCorvaneSQLParser& engine, const std::wstring& schema, const std::wstring& name, int nObjectId,
                    const std::vector<ParsedInsert>& inserts, size_t* pnFloatValues = nullptr)
{
    SCOPED_TRACE(Narrow(schema + L"." + name));
    EngineTable table = DecodeTable(engine, nObjectId);
    size_t nRow = 0, nValues = 0, nFloatValues = 0;
    for (const ParsedInsert& insert : inserts) {
        if (insert.schema != schema || insert.name != name)
            continue;
        if (nRow >= table.rows.size()) {
            ADD_FAILURE() << "more INSERT statements than rows";
            break;
        }
        EXPECT_EQ(insert.columns.size(), insert.values.size());
        for (size_t i = 0; i < insert.columns.size() && i < insert.values.size(); i++) {
            auto column = std::find(table.columns.begin(), table.columns.end(), insert.columns[i]);
            if (column == table.columns.end()) {
                ADD_FAILURE() << "no column " << Narrow(insert.columns[i]);
                continue;
            }
            const size_t nColumn = static_cast<size_t>(column - table.columns.begin());
            const SqlValue& expected = table.rows[nRow][nColumn];
            EXPECT_TRUE(SameValue(expected, insert.values[i]))
                << "row " << nRow << " column " << Narrow(insert.columns[i]) << ": the engine's " << Describe(expected)
                << ", the script's " << Describe(insert.values[i]);
            if (IsFloatingType(table.types[nColumn]) && !expected.bNull) {
                EXPECT_TRUE(ReadsBackToTheSameBits(insert.values[i].text, expected.bytes, table.types[nColumn]))
                    << "row " << nRow << " column " << Narrow(insert.columns[i]) << ": "
                    << Narrow(insert.values[i].text);
                nFloatValues++;
            }
            nValues++;
        }
        nRow++;
    }
    EXPECT_EQ(table.rows.size(), nRow);
    if (pnFloatValues != nullptr)
        *pnFloatValues += nFloatValues;
    return nValues;
}

// The checks of the round trip find what they are there to find.
TEST(ScriptReader, FindsWhatWouldBreakAScriptAndReadsValuesBack)
{
    EXPECT_EQ(1u, ScriptLineProblems(L"SELECT N'a\r\nGO\r\nb").size());
    EXPECT_EQ(1u, ScriptLineProblems(L"SELECT 1 /* a\r\n  go\r\n*/").size());
    EXPECT_EQ(1u, ScriptLineProblems(L"SELECT N'a\\\r\nb'").size());
    EXPECT_EQ(1u, ScriptLineProblems(std::wstring(1001, L'x')).size());
    EXPECT_EQ(1u, ScriptLineProblems(L"SELECT N'cost $(x)'").size());
    EXPECT_TRUE(ScriptLineProblems(L"SELECT N'cost $' + N'(x)'").empty());
    EXPECT_TRUE(ScriptLineProblems(L"SELECT N'a' -- it's\r\nGO\r\n/* it's */ SELECT [a'b]\r\ngo 2\r\n").empty());
    EXPECT_EQ((std::vector<std::wstring>{L"A\r\n", L"B\r\n"}), ScriptBatches(L"A\r\nGO\r\nB\r\n  go  \r\n"));

    ParsedInsert insert;
    ASSERT_TRUE(ParseInsert(L"SET IDENTITY_INSERT [s].[t] ON\r\nINSERT INTO [o]]x].[t a]( [a], [b]]c], [d], [e] )\r\n"
                            L"SELECT CAST( ( N'it''s' + NCHAR(13) ) AS nvarchar(max)) + N'x', 0x00FF + 0x10,\r\n"
                            L" -12.5e3, NULL",
                            insert));
    EXPECT_EQ("", insert.error);
    EXPECT_EQ(L"o]x", insert.schema);
    EXPECT_EQ(L"t a", insert.name);
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b]c", L"d", L"e"}), insert.columns);
    ASSERT_EQ(4u, insert.values.size());
    EXPECT_EQ(L"it's\rx", insert.values[0].text);
    EXPECT_EQ((std::vector<unsigned char>{0x00, 0xFF, 0x10}), insert.values[1].bytes);
    EXPECT_EQ(L"-12.5e3", insert.values[2].text);
    EXPECT_TRUE(insert.values[3].bNull);

    // A concatenation keeps what the server keeps: 4000 characters or 8000 bytes unless an operand is of a (max)
    // type.
    const std::wstring a(3000, L'a'), digits(2 * 5000, L'F');
    ASSERT_TRUE(ParseInsert(L"INSERT INTO [t]( [a], [b], [c], [d], [e] )\r\nSELECT N'" + a + L"' + N'" + a + L"', CAST(N'" +
                                a + L"' AS nvarchar(max)) + (N'" + a + L"' + NCHAR(13)), 0x" + digits + L" + 0x" +
                                digits + L", CAST(0x" + digits + L" AS varbinary(max)) + 0x" + digits + L", N'" + a + a +
                                L"' + N'b'",
                            insert));
    EXPECT_EQ("", insert.error);
    ASSERT_EQ(5u, insert.values.size());
    EXPECT_EQ(4000u, insert.values[0].text.size());
    EXPECT_EQ(6001u, insert.values[1].text.size());
    EXPECT_EQ(8000u, insert.values[2].bytes.size());
    EXPECT_EQ(10000u, insert.values[3].bytes.size());
    EXPECT_EQ(6001u, insert.values[4].text.size());   // a literal of more than 4000 characters is nvarchar(max)
}

// ---- The samples ----------------------------------------------------------------------------------------------

class SampleRoundTrip : public ::testing::TestWithParam<const wchar_t*>
{
};

TEST_P(SampleRoundTrip, EveryValueComesBackFromTheScripts)
{
    SampleExport save(GetParam());
    ASSERT_TRUE(save.Opened());
    std::vector<SaveItem> items;
    std::wstring folder = save.SaveEverything(items);
    std::vector<ParsedInsert> inserts = ReadSave(folder);
    size_t nValues = 0, nFloatValues = 0;
    for (const SaveItem& item : items) {
        if (item.nKind != kObjectTable)
            continue;
        ST_ObjectRef table;
        ASSERT_TRUE(FindObjectById(save.Engine(), item.nId, table));
        nValues += CompareTable(save.Engine(), W(table.strSchema), W(table.strName), item.nId, inserts, &nFloatValues);
    }
    EXPECT_GT(nValues, 1000u);
    if (std::wstring(GetParam()) == L"2008_northwnd.mdf") {
        EXPECT_EQ(2155u, nFloatValues);     // [Order Details].Discount
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip, ::testing::Values(L"2000_pubs.mdf", L"2008_northwnd.mdf"));

// ---- Every value that once broke a script ---------------------------------------------------------------------

const UINT kHostileTableId = 700;
const UINT kLatin1Collation = 0xD008;       // Latin1_General_CI_AS: code page 1252
const wchar_t kHostileSchema[] = L"o]wn.er x";
const wchar_t kHostileTable[] = L"t]ab. le 1";

// The table's rows: text that once broke a script (line breaks, "GO" lines, trailing backslashes, quotes, zero
// characters, "$("), and the edges of float and real (negative zero, the largest, the smallest normal and denormal).

// 100,000 characters: lines that end in a backslash, lines that hold only "GO", quotes, a zero character.
std::wstring LongText()
{
    std::wstring text;
    for (int i = 0; text.size() < 100000; i++)
        text += L"line " + std::to_wstring(i) + L": it's a path C:\\dir\\\r\nGO\r\n" +
                std::wstring(i % 97 == 0 ? 1 : 0, L'\0');
    text.resize(100000);
    return text;
}

// Text that sqlcmd would read as variables: "$(" at a literal's end, inside it, and where a long value is cut
// into pieces.
std::wstring VariableText()
{
    std::wstring text(899, L'x');
    while (text.size() < 5000)
        text += L"$(v) $$(( it's $";
    return text + L"$(";
}

std::vector<BYTE> ImageBytes(size_t nSize)
{
    std::vector<BYTE> bytes(nSize);
    SeededRandom random(33);
    for (BYTE& b : bytes)
        b = static_cast<BYTE>(random.Next());
    return bytes;
}

template <typename T>
SyntheticValue FloatingValue(T value)
{
    std::vector<BYTE> bytes(sizeof(T));
    memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

SyntheticTable HostileTable()
{
    typedef std::numeric_limits<float> Real;
    typedef std::numeric_limits<double> Float;
    SyntheticTable table{kHostileTableId, 7, kHostileTable, {}, {}};
    table.columns = {
        {L"id", kSqlTypeInt, 4, 1, 1},
        {L"c]ode. 1", kSqlTypeChar, 6, 0, 0, kLatin1Collation},
        {L"v]al. 2", kSqlTypeVarChar, 200, 0, 0, kLatin1Collation},
        {L"n]ame. 3", kSqlTypeNVarChar, 400, 0, 0, kLatin1Collation},
        {L"long text", kSqlTypeNText, 16, 0, 0, kLatin1Collation},
        {L"pic ture", kSqlTypeImage, 16},
        {L"raw]] bytes", kSqlTypeVarBinary, 100},
        {L"re al", kSqlTypeReal, 4},
        {L"flo]at", kSqlTypeFloat, 8},
    };
    const std::string breakAndGo = "it's\r\nGO\r\nstill the value";
    table.rows = {
        {Int32Value(1), AnsiValue(std::string("a\0b'\r\n", 6)), AnsiValue(breakAndGo), UnicodeValue(L"ends in a backslash\\"),
         UnicodeValue(std::wstring(L"a\0b \u96EA\U0001F600 '\r\nGO", 13)), BytesValue(ImageBytes(100)),
         BytesValue({0x00, 0x27, 0x5C, 0x0D, 0x0A}), FloatingValue(-0.0f), FloatingValue(-0.0)},
        {Int32Value(2), {}, {}, {}, {}, {}, {}, {}, {}},
        {Int32Value(3), CharValue("", 6), AnsiValue(""), UnicodeValue(L""), UnicodeValue(L""), BytesValue({}),
         BytesValue({}), FloatingValue(Real::max()), FloatingValue(Float::max())},
        {Int32Value(4), AnsiValue("M\xFCnchn"), AnsiValue("M\xFCnchen \\\r\n\\"), UnicodeValue(L"\r\n\r\nGO 5\r\n"),
         UnicodeValue(LongText()), BytesValue(ImageBytes(3 * 1024 * 1024)), BytesValue({0x5C}),
         FloatingValue(Real::denorm_min()), FloatingValue(Float::denorm_min())},
        {Int32Value(5), CharValue("$(", 6), AnsiValue("cost $("), UnicodeValue(L"$(x)"), UnicodeValue(VariableText()),
         {}, {}, FloatingValue(-Real::max()), FloatingValue(-Float::max())},
        {Int32Value(6), {}, {}, {}, {}, {}, {}, FloatingValue(Real::min()), FloatingValue(Float::min())},
        {Int32Value(7), {}, {}, {}, {}, {}, {}, FloatingValue(0.1f), FloatingValue(0.0)},
    };
    return table;
}

size_t BulkFileCount(const std::wstring& folder)
{
    size_t nBulkFiles = 0;
    for (const std::wstring& name : ListFiles(folder))
        nBulkFiles += name.find(L"_Bulk") != std::wstring::npos ? 1 : 0;
    return nBulkFiles;
}

// A synthetic database opened by an engine, and its tables saved into script files.
class SyntheticSave : public ::testing::Test
{
protected:
    void OpenDatabase()
    {
        ASSERT_TRUE(m_Database.Open(m_Engine));
        DeleteFileW(CCorvaneExporter::GetErrorLogPath());
    }

    void TearDown() override { m_Engine.m_File.Close(); }

    // The tables saved into a new folder below pszParent; the output folder.
    std::wstring Save(const wchar_t* pszParent, const std::vector<UINT>& tableIds)
    {
        std::wstring parent = m_Database.Dir() + L"\\" + pszParent;
        CreateDirectoryW(parent.c_str(), nullptr);
        m_Engine.m_bScriptMode = true;
        m_Engine.m_nDataFileIndex = 0;
        EXPECT_TRUE(m_Exporter.SetOutputFolder(parent.c_str()));
        for (UINT nId : tableIds)
            m_Exporter.ShowOrExportObject(static_cast<int>(nId), nullptr, nullptr, kObjectTable, 0, true);
        EXPECT_TRUE(m_Exporter.WriteCommitBatch());
        return W(m_Engine.m_strOutputFolder);
    }

    SyntheticDatabase m_Database;
    CCorvaneSQLParser m_Engine;
    CCorvaneExporter m_Exporter{m_Engine};
};

class HostileRoundTrip : public SyntheticSave
{
protected:
    void SetUp() override
    {
        m_Database.AddSchema(7, kHostileSchema);
        m_Database.AddTable(HostileTable());
        OpenDatabase();
    }

    std::wstring Save(const wchar_t* pszParent)
    {
        const std::wstring folder = SyntheticSave::Save(pszParent, {kHostileTableId});
        EXPECT_EQ("", FailureLines(W(CCorvaneExporter::GetErrorLogPath())));
        return folder;
    }
};

// At the default limit every value goes inline but the 100,000 characters of text with a line break every few
// dozen: as a literal, an operand for every few dozen characters, its tokens and statement would cost more than four
// times its size, so it goes to a bulk file, which commit.bat names.
TEST_F(HostileRoundTrip, EveryValueComesBackAtTheDefaultLimit)
{
    std::wstring folder = Save(L"inline");
    std::vector<ParsedInsert> inserts = ReadSave(folder);
    size_t nFloatValues = 0;
    EXPECT_EQ(7u * 9, CompareTable(m_Engine, kHostileSchema, kHostileTable, kHostileTableId, inserts, &nFloatValues));
    EXPECT_EQ(12u, nFloatValues);
    EXPECT_EQ(1u, BulkFileCount(folder));
    const std::vector<unsigned char> batch = ReadWholeFile(folder + L"\\commit.bat");
    EXPECT_NE(std::string::npos, std::string(batch.begin(), batch.end()).find("bulk files"));
}

TEST_F(HostileRoundTrip, ValuesBeyondTheLimitComeBackFromBulkFiles)
{
    m_Engine.m_nLargestInlineValue = 64 * 1024;
    std::wstring folder = Save(L"bulk");
    std::vector<ParsedInsert> inserts = ReadSave(folder);
    EXPECT_EQ(7u * 9, CompareTable(m_Engine, kHostileSchema, kHostileTable, kHostileTableId, inserts));
    // The 3 MiB image and the 200,000 bytes of text.
    EXPECT_EQ(2u, BulkFileCount(folder));
    const std::vector<unsigned char> batch = ReadWholeFile(folder + L"\\commit.bat");
    const std::string text(batch.begin(), batch.end());
    EXPECT_NE(std::string::npos, text.find("bulk files in the folder")) << text;
}

// A statement must fit in one batch of the server (256 MiB at the default packet size): values within the limit
// that would make their statement longer go to bulk files all the same. Here a batch holds 150,000 characters:
// the 3 MiB image and the 100,000 characters of text (its line breaks written as NCHAR(13) + NCHAR(10)) leave,
// every other value stays inline, and every value comes back.
TEST_F(HostileRoundTrip, AStatementLongerThanABatchSendsItsLargeValuesToBulkFiles)
{
    m_Engine.m_nLongestStatement = 150000;
    std::wstring folder = Save(L"batch");
    std::vector<ParsedInsert> inserts = ReadSave(folder);
    EXPECT_EQ(7u * 9, CompareTable(m_Engine, kHostileSchema, kHostileTable, kHostileTableId, inserts));
    EXPECT_EQ(2u, BulkFileCount(folder));
    for (const std::wstring& batch : ScriptBatches(AllDataScripts(folder)))
        EXPECT_LE(batch.size(), 150000u + 1000u);
}


// ---- Names that a tool reading the script would cut ----------------------------------------------------------

// A table whose name and a column's name hold a line ":r", a line "GO" and a line EXIT (osql and sqlcmd would run,
// end the batch or stop there), saved beside a plain table: its statements go as strings the server runs, which no
// tool cuts, every script reads whole and every value of both tables comes back; the log names the table once. On
// a server the statements go as they are.
const UINT kCutNameTableId = 710;
const UINT kPlainTableId = 711;
const wchar_t kCutNameTable[] = L"nl\r\n:r C:\\x.sql\r\nGO";
const wchar_t kCutNameColumn[] = L"a\r\nGO\r\nb";
const wchar_t kExitNameColumn[] = L"c\r\nexit\r\n";

class CutNameRoundTrip : public SyntheticSave
{
protected:
    void SetUp() override
    {
        SyntheticTable cut = HostileTable();
        cut.nObjectId = kCutNameTableId;
        cut.nSchemaId = 1;
        cut.strName = kCutNameTable;
        cut.columns[1].pszName = kCutNameColumn;
        cut.columns[2].pszName = kExitNameColumn;
        SyntheticTable plain{kPlainTableId, 1, L"plain", {{L"id", kSqlTypeInt, 4}, {L"note", kSqlTypeNVarChar, 40}}, {}};
        for (int i = 0; i < 3; i++)
            plain.rows.push_back({Int32Value(i), UnicodeValue(L"row " + std::to_wstring(i))});
        m_Database.AddTable(cut);
        m_Database.AddTable(plain);
        OpenDatabase();
    }
};

TEST_F(CutNameRoundTrip, ItsStatementsGoAsStringsAndEveryTableLoads)
{
    // Inline, then with the large values in bulk files (whose tables are named after their columns).
    for (const bool bBulk : {false, true}) {
        SCOPED_TRACE(bBulk ? "bulk files" : "inline");
        DeleteFileW(CCorvaneExporter::GetErrorLogPath());
        if (bBulk)
            m_Engine.m_nLargestInlineValue = 64 * 1024;
        const std::wstring folder = Save(bBulk ? L"bulk" : L"inline", {kCutNameTableId, kPlainTableId});
        // ReadSave finds no line that a tool would cut or act on in any script.
        const std::vector<ParsedInsert> inserts = ReadSave(folder);
        EXPECT_EQ(7u * 9, CompareTable(m_Engine, L"dbo", kCutNameTable, kCutNameTableId, inserts));
        EXPECT_EQ(3u * 2, CompareTable(m_Engine, L"dbo", L"plain", kPlainTableId, inserts));

        // Schema.sql: the table's CREATE TABLE is a string that holds its whole name; the plain one's is itself.
        const std::vector<std::wstring> batches = ScriptBatches(ScriptText(folder + L"\\Schema.sql"));
        ASSERT_EQ(2u, batches.size());
        bool bExecuted = false;
        const std::wstring create = ExecutedBatch(batches[0], &bExecuted);
        EXPECT_TRUE(bExecuted);
        EXPECT_NE(std::wstring::npos, create.find(L"CREATE TABLE [dbo].[nl\r\n:r C:\\x.sql\r\nGO]")) << Narrow(create);
        EXPECT_NE(std::wstring::npos, create.find(L"[a\r\nGO\r\nb]")) << Narrow(create);
        ExecutedBatch(batches[1], &bExecuted);
        EXPECT_FALSE(bExecuted);
        for (const std::wstring& name : ListFiles(folder)) {
            if (name.compare(0, 4, L"Data") != 0)
                continue;
            for (const std::wstring& batch : ScriptBatches(ScriptText(folder + L"\\" + name))) {
                if (batch.find_first_not_of(L" \r\n") == std::wstring::npos)
                    continue;
                ExecutedBatch(batch, &bExecuted);
                EXPECT_EQ(batch.find(L"[plain]") == std::wstring::npos, bExecuted) << Narrow(batch.substr(0, 200));
            }
        }
        EXPECT_EQ("dbo.nl\r\n:r C:\\x.sql\r\nGO:  A name or the definition holds a line that osql and sqlcmd would "
                  "take for a command or a batch end of their own (GO, EXIT, QUIT, :r ...): its statement is written "
                  "as a string the server runs (EXEC), which the tools cannot cut, and loads as it is; look at the "
                  "object after loading it.\r\n",
                  FailureLines(W(CCorvaneExporter::GetErrorLogPath())));
    }
}

// A table, a column and a schema whose name holds a line GO, with CR LF and with LF alone, saved in turn with a plain
// table between two such tables: osql and sqlcmd end a batch only at a line that holds GO alone, so each of the
// cut statements' strings ends its line before its batch's GO; Schema.sql holds one batch per table, each whole
// (ReadSave), and every value comes back.
struct CutNameCase
{
    const char* pszWhat;
    const wchar_t* pszSchema;
    const wchar_t* pszTable;
    const wchar_t* pszColumn;
};

class CutNameBatches : public SyntheticSave, public ::testing::WithParamInterface<CutNameCase>
{
};

TEST_P(CutNameBatches, EachTableIsABatchOfItsOwn)
{
    const CutNameCase& cut = GetParam();
    m_Database.AddSchema(1, L"dbo");
    m_Database.AddSchema(5, cut.pszSchema);
    const std::wstring names[] = {cut.pszTable, L"plain", std::wstring(cut.pszTable) + L"2"};
    const UINT ids[] = {730, 731, 732};
    for (int i = 0; i < 3; i++) {
        SyntheticTable table{ids[i], i == 1 ? 1u : 5u, names[i].c_str(),
                             {{L"id", kSqlTypeInt, 4}, {i == 1 ? L"note" : cut.pszColumn, kSqlTypeNVarChar, 40}}, {}};
        for (int n = 0; n < 2; n++)
            table.rows.push_back({Int32Value(n), UnicodeValue(L"row " + std::to_wstring(n))});
        m_Database.AddTable(table);
    }
    OpenDatabase();
    const std::wstring folder = Save(L"cut", {ids[0], ids[1], ids[2]});
    const std::vector<ParsedInsert> inserts = ReadSave(folder);
    EXPECT_EQ(3u, ScriptBatches(ScriptText(folder + L"\\Schema.sql")).size());
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(2u * 2, CompareTable(m_Engine, i == 1 ? L"dbo" : cut.pszSchema, names[i], ids[i], inserts)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    NamesHoldingALineGo, CutNameBatches,
    ::testing::Values(CutNameCase{"Table", L"dbo", L"t\r\nGO\r\n", L"a"},
                      CutNameCase{"TableLineFeeds", L"dbo", L"t\nGO\n", L"a"},
                      CutNameCase{"Column", L"dbo", L"t", L"c\r\nGO\r\nd"},
                      CutNameCase{"ColumnLineFeeds", L"dbo", L"t", L"c\ngo\nd"},
                      CutNameCase{"Schema", L"s\r\nGO\r\n", L"t", L"a"},
                      CutNameCase{"SchemaLineFeeds", L"s\n  Go \nx", L"t", L"a"}),
    [](const ::testing::TestParamInfo<CutNameCase>& info) { return std::string(info.param.pszWhat); });

TEST_F(CutNameRoundTrip, OnAServerItsStatementsGoAsTheyAre)
{
    std::vector<std::wstring> statements;
    CADODatabase target(new RecordingConnection(statements));
    m_Engine.m_pTargetDb = &target;
    m_Engine.m_bScriptMode = false;
    m_Exporter.ShowOrExportObject(kCutNameTableId, nullptr, nullptr, kObjectTable, 0, true);
    m_Engine.m_pTargetDb = nullptr;
    ASSERT_EQ(1u + 7u * 2, statements.size());
    EXPECT_NE(std::wstring::npos, statements[0].find(L"CREATE TABLE [dbo].[nl\r\n:r C:\\x.sql\r\nGO]"))
        << Narrow(statements[0]);
    for (const std::wstring& statement : statements)
        EXPECT_EQ(std::wstring::npos, statement.find(kExecutedStatementHead));
    EXPECT_EQ("", FailureLines(W(CCorvaneExporter::GetErrorLogPath())));
}

}  // namespace
