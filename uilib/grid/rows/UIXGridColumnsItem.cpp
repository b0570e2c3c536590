/*
 * Fills a grid column's record with its defaults and, on destruction, takes down the filter edit
 * it owns.
 */
#include "UIXGridColumnsItem.h"

CUIXGridColumnsItem::CUIXGridColumnsItem(LPCTSTR lpszText, int nWidth, int iImage, BOOL bImageOnly)
    : explicitWidth(TRUE), width(nWidth), text(lpszText != NULL ? lpszText : _T("")),
      imageOnly(bImageOnly && iImage != -1), cellAlign(HDF_LEFT), headerAlign(HDF_LEFT), visible(TRUE),
      image(iImage), fixedWidth(FALSE), previewAnchor(TRUE), multiLineHeader(FALSE), headerTextCut(FALSE),
      reserved(0), stretchedWidth(0), filterEdit(NULL)
{
}

CUIXGridColumnsItem::~CUIXGridColumnsItem()
{
    if (filterEdit != NULL) {
        // The window goes first, while the C++ object still exists to receive its closing
        // messages.
        if (filterEdit->GetSafeHwnd() != NULL)
            filterEdit->DestroyWindow();
        delete filterEdit;
    }
}
