// The accessibility answers of a windowless element and its IAccessible interface part.
#include "UIXBaseAccessibleObject.h"

// Answers accessibility clients on behalf of an element that has no window of its own. A client's
// call enters through the embedded IAccessible part, which finds the outer object and passes the
// call to its operation. Text and number queries then meet in two helpers that have the record
// accData refilled through the filler hooks and copy one field out of it. That record is shared by
// these queries, so its content belongs to the latest one. The base hooks supply no owner window
// and no data; a derived element overrides them to give real answers.
IMPLEMENT_DYNAMIC(CUIXBaseAccessibleObject, CCmdTarget)

BEGIN_INTERFACE_MAP(CUIXBaseAccessibleObject, CCmdTarget)
    INTERFACE_PART(CUIXBaseAccessibleObject, IID_IAccessible, Accessible)
END_INTERFACE_MAP()

CUIXBaseAccessibleObject::CUIXBaseAccessibleObject()
{
    // Sets up MFC's m_xDispatch, to which the IAccessible part hands its four IDispatch methods;
    // without this call they would have no working implementation behind them.
    EnableAutomation();
}

// The derived part is already destroyed when this body runs, so a virtual call arriving during the
// disconnection gets the base answers. MFC starts the count at 1, so a count above 1 means that
// references are still outstanding.
CUIXBaseAccessibleObject::~CUIXBaseAccessibleObject()
{
    // Clients still holding the element are cut off; the extra reference keeps the disconnection from
    // releasing the object a second time.
    if (m_dwRef > 1) {
        ::InterlockedIncrement(&m_dwRef);
        ::CoDisconnectObject(GetControllingUnknown(), 0);
        // The references left over no longer count. MFC's base destructor asserts that the count
        // is at most 1, which the raised value would break.
        m_dwRef = 0;
    }
}

// Validates the child id and has accData filled for it. When it returns FALSE, bSelf tells the
// caller why: TRUE means that the element itself was asked for but has no live owner window, FALSE
// means that the id is unusable. Id 0 (CHILDID_SELF) goes to FillAccData, id 3 goes to
// FillChildAccData(3), and id -1 or a variant other than VT_I4 is refused.
BOOL CUIXBaseAccessibleObject::PrepareRecord(const VARIANT& varChild, BOOL& bSelf)
{
    bSelf = FALSE;
    if (varChild.vt != VT_I4)
        return FALSE;
    if (varChild.lVal == CHILDID_SELF) {
        // Set before the window check, so that a missing window is not mistaken for a bad
        // argument.
        bSelf = TRUE;
        CWnd* pOwner = GetOwnerWnd();
        // GetSafeHwnd accepts a NULL pointer, so this one test covers both no owner and an owner
        // whose window does not exist.
        if (pOwner->GetSafeHwnd() == NULL)
            return FALSE;
        FillAccData(pOwner, &accData);
        return TRUE;
    }
    if (varChild.lVal < 0)
        return FALSE;
    // The id is above 0 here. Whether the child exists is not checked, and the record is not
    // cleared first; both are left to the filler.
    FillChildAccData(varChild.lVal);
    return TRUE;
}

// Serves the text queries; the member pointer selects which string of the record to return. The
// output is set to NULL before the record is prepared, so a failed query never leaves the client
// an undefined pointer. On success the client receives its own BSTR and must free it.
HRESULT CUIXBaseAccessibleObject::AnswerField(const VARIANT& varChild, CString UIX_ACCESSIBILITY_DATA::*pField,
                                              BSTR* pszOut)
{
    if (pszOut == NULL)
        return E_INVALIDARG;
    *pszOut = NULL;
    BOOL bSelf;
    // An element without a live window answers S_OK with a NULL string, while a bad id is an
    // error.
    if (!PrepareRecord(varChild, bSelf))
        return bSelf ? S_OK : E_INVALIDARG;
    const CString& strValue = accData.*pField;
    // An empty string counts as no answer only for a child. Child 3 with an empty name gives
    // S_FALSE and NULL; the element itself with an empty name gives S_OK and a zero-length BSTR.
    if (!bSelf && strValue.IsEmpty())
        return S_FALSE;
    *pszOut = strValue.AllocSysString();
    return S_OK;
}

