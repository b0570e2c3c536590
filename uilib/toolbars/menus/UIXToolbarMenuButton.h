// The button that carries a menu: an item of a menu bar, a submenu or command item of a popup menu, or a
// toolbar button with a drop-down menu. It holds the menu as a list of owned sub-buttons, converts it to and
// from a menu handle, opens its popup menu below or beside itself, archives itself with its sub-buttons and
// draws itself as a menu row or as a toolbar button with an arrow.
//   CUIXToolbarMenuButton
//
// Sources: model, archive, menu handles and opening (UIXToolbarMenuButton.cpp), drawing and sizing
// (UIXToolbarMenuButtonDraw.cpp).
#pragma once
#include "UIXToolbarButton.h"

class CUIXPopupMenu;

class CUIXToolbarMenuButton : public CUIXToolbarButton
{
    DECLARE_SERIAL(CUIXToolbarMenuButton)
public:
    CUIXToolbarMenuButton();
    // A menu item: its command ((UINT)-1 for a submenu), the menu whose items become the sub-buttons, its image
    // and its text.
    CUIXToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL, BOOL bUserImage = FALSE);
    virtual ~CUIXToolbarMenuButton();

    // Archive form after the base fields: TearOffId, then PaletteMode and PaletteRows only while the menu hash
    // stores or loads a bar or for data version 0x60520 and later, then the sub-buttons as an object list.
    virtual void Serialize(CArchive& ar) override;
    virtual void CopyFrom(const CUIXToolbarButton& src) override;
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    virtual CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    // TRUE when the button handled the click (opened or closed its popup): the bar then sends no command.
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    virtual void OnChangeParentWnd(CWnd* pWndParent) override;
    virtual BOOL HasButtonBorder() const override { return FALSE; }
    virtual void OnCancelMode() override;
    virtual BOOL OnContextHelp(CWnd* pWnd) override { return OnClick(pWnd, FALSE); }
    virtual int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    virtual BOOL IsDroppedDown() const override { return PopupMenu != NULL; }
    virtual BOOL OnBeforeDrag() const override;
    virtual void OnMoveByAltDrag(int iOffset) override;
    virtual void ResetImageToDefault() override;
    virtual BOOL CompareWith(const CUIXToolbarButton& other) const override;
    virtual BOOL FillAccessibilityData(CWnd* pParent, UIX_ACCESSIBILITY_DATA& data) override;
    virtual void SetRadio() override;

    virtual BOOL OpenPopupMenu(CWnd* pWnd = NULL);
    // Replaces the sub-buttons by the items of the menu; the number of items, FALSE for a bad handle.
    virtual BOOL CreateFromMenu(HMENU hMenu);
    // A new popup menu handle built from the sub-buttons (the caller owns it); NULL when there are none.
    virtual HMENU CreateMenuHandle();
    virtual CUIXPopupMenu* CreatePopupMenu();
    virtual void OnAfterCreatePopupMenu() {}
    // A button whose menu is empty opens no popup unless it shows something else in it.
    virtual BOOL OpensWithoutItems() const { return FALSE; }
    virtual BOOL AllowsAttachedBorder() const { return TRUE; }
    // TRUE: the item handled its own choice, the popup menu bar sends no command.
    virtual BOOL OnClickMenuItem() { return FALSE; }
    virtual BOOL KeepsHighlightWhileOpen() const { return FALSE; }
    virtual BOOL HasSeparateMenuArrow() const { return FALSE; }
    virtual BOOL IsTearOffMenu() const { return TearOffId != 0; }
    virtual void SetTearOffId(UINT uiId);

    // Draws one popup menu row; with bContentOnly the row background, image frame and highlight are the
    // caller's.
    void DrawMenuItem(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bCustomizeMode,
                      BOOL bHighlight, BOOL bGrayDisabledButtons, BOOL bContentOnly = FALSE);
    // The item's image column in parent client coordinates.
    void GetImageRect(CRect& rect) const;
    static void GetTextHorzOffsets(int& xOffsetLeft, int& xOffsetRight);
    // The sub-button at the position, NULL past the end.
    CUIXToolbarMenuButton* GetSubButton(int iIndex) const;

    // The menu's items, owned: CommandId 0 is a separator, (UINT)-1 a submenu.
    CObList SubButtons;
    BOOL ShowArrow;
    // The parent is a popup menu bar: the button draws and measures as a menu item.
    BOOL MenuMode;
    CUIXPopupMenu* PopupMenu;
    BOOL IsDefault;
    BOOL ClickedOnArrow;
    // The item's open submenu is due to close: it no longer makes the item look highlighted.
    BOOL PendingClose;
    // A button with a command opens its menu on every click instead of splitting into command and arrow.
    BOOL MenuOnly;
    UINT TearOffId;
    BOOL IsRadio;
    // The application's data of the menu item the button was made from (the item's dwItemData); 0 for none.
    DWORD_PTR ItemData;
    // The window that receives the opened popup's commands, when set.
    CWnd* MessageWnd;
    BOOL PaletteMode;
    int PaletteRows;
    // The submenu arrow points down; also marks the item whose submenu is attached to it.
    BOOL ArrowDown;
    // On a horizontal bar the popup opens at the button's right edge.
    BOOL OpenRight;
    RECT ArrowRect;
    RECT SplitArrowRect;

    // The frame is asked to draw every menu image, not only those the strips lack.
    static BOOL AlwaysAskFrameForMenuImage;
    // Stands for "&&" while single '&' marks are taken out of a menu item's caption.
    static CString AmpersandPlaceholder;

private:
    void SetMenuDefaults();
    void DeleteSubButtons();
    // Redraws the button's area together with the popup shadow beside it.
    void RedrawWithShadow(UINT nFlags);
    void SerializeSubButtons(CArchive& ar);
    // The toolbar look: face, content, drop-down arrow and borders.
    void DrawToolbarButton(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                           BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons);
    // The caption and accelerator of a menu row, then the submenu arrow.
    void DrawMenuItemTexts(CDC* pDC, const CRect& rect, CRect rectText, BOOL bDisabled, BOOL bHighlight,
                           BOOL bCustomizeMode);
    void DrawMenuLabel(CDC* pDC, const CRect& rect);
    // The image of a menu row, over the image frame's face filled first when pRectFrame is given: answers whether
    // one was drawn.
    BOOL DrawMenuImage(CDC* pDC, const CRect& rectImage, CUIXToolBarImages* pImages, BOOL bHighlight,
                       BOOL bCustomizeMode, BOOL bDisabled, BOOL bGrayDisabledButtons, const CRect* pRectFrame);
};
