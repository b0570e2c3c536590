/*
 * Turns item indexes into colours, draws them as swatches and keeps the current colour, -1 for
 * automatic, in step across the ribbon's colour buttons with one command id. Indexes run through
 * the main colours first and the document colours after them, and drawing, tooltips, highlighting
 * and picks share that numbering through GetColorByIndex. Each opening of the drop-down rebuilds
 * the extra entries and the document group before the palette base class takes over. A pick stores
 * the colour before the command goes out, so a handler that reads the button finds the new value.
 */
#include "UIXRibbonColorButton.h"

#include "UIXColorBar.h"
#include "UIXColorDialog.h"
#include "UIXDrawManager.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXLocalResource.h"
#include "UIXRegisteredMessages.h"
#include "UIXRibbonBar.h"
#include "UIXRibbonPaletteIcon.h"
#include "UIXRibbonPanelMenuBar.h"
#include "UIXToolBar.h"
#include "UIXToolBarColorButton.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

IMPLEMENT_DYNCREATE(CUIXRibbonColorMenuButton, CUIXRibbonButton)
IMPLEMENT_DYNCREATE(CUIXRibbonColorButton, CUIXRibbonPaletteButton)

namespace {

double DisplayScale()
{
    return g_uixGlobalData.GetDisplayScale();
}

// Adding 0.5 before the cast rounds to the nearest pixel instead of cutting off: 22 at a scale of
// 1.25 is 27.5 and becomes 28.
int ScaledSize(int nPixels)
{
    const double dScale = DisplayScale();
    return dScale == 1.0 ? nPixels : (int)(nPixels * dScale + 0.5);
}

// The other-colours entry's icon, loaded once for the life of the process.
HICON OtherColorsIcon()
{
    // LR_SHARED leaves the handle with the system, so no caller may destroy it. A failed load is
    // kept as NULL as well, and the entry is then drawn without an icon.
    static HICON hIcon = [] {
        CUIXLocalResource resourceScope;
        return (HICON)::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_UIX_OTHER_COLORS), IMAGE_ICON, 16, 16,
                                  LR_SHARED);
    }();
    return hIcon;
}

} // namespace

// ---- The drop-down entries ----------------------------------------------------------------------------------

CUIXRibbonColorMenuButton::CUIXRibbonColorMenuButton() : CUIXRibbonColorMenuButton(NULL, _T(""), kindNone, FALSE)
{
}

// The entry has command id 0, so a click on it is told apart by its pointer in
// OnClickPaletteSubItem, not by an id.
CUIXRibbonColorMenuButton::CUIXRibbonColorMenuButton(CUIXRibbonColorButton* pOwner, LPCTSTR lpszLabel, int nKind,
                                                     BOOL bChecked)
    : CUIXRibbonButton(0, lpszLabel), owner(pOwner), kind(nKind)
{
    checked = bChecked;
}

void CUIXRibbonColorMenuButton::CopyFrom(const CUIXBaseRibbonElement& s)
{
    CUIXRibbonButton::CopyFrom(s);
    // The cast drops const only because DYNAMIC_DOWNCAST wants a plain CObject pointer; the source
    // is just read. A source of another class gives this entry its base fields and nothing more.
    const CUIXRibbonColorMenuButton* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonColorMenuButton, (CObject*)&s);
    if (pSrc == NULL)
        return;
    checked = pSrc->checked;
    // The pointer is shared, not duplicated: a copied entry draws through the same colour button
    // as its source, and that button has to outlive it.
    owner = pSrc->owner;
    kind = pSrc->kind;
}

