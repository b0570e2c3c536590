// afxvisualmanager.h - the object that draws every extended bar and control, so that one class sets the look.
//   CMFCVisualManager: the plain look, and the process's current manager (GetInstance, SetDefaultManager)
#pragma once

#include "afxwin.h"

class CBasePane;
class CDockablePane;
class CMFCToolBarButton;
class CMFCStatusBar;
class CMFCHeaderCtrl;
class CMFCToolTipCtrl;
class CMFCToolTipInfo;
class CMFCButton;

class CMFCVisualManager : public CObject
{
    DECLARE_DYNCREATE(CMFCVisualManager)
public:
    CMFCVisualManager();
    virtual ~CMFCVisualManager();

    // The current manager: made on first use from the default class (CMFCVisualManager itself when none is set).
    static CMFCVisualManager* GetInstance();
    // Replaces the current manager by a new object of the class (NULL: the plain manager) and redraws the
    // windows of the thread.
    static void SetDefaultManager(CRuntimeClass* pRTI);
    static CRuntimeClass* GetDefaultManager() { return m_pRTIDefault; }
    static void DestroyInstance(BOOL bAutoDestroyOnly = FALSE);
    static void RedrawAll();

    enum AFX_BUTTON_STATE { ButtonsIsRegular, ButtonsIsPressed, ButtonsIsHighlighted };

    // Bars
    virtual void OnFillBarBackground(CDC* pDC, CBasePane* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea = FALSE);
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CBasePane* pBar);
    virtual void OnDrawPaneBorder(CDC* pDC, CBasePane* pBar, CRect& rect);
    virtual void OnDrawSeparator(CDC* pDC, CBasePane* pBar, CRect rect, BOOL bIsHoriz);
    virtual COLORREF OnDrawPaneCaption(CDC* pDC, CDockablePane* pBar, BOOL bActive, CRect rectCaption,
                                       CRect rectButtons);

    // Toolbar and menu bar buttons
    virtual void OnFillButtonInterior(CDC* pDC, CMFCToolBarButton* pButton, CRect rect, AFX_BUTTON_STATE state);
    virtual void OnDrawButtonBorder(CDC* pDC, CMFCToolBarButton* pButton, CRect rect, AFX_BUTTON_STATE state);
    virtual COLORREF GetToolbarButtonTextColor(CMFCToolBarButton* pButton, AFX_BUTTON_STATE state);
    // The button at the end of a toolbar that opens its customize menu.
    virtual void OnDrawCustomizeButton(CDC* pDC, CRect rect, AFX_BUTTON_STATE state);

    // Status bar
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CMFCStatusBar* pBar, CRect rectPane, UINT uiID, UINT nStyle);
    virtual void OnDrawStatusBarSizeBox(CDC* pDC, CMFCStatusBar* pStatBar, CRect rectSizeBox);

    // Header of a list control
    virtual void OnFillHeaderCtrlBackground(CMFCHeaderCtrl* pCtrl, CDC* pDC, CRect rect);
    virtual void OnDrawHeaderCtrlBorder(CMFCHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted);
    virtual void OnDrawHeaderCtrlSortArrow(CMFCHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsUp);

    // Tooltips: the manager's own look for tooltips that ask for it; FALSE when it has none.
    virtual BOOL GetToolTipInfo(CMFCToolTipInfo& params, UINT nType = (UINT)-1);
    virtual void OnFillToolTip(CDC* pDC, CMFCToolTipCtrl* pToolTip, CRect rect, COLORREF& clrText,
                               COLORREF& clrLine);

    // Push buttons: TRUE when the manager drew the face and set the text colour.
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CMFCButton* pButton, COLORREF& clrText);

protected:
    static CRuntimeClass* m_pRTIDefault;
    static CMFCVisualManager* m_pVisManager;
};
