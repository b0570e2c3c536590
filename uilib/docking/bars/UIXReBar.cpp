// The library's rebar and the bars of its bands.
#include "UIXReBar.h"

#include "UIXBaseControlBar.h"
#include "UIXGlobalData.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CUIXReBar, CReBar)

CUIXReBar::CUIXReBar() {}

// Appends in band order and keeps what the list already holds; without a window it adds nothing.
void CUIXReBar::GetBandBars(CObList& lstBars, CRuntimeClass* pRTCBarType) const
{
    if (GetSafeHwnd() == NULL)
        return;
    const int nCount = (int)::SendMessage(m_hWnd, RB_GETBANDCOUNT, 0, 0);
    for (int i = 0; i < nCount; i++) {
        REBARBANDINFOW info = {};
        info.cbSize = g_uixGlobalData.GetRebarBandInfoSize();
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        if (!::SendMessage(m_hWnd, RB_GETBANDINFOW, (WPARAM)i, (LPARAM)&info))
            continue;
        // Looks up lasting CWnd objects only, so a band without a child, or with a window no such
        // object is attached to, gives NULL and is skipped.
        CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, CWnd::FromHandlePermanent(info.hwndChild));
        if (pBar != NULL && (pRTCBarType == NULL || pBar->GetRuntimeClass() == pRTCBarType))
            lstBars.AddTail(pBar);
    }
}
