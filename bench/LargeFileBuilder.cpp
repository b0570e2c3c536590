#include "LargeFileBuilder.h"

#include <cstring>
#include <map>

#include "PageFile.h"
#include "PfsLayout.h"

namespace {

const size_t kWriteBufferSize = 4 * 1024 * 1024;
const WORD kFirstUserIndexId = 256;     // SQL Server 2005 and later: in-row data of user tables
const UINT kFirstUserObjectId = 100;    // SQL Server 2000: user objects

// Every GAM interval starts with its GAM and SGAM pages and has its two maps 6 and 7 pages on.
const UINT kGamIntervalOwnPages[] = {0, 1, 6, 7};

// The state of a page that belongs to the file's allocation structures: allocated.
const BYTE kAllocationPageState = kPfsStateAllocated;

bool IsUserDataPage(const BYTE* pPage)
{
    if (pPage[kPageTypeOffset] != kPageTypeData)
        return false;
    return PageWord(pPage, kIndexIdOffset) >= kFirstUserIndexId ||
           PageDword(pPage, kObjectIdOffset) >= kFirstUserObjectId;
}

// Positions a copy never takes: the PFS pages and the GAM intervals' own pages.
bool IsAllocationPosition(UINT nPage)
{
    if (IsPfsPageNumber(nPage))
        return true;
    UINT nInGam = nPage % kPagesPerGamInterval;
    for (UINT nOwn : kGamIntervalOwnPages) {
        if (nInGam == nOwn)
            return true;
    }
    return false;
}

void PutDword(BYTE* pPage, UINT nOffset, DWORD value)
{
    memcpy(pPage + nOffset, &value, sizeof(value));
}

}  // namespace

bool CLargeFileBuilder::SetSample(const std::vector<BYTE>& sample)
{
    m_nSamplePages = (UINT)(sample.size() / kPageSize);
    m_Sample.assign(sample.begin(), sample.begin() + (size_t)m_nSamplePages * kPageSize);
    m_UserPages.clear();
    if (m_nSamplePages <= kFirstPfsPage || m_nSamplePages >= kPagesPerPfsInterval)
        return false;
    // The PFS page is rewritten below: its states must be the repaired ones, and stay so.
    BYTE* pPfs = &m_Sample[(size_t)kFirstPfsPage * kPageSize];
    CPageFile::RepairTornPageIfFlagged(pPfs);
    WORD nFlags = (WORD)(PageWord(pPfs, kFlagBitsOffset) & ~kPageFlagTornBits);
    memcpy(pPfs + kFlagBitsOffset, &nFlags, sizeof(nFlags));
    if (!IsValidPfsPage(pPfs, kFirstPfsPage))
        return false;
    for (UINT n = 0; n < m_nSamplePages; n++) {
        if (IsUserDataPage(&m_Sample[(size_t)n * kPageSize]))
            m_UserPages.push_back(n);
    }
    return !m_UserPages.empty();
}

void CLargeFileBuilder::Plan(ULONGLONG nMinBytes)
{
    m_Plan.clear();
    m_nCopies = 0;
    ULONGLONG nPages = m_nSamplePages;
    while (nPages * kPageSize < nMinBytes) {
        // This copy's place of every user page, so that its chains stay inside the copy.
        std::map<UINT, UINT> place;
        std::vector<UINT> positions;
        for (UINT nSource : m_UserPages) {
            while (IsAllocationPosition((UINT)nPages)) {
                m_Plan.push_back(ST_PlannedPage{kAllocationPage, 0, 0});
                nPages++;
            }
            place[nSource] = (UINT)nPages;
            positions.push_back((UINT)nPages);
            m_Plan.push_back(ST_PlannedPage{nSource, 0, 0});
            nPages++;
        }
        for (UINT nAt : positions) {
            ST_PlannedPage& planned = m_Plan[nAt - m_nSamplePages];
            const BYTE* pSource = &m_Sample[(size_t)planned.nSource * kPageSize];
            auto prev = place.find(PageDword(pSource, kPrevPageOffset));
            auto next = place.find(PageDword(pSource, kNextPageOffset));
            planned.nPrev = prev != place.end() ? prev->second : 0;
            planned.nNext = next != place.end() ? next->second : 0;
        }
        m_nCopies++;
    }
}

BYTE CLargeFileBuilder::PfsStateOf(UINT nPage) const
{
    if (nPage < m_nSamplePages) {
        BYTE nState = 0;
        ReadPfsState(&m_Sample[(size_t)kFirstPfsPage * kPageSize], kFirstPfsPage, nPage, nState);
        return nState;
    }
    size_t nIndex = nPage - m_nSamplePages;
    if (nIndex >= m_Plan.size())
        return 0;   // beyond the end of the file
    if (m_Plan[nIndex].nSource == kAllocationPage)
        return kAllocationPageState;
    return PfsStateOf(m_Plan[nIndex].nSource);
}

void CLargeFileBuilder::MarkInterval(BYTE* pPfsPage, UINT nPfsPage) const
{
    UINT nFirst = PfsFirstPageOfInterval(nPfsPage);
    for (UINT i = 0; i < kPagesPerPfsInterval; i++) {
        UINT nPage = nFirst + i;
        // The sample's own pages keep the states the sample gives them.
        if (nPage >= m_nSamplePages)
            pPfsPage[kPfsStatesOffset + i] = PfsStateOf(nPage);
    }
}

void CLargeFileBuilder::MakePage(UINT nPage, BYTE* pPage) const
{
    if (nPage < m_nSamplePages) {
        memcpy(pPage, &m_Sample[(size_t)nPage * kPageSize], kPageSize);
        if (nPage == kFirstPfsPage)
            MarkInterval(pPage, nPage);
        return;
    }
    if (IsPfsPageNumber(nPage)) {
        // The sample's PFS page with the page id and the states of this interval.
        memcpy(pPage, &m_Sample[(size_t)kFirstPfsPage * kPageSize], kPageSize);
        PutDword(pPage, kPageIdOffset, nPage);
        memset(pPage + kPfsStatesOffset, 0, kPagesPerPfsInterval);
        MarkInterval(pPage, nPage);
        return;
    }
    const ST_PlannedPage& planned = m_Plan[nPage - m_nSamplePages];
    if (planned.nSource == kAllocationPage) {
        memset(pPage, 0, kPageSize);
        return;
    }
    memcpy(pPage, &m_Sample[(size_t)planned.nSource * kPageSize], kPageSize);
    PutDword(pPage, kPageIdOffset, nPage);
    PutDword(pPage, kPrevPageOffset, planned.nPrev);
    PutDword(pPage, kNextPageOffset, planned.nNext);
}

bool CLargeFileBuilder::Write(const std::wstring& path, ULONGLONG nMinBytes)
{
    m_nWritten = 0;
    Plan(nMinBytes);
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    std::vector<BYTE> buffer(kWriteBufferSize);
    size_t nUsed = 0;
    bool bOk = true;
    auto flush = [&]() {
        DWORD got = 0;
        if (nUsed != 0 && (!WriteFile(h, buffer.data(), (DWORD)nUsed, &got, nullptr) || got != nUsed))
            bOk = false;
        m_nWritten += got;
        nUsed = 0;
    };
    UINT nPages = m_nSamplePages + (UINT)m_Plan.size();
    for (UINT nPage = 0; nPage < nPages && bOk; nPage++) {
        MakePage(nPage, &buffer[nUsed]);
        nUsed += kPageSize;
        if (nUsed == buffer.size())
            flush();
    }
    flush();
    CloseHandle(h);
    return bOk;
}
