// The library's track bar. This first cut gives the channel part of a track bar that its selection range
// covers, which the visual manager fills.
//   CUIXSliderCtrl
#pragma once
#include <afxcmn.h>

class CUIXSliderCtrl : public CSliderCtrl
{
    DECLARE_DYNAMIC(CUIXSliderCtrl)
public:
    // For a track bar with TBS_ENABLESELRANGE the part of its channel between the selection start and end, in
    // the slider's client coordinates; otherwise (and for an empty selection) an empty rectangle.
    static void GetSelectionRect(CWnd* pSlider, CRect& rectSel);
};
