// afxgdi_.h - drawing objects, device contexts and menus of the class-library layer.
// Included by afxwin.h before CWnd; include <afxwin.h>, not this file.
//
// Classes: CGdiObject, CPen, CBrush, CFont, CBitmap, CPalette, CRgn, CDC, CPaintDC, CClientDC, CWindowDC,
//          CMetaFileDC, CMenu.
//
// Each class wraps one GDI handle kind. An object that holds a handle owns it and deletes it when destroyed;
// Attach and Detach move ownership explicitly. FromHandle answers the object attached to a handle, or a
// temporary wrapper that does not own the handle and lives until DeleteTempMap (the application's idle
// processing calls it). Handle maps are per thread, like the window map.
#pragma once

#include <windows.h>

// CWnd appears in this header only behind pointers, so a forward declaration is enough. Methods
// that have to look inside a window object, such as ExcludeUpdateRgn or TrackPopupMenu, are
// therefore declared here without a body.
class CWnd;
class CDC;
class CBitmap;

// Callers may ask a NULL object pointer for its handle (pBrush->GetSafeHandle()); the compiler assumes `this`
// is never null, so the pointer is passed through an empty asm statement that hides where it came from.
inline bool AfxIsNullThis_(const void* p)
{
    // The "+r" operand tells the compiler that the asm statement may change p, so it must forget
    // that the value came from this. The statement emits no instruction. Without it the null test
    // below could be folded to false, and a call through a NULL pointer would go on to read the
    // handle member.
    __asm__("" : "+r"(p));
    return p == nullptr;
}

/////////////////////////////////////////////////////////////////////////////
// CGdiObject

class CGdiObject : public CObject
{
    // DECLARE_DYNCREATE lets the class be created by name at run time, which needs the default
    // constructor. The classes derived from this one use DECLARE_DYNAMIC and get run-time type
    // information without that creation.
    DECLARE_DYNCREATE(CGdiObject)
public:
    // The member is public, but writing it directly bypasses Attach and Detach. The handle map
    // would then not know about the change, and a handle held before would be lost without being
    // deleted.
    HGDIOBJ m_hObject;

    CGdiObject();
    virtual ~CGdiObject();

    // The conversion lets an object be passed straight to a Windows call. It lends the handle and
    // does not transfer ownership, so the object must outlive the use of the handle.
    operator HGDIOBJ() const { return AfxIsNullThis_(this) ? NULL : m_hObject; }
    // This accessor and the conversion operators tolerate a NULL object pointer. The wrappers
    // below that read m_hObject directly do not, so they need a real object.
    HGDIOBJ GetSafeHandle() const { return AfxIsNullThis_(this) ? NULL : m_hObject; }

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();

    // Takes ownership of hObject. An object already held is deleted first (unless it is the same handle).
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Windows refuses to delete a pen or brush that is still selected into a device context.
    // Select the previous object back first, then delete this one.
    BOOL DeleteObject();

    // The structure Windows fills depends on the kind of handle, for example LOGFONT for a font or
    // BITMAP for a bitmap. With lpObject NULL the call returns the number of bytes needed.
    int GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }
    UINT GetObjectType() const { return (UINT)::GetObjectType(m_hObject); }
    // Stock objects belong to the system. Deleting one does no harm, so the usual ownership rule
    // of Attach can be applied to them unchanged.
    BOOL CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }
    // For a palette, this makes the next RealizePalette map the entries afresh, as if the palette
    // had not been realized before.
    BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

    // Two objects are equal when they hold the same handle value; the attributes are not compared.
    // Two pens created with identical settings differ, while two objects that hold no handle are
    // equal.
    BOOL operator==(const CGdiObject& obj) const { return obj.m_hObject == m_hObject; }
    BOOL operator!=(const CGdiObject& obj) const { return obj.m_hObject != m_hObject; }

private:
    // Copying is disabled because two objects holding the same handle would both delete it when
    // destroyed. Pass pointers or references, or move a handle with Detach and Attach.
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
};

/////////////////////////////////////////////////////////////////////////////
// CPen

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    // The cast does not check that the handle really is a pen. It relies on the caller passing the
    // right kind, and on CPen adding no data members to CGdiObject. The other drawing-object
    // classes below follow the same pattern.
    static CPen* PASCAL FromHandle(HPEN hPen) { return (CPen*)CGdiObject::FromHandle(hPen); }

    CPen() {}
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0, const DWORD* lpStyle = NULL);

    // The Windows call runs before Attach does, so the new pen exists before a pen already held is
    // deleted. A width of 0 gives a one-pixel line whatever the mapping mode. The dashed and
    // dotted styles need a width of 1 or less; a wider pen draws solid.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
    { return Attach(::CreatePen(nPenStyle, nWidth, crColor)); }
    // This overload makes extended pens. lpStyle and nStyleCount describe dash and gap lengths and
    // apply only with PS_USERSTYLE; otherwise the count must be 0 and the pointer NULL. A cosmetic
    // pen must have width 1.
    BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                   const DWORD* lpStyle = NULL)
    { return Attach(::ExtCreatePen((DWORD)nPenStyle, (DWORD)nWidth, pLogBrush, (DWORD)nStyleCount, lpStyle)); }
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

    operator HPEN() const { return (HPEN)(AfxIsNullThis_(this) ? NULL : m_hObject); }
    int GetLogPen(LOGPEN* pLogPen) { return ::GetObject(m_hObject, sizeof(LOGPEN), pLogPen); }
    int GetExtLogPen(EXTLOGPEN* pLogPen) { return ::GetObject(m_hObject, sizeof(EXTLOGPEN), pLogPen); }
};

