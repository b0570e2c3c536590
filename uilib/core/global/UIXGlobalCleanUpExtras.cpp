// The shell objects of the bars and their clean-up.
#include "UIXGlobalCleanUpExtras.h"

#include <afxwin.h>

namespace {

// The shell interfaces and modules the bars may load; none is created unless a host asks for it.
IUnknown* s_shellInterfaces[4] = {NULL, NULL, NULL, NULL};
HMODULE s_shellModules[2] = {NULL, NULL};
BOOL s_initialized = FALSE;

} // namespace

void UIXGlobalCleanUpExtras()
{
    for (IUnknown*& pInterface : s_shellInterfaces) {
        if (pInterface != NULL) {
            pInterface->Release();
            pInterface = NULL;
        }
    }
    for (HMODULE& hModule : s_shellModules) {
        if (hModule != NULL) {
            ::FreeLibrary(hModule);
            hModule = NULL;
        }
    }
    s_initialized = FALSE;
}
