// The shared state of the library dialog's test helpers.
#include "library_dialog_testing.h"

SentMessages* SentMessages::instance = NULL;
int CCaptionManager::paints = 0;
std::vector<ScopedDwm::Extended> ScopedDwm::extended;
IMPLEMENT_DYNCREATE(CCaptionManager, CUIXVisualManager)
