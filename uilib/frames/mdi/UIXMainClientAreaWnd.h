// The MDI client window of a library MDI frame, subclassed: it shows the document windows as tabs, either in one
// strip beside the client area (the documents keep their frames) or in tab groups inside it (the documents lose
// caption and frame and fill their group). With neither on it is the plain MDI client.
//   UIX_MDI_TAB_PARAMS, CUIXMainClientAreaWnd
#pragma once
#include "UIXTabWnd.h"

#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

class CUIXMDIChildWnd;

// The options of the tab strip and of every tab group: fifteen 32-bit integers.
struct UIX_MDI_TAB_PARAMS
{
    UIX_MDI_TAB_PARAMS();

    int location;               // CUIXBaseTabWnd::locationBottom or locationTop
    int style;                  // CUIXTabWnd style value
    int closeButtonMode;        // close buttons on tabs: 0 none ... 4 every tab
    BOOL tabIcons;              // the documents' icons on their tabs
    BOOL stripCloseButton;      // the close button of the strip's button row
    BOOL customToolTips;
    BOOL autoColor;
    BOOL tabListMode;           // the right button lists the open documents
    BOOL reorderByDragging;
    int borderSize;             // -1 keeps the tab window's default
    BOOL flatFrame;
    BOOL activeTabCloseButton;  // closeButtonMode 0 then means a close button on the active tab
    BOOL reuseRemovedGroups;
    BOOL boldActiveTab;
    BOOL largeFontHeight;
};

class CUIXMainClientAreaWnd : public CWnd
{
    DECLARE_DYNAMIC(CUIXMainClientAreaWnd)
public:
    // Arrangement of the groups.
    enum { arrangeNone = 0, arrangeVertical = 1, arrangeHorizontal = 2 };
    // Bits of GetTabGroupMenuItems.
    enum
    {
        itemNewVerticalGroup = 0x01,
        itemNewHorizontalGroup = 0x02,
        itemMoveToPrevGroup = 0x04,
        itemMoveToNextGroup = 0x08,
        itemTabbedDocument = 0x10
    };
    // The control id of the strip and of every group.
    static constexpr UINT tabWindowId = 0x7FFE;
    // The private message that re-synchronises the tabs.
    static constexpr UINT updateTabsMessage = WM_USER + 101;
    // The private message that destroys the groups removed since it was posted.
    static constexpr UINT destroyRemovedGroupsMessage = WM_USER + 102;

    CUIXMainClientAreaWnd();
    virtual ~CUIXMainClientAreaWnd();

    virtual void PreSubclassWindow() override;
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
    // A tab window made ready for the strip (tabWnd given) or for a new group (NULL); NULL when none can be made.
    virtual CUIXTabWnd* CreateTabGroup(CUIXTabWnd* pTabWnd);

    void EnablePlainTabs(BOOL bEnable, const UIX_MDI_TAB_PARAMS& params);
    void EnableTabGroups(BOOL bEnable, const UIX_MDI_TAB_PARAMS& params);
    BOOL AreTabsShown() const { return m_bTabsShown; }
    BOOL IsPlainTabs() const { return m_bPlainTabs; }
    BOOL AreTabGroups() const { return m_bTabGroups; }
    void SetTabsShown(BOOL bShown) { m_bTabsShown = bShown; }

    void UpdateTabs(BOOL bEnsureActiveVisible = FALSE);
    void UpdateTabGroups(BOOL bEnsureActiveVisible = FALSE);
    void ActivateChildTab(HWND hWndChild);
    void RemoveTabGroup(CUIXTabWnd* pGroup);
    // Closes the documents of one group, or every library document window for NULL.
    void CloseChildren(CUIXTabWnd* pGroup);
    DWORD GetTabGroupMenuItems() const;

