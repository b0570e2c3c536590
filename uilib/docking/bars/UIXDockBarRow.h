// One row of a dock bar: the bars lying side by side along the dock bar at a common offset and thickness. The
// row places new bars, keeps its bars from overlapping and inside the dock bar (shrinking them down to their
// minimum lengths when they do not fit and giving the room back later), shows and hides them, and reports its
// size and visibility to its dock bar. It owns no window: the bars are child windows of the dock bar.
//   CUIXDockBarRow
#pragma once
#include <afxwin.h>

class CUIXControlBar;
class CUIXDockBar;

class CUIXDockBarRow : public CObject
{
    DECLARE_DYNAMIC(CUIXDockBarRow)
public:
    CUIXDockBarRow(CUIXDockBar* pParentDockBar, int nOffset, int nHeight);
    virtual ~CUIXDockBarRow();

    virtual BOOL Create() { return TRUE; }
    // The row's screen rectangle narrowed at both ends by the length of each visible bar.
    virtual void GetAvailableRect(CRect& rect) const;
    virtual int GetVisibleCount() const;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // Places the bar (at the screen rectangle, or at the start or after the last bar) and inserts it.
    virtual void AddControlBar(CUIXControlBar* pControlBar, int nDockMethod, LPCRECT lpRect = NULL,
                               BOOL bAddLast = FALSE);
    // Places the bar at the cursor (mouse docking) or where it stands, and inserts it.
    virtual void AddControlBarAtPosition(CUIXControlBar* pControlBar, int nDockMethod);
    virtual void RemoveControlBar(CUIXControlBar* pControlBar);
    // Lines the bars up from the start offset with the spacing between them (the buttons of a group overlap).
    virtual void ArrangeBarsWithSpacing(int nStartOffset, int nSpacing);
    // Open query; FALSE. Nothing calls it.
    virtual BOOL IsRowLocked() const { return FALSE; }
    virtual int Resize(int nDelta);
    virtual void Move(int nDelta);
    // Removes overlaps and overflow on the live windows, shrinking bars when needed.
    virtual void ArrangeBars(CUIXControlBar* pFixedBar);
    // Adapts the row to a new dock-bar rectangle (dock-bar client coordinates).
    virtual void RepositionBars(CRect& rectNewDockBar, int nSide = -1, BOOL bExpanding = FALSE, int nAmount = 0);
    // Moves a dragged bar along the row by the step's along component, pushing its neighbours or (when
    // allowed) swapping with one; nothing moves without room on that side.
    void MoveControlBar(CUIXControlBar* pBar, int dx, int dy, BOOL bSwapAllowed);
    // The room the bar has to move forward (positive) or backward (negative); FALSE when it has none.
    BOOL GetAvailableMoveSpace(CUIXControlBar* pBar, BOOL bForward, int& nRoom) const;
    virtual BOOL IsEmpty() const { return m_lstControlBars.IsEmpty(); }
    virtual void UpdateVisibleState(BOOL bDelay);
    virtual void ShowDockBarRow(BOOL bShow, BOOL bDelay);
    virtual BOOL ReplaceControlBar(CUIXControlBar* pBarOld, CUIXControlBar* pBarNew);
    virtual BOOL ShowControlBar(CUIXControlBar* pControlBar, BOOL bShow, BOOL bDelay);
    virtual void OnResizeControlBar(CWnd* /*pControlBar*/) {}
    virtual BOOL IsVisible() const { return m_bVisible; }
    // The row length minus the lengths of the visible bars (windows, or virtual rectangles).
    virtual int GetAvailableLength(BOOL bUseVirtualRect = FALSE) const;
    virtual BOOL IsExclusiveRow() const;
    // Inserts a placed bar in position order and grows the row to the bar's thickness.
    virtual void OnInsertControlBar(CUIXControlBar* pControlBar);

    void GetWindowRect(CRect& rect) const;
    void GetClientRect(CRect& rect) const;
    void ScreenToClient(CRect& rect) const;
    int GetMaxBarThickness(BOOL bVisibleOnly = TRUE) const;
    CUIXControlBar* GetFirstVisibleBar(BOOL bFromStart) const;
    int GetLastBarEnd() const;
    void SetControlBarOffset(CUIXControlBar* pBar, int nPosition);
    void UpdateVirtualRects(BOOL bRestore, CUIXControlBar* pBarToSkip);
    void ExpandStretchedBars();
    // ExpandStretchedBars on the working rectangles: each window moves at most once.
    void ExpandStretchedBarsRect();
    void GetGroupBars(CUIXControlBar* pBar, CObList& lstGroupBars) const;
    void RedrawAllBars();

