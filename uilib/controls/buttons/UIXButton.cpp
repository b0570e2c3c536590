// The push button's state machine: style, images, tooltip, mouse, keyboard and check state. Its painting is in
// UIXButtonDraw.cpp.
#include "UIXButton.h"

#include "UIXGlobalData.h"
#include "UIXMenuGlyphs.h"
#include "UIXPngImage.h"
#include "UIXPopupMenu.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolTipFactory.h"
#include "UIXWnd.h"

// Runs one control that can act as a push button, check box or radio button while the system sees
// an owner-drawn button. The button type is read from the window style into flags, and the style
// is then rewritten, so later code asks the flags and not the type bits. Mouse, keyboard and
// message handlers change a shared set of state flags (pushed, pressStarted, hot, checked,
// indeterminate) and then repaint. Painting takes its picture from ChooseImages, which looks at
// the same flags. Clicks made here reach the parent as a BN_CLICKED command, and its handler runs
// before the sending method continues.
IMPLEMENT_DYNCREATE(CUIXButton, CButton)

BEGIN_MESSAGE_MAP(CUIXButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_CANCELMODE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ENABLE()
    ON_WM_SIZE()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_GETDLGCODE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXButton::OnPrintClient)
    ON_MESSAGE(WM_SETFONT, &CUIXButton::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CUIXButton::OnGetFont)
    ON_MESSAGE(BM_GETCHECK, &CUIXButton::OnGetCheck)
    ON_MESSAGE(BM_SETCHECK, &CUIXButton::OnSetCheck)
    ON_MESSAGE(BM_SETIMAGE, &CUIXButton::OnSetImage)
    ON_MESSAGE(BM_GETIMAGE, &CUIXButton::OnGetImage)
    ON_REGISTERED_MESSAGE(UIXM_UPDATETOOLTIPS, &CUIXButton::OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXButton::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXButton::OnSetControlAero)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROBACKSTAGEMMODE, &CUIXButton::OnSetControlBackStageMode)
END_MESSAGE_MAP()

BOOL CUIXButton::themedLook = FALSE;
// Makes the default for themedLook a decision taken once per process, by the first button whose
// style is read. A later call to EnableThemedLook is therefore not overwritten.
BOOL CUIXButton::themedLookSettled = FALSE;

namespace {

// Transparent colour of bitmaps drawn on a light grey ground.
const COLORREF kSilver = RGB(192, 192, 192);

} // namespace

// An id of -1 means that no standard glyph is chosen, the same value the image release methods put
// back. The size (0, 0) likewise stands for no image.
CUIXButton::CUIXButton()
    : lookStyle(LOOK_3D), textAlignment(ALIGN_CENTER), imageOnRight(FALSE), imageOnTop(FALSE), transparent(FALSE),
      drawFocusRect(TRUE), highlightChecked(TRUE), grayDisabled(TRUE), respondOnButtonDown(FALSE),
      disableThemedLook(FALSE), visualManagerMode(FALSE), onGlass(FALSE), backstageMode(FALSE),
      doubleClicked(FALSE), pushed(FALSE), pressStarted(FALSE), hot(FALSE), mouseCaptured(FALSE),
      mouseInside(FALSE), checked(FALSE), indeterminate(FALSE), isCheckBox(FALSE), isThreeState(FALSE),
      isRadio(FALSE), isAuto(FALSE), isDefault(FALSE), textOnLeft(FALSE), showCaption(TRUE),
      autoScaleImages(FALSE), imageSize(0, 0), autoTooltip(FALSE), autoTooltipPending(FALSE), stdImageId(-1),
      stdImageDisabledId(-1), stdImageState(0), stdImageDisabledState(0), tooltip(NULL), cursor(NULL),
      pushOffset(2, 2), textColor((COLORREF)-1), hotTextColor((COLORREF)-1), faceColor((COLORREF)-1),
      managerTextColor((COLORREF)-1), font(NULL), autoRepeatPeriod(0)
{
    // Without this the control has no accessibility object of its own, and get_accRole and
    // get_accState below would not be asked.
    EnableActiveAccessibility();
}

CUIXButton::~CUIXButton()
{
    CUIXToolTipFactory::DeleteToolTip(tooltip);
    ReleaseAllImages();
}

void CUIXButton::EnableThemedLook(BOOL bOn)
{
    themedLook = bOn;
}

// A push-like check box or radio button looks like a push button, so it is not counted here.
// BS_PUSHLIKE lies outside the type bits and survives OwnerDrawStyle, which is why it can still be
// read from the live window. Before the window exists the flags alone decide.
BOOL CUIXButton::IsCheckLike() const
{
    return (isCheckBox || isRadio) && (GetSafeHwnd() == NULL || (GetStyle() & BS_PUSHLIKE) == 0);
}

//////////////////////////////////////////////////////////////////////////////
// Style

