// The popup window in which an edit shows a calculator keypad below itself, and its tear-off into a floating
// keypad.
//   CUIXCalculatorPopup
#pragma once
#include "UIXCalculator.h"
#include "UIXPopupMenu.h"

class CUIXEdit;

class CUIXCalculatorPopup : public CUIXPopupMenu
{
    DECLARE_DYNAMIC(CUIXCalculatorPopup)
public:
    CUIXCalculatorPopup(double dblValue, UINT uiCommandId, CUIXEdit* pEdit);
    virtual ~CUIXCalculatorPopup();

    virtual CUIXPopupMenuBar* GetMenuBar() override { return &calculator; }
    // A floating keypad with this keypad's value, operand, memory and extra keys, but no owner edit.
    virtual CUIXToolBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) override;

    CUIXCalculator calculator;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
