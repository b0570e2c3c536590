// The record of the buttons one archive load has given an owner.
#include "UIXButtonArchiveScope.h"

#include <set>

// The buttons of one load that have an owner, and those whose data is being read.
struct XUIXButtonArchiveLoad
{
    std::set<const CObject*> claimed;
    std::set<const CObject*> reading;
};

namespace {

thread_local XUIXButtonArchiveLoad* t_pLoad = NULL;

} // namespace

CUIXButtonArchiveScope::CUIXButtonArchiveScope(const CObject* pReading)
    : reading(pReading), outermost(t_pLoad == NULL)
{
    if (outermost)
        t_pLoad = new XUIXButtonArchiveLoad;
    if (reading != NULL)
        t_pLoad->reading.insert(reading);
}

CUIXButtonArchiveScope::~CUIXButtonArchiveScope()
{
    if (reading != NULL)
        t_pLoad->reading.erase(reading);
    if (outermost) {
        delete t_pLoad;
        t_pLoad = NULL;
    }
}

CObject* CUIXButtonArchiveScope::ReadOwnedObject(CArchive& ar, CRuntimeClass* pClass)
{
    // Outside any scope the object is only checked against itself: a scope of its own holds the record.
    CUIXButtonArchiveScope scope;
    CObject* pObject = ar.ReadObject(pClass);
    if (pObject == NULL)
        return NULL;
    if (t_pLoad->claimed.count(pObject) != 0 || t_pLoad->reading.count(pObject) != 0)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    t_pLoad->claimed.insert(pObject);
    return pObject;
}
