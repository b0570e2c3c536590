// CWnd: handle maps, the creation hook, the library's window procedure and message dispatch, reflection of
// control notifications, and the window helpers that need more than one API call.
#include "afxwinimpl_.h"
#include "afxcmn.h"

// (windowsx.h is not used: its SubclassWindow macro would replace CWnd::SubclassWindow.)
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
// The cast to short keeps the sign, which matters on monitors above or left of the primary one: a
// high word of 0xFFF6 becomes -10 and not 65526.
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
// A tool that is not a button: the tooltip shows below it instead of at the cursor.
#ifndef TTF_NOTBUTTON
#define TTF_NOTBUTTON 0x10000000
#endif

// Ties window handles to CWnd objects and turns window messages into calls of their handlers. A
// creation hook or SubclassWindow attaches the object and installs AfxWndProc, which finds the
// object in the thread's permanent map and passes the message through AfxCallWndProc, WindowProc
// and OnWndMsg to a message-map entry, or else to the window's former procedure. Notifications
// from controls are first offered to the control's own object. The current message, the maps, the
// hook and the tooltip are kept per thread, so a window is to be used on the thread that attached
// it. WM_NCDESTROY ends the tie and may delete the object.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

//////////////////////////////////////////////////////////////////////////////
// Per-thread and per-process state

AFX_WIN_THREAD_STATE* AFXAPI AfxGetWinThreadState()
{
    // Never destroyed: static objects (the application, its main window) still use it while the process
    // ends, after thread-local objects would already be gone.
    static thread_local AFX_WIN_THREAD_STATE* pState = nullptr;
    // The first use on a thread creates its state. An object attached on one thread is therefore
    // not found by FromHandlePermanent on another.
    if (pState == nullptr)
        pState = new AFX_WIN_THREAD_STATE;
    return pState;
}

// A local static is initialised once and on first use, so it is ready even for an application
// object constructed before the program's entry point. All threads share it.
AFX_WIN_MODULE_STATE* AFXAPI AfxGetWinModuleState()
{
    static AFX_WIN_MODULE_STATE* pState = new AFX_WIN_MODULE_STATE;
    return pState;
}

//////////////////////////////////////////////////////////////////////////////
// Handle maps

CWnd::CWnd()
    : m_hWnd(NULL), m_nFlags(0), m_pfnSuper(NULL), m_hWndOwner(NULL), m_nModalResult(0),
      m_bEnableActiveAccessibility(FALSE), m_pStdObject(NULL), m_pProxy(NULL), m_pDropTarget(NULL),
      m_bTemporary_(FALSE)
{
}

// Records the handle without entering it in a map, so the object neither receives the window's
// messages nor owns the window.
CWnd::CWnd(HWND hWnd)
    : m_hWnd(hWnd), m_nFlags(0), m_pfnSuper(NULL), m_hWndOwner(NULL), m_nModalResult(0),
      m_bEnableActiveAccessibility(FALSE), m_pStdObject(NULL), m_pProxy(NULL), m_pDropTarget(NULL),
      m_bTemporary_(FALSE)
{
}

CWnd::~CWnd()
{
    // An object destroyed while its window lives takes the window with it (only an attached object; the
    // static wndTop & co. and temporaries hold handles they do not own).
    if (m_hWnd != NULL && !m_bTemporary_ && FromHandlePermanent(m_hWnd) == this) {
        TRACE(_T("Warning: a CWnd object was deleted while its window existed; destroying the window.\n"));
        // The derived parts of the object are already gone here, so messages sent during the
        // destruction reach CWnd's own versions only. That includes PostNcDestroy: an override
        // that deletes the object cannot run a second time.
        DestroyWindow();
        // If the window could not be destroyed, the map entry must still go, or it would point at
        // freed memory.
        if (m_hWnd != NULL)
            Detach();
    }
    AfxReleaseAccessibility(this);
}

// Looks only in the current thread's map and never creates an object. A NULL result means the
// window has no attached object here, even if a temporary one exists.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    auto it = pState->permanentMap.find(hWnd);
    return it != pState->permanentMap.end() ? it->second : NULL;
}

// Always gives an object for a handle that is not NULL: the attached one, a temporary from an
// earlier call, or a new temporary. Temporaries die in DeleteTempMap, so a caller must not keep
// the pointer beyond the current message.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    auto it = pState->temporaryMap.find(hWnd);
    if (it != pState->temporaryMap.end()) {
        if (it->second->m_hWnd == hWnd)
            return it->second;
        // A temporary whose window was destroyed through it: the handle may have been reused.
        delete it->second;
        pState->temporaryMap.erase(it);
    }
    CWnd* pTemp = new CWnd;
    // The handle is stored directly and not through Attach, which would make the object permanent.
    // The temporary mark keeps the destructor from destroying a window it does not own.
    pTemp->m_hWnd = hWnd;
    pTemp->m_bTemporary_ = TRUE;
    pState->temporaryMap[hWnd] = pTemp;
    return pTemp;
}

void PASCAL CWnd::DeleteTempMap()
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    std::unordered_map<HWND, CWnd*> temps;
    // Emptying the map before the deletes means that a FromHandle call made meanwhile fills a
    // fresh map and does not disturb this loop.
    temps.swap(pState->temporaryMap);
    for (auto& entry : temps) {
        entry.second->m_hWnd = NULL;   // a temporary does not own its window
        delete entry.second;
    }
}

// Locks nest. Two locks need two unlocks: the first unlock lowers the count to 1 and returns
// FALSE, the second reaches 0, deletes the temporaries if asked and returns TRUE.
void AFXAPI AfxLockTempMaps()
{
    ++AfxGetWinThreadState()->nTempMapLock;
}

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (pState->nTempMapLock > 0 && --pState->nTempMapLock == 0) {
        if (bDeleteTemps) {
            CWnd::DeleteTempMap();
            CDC::DeleteTempMap();
            CGdiObject::DeleteTempMap();
            CMenu::DeleteTempMap();
            CImageList::DeleteTempMap();
        }
        return TRUE;
    }
    // Reached when locks remain, giving FALSE, or when none was held, giving TRUE without deleting
    // anything.
    return pState->nTempMapLock == 0;
}

// Enters the object in the thread's map but leaves the window procedure as it is. To receive
// messages through the message map the window must be created through the hook or passed to
// SubclassWindow.
BOOL CWnd::Attach(HWND hWndNew)
{
    ASSERT(m_hWnd == NULL);
    if (hWndNew == NULL || m_hWnd != NULL)
        return FALSE;
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    pState->permanentMap[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

// Cuts the tie without touching the window, and returns the handle to the caller, who now has
// charge of it.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != NULL) {
        AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
        auto it = pState->permanentMap.find(hWnd);
        // The entry is removed only if it names this object. Detaching a temporary must not throw
        // out the permanent object of the same window.
        if (it != pState->permanentMap.end() && it->second == this)
            pState->permanentMap.erase(it);
    }
    m_hWnd = NULL;
    return hWnd;
}

//////////////////////////////////////////////////////////////////////////////
// Subclassing

void CWnd::PreSubclassWindow()
{
}

// Returns the address of the slot, not its value, because the callers write to it as well as read
// it. An override can supply another slot for the former procedure.
WNDPROC* CWnd::GetSuperWndProcAddr()
{
    return &m_pfnSuper;
}

// The object is attached before the procedure is exchanged, so that the first message through
// AfxWndProc already finds it. PreSubclassWindow runs in between, with a valid m_hWnd but the old
// procedure still in place.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    WNDPROC oldWndProc = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxGetAfxWndProc());
    // Storing AfxWndProc as the former procedure would make DefWindowProc call back into the same
    // dispatch without end.
    if (oldWndProc != AfxGetAfxWndProc())
        *lplpfn = oldWndProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    if (hWndControl == NULL)
        return FALSE;
    return SubclassWindow(hWndControl);
}

// The procedure must be put back before Detach, which clears m_hWnd. When no former procedure was
// stored, the window keeps the one it has.
HWND CWnd::UnsubclassWindow()
{
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (m_hWnd != NULL && *lplpfn != NULL) {
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, (LONG_PTR)*lplpfn);
        *lplpfn = NULL;
    }
    return Detach();
}

//////////////////////////////////////////////////////////////////////////////
// The creation hook

namespace {

// Called by the system before a new window gets its first message. Attaching the object here, and
// not after CreateWindowEx returns, is what lets it handle WM_NCCREATE and WM_CREATE.
LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (code == HCBT_CREATEWND && pState->pWndInit != NULL) {
        HWND hWnd = (HWND)wParam;
        // The class may be given as an atom and not as text. The IS_INTRESOURCE test keeps
        // lstrcmpi from reading an atom as a pointer.
        LPCREATESTRUCT lpcs = ((LPCBT_CREATEWND)lParam)->lpcs;
        // Input-method windows come and go on their own; they are not the window being created.
        bool bIme = lpcs != NULL && !IS_INTRESOURCE(lpcs->lpszClass) &&
                    (lstrcmpi(lpcs->lpszClass, _T("IME")) == 0 || lstrcmpi(lpcs->lpszClass, _T("MSCTFIME UI")) == 0);
        if (!bIme) {
            CWnd* pWndInit = pState->pWndInit;
            // Clearing this first has two uses: windows created by the new window's own handlers
            // are not taken for it, and AfxUnhookWindowCreate can see that the hook has fired.
            pState->pWndInit = NULL;
            pWndInit->Attach(hWnd);
            pWndInit->PreSubclassWindow();
            WNDPROC* pOldWndProc = pWndInit->GetSuperWndProcAddr();
            WNDPROC oldWndProc = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxGetAfxWndProc());
            // As in SubclassWindow, AfxWndProc itself must not be stored as the former procedure,
            // or default processing would never end.
            if (oldWndProc != AfxGetAfxWndProc())
                *pOldWndProc = oldWndProc;
        }
    }
    return ::CallNextHookEx(pState->hHookOldCbtFilter, code, wParam, lParam);
}

} // namespace

// Must be paired with AfxUnhookWindowCreate. Creations nest: a frame raises the depth to 1, a
// child made in its WM_CREATE handler raises it to 2, and the hook is removed only when the
// frame's own creation brings it back to 0.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (pState->hHookOldCbtFilter == NULL) {
        pState->hHookOldCbtFilter = ::SetWindowsHookEx(WH_CBT, AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
        // The exception is thrown before the depth is raised, so a failure here needs no unhook
        // call.
        if (pState->hHookOldCbtFilter == NULL)
            AfxThrowMemoryException();
    }
    ++pState->nHookDepth;
    pState->pWndInit = pWnd;
}

// TRUE means the hook took pWnd and attached it, even if the creation failed later. Callers use
// FALSE to run PostNcDestroy themselves, because no WM_NCDESTROY will arrive for an object that
// never had a window.
BOOL AFXAPI AfxUnhookWindowCreate()
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    BOOL bFired = pState->pWndInit == NULL;
    // After a creation that failed early the pointer is still set; left there, it would be
    // attached to the next unrelated window.
    pState->pWndInit = NULL;
    if (pState->nHookDepth > 0 && --pState->nHookDepth == 0 && pState->hHookOldCbtFilter != NULL) {
        ::UnhookWindowsHookEx(pState->hHookOldCbtFilter);
        pState->hHookOldCbtFilter = NULL;
    }
    return bFired;
}

//////////////////////////////////////////////////////////////////////////////
// The window procedure

WNDPROC AFXAPI AfxGetAfxWndProc()
{
    return &AfxWndProc;
}

