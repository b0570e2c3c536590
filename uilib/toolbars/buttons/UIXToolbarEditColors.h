// What the toolbar buttons that hold an edit (the combo box and the edit box button) share.
#pragma once
#include "UIXGlobalData.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"

// A button put on the customize list takes the state of the first button of its command on a bar.
inline void CopyFromFirstButtonOfCommand(CUIXToolbarButton& button)
{
    CObList buttons;
    if (CUIXToolBar::GetCommandButtons(button.CommandId, buttons) > 0)
        button.CopyFrom(*(CUIXToolbarButton*)buttons.GetHead());
}

// The edit's colours from the look, set on its DC; answers the brush the edit is painted with.
inline HBRUSH SetToolbarEditColors(CUIXToolbarButton* pButton, CDC* pDC)
{
    COLORREF clrText = g_uixGlobalData.colorWindowText;
    COLORREF clrBk = g_uixGlobalData.colorWindow;
    HBRUSH hBrush = CUIXVisualManager::GetInstance()->GetToolbarEditColors(pButton, clrText, clrBk);
    pDC->SetTextColor(clrText);
    pDC->SetBkColor(clrBk);
    return hBrush;
}
