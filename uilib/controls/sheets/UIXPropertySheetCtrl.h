// The library property sheet as a child control: created modeless inside a dialog or window, without buttons of
// its own, it fills its client area with its tabs and pages on every resize, lets the parent dialog's Tab key
// walk into the pages, can translate an accelerator table, and passes a drag of its caption area to the parent.
// By default it deletes itself when its window is destroyed, so it is allocated with new.
//   CUIXPropertySheetCtrl
#pragma once
#include "UIXPropertySheet.h"

class CUIXPropertySheetCtrl : public CUIXPropertySheet
{
    DECLARE_DYNAMIC(CUIXPropertySheetCtrl)
public:
    // Posted to itself after a tab was chosen: the layout once the new page is placed.
    enum { msgRelayout = 2030 };

    explicit CUIXPropertySheetCtrl(LPCTSTR pszCaption = NULL, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CUIXPropertySheetCtrl(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~CUIXPropertySheetCtrl();

    // The tabs (or the sheet's own tab window) fill the client area and every page with a window fills them.
    void AdjustControlsLayout();

    virtual BOOL OnInitDialog() override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL deleteOnDestroy;
    HACCEL accelerators;

protected:
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void PostNcDestroy() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
