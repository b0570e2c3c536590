#include "UIXDockManager.h"

int CUIXDockManager::dockingMode = 0;
