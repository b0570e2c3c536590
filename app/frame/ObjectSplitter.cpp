/*
 * Sets column 0's ideal width before the base class lays the panes out, until a drag or
 * SetTreeWidth sets m_bWidthChosen, which nothing here clears again.
 */
#include "ObjectSplitter.h"

#include <algorithm>

void CObjectSplitter::RecalcLayout()
{
    if (!m_bWidthChosen && GetSafeHwnd() != NULL && GetColumnCount() > 1) {
        CRect rect;
        GetClientRect(rect);
        int cxCur = 0, cxMin = 0;
        GetColumnInfo(0, cxCur, cxMin);
        // A client 1000 pixels wide gives 250; one of 600 gives 200, not 150.
        SetColumnInfo(0, std::max(kLeastTreeWidth, rect.Width() / kTreeShareDivisor), cxMin);
    }
    CSplitterWnd::RecalcLayout();
}

void CObjectSplitter::TrackColumnSize(int x, int col)
{
    CSplitterWnd::TrackColumnSize(x, col);
    m_bWidthChosen = true;
}

void CObjectSplitter::SetTreeWidth(int cx)
{
    int cxCur = 0, cxMin = 0;
    GetColumnInfo(0, cxCur, cxMin);
    SetColumnInfo(0, cx, cxMin);
    m_bWidthChosen = true;
}
