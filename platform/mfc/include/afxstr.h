// The library's strings.
//   CStringData        - the header in front of every string's characters (reference count, lengths)
//   CStringT<XCHAR>    - copy-on-write string; CStringW (wchar_t), CStringA (char), CString (TCHAR)
//   AfxFormatArg       - passes CString arguments of the formatting templates on as character pointers
//
// A CString is exactly one pointer to its characters (sizeof(CString) == sizeof(void*)); the CStringData header
// sits right in front of them. An empty string points at a shared static empty block that is never freed.
#pragma once
#ifndef __AFXSTR_H__
#define __AFXSTR_H__

#include <windows.h>
#include <oleauto.h>
#include <stdarg.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>
#include <ctype.h>
#include <limits.h>
#include <stdlib.h>
#include <type_traits>

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
// Used below for the members that take '...': with a variable argument list only the caller knows
// how much it pushed, so the caller must clear the stack.
#define AFX_CDECL __cdecl
#endif

// Marked noreturn because callers test, throw and then go on with no else branch; the code after
// such a test relies on it having passed.
[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
HINSTANCE AFXAPI AfxGetResourceHandle();

// Declared ahead because the formatting functions below name CStringT before its definition.
template <typename BaseType> class CStringT;

// Reference count: 1 unique, above 1 shared, below 0 locked by LockBuffer (never shared).
struct CStringData
{
    long nRefs;
    int nDataLength;      // characters, without the terminating zero
    // Allocate reserves one character more than this, so writing the zero at index nAllocLength is
    // still inside the block.
    int nAllocLength;     // characters the block can hold, without the terminating zero
    int nReserved;        // keeps the header 16 bytes on both architectures
    // The characters start at the first byte after the header; CStringT::GetData steps back by the
    // same distance to get from the characters to the header.
    void* data() { return this + 1; }
};

// Finds string resource nID in module hInst: the text (not zero-terminated) and its length; FALSE if missing.
BOOL AFXAPI AfxFindStringResource(HINSTANCE hInst, UINT nID, WORD wLanguage, const wchar_t** ppText, int* pnLength);

// printf-style formatting with the platform's rules for the wide and narrow functions
// (wide: %s %c wide, %hs %hc %S %C narrow; narrow: the other way round; %ls %lc always wide).
void AFXAPI AfxStringFormatV(CStringT<wchar_t>& strOut, const wchar_t* pszFormat, va_list args, BOOL bAppend);
void AFXAPI AfxStringFormatV(CStringT<char>& strOut, const char* pszFormat, va_list args, BOOL bAppend);

// Character functions per character type.
template <typename X> struct AfxStrTraits;

// The wide half of the character functions. Length accepts NULL and answers 0; the comparing and
// searching functions pass their pointers straight to the C runtime, so CStringT tests for NULL
// before it calls them. They also stop at the first zero character, whatever length the string has
// recorded.
template <> struct AfxStrTraits<wchar_t>
{
    // The opposite character type, which CStringT uses to declare its converting constructors,
    // assignments and operators.
    typedef char YCHAR;
    static int Length(const wchar_t* p) { return p ? (int)wcslen(p) : 0; }
    static int Compare(const wchar_t* a, const wchar_t* b) { return wcscmp(a, b); }
    static int CompareNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
    static int Collate(const wchar_t* a, const wchar_t* b) { return wcscoll(a, b); }
    static int CollateNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicoll(a, b); }
    static const wchar_t* FindChar(const wchar_t* p, wchar_t ch) { return wcschr(p, ch); }
    static const wchar_t* FindString(const wchar_t* p, const wchar_t* sub) { return wcsstr(p, sub); }
    static const wchar_t* FindCharReverse(const wchar_t* p, wchar_t ch) { return wcsrchr(p, ch); }
    static const wchar_t* FindOneOf(const wchar_t* p, const wchar_t* set) { return wcspbrk(p, set); }
    static int SpanIncluding(const wchar_t* p, const wchar_t* set) { return (int)wcsspn(p, set); }
    static int SpanExcluding(const wchar_t* p, const wchar_t* set) { return (int)wcscspn(p, set); }
    static bool IsSpace(wchar_t ch) { return iswspace(ch) != 0; }
    // Works by count and not up to a zero, so characters behind an embedded zero are changed too.
    static void MakeUpper(wchar_t* p, int n) { if (n > 0) CharUpperBuffW(p, (DWORD)n); }
    static void MakeLower(wchar_t* p, int n) { if (n > 0) CharLowerBuffW(p, (DWORD)n); }
    // From the other character type (the ANSI code page).
    static int ConvertedLength(const char* src, int n)
    {
        // The n > 0 test matters: the API fails for a length of 0, and takes -1 to mean
        // zero-terminated text, whose terminator it would then count as a character.
        return n > 0 ? MultiByteToWideChar(CP_ACP, 0, src, n, NULL, 0) : 0;
    }
    static void Convert(wchar_t* dst, int nDst, const char* src, int n)
    {
        // nDst must be the value ConvertedLength gave for the same source. No terminator is
        // written here; the caller adds it with SetLength.
        if (n > 0 && nDst > 0)
            MultiByteToWideChar(CP_ACP, 0, src, n, dst, nDst);
    }
};

// The narrow half, with the same members and the same rules as the wide one, so that CStringT can
// be written once for both.
template <> struct AfxStrTraits<char>
{
    typedef wchar_t YCHAR;
    static int Length(const char* p) { return p ? (int)strlen(p) : 0; }
    static int Compare(const char* a, const char* b) { return strcmp(a, b); }
    static int CompareNoCase(const char* a, const char* b) { return _stricmp(a, b); }
    static int Collate(const char* a, const char* b) { return strcoll(a, b); }
    static int CollateNoCase(const char* a, const char* b) { return _stricoll(a, b); }
    static const char* FindChar(const char* p, char ch) { return strchr(p, ch); }
    static const char* FindString(const char* p, const char* sub) { return strstr(p, sub); }
    static const char* FindCharReverse(const char* p, char ch) { return strrchr(p, ch); }
    static const char* FindOneOf(const char* p, const char* set) { return strpbrk(p, set); }
    static int SpanIncluding(const char* p, const char* set) { return (int)strspn(p, set); }
    static int SpanExcluding(const char* p, const char* set) { return (int)strcspn(p, set); }
    // isspace is only defined for values of an unsigned char (and EOF). Without the cast, a
    // character above 127 would arrive as a negative number where char is signed.
    static bool IsSpace(char ch) { return isspace((unsigned char)ch) != 0; }
    static void MakeUpper(char* p, int n) { if (n > 0) CharUpperBuffA(p, (DWORD)n); }
    static void MakeLower(char* p, int n) { if (n > 0) CharLowerBuffA(p, (DWORD)n); }
    static int ConvertedLength(const wchar_t* src, int n)
    {
        // Called with no destination, the API only counts. The result is in bytes and can exceed
        // n, since one wide character may need several bytes in the ANSI code page.
        return n > 0 ? WideCharToMultiByte(CP_ACP, 0, src, n, NULL, 0, NULL, NULL) : 0;
    }
    static void Convert(char* dst, int nDst, const wchar_t* src, int n)
    {
        if (n > 0 && nDst > 0)
            WideCharToMultiByte(CP_ACP, 0, src, n, dst, nDst, NULL, NULL);
    }
};

