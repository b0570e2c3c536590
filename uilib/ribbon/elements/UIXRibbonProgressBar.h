// A ribbon element that shows a progress bar: a range, a position in it, horizontal or vertical, and an
// infinite (marquee) mode in which the position places a moving segment instead of filling the bar. The
// element computes its filled ("chunk") rectangle and leaves the painting to the visual manager. The library's
// progress control builds one for each paint as its drawing model.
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

    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    // The stored size (turned on a vertical quick-access copy); at a display factor other than 1 the height
    // (the width when vertical) grows by half of what scaling would add.
    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual BOOL IsTabStop() const override { return FALSE; }
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    // A half-filled sample at the right of the row, twice as wide as the row is high, after the text.
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL CanBeStretched() override { return FALSE; }
    virtual BOOL IsHotFilled() const override { return FALSE; }

    // Stores the range as given; the position stays where it is until the next SetPos.
    void SetRange(int nMin, int nMax);
    // Keeps the position within the range; with bRedraw the element repaints and the shadows open popup menus
    // cast over it are drawn again.
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    void SetInfiniteMode(BOOL bSet = TRUE);
    // The filled part of a bar drawn into rectBar; empty for an empty range or bar.
    void GetProgressRect(const CRect& rectBar, CRect& rectChunk) const;

    int GetRangeMin() const { return minimum; }
    int GetRangeMax() const { return maximum; }
    int GetPos() const { return position; }
    BOOL IsInfiniteMode() const { return infinite; }
    // Vertical only where it is laid out so: a quick-access copy is always horizontal.
    BOOL IsVertical() const { return vertical && !IsQATCopy(); }

    int minimum;
    int maximum;
    int position;
    int width;
    int height;
    BOOL infinite;
    BOOL vertical;
};
