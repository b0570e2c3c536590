// The multi-resource storage: one storage per resource id. An appointment goes to the storage of its own
// resource, or of the current one when it has none; a query or a clearing addresses the current resource, or
// every resource when all are current.
//   CUIXAppointmentMultiStorage
#pragma once
#include "UIXAppointmentBaseMultiStorage.h"

class CUIXAppointmentMultiStorage : public CUIXAppointmentBaseMultiStorage
{
    DECLARE_DYNCREATE(CUIXAppointmentMultiStorage)
public:
    CUIXAppointmentMultiStorage();
    virtual ~CUIXAppointmentMultiStorage();

    // Files the appointment with its resource, setting the resource id to the routed one; an appointment
    // without a resource is refused while all resources are current.
    virtual BOOL Add(CUIXAppointment* pApp) override;
    virtual BOOL Update(CUIXAppointment* pApp, const COleDateTime& dtOld, BOOL bForceAdd) override;
    virtual BOOL Remove(CUIXAppointment* pApp) override;
    virtual BOOL RemoveAll() override;
    // With all resources current the result is not emptied: each resource's sorted share is appended.
    virtual void Query(XUIXAppointmentArray& arApps, const COleDateTime& dtFirst, const COleDateTime& dtLast) override;
    virtual void QueryTimes(XUIXAppointmentTimesArray& arTimes, const COleDateTime& dtFirst,
                            const COleDateTime& dtLast) override;
    virtual void QueryAll(XUIXAppointmentArray& arApps) override;
    // With all resources current: TRUE only when there is no resource.
    virtual BOOL IsEmpty() const override;
    // The current resource's master; NULL while all resources are current.
    virtual CUIXAppointment* GetRecurrence(DWORD dwRecurrenceID) const override;

    virtual BOOL AddResource(UINT nResourceID, CUIXAppointmentBaseStorage* pStorage, CObject* pInfo, BOOL bOwns) override;
    virtual BOOL RemoveResource(UINT nResourceID) override;
    virtual CUIXAppointmentBaseStorage* GetResourceStorage(UINT nResourceID) const override;
    virtual int GetResourceCount() const override;
    virtual void GetResourceIDs(XUIXResourceIDArray& arIDs) const override;
    virtual CObject* GetResourceInfo(UINT nResourceID) const override;
    virtual BOOL SetCurrentResource(UINT nResourceID) override;
    virtual UINT GetCurrentResource() const override { return m_nCurrentResource; }

    // One resource: its storage (never NULL), the host's information object (or NULL), and whether both go
    // with the entry.
    struct XResource
    {
        XResource(CUIXAppointmentBaseStorage* pStorage, CObject* pInfo, BOOL bOwns)
            : m_pStorage(pStorage), m_pInfo(pInfo), m_bOwns(bOwns)
        {
        }
        ~XResource();
        XResource(const XResource&) = delete;
        XResource& operator=(const XResource&) = delete;

        CUIXAppointmentBaseStorage* m_pStorage;
        CObject* m_pInfo;
        BOOL m_bOwns;
    };

protected:
    // The storage an appointment goes to: its resource's, or the current resource's when it has none.
    CUIXAppointmentBaseStorage* GetRoutedStorage(const CUIXAppointment* pApp, UINT& nResourceID) const;
    // Calls visit(id, resource) for every resource, in the map's order.
    template <class Visit>
    void ForEachResource(Visit visit) const;

    CMap<UINT, UINT, XResource*, XResource*> m_mapResources;
    UINT m_nCurrentResource;
};
