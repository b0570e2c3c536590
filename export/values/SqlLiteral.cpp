// Values as T-SQL literal tokens (the rules are in SqlLiteral.h).
#include "SqlLiteral.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "DataConversion.h"
#include "SqlTypeText.h"

namespace {

// Characters of a value one piece holds at most, as written (a doubled quote counts twice), so that a piece with
// its operator, its parentheses and the comma after it stays well within a line.
const size_t kLiteralPieceChars = 900;
// Operands of one level of the expression.
const size_t kLiteralGroupSize = 32;
// What the server keeps of a concatenation of operands shorter than (max): characters of nvarchar, bytes of
// varbinary.
const size_t kLongestUnicodeOperand = 4000;
const size_t kLongestBinaryOperand = 8000;
const size_t kMaxBytes = 8000;
const wchar_t kNoBreakBelow = L' ';
const wchar_t kTab = L'\t';

// One operand of the expression: its tokens and how much of the value it holds (characters or bytes).
struct ST_Operand
{
    CSqlTokens tokens;
    size_t nValueLength = 0;
};

bool IsBinaryType(int nType)
{
    return nType == kSqlTypeImage || nType == kSqlTypeVarBinary || nType == kSqlTypeBinary ||
           nType == kSqlTypeBinaryAlias;
}

bool IsClrType(int nType)
{
    return nType == kSqlTypeHierarchyId || nType == kSqlTypeGeometry || nType == kSqlTypeGeography;
}

bool IsQuotedType(int nType)
{
    switch (nType) {
    // character data
    case kSqlTypeText: case kSqlTypeNText: case kSqlTypeVarChar: case kSqlTypeChar: case kSqlTypeNVarChar:
    case kSqlTypeNChar: case kSqlTypeXml: case kSqlTypeSysName:
    // dates and times
    case kSqlTypeDate: case kSqlTypeTime: case kSqlTypeDateTime2: case kSqlTypeDateTimeOffset:
    case kSqlTypeSmallDateTime: case kSqlTypeDateTime:
    case kSqlTypeUniqueIdentifier: case kSqlTypeSqlVariant:
        return true;
    default:
        return false;
    }
}

// A character that must not stand inside a literal: a line break, a zero, any other control character but the tab.
bool IsWrittenAsCode(wchar_t c)
{
    return c < kNoBreakBelow && c != kTab;
}

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

// sqlcmd's variable reference starts with these two characters.
const wchar_t kSqlcmdVariableStart[] = L"$(";

// Whether a piece must end before text[nAt]: a "$" before it and a "(" there would make a variable reference.
bool EndsPieceBefore(std::wstring_view text, size_t nAt)
{
    return nAt > 0 && text[nAt - 1] == kSqlcmdVariableStart[0] && text[nAt] == kSqlcmdVariableStart[1];
}

// Joins the operands with "+"; when the value is longer than what a concatenation of shorter types keeps, the first
// operand is cast to the (max) type. Levels of parentheses keep every chain at most kLiteralGroupSize long.
ST_Operand Concatenation(std::vector<ST_Operand> operands, LPCTSTR pszMaxType, size_t nLongestOperand)
{
    while (operands.size() > kLiteralGroupSize) {
        std::vector<ST_Operand> groups;
        for (size_t nFirst = 0; nFirst < operands.size(); nFirst += kLiteralGroupSize) {
            const size_t nEnd = std::min(operands.size(), nFirst + kLiteralGroupSize);
            std::vector<ST_Operand> group(operands.begin() + nFirst, operands.begin() + nEnd);
            ST_Operand joined = Concatenation(std::move(group), pszMaxType, nLongestOperand);
            if (nEnd - nFirst > 1) {
                joined.tokens.insert(joined.tokens.begin(), _T("("));
                joined.tokens.push_back(_T(")"));
            }
            groups.push_back(std::move(joined));
        }
        operands.swap(groups);
    }
    ST_Operand result;
    for (const ST_Operand& operand : operands)
        result.nValueLength += operand.nValueLength;
    const bool bCast = operands.size() > 1 && result.nValueLength > nLongestOperand;
    for (size_t i = 0; i < operands.size(); i++) {
        if (i > 0)
            result.tokens.push_back(_T("+"));
        if (i == 0 && bCast)
            result.tokens.push_back(_T("CAST("));
        result.tokens.insert(result.tokens.end(), operands[i].tokens.begin(), operands[i].tokens.end());
        if (i == 0 && bCast)
            result.tokens.push_back(CString(_T("AS ")) + pszMaxType + _T(")"));
    }
    return result;
}

// Calls piece(nFrom, nTo, nWritten) for each piece of the run [nFirst, nEnd) of characters that can stand in a
// literal: at most kLiteralPieceChars characters written (a quote doubled), never ending between a doubled quote
// or a surrogate pair, nor between the "$" and "(" of "$(".
template <class F>
void ForEachTextPiece(std::wstring_view text, size_t nFirst, size_t nEnd, F piece)
{
    size_t nAt = nFirst;
    while (nAt < nEnd) {
        size_t nWritten = 0;
        size_t nTaken = nAt;
        while (nTaken < nEnd) {
            const wchar_t c = text[nTaken];
            const size_t nWidth = c == L'\'' ? 2 : 1;
            // A surrogate pair stays in one piece.
            const size_t nUnits = IsHighSurrogate(c) && nTaken + 1 < nEnd ? 2 : 1;
            if (nTaken > nAt && (nWritten + nWidth + (nUnits - 1) > kLiteralPieceChars || EndsPieceBefore(text, nTaken)))
                break;
            nWritten += nWidth + (nUnits - 1);
            nTaken += nUnits;
        }
        piece(nAt, nTaken, nWritten);
        nAt = nTaken;
    }
}

// The pieces of a run of characters that can stand in a literal: N'...' each, quotes doubled.
void AddTextPieces(std::wstring_view text, size_t nFirst, size_t nEnd, std::vector<ST_Operand>& operands)
{
    ForEachTextPiece(text, nFirst, nEnd, [&](size_t nFrom, size_t nTo, size_t nWritten) {
        std::wstring piece;
        piece.reserve(nWritten + 3);
        piece = L"N'";
        for (size_t i = nFrom; i < nTo; i++) {
            piece += text[i];
            if (text[i] == L'\'')
                piece += L'\'';
        }
        piece += L'\'';
        ST_Operand operand;
        operand.tokens.push_back(CString(piece.c_str(), static_cast<int>(piece.size())));
        operand.nValueLength = nTo - nFrom;
        operands.push_back(std::move(operand));
    });
}

// A run of characters that cannot stand in a literal: a pattern of at most kLongestCodePattern of them repeated at
// least kLeastRepeats times is written once and repeated by the server, REPLICATE(NCHAR(13) + NCHAR(10), 40), so
// that a value made of line breaks or zeros costs a few tokens, not a dozen characters for each of its own.
const size_t kLongestCodePattern = 8;
const size_t kLeastRepeats = 4;

// The length of the pattern at nAt that covers most of [nAt, nEnd) repeated at least kLeastRepeats times (the
// shortest of equals), and its repeats; 0 when there is none.
size_t RepeatedPatternAt(std::wstring_view text, size_t nAt, size_t nEnd, size_t& nRepeats)
{
    size_t nBest = 0, nBestCover = 0;
    for (size_t nPattern = 1; nPattern <= kLongestCodePattern && nAt + nPattern * kLeastRepeats <= nEnd; nPattern++) {
        size_t nTo = nAt + nPattern;
        while (nTo < nEnd && text[nTo] == text[nTo - nPattern])
            nTo++;
        const size_t nCount = (nTo - nAt) / nPattern;
        if (nCount >= kLeastRepeats && nCount * nPattern > nBestCover) {
            nBest = nPattern;
            nBestCover = nCount * nPattern;
            nRepeats = nCount;
            if (nBestCover == nEnd - nAt)
                break;
        }
    }
    return nBest;
}

CString CodeToken(wchar_t c)
{
    CString strCode;
    strCode.Format(_T("NCHAR(%d)"), static_cast<int>(c));
    return strCode;
}

// The length of CodeToken(c), "NCHAR(" and ")" around its digits.
size_t CodeTokenLength(wchar_t c)
{
    size_t nDigits = 1;
    for (unsigned n = static_cast<unsigned>(c); n >= 10; n /= 10)
        nDigits++;
    return 7 + nDigits;
}

// REPLICATE(NCHAR(a) + NCHAR(b), n), its pattern cast to nvarchar(max) when the result is longer than what the
// server keeps of a shorter type.
ST_Operand RepeatedCodes(std::wstring_view text, size_t nAt, size_t nPattern, size_t nRepeats)
{
    ST_Operand operand;
    operand.nValueLength = nPattern * nRepeats;
    const bool bMax = operand.nValueLength > kLongestUnicodeOperand;
    operand.tokens.push_back(_T("REPLICATE("));
    if (bMax)
        operand.tokens.push_back(_T("CAST("));
    for (size_t i = 0; i < nPattern; i++) {
        if (i > 0)
            operand.tokens.push_back(_T("+"));
        operand.tokens.push_back(CodeToken(text[nAt + i]));
    }
    if (bMax)
        operand.tokens.push_back(_T("AS nvarchar(max))"));
    operand.tokens.back() += _T(",");
    operand.tokens.push_back(CString((std::to_wstring(nRepeats) + L")").c_str()));
    return operand;
}

// Walks the value as the operands of its literal: textRun(nFrom, nTo) for a run of characters that can stand in a
// literal, code(nAt) for one that cannot, repeated(nAt, nPattern, nRepeats) for a repeated pattern of those.
// bCodes: the characters that must not stand in a literal are written as codes; otherwise they stay in it.
template <class FText, class FCode, class FRepeated>
void ForEachOperand(std::wstring_view text, bool bCodes, FText textRun, FCode code, FRepeated repeated)
{
    size_t nRun = 0;
    size_t i = 0;
    for (;;) {
        while (i < text.size() && !(bCodes && IsWrittenAsCode(text[i])))
            i++;
        if (i > nRun)
            textRun(nRun, i);
        if (i == text.size())
            return;
        size_t nCodesEnd = i;
        while (nCodesEnd < text.size() && IsWrittenAsCode(text[nCodesEnd]))
            nCodesEnd++;
        while (i < nCodesEnd) {
            size_t nRepeats = 0;
            const size_t nPattern = RepeatedPatternAt(text, i, nCodesEnd, nRepeats);
            if (nPattern == 0) {
                code(i);
                i++;
            } else {
                repeated(i, nPattern, nRepeats);
                i += nPattern * nRepeats;
            }
        }
        nRun = i;
    }
}

// bCodes: the characters that must not stand in a literal are written as NCHAR(n); otherwise they stay in it (for
// EXEC, which takes literals and their concatenation only).
void UnicodeLiteralTokens(const CString& strText, CSqlTokens& tokens, bool bCodes = true)
{
    const std::wstring_view text(static_cast<LPCWSTR>(strText), static_cast<size_t>(strText.GetLength()));
    if (text.empty()) {
        tokens.push_back(_T("N''"));
        return;
    }
    std::vector<ST_Operand> operands;
    ForEachOperand(
        text, bCodes, [&](size_t nFrom, size_t nTo) { AddTextPieces(text, nFrom, nTo, operands); },
        [&](size_t nAt) {
            ST_Operand code;
            code.tokens.push_back(CodeToken(text[nAt]));
            code.nValueLength = 1;
            operands.push_back(std::move(code));
        },
        [&](size_t nAt, size_t nPattern, size_t nRepeats) {
            operands.push_back(RepeatedCodes(text, nAt, nPattern, nRepeats));
        });
    ST_Operand expression = Concatenation(std::move(operands), _T("nvarchar(max)"), kLongestUnicodeOperand);
    tokens.insert(tokens.end(), expression.tokens.begin(), expression.tokens.end());
}

// The most characters the tokens of a concatenation of nOperands operands add to their own, each token with the
// blank or line break before it: a "+" between two, and per group of kLiteralGroupSize at most its parentheses and
// the CAST around its first operand.
size_t ConcatenationLengthBound(size_t nOperands)
{
    const size_t nPerToken = 2;
    const size_t nGroup = 2 * (1 + nPerToken) + (5 + nPerToken) + (18 + nPerToken);
    return nOperands * (1 + nPerToken) + (nOperands / (kLiteralGroupSize - 1) + 8) * nGroup;
}

size_t UnicodeLiteralLengthBound(const CString& strText)
{
    const std::wstring_view text(static_cast<LPCWSTR>(strText), static_cast<size_t>(strText.GetLength()));
    const size_t nPerToken = 2;
    size_t nLength = 3 + nPerToken, nOperands = 0;
    ForEachOperand(
        text, true,
        [&](size_t nFrom, size_t nTo) {
            ForEachTextPiece(text, nFrom, nTo, [&](size_t, size_t, size_t nWritten) {
                nLength += nWritten + 3 + nPerToken;
                nOperands++;
            });
        },
        [&](size_t nAt) {
            nLength += CodeTokenLength(text[nAt]) + nPerToken;
            nOperands++;
        },
        [&](size_t nAt, size_t nPattern, size_t nRepeats) {
            for (const CString& token : RepeatedCodes(text, nAt, nPattern, nRepeats).tokens)
                nLength += static_cast<size_t>(token.GetLength()) + nPerToken;
            nOperands++;
        });
    return nLength + ConcatenationLengthBound(nOperands);
}

// strDigits: hexadecimal digits, two per byte.
void BinaryLiteralTokens(const CString& strDigits, CSqlTokens& tokens)
{
    const int nDigits = strDigits.GetLength();
    if (nDigits <= static_cast<int>(kLiteralPieceChars)) {
        tokens.push_back(_T("0x") + strDigits);
        return;
    }
    std::vector<ST_Operand> operands;
    const int nPieceDigits = static_cast<int>(kLiteralPieceChars) & ~1;
    for (int nAt = 0; nAt < nDigits; nAt += nPieceDigits) {
        ST_Operand operand;
        operand.tokens.push_back(_T("0x") + strDigits.Mid(nAt, nPieceDigits));
        operand.nValueLength = static_cast<size_t>(std::min(nPieceDigits, nDigits - nAt)) / 2;
        operands.push_back(std::move(operand));
    }
    ST_Operand expression = Concatenation(std::move(operands), _T("varbinary(max)"), kLongestBinaryOperand);
    tokens.insert(tokens.end(), expression.tokens.begin(), expression.tokens.end());
}

// A sql_variant keeps the type of its value only when the value is cast to that type.
void VariantLiteralTokens(const CDataConversion& conversion, const CString& strText, CSqlTokens& tokens)
{
    const int nBase = conversion.GetVariantType();
    int nMaxLength = conversion.GetVariantMaxLength();
    if (nMaxLength < 1 || nMaxLength > static_cast<int>(kMaxBytes))
        nMaxLength = static_cast<int>(kMaxBytes);   // a (max) type cannot stand in a sql_variant
    CString strType = SqlBaseTypeText(nBase, nMaxLength, conversion.GetVariantPrecision(), conversion.GetVariantScale());
    strType.TrimRight();
    tokens.push_back(_T("CAST("));
    SqlLiteralTokens(strText, nBase, false, tokens);
    tokens.push_back(_T("AS ") + strType + _T(")"));
}

}  // namespace

