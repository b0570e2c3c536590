// A top-level window that docks to an edge of the screen as a shell application bar, so that the shell keeps
// that strip free of maximized windows; it can auto-hide to a 2-pixel strip, stay on top, or float as a tool
// window. It draws its border and caption through the visual manager, lets the user drag it between the edges
// and the floating state and resize its inner edge, and keeps its configuration in the registry. The shell is
// reached only through the global data's SHAppBarMessage entry and the UIXM_APPBAR_CALLBACK message.
//   CUIXAppBarWnd
#pragma once
#include <afxwin.h>
#include <shellapi.h>

class CUIXAppBarWnd : public CWnd
{
    DECLARE_SERIAL(CUIXAppBarWnd)
public:
    // The sides: the shell's edge numbers, and floating.
    enum { SideLeft = ABE_LEFT, SideTop = ABE_TOP, SideRight = ABE_RIGHT, SideBottom = ABE_BOTTOM, SideFloat = -2 };
    // What the user may do with the bar.
    enum : DWORD {
        AllowDockLeftRight = 0x01,
        AllowDockTopBottom = 0x02,
        AllowFloat = 0x04,
        AllowAutoHide = 0x10,
        AllowAlwaysOnTop = 0x20
    };
    // Auto hide: the timer that slides the bar out once the cursor has left it, and the one that slides it in.
    enum { TimerSlideOut = 1, TimerSlideIn = 2, SlideOutDelay = 500, SlideTime = 200, HiddenExtent = 2 };

    CUIXAppBarWnd();
    virtual ~CUIXAppBarWnd();

    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    // The frame's thickness per side: only the side towards the screen's interior while docked.
    virtual void GetBorderSizes(CRect& rect) const;
    // The caption in window coordinates.
    virtual void GetCaptionRect(CRect& rect) const;
    virtual CString GetCaptionText() const;
    virtual void DrawBorder(CDC* pDC);
    virtual void DrawCaption(CDC* pDC);
    virtual UINT HitTest(CPoint point, BOOL bCaptionCounts);
    virtual BOOL IsFloating() const { return !registered; }
    // The area the bar docks in.
    virtual void GetScreenRect(CRect& rect) const;
    virtual void OnAppBarPosChanged();
    virtual void OnAppBarFullScreenApp(BOOL bOpening);
    virtual void OnAppBarWindowArrange(BOOL /*bStarting*/) {}
    virtual void OnAppBarStateChange(BOOL bAutoHide, BOOL bAlwaysOnTop);

    BOOL SetSide(int nSide);
    BOOL Float();
    BOOL SetAutoHide(BOOL bAutoHide);
    BOOL SetAlwaysOnTop(BOOL bAlwaysOnTop);

    // The shell's side of the bar.
    BOOL RegisterAppBar();
    BOOL UnregisterAppBar();
    void QueryAppBarPos(int nSide, CRect& rect);
    void SetAppBarPos(int nSide, CRect& rect);
    UINT GetTaskbarState();
    HWND GetEdgeAutoHideBar(int nSide);
    BOOL SetEdgeAutoHideBar(int nSide, BOOL bRegister);

    int GetSide() const { return side; }
    BOOL IsAutoHideActive() const { return autoHideActive; }
    BOOL IsHidden() const { return hidden; }

    BOOL autoHide;
    BOOL alwaysOnTop;
    int side;
    int dockExtents[4];
    CRect floatRect;
    BOOL noAnimation;
    int captionHeight;
    HWND captionSource;
    DWORD allowed;
    BOOL registered;
    BOOL autoHideActive;
    BOOL hidden;
    BOOL docked;
    BOOL dragging;
    CRect dragRect;
    CPoint grabPoint;
    int dragStartSide;
    BOOL sizing;
    CRect dockedRect;
    BOOL positionUpdating;
    BOOL inSetPosition;

protected:
    void QueryDockedRect(int nSide, CRect& rect);
    void SetDockedRect(int nSide, CRect rect, BOOL bMove, BOOL bNoSetPos);
    BOOL DockToSide(int nSide, BOOL bMove, BOOL bNoSetPos);
    void UpdateDockedRect();
    BOOL ApplyAutoHide(BOOL bHide, BOOL bMove, BOOL bNoSetPos);
    void SlideOut();
    void SlideIn();
    void SlideTo(const CRect& rectTarget);
    // The 2-pixel strip at the edge of a rectangle on the bar's side.
    CRect HiddenStrip(const CRect& rect) const;
    void PlaceWindow(const CRect& rect, UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    BOOL IsSideAllowed(int nSide) const;
    // Proposes the drag rectangle for the cursor at a screen point; answers the side it means.
    int TrackDrag(CPoint ptScreen);
    UINT_PTR SendShell(DWORD dwMessage, APPBARDATA& data);
    CString GetSectionName(LPCTSTR lpszProfileName, int nIndex) const;

    afx_msg void OnDestroy();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAppBarCallback(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The window that lay above a bar when a full-screen application opened.
    static HWND windowAboveBeforeFullScreen;
};
