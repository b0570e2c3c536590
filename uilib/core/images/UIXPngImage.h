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
};

// The resource type of PNG images.
extern const CString g_uixPngResourceType;
