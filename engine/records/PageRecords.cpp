// The checks of a data page's slot array and records, before any record is read as a row.
#include "PageRecords.h"

#include <algorithm>

#include "RecordLayout.h"

namespace {

// A record a slot names: its offset in the high half, the slot in the low half, so that sorting orders the records
// by offset and, for one offset, by slot.
inline UINT SlotKey(UINT nOffset, UINT nSlot)
{
    return (nOffset << 16) | nSlot;
}

inline UINT KeyOffset(UINT nKey)
{
    return nKey >> 16;
}

inline UINT KeySlot(UINT nKey)
{
    return nKey & 0xFFFF;
}

bool IsGhostType(BYTE nType)
{
    return nType == kRecordTypeGhostIndex || nType == kRecordTypeGhostData || nType == kRecordTypeGhostVersion;
}

// What a record of a data page whose bytes can be measured is, by its type and header.
ESlotRecord ClassifyRecord(const BYTE* pPage, UINT nOffset, ERowStore eRowStore)
{
    const BYTE nType = RecordTypeOf(pPage, nOffset);
    const bool bHeapOnly = nType == kRecordTypeForwarded || nType == kRecordTypeForwardingStub;
    if (bHeapOnly && eRowStore == kRowStoreClustered)
        return kSlotWrongType;
    switch (nType) {
    case kRecordTypePrimary:
    case kRecordTypeForwarded: {
        ST_RecordLayout layout;
        if (ParseDataRecord(pPage, nOffset, layout) != kRecordRow)
            return kSlotBadHeader;
        // A forwarded row carries the pointer back to its stub; a record marked forwarded without one is no row the
        // server wrote.
        if (nType == kRecordTypeForwarded && !layout.bHasBackPointer)
            return kSlotWrongType;
        return kSlotRow;
    }
    case kRecordTypeForwardingStub:
        return kSlotStub;
    case kRecordTypeGhostData:
    case kRecordTypeGhostVersion:
        return kSlotGhost;
    default:
        // Index records and large-value fragments live on pages of other types.
        return kSlotWrongType;
    }
}

}  // namespace

void ST_PageRecords::SetState(UINT nSlot, ESlotRecord eState)
{
    if (nSlot >= nSlots)
        return;
    nCounts[states[nSlot]]--;
    states[nSlot] = (BYTE)eState;
    nCounts[eState]++;
}

UINT CheckPageBytes(const BYTE* pPage)
{
    UINT nFaults = 0;
    if (!PageChecksumMatches(pPage))
        nFaults |= kPageFaultChecksum;
    if (!PageSectorsAgree(pPage))
        nFaults |= kPageFaultTornWrite;
    return nFaults;
}

void CheckPageRecords(const BYTE* pPage, const ST_PageRecordChecks& checks, ST_PageRecords& records)
{
    const UINT nSlotCount = PageWord(pPage, kSlotCountOffset);
    records.nSlots = std::min(ReadableSlotCount(pPage), kMaxDecodableSlotCount);
    for (UINT& nCount : records.nCounts)
        nCount = 0;
    // The records lie between the header and the slot array.
    const UINT nAreaEnd =
        nSlotCount <= kMaxDecodableSlotCount ? kPageSize - nSlotCount * kSlotEntrySize : kPageHeaderSize;

    UINT keys[kMaxDecodableSlotCount];
    UINT nKeys = 0;
    for (UINT nSlot = 0; nSlot < records.nSlots; nSlot++) {
        UINT nOffset = PageWord(pPage, SlotEntryOffset(nSlot));
        ESlotRecord eState = kSlotEmpty;
        if (nOffset != 0) {
            eState = nOffset >= kMinRecordOffset && nOffset < nAreaEnd ? kSlotRow : kSlotOutside;
            if (eState == kSlotRow)
                keys[nKeys++] = SlotKey(nOffset, nSlot);
        }
        records.states[nSlot] = (BYTE)eState;
        records.nCounts[eState]++;
    }
    std::sort(keys, keys + nKeys);

    // Each record once, in the order of the page: its type, its extent, and whether it overlaps the one before.
    UINT nGhosts = 0, nRecordBytes = 0, nMostEnd = 0;
    bool bAllMeasured = true;
    UINT nReachEnd = 0, nReachSlot = 0;     // the furthest end of the records met so far, and the slot of that record
    bool bReach = false;
    for (UINT i = 0; i < nKeys; i++) {
        const UINT nOffset = KeyOffset(keys[i]), nSlot = KeySlot(keys[i]);
        if (i > 0 && KeyOffset(keys[i - 1]) == nOffset) {
            records.SetState(nSlot, kSlotShared);
            records.nFaults |= kPageFaultSharedRecord;
            continue;
        }
        UINT nLength = 0;
        if (!MeasureRecord(pPage, nOffset, nAreaEnd, nLength)) {
            records.SetState(nSlot, kSlotBadHeader);
            bAllMeasured = false;
            continue;
        }
        if (IsGhostType(RecordTypeOf(pPage, nOffset)))
            nGhosts++;
        nRecordBytes += nLength;
        nMostEnd = std::max(nMostEnd, nOffset + nLength);
        records.SetState(nSlot, ClassifyRecord(pPage, nOffset, checks.eRowStore));
        if (bReach && nOffset < nReachEnd) {
            records.SetState(nSlot, kSlotOverlap);
            records.SetState(nReachSlot, kSlotOverlap);
        }
        if (!bReach || nOffset + nLength > nReachEnd) {
            nReachEnd = nOffset + nLength;
            nReachSlot = nSlot;
            bReach = true;
        }
    }

    if (PageWord(pPage, kGhostCountOffset) != nGhosts)
        records.nFaults |= kPageFaultGhostCount;
    const UINT nFreeData = PageWord(pPage, kFreeDataOffset);
    if (nFreeData < kMinRecordOffset || nFreeData > nAreaEnd || nMostEnd > nFreeData)
        records.nFaults |= kPageFaultFreeData;
    if (checks.bCheckFreeCount && bAllMeasured &&
        kPageHeaderSize + nSlotCount * kSlotEntrySize + nRecordBytes + PageWord(pPage, kFreeCountOffset) != kPageSize)
        records.nFaults |= kPageFaultFreeCount;
}
