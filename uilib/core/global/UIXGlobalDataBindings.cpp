// The library's global data: system entry points bound at run time, the thin wrappers over them, and the
// taskbar tab calls. Every wrapper answers FALSE (or NULL, or -1) when its entry point is missing.
#include "UIXGlobalData.h"

#include <commctrl.h>
#include <shlwapi.h>
#include <shobjidl.h>

namespace {

// Looks up optional Windows functions while the program runs, so that the library also starts on
// systems without them. The three bind methods each load one DLL, keep its handle in the global
// data object and fill the function pointers there. The drawing methods and thin wrappers test
// their pointer on every call and either take a plain path or report failure, so a bind can be
// repeated at run time. The taskbar calls go another way: GetTaskbarList creates one COM object
// when first needed and keeps it, and each tab method fetches it from there.
template <class FN>
void Bind(HMODULE hModule, FN& pfn, const char* pszName)
{
    // The cast takes its type from the member passed in, so nothing checks that type against the
    // real export. Storing NULL on failure also wipes a pointer left by an earlier bind.
    pfn = hModule != NULL ? (FN)::GetProcAddress(hModule, pszName) : NULL;
}

// Loads the module once more; a handle this object held before is released, so each bind costs one load.
HMODULE Reload(HMODULE& hModule, LPCTSTR lpszName)
{
    // Loading before freeing keeps the module's load count above zero, so a rebind does not unload
    // the DLL and map it again.
    HMODULE hNew = ::LoadLibrary(lpszName);
    if (hModule != NULL)
        ::FreeLibrary(hModule);
    // A failed load stores NULL here, and the Bind calls that follow then clear their pointers
    // instead of leaving them aimed at a released module.
    hModule = hNew;
    return hModule;
}

const CLSID kClsidTaskbarList = {0x56FDF344, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
const IID kIidTaskbarList3 = {0xEA1AFB91, 0x9E28, 0x4B86, {0x90, 0xE9, 0x9E, 0x9F, 0x8A, 0x5E, 0xEF, 0xAF}};
const IID kIidTaskbarList4 = {0xC43DC798, 0x95D1, 0x4BEA, {0x90, 0x30, 0xBB, 0x99, 0xE2, 0x98, 0x3A, 0x1A}};

} // namespace

void UIX_GLOBAL_DATA::BindUxTheme()
{
    HMODULE hModule = Reload(hUxTheme, _T("UxTheme.dll"));
    Bind(hModule, pfnDrawThemeParentBackground, "DrawThemeParentBackground");
    Bind(hModule, pfnDrawThemeTextEx, "DrawThemeTextEx");
    Bind(hModule, pfnDrawThemeIcon, "DrawThemeIcon");
    Bind(hModule, pfnBeginBufferedPaint, "BeginBufferedPaint");
    Bind(hModule, pfnBufferedPaintSetAlpha, "BufferedPaintSetAlpha");
    Bind(hModule, pfnEndBufferedPaint, "EndBufferedPaint");
    Bind(hModule, pfnSetWindowTheme, "SetWindowTheme");
    Bind(hModule, pfnGetThemeBitmap, "GetThemeBitmap");
}

void UIX_GLOBAL_DATA::BindUser32()
{
    HMODULE hModule = Reload(hUser32, _T("USER32.DLL"));
    // isAlphaCapableOS has to be set before this bind runs; when it is off, the layered window
    // wrappers answer FALSE even if the DLL exports the functions.
    if (isAlphaCapableOS) {
        Bind(hModule, pfnSetLayeredWindowAttributes, "SetLayeredWindowAttributes");
        Bind(hModule, pfnUpdateLayeredWindow, "UpdateLayeredWindow");
    } else {
        pfnSetLayeredWindowAttributes = NULL;
        pfnUpdateLayeredWindow = NULL;
    }
    Bind(hModule, pfnChangeWindowMessageFilter, "ChangeWindowMessageFilter");
}

void UIX_GLOBAL_DATA::BindDwmApi()
{
    HMODULE hModule = Reload(hDwmApi, _T("dwmapi.dll"));
    Bind(hModule, pfnDwmExtendFrameIntoClientArea, "DwmExtendFrameIntoClientArea");
    Bind(hModule, pfnDwmDefWindowProc, "DwmDefWindowProc");
    Bind(hModule, pfnDwmIsCompositionEnabled, "DwmIsCompositionEnabled");
    Bind(hModule, pfnDwmSetWindowAttribute, "DwmSetWindowAttribute");
    Bind(hModule, pfnDwmSetIconicThumbnail, "DwmSetIconicThumbnail");
    Bind(hModule, pfnDwmSetIconicLivePreviewBitmap, "DwmSetIconicLivePreviewBitmap");
    Bind(hModule, pfnDwmInvalidateIconicBitmaps, "DwmInvalidateIconicBitmaps");
}

DWORD UIX_GLOBAL_DATA::GetComCtlVersion()
{
    if (comCtlVersion != (DWORD)-1)
        return comCtlVersion;
    // Version 4.0 is stored first, so a missing module, a missing export or a failed call leaves a
    // usable answer that is not looked up again.
    comCtlVersion = 0x40000;
    // GetModuleHandle finds only a DLL already in the process and adds no reference, so there is
    // nothing to free. A first call made before COMCTL32 is loaded fixes the answer at 4.0.
    HMODULE hComCtl = ::GetModuleHandle(_T("COMCTL32"));
    DLLGETVERSIONPROC pfnGetVersion = NULL;
    Bind(hComCtl, pfnGetVersion, "DllGetVersion");
    if (pfnGetVersion != NULL) {
        DLLVERSIONINFO info = {};
        info.cbSize = sizeof(info);
        // Major goes in the high word and minor in the low one: 6.1 becomes 0x60001 and 6.10
        // becomes 0x6000A, so versions compare as plain numbers.
        if (SUCCEEDED(pfnGetVersion(&info)))
            comCtlVersion = (info.dwMajorVersion << 16) | (info.dwMinorVersion & 0xFFFF);
    }
    return comCtlVersion;
}

BOOL UIX_GLOBAL_DATA::GetNonClientMetrics(NONCLIENTMETRICS* pMetrics)
{
    memset(pMetrics, 0, sizeof(*pMetrics));
    // Common controls older than 6.1 know the record without the padded border width.
    pMetrics->cbSize = GetComCtlVersion() < 0x60001 ? 500 : 504;
    return ::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, pMetrics->cbSize, pMetrics, 0);
}

