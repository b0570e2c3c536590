// The layout that keeps a resizable window's child controls in place as the window changes size: each
// anchored control follows a move rule and a size rule, each a pair of percentages of the change in width and
// height of the window's layout rectangle since the control was anchored.
//   CUIXControlsLayout - the base every layout of a library dialog derives from
//   CUIXStaticLayout   - the library's layout kind: a fixed list of anchored controls
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CUIXControlsLayout : public CObject
{
    DECLARE_DYNAMIC(CUIXControlsLayout)
public:
    CUIXControlsLayout() : ownerWnd(NULL), reserved(0), minSize(0, 0) {}

    // Binds the layout to its window; FALSE without a window.
    virtual BOOL Create(CWnd* pHostWnd) = 0;
    // A query kept for layout kinds to come; nothing asks it yet.
    virtual BOOL ReservedQuery(LPARAM lParam) = 0;
    // Moves and sizes the anchored controls for the current client size.
    virtual void AdjustLayout() = 0;
    // The client rectangle, at least as large as the minimum size; empty without a window. A property page leaves
    // out its sheet's page header and navigation and starts at (0, 0); a scrolled dialog bar starts at minus its
    // scroll position.
    virtual void GetHostWndRect(CRect& rect) const;
    virtual void GetMinSize(CSize& size) const { size = minSize; }
    virtual void SetMinSize(const CSize& size) { minSize = size; }

protected:
    CWnd* ownerWnd;
    int reserved; // 0; no layout kind reads it yet
    CSize minSize;
};

class CUIXStaticLayout : public CUIXControlsLayout
{
    DECLARE_DYNCREATE(CUIXStaticLayout)
public:
    // Axes of a move or size rule.
    enum { NONE = 0, HORZ = 1, VERT = 2, BOTH = 3 };

    struct XWndItem
    {
        HWND hWnd = NULL;
        // The control's position and size with the percentage part of the layout rectangle taken out.
        double x = 0, y = 0, cx = 0, cy = 0;
        int moveType = NONE, sizeType = NONE;
        CPoint movePercent = CPoint(100, 100);
        CPoint sizePercent = CPoint(100, 100);
    };

    virtual BOOL Create(CWnd* pHostWnd) override;
    virtual BOOL ReservedQuery(LPARAM) override { return FALSE; }
    virtual void AdjustLayout() override;

    // FALSE for no window, a window outside the owner or one anchored already, and for a control that could not
    // be measured (the layout rectangle is empty): it is not kept.
    BOOL AddAnchor(HWND hWnd, int nMoveType, int nSizeType, CPoint ptMovePercent = CPoint(100, 100),
                   CPoint ptSizePercent = CPoint(100, 100));
    BOOL AddAnchorById(UINT nID, int nMoveType, int nSizeType, CPoint ptMovePercent = CPoint(100, 100),
                       CPoint ptSizePercent = CPoint(100, 100));
    BOOL FindItem(HWND hWnd, XWndItem& item) const;

protected:
    // Drop-down combo boxes never stretch vertically.
    virtual void CorrectItem(XWndItem& item) const;
    virtual BOOL PrepareItem(XWndItem& item) const;
    virtual void GetItemRect(CRect& rect, const XWndItem& item) const;
    // The control's new rectangle; answers the SWP_NOMOVE and SWP_NOSIZE flags that apply.
    virtual UINT CalcItemRect(const XWndItem& item, CRect& rect) const;

    CList<XWndItem, const XWndItem&> items;
};
