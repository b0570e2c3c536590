// The docking pane: construction, creation, the default slider and docking into a slider's tree, focus tracking,
// text changes and the archive.
#include "UIXDockingControlBar.h"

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

namespace {
const UINT kPaneTipKind = 0x10;

// Scroll codes of the scroll buttons: a line for a press, the far end for a double click (the horizontal code in
// the low byte, the vertical one in the high byte, 0xFF for none).
struct ScrollButtonCodes
{
    UINT hit;
    WORD line;
    WORD toEnd;
};
const ScrollButtonCodes kScrollButtonCodes[] = {
    {UIX_HTSCROLLUP, 0x00FF, 0x06FF},
    {UIX_HTSCROLLDOWN, 0x01FF, 0x07FF},
    {UIX_HTSCROLLLEFT, 0xFF00, 0xFF06},
    {UIX_HTSCROLLRIGHT, 0xFF01, 0xFF07},
};
} // namespace

int CUIXDockingControlBar::autoHideCheckInterval = 700;
int CUIXDockingControlBar::slideInterval = 1;
int CUIXDockingControlBar::slideSteps = 12;
int CUIXDockingControlBar::buttonRepeatInterval = 50;
int CUIXDockingControlBar::captionButtonBorder = 2;
int CUIXDockingControlBar::captionMargin = 2;
BOOL CUIXDockingControlBar::hideUnavailableButtons = TRUE;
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
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_MESSAGE(WM_SETTEXT, &CUIXDockingControlBar::OnSetText)
    ON_MESSAGE(WM_REDRAWFRAME, &CUIXDockingControlBar::OnRedrawFrame)
    ON_REGISTERED_MESSAGE(UIXM_CHANGEVISUALMANAGER, &CUIXDockingControlBar::OnChangeVisualManager)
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
    for (UINT nHit = UIX_HTSCROLLUP; nHit <= UIX_HTSCROLLRIGHT; nHit++)
        scrollButtons.Add(new CUIXDockingBarScrollButton(nHit));
}

CUIXDockingControlBar::~CUIXDockingControlBar()
{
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
    if (dwTabbedStyle & UIX_CBRS_OUTLOOK_TABS)
        tabbedBarClass = RUNTIME_CLASS(CUIXOutlookBar);
    else if (dwTabbedStyle & UIX_CBRS_REGULAR_TABS)
        tabbedBarClass = RUNTIME_CLASS(CUIXTabbedControlBar);
    if ((dwStyle & WS_CAPTION) != 0 || bHasGripper) {
        hasCaption = TRUE;
        bHasGripper = TRUE;
        dwStyle &= ~WS_CAPTION;
    }
    if (!CUIXControlBar::CreateEx(dwStyleEx, NULL, dwStyle, rect, pParentWnd, nID, dwControlBarStyle, pContext))
        return FALSE;
    fullRect = rect;
    SetCurrentAlignment(dwStyle & CBRS_ALIGN_ANY);
    RecalcCaptionHeight(bHasGripper);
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
    SetCaptionButtons();
    if (CUIXToolTipFactory::CreateToolTip(toolTip, this, kPaneTipKind) && toolTip->GetSafeHwnd() != NULL) {
        for (int i = 0; i < captionButtons.GetSize(); i++)
            toolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), (UINT_PTR)(i + 1));
    }
    return 0;
}

void CUIXDockingControlBar::OnDestroy()
{
    RemoveCaptionButtons();
    CUIXToolTipFactory::DeleteToolTip(toolTip);
    CUIXControlBar::OnDestroy();
}

