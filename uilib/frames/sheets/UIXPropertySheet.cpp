// The library property sheet: construction, the navigation controls and the change of page.
#include "UIXPropertySheet.h"

#include "UIXControlsLayout.h"
#include "UIXGlobalData.h"
#include "UIXPropSheetCategory.h"
#include "UIXPropertyPage.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <afxext.h>
#include <algorithm>

IMPLEMENT_DYNAMIC(CUIXPropertySheet, CPropertySheet)

BOOL CUIXPropertySheet::plainTree = FALSE;

namespace {
// The tree's style: buttons and lines unless the plain tree is asked for.
const DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                         TVS_SHOWSELALWAYS | TVS_TRACKSELECT;
// The list is owner-drawn but keeps its strings, and LBS_NOTIFY makes it send the LBN_SELCHANGE
// that OnCommand turns into a change of page.
const DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS |
                         LBS_OWNERDRAWFIXED | LBS_NOTIFY;
} // namespace

CUIXPropertySheet::CUIXPropertySheet() : dlgImpl(*this)
{
    CommonInit();
}

CUIXPropertySheet::CUIXPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), dlgImpl(*this)
{
    CommonInit();
}

CUIXPropertySheet::CUIXPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), dlgImpl(*this)
{
    CommonInit();
}

CUIXPropertySheet::~CUIXPropertySheet()
{
    while (!categories.IsEmpty())
        delete categories.RemoveHead();
}

void CUIXPropertySheet::CommonInit()
{
    look = SheetLookTabs;
    // -1 means that no pane button is checked yet; OnActivatePage and OnSyncNavigation test for
    // it.
    checkedPaneButton = -1;
    // In pixels; a negative width makes LayoutWithNavigation measure the captions instead.
    navigationWidth = 100;
    alphaIcons = FALSE;
    headerHeight = 0;
    captionBandHeight = 0;
    headerOnBand = FALSE;
    wasMaximised = FALSE;
    pageSeparator = FALSE;
    glassOn = FALSE;
    glassWanted = TRUE;
    initialised = FALSE;
    currentClientSize = initialClientSize = CSize(0, 0);
    adjusting = FALSE;
    backstage = FALSE;
    alternateTabStyle = FALSE;
    // The page a running transition leads to, -1 when none is waiting.
    pendingPage = -1;
    selectingInTree = FALSE;
    childSheet = FALSE;
    syncingNavigation = FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Set-up

void CUIXPropertySheet::SetLook(SheetLook newLook, int nNavigationWidth, BOOL bGlass)
{
    look = newLook;
    navigationWidth = nNavigationWidth;
    glassWanted = bGlass;
    // CreateNavigationControl and the layout steps read this flag while the sheet is being
    // initialised, so the look has to be chosen before the sheet's window is created.
    if (look == SheetLookWizard || look == SheetLookGlassWizard)
        m_psh.dwFlags |= PSH_WIZARD;
    // LayoutWithNavigation takes the height of the first tab for the whole strip, which holds only
    // for a single row of tabs.
    if (look != SheetLookTabs)
        EnableStackedTabs(FALSE);
    if (look == SheetLookGlassWizard) {
        // The Back button draws the arrow strip itself, so the general subclassing of the child
        // controls leaves it out.
        dlgImpl.excludedControlIds.AddTail(ID_WIZBACK);
        LoadBackArrows();
    }
}

void CUIXPropertySheet::LoadBackArrows()
{
    // A scale that is zero or negative counts as 1.0. At 1.25 with more than 8 bits per pixel and
    // no high contrast the 32-pixel arrows are taken, at 1.0 the 25-pixel ones.
    const double dblScale = g_uixGlobalData.dpiScale > 0.0 ? g_uixGlobalData.dpiScale : 1.0;
    const BOOL bLarge = dblScale >= 1.2 && g_uixGlobalData.bitsPerPixel > 8 &&
                        !CUIXVisualManager::IsHighContrastMode();
    const CSize sizeArrow = bLarge ? CSize(32, 32) : CSize(25, 25);
    fallbackArrows.Clear();
    fallbackArrows.SetImageSize(sizeArrow);
    fallbackArrows.LoadFromResourceId(IDB_UIX_PROPSHEET_BACK_FALLBACK);
    backArrows.Clear();
    backArrows.SetImageSize(sizeArrow);
    backArrows.LoadFromResourceId(CUIXVisualManager::GetInstance()->GetPropertySheetNavImagesID(bLarge));
    // The library's arrows are drawn on magenta.
    fallbackArrows.SetTransparentColor(RGB(255, 0, 255));
    backArrows.SetTransparentColor(RGB(255, 0, 255));
    // One and a half times the arrow in whole pixels: 25 gives 37 and 32 gives 48.
    // LayoutWithoutNavigation may raise it for a taller header.
    captionBandHeight = sizeArrow.cy * 3 / 2;
}

CUIXToolBarImages* CUIXPropertySheet::GetBackArrowStrip()
{
    // The fallback strip is for few colours or high contrast, and only if it has images; otherwise
    // the normal strip is used even there.
    const BOOL bPoorColours = g_uixGlobalData.bitsPerPixel <= 8 || CUIXVisualManager::IsHighContrastMode();
    return bPoorColours && fallbackArrows.GetCount() > 0 ? &fallbackArrows : &backArrows;
}

void CUIXPropertySheet::AddPage(CPropertyPage* pPage)
{
    // The base call comes first: on a sheet that already has its window it adds the tab item whose
    // index and caption are read below.
    CPropertySheet::AddPage(pPage);
    if (CUIXPropertyPage* pLibraryPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pPage)) {
        pLibraryPage->EnableVisualManagerStyle(IsVisualManagerStyle());
        if (backstage)
            pLibraryPage->dlgImpl.EnableBackstageMode();
    }
    // Before the window exists there is no navigation control to fill; CreateNavigationControl
    // then picks up the pages added so far. Afterwards the new page is the last tab item.
    if (GetSafeHwnd() != NULL && (look != SheetLookTabs || IsVisualManagerStyle())) {
        CTabCtrl* pTab = GetTabControl();
        if (pTab != NULL)
            AddPageToNavigation(pTab->GetItemCount() - 1);
    }
}

