#include "UIXFrameImpl.h"

#include "UIXGlobalUtils.h"
#include "UIXRegisteredMessages.h"

CUIXFrameImpl::CUIXFrameImpl(CFrameWnd* pFrame) : frame(pFrame), menuBar(NULL), ribbonBar(NULL), regionOff(FALSE)
{
}

CUIXFrameImpl::~CUIXFrameImpl()
{
    RemoveFrame(frame);
}

void CUIXFrameImpl::AddFrame(CFrameWnd* pFrame)
{
    if (allFrames.Find(pFrame) == NULL)
        allFrames.AddTail(pFrame);
}

void CUIXFrameImpl::RemoveFrame(CFrameWnd* pFrame)
{
    POSITION pos = allFrames.Find(pFrame);
    if (pos != NULL)
        allFrames.RemoveAt(pos);
}

void CUIXFrameImpl::NotifyAllOfManagerChange()
{
    for (POSITION pos = allFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pFrame = DYNAMIC_DOWNCAST(CWnd, allFrames.GetNext(pos));
        if (CUIXGlobalUtils::IsPermanentWindow(pFrame))
            pFrame->SendMessage(UIXM_CHANGEVISUALMANAGER);
    }
}

void CUIXFrameImpl::RedrawAll(CWnd* pMainWnd, BOOL& bMainRedrawn)
{
    for (POSITION pos = allFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pFrame = DYNAMIC_DOWNCAST(CWnd, allFrames.GetNext(pos));
        if (CUIXGlobalUtils::IsPermanentWindow(pFrame)) {
            pFrame->RedrawWindow(NULL, NULL,
                                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
            bMainRedrawn |= pFrame == pMainWnd;
        }
    }
}
