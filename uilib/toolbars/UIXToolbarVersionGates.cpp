// The workspace data versions of the combo and edit box buttons' archive fields.
#include "UIXToolbarVersionGates.h"

#include "UIXWorkspace.h"

namespace {

const int kMenuResIdVersion = 0x60410;
const int kCalculatorVersion = 0x6071F;
// Data of this version carries neither the menu id nor the calculator mode.
const int kVersion70000 = 0x70000;
const int kPromptMajorVersion = 20;

} // namespace

namespace UIXToolbarGates {

BOOL HasMenuResId(BOOL bSkip70000)
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace == NULL)
        return FALSE;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion >= kMenuResIdVersion && !(bSkip70000 && nVersion == kVersion70000);
}

BOOL HasCalculatorMode()
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    if (pWorkspace == NULL)
        return FALSE;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion > kCalculatorVersion && nVersion != kVersion70000;
}

BOOL HasPrompt()
{
    const CUIXWorkspace* pWorkspace = CUIXWorkspace::GetInstance();
    return pWorkspace == NULL || pWorkspace->DataVersionMajor > kPromptMajorVersion;
}

} // namespace UIXToolbarGates
