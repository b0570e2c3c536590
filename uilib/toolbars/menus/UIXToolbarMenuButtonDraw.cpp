// The menu button: measuring, drawing as a menu row and as a toolbar button with a drop-down arrow.
#include "UIXToolbarMenuButton.h"

#include "UIXCommandManager.h"
#include "UIXDropDownList.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXKeyboardManager.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuGlyphs.h"
#include "UIXOleDocIPFrameWnd.h"
#include "UIXOleIPFrameWnd.h"
#include "UIXPopupMenuBar.h"
#include "UIXTabWnd.h"
#include "UIXToolBar.h"
#include "UIXToolBarImages.h"
#include "UIXUserToolsManager.h"
#include "UIXVisualManager.h"

#include <algorithm>

namespace {

// Marks a caption row: OnCalculateSize measures it in the bold font and DrawMenuItem hands it to
// DrawMenuLabel before any image, check or arrow work.
const UINT kDrawLabel = (UINT)-2;
// Same value as the submenu id in SubButtons. Such a row gets an arrow, cannot be drawn as the
// default command and does not count as a split button.
const UINT kDrawSubMenu = (UINT)-1;
// The commands of the MDI child's window menu (the last two of the list) never draw an image.
const UINT kWindowListCommands[] = {17020, 17021};
// Style bit that marks a highlighted checked item for the visual manager.
const UINT kHighlightedCheckedStyle = 0x800000;
// Room the menu row leaves before the arrow and after the accelerator.
const int kTextGap = 3;
// Added once to the width of a menu-mode item in OnCalculateSize.
const int kTabWidening = 6;

// The system commands that draw a menu glyph when no image exists: close, minimize, maximize, restore.
int SystemCommandGlyph(UINT uiCmd)
{
    // The results are indexes for CUIXMenuGlyphs::DrawCentered. Since 0 is a valid index there
    // (DrawToolbarButton uses it for its arrow), "no glyph" is -1 and DrawMenuItem tests for >= 0.
    switch (uiCmd) {
    case SC_CLOSE:
        return 5;
    case SC_MINIMIZE:
        return 3;
    case SC_MAXIMIZE:
        return 6;
    case SC_RESTORE:
        return 4;
    default:
        return -1;
    }
}

// Checks the fixed list first, then the set held by the command manager, where a NULL position
// means the command is not registered.
BOOL IsNoImageCommand(UINT uiCmd)
{
    for (UINT uiWindowList : kWindowListCommands)
        if (uiCmd == uiWindowList)
            return TRUE;
    return CUIXCommandManager::GetInstance()->NoMenuImageCommands.Find(uiCmd) != NULL;
}

// Single '&' marks out of a caption; each "&&" stays for the system to show as one '&'.
CString RemoveSingleAmpersands(const CString& strText)
{
    // The doubled marks have to be hidden before the single ones are removed, otherwise Remove
    // would take both halves of "&&". "R&&D &List" becomes "R&&D List", which DrawText shows as
    // "R&D List". The placeholder must contain no '&' and must not occur in a caption, or the last
    // step would corrupt the text.
    CString strResult = strText;
    strResult.Replace(_T("&&"), CUIXToolbarMenuButton::AmpersandPlaceholder);
    strResult.Remove(_T('&'));
    strResult.Replace(CUIXToolbarMenuButton::AmpersandPlaceholder, _T("&&"));
    return strResult;
}

// Draws a caption, embossed first when it is disabled and not highlighted.
void DrawMenuText(CDC* pDC, const CString& strText, CRect rect, UINT uiFormat, BOOL bEmboss)
{
    // The highlight-coloured copy goes one pixel right and down and is painted first, so the real
    // text lies over it. The caller's text colour is put back before that second pass.
    if (bEmboss) {
        COLORREF clrOld = pDC->SetTextColor(g_uixGlobalData.colorButtonHighlight);
        CRect rectEmboss = rect;
        rectEmboss.OffsetRect(1, 1);
        pDC->DrawText(strText, rectEmboss, uiFormat);
        pDC->SetTextColor(clrOld);
    }
    pDC->DrawText(strText, rect, uiFormat);
}

// The frame that may draw menu images for the button: the active in-place frame, else the parent's top-level
// frame, else the main window when it is a frame.
CFrameWnd* FindMenuImageFrame(const CWnd* pParent)
{
    // The in-place frame wins even when the button has a parent with its own top-level frame.
    if (g_pActiveIPFrame != NULL)
        return g_pActiveIPFrame;
    if (pParent != NULL) {
        if (CFrameWnd* pFrame = pParent->GetTopLevelFrame())
            return pFrame;
    }
    // Gives NULL when there is no main window or it is not a frame, so the result must be tested
    // before use.
    return DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
}

// Each frame class is tried by run-time type and its own OnDrawMenuImage answers whether it drew.
// A NULL frame fails all four casts and ends in FALSE, so DrawMenuItem then goes on to a check
// mark or system glyph.
BOOL AskFrameForMenuImage(CWnd* pParent, CDC* pDC, const CUIXToolbarMenuButton* pButton, const CRect& rectImage)
{
    CFrameWnd* pFrame = FindMenuImageFrame(pParent);
    if (CUIXMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pFrame))
        return pMDIFrame->OnDrawMenuImage(pDC, pButton, rectImage);
    if (CUIXFrameWnd* pSdiFrame = DYNAMIC_DOWNCAST(CUIXFrameWnd, pFrame))
        return pSdiFrame->OnDrawMenuImage(pDC, pButton, rectImage);
    if (CUIXOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CUIXOleIPFrameWnd, pFrame))
        return pIPFrame->OnDrawMenuImage(pDC, pButton, rectImage);
    if (CUIXOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CUIXOleDocIPFrameWnd, pFrame))
        return pDocIPFrame->OnDrawMenuImage(pDC, pButton, rectImage);
    return FALSE;
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// Measuring

