// One column of a grid: its header text, widths, image, alignments and flags, and the filter-bar edit it owns.
//   CUIXGridColumnsItem
#pragma once
#include <afxwin.h>
#include <commctrl.h>

class CUIXGridColumnsItem : public CObject
{
public:
    // bImageOnly takes effect only with an image (iImage other than -1).
    CUIXGridColumnsItem(LPCTSTR lpszText, int nWidth, int iImage, BOOL bImageOnly);
    // Destroys and deletes the filter edit.
    virtual ~CUIXGridColumnsItem();

    // When FALSE the grid's default-width hook is asked before the stored width.
    BOOL explicitWidth;
    // In unscaled pixels.
    int width;
    CString text;
    // The header shows its image and no text.
    BOOL imageOnly;
    // HDF_LEFT, HDF_RIGHT or HDF_CENTER (0, 1, 2): the cells' texts, then the header's text and image.
    int cellAlign;
    int headerAlign;
    BOOL visible;
    // Into the grid's header image list; -1 none.
    int image;
    // Not stretched in stretch mode.
    BOOL fixedWidth;
    // The report control starts its preview text at the first such column.
    BOOL previewAnchor;
    BOOL multiLineHeader;
    // Set while drawing when the header text did not fit.
    BOOL headerTextCut;
    int reserved;
    // From the stretch computation, in display pixels.
    int stretchedWidth;
    // The column's filter-bar edit, owned.
    CWnd* filterEdit;
};