// The procedure shared by the attached windows. It answers the query message with 1, so that other
// code can recognise a window of this library, and leaves windows without an object on this thread
// to the system.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_QUERYAFXWNDPROC)
        return 1;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL || pWnd->m_hWnd != hWnd)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

namespace {

// A dialog that did not place itself in WM_INITDIALOG is centred over its owner.
void PostInitDialog(CWnd* pWnd, const RECT& rectOld, DWORD dwStyleOld)
{
    // The dialog became visible during WM_INITDIALOG, so it is already on the screen and is left
    // where it is.
    if (::IsWindowVisible(pWnd->m_hWnd) && !(dwStyleOld & WS_VISIBLE))
        return;
    RECT rectNew;
    ::GetWindowRect(pWnd->m_hWnd, &rectNew);
    if (!::EqualRect(&rectOld, &rectNew))
        return;
    // A child has no owner to be centred over, and DS_CENTER makes the system do the centring.
    if ((pWnd->GetStyle() & (WS_CHILD | DS_CENTER)) != 0)
        return;
    // CheckAutoCenter is the point where a derived class can refuse the move.
    if (pWnd->CheckAutoCenter())
        pWnd->CenterWindow();
}

} // namespace

// Stores the message in lastSentMsg for Default and GetCurrentMessage while the handler runs.
// Handlers send further messages, so each level saves the outer message and puts it back: after a
// WM_SIZE handler has sent WM_SETFONT, Default in that handler still repeats WM_SIZE.
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    MSG oldState = pState->lastSentMsg;
    pState->lastSentMsg.hwnd = hWnd;
    pState->lastSentMsg.message = nMsg;
    pState->lastSentMsg.wParam = wParam;
    pState->lastSentMsg.lParam = lParam;

    LRESULT lResult = 0;
    try {
        RECT rectOld = {};
        DWORD dwStyle = 0;
        // The position and style before the handler runs are what PostInitDialog compares with to
        // see whether the dialog placed or showed itself.
        if (nMsg == WM_INITDIALOG) {
            ::GetWindowRect(hWnd, &rectOld);
            dwStyle = (DWORD)::GetWindowLongPtr(hWnd, GWL_STYLE);
        }
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
        // The handler may have destroyed the window and deleted the object. The window and the map
        // are asked first, and pWnd is only compared, not read, until both agree.
        if (nMsg == WM_INITDIALOG && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == pWnd)
            PostInitDialog(pWnd, rectOld, dwStyle);
    } catch (CException* e) {
        CWinThread* pThread = AfxGetThread();
        // Library exceptions stop here, so that they do not travel through the system code that
        // called the window procedure. The thread object chooses the result; without one it is 0.
        lResult = pThread != NULL ? pThread->ProcessWndProcException(e, &pState->lastSentMsg) : 0;
        e->Delete();
    }
    pState->lastSentMsg = oldState;
    return lResult;
}

// Time and cursor position are filled in only when somebody asks. The pointer leads to the
// thread's own record, whose content changes with the next message, so copy it if it is needed
// after the handler.
const MSG* PASCAL CWnd::GetCurrentMessage()
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    pState->lastSentMsg.time = ::GetMessageTime();
    DWORD dwPos = ::GetMessagePos();
    pState->lastSentMsg.pt.x = GET_X_LPARAM(dwPos);
    pState->lastSentMsg.pt.y = GET_Y_LPARAM(dwPos);
    return &pState->lastSentMsg;
}

// Repeats the message exactly as it arrived. Changing a handler's parameters has no effect on it;
// a handler that wants different values must call DefWindowProc itself.
LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetWinThreadState()->lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Tries the stored former procedure, then the slot an override of GetSuperWndProcAddr may supply,
// and last the system's default. For a subclassed control the first case is what keeps an edit box
// behaving as an edit box.
LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, nMsg, wParam, lParam);
    WNDPROC pfnWndProc = *GetSuperWndProcAddr();
    if (pfnWndProc == NULL)
        return ::DefWindowProc(m_hWnd, nMsg, wParam, lParam);
    return ::CallWindowProc(pfnWndProc, m_hWnd, nMsg, wParam, lParam);
}

// OnWndMsg sets lResult only when it handled the message; otherwise the answer is that of default
// processing.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

//////////////////////////////////////////////////////////////////////////////
// Message dispatch

