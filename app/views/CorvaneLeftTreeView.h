// CorvaneLeftTreeView.h - the left pane of the main window: the database objects as a tree with check boxes under
// the band "SQL Database Objects". Checking a node checks its whole subtree; clicking a node, Enter or the context
// menu's Refresh asks the main window to preview the object.
//   CCorvaneLeftTreeView
#pragma once
#include "TreeCtrlCustom.h"

#include <afxwin.h>

class CCorvaneLeftTreeView : public CView
{
    DECLARE_DYNCREATE(CCorvaneLeftTreeView)
public:
    // Height of the band above the tree.
    static constexpr int kBandHeight = 20;

    CCorvaneLeftTreeView();
    virtual ~CCorvaneLeftTreeView();

    CTreeCtrlCustom& GetTreeCtrl() { return m_tree; }
    virtual void OnDraw(CDC* pDC) override;

    // Gives every descendant of the item the check state opposite to the item's present one, children before
    // their parents, depth first (the tree control then toggles the item itself).
    void ToggleSubtreeChecks(HTREEITEM hItem);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    // Only the selected item looks selected: the control also paints the item last clicked (its check box
    // included) as selected while another item is.
    afx_msg void OnTreeCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTreeRefresh();
    afx_msg LRESULT OnGetTreeCtrl(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetDescendantChecks(HTREEITEM hItem, BOOL bCheck);
    // Unchecked with something checked below it: its box shows the partial mark (drawn after the item).
    bool HasCheckedDescendant(HTREEITEM hItem);
    bool IsPartlyChecked(HTREEITEM hItem);
    void DrawPartialMark(CDC* pDC, HTREEITEM hItem);
    // Asks the main window to preview the item, and gives the tree the focus.
    void ShowTreeObject(HTREEITEM hItem);
    // The item under the point where the message being handled was sent, and the hit-test flags.
    HTREEITEM ItemAtMessagePos(UINT* pFlags, CPoint* pScreenPoint = NULL);

    CTreeCtrlCustom m_tree;
    CImageList m_images;
    CBitmap m_bitmap;
    // Whether the tree had the focus when its paint in progress began.
    bool m_bTreeFocused;
};
