// CMFCVisualManager: the plain look of the extended bars and controls, drawn from the system's colours, and
// the process's current manager.
#include "afxvisualmanager.h"
#include "afxglobals.h"
#include "afxbasepane.h"
#include "afxtoolbarbutton.h"
#include "afxstatusbar.h"
#include "afxtooltipctrl.h"
#include "afxbutton.h"
#include "visualdraw_.h"

// Draws the parts of bars, buttons, status bars, headers, tooltips and push buttons with flat
// fills and one-pixel lines in the colours of afxGlobalData. One manager serves the process:
// GetInstance makes it on first use from the class set as default, and SetDefaultManager replaces
// it and repaints. The drawing methods keep no state of their own; they work from their arguments
// and the global colours. Some hand results back, as a text colour or a rectangle made smaller.
IMPLEMENT_DYNCREATE(CMFCVisualManager, CObject)

CRuntimeClass* CMFCVisualManager::m_pRTIDefault = NULL;
// Owned by this class: created in GetInstance and deleted in DestroyInstance.
CMFCVisualManager* CMFCVisualManager::m_pVisManager = NULL;

namespace {
// Deletes the current manager when the process ends.
struct ManagerCleanup
{
    ~ManagerCleanup() { CMFCVisualManager::DestroyInstance(); }
} g_managerCleanup;
}

CMFCVisualManager::CMFCVisualManager()
{
}

CMFCVisualManager::~CMFCVisualManager()
{
}

CMFCVisualManager* CMFCVisualManager::GetInstance()
{
    if (m_pVisManager == NULL) {
        // With no default class set, the plain look is used.
        CRuntimeClass* pRTI = m_pRTIDefault != NULL ? m_pRTIDefault : RUNTIME_CLASS(CMFCVisualManager);
        m_pVisManager = DYNAMIC_DOWNCAST(CMFCVisualManager, pRTI->CreateObject());
        ASSERT(m_pVisManager != NULL);
        // ASSERT does nothing in a release build, so a class that can't be created there still
        // ends in a usable plain manager.
        if (m_pVisManager == NULL)
            m_pVisManager = new CMFCVisualManager;
    }
    return m_pVisManager;
}

void CMFCVisualManager::SetDefaultManager(CRuntimeClass* pRTI)
{
    ASSERT(pRTI == NULL || pRTI->IsDerivedFrom(RUNTIME_CLASS(CMFCVisualManager)));
    // The class must be set before the old manager goes, because GetInstance reads it to build the
    // new one. Pointers taken from GetInstance earlier are no longer valid after this.
    m_pRTIDefault = pRTI;
    DestroyInstance();
    GetInstance();
    RedrawAll();
}

void CMFCVisualManager::DestroyInstance(BOOL)
{
    // Deleting NULL does nothing, so repeated calls do no harm. The next GetInstance creates a
    // manager again.
    delete m_pVisManager;
    m_pVisManager = NULL;
}

static BOOL CALLBACK RedrawThreadWindow(HWND hWnd, LPARAM)
{
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // TRUE keeps the enumeration going to the next window.
    return TRUE;
}

// The enumeration gives the calling thread's top-level windows, and RDW_ALLCHILDREN carries the
// redraw down to the bars and controls inside them. Windows of other threads are not reached.
void CMFCVisualManager::RedrawAll()
{
    ::EnumThreadWindows(::GetCurrentThreadId(), RedrawThreadWindow, 0);
}

//////////////////////////////////////////////////////////////////////////////
// Bars

void CMFCVisualManager::OnFillBarBackground(CDC* pDC, CBasePane*, CRect rectClient, CRect, BOOL)
{
    pDC->FillSolidRect(rectClient, afxGlobalData.clrBarFace);
}

void CMFCVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorz, CBasePane*)
{
    // A row of raised dots along the gripper.
    const int nStep = 4;
    CPoint center = rectGripper.CenterPoint();
    if (bHorz) {
        // The bounds keep the dots off both ends. For a gripper from 0 to 22 they start at y = 3,
        // 7, 11 and 15; one at 19 would end past 20.
        for (int y = rectGripper.top + 3; y + 2 <= rectGripper.bottom - 2; y += nStep) {
            pDC->FillSolidRect(center.x, y, 2, 2, afxGlobalData.clrBarShadow);
            // The light pixel sits just outside the dark square at its upper left, which makes the
            // dot look raised. Dot and pixel span 3 of the 4 pixels of a step, leaving 1 free.
            pDC->FillSolidRect(center.x - 1, y - 1, 1, 1, afxGlobalData.clrBarHilite);
        }
    } else {
        for (int x = rectGripper.left + 3; x + 2 <= rectGripper.right - 2; x += nStep) {
            pDC->FillSolidRect(x, center.y, 2, 2, afxGlobalData.clrBarShadow);
            pDC->FillSolidRect(x - 1, center.y - 1, 1, 1, afxGlobalData.clrBarHilite);
        }
    }
}

void CMFCVisualManager::OnDrawPaneBorder(CDC* pDC, CBasePane* pBar, CRect& rect)
{
    // Each side drawn is also cut off rect, so the caller gets back the area inside the borders.
    // With all four sides, (0, 0, 100, 30) becomes (1, 1, 99, 29).
    DWORD dwStyle = pBar->GetPaneStyle();
    if (dwStyle & CBRS_BORDER_TOP) {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, afxGlobalData.clrBarHilite);
        rect.top++;
    }
    if (dwStyle & CBRS_BORDER_BOTTOM) {
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, afxGlobalData.clrBarShadow);
        rect.bottom--;
    }
    // Top and bottom are already cut off here, so the side lines run between them and the corners
    // keep the colours of the horizontal lines.
    if (dwStyle & CBRS_BORDER_LEFT) {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), afxGlobalData.clrBarHilite);
        rect.left++;
    }
    if (dwStyle & CBRS_BORDER_RIGHT) {
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), afxGlobalData.clrBarShadow);
        rect.right--;
    }
}

void CMFCVisualManager::OnDrawSeparator(CDC* pDC, CBasePane*, CRect rect, BOOL bIsHoriz)
{
    // An etched line across the separator's middle: a bar laid out horizontally separates with a vertical line.
    CPoint center = rect.CenterPoint();
    if (bIsHoriz) {
        // Dark and light lines next to each other look like a groove. Both stop 2 pixels short of
        // either end, so a height of 22 gives lines of 18.
        pDC->FillSolidRect(center.x - 1, rect.top + 2, 1, rect.Height() - 4, afxGlobalData.clrBarShadow);
        pDC->FillSolidRect(center.x, rect.top + 2, 1, rect.Height() - 4, afxGlobalData.clrBarHilite);
    } else {
        pDC->FillSolidRect(rect.left + 2, center.y - 1, rect.Width() - 4, 1, afxGlobalData.clrBarShadow);
        pDC->FillSolidRect(rect.left + 2, center.y, rect.Width() - 4, 1, afxGlobalData.clrBarHilite);
    }
}

COLORREF CMFCVisualManager::OnDrawPaneCaption(CDC* pDC, CDockablePane*, BOOL bActive, CRect rectCaption, CRect)
{
    // The returned colour is the one that reads on this fill: highlighted text on the highlight
    // colour, or the light bar colour on the shadow colour.
    pDC->FillSolidRect(rectCaption, bActive ? afxGlobalData.clrHilite : afxGlobalData.clrBarShadow);
    return bActive ? afxGlobalData.clrTextHilite : afxGlobalData.clrBarHilite;
}

//////////////////////////////////////////////////////////////////////////////
// Buttons

