// Cell.h - one decoded cell of a record and one decoded row.
// Classes: ITEM, ROWS. Functions: SetItemBytes, SetItemText, SetItemEmptyValue, SetItemNull, SetItemBorrowedBytes,
//          ClearItem, IsNullItem.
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
//
// Where a cell lives. A cell made with new holds its bytes in a block of its own (new BYTE[nLength + 2]). The
// decoder makes its cells through the row instead (ROWS::AddBytesCell and its kin): the row keeps those cells,
// their bytes and its list nodes together in storage of its own, so a decoded row costs one or two heap blocks,
// not two per cell. Such a cell belongs to its row's storage: it is released with the row, never deleted by itself.
// Its bytes may still be replaced by the functions below, which know where every cell's bytes live; no other code
// releases or replaces pData by hand.
#pragma once
#include <afx.h>
#include <afxtempl.h>

struct ITEM
{
    BYTE* pData;        // null when there are no bytes; see above for where the bytes live
    UINT nLength;       // bytes of the value, without the two zero bytes
    UINT nInFile;       // 1: the value lies off-row (pointer bytes, or the spill file's UTF-16 path)
    BYTE bEngineFlag;   // 1: the engine put a text or a NULL of its own here
    BYTE bNull;         // 1: SQL NULL; pData is null and nLength 0
    BYTE bDataBorrowed; // 1: pData lies in storage the cell does not own (its row's, or its holder's buffer)
    BYTE bRowCell;      // 1: the cell itself lies in the storage of its row

    ITEM() : pData(nullptr), nLength(0), nInFile(0), bEngineFlag(0), bNull(0), bDataBorrowed(0), bRowCell(0) {}
    ~ITEM();

    ITEM(const ITEM&) = delete;
    ITEM& operator=(const ITEM&) = delete;
};

// One decoded row: ITEM pointers in column order. The row owns its ITEMs: those added with AddTail (made with new)
// and those it made itself in its storage.
class ROWS : public CList<ITEM*, ITEM*>
{
public:
    ROWS() : CList<ITEM*, ITEM*>(10), m_pStorage(nullptr) {}
    ~ROWS();

    ROWS(const ROWS&) = delete;
    ROWS& operator=(const ROWS&) = delete;

    // Deletes every ITEM, empties the list and releases the row's storage.
    void DeleteItems();

    // Makes room in the row's storage for nCells more cells holding nBytes bytes in all, with their list nodes, in
    // one block; the cells made after it take their space from there.
    void Reserve(UINT nCells, size_t nBytes);

    // Cells made by the row, appended at the end and returned: a copy of nLength bytes (an empty value when
    // nLength is 0), an empty value, SQL NULL, and a text as UTF-16. The flags not named are 0.
    ITEM* AddBytesCell(const BYTE* pBytes, UINT nLength, UINT nInFile);
    ITEM* AddEmptyCell();
    ITEM* AddNullCell(BYTE bEngineFlag);
    ITEM* AddTextCell(LPCWSTR pszText, int nChars, BYTE bEngineFlag);

private:
    struct ST_Storage;

    // The bytes a block needs for nCells cells holding nBytes bytes, with their list nodes.
    static size_t RoomFor(UINT nCells, size_t nBytes);
    ST_Storage* AddBlock(size_t nSize);
    ITEM* NewRowCell();
    // A row cell holding a copy of nLength bytes and the two zero bytes; the flags are 0.
    ITEM* AddCopyCell(const void* pBytes, size_t nLength);
    BYTE* TakeBytes(size_t nBytes);
    void* Take(size_t nBytes);
    void ReleaseStorage();

    ST_Storage* m_pStorage;     // newest block first
};

// Frees the storage blocks that rows no longer in use left for the next rows (they are kept, up to a bound, so that
// the next rows need not take fresh memory from the system): for a measure of the memory rows in use hold.
void ReleaseKeptRowStorage();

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

// Points the cell at nLength bytes it does not own, followed by their two zero bytes: the caller keeps them as long
// as the cell uses them. The cell is no longer NULL; the other flags are the caller's.
void SetItemBorrowedBytes(ITEM* pItem, BYTE* pData, UINT nLength);

// Makes the cell hold nothing, as a new cell does: no data, length 0, every flag 0.
void ClearItem(ITEM* pItem);

// True when the cell stands for SQL NULL (the NULL flag; a missing cell is no NULL).
inline bool IsNullItem(const ITEM* pItem)
{
    return pItem != nullptr && pItem->bNull != 0;
}
