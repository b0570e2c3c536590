#include "Cell.h"

#include <windows.h>

#include <cstring>
#include <new>

namespace {

// Every piece of a row's storage starts on this boundary: cells and list nodes hold pointers.
const size_t kStorageAlign = 8;
// A block the row adds by itself, when a cell does not fit the reserved space.
const size_t kMinStorageBlock = 256;

size_t AlignUp(size_t n)
{
    return (n + kStorageAlign - 1) & ~(kStorageAlign - 1);
}

// Drops the cell's bytes: no data, length 0, in-file flag 0. The caller sets the NULL and engine flags.
void ReleaseData(ITEM* pItem)
{
    if (pItem->bDataBorrowed == 0)
        delete[] pItem->pData;
    pItem->pData = nullptr;
    pItem->bDataBorrowed = 0;
    pItem->nLength = 0;
    pItem->nInFile = 0;
}

// Gives the cell a block of its own for nLength bytes and the two zero bytes, which are set; returns the block.
BYTE* NewOwnData(ITEM* pItem, size_t nLength)
{
    BYTE* pData = new BYTE[nLength + 2];
    pData[nLength] = 0;
    pData[nLength + 1] = 0;
    ReleaseData(pItem);
    pItem->pData = pData;
    return pData;
}

// Storage blocks of rows that are gone, kept for the next rows. A scan keeps thousands of catalog rows, each in a
// block of its own, and lets them all go with its engine; on Wine the heap hands the freed memory back to the system
// and the next scan pays a page fault for every page its rows touch again, which cost most of a Standard scan.
// Blocks up to kMaxCachedBlock bytes are sized in steps of kBlockStep and kept, by size, up to kMaxCachedBytes in
// all, for the life of the process; any thread may give and take.
class CStorageBlockCache
{
public:
    static const size_t kBlockStep = 64;
    static const size_t kMaxCachedBlock = 4096;
    static const size_t kMaxCachedBytes = 16 * 1024 * 1024;

    // The size a block of nBytes is given: rounded up to a step where it may be kept.
    static size_t BlockSize(size_t nBytes)
    {
        return nBytes <= kMaxCachedBlock ? (nBytes + kBlockStep - 1) & ~(kBlockStep - 1) : nBytes;
    }

    // A block of nBlockSize bytes (a BlockSize): a kept one where there is one, else a new one.
    void* Take(size_t nBlockSize)
    {
        if (nBlockSize <= kMaxCachedBlock) {
            AcquireSRWLockExclusive(&m_Lock);
            ST_FreeBlock*& pFree = m_Free[nBlockSize / kBlockStep];
            ST_FreeBlock* pBlock = pFree;
            if (pBlock != nullptr) {
                pFree = pBlock->pNext;
                m_nBytes -= nBlockSize;
            }
            ReleaseSRWLockExclusive(&m_Lock);
            if (pBlock != nullptr)
                return pBlock;
        }
        return ::operator new(nBlockSize);
    }

    // Keeps a block of nBlockSize bytes taken from Take, or frees it when it is too large or enough are kept.
    void Give(void* p, size_t nBlockSize)
    {
        if (nBlockSize <= kMaxCachedBlock) {
            AcquireSRWLockExclusive(&m_Lock);
            bool bKept = m_nBytes + nBlockSize <= kMaxCachedBytes;
            if (bKept) {
                ST_FreeBlock* pBlock = static_cast<ST_FreeBlock*>(p);
                ST_FreeBlock*& pFree = m_Free[nBlockSize / kBlockStep];
                pBlock->pNext = pFree;
                pFree = pBlock;
                m_nBytes += nBlockSize;
            }
            ReleaseSRWLockExclusive(&m_Lock);
            if (bKept)
                return;
        }
        ::operator delete(p);
    }

    // Frees every kept block.
    void ReleaseAll()
    {
        AcquireSRWLockExclusive(&m_Lock);
        for (ST_FreeBlock*& pFree : m_Free) {
            while (pFree != nullptr) {
                ST_FreeBlock* pNext = pFree->pNext;
                ::operator delete(pFree);
                pFree = pNext;
            }
        }
        m_nBytes = 0;
        ReleaseSRWLockExclusive(&m_Lock);
    }

private:
    struct ST_FreeBlock
    {
        ST_FreeBlock* pNext;
    };

