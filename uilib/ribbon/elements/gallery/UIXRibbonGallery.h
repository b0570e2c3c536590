// The ribbon gallery: a set of items shown as a grid of equal icons. In a panel it is a framed strip that shows
// as many whole rows as fit, with a column of scroll up, scroll down and "More" at its right edge; wherever a
// grid makes no sense (quick access toolbar, buttons group, strip-mode panel, collapsed, no items) it is an
// ordinary button whose click opens the whole gallery in a drop-down. Items draw from an image strip (image i for
// item i) or, owner drawn, through OnDrawPaletteIcon. Picking an item selects it, records the selection by the
// gallery's key (its selection id, else its command id) in a map every copy of the gallery shares, and sends the
// command.
//   CUIXRibbonPaletteButton
#pragma once
#include "UIXRibbonButton.h"
#include "UIXToolBarImages.h"

#include <afxtempl.h>

class CUIXRibbonPaletteIcon;

class CUIXRibbonPaletteButton : public CUIXRibbonButton
{
    DECLARE_DYNCREATE(CUIXRibbonPaletteButton)
    friend class CUIXRibbonPaletteIcon;

public:
    // Check-box corners of the items.
    enum CheckBoxCorner { cornerTopLeft = 0, cornerBottomLeft = 1, cornerTopRight = 2, cornerBottomRight = 3 };
    // Icons per row in the panel at the start of a layout; in a popup that shows one panel.
    static constexpr int kPanelColumns = 6;
    static constexpr int kSinglePanelPopupColumns = 3;
    // The margin round icons that are not small.
    static constexpr int kIconMargin = 4;

