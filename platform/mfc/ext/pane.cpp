// CPane: the border lines, borders and gripper around a bar's content.
#include "afxpane.h"
#include "afxvisualmanager.h"

#include <algorithm>

// Works out how much of a bar its border lines, borders and gripper take up, and paints them.
// InsideBorders does the shared arithmetic: CalcInsideRect adds the gripper to it for the content,
// GetGripperRect places the gripper at the same edge, and GetNonContentSize turns the loss into a
// size for layouts. A change to the frame's parts must reach all three.
IMPLEMENT_DYNAMIC(CPane, CBasePane)

CPane::CPane()
    : m_cxLeftBorder(0), m_cxRightBorder(0), m_cyTopBorder(0), m_cyBottomBorder(0)
{
}

CPane::~CPane()
{
}

// Just stores the widths; nothing is laid out or repainted.
void CPane::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

// The client rectangle less the border lines and the borders: where the gripper and the content go.
static CRect InsideBorders(const CPane* pPane, CRect rect, const CRect& rectBorders)
{
    DWORD dwStyle = pPane->GetPaneStyle();
    rect.left += ((dwStyle & CBRS_BORDER_LEFT) ? CPane::kBorderLine : 0) + rectBorders.left;
    rect.top += ((dwStyle & CBRS_BORDER_TOP) ? CPane::kBorderLine : 0) + rectBorders.top;
    rect.right -= ((dwStyle & CBRS_BORDER_RIGHT) ? CPane::kBorderLine : 0) + rectBorders.right;
    rect.bottom -= ((dwStyle & CBRS_BORDER_BOTTOM) ? CPane::kBorderLine : 0) + rectBorders.bottom;
    return rect;
}

CRect CPane::GetGripperRect() const
{
    // Without a window there is no client area to measure, so the result is empty, as it is
    // without a gripper.
    if (!(GetPaneStyle() & CBRS_GRIPPER) || m_hWnd == NULL)
        return CRect(0, 0, 0, 0);
    CRect rect;
    GetClientRect(rect);
    rect = InsideBorders(this, rect, GetBorders());
    if (IsHorizontal())
        rect.right = rect.left + kGripperWidth;
    else
        rect.bottom = rect.top + kGripperWidth;
    return rect;
}

void CPane::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    rect = InsideBorders(this, rect, GetBorders());
    if (GetPaneStyle() & CBRS_GRIPPER) {
        if (bHorz)
            rect.left += kGripperWidth;
        else
            rect.top += kGripperWidth;
    }
}

CSize CPane::GetNonContentSize(BOOL bHorz) const
{
    // Calculated on an empty rectangle: what the inside rectangle loses is what the pane adds.
    CRect rect(0, 0, 0, 0);
    // With borders of 2 left and right, 1 top and bottom, and no lines or gripper, the rectangle
    // becomes (2, 1, -2, -1), which gives a size of 4 by 2.
    CalcInsideRect(rect, bHorz);
    return CSize(rect.left - rect.right, rect.top - rect.bottom);
}

// Widens along the bar's direction and never shrinks: 300 by 24 in a parent 800 wide becomes 800
// by 24 when horizontal.
CSize CPane::StretchToParent(CSize size, BOOL bHorz) const
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return size;
    CRect rectParent;
    pParent->GetClientRect(rectParent);
    if (bHorz)
        size.cx = std::max<int>(size.cx, rectParent.Width());
    else
        size.cy = std::max<int>(size.cy, rectParent.Height());
    return size;
}

CSize CPane::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    return CBasePane::CalcFixedLayout(bStretch, bHorz);
}

void CPane::DoPaint(CDC* pDC)
{
    CBasePane::DoPaint(pDC);
    CMFCVisualManager* pManager = CMFCVisualManager::GetInstance();
    CRect rect;
    GetClientRect(rect);
    pManager->OnDrawPaneBorder(pDC, this, rect);
    if (GetPaneStyle() & CBRS_GRIPPER)
        pManager->OnDrawBarGripper(pDC, GetGripperRect(), IsHorizontal(), this);
}