void CUIXRibbonColorMenuButton::OnDraw(CDC* pDC)
{
    if (rect.IsRectEmpty())
        return;
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    // The text starts behind a column as wide as a menu's image column. With 16 pixel images and a
    // menu margin of 2 the column is 16 + 4 + 2 = 22 wide, and the text begins 3 pixels further
    // on, before its own margin.
    const int cxImageColumn = CUIXToolBar::GetMenuImageSize().cx + 2 * pManager->GetMenuImageMargin() + 2;
    COLORREF clrText = OnFillBackground(pDC);
    // -1 means that the background fill named no text colour. A disabled entry then takes the
    // toolbar's disabled colour; an enabled one keeps what the device context already has.
    if (IsDisabled() && clrText == (COLORREF)-1)
        clrText = pManager->GetToolbarDisabledTextColor();
    // The old colour is kept only when a new one was set, so -1 also tells the end of the text
    // drawing that there is nothing to restore.
    const COLORREF clrOld = clrText != (COLORREF)-1 ? pDC->SetTextColor(clrText) : (COLORREF)-1;
    CRect rectText = rect;
    rectText.left += cxImageColumn + 3;
    rectText.DeflateRect(margin.cx, margin.cx);
    pDC->DrawText(text, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (clrOld != (COLORREF)-1)
        pDC->SetTextColor(clrOld);

    CRect rectImage = rect;
    rectImage.right = rectImage.left + cxImageColumn;
    if (kind == kindOther) {
        if (HICON hIcon = OtherColorsIcon()) {
            // 8 is half the icon's side, which centres it: in a column 22 wide that starts at 0
            // the icon runs from 3 to 19.
            const CPoint pt = rectImage.CenterPoint() - CSize(8, 8);
            ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, hIcon, 16, 16, 0, NULL, DI_NORMAL);
        }
    } else if (kind == kindAutomatic && owner != NULL) {
        rectImage.DeflateRect(2, 2);
        // The largest centred square that fits the column. A column and row of 22 shrink to 18
        // here, and OnDrawPaletteIcon takes 2 more from each side, which leaves a swatch of 14.
        const int nSide = std::min(rectImage.Width(), rectImage.Height());
        const CPoint ptCentre = rectImage.CenterPoint();
        const CRect rectBox(CPoint(ptCentre.x - nSide / 2, ptCentre.y - nSide / 2), CSize(nSide, nSide));
        // Without an icon the owner draws its automatic colour and marks it as checked while its
        // current colour is -1.
        owner->OnDrawPaletteIcon(pDC, rectBox, -1, NULL, (COLORREF)-1);
    }
    OnDrawBorder(pDC);
}

// ---- The button ---------------------------------------------------------------------------------------------

CUIXRibbonColorButton::CUIXRibbonColorButton()
{
    CommonInit((COLORREF)-1);
}

CUIXRibbonColorButton::CUIXRibbonColorButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                             int nLargeImageIndex, COLORREF colorInitial)
    : CUIXRibbonPaletteButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, CSize(kSwatchSize, kSwatchSize), 0,
                              FALSE)
{
    CommonInit(colorInitial);
}

CUIXRibbonColorButton::~CUIXRibbonColorButton() = default;

// Order matters here: customGroups must be set before SetColorBoxSize, because ApplyIconSize reads
// it, and the main colours must be loaded before AddGroup, which is given their number.
void CUIXRibbonColorButton::CommonInit(COLORREF colorInitial)
{
    color = colorInitial;
    highlightedColor = (COLORREF)-1;
    automaticColor = RGB(0, 0, 0);
    queryDocumentColors = TRUE;
    showAutomatic = FALSE;
    automaticOnTop = TRUE;
    frameAutomatic = FALSE;
    showOther = FALSE;
    otherEntry = NULL;
    automaticEntry = NULL;
    customGroups = FALSE;
    simpleImage = FALSE;
    ownerDrawn = TRUE;
    defaultIconLook = FALSE;
    buttonLook = TRUE;
    defaultCommand = TRUE;
    menuColumns = kColumns;
    smallIcons = TRUE;
    CUIXColorBar::LoadPaletteColors(NULL, mainColors);
    SetColorBoxSize(kSwatchSize, kSwatchSize);
    Clear();
    AddGroup(_T(""), (int)mainColors.GetSize());
}

// With 40 main and 3 document colours, index 39 is the last main colour, 41 becomes 41 - 40 = 1
// and gives the second document colour, and 43 gives -1. No RGB value equals -1, since RGB leaves
// the top byte zero.
COLORREF CUIXRibbonColorButton::GetColorByIndex(int nIndex) const
{
    if (nIndex < 0)
        return (COLORREF)-1;
    if (nIndex < mainColors.GetSize())
        return mainColors[nIndex];
    nIndex -= (int)mainColors.GetSize();
    return nIndex < documentColors.GetSize() ? documentColors[nIndex] : (COLORREF)-1;
}

