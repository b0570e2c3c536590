/*
 * Draws text statics through a buffer that first receives the parent's background and then the
 * text, and leaves the other kinds to the system. Registered messages set the glass, visual
 * manager and backstage flags; the first two decide in IsOwnDrawn who paints, while the third
 * affects colour, WM_PRINT and text changes. DoPaint draws text only, so its callers must provide
 * the background.
 */
#include "UIXStatic.h"

#include "UIXGlobalData.h"
#include "UIXMemDC.h"
#include "UIXRegisteredMessages.h"
#include "UIXTransparentControl.h"
#include "UIXVisualManager.h"

IMPLEMENT_DYNAMIC(CUIXStatic, CStatic)

BEGIN_MESSAGE_MAP(CUIXStatic, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_ENABLE()
    ON_WM_NCPAINT()
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLAERO, &CUIXStatic::OnSetControlAero)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROLVMMODE, &CUIXStatic::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(UIXM_ONSETCONTROBACKSTAGEMMODE, &CUIXStatic::OnSetControlBackStageMode)
    ON_MESSAGE(WM_SETTEXT, &CUIXStatic::OnSetText)
    ON_MESSAGE(WM_SETFONT, &CUIXStatic::OnSetFont)
    ON_MESSAGE(WM_PRINT, &CUIXStatic::OnPrint)
    ON_MESSAGE(WM_PRINTCLIENT, &CUIXStatic::OnPrintClient)
END_MESSAGE_MAP()

namespace {

const UINT kRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
const int kGlassGlowSize = 6;

} // namespace

CUIXStatic::CUIXStatic()
    : onGlass(FALSE), visualManagerMode(FALSE), backstageMode(FALSE), textColor((COLORREF)-1), font(NULL)
{
}

CUIXStatic::~CUIXStatic()
{
}

BOOL CUIXStatic::IsTextStatic() const
{
    // The kind is a number in the low style bits, not a set of flags, so it is masked and compared
    // whole. SS_LEFT is 0 and could not be tested as a bit. Simple and no-wrap statics do not
    // match and stay with the system.
    const DWORD dwType = GetStyle() & SS_TYPEMASK;
    return dwType == SS_LEFT || dwType == SS_CENTER || dwType == SS_RIGHT;
}

BOOL CUIXStatic::IsOwnerDrawFrame(BOOL& bHorz)
{
    const DWORD dwStyle = GetStyle();
    // SS_ETCHEDHORZ is 0x10, SS_ETCHEDVERT 0x11 and SS_ETCHEDFRAME 0x12. Only the vertical line
    // has both bits of 0x11, so bHorz stays TRUE for a full etched frame too. It is set whatever
    // the method returns.
    bHorz = (dwStyle & SS_ETCHEDVERT) != SS_ETCHEDVERT;
    return (dwStyle & SS_ETCHEDHORZ) != 0 && CUIXVisualManager::GetInstance()->IsOwnerDrawControlFrame(this);
}

UINT CUIXStatic::GetDrawTextFormat(const CString& strText) const
{
    const DWORD dwStyle = GetStyle();
    const DWORD dwType = dwStyle & SS_TYPEMASK;
    UINT uiFormat = DT_WORDBREAK;
    if (dwType == SS_CENTER)
        uiFormat |= DT_CENTER;
    else if (dwType == SS_RIGHT)
        uiFormat |= DT_RIGHT;
    if ((dwStyle & SS_NOPREFIX) != 0)
        uiFormat |= DT_NOPREFIX;
    // DrawText centres vertically only in single-line mode, so the two flags go together.
    if ((dwStyle & SS_CENTERIMAGE) != 0)
        uiFormat |= DT_SINGLELINE | DT_VCENTER;
    if (strText.Find(_T('\t')) >= 0)
        uiFormat |= DT_EXPANDTABS | DT_TABSTOP;
    return uiFormat;
}

