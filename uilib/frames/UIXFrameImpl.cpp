#include "UIXFrameImpl.h"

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
