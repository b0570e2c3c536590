// Conversions between wide and narrow text for the length of an expression or a scope.
//   CW2AEX / CA2WEX  - converting holders with a small inline buffer (CW2A, CA2W, CT2A, CA2T, ...)
//   CW2WEX / CA2AEX  - copying holders for the same character type (CW2W, CT2W, CA2A, ...)
//                      (all four are CAfxStrHolder, one holder for every pair of character types)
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

namespace AfxConvImpl {

inline int Length(LPCWSTR psz) { return (int)wcslen(psz); }
inline int Length(LPCSTR psz) { return (int)strlen(psz); }

// Converts n units of text into at most nDst units of the other character type; with pDst NULL, counts the
// units needed. 0 when the code page cannot convert the text.
inline int Convert(LPCWSTR pSrc, int n, LPSTR pDst, int nDst, UINT nCodePage)
{
    return WideCharToMultiByte(nCodePage, 0, pSrc, n, pDst, nDst, NULL, NULL);
}
inline int Convert(LPCSTR pSrc, int n, LPWSTR pDst, int nDst, UINT nCodePage)
{
    return MultiByteToWideChar(nCodePage, 0, pSrc, n, pDst, nDst);
}
// The same character type: a copy, whatever the code page.
template <typename C>
inline int Convert(const C* pSrc, int n, C* pDst, int nDst, UINT)
{
    if (pDst != NULL) {
        for (int i = 0; i < n && i < nDst; i++)
            pDst[i] = pSrc[i];
    }
    return n;
}

}  // namespace AfxConvImpl

// A writable copy of a string in the character type TO (converted from another type, copied from the same),
// held in the inline buffer when it fits and on the heap otherwise. A NULL string gives NULL.
template <typename TO, typename FROM, int t_nBufferLength>
class CAfxStrHolder
{
public:
    CAfxStrHolder(const FROM* psz, UINT nCodePage = CP_ACP) : m_psz(m_szBuffer)
    {
        if (psz == NULL) {
            m_psz = NULL;
            return;
        }
        const int nSource = AfxConvImpl::Length(psz) + 1;
        const int nTarget = AfxConvImpl::Convert(psz, nSource, (TO*)NULL, 0, nCodePage);
        if (nTarget > t_nBufferLength) {
            m_psz = static_cast<TO*>(malloc((size_t)nTarget * sizeof(TO)));
            if (m_psz == NULL)
                AfxThrowMemoryException();
        }
        if (AfxConvImpl::Convert(psz, nSource, m_psz, nTarget, nCodePage) == 0)
            m_psz[0] = 0;
    }
    ~CAfxStrHolder()
    {
        if (m_psz != m_szBuffer)
            free(m_psz);
    }
    CAfxStrHolder(const CAfxStrHolder&) = delete;
    CAfxStrHolder& operator=(const CAfxStrHolder&) = delete;

    operator TO*() const { return m_psz; }

    TO* m_psz;
    TO m_szBuffer[t_nBufferLength];
};

template <int t_nBufferLength = 128> using CW2AEX = CAfxStrHolder<char, wchar_t, t_nBufferLength>;
template <int t_nBufferLength = 128> using CA2WEX = CAfxStrHolder<wchar_t, char, t_nBufferLength>;
template <int t_nBufferLength = 128> using CW2WEX = CAfxStrHolder<wchar_t, wchar_t, t_nBufferLength>;
template <int t_nBufferLength = 128> using CA2AEX = CAfxStrHolder<char, char, t_nBufferLength>;

// Same character type, read-only: just the pointer.
template <typename C>
class CConstStrHolder
{
public:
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
typedef CW2A CW2CA;
typedef CA2W CA2CW;

#ifdef _UNICODE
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
    CAfxConversionScope() = default;
    ~CAfxConversionScope()
    {
        for (void* p : m_blocks)
            free(p);
    }
    CAfxConversionScope(const CAfxConversionScope&) = delete;
    CAfxConversionScope& operator=(const CAfxConversionScope&) = delete;

    LPWSTR A2W(LPCSTR psz, UINT nCodePage = CP_ACP) { return Converted<wchar_t>(psz, nCodePage); }
    LPSTR W2A(LPCWSTR psz, UINT nCodePage = CP_ACP) { return Converted<char>(psz, nCodePage); }

private:
    template <typename TO, typename FROM>
    TO* Converted(const FROM* psz, UINT nCodePage)
    {
        if (psz == NULL)
            return NULL;
        const int nSource = AfxConvImpl::Length(psz) + 1;
        const int nTarget = AfxConvImpl::Convert(psz, nSource, (TO*)NULL, 0, nCodePage);
        TO* p = static_cast<TO*>(Keep(malloc((size_t)(nTarget > 0 ? nTarget : 1) * sizeof(TO))));
        if (AfxConvImpl::Convert(psz, nSource, p, nTarget, nCodePage) == 0)
            p[0] = 0;
        return p;
    }
    void* Keep(void* p)
    {
        if (p == NULL)
            AfxThrowMemoryException();
        m_blocks.push_back(p);
        return p;
    }
    std::vector<void*> m_blocks;
};

#define USES_CONVERSION CAfxConversionScope _afxConversion
#define USES_CONVERSION_EX USES_CONVERSION
#define A2W(lpa) (_afxConversion.A2W(lpa))
#define W2A(lpw) (_afxConversion.W2A(lpw))
#define A2CW(lpa) ((LPCWSTR)A2W(lpa))
#define W2CA(lpw) ((LPCSTR)W2A(lpw))
#define A2W_CP(lpa, cp) (_afxConversion.A2W((lpa), (cp)))
#define W2A_CP(lpw, cp) (_afxConversion.W2A((lpw), (cp)))
#define A2W_EX(lpa, n) A2W(lpa)
#define W2A_EX(lpw, n) W2A(lpw)
#ifdef _UNICODE
#define T2A(lpt) W2A(lpt)
#define A2T(lpa) A2W(lpa)
#define T2CA(lpt) W2CA(lpt)
#define A2CT(lpa) A2CW(lpa)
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
