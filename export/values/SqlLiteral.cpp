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

// The tokens that stand many times in a long literal, made once: a literal of a million operands holds a million
// "+" tokens and as many codes, each then a reference to one string rather than a string of its own.
struct ST_SharedTokens
{
    CString strPlus = _T("+");
    CString strOpen = _T("(");
    CString strClose = _T(")");
    CString strCast = _T("CAST(");
    CString codes[kNoBreakBelow];

    ST_SharedTokens()
    {
        for (wchar_t c = 0; c < kNoBreakBelow; c++)
            codes[c] = CodeToken(c);
    }
};

const ST_SharedTokens& SharedTokens()
{
    static const ST_SharedTokens tokens;
    return tokens;
}

// Writes the expression that joins a value's operands with "+". Operands are joined in groups of at most
// kLiteralGroupSize in parentheses, and the groups in groups again, so that the expression nests only a few levels
// however many operands there are; a group whose value is longer than what the server keeps of a concatenation of
// shorter types (nLongestOperand) has its first member cast to the (max) type. The outermost group has no
// parentheses. starts[i] is the value's length before operand i, its last entry the whole value's; addOperand()
// appends the next operand's tokens, in order, so the operands are never held beside their tokens.
template <class FAddOperand>
class CConcatenationWriter
{
public:
    CConcatenationWriter(const std::vector<size_t>& starts, LPCTSTR pszMaxType, size_t nLongestOperand,
                         FAddOperand& addOperand, CSqlTokens& tokens)
        : m_starts(starts), m_strCastEnd(CString(_T("AS ")) + pszMaxType + _T(")")), m_nLongest(nLongestOperand),
          m_addOperand(addOperand), m_tokens(tokens)
    {
    }

    void Write()
    {
        const size_t nOperands = m_starts.size() - 1;
        size_t nSpan = 1;
        while ((nOperands + nSpan - 1) / nSpan > kLiteralGroupSize)
            nSpan *= kLiteralGroupSize;
        WriteGroup(0, nOperands, nSpan, false);
    }

private:
    // The operands [nFirst, nEnd) as members of nSpan operands each (the last may hold fewer).
    void WriteGroup(size_t nFirst, size_t nEnd, size_t nSpan, bool bParenthesize)
    {
        const ST_SharedTokens& shared = SharedTokens();
        const bool bJoined = nEnd - nFirst > nSpan;
        const bool bCast = bJoined && m_starts[nEnd] - m_starts[nFirst] > m_nLongest;
        if (bParenthesize && bJoined)
            m_tokens.push_back(shared.strOpen);
        for (size_t nMember = nFirst; nMember < nEnd; nMember += nSpan) {
            if (nMember > nFirst)
                m_tokens.push_back(shared.strPlus);
            if (bCast && nMember == nFirst)
                m_tokens.push_back(shared.strCast);
            if (nSpan == 1)
                m_addOperand();
            else
                WriteGroup(nMember, std::min(nMember + nSpan, nEnd), nSpan / kLiteralGroupSize, true);
            if (bCast && nMember == nFirst)
                m_tokens.push_back(m_strCastEnd);
        }
        if (bParenthesize && bJoined)
            m_tokens.push_back(shared.strClose);
    }

    const std::vector<size_t>& m_starts;
    const CString m_strCastEnd;
    const size_t m_nLongest;
    FAddOperand& m_addOperand;
    CSqlTokens& m_tokens;
};

// The tokens an expression of nOperands operands adds to theirs, at most: a "+" before each but the first, and
// per group its parentheses and the cast of its first member.
size_t ConcatenationTokenBound(size_t nOperands)
{
    return nOperands + (nOperands / (kLiteralGroupSize - 1) + 8) * 4;
}

// What a literal's tokens take in memory beside the characters of its pieces: a piece's string header and heap
// block, and per operand its token and the "+" before it (a reference each) and its length kept for the casts
// (under Wine: 12 to 26 bytes an operand beyond the pieces' characters, measured).
const size_t kPieceStringBytes = 32;
const size_t kOperandBytes = 2 * sizeof(CString) + sizeof(size_t);

