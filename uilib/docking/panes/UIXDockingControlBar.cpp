// The docking pane: construction, creation, focus tracking, text changes and the archive.
#include "UIXDockingControlBar.h"

#include "UIXAutoHideToolBar.h"
#include "UIXBaseTabWnd.h"
#include "UIXBaseTabbedBar.h"
#include "UIXCaptionButton.h"
#include "UIXDockingBarScrollButton.h"
#include "UIXDockManager.h"
#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXMiniFrameWnd.h"
#include "UIXMultiMiniFrameWnd.h"
#include "UIXOutlookBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXSlider.h"
#include "UIXTabbedControlBar.h"
#include "UIXToolTipFactory.h"
#include "uilib_res.h"

IMPLEMENT_SERIAL(CUIXDockingControlBar, CUIXControlBar, VERSIONABLE_SCHEMA | 2)


int CUIXDockingControlBar::autoHideCheckInterval = 700;
int CUIXDockingControlBar::slideInterval = 1;
int CUIXDockingControlBar::slideSteps = 12;
int CUIXDockingControlBar::buttonRepeatInterval = 50;
int CUIXDockingControlBar::captionButtonBorder = 2;
int CUIXDockingControlBar::captionMargin = 2;
BOOL CUIXDockingControlBar::hideUnavailableButtons = TRUE;
// Copied into slideMode when a pane is constructed, so a later change reaches only panes made
// after it.
int CUIXDockingControlBar::defaultSlideMode = 1;
BOOL CUIXDockingControlBar::slideAnimationOff = FALSE;
BOOL CUIXDockingControlBar::hideInAutoHideMode = FALSE;
BOOL CUIXDockingControlBar::menuButtonShown = FALSE;

BEGIN_MESSAGE_MAP(CUIXDockingControlBar, CUIXControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCMOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_CANCELMODE()
    ON_WM_SETFOCUS()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_SETTEXT, &CUIXDockingControlBar::OnSetText)
    ON_MESSAGE(WM_REDRAWFRAME, &CUIXDockingControlBar::OnRedrawFrame)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXDockingControlBar::OnChangeVisualManager)
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXDockingControlBar::OnUpdateToolTips)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CUIXDockingControlBar::OnNeedTipTextEx)
END_MESSAGE_MAP()

CUIXDockingControlBar::CUIXDockingControlBar()
    : dragPending(FALSE), cursorSeenInside(FALSE), captionHeight(0), hasCaption(FALSE), active(FALSE),
      repaintClip(0, 0, 0, 0), containerShare(100), canAutoHideAll(TRUE), autoHideMode(FALSE), autoHideTimer(0),
      slideTimer(0), slideStep(0), fullRect(0, 0, 0, 0), sliding(FALSE), resizedBySlider(FALSE),
      lastSlideIn(FALSE), slideMode(defaultSlideMode), autoHideButton(NULL), autoHideToolBar(NULL),
      tabbedBarClass(RUNTIME_CLASS(CUIXTabbedControlBar)), defaultSlider(NULL), loadedSlider(NULL), hotButton(0),
      pressedButton(0), trackingCapture(FALSE), toolTip(NULL)
{
    // The loop relies on the four scroll hit codes being consecutive, 29 to 32. The button for a
    // code therefore sits at index code - 29: UIX_HTSCROLLLEFT (31) is at 2.
    for (UINT nHit = UIX_HTSCROLLUP; nHit <= UIX_HTSCROLLRIGHT; nHit++)
        scrollButtons.Add(new CUIXDockingBarScrollButton(nHit));
}

CUIXDockingControlBar::~CUIXDockingControlBar()
{
    // The array holds plain pointers and RemoveAll frees only the array, so each button is deleted
    // first.
    for (int i = 0; i < scrollButtons.GetSize(); i++)
        delete scrollButtons[i];
    scrollButtons.RemoveAll();
    RemoveCaptionButtons();
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXDockingControlBar::CreateWithSize(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault,
                                           BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                                           DWORD dwControlBarStyle)
{
    return CreateEx(0, lpszCaption, pParentWnd, CRect(CPoint(0, 0), sizeDefault), bHasGripper, nID, dwStyle,
                    dwTabbedStyle, dwControlBarStyle, NULL);
}

BOOL CUIXDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                                   UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle,
                                   CCreateContext* pContext)
{
    return CreateEx(0, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle, dwTabbedStyle, dwControlBarStyle,
                    pContext);
}

