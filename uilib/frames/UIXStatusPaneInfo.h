// One pane of a library status bar, as the bar keeps it and hands it to the visual manager.
//   UIX_STATUS_PANE_INFO
#pragma once
#include <afxext.h>

struct UIX_STATUS_PANE_INFO
{
    UINT nID;
    UINT nStyle;       // SBPS_* look and state bits; SBPS_DISABLED greys the text
    COLORREF clrText;  // -1: the look's default text colour
    int cxText;        // width of the text area in pixels; the stretching pane takes what the others leave
    CString strText;

    UIX_STATUS_PANE_INFO() : nID(0), nStyle(SBPS_NORMAL), clrText((COLORREF)-1), cxText(0) {}
};
