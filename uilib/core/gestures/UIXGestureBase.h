// UIXGestureBase.h - turns WM_GESTURE messages into one virtual call per gesture kind.
// Classes: CUIXGestureBase.
//
// The second base of the library's window base: a window derived from it overrides the handlers of the gestures
// it understands. Each handler answers TRUE when it handled the gesture; the base handlers answer FALSE.
#pragma once
#include <afxwin.h>

class CUIXGestureBase
{
public:
    CUIXGestureBase();
    virtual ~CUIXGestureBase();

    virtual BOOL OnGestureEventZoom(const CPoint& ptCenter, double dblZoomFactor);
    // sizeOverPan (out): how far the content was dragged beyond its end; a non-zero size shows the system's
    // panning feedback.
    virtual BOOL OnGestureEventPan(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan);
    virtual BOOL OnGestureEventRotate(const CPoint& ptCenter, double dblAngle);
    virtual BOOL OnGestureEventTwoFingerTap(const CPoint& ptCenter);
    virtual BOOL OnGestureEventPressAndTap(const CPoint& ptPress, long lDelta);

    // Handles one WM_GESTURE of the window (lParam: the gesture information handle). TRUE lets the window run
    // the default processing, which also closes the handle.
    BOOL ProcessGestureEvent(CWnd* pWnd, WPARAM wParam, LPARAM lParam);

private:
    BOOL DispatchGesture(CWnd* pWnd, const GESTUREINFO& info, const CPoint& pt);

    GESTUREINFO* gestureInfo;   // allocated on the first message
    CPoint lastPoint;           // (-1, -1) when none
    ULONGLONG lastArguments;    // the previous gesture argument, 0 when none
};
