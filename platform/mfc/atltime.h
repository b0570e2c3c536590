// Time values: CTime, CTimeSpan (filled in with the time classes).
#pragma once
#include "afx.h"
