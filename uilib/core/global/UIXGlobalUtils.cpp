// Global utilities: work areas, margins, frame sizes, window icons, window shadows, docking bands and the
// currency and decimal text conversions.
#include "UIXGlobalUtils.h"
#include "UIXGlobalData.h"
#include "UIXImageUtils.h"
#include "UIXToolBarImages.h"

#include <oleauto.h>

namespace {

// Keeps rectangles on screen, measures window frames, finds and greys icons, switches window
// shadows and converts currency and decimal values to text and back. AdjustRectToWorkArea picks a
// point, GetWorkAreaAt turns it into a work area and ClampRectToWorkArea shifts the rectangle. The
// text conversions all pass through ChangeVariant, with VariantToText and TextToVariant handling
// the variants around it. The icon and shadow methods read the default icon and the system version
// from g_uixGlobalData, so that object must be filled before them.
const DWORD kModalFrameStyle = 0x80; // WS_EX_DLGMODALFRAME's bit, as the dialog templates set it in the style
const DWORD kDropShadowClassStyle = 0x20000;

// Converts a variant through the system conversion; both variants are cleared afterwards.
BOOL ChangeVariant(VARIANT& source, VARTYPE vtTarget, VARIANT& target)
{
    ::VariantInit(&target);
    // The source keeps its value here; the callers clear both variants.
    BOOL bResult = SUCCEEDED(::VariantChangeType(&target, &source, 0, vtTarget));
    return bResult;
}

BOOL VariantToText(VARIANT& source, CString& strText)
{
    VARIANT target;
    BOOL bResult = ChangeVariant(source, VT_BSTR, target);
    if (bResult)
        strText = target.bstrVal;
    ::VariantClear(&target);
    ::VariantClear(&source);
    return bResult;
}

BOOL TextToVariant(LPCTSTR lpszText, VARTYPE vtTarget, VARIANT& target)
{
    VARIANT source;
    ::VariantInit(&source);
    source.vt = VT_BSTR;
    // NULL or empty text is converted as zero instead of failing.
    source.bstrVal = ::SysAllocString(lpszText == NULL || lpszText[0] == 0 ? L"0" : lpszText);
    BOOL bResult = ChangeVariant(source, vtTarget, target);
    ::VariantClear(&source);
    return bResult;
}

} // namespace

BOOL KeepBarsAtMinSize = FALSE;
int g_cxDragThreshold = ::GetSystemMetrics(SM_CXDRAG);
int g_cyDragThreshold = ::GetSystemMetrics(SM_CYDRAG);

CUIXGlobalUtils::CUIXGlobalUtils()
    : isDialogApp(FALSE), positionByCursor(FALSE), useRecordedParent(FALSE), frameWasMaximized(FALSE)
{
}

void CUIXGlobalUtils::AdjustRectToWorkArea(CRect& rect, const CRect* pMargins)
{
    CPoint point = rect.TopLeft();
    // The cursor then chooses the monitor in place of the rectangle's corner; the rectangle itself
    // is not moved to the cursor.
    if (positionByCursor)
        ::GetCursorPos(&point);
    ClampRectToWorkArea(rect, GetWorkAreaAt(point), pMargins);
}

// Moves the rectangle only when it lies beyond a margin, and never resizes it. With a work area
// from 0 to 1920, a left margin of 10 and a rectangle from -300 to -100, it shifts by 110 to
// -190..10, so 10 pixels stay in view.
void CUIXGlobalUtils::ClampRectToWorkArea(CRect& rect, const CRect& work, const CRect* pMargins)
{
    CRect margins = pMargins != NULL ? *pMargins : CRect(0, 0, 0, 0);
    if (work.left + margins.left >= rect.right)
        rect.OffsetRect(work.left + margins.left - rect.right, 0);
    if (rect.left >= work.right - margins.right)
        rect.OffsetRect(work.right - margins.right - rect.left, 0);
    if (rect.top >= work.bottom - margins.bottom)
        rect.OffsetRect(0, work.bottom - margins.bottom - rect.top);
    if (rect.bottom < work.top + margins.top)
        rect.OffsetRect(0, work.top + margins.top - rect.bottom);
}

