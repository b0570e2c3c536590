// The position of one grid cell: a row id (the row's place in the displayed order) and a column index.
// (-1, -1) names no cell, (-2, -2) the whole grid, (r, -1) the whole row r and (-1, c) the whole column c.
//   CUIXGridCellId
#pragma once

struct CUIXGridCellId
{
    int m_nRow = -1;
    int m_nColumn = -1;

    CUIXGridCellId() = default;
    CUIXGridCellId(int nRow, int nColumn) : m_nRow(nRow), m_nColumn(nColumn) {}

    bool IsAll() const { return m_nRow == -2 && m_nColumn == -2; }
    // Both parts negative, and not the whole grid.
    bool IsEmpty() const { return m_nRow < 0 && m_nColumn < 0 && !IsAll(); }
    bool IsValidOrAll() const { return !IsEmpty(); }
    bool IsRow() const { return m_nRow >= 0 && m_nColumn == -1; }
    bool IsColumn() const { return m_nRow == -1 && m_nColumn >= 0; }
    void SetNull() { m_nRow = m_nColumn = -1; }

    bool operator==(const CUIXGridCellId& other) const
    {
        return m_nRow == other.m_nRow && m_nColumn == other.m_nColumn;
    }
    bool operator!=(const CUIXGridCellId& other) const { return !(*this == other); }
};
