/*
 * Maps ids to properties held by pointer. The map frees only its own nodes, so whatever drops or
 * replaces an entry here deletes the property as well. Loading and CopyFrom therefore fill the
 * list with objects of its own, made by UIXReadOwnedObject and CreateCopy. Pointers handed out by
 * Get and GetNextProperty still belong to the list and last until their entry is removed or
 * replaced.
 */
#include "UIXAppointmentPropertyList.h"
#include "UIXPlannerArchive.h"

IMPLEMENT_SERIAL(CUIXAppointmentPropertyList, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// Two NULL slots are equal and a NULL slot differs from a property; otherwise the second
// property's virtual comparison decides.
BOOL ArePropertiesEqual(const CUIXAppointmentBaseProperty* pFirst, const CUIXAppointmentBaseProperty* pSecond)
{
    if (pFirst == NULL || pSecond == NULL)
        return pFirst == pSecond;
    return !pSecond->IsNotEqual(*pFirst);
}

} // namespace

CUIXAppointmentPropertyList::CUIXAppointmentPropertyList() : m_mapProperties(10)
{
}

CUIXAppointmentPropertyList::~CUIXAppointmentPropertyList()
{
    RemoveAll();
}

void CUIXAppointmentPropertyList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << (DWORD)m_mapProperties.GetCount();
        for (POSITION pos = m_mapProperties.GetStartPosition(); pos != NULL;) {
            DWORD dwID = 0;
            CUIXAppointmentBaseProperty* pProperty = NULL;
            m_mapProperties.GetNextAssoc(pos, dwID, pProperty);
            ar << dwID;
            ar.WriteObject(pProperty);
        }
        return;
    }
    // The old content goes first, so a read that throws part way leaves the list with the entries
    // read up to then.
    RemoveAll();
    DWORD dwCount = 0;
    ar >> dwCount;
    for (DWORD i = 0; i < dwCount; i++) {
        DWORD dwID = 0;
        ar >> dwID;
        // Read before the slot is made: if this throws, no NULL slot is left behind for the id.
        CUIXAppointmentBaseProperty* pProperty =
            (CUIXAppointmentBaseProperty*)UIXReadOwnedObject(ar, RUNTIME_CLASS(CUIXAppointmentBaseProperty));
        // An id stored twice keeps the later property.
        CUIXAppointmentBaseProperty*& rSlot = m_mapProperties[dwID];
        // A slot just made holds NULL, for which delete does nothing.
        delete rSlot;
        rSlot = pProperty;
    }
}

BOOL CUIXAppointmentPropertyList::IsEqual(const CUIXAppointmentPropertyList& rList) const
{
    // With equal counts it is enough to look up this list's ids in the other: ids 1, 2 against 1,
    // 3 fail at 2.
    if (GetCount() != rList.GetCount())
        return FALSE;
    for (POSITION pos = m_mapProperties.GetStartPosition(); pos != NULL;) {
        DWORD dwID = 0;
        CUIXAppointmentBaseProperty* pProperty = NULL;
        m_mapProperties.GetNextAssoc(pos, dwID, pProperty);
        CUIXAppointmentBaseProperty* pOther = NULL;
        // The result of Lookup is needed because a missing id and a NULL slot both leave pOther
        // NULL.
        if (!rList.m_mapProperties.Lookup(dwID, pOther) || !ArePropertiesEqual(pProperty, pOther))
            return FALSE;
    }
    return TRUE;
}

BOOL CUIXAppointmentPropertyList::IsNotEqual(const CUIXAppointmentPropertyList& rList) const
{
    return !IsEqual(rList);
}

BOOL CUIXAppointmentPropertyList::Add(DWORD dwID, CUIXAppointmentBaseProperty* pProperty)
{
    if (PropertyExists(dwID))
        return FALSE;
    m_mapProperties.SetAt(dwID, pProperty);
    return TRUE;
}

void CUIXAppointmentPropertyList::RemoveAll()
{
    for (POSITION pos = m_mapProperties.GetStartPosition(); pos != NULL;) {
        DWORD dwID = 0;
        CUIXAppointmentBaseProperty* pProperty = NULL;
        m_mapProperties.GetNextAssoc(pos, dwID, pProperty);
        delete pProperty;
    }
    m_mapProperties.RemoveAll();
}

void CUIXAppointmentPropertyList::CopyFrom(const CUIXAppointmentPropertyList& rList)
{
    // Copying a list to itself would delete the properties before they are copied.
    if (&rList == this)
        return;
    RemoveAll();
    for (POSITION pos = rList.m_mapProperties.GetStartPosition(); pos != NULL;) {
        DWORD dwID = 0;
        CUIXAppointmentBaseProperty* pProperty = NULL;
        rList.m_mapProperties.GetNextAssoc(pos, dwID, pProperty);
        // A NULL slot is copied as one, so the copy has the same count and ids as its source.
        m_mapProperties.SetAt(dwID, pProperty != NULL ? pProperty->CreateCopy() : NULL);
    }
}

CUIXAppointmentBaseProperty* CUIXAppointmentPropertyList::Get(DWORD dwID) const
{
    CUIXAppointmentBaseProperty* pProperty = NULL;
    m_mapProperties.Lookup(dwID, pProperty);
    // NULL stands for a missing id as well as for a NULL slot; PropertyExists tells them apart.
    return pProperty;
}

BOOL CUIXAppointmentPropertyList::PropertyExists(DWORD dwID) const
{
    CUIXAppointmentBaseProperty* pProperty = NULL;
    return m_mapProperties.Lookup(dwID, pProperty);
}

void CUIXAppointmentPropertyList::GetNextProperty(POSITION& rPos, DWORD& rID,
                                                  CUIXAppointmentBaseProperty*& rProperty) const
{
    m_mapProperties.GetNextAssoc(rPos, rID, rProperty);
}