// Formatting templates hand every argument to a C '...' worker through AfxFormatArg: strings become pointers.
template <typename T>
inline typename std::decay<const T>::type AfxFormatArg(const T& value)
{
    // The decay in the return type turns an array into a pointer: a literal "abc" arrives as const
    // char[4] and leaves as const char*. Numbers go through by value.
    return value;
}
// Overload resolution prefers this more specialized form for strings, so what reaches the '...' is
// the character pointer that %s reads and not a class object.
template <typename X>
inline const X* AfxFormatArg(const CStringT<X>& str);

// A string that shares its characters until someone writes. Copies raise the count in the
// CStringData header; a changing method first calls PrepareWrite, which makes the block private
// and large enough, then writes, then records the new length and terminator with SetLength.
// Pointers taken earlier may be stale after any such change.
template <typename BaseType>
class CStringT
{
public:
    typedef BaseType XCHAR;
    typedef BaseType* PXSTR;
    typedef const BaseType* PCXSTR;
    typedef typename AfxStrTraits<BaseType>::YCHAR YCHAR;
    typedef YCHAR* PYSTR;
    typedef const YCHAR* PCYSTR;
    typedef AfxStrTraits<BaseType> Traits;

    // Construction -------------------------------------------------------

    CStringT() noexcept : m_pszData(NilString()) {}
    // m_pszData is set to the empty block first because ShareFrom simply overwrites it and
    // releases nothing.
    CStringT(const CStringT& src) : m_pszData(NilString()) { ShareFrom(src); }
    // Takes over the block without touching its count, and leaves src as a valid empty string that
    // can be destroyed or reused.
    CStringT(CStringT&& src) noexcept : m_pszData(src.m_pszData) { src.m_pszData = NilString(); }
    CStringT(const CStringT<YCHAR>& src) : m_pszData(NilString()) { AssignConverted(src.GetString(), src.GetLength()); }
    // A pointer that is a resource id (MAKEINTRESOURCE) loads that string.
    CStringT(PCXSTR psz) : m_pszData(NilString())
    {
        // The test has to come before the pointer is read as text, since a resource id is not a
        // readable address. When the string resource is missing, the new string stays empty.
        // Assignment from a pointer makes no such test and treats it as text.
        if (IsResourceId(psz))
            LoadString((UINT)(UINT_PTR)psz);
        else
            SetString(psz);
    }
    CStringT(PCYSTR psz) : m_pszData(NilString())
    {
        if (IsResourceId(psz))
            LoadString((UINT)(UINT_PTR)psz);
        else
            AssignConverted(psz, AfxStrTraits<YCHAR>::Length(psz));
    }
    // Delegates to the const char* constructor, which copies in CStringA and converts from the
    // ANSI code page in CStringW.
    CStringT(const unsigned char* psz) : CStringT(reinterpret_cast<const char*>(psz)) {}
    CStringT(PCXSTR pch, int nLength) : m_pszData(NilString()) { SetString(pch, nLength); }
    CStringT(PCYSTR pch, int nLength) : m_pszData(NilString())
    {
        // AssignConverted would turn a NULL pointer or a negative length into an empty string, so
        // bad arguments have to be refused here. NULL with length 0 is allowed.
        if (nLength < 0 || (pch == NULL && nLength != 0))
            AfxThrowInvalidArgException();
        AssignConverted(pch, nLength);
    }
    CStringT(XCHAR ch, int nRepeat = 1) : m_pszData(NilString())
    {
        // A count of zero or less leaves the string empty. CStringW(L'a', 3) gives "aaa".
        if (nRepeat > 0) {
            PXSTR p = PrepareWrite(nRepeat);
            for (int i = 0; i < nRepeat; i++)
                p[i] = ch;
            SetLength(nRepeat);
        }
    }
    CStringT(YCHAR ch, int nRepeat = 1) : m_pszData(NilString())
    {
        if (nRepeat > 0) {
            // The character is converted once and the result appended nRepeat times, because a
            // single character of the other type may become more than one character here.
            CStringT one;
            one.AssignConverted(&ch, 1);
            for (int i = 0; i < nRepeat; i++)
                Append(one);
        }
    }
    ~CStringT() { Release(GetData()); }

    // Assignment ---------------------------------------------------------

    CStringT& operator=(const CStringT& src)
    {
        // Equal pointers mean both already share one block, or are the same object, so there is
        // nothing to do.
        if (src.m_pszData != m_pszData) {
            // The copy is made before this string changes: if allocating throws, the old text is
            // still in place. After the swap, the destructor of copy releases the old block.
            CStringT copy(src);
            Swap(copy);
        }
        return *this;
    }
    CStringT& operator=(CStringT&& src) noexcept
    {
        // The old text moves into src and is released when src is destroyed or assigned, so a
        // moved-from string is not necessarily empty after this.
        Swap(src);
        return *this;
    }
    CStringT& operator=(const CStringT<YCHAR>& src)
    {
        AssignConverted(src.GetString(), src.GetLength());
        return *this;
    }
    CStringT& operator=(PCXSTR psz) { SetString(psz); return *this; }
    CStringT& operator=(PCYSTR psz)
    {
        AssignConverted(psz, AfxStrTraits<YCHAR>::Length(psz));
        return *this;
    }
    CStringT& operator=(const unsigned char* psz) { return *this = reinterpret_cast<const char*>(psz); }
    CStringT& operator=(XCHAR ch) { SetString(&ch, 1); return *this; }
    CStringT& operator=(YCHAR ch) { AssignConverted(&ch, 1); return *this; }

