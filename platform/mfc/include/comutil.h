// comutil.h - the compiler's COM value classes, for a tool chain that has no support library of its own.
//   _bstr_t    - a reference-counted BSTR, with its narrow (ANSI code page) form made on demand
//   _variant_t - a VARIANT that clears itself and converts with VariantChangeType
//   _com_util  - ConvertStringToBSTR, ConvertBSTRToString (ANSI code page; the caller frees the result)
//
// Failures are raised through _com_issue_error (comdef.h), which throws _com_error: E_OUTOFMEMORY when a BSTR
// cannot be allocated, the HRESULT of VariantChangeType when a value does not convert.
#pragma once
#ifndef MDF_COMUTIL_H_
#define MDF_COMUTIL_H_

#include <windows.h>
#include <ole2.h>
#include <oleauto.h>

class _com_error;
void WINAPI _com_issue_error(HRESULT hr);

class _bstr_t;
class _variant_t;

namespace _com_util {
// A new BSTR of the ANSI text (NULL for NULL).
BSTR WINAPI ConvertStringToBSTR(const char* pSrc);
// A new[]-allocated ANSI copy of the BSTR (NULL for NULL).
char* WINAPI ConvertBSTRToString(BSTR pSrc);
} // namespace _com_util

/////////////////////////////////////////////////////////////////////////////
// _bstr_t: copies share one Data_t; a NULL _bstr_t (no Data_t) reads as an empty string.

class _bstr_t
{
public:
    _bstr_t() noexcept : m_Data(NULL) {}
    _bstr_t(const _bstr_t& s) noexcept : m_Data(s.m_Data) { _AddRef(); }
    _bstr_t(const char* s);
    _bstr_t(const wchar_t* s);
    _bstr_t(const _variant_t& var);
    // Takes the BSTR over (fCopy false) or copies it.
    _bstr_t(BSTR bstr, bool fCopy);
    ~_bstr_t() noexcept { _Free(); }

    _bstr_t& operator=(const _bstr_t& s) noexcept;
    _bstr_t& operator=(const char* s);
    _bstr_t& operator=(const wchar_t* s);
    _bstr_t& operator=(const _variant_t& var);

    _bstr_t& operator+=(const _bstr_t& s);
    _bstr_t operator+(const _bstr_t& s) const;
    friend _bstr_t operator+(const char* s1, const _bstr_t& s2) { return _bstr_t(s1) + s2; }
    friend _bstr_t operator+(const wchar_t* s1, const _bstr_t& s2) { return _bstr_t(s1) + s2; }

    operator const wchar_t*() const noexcept { return m_Data ? m_Data->GetWString() : NULL; }
    operator wchar_t*() const noexcept { return m_Data ? m_Data->GetWString() : NULL; }
    operator const char*() const { return m_Data ? m_Data->GetString() : NULL; }
    operator char*() const { return m_Data ? m_Data->GetString() : NULL; }

    bool operator!() const noexcept { return m_Data == NULL || m_Data->GetWString() == NULL; }
    bool operator==(const _bstr_t& s) const noexcept { return _Compare(s) == 0; }
    bool operator!=(const _bstr_t& s) const noexcept { return _Compare(s) != 0; }
    bool operator<(const _bstr_t& s) const noexcept { return _Compare(s) < 0; }
    bool operator>(const _bstr_t& s) const noexcept { return _Compare(s) > 0; }
    bool operator<=(const _bstr_t& s) const noexcept { return _Compare(s) <= 0; }
    bool operator>=(const _bstr_t& s) const noexcept { return _Compare(s) >= 0; }

    // A new BSTR copy (fCopy) or the shared one.
    BSTR copy(bool fCopy = true) const;
    unsigned int length() const noexcept { return m_Data ? m_Data->Length() : 0; }

    // Replaces the content with a copy of the BSTR.
    void Assign(BSTR s);
    // The BSTR itself, or the address to receive a new one (the old content is released first).
    BSTR& GetBSTR();
    BSTR* GetAddress();
    // Takes the BSTR over / hands it over (the _bstr_t is NULL afterwards).
    void Attach(BSTR s);
    BSTR Detach();

private:
    class Data_t
    {
    public:
        Data_t(const char* s);
        Data_t(const wchar_t* s);
        Data_t(BSTR bstr, bool fCopy);
        Data_t(const _bstr_t& s1, const _bstr_t& s2);

        unsigned long AddRef() noexcept { return (unsigned long)::InterlockedIncrement(&m_RefCount); }
        unsigned long Release() noexcept;
        wchar_t* GetWString() const noexcept { return m_wstr; }
        wchar_t*& GetWString() noexcept { return m_wstr; }
        char* GetString() const;
        unsigned int Length() const noexcept { return m_wstr ? ::SysStringLen(m_wstr) : 0; }
        void _Free() noexcept;
        int Compare(const Data_t& str) const noexcept;

