#include "UIXRibbonCaptionButton.h"

IMPLEMENT_DYNCREATE(CUIXRibbonCaptionButton, CUIXRibbonButton)

CUIXRibbonCaptionButton::CUIXRibbonCaptionButton() : targetWnd(NULL)
{
}

CUIXRibbonCaptionButton::CUIXRibbonCaptionButton(UINT nSysCommand, HWND hWndTarget) : targetWnd(hWndTarget)
{
    id = nSysCommand;
}

CUIXRibbonCaptionButton::~CUIXRibbonCaptionButton() = default;
