// Device contexts: CDC and the DCs bound to a window (CPaintDC, CClientDC, CWindowDC) or a metafile.
#include <afxwin.h>

#include <utility>

// Wraps GDI device contexts around two handles: m_hDC receives output, and m_hAttribDC answers
// questions about state. Usually both hold the same handle, but they may differ, for instance when
// output goes to one device while measurements come from another. Changes of state are therefore
// applied to both, once each, and the old value reported comes from the attribute DC when there is
// one. Queries mostly read the attribute DC, while drawing goes to the output DC. The derived
// classes differ in how the handle is obtained and given back, and each detaches it before the
// base destructor could delete it.
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}

CDC::~CDC()
{
    // Reached with a live handle only if a derived destructor did not detach it first. DCs from
    // BeginPaint or GetDC must not be deleted this way.
    if (m_hDC != NULL)
        ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const
{
    // The answer is NULL-based for a memory or printer DC, which belongs to no window.
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

// These four change one handle without creating, deleting or releasing a DC. Whoever supplied a
// handle still has to dispose of it, except that the destructor deletes whatever m_hDC holds at
// the end.
void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }
void CDC::ReleaseAttribDC() { m_hAttribDC = NULL; }
void CDC::ReleaseOutputDC() { m_hDC = NULL; }

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    // If creation fails, Attach receives NULL and the result is FALSE, so callers need to test
    // only the return value. The same holds for the other creating methods.
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    // An information context can be measured and queried but not drawn on, and is cheaper to make
    // than a full DC.
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // A NULL source handle gives a memory DC compatible with the screen. A new memory DC holds a 1
    // by 1 monochrome bitmap, so a real bitmap must be selected before drawing.
    return Attach(::CreateCompatibleDC(pDC->GetSafeHdc()));
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    // Detaching first empties the object, so the destructor does not delete the handle again.
    return ::DeleteDC(Detach());
}

BOOL CDC::ResetDC(const DEVMODE* lpDevMode)
{
    // On success GDI returns the same handle, so the stored ones need no change.
    return ::ResetDC(m_hAttribDC, lpDevMode) != NULL;
}

// Both handles are saved; the output DC's save level is the one returned, as RestoreDC restores both.
int CDC::SaveDC()
{
    int nRetVal = 0;
    if (m_hAttribDC != NULL)
        nRetVal = ::SaveDC(m_hAttribDC);
    // When both handles are one DC it must be saved once only, or a single restore would leave a
    // level behind. The attribute DC's level is returned; the output DC's serves only if the other
    // gave 0.
    if (m_hDC != m_hAttribDC && m_hDC != NULL) {
        int nOut = ::SaveDC(m_hDC);
        if (nRetVal == 0)
            nRetVal = nOut;
    }
    return nRetVal;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bRetVal = TRUE;
    // The one number is applied to both DCs, so their save levels have to move in step: save and
    // restore through this class, not on one raw handle. With two DCs, both restores must succeed
    // for TRUE.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        bRetVal = ::RestoreDC(m_hDC, nSavedDC);
    if (m_hAttribDC != NULL)
        bRetVal = ::RestoreDC(m_hAttribDC, nSavedDC) && bRetVal;
    return bRetVal;
}

/////////////////////////////////////////////////////////////////////////////
// Drawing tools

CPoint CDC::GetBrushOrg() const
{
    // Zeroed beforehand, so a failing call yields 0,0 instead of stack contents. The other point
    // and size queries do the same.
    POINT point = { 0, 0 };
    ::GetBrushOrgEx(m_hDC, &point);
    return point;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT point = { 0, 0 };
    ::SetBrushOrgEx(m_hDC, x, y, &point);
    return point;
}

CGdiObject* CDC::SelectGdiObject(HGDIOBJ hObject)
{
    // NULL is turned away before GDI sees it, and the caller gets NULL just as when a selection
    // fails.
    if (hObject == NULL)
        return NULL;
    HGDIOBJ hOld = NULL;
    // The object goes into both DCs, so that text measured on one matches text drawn on the other.
    // The attribute DC comes last and its old object is the one returned.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        hOld = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC != NULL)
        hOld = ::SelectObject(m_hAttribDC, hObject);
    // FromHandle may hand out a temporary wrapper, so the pointer is good for restoring the old
    // object soon, not for storing.
    return CGdiObject::FromHandle(hOld);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ hObject = ::GetStockObject(nIndex);
    ASSERT(hObject != NULL);
    // Stock objects belong to the system and need no deletion, unlike those a caller creates.
    return SelectGdiObject(hObject);
}

