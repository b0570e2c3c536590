// The Office XP look: construction and the colour derivation.
#include "UIXVisualManagerXP.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"

#include <algorithm>
#include <iterator>

// Derives the Office XP palette from the system colours and keeps it as colours, brushes and pens
// that the drawing methods and getters hand out. The constructor sets the look's options,
// refreshes the global system colours and then runs OnUpdateSystemColors, which chooses between a
// blended palette and plain system colours and rebuilds the GDI objects from the result. The
// brushes and pens hold their own copy of a colour, so changing a colour member alone does not
// change what they paint. The gripper pattern brushes are built separately, since they hold no
// colours.
IMPLEMENT_DYNCREATE(CUIXVisualManagerXP, CUIXVisualManager)

namespace {

// Tasks-pane metrics: the six group and caption values, and (after two task values the look keeps) the four
// task values.
const int kXPTasksPaneGroupMetrics[6] = {4, 4, 4, 0, 0, 0};
const int kXPTasksPaneTaskMetrics[4] = {12, 5, 4, 0};

// Per channel (a * wa + b * wb) / 255.
COLORREF Blend255(COLORREF a, int wa, COLORREF b, int wb)
{
    // The callers' weights add up to 255, so a channel cannot leave its range. A window channel of
    // 255 and a face channel of 240 at 219 and 36 give 64485 / 255 = 252, the fraction being
    // dropped.
    return RGB((GetRValue(a) * wa + GetRValue(b) * wb) / 255, (GetGValue(a) * wa + GetGValue(b) * wb) / 255,
               (GetBValue(a) * wa + GetBValue(b) * wb) / 255);
}

} // namespace

// The old brush must go first, because an MFC object that still holds a handle cannot take a new
// one. On a brush not yet created the delete does nothing, so this serves first use and rebuild
// alike.
void CUIXVisualManagerXP::ResetBrush(CBrush& brush, COLORREF color)
{
    brush.DeleteObject();
    brush.CreateSolidBrush(color);
}

void CUIXVisualManagerXP::ResetPen(CPen& pen, COLORREF color)
{
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, color);
}

// The colours taken from the global data in the initialisers are read before that data is
// refreshed; the rebuild at the end sets them again.
CUIXVisualManagerXP::CUIXVisualManagerXP(BOOL bTemporary)
    : CUIXVisualManager(bTemporary), m_clrPressedButtonBorder((COLORREF)-1), m_bConnectMenuToParent(TRUE),
      m_bShadowDroppedDownButton(TRUE), m_bDrawLastTabLine(TRUE), m_clrTaskPaneHotText(g_uixGlobalData.colorLink),
      m_clrMenuSeparator((COLORREF)-1), m_clrDockingBarScrollButtonBorder(g_uixGlobalData.colorBarShadow)
{
    flatLook = TRUE;
    menuShadowDepth = 4;
    singleLineMenuBorders = TRUE;
    shadowHighlightedImage = TRUE;
    embossDisabledImage = FALSE;
    fadeInactiveImages = TRUE;
    std::copy(std::begin(kXPTasksPaneGroupMetrics), std::end(kXPTasksPaneGroupMetrics), tasksPaneMetrics);
    std::copy(std::begin(kXPTasksPaneTaskMetrics), std::end(kXPTasksPaneTaskMetrics),
              tasksPaneMetrics + kTasksPaneTaskMetricsFirst);
    popupMenuBorderSize = 1;

    // Must precede the rebuild, which reads its colours from this data.
    g_uixGlobalData.UpdateSysColors();
    // This class's own rebuild, also while a derived look is being constructed.
    CUIXVisualManagerXP::OnUpdateSystemColors();
}

CUIXVisualManagerXP::~CUIXVisualManagerXP()
{
}

