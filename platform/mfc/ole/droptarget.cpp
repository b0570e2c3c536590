// COleDropTarget: a window's OLE drop target. The system's calls become the overridables (with the point in
// client coordinates and the data wrapped in a COleDataObject); near the edge of a scrolling view the view
// scrolls instead, after a delay and then at an interval.
#include "afxwinimpl_.h"
#include "afxole.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

BEGIN_INTERFACE_MAP(COleDropTarget, CCmdTarget)
    INTERFACE_PART(COleDropTarget, IID_IDropTarget, DropTarget)
END_INTERFACE_MAP()

int COleDropTarget::nScrollInset = DD_DEFSCROLLINSET;
UINT COleDropTarget::nScrollDelay = DD_DEFSCROLLDELAY;
UINT COleDropTarget::nScrollInterval = DD_DEFSCROLLINTERVAL;

namespace {

const UINT kNoScroll = MAKEWORD(0xFF, 0xFF);

// The effect the target wants, within what the source allows: a copy may become a move and the other way
// round (then a link); a link the source does not allow is no drop. The scroll bit stays.
DROPEFFECT FilterDropEffect(DROPEFFECT dropEffect, DROPEFFECT dwEffects)
{
    DROPEFFECT dropScroll = dropEffect & DROPEFFECT_SCROLL;
    dropEffect &= ~DROPEFFECT_SCROLL;
    if ((dropEffect & dwEffects) != 0)
        return dropEffect | dropScroll;
    DROPEFFECT dropResult = DROPEFFECT_NONE;
    if (dropEffect == DROPEFFECT_COPY || dropEffect == DROPEFFECT_MOVE) {
        DROPEFFECT dropOther = dropEffect == DROPEFFECT_COPY ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
        if (dwEffects & dropOther)
            dropResult = dropOther;
        else if (dwEffects & DROPEFFECT_LINK)
            dropResult = DROPEFFECT_LINK;
    }
    return dropResult | dropScroll;
}

CPoint ClientPoint(HWND hWnd, POINTL pt)
{
    CPoint point((int)pt.x, (int)pt.y);
    ::ScreenToClient(hWnd, &point);
    return point;
}

// Ctrl and Shift link, Ctrl copies, Alt or Shift moves; a move is the default.
DROPEFFECT EffectOfKeys(DWORD dwKeyState)
{
    if ((dwKeyState & (MK_CONTROL | MK_SHIFT)) == (MK_CONTROL | MK_SHIFT))
        return DROPEFFECT_LINK;
    if (dwKeyState & MK_CONTROL)
        return DROPEFFECT_COPY;
    return DROPEFFECT_MOVE;
}

} // namespace

void AFXAPI AfxRevokeDropTarget(COleDropTarget* pDropTarget)
{
    pDropTarget->Revoke();
}

COleDropTarget::COleDropTarget()
    : m_hWnd(NULL), m_lpDataObject(NULL), m_nTimerID(kNoScroll), m_dwLastTick(0), m_nScrollDelay(nScrollDelay)
{
}

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    ASSERT(pWnd != NULL && pWnd->m_hWnd != NULL);
    if (m_hWnd == pWnd->m_hWnd)
        return TRUE;
    ASSERT(m_hWnd == NULL);   // one window per target
    if (FAILED(::RegisterDragDrop(pWnd->m_hWnd, (LPDROPTARGET)GetInterface(&IID_IDropTarget))))
        return FALSE;
    m_hWnd = pWnd->m_hWnd;
    pWnd->m_pDropTarget = this;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd == NULL)
        return;
    if (m_lpDataObject != NULL) {
        m_lpDataObject->Release();
        m_lpDataObject = NULL;
    }
    m_nTimerID = kNoScroll;
    ::RevokeDragDrop(m_hWnd);
    CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd);
    if (pWnd != NULL && pWnd->m_pDropTarget == this)
        pWnd->m_pDropTarget = NULL;
    m_hWnd = NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Overridables: a view answers for itself

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != NULL ? pView->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != NULL ? pView->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != NULL && pView->OnDrop(pDataObject, dropEffect, point);
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                    DROPEFFECT dropList, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != NULL ? pView->OnDropEx(pDataObject, dropDefault, dropList, point) : (DROPEFFECT)-1;
}

void COleDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (CView* pView = DYNAMIC_DOWNCAST(CView, pWnd))
        pView->OnDragLeave();
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    if (pView == NULL)
        return DROPEFFECT_NONE;
    DROPEFFECT dropEffect = pView->OnDragScroll(dwKeyState, point);
    if (dropEffect != DROPEFFECT_SCROLL)
        return dropEffect;   // the view decided itself

    // Within the inset along an edge, the view scrolls that way (when it can).
    CRect rectClient;
    pWnd->GetClientRect(&rectClient);
    CRect rectInner = rectClient;
    rectInner.InflateRect(-nScrollInset, -nScrollInset);
    UINT nTimerID = kNoScroll;
    if (rectClient.PtInRect(point) && !rectInner.PtInRect(point)) {
        BYTE nHorz = 0xFF;
        BYTE nVert = 0xFF;
        if (point.x < rectInner.left)
            nHorz = SB_LINEUP;
        else if (point.x >= rectInner.right)
            nHorz = SB_LINEDOWN;
        if (point.y < rectInner.top)
            nVert = SB_LINEUP;
        else if (point.y >= rectInner.bottom)
            nVert = SB_LINEDOWN;
        nTimerID = MAKEWORD(nHorz, nVert);
        if (!pView->OnScroll(nTimerID, 0, FALSE))
            nTimerID = kNoScroll;
    }

    if (nTimerID == kNoScroll) {
        if (m_nTimerID != kNoScroll) {
            // Back from the edge: the drag enters the view's own area again.
            COleDataObject dataObject;
            dataObject.Attach(m_lpDataObject, FALSE);
            OnDragEnter(pWnd, &dataObject, dwKeyState, point);
            m_nTimerID = kNoScroll;
        }
        return DROPEFFECT_NONE;
    }

    DWORD dwTick = ::GetTickCount();
    if (nTimerID != m_nTimerID) {
        m_dwLastTick = dwTick;
        m_nScrollDelay = nScrollDelay;
    }
    if (dwTick - m_dwLastTick > m_nScrollDelay) {
        pView->OnScroll(nTimerID, 0, TRUE);
        m_dwLastTick = dwTick;
        m_nScrollDelay = nScrollInterval;
    }
    if (m_nTimerID == kNoScroll)
        OnDragLeave(pWnd);   // into the edge: the view's own area is left
    m_nTimerID = nTimerID;
    return DROPEFFECT_SCROLL | EffectOfKeys(dwKeyState);
}

DROPEFFECT COleDropTarget::DragEffect(CWnd* pWnd, DWORD dwKeyState, CPoint point, BOOL bEnter)
{
    // The scroll edge first; elsewhere the target's own answer for the drag data it holds.
    try {
        DROPEFFECT dropEffect = OnDragScroll(pWnd, dwKeyState, point);
        if (dropEffect & DROPEFFECT_SCROLL)
            return dropEffect;
        COleDataObject dataObject;
        dataObject.Attach(m_lpDataObject, FALSE);
        return bEnter ? OnDragEnter(pWnd, &dataObject, dwKeyState, point)
                      : OnDragOver(pWnd, &dataObject, dwKeyState, point);
    } catch (CException* e) {
        e->Delete();
        return DROPEFFECT_NONE;
    }
}

//////////////////////////////////////////////////////////////////////////////
// IDropTarget

STDMETHODIMP_(ULONG) COleDropTarget::XDropTarget::AddRef()
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return pThis->ExternalAddRef();
}

STDMETHODIMP_(ULONG) COleDropTarget::XDropTarget::Release()
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return pThis->ExternalRelease();
}

