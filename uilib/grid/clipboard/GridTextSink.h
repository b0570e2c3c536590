// Where the grid's clipboard writers put their text: a string, or a clipboard block written in place.
//   GridTextSink   - append, measure and take back text
//   GridStringSink - into a CString
#pragma once
#include <afxwin.h>

class GridTextSink
{
public:
    virtual ~GridTextSink() = default;
    virtual void Append(LPCWSTR psz, int nLength) = 0;
    // In the sink's own units (characters of a string, bytes of a UTF-8 block).
    virtual int GetLength() const = 0;
    virtual void Truncate(int nLength) = 0;
    // Room for this much in all, so that the output grows once.
    virtual void Reserve(int nLength) = 0;

    void Append(const CString& str) { Append(str, str.GetLength()); }
    void Append(LPCWSTR psz) { Append(psz, (int)wcslen(psz)); }
};

class GridStringSink : public GridTextSink
{
public:
    explicit GridStringSink(CString& str) : m_str(str) {}
    void Append(LPCWSTR psz, int nLength) override { m_str.Append(psz, nLength); }
    int GetLength() const override { return m_str.GetLength(); }
    void Truncate(int nLength) override { m_str.Truncate(nLength); }
    void Reserve(int nLength) override { m_str.Preallocate(nLength); }
    using GridTextSink::Append;

private:
    CString& m_str;
};
