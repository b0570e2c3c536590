// The owner-drawn tooltip: look and delays, the button under the cursor and its icon, sizing and placing each
// show, painting, and the per-show state cleared when the tip pops.
#include "UIXToolTipCtrl.h"

#include "UIXBaseRibbonElement.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButton.h"
#include "UIXToolBar.h"
#include "UIXToolbarButton.h"
#include "UIXVisualManager.h"

#include <algorithm>

// A tip goes through three stages that share state in the members. When the common control
// announces a show, the code looks up the button under the cursor, measures the label, icon,
// description and hint, and sizes the window. Painting then runs the same Draw functions with
// bCalcOnly off, relying on the icon size, margin and corner size stored while measuring. The pop
// clears what belonged to that show, so an element, description, hint or fixed position has to be
// set again for the next one. With a balloon record, sizing and painting fall back to the common
// control.
IMPLEMENT_DYNCREATE(CUIXToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CUIXToolTipCtrl, CToolTipCtrl)
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_NOTIFY_REFLECT_EX(TTN_SHOW, &CUIXToolTipCtrl::OnShow)
    ON_NOTIFY_REFLECT_EX(TTN_POP, &CUIXToolTipCtrl::OnPop)
END_MESSAGE_MAP()

namespace {

// The control's own gaps between its parts, before the record's extra margins.
const int kMarginX = 6;
const int kMarginY = 4;
// An icon wider than this (scaled) uses the large-image fixed width.
const int kLargeIconWidth = 32;
// Used when the record gives -1 as its gradient angle.
const int kDefaultGradientAngle = 90;
const int kTabSpaces = 4;

double DpiFactor()
{
    return g_uixGlobalData.GetDisplayScale();
}

CString ExpandTabs(CString strText)
{
    strText.Replace(_T("\t"), CString(_T(' '), kTabSpaces));
    return strText;
}

// The pane of an Outlook-style bar shows no button icons in its tips; it is found by its class name, since the
// frames family sits above this one.
BOOL IsOutlookBarPane(const CWnd* pWnd)
{
    // Walks up the runtime class chain, so a class derived from the pane matches too. The names
    // are compared as ANSI because MFC stores them that way in every build.
    for (CRuntimeClass* pClass = pWnd->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass)
        if (lstrcmpA(pClass->m_lpszClassName, "CUIXOutlookBarPane") == 0)
            return TRUE;
    return FALSE;
}

} // namespace

CUIXToolTipCtrl::CUIXToolTipCtrl(const UIX_TOOLTIP_PARAMS* pParams)
    : OwnerToolBar(NULL), ToolImages(NULL), ToolButton(NULL), RibbonElement(NULL), RibbonImageKind(0),
      IconSize(0, 0), CornerSize(0, 0), Margin(0, 0), FixedPosition(-1, -1), FixedWidth(0), FixedWidthLargeImage(0),
      ResetDelays(FALSE)
{
    // No window exists yet, so this only stores the record; OnCreate later puts the style and
    // delays on the window.
    ApplyParams(pParams);
}

CUIXToolTipCtrl::~CUIXToolTipCtrl() = default;

//////////////////////////////////////////////////////////////////////////////
// Look and delays

void CUIXToolTipCtrl::ApplyParams(const UIX_TOOLTIP_PARAMS* pParams)
{
    // The old balloon word and delays are read first, since the record is overwritten below and
    // both are needed to see what changed.
    const BOOL bWasBalloon = Params.balloon;
    const BOOL bHadDelays = Params.delayAutoPop != 0 || Params.delayInitial != 0 || Params.delayReshow != 0 ||
                            Params.delayAutomatic != 0;
    if (pParams != NULL) {
        Params = *pParams;
        // The control keeps the last delays it was sent, and ApplyDelayTimes sends nothing for a
        // zero. Going from a record with an initial delay of 500 to one with all zeros would
        // therefore leave 500 in force, so a reset is requested instead.
        if (bHadDelays && Params.delayAutoPop == 0 && Params.delayInitial == 0 && Params.delayReshow == 0 &&
            Params.delayAutomatic == 0)
            ResetDelays = TRUE;
    } else {
        if (bHadDelays)
            ResetDelays = TRUE;
        Params = UIX_TOOLTIP_PARAMS();
    }
    // The negations compare truth values, so 1 and another nonzero value count as the same
    // setting.
    if (!Params.balloon != !bWasBalloon && GetSafeHwnd() != NULL) {
        if (Params.balloon)
            ModifyStyle(0, TTS_BALLOON);
        else
            ModifyStyle(TTS_BALLOON, 0);
    }
    ApplyDelayTimes();
}

