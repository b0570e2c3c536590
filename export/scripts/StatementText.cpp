#include "StatementText.h"

#include <cwctype>
#include <vector>

#include "SqlTypes.h"

namespace {

const wchar_t kBreak[] = L"\r\n";
// Words that sqlcmd takes for a command of its own at the start of a line; the first ends the batch.
const wchar_t kBatchEndWord[] = L"GO";
const LPCWSTR kLineCommands[] = {kBatchEndWord, L"EXIT", L"QUIT", L"RESET", L"ED"};
// What goes before a command at the start of a line in code, and in a block comment.
const wchar_t kCommandMaskInCode[] = L"/**/";
const wchar_t kCommandMaskInComment[] = L"* ";

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

bool IsBreakingPunctuation(wchar_t c)
{
    return c == L'(' || c == L')' || c == L',';
}

bool IsWordCharacter(wchar_t c)
{
    return std::iswalnum(c) || c == L'_' || c == L'@' || c == L'#' || c == L'$';
}

// Where a character of a T-SQL text stands. The character that opens a literal, name or comment stands in it; the
// line break that ends a line comment stands in code.
enum ETextPlace : unsigned char { kCode, kString, kBracket, kQuoted, kLineComment, kBlockComment };

// Per character of a T-SQL text: where it stands (a line break in a line comment ends it; block comments nest).
std::vector<unsigned char> TextPlaces(const std::wstring& text)
{
    std::vector<unsigned char> places(text.size(), kCode);
    ETextPlace state = kCode;
    int nDepth = 0;
    for (size_t i = 0; i < text.size(); i++) {
        const wchar_t c = text[i];
        const wchar_t next = i + 1 < text.size() ? text[i + 1] : 0;
        switch (state) {
        case kCode:
            if (c == L'\'') {
                state = kString;
            } else if (c == L'[') {
                state = kBracket;
            } else if (c == L'"') {
                state = kQuoted;
            } else if (c == L'-' && next == L'-') {
                state = kLineComment;
            } else if (c == L'/' && next == L'*') {
                state = kBlockComment;
                nDepth = 1;
                places[i++] = kBlockComment;
            }
            places[i] = static_cast<unsigned char>(state);
            break;
        case kString:
        case kBracket:
        case kQuoted: {
            places[i] = static_cast<unsigned char>(state);
            const wchar_t close = state == kString ? L'\'' : state == kBracket ? L']' : L'"';
            if (c == close) {
                if (next == close)
                    places[++i] = static_cast<unsigned char>(state);
                else
                    state = kCode;
            }
            break;
        }
        case kLineComment:
            if (c == L'\n')
                state = kCode;
            places[i] = static_cast<unsigned char>(state);
            break;
        case kBlockComment:
            places[i] = kBlockComment;
            if (c == L'/' && next == L'*') {
                nDepth++;
                places[++i] = kBlockComment;
            } else if (c == L'*' && next == L'/') {
                places[++i] = kBlockComment;
                if (--nDepth == 0)
                    state = kCode;
            }
            break;
        }
    }
    return places;
}

// The command of osql or sqlcmd that a line starting at nAt (after blanks) would start with: its first character's
// place in the text, or npos when the line holds none. "GO" counts as any word the line starts with, whatever
// follows it: a mark before it changes nothing even where the tools would not end the batch.
size_t LineCommandAt(const std::wstring& text, size_t nAt)
{
    while (nAt < text.size() && IsBlank(text[nAt]))
        nAt++;
    if (nAt >= text.size())
        return std::wstring::npos;
    if (text[nAt] == L':' || (text[nAt] == L'!' && nAt + 1 < text.size() && text[nAt + 1] == L'!'))
        return nAt;
    size_t nEnd = nAt;
    while (nEnd < text.size() && IsWordCharacter(text[nEnd]))
        nEnd++;
    const std::wstring word = text.substr(nAt, nEnd - nAt);
    for (LPCWSTR pszCommand : kLineCommands) {
        if (_wcsicmp(word.c_str(), pszCommand) == 0)
            return nAt;
    }
    return std::wstring::npos;
}

// Whether a line starting at nAt (after blanks) would start with a command of sqlcmd.
bool StartsWithLineCommand(const std::wstring& text, size_t nAt)
{
    return LineCommandAt(text, nAt) != std::wstring::npos;
}

// Whether the command at nAt is the word that ends a batch.
bool IsBatchEndAt(const std::wstring& text, size_t nAt)
{
    const size_t nLength = wcslen(kBatchEndWord);
    return _wcsnicmp(text.c_str() + nAt, kBatchEndWord, nLength) == 0 &&
           (nAt + nLength >= text.size() || !IsWordCharacter(text[nAt + nLength]));
}

// A place to break a line: before text[nAt], replacing it when it is a blank.
struct ST_BreakPlace
{
    size_t nAt;
    bool bReplaces;
};

// Whether the line may break before text[nAt] (the line's own characters start at nLineStart).
bool BreakPlaceAt(const std::wstring& text, const std::vector<unsigned char>& places, size_t nLineStart, size_t nAt,
                  ST_BreakPlace& place)
{
    if (nAt <= nLineStart || nAt >= text.size() || places[nAt] != kCode)
        return false;
    if (IsBlank(text[nAt])) {
        place = {nAt, true};
        return !StartsWithLineCommand(text, nAt + 1);
    }
    if (places[nAt - 1] != kCode || !(IsBreakingPunctuation(text[nAt]) || IsBreakingPunctuation(text[nAt - 1])))
        return false;
    place = {nAt, false};
    return !StartsWithLineCommand(text, nAt);
}

}  // namespace