CRect CUIXGlobalUtils::GetWorkAreaAt(POINT pt)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    CRect rect;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

// Positive angles turn clockwise: left 1, top 2, right 3, bottom 4 become 4, 1, 2, 3 at 90 degrees
// and 2, 3, 4, 1 at 270.
void CUIXGlobalUtils::RotateRectByAngle(CRect& m, int nAngle)
{
    CRect old = m;
    switch (nAngle) {
    case 90: m = CRect(old.bottom, old.left, old.top, old.right); break;
    case 180: m = CRect(old.right, old.bottom, old.left, old.top); break;
    case -90:
    case 270: m = CRect(old.top, old.right, old.bottom, old.left); break;
    default: break;
    }
}

CSize CUIXGlobalUtils::GetFrameSizeForStyle(DWORD dwStyle)
{
    if (dwStyle & WS_THICKFRAME) {
        if ((dwStyle & WS_CHILD) && (dwStyle & WS_MINIMIZE))
            return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
        CSize size(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
        // Without either style the border line is not counted. With metrics of 4 for the frame, 1
        // for the border and 4 for the padding, such a window gets 4 - 1 + 4 = 7, and a captioned
        // one gets 8.
        if ((dwStyle & (WS_BORDER | WS_DLGFRAME)) == 0)
            size -= CSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        int nPadded = ::GetSystemMetrics(SM_CXPADDEDBORDER);
        if (size.cx != 0 && size.cy != 0)
            size += CSize(nPadded, nPadded);
        return size;
    }
    if (dwStyle & (WS_BORDER | WS_DLGFRAME | kModalFrameStyle))
        return CSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    return CSize(0, 0);
}

CSize CUIXGlobalUtils::GetWindowFrameSize(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return CSize(0, 0);
    return GetFrameSizeForStyle((DWORD)::GetWindowLong(hWnd, GWL_STYLE));
}

HICON CUIXGlobalUtils::GetWindowIcon(CWnd* pWnd, BOOL& bMustDestroy, BOOL bNoDefault)
{
    bMustDestroy = FALSE;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return NULL;
    HWND hWnd = pWnd->GetSafeHwnd();
    HICON hIcon = (HICON)::SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0);
    if (hIcon != NULL)
        return hIcon;
    HICON hBig = (HICON)::SendMessage(hWnd, WM_GETICON, ICON_BIG, 0);
    if (hBig != NULL) {
        HIMAGELIST hList = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
        if (hList != NULL) {
            ImageList_AddIcon(hList, hBig);
            // The list starts empty, so a count of 1 proves that the icon was added. If shrinking
            // fails, the search goes on with the class icons.
            if (ImageList_GetImageCount(hList) == 1) {
                hIcon = ImageList_GetIcon(hList, 0, ILD_NORMAL);
                bMustDestroy = hIcon != NULL;
            }
            ImageList_Destroy(hList);
            if (hIcon != NULL)
                return hIcon;
        }
    }
    // Class icons and the application icon are shared, so bMustDestroy stays FALSE for them.
    hIcon = (HICON)::GetClassLongPtr(hWnd, GCLP_HICONSM);
    if (hIcon == NULL)
        hIcon = (HICON)::GetClassLongPtr(hWnd, GCLP_HICON);
    if (hIcon == NULL && !bNoDefault && !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        hIcon = g_uixGlobalData.iconApplication;
    return hIcon;
}

// Turns the icon into a one-image list, greys that and cuts an icon out again; NULL comes back
// when there is no icon or its bitmap cannot be made or read.
HICON CUIXGlobalUtils::CreateGrayIcon(HICON hIcon)
{
    if (hIcon == NULL)
        return NULL;
    HBITMAP hBitmap = CUIXImageUtils::IconToBitmap32(hIcon);
    BITMAP bmp;
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bmp), &bmp) == 0) {
        if (hBitmap != NULL)
            ::DeleteObject(hBitmap);
        return NULL;
    }
    CUIXToolBarImages images;
    images.SetImageSize(CSize(bmp.bmWidth, abs(bmp.bmHeight)));
    images.AddBitmap(hBitmap, TRUE);
    ::DeleteObject(hBitmap);
    images.ConvertToGrayscale(1.0);
    return images.ExtractImageIcon(0);
}

