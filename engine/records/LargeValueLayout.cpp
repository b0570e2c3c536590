// Large values: pointer forms, large-value records and the guarded walk through them.
#include "LargeValueLayout.h"
#include "PageLayout.h"

namespace {

// Joins two dwords, low half first: dwords 1 and 2 give 0x0000000200000001. The high half is
// widened before the shift, which would otherwise push it out of a 32-bit value.
inline ULONGLONG PageQword(const BYTE* p, UINT nOffset)
{
    return (ULONGLONG)PageDword(p, nOffset) | ((ULONGLONG)PageDword(p, nOffset + 4) << 32);
}

ST_LargeValueLink LinkOf(const ST_OverflowEntry& entry)
{
    ST_LargeValueLink link;
    link.nEndOffset = entry.nLength;
    link.nPage = entry.nPage;
    link.nSlot = entry.nSlot;
    return link;
}

// In an internal node's link the first eight bytes are an end offset, though the shared struct
// calls them a timestamp. Use this overload only for such links, since a text pointer has an id
// there.
ST_LargeValueLink LinkOf(const ST_LobPointer& pointer)
{
    ST_LargeValueLink link;
    link.nEndOffset = pointer.nTimestamp;
    link.nPage = pointer.nPage;
    link.nSlot = pointer.nSlot;
    return link;
}

// Reads the links of an internal node or large root: nCount claimed, as many as the record holds.
void ReadRecordLinks(const BYTE* pRecord, UINT nRecordLength, UINT nLinksOffset, UINT nLinkSize, bool bLong,
                     ST_LargeValueRecord& record)
{
    UINT nCount = PageWord(pRecord, kLobLinkCountOffset);
    // Bounds the count by whole links that fit, so a damaged count cannot lead past the record. A
    // 60-byte large root has room for (60 - 24) / 12 = 3 links; if it claims 5, three are kept and
    // bLinksCut is set. The comparison guards the unsigned subtraction against wrapping.
    UINT nRoom = nRecordLength >= nLinksOffset ? (nRecordLength - nLinksOffset) / nLinkSize : 0;
    if (nCount > nRoom) {
        record.bLinksCut = true;
        nCount = nRoom;
    }
    record.links.reserve(nCount);
    for (UINT i = 0; i < nCount; i++) {
        const BYTE* pLink = pRecord + nLinksOffset + i * nLinkSize;
        record.links.push_back(bLong ? LinkOf(ReadLobPointer(pLink)) : LinkOf(ReadOverflowEntry(pLink)));
    }
}

}  // namespace

ST_LobPointer ReadLobPointer(const BYTE* p)
{
    ST_LobPointer pointer;
    pointer.nTimestamp = PageQword(p, kLobPointerTimestampOffset);
    pointer.nPage = PageDword(p, kLobPointerPageOffset);
    pointer.nFile = PageWord(p, kLobPointerFileOffset);
    pointer.nSlot = PageWord(p, kLobPointerSlotOffset);
    return pointer;
}

ST_OverflowEntry ReadOverflowEntry(const BYTE* p)
{
    ST_OverflowEntry entry;
    entry.nLength = PageDword(p, kOverflowEntryLengthOffset);
    entry.nPage = PageDword(p, kOverflowEntryPageOffset);
    entry.nFile = PageWord(p, kOverflowEntryFileOffset);
    entry.nSlot = PageWord(p, kOverflowEntrySlotOffset);
    return entry;
}

bool ParseTextPointer(const BYTE* pValue, UINT nLength, ST_LobPointer& pointer)
{
    // Cleared before the checks, so a false return leaves a zeroed pointer and no earlier
    // contents.
    pointer = ST_LobPointer();
    if (pValue == nullptr || nLength != kLobPointerSize)
        return false;
    pointer = ReadLobPointer(pValue);
    return true;
}

