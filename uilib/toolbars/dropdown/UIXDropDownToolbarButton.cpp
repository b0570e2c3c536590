// The drop-down button: click, delay and release, opening its frame, the current command, size, drawing,
// archive form, export to a menu button and customization.
#include "UIXDropDownToolbarButton.h"

#include "UIXDropDownFrame.h"
#include "UIXDropDownToolBar.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXPopupMenuBar.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

#include <algorithm>

// Tells a short click from a held press, and on a held press opens a frame with the template bar's
// commands. The first OnClick starts a timer; when it fires, TimerProc calls OnClick again, which
// opens or closes the frame, while a release before that stops the timer. TimerId and Frame hold
// this state, and the static CurrentButton names the one button that is waiting. A choice in the
// frame comes back through SetDefaultCommand, which picks the image and text that sizing and
// drawing then lend to the base class for the length of a call.
IMPLEMENT_SERIAL(CUIXDropDownToolbarButton, CUIXToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {

const UINT_PTR kOpenTimerId = 1;
const int kArrowBase = 7;
// The customize menu entries that do not apply to a drop-down button.
const UINT kGrayedCustomizeItems[] = {16914, 16915, 16916, 16913, 16911};

double DpiFactor()
{
    return g_uixGlobalData.GetDisplayScale();
}

// The part after the first '\n' of the command's string resource; empty when there is none.
CString CommandTip(UINT uiCmd)
{
    CString strText;
    if (uiCmd == 0 || !strText.LoadString(uiCmd))
        return CString();
    // "Open a file\nOpen" has its break at 11, so the text from position 12, "Open", is returned.
    const int nBreak = strText.Find(_T('\n'));
    return nBreak < 0 ? CString() : strText.Mid(nBreak + 1);
}

} // namespace

CUIXDropDownToolbarButton::CUIXDropDownToolbarButton()
    : DropDownBar(NULL), Frame(NULL), TimerId(0), SelectedImage(0), InDraw(FALSE), SelectedUserImage(FALSE)
{
    Locked = TRUE;
}

CUIXDropDownToolbarButton::~CUIXDropDownToolbarButton()
{
    // A button taken away while it waits or while its group is open leaves neither a timer nor a frame behind.
    KillOpenTimer();
    if (CurrentButton == this)
        CurrentButton = NULL;
    if (Frame != NULL) {
        // Unlinked first, so the frame's OnDestroy and PostNcDestroy do not call back into a
        // button that is being destroyed.
        Frame->ParentButton = NULL;
        CloseFrame();
    }
}

//////////////////////////////////////////////////////////////////////////////
// Click, delay and release

int CUIXDropDownToolbarButton::GetArrowBase()
{
    const double dblFactor = DpiFactor();
    // The cast cuts off the fraction: at a scale of 1.5 the base is 10, from 10.5.
    return dblFactor != 1.0 ? (int)(kArrowBase * dblFactor) : kArrowBase;
}

void CUIXDropDownToolbarButton::KillOpenTimer()
{
    if (TimerId != 0 && ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL)
        ParentWnd->KillTimer(TimerId);
    // Reset even when the parent window is gone, because OnClick takes a nonzero TimerId as the
    // sign that the delay has already begun.
    TimerId = 0;
    if (CurrentButton == this)
        CurrentButton = NULL;
}

void CUIXDropDownToolbarButton::CloseFrame()
{
    CUIXDropDownFrame* pFrame = Frame;
    // Forgotten before the window is destroyed, since destroying it sends the host bar a mouse
    // release that may come back to this button. The frame deletes itself.
    Frame = NULL;
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
        pFrame->DestroyWindow();
}

void CALLBACK CUIXDropDownToolbarButton::TimerProc(HWND hWnd, UINT /*uiMsg*/, UINT_PTR /*idEvent*/, DWORD /*dwTime*/)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // A timer callback gets no object pointer, so the waiting button is found through
    // CurrentButton. FALSE marks the call as the timer's own.
    if (CurrentButton != NULL)
        CurrentButton->OnClick(pWnd, FALSE);
}

BOOL CUIXDropDownToolbarButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    // The first call just starts the delay. A call while the timer is pending, normally from
    // TimerProc, goes on to toggle the frame.
    if (TimerId == 0) {
        if (ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL)
            TimerId = ParentWnd->SetTimer(kOpenTimerId, OpenDelay, TimerProc);
        CurrentButton = this;
        return FALSE;
    }
    KillOpenTimer();
    CUIXMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXMenuBar, ParentWnd);
    if (Frame != NULL) {
        CloseFrame();
        if (pMenuBar != NULL)
            pMenuBar->HighlightMenuButton(NULL);
    } else if (!(bDelay && DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentWnd) != NULL && !CUIXToolBar::CustomizeMode)) {
        // A call with bDelay set does not open the group on a popup menu's bar outside customize
        // mode. The timer passes FALSE, so it gets here whenever no frame is open.
        DropDownToolbar(pWnd);
        if (pMenuBar != NULL)
            pMenuBar->HighlightMenuButton(this);
    }
    if (ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL)
        ParentWnd->InvalidateRect(&Rect, TRUE);
    return FALSE;
}

BOOL CUIXDropDownToolbarButton::OnClickUp()
{
    // A release within the delay was a short click: nothing opens, and FALSE sets it apart from
    // the end of a held press, which returns TRUE.
    if (TimerId != 0) {
        KillOpenTimer();
        return FALSE;
    }
    if (Frame != NULL) {
        CloseFrame();
        if (CUIXMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CUIXMenuBar, ParentWnd))
            pMenuBar->HighlightMenuButton(NULL);
    }
    return TRUE;
}

void CUIXDropDownToolbarButton::OnCancelClick()
{
    // A press released away from the button opens nothing later.
    KillOpenTimer();
    CUIXToolbarButton::OnCancelClick();
}

void CUIXDropDownToolbarButton::OnCancelMode()
{
    // The frame's PostNcDestroy calls this too, to have the button repainted at once; a frame that
    // is still open is left alone.
    KillOpenTimer();
    if (ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL) {
        ParentWnd->InvalidateRect(&Rect, TRUE);
        ParentWnd->UpdateWindow();
    }
}

