// The button of a pane hidden along a frame edge: an object (not a window) held, painted and hit-tested by its
// auto-hide toolbar. It sizes itself from the pane's icon and caption, draws through the visual manager with no
// border toward the frame's outer edge, and slides its pane out or in on the toolbar's request.
//   CUIXAutoHideButton
#pragma once
#include <afxwin.h>

class CUIXAutoHideToolBar;
class CUIXDockingControlBar;

class CUIXAutoHideButton : public CObject
{
    DECLARE_DYNCREATE(CUIXAutoHideButton)
public:
    CUIXAutoHideButton();
    virtual ~CUIXAutoHideButton();

    // Stores the toolbar, the pane and the edge (CBRS_ALIGN_*), tells the pane its toolbar and button, and takes
    // its own size; TRUE.
    virtual BOOL Create(CUIXAutoHideToolBar* pParentBar, CUIXDockingControlBar* pAttachedBar, DWORD dwAlignment);
    virtual void ShowButton(BOOL bShow) { visible = bShow; }
    virtual BOOL IsVisible() const { return visible; }
    virtual void HighlightButton(BOOL bHighlight) { highlighted = bHighlight; }
    virtual BOOL IsHighlighted() const { return highlighted; }
    virtual void OnDraw(CDC* pDC);
    virtual void OnFillBackground(CDC* pDC, CRect rect);
    virtual void OnDrawBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize);
    // The pane leaves auto-hide mode: back to its place alone (NULL) or as a tab of the group's first pane.
    virtual void UnSetAutoHideMode(CUIXDockingControlBar* pFirstBarInGroup);
    // The caption's extent: cx across a vertical button and along a horizontal one (see GetSize).
    virtual CSize GetTextSize() const;

    // The button's size; unless bIgnoreRow, at least as thick as the thickest button of the toolbar's row.
    CSize GetSize(BOOL bIgnoreRow = FALSE) const;
    // Slides the pane out (or in) when its visibility differs, and makes the toolbar the active one of its group.
    void ShowAttachedWindow(BOOL bShow);
    BOOL IsHorizontal() const { return alignment == CBRS_ALIGN_TOP || alignment == CBRS_ALIGN_BOTTOM; }
    // The buttons overlap (a look that asks for it, or the class setting).
    static BOOL IsOverlapping();

    CRect GetRect() const { return rect; }
    DWORD GetAlignment() const { return alignment; }
    CUIXDockingControlBar* GetAttachedBar() const { return pane; }
    CUIXAutoHideToolBar* GetParentToolBar() const { return toolBar; }

    // Class settings: the border width, the inner margin, the gap between icon and text (plain and overlapping).
    static int borderSize;
    static int marginSize;
    static int textMargin;
    static int overlappingTextMargin;
    // Grouped buttons overlap and only the active one shows its text. Every visual manager that becomes current
    // sets it TRUE.
    static BOOL overlappingButtons;

protected:
    // The visual manager's text margin, scaled for the screen's DPI.
    static int ScaledTextMargin();
    // The caption as drawn (upper case when the look asks for it).
    CString GetCaption() const;
    // Whether the toolbar shows its text: the active member of its group, or always without overlapping.
    BOOL ShowsText() const;
    // Border widths per side: none toward the frame's outer edge.
    CRect GetBorderSize() const;
    void PaintFace(CDC* pDC, CRect rectFace, const CRect& rectBorderSize);

    CRect rect;
    DWORD alignment;
    BOOL visible;
    BOOL highlighted;
    CUIXAutoHideToolBar* toolBar;
    CUIXDockingControlBar* pane;
};
