// The large button that stands for a whole panel when the panel is collapsed for lack of room: it shows the
// panel's icon (16 x 16) and name and drops the panel down. Outside a panel it works as a plain ribbon button.
//   CUIXRibbonDefaultPanelButton
#pragma once
#include "UIXRibbonButton.h"

class CUIXRibbonPanel;
class CUIXToolBarImages;

class CUIXRibbonDefaultPanelButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonDefaultPanelButton)
public:
    explicit CUIXRibbonDefaultPanelButton(CUIXRibbonPanel* pPanel = NULL);
    virtual ~CUIXRibbonDefaultPanelButton();

    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    // Only a collapsed panel's button has a tooltip: its label.
    virtual CString GetToolTipText() const override;
    virtual CSize GetImageSize(int nKind) const override;
    virtual void DrawImage(CDC* pDC, int nKind, CRect rectImage) override;
    virtual CUIXRibbonPanel* GetParentPanel() const override { return ownerPanel; }
    // A collapsed panel goes on the quick access toolbar as a whole, although its id is negative.
    virtual BOOL CanBeAddedToQAT() const override { return TRUE; }
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    // Listed as a ribbon button, except the application menu's own (that panel never collapses).
    virtual int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* /*pGrid*/, CUIXGridRow* /*pParentRow*/) override { return NULL; }
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL IsDefaultPanelButton() const override { return TRUE; }
    // The owner panel drops down below the button (not a backstage panel).
    virtual void OnShowPopupMenu() override;
    // Drops the panel down with its first element highlighted; always FALSE (the key-tip mode goes on in it).
    virtual BOOL OnKeyTip(BOOL bIsMenuKey) override;
    virtual void OnLButtonDown(CPoint point) override;
    virtual void OnClick(CPoint point) override;

    CUIXRibbonPanel* ownerPanel; // not owned
    CUIXToolBarImages* images;   // optional strip the image is drawn from; not owned
};
