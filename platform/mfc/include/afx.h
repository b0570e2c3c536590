// The core of the class library: diagnostics, run-time class information, exceptions and the core value types.
//   CObject, CRuntimeClass, CDumpContext
//   CException, CSimpleException, CMemoryException, CNotSupportedException, CInvalidArgException,
//   CResourceException, CUserException
//   TRY / CATCH / AND_CATCH / END_CATCH / THROW / THROW_LAST over C++ exceptions
// Further headers pulled in from here: afxstr.h (CString), atltypes.h (CPoint, CSize, CRect), atltime.h (CTime),
// afxarch_.h (CArchive) and afxfile_.h (CFile family).
#pragma once
#ifndef __AFX_H__
#define __AFX_H__

#ifndef _AFX
#define _AFX
#endif

#ifndef STRICT
#define STRICT
#endif

#include <windows.h>
#include <tchar.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <limits.h>
#include <malloc.h>
#include <new>

// A CString handed to a C '...' function travels as the address of a temporary copy under this compiler (the
// platform's compiler passes the bits of the object). Turn that into a compile error instead of wrong text:
// convert with (LPCTSTR) or GetString(); the library's own formatting functions take CString arguments as is.
#pragma GCC diagnostic error "-Wconditionally-supported"

/////////////////////////////////////////////////////////////////////////////
// Calling conventions and storage-class helpers

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif
#ifndef AFXAPI_DATA
#define AFXAPI_DATA
#endif
#define AFX_API
#define AFX_DATA
#define AFX_CORE_DATA
#define AFX_DATADEF
#define AFX_EXT_CLASS
#define AFX_EXT_API
#define AFX_EXT_DATA
#define AFX_NOVTABLE
#define AFX_INLINE inline
#define AFX_STATIC static
#define AFX_STATIC_DATA static
#define AFX_COMDAT
#define AFX_IMPORT_DATA
#ifndef PASCAL
#define PASCAL __stdcall
#endif
#ifndef CALLBACK
#define CALLBACK __stdcall
#endif

#define DEBUG_NEW new
#define UNUSED(x)
#define UNUSED_ALWAYS(x) (void)(x)

/////////////////////////////////////////////////////////////////////////////
// Diagnostics

class CObject;
class CRuntimeClass;
class CArchive;
class CDumpContext;
class CException;

BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);
// Replaces what a failed ASSERT does (by default: report it to the debugger output and break only when a
// debugger is attached). The handler answers TRUE to break. Test programs install one that fails the running
// test. Returns the previous handler.
typedef BOOL (AFXAPI* AFX_ASSERT_FAILED_HANDLER)(LPCSTR lpszFileName, int nLine);
AFX_ASSERT_FAILED_HANDLER AFXAPI AfxSetAssertFailedHandler(AFX_ASSERT_FAILED_HANDLER pfnHandler);
void AFX_CDECL AfxTraceV(LPCTSTR lpszFormat, va_list args);
void AFX_CDECL AfxTraceImpl(LPCTSTR lpszFormat, ...);
void AFX_CDECL AfxTraceImplA(LPCSTR lpszFormat, ...);
void AFXAPI AfxDebugBreak();
void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine);

inline BOOL AFXAPI AfxIsValidAddress(const void* p, UINT_PTR nBytes, BOOL bReadWrite = TRUE)
{
    return p != NULL || nBytes == 0;
}
inline BOOL AFXAPI AfxIsValidString(LPCWSTR psz, int nLength = -1) { return psz != NULL; }
inline BOOL AFXAPI AfxIsValidString(LPCSTR psz, int nLength = -1) { return psz != NULL; }

#ifdef _DEBUG
#define ASSERT(f) \
    do { if (!(f) && AfxAssertFailedLine(__FILE__, __LINE__)) AfxDebugBreak(); } while (0)
#define VERIFY(f) ASSERT(f)
#define ASSERT_VALID(pOb) AfxAssertValidObject((const CObject*)(pOb), __FILE__, __LINE__)
#define DEBUG_ONLY(f) (f)
#define TRACE(...) AfxTrace(__VA_ARGS__)
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(pOb) ((void)0)
#define DEBUG_ONLY(f) ((void)0)
#define TRACE(...) ((void)0)
#endif

#define TRACE0(sz) TRACE(_T("%s"), _T(sz))
#define TRACE1(sz, p1) TRACE(_T(sz), p1)
#define TRACE2(sz, p1, p2) TRACE(_T(sz), p1, p2)
#define TRACE3(sz, p1, p2, p3) TRACE(_T(sz), p1, p2, p3)