void CUIXPropertySheet::EnableVisualManagerStyle(BOOL bEnable, BOOL bNonClientArea)
{
    if (bEnable)
        EnableStackedTabs(FALSE);
    // The non-client look goes only with the look itself: bNonClientArea has no effect when
    // bEnable is FALSE.
    dlgImpl.SubclassChildControls(bEnable, bEnable && bNonClientArea, NULL);
    for (int i = 0; i < GetPageCount(); i++) {
        if (CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, GetPage(i)))
            pPage->EnableVisualManagerStyle(bEnable);
    }
}

void CUIXPropertySheet::SetIconsList(HIMAGELIST hIcons, BOOL bAlpha)
{
    // The old list goes first, so NULL simply clears the icons. The sheet works on a duplicate,
    // and the caller's list stays the caller's.
    pageIcons.DeleteImageList();
    if (hIcons != NULL)
        pageIcons.Attach(ImageList_Duplicate(hIcons));
    alphaIcons = bAlpha;
}

// Both values enter the sizes worked out in OnInitDialog, so they are set before the sheet is
// created. bOnBand holds for the glass wizard only; the other looks reset it there.
void CUIXPropertySheet::SetHeaderHeight(int nHeight, BOOL bOnBand)
{
    headerHeight = nHeight;
    headerOnBand = bOnBand;
}

// A category without a parent goes on the sheet's own list, any other on its parent's. The tree
// items are made when CreateNavigationControl builds the tree, so categories are added before the
// sheet's window exists.
CUIXPropSheetCategory* CUIXPropertySheet::AddTreeCategory(LPCTSTR lpszName, int nImage, int nExpandedImage,
                                                          CUIXPropSheetCategory* pParent)
{
    CUIXPropSheetCategory* pCategory = new CUIXPropSheetCategory(lpszName, nImage, nExpandedImage, pParent);
    if (pParent != NULL)
        pParent->subCategories.AddTail(pCategory);
    else
        categories.AddTail(pCategory);
    return pCategory;
}

void CUIXPropertySheet::AddPageToTree(CUIXPropSheetCategory* pCategory, CUIXPropertyPage* pPage, int nImage,
                                      int nSelectedImage)
{
    // The category is set before AddPage, because on a live sheet AddPage inserts the tree item at
    // once, under the page's category.
    pPage->SetCategory(pCategory, nImage, nSelectedImage);
    if (pCategory != NULL)
        pCategory->pages.AddTail(pPage);
    AddPage(pPage);
}

// The two arrays run in parallel: caption i stands above the page whose index is
// captionPositions[i]. They are read as each page's row is added, so a caption has to be there
// before its page.
void CUIXPropertySheet::AddListCaption(LPCTSTR lpszCaption, int nBeforePage)
{
    listCaptions.Add(lpszCaption);
    captionPositions.Add(nBeforePage);
}

//////////////////////////////////////////////////////////////////////////////
// Initialisation

BOOL CUIXPropertySheet::OnInitDialog()
{
    // The reading direction is kept for the whole process, so only a sheet that is the main window
    // sets it.
    if (AfxGetMainWnd() == this) {
        g_uixGlobalData.isRightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        CUIXToolBarImages::SetRightToLeft(g_uixGlobalData.isRightToLeft);
    }
    // The platform creates the tab control and the buttons here; the steps below measure and move
    // them.
    const BOOL bResult = CPropertySheet::OnInitDialog();

    const DWORD dwStyle = GetStyle();
    dlgImpl.hadBorder = (dwStyle & WS_BORDER) != 0;
    dlgImpl.hadCaption = (dwStyle & WS_CAPTION) != 0;
    childSheet = (dwStyle & WS_CHILD) != 0;

    // Made before the child controls are subclassed, so the navigation control is already a child
    // of the sheet at that point.
    CWnd* pNavigation = CreateNavigationControl();
    if (IsVisualManagerStyle()) {
        if (m_psh.dwFlags & PSH_WIZARD97)
            dlgImpl.excludedWindowClasses.AddTail(_T("Static"));
        dlgImpl.SubclassChildControls(TRUE, dlgImpl.nonClientLook, NULL);
    }
    if (look != SheetLookGlassWizard)
        headerOnBand = FALSE;
    const BOOL bPlainWizard = (m_psh.dwFlags & PSH_WIZARD) && !(m_psh.dwFlags & PSH_WIZARD97);
    // A height of 1 stands for no visible header: it is enough to send a plain wizard through
    // LayoutWithoutNavigation, while the pages neither move their controls nor draw a header for
    // it.
    if (bPlainWizard && IsVisualManagerStyle() && headerHeight == 0)
        headerHeight = 1;

    // The tab window is tested first, because CreateNavigationControl returns it as pNavigation
    // too, but it needs its own layout.
    if (tabWindow.GetSafeHwnd() != NULL)
        LayoutWithTabWindow();
    else if (pNavigation != NULL)
        LayoutWithNavigation(pNavigation);
    else if (headerHeight > 0 || look == SheetLookGlassWizard)
        LayoutWithoutNavigation();

    CRect rectClient;
    GetClientRect(rectClient);
    // Taken after the layout, so the grown window counts as the initial size.
    currentClientSize = initialClientSize = rectClient.Size();
    if (dlgImpl.layout != NULL) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The size just laid out becomes the smallest one: the user can enlarge the sheet but not
        // shrink it below this.
        dlgImpl.sizeLimits.ptMinTrackSize = CPoint(rectWindow.Width(), rectWindow.Height());
        dlgImpl.layout->SetMinSize(rectClient.Size());
    }
    // From here on the library pages lay out their controls whenever they are resized.
    initialised = TRUE;
    return bResult;
}

void CUIXPropertySheet::LayoutWithTabWindow()
{
    CTabCtrl* pTab = GetTabControl();
    // The room the platform's tab control did not allow for: a header of 40 and an edge band of 4
    // make the sheet and the tab window 44 higher.
    const int nExtra = headerHeight + tabWindow.GetEdgeBandHeight();
    if (nExtra > 0) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() + nExtra,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (pTab != NULL) {
        CRect rectTab;
        pTab->GetWindowRect(rectTab);
        ScreenToClient(rectTab);
        rectTab.InflateRect(2, 0);
        rectTab.bottom += nExtra;
        // At the bottom of the z-order, so the pages, which are its siblings, show on top of it.
        tabWindow.SetWindowPos(&CWnd::wndBottom, rectTab.left, rectTab.top, rectTab.Width(), rectTab.Height(),
                               SWP_NOACTIVATE);
        // The platform's tab control is hidden but kept: page captions and the page count are
        // still read from its items.
        pTab->ModifyStyle(WS_TABSTOP, 0);
        pTab->ShowWindow(SW_HIDE);
        // Activating the tab also moves the page into the tab window's page area.
        if (pTab->GetItemCount() > 0)
            tabWindow.SetActiveTab(GetActiveIndex());
    }
    if (nExtra > 0)
        RepositionButtons(FALSE);
}

