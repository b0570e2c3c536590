// Resampling weights and the filter table.
#include "UIXZoomKernel.h"

#include <math.h>

namespace {

const double kPi = 3.141592653589793;
const int kFilterCount = 7;
// Half-width of each filter, indexed by filter number. FilterValue is zero beyond it, so the two
// must be changed together.
const double kRadius[kFilterCount] = {0.5, 1.0, 1.0, 1.5, 2.0, 3.0, 2.0};

double Sinc(double x)
{
    // The limit at 0 is given directly, as the formula would divide zero by zero.
    return x == 0.0 ? 1.0 : sin(kPi * x) / (kPi * x);
}

// Cubic in two pieces that meet at x = 1, where both give 1/18. It peaks at 8/9 and turns slightly
// negative between 1 and 2.
double Mitchell(double x)
{
    const double B = 1.0 / 3.0, C = 1.0 / 3.0;
    x = fabs(x);
    if (x < 1.0)
        return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6.0;
    if (x < 2.0)
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) /
               6.0;
    return 0.0;
}

// p reflected into 0..length-1: -1 becomes 1, length becomes length - 1.
int Reflect(int p, int nLength)
{
    // The remainder keeps the result in range however far p lies outside: with a length of 4, -5
    // becomes 1 and 9 becomes 2.
    if (p < 0)
        return -(p % nLength);
    if (p >= nLength)
        return nLength - (p % nLength) - 1;
    return p;
}

} // namespace

double CUIXZoomKernel::FilterRadius(int nFilter)
{
    return nFilter >= 0 && nFilter < kFilterCount ? kRadius[nFilter] : kRadius[0];
}

double CUIXZoomKernel::FilterValue(int nFilter, double x)
{
    double a = fabs(x);
    switch (nFilter) {
    case 1: return a < 1.0 ? 1.0 - a : 0.0;
    case 2: return a < 1.0 ? 2 * a * a * a - 3 * a * a + 1 : 0.0;
    case 3: return a < 0.5 ? 0.75 - x * x : a < 1.5 ? 0.5 * (a - 1.5) * (a - 1.5) : 0.0;
    case 4: return a < 1.0 ? 0.5 * a * a * a - a * a + 2.0 / 3.0 : a < 2.0 ? (2 - a) * (2 - a) * (2 - a) / 6.0 : 0.0;
    case 5: return a < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
    case 6: return Mitchell(x);
    // Half open, so a point midway between two pixels counts for just one of them.
    default: return x > -0.5 && x <= 0.5 ? 1.0 : 0.0;
    }
}

void CUIXZoomKernel::Clear()
{
    for (int i = 0; i < count && entries != NULL; i++)
        delete[] entries[i].contributions;
    delete[] entries;
    entries = NULL;
    count = 0;
}

// Fills one entry per destination pixel with the source pixels and weights that form it. Lengths
// that are not positive leave the previous table unchanged.
void CUIXZoomKernel::Build(int nSourceLength, int nDestLength, int nOffset, int nLength, int nFilter)
{
    if (nSourceLength <= 0 || nDestLength <= 0 || nLength <= 0)
        return;
    Clear();
    count = nDestLength;
    entries = new Entry[count];
    double s = (double)nDestLength / nSourceLength;
    double r = FilterRadius(nFilter);
    // Shrinking widens the filter so that every source pixel contributes: from 32 to 16 pixels, s
    // is 0.5 and a radius of 3 becomes 6.
    double w = s >= 1.0 ? r : r / s, fs = s >= 1.0 ? 1.0 : s, shift = s >= 1.0 ? -0.25 : 0.25;
    for (int i = 0; i < count; i++) {
        Entry& entry = entries[i];
        double c = i / s;
        int left = (int)floor(c - w), right = (int)ceil(c + w);
        int nReserve = right - left + 1;
        entry.count = 0;
        entry.contributions = nReserve > 0 ? new Contribution[nReserve] : NULL;
        double total = 0.0;
        bool bSeenWeight = false;
        for (int j = left; j <= right; j++) {
            double weight = fs * FilterValue(nFilter, (c - j + shift) * fs);
            // Leading zero weights are skipped, and the first zero after a non-zero one ends the
            // scan.
            if (weight == 0.0) {
                if (bSeenWeight)
                    break;
                continue;
            }
            bSeenWeight = true;
            int p = Reflect(nOffset + j, nLength);
            total += weight;
            int k = 0;
            // Near an edge, reflection can hit a pixel already listed, as when -1 and 1 both give
            // 1. The weights are merged, so entries never outgrow the reserve.
            while (k < entry.count && entry.contributions[k].index != p)
                k++;
            if (k < entry.count)
                entry.contributions[k].weight += weight;
            else
                entry.contributions[entry.count++] = {p, weight};
        }
        // Scaling the weights to a sum of 1 keeps flat areas at their value: 0.3 and 0.5 become
        // 0.375 and 0.625.
        if (total != 0.0)
            for (int k = 0; k < entry.count; k++)
                entry.contributions[k].weight /= total;
    }
}