BOOL CUIXDropDownToolbarButton::DropDownToolbar(CWnd* pWnd)
{
    // One frame at a time: a second call while the group is open does nothing.
    if (DropDownBar == NULL || Frame != NULL)
        return FALSE;
    if (pWnd == NULL)
        pWnd = ParentWnd;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    const BOOL bRTL = ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL &&
                      (ParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CUIXToolBar* pHostBar = DYNAMIC_DOWNCAST(CUIXToolBar, ParentWnd);
    // The frame drops below a horizontal bar and beside a vertical one. For a button at (10,
    // 0)-(33, 22) the point is (9, 22) or (34, 0); in a right-to-left window the horizontal case
    // gives (34, 22).
    CPoint point;
    if (pHostBar != NULL && !pHostBar->IsHorizontal())
        point = CPoint(bRTL ? Rect.left - 1 : Rect.right + 1, Rect.top);
    else
        point = CPoint(bRTL ? Rect.right + 1 : Rect.left - 1, Rect.bottom);
    pWnd->ClientToScreen(&point);

    CUIXDropDownFrame* pFrame = new CUIXDropDownFrame;
    Frame = pFrame;
    // Needed before Create, whose OnCreate and RecalcLayout find the host bar and the button's
    // height through it.
    pFrame->ParentButton = this;
    if (pFrame->Create(pWnd, point.x, point.y, DropDownBar))
        return TRUE;
    // A window that never came to be cannot delete its object: the button does, and forgets it.
    if (pFrame->GetSafeHwnd() == NULL && Frame == pFrame) {
        Frame = NULL;
        delete pFrame;
    }
    Frame = NULL;
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// The current command

void CUIXDropDownToolbarButton::SetDefaultCommand(UINT uiCmd)
{
    CommandId = uiCmd;
    SelectedImage = -1;
    if (DropDownBar == NULL) {
        SelectedImage = 0;
        return;
    }
    // Counts buttons without separators, as separators have no image in the strip. With A, a
    // separator, B and C, choosing C gives image 2 although its button index is 3. This relies on
    // the strip holding one image for each other button, in the bar's order.
    int nCounter = 0;
    for (int i = 0; i < DropDownBar->GetCount(); i++) {
        CUIXToolbarButton* pButton = DropDownBar->GetButton(i);
        if (pButton->IsSeparator())
            continue;
        if (pButton->CommandId == uiCmd) {
            // A button without any image carries the user-image flag too: only a user image it shows counts.
            SelectedUserImage = pButton->IsUserImage && pButton->UserImageIndex >= 0;
            SelectedText = pButton->Text;
            SelectedImage = SelectedUserImage ? pButton->UserImageIndex : nCounter;
            return;
        }
        nCounter++;
    }
    // A command that the bar does not hold stays current, with image index 0.
    SelectedImage = 0;
}

//////////////////////////////////////////////////////////////////////////////
// Size and drawing

CSize CUIXDropDownToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    // A button that has no command yet takes that of the template's first button, so there is an
    // image to measure.
    if (CommandId == 0 && DropDownBar != NULL && DropDownBar->GetCount() > 0)
        SetDefaultCommand(DropDownBar->GetButton(0)->CommandId);
    const BOOL bShowImage = ShowImage;
    // ImageIndex is -1 outside sizing and drawing. The chosen image is lent to the base class for
    // this one call, and ShowImage gets its old value back afterwards.
    ImageIndex = SelectedImage;
    ShowImage = TRUE;
    CSize size = CUIXToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    ImageIndex = -1;
    ShowImage = bShowImage;
    const int nBase = GetArrowBase();
    // Room for the arrow: with a base of 7 this adds 9 for large icons and 7 / 2 + 1 = 4 for small
    // ones.
    size.cx += CUIXToolBar::LargeIcons ? nBase + 2 : nBase / 2 + 1;
    return size;
}

void CUIXDropDownToolbarButton::DrawInnerImage(CDC* pDC, const CRect& rect, const CRect& rectImage, BOOL bHorz,
                                               BOOL bCustomizeMode, BOOL bHighlight, BOOL bGrayDisabledButtons)
{
    InDraw = TRUE;
    CSize sizeImage = DropDownBar->GetImageSize();
    const double dblFactor = DpiFactor();
    // Adding 0.5 rounds to the nearest pixel: 16 x 15 at a scale of 1.5 becomes 24 x 23.
    if (dblFactor != 1.0)
        sizeImage = CSize((int)(sizeImage.cx * dblFactor + 0.5), (int)(sizeImage.cy * dblFactor + 0.5));
    CUIXToolBarImages* pStrip = NULL;
    // User images come from the list shared by all toolbars, the others from the template bar.
    // Large icons fall back to the normal strip when the template has no large images.
    if (SelectedUserImage)
        pStrip = CUIXToolBar::UserImages;
    else if (CUIXToolBar::LargeIcons && DropDownBar->LockedLargeImages.GetCount() > 0)
        pStrip = &DropDownBar->LockedLargeImages;
    else
        pStrip = &DropDownBar->LockedImages;

    UIX_IMAGE_DRAW_STATE state;
    state.useLightCopy = CUIXVisualManager::GetInstance()->IsLightImageMode();
    const BOOL bBegun = pStrip != NULL && pStrip->BeginDraw(state, sizeImage.cx, sizeImage.cy, FALSE);
    // Both indexes are set, so the base class finds the image whether it draws from the user
    // images or from the strip.
    ImageIndex = UserImageIndex = SelectedImage;
    const BOOL bShowImage = ShowImage;
    ShowImage = TRUE;
    const CString strText = Text;
    const BOOL bReplaceText = TextBelow && bHorz;
    if (bReplaceText) {
        // The tip is looked up once and kept in SelectedText for later draws.
        if (SelectedText.IsEmpty()) {
            CString strTip = CommandTip(CommandId);
            if (!strTip.IsEmpty())
                SelectedText = strTip;
        }
        Text = SelectedText;
    }
    const BOOL bDisableFill = DisableFill;
    // OnDraw has already filled the whole cell; a second fill by the base class would paint over
    // it.
    DisableFill = TRUE;
    if (SelectedUserImage) {
        IsUserImage = TRUE;
        CUIXToolbarButton::OnDraw(pDC, rect, CUIXToolBar::UserImages, bHorz, bCustomizeMode, bHighlight, FALSE,
                                  bGrayDisabledButtons);
        IsUserImage = FALSE;
    } else {
        CUIXToolbarButton::OnDraw(pDC, rectImage, pStrip, bHorz, bCustomizeMode, bHighlight, FALSE,
                                  bGrayDisabledButtons);
    }
    if (bReplaceText)
        Text = strText;
    DisableFill = bDisableFill;
    ImageIndex = UserImageIndex = -1;
    ShowImage = bShowImage;
    // EndDraw is called just when BeginDraw succeeded, which also rules out a NULL strip.
    if (bBegun)
        pStrip->EndDraw(state);
    InDraw = FALSE;
}

void CUIXDropDownToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* /*pImages*/, BOOL bHorz,
                                       BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                       BOOL bGrayDisabledButtons)
{
    FillInterior(pDC, rect, bHighlight, FALSE);
    const int nBase = GetArrowBase();
    const int nArrowWidth = CUIXToolBar::LargeIcons ? 2 * nBase : nBase;
    const int nArrowHeight = CUIXToolBar::LargeIcons ? nBase : nBase / 2 + 1;
    CRect rectImage = rect;
    // Keeps part of the arrow's width free on the right when a strip image is drawn.
    rectImage.right -= nArrowWidth / 2 + 1;
    if (DropDownBar != NULL)
        DrawInnerImage(pDC, rect, rectImage, bHorz, bCustomizeMode, bHighlight, bGrayDisabledButtons);

    // A pressed button shifts its arrow by one pixel right and down.
    const int m = (Style & TBBS_PRESSED) ? 1 : 0;
    const int r = rect.right;
    const int b = rect.bottom;
    // A triangle with its right angle at the lower right. For small icons, a base of 7, no press
    // and a cell ending at (22, 22), the corners are (14, 19), (19, 19) and (19, 14).
    POINT points[3] = {{r - nArrowWidth + m - 1, b - nArrowHeight + m + 1},
                       {r - nArrowHeight + m + 1, b - nArrowHeight + m + 1},
                       {r - nArrowHeight + m + 1, b - nArrowWidth + m - 1}};
    CBrush brush((Style & TBBS_DISABLED) ? g_uixGlobalData.colorBarShadow : g_uixGlobalData.colorBarText);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Polygon(points, 3);
    // The brush is a local object, so it must leave the device context before it is destroyed.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);

    if (bCustomizeMode || !HasButtonBorder() || !bDrawBorder)
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // An open frame counts like a press, so the border stays for as long as the group is shown.
    if (Frame != NULL || (Style & (TBBS_CHECKED | TBBS_PRESSED)))
        pManager->OnDrawButtonBorder(pDC, this, rect, CommandId != 0 && CommandId != (UINT)-1 ? 1 : 2);
    else if (bHighlight && !(Style & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE)))
        pManager->OnDrawButtonBorder(pDC, this, rect, 2);
}