void CUIXGlobalUtils::EnableWindowShadow(CWnd* pWnd, BOOL bEnable)
{
    if (!g_uixGlobalData.isVistaOrLater || pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    HWND hWnd = pWnd->GetSafeHwnd();
    // The style belongs to the window class, so the change reaches every window of that class,
    // though only this one is refreshed below.
    ULONG_PTR nStyle = ::GetClassLongPtr(hWnd, GCL_STYLE);
    ULONG_PTR nNewStyle = bEnable ? (nStyle | kDropShadowClassStyle) : (nStyle & ~(ULONG_PTR)kDropShadowClassStyle);
    if (nNewStyle == nStyle)
        return;
    ::SetClassLongPtr(hWnd, GCL_STYLE, (LONG_PTR)nNewStyle);
    if (!pWnd->IsWindowVisible())
        return;
    // The new class style shows only after the window is hidden and shown again. This command
    // brings a maximized or minimized window back in the same state.
    int nShow = pWnd->IsZoomed() ? SW_SHOWMAXIMIZED : pWnd->IsIconic() ? SW_SHOWMINIMIZED : SW_SHOW;
    pWnd->ShowWindow(SW_HIDE);
    pWnd->ShowWindow(nShow);
    pWnd->SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (pWnd == AfxGetMainWnd())
        pWnd->BringWindowToTop();
}

BOOL CUIXGlobalUtils::CurrencyToString(CString& strText, const CY& value)
{
    VARIANT source;
    ::VariantInit(&source);
    source.vt = VT_CY;
    source.cyVal = value;
    return VariantToText(source, strText);
}

BOOL CUIXGlobalUtils::DecimalToString(CString& strText, const DECIMAL& value)
{
    VARIANT source;
    ::VariantInit(&source);
    source.decVal = value;
    // A DECIMAL covers the whole variant, including vt, so the type must be set after the copy,
    // which would otherwise overwrite it.
    source.vt = VT_DECIMAL;
    return VariantToText(source, strText);
}

// On text that does not convert or is out of range, value is left untouched; StringToDecimal does
// the same.
BOOL CUIXGlobalUtils::StringToCurrency(CY& value, LPCTSTR lpszText)
{
    VARIANT target;
    BOOL bResult = TextToVariant(lpszText, VT_CY, target);
    if (bResult)
        value = target.cyVal;
    ::VariantClear(&target);
    return bResult;
}

BOOL CUIXGlobalUtils::StringToDecimal(DECIMAL& value, LPCTSTR lpszText)
{
    VARIANT target;
    BOOL bResult = TextToVariant(lpszText, VT_DECIMAL, target);
    if (bResult)
        value = target.decVal;
    ::VariantClear(&target);
    return bResult;
}

BOOL CUIXGlobalUtils::RouteMouseWheel(WPARAM wParam, LPARAM lParam)
{
    CPoint point;
    ::GetCursorPos(&point);
    // This test comes before the combo box one, so with the cursor over a foreign window even a
    // dropped-down list gets no wheel message from here.
    CWnd* pUnderCursor = CWnd::FromHandlePermanent(::WindowFromPoint(point));
    if (pUnderCursor == NULL)
        return FALSE;
    HWND hFocus = ::GetFocus();
    if (hFocus != NULL) {
        TCHAR szClass[32] = {};
        ::GetClassName(hFocus, szClass, 32);
        if ((_tcsicmp(szClass, _T("COMBOBOX")) == 0 || _tcsicmp(szClass, _T("ComboBoxEx32")) == 0) &&
            ::SendMessage(hFocus, CB_GETDROPPEDSTATE, 0, 0)) {
            ::SendMessage(hFocus, WM_MOUSEWHEEL, wParam, lParam);
            return TRUE;
        }
    }
    pUnderCursor->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    return TRUE;
}