void CUIXButton::ReadButtonStyle(DWORD dwStyle)
{
    // All five flags are cleared first, so reading a second style leaves nothing over from the
    // first. A plain push button matches no case and keeps them all FALSE.
    isDefault = isCheckBox = isThreeState = isRadio = isAuto = FALSE;
    switch (dwStyle & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON:
        isDefault = TRUE;
        break;
    case BS_CHECKBOX:
        isCheckBox = TRUE;
        break;
    case BS_AUTOCHECKBOX:
        isCheckBox = isAuto = TRUE;
        break;
    case BS_RADIOBUTTON:
        isRadio = TRUE;
        break;
    case BS_3STATE:
        isCheckBox = isThreeState = TRUE;
        break;
    case BS_AUTO3STATE:
        isCheckBox = isThreeState = isAuto = TRUE;
        break;
    case BS_AUTORADIOBUTTON:
        isRadio = isAuto = TRUE;
        break;
    default:
        break;
    }
    // Alignment and text side are taken from the style for true check boxes and radio buttons;
    // other buttons keep the values they had. BS_CENTER is the mask here because it is BS_LEFT and
    // BS_RIGHT together. A style with neither bit falls to the default and is left-aligned.
    if ((isCheckBox || isRadio) && (dwStyle & BS_PUSHLIKE) == 0) {
        textOnLeft = (dwStyle & BS_LEFTTEXT) != 0;
        switch (dwStyle & BS_CENTER) {
        case BS_RIGHT:
            textAlignment = ALIGN_RIGHT;
            break;
        case BS_CENTER:
            textAlignment = ALIGN_CENTER;
            break;
        default:
            textAlignment = ALIGN_LEFT;
            break;
        }
    }
    // In a running program (a resource module is set) buttons draw through the visual manager's themed frame.
    if (!themedLookSettled) {
        // The flag is set even when themedLook is already TRUE, so an earlier
        // EnableThemedLook(TRUE) is kept and the question is not asked again.
        themedLookSettled = TRUE;
        if (!themedLook)
            EnableThemedLook(AfxGetResourceHandle() != NULL);
    }
}

// The old type cannot be read back afterwards, so ReadButtonStyle has to run on the style first.
// The result is not the same for each type: BS_AUTOCHECKBOX (3) gives 2 | 0x0B = 0x0B, which is
// BS_OWNERDRAW, but BS_3STATE (5) gives 4 | 0x0B = 0x0F, and so do BS_AUTO3STATE (6) and
// BS_RADIOBUTTON (4). OnPaint treats those types separately for this reason.
DWORD CUIXButton::OwnerDrawStyle(DWORD dwStyle)
{
    return (dwStyle & ~BS_DEFPUSHBUTTON) | BS_OWNERDRAW;
}

BOOL CUIXButton::PreCreateWindow(CREATESTRUCT& cs)
{
    ReadButtonStyle(cs.style);
    cs.style = OwnerDrawStyle(cs.style);
    return CButton::PreCreateWindow(cs);
}

void CUIXButton::PreSubclassWindow()
{
    DWORD dwStyle = GetStyle();
    ReadButtonStyle(dwStyle);
    // The system control still knows its check state: ask before it becomes owner-drawn.
    LRESULT nCheck = ::SendMessage(m_hWnd, BM_GETCHECK, 0, 0);
    ::SetWindowLong(m_hWnd, GWL_STYLE, (LONG)OwnerDrawStyle(dwStyle));
    // An indeterminate box counts as checked too: BST_INDETERMINATE (2) sets both flags,
    // BST_CHECKED (1) sets checked alone. The rest of the class relies on indeterminate never
    // being set without checked.
    checked = nCheck != BST_UNCHECKED;
    indeterminate = isThreeState && nCheck == BST_INDETERMINATE;
    CButton::PreSubclassWindow();
}

//////////////////////////////////////////////////////////////////////////////
// Images

void CUIXButton::ReleaseImageSet(BOOL bCheckedSet)
{
    // Either set shares the one imageSize and the standard glyph ids, so these are reset whichever
    // set is cleared. The strips of the other set stay loaded.
    stdImageId = stdImageDisabledId = -1;
    imageSize = CSize(0, 0);
    if (bCheckedSet) {
        imagesChecked.Clear();
        imagesCheckedHot.Clear();
        imagesCheckedDisabled.Clear();
    } else {
        images.Clear();
        imagesHot.Clear();
        imagesDisabled.Clear();
    }
}

void CUIXButton::ReleaseAllImages()
{
    stdImageId = stdImageDisabledId = -1;
    imageSize = CSize(0, 0);
    for (CUIXToolBarImages* pStrip :
         {&images, &imagesHot, &imagesDisabled, &imagesChecked, &imagesCheckedHot, &imagesCheckedDisabled})
        pStrip->Clear();
}

