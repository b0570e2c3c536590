// The ribbon's application button. In the classic look a round image button half over the tab row; in the 2010
// look a labelled button like a tab. A click opens the ribbon's main category as the application menu, or its
// backstage category as the backstage view; a double click in the classic look closes the frame.
//   CUIXRibbonMainButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonMainButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonMainButton)
public:
    CUIXRibbonMainButton();
    virtual ~CUIXRibbonMainButton();

    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    // The 2010 label's size while there is one, else the image's.
    virtual CSize GetImageSize(int nKind) const override;
    virtual void DrawImage(CDC* pDC, int nKind, CRect rectImage) override;
    virtual BOOL CanBeAddedToQAT() const override { return FALSE; }
    virtual int AddToListBox(CListBox* /*pListBox*/, BOOL /*bDeep*/) override { return -1; }
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* /*pGrid*/, CUIXGridRow* /*pParentRow*/) override { return NULL; }
    virtual void OnCalcTextSize(CDC* pDC) override;
    virtual BOOL OnKeyTip(BOOL bIsMenuKey) override;
    virtual BOOL HasNoRibbonBar() const override { return FALSE; }
    virtual void OnLButtonDown(CPoint point) override;
    virtual void OnLButtonDblClk(CPoint point) override;
    virtual void OnAccDefaultAction() override;
    virtual BOOL IsMainButton() const override { return TRUE; }
    virtual BOOL CanShowImage() const override { return FALSE; }

    // Opens the application menu or the backstage view; FALSE when neither can open (the button then acts as a
    // plain command button).
    BOOL ShowMainMenu();

    CUIXToolBarImages classicImage; // image 0 is the button's face in the classic look
    CUIXToolBarImages image2010;    // the 2010 look's image when it holds a bitmap
    CString label2010;              // shown on the button in the 2010 look; empty: an image with a drop mark

};