    CUIXRibbonPaletteButton();
    // Items are the images of the bitmap, cxImage wide and as high as the bitmap.
    CUIXRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                            UINT uiImagesResID, int cxImage);
    // Owner-drawn items of the size given; nIcons of them, or none when groups add them.
    CUIXRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                            CSize sizeIcon, int nIcons, BOOL bDefaultButtonStyle = TRUE);
    virtual ~CUIXRibbonPaletteButton();

    // ---- Overrides, in slot order -------------------------------------------------------------------------
    virtual CWnd* GetOwnerWnd() override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual CSize GetIntermediateSize(CDC* pDC) override;
    virtual BOOL HasLargeMode() const override;
    virtual void SetInitialMode(BOOL bOneRow = FALSE) override;
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual CUIXBaseRibbonElement* HitTest(CPoint point) override;
    virtual void SetParentRibbonBar(CUIXRibbonBar* pRibbonBar) override;
    virtual BOOL HasMenu() const override { return itemCount > 0 && !backstageMode; }
    virtual BOOL HasSubitems() const override { return itemCount > 0; }
    virtual void OnShowPopupMenu() override;
    virtual BOOL IsStretchedInPanel() const override { return stretched; }
    virtual UINT GetNotifyID() override;
    virtual CRect GetRect() const override;
    virtual void SetParentCategory(CUIXRibbonCategory* pCategory) override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual BOOL CanBeStretchedHorizontally() override;
    virtual void StretchHorizontally() override;
    virtual CUIXBaseRibbonElement* GetPressed() override;
    virtual CUIXBaseRibbonElement* GetDroppedDown() override;
    virtual CUIXBaseRibbonElement* GetHighlighted() override;
    virtual CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    virtual BOOL OnKeyTip(BOOL bIsMenuKey) override;
    virtual void GetVisibleElements(CUIXRibbonElementArray& arElements) override;
    virtual void OnRTLChanged(BOOL bIsRTL) override;
    virtual void OnSetFocus(BOOL bSet) override;
    virtual void OnEnable(BOOL bEnable) override;

    // ---- The gallery's own virtual operations, in slot order ---------------------------------------------
    // The strip's image size when owner drawn or when it holds images; else 0 x 0.
    virtual CSize GetIconSize() const;
    // The icon size, widened by a check box that sits beside the image.
    virtual CSize GetItemSize() const;
    // Forgets the items, the groups, the tooltips, the images and the recorded selection.
    virtual void Clear();
    virtual BOOL IsButtonMode() const;
    // Asked before a click on an icon is handled; FALSE cancels it.
    virtual BOOL OnSelectIcon(CUIXRibbonPaletteIcon* /*pIcon*/, CPoint /*point*/) { return TRUE; }
    // Scrolls for the scroll icons, selects an item.
    virtual void OnClickPaletteIcon(CUIXRibbonPaletteIcon* pIcon);
    // After a click toggled an item's check box.
    virtual void OnPaletteHook(CUIXRibbonPaletteIcon* /*pIcon*/) {}
    virtual CString GetIconToolTip(const CUIXRibbonPaletteIcon* pIcon) const;
    virtual CString GetIconDescription(const CUIXRibbonPaletteIcon* pIcon) const;
    // Asked by the drop-down's bar before it runs a clicked element; TRUE: handled.
    virtual BOOL OnClickPaletteSubItem(CUIXRibbonButton* /*pButton*/, CUIXRibbonPanelMenuBar* /*pMenuBar*/)
    {
        return FALSE;
    }
    virtual BOOL IsMenuLookIcons() const { return FALSE; }
    virtual int GetIconPadding() const { return 0; }
    virtual void OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CUIXRibbonPaletteIcon* pIcon,
                                   COLORREF clrText);

    // ---- Items ----------------------------------------------------------------------------------------------
    // Owner drawn only: a group of nItems items under the caption.
    void AddGroup(LPCTSTR lpszGroupName, int nItems);
    // The element goes above the grid (bOnTop) or below it in the drop-down.
    void AddSubItem(CUIXBaseRibbonElement* pSubItem, int nIndex = -1, BOOL bOnTop = FALSE);
    void SelectItem(int nItemIndex);
    void SetItemCheck(int nItemIndex, BOOL bCheck);
    void SetItemToolTip(int nItemIndex, LPCTSTR lpszToolTip);
    void RedrawIcons();
    void RemoveAllIcons();
    void RebuildIcons();
    void CreateSpecialIcons();
    // Places the item icons of the visible rows and enables the scroll icons.
    void RepositionIcons();
    // The next notification sends the selection id instead of the command (here and in the source gallery).
    void SetNotifySelectionID(BOOL bSet = TRUE);
    // The item last picked in a gallery with that key; -1 when none.
    static int LookupSelectedItem(UINT uiKey);
    // The drop-down's content: the sub-items, then the icons without the special three (with them in list look).
    void GetMenuElements(CUIXRibbonElementArray& arElements);
    // The drop-down scrolls by one row of items.
    int GetMenuRowHeight() const;
    // Where the drop-down opens (screen coordinates of the owner window) and how wide its grid is.
    BOOL GetDropDownPlacement(CPoint& ptAnchor, int& nWidth);
    // The selection map's key: the selection id, else the command id.
    UINT GetSelectionKey() const { return selectionId != 0 ? selectionId : id; }
    CUIXRibbonPaletteIcon* GetMenuIcon() const;
    int GetIconMargin() const { return smallIcons ? 0 : kIconMargin; }
    // Readies the image strip to draw icons (its derived copies made for the current button face); FALSE when
    // the gallery has no images. A TRUE answer is ended by images.EndDraw (state).
    BOOL BeginIconsDraw(UIX_IMAGE_DRAW_STATE& state);
    // A string of the library's own resources; empty when missing.
    static CString LoadLibraryString(UINT uiId);

    CUIXRibbonElementArray icons; // owned: items with group captions before their groups, then -1, -2, -3
    CStringArray groupNames;
    CArray<int, int> groupStarts;
    UINT selectionId;
    BOOL buttonLook;
    BOOL notifySelectionId;
    CUIXToolBarImages images;
    int visibleColumns;
    int panelColumns;
    int visibleRows;
    BOOL smallIcons;
    int firstRow;                 // the in-panel scroll position
    int lastFirstRow;             // the largest useful first row; negative when every row fits
    int selectedItem;
    BOOL resizableDropDown;
    BOOL verticalResizeOnly;
    int menuColumns;              // icons per row in the drop-down; -1: chosen by the gallery
    CStringArray itemToolTips;
    BOOL ownerDrawn;
    BOOL defaultIconLook;
    int itemCount;
    BOOL plainItemAreas;
    BOOL collapsed;
    BOOL resetPanelColumns;
    CWnd* hostWnd;                // a window of its own instead of a ribbon; NULL
    BOOL listLook;
    BOOL drawDisabledItems;
    BOOL itemCheckBoxes;
    BOOL checkBoxInside;
    int checkBoxCorner;

    // Gallery key to the last picked item; shared by every copy of a gallery.
    static CMap<UINT, UINT, int, int> SelectedItems;

private:
    void CommonInit();
    // The host window repaints at once.
    void RepaintHost();
    // Shows the grid scrolled from the first row it had.
    void ScrollGrid(int nFirstRowBefore);
    // The gallery icon at a position among the gallery icons (group captions not counted); NULL.
    CUIXRibbonPaletteIcon* GetItemIcon(int nPosition) const;
    // The button-face colour the strip's faded and disabled copies were made for.
    COLORREF imagesFaceColor;
};