void SqlLiteralTokens(const CString& strText, int nType, bool bIsNull, CSqlTokens& tokens)
{
    if (bIsNull) {
        tokens.push_back(_T("NULL"));
        return;
    }
    if (IsBinaryType(nType)) {
        // The display text of a binary value carries no digits; it cannot be written as a value.
        if (strText == _T("<Binary data>"))
            tokens.push_back(_T("NULL"));
        else
            BinaryLiteralTokens(strText, tokens);
        return;
    }
    if (IsClrType(nType) && strText.Left(2) == _T("0x")) {
        BinaryLiteralTokens(strText.Mid(2), tokens);
        return;
    }
    if (IsQuotedType(nType)) {
        UnicodeLiteralTokens(strText, tokens);
        return;
    }
    // Numbers, money and bit.
    tokens.push_back(strText.IsEmpty() ? CString(_T("NULL")) : strText);
}

void ItemLiteralTokens(const ITEM* pItem, int nType, BYTE nScale, int nCodePage, CSqlTokens& tokens)
{
    CDataConversion conversion(false, nCodePage != 0 ? nCodePage : g_textCodePage);
    const CString strText = conversion.Convert(pItem, nType, nScale);
    if (conversion.IsNull())
        tokens.push_back(_T("NULL"));
    else if (nType == kSqlTypeSqlVariant)
        VariantLiteralTokens(conversion, strText, tokens);
    else
        SqlLiteralTokens(strText, nType, false, tokens);
}

