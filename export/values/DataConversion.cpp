// Text of decoded cells per SQL Server type. Storage formats relied on (all little-endian):
//   tinyint/smallint/int/bigint  1/2/4/8 bytes, tinyint unsigned, the others two's complement
//   money, smallmoney            8/4-byte two's complement count of ten-thousandths
//   decimal, numeric             1 sign byte (0 negative, else positive), then a 4/8/12/16-byte magnitude
//   real, float                  IEEE single/double
//   datetime                     4-byte count of 1/300 s ticks since midnight, then 4-byte signed days
//                                since 1900-01-01
//   smalldatetime                2-byte minutes since midnight, then 2-byte unsigned days since 1900-01-01
//   date                         3-byte days since 0001-01-01
//   time(s)                      3 to 5 bytes: count of 10^-s s units since midnight
//   datetime2(s)                 time(s) bytes, then the 3-byte date
//   datetimeoffset(s)            time(s) bytes and date bytes of the UTC moment, then a 2-byte signed offset
//                                in minutes; SQL Server shows the local time, that is UTC plus the offset
//   uniqueidentifier             16 bytes: Data1 (4), Data2 (2), Data3 (2) little-endian, then 8 bytes in order
//   sql_variant                  base type id, version byte, the base type's properties, then the value
//   xml                          SQL Server's binary XML (BinaryXml.h), read back as XML text
#include "DataConversion.h"
#include "BinaryXml.h"
#include "CollationCodePage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace {

const long long kDaysFrom0001To1900 = 693595;     // 0001-01-01 to 1900-01-01
const long long kLastDay = 3652058;               // 9999-12-31, counted from 0001-01-01
const long long kFirstDateTimeDay = 639905;       // 1753-01-01, the first day datetime holds
const long long kDateTimeTicksPerDay = 24LL * 60 * 60 * 300;
const long long kMinutesPerDay = 24 * 60;
const long long kSecondsPerDay = 24 * 60 * 60;
const int kMaxTimeScale = 7;
const int kMaxDecimalScale = 38;
const int kMaxOffsetMinutes = 14 * 60;           // datetimeoffset allows -14:00 to +14:00
// Spilled values are read whole; text, ntext and image hold at most 2^31 - 1 bytes.
const unsigned long long kMaxSpillFileBytes = 0x7FFFFFFFULL;

// Field access to ITEM kept in one place.
inline const BYTE* ItemData(const ITEM& item) { return item.pData; }
inline DWORD ItemLength(const ITEM& item) { return item.nLength; }
inline bool ItemInFile(const ITEM& item) { return item.nInFile != 0; }
inline bool ItemByEngine(const ITEM& item) { return item.bEngineFlag != 0; }

CString ToCString(const std::wstring& text)
{
    return CString(text.c_str(), static_cast<int>(text.size()));
}

unsigned long long ReadUnsigned(const BYTE* p, size_t nBytes)
{
    unsigned long long value = 0;
    for (size_t i = nBytes; i > 0; --i)
        value = (value << 8) | p[i - 1];
    return value;
}

long long ReadSigned(const BYTE* p, size_t nBytes)
{
    const unsigned long long value = ReadUnsigned(p, nBytes);
    const unsigned bits = static_cast<unsigned>(nBytes * 8);
    if (bits < 64 && (value >> (bits - 1)) != 0)
        return static_cast<long long>(value | (~0ULL << bits));
    return static_cast<long long>(value);
}

std::wstring Digits(unsigned long long value)
{
    wchar_t buffer[24];
    wchar_t* p = buffer + 24;
    do {
        *--p = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value != 0);
    return std::wstring(p, buffer + 24);
}

std::wstring Padded(unsigned long long value, size_t nWidth)
{
    std::wstring text = Digits(value);
    if (text.size() < nWidth)
        text.insert(0, nWidth - text.size(), L'0');
    return text;
}

std::wstring SignedDigits(long long value)
{
    if (value < 0)
        return L"-" + Digits(0ULL - static_cast<unsigned long long>(value));
    return Digits(static_cast<unsigned long long>(value));
}

std::wstring HexDigits(const BYTE* p, size_t nBytes)
{
    static const wchar_t kHex[] = L"0123456789ABCDEF";
    std::wstring text;
    text.reserve(nBytes * 2);
    for (size_t i = 0; i < nBytes; ++i) {
        text += kHex[p[i] >> 4];
        text += kHex[p[i] & 0x0F];
    }
    return text;
}

