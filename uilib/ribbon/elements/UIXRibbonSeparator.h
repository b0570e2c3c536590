// The thin line between groups of ribbon elements: vertical in panel rows and on the quick access toolbar,
// horizontal between the items of a drop-down. It has no command and takes no focus.
//   CUIXRibbonSeparator
#pragma once
#include "UIXBaseRibbonElement.h"

class CUIXRibbonSeparator : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonSeparator)
public:
    explicit CUIXRibbonSeparator(BOOL bIsHorz = FALSE);
    virtual ~CUIXRibbonSeparator();

    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual BOOL IsSeparator() const override { return TRUE; }
    virtual BOOL IsTabStop() const override { return FALSE; }
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    // Separators never enter customization grids.
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* pGrid, CUIXGridRow* pParentRow) override;
    // Every separator is listed, as " <Separator>" (the space sorts it before the commands).
    virtual int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted) override;
    virtual void OnDraw(CDC* pDC) override;
    // A separator joining a drop-down turns horizontal.
    virtual void OnAddToMenu(CUIXRibbonButton* pButton) override;

    BOOL horizontal;
};
