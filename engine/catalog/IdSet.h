// IdSet.h - a set of 32-bit ids kept as one sorted array.
// Classes: CIdSet.
//
// The catalog lists its objects by ascending id, so ids mostly go in at the end; a lookup is a binary search. One
// block of memory holds them all, where a tree would take a heap block per id: the scan fills sets of every object the
// catalog lists (thousands in the catalogs of SQL Server 2012 and later), and each block costs time to take and free.
#pragma once
#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

class CIdSet
{
public:
    typedef std::vector<UINT>::const_iterator const_iterator;

    // As std::set::insert: where the id stands, and whether it was not there before.
    std::pair<const_iterator, bool> insert(UINT nId)
    {
        auto at = m_Ids.empty() || m_Ids.back() < nId ? m_Ids.end() : std::lower_bound(m_Ids.begin(), m_Ids.end(), nId);
        if (at != m_Ids.end() && *at == nId)
            return std::make_pair(const_iterator(at), false);
        return std::make_pair(const_iterator(m_Ids.insert(at, nId)), true);
    }
    size_t count(UINT nId) const { return std::binary_search(m_Ids.begin(), m_Ids.end(), nId) ? 1 : 0; }
    void clear() { m_Ids.clear(); }
    void reserve(size_t nIds) { m_Ids.reserve(nIds); }
    size_t size() const { return m_Ids.size(); }
    bool empty() const { return m_Ids.empty(); }
    const_iterator begin() const { return m_Ids.begin(); }
    const_iterator end() const { return m_Ids.end(); }

private:
    std::vector<UINT> m_Ids;
};
