// The floating frame of undocked bars.
#include "UIXMiniFrameWnd.h"

#include "UIXBaseControlBar.h"

IMPLEMENT_SERIAL(CUIXMiniFrameWnd, CMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CUIXMiniFrameWnd, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// Set from the start: the global data reads the system colours while the library is built.
BOOL CUIXMiniFrameWnd::sysColorsChanged = TRUE;

CUIXMiniFrameWnd::CUIXMiniFrameWnd() : borderKind(0), m_hParentWnd(NULL), m_pDockManager(NULL)
{
}

CUIXMiniFrameWnd::~CUIXMiniFrameWnd()
{
}

int CUIXMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    allMiniFrames.AddTail(m_hWnd);
    return 0;
}

void CUIXMiniFrameWnd::OnDestroy()
{
    POSITION pos = allMiniFrames.Find(m_hWnd);
    if (pos != NULL)
        allMiniFrames.RemoveAt(pos);
    CMiniFrameWnd::OnDestroy();
}

CUIXBaseControlBar* CUIXMiniFrameWnd::GetControlBar() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, CWnd::FromHandlePermanent(hChild)))
            return pBar;
    }
    return NULL;
}

BOOL CUIXMiniFrameWnd::FindFloatingOwner(CWnd* pWnd, CWnd*& pOwner)
{
    CUIXMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CUIXMiniFrameWnd, pWnd);
    if (pMiniFrame == NULL)
        return FALSE;
    pOwner = CWnd::FromHandlePermanent(pMiniFrame->GetParentWndHandle());
    return TRUE;
}

void CUIXMiniFrameWnd::RedrawAll()
{
    for (POSITION pos = allMiniFrames.GetHeadPosition(); pos != NULL;) {
        HWND hWnd = allMiniFrames.GetNext(pos);
        if (::IsWindow(hWnd))
            ::RedrawWindow(hWnd, NULL, NULL,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
}
