#include "UIXOutlookBarPane.h"

IMPLEMENT_DYNCREATE(CUIXOutlookBarPane, CUIXToolBar)
