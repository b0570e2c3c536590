/*
 * Runs a docking bar whose tab window is an Outlook window and keeps the button pages rebuilt from
 * saved state. Create makes the bar's window, OnCreate puts the Outlook window inside it as
 * m_pTabWindow, and the docking queries answer from that window, with CanFloat choosing between
 * the tabbed bar's rules and stricter ones. LoadState and SaveState run the tabbed bar's own state
 * first, then hand the registry a record that calls back into LoadCustomPages or StoreCustomPages,
 * so these two must agree on field order. Loaded pages belong to m_lstCustomPages.
 */
#include "UIXOutlookBar.h"

#include "UIXDockManager.h"
#include "UIXDockingCBWrapper.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMemDC.h"
#include "UIXOutlookBarPane.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"
#include "UIXVisualManager.h"

IMPLEMENT_SERIAL(CUIXOutlookBar, CUIXBaseTabbedBar, 1)

BOOL CUIXOutlookBar::m_arCustomPageLoaded[CUIXOutlookBar::m_nCustomPageIDs] = {};

namespace {
// The id of the Outlook window inside the bar.
const UINT kOutlookWndID = 101;
// The window style of a page of buttons made again from the saved state.
const DWORD kOutlookCustomPageStyle = 0x50402808;
}

BEGIN_MESSAGE_MAP(CUIXOutlookBar, CUIXBaseTabbedBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CUIXOutlookBar::CUIXOutlookBar() : CUIXBaseTabbedBar(FALSE), mode2003(FALSE), font(NULL), m_lstCustomPages(10)
{
    m_bDeleteSelf = FALSE;
}

CUIXOutlookBar::~CUIXOutlookBar()
{
    // Does nothing after OnNcDestroy, which has emptied the list; it matters for a bar destroyed
    // without that message.
    DeleteCustomPages();
}

void CUIXOutlookBar::DeleteCustomPages()
{
    // RemoveHead takes the page off the list before it is deleted, so a repeated call cannot
    // delete a page twice.
    while (!m_lstCustomPages.IsEmpty())
        delete m_lstCustomPages.RemoveHead();
}

// Splits dwStyle in two: the CBRS_ bits become the bar style, the rest plus WS_CLIPCHILDREN the
// window style. A resizable bar is docked at once; another one is only added to the parent's dock
// manager, and creation still succeeds when there is none.
BOOL CUIXOutlookBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                            DWORD dwControlBarStyle, CCreateContext* pContext)
{
    const CString strCaption = lpszCaption != NULL ? lpszCaption : _T("");
    // Set before the window exists, so that handlers running during the creation, OnCreate among
    // them, already find the style.
    SetBarStyle(dwStyle & CBRS_ALL);
    if (!CreateEx(0, strCaption, pParentWnd, rect, FALSE, nID, (dwStyle & ~CBRS_ALL) | WS_CLIPCHILDREN,
                  UIX_CBRS_OUTLOOK_TABS, dwControlBarStyle, pContext))
        return FALSE;
    // The bar style holds the CBRS_ bits only, not the window bits the creation added.
    SetBarStyle(dwStyle & CBRS_ALL);
    if ((dwControlBarStyle & UIX_BARSTYLE_RESIZE) != 0) {
        EnableDocking(CBRS_ALIGN_ANY);
        DockInDockSite(TRUE);
    } else if (CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(pParentWnd)) {
        pManager->AddControlBar(this, TRUE, FALSE, FALSE);
    }
    // With a NULL caption the window text is empty and barName keeps its former value, which is
    // empty in a new bar.
    if (lpszCaption != NULL)
        barName = lpszCaption;
    return TRUE;
}

// A result of -1 makes Windows give up the window, so CreateEx fails and Create returns FALSE.
int CUIXOutlookBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseTabbedBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXOutlookWnd* pOutlook = new CUIXOutlookWnd;
    pOutlook->EnableWrapping(TRUE);
    if (!pOutlook->Create(CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy), this, kOutlookWndID)) {
        // The object has not been handed to m_pTabWindow yet, so it is freed here. NULL is the
        // value the docking queries and LoadCustomPages test for.
        delete pOutlook;
        m_pTabWindow = NULL;
        return -1;
    }
    m_pTabWindow = pOutlook;
    pOutlook->SetWrapperClass(RUNTIME_CLASS(CUIXOutlookBarDockingPane));
    if (CanFloat())
        pOutlook->HideSingleTab(TRUE);
    return 0;
}

void CUIXOutlookBar::OnPaint()
{
    CPaintDC dc(this);
    // Declared after dc and therefore destroyed first, while the paint DC it was built on still
    // exists.
    CUIXMemDC memDC(dc, this);
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXVisualManager::GetInstance()->OnFillBarBackground(&memDC.GetDC(), this, rectClient, rectClient);
}

void CUIXOutlookBar::OnNcDestroy()
{
    // The pages' windows went with the bar's children; their objects go before the tabbed bar cleans up.
    DeleteCustomPages();
    CUIXBaseTabbedBar::OnNcDestroy();
}

