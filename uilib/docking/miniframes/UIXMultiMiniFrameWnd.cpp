#include "UIXMultiMiniFrameWnd.h"

IMPLEMENT_SERIAL(CUIXMultiMiniFrameWnd, CUIXMiniFrameWnd, VERSIONABLE_SCHEMA | 2)