void CUIXToolTipCtrl::ApplyDelayTimes()
{
    // Without a window a pending reset stays set, and the call from OnCreate carries it out.
    if (GetSafeHwnd() == NULL)
        return;
    if (ResetDelays) {
        // The low word read as a signed 16-bit number is -1, which tells the control to go back to
        // its default delays.
        SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, 0xFFFF);
        ResetDelays = FALSE;
        return;
    }
    // The automatic delay makes the control derive the other three from one number, so it takes
    // precedence and the single delays are not sent.
    if (Params.delayAutomatic != 0) {
        SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, Params.delayAutomatic & 0xFFFF);
        return;
    }
    const struct
    {
        WPARAM kind;
        DWORD delay;
    } delays[] = {{TTDT_AUTOPOP, Params.delayAutoPop}, {TTDT_INITIAL, Params.delayInitial},
                  {TTDT_RESHOW, Params.delayReshow}};
    // A zero means not given: that delay stays as the control has it.
    for (const auto& delay : delays)
        if (delay.delay != 0)
            SendMessage(TTM_SETDELAYTIME, delay.kind, delay.delay & 0xFFFF);
}

int CUIXToolTipCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CToolTipCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    OwnerToolBar = NULL;
    // Only a parent that already has a permanent MFC object is accepted, as the pointer is kept
    // and a temporary wrapper would not last. For an Outlook pane, or a parent that is no toolbar,
    // OwnerToolBar stays NULL and FindToolButton finds nothing.
    if (CWnd* pParent = CWnd::FromHandlePermanent(lpCreateStruct->hwndParent))
        if (!IsOutlookBarPane(pParent))
            OwnerToolBar = DYNAMIC_DOWNCAST(CUIXToolBar, pParent);
    // DrawBorder paints the frame inside the client area, so the system border would be a second
    // one.
    ModifyStyle(WS_BORDER, 0);
    // ApplyParams switches the style only when a window exists, so a balloon record given to the
    // constructor takes effect here.
    if (Params.balloon)
        ModifyStyle(0, TTS_BALLOON);
    ApplyDelayTimes();
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Per-show state

void CUIXToolTipCtrl::SetRibbonElement(CUIXBaseRibbonElement* pElement, LPCTSTR lpszHint)
{
    // The pointer is not owned. While it is set, FindToolButton leaves the toolbar alone, so the
    // ribbon element wins over a button under the cursor.
    RibbonElement = pElement;
    HelpHint.Empty();
    // An ID of 0 or -1 stands for no command here, and such an element gets no hint line.
    if (lpszHint != NULL && pElement != NULL && pElement->GetID() != 0 && pElement->GetID() != (UINT)-1)
        HelpHint = lpszHint;
}

void CUIXToolTipCtrl::ForgetRibbonElement(const CUIXBaseRibbonElement* pElement)
{
    if (pElement == NULL || RibbonElement != pElement)
        return;
    // Taken down while the element still exists: the pop notification reads it.
    if (GetSafeHwnd() != NULL && IsWindowVisible())
        SendMessage(TTM_POP);
    // Tested again because the pop above may already have run OnPop, which clears the pointer. If
    // the tip was hidden, the clearing happens here.
    if (RibbonElement == pElement) {
        RibbonElement = NULL;
        HelpHint.Empty();
    }
}

void CUIXToolTipCtrl::SetDescription(const CString& strDescription)
{
    FindToolButton();
    // DrawDescription draws without tab expansion, so each tab is turned into spaces beforehand.
    Description = ExpandTabs(strDescription);
}