// Selecting a region copies it into the clip region: the answer is a region type, not an object.
int CDC::SelectObject(CRgn* pRgn)
{
    // GDI_ERROR remains the answer when neither handle is set.
    int nRetVal = GDI_ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = (int)(INT_PTR)::SelectObject(m_hDC, pRgn->GetSafeHandle());
    if (m_hAttribDC != NULL)
        nRetVal = (int)(INT_PTR)::SelectObject(m_hAttribDC, pRgn->GetSafeHandle());
    return nRetVal;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    // Works like SelectGdiObject but with raw handles, so no temporary wrapper is made and NULL is
    // passed on to GDI.
    HGDIOBJ hOld = NULL;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        hOld = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC != NULL)
        hOld = ::SelectObject(m_hAttribDC, hObject);
    return hOld;
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    // The palette is selected into the output DC alone; the colours take effect after it has been
    // realized.
    return CPalette::FromHandle(::SelectPalette(m_hDC, (HPALETTE)pPalette->GetSafeHandle(), bForceBackground));
}

/////////////////////////////////////////////////////////////////////////////
// Attribute changes: the output DC first, then the attribute DC, whose old value is answered.

#define SET_BOTH(call_out, call_attr, type, init)      \
    type result = init;                                 \
    if (m_hDC != m_hAttribDC && m_hDC != NULL)          \
        result = call_out;                              \
    if (m_hAttribDC != NULL)                            \
        result = call_attr;                             \
    return result

// The setters down to SetMapperFlags share SET_BOTH, whose last argument is the answer when there
// is no DC. Each uses the value GDI itself returns for failure. The inequality test keeps a shared
// DC from being set twice, since the second call would report the new value as the old one.
COLORREF CDC::SetBkColor(COLORREF crColor)
{
    SET_BOTH(::SetBkColor(m_hDC, crColor), ::SetBkColor(m_hAttribDC, crColor), COLORREF, CLR_INVALID);
}
int CDC::SetBkMode(int nBkMode)
{
    SET_BOTH(::SetBkMode(m_hDC, nBkMode), ::SetBkMode(m_hAttribDC, nBkMode), int, 0);
}
int CDC::SetPolyFillMode(int nPolyFillMode)
{
    SET_BOTH(::SetPolyFillMode(m_hDC, nPolyFillMode), ::SetPolyFillMode(m_hAttribDC, nPolyFillMode), int, 0);
}
int CDC::SetROP2(int nDrawMode)
{
    SET_BOTH(::SetROP2(m_hDC, nDrawMode), ::SetROP2(m_hAttribDC, nDrawMode), int, 0);
}
int CDC::SetStretchBltMode(int nStretchMode)
{
    SET_BOTH(::SetStretchBltMode(m_hDC, nStretchMode), ::SetStretchBltMode(m_hAttribDC, nStretchMode), int, 0);
}
COLORREF CDC::SetTextColor(COLORREF crColor)
{
    SET_BOTH(::SetTextColor(m_hDC, crColor), ::SetTextColor(m_hAttribDC, crColor), COLORREF, CLR_INVALID);
}
int CDC::SetGraphicsMode(int iMode)
{
    // World transforms need GM_ADVANCED, so this call must come before SetWorldTransform or
    // ModifyWorldTransform.
    SET_BOTH(::SetGraphicsMode(m_hDC, iMode), ::SetGraphicsMode(m_hAttribDC, iMode), int, 0);
}
BOOL CDC::SetWorldTransform(const XFORM* pXform)
{
    SET_BOTH(::SetWorldTransform(m_hDC, pXform), ::SetWorldTransform(m_hAttribDC, pXform), BOOL, FALSE);
}
BOOL CDC::ModifyWorldTransform(const XFORM* pXform, DWORD iMode)
{
    // iMode decides whether the matrix is reset to identity or multiplied on the left or the
    // right; the order matters because matrix products do not commute.
    SET_BOTH(::ModifyWorldTransform(m_hDC, pXform, iMode), ::ModifyWorldTransform(m_hAttribDC, pXform, iMode),
             BOOL, FALSE);
}
int CDC::SetMapMode(int nMapMode)
{
    // Set the mode before window and viewport extents: the fixed modes ignore later extent
    // changes, and choosing a mode can replace the current extents.
    SET_BOTH(::SetMapMode(m_hDC, nMapMode), ::SetMapMode(m_hAttribDC, nMapMode), int, 0);
}
int CDC::SetArcDirection(int nArcDirection)
{
    SET_BOTH(::SetArcDirection(m_hDC, nArcDirection), ::SetArcDirection(m_hAttribDC, nArcDirection), int, 0);
}
UINT CDC::SetTextAlign(UINT nFlags)
{
    SET_BOTH(::SetTextAlign(m_hDC, nFlags), ::SetTextAlign(m_hAttribDC, nFlags), UINT, GDI_ERROR);
}
int CDC::SetTextJustification(int nBreakExtra, int nBreakCount)
{
    // GDI carries a rounding error from one justified run to the next; a call with 0, 0 clears it
    // before a new line.
    SET_BOTH(::SetTextJustification(m_hDC, nBreakExtra, nBreakCount),
             ::SetTextJustification(m_hAttribDC, nBreakExtra, nBreakCount), int, 0);
}
int CDC::SetTextCharacterExtra(int nCharExtra)
{
    // Zero is a valid previous spacing, so failure needs this separate value.
    SET_BOTH(::SetTextCharacterExtra(m_hDC, nCharExtra), ::SetTextCharacterExtra(m_hAttribDC, nCharExtra), int,
             0x80000000);
}
DWORD CDC::SetMapperFlags(DWORD dwFlag)
{
    SET_BOTH(::SetMapperFlags(m_hDC, dwFlag), ::SetMapperFlags(m_hAttribDC, dwFlag), DWORD, GDI_ERROR);
}

