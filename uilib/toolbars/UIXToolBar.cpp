// The library's toolbar: buttons, layout in one row, painting, mouse, tooltips and archive.
#include "UIXToolBar.h"

#include "UIXGlobalData.h"
#include "UIXGlobalUtils.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolTipFactory.h"
#include "UIXVisualManager.h"

#include <afxpriv.h>

#include <algorithm>

IMPLEMENT_SERIAL(CUIXToolBar, CUIXBaseToolBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CUIXToolBar, CUIXBaseToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CANCELMODE()
    ON_MESSAGE(WM_MOUSELEAVE, &CUIXToolBar::OnMouseLeave)
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, &CUIXToolBar::OnToolTipNeedText)
END_MESSAGE_MAP()

namespace {

// The button size of a bar whose buttons have no size of their own.
const CSize kDefaultButtonSize(23, 22);
// The kind of the toolbars' tooltips in the tooltip factory.
const UINT kToolbarToolTipKind = 0x0002;

} // namespace

BOOL CUIXToolBar::s_bShellObjectsCreated = FALSE;
BOOL CUIXToolBar::customizeMode = FALSE;
COLORREF CUIXToolBar::hotTextColor = (COLORREF)-1;
BOOL CUIXToolBar::helpMode = FALSE;

CUIXToolBar::CUIXToolBar()
    : Buttons(10), Locked(FALSE), LargeIconsAllowed(TRUE), HighlightOnFocus(TRUE), RouteCommandsViaFrame(TRUE),
      NoLayoutOnSize(FALSE), MenuMode(FALSE), TextLabels(FALSE), DrawButtonBorders(TRUE), PressedIndex(-1),
      HighlightedIndex(-1), ToolTip(NULL), ToolCount(0), Tracking(FALSE), MRUWidth(32767), keptCapture(FALSE)
{
}

CUIXToolBar::~CUIXToolBar()
{
    RemoveAllButtons();
    POSITION pos = allToolbars.Find(this);
    if (pos != NULL)
        allToolbars.RemoveAt(pos);
}

//////////////////////////////////////////////////////////////////////////////
// Creation

BOOL CUIXToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CUIXToolBar::CreateEx(CWnd* pParentWnd, DWORD /*dwCtrlStyle*/, DWORD dwStyle, CRect /*rectBorders*/, UINT nID)
{
    // The CBRS_ bits (and the gripper bit) describe the bar, the rest the window.
    const DWORD dwBarBits = CBRS_ALL;
    DWORD dwWindowStyle = dwStyle & ~dwBarBits;
    return CreateBar(dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID, dwStyle & dwBarBits, 0, _T("UIXToolBar"));
}

int CUIXToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CUIXBaseToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    CUIXToolTipFactory::CreateToolTip(ToolTip, this, kToolbarToolTipKind);
    if (allToolbars.Find(this) == NULL)
        allToolbars.AddTail(this);
    return 0;
}