CStatementText::CStatementText() : m_nColumn(0)
{
}

void CStatementText::Add(const CString& strToken, bool bBlank)
{
    const size_t nLength = static_cast<size_t>(strToken.GetLength());
    const size_t nBlank = bBlank && m_nColumn > 0 ? 1 : 0;
    if (m_nColumn > 0 && m_nColumn + nBlank + nLength > static_cast<size_t>(kMaxScriptLine)) {
        NewLine();
    } else if (nBlank != 0) {
        m_text += L' ';
        m_nColumn++;
    }
    m_text.append(static_cast<LPCWSTR>(strToken), nLength);
    m_nColumn += nLength;
}

void CStatementText::Add(const CSqlTokens& tokens)
{
    // Room for the whole literal at once: a text grown by doubling holds its old and its new buffer while it grows,
    // up to three times a large literal's characters.
    m_text.reserve(m_text.size() + LongestText(tokens));
    for (size_t i = 0; i < tokens.size(); i++)
        Add(tokens[i], i == 0 || BlankBetweenTokens(tokens[i - 1], tokens[i]));
}

void CStatementText::Raw(LPCTSTR pszText)
{
    for (LPCTSTR p = pszText; *p != 0; p++) {
        m_text += *p;
        m_nColumn = *p == _T('\n') ? 0 : *p == _T('\r') ? m_nColumn : m_nColumn + 1;
    }
}

void CStatementText::NewLine()
{
    m_text += L"\r\n";
    m_nColumn = 0;
}

size_t CStatementText::LongestText(const CSqlTokens& tokens)
{
    size_t nLength = 0;
    for (const CString& token : tokens)
        nLength += static_cast<size_t>(token.GetLength()) + 2;
    return nLength;
}

CString CStatementText::Text() const
{
    return CString(m_text.c_str(), static_cast<int>(m_text.size()));
}

CString BreakLongLines(const CString& strText, bool& bFits)
{
    bFits = true;
    const std::wstring text(static_cast<LPCWSTR>(strText), static_cast<size_t>(strText.GetLength()));
    const std::vector<unsigned char> places = TextPlaces(text);
    const size_t nMax = static_cast<size_t>(kMaxScriptLine);
    std::wstring broken;
    broken.reserve(text.size() + text.size() / nMax * 2);
    size_t nLineStart = 0;
    while (nLineStart <= text.size()) {
        size_t nLineEnd = text.find(L'\n', nLineStart);
        if (nLineEnd == std::wstring::npos)
            nLineEnd = text.size();
        size_t nLength = nLineEnd - nLineStart;
        if (nLength > 0 && text[nLineEnd - 1] == L'\r' && nLineEnd < text.size())
            nLength--;
        // The part of the line not yet written starts at nAt.
        size_t nAt = nLineStart;
        while (nLineStart + nLength - nAt > nMax) {
            // The last place that leaves at most nMax characters on the line, else the first place beyond.
            ST_BreakPlace place = {0, false}, found = {0, false};
            bool bFound = false;
            for (size_t i = nAt + nMax; i > nAt; i--) {
                if (BreakPlaceAt(text, places, nAt, i, place)) {
                    found = place;
                    bFound = true;
                    break;
                }
            }
            if (!bFound) {
                bFits = false;
                for (size_t i = nAt + nMax + 1; i < nLineStart + nLength && !bFound; i++) {
                    if (BreakPlaceAt(text, places, nAt, i, place)) {
                        found = place;
                        bFound = true;
                    }
                }
            }
            if (!bFound)
                break;
            broken.append(text, nAt, found.nAt - nAt);
            broken += kBreak;
            nAt = found.bReplaces ? found.nAt + 1 : found.nAt;
        }
        broken.append(text, nAt, nLineEnd - nAt);
        if (nLineEnd >= text.size())
            break;
        broken += L'\n';
        nLineStart = nLineEnd + 1;
    }
    return CString(broken.c_str(), static_cast<int>(broken.size()));
}