// A string of nChars characters that fill(pChars) writes in place: a std::wstring to work on, or the CString of a
// value handed on as it is (a large value is then held once more, not twice).
template <class F>
void FillString(std::wstring& text, size_t nChars, F fill)
{
    text.assign(nChars, L'\0');
    if (nChars > 0)
        fill(&text[0]);
}

template <class F>
void FillString(CString& text, size_t nChars, F fill)
{
    if (nChars == 0)
        return;
    const int n = static_cast<int>(nChars);
    fill(text.GetBuffer(n));
    text.ReleaseBuffer(n);
}

// UTF-16LE code units, every one of them: a value keeps the zero characters it holds. An odd last byte is ignored.
template <class TString = std::wstring>
TString Utf16String(const BYTE* p, size_t nBytes)
{
    TString text;
    FillString(text, nBytes / 2, [p, nBytes](wchar_t* pOut) {
        for (size_t i = 0; i < nBytes / 2; ++i)
            pOut[i] = static_cast<wchar_t>(p[2 * i] | (p[2 * i + 1] << 8));
    });
    return text;
}

// A file path the engine put into a cell: UTF-16 up to its terminating zero.
std::wstring PathText(const BYTE* p, size_t nBytes)
{
    std::wstring text = Utf16String(p, nBytes);
    const size_t nZero = text.find(L'\0');
    if (nZero != std::wstring::npos)
        text.resize(nZero);
    return text;
}

// The record list cannot show a zero character (a list item ends at the first one): it shows the symbol for NUL
// in its place, so that the value keeps its length there too.
std::wstring Displayable(std::wstring text)
{
    std::replace(text.begin(), text.end(), L'\0', L'\x2400');
    return text;
}

// The code page of the column's collation; without one, the thread's ANSI code page (the last resort, which
// depends on the machine: the engine passes the database's code page whenever it knows one).
UINT UsableCodePage(int nCodePage)
{
    if (nCodePage > 0 && IsValidCodePage(static_cast<UINT>(nCodePage)))
        return static_cast<UINT>(nCodePage);
    return CP_THREAD_ACP;
}

// Non-Unicode text, every byte of it (a value keeps the zero bytes it holds), converted with the code page of its
// collation.
template <class TString = std::wstring>
TString CodePageText(const BYTE* p, size_t nBytes, UINT nCodePage)
{
    TString text;
    if (nBytes == 0)
        return text;
    const int nIn = static_cast<int>(nBytes);
    const char* pIn = reinterpret_cast<const char*>(p);
    int nOut = MultiByteToWideChar(nCodePage, 0, pIn, nIn, nullptr, 0);
    if (nOut <= 0 && nCodePage != CP_THREAD_ACP) {
        nCodePage = CP_THREAD_ACP;
        nOut = MultiByteToWideChar(nCodePage, 0, pIn, nIn, nullptr, 0);
    }
    if (nOut <= 0)   // byte for character, as a last resort
        FillString(text, nBytes, [p, nBytes](wchar_t* pOut) { std::copy(p, p + nBytes, pOut); });
    else
        FillString(text, static_cast<size_t>(nOut),
                   [=](wchar_t* pOut) { MultiByteToWideChar(nCodePage, 0, pIn, nIn, pOut, nOut); });
    return text;
}

// Reads a whole spill file. False when it cannot be opened or read, or is too large to be a SQL value.
bool ReadSpillFile(const std::wstring& path, std::vector<BYTE>& bytes)
{
    if (path.empty())
        return false;
    HANDLE hFile = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    bool bRead = false;
    LARGE_INTEGER size;
    if (GetFileSizeEx(hFile, &size) && size.QuadPart >= 0
        && static_cast<unsigned long long>(size.QuadPart) <= kMaxSpillFileBytes) {
        try {
            bytes.resize(static_cast<size_t>(size.QuadPart));
            size_t nDone = 0;
            bRead = true;
            while (nDone < bytes.size()) {
                const DWORD nWant = static_cast<DWORD>(std::min<size_t>(bytes.size() - nDone, 1u << 20));
                DWORD nGot = 0;
                if (!ReadFile(hFile, &bytes[nDone], nWant, &nGot, nullptr) || nGot == 0) {
                    bRead = false;
                    break;
                }
                nDone += nGot;
            }
        } catch (const std::bad_alloc&) {
            bRead = false;
        }
    }
    CloseHandle(hFile);
    return bRead;
}

struct CivilDate {
    long long nYear;
    unsigned nMonth;
    unsigned nDay;
};

