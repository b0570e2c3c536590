// The ribbon button: construction, images, drop-down, window list, mouse, key tips, accessibility and copies.
#include "UIXRibbonButton.h"

#include "UIXGlobalData.h"
#include "UIXGridCtrl.h"
#include "UIXGridItem.h"
#include "UIXGridRow.h"
#include "UIXMDIChildWnd.h"
#include "UIXMDIFrameWnd.h"
#include "UIXMenuGlyphs.h"
#include "UIXPopupMenu.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonButtonsGroup.h"
#include "UIXRibbonCategory.h"
#include "UIXRibbonCheckBox.h"
#include "UIXRibbonPanel.h"
#include "UIXRibbonPanelMenu.h"
#include "UIXRibbonSeparator.h"
#include "UIXToolBarImages.h"
#include "UIXToolbarMenuButton.h"
#include "UIXVisualManager.h"

// Implements a ribbon button that can run a command, open a drop-down, or do both from two
// separate parts. The sizing methods measure the label and set the margin, OnAfterChangeRect then
// picks the large or small layout for the final rectangle, and OnDraw works out the image, label
// and split positions from those values. The split rectangles left by layout and painting are what
// the mouse handlers test, so the three stages share state and have to run in that order.
// Sub-items belong to the button, and category, padding, ribbon bar and lookups are passed down to
// them. Copies made for the quick access toolbar or a popup take their images from the button they
// were copied from.
IMPLEMENT_DYNCREATE(CUIXRibbonButton, CUIXBaseRibbonElement)

namespace {

// The image scale: the display factor while scaling is on.
double ImageScale()
{
    return g_uixGlobalData.GetDisplayScale();
}

int Scaled(int nPixels)
{
    // Adding 0.5 before the cast rounds to the nearest pixel for the non-negative sizes used here:
    // at a factor of 1.25, 16 becomes 20, and 6 gives 7.5, which becomes 8.
    return (int)(nPixels * ImageScale() + 0.5);
}

// The button's own answer, else the first sub-item's (searched in order, each through its own sub-items).
template <class Find>
CUIXBaseRibbonElement* FindSelfOrSubItem(const CUIXRibbonElementArray& subItems, CUIXBaseRibbonElement* pSelf,
                                         Find find)
{
    // pSelf is evaluated by the caller before this runs, so the button's own match wins over its
    // sub-items. The search is depth-first, because find calls the same lookup on the sub-item,
    // and it stops at the first hit.
    if (pSelf != NULL)
        return pSelf;
    for (int i = 0; i < subItems.GetSize(); i++) {
        if (CUIXBaseRibbonElement* pFound = find(subItems[i]))
            return pFound;
    }
    return NULL;
}

} // namespace

CUIXRibbonButton::CUIXRibbonButton()
{
    CommonInit();
}

CUIXRibbonButton::CUIXRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                                   BOOL bAlwaysShowDescription)
{
    // The defaults go in first; run after the assignments below, CommonInit would reset the image
    // indexes and the description flag.
    CommonInit();
    id = nID;
    SetText(lpszText);
    smallImageIndex = nSmallImageIndex;
    largeImageIndex = nLargeImageIndex;
    alwaysShowDescription = bAlwaysShowDescription;
}

CUIXRibbonButton::CUIXRibbonButton(UINT nID, HICON hIcon, LPCTSTR lpszText, BOOL bAutoDestroyIcon,
                                   BOOL bAlphaBlendIcon)
{
    CommonInit();
    // The single icon is treated as a small one, so GetIconSize reports no large size and the
    // button has no large layout.
    smallIconOnly = TRUE;
    id = nID;
    SetText(lpszText);
    smallIcon = hIcon;
    autoDestroyIcons = bAutoDestroyIcon;
    alphaIcons = bAlphaBlendIcon;
}

// Meant for a new object: it overwrites the menu and icon handles without freeing them, so running
// it on a button in use would leak what it owns. ReleaseOwned is the way to drop those handles
// later.
void CUIXRibbonButton::CommonInit()
{
    textSizeOneLine = textSizeTwoLines = CSize(0, 0);
    smallImageIndex = largeImageIndex = -1;
    menu = NULL;
    rightAlignMenu = FALSE;
    defaultCommand = TRUE;
    splitGap = 2;
    ownsMenu = FALSE;
    margin = GetDefaultMargin();
    menuRect.SetRectEmpty();
    commandRect.SetRectEmpty();
    splitHorizontal = FALSE;
    cursorInMenuPart = cursorInCommandPart = FALSE;
    largeIcon = smallIcon = NULL;
    autoDestroyIcons = alphaIcons = smallIconOnly = FALSE;
    editFlag = noDroppedLook = alwaysShowDescription = largeLayout = FALSE;
    subItemsUnlisted = windowList = FALSE;
    windowEntries = 0;
    chosenBreak = -1;
    // Marks the button as a plain one. CreateQATCopy and OnDrawOnList choose by this value whether
    // a copy or list row looks like a button, a check box or a radio button.
    copyKind = copyButton;
}

CUIXRibbonButton::~CUIXRibbonButton()
{
    RemoveAllSubItems();
    ReleaseOwned();
}

// Frees the menu and icons if this button owns them, then clears the handles and ownership flags
// so that a second call does nothing. Borrowed handles are just forgotten. It serves the
// destructor, SetIcons and CopyFrom.
void CUIXRibbonButton::ReleaseOwned()
{
    if (ownsMenu && menu != NULL)
        ::DestroyMenu(menu);
    menu = NULL;
    ownsMenu = FALSE;
    if (autoDestroyIcons) {
        if (largeIcon != NULL)
            ::DestroyIcon(largeIcon);
        if (smallIcon != NULL)
            ::DestroyIcon(smallIcon);
    }
    largeIcon = smallIcon = NULL;
    autoDestroyIcons = FALSE;
}

void CUIXRibbonButton::SetMenu(HMENU hMenu, BOOL bIsDefaultCommand, BOOL bRightAlign, BOOL bOwn)
{
    // The old menu is destroyed when it is owned and differs from the new one. Without the
    // comparison, setting the same handle again, for example to change the alignment, would store
    // a menu that had just been destroyed.
    if (ownsMenu && menu != NULL && menu != hMenu)
        ::DestroyMenu(menu);
    menu = hMenu;
    defaultCommand = bIsDefaultCommand;
    rightAlignMenu = bRightAlign;
    ownsMenu = bOwn;
}

void CUIXRibbonButton::SetImageIndex(int nIndex, BOOL bLarge)
{
    (bLarge ? largeImageIndex : smallImageIndex) = nIndex;
}

void CUIXRibbonButton::SetIcons(HICON hLargeIcon, HICON hSmallIcon, BOOL bAutoDestroy, BOOL bAlpha)
{
    // The old icons have to go before the new handles and the new ownership flag are stored.
    // ReleaseOwned clears the menu as well, so a menu has to be set after the icons.
    ReleaseOwned();
    largeIcon = hLargeIcon;
    smallIcon = hSmallIcon;
    autoDestroyIcons = bAutoDestroy;
    alphaIcons = bAlpha;
    // A small icon without a large one restricts the button to its small image, just as the icon
    // constructor does.
    smallIconOnly = hLargeIcon == NULL && hSmallIcon != NULL;
}

//////////////////////////////////////////////////////////////////////////////
// Texts

void CUIXRibbonButton::SetText(LPCTSTR lpszText)
{
    // The base call stores the text that the loop below reads, so it has to come first. The cached
    // sizes belong to the old text and are dropped.
    CUIXBaseRibbonElement::SetText(lpszText);
    CleanUpSizes();
    wordBreaks.RemoveAll();
    // Records the position of each space as a possible line break for the large label. "Paste
    // Special Text" gives 5 and 13. The positions count characters of the raw text, ampersands
    // included, so DrawLargeLabel cuts the raw text and strips mnemonics afterwards.
    for (int i = 0; i < text.GetLength(); i++) {
        if (text[i] == _T(' '))
            wordBreaks.Add(i);
    }
}

void CUIXRibbonButton::SetDescription(LPCTSTR lpszText)
{
    CUIXBaseRibbonElement::SetDescription(lpszText);
    // The description takes part in the measured label size just when it is shown on the button,
    // so otherwise the cached sizes stay valid.
    if (alwaysShowDescription)
        CleanUpSizes();
}

CString CUIXRibbonButton::GetToolTipText() const
{
    // The description is on the button already.
    if (alwaysShowDescription && !description.IsEmpty() && !quickAccessMode && !quickAccessCopy)
        return CString();
    return CUIXBaseRibbonElement::GetToolTipText();
}

void CUIXRibbonButton::CleanUpSizes()
{
    // Zero sizes mean "not measured"; OnCalcTextSize measures again when it finds one of them at
    // zero.
    textSizeOneLine = textSizeTwoLines = CSize(0, 0);
}

