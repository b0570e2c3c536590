// UIXGridCtrlEx.h - the report pane's grid: a read-only report with no expand-box indent, column borders moved only
// in the header and no selection border.
//   CUIXGridCtrlEx
#pragma once
#include "UIXReportCtrl.h"

class CUIXGridCtrlEx : public CUIXReportCtrl
{
public:
    virtual int GetExpandBoxIndent() const override { return 0; }
    virtual BOOL CanResizeColumnsInList() const override { return FALSE; }
    virtual BOOL IsEditable() const override { return FALSE; }
    virtual BOOL IsSelectionBorderEnabled() const override { return FALSE; }
};