// Chooses the transparent colour from the colour depth. A 24-bit bitmap takes silver; a 32-bit one
// takes -1, meaning its alpha channel is used, if the system can draw alpha and silver was not
// asked for; an 8-bit one takes the button face colour. imageSize must be set before the call,
// because the strip is cut to that size.
void CUIXButton::AddImage(CUIXToolBarImages& strip, HBITMAP hBitmap, BOOL bSilverTransparent)
{
    BITMAP bmp = {};
    ::GetObject(hBitmap, sizeof(bmp), &bmp);
    COLORREF clrTransparent;
    if (bSilverTransparent || (bmp.bmBitsPixel > 8 && bmp.bmBitsPixel < 32))
        clrTransparent = kSilver;
    else if (bmp.bmBitsPixel == 32 && CUIXToolBarImages::IsAlphaCapableOS())
        clrTransparent = (COLORREF)-1;
    else
        clrTransparent = g_uixGlobalData.colorButtonFace;
    // Only an alpha bitmap needs its pixels looked at for premultiplied colour; one with a
    // transparent colour does not use the channel.
    if (bmp.bmBitsPixel == 32 && clrTransparent == (COLORREF)-1)
        strip.checkPremultiplied = TRUE;
    if (strip.GetTransparentColor() != clrTransparent)
        strip.SetTransparentColor(clrTransparent);
    strip.SetImageSize(imageSize);
    strip.AddBitmap(hBitmap);
}

void CUIXButton::AddIconImage(CUIXToolBarImages& strip, HICON hIcon, BOOL bAlphaBlend)
{
    // An icon that is not blended is drawn on a ground colour, so the strip's transparent colour
    // must match the button face. A blended icon brings its own alpha and needs none.
    if (!bAlphaBlend && strip.GetTransparentColor() != g_uixGlobalData.colorButtonFace)
        strip.SetTransparentColor(g_uixGlobalData.colorButtonFace);
    strip.SetImageSize(imageSize);
    strip.AddIcon(hIcon, bAlphaBlend);
}

void CUIXButton::SetImageFromBitmaps(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot,
                                     BOOL bSilverTransparent, HBITMAP hBitmapDisabled)
{
    SetImageFromBitmaps(hBitmap, bAutoDestroy, hBitmapHot, bSilverTransparent, FALSE, hBitmapDisabled);
}

// Replaces one whole set, normal or checked. With a NULL hBitmap the set is left empty, and hot
// and disabled bitmaps are not stored without a normal one. The size comes from the normal bitmap
// and is applied to all three strips, so the others should be of the same size.
void CUIXButton::SetImageFromBitmaps(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot,
                                     BOOL bSilverTransparent, BOOL bCheckedSet, HBITMAP hBitmapDisabled)
{
    ReleaseImageSet(bCheckedSet);
    if (hBitmap != NULL) {
        BITMAP bmp = {};
        ::GetObject(hBitmap, sizeof(bmp), &bmp);
        imageSize = CSize(bmp.bmWidth, bmp.bmHeight);
        CUIXToolBarImages& normal = bCheckedSet ? imagesChecked : images;
        CUIXToolBarImages& hotStrip = bCheckedSet ? imagesCheckedHot : imagesHot;
        CUIXToolBarImages& disabled = bCheckedSet ? imagesCheckedDisabled : imagesDisabled;
        AddImage(normal, hBitmap, bSilverTransparent);
        // A disabled bitmap is kept also when no hot one is given.
        if (hBitmapHot != NULL)
            AddImage(hotStrip, hBitmapHot, bSilverTransparent);
        if (hBitmapDisabled != NULL)
            AddImage(disabled, hBitmapDisabled, bSilverTransparent);
        // Images loaded after ScaleImagesForDPI are scaled here, as they come in; those loaded
        // before it were scaled by that call. The size is read back from the strip so that the
        // layout follows the scaled picture.
        if (autoScaleImages && g_uixGlobalData.dpiScalingOn && g_uixGlobalData.dpiScale != 1.0) {
            for (CUIXToolBarImages* pStrip : {&normal, &hotStrip, &disabled})
                if (pStrip->GetCount() > 0)
                    pStrip->ScaleSmooth(g_uixGlobalData.dpiScale);
            imageSize = normal.GetImageSize();
        }
    }
    // Stands outside the test on hBitmap, so hot and disabled bitmaps handed over by the caller
    // are deleted even when there was no normal one to store.
    if (bAutoDestroy) {
        for (HBITMAP hBmp : {hBitmap, hBitmapHot, hBitmapDisabled})
            if (hBmp != NULL)
                ::DeleteObject(hBmp);
    }
}

void CUIXButton::SetImageFromIcons(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot, HICON hIconDisabled,
                                   BOOL bAlphaBlend)
{
    SetImageFromIcons(hIcon, bAutoDestroy, hIconHot, FALSE, hIconDisabled, bAlphaBlend);
}

