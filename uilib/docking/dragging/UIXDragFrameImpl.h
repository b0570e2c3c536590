// The feedback of a drag in drag-frame mode, embedded in every control bar and mini frame: an inverted outline of
// the floating rectangle that follows the cursor, an inverted outline of the place where the window would dock,
// and over a pane a pane-with-tab outline or a real placeholder tab in the target's tab strip. Outlines are
// inverted on the desktop (or on a DC the owner hands in), so each step erases the previous one.
//   CUIXDragFrameImpl
#pragma once
#include <afxwin.h>

class CUIXBaseControlBar;
class CUIXBaseTabbedBar;
class CUIXDockManager;
class CUIXDockingControlBar;
class CUIXDummyDockingControlBar;

class CUIXDragFrameImpl
{
public:
    CUIXDragFrameImpl();
    virtual ~CUIXDragFrameImpl();

    // Stores the dragged window (a control bar or a mini frame) and finds the dock manager of its dock site.
    void Init(CWnd* pDraggedWnd);
    // One mouse move of the drag. Until feedback shows, moves below the system drag distance are ignored unless
    // forced.
    void UpdateDragFrame(BOOL bForceMove = FALSE);
    // Removes the feedback; with bClearInternalRects the rectangles are emptied and the bar last shown as the
    // target becomes the final target.
    void EndDragFrame(BOOL bClearInternalRects = TRUE);
    // One drawing step: the new frame drawn and, unless bFirstTime, the old one erased in the same operation.
    void DrawOutline(const CRect& rectOld, const CRect& rectNew, BOOL bFirstTime, int nNewWidth, int nOldWidth);
    // The pane-with-tab outline over the target pane (drawn, or erased with bErase).
    void DrawTabOutline(CUIXDockingControlBar* pTargetBar, BOOL bErase);
    // Puts the placeholder tab into the tabbed bar's strip.
    void ShowTabPlaceholder(CUIXBaseTabbedBar* pTabbedBar, BOOL bFirstTime);
    // The smart-docking entry over a pane's caption or tab area: a placeholder tab or the tab outline.
    void ShowTabPlaceholder(CUIXBaseControlBar* pBar);
    // Removes the placeholder tab or tab outline from the old target (NULL: from the bar that carries it).
    void HideTabPlaceholder(CUIXBaseControlBar* pOldTarget);
    // Ready for a new drag after one that ended without docking.
    void Reset();

    // Outlines go to this DC instead of the desktop (a memory DC standing in for the screen); NULL: the desktop.
    void SetDrawingDC(CDC* pDC) { drawingDC = pDC; }
    // The three outline rectangles (body, tab, joint) over a target's window rectangle, screen coordinates.
    static void CalcTabOutline(const CRect& rectTarget, CRect& rectBody, CRect& rectTab, CRect& rectJoint);

    // Screen; the owner sets it to the cursor when a drag starts.
    CPoint lastPoint;
    // The floating outline (screen); empty before the first move of a drag.
    CRect dragRect;
    // Where the window would dock (screen); empty while it would float.
    CRect expectedDockedRect;
    // The target when the drag frame was ended with clearing.
    CUIXBaseControlBar* finalTargetBar;
    // The bar that carries the placeholder tab or the tab outline.
    CUIXBaseControlBar* placeholderHost;
    BOOL tabShownAtEnd;
    BOOL dragStarted;
    // The placeholder tab's index in the host's tab window; 1 while a tab outline is drawn; -1 for neither.
    int placeholderTabIndex;
    int currentOutlineWidth;
    CUIXDockManager* dockManager;
    CWnd* draggedWnd;
    CUIXBaseControlBar* currentTargetBar;
    BOOL tabOutlineDrawn;
    // Owned; made on first need.
    CUIXDummyDockingControlBar* placeholderPane;

protected:
    BOOL IsSmartDockingActive() const;
    // Draws (bFirstTime) or erases the three parts of a tab outline.
    void InvertTabOutline(const CRect& rectTarget, BOOL bFirstTime);
    void CreatePlaceholderPane();
    // Whether the tabbed bar shows its strip: more than one visible tab, or one when single tabs show.
    static BOOL IsTabStripVisible(CUIXBaseTabbedBar* pTabbedBar);
    CDC* drawingDC;

private:
    CUIXDragFrameImpl(const CUIXDragFrameImpl&) = delete;
    CUIXDragFrameImpl& operator=(const CUIXDragFrameImpl&) = delete;
};