// Measures the label for both layouts and caches the results. textSizeOneLine is the label beside
// the image, including the description if shown, and textSizeTwoLines is the label below a large
// image. The description branch adds margin.cy, so the caller should have set the margin for its
// layout before the first measurement.
void CUIXRibbonButton::OnCalcTextSize(CDC* pDC)
{
    if (text.IsEmpty() || IsMainButton()) {
        textSizeOneLine = textSizeTwoLines = CSize(0, 0);
        return;
    }
    // Both sizes must be non-zero for the cache to count. A button without a large image keeps a
    // zero two-line size, so it is measured again on each call; the one-line size is assigned
    // afresh below and therefore does not grow through repeated additions.
    if (textSizeOneLine != CSize(0, 0) && textSizeTwoLines != CSize(0, 0))
        return;
    const CString strLabel = UIXRibbonStripMnemonics(text);
    CFont* pOldFont = NULL;
    if (GetBackstageViewItem() != NULL) {
        if (CFont* pFont = CUIXVisualManager::GetInstance()->GetRibbonButtonFont())
            pOldFont = pDC->SelectObject(pFont);
    }
    if (!IsDescriptionShown()) {
        textSizeOneLine = pDC->GetTextExtent(strLabel);
    } else {
        CFont* pOld = pDC->SelectObject(&g_uixGlobalData.fontBold);
        textSizeOneLine = pDC->GetTextExtent(strLabel);
        pDC->SelectObject(pOld);
        // The narrowest width, in steps of 10, at which the description takes at most two lines.
        CRect rectDescription;
        // A label 80 wide tries 80, 90, 100 and so on, stopping below 800. DT_CALCRECT shrinks or
        // widens the rectangle to the wrapped text, so its resulting width, not cx, is used
        // afterwards.
        for (int cx = textSizeOneLine.cx; cx < 10 * textSizeOneLine.cx; cx += 10) {
            rectDescription.SetRect(0, 0, cx, 10000);
            pDC->DrawText(description, rectDescription, DT_CALCRECT | DT_WORDBREAK);
            if (rectDescription.Height() <= 2 * textSizeOneLine.cy)
                break;
        }
        textSizeOneLine.cx = std::max((int)textSizeOneLine.cx, (int)rectDescription.Width());
        // Adds the description below the bold label, capped at two label lines. With a label 15
        // high, a description 30 high and a vertical margin of 3, the height becomes 15 + 30 + 6 =
        // 51.
        textSizeOneLine.cy += std::min(2 * (int)textSizeOneLine.cy, (int)rectDescription.Height()) + 2 * margin.cy;
    }
    // Measuring also stores chosenBreak, which the later drawing call uses to split the text.
    textSizeTwoLines = GetImageSize(imageLarge) != CSize(0, 0) ? DrawLargeLabel(pDC, TRUE) : CSize(0, 0);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

BOOL CUIXRibbonButton::IsDescriptionShown() const
{
    return alwaysShowDescription && !description.IsEmpty() && !quickAccessMode;
}

int CUIXRibbonButton::GetLargeArrowWidth() const
{
    // A zero width keeps the second line of a button without an arrow centred over the full width,
    // since DrawLargeLabel subtracts this value from that line.
    if (!HasMenu() && !IsDefaultPanelButton())
        return 0;
    const int cxGlyph = CUIXMenuGlyphs::GetGlyphSize().cx;
    return ImageScale() > 1.0 ? Scaled(cxGlyph) : cxGlyph;
}

// Does two jobs for the label under a large image. With bMeasure it chooses the line break, stores
// it in chosenBreak and returns the needed size. Otherwise it draws using the stored break and
// returns zero. Measuring has to come first, or the drawing would use the break of an earlier
// text.
CSize CUIXRibbonButton::DrawLargeLabel(CDC* pDC, BOOL bMeasure)
{
    if (parentCategory == NULL || text.IsEmpty())
        return CSize(0, 0);
    CSize sizeImage = parentCategory->GetImageSize(TRUE);
    if (quickAccessMode)
        sizeImage = IsDefaultPanelButton() ? CSize(Scaled(kLargeIconSize), Scaled(kLargeIconSize))
                                           : GetImageSize(imageLarge);
    // Without a large image there is no large label, neither to measure nor to draw.
    if (sizeImage == CSize(0, 0))
        return CSize(0, 0);
    const CSize sizeFull = pDC->GetTextExtent(text);
    const int cyLine = sizeFull.cy;
    const int cxArrow = GetLargeArrowWidth();
    // A collapsed panel's caption shows its ampersands as they are.
    auto lineText = [this](const CString& str) { return IsDefaultPanelButton() ? str : UIXRibbonStripMnemonics(str); };

    if (bMeasure) {
        chosenBreak = -1;
        int cx = sizeFull.cx;
        // Tries each space and keeps the one whose wider line is narrowest; the arrow counts as
        // part of line two. Say the arrow is 8 wide: breaking after "Paste" gives 30 and 66 + 8 =
        // 74, breaking after "Special" gives 72 and 24 + 8 = 32. The second wins with 72. On a tie
        // the earlier break stays, because the comparison is strict.
        if (wordBreaks.GetSize() > 0) {
            cx = 32767;
            for (int i = 0; i < wordBreaks.GetSize(); i++) {
                const int nBreak = wordBreaks[i];
                const int cxLine1 = pDC->GetTextExtent(lineText(text.Left(nBreak))).cx;
                const int cxLine2 = pDC->GetTextExtent(lineText(text.Mid(nBreak + 1))).cx + cxArrow;
                const int cxCandidate = std::max(cxLine1, cxLine2);
                if (cxCandidate < cx) {
                    cx = cxCandidate;
                    chosenBreak = nBreak;
                }
            }
        }
        // An odd width is lowered by one to make it even, so 73 becomes 72. The height is two
        // lines even for a single word, which leaves room for the arrow on the second line.
        if (cx % 2 != 0)
            cx--;
        return CSize(cx, 2 * cyLine);
    }

    // The text starts 6 pixels plus the image height below the top edge: with a 32-pixel image in
    // a button at 0, line one begins at 38. A collapsed panel's button starts 2 pixels lower.
    const int y = rect.top + 6 + sizeImage.cy + (IsDefaultPanelButton() ? 2 : 0);
    CRect rectText(rect.left, y, rect.right, rect.bottom);
    const UINT uiFormat = DT_CENTER | DT_SINGLELINE | (IsDefaultPanelButton() ? DT_NOPREFIX : 0);
    const BOOL bArrow = HasMenu() || IsDefaultPanelButton();
    CRect rectArrow(0, 0, 0, 0);
    if (chosenBreak < 0) {
        DoDrawText(pDC, text, rectText, uiFormat);
        if (bArrow) {
            // With a single line of text the arrow takes the second row, centred under the label.
            rectArrow.SetRect(rect.left, y + 2 + cyLine, rect.right, rect.bottom);
            rectArrow.left = rectArrow.CenterPoint().x - CUIXMenuGlyphs::GetGlyphSize().cx / 2 - 1;
        }
    } else {
        DoDrawText(pDC, text.Left(chosenBreak), rectText, uiFormat);
        CRect rectLine2 = rectText;
        rectLine2.top = y + cyLine - (ImageScale() > 1.0 ? 4 : 0);
        // Room for the arrow is taken off the right, so that text and arrow are centred together
        // as one unit.
        rectLine2.right -= cxArrow;
        const CString strLine2 = text.Mid(chosenBreak + 1);
        DoDrawText(pDC, strLine2, rectLine2, uiFormat);
        if (bArrow) {
            rectArrow = rectLine2;
            rectArrow.OffsetRect(0, 2);
            const int cxLine2 = pDC->GetTextExtent(lineText(strLine2)).cx;
            // The arrow starts where the centred text ends. In a button from 0 to 60 with an
            // 8-pixel arrow, line two spans 0 to 52; text 30 wide leaves 22 free, 11 on each side,
            // so the arrow begins at 52 - 11 = 41.
            rectArrow.left = rectLine2.right - (rectLine2.Width() - cxLine2) / 2;
        }
    }
    if (!rectArrow.IsRectEmpty()) {
        rectArrow.right = rectArrow.left + cxArrow;
        rectArrow.bottom = rectArrow.top + CUIXMenuGlyphs::GetGlyphSize().cy;
        CUIXVisualManager::GetInstance()->OnDrawRibbonEmbossedGlyph(pDC, this, ImageScale() > 1.0 ? 13 : 0,
                                                                   &rectArrow);
    }
    return CSize(0, 0);
}

//////////////////////////////////////////////////////////////////////////////
// Modes and sizes (the full layout of the parts comes with the button's drawing)

BOOL CUIXRibbonButton::IsAlwaysLarge() const
{
    // A button given just a large image index has nothing to show in a small layout, so it counts
    // as large even without the flag.
    return alwaysLarge || (largeImageIndex >= 0 && smallImageIndex < 0);
}

BOOL CUIXRibbonButton::HasLargeMode() const
{
    return !quickAccessMode && GetImageSize(imageLarge) != CSize(0, 0);
}

BOOL CUIXRibbonButton::HasIntermediateMode() const
{
    return GetImageSize(imageSmall) != CSize(0, 0);
}

BOOL CUIXRibbonButton::CanBeStretched()
{
    return GetImageSize(imageLarge) != CSize(0, 0);
}

int CUIXRibbonButton::GetGroupBorderWidth() const
{
    if (parentGroup == NULL)
        return 0;
    // Widths depend on the place in the group. In a group of two, the first button adds 1 and the
    // last adds 0; with three or more, the middle ones add 2 and the last adds 1.
    switch (groupPosition) {
    case groupOnly:
    case groupMiddle:
        return 2;
    case groupFirst:
        return 1;
    case groupLast:
        return parentGroup->GetCount() > 2 ? 1 : 0;
    default:
        return 0;
    }
}

CSize CUIXRibbonButton::GetDefaultMargin() const
{
    return backstageMode ? CSize(backstageIndent + 15, 5) : CSize(3, 3);
}

void CUIXRibbonButton::PassCategoryToSubItems()
{
    // Image sizes are looked up through the category, so sub-items need it before they are
    // measured. The three size methods call this first for that reason.
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->SetParentCategory(parentCategory);
}

// Returns the size for the full layout and sets margin as a side effect, which later drawing
// relies on. Toolbar copies and strip buttons are diverted to the intermediate size, and search
// results or buttons without a large image to the compact one.
CSize CUIXRibbonButton::GetRegularSize(CDC* pDC)
{
    PassCategoryToSubItems();
    if (quickAccessCopy || stripMode)
        return GetIntermediateSize(pDC);
    if (!HasLargeMode() || searchResult)
        return GetCompactSize(pDC);
    OnCalcTextSize(pDC);
    CSize sizeLarge = GetImageSize(imageLarge);
    if (IsMainButton())
        return sizeLarge + padding;
    const int cxGroup = GetGroupBorderWidth();
    const int cxNoLarge = noLargeMode && !quickAccessCopy ? 6 : 0;
    if (textOnRight) {
        CSize sizeBox = GetImageSize(imageSmall);
        const BOOL bLargeBox = sizeLarge != CSize(0, 0);
        if (bLargeBox) {
            // With the label beside a 32-pixel image, margin.cx 3 and text 60 wide, the box is 34
            // by 34, the width 34 + 6 + 3 + 60 + 3 = 106 and the height 34 + 2 * 5 = 44, before
            // menu, group and padding are added.
            sizeBox = CSize(sizeLarge.cx + 2, sizeLarge.cy + 2);
            margin.cy = 5;
        }
        int cx = sizeBox.cx + 2 * margin.cx;
        if (textSizeOneLine.cx > 0)
            cx += margin.cx + textSizeOneLine.cx + (bLargeBox ? margin.cx : 0);
        int cy = std::max((int)sizeBox.cy, (int)textSizeOneLine.cy) + 2 * margin.cy;
        if (sizeBox.cy == 0)
            cy += 2 * margin.cy;
        if (HasMenu() || HasPinButton()) {
            cx += GetDropDownImageWidth();
            // The gap between the parts is added just where there is a command part to separate:
            // the button runs a command, has a usable id and shows a label.
            if (defaultCommand && id != 0 && id != (UINT)-1 && textSizeOneLine.cx > 0)
                cx += splitGap;
        }
        return CSize(cx + cxNoLarge + cxGroup + padding.cx, cy + padding.cy);
    }
    // This margin is also the sign of the large layout: OnAfterChangeRect compares against exactly
    // (5, 1) to find out whether the default has to be restored. Changing the value here means
    // changing it there.
    margin = CSize(5, 1);
    if (IsDefaultPanelButton())
        sizeLarge.cx += 2 + 2 * margin.cx;
    int cx = std::max((int)sizeLarge.cx + 2 * (int)margin.cx, (int)textSizeTwoLines.cx + 5);
    if (IsDefaultPanelButton())
        cx += 2;
    cx += cxNoLarge;
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int cyGap = tm.tmHeight >= 15 && ImageScale() == 1.0 ? 5 : 1;
    // The text area is at least as high as the image plus one. With a 32-pixel image, two 15-pixel
    // lines and a gap of 5 the height is 32 + max(30, 33) + 5 = 70.
    const int cy = sizeLarge.cy + std::max((int)textSizeTwoLines.cy, (int)sizeLarge.cy + 1) + cyGap;
    return CSize(cx + cxGroup + padding.cx, cy + padding.cy);
}

CSize CUIXRibbonButton::GetCompactSize(CDC* pDC)
{
    PassCategoryToSubItems();
    if (quickAccessCopy || stripMode)
        return GetIntermediateSize(pDC);
    // A previous large layout may have left its own margin, and OnCalcTextSize adds margin.cy
    // below a description, so the default comes back before the measuring.
    margin = GetDefaultMargin();
    OnCalcTextSize(pDC);
    const int cxArrow = HasMenu() || HasPinButton() ? GetDropDownImageWidth() : 0;
    CSize sizeSmall = GetImageSize(imageSmall);
    // The height never falls below the small icon size, so a button with no image still lines up
    // with its neighbours that have one.
    sizeSmall.cy = std::max((int)sizeSmall.cy, kSmallIconSize);
    int cy = std::max((int)sizeSmall.cy, (int)textSizeOneLine.cy) + 2 * margin.cy;
    if (GetBackstageViewItem() != NULL)
        cy += 10;
    const int cx = sizeSmall.cx + 2 * margin.cx + cxArrow + textSizeOneLine.cx + GetTextOffset() + 1 +
                   GetGroupBorderWidth() + (noLargeMode ? 6 : 0);
    return CSize(cx + padding.cx, cy + padding.cy);
}

// Size of the image without a label, plus the arrow if there is a menu or pin. Toolbar copies and
// strip buttons get their own tighter margin and no group or menu allowance, and a button without
// an image still reserves a small icon's square for the placeholder dot drawn by OnDraw.
CSize CUIXRibbonButton::GetIntermediateSize(CDC* pDC)
{
    PassCategoryToSubItems();
    CSize sizeSmall = GetImageSize(imageSmall);
    if (IsMainButton())
        return sizeSmall + padding;
    OnCalcTextSize(pDC);
    int cxExtra = 0;
    if (!quickAccessCopy && !stripMode) {
        margin = GetDefaultMargin();
        cxExtra = GetGroupBorderWidth() + (noLargeMode ? 6 : 0);
    } else {
        margin = CSize(3, ImageScale() != 1.0 ? 2 : 3);
        if (sizeSmall == CSize(0, 0))
            sizeSmall = CSize(Scaled(kSmallIconSize), Scaled(kSmallIconSize));
    }
    int cxMenu = 0;
    if (HasMenu() || HasPinButton()) {
        const int cxArrow = GetDropDownImageWidth();
        // A command part needs its own gap before the arrow, while a pure drop-down lets the arrow
        // move into the margin. With an arrow 9 wide and a margin of 3 the extra is 9 + 1 + 1 = 11
        // in the first case and 9 - 1 - 1 = 7 in the second.
        cxMenu = defaultCommand ? cxArrow + 1 + margin.cx / 2 : cxArrow - margin.cx / 2 - 1;
    }
    return CSize(sizeSmall.cx + 2 * margin.cx + cxMenu + cxExtra + padding.cx,
                 sizeSmall.cy + 2 * margin.cy + padding.cy);
}

void CUIXRibbonButton::SetPadding(const CSize& size)
{
    CUIXBaseRibbonElement::SetPadding(size);
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->SetPadding(size);
}

// Decides the layout once the rectangle is known, then brings the margin and the split into line
// with it. The main button is always large; toolbar copies, strip buttons and search results never
// are, and they return before the margin and split steps.
void CUIXRibbonButton::OnAfterChangeRect(CDC* pDC)
{
    CUIXBaseRibbonElement::OnAfterChangeRect(pDC);
    if (IsMainButton()) {
        largeLayout = TRUE;
        return;
    }
    largeLayout = FALSE;
    if (quickAccessCopy || stripMode || searchResult)
        return;
    if (!compactMode && !intermediateMode && !quickAccessMode) {
        // An own icon that does not fit the rectangle falls back to the small layout.
        BOOL bTooSmall = FALSE;
        if (HasOwnIcons()) {
            const int nExpected = Scaled(smallIconOnly ? kSmallIconSize : kLargeIconSize);
            bTooSmall = rect.Width() < nExpected || rect.Height() < nExpected;
        }
        largeLayout = GetImageSize(imageLarge) != CSize(0, 0) && !bTooSmall;
    } else {
        // In the reduced modes the large image is used just when there is no small one to take its
        // place.
        largeLayout = HasImage(imageLarge) && !HasImage(imageSmall) && !quickAccessMode;
    }
    // The default margin is restored only when the current one is the large layout's (5, 1); a
    // margin set by another size method stays untouched.
    if (largeLayout)
        margin = CSize(5, 1);
    else if (margin == CSize(5, 1))
        margin = GetDefaultMargin();
    // This gives a side-by-side split. For a large button with the label below the image, OnDraw
    // replaces it with a top and bottom split.
    CalcSplitParts();
}

//////////////////////////////////////////////////////////////////////////////
// Images

CUIXRibbonButton* CUIXRibbonButton::GetSourceButton() const
{
    // The downcast yields NULL when there is no original or when it is not a button, and the
    // callers then use this button's own images.
    return DYNAMIC_DOWNCAST(CUIXRibbonButton, original);
}

CSize CUIXRibbonButton::GetIconSize(int nKind) const
{
    if (nKind == imageLarge)
        return smallIconOnly ? CSize(0, 0) : CSize(Scaled(kLargeIconSize), Scaled(kLargeIconSize));
    return CSize(Scaled(kSmallIconSize), Scaled(kSmallIconSize));
}

// The order of the sources matters: the original button, own icons, the quick access images, the
// group's images, then the category's. DrawImage follows the same order, so a source added here
// has to be added there too. Zero means there is no image of that kind.
CSize CUIXRibbonButton::GetImageSize(int nKind) const
{
    if (CUIXRibbonButton* pSource = GetSourceButton())
        return pSource->GetImageSize(nKind);
    if (HasOwnIcons())
        return GetIconSize(nKind);
    if (quickAccessMode)
        return ribbonBar != NULL ? ribbonBar->GetQuickAccessImageSize(this, nKind) : CSize(0, 0);
    const int nIndex = nKind == imageLarge ? largeImageIndex : smallImageIndex;
    if (nIndex < 0)
        return CSize(0, 0);
    // A group with its own images supplies small ones alone, so a button inside it has no large
    // size.
    if (parentGroup != NULL && parentGroup->HasImages())
        return nKind == imageSmall ? parentGroup->GetGroupImageSize() : CSize(0, 0);
    // An index past the end of the category's list counts as no image, so the layout does not
    // reserve space for it.
    if (parentCategory == NULL || nIndex >= parentCategory->GetImageCount(nKind == imageLarge))
        return CSize(0, 0);
    return parentCategory->GetImageSize(nKind == imageLarge);
}

BOOL CUIXRibbonButton::HasImage(int nKind) const
{
    if (CUIXRibbonButton* pSource = GetSourceButton())
        return pSource->HasImage(nKind);
    if (smallIconOnly)
        return nKind == imageSmall && smallIcon != NULL;
    // A large icon answers for both kinds, because DrawOwnIcon falls back to it when there is no
    // small icon.
    if (largeIcon != NULL)
        return TRUE;
    if (quickAccessMode)
        return ribbonBar == NULL || ribbonBar->GetQuickAccessImageSize(this, nKind) != CSize(0, 0);
    return (nKind == imageLarge ? largeImageIndex : smallImageIndex) >= 0;
}

void CUIXRibbonButton::DrawOwnIcon(CDC* pDC, int nKind, const CRect& rectImage)
{
    const BOOL bLarge = nKind == imageLarge || smallIcon == NULL;
    const HICON hIcon = bLarge ? largeIcon : smallIcon;
    const int nUnscaled = bLarge ? kLargeIconSize : kSmallIconSize;
    const int nSize = Scaled(nUnscaled);
    if (!IsDisabled()) {
        UINT uiFlags = DI_NORMAL;
        CWnd* pOwner = GetOwnerWnd();
        // In a window with right-to-left layout the device context is mirrored; DI_NOMIRROR keeps
        // the icon itself from being flipped.
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL && (pOwner->GetExStyle() & WS_EX_LAYOUTRTL))
            uiFlags |= DI_NOMIRROR;
        ::DrawIconEx(pDC->GetSafeHdc(), rectImage.left, rectImage.top, hIcon, nSize, nSize, 0, NULL, uiFlags);
        return;
    }
    // Disabled: through a strip, which draws the greyed look.
    CUIXToolBarImages images;
    ICONINFO info = {};
    CSize sizeIcon(nUnscaled, nUnscaled);
    if (::GetIconInfo(hIcon, &info)) {
        BITMAP bm = {};
        if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bm), &bm))
            sizeIcon = CSize(bm.bmWidth, bm.bmHeight);
        // GetIconInfo creates both bitmaps for the caller, so they are deleted here; left alone,
        // each painting of a disabled icon would leak GDI objects.
        if (info.hbmColor != NULL)
            ::DeleteObject(info.hbmColor);
        if (info.hbmMask != NULL)
            ::DeleteObject(info.hbmMask);
    }
    images.SetImageSize(sizeIcon != CSize(nUnscaled, nUnscaled) ? CSize(nUnscaled, nUnscaled) : sizeIcon);
    images.AddIcon(hIcon, alphaIcons || CUIXVisualManager::drawingOnGlass);
    UIX_IMAGE_DRAW_STATE state;
    if (images.BeginDraw(state, nSize, nSize)) {
        images.DrawImage(pDC, rectImage.left, rectImage.top, 0, FALSE, TRUE);
        images.EndDraw(state);
    }
}

