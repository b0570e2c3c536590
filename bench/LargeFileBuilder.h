// LargeFileBuilder.h - a large database file made of a sample file and copies of its user data pages.
// Classes: CLargeFileBuilder.
//
// The file starts with the sample whole (its catalog), followed by copy after copy of its user data pages until
// the file holds the size asked for. Each copy takes the page ids of its new place and keeps its page chains inside
// the copy, so the pages are what the engine finds in a large database (the page-id check holds, chains end).
//
// The allocation pages agree with the contents, as a server leaves them: every position where a PFS page lies
// (8088, 16176, ...) holds a PFS page, every GAM interval's own pages (511232 k + 0, 1, 6, 7) are left to it, and
// the state byte of each copied page is the one the sample's PFS page gives its original (a page the sample has
// freed stays free in every copy, a page in use is in use in every copy). The sample's own PFS page marks the
// copies of its interval the same way.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class CLargeFileBuilder
{
public:
    // False when the sample has no page 1 PFS page to follow or no user data page to copy.
    bool SetSample(const std::vector<BYTE>& sample);

    // Writes the file: the sample, then copies up to at least nMinBytes. False when it could not be written whole.
    bool Write(const std::wstring& path, ULONGLONG nMinBytes);

    ULONGLONG GetBytesWritten() const { return m_nWritten; }
    UINT GetCopies() const { return m_nCopies; }

private:
    // What one page of the file past the sample holds.
    struct ST_PlannedPage
    {
        UINT nSource;       // the sample page copied, or kAllocationPage
        UINT nPrev;         // the copy's links, in the copy's own page numbers
        UINT nNext;
    };
    static const UINT kAllocationPage = 0xFFFFFFFF;

    void Plan(ULONGLONG nMinBytes);
    BYTE PfsStateOf(UINT nPage) const;
    void MarkInterval(BYTE* pPfsPage, UINT nPfsPage) const;
    void MakePage(UINT nPage, BYTE* pPage) const;

    std::vector<BYTE> m_Sample;
    UINT m_nSamplePages = 0;
    std::vector<UINT> m_UserPages;
    std::vector<ST_PlannedPage> m_Plan;     // pages m_nSamplePages, m_nSamplePages + 1, ...
    ULONGLONG m_nWritten = 0;
    UINT m_nCopies = 0;
};