void CUIXButton::SetImageFromIcons(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot, BOOL bCheckedSet,
                                   HICON hIconDisabled, BOOL bAlphaBlend)
{
    ReleaseImageSet(bCheckedSet);
    if (hIcon != NULL) {
        ICONINFO info = {};
        if (::GetIconInfo(hIcon, &info)) {
            BITMAP bmp = {};
            ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bmp), &bmp);
            // An icon without a colour bitmap holds its two masks one above the other in hbmMask,
            // so the real height is half: a 32 by 64 mask is a 32 by 32 icon.
            imageSize = CSize(bmp.bmWidth, info.hbmColor != NULL ? bmp.bmHeight : bmp.bmHeight / 2);
            // GetIconInfo creates both bitmaps for the caller, so they must be deleted here or
            // each call would leak GDI objects.
            if (info.hbmColor != NULL)
                ::DeleteObject(info.hbmColor);
            if (info.hbmMask != NULL)
                ::DeleteObject(info.hbmMask);
        }
        AddIconImage(bCheckedSet ? imagesChecked : images, hIcon, bAlphaBlend);
        if (hIconHot != NULL)
            AddIconImage(bCheckedSet ? imagesCheckedHot : imagesHot, hIconHot, bAlphaBlend);
        if (hIconDisabled != NULL)
            AddIconImage(bCheckedSet ? imagesCheckedDisabled : imagesDisabled, hIconDisabled, bAlphaBlend);
    }
    // As with bitmaps, ownership passes to this method when bAutoDestroy is set, and the icons are
    // destroyed even if hIcon was NULL.
    if (bAutoDestroy) {
        for (HICON hIco : {hIcon, hIconHot, hIconDisabled})
            if (hIco != NULL)
                ::DestroyIcon(hIco);
    }
}

// Tries the id as a PNG resource first and then as an ordinary bitmap. The caller owns the
// returned handle. Id 0 gives NULL, which lets callers pass 0 for a hot or disabled image they
// don't have.
HBITMAP CUIXButton::LoadBitmapResource(UINT uiId)
{
    if (uiId == 0)
        return NULL;
    CUIXPngImage png;
    if (png.Load(uiId))
        return (HBITMAP)png.Detach();
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCE(uiId), RT_BITMAP);
    if (hInstance == NULL)
        return NULL;
    return (HBITMAP)::LoadImage(hInstance, MAKEINTRESOURCE(uiId), IMAGE_BITMAP, 0, 0,
                                LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
}

void CUIXButton::SetImageFromResources(UINT uiNormalId, UINT uiHotId, UINT uiDisabledId)
{
    SetImageFromResourcesEx(uiNormalId, uiHotId, FALSE, uiDisabledId);
}

void CUIXButton::SetImageFromResourcesEx(UINT uiNormalId, UINT uiHotId, BOOL bCheckedSet, UINT uiDisabledId)
{
    // Comes before the test on the id, so passing 0 as the normal id is the way to remove the
    // images of a set.
    ReleaseImageSet(bCheckedSet);
    if (uiNormalId == 0)
        return;
    // TRUE for bAutoDestroy, because the bitmaps have just been loaded for this call and nobody
    // else holds them.
    SetImageFromBitmaps(LoadBitmapResource(uiNormalId), TRUE, LoadBitmapResource(uiHotId), FALSE, bCheckedSet,
                        LoadBitmapResource(uiDisabledId));
}

void CUIXButton::SetStdImage(int nGlyphId, int nGlyphState, int nDisabledGlyphId, int nDisabledGlyphState)
{
    // Must come first: it resets the glyph ids and imageSize, and would wipe out the values set
    // below. Bitmap strips and a standard glyph are thus not held together.
    ReleaseAllImages();
    imageSize = CUIXMenuGlyphs::GetGlyphSize();
    stdImageId = nGlyphId;
    stdImageState = nGlyphState;
    stdImageDisabledId = nDisabledGlyphId;
    stdImageDisabledState = nDisabledGlyphState;
}

void CUIXButton::ScaleImagesForDPI()
{
    // The flag is never cleared here, so a second call returns at once and images already scaled
    // are not enlarged again. It is set even when there is nothing to scale yet, which makes
    // images loaded later scale themselves in SetImageFromBitmaps.
    if (autoScaleImages)
        return;
    autoScaleImages = TRUE;
    if (!g_uixGlobalData.dpiScalingOn || g_uixGlobalData.dpiScale == 1.0 || images.GetImageWell() == NULL)
        return;
    for (CUIXToolBarImages* pStrip :
         {&images, &imagesHot, &imagesDisabled, &imagesChecked, &imagesCheckedHot, &imagesCheckedDisabled})
        if (pStrip->GetCount() > 0)
            pStrip->ScaleSmooth(g_uixGlobalData.dpiScale);
    imageSize = images.GetImageSize();
}

// Picks the strip for the present state; the result is never NULL but may be an empty strip. A
// disabled image goes before a hot one, and the normal one is the fallback. bDisabledEffect tells
// the caller that a disabled look was asked for but no disabled image exists, so it has to make
// the effect itself.
CUIXToolBarImages* CUIXButton::ChooseImages(BOOL bDisabledLook, BOOL& bDisabledEffect)
{
    auto choose = [&](CUIXToolBarImages& normal, CUIXToolBarImages& hotStrip,
                      CUIXToolBarImages& disabled) -> CUIXToolBarImages* {
        if (bDisabledLook && disabled.GetCount() > 0)
            return &disabled;
        if (hot && hotStrip.GetCount() > 0)
            return &hotStrip;
        return &normal;
    };
    CUIXToolBarImages* pStrip = NULL;
    if (checked) {
        pStrip = choose(imagesChecked, imagesCheckedHot, imagesCheckedDisabled);
        // A checked button without images of its own for that state falls back to the unchecked
        // set. For example, with a disabled look and only images and imagesDisabled filled, the
        // first choice is the empty imagesChecked, the second is imagesDisabled, and
        // bDisabledEffect is FALSE.
        if (pStrip->GetCount() == 0)
            pStrip = NULL;
    }
    if (pStrip == NULL)
        pStrip = choose(images, imagesHot, imagesDisabled);
    bDisabledEffect = bDisabledLook && pStrip != &imagesDisabled && pStrip != &imagesCheckedDisabled;
    return pStrip;
}

