#include "Cell.h"

#include <cstring>

namespace {

// Drops the cell's bytes: no data, length 0, in-file flag 0. The caller sets the NULL and engine flags.
void ReleaseData(ITEM* pItem)
{
    delete[] pItem->pData;
    pItem->pData = nullptr;
    pItem->nLength = 0;
    pItem->nInFile = 0;
}

}  // namespace

ROWS::~ROWS()
{
    DeleteItems();
}

void ROWS::DeleteItems()
{
    POSITION pos = GetHeadPosition();
    while (pos != nullptr)
        delete GetNext(pos);
    RemoveAll();
}

void SetItemBytes(ITEM* pItem, const BYTE* pBytes, DWORD nLength, DWORD nInFile)
{
    if (pItem == nullptr)
        return;
    ReleaseData(pItem);
    pItem->bNull = 0;
    if (nLength == 0 || pBytes == nullptr)
        return;
    BYTE* pCopy = new BYTE[static_cast<size_t>(nLength) + 2];
    std::memcpy(pCopy, pBytes, nLength);
    pCopy[nLength] = 0;
    pCopy[nLength + 1] = 0;
    pItem->pData = pCopy;
    pItem->nLength = nLength;
    pItem->nInFile = nInFile;
}

void SetItemText(ITEM* pItem, const CString& strText)
{
    if (pItem == nullptr)
        return;
    int nChars = strText.GetLength();
    BYTE* pData = new BYTE[(size_t)nChars * 2 + 2];
    LPCTSTR pszText = strText;
    for (int i = 0; i < nChars; i++) {
        WORD ch = (WORD)pszText[i];
        pData[2 * i] = (BYTE)(ch & 0xFF);
        pData[2 * i + 1] = (BYTE)(ch >> 8);
    }
    pData[2 * nChars] = 0;
    pData[2 * nChars + 1] = 0;
    delete[] pItem->pData;
    pItem->pData = pData;
    pItem->nLength = (UINT)nChars * 2;
    pItem->bNull = 0;
}

void SetItemEmptyValue(ITEM* pItem)
{
    if (pItem == nullptr)
        return;
    delete[] pItem->pData;
    pItem->pData = new BYTE[2];
    pItem->pData[0] = 0;
    pItem->pData[1] = 0;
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