    // The arrangement of the documents under the registry value "MDITabsState" of the section
    // "<path>MDIClientArea-<index>": the tab mode, the groups with their tabs, or the children's placements.
    BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    // Replaces the open documents by the stored ones; FALSE (and no document left open) when the value is bad.
    BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);
    virtual void Serialize(CArchive& ar) override;
    void SerializeTabGroup(CArchive& ar, CUIXTabWnd* pTabWnd, BOOL bSetGroup = FALSE);
    void SerializeChildPlacements(CArchive& ar);

    // Dragging a document between groups: the frame on the desktop (either rectangle may be NULL), a new group
    // after another on the screen rectangle (NULL when none can be made), and moving a tab (-1: the active one).
    void DrawDragFeedback(const CRect* pRectNew, const CRect* pRectOld);
    CUIXTabWnd* CreateAdjacentTabGroup(CUIXTabWnd* pAfter, CRect rect, BOOL bVertical);
    BOOL MoveTabToGroup(CUIXTabWnd* pSource, CUIXTabWnd* pTarget, int iTab);
    // The frame of the drag in progress (screen; empty: none), and whether a new group there stands beside.
    const CRect& GetDragFeedback() const { return m_rectNewGroup; }
    BOOL IsDragFeedbackVertical() const { return m_bNewGroupVertical; }

    BOOL IsTabGroup(CWnd* pWnd) const;
    CUIXTabWnd* FindTabGroupOf(HWND hWnd, int& iTab) const;
    CUIXTabWnd* GetActiveChildGroup() const;
    CUIXTabWnd* GetActiveTabGroup() const;
    CUIXTabWnd* GetNextTabGroup(CUIXTabWnd* pGroup) const;
    CUIXTabWnd* TabGroupFromPoint(CPoint ptScreen) const;
    CUIXMDIChildWnd* FindNextTaskbarChild(CUIXMDIChildWnd* pChild) const;
    BOOL ActiveChildHasSysMenu() const;
    // The documents of the groups, group by group, each in tab order: the frame's Window menu lists them.
    std::vector<CWnd*> GetGroupDocuments() const;

    CUIXTabWnd& GetMDITabs() { return m_wndTab; }
    const CObList& GetTabGroups() const { return m_lstTabGroups; }
    int GetArrangement() const { return m_nArrangement; }
    void SetArrangement(int nArrangement) { m_nArrangement = nArrangement; }
    const UIX_MDI_TAB_PARAMS& GetTabParams() const { return m_params; }
    BOOL IsFocusInMDIArea() const { return m_bFocusInMDIArea; }
    // TRUE while the documents of the groups regain their frames together: the client takes its edge after them.
    BOOL IsRestoringFrames() const { return m_bRestoringFrames; }
    // The documents' docked sliders painted again, after the documents moved on the screen with the client area or
    // the frame (no message reaches a document then).
    void RedrawDocumentSliders();

    // Styles removed from documents shown in tab groups.
    static DWORD frameStyleMask;

