/*
 * Registers the button class for MFC serialization with schema number 1.
 */
#include "UIXTasksPaneNavigateButton.h"

IMPLEMENT_SERIAL(CUIXTasksPaneNavigateButton, CUIXToolbarButton, 1)