// Column ranges in custom groups make the icons 3 pixels shorter, 22 becoming 19. The cut is made
// on a local copy, so repeated calls do not shrink colorBoxSize further.
void CUIXRibbonColorButton::ApplyIconSize()
{
    CSize size = colorBoxSize;
    if (customGroups && columnRanges.GetSize() > 0)
        size.cy -= 3;
    images.SetImageSize(size);
}

// Takes unscaled pixels and stores scaled ones: 22 at a scale of 1.5 is kept as 33. Passing a size
// read from colorBoxSize would scale it twice.
void CUIXRibbonColorButton::SetColorBoxSize(int cx, int cy)
{
    colorBoxSize = CSize(ScaledSize(cx), ScaledSize(cy));
    ApplyIconSize();
}

// Custom groups keep their colours, so the call does nothing for them. Passing NULL reloads the
// default colours but leaves the swatch size as it is. The group is rebuilt with the new number of
// colours on the next opening.
void CUIXRibbonColorButton::SetPalette(CPalette* pPalette)
{
    if (customGroups)
        return;
    if (pPalette != NULL)
        SetColorBoxSize(16, 16);
    CUIXColorBar::LoadPaletteColors(pPalette, mainColors);
}

void CUIXRibbonColorButton::SetColor(COLORREF colorNew)
{
    // An unchanged colour ends the call here, before other buttons are updated, anything is
    // redrawn or a drop-down is closed.
    if (color == colorNew)
        return;
    color = colorNew;
    if (ribbonBar != NULL) {
        CUIXRibbonElementArray arButtons;
        ribbonBar->GetElementsByID(id, arButtons);
        for (int i = 0; i < arButtons.GetSize(); i++) {
            CUIXRibbonColorButton* pOther = DYNAMIC_DOWNCAST(CUIXRibbonColorButton, arButtons[i]);
            if (pOther != NULL && pOther != this) {
                // The field is written directly: a call to SetColor would repeat the search of the
                // ribbon from each button found, and could close the drop-down that button is in.
                pOther->color = colorNew;
                pOther->Redraw();
            }
        }
    }
    // A button outside any menu bar has no drop-down around it to close, so a redraw is enough.
    if (parentMenuBar == NULL) {
        Redraw();
        return;
    }
    // A pick in a mini toolbar leaves it open; any other drop-down closes.
    if (parentMenuBar->floaty)
        return;
    // The close is posted, not sent, so the popup stays alive until this call and its callers,
    // which go on using the button after the colour is set, have returned.
    if (CWnd* pPopup = parentMenuBar->GetSafeHwnd() != NULL ? parentMenuBar->GetParent() : NULL)
        pPopup->PostMessage(WM_CLOSE);
}

