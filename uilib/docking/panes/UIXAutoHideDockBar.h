// The strip along a frame side that holds the auto-hide toolbars of hidden panes. This first cut is a dock bar
// with the room it leaves at its start and end for the strips of the perpendicular sides (set by the dock
// manager's layout).
//   CUIXAutoHideDockBar
#pragma once
#include "UIXDockBar.h"

class CUIXAutoHideDockBar : public CUIXDockBar
{
    DECLARE_DYNCREATE(CUIXAutoHideDockBar)
public:
    CUIXAutoHideDockBar() : m_nOffsetStart(0), m_nOffsetEnd(0) {}

    int GetStartOffset() const { return m_nOffsetStart; }
    int GetEndOffset() const { return m_nOffsetEnd; }
    void SetStartOffset(int nOffset) { m_nOffsetStart = nOffset; }
    void SetEndOffset(int nOffset) { m_nOffsetEnd = nOffset; }

protected:
    int m_nOffsetStart;
    int m_nOffsetEnd;
};