void CUIXRibbonButton::DrawImage(CDC* pDC, int nKind, CRect rectImage)
{
    if (CUIXRibbonButton* pSource = GetSourceButton()) {
        // The source draws with this copy's rectangle and state.
        const CRect rectSaved = pSource->rect;
        const BOOL bDisabledSaved = pSource->disabled;
        pSource->rect = rect;
        pSource->disabled = disabled;
        pSource->DrawImage(pDC, nKind, rectImage);
        // The source is an element in its own right, so its rectangle and state have to return to
        // their earlier values before anything else reads them.
        pSource->rect = rectSaved;
        pSource->disabled = bDisabledSaved;
        return;
    }
    if (searchResult && smallImageIndex < 0 && smallIcon == NULL)
        return;
    if (HasOwnIcons()) {
        DrawOwnIcon(pDC, nKind, rectImage);
        return;
    }
    if (quickAccessMode) {
        if (ribbonBar != NULL)
            ribbonBar->DrawQuickAccessImage(pDC, this, nKind, rectImage);
        return;
    }
    if (parentGroup != NULL && parentGroup->HasImages()) {
        parentGroup->DrawButtonImage(pDC, rectImage, this, smallImageIndex);
        return;
    }
    if (parentCategory == NULL || rectImage.IsRectEmpty())
        return;
    const BOOL bLarge = nKind == imageLarge;
    parentCategory->OnDrawImage(pDC, rectImage, this, bLarge, bLarge ? largeImageIndex : smallImageIndex, FALSE);
}

