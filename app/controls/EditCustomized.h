// EditCustomized.h - the script pane of the record view: an edit control that stays white when read-only and
// copies its selection on Ctrl+C before any accelerator sees the key.
//   CEditCustomized
#pragma once
#include "WhiteBackground.h"

#include <afxwin.h>

class CEditCustomized : public CEdit
{
public:
    CEditCustomized() {}

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CWhiteBackground m_background;
};