// Proleptic Gregorian date of a day counted from 0001-01-01 (day 0).
CivilDate DateOfDay(long long nDay)
{
    // Counted from 0000-03-01, so that the leap day ends each 400-year era's year.
    const long long z = nDay + 306;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CivilDate date;
    date.nDay = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    date.nMonth = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    date.nYear = yoe + era * 400 + (date.nMonth <= 2 ? 1 : 0);
    return date;
}

// Display form "12/31/2020 " (the blank belongs to the date and stands before any time), script form
// "2020-12-31".
std::wstring DateWords(long long nDay, bool bDisplay)
{
    const CivilDate date = DateOfDay(nDay);
    const unsigned long long nYear = static_cast<unsigned long long>(date.nYear);
    if (bDisplay)
        return Padded(date.nMonth, 2) + L"/" + Padded(date.nDay, 2) + L"/" + Padded(nYear, 4) + L" ";
    return Padded(nYear, 4) + L"-" + Padded(date.nMonth, 2) + L"-" + Padded(date.nDay, 2);
}

// "hh:mi:ss" followed by the fraction in nFractionDigits digits, if any.
std::wstring TimeWords(long long nSeconds, unsigned long long nFraction, int nFractionDigits)
{
    std::wstring text = Padded(static_cast<unsigned long long>(nSeconds / 3600), 2) + L":"
                        + Padded(static_cast<unsigned long long>(nSeconds / 60 % 60), 2) + L":"
                        + Padded(static_cast<unsigned long long>(nSeconds % 60), 2);
    if (nFractionDigits > 0)
        text += L"." + Padded(nFraction, static_cast<size_t>(nFractionDigits));
    return text;
}

// Joins a date and a time: display form "12/31/2020  23:59:59", script form "2020-12-31T23:59:59".
std::wstring DateAndTime(long long nDay, const std::wstring& time, bool bDisplay)
{
    return DateWords(nDay, bDisplay) + (bDisplay ? L" " : L"T") + time;
}

bool IsValidDay(long long nDay)
{
    return nDay >= 0 && nDay <= kLastDay;
}

unsigned long long PowerOfTen(int nExponent)
{
    unsigned long long value = 1;
    while (nExponent-- > 0)
        value *= 10;
    return value;
}

// Decimal digits of an unsigned integer of up to four 32-bit words (least significant first), without
// leading zeros; zero gives no digits. Long division by 10^9 keeps every 128-bit value exact.
std::wstring WordsToDigits(unsigned int words[4], size_t nWords)
{
    std::wstring text;
    for (;;) {
        bool bZero = true;
        for (size_t i = 0; i < nWords; ++i)
            bZero = bZero && words[i] == 0;
        if (bZero)
            break;
        unsigned long long remainder = 0;
        for (size_t i = nWords; i > 0; --i) {
            const unsigned long long current = (remainder << 32) | words[i - 1];
            words[i - 1] = static_cast<unsigned int>(current / 1000000000ULL);
            remainder = current % 1000000000ULL;
        }
        bool bMore = false;
        for (size_t i = 0; i < nWords; ++i)
            bMore = bMore || words[i] != 0;
        text.insert(0, bMore ? Padded(remainder, 9) : Digits(remainder));
    }
    return text;
}

// An IEEE value of exactly its own size; false for any other length, NaN and infinity, none of which
// SQL Server stores.
template <typename T>
bool ReadFinite(const BYTE* pData, DWORD nLength, T& value)
{
    if (nLength != sizeof(T))
        return false;
    std::memcpy(&value, pData, sizeof(T));
    return value == value && value - value == 0;
}

// Why a float or real that ReadFinite refused is no value: not a number or infinite (empty for a wrong length,
// which the general text tells).
template <typename T>
CString NotFiniteText(const BYTE* pData, DWORD nLength, T value)
{
    (void)pData;
    if (nLength != sizeof(T))
        return CString();
    if (value != value)
        return CString(L"it is not a number (NaN), which no column of its type holds");
    return CString(L"it is infinite, which no column of its type holds");
}

template <typename T>
std::wstring ShortestText(T value)
{
    // The shortest text that reads back as the same value: at most 17 significant digits for a double,
    // 9 for a single.
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::wstring(buffer, result.ptr);
}

// A number's text as a float constant: T-SQL reads digits without an exponent as an integer or a decimal, which
// loses the sign of a zero (-0 is the integer 0) and goes through decimal arithmetic.
std::wstring AsFloatConstant(std::wstring text)
{
    if (text.find(L'e') == std::wstring::npos)
        text += L"e0";
    return text;
}

