// Side markers: their images by style, shape, place at a side of the dock site, highlight and painting.
#include "UIXSmartDockingMarker.h"

#include "UIXDockManager.h"
#include "UIXDrawManager.h"
#include "UIXGlobalData.h"
#include "UIXSmartDockingParams.h"
#include "UIXVisualManager.h"
#include "uilib_res.h"

// Runs one docking marker from picture to hit test. Create picks the window kind for the current
// style, loads the images through InitImages, derives the region that gives the size and the
// clickable shape, then makes or restyles the pop-up. AdjustPos, Show, Highlight and IsPtIn work
// on that window afterwards and do nothing visible without it. The marker owns the images and its
// region, while the window only borrows bitmap handles from them. Pixels reach the screen either
// through OnPaint and Draw, or, in the alpha styles on layered windows, through UpdateLayered,
// which must run after a change of picture, highlight or position.
IMPLEMENT_DYNCREATE(CUIXSmartDockingMarker, CObject)

namespace {

// Distance of a side marker from its side of the dock site.
const int kSideMarkerMargin = 16;
const COLORREF kStyle3FrameColor = RGB(99, 104, 113);

// Built-in images by style (1 to 4), in the order left, right, top, bottom, middle.
const UINT kNormalIds[4][CUIXSmartDockingParams::kImageCount] = {
    {IDB_UIX_SD_LEFT, IDB_UIX_SD_RIGHT, IDB_UIX_SD_TOP, IDB_UIX_SD_BOTTOM, IDB_UIX_SD_MIDDLE},
    {IDB_UIX_SD2_LEFT, IDB_UIX_SD2_RIGHT, IDB_UIX_SD2_TOP, IDB_UIX_SD2_BOTTOM, IDB_UIX_SD2_MIDDLE},
    {IDB_UIX_SD3_LEFT, IDB_UIX_SD3_RIGHT, IDB_UIX_SD3_TOP, IDB_UIX_SD3_BOTTOM, IDB_UIX_SD3_MIDDLE},
    {IDB_UIX_SD4_LEFT, IDB_UIX_SD4_RIGHT, IDB_UIX_SD4_TOP, IDB_UIX_SD4_BOTTOM, IDB_UIX_SD4_MIDDLE}};
// Only style 2 has separate highlighted pictures. The other styles show a highlight by the frame
// colour or by the constant alpha.
const UINT kStyle2HighlightedIds[CUIXSmartDockingParams::kImageCount] = {
    IDB_UIX_SD2_LEFT_HOT, IDB_UIX_SD2_RIGHT_HOT, IDB_UIX_SD2_TOP_HOT, IDB_UIX_SD2_BOTTOM_HOT, IDB_UIX_SD2_MIDDLE_HOT};

// Loads one built-in or application bitmap as a single image in the settings' transparent colour.
void LoadMarkerImage(CUIXToolBarImages& strip, UINT nID, BOOL bFadedAtAnyDepth, COLORREF colorTransparent)
{
    strip.mapTo3dColors = FALSE;
    strip.alwaysUseFaded = bFadedAtAnyDepth;
    // An ID of 0 means there is no such picture. The callers clear the strip first, so it then
    // stays empty and the marker falls back to another image.
    if (nID == 0 || !strip.LoadFromResourceId(nID))
        return;
    strip.SetSingleImage();
    if (strip.GetTransparentColor() != colorTransparent)
        strip.SetTransparentColor(colorTransparent);
    if (bFadedAtAnyDepth)
        strip.CreateDerivedImage(0);
}

} // namespace

//////////////////////////////////////////////////////////////////////////////
// The marker window

