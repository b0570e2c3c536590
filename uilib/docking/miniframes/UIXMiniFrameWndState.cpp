// The mini frame's record in the docking layout, the frame a loaded layout refills with its bar, and the registry
// of floating bars by control id.
#include "UIXMiniFrameWnd.h"

#include "UIXBaseTabbedBar.h"
#include "UIXDockManager.h"
#include "UIXDockingControlBar.h"

#include <afxtempl.h>

namespace {

// Control id to window handle: handles, not objects, so that a bar whose window went reads as none.
CMap<UINT, UINT, HWND, HWND>& FloatingBarMap()
{
    static CMap<UINT, UINT, HWND, HWND> map;
    return map;
}

// The bar registered under the handle while it still floats in a mini frame.
CUIXBaseControlBar* LiveFloatingBar(HWND hWnd)
{
    CUIXBaseControlBar* pBar = DYNAMIC_DOWNCAST(CUIXBaseControlBar, CWnd::FromHandlePermanent(hWnd));
    return pBar != NULL && ::IsWindow(hWnd) && pBar->GetParentMiniFrame(TRUE) != NULL ? pBar : NULL;
}

} // namespace

CWnd* CUIXMiniFrameWnd::loadingParent = NULL;

BOOL CUIXMiniFrameWnd::AddRemoveFloatingBar(CUIXBaseControlBar* pBar, BOOL bAdd)
{
    if (pBar->GetSafeHwnd() == NULL)
        return FALSE;
    const UINT nID = (UINT)pBar->GetDlgCtrlID();
    if (nID == (UINT)-1) {
        CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar);
        if (pTabbed == NULL)
            return FALSE;
        for (int i = 0; i < pTabbed->GetTabsNum(); i++) {
            CUIXBaseControlBar* pTab = DYNAMIC_DOWNCAST(CUIXBaseControlBar, pTabbed->FindBarByTabNumber(i, TRUE));
            if (pTab != NULL && pTab->GetDlgCtrlID() != -1)
                AddRemoveFloatingBar(pTab, bAdd);
        }
        return TRUE;
    }
    if (bAdd)
        FloatingBarMap().SetAt(nID, pBar->GetSafeHwnd());
    else
        FloatingBarMap().RemoveKey(nID);
    return TRUE;
}

CUIXBaseControlBar* CUIXMiniFrameWnd::FindFloatingBarByID(UINT nID)
{
    HWND hWnd = NULL;
    return FloatingBarMap().Lookup(nID, hWnd) ? LiveFloatingBar(hWnd) : NULL;
}

void CUIXMiniFrameWnd::GetFloatingBars(CObList& lstBars, CRuntimeClass* pRTCFilter, BOOL bExpandTabbed)
{
    for (POSITION pos = FloatingBarMap().GetStartPosition(); pos != NULL;) {
        UINT nID = 0;
        HWND hWnd = NULL;
        FloatingBarMap().GetNextAssoc(pos, nID, hWnd);
        CUIXBaseControlBar* pBar = LiveFloatingBar(hWnd);
        if (pBar == NULL)
            continue;
        CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pBar);
        if (bExpandTabbed && pTabbed != NULL)
            pTabbed->GetBars(lstBars, pRTCFilter);
        else if (pRTCFilter == NULL || pBar->GetRuntimeClass() == pRTCFilter)
            lstBars.AddTail(pBar);
    }
}

//////////////////////////////////////////////////////////////////////////////
// The record