// Whether the server, reading the text as a float constant and storing it in a real, gets the value back: it
// reads a double and rounds that to a single, and refuses a double beyond the largest single (the shortest text of
// the largest real, 3.4028235e+38, lies above it).
bool ReadsBackAsReal(const std::wstring& text, float value)
{
    const std::string narrow(text.begin(), text.end());
    double read = 0;
    const std::from_chars_result result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), read);
    if (result.ec != std::errc() || result.ptr != narrow.data() + narrow.size() ||
        std::fabs(read) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    const float rounded = static_cast<float>(read);
    return std::memcmp(&rounded, &value, sizeof(float)) == 0;
}

// The script text of a real: its shortest text when that reads back through a double, otherwise the double that
// holds the single exactly.
std::wstring RealConstant(float value)
{
    std::wstring text = ShortestText(value);
    if (!ReadsBackAsReal(text, value))
        text = ShortestText(static_cast<double>(value));
    return AsFloatConstant(text);
}

}  // namespace

CString ValueToText(const ITEM* pItem, int nType, BYTE nScale, bool bDisplay, bool& bIsNull)
{
    CDataConversion conversion(bDisplay, g_textCodePage);
    CString text = conversion.Convert(pItem, nType, nScale);
    bIsNull = conversion.IsNull();
    return text;
}

CString ValueToText(const ITEM* pItem, int nType, BYTE nScale, bool bDisplay)
{
    bool bIsNull = false;
    return ValueToText(pItem, nType, nScale, bDisplay, bIsNull);
}

CDataConversion::CDataConversion(bool bDisplay, int nCodePage)
    : m_bDisplay(bDisplay),
      m_nCodePage(nCodePage),
      m_nPrecision(0),
      m_bNull(false),
      m_nVariantType(0),
      m_nVariantMaxLength(0),
      m_nVariantPrecision(0),
      m_nVariantScale(0)
{
}

CDataConversion::~CDataConversion()
{
}

CString CDataConversion::Invalid(const CString& strWhy)
{
    m_bNull = true;
    m_strDamage = strWhy.IsEmpty() ? CString(L"its stored bytes are no value of the column's type") : strWhy;
    return CString(L"NULL");
}

CString CDataConversion::Convert(const ITEM* pItem, int nType, BYTE nScale)
{
    m_bNull = false;
    m_strDamage.Empty();
    m_nVariantType = 0;
    m_nVariantMaxLength = 0;
    m_nVariantPrecision = 0;
    m_nVariantScale = 0;

    if (pItem == nullptr || IsNullItem(pItem)) {
        m_bNull = true;
        return CString(L"NULL");
    }
    const BYTE* pData = ItemData(*pItem);
    const DWORD nLength = pData != nullptr ? ItemLength(*pItem) : 0;
    if (nLength == 0) {
        if (ItemInFile(*pItem)) {
            // A large value whose spill file was never written: the value is lost, not empty.
            m_bNull = true;
            return CString();
        }
        // A zero-length value: the empty string, or the empty binary value.
        switch (nType) {
        case kSqlTypeImage: case kSqlTypeVarBinary: case kSqlTypeBinaryAlias:
            return m_bDisplay ? CString(L"<Binary data>") : CString();
        case kSqlTypeHierarchyId: case kSqlTypeGeometry: case kSqlTypeGeography: case kSqlTypeTimestamp:
            return CString(L"0x");
        case kSqlTypeText: case kSqlTypeNText: case kSqlTypeVarChar: case kSqlTypeChar:
        case kSqlTypeNVarChar: case kSqlTypeNChar: case kSqlTypeSysName: case kSqlTypeBinary:
            return CString();
        default:
            return Invalid();
        }
    }
    if (ItemByEngine(*pItem))
        return ToCString(Utf16String(pData, nLength));   // a text of the engine's own, whatever the column type
    return ConvertBytes(pData, nLength, nType, nScale, ItemInFile(*pItem));
}

