// The full-screen state.
#include "UIXFullScreenImpl.h"

#include "UIXToolBar.h"

CUIXFullScreenImpl::CUIXFullScreenImpl(CUIXFrameImpl* pFrameImpl)
    : fullScreenRect(0, 0, 0, 0), fullScreenBar(NULL), fullScreen(FALSE), showMenuBar(TRUE), menuBarWasVisible(FALSE),
      normalRect(0, 0, 0, 0), frameImpl(pFrameImpl), commandId((UINT)-1)
{
}

CUIXFullScreenImpl::~CUIXFullScreenImpl()
{
    delete fullScreenBar;
}

void CUIXFullScreenImpl::OnGetMinMaxInfo(MINMAXINFO* lpMMI) const
{
    if (!fullScreen)
        return;
    lpMMI->ptMaxTrackSize = lpMMI->ptMaxSize = CPoint(fullScreenRect.Width(), fullScreenRect.Height());
}
