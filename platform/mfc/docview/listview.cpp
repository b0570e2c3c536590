// CListView and CTreeView: views that are the list-view and tree-view common controls.
#include "afxwinimpl_.h"
#include "afxcview.h"

IMPLEMENT_DYNCREATE(CListView, CCtrlView)
IMPLEMENT_DYNCREATE(CTreeView, CCtrlView)

BEGIN_MESSAGE_MAP(CListView, CCtrlView)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTreeView, CCtrlView)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CListView::CListView()
    : CCtrlView(WC_LISTVIEW, AFX_WS_DEFAULT_VIEW)
{
}

BOOL CListView::PreCreateWindow(CREATESTRUCT& cs)
{
    VERIFY(AfxDeferRegisterClass(AFX_WNDCOMMCTLS_REG));
    return CCtrlView::PreCreateWindow(cs);
}

namespace {

// An image list that a CImageList object owns is taken off the control before it goes: the control would
// destroy it too. Lists without such an object stay, for the control to destroy.
CImageList* TakeOwnedImageList(CWnd* pCtrl, UINT nGetMsg, UINT nSetMsg, int nImageList)
{
    HIMAGELIST hImageList = (HIMAGELIST)pCtrl->SendMessage(nGetMsg, (WPARAM)nImageList);
    CImageList* pImageList = CImageList::FromHandlePermanent(hImageList);
    if (pImageList != NULL)
        pCtrl->SendMessage(nSetMsg, (WPARAM)nImageList, 0);
    return pImageList;
}

} // namespace

CImageList* CListView::RemoveImageList(int nImageList)
{
    return TakeOwnedImageList(this, LVM_GETIMAGELIST, LVM_SETIMAGELIST, nImageList);
}

void CListView::OnNcDestroy()
{
    RemoveImageList(LVSIL_NORMAL);
    RemoveImageList(LVSIL_SMALL);
    RemoveImageList(LVSIL_STATE);
    CCtrlView::OnNcDestroy();
}

CTreeView::CTreeView()
    : CCtrlView(WC_TREEVIEW, AFX_WS_DEFAULT_VIEW)
{
}

BOOL CTreeView::PreCreateWindow(CREATESTRUCT& cs)
{
    VERIFY(AfxDeferRegisterClass(AFX_WNDCOMMCTLS_REG));
    return CCtrlView::PreCreateWindow(cs);
}

void CTreeView::OnNcDestroy()
{
    TakeOwnedImageList(this, TVM_GETIMAGELIST, TVM_SETIMAGELIST, TVSIL_NORMAL);
    TakeOwnedImageList(this, TVM_GETIMAGELIST, TVM_SETIMAGELIST, TVSIL_STATE);
    CCtrlView::OnNcDestroy();
}
