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
    if (pszName == NULL)
        return E_INVALIDARG;
    *pszName = NULL;
    if (m_pCurrentView == NULL)
        return S_FALSE;
    CString strName;
    if (IsSelfChild(varChild)) {
        strName = _T("Calendar");
        const CString strView = m_pCurrentView->GetAccName();
        if (!strView.IsEmpty())
            strName += _T(" - ") + strView;
    } else if (const CUIXAppointment* pApp = GetFirstSelectedAppointment()) {
        strName = pApp->GetAccName();
    }
    return AnswerPlannerText(strName, pszName);
}

HRESULT CUIXPlannerManagerCtrl::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (pszValue == NULL)
        return E_INVALIDARG;
    *pszValue = NULL;
    if (m_pCurrentView == NULL)
        return S_FALSE;
    CString strValue;
    if (IsSelfChild(varChild))
        strValue = m_pCurrentView->GetAccValue();
    else if (const CUIXAppointment* pApp = GetFirstSelectedAppointment())
        strValue = pApp->GetAccValue();
    return AnswerPlannerText(strValue, pszValue);
}

HRESULT CUIXPlannerManagerCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription)
{
    if (pszDescription == NULL)
        return E_INVALIDARG;
    *pszDescription = NULL;
    if (m_pCurrentView == NULL)
        return S_FALSE;
    CString strDescription;
    if (IsSelfChild(varChild))
        strDescription = m_pCurrentView->GetAccDescription();
    else if (const CUIXAppointment* pApp = GetFirstSelectedAppointment())
        strDescription = pApp->GetAccDescription();
    return AnswerPlannerText(strDescription, pszDescription);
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
