// COleDropSource: when a drag starts, how it shows, and when it drops or is cancelled.
#include "afxwinimpl_.h"
#include "afxole.h"

// Decides whether a held button becomes a drag, then steers the running drag. OnBeginDrag comes
// first, watching the mouse in a small message loop; after that OLE calls QueryContinueDrag and
// GiveFeedback through the nested IDropSource. The start rectangle and the button masks must be
// set before these run, which COleDataSource::DoDragDrop does.
IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)

BEGIN_INTERFACE_MAP(COleDropSource, CCmdTarget)
    INTERFACE_PART(COleDropSource, IID_IDropSource, DropSource)
END_INTERFACE_MAP()

UINT COleDropSource::nDragMinDist = DD_DEFDRAGMINDIST;
UINT COleDropSource::nDragDelay = DD_DEFDRAGDELAY;

COleDropSource::COleDropSource()
    : m_rectStartDrag(0, 0, 0, 0), m_bDragStarted(FALSE), m_dwButtonCancel(MK_RBUTTON), m_dwButtonDrop(MK_LBUTTON)
{
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    // Cancelling is tested first, so Escape wins even if the drag button is released at the same
    // moment.
    if (bEscapePressed || (dwKeyState & m_dwButtonCancel))
        return DRAGDROP_S_CANCEL;
    if (!(dwKeyState & m_dwButtonDrop))
        return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

namespace {

// The mouse position of a mouse message, in screen coordinates.
CPoint DragPointOnScreen(const MSG& msg)
{
    // The casts keep the sign: with the mouse captured, a point left of the window may arrive as
    // 0xFFF6, which is -10 and not 65526.
    CPoint point((short)LOWORD(msg.lParam), (short)HIWORD(msg.lParam));
    if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST && msg.hwnd != NULL)
        ::ClientToScreen(msg.hwnd, &point);
    return point;
}

} // namespace

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd)
{
    m_bDragStarted = FALSE;
    if (pWnd->GetSafeHwnd() == NULL) {
        m_bDragStarted = TRUE;   // nobody to watch the mouse through: the drag starts at once
        return TRUE;
    }
    DWORD dwStart = ::GetTickCount();
    pWnd->SetCapture();
    // If another window takes the capture, the loop ends with m_bDragStarted still FALSE, and
    // there is no drag.
    while (!m_bDragStarted && ::GetCapture() == pWnd->m_hWnd) {
        MSG msg;
        // Messages taken here are not dispatched, so the window does not see these moves and keys.
        if (::PeekMessage(&msg, NULL, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) ||
            ::PeekMessage(&msg, NULL, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
            // A button released or pressed, or Escape: no drag.
            if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP || msg.message == WM_LBUTTONDOWN ||
                msg.message == WM_RBUTTONDOWN)
                break;
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
                break;
            if (msg.message == WM_MOUSEMOVE)
                m_bDragStarted = !m_rectStartDrag.PtInRect(DragPointOnScreen(msg));
            continue;
        }
        // Held still long enough, the drag starts anyway.
        DWORD dwWaited = ::GetTickCount() - dwStart;
        // Unsigned subtraction stays right when the tick count wraps. Past this test dwWaited is
        // below nDragDelay, so the remaining wait cannot underflow: 200 - 150 waits 50 ms.
        if (dwWaited >= nDragDelay) {
            m_bDragStarted = TRUE;
            break;
        }
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, nDragDelay - dwWaited, QS_MOUSE | QS_KEY);
    }
    if (::GetCapture() == pWnd->m_hWnd)
        ::ReleaseCapture();
    return m_bDragStarted;
}

STDMETHODIMP_(ULONG) COleDropSource::XDropSource::AddRef()
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->ExternalAddRef();
}

STDMETHODIMP_(ULONG) COleDropSource::XDropSource::Release()
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->ExternalRelease();
}

STDMETHODIMP COleDropSource::XDropSource::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return (HRESULT)pThis->ExternalQueryInterface(&iid, ppvObj);
}

STDMETHODIMP COleDropSource::XDropSource::QueryContinueDrag(BOOL fEscapePressed, DWORD dwKeyState)
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->QueryContinueDrag(fEscapePressed, dwKeyState);
}

STDMETHODIMP COleDropSource::XDropSource::GiveFeedback(DWORD dwEffect)
{
    METHOD_PROLOGUE(COleDropSource, DropSource)
    return pThis->GiveFeedback(dwEffect);
}
