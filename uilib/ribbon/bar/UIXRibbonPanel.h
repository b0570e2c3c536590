// A group of ribbon elements under a caption, with an optional launch button; when there is no room the panel
// collapses into one button that drops the panel down. A panel is not an element: it answers accessibility as a
// group of its elements. The same class holds the copies a ribbon popup shows.
//   CUIXRibbonPanel
#pragma once
#include "UIXBaseAccessibleObject.h"
#include "UIXRibbonDefaultPanelButton.h"
#include "UIXRibbonLaunchButton.h"

class CScrollBar;
class CUIXRibbonCategory;
class CUIXRibbonPaletteButton;
class CUIXRibbonPanelMenuBar;

class CUIXRibbonPanel : public CUIXBaseAccessibleObject
{
    DECLARE_DYNCREATE(CUIXRibbonPanel)
public:
    // The first id of default panel buttons; the ids count down from it.
    static constexpr int kFirstDefaultButtonId = -10;

    // The name may hold the caption, a newline and the collapsed button's key-tip keys ("Font\nFN").
    explicit CUIXRibbonPanel(LPCTSTR lpszName = NULL, HICON hIcon = NULL, BOOL bAutoDestroyIcon = TRUE);
    // The panel that forms a gallery's popup.
    explicit CUIXRibbonPanel(CUIXRibbonPaletteButton* pPaletteButton);
    virtual ~CUIXRibbonPanel();

    // The panel shows as its one collapsed button: that button has a rectangle exactly while it does.
    BOOL IsCollapsed() const { return !defaultButton.rect.IsRectEmpty(); }
    BOOL Is2010Look() const;
    BOOL IsBackstageView() const { return backstageView; }
    // The name the user gave the panel in the ribbon's customization when there is one, else its own.
    CString GetDisplayName() const { return name; }
    CUIXRibbonDefaultPanelButton& GetDefaultButton() { return defaultButton; }
    CUIXRibbonLaunchButton& GetLaunchButton() { return launchButton; }
    void SetParentCategory(CUIXRibbonCategory* pCategory);
    // A copy of the source panel for a popup: its settings, its widths appended to ours, a copy of each member
    // of the member's own run-time class linked to that member, and the launch button.
    virtual void CopyFrom(CUIXRibbonPanel& src);
    // For a panel in a popup: the element whose drop-down the popup is; NULL otherwise.
    CUIXBaseRibbonElement* GetPopupOwnerButton() const;

    // The panel owns the element from now on.
    void Add(CUIXBaseRibbonElement* pElement);
    int GetCount() const { return (int)elements.GetSize(); }
    CUIXBaseRibbonElement* GetElement(int nIndex) const { return elements[nIndex]; }
    BOOL HasElement(const CUIXBaseRibbonElement* pElement) const;
    // bNonCustom skips quick-access copies.
    CUIXBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bNonCustom = FALSE) const;
    CUIXBaseRibbonElement* GetDroppedDown() const;
    // The panel lays its elements out as menu items (the application menu, drop-down menus).
    BOOL IsMenuMode() const { return menuMode; }
    // The popup bar that shows the panel; NULL on a category.
    CUIXRibbonPanelMenuBar* GetParentMenuBar() const { return parentMenuBar; }

    BOOL quickAccessMembers;    // inserted elements go into quick-access mode
    CString name;
    CRect rect;
    CUIXRibbonCategory* parentCategory;
    CUIXRibbonPanelMenuBar* parentMenuBar;
    CArray<int, int> widths;    // candidate widths, widest first
    CMap<int, int, int, int> widthMap; // flow-layout width (plus spacing) -> the trial width that produced it
    int currentWidthIndex;
    int usedWidth;
    int rowCount;
    int horzSpacing;
    int vertMargin;
    CUIXRibbonDefaultPanelButton defaultButton; // stands for the collapsed panel
    CUIXRibbonLaunchButton launchButton;        // shown while it has a command
    BOOL expanded;
    BOOL collapseRequested;
    BOOL neverCollapse;
    BOOL alwaysCollapsed;
    BOOL mouseInside;
    BOOL measuring;
    CUIXBaseRibbonElement* highlightedElement;
    BOOL alignByColumn;
    BOOL centerColumns;
    BOOL menuMode;
    BOOL menuImageGutter;
    BOOL toolbarPopup;
    BOOL screenWideRow;
    CRect captionRect;          // the caption strip at the bottom of the panel
    BOOL equalColumnWidths;
    int maxRows;
    BOOL stretchSingleElement;
    CUIXRibbonPaletteButton* paletteButton; // the gallery whose popup this panel forms; not owned
    CRect topItemsRect;
    CRect bottomItemsRect;
    CScrollBar* vertScrollBar;  // the popup bar's
    CScrollBar* horzScrollBar;  // the popup bar's
    int vertScrollPos;
    int horzScrollPos;
    BOOL itemsAboveAndBelow;
    BOOL overflow;
    BOOL keepWidth;
    BOOL noRowBalancing;
    BOOL restrictedNavigation;
    BOOL buttonDown;
    CSize rowExtraHeight;
    CUIXRibbonElementArray elements; // owned
    BOOL highlighted;           // the mouse is over the panel: the look draws it hot
    BOOL backstageView;         // the panel is a page of the backstage view

private:
    void CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon);
    // The next default panel button id: -10, -11, ..., never -102 to -108.
    static int NextDefaultButtonId();
};