void CUIXRibbonButton::DrawImageEnabled(CDC* pDC, int nKind, CRect rectImage)
{
    // Clearing the flag here is enough for copies too, since DrawImage hands the copy's current
    // disabled state to its source.
    const BOOL bDisabledSaved = disabled;
    disabled = FALSE;
    DrawImage(pDC, nKind, rectImage);
    disabled = bDisabledSaved;
}

// Reports the image size that the current layout uses and, through bSmall, which kind it is.
// bSmall is set on all paths, including those that return zero. If the large image yields no size,
// the small one is tried next.
CSize CUIXRibbonButton::GetImageSizeEx(BOOL& bSmall) const
{
    bSmall = TRUE;
    if (!CanShowImage())
        return CSize(0, 0);
    if (largeIcon != NULL) {
        bSmall = !largeLayout;
        return GetImageSize(bSmall ? imageSmall : imageLarge);
    }
    if (smallIconOnly && smallIcon != NULL)
        return GetImageSize(imageSmall);
    if (quickAccessMode && ribbonBar != NULL) {
        const CSize size = ribbonBar->GetQuickAccessImageSize(this, imageSmall);
        if (size != CSize(0, 0))
            return size;
    }
    if (largeLayout && largeImageIndex >= 0) {
        const CSize size = GetImageSize(imageLarge);
        if (size != CSize(0, 0)) {
            bSmall = FALSE;
            return size;
        }
    }
    return smallImageIndex >= 0 ? GetImageSize(imageSmall) : CSize(0, 0);
}

// Asks the original button first, then own icons, the group's images and the category's. NULL
// means there is nothing to export. For own icons the result is a fresh copy that does not depend
// on the button's lifetime, so the caller has to destroy it.
HICON CUIXRibbonButton::ExportImageToIcon(BOOL bLarge)
{
    if (CUIXRibbonButton* pSource = GetSourceButton())
        return pSource->ExportImageToIcon(bLarge);
    const int nKind = bLarge ? imageLarge : imageSmall;
    if (!HasImage(nKind))
        return NULL;
    if (HasOwnIcons()) {
        const HICON hIcon = bLarge || smallIcon == NULL ? largeIcon : smallIcon;
        return hIcon != NULL ? ::CopyIcon(hIcon) : NULL;
    }
    if (!bLarge && parentGroup != NULL && parentGroup->HasImages())
        return parentGroup->images.ExtractImageIcon(smallImageIndex);
    if (parentCategory == NULL)
        return NULL;
    return parentCategory->GetImages(bLarge).ExtractImageIcon(bLarge ? largeImageIndex : smallImageIndex);
}

//////////////////////////////////////////////////////////////////////////////
// Drawing (the plain look: face, image, label, border; the layouts of the parts refine it)

COLORREF CUIXRibbonButton::OnFillBackground(CDC* pDC)
{
    return CUIXVisualManager::GetInstance()->OnFillRibbonButton(pDC, this);
}

void CUIXRibbonButton::OnDrawBorder(CDC* pDC)
{
    CUIXVisualManager::GetInstance()->OnDrawRibbonButtonBorder(pDC, this);
}

