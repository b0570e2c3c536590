// The bar root's style, floating state and dialog placement.
#include "UIXBaseControlBar.h"

#include "UIXGlobalData.h"
#include "UIXMiniFrameWnd.h"

IMPLEMENT_DYNAMIC(CUIXBaseControlBar, CUIXWnd)

BEGIN_MESSAGE_MAP(CUIXBaseControlBar, CUIXWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CUIXBaseControlBar::CUIXBaseControlBar() : barStyle(0), controlBarStyle(0), dialogControl(FALSE) {}

CUIXBaseControlBar::~CUIXBaseControlBar() = default;

BOOL CUIXBaseControlBar::CreateBar(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwBarStyle,
                                   DWORD dwControlBarStyle)
{
    barStyle = dwBarStyle;
    controlBarStyle = dwControlBarStyle;
    CString strClass = g_uixGlobalData.RegisterWindowClass(_T("UIXControlBar"));
    return CWnd::Create(strClass, NULL, dwStyle, rect, pParentWnd, nID);
}

int CUIXBaseControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWnd* pParent = GetParent();
    dialogControl = pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDialog));
    return 0;
}

BOOL CUIXBaseControlBar::CanFloat() const
{
    return (controlBarStyle & barCanFloat) != 0;
}

BOOL CUIXBaseControlBar::IsFloating() const
{
    return GetParentMiniFrame() != NULL;
}

CUIXMiniFrameWnd* CUIXBaseControlBar::GetParentMiniFrame() const
{
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd))
            return pMiniFrame;
    }
    return NULL;
}