void CUIXStatic::DoPaint(CDC* pDC)
{
    CUIXVisualManager* pManager = CUIXVisualManager::GetInstance();
    CRect rectClient;
    GetClientRect(rectClient);
    CString strText;
    GetWindowText(strText);
    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), UIXUsableFont(font));
    const UINT uiFormat = GetDrawTextFormat(strText);
    const BOOL bEnabled = IsWindowEnabled();

    // A colour set by the program wins over the look's, but the disabled colour replaces both.
    COLORREF clrText = textColor;
    if (clrText == (COLORREF)-1)
        clrText = backstageMode ? pManager->GetBackstageLabelTextColor() : g_uixGlobalData.colorBarText;
    if (!bEnabled)
        clrText = pManager->GetToolbarDisabledTextColor();

    if (onGlass) {
        // The colour chosen above is not used on glass: the manager gets textColor as stored, -1
        // included, or the gray text colour when disabled.
        pManager->OnDrawTextOnGlass(pDC, strText, rectClient, uiFormat, kGlassGlowSize,
                                    bEnabled ? textColor : g_uixGlobalData.colorGrayText);
    } else {
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(strText, rectClient, uiFormat);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
    }
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

void CUIXStatic::PaintBuffered(CDC& dc)
{
    CRect rectClient;
    GetClientRect(rectClient);
    CUIXMemDC memDC(dc, rectClient, 0, 1.0);
    g_uixGlobalData.PaintParentBackground(this, &memDC.GetDC());
    DoPaint(&memDC.GetDC());
}

//////////////////////////////////////////////////////////////////////////////
// Messages

BOOL CUIXStatic::OnEraseBkgnd(CDC* pDC)
{
    // On glass the background comes with the buffered paint, so erasing is reported as done.
    return onGlass ? TRUE : CStatic::OnEraseBkgnd(pDC);
}

void CUIXStatic::OnPaint()
{
    if (!IsOwnDrawn()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    PaintBuffered(dc);
}

LRESULT CUIXStatic::OnPrintClient(WPARAM wParam, LPARAM lParam)
{
    if ((lParam & PRF_CLIENT) == 0 || !IsOwnDrawn())
        return Default();
    PaintBuffered(*CDC::FromHandle((HDC)wParam));
    return 0;
}

LRESULT CUIXStatic::OnPrint(WPARAM wParam, LPARAM lParam)
{
    // Does not depend on IsOwnDrawn. The text goes straight into the caller's context without a
    // background, over whatever was drawn there before.
    if (!backstageMode || !IsTextStatic())
        return Default();
    if ((lParam & PRF_CLIENT) != 0)
        DoPaint(CDC::FromHandle((HDC)wParam));
    return 0;
}

void CUIXStatic::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    // RDW_ALLCHILDREN makes the redraw of the parent include this static, which is one of its
    // children.
    UIXRedrawParentArea(this, kRedraw | RDW_ALLCHILDREN);
}

void CUIXStatic::OnNcPaint()
{
    BOOL bHorz = TRUE;
    if (!IsOwnerDrawFrame(bHorz)) {
        CStatic::OnNcPaint();
        return;
    }
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    // A window DC has its origin at the window's own corner, so the screen rectangle is moved
    // there: (100, 50, 300, 52) becomes (0, 0, 200, 2).
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    CUIXVisualManager::GetInstance()->OnDrawControlFrame(&dc, this, rectWindow, bHorz);
}

LRESULT CUIXStatic::OnSetText(WPARAM, LPARAM)
{
    LRESULT lResult;
    if (backstageMode && !CUIXVisualManager::IsHighContrastMode()) {
        // With redrawing off, the default handling stores the text without painting it in the
        // system's look; the RedrawWindow call then shows it once, in the library's.
        SetRedraw(FALSE);
        lResult = Default();
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, kRedraw);
    } else {
        lResult = Default();
    }
    // The text may have become shorter: the parent's background shows again where it was.
    UIXRedrawParentArea(this, kRedraw);
    return lResult;
}

LRESULT CUIXStatic::OnSetFont(WPARAM wParam, LPARAM)
{
    // Kept for DoPaint without taking ownership; UIXUsableFont checks the handle before each use.
    font = (HFONT)wParam;
    return Default();
}

LRESULT CUIXStatic::OnSetControlAero(WPARAM wParam, LPARAM)
{
    onGlass = (BOOL)wParam;
    return 0;
}

LRESULT CUIXStatic::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    visualManagerMode = (BOOL)wParam;
    return 0;
}

LRESULT CUIXStatic::OnSetControlBackStageMode(WPARAM, LPARAM)
{
    // The parameter is ignored: the message can switch the mode on but not off.
    backstageMode = TRUE;
    return 0;
}
