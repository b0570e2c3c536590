// The library property sheet: a platform sheet that can replace its row of tabs by another way of choosing a
// page (a tab window, a tree of categories, a list), draw itself and its pages through the visual manager,
// animate the change of page, and draw two wizard looks of its own. The look chosen before creation decides
// which navigation control is made; it cannot change once the window exists.
//   CUIXPropertySheet
#pragma once
#include "UIXDlgImpl.h"
#include "UIXListBox.h"
#include "UIXOutlookBar.h"
#include "UIXPageTransitionManager.h"
#include "UIXPropSheetBtn.h"
#include "UIXPropSheetPane.h"
#include "UIXPropSheetTab.h"
#include "UIXToolBarImages.h"
#include "UIXTreeCtrl.h"

#include <afxcmn.h>
#include <afxdlgs.h>

class CUIXPopupMenu;
class CUIXPropertyPage;
class CUIXPropSheetCategory;

class CUIXPropertySheet : public CPropertySheet, public CUIXPageTransitionManager
{
    DECLARE_DYNAMIC(CUIXPropertySheet)
public:
    enum SheetLook
    {
        SheetLookTabs = 0,
        SheetLookPane = 1,
        SheetLookTree = 2,
        SheetLookTabWindow = 3,
        SheetLookList = 4,
        SheetLookWizard = 5,
        SheetLookGlassWizard = 6,
        SheetLookTabWindow8 = 7
    };
    // Control ids of the navigation controls.
    enum { idOutlookBar = 0xE800, idTree = 101, idTabWindow = 102, idList = 103 };
    // Messages the sheet posts to itself.
    enum { msgSyncNavigation = 2025, msgRestyleButtons = 2026, msgResizeWizardPage = 2027 };

    // Without the plain tree the tree has buttons and lines and keeps a category expanded once left.
    static BOOL plainTree;

    CUIXPropertySheet();
    explicit CUIXPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CUIXPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~CUIXPropertySheet();

    // ---- Set-up, before the window exists ----
    void SetLook(SheetLook look, int nNavigationWidth = 100, BOOL bGlass = TRUE);
    SheetLook GetLook() const { return look; }
    void AddPage(CPropertyPage* pPage);
    void EnableVisualManagerStyle(BOOL bEnable = TRUE, BOOL bNonClientArea = FALSE);
    BOOL IsVisualManagerStyle() const { return dlgImpl.visualManagerLook; }
    // One icon per page index, for the tree, list and tabs.
    void SetIconsList(HIMAGELIST hIcons, BOOL bAlpha = FALSE);
    void SetHeaderHeight(int nHeight, BOOL bOnBand = FALSE);
    void SetAlternateTabStyle(BOOL bAlternate) { alternateTabStyle = bAlternate; }
    // A tree category; NULL parent: top level. The sheet owns it.
    CUIXPropSheetCategory* AddTreeCategory(LPCTSTR lpszName, int nImage = -1, int nExpandedImage = -1,
                                           CUIXPropSheetCategory* pParent = NULL);
    // Adds the page (as AddPage does) inside the category.
    void AddPageToTree(CUIXPropSheetCategory* pCategory, CUIXPropertyPage* pPage, int nImage = -1,
                       int nSelectedImage = -1);
    // A caption row of the list look, standing before the page of that index.
    void AddListCaption(LPCTSTR lpszCaption, int nBeforePage);

    // ---- While the sheet lives ----
    BOOL SetActivePageWithEffects(int nPage);
    // With an effect and the visual-manager look a page change runs through a transition.
    BOOL IsTransitionWanted() const { return effect != effectNone && IsVisualManagerStyle(); }
    int GetNavigationWidth() const;
    void DrawActivePagePicture(CDC* pDC, CWnd* pWnd);
    void SetActiveMenu(CUIXPopupMenu* pMenu) { dlgImpl.SetActivePopupMenu(pMenu); }
    void PostRestyleButtons();
    int FindListRow(CPropertyPage* pPage) const;
    // SetActivePage under a wait cursor while the page's window is made.
    BOOL ActivatePageWaiting(int nPage) { return SetActivePageWaiting(nPage); }
    BOOL IsInitialised() const { return initialised; }
    BOOL IsSyncingNavigation() const { return syncingNavigation; }
    int GetPendingPage() const { return pendingPage; }
    int GetHeaderHeight() const { return headerHeight; }
    int GetCaptionBandHeight() const { return captionBandHeight; }
    BOOL IsHeaderOnBand() const { return headerOnBand; }
    BOOL IsGlassOn() const { return glassOn; }
    CSize GetBackArrowSize() const { return backArrows.GetImageSize(); }
    // The arrow strip the back button draws: the fallback one at 8 bits or in high contrast.
    CUIXToolBarImages* GetBackArrowStrip();