    void SetString(PCXSTR psz) { SetString(psz, Traits::Length(psz)); }
    void SetString(PCXSTR psz, int nLength)
    {
        // NULL is accepted only together with length 0, which empties the string; the one-argument
        // form relies on this, as Length(NULL) is 0.
        if (nLength < 0 || (psz == NULL && nLength != 0))
            AfxThrowInvalidArgException();
        if (nLength == 0) {
            Empty();
            return;
        }
        // The source may be part of this very string, as in s = s.GetString() + 2. PrepareWrite
        // could free the block it lies in, and memcpy must not be used on overlapping ranges, so
        // the text is first built in a separate string.
        if (IsInsideBuffer(psz)) {
            CStringT copy(psz, nLength);
            Swap(copy);
            return;
        }
        // The order is fixed: PrepareWrite may replace the block, so its result is the only valid
        // destination, and SetLength comes last to put the terminator behind the copied
        // characters.
        PXSTR p = PrepareWrite(nLength);
        memcpy(p, psz, nLength * sizeof(XCHAR));
        SetLength(nLength);
    }

    // Access -------------------------------------------------------------

    int GetLength() const noexcept { return GetData()->nDataLength; }
    int GetAllocLength() const noexcept { return GetData()->nAllocLength; }
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    void Empty() noexcept
    {
        // The header is remembered before m_pszData is redirected, since GetData works from
        // m_pszData and would otherwise find the empty block.
        CStringData* pData = GetData();
        if (pData->nRefs < 0 && pData != NilData()) {
            // A locked buffer stays ours: keep it, just cut it (as the platform does).
            SetLength(0);
            return;
        }
        m_pszData = NilString();
        Release(pData);
    }
    PCXSTR GetString() const noexcept { return m_pszData; }
    // Lets a string be passed wherever a character pointer is expected. The pointer belongs to the
    // string and holds only until the string is changed or destroyed.
    operator PCXSTR() const noexcept { return m_pszData; }

    // GetAt/operator[] accept the index of the terminating zero; SetAt only an existing character.
    XCHAR GetAt(int iChar) const
    {
        // The test is > and not >= because index GetLength() is the terminating zero. For "abc",
        // index 3 answers 0 and index 4 throws.
        if (iChar < 0 || iChar > GetLength())
            AfxThrowInvalidArgException();
        return m_pszData[iChar];
    }
    XCHAR operator[](int iChar) const { return GetAt(iChar); }
    void SetAt(int iChar, XCHAR ch)
    {
        if (iChar < 0 || iChar >= GetLength())
            AfxThrowInvalidArgException();
        int nLength = GetLength();
        // Makes the block private before the write; without it every string sharing the block
        // would change as well.
        PXSTR p = PrepareWrite(nLength);
        p[iChar] = ch;
    }

    // Concatenation ------------------------------------------------------

    void Append(PCXSTR psz) { Append(psz, Traits::Length(psz)); }
    void Append(PCXSTR psz, int nLength)
    {
        if (nLength < 0 || (psz == NULL && nLength != 0))
            AfxThrowInvalidArgException();
        if (nLength == 0)
            return;
        // Appending a string to itself ends up here. Growing would release the block psz points
        // into, so the piece is copied first; the copy has its own block, and the nested call
        // therefore takes the normal path below.
        if (IsInsideBuffer(psz)) {
            CStringT copy(psz, nLength);
            Append(copy.m_pszData, nLength);
            return;
        }
        int nOld = GetLength();
        // Written as a subtraction so that nOld + nLength is never computed when it would exceed
        // an int.
        if (nLength > INT_MAX - 64 - nOld)
            AfxThrowMemoryException();
        // The old text is kept by PrepareWrite, so only the new piece has to be copied, starting
        // where the old terminator stood.
        PXSTR p = PrepareWrite(nOld + nLength);
        memcpy(p + nOld, psz, nLength * sizeof(XCHAR));
        SetLength(nOld + nLength);
    }
    void Append(const CStringT& str) { Append(str.m_pszData, str.GetLength()); }
    void AppendChar(XCHAR ch) { Append(&ch, 1); }

    CStringT& operator+=(const CStringT& str) { Append(str); return *this; }
    // Text of the other character type is converted to a temporary string first and then appended
    // like any other.
    CStringT& operator+=(const CStringT<YCHAR>& str) { Append(CStringT(str)); return *this; }
    CStringT& operator+=(PCXSTR psz) { Append(psz); return *this; }
    CStringT& operator+=(PCYSTR psz) { Append(CStringT(psz)); return *this; }
    CStringT& operator+=(XCHAR ch) { AppendChar(ch); return *this; }
    CStringT& operator+=(YCHAR ch) { Append(CStringT(ch)); return *this; }

    // The operators are friends and not members so that the string can also be the right-hand
    // operand, as in "x" + str. Text of the other character type is converted before it is joined.
    friend CStringT operator+(const CStringT& a, const CStringT& b) { return Concat(a, a.GetLength(), b, b.GetLength()); }
    friend CStringT operator+(const CStringT& a, PCXSTR b) { return Concat(a, a.GetLength(), b, Traits::Length(b)); }
    friend CStringT operator+(PCXSTR a, const CStringT& b) { return Concat(a, Traits::Length(a), b, b.GetLength()); }
    friend CStringT operator+(const CStringT& a, PCYSTR b) { return a + CStringT(b); }
    friend CStringT operator+(PCYSTR a, const CStringT& b) { return CStringT(a) + b; }
    friend CStringT operator+(const CStringT& a, XCHAR b) { return Concat(a, a.GetLength(), &b, 1); }
    friend CStringT operator+(XCHAR a, const CStringT& b) { return Concat(&a, 1, b, b.GetLength()); }
    friend CStringT operator+(const CStringT& a, YCHAR b) { return a + CStringT(b); }
    friend CStringT operator+(YCHAR a, const CStringT& b) { return CStringT(a) + b; }

    // Comparison ---------------------------------------------------------