void CUIXToolTipCtrl::FindToolButton()
{
    // Cleared first, so each early return leaves no button and no images from an earlier lookup.
    ToolButton = NULL;
    ToolImages = NULL;
    if (RibbonElement != NULL || OwnerToolBar == NULL || OwnerToolBar->GetSafeHwnd() == NULL)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    OwnerToolBar->ScreenToClient(&point);
    ToolButton = OwnerToolBar->GetButton(OwnerToolBar->HitTest(point));
    if (ToolButton == NULL)
        return;
    // The button and its image list must match, as the image index is only meaningful in its own
    // list. A locked toolbar uses its own lists, menu images first; if both are empty ToolImages
    // stays NULL and the tip has no icon.
    if (OwnerToolBar->Locked) {
        if (OwnerToolBar->LockedMenuImages.GetCount() > 0)
            ToolImages = &OwnerToolBar->LockedMenuImages;
        else if (OwnerToolBar->LockedImages.GetCount() > 0)
            ToolImages = &OwnerToolBar->LockedImages;
    } else if (ToolButton->IsUserImage) {
        // This is a shared pointer that can be NULL; GetIconSize and DrawIcon both test for that.
        ToolImages = CUIXToolBar::UserImages;
    } else {
        ToolImages = CUIXToolBar::MenuImages.GetCount() > 0 ? &CUIXToolBar::MenuImages : &CUIXToolBar::Images;
    }
}

int CUIXToolTipCtrl::GetDescriptionWidth() const
{
    // Depends on IconSize, so it must be set first. At a display scale of 1.5 the limit is 48: an
    // icon 48 wide still takes FixedWidth, one 49 wide takes FixedWidthLargeImage.
    return IconSize.cx > (int)(kLargeIconWidth * DpiFactor()) ? FixedWidthLargeImage : FixedWidth;
}

CSize CUIXToolTipCtrl::GetIconSize()
{
    CSize size(0, 0);
    if (RibbonElement != NULL) {
        CUIXRibbonButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonButton, RibbonElement);
        // A ribbon element that is not a button gets no icon column.
        if (pButton == NULL)
            return size;
        BOOL bSmall = TRUE;
        size = pButton->GetImageSizeEx(bSmall);
        // Kept for DrawIcon, so that it asks for the same kind of picture that was measured here.
        RibbonImageKind = bSmall ? CUIXBaseRibbonElement::imageSmall : CUIXBaseRibbonElement::imageLarge;
        return size;
    }
    if (ToolButton == NULL || ToolImages == NULL || ToolImages->GetCount() == 0)
        return size;
    if (ToolButton->GetImageIndex() >= 0)
        size = ToolImages->GetImageSize();
    const double dblFactor = DpiFactor();
    // Toolbar images are scaled here with rounding: 15 pixels at 1.5 gives 22.5, plus 0.5, so 23.
    // Ribbon sizes returned above are used as they come.
    if (size != CSize(0, 0) && g_uixGlobalData.dpiScalingOn && dblFactor > 1.0)
        size = CSize((int)(size.cx * dblFactor + 0.5), (int)(size.cy * dblFactor + 0.5));
    return size;
}

//////////////////////////////////////////////////////////////////////////////
// Showing

