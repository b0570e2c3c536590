/*
 * Holds a resource's caption and working hours, with null times standing for hours not set.
 */
#include "UIXPlannerResourceInfo.h"

IMPLEMENT_DYNCREATE(CUIXPlannerResourceInfo, CObject)

CUIXPlannerResourceInfo::CUIXPlannerResourceInfo()
{
    // Needed because a default COleDateTime is valid: it means midnight of 30 December 1899.
    m_dtWorkStart.SetStatus(COleDateTime::null);
    m_dtWorkEnd.SetStatus(COleDateTime::null);
}

CUIXPlannerResourceInfo::CUIXPlannerResourceInfo(const CString& strDescription, const COleDateTime& dtWorkStart,
                                                 const COleDateTime& dtWorkEnd)
    : m_strDescription(strDescription), m_dtWorkStart(dtWorkStart), m_dtWorkEnd(dtWorkEnd)
{
}

CUIXPlannerResourceInfo::~CUIXPlannerResourceInfo() = default;

BOOL CUIXPlannerResourceInfo::HasWorkingTime() const
{
    // Asked through the virtual getters, so a derived class is judged by the times it reports.
    const COleDateTime dtStart = GetWorkStart();
    const COleDateTime dtEnd = GetWorkEnd();
    return dtStart.GetStatus() != COleDateTime::null && dtEnd.GetStatus() != COleDateTime::null && dtStart < dtEnd;
}