#define ASSERT_POINTER(p, type) ASSERT(((p) != NULL) && AfxIsValidAddress((p), sizeof(type), FALSE))
#define ASSERT_NULL_OR_POINTER(p, type) ASSERT(((p) == NULL) || AfxIsValidAddress((p), sizeof(type), FALSE))
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define AFXASSUME(cond) ASSERT(cond)
#define ATLASSERT(expr) ASSERT(expr)
#define ATLVERIFY(expr) VERIFY(expr)
#define ATLENSURE(expr) ENSURE(expr)
#define ATLTRACE TRACE
#define ATLTRACE2(cat, level, ...) TRACE(__VA_ARGS__)

// ENSURE checks at run time in every build: a failed check throws instead of running on with bad data.
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
#define ENSURE_THROW(cond, exception) \
    do { int _afx_ensure_ok = !!(cond); ASSERT(_afx_ensure_ok); if (!_afx_ensure_ok) { exception; } } while (0)
#define ENSURE(cond) ENSURE_THROW(cond, ::AfxThrowInvalidArgException())
#define ENSURE_ARG(cond) ENSURE_THROW(cond, ::AfxThrowInvalidArgException())
#define ENSURE_VALID(pOb) ENSURE_VALID_THROW(pOb, ::AfxThrowInvalidArgException())
#define ENSURE_VALID_THROW(pOb, exception) \
    do { ENSURE_THROW((pOb) != NULL, exception); ASSERT_VALID(pOb); } while (0)

/////////////////////////////////////////////////////////////////////////////
// Collection positions: an opaque pointer to an element node (collections in afxcoll.h and afxtempl.h).

struct __POSITION
{
};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

/////////////////////////////////////////////////////////////////////////////
// Module handles used to find resources (strings, dialogs, menus). Both default to the executable's module.

HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
HINSTANCE AFXAPI AfxGetInstanceHandle();
void AFXAPI AfxSetInstanceHandle(HINSTANCE hInst);
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);

/////////////////////////////////////////////////////////////////////////////
// Strings and geometry (needed by the classes below)

#include "afxstr.h"
#include "atltypes.h"

// The TRACE worker: a template so that CString arguments reach the formatter as character pointers.
template <typename... Args>
inline void AfxTrace(LPCTSTR lpszFormat, const Args&... args)
{
    AfxTraceImpl(lpszFormat, AfxFormatArg(args)...);
}
template <typename... Args>
inline void AfxTrace(LPCSTR lpszFormat, const Args&... args)
{
    AfxTraceImplA(lpszFormat, AfxFormatArg(args)...);
}

/////////////////////////////////////////////////////////////////////////////
// Run-time class information

// Flag ORed into a serial class's schema: the class reads older schemas itself (CArchive::GetObjectSchema).
#define VERSIONABLE_SCHEMA (0x80000000)

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                              // 0xFFFF for classes that are not serial
    CObject* (PASCAL* m_pfnCreateObject)();      // NULL for classes without dynamic creation
    CRuntimeClass* m_pBaseClass;

    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // Lookup by class name in the registry of every class that used an IMPLEMENT_ macro.
    static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
    static CRuntimeClass* PASCAL FromName(LPCWSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCWSTR lpszClassName);

    // Writing and reading the class reference in an archive; defined with CArchive.
    void Store(CArchive& ar) const;
    static CRuntimeClass* PASCAL Load(CArchive& ar, UINT* pwSchemaNum);

    CRuntimeClass* m_pNextClass;                 // registry link
    const struct AFX_CLASSINIT* m_pClassInit;
};

// Adds a class to the registry at static initialisation time.
struct AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};
void AFXAPI AfxClassInit(CRuntimeClass* pNewClass);
// The first registered class; walk m_pNextClass for the rest.
CRuntimeClass* AFXAPI AfxGetFirstRuntimeClass();

#define _RUNTIME_CLASS(class_name) ((CRuntimeClass*)(&class_name::class##class_name))
#define RUNTIME_CLASS(class_name) _RUNTIME_CLASS(class_name)

#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

#define _DECLARE_DYNCREATE(class_name) DECLARE_DYNCREATE(class_name)

