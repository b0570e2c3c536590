// Active Accessibility of windows: the IAccessible a window hands out for WM_GETOBJECT, whose calls reach
// the window's virtual accessibility operations, and their defaults through the system's standard object.
#include "afxwinimpl_.h"

namespace {

// The IAccessible of one window. The window holds one reference; clients hold theirs. When the window
// goes, the link is cut and every call answers "disconnected".
class CAccessibleProxy : public IAccessible
{
public:
    // The proxy keeps a plain back pointer to the window and takes no ownership, so the window has
    // to call Disconnect before it goes away.
    explicit CAccessibleProxy(CWnd* pWnd) : m_pWnd(pWnd) {}

    // Clearing the pointer leaves the proxy itself alive for clients that still hold references;
    // from then on the forwarding methods return RPC_E_DISCONNECTED instead of touching the
    // window.
    void Disconnect() { m_pWnd = NULL; }

    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override
    {
        // A null out pointer is refused first, because both outcomes below write through it.
        if (ppv == NULL)
            return E_POINTER;
        // IAccessible derives from IDispatch, which derives from IUnknown, in a single inheritance
        // chain, so one pointer serves all three interfaces and the object keeps one COM identity.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, IID_IAccessible)) {
            *ppv = static_cast<IAccessible*>(this);
            // The caller receives its own reference and must balance it with Release.
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return (ULONG)::InterlockedIncrement(&m_nRef); }
    STDMETHOD_(ULONG, Release)() override
    {
        // The decremented count is kept in a local because m_nRef no longer exists once the object
        // has deleted itself.
        LONG nRef = ::InterlockedDecrement(&m_nRef);
        if (nRef == 0)
            delete this;
        return (ULONG)nRef;
    }

    // No type information: clients use the IAccessible methods directly.
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override
    {
        if (pctinfo == NULL)
            return E_POINTER;
        *pctinfo = 0;
        return S_OK;
    }
    STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo** ppTInfo) override
    {
        // The out pointer is cleared even though the call fails, so a caller that ignores the
        // result doesn't use a stale pointer.
        if (ppTInfo != NULL)
            *ppTInfo = NULL;
        return E_NOTIMPL;
    }
    // Late binding by name is refused here and in Invoke, which matches the type information count
    // of zero.
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

// The expansion returns on both paths, so it has to be the last thing in a method body. On a
// disconnected proxy the out parameters are left as the caller passed them.
#define AFX_ACC_FORWARD_(call) \
    if (m_pWnd == NULL) \
        return RPC_E_DISCONNECTED; \
    return m_pWnd->call;

