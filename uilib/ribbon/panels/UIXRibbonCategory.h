// One page of the ribbon: its tab, its panels side by side and the two image strips its buttons draw from. Its
// main work is fitting the panels into the width the ribbon bar gives it: each panel offers the widths it can be
// shown at, and the category steps the panels down one width at a time (the panel with most steps left first,
// or in a prescribed order) until the row fits, collapsing panels as the last step and scrolling the row when
// even that is not enough.
//   CUIXRibbonCategory
#pragma once
#include "UIXBaseAccessibleObject.h"
#include "UIXRibbonCategoryScroll.h"
#include "UIXRibbonTab.h"
#include "UIXToolBarImages.h"

#include <afxtempl.h>

#include <ctime>

class CUIXBaseRibbonElement;
class CUIXRibbonBar;
class CUIXRibbonCmdUI;
class CUIXRibbonMainPanel;
class CUIXRibbonPanel;
class CUIXRibbonPanelMenuBar;

class CUIXRibbonCategory : public CUIXBaseAccessibleObject
{
    DECLARE_DYNCREATE(CUIXRibbonCategory)
public:
    // The name may hold a key after "&" ("&Home") and, after a line break, the tab's keys ("View\nW"). Strips
    // of a non-zero size are given that size, and loaded from a non-zero resource id.
    explicit CUIXRibbonCategory(CUIXRibbonBar* pBar = NULL, LPCTSTR lpszName = NULL, UINT uiSmallImagesResID = 0,
                                UINT uiLargeImagesResID = 0, CSize sizeSmallImage = CSize(0, 0),
                                CSize sizeLargeImage = CSize(0, 0));
    virtual ~CUIXRibbonCategory();

    // The window the category draws in: the ribbon bar.
    virtual CWnd* GetOwnerWnd() override;

