// Scripts of a save read back the way the tools and the server read them:
//   ScriptLineProblems - what a tool reading the script line by line would get wrong: a line longer than osql
//                        reads, a line "GO" inside a literal or a block comment (it would end the batch there,
//                        leaving the literal or comment open), a line ending in a
//                        backslash inside a literal (the server would join the next line to it), a "$(" anywhere
//                        (sqlcmd would read a variable there), a line starting with another command of osql or
//                        sqlcmd (":r", "!!", EXIT ...: they would run it)
//   ScriptBatches      - the batches of a script, as osql cuts it at its "GO" lines
//   ExecutedBatch      - a batch as the server runs it: the statement a string run by EXEC holds
//   ParsedInsert, ParseInsert - an INSERT ... SELECT statement: its target, columns and every value, each
//                        literal expression evaluated (concatenations, NCHAR(n), REPLICATE, CAST, values loaded from
//                        bulk files)
//                        with the server's types: a concatenation of operands none of which is of a (max) type
//                        keeps at most 4000 characters or 8000 bytes, the rest is cut off
#pragma once
#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "testing_support.h"

// One value of a statement.
struct SqlValue
{
    bool bNull = false;
    bool bBinary = false;
    std::wstring text;                  // character and other values as their text (a number's digits)
    std::vector<unsigned char> bytes;   // binary values
    // The length of the value's type, in characters or bytes: a literal's own length, NCHAR(n) 1; kMaxTypeLength
    // for a (max) type and for values that are no character or binary expression.
    size_t nTypeLength = kMaxTypeLength;

    static constexpr size_t kMaxTypeLength = static_cast<size_t>(-1);
};

// What the server keeps of a concatenation of operands shorter than (max): 4000 characters of nvarchar, 8000 bytes
// of varbinary.
const size_t kLongestUnicodeConcatenation = 4000;
const size_t kLongestBinaryConcatenation = 8000;

// a + b as the server computes it (neither NULL).
inline void Concatenate(SqlValue& value, const SqlValue& more)
{
    const bool bBounded = value.nTypeLength != SqlValue::kMaxTypeLength && more.nTypeLength != SqlValue::kMaxTypeLength;
    const size_t nLongest = value.bBinary ? kLongestBinaryConcatenation : kLongestUnicodeConcatenation;
    if (value.bBinary)
        value.bytes.insert(value.bytes.end(), more.bytes.begin(), more.bytes.end());
    else
        value.text += more.text;
    if (!bBounded)
        return;
    value.nTypeLength = std::min(value.nTypeLength + more.nTypeLength, nLongest);
    if (value.bBinary && value.bytes.size() > value.nTypeLength)
        value.bytes.resize(value.nTypeLength);
    else if (!value.bBinary && value.text.size() > value.nTypeLength)
        value.text.resize(value.nTypeLength);
}

inline bool IsGoLine(std::wstring line)
{
    while (!line.empty() && (line.back() == L' ' || line.back() == L'\t' || line.back() == L'\r'))
        line.pop_back();
    size_t nStart = line.find_first_not_of(L" \t");
    if (nStart == std::wstring::npos)
        return false;
    line = line.substr(nStart);
    if (line.size() < 2 || std::towupper(line[0]) != L'G' || std::towupper(line[1]) != L'O')
        return false;
    if (line.size() == 2)
        return true;
    if (line[2] != L' ' && line[2] != L'\t')
        return false;
    return line.find_first_not_of(L" \t0123456789", 2) == std::wstring::npos;
}

// Whether osql or sqlcmd reads the line as a command of its own (GO aside): after blanks ":" or "!!", or the word
// EXIT, QUIT, RESET or ED in any case.
inline bool IsToolCommandLine(const std::wstring& line)
{
    const size_t nStart = line.find_first_not_of(L" \t");
    if (nStart == std::wstring::npos)
        return false;
    if (line[nStart] == L':' || line.compare(nStart, 2, L"!!") == 0)
        return true;
    size_t nEnd = nStart;
    std::wstring word;
    while (nEnd < line.size() && (std::iswalnum(line[nEnd]) || line[nEnd] == L'_' || line[nEnd] == L'@' ||
                                  line[nEnd] == L'#' || line[nEnd] == L'$'))
        word += static_cast<wchar_t>(std::towupper(line[nEnd++]));
    return word == L"EXIT" || word == L"QUIT" || word == L"RESET" || word == L"ED";
}

