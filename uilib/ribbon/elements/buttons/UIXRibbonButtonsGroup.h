// A row of ribbon elements acting as one: measured, laid out, drawn, searched and copied as a unit, each member
// keeping its own behaviour. Members touch, and their group positions let the look frame the row as one strip.
// The group may carry image lists of its own (normal, hot, disabled) from which its members draw.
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

    // ---- The element interface ---------------------------------------------------------------------------
    virtual void SetPadding(const CSize& size) override;
    // The members side by side: the sum of their widths, the tallest height.
    virtual CSize GetRegularSize(CDC* pDC) override;
    // Places the members from the left; those past the right edge are hidden.
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual void OnShow(BOOL bShow) override;
    // The member under the point; never the group itself.
    virtual CUIXBaseRibbonElement* HitTest(CPoint point) override;
    virtual void SetParentRibbonBar(CUIXRibbonBar* pRibbonBar) override;
    virtual void SetParentCategory(CUIXRibbonCategory* pCategory) override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void SetParentMenu(CUIXRibbonPanelMenuBar* pMenuBar) override;
    virtual void SetOriginal(CUIXBaseRibbonElement* pOriginal) override;
    virtual int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* pGrid, CUIXGridRow* pParentRow) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual void CleanUpSizes() override;
    virtual BOOL CanBeStretched() override { return FALSE; }
    // A group is a row of its own: two groups make their panel lay out in rows.
    virtual BOOL IsAlignByColumn() const override { return FALSE; }
    virtual CUIXBaseRibbonElement* Find(const CUIXBaseRibbonElement* pElement) override;
    virtual CUIXBaseRibbonElement* FindByID(UINT uiCmdID) override;
    virtual CUIXBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID) override;
    virtual CUIXBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
    virtual CUIXBaseRibbonElement* FindByOriginal(CUIXBaseRibbonElement* pOriginal) override;
    virtual CUIXBaseRibbonElement* GetPressed() override;
    virtual CUIXBaseRibbonElement* GetDroppedDown() override;
    virtual CUIXBaseRibbonElement* GetHighlighted() override;
    virtual CUIXBaseRibbonElement* GetFocused() override;
    virtual void AddToKeyTips(CArray<CUIXRibbonKeyTip*, CUIXRibbonKeyTip*>& arKeyTips) override;
    virtual void GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements) override;
    virtual void GetVisibleElements(CUIXRibbonElementArray& arElements) override;
    virtual void GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements,
                                   DWORD dwFlags = 0) override;
    virtual void OnRTLChanged(BOOL bIsRTL) override;
    virtual CUIXBaseRibbonElement* GetFirstTabStop() override;
    virtual CUIXBaseRibbonElement* GetLastTabStop() override;
    virtual void GetItemIDsList(CList<UINT, UINT>& lstItems) const override;
    virtual void SetBackstageViewMode() override;
    // Flexible only when every member is.
    virtual BOOL IsPanelLayoutFlexible() const override;
    virtual void OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // A member of the id is replaced by the element, which copies it first.
    virtual BOOL ReplaceByID(UINT uiCmdID, CUIXBaseRibbonElement* pElem) override;
    // The last member's answer; FALSE for an empty row.
    virtual BOOL HasRightBorder() const override;
    virtual void OnChangeVisualManager() override;
    virtual void SetQuickAccessMode() override;

    // ---- The group's own ---------------------------------------------------------------------------------
    // A member's image from the disabled, hot or normal list.
    virtual void DrawButtonImage(CDC* pDC, const CRect& rectImage, CUIXBaseRibbonElement* pMember,
                                 int nImageIndex);
    // The quick access toolbar answers TRUE: its last member is the customize button.
    virtual BOOL IsQAToolbar() const { return FALSE; }

    // The group owns the element from now on.
    void AddButton(CUIXBaseRibbonElement* pButton);
    // Deletes every member.
    void RemoveAll();
    int GetCount() const { return (int)buttons.GetSize(); }
    CUIXBaseRibbonElement* GetButton(int nIndex) const { return buttons[nIndex]; }
    // -1 for NULL and for an element that is no member.
    int GetButtonIndex(const CUIXBaseRibbonElement* pButton) const;
    BOOL HasImages() const { return images.GetCount() > 0; }
    // The size of the normal images; 0 x 0 without images.
    CSize GetGroupImageSize() const { return HasImages() ? images.GetImageSize() : CSize(0, 0); }

    // The quick access toolbar lays its commands out this far right of its left edge. Its measure is its members'
    // alone; the ribbon bar adds this when it gives the toolbar its rectangle.
    static const int kQuickAccessMarginX = 2;

    CUIXRibbonElementArray buttons; // owned
    CUIXToolBarImages images;
    CUIXToolBarImages hotImages;
    CUIXToolBarImages disabledImages;

private:
    // The group lies in a panel of the ribbon, where the look keeps a margin on both sides.
    BOOL HasPanelMargins() const;
};