BEGIN_MESSAGE_MAP(CUIXMarkerBmpWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CUIXMarkerBmpWnd::CUIXMarkerBmpWnd()
    : colorKey((COLORREF)-1), bitmap(NULL), defaultImages(TRUE), highlighted(FALSE), borderColor((COLORREF)-1),
      vertical(FALSE)
{
}

BOOL CUIXMarkerBmpWnd::Create(const CRect& rect, HBITMAP hBitmap, HRGN hRgn, CWnd* pOwner, BOOL bDefaultImages,
                              BOOL bVertical, BOOL bLayered)
{
    // The look is stored before the window exists, so that the first paint already finds its
    // bitmap and colours.
    TakeLook(hBitmap, bDefaultImages, bVertical);
    // A new window has no colour key yet. Forgetting the last one makes SetColorKey set it again
    // even when the colour is the same.
    colorKey = (COLORREF)-1;
    if (!CreateEx(WS_EX_TOPMOST | (bLayered ? WS_EX_LAYERED : 0), AfxRegisterWndClass(CS_SAVEBITS | CS_OWNDC), _T(""),
                  WS_POPUP, rect, pOwner, 0))
        return FALSE;
    // After SetWindowRgn the system owns the region, so the caller must neither use nor delete it.
    if (hRgn != NULL)
        SetWindowRgn(hRgn, FALSE);
    return TRUE;
}

// The colour key is left alone here because the kept window still has it, and colorKey still tells
// the truth.
void CUIXMarkerBmpWnd::Restyle(const CRect& rect, HBITMAP hBitmap, HRGN hRgn, BOOL bDefaultImages, BOOL bVertical)
{
    TakeLook(hBitmap, bDefaultImages, bVertical);
    CRect rectWindow;
    GetWindowRect(rectWindow);
    if (rectWindow.Size() != rect.Size())
        SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    // On a window that is not layered, a NULL region is passed on purpose: it removes the shape of
    // the previous look. Layered windows get no region from Create, so there is nothing to remove.
    if (hRgn != NULL || (GetExStyle() & WS_EX_LAYERED) == 0)
        SetWindowRgn(hRgn, FALSE);
    // A hidden window is painted whole when it shows.
    if (IsWindowVisible())
        Invalidate(FALSE);
}

// The bitmap handle is borrowed from the marker's images and is not deleted here. The highlight is
// reset along with the marker's own flag in CUIXSmartDockingMarker::Create; the two must agree,
// since the marker skips an unchanged highlight.
void CUIXMarkerBmpWnd::TakeLook(HBITMAP hBitmap, BOOL bDefaultImages, BOOL bVertical)
{
    bitmap = hBitmap;
    defaultImages = bDefaultImages;
    vertical = bVertical;
    highlighted = FALSE;
    COLORREF colorBase = 0;
    // Only the border colour is kept. It is read again for each new look, so a change of visual
    // manager shows after the next Create or Restyle.
    CUIXVisualManager::GetInstance()->GetSmartDockingMarkerColors(colorBase, borderColor);
}

// The caller keeps one keySet per window, starting at (COLORREF)-1. That value marks "no key", so
// it cannot itself be set as a key on a fresh window.
void CUIXMarkerBmpWnd::SetColorKey(CWnd* pWnd, COLORREF& keySet, COLORREF key)
{
    if (keySet == key)
        return;
    g_uixGlobalData.CallSetLayeredWindowAttributes(pWnd->GetSafeHwnd(), key, 0, LWA_COLORKEY);
    keySet = key;
}

// Painting does not change what a per-pixel-alpha window shows. There the new bitmap appears with
// the next UpdateLayered, which CUIXSmartDockingMarker::Create calls after InitImages.
void CUIXMarkerBmpWnd::SetBitmap(HBITMAP hBitmap, BOOL bErase)
{
    bitmap = hBitmap;
    // A hidden window is painted whole when it shows.
    if (GetSafeHwnd() != NULL && IsWindowVisible())
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | (bErase ? RDW_ERASE : 0));
}

void CUIXMarkerBmpWnd::Highlight(BOOL bOn)
{
    SetHighlightAndBitmap(bOn, bitmap);
}

void CUIXMarkerBmpWnd::SetHighlightAndBitmap(BOOL bOn, HBITMAP hBitmap)
{
    // Both values are stored even without a window, and before any drawing, because Draw and
    // UpdateLayered read them from the members.
    highlighted = bOn;
    bitmap = hBitmap;
    if (GetSafeHwnd() == NULL)
        return;
    // A per-pixel-alpha window shows only its layered image: painting it as well would be drawn over at once.
    if ((GetExStyle() & WS_EX_LAYERED) != 0 && CUIXSmartDockingMarker::IsAlphaStyle())
        UpdateLayered();
    else
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CUIXMarkerBmpWnd::Draw(CDC* pDC, const CRect& rectClient)
{
    if (bitmap != NULL)
        pDC->DrawState(CPoint(0, 0), rectClient.Size(), bitmap, DST_BITMAP);
    // Application images and the other styles carry their whole look in the bitmap, so the frame
    // and shading are added to the built-in style 1 only.
    if (!defaultImages || CUIXSmartDockingMarker::GetMarkerStyle() != 1)
        return;
    CBrush brush(highlighted ? kHighlightFrameColor : borderColor);
    pDC->FrameRect(rectClient, &brush);
    DrawMarkerShading(pDC, rectClient, vertical);
}

void CUIXMarkerBmpWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(rectClient);
    Draw(&dc, rectClient);
}

