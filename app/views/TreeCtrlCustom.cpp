#include "TreeCtrlCustom.h"

IMPLEMENT_DYNCREATE(CTreeCtrlCustom, CTreeCtrl)