BOOL CUIXDockingControlBar::OnNeedTipTextEx(UINT /*nID*/, NMHDR* pNMH, LRESULT* pResult)
{
    if (toolTip == NULL || pNMH->hwndFrom != toolTip->GetSafeHwnd())
        return FALSE;
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
    const int nIndex = (int)pNMH->idFrom - 1;
    if (nIndex < 0 || nIndex >= captionButtons.GetSize())
        return FALSE;
    UINT nString = 0;
    switch (captionButtons[nIndex]->GetHitCode()) {
    case UIX_HTCLOSE:
        nString = IDS_UIX_TAB_CLOSE;
        break;
    case UIX_HTAUTOHIDE:
        nString = (::GetKeyState(VK_CONTROL) < 0 && CanAutoHideAll()) ? IDS_UIX_AUTOHIDE_ALL
                                                                       : IDS_UIX_AUTOHIDE_BUTTON;
        break;
    case UIX_HTMENU:
        nString = IDS_UIX_WINDOW_POSITION;
        break;
    }
    tipText.Empty();
    if (nString != 0)
        tipText.LoadString(nString);
    pInfo->lpszText = (LPWSTR)(LPCWSTR)tipText;
    *pResult = 0;
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// The default slider and docking into its tree

CUIXSlider* CUIXDockingControlBar::GetDefaultSlider() const
{
    return DYNAMIC_DOWNCAST(CUIXSlider, CWnd::FromHandlePermanent(defaultSlider));
}

void CUIXDockingControlBar::SetDefaultSlider(HWND hSlider)
{
    if (hSlider == defaultSlider)
        return;
    if (CUIXSlider* pSlider = GetDefaultSlider()) {
        // The slider may destroy itself once its tree is empty: the handle is dropped first.
        defaultSlider = NULL;
        pSlider->RemoveControlBar(this);
    }
    defaultSlider = hSlider;
}

void CUIXDockingControlBar::RemoveFromDefaultSlider()
{
    if (defaultSlider != NULL)
        SetDefaultSlider(NULL);
}

CUIXSlider* CUIXDockingControlBar::CreateDefaultSlider(DWORD dwAlignment, CWnd* pParent, CRuntimeClass* pSliderRTC)
{
    const DWORD dwSliderStyle = (dwAlignment & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)) != 0 ? CUIXSlider::SS_VERT
                                                                                          : CUIXSlider::SS_HORZ;
    CRuntimeClass* pClass = pSliderRTC != NULL ? pSliderRTC : CUIXSlider::SliderClass;
    CUIXSlider* pSlider = DYNAMIC_DOWNCAST(CUIXSlider, pClass->CreateObject());
    if (pSlider == NULL)
        return NULL;
    pSlider->Init(TRUE, pParent);
    const int d = CUIXSlider::DefaultThickness;
    if (!pSlider->CreateEx(0, dwSliderStyle | WS_VISIBLE, CRect(0, 0, d, d), pParent, (UINT)-1, NULL)) {
        delete pSlider;
        return NULL;
    }
    pSlider->SetCurrentAlignment(dwAlignment);
    return pSlider;
}

