// The tool box: a docking pane holding an Outlook-style bar whose tabs are pages of tools, one page shown at a
// time with the bar's page buttons and scroll buttons. A click on a tool posts WM_COMMAND (the tool box's id,
// its window) to the owner.
//   CUIXToolBoxBar
//   CUIXToolBox
#pragma once
#include "UIXDockingControlBar.h"
#include "UIXOutlookBar.h"

class CUIXToolBoxPage;

// The bar of pages inside a tool box; it reports the Outlook bar's run-time class.
class CUIXToolBoxBar : public CUIXOutlookBar
{
public:
    void OnActivateTab(int iTab) override;
    void ScrollPageButtons(BOOL bDown) override;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CUIXToolBox : public CUIXDockingControlBar
{
    DECLARE_DYNCREATE(CUIXToolBox)
public:
    CUIXToolBox();
    virtual ~CUIXToolBox();

    virtual void OnClickTool(int nPage, int nButton);
    virtual void OnActivatePage(int nPage);
    // TRUE when the program showed its own menu; FALSE lets the default context menu follow.
    virtual BOOL OnShowToolBoxContextMenu(CPoint /*point*/, CUIXToolBoxPage* /*pPage*/, int /*nButton*/)
    {
        return FALSE;
    }
    // Scrolls the active page by one row; nothing past the first or last row or without an active page.
    virtual void ScrollPage(BOOL bDown);

    void RecalcLayout() override;
    BOOL IsAccessibilitySupported() override { return TRUE; }
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

    int GetActivePage() const;
    int GetPageIndex(CUIXToolBoxPage* pPage) const;
    CUIXToolBoxPage* GetPage(int nPage) const;
    // Adds the page as a tab of the bar and makes this tool box its container.
    BOOL AddToolsPage(CUIXToolBoxPage* pPage, LPCTSTR lpszName);
    CUIXToolBoxBar& GetToolBoxBar() { return toolBoxBar; }

    // WM_COMMAND to the window's owner, else its parent, naming the pane by its control id and window.
    static void PostToolCommand(CWnd* pPane);
    // The answer of a container's hit test: itself (child 0) or the client object of the window under the point.
    static HRESULT HitTestContainer(CWnd* pContainer, long xLeft, long yTop, VARIANT* pvarChild);
    // The client object of a page's window as the child of a container.
    static HRESULT PageAccessible(CWnd* pPage, IDispatch** ppdispChild);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CUIXToolBoxBar toolBoxBar;
};
