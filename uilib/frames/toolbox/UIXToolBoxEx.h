// The extended tool box: a tasks pane whose groups each hold one page of tools as a window task, so several
// pages show at once under collapsible captions (drawn as tool-box sections). One tool is selected across all
// pages.
//   CUIXToolBoxEx
#pragma once
#include "UIXTasksPane.h"

class CUIXToolBoxPage;

class CUIXToolBoxEx : public CUIXTasksPane
{
    DECLARE_DYNCREATE(CUIXToolBoxEx)
public:
    CUIXToolBoxEx();

    virtual void OnClickTool(int nPage, int nButton);
    virtual BOOL OnShowToolBoxContextMenu(CPoint /*point*/, CUIXToolBoxPage* /*pPage*/, int /*nButton*/)
    {
        return FALSE;
    }

    DWORD GetDockingMode() const override { return CUIXBaseControlBar::GetDockingMode(); }
    using CUIXTasksPane::RecalcLayout;
    void RecalcLayout() override;
    BOOL IsToolBox() const override { return TRUE; }
    void OnFillBackground(CDC* pDC, CRect rectFill) override;
    void OnPlaceWindowTask(HWND hwndTask, int nHiddenHeight) override;
    using CUIXTasksPane::NotifyAccFocus;
    void NotifyAccFocus(int /*nGroup*/, int /*nTask*/) override {}
    void NotifyAccItemFocus(BOOL /*bMouse*/) override {}
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;

    // Pages of tools (one per group), not the tasks pane's own pages.
    int GetPageCount() const { return GetGroupCount(); }
    CUIXToolBoxPage* GetPage(int nPage) const;
    int GetPageIndex(CUIXToolBoxPage* pPage) const;
    // A new group holding the page as its window task (the page must exist); answers the group's index.
    int AddToolsPage(CUIXToolBoxPage* pPage, LPCTSTR lpszCaption);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()
};
