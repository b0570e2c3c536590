// CObject, run-time class information and its registry, diagnostics output, module handles.
#include "afx.h"

#include <stdio.h>

/////////////////////////////////////////////////////////////////////////////
// Registry of run-time classes: a singly linked list through m_pNextClass, filled during static
// initialisation (a plain pointer, so it is zero before any constructor runs).

static CRuntimeClass* g_pFirstClass = NULL;

// Adds a class to the registry once. Linking a class a second time would bend the list into a
// ring: with B before A, adding A again makes A point to B while B still points to A, and a search
// for an unknown name would never end.
void AFXAPI AfxClassInit(CRuntimeClass* pNewClass)
{
    for (CRuntimeClass* p = g_pFirstClass; p != NULL; p = p->m_pNextClass)
        if (p == pNewClass)
            return;
    // New classes go to the front, so FromName finds the latest registered one first if two share
    // a name.
    pNewClass->m_pNextClass = g_pFirstClass;
    g_pFirstClass = pNewClass;
}

// Lets a static object do the registering: its constructor runs during static initialisation,
// before main code looks up a class by name.
AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass)
{
    AfxClassInit(pNewClass);
}

CRuntimeClass* AFXAPI AfxGetFirstRuntimeClass()
{
    return g_pFirstClass;
}

// Schema 0xFFFF marks a class that cannot be serialized, which IsSerializable tests. The NULL base
// pointer is what ends the walk in IsDerivedFrom.
CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, NULL, NULL, NULL, NULL};
static const AFX_CLASSINIT _afx_init_CObject(&CObject::classCObject);

// Returns NULL both when the class has no factory function and when the factory throws, so callers
// have one failure to test for.
CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == NULL) {
        TRACE("Error: cannot create an object of class %hs: it is not DECLARE_DYNCREATE or DECLARE_SERIAL.\n",
              m_lpszClassName);
        return NULL;
    }
    CObject* pObject = NULL;
    TRY {
        pObject = (*m_pfnCreateObject)();
    }
    // The exception stops here and is not passed on; the TRY link frees it.
    CATCH_ALL(e) {
        pObject = NULL;
    }
    END_CATCH_ALL
    return pObject;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // The chain ends at CObject; the depth cap guards against a class list corrupted by a stray write.
    const CRuntimeClass* pClass = this;
    for (int nDepth = 0; pClass != NULL && nDepth < 1000; nDepth++) {
        // Classes are compared by address, not by name. The test comes before the step to the
        // base, so a class counts as derived from itself; a NULL argument gives FALSE because the
        // loop ends before comparing NULL.
        if (pClass == pBaseClass)
            return TRUE;
        pClass = pClass->m_pBaseClass;
    }
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    // A linear search with a case-sensitive match; only classes already registered through
    // AfxClassInit can be found.
    for (CRuntimeClass* p = g_pFirstClass; p != NULL; p = p->m_pNextClass)
        if (strcmp(p->m_lpszClassName, lpszClassName) == 0)
            return p;
    return NULL;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR lpszClassName)
{
    if (lpszClassName == NULL)
        return NULL;
    // Registered names are narrow, so the wide name is converted and handed to the narrow
    // overload.
    CStringA strName(lpszClassName);
    return FromName(strName.GetString());
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    // An unknown or NULL name ends as NULL here, the same result as a failed creation.
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass ? pClass->CreateObject() : NULL;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR lpszClassName)
{
    CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass ? pClass->CreateObject() : NULL;
}

/////////////////////////////////////////////////////////////////////////////
// CObject

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // Starts from the class of the actual object, so a base pointer to a derived object still
    // answers for the derived class.
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    // The run-time check happens on each call and NULL simply passes through as NULL.
    return pObject != NULL && pObject->IsKindOf(pClass) ? pObject : NULL;
}

CObject* AFXAPI AfxStaticDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    // The type is checked only by the assertion; the pointer is returned unchanged even when the
    // check fails, so the caller must already be sure of the type.
    ASSERT(pObject == NULL || pObject->IsKindOf(pClass));
    return pObject;
}

void CObject::Serialize(CArchive&)
{
    // Nothing to store at this level.
}

void CObject::AssertValid() const
{
    ASSERT(this != NULL);
}

void CObject::Dump(CDumpContext& dc) const
{
    // The cast to const void* matters: passing a CObject pointer would select the overload that
    // calls Dump, and the two would call each other without end.
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << (const void*)this << "\n";
}

/////////////////////////////////////////////////////////////////////////////
// Diagnostics

CDumpContext afxDump;

static AFX_ASSERT_FAILED_HANDLER _afxAssertFailedHandler = NULL;

AFX_ASSERT_FAILED_HANDLER AFXAPI AfxSetAssertFailedHandler(AFX_ASSERT_FAILED_HANDLER pfnHandler)
{
    // The old handler is returned so that a caller can put it back later; setting NULL restores
    // the default behaviour of AfxAssertFailedLine.
    AFX_ASSERT_FAILED_HANDLER pfnOld = _afxAssertFailedHandler;
    _afxAssertFailedHandler = pfnHandler;
    return pfnOld;
}

