// CString services: the printf-style formatter with the platform's rules and the string-table lookup.
#include "afx.h"

#include <stdio.h>
#include <stdexcept>
#include <string>

/////////////////////////////////////////////////////////////////////////////
// String resources: RT_STRING blocks hold 16 strings each (block nID / 16 + 1), every string stored as a
// WORD character count followed by that many UTF-16 characters, not zero-terminated.

BOOL AFXAPI AfxFindStringResource(HINSTANCE hInst, UINT nID, WORD wLanguage, const wchar_t** ppText, int* pnLength)
{
    *ppText = NULL;
    *pnLength = 0;
    // String IDs are 16 bits wide; a larger one would name a block that belongs to no string.
    if (nID > 0xFFFF)
        return FALSE;
    // ID 1000 lies in block 62 + 1 = 63, at position 1000 & 15 = 8 within it.
    LPCWSTR lpszBlock = MAKEINTRESOURCEW((nID >> 4) + 1);
    // With a neutral language the system picks the language by its own search order; otherwise
    // only the requested one is looked up.
    HRSRC hResource = wLanguage == MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)
        ? FindResourceW(hInst, lpszBlock, (LPCWSTR)RT_STRING)
        : FindResourceExW(hInst, (LPCWSTR)RT_STRING, lpszBlock, wLanguage);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hGlobal = LoadResource(hInst, hResource);
    const WORD* p = hGlobal ? static_cast<const WORD*>(LockResource(hGlobal)) : NULL;
    if (p == NULL)
        return FALSE;
    // The end is counted in WORDs, the unit of both the lengths and the characters, and bounds
    // each read below.
    const WORD* pEnd = p + SizeofResource(hInst, hResource) / sizeof(WORD);
    for (UINT i = 0; i < (nID & 15); i++) {
        if (p >= pEnd)
            return FALSE;
        // Skips one string: its length word plus that many characters. An unused slot has length 0
        // and takes one word.
        p += 1 + *p;
    }
    // An empty slot counts as not found, and so does a string that would run past the block. The
    // text returned points into the resource itself, so it lasts only while the module stays
    // loaded and must be used with its length.
    if (p >= pEnd || *p == 0 || p + 1 + *p > pEnd)
        return FALSE;
    *ppText = reinterpret_cast<const wchar_t*>(p + 1);
    *pnLength = *p;
    return TRUE;
}

/////////////////////////////////////////////////////////////////////////////
// The formatter