CSize CUIXToolbarMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz)
{
    // A hidden button takes no room, and its Text is left untouched.
    if (!Visible)
        return CSize(0, 0);
    // Stays 0 for a toolbar button without an arrow; otherwise it is added along the bar's
    // direction after the base class has measured the image and text.
    int nArrowRoom = 0;
    if (ShowArrow || MenuMode) {
        if (MenuMode) {
            nArrowRoom = bHorz ? g_uixGlobalData.textWidth : g_uixGlobalData.textHeight;
        } else {
            CSize sizeGlyph = CUIXMenuGlyphs::GetGlyphSize();
            // The doubling matches the arrow size in DrawToolbarButton. A glyph 9 pixels wide
            // gives 9 * 2 - 2 = 16 with large icons and 9 - 2 = 7 without.
            nArrowRoom = (bHorz ? sizeGlyph.cx : sizeGlyph.cy) * (CUIXToolBar::LargeIcons ? 2 : 1);
        }
        nArrowRoom -= 2;
    }
    // Rebuilds the accelerator part of Text from the current key assignment at each measuring. Ids
    // from 0xF000 to 0xF1EF, where system commands such as SC_CLOSE lie, keep the text they came
    // with.
    if (g_pKeyboardManager != NULL && MenuMode && (CommandId < 0xF000 || CommandId >= 0xF1F0)) {
        int iTab = Text.Find(_T('\t'));
        // The old accelerator is cut before the new one is appended, so repeated measuring does
        // not pile them up. "Open\tCtrl+O" becomes "Open" and then gets the present key, or stays
        // "Open" when the command has none. DrawMenuItemTexts splits at the same tab.
        if (iTab >= 0)
            Text = Text.Left(iTab);
        CString strKey;
        if (GetHotKeyText(strKey))
            Text += _T('\t') + strKey;
    }
    // A label is drawn bold, so it must be measured bold too, or its text could be wider than the
    // row.
    CFont* pOldFont = CommandId == kDrawLabel ? pDC->SelectObject(&g_uixGlobalData.fontBold) : NULL;
    CSize size = CUIXToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);

    if (CUIXPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentWnd)) {
        // The bar's common row height replaces the measured one, so rows line up whatever their
        // own content needs.
        size.cy = static_cast<const CUIXToolBar*>(pBar)->GetRowHeight();
        if (pBar->DropDownListMode) {
            // The list receives the size with the row height already set and has the last word:
            // neither the arrow room nor the widening below is added to its answer.
            if (CUIXDropDownList* pList = DYNAMIC_DOWNCAST(CUIXDropDownList, pBar->GetParent()))
                return pList->OnGetItemSize(pDC, size, this);
        }
    }
    (bHorz ? size.cx : size.cy) += nArrowRoom;
    // A menu row is widened whatever bHorz says. With a measured width of 100, a text width of 8
    // and a default width of 16, a horizontal row becomes 100 + (8 - 2) + 6 + 16 = 128. A toolbar
    // button gets one margin at each end along the bar instead, which DrawToolbarButton takes off
    // again.
    if (MenuMode)
        size.cx += kTabWidening + sizeDefault.cx;
    else
        (bHorz ? size.cx : size.cy) += 2 * CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    return size;
}

