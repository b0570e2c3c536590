// Command targets: command dispatch through message maps, command-UI objects, COM interface maps.
#include "afxwinimpl_.h"

// Routes commands, notifications and command-UI updates to member functions found in tables, and
// gives the same objects COM identity and reference counting. OnCmdMsg walks the message maps from
// the most derived class to the root, and the first matching entry is either reported or called
// through DispatchCmdMsg. CCmdUI::DoUpdate sends itself down that same path, so a handler changes
// a menu item or control through the object it is passed. On the COM side GetInterface finds the
// part for an IID without counting a reference. The Internal functions count on the object itself,
// while the External ones defer to an outer unknown when one is set.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

//////////////////////////////////////////////////////////////////////////////
// Message maps of the root class: empty, and the end of every base-map chain.

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    // The lone AfxSig_end entry stops AfxFindMessageEntry at once, and the NULL base pointer in
    // the map below ends the walk in OnCmdMsg.
    static const AFX_MSGMAP_ENTRY _messageEntries[] = { { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 } };
    static const AFX_MSGMAP messageMap = { NULL, &_messageEntries[0] };
    return &messageMap;
}

// Linear search in which the first match wins, so an earlier entry hides a later one for the same
// id. The id range is inclusive at both ends: an entry with nID 100 and nLastID 105 takes 100 and
// 105 but not 106. The table must end with an AfxSig_end entry, since nothing else bounds the
// loop.
const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode, UINT nID)
{
    for (; lpEntry->nSig != AfxSig_end; ++lpEntry) {
        if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return NULL;
}

// The count starts at 1, so the creator holds the first reference and a matching InternalRelease
// leads to OnFinalRelease.
CCmdTarget::CCmdTarget()
    : m_dwRef(1), m_pOuterUnknown(NULL), m_bAutomationEnabled(FALSE)
{
    // The dispatch part reaches the object through this back pointer; its reference counting and
    // FromIDispatch both depend on it.
    m_xDispatch.m_pOwner = this;
}

CCmdTarget::~CCmdTarget()
{
}

//////////////////////////////////////////////////////////////////////////////
// Command dispatch

namespace {

// Calls a command handler of the signature nSig. Answers whether the command counts as handled.
BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra, UINT_PTR nSig)
{
    // The map stores every handler as a plain AFX_PMSG. The cast must restore the type the handler
    // was declared with, so nSig has to agree with the real signature.
    typedef BOOL (CCmdTarget::*PfnB)();
    typedef void (CCmdTarget::*PfnVU)(UINT);
    typedef BOOL (CCmdTarget::*PfnBU)(UINT);
    typedef void (CCmdTarget::*PfnNotify)(NMHDR*, LRESULT*);
    typedef BOOL (CCmdTarget::*PfnNotifyB)(NMHDR*, LRESULT*);
    typedef void (CCmdTarget::*PfnNotifyRange)(UINT, NMHDR*, LRESULT*);
    typedef BOOL (CCmdTarget::*PfnNotifyEx)(UINT, NMHDR*, LRESULT*);
    typedef void (CCmdTarget::*PfnCmdUI)(CCmdUI*);

    switch (nSig) {
    case AfxSigCmd_v:
        (pTarget->*pfn)();
        return TRUE;
    case AfxSigCmd_b:
        // A handler returning BOOL decides for itself: FALSE makes OnCmdMsg answer "not handled",
        // so the caller may try another target.
        return (pTarget->*reinterpret_cast<PfnB>(pfn))();
    case AfxSigCmd_RANGE:
        (pTarget->*reinterpret_cast<PfnVU>(pfn))(nID);
        return TRUE;
    case AfxSigCmd_EX:
        return (pTarget->*reinterpret_cast<PfnBU>(pfn))(nID);
    case AfxSigNotify_v: {
        AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
        // Notification handlers take their header and result pointers from pExtra, so without it
        // the handler is not called and the command counts as unhandled.
        if (pNotify == NULL)
            return FALSE;
        (pTarget->*reinterpret_cast<PfnNotify>(pfn))(pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    }
    case AfxSigNotify_b: {
        AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
        if (pNotify == NULL)
            return FALSE;
        return (pTarget->*reinterpret_cast<PfnNotifyB>(pfn))(pNotify->pNMHDR, pNotify->pResult);
    }
    case AfxSigNotify_RANGE: {
        AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
        if (pNotify == NULL)
            return FALSE;
        (pTarget->*reinterpret_cast<PfnNotifyRange>(pfn))(nID, pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    }
    case AfxSigNotify_EX: {
        AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
        if (pNotify == NULL)
            return FALSE;
        return (pTarget->*reinterpret_cast<PfnNotifyEx>(pfn))(nID, pNotify->pNMHDR, pNotify->pResult);
    }
    case AfxSigCmdUI:
    case AfxSigCmdUI_RANGE: {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (pCmdUI == NULL)
            return FALSE;
        // A range handler reads the id from the command-UI object, as a single item's does.
        (pTarget->*reinterpret_cast<PfnCmdUI>(pfn))(pCmdUI);
        // A handler that called ContinueRouting lets the next target in the route answer as well.
        BOOL bHandled = !pCmdUI->m_bContinueRouting;
        // Cleared after it has been read, because the same command-UI object goes on to the next
        // target and a stale TRUE would make that one's answer look unhandled too.
        pCmdUI->m_bContinueRouting = FALSE;
        return bHandled;
    }
    default:
        return FALSE;
    }
}

} // namespace

// Splits nCode into message and code, then searches the maps from derived to base. The first entry
// found settles the result: even if its handler returns FALSE, the base maps are not searched
// further.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // nCode carries the message in its high word for notifications (MAKELONG(code, WM_NOTIFY)); command-UI
    // updates use the whole value -1.
    UINT nMsg = 0;
    UINT nCodeLow = (UINT)nCode;
    // The value -1 must not be split, or its high word 0xFFFF would be taken for the message. By
    // contrast MAKELONG(NM_CLICK, WM_NOTIFY) gives message 0x4E and code 0xFFFE, the low word of
    // -2.
    if ((UINT)nCode != CN_UPDATE_COMMAND_UI) {
        nMsg = HIWORD(nCode);
        nCodeLow = LOWORD(nCode);
    }
    // A plain command has a high word of zero, and so does the unsplit update code; both are
    // looked up under WM_COMMAND.
    if (nMsg == 0)
        nMsg = WM_COMMAND;

    for (const AFX_MSGMAP* pMessageMap = GetMessageMap(); pMessageMap != NULL;
         pMessageMap = pMessageMap->pfnGetBaseMap != NULL ? (*pMessageMap->pfnGetBaseMap)() : NULL) {
        const AFX_MSGMAP_ENTRY* lpEntry = AfxFindMessageEntry(pMessageMap->lpEntries, nMsg, nCodeLow, nID);
        if (lpEntry == NULL)
            continue;
        // With pHandlerInfo the call is a query: it names the target and function and returns TRUE
        // without running the handler. DoUpdate uses this to learn whether a command has a
        // handler.
        if (pHandlerInfo != NULL) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = lpEntry->pfn;
            return TRUE;
        }
        return DispatchCmdMsg(this, nID, nCode, lpEntry->pfn, pExtra, lpEntry->nSig);
    }
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Wait cursor

void CCmdTarget::BeginWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(-1);
}