CString CDataConversion::ConvertBytes(const BYTE* pData, DWORD nLength, int nType, BYTE nScale, bool bInFile)
{
    switch (nType) {
    case kSqlTypeImage: case kSqlTypeVarBinary: case kSqlTypeBinaryAlias:
        if (m_bDisplay)
            return CString(L"<Binary data>");
        return bInFile ? FileHex(pData, nLength) : ToCString(HexDigits(pData, nLength));
    case kSqlTypeText: case kSqlTypeVarChar:
        if (bInFile)
            return FileText(pData, nLength, false, m_nCodePage);
        return CharText(pData, nLength, m_nCodePage);
    case kSqlTypeChar:              // an in-file char cell holds a path text
        if (bInFile)
            return ToCString(PathText(pData, nLength));
        return CharText(pData, nLength, m_nCodePage);
    case kSqlTypeNText: case kSqlTypeNVarChar: case kSqlTypeSysName:
        if (bInFile)
            return FileText(pData, nLength, true, 0);
        return UnicodeText(pData, nLength);
    case kSqlTypeNChar:
        return UnicodeText(pData, nLength);
    case kSqlTypeUniqueIdentifier:
        return GuidText(pData, nLength);
    case kSqlTypeDate:
        return DateText(pData, nLength);
    case kSqlTypeTime:
        return TimeText(pData, nLength, nScale);
    case kSqlTypeDateTime2:
        return DateTime2Text(pData, nLength, nScale);
    case kSqlTypeDateTimeOffset:
        return DateTimeOffsetText(pData, nLength, nScale);
    case kSqlTypeTinyInt: case kSqlTypeSmallInt: case kSqlTypeInt: case kSqlTypeBigInt:
        return IntegerText(pData, nLength);
    case kSqlTypeSmallDateTime: case kSqlTypeDateTime:
        return DateTimeText(pData, nLength);
    case kSqlTypeReal:
        return RealText(pData, nLength);
    case kSqlTypeMoney: case kSqlTypeSmallMoney:
        return MoneyText(pData, nLength);
    case kSqlTypeFloat:
        return FloatText(pData, nLength);
    case kSqlTypeSqlVariant:
        return ConvertVariant(pData, nLength);
    case kSqlTypeBit:
        if (pData[0] != 0)
            return CString(m_bDisplay ? L"True" : L"1");
        return CString(m_bDisplay ? L"False" : L"0");
    case kSqlTypeDecimal: case kSqlTypeNumeric:
        return DecimalText(pData, nLength, nScale, m_nVariantType != 0 ? m_nVariantPrecision : m_nPrecision);
    case kSqlTypeHierarchyId: case kSqlTypeGeometry: case kSqlTypeGeography:
        if (bInFile)
            return CString(L"0x") + FileHex(pData, nLength);
        return ToCString(L"0x" + HexDigits(pData, nLength));
    case kSqlTypeBinary:
        return ToCString(HexDigits(pData, nLength));
    case kSqlTypeTimestamp:         // a row version, shown as SQL Server does
        return ToCString(L"0x" + HexDigits(pData, nLength));
    case kSqlTypeXml:
        return XmlText(pData, nLength, bInFile);
    default:                        // unknown types
        return Invalid();
    }
}

CString CDataConversion::ConvertVariant(const BYTE* pData, DWORD nLength)
{
    if (nLength < 2)
        return Invalid();
    const int nBase = pData[0];
    // Offset of the value: after the base type and version bytes come the base type's properties.
    DWORD nOffset = 2;
    BYTE nScale = 0;
    int nCodePage = m_nCodePage;
    switch (nBase) {
    case kSqlTypeUniqueIdentifier: case kSqlTypeTinyInt: case kSqlTypeSmallInt: case kSqlTypeInt:
    case kSqlTypeBigInt: case kSqlTypeSmallDateTime: case kSqlTypeDateTime: case kSqlTypeReal: case kSqlTypeMoney:
    case kSqlTypeSmallMoney: case kSqlTypeFloat: case kSqlTypeBit: case kSqlTypeDate:
        break;
    case kSqlTypeTime: case kSqlTypeDateTime2: case kSqlTypeDateTimeOffset:     // scale
        if (nLength < 3)
            return Invalid();
        nScale = pData[2];
        nOffset = 3;
        break;
    case kSqlTypeDecimal: case kSqlTypeNumeric:                                 // precision, scale
        if (nLength < 4)
            return Invalid();
        m_nVariantPrecision = pData[2];
        nScale = pData[3];
        nOffset = 4;
        break;
    case kSqlTypeVarBinary: case kSqlTypeBinary:                                // maximum length
        if (nLength < 4)
            return Invalid();
        m_nVariantMaxLength = static_cast<int>(ReadUnsigned(pData + 2, 2));
        nOffset = 4;
        break;
    case kSqlTypeVarChar: case kSqlTypeChar: case kSqlTypeNVarChar: case kSqlTypeNChar: {  // maximum length, collation
        if (nLength < 8)
            return Invalid();
        m_nVariantMaxLength = static_cast<int>(ReadUnsigned(pData + 2, 2));
        const int nCollationCodePage = SelectCodePageForCollation(static_cast<int>(ReadUnsigned(pData + 4, 4)));
        if (nCollationCodePage != 0)
            nCodePage = nCollationCodePage;
        nOffset = 8;
        break;
    }
    default:
        return Invalid();
    }
    m_nVariantType = nBase;
    m_nVariantScale = nScale;

    const BYTE* pValue = pData + nOffset;
    const DWORD nValueLength = nLength - nOffset;
    if (nValueLength == 0) {
        if (nBase == kSqlTypeVarBinary || nBase == kSqlTypeBinary || nBase == kSqlTypeVarChar || nBase == kSqlTypeChar ||
            nBase == kSqlTypeNVarChar || nBase == kSqlTypeNChar)
            return (nBase == kSqlTypeVarBinary && m_bDisplay) ? CString(L"<Binary data>") : CString();
        return Invalid();
    }
    switch (nBase) {
    case kSqlTypeVarChar: case kSqlTypeChar:
        return CharText(pValue, nValueLength, nCodePage);
    default:
        return ConvertBytes(pValue, nValueLength, nBase, nScale, false);
    }
}