void CUIXToolbarMenuButton::GetImageRect(CRect& rect) const
{
    // Must agree with rectImage in DrawMenuItem. For a row starting at 10, a margin of 2 and an
    // image 16 wide, the column runs from 12 to 30; top and bottom are those of the whole row.
    int nMargin = CUIXVisualManager::GetInstance()->GetMenuImageMargin();
    rect = Rect;
    rect.left += nMargin;
    rect.right = rect.left + CUIXToolBar::GetMenuImageSize().cx + nMargin;
}

void CUIXToolbarMenuButton::GetTextHorzOffsets(int& xOffsetLeft, int& xOffsetRight)
{
    // Depends on the shared image and glyph sizes alone, so the offsets are the same for every
    // item.
    xOffsetLeft = CUIXToolBar::GetMenuImageSize().cx / 2 + 3;
    xOffsetRight = CUIXMenuGlyphs::GetGlyphSize().cx;
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

void CUIXToolbarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                   BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    // Menu rows ignore bHorz and bDrawBorder; their frames follow from the highlight, the check
    // state and the visual manager.
    if (MenuMode) {
        DrawMenuItem(pDC, rect, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons, FALSE);
        return;
    }
    DrawToolbarButton(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder, bGrayDisabledButtons);
}

void CUIXToolbarMenuButton::DrawMenuLabel(CDC* pDC, const CRect& rect)
{
    // The visual manager paints the label's background first and returns the text colour that
    // suits it.
    COLORREF clrText = CUIXVisualManager::GetInstance()->OnDrawMenuLabel(pDC, rect);
    COLORREF clrOld = pDC->SetTextColor(clrText);
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
    CRect rectText = rect;
    rectText.DeflateRect(3, 0);
    rectText.bottom -= 2;
    pDC->DrawText(Text, rectText, DT_SINGLELINE | DT_VCENTER);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOld);
}

