#include "UIXMDIFrameWnd.h"

#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CUIXMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CUIXMDIFrameWnd, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXMDIFrameWnd::OnChangeVisualManager)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CUIXMDIFrameWnd::CUIXMDIFrameWnd() : m_Impl(this)
{
}

CUIXMDIFrameWnd::~CUIXMDIFrameWnd() = default;

int CUIXMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXFrameImpl::AddFrame(this);
    return 0;
}

void CUIXMDIFrameWnd::OnDestroy()
{
    CUIXFrameImpl::RemoveFrame(this);
    CMDIFrameWnd::OnDestroy();
}

LRESULT CUIXMDIFrameWnd::OnChangeVisualManager(WPARAM, LPARAM)
{
    // The non-client look of the frame implementation needs the frame's non-client handlers, which come with the
    // multiple-document frame's own work: the frame only lays out its bars again.
    RecalcLayout();
    return 0;
}

void CUIXMDIFrameWnd::OnSysColorChange()
{
    CMDIFrameWnd::OnSysColorChange();
    g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CUIXMDIFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CMDIFrameWnd::OnSettingChange(uFlags, lpszSection);
    g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}
