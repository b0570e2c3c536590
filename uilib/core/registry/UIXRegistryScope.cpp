// The holder of one registry wrapper.
#include "UIXRegistryScope.h"

CUIXRegistry& CUIXRegistryScope::CreateRegistry(BOOL bAdmin, BOOL bReadOnly)
{
    if (m_pRegistry == NULL) {
        m_pRegistry = new CUIXRegistry;
        m_pRegistry->m_hKey = bAdmin ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        m_pRegistry->m_bAdmin = bAdmin;
        m_pRegistry->m_bReadOnly = bReadOnly;
    }
    // The wrapper stays the scope's property and is deleted with it, so the returned reference
    // must not outlive the scope.
    return *m_pRegistry;
}