void CUIXToolbarMenuButton::DrawMenuItem(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages,
                                         BOOL bCustomizeMode, BOOL bHighlight, BOOL bGrayDisabledButtons,
                                         BOOL bContentOnly)
{
    // Must come before the image and text steps, as a label has neither an image column nor an
    // accelerator.
    if (CommandId == kDrawLabel) {
        DrawMenuLabel(pDC, rect);
        return;
    }
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // While customizing, a row looks disabled when it cannot be edited; whether its command is
    // currently enabled does not count.
    BOOL bDisabled = bCustomizeMode ? !IsEditable() : (Style & TBBS_DISABLED) != 0;
    CUIXPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CUIXPopupMenuBar, ParentWnd);
    // In a drop-down list the list object draws the item's content. Only the highlight and the
    // text colour are prepared here, and the colour is restored afterwards.
    if (pBar != NULL && pBar->DropDownListMode) {
        if (CUIXDropDownList* pList = DYNAMIC_DOWNCAST(CUIXDropDownList, pBar->GetParent())) {
            COLORREF clrText = pManager->GetMenuItemTextColor(this, bHighlight, FALSE);
            if (bHighlight)
                pManager->OnHighlightMenuItem(pDC, this, rect, clrText);
            COLORREF clrOld = pDC->SetTextColor(clrText);
            pList->OnDrawItem(pDC, this, bHighlight);
            pDC->SetTextColor(clrOld);
            return;
        }
    }

    // The chevron items of a locked bar draw from that bar's own images.
    CUIXToolBarImages* pLockedStrip = NULL;
    // Filled by BeginDraw and needed again by EndDraw, so it has to outlive the image drawing
    // below.
    UIX_IMAGE_DRAW_STATE lockedState;
    if (pBar != NULL && pBar->RelatedToolBar != NULL && pBar->RelatedToolBar->Locked) {
        CUIXToolBar* pRelated = pBar->RelatedToolBar;
        if (pRelated->LockedMenuImages.GetCount() > 0)
            pLockedStrip = &pRelated->LockedMenuImages;
        else if (pRelated->LockedImages.GetCount() > 0)
            pLockedStrip = &pRelated->LockedImages;
        if (pLockedStrip != NULL) {
            // The strip is scaled to the menu image size only when the popup bar currently uses
            // another size; otherwise it is drawn at its own size.
            const CSize sizeMenuImage = CUIXToolBar::GetMenuImageSize();
            const CSize sizeDest =
                pBar->GetCurrentMenuImageSize() != sizeMenuImage ? sizeMenuImage : pLockedStrip->GetImageSize();
            // On failure the caller's images stay in use, and clearing pLockedStrip keeps EndDraw
            // from being called without a successful BeginDraw.
            if (pLockedStrip->BeginDraw(lockedState, sizeDest.cx, sizeDest.cy))
                pImages = pLockedStrip;
            else
                pLockedStrip = NULL;
        }
    }

    // An item with an open submenu stays highlighted after the mouse has moved into that submenu,
    // until the submenu is marked for closing.
    if (PopupMenu != NULL && !PendingClose)
        bHighlight = TRUE;
    COLORREF clrText = pManager->GetMenuItemTextColor(this, bHighlight, bDisabled);
    // Decides between two looks. A whole-row highlight is painted now, beneath image and text;
    // otherwise the image column has a frame of its own and the highlight is painted later, beside
    // it.
    BOOL bWholeRow = pManager->IsWholeMenuItemHighlighted();
    BOOL bImageFrame = !bWholeRow;
    if (bWholeRow && bHighlight && !bContentOnly)
        pManager->OnHighlightMenuItem(pDC, this, rect, clrText);
    // A checked item gets the frame even in the whole-row look, unless the visual manager hides
    // check frames.
    if ((Style & TBBS_CHECKED) && !pManager->IsMenuCheckFrameHidden())
        bImageFrame = TRUE;

    CFont* pOldFont = NULL;
    // Only a row with a real command can be the default one: separators, submenus and menu-only
    // buttons are left out before the ids are compared.
    if (CommandId != 0 && CommandId != kDrawSubMenu && !MenuOnly && pBar != NULL &&
        pBar->DefaultCommandId == CommandId)
        pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);

    int nMargin = pManager->GetMenuImageMargin();
    CSize sizeMenuImage = CUIXToolBar::GetMenuImageSize();
    // With the row at 0, a margin of 2 and an image 16 wide, the image column is 2 to 20. In the
    // framed look the frame grows to 1 to 21 and loses a pixel at top and bottom.
    CRect rectImage(rect.left + nMargin, rect.top, rect.left + nMargin + sizeMenuImage.cx + nMargin, rect.bottom);
    CRect rectFrame(rectImage.left, rect.top, rectImage.right, rect.bottom);
    if (!bWholeRow)
        rectFrame.InflateRect(1, -1);

    // A framed row's image lies on the frame's face (a checked item's pressed frame).
    const CRect* pRectFill = bImageFrame && !bContentOnly ? &rectFrame : NULL;
    // The frame's face is filled inside DrawMenuImage, and only once it is certain that an image
    // will be drawn, so a row without one is not filled here.
    BOOL bImage = DrawMenuImage(pDC, rectImage, pImages, bHighlight, bCustomizeMode, bDisabled, bGrayDisabledButtons,
                                pRectFill);
    // The strip is released as soon as the image is done, before the frame or visual manager draws
    // on the same DC.
    if (pLockedStrip != NULL)
        pLockedStrip->EndDraw(lockedState);
    // A checked row without an image still needs the face beneath its check mark, which
    // DrawMenuImage did not fill.
    if (bImageFrame && !bContentOnly && !bImage && (Style & TBBS_CHECKED))
        FillInterior(pDC, rectFrame, bHighlight, TRUE);
    // The frame's call stands on the left of || on purpose: with the operands swapped, an image
    // already drawn would short-circuit it and AlwaysAskFrameForMenuImage would have no effect.
    if (AlwaysAskFrameForMenuImage || !bImage)
        bImage = AskFrameForMenuImage(ParentWnd, pDC, this, rectImage) || bImage;

    if (!(Style & TBBS_CHECKED)) {
        if (!bContentOnly && bImage && bHighlight && bImageFrame)
            pManager->OnDrawMenuButtonItemBorder(pDC, this, rectFrame, 2);
    } else {
        if (bImageFrame) {
            // The extra style bit is meant for this one border call. Style is restored at once so
            // the bit does not stay in the button's state.
            UINT nStyleSaved = Style;
            if (bHighlight && pManager->markHighlightedCheckedItems)
                Style |= kHighlightedCheckedStyle;
            pManager->OnDrawMenuButtonItemBorder(pDC, this, rectFrame, 1);
            Style = nStyleSaved;
        }
        // With an image, the frame alone shows the checked state; the check or radio mark would
        // cover the picture.
        if (!bImage)
            pManager->OnDrawMenuCheck(pDC, this, rectFrame, bHighlight, IsRadio);
    }

    rectImage.InflateRect(1, 0);
    // System glyphs are the last resort, used when neither the strips, a user tool nor the frame
    // supplied an image.
    int nGlyph = SystemCommandGlyph(CommandId);
    BOOL bGlyph = !bImage && nGlyph >= 0;
    if (bGlyph) {
        if (!bContentOnly && bImageFrame)
            FillInterior(pDC, rectFrame, bHighlight, TRUE);
        CRect rectGlyph = rectImage;
        rectGlyph.DeflateRect(nMargin, nMargin);
        CUIXMenuGlyphs::DrawCentered(pDC, nGlyph, rectGlyph, bDisabled ? UIX_GLYPH_GRAY : UIX_GLYPH_BLACK);
        if (bHighlight && !bContentOnly && bImageFrame)
            pManager->OnDrawMenuButtonItemBorder(pDC, this, rectFrame, 2);
    }

    // Continuing the numbers above, a framed row's text area starts at 21 + 2 + 2 = 25, and
    // DrawMenuItemTexts adds its gap of 3.
    CRect rectText = rect;
    rectText.left = rectFrame.right + 2 + nMargin;
    // The highlight covers the image column when that is empty. With a check, image or glyph there
    // it starts just left of the text, so that it does not paint over them.
    if (bHighlight && !bWholeRow) {
        CRect rectHighlight(rectFrame.left, rectFrame.top, rect.right - 1, rectFrame.bottom);
        if ((Style & TBBS_CHECKED) || bImage || bGlyph)
            rectHighlight.left = rectText.left - 1;
        if (!bContentOnly)
            pManager->OnHighlightMenuItem(pDC, this, rectHighlight, clrText);
    }
    // The caller has painted the highlight itself, so no OnHighlightMenuItem call was made here
    // and the matching text colour has to be asked for.
    if (bHighlight && bContentOnly)
        clrText = pManager->GetHighlightedMenuItemTextColor(this);

    COLORREF clrOld = pDC->SetTextColor(clrText);
    int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    DrawMenuItemTexts(pDC, rect, rectText, bDisabled, bHighlight, bCustomizeMode);
    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOld);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

