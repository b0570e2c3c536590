// Clipboard blocks written in place: the text goes straight into the global block that the clipboard takes,
// grown to an estimate once, so that a copy of many rows writes its bytes once. Fresh memory is slow to write
// the first time; a second copy of the whole text through a string doubles that.
//   GridGlobalSink     - a growing global block of bytes
//   GridUnicodeSink    - UTF-16 text with its terminating zero (CF_UNICODETEXT)
//   GridHtmlFormatSink - an "HTML Format" block: its header, the page around the fragment, the fragment in
//                        UTF-8
#pragma once
#include "GridTextSink.h"

class GridGlobalSink : public GridTextSink
{
public:
    GridGlobalSink() = default;
    ~GridGlobalSink() override;
    GridGlobalSink(const GridGlobalSink&) = delete;
    GridGlobalSink& operator=(const GridGlobalSink&) = delete;

    // FALSE once a block could not be had: the text is then incomplete.
    BOOL IsValid() const { return m_bValid; }

protected:
    // Room for nBytes in all; FALSE when the block cannot grow.
    BOOL EnsureBytes(SIZE_T nBytes);
    BYTE* Bytes() const { return m_pData; }
    // The block cut to nBytes and handed over unlocked; NULL when it failed (then freed).
    HGLOBAL DetachBlock(SIZE_T nBytes);

    SIZE_T m_nUsed = 0;

private:
    HGLOBAL m_hData = NULL;
    BYTE* m_pData = NULL;
    SIZE_T m_nCapacity = 0;
    BOOL m_bValid = TRUE;
};

class GridUnicodeSink : public GridGlobalSink
{
public:
    void Append(LPCWSTR psz, int nLength) override;
    int GetLength() const override { return (int)(m_nUsed / sizeof(WCHAR)); }
    void Truncate(int nLength) override { m_nUsed = (SIZE_T)nLength * sizeof(WCHAR); }
    void Reserve(int nLength) override { EnsureBytes(((SIZE_T)nLength + 1) * sizeof(WCHAR)); }
    using GridTextSink::Append;
    // The text and its zero; NULL when the text could not be written.
    HGLOBAL Finish();
};

class GridHtmlFormatSink : public GridGlobalSink
{
public:
    GridHtmlFormatSink();
    void Append(LPCWSTR psz, int nLength) override;
    // Bytes of the fragment so far.
    int GetLength() const override { return (int)(m_nUsed - kFragmentStart); }
    void Truncate(int nLength) override { m_nUsed = kFragmentStart + (SIZE_T)nLength; }
    void Reserve(int nLength) override { EnsureBytes(kFragmentStart + (SIZE_T)nLength + kClosingRoom); }
    using GridTextSink::Append;
    // The header with its offsets, the page's opening and closing around the fragment, a zero; NULL when the
    // block could not be written.
    HGLOBAL Finish();

private:
    // Room the header never outgrows (its fixed text and four numbers of at most ten digits), and the page's
    // opening, before the fragment while it is written; the finished block moves it down to the real header.
    static const SIZE_T kHeaderRoom = 128;
    static const SIZE_T kFragmentStart;
    static const SIZE_T kClosingRoom = 64;
};
