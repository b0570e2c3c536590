// The toolbar's painting and mouse: the paint pass with the image strip of every button, hot and pressed
// tracking, command clicks, and the customize-mode selection, drag and stretch of buttons.
#include "UIXToolBar.h"

#include "UIXControlBar.h"
#include "UIXCustomizeButton.h"
#include "UIXDrawOnGlass.h"
#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXMiniFrameWnd.h"
#include "UIXTabWnd.h"
#include "UIXToolbarButton.h"
#include "UIXToolbarMenuButton.h"
#include "UIXToolbarSystemMenuButton.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include <afxole.h>
#include <afxpriv.h>

#include <memory>

namespace {

// A control button is stretched when the click lies this close to its right edge.
const int kStretchGrip = 6;
// Stretch feedback and a stretch need the mouse this far right of the button's left edge.
const int kStretchMin = 4;
const UINT kMenuHoverTimer = 20;

BOOL HasImages(const CUIXToolBarImages* pImages)
{
    return pImages != NULL && pImages->GetCount() > 0;
}

// A drop-down button presses even while disabled (its arrow still opens the list).
BOOL IsDropDownButton(const CUIXToolbarButton* pButton)
{
    return lstrcmpA(pButton->GetRuntimeClass()->m_lpszClassName, "CUIXDropDownToolbarButton") == 0;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Painting

BOOL CUIXToolBar::IsButtonHighlighted(int iButton) const
{
    if (CustomizeMode && !Locked)
        return FALSE;
    if (MenuMode)
        return iButton == HotIndex;
    return iButton == (PressedIndex >= 0 ? PressedIndex : HotIndex);
}

// The strips of one paint: the normal, inactive and disabled strips for the bar's kind and mode, and the menu
// strips.
struct CUIXToolBar::PaintStrips
{
    CUIXToolBarImages* Normal;
    CUIXToolBarImages* Inactive;
    CUIXToolBarImages* Disabled;
    CUIXToolBarImages* Menu;
    CUIXToolBarImages* DisabledMenu;
};

CUIXToolBar::PaintStrips CUIXToolBar::ChoosePaintStrips()
{
    PaintStrips strips;
    if (Locked) {
        BOOL bLarge = LargeIcons && !MenuMode && LockedLargeImages.GetCount() > 0;
        strips.Normal = bLarge ? &LockedLargeImages : &LockedImages;
        strips.Inactive = bLarge ? &LockedLargeInactiveImages : &LockedInactiveImages;
        strips.Disabled = bLarge ? &LockedLargeDisabledImages : &LockedDisabledImages;
        strips.Menu = &LockedMenuImages;
        strips.DisabledMenu = &LockedMenuDisabledImages;
    } else {
        BOOL bLarge = !MenuMode && LargeIcons && LargeImages.GetCount() > 0;
        strips.Normal = bLarge ? &LargeImages : &Images;
        strips.Inactive = bLarge ? &LargeInactiveImages : &InactiveImages;
        strips.Disabled = bLarge ? &LargeDisabledImages : &DisabledImages;
        strips.Menu = &MenuImages;
        strips.DisabledMenu = &DisabledMenuImages;
    }
    return strips;
}

CUIXToolBarImages* CUIXToolBar::ChooseButtonStrip(const PaintStrips& strips, CUIXToolbarButton* pButton, int iIndex,
                                                  BOOL bHighlighted, BOOL bDisabled, BOOL& bDisabledImages)
{
    bDisabledImages = FALSE;
    if (pButton->IsUserImage)
        return pButton->GetImageIndex() >= 0 ? UserImages : NULL;
    if (!MenuMode) {
        if (bDisabled && HasImages(strips.Disabled)) {
            bDisabledImages = TRUE;
            return strips.Disabled;
        }
        BOOL bPressed = iIndex == PressedIndex || (pButton->Style & TBBS_PRESSED) != 0;
        if (!bHighlighted && !bPressed && !pButton->IsDroppedDown() && HasImages(strips.Inactive))
            return strips.Inactive;
        return strips.Normal;
    }
    if (bDisabled && HasImages(strips.DisabledMenu)) {
        bDisabledImages = TRUE;
        return strips.DisabledMenu;
    }
    if (HasImages(strips.Menu))
        return strips.Menu;
    if (bDisabled && HasImages(strips.Disabled)) {
        bDisabledImages = TRUE;
        return strips.Disabled;
    }
    return strips.Normal;
}

double CUIXToolBar::GetPaintScale() const
{
    const BOOL bDontScale = Locked ? LockedDontScale : DontScaleImages;
    return bDontScale ? 1.0 : g_uixGlobalData.GetDisplayScale();
}

CSize CUIXToolBar::GetPaintImageSize(double dScale) const
{
    CSize size = MenuMode ? MenuImageSize : GetImageSize();
    if (dScale == 1.0)
        return size; // an unset menu size (-1, -1) draws a strip at its own size
    if (MenuMode && size == CSize(-1, -1))
        size = dScale > 1.0 && LargeIconsAllowed ? DefaultImageSize : GetImageSize();
    return CSize((int)(size.cx * dScale + 0.5), (int)(size.cy * dScale + 0.5));
}

void CUIXToolBar::PrepareStripForPaint(CUIXToolBarImages& strip, double dScale)
{
    // Strips are made at 100%; the first paint at another scale resamples them once and for all, which drops
    // their derived copies.
    if (dScale != 1.0 && strip.GetScale() == 1.0 && strip.ScaleSmooth(dScale) && strip.GetScale() != 1.0)
        strip.derivedFaceColor = (COLORREF)-1;
    // The faded and shadow copies are tinted against the button face: a new face colour needs new copies. A
    // 32-bpp strip casts its shadow through its alpha and keeps no silhouette copy.
    const COLORREF colorFace = g_uixGlobalData.colorButtonFace;
    if (strip.derivedFaceColor != colorFace) {
        strip.derivedFaceColor = colorFace;
        strip.CreateDerivedImage(0);
        if (strip.GetBitsPerPixel() < 32)
            strip.CreateDerivedImage(1);
    }
}

void CUIXToolBar::DoPaint(CDC* pDCPaint)
{
    // Texts and glyphs keep their alpha on a bar that lies on glass.
    CUIXDrawOnGlass glass(IsAeroMode());
    CRect rectClip;
    pDCPaint->GetClipBox(rectClip);
    CRect rectClient;
    GetClientRect(rectClient);
    const BOOL bHorz = IsLayoutHorizontal();
    // A bitmap target (the bar's own paint buffer, an animation frame) needs no second buffer; its state is
    // given back as it was.
    const BOOL bBuffered = ::GetObjectType(pDCPaint->GetSafeHdc()) == OBJ_MEMDC;
    std::unique_ptr<CUIXMemDC> pMemDC(bBuffered ? NULL : new CUIXMemDC(*pDCPaint, this));
    CDC* pDC = bBuffered ? pDCPaint : &pMemDC->GetDC();
    struct SavedState
    {
        CDC* dc;
        int state;
        ~SavedState()
        {
            if (state != 0)
                dc->RestoreDC(state);
        }
    } saved = {pDC, bBuffered ? pDC->SaveDC() : 0};

    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (GetStyle() & TBSTYLE_TRANSPARENT)
        Impl.DrawParentBackground(pDC);
    else
        pManager->OnFillBarBackground(pDC, this, rectClient, rectClip, FALSE);
    DrawBackgroundExtras(pDC);
    pDC->SetTextColor(g_uixGlobalData.colorButtonText);
    pDC->SetBkMode(TRANSPARENT);

    PaintStrips strips = ChoosePaintStrips();
    const BOOL bDrawImages = HasImages(strips.Normal);
    const double dScale = GetPaintScale();
    const CSize sizeImage = GetPaintImageSize(dScale);
    UIX_IMAGE_DRAW_STATE drawState;
    drawState.useLightCopy = pManager->IsLightImageMode();
    CUIXToolBarImages* pStrip = bDrawImages ? strips.Normal : NULL;
    if (pStrip != NULL) {
        PrepareStripForPaint(*pStrip, dScale);
        if (!pStrip->BeginDraw(drawState, sizeImage.cx, sizeImage.cy, pManager->fadeInactiveImages))
            return; // the background only
    }
    CFont* pOldFont = SelectLayoutFont(pDC, bHorz);
    // A bar with idle images of its own shows them as they are, not faded once more; the look gets its
    // setting back when the paint ends.
    struct FadeSetting
    {
        CUIXVisualManager* manager;
        BOOL saved;
        ~FadeSetting() { manager->fadeInactiveImages = saved; }
    } fade = {pManager, pManager->fadeInactiveImages};
    if (HasImages(strips.Inactive))
        pManager->fadeInactiveImages = FALSE;

    int i = 0;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL; i++) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (pButton == NULL)
            break;
        if (pButton->Style & TBBS_SEPARATOR) {
            CRect rect;
            GetButtonInvalidateRect(pButton, rect, bHorz);
            CRect rectMeet;
            if (rectMeet.IntersectRect(rect, rectClip) && !pButton->IsHidden)
                DrawSeparator(pDC, rect, pButton->Wrap && bHorz ? FALSE : bHorz);
            continue;
        }
        CRect rect = pButton->Rect;
        CRect rectMeet;
        if (!rectMeet.IntersectRect(rect, rectClip) || !pDC->RectVisible(rect))
            continue;
        const BOOL bHighlighted = IsButtonHighlighted(i);
        const BOOL bDisabled = (pButton->Style & TBBS_DISABLED) && !CustomizeMode;
        BOOL bDisabledImages = FALSE;
        if (bDrawImages) {
            CUIXToolBarImages* pChosen =
                ChooseButtonStrip(strips, pButton, i, bHighlighted, bDisabled, bDisabledImages);
            if (pChosen == NULL)
                pChosen = pStrip;
            SelectButtonImages(pButton, pChosen);
            if (pChosen != pStrip && pChosen != NULL) {
                pStrip->EndDraw(drawState);
                pStrip = pChosen;
                PrepareStripForPaint(*pStrip, dScale);
                pStrip->BeginDraw(drawState, sizeImage.cx, sizeImage.cy, pManager->fadeInactiveImages);
            }
        }
        DrawButton(pDC, pButton, bDrawImages ? pStrip : NULL, bHighlighted, bDisabledImages);
    }