CString CDataConversion::CharText(const BYTE* pData, DWORD nLength, int nCodePage)
{
    if (!m_bDisplay)
        return CodePageText<CString>(pData, nLength, UsableCodePage(nCodePage));
    return ToCString(Displayable(CodePageText(pData, nLength, UsableCodePage(nCodePage))));
}

CString CDataConversion::UnicodeText(const BYTE* pData, DWORD nLength)
{
    if (!m_bDisplay)
        return Utf16String<CString>(pData, nLength);
    return ToCString(Displayable(Utf16String(pData, nLength)));
}

CString CDataConversion::FileText(const BYTE* pPath, DWORD nLength, bool bUnicode, int nCodePage)
{
    std::vector<BYTE> bytes;
    if (!ReadSpillFile(PathText(pPath, nLength), bytes)) {
        m_bNull = true;
        return CString();
    }
    if (bytes.empty())
        return CString();
    if (bUnicode)
        return UnicodeText(bytes.data(), static_cast<DWORD>(bytes.size()));
    return CharText(bytes.data(), static_cast<DWORD>(bytes.size()), nCodePage);
}

CString CDataConversion::FileHex(const BYTE* pPath, DWORD nLength)
{
    std::vector<BYTE> bytes;
    if (!ReadSpillFile(PathText(pPath, nLength), bytes)) {
        m_bNull = true;
        return CString();
    }
    return ToCString(HexDigits(bytes.data(), bytes.size()));
}

CString CDataConversion::XmlText(const BYTE* pData, DWORD nLength, bool bInFile)
{
    std::vector<BYTE> spilled;
    if (bInFile) {
        if (!ReadSpillFile(PathText(pData, nLength), spilled)) {
            m_bNull = true;
            return CString();
        }
        pData = spilled.data();
        nLength = static_cast<DWORD>(spilled.size());
    }
    CString strText;
    if (!BinaryXmlToText(pData, nLength, strText))
        return Invalid();
    return strText;
}

CString CDataConversion::IntegerText(const BYTE* pData, DWORD nLength)
{
    switch (nLength) {
    case 1:
        return ToCString(Digits(pData[0]));
    case 2: case 4: case 8:
        return ToCString(SignedDigits(ReadSigned(pData, nLength)));
    default:
        return Invalid();
    }
}

CString CDataConversion::MoneyText(const BYTE* pData, DWORD nLength)
{
    if (nLength != 4 && nLength != 8)
        return Invalid();
    const long long nAmount = ReadSigned(pData, nLength);
    const unsigned long long nMagnitude =
        nAmount < 0 ? 0ULL - static_cast<unsigned long long>(nAmount) : static_cast<unsigned long long>(nAmount);
    std::wstring digits = Padded(nMagnitude, 5);
    digits.insert(digits.size() - 4, 1, L'.');
    if (nAmount < 0)
        digits.insert(0, 1, L'-');
    return ToCString(digits);
}