// The numeric counterpart of AnswerField, used for role and state. The variant is initialised
// rather than cleared, because an output argument may hold garbage on entry. It stays VT_EMPTY
// when the record cannot be prepared.
HRESULT CUIXBaseAccessibleObject::AnswerNumber(const VARIANT& varChild, int UIX_ACCESSIBILITY_DATA::*pField,
                                               VARIANT* pvarOut)
{
    if (pvarOut == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarOut);
    BOOL bSelf;
    if (!PrepareRecord(varChild, bSelf))
        return bSelf ? S_OK : E_INVALIDARG;
    // Zero is returned as a real value, VT_I4 with 0, and not as a missing one; a state of 0
    // simply has no bits set.
    pvarOut->vt = VT_I4;
    pvarOut->lVal = accData.*pField;
    return S_OK;
}

// Succeeds with a NULL parent; an element that can name its parent has to override this.
HRESULT CUIXBaseAccessibleObject::get_accParent(IDispatch** ppdispParent)
{
    if (ppdispParent == NULL)
        return E_INVALIDARG;
    *ppdispParent = NULL;
    return S_OK;
}

// Reports no children. An override that returns a count should go with a FillChildAccData that can
// fill those ids.
HRESULT CUIXBaseAccessibleObject::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = 0;
    return S_OK;
}

HRESULT CUIXBaseAccessibleObject::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = NULL;
    // S_FALSE with a NULL pointer tells the client that the child has no object of its own, so it
    // goes on querying this object with the child's id.
    return varChild.vt == VT_I4 ? S_FALSE : E_INVALIDARG;
}

HRESULT CUIXBaseAccessibleObject::get_accName(VARIANT varChild, BSTR* pszName)
{
    return AnswerField(varChild, &UIX_ACCESSIBILITY_DATA::name, pszName);
}

HRESULT CUIXBaseAccessibleObject::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return AnswerField(varChild, &UIX_ACCESSIBILITY_DATA::value, pszValue);
}

HRESULT CUIXBaseAccessibleObject::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return AnswerField(varChild, &UIX_ACCESSIBILITY_DATA::description, pszDescription);
}

HRESULT CUIXBaseAccessibleObject::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    return AnswerNumber(varChild, &UIX_ACCESSIBILITY_DATA::role, pvarRole);
}

HRESULT CUIXBaseAccessibleObject::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    return AnswerNumber(varChild, &UIX_ACCESSIBILITY_DATA::state, pvarState);
}

HRESULT CUIXBaseAccessibleObject::get_accHelp(VARIANT varChild, BSTR* pszHelp)
{
    if (pszHelp == NULL)
        return E_INVALIDARG;
    *pszHelp = NULL;
    // The element itself never offers help text, even if its filler would set some; the owner is
    // not asked. Only ids above 0 get past the next check to AnswerField.
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF)
        return S_FALSE;
    if (varChild.vt != VT_I4 || varChild.lVal < 0)
        return E_INVALIDARG;
    return AnswerField(varChild, &UIX_ACCESSIBILITY_DATA::help, pszHelp);
}

// Both outputs are optional, and each one supplied is reset before the call is declined.
HRESULT CUIXBaseAccessibleObject::get_accHelpTopic(BSTR* pszHelpFile, VARIANT, long* pidTopic)
{
    if (pszHelpFile != NULL)
        *pszHelpFile = NULL;
    if (pidTopic != NULL)
        *pidTopic = 0;
    return E_NOTIMPL;
}

