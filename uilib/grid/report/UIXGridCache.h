// The rows a grid in virtual mode has fetched from its host: a few pages of row pointers, the newest page first.
//   CUIXGridCachePageInfo - one page: its first row, its slots and a used mark
//   CUIXGridCache         - the pages, grown on demand and trimmed back to a small number
//
// A new page starts at the row asked for and reaches PageSize rows ahead; a page that follows closely cuts it
// short, and the page then reaches back towards the previous page instead, never overlapping either neighbour.
// Beyond MaxPages pages the oldest page goes, unless it was read or written since its last rescue: such a page
// loses its mark and goes back to the head (a second chance). The cache owns the rows it holds.
#pragma once
#include <afxtempl.h>

class CUIXGridRow;

struct CUIXGridCachePageInfo
{
    int FirstRow;
    // The number of slots in Rows.
    int RowCount;
    // Null where no row was stored.
    CUIXGridRow** Rows;
    BOOL Used;
};

class CUIXGridCache : public CObject
{
public:
    CUIXGridCache();
    virtual ~CUIXGridCache();

    // The row stored for the index, or null. A page that covers the index is marked used even when its slot
    // is empty.
    CUIXGridRow* GetRow(int nIndex);
    // Stores the row (the cache then owns it); FALSE only for a negative index.
    BOOL SetRow(int nIndex, CUIXGridRow* pRow);
    // Drops every page with its rows.
    void RemoveAll();
    // The pages, the most recently made or rescued first.
    const CList<CUIXGridCachePageInfo, const CUIXGridCachePageInfo&>& GetPages() const { return Pages; }

    int PageSize;
    int MaxPages;
    CList<CUIXGridCachePageInfo, const CUIXGridCachePageInfo&> Pages;

private:
    // Takes tail pages off while there are more than MaxPages.
    void Trim();
    static void FreePage(CUIXGridCachePageInfo& page);
};