namespace {

// Finds the entry for a window message along the message-map chain.
const AFX_MSGMAP_ENTRY* FindWindowMessageEntry(const AFX_MSGMAP* pMessageMap, UINT message)
{
    // The walk starts at the most derived class, so its entry hides those of its bases. A base
    // handler then runs only if the derived one calls it.
    for (; pMessageMap != NULL;
         pMessageMap = pMessageMap->pfnGetBaseMap != NULL ? (*pMessageMap->pfnGetBaseMap)() : NULL) {
        // Numbers from 0xC000 up are handed out by RegisterWindowMessage while the program runs,
        // so a table cannot hold them as constants and has to be searched through a pointer.
        if (message < 0xC000) {
            if (const AFX_MSGMAP_ENTRY* lpEntry = AfxFindMessageEntry(pMessageMap->lpEntries, message, 0, 0))
                return lpEntry;
        } else {
            // Registered messages: the entry holds the address of the variable with the message number.
            for (const AFX_MSGMAP_ENTRY* lpEntry = pMessageMap->lpEntries; lpEntry->nSig != AfxSig_end; ++lpEntry) {
                if (lpEntry->nMessage == AFX_REGISTERED_MESSAGE_ENTRY && *(const UINT*)lpEntry->nSig == message)
                    return lpEntry;
            }
        }
    }
    return NULL;
}

inline CPoint PointFromLParam(LPARAM lParam)
{
    // Both halves are taken as signed, since a point left of or above the origin is normal, for
    // instance while the mouse is captured.
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

// The one place that turns an entry's stored handler back into its real type; `Fn` is the type the
// ON_ macro checked when the entry was made.
template <typename Fn>
inline Fn HandlerAs(AFX_PMSG pfn)
{
    // Calling a member function through the wrong type is undefined, so the type named in each
    // case of OnWndMsg must match the one its ON_ macro accepts. A new signature has to be added
    // in both places.
    return reinterpret_cast<Fn>(static_cast<AFX_PMSGW>(pfn));
}

} // namespace

// Returns FALSE for "not handled", upon which WindowProc runs default processing. WM_COMMAND and
// WM_NOTIFY go to their own routines; other messages are looked up in the message map, and the
// entry's signature code says how to unpack wParam and lParam.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;

    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult != NULL)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        // A notification without a sending window cannot be reflected or given an id, so it is
        // treated as not handled.
        if (pNMHDR == NULL || pNMHDR->hwndFrom == NULL || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        if (pResult != NULL)
            *pResult = lResult;
        return TRUE;
    }
    if (message == WM_ACTIVATE && !(GetStyle() & WS_CHILD)) {
        // Tell the top-level frame that its window tree is being activated or deactivated.
        CWnd* pTopLevel = GetTopLevelParent();
        HWND hWndOther = (HWND)lParam;
        // Nothing is sent when activation only moves between windows under the same top-level
        // parent. The message itself is not used up and goes on to the map lookup below.
        if (pTopLevel != NULL &&
            (hWndOther == NULL || !::IsWindow(hWndOther) || pTopLevel != CWnd::FromHandle(hWndOther)->GetTopLevelParent())) {
            // The array is on the stack, which is enough because SendMessage returns only after
            // the receiver is done. A receiver must not keep the pointer.
            HWND hWnd2[2] = { m_hWnd, hWndOther };
            pTopLevel->SendMessage(WM_ACTIVATETOPLEVEL, wParam, (LPARAM)&hWnd2[0]);
        }
    }
    // HTERROR is -2 and arrives as the low word 0xFFFE. Without the cast to short the comparison
    // would be with 65534 and never match.
    if (message == WM_SETCURSOR && (short)LOWORD(lParam) == HTERROR) {
        // A click on a window disabled by a modal window brings that modal window forward.
        UINT uMouse = HIWORD(lParam);
        if (uMouse == WM_LBUTTONDOWN || uMouse == WM_RBUTTONDOWN || uMouse == WM_MBUTTONDOWN) {
            CWnd* pTop = GetTopLevelParent();
            CWnd* pLastActive = pTop != NULL ? pTop->GetLastActivePopup() : NULL;
            // The popup must differ from the top-level window and be enabled; bringing forward a
            // window that cannot take input would not help the user.
            if (pLastActive != NULL && pLastActive != pTop && pLastActive->IsWindowEnabled()) {
                pLastActive->SetActiveWindow();
                if (pResult != NULL)
                    *pResult = TRUE;
                return TRUE;
            }
        }
    }

    // The seven WM_CTLCOLOR... messages share one map entry. The original number is kept in
    // message, because the control type is computed from it: WM_CTLCOLORSTATIC is 0x0138, and
    // 0x0138 - 0x0132 gives 6, CTLCOLOR_STATIC.
    UINT lookup = message;
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        lookup = WM_CTLCOLOR;
    const AFX_MSGMAP_ENTRY* lpEntry = FindWindowMessageEntry(GetMessageMap(), lookup);
    if (lpEntry == NULL)
        return FALSE;

    // In an entry for a registered message nSig holds an address and not a signature code, so the
    // WPARAM/LPARAM form is used for all of them.
    UINT_PTR nSig = lpEntry->nMessage == AFX_REGISTERED_MESSAGE_ENTRY ? (UINT_PTR)AfxSig_lwl : lpEntry->nSig;
    AFX_PMSG pfn = lpEntry->pfn;
    CWnd* const pThis = this;

    switch (nSig) {
    case AfxSig_b_D:
        lResult = (pThis->*HandlerAs<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle((HDC)wParam));
        break;
    case AfxSig_b_b:
        lResult = (pThis->*HandlerAs<BOOL (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
        break;
    case AfxSig_b_v:
        lResult = (pThis->*HandlerAs<BOOL (CWnd::*)()>(pfn))();
        break;
    case AfxSig_b_s:
        lResult = (pThis->*HandlerAs<BOOL (CWnd::*)(void*)>(pfn))((void*)lParam);
        break;
    case AfxSig_b_W_uu:
        lResult = (pThis->*HandlerAs<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_b_W_s:
        lResult = (pThis->*HandlerAs<BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*)>(pfn))(
            CWnd::FromHandle((HWND)wParam), (COPYDATASTRUCT*)lParam);
        break;
    case AfxSig_b_u_sh_p:
        // The wheel distance in the high word is signed: 0xFF88 means -120, one notch towards the
        // user.
        lResult = (pThis->*HandlerAs<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(
            LOWORD(wParam), (short)HIWORD(wParam), PointFromLParam(lParam));
        break;
    case AfxSig_v_u_sh_p:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, short, CPoint)>(pfn))(
            LOWORD(wParam), (short)HIWORD(wParam), PointFromLParam(lParam));
        break;
    case AfxSig_h_D_W_u:
        lResult = (LRESULT)(pThis->*HandlerAs<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
            CDC::FromHandle((HDC)wParam), CWnd::FromHandle((HWND)lParam), message - WM_CTLCOLORMSGBOX);
        break;
    case AfxSig_h_D_u: {
        // Reflected colour messages carry the DC and the control type in a structure made by
        // ReflectChildNotify, not in wParam.
        AFX_CTLCOLOR* pCtl = (AFX_CTLCOLOR*)lParam;
        lResult = (LRESULT)(pThis->*HandlerAs<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(
            CDC::FromHandle(pCtl->hDC), pCtl->nCtlType);
        // A reflected colour handler that answers NULL leaves the colours to the parent.
        if (lResult == 0)
            return FALSE;
        break;
    }
    case AfxSig_h_v:
        lResult = (LRESULT)(pThis->*HandlerAs<HCURSOR (CWnd::*)()>(pfn))();
        break;
    case AfxSig_i_s:
        lResult = (pThis->*HandlerAs<int (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
        break;
    case AfxSig_i_W_uu:
        lResult = (pThis->*HandlerAs<int (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(
            CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_i_u_W_u:
        // The high word is the caret index for both key messages. The object is whatever
        // FromHandle returns for the list box handle, viewed as a CListBox.
        lResult = (pThis->*HandlerAs<int (CWnd::*)(UINT, CListBox*, UINT)>(pfn))(
            LOWORD(wParam), reinterpret_cast<CListBox*>(CWnd::FromHandle((HWND)lParam)), HIWORD(wParam));
        break;
    case AfxSig_i_uu:
        lResult = (pThis->*HandlerAs<int (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
        break;
    case AfxSig_i_i_s:
        lResult = (pThis->*HandlerAs<int (CWnd::*)(int, void*)>(pfn))((int)wParam, (void*)lParam);
        break;
    case AfxSig_i_s_r:
        lResult = (pThis->*HandlerAs<int (CWnd::*)(void*)>(pfn))((void*)lParam);
        break;
    case AfxSig_l_p:
        lResult = (pThis->*HandlerAs<LRESULT (CWnd::*)(CPoint)>(pfn))(PointFromLParam(lParam));
        break;
    case AfxSig_l_v:
        lResult = (pThis->*HandlerAs<LRESULT (CWnd::*)()>(pfn))();
        break;
    case AfxSig_l_u_u_M:
        lResult = (pThis->*HandlerAs<LRESULT (CWnd::*)(UINT, UINT, CMenu*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle((HMENU)lParam));
        break;
    case AfxSig_l_D_u:
        lResult = (pThis->*HandlerAs<LRESULT (CWnd::*)(CDC*, UINT)>(pfn))(CDC::FromHandle((HDC)wParam), (UINT)lParam);
        break;
    case AfxSig_lwl:
        lResult = (pThis->*HandlerAs<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_u_v:
        lResult = (pThis->*HandlerAs<UINT (CWnd::*)()>(pfn))();
        break;
    case AfxSig_v_v:
        (pThis->*HandlerAs<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_v_u:
        (pThis->*HandlerAs<void (CWnd::*)(UINT)>(pfn))((UINT)wParam);
        break;
    case AfxSig_v_up:
        (pThis->*HandlerAs<void (CWnd::*)(UINT_PTR)>(pfn))((UINT_PTR)wParam);
        break;
    case AfxSig_v_b:
        (pThis->*HandlerAs<void (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
        break;
    case AfxSig_v_b_u:
        (pThis->*HandlerAs<void (CWnd::*)(BOOL, UINT)>(pfn))((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_v_b_dw:
        (pThis->*HandlerAs<void (CWnd::*)(BOOL, DWORD)>(pfn))((BOOL)wParam, (DWORD)lParam);
        break;
    case AfxSig_v_b_s:
        (pThis->*HandlerAs<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))((BOOL)wParam, (NCCALCSIZE_PARAMS*)lParam);
        break;
    case AfxSig_v_b_W_W:
        // WM_MDIACTIVATE to a child: wParam the child losing activation, lParam the one gaining it.
        (pThis->*HandlerAs<void (CWnd::*)(BOOL, CWnd*, CWnd*)>(pfn))(
            m_hWnd == (HWND)lParam, CWnd::FromHandle((HWND)lParam), CWnd::FromHandle((HWND)wParam));
        break;
    // Sizes are never negative, so the two halves are used as unsigned words.
    case AfxSig_v_u_ii:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, int, int)>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    // Positions can be negative, so here each half is sign-extended, unlike the sizes above.
    case AfxSig_v_ii:
        (pThis->*HandlerAs<void (CWnd::*)(int, int)>(pfn))((short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    case AfxSig_v_u_p:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, PointFromLParam(lParam));
        break;
    case AfxSig_v_W_p:
        (pThis->*HandlerAs<void (CWnd::*)(CWnd*, CPoint)>(pfn))(CWnd::FromHandle((HWND)wParam), PointFromLParam(lParam));
        break;
    // WM_CAPTURECHANGED names the other window in lParam, while the other messages with this
    // signature name it in wParam.
    case AfxSig_v_W:
        (pThis->*HandlerAs<void (CWnd::*)(CWnd*)>(pfn))(
            CWnd::FromHandle((HWND)(message == WM_CAPTURECHANGED ? lParam : (LPARAM)wParam)));
        break;
    case AfxSig_v_u_W:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, CWnd*)>(pfn))((UINT)wParam, CWnd::FromHandle((HWND)lParam));
        break;
    case AfxSig_v_u_W_b:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(
            LOWORD(wParam), CWnd::FromHandle((HWND)lParam), (BOOL)HIWORD(wParam));
        break;
    // The thumb position in these messages has only 16 bits. A window with a longer scroll range
    // has to ask GetScrollInfo for the full value.
    case AfxSig_v_u_u_W:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
            LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle((HWND)lParam)));
        break;
    case AfxSig_v_uu:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
        break;
    case AfxSig_v_u_u_u:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_M:
        (pThis->*HandlerAs<void (CWnd::*)(CMenu*)>(pfn))(CMenu::FromHandle((HMENU)wParam));
        break;
    case AfxSig_v_M_u_b:
        (pThis->*HandlerAs<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(
            CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_v_u_u_hm:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(LOWORD(wParam), HIWORD(wParam), (HMENU)lParam);
        break;
    case AfxSig_v_i_s:
        (pThis->*HandlerAs<void (CWnd::*)(int, void*)>(pfn))((int)wParam, (void*)lParam);
        // WM_MEASUREITEM and WM_DRAWITEM answer TRUE when handled.
        lResult = TRUE;
        break;
    case AfxSig_v_i_s_st:
        (pThis->*HandlerAs<void (CWnd::*)(int, LPSTYLESTRUCT)>(pfn))((int)wParam, (LPSTYLESTRUCT)lParam);
        break;
    case AfxSig_v_s:
        (pThis->*HandlerAs<void (CWnd::*)(void*)>(pfn))((void*)lParam);
        // The handler returns nothing, but the sender of these three messages expects TRUE once
        // they are processed.
        if (message == WM_DRAWITEM + WM_REFLECT_BASE || message == WM_MEASUREITEM + WM_REFLECT_BASE ||
            message == WM_DELETEITEM + WM_REFLECT_BASE)
            lResult = TRUE;
        break;
    case AfxSig_v_u_s:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, void*)>(pfn))((UINT)wParam, (void*)lParam);
        // TRUE tells the system that the drag rectangle behind lParam was processed, so changes
        // the handler made to it are used.
        if (message == WM_SIZING || message == WM_MOVING)
            lResult = TRUE;
        break;
    case AfxSig_v_u_l:
        (pThis->*HandlerAs<void (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    case AfxSig_v_hd:
        (pThis->*HandlerAs<void (CWnd::*)(HDROP)>(pfn))((HDROP)wParam);
        break;
    case AfxSig_v_str:
        (pThis->*HandlerAs<void (CWnd::*)(LPCTSTR)>(pfn))((LPCTSTR)lParam);
        break;
    case AfxSig_u_u_l:
        lResult = (pThis->*HandlerAs<UINT (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    case AfxSig_v_thumb:
        // The thumbnail's largest size: width in the high word, height in the low word.
        (pThis->*HandlerAs<void (CWnd::*)(int, int)>(pfn))(HIWORD(lParam), LOWORD(lParam));
        break;
    default:
        // An unknown signature leaves the message to default processing, since there is no type
        // with which the handler could be called.
        return FALSE;
    }

    // Callers that need no answer pass NULL, as the reflection of draw and scroll messages does.
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

//////////////////////////////////////////////////////////////////////////////
// Commands, notifications and their reflection

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the command or control id, the high word the notification code. A NULL
    // lParam marks a menu item or accelerator, for which the code is replaced by CN_COMMAND below.
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);

    if (hWndCtrl == NULL) {
        // A menu item or an accelerator: make sure the command is still enabled before it runs (an
        // accelerator of a greyed item arrives all the same).
        if (nID == 0)
            return FALSE;
        // The question goes along the same route as the command itself, so the update handler that
        // greys the menu item also blocks the shortcut.
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, NULL);
        // TRUE reports the disabled command as dealt with, so it is not passed on to default
        // processing.
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        if (AfxGetWinThreadState()->hLockoutNotifyWindow == m_hWnd)
            return TRUE;   // control notifications are dropped while UpdateData runs
        // The control's own object has the first chance.
        CWnd* pChild = CWnd::FromHandlePermanent(hWndCtrl);
        // Nothing more happens in the parent when the control's object returns TRUE. To let both
        // react, its handler has to return FALSE.
        if (pChild != NULL && pChild->OnChildNotify(WM_COMMAND, wParam, lParam, NULL))
            return TRUE;
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

// Offers the notification to the sending control's object first and to this window's message map
// second, as OnCommand does.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    HWND hWndCtrl = pNMHDR->hwndFrom;
    // The id is the sending window's (a tooltip's is 0); idFrom may be a tool's id or handle.
    UINT nID = (UINT)::GetDlgCtrlID(hWndCtrl);
    int nCode = (int)pNMHDR->code;

    if (AfxGetWinThreadState()->hLockoutNotifyWindow == m_hWnd)
        return TRUE;
    CWnd* pChild = CWnd::FromHandlePermanent(hWndCtrl);
    // A window can receive a notification it sent itself. It is then handled as the parent only
    // and not reflected back to the same object.
    if (pChild != NULL && pChild != this && pChild->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;

    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    // The message number travels in the high word, so that a notification is not confused with a
    // command code. NM_CLICK is -2, its low word is 0xFFFE, and with WM_NOTIFY, 0x004E, the value
    // is 0x004EFFFE.
    return OnCmdMsg(nID, MAKELONG(nCode, WM_NOTIFY), &notify, NULL);
}

// Runs in the control's object when its parent receives a message about it. Overrides return TRUE
// to keep the message from the parent's own handlers.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Adds WM_REFLECT_BASE to the message number, so that a control's map can tell a message about
// itself from one sent by its own children. The calls are qualified with CWnd:: and so bypass
// overrides of OnWndMsg and OnCmdMsg.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND: {
        int nCode = HIWORD(wParam);
        // The id is 0 because a reflected handler belongs to the control's class and must work
        // whatever id the control has in its parent.
        if (CWnd::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), NULL, NULL)) {
            if (pResult != NULL)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        AFX_NOTIFY notify;
        notify.pResult = pResult;
        notify.pNMHDR = pNMHDR;
        return CWnd::OnCmdMsg(0, MAKELONG((int)pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            // A structure on the stack is enough, since the handler finishes before OnWndMsg
            // returns. The control type is taken here because the separate message number is lost
            // by the reflection.
            AFX_CTLCOLOR ctl;
            ctl.hWnd = (HWND)lParam;
            ctl.hDC = (HDC)wParam;
            ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
            return CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, (LPARAM)&ctl, pResult);
        }
        return FALSE;
    }
}

// Reflects the message the thread is now handling, so it is of use only inside the parent's
// handler for that message. A child without an attached object gives FALSE.
BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
    if (pWnd == NULL)
        return FALSE;
    return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG& msg = AfxGetWinThreadState()->lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

//////////////////////////////////////////////////////////////////////////////
// CWnd's own message map: reflection of child messages and the end of the window's life

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_DELETEITEM()
    ON_WM_COMPAREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_CHARTOITEM()
    ON_WM_VKEYTOITEM()
    ON_WM_PARENTNOTIFY()
    ON_WM_NCDESTROY()
    ON_MESSAGE(WM_GETOBJECT, &CWnd::OnGetObject)
END_MESSAGE_MAP()

namespace {

// Hands a message about a child to the child's own object; TRUE when that object handled it.
BOOL ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Temporary objects are not considered: a plain CWnd made for a handle has no handlers of the
    // control's class.
    CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
    return pChild != NULL && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

} // namespace

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_MENU) {
        // For menus the system puts the menu handle into hwndItem, so it must not be looked up as
        // a window.
        CMenu* pMenu = CMenu::FromHandlePermanent((HMENU)lpDrawItemStruct->hwndItem);
        if (pMenu != NULL) {
            pMenu->DrawItem(lpDrawItemStruct);
            return;
        }
    } else if (ReflectToChild(lpDrawItemStruct->hwndItem, WM_DRAWITEM, (WPARAM)nIDCtl, (LPARAM)lpDrawItemStruct, NULL)) {
        return;
    }
    Default();
}

// This structure has no window handle, so the control is found through its id. Menus, which have
// no such child, go straight to default processing.
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType != ODT_MENU &&
        ReflectToChild(::GetDlgItem(m_hWnd, nIDCtl), WM_MEASUREITEM, (WPARAM)nIDCtl, (LPARAM)lpMeasureItemStruct, NULL))
        return;
    Default();
}

void CWnd::OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (ReflectToChild(lpDeleteItemStruct->hwndItem, WM_DELETEITEM, (WPARAM)nIDCtl, (LPARAM)lpDeleteItemStruct, NULL))
        return;
    Default();
}

int CWnd::OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    LRESULT lResult = 0;
    // Unlike drawing, a comparison has an answer to bring back: the result orders two items and
    // must reach the control that asked.
    if (ReflectToChild(lpCompareItemStruct->hwndItem, WM_COMPAREITEM, (WPARAM)nIDCtl, (LPARAM)lpCompareItemStruct,
                       &lResult))
        return (int)lResult;
    return (int)Default();
}

int CWnd::OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex)
{
    LRESULT lResult = 0;
    HWND hWndList = reinterpret_cast<CWnd*>(pListBox)->GetSafeHwnd();
    // OnWndMsg has already split wParam, so it is put together again in the layout the message
    // had. The same is done for the key and scroll messages below.
    if (ReflectToChild(hWndList, WM_CHARTOITEM, MAKEWPARAM(nChar, nIndex), (LPARAM)hWndList, &lResult))
        return (int)lResult;
    return (int)Default();
}

int CWnd::OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex)
{
    LRESULT lResult = 0;
    HWND hWndList = reinterpret_cast<CWnd*>(pListBox)->GetSafeHwnd();
    if (ReflectToChild(hWndList, WM_VKEYTOITEM, MAKEWPARAM(nKey, nIndex), (LPARAM)hWndList, &lResult))
        return (int)lResult;
    return (int)Default();
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    LRESULT lResult = 0;
    HWND hWndChild = pWnd->GetSafeHwnd();
    // A window may be asked for its own colours, as a dialog is; reflecting that would lead to its
    // own object again. For a real child the message number is rebuilt from the control type.
    if (hWndChild != m_hWnd &&
        ReflectToChild(hWndChild, WM_CTLCOLORMSGBOX + nCtlColor, (WPARAM)pDC->GetSafeHdc(), (LPARAM)hWndChild, &lResult))
        return (HBRUSH)lResult;
    return (HBRUSH)Default();
}

void CWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    HWND hWndBar = reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd();
    // A NULL bar means that the window's own scroll bar moved, and then there is no child to
    // reflect to.
    if (hWndBar != NULL && ReflectToChild(hWndBar, WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), (LPARAM)hWndBar, NULL))
        return;
    Default();
}

void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    HWND hWndBar = reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd();
    if (hWndBar != NULL && ReflectToChild(hWndBar, WM_VSCROLL, MAKEWPARAM(nSBCode, nPos), (LPARAM)hWndBar, NULL))
        return;
    Default();
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    // Only for creation and destruction is lParam a window handle; for mouse clicks it holds
    // coordinates and must not be looked up.
    if ((LOWORD(message) == WM_CREATE || LOWORD(message) == WM_DESTROY) &&
        ReflectToChild((HWND)lParam, WM_PARENTNOTIFY, (WPARAM)message, lParam, NULL))
        return;
    Default();
}