protected:
    // Configures a strip or group from the option record.
    void ApplyTabParams(CUIXTabWnd* pTabWnd);
    void LayoutTabGroups(CRect rect);
    // Places the active document of the group over its content area (the other documents are hidden).
    void FitChildrenToGroup(CUIXTabWnd* pGroup);
    // FitChildrenToGroup for a group whether or not it shows.
    void PlaceActiveDocument(CUIXTabWnd* pGroup);
    // Every group that shows places its active document.
    void FitEveryGroup();
    // A hidden document of the group moved over the group's content area, still hidden.
    void PlaceHiddenDocument(CUIXTabWnd* pGroup, CWnd* pWnd);
    // Shows the window of each group's active tab and hides the group's other documents, except hKeep (the
    // active document while the activation moves on to another one).
    void ShowOnlyActiveDocuments(HWND hKeep);
    // The group's tab iTab is not its active one: its document is hidden.
    static BOOL IsBehindActiveTab(const CUIXTabWnd& group, int iTab);
    // The group's content area in client-area coordinates.
    CRect GroupArea(CUIXTabWnd* pGroup) const;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Places the strip's windows without a system menu over the client area.
    void FitChildrenToStrip();
    // Moves a document of the strip or a group to the rectangle (client-area coordinates), on top when active.
    void PlaceChild(CWnd* pWnd, const CRect& rect, BOOL bActive);
    CRect RectInClient(CWnd* pWnd) const;
    void MoveIconsDown(int nDelta);
    void SetChildrenFrames(BOOL bFramed);
    void SetClientEdge(BOOL bEdge);
    // The image index of the window's icon in the image list and map; -1 when the window has none.
    int AddIcon(CWnd* pWnd, CImageList& images, CMap<HICON, HICON, int, int>& iconMap);
    // Clears the tab window's images, the icon map and the image list; FALSE when there was nothing to clear.
    BOOL ClearIcons(CUIXTabWnd* pTabWnd, CImageList& images, CMap<HICON, HICON, int, int>& iconMap, BOOL bReset);
    // Gives a group's tab (-1: none) its document's icon from the group's own image list, or clears the group's
    // icons when tabs show none; TRUE when icons were cleared.
    BOOL UpdateGroupIcon(CUIXTabWnd* pGroup, int iTab, CWnd* pChild);
    void FreezeRedraw(BOOL bFreeze);
    CFrameWnd* GetFrame() const;
    std::vector<HWND> ChildrenInZOrder() const;
    // The distance between a tab window's client rectangle and its content area on each side.
    static CRect ContentMarginsOf(const CUIXTabWnd& tab);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnSetMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefreshMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDIDestroy(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDINext(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateTabs(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDestroyRemovedGroups(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangingActiveTab(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabGroupMouseMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMoveTabComplete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCancelTabMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDragBounds(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragComplete(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void EraseDragFeedback();
    // Loading state: the window of one stored entry (a document, a further window on it, or a pane), NULL when
    // none can be made.
    CUIXMDIChildWnd* RestoreChild(const CString& strName, CObject* pObj, int nBarId, BOOL bNewWindowOnly);
    static CRect GroupContentOnScreen(CUIXTabWnd* pGroup);
    // A new group after pAfter takes the active tab of pSource (NULL: of pAfter); nothing moves without it.
    void MoveTabToNewGroup(CUIXTabWnd* pAfter, const CRect& rect, BOOL bVertical, CUIXTabWnd* pSource = NULL);
    // The group after the one a boundary drag names; NULL when there is none to drag against.
    CUIXTabWnd* GroupAfterForDrag(WPARAM wParam) const;

    CUIXTabWnd m_wndTab;
    BOOL m_bTabsShown;
    BOOL m_bPlainTabs;
    BOOL m_bMarkNewGroups;
    CImageList m_stripImages;
    CMap<HICON, HICON, int, int> m_mapIcons;
    UIX_MDI_TAB_PARAMS m_params;
    CObList m_lstTabGroups;
    CMap<UINT_PTR, UINT_PTR, CImageList*, CImageList*> m_mapGroupImages;
    CMap<UINT_PTR, UINT_PTR, CMap<HICON, HICON, int, int>*, CMap<HICON, HICON, int, int>*> m_mapGroupIcons;
    BOOL m_bTabGroups;
    CObList m_lstRemovedGroups;
    // Groups removed without reuse, destroyed once the messages that removed them have been handled (a group may
    // be removed from inside its own handlers: its close button, a drop of its last tab).
    CObList m_lstDiscardedGroups;
    int m_nArrangement;
    int m_nMinGroupSize;
    CRect m_rectNewGroup;
    BOOL m_bNewGroupVertical;
    int m_nNewGroupZone;
    BOOL m_bUpdating;
    CStringList m_lstOpenedDocuments;
    BOOL m_bSplitterMoving;
    BOOL m_bFocusInMDIArea;
    BOOL m_bRestoringFrames;
};
