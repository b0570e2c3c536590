// The workspace.
#include "UIXWorkspace.h"

CUIXWorkspace* CUIXWorkspace::instance = NULL;

CUIXWorkspace::CUIXWorkspace() : dataVersionMajor(-1), dataVersionMinor(-1), mouseWheelInInactiveWindow(FALSE)
{
    if (instance == NULL)
        instance = this;
}

CUIXWorkspace::~CUIXWorkspace()
{
    if (instance == this)
        instance = NULL;
}

int CUIXWorkspace::GetDataVersion() const
{
    if (dataVersionMajor == -1 || dataVersionMinor == -1)
        return -1;
    if (dataVersionMinor >= 10)
        return (dataVersionMajor << 16) + (dataVersionMinor / 10) * 256 + (dataVersionMinor % 10) * 16;
    return (dataVersionMajor << 16) + dataVersionMinor * 256;
}

BOOL CUIXWorkspace::LoadWindowPlacement(CRect& /*rectNormal*/, int& /*nFlags*/, int& /*nShowCmd*/)
{
    return FALSE;
}

BOOL CUIXWorkspace::StoreWindowPlacement(const CRect& /*rectNormal*/, int /*nFlags*/, int /*nShowCmd*/)
{
    return FALSE;
}

BOOL CUIXWorkspace::LoadFrameState(LPCTSTR /*lpszSection*/, CUIXFrameImpl* /*pFrameImpl*/)
{
    return FALSE;
}

void CUIXWorkspace::OnClosingMainFrame(CUIXFrameImpl* /*pFrameImpl*/)
{
}