//////////////////////////////////////////////////////////////////////////////
// Parent, copy and archive

void CUIXDropDownToolbarButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    // The button's own text stays empty: the label below the image comes from SelectedText, and
    // the customize list uses Name.
    ShowText = FALSE;
    Text.Empty();
    IsUserImage = FALSE;
}

void CUIXDropDownToolbarButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarButton::CopyFrom(src);
    const CUIXDropDownToolbarButton* pSrc =
        DYNAMIC_DOWNCAST(CUIXDropDownToolbarButton, const_cast<CUIXToolbarButton*>(&src));
    if (pSrc == NULL || pSrc == this)
        return;
    // The template bar is shared, not copied. Frame and TimerId are left out because they belong
    // to the one button that opened or waits.
    DropDownBar = pSrc->DropDownBar;
    Name = pSrc->Name;
    SelectedImage = pSrc->SelectedImage;
}

void CUIXDropDownToolbarButton::Serialize(CArchive& ar)
{
    CUIXToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        // The bar is stored by resource ID, as a pointer means nothing in a later run; 0 stands
        // for no bar.
        ar << (DWORD)(DropDownBar != NULL ? DropDownBar->OriginalResourceId : 0);
        ar << Name;
        ar << SelectedImage;
        return;
    }
    DropDownBar = NULL;
    DWORD uiBarId = 0;
    ar >> uiBarId;
    ar >> Name;
    ar >> SelectedImage;
    // Looks for a living toolbar with the stored ID, so the application must create its template
    // bars before it loads this button; otherwise DropDownBar stays NULL. The handle must also map
    // back to this very object.
    for (POSITION pos = CUIXToolBar::GetAllToolbars().GetHeadPosition(); pos != NULL;) {
        CUIXDropDownToolBar* pBar = DYNAMIC_DOWNCAST(CUIXDropDownToolBar, CUIXToolBar::GetAllToolbars().GetNext(pos));
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL && CWnd::FromHandlePermanent(pBar->m_hWnd) == pBar &&
            pBar->OriginalResourceId == uiBarId) {
            DropDownBar = pBar;
            break;
        }
    }
    // Works out the image and text again from the loaded command. This replaces the archived
    // SelectedImage, which still has to be read to keep the archive in step.
    SetDefaultCommand(CommandId);
}