#undef SET_BOTH

CSize CDC::GetAspectRatioFilter() const
{
    // Like the other queries, this reads the attribute DC; without one the size stays 0, 0.
    SIZE size = { 0, 0 };
    ::GetAspectRatioFilterEx(m_hAttribDC, &size);
    return size;
}

/////////////////////////////////////////////////////////////////////////////
// Mapping

#define POINT_BOTH(fn, a, b)                                    \
    POINT point = { 0, 0 };                                     \
    if (m_hDC != m_hAttribDC && m_hDC != NULL)                  \
        fn(m_hDC, a, b, &point);                                \
    if (m_hAttribDC != NULL)                                    \
        fn(m_hAttribDC, a, b, &point);                          \
    return point

// Variadic so that it serves both the setters with two numbers and the scaling calls with four.
#define SIZE_BOTH(fn, ...)                                      \
    SIZE size = { 0, 0 };                                       \
    if (m_hDC != m_hAttribDC && m_hDC != NULL)                  \
        fn(m_hDC, __VA_ARGS__, &size);                          \
    if (m_hAttribDC != NULL)                                    \
        fn(m_hAttribDC, __VA_ARGS__, &size);                    \
    return size

CPoint CDC::GetViewportOrg() const
{
    POINT point = { 0, 0 };
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
}
CPoint CDC::SetViewportOrg(int x, int y) { POINT_BOTH(::SetViewportOrgEx, x, y); }
// Here the test for distinct handles matters most: offsetting one shared DC twice would move the
// origin by double the distance.
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) { POINT_BOTH(::OffsetViewportOrgEx, nWidth, nHeight); }
CSize CDC::GetViewportExt() const
{
    SIZE size = { 0, 0 };
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}
// Extents have an effect in MM_ISOTROPIC and MM_ANISOTROPIC only. In the isotropic mode set the
// window extent first, since GDI adjusts the viewport to keep the units square.
CSize CDC::SetViewportExt(int cx, int cy) { SIZE_BOTH(::SetViewportExtEx, cx, cy); }
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    // Each extent is multiplied before it is divided: a width of 200 scaled by 3 over 2 becomes
    // 300. A zero factor makes the call fail.
    SIZE_BOTH(::ScaleViewportExtEx, xNum, xDenom, yNum, yDenom);
}
CPoint CDC::GetWindowOrg() const
{
    POINT point = { 0, 0 };
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
}
CPoint CDC::SetWindowOrg(int x, int y) { POINT_BOTH(::SetWindowOrgEx, x, y); }
CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) { POINT_BOTH(::OffsetWindowOrgEx, nWidth, nHeight); }
CSize CDC::GetWindowExt() const
{
    SIZE size = { 0, 0 };
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}
CSize CDC::SetWindowExt(int cx, int cy) { SIZE_BOTH(::SetWindowExtEx, cx, cy); }
CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE_BOTH(::ScaleWindowExtEx, xNum, xDenom, yNum, yDenom);
}