void CMFCVisualManager::OnFillButtonInterior(CDC* pDC, CMFCToolBarButton* pButton, CRect rect, AFX_BUTTON_STATE state)
{
    // pButton may be NULL, as OnDrawCustomizeButton passes it, and then counts as not checked.
    BOOL bChecked = pButton != NULL && (pButton->m_nStyle & TBBS_CHECKED);
    // Pressed goes before highlighted, and both before checked. A button at rest and unchecked
    // gets no fill, so the bar's background shows through. The percentage is the share of the
    // highlight colour: with channels 0 and 240, 45 gives 132.
    if (state == ButtonsIsPressed)
        pDC->FillSolidRect(rect, AfxBlendColors(afxGlobalData.clrHilite, afxGlobalData.clrBarFace, 45));
    else if (state == ButtonsIsHighlighted)
        pDC->FillSolidRect(rect, AfxBlendColors(afxGlobalData.clrHilite, afxGlobalData.clrBarFace, 25));
    else if (bChecked)
        pDC->FillSolidRect(rect, AfxBlendColors(afxGlobalData.clrHilite, afxGlobalData.clrBarFace, 15));
}

void CMFCVisualManager::OnDrawButtonBorder(CDC* pDC, CMFCToolBarButton* pButton, CRect rect, AFX_BUTTON_STATE state)
{
    BOOL bChecked = pButton != NULL && (pButton->m_nStyle & TBBS_CHECKED);
    // A checked button keeps its frame at rest, which tells it from its neighbours.
    if (state != ButtonsIsRegular || bChecked)
        AfxFrameRect(pDC, rect, afxGlobalData.clrHilite);
}

COLORREF CMFCVisualManager::GetToolbarButtonTextColor(CMFCToolBarButton* pButton, AFX_BUTTON_STATE)
{
    // Without a button the normal text colour is returned.
    if (pButton != NULL && !pButton->IsEnabled())
        return afxGlobalData.clrGrayedText;
    return afxGlobalData.clrBarText;
}

void CMFCVisualManager::OnDrawCustomizeButton(CDC* pDC, CRect rect, AFX_BUTTON_STATE state)
{
    // There is no button object behind this part, so the look depends on state alone.
    OnFillButtonInterior(pDC, NULL, rect, state);
    OnDrawButtonBorder(pDC, NULL, rect, state);
    // A small arrow pointing down: the button opens a menu.
    CPoint center = rect.CenterPoint();
    // Each row starts one pixel further right and is two shorter: with the centre at (10, 10), 5
    // pixels from x = 8, 3 from x = 9 and 1 at x = 10.
    for (int i = 0; i < 3; i++)
        pDC->FillSolidRect(center.x - 2 + i, center.y - 1 + i, 5 - 2 * i, 1, afxGlobalData.clrBarText);
}

//////////////////////////////////////////////////////////////////////////////
// Status bar

void CMFCVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CMFCStatusBar*, CRect rectPane, UINT, UINT nStyle)
{
    if (nStyle & SBPS_NOBORDERS)
        return;
    // Draw3dRect takes the top and left colour first. Light first makes the pane stand out; dark
    // first makes it look sunken.
    if (nStyle & SBPS_POPOUT)
        pDC->Draw3dRect(rectPane, afxGlobalData.clrBarHilite, afxGlobalData.clrBarShadow);
    else
        pDC->Draw3dRect(rectPane, afxGlobalData.clrBarShadow, afxGlobalData.clrBarHilite);
}

void CMFCVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CMFCStatusBar*, CRect rectSizeBox)
{
    // Three pairs of diagonal lines in the corner.
    for (int i = 0; i < 3; i++) {
        // The offsets are 3, 7 and 11. Each gives a dark line of that length and a light one a
        // pixel longer, so the pairs lie 4 pixels apart.
        int nOffset = 4 * i + 3;
        for (int d = 0; d < 2; d++) {
            COLORREF clr = d == 0 ? afxGlobalData.clrBarShadow : afxGlobalData.clrBarHilite;
            int n = nOffset + d;
            // Each line climbs from the bottom edge to the right edge. For n = 3 the pixels are
            // (right - 3, bottom - 1), (right - 2, bottom - 2) and (right - 1, bottom - 3). The
            // width and height limits cut the line short in a small box.
            for (int k = 0; k < n && k < rectSizeBox.Width() && k < rectSizeBox.Height(); k++)
                pDC->SetPixel(rectSizeBox.right - n + k, rectSizeBox.bottom - 1 - k, clr);
        }
    }
}

//////////////////////////////////////////////////////////////////////////////
// Header