namespace {

// The size prefix of a conversion. Which argument type it selects depends on the conversion
// letter: LongDouble before an integer conversion reads a 64-bit value.
enum class ArgSize { Default, Char, Short, Long, LongLong, Pointer, LongDouble, Wide, Narrow };

// One parsed conversion, from its flags to its size. Precision -1 means that none was given, which
// differs from 0: "%d" prints zero as "0", while "%.0d" prints nothing.
struct Conversion
{
    bool bLeft = false;
    bool bPlus = false;
    bool bSpace = false;
    bool bAlternate = false;
    bool bZero = false;
    int nWidth = 0;
    int nPrecision = -1;
    ArgSize size = ArgSize::Default;
};

// Text of one character type appended to output of another.
void AppendConverted(std::wstring& out, const char* p, int n)
{
    if (n <= 0)
        return;
    // The first call only measures; the second writes into the space added at the end. The length
    // is explicit, so no terminator is written.
    int nWide = MultiByteToWideChar(CP_ACP, 0, p, n, NULL, 0);
    if (nWide <= 0)
        return;
    size_t nOld = out.size();
    out.resize(nOld + nWide);
    MultiByteToWideChar(CP_ACP, 0, p, n, &out[nOld], nWide);
}

void AppendConverted(std::string& out, const wchar_t* p, int n)
{
    if (n <= 0)
        return;
    int nNarrow = WideCharToMultiByte(CP_ACP, 0, p, n, NULL, 0, NULL, NULL);
    if (nNarrow <= 0)
        return;
    size_t nOld = out.size();
    out.resize(nOld + nNarrow);
    WideCharToMultiByte(CP_ACP, 0, p, n, &out[nOld], nNarrow, NULL, NULL);
}

// These same-type overloads let the templates append text without knowing whether a conversion is
// needed.
void AppendConverted(std::wstring& out, const wchar_t* p, int n) { out.append(p, n); }
void AppendConverted(std::string& out, const char* p, int n) { out.append(p, n); }

template <typename X>
void AppendAscii(std::basic_string<X>& out, const char* p, size_t n)
{
    // Only for plain ASCII such as digits and signs, which have the same code in both character
    // types, so no code page is involved.
    for (size_t i = 0; i < n; i++)
        out.push_back((X)(unsigned char)p[i]);
}

template <typename X>
void AppendFill(std::basic_string<X>& out, X ch, int n)
{
    if (n > 0)
        out.append((size_t)n, ch);
}

// Field padding around already converted text (strings and characters): the platform pads with zeros
// when the '0' flag is given, even for text.
template <typename X>
void AppendField(std::basic_string<X>& out, const std::basic_string<X>& text, const Conversion& conv)
{
    // The width counts output characters after conversion. "%05s" with "ab" gives "000ab"; with
    // '-' as well the padding is spaces on the right.
    int nPad = conv.nWidth - (int)text.size();
    if (!conv.bLeft)
        AppendFill(out, conv.bZero ? (X)'0' : (X)' ', nPad);
    out += text;
    if (conv.bLeft)
        AppendFill(out, (X)' ', nPad);
}

template <typename X, typename C>
std::basic_string<X> TakeText(const C* p, int nPrecision)
{
    static const char szNull[] = "(null)";
    std::basic_string<X> text;
    if (p == NULL) {
        int n = (int)sizeof(szNull) - 1;
        if (nPrecision >= 0 && nPrecision < n)
            n = nPrecision;
        AppendAscii(text, szNull, (size_t)n);
        return text;
    }
    int n = 0;
    // The precision is tested before the character is read, so a buffer without a terminator works
    // if the precision covers its length. It counts source characters, before conversion.
    while ((nPrecision < 0 || n < nPrecision) && p[n] != 0)
        n++;
    AppendConverted(text, p, n);
    return text;
}

// Prints sign or prefix, padding and digits from a magnitude and a separate sign, so signed and
// unsigned conversions share one path.
template <typename X>
void AppendInteger(std::basic_string<X>& out, unsigned long long nMagnitude, bool bNegative, char chConversion,
                   const Conversion& conv)
{
    char szDigits[72];
    int nDigits = 0;
    unsigned nBase = 10;
    const char* pszDigitSet = "0123456789abcdef";
    if (chConversion == 'o')
        nBase = 8;
    else if (chConversion == 'x' || chConversion == 'X' || chConversion == 'p')
        nBase = 16;
    if (chConversion == 'X' || chConversion == 'p')
        pszDigitSet = "0123456789ABCDEF";
    // Digits come out lowest first and are written backwards at the end. Zero yields no digits
    // here; the rules below decide whether a "0" appears.
    for (unsigned long long n = nMagnitude; n != 0; n /= nBase)
        szDigits[nDigits++] = pszDigitSet[n % nBase];

    int nPrecision = conv.nPrecision;
    // Pointers show all their digits, 16 in a 64-bit process, whatever precision was given.
    if (chConversion == 'p')
        nPrecision = (int)(2 * sizeof(void*));
    int nZeros = nPrecision > nDigits ? nPrecision - nDigits : 0;
    if (nPrecision < 0 && nDigits == 0)
        nZeros = 1;    // a plain zero
    // The '#' flag makes an octal number start with 0, so 8 prints as "010"; a zero already added
    // by the precision is enough.
    if (chConversion == 'o' && conv.bAlternate && nZeros == 0 && (nDigits == 0 || szDigits[nDigits - 1] != '0'))
        nZeros = 1;

    // Two characters and the terminator are enough: a sign occurs only with signed decimal
    // conversions and 0x only with hexadecimal ones.
    char szPrefix[3] = {};
    int nPrefix = 0;
    if (bNegative)
        szPrefix[nPrefix++] = '-';
    else if ((chConversion == 'd' || chConversion == 'i') && conv.bPlus)
        szPrefix[nPrefix++] = '+';
    else if ((chConversion == 'd' || chConversion == 'i') && conv.bSpace)
        szPrefix[nPrefix++] = ' ';
    // Zero gets no 0x prefix, so "%#x" prints it as "0".
    if ((chConversion == 'x' || chConversion == 'X') && conv.bAlternate && nMagnitude != 0) {
        szPrefix[nPrefix++] = '0';
        szPrefix[nPrefix++] = chConversion;
    }

    int nLength = nPrefix + nZeros + nDigits;
    int nPad = conv.nWidth > nLength ? conv.nWidth - nLength : 0;
    // An explicit precision or left alignment switches zero padding off, as in C.
    bool bZeroPad = conv.bZero && !conv.bLeft && conv.nPrecision < 0;
    // Spaces go before the sign and zeros after it: -42 prints as "     -42" with "%8d" and as
    // "-0000042" with "%08d".
    if (!conv.bLeft && !bZeroPad)
        AppendFill(out, (X)' ', nPad);
    AppendAscii(out, szPrefix, (size_t)nPrefix);
    if (bZeroPad)
        AppendFill(out, (X)'0', nPad);
    AppendFill(out, (X)'0', nZeros);
    for (int i = nDigits - 1; i >= 0; i--)
        out.push_back((X)szDigits[i]);
    if (conv.bLeft)
        AppendFill(out, (X)' ', nPad);
}

// Floating point goes through the C99 formatter (two-digit exponents, "inf", "nan"), then widens.
template <typename X, typename F>
void AppendFloat(std::basic_string<X>& out, F value, char chConversion, const Conversion& conv)
{
    // Rebuilds the conversion as a narrow format. The longest case, with all five flags, "*.*", L
    // and the letter, needs 12 characters with its terminator.
    char szFormat[32];
    int n = 0;
    szFormat[n++] = '%';
    if (conv.bLeft)
        szFormat[n++] = '-';
    if (conv.bPlus)
        szFormat[n++] = '+';
    if (conv.bSpace)
        szFormat[n++] = ' ';
    if (conv.bAlternate)
        szFormat[n++] = '#';
    if (conv.bZero)
        szFormat[n++] = '0';
    szFormat[n++] = '*';
    szFormat[n++] = '.';
    szFormat[n++] = '*';
    if (std::is_same<F, long double>::value)
        szFormat[n++] = 'L';
    szFormat[n++] = chConversion;
    szFormat[n] = 0;
    int nPrecision = conv.nPrecision;
    // Six digits are the C default. A negative precision counts as omitted, which gives %a as many
    // digits as the exact value needs.
    if (nPrecision < 0)
        nPrecision = (chConversion == 'a' || chConversion == 'A') ? -1 : 6;
    char szSmall[128];
    int nLength = __mingw_snprintf(szSmall, sizeof(szSmall), szFormat, conv.nWidth, nPrecision, value);
    if (nLength < 0)
        return;
    // The result is the full length needed, excluding the terminator, so a length equal to the
    // buffer size was already cut and takes the second pass below.
    if ((size_t)nLength < sizeof(szSmall)) {
        AppendAscii(out, szSmall, (size_t)nLength);
        return;
    }
    std::string big((size_t)nLength + 1, '\0');
    __mingw_snprintf(&big[0], big.size(), szFormat, conv.nWidth, nPrecision, value);
    AppendAscii(out, big.data(), (size_t)nLength);
}

template <typename X>
bool IsDigit(X ch)
{
    return ch >= (X)'0' && ch <= (X)'9';
}

// The digits of a width or precision; a huge number stops growing instead of overflowing.
template <typename X>
int ReadCount(const X*& p)
{
    // No digits at all gives 0, so "%.f" means precision 0. Growth stops above 100000000, so the
    // largest result is 1000000009, which still fits an int.
    int n = 0;
    for (; IsDigit(*p); p++)
        n = n > 100000000 ? n : n * 10 + (*p - (X)'0');
    return n;
}

// Whether a string or character argument is wide: it is unless the output is narrow and the conversion is the
// lower-case one (%s, %c); the upper-case one flips the default; h forces narrow, l and w wide.
template <typename X>
bool IsWideArgument(bool bLowerCase, const Conversion& conv)
{
    if (conv.size == ArgSize::Short)
        return false;
    if (conv.size == ArgSize::Long || conv.size == ArgSize::Wide)
        return true;
    // With wide output %s takes wide text and %S narrow; with narrow output it is the other way
    // round.
    return bLowerCase == std::is_same<X, wchar_t>::value;
}

// A character argument as text; the zero character stays one character.
template <typename X, typename C>
std::basic_string<X> CharText(C ch)
{
    std::basic_string<X> text;
    if (ch == 0)
        text.push_back((X)0);
    else
        AppendConverted(text, &ch, 1);
    return text;
}

// Copies plain text in runs and handles one conversion per turn of the loop. All arguments are
// taken from args here, in format order, so each branch must consume exactly the type its
// conversion stands for.
template <typename X>
void FormatInto(std::basic_string<X>& out, const X* pszFormat, va_list args)
{
    const X* p = pszFormat;
    while (*p != 0) {
        if (*p != (X)'%') {
            const X* pRun = p;
            while (*p != 0 && *p != (X)'%')
                p++;
            out.append(pRun, (size_t)(p - pRun));
            continue;
        }
        // Remembered so that an unknown or unfinished conversion can be copied out unchanged.
        const X* pSpecStart = p;
        p++;
        if (*p == (X)'%') {
            out.push_back((X)'%');
            p++;
            continue;
        }

        Conversion conv;
        // Flags may come in any order and repeat. The '0' is taken here as a flag, so a width
        // starts at the first other digit: "%08d" has flag 0 and width 8.
        for (;; p++) {
            if (*p == (X)'-')
                conv.bLeft = true;
            else if (*p == (X)'+')
                conv.bPlus = true;
            else if (*p == (X)' ')
                conv.bSpace = true;
            else if (*p == (X)'#')
                conv.bAlternate = true;
            else if (*p == (X)'0')
                conv.bZero = true;
            else
                break;
        }
        if (*p == (X)'*') {
            conv.nWidth = va_arg(args, int);
            // A negative width from the argument list means left alignment. INT_MIN has no
            // positive counterpart, so it becomes INT_MAX, which the limit below reduces.
            if (conv.nWidth < 0) {
                conv.bLeft = true;
                conv.nWidth = conv.nWidth == INT_MIN ? INT_MAX : -conv.nWidth;
            }
            p++;
        } else {
            conv.nWidth = ReadCount(p);
        }
        if (*p == (X)'.') {
            p++;
            conv.nPrecision = 0;
            if (*p == (X)'*') {
                conv.nPrecision = va_arg(args, int);
                // A negative precision argument counts as none given.
                if (conv.nPrecision < 0)
                    conv.nPrecision = -1;
                p++;
            } else {
                conv.nPrecision = ReadCount(p);
            }
        }
        // Huge fields are a caller's mistake; keep the output bounded.
        if (conv.nWidth > 1000000)
            conv.nWidth = 1000000;
        if (conv.nPrecision > 1000000)
            conv.nPrecision = 1000000;

        switch (*p) {
        case 'h':
            p++;
            conv.size = ArgSize::Short;
            if (*p == (X)'h') {
                p++;
                conv.size = ArgSize::Char;
            }
            break;
        case 'l':
            p++;
            conv.size = ArgSize::Long;
            if (*p == (X)'l') {
                p++;
                conv.size = ArgSize::LongLong;
            }
            break;
        case 'w':
            p++;
            conv.size = ArgSize::Wide;
            break;
        case 'L':
            p++;
            conv.size = ArgSize::LongDouble;
            break;
        case 'j':
            p++;
            conv.size = ArgSize::LongLong;
            break;
        case 'z':
        case 't':
            p++;
            conv.size = ArgSize::Pointer;
            break;
        case 'I':
            p++;
            if (p[0] == (X)'6' && p[1] == (X)'4') {
                p += 2;
                conv.size = ArgSize::LongLong;
            } else if (p[0] == (X)'3' && p[1] == (X)'2') {
                p += 2;
                conv.size = ArgSize::Default;
            } else {
                conv.size = ArgSize::Pointer;
            }
            break;
        default:
            break;
        }

        X chType = *p;
        if (chType == 0) {
            // A conversion left unfinished at the end of the format stays as written.
            out.append(pSpecStart, (size_t)(p - pSpecStart));
            // This leaves the main loop, as p already stands on the terminator.
            break;
        }
        p++;
        switch (chType) {
        case 'd':
        case 'i': {
            // Arguments narrower than int arrive as int, so they are read as int and then cut
            // down: "%hd" with 65537 prints 1. A single 'l' also reads an int, because long has 32
            // bits on Windows.
            long long value;
            if (conv.size == ArgSize::LongLong || conv.size == ArgSize::LongDouble)
                value = va_arg(args, long long);
            else if (conv.size == ArgSize::Pointer)
                value = va_arg(args, INT_PTR);
            else if (conv.size == ArgSize::Short)
                value = (short)va_arg(args, int);
            else if (conv.size == ArgSize::Char)
                value = (signed char)va_arg(args, int);
            else
                value = va_arg(args, int);
            // Negating as unsigned is defined even for the smallest 64-bit value, whose magnitude
            // does not fit a long long.
            unsigned long long nMagnitude = value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value;
            AppendInteger(out, nMagnitude, value < 0, 'd', conv);
            break;
        }
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            unsigned long long value;
            if (conv.size == ArgSize::LongLong || conv.size == ArgSize::LongDouble)
                value = va_arg(args, unsigned long long);
            else if (conv.size == ArgSize::Pointer)
                value = va_arg(args, UINT_PTR);
            else if (conv.size == ArgSize::Short)
                value = (unsigned short)va_arg(args, unsigned int);
            else if (conv.size == ArgSize::Char)
                value = (unsigned char)va_arg(args, unsigned int);
            else
                value = va_arg(args, unsigned int);
            AppendInteger(out, value, false, (char)chType, conv);
            break;
        }
        case 'p': {
            Conversion pointerSpec = conv;
            pointerSpec.bAlternate = false;
            AppendInteger(out, (unsigned long long)(UINT_PTR)va_arg(args, void*), false, 'p', pointerSpec);
            break;
        }
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (conv.size == ArgSize::LongDouble)
                AppendFloat(out, va_arg(args, long double), (char)chType, conv);
            else
                AppendFloat(out, va_arg(args, double), (char)chType, conv);
            break;
        case 's':
        case 'S':
            if (IsWideArgument<X>(chType == (X)'s', conv))
                AppendField(out, TakeText<X>(va_arg(args, const wchar_t*), conv.nPrecision), conv);
            else
                AppendField(out, TakeText<X>(va_arg(args, const char*), conv.nPrecision), conv);
            break;
        case 'c':
        case 'C': {
            const bool bWideArg = IsWideArgument<X>(chType == (X)'c', conv);
            // A character is promoted to int when passed, in either width, so int is read and
            // narrowed afterwards.
            const int value = va_arg(args, int);
            AppendField(out, bWideArg ? CharText<X>((wchar_t)value) : CharText<X>((char)value), conv);
            break;
        }
        case 'n':
            // Writing through an argument pointer is refused, as the platform does by default.
            (void)va_arg(args, void*);
            break;
        // No argument is consumed here, so the conversions that follow read on from the same
        // place.
        default:
            // Not a conversion: keep the text as written.
            out.append(pSpecStart, (size_t)(p - pSpecStart));
            break;
        }
    }
}

