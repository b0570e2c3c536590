// afxData: system metrics the bars and frames read often, cached once and read again on a settings change.
#include "afxwinimpl_.h"

AUX_DATA afxData;

AUX_DATA::AUX_DATA()
{
    UpdateSysMetrics();
}

void AUX_DATA::UpdateSysMetrics()
{
    cxBorder2 = ::GetSystemMetrics(SM_CXBORDER) * 2;
    cyBorder2 = ::GetSystemMetrics(SM_CYBORDER) * 2;
    cxVScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    cyHScroll = ::GetSystemMetrics(SM_CYHSCROLL);
    cxIcon = ::GetSystemMetrics(SM_CXICON);
    cyIcon = ::GetSystemMetrics(SM_CYICON);
}
