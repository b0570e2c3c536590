// The docking slider's run-time class.
#include "UIXSlider.h"

IMPLEMENT_DYNAMIC(CUIXSlider, CUIXBaseControlBar)