HRESULT CUIXBaseAccessibleObject::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    return AnswerField(varChild, &UIX_ACCESSIBILITY_DATA::keyboardShortcut, pszKeyboardShortcut);
}

// Focus is not tracked here: the variant is left VT_EMPTY and the call reports that it is not
// implemented.
HRESULT CUIXBaseAccessibleObject::get_accFocus(VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChild);
    return E_NOTIMPL;
}

HRESULT CUIXBaseAccessibleObject::get_accSelection(VARIANT* pvarChildren)
{
    if (pvarChildren == NULL)
        return E_INVALIDARG;
    ::VariantInit(pvarChildren);
    return E_NOTIMPL;
}

HRESULT CUIXBaseAccessibleObject::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    return AnswerField(varChild, &UIX_ACCESSIBILITY_DATA::defaultAction, pszDefaultAction);
}

HRESULT CUIXBaseAccessibleObject::accSelect(long, VARIANT)
{
    return S_FALSE;
}

// Leaves the four outputs untouched, so an override that knows the position must write them
// itself. The location kept in accData is not consulted.
HRESULT CUIXBaseAccessibleObject::accLocation(long*, long*, long*, long*, VARIANT)
{
    return S_FALSE;
}

HRESULT CUIXBaseAccessibleObject::accNavigate(long, VARIANT, VARIANT*)
{
    return S_FALSE;
}

HRESULT CUIXBaseAccessibleObject::accHitTest(long, long, VARIANT*)
{
    return S_FALSE;
}

HRESULT CUIXBaseAccessibleObject::accDoDefaultAction(VARIANT)
{
    return S_FALSE;
}

HRESULT CUIXBaseAccessibleObject::put_accName(VARIANT, BSTR)
{
    return S_FALSE;
}

HRESULT CUIXBaseAccessibleObject::put_accValue(VARIANT, BSTR)
{
    return S_FALSE;
}

// With no owner, a query about the element itself ends in PrepareRecord and yields an empty S_OK
// answer. Overriding FillAccData alone therefore has no effect on those queries.
CWnd* CUIXBaseAccessibleObject::GetOwnerWnd()
{
    return NULL;
}

// Does nothing by default, so the record keeps its former content; an override should clear it
// before filling.
void CUIXBaseAccessibleObject::FillChildAccData(int) {}

void CUIXBaseAccessibleObject::FillAccData(CWnd*, UIX_ACCESSIBILITY_DATA*) {}

BOOL CUIXBaseAccessibleObject::IsAccEnabled()
{
    return TRUE;
}

void CUIXBaseAccessibleObject::OnAccEvent(DWORD) {}

//////////////////////////////////////////////////////////////////////////////
// The IAccessible part: every call goes to the object's virtual operation of the same name.

#define UIX_ACC_FORWARD_(call) \
    METHOD_PROLOGUE(CUIXBaseAccessibleObject, Accessible) \
    return pThis->call;

// The part keeps no count of its own. METHOD_PROLOGUE works out the outer object from the part's
// offset within it, and the reference is counted there, so all interfaces share one lifetime.
ULONG CUIXBaseAccessibleObject::XAccessible::AddRef()
{
    METHOD_PROLOGUE(CUIXBaseAccessibleObject, Accessible)
    return pThis->ExternalAddRef();
}

ULONG CUIXBaseAccessibleObject::XAccessible::Release()
{
    METHOD_PROLOGUE(CUIXBaseAccessibleObject, Accessible)
    return pThis->ExternalRelease();
}

// The outer object looks the interface up in its interface map, which lets a client move between
// IAccessible and the object's other interfaces.
HRESULT CUIXBaseAccessibleObject::XAccessible::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    METHOD_PROLOGUE(CUIXBaseAccessibleObject, Accessible)
    return (HRESULT)pThis->ExternalQueryInterface(&iid, ppvObj);
}

