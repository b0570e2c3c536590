/*
 * Builds clipboard blocks in movable global memory. Append asks EnsureBytes for room, writes at
 * m_nUsed through the locked pointer and moves m_nUsed on; Finish adds what the format needs and
 * gives the block away through DetachBlock. A failed growth clears m_bValid for good: later
 * appends write nothing and Finish returns NULL, so a caller can test the end result alone. The
 * HTML sink writes its fragment behind a gap, because the header's numbers are known only at the
 * end.
 */
#include "GridGlobalSink.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char kHtmlOpening[] = "<HTML>\r\n<BODY>\r\n<!--StartFragment -->\r\n";
const char kHtmlClosing[] = "<!--EndFragment -->\r\n</BODY>\r\n</HTML>\r\n";
// The header with "00" for each of its four numbers: 73 bytes, 8 of them those digits.
const char kHtmlHeaderFormat[] = "Version:0.9\r\nStartHTML:%d\r\nEndHTML:%d\r\nStartFragment:%d\r\nEndFragment:%d\r\n";
const int kHtmlHeaderBase = 73 - 8;
const SIZE_T kFirstBlock = 64 * 1024;

int CountDecimalDigits(SIZE_T nValue)
{
    int nDigits = 1;
    for (; nValue >= 10; nValue /= 10)
        nDigits++;
    return nDigits;
}

