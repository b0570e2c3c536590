// UIXGestureBase.cpp - the gesture state of a window between the messages of one gesture.
#include "UIXGestureBase.h"

#include "UIXGestureManager.h"

#define _USE_MATH_DEFINES
#include <math.h>

// Decodes the gesture message stream of one window. ProcessGestureEvent reads the system's record
// for a message and keeps the point and argument of the previous step. DispatchGesture compares
// the new step with these and calls the handler for its kind. Since zoom factors, pan start points
// and rotation differences are relative, the messages must arrive in order, and the stored step
// may only be replaced after the dispatch.
CUIXGestureBase::CUIXGestureBase() : gestureInfo(NULL), lastPoint(-1, -1), lastArguments(0) {}

CUIXGestureBase::~CUIXGestureBase()
{
    // The record is owned here; deleting it is harmless when no message ever came and it is still
    // null.
    delete gestureInfo;
}

BOOL CUIXGestureBase::OnGestureEventZoom(const CPoint&, double)
{
    return FALSE;
}

BOOL CUIXGestureBase::OnGestureEventPan(const CPoint&, const CPoint&, CSize&)
{
    return FALSE;
}

BOOL CUIXGestureBase::OnGestureEventRotate(const CPoint&, double)
{
    return FALSE;
}

BOOL CUIXGestureBase::OnGestureEventTwoFingerTap(const CPoint&)
{
    return FALSE;
}

BOOL CUIXGestureBase::OnGestureEventPressAndTap(const CPoint&, long)
{
    return FALSE;
}

BOOL CUIXGestureBase::ProcessGestureEvent(CWnd* pWnd, WPARAM, LPARAM lParam)
{
    if (gestureInfo == NULL)
        gestureInfo = new GESTUREINFO;
    // The record is reused for each message, so the values of the last one are wiped first; the
    // system requires cbSize to be set before the query.
    ZeroMemory(gestureInfo, sizeof(GESTUREINFO));
    gestureInfo->cbSize = sizeof(GESTUREINFO);

    CUIXGestureManager& manager = CUIXGestureManager::Instance();
    HGESTUREINFO hGestureInfo = (HGESTUREINFO)lParam;
    // When the handle can't be read, the remembered step stays as it was and the default
    // processing gets the message.
    if (!manager.GetGestureInfo(hGestureInfo, gestureInfo)) {
        ZeroMemory(gestureInfo, sizeof(GESTUREINFO));
        return TRUE;
    }

    // The location arrives in screen coordinates; handlers get client coordinates.
    CPoint pt(gestureInfo->ptsLocation.x, gestureInfo->ptsLocation.y);
    pWnd->ScreenToClient(&pt);

    switch (gestureInfo->dwID) {
    case GID_BEGIN:
        lastPoint = pt;
        lastArguments = gestureInfo->ullArguments;
        manager.CloseGestureInfoHandle(hGestureInfo);
        return TRUE;
    case GID_END:
        lastPoint = CPoint(-1, -1);
        lastArguments = 0;
        ZeroMemory(gestureInfo, sizeof(GESTUREINFO));
        return TRUE;
    default:
        break;
    }

    BOOL bHandled = DispatchGesture(pWnd, *gestureInfo, pt);
    lastPoint = pt;
    lastArguments = gestureInfo->ullArguments;
    if (bHandled) {
        manager.CloseGestureInfoHandle(hGestureInfo);
        return FALSE;
    }
    return TRUE;
}

BOOL CUIXGestureBase::DispatchGesture(CWnd* pWnd, const GESTUREINFO& info, const CPoint& pt)
{
    CUIXGestureManager& manager = CUIXGestureManager::Instance();
    switch (info.dwID) {
    case GID_ZOOM:
        // The argument is the distance between the two fingers; the factor is its change since the last step.
        if (lastArguments == 0)
            return FALSE;
        // A distance going from 200 to 300 gives the factor 1.5; the test above keeps a zero
        // distance out of the division.
        return OnGestureEventZoom(pt, (double)info.ullArguments / (double)lastArguments);
    case GID_PAN: {
        if (info.dwFlags & GF_BEGIN)
            manager.BeginPanningFeedback(pWnd->GetSafeHwnd());
        else if (info.dwFlags & GF_END)
            manager.EndPanningFeedback(pWnd->GetSafeHwnd(), TRUE);
        CSize sizeOverPan(0, 0);
        // The handler runs between starting and updating the feedback, because it fills in the
        // overpan that the update passes on.
        BOOL bHandled = OnGestureEventPan(lastPoint, pt, sizeOverPan);
        if (sizeOverPan.cx != 0 || sizeOverPan.cy != 0)
            manager.UpdatePanningFeedback(pWnd->GetSafeHwnd(), sizeOverPan.cx, sizeOverPan.cy,
                                          (info.dwFlags & GF_INERTIA) != 0);
        return bHandled;
    }
    case GID_ROTATE: {
        if (info.dwFlags & GF_BEGIN)
            return FALSE;
        // The argument holds the angle in its low 16 bits, mapped from -2 pi .. 2 pi onto 0 .. 65535.
        double dblAngle = (double)((lastArguments - info.ullArguments) & 0xFFFF) / 65535.0 * 4.0 * M_PI - 2.0 * M_PI;
        return OnGestureEventRotate(pt, dblAngle);
    }
    case GID_TWOFINGERTAP:
        return OnGestureEventTwoFingerTap(pt);
    case GID_PRESSANDTAP:
        return OnGestureEventPressAndTap(pt, (long)info.ullArguments);
    default:
        return FALSE;
    }
}
