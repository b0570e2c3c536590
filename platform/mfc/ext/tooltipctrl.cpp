// CMFCToolTipInfo and CMFCToolTipCtrl: a tooltip control that sizes and paints itself: the tool's image, a
// label (bold when asked), a separator and a wrapped description, filled and framed as its info says.
#include "afxtooltipctrl.h"
#include "afxglobals.h"
#include "afxtoolbar.h"
#include "afxvisualmanager.h"

#include <algorithm>

// Lets a tooltip take its size and its picture from one layout. When the control is about to be
// sized or shown, the position handler puts the layout's size in place of the control's own;
// painting then computes the layout again and draws the fill, icon, label, separator, description
// and border in that order. The label and description methods serve both passes, measuring or
// drawing by a flag, so the two agree on font and format. When DrawsItself() says no, the message
// handlers leave the work to the base control.
CMFCToolTipInfo::CMFCToolTipInfo()
    : m_bBalloonTooltip(FALSE), m_bDrawIcon(TRUE), m_bDrawDescription(TRUE), m_nMaxDescrWidth(200),
      m_bRoundedCorners(FALSE), m_bBoldLabel(TRUE), m_clrFill((COLORREF)-1), m_clrFillGradient((COLORREF)-1),
      m_nGradientAngle(-1), m_clrText((COLORREF)-1), m_clrBorder((COLORREF)-1), m_bDrawSeparator(FALSE),
      m_bVislManagerTheme(FALSE)
{
}

// Fields are copied one by one, so a new field must be added here too, or SetParams would lose it.
CMFCToolTipInfo& CMFCToolTipInfo::operator=(const CMFCToolTipInfo& src)
{
    m_bBalloonTooltip = src.m_bBalloonTooltip;
    m_bDrawIcon = src.m_bDrawIcon;
    m_bDrawDescription = src.m_bDrawDescription;
    m_nMaxDescrWidth = src.m_nMaxDescrWidth;
    m_bRoundedCorners = src.m_bRoundedCorners;
    m_bBoldLabel = src.m_bBoldLabel;
    m_clrFill = src.m_clrFill;
    m_clrFillGradient = src.m_clrFillGradient;
    m_nGradientAngle = src.m_nGradientAngle;
    m_clrText = src.m_clrText;
    m_clrBorder = src.m_clrBorder;
    m_bDrawSeparator = src.m_bDrawSeparator;
    m_bVislManagerTheme = src.m_bVislManagerTheme;
    return *this;
}

//////////////////////////////////////////////////////////////////////////////
// CMFCToolTipCtrl

IMPLEMENT_DYNCREATE(CMFCToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CMFCToolTipCtrl, CToolTipCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_PRINTCLIENT()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

namespace {
// Marks a colour as not set; the drawing code then falls back to another colour.
const COLORREF kDefaultColor = (COLORREF)-1;
// Used for both the border's outline and the window region, so that the rounded corners match.
const int kCornerDiameter = 6;
}

CMFCToolTipCtrl::CMFCToolTipCtrl(CMFCToolTipInfo* pParams)
{
    SetParams(pParams);
}

CMFCToolTipCtrl::~CMFCToolTipCtrl()
{
}

BOOL CMFCToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    if (!CToolTipCtrl::Create(pParentWnd, dwStyle))
        return FALSE;
    // The control gives itself a border; this look draws its own.
    if (DrawsItself())
        ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
    return TRUE;
}

void CMFCToolTipCtrl::SetParams(CMFCToolTipInfo* pParams)
{
    // The settings are copied, so the caller's object need not outlive the call. NULL brings back
    // the defaults.
    m_Params = pParams != NULL ? *pParams : CMFCToolTipInfo();
}

CString CMFCToolTipCtrl::GetLabel() const
{
    // The tooltip answers its current tip as its window text.
    CString strLabel;
    GetWindowText(strLabel);
    return strLabel;
}

CMFCToolBar* CMFCToolTipCtrl::GetToolBar(int* piButton) const
{
    // GetCurrentTool needs cbSize filled in. Tool ids count from 1 and buttons from 0, so id 5
    // means button 4. The index is written even if the tool's window turns out not to be a
    // toolbar, so callers must check the returned pointer first.
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    if (m_hWnd == NULL || !GetCurrentTool(&ti))
        return NULL;
    *piButton = (int)ti.uId - 1;
    return DYNAMIC_DOWNCAST(CMFCToolBar, CWnd::FromHandlePermanent(ti.hwnd));
}

