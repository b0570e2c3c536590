// The colour menu button: archive form, copying, colours kept in step, the colour popup and the colour stripe.
#include "UIXColorMenuButton.h"

#include "UIXColorBar.h"
#include "UIXColorPopup.h"
#include "UIXFrameWnd.h"
#include "UIXGlobalData.h"
#include "UIXMenuBar.h"
#include "UIXRegisteredMessages.h"
#include "UIXToolBarImages.h"
#include "UIXVisualManager.h"

// Gives a toolbar or menu button a current colour and paints it as a stripe along the lower edge
// of its image. Palette, labels and grid settings come from the setters, an archive or CopyFrom,
// and CreatePopupMenu hands them to a new colour popup. SetColor records a colour under the
// command and carries it to sibling buttons and colour bars. OnDraw has the base class draw the
// image first, because the stripe is placed by the rectangle which that drawing leaves behind.
IMPLEMENT_SERIAL(CUIXColorMenuButton, CUIXToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace {

// Stripe heights: large icons outside menus, and everywhere else.
const int kLargeStripe = 10;
const int kSmallStripe = 5;

} // namespace

// A colour of -1 is outside what RGB can produce, so it marks "none chosen": StripeColor then
// falls back to AutomaticColor, and loading passes over siblings that hold it.
CUIXColorMenuButton::CUIXColorMenuButton()
    : Color((COLORREF)-1), AutomaticColor(0), Columns(-1), VertDockColumns(-1), HorzDockRows(-1),
      ShowAutomatic(FALSE), ShowOther(FALSE), ShowDocumentColors(FALSE), UseSystemColorDialog(FALSE)
{
}

CUIXColorMenuButton::~CUIXColorMenuButton() = default;

//////////////////////////////////////////////////////////////////////////////
// Settings

void CUIXColorMenuButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable)
{
    ShowAutomatic = bEnable;
    AutomaticLabel = lpszLabel != NULL ? lpszLabel : _T("");
    AutomaticColor = colorAutomatic;
}

void CUIXColorMenuButton::EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg, BOOL bEnable)
{
    ShowOther = bEnable;
    OtherLabel = lpszLabel != NULL ? lpszLabel : _T("");
    // The field has the opposite sense of the argument: the default bAltColorDlg of TRUE gives
    // FALSE here.
    UseSystemColorDialog = !bAltColorDlg;
}

void CUIXColorMenuButton::EnableDocumentColors(LPCTSTR lpszLabel, BOOL bEnable)
{
    ShowDocumentColors = bEnable;
    DocumentColorsLabel = lpszLabel != NULL ? lpszLabel : _T("");
}

//////////////////////////////////////////////////////////////////////////////
// Archive and copying

void CUIXColorMenuButton::Serialize(CArchive& ar)
{
    // The fields after the base part carry no tags, so the loading branch must read the same types
    // in the same order as the storing branch writes them. Moving or adding a field changes the
    // archive format.
    CUIXToolbarMenuButton::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (int)Colors.GetSize();
        for (int i = 0; i < Colors.GetSize(); i++)
            ar << (DWORD)Colors[i];
        ar << Columns << VertDockColumns << HorzDockRows;
        ar << ShowAutomatic << ShowOther << ShowDocumentColors;
        ar << AutomaticLabel << OtherLabel << DocumentColorsLabel;
        ar << (DWORD)AutomaticColor << UseSystemColorDialog;
        return;
    }
    int nCount = 0;
    ar >> nCount;
    // A negative count is damaged data, reported like any other damage in the archive.
    if (nCount < 0)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    // The old palette goes once the count has passed its check. A count of 0 leaves it empty; a
    // count larger than the data ends in the archive's own exception.
    Colors.RemoveAll();
    for (int i = 0; i < nCount; i++) {
        DWORD color = 0;
        ar >> color;
        Colors.Add(color);
    }
    ar >> Columns >> VertDockColumns >> HorzDockRows;
    ar >> ShowAutomatic >> ShowOther >> ShowDocumentColors;
    ar >> AutomaticLabel >> OtherLabel >> DocumentColorsLabel;
    DWORD colorAutomatic = 0;
    ar >> colorAutomatic >> UseSystemColorDialog;
    AutomaticColor = colorAutomatic;

    // The current colour is the one a live sibling of the command shows; the last such button wins.
    CObList listButtons;
    if (CUIXToolBar::GetCommandButtons(CommandId, listButtons) > 0) {
        for (POSITION pos = listButtons.GetHeadPosition(); pos != NULL;) {
            CUIXColorMenuButton* pOther = DYNAMIC_DOWNCAST(CUIXColorMenuButton, listButtons.GetNext(pos));
            // Siblings with no colour chosen cannot wipe out one already found: red, -1 in list
            // order leaves red, while red, blue leaves blue. If none has a colour, Color keeps the
            // value it had.
            if (pOther != NULL && pOther != this && pOther->Color != (COLORREF)-1)
                Color = pOther->Color;
        }
    }
}

