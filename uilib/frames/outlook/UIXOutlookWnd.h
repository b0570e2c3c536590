// The tab window of an Outlook bar: its tabs are full-width page buttons stacked in a column, and the active
// page's window fills the space between them. In the classic look the buttons of the active page and those
// before it sit at the top and the later ones at the bottom; in the column-and-toolbar look (the parent Outlook
// bar's 2003 mode) a caption strip names the active page, a splitter sits above a column of the first buttons,
// and the rest would show as small icons in a toolbar below the column.
//   CUIXOutlookWnd
#pragma once
#include "UIXBaseTabWnd.h"
#include "UIXOutlookBarToolBar.h"
#include "UIXOutlookSrcrollButton.h"

class CUIXOutlookWnd : public CUIXBaseTabWnd
{
    DECLARE_DYNCREATE(CUIXOutlookWnd)
public:
    // Commands of the column: more and fewer buttons, the options; the page icons of the toolbar follow.
    enum { idShowMoreButtons = 0xF200, idShowFewerButtons = 0xF201, idNavigationOptions = 0xF202,
           idFirstToolbarPage = 0xF203, idLastCommand = 0xF20A };
    // Pixels a page switch slides the buttons per step.
    static constexpr int animationStep = 30;

    CUIXOutlookWnd();
    virtual ~CUIXOutlookWnd();

    // ---- Overrides of the base ----
    BOOL IsPtInTabArea(CPoint point) const override;
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    void RecalcLayout() override;
    BOOL IsTabDetachable(int iTab) const override;
    void EnableInPlaceEdit(BOOL bEnable) override { inPlaceEdit = bEnable; }
    void AdjustTabRect(CRect& rect) const override { rect.DeflateRect(1, 1); }
    BOOL SetActiveTab(int iTab) override;
    CWnd* FindTargetWnd(const CPoint& pt) override;
    void OnChangeTabs() override { visibleButtons = -1; }
    BOOL IsTabCloseAllowed() const override { return !IsMode2003(); }
    DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override
    {
        return OnDragOver(pDataObject, dwKeyState, point);
    }
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    int ResolveTabIndex(int iTab) const override { return iTab == -1 ? pressedTab : iTab; }

    // ---- New virtual operations ----
    virtual void ShowMoreButtons();
    virtual void ShowFewerButtons();
    virtual BOOL CanShowMoreButtons() const { return visibleButtons < maxButtons; }
    virtual BOOL CanShowFewerButtons() const { return visibleButtons > 0; }
    virtual void ShowOptionsDialog();
    virtual BOOL Create(const CRect& rect, CWnd* pParentWnd, UINT nID);
    virtual void OnBeforeRebuildToolbar() {}
    virtual void OnAfterRebuildToolbar() {}

    // ---- Other operations ----
    BOOL IsMode2003() const;
    void EnableScrollButtons(BOOL bEnable = TRUE, BOOL bIsUp = TRUE, BOOL bIsDown = TRUE);
    // Fills the bottom toolbar with an icon for every shown page the column has no room for (the look with the
    // column only).
    void RebuildToolbar();
    CUIXOutlookBarToolBar& GetToolbar() { return toolbar; }
    virtual void OnDraw(CDC* pDC);
    virtual void DrawTabButton(CDC* pDC, int iButtonIdx, BOOL bDrawPressedButton = TRUE);
    // Lays out with the flag that lets panes re-place their buttons only.
    void LayoutByCommand();

    int GetVisibleButtons() const { return visibleButtons; }
    int GetMaxButtons() const { return maxButtons; }
    const CRect& GetPageArea() const { return pageArea; }
    const CRect& GetCaptionRect() const { return captionRect; }
    const CRect& GetSplitterRect() const { return splitterRect; }
    BOOL AreScrollButtonsShown() const { return scrollButtonsShown; }
    CUIXOutlookSrcrollButton& GetUpButton() { return upButton; }
    CUIXOutlookSrcrollButton& GetDownButton() { return downButton; }

    // Animates a switch made by a click on a page button in the classic look. Off at start.
    static BOOL animation;

    // Settings every layout and painting reads (see the constructor for their defaults).
    BOOL showCaption;
    BOOL drawPageFrame;
    BOOL drawSeparatorLine;
    int borderSize;
    int labelAlignment;      // TA_LEFT, TA_RIGHT, anything else centred
    CImageList toolbarImages;
    CSize toolbarImageSize;
    BOOL alphaToolbarIcons;

protected:
    int GetToolbarHeight() const;
    void LayoutButtons(const CRect& rectInner, int nVisible, int nToolbarHeight, BOOL b2003);
    void PlacePageWindows();
    void SwitchWithoutAnimation(CWnd* pOldWnd, CWnd* pNewWnd);
    void SwitchWithAnimation(int iOld, CWnd* pOldWnd, CWnd* pNewWnd);
    BOOL IsAnimationWanted(int iTab) const;
    void FollowCaption();
    void ActivateNewWnd(CWnd* pNewWnd);
    void DragSplitter(CPoint point);
    void EndSplitterDrag();
    CFont* GetBarFont() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnOutlookCommand(UINT nID);
    afx_msg void OnUpdateOutlookCommand(CCmdUI* pCmdUI);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    CRect pageArea;
    CRect captionRect;
    CRect splitterRect;
    BOOL draggingSplitter;
    int visibleButtons;
    int maxButtons;
    BOOL layoutByCommand;
    BOOL scrollButtonsShown;
    CUIXOutlookSrcrollButton upButton;
    CUIXOutlookSrcrollButton downButton;
    BOOL printing;
    CUIXOutlookBarToolBar toolbar;
};