void CUIXMiniFrameWnd::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CRect rect;
        // Maximized, the frame keeps the rectangle it had before.
        if (!rectBeforeMaximize.IsRectEmpty())
            rect = rectBeforeMaximize;
        else
            GetWindowRect(rect);
        if (rolledUp)
            rect.bottom = rect.top + heightBeforeRollUp;
        const LONG sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
        CUIXBaseControlBar* pBar = GetControlBar();
        ar << (DWORD)GetStyle();
        ar.Write(sides, sizeof(sides));
        ar << (int)(IsWindowVisible() != FALSE) << (DWORD)(pBar != NULL ? pBar->GetDlgCtrlID() : 0)
           << (DWORD)captionButtonFlags << (int)(pinned != FALSE);
        return;
    }
    DWORD dwStyle = 0, dwBarID = 0, dwButtons = 0;
    int nVisible = 0, nPinned = 0;
    LONG sides[4] = {};
    ar >> dwStyle;
    if (ar.Read(sides, sizeof(sides)) != sizeof(sides))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    ar >> nVisible >> dwBarID >> dwButtons >> nPinned;
    barIdFromArchive = dwBarID;
    captionButtonsFromArchive = dwButtons;
    pinned = nPinned != 0;

    const CRect rect(sides[0], sides[1], sides[2], sides[3]);
    // A rectangle no frame could have had refuses the archive.
    if (!CUIXDockManager::IsSavedRectInRange(rect))
        AfxThrowArchiveException(CArchiveException::badIndex);
    if (!Create(_T(""), dwStyle, rect, loadingParent, NULL))
        AfxThrowArchiveException(CArchiveException::none);
    // A frame saved on a screen that is gone comes back onto this one; one that was hidden stays hidden.
    CRect rectWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
    CRect rectOverlap;
    if (!rectOverlap.IntersectRect(rect, rectWork)) {
        WINDOWPLACEMENT placement = {sizeof(WINDOWPLACEMENT)};
        GetWindowPlacement(&placement);
        SetWindowPlacement(&placement);
        // Where the system leaves it off every screen, the frame comes to the work area's corner.
        CRect rectNow;
        GetWindowRect(rectNow);
        if (!rectOverlap.IntersectRect(rectNow, rectWork))
            SetWindowPos(NULL, rectWork.left, rectWork.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (!nVisible && IsWindowVisible())
            ShowWindow(SW_HIDE);
    }
    if (loadingParent != NULL)
        parentWnd = loadingParent->GetSafeHwnd();
}

void CUIXMiniFrameWnd::SetDockState(CUIXDockManager* pDockManager)
{
    CUIXBaseControlBar* pBar = barIdFromArchive != 0 && pDockManager != NULL
                                   ? pDockManager->FindBarByID(barIdFromArchive, TRUE)
                                   : NULL;
    if (pBar == NULL || !pBar->CanFloat() || pBar->GetSafeHwnd() == NULL) {
        DestroyWindow();
        return;
    }
    CWnd* pParent = GetParent() != NULL ? GetParent() : CWnd::FromHandle(parentWnd);
    if (pBar->IsTabbed()) {
        CUIXBaseTabbedBar* pTabbed = pBar->GetParentTabbedBar();
        pBar->SetParent(pParent);
        if (pTabbed != NULL)
            pTabbed->RemoveControlBar(pBar);
        if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar))
            pPane->RecalcCaptionHeight(TRUE);
        pBar->ShowWindow(SW_SHOW);
    }
    if (CUIXDockingControlBar* pPane = DYNAMIC_DOWNCAST(CUIXDockingControlBar, pBar)) {
        if (pPane->IsAutoHideMode())
            pPane->SetAutoHideMode(FALSE, CBRS_ALIGN_ANY, NULL, TRUE);
    }
    if (pBar->GetParentMiniFrame(TRUE) == NULL) {
        CRect rectBar;
        pBar->GetWindowRect(rectBar);
        pBar->FloatBar(rectBar, UIX_DOCKMETHOD_LAYOUT, FALSE);
    }
    CUIXMiniFrameWnd* pOldFrame = pBar->GetParentMiniFrame(TRUE);
    if (pOldFrame == NULL) {
        DestroyWindow();
        return;
    }
    // The frame the bar floated in goes away through the emptiness check posted to it.
    pOldFrame->RemoveControlBar(pBar, FALSE, FALSE);
    pBar->SetParent(this);
    pBar->AdjustDockingLayout();
    AddControlBar(pBar);
    CRect rectClient;
    GetClientRect(rectClient);
    pBar->SetWindowPos(&CWnd::wndTop, rectClient.left, rectClient.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    pBar->StretchBar(rectClient.Height(), TRUE);
    pBar->RecalcLayout();
    // A pane takes the loaded frame's size (its own window still has the size of the place it came from); a
    // toolbar sizes the frame to its buttons.
    CRect rectLoaded;
    GetWindowRect(rectLoaded);
    SizeToContent();
    if (pBar->IsKindOf(RUNTIME_CLASS(CUIXDockingControlBar)))
        SetWindowPos(NULL, rectLoaded.left, rectLoaded.top, rectLoaded.Width(), rectLoaded.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->ShowBar(pBar->GetRecentVisibleState(), FALSE, FALSE);
    SetCaptionButtons(captionButtonsFromArchive);
}