STDMETHODIMP COleDropTarget::XDropTarget::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return (HRESULT)pThis->ExternalQueryInterface(&iid, ppvObj);
}

STDMETHODIMP COleDropTarget::XDropTarget::DragEnter(LPDATAOBJECT lpDataObject, DWORD dwKeyState, POINTL pt,
                                                     LPDWORD pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (pThis->m_hWnd == NULL || lpDataObject == NULL || pdwEffect == NULL)
        return E_UNEXPECTED;
    CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
    // The data stays with the target while the drag is over it (the scroll edge needs it).
    if (pThis->m_lpDataObject != NULL)
        pThis->m_lpDataObject->Release();
    pThis->m_lpDataObject = lpDataObject;
    lpDataObject->AddRef();
    pThis->m_nTimerID = kNoScroll;

    DROPEFFECT dropEffect = pThis->DragEffect(pWnd, dwKeyState, ClientPoint(pThis->m_hWnd, pt), TRUE);
    *pdwEffect = FilterDropEffect(dropEffect, *pdwEffect);
    return S_OK;
}

STDMETHODIMP COleDropTarget::XDropTarget::DragOver(DWORD dwKeyState, POINTL pt, LPDWORD pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (pThis->m_hWnd == NULL || pThis->m_lpDataObject == NULL || pdwEffect == NULL)
        return E_UNEXPECTED;
    CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
    DROPEFFECT dropEffect = pThis->DragEffect(pWnd, dwKeyState, ClientPoint(pThis->m_hWnd, pt), FALSE);
    *pdwEffect = FilterDropEffect(dropEffect, *pdwEffect);
    return S_OK;
}

STDMETHODIMP COleDropTarget::XDropTarget::DragLeave()
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (pThis->m_hWnd == NULL)
        return E_UNEXPECTED;
    CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
    pThis->m_nTimerID = kNoScroll;
    try {
        pThis->OnDragLeave(pWnd);
    } catch (CException* e) {
        e->Delete();
    }
    if (pThis->m_lpDataObject != NULL) {
        pThis->m_lpDataObject->Release();
        pThis->m_lpDataObject = NULL;
    }
    return S_OK;
}

STDMETHODIMP COleDropTarget::XDropTarget::Drop(LPDATAOBJECT lpDataObject, DWORD dwKeyState, POINTL pt,
                                                LPDWORD pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (pThis->m_hWnd == NULL || lpDataObject == NULL || pdwEffect == NULL)
        return E_UNEXPECTED;
    CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
    pThis->m_nTimerID = kNoScroll;
    CPoint point = ClientPoint(pThis->m_hWnd, pt);
    DROPEFFECT dropList = *pdwEffect;
    DROPEFFECT dropEffect = DROPEFFECT_NONE;
    try {
        // The effect the target would take here, then the drop itself: OnDropEx, or OnDrop when the target
        // leaves it to the default.
        COleDataObject dataObject;
        dataObject.Attach(lpDataObject, FALSE);
        DROPEFFECT dropDefault =
            FilterDropEffect(pThis->OnDragOver(pWnd, &dataObject, dwKeyState, point), dropList) & ~DROPEFFECT_SCROLL;
        dropEffect = pThis->OnDropEx(pWnd, &dataObject, dropDefault, dropList, point);
        if (dropEffect == (DROPEFFECT)-1) {
            dropEffect = dropDefault;
            if (dropEffect != DROPEFFECT_NONE && !pThis->OnDrop(pWnd, &dataObject, dropEffect, point))
                dropEffect = DROPEFFECT_NONE;
        }
    } catch (CException* e) {
        e->Delete();
        dropEffect = DROPEFFECT_NONE;
    }
    if (pThis->m_lpDataObject != NULL) {
        pThis->m_lpDataObject->Release();
        pThis->m_lpDataObject = NULL;
    }
    *pdwEffect = dropEffect;
    return S_OK;
}