void CUIXRibbonColorButton::OnShowPopupMenu()
{
    highlightedColor = (COLORREF)-1;
    CUIXBaseRibbonElement::OnShowPopupMenu();

    // Runs backwards because RemoveAt moves the later items down. The two entry pointers are reset
    // afterwards, since they may point at entries just deleted.
    for (int i = (int)subItems.GetSize() - 1; i >= 0; i--) {
        if (subItems[i]->IsKindOf(RUNTIME_CLASS(CUIXRibbonColorMenuButton))) {
            delete subItems[i];
            subItems.RemoveAt(i);
        }
    }
    otherEntry = automaticEntry = NULL;

    // Custom groups stay as they were set up. Otherwise one unnamed group is made again, so that
    // its count follows a palette changed since the last opening.
    if (!customGroups) {
        Clear();
        AddGroup(_T(""), (int)mainColors.GetSize());
    }
    if (queryDocumentColors && !documentColorsLabel.IsEmpty()) {
        // Emptied before the query, or the colours of earlier openings would pile up.
        documentColors.RemoveAll();
        // An active in-place frame is asked first; without one the top-level frame of the owner
        // window is.
        CFrameWnd* pFrame = g_pActiveIPFrame;
        if (pFrame == NULL) {
            CWnd* pOwner = GetOwnerWnd();
            pFrame = pOwner != NULL && pOwner->GetSafeHwnd() != NULL ? pOwner->GetTopLevelFrame() : NULL;
        }
        if (pFrame != NULL) {
            CList<COLORREF, COLORREF> listColors(10);
            // The message must be sent, not posted: the handler fills a list on this stack frame,
            // which is read as soon as the call returns.
            pFrame->SendMessage(UIXTOOLBAR__GETDOCUMENTCOLORS, (WPARAM)id, (LPARAM)&listColors);
            for (POSITION pos = listColors.GetHeadPosition(); pos != NULL;)
                documentColors.Add(listColors.GetNext(pos));
        }
    }
    const int nDocumentColors = (int)documentColors.GetSize();
    if (nDocumentColors > 0)
        AddGroup(documentColorsLabel, nDocumentColors);

    if (showOther) {
        otherEntry = new CUIXRibbonColorMenuButton(this, otherLabel, CUIXRibbonColorMenuButton::kindOther, FALSE);
        otherEntry->SetToolTipText(otherToolTip);
        AddSubItem(otherEntry, 0, FALSE);
    }
    if (showAutomatic) {
        // The entry is made checked only while the current colour is automatic.
        automaticEntry = new CUIXRibbonColorMenuButton(this, automaticLabel, CUIXRibbonColorMenuButton::kindAutomatic,
                                                       color == (COLORREF)-1);
        automaticEntry->SetToolTipText(automaticToolTip);
        AddSubItem(automaticEntry, 0, automaticOnTop);
    }
    // Repeated on each opening, because the groups or column ranges may have changed since the
    // size was last set.
    ApplyIconSize();

    CUIXRibbonPaletteButton::OnShowPopupMenu();

    // The document colours belong to the open drop-down only: the gallery on the ribbon never counts them.
    if (nDocumentColors > 0 && groupNames.GetSize() > 0) {
        // The document group was added last, so the last entries are the ones to drop; 40 main and
        // 3 document colours take itemCount from 43 back to 40. Custom groups are not cleared on
        // opening and would otherwise gain another document group each time. documentColors itself
        // stays filled, so indexes past the main colours still find their colour.
        groupNames.RemoveAt(groupNames.GetSize() - 1);
        groupStarts.RemoveAt(groupStarts.GetSize() - 1);
        itemCount -= nDocumentColors;
    }
}

// The two entry pointers are left out on purpose of ownership: they belong to the source's
// sub-items, and this button makes its own on opening.
void CUIXRibbonColorButton::CopyFrom(const CUIXBaseRibbonElement& s)
{
    CUIXRibbonPaletteButton::CopyFrom(s);
    const CUIXRibbonColorButton* pSrc = DYNAMIC_DOWNCAST(CUIXRibbonColorButton, (CObject*)&s);
    if (pSrc == NULL)
        return;
    color = pSrc->color;
    automaticColor = pSrc->automaticColor;
    mainColors.Copy(pSrc->mainColors);
    columnRanges.Copy(pSrc->columnRanges);
    if (!queryDocumentColors)
        documentColors.Copy(pSrc->documentColors);
    showAutomatic = pSrc->showAutomatic;
    automaticOnTop = pSrc->automaticOnTop;
    frameAutomatic = pSrc->frameAutomatic;
    showOther = pSrc->showOther;
    automaticLabel = pSrc->automaticLabel;
    automaticToolTip = pSrc->automaticToolTip;
    otherLabel = pSrc->otherLabel;
    otherToolTip = pSrc->otherToolTip;
    documentColorsLabel = pSrc->documentColorsLabel;
    customGroups = pSrc->customGroups;
    colorBoxSize = pSrc->colorBoxSize;
    simpleImage = pSrc->simpleImage;
    // The source's size is already scaled and shortened, so it is taken over directly and not
    // through SetColorBoxSize. The cast is needed because GetImageSize is called on a const
    // source.
    images.SetImageSize(const_cast<CUIXToolBarImages&>(pSrc->images).GetImageSize());
    queryDocumentColors = pSrc->queryDocumentColors;
}

