// comdef.h - COM error objects as exceptions, for a tool chain that has no support library of its own.
//   _com_error           - an HRESULT with the call's IErrorInfo (description, source, help), thrown by value
//   _com_raise_error     - throws a _com_error (through the handler set with _set_com_error_handler)
//   _com_issue_error     - raises a _com_error for an HRESULT without error information
//   _com_issue_errorex   - the same with the IErrorInfo the object set, when it says it sets one
//                          (ISupportErrorInfo::InterfaceSupportsErrorInfo for the interface called)
#pragma once
#ifndef MDF_COMDEF_H_
#define MDF_COMDEF_H_

#include "comutil.h"
#include <olectl.h>

class _com_error
{
public:
    // Takes a reference to perrinfo when fAddRef, else takes over the caller's.
    _com_error(HRESULT hr, IErrorInfo* perrinfo = NULL, bool fAddRef = false) noexcept;
    _com_error(const _com_error& that) noexcept;
    virtual ~_com_error() noexcept;
    _com_error& operator=(const _com_error& that) noexcept;

    HRESULT Error() const noexcept { return m_hresult; }
    // The dispatch exception code of an HRESULT made by WCodeToHRESULT, 0 for any other.
    WORD WCode() const noexcept { return HRESULTToWCode(m_hresult); }
    // A new reference to the error information (NULL when there is none).
    IErrorInfo* ErrorInfo() const noexcept;

    // From the error information; NULL strings when there is none.
    _bstr_t Description() const;
    _bstr_t Source() const;
    _bstr_t HelpFile() const;
    DWORD HelpContext() const;
    ::GUID GUID() const;

    // The system's message for the code (its line end removed); "IDispatch error #%d" for a dispatch code,
    // "Unknown error 0x%0lX" when the system has none. Kept while the object lives.
    const TCHAR* ErrorMessage() const noexcept;

    static HRESULT WCodeToHRESULT(WORD wCode) noexcept
    {
        return wCode >= 0xFE00 ? (HRESULT)WCODE_HRESULT_LAST : (HRESULT)(WCODE_HRESULT_FIRST + wCode);
    }
    static WORD HRESULTToWCode(HRESULT hr) noexcept
    {
        return (hr >= WCODE_HRESULT_FIRST && hr <= WCODE_HRESULT_LAST) ? (WORD)(hr - WCODE_HRESULT_FIRST) : 0;
    }

private:
    enum : HRESULT { WCODE_HRESULT_FIRST = (HRESULT)0x80040200L, WCODE_HRESULT_LAST = (HRESULT)0x8004FFFFL };

    HRESULT m_hresult;
    IErrorInfo* m_perrinfo;
    mutable TCHAR* m_pszMsg;
};

typedef void(WINAPI* _COM_ERROR_HANDLER)(HRESULT hr, IErrorInfo* perrinfo);

[[noreturn]] void WINAPI _com_raise_error(HRESULT hr, IErrorInfo* perrinfo = NULL);
// Replaces the function that throws; the handler must not return. NULL puts back the one that throws.
void WINAPI _set_com_error_handler(_COM_ERROR_HANDLER pHandler);
void WINAPI _com_issue_errorex(HRESULT hr, IUnknown* punk, REFIID riid);

#endif // MDF_COMDEF_H_
