// A rectangle of grid cells: left and right are column indexes (the columns covered are the visible ones whose
// display positions lie between those of the two edge columns), top and bottom are row ids (a row's id is its
// place in the displayed order). A range with a negative member covers nothing.
//   CUIXGridRange
#pragma once

struct CUIXGridRange
{
    int m_nLeft = -1;
    int m_nTop = -1;
    int m_nRight = -1;
    int m_nBottom = -1;

    CUIXGridRange() = default;
    CUIXGridRange(int nLeft, int nTop, int nRight, int nBottom)
        : m_nLeft(nLeft), m_nTop(nTop), m_nRight(nRight), m_nBottom(nBottom)
    {
    }

    bool IsValid() const { return m_nLeft >= 0 && m_nTop >= 0 && m_nRight >= 0 && m_nBottom >= 0; }
    // Any negative member: the range covers nothing.
    bool IsEmpty() const { return !IsValid(); }

    bool operator==(const CUIXGridRange& other) const
    {
        return m_nLeft == other.m_nLeft && m_nTop == other.m_nTop && m_nRight == other.m_nRight &&
               m_nBottom == other.m_nBottom;
    }

    // Left not greater than right, top not greater than bottom.
    void Normalize()
    {
        if (m_nLeft > m_nRight) {
            int n = m_nLeft;
            m_nLeft = m_nRight;
            m_nRight = n;
        }
        if (m_nTop > m_nBottom) {
            int n = m_nTop;
            m_nTop = m_nBottom;
            m_nBottom = n;
        }
    }
};
