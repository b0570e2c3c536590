// A minimize, restore or close button at the end of the ribbon's tab row; its command id is the system command
// (SC_MINIMIZE, SC_RESTORE, SC_CLOSE) it posts to its target window.
//   CUIXRibbonCaptionButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonCaptionButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonCaptionButton)
public:
    CUIXRibbonCaptionButton();
    CUIXRibbonCaptionButton(UINT nSysCommand, HWND hWndTarget);
    virtual ~CUIXRibbonCaptionButton();

    HWND targetWnd; // the maximised MDI child the button stands for; NULL for the frame
};
