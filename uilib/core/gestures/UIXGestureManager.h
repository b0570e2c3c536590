// UIXGestureManager.h - the touch-gesture and panning-feedback functions, bound at run time.
// Classes: CUIXGestureManager.
//
// The functions exist from Windows 7 on; each entry point stays null where the system lacks it, and every call
// through a missing one answers FALSE. The one instance is a static object of the library (Instance()); its
// entry points are public so that a resume can rebind them and a test can put its own in their place.
#pragma once
#include <afxwin.h>

class CUIXGestureConfig;

class CUIXGestureManager
{
public:
    typedef BOOL(WINAPI* GETGESTUREINFO)(HGESTUREINFO, PGESTUREINFO);
    typedef BOOL(WINAPI* CLOSEGESTUREINFOHANDLE)(HGESTUREINFO);
    typedef BOOL(WINAPI* SETGESTURECONFIG)(HWND, DWORD, UINT, PGESTURECONFIG, UINT);
    typedef BOOL(WINAPI* GETGESTURECONFIG)(HWND, DWORD, DWORD, PUINT, PGESTURECONFIG, UINT);
    typedef BOOL(WINAPI* BEGINPANNINGFEEDBACK)(HWND);
    typedef BOOL(WINAPI* ENDPANNINGFEEDBACK)(HWND, BOOL);
    typedef BOOL(WINAPI* UPDATEPANNINGFEEDBACK)(HWND, LONG, LONG, BOOL);

    CUIXGestureManager();
    ~CUIXGestureManager();

    static CUIXGestureManager& Instance();

    // (Re)load the library and resolve its entry points; the resume reload of the global data calls both.
    void BindGestureApi(LPCWSTR lpszModule = L"USER32.DLL");
    void BindPanningFeedbackApi(LPCWSTR lpszModule = L"UxTheme.dll");

    BOOL SetGestureConfig(HWND hWnd, const CUIXGestureConfig& config);
    BOOL GetGestureInfo(HGESTUREINFO hGestureInfo, PGESTUREINFO pGestureInfo);
    BOOL CloseGestureInfoHandle(HGESTUREINFO hGestureInfo);
    BOOL BeginPanningFeedback(HWND hWnd);
    BOOL EndPanningFeedback(HWND hWnd, BOOL fAnimateBack);
    BOOL UpdatePanningFeedback(HWND hWnd, LONG lTotalOverpanOffsetX, LONG lTotalOverpanOffsetY, BOOL fInInertia);

    HMODULE gestureModule;
    GETGESTUREINFO pfnGetGestureInfo;
    CLOSEGESTUREINFOHANDLE pfnCloseGestureInfoHandle;
    SETGESTURECONFIG pfnSetGestureConfig;
    GETGESTURECONFIG pfnGetGestureConfig;
    HMODULE panningModule;
    BEGINPANNINGFEEDBACK pfnBeginPanningFeedback;
    ENDPANNINGFEEDBACK pfnEndPanningFeedback;
    UPDATEPANNINGFEEDBACK pfnUpdatePanningFeedback;

private:
    // Defined with the library's static objects.
    static CUIXGestureManager theManager;

    CUIXGestureManager(const CUIXGestureManager&) = delete;
    CUIXGestureManager& operator=(const CUIXGestureManager&) = delete;
};