UINT UIX_GLOBAL_DATA::GetRebarBandInfoSize()
{
    return GetComCtlVersion() < 0x60001 ? 80 : 100;
}

// Tries the theme first; if that is missing or fails, the parent erases its background straight
// into the child's DC.
BOOL UIX_GLOBAL_DATA::PaintParentBackground(CWnd* pWnd, CDC* pDC, const RECT* pClip)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || pDC == NULL)
        return FALSE;
    if (pClip != NULL) {
        CRgn rgn;
        rgn.CreateRectRgnIndirect(pClip);
        // SelectClipRgn copies the region, so the local object may go out of scope. Clip regions
        // are in device units, so pClip is read that way too.
        pDC->SelectClipRgn(&rgn);
    }
    BOOL bResult = FALSE;
    if (pfnDrawThemeParentBackground != NULL)
        bResult = pfnDrawThemeParentBackground(pWnd->GetSafeHwnd(), pDC->GetSafeHdc(), pClip) == S_OK;
    if (!bResult) {
        CWnd* pParent = pWnd->GetParent();
        if (pParent != NULL) {
            CPoint ptOrigin(0, 0);
            pWnd->MapWindowPoints(pParent, &ptOrigin, 1);
            // Shifts the origin so that the parent can draw in its own coordinates. With the child
            // at (30, 20) in its parent, what the parent draws there lands at (0, 0) of the
            // child's DC.
            CPoint ptOld = pDC->OffsetWindowOrg(ptOrigin.x, ptOrigin.y);
            bResult = (BOOL)pParent->SendMessage(WM_ERASEBKGND, (WPARAM)pDC->GetSafeHdc());
            pDC->SetWindowOrg(ptOld);
        }
    }
    // This removes the whole clip, whether or not pClip was given; a caller with its own region
    // must select it again.
    pDC->SelectClipRgn(NULL);
    return bResult;
}

// FALSE does not mean that nothing was drawn: the text then went out through plain DrawText in the
// DC's own colour, and nGlowSize and color had no effect.
BOOL UIX_GLOBAL_DATA::DrawTextOnGlass(HTHEME hTheme, CDC* pDC, int nPart, int nState, CString strText, CRect rect,
                                      DWORD dwFormat, int nGlowSize, COLORREF color)
{
    if (hTheme == NULL || pfnDrawThemeTextEx == NULL || !IsDwmCompositionEnabled()) {
        pDC->DrawText(strText, rect, dwFormat);
        return FALSE;
    }
    DTTOPTS options = {};
    options.dwSize = sizeof(options);
    // Plain GDI text does not set the alpha channel and would look see-through on glass; this flag
    // makes the theme draw with alpha.
    options.dwFlags = DTT_COMPOSITED;
    if (nGlowSize > 0) {
        options.dwFlags |= DTT_GLOWSIZE;
        options.iGlowSize = nGlowSize;
    }
    if (color != (COLORREF)-1) {
        options.dwFlags |= DTT_TEXTCOLOR;
        options.crText = color;
    }
    pfnDrawThemeTextEx(hTheme, pDC->GetSafeHdc(), nPart, nState, strText, -1, dwFormat, rect, &options);
    return TRUE;
}

