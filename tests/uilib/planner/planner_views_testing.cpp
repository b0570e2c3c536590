/*
 * Defines the static records that the look's hooks write and the tests read.
 */
#include "planner_views_testing.h"

IMPLEMENT_DYNCREATE(PaintLook, CUIXVisualManager)
std::vector<std::string> PaintLook::calls;
std::vector<CRect> PaintLook::headerBorders;
std::vector<std::pair<int, BOOL>> PaintLook::bandCells;
COLORREF PaintLook::timeColor = CLR_DEFAULT;