// Last message of the window. The helpers that keep a link to the window are told first, then
// default processing runs, then the object is detached, and PostNcDestroy comes last. The order
// matters: the helpers need m_hWnd, and after PostNcDestroy the object may not exist.
void CWnd::OnNcDestroy()
{
    // The window of the thread's message loop is gone: the loop ends.
    if (CWinThread* pThread = AfxGetThread()) {
        if (pThread->m_pMainWnd == this) {
            AfxPostQuitMessage(0);
            pThread->m_pMainWnd = NULL;
        }
        if (pThread->m_pActiveWnd == this)
            pThread->m_pActiveWnd = NULL;
    }
    AfxToolTipWindowGone(m_hWnd);
    AfxReleaseAccessibility(this);
    if (m_pDropTarget != NULL)
        AfxRevokeDropTarget(m_pDropTarget);

    // Default processing, then give the window its original procedure back and detach.
    HWND hWnd = m_hWnd;
    WNDPROC pfnWndProc = (WNDPROC)::GetWindowLongPtr(hWnd, GWLP_WNDPROC);
    Default();
    // If the procedure changed while default processing ran, someone else has already replaced it,
    // and putting the old one back would undo that.
    if ((WNDPROC)::GetWindowLongPtr(hWnd, GWLP_WNDPROC) == pfnWndProc) {
        WNDPROC pfnSuper = *GetSuperWndProcAddr();
        if (pfnSuper != NULL)
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)pfnSuper);
    }
    Detach();
    PostNcDestroy();   // may delete this
}

// Override point for objects made with new, which delete themselves here. It is also called by the
// creation methods when no window came into being, so it must not rely on m_hWnd.
void CWnd::PostNcDestroy()
{
}

//////////////////////////////////////////////////////////////////////////////
// Default handlers

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
// These base handlers ignore their parameters and repeat the original message. An override passes
// changes on only through a structure the message points to, such as WINDOWPOS, because that
// structure is shared with the message.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return (BOOL)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
LRESULT CWnd::OnPrintClient(CDC*, UINT) { return Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnChildActivate() { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return (BOOL)Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnWinIniChange(LPCTSTR) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnFontChange() { Default(); }
void CWnd::OnTimeChange() { Default(); }
LRESULT CWnd::OnThemeChanged() { return Default(); }
BOOL CWnd::OnQueryEndSession() { return (BOOL)Default(); }
void CWnd::OnEndSession(BOOL) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return (HCURSOR)Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return (BOOL)Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return (BOOL)Default(); }
void CWnd::OnEnterSizeMove() { Default(); }
void CWnd::OnExitSizeMove() { Default(); }
void CWnd::OnEnterIdle(UINT, CWnd*) { Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseLeave() { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnMouseHWheel(UINT, short, CPoint) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnDeadChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
LRESULT CWnd::OnMenuChar(UINT, UINT, CMenu*) { return Default(); }
void CWnd::OnEnterMenuLoop(BOOL) { Default(); }
void CWnd::OnExitMenuLoop(BOOL) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return (BOOL)Default(); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
UINT CWnd::OnPowerBroadcast(UINT, LPARAM) { return (UINT)Default(); }
void CWnd::OnUpdateUIState(UINT, UINT) { Default(); }
void CWnd::OnChangeUIState(UINT, UINT) { Default(); }
void CWnd::OnCompositionChanged() { Default(); }
void CWnd::OnSendIconicThumbnail(int, int) { Default(); }
void CWnd::OnSendIconicLivePreviewBitmap() { Default(); }

//////////////////////////////////////////////////////////////////////////////
// Window classes

const TCHAR _afxWnd[] = _T("AfxWnd");
const TCHAR _afxWndControlBar[] = _T("AfxControlBar");
const TCHAR _afxWndMDIFrame[] = _T("AfxMDIFrame");
const TCHAR _afxWndFrameOrView[] = _T("AfxFrameOrView");
const TCHAR _afxWndOleControl[] = _T("AfxOleControl");

// A class already registered under the name counts as success. Its style, brush and icon are not
// compared, so the name has to stand for the attributes.
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASS wndcls;
    if (::GetClassInfo(lpWndClass->hInstance, lpWndClass->lpszClassName, &wndcls))
        return TRUE;   // already registered
    return ::RegisterClass(lpWndClass) != 0;
}

// Builds the class name from the attributes, so that equal requests share one class. The returned
// text lies in a buffer of the thread that the next call overwrites, so copy it before asking for
// another class.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    HINSTANCE hInst = AfxGetInstanceHandle();
    LPTSTR lpszName = pState->szTempClassName;
    // With style CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, which is 8 + 2 + 1, the short form is the
    // module address followed by ":b".
    if (hCursor == NULL && hbrBackground == NULL && hIcon == NULL)
        _sntprintf(lpszName, _countof(pState->szTempClassName) - 1, _T("Afx:%p:%x"), (void*)hInst, nClassStyle);
    else
        _sntprintf(lpszName, _countof(pState->szTempClassName) - 1, _T("Afx:%p:%x:%p:%p:%p"), (void*)hInst,
                   nClassStyle, (void*)hCursor, (void*)hbrBackground, (void*)hIcon);
    // _sntprintf writes no terminator when the text fills the count it was given.
    lpszName[_countof(pState->szTempClassName) - 1] = 0;

    WNDCLASS wndcls = {};
    if (::GetClassInfo(hInst, lpszName, &wndcls))
        return lpszName;
    wndcls.style = nClassStyle;
    // The class has the system's default procedure. The creation hook replaces it for each window
    // and keeps it as the former procedure.
    wndcls.lpfnWndProc = ::DefWindowProc;
    wndcls.hInstance = hInst;
    wndcls.hIcon = hIcon;
    wndcls.hCursor = hCursor;
    wndcls.hbrBackground = hbrBackground;
    wndcls.lpszClassName = lpszName;
    if (!AfxRegisterClass(&wndcls))
        AfxThrowResourceException();
    return lpszName;
}

BOOL AFXAPI AfxDeferRegisterClass(LONG fToRegister)
{
    AFX_WIN_MODULE_STATE* pModuleState = AfxGetWinModuleState();
    // The whole set must be present; if one requested bit is missing, the full request is passed
    // on, which does no harm because registered classes are accepted again.
    if ((pModuleState->fRegisteredClasses & fToRegister) == fToRegister)
        return TRUE;
    return AfxEndDeferRegisterClass(fToRegister);
}

// Registers each class named by a bit and reports success only if all requested bits succeeded.
// One structure is reused by all blocks, so each block must reset what an earlier one may have
// left in it.
BOOL AFXAPI AfxEndDeferRegisterClass(LONG fToRegister)
{
    AFX_WIN_MODULE_STATE* pModuleState = AfxGetWinModuleState();
    HINSTANCE hInst = AfxGetInstanceHandle();
    LONG fRegisteredClasses = 0;

    WNDCLASS wndcls = {};
    wndcls.lpfnWndProc = ::DefWindowProc;
    wndcls.hInstance = hInst;
    wndcls.hCursor = ::LoadCursor(NULL, IDC_ARROW);

    if (fToRegister & AFX_WND_REG) {
        wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wndcls.lpszClassName = _afxWnd;
        if (AfxRegisterClass(&wndcls))
            fRegisteredClasses |= AFX_WND_REG;
    }
    if (fToRegister & AFX_WNDCONTROLBAR_REG) {
        wndcls.style = 0;
        // A system colour index used as a brush needs 1 added, so that index 0 is not taken for
        // NULL, which means no background brush.
        wndcls.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wndcls.lpszClassName = _afxWndControlBar;
        if (AfxRegisterClass(&wndcls))
            fRegisteredClasses |= AFX_WNDCONTROLBAR_REG;
    }
    if (fToRegister & AFX_WNDMDIFRAME_REG) {
        wndcls.style = CS_DBLCLKS;
        // Removes the brush the control bar block may have set; without it this class would erase
        // in the button colour when both are requested together.
        wndcls.hbrBackground = NULL;
        wndcls.hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDI_STD_MDIFRAME));
        // The program can supply its own icon under the standard id; the system's application icon
        // is the substitute.
        if (wndcls.hIcon == NULL)
            wndcls.hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
        wndcls.lpszClassName = _afxWndMDIFrame;
        if (AfxRegisterClass(&wndcls))
            fRegisteredClasses |= AFX_WNDMDIFRAME_REG;
    }
    if (fToRegister & AFX_WNDFRAMEORVIEW_REG) {
        wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wndcls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wndcls.hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDI_STD_FRAME));
        if (wndcls.hIcon == NULL)
            wndcls.hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
        wndcls.lpszClassName = _afxWndFrameOrView;
        if (AfxRegisterClass(&wndcls))
            fRegisteredClasses |= AFX_WNDFRAMEORVIEW_REG;
    }
    if (fToRegister & AFX_WNDOLECONTROL_REG) {
        wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wndcls.hbrBackground = NULL;
        wndcls.hIcon = NULL;
        wndcls.lpszClassName = _afxWndOleControl;
        if (AfxRegisterClass(&wndcls))
            fRegisteredClasses |= AFX_WNDOLECONTROL_REG;
    }
    if (fToRegister & AFX_WNDCOMMCTL_BAR_REG) {
        INITCOMMONCONTROLSEX init = { sizeof(init), ICC_BAR_CLASSES };
        if (::InitCommonControlsEx(&init))
            fRegisteredClasses |= AFX_WNDCOMMCTL_BAR_REG;
    }
    if (fToRegister & AFX_WNDCOMMCTL_COOL_REG) {
        INITCOMMONCONTROLSEX init = { sizeof(init), ICC_COOL_CLASSES };
        if (::InitCommonControlsEx(&init))
            fRegisteredClasses |= AFX_WNDCOMMCTL_COOL_REG;
    }
    // Either bit loads the same set of control classes, but only the bits asked for are recorded
    // as registered.
    if (fToRegister & (AFX_WNDCOMMCTLS_REG | AFX_WNDCOMMCTL_UPDOWN_REG)) {
        INITCOMMONCONTROLSEX init = { sizeof(init), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES |
                                                        ICC_COOL_CLASSES | ICC_INTERNET_CLASSES | ICC_LINK_CLASS };
        if (::InitCommonControlsEx(&init))
            fRegisteredClasses |= (fToRegister & (AFX_WNDCOMMCTLS_REG | AFX_WNDCOMMCTL_UPDOWN_REG));
    }

    // Partial success is kept. If two classes are requested and one fails, the good one is
    // remembered while the result is FALSE.
    pModuleState->fRegisteredClasses |= fRegisteredClasses;
    return (fToRegister & ~fRegisteredClasses) == 0;
}

