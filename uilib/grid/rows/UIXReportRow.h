// A row of the report control: a caption (shown by a group row) and a description, which the report shows in a
// preview band under the row's cells. The band's height is measured once, at the row's first layout.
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

    virtual CString GetName() override { return caption; }
    virtual void SetName(LPCTSTR lpszName) override { caption = lpszName; }
    virtual CString GetDescription() const override { return description; }
    void SetDescription(const CString& strDescription) { description = strDescription; }
    // Only a row with items shows values: a group row without them is a caption band.
    virtual BOOL HasValueItems() const override { return items.GetSize() > 0; }
    // The rows inside a group are not indented under it.
    virtual int GetHierarchyLevel() const override;
    virtual CRect GetTooltipRect() override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    // Adds the preview band, measured on the first layout.
    virtual void OnCalcRowRect(CRect& rectRow) override;
    virtual void OnDrawName(CDC* pDC, CRect rectName) override;
    virtual void OnDrawPreview(CDC* pDC, CRect rectPreview) override;
    virtual void OnDrawExpandButton(CDC* pDC, CRect rectButton) override;
    virtual void OnPrintName(CDC* pDC, CRect rectName) override;

    CString caption;
    CString description;
    // The preview band's height in pixels; -1 until measured.
    int descriptionHeight;
    // The band's height on the page being printed, in printer pixels: measured at every printed layout.
    int printDescriptionHeight;

protected:
    // The band's height for a row laid out at rectRow: 0 without a band.
    int CalcDescriptionHeight(const CRect& rectRow);
    // The same on the printer: the printer's font, measures and maximum.
    int CalcPrintDescriptionHeight(const CRect& rectRow);
    // The preview text's rectangle inside a printed band.
    CRect GetPrintPreviewTextRect(CRect rectBand) const;
    // How far a group row's caption moves down in its taller band.
    int GetGroupCaptionOffset() const;
    void PrintGroupBand(CDC* pDC, CRect rectBand);
};
