// The holder through which a library family gets its registry wrapper for one save, load or removal.
//   CUIXRegistryScope
#pragma once
#include "UIXRegistry.h"

class CUIXRegistryScope
{
public:
    CUIXRegistryScope() : m_pRegistry(NULL) {}
    ~CUIXRegistryScope() { delete m_pRegistry; }
    CUIXRegistryScope(const CUIXRegistryScope&) = delete;
    CUIXRegistryScope& operator=(const CUIXRegistryScope&) = delete;

    // The first call creates the wrapper on the root key (HKEY_LOCAL_MACHINE for bAdmin, else
    // HKEY_CURRENT_USER); later calls return the same wrapper and change nothing.
    CUIXRegistry& CreateRegistry(BOOL bAdmin, BOOL bReadOnly);

private:
    CUIXRegistry* m_pRegistry;
};