// This and the next three methods go to MFC's dispatch implementation, not to an operation of this
// class.
HRESULT CUIXBaseAccessibleObject::XAccessible::GetTypeInfoCount(UINT* pctinfo)
{
    UIX_ACC_FORWARD_(m_xDispatch.GetTypeInfoCount(pctinfo))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::GetTypeInfo(UINT itinfo, LCID lcid, ITypeInfo** pptinfo)
{
    UIX_ACC_FORWARD_(m_xDispatch.GetTypeInfo(itinfo, lcid, pptinfo))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                                             LCID lcid, DISPID* rgdispid)
{
    UIX_ACC_FORWARD_(m_xDispatch.GetIDsOfNames(riid, rgszNames, cNames, lcid, rgdispid))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::Invoke(DISPID dispidMember, REFIID riid, LCID lcid, WORD wFlags,
                                                      DISPPARAMS* pdispparams, VARIANT* pvarResult,
                                                      EXCEPINFO* pexcepinfo, UINT* puArgErr)
{
    UIX_ACC_FORWARD_(m_xDispatch.Invoke(dispidMember, riid, lcid, wFlags, pdispparams, pvarResult, pexcepinfo,
                                        puArgErr))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accParent(IDispatch** ppdispParent)
{
    // The macro supplies both the return and the closing semicolon, so its uses carry none.
    UIX_ACC_FORWARD_(get_accParent(ppdispParent))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accChildCount(long* pcountChildren)
{
    UIX_ACC_FORWARD_(get_accChildCount(pcountChildren))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accChild(VARIANT varChild, IDispatch** ppdispChild)
{
    UIX_ACC_FORWARD_(get_accChild(varChild, ppdispChild))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accName(VARIANT varChild, BSTR* pszName)
{
    UIX_ACC_FORWARD_(get_accName(varChild, pszName))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    UIX_ACC_FORWARD_(get_accValue(varChild, pszValue))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    UIX_ACC_FORWARD_(get_accDescription(varChild, pszDescription))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    UIX_ACC_FORWARD_(get_accRole(varChild, pvarRole))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    UIX_ACC_FORWARD_(get_accState(varChild, pvarState))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accHelp(VARIANT varChild, BSTR* pszHelp)
{
    UIX_ACC_FORWARD_(get_accHelp(varChild, pszHelp))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic)
{
    UIX_ACC_FORWARD_(get_accHelpTopic(pszHelpFile, varChild, pidTopic))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut)
{
    UIX_ACC_FORWARD_(get_accKeyboardShortcut(varChild, pszKeyboardShortcut))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accFocus(VARIANT* pvarChild)
{
    UIX_ACC_FORWARD_(get_accFocus(pvarChild))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accSelection(VARIANT* pvarChildren)
{
    UIX_ACC_FORWARD_(get_accSelection(pvarChildren))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction)
{
    UIX_ACC_FORWARD_(get_accDefaultAction(varChild, pszDefaultAction))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::accSelect(long flagsSelect, VARIANT varChild)
{
    UIX_ACC_FORWARD_(accSelect(flagsSelect, varChild))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::accLocation(long* pxLeft, long* pyTop, long* pcxWidth,
                                                           long* pcyHeight, VARIANT varChild)
{
    UIX_ACC_FORWARD_(accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt)
{
    UIX_ACC_FORWARD_(accNavigate(navDir, varStart, pvarEndUpAt))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    UIX_ACC_FORWARD_(accHitTest(xLeft, yTop, pvarChild))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::accDoDefaultAction(VARIANT varChild)
{
    UIX_ACC_FORWARD_(accDoDefaultAction(varChild))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::put_accName(VARIANT varChild, BSTR szName)
{
    UIX_ACC_FORWARD_(put_accName(varChild, szName))
}

HRESULT CUIXBaseAccessibleObject::XAccessible::put_accValue(VARIANT varChild, BSTR szValue)
{
    UIX_ACC_FORWARD_(put_accValue(varChild, szValue))
}

#undef UIX_ACC_FORWARD_
