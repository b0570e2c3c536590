/*
 * Spreads the storage interface over a map of resources, each with a storage and an information
 * object. Calls that take an appointment are routed by the appointment's own resource id, with the
 * current resource as the fallback. The queries and RemoveAll follow the current resource alone: a
 * non-zero id narrows them to one storage, and 0 visits each in turn. AddResource lets neither id
 * 0 nor a NULL storage into the map, and the loops rely on this when they call the storages
 * unchecked.
 */
#include "UIXAppointmentMultiStorage.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CUIXAppointmentMultiStorage, CUIXAppointmentBaseMultiStorage)

CUIXAppointmentMultiStorage::XResource::~XResource()
{
    // Reached from RemoveResource and from the destructor of the multi-storage, so ownership is
    // settled in one place. A NULL information object is fine here, as deleting NULL does nothing.
    if (m_bOwns) {
        delete m_pStorage;
        delete m_pInfo;
    }
}

template <class Visit>
void CUIXAppointmentMultiStorage::ForEachResource(Visit visit) const
{
    // GetNextAssoc moves the position on before the visit. A visitor must not add or remove
    // resources, since the loop still holds a position in the map, and it cannot count on an
    // order.
    for (POSITION pos = m_mapResources.GetStartPosition(); pos != NULL;) {
        UINT nID = 0;
        XResource* pResource = NULL;
        m_mapResources.GetNextAssoc(pos, nID, pResource);
        visit(nID, pResource);
    }
}

CUIXAppointmentMultiStorage::CUIXAppointmentMultiStorage() : m_mapResources(10), m_nCurrentResource(0)
{
}

CUIXAppointmentMultiStorage::~CUIXAppointmentMultiStorage()
{
    // The map holds plain pointers and RemoveAll would only drop them, so the records are deleted
    // first.
    ForEachResource([](UINT, XResource* pResource) { delete pResource; });
    m_mapResources.RemoveAll();
}

/////////////////////////////////////////////////////////////////////////////
// Appointments

CUIXAppointmentBaseStorage* CUIXAppointmentMultiStorage::GetRoutedStorage(const CUIXAppointment* pApp,
                                                                        UINT& nResourceID) const
{
    // The appointment's own id wins: with resource 5 current, an appointment carrying 3 goes to
    // storage 3 and one carrying 0 to storage 5. With 0 on both sides the lookup finds nothing and
    // the result is NULL.
    nResourceID = pApp->GetResourceID() != 0 ? (UINT)pApp->GetResourceID() : m_nCurrentResource;
    return GetResourceStorage(nResourceID);
}

BOOL CUIXAppointmentMultiStorage::Add(CUIXAppointment* pApp)
{
    if (pApp == NULL)
        return FALSE;
    UINT nResourceID = 0;
    CUIXAppointmentBaseStorage* pStorage = GetRoutedStorage(pApp, nResourceID);
    if (pStorage == NULL)
        return FALSE;
    // Stamps the resolved id on the appointment, so that a later Update or Remove reaches the same
    // storage even after another resource became current.
    pApp->SetResourceID(nResourceID);
    return pStorage->Add(pApp);
}

BOOL CUIXAppointmentMultiStorage::Update(CUIXAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd)
{
    if (pApp == NULL)
        return FALSE;
    UINT nResourceID = 0;
    CUIXAppointmentBaseStorage* pStorage = GetRoutedStorage(pApp, nResourceID);
    // The routing uses the id the appointment carries now, so the storage that filed it is found
    // only while that id is unchanged.
    return pStorage != NULL && pStorage->Update(pApp, dtOld, bForceAdd);
}

BOOL CUIXAppointmentMultiStorage::Remove(CUIXAppointment* pApp)
{
    if (pApp == NULL)
        return FALSE;
    UINT nResourceID = 0;
    CUIXAppointmentBaseStorage* pStorage = GetRoutedStorage(pApp, nResourceID);
    return pStorage != NULL && pStorage->Remove(pApp);
}

BOOL CUIXAppointmentMultiStorage::RemoveAll()
{
    if (m_nCurrentResource != 0) {
        CUIXAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResource);
        return pStorage != NULL && pStorage->RemoveAll();
    }
    // Empties the storages but leaves the resources in the map.
    ForEachResource([](UINT, XResource* pResource) { pResource->m_pStorage->RemoveAll(); });
    return TRUE;
}

void CUIXAppointmentMultiStorage::Query(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst,
                                        const COleDateTime& dtLast)
{
    if (m_nCurrentResource != 0) {
        if (CUIXAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResource))
            pStorage->Query(arApps, dtFirst, dtLast);
        return;
    }
    // Each storage fills a scratch array that is cleared first and appended afterwards. Earlier
    // results thus survive a Query that empties its argument, and nothing is added twice by one
    // that appends.
    XUIXAppointmentArray arShare;
    ForEachResource([&](UINT, XResource* pResource) {
        arShare.RemoveAll();
        pResource->m_pStorage->Query(arShare, dtFirst, dtLast);
        arApps.Append(arShare);
    });
}

