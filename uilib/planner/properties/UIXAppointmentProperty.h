// A property holding one automation value: a date, a span of days, a flag, a text or a 32-bit number. The
// value reads back as any of these through the automation conversions; a value that does not convert raises
// the COM error of the conversion (_com_error).
//   CUIXAppointmentProperty
#pragma once
#include "UIXAppointmentBaseProperty.h"

#include <afxdisp.h>

class CUIXAppointmentProperty : public CUIXAppointmentBaseProperty
{
    DECLARE_SERIAL(CUIXAppointmentProperty)
public:
    CUIXAppointmentProperty();
    // VT_DATE; the date's status is not kept.
    explicit CUIXAppointmentProperty(const COleDateTime& date);
    // VT_R8, the span in days; its status is not kept.
    explicit CUIXAppointmentProperty(const COleDateTimeSpan& span);
    // VT_BOOL, VARIANT_TRUE for any non-zero value.
    explicit CUIXAppointmentProperty(BOOL bValue);
    // VT_BSTR.
    explicit CUIXAppointmentProperty(const CString& strValue);
    // VT_I4, the same 32 bits: colours, ids, counts and flags.
    explicit CUIXAppointmentProperty(DWORD dwValue);
    virtual ~CUIXAppointmentProperty();

    // The archive form is the variant's: its 16-bit type, then the value in that type's form.
    virtual void Serialize(CArchive& ar) override;

    // Valid once it holds a value (not VT_EMPTY).
    virtual BOOL IsValid() const override;
    // Takes the value of another value property; other kinds are ignored.
    virtual void CopyFrom(const CUIXAppointmentBaseProperty& rProperty) override;
    // Equal to another value property of the same type and value (texts compared byte for byte).
    virtual BOOL IsEqual(const CUIXAppointmentBaseProperty& rProperty) const override;

    const VARIANT& GetValue() const { return m_varValue; }

    COleDateTime AsDateTime() const;
    // Invalid outside plus or minus 3,615,897 days.
    COleDateTimeSpan AsDateTimeSpan() const;
    BOOL AsBOOL() const;
    CString AsString() const;
    DWORD AsDWORD() const;

protected:
    // A copy of the value as the given type; throws _com_error when it does not convert.
    COleVariant Converted(VARTYPE vt) const;

    COleVariant m_varValue;
};
