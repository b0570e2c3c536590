// The report control: a grid whose rows are report rows, selected whole, with variable row heights and no grid
// lines.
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

    // Row factories: a default report row; a group row with a caption; the grid's row of nColumns items.
    virtual CUIXReportRow* CreateReportRow() { return new CUIXReportRow; }
    virtual CUIXReportRow* CreateReportRow(const CString& strCaption) { return new CUIXReportRow(strCaption, 0); }
    virtual CUIXGridRow* CreateRow(int nColumns) override { return CUIXGridCtrl::CreateRow(nColumns); }
    virtual CUIXGridRow* NewRow() override { return CreateReportRow(); }
    // The report's rows keep their own heights: a row of several lines is an ordinary row.
    virtual CUIXGridRow* CreateMultiLineRow(int /*nLines*/) override { return CreateRow(GetColumnCount()); }
};
