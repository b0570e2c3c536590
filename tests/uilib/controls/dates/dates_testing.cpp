/*
 * Defines the static recording state that the visual manager's overrides fill and tests read.
 */
#include "dates_testing.h"

IMPLEMENT_DYNCREATE(CCalendarColorsManager, CUIXVisualManager)

BOOL CCalendarColorsManager::firstFiveOnly = FALSE;
std::vector<CCalendarColorsManager::CheckBoxCall> CCalendarColorsManager::checkBoxes;
std::vector<CCalendarColorsManager::DropButtonCall> CCalendarColorsManager::dropButtons;