//////////////////////////////////////////////////////////////////////////////
// Caption, tooltip and cursor

void CUIXButton::ShowCaption(BOOL bShow, BOOL bRedraw)
{
    showCaption = bShow;
    if (bRedraw && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

// NULL switches the tip off but keeps the control and its text. Any other text updates the
// existing tip or, on first use, creates the control and registers the button with it.
void CUIXButton::SetTooltipText(LPCTSTR lpszText)
{
    if (lpszText == NULL) {
        if (tooltip != NULL && tooltip->GetSafeHwnd() != NULL)
            tooltip->Activate(FALSE);
        return;
    }
    if (tooltip != NULL && tooltip->GetSafeHwnd() != NULL) {
        tooltip->UpdateTipText(lpszText, this);
    } else {
        if (!CUIXToolTipFactory::CreateToolTip(tooltip, this, kToolTipKind) || tooltip->GetSafeHwnd() == NULL)
            return;
        tooltip->AddTool(this, lpszText);
    }
    tooltip->Activate(TRUE);
}

void CUIXButton::SetHandCursor()
{
    cursor = g_uixGlobalData.GetHandCursor();
}

CString CUIXButton::CaptionText() const
{
    CString strText;
    if (showCaption && GetSafeHwnd() != NULL)
        GetWindowText(strText);
    return strText;
}

//////////////////////////////////////////////////////////////////////////////
// Check state and radio groups

void CUIXButton::Redraw()
{
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Sends, and does not post, so the parent's handler has finished on return. It may have changed or
// destroyed this button, which callers must allow for.
void CUIXButton::NotifyParentClicked()
{
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
}

// Moves the check state one step, as a system button of an automatic type would do; that is left
// to this class because the system sees an owner-drawn button. It neither repaints this button nor
// tells the parent. A radio button that is already checked stays checked.
void CUIXButton::AdvanceCheck()
{
    if (isThreeState) {
        // Unchecked, checked, indeterminate (checked and indeterminate both set), unchecked.
        if (!checked) {
            checked = TRUE;
        } else if (!indeterminate) {
            indeterminate = TRUE;
        } else {
            checked = indeterminate = FALSE;
        }
    } else if (isCheckBox) {
        checked = !checked;
    } else if (isRadio && !checked) {
        checked = TRUE;
        UncheckOtherRadios();
    }
}

// Clears the other radio buttons of the dialog group without notifying the parent for them. The
// tab stop moves to this button along with the check, but only if another one had it, so a group
// without tab stops gets none.
void CUIXButton::UncheckOtherRadios()
{
    // The dialog manager's walk through a group passes over hidden and disabled windows. Started
    // from such a button it might not come back to it, and the loop below would have no end.
    CWnd* pParent = GetParent();
    if (pParent == NULL || !IsWindowEnabled() || !IsWindowVisible())
        return;
    BOOL bTabStopRemoved = FALSE;
    CWnd* pWnd = pParent->GetNextDlgGroupItem(this);
    while (pWnd != NULL && pWnd != this) {
        // FromHandlePermanent gives NULL for windows that have no lasting MFC object, and the
        // downcast gives NULL for other classes, so foreign controls in the group are passed over.
        CUIXButton* pButton = DYNAMIC_DOWNCAST(CUIXButton, CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()));
        if (pButton != NULL && pButton->isRadio) {
            if (pButton->GetStyle() & WS_TABSTOP) {
                pButton->ModifyStyle(WS_TABSTOP, 0);
                bTabStopRemoved = TRUE;
            }
            if (pButton->checked) {
                pButton->checked = FALSE;
                pButton->Redraw();
            }
        }
        pWnd = pParent->GetNextDlgGroupItem(pWnd);
    }
    if (bTabStopRemoved)
        ModifyStyle(0, WS_TABSTOP);
}

// Moves check and focus to the next usable radio button, wrapping round in the group until it is
// back at this one. Returns FALSE when nothing was moved, so that the caller can pass the key on.
BOOL CUIXButton::CheckNextRadioInGroup(BOOL bForward)
{
    CWnd* pParent = GetParent();
    if (!isRadio || pParent == NULL || IsBlockedByPopupMenu())
        return FALSE;
    CWnd* pWnd = pParent->GetNextDlgGroupItem(this, !bForward);
    while (pWnd != NULL && pWnd != this) {
        CUIXButton* pButton = DYNAMIC_DOWNCAST(CUIXButton, CWnd::FromHandlePermanent(pWnd->GetSafeHwnd()));
        if (pButton != NULL && pButton->isRadio && pButton->IsWindowVisible() && pButton->IsWindowEnabled()) {
            if (pButton->checked)
                return FALSE;
            // BM_SETCHECK also unchecks this button, through UncheckOtherRadios in the target. It
            // runs before the command is sent, so the parent's handler already sees the new state.
            pButton->SendMessage(BM_SETCHECK, BST_CHECKED);
            pButton->SetFocus();
            pParent->SendMessage(WM_COMMAND, MAKEWPARAM(pButton->GetDlgCtrlID(), BN_CLICKED),
                                 (LPARAM)pButton->m_hWnd);
            return TRUE;
        }
        pWnd = pParent->GetNextDlgGroupItem(pWnd, !bForward);
    }
    return FALSE;
}

// While a popup menu is open, keyboard commands are held back from buttons outside it. A button
// counts as inside when its grandparent is the menu itself: button, bar, menu gives FALSE, while
// button, dialog, main window gives TRUE.
BOOL CUIXButton::IsBlockedByPopupMenu() const
{
    CUIXPopupMenu* pMenu = CUIXPopupMenu::GetActivePopupMenu();
    if (pMenu == NULL)
        return FALSE;
    CWnd* pParent = GetParent();
    CWnd* pGrandParent = pParent != NULL ? pParent->GetParent() : NULL;
    return pGrandParent == NULL || pGrandParent->GetSafeHwnd() != pMenu->GetSafeHwnd();
}

LRESULT CUIXButton::OnGetCheck(WPARAM, LPARAM)
{
    // Asked before checked, because an indeterminate box has both flags set and would otherwise be
    // reported as checked.
    if (isThreeState && indeterminate)
        return BST_INDETERMINATE;
    if (isCheckBox || isRadio)
        return checked ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

LRESULT CUIXButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    if (isThreeState) {
        // Values above 2 are ignored in a three-state box. In a two-state one any value but 0
        // means checked.
        if (wParam > BST_INDETERMINATE)
            return 0;
        checked = wParam != BST_UNCHECKED;
        indeterminate = wParam == BST_INDETERMINATE;
    } else {
        BOOL bCheck = wParam != 0;
        // A push button has no check state and ignores the message. An unchanged state returns
        // early as well, which saves a repaint and a walk through the group.
        if ((!isCheckBox && !isRadio) || checked == bCheck)
            return 0;
        checked = bCheck;
        if (isRadio && checked)
            UncheckOtherRadios();
    }
    Invalidate();
    UpdateWindow();
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Mouse

void CUIXButton::ReleaseMouse()
{
    if (mouseCaptured) {
        mouseCaptured = FALSE;
        // Another window may have taken the capture in the meantime, and releasing it then would
        // break that window's mouse handling.
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
}

BOOL CUIXButton::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased so that the system does not fill it first, which would
    // flicker; the painting code has to cover the area itself.
    return TRUE;
}

void CUIXButton::OnCancelMode()
{
    CButton::OnCancelMode();
    if (mouseCaptured) {
        ReleaseMouse();
        pushed = pressStarted = hot = mouseInside = FALSE;
        Invalidate();
        UpdateWindow();
    }
    if (autoRepeatPeriod >= 0)
        KillTimer(kAutoRepeatTimer);
}

void CUIXButton::OnMouseMove(UINT nFlags, CPoint point)
{
    mouseInside = FALSE;
    BOOL bLeftDown = (nFlags & MK_LBUTTON) != 0;
    // The classic 3D look has no hover state, so with no button held the move needs neither hot
    // tracking nor capture.
    if (!bLeftDown && lookStyle == LOOK_3D && !IsThemedLookUsed()) {
        CButton::OnMouseMove(nFlags, point);
        return;
    }
    BOOL bOldPushed = pushed, bOldHot = hot;
    CRect rectClient;
    GetClientRect(rectClient);
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // The second test matters while the mouse is captured: moves also arrive when another window
    // covers the button at that point, and these must not count as inside.
    if (rectClient.PtInRect(point) && ::WindowFromPoint(ptScreen) == m_hWnd) {
        mouseInside = TRUE;
        hot = TRUE;
        if (bLeftDown && pressStarted)
            pushed = TRUE;
        if (!mouseCaptured) {
            // Capture is taken for mere hovering too. It makes the moves outside the button arrive
            // here, and that is how the cursor's leaving is noticed and hot is cleared.
            SetCapture();
            mouseCaptured = TRUE;
        }
    } else if (bLeftDown) {
        // Dragging off the button lifts it but keeps pressStarted and the capture, so dragging
        // back presses it again. A press begun elsewhere has no pressStarted and cannot push this
        // button.
        pushed = FALSE;
    } else {
        hot = FALSE;
        ReleaseMouse();
    }
    if (bOldPushed != pushed || bOldHot != hot) {
        Invalidate();
        UpdateWindow();
    }
    CButton::OnMouseMove(nFlags, point);
}

void CUIXButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    // In this mode the command goes out on the press, and no press state is set, so the release
    // that follows does not count as a click or advance the check.
    if (respondOnButtonDown) {
        NotifyParentClicked();
        return;
    }
    pushed = pressStarted = hot = TRUE;
    SetCapture();
    mouseCaptured = TRUE;
    Invalidate();
    UpdateWindow();
    if (autoRepeatPeriod > 0)
        SetTimer(kAutoRepeatTimer, autoRepeatPeriod, NULL);
    CButton::OnLButtonDown(nFlags, point);
}

void CUIXButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Read before the flags are cleared in the next line. A press that was dragged off has pushed
    // FALSE by now, so letting go outside leaves the check state alone.
    BOOL bClicked = pushed && pressStarted && hot;
    pushed = pressStarted = hot = FALSE;
    if (bClicked && isAuto)
        AdvanceCheck();
    // The release after a double click sends a click of its own, so two quick clicks give the
    // parent two commands.
    if (doubleClicked) {
        doubleClicked = FALSE;
        NotifyParentClicked();
    }
    // The commands sent here may destroy the button: check that the window is still there.
    HWND hWnd = m_hWnd;
    if (!::IsWindow(hWnd))
        return;
    Redraw();
    CButton::OnLButtonUp(nFlags, point);
    if (!::IsWindow(hWnd))
        return;
    // The capture is kept until the base class has handled the release, since that step may send
    // the click. Dropping it earlier could cancel the press.
    ReleaseMouse();
    if (autoRepeatPeriod > 0)
        KillTimer(kAutoRepeatTimer);
    if (tooltip != NULL && tooltip->GetSafeHwnd() != NULL) {
        CString strText;
        tooltip->GetText(strText, this);
        tooltip->Pop();
        tooltip->UpdateTipText(strText, this);
    }
}

void CUIXButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    pushed = pressStarted = hot = TRUE;
    Invalidate();
    UpdateWindow();
    CButton::OnLButtonDblClk(nFlags, point);
    doubleClicked = TRUE;
}

