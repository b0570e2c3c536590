// A bitmap filled from PNG data: a resource of type "PNG", a file or a memory buffer. 32-bit images keep
// their alpha channel (not premultiplied: the image strips premultiply).
//   CUIXPngImage
#pragma once
#include <afxwin.h>

class CUIXPngImage : public CBitmap
{
public:
    CUIXPngImage() {}

    BOOL Load(UINT uiResID, HINSTANCE hInstance = NULL) { return Load(MAKEINTRESOURCE(uiResID), hInstance); }
    BOOL Load(LPCTSTR lpszResourceName, HINSTANCE hInstance = NULL);
    BOOL LoadFromFile(LPCTSTR lpszPath);
    BOOL LoadFromBuffer(const BYTE* pData, UINT nSize);

private:
    // Decodes a resource's bytes, or copies the bitmap decoded from the same bytes before.
    BOOL LoadResourceData(const BYTE* pData, DWORD nSize);
};

// The resource type of PNG images.
extern const CString g_uixPngResourceType;
