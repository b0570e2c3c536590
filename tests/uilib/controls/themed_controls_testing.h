// Helpers of the tests of the scroll bar, in-place tooltip, combo box, slider, progress bar, group box and
// static:
//   CPartsManager      - a visual manager that owner-draws scroll bars, fills every part it is asked for in a
//                        colour of its state and records the calls (scroll-bar parts, combo drop buttons and
//                        borders, slider parts, progress bars, group boxes)
//   ScopedPartsManager - makes it current for its lifetime
//   CNotifyHost        - a top-level window that records the scroll notifications, commands and owner-drawn
//                        scroll-bar parts its children send, and every mouse message it receives
//   HostedControlTest  - a fixture with the manager and a host in front, the real cursor parked away from it
//   CCountingPaints    - a control that counts its paintings
//   CursorTo / Send... - the real cursor put where a mouse message says it is, so that the controls' hit tests of
//                        the cursor and their mouse-leave polling agree with the messages
#pragma once
#include "UIXScrollBar.h"
#include "UIXVisualManager.h"

#include "canvas_testing.h"
#include "controls_testing.h"

#include <gtest/gtest.h>

#include <vector>

// The colours CPartsManager fills with.
const COLORREF kPartFace = RGB(200, 200, 210);
const COLORREF kPartHot = RGB(250, 220, 120);
const COLORREF kPartPressed = RGB(90, 90, 200);
const COLORREF kPartDisabled = RGB(160, 160, 160);
const COLORREF kPartChannel = RGB(230, 240, 230);
const COLORREF kBorderColor = RGB(0, 120, 0);

class CPartsManager : public CUIXVisualManager
{
    DECLARE_DYNCREATE(CPartsManager)
public:
    struct Part
    {
        int kind; // the part kinds of UIX_SCROLLBAR_DRAW_PARAMS
        CRect rect;
        BOOL horizontal, hot, pressed, first, disabled;
    };
    struct DropButton
    {
        CRect rect;
        BOOL disabled, dropped, hot, controlLook;
    };
    struct SliderPart
    {
        enum { channel, tick, mark, thumb } kind;
        CRect rect;
        BOOL vertical, leftTop, start, hot, pressed, disabled;
    };
    struct Progress
    {
        CRect bar, chunk;
        BOOL infinite;
        int min, max, pos;
    };
    struct Group
    {
        CRect rect;
        CString text;
        COLORREF textColor;
        HFONT font;
    };

    static std::vector<Part> parts;
    static std::vector<DropButton> dropButtons;
    static std::vector<SliderPart> sliderParts;
    static std::vector<Progress> progressBars;
    static std::vector<Group> groups;
    static int controlBorders;
    static BOOL ownerDrawScrollBar;
    // Etched statics' frames: whether the manager draws them, and the horizontal flag of each it drew.
    static BOOL ownerDrawFrame;
    static std::vector<BOOL> controlFrames;
    // What GetToolTipParams answers; without a fill colour OnFillToolTip fills with kPartChannel.
    static UIX_TOOLTIP_PARAMS toolTipParams;

    static void Reset();
    static COLORREF FaceOf(BOOL bHot, BOOL bPressed, BOOL bDisabled);
    // The recorded slider parts of one kind.
    static std::vector<SliderPart> SliderPartsOf(int nKind);

