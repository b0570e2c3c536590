// A grid cell that holds a date, a time or both, shown in the user's short formats and edited with the
// library's date and time picker.
//   CUIXGridDateTimeItem
#pragma once
#include "UIXGridItem.h"

class CUIXGridDateTimeItem : public CUIXGridItem
{
    DECLARE_SERIAL(CUIXGridDateTimeItem)
public:
    enum { styleDate = 0x02, styleTime = 0x04 };

    CUIXGridDateTimeItem();
    explicit CUIXGridDateTimeItem(DATE date, DWORD dwData = 0, int nStyle = 0);

    void SetDateTimeStyle(int nStyle) { dateTimeStyle = nStyle; }
    int GetDateTimeStyle() const { return dateTimeStyle; }

    virtual CString FormatValue() override;
    virtual CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& bSetText) override;
    virtual BOOL OnUpdateValue() override;
    virtual BOOL OnKeyChar(UINT nChar) override;
    virtual void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) override;
    // The base fields, then this kind's own.
    virtual BOOL ReadValue(CArchive& ar, BOOL bSkip) override;
    virtual void WriteValue(CArchive& ar) override;

    // 0x02 date only, 0x04 time only, anything else both.
    int dateTimeStyle;
};
