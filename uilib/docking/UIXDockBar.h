// The bar along a frame side that holds docked bars in rows. This first cut is told apart by run-time class
// only (the themed rebar background aligns to it differently).
//   CUIXDockBar
#pragma once
#include "UIXBaseControlBar.h"

class CUIXDockBar : public CUIXBaseControlBar
{
    DECLARE_DYNAMIC(CUIXDockBar)
};
