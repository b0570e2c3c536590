// The edit control's run-time class.
#include "UIXEdit.h"

IMPLEMENT_DYNAMIC(CUIXEdit, CEdit)