CSize CMFCToolTipCtrl::GetIconSize()
{
    int iButton = -1;
    CMFCToolBar* pToolBar = m_Params.m_bDrawIcon ? GetToolBar(&iButton) : NULL;
    CMFCToolBarButton* pButton = pToolBar != NULL ? pToolBar->GetButton(iButton) : NULL;
    // A size of 0 by 0 tells CalcLayout to reserve no room for an icon. That is the answer when
    // icons are switched off, the tool isn't on a toolbar, or the button shows no image.
    if (pButton == NULL || !pButton->m_bImage || pButton->GetImage() < 0)
        return CSize(0, 0);
    return pToolBar->GetImageSize();
}

BOOL CMFCToolTipCtrl::OnDrawIcon(CDC* pDC, CRect rectImage)
{
    int iButton = -1;
    CMFCToolBar* pToolBar = GetToolBar(&iButton);
    CMFCToolBarButton* pButton = pToolBar != NULL ? pToolBar->GetButton(iButton) : NULL;
    return pButton != NULL && pToolBar->GetImages()->Draw(pDC, rectImage.left, rectImage.top, pButton->GetImage());
}

CSize CMFCToolTipCtrl::OnDrawLabel(CDC* pDC, CRect rect, BOOL bCalcOnly)
{
    CString strLabel = GetLabel();
    CFont* pOldFont = pDC->SelectObject(m_Params.m_bBoldLabel ? &afxGlobalData.fontBold : &afxGlobalData.fontRegular);
    // With DT_CALCRECT, DrawText draws nothing and writes the text's extent into rect, which is a
    // local copy; its size is the result. DT_NOPREFIX keeps an ampersand in the text as it is.
    UINT nFormat = DT_SINGLELINE | DT_NOPREFIX | (bCalcOnly ? DT_CALCRECT : 0);
    pDC->DrawText(strLabel, rect, nFormat);
    pDC->SelectObject(pOldFont);
    return rect.Size();
}

CSize CMFCToolTipCtrl::OnDrawDescription(CDC* pDC, CRect rect, BOOL bCalcOnly)
{
    if (!m_Params.m_bDrawDescription || m_strDescription.IsEmpty())
        return CSize(0, 0);
    CFont* pOldFont = pDC->SelectObject(&afxGlobalData.fontRegular);
    // When measuring, the width limit is set first so that the text wraps at it and DrawText works
    // out the height. When drawing, rect is already the measured one and is left alone.
    if (bCalcOnly)
        rect.right = rect.left + m_Params.m_nMaxDescrWidth;
    UINT nFormat = DT_WORDBREAK | DT_NOPREFIX | (bCalcOnly ? DT_CALCRECT : 0);
    pDC->DrawText(m_strDescription, rect, nFormat);
    pDC->SelectObject(pOldFont);
    return rect.Size();
}

void CMFCToolTipCtrl::OnDrawSeparator(CDC* pDC, int x1, int x2, int y)
{
    // The line takes the DC's text colour, so the caller has to select the line colour as text
    // colour first.
    pDC->FillSolidRect(x1, y, x2 - x1, 1, pDC->GetTextColor());
}

