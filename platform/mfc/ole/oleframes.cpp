// The frames of OLE visual editing: the server's in-place frame (placed and clipped inside the container's
// window, its bars laid out in the container's frames) and the wrapper around the container's frame.
#include "afxwinimpl_.h"
#include "afxole.h"

IMPLEMENT_DYNCREATE(COleIPFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(COleDocIPFrameWnd, COleIPFrameWnd)
IMPLEMENT_DYNAMIC(COleCntrFrameWnd, CFrameWnd)

COleIPFrameWnd::COleIPFrameWnd()
    : m_pMainFrame(NULL), m_pDocFrame(NULL), m_rectPos(0, 0, 0, 0), m_rectClip(0, 0, 0, 0), m_bUIActive(FALSE)
{
}

COleIPFrameWnd::~COleIPFrameWnd()
{
    delete m_pMainFrame;
    delete m_pDocFrame;
}

BOOL COleIPFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Inside the container's window: a plain child without caption or border of its own.
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style &= ~(WS_CAPTION | WS_THICKFRAME | WS_BORDER | FWS_ADDTOTITLE);
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL COleIPFrameWnd::OnCreateControlBars(CWnd*, CWnd*)
{
    return TRUE;
}

BOOL COleIPFrameWnd::OnCreateControlBars(CFrameWnd* pWndFrame, CFrameWnd* pWndDoc)
{
    return OnCreateControlBars((CWnd*)pWndFrame, (CWnd*)pWndDoc);
}

void COleIPFrameWnd::RepositionFrame(LPCRECT lpPosRect, LPCRECT lpClipRect)
{
    ASSERT(lpPosRect != NULL && lpClipRect != NULL);
    m_rectPos = *lpPosRect;
    m_rectClip = *lpClipRect;
    // Only the part inside the clip rectangle shows.
    CRect rectVisible;
    if (!rectVisible.IntersectRect(m_rectPos, m_rectClip))
        rectVisible.SetRectEmpty();
    MoveWindow(&rectVisible);
    RecalcLayout();
}

void COleIPFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    CFrameWnd::RecalcLayout(bNotify);
    if (m_pMainFrame != NULL && m_pMainFrame->m_hWnd != NULL)
        m_pMainFrame->RecalcLayout(bNotify);
    if (m_pDocFrame != NULL && m_pDocFrame->m_hWnd != NULL)
        m_pDocFrame->RecalcLayout(bNotify);
}

COleDocIPFrameWnd::COleDocIPFrameWnd()
{
}

void COleDocIPFrameWnd::RecalcLayout(BOOL bNotify)
{
    COleIPFrameWnd::RecalcLayout(bNotify);
}

COleCntrFrameWnd::COleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame)
    : m_pInPlaceFrame(pInPlaceFrame)
{
}

COleCntrFrameWnd::~COleCntrFrameWnd()
{
    Detach();
}

void COleCntrFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || m_hWnd == NULL)
        return;
    m_bInRecalcLayout = TRUE;
    // Only the bars: the container keeps its own client area.
    RepositionBars(0, 0xFFFF, 0, reposDefault);
    m_bInRecalcLayout = FALSE;
}

void COleCntrFrameWnd::PostNcDestroy()
{
}
