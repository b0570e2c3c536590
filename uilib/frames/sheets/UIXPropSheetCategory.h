// A category of a property sheet's navigation tree: a branch that holds sub-categories and pages and remembers
// which of its items was selected last.
//   CUIXPropSheetCategory
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>

class CUIXPropertyPage;

class CUIXPropSheetCategory : public CObject
{
    DECLARE_DYNAMIC(CUIXPropSheetCategory)
public:
    CUIXPropSheetCategory(LPCTSTR lpszName, int nImage, int nExpandedImage, CUIXPropSheetCategory* pParent);

    CString name;
    int image;
    int expandedImage;
    CUIXPropSheetCategory* parent;
    HTREEITEM treeItem;
    CList<CUIXPropSheetCategory*, CUIXPropSheetCategory*> subCategories;
    CList<CUIXPropertyPage*, CUIXPropertyPage*> pages;
    HTREEITEM lastSelectedItem;
    void* extra;
};