// Runs in three steps: the base class's update, the choice of colours, then the brushes and pens
// made from them. A derived look that wants other values has to set them after this call, and
// rebuild the brushes it changes.
void CUIXVisualManagerXP::OnUpdateSystemColors()
{
    CUIXVisualManager::OnUpdateSystemColors();

    const UIX_GLOBAL_DATA& g = g_uixGlobalData;
    // These two have no member of their own; they live on only in the brushes made below.
    COLORREF clrTabBack, clrFloatBorder;
    // Blended shades need more than 256 colours, and high contrast must keep the user's own
    // colours.
    if (g.bitsPerPixel > 8 && !IsHighContrastMode()) {
        const COLORREF w = GetWindowColor(), f = g.colorBarFace, hl = g.colorHighlight, s = g.colorBarShadow;
        m_clrMenuLight = Blend255(w, 219, f, 36);

        // The tab background: the bar face half way to white; a grey face stays grey, a faint tint is lifted.
        double dblHue, dblSaturation, dblLuminance;
        CUIXDrawManager::ColorToHSL(f, &dblHue, &dblSaturation, &dblLuminance);
        // A luminance of 0.8 becomes 0.9.
        double dblTabLuminance = std::min(dblLuminance + (1.0 - dblLuminance) * 0.5, 1.0);
        // Saturation 0 stays 0, since a grey has no meaningful hue and any saturation would tint
        // it. Otherwise 0.05 becomes 0.15, 0.3 becomes 0.6, and 0.7 is capped at 1.0.
        double dblTabSaturation = dblSaturation == 0.0  ? 0.0
                                  : dblSaturation < 0.1 ? std::min(dblSaturation + 0.1, 1.0)
                                                        : std::min(dblSaturation * 2.0, 1.0);
        // Takes luminance before saturation, whereas ColorToHSL returns saturation first.
        clrTabBack = CUIXDrawManager::ColorFromHLS(dblHue, dblTabLuminance, dblTabSaturation);

        m_clrBarBkgnd = Blend255(w, 40, f, 215);
        m_clrMenuRarely = CUIXDrawManager::ScaleColor(m_clrBarBkgnd, 94);
        m_clrInactiveTabText = CUIXDrawManager::ScaleColor(f, 55);

        // About 30 percent highlight over the menu colour, which must be set by now. A highlight
        // channel of 51 and a menu channel of 252 give 48783 / 255 = 191.
        COLORREF clrMix = Blend255(hl, 77, m_clrMenuLight, 178);
        double dblHighlightHue, dblHighlightSaturation, dblHighlightLuminance;
        CUIXDrawManager::ColorToHSL(hl, &dblHighlightHue, &dblHighlightSaturation, &dblHighlightLuminance);
        if (dblHighlightLuminance > 0.8) {
            // A light highlight would vanish on the light menu: darker fills and border.
            m_clrHighlight = CUIXDrawManager::ScaleColor(clrMix, 91);
            m_clrHighlightDn = CUIXDrawManager::ScaleColor(clrMix, 98);
            m_clrMenuItemBorder = CUIXDrawManager::ScaleColor(hl, 84);
        } else {
            m_clrHighlight = CUIXDrawManager::ScaleColor(clrMix, 102);
            // Scaled from the finished highlight, not from the mix as in the light case, so a
            // change to the highlight's factor also shifts this fill.
            m_clrHighlightDn = CUIXDrawManager::ScaleColor(m_clrHighlight, 87);
            m_clrMenuItemBorder = hl;
        }
        // One part highlight to five parts menu colour: channels of 51 and 252 give 1311 / 6 =
        // 218.
        m_clrHighlightChecked = RGB((GetRValue(hl) + 5 * GetRValue(m_clrMenuLight)) / 6,
                                    (GetGValue(hl) + 5 * GetGValue(m_clrMenuLight)) / 6,
                                    (GetBValue(hl) + 5 * GetBValue(m_clrMenuLight)) / 6);
        m_clrSeparator = CUIXDrawManager::ScaleColorChannels(f, 0.86, 0.86, 0.86);
        m_clrPaneBorder = s;
        m_clrMenuBorder = CUIXDrawManager::ScaleColor(f, 55);
        clrFloatBorder = CUIXDrawManager::ScaleColorChannels(s, 0.85, 0.85, 0.85);
        m_clrGripper = CUIXDrawManager::ScaleColor(s, 110);
        m_clrDockingBarScrollButton = CUIXDrawManager::ScaleColor(f, 91);
    } else {
        // 256 colours or high contrast: plain system colours.
        m_clrMenuLight = g.colorWindow;
        m_clrBarBkgnd = g.colorButtonFace;
        // On a black scheme all three fills take the system highlight colour, so they look the
        // same.
        if (g.isHighContrastBlack) {
            m_clrHighlight = m_clrHighlightDn = m_clrHighlightChecked = g.colorHighlight;
            m_clrMenuRarely = g.colorButtonFace;
        } else {
            m_clrHighlight = m_clrHighlightDn = g.colorButtonFace;
            m_clrHighlightChecked = g.colorWindow;
            m_clrMenuRarely = g.colorBarLight;
        }
        clrTabBack = g.colorButtonFace;
        m_clrInactiveTabText = g.colorDarkShadow;
        m_clrSeparator = m_clrGripper = m_clrPaneBorder = clrFloatBorder = g.colorButtonShadow;
        m_clrMenuBorder = g.colorDarkShadow;
        // This branch also serves 256 colours without high contrast, where the border can keep the
        // highlight colour.
        m_clrMenuItemBorder = IsHighContrastMode() ? g.colorDarkShadow : g.colorHighlight;
        m_clrDockingBarScrollButton = g.colorBarFace;
    }

    // From here on the colours are final; a brush made earlier would keep the previous palette.
    ResetBrush(m_brBarBkgnd, m_clrBarBkgnd);
    ResetBrush(m_brMenuJoint, m_clrBarBkgnd);
    ResetBrush(m_brMenuRarely, m_clrMenuRarely);
    ResetBrush(m_brMenuLight, m_clrMenuLight);
    ResetBrush(m_brHighlight, m_clrHighlight);
    ResetBrush(m_brHighlightDn, m_clrHighlightDn);
    ResetBrush(m_brHighlightChecked, m_clrHighlightChecked);
    ResetBrush(m_brTabBack, clrTabBack);
    ResetPen(m_penSeparator, m_clrSeparator);
    ResetBrush(m_brFloatToolBarBorder, clrFloatBorder);
    // Back to the unset value the constructor gives it, which drops any colour put there since the
    // last rebuild.
    m_clrPressedButtonBorder = (COLORREF)-1;
    ResetPen(m_penMenuItemBorder, m_clrMenuItemBorder);
    m_clrTaskPaneHotText = g.colorLink;
    m_clrMenuSeparator = (COLORREF)-1;
    m_clrDockingBarScrollButtonBorder = g.colorBarShadow;
    ResetBrush(barShadowBrush, g.colorBarShadow);
}

