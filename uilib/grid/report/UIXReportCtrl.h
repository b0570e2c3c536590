// The report control: a grid whose rows are report rows, selected whole, with the current row's marker,
// variable row heights and no grid lines; each row may show its description in a preview band under its cells.
//   CUIXReportCtrl
#pragma once
#include "UIXGridCtrl.h"
#include "UIXReportRow.h"

class CUIXReportCtrl : public CUIXGridCtrl
{
    DECLARE_DYNCREATE(CUIXReportCtrl)
public:
    CUIXReportCtrl();
    virtual ~CUIXReportCtrl();

    virtual BOOL IsPreviewEnabled() const override { return previewShown; }
    // Left and right: the preview indent and right margin (half the row height when negative); top: the row's
    // own height; bottom: 2.
    virtual CRect GetPreviewMargins(CUIXGridRow* pRow) const override;
    // One level less than the grid's: the first grouping level takes no indent.
    virtual int GetGroupIndent() const override;
    virtual void OnColumnsLayoutChanged() override;
    // The grid's heights, then group rows 16 pixels taller and the preview band's largest height.
    virtual void CalcRowHeight() override;
    // Report rows; a group row also carries its caption.
    virtual CUIXGridRow* NewRow() override;
    virtual CUIXGridRow* CreateGroupRow(LPCTSTR lpszCaption) override;
    // The report's rows keep their own heights: a row of several lines is an ordinary row.
    virtual CUIXGridRow* CreateMultiLineRow(int /*nLines*/) override { return CreateRow(GetColumnCount()); }
    // A client DC with the grid's font, made on first need; the rows measure their descriptions in it.
    CDC* GetMeasuringDC();

    BOOL previewShown;
    int previewLines;
    int screenPreviewHeight;
    int printPreviewHeight;
    // The preview text starts at the first preview-anchor column.
    BOOL autoPreviewIndent;
    int previewIndent;
    int previewRightMargin;
    CClientDC* measuringDC;

protected:
    void ReleaseMeasuringDC();

    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
