// A property holding the image indexes of an appointment, in order.
//   CUIXAppointmentPropertyImages
#pragma once
#include "UIXAppointmentBaseProperty.h"

#include <afxtempl.h>

class CUIXAppointmentPropertyImages : public CUIXAppointmentBaseProperty
{
    DECLARE_SERIAL(CUIXAppointmentPropertyImages)
public:
    CUIXAppointmentPropertyImages();
    explicit CUIXAppointmentPropertyImages(const CList<int, int>& lstImages);
    virtual ~CUIXAppointmentPropertyImages();

    // The number of indexes (32 bits), then each index (32 bits). Loading appends to the indexes held.
    virtual void Serialize(CArchive& ar) override;

    virtual BOOL IsValid() const override;
    // Takes the indexes of another image property; other kinds are ignored.
    virtual void CopyFrom(const CUIXAppointmentBaseProperty& rProperty) override;
    // Equal to another image property with the same indexes in the same order.
    virtual BOOL IsEqual(const CUIXAppointmentBaseProperty& rProperty) const override;

    // Replaces the content of the caller's list by the indexes.
    void GetImages(CList<int, int>& lstImages) const;

    // Replaces the content of one index list by a copy of another's.
    static void CopyImageList(CList<int, int>& lstTarget, const CList<int, int>& lstSource);

protected:
    CList<int, int> m_lstImages;
};