// The colour is recorded before the base class is called, so code run from there can already read
// it. A negative index resets it to -1.
LRESULT CUIXRibbonColorButton::NotifyHighlightListItem(int nIndex)
{
    highlightedColor = GetColorByIndex(nIndex);
    return CUIXRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}

// An index without a colour leaves the current colour alone, yet the base class still gets the
// click.
void CUIXRibbonColorButton::OnClickPaletteIcon(CUIXRibbonPaletteIcon* pIcon)
{
    const COLORREF colorPicked = GetColorByIndex(pIcon->itemIndex);
    if (colorPicked != (COLORREF)-1)
        SetColor(colorPicked);
    CUIXRibbonPaletteButton::OnClickPaletteIcon(pIcon);
}

CString CUIXRibbonColorButton::GetIconToolTip(const CUIXRibbonPaletteIcon* pIcon) const
{
    const COLORREF colorIcon = GetColorByIndex(pIcon->itemIndex);
    if (colorIcon == (COLORREF)-1)
        return CUIXRibbonPaletteButton::GetIconToolTip(pIcon);
    CString strName;
    if (CUIXToolBarColorButton::ColorNames.Lookup(colorIcon, strName))
        return strName;
    // A colour without a registered name shows its bytes in hexadecimal: RGB(197, 197, 197) gives
    // Hex={C5,C5,C5}.
    strName.Format(_T("Hex={%02X,%02X,%02X}"), GetRValue(colorIcon), GetGValue(colorIcon), GetBValue(colorIcon));
    return strName;
}

BOOL CUIXRibbonColorButton::OnClickPaletteSubItem(CUIXRibbonButton* pButton, CUIXRibbonPanelMenuBar* /*pMenuBar*/)
{
    // The menu may hold a copy of the entry, so the comparison goes back to the original, which is
    // what the entry pointers refer to.
    CUIXBaseRibbonElement* pSource = pButton->original != NULL ? pButton->original : pButton;
    if (pSource == automaticEntry && automaticEntry != NULL) {
        SetColor((COLORREF)-1);
        NotifyCommand(TRUE);
        return FALSE;
    }
    if (pSource != otherEntry || otherEntry == NULL)
        return FALSE;
    // The dialog runs for the button the drop-down belongs to.
    CUIXRibbonColorButton* pOwner = DYNAMIC_DOWNCAST(CUIXRibbonColorButton, original);
    if (pOwner == NULL)
        pOwner = this;
    // Closed before the modal dialog starts. From here on the work goes through pOwner, so nothing
    // depends on a copy shown in the closed drop-down.
    pOwner->ClosePopupMenu();
    // The dialog belongs to the window the button is in.
    CWnd* pParent = pOwner->GetHostWnd();
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL)
        pParent = pOwner->GetParentWnd();
    CUIXColorDialog dlg(pOwner->color, 0, pParent, NULL);
    // Cancelling changes no colour and sends no command, but the method still returns TRUE, as it
    // does whenever the dialog was run.
    if (dlg.DoModal() == IDOK) {
        pOwner->SetColor(dlg.GetColor());
        pOwner->NotifyCommand(FALSE);
    }
    return TRUE;
}

// Both ends count as inside. A range from 10 to 14 is stored as 14 * 65536 + 10 = 917514. When
// nothing matches, the two outputs hold the last range tried, so use them only after TRUE.
BOOL CUIXRibbonColorButton::IsInColumnRange(int nIndex, int& nFirst, int& nLast) const
{
    for (int i = 0; i < columnRanges.GetSize(); i++) {
        nFirst = LOWORD(columnRanges[i]);
        nLast = HIWORD(columnRanges[i]);
        if (nIndex >= nFirst && nIndex <= nLast)
            return TRUE;
    }
    return FALSE;
}

