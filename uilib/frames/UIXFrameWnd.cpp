#include "UIXFrameWnd.h"

#include "UIXFrameImpl.h"
#include "UIXGlobalData.h"
#include "UIXRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CUIXFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CUIXFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXFrameWnd::OnChangeVisualManager)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

CUIXFrameWnd::CUIXFrameWnd() : m_Impl(this)
{
}

CUIXFrameWnd::~CUIXFrameWnd() = default;

int CUIXFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_Impl.OnCreate();
    return 0;
}

void CUIXFrameWnd::OnDestroy()
{
    m_Impl.OnDestroy();
    CFrameWnd::OnDestroy();
}

LRESULT CUIXFrameWnd::OnChangeVisualManager(WPARAM, LPARAM)
{
    m_Impl.OnChangeVisualManager();
    return 0;
}

void CUIXFrameWnd::OnSysColorChange()
{
    CFrameWnd::OnSysColorChange();
    g_uixGlobalData.OnSystemChange(this, WM_SYSCOLORCHANGE);
}

void CUIXFrameWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CFrameWnd::OnSettingChange(uFlags, lpszSection);
    g_uixGlobalData.OnSystemChange(this, WM_SETTINGCHANGE, uFlags);
}