// The object as a pointer to class_name when it is one (IsKindOf), else NULL; STATIC_DOWNCAST asserts that
// it is one.
CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);
CObject* AFXAPI AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject);
#define DYNAMIC_DOWNCAST(class_name, object) \
    ((class_name*)AfxDynamicDownCast(RUNTIME_CLASS(class_name), (CObject*)(object)))
#define STATIC_DOWNCAST(class_name, object) \
    ((class_name*)AfxStaticDownCast(RUNTIME_CLASS(class_name), (CObject*)(object)))

#define DECLARE_SERIAL(class_name) \
    _DECLARE_DYNCREATE(class_name) \
    friend CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew, class_init) \
    CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class class_name), wSchema, pfnNew, RUNTIME_CLASS(base_class_name), NULL, class_init }; \
    static const AFX_CLASSINIT _afx_init_##class_name(RUNTIME_CLASS(class_name)); \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject, NULL)

// The extraction operator reads through CArchive::ReadObject, which checks the stored class against ours.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject, NULL) \
    CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb) \
    { \
        pOb = (class_name*)ar.ReadObject(RUNTIME_CLASS(class_name)); \
        return ar; \
    }

/////////////////////////////////////////////////////////////////////////////
// CObject

class CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    static CRuntimeClass classCObject;

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    void operator=(const CObject&) = delete;
};

/////////////////////////////////////////////////////////////////////////////
// CDumpContext: diagnostic output to the debugger

class CDumpContext
{
public:
    CDumpContext() = default;

    int GetDepth() const { return m_nDepth; }
    void SetDepth(int nNewDepth) { m_nDepth = nNewDepth; }

    CDumpContext& operator<<(LPCSTR lpsz);
    CDumpContext& operator<<(LPCWSTR lpsz);
    CDumpContext& operator<<(const CStringW& str) { return *this << str.GetString(); }
    CDumpContext& operator<<(const CStringA& str) { return *this << str.GetString(); }
    CDumpContext& operator<<(const void* lp);
    CDumpContext& operator<<(const CObject* pOb);
    CDumpContext& operator<<(const CObject& ob) { return *this << &ob; }
    CDumpContext& operator<<(BYTE by) { return *this << (UINT)by; }
    CDumpContext& operator<<(WORD w) { return *this << (UINT)w; }
    CDumpContext& operator<<(int n);
    CDumpContext& operator<<(UINT u);
    CDumpContext& operator<<(LONG l);
    CDumpContext& operator<<(DWORD dw);
    CDumpContext& operator<<(LONGLONG n);
    CDumpContext& operator<<(ULONGLONG n);
    CDumpContext& operator<<(float f) { return *this << (double)f; }
    CDumpContext& operator<<(double d);
    CDumpContext& operator<<(HWND h) { return *this << (const void*)h; }
    CDumpContext& operator<<(HDC h) { return *this << (const void*)h; }
    CDumpContext& operator<<(HMENU h) { return *this << (const void*)h; }
    CDumpContext& operator<<(HACCEL h) { return *this << (const void*)h; }
    CDumpContext& operator<<(HFONT h) { return *this << (const void*)h; }
    void HexDump(LPCTSTR lpszLine, BYTE* pby, int nBytes, int nWidth);
    void Flush() {}

private:
    int m_nDepth = 0;
};

extern CDumpContext afxDump;

/////////////////////////////////////////////////////////////////////////////
// Exceptions. Thrown as heap pointers (THROW(new CMyException)), caught as pointers, released with Delete().

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL bAutoDelete = TRUE);
    virtual ~CException() = default;

    // Frees the object unless it is a static one (m_bAutoDelete FALSE).
    void Delete();

    // Derived classes override the const form; the other one forwards to it.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL);
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete;
};

// An exception with a message string from the string table.
class CSimpleException : public CException
{
    DECLARE_DYNAMIC(CSimpleException)
public:
    CSimpleException() : CException(TRUE) {}
    explicit CSimpleException(BOOL bAutoDelete) : CException(bAutoDelete) {}

    void InitString();
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) override
    {
        return static_cast<const CSimpleException*>(this)->GetErrorMessage(lpszError, nMaxError, pnHelpContext);
    }

protected:
    // The resource id of the message and the English text used when the resource is not present.
    virtual UINT MessageId() const { return 0; }
    virtual LPCTSTR DefaultMessage() const { return _T("An unknown error has occurred."); }
};

class CMemoryException : public CSimpleException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() = default;
    explicit CMemoryException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
protected:
    UINT MessageId() const override;
    LPCTSTR DefaultMessage() const override { return _T("Out of memory."); }
};

