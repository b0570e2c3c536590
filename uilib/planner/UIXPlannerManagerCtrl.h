// The planner's window: it owns the appointment storage and the five views and paints the current view. This
// first cut holds what the visual manager reads of a planner while it fills a view: the planner's own
// background colour and its fill style.
//   CUIXPlannerManagerCtrl
#pragma once
#include "UIXWnd.h"

#include <commctrl.h>

class CUIXPlannerManagerCtrl : public CUIXWnd
{
    DECLARE_DYNCREATE(CUIXPlannerManagerCtrl)
public:
    CUIXPlannerManagerCtrl();
    virtual ~CUIXPlannerManagerCtrl();

    // The colour the views fill their working area with; CLR_DEFAULT leaves the look's own.
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    void SetBackgroundColor(COLORREF clr) { m_clrBackground = clr; }

    // How the base look fills working and other time: 0 and 1 a dithered pattern of the background colour,
    // other values solid fills.
    int GetFillStyle() const { return m_nFillStyle; }
    void SetFillStyle(int nStyle) { m_nFillStyle = nStyle; }

protected:
    COLORREF m_clrBackground;
    int m_nFillStyle;
};