BOOL CUIXToolTipCtrl::SizeAndPlace()
{
    BOOL bPlaced = FALSE;
    if (Params.paramsFromManager) {
        CUIXVisualManager::GetInstance()->GetToolTipParams(Params, (UINT)-1);
        // The manager is handed the whole record and may overwrite this flag; setting it again
        // keeps later shows asking the manager too.
        Params.paramsFromManager = TRUE;
    }
    // FALSE leaves the size and position of a balloon to the common control.
    if (Params.balloon)
        return FALSE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // The order matters: the icon size needs the button, and the measuring below reads both
    // IconSize and Margin.
    FindToolButton();
    IconSize = Params.drawIcon ? GetIconSize() : CSize(0, 0);
    Margin = CSize(kMarginX + Params.extraHorzMargin, kMarginY + Params.extraVertMargin);

    CSize sizeDescription(0, 0);
    int cx = 0;
    int cy = 0;
    {
        CClientDC dc(this);
        CRect rectClient;
        GetClientRect(rectClient);
        const CSize sizeLabel = DrawLabel(&dc, rectClient, TRUE);
        cx = sizeLabel.cx;
        cy = sizeLabel.cy;
        if (HasDescription()) {
            sizeDescription = DrawDescription(&dc, rectClient, TRUE);
            // With a margin of 4, a label of 13 and a description of 39 give 13 + 39 + 8 = 60, and
            // the outer margins make it 68. OnPaint starts the description at 4 + 13 + 6 = 23 and
            // ends it at 62, inside that height.
            cy = sizeLabel.cy + sizeDescription.cy + 2 * Margin.cy;
            cx = std::max(cx, (int)sizeDescription.cx);
        }
        // The icon stands beside the text, so the taller of the two counts; the hint runs below
        // both and is added.
        cy = std::max(cy, (int)IconSize.cy);
        const CSize sizeHint = DrawHelpHint(&dc, rectClient, TRUE);
        if (sizeHint != CSize(0, 0)) {
            cy += sizeHint.cy + Margin.cy;
            cx = std::max(cx, (int)sizeHint.cx);
        }
    }
    if (IconSize.cx > 0 && Params.drawIcon)
        cx += IconSize.cx + Margin.cx;
    cx += 2 * Margin.cx;
    cy += 2 * Margin.cy;
    const int nFixed = GetDescriptionWidth();
    // The fixed width is a minimum, and only for a tip with a description; a lone label stays as
    // narrow as its text.
    if (nFixed > 0 && sizeDescription != CSize(0, 0))
        cx = std::max(cx, nFixed);

    CRect rectWindow;
    GetWindowRect(rectWindow);
    CPoint pos = rectWindow.TopLeft();
    if (FixedPosition != CPoint(-1, -1)) {
        pos = FixedPosition;
        bPlaced = TRUE;
    }
    CRect rectWork;
    MONITORINFO info = {sizeof(MONITORINFO)};
    // The monitor is the one nearest the window's current corner; should the query fail, the
    // primary monitor's work area serves.
    if (::GetMonitorInfo(::MonitorFromPoint(rectWindow.TopLeft(), MONITOR_DEFAULTTONEAREST), &info))
        rectWork = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);

    // Room is checked both below the cursor and below the planned position. With a work area
    // ending at 1040, the cursor at 1000, a tip 60 high and a cursor height of 32, 1092 is too
    // low, so the tip moves up to 1000 - 60 - 1 = 939.
    if (std::max(ptCursor.y + cy + ::GetSystemMetrics(SM_CYCURSOR), pos.y + cy + 2) > rectWork.bottom) {
        pos.y = ptCursor.y - cy - 1;
        // A ribbon tip with a fixed position goes above the element's whole parent window instead
        // of just above the cursor.
        if (RibbonElement != NULL && FixedPosition != CPoint(-1, -1)) {
            CWnd* pHost = RibbonElement->GetParentWnd();
            if (pHost != NULL && pHost->GetSafeHwnd() != NULL) {
                CRect rectHost;
                pHost->GetWindowRect(rectHost);
                pos.y = rectHost.top - cy;
            }
        }
        bPlaced = TRUE;
    }
    if (pos.x + cx + 2 > rectWork.right) {
        // A tip already moved goes to the left of the cursor. Otherwise it only slides back
        // inside: with the right edge at 1920 and a width of 200, x becomes 1719.
        if (bPlaced) {
            pos.x = ptCursor.x - cx - 1;
        } else {
            pos.x = rectWork.right - cx - 1;
            bPlaced = TRUE;
        }
    }
    // If nothing forced a position, only the size is set and the common control does the placing.
    if (bPlaced)
        SetWindowPos(NULL, pos.x, pos.y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Asked for after the resize, so the manager is given the window at its final size.
    CornerSize = CUIXVisualManager::GetInstance()->GetToolTipCornerSize(this);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return bPlaced;
}

BOOL CUIXToolTipCtrl::OnShow(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = SizeAndPlace();
    // The result set above tells the common control whether the window was placed here: nonzero
    // makes it keep that position. Returning TRUE ends the handling, so the parent does not get
    // the notification.
    return TRUE;
}

