// A view whose whole client area is one grid control, and which hands the framework's printing to the grid.
//   CUIXGridView
#pragma once
#include <afxwin.h>

class CUIXGridCtrl;

class CUIXGridView : public CView
{
    DECLARE_DYNCREATE(CUIXGridView)
public:
    CUIXGridView();
    virtual ~CUIXGridView();

    // The grid the view hosts (a derived view hosts a grid of its own class); NULL when it cannot be made.
    virtual CUIXGridCtrl* CreateGrid();

    // Owned; NULL until WM_CREATE.
    CUIXGridCtrl* GridCtrl;

    virtual void OnDraw(CDC* pDC) override;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    // Every row prints: rows 0 to the row count less one.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    void PrepareGridPrinting(CPrintInfo* pInfo);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