    if (SelectedIndex >= GetCount())
        SelectedIndex = -1;
    CUIXToolbarButton* pSelected = GetButton(SelectedIndex);
    if ((CustomizeMode || AltCustomizing) && SelectedToolBar == this && !Locked && pSelected != NULL &&
        pSelected->CanBeStored()) {
        // Two nested one-pixel frames mark the selected button.
        CRect rect = pSelected->Rect;
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarText, g_uixGlobalData.colorBarText);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_uixGlobalData.colorBarText, g_uixGlobalData.colorBarText);
    }
    if (DragMarkerIndex >= 0 && !DragMarkerRect.IsRectEmpty())
        DrawDragMarker(pDC);
    pDC->SelectObject(pOldFont);
    if (pStrip != NULL)
        pStrip->EndDraw(drawState);
}

BOOL CUIXToolBar::DrawButton(CDC* pDC, CUIXToolbarButton* pButton, CUIXToolBarImages* pImages, BOOL bHighlighted,
                             BOOL bDrawDisabledImages)
{
    if (!pButton->Visible || pButton->IsHidden || !pDC->RectVisible(&pButton->Rect))
        return TRUE;
    BOOL bCustomize = CustomizeMode && !AltCustomizing && !Locked;
    pButton->OnDraw(pDC, pButton->Rect, pImages, IsLayoutHorizontal(), bCustomize, bHighlighted, DrawButtonBorders,
                    GrayDisabledButtons && !bDrawDisabledImages);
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
        if (pButton == NULL || !CRect(pButton->Rect).PtInRect(point) || pButton->IsHidden)
            continue;
        return (pButton->Style & TBBS_SEPARATOR) ? -1 : i;
    }
    return -1;
}