bool ParseInRowRoot(const BYTE* pValue, UINT nLength, BYTE& nKind, std::vector<ST_LargeValueLink>& links)
{
    nKind = 0;
    links.clear();
    // The smallest accepted length is 24, one link after the head. 36 gives two links; 30 is
    // refused because 18 is no multiple of 12.
    if (pValue == nullptr || nLength < kInRowRootHeadSize + kInRowLinkSize ||
        (nLength - kInRowRootHeadSize) % kInRowLinkSize != 0)
        return false;
    BYTE nRootKind = pValue[kInRowRootKindOffset];
    if (nRootKind != kInRowRootRowOverflow && nRootKind != kInRowRootLargeValue)
        return false;
    nKind = nRootKind;
    UINT nCount = (nLength - kInRowRootHeadSize) / kInRowLinkSize;
    links.reserve(nCount);
    for (UINT i = 0; i < nCount; i++)
        links.push_back(LinkOf(ReadOverflowEntry(pValue + kInRowRootHeadSize + i * kInRowLinkSize)));
    return true;
}

ELargeValueRecordParse ParseLargeValueRecord(const BYTE* pPage, WORD nSlot, ST_LargeValueRecord& record)
{
    record = ST_LargeValueRecord();
    BYTE nType = PageByte(pPage, kPageTypeOffset);
    if (PageByte(pPage, kHeaderVersionOffset) != kPageHeaderVersion ||
        (nType != kPageTypeTextMix && nType != kPageTypeTextTree))
        return kLobRecordNotTextPage;

    UINT nRecordOffset = 0;
    if (!GetSlotRecordOffset(pPage, nSlot, nRecordOffset))
        return kLobRecordNoSlot;
    // The fixed head must lie within the page before the length and kind can be read from it. The
    // length found there is then checked against the page in turn.
    if (nRecordOffset + kLobRecordHeadSize > kPageSize)
        return kLobRecordDamaged;
    const BYTE* pRecord = pPage + nRecordOffset;
    UINT nRecordLength = PageWord(pRecord, kLobRecordLengthOffset);
    if (nRecordLength < kLobRecordHeadSize || nRecordOffset + nRecordLength > kPageSize)
        return kLobRecordDamaged;

    record.nKind = PageWord(pRecord, kLobRecordKindOffset);
    switch (record.nKind) {
    case kLobKindSmallRoot: {
        if (nRecordLength < kLobSmallRootDataOffset)
            return kLobRecordDamaged;
        UINT nDataLength = PageWord(pRecord, kLobSmallRootLengthOffset);
        // The recorded data length decides how much is delivered, not the record length: D = 100
        // needs a record of at least 120 bytes, and any bytes beyond those are ignored.
        if (kLobSmallRootDataOffset + nDataLength > nRecordLength)
            return kLobRecordDamaged;
        record.nDataOffset = nRecordOffset + kLobSmallRootDataOffset;
        record.nDataLength = nDataLength;
        return kLobRecordOk;
    }
    case kLobKindData:
        record.nDataOffset = nRecordOffset + kLobDataOffset;
        // Cannot wrap: the head check above already demands 14 bytes, which is also where the data
        // starts. A record of exactly 14 bytes yields zero data bytes.
        record.nDataLength = nRecordLength - kLobDataOffset;
        return kLobRecordOk;
    case kLobKindInternal:
        if (nRecordLength < kLobInternalLinksOffset)
            return kLobRecordDamaged;
        ReadRecordLinks(pRecord, nRecordLength, kLobInternalLinksOffset, kLobPointerSize, true, record);
        return kLobRecordOk;
    case kLobKindLargeRoot2000:
    case kLobKindLargeRoot:
        if (nRecordLength < kLobLargeRootLinksOffset)
            return kLobRecordDamaged;
        ReadRecordLinks(pRecord, nRecordLength, kLobLargeRootLinksOffset, kOverflowEntrySize, false, record);
        return kLobRecordOk;
    default:
        return kLobRecordUnknownKind;
    }
}

// Nothing resets the visited set, byte count or partial flag later, so each value needs a reader
// of its own. The initial root kind 0xFFFF means not yet known.
CLargeValueReader::CLargeValueReader(ILargeValuePageSource& source, ILargeValueSink& sink)
    : m_Source(source),
      m_Sink(sink),
      m_Page(kPageSize),
      m_nPageInBuffer(0),
      m_bPageValid(false),
      m_nBytes(0),
      m_bPartial(false),
      m_nRootKind(0xFFFF),
      m_nRecordsRead(0)
{
}

