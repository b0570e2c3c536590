// PNG decoding through the class library's image object.
#include "UIXPngImage.h"

#include <afxmt.h>
#include <atlimage.h>

#include <map>
#include <utility>

// The decoder shared by every load; defined with the library's static objects.
extern CImage g_uixPngDecoder;

namespace {

BOOL TakeDecodedBitmap(CUIXPngImage& image)
{
    HBITMAP hBitmap = g_uixPngDecoder.Detach();
    return hBitmap != NULL && image.Attach(hBitmap);
}

// The named entry of a resource directory level, compared without regard to case, or NULL.
const IMAGE_RESOURCE_DIRECTORY_ENTRY* FindNamedEntry(const BYTE* pBase, const IMAGE_RESOURCE_DIRECTORY* pDir,
                                                     LPCWSTR lpszName)
{
    auto* pEntries = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(pDir + 1);
    const size_t nLength = wcslen(lpszName);
    for (int i = 0; i < pDir->NumberOfNamedEntries; i++) {
        auto* pName = reinterpret_cast<const IMAGE_RESOURCE_DIR_STRING_U*>(pBase + pEntries[i].NameOffset);
        if (pName->Length == nLength &&
            ::CompareStringOrdinal(pName->NameString, (int)nLength, lpszName, (int)nLength, TRUE) == CSTR_EQUAL)
            return &pEntries[i];
    }
    return NULL;
}

// The data of a named resource found by reading every name of the module's resource directory. The linker
// sorts names with '_' before the letters while the loader's binary search upper-cases them ('_' after the
// letters), so FindResource misses a name like "X_GRP_F" listed beside "X_GRPMENU_F_C".
const BYTE* FindResourceByScan(HINSTANCE hInstance, LPCWSTR lpszType, LPCWSTR lpszName, DWORD& nSize)
{
    const BYTE* pModule = reinterpret_cast<const BYTE*>(hInstance);
    auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pModule);
    if (pDos->e_magic != IMAGE_DOS_SIGNATURE)
        return NULL;
    auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pModule + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
    if (dir.VirtualAddress == 0)
        return NULL;
    const BYTE* pBase = pModule + dir.VirtualAddress;
    auto level = [pBase](const IMAGE_RESOURCE_DIRECTORY_ENTRY* pEntry) {
        return pEntry != NULL && pEntry->DataIsDirectory
                   ? reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(pBase + pEntry->OffsetToDirectory)
                   : nullptr;
    };
    const IMAGE_RESOURCE_DIRECTORY* pNames =
        level(FindNamedEntry(pBase, reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY*>(pBase), lpszType));
    const IMAGE_RESOURCE_DIRECTORY* pLanguages = pNames ? level(FindNamedEntry(pBase, pNames, lpszName)) : nullptr;
    if (pLanguages == NULL || pLanguages->NumberOfNamedEntries + pLanguages->NumberOfIdEntries == 0)
        return NULL;
    auto* pLanguage = reinterpret_cast<const IMAGE_RESOURCE_DIRECTORY_ENTRY*>(pLanguages + 1);
    if (pLanguage->DataIsDirectory)
        return NULL;
    auto* pData = reinterpret_cast<const IMAGE_RESOURCE_DATA_ENTRY*>(pBase + pLanguage->OffsetToData);
    nSize = pData->Size;
    return pModule + pData->OffsetToData;
}