#undef POINT_BOTH
#undef SIZE_BOTH

// Sizes convert as the vector between two converted points, so the window and viewport origins drop out.
void CDC::DPtoLP(LPSIZE lpSize) const
{
    // With a window extent of 1000 and a viewport extent of 200, a width of 50 device units
    // becomes 50 * 1000 / 200 = 250 logical units. Absolute values keep a size positive when an
    // axis points the other way, as y does in the metric modes.
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    // A zero extent would mean dividing by zero; that component is then left unconverted. MulDiv
    // uses a 64-bit product and rounds to the nearest unit.
    if (sizeVpExt.cx != 0)
        lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeWinExt.cx), abs(sizeVpExt.cx));
    if (sizeVpExt.cy != 0)
        lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeWinExt.cy), abs(sizeVpExt.cy));
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    // The inverse ratio of DPtoLP: 250 * 200 / 1000 gives 50 again. Rounding can make a round trip
    // differ by a little for other values.
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    if (sizeWinExt.cx != 0)
        lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeVpExt.cx), abs(sizeWinExt.cx));
    if (sizeWinExt.cy != 0)
        lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeVpExt.cy), abs(sizeWinExt.cy));
}

// HIMETRIC units are hundredths of a millimetre: 2540 of them to the inch of LOGPIXELSX/Y device pixels.
void CDC::DPtoHIMETRIC(LPSIZE lpSize) const
{
    int cxPerInch = GetDeviceCaps(LOGPIXELSX);
    int cyPerInch = GetDeviceCaps(LOGPIXELSY);
    // Both resolutions must be positive, or the size is left as it was; they are the divisors
    // here. At 96 pixels to the inch, 48 pixels become 1270 units.
    if (cxPerInch > 0 && cyPerInch > 0) {
        lpSize->cx = ::MulDiv(lpSize->cx, 2540, cxPerInch);
        lpSize->cy = ::MulDiv(lpSize->cy, 2540, cyPerInch);
    }
}

void CDC::HIMETRICtoDP(LPSIZE lpSize) const
{
    int cxPerInch = GetDeviceCaps(LOGPIXELSX);
    int cyPerInch = GetDeviceCaps(LOGPIXELSY);
    // The resolution is a factor here and not a divisor, so no guard is needed. At 96 pixels to
    // the inch, 1270 units become 48 pixels.
    lpSize->cx = ::MulDiv(lpSize->cx, cxPerInch, 2540);
    lpSize->cy = ::MulDiv(lpSize->cy, cyPerInch, 2540);
}

void CDC::LPtoHIMETRIC(LPSIZE lpSize) const
{
    // Two steps through device units, because HIMETRIC is tied to physical resolution and not to
    // the mapping mode. The order cannot be swapped: DPtoHIMETRIC expects device units.
    LPtoDP(lpSize);
    DPtoHIMETRIC(lpSize);
}

void CDC::HIMETRICtoLP(LPSIZE lpSize) const
{
    // The same path backwards; each step rounds on its own, so small sizes may lose a unit.
    HIMETRICtoDP(lpSize);
    DPtoLP(lpSize);
}

/////////////////////////////////////////////////////////////////////////////
// Clipping

int CDC::SelectClipRgn(CRgn* pRgn)
{
    // ERROR, the region type for failure, stays if no DC is set. GDI copies the region, so the
    // caller keeps ownership; a NULL handle removes the clipping. The region is taken in device
    // units.
    int nRetVal = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::SelectClipRgn(m_hDC, (HRGN)pRgn->GetSafeHandle());
    if (m_hAttribDC != NULL)
        nRetVal = ::SelectClipRgn(m_hAttribDC, (HRGN)pRgn->GetSafeHandle());
    return nRetVal;
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    int nRetVal = ERROR;
    // nMode says how the region combines with the current clip. A NULL region is accepted by GDI
    // with RGN_COPY only, where it resets the clip.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::ExtSelectClipRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), nMode);
    if (m_hAttribDC != NULL)
        nRetVal = ::ExtSelectClipRgn(m_hAttribDC, (HRGN)pRgn->GetSafeHandle(), nMode);
    return nRetVal;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    int nRetVal = ERROR;
    // Clipping is kept equal in both DCs, so that a clip box or visibility query on one agrees
    // with what the other draws. The right and bottom edges are not excluded.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC != NULL)
        nRetVal = ::ExcludeClipRect(m_hAttribDC, x1, y1, x2, y2);
    return nRetVal;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    int nRetVal = ERROR;
    // Clipping can only shrink by this call; to widen it again, restore a saved DC or select
    // another region.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC != NULL)
        nRetVal = ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
    return nRetVal;
}

