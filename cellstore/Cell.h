// Cell.h - one decoded cell of a record and one decoded row.
// Classes: ITEM, ROWS. Functions: SetItemBytes, SetItemText, SetItemEmptyValue, SetItemNull, IsNullItem.
//
// What a cell holds:
//   a value          its bytes followed by two zero bytes (the UTF-16 readers rely on them); bNull 0
//   an empty value   a zero-length value ('' or 0x), never NULL: no bytes, or two zero bytes, length 0
//   SQL NULL         bNull 1, no bytes: NULL travels beside the bytes, so no stored value, "<NULL>" included,
//                    can ever read as NULL
//   an off-row value nInFile 1: the bytes are the in-row pointer, or, once the value has been collected, the
//                    UTF-16 path of the spill file that holds it
// The engine flag marks what the engine put in place of record bytes: a text of its own ("Formula based data" for
// a computed column) or a NULL for a value it did not or could not read (a column not decoded or not locatable, a
// large value whose chain is broken).
#pragma once
#include <afx.h>
#include <afxtempl.h>

struct ITEM
{
    BYTE* pData;        // allocated with new BYTE[nLength + 2], released with delete[]; null when there are no bytes
    UINT nLength;       // bytes of the value, without the two zero bytes
    UINT nInFile;       // 1: the value lies off-row (pointer bytes, or the spill file's UTF-16 path)
    BYTE bEngineFlag;   // 1: the engine put a text or a NULL of its own here
    BYTE bNull;         // 1: SQL NULL; pData is null and nLength 0

    ITEM() : pData(nullptr), nLength(0), nInFile(0), bEngineFlag(0), bNull(0) {}
    ~ITEM() { delete[] pData; }

    ITEM(const ITEM&) = delete;
    ITEM& operator=(const ITEM&) = delete;
};

// One decoded row: ITEM pointers in column order. The row owns its ITEMs.
class ROWS : public CList<ITEM*, ITEM*>
{
public:
    ROWS() : CList<ITEM*, ITEM*>(10) {}
    ~ROWS();

    // Deletes every ITEM and empties the list.
    void DeleteItems();
};

// Replaces the cell's data by a copy of nLength bytes followed by two zero bytes, and sets its length and in-file
// flag; the cell is no longer NULL. A length of 0 leaves the cell an empty value without data. The engine flag is
// the caller's.
void SetItemBytes(ITEM* pItem, const BYTE* pBytes, DWORD nLength, DWORD nInFile);

// Replaces the cell's data by the text: two bytes per character (UTF-16 little-endian) and two zero bytes; the
// length is twice the number of characters; the cell is no longer NULL. The other flags are the caller's.
void SetItemText(ITEM* pItem, const CString& strText);

// Makes the cell an empty value: data of two zero bytes, length 0, every flag 0.
void SetItemEmptyValue(ITEM* pItem);

// Makes the cell SQL NULL: no data, length 0, in-file flag 0, the given engine flag.
void SetItemNull(ITEM* pItem, BYTE bEngineFlag = 0);

// True when the cell stands for SQL NULL (the NULL flag; a missing cell is no NULL).
inline bool IsNullItem(const ITEM* pItem)
{
    return pItem != nullptr && pItem->bNull != 0;
}
