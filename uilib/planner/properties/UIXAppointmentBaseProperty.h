// One value that the planner moves between appointments, recurrence rules and the exceptions of a series. A
// property travels through the archive's object protocol, so a list of them can hold any kind.
//   CUIXAppointmentBaseProperty
#pragma once
#include <afx.h>

class CUIXAppointmentBaseProperty : public CObject
{
    DECLARE_SERIAL(CUIXAppointmentBaseProperty)
public:
    CUIXAppointmentBaseProperty();
    virtual ~CUIXAppointmentBaseProperty();

    // The base holds no value: it is never valid and never takes a value from another property.
    virtual BOOL IsValid() const;
    virtual void CopyFrom(const CUIXAppointmentBaseProperty& rProperty);
    // The base is equal only to itself.
    virtual BOOL IsEqual(const CUIXAppointmentBaseProperty& rProperty) const;
    virtual BOOL IsNotEqual(const CUIXAppointmentBaseProperty& rProperty) const;

    // A new property of the same kind holding the same value; the caller owns it.
    CUIXAppointmentBaseProperty* CreateCopy() const;
};
