// The strip along a frame side that holds the auto-hide toolbars of hidden panes, in one row lined up with fixed
// spacing. It leaves room at its start and end for the strips of the perpendicular sides (set by the dock
// manager's layout) and accepts nothing but auto-hide toolbars.
//   CUIXAutoHideDockBar
#pragma once
#include "UIXDockBar.h"

class CUIXAutoHideToolBar;

class CUIXAutoHideDockBar : public CUIXDockBar
{
    DECLARE_DYNCREATE(CUIXAutoHideDockBar)
public:
    CUIXAutoHideDockBar() : m_nOffsetStart(0), m_nOffsetEnd(0) {}

    virtual BOOL CanAcceptBar(const CUIXBaseControlBar* pBar) const override;
    virtual void DockControlBar(CUIXControlBar* pWnd, int nDockMethod, LPCRECT lpRect = NULL) override;
    // Lines the toolbars up along the strip; the rectangle is not used.
    virtual void RepositionBars(CRect& rectNewClientArea) override;

    // Every group of the strip (NULL) or the toolbar's group leaves auto-hide mode: the first pane docks back
    // alone, the others become its tabs again.
    void UnSetAutoHideMode(CUIXAutoHideToolBar* pAutoHideToolbar);

    int GetStartOffset() const { return m_nOffsetStart; }
    int GetEndOffset() const { return m_nOffsetEnd; }
    void SetStartOffset(int nOffset) { m_nOffsetStart = nOffset; }
    void SetEndOffset(int nOffset) { m_nOffsetEnd = nOffset; }

    // The room between the toolbars and the frame's client area.
    static int gap;

protected:
    int m_nOffsetStart;
    int m_nOffsetEnd;

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