BOOL CUIXButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (cursor != NULL) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        CRect rectClient;
        GetClientRect(rectClient);
        if (rectClient.PtInRect(pt)) {
            ::SetCursor(cursor);
            return TRUE;
        }
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CUIXButton::OnEnable(BOOL bEnable)
{
    if (!bEnable) {
        // A button disabled in the middle of a press must not keep the capture or come back later
        // still looking pressed.
        pushed = pressStarted = hot = FALSE;
        ReleaseMouse();
    }
    Redraw();
    CButton::OnEnable(bEnable);
}

void CUIXButton::OnSize(UINT nType, int cx, int cy)
{
    // A resize may change whether the caption fits, so the automatic tooltip is only marked as
    // pending here and not worked out.
    autoTooltipPending = autoTooltip;
    CButton::OnSize(nType, cx, cy);
}

void CUIXButton::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    ReleaseMouse();
    // Losing the focus ends a press in progress: with pushed and pressStarted cleared, a later
    // release no longer advances the check.
    pushed = pressStarted = hot = mouseInside = FALSE;
    Invalidate();
    UpdateWindow();
}

void CUIXButton::OnTimer(UINT_PTR nIDEvent)
{
    // While the button is held down with the cursor on it, each tick is one more command.
    if (nIDEvent == kAutoRepeatTimer && pushed && hot)
        NotifyParentClicked();
    CButton::OnTimer(nIDEvent);
}

