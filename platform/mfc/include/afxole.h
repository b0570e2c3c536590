// afxole.h - OLE support of the class-library layer.
//   COleMessageFilter: the thread's OLE message filter (busy and not-responding dialogs)
//   AfxOleInit, AfxOleTerm, AfxOleGetMessageFilter, AfxOleCanExitApp, AfxEnableControlContainer
//   (afxoledata_.h: COleDataObject, COleDataSource, COleDropSource, COleDropTarget, AfxSetDoDragDropProc)
//   (afxoledoc_.h: CDocItem, COleDocument, COleLinkingDoc, COleServerDoc, COleClientItem, COleFrameHook,
//    COleIPFrameWnd, COleDocIPFrameWnd, COleCntrFrameWnd)
#pragma once

#include "afxwin.h"
#include "afxdisp.h"
#include <ole2.h>

// Initialises OLE on the calling thread and registers the library's message filter; FALSE on failure.
// OLE is uninitialised when the application ends (AfxWinTerm) or by AfxOleTerm.
BOOL AFXAPI AfxOleInit();
void AFXAPI AfxOleTerm(BOOL bJustRevoke = FALSE);
// TRUE once AfxOleInit has succeeded on the calling thread (until AfxOleTerm).
BOOL AFXAPI AfxOleIsInitialized();

// Outstanding objects keep the application alive.
void AFXAPI AfxOleLockApp();
void AFXAPI AfxOleUnlockApp();
BOOL AFXAPI AfxOleCanExitApp();
BOOL AFXAPI AfxOleGetUserCtrl();
void AFXAPI AfxOleSetUserCtrl(BOOL bUserCtrl);

// ActiveX control containment: nothing to set up (the program hosts no controls).
void AFXAPI AfxEnableControlContainer(void* pManager = NULL);

// Answers COM's questions while an outgoing call waits or an incoming one arrives during a modal state.
// Registered on the thread by AfxOleInit.
class COleMessageFilter : public CCmdTarget
{
    DECLARE_DYNAMIC(COleMessageFilter)
public:
    COleMessageFilter();
    virtual ~COleMessageFilter();

    BOOL Register();
    void Revoke();

    void EnableBusyDialog(BOOL bEnableBusy = TRUE) { m_bEnableBusy = bEnableBusy; }
    void EnableNotRespondingDialog(BOOL bEnableNotResponding = TRUE) { m_bEnableNotResponding = bEnableNotResponding; }
    void SetBusyReply(SERVERCALL nBusyReply) { m_nBusyReply = nBusyReply; }
    void SetRetryReply(DWORD nRetryReply = 0) { m_nRetryReply = nRetryReply; }
    void SetMessagePendingDelay(DWORD nTimeout = 5000) { m_nTimeout = nTimeout; }
    void BeginBusyState() { ++m_nBusyCount; }
    void EndBusyState() { if (m_nBusyCount > 0) --m_nBusyCount; }
    BOOL IsBusyDialogEnabled() const { return m_bEnableBusy; }
    BOOL IsNotRespondingDialogEnabled() const { return m_bEnableNotResponding; }
    BOOL IsRegistered() const { return m_bRegistered; }

    virtual BOOL OnMessagePending(const MSG* pMsg);
    virtual int OnBusyDialog(HTASK htaskBusy);
    virtual int OnNotRespondingDialog(HTASK htaskBusy);
    virtual BOOL IsSignificantMessage(MSG* pMsg);

protected:
    BOOL m_bRegistered;
    BOOL m_bEnableBusy;
    BOOL m_bEnableNotResponding;
    int m_nBusyCount;
    SERVERCALL m_nBusyReply;
    DWORD m_nRetryReply;
    DWORD m_nTimeout;

    class XMessageFilter : public IMessageFilter
    {
    public:
        STDMETHOD_(ULONG, AddRef)() override;
        STDMETHOD_(ULONG, Release)() override;
        STDMETHOD(QueryInterface)(REFIID iid, LPVOID* ppvObj) override;
        STDMETHOD_(DWORD, HandleInComingCall)(DWORD dwCallType, HTASK htaskCaller, DWORD dwTickCount,
                                               LPINTERFACEINFO lpInterfaceInfo) override;
        STDMETHOD_(DWORD, RetryRejectedCall)(HTASK htaskCallee, DWORD dwTickCount, DWORD dwRejectType) override;
        STDMETHOD_(DWORD, MessagePending)(HTASK htaskCallee, DWORD dwTickCount, DWORD dwPendingType) override;
        COleMessageFilter* m_pOwner = nullptr;
    } m_xMessageFilter;
    friend class XMessageFilter;
};

COleMessageFilter* AFXAPI AfxOleGetMessageFilter();

//////////////////////////////////////////////////////////////////////////////
// Data transfer, drag and drop, and the documents and frames of OLE visual editing

#include "afxoledata_.h"
#include "afxoledoc_.h"
