// The ribbon's general button and the base of most element kinds: a small and a large image (from the
// category's strips, a buttons group's own images or its own icons), a drop-down that is a menu handle or a list
// of sub-items, a split into a command part and a menu part, and the MDI window list.
//   CUIXRibbonButton
#pragma once
#include "UIXBaseRibbonElement.h"

class CUIXRibbonButton : public CUIXBaseRibbonElement
{
    DECLARE_DYNCREATE(CUIXRibbonButton)
public:
    // Copy kinds of CreateQATCopy.
    enum CopyKind { copyButton = 0, copyCheckBox = 1, copyRadioButton = 2 };
    // Own icons at the unscaled sizes.
    static constexpr int kLargeIconSize = 32;
    static constexpr int kSmallIconSize = 16;
    // At most this many MDI children are listed.
    static constexpr int kMaxWindowListEntries = 9;

    CUIXRibbonButton();
    CUIXRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                     BOOL bAlwaysShowDescription = FALSE);
    // The icon is the small image; there is no large image.
    CUIXRibbonButton(UINT nID, HICON hIcon, LPCTSTR lpszText, BOOL bAutoDestroyIcon = FALSE,
                     BOOL bAlphaBlendIcon = FALSE);
    virtual ~CUIXRibbonButton();

    // ---- Overrides of the element, in slot order ----------------------------------------------------------
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;
    virtual void SetText(LPCTSTR lpszText) override;
    virtual CString GetToolTipText() const override;
    virtual void SetDescription(LPCTSTR lpszText) override;
    virtual BOOL IsAlwaysLarge() const override;
    virtual void SetPadding(const CSize& size) override;
    virtual CSize GetRegularSize(CDC* pDC) override;
    virtual CSize GetIntermediateSize(CDC* pDC) override;
    virtual CSize GetCompactSize(CDC* pDC) override;
    virtual BOOL HasLargeMode() const override;
    virtual BOOL HasCompactMode() const override { return !text.IsEmpty(); }
    virtual BOOL HasIntermediateMode() const override;
    virtual CSize GetImageSize(int nKind) const override;
    virtual void DrawImage(CDC* pDC, int nKind, CRect rectImage) override;
    virtual HICON ExportImageToIcon(BOOL bLarge) override;
    virtual void OnAfterChangeRect(CDC* pDC) override;
    virtual void SetParentRibbonBar(CUIXRibbonBar* pRibbonBar) override;
    virtual BOOL HasMenu() const override;
    virtual BOOL HasSubitems() const override { return subItems.GetSize() > 0; }
    virtual void OnShowPopupMenu() override;
    virtual void SetParentCategory(CUIXRibbonCategory* pCategory) override;
    virtual void CopyFrom(const CUIXBaseRibbonElement& src) override;
    virtual void CopyBaseFrom(const CUIXBaseRibbonElement& src) override;
    virtual void SetParentMenu(CUIXRibbonPanelMenuBar* pMenuBar) override;
    virtual void SetOriginal(CUIXBaseRibbonElement* pOriginal) override;
    virtual int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    virtual CUIXGridRow* AddToGrid(CUIXGridCtrl* pGrid, CUIXGridRow* pParentRow) override;
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted) override;
    virtual void OnDraw(CDC* pDC) override;
    virtual void OnCalcTextSize(CDC* pDC) override;
    virtual void CleanUpSizes() override;
    virtual BOOL CanBeStretched() override;
    virtual void ClosePopupMenu() override;
    virtual CUIXBaseRibbonElement* FindByID(UINT uiCmdID) override;
    virtual CUIXBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID) override;
    virtual CUIXBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
    virtual CUIXBaseRibbonElement* CreateQATCopy() override;
    virtual CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    virtual BOOL OnKeyTip(BOOL bIsMenuKey) override;
    virtual void GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements) override;
    virtual void GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements,
                                   DWORD dwFlags = 0) override;
    virtual void GetElements(CUIXRibbonElementArray& arElements) override;
    virtual void GetItemIDsList(CList<UINT, UINT>& lstItems) const override;
    virtual CUIXBaseRibbonElement* GetBackstageViewItem() override;
    virtual void OnLButtonDown(CPoint point) override;
    virtual void OnLButtonUp(CPoint point) override;
    virtual void OnMouseMove(CPoint point) override;
    virtual BOOL ReplaceSubitemByID(UINT uiCmdID, CUIXBaseRibbonElement* pElem, BOOL bCopyContent) override;
    virtual void OnAccDefaultAction() override;
    virtual void OnChangeVisualManager() override;
    virtual void SetQuickAccessMode() override;

    // ---- The button's own virtual operations, in slot order ----------------------------------------------
    virtual BOOL IsDefaultPanelButton() const { return FALSE; }
    virtual BOOL IsMainButton() const { return FALSE; }
    // The parts of a split button under the mouse, while the button is highlighted.
    virtual BOOL IsCommandAreaHighlighted() const { return highlighted && cursorInCommandPart; }
    virtual BOOL IsMenuAreaHighlighted() const { return highlighted && cursorInMenuPart; }
    virtual BOOL GetReservedFlag() const { return editFlag; }
    virtual void OnClick(CPoint point);
    virtual BOOL CanShowImage() const { return TRUE; }
    // The image the button shows in its current layout; bSmall tells which kind it is.
    virtual CSize GetImageSizeEx(BOOL& bSmall) const;
    // The image as if the button were enabled.
    virtual void DrawImageEnabled(CDC* pDC, int nKind, CRect rectImage);
    virtual BOOL IsDefaultMenuLook() const { return TRUE; }
    virtual COLORREF OnFillBackground(CDC* pDC);
    virtual void OnDrawBorder(CDC* pDC);
    virtual BOOL HasImage(int nKind) const;
    virtual void OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow);
    virtual int GetTextOffset() const { return backstageMode ? margin.cx / 3 : margin.cx; }
    virtual void SetMargin(const CSize& size) { margin = size; }
    // Extra width of a member of a buttons group for the borders between members.
    int GetGroupBorderWidth() const;
    // Measures (answering the size, with the chosen line break) or draws the label in two centred lines
    // under the large image.
    CSize DrawLargeLabel(CDC* pDC, BOOL bMeasure);

    // ---- Sub-items, menu and window list ------------------------------------------------------------------
    // The button owns the element from now on; -1 appends.
    void AddSubItem(CUIXBaseRibbonElement* pSubItem, int nIndex = -1);
    void RemoveAllSubItems();
    const CUIXRibbonElementArray& GetSubItems() const { return subItems; }
    // Replaces the earlier entries by the top-level frame's MDI children (up to nine) and its windows dialog.
    void FillWindowList();
    // The menu shown as the drop-down when there are no sub-items; bOwn: destroyed with the button.
    void SetMenu(HMENU hMenu, BOOL bIsDefaultCommand = FALSE, BOOL bRightAlign = FALSE, BOOL bOwn = FALSE);
    void SetImageIndex(int nIndex, BOOL bLarge);
    int GetImageIndex(BOOL bLarge) const { return bLarge ? largeImageIndex : smallImageIndex; }
    // Own icons replace the strip images.
    void SetIcons(HICON hLargeIcon, HICON hSmallIcon, BOOL bAutoDestroy = FALSE, BOOL bAlpha = FALSE);
    void SetWindowList(BOOL bOn) { windowList = bOn; }
    void SetCopyKind(int nKind) { copyKind = nKind; }
    int GetCopyKind() const { return copyKind; }
    HMENU GetMenu() const { return menu; }
    CSize GetMargin() const { return margin; }

    CSize textSizeOneLine;
    CSize textSizeTwoLines;
    int smallImageIndex;
    int largeImageIndex;
    HMENU menu;
    BOOL rightAlignMenu;
    BOOL defaultCommand;          // with a menu: a split button; FALSE: a click anywhere opens the drop-down
    int splitGap;
    BOOL ownsMenu;
    CSize margin;
    CRect menuRect;               // the menu part of a split button
    CRect commandRect;            // the command part of a split button
    BOOL splitHorizontal;         // the menu part lies below the command part
    BOOL cursorInMenuPart;
    BOOL cursorInCommandPart;
    HICON largeIcon;
    HICON smallIcon;
    BOOL autoDestroyIcons;
    BOOL alphaIcons;
    BOOL smallIconOnly;
    BOOL editFlag;
    BOOL noDroppedLook;
    BOOL alwaysShowDescription;
    BOOL largeLayout;
    BOOL subItemsUnlisted;        // sub-items stay off customization lists; right alignment covers their popup
    BOOL windowList;
    int windowEntries;
    CArray<int, int> wordBreaks;
    int chosenBreak;
    CUIXRibbonElementArray subItems;
    int copyKind;

