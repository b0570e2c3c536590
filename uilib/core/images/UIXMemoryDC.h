// A memory device context with a 32-bpp bitmap of a requested size.
//   CMemoryDC
#pragma once
#include <afxwin.h>

class CMemoryDC
{
public:
    CMemoryDC() : m_pPreviousBitmap(NULL), m_size(0, 0) {}
    virtual ~CMemoryDC();
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    void EnsureDC();
    // Keeps the bitmap when the size is unchanged, replaces it otherwise.
    virtual void SetSize(const CSize& size);
    // Called once a bitmap is selected.
    virtual void OnBitmapReady() {}

    CDC& GetDC() { return m_dc; }
    HBITMAP GetBitmap() const { return (HBITMAP)m_bitmap.GetSafeHandle(); }
    CSize GetSize() const { return m_size; }

protected:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pPreviousBitmap;
    CSize m_size;
};