    int Compare(PCXSTR psz) const { return Traits::Compare(m_pszData, CheckedString(psz)); }
    int CompareNoCase(PCXSTR psz) const { return Traits::CompareNoCase(m_pszData, CheckedString(psz)); }
    int Collate(PCXSTR psz) const { return Traits::Collate(m_pszData, CheckedString(psz)); }
    int CollateNoCase(PCXSTR psz) const { return Traits::CollateNoCase(m_pszData, CheckedString(psz)); }

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.Compare(b) == 0; }
    friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
    // With the pointer on the left the operands are exchanged, and so the ordering operators below
    // turn their test round: a < b becomes b.Compare(a) > 0.
    friend bool operator==(PCXSTR a, const CStringT& b) { return b.Compare(a) == 0; }
    // The pointer is converted to a temporary string first, so a NULL of the other character type
    // compares as an empty string and does not throw.
    friend bool operator==(const CStringT& a, PCYSTR b) { return a.Compare(CStringT(b)) == 0; }
    friend bool operator==(PCYSTR a, const CStringT& b) { return b.Compare(CStringT(a)) == 0; }
    // Only a string of exactly one character can equal a character; the length test also keeps the
    // empty string out.
    friend bool operator==(const CStringT& a, XCHAR b) { return a.GetLength() == 1 && a.m_pszData[0] == b; }
    friend bool operator==(XCHAR a, const CStringT& b) { return b == a; }
    friend bool operator!=(const CStringT& a, const CStringT& b) { return !(a == b); }
    friend bool operator!=(const CStringT& a, PCXSTR b) { return !(a == b); }
    friend bool operator!=(PCXSTR a, const CStringT& b) { return !(a == b); }
    friend bool operator!=(const CStringT& a, PCYSTR b) { return !(a == b); }
    friend bool operator!=(PCYSTR a, const CStringT& b) { return !(a == b); }
    friend bool operator!=(const CStringT& a, XCHAR b) { return !(a == b); }
    friend bool operator!=(XCHAR a, const CStringT& b) { return !(a == b); }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.Compare(b) < 0; }
    friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
    friend bool operator<(PCXSTR a, const CStringT& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CStringT& a, const CStringT& b) { return a.Compare(b) > 0; }
    friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
    friend bool operator>(PCXSTR a, const CStringT& b) { return b.Compare(a) < 0; }
    friend bool operator<=(const CStringT& a, const CStringT& b) { return a.Compare(b) <= 0; }
    friend bool operator<=(const CStringT& a, PCXSTR b) { return a.Compare(b) <= 0; }
    friend bool operator<=(PCXSTR a, const CStringT& b) { return b.Compare(a) >= 0; }
    friend bool operator>=(const CStringT& a, const CStringT& b) { return a.Compare(b) >= 0; }
    friend bool operator>=(const CStringT& a, PCXSTR b) { return a.Compare(b) >= 0; }
    friend bool operator>=(PCXSTR a, const CStringT& b) { return b.Compare(a) <= 0; }

    // Searching ----------------------------------------------------------

    // The character search takes a start inside the string; the substring search also accepts the end.
    int Find(XCHAR ch, int iStart = 0) const
    {
        if (iStart < 0 || iStart >= GetLength())
            return -1;
        PCXSTR p = Traits::FindChar(m_pszData + iStart, ch);
        // The index counts from the start of the string and not from iStart: in "abcabc",
        // Find('b', 2) answers 4.
        return p ? (int)(p - m_pszData) : -1;
    }
    int Find(PCXSTR pszSub, int iStart = 0) const
    {
        if (pszSub == NULL || iStart < 0 || iStart > GetLength())
            return -1;
        // An empty search text matches at once, where the search starts; with iStart equal to the
        // length, the answer is the length itself.
        if (*pszSub == 0)
            return iStart;
        PCXSTR p = Traits::FindString(m_pszData + iStart, pszSub);
        return p ? (int)(p - m_pszData) : -1;
    }
    int ReverseFind(XCHAR ch) const
    {
        PCXSTR p = Traits::FindCharReverse(m_pszData, ch);
        return p ? (int)(p - m_pszData) : -1;
    }
    int FindOneOf(PCXSTR pszCharSet) const
    {
        if (pszCharSet == NULL)
            return -1;
        PCXSTR p = Traits::FindOneOf(m_pszData, pszCharSet);
        return p ? (int)(p - m_pszData) : -1;
    }

    // Extraction: indexes and counts out of range are clamped to the string.
    CStringT Mid(int iFirst) const { return Mid(iFirst, GetLength() - (iFirst < 0 ? 0 : iFirst)); }
    CStringT Mid(int iFirst, int nCount) const
    {
        int nLength = GetLength();
        // The order of the clamps matters: once iFirst is known to lie within 0 to nLength,
        // nLength - iFirst cannot be negative and can serve as the upper limit for nCount. For
        // "hello", Mid(3, 10) cuts the count to 2 and gives "lo".
        if (iFirst < 0)
            iFirst = 0;
        if (nCount < 0)
            nCount = 0;
        if (iFirst > nLength)
            return CStringT();
        if (nCount > nLength - iFirst)
            nCount = nLength - iFirst;
        // When the whole string is asked for, the copy shares the block and no characters are
        // copied. Left and Right do the same.
        if (iFirst == 0 && nCount == nLength)
            return *this;
        return CStringT(m_pszData + iFirst, nCount);
    }
    CStringT Left(int nCount) const
    {
        if (nCount < 0)
            nCount = 0;
        if (nCount >= GetLength())
            return *this;
        return CStringT(m_pszData, nCount);
    }
    CStringT Right(int nCount) const
    {
        if (nCount < 0)
            nCount = 0;
        int nLength = GetLength();
        if (nCount >= nLength)
            return *this;
        return CStringT(m_pszData + nLength - nCount, nCount);
    }
    CStringT SpanIncluding(PCXSTR pszCharSet) const
    {
        // The count of leading characters found in the set becomes the argument of Left. Without a
        // set nothing can match, so the result is empty; SpanExcluding answers the whole string in
        // that case.
        return pszCharSet ? Left(Traits::SpanIncluding(m_pszData, pszCharSet)) : CStringT();
    }
    CStringT SpanExcluding(PCXSTR pszCharSet) const
    {
        return pszCharSet ? Left(Traits::SpanExcluding(m_pszData, pszCharSet)) : *this;
    }

    // Returns the next token after skipping delimiters at iStart and moves iStart past it; at the end it
    // returns an empty string and sets iStart to -1. With no delimiters the rest of the string is one token
    // (and iStart moves to the end, so a loop over the tokens ends).
    CStringT Tokenize(PCXSTR pszTokens, int& iStart) const
    {
        // A loop has to stop once iStart is -1, since another call with that value throws.
        if (iStart < 0)
            AfxThrowInvalidArgException();
        int nLength = GetLength();
        if (pszTokens == NULL || *pszTokens == 0) {
            if (iStart < nLength) {
                CStringT rest(m_pszData + iStart, nLength - iStart);
                iStart = nLength;
                return rest;
            }
        } else if (iStart < nLength) {
            // Leading delimiters are skipped as a run, so empty tokens are never returned. With
            // "a,,b" and ",", the first call returns "a" and sets iStart to 2; the second skips
            // index 2, returns "b" and sets iStart to 5; the third returns an empty string and
            // sets -1.
            int nIncluding = Traits::SpanIncluding(m_pszData + iStart, pszTokens);
            if (iStart + nIncluding < nLength) {
                int iFrom = iStart + nIncluding;
                int nUntil = Traits::SpanExcluding(m_pszData + iFrom, pszTokens);
                // The extra 1 steps over the delimiter that ended the token. After the last token
                // this may lie one past the length, which the iStart < nLength tests treat as the
                // end.
                iStart = iFrom + nUntil + 1;
                return Mid(iFrom, nUntil);
            }
        }
        iStart = -1;
        return CStringT();
    }

    // Changing -----------------------------------------------------------

    int Replace(XCHAR chOld, XCHAR chNew)
    {
        int nCount = 0;
        if (chOld == chNew)
            return 0;
        int nLength = GetLength();
        for (int i = 0; i < nLength; i++) {
            if (m_pszData[i] == chOld) {
                // Called only when a match is found, so a string without one stays shared. The
                // first call may copy the block; later ones return at once, and m_pszData is read
                // afresh on each pass.
                PXSTR p = PrepareWrite(nLength);
                p[i] = chNew;
                nCount++;
            }
        }
        return nCount;
    }
    int Replace(PCXSTR pszOld, PCXSTR pszNew)
    {
        int nOldLength = Traits::Length(pszOld);
        if (nOldLength == 0)
            return 0;
        int nNewLength = Traits::Length(pszNew);
        int nCount = 0;
        int nLength = GetLength();
        // A first pass only counts, so that the result can be allocated once at its final size.
        // Matches do not overlap: the search goes on behind each one, so "aaa" holds "aa" once.
        for (PCXSTR p = Traits::FindString(m_pszData, pszOld); p; p = Traits::FindString(p + nOldLength, pszOld))
            nCount++;
        if (nCount == 0)
            return 0;
        CStringT result;
        // Computed in 64 bits, because growth times count can exceed an int. Replacing "X" by "--"
        // in "aXbXc" gives 5 + (2 - 1) * 2 = 7. A NULL pszNew counts as length 0, which deletes
        // the matches.
        long long nResult = (long long)nLength + (long long)(nNewLength - nOldLength) * nCount;
        if (nResult > INT_MAX - 64)
            AfxThrowMemoryException();
        result.Preallocate((int)nResult);
        PCXSTR pStart = m_pszData;
        // The pieces are read from the untouched original while result is built elsewhere, so
        // pszOld and pszNew may point into this string.
        for (PCXSTR p = Traits::FindString(pStart, pszOld); p; p = Traits::FindString(pStart, pszOld)) {
            result.Append(pStart, (int)(p - pStart));
            result.Append(pszNew, nNewLength);
            pStart = p + nOldLength;
        }
        result.Append(pStart, (int)(m_pszData + nLength - pStart));
        Swap(result);
        return nCount;
    }
    int Remove(XCHAR chRemove)
    {
        int nLength = GetLength();
        PXSTR p = PrepareWrite(nLength);
        int nNew = 0;
        // Packs the kept characters towards the front in one pass. nNew never runs ahead of i, so
        // no character is overwritten before it is read. For "a-b-", it ends at 2 and the method
        // answers 2 removed.
        for (int i = 0; i < nLength; i++)
            if (p[i] != chRemove)
                p[nNew++] = p[i];
        SetLength(nNew);
        return nLength - nNew;
    }
    int Insert(int iIndex, XCHAR ch) { return Insert(iIndex, CStringT(ch)); }
    int Insert(int iIndex, PCXSTR psz)
    {
        // The text is held in its own string before the buffer is touched, so psz may point into
        // this string. A NULL psz becomes an empty string and inserts nothing.
        CStringT insert(psz);
        int nLength = GetLength();
        if (iIndex < 0)
            iIndex = 0;
        if (iIndex > nLength)
            iIndex = nLength;
        int nInsert = insert.GetLength();
        if (nInsert > 0) {
            if (nInsert > INT_MAX - 64 - nLength)
                AfxThrowMemoryException();
            PXSTR p = PrepareWrite(nLength + nInsert);
            // Opens the gap before filling it, with memmove because the ranges can overlap.
            // Inserting "XY" at 1 into "abc" moves "bc" to index 3, then writes "XY" at 1, giving
            // "aXYbc".
            memmove(p + iIndex + nInsert, p + iIndex, (nLength - iIndex) * sizeof(XCHAR));
            memcpy(p + iIndex, insert.m_pszData, nInsert * sizeof(XCHAR));
            SetLength(nLength + nInsert);
        }
        return GetLength();
    }
    int Delete(int iIndex, int nCount = 1)
    {
        int nLength = GetLength();
        if (iIndex < 0)
            iIndex = 0;
        if (nCount < 0)
            nCount = 0;
        if (iIndex < nLength && nCount > 0) {
            // Compared by subtraction so that a huge nCount cannot overflow. For "abcdef",
            // Delete(2, 10) cuts the count to 4 and leaves "ab".
            if (nCount > nLength - iIndex)
                nCount = nLength - iIndex;
            PXSTR p = PrepareWrite(nLength);
            memmove(p + iIndex, p + iIndex + nCount, (nLength - iIndex - nCount) * sizeof(XCHAR));
            SetLength(nLength - nCount);
        }
        return GetLength();
    }
    void Truncate(int nNewLength)
    {
        // Can only shorten: a length above the current one throws, because the characters behind
        // the text are undefined.
        if (nNewLength < 0 || nNewLength > GetLength())
            AfxThrowInvalidArgException();
        if (nNewLength < GetLength()) {
            PrepareWrite(nNewLength);
            SetLength(nNewLength);
        }
    }

    CStringT& MakeUpper()
    {
        int n = GetLength();
        Traits::MakeUpper(PrepareWrite(n), n);
        return *this;
    }
    CStringT& MakeLower()
    {
        int n = GetLength();
        Traits::MakeLower(PrepareWrite(n), n);
        return *this;
    }
    CStringT& MakeReverse()
    {
        int n = GetLength();
        PXSTR p = PrepareWrite(n);
        // Exchanges the outer pair and moves inwards until the indexes meet; a middle character
        // stays where it is.
        for (int i = 0, j = n - 1; i < j; i++, j--) {
            XCHAR t = p[i];
            p[i] = p[j];
            p[j] = t;
        }
        return *this;
    }

    // Trimming: no argument trims white space; a character or a set of characters trims those.
    CStringT& Trim() { return TrimRight().TrimLeft(); }
    CStringT& Trim(XCHAR chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
    CStringT& Trim(PCXSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }
    CStringT& TrimLeft() { return TrimLeftWhere([](XCHAR c) { return Traits::IsSpace(c); }); }
    CStringT& TrimLeft(XCHAR chTarget) { return TrimLeftWhere([chTarget](XCHAR c) { return c == chTarget; }); }
    CStringT& TrimLeft(PCXSTR pszTargets)
    {
        // An empty or NULL set leaves the string as it is; it does not fall back to white space.
        if (pszTargets == NULL || *pszTargets == 0)
            return *this;
        return TrimLeftWhere([pszTargets](XCHAR c) { return Traits::FindChar(pszTargets, c) != NULL; });
    }
    CStringT& TrimRight() { return TrimRightWhere([](XCHAR c) { return Traits::IsSpace(c); }); }
    CStringT& TrimRight(XCHAR chTarget) { return TrimRightWhere([chTarget](XCHAR c) { return c == chTarget; }); }
    CStringT& TrimRight(PCXSTR pszTargets)
    {
        if (pszTargets == NULL || *pszTargets == 0)
            return *this;
        return TrimRightWhere([pszTargets](XCHAR c) { return Traits::FindChar(pszTargets, c) != NULL; });
    }

    // Buffer access ------------------------------------------------------

    PXSTR GetBuffer() { return PrepareWrite(GetLength()); }
    PXSTR GetBuffer(int nMinBufferLength)
    {
        if (nMinBufferLength < 0)
            AfxThrowInvalidArgException();
        int nLength = GetLength();
        // Never asks for less than the current length, so the existing text survives. The recorded
        // length is unchanged until ReleaseBuffer is called after writing.
        return PrepareWrite(nMinBufferLength > nLength ? nMinBufferLength : nLength);
    }
    PXSTR GetBufferSetLength(int nLength)
    {
        if (nLength < 0)
            AfxThrowInvalidArgException();
        PXSTR p = PrepareWrite(nLength);
        SetLength(nLength);
        return p;
    }
    // -1: the text ends at its first zero character (never beyond the buffer).
    void ReleaseBuffer(int nNewLength = -1)
    {
        CStringData* pData = GetData();
        // The shared empty block is never handed out for writing, so there is no new length to
        // record.
        if (pData == NilData())
            return;
        // The scan looks at the whole capacity and not at the old length, since the caller may
        // have written more: after GetBuffer(100) and five characters with their zero, the length
        // becomes 5.
        if (nNewLength == -1) {
            int nMax = pData->nAllocLength;
            nNewLength = 0;
            while (nNewLength < nMax && m_pszData[nNewLength] != 0)
                nNewLength++;
        }
        if (nNewLength < 0 || nNewLength > pData->nAllocLength)
            AfxThrowInvalidArgException();
        SetLength(nNewLength);
    }
    void ReleaseBufferSetLength(int nNewLength) { ReleaseBuffer(nNewLength); }
    PXSTR LockBuffer()
    {
        // PrepareWrite must come first: it gives even an empty string a block of its own, so the
        // -1 below never lands in a shared header or in the static empty block.
        PXSTR p = PrepareWrite(GetLength());
        GetData()->nRefs = -1;
        return p;
    }
    void UnlockBuffer()
    {
        CStringData* pData = GetData();
        // Back to one owner; from now on copies share the block again.
        if (pData != NilData() && pData->nRefs < 0)
            pData->nRefs = 1;
    }
    void Preallocate(int nLength)
    {
        if (nLength < 0)
            AfxThrowInvalidArgException();
        int nOld = GetLength();
        // Raises the capacity only. The text and its length stay as they are, and a smaller
        // request does not shrink the block.
        PrepareWrite(nLength > nOld ? nLength : nOld);
    }
    void FreeExtra()
    {
        CStringData* pData = GetData();
        if (pData == NilData() || pData->nAllocLength == pData->nDataLength || pData->nRefs < 0)
            return;
        if (pData->nDataLength == 0) {
            Empty();
            return;
        }
        // Building a string from a pointer and a length allocates exactly that length. The swap
        // then puts the tight block in place, and the old one is released with copy.
        CStringT copy(m_pszData, pData->nDataLength);
        Swap(copy);
    }

    // Formatting ---------------------------------------------------------
    // Templates so that CString arguments arrive as character pointers (see AfxFormatArg).

    template <typename... Args>
    void Format(PCXSTR pszFormat, const Args&... args)
    {
        // The arguments arrive by reference and stay alive during the call, so the pointers
        // AfxFormatArg takes from strings remain valid while the worker reads them.
        FormatWorker(FALSE, CheckedFormat(pszFormat), AfxFormatArg(args)...);
    }
    template <typename... Args>
    void Format(UINT nFormatID, const Args&... args)
    {
        CStringT strFormat;
        // If the resource is missing, strFormat stays empty and the worker runs with an empty
        // format.
        strFormat.LoadString(nFormatID);
        FormatWorker(FALSE, strFormat.m_pszData, AfxFormatArg(args)...);
    }
    template <typename... Args>
    void AppendFormat(PCXSTR pszFormat, const Args&... args)
    {
        FormatWorker(TRUE, CheckedFormat(pszFormat), AfxFormatArg(args)...);
    }
    template <typename... Args>
    void AppendFormat(UINT nFormatID, const Args&... args)
    {
        CStringT strFormat;
        strFormat.LoadString(nFormatID);
        FormatWorker(TRUE, strFormat.m_pszData, AfxFormatArg(args)...);
    }
    void FormatV(PCXSTR pszFormat, va_list args) { AfxStringFormatV(*this, CheckedFormat(pszFormat), args, FALSE); }
    void AppendFormatV(PCXSTR pszFormat, va_list args) { AfxStringFormatV(*this, CheckedFormat(pszFormat), args, TRUE); }

    // ::FormatMessage inserts (%1, %2!d! ...).
    template <typename... Args>
    void FormatMessage(PCXSTR pszFormat, const Args&... args)
    {
        FormatMessageWorker(CheckedFormat(pszFormat), AfxFormatArg(args)...);
    }
    template <typename... Args>
    void FormatMessage(UINT nFormatID, const Args&... args)
    {
        CStringT strFormat;
        strFormat.LoadString(nFormatID);
        FormatMessageWorker(strFormat.m_pszData, AfxFormatArg(args)...);
    }
    void FormatMessageV(PCXSTR pszFormat, va_list* pArgList)
    {
        const DWORD dwFlags = FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER;
        PXSTR pszResult = NULL;
        DWORD n;
        // With FORMAT_MESSAGE_ALLOCATE_BUFFER the API allocates the text itself and stores its
        // address through the buffer argument; that is why the address of pszResult is passed,
        // cast to a plain string pointer.
        if constexpr (std::is_same<XCHAR, wchar_t>::value)
            n = ::FormatMessageW(dwFlags, pszFormat, 0, 0, (LPWSTR)&pszResult, 0, pArgList);
        else
            n = ::FormatMessageA(dwFlags, pszFormat, 0, 0, (LPSTR)&pszResult, 0, pArgList);
        if (n == 0 || pszResult == NULL)
            AfxThrowMemoryException();
        SetString(pszResult, (int)n);
        // The API allocated the text with LocalAlloc, so it has to go back through LocalFree once
        // SetString has copied it.
        LocalFree(pszResult);
    }

    // Resources and COM --------------------------------------------------

    BOOL LoadString(UINT nID) { return LoadString(AfxGetResourceHandle(), nID); }
    BOOL LoadString(HINSTANCE hInstance, UINT nID)
    {
        // The neutral language id expresses no preference for a particular language.
        return LoadString(hInstance, nID, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    }
    BOOL LoadString(HINSTANCE hInstance, UINT nID, WORD wLanguageID)
    {
        const wchar_t* pText = NULL;
        int nLength = 0;
        // On failure the string keeps its previous text, so a caller who needs to know must look
        // at the result.
        if (!AfxFindStringResource(hInstance, nID, wLanguageID, &pText, &nLength))
            return FALSE;
        // The resource text has no terminating zero, so its length must travel with it.
        AssignWide(pText, nLength);
        return TRUE;
    }

    BSTR AllocSysString() const
    {
        // For a wide string this only shares the block; for a narrow one it converts from the ANSI
        // code page.
        CStringT<wchar_t> wide(*this);
        // Allocated by length, so embedded zeros are kept. The caller owns the result and frees it
        // with SysFreeString.
        BSTR bstr = ::SysAllocStringLen(wide.GetString(), (UINT)wide.GetLength());
        if (bstr == NULL)
            AfxThrowMemoryException();
        return bstr;
    }
    BSTR SetSysString(BSTR* pbstr) const
    {
        CStringT<wchar_t> wide(*this);
        // Replaces the BSTR held in *pbstr. The returned value is that same BSTR, not a second
        // one, so it is to be freed only once.
        if (!::SysReAllocStringLen(pbstr, wide.GetString(), (UINT)wide.GetLength()))
            AfxThrowMemoryException();
        return *pbstr;
    }

    BOOL GetEnvironmentVariable(PCXSTR pszVar)
    {
        CStringT<wchar_t> name(pszVar);
        // Asked with no buffer, the API answers the size including the terminating zero; the
        // second call answers the length without it. For the value "abc" these are 4 and 3. A
        // variable that is not set gives 0, which empties the string and answers FALSE.
        DWORD n = ::GetEnvironmentVariableW(name, NULL, 0);
        if (n == 0) {
            Empty();
            return FALSE;
        }
        CStringT<wchar_t> value;
        n = ::GetEnvironmentVariableW(name, value.GetBuffer((int)n), n);
        // The length has to be recorded explicitly, because the API wrote behind the back of the
        // string object.
        value.ReleaseBuffer((int)n);
        *this = value;
        return TRUE;
    }

    // Lengths of plain strings, as the platform's static helper.
    static int StringLength(PCXSTR psz) { return Traits::Length(psz); }

private:
    // The two character types are separate classes, so each needs friendship to reach the private
    // members of the other.
    template <typename X> friend class CStringT;

    // Laid out like an allocated block, with the text directly behind the header, so GetData works
    // on an empty string as on any other.
    struct NilBlock
    {
        CStringData header;
        XCHAR text[2];
    };
    // One block per character type, recognized by its address. ShareFrom and Release leave its
    // count alone, and PrepareWrite treats it as shared, so nobody writes into it.
    static inline NilBlock s_nil = {{2, 0, 0, 0}, {0, 0}};

    static CStringData* NilData() noexcept { return &s_nil.header; }
    static PXSTR NilString() noexcept { return s_nil.text; }
    CStringData* GetData() const noexcept { return reinterpret_cast<CStringData*>(m_pszData) - 1; }

    template <typename C>
    static bool IsResourceId(const C* p) { return p != NULL && ((UINT_PTR)p >> 16) == 0; }
    static PCXSTR CheckedString(PCXSTR psz)
    {
        if (psz == NULL)
            AfxThrowInvalidArgException();
        return psz;
    }
    static PCXSTR CheckedFormat(PCXSTR psz) { return CheckedString(psz); }
    bool IsInsideBuffer(PCXSTR p) const
    {
        // Covers the whole capacity and not just the text. The static empty block is left out
        // because it is never freed or overwritten, so a source inside it needs no copy.
        return GetData() != NilData() && p >= m_pszData && p <= m_pszData + GetData()->nAllocLength;
    }

    static CStringData* Allocate(int nChars)
    {
        // Checked before multiplying, so the byte count stays below INT_MAX even in a 32-bit
        // build. For wide characters the limit is 1073741791.
        if (nChars < 0 || (size_t)nChars > (size_t)(INT_MAX - 64) / sizeof(XCHAR))
            AfxThrowMemoryException();
        // Header, characters and terminator in one allocation: 10 wide characters take 16 + 11 * 2
        // = 38 bytes.
        size_t nBytes = sizeof(CStringData) + ((size_t)nChars + 1) * sizeof(XCHAR);
        CStringData* pData = static_cast<CStringData*>(malloc(nBytes));
        if (pData == NULL)
            AfxThrowMemoryException();
        pData->nRefs = 1;
        pData->nDataLength = 0;
        pData->nAllocLength = nChars;
        pData->nReserved = 0;
        static_cast<XCHAR*>(pData->data())[0] = 0;
        return pData;
    }
    static void Release(CStringData* pData) noexcept
    {
        if (pData == NilData())
            return;
        // A locked block has a single owner, so it is freed without counting. Otherwise the count
        // is lowered atomically, as strings sharing a block may live on different threads, and the
        // last owner frees it.
        if (pData->nRefs < 0 || InterlockedDecrement(&pData->nRefs) <= 0)
            free(pData);
    }
    void ShareFrom(const CStringT& src)
    {
        CStringData* pSrc = src.GetData();
        if (pSrc == NilData()) {
            m_pszData = NilString();
        } else if (pSrc->nRefs < 0) {
            // A locked buffer is never shared.
            CStringData* pData = Allocate(pSrc->nDataLength);
            // One character more than the length, to take the terminator along.
            memcpy(pData->data(), src.m_pszData, (pSrc->nDataLength + 1) * sizeof(XCHAR));
            pData->nDataLength = pSrc->nDataLength;
            m_pszData = static_cast<PXSTR>(pData->data());
        } else {
            // The count goes up before the pointer is taken over. The increment is atomic to match
            // the decrement in Release.
            InterlockedIncrement(&pSrc->nRefs);
            m_pszData = src.m_pszData;
        }
    }
    // Exchanges just the pointers, so it cannot fail. Methods that build their result in a local
    // string use it as the last step, and the local's destructor then releases the old block.
    void Swap(CStringT& other) noexcept
    {
        PXSTR p = m_pszData;
        m_pszData = other.m_pszData;
        other.m_pszData = p;
    }

    // Makes the buffer ours alone and able to hold nLength characters; keeps the current text (cut to
    // nLength when shorter). Growing an unshared buffer adds half again, so repeated appends stay linear.
    PXSTR PrepareWrite(int nLength)
    {
        CStringData* pOld = GetData();
        // The empty block counts as shared, which forces a real allocation even for a length of 0.
        bool bShared = pOld == NilData() || pOld->nRefs > 1;
        // The common cheap case: nothing is copied and the recorded length is left alone, so the
        // caller must still call SetLength when the length changes.
        if (!bShared && pOld->nAllocLength >= nLength)
            return m_pszData;
        int nAlloc = nLength;
        if (!bShared && nLength > pOld->nAllocLength) {
            // A private block of 10 asked to hold 11 grows to 15; asked to hold 40 it gets exactly
            // 40. A shared block is copied at the size asked for, without spare room.
            long long nGrown = (long long)pOld->nAllocLength + pOld->nAllocLength / 2;
            if (nGrown > nAlloc && nGrown < INT_MAX / 2)
                nAlloc = (int)nGrown;
        }
        // If this throws, the string has not been changed yet.
        CStringData* pData = Allocate(nAlloc);
        int nKeep = pOld->nDataLength < nLength ? pOld->nDataLength : nLength;
        memcpy(pData->data(), m_pszData, nKeep * sizeof(XCHAR));
        pData->nDataLength = nKeep;
        static_cast<PXSTR>(pData->data())[nKeep] = 0;
        if (pOld->nRefs < 0)
            pData->nRefs = -1;   // a locked buffer stays locked
        m_pszData = static_cast<PXSTR>(pData->data());
        // Must come last: the old text and its lock state are read above, and this call may free
        // them.
        Release(pOld);
        return m_pszData;
    }
    void SetLength(int nLength)
    {
        CStringData* pData = GetData();
        // The static empty block must never be written to, not even with a zero. Callers that
        // write have been through PrepareWrite and hold a real block.
        if (pData == NilData())
            return;
        pData->nDataLength = nLength;
        m_pszData[nLength] = 0;
    }

    void AssignConverted(PCYSTR psz, int nLength)
    {
        if (psz == NULL || nLength <= 0) {
            Empty();
            return;
        }
        // Measures first and converts second, because the converted text need not have as many
        // characters as the source. Text that converts to nothing empties the string.
        int nConverted = Traits::ConvertedLength(psz, nLength);
        if (nConverted <= 0) {
            Empty();
            return;
        }
        CStringT result;
        PXSTR p = result.PrepareWrite(nConverted);
        Traits::Convert(p, nConverted, psz, nLength);
        result.SetLength(nConverted);
        // This string changes only after the conversion is complete.
        Swap(result);
    }
    void AssignWide(const wchar_t* psz, int nLength)
    {
        // Has to be if constexpr: for each character type only one of the two calls compiles with
        // a wide pointer.
        if constexpr (std::is_same<XCHAR, wchar_t>::value)
            SetString(psz, nLength);
        else
            AssignConverted(psz, nLength);
    }

    static CStringT Concat(PCXSTR a, int nA, PCXSTR b, int nB)
    {
        CStringT result;
        if (nB > INT_MAX - 64 - nA)
            AfxThrowMemoryException();
        // Reserves the full size once, so neither Append below has to allocate again.
        result.Preallocate(nA + nB);
        result.Append(a, nA);
        result.Append(b, nB);
        return result;
    }

    template <typename Pred>
    CStringT& TrimLeftWhere(Pred pred)
    {
        int nLength = GetLength();
        int nSkip = 0;
        // Looks before it writes: when nothing is to be trimmed, the string keeps sharing its
        // block.
        while (nSkip < nLength && pred(m_pszData[nSkip]))
            nSkip++;
        if (nSkip > 0) {
            PXSTR p = PrepareWrite(nLength);
            // For two blanks followed by "ab", nSkip is 2, the two remaining characters move to
            // the front and the length becomes 2.
            memmove(p, p + nSkip, (nLength - nSkip) * sizeof(XCHAR));
            SetLength(nLength - nSkip);
        }
        return *this;
    }
    template <typename Pred>
    CStringT& TrimRightWhere(Pred pred)
    {
        int nLength = GetLength();
        int nKeep = nLength;
        while (nKeep > 0 && pred(m_pszData[nKeep - 1]))
            nKeep--;
        if (nKeep < nLength) {
            // Only the end moves, so no characters are shifted; but the new terminator is a write,
            // and the block must be private for it.
            PrepareWrite(nLength);
            SetLength(nKeep);
        }
        return *this;
    }

    void AFX_CDECL FormatWorker(BOOL bAppend, PCXSTR pszFormat, ...)
    {
        va_list args;
        // pszFormat must remain the last named parameter, since the variable arguments are found
        // from it.
        va_start(args, pszFormat);
        AfxStringFormatV(*this, pszFormat, args, bAppend);
        va_end(args);
    }
    void AFX_CDECL FormatMessageWorker(PCXSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        // The API takes a pointer to the argument list, unlike the printf family, which takes the
        // list itself.
        FormatMessageV(pszFormat, &args);
        va_end(args);
    }

    // Never NULL: it points to the characters behind a CStringData header, and for an empty string
    // possibly into the static empty block.
    PXSTR m_pszData;
};

template <typename X>
inline const X* AfxFormatArg(const CStringT<X>& str)
{
    // No copy is made; the pointer is valid only while str lives unchanged.
    return str.GetString();
}

typedef CStringT<wchar_t> CStringW;
typedef CStringT<char> CStringA;
// Follows the build's TCHAR, so it is the same type as CStringW in a Unicode build and as CStringA
// otherwise.
typedef CStringT<TCHAR> CString;

// Stops the build if someone adds a second data member or a virtual function, either of which
// would make the object larger than its one pointer.
static_assert(sizeof(CStringW) == sizeof(void*), "a CString is one pointer, as on the platform");

#endif // __AFXSTR_H__