void CUIXPropertySheet::LayoutWithNavigation(CWnd* pNavigation)
{
    CTabCtrl* pTab = GetTabControl();
    if (pTab == NULL)
        return;
    // The tab control ends up hidden or out of reach, so the Tab key must not stop on it.
    pTab->ModifyStyle(WS_TABSTOP, 0);
    CRect rectItem(0, 0, 0, 0);
    pTab->GetItemRect(0, rectItem);
    const int nMargin = childSheet ? 0 : 5;
    // Height of the strip to push out of sight: a tab 20 high and a margin of 5 make 25. A child
    // sheet has no margin.
    const int nTabBand = rectItem.Height() + nMargin;
    if (navigationWidth < 0)
        navigationWidth = CalcNavigationWidth();

    CRect rectClient;
    GetClientRect(rectClient);
    if (!childSheet) {
        // The window grows by the navigation width and loses the strip of tabs.
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // With a navigation width of 150, a band of 25, a margin of 5 and no header, a window of
        // 400 by 300 becomes 550 by 295.
        SetWindowPos(NULL, 0, 0, rectWindow.Width() + navigationWidth,
                     rectWindow.Height() - nTabBand + 4 * nMargin + headerHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Read again, because the window may just have changed its size.
    GetClientRect(rectClient);
    // The tabs lie above the client area; only the control's page area shows.
    pTab->SetWindowPos(NULL, navigationWidth, -nTabBand, rectClient.right, rectClient.bottom - 2 * nMargin,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsVisualManagerStyle()) {
        pTab->ShowWindow(SW_HIDE);
        if (!backstage)
            pageSeparator = TRUE;
    }

    CRect rectTab;
    pTab->GetWindowRect(rectTab);
    ScreenToClient(rectTab);
    // The control fills the left side from the top down to the tab control's bottom edge, which
    // leaves the row of buttons free; a child sheet uses its full height.
    CRect rectNavigation(rectClient.left, rectClient.top, rectClient.left + navigationWidth,
                         childSheet ? rectClient.bottom : rectTab.bottom);
    rectNavigation.DeflateRect(1, 1);
    if (look == SheetLookList && !childSheet && IsVisualManagerStyle()) {
        rectNavigation.bottom--;
    } else if (look == SheetLookTree) {
        if (IsVisualManagerStyle()) {
            rectNavigation.bottom--;
            rectNavigation.DeflateRect(1, 1);
        } else {
            rectNavigation.bottom++;
        }
    } else if (look == SheetLookPane && IsVisualManagerStyle()) {
        rectNavigation.bottom -= 2;
    }
    if (backstage)
        rectNavigation.left += 10;
    pNavigation->SetWindowPos(&CWnd::wndTop, rectNavigation.left, rectNavigation.top, rectNavigation.Width(),
                              rectNavigation.Height(), SWP_NOACTIVATE);
    // The page is already active, so this alone need not place it, and a page that is no library
    // page does not report its activation. The direct call below puts it beside the navigation
    // control in both cases.
    SetActivePage(GetActivePage());
    OnActivatePage(GetActivePage());
    RepositionButtons(FALSE);
}

void CUIXPropertySheet::LayoutWithoutNavigation()
{
    int nExtra = headerHeight;
    if (look != SheetLookGlassWizard)
        headerOnBand = FALSE;
    if (look == SheetLookGlassWizard) {
        // On the band, header and arrow share the space: a band of 37 and a header of 50 give 50
        // for both, and the sheet grows by 50. Off the band they add up to 87.
        if (headerOnBand && headerHeight > 0) {
            captionBandHeight = std::max(captionBandHeight, headerHeight);
            nExtra = captionBandHeight;
        } else {
            nExtra = headerHeight + captionBandHeight;
        }
        // Glass needs the visual manager's use of composition, the caller's wish and composition
        // being on in the system. The third margin is the top one, so the glass covers just the
        // caption band.
        if (CUIXVisualManager::GetInstance()->IsDwmCompositionUsed() && glassWanted &&
            g_uixGlobalData.IsDwmCompositionEnabled()) {
            MARGINS margins = {0, 0, captionBandHeight, 0};
            glassOn = g_uixGlobalData.CallDwmExtendFrameIntoClientArea(m_hWnd, &margins);
        }
    }
    const int nMargin = look == SheetLookGlassWizard ? 5 : 0;
    if (!childSheet) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // The glass wizard gives up a margin of 5 at top and bottom: 87 extra pixels make the
        // window 77 higher. A child sheet keeps the size its parent gave it.
        SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height() + nExtra - 2 * nMargin,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (CTabCtrl* pTab = GetTabControl()) {
        if (look == SheetLookGlassWizard) {
            pTab->ShowWindow(SW_HIDE);
        } else {
            CRect rectTab;
            pTab->GetWindowRect(rectTab);
            // The tab control grows by the header so that its page area has room for it; the
            // position stays.
            pTab->SetWindowPos(NULL, 0, 0, rectTab.Width(), rectTab.Height() + headerHeight,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    SetActivePage(GetActivePage());
    OnActivatePage(GetActivePage());
    RepositionButtons(FALSE);
}

CWnd* CUIXPropertySheet::CreateNavigationControl()
{
    // A wizard has no free choice of page and gets no control. NULL, also returned when a control
    // cannot be created, sends OnInitDialog to LayoutWithoutNavigation or to no extra layout.
    if (m_psh.dwFlags & PSH_WIZARD)
        return NULL;
    CTabCtrl* pTab = GetTabControl();
    const int nPages = pTab != NULL ? pTab->GetItemCount() : 0;
    switch (look) {
    case SheetLookTree: {
        const DWORD dwStyle = plainTree ? (WS_CHILD | WS_VISIBLE) : kTreeStyle;
        if (!tree.Create(dwStyle, CRect(0, 0, 0, 0), this, idTree))
            return NULL;
        if (IsVisualManagerStyle())
            tree.SendMessage(UIXM_ONSETCONTROLVMMODE, TRUE);
        else
            tree.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
        if (pageIcons.GetSafeHandle() != NULL) {
            tree.SetImageList(&pageIcons, TVSIL_NORMAL);
            tree.SetImageList(&pageIcons, TVSIL_STATE);
        }
        // The categories go in before the pages, since each page is inserted under its category's
        // tree item.
        for (POSITION pos = categories.GetHeadPosition(); pos != NULL;)
            AddCategoryToTree(categories.GetNext(pos));
        for (int i = 0; i < nPages; i++)
            AddPageToNavigation(i);
        return &tree;
    }
    case SheetLookList:
        list.navigationMode = TRUE;
        list.visualManagerMode = IsVisualManagerStyle();
        list.backstageMode = backstage;
        if (!list.Create(kListStyle, CRect(0, 0, 0, 0), this, idList))
            return NULL;
        if (!childSheet)
            list.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
        if (pageIcons.GetSafeHandle() != NULL)
            list.SetImageList(pageIcons.GetSafeHandle(), 2);
        for (int i = 0; i < nPages; i++)
            AddPageToNavigation(i);
        return &list;
    case SheetLookTabWindow:
    case SheetLookTabWindow8:
    case SheetLookTabs: {
        // Without the look the platform's tabs stay in use and just get the icons, image i for
        // page i.
        if (look == SheetLookTabs && !IsVisualManagerStyle()) {
            if (pageIcons.GetSafeHandle() != NULL && pTab != NULL) {
                pTab->SetImageList(&pageIcons);
                for (int i = 0; i < nPages; i++) {
                    TCITEM item = {};
                    item.mask = TCIF_IMAGE;
                    item.iImage = i;
                    pTab->SetItem(i, &item);
                }
            }
            return NULL;
        }
        // The sheet pointer is set while the tabs are added, so a tab activated on the way could
        // change the sheet's page. The index saved here puts the first page back at the end.
        const int nActive = GetActiveIndex();
        const int nStyle = look == SheetLookTabWindow    ? CUIXTabWnd::styleSlantedColored
                           : look == SheetLookTabWindow8 ? CUIXTabWnd::styleColorStrip
                           : alternateTabStyle           ? CUIXTabWnd::style3DScroll
                                                         : CUIXTabWnd::style3D;
        if (!tabWindow.Create(nStyle, CRect(0, 0, 0, 0), this, idTabWindow, CUIXBaseTabWnd::locationTop, FALSE))
            return NULL;
        tabWindow.sheet = this;
        tabWindow.SetAutoDestroy(FALSE);
        tabWindow.SetAutoSizeWindows(FALSE);
        if (pageIcons.GetSafeHandle() != NULL)
            tabWindow.SetImageListHandle(pageIcons.GetSafeHandle());
        for (int i = 0; i < nPages; i++)
            AddPageToNavigation(i);
        SetActivePage(nActive);
        return &tabWindow;
    }
    case SheetLookPane:
        return CreatePane(nPages);
    default:
        return NULL;
    }
}

CWnd* CUIXPropertySheet::CreatePane(int nPages)
{
    if (!outlookBar.Create(_T(""), this, CRect(0, 0, 100, 100), idOutlookBar, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT))
        return NULL;
    if (CUIXOutlookWnd* pOutlook = DYNAMIC_DOWNCAST(CUIXOutlookWnd, outlookBar.GetTabWnd()))
        pOutlook->drawSeparatorLine = FALSE;
    outlookBar.GetTabWnd()->HideSingleTab(TRUE);
    pane.UseOwnImages(TRUE);
    if (!pane.Create(&outlookBar, 0x50402808, 1, 0))
        return NULL;
    // Until this is set the pane ignores clicks and custom drawing; it is set before the pane
    // joins the bar and gets its buttons.
    pane.sheet = this;
    outlookBar.AddTab(&pane, TRUE, TRUE, TRUE);
    pane.EnableTextLabels(TRUE);
    pane.SetOwner(this);
    for (int i = 0; i < nPages; i++)
        AddPageToNavigation(i);
    return &outlookBar;
}

CString CUIXPropertySheet::GetPageCaption(int nPage) const
{
    CTabCtrl* pTab = GetTabControl();
    if (pTab == NULL)
        return CString();
    TCHAR szText[256] = {};
    TCITEM item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    // One less than the buffer, which starts zeroed, so the text always ends in a zero. A longer
    // caption is cut off.
    item.cchTextMax = 255;
    pTab->GetItem(nPage, &item);
    return szText;
}

// Adds one page to whichever navigation control exists. The calls must come in page order, because
// the pane and the tab window use the position of an entry as its page index.
void CUIXPropertySheet::AddPageToNavigation(int nPage)
{
    const CString strCaption = GetPageCaption(nPage);
    if (pane.GetSafeHwnd() != NULL) {
        // ExtractIcon makes a new icon that belongs to this method, so it is destroyed once the
        // button has been added.
        HICON hIcon = pageIcons.GetSafeHandle() != NULL ? pageIcons.ExtractIcon(nPage) : NULL;
        pane.AddButton(hIcon, strCaption, 0, -1, alphaIcons);
        if (hIcon != NULL)
            ::DestroyIcon(hIcon);
    }
    CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, GetPage(nPage));
    // A plain platform page gets a pane button, but no entry in the tree, the list or the tab
    // window.
    if (pPage == NULL)
        return;
    if (tree.GetSafeHwnd() != NULL) {
        HTREEITEM hParent = pPage->category != NULL ? pPage->category->treeItem : TVI_ROOT;
        // The images are asked for through TVN_GETDISPINFO, which OnNotify answers. The item data
        // is the page, or for a branch the category; the handlers tell them apart by run-time
        // class.
        HTREEITEM hItem = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, strCaption,
                                          I_IMAGECALLBACK, I_IMAGECALLBACK, 0, 0, (LPARAM)pPage, hParent,
                                          TVI_LAST);
        pPage->treeItem = hItem;
    }
    if (list.GetSafeHwnd() != NULL) {
        // Captions take up rows but have no image. With captions before pages 0 and 2, page 2
        // lands in row 4 with two captions up to it, so its image is 4 - 2 = 2.
        int nCaptionsBefore = 0;
        for (INT_PTR i = 0; i < listCaptions.GetSize(); i++) {
            if (captionPositions[i] == nPage)
                list.AddCaption(listCaptions[i]);
        }
        const int nRow = list.AddString(strCaption);
        list.SetItemDataPtr(nRow, pPage);
        for (INT_PTR i = 0; i < captionPositions.GetSize(); i++) {
            if (captionPositions[i] <= nPage)
                nCaptionsBefore++;
        }
        list.SetItemImage(nRow, nRow - nCaptionsBefore);
    }
    if (tabWindow.GetSafeHwnd() != NULL)
        tabWindow.AddTab(pPage, strCaption, pageIcons.GetSafeHandle() != NULL ? (UINT)nPage : (UINT)-1, FALSE);
}

// Inserts the category before its sub-categories, so the parent's tree item exists by the time the
// recursion needs it.
void CUIXPropertySheet::AddCategoryToTree(CUIXPropSheetCategory* pCategory)
{
    HTREEITEM hParent = pCategory->parent != NULL ? pCategory->parent->treeItem : TVI_ROOT;
    pCategory->treeItem =
        tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, pCategory->name, I_IMAGECALLBACK,
                        I_IMAGECALLBACK, 0, 0, (LPARAM)pCategory, hParent, TVI_LAST);
    for (POSITION pos = pCategory->subCategories.GetHeadPosition(); pos != NULL;)
        AddCategoryToTree(pCategory->subCategories.GetNext(pos));
}

// Measures the widest page caption plus the icon, then lets a wider list caption, drawn in the
// large font, win. Captions of 120 with icons of 16 give 136; a list caption of 150 raises that to
// 150, and the result is 160, or 232 in backstage mode.
int CUIXPropertySheet::CalcNavigationWidth()
{
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_uixGlobalData.fontRegular);
    int nWidest = 0;
    CTabCtrl* pTab = GetTabControl();
    const int nPages = pTab != NULL ? pTab->GetItemCount() : 0;
    for (int i = 0; i < nPages; i++)
        nWidest = std::max(nWidest, (int)dc.GetTextExtent(GetPageCaption(i)).cx);
    if (pageIcons.GetSafeHandle() != NULL) {
        int cx = 0, cy = 0;
        ::ImageList_GetIconSize(pageIcons.GetSafeHandle(), &cx, &cy);
        nWidest += cx;
    }
    dc.SelectObject(&g_uixGlobalData.fontLarge);
    for (INT_PTR i = 0; i < listCaptions.GetSize(); i++)
        nWidest = std::max(nWidest, (int)dc.GetTextExtent(listCaptions[i]).cx);
    // The shared font must be out of the DC before the DC goes away.
    dc.SelectObject(pOldFont);
    return nWidest + 10 + (backstage ? 72 : 0);
}

// Zero for the tab, tab-window and wizard looks, which OnActivatePage takes to mean that it need
// not place the page beside a control.
int CUIXPropertySheet::GetNavigationWidth() const
{
    return look == SheetLookPane || look == SheetLookTree || look == SheetLookList ? navigationWidth : 0;
}

// Leaves out the tab window, which lies around the page instead of beside it;
// OnPageTransitionFinished looks for that one itself.
CWnd* CUIXPropertySheet::GetNavigationWnd()
{
    if (outlookBar.GetSafeHwnd() != NULL)
        return &outlookBar;
    if (tree.GetSafeHwnd() != NULL)
        return &tree;
    if (list.GetSafeHwnd() != NULL)
        return &list;
    return NULL;
}

// Returns -1 when the page has no row; passed on to SetCurSel, that clears the list's selection.
int CUIXPropertySheet::FindListRow(CPropertyPage* pPage) const
{
    if (list.GetSafeHwnd() == NULL)
        return -1;
    for (int i = 0; i < list.GetCount(); i++) {
        if (list.GetItemDataPtr(i) == pPage && !list.IsCaptionItem(i))
            return i;
    }
    return -1;
}

void CUIXPropertySheet::DrawActivePagePicture(CDC* pDC, CWnd* pWnd)
{
    CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, GetActivePage());
    if (pPage == NULL || pPage->pictureRect.IsRectEmpty() || pPage->picture == NULL)
        return;
    CRect rect = pPage->pictureRect;
    // The rectangle is kept in page coordinates and converted here to those of the window being
    // painted.
    pPage->MapWindowPoints(pWnd, rect);
    pPage->picture->DrawInRect(pDC, rect, 0, 0, 0, CRect(0, 0, 0, 0), 255);
}

