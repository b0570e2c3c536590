// CPoint, CSize and CRect: operators and the rectangle operations.
#include <afx.h>

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic of points and sizes and the rectangle operations on fixed coordinates.
// ExpectRect compares the edges one by one, so a failure shows which edge is off. In the rectangle
// test r is changed step by step, so an expected result there depends on the calls before it,
// while rect stays unchanged as the common input.
void ExpectRect(const CRect& rect, int left, int top, int right, int bottom)
{
    EXPECT_EQ(left, rect.left);
    EXPECT_EQ(top, rect.top);
    EXPECT_EQ(right, rect.right);
    EXPECT_EQ(bottom, rect.bottom);
}

TEST(Geometry, PointsAndSizes)
{
    CPoint pt(10, 20);
    EXPECT_EQ(CPoint(13, 24), pt + CSize(3, 4));
    EXPECT_EQ(CSize(7, 16), pt - CPoint(3, 4));
    EXPECT_EQ(CPoint(-10, -20), -pt);
    pt.Offset(1, 1);
    pt += CSize(1, 1);
    pt -= CPoint(2, 2);
    EXPECT_EQ(CPoint(10, 20), pt);
    // Mouse-message coordinates are signed 16-bit halves.
    CPoint fromLParam((LPARAM)MAKELONG(-5, 300));
    // The low half holds -5 as 0xFFFB and has to be sign-extended; read as unsigned it would be
    // 65531.
    EXPECT_EQ(-5, fromLParam.x);
    EXPECT_EQ(300, fromLParam.y);
    CSize size(3, 4);
    EXPECT_EQ(CSize(6, 8), size + size);
    EXPECT_EQ(CSize(-3, -4), -size);
    EXPECT_TRUE(size != CSize(4, 3));
}

TEST(Geometry, RectangleOperations)
{
    CRect rect(10, 20, 110, 70);
    EXPECT_EQ(100, rect.Width());
    EXPECT_EQ(50, rect.Height());
    EXPECT_EQ(CSize(100, 50), rect.Size());
    // The middle of each axis: (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45.
    EXPECT_EQ(CPoint(60, 45), rect.CenterPoint());
    EXPECT_EQ(CPoint(10, 20), rect.TopLeft());
    EXPECT_EQ(CPoint(110, 70), rect.BottomRight());
    EXPECT_TRUE(rect.PtInRect(CPoint(10, 20)));
    // The right and bottom edges lie outside the rectangle, while the left and top edges belong to
    // it.
    EXPECT_FALSE(rect.PtInRect(CPoint(110, 70)));

    CRect r = rect;
    r.InflateRect(1, 2);
    ExpectRect(r, 9, 18, 111, 72);
    // The four amounts apply to left, top, right and bottom in turn, so the right edge becomes 111
    // - 3 = 108.
    r.DeflateRect(1, 2, 3, 4);
    ExpectRect(r, 10, 20, 108, 68);
    r.InflateRect(CRect(1, 1, 1, 1));
    ExpectRect(r, 9, 19, 109, 69);
    r.DeflateRect(CSize(9, 19));
    ExpectRect(r, 18, 38, 100, 50);

    CRect reversed(50, 40, 10, 5);
    reversed.NormalizeRect();
    ExpectRect(reversed, 10, 5, 50, 40);

    CRect inter;
    EXPECT_TRUE(inter.IntersectRect(rect, CRect(100, 60, 200, 200)));
    ExpectRect(inter, 100, 60, 110, 70);
    // Without an overlap the call returns false and also empties the target, which still held the
    // previous result.
    EXPECT_FALSE(inter.IntersectRect(rect, CRect(200, 200, 300, 300)));
    EXPECT_TRUE(inter.IsRectEmpty());
    CRect uni;
    uni.UnionRect(rect, CRect(0, 0, 5, 5));
    ExpectRect(uni, 0, 0, 110, 70);
    ExpectRect(rect & CRect(0, 0, 50, 50), 10, 20, 50, 50);
    ExpectRect(rect | CRect(0, 0, 5, 5), 0, 0, 110, 70);
    ExpectRect(rect + CPoint(5, 5), 15, 25, 115, 75);
    ExpectRect(rect - CSize(10, 20), 0, 0, 100, 50);

    r = rect;
    r.OffsetRect(-10, -20);
    // Sets the top left corner and keeps the size of 100 by 50, so the offset before it has no
    // effect on the result.
    r.MoveToXY(1, 2);
    ExpectRect(r, 1, 2, 101, 52);
    LPRECT pRect = r;
    EXPECT_EQ(static_cast<RECT*>(&r), pRect);
    EXPECT_TRUE(CRect(0, 0, 0, 0).IsRectNull());
    EXPECT_TRUE(rect == CRect(10, 20, 110, 70));
}

} // namespace
