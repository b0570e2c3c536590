// The storage interface of a planner that keeps one storage per resource (a person, a room): the resources are
// added with their storages and the host's information objects, and one of them, or all (id 0), is current.
//   CUIXAppointmentBaseMultiStorage
#pragma once
#include "UIXAppointmentBaseStorage.h"

#include <afxtempl.h>

typedef CArray<UINT, UINT> XUIXResourceIDArray;

class CUIXAppointmentBaseMultiStorage : public CUIXAppointmentBaseStorage
{
    DECLARE_DYNAMIC(CUIXAppointmentBaseMultiStorage)
public:
    virtual ~CUIXAppointmentBaseMultiStorage() {}

    // Resource id 0 is never a resource: an appointment without a resource has it, and as the current resource
    // it selects all of them. With bOwns the storage and the information object go with the resource.
    virtual BOOL AddResource(UINT nResourceID, CUIXAppointmentBaseStorage* pStorage, CObject* pInfo, BOOL bOwns) = 0;
    virtual BOOL RemoveResource(UINT nResourceID) = 0;
    virtual CUIXAppointmentBaseStorage* GetResourceStorage(UINT nResourceID) const = 0;
    virtual int GetResourceCount() const = 0;
    // Every resource id, ascending.
    virtual void GetResourceIDs(XUIXResourceIDArray& arIDs) const = 0;
    virtual CObject* GetResourceInfo(UINT nResourceID) const = 0;
    virtual BOOL SetCurrentResource(UINT nResourceID) = 0;
    virtual UINT GetCurrentResource() const = 0;

protected:
    CUIXAppointmentBaseMultiStorage() {}
};