//////////////////////////////////////////////////////////////////////////////
// The change of page

BOOL CUIXPropertySheet::SetActivePageWithEffects(int nPage)
{
    // A transition works on page windows, so without the sheet's or the active page's window the
    // page changes the plain way.
    if (GetSafeHwnd() == NULL || GetActivePage() == NULL || GetActivePage()->GetSafeHwnd() == NULL)
        return SetActivePage(nPage);
    if (!IsTransitionWanted())
        return SetActivePage(nPage);
    // A neighbour past either end has no window to print: nothing changes.
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;

    const int nCurrent = GetActiveIndex();
    CWnd* pNavigation = GetNavigationWnd();
    CRect rectNavigation(0, 0, 0, 0);
    if (pNavigation != NULL)
        pNavigation->GetWindowRect(rectNavigation);
    const int nNavigationWidth = rectNavigation.Width();

    // No drawing while pages are created and activated below, otherwise each of them would flash
    // up.
    SendMessage(WM_SETREDRAW, FALSE);
    const BOOL bAll = effect == effectSlideAll || effect == effectSlideVertAll;
    const int nLow = std::min(nCurrent, nPage), nHigh = std::max(nCurrent, nPage);
    CArray<HWND, HWND> pages;
    for (int i = nLow; i <= nHigh; i++) {
        // Sliding from page 1 to page 4 through all pages collects 1, 2, 3 and 4; the other
        // effects need just the two ends, 1 and 4.
        if (!bAll && i != nLow && i != nHigh)
            continue;
        CPropertyPage* pPage = GetPage(i);
        // A page gets its window when it is first activated, so one that was never shown is
        // activated briefly. The base class is called to stay out of the transition.
        if (pPage->GetSafeHwnd() == NULL)
            CPropertySheet::SetActivePage(i);
        pages.Add(pPage->GetSafeHwnd());
    }
    // Creating pages may have moved the selection: the page shown first is the current one again.
    if (GetActiveIndex() != nCurrent)
        CPropertySheet::SetActivePage(nCurrent);
    CPropertyPage* pActive = GetActivePage();
    pActive->ShowWindow(SW_HIDE);

    // The pages go in index order; going back runs the transition from the last to the first.
    const BOOL bReverse = nPage < nCurrent;
    // The offset is the navigation control's width, which tells the transition where the page area
    // begins; zoom takes none.
    const CSize sizeOffset(effect == effectZoom ? 0 : nNavigationWidth, 0);
    // If the transition cannot start, drawing is switched on again and the page changes directly.
    if (!StartPageTransition(m_hWnd, pages, bReverse, sizeOffset)) {
        SendMessage(WM_SETREDRAW, TRUE);
        return SetActivePage(nPage);
    }
    if (tabWindow.GetSafeHwnd() != NULL)
        tabWindow.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The sheet's page has not changed yet: TRUE means that the transition is running, and
    // OnPageTransitionFinished makes the change.
    pendingPage = nPage;
    return TRUE;
}