BOOL CUIXDockingControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                                     BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                                     DWORD dwControlBarStyle, CCreateContext* pContext)
{
    if (dwStyle & CBRS_FLOAT_MULTI)
        miniFrameClass = RUNTIME_CLASS(CUIXMultiMiniFrameWnd);
    // The Outlook flag wins when both are given. With neither, the class chosen earlier stays: the
    // constructor's CUIXTabbedControlBar or one set since.
    if (dwTabbedStyle & UIX_CBRS_OUTLOOK_TABS)
        tabbedBarClass = RUNTIME_CLASS(CUIXOutlookBar);
    else if (dwTabbedStyle & UIX_CBRS_REGULAR_TABS)
        tabbedBarClass = RUNTIME_CLASS(CUIXTabbedControlBar);
    // Either a caption style or a gripper gives the pane its own caption. The style bits are then
    // removed, or Windows would add a system caption as well. This must come before the window is
    // created, because OnCreate sets up the caption buttons during that call.
    if ((dwStyle & WS_CAPTION) != 0 || bHasGripper) {
        hasCaption = TRUE;
        bHasGripper = TRUE;
        dwStyle &= ~WS_CAPTION;
    }
    // No text is passed on here. The title is set at the end, when OnSetText can work with a known
    // caption height.
    if (!CUIXControlBar::CreateEx(dwStyleEx, NULL, dwStyle, rect, pParentWnd, nID, dwControlBarStyle, pContext))
        return FALSE;
    fullRect = rect;
    SetCurrentAlignment(dwStyle & CBRS_ALIGN_ANY);
    RecalcCaptionHeight(bHasGripper);
    // The template's size covers the content only, so the caption is added to its height: a 200 by
    // 150 template with a 20 pixel caption makes fullRect 200 by 170, replacing the size the
    // caller asked for. The caption height must have been worked out by then. templateSize itself
    // keeps the larger height.
    if (templateSize.cx != 0 || templateSize.cy != 0) {
        templateSize.cy += GetCaptionHeight();
        fullRect.right = fullRect.left + templateSize.cx;
        fullRect.bottom = fullRect.top + templateSize.cy;
    }
    if (lpszCaption != NULL)
        SetWindowText(lpszCaption);
    return TRUE;
}

int CUIXDockingControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXControlBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // This runs inside the base class's CreateEx, so hasCaption is already set, but this pane's
    // CreateEx has not yet worked out the caption height or set the title.
    SetCaptionButtons();
    CreateCaptionButtonTips();
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Focus, text and layout

void CUIXDockingControlBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CUIXControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    // The focus is polled with the command updates, so a move into or out of a child window is
    // noticed although Windows sends the focus messages to that child and not to the pane.
    UpdateActiveState();
}

void CUIXDockingControlBar::UpdateActiveState()
{
    // IsChild accepts descendants at any depth. GetFocus answers NULL when the focus is in another
    // thread's window, which makes the pane inactive.
    HWND hFocus = ::GetFocus();
    const BOOL bActive = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
    // Leaving here when nothing changed keeps the regular polling from repainting the caption each
    // time.
    if (bActive == active)
        return;
    // The new state is stored first, so that the hook and the caption's repaint both find it.
    active = bActive;
    OnFocusStateChanged();
    SendMessage(WM_NCPAINT);
    // A look may fill a pinned pane's button on its strip as it fills the caption.
    if (autoHideMode && autoHideToolBar->GetSafeHwnd() != NULL)
        autoHideToolBar->Invalidate();
}