void CUIXToolBar::OnDestroy()
{
    CUIXToolTipFactory::DeleteToolTip(ToolTip);
    ToolCount = 0;
    POSITION pos = allToolbars.Find(this);
    if (pos != NULL)
        allToolbars.RemoveAt(pos);
    CUIXBaseToolBar::OnDestroy();
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

int CUIXToolBar::InsertButton(CUIXToolbarButton* pButton, int iInsertAt)
{
    ASSERT(pButton != NULL);
    int nCount = GetCount();
    if (iInsertAt != -1 && (iInsertAt < 0 || iInsertAt > nCount))
        return -1;
    if (iInsertAt == -1 || iInsertAt == nCount) {
        Buttons.AddTail(pButton);
        iInsertAt = nCount;
    } else {
        Buttons.InsertBefore(Buttons.FindIndex(iInsertAt), pButton);
    }
    pButton->OnChangeParentWnd(this);
    return iInsertAt;
}

int CUIXToolBar::InsertButtonCopy(const CUIXToolbarButton& button, int iInsertAt)
{
    CUIXToolbarButton* pCopy = DYNAMIC_DOWNCAST(CUIXToolbarButton, button.GetRuntimeClass()->CreateObject());
    if (pCopy == NULL)
        return -1;
    pCopy->CopyFrom(button);
    int iIndex = InsertButton(pCopy, iInsertAt);
    if (iIndex < 0)
        delete pCopy;
    return iIndex;
}

int CUIXToolBar::InsertSeparator(int iInsertAt)
{
    if (GetCount() == 0 || iInsertAt == 0)
        return -1;
    CUIXToolbarButton* pSeparator = new CUIXToolbarButton;
    pSeparator->Style = TBBS_SEPARATOR;
    int iIndex = InsertButton(pSeparator, iInsertAt);
    if (iIndex < 0)
        delete pSeparator;
    return iIndex;
}

BOOL CUIXToolBar::RemoveButton(int iIndex)
{
    POSITION pos = Buttons.FindIndex(iIndex);
    if (pos == NULL)
        return FALSE;
    CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetAt(pos);
    Buttons.RemoveAt(pos);
    pButton->OnCancelMode();
    delete pButton;
    if (PressedIndex == iIndex)
        PressedIndex = -1;
    else if (PressedIndex > iIndex)
        PressedIndex--;
    if (HighlightedIndex == iIndex)
        SetHighlightedButton(-1, FALSE);
    else if (HighlightedIndex > iIndex)
        HighlightedIndex--;
    return TRUE;
}

void CUIXToolBar::RemoveAllButtons()
{
    PressedIndex = -1;
    while (!Buttons.IsEmpty()) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.RemoveHead();
        pButton->OnCancelMode();
        delete pButton;
    }
}

CUIXToolbarButton* CUIXToolBar::GetButton(int iIndex) const
{
    POSITION pos = iIndex < 0 ? NULL : Buttons.FindIndex(iIndex);
    return pos != NULL ? (CUIXToolbarButton*)Buttons.GetAt(pos) : NULL;
}

int CUIXToolBar::ButtonToIndex(const CUIXToolbarButton* pButton) const
{
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        if (Buttons.GetNext(pos) == pButton)
            return i;
    }
    return -1;
}

void CUIXToolBar::GetItemRect(int iIndex, LPRECT lpRect) const
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    *lpRect = pButton != NULL ? pButton->Rect : CRect(0, 0, 0, 0);
}

CUIXToolbarButton* CUIXToolBar::InvalidateButton(int iIndex)
{
    CUIXToolbarButton* pButton = GetButton(iIndex);
    if (pButton != NULL && GetSafeHwnd() != NULL)
        InvalidateRect(&pButton->Rect);
    return pButton;
}

//////////////////////////////////////////////////////////////////////////////
// Layout

CSize CUIXToolBar::GetButtonSize() const
{
    return kDefaultButtonSize;
}

CSize CUIXToolBar::CalcSize(BOOL bVertDock)
{
    if (GetCount() == 0)
        return CSize(0, 0);
    CClientDC dc(this);
    CFont* pOldFont = SelectDefaultFont(&dc);
    CSize sizeTotal(0, 0);
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (!pButton->Visible)
            continue;
        CSize size = pButton->OnCalculateSize(&dc, GetButtonSize(), !bVertDock);
        if (bVertDock) {
            sizeTotal.cx = std::max(sizeTotal.cx, size.cx);
            sizeTotal.cy += size.cy;
        } else {
            sizeTotal.cx += size.cx;
            sizeTotal.cy = std::max(sizeTotal.cy, size.cy);
        }
    }
    dc.SelectObject(pOldFont);
    return sizeTotal;
}

