// Conversions between wide and narrow text for the length of an expression or a scope.
//   CW2AEX / CA2WEX  - converting holders with a small inline buffer (CW2A, CA2W, CT2A, CA2T, ...)
//   CW2WEX / CA2AEX  - copying holders for the same character type (CW2W, CT2W, CA2A, ...)
//   CW2CW / CA2CA    - plain pointer holders for the "C" (const, no copy) forms under the same type
//   A2W, W2A, T2A, A2T, ... with USES_CONVERSION - results live until the end of the enclosing scope
// The holders' results live as long as the holder object: `CT2A(str)` as an argument is fine; keep a named
// holder when the pointer is used later.
#pragma once
#ifndef __ATLCONV_H__
#define __ATLCONV_H__

#include <windows.h>
#include <string.h>
#include <stdlib.h>
#include <wchar.h>
#include <vector>

[[noreturn]] void __stdcall AfxThrowMemoryException();

// Converts in the constructor and keeps the result either in m_szBuffer or, when that is too
// small, on the heap. m_psz tells which: any address other than m_szBuffer belongs to free.
// Copying is deleted because a copied m_psz would point into the other object's buffer or be freed
// twice.
template <int t_nBufferLength = 128>
class CW2AEX
{
public:
    CW2AEX(LPCWSTR psz, UINT nCodePage = CP_ACP) : m_psz(m_szBuffer) { Init(psz, nCodePage); }
    ~CW2AEX()
    {
        // A null source leaves m_psz null, which also differs from m_szBuffer; free accepts null
        // and does nothing.
        if (m_psz != m_szBuffer)
            free(m_psz);
    }
    CW2AEX(const CW2AEX&) = delete;
    CW2AEX& operator=(const CW2AEX&) = delete;

    operator LPSTR() const { return m_psz; }

    LPSTR m_psz;
    char m_szBuffer[t_nBufferLength];

private:
    void Init(LPCWSTR psz, UINT nCodePage)
    {
        if (psz == NULL) {
            m_psz = NULL;
            return;
        }
        // Counting the terminator makes both conversion calls include it, so the result arrives
        // already terminated.
        int nLengthW = (int)wcslen(psz) + 1;
        int nLengthA = WideCharToMultiByte(nCodePage, 0, psz, nLengthW, NULL, 0, NULL, NULL);
        // The needed size is in bytes of the target code page, not characters. With the default
        // 128, 127 single-byte characters and their terminator still fit inline; one more
        // character goes to the heap.
        if (nLengthA > t_nBufferLength) {
            m_psz = static_cast<LPSTR>(malloc(nLengthA));
            // The throw leaves a constructor, so the destructor will not run; nothing has been
            // allocated at this point, so nothing leaks.
            if (m_psz == NULL)
                AfxThrowMemoryException();
        }
        // A failed conversion, for instance with an invalid code page, yields an empty string,
        // whereas null is kept for a null source.
        if (WideCharToMultiByte(nCodePage, 0, psz, nLengthW, m_psz, nLengthA, NULL, NULL) == 0)
            m_psz[0] = 0;
    }
};

// The opposite direction, with the same ownership rule as CW2AEX; here nCodePage says how the
// source bytes are to be read.
template <int t_nBufferLength = 128>
class CA2WEX
{
public:
    CA2WEX(LPCSTR psz, UINT nCodePage = CP_ACP) : m_psz(m_szBuffer) { Init(psz, nCodePage); }
    ~CA2WEX()
    {
        if (m_psz != m_szBuffer)
            free(m_psz);
    }
    CA2WEX(const CA2WEX&) = delete;
    CA2WEX& operator=(const CA2WEX&) = delete;

    operator LPWSTR() const { return m_psz; }

    LPWSTR m_psz;
    wchar_t m_szBuffer[t_nBufferLength];

private:
    void Init(LPCSTR psz, UINT nCodePage)
    {
        if (psz == NULL) {
            m_psz = NULL;
            return;
        }
        int nLengthA = (int)strlen(psz) + 1;
        int nLengthW = MultiByteToWideChar(nCodePage, 0, psz, nLengthA, NULL, 0);
        // Both sides count wchar_t units, while malloc takes bytes, hence the multiplication in
        // the allocation.
        if (nLengthW > t_nBufferLength) {
            m_psz = static_cast<LPWSTR>(malloc(nLengthW * sizeof(wchar_t)));
            if (m_psz == NULL)
                AfxThrowMemoryException();
        }
        if (MultiByteToWideChar(nCodePage, 0, psz, nLengthA, m_psz, nLengthW) == 0)
            m_psz[0] = 0;
    }
};