class CNotSupportedException : public CSimpleException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException() = default;
    explicit CNotSupportedException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
protected:
    UINT MessageId() const override;
    LPCTSTR DefaultMessage() const override { return _T("An unsupported operation was attempted."); }
};

class CInvalidArgException : public CSimpleException
{
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException() = default;
    explicit CInvalidArgException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
protected:
    UINT MessageId() const override;
    LPCTSTR DefaultMessage() const override { return _T("Encountered an improper argument."); }
};

class CResourceException : public CSimpleException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() = default;
    explicit CResourceException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
protected:
    UINT MessageId() const override;
    LPCTSTR DefaultMessage() const override { return _T("A required resource was unavailable."); }
};

class CUserException : public CSimpleException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException() = default;
    explicit CUserException(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {}
protected:
    UINT MessageId() const override;
    LPCTSTR DefaultMessage() const override { return _T("Unknown error."); }
};

// For GetErrorMessage overrides: clears the help context and copies the message, cut to nMaxError characters
// with the terminator; FALSE (nothing copied) without a buffer.
BOOL AFXAPI AfxCopyErrorMessage(LPCTSTR lpszMessage, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext);
// The message of a file or archive exception: %1 in the pattern becomes the file name, or "an unnamed file".
CString AFXAPI AfxFileErrorMessage(LPCTSTR lpszPattern, const CString& strFileName);

// CMemoryException is thrown as a static object (m_bAutoDelete FALSE): no allocation when memory is short.
[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowResourceException();
[[noreturn]] void AFXAPI AfxThrowUserException();
// (AfxThrowInvalidArgException is declared above, with ENSURE.)
// Maps an HRESULT to the matching exception (E_OUTOFMEMORY, E_INVALIDARG, others: not supported).
[[noreturn]] void AFXAPI AtlThrowImpl(HRESULT hr);
#define AtlThrow(hr) AtlThrowImpl(hr)

// The TRY/CATCH macros keep a link per TRY block: an exception caught by CATCH and not passed on with
// THROW_LAST or THROW is deleted at END_CATCH. Calling e->Delete() inside the CATCH block is also right:
// Delete() unhooks the exception from the link, so it is freed once.
struct AFX_EXCEPTION_LINK
{
    AFX_EXCEPTION_LINK();
    ~AFX_EXCEPTION_LINK();
    AFX_EXCEPTION_LINK(const AFX_EXCEPTION_LINK&) = delete;
    AFX_EXCEPTION_LINK& operator=(const AFX_EXCEPTION_LINK&) = delete;

    AFX_EXCEPTION_LINK* m_pLinkPrev;
    CException* m_pException;
};

// Unhooks an exception from every open TRY link (it is being thrown on or deleted).
void AFXAPI AfxUnhookException(CException* pException);
// THROW_LAST: the innermost CATCH passes its exception on.
void AFXAPI AfxThrowLastCleanup();

template <class E>
inline E* AfxPrepareThrow(E* pException)
{
    AfxUnhookException(pException);
    return pException;
}

#define TRY { AFX_EXCEPTION_LINK _afxExceptionLink; try {
#define CATCH(class, e) } catch (class* e) { \
    ASSERT(e->IsKindOf(RUNTIME_CLASS(class))); _afxExceptionLink.m_pException = e;
#define AND_CATCH(class, e) } catch (class* e) { \
    ASSERT(e->IsKindOf(RUNTIME_CLASS(class))); _afxExceptionLink.m_pException = e;
#define END_CATCH } }
#define CATCH_ALL(e) } catch (CException* e) { _afxExceptionLink.m_pException = e;
#define AND_CATCH_ALL(e) } catch (CException* e) { _afxExceptionLink.m_pException = e;
#define END_CATCH_ALL } }
#define END_TRY } catch (CException* _afx_e) { _afxExceptionLink.m_pException = _afx_e; } }
#define THROW(e) throw AfxPrepareThrow(e)
#define THROW_LAST() (AfxThrowLastCleanup(), throw)
#define DELETE_EXCEPTION(e) do { if (e) { (e)->Delete(); } } while (0)
#define NO_CPP_EXCEPTION(expr)

/////////////////////////////////////////////////////////////////////////////
// Time values, then the archive and file classes (their own headers)

#include "atltime.h"
#include "afxarch_.h"
#include "afxfile_.h"

#endif // __AFX_H__
