// The library's scroll bar: a scroll-bar control that can draw and track itself instead of leaving that to the
// system, through the visual manager, with its own colours, or through its owner window. While it draws itself
// it also does its own hit testing, arrow and page auto-repeat, thumb dragging and notification of the parent,
// so that the parent receives the same WM_HSCROLL / WM_VSCROLL traffic as from a system scroll bar.
//   CUIXScrollBar
//   UIX_SCROLLBAR_DRAW_PARAMS
//
// Sources: state, mouse and messages (UIXScrollBar.cpp); geometry and painting (UIXScrollBarDraw.cpp).
#pragma once
#include "UIXScrollBarColorData.h"

#include <afxwin.h>

class CUIXScrollBar;

// The record UIXM_ON_DRAW_SCROLLBAR hands to the owner (lParam) of a bar of the owner-drawn style; wParam is
// the bar's control id. The owner draws the part into the DC.
struct UIX_SCROLLBAR_DRAW_PARAMS
{
    enum { partBackground = 0, partButton = 1, partThumb = 2 };

    CDC* pDC;
    CUIXScrollBar* pScrollBar;
    int part;
    RECT rect;
    BOOL first;      // the first arrow, or the channel before the thumb; 0 for the thumb
    BOOL horizontal;
    BOOL highlighted;
    BOOL pressed;
    BOOL disabled;
};

class CUIXScrollBar : public CScrollBar
{
    DECLARE_DYNAMIC(CUIXScrollBar)
public:
    // Visual styles. Any value other than those below draws through the visual manager, as 1 does.
    enum
    {
        styleSystem = 0,        // the system's scroll bar
        styleVisualManager = 1, // drawn by the visual manager when it asks for it (IsOwnerDrawScrollBar)
        styleOwnerDraw = 3,     // drawn by the owner window through UIXM_ON_DRAW_SCROLLBAR
        styleColors = 4         // drawn with the bar's own colours
    };
    // Parts of the hit test.
    enum
    {
        partNone = 0,          // outside the client area
        partFirstArrow = 1,    // left or up
        partSecondArrow = 2,   // right or down
        partThumb = 3,
        partChannelBefore = 4,
        partChannelAfter = 5,
        partElsewhere = 6      // inside the client area on none of these (there is no thumb)
    };
    // Auto-repeat: the first repeat after the delay, then one every period.
    static constexpr UINT_PTR kRepeatDelayTimer = 1111;
    static constexpr UINT_PTR kRepeatTimer = 2222;
    static constexpr UINT kRepeatDelay = 500;
    static constexpr UINT kRepeatPeriod = 50;
    // Dragged further across the bar than this, the thumb goes back to where the drag started.
    static constexpr int kDragTolerance = 150;
    static constexpr int kMinThumbLength = 8;

    CUIXScrollBar();
    virtual ~CUIXScrollBar();

    // The part at a point in screen coordinates.
    virtual int HitTest(CPoint ptScreen);
    virtual void DoPaint(CDC* pDC);
    virtual void DoPaintThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);
    virtual void DoPaintButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                               BOOL bDisabled);
    virtual void DoPaintBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                   BOOL bDisabled);
    // One step of the pressed arrow or channel, while the cursor is still over it.
    virtual void ScrollByPressedPart();

    void SetVisualStyle(int nStyle, BOOL bRedraw = TRUE);
    int GetVisualStyle() const { return visualStyle; }
    // Whether the bar draws and tracks itself (else everything is the system's).
    BOOL IsOwnDrawn() const;
    BOOL IsHorizontal() const { return (GetStyle() & SBS_VERT) == 0; }

    // The thumb in a bar of the given rectangle; empty when there is none.
    CRect GetThumbRect(const CRect& rectBar, BOOL bHorz);
    // The position of a thumb dragged nOffset pixels into a track of nRange pixels.
    int PosFromThumbOffset(int nOffset, int nRange);
    // Fills a thumb or an arrow button with the own colours; answers the face colour used.
    COLORREF FillPart(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled);

    virtual BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL autoDelete;
    BOOL onGlass;
    int visualStyle;
    BOOL trackingMouse;
    int hotPart;
    int pressedPart;
    // The window that held the capture before a press; it gets it back when the press ends. A handle, as the
    // window may be gone by then.
    HWND previousCapture;
    // ESB_DISABLE_LTUP and ESB_DISABLE_RTDN as last set through SBM_ENABLE_ARROWS.
    UINT disabledArrows;
    BOOL repeatDelayTimerOn;
    BOOL repeatTimerOn;
    CPoint dragStartPoint;
    CRect dragThumbRect;
    CRect dragStartThumbRect;
    int dragPos;
    UIX_SCROLLBAR_COLOR_DATA colors;
    // Set while a range or position message is processed: the system's own handling of one of them sends
    // another, which the outer one redraws for.
    BOOL settingValues;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void PostNcDestroy() override;

    // The length of an arrow button along the bar: the system's, or half the bar when it is shorter than two.
    int GetArrowLength(const CRect& rectBar, BOOL bHorz) const;
    void GetArrowRects(const CRect& rectBar, BOOL bHorz, CRect& rectFirst, CRect& rectSecond) const;
    // The thumb where the bar's scroll information puts it, ignoring a drag.
    CRect CalcThumbRect(const CRect& rectBar, BOOL bHorz);
    // The thumb as it is drawn and hit: none when it overlaps an arrow.
    CRect GetVisibleThumbRect(const CRect& rectBar, BOOL bHorz);
    // The bar draws as disabled: the window or both arrows disabled, or no valid range or page.
    BOOL IsDrawnDisabled();
    void DrawPart(CDC* pDC, int nPart, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                  BOOL bDisabled);
    void SendPartToOwner(CDC* pDC, int nPart, const CRect& rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                         BOOL bFirst, BOOL bDisabled);
    void DrawArrowGlyph(CDC* pDC, const CRect& rect, BOOL bHorz, BOOL bFirst, BOOL bDisabled, COLORREF clrFace);
    void DragThumb(CPoint point);
    void NotifyParent(UINT nCode, int nPos = 0);
    void RedrawNow();
    // An SBM_ message that changes the range, page or position: processed with redrawing off, then redrawn
    // once when the caller asked for it and something changed.
    LRESULT SetScrollValues(UINT message, WPARAM wParam, LPARAM lParam);
    void KillRepeatTimers();
    // Asks for the leave notice unless it is asked for already.
    void TrackLeave();

    afx_msg void OnPaint();
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