BOOL CUIXToolBar::HandleButtonClick(CUIXToolbarButton*)
{
    return FALSE;
}

void CUIXToolBar::ReleaseCaptureToSaved()
{
    // A bar that held the capture before the press (a popup keypad) keeps it.
    if (SavedCapture != this && GetCapture() == this) {
        ::ReleaseCapture();
        if (SavedCapture->GetSafeHwnd() != NULL)
            SavedCapture->SetCapture();
    }
    SavedCapture = NULL;
}

void CUIXToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    int iIndex = HitTest(point);
    if (CustomizeMode && SelectedToolBar != this) {
        if (SelectedToolBar != NULL && SelectedToolBar->GetSafeHwnd() != NULL) {
            int iOld = SelectedToolBar->SelectedIndex;
            SelectedToolBar->SelectedIndex = -1;
            SelectedToolBar->InvalidateButton(iOld);
        }
        SelectedToolBar = this;
    }
    if (!CustomizeMode)
        if (CUIXControlBar* pParentBar = DYNAMIC_DOWNCAST(CUIXControlBar, GetParent()))
            pParentBar->SetFocus();

    if (iIndex < 0) {
        PressedIndex = -1;
        if (CustomizeMode && !Locked) {
            int iOld = SelectedIndex;
            SelectedIndex = -1;
            if (InvalidateButton(iOld) != NULL)
                UpdateWindow();
            SetHighlightedButton(-1);
        }
        if (CanFloat())
            ::SetCursor(g_uixGlobalData.GetSizeAllCursor());
        CUIXBaseToolBar::OnLButtonDown(nFlags, point);
        return;
    }

    AltCustomizing = FALSE;
    if (AltCustomization && IsAltCustomizeAllowed() && !CustomizeMode && (::GetAsyncKeyState(VK_MENU) & 0x8000)) {
        AltCustomizing = TRUE;
        SelectedIndex = iIndex;
        HotIndex = -1;
        SelectedToolBar = this;
    }
    if ((!CustomizeMode && !AltCustomizing) || Locked || NoCustomize) {
        PressButton(iIndex);
        return;
    }
    CustomizeClick(iIndex, nFlags, point);
    if (AltCustomizing) {
        AltCustomizing = FALSE;
        SelectedToolBar = NULL;
        CustomizeMode = FALSE;
        if (GetSafeHwnd() != NULL)
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    }
}