/////////////////////////////////////////////////////////////////////////////
// CBrush

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    static CBrush* PASCAL FromHandle(HBRUSH hBrush) { return (CBrush*)CGdiObject::FromHandle(hBrush); }

    CBrush() {}
    // The one-argument constructors are explicit, so a bare colour number or a bitmap pointer does
    // not turn silently into a temporary brush.
    explicit CBrush(COLORREF crColor);
    CBrush(int nIndex, COLORREF crColor);
    explicit CBrush(CBitmap* pBitmap);

    BOOL CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor) { return Attach(::CreateHatchBrush(nIndex, crColor)); }
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }
    // CBitmap is only forward declared at this point, so this method cannot have an inline body
    // that reads the bitmap's handle.
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    // HGLOBAL is itself a void pointer, so an argument of type void* selects this overload and is
    // taken as a global memory handle. To pass the address of a packed DIB, give it as const
    // void*, which selects the overload below.
    BOOL CreateDIBPatternBrush(HGLOBAL hPackedDIB, UINT nUsage);
    // A packed DIB is one memory block: the header, then the colour table, then the pixel bits.
    // nUsage tells whether the colour table holds RGB values or indexes into the logical palette.
    BOOL CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage)
    { return Attach(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage)); }
    // System colour brushes are shared by the system: deleting them is allowed and does nothing.
    BOOL CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

    operator HBRUSH() const { return (HBRUSH)(AfxIsNullThis_(this) ? NULL : m_hObject); }
    int GetLogBrush(LOGBRUSH* pLogBrush) { return ::GetObject(m_hObject, sizeof(LOGBRUSH), pLogBrush); }
};

/////////////////////////////////////////////////////////////////////////////
// CFont

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    static CFont* PASCAL FromHandle(HFONT hFont) { return (CFont*)CGdiObject::FromHandle(hFont); }

    CFont() {}

    // Success does not mean that the named face is installed. Windows picks the closest physical
    // font when the font is selected into a device context; GetTextFace on that context tells
    // which face was chosen.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }
    // The sign of nHeight matters. A positive value asks for a cell height, internal leading
    // included; a negative value asks for a character height without it; 0 asks for a default
    // size. So 16 yields smaller letters than -16.
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
    {
        return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                   cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                   nPitchAndFamily, lpszFacename));
    }
    // nPointSize is in tenths of a point; the height is converted through pDC's mapping (the screen's when NULL).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = NULL);
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = NULL);

    operator HFONT() const { return (HFONT)(AfxIsNullThis_(this) ? NULL : m_hObject); }
    int GetLogFont(LOGFONT* pLogFont) { return ::GetObject(m_hObject, sizeof(LOGFONT), pLogFont); }
};

/////////////////////////////////////////////////////////////////////////////
// CBitmap

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap) { return (CBitmap*)CGdiObject::FromHandle(hBitmap); }

    CBitmap() {}

    // Bitmap resources come from the application's resource module.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // MAKEINTRESOURCE keeps the low 16 bits of the number, so resource ids must fit in a WORD. For
    // example, 0x10065 would be looked up as 0x0065, which is 101.
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    // The NULL module handle makes Windows look among its own predefined bitmaps (the OBM_
    // identifiers) instead of the application's resources.
    BOOL LoadOEMBitmap(UINT nIDBitmap) { return Attach(::LoadBitmap(NULL, MAKEINTRESOURCE(nIDBitmap))); }
    BOOL LoadMappedBitmap(UINT nIDBitmap, UINT nFlags = 0, LPCOLORMAP lpColorMap = NULL, int nMapSize = 0);
    // Rows in lpBits must be padded to a multiple of 16 bits. A monochrome bitmap 20 pixels wide
    // needs 20 bits, so each row takes 4 bytes. With lpBits NULL the pixels start undefined and
    // must be painted before use.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
    { return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits)); }
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }
    // The colour format follows what is selected in the device context given. A fresh memory
    // context holds a 1 by 1 monochrome bitmap, so a bitmap made compatible with it is monochrome
    // too. Pass the screen or window context to get a colour bitmap.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight);

    operator HBITMAP() const { return (HBITMAP)(AfxIsNullThis_(this) ? NULL : m_hObject); }
    // bmBits in the result is filled only for a DIB section. For other bitmaps it is NULL, and the
    // pixels have to be fetched with GetBitmapBits.
    int GetBitmap(BITMAP* pBitMap) { return ::GetObject(m_hObject, sizeof(BITMAP), pBitMap); }

    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits) { return (DWORD)::SetBitmapBits((HBITMAP)m_hObject, dwCount, lpBits); }
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const { return (DWORD)::GetBitmapBits((HBITMAP)m_hObject, (LONG)dwCount, lpBits); }
    CSize SetBitmapDimension(int nWidth, int nHeight);
    CSize GetBitmapDimension() const;
};

/////////////////////////////////////////////////////////////////////////////
// CPalette

class CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    static CPalette* PASCAL FromHandle(HPALETTE hPalette) { return (CPalette*)CGdiObject::FromHandle(hPalette); }

    CPalette() {}

    BOOL CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }
    BOOL CreateHalftonePalette(CDC* pDC);

    operator HPALETTE() const { return (HPALETTE)(AfxIsNullThis_(this) ? NULL : m_hObject); }
    // For a palette handle, GetObject stores just the number of entries as a WORD. The starting
    // value 0 is what the caller gets when the call fails, for example because no palette is held.
    int GetEntryCount() { WORD n = 0; ::GetObject(m_hObject, sizeof(WORD), &n); return (int)n; }
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
    { return ::GetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors); }
    // Changing the entries does not by itself change what is on the screen; the palette has to be
    // realized again for the new colours to appear.
    UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors)
    { return ::SetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors); }
    // Windows replaces just the entries that were created with the PC_RESERVED flag, and does so
    // at once, without a new RealizePalette. Other entries in the range are left as they are.
    void AnimatePalette(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors)
    { ::AnimatePalette((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors); }
    UINT GetNearestPaletteIndex(COLORREF crColor) const
    { return ::GetNearestPaletteIndex((HPALETTE)m_hObject, crColor); }
    // When the palette grows, the added entries are black. Growing from 16 to 32 leaves entries 0
    // to 15 intact and sets 16 to 31 to zero.
    BOOL ResizePalette(UINT nNumEntries) { return ::ResizePalette((HPALETTE)m_hObject, nNumEntries); }
};