// The callback gets the memory DC and the bits of the same DIB section, so it can mix GDI drawing
// with direct pixel access. It must call GdiFlush between the two, since GDI may still hold
// batched drawing. The DIB lives only for this call; the system keeps its own copy of the layered
// image.
void CUIXMarkerBmpWnd::UpdateLayeredImage(CWnd* pWnd, BYTE nAlpha,
                                          const std::function<void(CDC*, DWORD*, const CRect&)>& draw)
{
    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    if (rectClient.IsRectEmpty())
        return;
    LPBYTE pBits = NULL;
    HBITMAP hDib = CUIXDrawManager::CreateDibSection32(rectClient.Size(), &pBits);
    if (hDib == NULL)
        return;
    CDC dcMem;
    dcMem.CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hDib);
    draw(&dcMem, reinterpret_cast<DWORD*>(pBits), rectClient);
    ShowLayeredImage(pWnd, nAlpha, &dcMem);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hDib);
}

void CUIXMarkerBmpWnd::ShowLayeredImage(CWnd* pWnd, BYTE nAlpha, CDC* pDCPicture)
{
    CRect rectClient, rectWindow;
    pWnd->GetClientRect(rectClient);
    pWnd->GetWindowRect(rectWindow);
    // UpdateLayeredWindow also sets the position, so the window's present corner is passed to keep
    // it in place. The client size serves as the window size because the pop-up has no border.
    POINT ptDest = rectWindow.TopLeft();
    POINT ptSource = {0, 0};
    SIZE size = rectClient.Size();
    // The constant alpha multiplies the alpha of each pixel. AC_SRC_ALPHA expects colours already
    // multiplied by their alpha, which holds for fully opaque pixels and for pixels that are 0
    // throughout.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, nAlpha, AC_SRC_ALPHA};
    g_uixGlobalData.CallUpdateLayeredWindow(pWnd->m_hWnd, NULL, &ptDest, &size, pDCPicture->GetSafeHdc(), &ptSource,
                                            0, &blend, ULW_ALPHA);
}

void CUIXMarkerBmpWnd::UpdateLayered()
{
    if (GetSafeHwnd() == NULL || !CUIXSmartDockingMarker::IsAlphaStyle())
        return;
    // At 192 of 255 a plain marker is about three quarters opaque; a highlighted one is fully
    // opaque.
    const BYTE nAlpha = highlighted ? CUIXSmartDockingMarker::kHighlightedAlpha : CUIXSmartDockingMarker::kNormalAlpha;
    UpdateLayeredImage(this, nAlpha, [this](CDC* pDC, DWORD* pPixels, const CRect& rectClient) {
        if (bitmap != NULL) {
            CDC dcSource;
            dcSource.CreateCompatibleDC(NULL);
            HGDIOBJ hOldSource = ::SelectObject(dcSource.GetSafeHdc(), bitmap);
            pDC->BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &dcSource, 0, 0, SRCCOPY);
            ::SelectObject(dcSource.GetSafeHdc(), hOldSource);
        }
        ::GdiFlush();
        // Opaque bitmaps carry no alpha: every pixel but the transparent colour becomes opaque.
        const COLORREF transparent = CUIXSmartDockingParams::Get().transparentColor;
        // A COLORREF holds red in its low byte, a 32-bit DIB pixel holds blue there, so the bytes
        // are swapped for the comparison. RGB(255, 128, 0) is 0x0080FF as a COLORREF and 0xFF8000
        // as a pixel.
        const DWORD keyPixel =
            (GetRValue(transparent) << 16) | (GetGValue(transparent) << 8) | GetBValue(transparent);
        for (int i = 0; i < rectClient.Width() * rectClient.Height(); i++) {
            // Pixels that bring their own alpha are kept as they are. One with none, such as
            // 0x00112233, becomes 0xFF112233, and the transparent colour becomes 0, which is
            // invisible.
            if ((pPixels[i] >> 24) != 0)
                continue;
            pPixels[i] = (pPixels[i] & 0xFFFFFF) == keyPixel ? 0 : (pPixels[i] | 0xFF000000);
        }
        if (CUIXSmartDockingMarker::GetMarkerStyle() != 3)
            return;
        CUIXDrawManager dm(*pDC);
        dm.FillAndFrameRect(rectClient, (COLORREF)-1, kStyle3FrameColor);
        ::GdiFlush();
        // The frame drawn by GDI has no alpha of its own.
        for (int y = 0; y < rectClient.Height(); y++)
            for (int x = 0; x < rectClient.Width(); x++)
                if (x == 0 || y == 0 || x == rectClient.Width() - 1 || y == rectClient.Height() - 1)
                    pPixels[y * rectClient.Width() + x] |= 0xFF000000;
    });
}

