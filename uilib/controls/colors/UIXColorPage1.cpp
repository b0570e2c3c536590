/*
 * Joins the hexagon and the grey strip to the colour dialog: a click on either sends its colour to
 * the dialog, to page two and to the other picker, and a double click closes the dialog with IDOK.
 * The dialog pointer must be set before the page's window is created, because OnInitDialog takes
 * the palette from it.
 */
#include "UIXColorPage1.h"

#include "UIXColorDialog.h"
#include "UIXGlobalData.h"
#include "uilib_res.h"

IMPLEMENT_DYNAMIC(CUIXColorPage1, CUIXPropertyPage)

BEGIN_MESSAGE_MAP(CUIXColorPage1, CUIXPropertyPage)
    ON_BN_CLICKED(IDC_UIX_COLOR_GREY, &CUIXColorPage1::OnGrey)
    ON_BN_CLICKED(IDC_UIX_COLOR_HEXAGON, &CUIXColorPage1::OnHexagon)
    ON_BN_DOUBLECLICKED(IDC_UIX_COLOR_GREY, &CUIXColorPage1::OnDoubleClicked)
    ON_BN_DOUBLECLICKED(IDC_UIX_COLOR_HEXAGON, &CUIXColorPage1::OnDoubleClicked)
END_MESSAGE_MAP()

CUIXColorPage1::CUIXColorPage1() : CUIXPropertyPage(IDD_UIX_COLOR_PAGE1), dialog(NULL)
{
    EnableVisualManagerStyle(g_uixGlobalData.dialogsInVisualManagerLook);
}

void CUIXColorPage1::DoDataExchange(CDataExchange* pDX)
{
    CUIXPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_COLOR_HEXAGON, hexagon);
    DDX_Control(pDX, IDC_UIX_COLOR_GREY, grey);
}

BOOL CUIXColorPage1::OnInitDialog()
{
    CUIXPropertyPage::OnInitDialog();
    hexagon.SetPalette(dialog->palette);
    grey.SetPalette(dialog->palette);
    hexagon.SetType(CUIXColorPickerCtrl::HEX);
    grey.SetType(CUIXColorPickerCtrl::HEX_GREYSCALE);
    return TRUE;
}

void CUIXColorPage1::OnColorChosen(CUIXColorPickerCtrl& from, CUIXColorPickerCtrl& other)
{
    const COLORREF clr = from.color;
    dialog->SetNewColor(clr);
    dialog->SetPageTwo(GetRValue(clr), GetGValue(clr), GetBValue(clr));
    // SetRGB repaints but sends no BN_CLICKED, so the two pickers cannot call each other in a
    // circle. A colour that matches none of the other picker's cells leaves it without a mark.
    other.SetRGB(GetRValue(clr), GetGValue(clr), GetBValue(clr));
    other.Invalidate();
}

void CUIXColorPage1::OnGrey()
{
    OnColorChosen(grey, hexagon);
}

void CUIXColorPage1::OnHexagon()
{
    OnColorChosen(hexagon, grey);
}

void CUIXColorPage1::OnDoubleClicked()
{
    dialog->EndDialog(IDOK);
}
