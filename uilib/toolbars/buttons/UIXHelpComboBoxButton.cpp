// The menu bar's help combo box.
#include "UIXHelpComboBoxButton.h"

// Adds a prompt to a drop-down combo button and carries it through archives and copies, each time
// after the base class has done its part.
IMPLEMENT_SERIAL(CUIXHelpComboBoxButton, CUIXToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

CUIXHelpComboBoxButton::CUIXHelpComboBoxButton(UINT uiId, int iWidth, LPCTSTR lpszPrompt)
    : CUIXToolbarComboBoxButton(uiId, -1, CBS_DROPDOWN, iWidth)
{
    Prompt = lpszPrompt != NULL ? lpszPrompt : _T("");
}

CUIXHelpComboBoxButton::~CUIXHelpComboBoxButton() = default;

void CUIXHelpComboBoxButton::Serialize(CArchive& ar)
{
    CUIXToolbarComboBoxButton::Serialize(ar);
    // Load must read in the order of store: the base's fields, then the prompt.
    if (ar.IsStoring())
        ar << Prompt;
    else
        ar >> Prompt;
}

void CUIXHelpComboBoxButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarComboBoxButton::CopyFrom(src);
    // A source of another class leaves the prompt unchanged.
    if (const CUIXHelpComboBoxButton* pSrc =
            DYNAMIC_DOWNCAST(CUIXHelpComboBoxButton, const_cast<CUIXToolbarButton*>(&src)))
        Prompt = pSrc->Prompt;
}
