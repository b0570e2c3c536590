/*
 * Builds a tree category that has no tree item and no remembered selection yet; the sheet fills in
 * both handles later.
 */
#include "UIXPropSheetCategory.h"

IMPLEMENT_DYNAMIC(CUIXPropSheetCategory, CObject)

CUIXPropSheetCategory::CUIXPropSheetCategory(LPCTSTR lpszName, int nImage, int nExpandedImage,
                                             CUIXPropSheetCategory* pParent)
    : name(lpszName), image(nImage), expandedImage(nExpandedImage), parent(pParent), treeItem(NULL),
      subCategories(10), pages(10), lastSelectedItem(NULL), extra(NULL)
{
}
