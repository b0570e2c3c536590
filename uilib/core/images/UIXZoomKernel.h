// Resampling weights: for each destination position of one axis, the source pixels that contribute to it and
// their weights, computed from a source length, a destination length and one of seven filters.
//   CUIXZoomKernel
//
// Filters: 0 box, 1 triangle, 2 cubic Hermite, 3 Bell, 4 cubic B-spline, 5 Lanczos-3, 6 Mitchell-Netravali.
// Source positions outside 0..length-1 are reflected back into the range, so an image never reads its
// neighbour in a strip.
#pragma once
#include <windows.h>

class CUIXZoomKernel
{
public:
    struct Contribution
    {
        int index;
        double weight;
    };
    struct Entry
    {
        int count;
        Contribution* contributions;
    };

    CUIXZoomKernel() : count(0), entries(NULL) {}
    virtual ~CUIXZoomKernel() { Clear(); }
    CUIXZoomKernel(const CUIXZoomKernel&) = delete;
    CUIXZoomKernel& operator=(const CUIXZoomKernel&) = delete;

    // Nothing happens for a non-positive source or destination length.
    void Build(int nSourceLength, int nDestLength, int nOffset, int nLength, int nFilter);
    void Clear();

    static double FilterValue(int nFilter, double x);
    static double FilterRadius(int nFilter);

    int count;
    Entry* entries;
};