bool IsBatchSeparatorLine(CString strLine)
{
    strLine.Trim(_T(" \t\r"));
    if (strLine.GetLength() < 2 || strLine.Left(2).CompareNoCase(kBatchEndWord) != 0)
        return false;
    CString strCount = strLine.Mid(2);
    if (strCount.IsEmpty())
        return true;
    if (strCount[0] != _T(' ') && strCount[0] != _T('\t'))
        return false;
    strCount.TrimLeft(_T(" \t"));
    return strCount.SpanIncluding(_T("0123456789")) == strCount;
}

bool HoldsBatchSeparator(const CString& strText)
{
    for (int nStart = 0; nStart <= strText.GetLength();) {
        int nEnd = strText.Find(_T('\n'), nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        if (IsBatchSeparatorLine(strText.Mid(nStart, nEnd - nStart)))
            return true;
        nStart = nEnd + 1;
    }
    return false;
}

CString WithoutLineCommands(const CString& strText, bool& bAllMended)
{
    bAllMended = true;
    const std::wstring text(static_cast<LPCWSTR>(strText), static_cast<size_t>(strText.GetLength()));
    std::vector<unsigned char> places;
    std::wstring mended;
    size_t nCopied = 0;
    bool bChanged = false;
    for (size_t nLineStart = 0; nLineStart < text.size();) {
        const size_t nCommand = LineCommandAt(text, nLineStart);
        if (nCommand != std::wstring::npos) {
            if (places.empty())
                places = TextPlaces(text);
            // An empty comment is a blank to the server, and more of a block comment is comment: either way the
            // line no longer starts with the command. In a literal or a quoted name every character is the
            // object's own.
            const unsigned char place = places[nCommand];
            const wchar_t* pszMask = place == kCode           ? kCommandMaskInCode
                                     : place == kBlockComment ? kCommandMaskInComment
                                                              : nullptr;
            if (pszMask != nullptr) {
                mended.append(text, nCopied, nCommand - nCopied);
                mended += pszMask;
                nCopied = nCommand;
                bChanged = true;
            } else if (!IsBatchEndAt(text, nCommand)) {
                // A line GO in a literal is the caller's to find (IsBatchSeparatorLine): it ends the batch
                // rather than stopping the tool, and only when nothing but a count follows it.
                bAllMended = false;
            }
        }
        const size_t nLineEnd = text.find(L'\n', nLineStart);
        if (nLineEnd == std::wstring::npos)
            break;
        nLineStart = nLineEnd + 1;
    }
    if (!bChanged)
        return strText;
    mended.append(text, nCopied, std::wstring::npos);
    return CString(mended.c_str(), static_cast<int>(mended.size()));
}

bool IsCutByTools(const CString& strStatement)
{
    bool bAllMended = true;
    const CString strMended = WithoutLineCommands(strStatement, bAllMended);
    return !bAllMended || HoldsBatchSeparator(strMended);
}

CString UncuttableStatement(const CString& strStatement)
{
    CSqlTokens tokens;
    SqlLiteralTokens(strStatement, kSqlTypeNVarChar, false, tokens);
    CStatementText text;
    text.Raw(_T("DECLARE @statement nvarchar(max)\r\nSET @statement ="));
    text.Add(tokens);
    text.Raw(_T("\r\nEXEC (@statement)"));
    // A statement that ended its line still does: the batch end written after it stands on a line of its own.
    if (strStatement.Right(1) == _T("\n"))
        text.Raw(_T("\r\n"));
    return text.Text();
}