// The problems of a script's text, one line each ("line 12: ..."); empty when there are none.
inline std::vector<std::string> ScriptLineProblems(const std::wstring& text, size_t nMaxLine = 1000)
{
    enum State { kNormal, kString, kBracket, kQuotedName, kLineComment, kBlockComment };
    std::vector<std::string> problems;
    State state = kNormal;
    int nCommentDepth = 0;
    size_t nLine = 1, nLineStart = 0;
    auto problem = [&](const char* pszWhat) { problems.push_back("line " + std::to_string(nLine) + ": " + pszWhat); };
    for (size_t i = 0; i <= text.size(); i++) {
        const bool bLineEnd = i == text.size() || text[i] == L'\n';
        if (bLineEnd) {
            std::wstring line = text.substr(nLineStart, i - nLineStart);
            if (!line.empty() && line.back() == L'\r')
                line.pop_back();
            if (line.size() > nMaxLine)
                problem("longer than osql reads");
            if (line.find(L"$(") != std::wstring::npos)
                problem("holds $(, which sqlcmd reads as a variable");
            if (IsToolCommandLine(line))
                problem("starts with a command of osql or sqlcmd");
            if (state == kString && !line.empty() && line.back() == L'\\')
                problem("ends in a backslash inside a literal");
            if (state == kLineComment)
                state = kNormal;
            nLine++;
            nLineStart = i + 1;
            if (i < text.size()) {
                size_t nNext = text.find(L'\n', nLineStart);
                std::wstring next = text.substr(nLineStart, nNext == std::wstring::npos ? std::wstring::npos : nNext - nLineStart);
                if (IsGoLine(next)) {
                    if (state == kString || state == kBracket || state == kQuotedName)
                        problem("a line GO inside a literal or name");
                    if (state == kBlockComment)
                        problem("a line GO inside a block comment");
                    state = kNormal;    // the tools end the batch there, whatever stood open
                    nCommentDepth = 0;
                }
            }
            continue;
        }
        const wchar_t c = text[i];
        const wchar_t next = i + 1 < text.size() ? text[i + 1] : 0;
        switch (state) {
        case kNormal:
            if (c == L'\'')
                state = kString;
            else if (c == L'[')
                state = kBracket;
            else if (c == L'"')
                state = kQuotedName;
            else if (c == L'-' && next == L'-')
                state = kLineComment;
            else if (c == L'/' && next == L'*') {
                state = kBlockComment;
                nCommentDepth = 1;
                i++;
            }
            break;
        case kString:
            if (c == L'\'') {
                if (next == L'\'')
                    i++;
                else
                    state = kNormal;
            }
            break;
        case kBracket:
            if (c == L']') {
                if (next == L']')
                    i++;
                else
                    state = kNormal;
            }
            break;
        case kQuotedName:
            if (c == L'"')
                state = kNormal;
            break;
        case kLineComment:
            break;
        case kBlockComment:
            if (c == L'/' && next == L'*') {
                nCommentDepth++;
                i++;
            } else if (c == L'*' && next == L'/') {
                i++;
                if (--nCommentDepth == 0)
                    state = kNormal;
            }
            break;
        }
    }
    return problems;
}

// The batches of a script that a tool runs: the text between its "GO" lines (a batch ends only at a line that
// holds GO alone, CR LF or LF ending the line), those that hold nothing but blanks left out, as the tools leave them.
inline std::vector<std::wstring> ScriptBatches(const std::wstring& text)
{
    std::vector<std::wstring> batches;
    std::wstring current;
    size_t nStart = 0;
    while (nStart <= text.size()) {
        size_t nEnd = text.find(L'\n', nStart);
        std::wstring line = text.substr(nStart, nEnd == std::wstring::npos ? std::wstring::npos : nEnd - nStart + 1);
        if (IsGoLine(line.substr(0, line.find(L'\n')))) {
            if (current.find_first_not_of(L" \t\r\n") != std::wstring::npos)
                batches.push_back(current);
            current.clear();
        } else {
            current += line;
        }
        if (nEnd == std::wstring::npos)
            break;
        nStart = nEnd + 1;
    }
    if (current.find_first_not_of(L" \t\r\n") != std::wstring::npos)
        batches.push_back(current);
    return batches;
}

