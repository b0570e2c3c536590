// The implementation object that library dialogs, property sheets and dialog bars embed and bind to their
// window (the owner): it turns the owner's standard child controls into library controls, colours statics and
// buttons, closes the library's popup menus on outside clicks (message filter and a thread mouse hook), runs
// accelerator commands, extends glass into the client area, switches backstage mode, drives the resizing
// layout with its size grip, keeps the window placement in the registry and, when the visual manager draws
// captions itself, runs the owner-drawn caption, its buttons, the window region and the drop shadow.
//   CUIXDlgImpl
#pragma once
#include <afxwin.h>
#include <afxtempl.h>
#include <uxtheme.h>

class CUIXControlsLayout;
class CUIXFrameCaptionButton;
class CUIXPopupMenu;
class CUIXShadowManager;

class CUIXDlgImpl
{
public:
    // Library hit codes of the owner-drawn caption's buttons.
    enum { HIT_CLOSE = 19, HIT_MAXIMIZE = 26, HIT_MINIMIZE = 27, HIT_HELP = 28 };

    explicit CUIXDlgImpl(CWnd& owner);
    virtual ~CUIXDlgImpl();
    CUIXDlgImpl(const CUIXDlgImpl&) = delete;
    CUIXDlgImpl& operator=(const CUIXDlgImpl&) = delete;

    // Child controls and colours.
    // Wraps the standard children by window class (when enabled) and tells every child not excluded whether
    // to use the visual manager's look.
    void SubclassChildControls(BOOL bEnable, BOOL bNonClientArea, const CList<UINT, UINT>* pExcludedIds);
    // A new library control for a child of the window class (compared exactly) and style; NULL for a class
    // that has none.
    static CWnd* CreateWrapper(const CString& strClass, DWORD dwStyle);
    // The brush for a static or button; NULL when not handled.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // White where the owner asks for it and the theme allows it.
    BOOL UseWhiteBackground() const;

    // Popup menus opened from the dialog.
    BOOL PreTranslateMessage(MSG* pMsg);
    void SetActivePopupMenu(CUIXPopupMenu* pPopup);
    static CUIXPopupMenu* GetActivePopupMenu() { return activePopupMenu; }
    // The thread's mouse hook while a dialog holds it, else NULL.
    static HHOOK GetMouseHook() { return mouseHook; }
    // A click outside the owner while a popup is open; TRUE when the click is consumed.
    BOOL ProcessMouseClick(POINT ptScreen);
    BOOL ProcessMouseMove(POINT ptScreen);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    void OnDestroy();

    // Glass and backstage.
    BOOL SetGlassMargins(const MARGINS& margins);
    BOOL HasGlassMargins() const;
    void FillGlassMargins(CDC* pDC);
    void OnDwmCompositionChanged();
    void EnableBackstageMode();

    // Layout.
    BOOL EnableLayout(BOOL bEnable, CRuntimeClass* pLayoutClass, BOOL bShowSizeGrip);
    int OnCreate();
    void AdjustControlsLayout();
    void DrawSizeGrip(CDC* pDC);

    // Placement.
    BOOL GetRegistrySection(LPCTSTR lpszPostfix, CString& strSection);
    BOOL LoadPlacement(LPCTSTR lpszPostfix);
    BOOL SavePlacement(LPCTSTR lpszPostfix);
    BOOL SetPlacement(WINDOWPLACEMENT& placement);

    // The owner-drawn caption and frame.
    BOOL IsOwnerDrawCaption() const;
    void ApplyNonClientLook();
    int GetCaptionHeight() const;
    void GetCaptionRect(CRect& rect) const;
    void UpdateCaptionButtons();
    void UpdateCaptionButtonsState();
    UINT HitTestNonClient(POINT ptScreen) const;
    BOOL OnNcPaint();
    BOOL OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnNcActivate(BOOL& bActive);
    void OnActivate(UINT nState, CWnd* pWndOther);
    void OnNcMouseMove(UINT nHitTest, POINT ptScreen);
    void OnMouseMove(POINT ptClient);
    void OnLButtonDown(POINT ptClient);
    void OnLButtonUp(POINT ptClient);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void UpdateShadowState(BOOL bActive);
    CUIXFrameCaptionButton* FindCaptionButton(UINT nHit) const;

    CWnd* owner;
    BOOL visualManagerLook;
    BOOL nonClientLook;
    CArray<CWnd*, CWnd*> controlWrappers;
    MARGINS glassMargins;
    BOOL transparentStatics;
    CObList captionButtons;
    UINT hotCaptionButton;
    UINT pressedCaptionButton;
    CRect captionRedrawRect;
    BOOL styleChangeGuard;
    BOOL windowRegionSet;
    BOOL hadBorder;
    BOOL hadCaption;
    BOOL whiteBackground;
    BOOL dragByClientArea;
    CList<UINT, UINT> excludedControlIds;
    CStringList excludedWindowClasses;
    CUIXControlsLayout* layout;
    MINMAXINFO sizeLimits;
    CRect sizeGripRect;
    BOOL showSizeGrip;
    BOOL backstageMode;
    BOOL savePlacement;
    BOOL placementRestored;
    CUIXShadowManager* shadowManager;

private:
    void TrackCaptionButtons(POINT ptScreen);
    void ReleaseCaptionButtons();
    void RedrawCaptionButton(CUIXFrameCaptionButton* pButton);
    void DeleteCaptionButtons();
    void ApplyShadow();
    void AfterCaptionButtonsChanged();
    // The border of the owner in window coordinates: none while iconic or maximised.
    CSize GetFrameBorder() const;
    // Whether the caption of an iconic or captionless owner counts (the caption height is 0 otherwise).
    BOOL HasCaptionArea() const;
    // The section and the current placement of a top-level owner that saves its placement; FALSE otherwise.
    BOOL BeginPlacement(LPCTSTR lpszPostfix, CString& strSection, WINDOWPLACEMENT& placement);
    BOOL IsExcludedId(UINT nID, const CList<UINT, UINT>* pGiven) const;
    BOOL IsExcludedClass(const CString& strClass) const;
    void DeleteControlWrappers();
    BOOL PopupHitCloses(CUIXPopupMenu* pPopup, int nHit, BOOL& bConsumed);
    // Whether the child rectangle lies on one of the glass bands of the client rectangle.
    BOOL IsOnGlass(const CRect& rectChild, const CRect& rectClient) const;
    // The glass bands of the client rectangle that are not empty; answers how many.
    int GetGlassBands(const CRect& rectClient, CRect (&bands)[4]) const;
    void SendToChildren(UINT message, WPARAM wParam, LPARAM lParam, BOOL bPermanentOnly, BOOL bDescendants);

    static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    // Removes the shared hook and forgets its owner.
    static void ReleaseMouseHook();

    static CUIXPopupMenu* activePopupMenu;
    static HHOOK mouseHook;
    static CUIXDlgImpl* hookOwner;
};