void CUIXToolBar::AdjustLocations()
{
    if (GetSafeHwnd() == NULL || NoLayoutOnSize)
        return;
    CRect rectClient;
    GetClientRect(rectClient);
    BOOL bHorz = IsHorizontal() || GetCurrentAlignment() == 0;
    CClientDC dc(this);
    CFont* pOldFont = SelectDefaultFont(&dc);
    CPoint pt = rectClient.TopLeft();
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        CRect rect(0, 0, 0, 0);
        if (pButton->Visible) {
            CSize size = pButton->OnCalculateSize(&dc, GetButtonSize(), bHorz);
            rect = CRect(pt, size);
            if (bHorz)
                pt.x += size.cx;
            else
                pt.y += size.cy;
        }
        if (rect != CRect(pButton->Rect)) {
            pButton->Rect = rect;
            pButton->OnMove();
        }
    }
    dc.SelectObject(pOldFont);
    UpdateTooltips();
}

void CUIXToolBar::UpdateTooltips()
{
    if (ToolTip == NULL || ToolTip->GetSafeHwnd() == NULL)
        return;
    for (int i = 1; i <= ToolCount; i++)
        ToolTip->DelTool(this, i);
    ToolCount = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        ToolCount++;
        if (pButton->IsVisibleItem())
            ToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &pButton->Rect, ToolCount);
    }
}

BOOL CUIXToolBar::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (ToolTip == NULL || pNMHDR->hwndFrom != ToolTip->GetSafeHwnd())
        return FALSE;
    CUIXToolbarButton* pButton = GetButton((int)pNMHDR->idFrom - 1);
    if (pButton == NULL)
        return FALSE;
    // The text must outlive this call: the tooltip reads it after the notification returns.
    static CString s_strTipText;
    s_strTipText = pButton->Text;
    s_strTipText.Remove(_T('&'));
    ((NMTTDISPINFO*)pNMHDR)->lpszText = (LPTSTR)(LPCTSTR)s_strTipText;
    *pResult = 0;
    return TRUE;
}

void CUIXToolBar::OnSize(UINT nType, int cx, int cy)
{
    CUIXBaseToolBar::OnSize(nType, cx, cy);
    if (!NoLayoutOnSize)
        AdjustLocations();
}

void CUIXToolBar::OnGlobalFontsChanged()
{
    if (GetSafeHwnd() != NULL)
        AdjustLocations();
}

void CUIXToolBar::OnChangeVisualManager()
{
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

//////////////////////////////////////////////////////////////////////////////
// Painting

void CUIXToolBar::DoPaint(CDC* pDC)
{
    CUIXBaseToolBar::DoPaint(pDC);
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CFont* pOldFont = SelectDefaultFont(pDC);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        CRect rect = pButton->Rect;
        if (!pButton->Visible || rect.IsRectEmpty() || !CRect().IntersectRect(rect, rectClip))
            continue;
        if (pButton->Style & TBBS_SEPARATOR)
            DrawSeparator(pDC, rect, IsHorizontal());
        else
            DrawButton(pDC, pButton, NULL, i == HighlightedIndex, FALSE);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

BOOL CUIXToolBar::DrawButton(CDC* pDC, CUIXToolbarButton* pButton, CUIXToolBarImages* pImages, BOOL bHighlighted,
                             BOOL /*bDrawDisabledImages*/)
{
    pButton->OnDraw(pDC, pButton->Rect, pImages, IsHorizontal() || GetCurrentAlignment() == 0, customizeMode,
                    bHighlighted, DrawButtonBorders, TRUE);
    return TRUE;
}

void CUIXToolBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz)
{
    CUIXVisualManager::GetInstance()->OnDrawSeparator(pDC, this, rect, bHorz);
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

int CUIXToolBar::HitTest(CPoint point)
{
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton->IsVisibleItem() && CRect(pButton->Rect).PtInRect(point))
            return i;
    }
    return -1;
}

BOOL CUIXToolBar::HandleButtonClick(CUIXToolbarButton*)
{
    return FALSE;
}

void CUIXToolBar::SetHighlightedButton(int iButton, BOOL bRedraw)
{
    int iOld = HighlightedIndex;
    HighlightedIndex = iButton;
    if (!bRedraw || iOld == iButton || GetSafeHwnd() == NULL)
        return;
    InvalidateButton(iOld);
    InvalidateButton(iButton);
    UpdateWindow();
}

