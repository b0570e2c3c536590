// The library's main frame. This first cut registers itself in the list of library frames and answers the
// visual-manager change by redrawing itself with its bars.
//   CUIXFrameWnd
#pragma once
#include <afxwin.h>

class CUIXFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CUIXFrameWnd)
public:
    CUIXFrameWnd();
    virtual ~CUIXFrameWnd();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