void CUIXButton::OnDestroy()
{
    CUIXToolTipFactory::DeleteToolTip(tooltip);
    CButton::OnDestroy();
}

UINT CUIXButton::OnGetDlgCode()
{
    // The dialog manager recognises radio buttons by this code, and the owner-drawn type no longer
    // tells it.
    UINT nCode = CButton::OnGetDlgCode();
    if (isRadio)
        nCode |= DLGC_RADIOBUTTON;
    return nCode;
}

//////////////////////////////////////////////////////////////////////////////
// Keyboard

BOOL CUIXButton::PreTranslateMessage(MSG* pMsg)
{
    if (tooltip != NULL && tooltip->GetSafeHwnd() != NULL &&
        (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP || pMsg->message == WM_MOUSEMOVE))
        tooltip->RelayEvent(pMsg);

    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_hWnd)
        SetFocus();

    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        switch (pMsg->wParam) {
        case VK_RETURN:
            // Enter presses a push button that has the focus directly. For check boxes and radio
            // buttons the key goes on to the base class, so the dialog can use it for its default
            // button.
            if (!isCheckBox && !isRadio && !IsBlockedByPopupMenu()) {
                NotifyParentClicked();
                return TRUE;
            }
            break;
        case VK_SPACE:
            // The state is advanced and drawn before the parent is told, so its handler reads the
            // new value. The key is consumed, so it is not handled a second time by the base
            // class.
            if (isAuto && isCheckBox && GetParent() != NULL) {
                AdvanceCheck();
                Redraw();
                NotifyParentClicked();
                return TRUE;
            }
            break;
        case VK_LEFT:
        case VK_UP:
            // An automatic check box gets here as well, but CheckNextRadioInGroup refuses anything
            // that is not a radio button, and the arrow key then takes its normal course.
            if (isAuto && GetParent() != NULL && CheckNextRadioInGroup(FALSE))
                return TRUE;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            if (isAuto && GetParent() != NULL && CheckNextRadioInGroup(TRUE))
                return TRUE;
            break;
        default:
            break;
        }
    }
    return CButton::PreTranslateMessage(pMsg);
}

