#include "ProcessState.h"

ST_ProcessState g_processState;
ST_FrameBars g_frameBars;
