// afxmsg_.h - message map entries: the handler signatures and the ON_ macros that fill a message map.
// Included by afxwin.h; include <afxwin.h>, not this file.
//
// An entry names the message (or WM_COMMAND / WM_NOTIFY with a notification code and a control id range),
// the signature of the handler and the handler itself, stored as a pointer to a CCmdTarget member function.
// The macros check the handler's signature with a static_cast to the exact member-function type first, so
// a handler with the wrong parameters is a compile error, not a wrong call.
#pragma once

// Handler signatures. Naming: AfxSig_<result>_<parameters>; b BOOL, i int, u UINT, l LRESULT/LPARAM,
// h a handle, v void, p a CPoint, W a CWnd*, D a CDC*, M a CMenu*, s a pointer to a structure.
enum AfxSig
{
    AfxSig_end = 0,

    // Window messages
    AfxSig_b_D,             // BOOL (CDC*)                      WM_ERASEBKGND
    AfxSig_b_b,             // BOOL (BOOL)                      WM_NCACTIVATE
    AfxSig_b_v,             // BOOL (void)                      WM_QUERYENDSESSION
    AfxSig_b_s,             // BOOL (LPCREATESTRUCT)            WM_NCCREATE; BOOL (HELPINFO*)
    AfxSig_b_W_uu,          // BOOL (CWnd*, UINT, UINT)         WM_SETCURSOR
    AfxSig_b_W_s,           // BOOL (CWnd*, COPYDATASTRUCT*)    WM_COPYDATA
    AfxSig_b_u_sh_p,        // BOOL (UINT, short, CPoint)       WM_MOUSEWHEEL
    AfxSig_v_u_sh_p,        // void (UINT, short, CPoint)       WM_MOUSEHWHEEL
    AfxSig_h_D_W_u,         // HBRUSH (CDC*, CWnd*, UINT)       WM_CTLCOLOR*
    AfxSig_h_D_u,           // HBRUSH (CDC*, UINT)              reflected WM_CTLCOLOR*
    AfxSig_h_v,             // HCURSOR (void)                   WM_QUERYDRAGICON
    AfxSig_i_s,             // int (LPCREATESTRUCT)             WM_CREATE
    AfxSig_i_W_uu,          // int (CWnd*, UINT, UINT)          WM_MOUSEACTIVATE
    AfxSig_i_u_W_u,         // int (UINT, CListBox*, UINT)      WM_CHARTOITEM, WM_VKEYTOITEM
    AfxSig_i_uu,            // int (UINT, UINT)                 reflected WM_CHARTOITEM, WM_VKEYTOITEM
    AfxSig_i_i_s,           // int (int, LPCOMPAREITEMSTRUCT)   WM_COMPAREITEM
    AfxSig_i_s_r,           // int (LPCOMPAREITEMSTRUCT)        reflected WM_COMPAREITEM
    AfxSig_l_p,             // LRESULT (CPoint)                 WM_NCHITTEST
    AfxSig_l_v,             // LRESULT (void)                   WM_THEMECHANGED
    AfxSig_l_u_u_M,         // LRESULT (UINT, UINT, CMenu*)     WM_MENUCHAR
    AfxSig_l_D_u,           // LRESULT (CDC*, UINT)             WM_PRINTCLIENT
    AfxSig_lwl,             // LRESULT (WPARAM, LPARAM)         ON_MESSAGE, ON_REGISTERED_MESSAGE
    AfxSig_u_v,             // UINT (void)                      WM_GETDLGCODE
    AfxSig_v_v,             // void (void)
    AfxSig_v_u,             // void (UINT)
    AfxSig_v_up,            // void (UINT_PTR)                  WM_TIMER
    AfxSig_v_b,             // void (BOOL)                      WM_ENABLE, WM_ENDSESSION, WM_ENTERMENULOOP
    AfxSig_v_b_u,           // void (BOOL, UINT)                WM_SHOWWINDOW
    AfxSig_v_b_dw,          // void (BOOL, DWORD)               WM_ACTIVATEAPP
    AfxSig_v_b_s,           // void (BOOL, NCCALCSIZE_PARAMS*)  WM_NCCALCSIZE
    AfxSig_v_b_W_W,         // void (BOOL, CWnd*, CWnd*)        WM_MDIACTIVATE
    AfxSig_v_u_ii,          // void (UINT, int, int)            WM_SIZE
    AfxSig_v_ii,            // void (int, int)                  WM_MOVE
    AfxSig_v_u_p,           // void (UINT, CPoint)              mouse messages
    AfxSig_v_W_p,           // void (CWnd*, CPoint)             WM_CONTEXTMENU
    AfxSig_v_W,             // void (CWnd*)                     WM_SETFOCUS, WM_KILLFOCUS, WM_CAPTURECHANGED
    AfxSig_v_u_W,           // void (UINT, CWnd*)               WM_ENTERIDLE
    AfxSig_v_u_W_b,         // void (UINT, CWnd*, BOOL)         WM_ACTIVATE
    AfxSig_v_u_u_W,         // void (UINT, UINT, CScrollBar*)   WM_HSCROLL, WM_VSCROLL
    AfxSig_v_uu,            // void (UINT, UINT)                reflected WM_HSCROLL, WM_VSCROLL
    AfxSig_v_u_u_u,         // void (UINT, UINT, UINT)          keyboard messages
    AfxSig_v_M,             // void (CMenu*)                    WM_INITMENU
    AfxSig_v_M_u_b,         // void (CMenu*, UINT, BOOL)        WM_INITMENUPOPUP
    AfxSig_v_u_u_hm,        // void (UINT, UINT, HMENU)         WM_MENUSELECT
    AfxSig_v_i_s,           // void (int, struct*)              WM_DRAWITEM, WM_MEASUREITEM, WM_DELETEITEM
    AfxSig_v_i_s_st,        // void (int, LPSTYLESTRUCT)        WM_STYLECHANGED, WM_STYLECHANGING
    AfxSig_v_s,             // void (struct*)                   WM_GETMINMAXINFO, WM_WINDOWPOSCHANGED/ING
    AfxSig_v_u_s,           // void (UINT, struct*)             WM_SIZING, WM_MOVING, WM_SETTINGCHANGE
    AfxSig_v_u_l,           // void (UINT, LPARAM)              WM_SYSCOMMAND, WM_PARENTNOTIFY
    AfxSig_v_hd,            // void (HDROP)                     WM_DROPFILES
    AfxSig_v_str,           // void (LPCTSTR)                   WM_WININICHANGE
    AfxSig_u_u_l,           // UINT (UINT, LPARAM)              WM_POWERBROADCAST
    AfxSig_v_thumb,         // void (int, int)                  WM_DWMSENDICONICTHUMBNAIL (width, height)