int CDC::OffsetClipRgn(int x, int y)
{
    int nRetVal = ERROR;
    // A shared DC must be moved once only, or the clip would shift by twice the offset.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::OffsetClipRgn(m_hDC, x, y);
    if (m_hAttribDC != NULL)
        nRetVal = ::OffsetClipRgn(m_hAttribDC, x, y);
    return nRetVal;
}

int CDC::ExcludeUpdateRgn(CWnd* pWnd)
{
    ASSERT(pWnd != NULL);
    // Cuts the window's invalid area out of the clip, so that drawing now does not touch what
    // WM_PAINT will draw later.
    return ::ExcludeUpdateRgn(m_hDC, pWnd->GetSafeHwnd());
}

/////////////////////////////////////////////////////////////////////////////
// Lines: the current position lives in both DCs

CPoint CDC::GetCurrentPosition() const
{
    POINT point = { 0, 0 };
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT point = { 0, 0 };
    // Both positions move together. The returned old position is the attribute DC's when there is
    // one, as it is written last.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::MoveToEx(m_hDC, x, y, &point);
    if (m_hAttribDC != NULL)
        ::MoveToEx(m_hAttribDC, x, y, &point);
    return point;
}

BOOL CDC::LineTo(int x, int y)
{
    // Drawing moves the position of the output DC alone, so the attribute DC is moved to the end
    // point by hand; otherwise GetCurrentPosition would lag behind. A shared DC must be skipped:
    // moving it first would leave a line of no length.
    if (m_hAttribDC != NULL && m_hDC != m_hAttribDC)
        ::MoveToEx(m_hAttribDC, x, y, NULL);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    BOOL ok = ::ArcTo(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
    // The arc ends on the ellipse, not at any point the caller passed, so the end position is read
    // back from the output DC. Copying it keeps the next relative call and GetCurrentPosition in
    // agreement.
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) {
        POINT pt;
        ::GetCurrentPositionEx(m_hDC, &pt);
        ::MoveToEx(m_hAttribDC, pt.x, pt.y, NULL);
    }
    return ok;
}

BOOL CDC::AngleArc(int x, int y, int nRadius, float fStartAngle, float fSweepAngle)
{
    BOOL ok = ::AngleArc(m_hDC, x, y, (DWORD)nRadius, fStartAngle, fSweepAngle);
    // The end point depends on radius and angles, and GDI has already worked it out; asking for it
    // avoids a second calculation with other rounding.
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) {
        POINT pt;
        ::GetCurrentPositionEx(m_hDC, &pt);
        ::MoveToEx(m_hAttribDC, pt.x, pt.y, NULL);
    }
    return ok;
}

BOOL CDC::PolylineTo(const POINT* lpPoints, int nCount)
{
    BOOL ok = ::PolylineTo(m_hDC, lpPoints, (DWORD)nCount);
    // The last vertex is the new position. The count is tested first, because index nCount - 1
    // would lie before the array for an empty list.
    if (ok && nCount > 0 && m_hDC != m_hAttribDC && m_hAttribDC != NULL)
        ::MoveToEx(m_hAttribDC, lpPoints[nCount - 1].x, lpPoints[nCount - 1].y, NULL);
    return ok;
}

BOOL CDC::PolyBezierTo(const POINT* lpPoints, int nCount)
{
    BOOL ok = ::PolyBezierTo(m_hDC, lpPoints, (DWORD)nCount);
    // Points come in threes, two controls and an end, so the last element is an end point and thus
    // the new position.
    if (ok && nCount > 0 && m_hDC != m_hAttribDC && m_hAttribDC != NULL)
        ::MoveToEx(m_hAttribDC, lpPoints[nCount - 1].x, lpPoints[nCount - 1].y, NULL);
    return ok;
}