void CUIXPropertySheet::OnPageTransitionFinished()
{
    if (pendingPage >= 0) {
        const int nPage = pendingPage;
        // Cleared before the page is activated, so a nested call does not make the change a second
        // time.
        pendingPage = -1;
        CPropertySheet::SetActivePage(nPage);
    }
    CPropertyPage* pActive = GetActivePage();
    // The start of the transition hid the active page. If that page is still the active one,
    // nothing else would show it again.
    if (pActive != NULL && pActive->GetSafeHwnd() != NULL && !pActive->IsWindowVisible())
        pActive->ShowWindow(SW_SHOW);
    CWnd* pRedraw = tabWindow.GetSafeHwnd() != NULL ? &tabWindow : GetNavigationWnd();
    if (pRedraw != NULL)
        pRedraw->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if ((m_psh.dwFlags & PSH_WIZARD) && dlgImpl.layout != NULL)
        PostMessage(msgResizeWizardPage);
}

void CUIXPropertySheet::ActivateNeighbourPage(CPropertyPage* pPage, BOOL bNext)
{
    const int nPage = GetPageIndex(pPage);
    SetActivePageWithEffects(bNext ? nPage + 1 : nPage - 1);
}

// FALSE means the page did not change, and the tree and list handlers then put their selection
// back.
BOOL CUIXPropertySheet::ActivatePageFromNavigation(int nPage)
{
    if (IsTransitionWanted())
        return SetActivePageWithEffects(nPage);
    return SetActivePageWaiting(nPage);
}

