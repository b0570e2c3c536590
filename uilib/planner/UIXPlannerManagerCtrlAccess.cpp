// The planner's answers to accessibility clients.
#include "UIXAppointment.h"
#include "UIXPlannerManagerCtrl.h"
#include "UIXPlannerView.h"

namespace
{
BOOL IsSelfChild(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF;
}

HRESULT AnswerPlannerText(const CString& strText, BSTR* pszOut)
{
    if (strText.IsEmpty())
        return S_FALSE;
    *pszOut = strText.AllocSysString();
    return S_OK;
}

// Role and state accept the control itself and any VT_I4 child; a child of another type passes only with a zero
// long value.
BOOL IsRoleChildAccepted(const VARIANT& varChild)
{
    return varChild.vt == VT_I4 || varChild.lVal == 0;
}

// Name, value and description share one pattern: the view's text for the control itself, the first selected
// appointment's for any other child id, S_FALSE for an empty text.
HRESULT AnswerPlannerText(const CUIXPlannerManagerCtrl& planner, const VARIANT& varChild, BSTR* pszOut,
                          CString (CUIXPlannerView::*pfnView)() const, CString (CUIXAppointment::*pfnApp)() const)
{
    if (pszOut == NULL)
        return E_INVALIDARG;
    *pszOut = NULL;
    const CUIXPlannerView* pView = planner.GetCurrentView();
    if (pView == NULL)
        return S_FALSE;
    CString strText;
    if (IsSelfChild(varChild))
        strText = (pView->*pfnView)();
    else if (const CUIXAppointment* pApp = planner.GetFirstSelectedAppointment())
        strText = (pApp->*pfnApp)();
    return AnswerPlannerText(strText, pszOut);
}
} // namespace

HRESULT CUIXPlannerManagerCtrl::get_accChildCount(long* pcountChildren)
{
    if (pcountChildren == NULL)
        return E_INVALIDARG;
    *pcountChildren = 0;
    return S_OK;
}

HRESULT CUIXPlannerManagerCtrl::get_accChild(VARIANT /*varChild*/, IDispatch** ppdispChild)
{
    if (ppdispChild == NULL)
        return E_INVALIDARG;
    *ppdispChild = m_pStdObject;
    if (m_pStdObject != NULL)
        m_pStdObject->AddRef();
    return S_OK;
}


HRESULT CUIXPlannerManagerCtrl::get_accName(VARIANT varChild, BSTR* pszName)
{
    const HRESULT hr = AnswerPlannerText(*this, varChild, pszName, &CUIXPlannerView::GetAccName,
                                         &CUIXAppointment::GetAccName);
    if (pszName == NULL || m_pCurrentView == NULL || !IsSelfChild(varChild))
        return hr;
    // The control is the calendar, followed by its view's name when it has one.
    CString strName = _T("Calendar");
    if (*pszName != NULL) {
        strName += _T(" - ") + CString(*pszName);
        ::SysFreeString(*pszName);
    }
    *pszName = strName.AllocSysString();
    return S_OK;
}

HRESULT CUIXPlannerManagerCtrl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    return AnswerPlannerText(*this, varChild, pszValue, &CUIXPlannerView::GetAccValue, &CUIXAppointment::GetAccValue);
}

HRESULT CUIXPlannerManagerCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    return AnswerPlannerText(*this, varChild, pszDescription, &CUIXPlannerView::GetAccDescription,
                             &CUIXAppointment::GetAccDescription);
}

HRESULT CUIXPlannerManagerCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    if (pvarRole == NULL || !IsRoleChildAccepted(varChild))
        return E_INVALIDARG;
    ::VariantInit(pvarRole);
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_STATICTEXT;
    return S_OK;
}

HRESULT CUIXPlannerManagerCtrl::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    if (pvarState == NULL || !IsRoleChildAccepted(varChild))
        return E_INVALIDARG;
    ::VariantInit(pvarState);
    pvarState->vt = VT_I4;
    pvarState->lVal = STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY;
    return S_OK;
}

HRESULT CUIXPlannerManagerCtrl::get_accHelp(VARIANT /*varChild*/, BSTR* pszHelp)
{
    if (pszHelp != NULL)
        *pszHelp = NULL;
    return S_FALSE;
}

HRESULT CUIXPlannerManagerCtrl::get_accKeyboardShortcut(VARIANT /*varChild*/, BSTR* pszKeyboardShortcut)
{
    if (pszKeyboardShortcut != NULL)
        *pszKeyboardShortcut = NULL;
    return S_FALSE;
}

HRESULT CUIXPlannerManagerCtrl::put_accName(VARIANT /*varChild*/, BSTR /*szName*/)
{
    return S_FALSE;
}

HRESULT CUIXPlannerManagerCtrl::put_accValue(VARIANT /*varChild*/, BSTR /*szValue*/)
{
    return S_FALSE;
}

HRESULT CUIXPlannerManagerCtrl::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                            VARIANT varChild)
{
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL)
        return E_INVALIDARG;
    if (m_pCurrentView == NULL)
        return S_FALSE;
    if (IsSelfChild(varChild)) {
        CRect rect;
        GetWindowRect(rect);
        *pxLeft = rect.left;
        *pyTop = rect.top;
        *pcxWidth = rect.Width();
        *pcyHeight = rect.Height();
        return S_OK;
    }
    // An appointment has no location of its own to report; without one selected the id names nothing.
    return GetFirstSelectedAppointment() != NULL ? E_NOTIMPL : E_INVALIDARG;
}

HRESULT CUIXPlannerManagerCtrl::accHitTest(long xLeft, long yTop, VARIANT* pvarChild)
{
    if (pvarChild == NULL)
        return E_INVALIDARG;
    if (m_pCurrentView == NULL)
        return S_FALSE;
    ::VariantInit(pvarChild);
    pvarChild->vt = VT_I4;
    // The packed point stands for the selected appointment in the other answers.
    pvarChild->lVal = GetFirstSelectedAppointment() != NULL ? (LONG)MAKELONG(xLeft, yTop) : CHILDID_SELF;
    return S_OK;
}