BOOL CDC::PolyDraw(const POINT* lpPoints, const BYTE* lpTypes, int nCount)
{
    BOOL ok = ::PolyDraw(m_hDC, lpPoints, lpTypes, nCount);
    // Point types can include moves and closed figures, so the position is taken from the output
    // DC instead of being worked out from the arrays.
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) {
        POINT pt;
        ::GetCurrentPositionEx(m_hDC, &pt);
        ::MoveToEx(m_hAttribDC, pt.x, pt.y, NULL);
    }
    return ok;
}

/////////////////////////////////////////////////////////////////////////////
// Simple drawing

// An opaque ExtTextOut with no text fills with the background colour and leaves the brush alone. Rectangles
// given with negative extents are turned round first.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // A copy is put in order, leaving the caller's rectangle untouched. The DC's background colour
    // is not restored and remains clr after the call.
    RECT rect = *lpRect;
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // A negative extent is allowed: x 10 with cx -4 gives left 10 and right 6, which the other
    // overload swaps to 6 and 10.
    RECT rect = { x, y, x + cx, y + cy };
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The rectangle's right and bottom are exclusive, so plain differences give the width and
    // height.
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The top-right and bottom-left corner pixels belong to the bottom-right colour.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // For a box at 0,0 of 10 by 10, the light lines cover pixels 0 to 8 of the top row and left
    // column, while these two cover the whole of column 9 and row 9.
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

// Made once and kept: callers select it freely and never delete it.
CBrush* PASCAL CDC::GetHalftoneBrush()
{
    // The initializer runs on the first call, and the language makes it run once even if several
    // threads arrive together.
    static CBrush* s_pBrush = [] {
        CBrush* pBrush = new CBrush;
        WORD pattern[8];
        // Even rows hold 0x5555 and odd rows 0xAAAA, giving a checkerboard. Each row takes a WORD
        // although 8 pixels fill one byte, because bitmap rows are aligned to 16 bits.
        for (int i = 0; i < 8; i++)
            pattern[i] = (WORD)(0x5555 << (i & 1));
        CBitmap bitmap;
        // The brush keeps its own copy of the pattern, so the local bitmap may be destroyed on
        // return.
        if (bitmap.CreateBitmap(8, 8, 1, 1, pattern))
            pBrush->CreatePatternBrush(&bitmap);
        return pBrush;
    }();
    return s_pBrush;
}

