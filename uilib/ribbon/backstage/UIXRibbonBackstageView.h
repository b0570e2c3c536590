// The ribbon's backstage view: a ribbon panel menu bar turned into a full-frame page that the application
// button opens. It is a child of the ribbon's frame from the ribbon's top (below the caption the ribbon draws)
// downwards, hides every other child window of the frame while it is up and shows them again when it goes.
// Escape closes it; a backstage-mode dialog finds it among its ancestors.
//   CUIXRibbonBackstageView
#pragma once
#include "UIXRibbonPanelMenuBar.h"

#include <afxtempl.h>

class CUIXRibbonBar;
class CUIXRibbonPanel;

class CUIXRibbonBackstageView : public CUIXRibbonPanelMenuBar
{
    DECLARE_DYNCREATE(CUIXRibbonBackstageView)
public:
    CUIXRibbonBackstageView();
    // The view of the ribbon's backstage panel.
    CUIXRibbonBackstageView(CUIXRibbonBar* pRibbonBar, CUIXRibbonPanel* pPanel);
    virtual ~CUIXRibbonBackstageView();

    // A visible child of the ribbon's frame over the backstage rectangle; FALSE when it was not made.
    virtual BOOL CreateBackstageWindow();
    // The nearest ancestor of the window that is a backstage view, NULL when none.
    static CUIXRibbonBackstageView* FindAncestor(CWnd* pWnd);
    // Where the view lies in its frame's client area: from the ribbon's top, below its caption, down.
    CRect GetBackstageRect(CUIXRibbonBar* pRibbonBar) const;

    virtual BOOL IsBackstageView() const override { return TRUE; }
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void Deactivate() override;

    // The frame's children the view hid, the last hidden first.
    CList<HWND, HWND> HiddenWindows;
    // The view deletes itself when its window goes (the application button makes it on the heap).
    BOOL autoDestroy = FALSE;

protected:
    // The frame and the ribbon follow the view's coming (bShown) or going.
    void OnBackstageChanged(BOOL bShown);
    // Puts the view on its backstage rectangle, which follows the ribbon's place in the frame.
    void PlaceOverRibbon();
    CWnd* GetFrame() const;

    virtual void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()
};
