// afxpane.h - a bar with borders and a gripper.
//   CPane: the space around a bar's content (borders, border lines, gripper) and the painting of it
#pragma once

#include "afxbasepane.h"

class CPane : public CBasePane
{
    DECLARE_DYNAMIC(CPane)
public:
    CPane();
    virtual ~CPane();

    // Space between the bar's edges (inside its border lines) and its content, in pixels.
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    void SetBorders(LPCRECT lpRect) { SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    CRect GetBorders() const { return CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder); }

    // rect (the client area) shrinks to the content area: less the border lines of the CBRS_BORDER_* bits,
    // the borders and, with CBRS_GRIPPER, the gripper at the start.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // The gripper's rectangle in client coordinates; empty without CBRS_GRIPPER.
    CRect GetGripperRect() const;

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void DoPaint(CDC* pDC) override;

    // Width of the gripper and of one border line, in pixels.
    static const int kGripperWidth = 8;
    static const int kBorderLine = 1;

protected:
    // The height (horizontal) or width (vertical) the border lines, borders and gripper add to the content.
    CSize GetNonContentSize(BOOL bHorz) const;
    // The size made at least as long as the parent's client area is wide (bHorz) or high.
    CSize StretchToParent(CSize size, BOOL bHorz) const;

    int m_cxLeftBorder;
    int m_cxRightBorder;
    int m_cyTopBorder;
    int m_cyBottomBorder;
};