    SRWLOCK m_Lock = SRWLOCK_INIT;
    ST_FreeBlock* m_Free[kMaxCachedBlock / kBlockStep + 1] = {};
    size_t m_nBytes = 0;
};

// Never destroyed: rows of objects destroyed at exit still give their blocks back; the system takes the memory.
CStorageBlockCache& StorageBlocks()
{
    static CStorageBlockCache* pCache = new CStorageBlockCache;
    return *pCache;
}

}  // namespace

void ReleaseKeptRowStorage()
{
    StorageBlocks().ReleaseAll();
}

// ---------------------------------------------------------------------------------------------------------------
// ITEM

ITEM::~ITEM()
{
    // A cell of a row's storage goes with its row (ROWS::DeleteItems), never through delete.
    ASSERT(bRowCell == 0);
    if (bDataBorrowed == 0)
        delete[] pData;
}

// ---------------------------------------------------------------------------------------------------------------
// ROWS and its storage

// One block of a row's storage: this header, then nSize bytes handed out from the front.
struct alignas(8) ROWS::ST_Storage
{
    ST_Storage* pNext;
    size_t nSize;
    size_t nUsed;

    BYTE* Bytes() { return reinterpret_cast<BYTE*>(this + 1); }
};

ROWS::~ROWS()
{
    DeleteItems();
}

void ROWS::DeleteItems()
{
    POSITION pos = GetHeadPosition();
    while (pos != nullptr) {
        ITEM* pItem = GetNext(pos);
        if (pItem->bRowCell != 0)
            ReleaseData(pItem);
        else
            delete pItem;
    }
    // The list's nodes may lie in the storage too: the list lets go of them before the storage goes.
    RemoveAll();
    ReleaseStorage();
}

void ROWS::ReleaseStorage()
{
    while (m_pStorage != nullptr) {
        ST_Storage* pNext = m_pStorage->pNext;
        StorageBlocks().Give(m_pStorage, sizeof(ST_Storage) + m_pStorage->nSize);
        m_pStorage = pNext;
    }
}

size_t ROWS::RoomFor(UINT nCells, size_t nBytes)
{
    // Each cell: the cell, its node, its bytes with the two zero bytes, each piece rounded up to the boundary.
    return (size_t)nCells * (AlignUp(sizeof(ITEM)) + AlignUp(sizeof(CNode)) + kStorageAlign + 2) + nBytes;
}

ROWS::ST_Storage* ROWS::AddBlock(size_t nSize)
{
    const size_t nBlockSize = CStorageBlockCache::BlockSize(sizeof(ST_Storage) + nSize);
    ST_Storage* pBlock = static_cast<ST_Storage*>(StorageBlocks().Take(nBlockSize));
    pBlock->pNext = m_pStorage;
    pBlock->nSize = nBlockSize - sizeof(ST_Storage);
    pBlock->nUsed = 0;
    m_pStorage = pBlock;
    return pBlock;
}

void* ROWS::Take(size_t nBytes)
{
    nBytes = AlignUp(nBytes);
    if (m_pStorage == nullptr || m_pStorage->nSize - m_pStorage->nUsed < nBytes)
        AddBlock(nBytes > kMinStorageBlock ? nBytes : kMinStorageBlock);
    void* p = m_pStorage->Bytes() + m_pStorage->nUsed;
    m_pStorage->nUsed += nBytes;
    return p;
}

void ROWS::Reserve(UINT nCells, size_t nBytes)
{
    size_t nNeeded = RoomFor(nCells, nBytes);
    if (m_pStorage == nullptr || m_pStorage->nSize - m_pStorage->nUsed < nNeeded)
        AddBlock(nNeeded);
    // The list takes a node from its free chain before it allocates a block of nodes: the reserved nodes go there.
    CNode* pNodes = static_cast<CNode*>(Take((size_t)nCells * sizeof(CNode)));
    for (UINT i = nCells; i-- > 0;) {
        pNodes[i].pNext = m_pNodeFree;
        m_pNodeFree = &pNodes[i];
    }
}

BYTE* ROWS::TakeBytes(size_t nBytes)
{
    return static_cast<BYTE*>(Take(nBytes));
}