    STDMETHOD(get_accParent)(IDispatch** ppdispParent) override { AFX_ACC_FORWARD_(get_accParent(ppdispParent)) }
    STDMETHOD(get_accChildCount)(long* pcountChildren) override
    {
        AFX_ACC_FORWARD_(get_accChildCount(pcountChildren))
    }
    STDMETHOD(get_accChild)(VARIANT varChild, IDispatch** ppdispChild) override
    {
        AFX_ACC_FORWARD_(get_accChild(varChild, ppdispChild))
    }
    STDMETHOD(get_accName)(VARIANT varChild, BSTR* pszName) override { AFX_ACC_FORWARD_(get_accName(varChild, pszName)) }
    STDMETHOD(get_accValue)(VARIANT varChild, BSTR* pszValue) override
    {
        AFX_ACC_FORWARD_(get_accValue(varChild, pszValue))
    }
    STDMETHOD(get_accDescription)(VARIANT varChild, BSTR* pszDescription) override
    {
        AFX_ACC_FORWARD_(get_accDescription(varChild, pszDescription))
    }
    STDMETHOD(get_accRole)(VARIANT varChild, VARIANT* pvarRole) override
    {
        AFX_ACC_FORWARD_(get_accRole(varChild, pvarRole))
    }
    STDMETHOD(get_accState)(VARIANT varChild, VARIANT* pvarState) override
    {
        AFX_ACC_FORWARD_(get_accState(varChild, pvarState))
    }
    STDMETHOD(get_accHelp)(VARIANT varChild, BSTR* pszHelp) override { AFX_ACC_FORWARD_(get_accHelp(varChild, pszHelp)) }
    STDMETHOD(get_accHelpTopic)(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) override
    {
        AFX_ACC_FORWARD_(get_accHelpTopic(pszHelpFile, varChild, pidTopic))
    }
    STDMETHOD(get_accKeyboardShortcut)(VARIANT varChild, BSTR* pszKeyboardShortcut) override
    {
        AFX_ACC_FORWARD_(get_accKeyboardShortcut(varChild, pszKeyboardShortcut))
    }
    STDMETHOD(get_accFocus)(VARIANT* pvarChild) override { AFX_ACC_FORWARD_(get_accFocus(pvarChild)) }
    STDMETHOD(get_accSelection)(VARIANT* pvarChildren) override { AFX_ACC_FORWARD_(get_accSelection(pvarChildren)) }
    STDMETHOD(get_accDefaultAction)(VARIANT varChild, BSTR* pszDefaultAction) override
    {
        AFX_ACC_FORWARD_(get_accDefaultAction(varChild, pszDefaultAction))
    }
    STDMETHOD(accSelect)(long flagsSelect, VARIANT varChild) override
    {
        AFX_ACC_FORWARD_(accSelect(flagsSelect, varChild))
    }
    STDMETHOD(accLocation)(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override
    {
        AFX_ACC_FORWARD_(accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild))
    }
    STDMETHOD(accNavigate)(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override
    {
        AFX_ACC_FORWARD_(accNavigate(navDir, varStart, pvarEndUpAt))
    }
    STDMETHOD(accHitTest)(long xLeft, long yTop, VARIANT* pvarChild) override
    {
        AFX_ACC_FORWARD_(accHitTest(xLeft, yTop, pvarChild))
    }
    STDMETHOD(accDoDefaultAction)(VARIANT varChild) override { AFX_ACC_FORWARD_(accDoDefaultAction(varChild)) }
    STDMETHOD(put_accName)(VARIANT varChild, BSTR szName) override { AFX_ACC_FORWARD_(put_accName(varChild, szName)) }
    STDMETHOD(put_accValue)(VARIANT varChild, BSTR szValue) override
    {
        AFX_ACC_FORWARD_(put_accValue(varChild, szValue))
    }
#undef AFX_ACC_FORWARD_

private:
    // The destructor is private so that code outside the class can't delete the proxy or put it on
    // the stack; its life ends in Release when the count reaches zero.
    virtual ~CAccessibleProxy() = default;

    // The count starts at 1 for the window's own reference, so CreateAccessibleProxy stores the
    // new object without an AddRef.
    LONG m_nRef = 1;
    CWnd* m_pWnd;
};

} // namespace

// Drops both accessibility objects of a window. If one client still holds the proxy, its count
// goes from 2 to 1 here: the proxy survives with a null window pointer, and the client's last
// Release deletes it.
void AFXAPI AfxReleaseAccessibility(CWnd* pWnd)
{
    if (pWnd->m_pProxy != NULL) {
        // Disconnecting must come before Release, which may delete the proxy; the cast is needed
        // because Disconnect isn't part of IAccessible.
        static_cast<CAccessibleProxy*>(pWnd->m_pProxy)->Disconnect();
        pWnd->m_pProxy->Release();
        // With the pointer null, a repeated call does nothing and can't release the same reference
        // twice.
        pWnd->m_pProxy = NULL;
    }
    if (pWnd->m_pStdObject != NULL) {
        pWnd->m_pStdObject->Release();
        pWnd->m_pStdObject = NULL;
    }
}

// This only sets a flag; the proxy is created later, when OnGetObject receives the first matching
// request.
void CWnd::EnableActiveAccessibility()
{
    m_bEnableActiveAccessibility = TRUE;
}

// Creates the system's client-area object on first use and caches it. The returned pointer is
// borrowed: the window keeps the reference, so callers must not release it. The result is NULL
// without a window handle or when creation fails, and since a failure isn't cached, the next call
// tries again.
IAccessible* CWnd::GetStdAccessibleObject()
{
    if (m_pStdObject == NULL && m_hWnd != NULL) {
        void* pv = NULL;
        if (SUCCEEDED(::CreateStdAccessibleObject(m_hWnd, OBJID_CLIENT, IID_IAccessible, &pv)))
            m_pStdObject = static_cast<IAccessible*>(pv);
    }
    return m_pStdObject;
}

// Creates the proxy once and reuses it for later requests, so clients of the same window share one
// object. LresultFromObject packs it into a message result for the client described by wParam and
// takes the references it needs, leaving the window's own in place.
HRESULT CWnd::CreateAccessibleProxy(WPARAM wParam, LPARAM, LRESULT* plResult)
{
    if (plResult == NULL)
        return E_POINTER;
    if (m_pProxy == NULL)
        m_pProxy = new CAccessibleProxy(this);
    *plResult = ::LresultFromObject(IID_IAccessible, wParam, m_pProxy);
    // LresultFromObject reports failure as a negative HRESULT inside the LRESULT, so the value is
    // tested as an HRESULT; success gives S_OK and leaves the packed value in *plResult.
    return FAILED((HRESULT)*plResult) ? (HRESULT)*plResult : S_OK;
}

