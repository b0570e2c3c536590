// The colour popup: its bar is created in place of a menu bar.
#include "UIXColorPopup.h"

#include "UIXGridColorItem.h"
#include "UIXGridCtrl.h"
#include "UIXToolbarMenuButton.h"

// Hosts a colour bar, held as a member, inside a popup menu window. The constructor passes its
// arguments on to the bar, and creating the window runs OnCreate, which creates the bar, ties it
// to the owner and lays the popup out. Settings that the bar needs from the start must therefore
// be made before Create, as OpenForGridCell does.
IMPLEMENT_DYNAMIC(CColorPopup, CUIXPopupMenu)

BEGIN_MESSAGE_MAP(CColorPopup, CUIXPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

const DWORD kBarStyle = WS_CHILD | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE | 0x30;
const UINT kBarId = 1;

} // namespace

CColorPopup::CColorPopup(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR lpszAutomatic,
                         LPCTSTR lpszOther, LPCTSTR lpszDocument, const CList<COLORREF, COLORREF>& documentColors,
                         int nColumns, int nHorzDockRows, int nVertDockColumns, COLORREF colorAutomatic,
                         UINT uiCommandId, CUIXColorButton* pParentColorButton)
    : ColorBar(colors, color, lpszAutomatic, lpszOther, lpszDocument, documentColors, nColumns, nHorzDockRows,
               nVertDockColumns, colorAutomatic, uiCommandId, pParentColorButton),
      EnabledInCustomize(FALSE)
{
}

CColorPopup::~CColorPopup() = default;

CColorPopup* CColorPopup::OpenForGridCell(CUIXGridColorItem* pItem, CUIXGridCtrl* pGrid, CPoint ptScreen)
{
    const CList<COLORREF, COLORREF> noDocumentColors;
    // The cell has no command, document colours or docked layout, hence the zeros and the empty
    // list. The button labels start as NULL and are added below if the cell has any text for them.
    CColorPopup* pPopup = new CColorPopup(pItem->colors, pItem->colorValue, NULL, NULL, NULL, noDocumentColors,
                                          pItem->columns, 0, 0, pItem->automaticColor, 0);
    pPopup->ColorBar.ParentGrid = pGrid;
    // The cells take the grid's font size.
    pPopup->ColorBar.Font = (HFONT)pGrid->SendMessage(WM_GETFONT);
    if (!pItem->otherText.IsEmpty())
        pPopup->ColorBar.EnableOtherButton(pItem->otherText, !pItem->standardDialog);
    if (!pItem->automaticText.IsEmpty())
        pPopup->ColorBar.EnableAutomaticButton(pItem->automaticText, pItem->automaticColor);
    if (!pPopup->Create(pGrid, ptScreen.x, ptScreen.y, NULL, TRUE, TRUE))
        return NULL;
    pPopup->ColorBar.SetFocus();
    return pPopup;
}

int CColorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes window creation fail. The flag starts as FALSE, so a popup stays closed
    // during customizing unless its creator sets it.
    if (CUIXToolBar::IsCustomizeMode() && !EnabledInCustomize)
        return -1;
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    DWORD dwStyle = kBarStyle;
    // With an animation the bar is created hidden; without one, or while customizing, it must be
    // visible at once.
    if (GetAnimationType() == 0 || CUIXToolBar::IsCustomizeMode())
        dwStyle |= WS_VISIBLE;
    if (!ColorBar.CreatePaletteBar(this, dwStyle, kBarId))
        return -1;
    // The window the popup was opened for.
    CWnd* pParent = GetOwner();
    ColorBar.SetOwner(pParent);
    ColorBar.SetBarStyle(ColorBar.GetBarStyle() | CBRS_TOOLTIPS);
    ActivatePopupMenu(pParent != NULL ? pParent->GetTopLevelFrame() : NULL, this);
    // The layout needs the bar's window, so it comes after CreatePaletteBar.
    RecalcLayout(TRUE);
    return 0;
}