void CUIXOutlookBar::DefaultPageOrder()
{
    // The old order is dropped and rebuilt by position: tabs with the ids 4, 7 and 2 give the
    // array 4, 7, 2.
    defaultPageOrder.RemoveAll();
    for (int i = 0; i < GetTabsNum(); i++)
        defaultPageOrder.Add(m_pTabWindow->GetTabID(i));
}

void CUIXOutlookBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    // Both areas start empty, so without a tab window the caller gets two empty rectangles, which
    // GetDockingStatus leaves unwidened and which contain no point.
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    if (m_pTabWindow == NULL)
        return;
    if (CanFloat()) {
        m_pTabWindow->GetTabArea(rectTabAreaTop, rectTabAreaBottom);
        return;
    }
    // A fixed bar reports its whole client area, in screen coordinates, as the top area and leaves
    // the bottom one empty.
    GetClientRect(rectTabAreaTop);
    ClientToScreen(rectTabAreaTop);
}

BOOL CUIXOutlookBar::CanAcceptBar(const CUIXBaseControlBar* pBar) const
{
    if (pBar == NULL)
        return FALSE;
    // A bar that can float leaves the choice to the tabbed bar; a fixed one takes the Outlook
    // kinds below, and classes derived from them, since IsKindOf follows the base classes.
    if (CanFloat())
        return CUIXBaseTabbedBar::CanAcceptBar(pBar);
    return pBar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarDockingPane)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBarPane)) || pBar->IsKindOf(RUNTIME_CLASS(CUIXOutlookBar));
}

int CUIXOutlookBar::GetDockingStatus(CPoint point, int nSensitivity)
{
    if (m_pTabWindow == NULL)
        return UIX_DOCKSTATUS_NOTHING;
    // Without a visible tab there is nothing to aim at, so the bar offers to take a tab wherever
    // the point lies.
    if (m_pTabWindow->GetTabsNum() == 0 || m_pTabWindow->GetVisibleTabsNum() == 0)
        return UIX_DOCKSTATUS_DELAY_TAB;
    const int nHit = HitTest(point, TRUE);
    CRect rectTop, rectBottom;
    GetTabArea(rectTop, rectBottom);
    // The areas grow towards the middle of the bar. With a sensitivity of 10, a top area ending at
    // 200 takes points down to 209, as PtInRect leaves out the bottom edge; a bottom area starting
    // at 300 begins at 290.
    if (!rectTop.IsRectEmpty())
        rectTop.bottom += nSensitivity;
    if (!rectBottom.IsRectEmpty())
        rectBottom.top -= nSensitivity;
    if (nHit == HTCAPTION || rectTop.PtInRect(point) || rectBottom.PtInRect(point))
        return UIX_DOCKSTATUS_DELAY_TAB;
    const int nStatus = CUIXBaseTabbedBar::GetDockingStatus(point, nSensitivity);
    // A fixed bar turns the tabbed bar's delayed docking into no docking; its other answers pass
    // unchanged.
    return !CanFloat() && nStatus == UIX_DOCKSTATUS_DELAY ? UIX_DOCKSTATUS_NOTHING : nStatus;
}

BOOL CUIXOutlookBar::TearOffTab(CWnd* pBar, int iTab, int nDockMethod, BOOL bHide)
{
    // The last tab cannot be torn off, so tearing never leaves the bar empty.
    if (GetTabsNum() < 2)
        return FALSE;
    return CUIXBaseTabbedBar::TearOffTab(pBar, iTab, nDockMethod, bHide);
}

//////////////////////////////////////////////////////////////////////////////
// State

CString CUIXOutlookBar::CustomPagesKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    const CString strPath = BuildRegistryPath(g_uixRegistrySectionOutlookBars, lpszProfileName);
    // An index of -1 stands for the bar's own control id, which gives bars with different ids
    // separate keys.
    if (nIndex == -1)
        nIndex = GetDlgCtrlID();
    // Loading and saving both build the key here and must pass the same arguments. Changing a
    // format makes state saved earlier unreachable. Without a uiID, index 5 gives the path
    // followed by UIXOutlookBar-5.
    CString strKey;
    if (uiID == (UINT)-1)
        strKey.Format(_T("%sUIXOutlookBar-%d"), (LPCTSTR)strPath, nIndex);
    else
        strKey.Format(_T("%ssUIXOutlookBar-%d%x"), (LPCTSTR)strPath, nIndex, uiID);
    return strKey;
}

// The custom-pages value: the pages' count, each page's id and label, then the visible page-button count.
class CUIXOutlookCustomPagesRecord : public CObject
{
public:
    // Keeps a reference and a bare pointer, not copies, so the record must not outlive the call
    // that supplied them; LoadState and SaveState use it as a local.
    CUIXOutlookCustomPagesRecord(CUIXOutlookBar& bar, LPCTSTR lpszProfileName)
        : m_bar(bar), m_lpszProfileName(lpszProfileName)
    {
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            m_bar.StoreCustomPages(ar);
        else
            m_bar.LoadCustomPages(ar, m_lpszProfileName);
    }

private:
    CUIXOutlookBar& m_bar;
    LPCTSTR m_lpszProfileName;
};

