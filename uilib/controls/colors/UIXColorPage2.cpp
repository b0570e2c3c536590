/*
 * Keeps the spectrum, the luminance bar and six number fields showing one colour, and passes each
 * user change on to the dialog and page one. Each change handler reads its source, works out the
 * other colour form, rewrites the fields and updates the pickers. Writing the fields raises
 * EN_CHANGE again, so this is done with inUpdate set, which makes the edit handlers return at
 * once. The dialog pointer must be set before the page's window is created.
 */
#include "UIXColorPage2.h"

#include "UIXColorDialog.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "uilib_res.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_DYNAMIC(CUIXColorPage2, CUIXPropertyPage)

BEGIN_MESSAGE_MAP(CUIXColorPage2, CUIXPropertyPage)
    ON_EN_CHANGE(IDC_UIX_COLOR_RED, &CUIXColorPage2::OnRGBChanged)
    ON_EN_CHANGE(IDC_UIX_COLOR_GREEN, &CUIXColorPage2::OnRGBChanged)
    ON_EN_CHANGE(IDC_UIX_COLOR_BLUE, &CUIXColorPage2::OnRGBChanged)
    ON_EN_CHANGE(IDC_UIX_COLOR_LUM_EDIT, &CUIXColorPage2::OnHLSChanged)
    ON_EN_CHANGE(IDC_UIX_COLOR_SAT_EDIT, &CUIXColorPage2::OnHLSChanged)
    ON_EN_CHANGE(IDC_UIX_COLOR_HUE_EDIT, &CUIXColorPage2::OnHLSChanged)
    ON_BN_CLICKED(IDC_UIX_COLOR_LUMINANCE, &CUIXColorPage2::OnLuminance)
    ON_BN_CLICKED(IDC_UIX_COLOR_SPECTRUM, &CUIXColorPage2::OnSpectrum)
    ON_BN_DOUBLECLICKED(IDC_UIX_COLOR_SPECTRUM, &CUIXColorPage2::OnDoubleClicked)
END_MESSAGE_MAP()

CUIXColorPage2::CUIXColorPage2()
    : CUIXPropertyPage(IDD_UIX_COLOR_PAGE2), dialog(NULL), red(0), blue(0), green(0), luminance(0), hue(0),
      saturation(0), initialised(FALSE), inUpdate(FALSE)
{
    EnableVisualManagerStyle(g_uixGlobalData.dialogsInVisualManagerLook);
}

void CUIXColorPage2::DoDataExchange(CDataExchange* pDX)
{
    CUIXPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UIX_COLOR_LUMINANCE, luminanceBar);
    DDX_Control(pDX, IDC_UIX_COLOR_SPECTRUM, spectrum);
    DDX_Text(pDX, IDC_UIX_COLOR_RED, red);
    DDX_Text(pDX, IDC_UIX_COLOR_BLUE, blue);
    DDX_Text(pDX, IDC_UIX_COLOR_GREEN, green);
    DDX_Text(pDX, IDC_UIX_COLOR_LUM_EDIT, luminance);
    DDX_Text(pDX, IDC_UIX_COLOR_HUE_EDIT, hue);
    DDX_Text(pDX, IDC_UIX_COLOR_SAT_EDIT, saturation);
}

BOOL CUIXColorPage2::OnInitDialog()
{
    CUIXPropertyPage::OnInitDialog();
    double h, l, s;
    spectrum.SetPalette(dialog->palette);
    spectrum.SetType(CUIXColorPickerCtrl::PICKER);
    // The bar starts from the spectrum's values, so a colour given to Setup before the window
    // existed appears on both.
    spectrum.GetHLS(&h, &l, &s);
    luminanceBar.SetPalette(dialog->palette);
    luminanceBar.SetType(CUIXColorPickerCtrl::LUMINANCE);
    luminanceBar.SetHLS(h, l, s, TRUE);
    // Set once the bar has its window, since only then is the width limited to three quarters of
    // the client area.
    luminanceBar.SetLuminanceBarWidth(14);
    // The loop relies on the spin controls having consecutive ids from hue to blue, and stops at
    // the first one that is absent.
    for (UINT nId = IDC_UIX_COLOR_HUE_SPIN; nId <= IDC_UIX_COLOR_BLUE_SPIN; nId++) {
        CWnd* pSpin = GetDlgItem(nId);
        if (pSpin == NULL)
            break;
        // UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word,
        // hence 255 before 0.
        pSpin->SendMessage(UDM_SETRANGE, 0, MAKELONG(255, 0));
    }
    // Set last, so that notifications raised while the controls are being filled are ignored.
    initialised = TRUE;
    return TRUE;
}

int CUIXColorPage2::ToField(double dblValue)
{
    // The added 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5,
    // cut to 255.
    return std::min(255, (int)(dblValue * 255 + 0.5));
}

void CUIXColorPage2::SetHLSFields(double dblHue, double dblLuminance, double dblSaturation)
{
    hue = ToField(dblHue);
    luminance = ToField(dblLuminance);
    saturation = ToField(dblSaturation);
}

void CUIXColorPage2::SetRGBFields(COLORREF clr)
{
    red = GetRValue(clr);
    green = GetGValue(clr);
    blue = GetBValue(clr);
}