// A bulk table of a batch: its name, the file BULK INSERT loads into it, and whether its BulkData column is ntext
// (the file holds UTF-16 text) or image.
struct ST_BulkLoad
{
    std::wstring table;
    std::wstring path;
    bool bText = false;
};

// A literal expression of a statement, evaluated as the server would.
class CSqlExpressionReader
{
public:
    // bulkFiles: the bulk tables the batch loads (the value read from their file when named).
    CSqlExpressionReader(const std::wstring& text, size_t nAt, const std::vector<ST_BulkLoad>& bulkFiles)
        : m_text(text), m_nAt(nAt), m_bulkFiles(bulkFiles)
    {
    }

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    size_t At() const { return m_nAt; }

    SqlValue Expression()
    {
        SqlValue value = Term();
        while (!Failed() && Accept(L"+")) {
            SqlValue more = Term();
            if (value.bNull || more.bNull) {
                value = SqlValue();
                value.bNull = true;
            } else {
                Concatenate(value, more);
            }
        }
        return value;
    }

    // Skips blanks and line breaks; true when the text at the cursor starts with the word (case-insensitive),
    // which is then passed over.
    bool Accept(const wchar_t* pszWord)
    {
        SkipBlanks();
        size_t n = wcslen(pszWord);
        if (m_text.size() - m_nAt < n || _wcsnicmp(m_text.c_str() + m_nAt, pszWord, n) != 0)
            return false;
        m_nAt += n;
        return true;
    }

    void SkipBlanks()
    {
        while (m_nAt < m_text.size() && (m_text[m_nAt] == L' ' || m_text[m_nAt] == L'\t' || m_text[m_nAt] == L'\r' ||
                                         m_text[m_nAt] == L'\n'))
            m_nAt++;
    }

    // A bracketed name, its "]]" read as "]".
    std::wstring BracketedName()
    {
        if (!Accept(L"[")) {
            Fail("a bracketed name");
            return std::wstring();
        }
        return QuotedBody(L']', "an unclosed name");
    }

private:
    void Fail(const char* pszWhat)
    {
        if (m_error.empty())
            m_error = std::string("expected ") + pszWhat + " at " + std::to_string(m_nAt);
    }

    SqlValue Term()
    {
        SqlValue value;
        SkipBlanks();
        if (Accept(L"NULL")) {
            value.bNull = true;
        } else if (Accept(L"N'") || Accept(L"'")) {
            value.text = QuotedBody(L'\'', "an unclosed literal");
            value.nTypeLength = LiteralTypeLength(value.text.size(), kLongestUnicodeConcatenation);
        } else if (Accept(L"0x")) {
            value.bBinary = true;
            while (m_nAt + 1 < m_text.size() && std::iswxdigit(m_text[m_nAt]) && std::iswxdigit(m_text[m_nAt + 1])) {
                value.bytes.push_back(static_cast<unsigned char>(std::stoi(m_text.substr(m_nAt, 2), nullptr, 16)));
                m_nAt += 2;
            }
            value.nTypeLength = LiteralTypeLength(value.bytes.size(), kLongestBinaryConcatenation);
        } else if (Accept(L"NCHAR(")) {
            size_t nDigits = 0;
            int nCode = std::stoi(m_text.substr(m_nAt, 12), &nDigits);
            m_nAt += nDigits;
            value.text = std::wstring(1, static_cast<wchar_t>(nCode));
            value.nTypeLength = 1;
            if (!Accept(L")"))
                Fail(") after NCHAR(n");
        } else if (Accept(L"REPLICATE(")) {
            // The server keeps at most 4000 characters of a REPLICATE of a shorter type than (max).
            const SqlValue unit = Expression();
            if (!Accept(L","))
                Fail(", in REPLICATE");
            SkipBlanks();
            size_t nDigits = 0;
            const unsigned long nCount = std::stoul(m_text.substr(m_nAt, 12), &nDigits);
            m_nAt += nDigits;
            if (!Accept(L")"))
                Fail(") closing REPLICATE");
            value = unit;
            value.text.clear();
            value.text.reserve(unit.text.size() * nCount);
            for (unsigned long i = 0; i < nCount; i++)
                value.text += unit.text;
            if (unit.nTypeLength != SqlValue::kMaxTypeLength) {
                value.text.resize(std::min(value.text.size(), kLongestUnicodeConcatenation));
                value.nTypeLength = std::max<size_t>(value.text.size(), 1);
            }
        } else if (Accept(L"CAST(")) {
            value = Expression();
            if (!Accept(L"AS"))
                Fail("AS in CAST");
            SkipType();
            value.nTypeLength = SqlValue::kMaxTypeLength;   // (max), or a type that is not concatenated
            if (!Accept(L")"))
                Fail(") closing CAST");
        } else if (Accept(L"(")) {
            value = Expression();
            if (!Accept(L")"))
                Fail(")");
        } else if (m_nAt < m_text.size() && m_text[m_nAt] == L'[') {
            value = BulkValue();
        } else {
            size_t nStart = m_nAt;
            while (m_nAt < m_text.size() && (std::iswdigit(m_text[m_nAt]) || wcschr(L"+-.eE", m_text[m_nAt]) != nullptr))
                m_nAt++;
            if (m_nAt == nStart)
                Fail("a value");
            value.text = m_text.substr(nStart, m_nAt - nStart);
        }
        return value;
    }