size_t PieceBytes(size_t nWritten)
{
    return (nWritten + 1) * sizeof(wchar_t) + kPieceStringBytes;
}

// Room for nMore tokens: exactly, for one long literal, whose vector would otherwise grow to up to twice what it
// holds; by doubling, for a caller that appends many.
void ReserveTokens(CSqlTokens& tokens, size_t nMore)
{
    const size_t nNeeded = tokens.size() + nMore;
    if (nNeeded > tokens.capacity())
        tokens.reserve(std::max(nNeeded, tokens.size() * 2));
}

// One operand of a Unicode literal as the walk over the value finds it: a piece of characters that can stand in a
// literal, one character that cannot (a code), or a pattern of those repeated.
struct ST_UnicodeOperand
{
    enum EKind { kPiece, kCode, kRepeated };

    EKind nKind = kPiece;
    size_t nAt = 0;         // its first character in the value
    size_t nEnd = 0;        // a piece: the end of its characters
    size_t nWritten = 0;    // a piece: its characters as written (a quote doubled)
    size_t nPattern = 0;    // repeated codes: the pattern's length and how often it stands
    size_t nRepeats = 0;

    size_t ValueLength() const
    {
        return nKind == kPiece ? nEnd - nAt : nKind == kCode ? 1 : nPattern * nRepeats;
    }
};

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

// Walks a value as the operands of its literal, one at a time and in order: each run of characters that can stand
// in a literal cut into pieces of at most kLiteralPieceChars characters as written (a quote doubled), never ending
// between a doubled quote or a surrogate pair, nor between the "$" and "(" of "$("; each run of the other
// characters one code at a time, or a repeated pattern of them at once. bCodes: the characters that must not stand
// in a literal are codes; otherwise they stay in the pieces.
class CUnicodeOperandWalk
{
public:
    CUnicodeOperandWalk(std::wstring_view text, bool bCodes) : m_text(text), m_bCodes(bCodes) {}

    bool Next(ST_UnicodeOperand& operand)
    {
        if (m_nAt >= m_text.size())
            return false;
        const bool bCode = IsCode(m_nAt);
        if (m_nAt >= m_nRunEnd) {
            m_nRunEnd = m_nAt + 1;
            while (m_nRunEnd < m_text.size() && IsCode(m_nRunEnd) == bCode)
                m_nRunEnd++;
        }
        operand.nAt = m_nAt;
        if (bCode) {
            size_t nRepeats = 0;
            const size_t nPattern = RepeatedPatternAt(m_text, m_nAt, m_nRunEnd, nRepeats);
            if (nPattern == 0) {
                operand.nKind = ST_UnicodeOperand::kCode;
                m_nAt++;
            } else {
                operand.nKind = ST_UnicodeOperand::kRepeated;
                operand.nPattern = nPattern;
                operand.nRepeats = nRepeats;
                m_nAt += nPattern * nRepeats;
            }
            return true;
        }
        size_t nWritten = 0;
        size_t nTaken = m_nAt;
        while (nTaken < m_nRunEnd) {
            const wchar_t c = m_text[nTaken];
            const size_t nWidth = c == L'\'' ? 2 : 1;
            // A surrogate pair stays in one piece.
            const size_t nUnits = IsHighSurrogate(c) && nTaken + 1 < m_nRunEnd ? 2 : 1;
            if (nTaken > m_nAt &&
                (nWritten + nWidth + (nUnits - 1) > kLiteralPieceChars || EndsPieceBefore(m_text, nTaken)))
                break;
            nWritten += nWidth + (nUnits - 1);
            nTaken += nUnits;
        }
        operand.nKind = ST_UnicodeOperand::kPiece;
        operand.nEnd = nTaken;
        operand.nWritten = nWritten;
        m_nAt = nTaken;
        return true;
    }

private:
    bool IsCode(size_t nAt) const { return m_bCodes && IsWrittenAsCode(m_text[nAt]); }

    std::wstring_view m_text;
    bool m_bCodes;
    size_t m_nAt = 0;       // the next operand's first character
    size_t m_nRunEnd = 0;   // the end of the run of pieces or codes that character stands in
};

