// The menu bar's help combo box at the right end of the bar: a drop-down combo with a prompt that the user
// cannot remove or change in customize mode.
//   CUIXHelpComboBoxButton
#pragma once
#include "UIXToolbarComboBoxButton.h"

class CUIXHelpComboBoxButton : public CUIXToolbarComboBoxButton
{
    DECLARE_SERIAL(CUIXHelpComboBoxButton)
public:
    CUIXHelpComboBoxButton(UINT uiId = 0, int iWidth = 0, LPCTSTR lpszPrompt = NULL);
    virtual ~CUIXHelpComboBoxButton();

    // The combo's archive, then the prompt once more.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual BOOL IsEditable() const override { return FALSE; }
};