void CUIXToolBar::PressButton(int iIndex)
{
    PressedIndex = iIndex;
    UpdateButton(iIndex);
    CUIXToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || ((pButton->Style & TBBS_DISABLED) && !IsDropDownButton(pButton))) {
        PressedIndex = -1;
        return;
    }
    pButton->SetStyle(pButton->Style | TBBS_PRESSED);
    InvalidateButton(iIndex);
    UpdateWindow();
    ShowCommandMessageString(pButton->CommandId);
    BOOL bWasDroppedDown = pButton->IsDroppedDown();
    HWND hWnd = m_hWnd;
    if (!pButton->OnClick(this, FALSE)) {
        // Only a window object that outlives this message can be remembered.
        SavedCapture = CWnd::FromHandlePermanent(::GetCapture());
        if (SavedCapture != this)
            SetCapture();
        return;
    }
    // The button handled the click itself (a menu button opened its popup).
    if (!::IsWindow(hWnd))
        return;
    BOOL bStillHere = ButtonToIndex(pButton) >= 0;
    if (bStillHere)
        pButton->SetStyle(pButton->Style & ~TBBS_PRESSED);
    PressedIndex = -1;
    HotIndex = -1;
    SetHighlightedButton(-1);
    if (bStillHere) {
        InvalidateButton(ButtonToIndex(pButton));
        UpdateWindow();
        if (pButton->IsDroppedDown() != bWasDroppedDown) {
            LONG idChild = ButtonToIndex(pButton) + 1;
            g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hWnd, OBJID_CLIENT, idChild);
            g_uixGlobalData.CallNotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, idChild);
        }
    }
}

