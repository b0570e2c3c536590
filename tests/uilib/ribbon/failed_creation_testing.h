// FailedCreation - while it lives, the next window made for a library object of the given run-time class fails
//                  its WM_CREATE, as a window whose creation the system refuses: the object sees WM_NCDESTROY
//                  and its creation answers FALSE.
#pragma once
#include <afxwin.h>

class FailedCreation
{
public:
    explicit FailedCreation(CRuntimeClass* pClass) : targetClass(pClass)
    {
        instance = this;
        hook = ::SetWindowsHookEx(WH_CBT, Proc, NULL, ::GetCurrentThreadId());
    }
    ~FailedCreation()
    {
        ::UnhookWindowsHookEx(hook);
        instance = NULL;
    }
    FailedCreation(const FailedCreation&) = delete;
    FailedCreation& operator=(const FailedCreation&) = delete;

    int failures = 0;

private:
    // The library's own creation hook runs first (it is set later) and has attached the object: the window is
    // subclassed on top of it so that WM_CREATE answers -1.
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_CREATEWND && instance != NULL && instance->failures == 0) {
            HWND hWnd = (HWND)wParam;
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
            if (pWnd != NULL && pWnd->IsKindOf(instance->targetClass)) {
                instance->failures++;
                instance->oldProc = (WNDPROC)::SetWindowLongPtr(hWnd, GWLP_WNDPROC, (LONG_PTR)&FailingProc);
            }
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    static LRESULT CALLBACK FailingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_CREATE)
            return -1;
        return ::CallWindowProc(instance->oldProc, hWnd, message, wParam, lParam);
    }

    static inline FailedCreation* instance = NULL;
    CRuntimeClass* targetClass;
    HHOOK hook = NULL;
    WNDPROC oldProc = NULL;
};
