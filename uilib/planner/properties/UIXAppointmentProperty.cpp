/*
 * Keeps one value in a variant whose type is chosen by the constructor used. The As readers all go
 * through Converted, which works on a copy, so reading never changes the stored value or its type.
 * Copying and comparing first check that the other property is of this kind. Equality needs the
 * same type as well as the same value: the number 2 and a date two days into the calendar differ,
 * although each converts to the other.
 */
#include "UIXAppointmentProperty.h"

#include <comdef.h>

IMPLEMENT_SERIAL(CUIXAppointmentProperty, CUIXAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)

CUIXAppointmentProperty::CUIXAppointmentProperty() = default;

CUIXAppointmentProperty::CUIXAppointmentProperty(const COleDateTime& date)
{
    V_VT(&m_varValue) = VT_DATE;
    V_DATE(&m_varValue) = date.m_dt;
}

CUIXAppointmentProperty::CUIXAppointmentProperty(const COleDateTimeSpan& span)
{
    V_VT(&m_varValue) = VT_R8;
    V_R8(&m_varValue) = span.m_span;
}

CUIXAppointmentProperty::CUIXAppointmentProperty(BOOL bValue)
{
    V_VT(&m_varValue) = VT_BOOL;
    V_BOOL(&m_varValue) = bValue ? VARIANT_TRUE : VARIANT_FALSE;
}

CUIXAppointmentProperty::CUIXAppointmentProperty(const CString& strValue)
{
    // The explicit length keeps text with embedded null characters whole, and an empty string
    // still gets a BSTR of its own. The variant owns the BSTR from here on and frees it.
    BSTR bstr = ::SysAllocStringLen(strValue.GetString(), (UINT)strValue.GetLength());
    if (bstr == NULL)
        _com_issue_error(E_OUTOFMEMORY);
    V_VT(&m_varValue) = VT_BSTR;
    V_BSTR(&m_varValue) = bstr;
}

CUIXAppointmentProperty::CUIXAppointmentProperty(DWORD dwValue)
{
    V_VT(&m_varValue) = VT_I4;
    // The cast keeps the bits, not the sign: 0xFFFFFFFF is held as -1, and AsDWORD casts it back
    // to 0xFFFFFFFF. AsString would read it as "-1".
    V_I4(&m_varValue) = (LONG)dwValue;
}

CUIXAppointmentProperty::~CUIXAppointmentProperty() = default;

void CUIXAppointmentProperty::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_varValue;
        return;
    }
    // Loaded into a local first, so an archive exception leaves the present value as it was.
    COleVariant varLoaded;
    ar >> varLoaded;
    m_varValue = varLoaded;
}

BOOL CUIXAppointmentProperty::IsValid() const
{
    return V_VT(&m_varValue) != VT_EMPTY;
}

void CUIXAppointmentProperty::CopyFrom(const CUIXAppointmentBaseProperty& rProperty)
{
    const CUIXAppointmentProperty* pOther = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, &rProperty);
    if (pOther == NULL || pOther == this)
        return;
    // VariantCopy releases the old value and duplicates a text, so the two properties never share
    // a BSTR.
    HRESULT hr = ::VariantCopy(&m_varValue, const_cast<COleVariant*>(&pOther->m_varValue));
    if (FAILED(hr))
        _com_issue_error(hr);
}

BOOL CUIXAppointmentProperty::IsEqual(const CUIXAppointmentBaseProperty& rProperty) const
{
    if (this == &rProperty)
        return TRUE;
    const CUIXAppointmentProperty* pOther = DYNAMIC_DOWNCAST(CUIXAppointmentProperty, &rProperty);
    if (pOther == NULL)
        return FALSE;
    const VARIANT& a = m_varValue;
    const VARIANT& b = pOther->m_varValue;
    if (V_VT(&a) != V_VT(&b))
        return FALSE;
    switch (V_VT(&a)) {
    case VT_EMPTY:
    case VT_NULL:
        return TRUE;
    case VT_BSTR: {
        // A NULL BSTR has length 0, so it equals an empty text and never reaches memcmp.
        UINT nBytes = ::SysStringByteLen(V_BSTR(&a));
        return nBytes == ::SysStringByteLen(V_BSTR(&b)) &&
               (nBytes == 0 || memcmp(V_BSTR(&a), V_BSTR(&b), nBytes) == 0);
    }
    default:
        // A comparison that fails or involves a null gives another result than VARCMP_EQ and so
        // counts as unequal.
        return ::VarCmp(const_cast<VARIANT*>(&a), const_cast<VARIANT*>(&b), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
    }
}

COleVariant CUIXAppointmentProperty::Converted(VARTYPE vt) const
{
    COleVariant varResult;
    HRESULT hr = ::VariantChangeType(&varResult, const_cast<COleVariant*>(&m_varValue), 0, vt);
    if (FAILED(hr))
        _com_issue_error(hr);
    return varResult;
}

COleDateTime CUIXAppointmentProperty::AsDateTime() const
{
    // Through the double, so that every numeric type converts; a value outside the calendar is invalid.
    COleVariant varDays = Converted(VT_R8);
    return COleDateTime((DATE)V_R8(&varDays));
}

COleDateTimeSpan CUIXAppointmentProperty::AsDateTimeSpan() const
{
    COleVariant varDays = Converted(VT_R8);
    return COleDateTimeSpan(V_R8(&varDays));
}

BOOL CUIXAppointmentProperty::AsBOOL() const
{
    COleVariant varFlag = Converted(VT_BOOL);
    return V_BOOL(&varFlag) != VARIANT_FALSE;
}

CString CUIXAppointmentProperty::AsString() const
{
    COleVariant varText = Converted(VT_BSTR);
    return CString(V_BSTR(&varText), (int)::SysStringLen(V_BSTR(&varText)));
}

DWORD CUIXAppointmentProperty::AsDWORD() const
{
    // A fraction is rounded, not cut: 2.7 reads as 3. A number beyond the signed 32-bit range
    // raises the conversion error.
    COleVariant varNumber = Converted(VT_I4);
    return (DWORD)V_I4(&varNumber);
}
