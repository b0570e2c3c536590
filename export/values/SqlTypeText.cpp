// The words of generated statements for SQL Server types and values.
#include "SqlTypeText.h"

#include <string>

namespace {

const int kMaxLength = -1;             // the catalog's length of varchar(max), nvarchar(max), varbinary(max)
const int kMaxColumnBytes = 8000;            // longest byte length of a non-max column
const int kMaxUnicodeChars = 4000;     // longest nchar/nvarchar in characters
const int kMaxPrecision = 38;
const int kTypeTextMaxTimeScale = 7;

// The catalog keeps the length in 16 bits; callers may hand it over sign-extended or not.
int CatalogLength(int nLength)
{
    return (nLength == 0xFFFF || nLength < 0) ? kMaxLength : nLength;
}

CString AsCString(const std::wstring& text)
{
    return CString(text.c_str(), static_cast<int>(text.size()));
}

std::wstring Number(int nValue)
{
    return std::to_wstring(nValue);
}

int TimeScale(BYTE nScale)
{
    return nScale > kTypeTextMaxTimeScale ? kTypeTextMaxTimeScale : nScale;
}

// Precision and scale as "p, s", kept in the range a server accepts.
std::wstring PrecisionAndScale(BYTE nPrecision, BYTE nScale)
{
    const int nP = (nPrecision == 0 || nPrecision > kMaxPrecision) ? kMaxPrecision : nPrecision;
    const int nS = nScale > nP ? nP : nScale;
    return Number(nP) + L", " + Number(nS);
}

// A character column in characters: its own length while a Unicode column of that length exists, else (max).
std::wstring UnicodeColumn(const wchar_t* pszFixedType, int nChars)
{
    if (nChars >= 1 && nChars <= kMaxUnicodeChars)
        return std::wstring(pszFixedType) + L"(" + Number(nChars) + L") ";
    return L"[nvarchar](max) ";
}

std::wstring SizedOrMax(const wchar_t* pszType, int nSize, int nLargest)
{
    if (nSize >= 1 && nSize <= nLargest)
        return std::wstring(pszType) + L"(" + Number(nSize) + L") ";
    return std::wstring(pszType) + L"(max) ";
}

// Types declared by their name alone, or with the scale of a time type or the precision and scale of a decimal:
// the same words in column declarations (the name bracketed) and in user-type declarations. Unknown types
// are declared as int.
struct NamedType {
    int nType;
    const wchar_t* pszName;
};

const NamedType kNamedTypes[] = {
    {kSqlTypeImage, L"image"},
    {kSqlTypeUniqueIdentifier, L"uniqueidentifier"},
    {kSqlTypeDate, L"date"},
    {kSqlTypeTime, L"time"},
    {kSqlTypeDateTime2, L"datetime2"},
    {kSqlTypeDateTimeOffset, L"datetimeoffset"},
    {kSqlTypeTinyInt, L"tinyint"},
    {kSqlTypeSmallInt, L"smallint"},
    {kSqlTypeInt, L"int"},
    {kSqlTypeSmallDateTime, L"smalldatetime"},
    {kSqlTypeReal, L"real"},
    {kSqlTypeMoney, L"money"},
    {kSqlTypeDateTime, L"datetime"},
    {kSqlTypeFloat, L"float"},
    {kSqlTypeSqlVariant, L"sql_variant"},
    {kSqlTypeBit, L"bit"},
    {kSqlTypeDecimal, L"decimal"},
    {kSqlTypeNumeric, L"numeric"},
    {kSqlTypeSmallMoney, L"smallmoney"},
    {kSqlTypeBigInt, L"bigint"},
    {kSqlTypeHierarchyId, L"hierarchyid"},
    {kSqlTypeGeometry, L"geometry"},
    {kSqlTypeGeography, L"geography"},
    {kSqlTypeTimestamp, L"timestamp"},
    {kSqlTypeXml, L"xml"},
};

std::wstring TypeName(int nType)
{
    for (const NamedType& named : kNamedTypes) {
        if (named.nType == nType)
            return named.pszName;
    }
    return L"int";
}

// What follows the name: "(7)" for the time types, "(18, 2)" for decimal and numeric, nothing for the others.
std::wstring TypeParameters(int nType, BYTE nPrecision, BYTE nScale)
{
    switch (nType) {
    case kSqlTypeTime: case kSqlTypeDateTime2: case kSqlTypeDateTimeOffset:
        return L"(" + Number(TimeScale(nScale)) + L")";
    case kSqlTypeDecimal: case kSqlTypeNumeric:
        return L"(" + PrecisionAndScale(nPrecision, nScale) + L")";
    default:
        return std::wstring();
    }
}

}  // namespace

CString SqlColumnTypeText(int nType, BYTE nPrecision, BYTE nScale, int nLength)
{
    const int n = CatalogLength(nLength);
    switch (nType) {
    case kSqlTypeText: case kSqlTypeNText:
        return CString(L"[nvarchar](max) ");
    case kSqlTypeNVarChar: return AsCString(UnicodeColumn(L"[nvarchar]", n == kMaxLength ? n : n / 2));
    case kSqlTypeNChar: return AsCString(UnicodeColumn(L"[nchar]", n / 2));
    case kSqlTypeVarChar: return AsCString(UnicodeColumn(L"[nvarchar]", n));
    case kSqlTypeChar: return AsCString(UnicodeColumn(L"[nchar]", n));
    case kSqlTypeVarBinary: return AsCString(SizedOrMax(L"[varbinary]", n, kMaxColumnBytes));
    case kSqlTypeBinary:
        if (n >= 1 && n <= kMaxColumnBytes)
            return AsCString(L"[binary](" + Number(n) + L") ");
        return CString(L"[varbinary](max) ");
    default:
        return AsCString(L"[" + TypeName(nType) + L"]" + TypeParameters(nType, nPrecision, nScale) + L" ");
    }
}

CString SqlBaseTypeText(int nType, int nLength, BYTE nPrecision, BYTE nScale)
{
    const int n = CatalogLength(nLength);
    switch (nType) {
    case kSqlTypeText: return CString(L"text ");
    case kSqlTypeNText: return CString(L"ntext ");
    case kSqlTypeVarBinary: return AsCString(SizedOrMax(L"varbinary", n, kMaxColumnBytes));
    case kSqlTypeVarChar: return AsCString(SizedOrMax(L"varchar", n, kMaxColumnBytes));
    case kSqlTypeBinary: return AsCString(L"binary(" + Number(n >= 1 && n <= kMaxColumnBytes ? n : kMaxColumnBytes) + L") ");
    case kSqlTypeChar: return AsCString(L"char(" + Number(n >= 1 && n <= kMaxColumnBytes ? n : kMaxColumnBytes) + L") ");
    case kSqlTypeNVarChar: return AsCString(SizedOrMax(L"nvarchar", n == kMaxLength ? n : n / 2, kMaxUnicodeChars));
    case kSqlTypeNChar: {
        const int nChars = n / 2;
        return AsCString(L"nchar(" + Number(nChars >= 1 && nChars <= kMaxUnicodeChars ? nChars : kMaxUnicodeChars)
                         + L") ");
    }
    default:
        return AsCString(TypeName(nType) + TypeParameters(nType, nPrecision, nScale) + L" ");
    }
}
