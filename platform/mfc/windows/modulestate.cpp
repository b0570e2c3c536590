// The module state of a program that is one module: its instance, resources and name.
#include "afxwinimpl_.h"

AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    static AFX_MODULE_STATE s_state = {};
    s_state.m_hCurrentInstanceHandle = AfxGetInstanceHandle();
    s_state.m_hCurrentResourceHandle = AfxGetResourceHandle();
    s_state.m_lpszCurrentAppName = AfxGetAppName();
    return &s_state;
}

AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState()
{
    return AfxGetModuleState();
}

AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState()
{
    return AfxGetModuleState();
}