BOOL CUIXDockingControlBar::DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect, int /*nDockMethod*/,
                                              CUIXBaseControlBar* /*pTargetBar*/, int /*nPosition*/,
                                              BOOL bOuterEdge)
{
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrameAcrossMiniFrames(this));
    if (pFrame == NULL)
        pFrame = GetDockSiteFrameWnd();
    if (pFrame == NULL)
        return FALSE;
    if (GetParent() != pFrame)
        ChangeParent(pFrame, UIX_DOCKMETHOD_UNKNOWN);
    if (GetDefaultSlider() != NULL)
        UndockBar(FALSE);
    CUIXSlider* pSlider = CreateDefaultSlider(dwAlignment, pFrame);
    if (pSlider == NULL) {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    defaultSlider = pSlider->GetSafeHwnd();

    CRect rectWindow;
    GetWindowRect(rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    BOOL bResize = FALSE;
    if (rectWindow.Width() < sizeMin.cx) {
        rectWindow.right = rectWindow.left + sizeMin.cx;
        bResize = TRUE;
    }
    if (rectWindow.Height() < sizeMin.cy) {
        rectWindow.bottom = rectWindow.top + sizeMin.cy;
        bResize = TRUE;
    }
    if (CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pFrame))
        bResize |= pDockManager->AdjustRectToClientArea(rectWindow, dwAlignment);
    if (bResize)
        SetWindowPos(NULL, 0, 0, rectWindow.Width(), rectWindow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pSlider->AddControlBar(this);

    if (!bOuterEdge) {
        RegisterInDockSite(this);
        RegisterInDockSite(pSlider);
    } else if (CUIXDockManager* pDockManager = CUIXGlobalUtils::FindDockManager(pFrame)) {
        pDockManager->AddControlBar(pSlider, TRUE, FALSE, TRUE);
        pDockManager->AddControlBar(this, TRUE, FALSE, TRUE);
    }
    SetCurrentAlignment(dwAlignment);
    pSlider->SetCurrentAlignment(GetCurrentAlignment());
    recentDockInfo.recentFrameAlignment = GetCurrentAlignment();
    RecalcCaptionHeight(TRUE);
    if (lpRect != NULL) {
        CRect rect(lpRect);
        SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    AdjustDockingLayout();
    OnAfterDock(NULL, NULL, UIX_DOCKMETHOD_UNKNOWN);
    return TRUE;
}

BOOL CUIXDockingControlBar::DockNextTo(CUIXDockingControlBar* pTargetBar, DWORD dwAlignment, LPCRECT lpRect)
{
    CUIXSlider* pSlider = pTargetBar != NULL ? pTargetBar->GetDefaultSlider() : NULL;
    if (pSlider == NULL) {
        ShowWindow(SW_SHOW);
        return FALSE;
    }
    if (GetDefaultSlider() != NULL)
        UndockBar(FALSE);
    CFrameWnd* pFrame = pTargetBar->GetDockSiteFrameWnd();
    if (pFrame != NULL && GetParent() != pFrame)
        ChangeParent(pFrame, UIX_DOCKMETHOD_UNKNOWN);
    if (!pSlider->InsertControlBar(this, pTargetBar, dwAlignment, lpRect))
        return FALSE;
    InsertInDockSite(this, pTargetBar, TRUE);
    defaultSlider = pSlider->GetSafeHwnd();
    SetCurrentAlignment(pSlider->GetCurrentAlignment());
    RecalcCaptionHeight(TRUE);
    SetWindowPos(NULL, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                     SWP_SHOWWINDOW);
    AdjustDockingLayout();
    OnAfterDock(NULL, NULL, UIX_DOCKMETHOD_UNKNOWN);
    return TRUE;
}

CUIXDockingControlBar* CUIXDockingControlBar::CreateTabbedControlBar()
{
    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, tabbedBarClass->CreateObject());
    if (pTabbed == NULL)
        return NULL;
    CRect rect;
    GetWindowRect(rect);
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->ScreenToClient(rect);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | GetCurrentAlignment();
    if (!pTabbed->Create(_T(""), pParent, rect, TRUE, (UINT)-1, dwStyle, 0, GetControlBarStyle(), NULL)) {
        delete pTabbed;
        return NULL;
    }
    pTabbed->EnableDocking(GetEnabledAlignment());
    if (CUIXSlider* pSlider = GetDefaultSlider()) {
        pSlider->ReplaceControlBar(this, pTabbed);
        InsertInDockSite(pTabbed, this, TRUE);
        defaultSlider = NULL;
    }
    return pTabbed;
}

CUIXDockingControlBar* CUIXDockingControlBar::AttachToTabWnd(CUIXDockingControlBar* pTarget, int /*nDockMethod*/,
                                                             BOOL bSetActive, CUIXDockingControlBar*& pTabbedBar)
{
    pTabbedBar = NULL;
    if (pTarget == NULL || pTarget == this)
        return NULL;
    CUIXBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTarget);
    if (pTabbed == NULL) {
        pTabbed = DYNAMIC_DOWNCAST(CUIXBaseTabbedBar, pTarget->CreateTabbedControlBar());
        if (pTabbed == NULL)
            return NULL;
        pTabbed->AddTab(pTarget, TRUE, FALSE);
    }
    RemoveFromDefaultSlider();
    pTabbed->AddTab(this, TRUE, bSetActive);
    pTabbedBar = pTabbed;
    return this;
}

