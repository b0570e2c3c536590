// UIXGestureManager.cpp - calls through the run-time bound gesture and panning-feedback functions.
#include "UIXGestureManager.h"

#include "UIXGestureConfig.h"

namespace {

// Looks the gesture and panning functions up by name in two system libraries and guards each call
// with a null test. The constructor clears the pointers and then binds both groups; binding again
// overwrites the module handle and the pointers of that group. Callers reach the shared object
// through Instance() and need no version check of their own, because a missing function simply
// reads as a failed call.
template <class T>
T BindEntry(HMODULE hModule, const char* name)
{
    // A library that did not load gives null for each of its names, so the bind methods need no
    // check of their own.
    return hModule != NULL ? reinterpret_cast<T>(::GetProcAddress(hModule, name)) : NULL;
}

} // namespace

CUIXGestureManager& CUIXGestureManager::Instance()
{
    return theManager;
}

CUIXGestureManager::CUIXGestureManager()
    : gestureModule(NULL), pfnGetGestureInfo(NULL), pfnCloseGestureInfoHandle(NULL), pfnSetGestureConfig(NULL),
      pfnGetGestureConfig(NULL), panningModule(NULL), pfnBeginPanningFeedback(NULL), pfnEndPanningFeedback(NULL),
      pfnUpdatePanningFeedback(NULL)
{
    BindGestureApi();
    BindPanningFeedbackApi();
}

// The bound libraries stay loaded: they are system libraries the process keeps anyway.
CUIXGestureManager::~CUIXGestureManager() = default;

void CUIXGestureManager::BindGestureApi(LPCWSTR lpszModule)
{
    // Rebinding replaces every pointer of the group, also with null when a name is no longer
    // found, so none is left from the earlier binding.
    gestureModule = ::LoadLibraryW(lpszModule);
    pfnGetGestureInfo = BindEntry<GETGESTUREINFO>(gestureModule, "GetGestureInfo");
    pfnCloseGestureInfoHandle = BindEntry<CLOSEGESTUREINFOHANDLE>(gestureModule, "CloseGestureInfoHandle");
    pfnSetGestureConfig = BindEntry<SETGESTURECONFIG>(gestureModule, "SetGestureConfig");
    pfnGetGestureConfig = BindEntry<GETGESTURECONFIG>(gestureModule, "GetGestureConfig");
}

void CUIXGestureManager::BindPanningFeedbackApi(LPCWSTR lpszModule)
{
    panningModule = ::LoadLibraryW(lpszModule);
    pfnBeginPanningFeedback = BindEntry<BEGINPANNINGFEEDBACK>(panningModule, "BeginPanningFeedback");
    pfnEndPanningFeedback = BindEntry<ENDPANNINGFEEDBACK>(panningModule, "EndPanningFeedback");
    pfnUpdatePanningFeedback = BindEntry<UPDATEPANNINGFEEDBACK>(panningModule, "UpdatePanningFeedback");
}

BOOL CUIXGestureManager::SetGestureConfig(HWND hWnd, const CUIXGestureConfig& config)
{
    if (pfnSetGestureConfig == NULL)
        return FALSE;
    // The system's prototype takes a non-const array, hence the cast. The 0 is its reserved
    // argument, and the last argument is the size of one entry, not of the array.
    return pfnSetGestureConfig(hWnd, 0, config.GetCount(), const_cast<PGESTURECONFIG>(config.GetConfigs()),
                               sizeof(GESTURECONFIG));
}

BOOL CUIXGestureManager::GetGestureInfo(HGESTUREINFO hGestureInfo, PGESTUREINFO pGestureInfo)
{
    // The && turns the system's result into exactly TRUE or FALSE. The caller must have set cbSize
    // in the record.
    return pfnGetGestureInfo != NULL && pfnGetGestureInfo(hGestureInfo, pGestureInfo);
}

BOOL CUIXGestureManager::CloseGestureInfoHandle(HGESTUREINFO hGestureInfo)
{
    return pfnCloseGestureInfoHandle != NULL && pfnCloseGestureInfoHandle(hGestureInfo);
}

BOOL CUIXGestureManager::BeginPanningFeedback(HWND hWnd)
{
    return pfnBeginPanningFeedback != NULL && pfnBeginPanningFeedback(hWnd);
}

BOOL CUIXGestureManager::EndPanningFeedback(HWND hWnd, BOOL fAnimateBack)
{
    return pfnEndPanningFeedback != NULL && pfnEndPanningFeedback(hWnd, fAnimateBack);
}

BOOL CUIXGestureManager::UpdatePanningFeedback(HWND hWnd, LONG lTotalOverpanOffsetX, LONG lTotalOverpanOffsetY,
                                               BOOL fInInertia)
{
    // The offsets are totals for the whole overpan, not steps since the previous call.
    return pfnUpdatePanningFeedback != NULL &&
           pfnUpdatePanningFeedback(hWnd, lTotalOverpanOffsetX, lTotalOverpanOffsetY, fInInertia);
}
