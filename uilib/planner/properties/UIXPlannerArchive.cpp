#include "UIXPlannerArchive.h"

namespace {

// What the archive's object table holds in place of an object that its reader owns.
class CUIXOwnedObjectStandIn : public CObject
{
};

CUIXOwnedObjectStandIn g_standIn;

} // namespace

CObject* UIXReadOwnedObject(CArchive& ar, CRuntimeClass* pClass)
{
    UINT nSchema = 0;
    DWORD dwTag = 0;
    CRuntimeClass* pClassRead = ar.ReadClass(pClass, &nSchema, &dwTag);
    if (pClassRead == NULL) {
        // ReadClass returns NULL both for the null tag, which is 0, and for a reference to an
        // earlier object.
        if (dwTag != 0)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        return NULL;
    }
    if (pClassRead->m_pfnCreateObject == NULL)
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    CObject* pObject = pClassRead->CreateObject();
    if (pObject == NULL)
        AfxThrowMemoryException();
    ar.MapObject(&g_standIn);
    // Nested reads set schemas of their own, so the outer object's is put back on success and on
    // failure.
    UINT nOuterSchema = ar.GetObjectSchema();
    ar.SetObjectSchema(nSchema);
    try {
        pObject->Serialize(ar);
    } catch (...) {
        delete pObject;
        ar.SetObjectSchema(nOuterSchema);
        throw;
    }
    ar.SetObjectSchema(nOuterSchema);
    return pObject;
}
