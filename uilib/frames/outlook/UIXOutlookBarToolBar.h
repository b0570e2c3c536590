// The bottom toolbar of an Outlook window in the column-and-toolbar look: one small icon for each shown page
// that has no room in the column of page buttons, right-aligned, ending in a chevron whose menu lists the icons
// that do not fit either and adds the column's three commands. A click on an icon activates its page. The
// chevron is CUIXOutlookCustomizeButton.
//   CUIXOutlookBarToolBar
//   CUIXOutlookCustomizeButton
#pragma once
#include "UIXCustomizeButton.h"
#include "UIXToolBar.h"

#include <afxtempl.h>

class CUIXOutlookWnd;

class CUIXOutlookBarToolBar : public CUIXToolBar
{
    DECLARE_DYNAMIC(CUIXOutlookBarToolBar)
public:
    explicit CUIXOutlookBarToolBar(CUIXOutlookWnd* pOutlookWnd);
    virtual ~CUIXOutlookBarToolBar();

    virtual BOOL IsTabbed() const override { return FALSE; }
    // The bar's state is never kept.
    virtual BOOL LoadState(LPCTSTR = NULL, int = -1, UINT = (UINT)-1) override { return TRUE; }
    virtual BOOL SaveState(LPCTSTR = NULL, int = -1, UINT = (UINT)-1) override { return TRUE; }
    // Checks the icon of the active page; enables and disables nothing.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual BOOL AppearsInControlBarsMenu() const override { return FALSE; }
    // Right-aligned icons; the last pages overflow first into the chevron's list, kept in page order.
    virtual void AdjustLocations() override;
    virtual void OnChangeVisualManager() override;
    // The icon's page name.
    virtual BOOL GetUserTooltipText(CUIXToolbarButton* pButton, CString& strText) override;
    // Activates the icon's page and tells the frame; FALSE for a button without a page.
    virtual BOOL HandleButtonClick(CUIXToolbarButton* pButton) override;
    // The window is disabled while customize mode is on.
    virtual void OnCustomizeMode(BOOL bSet) override;

    // The page (tab index) of each icon, by button index.
    CMap<int, int, int, int> pageMap;
    CUIXOutlookWnd* outlookWnd;

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    DECLARE_MESSAGE_MAP()
};

class CUIXOutlookCustomizeButton : public CCustomizeButton
{
    DECLARE_DYNCREATE(CUIXOutlookCustomizeButton)
public:
    // A double chevron over a down arrow, on the button's face.
    virtual void OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
    // The hidden icons, a separator, then the column's three commands.
    virtual CUIXPopupMenu* CreatePopupMenu() override;
};
