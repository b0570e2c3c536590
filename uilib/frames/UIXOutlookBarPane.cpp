/*
 * Supplies MFC run-time type information for a pane derived from CUIXToolBar.
 */
#include "UIXOutlookBarPane.h"

IMPLEMENT_DYNAMIC(CUIXOutlookBarPane, CUIXToolBar)
