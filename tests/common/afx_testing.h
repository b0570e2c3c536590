// Helpers shared by the tests of code built on the class-library layer:
//   Throws<E>(action)         - whether the action throws an E* (the exception is deleted)
//   CauseOf<E>(action)        - the m_cause of the E* the action throws, -1 when it throws none
//   StoreArchive(write)       - the bytes a storing CArchive over a memory file receives from write
//   LoadArchive(bytes, read)  - hands read a loading CArchive over the bytes
//   ListValues(list)          - the elements of a CList, head to tail
//   FillList(list, values)    - appends the values to a CList, in order
//   Wide(text)                - a CString as std::wstring (all its characters), for readable comparisons
//   AssertCounter             - while it lives, failed ASSERTs are counted instead of failing the test
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include <functional>
#include <string>
#include <vector>

// For cases that make a caller's mistake on purpose: failed ASSERTs are counted while it lives.
class AssertCounter {
public:
    AssertCounter() : m_previous(AfxSetAssertFailedHandler(Count)) { s_count = 0; }
    ~AssertCounter() { AfxSetAssertFailedHandler(m_previous); }
    AssertCounter(const AssertCounter&) = delete;
    AssertCounter& operator=(const AssertCounter&) = delete;
    int Failed() const { return s_count; }

private:
    static BOOL AFXAPI Count(LPCSTR, int)
    {
        ++s_count;
        return FALSE;
    }
    static inline int s_count = 0;
    AFX_ASSERT_FAILED_HANDLER m_previous;
};

template <class E, class F>
bool Throws(F action)
{
    try {
        action();
    } catch (E* e) {
        e->Delete();
        return true;
    }
    return false;
}

template <class E, class F>
int CauseOf(F action)
{
    try {
        action();
    } catch (E* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

inline std::vector<BYTE> StoreArchive(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    ULONGLONG nLength = file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + nLength);
    free(p);
    return bytes;
}

inline void LoadArchive(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    ar.Close();
}

template <class TYPE, class ARG_TYPE>
std::vector<TYPE> ListValues(const CList<TYPE, ARG_TYPE>& list)
{
    std::vector<TYPE> values;
    POSITION pos = list.GetHeadPosition();
    while (pos != NULL)
        values.push_back(list.GetNext(pos));
    return values;
}

template <class TYPE, class ARG_TYPE>
void FillList(CList<TYPE, ARG_TYPE>& list, const std::vector<TYPE>& values)
{
    for (const TYPE& value : values)
        list.AddTail(value);
}

inline std::wstring Wide(const CString& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}
