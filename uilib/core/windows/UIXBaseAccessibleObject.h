// The base of the library's windowless elements that answer Active Accessibility themselves (grid items and
// rows, ribbon elements): a command target exposing IAccessible, whose methods reach the virtual operations
// below. Derived elements fill the record; the base answers as an element without children.
//   CUIXBaseAccessibleObject
#pragma once
#include "UIXAccessibilityData.h"

#include <afxwin.h>
#include <oleacc.h>

class CUIXBaseAccessibleObject : public CCmdTarget
{
    DECLARE_DYNAMIC(CUIXBaseAccessibleObject)
public:
    CUIXBaseAccessibleObject();
    virtual ~CUIXBaseAccessibleObject();

    virtual HRESULT get_accParent(IDispatch** ppdispParent);
    virtual HRESULT get_accChildCount(long* pcountChildren);
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild);
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName);
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue);
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription);
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole);
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState);
    virtual HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp);
    virtual HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic);
    virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut);
    virtual HRESULT get_accFocus(VARIANT* pvarChild);
    virtual HRESULT get_accSelection(VARIANT* pvarChildren);
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction);
    virtual HRESULT accSelect(long flagsSelect, VARIANT varChild);
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild);
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt);
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild);
    virtual HRESULT accDoDefaultAction(VARIANT varChild);
    virtual HRESULT put_accName(VARIANT varChild, BSTR szName);
    virtual HRESULT put_accValue(VARIANT varChild, BSTR szValue);

    // The window that shows the element; NULL in the base.
    virtual CWnd* GetOwnerWnd();
    // Fills the object's own record for the 1-based child.
    virtual void FillChildAccData(int nChildId);
    // Fills the given record with this element's data.
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData);
    virtual BOOL IsAccEnabled();
    virtual void OnAccEvent(DWORD dwEvent);

    UIX_ACCESSIBILITY_DATA accData;

    BEGIN_INTERFACE_PART(Accessible, IAccessible)
    STDMETHOD(GetTypeInfoCount)(UINT* pctinfo);
    STDMETHOD(GetTypeInfo)(UINT itinfo, LCID lcid, ITypeInfo** pptinfo);
    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgdispid);
    STDMETHOD(Invoke)(DISPID dispidMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pdispparams,
                      VARIANT* pvarResult, EXCEPINFO* pexcepinfo, UINT* puArgErr);
    STDMETHOD(get_accParent)(IDispatch** ppdispParent);
    STDMETHOD(get_accChildCount)(long* pcountChildren);
    STDMETHOD(get_accChild)(VARIANT varChild, IDispatch** ppdispChild);
    STDMETHOD(get_accName)(VARIANT varChild, BSTR* pszName);
    STDMETHOD(get_accValue)(VARIANT varChild, BSTR* pszValue);
    STDMETHOD(get_accDescription)(VARIANT varChild, BSTR* pszDescription);
    STDMETHOD(get_accRole)(VARIANT varChild, VARIANT* pvarRole);
    STDMETHOD(get_accState)(VARIANT varChild, VARIANT* pvarState);
    STDMETHOD(get_accHelp)(VARIANT varChild, BSTR* pszHelp);
    STDMETHOD(get_accHelpTopic)(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic);
    STDMETHOD(get_accKeyboardShortcut)(VARIANT varChild, BSTR* pszKeyboardShortcut);
    STDMETHOD(get_accFocus)(VARIANT* pvarChild);
    STDMETHOD(get_accSelection)(VARIANT* pvarChildren);
    STDMETHOD(get_accDefaultAction)(VARIANT varChild, BSTR* pszDefaultAction);
    STDMETHOD(accSelect)(long flagsSelect, VARIANT varChild);
    STDMETHOD(accLocation)(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild);
    STDMETHOD(accNavigate)(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt);
    STDMETHOD(accHitTest)(long xLeft, long yTop, VARIANT* pvarChild);
    STDMETHOD(accDoDefaultAction)(VARIANT varChild);
    STDMETHOD(put_accName)(VARIANT varChild, BSTR szName);
    STDMETHOD(put_accValue)(VARIANT varChild, BSTR szValue);
    END_INTERFACE_PART(Accessible)

    DECLARE_INTERFACE_MAP()

protected:
    // Fills accData for self (through the owner window) or a child above 0; FALSE for any other id, whose
    // answer is E_INVALIDARG with cleared outputs.
    BOOL PrepareRecord(const VARIANT& varChild, BOOL& bSelf);
    HRESULT AnswerField(const VARIANT& varChild, CString UIX_ACCESSIBILITY_DATA::*pField, BSTR* pszOut);
    HRESULT AnswerNumber(const VARIANT& varChild, int UIX_ACCESSIBILITY_DATA::*pField, VARIANT* pvarOut);
};