void CUIXRibbonColorButton::OnDrawPaletteIcon(CDC* pDC, CRect rectIcon, int nIconIndex, CUIXRibbonPaletteIcon* pIcon,
                                              COLORREF /*clrText*/)
{
    COLORREF colorSwatch = (COLORREF)-1;
    BOOL bHighlighted = FALSE;
    BOOL bChecked = FALSE;
    BOOL bTop = TRUE;
    BOOL bBottom = TRUE;
    // Without column ranges each swatch stands alone with 2 pixels around it, so a 22 x 22 icon
    // gives an 18 x 18 swatch. With ranges the vertical gap goes, so that swatches can touch.
    int nGap = columnRanges.GetSize() == 0 ? 2 : 0;
    if (pIcon != NULL) {
        colorSwatch = GetColorByIndex(nIconIndex);
        bChecked = colorSwatch == color;
        bHighlighted = pIcon->IsHighlighted();
        int nFirst = 0;
        int nLast = 0;
        // Ranges apply to main colours only; the first test keeps document swatches, whose indexes
        // come after them, out of a block.
        if (nIconIndex < mainColors.GetSize() && IsInColumnRange(nIconIndex, nFirst, nLast)) {
            // A seamless block: only the swatches on its first and last rows shown have edges.
            nGap = 0;
            bTop = pIcon->firstRow;
            bBottom = pIcon->lastRow;
            if (bTop)
                rectIcon.top++;
            if (bBottom)
                rectIcon.bottom--;
        } else if (columnRanges.GetSize() > 0) {
            rectIcon.bottom--;
        }
    } else {
        colorSwatch = automaticColor;
        bChecked = color == (COLORREF)-1;
        nGap = 2;
    }
    rectIcon.DeflateRect(2, nGap);
    CUIXVisualManager::GetInstance()->OnDrawRibbonColorSwatch(pDC, this, nIconIndex, colorSwatch, rectIcon, bTop,
                                                              bBottom, bHighlighted, bChecked, FALSE);
}

void CUIXRibbonColorButton::DrawImage(CDC* pDC, int nKind, CRect rectImage)
{
    if (simpleImage) {
        CUIXRibbonPaletteButton::DrawImage(pDC, nKind, rectImage);
        return;
    }
    const double dScale = DisplayScale();
    const int nBarHeight = dScale == 1.0 ? kBarHeight : (int)(kBarHeight * dScale);
    CRect rectBar = rectImage;
    // At scale 1 and an image bottom of 32 the bar starts at 32 - 5 + 1 = 28 and fills four rows,
    // as the bottom edge is excluded. The scaled height is cut off, not rounded: 5 at 1.5 gives 7.
    rectBar.top = rectBar.bottom - nBarHeight + 1;
    if (rect.Width() % 2 == 0)
        rectBar.OffsetRect(1, 0);

    CRect rectButtonImage = rectImage;
    rectButtonImage.OffsetRect(0, -1);
    // The image goes first, so that the bar lies over its lowest rows.
    CUIXRibbonPaletteButton::DrawImage(pDC, nKind, rectButtonImage);

    // Disabled wins over the colour: the bar is then grey shadow whatever is selected. The frame
    // is drawn only for the automatic colour with frameAutomatic set, and -1 stands for no frame.
    const COLORREF colorBar = IsDisabled() ? g_uixGlobalData.colorBarShadow
                              : color == (COLORREF)-1 ? automaticColor : color;
    const COLORREF colorFrame = frameAutomatic && color == (COLORREF)-1 ? kAutomaticFrameColor : (COLORREF)-1;
    // Plain GDI fills do not set the alpha that a glass surface needs, so the bar goes through the
    // draw manager there.
    if (CUIXVisualManager::drawingOnGlass) {
        CRect rectInner = rectBar;
        rectInner.DeflateRect(1, 1);
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rectInner, colorBar, colorFrame);
        return;
    }
    CBrush brush(PALETTERGB(GetRValue(colorBar), GetGValue(colorBar), GetBValue(colorBar)));
    pDC->FillRect(rectBar, &brush);
    if (colorFrame != (COLORREF)-1)
        pDC->Draw3dRect(rectBar, colorFrame, colorFrame);
}