    // ---- Accessibility: the children are the panels, child n being panel n - 1 -------------------------
    virtual HRESULT get_accParent(IDispatch** ppdispParent) override;
    virtual HRESULT get_accChildCount(long* pcountChildren) override;
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                VARIANT varChild) override;
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    virtual void FillChildAccData(int nChildId) override;
    virtual void FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData) override;

    // ---- Input from the host window, in its client coordinates ---------------------------------------------
    CUIXRibbonCategoryScroll* HitTestScrollButtons(CPoint point);
    CUIXRibbonPanel* GetPanelFromPoint(CPoint point) const;
    // The scroll button under the point, else what the panel under it answers.
    CUIXBaseRibbonElement* HitTest(CPoint point, BOOL bCheckPanelCaption = FALSE);
    void OnMouseMove(CPoint point);
    // The panel becomes the highlighted one (NULL: none); answers the last panel highlighted before.
    CUIXRibbonPanel* HighlightPanel(CUIXRibbonPanel* pPanel, CPoint point);
    // The element the host keeps as pressed: a scroll button still under the point after its first step, or
    // what the panel under the point answers; NULL.
    CUIXBaseRibbonElement* OnLButtonDown(CPoint point);
    void OnLButtonUp(CPoint point);
    void OnCancelMode();
    // Tab and the arrows move the focus between the elements, Enter and Space run the focused one; FALSE when
    // the key did nothing.
    BOOL OnKey(UINT nChar);
    // The first (last) element of the row, scrolled into view; NULL without panels.
    CUIXBaseRibbonElement* GetFirstVisibleElement();
    CUIXBaseRibbonElement* GetLastVisibleElement();

    // ---- The category's own interface, in slot order -------------------------------------------------------
    // Fits the panels into the rectangle, unless its width and top are those of the last layout.
    virtual void RecalcLayout(CDC* pDC);
    virtual void OnDraw(CDC* pDC);
    virtual void OnUpdateCmdUI(CUIXRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL NotifyControlCommand(BOOL bAccelerator, int nNotifyCode, WPARAM wParam, LPARAM lParam);
    // FALSE for an index beyond the strip; bCenter centres the image in the rectangle.
    virtual BOOL OnDrawImage(CDC* pDC, CRect rect, CUIXBaseRibbonElement* pElement, BOOL bLarge, int nImageIndex,
                             BOOL bCenter);
    // Becomes a copy of the category for a popup: panels copied, layout caches, scroll offset and extra
    // elements left out.
    virtual void CopyFrom(CUIXRibbonCategory& src);
    virtual void OnRTLChanged(BOOL bIsRTL);
    // Scrolls the row by the pixels (0: 50); FALSE when the offset stayed.
    virtual BOOL Scroll(BOOL bLeft, int nPixels = 0);
    // Places the panels side by side at their chosen widths.
    virtual void ReposPanels(CDC* pDC);
    // Stacks the panels at the full width, never collapsed.
    virtual void ReposPanelsVert(CDC* pDC);

    // ---- Contents --------------------------------------------------------------------------------------
    void SetName(LPCTSTR lpszName);
    const CString& GetName() const { return name; }
    // The name, " " when empty; upper-cased when bUpper and the look writes tabs in capitals.
    CString GetDisplayName(BOOL bUpper = FALSE) const;
    CUIXRibbonTab& GetTab() { return tab; }
    // The context colour of the category's tab: 0 for an ordinary category, 1 to 7 for a context category.
    int GetTabColor() const { return tab.contextColor; }
    // The application menu's or backstage page's panel: the category's only panel when it is a main panel,
    // else NULL. The looks' panel margins follow it.
    virtual CUIXRibbonMainPanel* GetMainPanel() const;
    CUIXRibbonBar* GetParentRibbonBar() const { return ribbonBar; }
    // While the category is shown in a popup, the element that opened the popup; else NULL.
    CUIXBaseRibbonElement* GetPopupOwnerButton() const;
    BOOL Is2010Look() const;

    // The panel is owned by the category from now on.
    void AddPanel(CUIXRibbonPanel* pPanel);
    int GetPanelCount() const { return (int)panels.GetSize(); }
    int GetCount() const { return (int)panels.GetSize(); }
    CUIXRibbonPanel* GetPanel(int nIndex) const { return panels[nIndex]; }
    int GetPanelIndex(const CUIXRibbonPanel* pPanel) const;

    // ---- Lookups -----------------------------------------------------------------------------------------
    // The first panel holding the element, NULL when none.
    CUIXRibbonPanel* FindPanelWithElem(const CUIXBaseRibbonElement* pElement) const;
    // Unless bVisibleOnly, the extra elements first; then the panels.
    CUIXBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bNonCustom = FALSE) const;
    void GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements);
    // Appends the elements of every panel whose label or tooltip holds the text.
    void GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags = 0);
    void GetElements(CUIXRibbonElementArray& arElements);
    void GetVisibleElements(CUIXRibbonElementArray& arElements);
    // The first element of the panels whose popup is open, NULL when none.
    CUIXBaseRibbonElement* GetDroppedDown() const;
    CUIXBaseRibbonElement* GetFocused() const;

    // ---- Layout ------------------------------------------------------------------------------------------
    // Measures the candidate widths of the panels that have none.
    void RecalcPanelWidths(CDC* pDC);
    // Every panel forgets its widths and sizes; the next layout measures afresh.
    void CleanUpSizes();
    // The height of the tallest panel with its caption line and the tabs' indent.
    int GetMaxHeight(CDC* pDC);
    // The row with every panel at its narrowest.
    int GetMinWidth(CDC* pDC);
    // TRUE when the panels at their chosen widths fit into the width; sets their collapse requests.
    BOOL SetPanelsLayout(int nWidth);
    // Every panel at its widest, the row unscrolled.
    void ResetPanelsLayout();
    void UpdateScrollButtons();
    // The area between the scroll buttons.
    CRect GetPanelsArea() const;
    // Scrolls until the element, or the panel holding it, is in view.
    void EnsureVisible(CUIXBaseRibbonElement* pElement);
    void SetActive(BOOL bActive = TRUE);
    BOOL IsActive() const { return active; }
    // Shows or minimises the ribbon's pages and lays the frame out again.
    void ShowElements(BOOL bShow = TRUE);

    // The strips the buttons draw from by image index.
    CUIXToolBarImages& GetImages(BOOL bLarge) { return bLarge ? largeImages : smallImages; }
    CSize GetImageSize(BOOL bLarge) const { return (bLarge ? largeImages : smallImages).GetImageSize(); }
    int GetImageCount(BOOL bLarge) const { return (bLarge ? largeImages : smallImages).GetCount(); }

    CString name;
    int customizationKey;       // the key of the ribbon's customization record; AddCategory gives one when below 1
    BOOL ownOrder;              // the panels in array order, not in the customization's
    BOOL active;
    BOOL visible;
    BOOL userCategory;
    BOOL verticalLayout;        // the panels stacked at full width
    CArray<CUIXRibbonPanel*, CUIXRibbonPanel*> panels; // owned
    CUIXRibbonBar* ribbonBar;
    CUIXRibbonPanelMenuBar* parentMenuBar; // the popup showing a copy of the category; NULL
    BOOL mouseDown;
    CRect rect;                 // the page below the tabs
    CUIXRibbonTab tab;
    CUIXRibbonCategoryScroll leftScroll;
    CUIXRibbonCategoryScroll rightScroll;
    int scrollOffset;           // how far the row is scrolled to the left
    UINT contextId;
    int lastLayoutWidth;        // width and top of the last layout: a layout of the same pair is skipped
    int lastLayoutTop;
    int minWidth;               // -1: not measured
    // Panel indexes in the order they give up a width; -1 after an index collapses that panel.
    CArray<int, int> collapseOrder;
    clock_t activationTime;     // -1 while inactive
    CUIXToolBarImages smallImages;
    CUIXToolBarImages largeImages;
    CUIXRibbonElementArray extraElements; // elements on no panel; owned

    // ---- What the looks read ----
    BOOL backstageCategory = FALSE;     // the category holds the backstage view

private:
    // The ribbon bar's customization hides the panel.
    BOOL IsPanelHidden(const CUIXRibbonPanel* pPanel) const;
    // The panels step down one width at a time until the row fits into the width.
    void ReducePanels(int nWidth);
    // The page's layout area: 4 pixels off left, right and bottom, the tabs' indent off the top.
    CRect GetLayoutArea() const;
    int GetPanelMargin();
};