void CUIXAppointmentMultiStorage::QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFirst,
                                             const COleDateTime& dtLast)
{
    if (m_nCurrentResource != 0) {
        if (CUIXAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResource))
            pStorage->QueryTimes(arTimes, dtFirst, dtLast);
        return;
    }
    // No scratch array is needed, because QueryTimes is declared to append.
    ForEachResource([&](UINT, XResource* pResource) { pResource->m_pStorage->QueryTimes(arTimes, dtFirst, dtLast); });
}

void CUIXAppointmentMultiStorage::QueryAll(XUIXAppointmentArray& arApps)
{
    if (m_nCurrentResource != 0) {
        if (CUIXAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResource))
            pStorage->QueryAll(arApps);
        return;
    }
    XUIXAppointmentArray arShare;
    ForEachResource([&](UINT, XResource* pResource) {
        arShare.RemoveAll();
        pResource->m_pStorage->QueryAll(arShare);
        arApps.Append(arShare);
    });
}

BOOL CUIXAppointmentMultiStorage::IsEmpty() const
{
    // With 0 current, the answer tells whether there are resources, not whether their storages
    // hold appointments.
    if (m_nCurrentResource == 0)
        return m_mapResources.IsEmpty();
    const CUIXAppointmentBaseStorage* pStorage = GetResourceStorage(m_nCurrentResource);
    return pStorage != NULL && pStorage->IsEmpty();
}

CUIXAppointment* CUIXAppointmentMultiStorage::GetRecurrence(DWORD dwRecurrenceID) const
{
    // A recurrence id is looked up within one resource's storage; with 0 current the answer is
    // NULL.
    const CUIXAppointmentBaseStorage* pStorage = m_nCurrentResource != 0 ? GetResourceStorage(m_nCurrentResource) : NULL;
    return pStorage != NULL ? pStorage->GetRecurrence(dwRecurrenceID) : NULL;
}

/////////////////////////////////////////////////////////////////////////////
// Resources

BOOL CUIXAppointmentMultiStorage::AddResource(UINT nResourceID, CUIXAppointmentBaseStorage* pStorage,
                                              CObject* pInfo, BOOL bOwns)
{
    XResource* pResource = NULL;
    // The record is made only after these checks, so on FALSE the caller keeps both objects, even
    // with bOwns set.
    if (nResourceID == 0 || pStorage == NULL || m_mapResources.Lookup(nResourceID, pResource))
        return FALSE;
    m_mapResources.SetAt(nResourceID, new XResource(pStorage, pInfo, bOwns));
    // The first resource becomes current, also when the map had been emptied before. Later ones
    // leave the choice alone.
    if (m_mapResources.GetCount() == 1)
        m_nCurrentResource = nResourceID;
    return TRUE;
}

BOOL CUIXAppointmentMultiStorage::RemoveResource(UINT nResourceID)
{
    XResource* pResource = NULL;
    if (!m_mapResources.Lookup(nResourceID, pResource))
        return FALSE;
    // The entry goes before the record, so the map holds no dangling pointer while the destructors
    // run.
    m_mapResources.RemoveKey(nResourceID);
    delete pResource;
    // Falls back to all resources, since an id without a storage would make the queries find
    // nothing.
    if (m_nCurrentResource == nResourceID)
        m_nCurrentResource = 0;
    return TRUE;
}

CUIXAppointmentBaseStorage* CUIXAppointmentMultiStorage::GetResourceStorage(UINT nResourceID) const
{
    XResource* pResource = NULL;
    return m_mapResources.Lookup(nResourceID, pResource) ? pResource->m_pStorage : NULL;
}

CObject* CUIXAppointmentMultiStorage::GetResourceInfo(UINT nResourceID) const
{
    XResource* pResource = NULL;
    return m_mapResources.Lookup(nResourceID, pResource) ? pResource->m_pInfo : NULL;
}

int CUIXAppointmentMultiStorage::GetResourceCount() const
{
    return (int)m_mapResources.GetCount();
}

void CUIXAppointmentMultiStorage::GetResourceIDs(XUIXResourceIDArray& arIDs) const
{
    arIDs.RemoveAll();
    ForEachResource([&arIDs](UINT nID, XResource*) { arIDs.Add(nID); });
    // The map yields ids in no set order. For an empty array both ends are equal and the sort does
    // nothing.
    std::sort(arIDs.GetData(), arIDs.GetData() + arIDs.GetSize());
}

BOOL CUIXAppointmentMultiStorage::SetCurrentResource(UINT nResourceID)
{
    // 0 is accepted without a lookup because it is never a key; an unknown id leaves the current
    // resource as it was.
    if (nResourceID != 0 && GetResourceStorage(nResourceID) == NULL)
        return FALSE;
    m_nCurrentResource = nResourceID;
    return TRUE;
}
