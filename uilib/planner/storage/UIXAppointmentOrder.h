// The planner's one order of appointments, used by the storages for their results and their multi-day array, by
// the control after an update and by the views for the appointments they place:
//   CompareAppointments - -1, 0 or 1: resource id (unsigned), then long ones first on their start day, start,
//                         the longer first, the description
//   SortAppointments    - an in-place quicksort by that order (equal entries may change places)
#pragma once
#include "UIXAppointment.h"

int CompareAppointments(const CUIXAppointment* pApp1, const CUIXAppointment* pApp2);
void SortAppointments(XUIXAppointmentArray& arApps);