//////////////////////////////////////////////////////////////////////////////
// Creation and destruction

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    // A CWnd created this way is always a child window.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, (LPVOID)pContext);
}

// The rectangle's right and bottom lie outside the window, so the size is a plain difference. For
// a child window the system takes the menu parameter as the control id, which is why nID is passed
// in its place.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    int nWidth = rect.right - rect.left;
    int nHeight = rect.bottom - rect.top;
    // The default rectangle stands for "let the system choose".
    if (rect.left == CW_USEDEFAULT) {
        nWidth = CW_USEDEFAULT;
        nHeight = CW_USEDEFAULT;
    }
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, nWidth, nHeight,
                    pParentWnd->GetSafeHwnd(), (HMENU)(UINT_PTR)nID, lpParam);
}

// Creates the window with this object attached from its first message. The object must not have a
// window yet.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    ASSERT(m_hWnd == NULL);
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;

    // An override may change any field, so the call below uses cs and not the parameters. When it
    // refuses, PostNcDestroy may delete the object, and nothing of it is touched afterwards.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                 cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // When the hook never fired the window never existed: no WM_NCDESTROY will clean up, so do it here.
    // Otherwise a failed creation has already run OnNcDestroy and PostNcDestroy (which may delete this).
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    // The local handle is tested and not m_hWnd, because after a failed creation the object may
    // already be deleted.
    return hWnd != NULL;
}

// Returns the locked template, or NULL when a step fails, and through hInst the module it was
// found in, which the creation call needs too. Locked resources need no release.
LPCDLGTEMPLATE AFXAPI AfxLoadDialogTemplate(LPCTSTR lpszTemplateName, HINSTANCE& hInst, DWORD* pcbTemplate)
{
    hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HRSRC hResource = ::FindResource(hInst, lpszTemplateName, RT_DIALOG);
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
    LPCDLGTEMPLATE lpTemplate = hTemplate != NULL ? (LPCDLGTEMPLATE)::LockResource(hTemplate) : NULL;
    if (pcbTemplate != NULL)
        *pcbTemplate = lpTemplate != NULL ? ::SizeofResource(hInst, hResource) : 0;
    return lpTemplate;
}

BOOL CWnd::CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    HINSTANCE hInst = NULL;
    LPCDLGTEMPLATE lpTemplate = AfxLoadDialogTemplate(lpszTemplateName, hInst);
    if (lpTemplate == NULL)
        return FALSE;
    if (!CreateDlgIndirect(lpTemplate, pParentWnd, hInst))
        return FALSE;
    // The initial strings go to the dialog's list and combo boxes, which exist only now. A failure
    // here does not undo the creation.
    ExecuteDlgInit(lpszTemplateName);
    return TRUE;
}

BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (lpDialogTemplate == NULL)
        return FALSE;
    if (hInst == NULL)
        hInst = AfxGetResourceHandle();
    // Templates may hold common controls.
    AfxDeferRegisterClass(AFX_WNDCOMMCTLS_REG);
    // No OLE-control manager strips the template, so the window is made from the template as given.
    _AFX_OCC_DIALOG_INFO occInfo = {lpDialogTemplate, lpDialogTemplate};
    // The structure is a local variable, so an override may use the pointer only while the dialog
    // is being created.
    SetOccDialogInfo(&occInfo);
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
    // The same rule as in CreateEx: clean up here only when the hook never attached the object.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    return hWnd != NULL;
}

BOOL CWnd::SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* /*pOccDialogInfo*/)
{
    return FALSE;
}

// Last chance to change the creation data. A NULL class selects the library's general window
// class, registered on first use.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL) {
        VERIFY(AfxDeferRegisterClass(AFX_WND_REG));
        cs.lpszClass = _afxWnd;
    }
    return TRUE;
}

// Everything needed later is read before the call, because a permanent object may have been
// deleted by the time ::DestroyWindow returns. Only a non-permanent one is touched afterwards.
BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    // A permanent object is detached by WM_NCDESTROY (and may be deleted there); a temporary one or one that
    // is not subclassed keeps its handle, which is cleared here.
    bool bPermanent = FromHandlePermanent(m_hWnd) == this;
    HWND hWndOrig = m_hWnd;
    BOOL bResult = ::DestroyWindow(hWndOrig);
    if (!bPermanent)
        Detach();
    return bResult;
}

// Turns a wanted client rectangle into the window rectangle that surrounds it. With adjustBorder
// the sunken client edge is left out of the calculation.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD dwExStyle = GetExStyle();
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

BOOL CWnd::CheckAutoCenter()
{
    return TRUE;
}

// Bits are removed before others are added, so a bit named in both ends up set: style 5 with
// remove 1 and add 2 becomes 6. FALSE means that nothing changed, not that the call failed.
BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongPtr(hWnd, GWL_STYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtr(hWnd, GWL_STYLE, (LONG_PTR)(LONG)dwNewStyle);
    // The system keeps the old frame until told otherwise; SWP_FRAMECHANGED in nFlags makes it
    // compute the frame again. Position, size and order stay as they are.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongPtr(hWnd, GWL_EXSTYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtr(hWnd, GWL_EXSTYLE, (LONG_PTR)(LONG)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Pre-translation

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip only watches here. FALSE lets the message go on to normal dispatch, while an
    // override returns TRUE to use it up.
    if (m_nFlags & (WF_TOOLTIPS | WF_TRACKINGTOOLTIPS))
        FilterToolTipMessage(pMsg);
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // From the message's window up through its parents, each window with an object gets a chance.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // The stop window is tested after its own turn, so it still gets the message while its
        // parents do not.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// TRUE means the dialog manager has already processed the message, so the caller must not dispatch
// it again.
BOOL CWnd::PreTranslateInput(LPMSG lpMsg)
{
    // Only keyboard and mouse input goes through the dialog manager.
    if ((lpMsg->message < WM_KEYFIRST || lpMsg->message > WM_KEYLAST) &&
        (lpMsg->message < WM_MOUSEFIRST || lpMsg->message > WM_MOUSELAST))
        return FALSE;
    return ::IsDialogMessage(m_hWnd, lpMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Window tree

void PASCAL CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                           BOOL bOnlyPerm)
{
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        // With bOnlyPerm the object's handlers are called directly, without going through the
        // window procedure. Windows without an object are passed over, but their children are
        // still visited.
        if (bOnlyPerm) {
            CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
            if (pWnd != NULL)
                AfxCallWndProc(pWnd, pWnd->m_hWnd, message, wParam, lParam);
        } else {
            ::SendMessage(hWndChild, message, wParam, lParam);
        }
        if (bDeep && ::GetTopWindow(hWndChild) != NULL)
            SendMessageToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

// Searches direct children by id first and then each child's own subtree, in z-order. With
// bOnlyPerm a match without an attached object does not end the search.
CWnd* PASCAL CWnd::GetDescendantWindow(HWND hWnd, int nID, BOOL bOnlyPerm)
{
    // Direct children first; among those, a child whose own child has the same id gives way to it (a
    // splitter and its first pane share AFX_IDW_PANE_FIRST).
    HWND hWndChild = ::GetDlgItem(hWnd, nID);
    if (hWndChild != NULL) {
        if (::GetTopWindow(hWndChild) != NULL) {
            CWnd* pWnd = GetDescendantWindow(hWndChild, nID, bOnlyPerm);
            if (pWnd != NULL)
                return pWnd;
        }
        if (!bOnlyPerm)
            return CWnd::FromHandle(hWndChild);
        if (CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild))
            return pWnd;
    }
    for (hWndChild = ::GetTopWindow(hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        CWnd* pWnd = GetDescendantWindow(hWndChild, nID, bOnlyPerm);
        if (pWnd != NULL)
            return pWnd;
    }
    return NULL;
}

BOOL CWnd::IsFrameWnd() const
{
    return IsKindOf(RUNTIME_CLASS(CFrameWnd));
}

// Starts at the parent, so a frame asking for its parent frame does not get itself.
CFrameWnd* CWnd::GetParentFrame() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    for (CWnd* pParentWnd = GetParent(); pParentWnd != NULL; pParentWnd = pParentWnd->GetParent()) {
        if (pParentWnd->IsFrameWnd())
            return (CFrameWnd*)pParentWnd;
    }
    return NULL;
}

// For callers that cannot go on without a frame: a missing one ends in the library's validity
// check and not in a NULL result.
CFrameWnd* CWnd::EnsureParentFrame() const
{
    CFrameWnd* pFrame = GetParentFrame();
    ENSURE_VALID(pFrame);
    return pFrame;
}

// Unlike GetParentFrame, this may return the window itself. An MDI child frame leads to the main
// frame, because the climb goes on until no frame is left above.
CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    CFrameWnd* pFrameWnd = IsFrameWnd() ? (CFrameWnd*)this : GetParentFrame();
    if (pFrameWnd != NULL) {
        CFrameWnd* pTemp;
        while ((pTemp = pFrameWnd->GetParentFrame()) != NULL)
            pFrameWnd = pTemp;
    }
    return pFrameWnd;
}

namespace {

// GetParent alone would not do, because it returns no owner for an overlapped window. The style
// decides which of the two links to follow.
HWND ParentOrOwner(HWND hWnd)
{
    if (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD)
        return ::GetParent(hWnd);
    return ::GetWindow(hWnd, GW_OWNER);
}

} // namespace

// Climbs through parents and owners alike. For a button in a dialog owned by the main frame the
// result is the frame, not the dialog.
CWnd* CWnd::GetTopLevelParent() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    HWND hWndParent = m_hWnd;
    HWND hWndT;
    while ((hWndT = ParentOrOwner(hWndParent)) != NULL)
        hWndParent = hWndT;
    return CWnd::FromHandle(hWndParent);
}