BOOL CUIXToolTipCtrl::OnPop(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    // The ribbon's F1 command followed the element the tip showed for: no element shows now.
    if (RibbonElement != NULL) {
        // This has to come before the pointer is cleared below.
        if (CUIXRibbonBar* pBar = RibbonElement->GetRibbonBar())
            pBar->SetTooltipHelpCommand(NULL);
    }
    HelpHint.Empty();
    Description.Empty();
    ToolButton = NULL;
    ToolImages = NULL;
    FixedPosition = CPoint(-1, -1);
    RibbonElement = NULL;
    RibbonImageKind = 0;
    *pResult = 0;
    // FALSE lets the parent window receive the pop notification as well.
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Painting

BOOL CUIXToolTipCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    COLORREF clrText = (COLORREF)-1;
    COLORREF clrLine = (COLORREF)-1;
    // The colours only satisfy the parameters; OnPaint fills again and uses the ones it gets back.
    FillBackground(pDC, rectClient, clrText, clrLine);
    return TRUE;
}

void CUIXToolTipCtrl::OnPaint()
{
    if (Params.balloon) {
        Default();
        return;
    }
    CPaintDC dcPaint(this);
    CUIXMemDC memDC(dcPaint, this);
    CDC* pDC = &memDC.GetDC();

    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectMargins(0, 0, 0, 0);
    SendMessage(TTM_GETMARGIN, 0, (LPARAM)(LPRECT)&rectMargins);
    CRect rectText = rectClient;
    rectText.DeflateRect(rectMargins.left, rectMargins.top, rectMargins.right, rectMargins.bottom);
    // This is the margin SizeAndPlace added on both sides, so the text area matches the measured
    // size.
    rectText.DeflateRect(Margin.cx, Margin.cy);

    // These are starting values: FillBackground may replace them, so the pen and text colour are
    // set up only after the fill.
    COLORREF clrLine = Params.colorBorder != (COLORREF)-1 ? Params.colorBorder : ::GetSysColor(COLOR_INFOTEXT);
    COLORREF clrText = Params.colorText != (COLORREF)-1 ? Params.colorText : ::GetSysColor(COLOR_INFOTEXT);
    FillBackground(pDC, rectClient, clrText, clrLine);
    // A text colour that does not read on the face just drawn (a platform theme may give light grey on white) gives
    // way to black or white.
    if (!rectText.IsRectEmpty()) {
        // The samples must be taken after the fill and before the border, icon or text is drawn,
        // or they could hit something other than the face.
        const COLORREF clrTop = pDC->GetPixel(rectText.left, rectText.top);
        const COLORREF clrBottom = pDC->GetPixel(rectText.left, rectText.bottom - 1);
        if (clrTop != CLR_INVALID && clrBottom != CLR_INVALID)
            clrText = CUIXDrawManager::GetReadableTextColor(clrText, clrTop, clrBottom);
    }

    CPen pen(PS_SOLID, 1, clrLine);
    // Both the sloped border and the separator draw with this pen. It is selected out again at the
    // end, since a pen must not be destroyed while a DC holds it.
    CPen* pOldPen = pDC->SelectObject(&pen);
    DrawBorder(pDC, rectClient, clrLine);

    int nIconBottom = 0;
    if (IconSize != CSize(0, 0) && Params.drawIcon) {
        CRect rectIcon(rectText.TopLeft(), IconSize);
        DrawIcon(pDC, rectIcon);
        rectText.left += IconSize.cx + Margin.cx;
        nIconBottom = rectIcon.bottom + Margin.cy;
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    const CSize sizeLabel = DrawLabel(pDC, rectText, FALSE);
    // With a margin of 4 the description starts 6 below the label and the separator lies 2 above
    // it.
    int y = rectText.top + sizeLabel.cy + (3 * Margin.cy) / 2;
    if (HasDescription()) {
        CRect rectDescription = rectText;
        rectDescription.top = y;
        if (Params.drawSeparator)
            DrawSeparator(pDC, rectDescription.left, rectDescription.right, rectDescription.top - Margin.cy / 2);
        const CSize sizeDescription = DrawDescription(pDC, rectDescription, FALSE);
        y += sizeDescription.cy + Margin.cy;
    }
    if (!HelpHint.IsEmpty()) {
        // The hint spans the full width, so it must clear the icon as well as the text.
        y = std::max(y, nIconBottom);
        const COLORREF clrHintLine = Params.colorBorder != (COLORREF)-1
                                         ? Params.colorBorder
                                         : CUIXVisualManager::GetInstance()->GetToolTipBorderColor();
        CUIXDrawManager(*pDC).DrawLine(rectClient.left + 1, y, rectClient.right - 2, y, clrHintLine);
        CRect rectHint = rectClient;
        rectHint.top = y;
        rectHint.DeflateRect(Margin.cx, 0);
        DrawHelpHint(pDC, rectHint, FALSE);
    }
    pDC->SelectObject(pOldPen);
}

// Only the manager's fill, used when the record has no fill colour, can change the two colours;
// the other branches leave the caller's values.
void CUIXToolTipCtrl::FillBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine)
{
    if (Params.colorFill == (COLORREF)-1) {
        CUIXVisualManager::GetInstance()->OnFillToolTip(pDC, this, rect, &clrText, &clrLine);
    } else if (Params.colorFillGradient == (COLORREF)-1) {
        CBrush brush(Params.colorFill);
        pDC->FillRect(rect, &brush);
    } else {
        CUIXDrawManager(*pDC).FillGradientAtAngle(rect, Params.colorFillGradient, Params.colorFill,
                                                  Params.gradientAngle == -1 ? kDefaultGradientAngle
                                                                             : Params.gradientAngle);
    }
}

