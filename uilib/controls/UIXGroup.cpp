/*
 * Gives the group box its MFC run-time class, so IsKindOf recognises it.
 */
#include "UIXGroup.h"

IMPLEMENT_DYNAMIC(CUIXGroup, CButton)