ITEM* ROWS::NewRowCell()
{
    ITEM* pItem = ::new (Take(sizeof(ITEM))) ITEM;
    pItem->bRowCell = 1;
    AddTail(pItem);
    return pItem;
}

ITEM* ROWS::AddCopyCell(const void* pBytes, size_t nLength)
{
    ITEM* pItem = NewRowCell();
    BYTE* pData = TakeBytes(nLength + 2);
    if (nLength > 0)
        memcpy(pData, pBytes, nLength);
    pData[nLength] = 0;
    pData[nLength + 1] = 0;
    pItem->pData = pData;
    pItem->bDataBorrowed = 1;
    pItem->nLength = (UINT)nLength;
    return pItem;
}

ITEM* ROWS::AddBytesCell(const BYTE* pBytes, UINT nLength, UINT nInFile)
{
    ITEM* pItem = AddCopyCell(pBytes, nLength);
    pItem->nInFile = nInFile;
    return pItem;
}

ITEM* ROWS::AddEmptyCell()
{
    return AddCopyCell(nullptr, 0);
}

ITEM* ROWS::AddNullCell(BYTE bEngineFlag)
{
    ITEM* pItem = NewRowCell();
    pItem->bNull = 1;
    pItem->bEngineFlag = bEngineFlag;
    return pItem;
}

ITEM* ROWS::AddTextCell(LPCWSTR pszText, int nChars, BYTE bEngineFlag)
{
    static_assert(sizeof(WCHAR) == 2, "cells hold UTF-16 text");
    ITEM* pItem = AddCopyCell(pszText, (size_t)nChars * sizeof(WCHAR));
    pItem->bEngineFlag = bEngineFlag;
    return pItem;
}

// ---------------------------------------------------------------------------------------------------------------
// Setting a cell

void SetItemBytes(ITEM* pItem, const BYTE* pBytes, DWORD nLength, DWORD nInFile)
{
    if (pItem == nullptr)
        return;
    ReleaseData(pItem);
    pItem->bNull = 0;
    if (nLength == 0 || pBytes == nullptr)
        return;
    BYTE* pCopy = NewOwnData(pItem, nLength);
    std::memcpy(pCopy, pBytes, nLength);
    pItem->nLength = nLength;
    pItem->nInFile = nInFile;
}

void SetItemText(ITEM* pItem, const CString& strText)
{
    if (pItem == nullptr)
        return;
    int nChars = strText.GetLength();
    // The in-file flag is the caller's: keep it across the replacement of the bytes.
    UINT nInFile = pItem->nInFile;
    BYTE* pData = NewOwnData(pItem, (size_t)nChars * 2);
    LPCTSTR pszText = strText;
    for (int i = 0; i < nChars; i++) {
        WORD ch = (WORD)pszText[i];
        pData[2 * i] = (BYTE)(ch & 0xFF);
        pData[2 * i + 1] = (BYTE)(ch >> 8);
    }
    pItem->nLength = (UINT)nChars * 2;
    pItem->nInFile = nInFile;
    pItem->bNull = 0;
}

void SetItemEmptyValue(ITEM* pItem)
{
    if (pItem == nullptr)
        return;
    NewOwnData(pItem, 0);
    pItem->nLength = 0;
    pItem->nInFile = 0;
    pItem->bEngineFlag = 0;
    pItem->bNull = 0;
}

void SetItemNull(ITEM* pItem, BYTE bEngineFlag)
{
    if (pItem == nullptr)
        return;
    ReleaseData(pItem);
    pItem->bEngineFlag = bEngineFlag;
    pItem->bNull = 1;
}

void SetItemBorrowedBytes(ITEM* pItem, BYTE* pData, UINT nLength)
{
    if (pItem == nullptr)
        return;
    ReleaseData(pItem);
    pItem->pData = pData;
    pItem->bDataBorrowed = 1;
    pItem->nLength = pData != nullptr ? nLength : 0;
    pItem->bNull = 0;
}

void ClearItem(ITEM* pItem)
{
    if (pItem == nullptr)
        return;
    ReleaseData(pItem);
    pItem->bEngineFlag = 0;
    pItem->bNull = 0;
}