    // Commands and notifications (dispatched by CCmdTarget::OnCmdMsg)
    AfxSigCmd_v,            // void (void)                      ON_COMMAND, ON_CONTROL, ON_BN_CLICKED ...
    AfxSigCmd_b,            // BOOL (void)                      ON_CONTROL_REFLECT_EX
    AfxSigCmd_RANGE,        // void (UINT)                      ON_COMMAND_RANGE, ON_CONTROL_RANGE
    AfxSigCmd_EX,           // BOOL (UINT)                      ON_COMMAND_EX, ON_COMMAND_EX_RANGE
    AfxSigNotify_v,         // void (NMHDR*, LRESULT*)          ON_NOTIFY, ON_NOTIFY_REFLECT
    AfxSigNotify_b,         // BOOL (NMHDR*, LRESULT*)          ON_NOTIFY_REFLECT_EX
    AfxSigNotify_RANGE,     // void (UINT, NMHDR*, LRESULT*)    ON_NOTIFY_RANGE
    AfxSigNotify_EX,        // BOOL (UINT, NMHDR*, LRESULT*)    ON_NOTIFY_EX, ON_NOTIFY_EX_RANGE
    AfxSigCmdUI,            // void (CCmdUI*)                   ON_UPDATE_COMMAND_UI
    AfxSigCmdUI_RANGE,      // void (CCmdUI*)                   ON_UPDATE_COMMAND_UI_RANGE (the id in m_nID)

    // Thread messages (dispatched by CWinThread)
    AfxSig_v_w_l,           // void (WPARAM, LPARAM)            ON_THREAD_MESSAGE
};

// Message numbers that stand for a kind of entry rather than one message.
#define WM_REFLECT_BASE 0xBC00                  // a notification the parent hands back to the control
#define WM_CTLCOLOR 0x0019                      // any of WM_CTLCOLORMSGBOX .. WM_CTLCOLORSTATIC
#define AFX_REGISTERED_MESSAGE_ENTRY 0xC002     // nSig holds the address of the registered message number
#define AFX_REGISTERED_THREAD_MESSAGE_ENTRY 0xC004

// Notification codes of OnCmdMsg beyond the control notifications.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
#define CN_EVENT ((UINT)(-2))
#define CN_OLEVERB ((UINT)(-3))
#define CN_OLE_UNREGISTER ((UINT)(-4))

