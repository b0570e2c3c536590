#include "UIXCursorResource.h"

#include <cstring>
#include <vector>

// The resource is a cursor file: ICONDIR (reserved, type 2, count; 6 bytes), then per image an entry of 16 bytes
// (width, height, colours, reserved as bytes; hot spot x and y as words; the image's size and its offset from the
// file's start as dwords). A cursor is made from the hot spot followed by the first image's DIB.
HCURSOR UIXLoadCursorFromData(HINSTANCE hInstance, UINT nResourceId)
{
    HRSRC hResource = ::FindResource(hInstance, MAKEINTRESOURCE(nResourceId), RT_RCDATA);
    HGLOBAL hData = hResource != NULL ? ::LoadResource(hInstance, hResource) : NULL;
    const BYTE* pFile = hData != NULL ? (const BYTE*)::LockResource(hData) : NULL;
    const DWORD dwFileSize = hResource != NULL ? ::SizeofResource(hInstance, hResource) : 0;
    const DWORD kDirectorySize = 6 + 16;
    if (pFile == NULL || dwFileSize < kDirectorySize)
        return NULL;
    WORD wType, wCount, wHotX, wHotY;
    DWORD dwImageSize, dwOffset;
    memcpy(&wType, pFile + 2, 2);
    memcpy(&wCount, pFile + 4, 2);
    memcpy(&wHotX, pFile + 10, 2);
    memcpy(&wHotY, pFile + 12, 2);
    memcpy(&dwImageSize, pFile + 14, 4);
    memcpy(&dwOffset, pFile + 18, 4);
    if (wType != 2 || wCount < 1 || dwOffset > dwFileSize || dwImageSize > dwFileSize - dwOffset)
        return NULL;
    std::vector<BYTE> image(4 + dwImageSize);
    memcpy(image.data(), &wHotX, 2);
    memcpy(image.data() + 2, &wHotY, 2);
    memcpy(image.data() + 4, pFile + dwOffset, dwImageSize);
    return (HCURSOR)::CreateIconFromResourceEx(image.data(), (DWORD)image.size(), FALSE, 0x00030000, 0, 0,
                                               LR_DEFAULTCOLOR);
}
