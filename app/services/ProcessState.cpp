/*
 * Defines the one shared state object, whose flags start at zero.
 */
#include "ProcessState.h"

ST_ProcessState g_processState;