/////////////////////////////////////////////////////////////////////////////
// CRgn

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    static CRgn* PASCAL FromHandle(HRGN hRgn) { return (CRgn*)CGdiObject::FromHandle(hRgn); }

    CRgn() {}

    operator HRGN() const { return (HRGN)(AfxIsNullThis_(this) ? NULL : m_hObject); }

    // The right and bottom edges are outside the region. CreateRectRgn(0, 0, 10, 10) contains the
    // point (9, 9) but not (10, 10).
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
    BOOL CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateEllipticRgn(x1, y1, x2, y2)); }
    BOOL CreateEllipticRgnIndirect(LPCRECT lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }
    // nMode settles which overlapping parts are inside. ALTERNATE leaves out areas enclosed an
    // even number of times, such as the centre of a five-pointed star drawn in one stroke; WINDING
    // keeps that centre.
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
    { return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode)); }
    BOOL CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount, int nPolyFillMode)
    { return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode)); }
    // x3 and y3 are the width and height of the ellipse that rounds the corners, not radii. A
    // value of 20 for both gives corners with a radius of 10.
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
    { return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3)); }
    BOOL CreateFromPath(CDC* pDC);
    // nCount is the size of the region data in bytes, not a number of rectangles. A NULL lpXForm
    // leaves the coordinates untransformed.
    BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData)
    { return Attach(::ExtCreateRegion(lpXForm, (DWORD)nCount, pRgnData)); }

    // This changes the region already held rather than creating one, so a region must exist first.
    // The handle stays the same, and nothing has to be attached or deleted.
    void SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn((HRGN)m_hObject, x1, y1, x2, y2); }
    void SetRectRgn(LPCRECT lpRect)
    { ::SetRectRgn((HRGN)m_hObject, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Both sources may be this region; the result goes into this region, which must exist.
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
    {
        // The result tells the shape of the new region: NULLREGION when it is empty, SIMPLEREGION
        // for one rectangle, COMPLEXREGION for more, and ERROR on failure. An empty result is
        // therefore not a failure.
        return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgn1->GetSafeHandle(), (HRGN)pRgn2->GetSafeHandle(),
                            nCombineMode);
    }
    // RGN_COPY uses just the first source, which is why the second one is NULL. The destination
    // must already hold a region, as with CombineRgn.
    int CopyRgn(const CRgn* pRgnSrc)
    { return ::CombineRgn((HRGN)m_hObject, (HRGN)pRgnSrc->GetSafeHandle(), NULL, RGN_COPY); }
    BOOL EqualRgn(const CRgn* pRgn) const { return ::EqualRgn((HRGN)m_hObject, (HRGN)pRgn->GetSafeHandle()); }
    int OffsetRgn(int x, int y) { return ::OffsetRgn((HRGN)m_hObject, x, y); }
    int OffsetRgn(POINT point) { return ::OffsetRgn((HRGN)m_hObject, point.x, point.y); }
    int GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox((HRGN)m_hObject, lpRect); }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion((HRGN)m_hObject, x, y); }
    BOOL PtInRegion(POINT point) const { return ::PtInRegion((HRGN)m_hObject, point.x, point.y); }
    BOOL RectInRegion(LPCRECT lpRect) const { return ::RectInRegion((HRGN)m_hObject, lpRect); }
    // Note the order of the arguments, which is reversed from the Windows call. With lpRgnData
    // NULL the result is the number of bytes required, so callers ask for the size first,
    // allocate, and call again.
    int GetRegionData(LPRGNDATA lpRgnData, int nCount) const
    { return (int)::GetRegionData((HRGN)m_hObject, (DWORD)nCount, lpRgnData); }
};

/////////////////////////////////////////////////////////////////////////////
// CDC
//
// m_hDC receives output, m_hAttribDC answers attribute queries; both are the same handle except for
// special DCs (metafiles). Attribute changes go to both.

class CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    // The two handles are public and separate. Code that draws must use m_hDC and code that
    // measures must use m_hAttribDC, or the results go wrong as soon as a derived class makes them
    // differ.
    HDC m_hDC;
    HDC m_hAttribDC;
    BOOL m_bPrinting;

    CDC();
    virtual ~CDC();     // deletes the DC it holds: detach a borrowed handle first

    // The conversion yields the output handle. When the attribute handle differs, a query passed
    // to Windows through this conversion asks the output context, unlike the Get methods below
    // that use m_hAttribDC.
    operator HDC() const { return AfxIsNullThis_(this) ? NULL : m_hDC; }
    HDC GetSafeHdc() const { return AfxIsNullThis_(this) ? NULL : m_hDC; }
    CWnd* GetWindow() const;

    static CDC* PASCAL FromHandle(HDC hDC);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HDC hDC);
    HDC Detach();
    virtual void SetAttribDC(HDC hDC);
    virtual void SetOutputDC(HDC hDC);
    virtual void ReleaseAttribDC();
    virtual void ReleaseOutputDC();

    BOOL IsPrinting() const { return m_bPrinting; }

    // Creation
    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    // An information context answers queries about a device, such as its capabilities or font
    // metrics, at less cost than a full device context, but cannot be drawn on.
    BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    // A new memory context has a 1 by 1 monochrome bitmap selected. A bitmap of the wanted size
    // must be selected before drawing, and the original one put back before either is deleted.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // SaveDC and RestoreDC work as a stack. Restoring an older level also discards the levels
    // saved after it, and -1 stands for the most recent one. Restoring brings back the earlier
    // selections and modes together, so objects selected since then are free to be deleted.
    virtual int SaveDC();
    virtual BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }
    UINT SetBoundsRect(LPCRECT lpRectBounds, UINT flags) { return ::SetBoundsRect(m_hDC, lpRectBounds, flags); }
    UINT GetBoundsRect(LPRECT lpRectBounds, UINT flags) { return ::GetBoundsRect(m_hAttribDC, lpRectBounds, flags); }
    BOOL ResetDC(const DEVMODE* lpDevMode);

    // Drawing tools
    CPoint GetBrushOrg() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }
    // The enumeration ends early when the callback returns 0, and the last callback value becomes
    // the result. lpData reaches the callback unchanged.
    int EnumObjects(int nObjectType, int (CALLBACK* lpfn)(LPVOID, LPARAM), LPARAM lpData)
    { return ::EnumObjects(m_hAttribDC, nObjectType, (GOBJENUMPROC)lpfn, lpData); }

    // Selection answers the object that was selected before (a temporary wrapper unless attached).
    virtual CGdiObject* SelectStockObject(int nIndex);
    // A NULL pPen is passed on as a NULL handle, since GetSafeHandle accepts a NULL object. Keep
    // the pen returned and select it again when done, because this pen cannot be deleted while it
    // is selected.
    CPen* SelectObject(CPen* pPen) { return (CPen*)SelectGdiObject(pPen->GetSafeHandle()); }
    CBrush* SelectObject(CBrush* pBrush) { return (CBrush*)SelectGdiObject(pBrush->GetSafeHandle()); }
    // Of the SelectObject overloads only this one is virtual. A font passed as CGdiObject* or as a
    // bare handle goes past an override in a derived class, so keep the CFont* type when selecting
    // fonts.
    virtual CFont* SelectObject(CFont* pFont) { return (CFont*)SelectGdiObject(pFont->GetSafeHandle()); }
    CBitmap* SelectObject(CBitmap* pBitmap) { return (CBitmap*)SelectGdiObject(pBitmap->GetSafeHandle()); }
    // Selecting a region sets the clipping region. Windows works with a copy, so the caller's
    // region stays free to be changed or deleted. There is no earlier object to hand back; the int
    // tells the complexity of the region instead.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectObject(CGdiObject* pObject) { return SelectGdiObject(pObject->GetSafeHandle()); }
    HGDIOBJ SelectObject(HGDIOBJ hObject);

    // These getters return a borrowed object. When the handle is not attached to an object the
    // result is a temporary wrapper, so use it at once and do not store it.
    CPen* GetCurrentPen() const { return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN)); }
    CBrush* GetCurrentBrush() const { return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
    CPalette* GetCurrentPalette() const
    { return CPalette::FromHandle((HPALETTE)::GetCurrentObject(m_hDC, OBJ_PAL)); }
    CFont* GetCurrentFont() const { return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT)); }
    CBitmap* GetCurrentBitmap() const
    { return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP)); }

    // Colours and modes
    COLORREF GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hAttribDC, crColor); }
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    // Call this after SelectPalette: selecting alone does not map the logical colours to the
    // device. The result is the number of entries whose mapping changed, or GDI_ERROR.
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }
    void UpdateColors() { ::UpdateColors(m_hDC); }

    COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
    int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
    int GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
    int GetROP2() const { return ::GetROP2(m_hAttribDC); }
    int GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }

    virtual COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    int SetPolyFillMode(int nPolyFillMode);
    int SetROP2(int nDrawMode);
    int SetStretchBltMode(int nStretchMode);
    virtual COLORREF SetTextColor(COLORREF crColor);
    // The DC brush and DC pen colours are both read and set on the output context, so a value that
    // was set reads back the same. They show when the stock objects DC_BRUSH and DC_PEN are
    // selected.
    COLORREF GetDCBrushColor() const { return ::GetDCBrushColor(m_hDC); }
    COLORREF SetDCBrushColor(COLORREF crColor) { return ::SetDCBrushColor(m_hDC, crColor); }
    COLORREF GetDCPenColor() const { return ::GetDCPenColor(m_hDC); }
    COLORREF SetDCPenColor(COLORREF crColor) { return ::SetDCPenColor(m_hDC, crColor); }

    int GetGraphicsMode() const { return ::GetGraphicsMode(m_hAttribDC); }
    // A world transform needs the advanced graphics mode, so switch to GM_ADVANCED before
    // SetWorldTransform. Windows refuses to go back to GM_COMPATIBLE until the transform is the
    // identity again.
    int SetGraphicsMode(int iMode);
    BOOL SetWorldTransform(const XFORM* pXform);
    BOOL ModifyWorldTransform(const XFORM* pXform, DWORD iMode);
    BOOL GetWorldTransform(XFORM* pXform) const { return ::GetWorldTransform(m_hAttribDC, pXform); }
    DWORD GetLayout() const { return ::GetLayout(m_hDC); }
    DWORD SetLayout(DWORD dwLayout) { return ::SetLayout(m_hDC, dwLayout); }

    // Mapping
    int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
    CPoint GetViewportOrg() const;
    virtual int SetMapMode(int nMapMode);
    virtual CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    virtual CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize GetViewportExt() const;
    // Extents count just in the MM_ISOTROPIC and MM_ANISOTROPIC modes; the fixed modes ignore
    // them. The scale is viewport extent divided by window extent: with 500 and 1000, logical 200
    // becomes device 100. In MM_ISOTROPIC set the window extent first, because Windows adjusts the
    // viewport extent to keep both axes equal.
    virtual CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    // Each extent is multiplied by the first number and divided by the second, so 500 with 3 and 2
    // becomes 750. The divisors must not be 0.
    virtual CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize GetWindowExt() const;
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    virtual CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);

    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
    // A RECT has the same layout as two POINTs, top left and bottom right, hence the count of 2.
    // The result is not normalized: in MM_TWIPS at 96 pixels per inch, (0, 0, 96, 96) becomes (0,
    // 0, 1440, -1440), with bottom below top in value because y grows upward.
    void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, (LPPOINT)lpRect, 2); }
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
    void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, (LPPOINT)lpRect, 2); }
    void LPtoDP(LPSIZE lpSize) const;
    // HIMETRIC units are hundredths of a millimetre, 2540 to the inch. At 96 pixels per inch, a
    // width of 96 pixels corresponds to 2540 units.
    void DPtoHIMETRIC(LPSIZE lpSize) const;
    void LPtoHIMETRIC(LPSIZE lpSize) const;
    void HIMETRICtoDP(LPSIZE lpSize) const;
    void HIMETRICtoLP(LPSIZE lpSize) const;

    // Regions and clipping
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush)
    { return ::FillRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), (HBRUSH)pBrush->GetSafeHandle()); }
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
    { return ::FrameRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), (HBRUSH)pBrush->GetSafeHandle(), nWidth, nHeight); }
    BOOL InvertRgn(CRgn* pRgn) { return ::InvertRgn(m_hDC, (HRGN)pRgn->GetSafeHandle()); }
    BOOL PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, (HRGN)pRgn->GetSafeHandle()); }

    virtual int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
    virtual BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    // This overload forwards to the virtual one, so overriding the version with two integers
    // covers both. An override in a derived class hides the other overloads of that name unless it
    // adds a using declaration.
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    virtual BOOL RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }
    int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect) { return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    int ExcludeUpdateRgn(CWnd* pWnd);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect)
    { return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    int OffsetClipRgn(int x, int y);
    int OffsetClipRgn(SIZE size) { return OffsetClipRgn(size.cx, size.cy); }

    // Lines
    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // The line runs from the current position up to, but not including, the end point, which then
    // becomes the current position. Joined segments thus do not paint their shared points twice.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    // The last two points need not lie on the ellipse. Windows draws lines from the centre through
    // them and uses the crossings as the ends of the arc. The direction is the one set by
    // SetArcDirection, counterclockwise by default.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    { return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4); }
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
    {
        return ::Arc(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
                     ptEnd.x, ptEnd.y);
    }
    BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL AngleArc(int x, int y, int nRadius, float fStartAngle, float fSweepAngle);
    int GetArcDirection() const { return ::GetArcDirection(m_hAttribDC); }
    int SetArcDirection(int nArcDirection);
    // Polyline neither uses nor moves the current position. PolylineTo starts there and leaves it
    // at the last point, so the two are not interchangeable in the middle of a figure.
    BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
    BOOL PolylineTo(const POINT* lpPoints, int nCount);
    BOOL PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount)
    { return ::PolyPolyline(m_hDC, lpPoints, lpPolyPoints, (DWORD)nCount); }
    // The first curve takes four points and each further one three, so nCount must be one more
    // than a multiple of 3: two curves need 7 points. PolyBezierTo starts at the current position
    // and takes 6 for the same two curves.
    BOOL PolyBezier(const POINT* lpPoints, int nCount) { return ::PolyBezier(m_hDC, lpPoints, (DWORD)nCount); }
    BOOL PolyBezierTo(const POINT* lpPoints, int nCount);
    BOOL PolyDraw(const POINT* lpPoints, const BYTE* lpTypes, int nCount);

    // Simple drawing
    void FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, (HBRUSH)pBrush->GetSafeHandle()); }
    // The border is one logical unit thick and painted with a brush; the selected pen plays no
    // part.
    void FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, (HBRUSH)pBrush->GetSafeHandle()); }
    void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
    BOOL DrawIcon(POINT point, HICON hIcon) { return ::DrawIcon(m_hDC, point.x, point.y, hIcon); }
    BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = NULL);
    // This CBrush version has no default for its brush, unlike the HBRUSH version above. Giving
    // both a default would make a call without a brush ambiguous. The text and callback pairs
    // below keep the same rule.
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush);
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE,
                   int nTextLen = 0, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                   CBrush* pBrush);
    BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags,
                   HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush* pBrush);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
    { return ::DrawFrameControl(m_hDC, lpRect, nType, nState); }
    // The rectangle is drawn with XOR, so drawing it a second time in the same place removes it.
    // Calls must be paired, and the content beneath must not be repainted in between.
    void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }

    // Fills with a colour without disturbing the selected brush (the background colour is left changed,
    // as callers of this operation expect).
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    // One-pixel frame: top and left edges in clrTopLeft, bottom and right in clrBottomRight.
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // Inverted drag frame: erases the frame at lpRectLast (when given) and draws the one at lpRect, both
    // through PATINVERT, so drawing the same frame twice removes it. NULL brushes mean the halftone brush.
    void DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush = NULL,
                      CBrush* pBrushLast = NULL);
    // The 50% grey checkerboard brush of drag frames; shared by the process, never deleted.
    static CBrush* PASCAL GetHalftoneBrush();

    // Ellipses and polygons
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    { return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4); }
    BOOL Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
    {
        return ::Chord(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
                       ptEnd.x, ptEnd.y);
    }
    // The right and bottom edges of the bounding rectangle are not part of the figure. The outline
    // uses the selected pen and the interior the selected brush.
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(LPCRECT lpRect) { return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    { return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4); }
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
    {
        return ::Pie(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y,
                     ptEnd.x, ptEnd.y);
    }
    // Windows closes the figure from the last point to the first, so the first point need not be
    // repeated. Overlapping parts are filled according to the polygon fill mode.
    BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
    { return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount); }
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(LPCRECT lpRect)
    { return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
    { return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3); }
    BOOL RoundRect(LPCRECT lpRect, POINT point)
    { return ::RoundRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y); }

    // Bitmaps
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
    { return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop); }
    // A NULL pSrcDC becomes a NULL handle, which suits raster operations that use no source, such
    // as BLACKNESS or PATCOPY. Operations like SRCCOPY need a real source context.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
    { return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop); }
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop)
    {
        // When the source and destination sizes have different signs, the picture is mirrored
        // along that axis. Set the stretch mode of the destination beforehand, since it decides
        // how rows and columns are dropped when shrinking.
        return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth,
                            nSrcHeight, dwRop);
    }
    // A point outside the clipping region yields CLR_INVALID, which should be tested before the
    // value is used as a colour.
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return ::GetPixel(m_hDC, point.x, point.y); }
    // The result is the colour the device really painted, which may be only near to the one asked
    // for, or -1 on failure. SetPixelV spares the cost of finding that colour and just reports
    // success.
    COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
    COLORREF SetPixel(POINT point, COLORREF crColor) { return ::SetPixel(m_hDC, point.x, point.y, crColor); }
    BOOL SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
    BOOL SetPixelV(POINT point, COLORREF crColor) { return ::SetPixelV(m_hDC, point.x, point.y, crColor); }
    // Filling spreads until it meets crColor, so that is the colour of the border. ExtFloodFill
    // with FLOODFILLSURFACE reverses the meaning: it spreads as long as it finds crColor.
    BOOL FloodFill(int x, int y, COLORREF crColor) { return ::FloodFill(m_hDC, x, y, crColor); }
    BOOL ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType)
    { return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType); }
    BOOL MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                 int xMask, int yMask, DWORD dwRop)
    {
        // The mask must be monochrome. Where it holds 1 the foreground operation packed in dwRop
        // applies, where it holds 0 the background one. A CBitmap holding no handle passes NULL,
        // and the call then acts like BitBlt with the foreground operation.
        return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                         (HBITMAP)maskBitmap.m_hObject, xMask, yMask, dwRop);
    }
    BOOL PlgBlt(LPPOINT lpPoint, CDC* pSrcDC, int xSrc, int ySrc, int nWidth, int nHeight, CBitmap& maskBitmap,
                int xMask, int yMask)
    {
        // lpPoint holds three corners: the images of the upper left (A), upper right (B) and lower
        // left (C) of the source. The fourth is B + C - A: with (0, 0), (10, 0) and (2, 5) it lies
        // at (12, 5).
        return ::PlgBlt(m_hDC, lpPoint, pSrcDC->GetSafeHdc(), xSrc, ySrc, nWidth, nHeight,
                        (HBITMAP)maskBitmap.m_hObject, xMask, yMask);
    }
    BOOL AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend)
    {
        // With AC_SRC_ALPHA the source colours must already be multiplied by their alpha: a red of
        // 200 at alpha 128 is stored as 200 * 128 / 255, about 100. The source rectangle must lie
        // wholly inside the source surface, or the call fails.
        return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                            nSrcWidth, nSrcHeight, blend);
    }
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, UINT clrTransparent)
    {
        return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                                nSrcWidth, nSrcHeight, clrTransparent);
    }
    // dwMode decides how pMesh is read: pairs of vertex indexes for the two rectangle modes,
    // triples for the triangle mode. Colour channels in the vertices are 16 bits wide, so full
    // intensity of an 8-bit 255 is written as 0xFF00.
    BOOL GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode)
    { return ::GradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode); }

    // Text
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount)
    { return ::TextOut(m_hDC, x, y, lpszString, nCount); }
    // The length comes from the string object, so embedded null characters do not cut the text
    // short. The call goes through the virtual overload, which means an override there also sees
    // text passed as CString.
    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, (LPCTSTR)str, str.GetLength()); }
    virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                            LPINT lpDxWidths)
    { return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths); }
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
    { return ExtTextOut(x, y, nOptions, lpRect, (LPCTSTR)str, (UINT)str.GetLength(), lpDxWidths); }
    virtual CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                                LPINT lpnTabStopPositions, int nTabOrigin);
    CSize TabbedTextOut(int x, int y, const CString& str, int nTabPositions, LPINT lpnTabStopPositions,
                        int nTabOrigin)
    { return TabbedTextOut(x, y, (LPCTSTR)str, str.GetLength(), nTabPositions, lpnTabStopPositions, nTabOrigin); }
    // With DT_CALCRECT nothing is drawn; lpRect is adjusted to fit the text instead, so pass a
    // copy if the original rectangle is still needed. nCount -1 means the string ends at its null
    // character.
    virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
    { return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat); }
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
    { return DrawText((LPCTSTR)str, str.GetLength(), lpRect, nFormat); }
    // The string is not const because DT_MODIFYSTRING together with an ellipsis flag writes the
    // shortened text back. The buffer then needs room for up to four extra characters.
    virtual int DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat,
                           LPDRAWTEXTPARAMS lpDTParams)
    { return ::DrawTextEx(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams); }
    int DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);

    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const { return GetTextExtent((LPCTSTR)str, str.GetLength()); }
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const
    { return GetOutputTextExtent((LPCTSTR)str, str.GetLength()); }
    CSize GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const;
    CSize GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const
    { return GetTabbedTextExtent((LPCTSTR)str, str.GetLength(), nTabPositions, lpnTabStopPositions); }
    virtual BOOL GrayString(CBrush* pBrush, BOOL (CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData,
                            int nCount, int x, int y, int nWidth, int nHeight);
    UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
    UINT SetTextAlign(UINT nFlags);
    int GetTextFace(int nCount, LPTSTR lpszFacename) const { return ::GetTextFace(m_hAttribDC, nCount, lpszFacename); }
    int GetTextFace(CString& rString) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hAttribDC, lpMetrics); }
    // This asks the output context, while GetTextMetrics asks the attribute context. The answers
    // can differ when the two handles are not the same, so choose by whether the numbers describe
    // layout or real output.
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetrics(m_hDC, lpMetrics); }
    int SetTextJustification(int nBreakExtra, int nBreakCount);
    int GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hAttribDC); }
    int SetTextCharacterExtra(int nCharExtra);
    // Both ends of the range are included, so lpBuffer needs nLastChar - nFirstChar + 1 elements.
    // For 'A' to 'Z' that is 26.
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
    { return ::GetCharWidth(m_hAttribDC, nFirstChar, nLastChar, lpBuffer); }
    // This works for TrueType fonts. The advance of a character is A + B + C, where A and C may be
    // negative when the glyph reaches over its neighbours.
    BOOL GetCharABCWidths(UINT nFirstChar, UINT nLastChar, LPABC lpabc) const
    { return ::GetCharABCWidths(m_hAttribDC, nFirstChar, nLastChar, lpabc); }
    DWORD GetFontData(DWORD dwTable, DWORD dwOffset, LPVOID lpData, DWORD cbData) const
    { return ::GetFontData(m_hAttribDC, dwTable, dwOffset, lpData, cbData); }
    int GetKerningPairs(int nPairs, LPKERNINGPAIR lpkrnpair) const
    { return (int)::GetKerningPairs(m_hAttribDC, (DWORD)nPairs, lpkrnpair); }
    // The structure is followed by strings of varying length, so its size is not fixed. Call first
    // with a NULL lpotm to learn the bytes needed, then again with a buffer of that size.
    UINT GetOutlineTextMetrics(UINT cbData, LPOUTLINETEXTMETRIC lpotm) const
    { return ::GetOutlineTextMetrics(m_hAttribDC, cbData, lpotm); }
    DWORD SetMapperFlags(DWORD dwFlag);
    CSize GetAspectRatioFilter() const;

    // Scrolling
    BOOL ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate, LPRECT lpRectUpdate)
    {
        // A NULL pRgnUpdate is passed on as a NULL handle, and Windows then does not compute the
        // uncovered region. Otherwise the object must already hold a region, which receives the
        // area to be repainted.
        return ::ScrollDC(m_hDC, dx, dy, lpRectScroll, lpRectClip, (HRGN)pRgnUpdate->GetSafeHandle(),
                          lpRectUpdate);
    }

    // Printing
    int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData)
    { return ::Escape(m_hDC, nEscape, nCount, lpszInData, lpOutData); }
    // A print job runs in a fixed order: StartDoc, then StartPage and EndPage around each page,
    // then EndDoc. A result of 0 or less is a failure, and no pages should follow it.
    int StartDoc(LPDOCINFO lpDocInfo) { return ::StartDoc(m_hDC, lpDocInfo); }
    int StartDoc(LPCTSTR lpszDocName);
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    // Install the abort procedure before StartDoc. Windows calls it during printing, and a return
    // value of FALSE cancels the job.
    int SetAbortProc(BOOL (CALLBACK* lpfn)(HDC, int)) { return ::SetAbortProc(m_hDC, (ABORTPROC)lpfn); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }

    // Paths
    BOOL AbortPath() { return ::AbortPath(m_hDC); }
    // Drawing calls between BeginPath and EndPath are recorded instead of painted. The operations
    // that use a path, such as FillPath, work after EndPath has closed the bracket.
    BOOL BeginPath() { return ::BeginPath(m_hDC); }
    BOOL CloseFigure() { return ::CloseFigure(m_hDC); }
    BOOL EndPath() { return ::EndPath(m_hDC); }
    BOOL FillPath() { return ::FillPath(m_hDC); }
    BOOL FlattenPath() { return ::FlattenPath(m_hDC); }
    // FillPath and StrokePath each discard the path once they have used it, so calling one after
    // the other leaves nothing for the second. Use this method when both the outline and the
    // interior are wanted.
    BOOL StrokeAndFillPath() { return ::StrokeAndFillPath(m_hDC); }
    BOOL StrokePath() { return ::StrokePath(m_hDC); }
    BOOL WidenPath() { return ::WidenPath(m_hDC); }
    // The variable starts at 0, so 0 is returned when Windows cannot supply the limit.
    float GetMiterLimit() const { FLOAT f = 0; ::GetMiterLimit(m_hDC, &f); return f; }
    BOOL SetMiterLimit(float fMiterLimit) { return ::SetMiterLimit(m_hDC, fMiterLimit, NULL); }
    // With nCount 0 the result is the number of points in the path, which gives the size for both
    // arrays. A result of -1 means failure or that the buffers are too small.
    int GetPath(LPPOINT lpPoints, LPBYTE lpTypes, int nCount) const { return ::GetPath(m_hDC, lpPoints, lpTypes, nCount); }
    BOOL SelectClipPath(int nMode) { return ::SelectClipPath(m_hDC, nMode); }

    // Metafiles
    BOOL PlayMetaFile(HMETAFILE hMF) { return ::PlayMetaFile(m_hDC, hMF); }
    BOOL PlayMetaFile(HENHMETAFILE hEnhMetaFile, LPCRECT lpBounds)
    { return ::PlayEnhMetaFile(m_hDC, hEnhMetaFile, lpBounds); }
    // The data is stored in the enhanced metafile being recorded and draws nothing when it is
    // played back by programs that do not know it.
    BOOL AddMetaFileComment(UINT nDataSize, const BYTE* pCommentData)
    { return ::GdiComment(m_hDC, nDataSize, pCommentData); }