void CUIXRibbonButton::OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow)
{
    // Down on the ribbon; in a menu the sub-menu arrow, pointing left when the ribbon lays out right to left.
    int nGlyph = 0;
    if (IsMenuMode()) {
        const BOOL bRTL = ribbonBar != NULL && ribbonBar->GetSafeHwnd() != NULL &&
                          (ribbonBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        nGlyph = bRTL ? 17 : 14;
    }
    CUIXVisualManager::GetInstance()->OnDrawRibbonEmbossedGlyph(pDC, this, nGlyph, rectMenuArrow);
}

// Divides the rectangle into a command part on the left and a menu part on the right. Both stay
// empty unless the button has a menu or pin as well as a command of its own, and the mouse
// handlers read an empty rectangle as "not split". From 0 to 100 with an arrow 10 wide and a gap
// of 2, the menu part starts at 100 - 10 - 2 - 1 = 87.
void CUIXRibbonButton::CalcSplitParts()
{
    commandRect.SetRectEmpty();
    menuRect.SetRectEmpty();
    if (!(HasMenu() || HasPinButton()) || !defaultCommand || rect.IsRectEmpty())
        return;
    menuRect = commandRect = rect;
    menuRect.left = rect.right - GetDropDownImageWidth() - splitGap - 1;
    commandRect.right = menuRect.left;
    splitHorizontal = FALSE;
}

BOOL CUIXRibbonButton::IsClassicMenuItem() const
{
    return noLargeMode && !quickAccessCopy && !largeLayout && !searchResult;
}

void CUIXRibbonButton::DrawClassicMenuItem(CDC* pDC)
{
    // A temporary toolbar menu button carries the id, text and states, so that the row looks like
    // an item of a classic popup menu. It lasts just for this painting.
    CUIXToolbarMenuButton item(id, NULL, -1, text);
    if (menu != NULL)
        item.CreateFromMenu(menu);
    else if (subItems.GetSize() > 0)
        item.SubButtons.AddTail(new CUIXToolbarMenuButton(id, NULL, -1, text));
    UINT uiStyle = 0;
    if (IsChecked())
        uiStyle |= TBBS_CHECKED;
    if (IsDisabled())
        uiStyle |= TBBS_DISABLED;
    item.SetStyle(uiStyle);
    if (radio)
        item.SetRadio();
    item.OnChangeParentWnd(GetOwnerWnd());
    item.MenuMode = TRUE;
    item.ShowArrow = HasMenu();
    // A disabled item shows the highlight for keyboard focus but not for the mouse.
    const BOOL bHighlight = IsDisabled() ? focused : highlighted || focused;
    item.OnDraw(pDC, rect, NULL, TRUE, FALSE, bHighlight, TRUE, TRUE);
}

void CUIXRibbonButton::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    if (IsClassicMenuItem()) {
        DrawClassicMenuItem(pDC);
        return;
    }
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The painting below changes these five flags, and they are restored at the end. An early
    // return added between here and there would leave the button in its painted state. The split
    // rectangles are not restored on purpose of use: the mouse handlers need them as drawn.
    const BOOL bDisabledSaved = disabled;
    const BOOL bDroppedSaved = droppedDown;
    const BOOL bHighlightedSaved = highlighted;
    const BOOL bInMenuSaved = cursorInMenuPart;
    const BOOL bInCommandSaved = cursorInCommandPart;
    const BOOL bMenuOrPin = HasMenu() || HasPinButton();

    // 1. States as drawn.
    BOOL bDrawDisabled = disabled;
    if (disabled && bMenuOrPin) {
        // A drop-down without a command of its own is drawn as enabled even when the disabled flag
        // is set. With a command, the button keeps the disabled look and loses its highlight.
        if (!defaultCommand && (id == 0 || id == (UINT)-1)) {
            disabled = FALSE;
            bDrawDisabled = FALSE;
        } else {
            highlighted = FALSE;
        }
    }
    if (noDroppedLook)
        droppedDown = FALSE;
    // Keyboard focus lights up the whole button, so both parts count as being under the cursor
    // while it is drawn.
    if (focused) {
        highlighted = TRUE;
        cursorInMenuPart = cursorInCommandPart = TRUE;
    }

    // 2. The split.
    const int cxArrow = GetDropDownImageWidth();
    CRect rectArrow(0, 0, 0, 0);
    if (bMenuOrPin) {
        rectArrow.SetRect(rect.right - cxArrow - splitGap, rect.top, rect.right, rect.bottom - splitGap);
        if (textSizeOneLine.cx == 0 && !quickAccessCopy)
            rectArrow.left -= 2;
    }
    CalcSplitParts();

    // 3. Whether the label shows.
    const BOOL bText = !IsMainButton() && !quickAccessCopy && !stripMode && !intermediateMode;
    // Widens the menu part by one arrow width, so a part starting at 87 with a 10-pixel arrow now
    // starts at 77, and moves the arrow left by half of that. It takes effect for a label at the
    // right of the image; the stacked layout sets new rectangles in step 5.
    if (bText && largeLayout && HasImage(imageLarge) && !splitHorizontal && !menuRect.IsRectEmpty()) {
        menuRect.left -= cxArrow;
        commandRect.right = menuRect.left;
        rectArrow.OffsetRect(-cxArrow / 2, 0);
    }

    // 4. The image or its placeholder box.
    const int nKind = largeLayout ? imageLarge : imageSmall;
    CSize sizeImage = GetImageSize(nKind);
    BOOL bPlaceholder = FALSE;
    // Where the image is missing, these buttons still reserve a small icon's square, so that
    // toolbar copies stay visible and search results keep their labels aligned.
    if ((quickAccessCopy || stripMode || searchResult) && !HasImage(nKind)) {
        sizeImage = CSize(Scaled(kSmallIconSize), Scaled(kSmallIconSize));
        bPlaceholder = TRUE;
    }

    // 5. The image rectangle.
    CRect rectInner = rect;
    rectInner.DeflateRect(margin);
    CRect rectImage = rectInner;
    if (IsMainButton()) {
        rectImage = CRect(CPoint(rectInner.CenterPoint().x - sizeImage.cx / 2,
                                 rectInner.CenterPoint().y - sizeImage.cy / 2), sizeImage);
    } else if (!largeLayout || textOnRight) {
        rectImage.left += padding.cx / 2;
        rectImage.top = rectInner.top + (rectInner.Height() - sizeImage.cy) / 2;
        rectImage.right = rectImage.left + sizeImage.cx;
        rectImage.bottom = rectImage.top + sizeImage.cy;
    } else {
        rectImage.left = rectInner.left + (rectInner.Width() - sizeImage.cx) / 2;
        rectImage.top = bText ? rectInner.top + 1 + margin.cy : rectInner.top + (rectInner.Height() - sizeImage.cy) / 2;
        rectImage.right = rectImage.left + sizeImage.cx;
        rectImage.bottom = rectImage.top + sizeImage.cy;
        if (bMenuOrPin && defaultCommand) {
            // The split now runs across the button just below the image, with the command above
            // and the menu below. For a button at 0 with margin.cy 1 and a 32-pixel image, the
            // image spans 3 to 35 and the menu part starts at 38, the same line where
            // DrawLargeLabel starts its text.
            menuRect = commandRect = rect;
            menuRect.top = rectImage.bottom + 3;
            commandRect.bottom = menuRect.top;
            splitHorizontal = TRUE;
        }
    }

    // 6. The background.
    COLORREF clrText = (COLORREF)-1;
    // The fill also returns the text colour that suits it; -1 means it named none, and step 9 may
    // then supply one.
    if (!IsMainButton())
        clrText = OnFillBackground(pDC);

    // 7. A checked menu item marks its image box.
    if (IsChecked() && IsMenuMode() && sizeImage != CSize(0, 0)) {
        if (bPlaceholder && searchResult) {
            CUIXToolbarMenuButton mark(id, NULL, -1, text);
            mark.SetStyle(TBBS_CHECKED);
            pManager->OnDrawMenuCheck(pDC, &mark, rectImage, highlighted, radio);
        } else {
            pManager->OnFillRibbonCheckedMenuImage(pDC, this, rectImage);
        }
    }

    // 8. The image.
    if (sizeImage != CSize(0, 0)) {
        if (bPlaceholder) {
            if (!searchResult)
                pManager->OnDrawRibbonIndicatorDot(pDC, rectImage, bDrawDisabled, pressed, highlighted);
        } else {
            const BOOL bPlainMenuImage = IsMenuMode() && !largeLayout &&
                                         (parentMenuBar == NULL || !parentMenuBar->IsMainPanelMenu());
            const BOOL bScalingSaved = g_uixGlobalData.dpiScalingOn;
            // The scaling switch is global, so it is turned off just around this one call and put
            // back at once; other elements would otherwise draw unscaled. sizeImage was worked out
            // before the switch and is not affected.
            if (bPlainMenuImage)
                g_uixGlobalData.dpiScalingOn = FALSE;
            DrawImage(pDC, nKind, rectImage);
            g_uixGlobalData.dpiScalingOn = bScalingSaved;
        }
    }

    // 9. The text colour.
    if (clrText == (COLORREF)-1 && bDrawDisabled)
        clrText = pManager->GetRibbonMenuButtonTextColor(TRUE);

    if (bText && !text.IsEmpty()) {
        const COLORREF clrOld = pDC->GetTextColor();
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        if (!largeLayout || textOnRight) {
            // 10. The label at the right of the image.
            CRect rectText = rect;
            rectText.left = rectImage.right;
            // In a menu with a fixed image column the labels start at the same place whatever the
            // size of the image: with a column of 24 and a margin of 3 the text begins 33 pixels
            // from the left edge.
            if (imageColumnWidth >= 1)
                rectText.left = rect.left + imageColumnWidth + 3 * margin.cx;
            else if (sizeImage != CSize(0, 0))
                rectText.left += GetTextOffset();
            rectText.right -= margin.cx;
            if (!rectArrow.IsRectEmpty())
                rectText.right = rectArrow.left;
            UINT uiFormat = DT_SINGLELINE | DT_END_ELLIPSIS;
            CFont* pOldFont = NULL;
            if (!IsDescriptionShown()) {
                uiFormat |= DT_VCENTER;
                if (GetBackstageViewItem() != NULL) {
                    if (CFont* pFont = pManager->GetRibbonButtonFont())
                        pOldFont = pDC->SelectObject(pFont);
                }
            } else {
                pOldFont = pDC->SelectObject(&g_uixGlobalData.fontBold);
                // Centres label and description as one block. A block of 51 in a button 61 high
                // starts 5 pixels down; a block higher than the button starts at the top edge.
                rectText.top += std::max(0, (int)(rect.Height() - textSizeOneLine.cy) / 2);
            }
            const COLORREF clrLabel = bDrawDisabled && CUIXVisualManager::drawingOnGlass
                                          ? pManager->GetToolbarDisabledTextColor()
                                          : clrText;
            const int cyLabel = DoDrawText(pDC, text, rectText, uiFormat, clrLabel);
            if (pOldFont != NULL)
                pDC->SelectObject(pOldFont);
            if (IsDescriptionShown()) {
                CRect rectDescription = rectText;
                // The description begins under the height the label actually took, and it may run
                // beneath the arrow, because its right edge goes back to that of the button.
                rectDescription.top = rectText.top + cyLabel + margin.cy;
                rectDescription.right = rect.right - margin.cx;
                DoDrawText(pDC, description, rectDescription, DT_WORDBREAK | DT_END_ELLIPSIS, clrText);
            }
            if (cyLabel == textSizeOneLine.cy && largeLayout && bMenuOrPin) {
                rectArrow = rect;
                rectArrow.DeflateRect(splitGap, 2 * splitGap);
                rectArrow.right -= 2;
                rectArrow.top = rectArrow.bottom - CUIXMenuGlyphs::GetGlyphSize().cy;
            }
        } else {
            // 11. The two-line label draws its own arrow.
            if (clrText != (COLORREF)-1)
                pDC->SetTextColor(clrText);
            DrawLargeLabel(pDC, FALSE);
            rectArrow.SetRectEmpty();
        }
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
    }

    // 12. The arrow and the border.
    if (!IsMainButton()) {
        if (!rectArrow.IsRectEmpty())
            OnDrawMenuArrow(pDC, rectArrow);
        OnDrawBorder(pDC);
    }

    disabled = bDisabledSaved;
    droppedDown = bDroppedSaved;
    highlighted = bHighlightedSaved;
    cursorInMenuPart = bInMenuSaved;
    cursorInCommandPart = bInCommandSaved;
}

//////////////////////////////////////////////////////////////////////////////
// Parents, sub-items and lookups

void CUIXRibbonButton::SetParentRibbonBar(CUIXRibbonBar* pRibbonBar)
{
    CUIXBaseRibbonElement::SetParentRibbonBar(pRibbonBar);
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->SetParentRibbonBar(pRibbonBar);
}

void CUIXRibbonButton::SetQuickAccessMode()
{
    CUIXBaseRibbonElement::SetQuickAccessMode();
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->SetQuickAccessMode();
}

void CUIXRibbonButton::OnChangeVisualManager()
{
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->OnChangeVisualManager();
}

void CUIXRibbonButton::SetParentCategory(CUIXRibbonCategory* pCategory)
{
    CUIXBaseRibbonElement::SetParentCategory(pCategory);
    for (int i = 0; i < subItems.GetSize(); i++) {
        subItems[i]->SetParentCategory(pCategory);
        // HasLargeMode looks up image sizes through the category, so the flag can be worked out
        // only after the category has been set on the sub-item.
        subItems[i]->noLargeMode = !subItems[i]->HasLargeMode();
    }
}

void CUIXRibbonButton::SetParentMenu(CUIXRibbonPanelMenuBar* pMenuBar)
{
    CUIXBaseRibbonElement::SetParentMenu(pMenuBar);
    // A backstage button's first sub-item is its page rather than a drop-down entry, so it lives
    // under the same menu bar as the button.
    if (backstageMode && subItems.GetSize() > 0)
        subItems[0]->SetParentMenu(pMenuBar);
}

BOOL CUIXRibbonButton::HasMenu() const
{
    // The backstage test keeps a page stored as a sub-item from being taken for a drop-down, which
    // would give the button an arrow and a split.
    return (menu != NULL || subItems.GetSize() > 0) && !backstageMode;
}