#define afx_msg
#define AFX_MSG_CALL

// Member-function pointer types the macros cast through.
typedef void (AFX_MSG_CALL CWnd::*AFX_PMSGW)(void);
typedef void (AFX_MSG_CALL CWinThread::*AFX_PMSGT)(void);

#define AFX_MSGW_(type, fn) ((AFX_PMSG)(AFX_PMSGW)(static_cast<type>(fn)))

//////////////////////////////////////////////////////////////////////////////
// Commands

#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSigCmd_v, \
      static_cast<AFX_PMSG>(memberFxn) },
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(idLast), AfxSigCmd_RANGE, \
      (AFX_PMSG)(static_cast<void (AFX_MSG_CALL CCmdTarget::*)(UINT)>(memberFxn)) },
#define ON_COMMAND_EX(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSigCmd_EX, \
      (AFX_PMSG)(static_cast<BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT)>(memberFxn)) },
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(idLast), AfxSigCmd_EX, \
      (AFX_PMSG)(static_cast<BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT)>(memberFxn)) },
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (WORD)(id), (WORD)(id), AfxSigCmdUI, \
      (AFX_PMSG)(static_cast<void (AFX_MSG_CALL CCmdTarget::*)(CCmdUI*)>(memberFxn)) },
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_UPDATE_COMMAND_UI, (WORD)(id), (WORD)(idLast), AfxSigCmdUI_RANGE, \
      (AFX_PMSG)(static_cast<void (AFX_MSG_CALL CCmdTarget::*)(CCmdUI*)>(memberFxn)) },

// Control notifications through WM_COMMAND
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    { WM_COMMAND, (WORD)(wNotifyCode), (WORD)(id), (WORD)(id), AfxSigCmd_v, \
      static_cast<AFX_PMSG>(memberFxn) },
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_COMMAND, (WORD)(wNotifyCode), (WORD)(id), (WORD)(idLast), AfxSigCmd_RANGE, \
      (AFX_PMSG)(static_cast<void (AFX_MSG_CALL CCmdTarget::*)(UINT)>(memberFxn)) },

// Notifications through WM_NOTIFY
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(id), AfxSigNotify_v, \
      (AFX_PMSG)(static_cast<void (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*)>(memberFxn)) },
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(idLast), AfxSigNotify_RANGE, \
      (AFX_PMSG)(static_cast<void (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(memberFxn)) },
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(id), AfxSigNotify_EX, \
      (AFX_PMSG)(static_cast<BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(memberFxn)) },
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(idLast), AfxSigNotify_EX, \
      (AFX_PMSG)(static_cast<BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(memberFxn)) },

// Reflected notifications: the control handles what its parent was told
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    { WM_COMMAND + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, AfxSigCmd_v, \
      static_cast<AFX_PMSG>(memberFxn) },
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_COMMAND + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, AfxSigCmd_b, \
      (AFX_PMSG)(static_cast<BOOL (AFX_MSG_CALL CCmdTarget::*)(void)>(memberFxn)) },
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    { WM_NOTIFY + WM_REFLECT_BASE, (WORD)(int)(wNotifyCode), 0, 0, AfxSigNotify_v, \
      (AFX_PMSG)(static_cast<void (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*)>(memberFxn)) },
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_NOTIFY + WM_REFLECT_BASE, (WORD)(int)(wNotifyCode), 0, 0, AfxSigNotify_b, \
      (AFX_PMSG)(static_cast<BOOL (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*)>(memberFxn)) },
#define ON_WM_CTLCOLOR_REFLECT() \
    { WM_CTLCOLOR + WM_REFLECT_BASE, 0, 0, 0, AfxSig_h_D_u, \
      AFX_MSGW_(HBRUSH (AFX_MSG_CALL CWnd::*)(CDC*, UINT), &ThisClass::CtlColor) },
#define ON_WM_DRAWITEM_REFLECT() \
    { WM_DRAWITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_v_s, \
      AFX_MSGW_(void (AFX_MSG_CALL CWnd::*)(LPDRAWITEMSTRUCT), &ThisClass::DrawItem) },
#define ON_WM_MEASUREITEM_REFLECT() \
    { WM_MEASUREITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_v_s, \
      AFX_MSGW_(void (AFX_MSG_CALL CWnd::*)(LPMEASUREITEMSTRUCT), &ThisClass::MeasureItem) },
#define ON_WM_DELETEITEM_REFLECT() \
    { WM_DELETEITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_v_s, \
      AFX_MSGW_(void (AFX_MSG_CALL CWnd::*)(LPDELETEITEMSTRUCT), &ThisClass::DeleteItem) },
