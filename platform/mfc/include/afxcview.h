// afxcview.h - views that are common controls.
//   CListView: a view that is a list-view control
//   CTreeView: a view that is a tree-view control
#pragma once

#include "afxwin.h"
#include "afxcmn.h"

class CListView : public CCtrlView
{
    DECLARE_DYNCREATE(CListView)
public:
    CListView();

    CListCtrl& GetListCtrl() const { return *(CListCtrl*)this; }
    // Takes an image list off the control (LVSIL_*) and answers it.
    CImageList* RemoveImageList(int nImageList);

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg void OnNcDestroy();

protected:
    DECLARE_MESSAGE_MAP()
};

class CTreeView : public CCtrlView
{
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView();

    CTreeCtrl& GetTreeCtrl() const { return *(CTreeCtrl*)this; }

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg void OnNcDestroy();

protected:
    DECLARE_MESSAGE_MAP()
};