void CUIXColorMenuButton::CopyFrom(const CUIXToolbarButton& src)
{
    CUIXToolbarMenuButton::CopyFrom(src);
    const CUIXColorMenuButton* pSrc = DYNAMIC_DOWNCAST(CUIXColorMenuButton, const_cast<CUIXToolbarButton*>(&src));
    // A source of another class ends the copy after the base part. Copying from itself must stop
    // here too, as CArray::Copy does not accept its own array as the source.
    if (pSrc == NULL || pSrc == this)
        return;
    Color = pSrc->Color;
    ColorByCommand.SetAt(CommandId, Color);
    Colors.Copy(pSrc->Colors);
    ShowAutomatic = pSrc->ShowAutomatic;
    AutomaticColor = pSrc->AutomaticColor;
    ShowOther = pSrc->ShowOther;
    ShowDocumentColors = pSrc->ShowDocumentColors;
    AutomaticLabel = pSrc->AutomaticLabel;
    OtherLabel = pSrc->OtherLabel;
    DocumentColorsLabel = pSrc->DocumentColorsLabel;
    Columns = pSrc->Columns;
    VertDockColumns = pSrc->VertDockColumns;
    HorzDockRows = pSrc->HorzDockRows;
    UseSystemColorDialog = pSrc->UseSystemColorDialog;
}

void CUIXColorMenuButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CUIXToolbarButton::OnChangeParentWnd(pWndParent);
    // MenuMode later decides the stripe height. A popup menu sets it, a menu bar leaves it as it
    // was and other parents clear it; ShowText is switched on here but not off. A NULL parent
    // changes neither.
    if (pWndParent != NULL) {
        if (pWndParent->IsKindOf(RUNTIME_CLASS(CUIXMenuBar))) {
            ShowText = TRUE;
        } else if (pWndParent->IsKindOf(RUNTIME_CLASS(CUIXPopupMenuBar))) {
            MenuMode = TRUE;
            ShowText = TRUE;
        } else {
            MenuMode = FALSE;
        }
    }
    ShowArrow = TRUE;
    ParentWnd = pWndParent;
}

//////////////////////////////////////////////////////////////////////////////
// Colour

void CUIXColorMenuButton::SetColor(COLORREF color, BOOL bNotify)
{
    Color = color;
    ColorByCommand.SetAt(CommandId, color);
    if (ParentWnd != NULL && ParentWnd->GetSafeHwnd() != NULL)
        ParentWnd->InvalidateRect(&Rect, TRUE);
    if (!bNotify)
        return;
    CObList listButtons;
    if (CUIXToolBar::GetCommandButtons(CommandId, listButtons) > 0) {
        for (POSITION pos = listButtons.GetHeadPosition(); pos != NULL;) {
            CUIXColorMenuButton* pOther = DYNAMIC_DOWNCAST(CUIXColorMenuButton, listButtons.GetNext(pos));
            // FALSE makes the sibling return before its own loops. With TRUE, two buttons of one
            // command would call each other without end.
            if (pOther != NULL && pOther != this)
                pOther->SetColor(color, FALSE);
        }
    }
    for (POSITION pos = CUIXToolBar::GetAllToolbars().GetHeadPosition(); pos != NULL;) {
        CUIXColorBar* pBar = DYNAMIC_DOWNCAST(CUIXColorBar, CUIXToolBar::GetAllToolbars().GetNext(pos));
        if (pBar != NULL && pBar->CommandId == CommandId)
            pBar->SetColor(color);
    }
}

BOOL CUIXColorMenuButton::OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes)
{
    return CUIXColorBar::RunColorDialog(UseSystemColorDialog, colorDefault, colorRes);
}

CUIXPopupMenu* CUIXColorMenuButton::CreatePopupMenu()
{
    // The frame fills this local list through a raw pointer. SendMessage returns after the message
    // has been handled, so the list is ready when the popup is built; a posted message would find
    // it gone.
    CList<COLORREF, COLORREF> documentColors(10);
    if (ShowDocumentColors && ParentWnd != NULL) {
        CFrameWnd* pFrame = g_pActiveIPFrame != NULL ? g_pActiveIPFrame : ParentWnd->GetTopLevelFrame();
        // A button outside any frame has nobody to ask: its popup shows no document colours.
        if (pFrame != NULL)
            pFrame->SendMessage(UIXTOOLBAR__GETDOCUMENTCOLORS, (WPARAM)CommandId, (LPARAM)&documentColors);
    }
    // HorzDockRows goes before VertDockColumns here, the reverse of the archive order. Both are
    // int, so a swap would compile unnoticed. A switched-off button passes NULL even if its label
    // is still stored.
    CColorPopup* pPopup = new CColorPopup(Colors, Color, ShowAutomatic ? (LPCTSTR)AutomaticLabel : NULL,
                                          ShowOther ? (LPCTSTR)OtherLabel : NULL,
                                          ShowDocumentColors ? (LPCTSTR)DocumentColorsLabel : NULL, documentColors,
                                          Columns, HorzDockRows, VertDockColumns, AutomaticColor, CommandId, NULL);
    pPopup->EnabledInCustomize = FALSE;
    pPopup->ColorBar.UseSystemColorDialog = UseSystemColorDialog;
    return pPopup;
}