#define ON_WM_COMPAREITEM_REFLECT() \
    { WM_COMPAREITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_i_s_r, \
      AFX_MSGW_(int (AFX_MSG_CALL CWnd::*)(LPCOMPAREITEMSTRUCT), &ThisClass::CompareItem) },
#define ON_WM_HSCROLL_REFLECT() \
    { WM_HSCROLL + WM_REFLECT_BASE, 0, 0, 0, AfxSig_v_uu, \
      AFX_MSGW_(void (AFX_MSG_CALL CWnd::*)(UINT, UINT), &ThisClass::HScroll) },
#define ON_WM_VSCROLL_REFLECT() \
    { WM_VSCROLL + WM_REFLECT_BASE, 0, 0, 0, AfxSig_v_uu, \
      AFX_MSGW_(void (AFX_MSG_CALL CWnd::*)(UINT, UINT), &ThisClass::VScroll) },
#define ON_WM_PARENTNOTIFY_REFLECT() \
    { WM_PARENTNOTIFY + WM_REFLECT_BASE, 0, 0, 0, AfxSig_v_u_l, \
      AFX_MSGW_(void (AFX_MSG_CALL CWnd::*)(UINT, LPARAM), &ThisClass::ParentNotify) },
#define ON_WM_CHARTOITEM_REFLECT() \
    { WM_CHARTOITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_i_uu, \
      AFX_MSGW_(int (AFX_MSG_CALL CWnd::*)(UINT, UINT), &ThisClass::CharToItem) },
#define ON_WM_VKEYTOITEM_REFLECT() \
    { WM_VKEYTOITEM + WM_REFLECT_BASE, 0, 0, 0, AfxSig_i_uu, \
      AFX_MSGW_(int (AFX_MSG_CALL CWnd::*)(UINT, UINT), &ThisClass::VKeyToItem) },

//////////////////////////////////////////////////////////////////////////////
// User messages

#define ON_MESSAGE(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, AfxSig_lwl, \
      AFX_MSGW_(LRESULT (AFX_MSG_CALL CWnd::*)(WPARAM, LPARAM), memberFxn) },
#define ON_MESSAGE_VOID(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, AfxSig_v_v, \
      AFX_MSGW_(void (AFX_MSG_CALL CWnd::*)(void), memberFxn) },
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    { AFX_REGISTERED_MESSAGE_ENTRY, 0, 0, 0, (UINT_PTR)(UINT*)(&(nMessageVariable)), \
      AFX_MSGW_(LRESULT (AFX_MSG_CALL CWnd::*)(WPARAM, LPARAM), memberFxn) },
#define ON_THREAD_MESSAGE(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, AfxSig_v_w_l, \
      (AFX_PMSG)(AFX_PMSGT)(static_cast<void (AFX_MSG_CALL CWinThread::*)(WPARAM, LPARAM)>(memberFxn)) },
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn) \
    { AFX_REGISTERED_THREAD_MESSAGE_ENTRY, 0, 0, 0, (UINT_PTR)(UINT*)(&(nMessageVariable)), \
      (AFX_PMSG)(AFX_PMSGT)(static_cast<void (AFX_MSG_CALL CWinThread::*)(WPARAM, LPARAM)>(memberFxn)) },

//////////////////////////////////////////////////////////////////////////////
// Window messages: the handler's name and signature are fixed by the message

#define AFX_ON_WM_(msg, sig, type, fn) { msg, 0, 0, 0, sig, AFX_MSGW_(type, &ThisClass::fn) },