// Passes 0, which shows the wait cursor again without changing the nesting, for instance after a
// message box has replaced it.
void CCmdTarget::RestoreWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(0);
}

// Scope-bound form of the Begin and End pair: the destructor undoes the +1 on every way out of the
// block, including early returns.
CWaitCursor::CWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(1);
}

CWaitCursor::~CWaitCursor()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(-1);
}

void CWaitCursor::Restore()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(0);
}

//////////////////////////////////////////////////////////////////////////////
// COM support

const AFX_INTERFACEMAP CCmdTarget::interfaceMap = { NULL, NULL };

const AFX_INTERFACEMAP* PASCAL CCmdTarget::GetThisInterfaceMap()
{
    return &CCmdTarget::interfaceMap;
}

// The root map has neither entries nor a base, so GetInterface has to accept a NULL pEntry as well
// as a NULL piid terminator.
const AFX_INTERFACEMAP* CCmdTarget::GetInterfaceMap() const
{
    return &CCmdTarget::interfaceMap;
}

// Reached from InternalRelease when the count falls to zero. The default deletes the object, so it
// must have been created with new unless a class overrides this.
void CCmdTarget::OnFinalRelease()
{
    delete this;
}

void CCmdTarget::EnableAutomation()
{
    m_bAutomationEnabled = TRUE;
}