CUIXBaseRibbonElement* CUIXRibbonButton::GetBackstageViewItem()
{
    return backstageMode && subItems.GetSize() > 0 ? subItems[0] : NULL;
}

// The button takes ownership of the element and deletes it in RemoveAllSubItems, so the caller
// must pass a heap object and not free it. A negative index, or one at or past the end, appends.
// The category has to be set before noLargeMode is worked out from it, and OnAddToMenu comes last,
// when the element is in place.
void CUIXRibbonButton::AddSubItem(CUIXBaseRibbonElement* pSubItem, int nIndex)
{
    ASSERT_VALID(pSubItem);
    pSubItem->SetParentCategory(parentCategory);
    pSubItem->noLargeMode = !pSubItem->HasLargeMode();
    pSubItem->SetPadding(padding);
    if (nIndex < 0 || nIndex >= subItems.GetSize())
        subItems.Add(pSubItem);
    else
        subItems.InsertAt(nIndex, pSubItem);
    if (backstageMode)
        pSubItem->SetBackstageViewMode();
    pSubItem->OnAddToMenu(this);
}

void CUIXRibbonButton::RemoveAllSubItems()
{
    for (int i = 0; i < subItems.GetSize(); i++)
        delete subItems[i];
    subItems.RemoveAll();
    // The window entries were among the deleted items. A count left over would make FillWindowList
    // remove that many ordinary items from the end of a new list.
    windowEntries = 0;
}

CUIXBaseRibbonElement* CUIXRibbonButton::FindByID(UINT uiCmdID)
{
    return FindSelfOrSubItem(subItems, CUIXBaseRibbonElement::FindByID(uiCmdID),
                             [uiCmdID](CUIXBaseRibbonElement* p) { return p->FindByID(uiCmdID); });
}

CUIXBaseRibbonElement* CUIXRibbonButton::FindByIDNonCustom(UINT uiCmdID)
{
    return FindSelfOrSubItem(subItems, CUIXBaseRibbonElement::FindByIDNonCustom(uiCmdID),
                             [uiCmdID](CUIXBaseRibbonElement* p) { return p->FindByIDNonCustom(uiCmdID); });
}

CUIXBaseRibbonElement* CUIXRibbonButton::FindByData(DWORD_PTR dwData)
{
    return FindSelfOrSubItem(subItems, CUIXBaseRibbonElement::FindByData(dwData),
                             [dwData](CUIXBaseRibbonElement* p) { return p->FindByData(dwData); });
}

void CUIXRibbonButton::GetElementsByID(UINT uiCmdID, CUIXRibbonElementArray& arElements)
{
    CUIXBaseRibbonElement::GetElementsByID(uiCmdID, arElements);
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->GetElementsByID(uiCmdID, arElements);
}

void CUIXRibbonButton::GetElementsByName(LPCTSTR lpszName, CUIXRibbonElementArray& arElements, DWORD dwFlags)
{
    CUIXBaseRibbonElement::GetElementsByName(lpszName, arElements, dwFlags);
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->GetElementsByName(lpszName, arElements, dwFlags);
}

void CUIXRibbonButton::GetElements(CUIXRibbonElementArray& arElements)
{
    CUIXBaseRibbonElement::GetElements(arElements);
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->GetElements(arElements);
}

void CUIXRibbonButton::GetItemIDsList(CList<UINT, UINT>& lstItems) const
{
    CUIXBaseRibbonElement::GetItemIDsList(lstItems);
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->GetItemIDsList(lstItems);
}

// Replaces the first sub-item with the given id, going into each one before moving to the next. On
// TRUE the button owns pElem and the old element is gone, so pointers to it are invalid; on FALSE
// pElem has not been placed and still belongs to the caller.
BOOL CUIXRibbonButton::ReplaceSubitemByID(UINT uiCmdID, CUIXBaseRibbonElement* pElem, BOOL bCopyContent)
{
    ASSERT_VALID(pElem);
    for (int i = 0; i < subItems.GetSize(); i++) {
        CUIXBaseRibbonElement* pSubItem = subItems[i];
        if (pSubItem->GetID() == uiCmdID) {
            // The contents are taken over before the old element is deleted below. CopyFrom
            // carries the full state across, while CopyBaseFrom leaves more of the new element's
            // own settings in place.
            if (bCopyContent)
                pElem->CopyFrom(*pSubItem);
            else
                pElem->CopyBaseFrom(*pSubItem);
            subItems[i] = pElem;
            delete pSubItem;
            return TRUE;
        }
        if (pSubItem->ReplaceSubitemByID(uiCmdID, pElem, bCopyContent))
            return TRUE;
    }
    return FALSE;
}

//////////////////////////////////////////////////////////////////////////////
// Drop-down

void CUIXRibbonButton::ClosePopupMenu()
{
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->ClosePopupMenu();
    CUIXBaseRibbonElement::ClosePopupMenu();
}

void CUIXRibbonButton::OnShowPopupMenu()
{
    CWnd* pOwner = GetOwnerWnd();
    CWnd* pBarWnd = GetParentWnd();
    // Both windows are needed for positioning and as the popup's parent, so without them nothing
    // opens.
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL || pBarWnd == NULL || pBarWnd->GetSafeHwnd() == NULL)
        return;
    CUIXBaseRibbonElement::OnShowPopupMenu();
    const BOOL bRTL = (pBarWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // Sub-items take precedence: the menu handle is used only when there are none.
    if (subItems.GetSize() == 0) {
        if (menu != NULL)
            ShowMenuPopup(pOwner, bRTL);
        return;
    }
    // Sub-items drop down in a ribbon panel popup, which holds copies of them; the window list is refreshed
    // first so that the popup copies the current windows.
    if (windowList)
        FillWindowList();
    ShowSubItemsPopup(pOwner, bRTL);
}

void CUIXRibbonButton::ShowSubItemsPopup(CWnd* pOwner, BOOL bRTL)
{
    CRect rectScreen = rect;
    pOwner->ClientToScreen(rectScreen);
    CUIXRibbonPanelMenu* pPopup =
        new CUIXRibbonPanelMenu(DYNAMIC_DOWNCAST(CUIXRibbonBar, GetParentWnd()), subItems, FALSE);
    pPopup->SetParentRibbonElement(this);
    pPopup->bar.menuMode = TRUE;
    pPopup->RightAlign = subItemsUnlisted && rightAlignMenu && !bRTL;
    int x = rightAlignMenu || bRTL ? rectScreen.right : rectScreen.left;
    int y = rectScreen.bottom;
    // This overrides the position below the button, aligning the submenu's top with the item and
    // opening it to the left in a right-to-left layout.
    if (IsMenuMode()) {
        // A menu item's submenu opens beside it.
        x = bRTL ? rectScreen.left : rectScreen.right;
        y = rectScreen.top;
    }
    CRect rectMenu;
    CUIXRibbonPanel* pPanel = parentMenuBar != NULL ? parentMenuBar->panel : NULL;
    // A panel that names its own location for the menu overrides both the position and the size of
    // the popup.
    if (pPanel != NULL && pPanel->GetMenuLocation(rectMenu)) {
        parentMenuBar->ClientToScreen(rectMenu);
        x = bRTL ? rectMenu.right : rectMenu.left;
        y = rectMenu.top;
        pPopup->bar.SetPreferredSize(rectMenu.Size());
    }
    CWnd* pParent = GetParentWnd();
    if (CWnd* pFrame = pParent->GetParentFrame()) {
        // A button in a floating or secondary frame uses that frame as the popup's parent instead
        // of the bar.
        if (pFrame != AfxGetMainWnd())
            pParent = pFrame;
    }
    // The popup deletes itself when its window goes, created or not.
    if (pPopup->Create(pParent, x, y, NULL, FALSE, FALSE))
        SetDroppedDown(pPopup);
}

void CUIXRibbonButton::ShowMenuPopup(CWnd* pOwner, BOOL bRTL)
{
    CRect rectScreen = rect;
    pOwner->ClientToScreen(rectScreen);
    if (bRTL)
        std::swap(rectScreen.left, rectScreen.right);
    CUIXPopupMenu* pPopup = new CUIXPopupMenu;
    // The menu handle stays with the button or whoever supplied it, so the popup must not destroy
    // it; the same handle is used for the next opening.
    pPopup->OwnsMenu = FALSE;
    pPopup->RightAlign = rightAlignMenu && !bRTL;
    pPopup->SetParentRibbonElement(this);
    CUIXPopupMenu* pActive = CUIXPopupMenu::GetActivePopupMenu();
    // Another open popup is closed first, except the one that holds this button: closing that
    // would take the button's own menu away while its submenu is opening.
    if (pActive != NULL && (parentMenuBar == NULL || pActive != parentMenuBar->GetParent()))
        pActive->SendMessage(WM_CLOSE);
    const int x = !rightAlignMenu && !bRTL ? rectScreen.left : rectScreen.right;
    CWnd* pParent = GetParentWnd();
    if (CWnd* pFrame = pParent->GetParentFrame()) {
        if (pFrame != AfxGetMainWnd())
            pParent = pFrame;
    }
    // The popup deletes itself when its window goes, created or not.
    if (pPopup->Create(pParent, x, rectScreen.bottom, menu, FALSE, FALSE))
        SetDroppedDown(pPopup);
}