// The exits with FALSE all come before the first painting call, so the caller may draw something
// else in the column. Sources are tried in order: tab icon, user tool, then the image strip.
BOOL CUIXToolbarMenuButton::DrawMenuImage(CDC* pDC, const CRect& rectImage, CUIXToolBarImages* pImages,
                                          BOOL bHighlight, BOOL bCustomizeMode, BOOL bDisabled,
                                          BOOL bGrayDisabledButtons, const CRect* pRectFrame)
{
    // An entry of a tab window's tab list shows the icon of its tab's window, at the small-icon size.
    if (HICON hTabIcon = CUIXTabWnd::GetTabListIcon(CommandId)) {
        // The icon shrinks to the column if that is smaller. A 16 by 16 icon in an 18 by 22 column
        // is offset by 1 and 3.
        const CSize sizeIcon(std::min(::GetSystemMetrics(SM_CXSMICON), rectImage.Width()),
                             std::min(::GetSystemMetrics(SM_CYSMICON), rectImage.Height()));
        if (pRectFrame != NULL)
            FillInterior(pDC, *pRectFrame, bHighlight, TRUE);
        ::DrawIconEx(pDC->GetSafeHdc(), rectImage.left + std::max(0, (rectImage.Width() - (int)sizeIcon.cx) / 2),
                     rectImage.top + std::max(0, (rectImage.Height() - (int)sizeIcon.cy) / 2), hTabIcon, sizeIcon.cx,
                     sizeIcon.cy, 0, NULL, DI_NORMAL);
        return TRUE;
    }
    // Tested after the tab icons, so this list does not suppress those.
    if (IsNoImageCommand(CommandId))
        return FALSE;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // A row without an image takes one when the command has one now.
    if (!HasImage()) {
        // Both flags are switched on to try. A user image index of 0 or more wins, else the
        // button's own image index is used, and with neither the old flags return. A success stays
        // stored in the button, so later paints find the image directly.
        BOOL bShowSaved = ShowImage;
        BOOL bUserSaved = IsUserImage;
        ShowImage = TRUE;
        IsUserImage = TRUE;
        if (UserImageIndex < 0)
            IsUserImage = FALSE;
        if (ImageIndex < 0 && !IsUserImage) {
            ShowImage = bShowSaved;
            IsUserImage = bUserSaved;
        }
    }
    // The bar's paint has prepared the strip of the row (the user strip for a user image).
    CUIXToolBarImages* pStrip = pImages;
    // An index into the user images means nothing in another strip. Dropping the strip makes the
    // test below answer FALSE instead of drawing an unrelated picture.
    if (IsUserImage && pStrip != CUIXToolBar::UserImages)
        pStrip = NULL;
    CUIXUserToolsManager* pTools = CUIXUserToolsManager::GetInstance();
    CUIXUserTool* pTool = pTools != NULL && !IsUserImage ? pTools->FindTool(CommandId) : NULL;
    // A user tool draws its own icon and needs no strip. For everything else this guarantees a
    // strip and an index below its count, which the drawing below relies on.
    if (pTool == NULL && (!HasImage() || pStrip == NULL || GetImageIndex() >= pStrip->GetCount()))
        return FALSE;

    // Keeps the picture, and the frame's fill, inside the image column. GDI copies the region on
    // selection, so the local object may be destroyed while the clip is active.
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(rectImage);
    pDC->SelectClipRgn(&rgnClip);
    if (pRectFrame != NULL)
        FillInterior(pDC, *pRectFrame, bHighlight, TRUE);
    CSize sizeImage = CUIXToolBar::GetMenuImageSize();
    // An 18 by 22 column with 16 by 16 images gives an offset of 1 and 3.
    CPoint ptOffset((rectImage.Width() - sizeImage.cx) / 2, (rectImage.Height() - sizeImage.cy) / 2);
    if (pTool == NULL && g_uixGlobalData.dpiScale != 1.0 && CUIXToolBar::DontScaleImages) {
        // Unscaled images keep the size the strip draws them at, which may be smaller than the menu image size
        // the centring above counted: they are centred on their own size, once.
        CSize sizeStrip = pStrip->GetDrawSize();
        // Falls back to the stored image size when the strip reports no usable draw size. Menu
        // images of 24 with a strip drawn at 16 move a further (24 - 16) / 2 = 4 pixels.
        if (sizeStrip.cx <= 0 || sizeStrip.cy <= 0)
            sizeStrip = pStrip->GetImageSize();
        ptOffset.x += std::max(0, (int)(sizeImage.cx - sizeStrip.cx) / 2);
        ptOffset.y += std::max(0, (int)(sizeImage.cy - sizeStrip.cy) / 2);
    }
    if (pTool != NULL) {
        pTool->DrawToolIcon(pDC, rectImage);
    } else {
        CPoint pt = rectImage.TopLeft() + ptOffset;
        // A highlighted image is lifted: its shadow lies one pixel right and down, the picture one
        // pixel left and up. Checked and disabled items, customizing and the high contrast schemes
        // keep the flat picture.
        BOOL bShadow = bHighlight && !bCustomizeMode && pManager->shadowHighlightedImage &&
                       !(g_uixGlobalData.isHighContrastBlack || g_uixGlobalData.isHighContrastWhite) &&
                       (Style & (TBBS_CHECKED | TBBS_DISABLED)) == 0;
        BOOL bFade = !bHighlight && pManager->fadeInactiveImages;
        if (bShadow) {
            pStrip->DrawImage(pDC, pt.x + 1, pt.y + 1, GetImageIndex(), FALSE, FALSE, FALSE, TRUE);
            pt.Offset(-1, -1);
        }
        pStrip->DrawImage(pDC, pt.x, pt.y, GetImageIndex(), FALSE, bDisabled && bGrayDisabledButtons, FALSE, FALSE,
                          bFade, 255);
    }
    // Removes the clip region; with it still selected, the caption and arrow to the right of the
    // image column would not appear.
    pDC->SelectClipRgn(NULL);
    return TRUE;
}

