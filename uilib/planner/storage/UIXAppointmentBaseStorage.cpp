#include "UIXAppointmentBaseStorage.h"

IMPLEMENT_DYNAMIC(CUIXAppointmentBaseStorage, CObject)