// The header's length depends on its own numbers: grown until the offsets it states are its own.
SIZE_T HtmlHeaderLength(SIZE_T nFragment)
{
    const SIZE_T nOpening = sizeof(kHtmlOpening) - 1;
    const SIZE_T nClosing = sizeof(kHtmlClosing) - 1;
    // Starts at the least length, one digit per number, and can only grow until it settles. For a
    // fragment of 100 bytes, 69 gives the numbers 69, 247, 108 and 208, which have 11 digits, so
    // 76; 76 gives 11 digits again and is returned.
    SIZE_T nHeader = kHtmlHeaderBase + 4;
    for (;;) {
        const SIZE_T nStartFragment = nHeader + nOpening;
        const SIZE_T nEndFragment = nStartFragment + nFragment;
        const SIZE_T nEndHtml = nEndFragment + nClosing;
        const SIZE_T nLength = kHtmlHeaderBase + CountDecimalDigits(nHeader) + CountDecimalDigits(nEndHtml) +
                               CountDecimalDigits(nStartFragment) + CountDecimalDigits(nEndFragment);
        if (nLength == nHeader)
            return nHeader;
        nHeader = nLength;
    }
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// GridGlobalSink

GridGlobalSink::~GridGlobalSink()
{
    if (m_hData != NULL) {
        ::GlobalUnlock(m_hData);
        ::GlobalFree(m_hData);
    }
}

BOOL GridGlobalSink::EnsureBytes(SIZE_T nBytes)
{
    // After a failure this still answers FALSE, even when the old block has the room.
    if (nBytes <= m_nCapacity)
        return m_bValid;
    if (!m_bValid)
        return FALSE;
    // Doubling keeps the number of moves low: with 65536 bytes held, a need of 70000 gives 131072,
    // while a need of 200000 gives just that.
    const SIZE_T nCapacity = std::max({nBytes, m_nCapacity * 2, kFirstBlock});
    HGLOBAL hNew = NULL;
    if (m_hData == NULL) {
        hNew = ::GlobalAlloc(GMEM_MOVEABLE, nCapacity);
    } else {
        ::GlobalUnlock(m_hData);
        hNew = ::GlobalReAlloc(m_hData, nCapacity, GMEM_MOVEABLE);
        // The old block survives a failed GlobalReAlloc, so it is locked again to match the unlock
        // in the destructor.
        if (hNew == NULL)
            m_pData = (BYTE*)::GlobalLock(m_hData);
    }
    BYTE* pData = hNew != NULL ? (BYTE*)::GlobalLock(hNew) : NULL;
    if (pData == NULL) {
        if (hNew != NULL && hNew != m_hData)
            ::GlobalFree(hNew);
        m_bValid = FALSE;
        return FALSE;
    }
    m_hData = hNew;
    m_pData = pData;
    m_nCapacity = nCapacity;
    return TRUE;
}

HGLOBAL GridGlobalSink::DetachBlock(SIZE_T nBytes)
{
    if (!m_bValid || !EnsureBytes(nBytes))
        return NULL;
    HGLOBAL hData = m_hData;
    ::GlobalUnlock(hData);
    // From here the sink no longer owns the block, so its destructor does not free what the caller
    // was given.
    m_hData = NULL;
    m_pData = NULL;
    m_nCapacity = 0;
    // Cut to the bytes written: the clipboard tells readers the block's size.
    if (HGLOBAL hCut = ::GlobalReAlloc(hData, nBytes, GMEM_MOVEABLE))
        return hCut;
    ::GlobalFree(hData);
    return NULL;
}

//////////////////////////////////////////////////////////////////////////////
// GridUnicodeSink

void GridUnicodeSink::Append(LPCWSTR psz, int nLength)
{
    if (nLength <= 0)
        return;
    const SIZE_T nBytes = (SIZE_T)nLength * sizeof(WCHAR);
    if (!EnsureBytes(m_nUsed + nBytes + sizeof(WCHAR)))
        return;
    memcpy(Bytes() + m_nUsed, psz, nBytes);
    m_nUsed += nBytes;
}

HGLOBAL GridUnicodeSink::Finish()
{
    if (!EnsureBytes(m_nUsed + sizeof(WCHAR)))
        return NULL;
    memset(Bytes() + m_nUsed, 0, sizeof(WCHAR));
    return DetachBlock(m_nUsed + sizeof(WCHAR));
}

//////////////////////////////////////////////////////////////////////////////
// GridHtmlFormatSink

const SIZE_T GridHtmlFormatSink::kFragmentStart = GridHtmlFormatSink::kHeaderRoom + sizeof(kHtmlOpening) - 1;

GridHtmlFormatSink::GridHtmlFormatSink()
{
    // The fragment starts after the room for the header and the page's opening: 128 + 39 = 167.
    m_nUsed = kFragmentStart;
}

void GridHtmlFormatSink::Append(LPCWSTR psz, int nLength)
{
    if (nLength <= 0)
        return;
    // A UTF-16 unit takes at most three bytes (a pair of them four).
    if (!EnsureBytes(m_nUsed + (SIZE_T)nLength * 3 + kClosingRoom))
        return;
    BYTE* pOut = Bytes() + m_nUsed;
    BYTE* const pStart = pOut;
    // U+00E9 takes the two-byte branch and becomes C3 A9; U+20AC takes the last one and becomes E2
    // 82 AC.
    for (int i = 0; i < nLength; i++) {
        const WCHAR c = psz[i];
        if (c < 0x80) {
            *pOut++ = (BYTE)c;
        } else if (c < 0x800) {
            *pOut++ = (BYTE)(0xC0 | (c >> 6));
            *pOut++ = (BYTE)(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Surrogates, paired or not, as the system converts them.
            const int nDone = (int)(pOut - pStart);
            // One call converts all that is left of this piece, so a surrogate pair within it
            // stays together, and the loop ends.
            const int nRest = ::WideCharToMultiByte(CP_UTF8, 0, psz + i, nLength - i, (LPSTR)pOut,
                                                    nLength * 3 - nDone, NULL, NULL);
            pOut += std::max(nRest, 0);
            break;
        } else {
            *pOut++ = (BYTE)(0xE0 | (c >> 12));
            *pOut++ = (BYTE)(0x80 | ((c >> 6) & 0x3F));
            *pOut++ = (BYTE)(0x80 | (c & 0x3F));
        }
    }
    m_nUsed += (SIZE_T)(pOut - pStart);
}

HGLOBAL GridHtmlFormatSink::Finish()
{
    const SIZE_T nOpening = sizeof(kHtmlOpening) - 1;
    const SIZE_T nClosing = sizeof(kHtmlClosing) - 1;
    const SIZE_T nFragment = m_nUsed - kFragmentStart;
    const SIZE_T nHeader = HtmlHeaderLength(nFragment);
    const SIZE_T nStartFragment = nHeader + nOpening;
    const SIZE_T nEndFragment = nStartFragment + nFragment;
    const SIZE_T nEndHtml = nEndFragment + nClosing;
    if (!EnsureBytes(kFragmentStart + nFragment + nClosing + 1))
        return NULL;
    BYTE* pData = Bytes();
    // The move comes before the closing is written, which may land on bytes of the fragment still
    // to be moved; memmove is needed because the two places can overlap. With 100 bytes the header
    // takes 76, so the fragment goes from 167 to 115.
    memmove(pData + nStartFragment, pData + kFragmentStart, nFragment);
    char szHeader[sizeof(kHtmlHeaderFormat) + 64] = {};
    snprintf(szHeader, sizeof(szHeader), kHtmlHeaderFormat, (int)nHeader, (int)nEndHtml, (int)nStartFragment,
             (int)nEndFragment);
    memcpy(pData, szHeader, nHeader);
    memcpy(pData + nHeader, kHtmlOpening, nOpening);
    memcpy(pData + nEndFragment, kHtmlClosing, nClosing);
    pData[nEndHtml] = 0;
    return DetachBlock(nEndHtml + 1);
}