void CMFCVisualManager::OnFillHeaderCtrlBackground(CMFCHeaderCtrl*, CDC* pDC, CRect rect)
{
    pDC->FillSolidRect(rect, afxGlobalData.clrBarFace);
}

void CMFCVisualManager::OnDrawHeaderCtrlBorder(CMFCHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bIsPressed, BOOL bIsHighlighted)
{
    // Pressed wins over highlighted. In neither state is anything filled, so the header's
    // background stays under the lines drawn next.
    if (bIsPressed) {
        pDC->FillSolidRect(rect, AfxBlendColors(afxGlobalData.clrBarShadow, afxGlobalData.clrBarFace, 30));
    } else if (bIsHighlighted) {
        pDC->FillSolidRect(rect, AfxBlendColors(afxGlobalData.clrHilite, afxGlobalData.clrBarFace, 15));
    }
    // A divider at the right and a line under the item.
    pDC->FillSolidRect(rect.right - 1, rect.top + 2, 1, rect.Height() - 4, afxGlobalData.clrBarShadow);
    // This line runs the full width of the item, so neighbouring items form one unbroken line,
    // while the divider stops 2 pixels short at both ends.
    pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, afxGlobalData.clrBarShadow);
}

void CMFCVisualManager::OnDrawHeaderCtrlSortArrow(CMFCHeaderCtrl*, CDC* pDC, CRect& rect, BOOL bIsUp)
{
    // The triangle has a fixed size of 7 by 4 pixels; rect only gives its centre.
    AfxDrawTriangle(pDC, rect, bIsUp, afxGlobalData.clrBarShadow);
}

//////////////////////////////////////////////////////////////////////////////
// Tooltips and push buttons

BOOL CMFCVisualManager::GetToolTipInfo(CMFCToolTipInfo&, UINT)
{
    // This look has no tooltip settings of its own, so the info object is left untouched.
    return FALSE;
}

void CMFCVisualManager::OnFillToolTip(CDC* pDC, CMFCToolTipCtrl*, CRect rect, COLORREF& clrText, COLORREF& clrLine)
{
    pDC->FillSolidRect(rect, afxGlobalData.clrInfoBk);
    // Both colours must be set here, because CMFCToolTipCtrl::OnFillBackground returns straight
    // after this call.
    clrText = afxGlobalData.clrInfoText;
    clrLine = afxGlobalData.clrInfoText;
}

BOOL CMFCVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CMFCButton* pButton, COLORREF& clrText)
{
    BOOL bPressed = pButton->IsPressed();
    // A disabled button doesn't light up under the mouse.
    BOOL bHighlighted = pButton->IsHighlighted() && pButton->IsWindowEnabled();
    COLORREF clrFace = afxGlobalData.clrBtnFace;
    // Pressed is tested first, so a button both pressed and highlighted gets the stronger mix.
    if (bPressed)
        clrFace = AfxBlendColors(afxGlobalData.clrHilite, afxGlobalData.clrBtnFace, 35);
    else if (bHighlighted)
        clrFace = AfxBlendColors(afxGlobalData.clrHilite, afxGlobalData.clrBtnFace, 15);
    pDC->FillSolidRect(rect, clrFace);
    // A flat button has an edge only while pressed or highlighted, a 3D one at all times, and one
    // without borders never. The pressed edge is dark at the top and left, so the button looks
    // pushed in.
    if (pButton->m_nFlatStyle != CMFCButton::BUTTONSTYLE_NOBORDERS) {
        if (bPressed)
            pDC->Draw3dRect(rect, afxGlobalData.clrBarShadow, afxGlobalData.clrBarHilite);
        else if (pButton->m_nFlatStyle == CMFCButton::BUTTONSTYLE_3D || bHighlighted)
            pDC->Draw3dRect(rect, afxGlobalData.clrBarHilite, afxGlobalData.clrBarShadow);
    }
    // Set on every call, so the caller needs no colour of its own for the text.
    clrText = pButton->IsWindowEnabled() ? afxGlobalData.clrBtnText : afxGlobalData.clrGrayedText;
    return TRUE;
}