    const CObList& GetControlBarList() const { return m_lstControlBars; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetRowOffset() const { return m_nRowOffset; }
    BOOL IsHorizontal() const { return (m_dwRowAlignment & CBRS_ORIENT_HORZ) != 0; }
    CUIXDockBar* GetDockBar() const { return m_pParentDockBar; }
    void SetExtra(int nExtraSpace, int nExtraFirst)
    {
        m_nExtraSpace = nExtraSpace;
        m_nExtraFirst = nExtraFirst;
    }
    int GetExtraSpace() const { return m_nExtraSpace; }
    void SetIgnoreBarVisibility(BOOL bIgnore) { m_nIgnoreBarVisibility = bIgnore; }

protected:
    BOOL IsBarVisible(const CUIXControlBar* pBar) const;
    // A bar's window rectangle in dock-bar client coordinates, and its edges along the row.
    CRect BarRect(const CUIXControlBar* pBar) const;
    int Start(const CRect& rect) const { return IsHorizontal() ? rect.left : rect.top; }
    int End(const CRect& rect) const { return IsHorizontal() ? rect.right : rect.bottom; }
    int Length(const CRect& rect) const { return End(rect) - Start(rect); }
    int Thickness(const CRect& rect) const { return IsHorizontal() ? rect.Height() : rect.Width(); }
    void OffsetAlong(CRect& rect, int nDelta) const;
    void PlaceBar(CUIXControlBar* pBar, const CRect& rect, UINT nFlags) const;
    // The visible bar after (forward) or before the position; the position is left on it.
    CUIXControlBar* NextVisible(POSITION& pos, BOOL bForward) const;

    // The arrangement works on one kind of geometry: the live windows or the bars' working rectangles (both
    // read and written in screen coordinates).
    struct BarGeometry
    {
        virtual ~BarGeometry() {}
        virtual CRect Get(CUIXControlBar* pBar) const = 0;
        virtual void Set(CUIXControlBar* pBar, const CRect& rect) const = 0;
        // Shrinks (negative) or grows the bar within its limits; the amount applied.
        virtual int Stretch(CUIXControlBar* pBar, int nOffset) const = 0;
    };
    struct LiveGeometry;
    struct WorkingGeometry;

    void Arrange(CUIXControlBar* pFixedBar, const BarGeometry& g);
    // The row length minus the lengths of the visible bars in the geometry.
    int FreeLength(const BarGeometry& g) const;
    void ResolveOverlaps(CUIXControlBar* pBar, BOOL bForward, const BarGeometry& g);
    void ShiftControlBars(CUIXControlBar* pStartBar, int nAmount, BOOL bForward, const BarGeometry& g);
    void OffsetControlBar(CUIXControlBar* pBar, int nAmount, BOOL bForward, const BarGeometry& g);
    int GetBarOverflow(CUIXControlBar* pBar, BOOL bAtStart, const BarGeometry& g) const;
    BOOL MakeRoomForMovedBar(const CRect& rectNew, CUIXControlBar* pBar, BOOL bForward, int d, BOOL bSwapAllowed);
    void ReturnDisplacedBars(CUIXControlBar* pBar, int d, BOOL bForward);
    void KeepBarInsideRect(CUIXControlBar* pBar, const CRect& rectLimit);
    // A shorter dock bar: the free room first, then the bars shrink from the end.
    void ShrinkFromEnd(int nSide, int nFree, int nDelta, const BarGeometry& g);
    // Gives free room to the visible bars from the start, then arranges them.
    void Expand(const BarGeometry& g, int nFree);
    // Limits an offset as a bar's own stretch does (its expand and stretch sizes).
    static int LimitStretch(const CUIXControlBar* pBar, int nOffset);

    int m_nIgnoreBarVisibility;
    BOOL m_bVisible;
    int m_nRowHeight;
    int m_nRowOffset;
    CObList m_lstControlBars;
    DWORD m_dwRowAlignment;
    CUIXDockBar* m_pParentDockBar;
    int m_nExtraSpace;
    int m_nExtraFirst;
};