void CUIXVisualManagerXP::OnDrawFramedBarArea(CDC* pDC, CObject*, CRect rect)
{
    pDC->FillRect(rect, &m_brBarBkgnd);
    pDC->Draw3dRect(rect, m_clrMenuBorder, m_clrMenuBorder);
}

// Can be called again, as the old brushes are deleted before new ones are made.
void CUIXVisualManagerXP::CreateGripperBrush()
{
    // 8 x 8 one-bit patterns, a word per row: alternate rows set for a horizontal bar, every other column for a
    // vertical one. The clear bits take the DC's text colour.
    WORD horz[8], vert[8];
    for (int i = 0; i < 8; i++) {
        horz[i] = (i % 2 == 0) ? 0xFF : 0x00;
        vert[i] = 0xAA;
    }
    CBitmap bmpHorz, bmpVert;
    // One-bit rows are padded to a word, hence a WORD for each row though only eight pixels are
    // used.
    bmpHorz.CreateBitmap(8, 8, 1, 1, horz);
    bmpVert.CreateBitmap(8, 8, 1, 1, vert);
    m_brGripperHorz.DeleteObject();
    m_brGripperVert.DeleteObject();
    m_brGripperHorz.CreatePatternBrush(&bmpHorz);
    m_brGripperVert.CreatePatternBrush(&bmpVert);
}

// The blended palette gets its window colour here; the plain one reads the global colour directly.
COLORREF CUIXVisualManagerXP::GetWindowColor() const
{
    return g_uixGlobalData.colorWindow;
}

// Without a brush, or with one that has no handle, the area is left as it is.
void CUIXVisualManagerXP::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CUIXToolbarButton*)
{
    if (pBrush == NULL || pBrush->GetSafeHandle() == NULL)
        return;
    if (drawingOnGlass) {
        LOGBRUSH lb = {};
        // The glass drawing takes a colour, not a brush, so the colour is read back. That works
        // for solid brushes; a pattern brush has no single colour to give.
        pBrush->GetLogBrush(&lb);
        CUIXDrawManager(*pDC).FillAndFrameRect(rect, lb.lbColor, (COLORREF)-1);
        return;
    }
    pDC->FillRect(rect, pBrush);
}

BOOL CUIXVisualManagerXP::IsMenuShadowOptionOffered() const
{
    return FALSE;
}

int CUIXVisualManagerXP::GetSubMenuHorzOffset() const
{
    return 0;
}

BOOL CUIXVisualManagerXP::IsGridXPStyle()
{
    return TRUE;
}

int CUIXVisualManagerXP::GetMenuImageMargin() const
{
    return 3;
}

BOOL CUIXVisualManagerXP::IsWholeMenuItemHighlighted()
{
    return TRUE;
}

BOOL CUIXVisualManagerXP::OnDrawPushButtonBorder(CUIXButton*)
{
    return FALSE;
}

COLORREF CUIXVisualManagerXP::GetToolTipBorderColor()
{
    return m_clrSeparator;
}

COLORREF CUIXVisualManagerXP::GetTabEdgeColor(CUIXBaseTabWnd*)
{
    return m_clrSeparator;
}

// Follows the highlight, so faded images change with the palette.
COLORREF CUIXVisualManagerXP::GetImageFadeBaseColor() const
{
    return m_clrHighlight;
}

// The brush stays this object's: callers must not delete it, and a colour update replaces its
// handle.
CBrush* CUIXVisualManagerXP::GetGridCaptionRowBrush(CUIXGridCtrl*)
{
    return &m_brBarBkgnd;
}

// Left empty so that this look draws no border round a tasks group.
void CUIXVisualManagerXP::OnDrawTasksGroupAreaBorder(CDC*, CRect, BOOL, BOOL)
{
}