// Rebuilds the list of open MDI windows at the end of the sub-items. The entries of the previous
// run are removed by count from the tail, so nothing else may be appended after them;
// windowEntries has to match the number added here exactly. Without an MDI frame the old entries
// are removed and none are added.
void CUIXRibbonButton::FillWindowList()
{
    for (int i = 0; i < windowEntries && subItems.GetSize() > 0; i++) {
        const INT_PTR nLast = subItems.GetSize() - 1;
        delete subItems[nLast];
        subItems.RemoveAt(nLast);
    }
    windowEntries = 0;
    CWnd* pBarWnd = GetParentWnd();
    CUIXMDIFrameWnd* pFrame = pBarWnd != NULL && pBarWnd->GetSafeHwnd() != NULL
                                  ? DYNAMIC_DOWNCAST(CUIXMDIFrameWnd, pBarWnd->GetTopLevelFrame())
                                  : NULL;
    if (pFrame == NULL)
        return;
    HWND hActive = (HWND)::SendMessage(pFrame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);
    int nExamined = 0;
    for (HWND hChild = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD);
         hChild != NULL && nExamined < kMaxWindowListEntries; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        // The number counts examined windows, including those skipped below, so it gives the place
        // in the window order and the labels may jump, for example from 1 to 3. It also limits the
        // loop.
        const int n = ++nExamined;
        // FromHandlePermanent finds only windows that already have an MFC object and creates no
        // temporary one, so foreign windows give NULL and are skipped.
        CUIXMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CUIXMDIChildWnd, CWnd::FromHandlePermanent(hChild));
        if (pChild == NULL || !pChild->CanShowOnWindowsList())
            continue;
        if (n == 1) {
            CUIXRibbonSeparator* pSeparator = new CUIXRibbonSeparator(TRUE);
            pSeparator->noLargeMode = TRUE;
            subItems.Add(pSeparator);
            windowEntries++;
        }
        TCHAR szTitle[256] = {};
        ::GetWindowText(hChild, szTitle, 256);
        CString strLabel;
        // The ampersand makes the number the entry's mnemonic. Titles longer than 255 characters
        // are cut by the buffer.
        strLabel.Format(_T("&%d %s"), n, szTitle);
        CUIXRibbonButton* pEntry = new CUIXRibbonButton(kWindowListCommand, strLabel);
        // The window entries share one command id, so this handle is what tells them apart.
        pEntry->userData = (DWORD_PTR)hChild;
        // These entries go into the array directly rather than through AddSubItem, so the flag and
        // the ribbon bar are set by hand here; the category arrives when the button is next
        // measured.
        pEntry->noLargeMode = TRUE;
        pEntry->SetParentRibbonBar(ribbonBar);
        pEntry->checked = hChild == hActive;
        subItems.Add(pEntry);
        windowEntries++;
    }
    UINT uiDialogCmd = 0;
    CString strDialogText;
    BOOL bShowAlways = FALSE;
    pFrame->GetWindowsDialog(uiDialogCmd, strDialogText, bShowAlways);
    // The entry for the full window dialog appears when the scan reached its limit, so that there
    // may be windows not listed, or when the frame asks for it regardless.
    if (uiDialogCmd != 0 && (nExamined == kMaxWindowListEntries || bShowAlways)) {
        CUIXRibbonButton* pDialog = new CUIXRibbonButton(uiDialogCmd, strDialogText);
        pDialog->noLargeMode = TRUE;
        pDialog->SetParentRibbonBar(ribbonBar);
        subItems.Add(pDialog);
        windowEntries++;
    }
}

//////////////////////////////////////////////////////////////////////////////
// Mouse and key tips

void CUIXRibbonButton::OnLButtonDown(CPoint point)
{
    CUIXBaseRibbonElement::OnLButtonDown(point);
    // An empty menu part means the whole button opens the drop-down; otherwise the press has to
    // land inside it. In a menu a press does not open the submenu; that follows the highlight, as
    // OnMouseMove shows.
    if (!HasMenu() || IsMenuMode() || (!menuRect.IsRectEmpty() && !menuRect.PtInRect(point)))
        return;
    if (IsDisabled() && (defaultCommand || commandRect.IsRectEmpty()))
        return;
    OnShowPopupMenu();
}

void CUIXRibbonButton::OnMouseMove(CPoint point)
{
    // Only buttons with a pin, or with both a menu and a usable command id, have parts worth
    // tracking.
    if (!HasPinButton() && !(HasMenu() && id != 0 && id != (UINT)-1))
        return;
    const BOOL bInMenu = menuRect.PtInRect(point);
    const BOOL bInCommand = commandRect.PtInRect(point);
    // Moves within the same part end here, which spares a redraw for each mouse message.
    if (bInMenu == cursorInMenuPart && bInCommand == cursorInCommandPart)
        return;
    cursorInMenuPart = bInMenu;
    cursorInCommandPart = bInCommand;
    Redraw();
    // In a popup, crossing between the parts opens or closes the sub-menu as a change of highlight does.
    if (parentMenuBar != NULL && parentMenuBar->GetSafeHwnd() != NULL)
        parentMenuBar->OnChangeHighlight(this);
}

void CUIXRibbonButton::OnLButtonUp(CPoint point)
{
    if (IsDisabled() || !IsHighlighted())
        return;
    const BOOL bMenuMode = IsMenuMode();
    // In a popup the button may be released over an item that was not pressed first, as when
    // dragging from the opening button, so a press is not required there. Backstage items do
    // require it.
    if (!IsPressed() && !(bMenuMode && !backstageMode))
        return;
    const BOOL bInCommand = commandRect.IsRectEmpty() || commandRect.PtInRect(point);
    // While closed, a release on the command part runs the command, and an unsplit button counts
    // as all command. While dropped down, only a menu item with a separate command part reacts; on
    // the ribbon the release after opening the drop-down must not fire the command.
    if (!IsDroppedDown() ? bInCommand : (bMenuMode && !commandRect.IsRectEmpty() && commandRect.PtInRect(point)))
        OnClick(point);
}

void CUIXRibbonButton::OnClick(CPoint /*point*/)
{
    // A menu item with a sub-menu and no command part opens on hover.
    if (IsMenuMode() && HasMenu() && commandRect.IsRectEmpty())
        return;
    // In a popup the bar runs the command and closes the popups.
    if (parentMenuBar != NULL) {
        parentMenuBar->OnClickButton(this);
        return;
    }
    NotifyCommand(FALSE);
}

void CUIXRibbonButton::OnAccDefaultAction()
{
    // The command is tried first; the drop-down opens only if the command was not handled.
    if (!NotifyCommand(TRUE) && HasMenu())
        OnShowPopupMenu();
}

CRect CUIXRibbonButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu)
{
    const CSize size = GetKeyTipSize(pDC);
    if (size == CSize(0, 0) || rect.IsRectEmpty())
        return CRect(0, 0, 0, 0);
    // The tip for the menu part sits at the right edge, the one for the command near the left. By
    // default its middle lies on the button's bottom edge: with a bottom of 22 and a tip 16 high
    // it spans 14 to 30.
    int x = bIsMenu ? rect.right - size.cx / 2 : rect.left + 10;
    int y = rect.bottom - size.cy / 2;

    // The key tips of a panel's bottom row sit on the line above its caption.
    CRect rectPanel(0, 0, 0, 0);
    CUIXRibbonPanel* pPanel = GetParentPanel();
    if (pPanel != NULL && !IsMenuMode() && !(quickAccessCopy && stripMode) && !IsDefaultPanelButton()) {
        rectPanel = pPanel->rect;
        rectPanel.bottom -= pPanel->captionRect.Height();
        if (!rectPanel.IsRectEmpty())
            y = rectPanel.bottom - size.cy / 2;
    }

    if (backstageMode) {
        if (subItems.GetSize() == 0) {
            y = rect.CenterPoint().y - size.cy;
            x = rect.left + margin.cx + size.cx / 2;
        } else {
            y = rect.top - 1;
            x = rect.left + margin.cx - size.cx;
        }
    } else if (IsDefaultPanelButton() && !quickAccessCopy && !stripMode) {
        y = rect.bottom;
        x = rect.CenterPoint().x - size.cx / 2;
    } else if (IsMainButton()) {
        x = rect.CenterPoint().x - size.cx / 2;
        y = rect.CenterPoint().y - size.cy / 2;
    } else if (!largeLayout && !stripMode) {
        if (IsMenuMode()) {
            y = rect.CenterPoint().y;
        } else {
            if (quickAccessCopy) {
                x = rect.CenterPoint().x - size.cx / 2;
                y = rect.CenterPoint().y;
            }
            // Small buttons are sorted into three rows by the middle of the panel. For a panel
            // from 0 to 66, the middle being 33, and a tip 16 high: a button at 0 to 22 gets its
            // tip at the top edge, y = -8; one at 22 to 44 at its centre, y = 25; one at 44 to 66
            // keeps the panel's bottom line, y = 58.
            if (!rectPanel.IsRectEmpty()) {
                const int yCentre = rectPanel.CenterPoint().y;
                if (rect.top < yCentre && rect.bottom > yCentre)
                    y = rect.CenterPoint().y - size.cy / 2;
                else if (rect.top < yCentre && rect.bottom <= yCentre)
                    y = rect.top - size.cy / 2;
            }
        }
    } else if (!textOnRight) {
        if (!bIsMenu)
            x = rect.CenterPoint().x - size.cx / 2;
    } else {
        y = rect.bottom - size.cy - 4;
        if (!bIsMenu)
            x = rect.left + GetImageSize(imageLarge).cx - size.cx + 4;
    }
    return CRect(x, y, x + size.cx, y + size.cy);
}

// Carries out a key tip. The result tells the caller whether key-tip mode is finished: TRUE after
// a command or a plain menu, FALSE when disabled or when a popup of sub-items goes on taking keys.
BOOL CUIXRibbonButton::OnKeyTip(BOOL bIsMenuKey)
{
    if (IsDisabled())
        return FALSE;
    if (rect.IsRectEmpty())
        return CUIXBaseRibbonElement::OnKeyTip(bIsMenuKey);
    if (backstageMode && subItems.GetSize() > 0) {
        // The backstage panel selects the button: its page shows.
        if (CUIXRibbonPanel* pPanel = GetParentPanel())
            pPanel->SelectElement(this);
        return TRUE;
    }
    // A button that has separate menu keys uses its ordinary key for the command, so the drop-down
    // opens just for the menu key. Without menu keys, the ordinary key opens the drop-down.
    if (!HasMenu() || (!bIsMenuKey && !menuKeys.IsEmpty())) {
        CWnd* pBarWnd = GetParentWnd();
        if (pBarWnd != NULL && pBarWnd->GetSafeHwnd() != NULL && pBarWnd->GetTopLevelFrame() != NULL)
            pBarWnd->GetTopLevelFrame()->SetFocus();
        OnClick(rect.TopLeft());
        return TRUE;
    }
    if (IsDroppedDown())
        return TRUE;
    // The element on a page reaches its ribbon bar through its category.
    if (CUIXRibbonBar* pRibbonBar = DYNAMIC_DOWNCAST(CUIXRibbonBar, GetParentWnd()))
        pRibbonBar->HideKeyTips();
    // The keyboard focus moves to the button before its drop-down opens: the arrow keys go on from it once the
    // drop-down closes.
    if (CUIXRibbonPanel* pPanel = GetParentPanel())
        pPanel->SetFocused(this);
    OnShowPopupMenu();
    // Opening can fail, so the popup is checked first. The Home key is sent to it so that keyboard
    // use can go on from there.
    if (popupMenu != NULL && popupMenu->GetSafeHwnd() != NULL)
        popupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
    // Key-tip mode ends after a menu handle; it goes on inside a popup of sub-items.
    return subItems.GetSize() == 0;
}

