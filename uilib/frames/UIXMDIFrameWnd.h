// The library's multiple-document main frame. This first cut registers itself in the list of library frames,
// answers the visual-manager change by redrawing itself with its bars and holds the frame implementation with
// its menu bar, ribbon bar and window-region switch.
//   CUIXMDIFrameWnd
#pragma once
#include "UIXFrameImpl.h"

#include <afxwin.h>

class CUIXMDIFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CUIXMDIFrameWnd)
public:
    CUIXMDIFrameWnd();
    virtual ~CUIXMDIFrameWnd();

    CUIXFrameImpl& GetFrameImpl() { return m_Impl; }

protected:
    CUIXFrameImpl m_Impl;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()
};
