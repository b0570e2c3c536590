// OLE start-up and the thread's OLE message filter.
#include "afxwinimpl_.h"
#include "afxole.h"

namespace {

// AfxOleInit initialises OLE for the calling thread only; each thread keeps its own flag.
thread_local bool g_bOleInitialized = false;
BOOL g_bUserCtrl = TRUE;   // the user started the program (not COM for an embedding client)
LONG g_nObjectCount = 0;

} // namespace

BOOL AFXAPI AfxOleInit()
{
    if (g_bOleInitialized)
        return TRUE;
    HRESULT hr = ::OleInitialize(NULL);
    if (FAILED(hr))
        return FALSE;
    g_bOleInitialized = true;

    // The library's message filter answers COM while calls wait (its dialogs can be switched off).
    COleMessageFilter* pFilter = new COleMessageFilter;
    if (!pFilter->Register()) {
        delete pFilter;
        pFilter = NULL;
    }
    AfxGetWinModuleState()->pMessageFilter = pFilter;
    return TRUE;
}

void AFXAPI AfxOleTerm(BOOL bJustRevoke)
{
    AFX_WIN_MODULE_STATE* pModuleState = AfxGetWinModuleState();
    if (pModuleState->pMessageFilter != NULL) {
        pModuleState->pMessageFilter->Revoke();
        delete pModuleState->pMessageFilter;
        pModuleState->pMessageFilter = NULL;
    }
    if (bJustRevoke || !g_bOleInitialized)
        return;
    ::CoFreeUnusedLibraries();
    ::OleUninitialize();
    g_bOleInitialized = false;
}

BOOL AFXAPI AfxOleIsInitialized()
{
    return g_bOleInitialized;
}

COleMessageFilter* AFXAPI AfxOleGetMessageFilter()
{
    return AfxGetWinModuleState()->pMessageFilter;
}

void AFXAPI AfxOleLockApp()
{
    ::InterlockedIncrement(&g_nObjectCount);
}

void AFXAPI AfxOleUnlockApp()
{
    if (::InterlockedDecrement(&g_nObjectCount) == 0 && !g_bUserCtrl) {
        // The last object of an application started by COM is gone: the application ends.
        if (CWnd* pMainWnd = AfxGetMainWnd())
            pMainWnd->PostMessage(WM_CLOSE);
    }
}

BOOL AFXAPI AfxOleCanExitApp()
{
    return g_nObjectCount == 0;
}

BOOL AFXAPI AfxOleGetUserCtrl()
{
    return g_bUserCtrl;
}

void AFXAPI AfxOleSetUserCtrl(BOOL bUserCtrl)
{
    g_bUserCtrl = bUserCtrl;
}

void AFXAPI AfxEnableControlContainer(void*)
{
}

//////////////////////////////////////////////////////////////////////////////
// COleMessageFilter

IMPLEMENT_DYNAMIC(COleMessageFilter, CCmdTarget)

COleMessageFilter::COleMessageFilter()
    : m_bRegistered(FALSE), m_bEnableBusy(TRUE), m_bEnableNotResponding(TRUE), m_nBusyCount(0),
      m_nBusyReply(SERVERCALL_RETRYLATER), m_nRetryReply(10000), m_nTimeout(8000)
{
    m_xMessageFilter.m_pOwner = this;
}

COleMessageFilter::~COleMessageFilter()
{
    Revoke();
}

BOOL COleMessageFilter::Register()
{
    if (m_bRegistered)
        return TRUE;
    LPMESSAGEFILTER lpPrev = NULL;
    if (::CoRegisterMessageFilter(&m_xMessageFilter, &lpPrev) != S_OK)
        return FALSE;
    if (lpPrev != NULL)
        lpPrev->Release();
    m_bRegistered = TRUE;
    return TRUE;
}

void COleMessageFilter::Revoke()
{
    if (!m_bRegistered)
        return;
    LPMESSAGEFILTER lpPrev = NULL;
    ::CoRegisterMessageFilter(NULL, &lpPrev);
    if (lpPrev != NULL && lpPrev != &m_xMessageFilter)
        lpPrev->Release();
    m_bRegistered = FALSE;
}

BOOL COleMessageFilter::OnMessagePending(const MSG*)
{
    // Keep the windows painted while a call waits; everything else waits too.
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_PAINT, WM_PAINT, PM_REMOVE | PM_NOYIELD))
        ::DispatchMessage(&msg);
    return FALSE;
}

int COleMessageFilter::OnBusyDialog(HTASK)
{
    return -1;   // the busy dialog: cancel the call (no dialog is shown by this layer)
}

int COleMessageFilter::OnNotRespondingDialog(HTASK)
{
    return -1;
}

BOOL COleMessageFilter::IsSignificantMessage(MSG*)
{
    return ::GetQueueStatus(QS_ALLINPUT) != 0;
}

STDMETHODIMP_(ULONG) COleMessageFilter::XMessageFilter::AddRef()
{
    return 2;   // the filter lives as long as its owner object
}

STDMETHODIMP_(ULONG) COleMessageFilter::XMessageFilter::Release()
{
    return 1;
}

STDMETHODIMP COleMessageFilter::XMessageFilter::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    if (ppvObj == NULL)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IMessageFilter)) {
        *ppvObj = static_cast<IMessageFilter*>(this);
        return S_OK;
    }
    *ppvObj = NULL;
    return E_NOINTERFACE;
}

STDMETHODIMP_(DWORD) COleMessageFilter::XMessageFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO)
{
    return m_pOwner->m_nBusyCount == 0 ? (DWORD)SERVERCALL_ISHANDLED : (DWORD)m_pOwner->m_nBusyReply;
}

STDMETHODIMP_(DWORD) COleMessageFilter::XMessageFilter::RetryRejectedCall(HTASK htaskCallee, DWORD dwTickCount,
                                                                           DWORD dwRejectType)
{
    // Retry quietly for a while; then, with the dialogs switched off, keep retrying; with them on the user
    // would be asked, which this layer answers with "cancel".
    if (dwTickCount < m_pOwner->m_nRetryReply || (!m_pOwner->m_bEnableBusy && dwRejectType == SERVERCALL_RETRYLATER))
        return 100;
    if (m_pOwner->m_bEnableBusy && m_pOwner->OnBusyDialog(htaskCallee) != -1)
        return 0;
    return (DWORD)-1;
}

STDMETHODIMP_(DWORD) COleMessageFilter::XMessageFilter::MessagePending(HTASK, DWORD, DWORD)
{
    MSG msg = {};
    m_pOwner->OnMessagePending(&msg);
    return PENDINGMSG_WAITNOPROCESS;
}
