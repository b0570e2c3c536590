// CWinThread: the message loop with pre-translation and idle processing, thread messages.
#include "afxwinimpl_.h"
#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

CWinThread::CWinThread()
    : m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(TRUE), m_hThread(NULL), m_nThreadID(0), m_msgCur(),
      m_nDisablePumpCount(0), m_ptCursorLast(), m_nMsgLast(0)
{
    // The position no real mouse move has, so that the first one counts as a change.
    m_ptCursorLast.x = m_ptCursorLast.y = -1;
}

CWinThread::~CWinThread()
{
    if (m_hThread != NULL && m_hThread != ::GetCurrentThread())
        ::CloseHandle(m_hThread);
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (pState->pCurrentWinThread == this)
        pState->pCurrentWinThread = NULL;
}

CWinThread* AFXAPI AfxGetThread()
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (pState->pCurrentWinThread != NULL)
        return pState->pCurrentWinThread;
    // Threads without an object of their own (the main thread in particular) run the application's loop.
    return AfxGetApp();
}

CWnd* CWinThread::GetMainWnd()
{
    if (m_pActiveWnd != NULL)
        return m_pActiveWnd;
    if (m_pMainWnd != NULL)
        return m_pMainWnd;
    return CWnd::GetActiveWindow();
}

BOOL CWinThread::InitInstance()
{
    return FALSE;   // a thread without its own InitInstance ends at once
}

int CWinThread::ExitInstance()
{
    return (int)m_msgCur.wParam;
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

//////////////////////////////////////////////////////////////////////////////
// The message loop

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        // Idle work while nothing is queued, until OnIdle has nothing left to do.
        while (bIdle && !::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        // Messages until the queue is empty; a message that changes something restarts idle work.
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, NULL, 0, 0))
        return FALSE;   // WM_QUIT
    // WM_KICKIDLE only wakes the loop up; it is never dispatched.
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

BOOL AFXAPI AfxPumpMessage()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL)
        return pThread->PumpMessage();
    // No thread object: the windows' own pre-translation (dialog keys, accelerators) still runs.
    MSG msg;
    if (!::GetMessage(&msg, NULL, 0, 0))
        return FALSE;
    if (msg.message != WM_KICKIDLE && !CWnd::WalkPreTranslateTree(NULL, &msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}

MSG* AFXAPI AfxGetCurrentMessage()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL ? &pThread->m_msgCur : NULL;
}

void AFXAPI AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    // A mouse move to where the mouse already was, a paint and the caret's blink timer change nothing that
    // idle processing shows.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;   // 0x0118: the system's caret timer
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        // Command-UI updates of the bars: the main window first, then every other visible frame.
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMainWnd->IsWindowVisible()) {
            AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
        }
        AFX_WIN_MODULE_STATE* pModuleState = AfxGetWinModuleState();
        for (CFrameWnd* pFrameWnd = pModuleState->pFirstFrameWnd; pFrameWnd != NULL;
             pFrameWnd = pFrameWnd->m_pNextFrameWnd) {
            if (pFrameWnd == pMainWnd || pFrameWnd->m_hWnd == NULL || !pFrameWnd->IsWindowVisible())
                continue;
            // Frames of other threads are not ours to update.
            if (::GetWindowThreadProcessId(pFrameWnd->m_hWnd, NULL) != ::GetCurrentThreadId())
                continue;
            AfxCallWndProc(pFrameWnd, pFrameWnd->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
            pFrameWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
        }
    } else {
        // Temporary objects made by FromHandle since the last message go now.
        AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
        if (pState->nTempMapLock == 0) {
            AfxLockTempMaps();
            AfxUnlockTempMaps(TRUE);
        }
    }
    return lCount < 1;   // one more call (count 1) frees the temporaries
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    // Messages posted to the thread itself go through its ON_THREAD_MESSAGE entries.
    if (pMsg->hwnd == NULL && DispatchThreadMessageEx(pMsg))
        return TRUE;

    // The message's window and its parents up to the main window translate first (accelerators ...).
    CWnd* pMainWnd = AfxGetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg))
        return TRUE;

    // A message for a window outside the main window's tree (a modeless dialog) still gets the main
    // window's accelerators.
    if (pMainWnd != NULL && pMsg->hwnd != NULL) {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd->GetTopLevelParent() != pMainWnd)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg)
{
    typedef void (CWinThread::*PfnThreadMsg)(WPARAM, LPARAM);
    for (const AFX_MSGMAP* pMessageMap = GetMessageMap(); pMessageMap != NULL;
         pMessageMap = pMessageMap->pfnGetBaseMap != NULL ? (*pMessageMap->pfnGetBaseMap)() : NULL) {
        for (const AFX_MSGMAP_ENTRY* lpEntry = pMessageMap->lpEntries; lpEntry->nSig != AfxSig_end; ++lpEntry) {
            bool bMatch = pMsg->message < 0xC000
                              ? (lpEntry->nMessage == pMsg->message && lpEntry->nSig == AfxSig_v_w_l)
                              : (lpEntry->nMessage == AFX_REGISTERED_THREAD_MESSAGE_ENTRY &&
                                 *(const UINT*)lpEntry->nSig == pMsg->message);
            if (!bMatch)
                continue;
            PfnThreadMsg pfn = reinterpret_cast<PfnThreadMsg>(static_cast<AFX_PMSGT>(lpEntry->pfn));
            (this->*pfn)(pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    return FALSE;
}

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    if (pMsg != NULL) {
        if (pMsg->message == WM_CREATE)
            return -1;   // the window is not created
        if (pMsg->message == WM_PAINT) {
            ::ValidateRect(pMsg->hwnd, NULL);   // otherwise the paint comes back for ever
            return 0;
        }
    }
    if (e != NULL && !e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL, AFX_IDP_INTERNAL_FAILURE);
    return 0;
}

BOOL CWinThread::ProcessMessageFilter(int, LPMSG)
{
    return FALSE;   // the layer installs no message-filter hook; nothing is filtered
}

//////////////////////////////////////////////////////////////////////////////
// Worker and user-interface threads

namespace {

unsigned __stdcall ThreadEntry(void* pParam)
{
    CWinThread* pThread = static_cast<CWinThread*>(pParam);
    AfxGetWinThreadState()->pCurrentWinThread = pThread;
    int nResult;
    if (pThread->InitInstance())
        nResult = pThread->Run();
    else
        nResult = pThread->ExitInstance();
    AfxGetWinThreadState()->pCurrentWinThread = NULL;
    pThread->Delete();
    return (unsigned)nResult;
}

} // namespace

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    unsigned nThreadID = 0;
    m_hThread = (HANDLE)_beginthreadex(lpSecurityAttrs, nStackSize, &ThreadEntry, this,
                                       dwCreateFlags | CREATE_SUSPENDED, &nThreadID);
    if (m_hThread == NULL)
        return FALSE;
    m_nThreadID = nThreadID;
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread(m_hThread);
    return TRUE;
}
