// The panel of the application menu. Its element list holds, in this order: the commands column (menu items
// stacked top to bottom, text right of the image), an optional right element (as a rule the recent-files list),
// the bottom elements (buttons right-aligned in rows under the column; a search box takes the left end of the
// first row) and the search results (copies of the ribbon's commands whose label holds the typed text, shown in
// place of the column while a search runs). The backstage view's panel derives from it.
//   CUIXRibbonMainPanel
#pragma once
#include "UIXRibbonPanel.h"

class CUIXRibbonSearchBox;

class CUIXRibbonMainPanel : public CUIXRibbonPanel
{
    DECLARE_DYNCREATE(CUIXRibbonMainPanel)
public:
    CUIXRibbonMainPanel();
    virtual ~CUIXRibbonMainPanel();

    // ---- The panel's interface --------------------------------------------------------------------------------
    // The panel copy, then the main panel's settings; the right element and the search box are this panel's
    // copies at the source's indices. A copied recent-files list is emptied so that it refills.
    virtual void CopyFrom(CUIXRibbonPanel& src) override;
    virtual BOOL IsMainPanel() const override { return TRUE; }
    // Sub-menus of the commands open over the right element, short of the menu shadow.
    virtual BOOL GetMenuLocation(CRect& rect) const override;
    virtual void RecalcWidths(CDC* pDC, int nHeight) override;
    // Appends to the commands column.
    virtual void Add(CUIXBaseRibbonElement* pElement) override;
    virtual BOOL IsMenuPanel() const override { return TRUE; }
    virtual void DoPaint(CDC* pDC) override;
    virtual void Reposition(CDC* pDC, const CRect& rect) override;
    // The application button is drawn over the menu (not in the 2010 look).
    virtual void OnDrawMenuBorder(CDC* pDC, CUIXRibbonPanelMenuBar* pMenuBar) override;
    // A press on the application button's place closes the menu.
    virtual CUIXBaseRibbonElement* MouseButtonDown(CPoint point) override;
    // A press at the point (in the host window's coordinates) on the application button drawn over the menu
    // closes the menu: TRUE. A press elsewhere does nothing: FALSE.
    BOOL PressOnMainButton(CPoint point);
    // The size of the commands column: the first that many elements.
    virtual int GetMenuElementsCount() const;

    // ---- Setting the panel up ---------------------------------------------------------------------------------
    // The element shown right of the commands column (owned from now on); nWidth: its least width in 96-dpi
    // pixels. A second call replaces nothing: FALSE.
    BOOL AddToRight(CUIXBaseRibbonElement* pElement, int nWidth = 300);
    // A bottom element, placed left of the ones added before it (owned from now on).
    void AddToBottom(CUIXBaseRibbonElement* pElement);
    // A search box at the left end of the bottom row. bUpdateCommands: a command the frame disables stays out
    // of the results. FALSE when the panel has one.
    BOOL EnableCommandSearch(LPCTSTR lpszPrompt = NULL, BOOL bUpdateCommands = FALSE);
    void SetMinCommandsWidth(int nWidth) { minCommandsWidth = nWidth; }

    // ---- Operations ---------------------------------------------------------------------------------------
    // The commands column's frame; it reaches to the right element's right edge while that element shows.
    CRect GetCommandsFrame() const;
    // Draws the application button over the window when it lies at or above the commands frame's bottom.
    void DrawMainButton(CDC* pDC, CWnd* pWnd);
    // Replaces the commands column by copies of the ribbon's commands whose label holds the text; a text of
    // fewer than two characters brings the column back.
    void Search(const CString& strText);
    // Enter, Up and Down while search results show; FALSE for every other key.
    BOOL OnSearchNavigationKey(UINT nChar);
    CUIXBaseRibbonElement* GetMainButton() const { return mainButton; }
    CUIXBaseRibbonElement* GetRightElement() const { return rightElement; }
    CUIXRibbonSearchBox* GetSearchBox() const { return searchBox; }
    int GetSearchResultCount() const { return searchResultCount; }
    BOOL IsSearchMode() const { return searchMode; }

    int bottomElementCount;
    CRect commandsFrame;          // in the host window's client coordinates
    int topMargin;                // kept free above the commands; the application button sets it
    CUIXBaseRibbonElement* mainButton;    // the application button that opened the menu; not owned
    CUIXBaseRibbonElement* rightElement;  // one of the elements; not owned here
    CUIXRibbonSearchBox* searchBox;       // one of the bottom elements; not owned here
    int minCommandsWidth;
    BOOL searchUpdatesCommands;
    int rightElementWidth;        // 96-dpi pixels
    int searchResultCount;        // copies at the end of the element list
    BOOL searchMode;
    BOOL keepFrame;               // Reposition leaves the frame, the rectangle and the used width alone
    int contentHeight;            // what the vertical scroll position hides included
    CRect cornerRect;             // painted white after the elements

protected:
    void RemoveSearchResults();
};
