// A 32-bit bottom-up off-screen copy of a rectangle of a device context, addressed directly in memory and
// brought back in one step, by alpha blending or by a plain copy. Row 0 in memory is the rectangle's bottom
// line.
//   CUIXPixelCopy
#pragma once
#include "UIXDrawManager.h"
#include "UIXScratchBitmaps.h"

class CUIXPixelCopy
{
public:
    // With bCopyIn the target's pixels under the rectangle are copied in first; otherwise the copy starts
    // transparent black.
    CUIXPixelCopy(CDC& dcTarget, const CRect& rect, BOOL bCopyIn) : m_dcTarget(dcTarget), m_rect(rect)
    {
        if (rect.Width() <= 0 || rect.Height() <= 0 || !CUIXScratchBitmaps::Borrow(rect.Size(), m_lent))
            return;
        m_dc.Attach(m_lent.dc);
        m_pBits = m_lent.bits;
        if (bCopyIn)
            m_dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dcTarget, rect.left, rect.top, SRCCOPY);
        ::GdiFlush();
    }
    ~CUIXPixelCopy()
    {
        if (m_dc.GetSafeHdc() != NULL)
            m_dc.Detach();
        CUIXScratchBitmaps::GiveBack(m_lent);
    }
    CUIXPixelCopy(const CUIXPixelCopy&) = delete;
    CUIXPixelCopy& operator=(const CUIXPixelCopy&) = delete;

    BOOL IsValid() const { return m_pBits != NULL; }
    DWORD* Bits() { return m_pBits; }
    int Width() const { return m_rect.Width(); }
    int Height() const { return m_rect.Height(); }
    int Count() const { return Width() * Height(); }
    CDC& DC() { return m_dc; }
    // Pixel x of line y counted from the bottom line, or from the top line.
    DWORD& AtFromBottom(int x, int y) { return m_pBits[(size_t)y * Width() + x]; }
    DWORD& At(int x, int y) { return AtFromBottom(x, Height() - 1 - y); }
    BOOL Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    // Composites the copy onto the target with its per-pixel alpha (a plain copy without alpha blending).
    void Blend()
    {
        ::GdiFlush();
        CUIXDrawManager::BlendBitmapOnto(m_dcTarget, m_rect, m_dc, CRect(0, 0, Width(), Height()), 255);
    }
    void CopyBack()
    {
        ::GdiFlush();
        m_dcTarget.BitBlt(m_rect.left, m_rect.top, Width(), Height(), &m_dc, 0, 0, SRCCOPY);
    }

private:
    CDC& m_dcTarget;
    CRect m_rect;
    CDC m_dc;
    CUIXScratchBitmaps::Lent m_lent;
    DWORD* m_pBits = NULL;
};