void CUIXDockingControlBar::UndockBar(BOOL bDelay)
{
    if (GetDefaultSlider() != NULL) {
        RemoveFromDefaultSlider();
        if (!bDelay)
            AdjustDockingLayout();
        return;
    }
    CUIXControlBar::UndockBar(bDelay);
}

void CUIXDockingControlBar::DockToRecentContainer()
{
    CUIXDockManager* pManager = CUIXGlobalUtils::FindDockManager(GetDockSiteFrameWnd());
    if (pManager != NULL) {
        pManager->AddControlBar(this, TRUE);
        pManager->DockControlBar(this, 0, NULL);
    }
    ShowWindow(SW_SHOW);
    if (pManager != NULL)
        pManager->AdjustDockingLayout();
}

//////////////////////////////////////////////////////////////////////////////
// Focus, text and layout

void CUIXDockingControlBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CUIXControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    HWND hFocus = ::GetFocus();
    const BOOL bActive = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
    if (bActive == active)
        return;
    active = bActive;
    OnFocusStateChanged();
    SendMessage(WM_NCPAINT);
}

LRESULT CUIXDockingControlBar::OnSetText(WPARAM, LPARAM lParam)
{
    const LRESULT lResult = Default();
    if (!lResult)
        return lResult;
    const CString strText = lParam != 0 ? CString((LPCTSTR)lParam) : CString();
    HWND hTab = NULL;
    CUIXBaseTabWnd* pTabWnd = IsTabbed() ? GetParentTabWnd(hTab) : NULL;
    if (pTabWnd != NULL && GetParentTabbedBar() != NULL) {
        const int nTab = pTabWnd->GetTabFromHwnd(hTab);
        CString strLabel;
        if (nTab >= 0 && pTabWnd->GetTabLabel(nTab, strLabel) && strLabel != strText)
            pTabWnd->SetTabLabel(nTab, strText);
    } else if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame()) {
        pMiniFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else {
        RecalcFrame();
    }
    return lResult;
}

void CUIXDockingControlBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const
{
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
}

CSize CUIXDockingControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/)
{
    CRect rect;
    GetWindowRect(rect);
    return rect.Size();
}

void CUIXDockingControlBar::Serialize(CArchive& ar)
{
    CUIXControlBar::Serialize(ar);
}

//////////////////////////////////////////////////////////////////////////////
// Pressing the scroll buttons

void CUIXDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (!PressScrollButton(nHitTest, FALSE))
        CUIXControlBar::OnNcLButtonDown(nHitTest, point);
}

void CUIXDockingControlBar::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (!PressScrollButton(nHitTest, TRUE))
        CUIXControlBar::OnNcLButtonDblClk(nHitTest, point);
}

void CUIXDockingControlBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (!PressScrollButton((UINT)HitTest(ptScreen, TRUE), FALSE))
        CUIXControlBar::OnLButtonDown(nFlags, point);
}

void CUIXDockingControlBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (!PressScrollButton((UINT)HitTest(ptScreen, TRUE), TRUE))
        CUIXControlBar::OnLButtonDblClk(nFlags, point);
}

BOOL CUIXDockingControlBar::PressScrollButton(UINT nHit, BOOL bToEnd)
{
    for (const ScrollButtonCodes& codes : kScrollButtonCodes) {
        if (codes.hit != nHit)
            continue;
        const CUIXDockingBarScrollButton* pButton = scrollButtons[(int)(nHit - UIX_HTSCROLLUP)];
        if (pButton == NULL || pButton->hidden)
            return FALSE;
        ScrollContent(bToEnd ? codes.toEnd : codes.line);
        // Scrolling may have shown or hidden buttons.
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return TRUE;
    }
    return FALSE;
}