    // A literal longer than what a shorter type holds is of the (max) type.
    static size_t LiteralTypeLength(size_t nLength, size_t nLongest)
    {
        return nLength > nLongest ? SqlValue::kMaxTypeLength : std::max<size_t>(nLength, 1);
    }

    // The text up to the closing character, a doubled one read as one.
    std::wstring QuotedBody(wchar_t close, const char* pszUnclosed)
    {
        std::wstring body;
        while (m_nAt < m_text.size()) {
            wchar_t c = m_text[m_nAt++];
            if (c == close) {
                if (m_nAt < m_text.size() && m_text[m_nAt] == close)
                    m_nAt++;
                else
                    return body;
            }
            body += c;
        }
        Fail(pszUnclosed);
        return body;
    }

    // A type name and its parameters: nvarchar(max), decimal(18, 2) ...
    void SkipType()
    {
        SkipBlanks();
        while (m_nAt < m_text.size() && (std::iswalnum(m_text[m_nAt]) || m_text[m_nAt] == L'_'))
            m_nAt++;
        SkipBlanks();
        if (m_nAt < m_text.size() && m_text[m_nAt] == L'(') {
            size_t nClose = m_text.find(L')', m_nAt);
            m_nAt = nClose == std::wstring::npos ? m_text.size() : nClose + 1;
        }
    }

    // [table].BulkData: the value in the bulk file the table was loaded from (its 4-byte length, then the bytes).
    SqlValue BulkValue()
    {
        SqlValue value;
        std::wstring table = BracketedName();
        if (!Accept(L".BulkData")) {
            Fail(".BulkData");
            return value;
        }
        for (const ST_BulkLoad& bulk : m_bulkFiles) {
            if (bulk.table != table)
                continue;
            std::vector<unsigned char> bytes = ReadWholeFile(bulk.path);
            if (bytes.size() >= 4)
                bytes.erase(bytes.begin(), bytes.begin() + 4);
            if (bulk.bText) {
                for (size_t i = 0; i + 1 < bytes.size(); i += 2)
                    value.text += static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
            } else {
                value.bBinary = true;
                value.bytes = bytes;
            }
            return value;
        }
        Fail("a bulk table loaded in the batch");
        return value;
    }

    const std::wstring& m_text;
    size_t m_nAt;
    const std::vector<ST_BulkLoad>& m_bulkFiles;
    std::string m_error;
};

// The form of a statement that a tool would cut: a string, run by EXEC.
const wchar_t kExecutedStatementHead[] = L"DECLARE @statement nvarchar(max)\r\nSET @statement =";
const wchar_t kExecutedStatementTail[] = L"EXEC (@statement)";

