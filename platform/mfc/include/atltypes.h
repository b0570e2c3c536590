// Geometry value types over the Windows structures.
//   CSize  - a SIZE
//   CPoint - a POINT
//   CRect  - a RECT (left, top inclusive; right, bottom exclusive, as GDI)
#pragma once
#ifndef __ATLTYPES_H__
#define __ATLTYPES_H__

#include <windows.h>

// Wraps the Windows SIZE, POINT and RECT structures with constructors, operators and helpers,
// adding no data members or virtual functions, so each object keeps the memory layout of its base.
// Arithmetic crosses between the types: two points subtract to a size, and a point or size added
// to a rectangle moves it. CRect hands much of its work to the Win32 rectangle functions and does
// the rest on its four edges directly. Edges are stored as given, and reordering them is left to
// an explicit NormalizeRect call.
class CPoint;
class CRect;

class CSize : public tagSIZE
{
public:
    CSize() noexcept { cx = 0; cy = 0; }
    CSize(int initCX, int initCY) noexcept { cx = initCX; cy = initCY; }
    CSize(SIZE initSize) noexcept { *(SIZE*)this = initSize; }
    CSize(POINT initPt) noexcept { cx = initPt.x; cy = initPt.y; }
    // Low word cx, high word cy (signed), as in lParam values.
    CSize(DWORD dwSize) noexcept
    {
        // The cast to short restores the sign that LOWORD drops: 0xFFFF0005 gives cx 5 and cy -1,
        // where without the cast cy would be 65535.
        cx = (short)LOWORD(dwSize);
        cy = (short)HIWORD(dwSize);
    }

    BOOL operator==(SIZE size) const noexcept { return cx == size.cx && cy == size.cy; }
    BOOL operator!=(SIZE size) const noexcept { return cx != size.cx || cy != size.cy; }
    void operator+=(SIZE size) noexcept { cx += size.cx; cy += size.cy; }
    void operator-=(SIZE size) noexcept { cx -= size.cx; cy -= size.cy; }
    void SetSize(int CX, int CY) noexcept { cx = CX; cy = CY; }