void CUIXColorPage2::SetBothHLS(double dblHue, double dblLuminance, double dblSaturation)
{
    spectrum.SetHLS(dblHue, dblLuminance, dblSaturation, TRUE);
    luminanceBar.SetHLS(dblHue, dblLuminance, dblSaturation, TRUE);
}

// Reaches the dialog and page one only; the callers update this page's own fields and pickers.
void CUIXColorPage2::PassOn(COLORREF clr)
{
    dialog->SetNewColor(clr);
    dialog->SetPageOne(GetRValue(clr), GetGValue(clr), GetBValue(clr));
}

void CUIXColorPage2::Setup(BYTE r, BYTE g, BYTE b)
{
    inUpdate = TRUE;
    double h, s, l;
    CUIXDrawManager::ColorToHSL(RGB(r, g, b), &h, &s, &l);
    SetBothHLS(h, l, s);
    SetRGBFields(RGB(r, g, b));
    SetHLSFields(h, l, s);
    if (GetSafeHwnd() != NULL)
        UpdateData(FALSE);
    inUpdate = FALSE;
}

// The length test comes first because DDX_Text reports an empty number field with a message box,
// which would interrupt a user who has just cleared an edit to type a new value.
BOOL CUIXColorPage2::ReadEdits(const UINT* pIds)
{
    for (int i = 0; i < 3; i++)
        if (GetDlgItem(pIds[i]) == NULL || GetDlgItem(pIds[i])->GetWindowTextLength() == 0)
            return FALSE;
    return UpdateData(TRUE);
}

void CUIXColorPage2::OnRGBChanged()
{
    static const UINT ids[3] = {IDC_UIX_COLOR_RED, IDC_UIX_COLOR_GREEN, IDC_UIX_COLOR_BLUE};
    if (inUpdate || !initialised || !ReadEdits(ids))
        return;
    inUpdate = TRUE;
    red = std::min(red, 255);
    green = std::min(green, 255);
    blue = std::min(blue, 255);
    const COLORREF clr = RGB(red, green, blue);
    PassOn(clr);
    double h, s, l;
    CUIXDrawManager::ColorToHSL(clr, &h, &s, &l);
    SetHLSFields(h, l, s);
    UpdateData(FALSE);
    SetBothHLS(h, l, s);
    inUpdate = FALSE;
}

void CUIXColorPage2::OnHLSChanged()
{
    static const UINT ids[3] = {IDC_UIX_COLOR_LUM_EDIT, IDC_UIX_COLOR_SAT_EDIT, IDC_UIX_COLOR_HUE_EDIT};
    if (inUpdate || !initialised || !ReadEdits(ids))
        return;
    inUpdate = TRUE;
    // The cast turns a negative entry into a very large number, so -1 ends up as 255 just as 300
    // does.
    hue = (int)std::min((UINT)hue, 255u);
    luminance = (int)std::min((UINT)luminance, 255u);
    saturation = (int)std::min((UINT)saturation, 255u);
    // Takes the middle of each step: 0 becomes 0.5 / 255, about 0.002. For 255 the result would be
    // 255.5 / 255, so it is capped at 1.
    const double h = std::min(1.0, (hue + 0.5) / 255), l = std::min(1.0, (luminance + 0.5) / 255),
                 s = std::min(1.0, (saturation + 0.5) / 255);
    const COLORREF clr = CUIXDrawManager::ColorFromHLS(h, l, s);
    // Only the RGB fields are derived anew; hue, luminance and saturation stay as typed, apart
    // from the limit.
    SetRGBFields(clr);
    UpdateData(FALSE);
    PassOn(clr);
    SetBothHLS(h, l, s);
    inUpdate = FALSE;
}

void CUIXColorPage2::OnLuminance()
{
    inUpdate = TRUE;
    double h, l, s;
    luminanceBar.GetHLS(&h, &l, &s);
    // Only the luminance is taken from the bar; -1 keeps the spectrum's hue and saturation, and
    // the merged values are read back below. No redraw is needed, as neither the spectrum's
    // picture nor its marker depends on luminance.
    spectrum.SetHLS(-1, l, -1, FALSE);
    spectrum.GetHLS(&h, &l, &s);
    SetHLSFields(h, l, s);
    const COLORREF clr = CUIXDrawManager::ColorFromHLS(h, l, s);
    dialog->SetNewColor(clr);
    SetRGBFields(clr);
    dialog->SetPageOne(GetRValue(clr), GetGValue(clr), GetBValue(clr));
    UpdateData(FALSE);
    inUpdate = FALSE;
}

void CUIXColorPage2::OnSpectrum()
{
    inUpdate = TRUE;
    SetRGBFields(spectrum.color);
    double h, l, s;
    spectrum.GetHLS(&h, &l, &s);
    // The reverse of OnLuminance: the bar keeps its own luminance and takes hue and saturation. It
    // must be repainted because its shades are drawn from both.
    luminanceBar.SetHLS(h, -1, s, FALSE);
    luminanceBar.Invalidate();
    SetHLSFields(h, l, s);
    PassOn(CUIXDrawManager::ColorFromHLS(h, l, s));
    UpdateData(FALSE);
    inUpdate = FALSE;
}

void CUIXColorPage2::OnDoubleClicked()
{
    dialog->EndDialog(IDOK);
}