// The batch as the server runs it: when it is a string run by EXEC, the statement the string holds (bExecuted set);
// otherwise the batch itself. A string that cannot be read, or a batch that holds more than the string and its EXEC
// (a second statement joined to it), is a failure of the test.
inline std::wstring ExecutedBatch(const std::wstring& batch, bool* pbExecuted = nullptr)
{
    if (pbExecuted != nullptr)
        *pbExecuted = false;
    const size_t nHead = batch.find(kExecutedStatementHead);
    if (nHead == std::wstring::npos || batch.find_first_not_of(L" \t\r\n") != nHead)
        return batch;
    CSqlExpressionReader reader(batch, nHead + wcslen(kExecutedStatementHead), std::vector<ST_BulkLoad>());
    const SqlValue statement = reader.Expression();
    if (reader.Failed() || statement.bNull || !reader.Accept(kExecutedStatementTail)) {
        ADD_FAILURE() << "a string run by EXEC that cannot be read: " << reader.Error();
        return batch;
    }
    // Blanks and line comments may follow (an object script's comment line that closes a quote left open).
    size_t nRest = batch.find_first_not_of(L" \t\r\n", reader.At());
    while (nRest != std::wstring::npos && batch.compare(nRest, 2, L"--") == 0) {
        const size_t nLineEnd = batch.find(L'\n', nRest);
        nRest = nLineEnd == std::wstring::npos ? nLineEnd : batch.find_first_not_of(L" \t\r\n", nLineEnd);
    }
    if (nRest != std::wstring::npos) {
        ADD_FAILURE() << "a batch that holds more than its string run by EXEC: " << Narrow(batch.substr(nRest, 200));
        return batch;
    }
    if (pbExecuted != nullptr)
        *pbExecuted = true;
    return statement.text;
}

// An INSERT INTO [schema].[name]( [c1], ... ) SELECT v1, ... [FROM ...] statement of a batch.
struct ParsedInsert
{
    std::wstring schema;
    std::wstring name;
    std::vector<std::wstring> columns;
    std::vector<SqlValue> values;
    std::string error;      // empty when the statement was read whole
};

// The INSERT statement of a batch, with the bulk files its BULK INSERT statements load; false when the batch holds
// none.
inline bool ParseInsert(const std::wstring& runBatch, ParsedInsert& insert)
{
    insert = ParsedInsert();
    const std::wstring batch = ExecutedBatch(runBatch);
    size_t nInsert = batch.find(L"INSERT INTO ");
    if (nInsert == std::wstring::npos)
        return false;
    std::vector<ST_BulkLoad> bulkFiles;
    const std::vector<ST_BulkLoad> none;
    for (size_t nCreate = batch.find(L"CREATE TABLE "); nCreate != std::wstring::npos && nCreate < nInsert;
         nCreate = batch.find(L"CREATE TABLE ", nCreate + 1)) {
        CSqlExpressionReader reader(batch, nCreate + 13, none);
        reader.BracketedName();
        reader.Accept(L".");
        ST_BulkLoad bulk;
        bulk.table = reader.BracketedName();
        reader.Accept(L"(");
        reader.Accept(L"BulkData");
        bulk.bText = reader.Accept(L"ntext");
        size_t nLoad = batch.find(L"BULK INSERT ", reader.At());
        if (nLoad == std::wstring::npos)
            continue;
        CSqlExpressionReader load(batch, nLoad + 12, none);
        load.BracketedName();
        load.Accept(L".");
        load.BracketedName();
        load.Accept(L"FROM");
        bulk.path = load.Expression().text;
        bulkFiles.push_back(bulk);
    }
    CSqlExpressionReader reader(batch, nInsert + 12, bulkFiles);
    std::wstring first = reader.BracketedName();
    if (reader.Accept(L".")) {
        insert.schema = first;
        insert.name = reader.BracketedName();
    } else {
        insert.name = first;
    }
    if (reader.Accept(L"DEFAULT VALUES"))
        return true;
    reader.Accept(L"(");
    do {
        insert.columns.push_back(reader.BracketedName());
    } while (!reader.Failed() && reader.Accept(L","));
    reader.Accept(L")");
    if (!reader.Accept(L"SELECT"))
        insert.error = "no SELECT";
    while (insert.error.empty() && !reader.Failed()) {
        insert.values.push_back(reader.Expression());
        if (!reader.Accept(L","))
            break;
    }
    if (reader.Failed())
        insert.error = reader.Error();
    return true;
}