//////////////////////////////////////////////////////////////////////////////
// Drawing

int CUIXColorMenuButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected)
{
    const UINT uiCommand = CommandId;
    // The base class draws the list entry under command 0. The real id must be back before
    // returning, because colours and siblings are looked up by it.
    CommandId = 0;
    const int nWidth = CUIXToolbarMenuButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
    CommandId = uiCommand;
    return nWidth;
}

CRect CUIXColorMenuButton::GetStripeRect(const CRect& rectImage) const
{
    const int nHeight = CUIXToolBar::LargeIcons && !MenuMode ? kLargeStripe : kSmallStripe;
    CRect rect = rectImage;
    // An image from 4 to 20 with the small height gives 15 to 20, and the shift below makes it 16
    // to 21, so the stripe reaches one pixel past the image. In menus it stays small even with
    // large icons.
    rect.top = rect.bottom - nHeight;
    rect.OffsetRect(0, 1);
    return rect;
}

COLORREF CUIXColorMenuButton::StripeColor() const
{
    if (Style & TBBS_DISABLED)
        return g_uixGlobalData.colorBarShadow;
    return Color == (COLORREF)-1 ? AutomaticColor : Color;
}

void CUIXColorMenuButton::DrawStripe(CDC* pDC, CRect rectStripe, BOOL bHighlight, BOOL bCustomizeMode)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    if (bHighlight && !bCustomizeMode && pManager->shadowHighlightedImage && !g_uixGlobalData.isHighContrastBlack &&
        !g_uixGlobalData.isHighContrastWhite && (Style & (TBBS_PRESSED | TBBS_CHECKED | TBBS_DISABLED)) == 0) {
        // The shadow takes the stripe's place and the stripe moves up and left by one pixel. The
        // rectangle is passed by value, so the caller's copy does not move.
        pDC->FillSolidRect(rectStripe, g_uixGlobalData.colorBarShadow);
        rectStripe.OffsetRect(-1, -1);
    }
    const COLORREF color = StripeColor();
    CBrush brush(CUIXColorBar::PaletteRelative(color));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->Rectangle(rectStripe);
    pDC->SelectObject(pOldPen);
    // The brush is local and is deleted when the method ends, so it has to leave the device
    // context first.
    pDC->SelectObject(pOldBrush);
    if (pManager->singleLineMenuBorders) {
        // A stripe in the bar's face colour would vanish without a border, so in this style it
        // alone gets a frame.
        if (color == g_uixGlobalData.colorBarFace)
            pDC->Draw3dRect(rectStripe, g_uixGlobalData.colorBarDarkShadow, g_uixGlobalData.colorBarDarkShadow);
    } else {
        pDC->Draw3dRect(rectStripe, g_uixGlobalData.colorBarShadow, g_uixGlobalData.colorBarLight);
    }
}

void CUIXColorMenuButton::OnDraw(CDC* pDC, const CRect& rect, CUIXToolBarImages* pImages, BOOL bHorz,
                                 BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons)
{
    CUIXToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                  bGrayDisabledButtons);
    if (!ShowImage || GetImageIndex() < 0 || pImages == NULL)
        return;
    CPalette* pOldPalette = NULL;
    // A palette matters at 8 bits per pixel alone. It is built on the first such draw and kept for
    // later ones, then dropped at the first draw under another colour depth.
    if (g_uixGlobalData.bitsPerPixel == 8) {
        if (Palette.GetSafeHandle() == NULL)
            CUIXColorBar::BuildPalette(Colors, Palette);
        if (Palette.GetSafeHandle() != NULL) {
            pOldPalette = pDC->SelectPalette(&Palette, FALSE);
            pDC->RealizePalette();
        }
    } else if (Palette.GetSafeHandle() != NULL) {
        Palette.DeleteObject();
    }
    const CRect rectImage = pImages->GetLastDrawRect();
    if (!rectImage.IsRectEmpty())
        DrawStripe(pDC, GetStripeRect(rectImage), bHighlight, bCustomizeMode);
    if (pOldPalette != NULL)
        pDC->SelectPalette(pOldPalette, FALSE);
}