// Follows owner links only. A child window has no owner, so for it the result is the window
// itself.
CWnd* CWnd::GetTopLevelOwner() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    HWND hWndOwner = m_hWnd;
    HWND hWndT;
    while ((hWndT = ::GetWindow(hWndOwner, GW_OWNER)) != NULL)
        hWndOwner = hWndT;
    return CWnd::FromHandle(hWndOwner);
}

// Climbs only while the window is a child, and so stops at the dialog in the example of a button
// in an owned dialog.
CWnd* CWnd::GetParentOwner() const
{
    if (GetSafeHwnd() == NULL)
        return NULL;
    HWND hWndParent = m_hWnd;
    HWND hWndT;
    while ((::GetWindowLongPtr(hWndParent, GWL_STYLE) & WS_CHILD) && (hWndT = ::GetParent(hWndParent)) != NULL)
        hWndParent = hWndT;
    return CWnd::FromHandle(hWndParent);
}

// An owner set explicitly takes precedence over the parent.
CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner != NULL ? CWnd::FromHandle(m_hWndOwner) : GetParent();
}

BOOL CWnd::IsTopParentActive() const
{
    CWnd* pWndTopLevel = GetTopLevelParent();
    // Comparing with the last active popup makes this TRUE also when a dialog owned by the
    // top-level window is in front.
    return pWndTopLevel != NULL && ::GetForegroundWindow() == ::GetLastActivePopup(pWndTopLevel->m_hWnd);
}

// Finds an owner for a dialog or message box. With pWndTop it may also disable the topmost window,
// which the caller must enable again afterwards, as DoMessageBox does.
CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    HWND hParent = pParent->GetSafeHwnd();
    HWND hWnd = hParent;
    if (hWnd == NULL)
        hWnd = AfxGetMainWnd()->GetSafeHwnd();
    // A popup cannot be owned by a child window.
    while (hWnd != NULL && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    HWND hWndTop = hWnd;
    // Climbs to the topmost parent or owner, since that is the window the user could still click
    // beside the box.
    for (HWND hWndTemp = hWnd; hWndTemp != NULL; hWndTemp = ::GetParent(hWndTop))
        hWndTop = hWndTemp;
    // Only without an explicit parent is the active popup chosen. If dialog D of frame F is
    // active, the new box is owned by D, and F is the window to disable.
    if (hParent == NULL && hWnd != NULL)
        hWnd = ::GetLastActivePopup(hWnd);
    if (pWndTop != NULL) {
        // A window already disabled is reported as NULL, so that the caller does not enable what
        // someone else has disabled.
        if (hWndTop != NULL && ::IsWindowEnabled(hWndTop) && hWndTop != hWnd) {
            *pWndTop = hWndTop;
            ::EnableWindow(hWndTop, FALSE);
        } else {
            *pWndTop = NULL;
        }
    }
    return CWnd::FromHandle(hWnd);
}

//////////////////////////////////////////////////////////////////////////////
// Thin helpers that need a little more than one call

void CWnd::GetWindowText(CString& rString) const
{
    // The reported length may be larger than the real text, so ReleaseBuffer sets the final length
    // from the terminator. The count passed to the system includes room for that terminator.
    int nLen = ::GetWindowTextLength(m_hWnd);
    LPTSTR pBuffer = rString.GetBufferSetLength(nLen);
    ::GetWindowText(m_hWnd, pBuffer, nLen + 1);
    rString.ReleaseBuffer();
}

// A missing control gives an empty string and 0, the same as a control without text.
int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    if (hWnd != NULL) {
        int nLen = ::GetWindowTextLength(hWnd);
        ::GetWindowText(hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
        rString.ReleaseBuffer();
    }
    return rString.GetLength();
}

// The ids of the group must be consecutive and ascending. A result of 0 means that no button is
// checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; nID++) {
        if (::IsDlgButtonChecked(m_hWnd, nID))
            return nID;
    }
    return 0;
}

// The window only remembers the handle, so the font object must live as long as the window uses
// it.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessage(m_hWnd, WM_SETFONT, (WPARAM)(HFONT)pFont->GetSafeHandle(), bRedraw);
}

// The object may be a temporary one, so use it at once and do not store it.
CFont* CWnd::GetFont() const
{
    return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu());
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

BOOL CWnd::HiliteMenuItem(CMenu* pMenu, UINT nIDHiliteItem, UINT nHilite)
{
    return ::HiliteMenuItem(m_hWnd, pMenu->GetSafeHmenu(), nIDHiliteItem, nHilite);
}

// The rectangle is treated as two points, first left/top and then right/bottom.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
    ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
    // In a mirrored window x runs from right to left. If its client edge is at screen x 100,
    // client positions 10 and 30 become about 90 and 70, so the two are exchanged to keep left
    // below right.
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        LONG t = lpRect->left;
        lpRect->left = lpRect->right;
        lpRect->right = t;
    }
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
    ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        LONG t = lpRect->left;
        lpRect->left = lpRect->right;
        lpRect->right = t;
    }
}

// The DC belongs to the paint cycle and must be given back with EndPaint, not ReleaseDC.
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint));
}

// Pair each call with ReleaseDC. The CDC is only a wrapper for the handle, and letting it go does
// not release the DC.
CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, (HRGN)prgnClip->GetSafeHandle(), flags));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}

int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL bErase)
{
    return ::GetUpdateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase);
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase);
}

void CWnd::ValidateRgn(CRgn* pRgn)
{
    ::ValidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle());
}

// When neither rectangle nor region is given, the whole client area is meant.
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, (HRGN)prgnUpdate->GetSafeHandle(), flags);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                         LPRECT lpRectUpdate, UINT flags)
{
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip, (HRGN)prgnUpdate->GetSafeHandle(),
                            lpRectUpdate, flags);
}

void CWnd::Print(CDC* pDC, DWORD dwFlags) const
{
    ::SendMessage(m_hWnd, WM_PRINT, (WPARAM)pDC->GetSafeHdc(), (LPARAM)dwFlags);
}

void CWnd::PrintClient(CDC* pDC, DWORD dwFlags) const
{
    ::SendMessage(m_hWnd, WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), (LPARAM)dwFlags);
}

// Centres on the given window, or else on the parent or owner, and then moves the result inside
// the visible area. For a top-level window all values are screen coordinates; for a child they are
// client coordinates of its parent, since SetWindowPos expects them so.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD dwStyle = GetStyle();
    HWND hWndCenter = pAlternateOwner->GetSafeHwnd();
    if (pAlternateOwner == NULL) {
        hWndCenter = (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
        if (hWndCenter != NULL) {
            // The owner may name another window to centre on.
            HWND hWndTemp = (HWND)::SendMessage(hWndCenter, WM_QUERYCENTERWND, 0, 0);
            if (hWndTemp != NULL)
                hWndCenter = hWndTemp;
        }
    }

    CRect rcDlg;
    GetWindowRect(&rcDlg);
    CRect rcArea;
    CRect rcCenter;
    if (!(dwStyle & WS_CHILD)) {
        // Never centre on an invisible or minimised window.
        if (hWndCenter != NULL) {
            DWORD dwAlternateStyle = (DWORD)::GetWindowLongPtr(hWndCenter, GWL_STYLE);
            if (!(dwAlternateStyle & WS_VISIBLE) || (dwAlternateStyle & WS_MINIMIZE))
                hWndCenter = NULL;
        }
        MONITORINFO mi = {};
        mi.cbSize = sizeof(mi);
        if (hWndCenter == NULL) {
            // With nothing to centre on, the work area of the main window's monitor serves both as
            // centre and as limit; without a main window it is the primary monitor's.
            HWND hwDefault = AfxGetMainWnd()->GetSafeHwnd();
            ::GetMonitorInfo(::MonitorFromWindow(hwDefault, MONITOR_DEFAULTTOPRIMARY), &mi);
            rcCenter = mi.rcWork;
            rcArea = mi.rcWork;
        } else {
            ::GetWindowRect(hWndCenter, &rcCenter);
            ::GetMonitorInfo(::MonitorFromWindow(hWndCenter, MONITOR_DEFAULTTONEAREST), &mi);
            rcArea = mi.rcWork;
        }
    } else {
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        if (hWndCenter == NULL)
            hWndCenter = hWndParent;
        ::GetClientRect(hWndCenter, &rcCenter);
        ::MapWindowPoints(hWndCenter, hWndParent, (POINT*)&rcCenter, 2);
    }

    // Half the dialog's width is taken from the centre: with a centre area from 100 to 900 the
    // middle is 500, and a dialog 300 wide starts at 350.
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    // The right and bottom limits come first and the left and top ones second, so a dialog that is
    // too large keeps its upper left corner visible. At width 1200 in an area from 0 to 1000, -200
    // is corrected to 0.
    if (xLeft + rcDlg.Width() > rcArea.right)
        xLeft = rcArea.right - rcDlg.Width();
    if (xLeft < rcArea.left)
        xLeft = rcArea.left;
    if (yTop + rcDlg.Height() > rcArea.bottom)
        yTop = rcArea.bottom - rcDlg.Height();
    if (yTop < rcArea.top)
        yTop = rcArea.top;
    ::SetWindowPos(m_hWnd, NULL, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    if (lpszCaption == NULL)
        lpszCaption = AfxGetAppName();
    return ::MessageBox(GetSafeHwnd(), lpszText, lpszCaption, nType);
}

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    return NULL;   // windows scroll with their own scroll bars
}