//////////////////////////////////////////////////////////////////////////////
// Accessibility

void CUIXRibbonButton::FillAccData(CWnd* pOwner, UIX_ACCESSIBILITY_DATA* pData)
{
    // The base fills in the general data first; the lines below override the role and the action
    // for drop-down buttons.
    CUIXBaseRibbonElement::FillAccData(pOwner, pData);
    if (!HasMenu())
        return;
    pData->role = ROLE_SYSTEM_BUTTONDROPDOWN;
    // With the command part highlighted, the base state and action remain, since the default
    // action is then the command rather than opening the list.
    if (IsCommandAreaHighlighted())
        return;
    pData->state |= STATE_SYSTEM_HASPOPUP;
    pData->defaultAction = _T("Open");
    if (IsDroppedDown()) {
        pData->state |= STATE_SYSTEM_PRESSED;
        pData->defaultAction = _T("Close");
    }
}

//////////////////////////////////////////////////////////////////////////////
// Customization lists

int CUIXRibbonButton::AddToListBox(CListBox* pListBox, BOOL bDeep)
{
    int nIndex = CUIXBaseRibbonElement::AddToListBox(pListBox, bDeep);
    if (!bDeep || subItemsUnlisted)
        return nIndex;
    for (int i = 0; i < subItems.GetSize(); i++) {
        // Sub-items with id 0 are passed over together with whatever they contain. The result is
        // the index of the last entry added, or the base result if none was.
        if (subItems[i]->GetID() == 0)
            continue;
        const int nSubIndex = subItems[i]->AddToListBox(pListBox, TRUE);
        if (nSubIndex >= 0)
            nIndex = nSubIndex;
    }
    return nIndex;
}

CUIXGridRow* CUIXRibbonButton::AddToGrid(CUIXGridCtrl* pGrid, CUIXGridRow* pParentRow)
{
    CUIXGridRow* pRow = CUIXBaseRibbonElement::AddToGrid(pGrid, pParentRow);
    if (pRow == NULL || subItemsUnlisted)
        return pRow;
    if (pParentRow != NULL)
        pRow->AllowSubRows();
    for (int i = 0; i < subItems.GetSize(); i++) {
        // With a parent row the sub-items go beneath this button's row; without one they become
        // top-level rows of their own, giving a flat list.
        if (subItems[i]->GetID() != 0)
            subItems[i]->AddToGrid(pGrid, pParentRow != NULL ? pRow : NULL);
    }
    if (pParentRow != NULL)
        pRow->Expand(FALSE);
    return pRow;
}

void CUIXRibbonButton::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rectList,
                                    BOOL bIsSelected, BOOL bHighlighted)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    const BOOL bDisabledSaved = disabled;
    // A list shows what can be chosen, so the image is drawn in its enabled look whatever the
    // button's present state; the flag returns at the end.
    disabled = FALSE;
    CRect rectImage = rectList;
    rectImage.right = rectImage.left + nTextOffset;
    // The image column: a check box or radio copy shows its box, else the small image or the placeholder.
    if (copyKind == copyCheckBox) {
        pManager->OnDrawRibbonMenuCheckBox(pDC, this, rectImage, bIsSelected, bHighlighted);
    } else if (copyKind == copyRadioButton) {
        pManager->OnDrawRibbonMenuRadioButton(pDC, this, rectImage, bIsSelected, bHighlighted);
    } else {
        const CSize sizeImage = GetImageSize(imageSmall);
        if (sizeImage != CSize(0, 0)) {
            CRect rectSmall = rectImage;
            rectSmall.DeflateRect(1, 0);
            // Centres the image in the row. The lower limit of 0 keeps an image higher than the
            // row from starting above it and painting over the previous one.
            rectSmall.top += std::max(0, (rectSmall.Height() - (int)sizeImage.cy) / 2);
            rectSmall.bottom = rectSmall.top + sizeImage.cy;
            DrawImage(pDC, imageSmall, rectSmall);
        } else if (drawPlaceholder) {
            pManager->OnDrawRibbonIndicatorDot(pDC, rectImage, FALSE, 0, 0);
        }
    }
    // A drop-down or a pin part shows in a square at the right end, dark unless on a dark highlight.
    CRect rectText = rectList;
    if (HasMenu() || HasPinButton()) {
        CRect rectSquare = rectList;
        rectSquare.left = rectSquare.right - rectSquare.Height();
        const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
        const BOOL bLightHighlight = GetRValue(clrHighlight) > 100 && GetGValue(clrHighlight) > 100 &&
                                     GetBValue(clrHighlight) > 100;
        const BOOL bDark = !(bHighlighted && bLightHighlight);
        if (HasPinButton()) {
            pManager->OnDrawPin(pDC, rectSquare, FALSE, bDark, bHighlighted, FALSE, FALSE);
        } else {
            const BOOL bScaled = ImageScale() > 1.0;
            const int nGlyph = g_uixGlobalData.isRightToLeft ? (bScaled ? 17 : 9) : (bScaled ? 14 : 1);
            pManager->OnDrawRibbonEmbossedGlyph(pDC, this, nGlyph, rectSquare);
        }
        // The label ends where the square begins, so long texts do not run beneath the arrow or
        // pin.
        rectText.right = rectSquare.left;
    }
    rectText.left += nTextOffset;
    rectText.DeflateRect(3, 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    disabled = bDisabledSaved;
}

//////////////////////////////////////////////////////////////////////////////
// Copies

void CUIXRibbonButton::CopyFrom(const CUIXBaseRibbonElement& s)
{
    RemoveAllSubItems();
    ReleaseOwned();
    CUIXBaseRibbonElement::CopyFrom(s);
    const CUIXRibbonButton* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonButton, (CObject*)&s);
    if (pSrc == NULL)
        return;
    const CUIXRibbonButton& src = *pSrc;
    smallImageIndex = src.smallImageIndex;
    largeImageIndex = src.largeImageIndex;
    // Search results keep only the id, the texts and the indexes.
    if (searchResult)
        return;
    menu = src.menu;
    ownsMenu = FALSE;
    rightAlignMenu = src.rightAlignMenu;
    defaultCommand = src.defaultCommand;
    splitGap = src.splitGap;
    margin = src.margin;
    largeIcon = src.largeIcon;
    smallIcon = src.smallIcon;
    autoDestroyIcons = FALSE;
    alphaIcons = src.alphaIcons;
    smallIconOnly = src.smallIconOnly;
    editFlag = src.editFlag;
    alwaysShowDescription = src.alwaysShowDescription;
    subItemsUnlisted = src.subItemsUnlisted;
    windowList = src.windowList;
    windowEntries = src.windowEntries;
    chosenBreak = src.chosenBreak;
    wordBreaks.Copy(src.wordBreaks);
    copyKind = src.copyKind;
    for (int i = 0; i < src.subItems.GetSize(); i++) {
        const CUIXBaseRibbonElement* pSrcItem = src.subItems[i];
        CUIXBaseRibbonElement* pItem =
            DYNAMIC_DOWNCAST(CUIXBaseRibbonElement, pSrcItem->GetRuntimeClass()->CreateObject());
        if (pItem == NULL)
            continue;
        pItem->CopyFrom(*pSrcItem);
        subItems.Add(pItem);
    }
}

void CUIXRibbonButton::CopyBaseFrom(const CUIXBaseRibbonElement& s)
{
    CUIXBaseRibbonElement::CopyBaseFrom(s);
    const CUIXRibbonButton* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonButton, (CObject*)&s);
    // Image indexes are taken over only if this button has neither; with just one of them set, it
    // keeps its own pair.
    if (pSrc != NULL && smallImageIndex == -1 && largeImageIndex == -1) {
        smallImageIndex = pSrc->smallImageIndex;
        largeImageIndex = pSrc->largeImageIndex;
    }
}

void CUIXRibbonButton::SetOriginal(CUIXBaseRibbonElement* pOriginal)
{
    CUIXBaseRibbonElement::SetOriginal(pOriginal);
    CUIXRibbonButton* pSource = DYNAMIC_DOWNCAST(CUIXRibbonButton, pOriginal);
    // Sub-items are matched by position, so the counts have to agree. If CopyFrom had to leave one
    // out, the sub-items are not linked, because they could be tied to the wrong originals.
    if (pSource == NULL || pSource->subItems.GetSize() != subItems.GetSize())
        return;
    for (int i = 0; i < subItems.GetSize(); i++)
        subItems[i]->SetOriginal(pSource->subItems[i]);
}

// Returns a new element for the quick access toolbar that the caller has to own, or NULL for an
// unknown kind. Plain buttons use the base version, while check box and radio kinds get an element
// of the matching class.
CUIXBaseRibbonElement* CUIXRibbonButton::CreateQATCopy()
{
    CUIXBaseRibbonElement* pCopy = NULL;
    switch (copyKind) {
    case copyButton:
        return CUIXBaseRibbonElement::CreateQATCopy();
    case copyCheckBox:
        pCopy = new CUIXRibbonCheckBox;
        break;
    case copyRadioButton:
        pCopy = new CUIXRibbonRadioButton;
        break;
    default:
        return NULL;
    }
    pCopy->CopyFrom(*this);
    // A copy of a copy points to the first original rather than to the copy in between, so its
    // images do not depend on the intermediate copy staying alive.
    pCopy->original = original != NULL ? original : this;
    pCopy->quickAccessCopy = TRUE;
    return pCopy;
}
