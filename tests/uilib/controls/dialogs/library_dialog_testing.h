// Helpers of the library dialog's tests:
//   CTestDialog      - a library dialog that records the commands and system commands it gets (system commands
//                      are not carried out, so the window stays) and can hold a member button of its own
//   SentMessages     - while it lives, records the library's per-child messages sent on this thread
//   CCaptionManager  - a visual manager that draws dialog captions itself (fills caption buttons in known
//                      colours) and gives them a size
//   ScopedDwm        - while it lives, desktop composition is on through fake entry points in the global data
#pragma once
#include "UIXButton.h"
#include "UIXDialog.h"
#include "UIXFrameCaptionButton.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXRegisteredMessages.h"
#include "UIXVisualManager.h"

#include "dialog_test_res.h"

#include <gtest/gtest.h>

#include <vector>

class CTestDialog : public CUIXDialog
{
public:
    struct Command { UINT id; UINT code; };

    explicit CTestDialog(UINT nIDTemplate, BOOL bPrewrap = FALSE) : CUIXDialog(nIDTemplate), prewrap(bPrewrap) {}
    ~CTestDialog() { DestroyWindow(); }

    // Creates the dialog at the screen point, topmost so that other programs' windows do not cover it.
    BOOL CreateAt(CPoint pt, CWnd* pParent = NULL)
    {
        if (!Create(m_lpszTemplateName, pParent))
            return FALSE;
        if ((GetStyle() & WS_CHILD) == 0)
            SetWindowPos(&wndTopMost, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }

    BOOL OnInitDialog() override
    {
        if (prewrap)
            prewrapped.SubclassDlgItem(IDC_PREWRAPPED, this);
        return CUIXDialog::OnInitDialog();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return CUIXDialog::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) != SC_KEYMENU) {
            sysCommands.push_back((UINT)(wParam & 0xFFF0));
            return 0;
        }
        return CUIXDialog::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override {}

    BOOL prewrap;
    CUIXButton prewrapped;
    std::vector<Command> commands;
    std::vector<UINT> sysCommands;
};

class SentMessages
{
public:
    struct Sent { HWND hWnd; UINT message; WPARAM wParam; };

    SentMessages()
    {
        instance = this;
        hook = ::SetWindowsHookEx(WH_CALLWNDPROC, Proc, NULL, ::GetCurrentThreadId());
    }
    ~SentMessages()
    {
        ::UnhookWindowsHookEx(hook);
        instance = NULL;
    }

    // How often the window got the message, and the last wParam it came with (-1: never).
    int Count(HWND hWnd, UINT message) const
    {
        int n = 0;
        for (const Sent& sent : log)
            n += sent.hWnd == hWnd && sent.message == message;
        return n;
    }
    INT_PTR LastParam(HWND hWnd, UINT message) const
    {
        INT_PTR nParam = -1;
        for (const Sent& sent : log)
            if (sent.hWnd == hWnd && sent.message == message)
                nParam = (INT_PTR)sent.wParam;
        return nParam;
    }
    void Clear() { log.clear(); }

private:
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = (const CWPSTRUCT*)lParam;
        if (nCode >= 0 && instance != NULL &&
            (pMsg->message == UIXM_ONSETCONTROLVMMODE || pMsg->message == UIXM_ONSETCONTROLAERO ||
             pMsg->message == UIXM_ONSETCONTROBACKSTAGEMMODE))
            instance->log.push_back({pMsg->hwnd, pMsg->message, pMsg->wParam});
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }

    HHOOK hook;
    std::vector<Sent> log;
    static SentMessages* instance;
};

// The colours the caption manager paints with.
const COLORREF kCaptionFace = RGB(40, 90, 160);
const COLORREF kCaptionButtonFace = RGB(230, 120, 40);
const COLORREF kCaptionButtonHot = RGB(250, 220, 60);

class CCaptionManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CCaptionManager)
public:
    BOOL IsOwnerDrawCaption() override { return TRUE; }
    CSize GetNcBtnSize(BOOL) const override { return CSize(18, 16); }
    BOOL OnNcPaint(CWnd* pWnd, const CObList& buttons, CRect) override
    {
        // The caption band in the manager's colour, the buttons over it.
        CWindowDC dc(pWnd);
        CRect rectWindow;
        pWnd->GetWindowRect(rectWindow);
        CPoint ptClient(0, 0);
        pWnd->ClientToScreen(&ptClient);
        dc.FillSolidRect(0, 0, rectWindow.Width(), ptClient.y - rectWindow.top, kCaptionFace);
        for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
            CUIXFrameCaptionButton* pButton = (CUIXFrameCaptionButton*)buttons.GetNext(pos);
            CRect rect = pButton->GetRect();
            rect.OffsetRect(CaptionToScreen(pWnd, CPoint(0, 0)) - rectWindow.TopLeft());
            rect.DeflateRect(1, 1);
            dc.FillSolidRect(rect, pButton->focused ? kCaptionButtonHot : kCaptionButtonFace);
        }
        paints++;
        return TRUE;
    }

    // A point of the caption buttons' coordinates (client coordinates shifted by the frame border and the
    // caption) on the screen.
    static CPoint CaptionToScreen(CWnd* pWnd, CPoint pt)
    {
        CSize sizeBorder = pWnd->IsZoomed() ? CSize(0, 0) : CUIXGlobalUtils::GetWindowFrameSize(pWnd->GetSafeHwnd());
        pt.Offset(-sizeBorder.cx, -sizeBorder.cy - ::GetSystemMetrics(SM_CYCAPTION));
        pWnd->ClientToScreen(&pt);
        return pt;
    }

    static int paints;
};

// Desktop composition through the global data's run-time bound entry points; the extended margins are kept.
class ScopedDwm
{
public:
    ScopedDwm()
        : oldEnabled(g_uixGlobalData.pfnDwmIsCompositionEnabled),
          oldExtend(g_uixGlobalData.pfnDwmExtendFrameIntoClientArea), oldOff(g_uixGlobalData.compositionOff)
    {
        g_uixGlobalData.pfnDwmIsCompositionEnabled = IsEnabled;
        g_uixGlobalData.pfnDwmExtendFrameIntoClientArea = Extend;
        g_uixGlobalData.compositionOff = FALSE;
        extended.clear();
    }
    ~ScopedDwm()
    {
        g_uixGlobalData.pfnDwmIsCompositionEnabled = oldEnabled;
        g_uixGlobalData.pfnDwmExtendFrameIntoClientArea = oldExtend;
        g_uixGlobalData.compositionOff = oldOff;
    }

    struct Extended { HWND hWnd; MARGINS margins; };
    static std::vector<Extended> extended;

private:
    static HRESULT WINAPI IsEnabled(BOOL* pEnabled)
    {
        *pEnabled = TRUE;
        return S_OK;
    }
    static HRESULT WINAPI Extend(HWND hWnd, const MARGINS* pMargins)
    {
        extended.push_back({hWnd, *pMargins});
        return S_OK;
    }

    UIX_DWMISCOMPOSITIONENABLED oldEnabled;
    UIX_DWMEXTENDFRAMEINTOCLIENTAREA oldExtend;
    BOOL oldOff;
};
