// Drawing objects: CGdiObject, CPen, CBrush, CFont, CBitmap, CPalette, CRgn.
// (Handle maps, Attach and Detach are in handlemap.cpp.)
#include <afxwin.h>

// Wraps GDI handles in MFC objects: a create or load method asks GDI for a handle and passes it
// straight to Attach, and DeleteObject takes it back through Detach and frees it. The shared state
// is m_hObject, which is NULL while an object is empty. Create methods report failure through
// their BOOL result, and the pen and brush constructors turn that into a resource exception. Point
// fonts take a longer path, because the size must first be converted for a device.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

/////////////////////////////////////////////////////////////////////////////
// CGdiObject

CGdiObject::CGdiObject() : m_hObject(NULL) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL)
        return FALSE;
    // Detach empties the object before GDI frees the handle, so a second call, or the destructor
    // after an explicit delete, finds NULL and does nothing.
    return ::DeleteObject(Detach());
}

/////////////////////////////////////////////////////////////////////////////
// CPen, CBrush: the constructors that create throw when the system refuses

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // If this throws, the CGdiObject base is already built, so its destructor still runs and finds
    // no handle to free.
    if (!CreatePen(nPenStyle, nWidth, crColor))
        AfxThrowResourceException();
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle)
{
    if (!CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle))
        AfxThrowResourceException();
}

CBrush::CBrush(COLORREF crColor)
{
    if (!CreateSolidBrush(crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor)
{
    if (!CreateHatchBrush(nIndex, crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap)
{
    if (!CreatePatternBrush(pBitmap))
        AfxThrowResourceException();
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    ASSERT(pBitmap != NULL);
    return Attach(::CreatePatternBrush((HBITMAP)pBitmap->GetSafeHandle()));
}

BOOL CBrush::CreateDIBPatternBrush(HGLOBAL hPackedDIB, UINT nUsage)
{
    if (hPackedDIB == NULL)
        return FALSE;
    const void* bits = ::GlobalLock(hPackedDIB);
    if (bits == NULL)
        return FALSE;
    // The result is kept in a variable so that the memory is unlocked whether or not the brush was
    // made.
    BOOL ok = Attach(::CreateDIBPatternBrushPt(bits, nUsage));
    ::GlobalUnlock(hPackedDIB);
    return ok;
}

/////////////////////////////////////////////////////////////////////////////
// CFont

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT lf;
    ::ZeroMemory(&lf, sizeof(lf));
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = nPointSize;
    // A NULL face name leaves lfFaceName empty; a long one is cut to LF_FACESIZE - 1 characters
    // plus the terminator.
    if (lpszFaceName != NULL)
        ::lstrcpyn(lf.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&lf, pDC);
}

// lfHeight holds tenths of a point: 720 tenths make an inch of LOGPIXELSY device pixels, which the DC's
// mapping then turns into logical units. A negative height asks for the character height, as point sizes mean.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    ASSERT(lpLogFont != NULL);
    HDC hDC = pDC != NULL ? pDC->m_hAttribDC : ::GetDC(NULL);
    if (hDC == NULL)
        return FALSE;
    LOGFONT lf = *lpLogFont;
    // For 12 points lfHeight is 120, so at 96 pixels per inch this gives 96 * 120 / 720 = 16
    // pixels.
    POINT pt = { 0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), lf.lfHeight, 720) };
    POINT ptOrg = { 0, 0 };
    ::DPtoLP(hDC, &pt, 1);
    ::DPtoLP(hDC, &ptOrg, 1);
    // Subtracting the converted origin cancels any window or viewport offset and leaves a pure
    // distance. abs covers mapping modes whose y axis points up.
    lf.lfHeight = -abs(pt.y - ptOrg.y);
    if (pDC == NULL)
        ::ReleaseDC(NULL, hDC);
    return CreateFontIndirect(&lf);
}

/////////////////////////////////////////////////////////////////////////////
// CBitmap

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    return Attach(::LoadBitmap(hInst, lpszResourceName));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDBitmap), RT_BITMAP);
    return Attach(::CreateMappedBitmap(hInst, (INT_PTR)nIDBitmap, nFlags, lpColorMap, nMapSize));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    ASSERT(pDC != NULL);
    // The colour format follows the bitmap selected in the DC, so a fresh memory DC, which holds a
    // 1x1 monochrome bitmap, yields a monochrome result.
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight)
{
    ASSERT(pDC != NULL);
    return Attach(::CreateDiscardableBitmap(pDC->m_hDC, nWidth, nHeight));
}

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight)
{
    SIZE size = { 0, 0 };
    ::SetBitmapDimensionEx((HBITMAP)m_hObject, nWidth, nHeight, &size);
    return size;
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE size = { 0, 0 };
    ::GetBitmapDimensionEx((HBITMAP)m_hObject, &size);
    return size;
}

/////////////////////////////////////////////////////////////////////////////
// CPalette, CRgn

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    ASSERT(pDC != NULL);
    return Attach(::CreateHalftonePalette(pDC->m_hDC));
}

BOOL CRgn::CreateFromPath(CDC* pDC)
{
    ASSERT(pDC != NULL);
    // The DC must hold a finished path (after EndPath). GDI discards that path on conversion, and
    // the region is in device coordinates.
    return Attach(::PathToRegion(pDC->m_hDC));
}
