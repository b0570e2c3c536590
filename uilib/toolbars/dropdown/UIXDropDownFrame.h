// The small popup frame that a drop-down button opens beside itself, showing the buttons of its template bar.
//   CUIXDropDownFrame
#pragma once
#include "UIXDropDownToolBar.h"

#include <afxwin.h>

class CUIXDropDownToolbarButton;

class CUIXDropDownFrame : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CUIXDropDownFrame)
public:
    CUIXDropDownFrame();
    virtual ~CUIXDropDownFrame();

    // Creates and shows the frame at the screen point (-1, -1: near the parent's client area) with the source
    // bar's buttons.
    virtual BOOL Create(CWnd* pWndParent, int x, int y, CUIXToolBar* pSourceBar);
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;

    // The bar that holds the button, NULL when it is no toolbar.
    CUIXToolBar* GetHostBar() const;

    CUIXDropDownToolbarButton* ParentButton;
    CUIXDropDownToolBar ToolBar;
    CUIXToolBar* SourceBar;
    int X;
    int Y;
    BOOL DestroyToolBar;
    CString Caption;

protected:
    virtual void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    DECLARE_MESSAGE_MAP()
};