void CMFCToolTipCtrl::OnFillBackground(CDC* pDC, CRect rect, COLORREF& clrText, COLORREF& clrLine)
{
    if (m_Params.m_clrFill == kDefaultColor) {
        // The visual manager is asked only if no fill colour is set; an explicit colour wins over
        // the theme. The manager also sets the text and line colours, hence the early return.
        if (m_Params.m_bVislManagerTheme) {
            CMFCVisualManager::GetInstance()->OnFillToolTip(pDC, this, rect, clrText, clrLine);
            return;
        }
        pDC->FillSolidRect(rect, afxGlobalData.clrInfoBk);
    } else if (m_Params.m_clrFillGradient == kDefaultColor) {
        pDC->FillSolidRect(rect, m_Params.m_clrFill);
    } else {
        // Two colours across the tooltip: left to right for angles near 0 or 180, top to bottom otherwise.
        int nAngle = ((m_Params.m_nGradientAngle % 180) + 180) % 180;
        // An angle of -1 means not set and gives top to bottom, though as a plain angle it would
        // come out as 179 and run left to right. An angle of 200 becomes 20 and runs left to
        // right; 90 runs top to bottom.
        BOOL bHorizontal = m_Params.m_nGradientAngle != -1 && (nAngle < 45 || nAngle > 135);
        COLORREF clrFrom = m_Params.m_clrFill;
        COLORREF clrTo = m_Params.m_clrFillGradient;
        // TRIVERTEX channels are 16 bits wide, so each 8-bit value moves to the high byte: 0xFF
        // becomes 0xFF00.
        TRIVERTEX vertices[2] = {
            { rect.left, rect.top, (COLOR16)(GetRValue(clrFrom) << 8), (COLOR16)(GetGValue(clrFrom) << 8),
              (COLOR16)(GetBValue(clrFrom) << 8), 0 },
            { rect.right, rect.bottom, (COLOR16)(GetRValue(clrTo) << 8), (COLOR16)(GetGValue(clrTo) << 8),
              (COLOR16)(GetBValue(clrTo) << 8), 0 },
        };
        // The mesh names the two corners by their index in vertices: upper left, then lower right.
        GRADIENT_RECT mesh = { 0, 1 };
        pDC->GradientFill(vertices, 2, &mesh, 1, bHorizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
    }
    clrText = afxGlobalData.clrInfoText;
    clrLine = afxGlobalData.clrInfoText;
}

void CMFCToolTipCtrl::OnDrawBorder(CDC* pDC, CRect rect, COLORREF clrLine)
{
    // A border colour from the settings wins over the line colour that came with the background.
    COLORREF clrBorder = m_Params.m_clrBorder != kDefaultColor ? m_Params.m_clrBorder : clrLine;
    if (!m_Params.m_bRoundedCorners) {
        pDC->Draw3dRect(rect, clrBorder, clrBorder);
        return;
    }
    CPen pen(PS_SOLID, 1, clrBorder);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // RoundRect also fills its inside with the current brush. The border is drawn last, so any
    // real brush would paint over the text and icon.
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(kCornerDiameter, kCornerDiameter));
    // The old objects go back before pen is destroyed at the end of the method, since a pen still
    // selected can't be deleted.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

CMFCToolTipCtrl::Layout CMFCToolTipCtrl::CalcLayout(CDC* pDC)
{
    Layout layout;
    CSize sizeIcon = GetIconSize();
    // The empty rectangles are enough here because these calls only measure.
    CSize sizeLabel = OnDrawLabel(pDC, CRect(0, 0, 0, 0), TRUE);
    CSize sizeDescription = OnDrawDescription(pDC, CRect(0, 0, 0, 0), TRUE);

    // The text column starts after the icon and a gap, or right at the margin if there is no icon.
    // A 16-pixel icon puts it at kMargin + 16 + kGap.
    int xText = kMargin + (sizeIcon.cx > 0 ? sizeIcon.cx + kGap : 0);
    layout.rectIcon = sizeIcon.cx > 0 ? CRect(CPoint(kMargin, kMargin), sizeIcon) : CRect(0, 0, 0, 0);
    layout.rectLabel = CRect(CPoint(xText, kMargin), sizeLabel);
    layout.rectSeparator.SetRectEmpty();
    layout.rectDescription.SetRectEmpty();
    // The icon may reach lower than the label, so the taller of the two decides the height.
    int yBottom = std::max<int>(layout.rectLabel.bottom, layout.rectIcon.bottom);
    int xRight = std::max<int>(layout.rectLabel.right, layout.rectIcon.right);
    if (sizeDescription.cx > 0) {
        // The description follows the label, not the icon, and so may stand beside a tall icon.
        int y = layout.rectLabel.bottom + kGap;
        if (m_Params.m_bDrawSeparator) {
            // The separator has no width yet, as the right edge isn't known until the description
            // has been counted in.
            layout.rectSeparator = CRect(xText, y, xText, y + 1);
            y += 1 + kGap;
        }
        layout.rectDescription = CRect(CPoint(xText, y), sizeDescription);
        yBottom = std::max<int>(yBottom, layout.rectDescription.bottom);
        xRight = std::max<int>(xRight, layout.rectDescription.right);
    }
    // IsRectNull tells a separator that isn't wanted, with all four sides 0, from one that is
    // placed but still has no width. IsRectEmpty would be true for both, and no separator would
    // ever appear.
    layout.rectSeparator.right = layout.rectSeparator.IsRectNull() ? 0 : xRight;
    layout.rectAll = CRect(0, 0, xRight + kMargin, yBottom + kMargin);
    return layout;
}

void CMFCToolTipCtrl::Draw(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(rectClient);
    // The layout is computed afresh on each paint, so it follows the current tool and settings.
    Layout layout = CalcLayout(pDC);
    COLORREF clrText = afxGlobalData.clrInfoText;
    COLORREF clrLine = afxGlobalData.clrInfoText;
    OnFillBackground(pDC, rectClient, clrText, clrLine);
    // This comes after the fill, which may set clrText itself, so that a text colour from the
    // settings has the last word.
    if (m_Params.m_clrText != kDefaultColor)
        clrText = m_Params.m_clrText;

    if (!layout.rectIcon.IsRectEmpty())
        OnDrawIcon(pDC, layout.rectIcon);
    // Without transparent mode the text would be drawn on solid boxes over a gradient or themed
    // fill.
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    OnDrawLabel(pDC, layout.rectLabel, FALSE);
    if (!layout.rectSeparator.IsRectEmpty()) {
        // OnDrawSeparator reads the text colour, so the line colour is lent to it and the text
        // colour put back for the description.
        pDC->SetTextColor(clrLine);
        OnDrawSeparator(pDC, layout.rectSeparator.left, layout.rectSeparator.right, layout.rectSeparator.top);
        pDC->SetTextColor(clrText);
    }
    if (!layout.rectDescription.IsRectEmpty())
        OnDrawDescription(pDC, layout.rectDescription, FALSE);
    OnDrawBorder(pDC, rectClient, clrLine);
}

void CMFCToolTipCtrl::OnPaint()
{
    if (!DrawsItself()) {
        Default();
        return;
    }
    // CPaintDC is created only on this path: it validates the update region, and the base control
    // would then find nothing to paint.
    CPaintDC dc(this);
    Draw(&dc);
}

BOOL CMFCToolTipCtrl::OnEraseBkgnd(CDC* pDC)
{
    // Draw fills the whole client area, so erasing first would only add flicker.
    return DrawsItself() ? TRUE : CToolTipCtrl::OnEraseBkgnd(pDC);
}

LRESULT CMFCToolTipCtrl::OnPrintClient(CDC* pDC, UINT nFlags)
{
    if (!DrawsItself())
        return CToolTipCtrl::OnPrintClient(pDC, nFlags);
    // WM_PRINTCLIENT asks for the client area in a DC of the sender's choice, so the same drawing
    // is used without a CPaintDC.
    Draw(pDC);
    return 0;
}

void CMFCToolTipCtrl::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CToolTipCtrl::OnWindowPosChanging(lpwndpos);
    // A plain move keeps its size. Showing the tip counts even with SWP_NOSIZE, since the text may
    // have changed since it was last sized.
    if (!DrawsItself() || ((lpwndpos->flags & SWP_NOSIZE) && !(lpwndpos->flags & SWP_SHOWWINDOW)))
        return;
    // The control sized the tip for its own look: this look has its own size.
    CClientDC dc(this);
    CRect rectWindow = CalcLayout(&dc).rectAll;
    ::AdjustWindowRectEx(rectWindow, GetStyle(), FALSE, GetExStyle());
    // The layout measures the client area, and AdjustWindowRectEx has grown it by the frame. Its
    // left and top may now be negative, so the width and height are taken rather than the right
    // and bottom.
    lpwndpos->cx = rectWindow.Width();
    lpwndpos->cy = rectWindow.Height();
    // With the flag left in, the system would ignore the new cx and cy.
    lpwndpos->flags &= ~SWP_NOSIZE;
    if (!(lpwndpos->flags & SWP_NOMOVE)) {
        // Kept on the screen.
        int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
        int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
        // On a screen 1920 wide, a tip 200 wide asked for at x = 1800 moves to 1720. A tip wider
        // than the screen starts at 0, so its beginning stays visible.
        lpwndpos->x = std::max<int>(0, std::min<int>(lpwndpos->x, cxScreen - lpwndpos->cx));
        lpwndpos->y = std::max<int>(0, std::min<int>(lpwndpos->y, cyScreen - lpwndpos->cy));
    }
}

void CMFCToolTipCtrl::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CToolTipCtrl::OnWindowPosChanged(lpwndpos);
    // The region depends only on the window's size, so a move without a resize needs no new one.
    if (!DrawsItself() || !m_Params.m_bRoundedCorners || (lpwndpos->flags & SWP_NOSIZE))
        return;
    CRect rect;
    GetWindowRect(rect);
    // CreateRoundRectRgn leaves out the right and bottom edges, so 1 is added to each to keep the
    // last column and row. The system owns the region after SetWindowRgn, so it must not be
    // deleted here.
    SetWindowRgn(::CreateRoundRectRgn(0, 0, rect.Width() + 1, rect.Height() + 1, kCornerDiameter, kCornerDiameter), TRUE);
}
