/*
 * Supplies the behaviour of a property that has no value; derived kinds override it, while
 * CreateCopy serves them all by pairing the runtime class with the virtual CopyFrom.
 */
#include "UIXAppointmentBaseProperty.h"

IMPLEMENT_SERIAL(CUIXAppointmentBaseProperty, CObject, VERSIONABLE_SCHEMA | 1)

CUIXAppointmentBaseProperty::CUIXAppointmentBaseProperty() = default;

CUIXAppointmentBaseProperty::~CUIXAppointmentBaseProperty() = default;

BOOL CUIXAppointmentBaseProperty::IsValid() const
{
    return FALSE;
}

void CUIXAppointmentBaseProperty::CopyFrom(const CUIXAppointmentBaseProperty& /*rProperty*/)
{
}

BOOL CUIXAppointmentBaseProperty::IsEqual(const CUIXAppointmentBaseProperty& rProperty) const
{
    return this == &rProperty;
}

BOOL CUIXAppointmentBaseProperty::IsNotEqual(const CUIXAppointmentBaseProperty& rProperty) const
{
    // Goes through the virtual IsEqual, so a derived kind that overrides IsEqual gets a matching
    // answer here.
    return !IsEqual(rProperty);
}

CUIXAppointmentBaseProperty* CUIXAppointmentBaseProperty::CreateCopy() const
{
    CUIXAppointmentBaseProperty* pCopy = (CUIXAppointmentBaseProperty*)GetRuntimeClass()->CreateObject();
    if (pCopy != NULL)
        pCopy->CopyFrom(*this);
    return pCopy;
}