HRESULT CUIXButton::get_accRole(VARIANT varChild, VARIANT* pvarRole)
{
    // Needed because the window itself is an owner-drawn button and would not be announced as a
    // check box or radio button. Push buttons and child elements go to the base class.
    if (pvarRole != NULL && varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF && (isRadio || isCheckBox)) {
        ::VariantInit(pvarRole);
        pvarRole->vt = VT_I4;
        pvarRole->lVal = isRadio ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
        return S_OK;
    }
    return CButton::get_accRole(varChild, pvarRole);
}

HRESULT CUIXButton::get_accState(VARIANT varChild, VARIANT* pvarState)
{
    HRESULT hr = CButton::get_accState(varChild, pvarState);
    // The checked bit is added to what the base class found, and only to a valid integer result
    // for the button itself, since other variant types do not hold a state in lVal.
    if (SUCCEEDED(hr) && pvarState != NULL && pvarState->vt == VT_I4 && varChild.vt == VT_I4 &&
        varChild.lVal == CHILDID_SELF && checked)
        pvarState->lVal |= STATE_SYSTEM_CHECKED;
    return hr;
}

//////////////////////////////////////////////////////////////////////////////
// Painting entry points

void CUIXButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    OnDraw(pDC, lpDrawItemStruct->rcItem, lpDrawItemStruct->itemState);
}

void CUIXButton::OnPaint()
{
    // Three-state boxes and plain radio buttons have no owner-drawn type: they paint themselves here.
    if (!isThreeState && !(isRadio && !isAuto)) {
        // For a true owner-drawn type the default handling asks for the drawing through the
        // parent, which MFC reflects back to DrawItem. Both ways end in OnDraw.
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    OnDraw(&dc, rectClient, ::GetFocus() == m_hWnd ? ODS_FOCUS : 0);
}

LRESULT CUIXButton::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0 || !isThreeState)
        return Default();
    CRect rectClient;
    GetClientRect(rectClient);
    OnDraw(CDC::FromHandle((HDC)wParam), rectClient, ::GetFocus() == m_hWnd ? ODS_FOCUS : 0);
    return 0;
}

//////////////////////////////////////////////////////////////////////////////
// Fonts, images, tooltips and modes by message

LRESULT CUIXButton::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    return CUIXWnd::KeepFont(this, font, wParam, lParam);
}

LRESULT CUIXButton::OnGetFont(WPARAM, LPARAM)
{
    return (LRESULT)font;
}

LRESULT CUIXButton::OnSetImage(WPARAM wParam, LPARAM lParam)
{
    // The bitmap or icon still belongs to the sender, so bAutoDestroy is FALSE. The message
    // replaces the unchecked set and leaves no hot or disabled image in it.
    if (wParam == IMAGE_BITMAP)
        SetImageFromBitmaps((HBITMAP)lParam, FALSE, NULL, TRUE, NULL);
    else if (wParam == IMAGE_ICON)
        SetImageFromIcons((HICON)lParam, FALSE, NULL, NULL, FALSE);
    return 0;
}

LRESULT CUIXButton::OnGetImage(WPARAM wParam, LPARAM)
{
    if (wParam == IMAGE_BITMAP)
        return (LRESULT)images.GetImageWell();
    if (wParam == IMAGE_ICON)
        return (LRESULT)images.ExtractImageIcon(0);
    return 0;
}

LRESULT CUIXButton::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if (tooltip == NULL || tooltip->GetSafeHwnd() == NULL || (wParam & kToolTipKind) == 0)
        return 0;
    CString strText;
    // The text must be fetched before CreateToolTip, because the tooltip control is made anew and
    // the button has to be registered with it again. wParam is a mask of tooltip kinds, and a
    // message for other kinds is ignored above.
    tooltip->GetText(strText, this);
    if (CUIXToolTipFactory::CreateToolTip(tooltip, this, kToolTipKind) && tooltip->GetSafeHwnd() != NULL) {
        tooltip->AddTool(this, strText);
        tooltip->Activate(TRUE);
    }
    return 0;
}

LRESULT CUIXButton::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    // This mode and the one below are just stored without a repaint, so they show the next time
    // the button is drawn.
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXButton::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}

LRESULT CUIXButton::OnSetControlBackStageMode(WPARAM, LPARAM)
{
    // The parameters are not looked at: the message can switch the mode on but not off again.
    backstageMode = TRUE;
    return 0;
}