#define ON_WM_CREATE() AFX_ON_WM_(WM_CREATE, AfxSig_i_s, int (AFX_MSG_CALL CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_NCCREATE() AFX_ON_WM_(WM_NCCREATE, AfxSig_b_s, BOOL (AFX_MSG_CALL CWnd::*)(LPCREATESTRUCT), OnNcCreate)
#define ON_WM_DESTROY() AFX_ON_WM_(WM_DESTROY, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnDestroy)
#define ON_WM_NCDESTROY() AFX_ON_WM_(WM_NCDESTROY, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnNcDestroy)
#define ON_WM_CLOSE() AFX_ON_WM_(WM_CLOSE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnClose)
#define ON_WM_SIZE() AFX_ON_WM_(WM_SIZE, AfxSig_v_u_ii, void (AFX_MSG_CALL CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() AFX_ON_WM_(WM_MOVE, AfxSig_v_ii, void (AFX_MSG_CALL CWnd::*)(int, int), OnMove)
#define ON_WM_SIZING() AFX_ON_WM_(WM_SIZING, AfxSig_v_u_s, void (AFX_MSG_CALL CWnd::*)(UINT, LPRECT), OnSizing)
#define ON_WM_MOVING() AFX_ON_WM_(WM_MOVING, AfxSig_v_u_s, void (AFX_MSG_CALL CWnd::*)(UINT, LPRECT), OnMoving)
#define ON_WM_PAINT() AFX_ON_WM_(WM_PAINT, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnPaint)
#define ON_WM_NCPAINT() AFX_ON_WM_(WM_NCPAINT, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnNcPaint)
#define ON_WM_ERASEBKGND() AFX_ON_WM_(WM_ERASEBKGND, AfxSig_b_D, BOOL (AFX_MSG_CALL CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_PRINTCLIENT() \
    AFX_ON_WM_(WM_PRINTCLIENT, AfxSig_l_D_u, LRESULT (AFX_MSG_CALL CWnd::*)(CDC*, UINT), OnPrintClient)
