// One page of the backstage view: the element a backstage command names as its page. It makes its dialog form from
// a template and a dialog class the first time it is given a rectangle, keeps the form on that rectangle, hides it
// for an empty one, and gives the form a watermark for its bottom-right corner, recoloured to the look's backstage
// tone and mirrored for right-to-left layouts. The element draws nothing: the form is a window of its own.
//   CUIXRibbonBackstageViewItemForm
#pragma once
#include "UIXBaseRibbonElement.h"
#include "UIXToolBarImages.h"

class CUIXDialog;

class CUIXRibbonBackstageViewItemForm : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonBackstageViewItemForm)
public:
    CUIXRibbonBackstageViewItemForm();
    // A page made from the dialog template by the dialog class (a CUIXDialog or a class derived from it, such as
    // CUIXRibbonBackstagePageRecent); sizeWatermark: the size of the watermark drawn in its corner.
    CUIXRibbonBackstageViewItemForm(UINT uiTemplateID, CRuntimeClass* pFormClass, CSize sizeWatermark = CSize(0, 0));
    virtual ~CUIXRibbonBackstageViewItemForm();

    virtual CSize GetRegularSize(CDC* /*pDC*/) override { return formSize; }
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual BOOL CanBeAddedToQAT() const override { return FALSE; }
    // Copies the page's description; the copy makes its own form when it is laid out.
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* /*pDC*/) override {}
    virtual void OnChangeVisualManager() override;

    // The form as a child of the host window; NULL when the class is no dialog class or the template fails.
    virtual CUIXDialog* CreateForm();
    // Where the form draws its watermark, in the form's coordinates.
    virtual void SetWatermarkRect(const CRect& rect);
    // Told before (FALSE) and after (TRUE) the form is placed.
    virtual void OnFormLayout(BOOL /*bAfter*/) {}

    CUIXDialog* GetForm() const { return form; }

    CUIXDialog* form;
    UINT templateId;
    CRuntimeClass* formClass;
    CSize formSize;
    CSize watermarkSize;
    CUIXToolBarImages watermark;
    CUIXToolBarImages tintedWatermark;
    COLORREF watermarkBaseColor; // -1: the watermark keeps its colours
    BOOL watermarkMirrored;
    DWORD pageFlags;             // handed to a recent-files page
};