ELargeValueResult CLargeValueReader::ReadInRowValue(const BYTE* pValue, UINT nLength)
{
    ST_LobPointer root;
    // Length alone separates the two forms: an in-row root is 12 + 12n bytes long, which is never
    // 16.
    if (ParseTextPointer(pValue, nLength, root))
        return ReadFromRecord(root.nPage, root.nSlot);

    BYTE nKind = 0;
    std::vector<ST_LargeValueLink> links;
    if (!ParseInRowRoot(pValue, nLength, nKind, links))
        return kLargeValueNotFound;
    // Set before the walk so that the first record read does not replace it. For this form
    // GetRootKind therefore reports the in-row kind, 2 or 4, not a record kind.
    m_nRootKind = nKind;
    ELargeValueResult result = ReadLinks(links, 1);
    if (result != kLargeValueComplete)
        return result;
    if (m_nRecordsRead == 0)
        return kLargeValueNotFound;     // not one link led to a record that could be read
    return m_bPartial ? kLargeValuePartial : kLargeValueComplete;
}

ELargeValueResult CLargeValueReader::ReadFromRecord(UINT nPage, WORD nSlot)
{
    ELargeValueResult result = ReadRecord(nPage, nSlot, 1);
    if (result == kLargeValueComplete && m_bPartial)
        return kLargeValuePartial;
    return result;
}

// Visits links in stored order without consulting their end offsets. Only a missing record is
// tolerated; a loop, excess depth, excess size or sink failure ends the whole walk, with earlier
// bytes already in the sink.
ELargeValueResult CLargeValueReader::ReadLinks(const std::vector<ST_LargeValueLink>& links, UINT nDepth)
{
    for (const ST_LargeValueLink& link : links) {
        ELargeValueResult result = ReadRecord(link.nPage, link.nSlot, nDepth);
        if (result == kLargeValueNotFound) {
            // One piece is lost; the others are still the value's, in their places.
            m_bPartial = true;
            continue;
        }
        if (result != kLargeValueComplete)
            return result;
    }
    return kLargeValueComplete;
}

ELargeValueResult CLargeValueReader::ReadRecord(UINT nPage, WORD nSlot, UINT nDepth)
{
    // The first record is depth 1, so depths 1 to 16 are read and 17 is refused.
    if (nDepth > kMaxLargeValueDepth)
        return kLargeValueTooDeep;
    // Marked before loading, so even an unreadable record counts as visited. A second link to the
    // same page and slot ends the walk as a loop, whether it comes from a descendant or a sibling.
    if (!m_Visited.insert(std::make_pair(nPage, nSlot)).second)
        return kLargeValueLoop;
    if (!LoadPage(nPage))
        return kLargeValueNotFound;

    ST_LargeValueRecord record;
    if (ParseLargeValueRecord(m_Page.data(), nSlot, record) != kLobRecordOk)
        return kLargeValueNotFound;
    if (m_nRootKind == 0xFFFF)
        m_nRootKind = record.nKind;
    m_nRecordsRead++;

    switch (record.nKind) {
    case kLobKindSmallRoot:
    case kLobKindData:
        // Delivered straight from the page buffer, before any other page is read into it.
        return Deliver(m_Page.data() + record.nDataOffset, record.nDataLength);
    default:
        if (record.bLinksCut)
            m_bPartial = true;
        // record.links is a copy: reading the children may replace the page buffer.
        return ReadLinks(record.links, nDepth + 1);
    }
}

ELargeValueResult CLargeValueReader::Deliver(const BYTE* pBytes, UINT nLength)
{
    // Checked before the sink is called, so a piece that would cross the limit is withheld
    // entirely. The sum is 64-bit and cannot wrap. Empty pieces skip the sink but still succeed.
    if (m_nBytes + nLength > kMaxLargeValueBytes)
        return kLargeValueTooLarge;
    if (nLength > 0 && !m_Sink.Append(pBytes, nLength))
        return kLargeValueSinkFailed;
    m_nBytes += nLength;
    return kLargeValueComplete;
}

// Consecutive records on one page share a single read. After a failed read the buffer is marked
// invalid, so asking for that page again goes back to the source.
bool CLargeValueReader::LoadPage(UINT nPage)
{
    if (m_bPageValid && m_nPageInBuffer == nPage)
        return true;
    m_bPageValid = m_Source.ReadPage(nPage, m_Page.data());
    m_nPageInBuffer = nPage;
    return m_bPageValid;
}