CString CUIXToolTipCtrl::GetLabel()
{
    CString strText;
    GetWindowText(strText);
    return strText;
}

void CUIXToolTipCtrl::DrawBorder(CDC* pDC, CRect rect, COLORREF clrLine)
{
    const int cx = CornerSize.cx / 2;
    const int cy = CornerSize.cy / 2;
    // A corner size of 0 or 1 halves to 0 and gives a plain rectangle.
    if (cx == 0 || cy == 0) {
        pDC->Draw3dRect(rect, clrLine, clrLine);
        return;
    }
    // Draws a closed outline with cut corners in the pen the caller selected. For a corner size of
    // 6 and a width of 100, the top edge runs from 3 to 96 and the slope ends at 99, 3.
    pDC->MoveTo(rect.left + cx, rect.top);
    pDC->LineTo(rect.right - cx - 1, rect.top);
    pDC->LineTo(rect.right - 1, rect.top + cy);
    pDC->LineTo(rect.right - 1, rect.bottom - cy - 1);
    pDC->LineTo(rect.right - cx - 1, rect.bottom - 1);
    pDC->LineTo(rect.left + cx, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.bottom - cy - 1);
    pDC->LineTo(rect.left, rect.top + cy);
    pDC->LineTo(rect.left + cx, rect.top);
}

BOOL CUIXToolTipCtrl::DrawIcon(CDC* pDC, CRect rect)
{
    if (RibbonElement != NULL) {
        if (CUIXRibbonButton* pButton = DYNAMIC_DOWNCAST(CUIXRibbonButton, RibbonElement))
            pButton->DrawImageEnabled(pDC, RibbonImageKind, rect);
        return TRUE;
    }
    if (ToolButton == NULL)
        return FALSE;
    CUIXToolBarImages* pImages = ToolImages;
    if (CUIXToolBar* pBar = DYNAMIC_DOWNCAST(CUIXToolBar, ToolButton->ParentWnd))
        pBar->SelectButtonImages(ToolButton, pImages);
    if (pImages == NULL)
        return FALSE;
    UIX_IMAGE_DRAW_STATE state;
    state.useLightCopy = CUIXVisualManager::GetInstance()->IsLightImageMode();
    pImages->BeginDraw(state);
    // This is the toolbar's live button, and LargeIcons is shared by all toolbars. The values are
    // changed for one draw call and must all be put back before returning. Style 0 keeps out the
    // pressed or checked look, and ShowText off keeps out the caption.
    const UINT nStyle = ToolButton->Style;
    const BOOL bShowText = ToolButton->ShowText;
    const BOOL bShowImage = ToolButton->ShowImage;
    const BOOL bLargeIcons = CUIXToolBar::LargeIcons;
    ToolButton->ShowText = FALSE;
    ToolButton->ShowImage = TRUE;
    ToolButton->Style = 0;
    CUIXToolBar::LargeIcons = FALSE;
    // The qualified name bypasses virtual dispatch, so a derived button's own OnDraw does not run
    // here.
    ToolButton->CUIXToolbarButton::OnDraw(pDC, rect, pImages, TRUE, FALSE, FALSE, TRUE, TRUE);
    ToolButton->Style = nStyle;
    ToolButton->ShowText = bShowText;
    ToolButton->ShowImage = bShowImage;
    CUIXToolBar::LargeIcons = bLargeIcons;
    pImages->EndDraw(state);
    return TRUE;
}