    CSize operator+(SIZE size) const noexcept { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const noexcept { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const noexcept { return CSize(-cx, -cy); }
    inline CPoint operator+(POINT point) const noexcept;
    inline CPoint operator-(POINT point) const noexcept;
    inline CRect operator+(const RECT* lpRect) const noexcept;
    inline CRect operator-(const RECT* lpRect) const noexcept;
};

class CPoint : public tagPOINT
{
public:
    CPoint() noexcept { x = 0; y = 0; }
    CPoint(int initX, int initY) noexcept { x = initX; y = initY; }
    CPoint(POINT initPt) noexcept { *(POINT*)this = initPt; }
    CPoint(SIZE initSize) noexcept { x = initSize.cx; y = initSize.cy; }
    // Low word x, high word y (signed), as in mouse-message lParam values.
    CPoint(LPARAM dwPoint) noexcept
    {
        // Client and screen coordinates can be negative, for example on a monitor left of the
        // primary one. 0x0010FFFE gives x -2 and y 16.
        x = (short)LOWORD(dwPoint);
        y = (short)HIWORD(dwPoint);
    }

    void Offset(int xOffset, int yOffset) noexcept { x += xOffset; y += yOffset; }
    void Offset(POINT point) noexcept { x += point.x; y += point.y; }
    void Offset(SIZE size) noexcept { x += size.cx; y += size.cy; }
    void SetPoint(int X, int Y) noexcept { x = X; y = Y; }

    BOOL operator==(POINT point) const noexcept { return x == point.x && y == point.y; }
    BOOL operator!=(POINT point) const noexcept { return x != point.x || y != point.y; }
    void operator+=(SIZE size) noexcept { x += size.cx; y += size.cy; }
    void operator-=(SIZE size) noexcept { x -= size.cx; y -= size.cy; }
    void operator+=(POINT point) noexcept { x += point.x; y += point.y; }
    void operator-=(POINT point) noexcept { x -= point.x; y -= point.y; }

    CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator-() const noexcept { return CPoint(-x, -y); }
    CPoint operator+(POINT point) const noexcept { return CPoint(x + point.x, y + point.y); }
    // The difference of two points is a size.
    CSize operator-(POINT point) const noexcept { return CSize(x - point.x, y - point.y); }
    inline CRect operator+(const RECT* lpRect) const noexcept;
    inline CRect operator-(const RECT* lpRect) const noexcept;
};

// Width, height and emptiness are derived from the edges on each call, so there is no cached state
// to keep in step when a caller writes left, top, right or bottom directly.
class CRect : public tagRECT
{
public:
    CRect() noexcept { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b) noexcept { left = l; top = t; right = r; bottom = b; }
    CRect(const RECT& srcRect) noexcept { ::CopyRect(this, &srcRect); }
    CRect(LPCRECT lpSrcRect) noexcept { ::CopyRect(this, lpSrcRect); }
    CRect(POINT point, SIZE size) noexcept
    {
        // The inner assignment sets left first, then right is built from it: point (10, 20) with
        // size (30, 40) gives (10, 20, 40, 60).
        right = (left = point.x) + size.cx;
        bottom = (top = point.y) + size.cy;
    }
    CRect(POINT topLeft, POINT bottomRight) noexcept
    {
        left = topLeft.x;
        top = topLeft.y;
        right = bottomRight.x;
        bottom = bottomRight.y;
    }

    // Negative when right is less than left; call NormalizeRect first if the edges may be
    // reversed.
    int Width() const noexcept { return right - left; }
    int Height() const noexcept { return bottom - top; }
    CSize Size() const noexcept { return CSize(right - left, bottom - top); }
    // Views left and top as a CPoint in place, so writing through the reference changes the
    // rectangle. This relies on RECT being four LONGs in the order left, top, right, bottom and on
    // CPoint being exactly one POINT in size; a new member or virtual function in CPoint would
    // break it.
    CPoint& TopLeft() noexcept { return *((CPoint*)this); }
    // One CPoint further on lies the right, bottom pair.
    CPoint& BottomRight() noexcept { return *((CPoint*)this + 1); }
    const CPoint& TopLeft() const noexcept { return *((const CPoint*)this); }
    const CPoint& BottomRight() const noexcept { return *((const CPoint*)this + 1); }
    // Integer division drops the fraction towards zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // The LPRECT argument selects the static overload, which also serves plain RECTs. The swap is
    // unconditional, unlike NormalizeRect.
    void SwapLeftRight() noexcept { SwapLeftRight(LPRECT(this)); }
    static void SwapLeftRight(LPRECT lpRect) noexcept
    {
        LONG temp = lpRect->left;
        lpRect->left = lpRect->right;
        lpRect->right = temp;
    }

    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    // Empty means no area (right <= left or bottom <= top), wherever the rectangle lies. (5, 5, 5,
    // 9) is empty but not null, since IsRectNull wants all four edges to be zero.
    BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
    BOOL IsRectNull() const noexcept { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    // (0, 0, 10, 10) contains (9, 9) but not (10, 10). A rectangle with reversed edges contains no
    // point, so normalize it first.
    BOOL PtInRect(POINT point) const noexcept { return ::PtInRect(this, point); }

    void SetRect(int x1, int y1, int x2, int y2) noexcept { ::SetRect(this, x1, y1, x2, y2); }
    void SetRect(POINT topLeft, POINT bottomRight) noexcept
    {
        ::SetRect(this, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    void SetRectEmpty() noexcept { ::SetRectEmpty(this); }
    void CopyRect(LPCRECT lpSrcRect) noexcept { ::CopyRect(this, lpSrcRect); }
    BOOL EqualRect(LPCRECT lpRect) const noexcept { return ::EqualRect(this, lpRect); }

    // Both opposite edges move, so the width grows by 2 * x and the height by 2 * y.
    void InflateRect(int x, int y) noexcept { ::InflateRect(this, x, y); }
    void InflateRect(SIZE size) noexcept { ::InflateRect(this, size.cx, size.cy); }
    // The argument's fields are distances for each side, not coordinates: (10, 10, 20, 20)
    // inflated by (1, 2, 3, 4) becomes (9, 8, 23, 24).
    void InflateRect(LPCRECT lpRect) noexcept
    {
        left -= lpRect->left;
        top -= lpRect->top;
        right += lpRect->right;
        bottom += lpRect->bottom;
    }
    void InflateRect(int l, int t, int r, int b) noexcept
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // Deflating by more than half the extent makes the edges cross: (0, 0, 10, 10) by 6 gives (6,
    // 6, 4, 4), which counts as empty.
    void DeflateRect(int x, int y) noexcept { ::InflateRect(this, -x, -y); }
    void DeflateRect(SIZE size) noexcept { ::InflateRect(this, -size.cx, -size.cy); }
    void DeflateRect(LPCRECT lpRect) noexcept
    {
        left += lpRect->left;
        top += lpRect->top;
        right -= lpRect->right;
        bottom -= lpRect->bottom;
    }
    void DeflateRect(int l, int t, int r, int b) noexcept
    {
        left += l;
        top += t;
        right -= r;
        bottom -= b;
    }

    void OffsetRect(int x, int y) noexcept { ::OffsetRect(this, x, y); }
    void OffsetRect(SIZE size) noexcept { ::OffsetRect(this, size.cx, size.cy); }
    void OffsetRect(POINT point) noexcept { ::OffsetRect(this, point.x, point.y); }
    // bottom must be set before top, because Height() still needs the old top. With top 10 and
    // bottom 30, MoveToY(100) gives bottom 120, then top 100; in the other order the height would
    // be taken from the new top and come out as -70.
    void MoveToY(int y) noexcept { bottom = Height() + y; top = y; }
    void MoveToX(int x) noexcept { right = Width() + x; left = x; }
    void MoveToXY(int x, int y) noexcept { MoveToX(x); MoveToY(y); }
    void MoveToXY(POINT pt) noexcept { MoveToX(pt.x); MoveToY(pt.y); }
    // Each axis is put in order separately: (30, 5, 10, 20) becomes (10, 5, 30, 20).
    void NormalizeRect() noexcept
    {
        int nTemp;
        if (left > right) {
            nTemp = left;
            left = right;
            right = nTemp;
        }
        if (top > bottom) {
            nTemp = top;
            top = bottom;
            bottom = nTemp;
        }
    }

    // Returns FALSE and sets this rectangle to all zeros when the two do not overlap.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept { return ::IntersectRect(this, lpRect1, lpRect2); }
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) noexcept { return ::UnionRect(this, lpRect1, lpRect2); }
    // The result has to be a rectangle, so something is cut off only where the second one spans
    // the first completely in x or y; otherwise this becomes a copy of the first.
    BOOL SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2) noexcept
    {
        return ::SubtractRect(this, lpRectSrc1, lpRectSrc2);
    }

    // Returns void, so assigning a plain RECT cannot be chained. CRect to CRect uses the implicit
    // copy assignment instead.
    void operator=(const RECT& srcRect) noexcept { ::CopyRect(this, &srcRect); }
    BOOL operator==(const RECT& rect) const noexcept { return ::EqualRect(this, &rect); }
    BOOL operator!=(const RECT& rect) const noexcept { return !::EqualRect(this, &rect); }
    void operator+=(POINT point) noexcept { ::OffsetRect(this, point.x, point.y); }
    void operator+=(SIZE size) noexcept { ::OffsetRect(this, size.cx, size.cy); }
    // A rectangle pointer grows the sides, while the POINT and SIZE overloads move the whole
    // rectangle.
    void operator+=(LPCRECT lpRect) noexcept { InflateRect(lpRect); }
    void operator-=(POINT point) noexcept { ::OffsetRect(this, -point.x, -point.y); }
    void operator-=(SIZE size) noexcept { ::OffsetRect(this, -size.cx, -size.cy); }
    void operator-=(LPCRECT lpRect) noexcept { DeflateRect(lpRect); }
    void operator&=(const RECT& rect) noexcept { ::IntersectRect(this, this, &rect); }
    // UnionRect ignores an empty operand, so a default CRect can start an accumulation: (0, 0, 0,
    // 0) |= (5, 5, 10, 10) gives (5, 5, 10, 10), without stretching to the origin.
    void operator|=(const RECT& rect) noexcept { ::UnionRect(this, this, &rect); }

    CRect operator+(POINT pt) const noexcept { CRect rect(*this); ::OffsetRect(&rect, pt.x, pt.y); return rect; }
    CRect operator-(POINT pt) const noexcept { CRect rect(*this); ::OffsetRect(&rect, -pt.x, -pt.y); return rect; }
    CRect operator+(LPCRECT lpRect) const noexcept { CRect rect(this); rect.InflateRect(lpRect); return rect; }
    CRect operator+(SIZE size) const noexcept { CRect rect(*this); ::OffsetRect(&rect, size.cx, size.cy); return rect; }
    CRect operator-(SIZE size) const noexcept { CRect rect(*this); ::OffsetRect(&rect, -size.cx, -size.cy); return rect; }
    CRect operator-(LPCRECT lpRect) const noexcept { CRect rect(this); rect.DeflateRect(lpRect); return rect; }
    CRect operator&(const RECT& rect2) const noexcept { CRect rect; ::IntersectRect(&rect, this, &rect2); return rect; }
    CRect operator|(const RECT& rect2) const noexcept { CRect rect; ::UnionRect(&rect, this, &rect2); return rect; }

    // Scaling with MulDiv (rounded), as the platform.
    CRect MulDiv(int nMultiplier, int nDivisor) const noexcept
    {
        // The :: is needed because the member of the same name hides the Win32 function. Edges are
        // rounded one by one, so the width may differ from the scaled width: edges 1 and 2 times
        // 1/2 both become 1. A zero divisor makes each edge -1.
        return CRect(::MulDiv(left, nMultiplier, nDivisor), ::MulDiv(top, nMultiplier, nDivisor),
                     ::MulDiv(right, nMultiplier, nDivisor), ::MulDiv(bottom, nMultiplier, nDivisor));
    }
};

// Defined down here because returning a CPoint or CRect by value needs the complete class.
inline CPoint CSize::operator+(POINT point) const noexcept { return CPoint(cx + point.x, cy + point.y); }
inline CPoint CSize::operator-(POINT point) const noexcept { return CPoint(cx - point.x, cy - point.y); }
inline CRect CSize::operator+(const RECT* lpRect) const noexcept { return CRect(lpRect) + *this; }
// Despite the operand order, this is the rectangle moved back by the size: (2, 3) - (10, 10, 20,
// 20) gives (8, 7, 18, 17). The work is done on a temporary, so the caller's RECT is unchanged.
inline CRect CSize::operator-(const RECT* lpRect) const noexcept { return CRect(lpRect) - *this; }
inline CRect CPoint::operator+(const RECT* lpRect) const noexcept { return CRect(lpRect) + *this; }
inline CRect CPoint::operator-(const RECT* lpRect) const noexcept { return CRect(lpRect) - *this; }

#endif // __ATLTYPES_H__
