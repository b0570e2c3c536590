// The root of the library's tab windows: tabbed panes, MDI tabs, the tabs of tabbed docking bars and of
// property sheets. It keeps the tabs (one record per child window), their labels, images, colours and
// visibility, the active tab and the strip height, and tells its parent and frame when the active tab changes.
// The derived windows lay out, paint and activate the tabs.
//   CUIXBaseTabWnd
#pragma once
#include "UIXRestoredTabInfo.h"
#include "UIXTabDropTarget.h"
#include "UIXTabInfo.h"
#include "UIXWnd.h"

#include <afxcmn.h>
#include <afxtempl.h>

class COleDataObject;
class CUIXBaseTabWnd;
class CUIXBaseTabbedBar;

// The record whose address travels with UIXM_ON_GET_TAB_TOOLTIP: the receiver fills the text.
struct TabToolTipRequest
{
    CString text;
    CUIXBaseTabWnd* tabWnd;
    int tabIndex;
};

class CUIXBaseTabWnd : public CUIXWnd
{
    DECLARE_DYNAMIC(CUIXBaseTabWnd)
    // The MDI client area writes the switches of its strip and groups directly.
    friend class CUIXMainClientAreaWnd;
public:
    // Where the strip lies: below or above the windows.
    enum Location { locationBottom = 0, locationTop = 1 };

    // Space between a tab's edges and its image, and between image and label.
    static constexpr int imageMargin = 4;
    // Added on both sides of a label.
    static constexpr int labelMargin = 4;

    CUIXBaseTabWnd();
    virtual ~CUIXBaseTabWnd();