// The default handling of WM_CLOSE would destroy the window. Ignoring it leaves the window's life
// to the marker.
void CUIXMarkerBmpWnd::OnClose()
{
}

// Claiming the background as erased avoids a flash before Draw puts the bitmap over it.
BOOL CUIXMarkerBmpWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void DrawMarkerShading(CDC* pDC, CRect rect, BOOL bVertical)
{
    // The rectangle shrinks by one pixel to spare the frame. For a 30 by 30 marker the vertical
    // lines run at x = 1 and x = 2, from y = 1 to y = 28, as LineTo leaves out its end point.
    rect.DeflateRect(1, 1);
    static const COLORREF colors[] = {RGB(198, 198, 198), RGB(206, 206, 206)};
    for (int i = 0; i < 2; i++) {
        CPen pen(PS_SOLID, 1, colors[i]);
        CPen* pOld = pDC->SelectObject(&pen);
        if (bVertical) {
            pDC->MoveTo(rect.left + i, rect.top);
            pDC->LineTo(rect.left + i, rect.bottom);
        } else {
            pDC->MoveTo(rect.left, rect.top + i);
            pDC->LineTo(rect.right, rect.top + i);
        }
        // The pen must leave the DC before it is destroyed at the end of this pass.
        pDC->SelectObject(pOld);
    }
}

//////////////////////////////////////////////////////////////////////////////
// The marker

CUIXSmartDockingMarker::CUIXSmartDockingMarker()
    : number(-1), region(NULL), width(-1), height(-1), imageInset(0), highlighted(FALSE), layered(FALSE),
      alphaWindow(FALSE), defaultImages(TRUE)
{
}

// The region is the marker's own copy. A region handed to the window belongs to the system and is
// not deleted here.
CUIXSmartDockingMarker::~CUIXSmartDockingMarker()
{
    if (window.GetSafeHwnd() != NULL)
        window.DestroyWindow();
    if (region != NULL)
        ::DeleteObject(region);
}

// The first application bitmap, the left one, decides alone: once it is set the style is 0, and
// BuiltInBitmapId then finds no built-in picture for any marker.
int CUIXSmartDockingMarker::GetMarkerStyle()
{
    if (CUIXSmartDockingParams::Get().markerBitmapIds[0] != 0)
        return 0;
    if (CUIXDockManager::m_nSmartDockingLook != 0)
        return CUIXDockManager::m_nSmartDockingLook;
    return CUIXVisualManager::GetInstance()->GetSmartDockingTheme();
}

// Both functions are required, because the colour key uses one and per-pixel alpha the other.
// Without them Create shapes the window by its region.
BOOL CUIXSmartDockingMarker::LayeredWindowsAvailable()
{
    return g_uixGlobalData.pfnSetLayeredWindowAttributes != NULL && g_uixGlobalData.pfnUpdateLayeredWindow != NULL;
}

BOOL CUIXSmartDockingMarker::IsAlphaStyle()
{
    const int nStyle = GetMarkerStyle();
    return CUIXSmartDockingParams::Get().alphaMarkers || (nStyle >= 2 && nStyle <= 4);
}

UINT CUIXSmartDockingMarker::BuiltInBitmapId(int nStyle, int nImage, BOOL bHighlighted)
{
    if (nStyle < 1 || nStyle > 4 || nImage < 0 || nImage >= CUIXSmartDockingParams::kImageCount)
        return 0;
    if (bHighlighted)
        return nStyle == 2 ? kStyle2HighlightedIds[nImage] : 0;
    return kNormalIds[nStyle - 1][nImage];
}