    // ---- Overridables ----
    virtual BOOL OnInitDialog() override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void AdjustLayout();
    virtual void OnActivatePage(CPropertyPage* pPage);
    virtual CWnd* CreateNavigationControl();
    virtual BOOL OnRemoveTreePage(CPropertyPage* pPage);
    virtual void OnDrawPageHeader(CDC* /*pDC*/, int /*nPage*/, CRect /*rectHeader*/) {}
    virtual void ActivateNeighbourPage(CPropertyPage* pPage, BOOL bNext);
    virtual BOOL OnDrawPaneButton(CDC* /*pDC*/, int /*nPage*/, CUIXToolBarImages* /*pImages*/, int /*nImage*/,
                                  CRect /*rectImage*/)
    {
        return FALSE;
    }
    virtual int RepositionButtons(BOOL bRedraw);
    // Restores a saved placement; the dialog implementation's rule unless a sheet needs its own.
    virtual BOOL SetPlacement(WINDOWPLACEMENT& placement) { return dlgImpl.SetPlacement(placement); }
    void OnPageTransitionFinished() override;

    // ---- Painting helpers ----
    void DrawWizardSeparator(CDC* pDC);
    void DrawCaptionBand(CDC* pDC);

    // The navigation controls; only the look's one has a window.
    CUIXPropSheetTab& GetTabWindow() { return tabWindow; }
    CUIXTreeCtrl& GetTree() { return tree; }
    CUIXListBox& GetList() { return list; }
    CUIXOutlookBar& GetOutlookBar() { return outlookBar; }
    CUIXPropSheetPane& GetPane() { return pane; }
    int GetCheckedPaneButton() const { return checkedPaneButton; }
    CUIXPropSheetBtn& GetBackButton() { return backButton; }
    CWnd* GetNavigationWnd();

    CUIXDlgImpl dlgImpl;

protected:
    void CommonInit();
    CWnd* CreatePane(int nPages);
    void AddPageToNavigation(int nPage);
    void AddCategoryToTree(CUIXPropSheetCategory* pCategory);
    int CalcNavigationWidth();
    // The page's caption as the standard tab control holds it.
    CString GetPageCaption(int nPage) const;
    // Activates the page: with the transition when one is wanted, else at once under a wait cursor.
    BOOL ActivatePageFromNavigation(int nPage);
    BOOL SetActivePageWaiting(int nPage);
    void LayoutWithTabWindow();
    void LayoutWithNavigation(CWnd* pNavigation);
    void LayoutWithoutNavigation();
    void OnTreeSelChanged();
    void OnListSelChanged();
    // Activates the page of a tree item and records it as the last selection up its categories.
    BOOL ActivateTreePage(CUIXPropertyPage* pPage, CUIXPropertyPage* pOldPage);
    void ExpandCategoryPath(CUIXPropSheetCategory* pCategory, UINT nCode);
    void ResizeWizardPage();
    void RestyleButtons();
    void PlaceBackButton(CWnd* pBack);
    void LoadBackArrows();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnSyncNavigation(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRestyleButtons(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResizeWizardPage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDwmCompositionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcPaint();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBackstageMode(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    SheetLook look;
    CUIXPropSheetTab tabWindow;
    CUIXTreeCtrl tree;
    CUIXListBox list;
    CUIXOutlookBar outlookBar;
    CUIXPropSheetPane pane;
    int checkedPaneButton;
    int navigationWidth;
    CImageList pageIcons;
    BOOL alphaIcons;
    int headerHeight;
    int captionBandHeight;
    BOOL headerOnBand;
    BOOL wasMaximised;
    BOOL pageSeparator;
    CUIXPropSheetBtn backButton;
    // The size each wizard page had when the sheet first resized it.
    CMap<HWND, HWND, CSize, CSize> wizardPageSizes;
    CUIXToolBarImages backArrows;
    CUIXToolBarImages fallbackArrows;
    BOOL glassOn;
    BOOL glassWanted;
    BOOL initialised;
    CSize currentClientSize;
    CSize initialClientSize;
    BOOL adjusting;
    BOOL backstage;
    BOOL alternateTabStyle;
    int pendingPage;
    CList<CUIXPropSheetCategory*, CUIXPropSheetCategory*> categories;
    BOOL selectingInTree;
    CStringArray listCaptions;
    CArray<int, int> captionPositions;
    BOOL childSheet;
    // OnActivatePage is moving the navigation controls to the page being activated.
    BOOL syncingNavigation;
    // Where the wizard first placed each page, before the header and the caption band moved it.
    CMap<HWND, HWND, CRect, CRect&> wizardPageRects;
};