    // ---- Virtual operations, in slot order ----
    virtual BOOL IsPtInTabArea(CPoint point) const = 0;
    virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const = 0;
    virtual BOOL SetImageListHandle(HIMAGELIST hImageList);
    virtual BOOL SetImageList(UINT uiID, int cx = 15, COLORREF clrTransp = RGB(255, 0, 255));
    virtual void ClearImageList();
    virtual void SetTabsHeight();
    virtual int GetTabsHeight() const { return tabsHeight; }
    virtual void GetTabsRect(CRect& rect) const { rect.SetRectEmpty(); }
    virtual void RecalcLayout() = 0;
    virtual void AddTabFromResource(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId = (UINT)-1,
                                    BOOL bDetachable = TRUE);
    virtual void AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = (UINT)-1, BOOL bDetachable = TRUE);
    virtual void InsertTabFromResource(CWnd* pNewWnd, UINT uiResTabLabel, int nInsertAt, UINT uiImageId = (UINT)-1,
                                       BOOL bDetachable = TRUE);
    virtual void InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertAt, UINT uiImageId = (UINT)-1,
                           BOOL bDetachable = TRUE);
    virtual BOOL RemoveTab(int iTab, BOOL bRecalcLayout = TRUE);
    virtual void RemoveAllTabs();
    virtual int GetVisibleTabsNum() const;
    virtual BOOL ShowTab(int iTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE, BOOL bActivate = FALSE);
    virtual int GetTabsNum() const { return tabCount; }
    virtual CWnd* GetTabWnd(int iTab) const;
    virtual CWnd* GetTabWndNoWrapper(int iTab) const;
    virtual BOOL GetTabRect(int iTab, CRect& rect) const;
    virtual BOOL GetTabRectEx(int iTab, CRect& rect, BOOL* pbHighlighted = NULL, BOOL* pbPressed = NULL) const;
    virtual BOOL GetTabLabel(int iTab, CString& strLabel) const;
    virtual BOOL SetTabLabel(int iTab, const CString& strLabel);
    virtual UINT GetTabIcon(int iTab) const;
    virtual BOOL SetTabIcon(int iTab, UINT uiIcon);
    virtual BOOL IsTabIconOnly(int iTab) const;
    virtual BOOL SetTabIconOnly(int iTab, BOOL bIconOnly = TRUE, BOOL bAlwaysShowToolTip = FALSE);
    virtual BOOL SetTabHicon(int iTab, HICON hIcon);
    virtual HICON GetTabHicon(int iTab) const;
    virtual COLORREF GetTabBkColor(int iTab) const;
    virtual BOOL SetTabBkColor(int iTab, COLORREF color = (COLORREF)-1);
    virtual COLORREF GetTabTextColor(int iTab) const;
    virtual BOOL SetTabTextColor(int iTab, COLORREF color = (COLORREF)-1);
    virtual int GetTabFullWidth(int iTab) const;
    virtual void EnableNewTab(BOOL /*bEnable*/ = TRUE) {}
    virtual BOOL IsNewTabEnabled() const { return FALSE; }
    virtual BOOL IsTabDetachable(int iTab) const;
    virtual BOOL EnableTabDetach(int iTab, BOOL bEnable);
    virtual BOOL OnRenameTab(int /*iTab*/, CString& /*strName*/) { return TRUE; }
    virtual void EnableInPlaceEdit(BOOL bEnable) = 0;
    virtual void AdjustTabRect(CRect& rect) const = 0;
    virtual int GetActiveTab() const { return activeTab; }
    virtual CWnd* GetActiveWnd() const;
    virtual BOOL SetActiveTab(int iTab) = 0;
    virtual int GetTabFromPoint(CPoint& pt) const;
    virtual int GetTabFromHwnd(HWND hwnd) const;
    virtual int GetTabByID(int id) const;
    virtual BOOL EnsureVisible(int /*iTab*/) { return FALSE; }
    virtual void SetActiveTabColor(COLORREF clr);
    virtual void SetActiveTabTextColor(COLORREF clr) { activeTabTextColor = clr; }
    virtual COLORREF GetActiveTabColor() const;
    virtual COLORREF GetActiveTabTextColor() const;
    virtual CSize GetImageSize() const { return imageSize; }
    virtual CImageList* GetImageList() const;
    virtual BOOL HasImage(int iTab) const;
    virtual void SetTabBorderSize(int nTabBorderSize, BOOL bRepaint = TRUE);
    virtual int GetTabBorderSize() const;
    virtual CWnd* FindTargetWnd(const CPoint& pt) = 0;
    virtual CWnd* GetNextVisibleTab(int iStartFrom, int& iNextVisible);
    virtual CWnd* GetFirstVisibleTab(int& iTabNum) { return GetNextVisibleTab(0, iTabNum); }
    virtual CWnd* GetLastVisibleTab(int& iTabNum);
    virtual void SwapTabs(int nFisrtTabID, int nSecondTabID);
    virtual void MoveTab(int nSource, int nDest);
    virtual CSize GetMaxWindowSize() const;
    virtual void OnChangeTabs() {}
    virtual void FireChangeActiveTab(int nNewTab);
    virtual BOOL FireChangingActiveTab(int nNewTab);
    virtual BOOL FireNewTab();
    virtual void CloseTabWnd(CWnd* pWnd);
    virtual BOOL IsMDITab() const { return FALSE; }
    virtual BOOL IsActiveInMDITabGroup() const { return FALSE; }
    virtual void SetLocation(int nLocation);
    virtual BOOL IsTabVisible(int iTab) const;
    virtual BOOL IsStyle1or2() const { return FALSE; }
    virtual BOOL IsActiveTabCloseButton() const { return FALSE; }
    virtual BOOL HasTabCloseButton() const { return FALSE; }
    virtual BOOL IsStyle4() const { return FALSE; }
    virtual BOOL IsPlainStyle() const { return FALSE; }
    virtual BOOL IsStyle5() const { return FALSE; }
    virtual BOOL IsStyle6or7() const { return FALSE; }
    virtual BOOL IsStyle8() const { return FALSE; }
    virtual BOOL IsFlatFrame() const { return FALSE; }
    virtual BOOL IsInPlaceEditEnabled() const { return inPlaceEdit; }
    virtual int GetFirstTabInOrder() const { return -1; }
    virtual BOOL IsTabCloseAllowed() const { return TRUE; }
    virtual BOOL IsHideSingleTab() const { return hideSingleTab; }
    virtual void HideSingleTab(BOOL bHide = TRUE);
    virtual BOOL HasColoredTabs() const;
    virtual void InvalidateTabCloseButton(int /*iTab*/) {}
    virtual BOOL OnDrop(COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
    virtual DROPEFFECT OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
    virtual void OnDragLeave() {}
    virtual DROPEFFECT OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
    virtual void CleanUp();
    virtual int ResolveTabIndex(int iTab) const { return iTab == -1 ? activeTab : iTab; }
    virtual CWnd* CreateWrapper(CWnd* pWndToWrap, LPCTSTR lpszTabLabel, BOOL bDetachable);
    virtual void InitAutoColors();
    virtual BOOL IsActivateOnMouseUp() const { return activateOnMouseUp; }
    virtual CFont* GetTabFont();
    virtual int GetTabTextHeight(int& nMargin);
    virtual void OnFontChanged() {}
    // Lays the tabs out now if a layout was put off; every reader of the layout's results calls it first.
    virtual void CompleteLayout() const {}

    // ---- Interaction, accessibility and archive ----
    // The ways a tab's bar leaves the strip.
    enum DetachMethod { detachNone = 0, detachMouse = 1, detachDoubleClick = 2 };
    // Floats the bar of the tab (-1: the active tab); FALSE, changing nothing, when it cannot go.
    BOOL DetachTab(int nMethod, int iTab = -1, BOOL bHide = FALSE);
    BOOL StartRenameTab(int iTab);
    BOOL RenameTab();
    BOOL SetTabAccData(CUIXTabInfo* pTab, UIX_ACCESSIBILITY_DATA& data, BOOL bIsActive) const;
    int GetVisibleTabByChildId(int nChildId) const;
    void Serialize(CArchive& ar) override;
    void ApplyRestoredTabInfo(BOOL bUseTabIndexes = FALSE);
    int GetRestoredActiveTab() const { return restoredActiveTab; }
    int GetRestoredLocation() const { return restoredLocation; }
    const CArray<CUIXRestoredTabInfo, CUIXRestoredTabInfo&>& GetRestoredTabs() const { return restoredTabs; }
    CEdit* GetLabelEdit() const { return labelEdit; }
    CUIXTabDropTarget& GetDropTarget() { return dropTarget; }
    int GetEditedTab() const { return editedTab; }
    BOOL IsDragging() const { return dragging; }
    void EnableReorderByDragging(BOOL bEnable = TRUE) { reorderByDragging = bEnable; }
    BOOL IsReorderByDragging() const { return reorderByDragging; }
    void SetActivateOnRightClick(BOOL bActivate = TRUE) { activateOnRightClick = bActivate; }
    void SetActivateOnMouseUp(BOOL bActivate = TRUE) { activateOnMouseUp = bActivate; }
    // Windows added as detachable tabs that are not docking panes are wrapped in a floating bar of their own.
    void EnableWrapping(BOOL bWrap = TRUE) { wrapNonBarWindows = bWrap; }
    BOOL IsWrapping() const { return wrapNonBarWindows; }
    // The class of the floating bar a wrapped window gets.
    void SetWrapperClass(CRuntimeClass* pRTC) { wrapperClass = pRTC; }
    CRuntimeClass* GetWrapperClass() const { return wrapperClass; }
    // The look of a strip whose tabbed pane has the keyboard focus.
    void SetFocusedLook(BOOL bFocused) { focusedLook = bFocused; }
    BOOL IsFocusedLook() const { return focusedLook; }
    // Whether a tab left without a bar deletes an emptied tabbed bar it belongs to; on by default.
    static BOOL destroyEmptiedBars;

    BOOL FillAccChildData(int nChildId) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    HRESULT get_accValue(VARIANT varChild, BSTR* pszValue) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Other operations ----
    int GetTabID(int iTab) const;
    BOOL IsNewTabPseudoTab(int iTab) const;
    BOOL IsFirstTab(int iTab) const;
    // FALSE unless the order is a permutation of the tab indexes.
    BOOL SetTabsOrder(const CArray<int, int>& arOrder);
    int FindTabByCtrlID(UINT nCtrlID, CUIXTabInfo*& pTab) const;
    void ResetImageList();
    void EnableAutoColor(BOOL bEnable = TRUE);
    BOOL IsAutoColor() const { return autoColor; }
    const CArray<COLORREF, COLORREF>& GetAutoColors() const { return autoColors; }
    void SetAutoColors(const CArray<COLORREF, COLORREF>& arColors);
    BOOL EnableCustomToolTips(BOOL bEnable = TRUE);
    void SetLabelNoPrefix(BOOL bNoPrefix, BOOL bRedraw = TRUE);
    void SetLabelsUpperCase(BOOL bUpperCase) { upperCaseLabels = bUpperCase; }
    void SetLargeFontHeight(BOOL bLarge);
    void InvalidateTab(int iTab);
    // The tab shown just before the tab in display order, -1 for the first one.
    int GetPreviousTabInOrder(int iTab) const;
    int GetLocation() const { return location; }
    void SetAutoDestroy(BOOL bAutoDestroy = TRUE) { autoDestroy = bAutoDestroy; }
    BOOL IsAutoDestroy() const { return autoDestroy; }
    void SetActivatePrevOnRemoval(BOOL bActivate = TRUE) { activatePrevOnRemoval = bActivate; }
    void SetActivateLastVisibleTab(BOOL bLast = TRUE) { activateLastVisible = bLast; }
    void SetMDITabMode(BOOL bMDI) { mdiTabMode = bMDI; }
    BOOL IsMDITabMode() const { return mdiTabMode; }
    int GetHotTab() const { return hotTab; }
    CToolTipCtrl* GetToolTip() const { return toolTip; }

    // Fields the visual manager reads.
    int location;           // locationBottom or locationTop
    BOOL labelsNoPrefix;    // labels are drawn without prefix processing
    BOOL upperCaseLabels;
    BOOL scaleIcons;        // icons are drawn at the image size
    BOOL dialogColors;      // the tab control of a dialog: button colours outside visual-manager mode
    BOOL keepBorder;        // the frame line runs to the frame's end
    int drawnTab;           // the tab the derived window is drawing; -1

protected:
    CUIXTabInfo* TabAt(int iTab) const;
    // The downward walk after a removal or a hide: the first visible tab at or after iFrom, else the nearest
    // visible tab before it; -1 when none.
    int ChooseTabAfter(int iFrom, int iCandidate) const;
    void AddToolsForTab(CUIXTabInfo* pTab);
    void DeleteToolsForTab(const CUIXTabInfo* pTab);
    // Redoes the tab's tool after its label or the custom-tooltips switch changed.
    void RedoTabTool(CUIXTabInfo* pTab);
    void DestroyTabWindow(CUIXTabInfo* pTab);
    void RedrawNow();
    // Paints what is invalid now, or, while a mouse move is handled, once the move is done.
    void UpdateNow();
    CWnd* GetNotifyFrame() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // The mouse move itself; OnMouseMove paints after it.
    void TrackMouseMove(UINT nFlags, CPoint point);
    // Ends the deferral of paintings and paints what they left invalid.
    void PaintDeferred();
    afx_msg void OnCancelMode();
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnNeedToolTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    void StartTabDrag();
    // Closes the label edit without renaming.
    void EndRenameTab();
    void ReleaseCaptureOf();
    // The tab's close-button rectangle is pressed or highlighted anew.
    void RedrawCloseRect(const CUIXTabInfo* pTab);
    // The notification goes to the parent and, when it is a tabbed bar or the MDI client area, to its frame too.
    void SendMoveTabNotification(int nOld, int nNew);
    // The restored records take the bars that are not tabs here yet from the frame's dock manager.
    void AttachRestoredBars();
    // The one bar left takes the place of its tabbed bar; the tabbed bar, then due for destruction.
    CWnd* PutLoneBarInPlace(CUIXBaseTabbedBar* pTabbedBar, int nMethod);

    BOOL wrapNonBarWindows;
    BOOL activateLastVisible;
    BOOL highlightTabs;
    BOOL activateOnRightClick;
    CPtrArray tabs;               // CUIXTabInfo*, in tab order
    CArray<int, int> displayOrder; // empty: tab order
    int tabCount;
    int activeTab;
    int activeTabAtDragStart;
    CImageList images;
    HIMAGELIST outsideImages;
    CImageList grayImages;
    CSize imageSize;
    CMap<UINT, UINT, UINT, UINT> keyMap;
    CToolTipCtrl* toolTip;
    CToolTipCtrl* closeToolTip;
    BOOL customToolTips;
    int nextTabID;
    int tabBorderSize;
    int tabsHeight;
    BOOL autoDestroy;
    BOOL hideInactiveWindows;
    int hotTab;
    int pressedTab;
    BOOL activateOnMouseUp;
    BOOL reorderByDragging;
    BOOL noViewActivation;
    BOOL hideSingleTab;
    BOOL loneTabInert;
    COLORREF activeTabColor;
    COLORREF activeTabTextColor;
    CBrush activeTabBrush;
    CFont labelFont;
    CFont labelFontBold;
    HFONT font;
    BOOL largeFontHeight;
    BOOL mdiTabMode;
    BOOL inPlaceEdit;
    CRuntimeClass* wrapperClass;
    CUIXTabDropTarget dropTarget;
    CArray<COLORREF, COLORREF> autoColors;
    BOOL autoColor;
    BOOL builtInColors;
    int previousActiveTab;
    BOOL activatePrevOnRemoval;
    BOOL changeNotified;
    BOOL mouseActivation;
    BOOL movedDuringClick;
    BOOL userActivation;
    BOOL dragging;
    BOOL paintsDeferred; // a mouse move is handled: UpdateNow paints once, at its end
    BOOL paintPending;
    CPoint dragStartPoint; // screen
    int grabOffset;
    int editedTab;
    CEdit* labelEdit;
    CArray<CUIXRestoredTabInfo, CUIXRestoredTabInfo&> restoredTabs;
    int restoredActiveTab;
    int restoredLocation;
    BOOL focusedLook = FALSE;
};
