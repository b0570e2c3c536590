// CMFCVisualManagerOffice2007: the plain look in the colours of one of four schemes.
#include "afxvisualmanageroffice2007.h"
#include "afxglobals.h"
#include "afxtoolbarbutton.h"
#include "visualdraw_.h"

// Replaces the system colours of the plain look with a fixed table for bars, buttons and headers.
// SetStyle picks the row, which is static and so shared by all managers of this class, and the
// drawing methods look it up each time they paint. Shapes and the order of button states follow
// the base class.
IMPLEMENT_DYNCREATE(CMFCVisualManagerOffice2007, CMFCVisualManager)

CMFCVisualManagerOffice2007::Style CMFCVisualManagerOffice2007::m_Style = CMFCVisualManagerOffice2007::Office2007_LunaBlue;

CMFCVisualManagerOffice2007::CMFCVisualManagerOffice2007()
{
}

CMFCVisualManagerOffice2007::~CMFCVisualManagerOffice2007()
{
}

BOOL CMFCVisualManagerOffice2007::SetStyle(Style style, LPCTSTR)
{
    // The style serves as an index into the scheme table, so a value outside the four schemes is
    // refused and the current one stays.
    if (style < Office2007_LunaBlue || style > Office2007_Silver)
        return FALSE;
    // Nothing is redrawn here: windows show the new colours when they next paint.
    m_Style = style;
    return TRUE;
}

const CMFCVisualManagerOffice2007::SchemeColors& CMFCVisualManagerOffice2007::GetSchemeColors(Style style)
{
    // Bar face, highlighted and pressed buttons (the warm tones all four schemes share), button border.
    static const SchemeColors schemes[] = {
        { RGB(0xD5, 0xE4, 0xF2), RGB(0xFF, 0xE7, 0xA2), RGB(0xFB, 0xC5, 0x6A), RGB(0xC2, 0x9B, 0x52) },
        { RGB(0xD7, 0xD7, 0xD7), RGB(0xFF, 0xE7, 0xA2), RGB(0xFB, 0xC5, 0x6A), RGB(0xC2, 0x9B, 0x52) },
        { RGB(0xD9, 0xE7, 0xEE), RGB(0xFF, 0xE7, 0xA2), RGB(0xFB, 0xC5, 0x6A), RGB(0xC2, 0x9B, 0x52) },
        { RGB(0xE6, 0xE9, 0xEE), RGB(0xFF, 0xE7, 0xA2), RGB(0xFB, 0xC5, 0x6A), RGB(0xC2, 0x9B, 0x52) },
    };
    // The rows must stand in the order of the Style values. The index isn't checked here, so a
    // caller must pass a valid style, as SetStyle makes sure for m_Style. The table is static, so
    // the returned reference stays good after the call.
    return schemes[style];
}

void CMFCVisualManagerOffice2007::OnFillBarBackground(CDC* pDC, CBasePane*, CRect rectClient, CRect, BOOL)
{
    pDC->FillSolidRect(rectClient, GetSchemeColors(m_Style).clrBarFace);
}

void CMFCVisualManagerOffice2007::OnFillButtonInterior(CDC* pDC, CMFCToolBarButton* pButton, CRect rect,
                                                       AFX_BUTTON_STATE state)
{
    const SchemeColors& colors = GetSchemeColors(m_Style);
    BOOL bChecked = pButton != NULL && (pButton->m_nStyle & TBBS_CHECKED);
    // The order is pressed, highlighted, then checked; a button at rest and unchecked isn't
    // filled. The checked colour lies halfway between highlight and bar face: in the first row red
    // comes from 0xFF and 0xD5 and gives 0xEA.
    if (state == ButtonsIsPressed)
        pDC->FillSolidRect(rect, colors.clrPressed);
    else if (state == ButtonsIsHighlighted)
        pDC->FillSolidRect(rect, colors.clrHighlight);
    else if (bChecked)
        pDC->FillSolidRect(rect, AfxBlendColors(colors.clrHighlight, colors.clrBarFace, 50));
}

void CMFCVisualManagerOffice2007::OnDrawButtonBorder(CDC* pDC, CMFCToolBarButton* pButton, CRect rect,
                                                     AFX_BUTTON_STATE state)
{
    BOOL bChecked = pButton != NULL && (pButton->m_nStyle & TBBS_CHECKED);
    // One border colour serves every state that has a frame; only the fill tells them apart.
    if (state != ButtonsIsRegular || bChecked)
        AfxFrameRect(pDC, rect, GetSchemeColors(m_Style).clrBorder);
}

void CMFCVisualManagerOffice2007::OnFillHeaderCtrlBackground(CMFCHeaderCtrl*, CDC* pDC, CRect rect)
{
    // Headers share the bar's face colour, so they blend in with the bars of the same scheme.
    pDC->FillSolidRect(rect, GetSchemeColors(m_Style).clrBarFace);
}
