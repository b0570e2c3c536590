// BannerBitmap.h - a bitmap resource painted at its natural size at the top left of a dialog.
//   CBannerBitmap
#pragma once
#include <afxwin.h>

class CBannerBitmap
{
public:
    CBannerBitmap() : m_size(0, 0) {}

    // Loads the bitmap and keeps its size; FALSE when the resource is missing.
    BOOL Load(UINT nIDBitmap);
    // Copies the bitmap to (0, 0) of the DC.
    void Paint(CDC* pDC);
    CSize GetSize() const { return m_size; }

private:
    CBitmap m_bitmap;
    CSize m_size;
};