// The result tells the caller whether to break into the debugger, as AfxAssertValidObject shows.
// An installed handler replaces both the output and that decision.
BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    if (_afxAssertFailedHandler != NULL)
        return _afxAssertFailedHandler(lpszFileName, nLine);
    char szMessage[512];
    // snprintf cuts an overlong path to the buffer and still terminates the text.
    snprintf(szMessage, sizeof(szMessage), "Assertion failed: %s(%d)\n", lpszFileName ? lpszFileName : "?", nLine);
    OutputDebugStringA(szMessage);
    // Break only when someone can look at it; otherwise carry on, as a release build would.
    return IsDebuggerPresent();
}

void AFXAPI AfxDebugBreak()
{
    DebugBreak();
}

void AFXAPI AfxAssertValidObject(const CObject* pOb, LPCSTR lpszFileName, int nLine)
{
    // A null pointer is reported as a failed assertion at the caller's file and line, then the
    // function returns, because AssertValid cannot be called without an object.
    if (pOb == NULL) {
        if (AfxAssertFailedLine(lpszFileName, nLine))
            AfxDebugBreak();
        return;
    }
    pOb->AssertValid();
}

void AFX_CDECL AfxTraceV(LPCTSTR lpszFormat, va_list args)
{
    CString str;
    str.FormatV(lpszFormat, args);
    OutputDebugString(str);
}

void AFX_CDECL AfxTraceImpl(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    AfxTraceV(lpszFormat, args);
    va_end(args);
}

void AFX_CDECL AfxTraceImplA(LPCSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    // The narrow twin of AfxTraceImpl: format and output both stay narrow, with no detour through
    // wide text.
    CStringA str;
    str.FormatV(lpszFormat, args);
    va_end(args);
    OutputDebugStringA(str);
}

CDumpContext& CDumpContext::operator<<(LPCSTR lpsz)
{
    OutputDebugStringA(lpsz ? lpsz : "(NULL)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(LPCWSTR lpsz)
{
    OutputDebugStringW(lpsz ? lpsz : L"(NULL)");
    return *this;
}

namespace {

// One value in printf form, written as narrow text.
template <typename T>
CDumpContext& DumpFormatted(CDumpContext& dc, const char* pszFormat, T value)
{
    CStringA str;
    str.Format(pszFormat, value);
    // The text leaves through the narrow string overload, so all the numeric operators below share
    // one route to the debugger output.
    return dc << str.GetString();
}

}  // namespace

CDumpContext& CDumpContext::operator<<(const void* lp)
{
    return DumpFormatted(*this, "$%p", lp);
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb)
{
    if (pOb == NULL)
        return *this << "NULL";
    // Goes to the object's own Dump, so a derived class decides what is printed.
    pOb->Dump(*this);
    return *this;
}

CDumpContext& CDumpContext::operator<<(int n) { return DumpFormatted(*this, "%d", n); }
CDumpContext& CDumpContext::operator<<(UINT u) { return DumpFormatted(*this, "%u", u); }
CDumpContext& CDumpContext::operator<<(LONG l) { return DumpFormatted(*this, "%ld", l); }
CDumpContext& CDumpContext::operator<<(DWORD dw) { return DumpFormatted(*this, "%lu", dw); }
CDumpContext& CDumpContext::operator<<(LONGLONG n) { return DumpFormatted(*this, "%I64d", n); }
CDumpContext& CDumpContext::operator<<(ULONGLONG n) { return DumpFormatted(*this, "%I64u", n); }
CDumpContext& CDumpContext::operator<<(double d) { return DumpFormatted(*this, "%f", d); }

void CDumpContext::HexDump(LPCTSTR lpszLine, BYTE* pby, int nBytes, int nWidth)
{
    if (pby == NULL || nBytes <= 0 || nWidth <= 0)
        return;
    // One line of output per nWidth bytes, each starting with lpszLine. With 20 bytes and a width
    // of 16 the first line shows 16 values and the second 4, since the inner loop also stops at
    // nBytes.
    for (int i = 0; i < nBytes; i += nWidth) {
        CString strLine(lpszLine);
        for (int j = i; j < i + nWidth && j < nBytes; j++)
            strLine.AppendFormat(_T(" %02X"), pby[j]);
        strLine += _T("\n");
        *this << strLine.GetString();
    }
}

/////////////////////////////////////////////////////////////////////////////
// Module handles

static HINSTANCE g_hInstance = NULL;
// NULL means that no separate resource module is set, and lookups then use the instance handle.
static HINSTANCE g_hResource = NULL;

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    // Until a handle is set, the module of the running executable stands in.
    return g_hInstance ? g_hInstance : GetModuleHandle(NULL);
}

void AFXAPI AfxSetInstanceHandle(HINSTANCE hInst)
{
    g_hInstance = hInst;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return g_hResource ? g_hResource : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_hResource = hInstResource;
}

// Tries the resource module first and otherwise returns the instance module without searching it,
// so a caller's own lookup can still fail.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    if (FindResource(hInst, lpszName, lpszType) != NULL)
        return hInst;
    return AfxGetInstanceHandle();
}