void CUIXToolBar::CustomizeClick(int iIndex, UINT nFlags, CPoint point)
{
    int iOld = SelectedIndex;
    SelectedIndex = iIndex;
    CUIXToolbarButton* pButton = GetButton(iIndex);
    CRect rect = pButton->Rect;
    InvalidateButton(iOld);
    DragButton = pButton;
    DragCopy = (nFlags & MK_CONTROL) != 0;
    if (!pButton->IsEditable()) {
        SelectedIndex = -1;
        DragButton = NULL;
        InvalidateButton(iOld);
        return;
    }
    InvalidateButton(iIndex);
    UpdateWindow();
    if (pButton->CanBeStretched() && point.x > rect.right - kStretchGrip && !AltCustomizing) {
        Stretching = TRUE;
        StretchRect = rect;
        if (pButton->GetHwnd() != NULL)
            StretchRect.InflateRect(2, 2);
        SavedCapture = CWnd::FromHandlePermanent(::GetCapture());
        SetCapture();
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        return;
    }
    if (!pButton->CanBeStored() || !pButton->OnBeforeDrag()) {
        DragButton = NULL;
        return;
    }
    DragButtonAway(iIndex, pButton);
}

void CUIXToolBar::DragButtonAway(int iIndex, CUIXToolbarButton* pButton)
{
    COleDataSource* pSource = new COleDataSource;
    if (!pButton->PrepareDrag(*pSource)) {
        pSource->InternalRelease();
        DragButton = NULL;
        return;
    }
    ShowCommandMessageString(pButton->CommandId);
    DropSource.DragStarted = FALSE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    DragStartPoint = ptCursor;
    if (AltCustomizing)
        CustomizeMode = TRUE;
    CRect rectStart = pButton->Rect;
    HWND hWnd = m_hWnd;
    DROPEFFECT effect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &rectStart, &DropSource);
    if (!::IsWindow(hWnd)) {
        if (AltCustomizing) {
            CustomizeMode = FALSE;
            AltCustomizing = FALSE;
            SelectedToolBar = NULL;
        }
        pSource->InternalRelease();
        return;
    }
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    if (!DropSource.DragStarted || rectStart.PtInRect(ptCursor)) {
        HotIndex = iIndex;
        SetHighlightedButton(iIndex);
    } else if (effect == DROPEFFECT_COPY || DragButton == NULL || DropSource.EscapePressed ||
               !OnBeforeRemoveButton(pButton, effect)) {
        InvalidateRect(rectStart);
    } else {
        RemoveButton(iIndex);
        AdjustLocations();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
        AdjustSizeImmediate(TRUE);
        if (GetParent() != NULL)
            GetParent()->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
        if (!AltCustomizing) {
            RecalcLayout();
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
        }
    }
    DragButton = NULL;
    DragStartPoint = CPoint(-1, -1);
    pSource->InternalRelease();
}

void CUIXToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (IsDragMode()) {
        CUIXBaseToolBar::OnMouseMove(nFlags, point);
        return;
    }
    if (CustomizeMode && !Locked) {
        if (Stretching && DragButton != NULL && point.x - CRect(DragButton->Rect).left > kStretchMin) {
            CRect rectOld = StretchRect;
            StretchRect.right = point.x;
            CClientDC dc(this);
            dc.DrawDragRect(StretchRect, CSize(2, 2), rectOld, CSize(2, 2));
        }
        if (Stretching)
            ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        return;
    }
    if (point == LastMousePoint)
        return;
    LastMousePoint = point;

    int iOldHot = HotIndex;
    HotIndex = HitTest(point);
    // Over no button with none hot before and the leave already tracked, the focused bar's early return and the
    // rest of this handler leave the same state: the focus (a round trip to the window system) is asked only when
    // the two differ.
    const BOOL bNothingChanges = HotIndex == -1 && iOldHot == -1 && Tracking;
    if (HighlightOnFocus && HotIndex == -1 && !bNothingChanges && GetFocus() == this) {
        HotIndex = iOldHot;
        return;
    }
    CUIXToolbarButton* pHot = GetButton(HotIndex);
    if (pHot != NULL && (pHot->Style & TBBS_SEPARATOR || ((pHot->Style & TBBS_DISABLED) && !CanHighlightDisabledButtons())))
        HotIndex = -1;
    if (MenuMode && g_uixGlobalData.accessibilityOn && HotIndex == -1) {
        int iUnder = HitTest(point);
        if (iUnder >= 0 && iUnder != LastHoverIndex) {
            LastHoverIndex = iUnder;
            SetTimer(kMenuHoverTimer, 500, NULL);
        }
    }
    if (!Tracking) {
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        Tracking = ::TrackMouseEvent(&track);
    }
    if (HotIndex != iOldHot)
        OnHotChanged(iOldHot);
    CUIXBaseToolBar::OnMouseMove(nFlags, point);
}