protected:
    void CommonInit();
    // The source element when it is a button: a copy draws and measures through it.
    CUIXRibbonButton* GetSourceButton() const;
    BOOL HasOwnIcons() const { return largeIcon != NULL || (smallIconOnly && smallIcon != NULL); }
    // The own icon of a kind at its scaled size.
    CSize GetIconSize(int nKind) const;
    void DrawOwnIcon(CDC* pDC, int nKind, const CRect& rectImage);
    // The menu-handle drop-down below (or beside) the button.
    void ShowMenuPopup(CWnd* pOwner, BOOL bRTL);
    // The sub-items drop down as copies in a ribbon popup in menu mode.
    void ShowSubItemsPopup(CWnd* pOwner, BOOL bRTL);
    // Forgets the icons and menu the button owns.
    void ReleaseOwned();
    BOOL IsDescriptionShown() const;
    // The arrow after the second label line: the glyph width with a menu or on a collapsed panel's button.
    int GetLargeArrowWidth() const;
    CSize GetDefaultMargin() const;
    void PassCategoryToSubItems();
    // The menu part at the right of a split button and the command part to its left.
    void CalcSplitParts();
    // A drop-down item without large image looks like an item of a classic menu.
    BOOL IsClassicMenuItem() const;
    void DrawClassicMenuItem(CDC* pDC);
};