BOOL CUIXToolBar::OnKey(UINT)
{
    return FALSE;
}

CUIXToolbarMenuButton* CUIXToolBar::GetDroppedDownMenu(int* pIndex) const
{
    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, Buttons.GetNext(pos));
        if (pMenuButton != NULL && pMenuButton->IsDroppedDown()) {
            if (pIndex != NULL)
                *pIndex = i;
            return pMenuButton;
        }
    }
    if (pIndex != NULL)
        *pIndex = -1;
    return NULL;
}

CWnd* CUIXToolBar::GetCommandTarget() const
{
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL || (RouteCommandsViaFrame && !pOwner->IsFrameWnd()))
        return FindParentFrameAcrossMiniFrames(const_cast<CUIXToolBar*>(this));
    return pOwner;
}

void CUIXToolBar::ShowCommandMessageString(UINT uiCmdId)
{
    if (helpMode)
        return;
    CWnd* pOwner = GetOwner();
    if (pOwner != NULL)
        pOwner->SendMessage(WM_SETMESSAGESTRING, uiCmdId == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : uiCmdId);
}

void CUIXToolBar::HandleMouseMove(UINT, CPoint point)
{
    if (!Tracking) {
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        Tracking = ::TrackMouseEvent(&track);
    }
    int iHit = HitTest(point);
    if (PressedIndex >= 0) {
        // A pressed button looks pressed only while the cursor is over it.
        CUIXToolbarButton* pButton = GetButton(PressedIndex);
        UINT nStyle = iHit == PressedIndex ? (pButton->Style | TBBS_PRESSED) : (pButton->Style & ~TBBS_PRESSED);
        if (nStyle != pButton->Style) {
            pButton->SetStyle(nStyle);
            InvalidateButton(PressedIndex);
            UpdateWindow();
        }
        return;
    }
    if (iHit == HighlightedIndex)
        return;
    SetHighlightedButton(iHit);
    CUIXToolbarButton* pHot = GetButton(iHit);
    ShowCommandMessageString(pHot != NULL ? pHot->CommandId : (UINT)-1);
}

void CUIXToolBar::HandleLButtonDown(UINT, CPoint point)
{
    int iHit = HitTest(point);
    CUIXToolbarButton* pButton = GetButton(iHit);
    if (pButton == NULL || (pButton->Style & (TBBS_DISABLED | TBBS_SEPARATOR)))
        return;
    keptCapture = GetCapture() == this;
    PressedIndex = iHit;
    pButton->SetStyle(pButton->Style | TBBS_PRESSED);
    InvalidateButton(iHit);
    UpdateWindow();
    if (!keptCapture)
        SetCapture();
}

void CUIXToolBar::ReleasePress(CUIXToolbarButton* pButton)
{
    int iPressed = PressedIndex;
    PressedIndex = -1;
    pButton->SetStyle(pButton->Style & ~TBBS_PRESSED);
    if (!keptCapture && GetCapture() == this)
        ::ReleaseCapture();
    keptCapture = FALSE;
    InvalidateButton(iPressed);
    UpdateWindow();
}

void CUIXToolBar::HandleLButtonUp(UINT, CPoint point)
{
    CUIXToolbarButton* pButton = GetButton(PressedIndex);
    if (pButton == NULL)
        return;
    BOOL bClicked = HitTest(point) == PressedIndex;
    ReleasePress(pButton);
    if (!bClicked || HandleButtonClick(pButton))
        return; // the click may have closed the bar's window: nothing of the bar is touched after it
    CWnd* pTarget = GetCommandTarget();
    if (pTarget != NULL && pButton->CommandId != 0)
        pTarget->PostMessage(WM_COMMAND, pButton->CommandId);
}

void CUIXToolBar::HandleMouseLeave()
{
    Tracking = FALSE;
    if (PressedIndex >= 0 || HighlightedIndex < 0)
        return;
    SetHighlightedButton(-1);
    ShowCommandMessageString((UINT)-1);
}

void CUIXToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    HandleMouseMove(nFlags, point);
}

void CUIXToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    HandleLButtonDown(nFlags, point);
}

void CUIXToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    HandleLButtonUp(nFlags, point);
}

void CUIXToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    HandleLButtonDown(nFlags, point);
}

void CUIXToolBar::OnCancelMode()
{
    CUIXBaseToolBar::OnCancelMode();
    if (CUIXToolbarButton* pButton = GetButton(PressedIndex))
        ReleasePress(pButton);
    SetHighlightedButton(-1);
}

LRESULT CUIXToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    HandleMouseLeave();
    return 0;
}

LRESULT CUIXToolBar::OnNcHitTest(CPoint)
{
    return HTCLIENT;
}

void CUIXToolBar::OnNcPaint()
{
    Default();
}

BOOL CUIXToolBar::PreTranslateMessage(MSG* pMsg)
{
    if (ToolTip != NULL && ToolTip->GetSafeHwnd() != NULL && pMsg->message >= WM_MOUSEFIRST &&
        pMsg->message <= WM_MOUSELAST)
        ToolTip->RelayEvent(pMsg);
    return CUIXBaseToolBar::PreTranslateMessage(pMsg);
}

//////////////////////////////////////////////////////////////////////////////
// Archive

void CUIXToolBar::Serialize(CArchive& ar)
{
    CUIXBaseToolBar::Serialize(ar);
    if (Locked)
        return;
    if (ar.IsStoring()) {
        CObList storable;
        for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
            CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
            if (pButton->CanBeStored())
                storable.AddTail(pButton);
        }
        storable.Serialize(ar);
        CString strCaption;
        if (GetSafeHwnd() != NULL)
            GetWindowText(strCaption);
        ar << TextLabels << strCaption << MRUWidth;
        return;
    }
    CObList loaded;
    loaded.Serialize(ar);
    RemoveAllButtons();
    for (POSITION pos = loaded.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = DYNAMIC_DOWNCAST(CUIXToolbarButton, loaded.GetNext(pos));
        if (pButton != NULL)
            InsertButton(pButton);
    }
    BOOL bTextLabels = FALSE;
    CString strCaption;
    ar >> bTextLabels >> strCaption;
    if (AllowShowTextLabels())
        TextLabels = bTextLabels;
    if (GetSafeHwnd() != NULL) {
        SetWindowText(strCaption);
        AdjustLocations();
    }
    // The floating width that follows is read only for a workspace's newer data, and no workspace exists.
}

//////////////////////////////////////////////////////////////////////////////
// Class-wide

COLORREF CUIXToolBar::GetHotTextColor()
{
    return hotTextColor == (COLORREF)-1 ? g_uixGlobalData.colorButtonText : hotTextColor;
}

void CUIXToolBar::CleanUpShellObjects()
{
    if (!s_bShellObjectsCreated)
        return;
    s_bShellObjectsCreated = FALSE;
}

void CUIXToolBar::OnGlobalFontsChangedAll()
{
    for (POSITION pos = allToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = (CUIXToolBar*)allToolbars.GetNext(pos);
        if (CWnd::FromHandlePermanent(pToolBar->GetSafeHwnd()) != NULL)
            pToolBar->OnGlobalFontsChanged();
    }
}

void CUIXToolBar::OnChangeVisualManagerAll()
{
    for (POSITION pos = allToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXToolBar* pToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, allToolbars.GetNext(pos));
        if (CUIXGlobalUtils::IsPermanentWindow(pToolBar))
            pToolBar->OnChangeVisualManager();
    }
}

void CUIXToolBar::RedrawAll()
{
    for (POSITION pos = allToolbars.GetHeadPosition(); pos != NULL;) {
        CUIXControlBar* pBar = DYNAMIC_DOWNCAST(CUIXControlBar, allToolbars.GetNext(pos));
        if (CUIXGlobalUtils::IsPermanentWindow(pBar))
            pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}