void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    // The frame is the rectangle minus its interior shrunk by size; the clip region limits PATINVERT to it.
    CRgn rgnNew, rgnOutside, rgnInside;
    // With a rectangle 0,0,100,50 and a size of 2,2 the interior is 2,2,98,48. If the size is more
    // than half the width, the shrunken rectangle turns inside out, the intersection is empty and
    // the whole rectangle counts as frame.
    rgnOutside.CreateRectRgnIndirect(lpRect);
    RECT rect = *lpRect;
    ::InflateRect(&rect, -size.cx, -size.cy);
    ::IntersectRect(&rect, &rect, lpRect);
    rgnInside.CreateRectRgnIndirect(&rect);
    // CombineRgn needs an existing region as its target, so an empty one is made first.
    rgnNew.CreateRectRgn(0, 0, 0, 0);
    // The interior lies within the outer rectangle, so XOR leaves just the band between them.
    rgnNew.CombineRgn(&rgnOutside, &rgnInside, RGN_XOR);

    HBRUSH hBrushNew = pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : (HBRUSH)GetHalftoneBrush()->GetSafeHandle();
    // With no last brush named, the old frame is taken to have been drawn with the new brush,
    // which selects the one-pass route below.
    HBRUSH hBrushOld = pBrushLast != NULL ? (HBRUSH)pBrushLast->GetSafeHandle() : hBrushNew;

    CRgn rgnLast, rgnUpdate;
    if (lpRectLast != NULL) {
        // The old and the new frame are erased and drawn in one pass where they share a brush: the
        // symmetric difference of the two frames is inverted once.
        rgnOutside.SetRectRgn(lpRectLast);
        // The last rectangle and size must be exactly those of the previous call, or the inversion
        // will not cancel the frame on screen.
        rect = *lpRectLast;
        ::InflateRect(&rect, -sizeLast.cx, -sizeLast.cy);
        ::IntersectRect(&rect, &rect, lpRectLast);
        rgnInside.SetRectRgn(&rect);
        rgnLast.CreateRectRgn(0, 0, 0, 0);
        rgnLast.CombineRgn(&rgnOutside, &rgnInside, RGN_XOR);
        if (hBrushOld == hBrushNew) {
            rgnUpdate.CreateRectRgn(0, 0, 0, 0);
            // Pixels in both frames drop out of the region: inverting them twice would change
            // nothing, and leaving them alone avoids flicker.
            rgnUpdate.CombineRgn(&rgnLast, &rgnNew, RGN_XOR);
        }
    }

    // Monochrome pattern brushes (the halftone one) take their colours from the DC: black and white, so that
    // PATINVERT inverts every other pixel whatever colours the caller left selected.
    int nSaved = ::SaveDC(m_hDC);
    ::SetTextColor(m_hDC, RGB(0, 0, 0));
    ::SetBkColor(m_hDC, RGB(255, 255, 255));
    // With different brushes the two patterns do not cancel each other, so the old frame is first
    // inverted back with its own brush and the new one is drawn separately.
    if (hBrushOld != hBrushNew && lpRectLast != NULL) {
        ::SelectClipRgn(m_hDC, (HRGN)rgnLast.m_hObject);
        ::GetClipBox(m_hDC, &rect);
        ::SelectObject(m_hDC, hBrushOld);
        ::PatBlt(m_hDC, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATINVERT);
    }
    // rgnUpdate exists only on the one-pass route; on the first call, or with differing brushes,
    // the new frame alone is drawn. RestoreDC afterwards brings back the caller's clip, brush and
    // colours.
    CRgn* pDrawRgn = rgnUpdate.m_hObject != NULL ? &rgnUpdate : &rgnNew;
    ::SelectClipRgn(m_hDC, (HRGN)pDrawRgn->m_hObject);
    ::GetClipBox(m_hDC, &rect);
    ::SelectObject(m_hDC, hBrushNew);
    ::PatBlt(m_hDC, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATINVERT);
    ::RestoreDC(m_hDC, nSaved);
}

/////////////////////////////////////////////////////////////////////////////
// DrawState

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    // The overloads differ in the type bits they add to nFlags, so callers pass state bits such as
    // DSS_DISABLED and no DST_ type of their own. The brush matters for DSS_MONO only.
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hBitmap, 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush)
{
    // The overloads with wrapper objects unpack the handles and forward, which leaves a single GDI
    // call for each kind of image.
    return DrawState(pt, size, (HBITMAP)pBitmap->GetSafeHandle(), nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hIcon, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, hIcon, nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    HBRUSH hBrush)
{
    // The length travels in the WPARAM; 0 tells the system to count a null-terminated string
    // itself. With a prefix, an ampersand underlines the character after it.
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y, size.cx, size.cy,
                       nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush* pBrush)
{
    return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush)
{
    // For DST_COMPLEX the system calls lpDrawProc to render the image, with lData handed through
    // unchanged.
    return ::DrawState(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_COMPLEX);
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, lpDrawProc, lData, nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

/////////////////////////////////////////////////////////////////////////////
// Text

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin)
{
    LONG extent = ::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin);
    // The width is packed in the low word and the height in the high word, so each is limited to
    // 16 bits.
    return CSize(LOWORD(extent), HIWORD(extent));
}

int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    // DrawTextEx may write into the text with DT_MODIFYSTRING; work on a copy with room for the ellipsis.
    CString copy(str);
    int nLen = copy.GetLength();
    // DrawTextEx can add up to four characters to the text, hence the extra room. The length
    // passed on is still that of the original text.
    LPTSTR buffer = copy.GetBuffer(nLen + 4);
    int result = DrawTextEx(buffer, nLen, lpRect, nFormat, lpDTParams);
    // Called without a length, it finds the new end by the terminator, as the text may have been
    // changed. The caller's string stays as it was; only lpRect and the parameters carry results
    // back.
    copy.ReleaseBuffer();
    return result;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = { 0, 0 };
    // A negative count means a null-terminated string; the measuring function needs a real length.
    if (nCount < 0)
        nCount = lstrlen(lpszString);
    ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = { 0, 0 };
    if (nCount < 0)
        nCount = lstrlen(lpszString);
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const
{
    // Tabs are expanded with the attribute DC's font. The tab positions must match those given to
    // TabbedTextOut for the measure to agree with the drawing.
    DWORD extent = ::GetTabbedTextExtent(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions);
    return CSize(LOWORD(extent), HIWORD(extent));
}

