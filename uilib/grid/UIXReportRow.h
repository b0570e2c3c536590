// A row of the report control: a caption (shown by a group row) and a description for its preview band.
//   CUIXReportRow
#pragma once
#include "UIXGridRow.h"

class CUIXReportRow : public CUIXGridRow
{
    DECLARE_DYNAMIC(CUIXReportRow)
public:
    CUIXReportRow();
    // A group row with the caption and a value of the owner's.
    CUIXReportRow(const CString& strCaption, DWORD_PTR dwData);
    virtual ~CUIXReportRow();

    virtual CString GetName() override { return m_strCaption; }
    void SetName(const CString& strCaption) { m_strCaption = strCaption; }
    virtual CString GetDescription() const override { return m_strDescription; }
    void SetDescription(const CString& strDescription) { m_strDescription = strDescription; }
    BOOL IsGroup() const { return m_bGroup; }

protected:
    CString m_strCaption;
    CString m_strDescription;
    BOOL m_bGroup;
};