#define ON_WM_TIMER() AFX_ON_WM_(WM_TIMER, AfxSig_v_up, void (AFX_MSG_CALL CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_SHOWWINDOW() \
    AFX_ON_WM_(WM_SHOWWINDOW, AfxSig_v_b_u, void (AFX_MSG_CALL CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_ENABLE() AFX_ON_WM_(WM_ENABLE, AfxSig_v_b, void (AFX_MSG_CALL CWnd::*)(BOOL), OnEnable)
#define ON_WM_CANCELMODE() AFX_ON_WM_(WM_CANCELMODE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnCancelMode)
#define ON_WM_CHILDACTIVATE() \
    AFX_ON_WM_(WM_CHILDACTIVATE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnChildActivate)
#define ON_WM_CAPTURECHANGED() \
    AFX_ON_WM_(WM_CAPTURECHANGED, AfxSig_v_W, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnCaptureChanged)
#define ON_WM_SETFOCUS() AFX_ON_WM_(WM_SETFOCUS, AfxSig_v_W, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WM_(WM_KILLFOCUS, AfxSig_v_W, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_ACTIVATE() \
    AFX_ON_WM_(WM_ACTIVATE, AfxSig_v_u_W_b, void (AFX_MSG_CALL CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_ACTIVATEAPP() \
    AFX_ON_WM_(WM_ACTIVATEAPP, AfxSig_v_b_dw, void (AFX_MSG_CALL CWnd::*)(BOOL, DWORD), OnActivateApp)
#define ON_WM_NCACTIVATE() AFX_ON_WM_(WM_NCACTIVATE, AfxSig_b_b, BOOL (AFX_MSG_CALL CWnd::*)(BOOL), OnNcActivate)
#define ON_WM_MOUSEACTIVATE() \
    AFX_ON_WM_(WM_MOUSEACTIVATE, AfxSig_i_W_uu, int (AFX_MSG_CALL CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_SETCURSOR() \
    AFX_ON_WM_(WM_SETCURSOR, AfxSig_b_W_uu, BOOL (AFX_MSG_CALL CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_GETMINMAXINFO() \
    AFX_ON_WM_(WM_GETMINMAXINFO, AfxSig_v_s, void (AFX_MSG_CALL CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_WINDOWPOSCHANGED() \
    AFX_ON_WM_(WM_WINDOWPOSCHANGED, AfxSig_v_s, void (AFX_MSG_CALL CWnd::*)(WINDOWPOS*), OnWindowPosChanged)
#define ON_WM_WINDOWPOSCHANGING() \
    AFX_ON_WM_(WM_WINDOWPOSCHANGING, AfxSig_v_s, void (AFX_MSG_CALL CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_STYLECHANGED() \
    AFX_ON_WM_(WM_STYLECHANGED, AfxSig_v_i_s_st, void (AFX_MSG_CALL CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanged)
#define ON_WM_STYLECHANGING() \
    AFX_ON_WM_(WM_STYLECHANGING, AfxSig_v_i_s_st, void (AFX_MSG_CALL CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanging)
#define ON_WM_SETTINGCHANGE() \
    AFX_ON_WM_(WM_SETTINGCHANGE, AfxSig_v_u_s, void (AFX_MSG_CALL CWnd::*)(UINT, LPCTSTR), OnSettingChange)
#define ON_WM_WININICHANGE() \
    AFX_ON_WM_(WM_WININICHANGE, AfxSig_v_str, void (AFX_MSG_CALL CWnd::*)(LPCTSTR), OnWinIniChange)
#define ON_WM_SYSCOLORCHANGE() \
    AFX_ON_WM_(WM_SYSCOLORCHANGE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnSysColorChange)
#define ON_WM_FONTCHANGE() AFX_ON_WM_(WM_FONTCHANGE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnFontChange)
#define ON_WM_TIMECHANGE() AFX_ON_WM_(WM_TIMECHANGE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnTimeChange)
#define ON_WM_THEMECHANGED() \
    AFX_ON_WM_(WM_THEMECHANGED, AfxSig_l_v, LRESULT (AFX_MSG_CALL CWnd::*)(void), OnThemeChanged)
#define ON_WM_QUERYENDSESSION() \
    AFX_ON_WM_(WM_QUERYENDSESSION, AfxSig_b_v, BOOL (AFX_MSG_CALL CWnd::*)(void), OnQueryEndSession)
#define ON_WM_ENDSESSION() AFX_ON_WM_(WM_ENDSESSION, AfxSig_v_b, void (AFX_MSG_CALL CWnd::*)(BOOL), OnEndSession)
#define ON_WM_QUERYDRAGICON() \
    AFX_ON_WM_(WM_QUERYDRAGICON, AfxSig_h_v, HCURSOR (AFX_MSG_CALL CWnd::*)(void), OnQueryDragIcon)
#define ON_WM_SYSCOMMAND() \
    AFX_ON_WM_(WM_SYSCOMMAND, AfxSig_v_u_l, void (AFX_MSG_CALL CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_HELPINFO() AFX_ON_WM_(WM_HELP, AfxSig_b_s, BOOL (AFX_MSG_CALL CWnd::*)(HELPINFO*), OnHelpInfo)
#define ON_WM_PARENTNOTIFY() \
    AFX_ON_WM_(WM_PARENTNOTIFY, AfxSig_v_u_l, void (AFX_MSG_CALL CWnd::*)(UINT, LPARAM), OnParentNotify)
#define ON_WM_DROPFILES() AFX_ON_WM_(WM_DROPFILES, AfxSig_v_hd, void (AFX_MSG_CALL CWnd::*)(HDROP), OnDropFiles)
#define ON_WM_COPYDATA() \
    AFX_ON_WM_(WM_COPYDATA, AfxSig_b_W_s, BOOL (AFX_MSG_CALL CWnd::*)(CWnd*, COPYDATASTRUCT*), OnCopyData)
#define ON_WM_ENTERSIZEMOVE() \
    AFX_ON_WM_(WM_ENTERSIZEMOVE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnEnterSizeMove)
#define ON_WM_EXITSIZEMOVE() \
    AFX_ON_WM_(WM_EXITSIZEMOVE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnExitSizeMove)
#define ON_WM_ENTERIDLE() \
    AFX_ON_WM_(WM_ENTERIDLE, AfxSig_v_u_W, void (AFX_MSG_CALL CWnd::*)(UINT, CWnd*), OnEnterIdle)
#define ON_WM_QUERYNEWPALETTE() \
    AFX_ON_WM_(WM_QUERYNEWPALETTE, AfxSig_b_v, BOOL (AFX_MSG_CALL CWnd::*)(void), OnQueryNewPalette)
#define ON_WM_PALETTECHANGED() \
    AFX_ON_WM_(WM_PALETTECHANGED, AfxSig_v_W, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnPaletteChanged)
#define ON_WM_POWERBROADCAST() \
    AFX_ON_WM_(WM_POWERBROADCAST, AfxSig_u_u_l, UINT (AFX_MSG_CALL CWnd::*)(UINT, LPARAM), OnPowerBroadcast)
#define ON_WM_UPDATEUISTATE() \
    AFX_ON_WM_(WM_UPDATEUISTATE, AfxSig_v_uu, void (AFX_MSG_CALL CWnd::*)(UINT, UINT), OnUpdateUIState)
#define ON_WM_CHANGEUISTATE() \
    AFX_ON_WM_(WM_CHANGEUISTATE, AfxSig_v_uu, void (AFX_MSG_CALL CWnd::*)(UINT, UINT), OnChangeUIState)
#define ON_WM_DWMCOMPOSITIONCHANGED() \
    AFX_ON_WM_(WM_DWMCOMPOSITIONCHANGED, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnCompositionChanged)
#define ON_WM_DWMSENDICONICTHUMBNAIL() \
    AFX_ON_WM_(WM_DWMSENDICONICTHUMBNAIL, AfxSig_v_thumb, void (AFX_MSG_CALL CWnd::*)(int, int), OnSendIconicThumbnail)
#define ON_WM_DWMSENDICONICLIVEPREVIEWBITMAP() \
    AFX_ON_WM_(WM_DWMSENDICONICLIVEPREVIEWBITMAP, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), \
               OnSendIconicLivePreviewBitmap)
#define ON_WM_MDIACTIVATE() \
    AFX_ON_WM_(WM_MDIACTIVATE, AfxSig_v_b_W_W, void (AFX_MSG_CALL CWnd::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)

// Non-client area
#define ON_WM_NCHITTEST() AFX_ON_WM_(WM_NCHITTEST, AfxSig_l_p, LRESULT (AFX_MSG_CALL CWnd::*)(CPoint), OnNcHitTest)
#define ON_WM_NCCALCSIZE() \
    AFX_ON_WM_(WM_NCCALCSIZE, AfxSig_v_b_s, void (AFX_MSG_CALL CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define AFX_ON_NCMOUSE_(msg, fn) AFX_ON_WM_(msg, AfxSig_v_u_p, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), fn)
#define ON_WM_NCMOUSEMOVE() AFX_ON_NCMOUSE_(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCMOUSEHOVER() AFX_ON_NCMOUSE_(WM_NCMOUSEHOVER, OnNcMouseHover)
#define ON_WM_NCMOUSELEAVE() \
    AFX_ON_WM_(WM_NCMOUSELEAVE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnNcMouseLeave)
#define ON_WM_NCLBUTTONDOWN() AFX_ON_NCMOUSE_(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_ON_NCMOUSE_(WM_NCLBUTTONUP, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() AFX_ON_NCMOUSE_(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() AFX_ON_NCMOUSE_(WM_NCRBUTTONDOWN, OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() AFX_ON_NCMOUSE_(WM_NCRBUTTONUP, OnNcRButtonUp)
#define ON_WM_NCRBUTTONDBLCLK() AFX_ON_NCMOUSE_(WM_NCRBUTTONDBLCLK, OnNcRButtonDblClk)
#define ON_WM_NCMBUTTONDOWN() AFX_ON_NCMOUSE_(WM_NCMBUTTONDOWN, OnNcMButtonDown)
#define ON_WM_NCMBUTTONUP() AFX_ON_NCMOUSE_(WM_NCMBUTTONUP, OnNcMButtonUp)

// Mouse
#define AFX_ON_MOUSE_(msg, fn) AFX_ON_WM_(msg, AfxSig_v_u_p, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), fn)
#define ON_WM_MOUSEMOVE() AFX_ON_MOUSE_(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEHOVER() AFX_ON_MOUSE_(WM_MOUSEHOVER, OnMouseHover)
#define ON_WM_MOUSELEAVE() AFX_ON_WM_(WM_MOUSELEAVE, AfxSig_v_v, void (AFX_MSG_CALL CWnd::*)(void), OnMouseLeave)
#define ON_WM_LBUTTONDOWN() AFX_ON_MOUSE_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ON_MOUSE_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ON_MOUSE_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ON_MOUSE_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ON_MOUSE_(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_ON_MOUSE_(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_ON_MOUSE_(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_ON_MOUSE_(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() AFX_ON_MOUSE_(WM_MBUTTONDBLCLK, OnMButtonDblClk)
#define ON_WM_MOUSEWHEEL() \
    AFX_ON_WM_(WM_MOUSEWHEEL, AfxSig_b_u_sh_p, BOOL (AFX_MSG_CALL CWnd::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_MOUSEHWHEEL() \
    AFX_ON_WM_(WM_MOUSEHWHEEL, AfxSig_v_u_sh_p, void (AFX_MSG_CALL CWnd::*)(UINT, short, CPoint), OnMouseHWheel)
#define ON_WM_CONTEXTMENU() \
    AFX_ON_WM_(WM_CONTEXTMENU, AfxSig_v_W_p, void (AFX_MSG_CALL CWnd::*)(CWnd*, CPoint), OnContextMenu)

// Keyboard
#define AFX_ON_KEY_(msg, fn) AFX_ON_WM_(msg, AfxSig_v_u_u_u, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), fn)
#define ON_WM_KEYDOWN() AFX_ON_KEY_(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_ON_KEY_(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_ON_KEY_(WM_CHAR, OnChar)
#define ON_WM_DEADCHAR() AFX_ON_KEY_(WM_DEADCHAR, OnDeadChar)
#define ON_WM_SYSKEYDOWN() AFX_ON_KEY_(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_ON_KEY_(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_SYSCHAR() AFX_ON_KEY_(WM_SYSCHAR, OnSysChar)
#define ON_WM_GETDLGCODE() AFX_ON_WM_(WM_GETDLGCODE, AfxSig_u_v, UINT (AFX_MSG_CALL CWnd::*)(void), OnGetDlgCode)

// Scrolling
#define ON_WM_HSCROLL() \
    AFX_ON_WM_(WM_HSCROLL, AfxSig_v_u_u_W, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() \
    AFX_ON_WM_(WM_VSCROLL, AfxSig_v_u_u_W, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)

// Menus
#define ON_WM_INITMENU() AFX_ON_WM_(WM_INITMENU, AfxSig_v_M, void (AFX_MSG_CALL CWnd::*)(CMenu*), OnInitMenu)
#define ON_WM_INITMENUPOPUP() \
    AFX_ON_WM_(WM_INITMENUPOPUP, AfxSig_v_M_u_b, void (AFX_MSG_CALL CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MENUSELECT() \
    AFX_ON_WM_(WM_MENUSELECT, AfxSig_v_u_u_hm, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_MENUCHAR() \
    AFX_ON_WM_(WM_MENUCHAR, AfxSig_l_u_u_M, LRESULT (AFX_MSG_CALL CWnd::*)(UINT, UINT, CMenu*), OnMenuChar)
#define ON_WM_ENTERMENULOOP() \
    AFX_ON_WM_(WM_ENTERMENULOOP, AfxSig_v_b, void (AFX_MSG_CALL CWnd::*)(BOOL), OnEnterMenuLoop)
#define ON_WM_EXITMENULOOP() \
    AFX_ON_WM_(WM_EXITMENULOOP, AfxSig_v_b, void (AFX_MSG_CALL CWnd::*)(BOOL), OnExitMenuLoop)

// Owner-drawn items and colours of child controls
#define ON_WM_DRAWITEM() \
    AFX_ON_WM_(WM_DRAWITEM, AfxSig_v_i_s, void (AFX_MSG_CALL CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
    AFX_ON_WM_(WM_MEASUREITEM, AfxSig_v_i_s, void (AFX_MSG_CALL CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_DELETEITEM() \
    AFX_ON_WM_(WM_DELETEITEM, AfxSig_v_i_s, void (AFX_MSG_CALL CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
#define ON_WM_COMPAREITEM() \
    AFX_ON_WM_(WM_COMPAREITEM, AfxSig_i_i_s, int (AFX_MSG_CALL CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_CHARTOITEM() \
    AFX_ON_WM_(WM_CHARTOITEM, AfxSig_i_u_W_u, int (AFX_MSG_CALL CWnd::*)(UINT, CListBox*, UINT), OnCharToItem)
#define ON_WM_VKEYTOITEM() \
    AFX_ON_WM_(WM_VKEYTOITEM, AfxSig_i_u_W_u, int (AFX_MSG_CALL CWnd::*)(UINT, CListBox*, UINT), OnVKeyToItem)
#define ON_WM_CTLCOLOR() \
    AFX_ON_WM_(WM_CTLCOLOR, AfxSig_h_D_W_u, HBRUSH (AFX_MSG_CALL CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)

//////////////////////////////////////////////////////////////////////////////
// Standard control notifications (WM_COMMAND from the control to its parent)

// Buttons
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_BN_PAINT(id, memberFxn) ON_CONTROL(BN_PAINT, id, memberFxn)
#define ON_BN_HILITE(id, memberFxn) ON_CONTROL(BN_HILITE, id, memberFxn)
#define ON_BN_UNHILITE(id, memberFxn) ON_CONTROL(BN_UNHILITE, id, memberFxn)
#define ON_BN_DISABLE(id, memberFxn) ON_CONTROL(BN_DISABLE, id, memberFxn)
#define ON_BN_PUSHED(id, memberFxn) ON_CONTROL(BN_PUSHED, id, memberFxn)
#define ON_BN_UNPUSHED(id, memberFxn) ON_CONTROL(BN_UNPUSHED, id, memberFxn)

// Edit controls
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)

// Combo boxes
#define ON_CBN_ERRSPACE(id, memberFxn) ON_CONTROL(CBN_ERRSPACE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)

// List boxes
#define ON_LBN_ERRSPACE(id, memberFxn) ON_CONTROL(LBN_ERRSPACE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)

// Static controls
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
#define ON_STN_ENABLE(id, memberFxn) ON_CONTROL(STN_ENABLE, id, memberFxn)
#define ON_STN_DISABLE(id, memberFxn) ON_CONTROL(STN_DISABLE, id, memberFxn)
