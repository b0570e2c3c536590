// The library's print-preview view: the platform's preview with the library's toolbar on the preview's dialog
// bar, or, when the frame shows a ribbon, the ribbon in its print-preview mode instead. The page numbers go to
// the library status bar when the frame has one, else to the frame as its message string.
//   CUIXPrintPreviewView
#pragma once
#include "UIXPrintPreviewToolBar.h"

#include <afxwin.h>
#include <afxpriv.h>

class CUIXRibbonBar;
class CUIXRibbonButton;
class CUIXStatusBar;

class CUIXPrintPreviewView : public CPreviewView
{
    DECLARE_DYNCREATE(CUIXPrintPreviewView)
public:
    CUIXPrintPreviewView();
    virtual ~CUIXPrintPreviewView();

    // Stretches the toolbar and the dialog bar under it across the frame; the frame lays out again when the
    // toolbar's size changed.
    void AdjustToolbarLayout();

    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) override;

    // The preview open in the process, NULL when none.
    static CUIXPrintPreviewView* GetActiveView() { return activeView; }

    CUIXPrintPreviewToolBar toolbar;
    int onePageImage;
    int twoPageImage;
    int pagesButtonIndex;
    CUIXStatusBar* statusBar;
    CSize toolbarSize;
    CUIXRibbonBar* ribbonBar;
    CUIXRibbonButton* ribbonPagesButton;

    // The toolbar keeps its large images in large-icons mode.
    static BOOL largeToolbarImages;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnUpdatePreviewNumPage(CCmdUI* pCmdUI);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    // The frame the preview belongs to: the top-level one for a preview in an MDI child.
    CFrameWnd* GetPreviewFrame() const;
    // Creates and loads the toolbar on the preview's dialog bar; FALSE leaves the preview without one.
    BOOL CreateToolbar(CFrameWnd* pFrame);
    // The ribbon's pages button shows the image and key of the layout it switches to.
    void UpdateRibbonPagesButton(UINT nShown);

    static CUIXPrintPreviewView* activeView;
};
