// A block of grid rows that keeps its place while rows are inserted and removed above it: the range as it was
// recorded plus the rows to add to its top and bottom now. An insert mark (the rows a paste just inserted)
// follows removals by its top row, any other block by its bottom row.
//   CMarkedGridRange
#pragma once
#include "UIXGridRange.h"

class CMarkedGridRange : public CUIXGridRange
{
public:
    CMarkedGridRange() : Offset(0), IsInsertMark(FALSE) {}
    explicit CMarkedGridRange(const CUIXGridRange& range) : CUIXGridRange(range), Offset(0), IsInsertMark(FALSE) {}

    void Set(int nRow, int nCount, BOOL bInsertMark)
    {
        *(CUIXGridRange*)this = CUIXGridRange(0, nRow, 0, nRow + nCount - 1);
        Offset = 0;
        IsInsertMark = bInsertMark;
    }
    void OnInsertRows(int nRow, int nCount)
    {
        if (m_nTop != -1 && nRow >= 0 && nCount > 0 && m_nTop + Offset >= nRow)
            Offset += nCount;
    }
    void OnRemoveRows(int nRow, int nCount)
    {
        if (m_nBottom == -1 || nRow < 0 || nCount <= 0)
            return;
        int nPlace = IsInsertMark ? m_nTop : m_nBottom;
        if (nPlace + Offset > nRow)
            Offset -= nCount;
    }

    int Offset;
    BOOL IsInsertMark;
};
