// Properties by 32-bit id: an appointment's own (0 to 7), a recurrence rule's (100 on). The list owns its
// properties. A slot may hold NULL (the index operator makes one, an archive may carry one); every operation
// takes such a slot as a property of its own, equal only to another NULL slot.
//   CUIXAppointmentPropertyList
#pragma once
#include "UIXAppointmentBaseProperty.h"

#include <afxtempl.h>

class CUIXAppointmentPropertyList : public CObject
{
    DECLARE_SERIAL(CUIXAppointmentPropertyList)
public:
    CUIXAppointmentPropertyList();
    virtual ~CUIXAppointmentPropertyList();

    // The number of properties (32 bits), then per property its id (32 bits) and the property as an object.
    // Loading replaces the content; a property read is owned by this list alone.
    virtual void Serialize(CArchive& ar) override;
    // The same ids, each with an equal property; the order of the maps does not matter.
    virtual BOOL IsEqual(const CUIXAppointmentPropertyList& rList) const;
    virtual BOOL IsNotEqual(const CUIXAppointmentPropertyList& rList) const;

    // FALSE when the id is taken: the property then stays with the caller.
    BOOL Add(DWORD dwID, CUIXAppointmentBaseProperty* pProperty);
    void RemoveAll();
    // Replaces the content by copies of another list's properties.
    void CopyFrom(const CUIXAppointmentPropertyList& rList);

    CUIXAppointmentBaseProperty* Get(DWORD dwID) const;
    BOOL PropertyExists(DWORD dwID) const;
    int GetCount() const { return (int)m_mapProperties.GetCount(); }

    POSITION GetStartPosition() const { return m_mapProperties.GetStartPosition(); }
    void GetNextProperty(POSITION& rPos, DWORD& rID, CUIXAppointmentBaseProperty*& rProperty) const;

    // The slot of the id, made (holding NULL) when missing. A property put in it belongs to the list.
    CUIXAppointmentBaseProperty*& operator[](DWORD dwID) { return m_mapProperties[dwID]; }

protected:
    CMap<DWORD, DWORD, CUIXAppointmentBaseProperty*, CUIXAppointmentBaseProperty*> m_mapProperties;

private:
    CUIXAppointmentPropertyList(const CUIXAppointmentPropertyList&) = delete;
    void operator=(const CUIXAppointmentPropertyList&) = delete;
};