// Making a page's window is what takes time: only then the cursor shows the wait (changing it costs a round trip
// to the display).
BOOL CUIXPropertySheet::SetActivePageWaiting(int nPage)
{
    CPropertyPage* pPage = GetPage(nPage);
    if (pPage != NULL && pPage->GetSafeHwnd() == NULL) {
        CWaitCursor wait;
        return SetActivePage(nPage);
    }
    return SetActivePage(nPage);
}

// Runs when a library page becomes active and at the end of the layout steps. It first brings the
// navigation control in line with the page, then puts the page in its place.
void CUIXPropertySheet::OnActivatePage(CPropertyPage* pPage)
{
    if (pPage == NULL)
        return;
    const int nPage = GetPageIndex(pPage);
    CUIXPropertyPage* pLibraryPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pPage);
    // The control follows the page; it must not activate the page again while the sheet still changes to it.
    const BOOL bWasSyncing = syncingNavigation;
    syncingNavigation = TRUE;
    if (!adjusting) {
        if (tree.GetSafeHwnd() != NULL && pLibraryPage != NULL && pLibraryPage->treeItem != NULL) {
            // When the change began with a click in the tree, the selection is already where the
            // user put it.
            if (!selectingInTree)
                tree.SelectItem(pLibraryPage->treeItem);
            // Scrolling the tree into place repaints it at once: only an item out of view asks for it.
            CRect rectItem, rectTree;
            tree.GetClientRect(rectTree);
            if (!tree.GetItemRect(pLibraryPage->treeItem, rectItem, FALSE) || rectItem.top < rectTree.top ||
                rectItem.bottom > rectTree.bottom)
                tree.EnsureVisible(pLibraryPage->treeItem);
            // The item images come through the tree's callback: they change with the page.
            tree.Invalidate();
        }
        if (list.GetSafeHwnd() != NULL) {
            list.SetCurSel(FindListRow(pPage));
            // Posted, so OnSyncNavigation repaints the list after the change of page is over.
            PostMessage(msgSyncNavigation);
        }
        if (tabWindow.GetSafeHwnd() != NULL) {
            // With syncingNavigation set, the tab window only selects the tab and places the page;
            // it does not ask the sheet to activate it again.
            tabWindow.SetActiveTab(nPage);
            tabWindow.EnsureVisible(nPage);
        }
        if (pane.GetSafeHwnd() != NULL) {
            // The old button is released now, and the new one is checked and scrolled into view by
            // the posted message.
            if (checkedPaneButton >= 0 && checkedPaneButton < pane.GetCount())
                pane.SetButtonStyle(checkedPaneButton, 0);
            checkedPaneButton = nPage;
            PostMessage(msgSyncNavigation);
        }
    }
    // Put back to the earlier value instead of FALSE, so a nested call does not end the outer
    // call's protection.
    syncingNavigation = bWasSyncing;
    if (m_psh.dwFlags & PSH_WIZARD) {
        if ((headerHeight > 0 || captionBandHeight > 0) && pPage->GetSafeHwnd() != NULL) {
            // From where the wizard first put the page: it leaves a page it made before where it was.
            CRect rectPage;
            if (!wizardPageRects.Lookup(pPage->GetSafeHwnd(), rectPage)) {
                pPage->GetWindowRect(rectPage);
                ScreenToClient(rectPage);
                // The first position is kept for each page window, because every visit computes
                // from it; starting from the current position would push the page further down
                // each time.
                wizardPageRects.SetAt(pPage->GetSafeHwnd(), rectPage);
            }
            // For a page from 10 to 210 and a header of 40: without a band it reaches 250. With a
            // band of 37 it starts at 47 and ends at 287, or at 247 when the header is on the
            // band.
            if (captionBandHeight == 0) {
                rectPage.bottom += headerHeight;
            } else {
                rectPage.OffsetRect(0, captionBandHeight);
                if (!headerOnBand)
                    rectPage.bottom += headerHeight;
            }
            pPage->SetWindowPos(NULL, rectPage.left, rectPage.top, rectPage.Width(), rectPage.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
            if (CWnd* pSeparator = GetDlgItem(0x3026))
                pSeparator->ShowWindow(SW_HIDE);
        }
        PostRestyleButtons();
        return;
    }
    if (GetNavigationWidth() > 0 && pPage->GetSafeHwnd() != NULL) {
        // The page follows the navigation control: beside it in a child sheet, else in the moved tab
        // control's page area.
        CRect rectPage;
        if (childSheet) {
            GetClientRect(rectPage);
            rectPage.left += navigationWidth;
            // Set before the page is resized below, because a page's OnSize skips its layout while
            // the sheet is not initialised.
            initialised = TRUE;
        } else if (CTabCtrl* pTab = GetTabControl()) {
            pTab->GetWindowRect(rectPage);
            ScreenToClient(rectPage);
            // Turns the control's outer rectangle into the area it leaves for pages.
            pTab->AdjustRect(FALSE, rectPage);
        }
        CRect rectNow;
        pPage->GetWindowRect(rectNow);
        ScreenToClient(rectNow);
        // A page already in place is left alone, which saves a size change and a repaint.
        if (rectNow != rectPage)
            pPage->SetWindowPos(&CWnd::wndTop, rectPage.left, rectPage.top, rectPage.Width(), rectPage.Height(),
                                SWP_NOACTIVATE);
    }
}

