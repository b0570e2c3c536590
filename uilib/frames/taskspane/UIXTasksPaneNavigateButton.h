// A button of the tasks pane's navigation toolbar: back, forward, home or close.
//   CUIXTasksPaneNavigateButton
#pragma once
#include "UIXToolbarButton.h"

class CUIXTasksPaneNavigateButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXTasksPaneNavigateButton)
public:
    CUIXTasksPaneNavigateButton() {}
    CUIXTasksPaneNavigateButton(UINT uiID, int iImage, LPCTSTR lpszText)
    {
        CommandId = uiID;
        ImageIndex = iImage;
        Text = lpszText != NULL ? lpszText : _T("");
        Locked = TRUE;
    }
};
