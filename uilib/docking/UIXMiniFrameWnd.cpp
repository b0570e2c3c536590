// The floating frame of undocked bars.
#include "UIXMiniFrameWnd.h"

IMPLEMENT_SERIAL(CUIXMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

BOOL CUIXMiniFrameWnd::sysColorsChanged = FALSE;

CUIXMiniFrameWnd::CUIXMiniFrameWnd() : m_hParentWnd(NULL), m_pDockManager(NULL)
{
}

CUIXMiniFrameWnd::~CUIXMiniFrameWnd()
{
}