// A copy of a decoded image: a bottom-up DIB section of the same size, depth and colour table.
HBITMAP CopyDecodedBitmap(HBITMAP hSource)
{
    DIBSECTION ds;
    if (hSource == NULL || ::GetObject(hSource, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL)
        return NULL;
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info = {};
    info.header = ds.dsBmih;
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biHeight = abs(ds.dsBm.bmHeight);
    if (ds.dsBm.bmBitsPixel <= 8) {
        HDC hDC = ::CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(hDC, hSource);
        info.header.biClrUsed = ::GetDIBColorTable(hDC, 0, 256, info.colors);
        ::SelectObject(hDC, hOld);
        ::DeleteDC(hDC);
    } else if (ds.dsBmih.biCompression == BI_BITFIELDS) {
        memcpy(info.colors, ds.dsBitfields, sizeof(ds.dsBitfields));
    }
    void* pBits = NULL;
    HBITMAP hCopy = ::CreateDIBSection(NULL, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hCopy == NULL || pBits == NULL) {
        if (hCopy != NULL)
            ::DeleteObject(hCopy);
        return NULL;
    }
    ::GdiFlush();
    memcpy(pBits, ds.dsBm.bmBits, (size_t)ds.dsBm.bmWidthBytes * abs(ds.dsBm.bmHeight));
    return hCopy;
}

// The resource images decoded so far, kept for the process by the bytes they were decoded from: a look or style
// chosen again (dozens of strips and renderers each) copies its bitmaps instead of decoding every PNG once more.
class CDecodedResources
{
public:
    ~CDecodedResources()
    {
        for (auto& entry : m_kept)
            ::DeleteObject(entry.second);
    }
    // A copy of the image decoded from these bytes before, or NULL.
    HBITMAP Find(const BYTE* pData, DWORD nSize)
    {
        CSingleLock lock(&m_lock, TRUE);
        auto it = m_kept.find(Key(pData, nSize));
        return it != m_kept.end() ? CopyDecodedBitmap(it->second) : NULL;
    }
    void Keep(const BYTE* pData, DWORD nSize, HBITMAP hDecoded)
    {
        HBITMAP hCopy = CopyDecodedBitmap(hDecoded);
        if (hCopy == NULL)
            return;
        CSingleLock lock(&m_lock, TRUE);
        if (!m_kept.emplace(Key(pData, nSize), hCopy).second)
            ::DeleteObject(hCopy);
    }

private:
    // The size and a 64-bit FNV-1a hash of the bytes.
    static std::pair<DWORD, ULONGLONG> Key(const BYTE* pData, DWORD nSize)
    {
        ULONGLONG hash = 14695981039346656037ull;
        for (DWORD i = 0; i < nSize; i++)
            hash = (hash ^ pData[i]) * 1099511628211ull;
        return {nSize, hash};
    }

    CCriticalSection m_lock;
    std::map<std::pair<DWORD, ULONGLONG>, HBITMAP> m_kept;
};

CDecodedResources& DecodedResources()
{
    static CDecodedResources resources;
    return resources;
}

} // namespace

BOOL CUIXPngImage::LoadResourceData(const BYTE* pData, DWORD nSize)
{
    if (pData == NULL || nSize == 0)
        return FALSE;
    if (HBITMAP hKept = DecodedResources().Find(pData, nSize))
        return Attach(hKept);
    if (!LoadFromBuffer(pData, nSize))
        return FALSE;
    DecodedResources().Keep(pData, nSize, (HBITMAP)m_hObject);
    return TRUE;
}

BOOL CUIXPngImage::Load(LPCTSTR lpszResourceName, HINSTANCE hInstance)
{
    if (hInstance == NULL)
        hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInstance, lpszResourceName, g_uixPngResourceType);
    if (hResource == NULL) {
        DWORD nSize = 0;
        const BYTE* pData = IS_INTRESOURCE(lpszResourceName)
                                ? nullptr
                                : FindResourceByScan(hInstance, g_uixPngResourceType, lpszResourceName, nSize);
        return LoadResourceData(pData, nSize);
    }
    HGLOBAL hGlobal = ::LoadResource(hInstance, hResource);
    if (hGlobal == NULL)
        return FALSE;
    const BYTE* pData = (const BYTE*)::LockResource(hGlobal);
    BOOL bResult = LoadResourceData(pData, ::SizeofResource(hInstance, hResource));
    ::FreeResource(hGlobal);
    return bResult;
}

BOOL CUIXPngImage::LoadFromFile(LPCTSTR lpszPath)
{
    g_uixPngDecoder.Destroy();
    if (FAILED(g_uixPngDecoder.Load(lpszPath)))
        return FALSE;
    return TakeDecodedBitmap(*this);
}

BOOL CUIXPngImage::LoadFromBuffer(const BYTE* pData, UINT nSize)
{
    if (pData == NULL || nSize == 0)
        return FALSE;
    HGLOBAL hBuffer = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hBuffer == NULL)
        return FALSE;
    BOOL bResult = FALSE;
    void* pBuffer = ::GlobalLock(hBuffer);
    if (pBuffer != NULL) {
        memcpy(pBuffer, pData, nSize);
        ::GlobalUnlock(hBuffer);
        IStream* pStream = NULL;
        if (SUCCEEDED(::CreateStreamOnHGlobal(hBuffer, FALSE, &pStream))) {
            g_uixPngDecoder.Destroy();
            HRESULT hr = g_uixPngDecoder.Load(pStream);
            pStream->Release();
            bResult = SUCCEEDED(hr) && TakeDecodedBitmap(*this);
        }
    }
    ::GlobalFree(hBuffer);
    return bResult;
}
