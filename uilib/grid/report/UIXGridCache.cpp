/*
 * Finds and stores rows by one walk over the page list, comparing the index with each page's
 * range. A store into a covered index replaces the slot; otherwise a page is fitted between its
 * neighbours, put at the head, and the tail is trimmed. The list copies page structs by value, so
 * a page taken off it must be freed or put back, or its rows leak.
 */
#include "UIXGridCache.h"

#include "UIXGridRow.h"

#include <algorithm>

CUIXGridCache::CUIXGridCache() : PageSize(150), MaxPages(5), Pages(10)
{
}

CUIXGridCache::~CUIXGridCache()
{
    RemoveAll();
}

CUIXGridRow* CUIXGridCache::GetRow(int nIndex)
{
    for (POSITION pos = Pages.GetHeadPosition(); pos != NULL;) {
        CUIXGridCachePageInfo& page = Pages.GetNext(pos);
        if (nIndex >= page.FirstRow && nIndex < page.FirstRow + page.RowCount) {
            page.Used = TRUE;
            return page.Rows[nIndex - page.FirstRow];
        }
    }
    return NULL;
}

BOOL CUIXGridCache::SetRow(int nIndex, CUIXGridRow* pRow)
{
    if (nIndex < 0)
        return FALSE;
    // How far the new page may reach ahead before the next page, and where the previous page ends.
    int nAfter = PageSize;
    int nBefore = std::max(0, nIndex - PageSize);
    for (POSITION pos = Pages.GetHeadPosition(); pos != NULL;) {
        CUIXGridCachePageInfo& page = Pages.GetNext(pos);
        const int nEnd = page.FirstRow + page.RowCount;
        if (nIndex >= page.FirstRow && nIndex < nEnd) {
            page.Used = TRUE;
            CUIXGridRow*& slot = page.Rows[nIndex - page.FirstRow];
            // Storing the same pointer again must not free the row that stays in the slot.
            if (slot != pRow)
                delete slot;
            slot = pRow;
            return TRUE;
        }
        if (page.FirstRow > nIndex && page.FirstRow - nIndex <= nAfter)
            nAfter = page.FirstRow - nIndex;
        if (nEnd <= nIndex && nEnd > nBefore)
            nBefore = nEnd;
    }
    // With PageSize 150 and pages over rows 0 to 149 and 200 to 349, row 180 gets nAfter 20 and
    // nBefore 150, so nExtra is min(130, 30) = 30: the page covers 150 to 199 and the row goes
    // into slot 30.
    const int nExtra = nAfter < PageSize && nBefore < nIndex ? std::min(PageSize - nAfter, nIndex - nBefore) : 0;
    CUIXGridCachePageInfo page;
    page.FirstRow = nIndex - nExtra;
    page.RowCount = nExtra + nAfter;
    page.Rows = new CUIXGridRow*[page.RowCount]();
    page.Used = TRUE;
    page.Rows[nExtra] = pRow;
    Pages.AddHead(page);
    Trim();
    return TRUE;
}

void CUIXGridCache::Trim()
{
    // Ends even when all pages are marked: a rescued page has lost its mark and is freed if it
    // reaches the tail again.
    while (Pages.GetCount() > MaxPages) {
        CUIXGridCachePageInfo page = Pages.RemoveTail();
        if (page.Used) {
            page.Used = FALSE;
            Pages.AddHead(page);
        } else {
            FreePage(page);
        }
    }
}

void CUIXGridCache::RemoveAll()
{
    while (!Pages.IsEmpty()) {
        CUIXGridCachePageInfo page = Pages.RemoveTail();
        FreePage(page);
    }
}

void CUIXGridCache::FreePage(CUIXGridCachePageInfo& page)
{
    for (int i = 0; i < page.RowCount; i++)
        delete page.Rows[i];
    delete[] page.Rows;
    page.Rows = NULL;
}
