// What a host tells the planner about one resource of a multi-resource storage: its caption and its own working
// day. Work times that are null, or a start not before the end, leave the planner's working hours in force.
//   CUIXPlannerResourceInfo
#pragma once
#include <afxdisp.h>

class CUIXPlannerResourceInfo : public CObject
{
    DECLARE_DYNCREATE(CUIXPlannerResourceInfo)
public:
    CUIXPlannerResourceInfo();
    CUIXPlannerResourceInfo(const CString& strDescription, const COleDateTime& dtWorkStart,
                            const COleDateTime& dtWorkEnd);
    virtual ~CUIXPlannerResourceInfo();

    virtual CString GetDescription() const { return m_strDescription; }
    // Only the hour and minute count.
    virtual COleDateTime GetWorkStart() const { return m_dtWorkStart; }
    virtual COleDateTime GetWorkEnd() const { return m_dtWorkEnd; }

    // Both times set and the start before the end.
    BOOL HasWorkingTime() const;

protected:
    CString m_strDescription;
    COleDateTime m_dtWorkStart;
    COleDateTime m_dtWorkEnd;
};
