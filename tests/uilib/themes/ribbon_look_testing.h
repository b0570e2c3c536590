// Helpers of the ribbon drawing tests of the 2007 and 2010 looks: renderers made in memory whose every state is
// one solid colour telling the renderer (red, its tag) and the state (green 20 + 20 x the state), so that a
// pixel read back says which image of which renderer was drawn there.
#pragma once
#include "UIXControlRenderer.h"
#include "UIXDrawManager.h"

#include <gtest/gtest.h>

const BYTE kCodedBlue = 90;

inline COLORREF CodedColor(BYTE tag, int nState)
{
    return RGB(tag, 20 + 20 * nState, kCodedBlue);
}

// The state drawn at a pixel by the renderer of the tag; -1 when it is not that renderer's.
inline int CodedState(COLORREF color, BYTE tag)
{
    if (GetRValue(color) != tag || GetBValue(color) != kCodedBlue || GetGValue(color) < 20)
        return -1;
    return (GetGValue(color) - 20) / 20;
}

// Builds the renderer from states of the given size side by side, cut by the corners given.
inline void MakeCodedRenderer(CUIXControlRenderer& renderer, BYTE tag, int nStates, CSize size,
                              const CRect& rectCorners = CRect(0, 0, 0, 0))
{
    LPBYTE pBits = NULL;
    HBITMAP hbm = CUIXDrawManager::CreateDibSection32(CSize(size.cx * nStates, size.cy), &pBits);
    ASSERT_TRUE(hbm != NULL && pBits != NULL);
    DWORD* pPixels = reinterpret_cast<DWORD*>(pBits);
    for (int y = 0; y < size.cy; y++) {
        for (int x = 0; x < size.cx * nStates; x++) {
            const COLORREF c = CodedColor(tag, x / size.cx);
            pPixels[y * size.cx * nStates + x] =
                0xFF000000 | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
    }
    ASSERT_TRUE(renderer.Create(CUIXControlRendererParams(hbm, UIX_RENDERER_NO_TRANSPARENT, CRect(CPoint(0, 0), size),
                                                          rectCorners)));
    ::DeleteObject(hbm);
    ASSERT_TRUE(renderer.IsValid());
}