// Same character type, writable copy.
template <typename C, int t_nBufferLength = 128>
class CCopyStrEX
{
public:
    // nCodePage is ignored, as nothing is converted; the parameter lets a call that names a code
    // page compile when its alias resolves to this class.
    CCopyStrEX(const C* psz, UINT nCodePage = CP_ACP) : m_psz(m_szBuffer)
    {
        if (psz == NULL) {
            m_psz = NULL;
            return;
        }
        size_t n = 0;
        while (psz[n] != 0)
            n++;
        // n leaves out the terminator, so 127 characters stay inline and 128 go to the heap. The
        // copy below takes n + 1 elements to bring the terminator along.
        if (n + 1 > (size_t)t_nBufferLength) {
            m_psz = static_cast<C*>(malloc((n + 1) * sizeof(C)));
            if (m_psz == NULL)
                AfxThrowMemoryException();
        }
        memcpy(m_psz, psz, (n + 1) * sizeof(C));
    }
    ~CCopyStrEX()
    {
        if (m_psz != m_szBuffer)
            free(m_psz);
    }
    CCopyStrEX(const CCopyStrEX&) = delete;
    CCopyStrEX& operator=(const CCopyStrEX&) = delete;

    operator C*() const { return m_psz; }

    C* m_psz;
    C m_szBuffer[t_nBufferLength];
};

template <int t_nBufferLength = 128> using CW2WEX = CCopyStrEX<wchar_t, t_nBufferLength>;
template <int t_nBufferLength = 128> using CA2AEX = CCopyStrEX<char, t_nBufferLength>;

// Same character type, read-only: just the pointer.
template <typename C>
class CConstStrHolder
{
public:
    // Stores the caller's pointer without copying, so the result lives only as long as the source
    // text, not as long as the holder.
    CConstStrHolder(const C* psz, UINT nCodePage = CP_ACP) : m_psz(psz) {}
    operator const C*() const { return m_psz; }
    const C* m_psz;
};

typedef CW2AEX<> CW2A;
typedef CA2WEX<> CA2W;
typedef CW2WEX<> CW2W;
typedef CA2AEX<> CA2A;
typedef CConstStrHolder<wchar_t> CW2CW;
typedef CConstStrHolder<char> CA2CA;
// Between different character types there is no pointer to pass through, so the "C" forms are the
// converting holders themselves.
typedef CW2A CW2CA;
typedef CA2W CA2CW;

#ifdef _UNICODE
// With _UNICODE, T is wchar_t: names pairing T with A convert, while those pairing T with W or OLE
// copy or pass the pointer.
typedef CW2A CT2A;
typedef CW2A CT2CA;
typedef CA2W CA2T;
typedef CA2W CA2CT;
typedef CW2W CT2W;
typedef CW2CW CT2CW;
typedef CW2W CW2T;
typedef CW2CW CW2CT;
typedef CW2W CT2OLE;
typedef CW2CW CT2COLE;
typedef CW2W COLE2T;
typedef CW2CW COLE2CT;
#else
// Here T is char, so the roles swap: T to A copies or passes through, and T to W or OLE, which is
// wide in both builds, converts.
typedef CA2A CT2A;
typedef CA2CA CT2CA;
typedef CA2A CA2T;
typedef CA2CA CA2CT;
typedef CA2W CT2W;
typedef CA2W CT2CW;
typedef CW2A CW2T;
typedef CW2A CW2CT;
typedef CA2W CT2OLE;
typedef CA2W CT2COLE;
typedef CW2A COLE2T;
typedef CW2A COLE2CT;
#endif
typedef CA2W CA2OLE;
typedef CW2A COLE2A;