int CUIXSmartDockingMarker::ImageIndex(int nMarker)
{
    // The middle needs its own case, since 8 % 4 would give 0, the left image. Marker 5, for
    // example, gives 1, the right image.
    return nMarker == 8 ? 4 : nMarker % 4;
}

// The number must be set before the call, as it selects the image; outside 0 to 8 the images just
// stay empty.
void CUIXSmartDockingMarker::InitImages(CUIXSmartDockingParams& params)
{
    image.Clear();
    highlightedImage.Clear();
    imageInset = 0;
    if (number < 0 || number > 8)
        return;
    const int nImage = ImageIndex(number);
    UINT nNormalID = params.markerBitmapIds[nImage];
    UINT nHighlightedID = params.highlightedMarkerBitmapIds[nImage];
    defaultImages = nNormalID == 0;
    const int nStyle = GetMarkerStyle();
    if (defaultImages) {
        nNormalID = BuiltInBitmapId(nStyle, nImage, FALSE);
        nHighlightedID = BuiltInBitmapId(nStyle, nImage, TRUE);
        if (nStyle == 4)
            imageInset = 3;
    }
    // Without a highlighted picture, a faded copy serves as the plain state. For application
    // images Highlight then switches between the faded copy and the full picture.
    const BOOL bFaded = nHighlightedID == 0 && nStyle != 3 && nStyle != 4;
    LoadMarkerImage(image, nNormalID, bFaded, params.transparentColor);
    LoadMarkerImage(highlightedImage, nHighlightedID, FALSE, params.transparentColor);
    if (!defaultImages && params.toneSourceColor != (COLORREF)-1 && params.toneDestinationColor != (COLORREF)-1)
        image.AdjustHueToColor(params.toneSourceColor, params.toneDestinationColor, TRUE);
    if (window.GetSafeHwnd() == NULL)
        return;
    // The window's old handle came from the images just cleared, so it must get the new one before
    // it paints again.
    HBITMAP hFaded = image.GetFadedImageWell();
    window.SetBitmap(hFaded != NULL ? hFaded : image.GetImageWell(), FALSE);
    // An alpha window must not get a colour key: once SetLayeredWindowAttributes has been called,
    // UpdateLayeredWindow fails until the layered style is cleared and set again.
    if (layered && !alphaWindow)
        CUIXMarkerBmpWnd::SetColorKey(&window, window.colorKey, params.transparentColor);
}

void CUIXSmartDockingMarker::Create(int nMarker, CWnd* pOwner)
{
    number = nMarker;
    highlighted = FALSE;
    CUIXSmartDockingParams& params = CUIXSmartDockingParams::Get();
    const BOOL bAlpha = IsAlphaStyle();
    const BOOL bLayered = LayeredWindowsAvailable();
    // A window made for the last look is kept when it is of the same kind: a new look then only
    // draws its picture again.
    if (window.GetSafeHwnd() != NULL &&
        (layered != bLayered || (bLayered && alphaWindow != bAlpha)))
        window.DestroyWindow();
    // From here on a remaining window is of the right kind, so the old layered and alphaWindow
    // values, which InitImages reads, already match the new ones.
    const BOOL bReuse = window.GetSafeHwnd() != NULL;
    InitImages(params);
    if (region != NULL)
        ::DeleteObject(region);
    // Without an image the region stays NULL: the size is then 0 by 0 and IsPtIn answers FALSE.
    region = NULL;
    if (image.GetImageWell() != NULL)
        region = CUIXToolBarImages::CreateRegionFromBitmap(image.GetImageWell(), params.transparentColor);
    CRect rectBounds(0, 0, 0, 0);
    if (region != NULL)
        ::GetRgnBox(region, rectBounds);
    width = rectBounds.Width();
    height = rectBounds.Height();
    HBITMAP hFaded = image.GetFadedImageWell();
    HBITMAP hShown = hFaded != NULL ? hFaded : image.GetImageWell();
    const BOOL bVertical = nMarker == 2 || nMarker == 3;
    layered = bLayered;
    alphaWindow = bLayered && bAlpha;
    // The window owns the region it is given; the marker keeps its own copy for the hit test.
    HRGN hWindowRgn = NULL;
    if (!bLayered && region != NULL) {
        hWindowRgn = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hWindowRgn, region, NULL, RGN_COPY);
    }
    if (bReuse)
        window.Restyle(rectBounds, hShown, hWindowRgn, defaultImages, bVertical);
    else
        window.Create(rectBounds, hShown, hWindowRgn, pOwner, defaultImages, bVertical, bLayered);
    if (!bLayered)
        return;
    if (!bAlpha)
        CUIXMarkerBmpWnd::SetColorKey(&window, window.colorKey, params.transparentColor);
    else
        window.UpdateLayered();
}

