// PNG decoding through the class library's image object.
#include "UIXPngImage.h"

#include <atlimage.h>

// The decoder shared by every load; defined with the library's static objects.
extern CImage g_uixPngDecoder;

namespace {

BOOL TakeDecodedBitmap(CUIXPngImage& image)
{
    HBITMAP hBitmap = g_uixPngDecoder.Detach();
    return hBitmap != NULL && image.Attach(hBitmap);
}

} // namespace

BOOL CUIXPngImage::Load(LPCTSTR lpszResourceName, HINSTANCE hInstance)
{
    if (hInstance == NULL)
        hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hInstance, lpszResourceName, g_uixPngResourceType);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstance, hResource);
    if (hGlobal == NULL)
        return FALSE;
    const BYTE* pData = (const BYTE*)::LockResource(hGlobal);
    BOOL bResult = pData != NULL && LoadFromBuffer(pData, ::SizeofResource(hInstance, hResource));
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
