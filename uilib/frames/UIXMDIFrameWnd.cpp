#include "UIXMDIFrameWnd.h"

#include "UIXRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CUIXMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CUIXMDIFrameWnd, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXMDIFrameWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

CUIXMDIFrameWnd::CUIXMDIFrameWnd() : m_Impl(this)
{
}

CUIXMDIFrameWnd::~CUIXMDIFrameWnd()
{
    CUIXFrameImpl::RemoveFrame(this);
}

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
    RecalcLayout();
    return 0;
}
