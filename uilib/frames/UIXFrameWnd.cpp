#include "UIXFrameWnd.h"

#include "UIXFrameImpl.h"
#include "UIXRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CUIXFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CUIXFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXFrameWnd::OnChangeVisualManager)
END_MESSAGE_MAP()

CUIXFrameWnd::CUIXFrameWnd() : m_Impl(this)
{
}

CUIXFrameWnd::~CUIXFrameWnd()
{
    CUIXFrameImpl::RemoveFrame(this);
}

int CUIXFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXFrameImpl::AddFrame(this);
    return 0;
}

void CUIXFrameWnd::OnDestroy()
{
    CUIXFrameImpl::RemoveFrame(this);
    CFrameWnd::OnDestroy();
}

LRESULT CUIXFrameWnd::OnChangeVisualManager(WPARAM, LPARAM)
{
    RecalcLayout();
    return 0;
}
