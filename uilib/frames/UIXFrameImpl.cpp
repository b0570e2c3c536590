#include "UIXFrameImpl.h"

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
