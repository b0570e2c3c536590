// UIXGestureConfig.h - the touch gestures a window wants and blocks.
// Classes: CUIXGestureConfig.
#pragma once
#include <afx.h>

// Pan option bits of a gesture configuration (the system's GC_PAN_* values); kPanAll stands for all four.
enum : DWORD {
    kPanAll = 0x01,
    kPanSingleFingerVertically = 0x02,
    kPanSingleFingerHorizontally = 0x04,
    kPanWithGutter = 0x08,
    kPanWithInertia = 0x10,
};

class CUIXGestureConfig : public CObject
{
public:
    // Zoom, two-finger tap and press-and-tap wanted; rotation blocked; pan wants vertical single-finger
    // panning, the gutter and inertia and blocks horizontal panning.
    CUIXGestureConfig();

    // Adds the want and block bits to the entry of the gesture, then removes from each the bits of the other.
    // FALSE when the gesture id is not one of the five.
    BOOL SetGestureFlags(DWORD dwID, DWORD dwWant, DWORD dwBlock);
    BOOL GetGestureFlags(DWORD dwID, DWORD& dwWant, DWORD& dwBlock) const;

    void EnableZoom(BOOL bEnable = TRUE) { EnableGesture(GID_ZOOM, bEnable); }
    void EnableRotate(BOOL bEnable = TRUE) { EnableGesture(GID_ROTATE, bEnable); }
    void EnableTwoFingerTap(BOOL bEnable = TRUE) { EnableGesture(GID_TWOFINGERTAP, bEnable); }
    void EnablePressAndTap(BOOL bEnable = TRUE) { EnableGesture(GID_PRESSANDTAP, bEnable); }
    // Enabling wants the given pan bits (kPanAll: all four) and blocks the others; disabling blocks all four.
    void EnablePan(BOOL bEnable = TRUE, DWORD dwFlags = kPanWithGutter | kPanWithInertia);

    int GetCount() const { return count; }
    const GESTURECONFIG* GetConfigs() const { return configs; }

private:
    void EnableGesture(DWORD dwID, BOOL bEnable);
    GESTURECONFIG* Find(DWORD dwID);
    const GESTURECONFIG* Find(DWORD dwID) const;

    static const int kGestureCount = 5;
    int count;
    GESTURECONFIG configs[kGestureCount];
};
