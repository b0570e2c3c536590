// The library's themed dialog: a dialog that forwards most of its window messages to its implementation object
// (child controls, colours, popup closing, glass, layout, placement, owner-drawn caption) and adds what is
// particular to a dialog: its background (brush, bitmap, visual manager or white), its colour dispatch, the
// scope of the library's own resources while its template loads, closing through its host when it is shown
// inside a popup, and the backstage behaviour of OK and Cancel.
//   CUIXDialog
#pragma once
#include "UIXDlgImpl.h"

#include <afxwin.h>

class CUIXClosePopupDialogImpl;
class CUIXLocalResource;
class CUIXPopupMenu;
class CUIXToolBarImages;

class CUIXDialog : public CDialog
{
    DECLARE_DYNAMIC(CUIXDialog)
public:
    // Where the background bitmap goes.
    enum { BACKGR_TILE = 0, BACKGR_TOPLEFT = 1, BACKGR_TOPRIGHT = 2, BACKGR_BOTTOMLEFT = 3, BACKGR_BOTTOMRIGHT = 4 };

    CUIXDialog();
    explicit CUIXDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CUIXDialog();

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL) override;
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL) override;
    virtual INT_PTR DoModal() override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
    virtual void PreInitDialog() override;

    virtual void AdjustControlsLayout() { dlgImpl.AdjustControlsLayout(); }
    virtual BOOL SetPlacement(WINDOWPLACEMENT& placement) { return dlgImpl.SetPlacement(placement); }
    // A derived dialog draws its backstage image here when it has no image strip.
    virtual void DrawBackstageImage(CDC* /*pDC*/, const CRect& /*rectImage*/) {}
    virtual void SetActivePopupMenu(CUIXPopupMenu* pPopup) { dlgImpl.SetActivePopupMenu(pPopup); }

    // Library controls in place of the standard children, and (with bNonClientArea) the visual manager's
    // caption and frame where it draws them.
    void SetVisualManagerLook(BOOL bEnable, BOOL bNonClientArea = FALSE, const CList<UINT, UINT>* pExcludedIds = NULL);
    BOOL IsVisualManagerLook() const { return dlgImpl.visualManagerLook; }
    // TRUE when the window is a library dialog, with its look: what a library control inherits from its parent.
    static BOOL QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook);
    BOOL EnableLayout(BOOL bEnable = TRUE, CRuntimeClass* pLayoutClass = NULL, BOOL bShowSizeGrip = TRUE)
    {
        return dlgImpl.EnableLayout(bEnable, pLayoutClass, bShowSizeGrip);
    }
    CUIXControlsLayout* GetLayout() const { return dlgImpl.layout; }
    void SetWhiteBackground(BOOL bWhite);
    void EnableBackstageMode() { dlgImpl.backstageMode = TRUE; }
    BOOL SetGlassMargins(const MARGINS& margins) { return dlgImpl.SetGlassMargins(margins); }
    // Saves the placement when the dialog closes and restores it when it is first shown.
    void EnableSavePlacement(BOOL bEnable = TRUE) { dlgImpl.savePlacement = bEnable; }

    // The background: a brush (its handle is owned), or a bitmap at a location (owned with bAutoDestroy).
    void SetBackgroundColor(COLORREF color);
    void SetBackgroundImage(HBITMAP hBitmap, int nLocation = BACKGR_TILE, BOOL bAutoDestroy = TRUE);
    void SetBackstageImage(const CRect& rectImage, CUIXToolBarImages* pImages);
    // Create and DoModal load the template inside the library's resource scope.
    void SetLibraryResources(BOOL bLibrary) { libraryResources = bLibrary; }

    // Makes the dialog report to a popup host, which the dialog then owns.
    void SetPopupHost(CUIXClosePopupDialogImpl* pHost);
    CUIXClosePopupDialogImpl* GetPopupHost() const { return popupHost; }

    HBITMAP backgroundBitmap;
    CSize backgroundBitmapSize;
    CBrush backgroundBrush;
    int backgroundLocation;
    BOOL ownsBitmap;
    BOOL wasMaximized;
    CUIXDlgImpl dlgImpl;
    BOOL libraryResources;
    CUIXLocalResource* resourceScope;
    CRect backstageImageRect;
    CUIXToolBarImages* backstageImages;

protected:
    // The background fill under the bitmap; FALSE when the default erase must run.
    BOOL FillBackground(CDC* pDC, const CRect& rectClient);
    void FillBackstage(CDC* pDC, const CRect& rectClient);
    void DrawBackgroundBitmap(CDC* pDC, const CRect& rectClient);
    void OpenResourceScope();
    BOOL IsMainWindow() const;

    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg LRESULT OnDwmCompositionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPowerBroadcast(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The popup host and a background bitmap the dialog owns.
    void ReleaseOwnedObjects();

    CUIXClosePopupDialogImpl* popupHost;
};