    private:
        ~Data_t() noexcept { _Free(); }
        wchar_t* m_wstr;
        mutable char* m_str;
        LONG m_RefCount;
    };

    void _AddRef() noexcept
    {
        if (m_Data != NULL)
            m_Data->AddRef();
    }
    void _Free() noexcept
    {
        if (m_Data != NULL) {
            m_Data->Release();
            m_Data = NULL;
        }
    }
    int _Compare(const _bstr_t& str) const noexcept;

    Data_t* m_Data;
};

/////////////////////////////////////////////////////////////////////////////
// _variant_t

class _variant_t : public ::tagVARIANT
{
public:
    _variant_t() noexcept { ::VariantInit(this); }
    _variant_t(const VARIANT& varSrc);
    _variant_t(const VARIANT* pSrc);
    _variant_t(const _variant_t& varSrc);
    // Takes the VARIANT over (fCopy false) or copies it.
    _variant_t(VARIANT& varSrc, bool fCopy);
    _variant_t(short sSrc, VARTYPE vtSrc = VT_I2);
    _variant_t(long lSrc, VARTYPE vtSrc = VT_I4);
    _variant_t(float fltSrc) noexcept;
    _variant_t(double dblSrc, VARTYPE vtSrc = VT_R8);
    _variant_t(const CY& cySrc) noexcept;
    _variant_t(const _bstr_t& bstrSrc);
    _variant_t(const wchar_t* pSrc);
    _variant_t(const char* pSrc);
    _variant_t(IDispatch* pSrc, bool fAddRef = true) noexcept;
    _variant_t(bool boolSrc) noexcept;
    _variant_t(IUnknown* pSrc, bool fAddRef = true) noexcept;
    _variant_t(const DECIMAL& decSrc) noexcept;
    _variant_t(BYTE bSrc) noexcept;
    _variant_t(char cSrc) noexcept;
    _variant_t(unsigned short usSrc) noexcept;
    _variant_t(unsigned long ulSrc) noexcept;
    _variant_t(int iSrc) noexcept;
    _variant_t(unsigned int uiSrc) noexcept;
    _variant_t(__int64 i8Src) noexcept;
    _variant_t(unsigned __int64 ui8Src) noexcept;
    ~_variant_t() noexcept { ::VariantClear(this); }

    // Each conversion makes a converted copy (VariantChangeType) and throws _com_error when it fails.
    operator short() const;
    operator long() const;
    operator float() const;
    operator double() const;
    operator CY() const;
    operator _bstr_t() const;
    operator IDispatch*() const;
    operator bool() const;
    operator IUnknown*() const;
    operator DECIMAL() const;
    operator BYTE() const;
    operator char() const;
    operator unsigned short() const;
    operator unsigned long() const;
    operator int() const;
    operator unsigned int() const;
    operator __int64() const;
    operator unsigned __int64() const;

    _variant_t& operator=(const VARIANT& varSrc);
    _variant_t& operator=(const VARIANT* pSrc);
    _variant_t& operator=(const _variant_t& varSrc);
    _variant_t& operator=(short sSrc);
    _variant_t& operator=(long lSrc);
    _variant_t& operator=(float fltSrc);
    _variant_t& operator=(double dblSrc);
    _variant_t& operator=(const _bstr_t& bstrSrc);
    _variant_t& operator=(const wchar_t* pSrc);
    _variant_t& operator=(const char* pSrc);
    _variant_t& operator=(bool boolSrc);
    _variant_t& operator=(int iSrc);
    _variant_t& operator=(__int64 i8Src);

    // Values compare with VarCmp after a same-type check (different types are unequal).
    bool operator==(const VARIANT& varSrc) const noexcept;
    bool operator==(const VARIANT* pSrc) const noexcept;
    bool operator!=(const VARIANT& varSrc) const noexcept { return !(*this == varSrc); }
    bool operator!=(const VARIANT* pSrc) const noexcept { return !(*this == pSrc); }

    void Clear();
    void Attach(VARIANT& varSrc);
    VARIANT Detach();
    VARIANT& GetVARIANT() noexcept { return *(VARIANT*)this; }
    VARIANT* GetAddress();
    // Converts in place, or from pSrc into this; throws _com_error on failure.
    void ChangeType(VARTYPE vartype, const _variant_t* pSrc = NULL);
    void SetString(const char* pSrc);

private:
    // A copy of this value converted to vt; throws _com_error when it does not convert.
    _variant_t Converted(VARTYPE vt) const;
    void Assign(const VARIANT* pSrc);
};

#endif // MDF_COMUTIL_H_
