// A row of ribbon elements acting as one, with optional image lists of its own from which its members draw.
// This first cut holds those images and draws a member's image from them.
//   CUIXRibbonButtonsGroup
#pragma once
#include "UIXBaseRibbonElement.h"
#include "UIXToolBarImages.h"

class CUIXRibbonButtonsGroup : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonButtonsGroup)
public:
    CUIXRibbonButtonsGroup();
    virtual ~CUIXRibbonButtonsGroup();

    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual void OnDraw(CDC* pDC) override;
    // A group is a row of its own: two groups make their panel lay out in rows.
    virtual BOOL IsAlignByColumn() const override { return FALSE; }

    // The group owns the element from now on; the members' group positions follow.
    void AddButton(CUIXBaseRibbonElement* pButton);
    int GetCount() const { return (int)buttons.GetSize(); }
    BOOL HasImages() const { return images.GetCount() > 0; }
    CSize GetImageSize() const { return images.GetImageSize(); }
    // A member's image from the disabled, hot or normal list.
    void DrawButtonImage(CDC* pDC, const CRect& rectImage, CUIXBaseRibbonElement* pMember, int nImageIndex);

    CUIXRibbonElementArray buttons;
    CUIXToolBarImages images;
    CUIXToolBarImages hotImages;
    CUIXToolBarImages disabledImages;
};