BOOL UIX_GLOBAL_DATA::DrawIconOnGlass(HTHEME hTheme, CDC* pDC, HICON hIcon, CRect rect)
{
    if (hTheme == NULL || pfnDrawThemeIcon == NULL || !IsDwmCompositionEnabled()) {
        pDC->DrawState(rect.TopLeft(), rect.Size(), hIcon, DSS_NORMAL, (CBrush*)NULL);
        return FALSE;
    }
    // DrawThemeIcon takes its picture from an image list, so a list sized like the rectangle is
    // built for this one call.
    HIMAGELIST hList = ImageList_Create(rect.Width(), rect.Height(), ILC_COLOR32 | ILC_MASK, 1, 1);
    ImageList_AddIcon(hList, hIcon);
    pfnDrawThemeIcon(hTheme, pDC->GetSafeHdc(), 0, 0, rect, hList, 0);
    ImageList_Destroy(hList);
    return TRUE;
}

BOOL UIX_GLOBAL_DATA::IsDwmCompositionEnabled() const
{
    // compositionOff overrides the system's answer. Otherwise the system is asked on every call,
    // because composition can change while the program runs.
    if (pfnDwmIsCompositionEnabled == NULL || compositionOff)
        return FALSE;
    BOOL bEnabled = FALSE;
    pfnDwmIsCompositionEnabled(&bEnabled);
    return bEnabled;
}

BOOL UIX_GLOBAL_DATA::EnableNonClientRendering(HWND hWnd, BOOL bEnable)
{
    DWORD dwPolicy = bEnable ? DWMNCRP_ENABLED : DWMNCRP_DISABLED;
    return CallDwmSetWindowAttribute(hWnd, DWMWA_NCRENDERING_POLICY, &dwPolicy, sizeof(dwPolicy));
}

BOOL UIX_GLOBAL_DATA::CallSetLayeredWindowAttributes(HWND hWnd, COLORREF crKey, BYTE nAlpha, DWORD dwFlags)
{
    return pfnSetLayeredWindowAttributes != NULL && pfnSetLayeredWindowAttributes(hWnd, crKey, nAlpha, dwFlags);
}

BOOL UIX_GLOBAL_DATA::CallUpdateLayeredWindow(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc,
                                              POINT* pptSrc, COLORREF crKey, BLENDFUNCTION* pBlend, DWORD dwFlags)
{
    return pfnUpdateLayeredWindow != NULL &&
           pfnUpdateLayeredWindow(hWnd, hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, pBlend, dwFlags);
}

BOOL UIX_GLOBAL_DATA::CallNotifyWinEvent(DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild)
{
    if (pfnNotifyWinEvent == NULL)
        return FALSE;
    pfnNotifyWinEvent(dwEvent, hWnd, idObject, idChild);
    return TRUE;
}

BOOL UIX_GLOBAL_DATA::CallDwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins)
{
    return pfnDwmExtendFrameIntoClientArea != NULL && pfnDwmExtendFrameIntoClientArea(hWnd, pMargins) == S_OK;
}

LRESULT UIX_GLOBAL_DATA::CallDwmDefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (pfnDwmDefWindowProc == NULL)
        return (LRESULT)-1;
    LRESULT lResult = 0;
    // Whether DWM handled the message is not passed on; the result stays 0 if it writes none.
    pfnDwmDefWindowProc(hWnd, message, wParam, lParam, &lResult);
    return lResult;
}

BOOL UIX_GLOBAL_DATA::CallDwmSetWindowAttribute(HWND hWnd, DWORD dwAttribute, LPCVOID pValue, DWORD cbAttribute)
{
    return pfnDwmSetWindowAttribute != NULL && pfnDwmSetWindowAttribute(hWnd, dwAttribute, pValue, cbAttribute) == S_OK;
}

BOOL UIX_GLOBAL_DATA::CallDwmSetIconicThumbnail(HWND hWnd, HBITMAP hBitmap, DWORD dwFlags)
{
    return pfnDwmSetIconicThumbnail != NULL && pfnDwmSetIconicThumbnail(hWnd, hBitmap, dwFlags) == S_OK;
}

BOOL UIX_GLOBAL_DATA::CallDwmSetIconicLivePreviewBitmap(HWND hWnd, HBITMAP hBitmap, POINT* pptClient, DWORD dwFlags)
{
    return pfnDwmSetIconicLivePreviewBitmap != NULL &&
           pfnDwmSetIconicLivePreviewBitmap(hWnd, hBitmap, pptClient, dwFlags) == S_OK;
}

