/*
 * Makes a foreign window behave as a docking pane by adopting it as a child and stretching it over
 * the client area on each resize. Attaching comes first and settles how the pane may dock, from
 * the window itself if it is a bar. Saving and loading put the pane's title under a key of their
 * own and leave the rest of the state to the base class. The Outlook variant changes only which
 * tabbed bar a drop creates and that the object goes with its window.
 */
#include "UIXDockingCBWrapper.h"

#include "UIXControlBar.h"
#include "UIXOutlookBar.h"
#include "UIXRegistry.h"
#include "UIXRegistryScope.h"
#include "UIXRegistrySections.h"

IMPLEMENT_SERIAL(CUIXDockingCBWrapper, CUIXDockingControlBar, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CUIXOutlookBarDockingPane, CUIXDockingCBWrapper, VERSIONABLE_SCHEMA | 2)

namespace {
const TCHAR kWrapperBarNameValue[] = _T("BarName");
const TCHAR kWrapperStateKind[] = _T("UIXDockingCBWrapper");
}

BEGIN_MESSAGE_MAP(CUIXDockingCBWrapper, CUIXDockingControlBar)
    ON_WM_SIZE()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CUIXDockingCBWrapper::CUIXDockingCBWrapper()
    : m_rectInitial(30, 30, 180, 180), m_dwAlignmentForPlainWindows(CBRS_ALIGN_ANY), m_bDeleteOnDestroy(FALSE),
      m_pWrappedWindow(NULL)
{
}

CUIXDockingCBWrapper::~CUIXDockingCBWrapper()
{
}

// The flag is copied before the base handler runs, so the choice no longer depends on what that
// handler does. Deleting comes last because no member may be touched after it.
void CUIXDockingCBWrapper::OnNcDestroy()
{
    const BOOL bDelete = m_bDeleteOnDestroy;
    CUIXDockingControlBar::OnNcDestroy();
    if (bDelete)
        delete this;
}

BOOL CUIXDockingCBWrapper::AttachWrappedWindow(CWnd* pWnd)
{
    if (pWnd == NULL)
        return FALSE;
    // A window that has not been created yet is only remembered here; it is not made a child of
    // the wrapper.
    if (pWnd->GetSafeHwnd() != NULL)
        pWnd->SetParent(this);
    m_pWrappedWindow = pWnd;
    if (CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pWnd)) {
        EnableDocking(pBar->GetEnabledAlignment());
        recentVisible = pBar->GetRecentVisibleState();
        SetRestoredFromRegistry(pBar->IsRestoredFromRegistry());
        if (CUIXControlBar* pControlBar = DYNAMIC_DOWNCAST(CUIXControlBar, pWnd))
            SetRecentDockedRect(pControlBar->GetRecentDockedRect());
    } else {
        // The alignment is read at this moment, so m_dwAlignmentForPlainWindows must be set before
        // a plain window is attached.
        EnableDocking(m_dwAlignmentForPlainWindows);
    }
    return TRUE;
}

void CUIXDockingCBWrapper::OnSize(UINT nType, int cx, int cy)
{
    CUIXDockingControlBar::OnSize(nType, cx, cy);
    // Attaching does not size the window; it takes the client size at the next WM_SIZE.
    if (m_pWrappedWindow != NULL && m_pWrappedWindow->GetSafeHwnd() != NULL)
        m_pWrappedWindow->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CUIXDockingCBWrapper::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    // The default index is resolved before the key is built and is passed on to the base class, so
    // both parts of the state are filed under the same control id.
    if (nIndex == -1)
        nIndex = GetDlgCtrlID();
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        // If the key cannot be created, only the title is lost: the base state is still saved, and
        // its result alone is returned.
        if (reg.CreateKey(StateKey(g_uixRegistrySectionControlBars, kWrapperStateKind, lpszProfileName, nIndex, uiID))) {
            CString strName;
            GetWindowText(strName);
            reg.WriteString(kWrapperBarNameValue, strName);
        }
    }
    return CUIXDockingControlBar::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CUIXDockingCBWrapper::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    if (nIndex == -1)
        nIndex = GetDlgCtrlID();
    {
        CUIXRegistryScope scope;
        CUIXRegistry& reg = scope.CreateRegistry(FALSE, FALSE);
        if (!reg.Open(StateKey(g_uixRegistrySectionControlBars, kWrapperStateKind, lpszProfileName, nIndex, uiID)))
            return FALSE;
        CString strName;
        // A missing or empty saved title leaves the present one in place.
        if (reg.ReadString(kWrapperBarNameValue, strName) && !strName.IsEmpty())
            SetWindowText(strName);
    }
    return CUIXDockingControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

//////////////////////////////////////////////////////////////////////////////
// CUIXOutlookBarDockingPane

BEGIN_MESSAGE_MAP(CUIXOutlookBarDockingPane, CUIXDockingCBWrapper)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CUIXOutlookBarDockingPane::CUIXOutlookBarDockingPane()
{
    SetTabbedControlBarRTC(RUNTIME_CLASS(CUIXOutlookBar));
    m_bDeleteOnDestroy = TRUE;
}

BOOL CUIXOutlookBarDockingPane::CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                                         BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                                         DWORD dwControlBarStyle, CCreateContext* pContext)
{
    // The base class tests the Outlook flag and then the regular one, so this result selects
    // CUIXOutlookBar even when the caller passed regular tabs or no tab style.
    dwTabbedStyle = (dwTabbedStyle & ~UIX_CBRS_REGULAR_TABS) | UIX_CBRS_OUTLOOK_TABS;
    return CUIXDockingCBWrapper::CreateEx(dwStyleEx, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle,
                                          dwTabbedStyle, dwControlBarStyle, pContext);
}

void CUIXOutlookBarDockingPane::OnNcDestroy()
{
    // An Outlook docking pane always deletes itself with its window.
    m_bDeleteOnDestroy = TRUE;
    // The flag has to be set before this call, which reads it first; the object is gone when the
    // call returns.
    CUIXDockingCBWrapper::OnNcDestroy();
}