void CUIXToolBar::OnHotChanged(int iOldHot)
{
    BOOL bPressed = PressedIndex >= 0;
    if (HotIndex == -1 || (!MenuMode && bPressed && HotIndex != PressedIndex)) {
        if ((MenuMode ? HotIndex == -1 : !bPressed) && !IsHelpMode())
            ShowCommandMessageString((UINT)-1);
    } else if (CUIXToolbarButton* pHot = GetButton(HotIndex))
        ShowCommandMessageString(pHot->CommandId);

    // A pressed button looks pressed only while the mouse is over it.
    if (CUIXToolbarButton* pPressed = GetButton(PressedIndex)) {
        UINT nStyle = HotIndex == PressedIndex ? (pPressed->Style | TBBS_PRESSED) : (pPressed->Style & ~TBBS_PRESSED);
        if (nStyle != pPressed->Style)
            SetButtonStyle(PressedIndex, nStyle);
    }
    BOOL bRedrawn = FALSE;
    if (MenuMode || !bPressed || iOldHot == PressedIndex)
        bRedrawn |= InvalidateButton(iOldHot) != NULL;
    if (MenuMode || !bPressed || HotIndex == PressedIndex) {
        bRedrawn |= InvalidateButton(HotIndex) != NULL;
        if (MenuMode && g_uixGlobalData.accessibilityOn && HotIndex >= 0 && HotIndex != LastHoverIndex) {
            KillTimer(kMenuHoverTimer);
            SetTimer(kMenuHoverTimer, 500, NULL);
        }
    }
    SetHighlightedButton(HotIndex, FALSE);
    if (bRedrawn)
        UpdateWindow();
}

void CUIXToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (CustomizeMode && !Locked) {
        if (Stretching)
            FinishStretch(point);
        CUIXBaseToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    if (IsDragMode()) {
        CUIXBaseToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    if (PressedIndex < 0) {
        if (HitTest(point) < 0) {
            CUIXBaseToolBar::OnLButtonUp(nFlags, point);
            LastMousePoint = CPoint(-1, -1);
            OnMouseMove(0, point);
        }
        return;
    }
    // The click's command may close the menu this bar is part of, which deletes the bar with its window: nothing of
    // it is read then.
    const HWND hWnd = m_hWnd;
    ReleaseClick(point);
    if (::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this) {
        LastMousePoint = CPoint(-1, -1);
        OnMouseMove(0, point);
    }
}

void CUIXToolBar::ReleaseClick(CPoint point)
{
    const int iPressed = PressedIndex;
    CUIXToolbarButton* pButton = GetButton(iPressed);
    ReleaseCaptureToSaved();
    HotIndex = HitTest(point);
    if (pButton == NULL)
        return;
    const BOOL bOverButton = HotIndex == iPressed;
    UINT uiCmd = 0;
    if (bOverButton) {
        UpdateButton(iPressed);
        if ((pButton->Style & TBBS_DISABLED) == 0) {
            uiCmd = pButton->CommandId;
            if (pButton->Style & TBBS_CHECKBOX) {
                UINT nStyle = pButton->Style;
                if (nStyle & TBBS_INDETERMINATE)
                    nStyle &= ~TBBS_INDETERMINATE;
                pButton->SetStyle(nStyle ^ TBBS_CHECKED);
            }
        }
    }
    if (!IsHelpMode())
        ShowCommandMessageString((UINT)-1);
    PressedIndex = -1;
    HotIndex = -1;

    // The command may close the bar or take the button away: nothing of either is touched after it then.
    HWND hWnd = m_hWnd;
    if (bOverButton && !HandleButtonClick(pButton) && uiCmd != 0 && uiCmd != (UINT)-1) {
        InvalidateButton(iPressed);
        UpdateWindow();
        AddCommandUsage(uiCmd);
        if (!pButton->OnClickUp()) {
            CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
            if (pTools == NULL || !pTools->InvokeTool(uiCmd))
                if (CWnd* pTarget = GetCommandTarget())
                    pTarget->SendMessage(WM_COMMAND, uiCmd);
        }
    } else if (::IsWindow(hWnd) && GetButton(iPressed) == pButton)
        pButton->OnCancelClick();
    if (!::IsWindow(hWnd) || GetButton(iPressed) != pButton)
        return;
    SetButtonStyle(iPressed, pButton->Style & ~TBBS_PRESSED);
    UpdateButton(iPressed);
    InvalidateButton(iPressed);
    UpdateWindow();
}

void CUIXToolBar::FinishStretch(CPoint point)
{
    if (DragButton != NULL) {
        CRect rect = DragButton->Rect;
        if (point.x - rect.left > kStretchMin && abs(point.x - rect.right) > kStretchGrip) {
            DragButton->OnSize(point.x - rect.left);
            RecalcLayout();
        }
    }
    StretchRect.SetRectEmpty();
    DragButton = NULL;
    Stretching = FALSE;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    ReleaseCaptureToSaved();
    AdjustSizeImmediate(TRUE);
}

void CUIXToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    CUIXBaseToolBar::OnRButtonDown(nFlags, point);
    // A bar inside another bar (a tab page of a docking bar) makes its host the active bar.
    if (!CustomizeMode && GetSafeHwnd() != NULL)
        if (CWnd* pParent = GetParent())
            if (pParent->IsKindOf(RUNTIME_CLASS(CUIXControlBar)))
                pParent->SetFocus();
}

void CUIXToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The child's icon on a menu bar closes the child on a double click and takes no press after it.
    if (CUIXToolbarButton* pButton = GetButton(HitTest(point))) {
        // Closing the child takes the icon away: nothing of it is touched after its double click.
        const BOOL bChildIcon = pButton->IsKindOf(RUNTIME_CLASS(CUIXToolbarSystemMenuButton));
        pButton->OnDblClk(this);
        if (!bChildIcon)
            OnLButtonDown(nFlags, point);
        return;
    }
    // Off the buttons a docked bar floats where it floated last, and a floating one goes back to its dock place.
    if (CUIXMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        pMiniFrame->DockToRecentPos();
        return;
    }
    CUIXBaseToolBar::OnLButtonDblClk(nFlags, point);
}

void CUIXToolBar::OnCancelMode()
{
    CUIXBaseToolBar::OnCancelMode();
    if (Stretching) {
        DragButton = NULL;
        Stretching = FALSE;
        StretchRect.SetRectEmpty();
        ReleaseCaptureToSaved();
    }
    if (PressedIndex >= 0 || HotIndex >= 0) {
        if (CUIXToolbarButton* pPressed = GetButton(PressedIndex)) {
            if (GetCapture() == this)
                ReleaseCaptureToSaved();
            pPressed->SetStyle(pPressed->Style & ~TBBS_PRESSED);
        }
        PressedIndex = -1;
        HotIndex = -1;
        SetHighlightedButton(-1);
    }
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;)
        ((CUIXToolbarButton*)Buttons.GetNext(pos))->OnCancelMode();
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