CString CDataConversion::DecimalText(const BYTE* pData, DWORD nLength, BYTE nScale, BYTE nPrecision)
{
    if ((nLength != 5 && nLength != 9 && nLength != 13 && nLength != 17) || nScale > kMaxDecimalScale)
        return Invalid();
    const size_t nMostDigits = nPrecision == 0 || nPrecision > kMaxDecimalScale ? kMaxDecimalScale : nPrecision;
    const bool bNegative = pData[0] == 0;
    unsigned int words[4] = {0, 0, 0, 0};
    const size_t nWords = (nLength - 1) / 4;
    for (size_t i = 0; i < nWords; ++i)
        words[i] = static_cast<unsigned int>(ReadUnsigned(pData + 1 + 4 * i, 4));
    const std::wstring digits = WordsToDigits(words, nWords);
    // A server keeps no value with more digits than the column's precision, and takes none back.
    if (digits.size() > nMostDigits)
        return Invalid(ToCString(L"its value has " + std::to_wstring(digits.size()) +
                                 L" digits, more than the precision of its type (" + std::to_wstring(nMostDigits) +
                                 L")"));
    const size_t nFraction = nScale;

    std::wstring text;
    if (nFraction == 0)
        text = digits.empty() ? L"0" : digits;
    else if (digits.size() <= nFraction)
        text = L"0." + std::wstring(nFraction - digits.size(), L'0') + digits;
    else
        text = digits.substr(0, digits.size() - nFraction) + L"." + digits.substr(digits.size() - nFraction);
    if (bNegative && !digits.empty())
        text.insert(0, 1, L'-');
    return ToCString(text);
}

CString CDataConversion::GuidText(const BYTE* pData, DWORD nLength)
{
    if (nLength < 16)
        return Invalid();
    static const int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::wstring text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += L'-';
        text += HexDigits(pData + kOrder[i], 1);
    }
    return ToCString(text);
}

CString CDataConversion::FloatText(const BYTE* pData, DWORD nLength)
{
    double value;
    if (!ReadFinite(pData, nLength, value))
        return Invalid(NotFiniteText(pData, nLength, value));
    return ToCString(m_bDisplay ? ShortestText(value) : AsFloatConstant(ShortestText(value)));
}

CString CDataConversion::RealText(const BYTE* pData, DWORD nLength)
{
    float value;
    if (!ReadFinite(pData, nLength, value))
        return Invalid(NotFiniteText(pData, nLength, value));
    return ToCString(m_bDisplay ? ShortestText(value) : RealConstant(value));
}

CString CDataConversion::DateText(const BYTE* pData, DWORD nLength)
{
    if (nLength != 3)
        return Invalid();
    const long long nDay = static_cast<long long>(ReadUnsigned(pData, 3));
    if (!IsValidDay(nDay))
        return Invalid(L"its day lies after 9999-12-31, the last day of date");
    return ToCString(DateWords(nDay, m_bDisplay));
}

CString CDataConversion::TimeText(const BYTE* pData, DWORD nLength, BYTE nScale)
{
    if (nLength < 1 || nLength > 5)
        return Invalid();
    const int nDigits = nScale > kMaxTimeScale ? kMaxTimeScale : nScale;
    const unsigned long long nUnit = PowerOfTen(nDigits);
    const unsigned long long nTicks = ReadUnsigned(pData, nLength);
    const unsigned long long nSeconds = nTicks / nUnit;
    if (nSeconds >= static_cast<unsigned long long>(kSecondsPerDay))
        return Invalid(ToCString(L"its time of day is " + std::to_wstring(nSeconds) + L" seconds, a whole day or more"));
    return ToCString(TimeWords(static_cast<long long>(nSeconds), nTicks % nUnit, nDigits));
}