LPUNKNOWN CCmdTarget::GetInterfaceHook(const void*)
{
    return NULL;
}

// Asks the hook first, then the interface maps from derived to base, then the built-in dispatch
// part. The pointer comes back without an added reference; a caller that hands it out must count
// one, as InternalQueryInterface does. NULL means the interface is not supported.
LPUNKNOWN CCmdTarget::GetInterface(const void* iid)
{
    const IID& riid = *static_cast<const IID*>(iid);
    if (LPUNKNOWN pHooked = GetInterfaceHook(iid))
        return pHooked;

    const bool bWantUnknown = IsEqualIID(riid, IID_IUnknown) != 0;
    for (const AFX_INTERFACEMAP* pMap = GetInterfaceMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? (*pMap->pfnGetBaseMap)() : NULL) {
        for (const AFX_INTERFACEMAP_ENTRY* pEntry = pMap->pEntry; pEntry != NULL && pEntry->piid != NULL; ++pEntry) {
            // IUnknown is the object's first interface: every part answers for it.
            if (bWantUnknown || IsEqualIID(riid, *static_cast<const IID*>(pEntry->piid)))
                return reinterpret_cast<LPUNKNOWN>(reinterpret_cast<BYTE*>(this) + pEntry->nOffset);
        }
    }
    if (m_bAutomationEnabled && (bWantUnknown || IsEqualIID(riid, IID_IDispatch)))
        return &m_xDispatch;
    return NULL;
}

// The caller owes a Release only when bAddRef is nonzero; otherwise the pointer is borrowed and
// lives no longer than the object.
LPDISPATCH CCmdTarget::GetIDispatch(BOOL bAddRef)
{
    if (!m_bAutomationEnabled)
        return NULL;
    if (bAddRef)
        ExternalAddRef();
    return &m_xDispatch;
}

CCmdTarget* PASCAL CCmdTarget::FromIDispatch(LPDISPATCH lpDispatch)
{
    if (lpDispatch == NULL)
        return NULL;
    // Only our own dispatch parts can be mapped back; check the part's vtable against ours.
    XDispatch probe;
    // The first word of a COM object is its vtable pointer, so equality shows that the part is an
    // XDispatch and the cast below is valid. A foreign IDispatch yields NULL.
    if (*reinterpret_cast<void**>(lpDispatch) != *reinterpret_cast<void**>(static_cast<IDispatch*>(&probe)))
        return NULL;
    return static_cast<XDispatch*>(lpDispatch)->m_pOwner;
}

// Borrowed pointer, not counted: the outer object's unknown under aggregation, otherwise the
// object's own.
LPUNKNOWN CCmdTarget::GetControllingUnknown()
{
    if (m_pOuterUnknown != NULL)
        return m_pOuterUnknown;
    return GetInterface(&IID_IUnknown);
}