void CUIXToolbarMenuButton::DrawMenuItemTexts(CDC* pDC, const CRect& rect, CRect rectText, BOOL bDisabled,
                                              BOOL bHighlight, BOOL bCustomizeMode)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The tab written by OnCalculateSize or by the menu text separates caption and accelerator;
    // without one the whole text is the caption.
    int iTab = Text.Find(_T('\t'));
    CString strCaption = iTab >= 0 ? Text.Left(iTab) : Text;
    CString strAccel = iTab >= 0 ? Text.Mid(iTab + 1) : CString();
    rectText.left += kTextGap;
    // Characters are dropped from the end until the caption with its dots fits. In a very narrow
    // row the caption runs empty and the dots alone remain.
    if (!TextFitsMenu) {
        const CString strEllipsis = _T("...");
        while (!strCaption.IsEmpty() && pDC->GetTextExtent(strCaption + strEllipsis).cx > rectText.Width())
            strCaption = strCaption.Left(strCaption.GetLength() - 1);
        strCaption += strEllipsis;
    }
    // Done after the shortening, so the width above was measured with the '&' marks still in the
    // text.
    if (!g_uixGlobalData.keyboardCuesShown && !bCustomizeMode)
        strCaption = RemoveSingleAmpersands(strCaption);
    BOOL bEmboss = bDisabled && !bHighlight && pManager->IsEmbossDisabledButtonText();
    const UINT uiFormat = DT_SINGLELINE | DT_VCENTER;
    DrawMenuText(pDC, strCaption, rectText, uiFormat, bEmboss);
    if (!strAccel.IsEmpty()) {
        // Keeps the accelerator clear of the arrow at the right edge, on rows without an arrow
        // too, so accelerators align across the menu. A glyph 9 wide leaves 9 + 3 = 12 pixels.
        CRect rectAccel = rectText;
        rectAccel.right -= CUIXMenuGlyphs::GetGlyphSize().cx + kTextGap;
        DrawMenuText(pDC, strAccel, rectAccel, uiFormat | DT_RIGHT, bEmboss);
    }

    // Plain commands end here, which leaves SplitArrowRect as it was.
    if (CommandId != kDrawSubMenu && !ShowArrow && !MenuOnly)
        return;
    // GetSafeHwnd accepts a null ParentWnd, and the && keeps GetExStyle from being called without
    // a window.
    BOOL bRTL = ParentWnd->GetSafeHwnd() != NULL && (ParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // In the Marlett font these characters are arrows: "6" down, "3" left, "4" right. A submenu
    // arrow therefore points left in a right-to-left window.
    LPCTSTR lpszArrow = ArrowDown ? _T("6") : bRTL ? _T("3") : _T("4");
    CFont* pOldFont = pDC->SelectObject(&g_uixGlobalData.fontMarlett);
    // Needs the Marlett font selected above, since the width of the arrow part is measured from
    // the arrow character itself.
    if (HasSeparateMenuArrow()) {
        CRect rectSplit = rect;
        rectSplit.left = rectSplit.right - pDC->GetTextExtent(lpszArrow).cx;
        SplitArrowRect = rectSplit;
        pManager->OnDrawMenuSplitSeparator(pDC, this, rectSplit, bHighlight, bDisabled);
    }
    CRect rectArrow = rect;
    pDC->DrawText(lpszArrow, 1, rectArrow, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    pDC->SelectObject(pOldFont);
}

void CUIXToolbarMenuButton::DrawToolbarButton(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                              BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                              BOOL bGrayDisabledButtons)
{
    ::SetRectEmpty(&ArrowRect);
    ::SetRectEmpty(&SplitArrowRect);
    // A palette button drops its checked state for good, not just for this paint.
    if (PaletteMode)
        Style &= ~TBBS_CHECKED;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    BOOL bDropped = IsDroppedDown();
    // The face is filled once for the whole button, arrow part included; DisableFill below keeps
    // the base class from filling its smaller part again.
    FillInterior(pDC, rect, bHighlight || bDropped, FALSE);

    CSize sizeArrow = CUIXMenuGlyphs::GetGlyphSize();
    if (CUIXToolBar::LargeIcons)
        sizeArrow = CSize(sizeArrow.cx * 2, sizeArrow.cy * 2);
    CSize sizeExtra = ExtraSize ? pManager->GetButtonExtraBorder() : CSize(0, 0);
    CRect rectArrow = rect;
    if (sizeExtra != CSize(0, 0))
        rectArrow.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
    int nMargin = pManager->GetMenuImageMargin();
    CRect rectContent = rect;
    if (bHorz)
        rectContent.DeflateRect(nMargin, 0);
    else
        rectContent.DeflateRect(0, nMargin);
    // Splits the button into content and arrow. For a horizontal button from 0 to 40 with a margin
    // of 2, an arrow 9 wide and no extra border, the content runs from 2 to 29 and the arrow from
    // 30 to 40.
    if (ShowArrow) {
        if (!bHorz) {
            rectContent.bottom -= sizeArrow.cy + 1;
            rectArrow.top = rectContent.bottom;
        } else {
            rectContent.right -= sizeArrow.cx + sizeExtra.cx;
            rectArrow.left = rectContent.right + 1;
            if (sizeExtra != CSize(0, 0))
                rectArrow.OffsetRect(1 - sizeExtra.cx / 2, 1 - sizeExtra.cy / 2);
        }
    }

    // A split button has a command part and an arrow part; a button without a command, or one
    // marked MenuOnly, acts as a single piece.
    BOOL bSplit = CommandId != 0 && CommandId != kDrawSubMenu && !MenuOnly;
    BOOL bFlat = pManager->singleLineMenuBorders;
    UINT nStyleSaved = Style;
    // Style is changed just for the base class call. The flat look shows no pressed state, a click
    // on a split button's arrow leaves the command part unpressed, and an open popup presses the
    // whole button.
    if (bFlat)
        Style &= ~(TBBS_CHECKED | TBBS_PRESSED);
    else if (ClickedOnArrow && bSplit)
        Style &= ~TBBS_PRESSED;
    else if (bDropped)
        Style |= TBBS_PRESSED;
    DisableFill = TRUE;
    // The border argument is FALSE because the borders are drawn at the end, around the whole
    // button or its two parts.
    CUIXToolbarButton::OnDraw(pDC, rectContent, pImages, bHorz, bCustomizeMode, bHighlight, FALSE,
                              bGrayDisabledButtons);
    DisableFill = FALSE;
    // Must be restored before bPressed is computed, which has to see the button's real state; an
    // open popup is tracked apart in bDropped.
    Style = nStyleSaved;

    BOOL bPressed = (Style & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    BOOL bDisabled = (Style & TBBS_DISABLED) != 0;
    if (ShowArrow) {
        if (bPressed && !bFlat)
            rectArrow.OffsetRect(1, 1);
        // The two-pixel strip at the arrow's near edge separates it from the command part. After a
        // click on the arrow, the two separate borders below do that job.
        if (bSplit && (bHighlight || bPressed || bDropped) && !ClickedOnArrow) {
            CRect rectSplit = rectArrow;
            if (bHorz)
                rectSplit.right = rectSplit.left + 2;
            else
                rectSplit.bottom = rectSplit.top + 2;
            pManager->OnDrawMenuButtonBorder(pDC, this, rectSplit, bHighlight || bPressed ? 1 : 0);
        }
        // Despite the method's name, the answer is used as the glyph's colour kind.
        int nColorKind = pManager->IsDroppedMenuButtonPressed(this, bHighlight, bPressed, bDisabled);
        const BOOL bGlass = CUIXVisualManager::drawingOnGlass;
        // On glass, a maximized frame gets a white arrow while the visual manager counts the
        // button as normal.
        if (bGlass) {
            CFrameWnd* pFrame = ParentWnd != NULL ? ParentWnd->GetTopLevelFrame() : NULL;
            if (pFrame != NULL && pFrame->IsZoomed() &&
                pManager->IsButtonStateNormal(this, bHighlight || bPressed))
                nColorKind = UIX_GLYPH_WHITE;
        }
        CUIXMenuGlyphs::DrawCentered(pDC, bHorz ? 0 : 1, rectArrow, nColorKind, bGlass ? CSize(0, 0) : sizeArrow);
        // Stored after the pressed shift, so it matches the arrow as painted. It was emptied at
        // the start and stays empty when no arrow is shown.
        ArrowRect = rectArrow;
    }

    if (bCustomizeMode || !bDrawBorder)
        return;
    // At rest a border appears on highlight alone, and not for disabled, checked or indeterminate
    // buttons.
    if (!bPressed && !bDropped) {
        if (bHighlight && (Style & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE)) == 0)
            pManager->OnDrawButtonBorder(pDC, this, rect, 2);
    } else if (bSplit && ClickedOnArrow && !bFlat) {
        // One pixel wider so the command border meets the arrow part: content ending at 29 reaches
        // the arrow starting at 30. The command part gets the highlighted border, the arrow the
        // pressed one.
        CRect rectCommand = rectContent;
        rectCommand.right++;
        pManager->OnDrawButtonBorder(pDC, this, rectCommand, 2);
        pManager->OnDrawButtonBorder(pDC, this, rectArrow, 1);
    } else {
        pManager->OnDrawButtonBorder(pDC, this, rect, 1);
    }
}

int CUIXToolbarMenuButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    CUIXToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
    // The arrow marks entries that lead to a menu: no command of their own, sub-buttons present,
    // or a separate arrow part.
    if (CommandId == 0 || !SubButtons.IsEmpty() || HasSeparateMenuArrow())
        CUIXVisualManager::GetInstance()->OnDrawMenuArrowInCommandsList(pDC, rect, bSelected);
    return rect.Width();
}