//////////////////////////////////////////////////////////////////////////////
// Commands and notifications

BOOL CUIXPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == LBN_SELCHANGE && nID == idList) {
        OnListSelChanged();
        return TRUE;
    }
    // With an effect set, Next and Back are handled here in full, because the platform's handler
    // would change the page without the transition.
    if ((nID == ID_WIZNEXT || nID == ID_WIZBACK) && effect != effectNone && HIWORD(wParam) == BN_CLICKED) {
        CPropertyPage* pPage = GetActivePage();
        if (pPage != NULL) {
            // The page is asked first, and only a result of 0 moves the sheet on or back by one.
            const LRESULT lResult = nID == ID_WIZNEXT ? pPage->OnWizardNext() : pPage->OnWizardBack();
            if (lResult == 0)
                SetActivePageWithEffects(GetActiveIndex() + (nID == ID_WIZNEXT ? 1 : -1));
        }
        // Handled even when the page refused, so the base class does not ask it a second time.
        return TRUE;
    }
    const BOOL bResult = CPropertySheet::OnCommand(wParam, lParam);
    // Posted, so the wizard page is resized after the platform's change of page has finished.
    if ((nID == ID_WIZNEXT || nID == ID_WIZBACK) && (m_psh.dwFlags & PSH_WIZARD) && dlgImpl.layout != NULL)
        PostMessage(msgResizeWizardPage);
    return bResult;
}

BOOL CUIXPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pHeader = (NMHDR*)lParam;
    if (pHeader->idFrom == idTree && tree.GetSafeHwnd() != NULL && pHeader->hwndFrom == tree.GetSafeHwnd()) {
        // Both codes are accepted, since the tree may send its notifications in either character
        // set.
        if (pHeader->code == TVN_SELCHANGEDW || pHeader->code == TVN_SELCHANGEDA) {
            OnTreeSelChanged();
            *pResult = 0;
            return TRUE;
        }
        if (pHeader->code == TVN_GETDISPINFOW || pHeader->code == TVN_GETDISPINFOA) {
            // The item is the same field in both character sets.
            TVITEM& item = ((NMTVDISPINFO*)lParam)->item;
            CObject* pObject = (CObject*)tree.GetItemData(item.hItem);
            if (CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pObject)) {
                // The active page shows its selected image whether or not its row has the
                // selection.
                item.iImage = item.iSelectedImage = pPage == GetActivePage() ? pPage->selectedImage : pPage->image;
            } else if (CUIXPropSheetCategory* pCategory = DYNAMIC_DOWNCAST(CUIXPropSheetCategory, pObject)) {
                item.iImage = item.iSelectedImage =
                    (item.state & TVIS_EXPANDED) ? pCategory->expandedImage : pCategory->image;
            }
            *pResult = 0;
            return TRUE;
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

void CUIXPropertySheet::OnListSelChanged()
{
    const int nRow = list.GetCurSel();
    CPropertyPage* pPage = nRow >= 0 ? (CPropertyPage*)list.GetItemDataPtr(nRow) : NULL;
    // Nothing to do without a row, on a caption, which is no page, or on the page already shown.
    if (pPage == NULL || list.IsCaptionItem(nRow) || pPage == GetActivePage())
        return;
    // The page refused to be left or the new one could not be shown, so the list goes back to the
    // row of the active page.
    if (!ActivatePageFromNavigation(GetPageIndex(pPage)))
        list.SetCurSel(FindListRow(GetActivePage()));
    list.RedrawWindow();
}

void CUIXPropertySheet::OnTreeSelChanged()
{
    HTREEITEM hItem = tree.GetSelectedItem();
    // A selection that OnActivatePage makes while it follows the page is no request from the user.
    if (hItem == NULL || syncingNavigation)
        return;
    // Tells OnActivatePage to leave the selection alone, so a clicked category stays selected
    // while its page opens. Each way out below resets it.
    selectingInTree = TRUE;
    CUIXPropertyPage* pOldPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, GetActivePage());
    CObject* pObject = (CObject*)tree.GetItemData(hItem);
    CUIXPropSheetCategory* pNewCategory = NULL;
    if (CUIXPropertyPage* pPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pObject)) {
        if (pPage == pOldPage || !ActivateTreePage(pPage, pOldPage)) {
            selectingInTree = FALSE;
            return;
        }
        pNewCategory = pPage->category;
    } else if (CUIXPropSheetCategory* pCategory = DYNAMIC_DOWNCAST(CUIXPropSheetCategory, pObject)) {
        pNewCategory = pCategory;
        // The category's last selection leads down to a page; the first time, the first page of the first
        // sub-categories as deep as they go.
        CUIXPropertyPage* pFound = NULL;
        CUIXPropSheetCategory* pWalk = pCategory;
        // If A last had its sub-category B selected and B last had page P, the walk goes from A to
        // B and ends at P. A branch without a remembered item ends it with no page found.
        while (pWalk != NULL && pWalk->lastSelectedItem != NULL) {
            CObject* pLast = (CObject*)tree.GetItemData(pWalk->lastSelectedItem);
            if (CUIXPropSheetCategory* pSub = DYNAMIC_DOWNCAST(CUIXPropSheetCategory, pLast)) {
                pWalk = pSub;
                continue;
            }
            pFound = DYNAMIC_DOWNCAST(CUIXPropertyPage, pLast);
            break;
        }
        if (pFound == NULL) {
            // With A holding B and C, and B holding pages P and Q, this goes down to B and takes
            // P. A branch without pages leaves the current page active.
            pWalk = pCategory;
            while (!pWalk->subCategories.IsEmpty())
                pWalk = pWalk->subCategories.GetHead();
            if (!pWalk->pages.IsEmpty())
                pFound = pWalk->pages.GetHead();
        }
        if (pFound != NULL && pFound != pOldPage)
            ActivateTreePage(pFound, pOldPage);
    }
    CUIXPropSheetCategory* pOldCategory = pOldPage != NULL ? pOldPage->category : NULL;
    if (pNewCategory != pOldCategory) {
        // The old path closes before the new one opens. The two may share ancestors, and the
        // reverse order would close those again.
        if (plainTree)
            ExpandCategoryPath(pOldCategory, TVE_COLLAPSE);
        ExpandCategoryPath(pNewCategory, TVE_EXPAND);
    }
    selectingInTree = FALSE;
}

