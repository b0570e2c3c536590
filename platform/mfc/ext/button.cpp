// CMFCButton: a push button that the visual manager paints (owner-drawn), lighter while the mouse is on it.
#include "afxbutton.h"
#include "afxvisualmanager.h"

// Makes push buttons owner-drawn on both ways to a window, creation and subclassing, so that
// painting arrives in DrawItem and goes on to OnDraw. The mouse handlers keep m_bHighlighted and
// ask for a repaint when it changes.
IMPLEMENT_DYNCREATE(CMFCButton, CButton)

BEGIN_MESSAGE_MAP(CMFCButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CMFCButton::CMFCButton()
    : m_nFlatStyle(BUTTONSTYLE_3D), m_bDrawFocus(TRUE), m_bPushed(FALSE), m_bHighlighted(FALSE), m_bTracking(FALSE)
{
}

CMFCButton::~CMFCButton()
{
}

// Push buttons become owner-drawn; other kinds (check boxes, radio buttons) keep their type.
static DWORD OwnerDrawnStyle(DWORD dwStyle)
{
    // The type is a number in the low bits, not a set of flags, so it is compared as a whole.
    // BS_DEFPUSHBUTTON becomes BS_OWNERDRAW while bits such as WS_TABSTOP stay; an owner-drawn
    // style comes back unchanged.
    DWORD dwType = dwStyle & BS_TYPEMASK;
    if (dwType != BS_PUSHBUTTON && dwType != BS_DEFPUSHBUTTON)
        return dwStyle;
    return (dwStyle & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

BOOL CMFCButton::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = OwnerDrawnStyle(cs.style);
    return CButton::PreCreateWindow(cs);
}

void CMFCButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    DWORD dwStyle = GetStyle();
    // A button from a dialog template was created without PreCreateWindow and is converted here;
    // one created by this class already has the style.
    if (OwnerDrawnStyle(dwStyle) != dwStyle)
        ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CMFCButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    m_bPushed = (lpDIS->itemState & ODS_SELECTED) != 0;
    OnDraw(pDC, lpDIS->rcItem, lpDIS->itemState);
}

void CMFCButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    COLORREF clrText = ::GetSysColor(COLOR_BTNTEXT);
    if (!CMFCVisualManager::GetInstance()->OnDrawPushButton(pDC, rect, this, clrText)) {
        CRect rectFrame = rect;
        pDC->DrawFrameControl(rectFrame, DFC_BUTTON, DFCS_BUTTONPUSH | (m_bPushed ? DFCS_PUSHED : 0));
    }
    CString strText;
    GetWindowText(strText);
    CRect rectText = rect;
    if (m_bPushed)
        rectText.OffsetRect(1, 1);
    CFont* pOldFont = pDC->SelectObject(GetFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The DC is lent by the draw request and has to go back with its own font selected.
    pDC->SelectObject(pOldFont);
    if ((uiState & ODS_FOCUS) && m_bDrawFocus) {
        CRect rectFocus = rect;
        rectFocus.DeflateRect(3, 3);
        pDC->DrawFocusRect(rectFocus);
    }
}

void CMFCButton::OnMouseMove(UINT nFlags, CPoint point)
{
    // A leave request serves once, so it is made once per visit and OnMouseLeave clears the flag
    // for the next. If the request fails, the next move tries again.
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme = { sizeof(tme), TME_LEAVE, m_hWnd, 0 };
        m_bTracking = ::TrackMouseEvent(&tme);
    }
    if (!m_bHighlighted) {
        m_bHighlighted = TRUE;
        Invalidate();
    }
    CButton::OnMouseMove(nFlags, point);
}

void CMFCButton::OnMouseLeave()
{
    m_bTracking = FALSE;
    if (m_bHighlighted) {
        m_bHighlighted = FALSE;
        Invalidate();
    }
    CButton::OnMouseLeave();
}

BOOL CMFCButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
