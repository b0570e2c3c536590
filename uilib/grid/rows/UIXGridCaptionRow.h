// A row that shows one caption across the grid, drawn as a band in the grid's bold font; it is never edited or
// selected, and keys typed on it do nothing.
//   CUIXGridCaptionRow
#pragma once
#include "UIXGridRow.h"

class CUIXGridCaptionRow : public CUIXGridRow
{
    DECLARE_SERIAL(CUIXGridCaptionRow)
public:
    CUIXGridCaptionRow();
    CUIXGridCaptionRow(const CString& strCaption, DWORD_PTR dwData);
    virtual ~CUIXGridCaptionRow();

    virtual CString GetName() override { return caption; }
    virtual BOOL OnEdit(LPPOINT /*lpPoint*/) override { return FALSE; }
    virtual BOOL OnKeyChar(UINT /*nChar*/) override { return FALSE; }
    virtual BOOL CanSelect() const override { return FALSE; }
    // The band in the visual manager's caption-row look, the caption in the grid's bold font.
    virtual void OnDrawName(CDC* pDC, CRect rectName) override;
    virtual void OnPrintName(CDC* pDC, CRect rectName) override;
    // The base row's values, then the caption.
    virtual BOOL ReadRow(CArchive& ar, BOOL bSkip) override;
    virtual void WriteRow(CArchive& ar) override;

    CString caption;
};
