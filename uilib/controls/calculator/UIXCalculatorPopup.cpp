// The calculator popup: its keypad and its tear-off.
#include "UIXCalculatorPopup.h"

#include "UIXEdit.h"

IMPLEMENT_DYNAMIC(CUIXCalculatorPopup, CUIXPopupMenu)

BEGIN_MESSAGE_MAP(CUIXCalculatorPopup, CUIXPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// A visible child with the docking bits of a top-aligned bar; tooltips and fly-by status texts added apart.
const DWORD kKeypadStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE;
const DWORD kTooltipBits = CBRS_TOOLTIPS | CBRS_FLYBY;
const UINT kKeypadId = 1;

} // namespace

CUIXCalculatorPopup::CUIXCalculatorPopup(double dblValue, UINT uiCommandId, CUIXEdit* pEdit)
    : calculator(dblValue, uiCommandId, pEdit)
{
}

CUIXCalculatorPopup::~CUIXCalculatorPopup() = default;

int CUIXCalculatorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The frame's own creation: this popup builds its keypad instead of a menu bar.
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWnd* pParent = calculator.ownerEdit;
    if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    if (!calculator.Create(this, kKeypadStyle | kTooltipBits, kKeypadId))
        return -1;
    calculator.SetOwner(pParent);
    calculator.SetBarStyle(calculator.GetBarStyle() | CBRS_TOOLTIPS);
    ActivatePopupMenu(pParent != NULL ? pParent->GetTopLevelFrame() : NULL, this);
    RecalcLayout(TRUE);
    return 0;
}

CUIXToolBar* CUIXCalculatorPopup::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName)
{
    CUIXCalculator* pKeypad = new CUIXCalculator;
    if (!pKeypad->Create(pWndMain, kKeypadStyle, uiID)) {
        delete pKeypad;
        return NULL;
    }
    pKeypad->commandId = calculator.GetDlgCtrlID();
    pKeypad->SetValue(calculator.value);
    pKeypad->SetFunctionCommands(calculator.functionIds);
    pKeypad->SetCustomCommands(calculator.customCaptions);
    pKeypad->operand = calculator.operand;
    pKeypad->memory = calculator.memory;
    pKeypad->displayText = calculator.displayText;
    pKeypad->RefreshDisplay();
    pKeypad->SetWindowText(lpszName);
    pKeypad->SetBarStyle(pKeypad->GetBarStyle() | kTooltipBits);
    pKeypad->EnableDocking(0);
    return pKeypad;
}