CSize CUIXToolTipCtrl::DrawLabel(CDC* pDC, CRect rect, BOOL bCalcOnly)
{
    const CString strText = ExpandTabs(GetLabel());
    const BOOL bDescription = HasDescription();
    // The label is bold only as a heading over a description. The same choice is made when
    // measuring and painting, which keeps the sizes equal.
    CFont* pOldFont = pDC->SelectObject(Params.boldLabel && bDescription ? &g_uixGlobalData.fontBold
                                                                         : &g_uixGlobalData.fontTooltip);
    CSize size(0, 0);
    // GetTextExtent does not break lines, so a label with line breaks is measured by DrawText,
    // which adjusts the local rectangle.
    if (strText.Find(_T('\n')) >= 0) {
        const int nHeight = pDC->DrawText(strText, rect, DT_NOPREFIX | (bCalcOnly ? DT_CALCRECT : 0));
        size = CSize(rect.Width(), nHeight);
    } else if (bCalcOnly) {
        size = pDC->GetTextExtent(strText);
    } else {
        UINT uiFormat = DT_SINGLELINE | DT_NOCLIP;
        // Centred only when the label is alone; otherwise it would slide into the space of the
        // parts below it.
        if (!bDescription && HelpHint.IsEmpty())
            uiFormat |= DT_VCENTER;
        if (RibbonElement != NULL)
            uiFormat |= DT_NOPREFIX;
        const int nHeight = pDC->DrawText(strText, rect, uiFormat);
        size = CSize(rect.Width(), nHeight);
    }
    pDC->SelectObject(pOldFont);
    return size;
}

CSize CUIXToolTipCtrl::DrawDescription(CDC* pDC, CRect rect, BOOL bCalcOnly)
{
    if (!Params.drawDescription)
        return CSize(0, 0);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontTooltip);
    const int nFixed = GetDescriptionWidth();
    // The icon column comes out of the fixed width: 200 with an icon of 16 and a margin of 6
    // leaves 178 for text. The right edge is computed from the left one, so lines wrap alike in
    // measuring and painting although the callers pass different rectangles.
    if (nFixed > 0 && IconSize.cx <= kLargeIconWidth) {
        rect.right = rect.left + nFixed;
        if (IconSize.cx > 0 && Params.drawIcon)
            rect.right -= IconSize.cx + Margin.cx;
    } else {
        rect.right = rect.left + Params.maxDescriptionWidth;
    }
    const int nHeight = pDC->DrawText(Description, rect, DT_WORDBREAK | (bCalcOnly ? DT_CALCRECT : 0));
    pDC->SelectObject(pOldFont);
    return CSize(rect.Width(), nHeight);
}

void CUIXToolTipCtrl::DrawSeparator(CDC* pDC, int x1, int x2, int y)
{
    // Uses the pen OnPaint has selected.
    pDC->MoveTo(x1, y);
    pDC->LineTo(x2, y);
}

CSize CUIXToolTipCtrl::DrawHelpHint(CDC* pDC, CRect rect, BOOL bCalcOnly)
{
    // A zero size tells SizeAndPlace to reserve no hint row.
    if (HelpHint.IsEmpty())
        return CSize(0, 0);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontTooltip);
    const int nHeight = pDC->DrawText(HelpHint, rect, DT_SINGLELINE | DT_VCENTER | (bCalcOnly ? DT_CALCRECT : 0));
    pDC->SelectObject(pOldFont);
    return CSize(rect.Width(), nHeight);
}