BOOL UIX_GLOBAL_DATA::CallDwmInvalidateIconicBitmaps(HWND hWnd)
{
    return pfnDwmInvalidateIconicBitmaps != NULL && pfnDwmInvalidateIconicBitmaps(hWnd) == S_OK;
}

HBITMAP UIX_GLOBAL_DATA::CallGetThemeBitmap(HTHEME hTheme, int nPart, int nState, int nPropId, ULONG dwFlags)
{
    HBITMAP hBitmap = NULL;
    if (pfnGetThemeBitmap == NULL || pfnGetThemeBitmap(hTheme, nPart, nState, nPropId, dwFlags, &hBitmap) != S_OK)
        return NULL;
    return hBitmap;
}

BOOL UIX_GLOBAL_DATA::CallChangeWindowMessageFilter(UINT message, DWORD dwFlag)
{
    return pfnChangeWindowMessageFilter != NULL && pfnChangeWindowMessageFilter(message, dwFlag);
}

UINT_PTR UIX_GLOBAL_DATA::CallSHAppBarMessage(DWORD dwMessage, APPBARDATA* pData)
{
    return pfnSHAppBarMessage != NULL ? pfnSHAppBarMessage(dwMessage, pData) : 0;
}

// A NULL answer is not remembered: a call made before the main window exists fails, and a later
// one tries again.
ITaskbarList3* UIX_GLOBAL_DATA::GetTaskbarList()
{
    if (!isWin7OrLater)
        return NULL;
    if (taskbarList != NULL)
        return taskbarList;
    CWinThread* pThread = AfxGetThread();
    if (pThread == NULL || pThread->m_pMainWnd == NULL)
        return NULL;
    if (!comInitialized) {
        // COM already initialised on this thread in the same mode counts as success; a thread in
        // the multithreaded apartment fails here. The flag keeps later calls from initialising
        // again.
        if (FAILED(::CoInitialize(NULL)))
            return NULL;
        comInitialized = TRUE;
    }
    ::CoCreateInstance(kClsidTaskbarList, NULL, CLSCTX_INPROC_SERVER, kIidTaskbarList3, (void**)&taskbarList);
    // The caller gets the cached pointer without a reference of its own and must not release it.
    return taskbarList;
}

// Must run while COM is still up. Clearing the pointer lets a later GetTaskbarList create a new
// object.
void UIX_GLOBAL_DATA::ReleaseTaskbarList()
{
    if (taskbarList != NULL) {
        taskbarList->Release();
        taskbarList = NULL;
    }
}

BOOL UIX_GLOBAL_DATA::TaskbarRegisterTab(HWND hWndTab, HWND hWndFrame)
{
    ITaskbarList3* pList = GetTaskbarList();
    return pList != NULL && SUCCEEDED(pList->RegisterTab(hWndTab, hWndFrame));
}

BOOL UIX_GLOBAL_DATA::TaskbarUnregisterTab(HWND hWndTab)
{
    ITaskbarList3* pList = GetTaskbarList();
    return pList != NULL && SUCCEEDED(pList->UnregisterTab(hWndTab));
}

BOOL UIX_GLOBAL_DATA::TaskbarSetTabOrder(HWND hWndTab, HWND hWndInsertBefore)
{
    ITaskbarList3* pList = GetTaskbarList();
    return pList != NULL && SUCCEEDED(pList->SetTabOrder(hWndTab, hWndInsertBefore));
}

BOOL UIX_GLOBAL_DATA::TaskbarSetThumbnailClip(HWND hWnd, const RECT* pClip)
{
    ITaskbarList3* pList = GetTaskbarList();
    return pList != NULL && SUCCEEDED(pList->SetThumbnailClip(hWnd, const_cast<RECT*>(pClip)));
}

BOOL UIX_GLOBAL_DATA::TaskbarSetTabActive(HWND hWndTab, HWND hWndFrame)
{
    ITaskbarList3* pList = GetTaskbarList();
    return pList != NULL && SUCCEEDED(pList->SetTabActive(hWndTab, hWndFrame, 0));
}

BOOL UIX_GLOBAL_DATA::TaskbarSetTabProperties(HWND hWndTab, UINT nFlags)
{
    ITaskbarList3* pList = GetTaskbarList();
    if (pList == NULL)
        return FALSE;
    ITaskbarList4* pList4 = NULL;
    // SetTabProperties exists only from ITaskbarList4 on, so the cached object is asked for that
    // interface; the extra reference is released below.
    if (FAILED(pList->QueryInterface(kIidTaskbarList4, (void**)&pList4)) || pList4 == NULL)
        return FALSE;
    BOOL bResult = SUCCEEDED(pList4->SetTabProperties(hWndTab, (STPFLAG)nFlags));
    pList4->Release();
    return bResult;
}