BOOL CUIXOutlookBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CUIXBaseTabbedBar::LoadState(lpszProfileName, nIndex, uiID);
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, TRUE);
    // A profile without saved pages ends here with FALSE, after the tabbed bar's own state has
    // been loaded. The result speaks for the custom pages only.
    if (!reg.Open(CustomPagesKey(lpszProfileName, nIndex, uiID)) ||
        !reg.VerifyValue(g_uixRegistrySectionOutlookCustomPages))
        return FALSE;
    // A damaged value ends the reading; the pages made so far stay.
    CUIXOutlookCustomPagesRecord record(*this, lpszProfileName);
    reg.ReadObject(g_uixRegistrySectionOutlookCustomPages, record);
    return TRUE;
}

void CUIXOutlookBar::LoadCustomPages(CArchive& ar, LPCTSTR lpszProfileName)
{
    CWnd* pOwner = GetOwner() != NULL ? GetOwner() : GetParent();
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nID = 0;
        CString strName;
        // Both fields are read before the page is allocated, so an archive exception here leaves
        // no page to free.
        ar >> nID;
        ar >> strName;
        CUIXOutlookBarPane* pPage = new CUIXOutlookBarPane;
        if (!pPage->Create(this, kOutlookCustomPageStyle, (UINT)nID, 0)) {
            // The page is not in the list yet, so nobody else would free it. Pages made in earlier
            // rounds stay.
            delete pPage;
            return;
        }
        // A page's label is its window text, which saving writes back.
        pPage->SetWindowText(strName);
        pPage->SetOwner(pOwner);
        pPage->LoadState(lpszProfileName, nID, (UINT)nID);
        // From here the list owns the page, and DeleteCustomPages frees it.
        m_lstCustomPages.AddTail(pPage);
        if (m_pTabWindow != NULL)
            m_pTabWindow->AddTab(pPage, strName, (UINT)-1, TRUE);
        // The slot is the distance from the first custom id, so that id marks slot 0. The
        // subtraction is unsigned and wraps for smaller ids, hence the separate lower check. The
        // array is static and shared by all Outlook bars.
        const UINT nSlot = (UINT)nID - m_nFirstCustomPageID;
        if ((UINT)nID >= m_nFirstCustomPageID && nSlot < (UINT)m_nCustomPageIDs)
            m_arCustomPageLoaded[nSlot] = TRUE;
    }
    // The visible page-button count follows only in the records of a newer workspace, absent here.
}

BOOL CUIXOutlookBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    CUIXBaseTabbedBar::SaveState(lpszProfileName, nIndex, uiID);
    for (POSITION pos = m_lstCustomPages.GetHeadPosition(); pos != NULL;) {
        CUIXOutlookBarPane* pPage = (CUIXOutlookBarPane*)m_lstCustomPages.GetNext(pos);
        const int nPageID = pPage->GetDlgCtrlID();
        // The page id serves as both index and uiID, the same pair LoadCustomPages passes when it
        // reads the page back.
        pPage->SaveState(lpszProfileName, nPageID, (UINT)nPageID);
    }
    CUIXRegistryScope scope;
    CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
    CUIXOutlookCustomPagesRecord record(*this, lpszProfileName);
    // A value that did not reach the registry fails the save.
    return reg.CreateKey(CustomPagesKey(lpszProfileName, nIndex, uiID)) &&
           reg.WriteObject(g_uixRegistrySectionOutlookCustomPages, record);
}

void CUIXOutlookBar::StoreCustomPages(CArchive& ar)
{
    // The count goes first because it drives the loading loop. The cast keeps the field at 32 bits
    // in a 64-bit build too, where GetCount returns a wider type.
    ar << (int)m_lstCustomPages.GetCount();
    for (POSITION pos = m_lstCustomPages.GetHeadPosition(); pos != NULL;) {
        CUIXOutlookBarPane* pPage = (CUIXOutlookBarPane*)m_lstCustomPages.GetNext(pos);
        CString strName;
        // A page is named by its own text; a wrapped one by its wrapper's caption.
        CWnd* pParent = pPage->GetParent();
        if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CUIXDockingCBWrapper)))
            pParent->GetWindowText(strName);
        else
            pPage->GetWindowText(strName);
        ar << pPage->GetDlgCtrlID();
        ar << strName;
    }
    const CUIXOutlookWnd* pOutlook = DYNAMIC_DOWNCAST(CUIXOutlookWnd, m_pTabWindow);
    // Writes -1 when there is no tab window or it is of another class, as the downcast gives NULL
    // for both.
    ar << (pOutlook != NULL ? pOutlook->GetVisibleButtons() : -1);
}