    BOOL GetToolTipParams(UIX_TOOLTIP_PARAMS& params, UINT) override
    {
        params = toolTipParams;
        return TRUE;
    }
    void OnFillToolTip(CDC* pDC, CUIXToolTipCtrl*, CRect rect, COLORREF*, COLORREF*) override
    {
        pDC->FillSolidRect(rect, kPartChannel);
    }
    BOOL IsOwnerDrawScrollBar() const override { return ownerDrawScrollBar; }
    BOOL IsOwnerDrawControlFrame(CWnd*) override { return ownerDrawFrame; }
    void OnDrawControlFrame(CDC*, CWnd*, CRect, BOOL bHorz) override { controlFrames.push_back(bHorz); }
    void OnScrollBarDrawThumb(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                              BOOL bDisabled) override;
    void OnScrollBarDrawButton(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                               BOOL bFirst, BOOL bDisabled) override;
    void OnScrollBarFillBackground(CDC* pDC, CUIXScrollBar*, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                   BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                               CUIXToolbarComboBoxButton* pButton) override;
    void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd*, BOOL) override;
    void OnDrawSliderChannel(CDC* pDC, CWnd*, BOOL bVert, CRect rect, BOOL) override;
    void OnDrawSliderThumb(CDC* pDC, CWnd*, CRect rect, BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled,
                           BOOL bVert, BOOL bLeftTop, BOOL bRightBottom, BOOL) override;
    void OnDrawSliderTics(CDC* pDC, CWnd*, CRect rect, BOOL bVert, BOOL bLeftTop, BOOL) override;
    void OnDrawSliderSelectionMark(CDC* pDC, CWnd*, CRect rect, BOOL bStart, BOOL bVert, BOOL bLeftTop,
                                   BOOL) override;
    void OnDrawRibbonProgressBar(CDC* pDC, CUIXRibbonProgressBar* pProgress, CRect rectProgress, CRect rectChunk,
                                 BOOL bInfiniteMode) override;
    void OnDrawGroup(CDC* pDC, CUIXGroup* pGroup, CRect rect, CString strName) override;

private:
    void RecordPart(CDC* pDC, int nKind, CRect rect, BOOL bHorz, BOOL bHot, BOOL bPressed, BOOL bFirst,
                    BOOL bDisabled);
};

class ScopedPartsManager
{
public:
    ScopedPartsManager()
    {
        CPartsManager::Reset();
        EXPECT_TRUE(CUIXVisualManager::SetManagerClass(RUNTIME_CLASS(CPartsManager)));
        CUIXVisualManager::GetInstance();
    }
    ~ScopedPartsManager() { CUIXVisualManager::SetManagerClass(NULL); }
};

class CNotifyHost : public CWnd
{
public:
    struct Scroll
    {
        UINT message; // WM_HSCROLL or WM_VSCROLL
        UINT code;
        int pos;
        HWND bar;
    };
    struct Mouse
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    struct OwnerPart
    {
        UINT id;
        UIX_SCROLLBAR_DRAW_PARAMS params;
    };

    explicit CNotifyHost(const CRect& rect = CRect(600, 300, 1000, 600), DWORD dwExStyle = WS_EX_TOPMOST,
                         HBRUSH hBackground = (HBRUSH)(COLOR_BTNFACE + 1));
    ~CNotifyHost();

    std::vector<UINT> ScrollCodes() const;

    std::vector<Scroll> scrolls;
    std::vector<CHostWnd::Command> commands;
    std::vector<Mouse> mice;
    std::vector<OwnerPart> ownerParts;
    int contextMenus = 0;
    int erases = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Puts the real cursor on a client point of the window.
inline void CursorTo(CWnd* pWnd, CPoint ptClient)
{
    pWnd->ClientToScreen(&ptClient);
    ::SetCursorPos(ptClient.x, ptClient.y);
}

// A mouse message at a client point, with the real cursor there too.
inline LRESULT SendMouse(CWnd* pWnd, UINT message, CPoint ptClient, WPARAM wKeys = 0)
{
    CursorTo(pWnd, ptClient);
    return pWnd->SendMessage(message, wKeys, MAKELPARAM(ptClient.x, ptClient.y));
}

// The real cursor where no test window lies, so that only the mouse messages a test makes reach its controls.
inline void ParkCursor()
{
    ::SetCursorPos(5, 5);
}

class HostedControlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        host.SetForegroundWindow();
        ParkCursor();
        Pump();
    }
    void TearDown() override { ParkCursor(); }

    ScopedPartsManager manager;
    CNotifyHost host;
};

// A control of the library that counts how often it paints itself.
template <class TControl>
class CCountingPaints : public TControl
{
public:
    int paints = 0;
    void DoPaint(CDC* pDC) override
    {
        paints++;
        TControl::DoPaint(pDC);
    }
};
