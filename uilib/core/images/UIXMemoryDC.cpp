// A memory DC with a 32-bpp bitmap.
#include "UIXMemoryDC.h"
#include "UIXDrawManager.h"

// Keeps a memory DC and its 32-bpp bitmap together, creating the DC on first need. The DC's
// original bitmap is remembered and selected back before the own one is deleted, since GDI does
// not delete a bitmap while it is selected.
CMemoryDC::~CMemoryDC()
{
    if (m_pPreviousBitmap != NULL && m_dc.GetSafeHdc() != NULL)
        m_dc.SelectObject(m_pPreviousBitmap);
    m_bitmap.DeleteObject();
    if (m_dc.GetSafeHdc() != NULL)
        m_dc.DeleteDC();
}

void CMemoryDC::EnsureDC()
{
    if (m_dc.GetSafeHdc() == NULL)
        m_dc.CreateCompatibleDC(NULL);
}

void CMemoryDC::SetSize(const CSize& size)
{
    EnsureDC();
    if (m_bitmap.GetSafeHandle() != NULL && size != m_size) {
        m_dc.SelectObject(m_pPreviousBitmap);
        m_pPreviousBitmap = NULL;
        m_bitmap.DeleteObject();
    }
    m_size = size;
    if (m_bitmap.GetSafeHandle() == NULL) {
        HBITMAP hBitmap = CUIXDrawManager::CreateDibSection32(size);
        // m_size already holds the new size here, but the empty handle makes the next call try
        // again.
        if (hBitmap == NULL)
            return;
        m_bitmap.Attach(hBitmap);
        m_pPreviousBitmap = m_dc.SelectObject(&m_bitmap);
    }
    OnBitmapReady();
}
