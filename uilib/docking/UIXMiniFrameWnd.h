// The floating frame that holds undocked bars. This first cut carries what the library core reads of it (the
// window it was created for, the bar it holds, the kind of border it is drawn with, the marker that system
// colours changed, and the list of mini frames that a visual-manager switch redraws) and what floating a bar
// needs: creation over the dock site with the dock manager that lists it, taking a bar in and letting it go,
// and sizing itself to the bar. The system draws its small caption until the frame draws its own.
//   CUIXMiniFrameWnd
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXBaseControlBar;
class CUIXDockManager;

class CUIXMiniFrameWnd : public CMiniFrameWnd
{
    DECLARE_SERIAL(CUIXMiniFrameWnd)
public:
    CUIXMiniFrameWnd();
    virtual ~CUIXMiniFrameWnd();

    // The window the mini frame was created for (its owner while it floats).
    HWND GetParentWndHandle() const { return m_hParentWnd; }
    void SetParentWndHandle(HWND hParentWnd) { m_hParentWnd = hParentWnd; }
    CUIXDockManager* GetDockManager() const { return m_pDockManager; }
    // The dock manager the frame joins when its window is created; NULL: the one of its parent frame.
    void SetDockManager(CUIXDockManager* pDockManager) { m_pDockManager = pDockManager; }

    // Creates the popup window owned by the parent frame and joins its dock manager; FALSE when the window
    // cannot be made or no dock manager serves the parent.
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                          CCreateContext* pContext = NULL);
    using CMiniFrameWnd::CreateEx;
    // Takes the bar in (it is already the frame's child): its text becomes the frame's.
    virtual void AddControlBar(CUIXBaseControlBar* pBar);
    // Lets the bar go; an empty frame is destroyed at once (bDestroyIfEmpty) or when the check posted to it
    // finds it still empty (hidden instead with bHideWhenEmpty).
    virtual void RemoveControlBar(CUIXBaseControlBar* pBar, BOOL bDestroyIfEmpty = FALSE, BOOL bHideWhenEmpty = FALSE);
    // The window takes the size that puts the bar's fixed layout in its client area.
    virtual void SizeToContent();
    // The bar lays itself out, then the frame takes its size.
    virtual void SizeToBarLayout();
    // The bar covers the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE) override;
    // The library bar among the frame's child windows; NULL when it holds none (or has no window).
    CUIXBaseControlBar* GetControlBar() const;
    // The number of library bars the frame holds.
    int GetControlBarCount() const { return GetControlBar() != NULL ? 1 : 0; }
    // The held bar when the screen point lies in it (widened by the sensitivity); NULL otherwise.
    CUIXBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bCheckVisibility) const;
    // The floating bars of every mini frame (the filter is the exact class), and the first with the id.
    static void GetFloatingBars(CObList& lstBars, CRuntimeClass* pRTCFilter);
    static CUIXBaseControlBar* FindFloatingBarByID(UINT nID);

    // Moving by mouse: the frame follows the cursor from the drag origin and asks its frame on every step
    // whether the held bar docks (tracking window: an outline window the drag keeps, none here).
    virtual void EnterDragMode(HWND hWndTracking = NULL);
    // Tells the held bar that a drag starts or ends.
    virtual void SetDragMode(BOOL bOnOff);
    BOOL IsMoving() const { return m_bMoving; }
    // The cursor position the next move is measured from (screen).
    void SetDragOrigin(CPoint point) { m_ptDragOrigin = point; }
    // The hover timer (4) that lets a resting cursor dock the bar; the dock manager starts and stops it.
    void SetDockingTimer(UINT nPeriod);
    void KillDockingTimer();
    BOOL IsDockingTimerRunning() const { return m_nDockTimerID != 0; }
    // Puts the held bar back where it was docked last.
    virtual void DockToRecentPos();
    // Docks the held bar beside or onto the target (status 1 or 2); TRUE when nothing docked and the frame
    // keeps moving. Panes and their tabs come with the docking panes; a frame holding a toolbar keeps moving.
    virtual BOOL DockFrame(int nStatus, CWnd* pTarget, int nDockMethod);
    virtual BOOL CanCloseMiniFrame() { return TRUE; }
    // Hides the frame with its bar.
    virtual void CloseMiniFrame();
    // The height of the caption: window top to client top.
    int GetCaptionHeight() const;
    void SetRecentFloatingRect(const CRect& rect) { m_rectRecentFloatingRect = rect; }
    CRect GetRecentFloatingRect() const { return m_rectRecentFloatingRect; }
    int GetPinState() const { return m_nPinState; }
    void SetPinState(int nState) { m_nPinState = nState; }

    // The next mouse move of a drag is ignored (the drag was handed over from the bar in the same step).
    BOOL skipNextMouseMove;

    // The outline the base look draws: 1 dark red, 2 dark blue, any other value the plain 3D border.
    int borderKind;

    // Set when system colours change; mini frames rebuild their colours when they see it.
    static BOOL sysColorsChanged;
    static void MarkSysColorsChanged() { sysColorsChanged = TRUE; }
    // Redraws every mini frame window, frame included.
    static void RedrawAll();
    // TRUE for a mini frame, with the window it floats for (NULL when that has no permanent window object): a
    // walk up to the owning frame passes through it to there.
    static BOOL FindFloatingOwner(CWnd* pWnd, CWnd*& pOwner);
    // The windows of all mini frames: one adds itself when its window is created and removes itself when it is
    // destroyed.
    static CList<HWND, HWND> allMiniFrames;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

protected:
    HWND m_hParentWnd;
    CUIXDockManager* m_pDockManager;
    // The held bar's window: a destroyed bar reads as none.
    HWND m_hEmbeddedBar;
    BOOL m_bHideWhenEmpty;
    BOOL m_bMoving;
    CPoint m_ptDragOrigin;
    UINT_PTR m_nDockTimerID;
    CRect m_rectRecentFloatingRect;
    int m_nPinState;

private:
    void EndMove();
    // The frame's move notification: TRUE when nothing docked and the frame keeps moving.
    BOOL NotifyMove();
};