// N'...', its quotes doubled.
CString PieceToken(std::wstring_view text, const ST_UnicodeOperand& piece)
{
    const int nLength = static_cast<int>(piece.nWritten + 3);
    CString strPiece;
    LPWSTR p = strPiece.GetBuffer(nLength);
    *p++ = L'N';
    *p++ = L'\'';
    for (size_t i = piece.nAt; i < piece.nEnd; i++) {
        *p++ = text[i];
        if (text[i] == L'\'')
            *p++ = L'\'';
    }
    *p = L'\'';
    strPiece.ReleaseBuffer(nLength);
    return strPiece;
}

// REPLICATE(NCHAR(a) + NCHAR(b), n), its pattern cast to nvarchar(max) when the result is longer than what the
// server keeps of a shorter type.
void AddRepeatedCodes(std::wstring_view text, const ST_UnicodeOperand& repeated, CSqlTokens& tokens)
{
    const ST_SharedTokens& shared = SharedTokens();
    const bool bMax = repeated.ValueLength() > kLongestUnicodeOperand;
    tokens.push_back(_T("REPLICATE("));
    if (bMax)
        tokens.push_back(shared.strCast);
    for (size_t i = 0; i < repeated.nPattern; i++) {
        if (i > 0)
            tokens.push_back(shared.strPlus);
        tokens.push_back(shared.codes[text[repeated.nAt + i]]);
    }
    if (bMax)
        tokens.push_back(_T("AS nvarchar(max))"));
    tokens.back() += _T(",");
    tokens.push_back(CString((std::to_wstring(repeated.nRepeats) + L")").c_str()));
}

// The characters of AddRepeatedCodes's tokens, each with the blank or line break before it.
size_t RepeatedCodesLength(std::wstring_view text, const ST_UnicodeOperand& repeated, size_t nPerToken)
{
    CSqlTokens tokens;
    AddRepeatedCodes(text, repeated, tokens);
    size_t nLength = 0;
    for (const CString& token : tokens)
        nLength += static_cast<size_t>(token.GetLength()) + nPerToken;
    return nLength;
}

void AddOperandTokens(std::wstring_view text, const ST_UnicodeOperand& operand, CSqlTokens& tokens)
{
    switch (operand.nKind) {
    case ST_UnicodeOperand::kPiece:
        tokens.push_back(PieceToken(text, operand));
        break;
    case ST_UnicodeOperand::kCode:
        tokens.push_back(SharedTokens().codes[text[operand.nAt]]);
        break;
    case ST_UnicodeOperand::kRepeated:
        AddRepeatedCodes(text, operand, tokens);
        break;
    }
}

