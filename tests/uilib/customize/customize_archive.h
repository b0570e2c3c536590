// Archive bytes for the customization tests:
//   Store(object)        - the bytes an object's Serialize writes
//   Load(object, bytes)  - has the object read the bytes back
//   PutLong / PutWord    - little-endian fields appended to expected bytes
//   PutString            - a short string in the archive's Unicode form (FF FE FF, length, UTF-16)
#pragma once
#include <afxwin.h>

#include <vector>

inline std::vector<BYTE> Store(CObject& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
    }
    const ULONGLONG nLength = file.GetLength();
    std::vector<BYTE> bytes((size_t)nLength);
    file.SeekToBegin();
    file.Read(bytes.data(), (UINT)nLength);
    return bytes;
}

inline void Load(CObject& object, const std::vector<BYTE>& bytes)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

inline void PutLong(std::vector<BYTE>& bytes, DWORD dw)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back((BYTE)(dw >> (8 * i)));
}

inline void PutWord(std::vector<BYTE>& bytes, WORD w)
{
    bytes.push_back((BYTE)w);
    bytes.push_back((BYTE)(w >> 8));
}

inline void PutString(std::vector<BYTE>& bytes, LPCWSTR lpsz)
{
    bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF, (BYTE)lstrlenW(lpsz)});
    for (; *lpsz != 0; lpsz++)
        PutWord(bytes, (WORD)*lpsz);
}