DWORD CCmdTarget::InternalQueryInterface(const void* iid, LPVOID* ppvObj)
{
    if (ppvObj == NULL)
        return (DWORD)E_POINTER;
    LPUNKNOWN lpUnk = GetInterface(iid);
    if (lpUnk != NULL) {
        InternalAddRef();
        *ppvObj = lpUnk;
        return S_OK;
    }
    *ppvObj = NULL;
    return (DWORD)E_NOINTERFACE;
}

DWORD CCmdTarget::InternalAddRef()
{
    return (DWORD)InterlockedIncrement(&m_dwRef);
}

// A count already at zero is left alone, so a release arriving during destruction cannot drive it
// negative and start a second final release.
DWORD CCmdTarget::InternalRelease()
{
    if (m_dwRef == 0)
        return 0;
    LONG lResult = InterlockedDecrement(&m_dwRef);
    if (lResult == 0)
        OnFinalRelease();
    // The result comes from the local copy because OnFinalRelease may have deleted the object,
    // after which m_dwRef can no longer be read.
    return (DWORD)lResult;
}

// Under aggregation the outer object answers, so that identity and lifetime belong to the
// aggregate as a whole.
DWORD CCmdTarget::ExternalQueryInterface(const void* iid, LPVOID* ppvObj)
{
    if (m_pOuterUnknown != NULL)
        return (DWORD)m_pOuterUnknown->QueryInterface(*static_cast<const IID*>(iid), ppvObj);
    return InternalQueryInterface(iid, ppvObj);
}

DWORD CCmdTarget::ExternalAddRef()
{
    if (m_pOuterUnknown != NULL)
        return m_pOuterUnknown->AddRef();
    return InternalAddRef();
}

void CCmdTarget::ExternalDisconnect()
{
    if (m_dwRef == 0)
        return;   // already going away
    // The object must outlive the disconnection: the stubs release their references during it.
    InternalAddRef();
    ::CoDisconnectObject((LPUNKNOWN)GetInterface(&IID_IUnknown), 0);
    // This may drop the last reference and delete the object, so no member may be touched
    // afterwards.
    InternalRelease();
}

DWORD CCmdTarget::ExternalRelease()
{
    if (m_pOuterUnknown != NULL)
        return m_pOuterUnknown->Release();
    return InternalRelease();
}

// The part has no count of its own; a reference on it keeps the whole object, or its outer object,
// alive.
STDMETHODIMP_(ULONG) CCmdTarget::XDispatch::AddRef()
{
    return m_pOwner->ExternalAddRef();
}

STDMETHODIMP_(ULONG) CCmdTarget::XDispatch::Release()
{
    return m_pOwner->ExternalRelease();
}

STDMETHODIMP CCmdTarget::XDispatch::QueryInterface(REFIID iid, LPVOID* ppvObj)
{
    return (HRESULT)m_pOwner->ExternalQueryInterface(&iid, ppvObj);
}

// Reports zero type infos, which agrees with GetTypeInfo refusing every request.
STDMETHODIMP CCmdTarget::XDispatch::GetTypeInfoCount(UINT* pctinfo)
{
    if (pctinfo == NULL)
        return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

STDMETHODIMP CCmdTarget::XDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** pptinfo)
{
    if (pptinfo != NULL)
        *pptinfo = NULL;
    return E_NOTIMPL;
}