// bCodes: the characters that must not stand in a literal are written as NCHAR(n); otherwise they stay in it (for
// EXEC, which takes literals and their concatenation only). The value is walked twice: once for the lengths the
// groups' casts depend on, once for the tokens.
void UnicodeLiteralTokens(const CString& strText, CSqlTokens& tokens, bool bCodes = true)
{
    const std::wstring_view text(static_cast<LPCWSTR>(strText), static_cast<size_t>(strText.GetLength()));
    if (text.empty()) {
        tokens.push_back(_T("N''"));
        return;
    }
    std::vector<size_t> starts(1, 0);
    ST_UnicodeOperand operand;
    for (CUnicodeOperandWalk lengths(text, bCodes); lengths.Next(operand);)
        starts.push_back(starts.back() + operand.ValueLength());
    ReserveTokens(tokens, starts.size() + ConcatenationTokenBound(starts.size()));
    CUnicodeOperandWalk walk(text, bCodes);
    auto addOperand = [&]() {
        if (walk.Next(operand))
            AddOperandTokens(text, operand, tokens);
    };
    CConcatenationWriter<decltype(addOperand)>(starts, _T("nvarchar(max)"), kLongestUnicodeOperand, addOperand, tokens)
        .Write();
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

ST_SqlLiteralSize UnicodeLiteralSize(const CString& strText)
{
    const std::wstring_view text(static_cast<LPCWSTR>(strText), static_cast<size_t>(strText.GetLength()));
    const size_t nPerToken = 2;
    ST_SqlLiteralSize size;
    size.nChars = 3 + nPerToken;
    ST_UnicodeOperand operand;
    for (CUnicodeOperandWalk walk(text, true); walk.Next(operand); size.nOperands++) {
        size.nTokenBytes += kOperandBytes;
        switch (operand.nKind) {
        case ST_UnicodeOperand::kPiece:
            size.nChars += operand.nWritten + 3 + nPerToken;
            size.nTokenBytes += PieceBytes(operand.nWritten + 3);
            break;
        case ST_UnicodeOperand::kCode:
            size.nChars += CodeTokenLength(text[operand.nAt]) + nPerToken;
            break;
        case ST_UnicodeOperand::kRepeated:
            size.nChars += RepeatedCodesLength(text, operand, nPerToken);
            size.nTokenBytes += PieceBytes(RepeatedCodesLength(text, operand, 0));
            break;
        }
    }
    size.nChars += ConcatenationLengthBound(size.nOperands);
    return size;
}

// Hexadecimal digits per piece of a binary literal: an even count, so that no byte is split.
const size_t kBinaryPieceDigits = kLiteralPieceChars & ~static_cast<size_t>(1);

// strDigits: hexadecimal digits, two per byte.
void BinaryLiteralTokens(const CString& strDigits, CSqlTokens& tokens)
{
    const size_t nDigits = static_cast<size_t>(strDigits.GetLength());
    if (nDigits <= kLiteralPieceChars) {
        tokens.push_back(_T("0x") + strDigits);
        return;
    }
    std::vector<size_t> starts(1, 0);
    for (size_t nAt = 0; nAt < nDigits; nAt += kBinaryPieceDigits)
        starts.push_back(starts.back() + std::min(kBinaryPieceDigits, nDigits - nAt) / 2);
    ReserveTokens(tokens, starts.size() + ConcatenationTokenBound(starts.size()));
    int nAt = 0;
    auto addOperand = [&]() {
        tokens.push_back(_T("0x") + strDigits.Mid(nAt, static_cast<int>(kBinaryPieceDigits)));
        nAt += static_cast<int>(kBinaryPieceDigits);
    };
    CConcatenationWriter<decltype(addOperand)>(starts, _T("varbinary(max)"), kLongestBinaryOperand, addOperand, tokens)
        .Write();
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

void ItemLiteralTokens(const ITEM* pItem, int nType, BYTE nScale, int nCodePage, CSqlTokens& tokens, CString* pDamage,
                       BYTE nPrecision)
{
    CDataConversion conversion(false, nCodePage != 0 ? nCodePage : g_textCodePage);
    conversion.SetPrecision(nPrecision);
    const CString strText = conversion.Convert(pItem, nType, nScale);
    if (pDamage != nullptr)
        *pDamage = conversion.GetDamage();
    if (conversion.IsNull())
        tokens.push_back(_T("NULL"));
    else if (nType == kSqlTypeSqlVariant)
        VariantLiteralTokens(conversion, strText, tokens);
    else
        SqlLiteralTokens(strText, nType, false, tokens);
}

ST_SqlLiteralSize SqlLiteralSize(const CString& strText, int nType)
{
    ST_SqlLiteralSize size;
    const size_t nDigits = static_cast<size_t>(strText.GetLength());
    if (IsBinaryType(nType) || IsClrType(nType)) {
        // "0x" and at most kLiteralPieceChars digits a piece.
        const size_t nPieces = nDigits / (kLiteralPieceChars - 1) + 1;
        size.nChars = nDigits + nPieces * (2 + 2) + ConcatenationLengthBound(nPieces);
        size.nOperands = nDigits <= kLiteralPieceChars ? 1 : (nDigits + kBinaryPieceDigits - 1) / kBinaryPieceDigits;
        size.nTokenBytes = size.nOperands * (kOperandBytes + PieceBytes(2)) + PieceBytes(nDigits);
        return size;
    }
    if (IsQuotedType(nType))
        return UnicodeLiteralSize(strText);
    size.nOperands = 1;
    size.nChars = nDigits + 4 + 2;
    size.nTokenBytes = kOperandBytes + PieceBytes(nDigits);
    return size;
}

size_t SqlLiteralLengthBound(const CString& strText, int nType)
{
    return SqlLiteralSize(strText, nType).nChars;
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