protected:
    // The typed SelectObject overloads above pass through here and cast the result to their own
    // class. That cast is right because Windows returns the previous object of the same kind as
    // the one selected.
    CGdiObject* SelectGdiObject(HGDIOBJ hObject);

private:
    // Like drawing objects, device contexts cannot be copied: two objects with the same handle
    // would both delete it.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
};

/////////////////////////////////////////////////////////////////////////////
// DCs bound to a window

// BeginPaint in the constructor, EndPaint in the destructor.
class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    // Use this while handling WM_PAINT. BeginPaint marks the invalid area as valid; without it
    // Windows would keep sending paint messages.
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();

    // Filled by BeginPaint. rcPaint gives the area that needs repainting, and EndPaint needs the
    // same structure again, so do not alter it.
    PAINTSTRUCT m_ps;

protected:
    // Kept because EndPaint takes the window as well as the paint structure. The two classes below
    // keep their window for the matching reason: ReleaseDC needs the window the context was
    // obtained for.
    HWND m_hWnd;
};

// The client area's DC (the screen's for a NULL window), released in the destructor.
class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    // Window contexts are released, not deleted, so this class needs its own destructor beside the
    // one in CDC, which deletes the handle it holds.
    virtual ~CClientDC();

protected:
    HWND m_hWnd;
};

