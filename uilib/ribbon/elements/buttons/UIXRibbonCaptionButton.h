// The minimize, restore and close buttons a maximised MDI child shows at the right end of the ribbon's tab row.
// The element id is the system command; a click posts it to the child (or to the frame without one).
//   CUIXRibbonCaptionButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonCaptionButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonCaptionButton)
public:
    CUIXRibbonCaptionButton();
    CUIXRibbonCaptionButton(UINT nSysCommand, HWND hWndTarget);
    virtual ~CUIXRibbonCaptionButton();

    // The system's menu-bar button size and the padding.
    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
    virtual BOOL CanBeAddedToQAT() const override { return FALSE; }
    virtual int AddToListBox(CListBox* /*pListBox*/, BOOL /*bDeep*/) override { return -1; }
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* /*pGrid*/, CUIXGridRow* /*pParentRow*/) override { return NULL; }
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL HasNoRibbonBar() const override { return FALSE; }
    // Posts the command when the release ends a press on the button.
    virtual void OnLButtonUp(CPoint point) override;
    virtual BOOL IsCaptionButton() const override { return TRUE; }

    HWND targetWnd; // the maximised MDI child the button stands for; NULL for the frame
};