CString CDataConversion::DateTimeText(const BYTE* pData, DWORD nLength)
{
    if (nLength == 4) {                                 // smalldatetime: minutes, days
        const long long nMinutes = static_cast<long long>(ReadUnsigned(pData, 2));
        const long long nDay = static_cast<long long>(ReadUnsigned(pData + 2, 2)) + kDaysFrom0001To1900;
        if (nMinutes >= kMinutesPerDay)
            return Invalid(ToCString(L"its time of day is " + std::to_wstring(nMinutes) +
                                     L" minutes, a whole day or more"));
        return ToCString(DateAndTime(nDay, TimeWords(nMinutes * 60, 0, 0), m_bDisplay));
    }
    if (nLength == 8) {                                 // datetime: 1/300 s ticks, days
        const long long nTicks = ReadSigned(pData, 4);
        const long long nDay = ReadSigned(pData + 4, 4) + kDaysFrom0001To1900;
        if (nTicks < 0 || nTicks >= kDateTimeTicksPerDay)
            return Invalid(ToCString(L"its time of day is " + std::to_wstring(nTicks) +
                                     L" ticks of 1/300 s, outside one day"));
        // datetime holds 1753-01-01 to 9999-12-31; a day outside is no value a server gives or takes.
        if (nDay < 0 || nDay > kLastDay)
            return Invalid(ToCString(L"its day lies " + std::to_wstring(nDay - kDaysFrom0001To1900) +
                                     L" days from 1900-01-01, outside 0001-01-01 to 9999-12-31"));
        if (nDay < kFirstDateTimeDay)
            return Invalid(ToCString(L"its day " + DateWords(nDay, false) +
                                     L" lies before 1753-01-01, the first day of datetime"));
        // SQL Server shows the ticks as milliseconds rounded to the nearest: .000, .003, .007, .010 ...
        const long long nMilliseconds = (nTicks % 300 * 10 + 1) / 3;
        return ToCString(DateAndTime(nDay, TimeWords(nTicks / 300, static_cast<unsigned long long>(nMilliseconds), 3),
                                     m_bDisplay));
    }
    return Invalid();
}

CString CDataConversion::DateTime2Text(const BYTE* pData, DWORD nLength, BYTE nScale)
{
    if (nLength < 4 || nLength > 8)
        return Invalid();
    const DWORD nTimeLength = nLength - 3;
    const long long nDay = static_cast<long long>(ReadUnsigned(pData + nTimeLength, 3));
    if (!IsValidDay(nDay))
        return Invalid(L"its day lies after 9999-12-31, the last day of datetime2");
    const CString time = TimeText(pData, nTimeLength, nScale);
    if (m_bNull)
        return time;
    return ToCString(DateAndTime(nDay, std::wstring(time.GetString()), m_bDisplay));
}

CString CDataConversion::DateTimeOffsetText(const BYTE* pData, DWORD nLength, BYTE nScale)
{
    if (nLength < 6 || nLength > 10)
        return Invalid();
    const DWORD nTimeLength = nLength - 5;
    const int nDigits = nScale > kMaxTimeScale ? kMaxTimeScale : nScale;
    const long long nUnit = static_cast<long long>(PowerOfTen(nDigits));
    const long long nUtcTicks = static_cast<long long>(ReadUnsigned(pData, nTimeLength));
    const long long nUtcDay = static_cast<long long>(ReadUnsigned(pData + nTimeLength, 3));
    const long long nOffset = ReadSigned(pData + nTimeLength + 3, 2);
    const long long nTicksPerDay = kSecondsPerDay * nUnit;
    if (nUtcTicks >= nTicksPerDay)
        return Invalid(ToCString(L"its time of day is " + std::to_wstring(nUtcTicks / nUnit) +
                                 L" seconds, a whole day or more"));
    if (!IsValidDay(nUtcDay))
        return Invalid(L"its day lies after 9999-12-31, the last day of datetimeoffset");
    if (nOffset < -kMaxOffsetMinutes || nOffset > kMaxOffsetMinutes)
        return Invalid(ToCString(L"its offset is " + std::to_wstring(nOffset) +
                                 L" minutes, outside -14:00 to +14:00"));

    // The local time of day may pass midnight either way.
    long long nLocalTicks = nUtcTicks + nOffset * 60 * nUnit;
    long long nLocalDay = nUtcDay;
    if (nLocalTicks < 0) {
        nLocalTicks += nTicksPerDay;
        --nLocalDay;
    } else if (nLocalTicks >= nTicksPerDay) {
        nLocalTicks -= nTicksPerDay;
        ++nLocalDay;
    }
    if (!IsValidDay(nLocalDay))
        return Invalid(L"its local day lies outside 0001-01-01 to 9999-12-31");

    const unsigned long long nOffsetMagnitude = static_cast<unsigned long long>(nOffset < 0 ? -nOffset : nOffset);
    const std::wstring offset = std::wstring(nOffset < 0 ? L"-" : L"+") + Padded(nOffsetMagnitude / 60, 2) + L":"
                                + Padded(nOffsetMagnitude % 60, 2);
    const std::wstring time =
        TimeWords(nLocalTicks / nUnit, static_cast<unsigned long long>(nLocalTicks % nUnit), nDigits);
    return ToCString(DateAndTime(nLocalDay, time, m_bDisplay) + (m_bDisplay ? L" " : L"") + offset);
}