// The whole window's DC, non-client area included (the screen's for a NULL window).
class CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    virtual ~CWindowDC();

protected:
    HWND m_hWnd;
};

// Records into a metafile; Close/CloseEnhanced hand the metafile to the caller.
class CMetaFileDC : public CDC
{
    DECLARE_DYNAMIC(CMetaFileDC)
public:
    CMetaFileDC() {}
    virtual ~CMetaFileDC();

    BOOL Create(LPCTSTR lpszFilename = NULL);
    BOOL CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds, LPCTSTR lpszDescription);
    // Closing ends the recording and invalidates the device context handle. Use Close after Create
    // and CloseEnhanced after CreateEnhanced, since the two kinds of metafile have different
    // handle types. The caller must delete the metafile received.
    HMETAFILE Close();
    HENHMETAFILE CloseEnhanced();
};

/////////////////////////////////////////////////////////////////////////////
// CMenu

class CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)
public:
    HMENU m_hMenu;

    CMenu();
    virtual ~CMenu();   // destroys the menu it holds: detach a menu that belongs to a window first

    // The menu made here is empty and horizontal, fit for a menu bar; drop-down and shortcut menus
    // need CreatePopupMenu. A menu already held should be detached or destroyed before another is
    // put in its place.
    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
    BOOL LoadMenuIndirect(const void* lpMenuTemplate) { return Attach(::LoadMenuIndirect(lpMenuTemplate)); }
    BOOL DestroyMenu();

    static CMenu* PASCAL FromHandle(HMENU hMenu);
    // The object attached to hMenu, or NULL: never a temporary.
    static CMenu* PASCAL FromHandlePermanent(HMENU hMenu);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    // As with the drawing objects, a NULL object pointer gives a NULL handle, so an optional menu
    // can be passed on without a test.
    operator HMENU() const { return AfxIsNullThis_(this) ? NULL : m_hMenu; }
    HMENU GetSafeHmenu() const { return AfxIsNullThis_(this) ? NULL : m_hMenu; }
    BOOL operator==(const CMenu& menu) const { return menu.m_hMenu == m_hMenu; }
    BOOL operator!=(const CMenu& menu) const { return menu.m_hMenu != m_hMenu; }

    // DeleteMenu also destroys the submenu the item opens. RemoveMenu detaches the submenu and
    // leaves it alive, so its handle can be used again and must be destroyed by its new owner.
    // nFlags tells whether nPosition is a command id or a zero-based position.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = NULL);
    BOOL TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm);

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    { return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem); }
    // With MF_BITMAP the text argument carries the bitmap handle, hence the cast. The menu does
    // not take over the bitmap, so it must stay alive as long as the item shows it.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
    { return ::AppendMenu(m_hMenu, nFlags | MF_BITMAP, nIDNewItem, (LPCTSTR)pBmp->GetSafeHandle()); }
    // The result is the previous check state. When the item does not exist, the -1 from Windows
    // comes back as 0xFFFFFFFF because of the cast, so compare with (UINT)-1 and do not test for a
    // negative value.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
    { return (UINT)::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable); }
    // A failure gives (UINT)-1, which as an unsigned loop limit would be 4294967295. Check for it
    // before looping when the menu handle may be invalid.
    UINT GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
    // An item that opens a submenu has no command id of its own and yields (UINT)-1; a separator
    // yields 0.
    UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
    UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
    { return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags); }
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // The caller must set cbSize and fMask in the structure first: they tell Windows the
    // structure's version and the fields wanted. The argument order differs from the Windows call,
    // with the by-position flag last.
    BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE)
    { return ::GetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo); }
    BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE)
    { return ::SetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo); }
    BOOL InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE)
    { return ::InsertMenuItem(m_hMenu, uItem, fByPos, lpMenuItemInfo); }
    // The submenu still belongs to this menu, and the object returned may be a temporary wrapper.
    // Use it at once and do not destroy it.
    CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    { return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem); }
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
    {
        return ::InsertMenu(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem,
                            (LPCTSTR)pBmp->GetSafeHandle());
    }
    // The new item replaces the old one completely, its flags included, so state such as a check
    // mark must be given again. If the old item opened a submenu, Windows destroys that submenu.
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = NULL)
    { return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem); }
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const CBitmap* pBmp)
    {
        return ::ModifyMenu(m_hMenu, nPosition, nFlags | MF_BITMAP, nIDNewItem,
                            (LPCTSTR)pBmp->GetSafeHandle());
    }
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
    BOOL SetMenuItemBitmaps(UINT nPosition, UINT nFlags, const CBitmap* pBmpUnchecked, const CBitmap* pBmpChecked)
    {
        // Either pointer may be NULL. With one NULL, nothing is shown for that state; with both
        // NULL, Windows goes back to its standard check mark. The bitmaps stay the caller's and
        // must outlive the menu item.
        return ::SetMenuItemBitmaps(m_hMenu, nPosition, nFlags, (HBITMAP)pBmpUnchecked->GetSafeHandle(),
                                    (HBITMAP)pBmpChecked->GetSafeHandle());
    }
    // The item is checked with a bullet and the others from nIDFirst to nIDLast are cleared in one
    // step. nFlags decides for the three numbers together whether they are ids or positions.
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
    { return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags); }
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
    // The flag and position arguments are swapped on the way to the Windows call. (UINT)-1 means
    // that the menu has no default item.
    UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE)
    { return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags); }
    BOOL SetMenuContextHelpId(DWORD dwContextHelpId) { return ::SetMenuContextHelpId(m_hMenu, dwContextHelpId); }
    DWORD GetMenuContextHelpId() const { return ::GetMenuContextHelpId(m_hMenu); }
    BOOL SetMenuInfo(LPCMENUINFO lpcmi) { return ::SetMenuInfo(m_hMenu, lpcmi); }
    BOOL GetMenuInfo(LPMENUINFO lpcmi) const { return ::GetMenuInfo(m_hMenu, lpcmi); }

    // Owner-drawn items
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // Windows asks for the size of an owner-drawn item before it is first drawn. An override must
    // fill in itemWidth and itemHeight, and belongs together with an override of DrawItem.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

private:
    // Copies are disabled because both objects would destroy the same menu when they end.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
};