namespace {

// The window and bar code that hold nBar of pWnd: a sibling scroll bar control when the window has one.
HWND ScrollBarTarget(const CWnd* pWnd, int& nBar)
{
    // nBar is changed through the reference, so the callers pass the right code along with the
    // returned window. SB_CTL means the window is a scroll bar control itself.
    if (nBar != SB_CTL) {
        CScrollBar* pScrollBar = pWnd->GetScrollBarCtrl(nBar);
        if (pScrollBar != NULL) {
            nBar = SB_CTL;
            return reinterpret_cast<CWnd*>(pScrollBar)->m_hWnd;
        }
    }
    return pWnd->m_hWnd;
}

} // namespace

// Fills in the structure size, but the caller must set fMask and the fields it names. The result
// is TRUE whatever the system call returns.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    HWND hWnd = ScrollBarTarget(this, nBar);
    lpScrollInfo->cbSize = sizeof(*lpScrollInfo);
    ::SetScrollInfo(hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    HWND hWnd = ScrollBarTarget(this, nBar);
    lpScrollInfo->cbSize = sizeof(*lpScrollInfo);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(hWnd, nBar, lpScrollInfo);
}

// Largest position the user can scroll to, which is less than the range's end when the thumb has a
// page size: with a maximum of 100 and a page of 11 it is 100 - 10 = 90.
int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info = {};
    int nMin = 0;
    int nMax = 0;
    GetScrollRange(nBar, &nMin, &nMax);
    if (GetScrollInfo(nBar, &info, SIF_PAGE) && info.nPage > 0)
        nMax -= std::max<int>((int)info.nPage - 1, 0);
    return nMax;
}

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    CScrollBar* pScrollBar = nBar == SB_BOTH ? NULL : GetScrollBarCtrl(nBar);
    // A separate scroll bar control is disabled and its range emptied; without one, the window's
    // own bar is shown or hidden.
    if (pScrollBar != NULL) {
        CWnd* pBar = reinterpret_cast<CWnd*>(pScrollBar);
        if (!bEnable)
            ::SetScrollRange(pBar->m_hWnd, SB_CTL, 0, 0, TRUE);
        ::EnableWindow(pBar->m_hWnd, bEnable);
        return;
    }
    if (nBar == SB_BOTH) {
        EnableScrollBarCtrl(SB_HORZ, bEnable);
        EnableScrollBarCtrl(SB_VERT, bEnable);
        return;
    }
    ::ShowScrollBar(m_hWnd, nBar, bEnable);
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

// The result is stored before the flag is cleared, since RunModalLoop returns it once it sees the
// flag gone. If no loop is running, only the result changes.
void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = (UINT)nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // The loop may be waiting for input, and it looks at the flag only after a message has
        // passed through.
        PostMessage(WM_NULL);   // wake the loop up
    }
}

// The parent is enabled before the dialog is destroyed. While it is disabled the system would
// activate some other window, perhaps of another program, when the dialog goes.
void AFXAPI AfxEndModalRun(CWnd* pWnd, HWND hWndParent, BOOL bEnableParent)
{
    pWnd->m_nFlags &= ~WF_CONTINUEMODAL;
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != NULL && pWnd->m_hWnd != NULL && ::GetActiveWindow() == pWnd->m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (pWnd->m_hWnd != NULL)
        pWnd->DestroyWindow();
}

int CWnd::RunModalLoop(DWORD dwFlags)
{
    // Runs messages until EndModalLoop; idle time sends WM_ENTERIDLE to the owner unless MLF_NOIDLEMSG,
    // and WM_KICKIDLE to the window unless MLF_NOKICKIDLE. MLF_SHOWONIDLE shows the window first.
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    // For a popup GetParent returns the owner, which is the window that receives WM_ENTERIDLE.
    HWND hWndParent = ::GetParent(m_hWnd);
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    CWinThread* pThread = AfxGetThread();
    MSG msg = {};
    HWND hWnd = m_hWnd;

    for (;;) {
        // Idle phase: repeats only while the queue is empty. PM_NOREMOVE leaves the message for
        // PumpMessage, which does the real fetching.
        while (bIdle && !::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (bShowIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // The owner is told once per idle period, on the pass where the count is still 0.
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && lIdleCount == 0)
                ::SendMessage(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)m_hWnd);
            // A zero answer to WM_KICKIDLE means there is no more idle work, and the loop then
            // waits in PumpMessage. The count passed along tells the receiver which pass it is.
            if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessage(m_hWnd, WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
                bIdle = FALSE;
        }
        do {
            BOOL bPumped = pThread != NULL ? pThread->PumpMessage() : AfxPumpMessage();
            if (!bPumped) {
                // PumpMessage used up WM_QUIT. It is posted again so that the outer loops end too,
                // not just this one.
                AfxPostQuitMessage(0);
                return -1;
            }
            if (bShowIdle && (msg.message == 0x118 || msg.message == WM_SYSKEYDOWN)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // The saved handle is tested because m_hWnd is cleared when the window is destroyed.
            if (!::IsWindow(hWnd) || !ContinueModal())
                goto ExitModal;
            // Only messages that may have changed something start a new idle period; which ones
            // those are is up to the thread.
            if (pThread != NULL && pThread->IsIdleMessage(&pThread->m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE));
    }
ExitModal:
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return (int)m_nModalResult;
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WinHelp(dwData, nCmd);
}

void CWnd::HtmlHelp(DWORD_PTR, UINT)
{
}

//////////////////////////////////////////////////////////////////////////////
// Dialog initialisation data (RT_DLGINIT): strings for list and combo boxes of a dialog template

namespace {

// Dialog initialisation data: records of WORD control id, WORD message (Win16 numbering: 0x0401 list box
// add string, 0x0403 combo box add string), DWORD length and that many bytes of ANSI text; a control id of
// 0 ends the list. Every length is checked against the end of the block.
BOOL RunDlgInit(HWND hWnd, const BYTE* p, const BYTE* pEnd)
{
    BOOL bSuccess = TRUE;
    while (p + sizeof(WORD) <= pEnd) {
        // The fields are copied with memcpy because a record follows the text of the one before
        // and so may start at an odd address.
        WORD nIDC;
        memcpy(&nIDC, p, sizeof(WORD));
        if (nIDC == 0)
            break;
        // The header takes 2 + 2 + 4 = 8 bytes. A block that ends within it is rejected as
        // damaged.
        if (pEnd - p < 8)
            return FALSE;
        WORD nMsg;
        DWORD dwLen;
        memcpy(&nMsg, p + 2, sizeof(WORD));
        memcpy(&dwLen, p + 4, sizeof(DWORD));
        p += 8;
        // The length is compared with the bytes that are left and not added to p, so a huge value
        // cannot overflow the pointer.
        if (dwLen > (DWORD)(pEnd - p))
            return FALSE;
        // A record with another message number is skipped by its length and does not count as an
        // error.
        UINT nMsgWin32 = nMsg == 0x0401 ? LB_ADDSTRING : nMsg == 0x0403 ? CB_ADDSTRING : 0;
        if (nMsgWin32 != 0) {
            const char* pText = reinterpret_cast<const char*>(p);
            // The text need not contain a terminator: strnlen stops at the record's end at the
            // latest.
            CStringA textA(pText, (int)strnlen(pText, dwLen));
            CString text(textA);
            // List and combo boxes report errors as negative values. The rest of the strings are
            // still added, and only the final result shows the failure.
            if (::SendDlgItemMessage(hWnd, nIDC, nMsgWin32, 0, (LPARAM)(LPCTSTR)text) < 0)
                bSuccess = FALSE;
        }
        // A record with 4 bytes of text takes 12 bytes in all, 8 of them already passed above.
        p += dwLen;
    }
    return bSuccess;
}

// The most a block handed over without its size is read (dialog data is small).
const size_t kMaxDlgInitBytes = 1 << 20;

} // namespace

// Runs the initialisation data stored under the same name as the dialog template. The dialog's
// controls must exist already.
BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName)
{
    if (lpszResourceName == NULL)
        return TRUE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCE(240));
    HRSRC hResource = ::FindResource(hInst, lpszResourceName, MAKEINTRESOURCE(240));
    if (hResource == NULL)
        return TRUE;   // no initialisation data is not an error
    HGLOBAL hData = ::LoadResource(hInst, hResource);
    const BYTE* pData = hData != NULL ? static_cast<const BYTE*>(::LockResource(hData)) : NULL;
    DWORD cbData = ::SizeofResource(hInst, hResource);
    if (pData == NULL)
        return FALSE;
    return RunDlgInit(m_hWnd, pData, pData + cbData);
}

// The size is not known here, so the block must end with a control id of 0; the limit only bounds
// how far the reading can go.
BOOL CWnd::ExecuteDlgInit(LPVOID lpResource)
{
    if (lpResource == NULL)
        return TRUE;
    const BYTE* pData = static_cast<const BYTE*>(lpResource);
    return RunDlgInit(m_hWnd, pData, pData + kMaxDlgInitBytes);
}

//////////////////////////////////////////////////////////////////////////////
// Layout of control bars and the remaining pane

void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect)
{
    HWND hWndParent = ::GetParent(hWnd);
    // In a query the layout has no deferred-move handle, and no window may be moved.
    if (lpLayout != NULL && lpLayout->hDWP == NULL)
        return;   // only asking for the free space

    // The current position is converted to the parent's client coordinates, the system in which
    // lpRect is given. A window already in place is not moved, which saves a repaint.
    CRect rectOld;
    ::GetWindowRect(hWnd, rectOld);
    ::MapWindowPoints(NULL, hWndParent, (LPPOINT)(LPRECT)rectOld, 2);
    if (::EqualRect(rectOld, lpRect))
        return;   // nothing to do

    if (lpLayout != NULL) {
        // DeferWindowPos may return a different handle, which has to replace the old one. If it
        // returns NULL, the test at the top makes later calls for this layout do nothing.
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, NULL, lpRect->left, lpRect->top,
                                          lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                                          SWP_NOACTIVATE | SWP_NOZORDER);
    } else {
        ::SetWindowPos(hWnd, NULL, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                       lpRect->bottom - lpRect->top, SWP_NOACTIVATE | SWP_NOZORDER);
    }
}

