// A ribbon element that shows a progress bar: a range, a position in it, horizontal or vertical, and an
// infinite (marquee) mode in which the position places a moving segment instead of filling the bar. The
// element computes its filled ("chunk") rectangle and leaves the painting to the visual manager. This first
// cut holds what the library's progress control needs of it as the drawing model it builds for each paint.
//   CUIXRibbonProgressBar
#pragma once
#include "UIXBaseRibbonElement.h"

class CUIXRibbonProgressBar : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonProgressBar)
public:
    // Width and height in 96-dpi pixels.
    static constexpr int kDefaultWidth = 100;
    static constexpr int kDefaultHeight = 22;

    CUIXRibbonProgressBar();
    CUIXRibbonProgressBar(UINT nID, int nWidth, int nHeight, BOOL bVertical = FALSE);
    virtual ~CUIXRibbonProgressBar();

    virtual CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(width, height); }
    // The library's progress control paints the bar through the visual manager itself.
    virtual void OnDraw(CDC* /*pDC*/) override {}

    // Stores the range as given; the position stays where it is until the next SetPos.
    void SetRange(int nMin, int nMax);
    // Keeps the position within the range. The element has no host to repaint on here, so bRedraw is only
    // honoured once it has one.
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    void SetInfiniteMode(BOOL bSet = TRUE);
    // The filled part of a bar drawn into rectBar; empty for an empty range or bar.
    void GetProgressRect(const CRect& rectBar, CRect& rectChunk) const;

    int GetRangeMin() const { return minimum; }
    int GetRangeMax() const { return maximum; }
    int GetPos() const { return position; }
    BOOL IsInfiniteMode() const { return infinite; }
    BOOL IsVertical() const { return vertical; }

    int minimum;
    int maximum;
    int position;
    int width;
    int height;
    BOOL infinite;
    BOOL vertical;
};