template <typename X>
void FormatString(CStringT<X>& strOut, const X* pszFormat, va_list args, BOOL bAppend)
{
    if (pszFormat == NULL)
        AfxThrowInvalidArgException();
    // The result is built apart from strOut, which is changed only at the end. An argument may
    // therefore point into strOut itself, and a failure while formatting leaves the old text in
    // place.
    std::basic_string<X> text;
    // Standard library exceptions are translated, so callers see only the exception pointers used
    // elsewhere here.
    try {
        FormatInto(text, pszFormat, args);
    } catch (const std::exception&) {   // bad_alloc, and length_error from a string too long to hold
        AfxThrowMemoryException();
    }
    // Lengths are passed on as int, so the text is limited to 536870911 characters before the
    // casts below.
    if (text.size() > (size_t)(INT_MAX / 4))
        AfxThrowMemoryException();
    if (bAppend)
        strOut.Append(text.data(), (int)text.size());
    else
        strOut.SetString(text.data(), (int)text.size());
}

} // namespace

// The two overloads are the way in from outside; the templates behind them are local to this
// source.
void AFXAPI AfxStringFormatV(CStringT<wchar_t>& strOut, const wchar_t* pszFormat, va_list args, BOOL bAppend)
{
    FormatString(strOut, pszFormat, args, bAppend);
}

void AFXAPI AfxStringFormatV(CStringT<char>& strOut, const char* pszFormat, va_list args, BOOL bAppend)
{
    FormatString(strOut, pszFormat, args, bAppend);
}