LRESULT CUIXDockingControlBar::OnSetText(WPARAM, LPARAM lParam)
{
    // Windows stores the text first, so whatever is redrawn below reads the new title. If that
    // fails, nothing is refreshed.
    const LRESULT lResult = Default();
    if (!lResult)
        return lResult;
    const CString strText = lParam != 0 ? CString((LPCTSTR)lParam) : CString();
    if (autoHideToolBar->GetSafeHwnd() != NULL)
        autoHideToolBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    HWND hTab = NULL;
    CUIXBaseTabWnd* pTabWnd = IsTabbed() ? GetParentTabWnd(hTab) : NULL;
    // The title shows in one of three places: on the tab when the pane is a tab of a tabbed bar,
    // in the caption of its mini frame, or in its own frame. A pane in a tab window without a
    // tabbed bar falls through to the other two.
    if (pTabWnd != NULL && GetParentTabbedBar() != NULL) {
        const int nTab = pTabWnd->GetTabFromHwnd(hTab);
        // The label is set only when it differs, so repeating the same title does not disturb the
        // tab window.
        CString strLabel;
        if (nTab >= 0 && pTabWnd->GetTabLabel(nTab, strLabel) && strLabel != strText)
            pTabWnd->SetTabLabel(nTab, strText);
    } else if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        // Nothing is moved, sized or reordered; SWP_FRAMECHANGED alone makes Windows recalculate
        // the mini frame's non-client area, where the title is drawn.
        pMiniFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else {
        RecalcFrame();
    }
    return lResult;
}

// Two empty rectangles mean that a plain pane has no tabs; a tabbed bar supplies its own areas.
void CUIXDockingControlBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
}

// Both arguments are ignored: the answer is the window's present size, so asking for the layout
// never resizes the pane.
CSize CUIXDockingControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    CRect rect;
    GetWindowRect(rect);
    return rect.Size();
}

namespace {

// A rectangle of a record: four 32-bit sides (left, top, right, bottom) as one 16-byte block. A short block is an
// archive that ends too soon.
void ReadRecordRect(CArchive& ar, CRect& rect)
{
    LONG sides[4] = {};
    // CArchive::Read reports a short read by its count and does not throw, so without this test a
    // cut-off record would pass with its missing sides left at 0.
    if (ar.Read(sides, sizeof(sides)) != sizeof(sides))
        AfxThrowArchiveException(CArchiveException::endOfFile);
    rect.SetRect(sides[0], sides[1], sides[2], sides[3]);
}

// The sides are written as they are, not as a position and size: a 100 by 200 rectangle at (10,
// 20) is stored as 10, 20, 110, 220. The order must match ReadRecordRect.
void WriteRecordRect(CArchive& ar, const CRect& rect)
{
    const LONG sides[4] = {rect.left, rect.top, rect.right, rect.bottom};
    ar.Write(sides, sizeof(sides));
}

} // namespace

// After the base class's data the record holds the floating rectangle, the docked rectangle and
// the floating flag: 16 + 16 + 4 = 36 bytes. Nothing in it marks the fields, so both directions
// must keep this order. When storing, only the rectangle for the pane's present state is
// refreshed; the other one is written as remembered.
void CUIXDockingControlBar::Serialize(CArchive& ar)
{
    CUIXControlBar::Serialize(ar);
    if (ar.IsStoring()) {
        // The places written are where the pane stands now, not the ones remembered earlier.
        if (!IsFloating())
            StoreRecentDockedRect();
        else if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame())
            pMiniFrame->GetWindowRect(recentDockInfo.recentFloatingRect);
        WriteRecordRect(ar, recentDockInfo.recentFloatingRect);
        WriteRecordRect(ar, recentDockInfo.dockedInfo.rect);
        // BOOL and int are both 32 bits wide; the flag is written as an int and read back through
        // one.
        ar << (int)recentFloating;
        return;
    }
    ReadRecordRect(ar, recentDockInfo.recentFloatingRect);
    // The loaded docked rectangle is kept twice: in its own field and as the current docked place,
    // which storing a docked pane refreshes.
    ReadRecordRect(ar, recentDockedRectLoaded);
    recentDockInfo.dockedInfo.rect = recentDockedRectLoaded;
    int nFloating = 0;
    ar >> nFloating;
    recentFloating = nFloating;
}

// The source must not be NULL, since its fields are read without a test. The base state is copied
// first, then the full rectangle, slide mode, container share and auto-hide-all setting; the
// caption flag and tabbed bar class are not copied in this method.
void CUIXDockingControlBar::CopyDockingBarState(CUIXDockingControlBar* pOrgBar)
{
    CopyControlBarState(pOrgBar);
    fullRect = pOrgBar->fullRect;
    slideMode = pOrgBar->GetSlideMode();
    containerShare = pOrgBar->containerShare;
    canAutoHideAll = pOrgBar->CanAutoHideAll();
}
