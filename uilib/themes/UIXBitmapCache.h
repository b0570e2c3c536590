// Renderer states drawn once per size into 32-bit bitmaps and blitted from then on. A cache serves one renderer;
// its owner pairs them and clears the cache when the renderer is reloaded.
//   CUIXBitmapCache
#pragma once
#include "UIXControlRenderer.h"

class CUIXBitmapCache
{
public:
    class CBitmapCacheItem
    {
    public:
        CBitmapCacheItem() {}
        virtual ~CBitmapCacheItem() {}

        // Draws every state of the renderer at the size, unmirrored.
        void Cache(const CSize& size, CUIXControlRenderer& renderer);
        void AddImage(HBITMAP hBitmap);
        // The state's image at the rectangle's top left, at its cached size.
        void Draw(CDC* pDC, CRect rect, int nIndex = 0, BYTE nAlpha = 255);
        // Keeps a left and a right band at their cached width and stretches the middle across the rectangle;
        // for a renderer that was mirrored the bands change ends.
        void DrawY(CDC* pDC, CRect rect, int nLeftWidth, int nRightWidth, int nIndex = 0, BYTE nAlpha = 255);

        CUIXToolBarImages m_Images;
        BOOL m_bMirrored = FALSE;

    private:
        // The renderer's state drawn whole into the bitmap through the DC.
        static void DrawState(CDC& dc, HBITMAP hBitmap, CUIXControlRenderer& renderer, const CSize& size,
                              int nIndex);
    };

    CUIXBitmapCache() {}
    virtual ~CUIXBitmapCache();

    // The new item's index, or -1 when an item of that size exists.
    int Cache(const CSize& size, CUIXControlRenderer& renderer);
    // The size is the width of the renderer's image and the height.
    int CacheY(int nHeight, CUIXControlRenderer& renderer);
    int FindIndex(const CSize& size) const;
    // NULL outside 0..count - 1.
    CBitmapCacheItem* Get(int nIndex);
    int GetCount() const { return (int)m_Items.GetSize(); }
    void Clear();

protected:
    CArray<CBitmapCacheItem*, CBitmapCacheItem*> m_Items;
    CArray<CSize, CSize> m_Sizes;
};