// Shares the client area among the control bars and gives what is left to one pane. Each bar
// answers WM_SIZEPARENT by cutting its part off layout.rect, so the windows' z-order decides who
// takes space first.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout;
    HWND hWndLeftOver = NULL;
    layout.bStretch = bStretch;
    layout.sizeTotal.cx = layout.sizeTotal.cy = 0;
    if (lpRectClient != NULL)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    // The "do not move the pane" bit can be combined with each mode, so it is masked out before
    // the mode is compared.
    UINT nQueryFlag = nFlags & ~reposNoPosLeftOver;
    layout.hDWP = nQueryFlag != reposQuery ? ::BeginDeferWindowPos(8) : NULL;

    // Each bar with an id in range takes its share from layout.rect.
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        // Ids are compared as unsigned 16-bit values; an id of -1 becomes 65535.
        UINT nIDC = (UINT)(WORD)::GetDlgCtrlID(hWndChild);
        CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
        if (nIDC == nIDLeftOver)
            hWndLeftOver = hWndChild;
        else if (nIDC >= nIDFirst && nIDC <= nIDLast && pWnd != NULL)
            ::SendMessage(hWndChild, WM_SIZEPARENT, 0, (LPARAM)&layout);
    }

    if (nQueryFlag == reposQuery) {
        ASSERT(lpRectParam != NULL);
        if (lpRectParam != NULL) {
            // When stretching, the query returns the space left over. Otherwise it returns the
            // size the bars need, with its corner at 0, 0.
            if (bStretch) {
                ::CopyRect(lpRectParam, &layout.rect);
            } else {
                lpRectParam->left = lpRectParam->top = 0;
                lpRectParam->right = layout.sizeTotal.cx;
                lpRectParam->bottom = layout.sizeTotal.cy;
            }
        }
        return;
    }

    // The rest goes to the left-over pane, less the extra border asked for.
    if (nIDLeftOver != 0 && hWndLeftOver != NULL && !(nFlags & reposNoPosLeftOver)) {
        CWnd* pLeftOver = CWnd::FromHandle(hWndLeftOver);
        // The caller's rectangle here holds four widths and not a position: each side of the pane
        // moves inward by its own value.
        if (nQueryFlag == reposExtra && lpRectParam != NULL) {
            layout.rect.left += lpRectParam->left;
            layout.rect.top += lpRectParam->top;
            layout.rect.right -= lpRectParam->right;
            layout.rect.bottom -= lpRectParam->bottom;
        }
        // Enlarges the rectangle by the pane's borders, so that the pane's client area and not its
        // frame fills the space.
        pLeftOver->CalcWindowRect(&layout.rect);
        AfxRepositionWindow(&layout, hWndLeftOver, &layout.rect);
    }

    // All collected moves take place together here, which avoids intermediate pictures with
    // overlapping bars.
    if (layout.hDWP != NULL)
        ::EndDeferWindowPos(layout.hDWP);
}

void AFXAPI AfxCancelModes(HWND hWndRcvr)
{
    // A window that has the capture ends its mode on WM_CANCELMODE.
    HWND hWndCancel = ::GetFocus();
    if (hWndCancel == NULL)
        return;
    // The receiver is the window about to act, so its own mode is left alone.
    if (hWndCancel == hWndRcvr)
        return;
    HWND hWndCapture = ::GetCapture();
    if (hWndCapture != NULL && hWndCapture != hWndRcvr)
        ::SendMessage(hWndCapture, WM_CANCELMODE, 0, 0);
    // A combo box keeps its list open without the capture: close it too.
    TCHAR szClass[16];
    // With an editable combo box the focus is in the inner edit control, so the search goes one
    // level up. An edit control elsewhere is left as it is.
    if (::GetClassName(hWndCancel, szClass, _countof(szClass)) && lstrcmpi(szClass, _T("Edit")) == 0) {
        HWND hWndParent = ::GetParent(hWndCancel);
        if (hWndParent != NULL && ::GetClassName(hWndParent, szClass, _countof(szClass)) &&
            lstrcmpi(szClass, _T("ComboBox")) == 0)
            hWndCancel = hWndParent;
    }
    if (::GetClassName(hWndCancel, szClass, _countof(szClass)) && lstrcmpi(szClass, _T("ComboBox")) == 0)
        ::SendMessage(hWndCancel, CB_SHOWDROPDOWN, FALSE, 0);
}

// Setting a text repaints the control even if it is the same, so an unchanged text is not set
// again. The buffer compares up to 255 characters.
void AFXAPI AfxSetWindowText(HWND hWndCtrl, LPCTSTR lpszNew)
{
    if (hWndCtrl == NULL || lpszNew == NULL)
        return;
    int nNewLen = lstrlen(lpszNew);
    TCHAR szOld[256];
    // Only texts that fit the buffer are compared; longer ones are always set.
    if (nNewLen > (int)_countof(szOld) - 1 || ::GetWindowText(hWndCtrl, szOld, _countof(szOld)) != nNewLen ||
        lstrcmp(szOld, lpszNew) != 0)
        ::SetWindowText(hWndCtrl, lpszNew);
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips

namespace {

// The child at a point of hWnd's client area, for tooltips: disabled windows count (WindowFromPoint skips
// them), hidden ones and those without an id do not.
HWND ChildWindowForTip(HWND hWnd, POINT pt)
{
    ::ClientToScreen(hWnd, &pt);
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        // Static texts often have the id -1, which is 0xFFFF as a word; they do not count as
        // tools.
        if ((WORD)::GetDlgCtrlID(hWndChild) == (WORD)-1)
            continue;
        if (!(::GetWindowLongPtr(hWndChild, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT rect;
        ::GetWindowRect(hWndChild, &rect);
        if (::PtInRect(&rect, pt))
            return hWndChild;
    }
    return NULL;
}

// The tooltip finds a tool by its window and id, which the saved copy in lastInfo still holds. The
// hit record is reset even when there is nothing to remove.
void RemoveLastTool(AFX_WIN_THREAD_STATE* pState)
{
    if (pState->hToolTip != NULL && pState->nLastHit != -1) {
        TOOLINFO ti = pState->lastInfo;
        ::SendMessage(pState->hToolTip, TTM_DELTOOL, 0, (LPARAM)&ti);
    }
    pState->nLastHit = -1;
    pState->pLastHitWnd = NULL;
}

} // namespace

// Returns the id of the child under the point, or -1 for none. An override that supplies its own
// text must allocate it with malloc, because FilterToolTipMessage releases it with free.
INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    HWND hWndChild = ChildWindowForTip(m_hWnd, point);
    if (hWndChild == NULL)
        return -1;
    // The size is tested so that only a structure large enough for these fields is written. With
    // the callback value as text, the tooltip asks for the text when it is about to show.
    if (pTI != NULL && pTI->cbSize >= TTTOOLINFO_V1_SIZE) {
        pTI->hwnd = m_hWnd;
        pTI->uId = (UINT_PTR)hWndChild;
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        // Tips of controls that are not buttons sit below the control, centred.
        if (!(::SendMessage(hWndChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
            pTI->uFlags |= TTF_NOTBUTTON | TTF_CENTERTIP;
    }
    return ::GetDlgCtrlID(hWndChild);
}

// One tooltip window serves the whole thread. The first window to ask for it becomes its owner,
// and the others only set their flag.
BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (!bEnable) {
        if (pState->hToolOwner == m_hWnd || pState->pLastHitWnd == this)
            RemoveLastTool(pState);
        m_nFlags &= ~WF_TOOLTIPS;
        return TRUE;
    }
    if (pState->hToolTip == NULL) {
        VERIFY(AfxDeferRegisterClass(AFX_WNDCOMMCTLS_REG));
        pState->hToolTip = ::CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, NULL, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                            m_hWnd, NULL, AfxGetInstanceHandle(), NULL);
        if (pState->hToolTip == NULL)
            return FALSE;
        // The owner is remembered because the system destroys an owned window along with its
        // owner, which AfxToolTipWindowGone has to follow. The tooltip stays inactive until a tool
        // is hit.
        pState->hToolOwner = m_hWnd;
        ::SendMessage(pState->hToolTip, TTM_ACTIVATE, FALSE, 0);
    }
    m_nFlags |= WF_TOOLTIPS;
    return TRUE;
}

// Switching tracking off switches normal tooltips off as well, since bEnable is passed on.
BOOL CWnd::EnableTrackingToolTips(BOOL bEnable)
{
    if (bEnable)
        m_nFlags |= WF_TRACKINGTOOLTIPS;
    else
        m_nFlags &= ~WF_TRACKINGTOOLTIPS;
    return EnableToolTips(bEnable);
}

void PASCAL CWnd::CancelToolTips(BOOL)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (pState->hToolTip != NULL)
        ::SendMessage(pState->hToolTip, TTM_POP, 0, 0);
}

// Called while the window is being destroyed, with its handle still valid. The tool is removed
// first, as long as the tooltip window exists to receive the message.
void AFXAPI AfxToolTipWindowGone(HWND hWnd)
{
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (pState->pLastHitWnd != NULL && pState->pLastHitWnd->m_hWnd == hWnd)
        RemoveLastTool(pState);
    if (pState->hToolTip == hWnd) {
        pState->hToolTip = NULL;
        pState->hToolOwner = NULL;
        pState->nLastHit = -1;
        pState->pLastHitWnd = NULL;
    } else if (pState->hToolOwner == hWnd && pState->hToolTip != NULL) {
        // The tooltip is owned by the window going away and goes with it.
        HWND hToolTip = pState->hToolTip;
        // The record is cleared before the window is destroyed, because its WM_NCDESTROY may come
        // back here and must find nothing left to do.
        pState->hToolTip = NULL;
        pState->hToolOwner = NULL;
        pState->nLastHit = -1;
        pState->pLastHitWnd = NULL;
        ::DestroyWindow(hToolTip);
    }
}

// Runs for each message on its way to a window of this tree. It keeps the tooltip's single tool in
// step with what lies under the mouse, then passes the event on so that the tooltip can time its
// display.
void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    UINT message = pMsg->message;
    if (message != WM_MOUSEMOVE && message != WM_NCMOUSEMOVE && message != WM_LBUTTONUP &&
        message != WM_RBUTTONUP && message != WM_MBUTTONUP && message != WM_LBUTTONDOWN &&
        message != WM_RBUTTONDOWN && message != WM_MBUTTONDOWN)
        return;
    AFX_WIN_THREAD_STATE* pState = AfxGetWinThreadState();
    if (pState->hToolTip == NULL || !::IsWindow(pState->hToolTip))
        return;
    // Only messages for this window or its descendants concern its tools.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return;

    // The position in a queued message is in screen coordinates, whichever window it is for.
    CPoint point = pMsg->pt;
    ::ScreenToClient(m_hWnd, &point);
    TOOLINFO ti = {};
    ti.cbSize = sizeof(TOOLINFO);
    INT_PTR nHit = OnToolHitTest(point, &ti);

    // The window is compared as well as the hit code, since controls in two windows may have the
    // same id.
    if (nHit != pState->nLastHit || pState->pLastHitWnd != this) {
        RemoveLastTool(pState);
        if (nHit != -1) {
            if (ti.hwnd == NULL)
                ti.hwnd = m_hWnd;
            // A tool described neither by a window nor by a rectangle covers the whole client
            // area.
            if (!(ti.uFlags & TTF_IDISHWND) && ::IsRectEmpty(&ti.rect))
                ::GetClientRect(m_hWnd, &ti.rect);
            ::SendMessage(pState->hToolTip, TTM_ADDTOOL, 0, (LPARAM)&ti);
            // The tooltip copied a text of its own; a text made by OnToolHitTest was allocated for us.
            if (ti.lpszText != LPSTR_TEXTCALLBACK && ti.lpszText != NULL)
                free(ti.lpszText);
            // The saved copy must not keep a pointer to freed text. Removing the tool later needs
            // only its window and id.
            ti.lpszText = NULL;
            pState->lastInfo = ti;
            pState->nLastHit = nHit;
            pState->pLastHitWnd = this;
            ::SendMessage(pState->hToolTip, TTM_ACTIVATE, TRUE, 0);
        } else if (ti.lpszText != LPSTR_TEXTCALLBACK && ti.lpszText != NULL) {
            free(ti.lpszText);
        }
    }
    if (pState->nLastHit != -1) {
        MSG msg = *pMsg;
        ::SendMessage(pState->hToolTip, TTM_RELAYEVENT, 0, (LPARAM)&msg);
    }
}