LRESULT CUIXToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    // Help mode keeps its cursor; a menu bar whose item has its menu open keeps that item lit.
    if (IsHelpMode() || (MenuMode && !CustomizeMode && GetDroppedDownMenu() != NULL))
        return 0;
    Tracking = FALSE;
    LastMousePoint = CPoint(-1, -1);
    // A bar hosted in a tab window counts the tab window and its parent as itself for the focus.
    const HWND hFocus = ::GetFocus();
    BOOL bFocusInside = hFocus != NULL && hFocus == GetSafeHwnd();
    CWnd* pParent = GetParent();
    if (!bFocusInside && hFocus != NULL && DYNAMIC_DOWNCAST(CUIXTabWnd, pParent) != NULL)
        bFocusInside = hFocus == pParent->GetSafeHwnd() || hFocus == ::GetParent(pParent->GetSafeHwnd());
    if (HotIndex < 0) {
        ShowCommandMessageString((UINT)-1);
        return 0;
    }
    if (bFocusInside || KeepsHighlightOnMouseLeave())
        return 0;
    const int iOldHot = HotIndex;
    HotIndex = -1;
    SetHighlightedButton(-1);
    CUIXToolbarButton* pOldHot = InvalidateButton(iOldHot);
    UpdateWindow();
    CUIXToolbarMenuButton* pOldMenu = DYNAMIC_DOWNCAST(CUIXToolbarMenuButton, pOldHot);
    if (pOldMenu == NULL || pOldMenu->PopupMenu == NULL)
        ShowCommandMessageString((UINT)-1);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Embedded controls

BOOL CUIXToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CustomizeMode && !Locked)
        return CUIXBaseToolBar::OnCommand(wParam, lParam);
    HWND hWndControl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    BOOL bAccelerator = FALSE;
    if (hWndControl != NULL) {
        // A control that handles its own notification keeps it from the buttons.
        CWnd* pChild = CWnd::FromHandlePermanent(hWndControl);
        if (pChild != NULL && pChild->OnChildNotify(WM_COMMAND, wParam, lParam, NULL))
            return TRUE;
    } else if (wParam == IDCANCEL) {
        RestoreFocus();
        return TRUE;
    } else if (wParam != IDOK) {
        return CUIXBaseToolBar::OnCommand(wParam, lParam);
    } else {
        hWndControl = ::GetFocus();
        if (hWndControl == NULL)
            return FALSE;
        bAccelerator = TRUE;
        nCode = 0;
    }
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        // A combo's edit is the button's too, beside the combo.
        if (!pButton->IsOwnerOf(hWndControl))
            continue;
        const BOOL bPassed = NotifyControlCommand(pButton, bAccelerator, nCode, wParam, lParam);
        // A control's notification belongs to its button: the owner hears of it only through the button, so
        // that text a button puts into its control itself goes no further.
        return bAccelerator ? bPassed : TRUE;
    }
    return FALSE;
}

BOOL CUIXToolBar::NotifyControlCommand(CUIXToolbarButton* pButton, BOOL bAccelerator, int nNotifyCode,
                                       WPARAM /*wParam*/, LPARAM lParam)
{
    if (!bAccelerator && !pButton->NotifyCommand(nNotifyCode))
        return FALSE;
    if (CWnd* pOwner = GetOwner())
        pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(pButton->CommandId, nNotifyCode), lParam);
    return TRUE;
}

HBRUSH CUIXToolBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CUIXBaseToolBar::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd == NULL || (CustomizeMode && !Locked))
        return hBrush;
    for (POSITION pos = Buttons.GetHeadPosition(); pos != NULL;) {
        CUIXToolbarButton* pButton = (CUIXToolbarButton*)Buttons.GetNext(pos);
        if (!pButton->IsOwnerOf(pWnd->GetSafeHwnd()))
            continue;
        if (!CUIXVisualManager::GetInstance()->IsToolbarCtlColorHandled(pButton))
            return hBrush;
        HBRUSH hButtonBrush = pButton->OnCtlColor(pDC, nCtlColor);
        return hButtonBrush != NULL ? hButtonBrush : hBrush;
    }
    return hBrush;
}
