// afxtoolbar.h - the extended frame's toolbar: buttons drawn by the visual manager, hot tracking, fly-by
// prompts, tooltips, command updates and Alt+drag rearranging.
//   CMFCToolBar
//   AFX_DEFAULT_TOOLBAR_STYLE
#pragma once

#include "afxpane.h"
#include "afxtoolbarbutton.h"
#include "afxtoolbarimages.h"

// WS_CHILD, WS_VISIBLE, top alignment with a bottom border, gripper, hidden while an OLE object is in place.
#define AFX_DEFAULT_TOOLBAR_STYLE (WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE)

class CMFCToolBar : public CPane
{
    DECLARE_DYNCREATE(CMFCToolBar)
public:
    CMFCToolBar();
    virtual ~CMFCToolBar();

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE, UINT nID = AFX_IDW_TOOLBAR);
    // dwCtrlStyle takes the TBSTYLE_* look (every toolbar here is flat); rcBorders is the space around the
    // buttons.
    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE,
                          CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = AFX_IDW_TOOLBAR);

    // Buttons from a toolbar resource (RT_TOOLBAR: WORD version 1, image width, image height, count, then
    // one command id per button, 0 for a separator) with the images of bitmap uiResID. Cold images, when
    // given, are shown while a button is not under the mouse; hot images while it is; disabled images
    // replace the greyed form. A locked toolbar keeps its buttons (no Alt+drag).
    virtual BOOL LoadToolBar(UINT uiResID, UINT uiColdResID = 0, UINT uiMenuResID = 0, BOOL bLocked = FALSE,
                             UINT uiDisabledResID = 0, UINT uiMenuDisabledResID = 0, UINT uiHotResID = 0);
    // Builds the buttons again from the resource the toolbar was loaded from.
    virtual BOOL RestoreOriginalState();

    // Default button and image sizes of every toolbar. A toolbar whose images are larger keeps buttons big
    // enough for them.
    static void SetSizes(SIZE sizeButton, SIZE sizeImage);
    static CSize GetDefaultButtonSize() { return m_sizeButton; }
    static CSize GetDefaultImageSize() { return m_sizeImage; }
    // Alt+drag of a button moves it within its toolbar.
    static void EnableQuickCustomization(BOOL bEnable = TRUE) { m_bAltCustomization = bEnable; }
    static BOOL IsQuickCustomizationEnabled() { return m_bAltCustomization; }

    // A button at the end of the toolbar opens a menu with the customize command.
    BOOL EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const CString& strCustomizeText,
                               BOOL bQuickCustomize = TRUE);
    BOOL HasCustomizeButton() const { return m_bCustomizeButton; }
    CRect GetCustomizeButtonRect() const { return m_rectCustomize; }

    CSize GetButtonSize() const;
    CSize GetImageSize() const;
    CMFCToolBarImages* GetImages() { return &m_Images; }
    BOOL IsLocked() const { return m_bLocked; }

    // Buttons
    int GetCount() const { return (int)m_Buttons.GetCount(); }
    CMFCToolBarButton* GetButton(int iIndex) const;
    int CommandToIndex(UINT nIDFind, int iIndexFirst = 0) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    int InsertButton(const CMFCToolBarButton& button, INT_PTR iInsertAt = -1);
    int InsertSeparator(INT_PTR iInsertAt = -1);
    BOOL RemoveButton(int iIndex);
    void RemoveAllButtons();
    // The index of the button under the point (client coordinates), -1 for none.
    int HitTest(CPoint point);
    CMFCToolBarButton* GetHighlightedButton() const;

    // Commands go to the parent frame, or with FALSE to the toolbar's owner.
    void SetRouteCommandsViaFrame(BOOL bValue) { m_bRouteCommandsViaFrame = bValue; }
    BOOL GetRouteCommandsViaFrame() const { return m_bRouteCommandsViaFrame; }
    virtual CWnd* GetCommandTarget() const;

    // Whether the toolbar is listed in the frame's pane menu.
    virtual BOOL AllowShowOnList() const { return TRUE; }
    virtual BOOL AllowShowOnPaneMenu() const override { return AllowShowOnList(); }

    // Tooltips follow CBRS_TOOLTIPS, fly-by prompts CBRS_FLYBY.
    virtual void SetPaneStyle(DWORD dwNewStyle) override;
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Places the buttons in the client area.
    virtual void AdjustLayout();
    virtual void DoPaint(CDC* pDC) override;

    CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }

protected:
    // The button's size in this toolbar: an image button takes the button size, a separator a fixed width,
    // a text button its text's width.
    virtual CSize GetButtonExtent(CDC* pDC, const CMFCToolBarButton* pButton) const;
    virtual void DrawButton(CDC* pDC, CMFCToolBarButton* pButton, int iIndex);
    // A click on an enabled button: sends its command (a menu bar opens the button's popup instead).
    virtual void OnClickButton(int iButton);
    virtual void OnCustomizeButtonClick();
    // The height of the button row.
    virtual int GetRowHeight() const;

    void SetHighlighted(int iButton);
    void UpdateToolTips();
    void RelayMouseMove(UINT nFlags, CPoint point);
    void ShowCommandPrompt(UINT nID);
    void RemoveButtonsNoLayout();
    void ChangeButtonsAfterEdit();
    int FindDropIndex(CPoint point) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnNeedToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

    CObList m_Buttons;            // CMFCToolBarButton*
    CMFCToolBarImages m_Images;
    CMFCToolBarImages m_ImagesCold;
    CMFCToolBarImages m_ImagesHot;
    CMFCToolBarImages m_ImagesDisabled;
    UINT m_uiOriginalResID;
    BOOL m_bLocked;
    BOOL m_bRouteCommandsViaFrame;

    int m_iHighlighted;           // the button under the mouse (or chosen by keyboard), -1 for none
    int m_iButtonCapture;         // the button pressed with the mouse, -1 for none
    BOOL m_bTrackingLeave;
    UINT m_nPromptShown;          // the command whose prompt the fly-by put in the message bar

    // Alt+drag
    int m_iDragIndex;             // the button being moved, -1 when none
    int m_iDropIndex;             // where it would go

    BOOL m_bCustomizeButton;
    int m_iCustomizeCmd;
    CString m_strCustomizeText;
    CRect m_rectCustomize;
    BOOL m_bCustomizeHighlighted;

    CToolTipCtrl* m_pToolTip;

    static CSize m_sizeButton;
    static CSize m_sizeImage;
    static BOOL m_bAltCustomization;

    DECLARE_MESSAGE_MAP()
};