// Conversions whose results stay valid to the end of the scope that says USES_CONVERSION.
class CAfxConversionScope
{
public:
    // Owns every block its conversions allocate and frees them together on destruction. Results
    // therefore stay valid side by side, but conversions in a loop pile up memory until the scope
    // that holds this object ends.
    CAfxConversionScope() = default;
    ~CAfxConversionScope()
    {
        for (void* p : m_blocks)
            free(p);
    }
    CAfxConversionScope(const CAfxConversionScope&) = delete;
    CAfxConversionScope& operator=(const CAfxConversionScope&) = delete;

    LPWSTR A2W(LPCSTR psz, UINT nCodePage = CP_ACP)
    {
        if (psz == NULL)
            return NULL;
        int nLengthA = (int)strlen(psz) + 1;
        int nLengthW = MultiByteToWideChar(nCodePage, 0, psz, nLengthA, NULL, 0);
        // At least one element is allocated even when the size query returns 0, so the terminator
        // written after a failed conversion has room.
        LPWSTR p = static_cast<LPWSTR>(Keep(malloc((nLengthW > 0 ? nLengthW : 1) * sizeof(wchar_t))));
        if (MultiByteToWideChar(nCodePage, 0, psz, nLengthA, p, nLengthW) == 0)
            p[0] = 0;
        return p;
    }
    LPSTR W2A(LPCWSTR psz, UINT nCodePage = CP_ACP)
    {
        if (psz == NULL)
            return NULL;
        int nLengthW = (int)wcslen(psz) + 1;
        int nLengthA = WideCharToMultiByte(nCodePage, 0, psz, nLengthW, NULL, 0, NULL, NULL);
        // Keep records the block before it is filled, so the scope already owns it and the caller
        // must not free the result.
        LPSTR p = static_cast<LPSTR>(Keep(malloc(nLengthA > 0 ? nLengthA : 1)));
        if (WideCharToMultiByte(nCodePage, 0, psz, nLengthW, p, nLengthA, NULL, NULL) == 0)
            p[0] = 0;
        return p;
    }

private:
    void* Keep(void* p)
    {
        if (p == NULL)
            AfxThrowMemoryException();
        m_blocks.push_back(p);
        return p;
    }
    std::vector<void*> m_blocks;
};

// Declares a local object under the fixed name that the macros below refer to, so it must stand in
// the same or an enclosing scope. The macros come after the class because A2W and W2A would
// otherwise be expanded inside its method declarations.
#define USES_CONVERSION CAfxConversionScope _afxConversion
#define USES_CONVERSION_EX USES_CONVERSION
// The inner A2W is not expanded again, since a macro is not replaced within its own expansion; it
// reaches the method.
#define A2W(lpa) (_afxConversion.A2W(lpa))
#define W2A(lpw) (_afxConversion.W2A(lpw))
#define A2CW(lpa) ((LPCWSTR)A2W(lpa))
#define W2CA(lpw) ((LPCSTR)W2A(lpw))
#define A2W_CP(lpa, cp) (_afxConversion.A2W((lpa), (cp)))
#define W2A_CP(lpw, cp) (_afxConversion.W2A((lpw), (cp)))
// The length n is dropped: the size is always measured from the text itself.
#define A2W_EX(lpa, n) A2W(lpa)
#define W2A_EX(lpw, n) W2A(lpw)
#ifdef _UNICODE
#define T2A(lpt) W2A(lpt)
#define A2T(lpa) A2W(lpa)
#define T2CA(lpt) W2CA(lpt)
#define A2CT(lpa) A2CW(lpa)
// No copy is made: the result is the source's own buffer with const cast away, so writing through
// it changes the source. The inner cast lets a CString argument convert through its LPCWSTR
// operator first.
#define T2W(lpt) ((LPWSTR)(LPCWSTR)(lpt))
#define W2T(lpw) ((LPWSTR)(LPCWSTR)(lpw))
#define T2CW(lpt) ((LPCWSTR)(lpt))
#define W2CT(lpw) ((LPCWSTR)(lpw))
#define T2OLE(lpt) T2W(lpt)
#define OLE2T(lpo) W2T(lpo)
#define T2COLE(lpt) T2CW(lpt)
#define OLE2CT(lpo) W2CT(lpo)
#endif
#define A2OLE(lpa) A2W(lpa)
#define OLE2A(lpo) W2A(lpo)

#endif // __ATLCONV_H__
