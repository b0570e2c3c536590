// The non-client part of a docked bar: the room its borders and gripper take around the client area, and their
// painting through the visual manager. A toolbar embeds one and hands it its non-client messages.
//   CUIXControlBarImpl
#pragma once
#include <afxwin.h>

class CUIXControlBar;

class CUIXControlBarImpl
{
public:
    explicit CUIXControlBarImpl(CUIXControlBar* pBar) : bar(pBar) {}
    virtual ~CUIXControlBarImpl() {}

    // Shrinks the proposed client rectangle (WM_NCCALCSIZE's first rectangle) by the borders and the gripper.
    void CalcNcSize(NCCALCSIZE_PARAMS FAR* lpncsp);
    // Paints the borders, the non-client background and the gripper (WM_NCPAINT).
    void DrawNcArea();
    // Paints the parent window's background under the bar.
    void DrawParentBackground(CDC* pDC);
    // The gripper strip: in client coordinates, or in window coordinates starting at (0, 0); empty while the
    // bar is in no dock bar.
    void GetGripperRect(CRect& rectGripper, BOOL bClientCoords = FALSE);

protected:
    CUIXControlBar* bar;
};
