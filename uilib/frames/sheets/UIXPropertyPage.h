// A library property page: a platform page that embeds the dialog implementation, so its controls take the
// visual manager's look, a controls layout can resize it and it can take part in backstage mode. It tells a
// library sheet when it becomes active, keeps room for the sheet's page header and carries what the sheet's
// tree and list navigation read.
//   CUIXPropertyPage
#pragma once
#include "UIXDlgImpl.h"

#include <afxcmn.h>
#include <afxdlgs.h>

class CUIXPopupMenu;
class CUIXPropertySheet;
class CUIXPropSheetCategory;
class CUIXToolBarImages;

class CUIXPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CUIXPropertyPage)
public:
    // Posted by the page to itself: redraw the page header.
    static constexpr UINT msgRedrawHeader = 2027;

    CUIXPropertyPage();
    explicit CUIXPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    virtual ~CUIXPropertyPage();

    virtual BOOL IsVisualManagerStyle() const { return dlgImpl.visualManagerLook; }
    virtual void AdjustControlsLayout() { dlgImpl.AdjustControlsLayout(); }

    void EnableVisualManagerStyle(BOOL bEnable = TRUE, const CList<UINT, UINT>* pExcludedIds = NULL);
    void SetActiveMenu(CUIXPopupMenu* pMenu) { dlgImpl.SetActivePopupMenu(pMenu); }
    // Puts the page under a tree category of the sheet with its two image indexes (-1: none).
    void SetCategory(CUIXPropSheetCategory* pCategory, int nImage = -1, int nSelectedImage = -1);
    // The picture drawn in backstage mode (not owned).
    void SetPicture(const CRect& rect, CUIXToolBarImages* pImages);

    // TRUE when the window is a library page, with its look: what a library control inherits from its parent.
    static BOOL QueryVisualManagerLook(CWnd* pWnd, BOOL& bLook);

    CUIXDlgImpl dlgImpl;
    CUIXPropSheetCategory* category;
    int image;
    int selectedImage;
    HTREEITEM treeItem;
    BOOL glassBand;
    CRect headerRect;
    CRect pictureRect;
    CUIXToolBarImages* picture;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL OnInitDialog() override;
    virtual BOOL OnApply() override;
    virtual BOOL OnSetActive() override;

    // The library sheet that holds the page, else NULL.
    CUIXPropertySheet* GetLibrarySheet() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnNcPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRedrawHeader(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CommonInit();
    void UpdateHeaderRect();
};