// Knows no names: each requested slot is set to DISPID_UNKNOWN before the failure is returned, so
// the caller does not read unset ids.
STDMETHODIMP CCmdTarget::XDispatch::GetIDsOfNames(REFIID, LPOLESTR*, UINT cNames, LCID, DISPID* rgdispid)
{
    for (UINT i = 0; rgdispid != NULL && i < cNames; ++i)
        rgdispid[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP CCmdTarget::XDispatch::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return DISP_E_MEMBERNOTFOUND;
}

//////////////////////////////////////////////////////////////////////////////
// CCmdUI

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pParentMenu(NULL), m_pOther(NULL),
      m_bEnableChanged(FALSE), m_bContinueRouting(FALSE), m_nIndexMax(0)
{
}

// Menu items are addressed by position, so m_nIndex must lie below m_nIndexMax. The early returns
// leave m_bEnableChanged unset, as nothing was changed.
void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != NULL) {
        // A popup's state follows its items; it is never changed through its first item's id.
        if (m_pSubMenu != NULL)
            return;
        if (m_nIndex >= m_nIndexMax)
            return;
        ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != NULL) {
        // A control that loses its enabled state must not keep the focus: pass it to the next tab stop.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            HWND hParent = ::GetParent(m_pOther->m_hWnd);
            HWND hNext = hParent != NULL ? ::GetNextDlgTabItem(hParent, m_pOther->m_hWnd, FALSE) : NULL;
            // GetNextDlgTabItem can return the same control when there is no other tab stop, and
            // then there is nowhere to move the focus.
            if (hNext != NULL && hNext != m_pOther->m_hWnd)
                ::SetFocus(hNext);
        }
        ::EnableWindow(m_pOther->m_hWnd, bOn);
    }
    // Tells DoUpdate that a handler has chosen the state, which keeps the automatic enabling from
    // overwriting it.
    m_bEnableChanged = TRUE;
}

// A menu item knows only checked or not, so any nonzero value checks it. A button receives the
// number itself, so 2 can show the indeterminate state of a three-state box.
void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL || m_nIndex >= m_nIndexMax)
            return;
        ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != NULL) {
        // Only buttons have a check state.
        if (::SendMessage(m_pOther->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
            ::SendMessage(m_pOther->m_hWnd, BM_SETCHECK, (WPARAM)nCheck, 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    if (m_pMenu != NULL && m_pSubMenu == NULL && m_nIndex < m_nIndexMax && bOn) {
        // The radio mark is a bullet instead of a check: mark the item as a radio item.
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        // The type is read first so that its other bits survive when the radio bit is added.
        // Switching off leaves the radio type in place and merely removes the mark.
        if (::GetMenuItemInfo(m_pMenu->m_hMenu, m_nIndex, TRUE, &info)) {
            info.fType |= MFT_RADIOCHECK;
            ::SetMenuItemInfo(m_pMenu->m_hMenu, m_nIndex, TRUE, &info);
        }
    }
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (lpszText == NULL)
        return;
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL || m_nIndex >= m_nIndexMax)
            return;
        // Keep the item's state bits; only the text changes.
        UINT nState = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION) &
                      ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP | 0xFF00);
        ::ModifyMenu(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther != NULL) {
        AfxSetWindowText(m_pOther->m_hWnd, lpszText);
    }
}

// Runs the update handler and, if asked, falls back to enabling by the existence of a command
// handler. The return value speaks for the update handler alone, whatever the fallback finds.
BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // Separators and items without a real id have no command.
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;
    if (pTarget == NULL)
        return FALSE;

    // One CCmdUI serves many items in turn, as in UpdateDialogControls, so the flag left by the
    // previous item has to go first.
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, NULL);
    // No handler called Enable, so the item follows its command: with a command handler but no
    // update handler it is enabled, with neither it is greyed.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = { NULL, NULL };
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    return bResult;
}

//////////////////////////////////////////////////////////////////////////////
// CTestCmdUI

CTestCmdUI::CTestCmdUI()
    : m_bEnabled(TRUE)
{
}

// Records the state instead of touching a menu or window, so a caller can ask whether a command is
// enabled. Setting m_bEnableChanged keeps the handler's choice from being replaced in DoUpdate.
void CTestCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

// Check, radio and text changes are dropped, since this object has no item to show them on.
void CTestCmdUI::SetCheck(int)
{
}

void CTestCmdUI::SetRadio(BOOL)
{
}

void CTestCmdUI::SetText(LPCTSTR)
{
}