BOOL CUIXDropDownToolbarButton::ExportToMenuButton(CUIXToolbarMenuButton& menuButton) const
{
    if (DropDownBar == NULL || !CUIXToolbarButton::ExportToMenuButton(menuButton))
        return FALSE;
    // A temporary menu carries the commands over to menuButton. Buttons without a real command (0
    // or -1) are left out, and one without text uses the tip from its string resource.
    CMenu menu;
    menu.CreatePopupMenu();
    for (int i = 0; i < DropDownBar->GetCount(); i++) {
        CUIXToolbarButton* pButton = DropDownBar->GetButton(i);
        if (pButton->IsSeparator()) {
            menu.AppendMenu(MF_SEPARATOR);
        } else if (pButton->CommandId != 0 && pButton->CommandId != (UINT)-1) {
            CString strText = pButton->Text.IsEmpty() ? CommandTip(pButton->CommandId) : pButton->Text;
            menu.AppendMenu(MF_STRING, pButton->CommandId, strText);
        }
    }
    // The menu button stands for the whole group, so it gets the group's name and neither a
    // command nor an image of its own.
    menuButton.CommandId = 0;
    menuButton.Text = Name;
    menuButton.SetImage(-1);
    menuButton.ShowImage = FALSE;
    menuButton.CreateFromMenu(menu.GetSafeHmenu());
    menu.DestroyMenu();
    return TRUE;
}

//////////////////////////////////////////////////////////////////////////////
// Customization

BOOL CUIXDropDownToolbarButton::EnableCustomizeMenuItems(CMenu* pMenu)
{
    if (pMenu != NULL)
        for (UINT uiItem : kGrayedCustomizeItems)
            pMenu->EnableMenuItem(uiItem, MF_BYCOMMAND | MF_GRAYED);
    return TRUE;
}

int CUIXDropDownToolbarButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const CString strText = Text;
    // Text is empty on a button in a bar, so Name takes its place while the base class draws the
    // list entry.
    Text = Name;
    const int nWidth = CUIXToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
    Text = strText;
    return nWidth;
}