BOOL CDC::GrayString(CBrush* pBrush, BOOL (CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount,
                     int x, int y, int nWidth, int nHeight)
{
    // With a NULL output function GDI treats lpData as a string pointer and draws it as text.
    return ::GrayString(m_hDC, (HBRUSH)pBrush->GetSafeHandle(), (GRAYSTRINGPROC)lpfnOutput, lpData, nCount, x, y,
                        nWidth, nHeight);
}

int CDC::GetTextFace(CString& rString) const
{
    // The first call has no buffer and just asks for the size, which includes the terminator; the
    // second fills a buffer of that size.
    int nLen = ::GetTextFace(m_hAttribDC, 0, NULL);
    if (nLen <= 0) {
        rString.Empty();
        return 0;
    }
    int nResult = ::GetTextFace(m_hAttribDC, nLen, rString.GetBuffer(nLen));
    rString.ReleaseBuffer();
    return nResult;
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFO di;
    ::ZeroMemory(&di, sizeof(di));
    // GDI checks cbSize, and the zeroed remaining fields stand for no output file and the default
    // data type.
    di.cbSize = sizeof(di);
    di.lpszDocName = lpszDocName;
    return StartDoc(&di);
}

/////////////////////////////////////////////////////////////////////////////
// DCs bound to a window

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    // The window must exist. Construct this object only while handling WM_PAINT, because
    // BeginPaint validates the update region and hides the caret.
    ASSERT(m_hWnd != NULL);
    ::ZeroMemory(&m_ps, sizeof(m_ps));
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    // EndPaint needs the same PAINTSTRUCT that BeginPaint filled, which is why m_ps is a member.
    // The handle is then detached so that the base destructor does not delete it.
    if (m_hDC != NULL) {
        ::EndPaint(m_hWnd, &m_ps);
        Detach();
    }
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    // A NULL window handle gives a DC for the whole screen.
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    // A DC from GetDC has to be released, not deleted, and on the thread that got it. Detach
    // supplies the handle and empties the object in one step.
    if (m_hDC != NULL)
        ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    // This DC covers the title bar and borders as well, with its origin at the window's top left
    // corner and not at that of the client area.
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    if (m_hDC != NULL)
        ::ReleaseDC(m_hWnd, Detach());
}

/////////////////////////////////////////////////////////////////////////////
// CMetaFileDC

CMetaFileDC::~CMetaFileDC()
{
    // A metafile that was never closed is closed and thrown away, so its handle does not leak.
    if (m_hDC != NULL) {
        // The kind of metafile is asked for before closing, because closing ends the DC and each
        // kind needs its own close and delete functions.
        HDC hDC = Detach();
        if (::GetObjectType(hDC) == OBJ_ENHMETADC)
            ::DeleteEnhMetaFile(::CloseEnhMetaFile(hDC));
        else
            ::DeleteMetaFile(::CloseMetaFile(hDC));
    }
}

BOOL CMetaFileDC::Create(LPCTSTR lpszFilename)
{
    // With a NULL file name the metafile is kept in memory. Finish a recording started here with
    // Close, not CloseEnhanced.
    return Attach(::CreateMetaFile(lpszFilename));
}

BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds, LPCTSTR lpszDescription)
{
    // The reference DC supplies the resolution, with the screen used for NULL. The bounds are in
    // hundredths of a millimetre, and NULL lets GDI compute them from the drawing.
    return Attach(::CreateEnhMetaFile(pDCRef->GetSafeHdc(), lpszFileName, lpBounds, lpszDescription));
}

HMETAFILE CMetaFileDC::Close()
{
    // A second call finds no DC and returns NULL. After a successful first one the caller owns the
    // metafile and must free it with DeleteMetaFile.
    if (m_hDC == NULL)
        return NULL;
    return ::CloseMetaFile(Detach());
}

HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    if (m_hDC == NULL)
        return NULL;
    // Detaching first keeps the destructor from closing the DC again. The returned handle belongs
    // to the caller, who frees it with DeleteEnhMetaFile.
    return ::CloseEnhMetaFile(Detach());
}