size_t SqlLiteralLengthBound(const CString& strText, int nType)
{
    const size_t nDigits = static_cast<size_t>(strText.GetLength());
    if (IsBinaryType(nType) || IsClrType(nType)) {
        // "0x" and at most kLiteralPieceChars digits a piece.
        const size_t nPieces = nDigits / (kLiteralPieceChars - 1) + 1;
        return nDigits + nPieces * (2 + 2) + ConcatenationLengthBound(nPieces);
    }
    if (IsQuotedType(nType))
        return UnicodeLiteralLengthBound(strText);
    return nDigits + 4 + 2;
}

bool BlankBetweenTokens(const CString& strBefore, const CString& strAfter)
{
    return !(strBefore.Right(1) == _T("(") || strAfter.Left(1) == _T(")"));
}

CString JoinTokens(const CSqlTokens& tokens)
{
    CString strText;
    for (size_t i = 0; i < tokens.size(); i++) {
        if (i > 0 && BlankBetweenTokens(tokens[i - 1], tokens[i]))
            strText += _T(' ');
        strText += tokens[i];
    }
    return strText;
}

CString UnicodeLiteralExpression(const CString& strText)
{
    CSqlTokens tokens;
    UnicodeLiteralTokens(strText, tokens, false);
    return JoinTokens(tokens);
}

bool HoldsSqlcmdVariable(const CString& strText)
{
    return strText.Find(kSqlcmdVariableStart) >= 0;
}

CString ItemToSqlLiteral(const ITEM* pItem, int nType, BYTE nScale)
{
    CSqlTokens tokens;
    ItemLiteralTokens(pItem, nType, nScale, 0, tokens);
    return JoinTokens(tokens);
}