// The images and region stay. A later Create finds no window and makes a new one.
void CUIXSmartDockingMarker::Destroy()
{
    if (window.GetSafeHwnd() != NULL)
        window.DestroyWindow();
}

void CUIXSmartDockingMarker::Show(BOOL bShow)
{
    if (window.GetSafeHwnd() == NULL)
        return;
    // A hidden marker shows on top of the top-most windows in one step.
    if (bShow && !window.IsWindowVisible())
        window.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0,
                            SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
        window.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// The rectangle is in screen coordinates, as the result is compared with GetWindowRect. For (0, 0,
// 800, 600) and a 30 by 40 marker, left goes to (16, 280), right to (754, 280), top to (385, 16)
// and bottom to (385, 544).
void CUIXSmartDockingMarker::AdjustPos(CRect rect)
{
    if (window.GetSafeHwnd() == NULL)
        return;
    CPoint pt;
    switch (number) {
    case 0:
        pt = CPoint(rect.left + kSideMarkerMargin, ((rect.top + rect.bottom) >> 1) - (height >> 1));
        break;
    case 1:
        pt = CPoint(rect.right - width - kSideMarkerMargin, ((rect.top + rect.bottom) >> 1) - (height >> 1));
        break;
    case 2:
        pt = CPoint(((rect.left + rect.right) >> 1) - (width >> 1), rect.top + kSideMarkerMargin);
        break;
    case 3:
        pt = CPoint(((rect.left + rect.right) >> 1) - (width >> 1), rect.bottom - height - kSideMarkerMargin);
        break;
    // The central markers, 4 to 8, are not placed by this function.
    default:
        return;
    }
    // A hidden marker in its place already is brought to the top when it shows; its picture is up to date.
    CRect rectWindow;
    window.GetWindowRect(rectWindow);
    if (rectWindow.TopLeft() == pt && !window.IsWindowVisible())
        return;
    window.SetWindowPos(&CWnd::wndTopMost, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // This comes after the move, because the update takes its target position from the window's
    // current rectangle.
    if (layered && IsAlphaStyle())
        window.UpdateLayered();
}

void CUIXSmartDockingMarker::Highlight(BOOL bOn)
{
    // An unchanged highlight leaves the window's picture as it is.
    if (highlighted == bOn)
        return;
    highlighted = bOn;
    // The built-in images but those of style 2 keep their picture and change the frame only.
    if (defaultImages && GetMarkerStyle() != 2) {
        // The window keeps its bitmap. Style 1 changes the frame colour; styles 3 and 4, on
        // layered windows, change the constant alpha.
        window.Highlight(bOn);
        return;
    }
    HBITMAP hFaded = image.GetFadedImageWell();
    HBITMAP hShown = bOn ? (highlightedImage.GetImageWell() != NULL ? highlightedImage.GetImageWell()
                                                                    : image.GetImageWell())
                         : (hFaded != NULL ? hFaded : image.GetImageWell());
    // The highlight and its bitmap shown in one repaint or one layered update.
    window.SetHighlightAndBitmap(bOn, hShown);
}

BOOL CUIXSmartDockingMarker::IsPtIn(CPoint ptScreen) const
{
    if (window.GetSafeHwnd() == NULL || !window.IsWindowVisible())
        return FALSE;
    CPoint pt = ptScreen;
    window.ScreenToClient(&pt);
    // The region has the bitmap's coordinates, which are the client coordinates of the borderless
    // window. With the window at (100, 200), screen point (110, 215) is tested as (10, 15).
    // Transparent corners outside the region do not count as hits.
    return region != NULL && ::PtInRegion(region, pt.x, pt.y);
}