BOOL CUIXPropertySheet::ActivateTreePage(CUIXPropertyPage* pPage, CUIXPropertyPage* pOldPage)
{
    if (!ActivatePageFromNavigation(GetPageIndex(pPage))) {
        // The new selection raises another change notification, which finds the old page still
        // active and does nothing more.
        if (pOldPage != NULL && pOldPage->treeItem != NULL)
            tree.SelectItem(pOldPage->treeItem);
        return FALSE;
    }
    HTREEITEM hFrom = pPage->treeItem;
    // Each category on the way up remembers the item just below it: for page P in B in A, B
    // remembers P and A remembers B. OnTreeSelChanged follows this trail down again.
    for (CUIXPropSheetCategory* pCategory = pPage->category; pCategory != NULL; pCategory = pCategory->parent) {
        pCategory->lastSelectedItem = hFrom;
        hFrom = pCategory->treeItem;
    }
    if (pOldPage != NULL && pOldPage->treeItem != NULL) {
        CRect rectItem;
        // The old page's image depends on its being active, so its row has to be painted again.
        if (tree.GetItemRect(pOldPage->treeItem, rectItem, FALSE))
            tree.InvalidateRect(rectItem);
    }
    return TRUE;
}

void CUIXPropertySheet::ExpandCategoryPath(CUIXPropSheetCategory* pCategory, UINT nCode)
{
    // Walks up to the root branch; a NULL category, as for a page outside any, does nothing.
    for (; pCategory != NULL; pCategory = pCategory->parent) {
        if (pCategory->treeItem == NULL)
            continue;
        // The tree lays itself out again on every expand: a branch already in the state stays as it is.
        const BOOL bExpanded = (tree.GetItemState(pCategory->treeItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
        if (bExpanded != (nCode == TVE_EXPAND))
            tree.Expand(pCategory->treeItem, nCode);
    }
}

// Takes the page out of the tree and its category's list, not out of the sheet. TRUE means that at
// least one of the two held it; a plain platform page gives FALSE.
BOOL CUIXPropertySheet::OnRemoveTreePage(CPropertyPage* pPage)
{
    CUIXPropertyPage* pLibraryPage = DYNAMIC_DOWNCAST(CUIXPropertyPage, pPage);
    if (pLibraryPage == NULL)
        return FALSE;
    const BOOL bDeleted = tree.GetSafeHwnd() != NULL && tree.DeleteItem(pLibraryPage->treeItem);
    if (pLibraryPage->category != NULL) {
        if (POSITION pos = pLibraryPage->category->pages.Find(pLibraryPage)) {
            // Off the list, the page can no longer be picked as the category's first page.
            pLibraryPage->category->pages.RemoveAt(pos);
            return TRUE;
        }
    }
    return bDeleted;
}

LRESULT CUIXPropertySheet::OnSyncNavigation(WPARAM, LPARAM)
{
    // The message was posted, so the index is checked against the buttons that exist now.
    if (pane.GetSafeHwnd() != NULL && checkedPaneButton >= 0 && checkedPaneButton < pane.GetCount()) {
        pane.SetButtonStyle(checkedPaneButton, TBBS_CHECKED);
        pane.EnsureButtonVisible(checkedPaneButton);
    }
    if (list.GetSafeHwnd() != NULL)
        list.RedrawWindow();
    return 0;
}

BOOL CUIXPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (dlgImpl.PreTranslateMessage(pMsg))
        return TRUE;
    // These messages change the wizard's buttons. The restyling is posted and so runs after the
    // platform has dealt with them.
    if (pMsg->hwnd == m_hWnd && (pMsg->message == PSM_SETWIZBUTTONS || pMsg->message == PSM_SETFINISHTEXTW))
        PostRestyleButtons();
    // Posted as well, so the key itself is handled first.
    if (pMsg->message == WM_SYSKEYDOWN && backButton.GetSafeHwnd() != NULL)
        PostMessage(msgRestyleButtons, 1);
    if (pMsg->message == WM_LBUTTONDOWN && dlgImpl.dragByClientArea) {
        // The coordinates are signed 16-bit values: without the cast to short, a position of -1
        // would read as 65535.
        const CPoint point((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        // Set when the press hits one of the navigation controls but none of its items; a press on
        // an item goes to the control as usual.
        BOOL bEmpty = FALSE;
        if (pMsg->hwnd == tree.GetSafeHwnd() && tree.GetSafeHwnd() != NULL) {
            bEmpty = tree.HitTest(point) == NULL;
        } else if (pMsg->hwnd == list.GetSafeHwnd() && list.GetSafeHwnd() != NULL) {
            BOOL bOutside = TRUE;
            // This call names the nearest item even for a point below the last one, so the flag
            // decides and not the returned row.
            list.ItemFromPoint(point, bOutside);
            bEmpty = bOutside;
        } else if (pMsg->hwnd == tabWindow.GetSafeHwnd() && tabWindow.GetSafeHwnd() != NULL) {
            CPoint pt = point;
            bEmpty = tabWindow.GetTabFromPoint(pt) == -1;
        } else if (pMsg->hwnd == pane.GetSafeHwnd() && pane.GetSafeHwnd() != NULL) {
            bEmpty = pane.HitTest(point) == -1;
        }
        if (bEmpty) {
            CPoint ptScreen = point;
            ::ClientToScreen(pMsg->hwnd, &ptScreen);
            // A press on the caption lets the user drag the sheet. It takes screen coordinates,
            // and the control does not get the press because TRUE ends the message here.
            SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
            return TRUE;
        }
    }
    return CPropertySheet::PreTranslateMessage(pMsg);
}