// Answers with the proxy only for the client area of a window that enabled accessibility. The cast
// in the test drops the upper half of lParam: in a 64-bit process 0x00000000FFFFFFFC would compare
// as 4294967292, but as a LONG it is -4, equal to OBJID_CLIENT.
LRESULT CWnd::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    // The object id arrives as a 32-bit value (OBJID_CLIENT is negative).
    if (m_bEnableActiveAccessibility && (LONG)(DWORD)lParam == OBJID_CLIENT) {
        LRESULT lResult = 0;
        if (SUCCEEDED(CreateAccessibleProxy(wParam, lParam, &lResult)))
            return lResult;
    }
    // Other object ids, windows without the flag and a failed proxy creation get the default
    // handling.
    return Default();
}

//////////////////////////////////////////////////////////////////////////////
// Defaults: what the standard object of the window answers

#define AFX_ACC_STD_(call) \
    IAccessible* pStd = GetStdAccessibleObject(); \
    return pStd != NULL ? pStd->call : E_FAIL;

// A client's call passes through the proxy to the window's operation, and these versions hand it
// on to the standard object with the arguments unchanged. They return E_FAIL when that object
// can't be obtained. An override can answer for what it knows and call the CWnd version for the
// rest.
HRESULT CWnd::get_accParent(IDispatch** ppdispParent) { AFX_ACC_STD_(get_accParent(ppdispParent)) }
HRESULT CWnd::get_accChildCount(long* pcountChildren) { AFX_ACC_STD_(get_accChildCount(pcountChildren)) }
HRESULT CWnd::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    AFX_ACC_STD_(get_accChild(varChild, ppdispChild))
}
HRESULT CWnd::get_accName(VARIANT varChild, BSTR* pszName) { AFX_ACC_STD_(get_accName(varChild, pszName)) }
HRESULT CWnd::get_accValue(VARIANT varChild, BSTR* pszValue) { AFX_ACC_STD_(get_accValue(varChild, pszValue)) }
HRESULT CWnd::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    AFX_ACC_STD_(get_accDescription(varChild, pszDescription))
}
HRESULT CWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole) { AFX_ACC_STD_(get_accRole(varChild, pvarRole)) }
HRESULT CWnd::get_accState(VARIANT varChild, VARIANT* pvarState) { AFX_ACC_STD_(get_accState(varChild, pvarState)) }
HRESULT CWnd::get_accHelp(VARIANT varChild, BSTR* pszHelp) { AFX_ACC_STD_(get_accHelp(varChild, pszHelp)) }
HRESULT CWnd::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic)
{
    AFX_ACC_STD_(get_accHelpTopic(pszHelpFile, varChild, pidTopic))
}
HRESULT CWnd::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    AFX_ACC_STD_(get_accKeyboardShortcut(varChild, pszKeyboardShortcut))
}
HRESULT CWnd::get_accFocus(VARIANT* pvarChild) { AFX_ACC_STD_(get_accFocus(pvarChild)) }
HRESULT CWnd::get_accSelection(VARIANT* pvarChildren) { AFX_ACC_STD_(get_accSelection(pvarChildren)) }
HRESULT CWnd::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    AFX_ACC_STD_(get_accDefaultAction(varChild, pszDefaultAction))
}
HRESULT CWnd::accSelect(long flagsSelect, VARIANT varChild) { AFX_ACC_STD_(accSelect(flagsSelect, varChild)) }
HRESULT CWnd::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild)
{
    AFX_ACC_STD_(accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild))
}
HRESULT CWnd::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    AFX_ACC_STD_(accNavigate(navDir, varStart, pvarEndUpAt))
}
HRESULT CWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) { AFX_ACC_STD_(accHitTest(xLeft, yTop, pvarChild)) }
HRESULT CWnd::accDoDefaultAction(VARIANT varChild) { AFX_ACC_STD_(accDoDefaultAction(varChild)) }
// The setters take the same route as the getters; by COM convention the string passed in still
// belongs to the caller.
HRESULT CWnd::put_accName(VARIANT varChild, BSTR szName) { AFX_ACC_STD_(put_accName(varChild, szName)) }
HRESULT CWnd::put_accValue(VARIANT varChild, BSTR szValue) { AFX_ACC_STD_(put_accValue(varChild, szValue)) }

#undef AFX_ACC_STD_
